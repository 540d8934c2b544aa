// clsFacturador: las rutas de visita por vendedor (419), el resumen de un embalaje (401) y el listado
// para pesaje de una consulta (4260).
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "invoicing/clsFacturador.h"
#include "reports/clsReportServer.h"

using namespace basConexiones;

// Runs three listings: visit routes by seller, the summary of a packing, and a weighing list for a
// query the caller supplies. Each one obtains its rows, shows a message and stops if there are
// none, and otherwise sets its labels and shows its design. The first two assemble their SQL from
// the arguments, adding bound values in the same order as the placeholders. The block at the end
// registers these two as menu words that ask for the arguments.
void clsFacturador::Imprimir_Rutas(qint32 zonaid, qint16 DiaId, qint16 /*OrdenaOrden*/) {
    try {
        const QString numero = QStringLiteral("CAST(%1 AS VARCHAR(20))");
        // Sellers are joined by zone, not by client, so a zone with two sellers lists each of its
        // clients twice, once under each, and a zone with none still lists them with no seller
        // name. Tel is the mobile number, or Tel1 when that is empty. The text ends in a WHERE
        // condition so that the filters below can be added with AND.
        QString sql = QStringLiteral(
                          "SELECT R.*, S.zonaid AS CodZon, S.nombre AS NomZon, C.NroCtaCte AS nroctacte, C.Nombre AS NomCli, V.Nombre AS NomVen, "
                          "V.Codigo AS CodVen, 'Reparto ' || %1 AS Reparto, "
                          "COALESCE(C.Calle, '') || ' ' || COALESCE(%2, '') || ' - ' || COALESCE(C.Localidad, '') AS direcc, "
                          "C.CodPostal AS codpostal, C.Tel1 AS tel1, C.Tel2 AS tel2, C.MOVIL AS movil, C.Localidad AS localidad, "
                          "C.NombreFantasia AS nombrefantasia, CASE WHEN COALESCE(C.MOVIL, '') = '' THEN C.Tel1 ELSE C.MOVIL END AS Tel, "
                          "COALESCE(C.Piso, '') || ' ' || COALESCE(C.Dpto, '') AS piso, COALESCE(V.Nombre, '') || ' ' || %3 AS reporte, "
                          "CASE R.diasemana WHEN 1 THEN 'LUNES' WHEN 2 THEN 'MARTES' WHEN 3 THEN 'MIERCOLES' WHEN 4 THEN 'JUEVES' "
                          "WHEN 5 THEN 'VIERNES' WHEN 6 THEN 'SABADO' WHEN 7 THEN 'DOMINGO' END AS dia "
                          "FROM rutas R INNER JOIN Clientes C ON C.ClienteId = R.clienteid INNER JOIN Zonas S ON R.zonaid = S.ZonaId "
                          "LEFT JOIN Vendedores V ON V.zonaid = S.ZonaId WHERE COALESCE(C.Baja, 0) = 0")
                          .arg(numero.arg(QStringLiteral("COALESCE(C.seccionid, 0)")), numero.arg(QStringLiteral("C.Nro")),
                               numero.arg(QStringLiteral("R.diasemana")));
        Valores v;
        if (zonaid > 0) {
            sql += QStringLiteral(" AND R.zonaid = ?");
            v << zonaid;
        }
        // 8 or more means all days. Zero does not: it filters on day 0, unlike the zone, where 0
        // means all.
        if (DiaId < 8) {
            sql += QStringLiteral(" AND R.diasemana = ?");
            v << DiaId;
        }
        // Seller and then day are the two parts of the reporte column, so rows with the same
        // reporte value come out together, in visiting order.
        sql += QStringLiteral(" ORDER BY COALESCE(V.Nombre, ''), R.diasemana, R.orden, C.Nombre");
        Recordset rs = GetRs(sql, v);
        if (rs.Eof()) {
            Dialogos::Mensaje(QStringLiteral("No se encuentran datos"), Dialogos::Informacion, QStringLiteral("Advertencia"));
            return;
        }
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("lblfecemi_419"), QStringLiteral("Fecha Emisión: ") + Entorno::Ahora().date().toString(Formato::FechaCorta));
        // Uses the same zonaid > 0 test as the filter, so the title says Todas exactly when no
        // zone filter was applied.
        srv.AgregarDatosReporte(QStringLiteral("lblTitle_419"), QStringLiteral("LISTADO DE RUTAS DE VISITAS POR VENDEDOR - Ruta: ") +
                                                                    (zonaid > 0 ? QString::number(zonaid) : QStringLiteral("Todas")));
        srv.ShowReportRS(419, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | Imprimir_Rutas"))
}

// Forma sets the detail: 1 gives a row per article, 2 splits it by comprobante, and any other
// value splits it by box. With 4 units of an article in box 1 and 6 in box 3, form 1 gives one row
// of 10, and the box form gives rows of 4 and 6.
void clsFacturador::Imprimir_ResumenEmbalaje(qint32 NroEmbalaje, qint16 Forma) {
    const QString desde = QStringLiteral(" FROM embalajes A INNER JOIN ArticulosFac B ON A.articuloid = B.ArticuloFacId "
                                         "INNER JOIN Vendedores C ON C.Vendedorid = A.vendedorid WHERE A.NroEmbalaje = ? ");
    QString sql;
    Valores v;
    if (Forma == 1) {
        // ORDER BY 3 points to the third selected column, the article code, so a column inserted
        // before it would change the sorting. CantCajas is the highest box number within the
        // group, not within the packing.
        sql = QStringLiteral("SELECT A.NroEmbalaje, A.articuloid, B.Codigo AS codigo, B.CodBarra AS codbarra, B.Nombre AS nombre, "
                             "C.Codigo AS CodVen, C.Nombre AS NomVen, SUM(A.cantidad) AS CantidadTotal, MAX(A.nrocaja) AS CantCajas") +
              desde +
              QStringLiteral("GROUP BY A.NroEmbalaje, A.articuloid, B.Codigo, B.CodBarra, B.Nombre, C.Codigo, C.Nombre ORDER BY 3");
    } else if (Forma == 2) {
        sql = QStringLiteral("SELECT A.NroEmbalaje, A.articuloid, B.Codigo AS codigo, B.CodBarra AS codbarra, B.Nombre AS nombre, A.comprobante, "
                             "C.Codigo AS CodVen, C.Nombre AS NomVen, SUM(A.cantidad) AS CantidadTotal, MAX(A.nrocaja) AS CantCajas") +
              desde +
              QStringLiteral("GROUP BY A.NroEmbalaje, A.articuloid, B.Codigo, B.CodBarra, B.Nombre, A.comprobante, C.Codigo, C.Nombre ORDER BY 3");
    } else {
        // Grouping by box would make a plain MAX return just the row's own box, so the highest
        // number of the whole packing comes from a subquery.
        sql = QStringLiteral("SELECT A.NroEmbalaje, A.articuloid, B.Codigo AS codigo, B.CodBarra AS codbarra, B.Nombre AS nombre, A.nrocaja, "
                             "C.Codigo AS CodVen, C.Nombre AS NomVen, SUM(A.cantidad) AS CantidadTotal, "
                             "(SELECT MAX(x.nrocaja) FROM embalajes x WHERE x.NroEmbalaje = ?) AS CantCajas") +
              desde +
              QStringLiteral("GROUP BY A.NroEmbalaje, A.articuloid, B.Codigo, B.CodBarra, B.Nombre, A.nrocaja, C.Codigo, C.Nombre "
                             "ORDER BY A.nrocaja, 3");
        // The subquery's placeholder comes before the one in the WHERE, so this form binds the
        // packing number twice.
        v << NroEmbalaje;
    }
    v << NroEmbalaje;
    Recordset rs = GetRs(sql, v);
    if (rs.Eof()) {
        Dialogos::Mensaje(QStringLiteral("No existen datos"), Dialogos::Exclamacion);
        return;
    }
    clsReportServer srv;
    srv.AgregarDatosReporte(QStringLiteral("lblfecha_401"), Entorno::Ahora().toString(Formato::FechaHoraLarga));
    srv.ShowReportRS(401, rs, true);
}

// The query arrives complete and runs without bound values, so the caller must select the columns
// that design 4260 prints.
void clsFacturador::Imprimir_ListadoParaPesaje(const QString& strsql) {
    try {
        Recordset rs = GetRs(strsql);
        if (rs.Eof()) {
            Dialogos::Mensaje(QStringLiteral("No se encuentran datos"), Dialogos::Informacion, QStringLiteral("Advertencia"));
            return;
        }
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("lblfecemi_4260"), QStringLiteral("Fecha Emisión: ") + Entorno::Ahora().toString(Formato::FechaHoraLarga));
        srv.ShowReportRS(4260, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | Imprimir_ListadoParaPesaje"))
}

// The answers are read by position, so the prompts must stay in the order of the indexes: 0 is the
// zone or packing number, 1 the day or form. The weighing list is not registered here, as it needs
// a query and not typed numbers.
ERP_REGISTRAR {
    Palabras::Registrar(QStringLiteral("LISTADO_RUTAS"), QStringLiteral("mnuHerramientas"),
                        {Palabras::Entero(QStringLiteral("Zona (0 = todas)")), Palabras::Entero(QStringLiteral("Día de la semana (1 a 7; 8 = todos)"))},
                        [](const Palabras::Respuestas& r) { clsFacturador().Imprimir_Rutas(r.EnteroInt(0), r.Entero16(1)); });
    Palabras::Registrar(QStringLiteral("RESUMEN_EMBALAJE"), QStringLiteral("mnuHerramientas"),
                        {Palabras::Entero(QStringLiteral("Número de embalaje")), Palabras::Entero(QStringLiteral("Forma (1, 2 u otra)"))},
                        [](const Palabras::Respuestas& r) { clsFacturador().Imprimir_ResumenEmbalaje(r.EnteroInt(0), r.Entero16(1)); });
}

// clsFacturador: los demás documentos de un comprobante guardado: el pedido con su estado de control
// y su planilla, la guía de carga, el formulario de inscripción del vehículo, la factura líquido
// producto, el trasvase entre secciones, las facturas por provincia de origen, los cupones de turismo
// y los renglones de un comprobante para la liquidación de una parte.
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/basConsultasImpresion.h"
#include "invoicing/basImpresionComprobantes.h"
#include "invoicing/basImpresionDocumentos.h"
#include "invoicing/clsFacturador.h"
#include "platform/GrillaPlanilla.h"
#include "reports/clsReportServer.h"
#include <QDir>

using namespace basConexiones;
using namespace basImpresionComprobantes;

namespace {

// One wording for the empty-result warning of the print methods below; Imprimir_Turismo has a
// shorter text of its own.
QString SinDatosIngresados() { return QStringLiteral("No se encuentran datos. Verifique datos ingresados"); }

using namespace basConsultasImpresion::Grupos;

// Narrows a query to the articles of the user's section. The fragment opens with AND, so another
// condition must already be in the query, and the article table must be joined under the alias a.
// A section of 0 adds nothing. The test is on each line's article, not on the document: with user
// section 3, an order holding lines of sections 3 and 5 prints just those of 3.
void FiltroSeccion(ConsultaImpresion& q) {
    const qint64 s = basFunciones::NumeroSeccionUsuario();
    if (s != 0) q.Donde(QStringLiteral(" AND a.seccionid = ?"), {s});
}

// Unit price worked out from the line instead of read from a price column: a totall_d of 1500 over
// a cantid_d of 12 gives 125. Both fields have to be among the columns of the query that uses it.
QVariant Preven(const Recordset& f) { return Cociente(f, "totall_d", "cantid_d"); }

// ---- la planilla del pedido

// "Pedido FC - A - 1 - 123.xlsx" en la carpeta de pedidos de la instalación.
bool ExportarPedidoPlanilla(Recordset& rs) {
    // The same recordset has just been handed to the report, so its position can't be relied on;
    // the heading below is read from the first row.
    rs.MoveFirst();
    // Reads the row rs stands on at the moment of the call, since rs is captured by reference. The
    // heading fields must therefore be taken before the loop runs to the end.
    auto texto = [&](const char* c) { return Formato::Texto(rs.Valor(QLatin1String(c))).trimmed(); };
    // Branch and number pass through toLongLong, so they come out without leading zeros or
    // decimals, and a null would show as 0. The key serves both the file name and the first cell.
    const QString clave = texto("tipooo_c") + QStringLiteral(" - ") + texto("letraa_c") + QStringLiteral(" - ") +
                          QString::number(rs.Valor(QStringLiteral("sucurs_c")).toLongLong()) + QStringLiteral(" - ") +
                          QString::number(rs.Valor(QStringLiteral("numero_c")).toLongLong());
    // The name depends on the key alone, so exporting the same order again aims at the same path.
    const QString nombre = QStringLiteral("Pedido ") + clave + QStringLiteral(".xlsx");
    GrillaPlanilla libro;
    const int hoja = libro.AgregarHoja(QStringLiteral("Pedido"));
    libro.Escribir(hoja, 0, 0, QStringLiteral("Pedido: ") + clave);
    libro.Escribir(hoja, 1, 0, QStringLiteral("Fecha: ") + Formato::Fecha(rs.Valor(QStringLiteral("fecemi_c")).toDate()));
    libro.Escribir(hoja, 2, 0, QStringLiteral("Pedido: ") + texto("nroctacte") + QStringLiteral(" - ") + texto("nombre_cli"));
    // The sheet row comes from the line number and not from the position in the loop, so the sort
    // order chosen for the printed order has no effect here.
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 renglon = rs.Valor(QStringLiteral("subnum_d")).toLongLong();
        if (renglon >= 0 && renglon < 1000000) libro.Escribir(hoja, int(renglon) + 4, 0, texto("Observacion"));
    }
    // The loop ends past the last row; this puts the recordset back on a readable one for the
    // caller.
    rs.MoveFirst();
    // This lookup stands outside the try, so an exception here goes up to the caller, while one
    // raised by resolving the path, creating the folder or saving ends in the message below.
    const QString carpeta = basGeneral::OpcionInstalacion(QStringLiteral("CarpetaPedidos"), Entorno::CarpetaDatos() + QStringLiteral("/pedidos"));
    try {
        const QString ruta = basGeneral::RutaLocalParaEscribir(QDir(carpeta).filePath(nombre));
        // The folder has to exist before the save. mkpath creates the missing parent levels too
        // and accepts a folder that is already there.
        QDir().mkpath(QFileInfo(ruta).absolutePath());
        libro.Guardar(ruta);
        return true;
    } catch (...) {
        // By this point the order has already gone to the report, so a failed file is told to the
        // user and returned as false instead of becoming a printing error.
        Dialogos::Mensaje(QStringLiteral("No se pudo guardar el archivo ") + nombre, Dialogos::Critico);
        return false;
    }
}

} // namespace

// La planilla del pedido: las instalaciones la encienden como PedidoExcel o como PedidoPlanilla.
ERP_REGISTRAR { Opciones::MismaOpcion({QStringLiteral("PedidoExcel"), QStringLiteral("PedidoPlanilla")}); }

// Prints an order through report 505. The query is put together from shared column groups plus the
// order's own columns, then read once; the resulting rows feed the report, its state label and, if
// the option is on, the spreadsheet. Document-wide values such as the state and the e-mail are
// repeated on each line, so they are taken from the first row.
void clsFacturador::Imprimir_PedidosFac(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QString& /*retira*/) {
    try {
        const int copias = basImpresionDocumentos::CopiasDeOpcion(QStringLiteral("CopiasPedido"));
        ConsultaImpresion q;
        // The Calculada columns are computed in C++ from the row that was read, not by the
        // database. Those ending in a doubled letter restate an amount divided by cotiza_c: a
        // totall_d of 120000 with a cotiza_c of 1000 gives 120. The fields they read must
        // therefore stay in the query.
        q.Columnas(QStringLiteral("c"), {"tipooo_c", "letraa_c", "sucurs_c", "numero_c", "fecemi_c", "fecvto_c", "contro_c", "facturado_c", "cotiza_c"})
            .Calculada(QStringLiteral("totall_dd"), [](const Recordset& f) { return Cociente(f, "totall_d", "cotiza_c"); })
            .Calculada(QStringLiteral("precde_dd"), [](const Recordset& f) { return Cociente(f, "precde_d", "cotiza_c"); })
            .Calculada(QStringLiteral("totall_tt"), [](const Recordset& f) { return Cociente(f, "totall_t", "cotiza_c"); })
            .Calculada(QStringLiteral("preven"), Preven);
        Parte(q);
        q.Sql(QStringLiteral("nombrefantasia"), QStringLiteral("k.NombreFantasia"))
            .Sql(QStringLiteral("antigfirma"), QStringLiteral("k.AntigFirma"))
            .Sql(QStringLiteral("articulofacid"), QStringLiteral("a.ArticuloFacId"))
            .Columnas(QStringLiteral("d"), {"codart_d"})
            .Sql(QStringLiteral("nombre_art"), QStringLiteral("a.Nombre"))
            .Sql(QStringLiteral("codbarra"), QStringLiteral("a.CodBarra"))
            .Sql(QStringLiteral("codpro"), QStringLiteral("a.codpro"))
            .Columnas(QStringLiteral("d"), {"cantid_d"});
        Importes(q);
        q.Sql(QStringLiteral("Observacion"), QStringLiteral("a.Observacion"))
            .Sql(QStringLiteral("articuloseccion"), QStringLiteral("sa.Nombre"))
            .Sql(QStringLiteral("articuloseccioncod"), QStringLiteral("sa.Codigo"));
        Extras(q);
        q.Columnas(QStringLiteral("d"), {"penfac_d", "penrem_d", "penacr_d", "estado_d"})
            .Sql(QStringLiteral("presiv"), QStringLiteral("d.totall_d"));   // la columna de importe del 505
        Transporte(q, false);
        Textos(q, false);
        // Left joins, because an order without carrier or truck, or an article without section,
        // must still print its lines; an inner join would drop them. The alias sa also serves the
        // sort by section below.
        q.Desde(Desde() + QStringLiteral("LEFT JOIN Seccion sa ON sa.Seccionid = a.seccionid "
                                                    "LEFT JOIN Clientes tr ON tr.ClienteId = c.transporteid_c "
                                                    "LEFT JOIN ClientesCamiones cc ON cc.ClienteCamionId = c.camionid_c"));
        // The key goes in before the section filter, whose text begins with AND.
        Clave(q, Tipooo, LETRAA, SUCURS, NUMERO);
        FiltroSeccion(q);
        // The first option that is on wins, so sorting by discount prevails over sorting by
        // section when both are set. Lines with the same discount keep their line order; the
        // section sort goes by section code and then by codpro.
        if (Opcion(QStringLiteral("PedidoOrdenDescuento"))) q.Orden(QStringLiteral("d.pordes_d, d.subnum_d"));
        else if (Opcion(QStringLiteral("PedidoOrdenSeccion"))) q.Orden(QStringLiteral("sa.Codigo, a.codpro"));
        else q.Orden(QStringLiteral("d.subnum_d"));
        Recordset rs = q.Leer();
        // No rows can mean that the document doesn't exist, but also that none of its articles
        // belongs to the user's section, as the filter works line by line.
        if (rs.RecordCount() == 0) {
            Dialogos::Mensaje(SinDatosIngresados(), Dialogos::Informacion, QStringLiteral("Advertencia"));
            return;
        }
        rs.MoveFirst();
        clsReportServer srv;
        const QString email = Formato::Texto(rs.Valor(QStringLiteral("email")));
        // This variant takes the same report number with its own fields and leaves early, so
        // neither the state label nor the spreadsheet is produced, even with PedidoExcel on.
        if (Opcion(QStringLiteral("PedidoPeriodo505"))) {
            basImpresionDocumentos::CamposPeriodoMercaderia(srv, rs);
            srv.ShowReportRS(505, rs, true, copias, false, email);
            return;
        }
        // The control flag is looked at first and decides alone when it is 0: contro_c 0 with
        // facturado_c 1 gives NO CONTROLADO, 1 with 1 gives FACTURADO, and 1 with 0 gives
        // CONTROLADO. A null counts as 0.
        const bool controlado = rs.Valor(QStringLiteral("contro_c")).toInt() != 0;
        const bool facturado = rs.Valor(QStringLiteral("facturado_c")).toInt() != 0;
        srv.AgregarDatosReporte(QStringLiteral("LblEstado_505"), !controlado  ? QStringLiteral("NO CONTROLADO")
                                                                 : facturado ? QStringLiteral("FACTURADO")
                                                                             : QStringLiteral("CONTROLADO"));
        srv.ShowReportRS(505, rs, true, copias, false, email);
        // Asking for one of the two names is enough, because they were registered above as the
        // same option. It comes after the printing, so trouble with the file can't hold back the
        // report.
        if (Opcion(QStringLiteral("PedidoExcel"))) ExportarPedidoPlanilla(rs);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | Imprimir_PedidosFac"))
}

// Prints the loading guide, report 416: the lines of one document with their weights, sorted by
// article section and product line. The key has no date here, so type, letter, branch and number
// must be enough to find the document.
void clsFacturador::Imprimir_GuiaCarga(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO) {
    try {
        ConsultaImpresion q;
        q.Columnas(QStringLiteral("c"), {"tipooo_c", "letraa_c", "sucurs_c", "numero_c", "fecemi_c", "fecvto_c", "asient_c", "cotiza_c"})
            .Sql(QStringLiteral("nroctacte"), QStringLiteral("k.NroCtaCte"))
            .Sql(QStringLiteral("nombre_cli"), QStringLiteral("k.Nombre"))
            .Sql(QStringLiteral("direcc"), Domicilio(QStringLiteral("k")))
            .Sql(QStringLiteral("codpostal"), QStringLiteral("k.CodPostal"))
            .Sql(QStringLiteral("cpa"), QStringLiteral("k.CPA"))
            .Sql(QStringLiteral("tel1"), QStringLiteral("k.Tel1"))
            .Sql(QStringLiteral("piso"), QStringLiteral("COALESCE(k.Piso, '') || ' ' || COALESCE(k.Dpto, '')"))
            .Sql(QStringLiteral("nombrefantasia"), QStringLiteral("k.NombreFantasia"))
            .Sql(QStringLiteral("Localidad"), QStringLiteral("k.Localidad"))
            .Sql(QStringLiteral("Zona"), QStringLiteral("se.Nombre"))
            .Sql(QStringLiteral("nombre_iva"), QStringLiteral("r.Nombre"))
            .Sql(QStringLiteral("cuit"), QStringLiteral("k.CUIT"))
            .Sql(QStringLiteral("ingbrutosnro"), QStringLiteral("k.IngBrutosNro"))
            .Columnas(QStringLiteral("d"), {"codart_d"})
            .Sql(QStringLiteral("nombre_art"), QStringLiteral("a.Nombre"))
            .Columnas(QStringLiteral("d"), {"cantid_d"})
            .Sql(QStringLiteral("peso"), QStringLiteral("a.Peso"))
            .Calculada(QStringLiteral("pesaje"), [](const Recordset& f) {
                // Weight of the whole line, unit weight times quantity: a peso of 2.5 and a
                // cantid_d of 40 give 100. Without a quantity the cell stays empty, so that it
                // doesn't read as a weight of zero.
                if (!HayValor(f, "cantid_d")) return QVariant();
                return QVariant::fromValue(ImporteDe(f, "peso") * ImporteDe(f, "cantid_d"));
            })
            .Columnas(QStringLiteral("d"), {"canti2_d"});
        Importes(q);
        Extras(q);
        // Two different tables have similar names. k.SeccionId belongs to the customer and points
        // to Secciones (alias se, printed as Zona), while a.seccionid belongs to the article and
        // points to Seccion (alias sa).
        q.Sql(QStringLiteral("reparto"), QStringLiteral("k.SeccionId")).Sql(QStringLiteral("codigo_ven"), QStringLiteral("v.Codigo"));
        // The option decides the column alone; es_planillas is joined below in either case, so the
        // FROM clause doesn't depend on it.
        if (Opcion(QStringLiteral("GuiaCargaPlanilla"))) q.Sql(QStringLiteral("nomplanillas"), QStringLiteral("pl.nombre"));
        Textos(q, true);
        // Price and internal amount per unit, both obtained by dividing the line's figure by its
        // quantity. The names of section and product line get a replacement text for null, and the
        // sort further down repeats those same expressions; change them together, or the order
        // will no longer match what is printed.
        q.Calculada(QStringLiteral("preven"), Preven)
            .Calculada(QStringLiteral("impint"), [](const Recordset& f) { return Cociente(f, "impint_d", "cantid_d"); })
            .Sql(QStringLiteral("nomsec"), QStringLiteral("COALESCE(sa.Nombre, '')"))
            .Sql(QStringLiteral("nomlin"), QStringLiteral("COALESCE(li.Nombre, 'SIN LINEA')"));
        // Left joins again: a document without planilla, a customer without zone or an article
        // without section or product line still has to appear on the guide.
        q.Desde(Desde(QStringLiteral("d.codund_d")) + QStringLiteral("LEFT JOIN es_planillas pl ON pl.planillaid = c.PlanillaId_C "
                                                                                "LEFT JOIN Secciones se ON se.SeccionId = k.SeccionId "
                                                                                "LEFT JOIN Seccion sa ON sa.Seccionid = a.seccionid "
                                                                                "LEFT JOIN LineaArt li ON li.LineaArtid = a.lineaartid"));
        Clave(q, Tipooo, LETRAA, SUCURS, NUMERO);
        FiltroSeccion(q);
        // Sorting by the replaced names keeps lines of the same section and product line together.
        // Sorting by the bare columns would send nulls to whichever end the database engine
        // prefers, apart from the place that SIN LINEA takes in the alphabet.
        q.Orden(QStringLiteral("COALESCE(sa.Nombre, ''), COALESCE(li.Nombre, 'SIN LINEA'), d.subnum_d"));
        Recordset rs = q.Leer();
        if (rs.RecordCount() == 0) {
            Dialogos::Mensaje(SinDatosIngresados(), Dialogos::Informacion, QStringLiteral("Advertencia"));
            return;
        }
        clsReportServer srv;
        srv.ShowReportRS(416, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | Imprimir_GuiaCarga"))
}

// Prints reports 451 and 452 for a vehicle from one set of rows. The rows are read, copied into a
// wider recordset that adds day, month and year as separate texts, and the check boxes are then
// marked from the first row. The emission date is part of the search, so a document with the right
// number but another date counts as not found.
void clsFacturador::Imprimir012(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QString& FecEmi) {
    try {
        const QDate emision = FechaArgumento(FecEmi);
        const QString dosCifras = QStringLiteral("%1");
        // Many aliases differ from the column behind them: the engine, chassis and certificate
        // data come from the article's codbarra1 to codbarra5, estadocivil is the name of the
        // customer's entry in Secciones, nupcias is Tel2, fnac is FAlta and conyuge is
        // NombreFantasia. Line, total, article and customer are inner joins, so lacking one of
        // them yields no row. The date is a half-open range: for 5 March it accepts from the start
        // of the 5th up to, but not including, the 6th, whatever the time of day.
        Recordset rs = GetRs(
            QStringLiteral("SELECT li.Nombre AS marca, sa.Nombre AS tipo, ra.Nombre AS modelo, a.codbarra1 AS nromotor, a.codbarra2 AS nrochasis, "
                           "a.codbarra3 AS interno, a.codbarra4 AS certfab, a.codbarra5 AS origen, c.fecemi_c AS fecemi_c, k.Nombre AS nombre, "
                           "k.AFIPDocumentoId AS AFIPDOCUMENToID, dc.Nombre AS tipodoc, k.NroDoc AS nrodoc, k.Calle AS calle, k.Nro AS nro, "
                           "k.Localidad AS localidad, k.SeccionId AS seccionid, se.Nombre AS estadocivil, k.CPA AS partido, k.Tel2 AS nupcias, "
                           "k.FAlta AS fnac, t.totall_t AS totall_t, k.CUIT AS cuit, k.Piso AS piso, k.Dpto AS dpto, k.CodPostal AS codpostal, "
                           "pv.Nombre AS provincia, pa.Nombre AS Pais, c.letraa_c AS letraa_c, c.sucurs_c AS sucurs_c, c.numero_c AS numero_c, "
                           "k.NombreFantasia AS conyuge "
                           "FROM CabFac c INNER JOIN DetFac d ON ") +
                UnionRenglones() + QStringLiteral(" INNER JOIN TotFac t ON ") + UnionTotales() +
                QStringLiteral(" INNER JOIN ArticulosFac a ON a.Codigo = d.codart_d INNER JOIN Clientes k ON k.ClienteId = c.codcli_c "
                               "LEFT JOIN AFIPDocumentos dc ON dc.AFIPDocumentoId = k.AFIPDocumentoId "
                               "LEFT JOIN Seccion sa ON sa.Seccionid = a.seccionid LEFT JOIN LineaArt li ON li.LineaArtid = a.lineaartid "
                               "LEFT JOIN RubroArt ra ON ra.RubroArtid = a.rubroartid LEFT JOIN Secciones se ON se.SeccionId = k.SeccionId "
                               "LEFT JOIN AFIPProvincias pv ON pv.AFIPProvinciaId = k.AFIPProvinciaId "
                               "LEFT JOIN AFIPPaises pa ON pa.AFIPPaisId = k.AFIPPaisId "
                               "WHERE c.tipooo_c = ? AND c.letraa_c = ? AND c.sucurs_c = ? AND c.numero_c = ? AND c.fecemi_c >= ? AND c.fecemi_c < ? "
                               "ORDER BY d.subnum_d"),
            {Tipooo, LETRAA, SUCURS, NUMERO, emision, emision.isValid() ? emision.addDays(1) : QDate()});
        Q_UNUSED(dosCifras);
        if (rs.Eof()) {
            Dialogos::Mensaje(SinDatosIngresados(), Dialogos::Informacion, QStringLiteral("Advertencia"));
            return;
        }
        // El día, el mes y el año en dos cifras de la emisión y del alta de la parte.
        Recordset filas = CopiarRs(rs);
        // The new recordset repeats the source fields in the same order, so index i means the same
        // field in both, and the added ones begin right after them.
        Recordset salida = Recordset::Nuevo();
        for (int i = 0; i < filas.FieldCount(); ++i) salida.AgregarCampo(filas.Info(i));
        // The order of these names is a contract with the loop below, which writes them by
        // position. They are text fields so that a leading zero survives.
        for (const char* n : {"dia", "mes", "ano", "diaN", "mesN", "anoN"}) {
            InfoCampo info;
            info.Name = QLatin1String(n);
            info.Type = Ado::adVarChar;
            salida.AgregarCampo(info);
        }
        // Pads to two digits: 5 becomes 05, and the year 2007, cut to 7 by the remainder of 100,
        // becomes 07.
        auto dos = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
        for (filas.MoveFirst(); !filas.Eof(); filas.MoveNext()) {
            salida.AddNew();
            for (int i = 0; i < filas.FieldCount(); ++i)
                if (!filas.Valor(i).isNull()) salida.Fields(i).SetValue(filas.Valor(i));
            const QDate e = filas.Valor(QStringLiteral("fecemi_c")).toDate(), n = filas.Valor(QStringLiteral("fnac")).toDate();
            // Index of the first added field. With 40 source fields, dia is 40, mes 41 and ano 42,
            // and the three of the customer's date are 43 to 45.
            const int base = filas.FieldCount();
            // Each date is tested by itself: an invalid one leaves its three fields unwritten and
            // doesn't affect the other.
            if (e.isValid()) {
                salida.Fields(base).SetValue(dos(e.day()));
                salida.Fields(base + 1).SetValue(dos(e.month()));
                salida.Fields(base + 2).SetValue(dos(e.year() % 100));
            }
            if (n.isValid()) {
                salida.Fields(base + 3).SetValue(dos(n.day()));
                salida.Fields(base + 4).SetValue(dos(n.month()));
                salida.Fields(base + 5).SetValue(dos(n.year() % 100));
            }
        }
        salida.MoveFirst();
        clsReportServer srv;
        // Marks one box by building its name from the value: a seccionid of 3 puts the X in
        // y3_452. Values outside 1 to 4, and a null read as 0, mark none.
        const qint64 seccion = salida.Valor(QStringLiteral("seccionid")).toLongLong();
        if (seccion >= 1 && seccion <= 4) srv.AgregarDatosReporte(QStringLiteral("y%1_452").arg(seccion), QStringLiteral("X"));
        // What names the box is the position in this list, not the document code: 96 marks x1_452
        // and 94 marks x5_452. Reordering the list would move the marks to other boxes; a code
        // that isn't in it marks none.
        const int documentos[] = {96, 89, 95, 90, 94};
        const qint64 documento = salida.Valor(QStringLiteral("AFIPDOCUMENToID")).toLongLong();
        for (int i = 0; i < 5; ++i)
            if (documento == documentos[i]) srv.AgregarDatosReporte(QStringLiteral("x%1_452").arg(i + 1), QStringLiteral("X"));
        // This is the moment of printing, not the emission date of the document.
        srv.AgregarDatosReporte(QStringLiteral("lblemision_450"), QStringLiteral("Emitida : ") + Formato::FechaHora(Entorno::Ahora()));
        srv.ShowReportRS(451, salida, true);
        // Both reports go over the same recordset, so it is rewound before the second one.
        salida.MoveFirst();
        srv.ShowReportRS(452, salida, true);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | Imprimir012"))
}

// Prints report 582 in named steps: optionally change the working section, read the document,
// write the total in words, print. Paso receives the routine, the step's name and the document key
// each time, in place of the single try block that surrounds the other print methods.
void clsFacturador::Imprimir_LiquidoProducto(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QString& FecEmi,
                                             const Importe& /*COTIZ*/, qint16 Iva, qint16 /*CUOTAS*/, bool /*Previsualiza*/) {
    const QString rutina = QStringLiteral("clsFacturador.Imprimir_LiquidoProducto");
    const QString clave = ClaveTexto(Tipooo, LETRAA, SUCURS, NUMERO);
    const int copias = basImpresionDocumentos::CopiasDeOpcion(QStringLiteral("CopiasLiquidoProducto"));
    // Decides whether the line amount is shown without tax: it needs an Iva of 0 and a letter
    // other than B. Iva 0 with letter A gives true; a letter stored as b with trailing blanks
    // still counts as B, and an Iva of 1 gives false for every letter.
    const bool neto = Iva == 0 && LETRAA.trimmed().toUpper() != QLatin1String("B");
    // Declared outside the block because it is filled inside it and printed after it.
    Recordset rs;
    {
        // Lives until the closing brace, so it covers the reading and is gone before the warning
        // and the printing. Moving the read out of this block would run it without the changed
        // section.
        SeccionDeTrabajo seccion;
        if (Opcion(QStringLiteral("SeccionUltimoComprobante")))
            Paso(rutina, QStringLiteral("sección del último comprobante"), clave, [&] {
                // Takes the section of the highest number of this type and branch, whatever its
                // letter, and not that of the document being printed. With 10, 11 and 12 stored,
                // 12 decides. If there is none, the section is left as it was.
                Recordset ultimo = GetRs(QStringLiteral("SELECT seccio_c FROM CabFac WHERE sucurs_c = ? AND tipooo_c = ? ORDER BY numero_c DESC") +
                                             Limite(1),
                                         {SUCURS, Tipooo});
                if (ultimo.RecordCount() > 0) seccion.Cambiar(ultimo.Valor(0));
            });
        Paso(rutina, QStringLiteral("lectura del comprobante"), clave, [&] {
            const QDate emision = FechaArgumento(FecEmi);
            ConsultaImpresion q;
            q.Columnas(QStringLiteral("c"), {"tipooo_c", "letraa_c", "sucurs_c", "numero_c", "fecemi_c", "fecvto_c"})
                .Sql(QStringLiteral("ClienteSeccion"), QStringLiteral("se.Nombre"))
                .Sql(QStringLiteral("tipodoc"), QStringLiteral("dc.Nombre"))
                .Sql(QStringLiteral("nrodoc"), QStringLiteral("k.NroDoc"))
                .Sql(QStringLiteral("localidad"), QStringLiteral("k.Localidad"));
            Parte(q);
            // With the option on, codart_d carries the bar code under the usual name, so the
            // report needs no change; codart_dd keeps the real article code in either case.
            q.Sql(QStringLiteral("codart_d"), Opcion(QStringLiteral("CodigoBarraComoCodigo")) ? QStringLiteral("a.CodBarra") : QStringLiteral("d.codart_d"))
                .Sql(QStringLiteral("codbarra"), QStringLiteral("a.CodBarra"))
                .Sql(QStringLiteral("nombre_art"), QStringLiteral("a.Nombre"))
                .Sql(QStringLiteral("codart_dd"), QStringLiteral("d.codart_d"))
                .Auxiliar(QStringLiteral("impint_articulo"), QStringLiteral("a.impint"))
                .Calculada(QStringLiteral("precde1_d"), [](const Recordset& f) {
                    // Unit price plus the internal tax amount kept on the article, read through
                    // the auxiliary column: 100 and 4.50 give 104.50. A line without precde_d
                    // stays empty instead of showing the tax alone.
                    if (!HayValor(f, "precde_d")) return QVariant();
                    return QVariant::fromValue(ImporteDe(f, "precde_d") + ImporteDe(f, "impint_articulo"));
                })
                .Columnas(QStringLiteral("d"), {"cantid_d", "prebas_d"})
                .Calculada(QStringLiteral("saldo"), [](const Recordset& f) {
                    // Difference between presde_d and prebas_d to three decimals: 12.3456 less 10
                    // gives 2.346. A missing presde_d leaves the cell empty, so that it doesn't
                    // show as a negative base price.
                    if (!HayValor(f, "presde_d")) return QVariant();
                    return QVariant::fromValue((ImporteDe(f, "presde_d") - ImporteDe(f, "prebas_d")).Redondear(3));
                });
            Importes(q);
            Extras(q);
            q.Columnas(QStringLiteral("c"), {"FechaPerDesde_c", "FechaPerHasta_c", "moneda_c", "cotiza_c", "asient_c"})
                .Columnas(QStringLiteral("t"), {"saldoo_t"})
                .Sql(QStringLiteral("nombre_mon"), QStringLiteral("m.nombre"))
                .Sql(QStringLiteral("simbolo"), QStringLiteral("m.simbolo"))
                .Sql(QStringLiteral("leyenda"), QStringLiteral("m.leyenda"))
                .Sql(QStringLiteral("cotizacion"), QStringLiteral("m.cotizacion"))
                .Sql(QStringLiteral("provincia"), QStringLiteral("pv.Nombre"))
                .Sql(QStringLiteral("tipooo1_c"), QStringLiteral("'Factura Líquido Producto'"))
                .Sql(QStringLiteral("formaa1_c"), QStringLiteral("'Cta. Cte.'"))
                .Calculada(QStringLiteral("presiv"), [neto](const Recordset& f) {
                    // When neto is false, or there is no total, the line total goes out as it is.
                    // Otherwise one tax is taken off, the 21 figure if it isn't zero and the 10
                    // figure if it is: 121 with tiva21_d 21 gives 100, and 110.50 with tiva21_d 0
                    // and tiva10_d 10.50 also gives 100.
                    if (!neto || !HayValor(f, "totall_d")) return f.Valor(QStringLiteral("totall_d"));
                    const Importe i21 = ImporteDe(f, "tiva21_d");
                    return QVariant::fromValue(ImporteDe(f, "totall_d") - (i21.EsCero() ? ImporteDe(f, "tiva10_d") : i21));
                });
            // Province, currency, zone and document type are optional data, hence the left joins;
            // their absence must not make the document's lines disappear.
            q.Desde(Desde() + QStringLiteral("LEFT JOIN AFIPProvincias pv ON pv.AFIPProvinciaId = k.AFIPProvinciaId "
                                                        "LEFT JOIN monedas m ON m.monedaid = c.moneda_c "
                                                        "LEFT JOIN Secciones se ON se.SeccionId = k.SeccionId "
                                                        "LEFT JOIN AFIPDocumentos dc ON dc.AFIPDocumentoId = k.AFIPDocumentoId"));
            // Unlike the order and the loading guide, the search here also takes the emission
            // date.
            Clave(q, Tipooo, LETRAA, SUCURS, NUMERO, &emision);
            FiltroSeccion(q);
            q.Orden(QStringLiteral("d.subnum_d"));
            rs = q.Leer();
        });
    }
    // rs starts unassigned and gets its value inside a step, so IsNothing is asked first and
    // RecordCount is reached just when there is a recordset.
    if (rs.IsNothing() || rs.RecordCount() == 0) {
        Dialogos::Mensaje(SinDatosIngresados(), Dialogos::Informacion, QStringLiteral("Advertencia"));
        return;
    }
    rs.MoveFirst();
    clsReportServer srv;
    // The total belongs to the document and is repeated on each line, so the first row is enough
    // for the words.
    Paso(rutina, QStringLiteral("importe en letras"), clave, [&] {
        srv.AgregarDatosReporte(QStringLiteral("LblImporteLetra_582"), ImporteEnLetras(QStringLiteral("Son : "), ImporteDe(rs, "totall_t")));
    });
    Paso(rutina, QStringLiteral("impresión"), clave, [&] { srv.ShowReportRS(582, rs, true, copias, false); });
}

// Prints both sides of a transfer, report 425, where the outgoing XS and the incoming XE share one
// number. The sort puts the two sides of each line together, and the descending type places XS,
// Sale, before XE, Entra. The article join also asks for the section of each side's document, so
// each side shows the article as its own section has it. Only the number is searched, with no
// branch or letter.
void clsFacturador::Imprimir_Trasvase(qint32 NUMERO) {
    try {
        Recordset rs = GetRs(QStringLiteral("SELECT c.tipooo_c, c.letraa_c, c.sucurs_c, c.numero_c, c.fecemi_c, c.seccio_c, c.leyend_c, d.subnum_d, "
                                            "d.codart_d, d.cantid_d, d.totall_d, a.Nombre AS nombre_art, t.totall_t, "
                                            "CASE c.tipooo_c WHEN 'XS' THEN 'Sale' WHEN 'XE' THEN 'Entra' END AS txt "
                                            "FROM CabFac c INNER JOIN DetFac d ON ") +
                                 UnionRenglones() + QStringLiteral(" INNER JOIN TotFac t ON ") + UnionTotales() +
                                 QStringLiteral(" INNER JOIN ArticulosFac a ON a.Codigo = d.codart_d AND a.seccionid = c.seccio_c "
                                                "WHERE c.tipooo_c IN ('XS', 'XE') AND c.numero_c = ? ORDER BY d.subnum_d, c.tipooo_c DESC"),
                             {NUMERO});
        if (rs.Eof()) {
            Dialogos::Mensaje(SinDatosIngresados(), Dialogos::Informacion, QStringLiteral("Advertencia"));
            return;
        }
        clsReportServer srv;
        srv.ShowReportRS(425, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | Imprimir_Trasvase"))
}

// Lists the FC invoices of a date range by province of origin, report 522, optionally for a single
// province. In this method Desde is the starting date and hides the function of the same name that
// the other queries use for their FROM clause.
void clsFacturador::Imprimir_Origen(const QDate& Desde, const QDate& Hasta, const QString& Filtra) {
    try {
        ConsultaImpresion q;
        // Numbers have to be turned into text before they can be joined to it. The template is
        // filled once for the branch and once for the number, giving for example FC-A-1-123.
        const QString texto = QStringLiteral("CAST(%1 AS VARCHAR(20))");
        q.Sql(QStringLiteral("factura"), QStringLiteral("c.tipooo_c || '-' || c.letraa_c || '-' || %1 || '-' || %2")
                                             .arg(texto.arg(QStringLiteral("c.sucurs_c")), texto.arg(QStringLiteral("c.numero_c"))))
            .Columnas(QStringLiteral("c"), {"fecemi_c", "fecvto_c"});
        Parte(q);
        q.Columnas(QStringLiteral("d"), {"codart_d"}).Sql(QStringLiteral("nombre_art"), QStringLiteral("a.Nombre")).Columnas(QStringLiteral("d"), {"cantid_d"});
        Importes(q);
        Extras(q);
        q.Columnas(QStringLiteral("c"), {"moneda_c"})
            .Sql(QStringLiteral("nombre_mon"), QStringLiteral("m.nombre"))
            .Sql(QStringLiteral("simbolo"), QStringLiteral("m.simbolo"))
            .Sql(QStringLiteral("leyenda"), QStringLiteral("m.leyenda"))
            .Sql(QStringLiteral("cotizacion"), QStringLiteral("m.cotizacion"))
            .Sql(QStringLiteral("codorigen"), QStringLiteral("o.AFIPProvinciaId"))
            .Sql(QStringLiteral("nomorigen"), QStringLiteral("o.Nombre"));
        // The province hangs from codemp_c by a left join, so with no filter an invoice without
        // origin is still listed, with an empty name.
        q.Desde(basConsultasImpresion::Grupos::DesdeSinAgrupar(QStringLiteral("d.codund_d")) +
                QStringLiteral("LEFT JOIN monedas m ON m.monedaid = c.moneda_c LEFT JOIN AFIPProvincias o ON o.AFIPProvinciaId = c.codemp_c"));
        // The end is exclusive and one day later, so the whole last day enters: with Hasta on 31
        // March the limit is anything before 1 April, including documents that carry a time.
        q.Donde(QStringLiteral("c.tipooo_c = 'FC' AND c.fecemi_c >= ? AND c.fecemi_c < ?"), {Desde, Hasta.addDays(1)});
        // A text of blanks counts as no filter. Otherwise the name must match as a whole, and
        // invoices without province fall out because a null equals nothing.
        if (!Filtra.trimmed().isEmpty()) q.Donde(QStringLiteral(" AND o.Nombre = ?"), {Filtra.trimmed()});
        q.Orden(QStringLiteral("o.Nombre, c.numero_c, k.Nombre, d.subnum_d"));
        Recordset rs = q.Leer();
        if (rs.RecordCount() == 0) {
            Dialogos::Mensaje(SinDatosIngresados(), Dialogos::Informacion, QStringLiteral("Advertencia"));
            return;
        }
        clsReportServer srv;
        // The heading shows the dates as the user gave them, without the extra day used in the
        // search.
        srv.AgregarDatosReporte(QStringLiteral("Ldesde"), Formato::Fecha(Desde));
        srv.AgregarDatosReporte(QStringLiteral("Lhasta"), Formato::Fecha(Hasta));
        srv.ShowReportRS(522, rs, true, 1, false);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | Imprimir_Origen"))
}

// Prints the instalment coupons of a document, report 560. One of two queries is chosen by the
// TurismoCuotasSimples option; both return one account entry per row, from which the first coupon,
// the number of instalments and the total are left in Globales before printing. Errors end in
// ERP_MANEJAR here, where the neighbouring methods use ERP_RELANZAR.
void clsFacturador::Imprimir_Turismo(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QString& FecEmi,
                                     qint32 tipocomprobante) {
    try {
        const QDate emision = FechaArgumento(FecEmi);
        const bool simples = Opcion(QStringLiteral("TurismoCuotasSimples"));
        // Each part is protected against null, because joining a null with || makes the whole text
        // null. TRIM covers the part before the dash: street Sur, number 120, no floor or flat, in
        // Rosario, gives Sur 120 - Rosario.
        const QString direccion = QStringLiteral("TRIM(COALESCE(k.Calle, '') || ' ' || COALESCE(CAST(k.Nro AS VARCHAR(20)), '') || ' ' || "
                                                 "COALESCE(k.Piso, '') || ' ' || COALESCE(k.Dpto, '')) || ' - ' || COALESCE(k.Localidad, '')");
        QString sql;
        QVariantList valores;
        if (simples) {
            // La sección del comprobante es siempre la de trabajo: vacía, no es un número y la consulta falla.
            bool ok = false;
            const qint64 seccion = SeccionUsuario.trimmed().toLongLong(&ok);
            // Text that isn't a whole number ends here too, not just an empty one. The throw is
            // inside the try, so this method's own handler receives it.
            if (!ok) throw ErrorErp(Err::Sintaxis, QStringLiteral("La sección de trabajo del usuario está vacía"));
            // Works from the account entries alone, without lines or articles, so nomsec and
            // nomlin go out as empty text to keep those columns present. The entries must share
            // the document's accounting entry number and date and be of the type the caller gives.
            sql = QStringLiteral("SELECT x.TipoComprobanteId AS tipocomprobanteid, x.Prefijo AS prefijo, x.Nro AS nro, x.Fvto AS fvto, k.Nombre AS nombre, "
                                 "k.NroCtaCte AS nroctacte, x.NroAsiento AS nroasiento, x.Fecha AS fecha, x.Importe AS IMPORTE, v.Nombre AS promotor, "
                                 "c.leyend_c AS leyend_c, t.totall_t AS totall_t, c.numero_c AS numero_c, '' AS nomsec, '' AS nomlin, ") +
                  direccion +
                  QStringLiteral(" AS direccion, x.Detalle AS detalle, COALESCE(x.Cuota, 0) AS cuota "
                                 "FROM CabFac c INNER JOIN TotFac t ON ") +
                  UnionTotales() +
                  QStringLiteral(" INNER JOIN CtaCte x ON x.NroAsiento = c.asient_c INNER JOIN Clientes k ON k.ClienteId = x.ClienteId "
                                 "LEFT JOIN Vendedores v ON v.Vendedorid = c.codven_c "
                                 "WHERE c.tipooo_c = ? AND c.letraa_c = ? AND c.sucurs_c = ? AND c.numero_c = ? AND c.fecemi_c >= ? AND c.fecemi_c < ? "
                                 "AND x.Fecha >= ? AND x.Fecha < ? AND x.TipoComprobanteId = ? AND c.seccio_c = ? ORDER BY x.Fvto, x.CtaCteId");
            // Values follow the question marks one by one: the four key parts, the date range of
            // the document, the same range for the account entry, then type and section.
            valores = {Tipooo, LETRAA, SUCURS, NUMERO, emision, emision.addDays(1), emision, emision.addDays(1), tipocomprobante, seccion};
        } else {
            // Here the service is shown, so the lines are joined, and subnum_d = 1 keeps just the
            // first: a document with 3 lines and 6 instalments would otherwise give 18 rows
            // instead of 6. The entry type comes from the document's tipcom_c, so tipocomprobante
            // plays no part in this branch.
            sql = QStringLiteral("SELECT x.TipoComprobanteId AS tipocomprobanteid, x.Prefijo AS prefijo, x.Nro AS nro, x.Fvto AS fvto, k.Nombre AS nombre, "
                                 "k.NroCtaCte AS nroctacte, x.NroAsiento AS nroasiento, x.Fecha AS fecha, a.Nombre AS servicio, x.Importe AS IMPORTE, "
                                 "v.Nombre AS promotor, c.leyend_c AS leyend_c, t.totall_t AS totall_t, c.numero_c AS numero_c, sa.Nombre AS nomsec, "
                                 "li.Nombre AS nomlin, ra.Nombre AS nomrub, ") +
                  direccion +
                  QStringLiteral(" AS direccion, x.Detalle AS detalle, x.Cuota AS cuota "
                                 "FROM CabFac c INNER JOIN TotFac t ON ") +
                  UnionTotales() +
                  QStringLiteral(" INNER JOIN CtaCte x ON x.NroAsiento = c.asient_c AND x.TipoComprobanteId = c.tipcom_c "
                                 "INNER JOIN DetFac d ON ") +
                  UnionRenglones() +
                  QStringLiteral(" INNER JOIN ArticulosFac a ON a.Codigo = d.codart_d INNER JOIN Clientes k ON k.ClienteId = x.ClienteId "
                                 "LEFT JOIN Vendedores v ON v.Vendedorid = c.codven_c LEFT JOIN Seccion sa ON sa.Seccionid = a.seccionid "
                                 "LEFT JOIN LineaArt li ON li.LineaArtid = a.lineaartid LEFT JOIN RubroArt ra ON ra.RubroArtid = a.rubroartid "
                                 "WHERE d.subnum_d = 1 AND c.tipooo_c = ? AND c.letraa_c = ? AND c.sucurs_c = ? AND c.numero_c = ? "
                                 "AND c.fecemi_c >= ? AND c.fecemi_c < ?");
            valores = {Tipooo, LETRAA, SUCURS, NUMERO, emision, emision.isValid() ? emision.addDays(1) : QDate()};
            const qint64 seccion = basFunciones::NumeroSeccionUsuario();
            // Asks for both the article and the document to be of the user's section, hence the
            // value added twice. Text and values must grow in step, as the question marks are
            // matched by position.
            if (seccion != 0) {
                sql += QStringLiteral(" AND a.seccionid = ? AND c.seccio_c = ?");
                valores << seccion << seccion;
            }
            // Added last because the optional condition has to come before it. The order matters
            // beyond the look of the report: the first and last rows supply the coupon values
            // below.
            sql += QStringLiteral(" ORDER BY x.Cuota, x.CtaCteId");
        }
        Recordset rs = GetRs(sql, valores);
        if (rs.Eof()) {
            Dialogos::Mensaje(QStringLiteral("No existen datos"));
            return;
        }
        // Los valores de los cupones: el primero, la cantidad y el total del plan.
        auto ultimasDos = [](const QVariant& v) { return Formato::Texto(v).trimmed().right(2); };
        rs.MoveFirst();
        // Takes the last two characters of the number: 12345601 gives 01. This relies on the first
        // row being the first instalment, which the sort provides.
        Globales::PrimerCupon = ultimasDos(rs.Valor(QStringLiteral("nro")));
        rs.MoveLast();
        // The simple plan counts rows, so 6 instalments give 6. The other reads the end of the
        // last coupon's number, so 12345606 gives 06, with its zero.
        Globales::CantidadCuotas = simples ? QVariant(QString::number(rs.RecordCount())) : QVariant(ultimasDos(rs.Valor(QStringLiteral("nro"))));
        // The total of the document as stored, not a sum of the instalments; each row repeats it.
        // These globals keep their values after the method returns, and a search without rows
        // leaves the previous ones untouched.
        Globales::SaldoCuotas = rs.Valor(QStringLiteral("totall_t"));
        rs.MoveFirst();
        clsReportServer srv;
        srv.ShowReportRS(560, rs, true);
    }
    ERP_MANEJAR(QStringLiteral("clsFacturador | Imprimir_Turismo"))
}

// Returns the rows to the caller instead of printing them, and shows no warning when there are
// none: the caller receives an empty recordset and must test for it. Articles are joined by their
// identifier and not by code as in the transfer, and the user's section isn't applied, so all the
// lines with an existing article come back in line order.
Recordset clsFacturador::Imprimir_Detalle_Clientes_Liquidacion(const QString& Tipo, const QString& LETRA, qint16 SUCURS, qint32 NUMERO) {
    try {
        ConsultaImpresion q;
        q.Columnas(QStringLiteral("d"), {"cantid_d"})
            .Sql(QStringLiteral("nomart"), QStringLiteral("a.Nombre"))
            .Columnas(QStringLiteral("d"), {"totall_d"})
            .Calculada(QStringLiteral("precio"), [](const Recordset& f) { return Cociente(f, "totall_d", "cantid_d"); })
            .Desde(QStringLiteral("DetFac d INNER JOIN ArticulosFac a ON a.ArticuloFacId = d.articuloid_d"))
            .Donde(QStringLiteral("d.tipooo_d = ? AND d.letraa_d = ? AND d.sucurs_d = ? AND d.numero_d = ?"), {Tipo, LETRA, SUCURS, NUMERO})
            .Orden(QStringLiteral("d.subnum_d"));
        return q.Leer();
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | Imprimir_Detalle_Clientes_Liquidacion"))
}

// ---------------------------------------------------------------- por nombre y por palabra

namespace {

// Brings an argument of unknown type to trimmed text, with null as an empty string, so that the
// key compares without stray blanks.
QString TextoDe(const QVariant& v) { return v.isNull() ? QString() : Formato::Texto(v).trimmed(); }
// Gives a recognised date the usual format, since the print methods take it as text and parse it
// again; what isn't a date is passed on unchanged.
QString FechaDe(const QVariant& v) {
    const QDate d = FechaArgumento(v);
    return d.isValid() ? Formato::Fecha(d) : v.toString();
}

// Keep it above the block that uses it: objects at namespace level in one source file are
// initialised in the order they are written.
const QString ItemDocumentos = QStringLiteral("mnuResumenCta");

} // namespace

// Offers the print methods by two ways. By name, the arguments arrive as a positional list and are
// converted one by one; by word, the user answers questions and the handler receives the answers.
// Each call works on a temporary clsFacturador, so nothing kept in the object passes from one
// printing to the next.
ERP_REGISTRAR {
    auto& r = clsFacturador::Impresiones();
    r.Registrar(QStringLiteral("clsFacturador.Imprimir_Remitos"), [](const QVariantList& a) {
        // value() doesn't fail beyond the end of the list: a missing argument becomes empty text
        // or 0, and the seventh becomes true. The positions must follow the order of the method's
        // parameters.
        clsFacturador().Imprimir_Remitos(TextoDe(a.value(0)), TextoDe(a.value(1)), qint16(a.value(2).toInt()), qint32(a.value(3).toLongLong()),
                                         FechaDe(a.value(4)), a.value(5).toString(), a.value(6, QVariant(true)).toBool());
    });
    r.Registrar(QStringLiteral("clsFacturador.Imprimir_LiquidoProducto"), [](const QVariantList& a) {
        // A call that leaves out the seventh argument gets an Iva of 0, which for any letter but B
        // prints the line amounts without tax.
        clsFacturador().Imprimir_LiquidoProducto(TextoDe(a.value(0)), TextoDe(a.value(1)), qint16(a.value(2).toInt()),
                                                 qint32(a.value(3).toLongLong()), FechaDe(a.value(4)), ImporteArgumento(a.value(5)),
                                                 qint16(a.value(6).toInt()), qint16(a.value(7).toInt()), a.value(8, QVariant(true)).toBool());
    });
    r.Registrar(QStringLiteral("clsFacturador.Imprimir012"), [](const QVariantList& a) {
        clsFacturador().Imprimir012(TextoDe(a.value(0)), TextoDe(a.value(1)), qint16(a.value(2).toInt()), qint32(a.value(3).toLongLong()),
                                    FechaDe(a.value(4)));
    });
    r.Registrar(QStringLiteral("clsFacturador.Imprimir_GuiaCarga"), [](const QVariantList& a) {
        // Takes just the four parts of the key; further elements in the list are ignored.
        clsFacturador().Imprimir_GuiaCarga(TextoDe(a.value(0)), TextoDe(a.value(1)), qint16(a.value(2).toInt()), qint32(a.value(3).toLongLong()));
    });

    PalabraConClave(QStringLiteral("PEDIDO"), ItemDocumentos, {}, [](const Palabras::Respuestas&, const QString& t, const QString& l, qint16 p, qint32 n) {
        // The document key comes from PalabraConClave already split into type, letter, branch and
        // number, so this word needs no questions of its own.
        clsFacturador().Imprimir_PedidosFac(t, l, p, n, QString());
    });
    PalabraConClave(QStringLiteral("REMITO_X"), ItemDocumentos, {}, [](const Palabras::Respuestas&, const QString& t, const QString& l, qint16 p, qint32 n) {
        clsFacturador().Imprimir_Remitos_X(t, l, p, n);
    });
    PalabraConClave(QStringLiteral("RECETA"), ItemDocumentos,
                     {Palabras::Fecha(QStringLiteral("Fecha de emisión del remito")), Palabras::SiNo(QStringLiteral("¿Es una reimpresión?"))},
                     [](const Palabras::Respuestas& r, const QString& t, const QString& l, qint16 p, qint32 n) {
                         // Answers are read by the position of their question in the list above: 0
                         // is the date and 1 the yes or no. A question added in between would
                         // shift them.
                         clsFacturador().Imprimir_RecetaFito(t, l, p, n, Formato::Fecha(r.Fecha(0)), r.SiNo(1));
                     });
    PalabraConClave(QStringLiteral("TURISMO"), ItemDocumentos,
                     {Palabras::Fecha(QStringLiteral("Fecha de emisión del comprobante")),
                      Palabras::Entero(QStringLiteral("Tipo de comprobante de las cuotas"))},
                     [](const Palabras::Respuestas& r, const QString& t, const QString& l, qint16 p, qint32 n) {
                         // The second answer, the type of the instalments, has effect just with
                         // TurismoCuotasSimples on; the other query takes the type from the
                         // document.
                         clsFacturador().Imprimir_Turismo(t, l, p, n, Formato::Fecha(r.Fecha(0)), r.EnteroInt(1));
                     });
    Palabras::Registrar(QStringLiteral("TRASVASE"), ItemDocumentos, {Palabras::Entero(QStringLiteral("Número del trasvase"))},
                        [](const Palabras::Respuestas& r) { clsFacturador().Imprimir_Trasvase(r.EnteroInt(0)); });
    Palabras::Registrar(QStringLiteral("ORIGEN"), ItemDocumentos,
                        {Palabras::Fecha(QStringLiteral("Desde")), Palabras::Fecha(QStringLiteral("Hasta")),
                         Palabras::Texto(QStringLiteral("Provincia de origen (vacío = todas)"))},
                        [](const Palabras::Respuestas& r) { clsFacturador().Imprimir_Origen(r.Fecha(0), r.Fecha(1), r.Texto(2)); });
    Palabras::Registrar(QStringLiteral("EMBALAJE"), ItemDocumentos, {Palabras::Entero(QStringLiteral("Número de embalaje"))},
                        [](const Palabras::Respuestas& r) { clsFacturador().Imprimir_TicketCaja(r.EnteroInt(0)); });
}

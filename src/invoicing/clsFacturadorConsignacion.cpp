// clsFacturador: las ventas en consignación. Los renglones vendidos de la mercadería de un
// consignante que no están liquidados (facturas, notas de crédito y de débito no anuladas), con lo
// vendido contra el precio de compra que se le debe; quedan en Globales::RsComprobanteActual para la
// pantalla que arma la liquidación y, si se pide, se muestran en el 575.
#include "accounts/basLecturasCtaCte.h"
#include "clients/clsClientes.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Globales.h"
#include "core/sesion/OpcionesUsuario.h"
#include "invoicing/clsFacturador.h"
#include "reports/clsReportServer.h"

using namespace basConexiones;
using basLecturasCtaCte::Sql;

namespace {

// Cap on the rows of the detailed list. The count check, the message and the LIMIT all take it
// from here, so they stay in step.
constexpr int LimiteConsignacion = 2000;

// Credit notes subtract and the other types add. The text names cabfac directly, so a query that
// uses it must expose the header table under that name.
const QString SignoNCConsignacion = QStringLiteral("CASE WHEN cabfac.tipooo_c = 'NC' THEN -1 ELSE 1 END");

// El remito que facturó el renglón: tipo en los caracteres 1 y 2, letra en el 4, punto de venta (una
// cifra) en el 6 y número desde el 8; una referencia de 7 caracteres o menos no cuenta.
QString FechaRemitoConsignacion() {
    // For example, "RE-A-3-00001234" looks for type RE, letter A, point of sale 3 and the number
    // that starts at character 8. The comparison is made between texts, and a CAST number has no
    // leading zeros, hence the conversion of both pieces of the reference. MIN keeps the subquery
    // to one value, the earliest date, if several headers match. With no match or a short
    // reference the date is NULL.
    return QStringLiteral("CASE WHEN LENGTH(detfac.remfac_d) > 7 THEN (SELECT MIN(Cab.fecemi_c) FROM cabfac Cab WHERE Cab.tipooo_c = "
                          "SUBSTR(detfac.remfac_d, 1, 2) AND Cab.letraa_c = SUBSTR(detfac.remfac_d, 4, 1) AND CAST(Cab.sucurs_c AS VARCHAR(12)) = "
                          "%1 AND CAST(Cab.numero_c AS VARCHAR(12)) = %2) END")
        .arg(CodigoComoNumero(QStringLiteral("SUBSTR(detfac.remfac_d, 6, 1)")), CodigoComoNumero(QStringLiteral("SUBSTR(detfac.remfac_d, 8)")));
}
QString NumeroRemitoConsignacion() {
    // The same pieces as in the date lookup, with the point of sale at width 4 and the number at
    // width 8. A short or NULL reference gives an empty text here, not NULL.
    return QStringLiteral("CASE WHEN LENGTH(detfac.remfac_d) > 7 THEN 'R-' || %1 || '-' || %2 ELSE '' END")
        .arg(Relleno(QStringLiteral("SUBSTR(detfac.remfac_d, 6, 1)"), 4), Relleno(QStringLiteral("TRIM(SUBSTR(detfac.remfac_d, 8))"), 8));
}

// Las columnas de lo vendido y lo comprado (`divisor` de los importes de venta) y el saldo.
struct ImportesConsignacion {
    // Pieces of a SELECT list, not values. The balance is kept apart because both queries place it
    // further on, after their own columns.
    QString columnas, saldo;
};
ImportesConsignacion VentasConsignacionColumnas(const QString& divisor) {
    const QString tventas = QStringLiteral("ROUND(detfac.tgravad_d / %1, 3) * %2").arg(divisor, SignoNCConsignacion);
    const QString tcompras = QStringLiteral("ROUND(detfac.prebas_d * detfac.cantid_d, 3) * %1").arg(SignoNCConsignacion);
    // The balance repeats both total expressions in full because standard SQL does not let a
    // SELECT item use the alias of another one in the same list. Building both from tventas and
    // tcompras keeps the balance equal to the difference of the two columns.
    return {QStringLiteral("ROUND(detfac.precde_d / %1, 3) AS PrecioVenta, %2 AS Tventas, ROUND(detfac.texento_d / %1, 3) * %3 AS Texento, "
                          "%4 AS Fremito, %5 AS Nremito, ROUND(detfac.prebas_d, 3) AS PrecioCompra, %6 AS TCompras, detfac.remfac_d")
                .arg(divisor, tventas, SignoNCConsignacion, FechaRemitoConsignacion(), NumeroRemitoConsignacion(), tcompras),
            QStringLiteral("(%1) - (%2)").arg(tventas, tcompras)};
}

QString NumeroConsignacion() {
    return QStringLiteral("cabfac.letraa_c || '-' || %1 || '-' || %2")
        .arg(Relleno(QStringLiteral("cabfac.sucurs_c"), 4), Relleno(QStringLiteral("cabfac.numero_c"), 8));
}

// "Liquidación por Cuenta y Orden de ..." y el período, y el 575; sin filas, "No existen datos".
void MostrarConsignacion(Recordset& rs, qint32 ProveedorId, const QDate& dteDesde, const QDate& dtehasta) {
    // Leaves before the consignor is looked up or a report is opened; the caller's recordset stays
    // in place, empty.
    if (rs.RecordCount() == 0) {
        Dialogos::Mensaje(QStringLiteral("No existen datos"), Dialogos::Informacion);
        return;
    }
    clsClientes consignante;
    QString cuenta, nombre;
    // The consignor is looked up as a client by the same id that filtered the rows. If it is not
    // found, account and name stay empty and the report still comes out, with those gaps in its
    // title.
    if (consignante.GetByKey(ProveedorId)) {
        cuenta = consignante.Campos(QStringLiteral("NroCtaCte")).toString().trimmed();
        nombre = consignante.Campos(QStringLiteral("Nombre")).toString().trimmed().toUpper();
    }
    clsReportServer srv;
    // Title and period are handed over before ShowReportRS, which opens the report with what srv
    // holds by then.
    srv.AgregarDatosReporte(QStringLiteral("lbltitulo_575"), QStringLiteral("Liquidación por Cuenta y Orden de %1 - %2").arg(cuenta, nombre));
    srv.AgregarDatosReporte(QStringLiteral("lblsubtitulo_575"),
                            QStringLiteral("Período liquidado del %1 hasta %2").arg(Formato::Fecha(dteDesde), Formato::Fecha(dtehasta)));
    srv.ShowReportRS(575, rs, true);
}

} // namespace

// Finds the consignor through the header, by planillaid_c, whereas VentasConsignacionDetalle goes
// by the article's proveedorid, so the two can return different rows for the same id. A 0 in
// Seccion, Linea, Articulo or Cliente means no filter. The result replaces whatever
// Globales::RsComprobanteActual held, even when Imprime is false.
void clsFacturador::VentasConsignacion(qint32 ProveedorId, const QDate& dteDesde, const QDate& dtehasta, qint16 Seccion, qint16 Linea,
                                       qint32 Articulo, qint32 Cliente, bool Imprime) {
    try {
        basFunciones::CargarConfigUsuario();
        // Used further down only when no article was chosen. The test is against the text "0", so
        // an empty value counts as a restriction too.
        const QString seccionUsuario = basFunciones::OpcionUsuario(43).trimmed();
        // A missing, zero or negative rate becomes 1.0, which leaves the amounts as stored and
        // avoids a division by zero. The product by 1.0 keeps the division from being done between
        // integers.
        const ImportesConsignacion partes =
            VentasConsignacionColumnas(QStringLiteral("(CASE WHEN COALESCE(cabfac.cotiza_c, 0) > 0 THEN cabfac.cotiza_c * 1.0 ELSE 1.0 END)"));
        Sql s{QStringLiteral("SELECT ArticulosFac.ArticuloFacId AS articulofacid, detfac.codart_d, cabfac.cotiza_c, cabfac.fecemi_c AS Fecha, "
                             "RTRIM(TiposComprobantes.Nombre) AS Comprobante, %1 AS numero, ArticulosFac.Nombre AS producto, "
                             "COALESCE(ArticulosFac.afipivaid, 0) AS afipivaid, COALESCE(AFIPIVA.ivains, 0) AS ivains, "
                             "COALESCE(ArticulosFac.unidadid, 0) AS unidadid, unidades.nombre AS envase, CASE WHEN COALESCE(cabfac.estado_c, '') = "
                             "'B' THEN 0 ELSE detfac.cantid_d END AS Cantidad, %2, Seccion.Nombre AS Seccion, cabfac.tipooo_c, cabfac.letraa_c, "
                             "cabfac.sucurs_c, cabfac.numero_c, Clientes.NroCtaCte, Clientes.Nombre AS Cliente, %3 AS Saldo")
                  .arg(NumeroConsignacion(), partes.columnas, partes.saldo),
              {}};
        // COALESCE on the state matters: NULL NOT IN (...) is not true in SQL, so without it
        // headers with no state would vanish. Here 'L' is tested on the header and takes out the
        // whole voucher. The LEFT JOINs keep a voucher whose lines or article are not found, with
        // those columns NULL, unless a later article filter removes it. The text ends in "AND", so
        // a condition has to follow at once.
        s(QStringLiteral(" FROM cabfac INNER JOIN Clientes ON cabfac.codcli_c = Clientes.ClienteId"
                         " LEFT JOIN TiposComprobantes ON cabfac.tipcom_c = TiposComprobantes.TipoComprobanteId"
                         " LEFT JOIN detfac ON cabfac.tipooo_c = detfac.tipooo_d AND cabfac.letraa_c = detfac.letraa_d AND "
                         "cabfac.sucurs_c = detfac.sucurs_d AND cabfac.numero_c = detfac.numero_d"
                         " LEFT JOIN ArticulosFac ON detfac.codart_d = ArticulosFac.Codigo"
                         " LEFT JOIN Seccion ON cabfac.seccio_c = Seccion.SECCIONID"
                         " LEFT JOIN unidades ON ArticulosFac.unidadid = unidades.UnidadId"
                         " LEFT JOIN AFIPIVA ON AFIPIVA.AfipIvaId = ArticulosFac.afipivaid"
                         " WHERE COALESCE(cabfac.estado_c, '') NOT IN ('B', 'L') AND "));
        s(basLecturasCtaCte::EnPeriodo(QStringLiteral("cabfac.fecemi_c"), dteDesde, dtehasta));
        // Each "?" is added together with its value, so the values stay in the order of the marks;
        // a new condition has to do the same.
        s(QStringLiteral(" AND cabfac.planillaid_c = ?"), {ProveedorId});
        if (Seccion != 0) s(QStringLiteral(" AND ArticulosFac.seccionid = ?"), {Seccion});
        if (Linea != 0) s(QStringLiteral(" AND ArticulosFac.lineaartid = ?"), {Linea});
        s(QStringLiteral(" AND cabfac.tipooo_c IN ('FC','NC','ND')"));
        // Choosing an article switches off the section match. Without one, and with the user
        // option other than "0", the article must belong to the voucher's section; a missing
        // section counts as 0 on both sides, so two missing ones match.
        if (Articulo != 0) s(QStringLiteral(" AND ArticulosFac.ArticuloFacId = ?"), {Articulo});
        else if (seccionUsuario != QLatin1String("0")) s(QStringLiteral(" AND COALESCE(ArticulosFac.seccionid, 0) = COALESCE(cabfac.seccio_c, 0)"));
        if (Cliente != 0) s(QStringLiteral(" AND Clientes.ClienteId = ?"), {Cliente});
        s(QStringLiteral(" ORDER BY cabfac.fecemi_c, TiposComprobantes.Nombre, cabfac.numero_c"));
        // Stored before the print, so the rows are already there for the calling screen if the
        // report is not asked for.
        Globales::RsComprobanteActual = GetRs(s.texto, s.valores);
        if (Imprime) MostrarConsignacion(Globales::RsComprobanteActual, ProveedorId, dteDesde, dtehasta);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | VentasConsignacion"))
}

// Starts from the consignor's articles and works line by line: state 'L' is checked on detfac, so
// a voucher can lose its settled lines and keep the others. It also adds the current account rate
// and a cap on the rows. The result goes to the same global recordset as in VentasConsignacion, so
// the last call wins.
void clsFacturador::VentasConsignacionDetalle(qint32 ProveedorId, const QDate& dteDesde, const QDate& dtehasta, qint16 IvaId, qint16 ParMonedaId,
                                              const QDate& dteVto, qint16 PtoVta, qint32 Seccion, qint32 Linea, bool Pesifica, bool Imprime) {
    try {
        basFunciones::CargarConfigUsuario();
        // In pesos both rates are replaced by the literal 1. The divisor then always gives 1.0,
        // amounts stay as stored, and the Cotizacion and Cotiza_c columns of the list show 1 as
        // well.
        const QString c = Pesifica ? QStringLiteral("1") : QStringLiteral("ctacte.Cotizacion");
        const QString r = Pesifica ? QStringLiteral("1") : QStringLiteral("cabfac.cotiza_c");
        // El divisor: la cotización de la cuenta corriente en la moneda 99, si no la del comprobante (0 o vacía = 1).
        const QString divisor =
            QStringLiteral("(CASE WHEN cabfac.moneda_c = 99 AND COALESCE(%1, 0) > 0 THEN %1 * 1.0 WHEN COALESCE(%2, 0) > 0 THEN %2 * 1.0 ELSE 1.0 END)")
                .arg(c, r);
        const ImportesConsignacion partes = VentasConsignacionColumnas(divisor);
        // This FROM and WHERE serve both the count and the list, so a filter added here reaches
        // the two alike. The inner joins drop lines without a header, totals or client. The
        // account entry is chosen by the smallest matching CtaCteId because joining on the
        // conditions themselves would repeat each line once for every matching entry, and its
        // amounts with it. With no entry the line stays, with a NULL rate.
        Sql cuerpo{QStringLiteral(" FROM ArticulosFac A INNER JOIN detfac ON A.Codigo = detfac.codart_d"
                                  " INNER JOIN cabfac ON detfac.tipooo_d = cabfac.tipooo_c AND detfac.letraa_d = cabfac.letraa_c AND "
                                  "detfac.sucurs_d = cabfac.sucurs_c AND detfac.numero_d = cabfac.numero_c AND detfac.fecemi_d = cabfac.fecemi_c"
                                  " INNER JOIN totfac ON cabfac.tipooo_c = totfac.tipooo_t AND cabfac.letraa_c = totfac.letraa_t AND "
                                  "cabfac.sucurs_c = totfac.sucurs_t AND cabfac.numero_c = totfac.numero_t"
                                  " INNER JOIN Clientes ON Clientes.ClienteId = cabfac.codcli_c"
                                  " LEFT JOIN TiposComprobantes ON cabfac.tipcom_c = TiposComprobantes.TipoComprobanteId"
                                  " LEFT JOIN unidades ON A.unidadid = unidades.UnidadId"
                                  " LEFT JOIN CtaCte ctacte ON ctacte.CtaCteId = (SELECT MIN(c1.CtaCteId) FROM CtaCte c1 WHERE "
                                  "c1.TipoComprobanteId = cabfac.tipcom_c AND c1.Prefijo = cabfac.sucurs_c AND c1.Nro = cabfac.numero_c AND "
                                  "c1.NroAsiento = cabfac.asient_c AND c1.ClienteId = cabfac.codcli_c AND c1.Fecha = cabfac.fecemi_c)"
                                  " LEFT JOIN AFIPIVA ON AFIPIVA.AfipIvaId = A.afipivaid"
                                  " WHERE COALESCE(cabfac.estado_c, '') <> 'B' AND A.proveedorid = ? AND COALESCE(detfac.estado_d, '') <> 'L' AND "
                                  "detfac.tipooo_d IN ('FC','NC','ND') AND "),
                   {ProveedorId}};
        // The period is tested on the line's date, which the join above forces to be equal to the
        // header's.
        cuerpo(basLecturasCtaCte::EnPeriodo(QStringLiteral("detfac.fecemi_d"), dteDesde, dtehasta));
        if (IvaId > 0) cuerpo(QStringLiteral(" AND detfac.codiva_d = ?"), {IvaId});
        if (ParMonedaId > 0) cuerpo(QStringLiteral(" AND cabfac.moneda_c = ?"), {ParMonedaId});
        if (PtoVta > 0) cuerpo(QStringLiteral(" AND detfac.sucurs_d = ?"), {PtoVta});
        // The due date limits the rows only if it is later than the end of the period. An equal,
        // earlier or invalid date adds no condition, and this is how the menu question offers "no
        // limit".
        if (dteVto.isValid() && dteVto > dtehasta)
            cuerpo(QStringLiteral(" AND "))(basLecturasCtaCte::Fecha(QStringLiteral("cabfac.fecvto_c"), basLecturasCtaCte::Comparacion::HastaInclusive,
                                                                    dteVto));
        // The line filter depends on the section: Linea 5 with Seccion 0 filters nothing.
        if (Seccion > 0) {
            cuerpo(QStringLiteral(" AND A.seccionid = ?"), {Seccion});
            if (Linea > 0) cuerpo(QStringLiteral(" AND A.lineaartid = ?"), {Linea});
        }

        // Counted without the cap, since a list already cut could not tell whether anything was
        // left out.
        const Recordset cuenta = GetRs(QStringLiteral("SELECT COUNT(*)") + cuerpo.texto, cuerpo.valores);
        // Exactly 2000 rows fit; from 2001 on the user is told and the list is cut.
        const bool excede = cuenta.Valor(0).toLongLong() > LimiteConsignacion;
        if (excede)
            Dialogos::Mensaje(QStringLiteral("Quedarán items pendientes a facturar porque se superaron los %1 disponibles").arg(LimiteConsignacion),
                              Dialogos::Informacion);
        // This part carries no "?" marks, so its values start empty and those of the body can be
        // appended after it in the right order. tgravad_d goes out as stored, next to the Tventas
        // column, which is already divided and signed.
        Sql s{QStringLiteral("SELECT A.ArticuloFacId AS ARTICULOFACID, detfac.tgravad_d, totfac.perpje_t, detfac.codart_d AS CODART_D, "
                             "%1 AS Cotiza_c, cabfac.fecemi_c AS Fecha, RTRIM(TiposComprobantes.Nombre) AS Comprobante, cabfac.moneda_c, "
                             "%2 AS Cotizacion, %3 AS numero, A.Nombre AS producto, COALESCE(A.afipivaid, 0) AS afipivaid, "
                             "COALESCE(AFIPIVA.ivains, 0) AS ivains, COALESCE(A.unidadid, 0) AS unidadid, unidades.nombre AS envase, "
                             "detfac.cantid_d AS Cantidad, %4, detfac.tipooo_d AS tipooo_D, detfac.letraa_d AS letraa_D, "
                             "detfac.sucurs_d AS sucurs_D, detfac.numero_d AS numero_D, detfac.subnum_d, Clientes.NroCtaCte, "
                             "Clientes.Nombre AS Cliente, %5 AS Saldo, totfac.percep_t")
                  .arg(r, c, NumeroConsignacion(), partes.columnas, partes.saldo),
              {}};
        // The cap goes after the ORDER BY, so what falls out is the end of the list: of 2100 rows,
        // the last 100 by date, voucher name, number and subnum_d.
        s(cuerpo)(QStringLiteral(" ORDER BY cabfac.fecemi_c, TiposComprobantes.Nombre, cabfac.numero_c, detfac.subnum_d"));
        if (excede) s(Limite(LimiteConsignacion));
        Globales::RsComprobanteActual = GetRs(s.texto, s.valores);
        if (Imprime) MostrarConsignacion(Globales::RsComprobanteActual, ProveedorId, dteDesde, dtehasta);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | VentasConsignacionDetalle"))
}

// Offers both lists in the tools menu. The answers are read by position, so adding or moving a
// question means adjusting the r indexes of its lambda too.
ERP_REGISTRAR {
    const auto e = [](const char* p) { return Palabras::Entero(QString::fromUtf8(p)); };
    const auto f = [](const char* p) { return Palabras::Fecha(QString::fromUtf8(p)); };
    Palabras::Registrar(QStringLiteral("VENTAS_CONSIGNACION"), QStringLiteral("mnuHerramientas"),
                        {e("Consignante (cuenta)"), f("Desde"), f("Hasta"), e("Sección (0 = todas)"), e("Línea (0 = todas)"),
                         e("Artículo (código, 0 = todos)"), e("Cliente (cuenta, 0 = todos)")},
                        [](const Palabras::Respuestas& r) {
                            // The user types account numbers and an article code, while the method
                            // filters by internal ids, so answers 0, 5 and 6 are looked up first.
                            // The final true asks for the report to be shown.
                            clsFacturador().VentasConsignacion(Palabras::ComoInt(clsFacturador::ClientePorCuenta(r.Entero(0)), QStringLiteral("El cliente")), r.Fecha(1), r.Fecha(2), r.Entero16(3), r.Entero16(4),
                                                               Palabras::ComoInt(clsFacturador::ArticuloPorCodigo(r.Entero(5)), QStringLiteral("El artículo")),
                                                               Palabras::ComoInt(clsFacturador::ClientePorCuenta(r.Entero(6)), QStringLiteral("El cliente")), true);
                        });
    Palabras::Registrar(QStringLiteral("VENTAS_CONSIGNACION_DETALLE"), QStringLiteral("mnuHerramientas"),
                        {e("Consignante (cuenta)"), f("Desde"), f("Hasta"), e("Alícuota de IVA (0 = todas)"), e("Moneda (0 = todas)"),
                         f("Vencimiento hasta (igual o anterior a Hasta = sin límite)"), Palabras::PuntoDeVenta(QStringLiteral("Punto de venta (0 = todos)")),
                         e("Sección (0 = todas)"), e("Línea (0 = todas; solo con sección)"), Palabras::SiNo(QStringLiteral("¿En pesos?"))},
                        [](const Palabras::Respuestas& r) {
                            // Section and line, answers 7 and 8, are read as int because this
                            // method takes them as qint32; the other list takes qint16. Answer 5
                            // is the due date and 9 decides whether amounts stay undivided.
                            clsFacturador().VentasConsignacionDetalle(Palabras::ComoInt(clsFacturador::ClientePorCuenta(r.Entero(0)), QStringLiteral("El cliente")), r.Fecha(1), r.Fecha(2), r.Entero16(3),
                                                                      r.Entero16(4), r.Fecha(5), r.Entero16(6), r.EnteroInt(7),
                                                                      r.EnteroInt(8), r.SiNo(9), true);
                        });
}

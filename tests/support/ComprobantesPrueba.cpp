/*
 * Builds sales and purchase vouchers for the tests as header, totals and detail rows. The chained
 * methods only fill maps in memory; the two crear functions then write the rows in one
 * transaction. Identifying values such as type, letter, number and date are repeated in header and
 * totals, so the setters keep both maps equal, and the detail rows copy theirs from the header at
 * the end.
 */
#include "ComprobantesPrueba.h"
#include "PadronPrueba.h"
#include "core/datos/basConexiones.h"
#include <QDateTime>

namespace {

QVariant Dia(const QDate& d) { return QDateTime(d, QTime(0, 0)); }
// Amounts come in as text and go through Importe::DesdeTexto, so no floating-point value is
// involved.
QVariant Imp(const char* v) { return QVariant::fromValue(Importe::DesdeTexto(QString::fromLatin1(v))); }

// Los renglones de un comprobante en su tabla: las columnas con el sufijo de la tabla (`_d`, `_dp`) y la
// clave, la fecha y la parte de la cabecera (sus columnas terminan en `cabecera`: `_c`, `_cp`).
void CrearRenglones(const QString& tabla, const QString& sufijo, const QString& cabecera, const QMap<QString, QVariant>& cab,
                    const std::vector<RenglonVentaPrueba>& renglones, const QMap<QString, QVariant>& porOmision) {
    for (const RenglonVentaPrueba& r : renglones) {
        QMap<QString, QVariant> m;
        // Three layers, each replacing the one before: defaults, the columns of the line, and the
        // header's identification. In a sale, "numero" becomes numero_d and takes its value from
        // numero_c, so a line cannot belong to another voucher.
        for (auto it = porOmision.cbegin(); it != porOmision.cend(); ++it) m[it.key() + sufijo] = it.value();
        for (auto it = r.columnas.cbegin(); it != r.columnas.cend(); ++it) m[it.key() + sufijo] = it.value();
        for (const char* c : {"tipooo", "letraa", "sucurs", "numero", "fecemi", "codcli"})
            m[QLatin1String(c) + sufijo] = cab.value(QLatin1String(c) + cabecera);
        crearFila(tabla, QStringLiteral("subnum") + sufijo, m);
    }
}

} // namespace

ComprobanteVentaPrueba::ComprobanteVentaPrueba(const QString& tipo, const QString& letra, int punto, qint64 numero) {
    cab = {{"tipooo_c", tipo}, {"letraa_c", letra}, {"sucurs_c", punto}, {"numero_c", numero}, {"formaa_c", 2}, {"moneda_c", 1},
           {"cotiza_c", Imp("1")}, {"estado_c", QStringLiteral("A")}};
    tot = {{"tipooo_t", tipo}, {"letraa_t", letra}, {"sucurs_t", punto}, {"numero_t", numero}};
    fecha(QDate(2026, 3, 1));
}

ComprobanteVentaPrueba& ComprobanteVentaPrueba::fecha(const QDate& d) {
    cab[QStringLiteral("fecemi_c")] = Dia(d);
    tot[QStringLiteral("fecemi_t")] = Dia(d);
    // The due date is filled in only when absent. The constructor already calls this method with 1
    // March 2026, so a later fecha() moves the issue date and leaves the due date alone; vence()
    // is the way to change it.
    if (!cab.contains(QStringLiteral("fecvto_c"))) cab[QStringLiteral("fecvto_c")] = Dia(d);
    return *this;
}

ComprobanteVentaPrueba& ComprobanteVentaPrueba::vence(const QDate& d) { return cabecera(QStringLiteral("fecvto_c"), Dia(d)); }

// Written to totals and header alike; the detail rows get theirs from the header's codcli_c.
ComprobanteVentaPrueba& ComprobanteVentaPrueba::cliente(qint64 id) {
    tot[QStringLiteral("codcli_t")] = id;
    return cabecera(QStringLiteral("codcli_c"), id);
}

ComprobanteVentaPrueba& ComprobanteVentaPrueba::moneda(int m, const char* cotizacion) {
    cabecera(QStringLiteral("moneda_c"), m);
    return cabecera(QStringLiteral("cotiza_c"), Imp(cotizacion));
}

ComprobanteVentaPrueba& ComprobanteVentaPrueba::totales(const char* gravado, const char* iva, const char* total) {
    tot[QStringLiteral("gravad_t")] = Imp(gravado);
    tot[QStringLiteral("ivains_t")] = Imp(iva);
    tot[QStringLiteral("totall_t")] = Imp(total);
    return *this;
}

// Writes just the header map. An identifying column changed here reaches the detail rows but not
// the totals.
ComprobanteVentaPrueba& ComprobanteVentaPrueba::cabecera(const QString& nombre, const QVariant& valor) {
    cab[nombre] = valor;
    return *this;
}

ComprobanteVentaPrueba& ComprobanteVentaPrueba::total(const QString& nombre, const char* valor) {
    tot[nombre] = Imp(valor);
    return *this;
}

void crearComprobanteVenta(const ComprobanteVentaPrueba& c) {
    basConexiones::Transaccion t;   // todas las filas juntas
    crearFila(QStringLiteral("CabFac"), QStringLiteral("numero_c"), c.cab);
    crearFila(QStringLiteral("TotFac"), QStringLiteral("numero_t"), c.tot);
    // A sales line that gives its own codlis, codsub or codiva replaces these defaults. The names
    // carry no suffix because CrearRenglones adds it.
    CrearRenglones(QStringLiteral("DetFac"), QStringLiteral("_d"), QStringLiteral("_c"), c.cab, c.renglones,
                   {{"codlis", 1}, {"codsub", 1}, {"codiva", 3}});
    t.Commit();
}

ComprobanteCompraPrueba::ComprobanteCompraPrueba(const QString& tipo, const QString& letra, int punto, qint64 numero, qint64 proveedor) {
    cab = {{"tipooo_cp", tipo}, {"letraa_cp", letra}, {"sucurs_cp", punto}, {"numero_cp", numero}, {"codcli_cp", proveedor},
           {"formaa_cp", 2}, {"moneda_cp", 1}, {"cotiza_cp", Imp("1")}};
    tot = {{"tipooo_tp", tipo}, {"letraa_tp", letra}, {"sucurs_tp", punto}, {"numero_tp", numero}, {"codcli_tp", proveedor}};
    fecha(QDate(2026, 3, 1));
}

ComprobanteCompraPrueba& ComprobanteCompraPrueba::fecha(const QDate& d) {
    // Unlike in sales, all four header dates are overwritten on each call, so a different due date
    // must be set through cabecera() after fecha().
    for (const char* c : {"fecemi_cp", "feciva_cp", "fecimp_cp", "fecvto_cp"}) cab[QLatin1String(c)] = Dia(d);
    tot[QStringLiteral("fecemi_tp")] = Dia(d);
    return *this;
}

ComprobanteCompraPrueba& ComprobanteCompraPrueba::totales(const char* gravado, const char* iva, const char* total) {
    tot[QStringLiteral("gravad_tp")] = Imp(gravado);
    tot[QStringLiteral("ivains_tp")] = Imp(iva);
    tot[QStringLiteral("totall_tp")] = Imp(total);
    return *this;
}

// Serves both maps: a name ending in "_tp" goes to the totals and any other to the header. The
// ending is compared with case, so "_TP" would land in the header.
ComprobanteCompraPrueba& ComprobanteCompraPrueba::cabecera(const QString& nombre, const QVariant& valor) {
    (nombre.endsWith(QLatin1String("_tp")) ? tot : cab)[nombre] = valor;
    return *this;
}

void crearComprobanteCompra(const ComprobanteCompraPrueba& c) {
    basConexiones::Transaccion t;
    crearFila(QStringLiteral("cabfacp"), QStringLiteral("numero_cp"), c.cab);
    crearFila(QStringLiteral("totfacp"), QStringLiteral("numero_tp"), c.tot);
    // Purchases pass no defaults, so a line holds just its own columns and those copied from the
    // header.
    CrearRenglones(QStringLiteral("detfacp"), QStringLiteral("_dp"), QStringLiteral("_cp"), c.cab, c.renglones, {});
    t.Commit();
}

// Los listados de comisiones de un vendedor (GetConsultaComisiones con sus variantes de instalación,
// GetComisionesTaliven) y las filas de la zona con la tasa achicada por precio
// (GetComisionesModificables). Cada clase de filas es una consulta; el comprobante, la base, las
// comisiones y los textos de las tasas se arman en memoria.
#include "accounts/basComisiones.h"
#include "accounts/basLecturasCtaCte.h"
#include "accounts/clsCtaCte.h"
#include "clients/basListaIds.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include <QHash>
#include <algorithm>
#include <optional>
#include <vector>

using namespace basComisiones;
using basLecturasCtaCte::Comparacion;
using basLecturasCtaCte::Sql;

namespace {

// ---- la fila del 164

struct FilaVendedor {
    QString seccion;
    // Kept as QVariant so the value read from the query reaches the recordset unconverted; the
    // sorts turn `cuenta` into a number when they compare.
    QVariant cuenta, cliente;
    QString detalle, comprobante;
    QVariant fecha;
    // An unset amount is different from zero: it marks a column that does not apply to the row. By
    // default an invoice leaves `cobranza` unset, while ComisionesPorFacturas sets it to zero.
    std::optional<Importe> importe, base, venta, cobranza;
    // Rates travel as finished text, because each variant formats them in its own way.
    QString pjeVenta, pjeCobranza;
};

// Lo común del renglón de un comprobante: la sección, la cuenta y el nombre de la parte, el tipo,
// el comprobante (prefijo y número de las columnas dadas) y la fecha.
template <typename F>
void RenglonComprobante(F& f, const Recordset& r, const QString& seccion, const char* fecha, const char* prefijo = "Prefijo",
                        const char* nro = "Nro") {
    // The template serves FilaVendedor and FilaAgro because both have these six members under the
    // same names. The query must supply NroCtaCte, Cliente and Tipo, plus the date and number
    // columns named in the arguments.
    f.seccion = seccion;
    f.cuenta = r.Valor(QStringLiteral("NroCtaCte"));
    f.cliente = r.Valor(QStringLiteral("Cliente"));
    f.detalle = r.Valor(QStringLiteral("Tipo")).toString();
    f.comprobante = Comprobante(r.Valor(QLatin1String(prefijo)), r.Valor(QLatin1String(nro)));
    f.fecha = r.Valor(QLatin1String(fecha));
}

// The values passed to Agregar follow the column order declared here, so a new column has to be
// added in the same place in both lists.
Recordset Filas164(const std::vector<FilaVendedor>& filas) {
    Recordset rs = EnMemoria({{"SECCION", Ado::adVarWChar, 100},
                              {"CtaCte", Ado::adBigInt},
                              {"Cliente", Ado::adVarWChar, 100},
                              {"Modetalle", Ado::adVarWChar, 100},
                              {"Comprobante", Ado::adVarWChar, 50},
                              {"MoFecha", Ado::adDate},
                              {"Importe", Ado::adCurrency},
                              {"Base", Ado::adCurrency},
                              {"ComisionVta", Ado::adCurrency},
                              {"ComisionCobranza", Ado::adCurrency},
                              {"PJEVENTA", Ado::adVarWChar, 50},
                              {"PJECOBRANZA", Ado::adVarWChar, 50}});
    for (const FilaVendedor& f : filas)
        Agregar(rs, {f.seccion, f.cuenta, f.cliente, f.detalle, f.comprobante, f.fecha, Valor(f.importe), Valor(f.base), Valor(f.venta),
                     Valor(f.cobranza), f.pjeVenta, f.pjeCobranza});
    // Adding rows leaves the position at the end, so the list is rewound for its reader; an empty
    // one is left alone.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

int CompararVendedor(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive); }

// Orden por sección, cuenta y después el comprobante (o la fecha).
void OrdenarVendedor(std::vector<FilaVendedor>& filas, bool porFecha) {
    // The sort is stable, so rows with equal keys keep the order in which the query delivered
    // them.
    std::stable_sort(filas.begin(), filas.end(), [porFecha](const FilaVendedor& a, const FilaVendedor& b) {
        // A non-zero result means the sections differ and settles the order; zero moves on to the
        // account number.
        if (const int c = CompararVendedor(a.seccion, b.seccion)) return c < 0;
        if (a.cuenta.toLongLong() != b.cuenta.toLongLong()) return a.cuenta.toLongLong() < b.cuenta.toLongLong();
        // Zone listings order by date within an account; the others compare the voucher as text,
        // ignoring case.
        if (porFecha) return a.fecha.toDateTime() < b.fecha.toDateTime();
        return CompararVendedor(a.comprobante, b.comprobante) < 0;
    });
}

Importe ImpVendedor(const Recordset& r, const char* columna) { return Importe::Desde(r.Valor(QString::fromLatin1(columna))); }

// La sección de asiento de la fila: NroAsiento / 1000000.
QString SeccionAsientoVendedor(const QString& alias) { return QStringLiteral("%1.NroAsiento / 1000000").arg(alias); }

// Lista de ids para un IN (...) con sus valores ligados; negada, las filas fuera de la lista (todas
// con la lista vacía).
Sql EnListaVendedor(const QString& columna, const QList<qint64>& ids, bool negada = false) {
    // Negation wraps the condition in NOT (...) and keeps the same bound values. SQL drops a row
    // when the negated column is null, which is why the callers wrap nullable sections in
    // COALESCE.
    const basListaIds::Condicion c = basListaIds::En(columna, ids);
    return Sql{negada ? QStringLiteral("NOT (%1)").arg(c.sql) : c.sql, c.valores};
}

// Fechadas en el período y que no vencen antes de su comienzo (o sin vencimiento).
Sql FechaZonaVendedor(const QString& alias, const QDate& desde, const QDate& hasta) {
    // The parentheses keep the OR inside the due-date test; without them, a row with no due date
    // would skip the check on the start of the period. A row dated on the 10th but due on the 5th
    // is left out of a period that starts on the 8th.
    Sql s;
    s(basLecturasCtaCte::Fecha(alias + QStringLiteral(".Fecha"), Comparacion::DesdeInclusive, desde))(QStringLiteral(" AND ("));
    s(basLecturasCtaCte::Fecha(alias + QStringLiteral(".Fvto"), Comparacion::DesdeInclusive, desde));
    s(QStringLiteral(" OR %1.Fvto IS NULL) AND ").arg(alias));
    s(basLecturasCtaCte::Fecha(alias + QStringLiteral(".Fecha"), Comparacion::HastaInclusive, hasta));
    return s;
}

// Ends after the joins with a trailing space, so each variant adds its own WHERE. The inner joins
// leave out entries without a client or a voucher type.
const QString ColumnasCtaCteVendedor = QStringLiteral(
    "SELECT Clientes.NroCtaCte, Clientes.Nombre AS Cliente, TiposComprobantes.Nombre AS Tipo, CtaCte.Prefijo, CtaCte.Nro, "
    "CtaCte.Fecha, CtaCte.Fvto, CtaCte.Importe, CtaCte.Gravado, CtaCte.Alicuota, CtaCte.DH, CtaCte.TipoComprobanteId "
    "FROM CtaCte INNER JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId "
    "INNER JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId ");

// ---- las variantes

std::vector<FilaVendedor> ComisionesPorOmision(const QDate& d, const QDate& h, Recordset& vend) {
    // The seller and both rates come from the current row of `vend`, which must be on a seller.
    // The rates are fractions here: 0.05 stands for 5 %, as the multiplication by 100 for the text
    // shows.
    const qint64 vendedor = vend.Valor(QStringLiteral("Vendedorid")).toLongLong();
    const Importe pjeVenta = Importe::Desde(vend.Valor(QStringLiteral("pjeventa")));
    const Importe pjeCobranza = Importe::Desde(vend.Valor(QStringLiteral("PJECOBRANZA")));
    Sql s{ColumnasCtaCteVendedor + QStringLiteral("WHERE Clientes.VendedorId = ? AND "), {vendedor}};
    // Filters by Fecha, although the row shows Fvto as its date, so a printed date may fall
    // outside the period.
    s(basLecturasCtaCte::EnPeriodo(QStringLiteral("CtaCte.Fecha"), d, h))(QStringLiteral(" AND CtaCte.TipoComprobanteId > 3 ORDER BY CtaCte.CtaCteId"));
    Recordset r = basComisiones::Leer(s.texto, s.valores);
    std::vector<FilaVendedor> filas;
    for (; !r.Eof(); r.MoveNext()) {
        FilaVendedor f;
        RenglonComprobante(f, r, QStringLiteral("LACTEOS"), "Fvto");
        const Importe importe = ImpVendedor(r, "Importe"), gravado = ImpVendedor(r, "Gravado");
        f.importe = importe;
        // An entry without a taxed amount uses its full amount as the base for invoices and credit
        // notes.
        const Importe baseFactura = gravado.EsCero() ? importe : gravado;
        // The class comes from the name of the voucher type, so renaming a type can change how its
        // rows are paid.
        switch (ClaseTipo(f.detalle)) {
        case Clase::Factura:
            // An invoice with 1000 taxed at a rate of 0.05 earns 50 on the sale and leaves the
            // collection commission unset.
            f.base = baseFactura;
            f.venta = MultiplicarPar(baseFactura, pjeVenta, 4);
            break;
        // A credit note takes back the sale commission: 1000 taxed at 0.05 gives a base of -1000
        // and a commission of -50.
        case Clase::NotaCredito:
            f.base = -baseFactura;
            f.venta = MultiplicarPar(-baseFactura, pjeVenta, 4);
            break;
        // A receipt earns the collection rate on its full amount, tax included, unlike the zone
        // variant, which uses the net.
        case Clase::Recibo:
            f.base = importe;
            f.cobranza = MultiplicarPar(importe, pjeCobranza, 4);
            break;
        // These three classes share one case: the base stays positive while the collection
        // commission turns negative, so 500 at 0.02 gives -10.
        case Clase::NotaDebito:
        case Clase::OrdenPago:
        case Clase::Minuta:
            f.base = importe;
            f.cobranza = MultiplicarPar(-importe, pjeCobranza, 4);
            break;
        // An unknown class is still listed with its base, but earns no commission.
        case Clase::Otra: f.base = importe; break;
        }
        f.pjeVenta = TextoPorcentaje(pjeVenta * Importe(100));
        f.pjeCobranza = TextoPorcentaje(pjeCobranza * Importe(100));
        filas.push_back(f);
    }
    OrdenarVendedor(filas, false);
    return filas;
}

// Selects by the zone in the seller's Seccionid, so it takes the clients of that section whoever
// their own seller is.
std::vector<FilaVendedor> ComisionesPorZona(const QDate& d, const QDate& h, Recordset& vend) {
    const QVariant zona = vend.Valor(QStringLiteral("Seccionid"));
    const Importe pjeVenta = Importe::Desde(vend.Valor(QStringLiteral("pjeventa")));
    const Importe pjeCobranza = Importe::Desde(vend.Valor(QStringLiteral("PJECOBRANZA")));
    Sql s{ColumnasCtaCteVendedor + QStringLiteral("WHERE Clientes.SeccionId = ? AND "), {zona}};
    // Unlike the default variant, which takes types above 3, this one leaves out just type 3, so
    // types 1 and 2 come in.
    s(FechaZonaVendedor(QStringLiteral("CtaCte"), d, h))(QStringLiteral(" AND CtaCte.TipoComprobanteId <> 3 ORDER BY CtaCte.CtaCteId"));
    Recordset r = basComisiones::Leer(s.texto, s.valores);
    std::vector<FilaVendedor> filas;
    for (; !r.Eof(); r.MoveNext()) {
        FilaVendedor f;
        RenglonComprobante(f, r, QStringLiteral("ZONAS"), "Fecha");
        // A null amount has to be told apart from zero: it leaves the base unset in the branch
        // that uses the net.
        const bool conImporte = !r.Valor(QStringLiteral("Importe")).isNull();
        const Importe importe = ImpVendedor(r, "Importe");
        f.importe = importe;
        // Dividing by Iva121() takes the tax out of the amount. The same factor applies to every
        // row, whatever Alicuota says.
        const Importe neto = DividirPar(importe, Iva121(), 4);
        const Clase clase = ClaseTipo(f.detalle);
        // Debit notes are recognised here by the prefix of the type name and not by their class.
        const bool debito = f.detalle.startsWith(QLatin1String("N.D."));
        // Minutes, payment orders and debit notes keep the full amount as base; the rest use the
        // net.
        if (clase == Clase::Minuta || clase == Clase::OrdenPago || debito) f.base = importe;
        else if (conImporte) f.base = neto;
        // The sale commission depends on the text prefix: FAC. adds, N.C. subtracts, and any other
        // type leaves it unset.
        if (f.detalle.startsWith(QLatin1String("FAC."))) f.venta = MultiplicarPar(neto, pjeVenta, 4);
        else if (f.detalle.startsWith(QLatin1String("N.C."))) f.venta = MultiplicarPar(-neto, pjeVenta, 4);
        // Receipts are paid on the net, but the reversals are charged on the full amount: with a
        // net of 1000 and a rate of 0.02 a receipt gives 20, and a debit note of 1000 gives -20.
        if (clase == Clase::Recibo) f.cobranza = MultiplicarPar(neto, pjeCobranza, 4);
        else if (debito || clase == Clase::OrdenPago || clase == Clase::Minuta) f.cobranza = MultiplicarPar(-importe, pjeCobranza, 4);
        f.pjeVenta = TextoPorcentaje(pjeVenta * Importe(100));
        f.pjeCobranza = TextoPorcentaje(pjeCobranza * Importe(100));
        filas.push_back(f);
    }
    // Sorts by date within the account, while the default variant sorts by voucher.
    OrdenarVendedor(filas, true);
    return filas;
}

std::vector<FilaVendedor> ComisionesPorFacturas(const QDate& d, const QDate& h, Recordset& vend) {
    const qint64 vendedor = vend.Valor(QStringLiteral("Vendedorid")).toLongLong();
    // The seller's name is used as the section, so all the rows fall into a single group.
    const QString nombre = vend.Valor(QStringLiteral("NOMBRE")).toString();
    const Importe pjeVenta = Importe::Desde(vend.Valor(QStringLiteral("pjeventa")));
    // Contado al emitirse; cuenta corriente cuando su fila de la cuenta está cancelada.
    Sql s{QStringLiteral("SELECT Clientes.NroCtaCte, Clientes.Nombre AS Cliente, TiposComprobantes.Nombre AS Tipo, TotFac.sucurs_t, "
                         "TotFac.numero_t, CabFac.fecemi_c, TotFac.gravad_t, CabFac.tipooo_c "
                         "FROM TotFac INNER JOIN CabFac ON CabFac.tipooo_c = TotFac.tipooo_t AND CabFac.letraa_c = TotFac.letraa_t "
                         "AND CabFac.sucurs_c = TotFac.sucurs_t AND CabFac.numero_c = TotFac.numero_t "
                         "INNER JOIN Clientes ON Clientes.ClienteId = CabFac.codcli_c "
                         "INNER JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = CabFac.tipcom_c "
                         "WHERE CabFac.codven_c = ? AND COALESCE(CabFac.estado_c, '') <> 'B' AND CabFac.tipooo_c IN ('FC', 'NC') AND "),
          {vendedor}};
    s(basLecturasCtaCte::EnPeriodo(QStringLiteral("CabFac.fecemi_c"), d, h));
    // EXISTS only asks whether a cancelled account row is there, so an invoice with several such
    // rows is still listed once; a join would repeat it and pay it again. Values of formaa_c other
    // than 1 and 2 are left out.
    s(QStringLiteral(" AND (CabFac.formaa_c = 1 OR (CabFac.formaa_c = 2 AND EXISTS (SELECT 1 FROM CtaCte "
                     "WHERE CtaCte.NroAsiento = CabFac.asient_c AND CtaCte.Cancelado = 1)))"
                     " ORDER BY CabFac.sucurs_c, CabFac.numero_c, CabFac.tipooo_c, CabFac.letraa_c"));
    Recordset r = basComisiones::Leer(s.texto, s.valores);
    std::vector<FilaVendedor> filas;
    for (; !r.Eof(); r.MoveNext()) {
        FilaVendedor f;
        // The voucher number comes from the invoice totals, so the names of its columns replace
        // the default Prefijo and Nro.
        RenglonComprobante(f, r, nombre, "fecemi_c", "sucurs_t", "numero_t");
        const Importe gravado = ImpVendedor(r, "gravad_t");
        f.importe = gravado;
        // A credit note changes the sign of the base but not of Importe, which stays as stored.
        f.base = r.Valor(QStringLiteral("tipooo_c")).toString() == QLatin1String("NC") ? -gravado : gravado;
        // The rate is a percentage in this variant, so the product is divided by 100: 1000 at a
        // rate of 5 gives 50. The default and zone variants multiply by a fraction with no such
        // division.
        f.venta = DividirPar(MultiplicarPar(*f.base, pjeVenta, 4), Importe(100), 4);
        // Set to zero instead of left unset, so the collection column carries an amount on these
        // rows.
        f.cobranza = Importe();
        f.pjeVenta = TextoNumero(pjeVenta);
        filas.push_back(f);
    }
    OrdenarVendedor(filas, false);
    return filas;
}

// ---- agroquímicos y cereales (131)

struct FilaAgro {
    // The first six members keep the names used in FilaVendedor, because RenglonComprobante fills
    // both types.
    QString seccion;
    QVariant cuenta, cliente;
    QString detalle, comprobante;
    QVariant fecha;
    std::optional<Importe> importe;
    QString articulo;
    // Plain amounts, not optional ones: every row of this listing has a base, a commission and a
    // rate. `pje` holds the rate as a number already multiplied by 100.
    Importe base, comision, pje;
};

// Builds one of two layouts for the same report. Without a seller there are 10 columns and no
// article; with one there are 11, and several names change, such as Comp for Comprobante and Fvto
// for MoFecha.
Recordset Filas131(const std::vector<FilaAgro>& filas, bool sinVendedor) {
    Recordset rs = sinVendedor ? EnMemoria({{"SECCION", Ado::adVarWChar, 100},
                                            {"CtaCte", Ado::adBigInt},
                                            {"Cliente", Ado::adVarWChar, 100},
                                            {"Modetalle", Ado::adVarWChar, 100},
                                            {"Comprobante", Ado::adVarWChar, 50},
                                            {"MoFecha", Ado::adDate},
                                            {"Importe", Ado::adCurrency},
                                            {"Base", Ado::adCurrency},
                                            {"ComisionVta", Ado::adCurrency},
                                            {"PJEVENTA", Ado::adCurrency}})
                               : EnMemoria({{"SECCION", Ado::adVarWChar, 100},
                                            {"NroCtaCte", Ado::adBigInt},
                                            {"Cliente", Ado::adVarWChar, 100},
                                            {"Modetalle", Ado::adVarWChar, 100},
                                            {"Comp", Ado::adVarWChar, 50},
                                            {"Fvto", Ado::adDate},
                                            {"Importe", Ado::adCurrency},
                                            {"Articulo", Ado::adVarWChar, 100},
                                            {"Base", Ado::adCurrency},
                                            {"Comision", Ado::adCurrency},
                                            {"PJEVENTA", Ado::adCurrency}});
    for (const FilaAgro& f : filas) {
        // Each branch must follow the column order of its own layout above, since the values are
        // matched by position.
        if (sinVendedor)
            Agregar(rs, {f.seccion, f.cuenta, f.cliente, f.detalle, f.comprobante, f.fecha, Valor(f.importe), QVariant::fromValue(f.base),
                         QVariant::fromValue(f.comision), QVariant::fromValue(f.pje)});
        else
            Agregar(rs, {f.seccion, f.cuenta, f.cliente, f.detalle, f.comprobante, f.fecha, Valor(f.importe), f.articulo,
                         QVariant::fromValue(f.base), QVariant::fromValue(f.comision), QVariant::fromValue(f.pje)});
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

const QList<qint64> TiposAgroVendedor{10, 11, 32, 33, 56};
// Types 32 and 33 turn the base negative in both agrochemical variants, and the commission follows
// the sign of the base.
bool TipoAgroNegativoVendedor(qint64 tipo) { return tipo == 32 || tipo == 33; }

// Sin vendedor: las filas de agroquímicos de los clientes fuera de las zonas excluidas.
std::vector<FilaAgro> AgroSinVendedor(const QDate& d, const QDate& h, Recordset& vend) {
    // By this point `vend` holds the seller that GetConsultaComisiones loaded from the
    // VendedorAgro setting, and that seller's rate is applied to every row.
    const Importe pjeVenta = Importe::Desde(vend.Valor(QStringLiteral("pjeventa")));
    Sql s{ColumnasCtaCteVendedor + QStringLiteral("WHERE "), {}};
    // COALESCE turns a missing section into 0, so a client with no zone is kept unless 0 is in the
    // excluded list; the list is 5 and 6 when the setting is absent.
    s(EnListaVendedor(QStringLiteral("COALESCE(Clientes.SeccionId, 0)"), Numeros("ZonasExcluidas", "5,6"), true))(QStringLiteral(" AND "));
    // The period applies to the due date here, not to the voucher date.
    s(basLecturasCtaCte::EnPeriodo(QStringLiteral("CtaCte.Fvto"), d, h))(QStringLiteral(" AND "));
    s(EnListaVendedor(QStringLiteral("CtaCte.TipoComprobanteId"), {10, 11, 32, 33}))(QStringLiteral(" AND "));
    // The integer part of the entry number divided by 1000000 is its section: entry 60000123
    // belongs to section 60.
    s(SeccionAsientoVendedor(QStringLiteral("CtaCte")) + QStringLiteral(" = ?"), {Numero("SeccionAgro", 60)});
    s(QStringLiteral(" ORDER BY CtaCte.CtaCteId"));
    Recordset r = basComisiones::Leer(s.texto, s.valores);
    std::vector<FilaAgro> filas;
    for (; !r.Eof(); r.MoveNext()) {
        FilaAgro f;
        RenglonComprobante(f, r, QStringLiteral("AGROQUIMICOS"), "Fvto");
        const Importe importe = ImpVendedor(r, "Importe");
        f.importe = importe;
        // Importe / (1 + Alicuota / 100) = Importe × 100 / (100 + Alicuota).
        const Importe divisor = Importe(100) + ImpVendedor(r, "Alicuota");
        // Multiplying by 100 first avoids rounding the factor 1 + Alicuota / 100. An amount of
        // 1105 with a rate of 10.5 gives 110500 / 110.5 = 1000. A rate of -100 would make the
        // divisor zero, so the base is then zero.
        Importe base = divisor.EsCero() ? Importe() : DividirPar(importe * Importe(100), divisor, 4);
        // The sign changes before the commission is worked out, so base and commission agree.
        if (TipoAgroNegativoVendedor(r.Valor(QStringLiteral("TipoComprobanteId")).toLongLong())) base = -base;
        f.base = base;
        f.comision = MultiplicarPar(base, pjeVenta, 4);
        f.pje = pjeVenta * Importe(100);
        filas.push_back(f);
    }
    // Rows go back in the CtaCteId order of the query, with no further sort, unlike the variant
    // with a seller.
    return filas;
}

// Gathers three kinds of rows in one list: invoice lines with an account entry, lines of cash
// invoices, and grain settlements. They are sorted together at the end, so the order in which the
// queries run matters only for ties.
std::vector<FilaAgro> AgroConVendedor(const QDate& d, const QDate& h, Recordset& vend) {
    const qint64 vendedor = vend.Valor(QStringLiteral("Vendedorid")).toLongLong();
    const Importe pjeVenta = Importe::Desde(vend.Valor(QStringLiteral("pjeventa")));
    // Three rates come from the seller: the general one, one for the articles of the target
    // supplier, and one for grain. All three are fractions, as the multiplication by 100 shows.
    const Importe pjeObjetivo = Importe::Desde(vend.Valor(QStringLiteral("pjeobjetivo")));
    const Importe pjeCereales = Importe::Desde(vend.Valor(QStringLiteral("pjecereales")));
    // These settings fall back to the value given as the second argument when nothing is
    // configured.
    const qint64 proveedor = Numero("ProveedorObjetivo", 10668);
    const QList<qint64> zonas = Numeros("ZonasExcluidas", "5,6"), secciones = Numeros("SeccionesAgro", "60,66");
    const qint64 articuloExcluido = Numero("ArticuloExcluido", 227);
    std::vector<FilaAgro> filas;

    // Filtros de los renglones (artículo, vendedor) comunes a las dos primeras clases.
    auto filtrosRenglon = [&](Sql& s) {
        // Expects a query that joins CabFac and ArticulosFac and ends in WHERE or AND. It has to
        // be called before the later conditions are added, since it appends its values in the
        // order of its placeholders.
        s(QStringLiteral("CabFac.codven_c = ? AND "), {vendedor});
        // The zone list is compared here with the section of the article, not with that of the
        // client.
        s(EnListaVendedor(QStringLiteral("COALESCE(ArticulosFac.seccionid, 0)"), zonas, true));
        s(QStringLiteral(" AND ArticulosFac.ArticuloFacId <> ?"), {articuloExcluido});
    };
    // Turns the lines of either invoice query into rows; the flag only chooses the column that
    // fills Importe.
    auto renglones = [&](Recordset r, bool cuentaCorriente) {
        for (; !r.Eof(); r.MoveNext()) {
            FilaAgro f;
            RenglonComprobante(f, r, QStringLiteral("AGROQUIMICOS"), "Fvto");
            // With an account entry, Importe is the total of the whole voucher and repeats on each
            // of its lines, so it must not be added up across rows. Cash invoices show the amount
            // of the line. The base is per line in both cases.
            f.importe = ImpVendedor(r, cuentaCorriente ? "Importe" : "totall_d");
            f.articulo = r.Valor(QStringLiteral("Articulo")).toString();
            Importe base = ImpVendedor(r, "tgravad_d");
            if (TipoAgroNegativoVendedor(r.Valor(QStringLiteral("Tipo_id")).toLongLong())) base = -base;
            f.base = base;
            // An article from the target supplier is paid at the target rate and any other at the
            // general rate: a base of 1000 at 0.03 instead of 0.05 gives 30 instead of 50.
            const Importe tasa = r.Valor(QStringLiteral("proveedorid")).toLongLong() == proveedor ? pjeObjetivo : pjeVenta;
            f.comision = MultiplicarPar(base, tasa, 4);
            f.pje = tasa * Importe(100);
            filas.push_back(f);
        }
    };

    // Renglones de facturas con su fila de la cuenta corriente.
    Sql s1{QStringLiteral("SELECT Clientes.NroCtaCte, Clientes.Nombre AS Cliente, TiposComprobantes.Nombre AS Tipo, "
                          "CtaCte.TipoComprobanteId AS Tipo_id, CtaCte.Prefijo, CtaCte.Nro, CtaCte.Fvto, CtaCte.Importe, "
                          "ArticulosFac.Nombre AS Articulo, ArticulosFac.proveedorid, DetFac.tgravad_d "
                          "FROM CtaCte INNER JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId "
                          "INNER JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId "
                          "INNER JOIN CabFac ON CabFac.asient_c = CtaCte.NroAsiento AND CabFac.codcli_c = CtaCte.ClienteId "
                          "AND CabFac.numero_c = CtaCte.Nro "
                          "INNER JOIN DetFac ON DetFac.tipooo_d = CabFac.tipooo_c AND DetFac.letraa_d = CabFac.letraa_c "
                          "AND DetFac.sucurs_d = CabFac.sucurs_c AND DetFac.numero_d = CabFac.numero_c "
                          "INNER JOIN ArticulosFac ON ArticulosFac.Codigo = DetFac.codart_d AND ArticulosFac.seccionid = CabFac.seccio_c "
                          "WHERE "), {}};
    // The query above matches an article by code and also by section, so a code used in two
    // sections does not double the line.
    filtrosRenglon(s1);
    s1(QStringLiteral(" AND "))(basLecturasCtaCte::EnPeriodo(QStringLiteral("CtaCte.Fvto"), d, h))(QStringLiteral(" AND "));
    s1(EnListaVendedor(QStringLiteral("CtaCte.TipoComprobanteId"), TiposAgroVendedor))(QStringLiteral(" AND "));
    // Takes a list of sections, 60 and 66 by default, where the variant without a seller takes a
    // single one.
    s1(EnListaVendedor(SeccionAsientoVendedor(QStringLiteral("CtaCte")), secciones));
    s1(QStringLiteral(" ORDER BY CtaCte.CtaCteId, DetFac.subnum_d"));
    renglones(basComisiones::Leer(s1.texto, s1.valores), true);

    // Facturas de contado.
    Sql s2{QStringLiteral("SELECT Clientes.NroCtaCte, Clientes.Nombre AS Cliente, TiposComprobantes.Nombre AS Tipo, "
                          "CabFac.tipcom_c AS Tipo_id, CabFac.sucurs_c AS Prefijo, CabFac.numero_c AS Nro, CabFac.fecvto_c AS Fvto, "
                          "DetFac.totall_d, ArticulosFac.Nombre AS Articulo, ArticulosFac.proveedorid, DetFac.tgravad_d "
                          "FROM CabFac INNER JOIN Clientes ON Clientes.ClienteId = CabFac.codcli_c "
                          "INNER JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = CabFac.tipcom_c "
                          "INNER JOIN DetFac ON DetFac.tipooo_d = CabFac.tipooo_c AND DetFac.letraa_d = CabFac.letraa_c "
                          "AND DetFac.sucurs_d = CabFac.sucurs_c AND DetFac.numero_d = CabFac.numero_c "
                          "INNER JOIN ArticulosFac ON ArticulosFac.Codigo = DetFac.codart_d AND ArticulosFac.seccionid = CabFac.seccio_c "
                          "WHERE CabFac.formaa_c = 1 AND "), {}};
    // Cash invoices have no account entry joined here, so the date, the type and the entry number
    // all come from CabFac.
    filtrosRenglon(s2);
    s2(QStringLiteral(" AND "))(basLecturasCtaCte::EnPeriodo(QStringLiteral("CabFac.fecvto_c"), d, h))(QStringLiteral(" AND "));
    s2(EnListaVendedor(QStringLiteral("CabFac.tipcom_c"), TiposAgroVendedor))(QStringLiteral(" AND "));
    // The section of the entry is worked out from asient_c with the same division by 1000000.
    s2(EnListaVendedor(QStringLiteral("CabFac.asient_c / 1000000"), secciones));
    s2(QStringLiteral(" ORDER BY CabFac.sucurs_c, CabFac.numero_c, DetFac.subnum_d"));
    renglones(basComisiones::Leer(s2.texto, s2.valores), false);

    // Liquidaciones de granos del vendedor.
    Sql s3{QStringLiteral("SELECT Clientes.NroCtaCte, Clientes.Nombre AS Cliente, Boletos.Prefijo, Boletos.Nro, Boletos.Fvto, "
                          "ONCCAEspecies.Nombre AS Especie, Boletos.kilos, Boletos.pizarra, Boletos.comision "
                          "FROM Boletos INNER JOIN Clientes ON Clientes.ClienteId = Boletos.ProductorId "
                          "LEFT JOIN ONCCAEspecies ON ONCCAEspecies.ONCCAEspecieId = Boletos.onccaespecieid "
                          "WHERE Boletos.VendedorId = ? AND "),
           {vendedor}};
    // The period filters by the date of the settlement, while the row shows its due date.
    s3(basLecturasCtaCte::EnPeriodo(QStringLiteral("Boletos.fecha"), d, h))(QStringLiteral(" ORDER BY Boletos.BoletoId"));
    for (Recordset r = basComisiones::Leer(s3.texto, s3.valores); !r.Eof(); r.MoveNext()) {
        FilaAgro f;
        // Settlements have no voucher type in their query, so section and detail are fixed texts
        // instead of the values RenglonComprobante would read.
        f.seccion = QStringLiteral("CEREALES");
        f.cuenta = r.Valor(QStringLiteral("NroCtaCte"));
        f.cliente = r.Valor(QStringLiteral("Cliente"));
        f.detalle = QStringLiteral("LIQUIDACION");
        f.comprobante = Comprobante(r.Valor(QStringLiteral("Prefijo")), r.Valor(QStringLiteral("Nro")));
        f.fecha = r.Valor(QStringLiteral("Fvto"));
        // A settlement shows no voucher amount; the column is zero and the figures go in base and
        // commission.
        f.importe = Importe();
        f.articulo = r.Valor(QStringLiteral("Especie")).toString();
        // kilos / 100 × pizarra × comision / 100: exacto en 10^-12 (tres factores en diezmilésimos).
        // Cada producto de más de dos factores, controlado: uno que no cabe en 128 bits no se da vuelta.
        const __int128 producto = Importe::Producto128(__int128(ImpVendedor(r, "kilos").Diezmilesimos()) * ImpVendedor(r, "pizarra").Diezmilesimos(),
                                                       ImpVendedor(r, "comision").Diezmilesimos(), QStringLiteral("La comisión"));
        // The factors are held in ten-thousandths, so the scales multiply along with the values
        // and the divisors below have to cancel them.
        const __int128 escala8 = __int128(Importe::Escala) * Importe::Escala;
        // With 30000 kilos, a price of 200 and a commission of 2, the base is 300 × 200 × 0.02 =
        // 1200.
        f.base = FraccionPar(producto, escala8 * 10000, 2);
        // Starts from the unrounded product and not from `f.base`, so rounding the base does not
        // carry into the commission. A base of 1200 at a rate of 0.10 gives 120.
        f.comision = FraccionPar(Importe::Producto128(producto, pjeCereales.Diezmilesimos(), QStringLiteral("La comisión")), escala8 * escala8, 2);
        f.pje = pjeCereales * Importe(100);
        filas.push_back(f);
    }

    // AGROQUIMICOS sorts before CEREALES, then come account and voucher. Lines of one voucher tie
    // on all three keys, and the stable sort keeps them in the order of the invoice.
    std::stable_sort(filas.begin(), filas.end(), [](const FilaAgro& a, const FilaAgro& b) {
        if (const int c = CompararVendedor(a.seccion, b.seccion)) return c < 0;
        if (a.cuenta.toLongLong() != b.cuenta.toLongLong()) return a.cuenta.toLongLong() < b.cuenta.toLongLong();
        return CompararVendedor(a.comprobante, b.comprobante) < 0;
    });
    return filas;
}

} // namespace

// Picks one variant from the options, builds its rows and sends them to the preview. It returns
// nothing, and `rs` is passed by reference because one branch replaces it.
void clsCtaCte::GetConsultaComisiones(const QDate& dteDesde, const QDate& dtehasta, Recordset& rs, const QString& strzona, Progreso* progreso) {
    try {
        const BajoProgreso bajoProgreso(progreso);
        Recordset filas;
        int reporte = 164;
        Encabezados encabezados = EncabezadosPeriodo(dteDesde, dtehasta, strzona);
        // The options are tested in this order and the first one set wins: agrochemicals and
        // grain, then invoices, then zone. With none set, the default variant runs.
        if (Opcion(QStringLiteral("optCommissionAgroGrain"))) {
            reporte = 131;
            // Has to be worked out before `rs` is loaded, because afterwards it would no longer be
            // empty and the wrong layout would be chosen.
            const bool sinVendedor = !rs || rs.Eof();
            // Loads the configured seller, 7 by default, into the caller's own recordset, so the
            // variant and the heading below can read it like any other.
            if (sinVendedor)
                rs = basComisiones::Leer(QStringLiteral("SELECT * FROM Vendedores WHERE Vendedorid = ?"), {Numero("VendedorAgro", 7)});
            filas = Filas131(sinVendedor ? AgroSinVendedor(dteDesde, dtehasta, rs) : AgroConVendedor(dteDesde, dtehasta, rs), sinVendedor);
        } else if (Opcion(QStringLiteral("optCommissionOnInvoices"))) {
            filas = Filas164(ComisionesPorFacturas(dteDesde, dtehasta, rs));
            encabezados.emplace_back(QStringLiteral("LBLPJEVTA"),
                                     TextoPorcentaje(Importe::Desde(rs.Valor(QStringLiteral("pjeventa"))) * Importe(100)));
        } else if (Opcion(QStringLiteral("optCommissionByZone"))) {
            filas = Filas164(ComisionesPorZona(dteDesde, dtehasta, rs));
        } else {
            filas = Filas164(ComisionesPorOmision(dteDesde, dtehasta, rs));
        }
        // With no rows it returns quietly and nothing is previewed.
        if (filas.RecordCount() == 0) return;
        // Read after the rows are built, so the variants must leave `rs` on the seller's row.
        encabezados.emplace_back(QStringLiteral("LBLVENDEDOR"), rs.Valor(QStringLiteral("NOMBRE")));
        Previsualizar(reporte, filas, encabezados);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetConsultaComisiones"))
}

// Lists what one person earns in two roles: sales to clients assigned through VendedorId, and
// collections from clients assigned through CobradorId. Both go into one list for report 164, with
// no section on the rows.
void clsCtaCte::GetComisionesTaliven(const QDate& dteDesde, const QDate& dtehasta, int Vendedorid, const QString& strzona, Progreso* progreso) {
    try {
        const BajoProgreso bajoProgreso(progreso);
        std::vector<FilaVendedor> filas;
        // Pads the number with spaces to 30 characters before the sign: 5 becomes the digit, 29
        // spaces and %.
        auto tasa30 = [](const QVariant& v) { return TextoNumero(Importe::Desde(v)).leftJustified(30, QLatin1Char(' ')) + QLatin1Char('%'); };
        // Ventas: los clientes del vendedor, de la sección de asiento de ventas.
        Sql v{QStringLiteral("SELECT Clientes.NroCtaCte, Clientes.Nombre AS Cliente, TiposComprobantes.Nombre AS Tipo, CtaCte.Prefijo, "
                             "CtaCte.Nro, CtaCte.Fecha, CtaCte.Importe, CtaCte.Gravado, CtaCte.DH, Vendedores.pjeventa, Vendedores.pjecobro "
                             "FROM CtaCte INNER JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId "
                             "INNER JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId "
                             "INNER JOIN Vendedores ON Vendedores.Vendedorid = Clientes.VendedorId "
                             "WHERE Clientes.VendedorId = ? AND "),
              {Vendedorid}};
        // Sales also drop entries that fell due before the period; the collections below look at
        // the voucher date alone.
        v(FechaZonaVendedor(QStringLiteral("CtaCte"), dteDesde, dtehasta));
        // The section comes from the SeccionVentas setting, 50 if absent; the collections use
        // SeccionCobranzas, 10 if absent.
        v(QStringLiteral(" AND ") + SeccionAsientoVendedor(QStringLiteral("CtaCte")) + QStringLiteral(" = ?"), {Numero("SeccionVentas", 50)});
        v(QStringLiteral(" ORDER BY CtaCte.CtaCteId"));
        for (Recordset r = basComisiones::Leer(v.texto, v.valores); !r.Eof(); r.MoveNext()) {
            FilaVendedor f;
            f.cuenta = r.Valor(QStringLiteral("NroCtaCte"));
            f.cliente = r.Valor(QStringLiteral("Cliente"));
            f.detalle = r.Valor(QStringLiteral("Tipo")).toString();
            f.comprobante = Comprobante(r.Valor(QStringLiteral("Prefijo")), r.Valor(QStringLiteral("Nro")));
            f.fecha = r.Valor(QStringLiteral("Fecha"));
            f.importe = ImpVendedor(r, "Importe");
            const Importe gravado = ImpVendedor(r, "Gravado");
            // The base keeps the taxed amount as stored, without the sign that the commission gets
            // below.
            f.base = gravado;
            // The rate is a percentage: 1000 taxed at 5 gives 50.
            const Importe venta = DividirPar(MultiplicarPar(gravado, ImpVendedor(r, "pjeventa"), 4), Importe(100), 4);
            // A DH of 1 adds the sale commission and any other value subtracts it.
            f.venta = r.Valor(QStringLiteral("DH")).toInt() == 1 ? venta : -venta;
            f.cobranza = Importe();
            f.pjeVenta = tasa30(r.Valor(QStringLiteral("pjeventa")));
            f.pjeCobranza = tasa30(r.Valor(QStringLiteral("pjecobro")));
            filas.push_back(f);
        }
        // Cobranzas: los clientes de los que es cobrador, de la sección de asiento de cobranzas, sumadas
        // por cliente, tipo, comprobante, día y tasas.
        Sql c{QStringLiteral("SELECT Clientes.ClienteId, Clientes.NroCtaCte, Clientes.Nombre AS Cliente, TiposComprobantes.Nombre AS Tipo, "
                             "CtaCte.Prefijo, CtaCte.Nro, CtaCte.Fecha, CtaCte.Importe, CtaCte.DH, Vendedores.pjeventa, Vendedores.pjecobro "
                             "FROM CtaCte INNER JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId "
                             "INNER JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId "
                             "INNER JOIN Vendedores ON Vendedores.Vendedorid = Clientes.CobradorId "
                             "WHERE Clientes.CobradorId = ? AND "),
              {Vendedorid}};
        c(basLecturasCtaCte::EnPeriodo(QStringLiteral("CtaCte.Fecha"), dteDesde, dtehasta));
        c(QStringLiteral(" AND ") + SeccionAsientoVendedor(QStringLiteral("CtaCte")) + QStringLiteral(" = ?"), {Numero("SeccionCobranzas", 10)});
        c(QStringLiteral(" ORDER BY CtaCte.CtaCteId"));
        // Holds positions in `filas` and not pointers, because push_back can move the rows in
        // memory. The sales rows are already there, so the positions of the groups start after
        // them.
        QHash<QString, size_t> grupos;
        for (Recordset r = basComisiones::Leer(c.texto, c.valores); !r.Eof(); r.MoveNext()) {
            const QString tipo = r.Valor(QStringLiteral("Tipo")).toString();
            const QString comprobante = Comprobante(r.Valor(QStringLiteral("Prefijo")), r.Valor(QStringLiteral("Nro")));
            const QDate dia = r.Valor(QStringLiteral("Fecha")).toDate();
            const Importe pv = ImpVendedor(r, "pjeventa"), pc = ImpVendedor(r, "pjecobro");
            // The separator keeps neighbouring parts from running together: without it, 1 and 23
            // would give the same key as 12 and 3. The rates are written with a fixed number of
            // decimals so that equal rates give equal text.
            const QString clave = QStringList{r.Valor(QStringLiteral("ClienteId")).toString(), tipo, comprobante, dia.toString(Qt::ISODate),
                                              pv.Texto(4), pc.Texto(4)}
                                      .join(QChar(0x1f));
            auto it = grupos.constFind(clave);
            // The first entry of a group creates its row, which supplies the name, the date and
            // the rate texts.
            if (it == grupos.constEnd()) {
                FilaVendedor f;
                f.cuenta = r.Valor(QStringLiteral("NroCtaCte"));
                f.cliente = r.Valor(QStringLiteral("Cliente"));
                f.detalle = tipo;
                f.comprobante = comprobante;
                f.fecha = r.Valor(QStringLiteral("Fecha"));
                // The amounts start at zero and not unset because the code below adds through
                // them, and an empty optional must not be dereferenced.
                f.importe = Importe();
                f.base = Importe();
                f.venta = Importe();
                f.cobranza = Importe();
                f.pjeVenta = tasa30(r.Valor(QStringLiteral("pjeventa")));
                f.pjeCobranza = tasa30(r.Valor(QStringLiteral("pjecobro")));
                filas.push_back(f);
                // The new row was just added, so its position is the size less one.
                it = grupos.insert(clave, filas.size() - 1);
            }
            // The reference is taken after any push_back of this pass; one taken earlier could
            // point to memory already released.
            FilaVendedor& f = filas[*it];
            const Importe importe = ImpVendedor(r, "Importe");
            // The tax is taken out and the result rounded entry by entry, so the group total is a
            // sum of rounded nets and can differ by cents from the net of the total.
            const Importe neto = DividirPar(importe, Iva121(), 2);
            // The rate is a percentage here too: a net of 1000 at 2 gives 20. The sign is the
            // reverse of the sales one: a DH of 1 subtracts and any other value adds.
            const Importe cobranza = DividirPar(MultiplicarPar(neto, pc, 4), Importe(100), 4);
            *f.importe += importe;
            *f.base += neto;
            *f.cobranza += r.Valor(QStringLiteral("DH")).toInt() == 1 ? -cobranza : cobranza;
        }
        // Nothing is previewed when neither query gave rows.
        if (filas.empty()) return;
        // Sales were added first, so with the same account and date they stay ahead of the
        // collections.
        std::stable_sort(filas.begin(), filas.end(), [](const FilaVendedor& a, const FilaVendedor& b) {
            if (a.cuenta.toLongLong() != b.cuenta.toLongLong()) return a.cuenta.toLongLong() < b.cuenta.toLongLong();
            return a.fecha.toDateTime() < b.fecha.toDateTime();
        });
        Previsualizar(164, Filas164(filas), EncabezadosPeriodo(dteDesde, dtehasta, strzona));
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetComisionesTaliven"))
}

// Returns the rows instead of previewing them. It works by zone, one row per invoice line, and
// lowers the sale rate when the article was sold well under its list price.
Recordset clsCtaCte::GetComisionesModificables(const QDate& dteDesde, const QDate& dtehasta, Recordset& rs, const QString& strzona, Progreso* progreso) {
    try {
        const BajoProgreso bajoProgreso(progreso);
        // The recordset must be on a row with the zone; it supplies nothing else here.
        const QVariant zona = rs.Valor(QStringLiteral("Seccionid"));
        // The rate belongs to the zone itself and is read from Secciones, not from the seller.
        const QVariant pjeZona = basLecturasCtaCte::Valor(Sql{QStringLiteral("SELECT PjeVenta FROM Secciones WHERE SeccionId = ?"), {zona}});
        // Invoices and articles are read from the central database, while clients and account
        // entries come from the current one, so the three invoice tables need a qualified name.
        const QString central = BaseCentral();
        auto t = [&](const char* tabla) { return basConexiones::Tabla(central, QString::fromLatin1(tabla)); };
        // The LEFT JOINs keep entries without an invoice, such as receipts, which come out with
        // empty line columns. The invoice must match the entry number, the client and the day;
        // SoloFecha is applied to both dates so that a different time does not break the match.
        Sql s{QStringLiteral("SELECT Clientes.NroCtaCte, Clientes.Nombre AS Cliente, TiposComprobantes.Nombre AS Tipo, CtaCte.TipoComprobanteId, "
                             "CtaCte.Prefijo, CtaCte.Nro, CtaCte.Fecha, CtaCte.Importe, DetFac.tipooo_d, DetFac.tgravad_d, DetFac.precde_d, "
                             "DetFac.presde_d, ArticulosFac.Nombre AS Articulo "
                             "FROM CtaCte INNER JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId "
                             "INNER JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId "
                             "LEFT JOIN %1 CabFac ON CabFac.asient_c = CtaCte.NroAsiento AND CabFac.codcli_c = CtaCte.ClienteId AND %4 = %5 "
                             "LEFT JOIN %2 DetFac ON DetFac.tipooo_d = CabFac.tipooo_c AND DetFac.letraa_d = CabFac.letraa_c "
                             "AND DetFac.sucurs_d = CabFac.sucurs_c AND DetFac.numero_d = CabFac.numero_c "
                             "LEFT JOIN %3 ArticulosFac ON ArticulosFac.Codigo = DetFac.codart_d "
                             "WHERE Clientes.SeccionId = ? AND CtaCte.TipoComprobanteId <> 3 AND ")
                  .arg(t("CabFac"), t("DetFac"), t("ArticulosFac"), basConexiones::SoloFecha(QStringLiteral("CabFac.fecemi_c")),
                       basConexiones::SoloFecha(QStringLiteral("CtaCte.Fecha"))),
              {zona}};
        s(FechaZonaVendedor(QStringLiteral("CtaCte"), dteDesde, dtehasta));
        // The IS NULL alternatives are what keep entries without lines: a bare IN or <> is not
        // true for null and would undo the LEFT JOIN. Lines with a taxed amount of zero are
        // dropped.
        s(QStringLiteral(" AND (DetFac.tipooo_d IN ('FC', 'NC', 'ND', 'PS', 'PE') OR DetFac.tipooo_d IS NULL)"
                         " AND (DetFac.tgravad_d <> 0 OR DetFac.tgravad_d IS NULL)"
                         " ORDER BY CtaCte.Fecha, CtaCte.CtaCteId, DetFac.subnum_d"));
        const Importe tasaZona = Importe::Desde(pjeZona);
        // 9500 ten-thousandths are 0.95.
        const Importe limite = Importe::DesdeDiezmilesimos(9500);
        struct FilaZona {
            QVariant cuenta, cliente, fecha;
            QString detalle, comprobante, articulo;
            Importe importe, base;
            // The commissions are optional because an entry may have neither a sale nor a
            // collection.
            std::optional<Importe> venta, cobranza;
            QString pje;
        };
        std::vector<FilaZona> filas;
        for (Recordset r = basComisiones::Leer(s.texto, s.valores); !r.Eof(); r.MoveNext()) {
            FilaZona f;
            f.cuenta = r.Valor(QStringLiteral("NroCtaCte"));
            f.cliente = r.Valor(QStringLiteral("Cliente"));
            f.fecha = r.Valor(QStringLiteral("Fecha"));
            f.detalle = r.Valor(QStringLiteral("Tipo")).toString();
            f.comprobante = Comprobante(r.Valor(QStringLiteral("Prefijo")), r.Valor(QStringLiteral("Nro")));
            f.articulo = r.Valor(QStringLiteral("Articulo")).toString();
            // A null line type means that the joins found no invoice line for the entry.
            const bool conRenglon = !r.Valor(QStringLiteral("tipooo_d")).isNull();
            const Importe gravado = ImpVendedor(r, "tgravad_d"), importe = ImpVendedor(r, "Importe");
            // With a line, the amount is rebuilt from its taxed value, so an invoice of three
            // lines does not show its total three times. Without one, the amount of the entry is
            // used.
            f.importe = conRenglon ? MultiplicarPar(gravado, Iva121(), 2) : importe;
            // La tasa de la zona, por el precio cobrado sobre el de lista cuando es menor que 0.95.
            Importe tasa = tasaZona;
            const Importe lista = ImpVendedor(r, "presde_d");
            // A list price of zero skips the comparison, which avoids dividing by zero and keeps
            // the full zone rate.
            if (!lista.EsCero()) {
                const Importe razon = DividirPar(ImpVendedor(r, "precde_d"), lista, 4);
                // With a list price of 100 and 90 charged, the ratio is 0.9 and a zone rate of
                // 0.05 drops to 0.045. At 95 charged the ratio is exactly 0.95 and the rate stays
                // whole, since the test is strict.
                if (razon < limite) tasa = MultiplicarPar(tasaZona, razon, 4);
            }
            const Clase clase = ClaseTipo(f.detalle);
            const bool cobro = clase == Clase::Recibo || clase == Clase::NotaDebito || clase == Clase::OrdenPago || clase == Clase::Minuta;
            // Minutes, debit notes and payment orders come first, so they use the full amount of
            // the entry even when it has a line. Next come the lines with their taxed value, and
            // whatever is left has the tax taken out.
            if (clase == Clase::Minuta || clase == Clase::NotaDebito || clase == Clase::OrdenPago) f.base = RedondearPar(importe, 2);
            else if (conRenglon) f.base = RedondearPar(gravado, 2);
            else f.base = DividirPar(importe, Iva121(), 2);
            const qint64 tipo = r.Valor(QStringLiteral("TipoComprobanteId")).toLongLong();
            // A sale commission needs an invoice line.
            if (conRenglon) {
                // The name prefix or the type number is enough to decide the sign. The positive
                // test runs first, so a type named FAC. is paid as a sale even if its number is
                // 10.
                if (f.detalle.startsWith(QLatin1String("FAC.")) || tipo == 11) f.venta = MultiplicarPar(gravado, tasa, 4);
                else if (f.detalle.startsWith(QLatin1String("N.C.")) || tipo == 10) f.venta = MultiplicarPar(-gravado, tasa, 4);
            }
            // Collection rows show a zero commission and the rest leave it unset; no collection
            // rate is applied in this listing.
            if (cobro) f.cobranza = Importe();
            f.pje = pjeZona.isNull() ? QStringLiteral("1.00%") : TextoPorcentaje(tasa * Importe(100));
            filas.push_back(f);
        }
        // Ties on account and date keep the order of the query, so the lines of an invoice stay
        // together and in sequence.
        std::stable_sort(filas.begin(), filas.end(), [](const FilaZona& a, const FilaZona& b) {
            if (a.cuenta.toLongLong() != b.cuenta.toLongLong()) return a.cuenta.toLongLong() < b.cuenta.toLongLong();
            return a.fecha.toDateTime() < b.fecha.toDateTime();
        });
        // This layout has its own names and an Articulo column, so it cannot be swapped for the
        // one of Filas164.
        Recordset res = EnMemoria({{"SECCION", Ado::adVarWChar, 100},
                                   {"CtaCte", Ado::adBigInt},
                                   {"Cliente", Ado::adVarWChar, 100},
                                   {"Detalle", Ado::adVarWChar, 100},
                                   {"Comprobante", Ado::adVarWChar, 50},
                                   {"Fecha", Ado::adDate},
                                   {"Articulo", Ado::adVarWChar, 100},
                                   {"Importe", Ado::adCurrency},
                                   {"Base", Ado::adCurrency},
                                   {"ComisionVta", Ado::adCurrency},
                                   {"ComisionCobranza", Ado::adCurrency},
                                   {"PJEVENTA", Ado::adVarWChar, 50},
                                   {"PJECOBRANZA", Ado::adVarWChar, 50}});
        // The section is the zone text received as an argument, the same on every row, and the
        // collection rate is a fixed 0 % to match the zero commission.
        for (const FilaZona& f : filas)
            Agregar(res, {strzona, f.cuenta, f.cliente, f.detalle, f.comprobante, f.fecha, f.articulo, QVariant::fromValue(f.importe),
                          QVariant::fromValue(f.base), Valor(f.venta), Valor(f.cobranza), f.pje, QStringLiteral(" 0%")});
        if (res.RecordCount() > 0) res.MoveFirst();
        // Editing is switched off once the rows are in, just before the list is returned.
        res.SetEditable(false);
        return res;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetComisionesModificables"))
}

// El resumen impreso de una parte con los remitos vistos como facturas: los remitos (tipo 99) ya
// facturados pasan a ser una fila "FACTURA" por factura, los recibos (tipo 2) se rehacen con lo que
// cancelaron de esas facturas (o, si no aplicaron nada, con la proporción facturada del período) y
// las demás filas pasan como están. Solo lee: nada se graba.
#include "accounts/clsCtaCte.h"
#include "accounts/basLecturasCtaCte.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "reports/clsReportServer.h"
#include <QHash>
#include <QSet>
#include <optional>

using namespace basLecturasCtaCte;

namespace {

// Takes the day from a date-time or from a plain date. Null gives an invalid QDate, which Qt
// orders before every valid one, so a receipt without a date compares as earlier than the start of
// the period.
QDate DiaFacturadas(const QVariant& v) {
    if (v.isNull()) return {};
    return v.toDateTime().isValid() ? v.toDateTime().date() : v.toDate();
}

// El número del comprobante: sus últimos 8 caracteres ("A 0001-00000123" da 123).
qint64 NumeroFacturadas(const QVariant& comprobante) {
    return comprobante.toString().trimmed().right(8).toLongLong();
}

// Una factura de TotFac encontrada por la referencia de un renglón de remito.
struct FacturaFacturadas {
    QString texto;      // "A 0020-00000045"
    qint64 cliente = 0; // codcli_t
    Importe total;      // totall_t
};

// La factura cuyo texto tipo-letra-punto de venta-número (sin ceros adelante) contiene la
// referencia; si hay varias, la que es igual a la referencia y después la de menor clave. Con
// `cliente` solo las de esa parte.
class BuscadorFacturas {
public:
    // Looks up the invoice through a cache that lives as long as the object. The key joins the
    // reference and the client, since the same reference can give another answer when the search
    // is limited to one client. A failed search is cached too, as an empty optional, so it is not
    // queried again.
    std::optional<FacturaFacturadas> Buscar(const QString& referencia, std::optional<qint64> cliente = std::nullopt) {
        const QString clave = referencia + QLatin1Char('|') + (cliente ? QString::number(*cliente) : QString());
        if (auto i = cache_.find(clave); i != cache_.end()) return *i;
        // The numbers go in without padding, so invoice A 0020-00000045 is compared as
        // "FC-A-20-45".
        const QString textoClave = QStringLiteral("t.tipooo_t || '-' || t.letraa_t || '-' || CAST(t.sucurs_t AS VARCHAR(10)) || '-' || "
                                                  "CAST(t.numero_t AS VARCHAR(10))");
        Sql s;
        // The reference is escaped before the wildcards are added, so a % or _ inside it counts as
        // a plain character.
        s(QStringLiteral("SELECT t.letraa_t, t.sucurs_t, t.numero_t, t.codcli_t, t.totall_t FROM TotFac t WHERE %1")
              .arg(basConexiones::ParecidoSinMayusculas(textoClave)),
          {QStringLiteral("%") + basConexiones::EscaparLike(referencia) + QStringLiteral("%")});
        if (cliente) s(QStringLiteral(" AND t.codcli_t = ?"), {*cliente});
        // The exact match has to come first because the search is by containment: "FC-A-20-45" is
        // also found inside "FC-A-20-451". The remaining columns make the choice repeatable when
        // no row is equal.
        s(QStringLiteral(" ORDER BY CASE WHEN %1 THEN 0 ELSE 1 END, t.tipooo_t, t.letraa_t, t.sucurs_t, t.numero_t")
              .arg(basConexiones::IgualSinMayusculas(textoClave)),
          {referencia});
        s(basConexiones::Limite(1));
        Recordset r = basConexiones::GetRs(s.texto, s.valores);
        std::optional<FacturaFacturadas> f;
        if (!r.Eof()) {
            f = FacturaFacturadas{QStringLiteral("%1 %2-%3")
                                      .arg(r.Valor(0).toString(), QStringLiteral("%1").arg(r.Valor(1).toLongLong(), 4, 10, QLatin1Char('0')),
                                           QStringLiteral("%1").arg(r.Valor(2).toLongLong(), 8, 10, QLatin1Char('0'))),
                                  r.Valor(3).toLongLong(), Importe::Desde(r.Valor(4))};
        }
        cache_.insert(clave, f);
        return f;
    }
private:
    QHash<QString, std::optional<FacturaFacturadas>> cache_;
};

// La proporción facturada del período: lo facturado de los renglones de remitos y facturas de la
// parte con referencia, sobre lo remitido.
Importe ProporcionFacturadas(qint64 cliente, const QDate& desde, const QDate& hasta) {
    // Gives a factor for receipts that have no application lines. The limits are settled before
    // any division: nothing delivered gives 1, nothing invoiced gives 0, and invoiced at or above
    // delivered gives 1. Otherwise the amount ratio is taken to four decimals, for example 800
    // over 1000 is 0.8, and then combined with the ratio of quantities.
    Sql s;
    // A sum without GROUP BY returns one row even when nothing matches, which is why the values
    // are read below without checking for the end. Rows with state 'B' are left out, while a null
    // state is treated as blank and counts.
    s(QStringLiteral("SELECT SUM(CASE WHEN UPPER(d.tipooo_d) = 'RS' THEN COALESCE(d.totall_d, 0) ELSE 0 END), "
                     "SUM(CASE WHEN UPPER(d.tipooo_d) = 'FC' THEN COALESCE(d.totall_d, 0) ELSE 0 END), "
                     "SUM(CASE WHEN UPPER(d.tipooo_d) = 'RS' THEN COALESCE(d.cantid_d, 0) ELSE 0 END), "
                     "SUM(CASE WHEN UPPER(d.tipooo_d) = 'FC' THEN COALESCE(d.cantid_d, 0) ELSE 0 END) FROM DetFac d "
                     "WHERE d.codcli_d = ? AND d.tipooo_d IN ('FC', 'RS', 'fc', 'rs') AND UPPER(COALESCE(d.estado_d, '')) <> 'B' "
                     "AND d.sucurs_d IN (20, 1, 17, 7) AND TRIM(COALESCE(d.remfac_d, '')) <> '' AND "),
      {cliente});
    s(EnPeriodo(QStringLiteral("d.fecemi_d"), desde, hasta));
    Recordset r = basConexiones::GetRs(s.texto, s.valores);
    const Importe remitos = Importe::Desde(r.Valor(0)), facturas = Importe::Desde(r.Valor(1));
    const Importe remitosC = Importe::Desde(r.Valor(2)), facturasC = Importe::Desde(r.Valor(3));
    // This test must stay ahead of the division by the delivered amount below.
    if (remitos.EsCero()) return Importe(1);
    if (facturas.EsCero()) return Importe();
    if (remitos <= facturas) return Importe(1);
    const Importe porImporte = facturas.Dividir(remitos, 4, Importe::Mitades::AlPar);
    // Sin cantidades remitidas la proporción es solo la de los importes (no se divide por cero).
    if (remitosC.EsCero()) return porImporte;
    // Both ratios go in over a base of 1, so the quantities weigh on the result as well as the
    // amounts.
    return Importe::Proporcion(facturasC.Dividir(remitosC, 4, Importe::Mitades::AlPar), porImporte, Importe(1), 4, Importe::Mitades::AlPar);
}

// Defines the layout of the in-memory output. AgregarFacturadas fills these fields by name, so a
// field renamed or removed here must be changed there too. It is also what the caller gets,
// without rows, when there is no input.
Recordset SalidaFacturadas() {
    Recordset r = Recordset::Nuevo();
    auto campo = [&r](const char* nombre, int tipo, int tam = 0) {
        r.AgregarCampo(basLecturasCtaCte::CampoEnMemoria(QString::fromLatin1(nombre), tipo, tam));
    };
    campo("clienteid", Ado::adCurrency);
    campo("nroctacte", Ado::adCurrency);
    for (const char* n : {"cliente", "calle", "nrocalle", "localidad", "cuit", "IngBrutosNro", "AFIPResponsable"}) campo(n, Ado::adVarWChar, 100);
    campo("Fecha", Ado::adDate);
    campo("FVto", Ado::adDate);
    for (const char* n : {"Debe", "Haber", "SandoIni", "saldoant"}) campo(n, Ado::adCurrency);
    campo("dtehasta", Ado::adDate);
    campo("dteDesde", Ado::adDate);
    for (const char* n : {"Categoria", "Seccion", "SaldoIni"}) campo(n, Ado::adCurrency);
    campo("Cancelado", Ado::adBoolean);
    campo("TipoComprobanteId", Ado::adCurrency);
    campo("Articulo", Ado::adVarWChar, 100);
    campo("Comprobante", Ado::adVarWChar, 100);
    campo("Cance", Ado::adBoolean);
    return r;
}

// Agrega a `o` una fila con los datos de la parte, las fechas y el período de la fila `e`.
void AgregarFacturadas(Recordset& o, QSet<QString>& enSalida, const Recordset& e, const Importe& debe, const Importe& haber, const QVariant& tipo,
                       const QString& articulo, const QString& comprobante) {
    // Numeric fields all pass through Importe, so the output holds one type whatever the source
    // column delivered.
    auto num = [](const QVariant& v) { return QVariant::fromValue(Importe::Desde(v)); };
    // A null text becomes an empty string, so the text fields filled through this helper never
    // hold null.
    auto texto = [](const QVariant& v) { return v.isNull() ? QVariant(QString()) : QVariant(v.toString()); };
    o.AddNew();
    o.Fields(QStringLiteral("clienteid")).SetValue(num(e.Valor(QStringLiteral("Clienteid"))));
    o.Fields(QStringLiteral("nroctacte")).SetValue(num(e.Valor(QStringLiteral("nroctacte"))));
    for (const char* n : {"cliente", "calle", "localidad", "cuit", "IngBrutosNro", "AFIPResponsable"})
        o.Fields(QString::fromLatin1(n)).SetValue(texto(e.Valor(QString::fromLatin1(n))));
    const QVariant nro = e.Valor(QStringLiteral("NroCalle"));
    // Unlike the other texts, a missing street number is written as "0".
    o.Fields(QStringLiteral("nrocalle")).SetValue(nro.isNull() ? QVariant(QStringLiteral("0")) : QVariant(nro.toString()));
    o.Fields(QStringLiteral("Fecha")).SetValue(e.Valor(QStringLiteral("Fecha")));
    o.Fields(QStringLiteral("FVto")).SetValue(e.Valor(QStringLiteral("fvto")));
    o.Fields(QStringLiteral("Debe")).SetValue(QVariant::fromValue(debe));
    o.Fields(QStringLiteral("Haber")).SetValue(QVariant::fromValue(haber));
    o.Fields(QStringLiteral("dtehasta")).SetValue(e.Valor(QStringLiteral("dtehasta")));
    o.Fields(QStringLiteral("dteDesde")).SetValue(e.Valor(QStringLiteral("dteDesde")));
    o.Fields(QStringLiteral("Categoria")).SetValue(num(e.Valor(QStringLiteral("categoria"))));
    o.Fields(QStringLiteral("Seccion")).SetValue(num(e.Valor(QStringLiteral("Seccion"))));
    o.Fields(QStringLiteral("SaldoIni")).SetValue(num(e.Valor(QStringLiteral("saldoini"))));
    // The source value is read as a number and any nonzero amount counts as true.
    o.Fields(QStringLiteral("Cancelado")).SetValue(!Importe::Desde(e.Valor(QStringLiteral("cancelado"))).EsCero());
    o.Fields(QStringLiteral("TipoComprobanteId")).SetValue(num(tipo));
    o.Fields(QStringLiteral("Articulo")).SetValue(articulo);
    o.Fields(QStringLiteral("Comprobante")).SetValue(comprobante);
    o.Fields(QStringLiteral("Cance")).SetValue(false);
    // Records the voucher text of every row added, whatever its type. The remito branch consults
    // this set so that several remitos of one invoice produce a single invoice row.
    enSalida.insert(comprobante);
}

} // namespace

// Walks the rows once and sends each to one of three paths by voucher type: 99 is replaced by its
// invoices, 2 is rebuilt from its applications, and the rest are copied. The order of the input
// matters, because the receipt number, the running amount and the set of vouchers already written
// all carry over from row to row.
Recordset clsCtaCte::FilasReporteCambiado(Recordset rs) {
    try {
        Recordset o = SalidaFacturadas();
        if (rs.IsNothing() || rs.RecordCount() == 0) return o;
        rs.MoveFirst();
        // The client and the period are taken from the first row and applied to all of them, so
        // the input must belong to a single client and period.
        const qint64 parte = rs.Valor(QStringLiteral("Clienteid")).toLongLong();
        const QDate desde = DiaFacturadas(rs.Valor(QStringLiteral("dteDesde")));
        const QDate hasta = DiaFacturadas(rs.Valor(QStringLiteral("dtehasta")));
        const Importe factor = ProporcionFacturadas(parte, desde, hasta);
        BuscadorFacturas facturas;
        QSet<QString> enSalida;   // los comprobantes ya puestos en la salida
        qint64 ultimoRecibo = 0;
        // Declared outside the loop on purpose: what one receipt leaves at zero or below is netted
        // against the next. A remainder of -50 followed by 200 prints 150.
        Importe acumulado;
        for (; !rs.Eof(); rs.MoveNext()) {
            const int tipo = rs.Valor(QStringLiteral("tipocomprobanteid")).toInt();
            const QString articulo = rs.Valor(QStringLiteral("Articulo")).toString().trimmed();
            const QString comprobante = rs.Valor(QStringLiteral("Comprobante")).toString();
            const Importe debe = Importe::Desde(rs.Valor(QStringLiteral("debe")));
            const Importe haber = Importe::Desde(rs.Valor(QStringLiteral("haber")));
            const QVariant tipoFila = rs.Valor(QStringLiteral("tipocomprobanteid"));
            // One remito can lead to several invoices, so each distinct reference is followed in
            // turn. A remito whose lines have no reference adds no row.
            if (tipo == 99) {
                // Los renglones del remito (punto de venta 20) con la referencia de su factura.
                Recordset renglones = basConexiones::GetRs(
                    QStringLiteral("SELECT remfac_d FROM DetFac WHERE tipooo_d = 'RS' AND sucurs_d = 20 AND numero_d = ? "
                                   "ORDER BY letraa_d, subnum_d"),
                    {NumeroFacturadas(comprobante)});
                QString ultima;
                for (; !renglones.Eof(); renglones.MoveNext()) {
                    const QString ref = renglones.Valor(0).toString().trimmed();
                    // Only consecutive repeats are caught here; a reference that comes back later
                    // is stopped by the set of vouchers already written.
                    if (ref.isEmpty() || ref == ultima) continue;
                    ultima = ref;
                    // A reference to something other than an invoice leaves the remito as it was,
                    // with its own debit, and ends the reading of its lines.
                    if (!ref.startsWith(QLatin1String("FC"), Qt::CaseInsensitive)) {
                        AgregarFacturadas(o, enSalida, rs, debe, Importe(), tipoFila, articulo, comprobante);
                        break;
                    }
                    const auto f = facturas.Buscar(ref);
                    // An invoice that cannot be found does not end the search; the next line may
                    // carry a reference that can.
                    if (!f) continue;
                    // Facturado a otra parte: el remito no se muestra.
                    if (f->cliente != parte) break;
                    // The row takes the full total of the invoice, not the remito's share, and
                    // keeps the dates of the first remito that led to it. That is why a second
                    // remito of the same invoice must not add it again.
                    if (!enSalida.contains(f->texto))
                        AgregarFacturadas(o, enSalida, rs, f->total, Importe(), 10, QStringLiteral("FACTURA"), f->texto);
                }
            } else if (tipo == 2) {
                // Receipts dated before the period are copied untouched, with no lookup of what
                // they cancelled.
                if (DiaFacturadas(rs.Valor(QStringLiteral("FECHA"))) < desde) {
                    AgregarFacturadas(o, enSalida, rs, debe, haber, tipoFila, articulo, comprobante);
                    continue;
                }
                const qint64 nro = NumeroFacturadas(comprobante);
                // Only the last number is remembered, so the rows of one receipt must arrive
                // together for the repeats to be skipped.
                if (nro == ultimoRecibo) continue;   // ya se rehízo en una fila anterior
                ultimoRecibo = nro;
                // Las líneas de aplicación del recibo, con la fila aplicada.
                Recordset lineas = basConexiones::GetRs(
                    QStringLiteral("SELECT apd.Debe, apd.Haber, apd.Saldo, cc.Prefijo, cc.Letra, cc.Nro FROM MovCaja m "
                                   "INNER JOIN AplicacionesPagoDetalle apd ON apd.AplicacionPagoId = m.AplicacionPagoId "
                                   "INNER JOIN CtaCte cc ON cc.CtaCteId = apd.MoNumero WHERE m.TipoComprobanteId = 2 AND m.Nro = ? "
                                   "ORDER BY m.MovCajaId, apd.AplicacionPagoDetalleId"),
                    {nro});
                // Without application lines there is no invoice to measure against, so the credit
                // is scaled by the factor of the period and rounded to whole units. A factor of 1
                // leaves a whole amount as it was.
                if (lineas.RecordCount() == 0) {
                    AgregarFacturadas(o, enSalida, rs, Importe(), Importe::Proporcion(haber, factor, Importe(1), 0, Importe::Mitades::AlPar), 10, articulo, comprobante);
                    // Clearing the number lets a following row with the same receipt number be
                    // prorated as well. Left set, that row would be skipped and its credit lost.
                    ultimoRecibo = 0;
                    continue;
                }
                QString ultimaFactura;
                for (; !lineas.Eof(); lineas.MoveNext()) {
                    const Importe lDebe = Importe::Desde(lineas.Valor(0)), lHaber = Importe::Desde(lineas.Valor(1));
                    const Importe lSaldo = Importe::Desde(lineas.Valor(2));
                    // Applications to vouchers outside point of sale 20 have no remito to
                    // translate, so their net amount goes straight into the total.
                    if (lineas.Valor(3).toInt() != 20) {
                        acumulado += lDebe - lHaber;
                        continue;
                    }
                    Recordset refs = basConexiones::GetRs(
                        QStringLiteral("SELECT DISTINCT remfac_d FROM DetFac WHERE letraa_d = ? AND sucurs_d = 20 AND numero_d = ? ORDER BY remfac_d"),
                        {lineas.Valor(4).toString(), lineas.Valor(5).toLongLong()});
                    // The first reference is compared with the last invoice counted. Several
                    // remitos of one invoice would otherwise add its whole total once for each
                    // application line.
                    if (refs.Eof() || refs.Valor(0).toString().trimmed() == ultimaFactura) continue;
                    for (; !refs.Eof(); refs.MoveNext()) {
                        const QString ref = refs.Valor(0).toString().trimmed();
                        if (ref.isEmpty()) continue;
                        if (ref.startsWith(QLatin1String("FC"), Qt::CaseInsensitive)) {
                            if (const auto f = facturas.Buscar(ref, parte)) {
                                // Counts what was cancelled of the invoice, that is its total
                                // minus the balance on the application line: 1000 with a balance
                                // of 300 adds 700. The search is limited to this client, so an
                                // invoice of another one adds nothing.
                                acumulado += f->total - lSaldo;
                                ultimaFactura = ref;
                            }
                        } else {
                            // The remito is not tied to an invoice by this reference, so the
                            // amount applied to it is used as it stands.
                            acumulado += lDebe;
                        }
                    }
                }
                // Lo acumulado de 0 o menos queda para el recibo siguiente.
                if (acumulado > Importe()) {
                    // The receipt comes out as one row, with the dates and the voucher of its
                    // first input row, however many applications it had.
                    AgregarFacturadas(o, enSalida, rs, Importe(), acumulado, 10, articulo, comprobante);
                    acumulado = Importe();
                }
            } else {
                // The trim matters beyond appearance: an invoice copied here is recorded in the
                // same form the search produces, so a later remito of that invoice does not add it
                // twice.
                AgregarFacturadas(o, enSalida, rs, debe, haber, tipoFila, articulo, comprobante.trimmed());
            }
        }
        // Leaves the cursor on the first row for the reader, and skips the move when there is none
        // to go to.
        if (o.RecordCount() > 0) o.MoveFirst();
        return o;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .ReporteCambiado"))
}

QVariant clsCtaCte::ReporteCambiado(Recordset& rs) {
    // Called outside the try because it already rethrows its errors under this same origin text;
    // inside, they would be caught and rethrown a second time.
    Recordset o = FilasReporteCambiado(rs);
    try {
        // Un servidor de reportes propio: los datos de encabezado del resumen no llegan acá.
        clsReportServer srv;
        srv.ShowReportRS(150, o, true, 1);
        return {};
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .ReporteCambiado"))
}

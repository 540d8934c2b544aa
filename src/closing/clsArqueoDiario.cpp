/*
 * Builds one day's sales listing for a point of sale, with its two totals. Listar runs the contado
 * query, walks its rows to add and count them, then gets the cuenta corriente total already summed
 * by a second query. Both queries share CondicionDia and the TotFac join, so they pick documents
 * by the same rules and differ only in formaa_c.
 */
#include "closing/clsArqueoDiario.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"

using namespace basConexiones;

namespace {
// `forma` is written into the text, while the day and the point of sale stay as placeholders in
// that order, which Valores must follow. COALESCE keeps rows whose estado_c is null, because NULL
// <> 'B' is not true in SQL.
QString CondicionDia(const QString& forma) {
    return QStringLiteral("c.formaa_c = %1 AND %2 = ? AND COALESCE(c.estado_c, '') <> 'B' AND c.sucurs_c = ? AND c.tipooo_c IN ('FC', 'NC', 'ND')")
        .arg(forma, SoloFecha(QStringLiteral("c.fecemi_c")));
}
const QString UnionTotales = QStringLiteral("INNER JOIN TotFac t ON t.tipooo_t = c.tipooo_c AND t.letraa_t = c.letraa_c AND "
                                            "t.sucurs_t = c.sucurs_c AND t.numero_t = c.numero_c ");
} // namespace

QString clsArqueoDiario::ConsultaContado() {
    return QStringLiteral("SELECT c.tipooo_c AS TIPOOO_C, c.letraa_c AS LETRAA_C, c.sucurs_c AS SUCURS_C, c.numero_c AS NUMERO_C, "
                          "cl.NroCtaCte AS NROCTACTE, cl.Nombre AS NOMBRE, t.totall_t AS TOTALL_T, v.Nombre AS VENDEDOR, m.Nombre AS MONEDA "
                          "FROM CabFac c ") +
           UnionTotales +
           QStringLiteral("INNER JOIN Clientes cl ON cl.ClienteId = c.codcli_c LEFT JOIN Vendedores v ON v.VendedorId = c.codven_c "
                          "LEFT JOIN monedas m ON m.monedaid = c.moneda_c WHERE ") +
           CondicionDia(QStringLiteral("1")) + QStringLiteral(" ORDER BY c.letraa_c, c.numero_c");
}

QVariantList clsArqueoDiario::Valores(const QDate& fecha, int punto) { return {fecha, punto}; }

QString clsArqueoDiario::Factura(const QString& tipo, const QString& letra, qint64 punto, qint64 numero) {
    return tipo + QLatin1Char('-') + letra + QLatin1Char('-') + QStringLiteral("%1").arg(punto, 4, 10, QLatin1Char('0')) + QLatin1Char('-') +
           QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0'));
}

ArqueoDiario clsArqueoDiario::Listar(const QDate& fecha, int punto) {
    try {
        ArqueoDiario a;
        a.comprobantes = GetRs(ConsultaContado(), Valores(fecha, punto));
        for (Recordset& r = a.comprobantes; !r.Eof(); r.MoveNext()) {
            const Importe t = Importe::Desde(r.Valor(QStringLiteral("TOTALL_T")));
            // Credit notes subtract but still count: an invoice of 100 and a credit note of 30
            // give contado 70 and cantidad 2.
            a.contado += r.Valor(QStringLiteral("TIPOOO_C")).toString().trimmed() == QLatin1String("NC") ? -t : t;
            ++a.cantidad;
        }
        // The loop leaves the cursor past the last row, so it goes back for the caller; an empty
        // listing has no first row to go to.
        if (a.cantidad > 0) a.comprobantes.MoveFirst();
        Recordset c = GetRs(QStringLiteral("SELECT SUM(CASE WHEN c.tipooo_c = 'NC' THEN -t.totall_t ELSE t.totall_t END) FROM CabFac c ") + UnionTotales +
                                QStringLiteral("WHERE ") + CondicionDia(QStringLiteral("2")),
                            Valores(fecha, punto));
        a.ctacte = c.Eof() ? Importe() : Importe::Desde(c.Valor(0));
        a.contado = a.contado.Centavos();
        a.ctacte = a.ctacte.Centavos();
        return a;
    }
    ERP_RELANZAR(QStringLiteral("clsArqueoDiario.Listar"))
}

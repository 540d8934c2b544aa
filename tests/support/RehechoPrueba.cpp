/*
 * Writes invoices straight into the tables, rewrites them over and over through
 * RehaceComprobantes, and looks for those whose tables disagree on the total. The functions share
 * no variables: they meet in the database, through prefix 98, the invoice number and the asiento
 * number. The invoices must exist before the rewriting starts, and the check reads only what the
 * database holds at that moment.
 */
#include "RehechoPrueba.h"
#include "EntornoPrueba.h"
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "tools/RehaceComprobantes.h"
#include <cstdio>

using basConexiones::EjecutarDirecto;

namespace {
QVariant ImpRehecho(const char* t) { return QVariant::fromValue(Importe::DesdeTexto(QString::fromLatin1(t))); }
}

// Give each invoice its own asiento: facturasRehechoAMedias sums Asientos, IVA and CtaCte by that
// number alone, so two invoices of 121 sharing one would show 242.
void crearFacturaRehecho(qint64 cliente, int numero, qint64 asiento, int cuotas) {
    const QDateTime f(QDate(2026, 3, 10), QTime(0, 0));
    EjecutarDirecto("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, codcli_c, estado_c, asient_c) VALUES ('FC', 'A', 98, ?, ?, ?, 'A', ?)",
                    {numero, f, cliente, asiento});
    EjecutarDirecto("INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, impint_t, totall_t) "
                    "VALUES ('FC', 'A', 98, ?, ?, ?, 0, ?, 0, ?)", {numero, f, ImpRehecho("100"), ImpRehecho("21"), ImpRehecho("121")});
    // Two lines of 50 + 10.5 = 60.5 add up to the 100, 21 and 121 stored in TotFac.
    for (int l = 1; l <= 2; ++l)
        EjecutarDirecto("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codiva_d, totall_d, tgravad_d, texento_d, tiva21_d, impint_d) "
                        "VALUES ('FC', 'A', 98, ?, ?, ?, 3, ?, ?, 0, ?, 0)", {numero, f, l, ImpRehecho("60.5"), ImpRehecho("50"), ImpRehecho("10.5")});
    // The credits, 100 + 21, balance the debit of 121, so both the Debe and the Haber sums equal
    // the invoice total.
    for (const auto& [cuenta, debe, haber] : {std::tuple{400, "0", "100"}, std::tuple{300, "0", "21"}, std::tuple{100, "121", "0"}})
        EjecutarDirecto("INSERT INTO Asientos (CuentaContableId, Concepto, Debe, Haber, NroAsiento, Fecha) VALUES (?, 'FC-A-98', ?, ?, ?, ?)",
                        {cuenta, ImpRehecho(debe), ImpRehecho(haber), asiento, f});
    EjecutarDirecto("INSERT INTO IVA (ClienteId, Letra, Prefijo, Nro, Fecha, IVAInscPje, IVAInsc, Gravado, ImpInterno, Total, NroAsiento) "
                    "VALUES (?, 'A', 98, ?, ?, 21, 21, 100, 0, 121, ?)", {cliente, numero, f, asiento});
    // Each row carries the full 121, not a share of it; with cuotas = 0 no row is written.
    for (int c = 0; c < cuotas; ++c)
        EjecutarDirecto("INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, Importe, Gravado, Saldo, Prefijo, Nro) VALUES (?, ?, ?, 121, 100, 121, 98, ?)",
                        {cliente, f, asiento, numero});
}

int HijoRehecho(const QStringList& a) {
    // <programa> rehecho <cadena> <primer número> <cantidad>
    SetSistema(std::make_unique<clsSistema>());
    Sistema().AbrirRs();
    const int primero = a.value(3).toInt();
    const int cantidad = a.value(4).toInt();
    // The loop has no exit, so the process runs until it is killed from outside, possibly in the
    // middle of an invoice.
    for (qint64 vuelta = 1;; ++vuelta) {
        // Odd rounds write 242 and even ones 121, so round 1 already changes invoices created with
        // 121.
        const bool doble = vuelta % 2;
        for (int i = 0; i < cantidad; ++i) {
            RehaceComprobantes::TotalesFiscales t;
            t.T_numero = primero + i;
            t.T_total = Importe(doble ? 242 : 121);
            t.T_iva = t.T_iva21 = Importe(doble ? 42 : 21);
            t.T_gravado = t.T_grav21 = Importe(doble ? 200 : 100);
            QString tipo = QStringLiteral("FC"), letra = QStringLiteral("A");
            qint16 suc = 98;
            qint32 num = primero + i;
            RehaceComprobantes::EdtaImportes(t.T_numero, t.T_iva, t.T_iva21, t.T_iva10, t.T_gravado, t.T_grav21, t.T_grav10, t.T_ImpInt, t.T_TasaVial,
                                             t.T_Exento, t.T_total, tipo, letra, suc, num);
        }
        std::printf("ok %lld\n", static_cast<long long>(vuelta));
        // Without the flush, output going to a pipe would sit in the buffer and the reader would
        // not see the finished round.
        std::fflush(stdout);
    }
}

QStringList facturasRehechoAMedias(int primero, int cantidad) {
    QStringList malas;
    for (int n = primero; n < primero + cantidad; ++n) {
        // One statement fetches all six figures; with separate queries, a rewrite could finish
        // between two of them and look like a mismatch.
        Recordset r = basConexiones::GetRs(QStringLiteral(
            "SELECT t.totall_t, "
            "(SELECT SUM(d.totall_d) FROM DetFac d WHERE d.sucurs_d = 98 AND d.numero_d = t.numero_t), "
            "(SELECT SUM(a.Debe) FROM Asientos a WHERE a.NroAsiento = c.asient_c), "
            "(SELECT SUM(a.Haber) FROM Asientos a WHERE a.NroAsiento = c.asient_c), "
            "(SELECT SUM(i.Total) FROM IVA i WHERE i.NroAsiento = c.asient_c), "
            "(SELECT SUM(x.Importe) FROM CtaCte x WHERE x.NroAsiento = c.asient_c) "
            "FROM TotFac t INNER JOIN CabFac c ON c.sucurs_c = t.sucurs_t AND c.numero_c = t.numero_t WHERE t.sucurs_t = 98 AND t.numero_t = ?"),
            {n});
        QStringList v;
        for (int k = 0; k < 6; ++k) v << Importe::Desde(r.Valor(k)).Texto(2);
        // The first figure must be a known total and appear six times: 121.00 in five places and
        // 242.00 in one is reported.
        const bool entera = (v[0] == QLatin1String("121.00") || v[0] == QLatin1String("242.00")) && v.count(v[0]) == 6;
        if (!entera) malas << QStringLiteral("98-%1: %2").arg(n).arg(v.join(QLatin1Char('|')));
    }
    return malas;
}

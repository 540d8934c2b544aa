// clsCtaCteKg: la fila (plantilla), el renglón de entrega de una carta de porte y los totales del
// contrato.
#include "grain/clsCtaCteKg.h"
#include "grain/basCartasPorte.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"

// CtaCteKgId is the same key column that GrabarEntrega reads back after its insert.
clsCtaCteKg::clsCtaCteKg()
    : clsRegistro(basCartasPorte::DefinicionConCamiones(QStringLiteral("clsCtaCteKg"), QStringLiteral("CtaCteKg"),
                                                        QStringLiteral("CtaCteKgId"))) {}

namespace {

// An invalid date becomes a null value instead of a bogus day; a valid one is stored at midnight.
QVariant DiaKg(const QDate& d) { return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(); }

} // namespace

// The kilos go to Debe under class 1, which is what the D sum in ActualizarKilos collects. The
// contract's stored totals do not change here, so ActualizarKilos has to run afterwards for the
// delivery to count in them.
qint64 clsCtaCteKg::GrabarEntrega(const Entrega& e) {
    try {
        return basCartasPorte::AgregarEnTransaccion(
            QStringLiteral("CtaCteKg"), QStringLiteral("CtaCteKgId"),
            {{QStringLiteral("ContratoId"), e.contratoId},
             {QStringLiteral("FMovimiento"), DiaKg(e.fecha)},
             {QStringLiteral("TipoMovimientoId"), 1},
             {QStringLiteral("Prefijo"), e.prefijo},
             {QStringLiteral("Nro"), e.nro},
             {QStringLiteral("Debe"), QVariant::fromValue(e.kilos)},
             {QStringLiteral("Haber"), QVariant::fromValue(Importe())},
             {QStringLiteral("confirmado"), 0},
             {QStringLiteral("CartaPorteId"), e.cartaPorteId},
             {QStringLiteral("borrado"), 0}},
            QStringLiteral("El movimiento de kilos de la carta de porte"));
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.GrabarEntrega"))
}

// Rebuilds the totals from the rows rather than adding to the stored figures, so repeating the
// call on unchanged rows gives the same result. One row can feed several sums: a class 7 voucher
// with Haber counts in both A and L.
void clsCtaCteKg::ActualizarKilos(qint64 LngContratoId) {
    try {
        // Las cinco sumas en una lectura agrupada sobre los renglones del contrato (índice por contrato).
        Recordset s = basConexiones::GetRs(
            QStringLiteral("SELECT SUM(CASE WHEN TipoMovimientoId = 1 THEN Debe END) AS D, "
                           "SUM(CASE WHEN TipoMovimientoId = 2 AND ComprobSecId IS NULL THEN Haber END) AS F, "
                           "SUM(CASE WHEN ComprobSecId IS NOT NULL AND Haber IS NOT NULL THEN Haber END) AS A, "
                           "SUM(CASE WHEN ComprobSecId IS NOT NULL AND Debe IS NOT NULL THEN Debe END) AS N, "
                           "SUM(CASE WHEN ComprobSecId = 7 THEN Kilos END) AS L "
                           "FROM CtaCteKg WHERE ContratoId = ?"),
            {LngContratoId});
        const auto suma = [&](const char* c) {
            return s.RecordCount() > 0 ? Importe::Desde(s.Valor(QLatin1String(c))) : Importe();
        };
        const Importe d = suma("D"), f = suma("F"), a = suma("A"), n = suma("N"), l = suma("L");
        const auto v = [](const Importe& i) { return QVariant::fromValue(i); };
        basConexiones::Transaccion t;
        // Parameters are positional, so their order must follow the SET list; d is passed twice,
        // as the delivered total and for SaldoContrato. With 100000 agreed, D 30000, F 50000, A
        // 10000 and N 5000, SaldoContrato is 70000 and SaldoFijar is 100000 - 55000 = 45000.
        basConexiones::Ejecutar(QStringLiteral("UPDATE Contratos SET KgEntregadosConf = ?, KgFijados = ?, KgAmpliados = ?, KgAnulados = ?, "
                                               "SaldoContrato = COALESCE(KgPactados, 0) - ?, SaldoFijar = COALESCE(KgPactados, 0) - ?, "
                                               "LibreCpoExtranos = ? WHERE ContratoId = ?"),
                                {v(d), v(f), v(a), v(n), v(d), v(f + a - n), v(l), LngContratoId});
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.ActualizarKilos"))
}

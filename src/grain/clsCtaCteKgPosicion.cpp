// clsCtaCteKg: la posición de un cereal a una fecha (reporte 43). Cada cifra es una suma agrupada
// sobre columnas con índice; todas las fechas y los filtros van ligados. Los movimientos corren desde
// el comienzo fijo de la cuenta (1 de julio de 2009) hasta la fecha pedida; la fecha de apertura solo
// elige el saldo inicial de OnccaSaldosIni y se imprime.
#include "grain/clsCtaCteKg.h"
#include "grain/SaldoProductores.h"
#include "grain/basCartasPorte.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "reports/clsReportServer.h"

using basConexiones::GetRs;

namespace {

QVariant DiaPosicion(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// Los compradores reservados que la posición cuenta aparte.
const QString PosicionReservados = QStringLiteral("99999, 99998, 99997, 99996, 99995");

// Una o más sumas de una consulta (nulas como 0, salvo que se pidan tal cual).
std::vector<QVariant> SumasPosicion(const QString& sql, const QVariantList& valores) {
    Recordset r = GetRs(sql, valores);
    std::vector<QVariant> v;
    if (r.RecordCount() == 0) return std::vector<QVariant>(size_t(r.FieldCount()), QVariant());
    for (int i = 0; i < r.FieldCount(); ++i) v.push_back(r.Valor(i));
    return v;
}

Importe ImportePosicion(const QVariant& v) { return v.isNull() ? Importe() : Importe::Desde(v); }

} // namespace

bool clsCtaCteKg::GetPosicionCereales(int intCereal, const QString& strCosecha, const QDate& dteDesde, const QDate& dtehasta) {
    try {
        const QVariant inicio = DiaPosicion(InicioPosicion());
        const QVariant fin = DiaPosicion(dtehasta.addDays(1));
        const bool conCosecha = !strCosecha.isEmpty();
        // El filtro de la cosecha sobre una columna, con su valor.
        const auto cosecha = [&](const QString& columna, QVariantList& v) {
            if (!conCosecha) return QString();
            v << strCosecha;
            return QStringLiteral(" AND %1 = ?").arg(columna);
        };
        // Los números de las fijaciones de los comprobantes de corredor de esas clases en CtaCteKg (Nro).
        const auto fijacionesDe = [&](const QString& clases, bool desdeInicio, QVariantList& v) {
            QString sql = QStringLiteral("SELECT x.Nro FROM CtaCteKg x WHERE x.ComprobSecId IN (%1) AND x.Nro IS NOT NULL AND x.FComprobSec < ?")
                              .arg(clases);
            v << fin;
            if (desdeInicio) {
                sql += QStringLiteral(" AND x.FComprobSec >= ?");
                v << inicio;
            }
            return sql;
        };
        const QString fijacionesContrato =
            QStringLiteral(" FROM Fijaciones f INNER JOIN Contratos k ON f.ContratoId = k.ContratoId "
                           "LEFT JOIN Clientes cl ON k.CompradorId = cl.ClienteId WHERE f.FOperacion >= ? AND f.FOperacion < ? "
                           "AND k.ONCCAEspecieId = ?");

        // A y L: el saldo inicial y su ajuste del día de apertura.
        QVariantList v{intCereal, DiaPosicion(dteDesde), DiaPosicion(dteDesde.addDays(1))};
        QString sql = QStringLiteral("SELECT SUM(saldo), SUM(Ajuste) FROM OnccaSaldosIni WHERE onccaespecieid = ? AND Finicio >= ? AND Finicio < ?");
        sql += cosecha(QStringLiteral("cosecha"), v);
        auto s = SumasPosicion(sql, v);
        const Importe A = ImportePosicion(s[0]), L = ImportePosicion(s[1]);

        // B: los boletos sin liquidar a la fecha.
        v = {intCereal, fin, fin};
        sql = QStringLiteral("SELECT SUM(b.kilos) FROM Boletos b LEFT JOIN LiquidacionesCereal lq ON lq.boletoid = b.BoletoId "
                             "WHERE b.onccaespecieid = ? AND b.fecha < ? AND (lq.fecha >= ? OR (lq.boletoid IS NULL AND b.BOLETOESTADOID = 1 "
                             "AND (b.nrocomprobante IS NULL OR b.nrocomprobante = '')))");
        sql += cosecha(QStringLiteral("b.cosecha"), v);
        const Importe B = ImportePosicion(SumasPosicion(sql, v)[0]);
        const Importe C;

        // D: lo liquidado desde el comienzo (sin los del mandante de los anulados).
        v = {intCereal, inicio, fin, basCartasPorte::CuentaAnulados};
        sql = QStringLiteral("SELECT SUM(lq.kilos) FROM LiquidacionesCereal lq LEFT JOIN Clientes m ON lq.mandanteid = m.ClienteId "
                             "WHERE lq.onccaespecieid = ? AND lq.fecha >= ? AND lq.fecha < ? AND COALESCE(m.NroCtaCte, 0) <> ?");
        sql += cosecha(QStringLiteral("lq.cosecha"), v);
        const Importe D = ImportePosicion(SumasPosicion(sql, v)[0]);

        // E y O: el saldo de los productores a la fecha, por la regla de su cuenta.
        const Importe E = SaldoProductores::Cuenta().especie(intCereal).cosecha(strCosecha).hasta(dtehasta).Leer();

        // F y FF: las liquidaciones primarias (clase 8) de los contratos de terceros.
        v = {inicio, fin, intCereal, basCartasPorte::CuentaEmpresa};
        sql = QStringLiteral("SELECT SUM(cc.Kilos), SUM(cc.Total) FROM ComprobantesCorredor cc INNER JOIN Contratos k ON cc.ContratoId = k.ContratoId "
                             "LEFT JOIN Clientes cl ON k.CompradorId = cl.ClienteId WHERE cc.TipoMovimientoId = 8 AND cc.Fecha >= ? "
                             "AND cc.Fecha < ? AND k.ONCCAEspecieId = ? AND cl.NroCtaCte <> ?");
        sql += cosecha(QStringLiteral("k.Cosecha"), v);
        s = SumasPosicion(sql, v);
        const Importe F = ImportePosicion(s[0]), FF = ImportePosicion(s[1]);

        // G: las fijaciones de terceros todavía sin liquidar.
        v = {inicio, fin, intCereal};
        sql = QStringLiteral("SELECT SUM(f.Kg)") + fijacionesContrato + QStringLiteral(" AND cl.NroCtaCte NOT IN (%1)").arg(PosicionReservados);
        sql += cosecha(QStringLiteral("k.Cosecha"), v);
        sql += QStringLiteral(" AND f.FijacionId NOT IN (") + fijacionesDe(QStringLiteral("8, 108, 109"), false, v) + QLatin1Char(')');
        const Importe G = ImportePosicion(SumasPosicion(sql, v)[0]);

        // GG: los comprobantes de clase 7 de terceros sin liquidar (nulo si no hay ninguno).
        v = {inicio, fin, intCereal};
        sql = QStringLiteral("SELECT SUM(cc.Total) FROM ComprobantesCorredor cc INNER JOIN Contratos k ON cc.ContratoId = k.ContratoId "
                             "LEFT JOIN Clientes cl ON k.CompradorId = cl.ClienteId WHERE cc.TipoMovimientoId = 7 AND cc.Fecha >= ? "
                             "AND cc.Fecha < ? AND k.ONCCAEspecieId = ? AND cl.NroCtaCte NOT IN (%1)")
                  .arg(PosicionReservados);
        sql += cosecha(QStringLiteral("k.Cosecha"), v);
        sql += QStringLiteral(" AND cc.FijacionId NOT IN (") + fijacionesDe(QStringLiteral("8, 108, 109"), false, v) + QLatin1Char(')');
        const QVariant GG = SumasPosicion(sql, v)[0];

        // H y N: la cuenta de kilos de los contratos de terceros a la fecha.
        v = {fin, intCereal};
        sql = QStringLiteral("SELECT SUM(COALESCE(kg.Debe, 0) - COALESCE(kg.Haber, 0)) FROM CtaCteKg kg INNER JOIN Contratos k ON kg.ContratoId = k.ContratoId "
                             "LEFT JOIN Clientes cl ON k.CompradorId = cl.ClienteId WHERE kg.FMovimiento < ? AND k.ONCCAEspecieId = ? "
                             "AND cl.NroCtaCte NOT IN (%1)")
                  .arg(PosicionReservados);
        sql += cosecha(QStringLiteral("k.Cosecha"), v);
        const Importe H = ImportePosicion(SumasPosicion(sql, v)[0]);

        // I: las fijaciones de la cuenta 99997 o liquidadas con la clase 108.
        v = {inicio, fin, intCereal};
        sql = QStringLiteral("SELECT SUM(f.Kg)") + fijacionesContrato;
        sql += cosecha(QStringLiteral("k.Cosecha"), v);
        sql += QStringLiteral(" AND (cl.NroCtaCte = 99997 OR f.FijacionId IN (") + fijacionesDe(QStringLiteral("108"), true, v) +
               QStringLiteral("))");
        const Importe I = ImportePosicion(SumasPosicion(sql, v)[0]);

        // J y JJ: las de las cuentas 99995, 99994 y 99993 o liquidadas con las clases 109 y 112.
        v = {inicio, fin, intCereal};
        sql = QStringLiteral("SELECT SUM(f.Kg), SUM(f.Kg * f.Precio / 100)") + fijacionesContrato;
        sql += cosecha(QStringLiteral("k.Cosecha"), v);
        sql += QStringLiteral(" AND (cl.NroCtaCte IN (99995, 99994, 99993) OR f.FijacionId IN (") +
               fijacionesDe(QStringLiteral("109, 112"), true, v) + QStringLiteral("))");
        s = SumasPosicion(sql, v);
        const Importe J = ImportePosicion(s[0]), JJ = ImportePosicion(s[1]);

        // K: los retiros más las fijaciones de clase 110 (se imprime; no entra en los totales).
        v = {inicio, fin, basCartasPorte::CuentaAnulados, intCereal};
        sql = QStringLiteral("SELECT SUM(rt.TotalRetiro) FROM RT rt LEFT JOIN Clientes dp ON rt.DepositanteId = dp.ClienteId "
                             "WHERE rt.FEmision >= ? AND rt.FEmision < ? AND rt.Retira <> 0 AND COALESCE(dp.NroCtaCte, 0) <> ? "
                             "AND rt.OnccaEspecieId = ?");
        sql += cosecha(QStringLiteral("rt.Cosecha"), v);
        Importe K = ImportePosicion(SumasPosicion(sql, v)[0]);
        v = {inicio, fin, intCereal};
        sql = QStringLiteral("SELECT SUM(f.Kg)") + fijacionesContrato;
        sql += cosecha(QStringLiteral("k.Cosecha"), v);
        sql += QStringLiteral(" AND f.FijacionId IN (") + fijacionesDe(QStringLiteral("110"), true, v) + QLatin1Char(')');
        K = K + ImportePosicion(SumasPosicion(sql, v)[0]);

        // M y P: diferencias de carga y descarga y mermas de las cartas a terceros.
        v = {inicio, fin, intCereal, basCartasPorte::CuentaEmpresa};
        sql = QStringLiteral("SELECT SUM(COALESCE(cp.PesoNetoCarga, 0) - COALESCE(cp.PesoNetoDescarga, 0)), SUM(cp.TotalMermas) "
                             "FROM CartasPorte cp INNER JOIN Contratos k ON cp.ContratoId = k.ContratoId "
                             "LEFT JOIN Clientes de ON cp.DestinatarioId = de.ClienteId WHERE cp.FEmision >= ? AND cp.FEmision < ? "
                             "AND k.ONCCAEspecieId = ? AND COALESCE(de.NroCtaCte, 0) <> ?");
        sql += cosecha(QStringLiteral("cp.Cosecha"), v);
        s = SumasPosicion(sql, v);
        const Importe M = ImportePosicion(s[0]), P = ImportePosicion(s[1]);

        const Importe tote = A + B + C + D + E;
        const Importe TOTS = tote - F - G - H - I - J + L;
        const Importe TOTG = TOTS + H - E;

        // La fila de la especie lleva la cosecha pedida (vacía = todas).
        Recordset especie = GetRs(QStringLiteral("SELECT OnccaEspecieId, Nombre, CAST(? AS VARCHAR(20)) AS cosecha FROM OnccaEspecies "
                                                 "WHERE OnccaEspecieId = ?"),
                                  {strCosecha.isNull() ? QStringLiteral("") : strCosecha, intCereal});
        if (especie.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No existe la especie %1.").arg(intCereal), Dialogos::Informacion);
            return false;
        }
        clsReportServer srv;
        const auto kilos = [&](const char* campo, const Importe& x) { srv.AgregarDatosReporte(QString::fromLatin1(campo), Formato::Numero(x, 0)); };
        const auto pesos = [&](const char* campo, const Importe& x) { srv.AgregarDatosReporte(QString::fromLatin1(campo), Formato::Numero(x, 2)); };
        kilos("A", A);
        kilos("L", L);
        kilos("B", B);
        kilos("C", C);
        kilos("D", D);
        kilos("E", E);
        kilos("O", E);
        kilos("F", F);
        pesos("FF", FF);
        kilos("G", G);
        srv.AgregarDatosReporte(QStringLiteral("GG"), GG.isNull() ? QVariant() : QVariant(Formato::Numero(Importe::Desde(GG), 2)));
        kilos("H", H);
        kilos("N", H);
        kilos("I", I);
        kilos("J", J);
        pesos("JJ", JJ);
        kilos("K", K);
        kilos("M", M);
        kilos("P", P);
        kilos("tote", tote);
        kilos("TOTS", TOTS);
        kilos("TOTG", TOTG);
        srv.AgregarDatosReporte(QStringLiteral("FLDDESDE"), Formato::Fecha(dteDesde));
        srv.AgregarDatosReporte(QStringLiteral("FLDFIN111"), Formato::Fecha(dtehasta));
        return srv.ShowReportRS(43, especie, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCteKg.GetPosicionCereales"))
}

// El año de trabajo de la empresa de demostración es coherente como lo dejaría el programa: cada
// asiento cuadra, cada comprobante de caja con sus renglones y su asiento, las cuentas colectivas
// contra la cuenta corriente y las de IVA contra el libro (la conciliación del propio programa), los
// cheques en cartera contra su cuenta y las aplicaciones contra los ítems que cancelaron.
#include "demostracion_prueba.h"
#include "PadronPrueba.h"
#include "core/base/Importe.h"
#include "ledger/clsContabilidad.h"

using namespace basConexiones;

namespace {

class CoherenciaDemostracion : public PruebaDemostracion {};

qint64 Contar(const QString& sql, const Valores& v = {}) { return GetRs(sql, v).Valor(0).toLongLong(); }

TEST_P(CoherenciaDemostracion, CadaAsientoCuadraYCadaComprobanteConSuAsiento) {
    // Ningún asiento descuadrado, y hay asientos de cada sección del año.
    Recordset a = GetRs(QStringLiteral("SELECT NroAsiento, SUM(Debe), SUM(Haber), COUNT(*) FROM Asientos GROUP BY NroAsiento"));
    ASSERT_GT(a.RecordCount(), 100);
    for (; !a.Eof(); a.MoveNext()) {
        EXPECT_EQ(Importe::Desde(a.Valor(1)), Importe::Desde(a.Valor(2))) << "asiento " << a.Valor(0).toLongLong();
        EXPECT_GE(a.Valor(3).toLongLong(), 2) << "asiento " << a.Valor(0).toLongLong();
    }
    for (int seccion : {10, 12, 13, 50, 62})
        EXPECT_GT(Contar(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE NroAsiento BETWEEN ? AND ?"),
                         {seccion * 1000000, seccion * 1000000 + 999999}),
                  0)
            << "sección " << seccion;
    // Cada comprobante de caja: sus totales, los de sus renglones y su asiento, y cada renglón con su
    // renglón del asiento (misma cuenta e importes).
    Recordset m = GetRs(QStringLiteral(
        "SELECT m.MovCajaId, m.AsientoId, m.Debe, m.Haber, (SELECT SUM(d.Debe) FROM MovCajaDetalle d WHERE d.MovCajaId = m.MovCajaId), "
        "(SELECT SUM(d.Haber) FROM MovCajaDetalle d WHERE d.MovCajaId = m.MovCajaId), "
        "(SELECT SUM(x.Debe) FROM Asientos x WHERE x.NroAsiento = m.AsientoId) FROM MovCaja m"));
    ASSERT_GT(m.RecordCount(), 80);
    for (; !m.Eof(); m.MoveNext()) {
        SCOPED_TRACE("comprobante de caja, asiento " + m.Valor(1).toString().toStdString());
        const Importe total = Importe::Desde(m.Valor(2));
        EXPECT_EQ(Importe::Desde(m.Valor(3)), total);
        EXPECT_EQ(Importe::Desde(m.Valor(4)), total);
        EXPECT_EQ(Importe::Desde(m.Valor(5)), total);
        EXPECT_EQ(Importe::Desde(m.Valor(6)), total);
    }
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM MovCajaDetalle d JOIN MovCaja m ON m.MovCajaId = d.MovCajaId "
                                    "LEFT JOIN Asientos a ON a.AsientoId = d.AsientoId AND a.NroAsiento = m.AsientoId "
                                    "AND a.CuentaContableId = d.CuentaContableId AND a.Debe = d.Debe AND a.Haber = d.Haber "
                                    "WHERE a.AsientoId IS NULL")),
              0);
    // Los números de cada tipo de comprobante, sin repetir ni saltear.
    Recordset n = GetRs(QStringLiteral("SELECT TipoComprobanteId, COUNT(*), COUNT(DISTINCT Nro), MAX(Nro) FROM MovCaja GROUP BY TipoComprobanteId"));
    for (; !n.Eof(); n.MoveNext()) {
        EXPECT_EQ(n.Valor(1).toLongLong(), n.Valor(2).toLongLong()) << "tipo " << n.Valor(0).toInt();
        EXPECT_EQ(n.Valor(1).toLongLong(), n.Valor(3).toLongLong()) << "tipo " << n.Valor(0).toInt();
    }
}

TEST_P(CoherenciaDemostracion, LaConciliacionDelProgramaNoEncuentraDiferencias) {
    // Las colectivas contra la cuenta corriente de las partes de sus categorías (todo el año) y cada
    // cuenta de IVA contra el libro de su mes.
    int colectivas = 0, meses = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        Recordset r = clsContabilidad().FilasConciliacionFinal(QDate(2026, mes, 1));
        for (; !r.Eof(); r.MoveNext()) {
            const QString cuenta = r.Valor(QStringLiteral("Codigo")).toString();
            const Importe conta = Importe::Desde(r.Valor(QStringLiteral("Conta")));
            if (r.Valor(QStringLiteral("TrabajaCon")).toString().trimmed() == QLatin1String("IVA")) {
                EXPECT_EQ(conta.Abs(), Importe::Desde(r.Valor(QStringLiteral("IVA"))).Abs()) << cuenta.toStdString() << " mes " << mes;
                if (!conta.EsCero()) ++meses;
            } else if (mes == 12) {
                EXPECT_EQ(conta, Importe::Desde(r.Valor(QStringLiteral("CtaCte")))) << cuenta.toStdString();
                if (!conta.EsCero()) ++colectivas;
            }
        }
    }
    EXPECT_GE(colectivas, 3);
    EXPECT_GE(meses, 20);
    // Cada parte: el saldo de su cuenta corriente es el de sus renglones de la cuenta de su categoría.
    Recordset p = GetRs(QStringLiteral(
        "SELECT c.NroCtaCte, (SELECT SUM(CASE WHEN x.DH = 1 THEN x.Importe ELSE -x.Importe END) FROM CtaCte x WHERE x.ClienteId = c.ClienteId), "
        "(SELECT SUM(a.Debe - a.Haber) FROM Asientos a WHERE a.ClienteId = c.ClienteId AND a.CuentaContableId = k.CuentaContableId) "
        "FROM Clientes c JOIN Categorias k ON k.CategoriaId = c.CategoriaId"));
    for (; !p.Eof(); p.MoveNext())
        EXPECT_EQ(Importe::Desde(p.Valor(1)), Importe::Desde(p.Valor(2))) << "parte " << p.Valor(0).toInt();
    // Los totales de cuenta corriente que guarda cada parte son los de sus renglones.
    EXPECT_EQ(TotalesCtaCteDistintos(), QStringList());
    EXPECT_GE(Contar(QStringLiteral("SELECT COUNT(*) FROM Clientes WHERE CtaCteFilas > 10 AND CtaCteDiezmilesimos <> 0")), 3);
    // Los cheques de terceros en cartera son el saldo de valores a depositar.
    EXPECT_EQ(Importe::Desde(ValorConsulta(QStringLiteral(
                  "SELECT SUM(Importe) FROM CarteraCheques WHERE CarteraChequeEstadoId = 1 AND CuentaContableId IS NULL"))),
              Importe::Desde(ValorConsulta(QStringLiteral(
                  "SELECT SUM(a.Debe - a.Haber) FROM Asientos a JOIN PlanCuentas p ON p.CuentaContableId = a.CuentaContableId "
                  "WHERE p.Codigo = '01010103'"))));
    // Cada ítem aplicado quedó cancelado, y cada aplicación tomada tiene su comprobante.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM AplicacionesPagoDetalle d LEFT JOIN CtaCte c ON c.CtaCteId = d.MoNumero "
                                    "WHERE c.CtaCteId IS NULL OR COALESCE(c.Cancelado, 0) <> 1")),
              0);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM AplicacionesPago a WHERE a.Tomado = 1 AND NOT EXISTS "
                                    "(SELECT 1 FROM MovCaja m WHERE m.AplicacionPagoId = a.AplicacionPagoId)")),
              0);
}

ERP_INSTANCIAR_MOTORES(CoherenciaDemostracion);

} // namespace

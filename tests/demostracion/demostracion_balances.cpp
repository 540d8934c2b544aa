// Cada balance de sumas y saldos sobre la empresa de demostración imprime cifras: a la fecha, en
// dólares (cada renglón con la cotización de su día), entre fechas, presupuestado, del contador, por
// centros de costos, de conceptos, de fábrica y los saldos por períodos.
#include "demostracion_prueba.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Opciones.h"
#include "ledger/clsContabilidad.h"
#include "reports/GrabadorReportes.h"
#include <functional>

namespace {

class BalancesDemostracion : public PruebaDemostracion {
protected:
    /// Las cifras distintas de cero de las filas (los campos numéricos que no son ids ni niveles).
    static int Cifras(Recordset r) {
        int n = 0;
        if (r.IsNothing()) return 0;
        for (r.MoveFirst(); !r.Eof(); r.MoveNext())
            for (int i = 0; i < r.FieldCount(); ++i) {
                const InfoCampo& c = r.Info(i);
                if (!Ado::EsNumero(c.Type) || c.Name.endsWith(QLatin1String("id"), Qt::CaseInsensitive)) continue;
                if (!Importe::Desde(r.Valor(i)).EsCero()) ++n;
            }
        return n;
    }
};

TEST_P(BalancesDemostracion, CadaBalanceImprimeCifras) {
    const QDate hasta = Hoy(), desde = QDate(2026, 1, 1);
    struct Caso {
        const char* nombre;
        std::function<void(clsContabilidad&)> imprimir;
    };
    const std::vector<Caso> casos{
        {"a la fecha", [&](clsContabilidad& c) { c.GetBalance(hasta, false, false, false, false, false, false, false); }},
        {"en dólares", [&](clsContabilidad& c) { c.GetBalance(hasta, false, false, false, true, false, false, false); }},
        {"presupuestado", [&](clsContabilidad& c) { c.GetBalance(hasta, false, false, false, false, false, false, true); }},
        {"entre fechas", [&](clsContabilidad& c) { c.GetBalanceEntreFechas(desde, hasta, false, false, false); }},
        {"del contador", [&](clsContabilidad& c) { c.GetBalanceContador(hasta, false); }},
        {"por centros de costos", [&](clsContabilidad& c) { c.GetBalanceCentroCostos(hasta, desde, false, false); }},
        {"de conceptos", [&](clsContabilidad& c) { c.GetBalanceConceptos(hasta, false); }},
        {"de fábrica por producto", [&](clsContabilidad& c) { c.GetBalanceFabricaPrducto(hasta, 0, false, false, false, QString()); }},
        {"de fábrica", [&](clsContabilidad& c) { c.GetBalanceFabrica(hasta, 0, false, false); }},
        {"de fábrica por localización", [&](clsContabilidad& c) { c.GetBalanceFabricaLocalizacion(hasta, 0, false); }},
        {"de ingresos y egresos por producto", [&](clsContabilidad& c) { c.GetBalanceIngEgrProducto(hasta, 0, false); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        dialogos().Limpiar();
        GrabadorReportes::Guardia g;
        clsContabilidad conta;
        try {
            caso.imprimir(conta);
        } catch (const ErrorErp& e) {
            ADD_FAILURE() << e.Description.toStdString();
            continue;
        }
        EXPECT_TRUE(dialogos().Textos().isEmpty()) << dialogos().Textos().join(" | ").toStdString();
        ASSERT_EQ(g->Pedidos.size(), 1u);
        EXPECT_GT(Cifras(g->Pedidos[0].Filas), 0);
    }
    // Los saldos por períodos de la caja y las ventas de mercaderías, mes por mes.
    QDate inicio(2026, 1, 1);
    const QString cuentas = QString::number(Cuenta("01010101")) + QLatin1Char(',') + QString::number(Cuenta("04010113"));
    EXPECT_GT(Cifras(clsContabilidad().GetSaldosPeriodos(inicio, hasta, 2, 1, cuentas)), 0);
}

TEST_P(BalancesDemostracion, ElAsientoDe2019TieneSusCuentasYLaCotizacionDeSuDia) {
    // Ningún renglón sin su cuenta del plan, y cada día con renglones tiene su cotización.
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM Asientos a LEFT JOIN PlanCuentas p ON p.CuentaContableId = a.CuentaContableId "
                                           "WHERE p.CuentaContableId IS NULL OR COALESCE(a.Codigo, '') <> p.Codigo"))
                  .toInt(),
              0);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM Asientos a WHERE NOT EXISTS (SELECT 1 FROM Cotizaciones c WHERE "
                                           "%1 = %2 AND c.Venta <> 0)")
                                .arg(basConexiones::ClaveDia(QStringLiteral("c.Fecha")), basConexiones::ClaveDia(QStringLiteral("a.Fecha"))))
                  .toInt(),
              0);
}

ERP_INSTANCIAR_MOTORES(BalancesDemostracion);

} // namespace

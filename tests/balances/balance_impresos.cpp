// El balance impreso: el texto exportado del 62 y del 1060 sobre un diario chico, comparado con
// el esperado escrito a mano (tests/balances/esperados); las cuentas en cero se imprimen justo con
// "Imprimir cuentas en cero" y el acumulado se va con "No Mostrar Acumulado".
#include "balances_prueba.h"
#include "ExportadoPrueba.h"
#include "core/base/Entorno.h"

namespace {

class BalanceImpreso : public PruebaBalances {
protected:
    void SetUp() override {
        PruebaBalances::SetUp();
        Entorno::SetReloj([] { return QDateTime(QDate(2024, 4, 2), QTime(9, 15)); });
        PlanGeneral();
        Asiento("01010101", "04010101", Dia(2024, 2, 10), 1000, 12000001);
        Asiento("05010101", "01010101", Dia(2024, 3, 5), Importe::DesdeTexto("300.50"), 12000002);
        Asiento("01010102", "01010101", Dia(2024, 3, 20), 500, 12000003);
    }
    void TearDown() override {
        Entorno::SetReloj({});
        PruebaBalances::TearDown();
    }
    // El texto del reporte con las filas del balance al 31/03/2024 y "alta".
    QStringList Impreso(int numero, int alta, bool presupuesto = false) {
        basBalance::Pedido p = Pedido(QDate(2024, 3, 31));
        p.presupuesto = presupuesto;
        return ExportadoTxt(carpeta(), numero, Filas(p),
                            {{"alta", alta}, {"flddesde", "31/03/2024"}, {"fldemi", "02/04/2024 09:15:00"}});
    }
    static QStringList Esperado(const QString& archivo) {
        return PruebaReportes::TextoEsperado(QStringLiteral("tests/balances/esperados/") + archivo);
    }
    // Los renglones que empiezan con un código de cuenta.
    static QStringList Cuentas(const QStringList& renglones) {
        QStringList c;
        for (const QString& r : renglones) {
            const QString primero = r.section(QLatin1Char(';'), 0, 0);
            if (primero.size() == 8 && primero.toLongLong() > 0) c << primero;
        }
        return c;
    }
};

TEST_P(BalanceImpreso, ElBalanceConLasCuentasEnCeroYSinElAcumulado) {
    EXPECT_EQ(Impreso(62, 0), Esperado(QStringLiteral("62.txt")));
    EXPECT_EQ(Impreso(62, 3), Esperado(QStringLiteral("62_sin_ceros_ni_acumulado.txt")));
}

TEST_P(BalanceImpreso, LasCuentasEnCeroSeImprimenSoloConSuCasilla) {
    const QStringList enCero = {"02000000", "02010000", "02010100", "02010101", "05010102"};
    for (int alta : {0, 1, 2, 3}) {
        SCOPED_TRACE(alta);
        const QStringList cuentas = Cuentas(Impreso(62, alta));
        for (const QString& c : enCero) EXPECT_EQ(cuentas.contains(c), alta == 0 || alta == 2) << c.toStdString();
        EXPECT_TRUE(cuentas.contains("01010101"));
        EXPECT_EQ(cuentas.size(), alta == 0 || alta == 2 ? 18 : 13);
    }
}

TEST_P(BalanceImpreso, ElPresupuestadoConLoQueFaltaEjecutar) {
    EXPECT_EQ(Impreso(1060, 1, true), Esperado(QStringLiteral("1060.txt")));
}

} // namespace

ERP_INSTANCIAR_MOTORES(BalanceImpreso);

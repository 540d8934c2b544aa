// La ventana "Balance de Sumas y Saldos" abierta desde su ítem del menú: su estado inicial, la
// fecha desde que sigue a su casilla, lo que pide "Imprimir" con cada casilla (las de exclusión
// invertidas), las ramas de los otros balances, un error que no cierra la ventana y "Salir".
#include "balances_prueba.h"
#include "balances/FrmBalance.h"
#include "core/base/Entorno.h"
#include "core/principal/MDIMenu.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

class VentanaBalance : public PruebaBalances {
protected:
    void SetUp() override {
        PruebaBalances::SetUp();
        Entorno::SetReloj([] { return QDateTime(QDate(2024, 3, 15), QTime(9, 0)); });
        PlanGeneral();
        PrefijosAjuste(QStringLiteral("77"), QStringLiteral("78"));
        Asiento("01010101", "04010101", Dia(2024, 3, 5), 1000, 12000001);
        Asiento("01010101", "04010101", Dia(2024, 3, 6), 10, 77000001);   // ajuste por inflación
        Asiento("01010101", "04010101", Dia(2024, 3, 7), 20, 78000001);   // ajuste impositivo
    }
    void TearDown() override {
        basUsuarios::CerrarSesion();
        Entorno::SetReloj({});
        PruebaBalances::TearDown();
    }
    FrmBalance* Abrir(MDIMenu& m) {
        m.EjecutarMenu(QStringLiteral("mnuBalance"));
        QMdiSubWindow* sub = m.Area()->activeSubWindow();
        auto* w = sub ? qobject_cast<FrmBalance*>(sub->widget()) : nullptr;
        if (w) PantallaPrueba::Activar(w);
        return w;
    }
    // Lo que pide "Imprimir": el reporte, "alta" y el debe de la caja en el período.
    static QString Imprimir(FrmBalance* w) {
        const auto pedidos = Pedidos([w] { w->CmdData[1]->click(); });
        if (pedidos.empty()) return QStringLiteral("nada");
        const PedidoReporte& p = pedidos[0];
        return QStringLiteral("%1 alta %2 caja %3")
            .arg(p.Numero)
            .arg(p.Valor("alta").value_or(QVariant()).toInt())
            .arg(FilaDe(p.Filas, "01010101").section('|', 2, 2));
    }
};

TEST_P(VentanaBalance, DesdeSuItemConSuEstadoInicialYLoQuePideCadaCasilla) {
    Ingresar();
    MDIMenu m;
    m.show();
    FrmBalance* w = Abrir(m);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Balance de Sumas y Saldos");
    const QStringList textos = {"Imprimir cuentas en cero", "Imprimir balance contador", "No Mostrar Acumulado", "Incluir asiento de cierre",
                                "Unificado", "Con fecha desde", "Dolares", "Excluir Asientos de Ajuste por Inflacion",
                                "Excluir Asientos de Ajuste Impositivo", "Presupuestado"};
    for (int i = 0; i < textos.size(); ++i) {
        EXPECT_EQ(w->Chk(i)->text(), textos[i]);
        EXPECT_EQ(w->Chk(i)->isChecked(), i == FrmBalance::ExcluirAjusteInflacion || i == FrmBalance::ExcluirAjusteImpositivo) << i;
    }
    EXPECT_EQ(w->Hasta()->date(), QDate(2024, 3, 15));
    EXPECT_EQ(w->Desde()->date(), QDate(2024, 3, 1));
    EXPECT_FALSE(w->Desde()->isEnabled());
    EXPECT_EQ(w->CmdData[1]->text(), "Imprimir");
    EXPECT_EQ(w->CmdData[2]->text(), "Salir");

    // La fecha desde sigue a su casilla; las otras casillas no la tocan.
    for (int i : {0, 1, 2, 3, 6, 9}) {
        w->Chk(i)->click();
        EXPECT_FALSE(w->Desde()->isEnabled()) << i;
        w->Chk(i)->click();
    }
    for (bool habilitada : {true, false, true, false}) {
        w->Chk(FrmBalance::ConFechaDesde)->click();
        EXPECT_EQ(w->Desde()->isEnabled(), habilitada);
    }

    // Sin tocar nada: a hoy, sin las cuentas en cero ni los ajustes.
    w->Hasta()->setDate(QDate(2024, 3, 31));
    EXPECT_EQ(Imprimir(w), "62 alta 1 caja 1000.00");
    // Las casillas de exclusión en blanco incluyen los dos ajustes.
    w->Chk(FrmBalance::ExcluirAjusteInflacion)->click();
    EXPECT_EQ(Imprimir(w), "62 alta 1 caja 1010.00");
    w->Chk(FrmBalance::ExcluirAjusteImpositivo)->click();
    EXPECT_EQ(Imprimir(w), "62 alta 1 caja 1030.00");
    // Cuentas en cero y sin el acumulado.
    w->Chk(FrmBalance::CuentasEnCero)->click();
    w->Chk(FrmBalance::NoMostrarAcumulado)->click();
    EXPECT_EQ(Imprimir(w), "62 alta 2 caja 1030.00");
    // Presupuestado: el 1060 (la caja no tiene presupuesto).
    w->Chk(FrmBalance::Presupuestado)->click();
    EXPECT_EQ(Imprimir(w), "1060 alta 2 caja ");
    w->Chk(FrmBalance::Presupuestado)->click();
    EXPECT_TRUE(dialogos().Mostrados().empty()) << dialogos().Textos().join('|').toStdString();

    // Con fecha desde, el balance entre fechas: las casillas del contador, de dólares, de exclusión y
    // del presupuesto no cuentan (los ajustes entran siempre).
    const int ignoradas[] = {FrmBalance::BalanceContador, FrmBalance::Dolares, FrmBalance::ExcluirAjusteInflacion,
                             FrmBalance::ExcluirAjusteImpositivo, FrmBalance::Presupuestado};
    w->Chk(FrmBalance::ConFechaDesde)->click();
    for (int i : ignoradas) w->Chk(i)->click();
    const auto entreFechas = Pedidos([w] { w->CmdData[1]->click(); });
    ASSERT_EQ(entreFechas.size(), 1u) << dialogos().Textos().join('|').toStdString();
    EXPECT_EQ(entreFechas[0].Numero, 62);
    EXPECT_EQ(FilaDe(entreFechas[0].Filas, "01010101").section('|', 2), "1030.00|0.00|1030.00|1030.00|4");
    // La fecha desde acota el acumulado (el día 6 en adelante: los dos ajustes).
    w->Desde()->setDate(QDate(2024, 3, 6));
    EXPECT_EQ(FilaDe(Pedidos([w] { w->CmdData[1]->click(); })[0].Filas, "01010101").section('|', 2), "1030.00|0.00|1030.00|30.00|4");
    for (int i : ignoradas) w->Chk(i)->click();
    w->Chk(FrmBalance::ConFechaDesde)->click();
    EXPECT_TRUE(dialogos().Mostrados().empty()) << dialogos().Textos().join('|').toStdString();

    // Los otros balances van antes que el balance a la fecha.
    struct Rama {
        std::vector<int> casillas;
        const char* mensaje;
    };
    // (El unificado va antes que el del contador; esta empresa no tiene segunda base.)
    // El del contador (con "Dolares", que no cuenta) sobre este plan sin categorías ni cuentas integradoras.
    const Rama ramas[] = {{{FrmBalance::Unificado, FrmBalance::BalanceContador}, "No se encuentra la base de datos durirodoriruv"},
                          {{FrmBalance::BalanceContador, FrmBalance::Dolares},
                           "Hay cuentas sin asignar categoria (A,P,Q,E)|Hay cuentas sin asignar categoria (A,P,Q,E)|"
                           "La cuenta 01010101 no tiene cuenta integradora en el plan de cuentas"}};
    for (const Rama& r : ramas) {
        for (int i : r.casillas) w->Chk(i)->click();
        dialogos().Limpiar();
        EXPECT_EQ(Imprimir(w), "nada");
        EXPECT_EQ(dialogos().Textos().join('|'), QString::fromUtf8(r.mensaje));
        for (int i : r.casillas) w->Chk(i)->click();
    }

    // Un balance que falla (dólares sin cotización) avisa, no imprime y deja la ventana como estaba.
    w->Chk(FrmBalance::Dolares)->click();
    dialogos().Limpiar();
    EXPECT_EQ(Imprimir(w), "nada");
    EXPECT_TRUE(dialogos().Textos().join('|').contains("No hay cotización del dólar para el día 05/03/2024"));
    EXPECT_TRUE(w->Chk(FrmBalance::Dolares)->isChecked());
    EXPECT_TRUE(w->isVisible());

    // "Salir" cierra la ventana.
    w->CmdData[2]->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m.Area()->subWindowList().isEmpty());
}

TEST_P(VentanaBalance, CadaUnificadoNombraLaSegundaBaseDeLaInstalacion) {
    // Ninguna de estas bases existe: el mensaje dice qué base nombró la ventana en cada impresión.
    struct Caso {
        const char* opcion;
        const char* aLaFecha;
        const char* entreFechas;
    };
    const Caso casos[] = {{"", "durirodoriruv", "durirodoriruv"},
                          {"instBaseUnificadaPropia", "centralgarvo", "durirodoriruv"},
                          {"instBaseUnificadaGemela", "rodevizurezuru2", "rodevizurezuru2"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opcion);
        Opciones::Limpiar();
        if (*c.opcion) Opciones::Activar(QLatin1String(c.opcion));
        FrmBalance w;
        w.Chk(FrmBalance::Unificado)->setChecked(true);
        // Dos impresiones seguidas: cada una nombra su base.
        for (bool desde : {false, true, false}) {
            w.Chk(FrmBalance::ConFechaDesde)->setChecked(desde);
            dialogos().Limpiar();
            EXPECT_EQ(Imprimir(&w), "nada");
            EXPECT_EQ(dialogos().Textos().join('|'), QStringLiteral("No se encuentra la base de datos ") + (desde ? c.entreFechas : c.aLaFecha));
        }
    }
}

TEST_P(VentanaBalance, ConCentroDeCostosLaCasillaUnificadoEsCostos) {
    Opciones::Activar(QStringLiteral("instBalanceCentroCostos"));
    FrmBalance w;
    EXPECT_EQ(w.Chk(FrmBalance::Unificado)->text(), "Costos");
    w.Chk(FrmBalance::Unificado)->setChecked(true);
    // "Costos" imprime el balance por centros de costos con la fecha desde aunque su casilla no esté
    // tildada (y también con ella), en lugar del unificado.
    for (bool conDesde : {false, true}) {
        SCOPED_TRACE(conDesde);
        w.Chk(FrmBalance::ConFechaDesde)->setChecked(conDesde);
        w.Desde()->setDate(QDate(2024, 3, 6));
        const auto pedidos = Pedidos([&w] { w.CmdData[1]->click(); });
        ASSERT_EQ(pedidos.size(), 1u) << dialogos().Textos().join('|').toStdString();
        EXPECT_EQ(pedidos[0].Numero, 132);
        EXPECT_EQ(pedidos[0].Valor("flddesde").value_or(QVariant()).toString(), "06/03/2024");
        EXPECT_EQ(FilasTexto(pedidos[0].Filas, {"CODIGO", "Total:N"}), QStringList({"04010101|-30.00"}));
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(VentanaBalance);

/*
 * Builds the window for the trial balance and turns its boxes and dates into one call on conta_.
 * The constructor sets up the controls and their starting values; after that the widgets
 * themselves hold the choices, which are read again at each print. Imprimir first offers the job
 * to OtroBalance, which tries the special reports in order, and prints the plain balance only if
 * none applies.
 */
#include "balances/FrmBalance.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/sesion/Opciones.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <functional>

FrmBalance::FrmBalance(QWidget* padre)
    : FrmLibro(QStringLiteral("FrmBalance"), QStringLiteral("FrmBalance"), QStringLiteral("Balance de Sumas y Saldos"), padre) {
    try {
        form_.Marco(2, 120, 60, 5660, 3060);
        form_.Marco(0, 120, 3180, 5660, 800);
        // The last value of each entry is the control's index: for boxes it must be the Casilla
        // value that Chk() looks up, and for dates 1 is the end date and 0 the start date.
        form_.Agregar({{QStringLiteral("Hasta Fecha"), ::Control::Fecha, QString(), QString(), 2, 1500, 200, 1500, 1},
                       {QStringLiteral("Imprimir cuentas en cero"), ::Control::Casilla, QString(), QString(), 2, 240, 600, 4600, CuentasEnCero},
                       {QStringLiteral("Imprimir balance contador"), ::Control::Casilla, QString(), QString(), 2, 240, 900, 4600, BalanceContador},
                       {QStringLiteral("Incluir asiento de cierre"), ::Control::Casilla, QString(), QString(), 2, 240, 1200, 4600, AsientoCierre},
                       {QStringLiteral("Dolares"), ::Control::Casilla, QString(), QString(), 2, 240, 1500, 4600, Dolares},
                       {QStringLiteral("Con fecha desde"), ::Control::Casilla, QString(), QString(), 2, 240, 1800, 2100, ConFechaDesde},
                       {QString(), ::Control::Fecha, QString(), QString(), 2, 2400, 1800, 1500, 0},
                       {QStringLiteral("Excluir Asientos de Ajuste por Inflacion"), ::Control::Casilla, QString(), QString(), 2, 240, 2100, 4600,
                        ExcluirAjusteInflacion},
                       {QStringLiteral("Excluir Asientos de Ajuste Impositivo"), ::Control::Casilla, QString(), QString(), 2, 240, 2400, 4600,
                        ExcluirAjusteImpositivo},
                       {QStringLiteral("Presupuestado"), ::Control::Casilla, QString(), QString(), 2, 240, 2700, 4600, Presupuestado},
                       {QStringLiteral("No Mostrar Acumulado"), ::Control::Casilla, QString(), QString(), 0, 240, 120, 2700, NoMostrarAcumulado},
                       {QStringLiteral("Unificado"), ::Control::Casilla, QString(), QString(), 0, 240, 420, 2700, Unificado}});
        form_.Auxiliares();
        Chk(ExcluirAjusteInflacion)->setChecked(true);
        Chk(ExcluirAjusteImpositivo)->setChecked(true);
        // Only the label changes. The box keeps its index, and OtroBalance checks the same option
        // to send it to the cost centre report.
        if (Opcion(QStringLiteral("instBalanceCentroCostos"))) Chk(Unificado)->setText(QStringLiteral("Costos"));
        // La fecha desde empieza en el primero del mes de la fecha hasta y solo se usa con su casilla.
        const QDate hoy = Entorno::Ahora().date();
        // Both dates come from one reading of the clock: opened on 17 March, the range is 1 to 17
        // March. Changing the end date later does not move the start date.
        Hasta()->setDate(hoy);
        Desde()->setDate(QDate(hoy.year(), hoy.month(), 1));
        Desde()->setEnabled(false);
        // The signal fires only on a change, hence the explicit disabling above for the box's
        // initial unticked state. Disabling keeps the date, which ImprimirCentroCostos still
        // reads.
        connect(Chk(ConFechaDesde), &QCheckBox::toggled, this, [this](bool tildada) { Desde()->setEnabled(tildada); });
        form_.AjustarEtiquetas();
        Botones(5900, 3360);
        // Primero lo de abajo (el acumulado, el unificado y los botones), después las fechas y las casillas.
        QWidget* orden[] = {Chk(NoMostrarAcumulado), Chk(Unificado), CmdData[1], CmdData[2], Hasta(), Chk(CuentasEnCero),
                            Chk(BalanceContador), Chk(AsientoCierre), Chk(Dolares), Chk(ConFechaDesde), Desde(),
                            Chk(ExcluirAjusteInflacion), Chk(ExcluirAjusteImpositivo), Chk(Presupuestado)};
        // Each call links one neighbouring pair, so the 14 controls need 13 calls, made from first
        // to last for the chain to hold.
        for (size_t i = 1; i < std::size(orden); ++i) setTabOrder(orden[i - 1], orden[i]);
    }
    ERP_MANEJAR(QStringLiteral("FrmBalance.Form_Load"))
}

QString FrmBalance::SegundaBaseEntreFechas() {
    // La base propia de la instalación es solo para el unificado a una fecha: entre fechas, la general.
    if (Opcion(QStringLiteral("instBaseUnificadaPropia"))) return QStringLiteral("durirodoriruv");
    return clsContabilidad::SegundaBase();
}

// Here the end date goes first and the start date second, the reverse of the other calls that take
// two dates. No box is passed on.
void FrmBalance::ImprimirCentroCostos() {
    // Con la fecha desde aunque su casilla no esté tildada.
    conta_.GetBalanceCentroCostos(Hasta()->date(), Desde()->date(), false, false);
}

// The conditions are evaluated while the table is built, but only the chosen lambda runs. Order
// matters because the conditions overlap: with a start date and Unificado ticked but no cost
// centre option, the second and third entries both hold, and the second must win. The accountant's
// balance is last, so its box has no effect when either of the other two is ticked.
bool FrmBalance::OtroBalance() {
    const bool desde = Chk(ConFechaDesde)->isChecked();
    const bool unificado = Chk(Unificado)->isChecked();
    const bool costos = Opcion(QStringLiteral("instBalanceCentroCostos"));
    // Las ramas en su orden; la primera que corresponde imprime su balance.
    const struct {
        bool corresponde;
        std::function<void()> imprimir;
    } ramas[] = {{desde && unificado && costos, [this] { ImprimirCentroCostos(); }},
                 {desde && unificado, [this] {
                      // baseNegro stays set in conta_ between prints, so each unified branch
                      // assigns it just before its call; otherwise the name left by the other
                      // branch would be used.
                      conta_.baseNegro = SegundaBaseEntreFechas();
                      conta_.GetBalanceUnificadoFechas(Desde()->date(), Hasta()->date(), Chk(CuentasEnCero)->isChecked(),
                                                       Chk(NoMostrarAcumulado)->isChecked(), Chk(AsientoCierre)->isChecked());
                  }},
                 // Entre fechas: las casillas del contador, de dólares, de ajustes y del presupuesto no cuentan.
                 {desde, [this] {
                      conta_.GetBalanceEntreFechas(Desde()->date(), Hasta()->date(), Chk(CuentasEnCero)->isChecked(),
                                                   Chk(NoMostrarAcumulado)->isChecked(), Chk(AsientoCierre)->isChecked());
                  }},
                 {unificado && costos, [this] { ImprimirCentroCostos(); }},
                 {unificado, [this] {
                      conta_.baseNegro = clsContabilidad::SegundaBase();
                      conta_.GetBalanceUnificado(Hasta()->date(), Chk(CuentasEnCero)->isChecked(), Chk(NoMostrarAcumulado)->isChecked(),
                                                 Chk(AsientoCierre)->isChecked());
                  }},
                 {Chk(BalanceContador)->isChecked(), [this] { conta_.GetBalanceContador(Hasta()->date(), Chk(CuentasEnCero)->isChecked()); }}};
    for (const auto& r : ramas) {
        if (!r.corresponde) continue;
        r.imprimir();
        return true;
    }
    return false;
}

void FrmBalance::Imprimir() {
    if (OtroBalance()) return;
    // Seven booleans follow the date, so the compiler would not notice two of them swapped. The
    // two exclusion boxes are negated: as the window opens, both are ticked and both arguments are
    // false.
    conta_.GetBalance(Hasta()->date(), Chk(CuentasEnCero)->isChecked(), Chk(NoMostrarAcumulado)->isChecked(),
                      Chk(AsientoCierre)->isChecked(), Chk(Dolares)->isChecked(), !Chk(ExcluirAjusteInflacion)->isChecked(),
                      !Chk(ExcluirAjusteImpositivo)->isChecked(), Chk(Presupuestado)->isChecked());
}

ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmBalance"), [] { return new FrmBalance(); });
}

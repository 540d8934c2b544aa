// Los listados de cheques propios (por vencimiento, por día de registro y por período), la planilla
// de saldos de las cuentas bancarias, la impresión de cheques propios en los formularios de cada
// banco y la ventana "Consulta de Cheques Propios".
#include "cheques_prueba.h"
#include "ExportadoPrueba.h"
#include "cheques/FrmResumenChequesPropios.h"
#include "core/ayudas/FrmGrilla.h"
#include "core/base/Entorno.h"
#include "core/sesion/Opciones.h"
#include "platform/Grilla.h"
#include "reports/GrabadorReportes.h"
#include "ReportesPrueba.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace basConexiones;
using namespace PantallaPrueba;

namespace {

// Midnight of the day, the form in which these tests store their dates.
QDateTime DiaPrueba(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// Common ground for the listing, bank sheet and printing fixtures: helpers that insert orders,
// cheques and ledger entries directly with SQL, and others that read what was sent to the report
// recorder.
class ChequesPropios : public PruebaCheques {
protected:
    // Options outlive a single test body, so they are turned off here, which also covers a test
    // that leaves early through a failed ASSERT. A test that activates an option missing from this
    // list has to turn it off itself.
    void TearDown() override {
        for (const char* o : {"optChequeDepositKind", "optNoBankSheet", "optBankSheetCompanyGroup", "optChequeFormSheets",
                              "optChequeFormByAccountName", "optChequeFormsMacroGalicia", "optChequeFormsTwoAccounts"})
            Opciones::Apagar(QLatin1String(o));
        PruebaCheques::TearDown();
    }
    /// Una orden de pago con su parte (o sin ella) y su nota.
    static qint64 orden(qint64 nro, const QVariant& cliente, const QDate& fecha = QDate(2024, 3, 1), const QString& nota = QString()) {
        EjecutarDirecto(QStringLiteral("INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, Fecha, ClienteId, Nota) VALUES (1, 1, ?, ?, ?, ?)"),
                        {nro, DiaPrueba(fecha), cliente, nota});
        return ValorConsulta(QStringLiteral("SELECT MAX(MovCajaId) FROM MovCaja")).toLongLong();
    }
    // Filled by position in the tests, so the order of the fields is part of its use: {"2",
    // galicia, o, {2024, 3, 16}, 2, 200, 2} sets state 2, amount 200 and type 2. Adding a field in
    // the middle would silently shift those values.
    struct Propio {
        QString nro;
        qint64 cuenta = 0;
        qint64 mov = 0;
        QDate vence;
        int estado = 2;
        int importe = 100;
        int tipo = 1;
        int noConciliado = 1;
    };
    /// Un cheque propio registrado con su orden (fecha de la orden) y su renglón en ella.
    static qint64 propio(const Propio& p) {
        const QVariant fecha = ValorConsulta(QStringLiteral("SELECT Fecha FROM MovCaja WHERE MovCajaId = ?"), {p.mov});
        EjecutarDirecto(QStringLiteral("INSERT INTO CarteraCheques (Nro, MovCajaId, FECHA, CarteraChequeEstadoId, NroCheque, FCheque, FVto, Importe, "
                                       "CUITLibrador, ParaDepositar, CuentaContableId, borrado) VALUES (1, ?, ?, ?, ?, ?, ?, ?, '30111111118', ?, ?, 0)"),
                        {p.mov, fecha, p.estado, p.nro, fecha, DiaPrueba(p.vence), p.importe, p.tipo, p.cuenta});
        EjecutarDirecto(QStringLiteral("INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, Haber, Fvto, NroCheque, noconciliado) "
                                       "VALUES (?, 1, ?, ?, ?, ?, ?)"),
                        {p.mov, p.cuenta, p.importe, DiaPrueba(p.vence), p.nro, p.noConciliado});
        return ValorConsulta(QStringLiteral("SELECT MAX(CarteraChequeId) FROM CarteraCheques")).toLongLong();
    }
    // The listings show debit minus credit as the book balance: 1000 and 250 on galicia give the
    // 750.00 expected in SaldoContable.
    static void asiento(qint64 cuenta, int debe, int haber) {
        EjecutarDirecto(QStringLiteral("INSERT INTO Asientos (CuentaContableId, Fecha, Debe, Haber) VALUES (?, ?, ?, ?)"),
                        {cuenta, DiaPrueba(QDate(2024, 3, 1)), debe, haber});
    }
    /// Las columnas dadas del único reporte pedido (o ninguno).
    static QStringList pedido(GrabadorReportes::Guardia& g, int numero, const QStringList& columnas) {
        // Leaves before Pedidos[0] is touched when there is no request, and ADD_FAILURE marks the
        // test as failed, so the empty list returned cannot pass for a correct result.
        if (g->Pedidos.size() != 1u) {
            ADD_FAILURE() << "pedidos: " << g->Pedidos.size();
            return {};
        }
        EXPECT_EQ(g->Pedidos[0].Numero, numero);
        return FilasTexto(g->Pedidos[0].Filas, columnas);
    }
    /// El texto exportado ("TXT") de un reporte con esas filas, en renglones.
    QStringList exportado(int reporte, const Recordset& filas) const { return ExportadoTxt(carpeta(), reporte, filas, {}); }
    // The expected text is found by report number: report 207 is compared with
    // tests/cheques/esperados/207.txt.
    static QStringList esperado(int reporte) {
        return PruebaReportes::TextoEsperado(QStringLiteral("tests/cheques/esperados/%1.txt").arg(reporte));
    }
};

// ---- por vencimiento y por día

class ListadosPorVencimiento : public ChequesPropios {
protected:
    void SetUp() override {
        ChequesPropios::SetUp();
        conParte = orden(45, perez);
        // An order with no party: its cheque shows up in the listing by due date and is left out
        // of the one by registration day.
        sinParte = orden(46, QVariant(), QDate(2024, 3, 5));
        propio({"300", galicia, conParte, {2024, 3, 20}, 2});
        // State 6, unlike the others; the listing by due date must still bring it.
        propio({"200", galicia, conParte, {2024, 4, 10}, 6});
        propio({"150", banco, sinParte, {2024, 3, 25}, 1});
        propio({"100", galicia, conParte, {2024, 3, 10}, 2});   // vencido antes de la fecha
        asiento(galicia, 1000, 250);
        asiento(banco, 0, 0);
    }
    qint64 conParte = 0, sinParte = 0;
};

// Asks for the cheques due from 15/03 on, so number 100, due on the 10th, is missing from every
// expected list. The third argument picks both the report and the order inside a bank: true gives
// 207 by number (200, 300), false gives 211 by due date (300 on 20/03, then 200 on 10/04).
TEST_P(ListadosPorVencimiento, LosQueVencenDesdeLaFechaDeTodoEstadoPorBancoYNumeroOPorVencimiento) {
    const QStringList columnas{"Banco", "NroCheque", "FVto", "Fecha", "Cliente", "nrocomp", "SaldoContable:N"};
    // With no party on the order, the Cliente column falls back to the drawer's CUIT that propio
    // stores. The bank sorts first because its name begins with digits.
    const QString nacion = QStringLiteral("0002BANCO NACION|150|25/03/2024|05/03/2024|30111111118|0001-00000046|0.00");
    const QString c300 = QStringLiteral("BANCO GALICIA CTA CTE|300|20/03/2024|01/03/2024|10-PEREZ JUAN|0001-00000045|750.00");
    const QString c200 = QStringLiteral("BANCO GALICIA CTA CTE|200|10/04/2024|01/03/2024|10-PEREZ JUAN|0001-00000045|750.00");
    struct Caso {
        const char* nombre;
        qint64 cuenta;
        bool resumen;
        int reporte;
        QStringList filas;
    } casos[] = {
        {"resumen: por banco y número", 0, true, 207, {nacion, c200, c300}},
        {"sin resumen: por banco, vencimiento y número", 0, false, 211, {nacion, c300, c200}},
        {"una cuenta", galicia, true, 207, {c200, c300}},
    };
    ClsCheques ch;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A guard for each case, because pedido demands exactly one recorded request.
        GrabadorReportes::Guardia g;
        EXPECT_TRUE(ch.GetListadoChequesPropiosVto(c.cuenta, QDate(2024, 3, 15), c.resumen));
        EXPECT_EQ(pedido(g, c.reporte, columnas), c.filas);
    }
    GrabadorReportes::Guardia g;
    // Nothing falls due from 01/06 on. The method returns false without a report and without any
    // message, whereas the listing by period does tell the user.
    EXPECT_FALSE(ch.GetListadoChequesPropiosVto(0, QDate(2024, 6, 1), true));
    EXPECT_TRUE(g->Pedidos.empty());
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

// Here the date is that of registration, not the due date, so number 100 comes out even though it
// falls due on 10/03. The order is by due date: 10/03, 20/03 and 10/04.
TEST_P(ListadosPorVencimiento, LosRegistradosUnDiaSoloConParte) {
    ClsCheques ch;
    {
        GrabadorReportes::Guardia g;
        EXPECT_TRUE(ch.GetListadoChequesPropios(0, QDate(2024, 3, 1), false));
        EXPECT_EQ(pedido(g, 211, {"NroCheque", "Cliente"}),
                  (QStringList{"100|        10-PEREZ JUAN", "300|        10-PEREZ JUAN", "200|        10-PEREZ JUAN"}));
    }
    {
        // El del 05/03 no tiene parte: no sale.
        GrabadorReportes::Guardia g;
        EXPECT_FALSE(ch.GetListadoChequesPropios(0, QDate(2024, 3, 5), true));
        EXPECT_TRUE(g->Pedidos.empty());
    }
}

// Takes the rows that the class really sends to each report and renders them with its design, so a
// change in either the query or the design shows up against the expected text.
TEST_P(ListadosPorVencimiento, ElDisenoPorBancoMuestraElSaldoContableYLosTotales) {
    ClsCheques ch;
    for (const auto& [resumen, reporte] : {std::pair{true, 207}, std::pair{false, 211}}) {
        SCOPED_TRACE(reporte);
        Recordset filas;
        {
            GrabadorReportes::Guardia g;
            ASSERT_TRUE(ch.GetListadoChequesPropiosVto(0, QDate(2024, 3, 15), resumen));
            // Copied out here because the guard and its recorded requests end with this block.
            filas = g->Pedidos.at(0).Filas;
        }
        EXPECT_EQ(exportado(reporte, filas), esperado(reporte));
    }
}

// ---- por período de vencimiento

class ListadoPorPeriodo : public ChequesPropios {
protected:
    void SetUp() override {
        ChequesPropios::SetUp();
        const qint64 o = orden(45, perez, QDate(2024, 3, 1), QStringLiteral("PAGO PROVEEDOR"));
        otra = orden(46, gomez, QDate(2024, 3, 5));
        propio({"1", galicia, o, {2024, 3, 13}});   // miércoles
        propio({"2", galicia, o, {2024, 3, 16}, 2, 200, 2});   // sábado
        propio({"3", galicia, o, {2024, 3, 22}});   // viernes
        propio({"4", galicia, o, {2024, 4, 5}});
        propio({"5", galicia, o, {2024, 5, 20}});
        propio({"6", galicia, o, {2024, 3, 14}, 6});   // rechazado
        propio({"7", banco, otra, {2024, 3, 20}});
        propio({"8", galicia, o, {2024, 3, 20}, 2, 100, 1, 0});   // conciliado
    }
    qint64 otra = 0;
};

// Emission dates are left null, so the due range and the account decide the rows: 7 is missing for
// being of another account and 6 for being rejected. Inside a period the order is by due date,
// which is why 8 (20/03) comes before 3 (22/03).
TEST_P(ListadoPorPeriodo, CadaCorteArmaSusPeriodosDesdeElPrimerVencimiento) {
    struct Caso {
        const char* nombre;
        int corte;
        QDate vto, vtoh;
        QStringList filas;
    } casos[] = {
        {"día", 1, {2024, 3, 13}, {2024, 3, 16},
         {"Vto desde 13/03/2024 hasta 13/03/2024|1", "Vto desde 16/03/2024 hasta 16/03/2024|2"}},
        {"semana desde un miércoles: de sábado a viernes; una semana sin cheques no deja filas", 2, {2024, 3, 13}, {2024, 5, 31},
         {"Vto desde 09/03/2024 hasta 15/03/2024|1", "Vto desde 16/03/2024 hasta 22/03/2024|2",
          "Vto desde 16/03/2024 hasta 22/03/2024|8", "Vto desde 16/03/2024 hasta 22/03/2024|3",
          "Vto desde 30/03/2024 hasta 05/04/2024|4", "Vto desde 18/05/2024 hasta 24/05/2024|5"}},
        {"quincena", 3, {2024, 3, 13}, {2024, 4, 30},
         {"Vto desde 13/03/2024 hasta 27/03/2024|1", "Vto desde 13/03/2024 hasta 27/03/2024|2",
          "Vto desde 13/03/2024 hasta 27/03/2024|8", "Vto desde 13/03/2024 hasta 27/03/2024|3",
          "Vto desde 28/03/2024 hasta 11/04/2024|4"}},
        {"mes desde el 20: hasta fin de mes, después desde el 1", 4, {2024, 3, 20}, {2024, 5, 31},
         {"Vto desde 20/03/2024 hasta 31/03/2024|8", "Vto desde 20/03/2024 hasta 31/03/2024|3",
          "Vto desde 01/04/2024 hasta 30/04/2024|4", "Vto desde 01/05/2024 hasta 31/05/2024|5"}},
        {"trimestre", 6, {2024, 3, 20}, {2024, 5, 31},
         {"Vto desde 20/03/2024 hasta 31/05/2024|8", "Vto desde 20/03/2024 hasta 31/05/2024|3",
          "Vto desde 20/03/2024 hasta 31/05/2024|4", "Vto desde 20/03/2024 hasta 31/05/2024|5"}},
        {"año", 8, {2024, 3, 21}, {2024, 12, 31},
         {"Vto desde 21/03/2024 hasta 31/12/2024|3", "Vto desde 21/03/2024 hasta 31/12/2024|4",
          "Vto desde 21/03/2024 hasta 31/12/2024|5"}},
    };
    ClsCheques ch;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        GrabadorReportes::Guardia g;
        EXPECT_TRUE(ch.GetListadoChequesPropiosDH(galicia, QDate(), QDate(), c.vto, c.vtoh, c.corte, false, 0));
        EXPECT_EQ(pedido(g, 224, {"Periodo", "NroCheque"}), c.filas);
    }
}

// The due range is fixed at 15/03 to 31/03 with a daily cut, and each case changes one of the
// other conditions. Emission is matched against the date of the order: just cheque 7 hangs from
// the one dated 05/03.
TEST_P(ListadoPorPeriodo, LasCondicionesDeEmisionCuentaConciliacionYTipo) {
    struct Caso {
        const char* nombre;
        qint64 cuenta;
        QDate desde, hasta;
        // When true it widens the list instead of narrowing it. Cheques 1 and 6 fall due on 13/03
        // and 14/03, before the range, and enter because they are unreconciled and fall due after
        // the emission date of 01/03. Cheque 8 is reconciled and stays, since it is inside the
        // range; 4 and 5 fall due after 31/03 and remain out.
        bool noConciliados;
        int tipo;
        bool conTipo;
        QStringList numeros;
    } casos[] = {
        {"todas las cuentas, sin emisión: el rechazado no", 0, {}, {}, false, 0, false, {"2", "7", "8", "3"}},
        {"emitidos el 05/03", 0, {2024, 3, 5}, {2024, 3, 5}, false, 0, false, {"7"}},
        {"emisión sin segunda fecha: la primera", 0, {2024, 3, 5}, {}, false, 0, false, {"7"}},
        {"sin conciliar: los del rango tal cual, más los no conciliados que vencen desde la emisión", galicia, {2024, 3, 1},
         {2024, 3, 1}, true, 0, false, {"1", "6", "2", "8", "3"}},
        {"tipo sin la opción: no filtra", galicia, {}, {}, false, 2, false, {"2", "8", "3"}},
        {"tipo con la opción", galicia, {}, {}, false, 2, true, {"2"}},
    };
    ClsCheques ch;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Set or cleared in every case, so that none depends on what the previous one left.
        // Without the option a type of 2 is ignored; with it, cheque 2 alone remains.
        if (c.conTipo) Opciones::Activar(QStringLiteral("optChequeDepositKind"));
        else Opciones::Apagar(QStringLiteral("optChequeDepositKind"));
        GrabadorReportes::Guardia g;
        EXPECT_TRUE(ch.GetListadoChequesPropiosDH(c.cuenta, c.desde, c.hasta, QDate(2024, 3, 15), QDate(2024, 3, 31), 1,
                                                  c.noConciliados, c.tipo));
        EXPECT_EQ(pedido(g, 224, {"NroCheque"}), c.numeros);
    }
    GrabadorReportes::Guardia g;
    // One day with a single cheque, to look at the remaining columns: the note comes from the
    // order, and type 2 is shown as Produccion.
    ASSERT_TRUE(ch.GetListadoChequesPropiosDH(galicia, QDate(), QDate(), QDate(2024, 3, 16), QDate(2024, 3, 16), 1, false, 0));
    EXPECT_EQ(pedido(g, 224, {"Banco", "NroCheque", "FVto", "Importe:N", "Clientes", "nrocomp", "Nota", "Tipo", "Fecha", "Per"}),
              QStringList{"BANCO GALICIA CTA CTE|2|16/03/2024|200.00|10-PEREZ JUAN|0001-00000045|PAGO PROVEEDOR|Produccion|01/03/2024|16/03/2024"});
}

// A missing due date can arrive as an invalid QDate or as clsABM::FechaNula, and in either end of
// the range; both forms must stop the listing before it asks for a report. A valid range with no
// cheques stops it too, with another message.
TEST_P(ListadoPorPeriodo, SinFilasOSinVencimientosAvisaYNoImprime) {
    ClsCheques ch;
    struct Caso {
        const char* nombre;
        QDate vto, vtoh;
        const char* mensaje;
    } casos[] = {
        {"sin filas", {2025, 1, 1}, {2025, 1, 31}, "No hay registros para mostrar"},
        {"sin vencimientos", QDate(), {2025, 1, 31}, "Ingrese las fechas de vencimiento"},
        {"vencimiento nulo", {2024, 3, 1}, clsABM::FechaNula, "Ingrese las fechas de vencimiento"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Clears the dialogs of the previous case, since Textos is compared as a whole list.
        dialogos().Limpiar();
        GrabadorReportes::Guardia g;
        EXPECT_FALSE(ch.GetListadoChequesPropiosDH(0, QDate(), QDate(), c.vto, c.vtoh, 4, false, 0));
        EXPECT_TRUE(g->Pedidos.empty());
        EXPECT_EQ(dialogos().Textos(), QStringList{QLatin1String(c.mensaje)});
    }
}

// The account is 0, so cheque 7 joins the second week and the design is seen with cheques of two
// banks. The range gives two weeks with rows: 09/03 to 15/03 and 16/03 to 22/03.
TEST_P(ListadoPorPeriodo, ElDisenoPorPeriodoMuestraCadaPeriodoConSuTotal) {
    ClsCheques ch;
    Recordset filas;
    {
        GrabadorReportes::Guardia g;
        ASSERT_TRUE(ch.GetListadoChequesPropiosDH(0, QDate(), QDate(), QDate(2024, 3, 13), QDate(2024, 3, 31), 2, false, 0));
        filas = g->Pedidos.at(0).Filas;
    }
    EXPECT_EQ(exportado(224, filas), esperado(224));
}

// ---- la ventana

TEST_P(ListadoPorPeriodo, LaVentanaAbreConHoyYImprimeElCierreOLosPeriodos) {
    auto* w = new FrmResumenChequesPropios();
    QPointer<FrmResumenChequesPropios> vivo(w);
    Activar(w);
    EXPECT_EQ(w->windowTitle(), "Consulta de Cheques Propios");
    EXPECT_EQ(w->CmbCuenta()->itemText(0), "-- T O D O S --");
    // The entry for all accounts and two bank accounts.
    EXPECT_EQ(w->CmbCuenta()->count(), 3);
    EXPECT_EQ(w->CmbCorte()->currentText(), "Día");
    EXPECT_EQ(w->CmbCorte()->count(), 8);
    EXPECT_EQ(w->CmbTipo()->currentText(), "Financiero");
    // The type list stays hidden unless optChequeDepositKind is on, which the next window test
    // covers.
    EXPECT_FALSE(w->CmbTipo()->isVisible());
    EXPECT_FALSE(w->ChkCierre()->isChecked());
    EXPECT_FALSE(w->ChkNoConciliados()->isChecked());
    for (QDateEdit* d : {w->DtpEmisionDesde(), w->DtpEmisionHasta(), w->DtpVtoDesde(), w->DtpVtoHasta()}) EXPECT_EQ(d->date(), Hoy());
    EXPECT_FALSE(w->CmdPlanillaBancos()->isVisible());
    EXPECT_FALSE(w->CmdData.at(3)->isVisible());
    EXPECT_TRUE(w->CmdData.at(0)->isVisible());
    {
        // Emitidos hoy: ninguno.
        GrabadorReportes::Guardia g;
        // With the opening dates the window asks for orders issued today, and those of the fixture
        // are from 01/03 and 05/03.
        Pulsar(w->CmdData[1]);
        EXPECT_TRUE(g->Pedidos.empty());
        EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("No hay registros para mostrar")));
    }
    {
        // Sin emisión, vencimientos del 13/03 al 31/03 por mes, de la cuenta de Galicia.
        w->DtpEmisionDesde()->setDate(clsABM::FechaNula);
        w->DtpVtoDesde()->setDate(QDate(2024, 3, 13));
        w->DtpVtoHasta()->setDate(QDate(2024, 3, 31));
        // The list counts from 0 and the cut from 1: index 3 is cut 4, the month, so the four
        // cheques share a single period ending on 31/03.
        w->CmbCorte()->setCurrentIndex(3);
        w->CmbCuenta()->setCurrentIndex(w->CmbCuenta()->findData(galicia));
        GrabadorReportes::Guardia g;
        Pulsar(w->CmdData[1]);
        EXPECT_EQ(pedido(g, 224, {"Periodo", "NroCheque"}),
                  (QStringList{"Vto desde 13/03/2024 hasta 31/03/2024|1", "Vto desde 13/03/2024 hasta 31/03/2024|2",
                               "Vto desde 13/03/2024 hasta 31/03/2024|8", "Vto desde 13/03/2024 hasta 31/03/2024|3"}));
    }
    {
        // "Listado Para Cierre": los que vencen desde el primer vencimiento, por banco y número.
        w->ChkCierre()->setChecked(true);
        // The last due date is still 31/03 from the block above, earlier than this one, and yet 4
        // and 5 come out: the closing list takes the first due date as its start and has no upper
        // limit. The chosen account still applies.
        w->DtpVtoDesde()->setDate(QDate(2024, 4, 1));
        GrabadorReportes::Guardia g;
        Pulsar(w->CmdData[1]);
        EXPECT_EQ(pedido(g, 207, {"NroCheque"}), (QStringList{"4", "5"}));
    }
    w->close();
}

// The option is turned on before the window is built, and the type chosen on screen must reach the
// query: index 1 leaves cheque 2, the one stored with type 2.
TEST_P(ListadoPorPeriodo, ConElTipoDeDepositoLaVentanaMuestraElTipoDeCheque) {
    Opciones::Activar(QStringLiteral("optChequeDepositKind"));
    auto* w = new FrmResumenChequesPropios();
    QPointer<FrmResumenChequesPropios> vivo(w);
    Activar(w);
    EXPECT_TRUE(w->CmbTipo()->isVisible());
    EXPECT_EQ(w->CmbTipo()->count(), 4);
    EXPECT_EQ(w->CmbTipo()->itemData(3).toInt(), 0);
    w->DtpEmisionDesde()->setDate(clsABM::FechaNula);
    w->DtpVtoDesde()->setDate(QDate(2024, 3, 13));
    w->DtpVtoHasta()->setDate(QDate(2024, 3, 31));
    w->CmbTipo()->setCurrentIndex(1);
    GrabadorReportes::Guardia g;
    Pulsar(w->CmdData[1]);
    EXPECT_EQ(pedido(g, 224, {"NroCheque", "Tipo"}), QStringList{"2|Produccion"});
    w->close();
}

// ---- la planilla de bancos

class PlanillaBancos : public ChequesPropios {
protected:
    void SetUp() override {
        ChequesPropios::SetUp();
        // Has to come before the inserts, which already write to the tables of "central". With no
        // bank accounts yet, the sheet comes back empty.
        ASSERT_TRUE(ClsCheques::GetPlanillaBancos().RecordCount() == 0);   // registra la base central
        // Of these four accounts two must be listed. "bco" in lower case counts as a bank, a null
        // balance leaves the account out, and so does one that works with "EFE".
        cuenta("central", 1, "BANCO CENTRAL CTA", "BCO", 1000, QDate(2024, 3, 16));
        cuenta("central", 2, "BANCO VACIO", "bco", 500, QDate(2024, 1, 1));
        cuenta("central", 3, "BANCO SIN SALDO", "BCO", QVariant(), QDate(2024, 1, 1));
        cuenta("central", 4, "CAJA", "EFE", 300, QDate(2024, 1, 1));
        // Two vouchers, one before today and one after, because a row without a due date is placed
        // by the date of its voucher: on m1 it falls into today's balance, on m2 into the stretch
        // up to 180 days.
        const qint64 m1 = mov("central", QDate(2024, 3, 10)), m2 = mov("central", QDate(2024, 6, 1));
        renglon("central", m1, 1, 100, 0, QDate(2024, 3, 14), 1);   // vencido, sin conciliar: hoy
        renglon("central", m1, 1, 0, 30, QDate(), 1);                // sin vencimiento, comprobante anterior: hoy
        renglon("central", m1, 1, 50, 0, QDate(2024, 3, 14), 0);     // conciliado: no
        renglon("central", m1, 1, 1, 0, QDate(2024, 3, 16), 1);      // no es posterior a la fecha del saldo
        renglon("central", m1, 1, 200, 0, QDate(2024, 3, 20), 0);    // a 5 días
        renglon("central", m1, 1, 0, 70, QDate(2024, 4, 10), 1);     // a 26 días
        renglon("central", m1, 1, 40, 0, QDate(2024, 5, 1), 1);      // a 47 días
        renglon("central", m2, 1, 10, 0, QDate(), 1);                // sin vencimiento, comprobante a 78 días
        renglon("central", m1, 1, 5, 0, QDate(2024, 12, 31), 1);     // a 291 días
        renglon("central", m1, 1, 7, 0, QDate(2025, 6, 1), 1);       // más de un año
    }
    // The table name is put into the text with arg because SQL does not take a table as a bound
    // parameter; the values do go as parameters. The id is given by the caller, so two databases
    // can hold the same one.
    static void cuenta(const QString& base, qint64 id, const char* nombre, const char* trabaja, const QVariant& saldo, const QDate& fechaSaldo) {
        EjecutarDirecto(QStringLiteral("INSERT INTO %1 (CuentaContableId, Codigo, Nombre, TrabajaCon, saldo, fechasaldo) VALUES (?, ?, ?, ?, ?, ?)")
                            .arg(Tabla(base, QStringLiteral("PlanCuentas"))),
                        {id, QStringLiteral("0101%1").arg(id), QLatin1String(nombre), QLatin1String(trabaja), saldo, DiaPrueba(fechaSaldo)});
    }
    static qint64 mov(const QString& base, const QDate& fecha) {
        EjecutarDirecto(QStringLiteral("INSERT INTO %1 (TipoComprobanteId, Prefijo, Nro, Fecha) VALUES (1, 1, 1, ?)").arg(Tabla(base, QStringLiteral("MovCaja"))),
                        {DiaPrueba(fecha)});
        return ValorConsulta(QStringLiteral("SELECT MAX(MovCajaId) FROM %1").arg(Tabla(base, QStringLiteral("MovCaja")))).toLongLong();
    }
    // An invalid vence is stored as null, which is how the tests say that the row has no due date.
    static void renglon(const QString& base, qint64 m, qint64 cuenta, int debe, int haber, const QDate& vence, int noConciliado) {
        EjecutarDirecto(QStringLiteral("INSERT INTO %1 (MovCajaId, Nro, CuentaContableId, Debe, Haber, Fvto, noconciliado) VALUES (?, 1, ?, ?, ?, ?, ?)")
                            .arg(Tabla(base, QStringLiteral("MovCajaDetalle"))),
                        {m, cuenta, debe, haber, vence.isValid() ? QVariant(DiaPrueba(vence)) : QVariant(), noConciliado});
    }
    const QStringList columnas{"Banco", "SaldoBco", "Saldo:N", "SaldoHoy:N", "Saldo15:N", "Saldo30:N", "Saldo60:N", "Saldo180:N", "Saldo365:N"};
};

// Today's balance is 1000 + 100 - 30 = 1070. The later columns are not cumulative: each holds
// debit minus credit of its own stretch, so the credit of 70 at 26 days gives -70.00 under
// Saldo30. Future rows count whether reconciled or not, as the 200 at 5 days shows. An account
// without movements leaves these columns empty, not zero.
TEST_P(PlanillaBancos, CadaCuentaBancariaConSuSaldoDeHoyYLoQueVencePorTramos) {
    EXPECT_EQ(FilasTexto(ClsCheques::GetPlanillaBancos(), columnas),
              (QStringList{"BANCO CENTRAL CTA|0|1000.00|1070.00|200.00|-70.00|40.00|10.00|5.00", "BANCO VACIO|0|500.00||||||"}));
    Opciones::Activar(QStringLiteral("optNoBankSheet"));
    // With the sheet turned off the result is Nothing, which callers must tell apart from a sheet
    // with no rows.
    EXPECT_TRUE(ClsCheques::GetPlanillaBancos().IsNothing());
}

TEST_P(PlanillaBancos, ElGrupoDeEmpresasSumaLasCuentasDeCadaBaseConSuEtiqueta) {
    // The value lists database=label pairs separated by commas; the label is what comes out in the
    // Empresa column.
    Opciones::Activar(QStringLiteral("optBankSheetCompanyGroup"), {{QString(), QStringLiteral("central=CASA CENTRAL,sucursal=SUCURSAL NORTE")}});
    // This call has to precede the insert into "sucursal". The count is still 2 because that
    // database has no bank accounts yet.
    ASSERT_EQ(ClsCheques::GetPlanillaBancos().RecordCount(), 2);   // registra la otra base
    cuenta("sucursal", 1, "BANCO ABC", "BCO", 80, QDate(2024, 1, 1));
    // Rows are sorted by bank name across databases, so BANCO ABC goes first although its database
    // is listed second. Its id, 1, is also that of BANCO CENTRAL CTA, and the two are kept apart.
    EXPECT_EQ(FilasTexto(ClsCheques::GetPlanillaBancos(), {"Banco", "Saldo:N", "Empresa"}),
              (QStringList{"BANCO ABC|80.00|SUCURSAL NORTE", "BANCO CENTRAL CTA|1000.00|CASA CENTRAL", "BANCO VACIO|500.00|CASA CENTRAL"}));
}

TEST_P(PlanillaBancos, ElBotonOcultoMuestraLosSaldosEnLaVentanaDeGrilla) {
    auto* w = new FrmResumenChequesPropios();
    QPointer<FrmResumenChequesPropios> vivo(w);
    Activar(w);
    QString titulo;
    int filas = 0;
    // The click below opens a modal window and does not return until it closes, so the timer is
    // armed first and fires inside that window's event loop. It notes the title and row count and
    // then presses the button that closes it. If another window were active, titulo would stay
    // empty and the check would fail.
    QTimer::singleShot(0, [&] {
        if (auto* f = qobject_cast<FrmGrilla*>(QApplication::activeModalWidget())) {
            titulo = f->windowTitle();
            filas = f->fgrdata->Rows();
            f->Cmddata[0]->click();
        }
    });
    // Qt's click() acts on a hidden button as long as it is enabled.
    w->CmdPlanillaBancos()->click();
    EXPECT_EQ(titulo, "Saldos Cuentas Bancarias");
    EXPECT_EQ(filas, 3);   // títulos y dos cuentas
    EXPECT_TRUE(dialogos().Mostrados().empty()) << dialogos().Textos().join(" | ").toStdString();
    w->close();
}

// ---- los formularios de cheques

class FormulariosDeCheques : public ChequesPropios {
protected:
    void SetUp() override {
        ChequesPropios::SetUp();
        const auto ids = crearCuentas({CuentaPrueba("01010110", "BANCO MACRO CTA CTE").trabajaCon("BCO").columna(QStringLiteral("ImprimeCheque"), 1),
                                       CuentaPrueba("01010111", "BANCO GALICIA CUENTA 2").trabajaCon("BCO").columna(QStringLiteral("ImprimeCheque"), 1),
                                       CuentaPrueba("01010112", "BANCO MACRO SIN IMPRESION").trabajaCon("BCO").columna(QStringLiteral("ImprimeCheque"), 0),
                                       CuentaPrueba("01010113", "BANCO CREDICOOP").trabajaCon("BCO").columna(QStringLiteral("ImprimeCheque"), 1)});
        // The ids are taken by position, in the order in which the accounts are listed above.
        macro = ids[0];
        galicia2 = ids[1];
        sinImpresion = ids[2];
        credicoop = ids[3];
        const qint64 o = orden(45, perez);
        // Nine cheques, from 101 due on 01/04 to 109 due on 09/04: enough for two full sheets of
        // four and one left over.
        for (int n = 101; n <= 109; ++n) propio({QString::number(n), macro, o, QDate(2024, 4, n - 100)});
        // The same number 500 in three accounts, so a print that forgot to filter by account would
        // bring extra rows.
        for (qint64 c : {galicia2, sinImpresion, credicoop}) propio({"500", c, o, QDate(2024, 4, 1)});
        // Una chequera con los números completados con ceros.
        for (int n = 201; n <= 205; ++n) propio({QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')), galicia2, o, QDate(2024, 4, n - 200)});
    }
    qint64 macro = 0, galicia2 = 0, sinImpresion = 0, credicoop = 0;
};

// Each case combines an option, an account and a range of numbers, and compares the requests sent
// to the reports, written as report number and cheque numbers. Several requests in one case mean
// several sheets.
TEST_P(FormulariosDeCheques, CadaInstalacionEligeSuFormularioYLasHojasDeCuatro) {
    struct Caso {
        const char* nombre;
        const char* opcion;
        QMap<QString, QString> valores;
        qint64 cuenta;
        const char* desde;
        const char* hasta;
        int respuesta;
        // False for the account that does not print cheques: it must return before asking, so no
        // answer is prepared for it.
        bool pregunta;
        QStringList pedidos;   // "reporte:números"
    };
    // On sheets of four, 101 to 109 becomes 101-104, 105-108 and 109. The form depends on the
    // account, 294 for macro and 293 for galicia2, unless the option's own values name another:
    // MACRO=293 changes it. In the case of two accounts, galicia2 gets 289 because its name
    // contains GALICIA. The Credicoop account is asked about, yet no form matches its name and
    // nothing is printed.
    const std::vector<Caso> casos = {
        {"sin opción: todos al 210", "", {}, macro, "101", "109", Dialogos::RespSi, true, {"210:101,102,103,104,105,106,107,108,109"}},
        {"el rango de números", "", {}, macro, "103", "105", Dialogos::RespSi, true, {"210:103,104,105"}},
        {"hojas de cuatro", "optChequeFormSheets", {}, macro, "101", "109", Dialogos::RespSi, true,
         {"294:101,102,103,104", "294:105,106,107,108", "294:109"}},
        {"hojas de números con ceros", "optChequeFormSheets", {}, galicia2, "00000201", "00000205", Dialogos::RespSi, true,
         {"293:00000201,00000202,00000203,00000204", "293:00000205"}},
        {"hojas con el formulario de la instalación", "optChequeFormSheets", {{QStringLiteral("ImprimirCheques"), QStringLiteral("MACRO=293")}}, macro,
         "101", "102", Dialogos::RespSi, true, {"293:101,102"}},
        {"el otro nombre de la opción", "InstChequesMacroGalicia", {}, galicia2, "500", "500", Dialogos::RespSi, true, {"288:500"}},
        {"la cuenta no imprime cheques: no pregunta", "", {}, sinImpresion, "500", "500", Dialogos::RespSi, false, {}},
        {"No no imprime", "", {}, macro, "101", "109", Dialogos::RespNo, true, {}},
        {"sin ninguna palabra del banco: nada", "optChequeFormByAccountName", {}, credicoop, "500", "500", Dialogos::RespSi, true, {}},
        {"por el nombre de la cuenta, sin vista previa", "optChequeFormByAccountName", {}, macro, "101", "101", Dialogos::RespSi, true,
         {"210:101 directo"}},
        {"dos cuentas por un trozo de su nombre", "optChequeFormsTwoAccounts", {{QString(), QStringLiteral("MACRO=210,GALICIA=289")}}, galicia2,
         "500", "500", Dialogos::RespSi, true, {"289:500"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString opcion = QLatin1String(c.opcion);
        if (!opcion.isEmpty()) Opciones::Activar(opcion, c.valores);
        dialogos().Limpiar();
        // The answer has to be ready before ImprimirCheques runs, as the question is raised inside
        // it.
        if (c.pregunta) dialogos().ResponderMensaje(c.respuesta);
        GrabadorReportes::Guardia g;
        ClsCheques ch;
        // The return value says whether something was sent to print: it is false after a No, for
        // an account that does not print and when no form is found.
        EXPECT_EQ(ch.ImprimirCheques(QLatin1String(c.desde), QLatin1String(c.hasta), c.cuenta), !c.pedidos.isEmpty());
        EXPECT_EQ(Mostro(dialogos(), QStringLiteral("Imprime Cheque/s?")), c.pregunta);
        QStringList pedidos;
        // " directo" is added when the request skips the preview, which the case by account name
        // expects.
        for (const PedidoReporte& p : g->Pedidos)
            pedidos << QStringLiteral("%1:%2%3").arg(p.Numero).arg(FilasTexto(p.Filas, {"Nrocheque"}).join(','), p.Preview ? "" : " directo");
        EXPECT_EQ(pedidos, c.pedidos);
        // Turned off at once so that the next case starts without it; InstChequesMacroGalicia is
        // not in the TearDown list.
        if (!opcion.isEmpty()) Opciones::Apagar(opcion);
    }
}

// Prints two cheques once to obtain real rows and then renders those same rows with the three
// sheet designs, so the designs are compared on equal data.
TEST_P(FormulariosDeCheques, LosDisenosDeLasHojasYDelFormularioConLasFechasDelCheque) {
    Opciones::Activar(QStringLiteral("optChequeFormSheets"));
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Recordset hoja;
    {
        GrabadorReportes::Guardia g;
        ClsCheques ch;
        ASSERT_TRUE(ch.ImprimirCheques("101", "102", macro));
        hoja = g->Pedidos.at(0).Filas;
    }
    // The form receives each date split into day, month and year, without leading zeros. The first
    // three come from the cheque date, which propio copies from the order (01/03/2024); those
    // ending in V come from the due date, 01/04 for cheque 101 and 02/04 for 102.
    EXPECT_EQ(FilasTexto(hoja, {"Importe:N", "dia", "mes", "anio", "diaV", "mesV", "anioV", "CuentaB", "cuentacontableid"}),
              (QStringList{QStringLiteral("100.00|1|3|2024|1|4|2024|BANCO MACRO CTA CTE|%1").arg(macro),
                           QStringLiteral("100.00|1|3|2024|2|4|2024|BANCO MACRO CTA CTE|%1").arg(macro)}));
    for (const int reporte : {292, 293, 294}) {
        SCOPED_TRACE(reporte);
        EXPECT_EQ(exportado(reporte, hoja), esperado(reporte));
    }
}

} // namespace

// One line for each fixture that has tests; ChequesPropios has none of its own and serves just as
// their base.
ERP_INSTANCIAR_MOTORES(ListadosPorVencimiento);
ERP_INSTANCIAR_MOTORES(ListadoPorPeriodo);
ERP_INSTANCIAR_MOTORES(PlanillaBancos);
ERP_INSTANCIAR_MOTORES(FormulariosDeCheques);

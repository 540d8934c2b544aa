// El balance de conceptos: las cantidades del mes y acumuladas de las cuentas de kilos y pesos o de
// conceptos, las cuentas que esas imputan un nivel y dos niveles más arriba y el TOTAL; el camino del
// procedimiento "Balance2", el avance, el impreso y su ventana. Y los saldos de cuentas por períodos.
#include "balances_prueba.h"
#include "balances/FrmBalanceConceptos.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Entorno.h"
#include "core/datos/basFunciones.h"
#include "core/principal/MDIMenu.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>

namespace {

// Checks two accounting queries against small hand-made ledgers: the balance of concepts and the
// account balances by periods. For the first, SetUp builds a plan and quantity lines placed on the
// edges of the dates, and the tests compare whole rows, as text, with one shared expected list.
// Installation options, the progress marks, the printed request and the window's permission are
// variations on that same data. The second fixture, further down, uses money entries and checks
// the columns made for each period, the start date handed back and the rejected arguments.
class BalanceConceptos : public PruebaBalances {
protected:
    void SetUp() override {
        PruebaBalances::SetUp();
        Nivel("01000000", "ACTIVO", 1);
        Nivel("01010000", "GRANOS", 2);
        Nivel("01010100", "SOJA", 3);
        Nivel("01010200", "MAIZ", 3);
        Concepto("01010101", "SOJA EN PLANTA", "KL$", "01010100");
        // Its 300 must still reach SOJA together with the 1000 of the plant account: 1300 in the
        // expected row.
        Concepto("01010102", "SOJA EN TRANSITO", "CON", "1010100");   // la misma imputación sin el cero de adelante
        Concepto("01010201", "MAIZ EN PLANTA", "KL$", "01010200");
        Concepto("01020101", "CAJA", "$", "01020100");                  // no trabaja con cantidades
        // Left out of the month, and out of the accumulated figure unless the installation sets an
        // earlier start.
        Kilos("01010101", Dia(2024, 2, 10), 500, 0);                     // el mes anterior
        Kilos("01010101", Dia(2024, 3, 5), 1000, 0);
        // With no start configured, the accumulated column takes only this day: 0 - 200 = -200 for
        // the account and for the TOTAL.
        Kilos("01010101", Dia(2024, 3, 31), 0, 200);                    // el día hasta a la medianoche
        // If the time were ignored, the debit of SOJA EN PLANTA would be 1070 instead of 1000.
        Kilos("01010101", Dia(2024, 3, 31, QTime(10, 0)), 70, 0);       // pasada la medianoche: afuera
        Kilos("01010102", Dia(2024, 3, 15), 300, 0);
        // It makes the accumulated figure 0.00, where an account with no line that day shows a
        // blank.
        Kilos("01010201", Dia(2024, 3, 31), 0, 0);                      // un renglón sin cantidades el día hasta
        // CAJA has no row of its own, yet its 50 counts in the last one: 1000 + 300 + 50 = 1350.
        Kilos("01020101", Dia(2024, 3, 10), 50, 0);                     // solo en el TOTAL
    }
    void Nivel(const QString& codigo, const QString& nombre, int nivel) { Cuenta(codigo, nombre, nivel); }
    // Keeps the new id under its code. Kilos looks it up there, so the account must be created
    // before its lines.
    void Concepto(const QString& codigo, const QString& nombre, const QString& trabajaCon, const QString& imputa) {
        CuentaPrueba c(codigo, nombre);
        c.nivel(4).trabajaCon(trabajaCon).imputa(imputa);
        ids[codigo] = crearCuenta(c);
    }
    void Kilos(const QString& codigo, const QDateTime& fecha, int debe, int haber) {
        RenglonPrueba r(ids.value(codigo), fecha.date(), 12000001);
        // The line is built from the date alone; writing Fecha again with the full value keeps the
        // hour, which the 10:00 case depends on.
        r.columna(QStringLiteral("Fecha"), fecha).codigo(codigo).kilos(Importe(debe), Importe(haber));
        crearRenglon(r);
    }
    // The marks are added to the vector, never replaced, so a caller that reuses it has to clear
    // it first.
    static Recordset Filas(std::vector<int>* marcas = nullptr) {
        return clsContabilidad().FilasBalanceConceptos(QDate(2024, 3, 31), [marcas](int v) {
            if (marcas) marcas->push_back(v);
        });
    }
};

// Each row reads code, name, debit, credit, balance of the month, accumulated and level. A blank
// is a null and not a zero. Other tests pick rows by position or remove them by exact text, so a
// change of order or wording here reaches them too.
const QStringList Esperado = {
    "0|* * *         MAIZ|0.00|0.00|0.00|0.00|",
    "01010100|* * *    SOJA|1300.00|200.00|1100.00|-200.00|",
    "01010100|* *       SOJA|0.00|0.00|0.00||",
    "01010101|* * * *       SOJA EN PLANTA|1000.00|200.00|800.00|-200.00|4",
    "01010102|* * * *       SOJA EN TRANSITO|300.00|0.00|300.00||4",
    "01010200|* *       MAIZ|0.00|0.00|0.00||",
    "01010201|* * * *       MAIZ EN PLANTA|0.00|0.00|0.00|0.00|4",
    "TOTAL| |1350.00|200.00|1150.00|-200.00|",
};

TEST_P(BalanceConceptos, CadaNivelConSuMesYSuAcumuladoYElTotal) {
    std::vector<int> marcas;
    EXPECT_EQ(Texto(Filas(&marcas)), Esperado);
    // One mark per stage; the runs below that skip stages lose their marks but still end in 100.
    EXPECT_EQ(marcas, (std::vector<int>{15, 30, 45, 60, 75, 90, 100}));
}

TEST_P(BalanceConceptos, ElProcedimientoDelServidorDaLasMismasFilas) {
    // Set before asking for the rows, as it chooses the way they are calculated; the result must
    // not change.
    Opciones::Activar(QStringLiteral("instConceptosServidor"));
    EXPECT_EQ(Texto(Filas()), Esperado);
}

TEST_P(BalanceConceptos, ElInicioDelAcumuladoDeLaInstalacion) {
    // From 1 February the line of 500 comes in: 500 + 1000 - 200 = 1300 for SOJA EN PLANTA, and
    // 1300 + 300 + 50 = 1650 in the TOTAL.
    Opciones::Activar(QStringLiteral("instInicioAcumuladoConceptos"), {{QString(), QStringLiteral("01/02/2024")}});
    const Recordset r = Filas();
    EXPECT_EQ(FilaDe(r, "01010101"), "01010101|* * * *       SOJA EN PLANTA|1000.00|200.00|800.00|1300.00|4");
    EXPECT_EQ(FilaDe(r, "01010102"), "01010102|* * * *       SOJA EN TRANSITO|300.00|0.00|300.00|300.00|4");
    EXPECT_EQ(FilaDe(r, "TOTAL"), "TOTAL| |1350.00|200.00|1150.00|1650.00|");
}

TEST_P(BalanceConceptos, NueveCifrasSinElNivel02YSinImputacionesSoloElNivel04) {
    Opciones::Activar(QStringLiteral("instPlanNueveDigitos"));
    std::vector<int> marcas;
    const QStringList sin02 = Texto(Filas(&marcas));
    // 75 and 90 are missing because the stage of the second level up is skipped.
    EXPECT_EQ(marcas, (std::vector<int>{15, 30, 45, 60, 100}));
    QStringList esperado = Esperado;
    // removeAll takes out nothing if the text differs, so these two strings must follow the shared
    // list to the letter.
    esperado.removeAll("01010100|* *       SOJA|0.00|0.00|0.00||");
    esperado.removeAll("01010200|* *       MAIZ|0.00|0.00|0.00||");
    EXPECT_EQ(sin02, esperado);

    // Sin imputaciones la lista queda vacía: el nivel 04 y el TOTAL, sin falla.
    Opciones::Limpiar();
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE PlanCuentas SET Imputa = NULL"));
    marcas.clear();
    // Positions 3, 4 and 6 are the level 04 accounts and 7 is the TOTAL; the grouping rows go away
    // with the imputations.
    EXPECT_EQ(Texto(Filas(&marcas)), (QStringList{Esperado[3], Esperado[4], Esperado[6], Esperado[7]}));
    EXPECT_EQ(marcas, (std::vector<int>{15, 30, 100}));
}

TEST_P(BalanceConceptos, UnMesSinRenglonesDejaElTotalVacio) {
    const Recordset r = clsContabilidad().FilasBalanceConceptos(QDate(2024, 1, 31));
    // The two rows are blank in opposite places: the TOTAL has a null month and 0.00 accumulated,
    // the account a month in zero and a null accumulated.
    EXPECT_EQ(FilaDe(r, "TOTAL"), "TOTAL| ||||0.00|");
    EXPECT_EQ(FilaDe(r, "01010101"), "01010101|* * * *       SOJA EN PLANTA|0.00|0.00|0.00||4");
}

TEST_P(BalanceConceptos, ElImpresoSoloCambiaAltaConLasCuentasEnCero) {
    for (bool todas : {true, false}) {
        const auto pedidos = Pedidos([todas] { clsContabilidad().GetBalanceConceptos(QDate(2024, 3, 31), todas); });
        ASSERT_EQ(pedidos.size(), 1u);
        const PedidoReporte& p = pedidos[0];
        EXPECT_EQ(p.Numero, 62);
        // The field is the reverse of the argument: 0 when the accounts in zero are wanted, 1 when
        // they are not. The rows sent are the same in both cases.
        EXPECT_EQ(p.Valor("alta").value_or(QVariant()).toInt(), todas ? 0 : 1);
        EXPECT_EQ(p.Valor("lblBalance").value_or(QVariant()).toString(), "Balance de Conceptos");
        EXPECT_EQ(p.Valor("flddesde").value_or(QVariant()).toDate(), QDate(2024, 3, 31));
        EXPECT_EQ(Texto(p.Filas), Esperado);
    }
}

TEST_P(BalanceConceptos, LaVentanaPorSuNombreParaQuienTieneElBalance) {
    // Fixed before the window is created, since its date is expected to be that of this clock.
    Entorno::SetReloj([] { return QDateTime(QDate(2024, 3, 31), QTime(9, 0)); });
    Ingresar();
    {
        MDIMenu m;
        // The cast gives null both when nothing opens and when the window is of another class.
        auto* w = qobject_cast<FrmBalanceConceptos*>(m.AbrirPorNombre(QStringLiteral("FrmBalanceConceptos")));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), "Balance de Conceptos");
        EXPECT_EQ(w->Hasta()->date(), QDate(2024, 3, 31));
        EXPECT_EQ(w->CuentasEnCero()->text(), "Imprimir cuentas en cero");
        w->CuentasEnCero()->setChecked(true);
        const auto pedidos = Pedidos([w] { w->CmdData[1]->click(); });
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_EQ(pedidos[0].Valor("alta").value_or(QVariant()).toInt(), 0);
        EXPECT_EQ(w->CmdData[2]->text(), "Salir");
    }
    // Un usuario sin "Balance de Sumas y Saldos" no la abre.
    basUsuarios::CerrarSesion();
    // Un perfil con las herramientas y sin el balance.
    basConexiones::EjecutarDirecto("INSERT INTO Usuarios (UsuarioId, Nombre, PassWord, Deshabilitado) VALUES (2, 'CONSULTA', ?, 0)",
                                   {basFunciones::HashClave("clave")}, S());
    basConexiones::EjecutarDirecto("INSERT INTO Menu (Nombre, sistemaid, borrado) VALUES ('mnuHerramientas', 4, 0)", {}, S());
    basConexiones::EjecutarDirecto("INSERT INTO Perfiles (PerfilId, Nombre, UsuarioFacturacion) VALUES (1, 'Consultas', 0)", {}, S());
    // MenuId is taken from the row just inserted, so the menu entry has to exist first; otherwise
    // the select finds nothing and the profile is left without rights.
    basConexiones::EjecutarDirecto("INSERT INTO perfilesmenu (PerfilId, MenuId, nombremenu, sistemaid) SELECT 1, MenuId, Nombre, 4 FROM Menu "
                                   "WHERE Nombre = 'mnuHerramientas'",
                                   {}, S());
    basConexiones::EjecutarDirecto("INSERT INTO PerfilesUsuarios (PerfilId, UsuarioId, SistemaId) VALUES (1, 2, 4)", {}, S());
    // The user was stored in capitals and logs in with lower case letters.
    ASSERT_EQ(basUsuarios::VrificaUsuario("consulta", "clave"), 0);
    dialogos().Limpiar();
    MDIMenu m;
    EXPECT_EQ(m.AbrirPorNombre(QStringLiteral("FrmBalanceConceptos")), nullptr);
    // The name is refused with one message and a null window.
    EXPECT_EQ(dialogos().Textos(), QStringList{"El usuario no tiene permiso para abrir la ventana \"FrmBalanceConceptos\"."});
    basUsuarios::CerrarSesion();
    Entorno::SetReloj({});
}

ERP_INSTANCIAR_MOTORES(BalanceConceptos);

// ---- Saldos por períodos

class SaldosPeriodos : public PruebaBalances {
protected:
    // Asiento takes the debit account first and the credit account second. The amounts are all
    // different, so a figure in the wrong column or period can be recognised.
    void SetUp() override {
        PruebaBalances::SetUp();
        PlanGeneral();
        Asiento("01010101", "04010101", Dia(2024, 2, 1), 100, 12000001);
        Asiento("01010101", "04010101", Dia(2024, 3, 1), 30, 12000002);
        Asiento("05010101", "01010101", Dia(2024, 3, 20), 7, 12000003);
        Asiento("01010101", "04010101", Dia(2024, 3, 25), 1000, 12000004);   // después del hasta
    }
    // The query wants ids and not codes, joined by commas without spaces.
    QString Lista(std::initializer_list<const char*> codigos) {
        QStringList l;
        for (const char* c : codigos) l << QString::number(ids.value(QLatin1String(c)));
        return l.join(',');
    }
};

TEST_P(SaldosPeriodos, MesesDesdeUn31YLasColumnasDeCadaPeriodo) {
    QDate desde(2024, 1, 31);
    Recordset r = clsContabilidad().GetSaldosPeriodos(desde, QDate(2024, 3, 20), 2, 1, Lista({"01010101", "04010101", "05010102"}));
    // The date is passed by reference and moves on with each period: 31/01, 29/02 (the last day of
    // that February) and 29/03, which is past the end and stops the loop.
    EXPECT_EQ(desde, QDate(2024, 3, 29));
    QStringList campos;
    for (int i = 0; i < r.FieldCount(); ++i) campos << r.Fields(i).Name();
    // Each period gives a D column named after its first day and an H column named after its last,
    // the day before the next one starts.
    EXPECT_EQ(campos, (QStringList{"Codigo", "Nombre", "D310124", "H280224", "D290224", "H280324"}));
    r.SetSort(QStringLiteral("Codigo"));
    // The last column reaches 28/03, but the limit of 20/03 still rules: the 1000 of 25/03 is not
    // added to the 30. Account 05010102 was asked for and, without movements, has no row.
    EXPECT_EQ(FilasTexto(r, {"Codigo", "D310124:N", "H280224:N", "D290224:N", "H280324:N"}),
              (QStringList{"01010101|100.00|0.00|30.00|7.00", "04010101|0.00|100.00|0.00|30.00"}));
}

TEST_P(SaldosPeriodos, UnPeriodoMalDadoOUnaListaMalEscritaNoConsultan) {
    struct Caso {
        int periodo, cantidad;
        QString lista, mensaje;
    };
    const QString periodo = "El período debe ser de días, semanas, meses o años y la cantidad mayor que cero";
    const QString lista = "Las cuentas deben ser números enteros separados por comas";
    // The first three cases fail on the period or the quantity with a valid list; the last two
    // have a valid period, so the message must be the one about the list.
    for (const Caso& c : {Caso{5, 1, "1", periodo}, Caso{2, 0, "1", periodo}, Caso{-1, 1, "1", periodo}, Caso{0, 1, "1) OR (1=1", lista},
                          Caso{1, 2, "1,,2", lista}}) {
        QDate desde(2024, 1, 1);
        try {
            clsContabilidad().GetSaldosPeriodos(desde, QDate(2024, 3, 31), c.periodo, c.cantidad, c.lista);
            // Reached only if nothing was thrown, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.periodo << " " << c.cantidad << " " << c.lista.toStdString();
        } catch (const ErrorErp& e) {
            EXPECT_EQ(e.Description, c.mensaje);
        }
        // The arguments are checked before the date is moved, so a rejected call leaves it as it
        // was.
        EXPECT_EQ(desde, QDate(2024, 1, 1));
    }
    // Semanas de a dos: un rango más corto que un período da uno solo, entero.
    QDate desde(2024, 3, 1);
    const Recordset r = clsContabilidad().GetSaldosPeriodos(desde, QDate(2024, 3, 5), 1, 2, Lista({"01010101"}));
    // Codigo, Nombre and a single pair: two weeks from 01/03 end on 14/03, although the range
    // asked for ends on 05/03.
    EXPECT_EQ(r.FieldCount(), 4);
    EXPECT_EQ(FilasTexto(r, {"Codigo", "D010324:N", "H140324:N"}), QStringList{"01010101|30.00|0.00"});
}

ERP_INSTANCIAR_MOTORES(SaldosPeriodos);

} // namespace

// La conciliación bancaria en la base: los renglones que lista la conciliación manual y la de los
// medios de cobranza alrededor del último cierre, las marcas que guardan, y las planillas 217, 2940
// y 271 (sus filas, sus valores y su texto exportado contra el esperado escrito a mano).
#include "conciliacion_prueba.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"

using namespace basConexiones;

namespace {

// Checks which bank movements a reconciliation lists, what its saves write, and what reports 217,
// 2940 and 271 receive and print. Movements are dated relative to this day, and their state is 0
// closed, 1 pending or 2 provisional. Each test stores rows, calls clsCajas, and compares ids or
// rows flattened to text with literals. The report tests hold a guard that collects the requests,
// so they can read number, rows and values without printing. The exported text is compared
// separately, from rows obtained without the date question.
const QDate D(2024, 2, 10);   // el último cierre

class ConciliacionDatos : public PruebaConciliacion {};

TEST_P(ConciliacionDatos, LosRenglonesAlrededorDelUltimoCierre) {
    // Closed five days before the last closing, so it is already inside that balance and must not
    // be listed again. The closed row dated on the closing day itself is left out for the same
    // reason, while the one closed two days later is listed.
    const qint64 cerradoAntes = linea({D.addDays(-5), 0, 100, 0});
    const qint64 pendienteAntes = linea({D.addDays(-3), 200, 0, 1, "555"});
    const qint64 cerradoEseDia = linea({D, 0, 50, 0});
    // Same day as the closing but state 2: the date excludes closed rows alone, so pending and
    // provisional ones are listed however old they are.
    const qint64 provisorioEseDia = linea({D, 0, 60, 2});
    const qint64 cerradoDespues = linea({D.addDays(2), 70, 0, 0});
    linea({D.addDays(3), 0, 0, 1});                                   // sin importe
    // An otherwise listable row on another account. It takes no part in either expected list,
    // which shows that the query filters by account.
    const qint64 otraCuenta = linea({D.addDays(1), 10, 0, 1, {}, {}, "X", {}, {}, deudores});
    Q_UNUSED(otraCuenta)
    EXPECT_EQ(ids(clsCajas::getMovimientosBancarios(banco, D)),
              (std::vector<qint64>{pendienteAntes, provisorioEseDia, cerradoDespues}));
    // Sin cierre (fechasaldo Null), todos los que tienen importe.
    EXPECT_EQ(ids(clsCajas::getMovimientosBancarios(banco, QDate())),
              (std::vector<qint64>{cerradoAntes, pendienteAntes, cerradoEseDia, provisorioEseDia, cerradoDespues}));
    // Las columnas por posición: la nota sin parte, el número de cuenta y el nombre con parte.
    const qint64 perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(10));
    // With a party, the Cliente column changes from the note to number and name, "10-PEREZ JUAN",
    // even though this row has a note too. The rows without a due date show their own date in
    // Fvto: D minus 3 gives 07/02/2024.
    linea({D.addDays(4), 0, 80, 1, "777", "CH", "NOTA", perez});
    Recordset rs = clsCajas::getMovimientosBancarios(banco, D);
    EXPECT_EQ(FilasTexto(rs, {"Cliente", "nrocheque", "Fvto", "Debe:N", "Haber:N", "Saldo", "NoIngreso", "SubGrupo"}),
              (QStringList{"NOTA|555|07/02/2024|200.00|0.00|0|1|", "NOTA||10/02/2024|0.00|60.00|0|2|", "NOTA||12/02/2024|70.00|0.00|0|0|",
                           "10-PEREZ JUAN|777|14/02/2024|0.00|80.00|0|1|CH"}));
}

TEST_P(ConciliacionDatos, CadaGuardadoCambiaSusRenglonesYNadaMas) {
    // The four rows start in different states, so a save that merely left them alone would show.
    // intacto is in none of the lists and has to keep its whole text through the three cases.
    const qint64 a = linea({D, 100, 0, 1}), b = linea({D, 0, 40, 2}), c = linea({D, 0, 30, 0}), intacto = linea({D, 5, 0, 1});
    const QString antes = estado(intacto);
    struct Caso {
        const char* nombre;
        bool cerrar;
        std::vector<qint64> si, no;
        // State, closing date and balance of a, b and c after the call. The cases run in order on
        // the same rows, so what one leaves is where the next one starts.
        QStringList esperados;   // a, b, c
    } casos[] = {
        {"provisorio", false, {a}, {b, c}, {"2|15/03/2024|0.00", "1||", "1||"}},
        {"cierre", true, {a, b}, {c}, {"0|15/03/2024|1250.50", "0|15/03/2024|1250.50", "1||"}},
        {"listas vacías", true, {}, {}, {"0|15/03/2024|1250.50", "0|15/03/2024|1250.50", "1||"}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        // The first list is marked and the second goes back to pending. Closing writes state 0
        // with the date and the balance 1250.50; not closing writes state 2 with the date and
        // 0.00. Rows sent back lose date and balance, "1||", whatever state they had. With two
        // empty lists the rows stay as they were.
        clsCajas::ActualizaConciliacion(k.si, k.no, k.cerrar, {}, {}, Hoy(), k.cerrar ? Importe::DesdeTexto(QStringLiteral("1250.50")) : Importe());
        EXPECT_EQ((QStringList{estado(a), estado(b), estado(c)}), k.esperados);
        EXPECT_EQ(estado(intacto), antes);
    }
    // Muchos ids van en tandas.
    std::vector<qint64> muchos(1200, a);
    // The id is repeated 1200 times: the length of the list is what is tested, and duplicates do
    // no harm. The row comes from the closed state, so "1||" proves that the call reached it.
    clsCajas::ActualizaConciliacion({}, muchos, false, {}, {}, Hoy(), Importe());
    EXPECT_EQ(estado(a), QStringLiteral("1||"));
}

TEST_P(ConciliacionDatos, LasCobranzasDeUnMedioPendientesYConVencimiento) {
    // Builds a collection voucher with a bank line and a debtors line for the same amount, so that
    // it balances. The state is set right after the bank line is added, before the debtors line.
    // With a null date Fvto is not written at all, which gives the case without due date.
    auto cobranza = [&](int medio, const QVariant& vence, int debe, int estado) {
        ComprobanteCajaPrueba c(2);
        c.nro(++nro_).fecha(QDate(2024, 3, 1)).rendicion(medio).renglon(banco, debe, 0).enRenglon(QStringLiteral("noconciliado"), estado)
            .renglon(deudores, 0, debe);
        if (!vence.isNull()) c.columna(QStringLiteral("Fvto"), QDateTime(vence.toDate(), QTime(0, 0)));
        const qint64 mov = crearComprobanteCaja(c);
        // The voucher has two lines, so the account is needed to pick the id of the bank one.
        return cuantos(QStringLiteral("SELECT MovCajaDetalleId FROM MovCajaDetalle WHERE MovCajaId = ? AND CuentaContableId = ?"), {mov, banco});
    };
    const qint64 dentro = cobranza(2, QDate(2024, 3, 5), 100, 1);
    cobranza(2, QDate(2024, 4, 5), 100, 1);   // fuera del rango
    cobranza(2, QVariant(), 100, 1);          // sin vencimiento
    cobranza(1, QDate(2024, 3, 5), 100, 1);   // otro medio
    cobranza(2, QDate(2024, 3, 6), 100, 2);   // ya conciliado
    // Due on the last day of the range asked for, and expected in the list: the upper end is
    // inclusive.
    const qint64 ultimoDia = cobranza(2, QDate(2024, 3, 31), 50, 1);
    Recordset rs = clsCajas::getMovimientosBancariosAuto(banco, 2, QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(ids(rs), (std::vector<qint64>{dentro, ultimoDia}));
    // Both rows are stored with state 1 but come back with NoIngreso 0, so this list doesn't show
    // the stored state.
    EXPECT_EQ(FilasTexto(rs, {"Nombre", "NoIngreso"}), (QStringList{"|0", "|0"}));
    // Marks the row with state 2 and the date and leaves its balance empty, unlike the manual save
    // that writes 0.00. From then on the row is no longer pending, so the same query stops
    // returning it.
    clsCajas::ActualizaConciliacionAuto({dentro}, Hoy());
    EXPECT_EQ(estado(dentro), QStringLiteral("2|15/03/2024|"));
    EXPECT_EQ(ids(clsCajas::getMovimientosBancariosAuto(banco, 2, QDate(2024, 3, 1), QDate(2024, 3, 31))), (std::vector<qint64>{ultimoDia}));
}

// ---- planillas

class PlanillasConciliacion : public PruebaConciliacion {
protected:
    void SetUp() override {
        PruebaConciliacion::SetUp();
        cierre(D, 1000);
        obrien = linea({D.addDays(-2), 0, 300, 1, "900", "O'Brien"});
        linea({D.addDays(-1), 0, 50, 0, "901"});                                    // cerrado: no sale
        // Closed before D like 901, but its due date, 15/02/2024, is later than the closing. That
        // date keeps it in the report, and it is the one shown in Fvto.
        linea({D.addDays(-1), 0, 75, 0, "902", {}, "NOTA", {}, D.addDays(5)});       // cerrado, vence después
        linea({D.addDays(3), 500, 0, 2, {}, {}, "DEPOSITO"});
        linea({D.addDays(9), 0, 120, 1, "903"});
    }
    // Reads the rows of the single request expected. This function returns a value, so it can't
    // use the ASSERT macros, which return nothing; it records the failure and leaves with an empty
    // list instead of indexing a request that may not exist.
    static QStringList pedido(GrabadorReportes::Guardia& g, int numero, const QStringList& columnas) {
        if (g->Pedidos.size() != 1u) {
            ADD_FAILURE() << "pedidos: " << g->Pedidos.size();
            return {};
        }
        EXPECT_EQ(g->Pedidos[0].Numero, numero);
        return FilasTexto(g->Pedidos[0].Filas, columnas);
    }
    qint64 obrien = 0;
};

TEST_P(PlanillasConciliacion, LaPlanillaDelBancoConSuLimiteSusFiltrosYSusValores) {
    const QStringList columnas{"nrocheque", "Fvto", "Haber:N", "NoIngreso"};
    // The expected rows are in date order: 08, 13, 15 and 19 of February. The deposit has no
    // cheque number, so its text starts with the separator.
    const QString c900 = QStringLiteral("900|08/02/2024|300.00|1"), c902 = QStringLiteral("902|15/02/2024|75.00|0"),
                  dep = QStringLiteral("|13/02/2024|0.00|2"), c903 = QStringLiteral("903|19/02/2024|120.00|1");
    struct Caso {
        const char* nombre;
        QString respuesta;
        bool aceptada;
        bool solo;
        QString subgrupo;
        QStringList filas;
    } casos[] = {
        {"sin límite (cancelada)", "", false, false, "", {c900, c902, dep, c903}},
        {"con límite", "15/02/2024", true, false, "", {c900, c902, dep}},
        {"fecha imposible: sin límite", "10/13/2024", true, false, "", {c900, c902, dep, c903}},
        {"solo pendientes", "", false, true, "", {c900, c903}},
        {"un subgrupo con apóstrofo", "", false, false, "O'Brien", {c900}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        GrabadorReportes::Guardia g;
        // The report asks for its limit date by itself, so the answer has to be queued before the
        // call. The limit 15/02/2024 keeps the row due that same day and drops the one of the
        // 19th. Cancelling, or answering with month 13, lists without a limit. Asking for pending
        // rows leaves state 1 alone, which removes both the closed cheque and the provisional
        // deposit.
        dialogos().ResponderEntrada(c.respuesta, c.aceptada);
        clsCajas::getConciliacionBancaria(banco, D, 1000, 2500, 1700, QStringLiteral("BANCO NACION"), c.solo, c.subgrupo);
        EXPECT_EQ(pedido(g, 217, columnas), c.filas);
    }
    GrabadorReportes::Guardia g;
    clsCajas::getConciliacionBancaria(banco, D, 1000, 2500, Importe::DesdeTexto(QStringLiteral("1700.5")), QStringLiteral("BANCO NACION"), false,
                                      QString());
    ASSERT_EQ(g->Pedidos.size(), 1u);
    const PedidoReporte& p = g->Pedidos[0];
    EXPECT_TRUE(p.Preview);
    EXPECT_EQ(p.Valor(QStringLiteral("FldFechaSaldo"))->toString(), QStringLiteral("10/02/2024"));
    EXPECT_EQ(p.Valor(QStringLiteral("fldSaldoInicial"))->toString(), QStringLiteral("1,000.00"));
    EXPECT_EQ(p.Valor(QStringLiteral("fldSaldoContable"))->toString(), QStringLiteral("2,500.00"));
    EXPECT_EQ(p.Valor(QStringLiteral("fldSaldoTecnico"))->toString(), QStringLiteral("1,700.50"));
    EXPECT_EQ(p.Valor(QStringLiteral("fldbanco"))->toString(), QStringLiteral("BANCO NACION"));
    // The label is left unset for a bank; the cash version of the same report does set it, as a
    // later test checks.
    EXPECT_FALSE(p.Valor(QStringLiteral("lblConciliacion")).has_value());
    // Un subgrupo que ninguno lleva no muestra nada ni dice nada.
    GrabadorReportes::Guardia vacio;
    // Earlier questions are forgotten here, so that the count below covers this call alone.
    dialogos().Limpiar();
    clsCajas::getConciliacionBancaria(banco, D, 0, 0, 0, QString(), false, QStringLiteral("NINGUNO"));
    EXPECT_TRUE(vacio->Pedidos.empty());
    EXPECT_EQ(dialogos().Mostrados().size(), 1u);   // solo la pregunta de la fecha
}

TEST_P(PlanillasConciliacion, ConCerealesSumaLosImportesDeLosCorredores) {
    Opciones::Activar(QStringLiteral("ConciliacionCereales"));
    const qint64 comprador = crearCliente(ClientePrueba("ACEITERA SA").nro(20));
    EjecutarDirecto(QStringLiteral("INSERT INTO Contratos (CompradorId) VALUES (?)"), {comprador});
    const QVariant contrato = ValorConsulta(QStringLiteral("SELECT MAX(ContratoId) FROM Contratos"));
    auto comprobante = [&](const QDate& fecha, int debe, int estado) {
        // The voucher goes in before its entry, because the entry finds its parent as the highest
        // voucher id at that moment.
        EjecutarDirecto(QStringLiteral("INSERT INTO ComprobantesCorredor (ContratoId, Fecha) VALUES (?, ?)"), {contrato, QDateTime(fecha, QTime(0, 0))});
        EjecutarDirecto(QStringLiteral("INSERT INTO ComprobantesAsiento (ComprobanteCorredorId, CuentaContableId, Debe, Haber, NoConciliado) "
                                       "VALUES ((SELECT MAX(ComprobanteCorredorId) FROM ComprobantesCorredor), ?, ?, 0, ?)"),
                        {banco, debe, estado});
    };
    // The call below asks for pending rows, which drops the provisional deposit of the fixture,
    // yet this row with state 2 is expected. It falls between the two cheques because the merged
    // rows follow the date: 08, 11 and 19 of February.
    comprobante(D.addDays(1), 400, 2);    // conciliado, posterior: sale también con "solo pendientes"
    comprobante(D.addDays(-1), 90, 0);    // cerrado antes: no sale
    GrabadorReportes::Guardia g;
    clsCajas::getConciliacionBancaria(banco, D, 0, 0, 0, QString(), true, QString());
    EXPECT_EQ(pedido(g, 217, {"nrocheque", "Cliente", "Debe:N", "NoIngreso"}),
              (QStringList{"900|NOTA|0.00|1", "***Cereales|ACEITERA SA|400.00|2", "903|NOTA|0.00|1"}));
}

TEST_P(PlanillasConciliacion, ElCierreAnteriorLaCajaYElPresupuesto) {
    const qint64 a = linea({D.addDays(20), 100, 0, 1}), b = linea({D.addDays(21), 0, 30, 1});
    // The balance 1070 agrees with the opening 1000 plus 100 in and minus 30 out, but it is passed
    // in by hand; nothing in this call computes it.
    clsCajas::ActualizaConciliacion({a, b}, {}, true, {}, {}, QDate(2024, 3, 10), 1070);
    {
        GrabadorReportes::Guardia g;
        clsCajas::getConciliacionBancariaCierre(banco, QDate(2024, 3, 10));
        // Both rows come back closed, state 0, and repeat the balance of the closing instead of a
        // running one.
        EXPECT_EQ(pedido(g, 2940, {"Debe:N", "Haber:N", "Saldo:N", "NoIngreso"}), (QStringList{"100.00|0.00|1070.00|0", "0.00|30.00|1070.00|0"}));
        EXPECT_EQ(g->Pedidos[0].Valor(QStringLiteral("fldSaldo"))->toString(), QStringLiteral("1,070.00"));
    }
    {
        // Marcas sin saldo (Null): fldSaldo 0.
        EjecutarDirecto(QStringLiteral("UPDATE MovCajaDetalle SET Saldo = NULL WHERE MovCajaDetalleId IN (?, ?)"), {a, b});
        GrabadorReportes::Guardia g;
        clsCajas::getConciliacionBancariaCierre(banco, QDate(2024, 3, 10));
        EXPECT_EQ(g->Pedidos.at(0).Valor(QStringLiteral("fldSaldo"))->toString(), QStringLiteral("0.00"));
        GrabadorReportes::Guardia nada;
        // No row was closed on the 11th, so the report isn't requested at all rather than
        // requested empty.
        clsCajas::getConciliacionBancariaCierre(banco, QDate(2024, 3, 11));
        EXPECT_TRUE(nada->Pedidos.empty());
    }
    {
        // The cash account has to be set first; the voucher below moves it. The voucher carries
        // user 7, the same number given to the report, and its heading is what appears in the
        // Cliente column.
        fijarParametrosCaja({.efectivo = caja});
        ComprobanteCajaPrueba c(2);
        c.nro(++nro_).fecha(D.addDays(1)).usuario(7).columna(QStringLiteral("Encabezado"), QStringLiteral("VENTANILLA")).renglon(caja, 250, 0)
            .renglon(deudores, 0, 250);
        crearComprobanteCaja(c);
        GrabadorReportes::Guardia g;
        clsCajas::getConciliacionCaja(7, D, 10, 20, 30, QStringLiteral("CAJERO"));
        EXPECT_EQ(pedido(g, 217, {"Cliente", "Debe:N"}), (QStringList{"VENTANILLA|250.00"}));
        EXPECT_EQ(g->Pedidos[0].Valor(QStringLiteral("lblConciliacion"))->toString(), QStringLiteral("Conciliación Caja"));
        EXPECT_EQ(g->Pedidos[0].Valor(QStringLiteral("fldbanco"))->toString(), QStringLiteral("CAJERO"));
        EXPECT_FALSE(g->Pedidos[0].Valor(QStringLiteral("fldSaldoTecnico")).has_value());
    }
    {
        auto fila = [&](const QDate& f, int debe, int haber, int estado) {
            EjecutarDirecto(QStringLiteral("INSERT INTO CashFlow (Fecha, CuentaContableId, Cliente, Concepto, Debe, Haber, Estado) VALUES (?, ?, 'P', 'C', ?, ?, ?)"),
                            {QDateTime(f, QTime(0, 0)), banco, debe, haber, estado});
            return cuantos(QStringLiteral("SELECT MAX(CfId) FROM CashFlow"));
        };
        const qint64 x = fila(QDate(2024, 3, 1), 100, 0, 0), y = fila(QDate(2024, 3, 2), 0, 40, 1);
        fila(QDate(2024, 4, 1), 999, 0, 1);   // fuera del período
        // Exchanges the states: x goes from 0 to 1 and y from 1 to 0, so both lists have a visible
        // effect in the rows below.
        clsCajas::ActualizaConciliacionCashFlow({x}, {y});
        GrabadorReportes::Guardia g;
        clsCajas::getConciliacionCashFlow(QDate(2024, 3, 1), QDate(2024, 3, 31));
        EXPECT_EQ(pedido(g, 271, {"CODIGO", "Cuenta", "Debe:N", "haber:N", "Estado"}),
                  (QStringList{"01010102|BANCO NACION|100.00|0.00|1", "01010102|BANCO NACION|0.00|40.00|0"}));
        const PedidoReporte& p = g->Pedidos[0];
        const QStringList nombres{"FldTotEgresos", "FldTotIngresos", "FldSaldo", "FldTotEgresosCan", "FldTotIngresosCan", "FldSaldoCan", "Flddesde271", "Fldhasta271"};
        QStringList valores;
        // A missing value becomes an empty text, so the comparison fails and shows it instead of
        // reading an empty optional.
        for (const QString& n : nombres) valores << p.Valor(n).value_or(QVariant()).toString();
        // The period adds up to 100 and 40, with a balance of 60. The three "Can" totals count
        // rows in state 1, now just x: 100, 0 and 100. The 999 of April enters none of them.
        EXPECT_EQ(valores, (QStringList{"100.00", "40.00", "60.00", "100.00", "0.00", "100.00", "01/03/2024", "31/03/2024"}));
        GrabadorReportes::Guardia nada;
        clsCajas::getConciliacionCashFlow(QDate(2025, 1, 1), QDate(2025, 1, 31));
        EXPECT_TRUE(nada->Pedidos.empty());
    }
    // El 271 impreso: sus filas y sus totales.
    const QStringList impreso = ExportadoTxt(carpeta(), 271, clsCajas::FilasConciliacionCashFlow(QDate(2024, 3, 1), QDate(2024, 3, 31)),
                                             {{"FldTotEgresos", "100.00"}, {"FldTotEgresosCan", "100.00"}, {"Flddesde271", "01/03/2024"}});
    EXPECT_EQ(impreso.filter(QStringLiteral("01010102;BANCO NACION")).size(), 2) << impreso.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(impreso.filter(QStringLiteral("Total conciliado")).size(), 1) << impreso.join(QLatin1Char('\n')).toStdString();
}

TEST_P(PlanillasConciliacion, LosTextosExportadosDeLaPlanillaYDelCierre) {
    const qint64 a = linea({D.addDays(20), 100, 0, 1, "123"});
    // Closing the row first is what gives the 2940 something to print for 10/03/2024. The row
    // functions used below take the limit as an argument, so no dialog has to be answered.
    clsCajas::ActualizaConciliacion({a}, {}, true, {}, {}, QDate(2024, 3, 10), 1070);
    EXPECT_EQ(ExportadoTxt(carpeta(), 217, clsCajas::FilasConciliacionBancaria(banco, D, QDate(), false, QString()),
                           {{"FldFechaSaldo", "10/02/2024"}, {"fldSaldoInicial", "1,000.00"}, {"fldSaldoContable", "2,500.00"},
                            {"fldSaldoTecnico", "1,700.00"}, {"fldbanco", "BANCO NACION"}}),
              PruebaReportes::TextoEsperado(QStringLiteral("tests/treasury/esperados/217.txt")));
    EXPECT_EQ(ExportadoTxt(carpeta(), 2940, clsCajas::FilasConciliacionBancariaCierre(banco, QDate(2024, 3, 10)), {{"fldSaldo", "1,070.00"}}),
              PruebaReportes::TextoEsperado(QStringLiteral("tests/treasury/esperados/2940.txt")));
}

} // namespace

ERP_INSTANCIAR_MOTORES(ConciliacionDatos);
ERP_INSTANCIAR_MOTORES(PlanillasConciliacion);

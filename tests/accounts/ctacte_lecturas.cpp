// Las reglas de lectura de la cuenta corriente: qué fila muestra el resumen de un período y cuál va
// al saldo inicial (y que los dos suman el saldo al último día), el saldo a un día por número de
// cuenta o por parte, los saldos iniciales por cuenta, la fila de un id (de la empresa y de la base
// compañera), los pendientes de una parte y la cuenta corriente anterior.
#include "ctacte_prueba.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"

namespace {

// Adds nothing to PruebaCtaCte except a suite name of its own, which every TEST_P below uses and
// the macro on the last line instantiates. It loads no shared rows, so each test creates the
// parties and movements it reads.
class LecturasCtaCte : public PruebaCtaCte {};

// Cada caso es una parte con una sola fila; el período es marzo de 2024.
struct CasoVentana {
    // Doubles as the name of the party created for the case and as the trace label when a check
    // fails.
    const char* nombre;
    const char* fecha;
    const char* vence;      // nullptr: sin vencimiento
    int importe;            // positivo al debe, negativo al haber
    bool mostrada;
    // Never true together with mostrada. Both are false only for the row dated after the period,
    // which counts nowhere.
    bool enSaldoInicial;
    const char* aVencer;    // "0" / "1" en la fila mostrada
    // Expected text of the due date. It is filled only when the date falls after the last day:
    // 15/04/2024 is shown, while 20/03/2024 comes out blank with AVencer "0".
    const char* vencimiento;
};

// A row is shown when it is dated inside the period, or dated earlier but due on or after the
// first day; earlier rows already due, or with no due date, go to the opening balance. The edge is
// one day wide: due 01/03/2024 is shown, due 29/02/2024 is carried over. AVencer is "1" for a
// shown row with no due date or due after the last day, so one due exactly on 31/03/2024 gives
// "0".
const CasoVentana CasosVentana[] = {
    {"anterior que vence el primer día", "15/02/2024", "01/03/2024", 100, true, false, "0", ""},
    {"anterior sin vencimiento", "10/02/2024", nullptr, 200, false, true, "", ""},
    {"anterior vencida antes del período", "10/02/2024", "29/02/2024", -30, false, true, "", ""},
    {"anterior que vence después del período", "20/02/2024", "15/04/2024", 400, true, false, "1", "15/04/2024"},
    {"del período vencida en el período", "10/03/2024", "20/03/2024", -50, true, false, "0", ""},
    {"del primer día que vence el último", "01/03/2024", "31/03/2024", 70, true, false, "0", ""},
    {"del último día sin vencimiento", "31/03/2024", nullptr, 80, true, false, "1", ""},
    {"posterior al período", "05/04/2024", nullptr, 1000, false, false, "", ""},
};

// Works in two passes: the first creates one party per case, the second reads each party on its
// own. As a party holds a single row, the summary, the opening balance and the balance at a day
// can be compared with that one amount.
TEST_P(LecturasCtaCte, CadaFilaVaAlResumenOAlSaldoInicialYJuntosDanElSaldoAlUltimoDia) {
    clsCtaCte cc;
    for (const CasoVentana& c : CasosVentana) {
        SCOPED_TRACE(c.nombre);
        const qint64 parte = crearCliente(ClientePrueba(QString::fromLatin1(c.nombre)));
        auto f = fila(parte, c.fecha);
        if (c.vence) f.vence(c.vence);
        // The sign picks the side: -30 is stored as 30 in haber. The table has no zero amount.
        if (c.importe > 0) f.debe(c.importe);
        else f.haber(-c.importe);
    }
    // Ids are read back in ascending order so that partes[i] belongs to CasosVentana[i]. This
    // relies on ids growing in order of creation.
    const QList<qint64> partes = [] {
        QList<qint64> l;
        Recordset r = basConexiones::GetRs("SELECT ClienteId FROM Clientes ORDER BY ClienteId");
        for (; !r.Eof(); r.MoveNext()) l << r.Valor(0).toLongLong();
        return l;
    }();
    // Stops the test before partes is indexed. A party created by anything other than the loop
    // above would break the pairing and fail here.
    ASSERT_EQ(partes.size(), qsizetype(std::size(CasosVentana)));
    for (size_t i = 0; i < std::size(CasosVentana); ++i) {
        const CasoVentana& c = CasosVentana[i];
        SCOPED_TRACE(c.nombre);
        const qint64 parte = partes[qsizetype(i)];
        Recordset rs = cc.GetResumenCtaFecha(parte, D, H, 0, false, false, " 0", 0, false, false, false, false, false, false, false);
        const QStringList filas = Filas(rs, {"Detalle", "AVencer", "Vencimiento"});
        // A party with nothing to show still yields one row, the SIN MOVIMIENTOS one, so the count
        // is 1 in both branches.
        ASSERT_EQ(filas.size(), 1);
        if (c.mostrada) EXPECT_EQ(filas[0], QStringLiteral("FACTURA|%1|%2").arg(QLatin1String(c.aVencer), QLatin1String(c.vencimiento)));
        else EXPECT_EQ(filas[0], "SIN MOVIMIENTOS||");
        // Rewinds before reading SaldoIni, since Filas has already gone through the rows.
        rs.MoveFirst();
        const Importe saldoIni = Importe::Desde(rs.Valor("SaldoIni"));
        EXPECT_EQ(saldoIni, c.enSaldoInicial ? Importe(c.importe) : Importe());
        // Saldo inicial + filas mostradas = saldo al último día.
        Importe mostradas;
        // Debe minus Haber keeps the sign of the case: the -50 row gives 0 + (0 - 50) = -50. The
        // SIN MOVIMIENTOS row has to add zero, or the sum below would not match.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            mostradas += Importe::Desde(rs.Valor("Debe")) - Importe::Desde(rs.Valor("Haber"));
        EXPECT_EQ(saldoIni + mostradas, cc.getSaldoCC(0, H, parte));
    }
}

// PEREZ has 1000 - 250 = 750 up to 31/03/2024. The 99 dated the next day stays out, and the 1000
// counts although it is due in June.
TEST_P(LecturasCtaCte, ElSaldoAUnDiaEsPorNumeroDeCuentaOPorParteYLaParteGana) {
    const qint64 perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15));
    const qint64 gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(16));
    fila(perez, "10/01/2024").vence("30/06/2024").debe(1000);
    fila(perez, "31/03/2024").haber(250);
    fila(perez, "01/04/2024").debe(99);
    fila(gomez, "15/03/2024").debe(40);
    clsCtaCte cc;
    EXPECT_EQ(cc.getSaldoCC(15, H), Importe(750));           // venza cuando venza, hasta el día inclusive
    EXPECT_EQ(cc.getSaldoCC(15, H, gomez), Importe(40));     // la parte gana al número de cuenta
    EXPECT_EQ(cc.getSaldoCC(0, H, perez), Importe(750));
    // One day before the first movement of the account, so nothing is added up.
    EXPECT_EQ(cc.getSaldoCC(15, QDate(2024, 1, 9)), Importe());
    EXPECT_EQ(cc.getSaldoCC(99, H), Importe());              // ninguna fila: 0
    EXPECT_TRUE(cc.strSQL.contains("?"));                    // todo ligado
}

// The second number has two meanings: with a first account it closes a range of account numbers,
// and without one it is a party id. The order checked is account or range, then list, then party,
// then tamberos, then all accounts.
TEST_P(LecturasCtaCte, LosSaldosInicialesPorCuentaEligenLasCuentasPorElPrimerCasoQueCorresponde) {
    std::map<qint64, qint64> ids;
    for (qint64 nro : {3, 7, 12, 20000}) {
        ids[nro] = crearCliente(ClientePrueba(QStringLiteral("SOCIO %1").arg(nro)).nro(nro));
        // Each account gets its own number plus 100, so a balance tells which account it came
        // from: 3 gives 103 and 20000 gives 20100.
        fila(ids[nro], "10/02/2024").debe(Importe(int(nro)) + Importe(100));
        fila(ids[nro], "20/02/2024").vence("10/03/2024").debe(5);   // vence en el período: no cuenta
        fila(ids[nro], "05/03/2024").debe(1);                       // del período: no cuenta
    }
    // Has no movements, so it must be missing from the reading of all accounts, yet give a zero
    // row when asked for by number.
    crearCliente(ClientePrueba("SIN FILAS").nro(30));
    clsCtaCte cc;
    auto saldos = [&](qint64 a, qint64 b, const QString& sel, bool tamberos) {
        return Filas(cc.getSaldoInicial(a, D, b, sel, tamberos), {"CliCliente", "Saldo:N"});
    };
    EXPECT_EQ(saldos(3, 12, "20000", false), (QStringList{"3|103.00", "7|107.00", "12|112.00"}));   // rango, la lista no cuenta
    EXPECT_EQ(saldos(7, 0, "3", false), (QStringList{"7|107.00"}));
    // The space after the comma is accepted, and the result follows the account number, not the
    // order of the list.
    EXPECT_EQ(saldos(0, 0, "20000, 3", false), (QStringList{"3|103.00", "20000|20100.00"}));
    EXPECT_EQ(saldos(0, ids[12], QString(), true), (QStringList{"12|112.00"}));                      // la parte antes que los tamberos
    EXPECT_EQ(saldos(0, 0, QString(), true), (QStringList{"3|103.00", "7|107.00", "12|112.00"}));    // cuentas 1 a 10000
    EXPECT_EQ(saldos(0, 0, QString(), false), (QStringList{"3|103.00", "7|107.00", "12|112.00", "20000|20100.00"}));
    // Una cuenta sin filas anteriores: una fila con ese número y 0 (también una que no existe).
    EXPECT_EQ(saldos(30, 0, QString(), false), (QStringList{"30|0.00"}));
    EXPECT_EQ(saldos(44, 0, QString(), false), (QStringList{"44|0.00"}));
    // The zero row matches no movement, yet its columns must keep the types big integer and
    // currency.
    Recordset r = cc.getSaldoInicial(30, D, 0, QString(), false);
    EXPECT_EQ(r.Info(0).Type, Ado::adBigInt);
    EXPECT_EQ(r.Info(1).Type, Ado::adCurrency);
}

// Account and party are 0 so that the list is what decides. An empty element, another separator or
// a decimal makes the whole list fail with error 1 instead of being read in part.
TEST_P(LecturasCtaCte, UnaListaDeCuentasQueNoEsDeNumerosNoSeLee) {
    clsCtaCte cc;
    for (const char* lista : {"1,3) or (1=1", "1,,3", "7;8", "2.5"}) {
        QString origen, mensaje;
        EXPECT_EQ(NumeroDeError([&] { cc.getSaldoInicial(0, D, 0, QString::fromLatin1(lista), false); }, &origen, &mensaje), 1) << lista;
        EXPECT_EQ(mensaje, "Los códigos de la lista deben ser números enteros separados por comas");
    }
}

TEST_P(LecturasCtaCte, LaFilaDeUnIdSeLeeDeLaEmpresaODeLaBaseCompanera) {
    const qint64 perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15));
    qint64 id = 0;
    fila(perez, "10/02/2024", &id).debe(321).detalle("CUOTA 3");
    clsCtaCte cc;
    ASSERT_TRUE(cc.GetByKey(id));
    EXPECT_EQ(Importe::Desde(cc.Campos("Importe")), Importe(321));
    EXPECT_EQ(cc.Campos("Detalle").toString(), "CUOTA 3");
    // An unknown field name reads as null and raises no error.
    EXPECT_TRUE(cc.Campos("NoExiste").isNull());
    // A failed search also drops the row loaded before: Importe was 321 and reads null afterwards.
    EXPECT_FALSE(cc.GetByKey(id + 1000));
    EXPECT_TRUE(cc.Campos("Importe").isNull());

    // La base compañera tiene sus propias filas con sus ids.
    const QString companera = QStringLiteral("durirodoriruv");
    basConexiones::RegistrarBase(companera, "empresa");
    // Same name and number as the party above, but stored in the other base. Only the detail text
    // tells the two movements apart, as their ids may coincide.
    const qint64 otra = crearCliente(ClientePrueba("PEREZ JUAN").nro(15).en(companera));
    qint64 idCompanera = 0;
    fila(otra, "11/02/2024", &idCompanera, companera).debe(55).detalle("EN LA OTRA");
    ASSERT_TRUE(cc.GetByKey1(idCompanera));
    EXPECT_EQ(cc.Campos("Detalle").toString(), "EN LA OTRA");
    // Con la base unificada de la instalación 102, la fila de otra base sigue en la compañera.
    Opciones::Activar("InstSegundaBaseFija");
    ASSERT_TRUE(cc.GetByKey1(idCompanera));
    EXPECT_EQ(cc.Campos("Detalle").toString(), "EN LA OTRA");
}

// Debe and Haber carry the open amount and Importe the original one with its sign: 1000 with a
// balance of 400 shows 400.00 and 1000.00.
TEST_P(LecturasCtaCte, LosPendientesDeUnaParteMuestranLoAbiertoEnSuLado) {
    const qint64 perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15));
    fila(perez, "10/02/2024").vence("10/03/2024").debe(1000).saldo(400).numero("A", 3, 45);
    // With no balance set, the full 250 is open. The blank detail is replaced by the name of the
    // voucher type, NOTA DE CREDITO.
    fila(perez, "12/02/2024").haber(250).tipo(12).detalle("  ");
    // Cancelled, so it is left out altogether, unlike the next row, which is listed with 0 open.
    fila(perez, "13/02/2024").debe(70).cancelado();
    fila(perez, "15/02/2024").debe(60).saldo(0).detalle("APLICADA");      // sin cancelar con Saldo 0: 0 abierto
    // The trailing spaces of the detail are trimmed in the result.
    fila(perez, "20/03/2024").vence("20/04/2024").debe(90).detalle("CUOTA 1   ");
    fila(perez, "01/04/2024").debe(9);                                    // posterior
    clsCtaCte cc;
    Recordset rs = cc.GetResumenCtaFP(perez, H);
    EXPECT_EQ(Columnas(rs), Minusculas({"Fecha", "Detalle", "L", "Suc", "Numero", "Debe", "Haber", "Importe", "Vencimiento", "AVencer",
                                        "ctacteid", "TipoComprobanteId", "SaldoIni", "Cancelado"}));
    EXPECT_EQ(Filas(rs, {"Fecha", "Detalle", "L", "Suc", "Numero", "Debe:N", "Haber:N", "Importe:N", "Vencimiento", "AVencer",
                         "SaldoIni:N", "Cancelado"}),
              (QStringList{"10/02/2024|FACTURA|A|3|45|400.00||1000.00||0|0.00|0",
                           "12/02/2024|NOTA DE CREDITO|||||250.00|-250.00||1|0.00|0",
                           "15/02/2024|APLICADA||||0.00||60.00||1|0.00|0",
                           "20/03/2024|CUOTA 1||||90.00||90.00|20/04/2024|1|0.00|0"}));
}

TEST_P(LecturasCtaCte, LaCuentaCorrienteAnteriorListaLoNoCerradoDeLaCuenta) {
    // GetResumen reads the base named here, while GetResumenSQL reads the company's, which is why
    // the same account 15 gives different rows below.
    Sistema().strBaseCtaCte = QString::fromLatin1(BasesPrueba::CtaCte);
    // Inserts one movement due 30 days after its date, with the amount in debe and zero in haber.
    // The insert runs inside a transaction and needs the Commit to be kept.
    auto mov = [](const QString& base, qint64 cliente, const QDate& f, int comp, int suc, const QVariant& letra, const Importe& debe,
                  int cerrado) {
        basConexiones::Transaccion t(base);
        basConexiones::Ejecutar(QStringLiteral("INSERT INTO MMOVIM (MOCLIENTE, MOCOMPROBANTE, MOSUC, MOLETRA, MODETALLE, MOFECHA, "
                                               "MOFECHAVTO, MOIMPORTEDEBE, MOIMPORTEHABER, cerrado) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                {cliente, comp, suc, letra, QStringLiteral("MOV %1").arg(comp), QDateTime(f, QTime(0, 0)),
                                 QDateTime(f.addDays(30), QTime(0, 0)), QVariant::fromValue(debe), QVariant::fromValue(Importe()), cerrado});
        t.Commit();
    };
    const QString ctacte = QString::fromLatin1(BasesPrueba::CtaCte);
    mov(ctacte, 15, QDate(2020, 5, 2), 77, 0, QVariant(), 100, 0);
    // Inserted second but dated earlier, so it must come out first. Its letter has a trailing
    // space that has to vanish in "A 3-45".
    mov(ctacte, 15, QDate(2020, 5, 1), 45, 3, QStringLiteral("A "), 200, 0);
    mov(ctacte, 15, QDate(2020, 5, 3), 46, 3, QStringLiteral("A"), 300, 1);   // cerrado
    mov(ctacte, 16, QDate(2020, 5, 3), 47, 3, QStringLiteral("A"), 400, 0);   // otra cuenta
    mov(QString(), 15, QDate(2021, 1, 1), 9, 2, QStringLiteral("B"), 50, 0);   // en la base de la empresa
    clsCtaCte cc;
    const QStringList columnas = {"MOFECHA", "MODETALLE", "Comprobante", "MOIMPORTEDEBE:N", "MOIMPORTEHABER:N", "MOFECHAVTO", "Seleccion"};
    EXPECT_EQ(Filas(cc.GetResumen(15), columnas),
              (QStringList{"01/05/2020|MOV 45|A 3-45|200.00|0.00|31/05/2020|0", "02/05/2020|MOV 77|   77|100.00|0.00|01/06/2020|0"}));
    EXPECT_EQ(Filas(cc.GetResumenSQL(15), columnas), (QStringList{"01/01/2021|MOV 9|B 2-9|50.00|0.00|31/01/2021|0"}));
}

TEST_P(LecturasCtaCte, UnaLecturaQueFallaLlevaElNombreDelMiembro) {
    // Naming a base that does not exist makes the read fail; the error source must then end with
    // the class and member that was called.
    Sistema().strBaseCtaCte = QStringLiteral("BaseQueNoEsta");
    clsCtaCte cc;
    QString origen;
    EXPECT_NE(NumeroDeError([&] { cc.GetResumen(15); }, &origen), 0);
    EXPECT_TRUE(origen.endsWith("clsCtaCte | .GetResumen")) << origen.toStdString();
}

} // namespace

// GoogleTest runs TEST_P bodies only for instantiated parameters, so without this line none of the
// tests above would run.
ERP_INSTANCIAR_MOTORES(LecturasCtaCte);

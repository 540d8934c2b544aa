// Intereses sobre el saldo diario de la cuenta corriente: el cálculo día por día, la
// contabilización por omisión y con las notas con IVA, y la ventana "Generación de Intereses en
// Cuenta Corriente" (generar, grabar, imprimir, exportar, cancelar).
#include "../support/ContabilidadPrueba.h"
#include "../support/EntornoPrueba.h"
#include "../support/PadronPrueba.h"
#include "PantallaPrueba.h"
#include "accounts/clsCtaCte.h"
#include "collections/FrmIntereses.h"
#include "core/ayudas/FrmGrilla.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "platform/Grilla.h"
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

using basConexiones::EjecutarDirecto;
using namespace PantallaPrueba;

namespace {

// The option is off in every test that does not activate it, because SetUp and TearDown clear the
// options. With it on, GrabarInterese writes debit and credit notes with their VAT rows instead of
// a plain debit for each positive interest.
const QString NotasConIva = QStringLiteral("OpcionInteresNotasConIVA");

// Starts at row 1 because row 0 holds the titles, and leaves out column 0, the ClienteId, so the
// expected texts do not depend on ids the database hands out. Rows keep the grid's order, so a
// comparison also checks the sorting.
QStringList FilasInteres(const Grilla& g) {
    QStringList filas;
    for (int r = 1; r < g.Rows(); ++r) filas << QStringList{g.TextMatrix(r, 1), g.TextMatrix(r, 2), g.TextMatrix(r, 3)}.join(QLatin1Char('|'));
    return filas;
}

/// Una grilla como la de la ventana: (ClienteId, cuenta, nombre, interés).
void LlenarGrilla(Grilla& g, const std::vector<std::tuple<qint64, qint64, QString>>& filas) {
    // Going back to one row drops whatever an earlier call loaded, so a test can fill the same
    // grid twice. The interest goes in as text, which lets a test pass "1,234.50" or something
    // that is not a number.
    g.SetCols(4);
    g.SetRows(1);
    for (const auto& [id, nro, interes] : filas) g.AgregarFila({QString::number(id), QString::number(nro), QStringLiteral("CLIENTE"), interes});
}

// Gives each test one category (3 % on debit balances, 1.5 % on credit balances), the accounts
// used by the entries and four note counters with known values. The calculation tests load
// movements and read the grid; the posting tests fill the grid by hand and read the tables, so a
// failure points to one half or the other.
class InteresesSaldos : public PruebaConSistema {
protected:
    // The Cob accounts take the interest charged to clients and the Abo accounts the interest
    // credited to them, each split between members and non-members. ctaDeudores is the category's
    // account and receives the other side of each entry.
    qint64 ctaDeudores = 0, ctaCobSocios = 0, ctaCobNoSocios = 0, ctaAboSocios = 0, ctaAboNoSocios = 0;
    qint64 socios = 0;
    // The period of the calculation, with 30 days from d1 to d2. A balance that comes from before
    // the period counts from the day before d1, which makes 31 days.
    const QDate d1{2024, 3, 1}, d2{2024, 3, 31};

    // The base class goes first because the accounts, parameters and category below are written to
    // the database it prepares.
    void SetUp() override {
        PruebaConSistema::SetUp();
        Opciones::Limpiar();
        // The fixed clock falls on d2. The window test relies on it: the dates it finds on
        // opening, 1 and 31 March 2024, come out of this day.
        Entorno::SetReloj([] { return QDateTime(QDate(2024, 3, 31), QTime(10, 0)); });
        ctaDeudores = crearCuenta(CuentaPrueba("01030001", "DEUDORES POR VENTAS"));
        ctaCobSocios = crearCuenta(CuentaPrueba("06010001", "INTERESES COBRADOS SOCIOS"));
        ctaCobNoSocios = crearCuenta(CuentaPrueba("06010002", "INTERESES COBRADOS NO SOCIOS"));
        ctaAboSocios = crearCuenta(CuentaPrueba("07010001", "INTERESES ABONADOS SOCIOS"));
        ctaAboNoSocios = crearCuenta(CuentaPrueba("07010002", "INTERESES ABONADOS NO SOCIOS"));
        // These two accounts need fixed ids: the notes with VAT are expected on 448 and 137,
        // whatever ids the other accounts receive.
        crearCuenta(CuentaPrueba("02040001", "IVA DEBITO FISCAL").columna(QStringLiteral("CuentaContableId"), 448));
        crearCuenta(CuentaPrueba("01050001", "IVA CREDITO FISCAL").columna(QStringLiteral("CuentaContableId"), 137));
        // Each counter holds the last number used, so the first note of a series takes the next
        // one. Starting them a hundred apart makes a number tell its series in the expected
        // results: 101 is a debit note A, 201 a debit note B, 301 a credit note A and 401 a credit
        // note B.
        EjecutarDirecto(QStringLiteral("UPDATE Parametros SET IntCobradosSociosId = ?, IntCobradosNoSociosId = ?, IntAbonadosSociosId = ?, "
                                       "IntAbonadosNoSociosId = ?, NDAInteres = 100, NDBInteres = 200, NCAInteres = 300, NCBInteres = 400"),
                        {ctaCobSocios, ctaCobNoSocios, ctaAboSocios, ctaAboNoSocios});
        fijarCierres({});
        socios = crearCategoria(CategoriaPrueba("SOCIOS").tasas(3, QStringLiteral("1.5")).cuenta(ctaDeudores));
    }
    // The progress script and the printer hook are global and can refer to local variables of the
    // test that set them, so they are removed even when the test stops halfway. The base class
    // closes last, after the state added here is gone.
    void TearDown() override {
        Progreso::Guionar(nullptr);
        FrmGrilla::SetImpresora({});
        Entorno::SetReloj({});
        Opciones::Limpiar();
        PruebaConSistema::TearDown();
    }
    // With calcula in false the client stays out of the calculation however large its balance is.
    qint64 cliente(const char* nombre, qint64 nro, qint64 categoria, bool calcula = true) {
        return crearCliente(ClientePrueba(QString::fromLatin1(nombre)).nro(nro).categoria(categoria).calculaInt(calcula));
    }
    // Without a due date Fvto is written explicitly as null, and the movement then counts from its
    // own date. With one, the due date decides from when it counts, or whether it enters the
    // period at all.
    static void mov(qint64 parte, const QDate& fecha, int importe, bool debe = true, const QDate& vence = QDate()) {
        RenglonCtaCtePrueba r(parte);
        r.fecha(fecha).importe(importe);
        if (vence.isValid()) r.vence(vence);
        else r.columna(QStringLiteral("Fvto"), QVariant());
        if (!debe) r.credito();
        crearRenglonCtaCte(r);
    }
    /// Los clientes del cálculo, con el saldo de cada caso de marzo de 2024 a 3 % deudor y 1.5 % acreedor.
    void casosDelPeriodo() {
        // Un débito el último día: el último tramo de 0 días cuenta 1 (3000 × 3/30 × 1/100 = 3).
        mov(cliente("ULTIMO DIA", 10, socios), d2, 3000);
        // Saldo acreedor desde el primer día: 30 días a la tasa acreedora (-6000 × 1.5/30 × 30/100).
        mov(cliente("ACREEDOR", 20, socios), d1, 6000, false);
        // Solo saldo inicial (y una fila que vence después del período, que no cuenta): desde el
        // día anterior al período, 31 días.
        const qint64 inicial = cliente("SOLO INICIAL", 30, socios);
        // 1000 × 3/30 × 31/100 = 31.00, the whole interest of this client.
        mov(inicial, QDate(2024, 2, 10), 1000);
        mov(inicial, QDate(2024, 2, 20), 500, true, QDate(2024, 4, 15));
        // Menos de 1 de interés: no se lista (100 por 1 día = 0.10).
        mov(cliente("CHICO", 40, socios), QDate(2024, 3, 30), 100);
        // Una fila anterior que vence en el período cuenta desde su vencimiento; un crédito a mitad.
        const qint64 mixto = cliente("MIXTO", 5, socios);
        // Two stretches come out of this pair: 2000 × 3/30 × 10/100 = 20.00 until the credit, and
        // 1500 × 3/30 × 10/100 = 15.00 from there to d2. Counting from the issue date instead
        // would add days before 11 March.
        mov(mixto, QDate(2024, 2, 15), 2000, true, QDate(2024, 3, 11));
        mov(mixto, QDate(2024, 3, 21), 500, false);
        // Quien no calcula intereses no aparece.
        mov(cliente("SIN INTERES", 50, socios, false), QDate(2024, 2, 1), 9000);
    }
    // Ordering by Nro groups the notes by series, not by the order in which the clients were
    // posted. The columns marked N come out with two decimals, so the expected text is the same
    // whatever numeric form the database returns.
    static QStringList filasCtaCte() {
        return FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT c.NroCtaCte, t.TipoComprobanteId, t.Importe, t.DH, t.Gravado, t.Alicuota, "
                                                              "t.Letra, t.Prefijo, t.Nro, t.Detalle FROM CtaCte t JOIN Clientes c ON "
                                                              "c.ClienteId = t.ClienteId WHERE t.Nro IS NOT NULL ORDER BY t.Nro")),
                          {"NroCtaCte", "TipoComprobanteId", "Importe:N", "DH", "Gravado:N", "Alicuota:N", "Letra", "Prefijo", "Nro", "Detalle"});
    }
};

// ---------------------------------------------------------------- el cálculo

TEST_P(InteresesSaldos, InteresDiaPorDiaPorCliente) {
    // Six clients are loaded and four must come out, ordered by account number: MIXTO is created
    // fifth but has number 5 and goes first. CHICO falls below the minimum and SIN INTERES does
    // not calculate.
    casosDelPeriodo();
    clsCtaCte cc;
    Grilla g;
    // Category 0 means no filter.
    const clsCtaCte::ResultadoIntereses r = cc.getintereses(d1, d2, 0, g);
    // MIXTO: 2000 del 11 al 21 (10 días = 20) y 1500 del 21 al 31 (15): 35.
    EXPECT_EQ(FilasInteres(g), (QStringList{"5|MIXTO|35.00", "10|ULTIMO DIA|3.00", "20|ACREEDOR|-90.00", "30|SOLO INICIAL|31.00"}));
    EXPECT_TRUE(r.conMovimientos);
    // Positive and negative interests are added separately and do not offset each other: 35 + 3 +
    // 31 = 69.00 on one side and -90.00 on the other.
    EXPECT_EQ(r.positivos.Texto(2), "69.00");
    EXPECT_EQ(r.negativos.Texto(2), "-90.00");
    EXPECT_FALSE(Mostro(dialogos(), QStringLiteral("No existen registros")));

    // La categoría filtra.
    const qint64 otros = crearCategoria(CategoriaPrueba("OTROS").tasas(6, 0).cuenta(ctaDeudores));
    mov(cliente("OTRA CATEGORIA", 60, otros), QDate(2024, 3, 16), 1000);   // 15 días × 6/30 × 1000/100 = 30
    // The grid still holds the four earlier rows, so this also checks that a new calculation
    // replaces them instead of adding to them.
    cc.getintereses(d1, d2, int(otros), g);
    EXPECT_EQ(FilasInteres(g), QStringList{"60|OTRA CATEGORIA|30.00"});
}

// The notice and the list are independent: with no movement inside the period conMovimientos is
// false and the message appears, yet the balance brought forward still earns its 31 days.
TEST_P(InteresesSaldos, SinMovimientosDelPeriodoAvisaYListaLosSaldosIniciales) {
    const qint64 inicial = cliente("SOLO INICIAL", 30, socios);
    mov(inicial, QDate(2024, 2, 10), 1000);
    clsCtaCte cc;
    Grilla g;
    const clsCtaCte::ResultadoIntereses r = cc.getintereses(d1, d2, 0, g);
    EXPECT_FALSE(r.conMovimientos);
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("No existen registros")));
    EXPECT_EQ(FilasInteres(g), QStringList{"30|SOLO INICIAL|31.00"});
}

// A plain TEST, since the formula needs no database: balance × rate/30 × days/100, rounded to four
// decimals and keeping the sign of the balance.
TEST(InteresSaldo, CuatroDecimalesConSigno) {
    struct Caso { const char* saldo; const char* tasa; qint64 dias; const char* esperado; };
    // 333.33 × 3/30 × 7/100 = 2.33331 gives 2.3333. The two tiny balances mark the rounding edge:
    // 0.05 gives 0.00005, which goes up to 0.0001, and 0.04 gives 0.00004, which drops to zero.
    // Zero days give zero here; counting the last day as one is done by getintereses, not by this
    // formula.
    for (const Caso& c : {Caso{"333.33", "3", 7, "2.3333"}, Caso{"-333.33", "3", 7, "-2.3333"}, Caso{"1000", "2.5", 1, "0.8333"},
                          Caso{"0.05", "3", 1, "0.0001"}, Caso{"0.04", "3", 1, "0.0000"}, Caso{"1000", "3", 0, "0.0000"}}) {
        SCOPED_TRACE(c.saldo);
        EXPECT_EQ(clsCtaCte::InteresSaldo(Importe::DesdeTexto(QLatin1String(c.saldo)), Importe::DesdeTexto(QLatin1String(c.tasa)), c.dias)
                      .Texto(4),
                  QLatin1String(c.esperado));
    }
}

// ---------------------------------------------------------------- la contabilización

TEST_P(InteresesSaldos, PorOmisionUnAsientoDeDosRenglonesYUnaNotaPorCliente) {
    const qint64 a = cliente("PEREZ", 10, socios), b = cliente("GOMEZ", 20, socios), c = cliente("LOPEZ", 30, socios);
    Grilla g;
    // The third amount carries a thousands separator, as the grid shows it, and must be read as
    // 1234.50.
    LlenarGrilla(g, {{a, 10, QStringLiteral("3.00")}, {b, 20, QStringLiteral("-90.00")}, {c, 30, QStringLiteral("1,234.50")}});
    clsCtaCte cc;
    cc.GrabarInterese(g, d2);

    // El negativo no se cobra; los otros dos, numerados desde NDAInteres + 1.
    EXPECT_EQ(filasCtaCte(), (QStringList{"10|3|3.00|1|3.00|0.00||1|101|INTERES S/SALDO DEUDOR",
                                          "30|3|1234.50|1|1234.50|0.00||1|102|INTERES S/SALDO DEUDOR"}));
    // Two notes move the counter from 100 to 102; the skipped negative uses up no number.
    EXPECT_EQ(ValorConsulta("SELECT NDAInteres FROM Parametros").toLongLong(), 102);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCte WHERE Letra = ''").toInt(), 2) << "la letra vacía, no Null";
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM IVA").toInt(), 0);
    // The division drops the last six digits of the entry number, so only its leading part is
    // compared and the sequence within it is left free.
    const qint64 asiento = ValorConsulta("SELECT NroAsiento FROM CtaCte WHERE Nro = 101").toLongLong();
    EXPECT_EQ(asiento / 1000000, 62);
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT CuentaContableId, Debe, Haber, Concepto, ClienteId FROM Asientos "
                                                             "WHERE NroAsiento = ? ORDER BY AsientoId"), {asiento}),
                         {"CuentaContableId", "Debe:N", "Haber:N", "Concepto", "ClienteId"}),
              (QStringList{QStringLiteral("%1|0.00|3.00|INTERES S/SALDO DEUDOR 101|%2").arg(ctaCobSocios).arg(a),
                           QStringLiteral("%1|3.00|0.00|INTERES S/SALDO DEUDOR 101|%2").arg(ctaDeudores).arg(a)}));
    // Each client gets an entry of its own, not one shared by the whole run.
    EXPECT_NE(ValorConsulta("SELECT NroAsiento FROM CtaCte WHERE Nro = 102").toLongLong(), asiento);
    EXPECT_EQ(ValorConsulta("SELECT Fecha FROM CtaCte WHERE Nro = 102").toDateTime().date(), d2);
}

TEST_P(InteresesSaldos, UnaFallaOUnImporteQueNoEsNumeroNoDejaNadaGrabado) {
    const qint64 a = cliente("PEREZ", 10, socios), c = cliente("LOPEZ", 30, socios);
    Grilla g;
    clsCtaCte cc;
    QString texto;
    // The bad amount is in the second row, after a valid one, so the error must name that row and
    // the first client must not stay posted. The zero counts at the end of the test cover this
    // attempt too.
    LlenarGrilla(g, {{a, 10, QStringLiteral("3.00")}, {c, 30, QStringLiteral("diez")}});
    EXPECT_EQ(NumeroDeError([&] { cc.GrabarInterese(g, d2); }, nullptr, &texto), Err::Negocio);
    EXPECT_TRUE(texto.contains(QStringLiteral("fila 2"))) << texto.toStdString();

    // Una falla en el segundo cliente: nada contabilizado y los contadores como estaban.
    LlenarGrilla(g, {{a, 10, QStringLiteral("3.00")}, {c, 30, QStringLiteral("10.00")}});
    // Number 102 belongs to the second client, so the database rejects the insert when the first
    // note, 101, has already gone through. That is what proves both clients share one transaction.
    RechazarEnBase(bases().Cadena(), QStringLiteral("INSERT"), QStringLiteral("CtaCte"), QStringLiteral("NEW.Nro = 102"));
    // Any error number will do, because it comes from the rejection in the database and not from a
    // rule of the program.
    EXPECT_NE(NumeroDeError([&] { cc.GrabarInterese(g, d2); }), 0);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCte").toInt(), 0);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Asientos").toInt(), 0);
    // The counter has to go back together with the rows; otherwise the next run would leave a gap
    // in the numbering.
    EXPECT_EQ(ValorConsulta("SELECT NDAInteres FROM Parametros").toLongLong(), 100);
}

// The four clients cover each series once, and both cases, with and without VAT, on the debit and
// on the credit side. The account number decides who is a member: 5998 and 5999 are, 6000 and 7000
// are not, even though 5998 and 6000 share category 1.
TEST_P(InteresesSaldos, ConNotasConIvaSociosYNoSociosDebitosYCreditos) {
    Opciones::Activar(NotasConIva);
    // Las categorías de la opción con sus números de siempre: 29 sin IVA en los débitos, 1 con IVA
    // en los créditos de inscriptos; 50, cualquier otra.
    EjecutarDirecto(QStringLiteral("DELETE FROM Categorias WHERE CategoriaId IN (1, 29, 50)"));
    // The ids are forced because the VAT rules go by category number, not by name or rate.
    for (const auto& [id, nombre] : {std::pair{1, "ASOCIADOS"}, std::pair{29, "SIN IVA"}, std::pair{50, "OTROS"}})
        crearCategoria(CategoriaPrueba(QString::fromLatin1(nombre)).columna(QStringLiteral("CategoriaId"), id).cuenta(ctaDeudores));
    const qint64 cat29 = 29;
    // The AFIP responsibility decides the letter: 1 gives notes A and 5 gives notes B.
    auto parte = [](const char* nombre, qint64 nro, qint64 categoria, int responsable) {
        return crearCliente(ClientePrueba(QString::fromLatin1(nombre)).nro(nro).categoria(categoria).calculaInt(true).columna(
            QStringLiteral("AfipResponsableId"), responsable));
    };
    const qint64 m = parte("SOCIO", 5999, cat29, 1);         // ND A sin IVA, socio
    const qint64 n = parte("NO SOCIO", 6000, 1, 1);          // NC A con IVA, no socio
    const qint64 o = parte("SOCIO FINAL", 5998, 1, 5);       // NC B sin IVA, socio
    const qint64 p = parte("NO SOCIO FINAL", 7000, 50, 5);   // ND B con IVA, no socio
    Grilla g;
    // The sign chooses the note: positive is a debit note, negative a credit note. The cost rows
    // checked at the end follow this order, while the note listings are sorted by number.
    LlenarGrilla(g, {{m, 5999, QStringLiteral("100.00")}, {n, 6000, QStringLiteral("-50.00")}, {o, 5998, QStringLiteral("-20.00")},
                     {p, 7000, QStringLiteral("10.00")}});
    clsCtaCte cc;
    cc.GrabarInterese(g, d2);

    // Importe includes the VAT and Gravado does not: 50.00 + 21 % = 60.50 and 10.00 + 21 % =
    // 12.10. A credit note stores a positive amount with DH 0. The rate stays at 21.00 even where
    // no VAT is charged, so it cannot be used to tell whether there was any.
    EXPECT_EQ(filasCtaCte(), (QStringList{"5999|994|100.00|1|100.00|21.00|A|12|101|", "7000|993|12.10|1|10.00|21.00|B|12|201|",
                                          "6000|996|60.50|0|50.00|21.00|A|12|301|", "5998|995|20.00|0|20.00|21.00|B|12|401|"}));
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCte WHERE Detalle = ''").toInt(), 4) << "el detalle vacío, no Null";
    // One note per series, so each counter advances by exactly one.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT NDAInteres, NDBInteres, NCAInteres, NCBInteres FROM Parametros")),
                         {"NDAInteres", "NDBInteres", "NCAInteres", "NCBInteres"}),
              QStringList{"101|201|301|401"});
    // Debit notes are recorded under 448 and credit notes under 137. Where no VAT is charged,
    // IVAInsc is zero and Total equals Gravado, though the percentage is still written. The
    // comparison is exact, including the blank after the letter on the debit rows.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT Nro, CuentaContableId, TipoComprobanteId, Letra, Prefijo, Gravado, "
                                                             "IVAInsc, IVAInscPje, Total, RIVA FROM IVA ORDER BY Nro")),
                         {"Nro", "CuentaContableId", "TipoComprobanteId", "Letra", "Prefijo", "Gravado:N", "IVAInsc:N", "IVAInscPje:N",
                          "Total:N", "RIVA:N"}),
              (QStringList{"101|448|994|A |12|100.00|0.00|21.00|100.00|0.00", "201|448|993|B |12|10.00|2.10|21.00|12.10|0.00",
                           "301|137|996|A|12|50.00|10.50|21.00|60.50|0.00", "401|137|995|B|12|20.00|0.00|21.00|20.00|0.00"}));

    // Los asientos: interés, IVA (si lo hay) y la cuenta del cliente, con el texto de la nota.
    auto renglones = [](int nro) {
        // Goes from the note number to its entry, and the order by AsientoId keeps the lines as
        // they were written: interest, VAT, client.
        const qint64 asiento = ValorConsulta("SELECT NroAsiento FROM CtaCte WHERE Nro = ?", {nro}).toLongLong();
        return FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT CuentaContableId, Debe, Haber, Concepto FROM Asientos WHERE "
                                                              "NroAsiento = ? ORDER BY AsientoId"), {asiento}),
                          {"CuentaContableId", "Debe:N", "Haber:N", "Concepto"});
    };
    EXPECT_EQ(renglones(101), (QStringList{QStringLiteral("%1|0.00|100.00|ND 12-101").arg(ctaCobSocios),
                                           QStringLiteral("%1|100.00|0.00|ND 12-101").arg(ctaDeudores)}));
    // A credit note mirrors the debit one: interest and VAT go to Debe, 50.00 + 10.50, and the
    // client's account takes the 60.50 in Haber.
    EXPECT_EQ(renglones(301), (QStringList{QStringLiteral("%1|50.00|0.00|NC 12-301").arg(ctaAboNoSocios), "448|10.50|0.00|NC 12-301",
                                           QStringLiteral("%1|0.00|60.50|NC 12-301").arg(ctaDeudores)}));
    EXPECT_EQ(renglones(201), (QStringList{QStringLiteral("%1|0.00|10.00|ND 12-201").arg(ctaCobNoSocios), "448|0.00|2.10|ND 12-201",
                                           QStringLiteral("%1|12.10|0.00|ND 12-201").arg(ctaDeudores)}));

    // Costos: solo los renglones de resultado (06 en los débitos, 07 en los créditos), con los
    // sufijos de socio o no socio.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT CuentaContableId, Debe, Haber, SufijoIngEgr1Id, SufijoIngEgr2Id, "
                                                             "Sufijo1Id, Sufijo2Id, Sufijo3Id, Sufijo4Id, Codigo1 FROM AsientosFabrica "
                                                             "ORDER BY asientofabricaId")),
                         {"CuentaContableId", "Debe:N", "Haber:N", "SufijoIngEgr1Id", "SufijoIngEgr2Id", "Sufijo1Id", "Sufijo2Id",
                          "Sufijo3Id", "Sufijo4Id", "Codigo1"}),
              (QStringList{QStringLiteral("%1|0.00|100.00|140|144|25|29|32|34|").arg(ctaCobSocios),
                           QStringLiteral("%1|50.00|0.00|295|299|49|52|55|57|").arg(ctaAboNoSocios),
                           QStringLiteral("%1|20.00|0.00|295|299|49|68|55|57|").arg(ctaAboSocios),
                           QStringLiteral("%1|0.00|10.00|140|144|26|29|32|34|").arg(ctaCobNoSocios)}));
}

// ---------------------------------------------------------------- la ventana

TEST_P(InteresesSaldos, LaVentanaGeneraGrabaImprimeYExporta) {
    // One run goes through the whole life of the window, and each step uses the grid left by the
    // generation, so the order of the blocks matters.
    casosDelPeriodo();
    // The window is registered under its class name, but the permission that opens it has the
    // menu's name.
    const QString* derecho = Registro::DerechosVentanas().Buscar(QStringLiteral("FrmIntereses"));
    ASSERT_TRUE(derecho);
    EXPECT_EQ(*derecho, QStringLiteral("mnuIntereses"));
    const auto* fabrica = Registro::Ventanas().Buscar(QStringLiteral("FrmIntereses"));
    ASSERT_TRUE(fabrica && *fabrica);
    // Created through the registered factory, as the program would do it; the unique_ptr owns the
    // window and w is only a typed view of it.
    std::unique_ptr<QWidget> ventana((*fabrica)());
    auto* w = qobject_cast<FrmIntereses*>(ventana.get());
    ASSERT_TRUE(w);
    Activar(w);
    EXPECT_EQ(w->DTPData(0)->date(), QDate(2024, 3, 1));
    EXPECT_EQ(w->DTPData(1)->date(), QDate(2024, 3, 31));
    EXPECT_EQ(w->CmbData(1)->currentText(), QStringLiteral("-- T O D O S --"));
    Pulsar(w->CmdData(1));
    EXPECT_EQ(FilasInteres(*w->fgrData(0)).size(), 4);
    EXPECT_EQ(w->TxtData(0)->text(), "69.00");
    EXPECT_EQ(w->TxtData(1)->text(), "-90.00");

    // Exportar: la grilla separada por comas en la ruta local de "C:\Intereses.txt".
    QFile::remove(FrmIntereses::ArchivoIntereses());
    // The previous file was deleted first, so what is read below can only come from this export.
    Pulsar(w->CmdData(4));
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("El archivo fue guardado en ") + FrmIntereses::ArchivoIntereses()))
        << dialogos().Textos().join(" | ").toStdString();
    QFile f(FrmIntereses::ArchivoIntereses());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("10,ULTIMO DIA,3.00")));

    // Imprimir pregunta antes; "No" no imprime.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("intereses.pdf"));
    // The hook sends the print job to a PDF, which turns "it printed" into "the file exists". It
    // keeps a reference to a local variable, hence its removal in TearDown.
    FrmGrilla::SetImpresora([&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    });
    // The answer is queued before the click because the question is asked and answered while the
    // click is being handled.
    dialogos().ResponderMensaje(Dialogos::RespNo);
    Pulsar(w->CmdData(3));
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Imprime Intereses?")));
    EXPECT_FALSE(QFile::exists(pdf));
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(w->CmdData(3));
    EXPECT_TRUE(QFile::exists(pdf));

    // Cancelar la grabación no graba nada; después graba los tres positivos.
    Progreso::Guion guion;
    // Cancels at the first step of the progress, while the recording is under way.
    guion.cancelarEnPaso = 1;
    Progreso::Guionar(&guion);
    Pulsar(w->CmdData(0));
    // Without removing the script the second recording would be cancelled as well.
    Progreso::Guionar(nullptr);
    EXPECT_TRUE(guion.cancelado);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCte WHERE TipoComprobanteId = 3").toInt(), 0);
    Pulsar(w->CmdData(0));
    // Only type 3 is counted, because the movements loaded at the start are also in CtaCte. The
    // three are 35.00, 3.00 and 31.00; the -90.00 is not charged.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCte WHERE TipoComprobanteId = 3").toInt(), 3);
    // 100 + 3: the cancelled attempt used up no number.
    EXPECT_EQ(ValorConsulta("SELECT NDAInteres FROM Parametros").toLongLong(), 103);
}

// Without this line the TEST_P cases of the fixture would have no parameters to run with.
// InteresSaldo does not depend on it.
ERP_INSTANCIAR_MOTORES(InteresesSaldos);

} // namespace

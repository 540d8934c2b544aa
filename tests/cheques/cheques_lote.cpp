// El lote de cheques de una ventana de carga: lo que se escribe en él y su grabación con el
// comprobante, dentro de la transacción de quien graba.
#include "cheques_prueba.h"
#include "core/base/Formato.h"

using namespace basConexiones;

namespace {

// Adds nothing to PruebaCheques: it gives these TEST_P tests a suite name of their own, the one
// that is instantiated at the end.
class LoteCheques : public PruebaCheques {};

// Un cheque del lote: columna -> valor como los escribe la ventana (textos de la grilla).
using ChequeLote = std::vector<std::pair<const char*, QVariant>>;

// Leaves ch with a fresh batch. The vector index becomes the row number plus one, so the first
// cheque is Nro 1 and the second Nro 2, which is what the expected rows of the saving tests start
// with. Columns a cheque does not list are left unwritten, and the cases use that to see what
// grabar puts there.
void cargarLote(ClsCheques& ch, const std::vector<ChequeLote>& cheques) {
    ch.Agregar();
    for (size_t i = 0; i < cheques.size(); ++i)
        for (const auto& [columna, valor] : cheques[i]) ch.SetCamposA(qint64(i + 1), QLatin1String(columna), valor);
}

// Rows 3 and 5 are written without 1, 2 or 4, so the number passed to SetCamposA has to act as a
// key and not as a position. Each value is read back through CamposA to see the conversion made on
// writing: blanks trimmed from a code, a comma taken as thousands separator, day/month/year for
// dates.
TEST_P(LoteCheques, EscribirEnElLoteConvierteCadaColumnaPorSuTipoYCortaLosTextosLargos) {
    ClsCheques ch;
    ch.Agregar();
    ch.SetCamposA(3, "BancoId", " 011 ");
    ch.SetCamposA(3, "Importe", "1,500.75");
    ch.SetCamposA(3, "FVto", "10/04/2024");
    ch.SetCamposA(3, "FCheque", "no es fecha");
    ch.SetCamposA(3, "CUITLibrador", "20-12345678-6 Y MAS");
    ch.SetCamposA(3, "ZonaId", "ABC");
    ch.SetCamposA(5, "NroCheque", "00001234");
    EXPECT_EQ(ch.GetRsCheques().RecordCount(), 2) << "un renglón por Nro";
    EXPECT_EQ(ch.CamposA(3, "BancoId").toString(), "011");
    EXPECT_EQ(Importe::Desde(ch.CamposA(3, "Importe")), Importe::Desde(QStringLiteral("1500.75")));
    EXPECT_EQ(ch.CamposA(3, "FVto").toDate(), QDate(2024, 4, 10));
    // A text that is not a date ends as null and raises no error, unlike an amount that is not a
    // number, which does raise one.
    EXPECT_TRUE(ch.CamposA(3, "FCheque").isNull());
    EXPECT_EQ(ch.CamposA(3, "CUITLibrador").toString(), "20-12345678-6") << "cortado a los 13 caracteres de la columna";
    EXPECT_EQ(ch.CamposA(3, "ZonaId").toInt(), 0) << "un texto sin número da 0";
    EXPECT_EQ(ch.CamposA(5, "NroCheque").toString(), "00001234");
    EXPECT_TRUE(ch.CamposA(4, "NroCheque").isNull()) << "un renglón que no está";
}

// Un número del lote que llega como texto se lee entero, como toda cifra escrita: "1.234,56" es 1234.56
// (no 1.2346, como daba quitarle las comas). Un importe que no es una cifra, o una cifra que ningún
// importe puede tener, se dice con la columna y el renglón; una columna de código sigue tomando el
// número con que empieza su texto.
TEST_P(LoteCheques, UnNumeroDelLoteSeLeeEnteroComoTodaCifraEscrita) {
    // The value is a QVariant because the batch accepts more than text: one case passes an Importe
    // built from 25005000 ten-thousandths, that is 2500.5, and another a plain integer 7.
    const struct {
        const char* columna;
        QVariant valor;
        const char* esperado;   // el valor del lote, o el comienzo del mensaje
    } casos[] = {
        {"Importe", QStringLiteral("1.234,56"), "1234.56"},
        {"Importe", QStringLiteral("1,234.56"), "1234.56"},
        {"Importe", QStringLiteral("150,50"), "150.5"},
        {"Importe", QStringLiteral("1,500"), "1500"},
        {"Importe", QVariant::fromValue(Importe::DesdeDiezmilesimos(25005000)), "2500.5"},
        {"Importe", QStringLiteral("123456789012345678901234567890"),
         "El valor de Importe del renglón 2 \"123456789012345678901234567890\" es demasiado grande"},
        {"Importe", QStringLiteral("12abc"), "El valor de Importe del renglón 2 \"12abc\" no es un número"},
        {"ZonaId", QStringLiteral("1,234"), "1234"},
        {"ZonaId", QStringLiteral("12abc"), "12"},
        {"ZonaId", 7, "7"},
        {"ZonaId", QStringLiteral("123456789012345678901234567890"), "El valor de ZonaId del renglón 2 \"12345678901234567890"},
    };
    for (const auto& c : casos) {
        // The inner parentheses are needed: they build a std::string first, since two character
        // pointers cannot be added.
        SCOPED_TRACE(c.columna + (" " + c.valor.toString().toStdString()));
        ClsCheques ch;
        ch.Agregar();
        QString resultado;
        QString descripcion;
        // NumeroDeError gives 0 when the write raises nothing, and then the stored value is read
        // back as an amount and turned into text. Otherwise the message takes its place, so one
        // expected column serves for both outcomes.
        if (NumeroDeError([&] { ch.SetCamposA(2, QLatin1String(c.columna), c.valor); }, nullptr, &descripcion) == 0)
            resultado = Formato::Texto(QVariant::fromValue(Importe::Desde(ch.CamposA(2, QLatin1String(c.columna)))));
        else
            resultado = descripcion;
        // Compared by its beginning because the oversized ZonaId case spells out just the first 20
        // of the 30 digits that its message quotes.
        EXPECT_TRUE(resultado.startsWith(QString::fromUtf8(c.esperado))) << resultado.toStdString();
    }
}

// Each case saves a batch against a new voucher and looks at three results: the rows in the
// portfolio, the next cheque number of the galicia account, and the error. The starting number is
// 100, so a final 100 means that the save did not touch it.
TEST_P(LoteCheques, LaGrabacionEscribeElComprobanteLaCuentaYElEstadoYDejaElProximoNumeroDeLosPropios) {
    const QDateTime fecha(QDate(2024, 3, 15), QTime(0, 0));
    const QStringList columnas{"Nro", "MovCajaId", "Clienteid", "FECHA", "CarteraChequeEstadoId", "CtaCarteraId", "BancoId",
                               "NroCheque", "Importe:N", "CUITLibrador"};
    struct Caso {
        const char* nombre;
        std::vector<ChequeLote> cheques;
        const char* opcion;
        bool cuentaSucursal;     // la cuenta elegida es la otra cartera (si no, la de valores a depositar)
        bool noActualizaNro;
        QStringList filas;       // %1 = el comprobante, %2 = la cuenta de cartera que se guarda
        QVariant nroCheque;      // el próximo número de la cuenta bancaria después
        int error;
    };
    // A received cheque carries a bank and no account of its own. With a null estado the column is
    // not written at all, so the state in the expected row is the one chosen by grabar; 10 and 11,
    // when given, must survive.
    const auto recibido = [](const char* nro, const char* importe, QVariant estado = QVariant()) {
        ChequeLote c{{"BancoId", "011"}, {"NroCheque", nro}, {"Importe", importe}, {"FVto", "10/04/2024"}};
        if (!estado.isNull()) c.push_back({"CarteraChequeEstadoId", estado});
        return c;
    };
    // An own cheque is told by its CuentaContableId and has no BancoId, hence the empty bank in
    // its expected rows. An empty vence leaves FVto unwritten, the case in which the account
    // number must stay as it was.
    const auto propio = [this](const char* nro, const char* vence) {
        ChequeLote c{{"CuentaContableId", galicia}, {"NroCheque", nro}, {"Importe", "50"}};
        if (*vence) c.push_back({"FVto", vence});
        return c;
    };
    // For own cheques the last one written decides the next number, not the highest: 120 and then
    // 118 leave 118 + 1 = 119. With optDepositAccountOnly the row is stored under the deposit
    // account whichever was chosen, and the state tells the difference: 12 if another was chosen,
    // 1 if it was that one.
    const std::vector<Caso> casos = {
        {"recibidos: estado 1 con la cuenta elegida",
         {recibido("12345678", "1,500.50"), recibido("12345679", "200")}, nullptr, true, false,
         {"1|%1|0|15/03/2024|1|%2|011|12345678|1500.50|", "2|%1|0|15/03/2024|1|%2|011|12345679|200.00|"}, 100, 0},
        {"devuelto (10) y en garantia (11) quedan como entraron",
         {recibido("1", "10", 10), recibido("2", "20", 11)}, nullptr, true, false,
         {"1|%1|0|15/03/2024|10|%2|011|1|10.00|", "2|%1|0|15/03/2024|11|%2|011|2|20.00|"}, 100, 0},
        {"solo la cuenta de valores a depositar: fuera de ella el estado es 12",
         {recibido("12345678", "5")}, "optDepositAccountOnly", true, false, {"1|%1|0|15/03/2024|12|%2|011|12345678|5.00|"}, 100, 0},
        {"solo la cuenta de valores a depositar, elegida ella: estado 1",
         {recibido("12345678", "5")}, "optDepositAccountOnly", false, false, {"1|%1|0|15/03/2024|1|%2|011|12345678|5.00|"}, 100, 0},
        {"el CUIT largo del librador se corta a 13",
         {{{"BancoId", "007"}, {"NroCheque", "87654321"}, {"Importe", "1"}, {"CUITLibrador", "30-71234567-8-EXTRA"}}}, nullptr, false,
         false, {"1|%1|0|15/03/2024|1|%2|007|87654321|1.00|30-71234567-8"}, 100, 0},
        {"propios 120 y despues 118 de una cuenta: queda 119",
         {propio("120", "20/03/2024"), propio("118", "25/03/2024")}, nullptr, false, false,
         {"1|%1|0|15/03/2024|1|%2||120|50.00|", "2|%1|0|15/03/2024|1|%2||118|50.00|"}, 119, 0},
        {"e-cheq: el numero de la cuenta no cambia", {propio("120", "20/03/2024")}, nullptr, false, true,
         {"1|%1|0|15/03/2024|1|%2||120|50.00|"}, 100, 0},
        {"propio sin vencimiento: el numero de la cuenta no cambia", {propio("120", "")}, nullptr, false, false,
         {"1|%1|0|15/03/2024|1|%2||120|50.00|"}, 100, 0},
        {"propio con vencimiento y numero que no es entero: mensaje y nada grabado", {propio("A-120", "20/03/2024")}, nullptr, false,
         false, {}, 100, Err::Negocio},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The cases share one database, so the portfolio, the account number and the options go
        // back to the same start before each one.
        EjecutarDirecto(QStringLiteral("DELETE FROM CarteraCheques"));
        EjecutarDirecto(QStringLiteral("UPDATE PlanCuentas SET NroCheque = 100 WHERE CuentaContableId = ?"), {galicia});
        Opciones::Limpiar();
        if (caso.opcion) Opciones::Activar(QLatin1String(caso.opcion));
        const qint64 movCaja = crearComprobanteCaja(ComprobanteCajaPrueba(2).nro(45).fecha(Hoy()).cliente(perez).renglon(caja, 10, 0));
        ClsCheques ch;
        cargarLote(ch, caso.cheques);
        const qint64 elegida = caso.cuentaSucursal ? sucursal : deposito;
        // With the option on, the expected account is deposito even when sucursal was the one
        // passed to grabar.
        const qint64 guardada = caso.opcion ? deposito : elegida;
        QString descripcion;
        // The transaction is opened here because grabar works inside its caller's. If grabar
        // raises, Commit is never reached and t is destroyed on the way out, which must undo the
        // batch.
        const int error = NumeroDeError(
            [&] {
                Transaccion t;
                ch.grabar(movCaja, 0, fecha, elegida, caso.noActualizaNro);
                t.Commit();
            },
            nullptr, &descripcion);
        EXPECT_EQ(error, caso.error) << descripcion.toStdString();
        if (caso.error == Err::Negocio) {
            EXPECT_EQ(descripcion, "El número del cheque propio debe ser numérico");
        }
        QStringList esperadas;
        // The first arg call fills %1 with the voucher and the second fills %2 with the account,
        // so their order matters. A case without rows expects an empty portfolio.
        for (const QString& f : caso.filas) esperadas << f.arg(movCaja).arg(guardada);
        EXPECT_EQ(cartera(columnas), esperadas);
        EXPECT_EQ(nroCheque(galicia).toLongLong(), caso.nroCheque.toLongLong());
        // Holds after the commit and after the error alike: no transaction may remain open for the
        // next case.
        EXPECT_FALSE(HayTransaccion());
    }
}

TEST_P(LoteCheques, SiLaTransaccionDeQuienGrabaSeDeshaceNoQuedaNingunChequeYElLoteSeGrabaDeNuevo) {
    ClsCheques ch;
    // One own and one received cheque, so that the undo is seen both in the portfolio rows and in
    // the account number.
    cargarLote(ch, {{{"CuentaContableId", galicia}, {"NroCheque", "130"}, {"FVto", "20/03/2024"}, {"Importe", "50"}},
                    {{"BancoId", "011"}, {"NroCheque", "12345678"}, {"Importe", "75"}}});
    const qint64 movCaja = crearComprobanteCaja(ComprobanteCajaPrueba(2).nro(45).fecha(Hoy()).cliente(perez).renglon(caja, 10, 0));
    const QDateTime fecha(Hoy(), QTime(0, 0));
    EXPECT_EQ(NumeroDeError([&] {
                  Transaccion t;
                  ch.grabar(movCaja, 0, fecha, deposito, false);
                  // Raised after grabar has finished, so what is being undone is a complete save
                  // and not one cut halfway.
                  throw ErrorErp(Err::FallaGeneral, QStringLiteral("falla después de los cheques"));
              }),
              Err::FallaGeneral);
    EXPECT_EQ(cartera({"NroCheque"}), QStringList());
    EXPECT_EQ(nroCheque(galicia).toLongLong(), 100);

    // El lote quedó entero: el segundo intento graba los dos cheques una sola vez.
    Transaccion t;
    // The same ch is used without loading it again: undoing the database must not empty or mark
    // the batch in memory. The next number ends at 130 + 1 = 131, as the received cheque does not
    // count for it.
    ch.grabar(movCaja, 0, fecha, deposito, false);
    t.Commit();
    EXPECT_EQ(cartera({"Nro", "NroCheque"}), (QStringList{"1|130", "2|12345678"}));
    EXPECT_EQ(nroCheque(galicia).toLongLong(), 131);
}

} // namespace

// TEST_P bodies run only for an instantiated suite, so a new fixture needs a line like this one.
ERP_INSTANCIAR_MOTORES(LoteCheques);

// Guardia de la configuración regional y servicio de formatos.
#include "arranque_soporte.h"
#include "core/sesion/ConfiguracionRegional.h"
#include "core/base/Dialogos.h"
#include "core/base/Formato.h"
#include "core/datos/RecordsetDatos.h"
#include <QLocale>
#include <map>

using namespace arranque_prueba;
using ConfiguracionRegional::Item;

namespace {

/// Configuración regional en memoria; un ítem puede negarse a leerse o escribirse.
class RegionalFalsa : public ConfiguracionRegional::Proveedor {
public:
    std::map<Item, QString> valores;
    // Empty means that nothing fails: comparing an empty optional with an item is false, so reads
    // and writes go through.
    std::optional<Item> noLee, noEscribe;
    std::optional<QString> Leer(Item i) override {
        if (noLee == i) return std::nullopt;
        // An item that was not set is created by the map and read as an empty string, which is
        // different from the nullopt of a failed read.
        return valores[i];
    }
    bool Escribir(Item i, const QString& v) override {
        // A refused write leaves the old value in place, so tests can see how far the guard got.
        if (noEscribe == i) return false;
        valores[i] = v;
        return true;
    }
};

class GuardiaRegional : public PruebaBase {
protected:
    void SetUp() override {
        PruebaBase::SetUp();
        // The fixture keeps its own shared pointer, so tests can alter and inspect the same object
        // the guard is using.
        falsa = std::make_shared<RegionalFalsa>();
        ConfiguracionRegional::Instalar(falsa);
    }
    void TearDown() override {
        // Withdraws the provider, whether the fake or one a test installed over it, so it does not
        // carry over to later tests.
        ConfiguracionRegional::Instalar(nullptr);
        PruebaBase::TearDown();
    }
    // Replaces the whole map, so nothing remains from an earlier case. It does not touch noLee or
    // noEscribe, which a test must reset itself.
    void Poner(const QString& fecha, const QString& dec, const QString& miles, const QString& mdec,
               const QString& mmiles) {
        falsa->valores = {{Item::FechaCorta, fecha}, {Item::SimboloDecimal, dec}, {Item::SeparadorMiles, miles},
                          {Item::MonedaDecimal, mdec}, {Item::MonedaMiles, mmiles}};
    }
    // Asks for the same five values each time. The result is 1 when the settings end up as
    // requested, changed or not, and -1 when an item cannot be read or written.
    qint16 Guardia() { return basGeneral::SetConfigReg("dd/MM/yyyy", ".", ",", ".", ","); }
    std::shared_ptr<RegionalFalsa> falsa;
};

// Compared character by character with the message shown, including the space before the last line
// break.
const QString Cabecera = QStringLiteral(
    "La Configuración Regional de su sistema NO correspondía con la requerida para ejecutar las Aplicaciones "
    "correspondientes.\nFueron realizados los siguientes cambios: \n");

TEST_F(GuardiaRegional, CambiaLoQueDifiereYLoListaEnSuOrden) {
    struct Caso {
        const char* nombre;
        QStringList inicial;   // fecha, decimal, miles, moneda decimal, moneda miles
        QString lineas;        // vacío = sin mensaje
    };
    const Caso casos[] = {
        {"ya como se pide", {"dd/MM/yyyy", ".", ",", ".", ","}, ""},
        {"fecha en mayúsculas cuenta como igual", {"DD/MM/YYYY", ".", ",", ".", ","}, ""},
        {"solo los miles", {"dd/MM/yyyy", ".", ".", ".", ","},
         "Número Símbolo de separación de Miles: ,\n"},
        {"coma decimal", {"dd/MM/yyyy", ",", ",", ".", ","}, "Número Símbolo Decimal: .\n"},
        {"los cinco, la fecha al final", {"d/M/yy", ",", ".", ",", "."},
         "Número Símbolo Decimal: .\nNúmero Símbolo de separación de Miles: ,\nMoneda Símbolo Decimal: .\n"
         "Moneda Símbolo de separación de Miles: ,\nFormato de Fecha Corta: dd/MM/yyyy\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Messages accumulate in the script, so each case starts by clearing those of the one
        // before.
        dialogos().Limpiar();
        Poner(c.inicial[0], c.inicial[1], c.inicial[2], c.inicial[3], c.inicial[4]);
        EXPECT_EQ(Guardia(), 1);
        if (c.lineas.isEmpty()) {
            EXPECT_TRUE(dialogos().Mostrados().empty());
        } else {
            // ASSERT stops the test here if there is no message, since the next lines index the
            // first one.
            ASSERT_EQ(dialogos().Mostrados().size(), 1u);
            EXPECT_EQ(dialogos().Mostrados()[0].texto, Cabecera + c.lineas);
            EXPECT_EQ(dialogos().Mostrados()[0].codigo, int(Dialogos::Informacion));
        }
        EXPECT_EQ(falsa->valores[Item::SimboloDecimal], QString("."));
        EXPECT_EQ(falsa->valores[Item::MonedaMiles], QString(","));
        // Compared in lower case because "DD/MM/YYYY" counts as equal and is left as it was, not
        // rewritten.
        EXPECT_EQ(falsa->valores[Item::FechaCorta].toLower(), QString("dd/mm/yyyy"));
    }
}

TEST_F(GuardiaRegional, LoQueNoSePuedeCambiarSeIndicaAManoYDaMenosUno) {
    Poner("d/M/yy", ",", ".", ",", ".");
    // All five values differ, but only this write is refused, which shows both what was done
    // before the failure and what was left undone after it.
    falsa->noEscribe = Item::SeparadorMiles;
    EXPECT_EQ(Guardia(), -1);
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    const QString t = dialogos().Mostrados()[0].texto;
    EXPECT_TRUE(t.startsWith("La configuración regional de su sistema No corresponde con la requerida para ejecutar "));
    EXPECT_TRUE(t.contains("      Símbolo de separación de miles: ,\n"));
    EXPECT_TRUE(t.endsWith("  Fecha\n        Formato de Fecha Corta:dd/MM/yyyy"));
    // Lo cambiado antes de la falla queda cambiado.
    EXPECT_EQ(falsa->valores[Item::FechaCorta], QString("dd/MM/yyyy"));
    EXPECT_EQ(falsa->valores[Item::SimboloDecimal], QString("."));
    // Still a comma although this item could have been written: the guard stops at the first
    // refusal. The date is already changed by then, even though the success message lists it last.
    EXPECT_EQ(falsa->valores[Item::MonedaDecimal], QString(","));

    dialogos().Limpiar();
    Poner("dd/MM/yyyy", ".", ",", ".", ",");
    // The values are now the requested ones and writing works again, so the -1 below can only come
    // from the item that cannot be read.
    falsa->noEscribe.reset();
    falsa->noLee = Item::MonedaDecimal;
    EXPECT_EQ(Guardia(), -1);
    // The getter of the unreadable item throws, while the one for another item still works.
    EXPECT_THROW(basGeneral::getSepDecimalMon(), ErrorErp);
    EXPECT_EQ(basGeneral::getSepMilesNum(), QString(","));
}

TEST_F(GuardiaRegional, LaGuardadaDelProgramaArrancaConLaDeLaMaquinaYRecuerdaElCambio) {
    UsarAlmacen(carpeta());
    // Takes the place of the fake that SetUp installed, so from here on falsa no longer takes
    // part.
    ConfiguracionRegional::Instalar(std::make_shared<ConfiguracionRegional::Guardada>());
    const QLocale anterior = QLocale::system();
    const QString decMaquina = ConfiguracionRegional::Guardada::DeLaMaquina(Item::SimboloDecimal);
    EXPECT_EQ(*ConfiguracionRegional::Actual().Leer(Item::SimboloDecimal), decMaquina);
    EXPECT_EQ(Guardia(), 1);
    EXPECT_EQ(*ConfiguracionRegional::Actual().Leer(Item::SimboloDecimal), QString("."));
    // Whether the first pass showed a message depends on the machine's own settings, so it is
    // cleared before checking that the second is silent.
    dialogos().Limpiar();
    EXPECT_EQ(Guardia(), 1);
    EXPECT_TRUE(dialogos().Mostrados().empty());   // el segundo arranque ya no avisa
    // This fixture's TearDown does not release the store, so the test that took it must do so.
    SoltarAlmacen();
    Q_UNUSED(anterior);
}

// Solo '0' a '9' son cifras: un número o una fecha con cifras arábigo-índicas o de ancho completo
// no es un número ni una fecha (antes "01/02/٢٤" se leía 01/02/2000 y "١٢٣" pasaba por número).
TEST(Formato, SoloLasCifrasAsciiSonCifras) {
    // El prefijo numérico (la lectura de Val) y el número inicial (el de una celda de planilla, que da
    // su número del principio) se detienen en la primera que no es '0' a '9'; un código (el rango de
    // cuentas del mayor, la imputación de caja) es solo de '0' a '9'.
    const struct {
        const char* texto;
        const char* prefijo;
        // In "12٣" both readings stop at the third character and give 12. In "0٠1" they give 0,
        // because the ASCII 1 after the foreign digit is not reached. With no leading ASCII digit
        // the prefix is empty, while the initial number is zero.
        const char* inicial;
    } numeros[] = {{"١٢٣", "", "0"}, {"１２３", "", "0"}, {"12٣", "12", "12"}, {"١٢٣.45", "", "0"}, {"0٠1", "0", "0"}};
    for (const auto& n : numeros) {
        const QString texto = QString::fromUtf8(n.texto);
        // Starts as true so that a false afterwards can only have been set by the call.
        bool ok = true;
        EXPECT_EQ(Formato::LeerNumero(texto, &ok), Importe()) << n.texto;
        EXPECT_FALSE(ok) << n.texto;
        EXPECT_EQ(Formato::PrefijoNumerico(texto), QString::fromLatin1(n.prefijo)) << n.texto;
        EXPECT_EQ(Formato::NumeroInicial(texto), Importe::DesdeTexto(QLatin1String(n.inicial))) << n.texto;
        EXPECT_FALSE(Formato::SoloCifras(texto)) << n.texto;
    }
    // A decimal point belongs to the initial number; the first letter ends it.
    EXPECT_EQ(Formato::NumeroInicial(QStringLiteral("12.5kg")), Importe::DesdeTexto(QStringLiteral("12.5")));
    EXPECT_TRUE(Formato::SoloCifras(QStringLiteral("0123456789")));
    // An empty text is not a code either, and neither a space, a sign nor a point is let through.
    for (const char* t : {"", "12 ", "-1", "1.0"}) EXPECT_FALSE(Formato::SoloCifras(QLatin1String(t))) << t;
    for (const char* t : {"01/02/٢٤", "٠١/٠٢/٢٠٢٤", "０１/０２/２０２４", "1/2/202٤"}) {
        bool ok = true;
        EXPECT_FALSE(Formato::LeerFecha(QString::fromUtf8(t), &ok).isValid()) << t;
        EXPECT_FALSE(ok) << t;
    }
    for (const char* t : {"٢٠٢٦-03-01", "2026-0٣-01 10:20:30"})
        EXPECT_FALSE(RecordsetInterno::LeerFechaTexto(QString::fromUtf8(t)).isValid()) << t;
    bool ok = false;
    // Day comes first and a two-digit year falls in this century: "01/02/24" is 1 February 2024.
    EXPECT_EQ(Formato::LeerFecha("01/02/24", &ok), QDate(2024, 2, 1));
    EXPECT_TRUE(ok);
}

TEST(Formato, FijoSeaCualSeaElLocaleDeLaMaquina) {
    // A default-built QLocale copies the current default, which is put back at the end because
    // setDefault affects the whole process.
    const QLocale anterior;
    for (auto loc : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Spanish, QLocale::Spain),
                     QLocale(QLocale::Spanish, QLocale::Argentina), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        SCOPED_TRACE(loc.name().toStdString());
        QLocale::setDefault(loc);
        bool ok = false;
        EXPECT_EQ(Formato::LeerNumero("1,234.50", &ok), Importe::DesdeTexto("1234.5"));
        EXPECT_TRUE(ok);
        EXPECT_EQ(Formato::Numero(Importe::DesdeTexto("1234.5")), QString("1,234.50"));
        EXPECT_EQ(Formato::Numero(Importe::DesdeTexto("-1234567.891"), 3), QString("-1,234,567.891"));
        // Rounding carries into a new digit, 999.999 to 1000.00, and the false leaves out the
        // thousands separator.
        EXPECT_EQ(Formato::Numero(Importe::DesdeTexto("999.999"), 2, false), QString("1000.00"));
        // The integer overload groups thousands but adds no decimals.
        EXPECT_EQ(Formato::Numero(qint64(-1234567)), QString("-1,234,567"));
        EXPECT_EQ(Formato::Fecha(QDate(2024, 3, 5)), QString("05/03/2024"));
        EXPECT_EQ(Formato::LeerFecha("5/3/2024", &ok), QDate(2024, 3, 5));
        EXPECT_EQ(Formato::LeerFechaHora("05/03/2024 14:07:09"), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        // La forma argentina (punto de miles, coma decimal) se lee como se escribe, nunca 1.234.
        EXPECT_EQ(Formato::LeerNumero("1.234,50", &ok), Importe::DesdeTexto("1234.5"));
        EXPECT_TRUE(ok);
        // A day the month does not have is rejected, not rolled over into March.
        Formato::LeerFecha("31/02/2024", &ok);
        EXPECT_FALSE(ok);
        // Los controles de Qt usan el locale del programa.
        Formato::Fijar();
        EXPECT_EQ(QLocale().decimalPoint(), QString("."));
        EXPECT_EQ(QLocale().groupSeparator(), QString(","));
        EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), QString("1,234.50"));
    }
    QLocale::setDefault(anterior);
}

} // namespace

/*
 * Reads and writes five regional settings through one replaceable provider. Callers go through
 * Actual(), which builds the platform's provider on first use: the locale calls on Windows, the
 * program's own stored settings elsewhere. The stored variant falls back on the machine's locale
 * for an item that has no saved text.
 */
#include "core/sesion/ConfiguracionRegional.h"
#include "core/sesion/basGeneral.h"
#include <QLocale>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace ConfiguracionRegional {
namespace {

// These texts are the keys in the stored settings; changing one leaves values already saved under
// the old key unread.
const char* Clave(Item i) {
    switch (i) {
    case Item::FechaCorta: return "FechaCorta";
    case Item::SimboloDecimal: return "SimboloDecimal";
    case Item::SeparadorMiles: return "SeparadorMiles";
    case Item::MonedaDecimal: return "MonedaDecimal";
    case Item::MonedaMiles: return "MonedaMiles";
    }
    return "";
}

#ifdef Q_OS_WIN
class DeWindows : public Proveedor {
    static LCTYPE Tipo(Item i) {
        switch (i) {
        case Item::FechaCorta: return LOCALE_SSHORTDATE;
        case Item::SimboloDecimal: return LOCALE_SDECIMAL;
        case Item::SeparadorMiles: return LOCALE_STHOUSAND;
        case Item::MonedaDecimal: return LOCALE_SMONDECIMALSEP;
        case Item::MonedaMiles: return LOCALE_SMONTHOUSANDSEP;
        }
        return 0;
    }
public:
    std::optional<QString> Leer(Item item) override {
        wchar_t buf[50] = {};
        const int n = GetLocaleInfoW(LOCALE_USER_DEFAULT, Tipo(item), buf, 50);
        // The count includes the final null, so an empty setting gives 1 and 0 means failure. A
        // setting of more than 49 characters does not fit in the buffer and also gives nullopt.
        if (n <= 0) return std::nullopt;
        return QString::fromWCharArray(buf);   // hasta el primer nulo
    }
    bool Escribir(Item item, const QString& valor) override {
        const std::wstring w = valor.toStdWString();
        return SetLocaleInfoW(LOCALE_USER_DEFAULT, Tipo(item), w.c_str()) != 0;
    }
};
#endif

std::shared_ptr<Proveedor> g_proveedor;

} // namespace

QString Guardada::DeLaMaquina(Item item) {
    const QLocale l = QLocale::system();
    switch (item) {
    case Item::FechaCorta: return l.dateFormat(QLocale::ShortFormat);
    case Item::SimboloDecimal:
    case Item::MonedaDecimal: return l.decimalPoint();
    case Item::SeparadorMiles:
    case Item::MonedaMiles: return l.groupSeparator();
    }
    return QString();
}

std::optional<QString> Guardada::Leer(Item item) {
    const QString v = basGeneral::FG_BuscarOpcion(QStringLiteral("Regional"), QString::fromLatin1(Clave(item)));
    // An empty saved text counts as not saved, so the machine's value is used for it too.
    if (v.isEmpty()) return DeLaMaquina(item);
    return v;
}

bool Guardada::Escribir(Item item, const QString& valor) {
    return !basGeneral::FG_GrabarOpcion(QStringLiteral("Regional"), QString::fromLatin1(Clave(item)), valor).isEmpty();
}

Proveedor& Actual() {
    if (!g_proveedor) {
#ifdef Q_OS_WIN
        g_proveedor = std::make_shared<DeWindows>();
#else
        g_proveedor = std::make_shared<Guardada>();
#endif
    }
    return *g_proveedor;
}

// Replacing the provider can destroy the old one, so a reference obtained earlier from Actual()
// must not be kept across this call.
void Instalar(std::shared_ptr<Proveedor> p) { g_proveedor = std::move(p); }

} // namespace ConfiguracionRegional

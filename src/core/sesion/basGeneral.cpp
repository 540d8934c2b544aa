/*
 * Reads and saves the program's settings, edits INI files and offers shared helpers for regional
 * formats, windows, texts, bytes, programs and paths. User settings go through Almacen, while
 * OpcionInstalacion reads just the system-wide file. At startup FG_BuscarConfiguracion copies the
 * connection settings into Sistema() and asks for missing ones through the installed question. The
 * INI routines load the whole file into an Ini, work on its lines by index and, when they change
 * something, write it all back. File paths written in Windows style pass through RutaLocal, which
 * maps them to local folders.
 */
#include "core/sesion/basGeneral.h"
#include "core/sesion/PreguntaConfiguracion.h"
#include "core/sesion/clsSistema.h"
#include "core/sesion/ConfiguracionRegional.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Globales.h"
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QTextStream>
#include <QWidget>
#include <algorithm>
#include <memory>

namespace basGeneral {

// Filled in by FG_BuscarConfiguracion; Almacen does not use it to choose where settings are kept.
QString strAplicacionRegistro;

// ============================================================ configuración guardada
namespace {

// The file named in the environment variable wins; otherwise the user's store is named after
// StrSistema, or "ERP" while that is empty. The choice is made again on each call, so a value
// saved before StrSistema is set goes to the "ERP" store and is not found under the later name.
std::unique_ptr<QSettings> Almacen() {
    const QString archivo = qEnvironmentVariable(VariableConfiguracion);
    if (!archivo.isEmpty()) return std::make_unique<QSettings>(archivo, QSettings::IniFormat);
    const QString app = HaySistema() && !Sistema().StrSistema.isEmpty() ? Sistema().StrSistema : QStringLiteral("ERP");
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Solvana"), app);
#else
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Solvana"), app);
#endif
}

// QSettings takes the slash as a group mark: "Rutas" and "Server" make "Rutas/Server", which an
// INI file keeps as Server under [Rutas].
QString ClaveAlmacen(const QString& seccion, const QString& clave) { return seccion + QLatin1Char('/') + clave; }

} // namespace

// With the native format on Windows this is a registry path, not the name of a file.
QString ArchivoConfiguracion() { return Almacen()->fileName(); }

QString ArchivoConfiguracionSistema() {
    const QString archivo = qEnvironmentVariable(VariableConfiguracionSistema);
    if (!archivo.isEmpty()) return archivo;
    // Built only to ask Qt where the system-wide file belongs; nothing is written through it.
    QSettings s(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Solvana"), QStringLiteral("ERP"));
    return s.fileName();
}

QString FG_VerificaEntrada(const QString& seccion, const QString& clave) {
    Q_UNUSED(seccion);
    Q_UNUSED(clave);
    return QString();
}

// A missing value, an empty one and a failed read all come back as empty text, so the caller
// cannot tell them apart.
QString FG_BuscarOpcion(const QString& seccion, const QString& clave, bool bandera) {
    Q_UNUSED(bandera);
    QString v;
    try {
        v = Almacen()->value(ClaveAlmacen(seccion, clave)).toString();
    } catch (...) {
        v.clear();
    }
    if (v.isEmpty()) {
        try {
            v = FG_VerificaEntrada(seccion, clave);
        } catch (...) {
            v.clear();
        }
    }
    return v;
}

// Returns the value when it was saved and an empty text when it was not. An empty value is not
// written, so this routine cannot clear a setting that already exists.
QString FG_GrabarOpcion(const QString& seccion, const QString& clave, const QString& valor) {
    if (valor.isEmpty()) return QString();
    try {
        auto s = Almacen();
        s->setValue(ClaveAlmacen(seccion, clave), valor);
        // Forces the write now; without it the status below would not yet show a file that cannot
        // be written.
        s->sync();
        if (s->status() != QSettings::NoError) return QString();
        return valor;
    } catch (...) {
        return QString();
    }
}

QString OpcionInstalacion(const QString& clave, const QString& predeterminado) {
    const QString k = ClaveAlmacen(QString::fromLatin1(SeccionInstalacion), clave);
    QString v;
    const QString sistema = ArchivoConfiguracionSistema();
    // The existence test avoids opening a store for a missing file. A key that is present but
    // empty counts as missing and gives the default.
    if (QFileInfo::exists(sistema)) v = QSettings(sistema, QSettings::IniFormat).value(k).toString();
    return v.isEmpty() ? predeterminado : v;
}

namespace {
// Null means there is nobody to ask: FG_BuscarConfiguracion then treats a missing setting as
// refused.
PreguntaConfiguracion g_preguntaConfiguracion = nullptr;
}

void SetPreguntaConfiguracion(PreguntaConfiguracion f) { g_preguntaConfiguracion = f; }
PreguntaConfiguracion GetPreguntaConfiguracion() { return g_preguntaConfiguracion; }

// Returns false as soon as one question is refused. Answers given before that are already saved,
// so the next start asks only for what is still missing. The system object must exist and have its
// StrSistema set, since that name selects the store.
bool FG_BuscarConfiguracion() {
    try {
        clsSistema& s = Sistema();
        strAplicacionRegistro = QStringLiteral("HKLM\\SOFTWARE\\Solvana\\") + s.StrSistema;
        const QString R = QStringLiteral("Rutas");
        s.StrServer = FG_BuscarOpcion(R, QStringLiteral("Server"));
        s.strBase = FG_BuscarOpcion(R, QStringLiteral("DataBase"));
        s.StrUser = FG_BuscarOpcion(R, QStringLiteral("User"));
        s.strBaseContabilidad = FG_BuscarOpcion(R, QStringLiteral("DataBaseContabilidad"));
        // Read like the others but absent from the questions below, so it may stay empty without
        // stopping the start.
        s.strBaseCtaCte = FG_BuscarOpcion(R, QStringLiteral("DataBaseCtaCte"));
        s.strBaseSistema = FG_BuscarOpcion(R, QStringLiteral("DataBaseSistema"));

        struct Pregunta { QString* variable; const char* clave; const char* texto; };
        // Each entry points at the member it fills, so the loop needs no case per setting; the
        // order of the list is the order of the questions.
        const Pregunta preguntas[] = {
            {&s.StrServer, "Server", "Ingrese el Nombre del Servidor SQL"},
            {&s.strBase, "DataBase", "Ingrese el Nombre de la Base de Datos"},
            {&s.strBaseContabilidad, "DataBaseContabilidad", "Ingrese el Nombre de la Base de Datos de Contabilidad"},
            {&s.strBaseSistema, "DataBaseSistema", "Ingrese el Nombre de la Base de Datos de Seguridad del Sistema"},
            {&s.StrUser, "User", "Ingrese el Nombre del Usuario del Servidor SQL"},
        };
        for (const auto& p : preguntas) {
            if (!p.variable->isEmpty()) continue;
            // An empty optional is a refusal, whether it comes from the installed question or from
            // having none.
            const std::optional<QString> r =
                g_preguntaConfiguracion ? g_preguntaConfiguracion(QString::fromUtf8(p.texto)) : std::nullopt;
            if (!r) return false;   // rechazo: el arranque termina
            *p.variable = FG_GrabarOpcion(R, QString::fromLatin1(p.clave), *r);
        }
        return true;
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.FG_BuscarConfiguracion"))
}

bool FG_BuscarConfiguracionRutas() { return false; }

// ============================================================ INI
namespace {

// An INI file held as its plain lines, so comments, blank lines and order survive a rewrite.
// Sections and keys are given as line indexes, which stop being valid once lines are inserted or
// removed.
struct Ini {
    QStringList lineas;
    // A file that does not exist leaves no lines: readers then return their default, and IniWrite
    // starts a new file.
    void Leer(const QString& archivo) {
        lineas.clear();
        QFile f(archivo);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return;
        QTextStream t(&f);
        while (!t.atEnd()) lineas << t.readLine();
    }
    void Grabar(const QString& archivo) const {
        // QSaveFile writes to a temporary file and replaces the real one in commit, so a failure
        // halfway leaves the previous content in place.
        QSaveFile f(archivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
            throw ErrorErp(75, QStringLiteral("No se puede escribir el archivo ") + archivo);
        QTextStream t(&f);
        for (const auto& l : lineas) t << l << '\n';
        // The stream has its own buffer; it must be emptied before commit, or the last lines could
        // be missing from the file.
        t.flush();
        if (!f.commit()) throw ErrorErp(75, QStringLiteral("No se puede escribir el archivo ") + archivo);
    }
    // What follows the closing bracket is ignored and inner blanks are trimmed: "[ Datos ] x" is
    // the section "Datos".
    static bool EsSeccion(const QString& l, QString* nombre = nullptr) {
        const QString t = l.trimmed();
        if (!t.startsWith(QLatin1Char('[')) || !t.contains(QLatin1Char(']'))) return false;
        if (nombre) *nombre = t.mid(1, t.indexOf(QLatin1Char(']')) - 1).trimmed();
        return true;
    }
    /// Índice de la línea de la sección, -1 si no está.
    int Seccion(const QString& seccion) const {
        // Case does not matter, and when a name is repeated the first section wins; IniGet,
        // IniWrite and IniDelete therefore do not reach the later ones.
        for (int i = 0; i < lineas.size(); ++i) {
            QString n;
            if (EsSeccion(lineas[i], &n) && n.compare(seccion.trimmed(), Qt::CaseInsensitive) == 0) return i;
        }
        return -1;
    }
    /// Fin (exclusivo) de la sección que empieza en i.
    int FinSeccion(int i) const {
        // Stops at the next header or at the end of the file, so the result can equal the number
        // of lines and must not be read as a line.
        int j = i + 1;
        while (j < lineas.size() && !EsSeccion(lineas[j])) ++j;
        return j;
    }
    // `sec` must be the index of a header, as Seccion returns it; -1 has to be ruled out by the
    // caller.
    int Clave(int sec, const QString& clave) const {
        const int fin = FinSeccion(sec);
        for (int j = sec + 1; j < fin; ++j) {
            const int p = lineas[j].indexOf(QLatin1Char('='));
            // p > 0 skips lines without "=" and lines with nothing before it. A remark such as ";
            // Server=x" does not match "Server", because its name is read as "; Server".
            if (p > 0 && lineas[j].left(p).trimmed().compare(clave.trimmed(), Qt::CaseInsensitive) == 0) return j;
        }
        return -1;
    }
};

} // namespace

QString IniGet(const QString& archivo, const QString& seccion, const QString& clave, const QString& predeterminado) {
    try {
        Ini ini;
        ini.Leer(archivo);
        const int s = ini.Seccion(seccion);
        if (s < 0) return predeterminado;
        const int k = ini.Clave(s, clave);
        if (k < 0) return predeterminado;
        const QString& l = ini.lineas[k];
        // Cuts at the first "=", so further ones stay in the value: "Filtro=a=b" gives "a=b".
        QString v = l.mid(l.indexOf(QLatin1Char('=')) + 1).trimmed();
        // One pair of quotes is removed, which keeps blanks written inside them. The length test
        // matters because a single quote both starts and ends its text.
        if (v.size() >= 2 && ((v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))))
            v = v.mid(1, v.size() - 2);
        // Values longer than 254 characters are cut, counted after the quotes are gone; an empty
        // value then gives the default.
        v = v.left(254);
        return v.isEmpty() ? predeterminado : v;
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.IniGet"))
}

void IniWrite(const QString& archivo, const QString& seccion, const QString& clave, const QString& valor) {
    try {
        Ini ini;
        ini.Leer(archivo);
        int s = ini.Seccion(seccion);
        if (s < 0) {
            // A new section goes at the end of the file, and its index is the last line, which the
            // search for the key needs.
            ini.lineas << QLatin1Char('[') + seccion + QLatin1Char(']');
            s = ini.lineas.size() - 1;
        }
        const int k = ini.Clave(s, clave);
        if (k >= 0) {
            // La clave conserva la forma en que ya estaba escrita.
            const QString& l = ini.lineas[k];
            // Everything after the "=" is replaced, including any remark on the same line.
            ini.lineas[k] = l.left(l.indexOf(QLatin1Char('='))).trimmed() + QLatin1Char('=') + valor;
        } else {
            // The new key goes right before the next header, so it lands below any blank lines
            // that end the section.
            ini.lineas.insert(ini.FinSeccion(s), clave + QLatin1Char('=') + valor);
        }
        ini.Grabar(archivo);
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.IniWrite"))
}

// An empty key removes the whole section, header included. When the section or the key is not
// found the file is not rewritten.
void IniDelete(const QString& archivo, const QString& seccion, const QString& clave) {
    try {
        Ini ini;
        ini.Leer(archivo);
        const int s = ini.Seccion(seccion);
        if (s < 0) return;
        if (clave.isEmpty()) {
            const int fin = ini.FinSeccion(s);
            ini.lineas.erase(ini.lineas.begin() + s, ini.lineas.begin() + fin);
        } else {
            const int k = ini.Clave(s, clave);
            if (k < 0) return;
            ini.lineas.removeAt(k);
        }
        ini.Grabar(archivo);
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.IniDelete"))
}

std::optional<QStringList> IniGetSections(const QString& archivo) {
    try {
        Ini ini;
        ini.Leer(archivo);
        QStringList r;
        for (const auto& l : ini.lineas) {
            QString n;
            if (Ini::EsSeccion(l, &n) && !n.isEmpty()) r << n;
        }
        // A missing file, an empty one and one without named sections all give no value, so a
        // returned list has at least one name. A repeated section appears once per header.
        if (r.isEmpty()) return std::nullopt;
        return r;
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.IniGetSections"))
}

std::optional<QStringList> IniGetSection(const QString& archivo, const QString& seccion) {
    try {
        Ini ini;
        ini.Leer(archivo);
        const int s = ini.Seccion(seccion);
        if (s < 0) return std::nullopt;
        QStringList r;
        const int fin = ini.FinSeccion(s);
        for (int j = s + 1; j < fin; ++j) {
            const QString& l = ini.lineas[j];
            const int p = l.indexOf(QLatin1Char('='));
            if (p < 0) continue;
            // The list is flat, name then value: "A=1" and "B=2" give A, 1, B, 2, so callers step
            // through it two at a time. Unlike IniGet, quotes around a value are kept.
            r << l.left(p).trimmed() << l.mid(p + 1).trimmed();
        }
        if (r.isEmpty()) return std::nullopt;
        return r;
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.IniGetSection"))
}

QString ComputerName() {
    try {
        QString n = Entorno::NombreEquipo();
        // Cuts at a zero character, as in a name that came from a fixed-size buffer; the result
        // has at most 256 characters and is empty on failure.
        const int z = n.indexOf(QChar(0));
        if (z >= 0) n = n.left(z);
        return n.left(256);
    } catch (...) {
        return QString();
    }
}

// An HRESULT carries its failure mark in the top bit, which is the sign once stored as a signed
// number; zero and positive codes are successes.
bool HRFAILED(qint32 codigo) { return codigo < 0; }
bool HRSUCCEEDED(qint32 codigo) { return codigo >= 0; }

// ============================================================ configuración regional
qint16 SetConfigReg(const QString& fechaCorta, const QString& decimal, const QString& miles,
                    const QString& monedaDecimal, const QString& monedaMiles) {
    using ConfiguracionRegional::Item;
    // Makes the system's regional settings equal to the requested ones and returns 1, or -1 when
    // one cannot be read or written.
    auto& p = ConfiguracionRegional::Actual();
    QString lFecha, lDec, lMiles, lMonDec, lMonMiles;
    // Handles one setting: an equal value is left alone and leaves `nota` empty, a different one
    // is written and noted. False means that reading or writing failed.
    auto ajustar = [&](Item item, const QString& requerido, bool sinMayusculas, QString& nota,
                       const QString& titulo) -> bool {
        const auto actual = p.Leer(item);
        if (!actual) return false;
        // The date format ignores case, so "dd/mm/yyyy" and "dd/MM/yyyy" count as equal; the
        // separators must match exactly.
        const bool igual = sinMayusculas ? actual->compare(requerido, Qt::CaseInsensitive) == 0 : *actual == requerido;
        if (igual) return true;
        if (!p.Escribir(item, requerido)) return false;
        nota = titulo + requerido;
        return true;
    };
    // The && chain stops at the first failure: later settings are not tried, and those already
    // written stay changed.
    const bool ok =
        ajustar(Item::FechaCorta, fechaCorta, true, lFecha, QStringLiteral("Formato de Fecha Corta: ")) &&
        ajustar(Item::SimboloDecimal, decimal, false, lDec, QStringLiteral("Número Símbolo Decimal: ")) &&
        ajustar(Item::SeparadorMiles, miles, false, lMiles, QStringLiteral("Número Símbolo de separación de Miles: ")) &&
        ajustar(Item::MonedaDecimal, monedaDecimal, false, lMonDec, QStringLiteral("Moneda Símbolo Decimal: ")) &&
        ajustar(Item::MonedaMiles, monedaMiles, false, lMonMiles, QStringLiteral("Moneda Símbolo de separación de Miles: "));
    const QString CR = QStringLiteral("\n");
    // The message lists the full set of required values, because the user has to set them by hand.
    if (!ok) {
        const QString titulo = QCoreApplication::applicationName().isEmpty() ? QStringLiteral("ERP")
                                                                            : QCoreApplication::applicationName();
        Dialogos::Mensaje(
            QStringLiteral("La configuración regional de su sistema No corresponde con la requerida para ") +
                QStringLiteral("ejecutar ") + titulo + QStringLiteral(".") + CR +
                QStringLiteral(" Deberá modificarla a la siguiente: ") + CR + CR + QStringLiteral("  Número ") + CR +
                QStringLiteral("      Símbolo Decimal: ") + decimal + CR +
                QStringLiteral("      Símbolo de separación de miles: ") + miles + CR + CR + QStringLiteral("  Moneda") +
                CR + QStringLiteral("        Símbolo Decimal: ") + monedaDecimal + CR +
                QStringLiteral("        Símbolo de separación de miles: ") + monedaMiles + CR + CR +
                QStringLiteral("  Fecha") + CR + QStringLiteral("        Formato de Fecha Corta:") + fechaCorta,
            Dialogos::Informacion);
        return -1;
    }
    QString cambios;
    // Only settings that were really changed have a note, so a system that was already right shows
    // no message.
    for (const QString* l : {&lDec, &lMiles, &lMonDec, &lMonMiles, &lFecha})
        if (!l->isEmpty()) cambios += *l + CR;
    if (!cambios.isEmpty())
        Dialogos::Mensaje(QStringLiteral("La Configuración Regional de su sistema NO correspondía con la requerida para ") +
                              QStringLiteral("ejecutar las Aplicaciones correspondientes.") + CR +
                              QStringLiteral("Fueron realizados los siguientes cambios: ") + CR + cambios,
                          Dialogos::Informacion);
    return 1;
}

namespace {
// Returns one character even when the setting is longer, and empty text when the setting is empty;
// a failed read is error 5. The name passed in identifies the calling routine in the error.
QString PrimerCaracter(ConfiguracionRegional::Item item, const char* nombre) {
    try {
        const auto v = ConfiguracionRegional::Actual().Leer(item);
        if (!v) throw ErrorErp(5, QStringLiteral("No se pudo leer la configuración regional"));
        return v->left(1);
    }
    ERP_RELANZAR(QString::fromLatin1(nombre))
}
} // namespace

QString getSepMilesNum() { return PrimerCaracter(ConfiguracionRegional::Item::SeparadorMiles, "basGeneral.getSepMilesNum"); }
QString getSepDecimalNum() { return PrimerCaracter(ConfiguracionRegional::Item::SimboloDecimal, "basGeneral.getSepDecimalNum"); }
QString getSepMilesMon() { return PrimerCaracter(ConfiguracionRegional::Item::MonedaMiles, "basGeneral.getSepMilesMon"); }
QString getSepDecimalMon() { return PrimerCaracter(ConfiguracionRegional::Item::MonedaDecimal, "basGeneral.getSepDecimalMon"); }

// ============================================================ ventanas
void CentrarFormulario(QWidget* frm, int ancho, int alto) {
    try {
        if (!frm) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("Variable de objeto no establecida"));
        // La ventana que se mueve: la de arriba, o el marco de la ventana principal (MDI) que la tiene.
        QWidget* w = frm->window();
        // For a form inside the main window, window() gives the main window itself, so centring
        // that would move the whole program. Climbing the parents finds the MDI frame that holds
        // the form.
        for (QWidget* p = frm; p && p != w; p = p->parentWidget())
            if (qobject_cast<QMdiSubWindow*>(p)) {
                w = p;
                break;
            }
        // A minimized or maximized window has to return to normal first, or the size and position
        // set below would not show.
        w->setWindowState(w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        // Width and height come in twips and are turned into pixels; when both are 0 the window
        // keeps its current size.
        if (ancho != 0 || alto != 0) {
            w->move(0, 0);
            w->resize(ancho / TwipsPorPixel, alto / TwipsPorPixel);
        } else {
            w->move(0, w->y());
        }
        QSize area;
        // A framed window is centred in the area of its parent, a free one on its screen; 800 x
        // 600 is the fallback when no screen is known.
        if (w->parentWidget() && !w->isWindow()) {
            area = w->parentWidget()->size();
        } else {
            QScreen* pantalla = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
            area = pantalla ? pantalla->geometry().size() : QSize(800, 600);
        }
        // The frame size is read after the resize and includes the title bar and borders, so the
        // visible window is what ends up centred.
        const QSize tam = w->frameGeometry().size();
        int izq = (area.width() - tam.width()) / 2;
        // Half of the free height, raised by 1100 twips. With 15 twips to the pixel, 300 free
        // pixels give 300 * 15 / 2 = 2250, minus 1100 = 1150, and 1150 / 15 = 76 pixels from the
        // top.
        int arriba = ((area.height() - tam.height()) * TwipsPorPixel / 2 - 1100) / TwipsPorPixel;
        // Dentro de la ventana principal queda entera en el área (el título a la vista, nada debajo
        // de la barra de estado) cuando entra en ella.
        if (!w->isWindow()) {
            // max is applied last, so a window larger than the area starts at 0 and shows its left
            // and top edges.
            izq = std::max(0, std::min(izq, area.width() - tam.width()));
            arriba = std::max(0, std::min(arriba, area.height() - tam.height()));
        }
        w->move(izq, arriba);
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.CentrarFormulario"))
}

void TraerAlFrente(QWidget* w) {
    if (!w) return;
    // A form in the MDI area has its frame as parent; the frame must be shown and made active,
    // since raising the form alone would only move it inside that frame.
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    if (sub) {
        sub->show();
        if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
    }
    w->show();
    w->raise();
    // El foco de la principal en la ventana (el control que ella eligió, o el primero que lo toma):
    // con la principal activa lo recibe ya; sin ella, queda guardado para cuando vuelva la activación.
    if (!sub || !sub->isVisible() || sub->isAncestorOf(sub->window()->focusWidget())) return;
    // Reached only when the frame is visible and the focus is not already inside it, so a control
    // the user is working in keeps the focus.
    QWidget* foco = w->focusWidget();
    if (!foco || !foco->isVisible() || !foco->isEnabled()) {
        foco = nullptr;
        // The focus chain is a ring through the whole window, so the walk ends on coming back to
        // `w` or on leaving it. If nothing takes the focus, the frame itself receives it.
        for (QWidget* c = w->nextInFocusChain(); c && c != w && w->isAncestorOf(c); c = c->nextInFocusChain())
            if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus)) {
                foco = c;
                break;
            }
    }
    (foco ? foco : sub)->setFocus(Qt::OtherFocusReason);
}

// Puts the focus on the control tied to a database field, so a screen can point at the field that
// needs attention by its column name.
void PosicionarControl(QWidget* frm, const QString& campo) {
    try {
        if (campo.isEmpty() || !frm) return;
        const QString buscado = campo.toLower();
        const auto hijos = frm->findChildren<QWidget*>();
        for (QWidget* c : hijos) {
            // Only input controls count; a label with the same dataField would otherwise be found
            // first.
            const bool tipo = qobject_cast<QLineEdit*>(c) || qobject_cast<QDateTimeEdit*>(c) ||
                              qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractItemView*>(c) ||
                              qobject_cast<QCheckBox*>(c);
            if (!tipo) continue;
            if (c->property("dataField").toString().toLower() != buscado) continue;
            // The search ends at the first control with that field, even if it is hidden or
            // disabled and cannot take the focus.
            if (c->isVisible() && c->isEnabled()) c->setFocus();
            return;
        }
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.PosicionarControl"))
}

// ============================================================ textos
// Rellenar: un valor más largo se corta (con bandera se queda con los últimos caracteres,
// sin ella con los primeros); uno más corto lleva blancos a la derecha con bandera y a la
// izquierda sin ella.
QString Rellenar(const QString& valor, int ancho, bool bandera) {
    try {
        if (ancho <= 0) return QString();
        // "ABCDE" to width 3 gives "CDE" with the flag and "ABC" without it; "AB" to width 4 gives
        // "AB" plus two blanks with it and two blanks plus "AB" without it.
        if (valor.size() >= ancho) return bandera ? valor.right(ancho) : valor.left(ancho);
        return bandera ? valor.leftJustified(ancho, QLatin1Char(' ')) : valor.rightJustified(ancho, QLatin1Char(' '));
    } catch (...) {
        return QString();
    }
}

QString AlinearDerecha(const QString& texto) {
    try {
        int n = texto.size();
        while (n > 0 && texto.at(n - 1) == QLatin1Char(' ')) --n;
        // Moves the trailing blanks to the front and keeps the length: "12" followed by two blanks
        // becomes two blanks followed by "12".
        return QString(texto.size() - n, QLatin1Char(' ')) + texto.left(n);
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.AlinearDerecha"))
}

Importe Truncar(const Importe& importe, int decimales) {
    try {
        const QString t = importe.Texto(4);
        const int p = t.indexOf(QLatin1Char('.'));
        if (p < 0) return importe;
        // Digits are cut from the text, not rounded, so the value moves toward zero: 12.3499 with
        // 2 decimals gives 12.34, and -1.239 gives -1.23. A negative count works as 0.
        const QString cortado = t.left(p) + QLatin1Char('.') + t.mid(p + 1, qMax(0, decimales));
        return Importe::DesdeTexto(cortado);
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.Truncar"))
}

// Tells whether a text fits in four lines of 50 characters, counting a break at each carriage
// return and after 50 characters in a row. Without returns, 199 characters make 3 breaks and fit,
// while 200 make 4 and do not.
bool ContarLineas(const QString& texto) {
    try {
        int saltos = 0, corrida = 0;
        for (const QChar c : texto) {
            if (c == QLatin1Char('\r')) {
                ++saltos;
                corrida = 0;
            } else if (++corrida == 50) {
                ++saltos;
                corrida = 0;
            }
        }
        return saltos < 4;
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.ContarLineas"))
}

// Splits the text into at most four lines and returns the one asked for, counted from 1. A line
// that does not exist, or a width that is not positive, gives empty text.
QString BuscarLinea(const QString& texto, int linea, int ancho) {
    try {
        if (linea < 1 || linea > 4 || ancho <= 0) return QString();
        QString resto = texto;
        QStringList lineas;
        while (!resto.isEmpty() && lineas.size() < 4) {
            const int cr = resto.indexOf(QLatin1Char('\r'));
            // A carriage return within reach ends the line there. Two characters are skipped after
            // it, so line breaks are expected as a return plus a line feed.
            if (cr >= 0 && cr + 1 <= ancho + 1) {
                lineas << resto.left(cr);
                resto = resto.mid(cr + 2);
                continue;
            }
            // One character beyond the width is looked at, so a word that exactly fills the line
            // is kept: "Hola mundo grande" at width 10 finds the blank at index 10 and gives "Hola
            // mundo" and "grande".
            const QString cabeza = resto.left(ancho + 1);
            const int blanco = cabeza.lastIndexOf(QLatin1Char(' '));
            // The size test keeps a remainder that already fits in one piece; without it the last
            // line would be split at its last blank. A word longer than the width is cut by force
            // below.
            if (blanco >= 0 && resto.size() > ancho) {
                lineas << resto.left(blanco);
                resto = resto.mid(blanco + 1);
            } else {
                lineas << resto.left(ancho);
                resto = resto.mid(ancho);
            }
        }
        return linea <= lineas.size() ? lineas.at(linea - 1) : QString();
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.BuscarLinea"))
}

int AgregarSeparadores(int codigoTecla, QLineEdit* txt) {
    if (!txt) return codigoTecla;
    const int n = txt->text().size();
    if (n == 2) txt->setText(txt->text() + QLatin1Char('/'));
    else if (n == 4) txt->setText(txt->text() + QLatin1Char('-'));
    // This also runs when no separator was added, so a cursor in the middle of the text jumps to
    // the end.
    txt->setCursorPosition(txt->text().size());
    return codigoTecla;
}

// ============================================================ bytes
QByteArray TextoABytes(const QString& texto) {
    // Two bytes per UTF-16 unit in the machine's own byte order, with no mark or ending zero: "AB"
    // gives 4 bytes.
    return QByteArray(reinterpret_cast<const char*>(texto.utf16()), texto.size() * 2);
}

QString BytesATexto(const QByteArray& bytes) {
    // The reverse of TextoABytes; the division drops a last odd byte.
    return QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
}

QString AnsiATexto(const QByteArray& bytes) {
    try {
        // Each byte becomes the character with the same code, so the text has as many characters
        // as there were bytes.
        return QString::fromLatin1(bytes);
    } catch (...) {
        return QString();
    }
}

QByteArray TextoABytesAnsi(const QString& texto) {
    if (texto.isEmpty()) return QByteArray();
    // One character beyond code 255 switches the whole text to two bytes each: "año" gives 3
    // bytes, but "año €" gives 10, not 5. Callers cannot assume one byte per character.
    for (const QChar c : texto)
        if (c.unicode() >= 256) return TextoABytes(texto);
    return texto.toLatin1();
}

int LargoArreglo(const QByteArray& bytes) { return int(bytes.size()); }

// ============================================================ programas, archivos, diálogos
int ShellAndWait(const QString& lineaComandos, int estiloVentana) {
    Q_UNUSED(estiloVentana);
    try {
        QProcess p;
        // Splits on blanks but respects double quotes, so a program path with blanks must be
        // quoted. No command shell takes part, so pipes and redirections are not interpreted.
        QStringList args = QProcess::splitCommand(lineaComandos);
        if (args.isEmpty()) return -1;
        const QString programa = args.takeFirst();
        p.start(programa, args);
        if (!p.waitForStarted(10000)) return -1;
        // Waits in steps of 50 ms and handles pending events between them, so windows keep
        // repainting. User actions can therefore run other code before this returns, and there is
        // no time limit once the program has started.
        while (p.state() != QProcess::NotRunning) {
            p.waitForFinished(50);
            QCoreApplication::processEvents();
        }
        // -1 stands for an empty command, a program that did not start within 10 seconds and one
        // that crashed.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.ShellAndWait"))
}

bool hlpBrowseForFolder(QWidget* duenio, const QString& titulo, QString& carpeta) {
    Q_UNUSED(duenio);
    try {
        // `carpeta` goes in with the call and is replaced only when a folder is chosen; a
        // cancelled or failed dialog leaves it as it was.
        const QString r = Dialogos::Carpeta(titulo, carpeta);
        if (r.isEmpty()) return false;
        carpeta = r;
        return true;
    } catch (...) {
        return false;
    }
}

bool VerificaPeriodo(const QDate& desde, const QDate& hasta) {
    try {
        // The same day at both ends is a valid period.
        if (desde > hasta) {
            Dialogos::Mensaje(QStringLiteral("La fecha desde no puede ser mayor que la fecha Hasta Verifique"),
                              Dialogos::Informacion);
            return false;
        }
        return true;
    }
    ERP_RELANZAR(QStringLiteral("basGeneral.VerificaPeriodo"))
}

QString AppPath() { return Entorno::CarpetaDatos(); }

// Turns a path as typed or stored, often in Windows form, into a local one. The drive letter is
// tested first, because Windows itself would take such a path as absolute and the mapping would be
// skipped.
QString RutaLocal(const QString& ruta) {
    QString r = ruta.trimmed();
    static const QRegularExpression unidad(QStringLiteral("^([A-Za-z]):[\\\\/]?(.*)$"));
    const auto m = unidad.match(r);
    auto limpiar = [](QString resto) {
        resto.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // Nada sale de la carpeta asignada: se quitan los ".." y los separadores iniciales.
        QStringList partes;
        // ".." is dropped, not resolved: "a\..\b" becomes "a/b". Empty pieces go too, so repeated
        // separators do no harm.
        for (const QString& p : resto.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            if (p != QLatin1String("..") && p != QLatin1String(".")) partes << p;
        return partes.join(QLatin1Char('/'));
    };
    if (m.hasMatch()) {
        const QString letra = m.captured(1).toUpper();
        // "d:\fotos\a.jpg" looks up Unidad_D; without that value the base is "unidades/D" in the
        // data folder, and "fotos/a.jpg" is added to it. A bare "D:" gives the base itself.
        QString base = OpcionInstalacion(QStringLiteral("Unidad_") + letra);
        if (base.isEmpty()) base = Entorno::CarpetaDatos() + QStringLiteral("/unidades/") + letra;
        const QString resto = limpiar(m.captured(2));
        return QDir::cleanPath(resto.isEmpty() ? base : base + QLatin1Char('/') + resto);
    }
    // A network path keeps its server and share as folders: "\\srv\docs\x.txt" becomes
    // "red/srv/docs/x.txt" in the data folder.
    if (r.startsWith(QLatin1String("\\\\")))
        return QDir::cleanPath(Entorno::CarpetaDatos() + QStringLiteral("/red/") + limpiar(r.mid(2)));
    // A path that is already absolute is only tidied up. One that starts with a backslash is left
    // for the next step, which places it in the data folder like a relative path.
    if (QDir::isAbsolutePath(r) && !r.startsWith(QLatin1Char('\\'))) return QDir::cleanPath(r);
    const QString resto = limpiar(r);
    return QDir::cleanPath(resto.isEmpty() ? Entorno::CarpetaDatos() : Entorno::CarpetaDatos() + QLatin1Char('/') + resto);
}

// Same result as RutaLocal, but creates the folders on the way so that a file can be opened for
// writing afterwards.
QString RutaLocalParaEscribir(const QString& ruta) {
    const QString local = RutaLocal(ruta);
    const QString r = ruta.trimmed();
    // The original text is examined because RutaLocal removes the final separator. With "C:\sal\"
    // the folder sal is created as well; with "C:\sal\x.txt" only the folder that will hold the
    // file.
    const bool esCarpeta = r.endsWith(QLatin1Char('\\')) || r.endsWith(QLatin1Char('/')) || r.endsWith(QLatin1Char(':'));
    QDir().mkpath(esCarpeta ? local : QFileInfo(local).absolutePath());
    return local;
}

} // namespace basGeneral

/*
 * Logs users in and out, and decides what they may open or change. VrificaUsuario checks the
 * password, gathers user and rights in a Sesion, writes the audit row and hands the Sesion to
 * Instalar, which updates the system object, the globals of this unit and the visible menu.
 * AccesoMenu, PuedeActuar and ExigirDerecho then answer from those globals. GetDatosMenu keeps the
 * Menu table in step with the program's menu; the item names stored there are the rights that a
 * login reads back.
 */
#include "core/sesion/basUsuarios.h"
#include "core/datos/basConexiones.h"
#include "core/base/basError.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basGeneralClaves.h"
#include "core/sesion/clsSistema.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Globales.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/base/Registro.h"
#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QWidget>

namespace basUsuarios {

namespace {

// A QPointer turns null when the bar is destroyed, and LeerMenu then reads an empty menu instead
// of a dangling pointer.
QPointer<QMenuBar> g_barra;
bool g_admin = false;
QSet<QString> g_derechos;   // nombres en mayúsculas

/// Recorre las acciones del menú (grupos, subgrupos y entradas) con el nombre de su padre.
void RecorrerMenu(QMenu* menu, const QString& padre, QHash<QString, QString>& padres, QList<QAction*>& acciones) {
    for (QAction* a : menu->actions()) {
        // An action without a name is skipped together with its whole submenu, so it is neither
        // hidden nor counted as a parent.
        if (a->objectName().isEmpty()) continue;
        acciones << a;
        padres.insert(a->objectName().toUpper(), padre);
        if (a->menu()) RecorrerMenu(a->menu(), a->objectName().toUpper(), padres, acciones);
    }
}

void LeerMenu(QHash<QString, QString>& padres, QList<QAction*>& acciones) {
    if (!g_barra) return;
    for (QAction* a : g_barra->actions()) {
        if (a->objectName().isEmpty()) continue;
        acciones << a;
        // The empty parent marks a top-level entry and is what ends the climb in AccesoMenu.
        padres.insert(a->objectName().toUpper(), QString());
        if (a->menu()) RecorrerMenu(a->menu(), a->objectName().toUpper(), padres, acciones);
    }
}

/// Muestra todo y después oculta lo que no está en los derechos (ADMIN: todo visible).
void AplicarDerechos() {
    QHash<QString, QString> padres;
    QList<QAction*> acciones;
    LeerMenu(padres, acciones);
    // The previous session may have hidden entries that the new one is entitled to, so everything
    // is shown before hiding again.
    for (QAction* a : acciones) a->setVisible(true);
    if (g_admin) return;
    for (QAction* a : acciones) {
        try {
            if (!g_derechos.contains(a->objectName().toUpper())) a->setVisible(false);
        } catch (...) {
        }
    }
}

QString BaseSistema() { return Sistema().strBaseSistema.trimmed(); }

/// ¿La clave escrita coincide con la guardada? Una clave guardada por una instalación anterior
/// (mezclada, con su número de clave) se restituye para compararla; `convertir` queda en true
/// cuando coincidió así y hay que guardarla como hash.
bool ClaveCoincide(const QString& escrita, const QVariant& guardada, const QVariant& nro, bool& convertir) {
    // Cleared first so that the caller never acts on an old value; a stored hash leaves it false
    // because there is nothing to convert.
    convertir = false;
    const QString g = guardada.isNull() ? QString() : guardada.toString();
    if (basGeneral::EsHashClave(g)) return basGeneral::VerificarHashClave(escrita, g);
    // FG_Descencripta consumes the text it receives, so it is given a copy.
    QString texto = g;
    const QString restituida = basGeneral::FG_Descencripta(texto, nro.isNull() ? QString() : nro.toString());
    if (restituida != escrita) return false;
    convertir = true;
    return true;
}

// The hash is slow on purpose, so it is computed before the transaction opens. Nro is set to NULL
// because a hash carries its own salt and needs no key number.
void GuardarHash(qint64 usuarioId, const QString& clave) {
    const QString hash = basGeneral::HashClave(clave);
    basConexiones::Transaccion t(BaseSistema());
    basConexiones::Ejecutar(QStringLiteral("Update Usuarios Set PassWord = ?, Nro = NULL Where UsuarioId = ?"),
                            {hash, usuarioId});
    t.Commit();
}

/// Lo que se carga del usuario que ingresó: sus opciones y los datos del registro de errores.
void DespuesDelIngreso() {
    basFunciones::CargarConfigUsuario();
    basError::SetDatosRegistro(QString::number(Sistema().UsuarioId), Globales::strSeccionUsuario);
}

/// Lo que un ingreso deja en memoria: el usuario en el objeto sistema y sus derechos.
struct Sesion {
    // usuarioRealId is the person who typed the password; usuarioId is the identity they work
    // under, which a profile can replace. A default Sesion means nobody is logged in.
    qint16 usuarioId = 0, usuarioRealId = 0;
    QString usuario;
    qint32 clienteId = 0;
    bool admin = false;
    bool ingresado = false;
    QSet<QString> derechos;
};
bool g_ingresado = false;

// Takes a copy of the current state so that VrificaUsuario can put it back. It reads Sistema()
// directly, so the system object must exist.
Sesion SesionActual() {
    const clsSistema& s = Sistema();
    Sesion r;
    r.usuarioId = s.UsuarioId;
    r.usuarioRealId = s.UsuarioRealId;
    r.usuario = s.Usuario;
    r.clienteId = s.Clienteid;
    r.admin = g_admin;
    r.ingresado = g_ingresado;
    r.derechos = g_derechos;
    return r;
}

/// Pone una sesión (la nueva de un ingreso que terminó bien, o la anterior si algo falló después).
void Instalar(Sesion n) {
    // Closing a session can happen with no system object; the globals and the menu are still
    // updated in that case.
    if (HaySistema()) {
        clsSistema& s = Sistema();
        s.UsuarioId = n.usuarioId;
        s.UsuarioRealId = n.usuarioRealId;
        s.Usuario = n.usuario;
        s.Clienteid = n.clienteId;
    }
    g_admin = n.admin;
    g_derechos = std::move(n.derechos);
    g_ingresado = n.ingresado;
    // Has to come last, because it reads g_admin and g_derechos.
    AplicarDerechos();
}

} // namespace

// An empty text is sent as one blank and code 0 as 32; the answer of the dialog is returned
// unchanged.
int MostrarMensaje(const QString& mensaje, int codigo, const QString& opciones) {
    try {
        const QString texto = mensaje.isEmpty() ? QStringLiteral(" ") : mensaje;
        return Dialogos::Mensaje(texto, codigo == 0 ? 32 : codigo, QString(), opciones);
    }
    ERP_RELANZAR(QStringLiteral("basUsuarios.MostrarMensaje"))
}

// Only stores the bar. Rights are applied to it the next time Instalar runs, so set it before the
// login.
void SetMenuPrincipal(QMenuBar* barra) { g_barra = barra; }

bool EsAdministrador() { return g_admin; }

bool HayIngreso() { return g_ingresado; }

// Installing an empty Sesion clears the user, the administrator flag and the rights, which hides
// every named menu entry. The error log is then left without a user.
void CerrarSesion() {
    Instalar(Sesion());
    if (HaySistema()) basError::SetDatosRegistro(QString(), Globales::strSeccionUsuario);
}

// Registers the window twice: in the rights table, where ItemDeVentana finds its menu item, and in
// the window registry with a factory wrapped in a check.
void RegistrarVentanaGobernada(const QString& ventana, const QString& nombreMenu, const QString& rechazo,
                               std::function<QWidget*()> fabrica) {
    Registro::DerechosVentanas().Registrar(ventana, nombreMenu);
    Registro::Ventanas().Registrar(ventana, [nombreMenu, rechazo, fabrica = std::move(fabrica)]() -> QWidget* {
        // Evaluated at each opening and not when registering, so it follows whoever is logged in
        // at that moment. A refusal shows the message and yields nullptr, which the opener must
        // expect.
        if (!AccesoMenu(nombreMenu)) {
            MostrarMensaje(rechazo, Dialogos::Critico);
            return nullptr;
        }
        return fabrica();
    });
}

// The names come out in upper case and in no fixed order, since they are held in a hash set.
QStringList DerechosMenu() { return QStringList(g_derechos.begin(), g_derechos.end()); }

// A user needs the right for the item and for each group above it: an entry inside a group they
// lack is refused even if the entry itself was granted. An empty name is refused to all but the
// administrator.
bool AccesoMenu(const QString& nombreMenu) {
    if (g_admin) return true;
    QString n = nombreMenu.trimmed().toUpper();
    if (n.isEmpty() || !g_derechos.contains(n)) return false;
    QHash<QString, QString> padres;
    QList<QAction*> acciones;
    LeerMenu(padres, acciones);
    // Un grupo sin derecho oculta todo lo que tiene adentro.
    for (int vueltas = 0; vueltas < 16; ++vueltas) {
        // A name that is not in the menu, or any name while there is no bar, has no parent, so its
        // own right is enough. The limit on turns stops the climb if repeated names make the map
        // lead back to itself.
        n = padres.value(n);
        if (n.isEmpty()) return true;
        if (!g_derechos.contains(n)) return false;
    }
    return true;
}

namespace {
// Null until SetItemsMenu is called; meanwhile ItemsDelMenu returns an empty list and the searches
// below find nothing.
ItemsMenuPrincipal g_itemsMenu = nullptr;

std::vector<ItemMenuPrincipal> ItemsDelMenu() { return g_itemsMenu ? g_itemsMenu() : std::vector<ItemMenuPrincipal>(); }

/// "Título" del ítem como lo ve el usuario en el menú, o su nombre si el menú no lo tiene.
QString ItemParaMensaje(const QString& item) {
    const QString titulo = TituloItem(item);
    return QStringLiteral("\"%1\"").arg(titulo.isEmpty() ? item : titulo);
}
} // namespace

// The '&' that marks the shortcut letter is removed from a copy of the title. Returns empty text
// when the menu lacks the item, and ItemParaMensaje then falls back to the name.
QString TituloItem(const QString& item) {
    for (const ItemMenuPrincipal& it : ItemsDelMenu())
        if (it.nombre.compare(item.trimmed(), Qt::CaseInsensitive) == 0) return QString(it.titulo).remove(QLatin1Char('&')).trimmed();
    return QString();
}

// The menu list is searched first and the table filled by RegistrarVentanaGobernada second, so a
// window in both is governed by its menu entry.
QString ItemDeVentana(const QString& ventana) {
    const QString v = ventana.trimmed();
    if (v.isEmpty()) return QString();
    for (const ItemMenuPrincipal& it : ItemsDelMenu())
        if (!it.ventana.isEmpty() && it.ventana.compare(v, Qt::CaseInsensitive) == 0) return it.nombre;
    if (const QString* d = Registro::DerechosVentanas().Buscar(v)) return *d;
    return QString();
}

// Climbs from the widget through its parents and stops at the first one tied to an item, so a
// control or child dialog inherits the item of its window. At each level the "ItemMenu" property
// wins over the lookup by object name.
QString ItemQueGobierna(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        const QString abierta = p->property("ItemMenu").toString().trimmed();
        if (!abierta.isEmpty()) return abierta;
        const QString item = ItemDeVentana(p->objectName());
        if (!item.isEmpty()) return item;
    }
    return QString();
}

// Restricts only a logged-in user who is not the administrator. That user needs the menu right and
// then, if there is a system object, the access that TieneAcceso reports for the item. An empty
// item fails in AccesoMenu, which leaves the action to the administrator.
bool PuedeActuar(const QString& item) {
    if (!g_ingresado || g_admin) return true;
    if (!AccesoMenu(item)) return false;
    return !HaySistema() || Sistema().TieneAcceso(item.trimmed());
}

// Repeats the tests in the same order as PuedeActuar so that the reason given is the one that
// caused the refusal. Keep both in step when either changes.
QString MensajeSinDerecho(const QString& accion, const QString& item) {
    const QString usuario = HaySistema() ? Sistema().Usuario.trimmed() : QString();
    const QString quien = usuario.isEmpty() ? QStringLiteral("Sin permiso para %1:").arg(accion)
                                            : QStringLiteral("Sin permiso para %1: el usuario %2").arg(accion, usuario);
    const QString i = item.trimmed();
    if (i.isEmpty()) return quien + QStringLiteral(" no tiene el derecho de administrador.");
    if (!AccesoMenu(i)) return quien + QStringLiteral(" no tiene el derecho %1.").arg(ItemParaMensaje(i));
    return quien + QStringLiteral(" no tiene el derecho de modificar en %1.").arg(ItemParaMensaje(i));
}

void ExigirDerecho(const QString& accion, const QString& item) {
    if (!PuedeActuar(item)) throw ErrorErp::Negocio(MensajeSinDerecho(accion, item));
}

// A window with no governing item yields an empty name, so a logged-in user other than the
// administrator is refused.
void ExigirDerecho(const QString& accion, const QWidget* ventana) { ExigirDerecho(accion, ItemQueGobierna(ventana)); }

// Starts the slow hash check early; VrificaUsuario picks up its result through ClaveCoincide,
// provided it receives the same password and the stored hash has not changed.
void AdelantarVerificacion(const QString& usuario, const QString& clave) {
    if (usuario.isEmpty()) return;
    Recordset ru = basConexiones::GetRs(
        QStringLiteral("Select PassWord from Usuarios where ") + basConexiones::IgualSinMayusculas(QStringLiteral("Nombre")), {usuario},
        false, BaseSistema());
    // With no such user or no stored password there is nothing to verify ahead; the refusal is
    // left to VrificaUsuario.
    if (ru.Eof() || ru.Valor(0).isNull()) return;
    basGeneral::AdelantarVerificacionClave(clave, ru.Valor(0).toString());
}

// Returns a result code when the login is accepted or refused and throws when something fails. The
// steps are: load the system's data, check the password, gather the rights, write the audit row,
// install the session, and run the login tasks. The order matters, because each step relies on
// what the earlier ones left.
qint16 VrificaUsuario(const QString& usuario, const QString& clave) {
    if (usuario.isEmpty()) return IngresoUsuarioVacio;
    clsSistema& s = Sistema();
    const QString base = BaseSistema();
    try {
        Recordset rs = basConexiones::GetRs(QStringLiteral("Select sistemaid from Sistemas where Nombre = ?"),
                                            {s.StrSistema}, false, base);
        if (rs.Eof())
            throw ErrorErp(Err::FallaGeneral,
                           QStringLiteral("El sistema no esta dado de alta en la Base de Sistemas"));
        // The system id and the terminal are needed by GrabarAuditoria even for a refused login,
        // so they are set in the system object before the user is checked.
        s.intSistemaId = rs.Valor(0).toString();
        s.Terminal = basGeneral::ComputerName();
        s.LeerDatosEmpresa(true);
    }
    ERP_RELANZAR(QStringLiteral("basUsuarios.VrificaUsuario"))

    const bool esAdmin = usuario.toUpper() == QLatin1String("ADMIN");
    try {
        // Lo que el ingreso deja en memoria se arma aparte y entra al objeto sistema y a los
        // derechos solo cuando el ingreso, auditoría incluida, terminó bien: un rechazo o una
        // falla no dejan rastro del usuario que lo intentó.
        Sesion nueva;
        nueva.ingresado = true;
        qint64 quienIntento = 0;   // el usuario que intentó (0: no existe)
        qint16 resultado = IngresoAceptado;
        Recordset ru = basConexiones::GetRs(
            QStringLiteral("Select UsuarioId, Nombre, PassWord, Nro, Deshabilitado, ClienteId from Usuarios where ") +
                basConexiones::IgualSinMayusculas(QStringLiteral("Nombre")),
            {usuario}, false, base);
        bool convertir = false;
        // The id is noted before the password is compared, so that a wrong password can be audited
        // against the user it was tried on.
        if (ru.Eof()) {
            resultado = IngresoUsuarioInexistente;
        } else if (quienIntento = ru.Valor(QStringLiteral("UsuarioId")).toLongLong();
                   !ClaveCoincide(clave, ru.Valor(QStringLiteral("PassWord")), ru.Valor(QStringLiteral("Nro")), convertir)) {
            resultado = IngresoClaveErronea;
        } else {
            const qint64 id = quienIntento;
            // Done as soon as the password matches, so an old one is replaced by its hash even if
            // the login is then refused for being disabled or having no profile.
            if (convertir) GuardarHash(id, clave);
            const QVariant desh = ru.Valor(QStringLiteral("Deshabilitado"));
            // A NULL in Deshabilitado counts as enabled.
            const bool deshabilitado = !desh.isNull() && desh.toInt() != 0;
            const QVariant cli = ru.Valor(QStringLiteral("ClienteId"));
            nueva.usuarioId = qint16(id);
            nueva.usuarioRealId = qint16(id);
            nueva.usuario = ru.Valor(QStringLiteral("Nombre")).toString();
            nueva.clienteId = cli.isNull() ? 0 : qint32(cli.toLongLong());
            if (esAdmin) {
                // El administrador no necesita perfiles, pero deshabilitado no entra.
                if (deshabilitado) resultado = IngresoDeshabilitado;
                else nueva.admin = true;
            } else {
                // Brings the menu items of all the profiles the user holds in this system; the
                // rights are their union.
                Recordset rd = basConexiones::GetRs(
                    QStringLiteral(
                        "Select distinct Menu.Nombre, Perfiles.UsuarioFacturacion "
                        "from Menu inner join perfilesmenu on Menu.MenuId = perfilesmenu.MenuId "
                        "inner join PerfilesUsuarios on perfilesmenu.PerfilId = PerfilesUsuarios.PerfilId "
                        "inner join Usuarios on PerfilesUsuarios.UsuarioId = Usuarios.UsuarioId "
                        "inner join Perfiles on PerfilesUsuarios.PerfilId = Perfiles.PerfilId "
                        "where PerfilesUsuarios.SistemaId = ? and PerfilesUsuarios.UsuarioId = ?"),
                    {s.intSistemaId.trimmed().toLongLong(), id}, false, base);
                // Tested before the disabled flag, so a disabled user without profiles is reported
                // as having no permission.
                if (rd.Eof()) {
                    resultado = IngresoSinPermiso;
                } else if (deshabilitado) {
                    resultado = IngresoDeshabilitado;
                } else {
                    // A non-zero UsuarioFacturacion replaces the working id only. If user 12 has a
                    // profile with 40, the session runs with UsuarioId 40 and UsuarioRealId 12.
                    const QVariant fact = rd.Valor(QStringLiteral("UsuarioFacturacion"));
                    if (!fact.isNull() && fact.toLongLong() != 0) nueva.usuarioId = qint16(fact.toLongLong());
                    for (; !rd.Eof(); rd.MoveNext())
                        nueva.derechos.insert(rd.Valor(QStringLiteral("Nombre")).toString().trimmed().toUpper());
                }
            }
        }
        if (resultado != IngresoAceptado) {
            // El texto del cuadro del usuario se guarda solo si nombra a un usuario: uno que no
            // existe puede ser una clave tipeada en el cuadro equivocado.
            const QString nombre = quienIntento != 0 ? usuario : QString::fromLatin1(MarcaUsuarioNoGuardado);
            GrabarAuditoria(AuditoriaIngresoRechazado, nombre, QString::fromLatin1(MarcaClaveNoGuardada), quienIntento);
            return resultado;
        }
        // The id is passed explicitly because the system object still holds the previous session
        // here. If this insert fails, the exception leaves before anything is installed.
        GrabarAuditoria(AuditoriaIngreso, QString(), QString(), nueva.usuarioId);
        const Sesion anterior = SesionActual();
        Instalar(nueva);
        try {
            DespuesDelIngreso();
        } catch (...) {
            // Puts back the user, the rights and the menu that were in place, then lets the
            // original error continue.
            Instalar(anterior);
            throw;
        }
        // Lo que los módulos terminan al ingresar (una falla no deshace el ingreso).
        for (const QString& tarea : Registro::TareasIngreso().Nombres()) {
            try {
                if (const Registro::TareaIngreso* f = Registro::TareasIngreso().Buscar(tarea)) (*f)();
            } catch (...) {
                // Logged and swallowed, so that one failing task does not keep the remaining ones
                // from running.
                basError::GrabarErrores(QStringLiteral("Falló la tarea de ingreso ") + tarea, 0, QStringLiteral("basUsuarios.VrificaUsuario"), 0);
            }
        }
        return resultado;
    } catch (...) {
        // For ADMIN the error goes out with this routine's name as origin; for other users it is
        // passed on untouched.
        if (esAdmin) Err::Relanzar(QStringLiteral("basUsuarios.VrificaUsuario"));
        throw;
    }
}

void GrabarAuditoria(qint16 accion, const QString& valor1, const QString& valor2) {
    // Uses the working id, so under a profile with UsuarioFacturacion the row carries that user
    // and not the one who typed the password.
    GrabarAuditoria(accion, valor1, valor2, Sistema().UsuarioId);
}

void GrabarAuditoria(qint16 accion, const QString& valor1, const QString& valor2, qint64 usuarioId) {
    try {
        clsSistema& s = Sistema();
        QDateTime ahora = Entorno::Ahora();
        // Drops the milliseconds: 10:15:30.482 is stored as 10:15:30.
        ahora.setTime(QTime(ahora.time().hour(), ahora.time().minute(), ahora.time().second()));
        // The row has its own transaction and is committed at once, separately from the work being
        // audited.
        basConexiones::Transaccion t(BaseSistema());
        basConexiones::Ejecutar(
            QStringLiteral("Insert into Auditoria (Sistemaid, UsuarioId, Terminal, Fecha, AccionId, Valor1, Valor2) "
                           "values (?, ?, ?, ?, ?, ?, ?)"),
            {s.intSistemaId.trimmed().toLongLong(), usuarioId, s.Terminal, ahora, int(accion), valor1, valor2});
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("basUsuarios.GrabarAuditoria"))
}

// Returns 0 when the password was changed, 1 when the user is missing or the previous password
// does not match, and 2 when the new one is blank.
qint16 CambioPassword(const QString& nueva, const QString& anterior) {
    try {
        // La clave nueva se guarda sin blancos alrededor, como se compara al ingresar.
        const QString clave = nueva.trimmed();
        if (clave.isEmpty()) return 2;
        clsSistema& s = Sistema();
        // The password belongs to the person, so the real id is preferred; UsuarioId may be the
        // one taken from a profile.
        const qint64 id = s.UsuarioRealId != 0 ? s.UsuarioRealId : s.UsuarioId;
        Recordset ru = basConexiones::GetRs(QStringLiteral("Select PassWord, Nro from Usuarios where UsuarioId = ?"), {id},
                                            false, BaseSistema());
        // Needed by ClaveCoincide but not looked at afterwards, since GuardarHash overwrites
        // either format.
        bool convertir = false;
        if (ru.Eof() || !ClaveCoincide(anterior, ru.Valor(QStringLiteral("PassWord")), ru.Valor(QStringLiteral("Nro")), convertir))
            return 1;
        GuardarHash(id, clave);
        GrabarAuditoria(AuditoriaCambioClave, QString(), QString());
        return 0;
    }
    ERP_RELANZAR(QStringLiteral("basUsuarios.CambioPassword"))
}

// Derives each item's parent from the order of the list and its level codes, giving one entry per
// item. With A(1), b(0), S(3), c(0), d(111), e(0), the parents are: none for A, A for b, A for S,
// S for c and d, and A again for e.
std::vector<std::optional<QString>> PadresMenu(const std::vector<ItemNivel>& items) {
    std::vector<std::optional<QString>> padres;
    padres.reserve(items.size());
    // L: el último grupo o submenú abierto; P1 su padre; P2 el padre de P1.
    QString L, P1, P2;
    for (const ItemNivel& it : items) {
        switch (it.codigo) {
        case 1:
            // A top-level group has no parent, which is kept distinct from an empty name, and it
            // forgets any submenu left open.
            padres.emplace_back(std::nullopt);
            L = it.nombre;
            P1.clear();
            P2.clear();
            break;
        case 2:
            // Returns to the first submenu level: after a deeper submenu its parent is the outer
            // group in P2; otherwise it is the P1 already set or, right after a group, the group
            // itself.
            if (!P2.isEmpty()) P1 = P2;
            else if (P1.isEmpty()) P1 = L;
            padres.emplace_back(P1);
            L = it.nombre;
            break;
        case 3:
            // Opens a submenu inside the last one opened, moving the parents down a level. When P1
            // and P2 are both set and differ, neither branch applies and the item becomes a
            // sibling of the previous deep submenu.
            if (!P2.isEmpty() && P1 == P2) {
                P1 = L;
            } else if (P2.isEmpty()) {
                P2 = P1;
                P1 = L;
            }
            padres.emplace_back(P1);
            L = it.nombre;
            break;
        case 111:
            // The last entry of a submenu: it still belongs to L, and only then is the level
            // closed, so the items that follow hang from the level above.
            padres.emplace_back(L);
            if (!P2.isEmpty()) {
                L = P1;
                P1 = P2;
                P2.clear();
            } else if (!P1.isEmpty()) {
                L = P1;
                P1.clear();
            } else {
                L.clear();
            }
            break;
        default:
            padres.emplace_back(L);
            break;
        }
    }
    return padres;
}

namespace {

/// El nombre configurado (con su escritura) que coincide sin mayúsculas, o vacío.
QString BaseConfigurada(const QString& nombre, QStringList& configuradas) {
    // Also fills the caller's list with the configured names, without blanks or repeats, which
    // GetDatosMenu quotes when it rejects the name typed.
    const clsSistema& s = Sistema();
    for (const QString& b : {s.strBaseSistema, s.strBase, s.strBaseContabilidad, s.strBaseCtaCte}) {
        const QString t = b.trimmed();
        if (t.isEmpty() || configuradas.contains(t, Qt::CaseInsensitive)) continue;
        configuradas << t;
    }
    for (const QString& b : configuradas)
        if (b.compare(nombre, Qt::CaseInsensitive) == 0) return b;
    return QString();
}

QString SinAmpersand(QString t) { return t.remove(QLatin1Char('&')); }

} // namespace

void SetItemsMenu(ItemsMenuPrincipal f) { g_itemsMenu = f; }

// Brings the Menu table up to date with the program's menu: adds missing items, corrects parents
// and titles, and renumbers. Returns false, after a message, if the base is not configured or the
// system is not registered; other failures are thrown.
bool GetDatosMenu() {
    clsSistema& s = Sistema();
    QStringList configuradas;
    const Dialogos::ResultadoEntrada r = Dialogos::Entrada(QStringLiteral("Ingrese la base de datos de seguridad"),
                                                           QStringLiteral("Base Seguridad"), QStringLiteral("SISTEMAS"));
    QString base = r.aceptado ? r.texto.trimmed() : QString();
    if (!base.isEmpty()) {
        // El nombre entra al SQL como nombre de base: solo una de las bases configuradas.
        const QString elegida = BaseConfigurada(base, configuradas);
        if (elegida.isEmpty()) {
            Dialogos::Mensaje(QStringLiteral("La base de datos \"%1\" no es una de las bases configuradas (%2). "
                                             "No se grabó el menú.")
                                  .arg(base, configuradas.join(QStringLiteral(", "))),
                              Dialogos::Exclamacion);
            return false;
        }
        base = elegida;
    }
    // From here on BaseSistema() returns this base, so later logins and audit rows use it too,
    // whatever the outcome below.
    s.strBaseSistema = base;
    try {
        Recordset rsis = basConexiones::GetRs(QStringLiteral("Select SistemaId from Sistemas where Nombre = ?"),
                                              {s.StrSistema}, false, base);
        if (rsis.Eof()) {
            Dialogos::Mensaje(QStringLiteral("El sistema no esta dado de alta en la Base de Sistemas"), Dialogos::Exclamacion);
            return false;
        }
        const qint64 sistemaId = rsis.Valor(0).toLongLong();

        // La lista de trabajo: los ítems del menú principal en su orden, con su padre.
        std::vector<ItemNivel> niveles;
        QStringList titulos;
        for (const ItemMenuPrincipal& it : ItemsDelMenu()) {
            // The list is cut at this item: neither it nor what follows is written. Names, titles
            // and parents are built from the same cut list, so they share one index.
            if (it.nombre.compare(QLatin1String("mnuopcion"), Qt::CaseInsensitive) == 0) break;
            niveles.push_back({it.nombre, it.codigo});
            titulos << it.titulo;
        }
        const auto padres = PadresMenu(niveles);

        Recordset rs = basConexiones::GetRs(
            QStringLiteral("Select MenuId, Nombre, NombreReal, Padre, sistemaid, borrado, Nro from Menu "
                           "where sistemaid = ? order by MenuId"),
            {sistemaId}, true, base);
        QHash<QString, Recordset::Marcador> filas;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const QString n = rs.Valor(QStringLiteral("Nombre")).toString().toUpper();
            // If a name is repeated in the table, the row with the lowest MenuId is the one
            // updated.
            if (!filas.contains(n)) filas.insert(n, rs.Bookmark());
        }
        for (size_t i = 0; i < niveles.size(); ++i) {
            const QString& nombre = niveles[i].nombre;
            const QString real = SinAmpersand(titulos.at(qsizetype(i)));
            const auto f = filas.constFind(nombre.toUpper());
            if (f == filas.constEnd()) {
                rs.AddNew();
                rs.Fields(QStringLiteral("Nombre")) = nombre;
                rs.Fields(QStringLiteral("Padre")) = padres[i].value_or(QString());
                rs.Fields(QStringLiteral("sistemaid")) = sistemaId;
                rs.Fields(QStringLiteral("NombreReal")) = real;
                // Noted so that a name repeated later in the menu updates this row instead of
                // adding another.
                filas.insert(nombre.toUpper(), rs.Bookmark());
            } else {
                rs.SetBookmark(*f);
                // A top-level item has no computed parent, so an existing row keeps the Padre it
                // has; a new row gets empty text.
                if (padres[i] && rs.Valor(QStringLiteral("Padre")).toString() != *padres[i])
                    rs.Fields(QStringLiteral("Padre")) = *padres[i];
                if (rs.Valor(QStringLiteral("NombreReal")).toString() != real) rs.Fields(QStringLiteral("NombreReal")) = real;
            }
            // Marca de fila vista en esta corrida.
            rs.Fields(QStringLiteral("borrado")) = 1;
        }
        // Se numeran en el orden del conjunto las filas vistas y las que ya estaban marcadas.
        int nro = 0;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const QVariant b = rs.Valor(QStringLiteral("borrado"));
            // Rows still at 0 are no longer in the menu and keep their old number; a NULL is
            // numbered like a marked row. With marks 1, 0, 1 the first and third rows get 1 and 2,
            // and their marks go back to 0 for the next run.
            if (!b.isNull() && b.toInt() == 0) continue;
            rs.Fields(QStringLiteral("Nro")) = ++nro;
            rs.Fields(QStringLiteral("borrado")) = 0;
        }
        basConexiones::Transaccion t(base);
        rs.UpdateBatch();
        t.Commit();
        return true;
    }
    ERP_RELANZAR(QStringLiteral("basUsuarios.GetDatosMenu"))
}

} // namespace basUsuarios

// Makes the menu update available as the job "Menu", with 0 when it was written and 1 when
// GetDatosMenu declined.
ERP_REGISTRAR {
    Registro::Trabajos().Registrar(QStringLiteral("Menu"), [](const QString&) {
        return basUsuarios::GetDatosMenu() ? 0 : 1;
    });
}

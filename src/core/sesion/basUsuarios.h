#pragma once
// Usuarios, menús y la ventana de mensajes del programa: el control del ingreso con sus
// derechos de menú, la auditoría, el cambio de clave y el control de derechos que usa toda
// forma de abrir una ventana del menú.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QMenuBar;
class QWidget;

namespace basUsuarios {
/// Muestra la ventana de mensajes (FrmMsg) a través de la fachada de diálogos y devuelve el
/// código de la elección. Texto vacío = un blanco; código 0 = 32.
int MostrarMensaje(const QString& mensaje, int codigo = 0, const QString& opciones = QString());

/// Resultados del control de ingreso.
enum ResultadoIngreso : qint16 {
    IngresoAceptado = 0,
    IngresoSinPermiso = 1,      // sus perfiles no le dan ningún ítem de este sistema
    IngresoClaveErronea = 2,
    IngresoUsuarioInexistente = 3,
    IngresoUsuarioVacio = 4,
    IngresoDeshabilitado = 5
};
/// Acciones de la auditoría.
enum AccionAuditoria : qint16 { AuditoriaIngreso = 1, AuditoriaIngresoRechazado = 2, AuditoriaCambioClave = 3 };
/// Lo que queda en Valor2 de un ingreso rechazado en lugar de la clave escrita.
inline const char* const MarcaClaveNoGuardada = "(clave no registrada)";
/// Lo que queda en la auditoría en lugar del usuario tipeado cuando no nombra a ningún usuario.
inline const char* const MarcaUsuarioNoGuardado = "(usuario inexistente)";

/// Controla usuario y clave, carga la empresa y el usuario en el objeto sistema, muestra en el
/// menú principal solo los ítems que dan sus perfiles y anota la auditoría. El nombre se
/// compara sin mayúsculas; la clave, exacta. Un usuario deshabilitado no entra, tampoco ADMIN.
/// El usuario y sus derechos quedan en memoria solo si el ingreso terminó bien (auditoría
/// incluida); un rechazo se anota a nombre del usuario que lo intentó y deja la sesión como
/// estaba. Devuelve un ResultadoIngreso.
qint16 VrificaUsuario(const QString& usuario, const QString& clave);
/// Empieza en otro hilo la verificación de la clave guardada del usuario (la de su hash), para que
/// el VrificaUsuario que viene con la misma clave no la espere. Sin usuario o sin hash no hace nada.
void AdelantarVerificacion(const QString& usuario, const QString& clave);
/// Una fila de Auditoria con el sistema, el usuario y el equipo del objeto sistema.
void GrabarAuditoria(qint16 accion, const QString& valor1, const QString& valor2);
/// Lo mismo a nombre de otro usuario (el que intentó un ingreso; 0 si no existe).
void GrabarAuditoria(qint16 accion, const QString& valor1, const QString& valor2, qint64 usuarioId);
/// Cambia la clave del usuario que ingresó (UsuarioRealId, nunca la del usuario de facturación
/// con que trabaja): 0 cambiada, 1 la anterior no coincide, 2 la nueva está vacía.
qint16 CambioPassword(const QString& nueva, const QString& anterior);

/// Menú principal cuyos ítems muestra u oculta el ingreso (nullptr = ninguno).
void SetMenuPrincipal(QMenuBar* barra);
/// Derechos del usuario que ingresó: ¿puede usar el ítem (por su nombre de control)? Un ítem
/// dentro de un grupo sin derecho tampoco se puede usar. Es el único control de derechos: lo
/// usan el menú principal, el menú árbol y la apertura de ventanas por nombre.
bool AccesoMenu(const QString& nombreMenu);
/// Registra una ventana que ningún ítem del menú abre por sí mismo (la abren otras ventanas o su
/// nombre, también desde la caja de comandos de las utilidades): la gobierna el derecho del ítem
/// `nombreMenu` (Registro::DerechosVentanas) y su fábrica no la arma para un usuario sin ese
/// derecho: muestra `rechazo` y no devuelve ninguna ventana.
void RegistrarVentanaGobernada(const QString& ventana, const QString& nombreMenu, const QString& rechazo,
                               std::function<QWidget*()> fabrica);
/// Nombres de los ítems que dan los perfiles del usuario que ingresó (vacío para ADMIN).
QStringList DerechosMenu();

// ---- Derecho de actuar: se controla cuando se actúa (grabar, borrar, correr un comando, un arreglo),
// para el usuario que ingresó en ese momento, no cuando se abrió la ventana ("Cerrar Cesión" deja las
// ventanas abiertas para el usuario que entra después).
/// El ítem del menú que gobierna la ventana de ese nombre: el que la abre desde el menú o el que
/// registró su módulo (Registro::DerechosVentanas). Vacío si ninguno.
QString ItemDeVentana(const QString& ventana);
/// El ítem que gobierna la ventana `w`: el ítem con que la abrió la ventana principal (propiedad
/// "ItemMenu") o el de su nombre; si ella no tiene, el de la ventana que la contiene o la abrió.
QString ItemQueGobierna(const QWidget* w);
/// ¿Puede el usuario que ingresó actuar ahora sobre lo que gobierna el ítem? Pide el ítem
/// (AccesoMenu) y la función guardada del ítem en sus perfiles (clsSistema::TieneAcceso: un perfil
/// con la función en 0 solo consulta). Sin ítem, solo ADMIN. Sin ningún ingreso (un trabajo
/// desatendido, antes de la ventana principal) no hay a quién controlar: sí.
bool PuedeActuar(const QString& item);
/// El rechazo, igual en todo el programa: empieza con "Sin permiso para " + `accion` + ": " y nombra
/// al usuario y el derecho que le falta (el ítem como lo muestra el menú), por ejemplo
///   Sin permiso para grabar: el usuario CONSULTA no tiene el derecho de modificar en "Resúmen de Cuenta".
///   Sin permiso para ejecutar "SQL_IniciaStock": el usuario CAJERO no tiene el derecho "Herramientas".
QString MensajeSinDerecho(const QString& accion, const QString& item);
/// Controla PuedeActuar y, si no puede, lanza el error de negocio (número 1) con MensajeSinDerecho.
void ExigirDerecho(const QString& accion, const QString& item);
/// Lo mismo con el ítem que gobierna la ventana.
void ExigirDerecho(const QString& accion, const QWidget* ventana);
/// ¿El usuario que ingresó es el administrador?
bool EsAdministrador();
/// ¿Hay un usuario que completó su ingreso?
bool HayIngreso();
/// Sin usuario: ni derechos ni usuario en el objeto sistema (la ventana principal empieza así).
void CerrarSesion();

/// Un ítem del menú con su código de nivel: 1 grupo, 2 submenú debajo del grupo, 3 submenú más
/// adentro, 11 entrada, 111 última entrada de un submenú (lo cierra); otro valor, como 11.
struct ItemNivel {
    QString nombre;
    int codigo = 0;
};
/// El padre de cada ítem según los códigos de nivel, en el orden de los ítems. Un grupo (código
/// 1) no fija padre (nullopt: se graba vacío y no reemplaza el que tenga la fila).
std::vector<std::optional<QString>> PadresMenu(const std::vector<ItemNivel>& items);
/// Palabra "Menu": escribe el árbol del menú principal en la tabla Menu de la base de seguridad
/// que se pregunta (una de las bases configuradas). Devuelve true cuando grabó.
bool GetDatosMenu();
/// Un ítem del menú principal tal como lo escribe la palabra "Menu".
struct ItemMenuPrincipal {
    QString nombre;
    QString titulo;
    int codigo = 0;   // código de nivel
    QString ventana;  // la ventana que abre (vacío si no abre ninguna)
};
/// El título del ítem como lo ve el usuario en el menú principal ("Herramientas" de mnuHerramientas,
/// sin el "&" del atajo); vacío si el menú no tiene ese ítem.
QString TituloItem(const QString& item);
/// Los ítems del menú principal en su orden; los da la ventana principal al cargarse el núcleo.
using ItemsMenuPrincipal = std::vector<ItemMenuPrincipal> (*)();
void SetItemsMenu(ItemsMenuPrincipal f);
}

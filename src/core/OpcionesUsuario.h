#pragma once
// Opciones del usuario (tabla configuser de la base de seguridad) y archivo por equipo
// "ConfigGralPC.erp". Los valores globales de este archivo son del núcleo y los leen las
// pantallas de facturación, stock, arqueo e impresora fiscal.
#include <QString>
#include <QVariant>
#include <array>
#include <functional>

/// Cantidad de opciones por usuario.
inline constexpr int CantidadOpcionesUsuario = 75;
/// Las opciones del usuario que inició sesión: OpcionesUsuario[n] tiene el Estado (sin blancos
/// de los extremos) del ítem n de configuser, de 1 a 75; el índice 0 no se usa. Vacías hasta la
/// primera carga; cada carga las limpia todas antes de leer.
extern std::array<QString, CantidadOpcionesUsuario + 1> OpcionesUsuario;
/// La sección de artículos del usuario (la opción 43, ítem "seccion_user"): un id de sección
/// en dígitos; "0" = todas. Vacía hasta la primera carga de opciones. Algunas rutinas de
/// impresión y exportación la cambian a la sección con la que trabajan.
extern QString SeccionUsuario;

namespace basFunciones {

/// Lo que la carga de opciones toma del objeto sistema.
struct DatosSesion {
    qint64 UsuarioId = 0;      // clsSistema.UsuarioId (el usuario de facturación si lo hay)
    QString BaseSistema;       // clsSistema.strBaseSistema (la base de seguridad)
};
/// Fija de dónde sale la sesión (lo hace el objeto sistema al iniciar). Vacío = nadie.
void SetFuenteSesion(std::function<DatosSesion()> fuente);
DatosSesion Sesion();

/// Carga las opciones del usuario de la sesión (ver la otra forma).
void CargarConfigUsuario();
/// Limpia las 75 opciones y copia en la opción n el Estado del ítem n del usuario. Un ítem que
/// falta deja su opción vacía; una consulta que falla las deja todas vacías. Nunca informa
/// fallas. Al final SeccionUsuario toma la opción 43.
void CargarConfigUsuario(qint64 usuarioId, const QString& baseSistema);
/// El Estado de un ítem de un usuario (Null si la columna es Null). Un ítem inexistente es un
/// error para el llamador.
QVariant EstadoItemUsuario(qint64 usuarioId, int item);
QVariant EstadoItemUsuario(qint64 usuarioId, int item, const QString& baseSistema);

/// Nombre del archivo por equipo, en la carpeta de datos del programa.
inline const char* const ArchivoConfigPC = "ConfigGralPC.erp";
/// El valor (sin blancos de los extremos) de la entrada `numero` de "ConfigGralPC.erp": líneas
/// "numero|descripción|valor"; las líneas con otra cantidad de campos se saltean. Sin archivo,
/// entrada 0 o sin coincidencia: texto vacío. Nunca informa fallas.
QString LeerConfigPC(int numero);

} // namespace basFunciones

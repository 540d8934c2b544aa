#pragma once
// Opciones del usuario (tabla configuser de la base de seguridad) y archivo por equipo
// "ConfigGralPC.erp". Las opciones quedan en Globales::OpcionesUsuario (Globales.h), que leen las
// pantallas de facturación, stock, arqueo e impresora fiscal; la sección del usuario, en
// Globales::strSeccionUsuario, que también se nombra SeccionUsuario.
#include <QString>
#include <QVariant>

/// Cantidad de opciones por usuario.
inline constexpr int CantidadOpcionesUsuario = 75;

/// La sección de artículos del usuario (la opción 43, ítem "seccion_user"): un id de sección en
/// dígitos; "0" = todas. Vacía hasta la primera carga de opciones. Algunas rutinas de impresión
/// y exportación la cambian a la sección con la que trabajan.
extern QString& SeccionUsuario;   // el mismo texto que Globales::strSeccionUsuario

namespace basFunciones {

/// La sección de artículos del usuario como número, para las listas que se limitan a ella:
/// vacía (antes de cargar las opciones, o un usuario sin la opción 43) cuenta como 0, todas las
/// secciones; un texto que no es un número entero es el error 13 "La sección del usuario no es
/// un número".
qint64 NumeroSeccionUsuario();

/// Carga las opciones del usuario del objeto sistema (UsuarioId, que es el usuario de
/// facturación si lo hay, en la base strBaseSistema). Sin objeto sistema solo las limpia.
void CargarConfigUsuario();
/// Limpia las 75 opciones y copia en la opción n (Globales::OpcionesUsuario[n], n de 1 a 75) el
/// Estado sin blancos de los extremos del ítem n del usuario. Un ítem que falta deja su opción
/// vacía; una consulta que falla las deja todas vacías. Nunca informa fallas. Al final
/// SeccionUsuario toma la opción 43.
void CargarConfigUsuario(qint64 usuarioId, const QString& baseSistema);
/// La opción n del usuario (1 a 75); vacía fuera de rango o antes de la primera carga.
QString OpcionUsuario(int n);
/// El Estado de un ítem de un usuario (Null si la columna es Null), en la base de seguridad del
/// objeto sistema. Un ítem inexistente es un error para el llamador.
QVariant EstadoItemUsuario(qint64 usuarioId, int item);
QVariant EstadoItemUsuario(qint64 usuarioId, int item, const QString& baseSistema);

/// Nombre del archivo por equipo, en la carpeta de datos del programa.
inline const char* const ArchivoConfigPC = "ConfigGralPC.erp";
/// El valor (sin blancos de los extremos) de la entrada `numero` de "ConfigGralPC.erp": líneas
/// "numero|descripción|valor"; las líneas con otra cantidad de campos se saltean. Sin archivo,
/// entrada 0 o sin coincidencia: texto vacío. Nunca informa fallas.
QString LeerConfigPC(int numero);

} // namespace basFunciones

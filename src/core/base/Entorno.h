#pragma once
// Lo que el programa toma de la máquina y que las pruebas y los trabajos desatendidos
// reemplazan: el reloj, el nombre del equipo, el usuario del sistema operativo, las carpetas
// del programa y la forma de terminar. Todo lo demás lo pide a estas funciones.
#include <QDateTime>
#include <QString>
#include <functional>

namespace Entorno {

/// Fecha y hora actuales (reemplazable).
QDateTime Ahora();
void SetReloj(std::function<QDateTime()> reloj);   // vacío = reloj del sistema

/// Nombre de red del equipo (reemplazable).
QString NombreEquipo();
void SetNombreEquipo(std::function<QString()> f);

/// Usuario del sistema operativo (reemplazable).
QString UsuarioSO();
void SetUsuarioSO(std::function<QString()> f);

/// Carpeta de datos del programa (la que las rutas "al lado del programa" nombran):
/// variable ERP_DATOS, o la carpeta de datos del usuario de la plataforma.
QString CarpetaDatos();
void SetCarpetaDatos(const QString& carpeta);
/// Carpeta de los registros de errores (CarpetaDatos()/logs).
QString CarpetaLogs();
/// Nombre del programa sin extensión (para el registro de errores).
QString NombrePrograma();

/// Termina el programa con el código dado. Las pruebas instalan su propio terminador,
/// que en general lanza una excepción o anota el pedido.
[[noreturn]] void Terminar(int codigo);
void SetTerminador(std::function<void(int)> f);   // vacío = salida normal del proceso

/// Sin TZ, la biblioteca de C vuelve a mirar /etc/localtime en cada conversión de hora local (una
/// llamada al sistema por fecha leída). Con TZ apuntando al mismo archivo lo lee una vez; Qt
/// entiende ":/etc/localtime" como la zona del sistema. Una TZ ya puesta no se toca. Una vez por
/// proceso, antes de abrir hilos.
void FijarZonaHoraria();

} // namespace Entorno

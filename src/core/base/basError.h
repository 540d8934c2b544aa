#pragma once
// Reporte central de errores, registro de errores y catálogo de mensajes.
#include "core/base/ErrorErp.h"
#include <QString>

class QWidget;

namespace basError {

/// Reporta un error: lo muestra, enfoca el campo de un error de negocio, lo anota en el
/// registro y termina el programa en los dos casos fatales. `nombre` es "Ventana.Manejador".
void ManejarError(const ErrorErp& e, const QString& nombre, int linea = 0);
/// Lo mismo para la excepción en curso (dentro de un catch).
void ManejarError(const QString& nombre, int linea = 0);
/// Agrega un registro de ocho líneas al archivo de errores que corresponde al origen.
void GrabarErrores(const QString& descripcion, qint64 numero, const QString& origen, int linea);
/// Ruta del archivo de errores que GrabarErrores elige para un origen.
QString ArchivoErrores(const QString& origen);
/// Enfoca el control de la ventana cuyo Tag (propiedad "Tag" o "dataField") es `origen`.
void PosicionarCampo(QWidget* ventana, const QString& origen);
/// Texto del catálogo (0 a 30); otro número da texto vacío.
QString Mensajes(int numero);
/// Mensaje de acceso a datos según el contexto de ayuda del error.
void MensajeErrorADO(const ErrorErp& e);
/// "G" guarda el error; otro modo lo repone en `e`.
void GuardarError(ErrorErp& e, const QString& modo);

/// Datos del registro que completa el inicio de sesión (vacíos hasta entonces).
void SetDatosRegistro(const QString& usuarioId, const QString& sucursal);
/// Comando remoto que hace sonar la impresora (estación y comando); vacío = apagado.
void SetAvisoImpresora(const QString& estacion, const QString& comando);

/// Texto fatal de datos inconsistentes.
inline const char* const TextoInconsistente =
    "Datos inconsistentes de Base de Datos, esta aplicacion no puede continuar; avisar a Sistemas";

/// Los mensajes de negocio que el reporte central trata aparte, por número. Viajan en el
/// contexto de ayuda de un error número 1 (AvisoError); un mensaje de negocio sin número se
/// reconoce por su texto (el de la impresora lo escribe el sistema de impresión).
enum class Aviso : int32_t {
    Ninguno = 0,
    ImpresoraSinHojas = 9001,     // suena el aviso de la impresora
    ImpresoraBloqueada = 9002,    // suena el aviso de la impresora
    DatosInconsistentes = 9003,   // el programa termina
    ErrorCritico = 9004,          // se registra y el programa termina
};
/// Error de negocio con su número de aviso.
ErrorErp AvisoError(Aviso aviso, const QString& texto, const QString& campo = QString());
/// El aviso de un error (Ninguno si no es de negocio o no es uno de los avisos).
Aviso AvisoDe(const ErrorErp& e);

} // namespace basError

/// Para los manejadores de eventos: try { ... } ERP_MANEJAR("Ventana.Manejador")
#define ERP_MANEJAR(nombre) catch (...) { basError::ManejarError(nombre, __LINE__); }

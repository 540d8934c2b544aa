#pragma once
// Quién escucha los errores que se muestran: el reporte central (basError::ManejarError y los mensajes
// de acceso a datos) y las ventanas que muestran un error con su número avisan cada mensaje, con el
// número del error, diga lo que diga su texto. Lo escuchan la sonda del programa y las pruebas.
#include <QString>
#include <functional>

namespace basError {

/// Recibe el número del error (1, un mensaje de negocio) y el texto que se mostró.
using AlReportar = std::function<void(qint64 numero, const QString& texto)>;

/// Instala quien escucha (vacío: nadie) y devuelve el anterior.
AlReportar SetAlReportar(AlReportar f);

/// Avisa a quien escucha que se muestra el error `numero` con el texto `texto`.
void Reportado(qint64 numero, const QString& texto);

} // namespace basError

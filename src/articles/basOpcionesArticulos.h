#pragma once
// Opciones de la instalación de las búsquedas de artículos que no se deciden solo por estar
// encendidas:
//  - "por argumento": las búsquedas reciben el número de instalación de quien llama (EmpresaId) y
//    la opción vale para los números de su valor "empresas" ("3,7"); sin ese valor, para la
//    instalación en uso (clsSistema::EmpresaId);
//  - "del usuario": la opción vale para los usuarios de su valor "usuarios" (ids, "12,40"); sin ese
//    valor, para todos.
// Ningún número de instalación ni de usuario está en el código: son valores de la opción.
#include <QString>

namespace basOpcionesArticulos {

/// ¿Está encendida la opción para la instalación `empresaId`?
bool PorArgumento(const QString& opcion, qint64 empresaId);
/// ¿Está encendida la opción para el usuario de la sesión?
bool DelUsuario(const QString& opcion);

} // namespace basOpcionesArticulos

#pragma once
// De dónde sale una base nueva de SQLite. Antes de abrir o adjuntar el archivo de una base que
// todavía no está, basConexiones llama al origen fijado con ese archivo y las clases del esquema de
// la base: si deja ahí una base con todos los pasos de esas clases (la copia de una base recién
// armada), el cargador la encuentra completa; si no deja nada, la arma el cargador como siempre.
// Sin origen (lo común) la arma el cargador. Las pruebas lo fijan para no aplicar el esquema entero
// a cada base compañera que registran.
#include <QString>
#include <QStringList>
#include <functional>

namespace basConexiones {

using OrigenBaseNueva = std::function<void(const QString& archivo, const QStringList& clases)>;
/// Fija el origen (vacío: ninguno).
void FijarOrigenBaseNueva(OrigenBaseNueva origen);

} // namespace basConexiones

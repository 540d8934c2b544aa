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

class QSqlDatabase;

namespace basConexiones {

using OrigenBaseNueva = std::function<void(const QString& archivo, const QStringList& clases)>;
/// Fija el origen (vacío: ninguno).
void FijarOrigenBaseNueva(OrigenBaseNueva origen);

/// PostgreSQL: antes de armar el esquema de una base que todavía no lo tiene completo, se llama al
/// origen fijado con la conexión que lo va a armar (sin transacción abierta), el nombre del esquema
/// y sus clases. Si deja ese esquema con todos sus pasos, el cargador lo encuentra completo; si no,
/// lo arma como siempre. Sin origen (lo común) no se llama a nada.
using OrigenEsquemaNuevo = std::function<void(QSqlDatabase& db, const QString& esquema, const QStringList& clases)>;
void FijarOrigenEsquemaNuevo(OrigenEsquemaNuevo origen);

/// Un trabajo de la línea de comandos no crea bases: encendido, abrir o adjuntar una base lógica
/// que no existe (SQLite: su archivo; PostgreSQL: su esquema) es un error que la nombra, en vez de
/// crearla vacía. Apagado (lo común) la base que falta se crea con todo su esquema.
void SetSoloBasesExistentes(bool encendido);
bool SoloBasesExistentes();

} // namespace basConexiones

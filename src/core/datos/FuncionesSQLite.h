#pragma once
// Funciones de SQL propias de un módulo (una suma que el motor no tiene), instaladas en cada
// conexión SQLite que se abra después: los módulos las agregan al cargarse, antes de abrir ninguna.
//
//   namespace { [[maybe_unused]] const bool instalada = (basConexiones::AgregarFuncionesSQLite(Instalar), true); }

struct sqlite3;
struct sqlite3_value;

namespace basConexiones {

using InstaladorSQLite = void (*)(::sqlite3*);
void AgregarFuncionesSQLite(InstaladorSQLite instalador);

/// Un argumento de una de esas sumas en millonésimos exactos, redondeado a la mitad lejos de cero:
/// Null suma 0, como SUM; un texto vale su número.
__int128 MillonesimosSQLite(::sqlite3_value* v);

} // namespace basConexiones

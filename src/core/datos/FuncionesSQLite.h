#pragma once
// Funciones de SQL propias de un módulo (una suma que el motor no tiene), instaladas en cada
// conexión SQLite que se abra después: los módulos las agregan al cargarse, antes de abrir ninguna.
//
//   namespace { [[maybe_unused]] const bool instalada = (basConexiones::AgregarFuncionesSQLite(Instalar), true); }

struct sqlite3;

namespace basConexiones {

using InstaladorSQLite = void (*)(::sqlite3*);
void AgregarFuncionesSQLite(InstaladorSQLite instalador);

} // namespace basConexiones

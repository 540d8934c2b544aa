#pragma once
// Funciones de SQL propias de un módulo (una suma que el motor no tiene), instaladas en cada
// conexión SQLite que se abra después: los módulos las agregan al cargarse, antes de abrir ninguna.
//
//   namespace { [[maybe_unused]] const bool instalada = (basConexiones::AgregarFuncionesSQLite(Instalar), true); }

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace basConexiones {

using InstaladorSQLite = void (*)(::sqlite3*);
void AgregarFuncionesSQLite(InstaladorSQLite instalador);

/// Un argumento de una de esas sumas en millonésimos exactos (un double desde su forma decimal más
/// corta), redondeado a la mitad lejos de cero: Null suma 0, como SUM; un texto vale su número. Uno
/// fuera del rango de un importe lanza ErrorErp (Importe::ErrorFueraDeRango): la suma lo atrapa y
/// termina la consulta con SumaFueraDeRangoSQLite (nunca una excepción a través de SQLite).
__int128 MillonesimosSQLite(::sqlite3_value* v);
/// Termina la consulta con el error de una suma que no cabe en un importe: quien la corrió recibe
/// ErrorErp (Importe::ErrorFueraDeRango) con el mensaje del programa ("<sujeto> es demasiado grande...").
void SumaFueraDeRangoSQLite(::sqlite3_context* ctx, const char* sujeto = "La suma");

} // namespace basConexiones

#pragma once

// Caché de páginas de SQLite para todas las conexiones del proceso.
//
// SQLite, al partir una página de un índice, renumera las páginas nuevas pasando por un número
// provisorio (el de la página del byte de bloqueo, a 1 GiB). Su caché anota ese número como el
// mayor que vio, y al cerrar la transacción, para descartar lo que quedó más allá del fin del
// archivo, recorre entonces la caché entera: cada confirmación que partió una página (casi todas
// las de un comprobante de varios renglones) cuesta proporcional a las páginas guardadas, y con
// un diario de un millón de renglones la caché está llena.
//
// `Instalar` pone, antes de que SQLite arranque, una capa fina sobre su caché propia que guarda
// esa página provisoria con la clave 0 (ninguna página real la usa); todo lo demás pasa igual.
namespace CachePaginasSQLite {

// Una sola vez por proceso, antes de abrir la primera base SQLite. Si SQLite ya arrancó (otra
// biblioteca abrió una base antes) no cambia nada y devuelve false.
bool Instalar();

// true si la capa está puesta (para las pruebas).
bool Instalada();

} // namespace CachePaginasSQLite

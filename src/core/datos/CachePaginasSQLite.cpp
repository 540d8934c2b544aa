/*
 * Puts a forwarding layer between SQLite and its built-in page cache, changing just the page
 * number used as a key. Each cache handle that SQLite receives is really a small struct holding
 * the inner handle, and the forwarders unwrap it before calling the saved method table. That table
 * must be saved before the layer is registered, and registration must come before SQLite
 * initialises.
 */
#include "core/datos/CachePaginasSQLite.h"
#include <sqlite3.h>
#include <mutex>

namespace CachePaginasSQLite {
namespace {

// El byte de bloqueo de SQLite (PENDING_BYTE): su página nunca guarda datos.
constexpr unsigned long long ByteDeBloqueo = 0x40000000ull;

// SQLite's own method table, shared by the forwarders. It is filled once in Instalar, before
// SQLite can call them.
sqlite3_pcache_methods2 g_propia{};
bool g_instalada = false;

struct Cache {
    sqlite3_pcache* interna = nullptr;
    unsigned provisoria = 0;   // número de la página del byte de bloqueo con este tamaño de página
};

Cache* de(sqlite3_pcache* p) { return reinterpret_cast<Cache*>(p); }
// The key mapping used by both traer and renumerar; the two must agree, or a page renumbered under
// one key could not be fetched again.
unsigned clave(const Cache* c, unsigned k) { return k == c->provisoria ? 0u : k; }

int iniciar(void*) { return g_propia.xInit ? g_propia.xInit(g_propia.pArg) : SQLITE_OK; }
void terminar(void*) {
    if (g_propia.xShutdown) g_propia.xShutdown(g_propia.pArg);
}
sqlite3_pcache* crear(int tamPagina, int tamExtra, int purgable) {
    sqlite3_pcache* interna = g_propia.xCreate(tamPagina, tamExtra, purgable);
    if (!interna) return nullptr;
    auto* c = static_cast<Cache*>(sqlite3_malloc(sizeof(Cache)));
    if (!c) {
        // The inner cache already exists here, so it is released before reporting failure with
        // null.
        g_propia.xDestroy(interna);
        return nullptr;
    }
    c->interna = interna;
    // With 4096-byte pages: 1073741824 / 4096 + 1 = 262145, so that page number becomes key 0. A
    // size of zero or less gives 0, which makes the mapping change nothing.
    c->provisoria = tamPagina > 0 ? unsigned(ByteDeBloqueo / unsigned(tamPagina) + 1) : 0u;
    return reinterpret_cast<sqlite3_pcache*>(c);
}
void tamano(sqlite3_pcache* p, int n) { g_propia.xCachesize(de(p)->interna, n); }
int paginas(sqlite3_pcache* p) { return g_propia.xPagecount(de(p)->interna); }
sqlite3_pcache_page* traer(sqlite3_pcache* p, unsigned k, int crearla) {
    return g_propia.xFetch(de(p)->interna, clave(de(p), k), crearla);
}
void soltar(sqlite3_pcache* p, sqlite3_pcache_page* pg, int descartar) { g_propia.xUnpin(de(p)->interna, pg, descartar); }
void renumerar(sqlite3_pcache* p, sqlite3_pcache_page* pg, unsigned vieja, unsigned nueva) {
    g_propia.xRekey(de(p)->interna, pg, clave(de(p), vieja), clave(de(p), nueva));
}
void truncar(sqlite3_pcache* p, unsigned limite) { g_propia.xTruncate(de(p)->interna, limite); }
void destruir(sqlite3_pcache* p) {
    // The inner handle is read from the wrapper, so the wrapper is freed last.
    g_propia.xDestroy(de(p)->interna);
    sqlite3_free(de(p));
}
void achicar(sqlite3_pcache* p) {
    if (g_propia.xShrink) g_propia.xShrink(de(p)->interna);
}

} // namespace

bool Instalar() {
    static std::once_flag una;
    std::call_once(una, [] {
        sqlite3_pcache_methods2 propia{};
        // SQLite refuses this call once it is initialised; returning here leaves g_instalada
        // false, and later calls to Instalar report that same result without trying again.
        if (sqlite3_config(SQLITE_CONFIG_GETPCACHE2, &propia) != SQLITE_OK || !propia.xCreate || !propia.xRekey) return;
        g_propia = propia;
        // Sin el bloque de páginas que SQLite reserva y recorre al crear cada caché (veinte páginas
        // por base adjunta en cada conexión): las páginas se piden a medida que se usan.
        sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
        sqlite3_pcache_methods2 capa{};
        capa.iVersion = 1;
        capa.xInit = iniciar;
        capa.xShutdown = terminar;
        capa.xCreate = crear;
        capa.xCachesize = tamano;
        capa.xPagecount = paginas;
        capa.xFetch = traer;
        capa.xUnpin = soltar;
        capa.xRekey = renumerar;
        capa.xTruncate = truncar;
        capa.xDestroy = destruir;
        capa.xShrink = achicar;
        g_instalada = sqlite3_config(SQLITE_CONFIG_PCACHE2, &capa) == SQLITE_OK;
    });
    return g_instalada;
}

bool Instalada() { return g_instalada; }

} // namespace CachePaginasSQLite

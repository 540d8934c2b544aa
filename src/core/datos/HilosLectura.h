#pragma once
// Hilos de las lecturas que corren fuera del hilo de las ventanas (las que se cortan con "Cancelar",
// las cifras y las claves de la cuenta corriente).
//
// Los hilos quedan vivos entre una lectura y la siguiente, y con ellos sus conexiones libres
// (basConexiones las guarda por hilo): una lectura no abre una sesión nueva con la base (en
// PostgreSQL, un proceso del servidor que arranca y lee el catálogo; en SQLite, abrir el archivo,
// adjuntar las demás bases y leer sus esquemas). Un hilo libre toma la tarea; si no hay ninguno, se
// crea otro. basConexiones::CerrarConexiones los termina (cada uno cierra sus conexiones al salir),
// y también el cierre de la aplicación.
#include <functional>
#include <future>
#include <memory>
#include <type_traits>

namespace HilosLectura {

/// Corre `tarea` en un hilo de lecturas. Lo que lance se pierde: quien necesita el resultado o el
/// error usa Lanzar.
void Encargar(std::function<void()> tarea);

/// Corre `f` en un hilo de lecturas; el resultado (o lo que lance) llega por el future.
template <class F>
auto Lanzar(F f) -> std::future<std::invoke_result_t<F&>> {
    using R = std::invoke_result_t<F&>;
    auto t = std::make_shared<std::packaged_task<R()>>(std::move(f));
    std::future<R> resultado = t->get_future();
    Encargar([t] { (*t)(); });
    return resultado;
}

/// Termina los hilos: cada uno acaba lo que tiene encargado, cierra sus conexiones y sale. Espera a
/// todos. Los que se encarguen después arrancan hilos nuevos.
void Terminar();

/// Cuántos hilos de lecturas hay vivos (para las pruebas).
int Vivos();

} // namespace HilosLectura

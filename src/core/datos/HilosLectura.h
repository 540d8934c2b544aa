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

/// Corre `tarea` en un hilo de lecturas, en dos tiempos: `tarea` corre y devuelve la entrega de su
/// resultado (o nada), que el hilo llama cuando ya se cuenta libre. Así quien recibe el resultado
/// y encarga enseguida la lectura siguiente encuentra libre el mismo hilo (con su conexión) y no
/// hace crear otro.
void EncargarConEntrega(std::function<std::function<void()>()> tarea);

/// Corre `f` en un hilo de lecturas; el resultado (o lo que lance) llega por el future.
template <class F>
auto Lanzar(F f) -> std::future<std::invoke_result_t<F&>> {
    using R = std::invoke_result_t<F&>;
    auto promesa = std::make_shared<std::promise<R>>();
    std::future<R> resultado = promesa->get_future();
    EncargarConEntrega([promesa, f = std::move(f)]() mutable -> std::function<void()> {
        try {
            if constexpr (std::is_void_v<R>) {
                f();
                return [promesa] { promesa->set_value(); };
            } else {
                auto valor = std::make_shared<R>(f());
                return [promesa, valor] { promesa->set_value(std::move(*valor)); };
            }
        } catch (...) {
            return [promesa, error = std::current_exception()] { promesa->set_exception(error); };
        }
    });
    return resultado;
}

/// Termina los hilos: cada uno acaba lo que tiene encargado, cierra sus conexiones y sale. Espera a
/// todos. Los que se encarguen después arrancan hilos nuevos.
void Terminar();

/// Cuántos hilos de lecturas hay vivos (para las pruebas).
int Vivos();

} // namespace HilosLectura

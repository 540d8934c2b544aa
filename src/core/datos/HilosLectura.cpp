#include "core/datos/HilosLectura.h"
#include <QCoreApplication>
#include <QSqlDatabase>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

namespace HilosLectura {

namespace {

// Más que esto no se crean: lo que llegue con todos ocupados espera al primero que se libere.
constexpr size_t MaximoHilos = 8;

thread_local bool t_hiloDeLecturas = false;

struct Estado {
    std::mutex m;
    std::condition_variable hayTarea;
    std::deque<std::function<std::function<void()>()>> tareas;
    std::vector<std::thread> hilos;
    size_t libres = 0;     // hilos esperando tarea o entregando un resultado (los que tomarán las encargadas)
    bool saliendo = false;
    bool rutinaFinal = false;
    pid_t proceso = getpid();

    void Trabajar() {
        t_hiloDeLecturas = true;
        std::unique_lock<std::mutex> l(m);   // nace contado como libre (ver EncargarConEntrega)
        while (true) {
            hayTarea.wait(l, [this] { return !tareas.empty() || saliendo; });
            --libres;
            if (tareas.empty()) return;   // saliendo y sin nada encargado
            std::function<std::function<void()>()> t = std::move(tareas.front());
            tareas.pop_front();
            l.unlock();
            std::function<void()> entrega;
            try {
                entrega = t();
            } catch (...) {
            }
            t = nullptr;
            l.lock();
            // Libre antes de entregar: lo que se encargue al recibir el resultado lo toma este hilo.
            ++libres;
            if (entrega) {
                l.unlock();
                try {
                    entrega();
                } catch (...) {
                }
                entrega = nullptr;
                l.lock();
            }
        }
    }

    ~Estado() { TerminarHilos(); }

    void TerminarHilos() {
        std::vector<std::thread> salen;
        {
            std::lock_guard<std::mutex> l(m);
            saliendo = true;
            salen.swap(hilos);
        }
        hayTarea.notify_all();
        for (std::thread& h : salen)
            if (h.joinable()) h.join();
        std::lock_guard<std::mutex> l(m);
        saliendo = false;
    }
};

Estado*& estadoActual() {
    static Estado* e = nullptr;
    return e;
}

// El estado de este proceso. Un proceso hijo (fork) hereda el del padre sin sus hilos: lo deja
// como está (sus hilos no existen acá y no se pueden esperar) y arma uno propio.
Estado& estado() {
    // El diccionario de conexiones de Qt tiene que vivir más que los hilos, que cierran las suyas al
    // salir: se crea antes que el estado y así se destruye después.
    static const bool conexionesQt = (void(QSqlDatabase::connectionNames()), true);
    (void)conexionesQt;
    static std::unique_ptr<Estado> propio;
    Estado*& e = estadoActual();
    if (e && e->proceso != getpid()) {
        (void)propio.release();
        e = nullptr;
    }
    if (!e) {
        propio = std::make_unique<Estado>();
        e = propio.get();
    }
    return *e;
}

} // namespace

void EncargarConEntrega(std::function<std::function<void()>()> tarea) {
    Estado& e = estado();
    bool rutina = false;
    {
        std::lock_guard<std::mutex> l(e.m);
        e.tareas.push_back(std::move(tarea));
        // Cada tarea en espera tiene su hilo libre; si faltan, uno nuevo, contado libre desde ya.
        if (e.tareas.size() > e.libres && e.hilos.size() < MaximoHilos) {
            ++e.libres;
            e.hilos.emplace_back([&e] { e.Trabajar(); });
        }
        if (!e.rutinaFinal && QCoreApplication::instance()) rutina = e.rutinaFinal = true;
    }
    e.hayTarea.notify_one();
    // Al cerrar la aplicación (con Qt todavía entero) los hilos cierran sus conexiones y salen.
    if (rutina) qAddPostRoutine(&Terminar);
}

void Terminar() {
    // Un hilo de lecturas no se espera a sí mismo: quien cierra todo es otro.
    if (t_hiloDeLecturas) return;
    Estado*& e = estadoActual();
    if (e && e->proceso == getpid()) e->TerminarHilos();
}

int Vivos() {
    Estado*& e = estadoActual();
    if (!e || e->proceso != getpid()) return 0;
    std::lock_guard<std::mutex> l(e->m);
    return int(e->hilos.size());
}

} // namespace HilosLectura

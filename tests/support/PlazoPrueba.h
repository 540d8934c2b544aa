#pragma once
// Un plazo para lo que, roto, no terminaría nunca (una lectura que se queda esperando datos que no
// vienen): si el alcance del plazo no termina a tiempo, el proceso de la prueba sale con un mensaje
// que dice qué no terminó, en vez de colgar la corrida hasta el límite del caso.
//
//   {
//       PlazoPrueba plazo(5000, "la lectura del libro dañado");
//       LibroXlsx::LeerHojaActiva(ruta);
//   }
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class PlazoPrueba {
public:
    PlazoPrueba(int milisegundos, std::string que)
        : que_(std::move(que)), hilo_([this, milisegundos] {
              std::unique_lock<std::mutex> l(m_);
              if (!cv_.wait_for(l, std::chrono::milliseconds(milisegundos), [this] { return listo_; })) {
                  std::fprintf(stderr, "\nFALLA: %s no terminó en %d ms\n", que_.c_str(), milisegundos);
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          }) {}
    ~PlazoPrueba() {
        {
            std::lock_guard<std::mutex> l(m_);
            listo_ = true;
        }
        cv_.notify_all();
        hilo_.join();
    }
    PlazoPrueba(const PlazoPrueba&) = delete;
    PlazoPrueba& operator=(const PlazoPrueba&) = delete;

private:
    std::string que_;
    std::mutex m_;
    std::condition_variable cv_;
    bool listo_ = false;
    std::thread hilo_;   // el último: empieza con los demás ya armados
};

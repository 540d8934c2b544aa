#pragma once
// Registros por nombre con los que el núcleo alcanza a los módulos de negocio sin conocerlos:
// ventanas que se abren por su nombre de menú, trabajos de la línea de comandos y rutinas de
// sección de los reportes. Cada módulo se registra al cargar la biblioteca (ERP_REGISTRAR).
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

template <typename F>
class RegistroNombres {
public:
    void Registrar(const QString& nombre, F f) { mapa_[nombre.toUpper()] = {nombre, std::move(f)}; }
    /// Saca una entrada (las pruebas que reemplazan una por un rato).
    void Quitar(const QString& nombre) { mapa_.erase(nombre.toUpper()); }
    bool Existe(const QString& nombre) const { return mapa_.count(nombre.toUpper()) > 0; }
    const F* Buscar(const QString& nombre) const {
        auto it = mapa_.find(nombre.toUpper());
        return it == mapa_.end() ? nullptr : &it->second.second;
    }
    QStringList Nombres() const {
        QStringList l;
        for (const auto& [k, v] : mapa_) l << v.first;
        return l;
    }
private:
    std::map<QString, std::pair<QString, F>> mapa_;
};

class QWidget;
namespace Registro {
/// Crea la ventana de una tarea (por el nombre de control del menú o el de la ventana).
using FabricaVentana = std::function<QWidget*()>;
RegistroNombres<FabricaVentana>& Ventanas();
/// El ítem del menú cuyo derecho gobierna una ventana que ningún ítem abre por sí mismo (la
/// abren otras ventanas o su nombre). Una ventana sin ítem que la abra ni derecho registrado
/// se abre por su nombre solo para ADMIN.
RegistroNombres<QString>& DerechosVentanas();
/// Trabajo desatendido de una palabra de la línea de comandos; recibe la línea completa.
using Trabajo = std::function<int(const QString& linea)>;
RegistroNombres<Trabajo>& Trabajos();
/// Lo que un módulo termina cada vez que un usuario completa su ingreso (ya con sus derechos),
/// por nombre. La tarea no lanza: lo que no pudo hacer lo informa ella misma.
using TareaIngreso = std::function<void()>;
RegistroNombres<TareaIngreso>& TareasIngreso();
}

#define ERP_CONCAT2(a, b) a##b
#define ERP_CONCAT(a, b) ERP_CONCAT2(a, b)
/// Ejecuta el bloque al cargar la biblioteca: ERP_REGISTRAR { Registro::Ventanas().Registrar(...); }
/// (con __COUNTER__, así dos registros de archivos que se compilan juntos no chocan).
#define ERP_REGISTRAR ERP_REGISTRAR_FUNCION(ERP_CONCAT(erpRegistro_, __COUNTER__))
#define ERP_REGISTRAR_FUNCION(f) \
    static void f(); \
    namespace { const bool ERP_CONCAT(f, _hecho) = (f(), true); } \
    static void f()

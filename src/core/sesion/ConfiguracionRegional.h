#pragma once
// Configuración regional del usuario: fecha corta, símbolo decimal y de miles de números y
// de moneda. En Windows es la del usuario (las llamadas de información de locale); en las
// demás plataformas es la configuración regional guardada del propio programa (sección
// "Regional" del almacén de configuración), que la primera vez toma los valores del locale
// de la máquina. Las conversiones del programa no dependen de ella: pasan por Formato.
#include <QString>
#include <memory>
#include <optional>

namespace ConfiguracionRegional {

enum class Item { FechaCorta, SimboloDecimal, SeparadorMiles, MonedaDecimal, MonedaMiles };

class Proveedor {
public:
    virtual ~Proveedor() = default;
    /// Valor actual; vacío (nullopt) cuando no se puede leer.
    virtual std::optional<QString> Leer(Item item) = 0;
    /// Escribe el valor; false cuando no se puede.
    virtual bool Escribir(Item item, const QString& valor) = 0;
};

/// La guardada por el programa en el almacén de configuración.
class Guardada : public Proveedor {
public:
    std::optional<QString> Leer(Item item) override;
    bool Escribir(Item item, const QString& valor) override;
    /// Valor inicial de un ítem: el del locale de la máquina.
    static QString DeLaMaquina(Item item);
};

/// Proveedor en uso (por omisión, el de la plataforma).
Proveedor& Actual();
/// Instala otro proveedor (pruebas); nullptr vuelve al de la plataforma.
void Instalar(std::shared_ptr<Proveedor> p);

} // namespace ConfiguracionRegional

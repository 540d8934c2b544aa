#pragma once
// El proveedor de diálogos de los trabajos de la línea de comandos (lo instala el arranque).
#include "core/base/Dialogos.h"

namespace Dialogos {

/// Proveedor de un trabajo de la línea de comandos: nadie mira la pantalla, así que nada espera.
/// Cada mensaje va al registro de errores (con el origen dado) y a la salida del proceso: los
/// avisos a la salida estándar, los de error o de advertencia (íconos crítico y de exclamación) a la
/// de errores. Responde como el guionado sin respuestas encoladas (Aceptar a los avisos, Cancelar o
/// No a las preguntas; las entradas y las elecciones de archivo vuelven canceladas, y también se
/// anotan y se escriben).
class Desatendido : public Guionado {
public:
    explicit Desatendido(QString origen) : Guionado(false), origen_(std::move(origen)) {}
    int Mensaje(const QString& texto, int codigo, const QString& titulo, const QString& opciones) override;
    ResultadoEntrada Entrada(const QString& pregunta, const QString& titulo, const QString& predeterminado,
                             bool enmascarada) override;
    QString Archivo(const QString& titulo, const QString& carpeta, const QString& filtro, bool guardar) override;
    QString Carpeta(const QString& titulo, const QString& carpetaInicial) override;
private:
    void Anotar(const QString& texto, bool error) const;
    QString origen_;
};

/// ¿Muestra los diálogos el proveedor de ventanas reales (ninguno instalado)?
bool DeVentanas();

} // namespace Dialogos

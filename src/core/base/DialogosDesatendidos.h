#pragma once
// El proveedor de diálogos de los trabajos de la línea de comandos (lo instala el arranque).
#include "core/base/Dialogos.h"

namespace Dialogos {

/// Proveedor de un trabajo de la línea de comandos: nadie mira la pantalla, así que nada espera.
/// Cada mensaje va a la salida del proceso: los avisos y las preguntas a la salida estándar, los de
/// error o de advertencia (íconos crítico y de exclamación) a la de errores y además al registro de
/// errores (con el origen dado); un aviso ("Proceso Realizado") no es un error y no se registra.
/// Responde como el guionado sin respuestas encoladas (Aceptar a los avisos, Cancelar o No a las
/// preguntas; las entradas y las elecciones de archivo vuelven canceladas: el trabajo no pudo
/// preguntar, y eso se escribe en la salida de errores y en el registro).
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

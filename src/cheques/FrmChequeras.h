#pragma once
// FrmChequeras ("Chequeras"): el mantenimiento de las chequeras sobre la plantilla (FrmMantenimiento)
// y clsChequeras. La abre el botón "Chequeras" de la consulta de cheques (por su nombre; la gobierna
// el derecho de "Consulta de Cheques", mnuChequesConsulta). Lo propio: la búsqueda de la cuenta
// bancaria entre las cuentas imputables del plan, que da a la chequera la cuenta y su nombre como
// descripción (se puede escribir otra) y muestra la cuenta por su código.
#include "core/abm/FrmMantenimiento.h"

class FrmChequeras : public FrmMantenimiento {
    Q_OBJECT
public:
    explicit FrmChequeras(QWidget* padre = nullptr);

protected:
    std::unique_ptr<IRegistro> CrearClase() override;
    void AbrirBusqueda(int indice, const QString& inicial) override;
    /// Después de "&Borrar" la grilla se recarga: la chequera borrada sale de ella.
    void DespuesDePulsar(int indice) override;
};

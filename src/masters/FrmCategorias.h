#pragma once
// FrmCategorias: mantenimiento de las categorías ("Padrones" › "Categorías", mnuCategorias).
// La plantilla de mantenimiento con el código, la descripción, la cuenta contable (un cuadro de
// búsqueda sobre las cuentas imputables del plan de cuentas) y las dos tasas de interés. La
// grilla muestra código, categoría y la cuenta; el doble clic abre la categoría por el valor
// numérico de su código ("007" abre el código 7).
#include "core/abm/FrmMantenimiento.h"

class FrmCategorias : public FrmMantenimiento {
    Q_OBJECT
public:
    explicit FrmCategorias(QWidget* padre = nullptr);

protected:
    std::unique_ptr<IRegistro> CrearClase() override;
    void AbrirBusqueda(int indice, const QString& inicial) override;
};

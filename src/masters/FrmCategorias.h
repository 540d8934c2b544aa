#pragma once
// FrmCategorias: mantenimiento de las categorías ("Padrones" › "Categorías", mnuCategorias): la
// pantalla de la plantilla sobre la definición Maestros::Categorias(). Lo único propio es la
// búsqueda de la cuenta contable, que ofrece solo las cuentas imputables del plan de cuentas.
#include "core/abm/FrmMantenimiento.h"

class FrmCategorias : public FrmMantenimiento {
    Q_OBJECT
public:
    explicit FrmCategorias(QWidget* padre = nullptr);

protected:
    void AbrirBusqueda(int indice, const QString& inicial) override;
};

#pragma once
// frmVendedores: mantenimiento de los vendedores ("Vendedores"): la pantalla de las secciones
// con las palabras de los vendedores. Es una ventana suelta (no hija de la principal) que abre
// MDIMenu::mnuVendedores_Click, sin ítem de menú, o su nombre. No muestra ni cambia el tipo, la
// clave, la sección ni la zona del vendedor.
#include "masters/FrmSecciones.h"

class frmVendedores : public FrmSecciones {
    Q_OBJECT
public:
    explicit frmVendedores(QWidget* padre = nullptr);
};

#pragma once
// FrmClientesSocios ("Socios"): los integrantes de una parte (socios y autoridades de una firma, el
// grupo familiar de un afiliado), que el padrón abre desde su grilla de integrantes para agregar
// uno o editar el elegido. La ventana de los subregistros (FrmSubregistro) sobre
// clsClientesSocios, sin nada propio: las fechas y los movimientos del padrón de afiliados los
// lleva la clase.
#include "clients/FrmSubregistro.h"

class FrmClientesSocios : public FrmSubregistro {
    Q_OBJECT
public:
    explicit FrmClientesSocios(QWidget* padre = nullptr);
    /// El integrante a editar del pedido del padrón (0 = uno nuevo).
    qint64 lngSocioId = 0;

protected:
    qint64& IdPedido() override { return lngSocioId; }
    std::unique_ptr<IRegistro> CrearClase() override;
};

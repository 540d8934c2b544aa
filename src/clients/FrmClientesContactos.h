#pragma once
// FrmClientesContactos ("Contactos"): los contactos de una parte, que el padrón abre desde su
// grilla de contactos para agregar uno o editar el elegido. La ventana de los subregistros
// (FrmSubregistro) sobre clsClientesContactos; lo propio: el correo se escribe como se tipea (sin
// mayúsculas), el cargo y los demás cuadros en mayúsculas.
#include "clients/FrmSubregistro.h"

class FrmClientesContactos : public FrmSubregistro {
    Q_OBJECT
public:
    explicit FrmClientesContactos(QWidget* padre = nullptr);
    /// El contacto a editar del pedido del padrón (0 = uno nuevo).
    qint64 lngContactoId = 0;

protected:
    qint64& IdPedido() override { return lngContactoId; }
    std::unique_ptr<IRegistro> CrearClase() override;
};

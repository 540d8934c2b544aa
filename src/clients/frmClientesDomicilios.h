#pragma once
// frmClientesDomicilios ("Domicilios"): los domicilios de una parte, que el padrón abre desde su
// grilla de domicilios para agregar uno o editar el elegido. La ventana de los subregistros
// (FrmSubregistro) sobre clsClientesDomicilios; la provincia y el país se eligen con la búsqueda
// de sus tablas de la AFIP. Lo propio: el cuadro que la grabación exige (y donde queda el cursor)
// es la calle, TxtData(8).
#include "clients/FrmSubregistro.h"

class frmClientesDomicilios : public FrmSubregistro {
    Q_OBJECT
public:
    explicit frmClientesDomicilios(QWidget* padre = nullptr);
    /// El domicilio a editar del pedido del padrón (0 = uno nuevo).
    qint64 lngContactoId = 0;

protected:
    qint64& IdPedido() override { return lngContactoId; }
    std::unique_ptr<IRegistro> CrearClase() override;
    QWidget* ControlNombre() const override;
};

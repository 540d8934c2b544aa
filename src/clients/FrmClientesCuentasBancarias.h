#pragma once
// FrmClientesCuentasBancarias ("Cuentas Bancarias"): las cuentas bancarias de una parte, que el
// padrón abre desde su grilla de cuentas para agregar una o editar la elegida. La ventana de los
// subregistros (FrmSubregistro) sobre clsClientesCuentasBancarias; el banco y el tipo de cuenta
// se eligen con la búsqueda de sus tablas.
//
// Lo propio, el CBU: al dejar su cuadro con 22 caracteres (sin blancos en los extremos), los tres
// primeros son el código del banco: si existe, el cuadro del banco muestra su nombre, la sucursal
// toma los caracteres 4 a 7 y la cuenta los 9 a 21, y los tres van a la fila con el CBU; si no,
// "El codigo de banco ingresado no existe" y la fila no cambia (ni el CBU: el cuadro queda con lo
// tipeado). Con otro largo no se deduce nada y el CBU se guarda como se escribió. Los dígitos
// verificadores (8 y 22) no se controlan.
#include "clients/FrmSubregistro.h"

class FrmClientesCuentasBancarias : public FrmSubregistro {
    Q_OBJECT
public:
    explicit FrmClientesCuentasBancarias(QWidget* padre = nullptr);
    /// La cuenta a editar del pedido del padrón (0 = una nueva).
    qint64 lngCtaBancariaId = 0;

protected:
    qint64& IdPedido() override { return lngCtaBancariaId; }
    std::unique_ptr<IRegistro> CrearClase() override;
    void AlDejar(const QString& grupo, int indice) override;

private:
    /// El CBU del cuadro: banco, sucursal y cuenta. false = banco inexistente (nada se escribe).
    bool DeducirDelCbu();
};

#pragma once
// VentanaSubregistro: el lado de una ventana de subregistros de una parte (contactos, integrantes,
// campos, cuentas bancarias, referencias, domicilios) que habla con la ventana del padrón.
//
// El padrón abre la ventana por su nombre (basPadron::AbrirVentana), le hace el pedido y la
// muestra; una parte que todavía no está grabada se graba antes y queda editándose. La ventana:
//  - guarda el pedido en sus variables públicas (lngFiltro, strCampoFiltro y la de la fila a
//    editar: lngContactoId, lngSocioId, lngCampoId, lngCtaBancariaId o lngReferenciaId) y lo
//    aplica una vez: con una fila la carga y la edita; sin fila, con la parte, empieza una nueva
//    para ella. Un pedido nuevo a la ventana ya abierta la lleva a la fila nueva;
//  - al cerrarse, si se abrió con una parte, escribe el nombre de la tabla de su clase en
//    `FrmClientes::strRecargar` del padrón que la pidió (si sigue abierto); el padrón recarga solo
//    esa grilla en su próxima activación.
// Abierta por su nombre desde las utilidades no recibe pedido (lngFiltro 0) y solo consulta.
#include <QString>
#include <QtGlobal>

class FrmClientes;

class VentanaSubregistro {
public:
    virtual ~VentanaSubregistro() = default;
    /// Pedido del padrón: la parte (`lngFiltro`, su ClienteId), la columna del filtro
    /// (`strCampoFiltro`, "ClienteId") y la fila a editar (`lngId`; 0 = una fila nueva). `padron`
    /// es la ventana del padrón que recibe strRecargar al cerrarse esta.
    virtual void PedidoPadron(qint64 lngFiltro, const QString& strCampoFiltro, qint64 lngId, FrmClientes* padron) = 0;
};

#pragma once
// clsBUSubrubros: la clase de registro de los subrubros de los bienes de uso (tabla BUSubrubros,
// clave SubRubroId). Cada subrubro pertenece a un rubro (BURubros) y lleva el código de su cuenta
// de compras en el plan (ctacontablecompras: la cuenta que se debita al grabar la factura de compra
// de un bien) y, solo para mostrar, las de regularización del activo y de pérdidas. Ninguna
// ventana la mantiene: la ventana de los bienes de uso la usa para elegir el subrubro de un bien.
//
// Sobre la plantilla de registro: con mlngFiltro (un RubroId; 0 = ninguno) la búsqueda y la
// navegación se limitan a los subrubros de ese rubro; grabar exige el nombre; Borrar marca
// `borrado` = 1.
//
//   clsBUSubrubros sub;
//   sub.mlngFiltro = rubroId;
//   sub.Find(txtId, txtNombre, "A");        // "BUSubrubros": código, subrubro y rubro
#include "core/abm/clsRegistro.h"

class clsBUSubrubros : public clsRegistro {
public:
    clsBUSubrubros();

    /// El rubro al que se limitan la búsqueda y la navegación (0 = todos).
    using clsRegistro::mlngFiltro;

    /// Graba el subrubro en una transacción; sin nombre, el mensaje de negocio con origen "Nombre".
    bool grabar() override;
    /// Búsqueda "BUSubrubros" (código, subrubro y rubro, por nombre), del rubro del filtro si lo
    /// hay: Txt1 recibe el código y Txt2 el nombre; el elegido pasa a ser el actual.
    void Find(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar = QString(),
              const QVariant& extra = QVariant()) override;

    /// La definición de la tabla (búsqueda y grilla).
    static const DefinicionMantenimiento& Definicion();

protected:
    void AntesDeGrabar() override;
};

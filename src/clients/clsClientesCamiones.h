#pragma once
// clsClientesCamiones: la clase de registro de los camiones de las partes (tabla ClientesCamiones,
// clave ClienteCamionId): dominio del camión y del acoplado, marca (T_Marcas) y modelo, chofer con
// su CUIL y nacionalidad. El programa solo los lee (las cartas de porte, los remitos y los
// tickets de balanza los unen por su clave; las búsquedas de transportistas y de vehículos del
// taller, por su dueño): las filas llegan de afuera y ninguna pantalla las edita.
//
// Es la plantilla de registro con su búsqueda "Camiones" (dominio, acoplado y chofer de cada
// camión, por dominio) y su grilla (camión con el nombre de su dueño, por dueño). Con mlngFiltro
// distinto de 0 la búsqueda y la navegación se limitan a los camiones de esa parte (columna
// ClienteId); la grilla no.
//
//   clsClientesCamiones camiones;
//   if (camiones.GetByKey(camionId)) chofer = camiones.Campos("ChoferNombre").toString();
#include "core/abm/clsRegistro.h"

class clsClientesCamiones : public clsRegistro {
public:
    clsClientesCamiones();

    // Filtro de la plantilla: la parte dueña de los camiones (0 = todos).
    using clsRegistro::mlngFiltro;
    using clsRegistro::mstrCampoFiltro;
    using clsRegistro::mlngIdEdicion;

    /// Búsqueda "Camiones": Txt1 recibe la clave y Txt2 el dominio; el camión elegido pasa a ser
    /// el actual.
    void Find(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar = QString(),
              const QVariant& extra = QVariant()) override;

    /// La definición de la tabla (búsqueda y grilla).
    static const DefinicionMantenimiento& Definicion();

protected:
    /// La navegación de los camiones de una parte compara ClienteId con mlngFiltro.
    basNavegacion::Filtro FiltroActivo() const override;
};

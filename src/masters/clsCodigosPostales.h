#pragma once
// clsCodigosPostales: la clase de registro de los códigos postales (tabla CodigosPostales), cada
// uno con su localidad (tabla Localidades, datos de la instalación). Sin pantalla. La búsqueda y
// la grilla muestran solo los códigos cuya localidad existe, ordenados por código; GetByKey carga
// cualquiera.
#include "core/abm/clsRegistro.h"

class clsCodigosPostales : public clsRegistro {
public:
    clsCodigosPostales();

    /// Búsqueda de los códigos con su localidad (ventana "CodigosPoslales"): Txt1 recibe la
    /// clave y Txt2 el código. No carga la fila elegida en una instancia nueva (la carga quien
    /// llama con GetByKey); en una que ya leyó un conjunto, pasa a esa fila.
    void Find(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar = QString(),
              const QVariant& extra = QVariant()) override;
    /// Un código vacío no se graba: muestra "Ingrese Datos, es Obligatorio el Campo:  Nombre" y
    /// devuelve false sin escribir nada. Si no, graba como la plantilla.
    bool grabar() override;
};

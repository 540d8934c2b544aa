#pragma once
// clsReportes: la clase de registro de la tabla Reportes (las definiciones de los reportes que
// imprime el servidor: nombre, diseño de RPT, logo, fondo, impresoras y papel). Es la plantilla
// de las clases de registro sobre su definición, con lo propio de esta tabla:
//  - un texto más largo que su columna no se corta: la escritura falla;
//  - la base no numera los reportes: una definición nueva recibe al grabar el número siguiente
//    al mayor (dentro de la transacción, con el candado de escritura);
//  - Borrar marca `borrado` = 1: la definición sigue en la grilla y el servidor la sigue usando.
// El resto (Nombre recortado y en mayúsculas, números por el número con que empieza el texto,
// navegación, búsqueda "Reportes" por Id y nombre, grilla de todas las columnas por número) es de
// la plantilla; una grabación que falla llega a la pantalla con su motivo.
#include "core/abm/DefinicionMantenimiento.h"
#include "core/abm/clsRegistro.h"

namespace DefinicionesReportes {
/// La tabla Reportes y su pantalla FrmReportes.
const DefinicionMantenimiento& Reportes();
}

class clsReportes : public clsRegistro {
public:
    clsReportes();
    void SetCampos(const QString& strCampoNombre, const QVariant& vntcampovalor) override;

protected:
    void AntesDeGrabar() override;
};

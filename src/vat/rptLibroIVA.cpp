// Rutinas de los impresos de los libros de IVA.
//  - "LibroIVASoloTotales" (la nombra el detalle de los diseños): con la forma "solo totales"
//    (fldfin 1) los renglones no se imprimen y queda el pie con los totales del libro. La forma plana
//    (2) la resuelve el reporte (el encabezado solo en la primera hoja).
// El folio, la rúbrica y el número de libro que no se dieron los oculta quien imprime, con la lista
// de controles a ocultar del servidor (basLibroIVA::Encabezado).
#include "core/base/Registro.h"
#include "reports/MotorReporte.h"
#include "reports/rptReporte.h"

using namespace Reportes;

ERP_REGISTRAR {
    rptReporte::RegistrarRutinaPublica(QStringLiteral("LibroIVASoloTotales"), [](rptReporte& r) {
        if (rptReporte::Texto(r.Ctl(PageHeader, QStringLiteral("fldfin"))).trimmed() == QLatin1String("1")) r.Sections(Detail).Height = 0;
    });
}

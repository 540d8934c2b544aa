// Rutina pública del detalle del libro de IVA ("LibroIVASoloTotales", la nombra el diseño 250): con
// la forma "solo totales" (fldfin 1) los renglones no se imprimen y queda el pie con los totales del
// libro. La forma plana (2) la resuelve el reporte (el encabezado solo en la primera hoja).
#include "core/base/Registro.h"
#include "reports/MotorReporte.h"
#include "reports/rptReporte.h"

using namespace Reportes;

ERP_REGISTRAR {
    rptReporte::RegistrarRutinaPublica(QStringLiteral("LibroIVASoloTotales"), [](rptReporte& r) {
        if (rptReporte::Texto(r.Ctl(PageHeader, QStringLiteral("fldfin"))).trimmed() == QLatin1String("1")) r.Sections(Detail).Height = 0;
    });
}

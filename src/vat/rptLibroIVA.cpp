// Rutina de sección del libro de IVA (250): con la forma "solo totales" (fldfin 1) los renglones no
// se imprimen y queda el pie con los totales del libro. La forma plana (2) la resuelve el reporte
// (el encabezado solo en la primera hoja).
#include "core/base/Registro.h"
#include "reports/MotorReporte.h"
#include "reports/rptReporte.h"

using namespace Reportes;

namespace {

QString FormaLibroIVA(rptReporte& r) { return rptReporte::Texto(r.Ctl(PageHeader, QStringLiteral("fldfin"))).trimmed(); }

} // namespace

ERP_REGISTRAR {
    rptReporte::RegistrarRutina(QStringLiteral("Detail_Format"), QStringLiteral("250"), [](rptReporte& r) {
        if (FormaLibroIVA(r) == QLatin1String("1")) r.Sections(Detail).Height = 0;
    });
}

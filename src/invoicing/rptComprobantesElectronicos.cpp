// Rutinas de los diseños de los comprobantes autorizados que no trae el servidor de reportes: el 463
// y el 491 son variantes del 591 con sus mismos controles, y su pie muestra el código de barras de la
// autorización como el del 591.
#include "core/base/Registro.h"
#include "reports/rptCodigosBarras.h"
#include "reports/rptReporte.h"

ERP_REGISTRAR {
    for (const char* clave : {"463", "491"})
        rptReporte::RegistrarRutina(QStringLiteral("PageFooter_Format"), QLatin1String(clave), [](rptReporte& r) {
            rptCodigosBarras::PieAutorizacion(r, Reportes::PageFooter, QStringLiteral("591"));
        });
}

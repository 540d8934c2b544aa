// Un diseño de reporte leído de su archivo (Diseno::DesdeXml, con las expresiones de sus controles):
// uno que no es un diseño, o que trae una expresión no permitida, es un ErrorErp. Uno que se lee se
// vuelve a escribir (el diseñador lo guarda así) y lo escrito se lee igual.
#include "Objetivo.h"
#include "core/base/ErrorErp.h"
#include "reports/DisenoReporte.h"

using Reportes::Diseno;

ERP_OBJETIVO(diseno_reporte) {
    Diseno d;
    try {
        d = Diseno::DesdeXml(Fuzz::Bytes(datos, largo), QStringLiteral("entrada.rpx"));
    } catch (const ErrorErp&) {
        return 0;
    }
    const QByteArray escrito = d.AXml();
    try {
        const QByteArray otraVez = Diseno::DesdeXml(escrito, QStringLiteral("escrito.rpx")).AXml();
        if (otraVez != escrito) Fuzz::Falla("diseno_reporte", QStringLiteral("el diseño guardado no se lee igual:\n") + QString::fromUtf8(escrito));
    } catch (const ErrorErp& e) {
        Fuzz::Falla("diseno_reporte", QStringLiteral("el diseño guardado no se puede leer: ") + e.Description + QLatin1Char('\n') + QString::fromUtf8(escrito));
    }
    return 0;
}

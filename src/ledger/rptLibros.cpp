// Rutinas de sección de los libros del diario (las del mayor y los balances están en
// reports/rptReporteMayor):
//  - 63: con "alta" (el número desde el que se renumeran los asientos impresos) cada asiento nuevo
//    muestra ese número y el siguiente queda para el próximo; sin "alta", el número guardado. Un
//    asiento que sigue en otra hoja repite arriba su encabezado, con el mismo número.
//  - 64: el grupo de la columna Fecha (el mes del resumen unificado, el día del resumen por fecha)
//    no se imprime cuando los datos no la traen (el resumen de siempre).
#include "core/base/Registro.h"
#include "reports/MotorReporte.h"
#include "reports/rptReporte.h"

using namespace Reportes;

namespace {

void RenumerarAsientoDiario(rptReporte& r) {
    if (r.DataSource.IsNothing() || r.DataSource.Eof()) return;
    Reportes::Control& alta = r.Ctl(GroupHeader1, QStringLiteral("alta"));
    const qint64 proximo = NumeroDeTexto(rptReporte::Texto(alta)).Redondear(0).Diezmilesimos() / Importe::Escala;
    if (proximo <= 0) return;
    // El encabezado de un asiento que sigue en una hoja nueva repite el número que se le dio.
    const qint64 numero = r.EncabezadoRepetido() ? proximo - 1 : proximo;
    rptReporte::SetTexto(r.Ctl(GroupHeader1, QStringLiteral("fldNroAsiento")), QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0')));
    if (!r.EncabezadoRepetido()) rptReporte::SetTexto(alta, QString::number(proximo + 1));
}

void GrupoFechaResumen(rptReporte& r, IndiceSeccion s) {
    if (r.DataSource.IsNothing() || r.DataSource.Indice(QStringLiteral("Fecha")) < 0) r.Sections(s).Height = 0;
}

} // namespace

ERP_REGISTRAR {
    rptReporte::RegistrarRutina(QStringLiteral("GroupHeader1_Format"), QStringLiteral("63"), RenumerarAsientoDiario);
    rptReporte::RegistrarRutina(QStringLiteral("GroupHeader1_Format"), QStringLiteral("64"),
                                [](rptReporte& r) { GrupoFechaResumen(r, GroupHeader1); });
    rptReporte::RegistrarRutina(QStringLiteral("GroupFooter1_Format"), QStringLiteral("64"),
                                [](rptReporte& r) { GrupoFechaResumen(r, GroupFooter1); });
}

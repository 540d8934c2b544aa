// Rutina del diseño 215 (resumen de tesorería): el mismo diseño muestra los pagos y cobranzas por
// categoría y parte (columnas Pago y Cobro) o los egresos e ingresos por sección y código (Debe y
// Haber). Al armar la primera página se ocultan los controles y los grupos de la forma que no llegó.
#include "core/base/Registro.h"
#include "reports/rptReporte.h"
#include <QSet>

namespace {

void FormaDelResumen(rptReporte& r) {
    const bool pagos = !r.DataSource.IsNothing() && r.DataSource.Indice(QStringLiteral("Pago")) >= 0;
    static const QSet<QString> soloPagos{QStringLiteral("LBLCUENTA"),   QStringLiteral("LBLCLIENTE"),    QStringLiteral("LBLPAGO"),
                                         QStringLiteral("LBLCOBRO"),    QStringLiteral("FLDNROCTACTE"),  QStringLiteral("FLDCLIENTE"),
                                         QStringLiteral("FLDPAGO"),     QStringLiteral("FLDCOBRO"),      QStringLiteral("FLDPAGOTOTAL"),
                                         QStringLiteral("FLDCOBROTOTAL")};
    static const QSet<QString> soloCodigos{QStringLiteral("LBLSECCION"),  QStringLiteral("LBLCODIGO"),    QStringLiteral("LBLDETALLE"),
                                           QStringLiteral("LBLDEBE"),     QStringLiteral("LBLHABER"),     QStringLiteral("FLDSECCION"),
                                           QStringLiteral("FLDCODIGO"),   QStringLiteral("FLDDETALLE"),   QStringLiteral("FLDDEBE"),
                                           QStringLiteral("FLDHABER"),    QStringLiteral("FLDDEBETOTAL"), QStringLiteral("FLDHABERTOTAL")};
    for (Reportes::Seccion& s : r.Layout().Secciones)
        for (Reportes::Control& c : s.Controles) {
            const QString n = c.Nombre.toUpper();
            if (soloPagos.contains(n)) c.Visible = pagos;
            else if (soloCodigos.contains(n)) c.Visible = !pagos;
        }
    r.Sections(Reportes::GroupHeader1).Visible = !pagos;
    r.Sections(Reportes::GroupFooter1).Visible = !pagos;
    r.Sections(Reportes::GroupHeader2).Visible = pagos;
    r.Sections(Reportes::GroupFooter2).Visible = pagos;
    rptReporte::SetTexto(r.Ctl(Reportes::PageHeader, QStringLiteral("lblTitulo")),
                         pagos ? QStringLiteral("PAGOS Y COBRANZAS") : QStringLiteral("CÓDIGOS FINANCIEROS"));
}

} // namespace

ERP_REGISTRAR { rptReporte::RegistrarRutina(QStringLiteral("PageHeader_Format"), QStringLiteral("215"), FormaDelResumen); }

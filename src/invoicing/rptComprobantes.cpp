// Rutinas de los diseños de los comprobantes de venta.
//
// El diseño 500 sirve a tres impresos: la factura de la liquidación de líneas telefónicas (sus
// controles no llevan etiqueta), el comprobante de venta guardado en pesos (los suyos llevan la
// etiqueta "comprobante") y los intereses sobre saldos vencidos (etiqueta "intereses", elegidos por
// las columnas interes y diasvencidos). Al empezar la corrida se elige por las columnas de los datos: con las del
// comprobante se ocultan los de la liquidación en el encabezado y el renglón, cada una de esas dos
// secciones toma el alto de sus controles del comprobante y el renglón deja de abrir hoja; sin ellas
// se ocultan los del comprobante y su pie. Las leyendas de la moneda van solo en los comprobantes en
// otra moneda; la leyenda propia del comprobante, solo en los de pesos (la de otra moneda ya la lleva).
#include "core/base/Registro.h"
#include "reports/rptReporte.h"
#include <algorithm>

using namespace Reportes;

namespace {

const QString EtiquetaComprobante = QStringLiteral("comprobante");
const QString EtiquetaIntereses = QStringLiteral("intereses");

bool DelComprobante(const Control& c) { return c.Tag == EtiquetaComprobante; }

// El alto que ocupan los controles visibles de una sección.
int AltoDeControles(const Seccion& s) {
    int alto = 0;
    for (const Control& c : s.Controles)
        if (c.Visible) alto = std::max(alto, c.Top + std::max(c.Height, 0));
    return alto;
}

// Los rótulos de la empresa, comunes a la liquidación y a los intereses.
bool DeLaEmpresa(const Control& c) {
    for (const char* n : {"lblEmpresa", "LblDireccion", "LblCUIT", "lblIngBrutos"})
        if (c.Nombre.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Los intereses sobre saldos vencidos: la empresa, sus títulos y un renglón por comprobante, sin pie.
void DisposicionIntereses(rptReporte& r) {
    for (IndiceSeccion i : {PageHeader, Detail}) {
        Seccion& s = r.Sections(i);
        for (Control& c : s.Controles) c.Visible = c.Tag == EtiquetaIntereses || (i == PageHeader && DeLaEmpresa(c));
        s.Height = AltoDeControles(s);
    }
    r.Sections(Detail).NewPage = 0;
    for (Control& c : r.Sections(PageFooter).Controles) c.Visible = false;
    r.Sections(PageFooter).Height = 0;
}

void DisposicionDel500(rptReporte& r) {
    if (!r.DataSource.IsNothing() && r.DataSource.Indice(QStringLiteral("interes")) >= 0 &&
        r.DataSource.Indice(QStringLiteral("diasvencidos")) >= 0) {
        DisposicionIntereses(r);
        return;
    }
    for (Seccion& s : r.Layout().Secciones)
        for (Control& c : s.Controles)
            if (c.Tag == EtiquetaIntereses) c.Visible = false;
    const bool comprobante = !r.DataSource.IsNothing() && r.DataSource.Indice(QStringLiteral("tipooo_c")) >= 0;
    if (!comprobante) {
        for (Seccion& s : r.Layout().Secciones)
            for (Control& c : s.Controles)
                if (DelComprobante(c)) c.Visible = false;
        r.Sections(PageFooter).Height = 0;
        return;
    }
    bool pesos = true;
    if (!r.DataSource.Eof() && !r.DataSource.Bof()) {
        const QVariant moneda = r.DataSource.Valor(QStringLiteral("moneda_c"));
        pesos = moneda.isNull() || moneda.toInt() <= 1;
    }
    for (IndiceSeccion i : {PageHeader, Detail}) {
        Seccion& s = r.Sections(i);
        for (Control& c : s.Controles)
            if (!DelComprobante(c)) c.Visible = false;
        s.Height = AltoDeControles(s);
    }
    r.Sections(Detail).NewPage = 0;
    for (Control& c : r.Sections(PageFooter).Controles) {
        if (c.Nombre.compare(QLatin1String("leyen1"), Qt::CaseInsensitive) == 0 ||
            c.Nombre.compare(QLatin1String("leyen2"), Qt::CaseInsensitive) == 0)
            c.Visible = !pesos;
        else if (c.Nombre.compare(QLatin1String("label100"), Qt::CaseInsensitive) == 0)
            c.Visible = pesos;
    }
}

} // namespace

ERP_REGISTRAR { rptReporte::RegistrarRutina(QStringLiteral("ReportHeader_Format"), QStringLiteral("500"), DisposicionDel500); }

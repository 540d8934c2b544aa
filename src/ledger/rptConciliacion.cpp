// Rutinas de sección de los reportes de la conciliación:
//  - 72 y 108: las columnas de los conceptos salen de los datos, sean cuantas sean. En el
//    encabezado de la primera hoja se arman desde las plantillas ocultas del diseño (lblColumnas,
//    fldColumnas con tag = las columnas fijas de los datos, fldSumaColumnas): una por columna de los
//    datos después de las fijas, repartidas en el ancho que queda. Cada columna se lee por su lugar
//    en los datos, no por su nombre (un concepto puede traer cualquier carácter); el título es el
//    nombre de la columna. El 108 numera además sus hojas.
//  - 66: la línea de fábrica de un renglón se imprime solo cuando el renglón tiene reparto.
#include "core/base/Registro.h"
#include "reports/MotorReporte.h"
#include "reports/rptReporte.h"

using namespace Reportes;

namespace {

const QString ValorConcepto = QStringLiteral("fldColumna");
const QString SumaConcepto = QStringLiteral("fldSumaColumna");
constexpr int SeparacionConceptos = 80;     // twips entre columnas
constexpr int AnchoLetraChicaConceptos = 1000;   // más angostas que esto, con letra más chica

void ArmarColumnasConceptos(rptReporte& r) {
    if (r.DataSource.IsNothing()) return;
    Seccion& detalle = r.Sections(Detail);
    const Reportes::Control* plantillaValor = detalle.Buscar(QStringLiteral("fldColumnas"));
    if (!plantillaValor) return;
    const int fijas = plantillaValor->Tag.toInt();
    const int columnas = r.DataSource.FieldCount() - fijas;
    if (columnas <= 0 || detalle.Buscar(ValorConcepto + QString::number(fijas))) return;   // ya armadas

    // Copias: agregar controles mueve los de la sección.
    const Reportes::Control valor = *plantillaValor;
    const Reportes::Control* t = r.Sections(PageHeader).Buscar(QStringLiteral("lblColumnas"));
    const std::optional<Reportes::Control> titulo = t ? std::optional<Reportes::Control>(*t) : std::nullopt;
    const Reportes::Control* s = r.Sections(ReportFooter).Buscar(QStringLiteral("fldSumaColumnas"));
    const std::optional<Reportes::Control> suma = s ? std::optional<Reportes::Control>(*s) : std::nullopt;

    const int derecha = r.Layout().Ancho - r.Layout().MargenIzq - r.Layout().MargenDer;
    const int paso = std::min(valor.Width + SeparacionConceptos, (derecha - valor.Left) / columnas);
    const int ancho = std::max(1, paso - SeparacionConceptos);
    auto columna = [&](const Reportes::Control& plantilla, const QString& nombre, int i, int k) {
        Reportes::Control c = plantilla;
        c.Nombre = nombre + QString::number(i);
        c.Left = valor.Left + k * paso;
        c.Width = ancho;
        c.Visible = true;
        c.Tag = QString::number(i);
        if (ancho < AnchoLetraChicaConceptos) c.Tamano = std::min(c.Tamano, 6.0);
        return c;
    };
    for (int k = 0; k < columnas; ++k) {
        const int i = fijas + k;
        if (titulo) {
            Reportes::Control c = columna(*titulo, QStringLiteral("lblColumna"), i, k);
            c.Caption = r.DataSource.Info(i).Name;
            r.Sections(PageHeader).Controles.push_back(std::move(c));
        }
        detalle.Controles.push_back(columna(valor, ValorConcepto, i, k));
        if (suma) r.Sections(ReportFooter).Controles.push_back(columna(*suma, SumaConcepto, i, k));
    }
}

// Los controles de una sección armados para las columnas (nombre con el prefijo y un número).
template <typename F>
void PorColumnaConceptos(Seccion& s, const QString& prefijo, F f) {
    for (Reportes::Control& c : s.Controles) {
        if (!c.Nombre.startsWith(prefijo, Qt::CaseInsensitive)) continue;
        bool ok = false;
        const int i = c.Tag.toInt(&ok);
        if (ok && c.Nombre.size() > prefijo.size()) f(c, i);
    }
}

void ValoresConceptos(rptReporte& r) {
    if (r.DataSource.IsNothing() || r.DataSource.Eof() || r.DataSource.Bof()) return;
    PorColumnaConceptos(r.Sections(Detail), ValorConcepto,
                        [&r](Reportes::Control& c, int i) { rptReporte::SetTexto(c, Formatear(r.DataSource.Valor(i), c.Formato)); });
}

// Los totales del pie: cada columna sumada sobre todas las filas (el motor repone el cursor).
void SumasColumnasConceptos(rptReporte& r) {
    if (r.DataSource.IsNothing() || r.DataSource.RecordCount() == 0) return;
    PorColumnaConceptos(r.Sections(ReportFooter), SumaConcepto, [&r](Reportes::Control& c, int i) {
        Importe total;
        for (r.DataSource.MoveFirst(); !r.DataSource.Eof(); r.DataSource.MoveNext()) total += Importe::Desde(r.DataSource.Valor(i));
        rptReporte::SetTexto(c, Formatear(QVariant::fromValue(total), c.Formato));
    });
}

void HojaZonas(rptReporte& r) {
    if (Reportes::Control* hoja = r.Sections(PageHeader).Buscar(QStringLiteral("Page"))) rptReporte::SetTexto(*hoja, QString::number(r.PageNumber()));
}

// El renglón de la conciliación con fábrica: la línea del reparto solo si el renglón lo tiene.
void LineaFabricaConciliacion(rptReporte& r) {
    Seccion& s = r.Sections(Detail);
    const bool hay = !r.DataSource.IsNothing() && !r.DataSource.Eof() && r.DataSource.Indice(QStringLiteral("Fabrica")) >= 0 &&
                     !r.DataSource.Valor(QStringLiteral("Fabrica")).isNull();
    for (const char* nombre : {"lblFabrica", "fldFabrica", "fldDebeF", "fldHaberF"})
        if (Reportes::Control* c = s.Buscar(QLatin1String(nombre))) c->Visible = hay;
    s.Height = hay ? 460 : 230;
}

} // namespace

ERP_REGISTRAR {
    for (const char* clave : {"72", "108"}) {
        rptReporte::RegistrarRutina(QStringLiteral("PageHeader_Format"), QLatin1String(clave), ArmarColumnasConceptos);
        rptReporte::RegistrarRutina(QStringLiteral("Detail_Format"), QLatin1String(clave), ValoresConceptos);
        rptReporte::RegistrarRutina(QStringLiteral("ReportFooter_Format"), QLatin1String(clave), SumasColumnasConceptos);
    }
    rptReporte::RegistrarRutina(QStringLiteral("PageHeader_Format"), QStringLiteral("108"), HojaZonas);
    rptReporte::RegistrarRutina(QStringLiteral("Detail_Format"), QStringLiteral("66"), LineaFabricaConciliacion);
}

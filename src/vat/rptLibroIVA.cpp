// Rutinas de los impresos de los libros de IVA.
//  - "LibroIVASoloTotales" (la nombra el detalle de los diseños): con la forma "solo totales"
//    (fldfin 1) los renglones no se imprimen y queda el pie con los totales del libro. La forma plana
//    (2) la resuelve el reporte (el encabezado solo en la primera hoja).
//  - El encabezado de los libros (250, 253, 259, 261, 265, 266, 267, 275): el folio, la rúbrica y el
//    número de libro se imprimen, con su rótulo, solo cuando se dieron (un valor que no es 0: la
//    caja vacía de la ventana llega como 0). El valor dado decide en cada hoja, aunque el folio y la
//    rúbrica avancen una por hoja.
#include "core/base/Importe.h"
#include "core/base/Registro.h"
#include "reports/MotorReporte.h"
#include "reports/rptReporte.h"

using namespace Reportes;

namespace {

/// ¿Se dio el dato del encabezado? Un número distinto de 0 ("00000000" no es una rúbrica), el que
/// se le pasó al reporte con su nombre o, sin él, el que trae el control mismo.
bool Dado(const rptReporte& r, const QString& campo) {
    const std::optional<QVariant> v = r.ValorNombrado(campo);
    const Reportes::Control* c = v ? nullptr : r.Layout().Sec(PageHeader).Buscar(campo);
    const QString texto = v ? v->toString() : c ? rptReporte::Texto(*c) : QString();
    return !texto.trimmed().isEmpty() && !NumeroDeTexto(texto).EsCero();
}

void EncabezadoLibroIVA(rptReporte& r) {
    for (const auto& [rotulo, campo] : {std::pair{QStringLiteral("lblFolio"), QStringLiteral("FldFolio")},
                                        std::pair{QStringLiteral("lblRubrica"), QStringLiteral("fldRubrica")},
                                        std::pair{QStringLiteral("lblLibro"), QStringLiteral("fldNroLibro")}}) {
        const bool dado = Dado(r, campo);
        for (const QString& nombre : {rotulo, campo})
            if (Reportes::Control* c = r.Layout().Sec(PageHeader).Buscar(nombre)) c->Visible = dado;
    }
}

} // namespace

ERP_REGISTRAR {
    rptReporte::RegistrarRutinaPublica(QStringLiteral("LibroIVASoloTotales"), [](rptReporte& r) {
        if (rptReporte::Texto(r.Ctl(PageHeader, QStringLiteral("fldfin"))).trimmed() == QLatin1String("1")) r.Sections(Detail).Height = 0;
    });
    for (const char* clave : {"250", "253", "259", "261", "265", "266", "267", "275"})
        rptReporte::RegistrarRutina(QStringLiteral("PageHeader_Format"), QLatin1String(clave), EncabezadoLibroIVA);
}

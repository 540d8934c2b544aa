/*
 * Gives the shared export dialog its own texts, banner and rules. The constructor hands the texts
 * to DialogoExportacion and then adds the banner and two labels around the controls of that base.
 * The three overrides fill in missing folders, let the user browse for a folder, and turn the name
 * of a failed routine into a message title.
 */
#include "frmExport.h"
#include "basReportes.h"
#include "core/base/Entorno.h"
#include "core/base/modShellBrowse.h"
#include <QLabel>
#include <QLineEdit>
#include <map>

namespace {

// formatos and filtros are parallel lists of six: the position in one must match the position in
// the other. HTML, at index 2, has no file filter because it is written by prefix and folder, but
// its empty entry must stay or the XLS, TIF and text filters would shift by one.
DialogoExportacion::Textos TextosExport() {
    DialogoExportacion::Textos t;
    t.objeto = QStringLiteral("frmExport");
    t.titulo = QStringLiteral("Export");
    t.formatos = {QStringLiteral("Rich Text Format (RTF)"), QStringLiteral("Portable Document Format (PDF)"), QStringLiteral("HTML"),
                  QStringLiteral("Planilla de Cálculo (XLS)"), QStringLiteral("Tagged Image Format (TIF)"),
                  QStringLiteral("Text")};
    t.filtros = {QStringLiteral("Rich Text Format (*.RTF)|*.rtf"), QStringLiteral("Portable Document Format (*.pdf)|*.pdf"), QString(),
                 QStringLiteral("Planilla de Cálculo (*.xls)|*.xls"), QStringLiteral("Tagged Image Format (*.tif)|*.tif"),
                 QStringLiteral("Text Document (*.txt)|*.txt")};
    t.etiquetaArchivo = QStringLiteral("Filename");
    t.etiquetaPrefijo = QStringLiteral("File Prefix:");
    t.aceptar = QStringLiteral("&OK");
    t.cancelar = QStringLiteral("&Cancel");
    // In twips, at 15 to the pixel: 1560 / 15 = 104 pixels from the top, which leaves room for the
    // 44-pixel banner and the format row.
    t.arribaPaneles = 1560;
    return t;
}

} // namespace

// The base constructor runs first, so its combo boxes, textos_ and the dialog width are ready to
// be used here.
frmExport::frmExport(QWidget* padre) : DialogoExportacion(TextosExport(), padre) {
    picBanner = new QWidget(this);
    picBanner->setObjectName(QStringLiteral("picBanner"));
    picBanner->setAutoFillBackground(true);
    QPalette p = picBanner->palette();
    p.setColor(QPalette::Window, palette().color(QPalette::Base));
    picBanner->setPalette(p);
    picBanner->setGeometry(0, 0, width(), 44);
    auto* titulo = new QLabel(QStringLiteral("Select the export file format options"), picBanner);
    titulo->setObjectName(QStringLiteral("lblBanner"));
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    titulo->setGeometry(12, 0, width() - 24, 44);
    // Takes the top position in twips and converts it to pixels, while the other measures are
    // already pixels. The first label lands at (1560 - 480) / 15 = 72 and the second at 104, level
    // with the panels.
    auto rotulo = [this](const QString& texto, int arriba) {
        auto* l = new QLabel(texto, this);
        l->setGeometry(8, arriba / 15, 100, 21);
        return l;
    };
    rotulo(QStringLiteral("Export Format"), textos_.arribaPaneles - 480)->setBuddy(cboExportFormat);
    rotulo(QStringLiteral("Export Options"), textos_.arribaPaneles);
}

void frmExport::AjustarFiltro(basExportarReporte::Filtro& f) {
    // El prefijo tal cual; una carpeta vacía es la del programa.
    if (f.carpetaHTML.isEmpty()) f.carpetaHTML = Entorno::CarpetaDatos();
    // Each folder is checked on its own, so one chosen by the user is kept even if the other is
    // empty.
    if (f.carpetaImagenes.isEmpty()) f.carpetaImagenes = Entorno::CarpetaDatos();
}

// One handler serves both folder buttons; the flag picks the prompt and the box to fill. An empty
// result leaves the box as it was.
void frmExport::BotonCarpeta(bool imagenes) {
    const QString c = modShellBrowse::BuscarCarpeta(this, imagenes ? QStringLiteral("Select the HTML images folder")
                                                                   : QStringLiteral("Select the HTML pages folder"));
    if (!c.isEmpty()) (imagenes ? txtAuxFolder : txtHTMLFolder)->setText(c);
}

// Keys are the routine names passed in, so renaming one there without changing it here loses its
// title. A name not in the map is still reported, with an empty title.
void frmExport::Fallo(const QString& rutina) {
    static const std::map<QString, QString> titulos = {
        {QStringLiteral("btnOK_Click"), QStringLiteral("Error Exporting Document")},
        {QStringLiteral("btnBrowse_Click"), QStringLiteral("Error browsing for filename")},
        {QStringLiteral("btnHTMLFolder_Click"), QStringLiteral("HTML Folder Select Error")},
        {QStringLiteral("btnAuxFolder_Click"), QStringLiteral("Images Folder Select Error")},
        {QStringLiteral("cboExportFormat_Click"), QStringLiteral("Error ExportFormat_Click")}};
    const auto it = titulos.find(rutina);
    basReportes::MostrarFalla(it == titulos.end() ? QString() : it->second);
}

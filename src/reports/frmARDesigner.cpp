/*
 * Switches one window between editing a report layout and looking at its pages. Choosing the
 * preview tab takes the layout held by ard, runs it through a fresh previo_, stores the result in
 * paginas_ and hands the viewer the address of that member; choosing the design tab empties it
 * again. The open tool fills the same paginas_ from a file, and the save and export tools pass it
 * to their dialogs when hayPaginas_ is set. Because the viewer is given an address, code that
 * replaces paginas_ first detaches the viewer with SetDocumento(nullptr).
 */
#include "frmARDesigner.h"
#include "DisenadorReporte.h"
#include "VisorPaginas.h"
#include "basReportes.h"
#include "frmExport.h"
#include "frmSaveRDF.h"
#include "rptReporte.h"
#include "core/base/Dialogos.h"
#include "core/base/Registro.h"
#include "core/sesion/Globales.h"
#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>
#include <QToolBar>

ERP_REGISTRAR {
    // Se abre también por su nombre (las utilidades), con el derecho de la pantalla de reportes.
    Registro::Ventanas().Registrar(QStringLiteral("frmARDesigner"), [] { return new frmARDesigner(); });
    Registro::DerechosVentanas().Registrar(QStringLiteral("frmARDesigner"), QStringLiteral("mnuReportes"));
}

namespace {

/// El reporte de la vista previa del diseñador: el diseño tal cual, sin las reglas de sección de
/// ningún reporte (no es un número de la tabla de reportes).
class ReportePrevio : public rptReporte {
public:
    void Formatear(Reportes::IndiceSeccion) override {}
};

constexpr int kAltoBanner = 40;   // píxeles

} // namespace

// Builds the controls first, then the tools, and only then picks a tab and lays things out,
// because ElegirSolapa and Ubicar use the labels, ard, arv and sb without checking them for null.
frmARDesigner::frmARDesigner(QWidget* padre) : QWidget(padre, Qt::Window) {
    setObjectName(QStringLiteral("frmARDesigner"));
    setWindowTitle(QStringLiteral("Diseñador de Reportes"));
    setAttribute(Qt::WA_DeleteOnClose);
    // La ventana principal la muestra como ventana propia, fuera del área de las hijas.
    setProperty("VentanaSuelta", true);
    // The window is still hidden here, so Qt holds back the resize event until it is shown;
    // resizeEvent therefore does not reach Ubicar while the child pointers are null.
    resize(1100, 720);

    picBanner = new QWidget(this);
    picBanner->setObjectName(QStringLiteral("picBanner"));
    // A plain child widget does not paint its own palette background unless this is on, so the
    // dark colour set below depends on it.
    picBanner->setAutoFillBackground(true);
    QPalette pb = picBanner->palette();
    pb.setColor(QPalette::Window, palette().color(QPalette::Dark));
    picBanner->setPalette(pb);
    lblTitle = new QLabel(QStringLiteral("Diseñador de Reportes"), picBanner);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont ft = lblTitle->font();
    ft.setPointSize(18);
    lblTitle->setFont(ft);
    lblTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette pt = lblTitle->palette();
    pt.setColor(QPalette::WindowText, Qt::white);
    lblTitle->setPalette(pt);
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(i == 0 ? QStringLiteral("Diseño") : QStringLiteral("Vista previa"), picBanner);
        l->setObjectName(QStringLiteral("lblTab"));
        l->setProperty("Index", i);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setCursor(Qt::PointingHandCursor);
        // A QLabel has no click signal; mouse presses on the tabs are caught in eventFilter.
        l->installEventFilter(this);
        lblTab[size_t(i)] = l;
    }

    ard = new DisenadorReporte(this);
    arv = new VisorPaginas(this);
    arv->setObjectName(QStringLiteral("arv"));
    sb = new QStatusBar(this);
    sb->setObjectName(QStringLiteral("sb"));
    auto* panel = new QLabel(sb);
    panel->setObjectName(QStringLiteral("status"));
    sb->addWidget(panel, 1);
    connect(ard, &DisenadorReporte::Estado, panel, &QLabel::setText);

    // 1. Las tres herramientas propias al frente de la barra del visor, y un separador.
    const std::pair<int, const char*> propias[] = {{5001, "Open"}, {5002, "Save"}, {5003, "Export"}};
    // Each tool is created with its tip as the text too, and carries its number in data().
    // AlPulsar finds the tool by that text and then passes the number on, so "Save" leads to
    // ToolbarClick(5002).
    for (size_t k = 0; k < 3; ++k) {
        const auto [id, tip] = propias[k];
        QAction* a = arv->Herramienta(QLatin1String(tip), QLatin1String(tip));
        a->setObjectName(QStringLiteral("tool_%1").arg(id));
        a->setData(id);
        herramientas_[k] = a;
    }
    arv->Barra()->addSeparator();
    arv->AgregarNavegacion();
    arv->Herramienta(QStringLiteral("&Imprimir"), QStringLiteral("Imprimir"));
    // Receives the title of the pressed tool. One of the three own tools returns from inside the
    // loop; titles other than those and "&Imprimir" are ignored here. The comparison includes the
    // ampersand, so the title must match the text given to Herramienta exactly.
    arv->AlPulsar = [this](const QString& titulo) {
        for (QAction* a : herramientas_)
            if (a->text() == titulo) return ToolbarClick(a->data().toInt());
        if (titulo == QLatin1String("&Imprimir") && PaginasVisor()) rptReporte::Imprimir(*PaginasVisor(), {}, true, this);
    };
    // 3. El reporte de prueba; 4. la solapa de diseño.
    previo_ = std::make_unique<ReportePrevio>();
    // Also sets solapa_, which starts at -1, and hides the viewer, since both bodies share one
    // rectangle.
    ElegirSolapa(0);
    Ubicar();
    // 5. Un diseño nombrado en la línea de comandos (la línea entera).
    if (!Globales::strLineaComandos.isEmpty()) LoadReport(Globales::strLineaComandos);
}

// Defaulted here and not in the header because the header only forward-declares rptReporte, and
// the unique_ptr needs the complete type to delete it.
frmARDesigner::~frmARDesigner() = default;

// Looks the tool up by the number stored in its data; an unknown number gives nullptr, so callers
// must check the result.
QAction* frmARDesigner::Herramienta(int id) const {
    for (QAction* a : herramientas_)
        if (a && a->data().toInt() == id) return a;
    return nullptr;
}

const Reportes::DocumentoPaginas* frmARDesigner::PaginasVisor() const { return arv->Documento(); }

void frmARDesigner::LoadReport(const QString& ruta) {
    // A path that is missing or names a folder is ignored silently; only a failure while loading a
    // file that exists is shown to the user.
    if (!QFileInfo(ruta).isFile()) return;
    try {
        ard->CargarArchivo(ruta);
    } catch (...) {
        basReportes::MostrarFalla(QStringLiteral("Error Loading Report - LoadReport(") + ruta + QLatin1Char(')'));
    }
}

// Places everything by hand, as there is no layout object. With a window 1100 pixels wide, the
// tabs start at 6 and 100, and the title runs from 200 for 1100 - 200 - 4 = 896 pixels. The
// std::max calls keep sizes from going negative in a very small window.
void frmARDesigner::Ubicar() {
    // Fallas al ubicar los controles se pasan por alto.
    try {
        const int anchoTab = 90;
        picBanner->setGeometry(0, 0, width(), kAltoBanner);
        lblTab[0]->setGeometry(6, kAltoBanner - 22, anchoTab, 22);
        lblTab[1]->setGeometry(6 + anchoTab + 4, kAltoBanner - 22, anchoTab, 22);
        // El título queda a 60 twips (4 píxeles) del borde derecho del rótulo.
        lblTitle->setGeometry(2 * anchoTab + 20, 0, std::max(0, width() - (2 * anchoTab + 20) - 4), kAltoBanner);
        const int altoEstado = sb->sizeHint().height();
        sb->setGeometry(0, height() - altoEstado, width(), altoEstado);
        const QRect cuerpo(0, kAltoBanner, width(), std::max(0, height() - kAltoBanner - altoEstado));
        // Both bodies get the same rectangle, the hidden one too, so changing tabs needs no new
        // layout.
        ard->setGeometry(cuerpo);
        arv->setGeometry(cuerpo);
    } catch (...) {
    }
}

void frmARDesigner::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Ubicar();
}

// Any mouse button selects the tab. Returning true consumes the press; other events go on to the
// base class.
bool frmARDesigner::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress)
        for (int i = 0; i < 2; ++i)
            if (o == lblTab[size_t(i)]) {
                ElegirSolapa(i);
                return true;
            }
    return QWidget::eventFilter(o, e);
}

// The index must be 0 or 1, as it is used directly on the array of two labels. Both tabs are first
// painted like the banner and then the chosen one like a button, so no earlier choice has to be
// remembered.
void frmARDesigner::ElegirSolapa(int indice) {
    for (QLabel* l : lblTab) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, picBanner->palette().color(QPalette::Window));
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
    }
    QPalette p = lblTab[size_t(indice)]->palette();
    p.setColor(QPalette::Window, palette().color(QPalette::Button));
    p.setColor(QPalette::WindowText, palette().color(QPalette::ButtonText));
    lblTab[size_t(indice)]->setPalette(p);
    solapa_ = indice;
    // Runs even when the tab is already selected, so pressing the preview tab again repeats the
    // run with the current layout. Failures are caught inside both methods, so the visibility
    // change below still happens.
    if (indice == 1) PreviewReport();
    else DesignReport();
    arv->setVisible(indice == 1);
    ard->setVisible(indice == 0);
}

void frmARDesigner::DesignReport() {
    try {
        // La corrida de la vista previa se descarta y el visor queda sin páginas.
        arv->SetDocumento(nullptr);
        // Assigned only after the viewer has let go of the old document.
        paginas_ = Reportes::DocumentoPaginas();
        hayPaginas_ = false;
    } catch (...) {
        basReportes::MostrarFalla(QStringLiteral("Error: DesignReport"));
    }
}

// Rebuilds the preview from scratch: detach the viewer, create a new report, give it layout and
// data, run it, and attach the pages last. A failure before the last step leaves the viewer
// without a document.
void frmARDesigner::PreviewReport() {
    try {
        arv->SetDocumento(nullptr);
        // A new object for each run, so nothing accumulated by the previous one carries over.
        previo_ = std::make_unique<ReportePrevio>();
        // Taken from the design control and not from a file, so the preview needs no saving first.
        previo_->SetLayout(ard->Diseno());
        // Sin datos, como un reporte sin origen de datos: una fila sin columnas (el detalle una vez).
        Recordset una = Recordset::Nuevo();
        una.AddNew();
        una.MoveFirst();
        previo_->DataSource = una;
        paginas_ = previo_->Run();
        hayPaginas_ = true;
        arv->SetDocumento(&paginas_);
    } catch (...) {
        basReportes::MostrarFalla(QStringLiteral("Error: PreviewReport"));
    }
}

void frmARDesigner::ToolbarClick(int id) {
    switch (id) {
    case 5001:
        try {
            const QString r = Dialogos::Archivo(QStringLiteral("Abrir documento de reporte"), QString(),
                                                QStringLiteral("Documento de Reporte (*.RDF)|*.rdf"), false);
            if (r.isEmpty()) return;
            // Read into a local first: if opening throws, the pages on screen and paginas_ stay as
            // they were. Only after success is the viewer detached and the document replaced.
            Reportes::DocumentoPaginas d = Reportes::DocumentoPaginas::Abrir(r);
            arv->SetDocumento(nullptr);
            paginas_ = std::move(d);
            hayPaginas_ = true;
            arv->SetDocumento(&paginas_);
        } catch (...) {
            basReportes::MostrarFalla(QStringLiteral("Error Loading RDF file"));
        }
        break;
    case 5002: {
        frmSaveRDF d(this);
        // Without pages the dialog still opens, but its OK button then does nothing.
        if (hayPaginas_) d.SetPaginas(paginas_);
        d.exec();
        break;
    }
    case 5003: {
        frmExport d(this);
        if (hayPaginas_) d.SetPaginas(paginas_);
        d.exec();
        break;
    }
    default:
        break;
    }
}

// Asks the design control about pending changes before closing. A false answer ignores the event
// and keeps the window; otherwise the close goes ahead and, with WA_DeleteOnClose, the object is
// destroyed, so pointers to it must not be used afterwards.
void frmARDesigner::closeEvent(QCloseEvent* e) {
    if (!ard->ConfirmarCambios()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

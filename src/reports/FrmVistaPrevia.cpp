#include "FrmVistaPrevia.h"
#include "VisorPaginas.h"
#include "rptReporte.h"
#include "core/base/basError.h"
#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

FrmVistaPrevia::FrmVistaPrevia(rptReporte& reporte, QWidget* padre) : QDialog(padre), rpt_(reporte) {
    setObjectName(QStringLiteral("FrmVistaPrevia"));
    setWindowTitle(reporte.Tag.isEmpty() ? QStringLiteral("Vista previa") : reporte.Tag);
    setModal(true);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    visor_ = new VisorPaginas(this);
    lay->addWidget(visor_);
    visor_->Herramienta(QStringLiteral("&Imprimir"));
    visor_->Herramienta(QStringLiteral("&Configurar"), QStringLiteral("Configurar"));
    visor_->Barra()->addSeparator();
    visor_->AgregarNavegacion();
    visor_->Barra()->addSeparator();
    visor_->Herramienta(QStringLiteral("Guardar"));
    // "Exportar Reporte": las páginas a la vista a un archivo, con el formato y las opciones que el
    // usuario elige (el diálogo de exportación del servidor de reportes).
    visor_->Herramienta(QStringLiteral("Exportar"), QStringLiteral("Exportar Reporte"));
    visor_->Herramienta(QStringLiteral("Salir"), QStringLiteral("Salir"));
    visor_->AlPulsar = [this](const QString& t) { Click(t); };
    rpt_.CerrarVista = [this] { reject(); };
    visor_->SetDocumento(&rpt_.Pages());
    Dimensionar();
}

void FrmVistaPrevia::Dimensionar() {
    // Del ancho de la página al 100 % (y su alto), dentro de la pantalla; una página más ancha que la
    // pantalla se ve entera con "Ancho de página". La ventana es al menos tan ancha como su barra
    // en un renglón (si la pantalla da); si no da, la barra sigue en un segundo renglón: "Salir" y
    // las demás se ven siempre al abrirse.
    const QScreen* pantalla = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect libre = pantalla ? pantalla->availableGeometry() : QRect(0, 0, 1024, 768);
    // Lo que ocupa el marco de la ventana (título y bordes), que todavía no se conoce.
    const QSize maximo = libre.size() - QSize(16, 48);
    QSize ideal = visor_->TamanoAlCien();
    if (ideal.isEmpty()) ideal = QSize(900, 700);
    if (ideal.width() > maximo.width()) visor_->AjustarAlAncho();
    ideal.setWidth(std::max(ideal.width(), visor_->AnchoBarraEnUnRenglon()));
    resize(ideal.boundedTo(maximo));
}

FrmVistaPrevia::~FrmVistaPrevia() { rpt_.CerrarVista = nullptr; }

QToolBar* FrmVistaPrevia::Barra() const { return visor_->Barra(); }
int FrmVistaPrevia::PaginaActual() const { return visor_->PaginaActual(); }
void FrmVistaPrevia::IrAPagina(int pagina, bool historial) { visor_->IrAPagina(pagina, historial); }

void FrmVistaPrevia::Click(const QString& titulo) {
    try {
        if (titulo == QStringLiteral("&Configurar")) rpt_.PrintReport(true, this);
        else rpt_.ToolbarClick(titulo);
    }
    ERP_MANEJAR("FrmVistaPrevia.Toolbar")
}

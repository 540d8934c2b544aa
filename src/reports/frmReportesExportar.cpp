#include "frmReportesExportar.h"
#include "basReportes.h"
#include "rptReporte.h"
#include "core/base/Entorno.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

ERP_REGISTRAR {
    // ExportReport sin tipo abre este diálogo sobre el reporte cargado.
    basReportes::SetDialogoExportar([](rptReporte& r) {
        frmReportesExportar d;
        d.ExportReport(r);
        return d.Escribio();
    });
}

namespace {

DialogoExportacion::Textos TextosReportesExportar() {
    DialogoExportacion::Textos t;
    t.objeto = QStringLiteral("frmReportesExportar");
    t.titulo = QStringLiteral("Exportar Reporte");
    t.formatos = {QStringLiteral(" Formato de Texto Enriquecido (RTF)"), QStringLiteral(" Formato PDF (PDF)"),
                  QStringLiteral(" Documento de Internet (HTML) "), QStringLiteral(" Planilla de Cálculo (XLS)"),
                  QStringLiteral(" Formato de Imagen TIF (TIF)"), QStringLiteral(" Archivo de Texto")};
    t.filtros = {QStringLiteral("Formato RTF (*.RTF)|*.rtf"), QStringLiteral("Formato PDF (*.pdf)|*.pdf"),
                 QStringLiteral("Documento de Internet (*.htm)|*.htm"), QStringLiteral("Planilla de Cálculo (*.xls)|*.xls"),
                 QStringLiteral("Formato TIF (*.tif)|*.tif"), QStringLiteral("Archivos de Texto (*.txt)|*.txt")};
    t.etiquetaArchivo = QStringLiteral("Nombre de Archivo:");
    t.etiquetaPrefijo = QStringLiteral("Nombre de Archivo:");
    t.aceptar = QStringLiteral("Aceptar");
    t.cancelar = QStringLiteral("Cancelar");
    t.arribaPaneles = 720;
    return t;
}

/// La imagen de cada formato (la lista de imágenes "pic" + índice): su sigla sobre su color.
QPixmap ImagenFormato(int indice) {
    static const char* const siglas[] = {"RTF", "PDF", "HTML", "XLS", "TIF", "TXT"};
    static const QColor colores[] = {QColor(40, 90, 160), QColor(180, 30, 30), QColor(210, 110, 20),
                                     QColor(30, 120, 60), QColor(110, 60, 150), QColor(90, 90, 90)};
    QPixmap p(80, 80);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(colores[indice]);
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(QRectF(4, 4, 72, 72), 10, 10);
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(indice == 2 ? 18 : 22);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRect(4, 4, 72, 72), Qt::AlignCenter, QLatin1String(siglas[indice]));
    return p;
}

} // namespace

frmReportesExportar::frmReportesExportar(QWidget* padre) : DialogoExportacion(TextosReportesExportar(), padre) {
    try {
        picFormato = new QLabel(this);
        picFormato->setObjectName(QStringLiteral("picFormato"));
        picFormato->setGeometry(8, 48, 88, 88);
        picFormato->setAlignment(Qt::AlignCenter);
        auto* rotulo = new QLabel(QStringLiteral("Formato:"), this);
        rotulo->setObjectName(QStringLiteral("lblFormato"));
        rotulo->setGeometry(8, 16, 92, 21);
        // La ayuda dice lo que el diálogo hace: la imagen solo muestra el formato elegido.
        lblDesc = new QLabel(QStringLiteral("Elija el formato arriba: sus opciones y el archivo aparecen a la derecha."), this);
        lblDesc->setObjectName(QStringLiteral("lblDesc"));
        lblDesc->setWordWrap(true);
        lblDesc->setGeometry(8, 150, 92, 120);
        // Lo elegido de entrada.
        cboAcrobatVersion->setCurrentIndex(1);
        cboHTMLVersion->setCurrentIndex(1);
        cboPDFJPGQuality->setCurrentIndex(2);
        cboTOCFormat->setCurrentIndex(0);
        cboXLSVersion->setCurrentIndex(5);
    }
    ERP_MANEJAR("frmReportesExportar.Form_Load")
}

void frmReportesExportar::Preparar(rptReporte& Report) {
    // Desde la vista previa el reporte ya corrió: se exportan las páginas que el usuario ve (correrlo
    // otra vez volvería a sumar los acumulados de sus secciones).
    SetPaginas(Report.Corrido() ? Report.Pages() : Report.Run());
    txtHTMLTitle->setText(Report.Tag);
    cboExportFormat->setCurrentIndex(0);
}

int frmReportesExportar::ExportReport(rptReporte& Report) {
    try {
        Preparar(Report);
        exec();
    }
    ERP_MANEJAR("frmReportesExportar.ExportReport")
    return 0;
}

void frmReportesExportar::FormatoMostrado(int indice) { picFormato->setPixmap(ImagenFormato(indice)); }

void frmReportesExportar::AjustarFiltro(basExportarReporte::Filtro& f) {
    // El nombre del HTML es una ruta completa: el prefijo es lo que sigue a la última barra de
    // carpeta, y la carpeta (con la barra) va a las dos cajas y a las páginas y las imágenes.
    const QString ruta = txtFilename[2]->text();
    qsizetype corte = ruta.lastIndexOf(QLatin1Char('/'));
    if (QDir::separator() != QLatin1Char('/')) corte = std::max(corte, ruta.lastIndexOf(QDir::separator()));
    const QString carpeta = ruta.left(corte + 1);
    f.prefijo = ruta.mid(corte + 1);
    txtHTMLFolder->setText(carpeta);
    txtAuxFolder->setText(carpeta);
    f.carpetaHTML = carpeta.isEmpty() ? Entorno::CarpetaDatos() : carpeta;
    f.carpetaImagenes = f.carpetaHTML;
    // La planilla: 100 twips más de borde y de columna; sin saltos ni varias hojas.
    f.espacioBorde += 100;
    f.anchoMinimoColumna += 100;
    f.saltosPagina = false;
    f.variasHojas = false;
}

void frmReportesExportar::BotonCarpeta(bool imagenes) { (imagenes ? txtAuxFolder : txtHTMLFolder)->clear(); }

void frmReportesExportar::Fallo(const QString& rutina) {
    basError::ManejarError(QStringLiteral("frmReportesExportar.") + rutina, 0);
}

#pragma once
// DialogoExportacion: lo común de los dos diálogos que escriben las páginas de un reporte ya
// armado en uno de seis formatos (frmReportesExportar, que abre el servidor de reportes, y
// frmExport, que abre la vista previa del diseñador). Los dos tienen la lista de formatos
// (cboExportFormat) y seis paneles de opciones (picOptions 0 a 5: RTF, PDF, HTML, XLS, TIF, TXT)
// con los mismos controles y entregan los mismos valores al filtro del formato (Filtro()). Cada
// uno pone sus textos y lo suyo: cómo arma las carpetas del HTML, los valores de la planilla,
// los botones de carpeta, cómo avisa una falla y si se cierra después de escribir.
//
// Elegir un formato muestra solo su panel (los otros quedan ocultos y fuera de la vista). "Aceptar"
// no hace nada sin páginas, sin formato elegido o con el nombre de archivo del formato vacío; si
// no, escribe las páginas con el filtro.
#include "basExportarReporte.h"
#include "PaginasReporte.h"
#include <QDialog>
#include <QStringList>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class DialogoExportacion : public QDialog {
    Q_OBJECT
public:
    /// Los textos de cada diálogo.
    struct Textos {
        QString objeto;               // nombre de la ventana ("frmExport")
        QString titulo;
        QStringList formatos;         // los seis, en el orden de los paneles
        QStringList filtros;          // del "..." de cada panel; vacío = el panel no tiene "..."
        QString etiquetaArchivo;      // rótulo del nombre de archivo de los paneles
        QString etiquetaPrefijo;      // rótulo del nombre de archivo del panel HTML
        QString aceptar, cancelar;
        int arribaPaneles = 600;      // twips
    };

    /// Las páginas a escribir (las da quien abre el diálogo).
    void SetPaginas(const Reportes::DocumentoPaginas& paginas);
    const Reportes::DocumentoPaginas& Paginas() const { return paginas_; }
    bool HayPaginas() const { return hayPaginas_; }
    /// Lo que se entrega al filtro del formato elegido, con los valores de los controles.
    basExportarReporte::Filtro Filtro();
    /// ¿Se escribió algún archivo desde que se abrió?
    bool Escribio() const { return escribio_; }
    /// Formato elegido (-1 ninguno).
    int FormatoElegido() const;

    // Controles, con los nombres de siempre.
    QComboBox* cboExportFormat = nullptr;
    std::array<QWidget*, 6> picOptions{};
    std::array<QLineEdit*, 6> txtFilename{};
    std::array<QPushButton*, 6> btnBrowse{};   // nullptr donde el panel no tiene "..."
    QComboBox* cboAcrobatVersion = nullptr;
    QComboBox* cboPDFJPGQuality = nullptr;
    QListWidget* lstPDFFonts = nullptr;
    QLineEdit* txtHTMLFolder = nullptr;
    QPushButton* btnHTMLFolder = nullptr;
    QLineEdit* txtAuxFolder = nullptr;
    QPushButton* btnAuxFolder = nullptr;
    QLineEdit* txtHTMLCharset = nullptr;
    QLineEdit* txtHTMLTitle = nullptr;
    QComboBox* cboHTMLVersion = nullptr;
    QComboBox* cboTOCFormat = nullptr;
    QCheckBox* chkCreateCSS = nullptr;
    QCheckBox* chkCreateFrameset = nullptr;
    QCheckBox* chkMHTArchive = nullptr;
    QCheckBox* chkSinglePage = nullptr;
    QComboBox* cboXLSVersion = nullptr;
    QLineEdit* txtXLSBorderSpace = nullptr;
    QLineEdit* txtXLSMinColWidth = nullptr;
    QLineEdit* txtXLSMinRowHeight = nullptr;
    QCheckBox* chkXLSAutoRowHeight = nullptr;
    QCheckBox* chkXLSDoubleBoundaries = nullptr;
    QCheckBox* chkXLSGenPageBreaks = nullptr;
    QCheckBox* chkXLSMultisheet = nullptr;
    QCheckBox* chkXLSShowMarginSpace = nullptr;
    QCheckBox* chkXLSTrimEmptySpace = nullptr;
    QLineEdit* txtTXTTextDelimiter = nullptr;
    QCheckBox* chkTXTSupressEmptyLines = nullptr;
    QCheckBox* chkTXTUnicode = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    DialogoExportacion(const Textos& textos, QWidget* padre);

    /// Lo propio de cada diálogo sobre el filtro ya armado (carpetas del HTML, planilla).
    virtual void AjustarFiltro(basExportarReporte::Filtro& f) = 0;
    /// Un botón de carpeta del HTML pulsado (`imagenes`: el de la carpeta de imágenes).
    virtual void BotonCarpeta(bool imagenes) = 0;
    /// Muestra la falla en curso de la rutina (dentro de un catch).
    virtual void Fallo(const QString& rutina) = 0;
    /// ¿El diálogo se cierra después de escribir?
    virtual bool CerrarAlEscribir() const = 0;
    /// Al elegir un formato, después de mostrar su panel.
    virtual void FormatoMostrado(int) {}
    /// Muestra el panel del formato (y oculta los demás).
    void ElegirFormato(int indice);

    Textos textos_;

private:
    void Browse(int indice);
    void Aceptar();
    QWidget* Panel(int indice);
    QLineEdit* Caja(QWidget* panel, const QString& nombre, const QString& rotulo, int arriba, int ancho = 2000,
                    int izqRotulo = 0);
    QCheckBox* Casilla(QWidget* panel, const QString& nombre, const QString& texto, int izq, int arriba);
    QComboBox* Lista(QWidget* panel, const QString& nombre, const QString& rotulo, const QStringList& items, int arriba);

    Reportes::DocumentoPaginas paginas_;
    bool hayPaginas_ = false;
    bool escribio_ = false;
};

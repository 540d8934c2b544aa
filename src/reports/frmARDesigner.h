#pragma once
// frmARDesigner ("Diseñador de Reportes"): la ventana en que se dibujan y se prueban los diseños
// de la carpeta RPT. Es una ventana propia (no hija de la ventana principal); la abre, sin
// esperar, el botón "Diseñador de Reportes" de la pantalla de reportes, y se abre también por su
// nombre con el derecho del ítem "Reportes".
//
// Arriba el rótulo con el título y las dos solapas "Diseño" y "Vista previa"; debajo, una sola a la
// vista, el control de diseño (ard, DisenadorReporte) y el visor de páginas (arv, VisorPaginas);
// abajo la barra de estado. "Vista previa" copia el diseño al reporte de prueba y lo corre (sin datos,
// como un reporte sin origen de datos: el detalle una vez, sin columnas; el reporte de prueba no
// corre las reglas de sección de ningún reporte) y muestra sus páginas; "Diseño" descarta la corrida. La barra del visor empieza con
// tres herramientas propias: 5001 "Open" (abre un documento de reporte .rdf), 5002 "Save"
// (frmSaveRDF) y 5003 "Export" (frmExport), seguidas de las del visor.
//
// Al abrirse, si el programa arrancó con algo en la línea de comandos, la toma entera como ruta de
// un diseño y lo carga si existe (una palabra de la línea de comandos no nombra un archivo: el
// diseñador empieza vacío).
#include "PaginasReporte.h"
#include <QWidget>
#include <array>
#include <memory>

class DisenadorReporte;
class QLabel;
class QStatusBar;
class QAction;
class VisorPaginas;
class rptReporte;

class frmARDesigner : public QWidget {
    Q_OBJECT
public:
    explicit frmARDesigner(QWidget* padre = nullptr);
    ~frmARDesigner() override;

    /// Carga un diseño en el control de diseño si el archivo existe; si no, nada.
    void LoadReport(const QString& ruta);
    /// Elige la solapa: 0 "Diseño", 1 "Vista previa".
    void ElegirSolapa(int indice);
    int Solapa() const { return solapa_; }
    /// Herramienta de la barra del visor (5001, 5002, 5003).
    QAction* Herramienta(int id) const;
    /// Las páginas que muestra el visor (vacío: ninguna).
    const Reportes::DocumentoPaginas* PaginasVisor() const;

    DisenadorReporte* ard = nullptr;
    VisorPaginas* arv = nullptr;
    QWidget* picBanner = nullptr;
    QLabel* lblTitle = nullptr;
    std::array<QLabel*, 2> lblTab{};
    QStatusBar* sb = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Ubicar();
    void DesignReport();
    void PreviewReport();
    void ToolbarClick(int id);

    std::unique_ptr<rptReporte> previo_;
    Reportes::DocumentoPaginas paginas_;
    bool hayPaginas_ = false;
    int solapa_ = -1;
    std::array<QAction*, 3> herramientas_{};
};

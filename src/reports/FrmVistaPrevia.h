#pragma once
// Vista previa de un reporte: las páginas armadas, con la barra de herramientas en castellano.
#include <QDialog>
#include <vector>

class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QToolBar;
class rptReporte;

class FrmVistaPrevia : public QDialog {
    Q_OBJECT
public:
    FrmVistaPrevia(rptReporte& reporte, QWidget* padre = nullptr);
    ~FrmVistaPrevia() override;
    QToolBar* Barra() const { return barra_; }
    int PaginaActual() const { return pagina_; }
    void IrAPagina(int pagina, bool historial = true);

private:
    void Click(const QString& titulo);
    void Dibujar();
    void Buscar();
    void FijarZoom(int indice);

    rptReporte& rpt_;
    QToolBar* barra_ = nullptr;
    QScrollArea* area_ = nullptr;
    QLabel* hoja_ = nullptr;
    QComboBox* zoom_ = nullptr;
    QSpinBox* numero_ = nullptr;
    int pagina_ = 0;
    int porPantalla_ = 1;
    double escala_ = 1.0;     // 1 = tamaño real
    int modoZoom_ = 0;        // 0 porcentaje, 1 ancho de página, 2 toda la página
    std::vector<int> atras_, adelante_;
    QString buscado_;
};

#pragma once
// Visor de páginas de un reporte armado: la hoja dibujada y la barra de herramientas para
// recorrerla (buscar, una o varias páginas, zoom, página anterior y siguiente, número de página,
// atrás y adelante), en renglones: lo que no entra a lo ancho sigue abajo, nunca escondido. Lo usan la vista previa (con imprimir, configurar, guardar y salir) y el
// diseñador de reportes (con abrir, guardar y exportar documentos). Las herramientas propias de
// quien usa el visor se agregan con Herramienta y llegan a AlPulsar por su título.
#include <QWidget>
#include <functional>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QToolBar;

namespace Reportes { struct DocumentoPaginas; }

class VisorPaginas : public QWidget {
    Q_OBJECT
public:
    explicit VisorPaginas(QWidget* padre = nullptr);

    /// Las páginas a mostrar (no se copian; nullptr = ninguna). Vuelve a la primera.
    void SetDocumento(const Reportes::DocumentoPaginas* doc);
    const Reportes::DocumentoPaginas* Documento() const { return doc_; }
    /// Las herramientas en su orden (quien usa el visor agrega las suyas acá); se ven como botones
    /// en renglones que siguen abajo cuando no entran a lo ancho.
    QToolBar* Barra() const { return barra_; }
    /// El botón que muestra esa herramienta (nullptr si no está en la barra).
    QWidget* BotonDe(QAction* a);
    /// El ancho que ocupan todas las herramientas en un solo renglón.
    int AnchoBarraEnUnRenglon();
    int PaginaActual() const { return pagina_; }
    void IrAPagina(int pagina, bool historial = true);

    /// Herramienta de quien usa el visor, al final de la barra: su pulsación llega a AlPulsar.
    QAction* Herramienta(const QString& titulo, const QString& ayuda = QString());
    /// Las herramientas del visor mismo, al final de la barra.
    void AgregarNavegacion();
    std::function<void(const QString& titulo)> AlPulsar;

    /// El tamaño que muestra la página (o las páginas a la vista) entera al 100 %, con la barra de
    /// herramientas, las barras de desplazamiento y los márgenes; vacío sin páginas.
    QSize TamanoAlCien() const;
    /// Pasa al zoom "Ancho de página".
    void AjustarAlAncho();
    /// El zoom en uso, en por ciento (también el que da "Ancho de página" o "Toda la página").
    int PorcentajeZoom() const;

protected:
    /// Con "Ancho de página" o "Toda la página", la hoja se vuelve a dibujar al nuevo tamaño.
    void resizeEvent(QResizeEvent* e) override;
    /// Una herramienta que se agrega o se quita de la barra rearma los botones.
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void Pulsar(const QString& titulo);
    /// El lugar de un cuadro (el zoom, el número de página) entre las herramientas.
    void Cuadro(QWidget* w);
    /// Los botones de las herramientas de la barra, en su orden.
    void ArmarRenglones();
    void Dibujar();
    void Buscar();
    void FijarZoom(int indice);
    void ZoomEscrito(const QString& texto);
    /// El cuadro de zoom con el zoom en uso: el de la lista, el porcentaje o el modo.
    void MostrarZoom();
    double EscalaEnUso() const;
    int Cantidad() const;

    const Reportes::DocumentoPaginas* doc_ = nullptr;
    QToolBar* barra_ = nullptr;
    QWidget* renglones_ = nullptr;
    bool armado_ = false;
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

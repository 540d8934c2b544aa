#pragma once
// Lo común de los dos buscadores de artículos (FrmFindArticulos "Buscador de Artículos" y
// FrmFindArticulosP "Buscador de Artículos de Proveedores"): diálogos modales que abren solo
// clsArticulosFac::FindNew y FindNewP. El usuario escribe un pedazo del código del proveedor, del
// código interno o del nombre, elige el modo y, si quiere, la sección y la línea; Enter (o
// "Buscar") llena la lista (una consulta; la lista se llena desde un modelo, sin copiar filas) y
// los cuadros de abajo muestran los datos de la fila elegida. "Aceptar" (o Enter en la lista)
// publica la clave del artículo en Globales::lngArticuloElegido; "Cancelar", Esc en el cuadro del
// texto o cerrar la ventana la dejan en 0.
//
// Controles con los nombres de siempre (objectName y propiedad "Index"): Opt(0) código del
// proveedor, Opt(1) nombre, Opt(5) código interno; Opt(2) "Normal", Opt(3) "Avanzada", Opt(4) "No
// lo Encuetro"; txtFInd; Command1 "Buscar"; CmbData(0) sección y CmbData(2) línea; ListArt (la lista,
// con la mejora de listas cSubclassListView); Text1 a Text4 (datos de la fila); lbl(0) y
// ProgressBar1; Cmd(0) "Aceptar" y Cmd(1) "Cancelar".
//
// La primera búsqueda que no encuentra nada (o que no tiene nada que buscar) no dice nada; las
// siguientes dicen "No existen datos", y una búsqueda sin ninguna condición pregunta antes "Busca
// todos los artículos...?". Una consulta que el motor rechaza va al informe de errores y el
// buscador queda abierto.
#include "articles/ModeloListaArticulos.h"
#include "articles/basBuscadorArticulos.h"
#include <QDialog>
#include <QPointer>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeView;
class cSubclassListView;
class Grilla;

class BuscadorArticulos : public QDialog {
    Q_OBJECT
public:
    ~BuscadorArticulos() override;

    /// Llena la lista dada con las filas de la última búsqueda (la lista del buscador u otra).
    void Cargar_ListView(QTreeView* ListView);
    /// Aspecto del encabezado de la lista: la imagen del encabezado (la del buscador; `SpathSkin`
    /// no se usa), colores del texto normal y resaltado, íconos a la derecha, títulos en negrita y
    /// colores de la caja de edición.
    void setColumnHeader(const QString& SpathSkin, const QColor& lColorNormal, const QColor& lColorUp, bool bIconAlingmentRight,
                         bool bTextBold, const QColor& BackColortextBox, const QColor& ForeColorTxtEdit);

    // ---- controles (pruebas y quien abre)
    QRadioButton* Opt(int i) const { return opt_[i]; }
    QLineEdit* txtFInd() const { return txtFind_; }
    QPushButton* Command1() const { return buscar_; }
    QComboBox* CmbData(int i) const { return i == 0 ? cmbSeccion_ : cmbLinea_; }
    QTreeView* ListArt() const { return lista_; }
    QLineEdit* Text(int i) const { return text_[i]; }
    QLabel* lbl(int i) const { return i == 0 ? lblCuenta_ : lblMargen_; }
    QPushButton* Cmd(int i) const { return cmd_[i]; }
    ModeloListaArticulos& Modelo() { return modelo_; }
    cSubclassListView* Mejora() const { return mejora_.get(); }
    /// La consulta de la última búsqueda (texto y valores).
    const basBuscadorArticulos::Consulta& UltimaConsulta() const { return consulta_; }

protected:
    /// `proveedores`: el buscador de artículos de proveedores (menos controles, lista 1 y sublista 1).
    BuscadorArticulos(bool proveedores, const QString& nombre, const QString& titulo, QWidget* padre);

    /// Campo, modo y texto que deja quien abre (los dos buscadores).
    void PrepararBusqueda(const QString& Cadena, bool Codigo0Nombre1, bool CodigoProveedor, int TipoBusqueda);

    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    // Lo que agrega el buscador completo.
    virtual qint64 Lista() const { return 1; }
    virtual qint64 SubLista() const { return 1; }
    virtual QList<CondicionArticulos> CondicionesDeQuienAbre() const { return {}; }
    virtual QString Marca() const { return QString(); }
    virtual ModeloListaArticulos::Muestra MuestraLista() const;
    virtual void MostrarPrecios(qint64) {}
    virtual void VaciarPrecios() {}
    /// Un aceptar con fila: lo propio de cada buscador antes de publicar la clave.
    virtual void AlAceptar(int) {}

    // Controles que los dos comparten.
    QRadioButton* opt_[6] = {};
    QLineEdit* txtFind_ = nullptr;
    QPushButton* buscar_ = nullptr;
    QComboBox* cmbSeccion_ = nullptr;
    QComboBox* cmbLinea_ = nullptr;
    QTreeView* lista_ = nullptr;
    QLineEdit* text_[5] = {};   // Text1 a Text4 (Text4 solo en el buscador completo)
    QLabel* lblCuenta_ = nullptr;
    QLabel* lblMargen_ = nullptr;
    QProgressBar* progreso_ = nullptr;
    QPushButton* cmd_[2] = {};
    QLabel* picture1_ = nullptr;

    const bool proveedores_;

private:
    void Activar();
    /// Corre una búsqueda con el texto; true si encontró filas.
    bool BuscarArticulos(const QString& texto);
    /// Enter en el cuadro del texto o "Buscar".
    void BuscarDesdeTexto();
    void MostrarDetalle();
    void VaciarDetalle();
    void Aceptar();
    void Cancelar();
    void ElegirSeccion();
    /// Selecciona todo el texto del cuadro y lo pinta celeste.
    void SeleccionarTexto(QLineEdit* t);
    /// Ancho de una columna de la lista en píxeles.
    int AnchoColumna(int indice) const;
    basBuscadorArticulos::Pedido PedidoActual() const;

    ModeloListaArticulos modelo_;
    std::unique_ptr<cSubclassListView> mejora_;
    basBuscadorArticulos::Consulta consulta_;
    QList<basBuscadorArticulos::Deposito> depositos_;
    basBuscadorArticulos::OpcionesBuscador opciones_;
    bool primeraBusqueda_ = true;
    bool activado_ = false;
    bool cargando_ = false;
};

#pragma once
// Mejoras de una lista en columnas (las listas de resultados de las búsquedas de artículos):
//  - el encabezado dibujado con una imagen de aspecto de nueve partes (borde izquierdo, medio
//    y borde derecho para el estado normal, el resaltado bajo el mouse y el presionado), con el
//    ícono de la columna a la izquierda o a la derecha del título y los títulos largos
//    acortados con "...";
//  - la edición en el lugar de cualquier celda con una caja de texto sin borde puesta sobre la
//    celda ("txtEdit" y un número, en la ventana de la lista), con sus eventos;
//  - un globo de ayuda sobre la lista.
// Escucha los eventos de la lista, de su encabezado, de la ventana que la tiene y del
// contenedor de la lista con el servicio de enganche (SubclaseVentanas).
//
// La lista es cualquier vista en columnas de Qt (QTreeView/QTreeWidget): columna 0 el texto del
// ítem, 1 en adelante los subítems; el título, la alineación y el ícono de cada columna salen de
// los datos del encabezado del modelo.
#include "SubclaseVentanas.h"
#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <memory>

class QAbstractScrollArea;
class QFontMetrics;
class QHeaderView;
class QLineEdit;
class QTimer;
class QTreeView;
class GloboListaColumnas;

class cSubclassListView : public QObject, public SubclaseVentanas::Propietario {
    Q_OBJECT
public:
    explicit cSubclassListView(QObject* padre = nullptr);
    /// Cierra el globo, quita la caja de edición, termina los enganches y el reloj.
    ~cSubclassListView() override;

    /// Muestra un globo de ayuda sobre la lista en el último punto presionado (sin mover el
    /// puntero): `Icon` 0 ninguno, 1 información, 2 advertencia, 3 error; `Style` 1 globo;
    /// `Centered` lo centra sobre el punto; colores inválidos = los del sistema; visible
    /// `VisibleTime` ms después de `DelayTime` ms. Sin lista enganchada no hace nada.
    void SowToolTipText(const QString& Title, const QString& TipText, int Icon = 0, int Style = 0,
                        bool Centered = false, const QColor& ForeColor = QColor(),
                        const QColor& BackColor = QColor(), int VisibleTime = 5000, int DelayTime = 0);
    /// Cierra el globo si está abierto.
    void Destroy();

    QPixmap SkinPicture() const { return skin_; }
    void SetSkinPicture(const QPixmap& imagen);
    bool IconAlingmentRight() const { return iconosDerecha_; }
    void SetIconAlingmentRight(bool v);
    QColor TextNormalColor() const { return colorNormal_; }
    void SetTextNormalColor(const QColor& c);
    QColor TextResalteColor() const { return colorResalte_; }
    void SetTextResalteColor(const QColor& c);
    bool HedersFontBlod() const { return negrita_; }
    void SetHedersFontBlod(bool v);

    /// Vuelve a dibujar la lista y su encabezado.
    void RefreshColData();
    /// Título de la columna `pColumn` del encabezado (hasta el primer carácter nulo, 32 como
    /// máximo); guarda además su alineación y si lleva ícono, para dibujarla.
    QString GetListviewColumn(QHeaderView* hWnd, int pColumn);
    /// Colores de la caja de edición, si existe.
    void SetPropertyTextBoxEdit(const QColor& pBackColor, const QColor& pForeColor);
    /// Ancho en píxeles de la barra de desplazamiento vertical cuando las filas no entran en la
    /// vista; 0 si entran.
    int GetScrollListViewWidth(QAbstractScrollArea* hWnd) const;
    /// Engancha la lista (una sola vez) y crea la caja de edición.
    bool SubClassListView(QTreeView* ListView);

    // ---- estado (pruebas y diagnóstico)
    QTreeView* Lista() const { return lista_; }
    QLineEdit* CajaEdicion() const { return txtEdit_; }
    QWidget* Globo() const;
    int ColumnaResaltada() const { return hot_; }
    int FilaTocada() const { return fila_; }
    int ColumnaTocada() const { return columna_; }
    const SubclaseVentanas& Enganches() const { return sub_; }
    /// Título de columna que entra en `disponible` píxeles: sin lugar, pierde letras del final
    /// hasta entrar junto con "..."; sin lugar ni para una letra, vacío.
    static QString TituloAcortado(const QString& titulo, const QFontMetrics& metricas, int disponible);
    /// Posición horizontal del título (x) y del ícono (y) de una columna de L a R, según su
    /// alineación (Qt::AlignLeft/HCenter/Right), si lleva ícono y de qué lado, el ancho del
    /// título `tw` y el del ícono `iw`; las mitades se redondean.
    static QPoint PosicionesColumna(int formato, bool imagen, bool iconosDerecha, int L, int R, int tw, int iw);
    /// Tipo del evento que avisa a la lista que se desplazó o se vuelve a dibujar entera (se
    /// borra su fondo): con la caja de edición abierta, la cierra sin grabar.
    static int EventoBorrarFondo();

    // Métodos que el servicio de enganche pide por número: 1 los eventos, 2 el reloj.
    SubclaseVentanas::Manejador MetodoManejador(int ordinal) override;
    SubclaseVentanas::Retrollamada MetodoRetrollamada(int ordinal, int cantidadParametros) override;

signals:
    /// Doble clic en la lista, antes de abrir la caja; `Cancel` la deja cerrada.
    void BeforeEdit(int Column, bool& Cancel);
    /// Al confirmar una edición cuyo texto difiere del anterior; `Cancel` deja la celda como estaba.
    void AfterEdit(int Column, bool& Cancel, const QString& NewText);
    /// Cada tecla escrita en la caja salvo Escape, Enter y Retroceso; `Cancel` la descarta y
    /// `KeyAscii` puede cambiarla.
    void EditKeyPress(int Column, bool& Cancel, int& KeyAscii);
    /// Cada cambio del texto de la caja.
    void Change(int Column, const QString& Text);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void WindowProc(bool antes, bool& atendido, bool& retorno, QWidget* ventana, QEvent* evento, qintptr& usuario);
    void TimerProc();
    void PintarEncabezado(QWidget* area);
    void AbrirEdicion();
    void ConfirmarEdicion();
    void OcultarEdicion();
    void FuenteEncabezado();
    void AvisarBorrarFondo();

    SubclaseVentanas sub_;
    QPointer<QTreeView> lista_;
    QPointer<QHeaderView> encabezado_;
    QPointer<QWidget> ventana_;        // la ventana que tiene la lista
    QPointer<QWidget> contenedor_;     // el contenedor de la lista
    QPointer<QLineEdit> txtEdit_;

    // Celda tocada: punto del último clic en la lista, fila (-1 ninguna) y columna.
    QPoint punto_;
    int fila_ = -1;
    int columna_ = -1;
    QString textoAnterior_;
    bool ocultando_ = false;

    // Encabezado.
    int hot_ = -1;
    bool presionado_ = false;
    bool arrastrando_ = false;
    QTimer* reloj_ = nullptr;
    SubclaseVentanas::Retrollamada rutinaReloj_;

    // Columna leída por última vez.
    QString titulo_;
    int formato_ = 0;
    bool conImagen_ = false;

    // Aspecto.
    QPixmap skin_;
    int altoSkin_ = 0;
    int anchoSkin_ = 0;
    int anchoParte_ = 0;
    bool negrita_ = false;
    bool iconosDerecha_ = false;
    QColor colorNormal_ = Qt::black;
    QColor colorResalte_ = Qt::black;

    // Globo de ayuda.
    std::unique_ptr<GloboListaColumnas> globo_;
    bool afuera_ = false;
};

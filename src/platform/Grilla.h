#pragma once
// Grilla: la grilla de listas y de carga de datos de todas las pantallas.
//
// Se maneja por posiciones: filas y columnas numeradas desde 0, con las
// filas fijas (títulos) incluidas en la numeración. La fila 0, cuando hay filas fijas, es la
// fila de títulos y se muestra en el encabezado de la tabla; las demás filas fijas y las
// columnas fijas se muestran con el color de los títulos. Las medidas (anchos y altos) están
// en twips (15 por píxel). Las filas se guardan compactas (un vector de textos por fila, sin
// un objeto por celda) y el formato por celda solo existe en las celdas que lo tienen, así una
// grilla de cien mil filas se recorre sin demora.
//
// Miembros (los nombres que usan las pantallas):
//   estructura   Rows, Cols, FixedRows, FixedCols, AddItem, RemoveItem, Clear
//   contenido    TextMatrix, Text, RowData, ColKey, ColIndex
//   posición     Row, Col, TopRow, RowSel, ColSel, Select, MouseRow, MouseCol
//   medidas      ColWidth, RowHeight, ColHidden, RowHidden, Width/Height en twips
//   formato      ColFormat, ColAlignment, ColDataType (casillas), ColComboList, ColEditMask,
//                FixedAlignment,
//                CellBackColor, CellForeColor, CellFontBold, CellFontItalic, CellFontUnderline,
//                CellAlignment,
//                CellPicture, CellChecked, BackColorSel, ForeColorSel, FontSize
//   árbol        RowOutlineLevel, IsSubtotal (nodo), IsCollapsed, Outline, OutlineCol
//   orden        Sort (genérico, numérico o de texto)
//   edición      Editable, AvisarEscrituras, las columnas de cifras (ColData "N(p,s)") y los
//                eventos BeforeEdit, ValidateEdit, AfterEdit,
//                CellChanged, KeyPressEdit, EnterCell, LeaveCell, RowColChange, Click, DblClick,
//                KeyPress, KeyDown
//   salida       GuardarTexto (texto separado por comas), Imprimir
#include <QColor>
#include <QPixmap>
#include <QStringList>
#include <QTableView>
#include <QVariant>
#include <functional>
#include <memory>

class GrillaModelo;
class QLineEdit;
class QPrinter;

class Grilla : public QTableView {
    Q_OBJECT
public:
    static constexpr int TwipsPorPixel = 15;

    /// Alineaciones (los valores que guardan los diseños de las grillas).
    enum Alineacion : int {
        IzquierdaArriba = 0, IzquierdaCentro = 1, IzquierdaAbajo = 2,
        CentroArriba = 3, CentroCentro = 4, CentroAbajo = 5,
        DerechaArriba = 6, DerechaCentro = 7, DerechaAbajo = 8, General = 9
    };
    /// Tipos de dato de columna: Booleano muestra la celda como casilla (-1 marcada, 0 no).
    enum TipoDato : int { Texto = 8, Booleano = 11 };
    /// Orden de Sort.
    enum Orden : int {
        SinOrden = 0, GenericoAscendente = 1, GenericoDescendente = 2,
        NumericoAscendente = 3, NumericoDescendente = 4,
        TextoAscendente = 7, TextoDescendente = 8
    };
    /// Modos de edición: 0 no editable, 1 con el teclado, 2 con teclado y mouse.
    enum Edicion : int { NoEditable = 0, EditaTeclado = 1, EditaTecladoMouse = 2 };
    /// Modos de selección.
    enum Seleccion : int { SeleccionLibre = 0, SeleccionPorFila = 1, SeleccionPorColumna = 2 };

    explicit Grilla(QWidget* padre = nullptr);
    ~Grilla() override;

    // ---- estructura
    int Rows() const;
    void SetRows(int n);
    int Cols() const;
    void SetCols(int n);
    int FixedRows() const;
    void SetFixedRows(int n);
    int FixedCols() const;
    void SetFixedCols(int n);
    /// Agrega una fila con los textos separados por tabulador (al final, o antes de `indice`).
    void AddItem(const QString& textos, int indice = -1);
    /// Agrega una fila con los textos dados (sin separar).
    void AgregarFila(const QStringList& textos, int indice = -1);
    void RemoveItem(int fila);
    /// Borra los textos de todas las celdas (las filas y columnas quedan).
    void Clear();

    // ---- contenido
    QString TextMatrix(int fila, int col) const;
    void SetTextMatrix(int fila, int col, const QString& texto);
    /// Texto de la celda actual (Row, Col).
    QString Text() const;
    void SetText(const QString& texto);
    QVariant RowData(int fila) const;
    void SetRowData(int fila, const QVariant& v);
    QString ColKey(int col) const;
    void SetColKey(int col, const QString& clave);
    /// Columna de una clave (sin distinguir mayúsculas); -1 si no hay.
    int ColIndex(const QString& clave) const;
    /// El dato de la columna. "N(p,s)" (p cifras enteras, s decimales, "-" si admite el signo: el tipo
    /// de un cuadro numérico) la declara columna de cifras: un importe, una tasa, una cantidad o un
    /// porcentaje (ColumnaDeCifras).
    QVariant ColData(int col) const;
    void SetColData(int col, const QVariant& v);
    /// ¿La columna es de cifras (su dato es "N(p,s)")? Su celda se edita con la edición común de las
    /// cifras (SetEdicionCifras).
    bool ColumnaDeCifras(int col) const;

    /// La edición común de las cifras, que pone quien la tiene (el núcleo) para todas las grillas: el
    /// editor de una celda de una columna de cifras lleva el tipo de la columna en su propiedad "Tag" y
    /// la marca "CeldaGrilla"; `instalar` le pone la edición de las teclas y `tomar` lee lo escrito cuando
    /// la celda se toma (Enter, Tab, otra celda, otro control): true, se toma lo que el editor tiene
    /// (la cifra en la forma llana); false, no se toma (ya se dijo por qué) y la celda queda como estaba.
    struct EdicionCifras {
        std::function<void(QLineEdit* editor)> instalar;
        std::function<bool(QLineEdit* editor)> tomar;
    };
    static void SetEdicionCifras(EdicionCifras edicion);

    // ---- posición
    /// Fila actual: -1 ninguna, 0 la fila de títulos.
    int Row() const { return fila_; }
    void SetRow(int fila);
    int Col() const { return col_; }
    void SetCol(int col);
    int TopRow() const;
    void SetTopRow(int fila);
    int RowSel() const { return filaSel_; }
    int ColSel() const { return colSel_; }
    /// Selecciona el rango (fila, col) a (filaSel, colSel) y deja la celda actual en (fila, col).
    void Select(int fila, int col, int filaSel = -1, int colSel = -1);
    int MouseRow() const { return mouseFila_; }
    int MouseCol() const { return mouseCol_; }
    /// Filas enteras que caben en el alto visible de la grilla (sin el encabezado).
    int FilasVisibles() const;
    /// Busca un texto en una columna desde una fila; -1 si no está.
    int FindRow(const QString& texto, int desde = -1, int col = 0, bool mayusculas = true,
                bool completo = true) const;

    // ---- medidas (twips)
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    /// ¿La pantalla le dio a la columna su ancho (SetColWidth)? Si no, tiene el de omisión.
    bool AnchoDado(int col) const;
    int RowHeight(int fila) const;
    /// 0 oculta la fila; -1 vuelve al alto de omisión.
    void SetRowHeight(int fila, int twips);
    bool ColHidden(int col) const;
    void SetColHidden(int col, bool oculta);
    bool RowHidden(int fila) const;
    void SetRowHidden(int fila, bool oculta);
    /// Con true, las columnas se ensanchan con la grilla: el ancho que sobra a la derecha se reparte
    /// entre las columnas visibles en proporción a su ancho dado (nunca quedan más angostas que él).
    bool AnchoConLaVentana() const { return conLaVentana_; }
    void SetAnchoConLaVentana(bool ensanchar);
    int AnchoTwips() const { return width() * TwipsPorPixel; }
    int AltoTwips() const { return height() * TwipsPorPixel; }
    void SetAnchoTwips(int twips);
    void SetAltoTwips(int twips);

    // ---- formato de columnas
    QString ColFormat(int col) const;
    void SetColFormat(int col, const QString& formato);
    int ColAlignment(int col) const;
    void SetColAlignment(int col, int alineacion);
    int FixedAlignment(int col) const;
    void SetFixedAlignment(int col, int alineacion);
    int ColDataType(int col) const;
    void SetColDataType(int col, int tipo);
    /// Lista desplegable de la columna al editar: "uno|dos|tres" (vacía = cuadro de texto).
    QString ColComboList(int col) const;
    void SetColComboList(int col, const QString& lista);
    /// Máscara de edición de la columna: "9" una cifra o nada, "0"
    /// una cifra obligatoria, "#" una cifra o un signo; lo demás se escribe tal cual ("99/99/9999"
    /// para una fecha). Una celda editada que queda sin cifras ni letras queda vacía. Vacía = texto libre.
    QString ColEditMask(int col) const;
    void SetColEditMask(int col, const QString& mascara);
    /// Texto con el formato de la columna aplicado (lo que se ve en la celda).
    QString TextoMostrado(int fila, int col) const;
    /// ¿Un texto de celda que la vista muestra siempre entero? Importes, números, fechas y códigos
    /// de cifras ("0001-00000123"): al
    /// dibujarse, su columna se ensancha lo que haga falta (el ancho dado, que usa la impresión, no
    /// cambia). Los demás textos se cortan con "…" al ancho de su columna.
    /// Un texto cortado con "…" se lee entero en la ayuda que aparece al dejar el ratón sobre su celda.
    static bool SeMuestraEntero(const QString& texto);
    /// Píxeles de columna que la celda necesita para mostrar su texto entero (con la letra de la
    /// celda, el margen del estilo, su casilla y su imagen); 0 sin texto o en la fila de títulos.
    int AnchoTexto(int fila, int col) const;
    /// Píxeles que necesita el título de la columna entero (cada renglón de uno de varios); 0 sin título.
    int AnchoTitulo(int col) const;
    /// Píxeles que la línea de la grilla le quita a cada celda de su columna.
    int LineaGrilla() const { return showGrid() ? 1 : 0; }

    // ---- formato de celdas (valores inválidos vuelven a lo de la columna)
    QColor CellBackColor(int fila, int col) const;
    void SetCellBackColor(int fila, int col, const QColor& c);
    QColor CellForeColor(int fila, int col) const;
    void SetCellForeColor(int fila, int col, const QColor& c);
    bool CellFontBold(int fila, int col) const;
    void SetCellFontBold(int fila, int col, bool b);
    bool CellFontItalic(int fila, int col) const;
    void SetCellFontItalic(int fila, int col, bool b);
    bool CellFontUnderline(int fila, int col) const;
    void SetCellFontUnderline(int fila, int col, bool b);
    int CellAlignment(int fila, int col) const;
    void SetCellAlignment(int fila, int col, int alineacion);
    QPixmap CellPicture(int fila, int col) const;
    void SetCellPicture(int fila, int col, const QPixmap& p);
    /// Casilla de la celda: en columnas Booleano, el texto -1/0; en otras, una casilla propia.
    bool CellChecked(int fila, int col) const;
    void SetCellChecked(int fila, int col, bool marcada);
    /// Colores y negrita sobre un rango de celdas.
    void SetRangoBackColor(int fila1, int col1, int fila2, int col2, const QColor& c);
    void SetRangoForeColor(int fila1, int col1, int fila2, int col2, const QColor& c);
    void SetRangoFontBold(int fila1, int col1, int fila2, int col2, bool b);

    QColor BackColorSel() const;
    void SetBackColorSel(const QColor& c);
    QColor ForeColorSel() const;
    void SetForeColorSel(const QColor& c);
    QColor BackColorFixed() const;
    void SetBackColorFixed(const QColor& c);
    int FontSize() const;
    void SetFontSize(int puntos);

    // ---- árbol
    int RowOutlineLevel(int fila) const;
    void SetRowOutlineLevel(int fila, int nivel);
    /// La fila es un nodo (se abre y se cierra).
    bool IsSubtotal(int fila) const;
    void SetIsSubtotal(int fila, bool nodo);
    bool IsCollapsed(int fila) const;
    void SetIsCollapsed(int fila, bool cerrada);
    /// Deja abiertos los nodos de nivel menor que `nivel` y cierra los demás.
    void Outline(int nivel);
    int OutlineCol() const { return colArbol_; }
    void SetOutlineCol(int col);

    // ---- orden
    /// Ordena las filas de datos (debajo de las fijas) por una columna.
    void Sort(int col, int orden = GenericoAscendente);

    // ---- edición y comportamiento
    int Editable() const { return editable_; }
    /// Texto que la edición en curso va a dejar en la celda (ValidateEdit puede cambiarlo).
    QString EditText() const { return textoEdicion_; }
    /// Hay una celda abierta para editar.
    bool Editando() const { return state() == QAbstractItemView::EditingState; }
    void SetEditText(const QString& t) { textoEdicion_ = t; }
    void SetEditable(int modo);
    /// Con true, un texto que el programa escribe en una celda de datos (SetTextMatrix, SetText)
    /// también avisa CellChanged cuando cambia, como lo que escribe el usuario. Por omisión solo
    /// avisa lo que escribe el usuario.
    bool AvisarEscrituras() const { return avisarEscrituras_; }
    void SetAvisarEscrituras(bool avisar) { avisarEscrituras_ = avisar; }
    int SelectionMode() const { return modoSel_; }
    void SetSelectionMode(int modo);
    /// Suspende (false) o reanuda (true) el dibujo; las filas agregadas mientras tanto llegan
    /// a la vista de una sola vez.
    void SetRedraw(bool dibujar);
    bool Redraw() const { return redraw_; }

    // ---- salida
    /// Guarda todas las filas como texto, una línea por fila, celdas separadas por `separador`
    /// (las que llevan el separador o comillas van entre comillas).
    void GuardarTexto(const QString& archivo, QChar separador = QLatin1Char(',')) const;
    /// Dibuja la grilla en la impresora, paginando las filas.
    void Imprimir(QPrinter& impresora) const;

    GrillaModelo* Modelo() const { return modelo_; }

signals:
    void Click();
    void DblClick();
    void ClickEncabezado(int col);
    void KeyPress(int& tecla);
    void KeyDown(int& tecla, int shift);
    void BeforeEdit(int fila, int col, bool& cancelar);
    void ValidateEdit(int fila, int col, bool& cancelar);
    void AfterEdit(int fila, int col);
    void CellChanged(int fila, int col);
    void KeyPressEdit(int fila, int col, int& tecla);
    void EnterCell();
    void LeaveCell();
    void RowColChange();
    void SelChange();
    void AfterCollapse(int fila, bool cerrada);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool edit(const QModelIndex& indice, EditTrigger disparo, QEvent* evento) override;
    void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;

private:
    friend class GrillaModelo;
    friend class GrillaDelegado;
    int FilaModelo(int fila) const;   // fila de la grilla -> fila del modelo (-1 si es el título)
    int FilaGrillaDe(int filaModelo) const;
    void MoverActual(int fila, int col, bool avisar);
    void AplicarColumnas();
    /// El ancho de la columna en la vista: el dado, no menos que su título ni que el importe o la
    /// fecha más ancha que se dibujó en ella (una columna angosta a propósito, de menos de 150 twips, queda).
    void AplicarAncho(int col);
    /// El delegado avisa que un importe o una fecha de la columna necesita ese ancho (píxeles).
    void AnchoParaValor(int col, int pixeles);
    /// Un texto de la columna cambió: el ancho que tomó por lo dibujado se mide de nuevo al dibujarse.
    void OlvidarAnchoValor(int col);
    void AplicarVisibilidad();
    void AplicarAltoFila(int fila);
    void AplicarEditable();
    bool FilaVisibleArbol(int fila) const;
    QStringList PartirTextos(const QString& textos) const;

    GrillaModelo* modelo_;
    int fila_ = -1;
    int col_ = 0;
    int filaSel_ = -1;
    int colSel_ = 0;
    int topRow_ = 0;
    int mouseFila_ = -1;
    int mouseCol_ = -1;
    int editable_ = NoEditable;
    int modoSel_ = SeleccionLibre;
    int colArbol_ = 0;
    bool redraw_ = true;
    bool moviendo_ = false;
    bool avisarEscrituras_ = false;
    int altoFila_ = 255;      // twips
    // Ninguna fila de datos oculta ni con alto propio (en el modelo ni en la vista): la visibilidad
    // de las filas no necesita recorrerlas.
    bool vistaUniforme_ = true;
    QString textoEdicion_;
    std::vector<int> anchoValores_;    // píxeles por columna: el importe o la fecha más ancha dibujada
    bool anchosPendientes_ = false;
    bool conLaVentana_ = false;
};

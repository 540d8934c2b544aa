#pragma once
// Carga de grillas y listas desplegables desde un Recordset, y las rutinas chicas de grilla
// (parte del módulo basFunciones).
//
// Convenciones: la fila 0 es la de títulos; las listas de columnas son nombres de campo
// separados por comas, sin distinguir mayúsculas. Son importes las columnas de tipo importe
// (moneda, NUMERIC o DECIMAL: las que el acceso a datos lee como Importe), sea cual sea su
// nombre; basFunciones::Sn_CargarGrilla los muestra "##,###,##0.00".
//
// Las tres cargas de grillas del programa (esta, la de las búsquedas y la de basGeneral) son
// CargarGrilla con sus opciones.
#include "core/datos/Recordset.h"
#include <QColor>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

class Grilla;
class QComboBox;

namespace basFunciones {

/// Llena la grilla con las filas del recordset (desde la primera).
///  ocultas: campos que se cargan con ancho 0; omitidas: campos que no se cargan.
///  columnaClave: columna cuyo texto identifica la fila (0 = ninguna): tras cargar vuelve a la
///  fila que tenía ese texto. quedarse: deja el cursor donde está. anchos: ancho por tipo de
///  campo. mantener: agrega las filas sin limpiar la grilla ni tocar sus columnas.
void Sn_CargarGrilla(Grilla& grilla, Recordset rs, const QString& ocultas = QString(),
                     const QString& omitidas = QString(), int columnaClave = 0, bool quedarse = false,
                     bool anchos = false, bool mantener = false);

/// Cómo carga una grilla cada variante.
struct OpcionesCarga {
    enum class Anchos {
        Conservar,   // los que tenga (una columna que otra carga dejó oculta vuelve a 960; una a la que la
                     // pantalla nunca le dio ancho toma el de su tipo, como PorTipo)
        PorTipo,     // por tipo de campo: texto hasta 30 letras, lógico 6, otro 10
        PorTipoCorto // por tipo de campo, textos largos a 15 letras
    };
    QString ocultas;              // se cargan con ancho 0
    QString omitidas;             // no se cargan
    int columnaClave = 0;         // tras cargar vuelve a la fila que tenía ese texto
    bool quedarse = false;        // deja el cursor donde está
    bool mantener = false;        // agrega las filas sin limpiar la grilla ni tocar sus columnas
    bool titulos = true;          // fila 0 con los nombres; sin títulos: columnas sin formato
    bool posicionar = true;       // después de cargar: la fila de la clave o la última
    bool posicionarSinFilas = false;   // también cuando no hay filas
    bool inverso = false;         // desde el último registro
    bool casillas = false;        // una columna de casilla al frente, sin marcar
    bool logicosComoCasilla = true;    // lógicos "-1"/"0" en columna de casilla; si no, su texto
    Anchos anchos = Anchos::Conservar;
    /// Texto de un importe; vacío = el texto del valor.
    std::function<QString(const Importe&)> textoImporte;
    /// Texto propio de una celda (importes en letras, ...); sin valor = el de siempre.
    std::function<std::optional<QString>(const InfoCampo&, const QVariant&)> textoPropio;
    /// Dato de cada columna (tipo de entrada de la edición en la grilla); vacío = ninguno.
    std::function<QString(const InfoCampo&)> datoColumna;
};
/// La carga de grillas: las filas del recordset con las opciones dadas.
void CargarGrilla(Grilla& grilla, Recordset rs, const OpcionesCarga& opciones);

/// Llena un combo (texto y dato de cada entrada) desde un recordset de id y nombre.
/// Con `todos` la primera entrada es "-- T O D O S --" (dato 0). Campos vacíos: el primero
/// es el id y el segundo el texto (se devuelven). `tamanio` recibe el tamaño del campo de texto.
void Sn_CargarCombo(QComboBox& combo, Recordset rs, QString& campoId, QString& campoTexto,
                    bool todos, int& tamanio);
void Sn_CargarCombo(QComboBox& combo, Recordset rs, bool todos = false);
/// Elige la entrada de un valor: un texto por el texto de la entrada (sin mayúsculas ni
/// blancos de los costados); otro valor por el dato. Ninguna: índice -1.
void Sn_PosicionarCombo(QComboBox& combo, const QVariant& valor);

/// El título en palabras de un nombre de columna de SQL, para las grillas que muestran las columnas
/// de una tabla tal cual: "NroCheque" "Nro. Cheque", "stock_comprometido_clientes" "Stock
/// Comprometido Clientes", "FVto" "Fecha Vto.", "CodigoPostal" "Código Postal", "Descripcion"
/// "Descripción"; una clave de otra tabla dice que es un id ("CuentaContableId" "Id Cuenta Contable").
/// Un título que ya tiene blancos o puntos queda como está.
QString TituloLegible(const QString& campo);
/// Los títulos de una grilla que se cargó con los nombres de sus columnas, en palabras (TituloLegible).
void TitulosEnPalabras(Grilla& grilla);

/// Columnas desde una definición "Titulo|ancho|<||Otro|1500|>" (< izquierda, > derecha).
void Sn_GrillaDefinicionColumnas(Grilla& grilla, const QString& definicion, int columnasFijas, int filas);
/// Texto de la fila actual en la columna cuyo título es `titulo` (vacío si no hay).
QString Sn_GrillaValor(Grilla& grilla, const QString& titulo);
/// Literal SQL de un valor (el nombre queda sin blancos y en mayúsculas). Un número va con
/// punto decimal; otro valor entre comillas simples, con las comillas internas duplicadas.
/// Las consultas del programa ligan sus valores; esta rutina queda para armar textos a mostrar.
QString ValorFormateado(QString& nombre, const QVariant& valor);
/// Pinta una fila entera (la deja como fila actual): fondo y letra de cada columna, y negrita
/// cuando `negrita` (sin negrita, la letra queda como estaba).
void ColorearFila(Grilla& grilla, const QColor& fondo, const QColor& letra, bool negrita, int fila);
/// Lo mismo para una celda (la deja como actual), más la cursiva y el subrayado de la celda.
void FormatearCelda(Grilla& grilla, const QColor& fondo, const QColor& letra, bool negrita, int fila, int col,
                    bool cursiva, bool subrayado);

namespace detalle {
/// Es columna de importe: moneda, NUMERIC o DECIMAL.
bool EsImporte(const InfoCampo& campo);
/// El tipo de entrada de una columna de cifras con decimales (un importe, una cantidad, una tasa): "N(-15,2)"
/// con dos decimales, "N(-14,4)" con cuatro (los de su columna; DOUBLE y FLOAT, cuatro). Vacío para las
/// demás (textos, fechas, enteros).
QString TipoDeCifra(const InfoCampo& campo);
/// Texto de un valor para una celda: Formato::Texto.
QString TextoCelda(const QVariant& v);
/// Lista de campos con comas: el nombre está en la lista (sin distinguir mayúsculas).
bool EnLista(const QString& lista, const QString& nombre);
/// Unidad de ancho: 15 veces el tamaño en puntos de la letra de la grilla (twips por letra).
int UnidadAncho(const Grilla& grilla);
/// Después de recargar una grilla: vuelve a la fila cuya clave era `claveAnterior` (si la
/// había) o, salvo `quedarse`, va a la última fila dejándola a la vista.
void PosicionarTrasCarga(Grilla& grilla, bool hayClave, int columnaClave, const QString& claveAnterior,
                         bool quedarse);
}

} // namespace basFunciones

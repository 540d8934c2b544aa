#pragma once
// El documento de páginas que produce el motor: lo que muestra la vista previa, lo que va a la
// impresora y lo que escriben los exportadores. Coordenadas en twips desde la esquina de la hoja.
// Se guarda y se abre como archivo (el diseñador lo usa).
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;

namespace Reportes {

struct Elemento {
    enum Tipo : int { Texto = 0, Linea = 1, Caja = 2, Imagen = 3 } tipo = Texto;
    QRect rect;             // twips; en una línea, de (left, top) a (right, bottom)
    QString texto;
    QString fuente;
    double tamano = 8;
    bool negrita = false;
    bool cursiva = false;
    int alineacion = 0;     // 0 izquierda, 1 derecha, 2 centro
    int grosor = 15;
    QImage imagen;
    QString control;        // el control del diseño que lo puso (no se guarda en el archivo)
    bool rotulo = false;    // el título de una etiqueta del diseño, no un dato (no se guarda)
};

/// Lo que ocupa a lo ancho un texto de un renglón en la hoja, en twips, con la letra con que la hoja
/// lo dibuja (sin fuente: la de omisión de los diseños).
double AnchoTexto(const QString& texto, double tamano, bool negrita, const QString& fuente = QString());

/// La letra más chica a la que se achica un texto que no entra en su lugar, en puntos.
inline constexpr double TamanoLegible = 6.0;

/// Cómo se dibuja un texto de un renglón que no es texto libre (una cifra, una fecha, un código, un
/// rótulo): con su letra si entra en su lugar; si no, con la letra achicada hasta entrar, no menos que
/// TamanoLegible; y si ni así entra, con esa letra y entero, saliendo de su lugar del lado opuesto a su
/// alineación (una cifra alineada a la derecha sigue hacia la izquierda). El texto libre de un dato se
/// corta con "…" y uno de varios renglones sigue abajo: esos van con su letra.
struct Trazo {
    double tamano;   // puntos
    bool desborda;   // no entra ni con la letra legible: se dibuja fuera de su lugar
};
Trazo TrazoTexto(const Elemento& e);

struct Pagina {
    std::vector<Elemento> elementos;
    /// Textos de la página ordenados de arriba abajo y de izquierda a derecha, por línea.
    std::vector<std::vector<const Elemento*>> Lineas() const;
};

struct DocumentoPaginas {
    QSize tamano{11906, 16838};   // twips
    std::vector<Pagina> paginas;
    QImage fondo;                 // imagen de fondo de todas las páginas

    int Cantidad() const { return int(paginas.size()); }
    /// Dibuja una página; el pintor ya está escalado para que una unidad sea un twip.
    void Pintar(QPainter& p, int pagina) const;
    /// La página como imagen a los puntos por pulgada dados.
    QImage Imagen(int pagina, int dpi, QImage::Format formato = QImage::Format_RGB32) const;
    /// Todo el texto de una página, una línea por renglón y ";" entre textos.
    QString TextoPagina(int pagina, const QString& separador = QStringLiteral(";")) const;
    /// Los textos que no caben en su lugar de la hoja tal como Pintar los dibuja ("página N, control:
    /// texto"): uno de un renglón más ancho que su lugar, o uno de varios renglones que no entra a lo
    /// alto (o con una palabra más ancha que su lugar). El texto libre de un dato en un campo de
    /// descripción (AjusteTextos::LetrasDescripcion) se corta con "…" y no cuenta.
    QStringList Desajustes() const;

    void Guardar(const QString& ruta) const;
    static DocumentoPaginas Abrir(const QString& ruta);
};

} // namespace Reportes

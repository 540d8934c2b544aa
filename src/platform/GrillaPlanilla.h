#pragma once
// Libro de planilla .xlsx de hojas de texto, escrito directamente (zip sobre zlib y el XML de
// la planilla). Lo usan la exportación de grillas y la de reportes. No usa libxlsxwriter: en Debian su minizip y
// el que trae QuaZip exportan las mismas funciones y, cargados juntos en el programa, uno
// reemplaza al otro y libxlsxwriter falla al cerrar el libro.
#include <QByteArray>
#include <QString>
#include <map>
#include <set>
#include <utility>
#include <vector>

class GrillaPlanilla {
public:
    /// Agrega una hoja; devuelve su índice. El nombre debe ser válido para una planilla
    /// (1 a 31 caracteres, sin []:*?/\ y sin repetirse); si no, lanza std::invalid_argument.
    int AgregarHoja(const QString& nombre);
    /// Texto de una celda (fila y columna desde 0). Un texto vacío no escribe nada.
    void Escribir(int hoja, int fila, int col, const QString& texto);
    /// Ancho de una columna en caracteres de la planilla (sin llamar: el de la planilla).
    void AnchoColumna(int hoja, int col, double caracteres);
    /// Alto fijo de una fila en puntos (sin llamar: automático). La fila existe aunque no tenga celdas.
    void AltoFila(int hoja, int fila, double puntos);
    /// Salto de página manual después de la fila.
    void SaltoDespuesDeFila(int hoja, int fila);
    /// Guarda el libro; lanza std::runtime_error si no se puede escribir el archivo.
    void Guardar(const QString& archivo) const;
    /// El libro entero como bytes del archivo .xlsx.
    QByteArray Contenido() const;

    /// Nombre de columna de planilla: 0 -> "A", 26 -> "AA".
    static QString Columna(int col);

    /// Número de una celda (fila y columna desde 0), guardado como número de la planilla: `numero`
    /// es su texto con punto decimal y sin separador de miles ("1234.5", "-3"); otro texto lanza
    /// std::invalid_argument.
    void EscribirNumero(int hoja, int fila, int col, const QString& numero);
    /// La letra de una celda (fila y columna desde 0): negrita y su color (0xRRGGBB; 0 = el de la
    /// planilla). Vale para el texto o el número que tenga la celda.
    void Letra(int hoja, int fila, int col, bool negrita, unsigned color = 0);

private:
    struct Hoja {
        QString nombre;
        std::map<std::pair<int, int>, QString> celdas;   // (fila, columna) -> texto, en orden
        std::map<int, double> anchos;                    // columna -> caracteres
        std::map<int, double> altos;                     // fila -> puntos
        std::vector<int> saltos;                         // filas tras las que corta la página
        std::set<std::pair<int, int>> numeros;           // (fila, columna) de las celdas numéricas
        std::map<std::pair<int, int>, int> estilos;      // (fila, columna) -> estilo (desde 1)
    };
    std::vector<Hoja> hojas_;
    std::vector<std::pair<bool, unsigned>> letras_;      // estilo i+1: (negrita, color)
};

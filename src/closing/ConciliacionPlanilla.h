#pragma once
// ConciliacionPlanilla: el cruce del extracto del banco (una planilla) con los renglones de la grilla
// de conciliación, sin ventanas ni base: filas del extracto × renglones -> renglones encontrados y
// el texto del resultado de cada fila del extracto.
//
// Dos clases de extracto:
//   cheques         columna 2 el importe (sin signo), 3 el número de cheque (sus últimos 8 caracteres
//                   sin blancos); termina en la primera fila sin número. Se busca el renglón con ese
//                   número y ese Haber.
//   transferencias  columna 1 la fecha, 2 el importe (mayor que 0 entra a la cuenta: se compara el
//                   Debe; si no, el Haber), 5 la referencia (sus primeros 11 caracteres); termina en
//                   la primera fila sin referencia. Se busca el renglón cuya parte contiene la
//                   referencia (sin distinguir mayúsculas), con ese importe y esa fecha.
// Una celda de importe o de fecha vacía deja la de la fila anterior; después de una fila con
// número (o referencia) e importe, el importe vuelve a 0, así una fila siguiente sin importe no
// tiene resultado. La búsqueda empieza siempre en el primer renglón y no saltea los ya encontrados:
// un renglón puede encontrarse otra vez con una fila siguiente. Los importes se comparan exactos.
//
// Una fila cuyo importe o fecha no se pueden leer (un título arriba, una celda con texto) se saltea
// sin resultado y se cuenta; las demás se cruzan igual.
#include "core/base/Importe.h"
#include "platform/HojaLeida.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace ConciliacionPlanilla {

/// Un renglón de la grilla tal como lo compara el cruce.
struct Renglon {
    QString fecha;       // "dd/MM/yyyy"
    QString cliente;     // la parte
    QString nrocheque;
    Importe debe;
    Importe haber;
};

enum class Clase { Cheques, Transferencias };

inline const QString Encontrado = QStringLiteral("VALOR ENCONTRADO");
inline const QString NoEncontrado = QStringLiteral("VALOR NO ENCONTRADO");
/// Columna (desde 0) en que va el resultado de cada fila: la quinta.
constexpr int ColumnaResultado = 4;
/// Filas que se leen como máximo.
constexpr int FilasMaximas = 999999;

struct Resultado {
    /// Los renglones encontrados (posición en la lista de renglones), en el orden en que se
    /// encontraron; uno puede estar más de una vez.
    std::vector<int> encontrados;
    /// El texto del resultado de cada fila del extracto que tuvo uno (fila desde 0).
    std::map<int, QString> textos;
    /// Las filas (desde 1) salteadas por un importe o una fecha que no se pueden leer.
    std::vector<int> ilegibles;
};

Resultado Conciliar(const HojaLeida& extracto, const std::vector<Renglon>& renglones, Clase clase);

/// "Proceso Realizado" y, si hubo filas salteadas, cuántas y cuáles.
QString MensajeFinal(const Resultado& r);

/// Las filas de la hoja activa de un extracto .xlsx (la primera de un .xls), cada celda como texto
/// (fechas "dd/MM/yyyy"). Un libro que no se puede abrir, dañado o que pasa de los límites del lector
/// es ErrorXls con el mensaje del lector, que nombra el archivo.
HojaLeida LeerExtracto(const QString& archivo);
/// Escribe la copia del extracto con el texto del resultado de cada fila en la quinta columna: de
/// un .xlsx, el libro mismo del banco con sus hojas, estilos y columnas (LibroXlsx::GuardarCopiaConTextos);
/// de un .xls, que el programa no escribe, un libro nuevo de una hoja con los textos de sus celdas.
/// Lanza std::runtime_error (ErrorXls si el libro no se puede leer) si no se puede escribir.
void GuardarCopia(const QString& extracto, const HojaLeida& filas, const Resultado& r, const QString& copia);

/// El nombre de la copia con los resultados: el del extracto sin su extensión + "_Conciliado.xlsx".
QString NombreCopia(const QString& extracto);

} // namespace ConciliacionPlanilla

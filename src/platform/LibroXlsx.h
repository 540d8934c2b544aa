#pragma once
// LibroXlsx: lectura de la primera hoja de un libro .xlsx (el zip con QuaZip y el XML de la planilla),
// sin programas de planillas, y la copia de un libro con textos puestos en celdas de su hoja activa.
// Al lado de LibroXls, que lee los .xls viejos.
//
//   const HojaLeida filas = LibroXlsx::LeerPrimeraHoja("/ruta/extracto.xlsx");
//
// La hoja leída (HojaLeida) tiene una fila por cada fila de la hoja hasta la última con celdas y en
// cada una solo las celdas con texto: un texto tal cual, un número como lo guarda la planilla
// ("1500.5", "-3"), una celda con formato de fecha como "dd/MM/yyyy"; una celda que no está es un
// texto vacío. Las partes del libro se leen de a poco, sin descomprimirlas enteras, y la lectura se
// corta apenas el libro pasa de un límite (Limites, o una celda de más de CaracteresCelda). Las
// fallas son ErrorXls con el mensaje en castellano, que nombra el archivo: archivo que no es un
// .xlsx, libro sin hojas, "El libro <archivo> es demasiado grande para leerlo: …" y "El libro
// <archivo> está dañado: …", con la parte (y la fila o la celda) en el mensaje. Es daño, antes de
// leer ninguna parte, un directorio del zip con más de 20.000 partes, con dos partes de un mismo
// nombre o con dos registros sobre los mismos bytes del archivo; y en cada parte: que no se
// descomprima entera, que no esté escrita en UTF-8 o en UTF-16 (o diga otra codificación, o traiga
// bytes que no son de la suya), que no sea un XML bien formado, que traiga una declaración de tipo de
// documento o de entidades, un elemento con más de 128 atributos o elementos anidados a más de 64
// niveles (rechazados antes de que el XML los lea). La hoja es la parte a la que lleva la relación que
// el libro nombra, y tiene que ser una hoja de cálculo (su tipo de contenido, su elemento principal);
// en ella, una referencia que no apunta a ningún lado (un texto compartido que no está, una celda o
// fila fuera de la hoja) o que repite o vuelve atrás (las filas van en orden, y las celdas de cada fila
// también, en su fila) es daño. Una fila o celda sin su referencia (`r`) va después de la anterior.
// Todas leen el libro de su archivo (quien lo tiene en memoria lo escribe antes en uno).
#include "platform/HojaLeida.h"
#include "platform/LibroXls.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <utility>

namespace LibroXlsx {
/// Lo más largo que es el texto de una celda (el valor, o la fórmula) o un texto compartido.
constexpr int CaracteresCelda = 32'767;
/// Lo más que se lee de un libro. Ningún extracto de banco (unos miles de filas de menos de diez
/// columnas, uno o dos millones de bytes de XML) ni lista de precios de un proveedor (decenas de
/// miles de artículos de unas decenas de columnas: decenas de millones de bytes) llega a ellos, y
/// con ellos leer un libro no toma más que unos cientos de megabytes de memoria, cualquiera sea el
/// archivo: cada límite se cuenta mientras se lee, y ningún texto del XML se arma entero en memoria
/// si pasa de lo que cabe en una celda. Las filas son las de la planilla (1.048.576): una fila vacía
/// ocupa unos pocos bytes.
struct Limites {
    /// Bytes de una parte del libro descomprimida (la hoja, los textos compartidos, los estilos).
    qint64 bytesParte = 100'000'000;
    /// Celdas con datos de la hoja.
    qint64 celdas = 2'000'000;
    /// Textos compartidos del libro (cada uno está en una celda por lo menos). Un libro que dice
    /// traer más (uniqueCount) se rechaza sin leerlos.
    qint64 textosCompartidos = 2'000'000;
};

HojaLeida LeerPrimeraHoja(const QString& archivo, const Limites& limites = Limites());
/// La hoja que estaba a la vista al guardar el libro (la primera si el libro no lo dice), igual que
/// LeerPrimeraHoja. Con `formulas`, además el texto de cada celda tal como se escribió: "=" y la
/// fórmula en una celda calculada, el valor en una constante (mismas filas y columnas).
HojaLeida LeerHojaActiva(const QString& archivo, HojaLeida* formulas = nullptr, const Limites& limites = Limites());
/// Escribe en `copia` el mismo libro con cada texto de `textos` ((fila, columna) desde 0) como texto
/// de esa celda de la hoja activa (la que lee LeerHojaActiva); las demás hojas y celdas, los estilos
/// (la celda reemplazada conserva el suyo), los anchos y todo lo demás del libro quedan como estaban.
/// Una celda reemplazada que tenía fórmula la pierde; las que compartían su fórmula quedan con su
/// valor. La copia se escribe en su archivo parte por parte (la memoria que toma es la de la hoja, no
/// la del archivo), y solo queda si se escribió entera. Antes de escribir nada el libro se lee como lo
/// lee LeerHojaActiva: un libro que la lectura rechaza (o que pasa de los límites) es ErrorXls con su
/// aviso; una copia que no se puede escribir, std::runtime_error. En los dos casos el archivo `copia`
/// queda como estaba.
void GuardarCopiaConTextos(const QString& archivo, const QString& copia, const std::map<std::pair<int, int>, QString>& textos);
}

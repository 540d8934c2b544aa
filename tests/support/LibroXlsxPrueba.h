#pragma once
// Lectura de un libro .xlsx escrito por el programa, para las pruebas: una parte del zip por su
// nombre y los nombres de sus hojas.
//
//   EXPECT_EQ(HojasLibroXlsx(archivo), (QStringList{"Cuenta Corriente", "Caja"}));
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

/// Una parte del zip por su nombre ("xl/workbook.xml"), leída desde el directorio central; vacía si no está.
QByteArray ParteLibroXlsx(const QString& libro, const QString& parte);
/// Los nombres de las hojas, en su orden.
QStringList HojasLibroXlsx(const QString& libro);
/// Un libro de una hoja cuya parte de la hoja dice medir `declarados` bytes descomprimida (guardada
/// en el zip tal cual, con ese tamaño declarado y unos pocos bytes de verdad): un libro chico que se
/// descomprimiría en más de lo que se lee, sin escribir tantos bytes.
void EscribirLibroXlsxInflado(const QString& ruta, qint64 declarados);
/// Un libro con estas partes (nombre dentro del zip y contenido), cada una comprimida como las
/// guarda una planilla.
void EscribirLibroXlsxPartes(const QString& ruta, const QList<QPair<QString, QByteArray>>& partes);
/// Un libro con las partes `partes` y, al final, la parte `parte` escrita de a poco como la sucesión de
/// `tramos` (cada texto tantas veces como dice), con la compresión más alta: una parte de cientos de
/// millones de bytes repetidos queda en un archivo de unos cien kilobytes.
///
///   EscribirLibroXlsxRepetido(ruta, {}, "xl/worksheets/sheet1.xml", {{"<worksheet>", 1}, {"<a>", 33'000'000}});
void EscribirLibroXlsxRepetido(const QString& ruta, const QList<QPair<QString, QByteArray>>& partes, const QString& parte,
                               const QList<QPair<QByteArray, qint64>>& tramos);
/// Sobrescribe `cuantos` bytes de los datos comprimidos de la parte `parte` del libro, desde el byte
/// `desde` de esos datos (sin pasar de su fin), y deja el directorio del zip como estaba: el libro
/// que se dañó en un disco o a mitad de una copia.
void DanarParteLibroXlsx(const QString& libro, const QString& parte, qsizetype desde = 40, qsizetype cuantos = 60);
/// Cambia una letra del nombre de la parte `parte` en el directorio del zip (la última antes de la
/// extensión), sin tocar sus datos: el libro cuyo directorio se dañó y ya no encuentra esa parte.
void DanarNombreParteLibroXlsx(const QString& libro, const QString& parte);
/// Una entrada de un zip escrito byte por byte: su nombre y sus datos, guardados sin comprimir. Con
/// `comoLa` (la posición de una entrada anterior), su registro del directorio apunta a los datos de
/// aquella en vez de traer los suyos: dos registros que comparten los mismos bytes (su nombre se
/// corta o se completa con "_" hasta el largo del de aquella, como lo pide el lector del zip).
struct EntradaZipPrueba {
    QString nombre;
    QByteArray datos;
    int comoLa = -1;
};
/// El zip con esas entradas en su orden, escrito sin QuaZip (que no escribe directorios así): los
/// libros cuyo directorio miente.
void EscribirZipPrueba(const QString& ruta, const QList<EntradaZipPrueba>& entradas);
/// Las entradas de un libro (cada parte con su nombre y sus datos descomprimidos), en el orden del zip.
QList<EntradaZipPrueba> EntradasLibroXlsx(const QString& libro);
/// Un libro cuyo directorio del zip miente: cómo es, sus entradas y lo que dice el aviso de su daño
/// (después de "El libro <archivo> está dañado: ").
struct DirectorioQueMientePrueba {
    QString nombre;
    QList<EntradaZipPrueba> entradas;
    QString motivo;
};
/// Las entradas `partes` de un libro con trescientos registros más del directorio sobre los datos de
/// su parte `parte` (con nombres de su largo), con esa parte dos veces, y con 20.000 partes vacías más.
QList<DirectorioQueMientePrueba> DirectoriosQueMienten(const QList<EntradaZipPrueba>& partes, const QString& parte);

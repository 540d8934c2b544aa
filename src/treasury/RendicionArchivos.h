#pragma once
// Los archivos de intercambio de la rendición de una sucursal: la sucursal que lleva su propia base
// escribe sus movimientos de caja sin rendir (con sus asientos, renglones, cheques, IVA y cuenta
// corriente) en archivos de texto y la casa central los lee una vez en su base, con claves nuevas.
//
// Dos disposiciones: el juego de archivos por tabla ("MovCaja" n ".txt", "MovCajaDetalle" n ".txt",
// "Asientos" n ".txt", "Cheques" n ".txt", "IVA" n ".txt", "CtaCte" n ".txt" o "AsientosFabrica" n
// ".txt") y el archivo por secciones ("Rendicion" n ".txt": cada sección empieza con un renglón que
// tiene solo su nombre, MOVCAJA ... CTACTECANCELA).
//
// Un renglón por fila, sin encabezado: todas las columnas de la tabla en su orden, separadas por un
// tabulador, con CR LF, en la página 1252. Null de texto = vacío; Null de otra clase = "0"; números
// con "." decimal y sin ceros de más (1500.5); fechas "dd/MM/yyyy" (con " HH:mm:ss" si tienen hora);
// lógicos "Verdadero" / "Falso". Un tabulador o un salto de línea dentro de un texto se escribe como
// un blanco y un carácter que la página no tiene como "?" (el formato no tiene escape; la exportación
// dice qué campos de qué filas cambió). Al leer se aceptan también "True" / "False" y un renglón
// cortado en dos líneas físicas (de una sucursal que escribió el salto tal cual) se vuelve a unir.
//
// Acá están solo las reglas, sobre recordsets y bytes; clsCajas (clsCajasRendicion.cpp) escribe,
// marca e importa.
#include "core/base/ErrorErp.h"
#include "core/base/LectorRenglones.h"
#include "core/datos/Recordset.h"
#include "platform/ArchivoSeparado.h"
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace RendicionArchivos {

/// El número que congela los contadores de la sucursal (toda exportación reusa el mismo número).
constexpr qint64 NumeroCongelado = 99999999;

// ---- Marcas del archivo por secciones, en su orden.
extern const QString MarcaMovCaja, MarcaAsientos, MarcaDetalle, MarcaCheques, MarcaIva, MarcaCtaCte, MarcaCancela;
QStringList Marcas();

enum class Disposicion { Tablas, Secciones };
/// Tablas (y la sección de filas canceladas, que se lee como CtaCte).
enum class Tabla { MovCaja, Asientos, MovCajaDetalle, CarteraCheques, IVA, CtaCte, CtaCteCancela };

/// c y t de una tabla: las últimas c - 1 columnas de la fila no se llenan desde el archivo (toman
/// el valor por omisión de la casa central) y una fila de menos de N - t + 1 campos sigue en la
/// línea siguiente.
struct Cuentas {
    int c = 0;
    int t = 0;
};
Cuentas CuentasDe(Tabla tabla, Disposicion d);
/// Líneas de continuación que admite una fila (dos los movimientos, una las demás).
int Continuaciones(Tabla tabla);

// ---- Escritura.

/// Un valor como va en el archivo (antes de pasar a la página de códigos).
QString Valor(const QVariant& v, int tipoAdo);
/// Los campos de la fila actual. `reemplazos`: columnas (sin distinguir mayúsculas) que se escriben
/// con otro valor en su lugar ("Rendicion", "FechaRendicion" de los movimientos).
QStringList CamposFila(const Recordset& rs, const QHash<QString, QString>& reemplazos = {});
/// El renglón de la fila actual por la regla de los archivos (tabulador, sin comillas): sus campos
/// cambiados quedan en `Cambiados()` con el nombre de su columna.
ArchivoSeparado::Registro RenglonFila(const Recordset& rs, const QHash<QString, QString>& reemplazos = {});
/// Una fecha como la escribe el archivo ("dd/MM/yyyy").
QString Fecha(const QDate& d);

// ---- Números de rendición: sucursal y carpeta.

/// Código de la sucursal del bloque del número ("01", "02", ... "23"; "07" también para 70.000.000
/// a 79.999.999); vacío para los demás.
QString CodigoSucursal(qint64 n);
/// El ZonaId que llevan los cheques importados del juego de archivos: el código de la sucursal, salvo
/// en el bloque 70.000.000 a 79.999.999 (queda el del archivo): vacío.
QString ZonaId(qint64 n);
/// Carpeta de donde la casa central lee el juego de archivos de la rendición n (ruta local). La de
/// los números sin sucursal es la carpeta de datos del programa (la "carpeta actual").
QString CarpetaTablas(qint64 n);
/// Carpeta del archivo por secciones: por los dos primeros dígitos ("70" a "73").
QString CarpetaSecciones(qint64 n);
/// Carpeta de la sucursal donde escribe la exportación (ruta local, creada si falta).
QString CarpetaCierre();
/// La ruta del archivo `nombre` en la carpeta (vacía: la de datos del programa).
QString Ruta(const QString& carpeta, const QString& nombre);
/// "MovCaja" + n + ".txt".
QString NombreArchivo(const QString& base, qint64 n);

// ---- Lectura.

/// Reglas de un campo al convertirse a su columna.
enum class Regla {
    Comun,            // por el tipo de la columna: lógicos por la regla común, fechas "0" = Null
    LogicoCheque,     // lógico de un cheque: todo lo que no es "Falso", "False" ni "0" es verdadero
    Redondeo2,        // importe redondeado a dos decimales
    NumeroInicial,    // el número del principio del campo (0 si no hay)
    Recortado         // el texto sin blancos alrededor
};

/// Lector de un archivo de rendición, renglón a renglón: el archivo se lee de a tramos
/// (LectorRenglones), sin tenerlo entero en memoria; uno más grande de lo que el programa toma de una
/// importación, o con un renglón demasiado largo, es un error del archivo.
class Lector {
public:
    /// Abre el archivo (lo recorre una vez para saber si está vacío). Un archivo que falta o no se
    /// puede leer es un error que lo nombra, salvo que no sea obligatorio: entonces queda vacío y
    /// `Existe()` false.
    static Lector DeArchivo(const QString& ruta, bool obligatorio = true);
    Lector(const QString& nombre, const QByteArray& bytes);

    bool Existe() const { return existe_; }
    /// Vacío: sin ningún renglón con algo escrito.
    bool Vacio() const;
    const QString& Nombre() const { return nombre_; }
    /// Número de línea (desde 1) donde empezó la última fila leída.
    int Linea() const { return linea_; }

    enum class Resultado { Fila, Fin, Marca, FinCheques };
    /// Lee la próxima fila para una tabla de `columnas` columnas. Se detiene sin consumirla en una
    /// línea igual a una de `marcas`. Con `cheques`, una línea de un solo campo termina las filas.
    /// Una fila que queda corta después de sus continuaciones es un error "faltan columnas".
    Resultado Leer(int columnas, Tabla tabla, Disposicion d, QStringList& campos, const QStringList& marcas = {},
                   bool cheques = false);
    /// ¿La próxima línea es esa marca? Si lo es la consume.
    bool Marca(const QString& marca);
    /// La próxima línea (sin consumirla); vacía al final.
    QString Proxima() const;
    /// Pasa la próxima línea.
    void Saltar();
    /// ¿No quedan líneas?
    bool AlFinal() const;

    /// Error de la fila leída: "Archivo X, línea N: " + texto.
    ErrorErp Falla(const QString& texto) const;
    /// El campo convertido para la columna (por su tipo y la regla). Un valor que la columna no
    /// admite es un error con el archivo, la línea y la columna.
    QVariant Convertir(const QString& campo, const InfoCampo& columna, Regla regla = Regla::Comun) const;

private:
    Lector(const QString& nombre, LectorRenglones fuente);
    /// Trae la próxima línea a `siguiente_` si no está; false al final.
    bool Cargar() const;
    /// La próxima línea pasa a leída.
    void Consumir();

    QString nombre_;
    mutable LectorRenglones fuente_;
    mutable QString siguiente_;           // la próxima línea, si ya se trajo
    mutable bool haySiguiente_ = false;
    mutable bool fin_ = false;
    int proxima_ = 0;                     // las líneas ya leídas
    int linea_ = 0;
    bool existe_ = true;
    bool vacio_ = true;
};

/// Llena la fila nueva (AddNew ya hecho) del recordset con los campos 1 a N - c. `regla` da la regla
/// de cada columna por su nombre en minúsculas (Comun si no está); `fijos` da el valor de columnas
/// que no salen del archivo (también por nombre en minúsculas).
void LlenarFila(Recordset& rs, const Lector& lector, const QStringList& campos, int c,
                const QHash<QString, Regla>& reglas = {}, const QHash<QString, QVariant>& fijos = {});

/// Tabla de claves viejas y nuevas de una importación (movimientos o renglones de asiento): se
/// anotan en el orden de las filas y se aparean con las filas grabadas en el mismo orden.
class MapaIds {
public:
    void Anotar(qint64 viejo) { viejos_.push_back(viejo); }
    /// Empareja las claves anotadas, en orden, con la columna `campo` de las filas del recordset.
    void Aparear(Recordset& rs, const QString& campo);
    /// Lo mismo con las claves nuevas ya en una lista, en el orden de las anotadas.
    void Aparear(const QVector<qint64>& claves);
    /// La clave nueva del viejo (la primera anotada), o `viejo` si no está.
    qint64 Nuevo(qint64 viejo) const { return nuevos_.value(viejo, viejo); }
    bool Tiene(qint64 viejo) const { return nuevos_.contains(viejo); }
    bool Vacio() const { return nuevos_.isEmpty(); }
    const QVector<qint64>& Nuevos() const { return lista_; }

private:
    QVector<qint64> viejos_, lista_;
    QHash<qint64, qint64> nuevos_;
};

/// Un archivo de rendición malo (falta, no se lee, una fila corta, un valor que la columna no
/// admite, una marca que falta): el texto nombra el archivo y la línea.
ErrorErp ErrorArchivo(const QString& texto);
bool EsErrorArchivo(const ErrorErp& e);

/// El número del principio de un texto (Val): "12abc" = 12, "abc" = 0.
qint64 NumeroInicial(const QString& texto);

/// Enganche de las pruebas: corre entre la escritura de los archivos y la marca de la exportación
/// (un movimiento grabado en ese momento, una muerte del proceso). Nulo en el programa.
void FijarEnganchePrueba(std::function<void()> f);
void CorrerEnganchePrueba();

} // namespace RendicionArchivos

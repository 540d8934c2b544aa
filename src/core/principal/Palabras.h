#pragma once
// Palabras de la caja de comandos de las utilidades ("Sistema" › "Herramientas", "Ejecutar
// Formularios"): el único camino para llegar a un miembro que ninguna pantalla llama (un listado,
// una exportación, un arreglo de datos).
//
// Cada módulo registra sus palabras al cargarse su biblioteca:
//
//   #include "core/principal/Palabras.h"
//
//   ERP_REGISTRAR {
//       Palabras::Registrar(QStringLiteral("GETSALDOS"), QStringLiteral("mnuSaldos"),
//                           {Palabras::Fecha(QStringLiteral("Saldos al")), Palabras::Entero(QStringLiteral("Categoría"))},
//                           [](const Palabras::Respuestas& r) { clsCtaCte().GetSaldos(r.Fecha(0), r.Entero(1)); });
//   }
//
// Al correrla desde la caja: la palabra se rechaza a quien no tiene en ese momento el derecho de su
// ítem del menú (ni a quien su perfil solo deja consultar en él), cada argumento se pide en orden
// con su pregunta (una respuesta mala o una cancelación no corre nada) y después corre el miembro. Una palabra larga (RegistrarLarga) corre dentro de la
// ventana de progreso: el miembro recibe el Progreso y hace sus lecturas con p.Leer(...), fuera
// del hilo de las ventanas y con corte por "Cancelar".
//
// Lo que el miembro pregunta por su cuenta después de los argumentos (una clave que vuelve a pedir
// mientras esté mal escrita, una pregunta que depende de una respuesta anterior) se da al registrar
// la palabra, con el texto con que se pregunta: la lista "Comandos para Ejecutar" muestra todo lo
// que la palabra pide, en orden.
#include "core/base/Importe.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <limits>

class Progreso;

namespace Palabras {

/// Clases de argumento: lo que se pide y lo que el miembro recibe.
enum class Tipo {
    Fecha,          // dd/MM/yyyy (propone la de hoy)                   -> QDate
    Numero,         // con decimales, "." decimal                        -> Importe
    Entero,         // sin decimales (un id, una cantidad)               -> qint64
    Texto,          // lo escrito, sin blancos alrededor (puede quedar vacío) -> QString
    SiNo,           // pregunta Sí / No / Cancelar                       -> bool
    Archivo,        // un archivo que existe, para leer                  -> QString (ruta)
    ArchivoNuevo    // dónde escribir un archivo                         -> QString (ruta)
};

struct Argumento {
    Tipo tipo = Tipo::Texto;
    QString pregunta;   // el texto con que se pide
    QString filtro;     // solo archivos: "Texto (*.txt)|*.txt" (vacío = todos)
    /// Lo que el cuadro trae escrito al abrirse y lo que vale una respuesta en blanco. Un número o
    /// un texto cuya pregunta ofrece el 0 ("Cliente (0 = todos)", "Depósito (0, todos)", "0 todas")
    /// propone "0": Enter sin escribir nada es ese "todos", no un error. Un número que no lo es se
    /// avisa y se vuelve a pedir.
    QString propuesta;
    /// Solo números enteros: los límites del campo que recibe la respuesta (un punto de venta, un número
    /// de comprobante) o, si no, los del tipo. Una respuesta fuera de ellos se dice con sus límites y se
    /// vuelve a pedir, nunca llega al miembro como otro número.
    qint64 minimo = std::numeric_limits<qint64>::min();
    qint64 maximo = std::numeric_limits<qint64>::max();
};
/// ¿La pregunta ofrece el 0: dice qué quiere decir ("(0 = todos)", ", 0 = ninguno") o lo da por
/// todos o ninguno con otra escritura ("(0, todos)", "0 todas", "todos = 0")?
bool OfreceCero(const QString& pregunta);
Argumento Fecha(const QString& pregunta);
Argumento Numero(const QString& pregunta);
Argumento Entero(const QString& pregunta);
/// Un número entero entre `minimo` y `maximo` (los del campo que lo recibe).
Argumento Entero(const QString& pregunta, qint64 minimo, qint64 maximo);
/// Un número entero que el miembro recibe como qint16 (una sección, un tipo, una cantidad de copias):
/// de -32,768 a 32,767.
Argumento Entero16(const QString& pregunta);
/// Un número entero que el miembro recibe como int (qint32): de -2,147,483,648 a 2,147,483,647.
Argumento Entero32(const QString& pregunta);
/// El punto de venta de un comprobante: de 1 a 99,998, los que admite el organismo fiscal (y 0 si la
/// pregunta lo ofrece: "(0 = todos)").
Argumento PuntoDeVenta(const QString& pregunta = QStringLiteral("Punto de venta"));
/// El número de un comprobante: de 1 a 99,999,999 (y 0 si la pregunta lo ofrece).
Argumento NumeroComprobante(const QString& pregunta = QStringLiteral("Número"));
/// Los límites de un punto de venta y de un número de comprobante.
constexpr qint64 PuntoVentaMaximo = 99998;
constexpr qint64 NumeroComprobanteMaximo = 99999999;
Argumento Texto(const QString& pregunta);
Argumento SiNo(const QString& pregunta);
Argumento Archivo(const QString& pregunta, const QString& filtro = QString());
Argumento ArchivoNuevo(const QString& pregunta, const QString& filtro = QString());

/// Un número entero que sale de una respuesta (el id de la cuenta o del código respondidos) y el
/// miembro recibe como int: uno que no cabe es un error de negocio con `sujeto` y sus límites.
int ComoInt(qint64 n, const QString& sujeto);

/// Las respuestas a los argumentos, en su orden, ya convertidas.
class Respuestas {
public:
    Respuestas() = default;
    explicit Respuestas(QVariantList valores) : valores_(std::move(valores)) {}
    QDate Fecha(int i) const { return valores_.value(i).toDate(); }
    ::Importe Numero(int i) const { return ::Importe::Desde(valores_.value(i)); }
    qint64 Entero(int i) const { return valores_.value(i).toLongLong(); }
    /// La respuesta entera que el miembro recibe como qint16: una que no cabe es un error de negocio
    /// con sus límites y la palabra no corre, nunca con otro número.
    qint16 Entero16(int i) const;
    /// La respuesta entera que el miembro recibe como int: una que no cabe es un error de negocio
    /// ("El número \"4294967297\" no está entre ...") y la palabra no corre, nunca con otro número.
    int EnteroInt(int i) const;
    QString Texto(int i) const { return valores_.value(i).toString(); }
    bool SiNo(int i) const { return valores_.value(i).toBool(); }
    QString Archivo(int i) const { return valores_.value(i).toString(); }
    const QVariantList& Valores() const { return valores_; }

private:
    QVariantList valores_;
};

using Miembro = std::function<void(const Respuestas&)>;
using MiembroLargo = std::function<void(const Respuestas&, Progreso&)>;

/// Una palabra registrada.
struct Palabra {
    QString nombre;                 // en mayúsculas
    QString item;                   // ítem del menú cuyo derecho la gobierna (mnuHerramientas, ...)
    QList<Argumento> argumentos;
    QStringList preguntasDelMiembro;   // lo que el miembro pregunta por su cuenta, después de los argumentos
                                       // (una que depende de algo lleva al final "(si …)"; "…" en el
                                       // texto está por una parte que cambia, el comprobante por ejemplo)
    bool larga = false;             // corre bajo la ventana de progreso
    std::function<void(const Respuestas&, Progreso*)> correr;
    /// Todo lo que pide: las preguntas de los argumentos y después las del miembro, en orden.
    QStringList ListaPreguntas() const;
    /// Las mismas, separadas por ", " (lo que muestra la lista de comandos).
    QString Preguntas() const;
    /// Si un texto que se mostró al correrla es una de las preguntas que lista.
    bool Lista(const QString& mostrado) const;
};

/// Registra una palabra. El nombre es el del miembro en mayúsculas (letras, números y "_"); no
/// puede ser "AFIP" ni empezar con "SQL_" (son comandos fijos de la caja) y no se registra dos
/// veces: un nombre inválido o repetido detiene el programa al cargarse, para que se vea enseguida.
/// `preguntasDelMiembro`: los textos de lo que el miembro pregunta por su cuenta, en orden.
void Registrar(const QString& palabra, const QString& item, QList<Argumento> argumentos, Miembro miembro,
               QStringList preguntasDelMiembro = {});
/// Lo mismo para un miembro largo: corre dentro de Progreso::Correr con el título de la palabra.
void RegistrarLarga(const QString& palabra, const QString& item, QList<Argumento> argumentos, MiembroLargo miembro,
                    QStringList preguntasDelMiembro = {});
/// Saca una palabra (las pruebas que registran una por un rato).
void Quitar(const QString& palabra);

/// La palabra de ese texto (sin blancos alrededor, sin distinguir mayúsculas), o nullptr.
const Palabra* Buscar(const QString& texto);
/// Todas, ordenadas por nombre.
QList<const Palabra*> Todas();
/// Las que el usuario que ingresó puede correr (derecho de su ítem), ordenadas por nombre.
QList<const Palabra*> DelUsuario();

/// El rechazo de una palabra a quien no tiene su derecho (basUsuarios::MensajeSinDerecho con la acción
/// "ejecutar" y la palabra entre comillas).
QString MensajeSinDerecho(const QString& palabra);
/// Corre la palabra del texto como desde la caja: derecho, preguntas y miembro. Devuelve false si
/// el texto no es una palabra registrada (no hace nada); true si lo es, haya corrido o no. Una
/// falla del miembro pasa a quien llama.
bool Correr(const QString& texto);

} // namespace Palabras

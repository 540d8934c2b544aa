#pragma once
// Un objetivo de fuzzing: una función que recibe bytes que vienen de afuera (un libro, una respuesta
// de un servicio, un archivo del disco, un texto escrito o pegado) y los pasa al lector del programa
// tal como lo llama el programa. Devuelve 0. Una falla de memoria o de comportamiento indefinido la
// encuentran los sanitizadores; una propiedad que no se cumple (una lectura que no da lo que escribe,
// una cuenta que se da vuelta) la informa Fuzz::Falla, que termina el proceso.
//
//   ERP_OBJETIVO(noticias) {
//       basNoticias::ArmarLineas(QStringLiteral("CLIMA"), Fuzz::Bytes(datos, largo));
//       return 0;
//   }
//
// Con libFuzzer (la compilación de build-fuzz/, ERP_FUZZ_OBJETIVO definido) cada archivo es un
// programa propio: la macro define LLVMFuzzerTestOneInput. En la compilación común los objetivos
// se registran por su nombre y erp_fuzz_repeticion corre con cada uno su corpus y sus hallazgos.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace Fuzz {
using Funcion = int (*)(const uint8_t* datos, size_t largo);
/// Anota el objetivo para la repetición (la compilación común). Devuelve true.
bool Registrar(const char* nombre, Funcion funcion);
/// La función del objetivo con ese nombre, o nullptr.
Funcion Buscar(const QString& nombre);

inline QByteArray Bytes(const uint8_t* datos, size_t largo) {
    return QByteArray(reinterpret_cast<const char*>(datos), qsizetype(largo));
}
/// Escribe los bytes en un archivo propio del proceso (uno por extensión, reescrito en cada
/// entrada) y devuelve su ruta.
QString Archivo(const uint8_t* datos, size_t largo, const QString& extension);
/// Una carpeta propia del proceso, que se borra al terminar.
QString Carpeta();
/// Crea la aplicación de Qt (sin pantalla) si todavía no hay una: imágenes, fuentes.
void PrepararQt();
/// Deja la aplicación de PrepararQt sin terminar al salir del proceso (la de los objetivos que abren
/// bases: su fin correría después de lo que cierra las conexiones).
void DejarAplicacionAlSalir();
/// Una empresa para los objetivos que importan un archivo como lo importa el programa, que graba lo
/// que lee: sus bases en SQLite (el esquema y los datos de referencia de una empresa nueva), armadas
/// la primera vez en la carpeta del proceso, con el objeto sistema, la configuración en esa carpeta y
/// los diálogos contestados solos (nada espera a nadie; lo mostrado no se junta de una entrada a la
/// otra). Devuelve la carpeta de datos del programa. En Empresa.cpp (pide el núcleo del programa).
QString PrepararEmpresa();
/// Una propiedad que no se cumple: escribe el motivo y termina el proceso con abort(), que libFuzzer
/// toma como una falla y guarda la entrada.
[[noreturn]] void Falla(const char* objetivo, const QString& motivo);
/// Si la propiedad con ese nombre está en ERP_FUZZ_OMITIR (nombres separados por comas; los pone
/// scripts/fuzz.sh y la repetición desde tests/fuzz/pendientes/omitidas.txt): la de una falla ya
/// anotada en código que todavía no se corrigió, que no tiene que tapar a las demás. Un nombre sin
/// "::" omite también las propiedades que empiezan con él y "::".
bool Omitida(const QString& propiedad);
} // namespace Fuzz

#ifdef ERP_FUZZ_OBJETIVO
#define ERP_OBJETIVO(nombre)                                                                                 \
    static int ObjetivoFuzz_##nombre(const uint8_t* datos, size_t largo);                                     \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {                               \
        return ObjetivoFuzz_##nombre(datos, largo);                                                           \
    }                                                                                                        \
    static int ObjetivoFuzz_##nombre(const uint8_t* datos, size_t largo)
#else
#define ERP_OBJETIVO(nombre)                                                                                 \
    static int ObjetivoFuzz_##nombre(const uint8_t* datos, size_t largo);                                     \
    [[maybe_unused]] static const bool registrado_##nombre = Fuzz::Registrar(#nombre, ObjetivoFuzz_##nombre); \
    static int ObjetivoFuzz_##nombre(const uint8_t* datos, size_t largo)
#endif

#pragma once
// Titulares para la marquesina de la ventana principal: los ítems de una fuente de noticias
// (RSS) elegida por su nombre, una línea de texto por ítem. Las direcciones de las fuentes son
// valores de la instalación ("Noticias_" + el nombre de la fuente con "_" en lugar de los
// blancos, por ejemplo Noticias_HOROSCOPO); una fuente sin dirección no carga nada. La bajada
// corre fuera del hilo de las ventanas y con tiempo máximo; una falla en cualquier paso deja
// la lista vacía o corta y no se informa.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace basNoticias {

/// Qué línea sale de cada ítem.
enum class Regla { Titulo, TituloDescripcion, Descripcion };

struct Fuente {
    const char* nombre;   // nombre de la fuente, en mayúsculas
    Regla regla;
    int tamanoLetra;      // tamaño de letra de la marquesina; 0 = conserva el que tiene
};
/// Las fuentes conocidas, en el orden de la tabla.
const std::vector<Fuente>& Fuentes();
/// Clave de la instalación con la dirección de la fuente ("Noticias_FUTBOL_NACIONAL").
QString ClaveDireccion(const QString& fuente);

struct Titulares {
    QStringList lineas;
    int tamanoLetra = 0;   // 0 = la marquesina conserva su tamaño
};

/// Lee la fuente (el nombre se compara en mayúsculas). Sin nombre, con un nombre que no está en
/// la tabla o sin dirección configurada no carga nada.
Titulares CargarNoticias(const QString& fuente);
/// Las líneas de un documento ya bajado, por la regla de la fuente (sin bajar nada).
Titulares ArmarLineas(const QString& fuente, const QByteArray& documento);

} // namespace basNoticias

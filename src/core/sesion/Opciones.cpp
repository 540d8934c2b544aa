/*
 * Keeps the installation options in memory as a map from each name to its keys and values, next to
 * a table of names that mean the same option. Names and keys are trimmed and uppercased both when
 * stored and when looked up, so case and outer blanks do not matter.
 */
#include "core/sesion/Opciones.h"
#include "core/datos/basConexiones.h"
#include "core/base/ErrorErp.h"
#include <QHash>
#include <mutex>

namespace {
// nombre en mayúsculas -> (clave en mayúsculas -> valor)
QMap<QString, QMap<QString, QString>> g_opciones;
// nombre en mayúsculas -> todos los nombres de su opción (solo las que tienen más de uno)
QHash<QString, QStringList> g_nombresOpcion;
// Guards both containers. It is not recursive, so code that holds it must not call Opcion or
// another function that locks it.
std::mutex g_mutex;

// Los nombres de la opción (con el mutex tomado).
QStringList NombresDeOpcion(const QString& nombre) {
    const QString n = nombre.trimmed().toUpper();
    auto it = g_nombresOpcion.constFind(n);
    return it == g_nombresOpcion.constEnd() ? QStringList{n} : *it;
}
}

bool Opcion(const QString& nombre) {
    std::lock_guard<std::mutex> l(g_mutex);
    for (const QString& n : NombresDeOpcion(nombre))
        if (g_opciones.contains(n)) return true;
    return false;
}

QString ValorOpcion(const QString& nombre, const QString& clave) {
    std::lock_guard<std::mutex> l(g_mutex);
    const QString c = clave.trimmed().toUpper();
    for (const QString& n : NombresDeOpcion(nombre)) {
        auto it = g_opciones.constFind(n);
        if (it != g_opciones.constEnd() && it->contains(c)) return it->value(c);
    }
    return QString();
}

namespace Opciones {

void Cargar() {
    try {
        Recordset rs = basConexiones::GetRs(QStringLiteral("Select Nombre, Clave, Valor from OpcionesInstalacion"));
        // The new map is filled apart and swapped in under the lock, so a failed read leaves the
        // previous options untouched.
        QMap<QString, QMap<QString, QString>> nuevas;
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString n = rs.Valor(0).toString().trimmed().toUpper();
            if (n.isEmpty()) continue;
            // Indexing creates the entry, so a row turns its option on even when its Valor is
            // null.
            auto& m = nuevas[n];
            const QString c = rs.Valor(1).toString().trimmed().toUpper();
            if (!rs.Valor(2).isNull()) m.insert(c, rs.Valor(2).toString());
        }
        std::lock_guard<std::mutex> l(g_mutex);
        g_opciones = std::move(nuevas);
    }
    ERP_RELANZAR(QStringLiteral("Opciones.Cargar"))
}

void Activar(const QString& nombre, const QMap<QString, QString>& valores) {
    std::lock_guard<std::mutex> l(g_mutex);
    // Indexing turns the option on even with no values given; keys not named in the call keep what
    // they had.
    auto& m = g_opciones[nombre.trimmed().toUpper()];
    for (auto it = valores.constBegin(); it != valores.constEnd(); ++it) m.insert(it.key().trimmed().toUpper(), it.value());
}

void Apagar(const QString& nombre) {
    std::lock_guard<std::mutex> l(g_mutex);
    for (const QString& n : NombresDeOpcion(nombre)) g_opciones.remove(n);
}

void Limpiar() {
    std::lock_guard<std::mutex> l(g_mutex);
    // Only the options go; the joined names stay registered.
    g_opciones.clear();
}

void MismaOpcion(const QStringList& nombres) {
    std::lock_guard<std::mutex> l(g_mutex);
    QStringList todos;
    // Expanding each name merges groups: with A and B already joined, a call with B and C collects
    // A, B and C, and all three then point to that list.
    for (const QString& nombre : nombres)
        for (const QString& n : NombresDeOpcion(nombre))
            if (!todos.contains(n)) todos << n;
    if (todos.size() < 2) return;
    for (const QString& n : todos) g_nombresOpcion.insert(n, todos);
}

} // namespace Opciones

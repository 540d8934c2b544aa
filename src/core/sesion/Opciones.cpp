#include "core/sesion/Opciones.h"
#include "core/datos/basConexiones.h"
#include "core/base/ErrorErp.h"
#include <mutex>

namespace {
// nombre en mayúsculas -> (clave en mayúsculas -> valor)
QMap<QString, QMap<QString, QString>> g_opciones;
std::mutex g_mutex;
}

bool Opcion(const QString& nombre) {
    std::lock_guard<std::mutex> l(g_mutex);
    return g_opciones.contains(nombre.trimmed().toUpper());
}

QString ValorOpcion(const QString& nombre, const QString& clave) {
    std::lock_guard<std::mutex> l(g_mutex);
    auto it = g_opciones.constFind(nombre.trimmed().toUpper());
    if (it == g_opciones.constEnd()) return QString();
    return it->value(clave.trimmed().toUpper());
}

namespace Opciones {

void Cargar() {
    try {
        Recordset rs = basConexiones::GetRs(QStringLiteral("Select Nombre, Clave, Valor from OpcionesInstalacion"));
        QMap<QString, QMap<QString, QString>> nuevas;
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString n = rs.Valor(0).toString().trimmed().toUpper();
            if (n.isEmpty()) continue;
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
    auto& m = g_opciones[nombre.trimmed().toUpper()];
    for (auto it = valores.constBegin(); it != valores.constEnd(); ++it) m.insert(it.key().trimmed().toUpper(), it.value());
}

void Apagar(const QString& nombre) {
    std::lock_guard<std::mutex> l(g_mutex);
    g_opciones.remove(nombre.trimmed().toUpper());
}

void Limpiar() {
    std::lock_guard<std::mutex> l(g_mutex);
    g_opciones.clear();
}

} // namespace Opciones

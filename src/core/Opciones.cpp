/*
 * Keeps the names of the enabled options in one in-memory set shared by all the functions here.
 * Names are trimmed and upper-cased on the way in and on lookup, so " opcionx " finds "OPCIONX".
 */
#include "Opciones.h"
#include "basConexiones.h"
#include "ErrorErp.h"
#include <QSet>

namespace Opciones {
namespace {
// Being a local static, the set is built on first use, whatever the initialization order of other
// files.
QSet<QString>& encendidas() {
    static QSet<QString> s;
    return s;
}
} // namespace

bool Opcion(const QString& nombre) { return encendidas().contains(nombre.trimmed().toUpper()); }

void Cargar() {
    // Cleared before the query, so a failed query leaves no options from an earlier load.
    encendidas().clear();
    try {
        Recordset rs = basConexiones::GetRs(QStringLiteral("select Nombre from OpcionesInstalacion"));
        while (!rs.Eof()) {
            const QString n = rs.Valor(0).toString().trimmed();
            if (!n.isEmpty()) encendidas().insert(n.toUpper());
            rs.MoveNext();
        }
    }
    ERP_RELANZAR(QStringLiteral("Opciones.Cargar"))
}

void Activar(const QString& nombre, bool activa) {
    const QString n = nombre.trimmed().toUpper();
    if (n.isEmpty()) return;
    if (activa) encendidas().insert(n);
    else encendidas().remove(n);
}

void Limpiar() { encendidas().clear(); }

QStringList Activas() {
    QStringList l(encendidas().begin(), encendidas().end());
    // QSet has no fixed order; the names come out in upper case.
    l.sort();
    return l;
}

} // namespace Opciones

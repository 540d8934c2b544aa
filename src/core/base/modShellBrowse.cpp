/*
 * Asks the user for a folder and returns its normalised path; an empty answer stays empty.
 */
#include "core/base/modShellBrowse.h"
#include "core/base/Dialogos.h"
#include <QDir>

namespace modShellBrowse {

QString BuscarCarpeta(QWidget* duenio, const QString& titulo) {
    Q_UNUSED(duenio);
    const QString r = Dialogos::Carpeta(titulo, QString());
    return r.isEmpty() ? QString() : QDir::cleanPath(r);
}

} // namespace modShellBrowse

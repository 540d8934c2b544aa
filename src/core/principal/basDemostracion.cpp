#include "core/principal/basDemostracion.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include <QCoreApplication>
#include <QFileInfo>

namespace basDemostracion {

bool EsBaseDemostracion(const QString& base) {
    if (base == QLatin1String("DEMO")) return true;
    const QString segunda = basGeneral::OpcionInstalacion(QStringLiteral("BaseDemostracion2"));
    return !segunda.isEmpty() && base == segunda;
}

QString ClaveDemostracion() {
    // La clave de demostración abre solo la empresa de demostración: puede estar en la
    // configuración del usuario (la escribe el primer inicio) o en la de la instalación.
    const QString propia = basGeneral::FG_BuscarOpcion(QString::fromLatin1(basGeneral::SeccionInstalacion),
                                                       QStringLiteral("ClaveDemostracion"));
    return propia.isEmpty() ? basGeneral::OpcionInstalacion(QStringLiteral("ClaveDemostracion")) : propia;
}

void AdelantarIngreso(const QString& base) {
    try {
        if (!EsBaseDemostracion(base)) return;
        const QString clave = ClaveDemostracion();
        if (!clave.isEmpty()) basUsuarios::AdelantarVerificacion(QStringLiteral("ADMIN"), clave);
    } catch (...) {
    }
}

void RegistrarBases() {
    const QString base = basGeneral::FG_BuscarOpcion(QStringLiteral("Rutas"), QStringLiteral("DataBase")).trimmed();
    if (base.isEmpty() || !EsBaseDemostracion(base)) return;
    basConexiones::RegistrarBase(base, QStringLiteral("demostracion"));
    const QString seguridad = basGeneral::FG_BuscarOpcion(QStringLiteral("Rutas"), QStringLiteral("DataBaseSistema")).trimmed();
    if (!seguridad.isEmpty() && seguridad != base)
        basConexiones::RegistrarBase(seguridad, QStringLiteral("demostracionsistema"));
}


} // namespace basDemostracion

#include "core/principal/basDemostracion.h"
#include "core/datos/Esquema.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include <QFileInfo>
#include <QSet>
#include <optional>

namespace basDemostracion {

namespace {

const QString ClaseEmpresa = QStringLiteral("demostracion");
const QString ClaseSeguridad = QStringLiteral("demostracionsistema");

/// ¿Es uno de los nombres con que se crea la demostración? ("DEMO" o el valor "BaseDemostracion2"
/// de la instalación.)
bool NombreDeDemostracion(const QString& base) {
    if (base == QLatin1String("DEMO")) return true;
    const QString segunda = basGeneral::OpcionInstalacion(QStringLiteral("BaseDemostracion2"));
    return !segunda.isEmpty() && base == segunda;
}

/// Los pasos de una clase del esquema, como los anota la tabla de pasos ("archivo:número").
QSet<QString> PasosDeClase(const QString& clase) {
    QSet<QString> r;
    for (const Esquema::Paso& p : Esquema::Pasos())
        if (p.clases.contains(clase)) r.insert(p.archivo + QLatin1Char(':') + QString::number(p.numero));
    return r;
}

enum class EstadoBase {
    Nueva,     // no existe o ningún paso del esquema se le aplicó todavía
    Marcada,   // tiene anotado algún paso de la clase
    Ajena,     // ya existe sin ningún paso de la clase
};

/// Lo que dice la tabla de pasos de la base, leída por una conexión de un solo uso: abrirla por
/// el depósito de conexiones le aplicaría el esquema de sus clases (o la crearía) antes de mirarla.
EstadoBase Estado(const QString& base, const QString& clase) {
    const QString cadena = basConexiones::ElegirCadena(base, false);
    if (basConexiones::EsPostgres()) {
        Recordset t = basConexiones::GetRsExterna(
            cadena, QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = ? AND table_name = 'esquemapasos'"),
            {base.toLower()});
        if (t.Valor(0).toLongLong() == 0) return EstadoBase::Nueva;
    } else {
        if (!QFileInfo(basConexiones::ArchivoSQLite(base)).isFile()) return EstadoBase::Nueva;
        Recordset t = basConexiones::GetRsExterna(
            cadena, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND LOWER(name) = 'esquemapasos'"));
        if (t.Valor(0).toLongLong() == 0) return EstadoBase::Nueva;
    }
    Recordset pasos = basConexiones::GetRsExterna(cadena, QStringLiteral("SELECT Archivo, Paso FROM EsquemaPasos"));
    if (pasos.Eof()) return EstadoBase::Nueva;
    const QSet<QString> marca = PasosDeClase(clase);
    for (; !pasos.Eof(); pasos.MoveNext())
        if (marca.contains(pasos.Valor(0).toString() + QLatin1Char(':') + QString::number(pasos.Valor(1).toLongLong())))
            return EstadoBase::Marcada;
    return EstadoBase::Ajena;
}

/// Estado de la base, o nulo sin conexión armada o si no se pudo leer (entonces no es la
/// demostración: nada de ella se le aplica).
std::optional<EstadoBase> EstadoSiSeLee(const QString& base, const QString& clase) {
    if (base.trimmed().isEmpty() || basConexiones::strConexion.trimmed().isEmpty()) return std::nullopt;
    try {
        return Estado(base.trimmed(), clase);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

bool EsBaseDemostracion(const QString& base) { return EstadoSiSeLee(base, ClaseEmpresa) == EstadoBase::Marcada; }

QString ClaveDemostracion() {
    // La clave de demostración abre solo la empresa de demostración: puede estar en la
    // configuración del usuario (la escribe el primer inicio) o en la de la instalación.
    const QString propia = basGeneral::FG_BuscarOpcion(QString::fromLatin1(basGeneral::SeccionInstalacion),
                                                       QStringLiteral("ClaveDemostracion"));
    return propia.isEmpty() ? basGeneral::OpcionInstalacion(QStringLiteral("ClaveDemostracion")) : propia;
}

void AdelantarIngreso(const QString& base) {
    try {
        const QString clave = ClaveDemostracion();
        if (clave.isEmpty() || !EsBaseDemostracion(base)) return;
        basUsuarios::AdelantarVerificacion(QStringLiteral("ADMIN"), clave);
    } catch (...) {
    }
}

void UsuariosDeLasVentas(const QString& base, const QString& seguridad) {
    try {
        if (seguridad.trimmed().isEmpty() || !EsBaseDemostracion(base) || EstadoSiSeLee(seguridad, ClaseSeguridad) != EstadoBase::Marcada)
            return;
        Recordset u = basConexiones::GetRs(QStringLiteral("SELECT UsuarioId FROM Usuarios WHERE Nombre = ?"), {QStringLiteral("CAJERO")}, false,
                                           seguridad.trimmed());
        if (u.Eof()) return;
        const qint64 cajero = u.Valor(0).toLongLong();
        const QString ventas = QStringLiteral(
            "sucurs_c = 7 AND letraa_c = 'B' AND ((tipooo_c = 'FC' AND numero_c BETWEEN 1 AND 3) OR (tipooo_c = 'NC' AND numero_c = 1)) "
            "AND asient_c BETWEEN 31000001 AND 31000004 AND COALESCE(usuarioid_c, 0) <> ?");
        if (basConexiones::GetRs(QStringLiteral("SELECT COUNT(*) FROM CabFac WHERE ") + ventas, {cajero}, false, base.trimmed())
                .Valor(0)
                .toLongLong() == 0)
            return;
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE CabFac SET usuarioid_c = ? WHERE ") + ventas, {cajero, cajero}, base.trimmed());
    } catch (...) {
    }
}

void RegistrarBases() {
    const QString base = basGeneral::FG_BuscarOpcion(QStringLiteral("Rutas"), QStringLiteral("DataBase")).trimmed();
    if (base.isEmpty() || !NombreDeDemostracion(base)) return;
    // Se crea ahora como la demostración, o es la demostración que ya se creó: recibe sus pasos.
    const auto recibe = [](const QString& b, const QString& clase) {
        const std::optional<EstadoBase> e = EstadoSiSeLee(b, clase);
        return e == EstadoBase::Nueva || e == EstadoBase::Marcada;
    };
    if (!recibe(base, ClaseEmpresa)) return;
    basConexiones::RegistrarBase(base, ClaseEmpresa);
    const QString seguridad = basGeneral::FG_BuscarOpcion(QStringLiteral("Rutas"), QStringLiteral("DataBaseSistema")).trimmed();
    if (!seguridad.isEmpty() && seguridad != base && recibe(seguridad, ClaseSeguridad))
        basConexiones::RegistrarBase(seguridad, ClaseSeguridad);
}

} // namespace basDemostracion

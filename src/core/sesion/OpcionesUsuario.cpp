#include "core/sesion/OpcionesUsuario.h"
#include "core/datos/basConexiones.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "core/base/Formato.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

QString& SeccionUsuario = Globales::strSeccionUsuario;

namespace {
// Las opciones tienen siempre sus 76 lugares (el 0 no se usa), también antes de la primera carga.
const bool g_opcionesListas = [] {
    while (Globales::OpcionesUsuario.size() <= CantidadOpcionesUsuario) Globales::OpcionesUsuario << QString();
    return true;
}();
} // namespace

namespace basFunciones {
namespace {

// El valor numérico del comienzo de un texto (blancos al principio, signo, dígitos y decimales),
// 0 si no empieza con un número.
double ValorInicial(const QString& texto) { return Formato::PrefijoNumerico(texto).toDouble(); }

} // namespace

void CargarConfigUsuario() {
    qint64 usuario = 0;
    QString base;
    bool hay = false;
    try {
        if (HaySistema()) {
            usuario = Sistema().UsuarioId;
            base = Sistema().strBaseSistema;
            hay = true;
        }
    } catch (...) {
        hay = false;
    }
    if (hay) {
        CargarConfigUsuario(usuario, base);
        return;
    }
    QStringList vacias;
    for (int n = 0; n <= CantidadOpcionesUsuario; ++n) vacias << QString();
    Globales::OpcionesUsuario = vacias;
    SeccionUsuario.clear();
}

qint64 NumeroSeccionUsuario() {
    const QString texto = SeccionUsuario.trimmed();
    if (texto.isEmpty()) return 0;
    bool ok = false;
    const qint64 n = texto.toLongLong(&ok);
    if (!ok)
        throw ErrorErp(13, QStringLiteral("La sección del usuario no es un número"),
                       QStringLiteral("basFunciones.NumeroSeccionUsuario"));
    return n;
}

QString OpcionUsuario(int n) {
    if (n < 1 || n > CantidadOpcionesUsuario || n >= Globales::OpcionesUsuario.size()) return QString();
    return Globales::OpcionesUsuario.at(n);
}

void CargarConfigUsuario(qint64 usuarioId, const QString& baseSistema) {
    // Nada pasa de un usuario al siguiente: cada carga empieza con las opciones vacías.
    QStringList opciones;
    for (int n = 0; n <= CantidadOpcionesUsuario; ++n) opciones << QString();
    try {
        // Se consulta la base de seguridad misma (y no "base.configuser" desde la empresa):
        // así la base se abre, y se crea si hace falta, en los dos motores.
        Recordset rs = basConexiones::GetRs(
            QStringLiteral("select item, Estado from configuser where usuarioid = ? order by item"), {usuarioId},
            false, baseSistema);
        while (!rs.Eof()) {
            bool ok = false;
            const int item = rs.Valor(QStringLiteral("item")).toInt(&ok);
            if (ok && item >= 1 && item <= CantidadOpcionesUsuario)
                opciones[item] = rs.Valor(QStringLiteral("Estado")).toString().trimmed();
            rs.MoveNext();
        }
    } catch (...) {
        // Las opciones que no se pudieron leer quedan vacías.
    }
    Globales::OpcionesUsuario = opciones;
    SeccionUsuario = opciones.at(43);
}

QVariant EstadoItemUsuario(qint64 usuarioId, int item) {
    return EstadoItemUsuario(usuarioId, item, HaySistema() ? Sistema().strBaseSistema : QString());
}

QVariant EstadoItemUsuario(qint64 usuarioId, int item, const QString& baseSistema) {
    try {
        Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT Estado FROM configuser WHERE usuarioid = ? and item = ?"),
                                            {usuarioId, item}, false, baseSistema);
        if (rs.Eof())
            throw ErrorErp(3021,
                           QStringLiteral("El usuario %1 no tiene configurado el ítem %2").arg(usuarioId).arg(item),
                           QStringLiteral("configuser"));
        return rs.Valor(QStringLiteral("Estado"));
    }
    ERP_RELANZAR(QStringLiteral("basFunciones.EstadoItemUsuario"))
}

QString LeerConfigPC(int numero) {
    try {
        if (numero == 0) return QString();
        QFile f(QDir(Entorno::CarpetaDatos()).filePath(QString::fromLatin1(ArchivoConfigPC)));
        if (!f.exists() || !f.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
        QTextStream in(&f);
        while (!in.atEnd()) {
            const QStringList campos = in.readLine().split(QLatin1Char('|'));
            if (campos.size() != 3) continue;
            if (ValorInicial(campos[0]) == double(numero)) return campos[2].trimmed();
        }
    } catch (...) {
    }
    return QString();
}

} // namespace basFunciones

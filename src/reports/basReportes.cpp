#include "basReportes.h"
#include "core/Entorno.h"
#include <QDir>
#include <QFileInfo>

namespace basReportes {

namespace {
std::function<DatosEmpresa()>& ProvEmpresa() { static std::function<DatosEmpresa()> f; return f; }
std::function<bool(const QString&)>& ProvOpcion() { static std::function<bool(const QString&)> f; return f; }
std::function<QString(const QString&)>& ProvCelular() { static std::function<QString(const QString&)> f; return f; }
EnviadorCorreo& ProvCorreo() { static EnviadorCorreo f; return f; }
DialogoExportar& ProvDialogo() { static DialogoExportar f; return f; }
}

void SetProveedorEmpresa(std::function<DatosEmpresa()> f) { ProvEmpresa() = std::move(f); }
DatosEmpresa Empresa() { return ProvEmpresa() ? ProvEmpresa()() : DatosEmpresa{}; }

void SetProveedorOpcion(std::function<bool(const QString&)> f) { ProvOpcion() = std::move(f); }
bool Opcion(const QString& nombre) { return ProvOpcion() ? ProvOpcion()(nombre) : false; }

void SetNormalizadorCelular(std::function<QString(const QString&)> f) { ProvCelular() = std::move(f); }
QString NormalizarCelular(const QString& numero) {
    return ProvCelular() ? ProvCelular()(numero) : numero.trimmed();
}

void SetEnviadorCorreo(EnviadorCorreo f) { ProvCorreo() = std::move(f); }
bool HayEnviadorCorreo() { return bool(ProvCorreo()); }
void EnviarCorreo(const MensajeCorreo& m, const EventosCorreo& ev) {
    if (ProvCorreo()) ProvCorreo()(m, ev);
}

void SetDialogoExportar(DialogoExportar f) { ProvDialogo() = std::move(f); }
const DialogoExportar& DialogoExportacion() { return ProvDialogo(); }

QString CarpetaRPT() { return QDir(Entorno::CarpetaDatos()).filePath(QStringLiteral("RPT")); }

QString RutaDiseno(const QString& archivo) {
    QString nombre = archivo.trimmed();
    if (QFileInfo(nombre).suffix().isEmpty() || !nombre.contains(QLatin1Char('.'))) nombre += QStringLiteral(".rpx");
    // Solo un nombre de archivo: nada fuera de la carpeta de diseños.
    if (nombre.contains(QLatin1Char('/')) || nombre.contains(QLatin1Char('\\')) || nombre.startsWith(QLatin1Char('.')))
        return QString();
    const QDir rpt(CarpetaRPT());
    for (const QString& n : {nombre, nombre.toLower(), nombre.left(nombre.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".rpx"),
                             nombre.left(nombre.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".RPX")}) {
        if (QFileInfo::exists(rpt.filePath(n))) return rpt.filePath(n);
        const QString recurso = QStringLiteral(":/RPT/") + n;
        if (QFileInfo::exists(recurso)) return recurso;
    }
    return QString();
}

} // namespace basReportes

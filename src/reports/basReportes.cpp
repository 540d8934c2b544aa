/*
 * Supplies the reports with company data, options, cell phone formatting and an export dialog
 * without fixing who provides them. Each of these four has a slot holding a function, which a
 * setter fills and a getter reads. While its slot is empty, each of the first three falls back to
 * the program's own objects, and the dialog getter returns an empty function for the caller to
 * test. The rest shows the current error and finds design files on disk or among the built-in
 * resources.
 */
#include "basReportes.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/clsSistema.h"
#include "core/sesion/basFuncionesClaves.h"
#include <QDir>
#include <QFileInfo>

namespace basReportes {

namespace {
// The slot is a local static built on first use, so a setter that runs while other globals are
// still being built finds it ready.
std::function<DatosEmpresa()>& ProvEmpresa() { static std::function<DatosEmpresa()> f; return f; }
std::function<bool(const QString&)>& ProvOpcion() { static std::function<bool(const QString&)> f; return f; }
std::function<QString(const QString&)>& ProvCelular() { static std::function<QString(const QString&)> f; return f; }
DialogoExportar& ProvDialogo() { static DialogoExportar f; return f; }
}

void SetProveedorEmpresa(std::function<DatosEmpresa()> f) { ProvEmpresa() = std::move(f); }
DatosEmpresa Empresa() {
    if (ProvEmpresa()) return ProvEmpresa()();
    DatosEmpresa e;
    // With neither provider nor system object, the caller gets empty texts and EmpresaId 0.
    if (!HaySistema()) return e;
    clsSistema& s = Sistema();
    e.Empresa = s.Empresa;
    e.cuit = s.cuit;
    e.IngBrutos = s.IngBrutos;
    e.Direccion = s.Direccion;
    e.Localidad = s.Localidad;
    e.provincia = s.provincia;
    e.EmpresaId = s.EmpresaId;
    e.BaseSistema = s.strBaseSistema;
    return e;
}

void SetProveedorOpcion(std::function<bool(const QString&)> f) { ProvOpcion() = std::move(f); }
bool Opcion(const QString& nombre) { return ProvOpcion() ? ProvOpcion()(nombre) : ::Opcion(nombre); }

void SetNormalizadorCelular(std::function<QString(const QString&)> f) { ProvCelular() = std::move(f); }
QString NormalizarCelular(const QString& numero) {
    if (ProvCelular()) return ProvCelular()(numero);
    QString n = numero;
    return basFunciones::NormalizarCelular(n);
}

void SetDialogoExportar(DialogoExportar f) { ProvDialogo() = std::move(f); }
const DialogoExportar& DialogoExportacion() { return ProvDialogo(); }

void MostrarFalla(const QString& titulo, const QString& separador) {
    const ErrorErp e = Err::Actual();
    Dialogos::Mensaje(QString::number(e.Number) + separador + e.Description, Dialogos::Exclamacion, titulo);
}

QString CarpetaRPT() { return QDir(Entorno::CarpetaDatos()).filePath(QStringLiteral("RPT")); }

QString RutaDiseno(const QString& archivo) {
    QString base = archivo.trimmed();
    if (base.endsWith(QStringLiteral(".rpx"), Qt::CaseInsensitive)) base.chop(4);
    // Solo un nombre de archivo: nada fuera de la carpeta de diseños (un nombre vacío es ".rpx").
    if (base.isEmpty() || base.contains(QLatin1Char('/')) || base.contains(QLatin1Char('\\')) || base.startsWith(QLatin1Char('.')))
        return QString();
    const QDir rpt(CarpetaRPT());
    // Each spelling is looked up on disk and then in the resources before the next is tried:
    // "Ventas" gives Ventas.rpx, Ventas.RPX and ventas.rpx, which matters where file names are
    // case sensitive.
    for (const QString& n : {base + QStringLiteral(".rpx"), base + QStringLiteral(".RPX"), base.toLower() + QStringLiteral(".rpx")}) {
        if (QFileInfo(rpt.filePath(n)).isFile()) return rpt.filePath(n);
        const QString recurso = QStringLiteral(":/RPT/") + n;
        if (QFileInfo::exists(recurso)) return recurso;
    }
    return QString();
}

} // namespace basReportes

#include "Objetivo.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Fuzz {

namespace {
QHash<QString, Funcion>& Tabla() {
    static QHash<QString, Funcion> t;
    return t;
}
} // namespace

bool Registrar(const char* nombre, Funcion funcion) {
    Tabla().insert(QString::fromLatin1(nombre), funcion);
    return true;
}

Funcion Buscar(const QString& nombre) { return Tabla().value(nombre, nullptr); }

QString Carpeta() {
    static QTemporaryDir carpeta(QDir::tempPath() + QStringLiteral("/erp-fuzz-XXXXXX"));
    return carpeta.path();
}

QString Archivo(const uint8_t* datos, size_t largo, const QString& extension) {
    const QString ruta = Carpeta() + QStringLiteral("/entrada.") + extension;
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(reinterpret_cast<const char*>(datos), qint64(largo)) != qint64(largo))
        Falla("Archivo", QStringLiteral("no se pudo escribir ") + ruta);
    return ruta;
}

namespace {
/// La aplicación de Qt de los objetivos: se termina al salir, en el orden en que se creó (antes que
/// lo que se creó antes que ella).
std::unique_ptr<QApplication>& Aplicacion() {
    static std::unique_ptr<QApplication> a;
    return a;
}
} // namespace

void PrepararQt() {
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nombre[] = "erp_fuzz";
    static char* argv[] = {nombre, nullptr};
    Aplicacion() = std::make_unique<QApplication>(argc, argv);
}

QString PrepararEmpresa() {
    static std::shared_ptr<Dialogos::Guionado> dialogos;
    static const QString datos = [] {
        PrepararQt();
        const QString carpeta = Carpeta() + QStringLiteral("/empresa");
        QDir().mkpath(carpeta + QStringLiteral("/bases"));
        Entorno::FijarZonaHoraria();
        Entorno::SetCarpetaDatos(carpeta);
        // La configuración de la máquina nunca entra.
        qputenv("ERP_CONFIG", (carpeta + QStringLiteral("/ERP.ini")).toUtf8());
        qputenv("ERP_CONFIG_SISTEMA", (carpeta + QStringLiteral("/sistema.ini")).toUtf8());
        Entorno::SetTerminador([](int codigo) { Falla("PrepararEmpresa", QStringLiteral("el programa quiso terminar con %1").arg(codigo)); });
        dialogos = std::make_shared<Dialogos::Guionado>(false);
        Dialogos::Instalar(dialogos);
        const std::pair<const char*, const char*> bases[] = {
            {"Empresa", "empresa"}, {"Sistema", "sistema"}, {"Contabilidad", "contabilidad"}, {"CtaCte", "ctacte"}, {"Empresas", "empresas"}};
        for (const auto& [base, clase] : bases) basConexiones::RegistrarBase(QLatin1String(base), QLatin1String(clase));
        basConexiones::strConexion = basConexiones::ArmarCadena(QStringLiteral("SQLite"), carpeta + QStringLiteral("/bases"), QString(), QString(),
                                                                QStringLiteral("Empresa"));
        basConexiones::strBaseEmpresa = QStringLiteral("Empresa");
        SetSistema(std::make_unique<clsSistema>());
        Sistema().StrSistema = QStringLiteral("ERP");
        Sistema().strBase = QStringLiteral("Empresa");
        Sistema().strBaseSistema = QStringLiteral("Sistema");
        Sistema().strBaseContabilidad = QStringLiteral("Contabilidad");
        Sistema().strBaseCtaCte = QStringLiteral("CtaCte");
        // Las bases se crean al abrirlas por primera vez.
        (void)basConexiones::GetRs(QStringLiteral("SELECT 1"));
        Sistema().AbrirRs();   // los parámetros de la empresa
        // Al salir, la aplicación no se termina: su fin llamaría a los que se anotaron para cerrar las
        // conexiones y los hilos de lectura, y esos ya terminaron (el programa la termina al salir de
        // main, antes que ellos). Queda a la vista, así no es memoria perdida.
        std::atexit([] {
            static QApplication* sinTerminar = nullptr;
            sinTerminar = Aplicacion().release();
        });
        return carpeta;
    }();
    dialogos->Limpiar();
    return datos;
}

bool Omitida(const QString& propiedad) {
    static const QStringList omitidas = qEnvironmentVariable("ERP_FUZZ_OMITIR").split(QLatin1Char(','), Qt::SkipEmptyParts);
    // "basPrecioExacto" omite todas las de ese nombre ("basPrecioExacto::ConIvaExacto", ...).
    return omitidas.contains(propiedad) || omitidas.contains(propiedad.section(QStringLiteral("::"), 0, 0));
}

void Falla(const char* objetivo, const QString& motivo) {
    std::fprintf(stderr, "\n==== %s: %s\n", objetivo, motivo.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

} // namespace Fuzz

#include "Objetivo.h"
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

void DejarAplicacionAlSalir() {
    // Al salir, la aplicación no se termina: su fin llamaría a los que se anotaron para cerrar las
    // conexiones y los hilos de lectura, y esos ya terminaron (el programa la termina al salir de
    // main, antes que ellos). Queda a la vista, así no es memoria perdida.
    std::atexit([] {
        [[maybe_unused]] static QApplication* sinTerminar = nullptr;
        sinTerminar = Aplicacion().release();
    });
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

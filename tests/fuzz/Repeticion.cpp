// erp_fuzz_repeticion OBJETIVO CARPETA...: corre una vez el objetivo de fuzzing con cada archivo de
// las carpetas (el corpus y los hallazgos), con los topes de scripts/fuzz.sh: 10 segundos por
// entrada y 2048 MB de memoria más la que el proceso ya tenía al empezar. Una falla termina el
// proceso (el objetivo aborta, o el tope lo corta) con el nombre de la entrada en la salida de errores;
// si todas pasan, dice cuántas y sale con 0. Una carpeta que falta es un error, salvo la de hallazgos
// (un objetivo sin ninguno todavía). Con ERP_FUZZ_OMITIDAS_ARCHIVO (pendientes/omitidas.txt), las
// propiedades omitidas que le dio ctest (ERP_FUZZ_OMITIR) tienen que ser los renglones de ese archivo
// que no son comentarios: otra cosa no se repite.
#include "Objetivo.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr unsigned SegundosEntrada = 10;
constexpr rlim_t MegasEntrada = 2048;

char g_entrada[4096];

extern "C" void Vencida(int) {
    const char aviso[] = "\n==== la entrada pasó de 10 segundos: ";
    [[maybe_unused]] ssize_t n = write(2, aviso, sizeof aviso - 1);
    n = write(2, g_entrada, strlen(g_entrada));
    n = write(2, "\n", 1);
    _exit(70);
}

void AcotarMemoria() {
    long paginas = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld", &paginas) != 1) paginas = 0;
        std::fclose(f);
    }
    const rlim_t tope = rlim_t(paginas) * rlim_t(sysconf(_SC_PAGESIZE)) + MegasEntrada * 1024 * 1024;
    const rlimit r{tope, tope};
    setrlimit(RLIMIT_AS, &r);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "uso: %s OBJETIVO CARPETA...\n", argv[0]);
        return 2;
    }
    const QString nombre = QString::fromLocal8Bit(argv[1]);
    const Fuzz::Funcion objetivo = Fuzz::Buscar(nombre);
    if (!objetivo) {
        std::fprintf(stderr, "No hay un objetivo de fuzzing \"%s\"\n", argv[1]);
        return 2;
    }
    const QString omitidas = qEnvironmentVariable("ERP_FUZZ_OMITIDAS_ARCHIVO");
    if (!omitidas.isEmpty()) {
        QFile f(omitidas);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "No se puede leer %s\n", qPrintable(omitidas));
            return 2;
        }
        QStringList renglones;
        for (const QByteArray& r : f.readAll().split('\n'))
            if (!r.isEmpty() && !r.startsWith('#')) renglones << QString::fromUtf8(r);
        const QString esperadas = renglones.join(QLatin1Char(',')), dadas = qEnvironmentVariable("ERP_FUZZ_OMITIR");
        if (dadas != esperadas) {
            std::fprintf(stderr, "Las propiedades omitidas (ERP_FUZZ_OMITIR \"%s\") no son las de %s (\"%s\")\n", qPrintable(dadas),
                         qPrintable(omitidas), qPrintable(esperadas));
            return 2;
        }
    }
    QStringList entradas;
    for (int i = 2; i < argc; ++i) {
        const QString carpeta = QString::fromLocal8Bit(argv[i]);
        if (!QDir(carpeta).exists()) {
            if (i == 2) {
                std::fprintf(stderr, "No existe la carpeta %s\n", argv[i]);
                return 2;
            }
            continue;
        }
        QDirIterator it(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) entradas << it.next();
    }
    std::sort(entradas.begin(), entradas.end());
    std::signal(SIGALRM, Vencida);
    AcotarMemoria();
    for (const QString& e : entradas) {
        QFile f(e);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "No se puede leer %s\n", qPrintable(e));
            return 2;
        }
        const QByteArray bytes = f.readAll();
        const QByteArray ruta = e.toLocal8Bit();
        std::snprintf(g_entrada, sizeof g_entrada, "%s", ruta.constData());
        std::fprintf(stderr, "%s\n", ruta.constData());
        alarm(SegundosEntrada);
        objetivo(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
        alarm(0);
    }
    std::printf("%lld entradas de %s: ninguna falla\n", static_cast<long long>(entradas.size()), argv[1]);
    return 0;
}

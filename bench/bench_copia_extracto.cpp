// La copia con los resultados de "Conciliar Planilla" de un extracto .xlsx de N filas (por omisión
// 120.000; --renglones=N) junto a la lectura del mismo extracto: la copia (el libro del banco con el
// texto del resultado de cada fila en su quinta columna, escrita parte por parte en su archivo) se
// pide en unas dos veces la lectura, en tiempo y en memoria. Sin base de datos. Informa p50 y p95 en
// ms de cada una y lo más de memoria que tomó por encima de la que ya ocupaba el programa y, al
// final, la razón entre las medianas y entre las memorias.
//
// Con --libro=archivo.xlsx, en cambio, lee y copia una sola vez ese libro (uno hostil, por ejemplo) y
// dice cuánto tardó cada una, cuánta memoria tomó y cómo terminó (las filas, o el aviso del lector).
//
//   build-bench/bench/bench_copia_extracto [--renglones=120000] [opciones de Google Benchmark]
//   build-bench/bench/bench_copia_extracto --libro=/ruta/hostil.xlsx
#include "MedicionBench.h"
#include "closing/ConciliacionPlanilla.h"
#include "platform/GrillaPlanilla.h"
#include "platform/LibroXls.h"
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace {

qint64 g_filas = 120000;
double g_lectura = 0, g_copia = 0;        // medianas en ms
double g_memLectura = 0, g_memCopia = 0;  // lo más de memoria tomada, en MB

/// Un valor de /proc/self/status ("VmHWM", "VmRSS"), en kB.
qint64 EstadoKb(const char* clave) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith(clave)) return l.mid(qsizetype(qstrlen(clave)) + 1).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

/// Lo más de memoria residente que toma `hacer` por encima de la que ya ocupa el proceso, en MB: antes
/// se devuelve al sistema la memoria libre y el pico del proceso vuelve a cero (/proc/self/clear_refs).
double MemoriaTomadaMb(const std::function<void()>& hacer) {
    malloc_trim(0);
    const int c = ::open("/proc/self/clear_refs", O_WRONLY);
    if (c >= 0) {
        if (::write(c, "5", 1) != 1) std::fprintf(stderr, "no se pudo volver a cero el pico de memoria\n");
        ::close(c);
    }
    const qint64 antes = EstadoKb("VmRSS:");
    hacer();
    return double(EstadoKb("VmHWM:") - antes) / 1024.0;
}

/// Un extracto de cheques como los del banco: fecha, importe, número de cheque y concepto.
const QString& Extracto() {
    static QTemporaryDir dir;
    static const QString ruta = [] {
        const QString r = dir.filePath(QStringLiteral("extracto.xlsx"));
        GrillaPlanilla libro;
        const int h = libro.AgregarHoja(QStringLiteral("Movimientos"));
        for (int f = 0; f < g_filas; ++f) {
            libro.Escribir(h, f, 0, QStringLiteral("%1/03/2024").arg(f % 28 + 1, 2, 10, QLatin1Char('0')));
            libro.EscribirNumero(h, f, 1, QStringLiteral("-%1.%2").arg(f * 37 % 100000).arg(f % 100, 2, 10, QLatin1Char('0')));
            libro.Escribir(h, f, 2, QStringLiteral("%1").arg(f * 7919 % 100000000, 8, 10, QLatin1Char('0')));
            libro.Escribir(h, f, 3, QStringLiteral("DEBITO CHEQUE"));
        }
        libro.Guardar(r);
        std::fprintf(stderr, "extracto de %lld filas: %lld bytes\n", static_cast<long long>(g_filas), static_cast<long long>(QFileInfo(r).size()));
        return r;
    }();
    return ruta;
}

void LecturaDelExtracto(benchmark::State& s) {
    s.counters["filas"] = double(MedicionBench::Medir(s, [] { return qint64(ConciliacionPlanilla::LeerExtracto(Extracto()).size()); }, &g_lectura));
    g_memLectura = MemoriaTomadaMb([] { (void)ConciliacionPlanilla::LeerExtracto(Extracto()); });
    s.counters["memoria_mb"] = g_memLectura;
}

/// El resultado de cada fila, como lo deja el cruce.
ConciliacionPlanilla::Resultado ResultadosDe(const HojaLeida& filas) {
    ConciliacionPlanilla::Resultado r;
    for (int f = 0; f < filas.size(); ++f) r.textos[f] = f % 3 ? ConciliacionPlanilla::NoEncontrado : ConciliacionPlanilla::Encontrado;
    return r;
}

void CopiaDelExtracto(benchmark::State& s) {
    // La lectura y los resultados, fuera de la medición.
    const HojaLeida filas = ConciliacionPlanilla::LeerExtracto(Extracto());
    const ConciliacionPlanilla::Resultado r = ResultadosDe(filas);
    const QString copia = ConciliacionPlanilla::NombreCopia(Extracto());
    const auto copiar = [&] {
        ConciliacionPlanilla::GuardarCopia(Extracto(), filas, r, copia);
        return qint64(filas.size());
    };
    MedicionBench::Medir(s, copiar, &g_copia);
    g_memCopia = MemoriaTomadaMb([&] { copiar(); });
    s.counters["filas"] = double(filas.size());
    s.counters["bytes_copia"] = double(QFileInfo(copia).size());
    s.counters["memoria_mb"] = g_memCopia;
}

/// --libro: la lectura y la copia de ese libro, una vez cada una.
int MedirLibro(const QString& libro) {
    const QString copia = ConciliacionPlanilla::NombreCopia(libro);
    QFile::remove(copia);
    HojaLeida filas;
    const auto medir = [](const char* que, const std::function<QString()>& hacer) {
        QString resultado;
        QElapsedTimer reloj;
        reloj.start();
        const double mb = MemoriaTomadaMb([&] {
            try {
                resultado = hacer();
            } catch (const ErrorXls& e) {
                resultado = e.Mensaje();
            } catch (const std::exception& e) {
                resultado = QString::fromUtf8(e.what());
            }
        });
        std::printf("%s: %lld ms, %.1f MB: %s\n", que, static_cast<long long>(reloj.elapsed()), mb, qPrintable(resultado));
    };
    medir("lectura", [&] {
        filas = ConciliacionPlanilla::LeerExtracto(libro);
        return QStringLiteral("%1 filas").arg(filas.size());
    });
    medir("copia", [&] {
        ConciliacionPlanilla::GuardarCopia(libro, filas, ResultadosDe(filas), copia);
        return QStringLiteral("copia de %1 bytes").arg(QFileInfo(copia).size());
    });
    QFile::remove(copia);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<char*> resto;
    g_filas = MedicionBench::LeerRenglones(argc, argv, resto, g_filas);
    for (char* a : resto)
        if (qstrncmp(a, "--libro=", 8) == 0) return MedirLibro(QString::fromLocal8Bit(a + 8));
    int n = int(resto.size());
    Extracto();
    benchmark::RegisterBenchmark("LecturaDelExtracto", LecturaDelExtracto)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CopiaDelExtracto", CopiaDelExtracto)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&n, resto.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_lectura > 0 && g_copia > 0)
        std::printf("copia del extracto de %lld filas: %.0f ms y %.0f MB; su lectura: %.0f ms y %.0f MB; razón %.2f en tiempo y %.2f en memoria "
                    "(meta: unas 2 veces)\n",
                    static_cast<long long>(g_filas), g_copia, g_memCopia, g_lectura, g_memLectura, g_copia / g_lectura,
                    g_memLectura > 0 ? g_memCopia / g_memLectura : 0.0);
    return 0;
}

// La copia con los resultados de "Conciliar Planilla" de un extracto .xlsx de N filas (por omisión
// 120.000; --renglones=N) junto a la lectura del mismo extracto: la copia (el libro del banco con el
// texto del resultado de cada fila en su quinta columna) se pide en unas dos veces la lectura. Sin
// base de datos. Informa p50 y p95 en ms de cada una y, al final, la razón entre las medianas.
//
//   build-bench/bench/bench_copia_extracto [--renglones=120000] [opciones de Google Benchmark]
#include "MedicionBench.h"
#include "closing/ConciliacionPlanilla.h"
#include "platform/GrillaPlanilla.h"
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

qint64 g_filas = 120000;
double g_lectura = 0, g_copia = 0;   // medianas en ms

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
}

void CopiaDelExtracto(benchmark::State& s) {
    // El resultado de cada fila, como lo deja el cruce; la lectura, fuera de la medición.
    const HojaLeida filas = ConciliacionPlanilla::LeerExtracto(Extracto());
    ConciliacionPlanilla::Resultado r;
    for (int f = 0; f < filas.size(); ++f) r.textos[f] = f % 3 ? ConciliacionPlanilla::NoEncontrado : ConciliacionPlanilla::Encontrado;
    const QString copia = ConciliacionPlanilla::NombreCopia(Extracto());
    MedicionBench::Medir(
        s,
        [&] {
            ConciliacionPlanilla::GuardarCopia(Extracto(), filas, r, copia);
            return qint64(filas.size());
        },
        &g_copia);
    s.counters["filas"] = double(filas.size());
    s.counters["bytes_copia"] = double(QFileInfo(copia).size());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<char*> resto;
    g_filas = MedicionBench::LeerRenglones(argc, argv, resto, g_filas);
    int n = int(resto.size());
    Extracto();
    benchmark::RegisterBenchmark("LecturaDelExtracto", LecturaDelExtracto)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CopiaDelExtracto", CopiaDelExtracto)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&n, resto.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_lectura > 0 && g_copia > 0)
        std::printf("copia del extracto de %lld filas: %.0f ms; su lectura: %.0f ms; razón %.2f (meta: unas 2 veces)\n", static_cast<long long>(g_filas),
                    g_copia, g_lectura, g_copia / g_lectura);
    return 0;
}

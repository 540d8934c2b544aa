#pragma once
// Lo común de los benchmarks sobre la empresa generada: la línea de comandos (--renglones=N, lo
// demás para Google Benchmark) y los percentiles de los tiempos medidos.
//
//   int main(int argc, char** argv) {
//       std::vector<char*> resto;
//       g_renglones = MedicionBench::LeerRenglones(argc, argv, resto, 1000000);
//       ...
//       MedicionBench::Percentiles(s, ms);   // p50_ms y p95_ms en los contadores
#include <benchmark/benchmark.h>
#include <QString>
#include <algorithm>
#include <vector>

namespace MedicionBench {

/// El N de --renglones=N (o `porOmision`); los demás argumentos quedan en `resto`.
inline qint64 LeerRenglones(int argc, char** argv, std::vector<char*>& resto, qint64 porOmision) {
    qint64 renglones = porOmision;
    for (int i = 0; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a.startsWith(QLatin1String("--renglones="))) renglones = a.section(QLatin1Char('='), 1).toLongLong();
        else resto.push_back(argv[i]);
    }
    return renglones;
}

/// p50 y p95 (en ms) de los tiempos de las iteraciones, en los contadores del benchmark.
inline void Percentiles(benchmark::State& s, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    auto percentil = [&ms](double p) { return ms.empty() ? 0.0 : ms[std::min(ms.size() - 1, size_t(p * double(ms.size())))]; };
    s.counters["p50_ms"] = percentil(0.50);
    s.counters["p95_ms"] = percentil(0.95);
}

} // namespace MedicionBench

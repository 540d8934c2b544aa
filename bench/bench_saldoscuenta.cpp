// Los saldos por número de cuenta de todas las partes a un día (clsCtaCte::GetSaldosFecha, el 172
// con los saldos iniciales de las mismas partes) sobre N filas de cuenta corriente (por omisión
// 1.000.000; --renglones=N) de 20.000 partes: desde la llamada hasta el pedido de impresión (el
// grabador de reportes anota el pedido sin armar páginas). SQLite siempre; PostgreSQL cuando
// ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms, las partes y el plan de la consulta.
//
//   build/bench/bench_saldoscuenta [--renglones=1000000] [opciones de Google Benchmark]
#include "EntornoPrueba.h"
#include "GeneradorCtaCte.h"
#include "GeneradorEmpresa.h"
#include "MedicionBench.h"
#include "accounts/clsCtaCte.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "reports/GrabadorReportes.h"
#include <benchmark/benchmark.h>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

using namespace basConexiones;

namespace {

qint64 g_filasSaldos = 1000000;
const QDate HastaSaldos(2024, 12, 31);

struct EmpresaSaldos {
    std::unique_ptr<JuegoDeBases> bases;
    EmpresaGenerada empresa;
    CtaCteGenerada ctacte;
};

QTemporaryDir& CarpetaSaldos() {
    static QTemporaryDir dir;
    return dir;
}

std::map<int, std::unique_ptr<EmpresaSaldos>>& EmpresasSaldos() {
    static std::map<int, std::unique_ptr<EmpresaSaldos>> e;
    return e;
}

// Los saldos de todas las partes; devuelve las partes listadas.
qint64 SaldosDeTodas(clsCtaCte& cc) {
    GrabadorReportes::Guardia g;
    cc.GetSaldosFecha(0, 0, HastaSaldos, QString(), QString(), false, false, false, false, false, false, false, false, false, false);
    return g->Pedidos.empty() ? 0 : g->Pedidos.front().Filas.RecordCount();
}

EmpresaSaldos& EmpresaDeSaldos(Motor m) {
    auto& e = EmpresasSaldos()[int(m)];
    const QString motor = m == Motor::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
    if (!e) {
        e = std::make_unique<EmpresaSaldos>();
        const QString carpeta = CarpetaSaldos().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        QElapsedTimer reloj;
        reloj.start();
        e->empresa = GenerarEmpresa({.renglones = 1000});
        e->ctacte = GenerarCtaCte(e->empresa, {.filas = g_filasSaldos, .filasParteCargada = g_filasSaldos / 10});
        std::fprintf(stderr, "cuentas corrientes generadas (%s): %lld filas en %.1f s\n", qPrintable(motor),
                     static_cast<long long>(e->ctacte.filas), reloj.elapsed() / 1000.0);
        strConexion = e->bases->Cadena();
        Sistema().AbrirRs();
        clsCtaCte cc;
        const qint64 partes = SaldosDeTodas(cc);
        MedicionBench::MostrarPlan(QStringLiteral("%1, saldos de todas las partes (%2 partes)").arg(motor).arg(partes), cc.strSQL,
                                   cc.valoresSQL);
    }
    strConexion = e->bases->Cadena();
    Sistema().AbrirRs();
    return *e;
}

void SaldosPorCuenta(benchmark::State& s) {
    const Motor m = s.range(0) == 1 ? Motor::PostgreSQL : Motor::SQLite;
    EmpresaDeSaldos(m);
    std::vector<double> ms;
    qint64 partes = 0;
    for (auto _ : s) {
        const auto inicio = std::chrono::steady_clock::now();
        clsCtaCte cc;
        partes = SaldosDeTodas(cc);
        const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        s.SetIterationTime(seg);
        ms.push_back(seg * 1000.0);
    }
    MedicionBench::Percentiles(s, ms);
    s.counters["partes"] = double(partes);
    s.SetLabel(QStringLiteral("%1, saldos de todas las partes, %2 filas de cuenta corriente")
                   .arg(m == Motor::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"))
                   .arg(g_filasSaldos)
                   .toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, CarpetaSaldos().path(), g_filasSaldos,
        [] {
            for (const MotorPrueba& m : MotoresDePrueba())
                benchmark::RegisterBenchmark("SaldosPorCuenta", SaldosPorCuenta)
                    ->Args({m.motor == Motor::PostgreSQL ? 1 : 0})
                    ->UseManualTime()
                    ->Iterations(5)
                    ->Unit(benchmark::kMillisecond);
        },
        [] { EmpresasSaldos().clear(); });
}

// Los saldos de todas las partes sobre N filas de cuenta corriente (por omisión 1.000.000;
// --renglones=N) de 20.000 partes (el generador de las cuentas corrientes): los tramos de
// vencimiento (154) y la lista de saldos (151), desde la llamada hasta el recordset listo (la
// lectura corre como en el programa: en la ventana de progreso, en otro hilo). SQLite siempre;
// PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms, las filas y el plan de
// cada consulta.
//
//   build/bench/bench_saldos [--renglones=1000000] [opciones de Google Benchmark]
#include "EntornoPrueba.h"
#include "GeneradorCtaCte.h"
#include "GeneradorEmpresa.h"
#include "MedicionBench.h"
#include "accounts/clsCtaCte.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

using namespace basConexiones;

namespace {

qint64 g_filasSaldos = 1000000;

enum CasoSaldos : int { Tramos = 0, Lista };
const char* const NombresCasoSaldos[] = {"tramos de vencimiento (154) de todas las partes", "lista de saldos (151) de todas las partes"};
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

qint64 CorrerSaldos(CasoSaldos caso, clsCtaCte& cc) {
    clsCtaCte::PedidoSaldos p;
    p.dtehasta = HastaSaldos;
    p.blnVencimientos = caso == Tramos;
    return cc.FilasSaldos(p).RecordCount();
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
        // Cinco categorías repartidas entre las partes generadas (los tramos las unen con JOIN).
        for (int c = 1; c <= 5; ++c)
            EjecutarDirecto(QStringLiteral("INSERT INTO Categorias (CategoriaId, Nombre) VALUES (?, ?)"), {c, QStringLiteral("CATEGORIA %1").arg(c)});
        EjecutarDirecto(QStringLiteral("UPDATE Clientes SET CategoriaId = 1 + ClienteId % 5"));
        EjecutarDirecto(QStringLiteral("ANALYZE"));   // las estadísticas después de cambiar las partes
        Opciones::Activar(QStringLiteral("optFixedNameOrder"));   // sin la pregunta del orden
        for (int caso = Tramos; caso <= Lista; ++caso) {
            clsCtaCte cc;
            const qint64 filas = CorrerSaldos(CasoSaldos(caso), cc);
            MedicionBench::MostrarPlan(QStringLiteral("%1, %2 (%3 filas)").arg(motor, QString::fromUtf8(NombresCasoSaldos[caso])).arg(filas),
                                       cc.strSQL, cc.valoresSQL);
        }
    }
    strConexion = e->bases->Cadena();
    Sistema().AbrirRs();
    Opciones::Activar(QStringLiteral("optFixedNameOrder"));
    return *e;
}

void LecturaSaldos(benchmark::State& s) {
    const Motor m = s.range(0) == 1 ? Motor::PostgreSQL : Motor::SQLite;
    const CasoSaldos caso = CasoSaldos(s.range(1));
    EmpresaDeSaldos(m);
    std::vector<double> ms;
    qint64 filas = 0;
    for (auto _ : s) {
        const auto inicio = std::chrono::steady_clock::now();
        clsCtaCte cc;
        filas = CorrerSaldos(caso, cc);
        const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        s.SetIterationTime(seg);
        ms.push_back(seg * 1000.0);
    }
    MedicionBench::Percentiles(s, ms);
    s.counters["filas"] = double(filas);
    s.SetLabel(QStringLiteral("%1, %2, %3 filas de cuenta corriente")
                   .arg(m == Motor::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"), QString::fromUtf8(NombresCasoSaldos[caso]))
                   .arg(g_filasSaldos)
                   .toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, CarpetaSaldos().path(), g_filasSaldos,
        [] {
            for (const MotorPrueba& m : MotoresDePrueba())
                for (int caso = Tramos; caso <= Lista; ++caso)
                    benchmark::RegisterBenchmark("LecturaSaldos", LecturaSaldos)
                        ->Args({m.motor == Motor::PostgreSQL ? 1 : 0, caso})
                        ->UseManualTime()
                        ->Iterations(5)
                        ->Unit(benchmark::kMillisecond);
        },
        [] { EmpresasSaldos().clear(); }, true);
}

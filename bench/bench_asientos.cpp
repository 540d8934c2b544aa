// Un asiento de 50 renglones grabado por clsContabilidad::GrabarAsientos en su propia transacción,
// sobre un diario vacío y sobre uno de N renglones (por omisión 1.000.000; --renglones=N), y en
// ese diario los primeros asientos de un ejercicio recién cerrado (la secuencia vuelve a empezar).
// SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms y el
// plan de la lectura que numera el asiento.
//
//   build/bench/bench_asientos [--renglones=1000000] [opciones de Google Benchmark]
#include "ContabilidadPrueba.h"
#include "EntornoPrueba.h"
#include "GeneradorEmpresa.h"
#include "MedicionBench.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "ledger/clsContabilidad.h"
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <random>

using namespace basConexiones;

namespace {

constexpr int RenglonesAsiento = 50;
qint64 g_renglones = 1000000;

struct EmpresaBench {
    std::unique_ptr<JuegoDeBases> bases;
    EmpresaGenerada empresa;
};

QTemporaryDir& Carpeta() {
    static QTemporaryDir dir;
    return dir;
}

// El plan de las dos lecturas que numeran un asiento de la sección 12: las filas más altas del
// rango (ejercicio abierto desde el 01/01/2024) y la lectura por la fecha, que corre cuando
// ninguna de ellas es del ejercicio abierto (acá, el primer asiento después de cerrar 2024).
void MostrarPlan(const QString& titulo) {
    // EXPLAIN no se puede preparar en PostgreSQL: los valores (constantes de acá) van en el texto.
    auto fecha = [](const char* f) {
        return EsPostgres() ? QStringLiteral("TIMESTAMP '%1 00:00:00'").arg(QLatin1String(f))
                            : QStringLiteral("'%1 00:00:00'").arg(QLatin1String(f));
    };
    const QString lecturas[] = {
        QStringLiteral("SELECT MAX(CASE WHEN (Fecha > %1) THEN NroAsiento END), COUNT(*) FROM (SELECT * FROM Asientos "
                       "WHERE NroAsiento >= 12000000 AND NroAsiento <= 12999999 ORDER BY NroAsiento DESC LIMIT 100) t")
            .arg(fecha("2023-12-31")),
        QStringLiteral("SELECT MAX(+NroAsiento) FROM Asientos WHERE (Fecha > %1) AND +NroAsiento >= 12000000 "
                       "AND +NroAsiento <= 12999999").arg(fecha("2024-12-31"))};
    std::fprintf(stderr, "\n== plan de la numeración (%s)\n", qPrintable(titulo));
    for (const QString& sql : lecturas) {
        Recordset rs = GetRs((EsPostgres() ? QStringLiteral("EXPLAIN (ANALYZE, BUFFERS) ") : QStringLiteral("EXPLAIN QUERY PLAN ")) + sql);
        std::fprintf(stderr, "   -- %s\n", qPrintable(sql));
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList partes;
            for (int i = 0; i < rs.FieldCount(); ++i) partes << rs.Valor(i).toString();
            std::fprintf(stderr, "   %s\n", qPrintable(partes.join(QStringLiteral(" | "))));
        }
    }
}

// Las empresas generadas, por motor y tamaño (se borran antes de terminar el programa).
std::map<std::pair<int, qint64>, std::unique_ptr<EmpresaBench>>& Empresas() {
    static std::map<std::pair<int, qint64>, std::unique_ptr<EmpresaBench>> empresas;
    return empresas;
}

EmpresaBench& Empresa(Motor m, qint64 renglones) {
    auto& e = Empresas()[{int(m), renglones}];
    if (!e) {
        e = std::make_unique<EmpresaBench>();
        const QString carpeta = Carpeta().path() + QStringLiteral("/%1_%2").arg(int(m)).arg(renglones);
        QDir().mkpath(carpeta);
        e->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        QElapsedTimer reloj;
        reloj.start();
        e->empresa = GenerarEmpresa({.renglones = renglones});
        std::fprintf(stderr, "empresa generada (%s): %lld renglones, %lld asientos, %zu cuentas imputables, %zu partes en %.1f s\n",
                     m == Motor::PostgreSQL ? "PostgreSQL" : "SQLite", static_cast<long long>(e->empresa.renglones),
                     static_cast<long long>(e->empresa.asientos), e->empresa.imputables.size(), e->empresa.partes.size(),
                     reloj.elapsed() / 1000.0);
        MostrarPlan(QStringLiteral("%1, %2 renglones").arg(m == Motor::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"))
                        .arg(renglones));
    }
    strConexion = e->bases->Cadena();
    Sistema().AbrirRs();
    Sistema().intSeccion = QStringLiteral("12");
    return *e;
}

void AsientoDeCincuentaRenglones(benchmark::State& s) {
    const Motor m = s.range(0) == 1 ? Motor::PostgreSQL : Motor::SQLite;
    EmpresaBench& e = Empresa(m, s.range(1));
    // Después del cierre: el ejercicio 2024 cerrado, los asientos de 2025 empiezan la secuencia
    // de nuevo y la lectura del número pasa por los renglones de los ejercicios cerrados.
    const bool despuesDelCierre = s.range(2) == 1;
    const QDate fecha = despuesDelCierre ? QDate(2025, 1, 15) : QDate(2024, 6, 15);
    if (despuesDelCierre) Sistema().Campos(QStringLiteral("FCierreBalance"), QDateTime(QDate(2024, 12, 31), QTime(0, 0)));
    std::mt19937_64 azar(7);
    std::vector<double> ms;
    for (auto _ : s) {
        std::vector<RenglonAsientoPrueba> renglones;
        // La mitad al debe y la otra mitad al haber con los mismos importes: el asiento balancea.
        // Importes con milésimos: el redondeo y el cuadre del último renglón trabajan.
        std::vector<Importe> importes;
        for (int i = 0; i < RenglonesAsiento / 2; ++i) importes.push_back(Importe::DesdeDiezmilesimos(qint64(1 + azar() % 9999999) * 10));
        for (int i = 0; i < RenglonesAsiento; ++i) {
            const qint64 cuenta = e.empresa.imputables[size_t(azar() % e.empresa.imputables.size())];
            const qint64 parte = e.empresa.partes[size_t(azar() % e.empresa.partes.size())];
            renglones.push_back({cuenta, i < RenglonesAsiento / 2, importes[size_t(i % (RenglonesAsiento / 2))],
                                 QStringLiteral("RECIBO 0001-00012345-COBRANZA DE CUOTAS"), parte});
        }
        const auto inicio = std::chrono::steady_clock::now();
        clsContabilidad conta;
        {
            Transaccion t;
            agregarAsientoPrueba(conta, renglones, QDateTime(fecha, QTime(0, 0)));
            t.Commit();
        }
        const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        s.SetIterationTime(seg);
        ms.push_back(seg * 1000.0);
    }
    MedicionBench::Percentiles(s, ms);
    s.SetLabel(QStringLiteral("%1, diario de %2 renglones%3").arg(m == Motor::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"))
                   .arg(s.range(1)).arg(despuesDelCierre ? QStringLiteral(", primeros asientos después del cierre") : QString()).toStdString());
    Sistema().AbrirRs();
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, Carpeta().path(), g_renglones,
        [] {
            for (const MotorPrueba& m : MotoresDePrueba())
                for (auto [renglones, cierre] : {std::pair<qint64, int>{0, 0}, {g_renglones, 0}, {g_renglones, 1}})
                    benchmark::RegisterBenchmark("AsientoDeCincuentaRenglones", AsientoDeCincuentaRenglones)
                        ->Args({m.motor == Motor::PostgreSQL ? 1 : 0, renglones, cierre})
                        ->UseManualTime()
                        ->Iterations(300)
                        ->Unit(benchmark::kMillisecond);
        },
        [] { Empresas().clear(); });
}

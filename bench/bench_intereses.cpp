// El interés sobre el saldo diario de todas las partes (clsCtaCte::getintereses, la ventana
// "Generación de Intereses en Cuenta Corriente") sobre N filas de CtaCte (por omisión 1.000.000;
// --renglones=N) de 20.000 partes que calculan intereses: desde la llamada hasta la grilla llena,
// para un mes y para un año. SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor.
// Informa p50 y p95 en ms, las partes listadas y el plan de la lectura de las filas del período.
//
//   build/bench/bench_intereses [--renglones=1000000] [opciones de Google Benchmark]
#include "EntornoPrueba.h"
#include "GeneradorCtaCte.h"
#include "GeneradorEmpresa.h"
#include "MedicionBench.h"
#include "accounts/clsCtaCte.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "platform/Grilla.h"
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

qint64 g_filas = 1000000;

enum CasoIntereses : int { InteresMes = 0, InteresAnio };
const char* const NombresCasoIntereses[] = {"intereses de todas las partes, un mes", "intereses de todas las partes, un año"};
const QDate HastaIntereses(2024, 12, 31);
QDate DesdeIntereses(CasoIntereses c) { return c == InteresMes ? QDate(2024, 12, 1) : QDate(2024, 1, 1); }

struct EmpresaIntereses {
    std::unique_ptr<JuegoDeBases> bases;
    EmpresaGenerada empresa;
    CtaCteGenerada ctacte;
};

QTemporaryDir& CarpetaIntereses() {
    static QTemporaryDir dir;
    return dir;
}

std::map<int, std::unique_ptr<EmpresaIntereses>>& EmpresasIntereses() {
    static std::map<int, std::unique_ptr<EmpresaIntereses>> e;
    return e;
}

qint64 CorrerIntereses(CasoIntereses caso, clsCtaCte& cc) {
    Grilla g;
    g.SetCols(4);
    g.SetRows(1);
    cc.getintereses(DesdeIntereses(caso), HastaIntereses, 0, g);
    return g.Rows() - 1;
}

EmpresaIntereses& EmpresaDeIntereses(Motor m) {
    auto& e = EmpresasIntereses()[int(m)];
    const QString motor = m == Motor::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
    if (!e) {
        e = std::make_unique<EmpresaIntereses>();
        const QString carpeta = CarpetaIntereses().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        QElapsedTimer reloj;
        reloj.start();
        e->empresa = GenerarEmpresa({.renglones = 1000});
        e->ctacte = GenerarCtaCte(e->empresa, {.filas = g_filas, .filasParteCargada = g_filas / 10});
        // Todas las partes calculan intereses, a 3 % deudor y 1 % acreedor.
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Categorias (Nombre, Codigo, TasaDebito, TasaCredito, borrado) "
                                                      "VALUES ('INTERESES', 'INT', 3, 1, 0)"));
        basConexiones::EjecutarDirecto(
            QStringLiteral("UPDATE Clientes SET calculaint = 1, CategoriaId = (SELECT MAX(CategoriaId) FROM Categorias)"));
        std::fprintf(stderr, "cuentas corrientes generadas (%s): %lld filas en %.1f s\n", qPrintable(motor),
                     static_cast<long long>(e->ctacte.filas), reloj.elapsed() / 1000.0);
        strConexion = e->bases->Cadena();
        Sistema().AbrirRs();
        for (int caso = InteresMes; caso <= InteresAnio; ++caso) {
            clsCtaCte cc;
            const qint64 filas = CorrerIntereses(CasoIntereses(caso), cc);
            MedicionBench::MostrarPlan(
                QStringLiteral("%1, %2 (%3 partes)").arg(motor, QString::fromUtf8(NombresCasoIntereses[caso])).arg(filas), cc.strSQL,
                cc.valoresSQL);
        }
    }
    strConexion = e->bases->Cadena();
    Sistema().AbrirRs();
    return *e;
}

void InteresesSaldos(benchmark::State& s) {
    const Motor m = s.range(0) == 1 ? Motor::PostgreSQL : Motor::SQLite;
    const CasoIntereses caso = CasoIntereses(s.range(1));
    EmpresaDeIntereses(m);
    std::vector<double> ms;
    qint64 filas = 0;
    for (auto _ : s) {
        const auto inicio = std::chrono::steady_clock::now();
        clsCtaCte cc;
        filas = CorrerIntereses(caso, cc);
        const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        s.SetIterationTime(seg);
        ms.push_back(seg * 1000.0);
    }
    MedicionBench::Percentiles(s, ms);
    s.counters["partes"] = double(filas);
    s.SetLabel(QStringLiteral("%1, %2, %3 filas de cuenta corriente")
                   .arg(m == Motor::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"),
                        QString::fromUtf8(NombresCasoIntereses[caso]))
                   .arg(g_filas)
                   .toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, CarpetaIntereses().path(), g_filas,
        [] {
            for (const MotorPrueba& m : MotoresDePrueba())
                for (int caso = InteresMes; caso <= InteresAnio; ++caso)
                    benchmark::RegisterBenchmark("InteresesSaldos", InteresesSaldos)
                        ->Args({m.motor == Motor::PostgreSQL ? 1 : 0, caso})
                        ->UseManualTime()
                        ->Iterations(5)
                        ->Unit(benchmark::kMillisecond);
        },
        [] { EmpresasIntereses().clear(); }, true);
}

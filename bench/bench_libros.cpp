// Los libros sobre un diario de N renglones (por omisión 1.000.000; --renglones=N) de la empresa
// generada, con una cuenta cargada (el 3 % de los renglones, unos 10.000 por ejercicio): desde el
// pedido hasta el recordset listo para el reporte, saldos anteriores incluidos.
//  - el mayor de la cuenta cargada en el ejercicio 2024;
//  - el mayor de todas las cuentas en un mes (junio de 2024) y en un trimestre (abril a junio);
//  - el diario resumido del ejercicio 2024.
// SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms, las
// filas y el plan de cada consulta.
//
//   build/bench/bench_libros [--renglones=1000000] [opciones de Google Benchmark]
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

using namespace basConexiones;

namespace {

qint64 g_renglones = 1000000;
constexpr double CuentaCargada = 0.03;

enum CasoLibro : int { CuentaAnio = 0, TodasMes, TodasTrimestre, ResumenAnio };
const char* const NombresCaso[] = {"mayor de una cuenta, un año", "mayor de todas las cuentas, un mes",
                                   "mayor de todas las cuentas, un trimestre", "diario resumido, un año"};

struct EmpresaLibros {
    std::unique_ptr<JuegoDeBases> bases;
    EmpresaGenerada empresa;
};

QTemporaryDir& CarpetaLibros() {
    static QTemporaryDir dir;
    return dir;
}

std::map<int, std::unique_ptr<EmpresaLibros>>& EmpresasLibros() {
    static std::map<int, std::unique_ptr<EmpresaLibros>> e;
    return e;
}

// Corre el libro del caso y deja en `conta` su consulta.
Recordset CorrerLibro(CasoLibro caso, const EmpresaGenerada& e, clsContabilidad& conta) {
    if (caso == ResumenAnio) {
        qint64 asiento = 0;
        return conta.FilasDiarioResumido(QDate(2024, 1, 1), QDate(2024, 12, 31), 0, asiento, 0, QString());
    }
    clsContabilidad::PedidoMayor p;
    p.dteDesde = caso == CuentaAnio ? QDate(2024, 1, 1) : caso == TodasMes ? QDate(2024, 6, 1) : QDate(2024, 4, 1);
    p.dtehasta = caso == CuentaAnio ? QDate(2024, 12, 31) : QDate(2024, 6, 30);
    if (caso == CuentaAnio) p.lngCtaContableId = e.imputables.front();
    return conta.FilasMayor(p, false);
}


EmpresaLibros& EmpresaDeLibros(Motor m) {
    auto& e = EmpresasLibros()[int(m)];
    const QString motor = m == Motor::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
    if (!e) {
        e = std::make_unique<EmpresaLibros>();
        const QString carpeta = CarpetaLibros().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        QElapsedTimer reloj;
        reloj.start();
        e->empresa = GenerarEmpresa({.renglones = g_renglones, .cuentaCargada = CuentaCargada});
        std::fprintf(stderr, "empresa generada (%s): %lld renglones en %.1f s\n", qPrintable(motor),
                     static_cast<long long>(e->empresa.renglones), reloj.elapsed() / 1000.0);
        strConexion = e->bases->Cadena();
        Sistema().AbrirRs();
        for (int caso = CuentaAnio; caso <= ResumenAnio; ++caso) {
            clsContabilidad conta;
            const Recordset filas = CorrerLibro(CasoLibro(caso), e->empresa, conta);
            MedicionBench::MostrarPlan(QStringLiteral("%1, %2 (%3 filas)").arg(motor, QString::fromUtf8(NombresCaso[caso])).arg(filas.RecordCount()),
                                      conta.strSQL, conta.valoresSQL);
        }
    }
    strConexion = e->bases->Cadena();
    Sistema().AbrirRs();
    return *e;
}

void Libro(benchmark::State& s) {
    const Motor m = s.range(0) == 1 ? Motor::PostgreSQL : Motor::SQLite;
    const CasoLibro caso = CasoLibro(s.range(1));
    EmpresaLibros& e = EmpresaDeLibros(m);
    std::vector<double> ms;
    qint64 filas = 0;
    for (auto _ : s) {
        const auto inicio = std::chrono::steady_clock::now();
        clsContabilidad conta;
        const Recordset r = CorrerLibro(caso, e.empresa, conta);
        const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        filas = r.RecordCount();
        s.SetIterationTime(seg);
        ms.push_back(seg * 1000.0);
    }
    MedicionBench::Percentiles(s, ms);
    s.counters["filas"] = double(filas);
    s.SetLabel(QStringLiteral("%1, %2, diario de %3 renglones")
                   .arg(m == Motor::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"), QString::fromUtf8(NombresCaso[caso]))
                   .arg(g_renglones)
                   .toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, CarpetaLibros().path(), g_renglones,
        [] {
            for (const MotorPrueba& m : MotoresDePrueba())
                for (int caso = CuentaAnio; caso <= ResumenAnio; ++caso)
                    benchmark::RegisterBenchmark("Libro", Libro)
                        ->Args({m.motor == Motor::PostgreSQL ? 1 : 0, caso})
                        ->UseManualTime()
                        ->Iterations(10)
                        ->Unit(benchmark::kMillisecond);
        },
        [] { EmpresasLibros().clear(); });
}

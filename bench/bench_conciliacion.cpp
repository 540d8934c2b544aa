// La conciliación por día de un mes (el resumen 166 por cuenta de categoría, todas las secciones)
// sobre N renglones del diario y N filas de cuenta corriente (por omisión 1.000.000 de cada una;
// --renglones=N) de 20.000 partes repartidas en cinco categorías con su cuenta contable: desde la
// llamada hasta el recordset listo, también de una sección y en el resumen mensual. SQLite siempre;
// PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms, las filas y el plan de
// la lectura agrupada de la cuenta corriente.
//
//   build/bench/bench_conciliacion [--renglones=1000000] [opciones de Google Benchmark]
#include "EntornoPrueba.h"
#include "GeneradorCtaCte.h"
#include "GeneradorEmpresa.h"
#include "MedicionBench.h"
#include "accounts/clsCtaCte.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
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

qint64 g_renglones = 1000000;

enum CasoConciliacion : int { PorDia = 0, PorDiaSeccion, Mensual };
const char* const NombresConciliacion[] = {"por día, todas las secciones", "por día, una sección", "mensual"};
const QDate HastaConciliacion(2024, 3, 31);

struct EmpresaConciliacion {
    std::unique_ptr<JuegoDeBases> bases;
    EmpresaGenerada empresa;
    CtaCteGenerada ctacte;
    int seccion = 0;
};

QTemporaryDir& CarpetaConciliacion() {
    static QTemporaryDir dir;
    return dir;
}

std::map<int, std::unique_ptr<EmpresaConciliacion>>& Empresas() {
    static std::map<int, std::unique_ptr<EmpresaConciliacion>> e;
    return e;
}

qint64 Correr(CasoConciliacion caso, const EmpresaConciliacion& e, clsCtaCte& cc) {
    const Recordset r = cc.FilasResumenGeneral(HastaConciliacion, caso == PorDiaSeccion ? e.seccion : 0, 0, caso != Mensual, false, 0);
    return r.RecordCount();
}

EmpresaConciliacion& EmpresaDe(Motor m) {
    auto& e = Empresas()[int(m)];
    const QString motor = m == Motor::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
    if (!e) {
        e = std::make_unique<EmpresaConciliacion>();
        const QString carpeta = CarpetaConciliacion().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        QElapsedTimer reloj;
        reloj.start();
        e->empresa = GenerarEmpresa({.renglones = g_renglones});
        e->ctacte = GenerarCtaCte(e->empresa, {.filas = g_renglones, .filasParteCargada = g_renglones / 10});
        // Cinco categorías, cada una con una cuenta imputable; las partes repartidas entre ellas.
        for (int i = 0; i < 5; ++i)
            EjecutarDirecto(QStringLiteral("INSERT INTO Categorias (Nombre, CuentaContableId, borrado) VALUES (?, ?, 0)"),
                            {QStringLiteral("CATEGORIA %1").arg(i + 1), e->empresa.imputables.at(size_t(i + 1))});
        EjecutarDirecto(QStringLiteral("UPDATE Clientes SET CategoriaId = (SELECT MIN(CategoriaId) FROM Categorias) + (ClienteId % 5)"));
        e->seccion = e->empresa.secciones.empty() ? 0 : e->empresa.secciones.front();
        std::fprintf(stderr, "empresa generada (%s): %lld renglones del diario, %lld filas de cuenta corriente en %.1f s\n",
                     qPrintable(motor), static_cast<long long>(e->empresa.renglones), static_cast<long long>(e->ctacte.filas),
                     reloj.elapsed() / 1000.0);
        strConexion = e->bases->Cadena();
        Sistema().AbrirRs();
        for (int caso = PorDia; caso <= Mensual; ++caso) {
            clsCtaCte cc;
            const qint64 filas = Correr(CasoConciliacion(caso), *e, cc);
            MedicionBench::MostrarPlan(QStringLiteral("%1, %2 (%3 filas)").arg(motor, QString::fromUtf8(NombresConciliacion[caso])).arg(filas),
                                       cc.strSQL, cc.valoresSQL);
        }
    }
    strConexion = e->bases->Cadena();
    Sistema().AbrirRs();
    return *e;
}

void Conciliacion(benchmark::State& s) {
    const Motor m = s.range(0) == 1 ? Motor::PostgreSQL : Motor::SQLite;
    const CasoConciliacion caso = CasoConciliacion(s.range(1));
    EmpresaConciliacion& e = EmpresaDe(m);
    std::vector<double> ms;
    qint64 filas = 0;
    for (auto _ : s) {
        const auto inicio = std::chrono::steady_clock::now();
        clsCtaCte cc;
        filas = Correr(caso, e, cc);
        const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        s.SetIterationTime(seg);
        ms.push_back(seg * 1000.0);
    }
    MedicionBench::Percentiles(s, ms);
    s.counters["filas"] = double(filas);
    s.SetLabel(QStringLiteral("%1, %2, %3 renglones y filas")
                   .arg(m == Motor::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"),
                        QString::fromUtf8(NombresConciliacion[caso]))
                   .arg(g_renglones)
                   .toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, CarpetaConciliacion().path(), g_renglones,
        [] {
            for (const MotorPrueba& m : MotoresDePrueba())
                for (int caso = PorDia; caso <= Mensual; ++caso)
                    benchmark::RegisterBenchmark("ConciliacionCtaCte", Conciliacion)
                        ->Args({m.motor == Motor::PostgreSQL ? 1 : 0, caso})
                        ->UseManualTime()
                        ->Iterations(5)
                        ->Unit(benchmark::kMillisecond);
        },
        [] { Empresas().clear(); });
}

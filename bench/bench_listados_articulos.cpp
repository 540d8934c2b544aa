// Los listados de artículos sobre un catálogo de N artículos (por omisión 100.000; --renglones=N) con
// 5 depósitos y una lista de 3 sublistas: la planilla de stock por depósito (reporte 584) y la lista
// de precios cruzada (una columna por sublista), desde la llamada hasta el recordset listo. SQLite
// siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms.
//
//   build/bench/bench_listados_articulos [--renglones=100000] [opciones de Google Benchmark]
#include "GeneradorCatalogo.h"
#include "MedicionBench.h"
#include "articles/clsArticulosFac.h"
#include "core/datos/basConexiones.h"
#include <benchmark/benchmark.h>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>

using namespace basConexiones;

namespace {

qint64 g_articulos = 100000;

QTemporaryDir& CarpetaListados() {
    static QTemporaryDir dir;
    return dir;
}

void EmpresaListados(Motor m) { AbrirEmpresaCatalogo(m, CarpetaListados().path(), g_articulos); }

// Caso 0: la planilla por depósito; caso 1: la lista cruzada.
void Listado(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    const bool deposito = s.range(1) == 0;
    EmpresaListados(m);
    const qint64 filas = MedicionBench::Medir(s, [&] {
        clsArticulosFac a;
        return deposito ? a.StockDepositos(FiltroListados()).RecordCount() : a.ListaCruzada(FiltroListados()).RecordCount();
    });
    s.SetLabel(QStringLiteral("%1, %2: %3 filas")
                   .arg(m == Motor::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"),
                        deposito ? QStringLiteral("stock por depósito") : QStringLiteral("lista cruzada"))
                   .arg(filas)
                   .toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, CarpetaListados().path(), g_articulos, [] { MedicionBench::RegistrarPorMotor("Listado", Listado, 2, 5); },
        [] { CerrarEmpresasCatalogo(); });
}

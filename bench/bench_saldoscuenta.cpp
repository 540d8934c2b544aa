// Los saldos por número de cuenta de todas las partes a un día (clsCtaCte::GetSaldosFecha, el 172
// con los saldos iniciales de las mismas partes) sobre N filas de cuenta corriente (por omisión
// 1.000.000; --renglones=N) de 20.000 partes: desde la llamada hasta el pedido de impresión (el
// grabador de reportes anota el pedido sin armar páginas). SQLite siempre; PostgreSQL cuando
// ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms, las partes y el plan de la consulta.
//
//   build/bench/bench_saldoscuenta [--renglones=1000000] [opciones de Google Benchmark]
#include "EntornoPrueba.h"
#include "EmpresaConCtaCte.h"
#include "GeneradorCtaCte.h"
#include "GeneradorEmpresa.h"
#include "MedicionBench.h"
#include "accounts/clsCtaCte.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "reports/GrabadorReportes.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace basConexiones;

namespace {

qint64 g_filasSaldos = 1000000;
const QDate HastaSaldos(2024, 12, 31);

using EmpresaSaldos = EmpresaConCtaCte;

// Los saldos de todas las partes; devuelve las partes listadas.
qint64 SaldosDeTodas(clsCtaCte& cc) {
    GrabadorReportes::Guardia g;
    cc.GetSaldosFecha(0, 0, HastaSaldos, QString(), QString(), false, false, false, false, false, false, false, false, false, false);
    return g->Pedidos.empty() ? 0 : g->Pedidos.front().Filas.RecordCount();
}

EmpresaSaldos& EmpresaDeSaldos(Motor m) {
    auto& e = MedicionBench::EmpresasPorMotor<EmpresaSaldos>()[int(m)];
    const QString motor = MedicionBench::NombreMotor(m);
    if (!e) {
        e = std::make_unique<EmpresaSaldos>();
        const double seg = GenerarEmpresaConCtaCte(*e, m, MedicionBench::Carpeta().path(), 1000, g_filasSaldos);
        std::fprintf(stderr, "cuentas corrientes generadas (%s): %lld filas en %.1f s\n", qPrintable(motor),
                     static_cast<long long>(e->ctacte.filas), seg);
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
    const Motor m = MedicionBench::MotorDe(s);
    EmpresaDeSaldos(m);
    const qint64 partes = MedicionBench::Medir(s, [] {
        clsCtaCte cc;
        return SaldosDeTodas(cc);
    });
    s.counters["partes"] = double(partes);
    s.SetLabel(QStringLiteral("%1, saldos de todas las partes, %2 filas de cuenta corriente")
                   .arg(MedicionBench::NombreMotor(m))
                   .arg(g_filasSaldos)
                   .toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_filasSaldos,
        [] { MedicionBench::RegistrarPorMotor("SaldosPorCuenta", SaldosPorCuenta, 0, 5); },
        [] { MedicionBench::EmpresasPorMotor<EmpresaSaldos>().clear(); });
}

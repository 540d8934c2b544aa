// El balance de conceptos y el balance de fábrica sobre la empresa generada (por omisión 1.000.000
// de renglones; --renglones=N) con cantidades en todos los renglones, un cuarto de las cuentas
// imputables de kilos y pesos o de conceptos y una fila de reparto de fábrica por renglón (dos
// unidades de negocio, cuatro clases, dos productos y dos localizaciones): desde el pedido hasta las
// filas listas para el reporte (el impreso se graba sin mostrarse).
// SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms.
//
//   build/bench/bench_balance_fabrica [--renglones=1000000] [opciones de Google Benchmark]
#include "EntornoPrueba.h"
#include "GeneradorEmpresa.h"
#include "MedicionBench.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/clsSistema.h"
#include "ledger/clsContabilidad.h"
#include "reports/GrabadorReportes.h"
#include <benchmark/benchmark.h>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>

using namespace basConexiones;

namespace {

qint64 g_renglones = 1000000;

enum Caso : int { Conceptos = 0, Fabrica };
const char* const NombresCaso[] = {"balance de conceptos", "balance de fábrica"};

struct EmpresaFabrica {
    std::unique_ptr<JuegoDeBases> bases;
    EmpresaGenerada empresa;
};

const QDate Hasta(2024, 12, 31);

qint64 Correr(Caso caso) {
    if (caso == Conceptos) return clsContabilidad().FilasBalanceConceptos(Hasta).RecordCount();
    GrabadorReportes::Guardia g;
    clsContabilidad().GetBalanceFabrica(Hasta, 0, false, false);
    return g->Pedidos.empty() ? 0 : g->Pedidos[0].Filas.RecordCount();
}

EmpresaFabrica& EmpresaDe(Motor m) {
    auto& e = MedicionBench::EmpresasPorMotor<EmpresaFabrica>()[int(m)];
    if (!e) {
        e = std::make_unique<EmpresaFabrica>();
        const QString carpeta = MedicionBench::Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        QElapsedTimer reloj;
        reloj.start();
        e->empresa = GenerarEmpresa({.renglones = g_renglones, .partes = 2000, .ejercicios = 1, .renglonesMinimo = 2,
                                     .renglonesMaximo = 4, .sesgo = 1.0, .cuentasPorSubrubro = 8});
        // Cantidades en todos los renglones; un cuarto de las imputables con kilos y pesos o conceptos.
        EjecutarDirecto(QStringLiteral("UPDATE Asientos SET DebeEsp = Debe, HaberEsp = Haber"));
        EjecutarDirecto(QStringLiteral("UPDATE PlanCuentas SET TrabajaCon = CASE WHEN CuentaContableId % 8 = 0 THEN 'KL$' ELSE 'CON' END "
                                       "WHERE Tip_Cta = '04' AND CuentaContableId % 4 = 0"));
        EjecutarDirecto(QStringLiteral("INSERT INTO UnidadesNegocio (UnidadNegocioId, Nombre) VALUES (1, 'ACOPIO'), (2, 'INSUMOS')"));
        EjecutarDirecto(QStringLiteral("INSERT INTO SufijosIngEgr (SufijoIngEgrId, Codigo, Nombre, UnidadNegocio, Agrupa, Producto) VALUES "
                                       "(1, 'VAI', 'VENTAS DE ACOPIO I', 1, 'OTROS', 'ACOPIO'), (2, 'CAE', 'COMPRAS DE ACOPIO E', 1, 'OTROS', "
                                       "'ACOPIO'), (3, 'VII', 'VENTAS DE INSUMOS I', 2, 'OTROS', 'INSUMOS'), (4, 'CIE', 'COMPRAS DE INSUMOS E', "
                                       "2, 'OTROS', 'INSUMOS'), (5, 'SJ', 'SOJA', 1, 'OLEAGINOSAS', 'SOJA'), (6, 'MZ', 'MAIZ', 1, 'OTROS', "
                                       "'MAIZ')"));
        EjecutarDirecto(QStringLiteral("INSERT INTO Sufijos (SufijoId, Codigo, Nombre) VALUES (1, '01', 'PLANTA CENTRAL'), (2, '02', "
                                       "'PLANTA NORTE')"));
        EjecutarDirecto(QStringLiteral("INSERT INTO AsientosFabrica (AsientoId, NroAsiento, CuentaContableId, SufijoIngEgr1Id, SufijoIngEgr2Id, "
                                       "Sufijo1Id, Sufijo2Id, Sufijo3Id, Sufijo4Id, Debe, Haber) SELECT AsientoId, NroAsiento, CuentaContableId, "
                                       "1 + AsientoId % 4, 5 + AsientoId % 2, 1 + AsientoId % 2, 1, 1, 1, Debe, Haber FROM Asientos"));
        EjecutarDirecto(QStringLiteral("ANALYZE"));
        std::fprintf(stderr, "empresa generada (%s): %lld renglones con su reparto en %.1f s\n", qPrintable(MedicionBench::NombreMotor(m)),
                     static_cast<long long>(e->empresa.renglones), reloj.elapsed() / 1000.0);
    }
    strConexion = e->bases->Cadena();
    Sistema().AbrirRs();
    return *e;
}

void Balance(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    const Caso caso = Caso(s.range(1));
    EmpresaDe(m);
    const qint64 filas = MedicionBench::Medir(s, [caso] { return Correr(caso); });
    s.counters["filas"] = double(filas);
    s.SetLabel(QStringLiteral("%1, %2, %3 renglones").arg(MedicionBench::NombreMotor(m), QString::fromUtf8(NombresCaso[caso])).arg(g_renglones).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_renglones, [] { MedicionBench::RegistrarPorMotor("BalanceFabrica", Balance, 2, 5); },
        [] { MedicionBench::EmpresasPorMotor<EmpresaFabrica>().clear(); });
}

// El balance unificado y el balance del contador sobre la empresa generada (un ejercicio de asientos
// de 2 a 4 renglones en 1.000 cuentas imputables; por omisión 1.000.000 de renglones, --renglones=N)
// con una segunda base que lleva la mitad de esa cantidad de renglones (copiados de la empresa: las
// mismas cuentas y códigos). Mide desde el pedido hasta el recordset listo para el reporte:
// FilasBalance con la segunda base y FilasBalanceContador sobre el diario de la empresa.
// SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms, las
// filas y el plan de la lectura agrupada del unificado.
//
//   build-bench/bench/bench_balance_unificado [--renglones=1000000] [opciones de Google Benchmark]
#include "EntornoPrueba.h"
#include "GeneradorEmpresa.h"
#include "MedicionBench.h"
#include "balances/SumasBalance.h"
#include "balances/basBalance.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "ledger/clsContabilidad.h"
#include <benchmark/benchmark.h>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>

using namespace basConexiones;

namespace {

qint64 g_renglones = 1000000;

enum CasoBalance : int { Unificado = 0, Contador };
const char* const NombresCaso[] = {"balance unificado", "balance del contador"};

const QString SegundaBase = QStringLiteral("benchsegunda");
const QDate HastaBalance(2024, 12, 31);

struct EmpresaUnificada {
    std::unique_ptr<JuegoDeBases> bases;
    EmpresaGenerada empresa;
    qint64 renglonesSegunda = 0;
};

basBalance::Pedido PedidoUnificado() {
    basBalance::Pedido p;
    p.hasta = HastaBalance;
    p.segundaBase = SegundaBase;
    return p;
}

qint64 Correr(CasoBalance caso) {
    clsContabilidad conta;
    if (caso == Contador) {
        clsContabilidad::TotalesContador totales;
        return conta.FilasBalanceContador(HastaBalance, false, totales).RecordCount();
    }
    return conta.FilasBalance(PedidoUnificado()).RecordCount();
}

// La segunda base: un renglón de cada dos de la empresa (la mitad), con sus cuentas y códigos.
qint64 LlenarSegundaBase() {
    RegistrarBase(SegundaBase, QStringLiteral("empresa"));
    const QString columnas = QStringLiteral("CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, "
                                            "ClienteId, DebeEsp, HaberEsp");
    BeginT();
    Ejecutar(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM Asientos WHERE AsientoId % 2 = 0")
                 .arg(Tabla(SegundaBase, QStringLiteral("Asientos")), columnas));
    CommitT();
    return GetRs(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Tabla(SegundaBase, QStringLiteral("Asientos")))).Valor(0).toLongLong();
}

EmpresaUnificada& EmpresaDe(Motor m) {
    auto& e = MedicionBench::EmpresasPorMotor<EmpresaUnificada>()[int(m)];
    const QString motor = MedicionBench::NombreMotor(m);
    if (!e) {
        e = std::make_unique<EmpresaUnificada>();
        const QString carpeta = MedicionBench::Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        QElapsedTimer reloj;
        reloj.start();
        e->empresa = GenerarEmpresa({.renglones = g_renglones, .partes = 2000, .ejercicios = 1, .renglonesMinimo = 2,
                                     .renglonesMaximo = 4, .sesgo = 1.0, .cuentasPorSubrubro = 8});
        // Las categorías del balance del contador: activo, pasivo, excedente (ingresos) y quebranto.
        EjecutarDirecto(QStringLiteral("UPDATE PlanCuentas SET Tipo = CASE SUBSTR(Codigo, 1, 2) WHEN '01' THEN 'A' WHEN '02' THEN 'P' "
                                       "WHEN '03' THEN 'P' WHEN '04' THEN 'E' ELSE 'Q' END"));
        e->renglonesSegunda = LlenarSegundaBase();
        // Con sus estadísticas (las dos bases), como las tiene una base en uso.
        EjecutarDirecto(QStringLiteral("ANALYZE"));
        std::fprintf(stderr, "empresa generada (%s): %lld renglones, %lld en la segunda base, %zu imputables en %.1f s\n",
                     qPrintable(motor), static_cast<long long>(e->empresa.renglones), static_cast<long long>(e->renglonesSegunda),
                     e->empresa.imputables.size(), reloj.elapsed() / 1000.0);
        strConexion = e->bases->Cadena();
        Sistema().AbrirRs();
        const basLibros::Sql cuentas = SumasBalance::SqlCuentas(basBalance::LecturaDe(PedidoUnificado()));
        MedicionBench::MostrarPlan(motor + QStringLiteral(", balance unificado, por cuenta"), cuentas.texto, cuentas.valores);
    }
    strConexion = e->bases->Cadena();
    Sistema().AbrirRs();
    return *e;
}

void Balance(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    const CasoBalance caso = CasoBalance(s.range(1));
    const EmpresaUnificada& e = EmpresaDe(m);
    const qint64 filas = MedicionBench::Medir(s, [caso] { return Correr(caso); });
    s.counters["filas"] = double(filas);
    QString etiqueta = QStringLiteral("%1, %2, %3 renglones").arg(MedicionBench::NombreMotor(m), QString::fromUtf8(NombresCaso[caso])).arg(g_renglones);
    if (caso == Unificado) etiqueta += QStringLiteral(" + %1 en la segunda base").arg(e.renglonesSegunda);
    s.SetLabel(etiqueta.toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_renglones,
        [] { MedicionBench::RegistrarPorMotor("BalanceUnificado", Balance, 2, 10); },
        [] { MedicionBench::EmpresasPorMotor<EmpresaUnificada>().clear(); });
}

// Las lecturas de la cuenta corriente sobre N filas (por omisión 1.000.000; --renglones=N) de 20.000
// partes, una de ellas con 100.000 (una décima parte de N, o las de --parte=M): desde la llamada hasta
// el recordset listo.
//  - el resumen por fechas de la parte cargada: un mes, un año y toda su historia (tres años);
//  - su saldo a un día (getSaldoCC, por número de cuenta).
//  - "Consultar" de la ventana "Cuenta Corriente" sobre esa parte en sus tres años: desde el botón
//    hasta que la grilla dibujó su primera pantalla (el resumen, los saldos, los cheques, lo abierto
//    de la cobranza y lo pendiente de facturar); con el plan de la suma de sus cifras y el de sus
//    últimas filas.
//  - el resumen impreso de todas las partes (156) de un mes: desde la llamada hasta el recordset.
//  - "Consultar" de la ventana sobre el último mes de la parte (como el período con que abre la
//    ventana, el mes del reloj): un saldo inicial de casi toda la cuenta.
//  - el primer "Consultar" de una ventana recién abierta (tres años y el último mes), lo que espera
//    quien abre la ventana y consulta: cada vuelta abre una ventana nueva (sin medir) y mide su
//    primer "Consultar", al lado del de la ventana ya consultada.
// SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms, el
// procesador de todo el programa por vuelta (cpu_proceso_ms, con los hilos que leen aparte), las
// filas y el plan de cada consulta (la del saldo inicial y la de las filas).
//
//   build/bench/bench_ctacte [--renglones=1000000] [--parte=400000] [--fuera=K] [opciones de Google Benchmark]
// --fuera=K: clsCtaCte::FilasFueraDeTotales (-1: las cifras de la ventana sumando siempre las filas).
#include "EntornoPrueba.h"
#include "EmpresaConCtaCte.h"
#include "GeneradorCtaCte.h"
#include "GeneradorEmpresa.h"
#include "MedicionBench.h"
#include "accounts/CargaGrillaCtaCte.h"
#include "accounts/FrmCtaCteFechas.h"
#include "accounts/basLecturasCtaCte.h"
#include "accounts/clsCtaCte.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "platform/Grilla.h"
#include "ledger/basCtaCte.h"
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

using namespace basConexiones;

namespace {

qint64 g_filas = 1000000;
qint64 g_filasParte = 0;   // 0: la décima parte de g_filas

enum CasoCtaCte : int {
    ResumenMes = 0,
    ResumenAnio,
    ResumenHistoria,
    SaldoAlDia,
    VentanaConsultar,
    ImpresoTodas,
    VentanaMes,
    VentanaNuevaConsultar,
    VentanaNuevaMes
};
const char* const NombresCasoCtaCte[] = {"resumen por fechas, un mes", "resumen por fechas, un año",
                                         "resumen por fechas, tres años", "saldo a un día (getSaldoCC)",
                                         "Consultar de la ventana, tres años, hasta la primera pantalla",
                                         "resumen impreso de todas las partes (156), un mes",
                                         "Consultar de la ventana, el último mes (el período con que abre), hasta la primera pantalla",
                                         "primer Consultar de una ventana recién abierta, tres años, hasta la primera pantalla",
                                         "primer Consultar de una ventana recién abierta, el último mes, hasta la primera pantalla"};

struct EmpresaCtaCte : EmpresaConCtaCte {
    std::unique_ptr<FrmCtaCteFechas> ventana;
};

QDate DesdeCaso(CasoCtaCte c) {
    return c == ResumenMes ? QDate(2024, 12, 1) : c == ResumenAnio ? QDate(2024, 1, 1) : QDate(2022, 1, 1);
}
const QDate HastaCtaCte(2024, 12, 31);

// La ventana de la parte cargada, a la vista, con sus tres años elegidos.
FrmCtaCteFechas& VentanaCtaCteBench(EmpresaCtaCte& e) {
    const CtaCteGenerada& g = e.ctacte;
    std::unique_ptr<FrmCtaCteFechas>& w = e.ventana;
    if (!w) {
        w = std::make_unique<FrmCtaCteFechas>();
        w->show();
        QApplication::processEvents();
        w->TxtData(0)->setText(QString::number(g.cuentaCargada));
        w->TxtData(0)->setProperty("Tag", g.parteCargada);
        w->DTPData(0)->setDate(DesdeCaso(ResumenHistoria));
        w->DTPData(1)->setDate(HastaCtaCte);
    }
    return *w;
}

// "Consultar" desde `desde` hasta que la grilla dibujó su primera pantalla; devuelve las filas de la grilla.
qint64 ConsultarVentanaBench(EmpresaCtaCte& e, const QDate& desde) {
    FrmCtaCteFechas& w = VentanaCtaCteBench(e);
    if (w.DTPData(0)->date() != desde) w.DTPData(0)->setDate(desde);
    w.CmdData_Click(0);
    w.fgrData->viewport()->repaint();
    return w.fgrData->Rows() - 1;
}

// Corre el caso y devuelve las filas leídas (1 para el saldo).
qint64 CorrerCaso(CasoCtaCte caso, EmpresaCtaCte& e, clsCtaCte& cc) {
    const CtaCteGenerada& g = e.ctacte;
    if (caso == VentanaConsultar || caso == VentanaNuevaConsultar) return ConsultarVentanaBench(e, DesdeCaso(ResumenHistoria));
    if (caso == VentanaMes || caso == VentanaNuevaMes) return ConsultarVentanaBench(e, DesdeCaso(ResumenMes));
    if (caso == ImpresoTodas) {
        clsCtaCte::PedidoImpreso p;
        p.dteDesde = DesdeCaso(ResumenMes);
        p.dtehasta = HastaCtaCte;
        return cc.FilasResumenImpreso(p).RecordCount();
    }
    if (caso == SaldoAlDia) {
        benchmark::DoNotOptimize(cc.getSaldoCC(g.cuentaCargada, HastaCtaCte));
        return 1;
    }
    const Recordset r = cc.GetResumenCtaFecha(g.parteCargada, DesdeCaso(caso), HastaCtaCte, 0, false, false, QStringLiteral(" 0"), 0,
                                              false, false, false, false, false, false, false);
    return r.RecordCount();
}

// La consulta del saldo inicial del resumen, como la arma clsCtaCte (para mostrar su plan).
basLecturasCtaCte::Sql SaldoInicialCtaCte(qint64 parte, const QDate& desde) {
    basLecturasCtaCte::Sql s;
    s(QStringLiteral("SELECT SUM(%1) FROM CtaCte cc WHERE cc.ClienteId = ? AND ").arg(basCtaCte::SqlFirmado(QStringLiteral("cc"))), {parte});
    s(basLecturasCtaCte::CondicionSaldoInicial(QStringLiteral("cc"), desde));
    return s;
}

EmpresaCtaCte& EmpresaDeCtaCte(Motor m) {
    auto& e = MedicionBench::EmpresasPorMotor<EmpresaCtaCte>()[int(m)];
    const QString motor = MedicionBench::NombreMotor(m);
    if (!e) {
        e = std::make_unique<EmpresaCtaCte>();
        const double seg = GenerarEmpresaConCtaCte(*e, m, MedicionBench::Carpeta().path(), 1000, g_filas, g_filasParte);
        std::fprintf(stderr, "cuentas corrientes generadas (%s): %lld filas (%lld de la parte cargada), %lld cheques en %.1f s\n",
                     qPrintable(motor), static_cast<long long>(e->ctacte.filas), static_cast<long long>(e->ctacte.filasParteCargada),
                     static_cast<long long>(e->ctacte.cheques), seg);
        strConexion = e->bases->Cadena();
        Sistema().AbrirRs();
        for (int caso = ResumenMes; caso <= SaldoAlDia; ++caso) {
            clsCtaCte cc;
            const qint64 filas = CorrerCaso(CasoCtaCte(caso), *e, cc);
            const QString titulo = QStringLiteral("%1, %2 (%3 filas)").arg(motor, QString::fromUtf8(NombresCasoCtaCte[caso])).arg(filas);
            if (caso != SaldoAlDia) {
                const basLecturasCtaCte::Sql inicial = SaldoInicialCtaCte(e->ctacte.parteCargada, DesdeCaso(CasoCtaCte(caso)));
                MedicionBench::MostrarPlan(titulo + QStringLiteral(": saldo inicial"), inicial.texto, inicial.valores);
            }
            MedicionBench::MostrarPlan(titulo, cc.strSQL, cc.valoresSQL);
        }
        {
            // La primera pantalla de la ventana: la suma de las cifras y las últimas filas por fecha.
            clsCtaCte cc;
            clsCtaCte::PedidoResumen p;
            p.lngClienteId1 = e->ctacte.parteCargada;
            p.dteDesde = DesdeCaso(ResumenHistoria);
            p.dtehasta = HastaCtaCte;
            p.sinOrden = p.soloConsulta = true;
            cc.ResumenCtaFecha(p);
            // (De los totales guardados de la parte, si salen de ahí.)
            const basLecturasCtaCte::Sql cifras = !cc.cifrasSQL.isEmpty() ? basLecturasCtaCte::Sql{cc.cifrasSQL, cc.valoresCifrasSQL}
                                                                          : CargaGrillaCtaCte::SqlCifras({cc.sumasSQL, cc.valoresSumasSQL}, {});
            const basLecturasCtaCte::Sql ultimas = CargaGrillaCtaCte::SqlUltimasPorFecha({cc.strSQL, cc.valoresSQL});
            MedicionBench::MostrarPlan(QStringLiteral("%1, primera pantalla de la ventana: cifras").arg(motor), cifras.texto, cifras.valores);
            MedicionBench::MostrarPlan(QStringLiteral("%1, primera pantalla de la ventana: últimas filas").arg(motor), ultimas.texto, ultimas.valores);
        }
        {
            clsCtaCte cc;
            const qint64 filas = CorrerCaso(ImpresoTodas, *e, cc);
            MedicionBench::MostrarPlan(QStringLiteral("%1, %2 (%3 filas)").arg(motor, QString::fromUtf8(NombresCasoCtaCte[ImpresoTodas])).arg(filas),
                                       cc.strSQL, cc.valoresSQL);
        }
    }
    strConexion = e->bases->Cadena();
    Sistema().AbrirRs();
    return *e;
}

void LecturaCtaCte(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    const CasoCtaCte caso = CasoCtaCte(s.range(1));
    EmpresaCtaCte& e = EmpresaDeCtaCte(m);
    // La ventana se crea y consulta una vez sin medir: la primera vuelta medida no lleva crearla.
    if (caso == VentanaConsultar || caso == VentanaMes) {
        clsCtaCte cc;
        CorrerCaso(caso, e, cc);
    }
    // El tiempo de procesador de todo el programa (también el de los hilos que leen aparte).
    const std::clock_t procesador = std::clock();
    qint64 filas = 0;
    if (caso == VentanaNuevaConsultar || caso == VentanaNuevaMes) {
        // Una ventana nueva por vuelta, abierta y a la vista antes de medir; se mide su primer "Consultar".
        std::vector<double> ms;
        for (auto _ : s) {
            s.PauseTiming();
            e.ventana.reset();
            VentanaCtaCteBench(e);
            s.ResumeTiming();
            clsCtaCte cc;
            const auto inicio = std::chrono::steady_clock::now();
            filas = CorrerCaso(caso, e, cc);
            const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
            s.SetIterationTime(seg);
            ms.push_back(seg * 1000.0);
        }
        e.ventana.reset();
        MedicionBench::Percentiles(s, ms);
    } else {
        filas = MedicionBench::Medir(s, [&] {
            clsCtaCte cc;
            return CorrerCaso(caso, e, cc);
        });
    }
    s.counters["cpu_proceso_ms"] = double(std::clock() - procesador) * 1000.0 / CLOCKS_PER_SEC / double(s.iterations());
    s.counters["filas"] = double(filas);
    s.SetLabel(QStringLiteral("%1, %2, %3 filas de cuenta corriente (%4 de la parte)")
                   .arg(MedicionBench::NombreMotor(m), QString::fromUtf8(NombresCasoCtaCte[caso]))
                   .arg(g_filas)
                   .arg(e.ctacte.filasParteCargada)
                   .toStdString());
}

} // namespace

int main(int argc, char** argv) {
    // --parte=M: las filas de la parte cargada (el resumen grande).
    int n = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--parte=", 8) == 0) g_filasParte = std::atoll(argv[i] + 8);
        else if (std::strncmp(argv[i], "--fuera=", 8) == 0) clsCtaCte::FilasFueraDeTotales = std::atoi(argv[i] + 8);
        else argv[n++] = argv[i];
    }
    argc = n;
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_filas,
        [] {
            // Los casos de la ventana, cortos, 30 vueltas: así el p95 no es la más lenta de todas.
            MedicionBench::RegistrarPorMotor("LecturaCtaCte", LecturaCtaCte, VentanaNuevaMes + 1, 10, [](int caso) {
                return caso == VentanaConsultar || caso == VentanaMes || caso == VentanaNuevaConsultar || caso == VentanaNuevaMes ? 30 : 10;
            });
        },
        [] { MedicionBench::EmpresasPorMotor<EmpresaCtaCte>().clear(); }, true);
}

// Los saldos de todas las partes sobre N filas de cuenta corriente (por omisión 1.000.000;
// --renglones=N) de 20.000 partes (el generador de las cuentas corrientes): los tramos de
// vencimiento (154) y la lista de saldos (151), desde la llamada hasta el recordset listo (la
// lectura corre como en el programa: en la ventana de progreso, en otro hilo). SQLite siempre;
// PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms, las filas y el plan de
// cada consulta.
//
//   build/bench/bench_saldos [--renglones=1000000] [opciones de Google Benchmark]
#include "EntornoPrueba.h"
#include "EmpresaConCtaCte.h"
#include "GeneradorCtaCte.h"
#include "GeneradorEmpresa.h"
#include "MedicionBench.h"
#include "accounts/clsCtaCte.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace basConexiones;

namespace {

qint64 g_filasSaldos = 1000000;

enum CasoSaldos : int { Tramos = 0, Lista };
const char* const NombresCasoSaldos[] = {"tramos de vencimiento (154) de todas las partes", "lista de saldos (151) de todas las partes"};
const QDate HastaSaldos(2024, 12, 31);

using EmpresaSaldos = EmpresaConCtaCte;

qint64 CorrerSaldos(CasoSaldos caso, clsCtaCte& cc) {
    clsCtaCte::PedidoSaldos p;
    p.dtehasta = HastaSaldos;
    p.blnVencimientos = caso == Tramos;
    return cc.FilasSaldos(p).RecordCount();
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
    const Motor m = MedicionBench::MotorDe(s);
    const CasoSaldos caso = CasoSaldos(s.range(1));
    EmpresaDeSaldos(m);
    const qint64 filas = MedicionBench::Medir(s, [&] {
        clsCtaCte cc;
        return CorrerSaldos(caso, cc);
    });
    s.counters["filas"] = double(filas);
    s.SetLabel(QStringLiteral("%1, %2, %3 filas de cuenta corriente")
                   .arg(MedicionBench::NombreMotor(m), QString::fromUtf8(NombresCasoSaldos[caso]))
                   .arg(g_filasSaldos)
                   .toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_filasSaldos,
        [] { MedicionBench::RegistrarPorMotor("LecturaSaldos", LecturaSaldos, Lista + 1, 5); },
        [] { MedicionBench::EmpresasPorMotor<EmpresaSaldos>().clear(); }, true);
}

// El interés sobre el saldo diario de todas las partes (clsCtaCte::getintereses, la ventana
// "Generación de Intereses en Cuenta Corriente") sobre N filas de CtaCte (por omisión 1.000.000;
// --renglones=N) de 20.000 partes que calculan intereses: desde la llamada hasta la grilla llena,
// para un mes y para un año. SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor.
// Informa p50 y p95 en ms, las partes listadas y el plan de la lectura de las filas del período.
//
//   build/bench/bench_intereses [--renglones=1000000] [opciones de Google Benchmark]
#include "EntornoPrueba.h"
#include "EmpresaConCtaCte.h"
#include "GeneradorCtaCte.h"
#include "GeneradorEmpresa.h"
#include "MedicionBench.h"
#include "accounts/clsCtaCte.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "platform/Grilla.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace basConexiones;

namespace {

qint64 g_filas = 1000000;

enum CasoIntereses : int { InteresMes = 0, InteresAnio };
const char* const NombresCasoIntereses[] = {"intereses de todas las partes, un mes", "intereses de todas las partes, un año"};
const QDate HastaIntereses(2024, 12, 31);
QDate DesdeIntereses(CasoIntereses c) { return c == InteresMes ? QDate(2024, 12, 1) : QDate(2024, 1, 1); }

using EmpresaIntereses = EmpresaConCtaCte;

qint64 CorrerIntereses(CasoIntereses caso, clsCtaCte& cc) {
    Grilla g;
    g.SetCols(4);
    g.SetRows(1);
    cc.getintereses(DesdeIntereses(caso), HastaIntereses, 0, g);
    return g.Rows() - 1;
}

EmpresaIntereses& EmpresaDeIntereses(Motor m) {
    auto& e = MedicionBench::EmpresasPorMotor<EmpresaIntereses>()[int(m)];
    const QString motor = MedicionBench::NombreMotor(m);
    if (!e) {
        e = std::make_unique<EmpresaIntereses>();
        const double seg = GenerarEmpresaConCtaCte(*e, m, MedicionBench::Carpeta().path(), 1000, g_filas);
        // Todas las partes calculan intereses, a 3 % deudor y 1 % acreedor.
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Categorias (Nombre, Codigo, TasaDebito, TasaCredito, borrado) "
                                                      "VALUES ('INTERESES', 'INT', 3, 1, 0)"));
        basConexiones::EjecutarDirecto(
            QStringLiteral("UPDATE Clientes SET calculaint = 1, CategoriaId = (SELECT MAX(CategoriaId) FROM Categorias)"));
        std::fprintf(stderr, "cuentas corrientes generadas (%s): %lld filas en %.1f s\n", qPrintable(motor),
                     static_cast<long long>(e->ctacte.filas), seg);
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
    const Motor m = MedicionBench::MotorDe(s);
    const CasoIntereses caso = CasoIntereses(s.range(1));
    EmpresaDeIntereses(m);
    const qint64 filas = MedicionBench::Medir(s, [&] {
        clsCtaCte cc;
        return CorrerIntereses(caso, cc);
    });
    s.counters["partes"] = double(filas);
    s.SetLabel(QStringLiteral("%1, %2, %3 filas de cuenta corriente")
                   .arg(MedicionBench::NombreMotor(m), QString::fromUtf8(NombresCasoIntereses[caso]))
                   .arg(g_filas)
                   .toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_filas,
        [] { MedicionBench::RegistrarPorMotor("InteresesSaldos", InteresesSaldos, InteresAnio + 1, 5); },
        [] { MedicionBench::EmpresasPorMotor<EmpresaIntereses>().clear(); }, true);
}

// La conciliación por día de un mes (el resumen 166 por cuenta de categoría, todas las secciones)
// sobre N renglones del diario y N filas de cuenta corriente (por omisión 1.000.000 de cada una;
// --renglones=N) de 20.000 partes repartidas en cinco categorías con su cuenta contable: desde la
// llamada hasta el recordset listo, también de una sección y en el resumen mensual. SQLite siempre;
// PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms, las filas y el plan de
// la lectura agrupada de la cuenta corriente.
//
//   build/bench/bench_conciliacion [--renglones=1000000] [opciones de Google Benchmark]
#include "EntornoPrueba.h"
#include "EmpresaConCtaCte.h"
#include "GeneradorCtaCte.h"
#include "GeneradorEmpresa.h"
#include "MedicionBench.h"
#include "accounts/clsCtaCte.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace basConexiones;

namespace {

qint64 g_renglones = 1000000;

enum CasoConciliacion : int { PorDia = 0, PorDiaSeccion, Mensual };
const char* const NombresConciliacion[] = {"por día, todas las secciones", "por día, una sección", "mensual"};
const QDate HastaConciliacion(2024, 3, 31);

struct EmpresaConciliacion : EmpresaConCtaCte {
    int seccion = 0;
};

qint64 Correr(CasoConciliacion caso, const EmpresaConciliacion& e, clsCtaCte& cc) {
    const Recordset r = cc.FilasResumenGeneral(HastaConciliacion, caso == PorDiaSeccion ? e.seccion : 0, 0, caso != Mensual, false, 0);
    return r.RecordCount();
}

EmpresaConciliacion& EmpresaDe(Motor m) {
    auto& e = MedicionBench::EmpresasPorMotor<EmpresaConciliacion>()[int(m)];
    const QString motor = MedicionBench::NombreMotor(m);
    if (!e) {
        e = std::make_unique<EmpresaConciliacion>();
        const double seg = GenerarEmpresaConCtaCte(*e, m, MedicionBench::Carpeta().path(), g_renglones, g_renglones);
        // Cinco categorías, cada una con una cuenta imputable; las partes repartidas entre ellas.
        for (int i = 0; i < 5; ++i)
            EjecutarDirecto(QStringLiteral("INSERT INTO Categorias (Nombre, CuentaContableId, borrado) VALUES (?, ?, 0)"),
                            {QStringLiteral("CATEGORIA %1").arg(i + 1), e->empresa.imputables.at(size_t(i + 1))});
        EjecutarDirecto(QStringLiteral("UPDATE Clientes SET CategoriaId = (SELECT MIN(CategoriaId) FROM Categorias) + (ClienteId % 5)"));
        e->seccion = e->empresa.secciones.empty() ? 0 : e->empresa.secciones.front();
        std::fprintf(stderr, "empresa generada (%s): %lld renglones del diario, %lld filas de cuenta corriente en %.1f s\n",
                     qPrintable(motor), static_cast<long long>(e->empresa.renglones), static_cast<long long>(e->ctacte.filas),
                     seg);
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
    const Motor m = MedicionBench::MotorDe(s);
    const CasoConciliacion caso = CasoConciliacion(s.range(1));
    EmpresaConciliacion& e = EmpresaDe(m);
    const qint64 filas = MedicionBench::Medir(s, [&] {
        clsCtaCte cc;
        return Correr(caso, e, cc);
    });
    s.counters["filas"] = double(filas);
    s.SetLabel(QStringLiteral("%1, %2, %3 renglones y filas")
                   .arg(MedicionBench::NombreMotor(m), QString::fromUtf8(NombresConciliacion[caso]))
                   .arg(g_renglones)
                   .toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_renglones,
        [] { MedicionBench::RegistrarPorMotor("ConciliacionCtaCte", Conciliacion, Mensual + 1, 5); },
        [] { MedicionBench::EmpresasPorMotor<EmpresaConciliacion>().clear(); });
}

// Los vales de acarreo de la ficha de transportes (ClsCartasPorte::GetValesPendientes) sobre una
// empresa de N cartas de porte (por omisión 200.000; --renglones=N) de dos años, de 200 transportistas
// con dos camiones cada uno y cinco especies, la décima parte ya pagadas: los pendientes de maíz de un
// transportista en un mes (lo que consulta la ficha al abrirse desde la caja), los de todos en un mes
// (el transportista vacío) y los cancelados de un transportista por la fecha de pago; con el plan de
// cada consulta. SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa p50 y p95
// en ms.
//
//   build/bench/bench_cartasporte [--renglones=200000] [opciones de Google Benchmark]
#include "MedicionBench.h"
#include "core/datos/basConexiones.h"
#include "grain/ClsCartasPorte.h"
#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <cstdio>
#include <random>

using namespace basConexiones;

namespace {

constexpr int Transportistas = 200;
qint64 g_cartas = 200000;
const QDate Inicio(2023, 1, 1);
constexpr int Dias = 730;

// N cartas al azar (semilla fija) de dos años, cada una con su transportista, uno de sus dos camiones,
// una especie, su vale y, una de cada diez, pagada a los siete días.
void GenerarCartas(qint64 cartas) {
    std::mt19937 azar(17);
    Transaccion t;
    for (int i = 1; i <= Transportistas; ++i) {
        Ejecutar(QStringLiteral("INSERT INTO Clientes (ClienteId, NroCtaCte, Nombre, Baja, borrado) VALUES (?, ?, ?, 0, 0)"),
                 {i, 1000 + i, QStringLiteral("TRANSPORTISTA %1").arg(i, 3, 10, QLatin1Char('0'))});
        for (int c = 0; c < 2; ++c)
            Ejecutar(QStringLiteral("INSERT INTO ClientesCamiones (ClienteCamionId, ClienteId, ChasisDominio, ChoferNombre, borrado) "
                                    "VALUES (?, ?, ?, ?, 0)"),
                     {2 * i + c, i, QStringLiteral("AA%1BB").arg(2 * i + c, 3, 10, QLatin1Char('0')), QStringLiteral("CHOFER %1").arg(2 * i + c)});
    }
    for (int e = 1; e <= 5; ++e)
        Ejecutar(QStringLiteral("INSERT INTO ONCCAEspecies (ONCCAEspecieId, Nombre) VALUES (?, ?)"), {e, QStringLiteral("ESPECIE %1").arg(e)});
    constexpr int Lote = 400;
    for (qint64 desde = 1; desde <= cartas; desde += Lote) {
        const qint64 hasta = std::min(cartas, desde + Lote - 1);
        QStringList filas;
        QVariantList valores;
        for (qint64 n = desde; n <= hasta; ++n) {
            const int transportista = 1 + int(azar() % Transportistas);
            const QDate emision = Inicio.addDays(int(azar() % Dias));
            const bool pagada = azar() % 10 == 0;
            filas << QStringLiteral("(2, 1, ?, 0, ?, ?, ?, ?, 30000, ?, ?, ?, ?)");
            valores << n << QDateTime(emision, QTime(0, 0)) << transportista << 2 * transportista + int(azar() % 2)
                    << 1 + int(azar() % 5) << qint64(n) << QVariant::fromValue(Importe(1000 + int(azar() % 500)))
                    << (pagada ? QVariant(1) : QVariant())
                    << (pagada ? QVariant(QDateTime(emision.addDays(7), QTime(0, 0))) : QVariant());
        }
        Ejecutar(QStringLiteral("INSERT INTO CartasPorte (TipoCartaPorte, Prefijo, Nro, borrado, FEmision, TransportistaId, "
                                "ClienteCamionId, ONCCAEspecieId, PesoNetoDescarga, NroVale, ImporteVale, CPAsociadaId, FPagoVale) VALUES ") +
                     filas.join(QLatin1Char(',')),
                 valores);
    }
    t.Commit();
    EjecutarDirecto(QStringLiteral("ANALYZE"));
}

struct EmpresaCartas {
    std::unique_ptr<JuegoDeBases> bases;
};

void Empresa(Motor m) {
    auto& e = MedicionBench::EmpresasPorMotor<EmpresaCartas>()[int(m)];
    if (!e) {
        const QString carpeta = MedicionBench::Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e = std::make_unique<EmpresaCartas>();
        e->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        QElapsedTimer reloj;
        reloj.start();
        GenerarCartas(g_cartas);
        std::fprintf(stderr, "cartas generadas (%s): %lld en %.1f s\n", qPrintable(MedicionBench::NombreMotor(m)),
                     static_cast<long long>(g_cartas), reloj.elapsed() / 1000.0);
    }
    strConexion = e->bases->Cadena();
}

// Caso 0: los pendientes de maíz de un transportista en un mes; 1: los de todos en un mes; 2: los
// cancelados de un transportista por la fecha de pago, en un mes.
void ValesDeUnMes(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    const int caso = int(s.range(1));
    Empresa(m);
    const QDate desde(2024, 6, 1), hasta(2024, 6, 30);
    const qint64 transportista = caso == 1 ? 0 : 17;
    const int especie = caso == 0 ? 2 : 0;
    const int estado = caso == 2 ? ClsCartasPorte::ValesCancelados : ClsCartasPorte::ValesPendientes;
    const bool porPago = caso == 2;
    static bool plan[3][2] = {};
    if (!plan[caso][int(m)]) {
        plan[caso][int(m)] = true;
        ClsCartasPorte cp;
        cp.GetValesPendientes(desde, hasta, transportista, especie, 0, estado, porPago);
        // La consulta con sus valores, en el orden en que los liga la clase.
        QVariantList valores{QDateTime(desde, QTime(0, 0)), QDateTime(hasta.addDays(1), QTime(0, 0))};
        if (transportista != 0) valores << transportista;
        if (especie != 0) valores << especie;
        MedicionBench::MostrarPlan(QStringLiteral("vales, caso %1 (%2)").arg(caso).arg(MedicionBench::NombreMotor(m)), cp.UltimaConsultaVales(),
                                   valores);
    }
    const qint64 filas = MedicionBench::Medir(s, [&] {
        ClsCartasPorte cp;
        return cp.GetValesPendientes(desde, hasta, transportista, especie, 0, estado, porPago).RecordCount();
    });
    static const char* const casos[] = {"pendientes de maíz de un transportista", "pendientes de todos",
                                        "cancelados de un transportista por pago"};
    s.SetLabel(QStringLiteral("%1, %2: %3 vales").arg(MedicionBench::NombreMotor(m), QLatin1String(casos[caso])).arg(filas).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_cartas, [] { MedicionBench::RegistrarPorMotor("ValesDeUnMes", ValesDeUnMes, 3, 20); },
        [] { MedicionBench::EmpresasPorMotor<EmpresaCartas>().clear(); });
}

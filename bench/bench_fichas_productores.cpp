// Las fichas y la posición de granos sobre una empresa de N renglones de la cuenta de productores (por
// omisión 400.000; --renglones=N) de dos años: 2.000 productores, cada uno con dos cartas de porte
// (maíz y soja) y un boleto, y sus renglones al azar entre esos documentos (cartas, con uno de cada
// cinco un boleto). Mide la ficha impresa de todas las especies de un productor en un año
// (clsCtaCteProductor::GetFichaProductorTodos, con el grabador de reportes en lugar de la vista previa),
// la de todos los productores uno tras otro (caso 2, una vez) y la posición del maíz
// (clsCtaCteKg::GetPosicionCereales). SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor.
// Informa p50 y p95 en ms.
//
//   build/bench/bench_fichas_productores [--renglones=400000] [opciones de Google Benchmark]
#include "MedicionBench.h"
#include "core/datos/basConexiones.h"
#include "grain/clsCtaCteKg.h"
#include "grain/clsCtaCteProductor.h"
#include "reports/GrabadorReportes.h"
#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <cstdio>
#include <random>

using namespace basConexiones;

namespace {

constexpr int Productores = 2000;
qint64 g_renglones = 400000;
const QDate Inicio(2023, 1, 1);
constexpr int Dias = 730;

// Las cartas de un productor p son 2p - 1 (maíz) y 2p (soja); su boleto, p.
void GenerarProductores(qint64 renglones) {
    std::mt19937 azar(29);
    Transaccion t;
    for (int e = 2; e <= 3; ++e)
        Ejecutar(QStringLiteral("INSERT INTO ONCCAEspecies (ONCCAEspecieId, Nombre) VALUES (?, ?)"), {e, e == 2 ? "MAIZ" : "SOJA"});
    for (int i = 1; i <= 6; ++i)
        Ejecutar(QStringLiteral("INSERT INTO TipoMovEntradas (TipoMovEntradaId, Nombre) VALUES (?, ?)"),
                 {i == 6 ? 105 : i, QStringLiteral("CLASE %1").arg(i)});
    for (int p = 1; p <= Productores; ++p) {
        Ejecutar(QStringLiteral("INSERT INTO Clientes (ClienteId, NroCtaCte, Nombre, CUIT, Baja, borrado) VALUES (?, ?, ?, '20-12345678-6', 0, 0)"),
                 {p, p, QStringLiteral("PRODUCTOR %1").arg(p, 4, 10, QLatin1Char('0'))});
        for (int e = 2; e <= 3; ++e)
            Ejecutar(QStringLiteral("INSERT INTO CartasPorte (CartaPorteId, TipoCartaPorte, Prefijo, Nro, ONCCAEspecieId, Cosecha, ProductorId, "
                                    "borrado) VALUES (?, 2, 1, ?, ?, '2023/2024', ?, 0)"),
                     {2 * p - 3 + e, 2 * p - 3 + e, e, p});
        Ejecutar(QStringLiteral("INSERT INTO Boletos (BoletoId, ProductorId, Prefijo, Nro, onccaespecieid, cosecha, kilos, BOLETOESTADOID) "
                                "VALUES (?, ?, 1, ?, 2, '2023/2024', 1000, 1)"),
                 {p, p, p});
    }
    constexpr int Lote = 400;
    for (qint64 desde = 1; desde <= renglones; desde += Lote) {
        const qint64 hasta = std::min(renglones, desde + Lote - 1);
        QStringList filas;
        QVariantList valores;
        for (qint64 n = desde; n <= hasta; ++n) {
            const int p = 1 + int(azar() % Productores);
            const bool boleto = azar() % 5 == 0;
            const int origen = boleto ? p : 2 * p - 1 + int(azar() % 2);
            const Importe kilos(1000 + int(azar() % 30000));
            filas << QStringLiteral("(?, ?, 1, ?, ?, ?, ?, ?, 0)");
            valores << p << (boleto ? 105 : 1) << n << QDateTime(Inicio.addDays(int(azar() % Dias)), QTime(0, 0))
                    << QVariant::fromValue(boleto ? Importe() : kilos) << QVariant::fromValue(boleto ? kilos : Importe()) << origen;
        }
        Ejecutar(QStringLiteral("INSERT INTO CtaCteProductores (Clienteid, TipoMovimientoId, Prefijo, Nro, Fecha, Debe, Haber, IdTablaOrigen, "
                                "borrado) VALUES ") +
                     filas.join(QLatin1Char(',')),
                 valores);
    }
    t.Commit();
    EjecutarDirecto(QStringLiteral("ANALYZE"));
}

struct EmpresaProductores {
    std::unique_ptr<JuegoDeBases> bases;
};

void Empresa(Motor m) {
    auto& e = MedicionBench::EmpresasPorMotor<EmpresaProductores>()[int(m)];
    if (!e) {
        const QString carpeta = MedicionBench::Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e = std::make_unique<EmpresaProductores>();
        e->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        QElapsedTimer reloj;
        reloj.start();
        GenerarProductores(g_renglones);
        std::fprintf(stderr, "renglones de productores generados (%s): %lld en %.1f s\n", qPrintable(MedicionBench::NombreMotor(m)),
                     static_cast<long long>(g_renglones), reloj.elapsed() / 1000.0);
    }
    strConexion = e->bases->Cadena();
}

// Caso 0: la ficha de un productor en un año; 1: la posición del maíz; 2: las fichas de todos.
void FichasProductores(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    const int caso = int(s.range(1));
    Empresa(m);
    const qint64 filas = MedicionBench::Medir(s, [&]() -> qint64 {
        GrabadorReportes::Guardia g;
        if (caso == 1) {
            clsCtaCteKg().GetPosicionCereales(2, QString(), QDate(2023, 1, 1), QDate(2024, 12, 31));
            return 1;
        }
        clsCtaCteProductor p;
        qint64 n = 0;
        for (int productor = caso == 2 ? 1 : 17; productor <= (caso == 2 ? Productores : 17); ++productor) {
            p.GetFichaProductorTodos(QDate(2024, 1, 1), QDate(2024, 12, 31), productor, 0, QString(), false, false);
            n += g->Pedidos.empty() ? 0 : g->Pedidos.back().Filas.RecordCount();
        }
        return n;
    });
    static const char* const casos[] = {"ficha de un productor en un año", "posición del maíz", "fichas de los 2.000 productores"};
    s.SetLabel(QStringLiteral("%1, %2: %3 filas").arg(MedicionBench::NombreMotor(m), QLatin1String(casos[caso])).arg(filas).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_renglones,
        [] { MedicionBench::RegistrarPorMotor("FichasProductores", FichasProductores, 3, 3); },
        [] { MedicionBench::EmpresasPorMotor<EmpresaProductores>().clear(); });
}

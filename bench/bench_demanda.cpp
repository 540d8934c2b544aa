// La demanda promedio de los artículos (clsVentasImpresion::calculademanda) sobre una empresa con
// 20.000 artículos del catálogo (y 50 de código 999000 o más) y N renglones de pedidos PD (por
// omisión 100.000; --renglones=N) repartidos en los últimos 365 días, uno de cada 40 anulado y uno de
// cada 5 con la cantidad original. Cada vuelta lee lo pedido y graba la demanda de todos los artículos
// en su transacción. SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa p50 y
// p95 en ms (la meta: 5 s en SQLite).
//
//   build-bench/bench/bench_demanda [--renglones=100000] [opciones de Google Benchmark]
#include "MedicionBench.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "sales/clsVentasImpresion.h"
#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <cstdio>
#include <random>

using namespace basConexiones;

namespace {

// Times the recalculation of average demand over a synthetic order book. The first run on an
// engine builds and fills its databases, and later runs on that engine reuse them. The measuring
// function then pins the clock and the dialogs, times the calculation and labels the result with a
// count read back from the article table. Row count and order dates come from shared globals, so
// they must be settled before the first company is generated.
constexpr int DemandaArticulos = 20000;
constexpr int DemandaRenglonesPorPedido = 5;
qint64 g_renglones = 100000;
// Both the generated order dates and the pinned clock derive from this day, so the data keeps the
// same age whenever the bench runs.
const QDate DemandaHoy(2026, 12, 15);

// Filas de a muchas por sentencia: "(?, ?, ...), (...)".
void DemandaInsertar(const QString& encabezado, int columnas, const std::vector<QVariantList>& filas) {
    // With columnas = 3 this gives (?,?,?). Each row must hold exactly that many values, because
    // they are bound as one flat list.
    const QString una = QLatin1Char('(') + QStringList(columnas, QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
    // Bound values per statement are rows times columns: the ten-column detail insert reaches
    // 2000. Engines cap that number, so weigh it before raising the batch.
    constexpr size_t Lote = 200;
    for (size_t i = 0; i < filas.size(); i += Lote) {
        QStringList partes;
        QVariantList valores;
        for (size_t k = i; k < std::min(filas.size(), i + Lote); ++k) {
            partes << una;
            valores += filas[k];
        }
        Ejecutar(encabezado + partes.join(QLatin1Char(',')), valores);
    }
}

void GenerarPedidos(qint64 renglones) {
    // With a fixed seed, adding, removing or reordering a draw changes the data that follows and
    // makes timings incomparable with earlier runs.
    std::mt19937 azar(44);
    Transaccion t;
    std::vector<QVariantList> articulos;
    // The number is zero-padded to ten digits, so article 7 gets bar code 7790000000007.
    for (int a = 1; a <= DemandaArticulos; ++a) articulos.push_back({a, QStringLiteral("ARTICULO %1").arg(a), QStringLiteral("779%1").arg(a, 10, 10, QLatin1Char('0'))});
    for (int a = 0; a < 50; ++a) articulos.push_back({999100 + a, QStringLiteral("INTERES %1").arg(a), QString()});
    DemandaInsertar(QStringLiteral("INSERT INTO ArticulosFac (Codigo, Nombre, CodBarra) VALUES "), 3, articulos);
    Ejecutar(QStringLiteral("INSERT INTO Clientes (ClienteId, NroCtaCte, Nombre, Baja, borrado) VALUES (1, 1, 'CLIENTE', 0, 0)"));
    std::vector<QVariantList> cabeceras, detalles;
    // Rounds up: 100000 rows give 20000 orders, 100001 give 20001.
    const qint64 pedidos = (renglones + DemandaRenglonesPorPedido - 1) / DemandaRenglonesPorPedido;
    for (qint64 n = 1; n <= pedidos; ++n) {
        // The offset runs from 0 to 364 days back; the invalid QTime makes Qt use midnight.
        const QDateTime dia(DemandaHoy.addDays(-int(azar() % 365)), QTime());
        cabeceras.push_back({QStringLiteral("PD"), QStringLiteral("A"), 1, n, dia, dia, 1, n % 40 == 0 ? QStringLiteral("B") : QStringLiteral("A")});
        // The second condition cuts the last order short: with 100001 rows, order 20001 keeps only
        // its first line.
        for (int r = 1; r <= DemandaRenglonesPorPedido && (n - 1) * DemandaRenglonesPorPedido + r <= renglones; ++r) {
            // About one line in a hundred goes to codes 999100 to 999149, the rest to the
            // catalogue.
            const qint64 codigo = azar() % 100 == 0 ? 999100 + qint64(azar() % 50) : 1 + qint64(azar() % DemandaArticulos);
            const Importe cantidad(1 + int(azar() % 24));
            detalles.push_back({QStringLiteral("PD"), QStringLiteral("A"), 1, n, r, dia, codigo, 1, QVariant::fromValue(cantidad),
                                r == 1 ? QVariant::fromValue(cantidad + Importe(2)) : QVariant()});
        }
    }
    DemandaInsertar(QStringLiteral("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, estado_c) VALUES "), 8,
                    cabeceras);
    DemandaInsertar(QStringLiteral("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, fecemi_d, codart_d, codcli_d, cantid_d, "
                                   "cantidorig_d) VALUES "),
                    10, detalles);
    t.Commit();
    // Runs after the commit so the planner has statistics on the loaded tables.
    EjecutarDirecto(QStringLiteral("ANALYZE"));
}

struct EmpresaDemanda {
    std::unique_ptr<JuegoDeBases> bases;
};

void Empresa(Motor m) {
    // A reference into the per-engine container, so the assignment below is what marks this engine
    // as built.
    auto& e = MedicionBench::EmpresasPorMotor<EmpresaDemanda>()[int(m)];
    if (!e) {
        const QString carpeta = MedicionBench::Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e = std::make_unique<EmpresaDemanda>();
        e->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        QElapsedTimer reloj;
        reloj.start();
        GenerarPedidos(g_renglones);
        std::fprintf(stderr, "pedidos generados (%s): %lld renglones en %.1f s\n", qPrintable(MedicionBench::NombreMotor(m)),
                     static_cast<long long>(g_renglones), reloj.elapsed() / 1000.0);
    }
    // Set on every call, not just on creation, because another engine may have been measured in
    // between.
    strConexion = e->bases->Cadena();
    Sistema().AbrirRs();
}

void MedirCalculaDemanda(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    Empresa(m);
    Entorno::SetReloj([] { return QDateTime(DemandaHoy, QTime(9, 0)); });
    Dialogos::Instalar(std::make_shared<Dialogos::Guionado>());   // "Proceso Realizado"
    MedicionBench::Medir(s, [] { return qint64(clsVentasImpresion().calculademanda()); });
    // Counted after the timed runs, so it adds nothing to the measurement.
    const qint64 conDemanda =
        GetRs(QStringLiteral("SELECT COUNT(*) FROM ArticulosFac WHERE DemandaPromedio <> 0")).Valor(0).toLongLong();
    // The dialogs and the clock are set through static calls, so both are cleared before another
    // benchmark runs.
    Dialogos::Instalar(nullptr);
    Entorno::SetReloj({});
    s.SetLabel(QStringLiteral("%1: %2 renglones de pedidos, %3 artículos con demanda")
                   .arg(MedicionBench::NombreMotor(m))
                   .arg(g_renglones)
                   .arg(conDemanda)
                   .toStdString());
}

} // namespace

int main(int argc, char** argv) {
    // The last callback empties the container, releasing each engine's databases through their
    // unique_ptr.
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_renglones, [] { MedicionBench::RegistrarPorMotor("MedirCalculaDemanda", MedirCalculaDemanda, 0, 3); },
        [] { MedicionBench::EmpresasPorMotor<EmpresaDemanda>().clear(); });
}

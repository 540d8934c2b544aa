// El intercambio de comprobantes con una sucursal (clsFacturador::ExportarComprobantes e
// ImportarComprobantes) con N renglones de venta (por omisión 100.000; --renglones=N) en facturas de
// diez renglones con sus totales: la exportación desde la primera fecha, y la importación de esos
// tres archivos en la misma base vaciada antes de cada vuelta (el vaciado no se mide). SQLite
// siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms.
//
//   build/bench/bench_intercambio [--renglones=100000] [opciones de Google Benchmark]
#include "GeneradorCatalogo.h"
#include "MedicionBench.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/basGeneral.h"
#include "invoicing/clsFacturador.h"
#include <benchmark/benchmark.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <set>

using namespace basConexiones;

namespace {

qint64 g_renglones = 100000;
// GenerarIntercambio pins the clock to this day, and Importar spells the same day as 14122026 in
// its three file names and passes it to ImportarComprobantes, so these must change together.
const QDate HoyIntercambio(2026, 12, 14);

// The directory is created on the first call and removed when the static is destroyed at program
// exit; every caller gets the same path.
QTemporaryDir& CarpetaIntercambio() {
    static QTemporaryDir dir;
    return dir;
}

// Reopens the company and pins the clock on every call, but fills the tables only on the first
// call for each engine. Exportar and Importar can therefore both start with it and share one set
// of invoices.
void GenerarIntercambio(Motor m) {
    AbrirEmpresaCatalogo(m, CarpetaIntercambio().path(), 100);
    Entorno::SetReloj([] { return QDateTime(HoyIntercambio, QTime(12, 0)); });
    static std::set<int> generadas;
    // insert().second is false when the engine is already in the set, so a later call leaves
    // before inserting the same invoice numbers again.
    if (!generadas.insert(int(m)).second) return;
    QElapsedTimer reloj;
    reloj.start();
    const qint64 cliente = GetRs(QStringLiteral("SELECT MIN(ClienteId) FROM Clientes")).Valor(0).toLongLong();
    Transaccion t;
    // Integer division drops a remainder: 25 lines give 2 invoices with 20 lines. Below 10 the
    // quotient is 0, and the minimum of 1 still leaves one invoice to exchange.
    const qint64 comprobantes = std::max<qint64>(g_renglones / 10, 1);
    // Each pass sends one INSERT per table for up to 100 invoices, which keeps the bound values
    // bounded: 300 for CabFac, 300 for TotFac and 4,000 for DetFac.
    for (qint64 desde = 0; desde < comprobantes; desde += 100) {
        QStringList cab, det, tot;
        Valores vc, vd, vt;
        for (qint64 i = desde; i < std::min(comprobantes, desde + 100); ++i) {
            // Dates cycle through 340 days, from 1 January to 6 December 2026, so i = 340 is back
            // on 1 January. All fall on or after the export's start date and before the pinned
            // day.
            const QDateTime dia(QDate(2026, 1, 1).addDays(int(i % 340)), QTime(0, 0));
            cab << QStringLiteral("('FC', 'A', 1, ?, ?, ?, 'A', 1, 'FACTURA DE PRUEBA', 1)");
            vc << i + 1 << dia << cliente;
            tot << QStringLiteral("('FC', 'A', 1, ?, ?, 1000, 210, 1210, ?)");
            vt << i + 1 << dia << cliente;
            for (int k = 1; k <= 10; ++k) {
                det << QStringLiteral("('FC', 'A', 1, ?, ?, ?, ?, 2, 50, 100, 121)");
                vd << i + 1 << k << dia << 1000 + k;
            }
        }
        Ejecutar(QStringLiteral("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, codcli_c, estado_c, seccio_c, leyend_c, cotiza_c) VALUES ") +
                     cab.join(QLatin1Char(',')),
                 vc);
        Ejecutar(QStringLiteral("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, fecemi_d, codart_d, cantid_d, precde_d, tgravad_d, "
                                "totall_d) VALUES ") +
                     det.join(QLatin1Char(',')),
                 vd);
        Ejecutar(QStringLiteral("INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, ivains_t, totall_t, codcli_t) VALUES ") +
                     tot.join(QLatin1Char(',')),
                 vt);
    }
    t.Commit();
    QDir().mkpath(basGeneral::RutaLocal(QStringLiteral("C:\\Ventas\\")));
    QDir().mkpath(basGeneral::RutaLocal(QStringLiteral("c:\\Importar\\")));
    std::fprintf(stderr, "intercambio: %lld comprobantes y %lld renglones generados en %lld ms\n", comprobantes, comprobantes * 10, reloj.elapsed());
}

// Runs preparar before the clock starts, so only correr counts towards the reported time and the
// percentiles.
void Vuelta(benchmark::State& s, const std::function<void()>& preparar, const std::function<void()>& correr) {
    std::vector<double> ms;
    for (auto _ : s) {
        preparar();
        const auto inicio = std::chrono::steady_clock::now();
        correr();
        const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        // Google Benchmark takes manual time in seconds, while the percentile list holds
        // milliseconds: 0.25 here is stored as 250.
        s.SetIterationTime(seg);
        ms.push_back(seg * 1000.0);
    }
    MedicionBench::Percentiles(s, ms);
}

QString NombreMotorIntercambio(Motor m) { return m == Motor::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"); }

void Exportar(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    GenerarIntercambio(m);
    Vuelta(s, [] {}, [] { clsFacturador().ExportarComprobantes(0, QDate(2026, 1, 1), QStringLiteral("'FC'")); });
    s.SetLabel(QStringLiteral("%1: %2 renglones").arg(NombreMotorIntercambio(m)).arg(g_renglones).toStdString());
}

void Importar(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    GenerarIntercambio(m);
    // The export has to come before the rounds, because each of them starts by deleting the rows
    // these files are made from.
    clsFacturador().ExportarComprobantes(0, QDate(2026, 1, 1), QStringLiteral("'FC'"));
    const QString ventas = basGeneral::RutaLocal(QStringLiteral("C:\\Ventas\\")), importar = basGeneral::RutaLocal(QStringLiteral("c:\\Importar\\"));
    for (const char* n : {"CabFac_14122026.txt", "DetFac_14122026.txt", "TotFac_14122026.txt"}) {
        // QFile::copy does not overwrite an existing file, so a copy left by an earlier run of
        // this function must go first.
        QFile::remove(QDir(importar).filePath(QLatin1String(n)));
        QFile::copy(QDir(ventas).filePath(QLatin1String(n)), QDir(importar).filePath(QLatin1String(n)));
    }
    Vuelta(
        s,
        [] {
            Transaccion t;
            for (const char* tabla : {"DetFac", "TotFac", "CabFac"}) Ejecutar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabla)));
            t.Commit();
        },
        [] { clsFacturador().ImportarComprobantes(0, HoyIntercambio); });
    // Every round starts from empty tables, so this counts what the last import loaded, not a sum
    // over the rounds.
    const qint64 renglones = GetRs(QStringLiteral("SELECT COUNT(*) FROM DetFac")).Valor(0).toLongLong();
    s.SetLabel(QStringLiteral("%1: %2 renglones importados").arg(NombreMotorIntercambio(m)).arg(renglones).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, CarpetaIntercambio().path(), g_renglones,
        [] {
            // Exportar goes first so that it reads the generated rows; Importar replaces them with
            // imported ones, and GenerarIntercambio does not fill the tables twice.
            MedicionBench::RegistrarPorMotor("Exportar", Exportar, 0, 3);
            MedicionBench::RegistrarPorMotor("Importar", Importar, 0, 3);
        },
        [] { CerrarEmpresasCatalogo(); });
}

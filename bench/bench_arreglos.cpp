// "Arregla Iva exento" de la ventana de herramientas sobre N filas de IVA (por omisión 200.000;
// --renglones=N): N/2 facturas del punto de venta 30 de diciembre de 2019 con 50.00 exentos, dos
// filas de IVA y un asiento que no cierra cada una, así cada factura asienta el exento y queda marcada.
// Cada vuelta desmarca lo hecho (fuera de la medición) y corre el arreglo entero en su transacción.
// SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms.
//
//   build/bench/bench_arreglos [--renglones=200000] [opciones de Google Benchmark]
#include "MedicionBench.h"
#include "core/ayudas/Progreso.h"
#include "core/datos/basConexiones.h"
#include "tools/Form1.h"
#include "tools/ReparacionesDatos.h"
#include <benchmark/benchmark.h>
#include <QDir>
#include <QElapsedTimer>
#include <chrono>
#include <cstdio>

using namespace basConexiones;

namespace {

qint64 g_renglones = 200000;

struct EmpresaArreglos {
    std::unique_ptr<JuegoDeBases> bases;
};

void Generar(qint64 filasIva) {
    const qint64 facturas = filasIva / 2;
    const QString serie = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(facturas);
    Transaccion t;
    Ejecutar(QStringLiteral("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, asient_c, estado_c) ") + serie +
             QStringLiteral("SELECT 'FC', 'B', 30, i, '2019-12-10 00:00:00', 55000000 + i, 'A' FROM n"));
    Ejecutar(QStringLiteral("INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, exento_t, gravad_t, totall_t, estado_t, codemp_t) ") + serie +
             QStringLiteral("SELECT 'FC', 'B', 30, i, '2019-12-10 00:00:00', 50, 100, 171.40, 'A', 0 FROM n"));
    for (int r = 0; r < 2; ++r)
        Ejecutar(QStringLiteral("INSERT INTO IVA (CuentaContableId, Letra, Prefijo, Nro, Fecha, Exento, Gravado, Total, NroAsiento) ") + serie +
                 QStringLiteral("SELECT 801, 'B', 30, i, '2019-12-10 00:00:00', 0, 50, 60.50, 55000000 + i FROM n"));
    Ejecutar(QStringLiteral("INSERT INTO Asientos (CuentaContableId, Debe, Haber, NroAsiento, Fecha) ") + serie +
             QStringLiteral("SELECT 100, 171.40, 0, 55000000 + i, '2019-12-10 00:00:00' FROM n"));
    Ejecutar(QStringLiteral("INSERT INTO Asientos (CuentaContableId, Debe, Haber, NroAsiento, Fecha) ") + serie +
             QStringLiteral("SELECT 810, 0, 0, 55000000 + i, '2019-12-10 00:00:00' FROM n"));
    t.Commit();
}

EmpresaArreglos& Empresa(Motor m) {
    auto& e = MedicionBench::EmpresasPorMotor<EmpresaArreglos>()[int(m)];
    if (!e) {
        const QString carpeta = MedicionBench::Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e = std::make_unique<EmpresaArreglos>();
        e->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        strConexion = e->bases->Cadena();
        QElapsedTimer reloj;
        reloj.start();
        Generar(g_renglones);
        std::fprintf(stderr, "%lld filas de IVA generadas en %.1f s\n", static_cast<long long>(g_renglones), reloj.elapsed() / 1000.0);
    }
    strConexion = e->bases->Cadena();
    return *e;
}

void ArreglaIvaExento(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    Empresa(m);
    Form1 ventana;
    std::vector<double> ms;
    for (auto _ : s) {
        {
            Transaccion t;
            Ejecutar(QStringLiteral("UPDATE TotFac SET codemp_t = 0"));
            Ejecutar(QStringLiteral("UPDATE Asientos SET Haber = 0 WHERE CuentaContableId = 810"));
            t.Commit();
        }
        const auto inicio = std::chrono::steady_clock::now();
        const bool completa = Progreso::Correr(QStringLiteral("Arregla Iva exento"), [&](Progreso& p) {
            Transaccion t;
            ReparacionesDatos::ArreglaIvaExento(ventana, p);
            t.Commit();
        });
        const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        if (!completa) s.SkipWithError("el arreglo se canceló");
        s.SetIterationTime(seg);
        ms.push_back(seg * 1000.0);
    }
    if (GetRs(QStringLiteral("SELECT COUNT(*) FROM TotFac WHERE codemp_t = 56")).Valor(0).toLongLong() != g_renglones / 2) s.SkipWithError("faltan facturas marcadas");
    MedicionBench::Percentiles(s, ms);
    s.SetLabel(QStringLiteral("%1: %2 filas de IVA").arg(MedicionBench::NombreMotor(m)).arg(g_renglones).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_renglones, [] { MedicionBench::RegistrarPorMotor("ArreglaIvaExento", ArreglaIvaExento, 0, 3); },
        [] { MedicionBench::EmpresasPorMotor<EmpresaArreglos>().clear(); }, true);
}

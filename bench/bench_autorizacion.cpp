// Las lecturas de la recuperación de las autorizaciones electrónicas al ingresar, sobre N
// comprobantes de venta (por omisión 1.000.000; --renglones=N) de los que tres quedaron con un
// pedido en curso: solo se leen los comprobantes y renglones de teléfonos con estado (el índice del
// estado), y un pedido en curso no se pregunta al fisco. SQLite siempre; PostgreSQL cuando
// ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms y el plan de la lectura.
//
//   build/bench/bench_autorizacion [--renglones=1000000] [opciones de Google Benchmark]
#include "EntornoPrueba.h"
#include "MedicionBench.h"
#include "core/datos/basConexiones.h"
#include "invoicing/basAutorizacionElectronica.h"
#include <benchmark/benchmark.h>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

using namespace basConexiones;

namespace {

qint64 g_comprobantes = 1000000;

/// N facturas (encabezado solo: la recuperación no lee más) en diez puntos de venta, tres de ellas
/// en el 9999 con su pedido enviado hace un momento.
void GenerarComprobantes(qint64 n) {
    constexpr int Lote = 500;
    Transaccion t;
    const QDateTime fecha(QDate(2026, 1, 1), QTime(0, 0));
    for (qint64 desde = 1; desde <= n; desde += Lote) {
        const qint64 hasta = std::min(n, desde + Lote - 1);
        QStringList filas;
        QVariantList v;
        for (qint64 i = desde; i <= hasta; ++i) {
            filas << QStringLiteral("('FC', 'A', ?, ?, ?, ?, 'A', ?)");
            v << int(1 + i % 10) << i << fecha.addDays(i % 365) << qint64(i % 20000) << 30000000 + i;
        }
        Ejecutar(QStringLiteral("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, codcli_c, estado_c, asient_c) VALUES ") +
                     filas.join(QLatin1Char(',')),
                 v);
    }
    for (int i = 1; i <= 3; ++i)
        Ejecutar(QStringLiteral("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, codcli_c, estado_c, asient_c, "
                                "AfipCodigo_c, AfipPtoVta_c, AfipNumero_c, AfipEstado_c, AfipFecha_c) VALUES ('FC', 'A', 9999, ?, ?, 1, 'A', "
                                "?, 1, 5, ?, 'E', ?)"),
                 {i, fecha, 40000000 + i, n + i, QDateTime::currentDateTime().addSecs(3600 * 24)});
    t.Commit();
    EjecutarDirecto(QStringLiteral("ANALYZE"));
}

void Empresa(Motor m) {
    auto& e = MedicionBench::EmpresasPorMotor<JuegoDeBases>()[int(m)];
    if (!e) {
        const QString carpeta = MedicionBench::Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e = std::make_unique<JuegoDeBases>(m, carpeta);
        QElapsedTimer reloj;
        reloj.start();
        GenerarComprobantes(g_comprobantes);
        std::fprintf(stderr, "comprobantes generados (%s): %lld en %.1f s\n", qPrintable(MedicionBench::NombreMotor(m)),
                     static_cast<long long>(g_comprobantes), reloj.elapsed() / 1000.0);
        MedicionBench::MostrarPlan(QStringLiteral("pedidos pendientes"),
                                   QStringLiteral("SELECT tipooo_c, letraa_c, sucurs_c, numero_c, AfipCodigo_c, AfipPtoVta_c, AfipNumero_c, "
                                                  "AfipEstado_c, AfipFecha_c FROM CabFac WHERE AfipEstado_c IN ('E', 'C')"),
                                   {});
    }
    strConexion = e->Cadena();
}

void LecturasDeLaRecuperacion(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    Empresa(m);
    std::vector<double> ms;
    int enCurso = 0;
    for (auto _ : s) {
        const auto inicio = std::chrono::steady_clock::now();
        enCurso = basAutorizacionElectronica::Recuperar();
        const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        s.SetIterationTime(seg);
        ms.push_back(seg * 1000.0);
    }
    MedicionBench::Percentiles(s, ms);
    s.SetLabel(QStringLiteral("%1, %2 comprobantes, %3 pedidos en curso").arg(MedicionBench::NombreMotor(m)).arg(g_comprobantes).arg(enCurso).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_comprobantes,
        [] {
            for (const MotorPrueba& m : MotoresDePrueba())
                benchmark::RegisterBenchmark("LecturasDeLaRecuperacion", LecturasDeLaRecuperacion)
                    ->Arg(m.motor == Motor::PostgreSQL ? 1 : 0)
                    ->UseManualTime()
                    ->Iterations(50)
                    ->Unit(benchmark::kMillisecond);
        },
        [] { MedicionBench::EmpresasPorMotor<JuegoDeBases>().clear(); });
}

// La carga "Carga Articulos" de la ventana de herramientas desde un libro .xlsx de N artículos (por
// omisión 20.000; --renglones=N) con 200 marcas, 40 secciones y 400 líneas, en su ventana de
// progreso (fuera de pantalla) y una sola transacción. El libro se escribe una vez; cada vuelta
// borra lo cargado (fuera de la medición) y lo vuelve a cargar entero. SQLite siempre; PostgreSQL
// cuando ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms.
//
//   build/bench/bench_herramientas [--renglones=20000] [opciones de Google Benchmark]
#include "MedicionBench.h"
#include "core/ayudas/Progreso.h"
#include "core/datos/basConexiones.h"
#include "platform/GrillaPlanilla.h"
#include "tools/ImportacionArticulos.h"
#include "tools/PlanillaImportacion.h"
#include <benchmark/benchmark.h>
#include <QDir>
#include <QElapsedTimer>
#include <chrono>
#include <cstdio>

using namespace basConexiones;

namespace {

qint64 g_renglones = 20000;

struct EmpresaHerramientas {
    std::unique_ptr<JuegoDeBases> bases;
    QString libro;
};

QString EscribirLibro(const QString& carpeta, qint64 filas) {
    GrillaPlanilla g;
    const int h = g.AgregarHoja(QStringLiteral("Hoja1"));
    for (qint64 i = 1; i <= filas; ++i) {
        const int f = int(i);
        g.EscribirNumero(h, f, 0, QString::number(100000 + i));
        g.Escribir(h, f, 1, QStringLiteral("PRV-%1").arg(i));
        g.Escribir(h, f, 2, QStringLiteral("ARTICULO DE PRUEBA %1").arg(i));
        g.Escribir(h, f, 10, QStringLiteral("SECCION %1").arg(i % 40));
        g.Escribir(h, f, 11, QStringLiteral("LINEA %1").arg(i % 400));
        g.EscribirNumero(h, f, 12, QStringLiteral("%1.25").arg(i % 900 + 1));
        g.EscribirNumero(h, f, 13, QStringLiteral("%1.50").arg(i % 900 + 2));
        g.Escribir(h, f, 14, QStringLiteral("779%1").arg(1000000000 + i));
        g.Escribir(h, f, 18, QStringLiteral("MARCA %1").arg(i % 200));
    }
    const QString ruta = carpeta + QStringLiteral("/articulos.xlsx");
    g.Guardar(ruta);
    return ruta;
}

void BorrarCargado() {
    Transaccion t;
    for (const char* tabla : {"PreciosFac", "StockFac", "ArticulosFac", "LineaArt", "Seccion", "OT_Marcas"})
        Ejecutar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabla)));
    t.Commit();
}

EmpresaHerramientas& Empresa(Motor m) {
    auto& e = MedicionBench::EmpresasPorMotor<EmpresaHerramientas>()[int(m)];
    if (!e) {
        const QString carpeta = MedicionBench::Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e = std::make_unique<EmpresaHerramientas>();
        e->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        QElapsedTimer reloj;
        reloj.start();
        e->libro = EscribirLibro(carpeta, g_renglones);
        std::fprintf(stderr, "libro de %lld artículos escrito en %.1f s\n", static_cast<long long>(g_renglones), reloj.elapsed() / 1000.0);
    }
    strConexion = e->bases->Cadena();
    return *e;
}

void CargaArticulos(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    EmpresaHerramientas& e = Empresa(m);
    std::vector<double> ms;
    for (auto _ : s) {
        BorrarCargado();
        const auto inicio = std::chrono::steady_clock::now();
        const bool completa = Progreso::Correr(QStringLiteral("Carga Articulos"), [&](Progreso& p) {
            PlanillaImportacion libro(e.libro);
            Transaccion t;
            ImportacionArticulos(libro, p, {}).CargaArticulos();
            t.Commit();
        });
        const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        if (!completa) s.SkipWithError("la carga se canceló");
        s.SetIterationTime(seg);
        ms.push_back(seg * 1000.0);
    }
    if (GetRs(QStringLiteral("SELECT COUNT(*) FROM ArticulosFac")).Valor(0).toLongLong() != g_renglones) s.SkipWithError("faltan artículos");
    MedicionBench::Percentiles(s, ms);
    s.SetLabel(QStringLiteral("%1: %2 artículos con su stock y su precio").arg(MedicionBench::NombreMotor(m)).arg(g_renglones).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_renglones, [] { MedicionBench::RegistrarPorMotor("CargaArticulos", CargaArticulos, 0, 3); },
        [] { MedicionBench::EmpresasPorMotor<EmpresaHerramientas>().clear(); }, true);
}

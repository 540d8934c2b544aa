// El catálogo de artículos sobre una empresa de N artículos (por omisión 100.000; --renglones=N)
// en cinco secciones, con una fila de stock cada uno: la grilla de selección de una sección (la
// quinta parte del catálogo) y el alta de un artículo con sus precios en 10 listas de 5 sublistas
// y su stock en 10 depósitos, junto a la vara de una transacción de una sola fila (lo que cuesta
// confirmar en el disco). SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor.
// Informa p50 y p95 en ms.
//
//   build/bench/bench_articulos [--renglones=100000] [opciones de Google Benchmark]
#include "ArticulosPrueba.h"
#include "EntornoPrueba.h"
#include "MedicionBench.h"
#include "articles/clsArticulosFac.h"
#include "core/datos/basConexiones.h"
#include "platform/Grilla.h"
#include <benchmark/benchmark.h>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <random>

using namespace basConexiones;

namespace {

constexpr int Secciones = 5;
qint64 g_articulos = 100000;

QTemporaryDir& Carpeta() {
    static QTemporaryDir dir;
    return dir;
}

// Las empresas generadas, por motor (se borran antes de terminar el programa).
std::map<int, std::unique_ptr<JuegoDeBases>>& Empresas() {
    static std::map<int, std::unique_ptr<JuegoDeBases>> empresas;
    return empresas;
}

// N artículos con nombres al azar en cinco secciones, una fila de stock cada uno (con la fecha del
// último reinicio), 10 listas de 5 sublistas y 10 depósitos.
void GenerarCatalogo(qint64 articulos) {
    std::mt19937 azar(11);
    Transaccion t;
    for (int l = 1; l <= 10; ++l) {
        Ejecutar(QStringLiteral("INSERT INTO listas (ListaId, codigo, nombre) VALUES (?, ?, ?)"),
                 {l, QString::number(l), QStringLiteral("LISTA %1").arg(l)});
        for (int s = 1; s <= 5; ++s)
            Ejecutar(QStringLiteral("INSERT INTO SubListas (SubListaId, ListaId, codigo, nombre, estado) VALUES (?, ?, ?, ?, 'A')"),
                     {s, l, QString::number(s), QStringLiteral("SUBLISTA %1").arg(s)});
        Ejecutar(QStringLiteral("INSERT INTO DEPOSITOS (DepositoId, codigo, nombre, estado) VALUES (?, ?, ?, 'A')"),
                 {l, QString::number(l), QStringLiteral("DEPOSITO %1").arg(l)});
    }
    const QDateTime reinicio(QDate(2024, 1, 1), QTime(0, 0));
    constexpr int Lote = 500;
    for (qint64 desde = 1; desde <= articulos; desde += Lote) {
        const qint64 hasta = std::min(articulos, desde + Lote - 1);
        QStringList filas, stock;
        QVariantList valores, valoresStock;
        for (qint64 i = desde; i <= hasta; ++i) {
            filas << QStringLiteral("(?, ?, ?, ?, ?, 3, 'SI', 'A')");
            valores << i << i << QStringLiteral("ARTICULO %1").arg(azar() % 100000000, 8, 10, QLatin1Char('0'))
                    << qint64(1 + i % Secciones) << 100;
            stock << QStringLiteral("(?, 1, 0, ?)");
            valoresStock << i << reinicio;
        }
        Ejecutar(QStringLiteral("INSERT INTO ArticulosFac (ArticuloFacId, Codigo, Nombre, seccionid, prebase, afipivaid, movstock, estado) "
                                "VALUES ") + filas.join(QLatin1Char(',')),
                 valores);
        Ejecutar(QStringLiteral("INSERT INTO StockFac (ArticuloFacId, DepositoId, StkActual, FechaStkInicial) VALUES ") +
                     stock.join(QLatin1Char(',')),
                 valoresStock);
    }
    t.Commit();
    if (EsPostgres()) {
        // Las claves se escribieron: el numerador sigue a la más alta.
        EjecutarDirecto(QStringLiteral("SELECT setval(pg_get_serial_sequence('articulosfac', 'articulofacid'), ?)"), {articulos});
        EjecutarDirecto(QStringLiteral("ANALYZE"));
    } else {
        EjecutarDirecto(QStringLiteral("ANALYZE"));
    }
}

void Empresa(Motor m) {
    auto& e = Empresas()[int(m)];
    if (!e) {
        const QString carpeta = Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e = std::make_unique<JuegoDeBases>(m, carpeta);
        QElapsedTimer reloj;
        reloj.start();
        GenerarCatalogo(g_articulos);
        std::fprintf(stderr, "catálogo generado (%s): %lld artículos en %.1f s\n", m == Motor::PostgreSQL ? "PostgreSQL" : "SQLite",
                     static_cast<long long>(g_articulos), reloj.elapsed() / 1000.0);
    }
    strConexion = e->Cadena();
}

QString NombreMotor(Motor m) { return m == Motor::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"); }

void GrillaDeUnaSeccion(benchmark::State& s) {
    const Motor m = s.range(0) == 1 ? Motor::PostgreSQL : Motor::SQLite;
    Empresa(m);
    fijarOpcionUsuario(43, QStringLiteral("2"));
    std::vector<double> ms;
    int filas = 0;
    for (auto _ : s) {
        const auto inicio = std::chrono::steady_clock::now();
        clsArticulosFac a;
        Grilla g;
        a.Cargar_Grilla(g);
        const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        filas = g.Rows() - 1;
        s.SetIterationTime(seg);
        ms.push_back(seg * 1000.0);
    }
    limpiarOpcionesUsuario();
    MedicionBench::Percentiles(s, ms);
    s.SetLabel(QStringLiteral("%1, %2 artículos de la sección en la grilla").arg(NombreMotor(m)).arg(filas).toStdString());
}

void AltaDeUnArticulo(benchmark::State& s) {
    const Motor m = s.range(0) == 1 ? Motor::PostgreSQL : Motor::SQLite;
    Empresa(m);
    std::vector<double> ms;
    static qint64 codigo = 500000000;
    for (auto _ : s) {
        const auto inicio = std::chrono::steady_clock::now();
        clsArticulosFac a;
        a.Agregar();
        a.SetCampos(QStringLiteral("Codigo"), ++codigo);
        a.SetCampos(QStringLiteral("Nombre"), QStringLiteral("NUEVO %1").arg(codigo));
        a.SetCampos(QStringLiteral("seccionid"), 3);
        a.SetCampos(QStringLiteral("prebase"), 150);
        a.grabar();
        const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        s.SetIterationTime(seg);
        ms.push_back(seg * 1000.0);
    }
    MedicionBench::Percentiles(s, ms);
    s.SetLabel(QStringLiteral("%1, 50 precios y 10 depósitos").arg(NombreMotor(m)).toStdString());
}

// La vara: una transacción que graba una sola fila de stock (lo que cuesta confirmar en el motor).
void UnaFilaDeReferencia(benchmark::State& s) {
    const Motor m = s.range(0) == 1 ? Motor::PostgreSQL : Motor::SQLite;
    Empresa(m);
    std::vector<double> ms;
    static qint64 articulo = 900000000;
    for (auto _ : s) {
        const auto inicio = std::chrono::steady_clock::now();
        {
            Transaccion t;
            Ejecutar(QStringLiteral("INSERT INTO StockFac (ArticuloFacId, DepositoId, StkActual) VALUES (?, 1, 0)"), {++articulo});
            t.Commit();
        }
        const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        s.SetIterationTime(seg);
        ms.push_back(seg * 1000.0);
    }
    MedicionBench::Percentiles(s, ms);
    s.SetLabel(QStringLiteral("%1, una fila en su transacción").arg(NombreMotor(m)).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, Carpeta().path(), g_articulos,
        [] {
            for (const MotorPrueba& m : MotoresDePrueba()) {
                const int motor = m.motor == Motor::PostgreSQL ? 1 : 0;
                benchmark::RegisterBenchmark("GrillaDeUnaSeccion", GrillaDeUnaSeccion)
                    ->Arg(motor)
                    ->UseManualTime()
                    ->Iterations(20)
                    ->Unit(benchmark::kMillisecond);
                benchmark::RegisterBenchmark("AltaDeUnArticulo", AltaDeUnArticulo)
                    ->Arg(motor)
                    ->UseManualTime()
                    ->Iterations(300)
                    ->Unit(benchmark::kMillisecond);
                benchmark::RegisterBenchmark("UnaFilaDeReferencia", UnaFilaDeReferencia)
                    ->Arg(motor)
                    ->UseManualTime()
                    ->Iterations(300)
                    ->Unit(benchmark::kMillisecond);
            }
        },
        [] { Empresas().clear(); }, true);
}

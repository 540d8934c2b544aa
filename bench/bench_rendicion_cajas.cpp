// La rendición de una sucursal: la exportación del juego de archivos de N movimientos pendientes (por
// omisión 100.000, con 3 renglones y 3 renglones de asiento cada uno: 300.000 y 300.000) y su
// importación en una casa central vacía. SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un
// servidor. Metas en SQLite: exportar en 30 s e importar en 60 s.
//
//   build/bench/bench_rendicion_cajas [--movimientos=100000] [opciones de Google Benchmark]
#include "EntornoPrueba.h"
#include "RendicionPrueba.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "treasury/clsCajas.h"
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

using namespace basConexiones;

namespace {

int g_movimientos = 100000;

QTemporaryDir& Carpeta() {
    static QTemporaryDir dir;
    return dir;
}

std::map<int, std::unique_ptr<JuegoDeBases>>& Juegos() {
    static std::map<int, std::unique_ptr<JuegoDeBases>> j;
    return j;
}

/// La base del motor con los movimientos pendientes de la sucursal (se generan una vez).
void Sucursal(Motor m) {
    auto& j = Juegos()[int(m)];
    if (!j) {
        const QString carpeta = Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        j = std::make_unique<JuegoDeBases>(m, carpeta);
        QElapsedTimer reloj;
        reloj.start();
        EjecutarDirecto("UPDATE Parametros SET CajaRendicion = 2000001, CajaPrefijoAsiento = 12000000");
        crearMovimientosPendientes(g_movimientos, 3, 1, 2, 1);
        std::fprintf(stderr, "sucursal generada (%s): %d movimientos en %.1f s\n", m == Motor::PostgreSQL ? "PostgreSQL" : "SQLite",
                     g_movimientos, reloj.elapsed() / 1000.0);
    }
    strConexion = j->Cadena();
    Sistema().AbrirRs();
}

const char* NombreMotor(Motor m) { return m == Motor::PostgreSQL ? "PostgreSQL" : "SQLite"; }

void Exportar(benchmark::State& s) {
    const Motor m = s.range(0) == 1 ? Motor::PostgreSQL : Motor::SQLite;
    Sucursal(m);
    for (auto _ : s) {
        EjecutarDirecto("UPDATE MovCaja SET Rendicion = NULL");
        EjecutarDirecto("UPDATE Parametros SET CajaRendicion = 2000001");
        Sistema().AbrirRs();
        clsCajas c;
        const auto inicio = std::chrono::steady_clock::now();
        if (!c.ExportarRendicion()) s.SkipWithError("no exportó");
        s.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
    }
    s.SetLabel(QStringLiteral("%1, %2 movimientos").arg(QLatin1String(NombreMotor(m))).arg(g_movimientos).toStdString());
}

void Importar(benchmark::State& s) {
    const Motor m = s.range(0) == 1 ? Motor::PostgreSQL : Motor::SQLite;
    Sucursal(m);
    // Los archivos de la rendición 2000001 en la carpeta de la sucursal 02; la base queda vacía.
    EjecutarDirecto("UPDATE MovCaja SET Rendicion = NULL");
    EjecutarDirecto("UPDATE Parametros SET CajaRendicion = 2000001");
    Sistema().AbrirRs();
    clsCajas c;
    if (!c.ExportarRendicion()) s.SkipWithError("no exportó");
    for (auto _ : s) {
        for (const char* t : {"MovCaja", "MovCajaDetalle", "Asientos", "CarteraCheques", "CtaCte", "IVA"})
            EjecutarDirecto(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        qint64 n = 2000001;
        QDate fecha(2024, 3, 15);
        const auto inicio = std::chrono::steady_clock::now();
        if (!c.ImportarRendicion(n, fecha)) s.SkipWithError("no importó");
        s.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
    }
    Juegos().erase(int(m));   // la sucursal quedó importada: la próxima se genera de nuevo
    s.SetLabel(QStringLiteral("%1, %2 movimientos").arg(QLatin1String(NombreMotor(m))).arg(g_movimientos).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<char*> resto;
    for (int i = 0; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a.startsWith(QLatin1String("--movimientos="))) g_movimientos = a.section(QLatin1Char('='), 1).toInt();
        else resto.push_back(argv[i]);
    }
    int n = int(resto.size());
    PrepararEntornoPrueba(Carpeta().path());
    const QString cierre = Carpeta().path() + QStringLiteral("/cierre");
    FijarInstalacion(QStringLiteral("RendicionCarpetaCierre"), cierre);
    FijarInstalacion(QStringLiteral("RendicionCarpetaSucursal02"), cierre);
    Entorno::SetReloj([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 0)); });
    SetSistema(std::make_unique<clsSistema>());
    for (const MotorPrueba& m : MotoresDePrueba()) {
        const int motor = m.motor == Motor::PostgreSQL ? 1 : 0;
        benchmark::RegisterBenchmark("ExportarRendicion", Exportar)->Args({motor})->UseManualTime()->Iterations(2)->Unit(benchmark::kSecond);
        benchmark::RegisterBenchmark("ImportarRendicion", Importar)->Args({motor})->UseManualTime()->Iterations(2)->Unit(benchmark::kSecond);
    }
    benchmark::Initialize(&n, resto.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetSistema(nullptr);
    Juegos().clear();
    CerrarConexiones();
    return 0;
}

// El arranque del programa sobre la empresa de demostración (SQLite, como la instala el primer
// inicio), con el diario vacío y con N renglones más (por omisión 1.000.000; --renglones=N): desde
// que termina la presentación (sus cuatro marcas de 300 ms pasan procesando eventos, como en el
// programa) hasta la ventana principal abierta con el ingreso automático de ADMIN hecho. Informa
// p50 y p95 en ms.
//
//   build/bench/bench_arranque [--renglones=1000000] [opciones de Google Benchmark]
#include "MedicionBench.h"
#include "core/base/Dialogos.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/principal/basDemostracion.h"
#include "core/principal/basMain.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/Globales.h"
#include <QWidget>
#include <QElapsedTimer>
#include <QThread>
#include <chrono>
#include <functional>
#include <map>
#include <memory>

using namespace basConexiones;

namespace {

qint64 g_renglones = 1000000;
constexpr int MarcasPresentacion = 4, MsPorMarca = 300;

// La carpeta de la instalación de demostración de un caso (la configuración del usuario como la
// deja el primer inicio).
QString Instalar(qint64 renglones) {
    const QString carpeta = MedicionBench::Carpeta().path() + QStringLiteral("/demo_%1").arg(renglones);
    PrepararEntornoPrueba(carpeta);
    ConfigurarDemostracion(carpeta + QStringLiteral("/datos"), QStringLiteral("demo"));
    return carpeta;
}

void Cerrar() {
    basMain::SetGanchos({});
    basMain::LiberarInstancia();
    basUsuarios::SetMenuPrincipal(nullptr);
    CerrarConexiones();
    SetSistema(nullptr);
}

// Un arranque: devuelve los segundos desde el fin de la presentación hasta la ventana principal
// abierta y pintada (negativo si no se abrió).
double Arrancar(const std::function<void()>& antesDeCerrar = {}) {
    std::chrono::steady_clock::time_point inicio, fin;
    bool abierta = false;
    basMain::SetGanchos({[&] {
                             QElapsedTimer reloj;
                             reloj.start();
                             while (reloj.elapsed() < MarcasPresentacion * MsPorMarca) {
                                 QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                                 QThread::msleep(5);
                             }
                             inicio = std::chrono::steady_clock::now();
                         },
                         [&]() -> int {
                             const auto* fabrica = Registro::Ventanas().Buscar(QStringLiteral("MDIMenu"));
                             if (!fabrica) return 99;
                             std::unique_ptr<QWidget> w((*fabrica)());
                             QCoreApplication::processEvents();
                             fin = std::chrono::steady_clock::now();
                             abierta = w && basUsuarios::HayIngreso();
                             return 0;
                         }});
    const int r = basMain::Main(QString());
    if (antesDeCerrar) antesDeCerrar();
    Cerrar();
    if (r != 0 || !abierta) return -1;
    return std::chrono::duration<double>(fin - inicio).count();
}

// El primer inicio crea las bases de demostración; el diario recibe después sus N renglones.
void Preparar(qint64 renglones) {
    Instalar(renglones);
    QElapsedTimer reloj;
    const double seg = Arrancar([renglones, &reloj] {
        if (renglones <= 0) return;
        reloj.start();
        // Renglones de a dos (debe y haber) en las cuentas del plan, en cinco años.
        EjecutarDirecto(QStringLiteral("CREATE TEMP TABLE CuentasBench AS SELECT ROW_NUMBER() OVER (ORDER BY CuentaContableId) - 1 AS k, "
                                       "CuentaContableId, Codigo FROM PlanCuentas"));
        EjecutarDirecto(QStringLiteral("CREATE INDEX ix_CuentasBench ON CuentasBench (k)"));
        const qint64 cuentas = GetRs(QStringLiteral("SELECT COUNT(*) FROM CuentasBench")).Valor(0).toLongLong();
        EjecutarDirecto(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
                                       "INSERT INTO Asientos (NroAsiento, CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, "
                                       "Fecha, ClienteId, DebeEsp, HaberEsp) "
                                       "SELECT 1000000 + i / 2, c.CuentaContableId, c.Codigo, 'ASIENTO ' || (i / 2), '', "
                                       "CASE WHEN i % 2 = 0 THEN 100 + i % 997 ELSE 0 END, CASE WHEN i % 2 = 1 THEN 100 + (i - 1) % 997 ELSE 0 END, "
                                       "strftime('%Y-%m-%d 00:00:00', '2019-01-01', '+' || (i / 2 % 1800) || ' days'), 0, 0, 0 "
                                       "FROM n JOIN CuentasBench c ON c.k = (i * 7919) % ?"),
                        {renglones, cuentas});
        EjecutarDirecto(QStringLiteral("DROP TABLE CuentasBench"));
        EjecutarDirecto(QStringLiteral("ANALYZE"));
        std::fprintf(stderr, "diario de demostración: %lld renglones más en %.1f s\n", static_cast<long long>(renglones),
                     reloj.elapsed() / 1000.0);
    });
    if (seg < 0) std::fprintf(stderr, "el primer arranque no abrió la ventana principal\n");
}

void ArranqueDemostracion(benchmark::State& s) {
    const qint64 renglones = s.range(0);
    static std::map<qint64, bool> preparadas;
    if (!preparadas[renglones]) {
        Preparar(renglones);
        preparadas[renglones] = true;
    }
    Instalar(renglones);
    std::vector<double> ms;
    for (auto _ : s) {
        const double seg = Arrancar();
        if (seg < 0) {
            s.SkipWithError("el arranque no abrió la ventana principal");
            break;
        }
        s.SetIterationTime(seg);
        ms.push_back(seg * 1000.0);
    }
    MedicionBench::Percentiles(s, ms);
    s.SetLabel(QStringLiteral("SQLite, demostración con %1 renglones más en el diario").arg(renglones).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_renglones,
        [] {
            Dialogos::Instalar(std::make_shared<Dialogos::Guionado>());
            for (qint64 renglones : {qint64(0), g_renglones})
                benchmark::RegisterBenchmark("ArranqueDespuesDeLaPresentacion", ArranqueDemostracion)
                    ->Arg(renglones)
                    ->UseManualTime()
                    ->Iterations(15)
                    ->Unit(benchmark::kMillisecond);
        },
        [] { Dialogos::Instalar(nullptr); }, true);
}

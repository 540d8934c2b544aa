// El arranque del programa sobre la empresa de demostración (SQLite, como la instala el primer
// inicio), con el diario vacío y con N renglones más (por omisión 1.000.000; --renglones=N):
//  - dentro de un proceso ya caliente: desde que termina la presentación (sus cuatro marcas de
//    300 ms pasan procesando eventos, como en el programa) hasta la ventana principal abierta con el
//    ingreso automático de ADMIN hecho; p50 y p95 en ms;
//  - como proceso entero, lo que espera quien abre el programa: el primer y el segundo arranque de
//    un proceso nuevo sobre la misma instalación (este mismo programa con --hijo=carpeta), desde
//    que se lanza hasta la ventana principal abierta, sin la presentación (la espera fija de 1,2 s);
//    en primero_ms y segundo_ms, y lo que cada uno tardó después de la presentación.
//
//   build/bench/bench_arranque [--renglones=1000000] [opciones de Google Benchmark]
#include "EmpresaGuardada.h"
#include "MedicionBench.h"
#include "core/base/Dialogos.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/principal/basDemostracion.h"
#include "core/principal/basMain.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/Globales.h"
#include <QProcess>
#include <QWidget>
#include <QElapsedTimer>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

using namespace basConexiones;

namespace {

qint64 g_renglones = 1000000;
constexpr int MarcasPresentacion = 4, MsPorMarca = 300;

// La carpeta de la instalación de demostración de un caso.
QString CarpetaDemostracion(qint64 renglones) { return MedicionBench::Carpeta().path() + QStringLiteral("/demo_%1").arg(renglones); }

// La instalación de demostración en `carpeta` (la configuración del usuario como la deja el primer
// inicio).
void InstalarEn(const QString& carpeta) {
    PrepararEntornoPrueba(carpeta);
    ConfigurarDemostracion(carpeta + QStringLiteral("/datos"), QStringLiteral("demo"));
}

QString Instalar(qint64 renglones) {
    const QString carpeta = CarpetaDemostracion(renglones);
    InstalarEn(carpeta);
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
// abierta y pintada (negativo si no se abrió). Sin `presentacion` la presentación no espera nada;
// `alAbrir` corre apenas la ventana principal quedó pintada.
double Arrancar(const std::function<void()>& antesDeCerrar = {}, bool presentacion = true,
                const std::function<void(double)>& alAbrir = {}) {
    std::chrono::steady_clock::time_point inicio, fin;
    bool abierta = false;
    basMain::SetGanchos({[&] {
                             QElapsedTimer reloj;
                             reloj.start();
                             while (presentacion && reloj.elapsed() < MarcasPresentacion * MsPorMarca) {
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
                             if (abierta && alAbrir) alAbrir(std::chrono::duration<double>(fin - inicio).count());
                             return 0;
                         }});
    const int r = basMain::Main(QString());
    if (antesDeCerrar) antesDeCerrar();
    Cerrar();
    if (r != 0 || !abierta) return -1;
    return std::chrono::duration<double>(fin - inicio).count();
}

// El primer inicio crea las bases de demostración; el diario recibe después sus N renglones (con
// ERP_BENCH_CACHE, guardadas para la corrida siguiente).
void Preparar(qint64 renglones) {
    const QString clave = EmpresaGuardada::Clave(QStringLiteral("arranque"), Motor::SQLite, QString::number(renglones), QStringLiteral("1"));
    const QString datos = CarpetaDemostracion(renglones) + QStringLiteral("/datos");
    Instalar(renglones);
    if (EmpresaGuardada::RestaurarCarpeta(clave, datos)) return;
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
    else EmpresaGuardada::GuardarCarpeta(clave, datos);
}

// La instalación del caso, preparada una vez por programa.
void Preparada(qint64 renglones) {
    static std::map<qint64, bool> preparadas;
    if (!preparadas[renglones]) {
        Preparar(renglones);
        preparadas[renglones] = true;
    }
}

void ArranqueDemostracion(benchmark::State& s) {
    const qint64 renglones = s.range(0);
    Preparada(renglones);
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

// Un arranque como proceso entero: este programa con --hijo=carpeta. Devuelve los segundos desde
// que se lanzó hasta que avisó la ventana principal abierta (negativo si no la abrió) y, en
// `despues`, lo que tardó desde el fin de la presentación.
double ArranqueDeUnProceso(const QString& carpeta, double& despues) {
    QProcess hijo;
    hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer reloj;
    reloj.start();
    hijo.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hijo=") + carpeta});
    double seg = -1;
    QByteArray leido;
    while (seg < 0 && reloj.elapsed() < 120000 && (hijo.state() != QProcess::NotRunning || hijo.bytesAvailable() > 0)) {
        if (!hijo.waitForReadyRead(100) && hijo.state() == QProcess::NotRunning && hijo.bytesAvailable() == 0) break;
        leido += hijo.readAll();
        const qsizetype fin = leido.indexOf('\n');
        if (fin >= 0 && leido.startsWith("abierta ")) {
            seg = reloj.nsecsElapsed() / 1e9;
            despues = leido.mid(8, fin - 8).trimmed().toDouble();
        }
    }
    if (!hijo.waitForFinished(60000)) hijo.kill();
    return seg;
}

void ArranqueProcesoEntero(benchmark::State& s) {
    const qint64 renglones = s.range(0);
    Preparada(renglones);
    const QString carpeta = CarpetaDemostracion(renglones);
    for (auto _ : s) {
        double despuesPrimero = 0, despuesSegundo = 0;
        const double primero = ArranqueDeUnProceso(carpeta, despuesPrimero);
        const double segundo = ArranqueDeUnProceso(carpeta, despuesSegundo);
        if (primero < 0 || segundo < 0) {
            s.SkipWithError("el proceso no abrió la ventana principal");
            break;
        }
        s.SetIterationTime(primero);
        s.counters["primero_ms"] = primero * 1000.0;
        s.counters["segundo_ms"] = segundo * 1000.0;
        s.counters["primero_despues_ms"] = despuesPrimero * 1000.0;
        s.counters["segundo_despues_ms"] = despuesSegundo * 1000.0;
    }
    s.SetLabel(QStringLiteral("SQLite, proceso entero, demostración con %1 renglones más en el diario").arg(renglones).toStdString());
}

// El proceso hijo: un arranque sobre la instalación de `carpeta`, sin la espera de la presentación;
// escribe "abierta <segundos desde el fin de la presentación>" apenas la ventana principal quedó
// pintada.
int Hijo(int argc, char** argv, const QString& carpeta) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstalarEn(carpeta);
    SetSistema(std::make_unique<clsSistema>());
    Dialogos::Instalar(std::make_shared<Dialogos::Guionado>());
    const double seg = Arrancar({}, false, [](double despues) {
        std::printf("abierta %.6f\n", despues);
        std::fflush(stdout);
    });
    Dialogos::Instalar(nullptr);
    return seg < 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--hijo=", 7) == 0) return Hijo(argc, argv, QString::fromLocal8Bit(argv[i] + 7));
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_renglones,
        [] {
            Dialogos::Instalar(std::make_shared<Dialogos::Guionado>());
            // En un proceso caliente, quince arranques; como proceso entero, el primero y el segundo.
            for (const auto& [nombre, fn, vueltas] : {std::tuple{"ArranqueDespuesDeLaPresentacion", &ArranqueDemostracion, 15},
                                                      std::tuple{"ArranqueProcesoEntero", &ArranqueProcesoEntero, 1}})
                for (qint64 renglones : {qint64(0), g_renglones})
                    benchmark::RegisterBenchmark(nombre, fn)->Arg(renglones)->UseManualTime()->Iterations(vueltas)->Unit(benchmark::kMillisecond);
        },
        [] { Dialogos::Instalar(nullptr); }, true);
}

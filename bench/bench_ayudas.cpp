// Ventana de búsqueda sobre 50.000 filas: desde la llamada a PG_Ayudas hasta la primera vez que
// la grilla se dibuja. SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor.
#include "EntornoPrueba.h"
#include "core/principal/AplicacionErp.h"
#include "core/ayudas/Ayudas_Gral.h"
#include "core/datos/basConexiones.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "platform/Grilla.h"
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

using namespace basConexiones;

namespace {
constexpr int Filas = 50000;

// dir is declared before bases, so it is built first and destroyed last: the databases are
// released before the folder they were given is removed.
struct Preparado {
    QTemporaryDir dir;
    std::unique_ptr<JuegoDeBases> bases;
    explicit Preparado(Motor m) {
        PrepararEntornoPrueba(dir.path());
        bases = std::make_unique<JuegoDeBases>(m, dir.path());
        const bool pg = m == Motor::PostgreSQL;
        EjecutarDirecto(QStringLiteral("CREATE TABLE Socios (SocioId INTEGER PRIMARY KEY, Codigo VARCHAR(20), "
                                       "Nombre VARCHAR(60), Cuota NUMERIC(18,2), Alta %1)")
                            .arg(pg ? QStringLiteral("TIMESTAMP") : QStringLiteral("DATETIME")));
        // One transaction around the whole load, so the 50,000 inserts do not each pay for a
        // commit.
        BeginT();
        // Names count down as ids go up: row 1 is S000001 with SOCIO NUMERO 49999, row 50000 ends
        // in 0. ORDER BY 2 therefore cannot follow insertion order.
        for (int i = 1; i <= Filas; ++i)
            Ejecutar(QStringLiteral("INSERT INTO Socios (SocioId, Codigo, Nombre, Cuota, Alta) VALUES (?, ?, ?, ?, ?)"),
                     {i, QStringLiteral("S%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("SOCIO NUMERO %1").arg(Filas - i),
                      QVariant::fromValue(Importe(i % 1000)), QDate(2020, 1, 1).addDays(i % 2000)});
        CommitT();
    }
};

// Each engine's data is built once, on first request, and kept for later calls. The connection
// string is global, so it is set again on every call, even when the data already exists.
Preparado& preparado(Motor m) {
    static std::map<int, std::unique_ptr<Preparado>> p;
    auto& x = p[int(m)];
    if (!x) x = std::make_unique<Preparado>(m);
    basConexiones::strConexion = x->bases->Cadena();
    return *x;
}

Motor motorDe(const benchmark::State& s) { return s.range(0) == 1 ? Motor::PostgreSQL : Motor::SQLite; }

// Anota el primer dibujo de la grilla y cierra la ventana.
class PrimerDibujo : public QObject {
public:
    QElapsedTimer reloj;
    // Negative means no paint seen yet; later paints are ignored until the loop resets it.
    double segundos = -1;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && segundos < 0) {
            // The filter runs before the viewport handles the event, so the clock stops as
            // painting begins.
            segundos = double(reloj.nsecsElapsed()) / 1e9;
            // Closing waits for the event loop, so the dialog is not ended in the middle of its
            // own paint event.
            QTimer::singleShot(0, [] { Ayudas_Gral::Compartida().done(0); });
        }
        return false;
    }
};

void PGAyudas(benchmark::State& s) {
    // Loading the table happens here, outside the measured time.
    preparado(motorDe(s));
    QLineEdit id, nombre;
    Ayudas_Gral& v = Ayudas_Gral::Compartida();
    PrimerDibujo dibujo;
    v.grilla()->viewport()->installEventFilter(&dibujo);
    for (auto _ : s) {
        dibujo.segundos = -1;
        basUsuarios::FijarObjetos({&id, &nombre});
        dibujo.reloj.start();
        basUsuarios::PG_Ayudas(QStringLiteral("SELECT SocioId, Nombre, Codigo, Cuota, Alta FROM Socios ORDER BY 2"),
                               QStringLiteral("Socios"), QStringLiteral("Id#,Nombre*,Codigo,Cuota,Alta"),
                               QStringLiteral("SocioId,Nombre,Codigo,Cuota,Alta"));
        s.SetIterationTime(dibujo.segundos);
    }
    v.grilla()->viewport()->removeEventFilter(&dibujo);
}

void motores(benchmark::internal::Benchmark* b) {
    b->Arg(0);
    // Runs during static registration, before main, so the variable must already be in the process
    // environment.
    if (!qEnvironmentVariable("ERP_TEST_PG").isEmpty()) b->Arg(1);
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
}
} // namespace

BENCHMARK(PGAyudas)->Apply(motores);

int main(int argc, char** argv) {
    // Qt picks its platform plugin when QApplication is constructed, so this must come first; a
    // value already set is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AplicacionErp::PrepararEntorno();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

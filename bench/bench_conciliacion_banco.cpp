// La conciliación bancaria de una cuenta de N renglones (por omisión 200.000; --renglones=N):
// cargarla (la consulta de los renglones, la grilla y el saldo corrido en memoria, como la ventana)
// y cerrarla (saldo de la cuenta y marcas de todos los renglones, en una transacción). SQLite
// siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms y el plan de la
// lectura.
//
//   build/bench/bench_conciliacion_banco [--renglones=200000] [opciones de Google Benchmark]
#include "MedicionBench.h"
#include "CajasPrueba.h"
#include "ContabilidadPrueba.h"
#include "closing/GrillaConciliacion.h"
#include "core/base/Entorno.h"
#include "treasury/clsCajas.h"
#include <QDir>
#include <QElapsedTimer>

using namespace basConexiones;

namespace {

// Rows requested for the account. Cuenta rounds them up to whole vouchers, while the generation
// message prints this figure as requested.
qint64 g_renglones = 200000;
// Also sets the size of each insert: six bound values per row, so 600 per statement. Raising it
// brings the statement closer to the database's limit on parameters.
constexpr int RenglonesPorComprobante = 100;
// The generated vouchers start the day after, 1 January 2024, so the whole account falls after
// this closing.
const QDate UltimoCierre(2023, 12, 31);

// Owns the databases of one engine; banco is the id of the bank account inside them, meaningless
// in another engine's databases.
struct CuentaGenerada {
    std::unique_ptr<JuegoDeBases> bases;
    qint64 banco = 0;
};

// One entry per engine, kept between benchmarks so each account is generated once. main empties it
// at the end; references returned by Cuenta die there.
std::map<int, std::unique_ptr<CuentaGenerada>>& Cuentas() {
    static std::map<int, std::unique_ptr<CuentaGenerada>> c;
    return c;
}

// Comprobantes de 100 renglones de banco en 2024 (uno de cada diez pendiente), escritos en una transacción.
CuentaGenerada& Cuenta(Motor m) {
    // operator[] leaves a null pointer the first time an engine is asked for, and that null is
    // what triggers the generation.
    auto& c = Cuentas()[int(m)];
    if (!c) {
        c = std::make_unique<CuentaGenerada>();
        const QString carpeta = MedicionBench::Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        c->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        c->banco = crearCuentas({CuentaPrueba("01010102", "BANCO NACION").trabajaCon("BCO").caja("0002")})[0];
        QElapsedTimer reloj;
        reloj.start();
        Transaccion tr;
        // Rounds up: with 250 rows, n takes 0, 1 and 2, and 300 rows are written. Dates cycle over
        // 360 days, up to 25 December 2024.
        for (qint64 n = 0; n * RenglonesPorComprobante < g_renglones; ++n) {
            Ejecutar(QStringLiteral("INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, Fecha, Nota) VALUES (3, 1, ?, ?, 'MOVIMIENTO')"),
                     {n + 1, QDateTime(QDate(2024, 1, 1).addDays(n % 360), QTime(0, 0))});
            // The highest id is the voucher just inserted, as long as ids grow and nobody else
            // writes to this database.
            const QVariant mov = GetRsT(QStringLiteral("SELECT MAX(MovCajaId) FROM MovCaja")).Valor(0);
            QStringList filas;
            QVariantList v;
            for (int r = 0; r < RenglonesPorComprobante; ++r) {
                filas << QStringLiteral("(?, ?, ?, ?, ?, ?)");
                // Odd rows debit 150 and even rows credit 100, so a voucher nets 50 x 150 - 50 x
                // 100 = 2500. The ten rows marked 1 (r = 0, 10, ... 90) are all credits. The
                // values must follow the column order of the insert below.
                v << mov << r + 1 << c->banco << (r % 2 ? 150 : 0) << (r % 2 ? 0 : 100) << (r % 10 == 0 ? 1 : 2);
            }
            Ejecutar(QStringLiteral("INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, Debe, Haber, noconciliado) VALUES ") +
                         filas.join(QStringLiteral(", ")),
                     v);
        }
        // The same balance of 1000 and the same date that the benchmarks pass when loading the
        // grid; change them together.
        Ejecutar(QStringLiteral("UPDATE PlanCuentas SET fechasaldo = ?, saldo = 1000 WHERE CuentaContableId = ?"),
                 {QDateTime(UltimoCierre, QTime(0, 0)), c->banco});
        tr.Commit();
        std::fprintf(stderr, "cuenta generada (%s): %lld renglones en %.1f s\n", qPrintable(MedicionBench::NombreMotor(m)),
                     static_cast<long long>(g_renglones), reloj.elapsed() / 1000.0);
    }
    // Done on every call, not just after generating: the connection string is shared, and the
    // previous call may have left it on another engine. It must be set before AbrirRs.
    strConexion = c->bases->Cadena();
    Sistema().AbrirRs();
    return *c;
}

void CargarCuenta(benchmark::State& s) {
    CuentaGenerada& c = Cuenta(MedicionBench::MotorDe(s));
    GrillaConciliacion g;
    const qint64 filas = MedicionBench::Medir(s, [&] {
        // The grid is reused, so each lap loads over the previous one's rows. The count leaves out
        // the heading row.
        g.Cargar(clsCajas::getMovimientosBancarios(c.banco, UltimoCierre), 1000);
        return qint64(g.Rows() - 1);
    });
    s.counters["filas"] = double(filas);
    s.SetLabel(MedicionBench::NombreMotor(MedicionBench::MotorDe(s)).toStdString());
}

void ConsultarCuenta(benchmark::State& s) {
    CuentaGenerada& c = Cuenta(MedicionBench::MotorDe(s));
    // The same query as CargarCuenta without the grid; the difference between both times is the
    // cost of filling it and running the balance.
    const qint64 filas = MedicionBench::Medir(s, [&] { return clsCajas::getMovimientosBancarios(c.banco, UltimoCierre).RecordCount(); });
    s.counters["filas"] = double(filas);
    s.SetLabel(MedicionBench::NombreMotor(MedicionBench::MotorDe(s)).toStdString());
}

void CerrarCuenta(benchmark::State& s) {
    CuentaGenerada& c = Cuenta(MedicionBench::MotorDe(s));
    GrillaConciliacion g;
    // Loaded once, outside the measurement: every lap closes from these same rows in memory,
    // whatever earlier laps wrote.
    g.Cargar(clsCajas::getMovimientosBancarios(c.banco, UltimoCierre), 1000);
    int vuelta = 0;
    const qint64 filas = MedicionBench::Medir(s, [&] {
        // Lo que hace "Cerrar Conciliación" después de la pregunta: las listas, el saldo y la escritura.
        GrillaConciliacion::Listas l;
        Importe saldo = g.SaldoInicial();
        // Each lap closes one day later than the one before, starting on 1 January 2025, after the
        // last voucher.
        const QDate cierre = QDate(2025, 1, 1).addDays(vuelta++);
        for (int f = g.FixedRows(); f < g.Rows(); ++f) {
            g.AgregarALista(f, l);
            // Pending rows go to their list but stay out of the closing balance.
            if (!g.Pendiente(f)) saldo += g.Debe(f) - g.Haber(f);
        }
        clsCajas::CerrarConciliacion(c.banco, cierre, saldo, l.conciliados, l.pendientes, {}, {}, saldo);
        return qint64(l.conciliados.size() + l.pendientes.size());
    });
    s.counters["renglones"] = double(filas);
    s.SetLabel(MedicionBench::NombreMotor(MedicionBench::MotorDe(s)).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_renglones,
        [] {
            for (const MotorPrueba& m : MotoresDePrueba()) {
                // Generates the account before any measurement and leaves the connection on this
                // engine, which the plan below needs.
                Cuenta(m.motor);
                MedicionBench::MostrarPlan(QStringLiteral("renglones de la cuenta"),
                                           QStringLiteral("SELECT MovCajaDetalle.MovCajaDetalleId FROM MovCajaDetalle INNER JOIN MovCaja ON "
                                                          "MovCaja.MovCajaId = MovCajaDetalle.MovCajaId WHERE MovCajaDetalle.CuentaContableId = ? "
                                                          "AND (MovCaja.Fecha >= ? OR COALESCE(MovCajaDetalle.noconciliado, 1) <> 0) "
                                                          "ORDER BY MovCaja.Fecha, MovCajaDetalle.MovCajaDetalleId"),
                                           {Cuenta(m.motor).banco, QDateTime(UltimoCierre.addDays(1), QTime(0, 0))});
            }
            MedicionBench::RegistrarPorMotor("ConsultaDeLaCuenta", ConsultarCuenta, 0, 5);
            MedicionBench::RegistrarPorMotor("CargarCuentaDeConciliacion", CargarCuenta, 0, 5);
            // Registered after the two readings because it writes to the account they read.
            MedicionBench::RegistrarPorMotor("CerrarConciliacion", CerrarCuenta, 0, 5);
        },
        [] { Cuentas().clear(); }, true);
}

// La carga de las cifras del arqueo de caja (clsArqueo::CalcularSaldo con su detalle, y sin él como en el
// control al grabar) de una cuenta
// de caja con N renglones del diario (por omisión 1.000.000; --renglones=N), de los que el 90 % ya
// está arqueado: el saldo arrastrado suma los arqueados y las ventas, los cobros y los pagos los
// demás (la mitad de la sección del cajero); y los renglones de la caja de uno de sus arqueos (la hoja
// del arqueo: la cuenta y el arqueo). SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un
// servidor. Informa p50 y p95 en ms y el plan de cada consulta.
//
//   build/bench/bench_arqueo [--renglones=1000000] [opciones de Google Benchmark]
#include "EntornoPrueba.h"
#include "MedicionBench.h"
#include "PlanPrueba.h"
#include "closing/clsArqueo.h"
#include "core/datos/basConexiones.h"
#include <QDir>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace basConexiones;

namespace {

qint64 g_renglonesArqueo = 1000000;

struct EmpresaArqueo {
    std::unique_ptr<JuegoDeBases> bases;
    qint64 caja = 0, banco = 0, otra = 0;
};

// Los renglones: el i-ésimo es de la caja (9 de cada 10 ya arqueados, en arqueos de a 10.000), de
// la sección 1 (la del cajero) o de la 12, con debe o haber; uno de cada 20 va a otra cuenta.
void GenerarRenglonesArqueo(EmpresaArqueo& e, qint64 n) {
    const qint64 arqueados = n * 9 / 10;
    const QString serie = QStringLiteral("(WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < ?) SELECT i FROM s) x");
    EjecutarDirecto(QStringLiteral("INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, Debe, Haber, NroAsiento, Fecha, ClienteId, "
                                   "ArqueoId, NroPlanilla) SELECT CASE WHEN i % 20 = 0 THEN CAST(? AS INTEGER) ELSE CAST(? AS INTEGER) END, '', 'MOVIMIENTO', "
                                   "CASE WHEN i % 3 = 0 THEN 0 ELSE 100 END, CASE WHEN i % 3 = 0 THEN 40 ELSE 0 END, "
                                   "CASE WHEN i % 2 = 0 THEN 1000000 ELSE 12000000 END + i % 900000, ?, 0, "
                                   "CASE WHEN i <= ? THEN 1 + i / 10000 ELSE NULL END, 0 FROM ") +
                        serie,
                    {e.otra, e.caja, QDateTime(QDate(2025, 3, 1), QTime(0, 0)), arqueados, n});
    EjecutarDirecto(QStringLiteral("INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, Debe, Haber, NroAsiento, Fecha, ClienteId) "
                                   "SELECT ?, '', 'DEPOSITO', 50, 0, 1000000 + i, ?, 0 FROM ") +
                        serie,
                    {e.banco, QDateTime(QDate(2025, 3, 1), QTime(0, 0)), 2000});
}

// Los renglones de la caja de un arqueo, como los lee la hoja del arqueo (clsFacturadorArqueo), de
// uno de los arqueos de 10.000 renglones.
const char* const SqlRenglonesDeUnArqueo =
    "SELECT a.Debe - a.Haber, a.Concepto, a.NotaExplicativa, a.Fecha, c.NroCtaCte, c.Nombre FROM Asientos a "
    "LEFT JOIN Clientes c ON a.ClienteId = c.ClienteId WHERE (a.Debe <> 0 OR a.Haber <> 0) AND a.CuentaContableId = ? AND a.ArqueoId = ? "
    "ORDER BY a.Fecha, a.AsientoId";
constexpr qint64 ArqueoMedido = 50;

EmpresaArqueo& EmpresaDeArqueo(Motor m) {
    auto& e = MedicionBench::EmpresasPorMotor<EmpresaArqueo>()[int(m)];
    const QString motor = MedicionBench::NombreMotor(m);
    if (!e) {
        e = std::make_unique<EmpresaArqueo>();
        const QString dir = MedicionBench::Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(dir);
        e->bases = std::make_unique<JuegoDeBases>(m, dir);
        const auto ids = crearCuentas({CuentaPrueba("01010101", "CAJA").trabajaCon("EFE"), CuentaPrueba("01010102", "BANCO").trabajaCon("BCO"),
                                       CuentaPrueba("04010101", "VENTAS")});
        e->caja = ids[0];
        e->banco = ids[1];
        e->otra = ids[2];
        QElapsedTimer reloj;
        reloj.start();
        GenerarRenglonesArqueo(*e, g_renglonesArqueo);
        if (m == Motor::PostgreSQL) EjecutarDirecto(QStringLiteral("ANALYZE Asientos"));
        else EjecutarDirecto(QStringLiteral("ANALYZE"));
        std::fprintf(stderr, "diario generado (%s): %lld renglones en %.1f s\n", qPrintable(motor),
                     static_cast<long long>(g_renglonesArqueo), reloj.elapsed() / 1000.0);
        const auto rango = clsArqueo::RangoSeccion(QStringLiteral("1"));
        MedicionBench::MostrarPlan(QStringLiteral("%1, cifras del arqueo").arg(motor),
                                   QStringLiteral("SELECT SUM(CASE WHEN a.ArqueoId > 0 THEN a.Debe - a.Haber ELSE 0 END), "
                                                  "SUM(CASE WHEN COALESCE(a.ArqueoId, 0) = 0 AND COALESCE(a.NroAsiento, 0) >= ? AND "
                                                  "COALESCE(a.NroAsiento, 0) < ? THEN a.Debe - a.Haber ELSE 0 END) FROM Asientos a "
                                                  "WHERE a.CuentaContableId = ?"),
                                   {rango.first, rango.second, e->caja});
        MedicionBench::MostrarPlan(QStringLiteral("%1, renglones sin arquear del detalle").arg(motor),
                    QStringLiteral("SELECT a.Debe, a.Haber FROM Asientos a LEFT JOIN Clientes c ON a.ClienteId = c.ClienteId "
                                   "WHERE a.CuentaContableId = ? AND (a.ArqueoId IS NULL OR a.ArqueoId = 0) AND a.NroAsiento >= ? "
                                   "AND a.NroAsiento < ?"),
                    {e->caja, rango.first, rango.second});
        MedicionBench::MostrarPlan(QStringLiteral("%1, renglones de un arqueo").arg(motor), QLatin1String(SqlRenglonesDeUnArqueo),
                                   {e->caja, ArqueoMedido});
    }
    strConexion = e->bases->Cadena();
    return *e;
}

void CifrasArqueo(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    EmpresaArqueo& e = EmpresaDeArqueo(m);
    if (s.range(1) == 2) {
        // Los movimientos de caja que cubrió un arqueo (la hoja del arqueo): la cuenta y el arqueo.
        const qint64 filas =
            MedicionBench::Medir(s, [&e] { return GetRs(QLatin1String(SqlRenglonesDeUnArqueo), {e.caja, ArqueoMedido}).RecordCount(); });
        s.counters["detalle"] = double(filas);
        s.SetLabel(QStringLiteral("%1, renglones de la caja de un arqueo, %2 renglones de la caja").arg(MedicionBench::NombreMotor(m)).arg(g_renglonesArqueo).toStdString());
        return;
    }
    const bool conDetalle = s.range(1) == 0;
    const qint64 filas = MedicionBench::Medir(s, [&e, conDetalle] {
        clsArqueo a;
        a.CuentaCaja = e.caja;
        a.Prefijo = QStringLiteral("1");
        a.CuentaValores = 0;
        return a.CalcularSaldo(conDetalle).detalle.RecordCount();
    });
    s.counters["detalle"] = double(filas);
    s.SetLabel(QStringLiteral("%1, cifras del arqueo %2, %3 renglones de la caja")
                   .arg(MedicionBench::NombreMotor(m), conDetalle ? QStringLiteral("con su detalle (la carga)")
                                                                  : QStringLiteral("sin detalle (el control al grabar)"))
                   .arg(g_renglonesArqueo)
                   .toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_renglonesArqueo,
        [] { MedicionBench::RegistrarPorMotor("CifrasArqueo", CifrasArqueo, 3, 5); },
        [] { MedicionBench::EmpresasPorMotor<EmpresaArqueo>().clear(); });
}

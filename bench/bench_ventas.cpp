// La contabilización de un día de ventas del módulo anterior (clsVentas::GenerarConta) sobre una
// empresa con N comprobantes del día (por omisión 5.000; --renglones=N), de tres renglones cada uno,
// de 50 clientes en cuenta corriente con IVA. Cada vuelta vuelve a dejar el día sin asientos (fuera
// de la medición) y lo contabiliza entero. SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un
// servidor. Informa p50 y p95 en ms.
//
//   build/bench/bench_ventas [--renglones=5000] [opciones de Google Benchmark]
#include "MedicionBench.h"
#include "core/datos/basConexiones.h"
#include "sales/clsVentas.h"
#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <chrono>
#include <cstdio>
#include <random>

using namespace basConexiones;

namespace {

// Builds one invented business day per database engine and times how long GenerarConta takes to
// post it. Empresa creates the databases on an engine's first use, has GenerarDia fill them, and
// on every call points the global connection back at them. ContabilizarDia then loops: it undoes
// the previous posting off the clock, posts the day again and keeps the milliseconds for the
// percentiles. The companies outlive each benchmark run and are released by the last lambda in
// main.
constexpr int Clientes = 50;
qint64 g_comprobantes = 5000;
const QDate Dia(2024, 3, 15);

// The fixed seed gives both engines the same amounts, so their times are comparable. Everything is
// loaded in one transaction, in dependency order: accounts first, because parameters, category and
// articles store their ids.
void GenerarDia(qint64 comprobantes) {
    std::mt19937 azar(15);
    Transaccion t;
    const char* const cuentas[] = {"01030100", "02010201", "02010202", "02010203", "02010300", "05010100", "04010100"};
    for (const char* c : cuentas)
        Ejecutar(QStringLiteral("INSERT INTO PlanCuentas (Codigo, Nombre, Tip_Cta) VALUES (?, ?, '04')"), {QString::fromLatin1(c), QStringLiteral("CUENTA %1").arg(QLatin1String(c))});
    // Turns an account code into the id the database assigned; the code must be among those just
    // inserted.
    const auto cuenta = [](const char* codigo) { return GetRsT(QStringLiteral("SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = ?"), {QString::fromLatin1(codigo)}).Valor(0); };
    // This is an UPDATE, so the Parametros row must already exist for the accounts to be stored.
    Ejecutar(QStringLiteral("UPDATE Parametros SET VentasCtaContableIVAInsc = ?, VentasCtaContableIVACF = ?, VentasCtaContableIVAMon = ?, VentasCtaContableImpInt = ?"),
             {cuenta("02010201"), cuenta("02010202"), cuenta("02010203"), cuenta("02010300")});
    Ejecutar(QStringLiteral("INSERT INTO Categorias (Nombre, Codigo, CuentaContableId, borrado) VALUES ('VENTAS', '90', ?, 0)"), {cuenta("01030100")});
    const QVariant categoria = GetRsT(QStringLiteral("SELECT CategoriaId FROM Categorias WHERE Codigo = '90'")).Valor(0);
    for (int c = 1; c <= Clientes; ++c)
        Ejecutar(QStringLiteral("INSERT INTO Clientes (ClienteId, NroCtaCte, Nombre, CategoriaId, Baja, borrado) VALUES (?, ?, ?, ?, 0, 0)"),
                 {c, 7000 + c, QStringLiteral("CLIENTE %1").arg(c), categoria});
    for (int a = 1; a <= 3; ++a)
        Ejecutar(QStringLiteral("INSERT INTO Articulos (ArticuloId, Codigo, Nombre, Stock, CtaContableVtaId, CtaContableCpraId) VALUES (?, ?, ?, 0, ?, ?)"),
                 {a, QString::number(a), QStringLiteral("COMBUSTIBLE %1").arg(a), cuenta("05010100"), cuenta("04010100")});
    for (qint64 n = 1; n <= comprobantes; ++n) {
        // For example, prices 1000, 120 and 12 with quantities 10, 1 and 2 give neto 10144, iva
        // 2130.24 and MontoCliente 12274.24.
        const Importe precios[] = {Importe(900 + int(azar() % 200)), Importe(100 + int(azar() % 50)), Importe(10 + int(azar() % 5))};
        const Importe cantidades[] = {Importe(1 + int(azar() % 60)), Importe(1), Importe(2)};
        Importe neto;
        for (int i = 0; i < 3; ++i) neto += precios[i] * cantidades[i];
        const Importe iva = neto * Importe(21) / Importe(100);
        // Each comprobante falls n seconds after 06:00, so number 5000 is at 07:23:20; up to
        // 64,799 of them stay within Dia. The client is 1 + n % 50, which stays within the ids 1
        // to 50 inserted above.
        Ejecutar(QStringLiteral("INSERT INTO Ventas (VentaId, ComprobanteTipoId, Letra, Sucursal, NroComprobante, FComprobante, ClienteId, ctacte, "
                                "MontoGravado, MontoInscripto, MontoImpuestoInt, MontoCliente, Integrado, Suspendida) VALUES (?, 1, 'B', 29, ?, ?, ?, 1, ?, ?, 0, ?, 0, 0)"),
                 {n, n, QDateTime(Dia, QTime(6, 0)).addSecs(n), 1 + int(n % Clientes), QVariant::fromValue(neto), QVariant::fromValue(iva),
                  QVariant::fromValue(neto + iva)});
        QStringList filas;
        QVariantList valores;
        // Numero and ArticuloId are both i + 1, matching the three articles; the literal 21 must
        // agree with the rate used for iva.
        for (int i = 0; i < 3; ++i) {
            filas << QStringLiteral("(?, ?, ?, ?, ?, 21, 0)");
            valores << n << i + 1 << i + 1 << QVariant::fromValue(cantidades[i]) << QVariant::fromValue(precios[i]);
        }
        Ejecutar(QStringLiteral("INSERT INTO VentasRenglones (VentaId, Numero, ArticuloId, Cantidad, Precio, PjeIVAInscripto, PjeImpuestoInt) VALUES ") +
                     filas.join(QLatin1Char(',')),
                 valores);
    }
    t.Commit();
    // Refreshes the planner's statistics once the bulk load is committed.
    EjecutarDirecto(QStringLiteral("ANALYZE"));
}

struct EmpresaVentas {
    std::unique_ptr<JuegoDeBases> bases;
};

void Empresa(Motor m) {
    auto& e = MedicionBench::EmpresasPorMotor<EmpresaVentas>()[int(m)];
    if (!e) {
        const QString carpeta = MedicionBench::Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e = std::make_unique<EmpresaVentas>();
        e->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        QElapsedTimer reloj;
        reloj.start();
        GenerarDia(g_comprobantes);
        std::fprintf(stderr, "comprobantes generados (%s): %lld en %.1f s\n", qPrintable(MedicionBench::NombreMotor(m)),
                     static_cast<long long>(g_comprobantes), reloj.elapsed() / 1000.0);
    }
    // Needed even when the company already exists, since the connection is global and may still
    // point at the other engine.
    strConexion = e->bases->Cadena();
    Sistema().AbrirRs();
}

void ContabilizarDia(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    Empresa(m);
    std::vector<double> ms;
    int asentados = 0;
    for (auto _ : s) {
        // Fuera de la medición: el día vuelve a quedar sin asientos.
        {
            // Both changes commit together before the clock starts, so each round posts the full
            // day instead of finding it already posted.
            Transaccion t;
            Ejecutar(QStringLiteral("UPDATE Ventas SET NroAsiento = NULL"));
            Ejecutar(QStringLiteral("DELETE FROM Asientos"));
            t.Commit();
        }
        const auto inicio = std::chrono::steady_clock::now();
        asentados = clsVentas().GenerarConta(Dia);
        const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        // Hands the library only the posting time, leaving out the reset above.
        s.SetIterationTime(seg);
        ms.push_back(seg * 1000.0);
    }
    MedicionBench::Percentiles(s, ms);
    s.SetLabel(QStringLiteral("%1: %2 comprobantes de 3 renglones contabilizados").arg(MedicionBench::NombreMotor(m)).arg(asentados).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    // Here --renglones sets the number of comprobantes, so 5000 means 15,000 rows in
    // VentasRenglones.
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_comprobantes, [] { MedicionBench::RegistrarPorMotor("ContabilizarDia", ContabilizarDia, 0, 3); },
        [] { MedicionBench::EmpresasPorMotor<EmpresaVentas>().clear(); });
}

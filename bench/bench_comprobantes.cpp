// La creación de comprobantes de venta sobre una empresa generada (diario de N renglones, por
// omisión 1.000.000; --renglones=N): una factura A a cuenta corriente de 50 renglones (p50 y p95 en
// ms) y las filas de costos que faltan (GeneraContaCostos) sobre 100.000 renglones de facturas de una
// sección. SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor.
//
//   build/bench/bench_comprobantes [--renglones=1000000] [opciones de Google Benchmark]
#include "ArticulosPrueba.h"
#include "EntornoPrueba.h"
#include "GeneradorEmpresa.h"
#include "MedicionBench.h"
#include "PadronPrueba.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/clsFacturador.h"
#include <benchmark/benchmark.h>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

using namespace basConexiones;

namespace {

constexpr int RenglonesFactura = 50;
// Should stay a multiple of RenglonesFactura, since the invoice count comes from an integer
// division (100,000 / 50 = 2,000) that would drop a remainder.
constexpr int RenglonesCostos = 100000;
// Ties three places together: the section of the articles, the one written in the CabFac headers
// and the one passed to GeneraContaCostos.
constexpr int SeccionCostos = 9;
qint64 g_renglones = 1000000;

struct EmpresaComprobantes {
    std::unique_ptr<JuegoDeBases> bases;
    EmpresaGenerada empresa;
    std::vector<qint64> articulos;
    qint64 cliente = 0;
};

// The directory is deleted when this static object is destroyed. It holds one subfolder per
// engine, and the companies using them are cleared earlier, by the closing callback in main.
QTemporaryDir& Carpeta() {
    static QTemporaryDir dir;
    return dir;
}

std::map<int, std::unique_ptr<EmpresaComprobantes>>& Empresas() {
    static std::map<int, std::unique_ptr<EmpresaComprobantes>> empresas;
    return empresas;
}

// Lo que la creación necesita: numeradores y opciones del usuario 7, 50 artículos con precio y
// cuentas, una categoría con su cuenta y la cuenta de IVA ventas.
void PrepararFacturacion(EmpresaComprobantes& e) {
    // Set first because the configuser inserts below are sent to this database. User 7 must match
    // the numerators and options created here.
    Sistema().strBaseSistema = QString::fromLatin1(BasesPrueba::Sistema);
    Sistema().UsuarioId = 7;
    crearNumeradores(NumeradoresPrueba(7).sucurs(6).contador("numfca", 1).contador("NumAsiento", 1));
    for (const auto& [n, v] : std::vector<std::pair<int, QString>>{{7, "S"}, {26, "FACTURA A:11"}, {29, "44"}})
        EjecutarDirecto(QStringLiteral("INSERT INTO configuser (usuarioid, item, Estado) VALUES (7, ?, ?)"), {n, v}, Sistema().strBaseSistema);
    // Emptied first so that the 21% rate with id 3 is the only row.
    EjecutarDirecto(QStringLiteral("DELETE FROM AFIPIVA"));
    EjecutarDirecto(QStringLiteral("INSERT INTO AFIPIVA (AfipIvaId, nombre, ivains) VALUES (3, '21%', 21)"));
    crearLista(1, QStringLiteral("GENERAL"));
    crearSubLista(1, 1, QStringLiteral("CONTADO"));
    crearDeposito(1, QStringLiteral("CENTRAL"));
    // Accounts are shared out by position: c[0] for the client's category, c[1] for the sales VAT
    // and c[2] to c[11] for the articles. The generated company therefore needs at least 12 of
    // them.
    const auto& c = e.empresa.imputables;
    EjecutarDirecto(QStringLiteral("UPDATE Parametros SET ventasctacontableivainsc = ?"), {c[1]});
    for (int i = 0; i < RenglonesFactura; ++i) {
        // The code 700000 + i is not the returned id: the invoice request uses the ids, while the
        // cost load writes the codes in DetFac. Accounts repeat every ten articles, so 0 and 10
        // both use c[2]. Prices are given in ten-thousandths: article 0 costs 100.0000, article 1
        // costs 100.1237 and article 49 costs 106.0613.
        const qint64 id = crearArticulo(ArticuloPrueba(700000 + i, QStringLiteral("ARTICULO %1").arg(i))
                                            .seccion(SeccionCostos)
                                            .columna("impvenid", c[size_t(2 + i % 10)])
                                            .columna("impcomid", c[size_t(2 + i % 10)])
                                            .columna("CNegocio", 1)
                                            .precio(1, 1, Importe::DesdeDiezmilesimos(1000000 + 1237 * i)));
        // Far more than the run consumes: 200 invoices of at most 7 units per article take 1,400.
        crearStock(id, 1, Importe(1000000));
        e.articulos.push_back(id);
    }
    const qint64 categoria = crearCategoria(CategoriaPrueba("SOCIOS").cuenta(c[0]));
    // Requires at least one generated party; front() on an empty vector is undefined.
    e.cliente = e.empresa.partes.front();
    EjecutarDirecto(QStringLiteral("UPDATE Clientes SET CategoriaId = ?, afipresponsableid = 1 WHERE ClienteId = ?"), {categoria, e.cliente});
}

// Builds the company on the first request for an engine and reuses it afterwards, so both
// benchmarks of that engine work on the same data. Callers invoke it before their timing loop,
// which keeps the generation out of the results.
EmpresaComprobantes& Empresa(Motor m) {
    auto& e = Empresas()[int(m)];
    if (!e) {
        e = std::make_unique<EmpresaComprobantes>();
        const QString carpeta = Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        QElapsedTimer reloj;
        reloj.start();
        e->empresa = GenerarEmpresa({.renglones = g_renglones});
        Sistema().AbrirRs();
        // The details are printed here, while the exception's type is known, and it is then
        // rethrown because no benchmark can run without this setup.
        try {
            PrepararFacturacion(*e);
        } catch (const ErrorErp& er) {
            std::fprintf(stderr, "no se pudo preparar la facturación: %s (%s)\n", qPrintable(er.Description), qPrintable(er.Source));
            throw;
        }
        std::fprintf(stderr, "empresa generada (%s): %lld renglones de asientos en %.1f s\n", m == Motor::PostgreSQL ? "PostgreSQL" : "SQLite",
                     static_cast<long long>(e->empresa.renglones), reloj.elapsed() / 1000.0);
    }
    // The connection is chosen before AbrirRs so that it opens against this engine. The user is
    // set again because PrepararFacturacion only runs for a newly built company.
    strConexion = e->bases->Cadena();
    Sistema().AbrirRs();
    Sistema().UsuarioId = 7;
    return *e;
}

PedidoComprobante FacturaDeCincuenta(const EmpresaComprobantes& e, const QDate& fecha) {
    PedidoComprobante p;
    p.Clienteid = e.cliente;
    p.TipoFacturaEmitir = QStringLiteral("FC");
    p.FechaEmision = p.FechaVencimiento = p.FechaPerDesde = p.FechaPerHasta = fecha;
    for (int i = 0; i < RenglonesFactura; ++i) {
        p.ArtId << e.articulos[size_t(i)];
        p.ArtCant << Importe(1 + i % 7);
        p.ArtPeso << Importe();
        p.ArtPre << Importe();
        p.ArtDto << Importe();
    }
    return p;
}

void FacturaDeCincuentaRenglones(benchmark::State& s) {
    const Motor m = s.range(0) == 1 ? Motor::PostgreSQL : Motor::SQLite;
    EmpresaComprobantes& e = Empresa(m);
    // Built once and reused, so every iteration issues an identical invoice to the same client and
    // the timing excludes preparing the request. The recorded invoices accumulate, while the label
    // keeps the generated ledger size.
    const PedidoComprobante p = FacturaDeCincuenta(e, QDate(2024, 6, 15));
    std::vector<double> ms;
    for (auto _ : s) {
        const auto inicio = std::chrono::steady_clock::now();
        const QString clave = clsFacturador().GetGeneraComprobante(p);
        const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        // An empty key means no invoice was recorded. SkipWithError does not leave the loop by
        // itself, hence the break; the failed attempt adds no sample to the percentiles.
        if (clave.isEmpty()) {
            s.SkipWithError("la factura no se grabó");
            break;
        }
        s.SetIterationTime(seg);
        ms.push_back(seg * 1000.0);
    }
    MedicionBench::Percentiles(s, ms);
    s.SetLabel(QStringLiteral("%1, diario de %2 renglones").arg(m == Motor::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"))
                   .arg(e.empresa.renglones).toStdString());
}

// 100.000 renglones de facturas de la sección (2.000 facturas de 50), cada una con su asiento de
// tres renglones, escritos directamente; después las filas de costos que faltan, una vez.
void CostosSobreCienMilRenglones(benchmark::State& s) {
    // Expects a single call per company: invoice numbers 1 to 2,000 of branch 77 and entries
    // 45000001 to 45002000 are fixed, so another call would insert them again.
    const Motor m = s.range(0) == 1 ? Motor::PostgreSQL : Motor::SQLite;
    EmpresaComprobantes& e = Empresa(m);
    const QDateTime fecha(QDate(2024, 7, 1), QTime(0, 0));
    {
        // One transaction covers all 108,000 inserts (2,000 headers, 100,000 lines and 6,000 entry
        // rows), avoiding a commit for each.
        Transaccion t;
        const int facturas = RenglonesCostos / RenglonesFactura;
        for (int f = 1; f <= facturas; ++f) {
            const qint64 asiento = 45000000 + f;
            Ejecutar(QStringLiteral("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, codcli_c, formaa_c, estado_c, seccio_c, "
                                    "asient_c) VALUES ('FC', 'A', 77, ?, ?, ?, 2, 'A', ?, ?)"),
                     {f, fecha, e.cliente, SeccionCostos, asiento});
            // The codes 700000 to 700049 are those of the articles made in PrepararFacturacion,
            // which carry the section being processed.
            for (int r = 0; r < RenglonesFactura; ++r)
                Ejecutar(QStringLiteral("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, cantid_d, "
                                        "tgravad_d) VALUES ('FC', 'A', 77, ?, ?, ?, ?, 1, 10)"),
                         {f, fecha, r + 1, 700000 + r});
            // The entry balances with the invoice: 50 lines of 10 make 500, the 21% VAT is 105,
            // and the client's account is debited 605.
            for (const auto& [cuenta, debe, haber] :
                 {std::tuple{e.empresa.imputables[0], 605, 0}, std::tuple{e.empresa.imputables[2], 0, 500}, std::tuple{e.empresa.imputables[1], 0, 105}})
                Ejecutar(QStringLiteral("INSERT INTO Asientos (NroAsiento, CuentaContableId, Codigo, Fecha, Debe, Haber, ClienteId) "
                                        "VALUES (?, ?, 'X', ?, ?, ?, ?)"),
                         {asiento, cuenta, fecha, debe, haber, e.cliente});
        }
        t.Commit();
    }
    // Refreshes the planner's statistics after the bulk load, so the measured queries are planned
    // with the new rows counted.
    EjecutarDirecto(QStringLiteral("ANALYZE"));
    for (auto _ : s) {
        const auto inicio = std::chrono::steady_clock::now();
        clsFacturador().GeneraContaCostos(fecha.date(), SeccionCostos);
        s.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
    }
    // Counts the whole table, with no filter by section or date.
    s.counters["filas"] = ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM AsientosFabrica")).toDouble();
    s.SetLabel(m == Motor::PostgreSQL ? "PostgreSQL" : "SQLite");
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, Carpeta().path(), g_renglones,
        [] {
            Dialogos::Instalar(std::make_shared<Dialogos::Guionado>());
            for (const MotorPrueba& m : MotoresDePrueba()) {
                // Registered before the cost benchmark because they run in this order by default:
                // the invoices are timed before the cost load adds its rows to the same company.
                benchmark::RegisterBenchmark("FacturaDeCincuentaRenglones", FacturaDeCincuentaRenglones)
                    ->Args({m.motor == Motor::PostgreSQL ? 1 : 0})
                    ->UseManualTime()
                    ->Iterations(200)
                    ->Unit(benchmark::kMillisecond);
                // One iteration only: the first pass writes the missing cost rows, so a second
                // would no longer measure the same work.
                benchmark::RegisterBenchmark("CostosSobreCienMilRenglones", CostosSobreCienMilRenglones)
                    ->Args({m.motor == Motor::PostgreSQL ? 1 : 0})
                    ->UseManualTime()
                    ->Iterations(1)
                    ->Unit(benchmark::kMillisecond);
            }
        },
        [] { Empresas().clear(); });
}

// Las facturas por provincia de origen (clsFacturador.Imprimir_Origen) de un mes, entre N renglones
// de comprobantes (por omisión 1.000.000; --renglones=N): 10 renglones por factura, un año de
// facturas repartidas entre cuatro orígenes. Se mide la llamada hasta que las filas del impreso están
// listas (el servidor de reportes es el grabador de las pruebas: no se arma ninguna página).
// SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor.
//
//   build/bench/bench_origen [--renglones=1000000] [opciones de Google Benchmark]
#include "MedicionBench.h"
#include "ArticulosPrueba.h"
#include "PadronPrueba.h"
#include "invoicing/clsFacturador.h"
#include "reports/GrabadorReportes.h"
#include <QDir>
#include <QElapsedTimer>

using namespace basConexiones;

namespace {

// Empresa divides this by 10 with integer division, so a remainder is dropped: 1,005 would give
// 100 invoices and 1,000 detail rows.
qint64 g_renglones = 1000000;
constexpr int RenglonesPorFactura = 10;
constexpr int Facturas1000 = 1000;   // facturas por tanda de escritura

struct EmpresaOrigen {
    std::unique_ptr<JuegoDeBases> bases;
};

// Keyed by int(Motor). The last callback in main empties it, so the databases are released there
// and not during static destruction.
std::map<int, std::unique_ptr<EmpresaOrigen>>& Empresas() {
    static std::map<int, std::unique_ptr<EmpresaOrigen>> e;
    return e;
}

// Generates the data only the first time an engine is asked for. The connection string and Sistema
// are set again on each call, because they are global and the previous call may have been for the
// other engine.
EmpresaOrigen& Empresa(Motor m) {
    auto& e = Empresas()[int(m)];
    if (!e) {
        e = std::make_unique<EmpresaOrigen>();
        const QString carpeta = MedicionBench::Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        QElapsedTimer reloj;
        reloj.start();
        for (int p = 1; p <= 4; ++p)
            EjecutarDirecto(QStringLiteral("INSERT INTO AFIPProvincias (AFIPProvinciaId, Nombre, Codigo) SELECT ?, ?, ? WHERE NOT EXISTS "
                                           "(SELECT 1 FROM AFIPProvincias WHERE AFIPProvinciaId = ?)"),
                            {p, QStringLiteral("ORIGEN %1").arg(p), QString::number(p), p});
        QList<qint64> clientes;
        for (int c = 0; c < 50; ++c) clientes << crearCliente(ClientePrueba(QStringLiteral("CLIENTE %1").arg(c)).nro(1000 + c));
        // Codes 800000 to 800009, the same ones the detail rows below store in codart_d.
        for (int a = 0; a < RenglonesPorFactura; ++a) crearArticulo(ArticuloPrueba(800000 + a, QStringLiteral("ARTICULO %1").arg(a)).precio(1, 1, 100));
        const qint64 facturas = g_renglones / RenglonesPorFactura;
        for (qint64 inicio = 0; inicio < facturas; inicio += Facturas1000) {
            Transaccion tr;
            QStringList cab, tot, det;
            QVariantList vc, vt, vd;
            for (qint64 n = inicio; n < std::min(facturas, inicio + Facturas1000); ++n) {
                // Spreads the invoices over the year in number order. With 100,000 invoices, n = 0
                // falls on 1 January, n = 41,644 on 1 June (offset 152) and n = 99,999 on 30
                // December (offset 364).
                const QDateTime fecha(QDate(2024, 1, 1).addDays(int(n * 365 / facturas)), QTime(0, 0));
                const qint64 cliente = clientes[int(n % clientes.size())];
                cab << QStringLiteral("('FC', 'A', 1, ?, ?, ?, ?, 2, 1, 1, ?)");
                // The values follow the order of the question marks in cab. The last one is the
                // origin, 1 to 4, stored in codemp_c.
                vc << n + 1 << fecha << fecha << cliente << (n % 4) + 1;
                // These amounts are the sum of ten detail rows of 100 net plus 21 of tax, so they
                // have to change together with RenglonesPorFactura.
                tot << QStringLiteral("('FC', 'A', 1, ?, ?, 1000, 210, 1210)");
                vt << n + 1 << fecha;
                for (int r = 1; r <= RenglonesPorFactura; ++r) {
                    det << QStringLiteral("('FC', 'A', 1, ?, ?, ?, ?, 1, 1, 1, 100, 100, 100, 21, 121, 3)");
                    vd << n + 1 << r << fecha << 800000 + r - 1;
                }
            }
            Ejecutar(QStringLiteral("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, "
                                    "moneda_c, cotiza_c, codemp_c) VALUES ") + cab.join(QStringLiteral(", ")), vc);
            Ejecutar(QStringLiteral("INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, ivains_t, totall_t) VALUES ") +
                         tot.join(QStringLiteral(", ")), vt);
            // A full batch has 10,000 detail rows with 4 bound values each, and 40,000 in one
            // statement would exceed SQLite's usual parameter limit. Each slice binds at most
            // 8,000. The factor 4 must equal the question marks per row in det: the second slice
            // starts at row 2,000, value 8,000.
            for (int desde = 0; desde < det.size(); desde += 2000) {
                const int hasta = std::min<int>(int(det.size()), desde + 2000);
                Ejecutar(QStringLiteral("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, fecemi_d, codart_d, codlis_d, codsub_d, "
                                        "cantid_d, presde_d, precde_d, tgravad_d, tiva21_d, totall_d, codiva_d) VALUES ") +
                             det.mid(desde, hasta - desde).join(QStringLiteral(", ")),
                         vd.mid(desde * 4, (hasta - desde) * 4));
            }
            tr.Commit();
        }
        // Refreshes the planner statistics after the bulk load, so that the measured query is not
        // planned with stale ones.
        if (m == Motor::PostgreSQL) EjecutarDirecto(QStringLiteral("ANALYZE"));
        std::fprintf(stderr, "comprobantes generados (%s): %lld renglones en %.1f s\n", qPrintable(MedicionBench::NombreMotor(m)),
                     static_cast<long long>(facturas * RenglonesPorFactura), reloj.elapsed() / 1000.0);
    }
    strConexion = e->bases->Cadena();
    Sistema().AbrirRs();
    return *e;
}

void FacturasDeUnMesPorOrigen(benchmark::State& s) {
    Empresa(MedicionBench::MotorDe(s));
    const qint64 filas = MedicionBench::Medir(s, [&] {
        GrabadorReportes::Guardia g;
        clsFacturador().Imprimir_Origen(QDate(2024, 6, 1), QDate(2024, 6, 30), QString());
        // Read while the guard is still in scope. With no report requested the result is 0,
        // because front() needs a non-empty container.
        return g->Pedidos.empty() ? qint64(0) : g->Pedidos.front().Filas.RecordCount();
    });
    s.counters["filas"] = double(filas);
    s.SetLabel(MedicionBench::NombreMotor(MedicionBench::MotorDe(s)).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_renglones,
        [] {
            // Generates the data for each engine before the benchmarks are registered; the call
            // inside the benchmark then only selects the connection.
            for (const MotorPrueba& m : MotoresDePrueba()) Empresa(m.motor);
            MedicionBench::RegistrarPorMotor("FacturasDeUnMesPorOrigen", FacturasDeUnMesPorOrigen, 0, 5);
        },
        [] { Empresas().clear(); }, true);
}

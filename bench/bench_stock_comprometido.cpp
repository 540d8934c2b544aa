// El stock con lo comprometido y lo pedido (clsFacturador::FindStock) de todos los artículos, sobre
// el catálogo de N artículos (por omisión 100.000; --renglones=N) con un sexto depósito y 1.000.000
// de renglones de venta y de compra (la mitad de cada lado: facturas, pedidos y órdenes de compra,
// cinco renglones por comprobante). Caso 0 por código, caso 1 por nombre. SQLite siempre;
// PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms.
//
//   build/bench/bench_stock_comprometido [--renglones=100000] [opciones de Google Benchmark]
#include "GeneradorCatalogo.h"
#include "MedicionBench.h"
#include "core/datos/basConexiones.h"
#include "invoicing/clsFacturador.h"
#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <set>

using namespace basConexiones;

namespace {

qint64 g_articulos = 100000;
constexpr qint64 Comprobantes = 100000;   // por lado, de cinco renglones cada uno

QTemporaryDir& CarpetaStock() {
    static QTemporaryDir dir;
    return dir;
}

// Los números de 1 a n, para generar filas en los dos motores.
QString Numeros(qint64 n) { return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(n); }

// El sexto depósito y los comprobantes, una vez por motor.
void EmpresaStock(Motor m) {
    AbrirEmpresaCatalogo(m, CarpetaStock().path(), g_articulos);
    static std::set<int> hechas;
    if (!hechas.insert(int(m)).second) return;
    QElapsedTimer reloj;
    reloj.start();
    EjecutarDirecto(QStringLiteral("INSERT INTO DEPOSITOS (DepositoId, codigo, nombre, estado) VALUES (6, '6', 'DEPOSITO 6', 'A')"));
    EjecutarDirecto(QStringLiteral("INSERT INTO StockFac (ArticuloFacId, DepositoId, StkActual) SELECT ArticuloFacId, 6, 7 FROM ArticulosFac"));
    // Ventas: facturas y pedidos alternados (la mitad de los pedidos ya vencidos, uno de cada 50 anulado).
    const auto fecha = [](const char* f) {
        return EsPostgres() ? QStringLiteral("TIMESTAMP '%1'").arg(QString::fromLatin1(f)) : QStringLiteral("'%1'").arg(QString::fromLatin1(f));
    };
    EjecutarDirecto(Numeros(Comprobantes) +
                    QStringLiteral("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, estado_c, fecvto_c, seccio_c) "
                                   "SELECT CASE WHEN i % 2 = 0 THEN 'FC' ELSE 'PD' END, 'A', 1, i, CASE WHEN i % 50 = 0 THEN 'B' ELSE 'A' END, "
                                   "CASE WHEN i % 4 < 2 THEN %1 ELSE %2 END, 1 + i % 5 FROM n")
                        .arg(fecha("2020-01-01 00:00:00"), fecha("2099-01-01 00:00:00")));
    EjecutarDirecto(Numeros(Comprobantes * 5) +
                    QStringLiteral("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, codart_d, penrem_d) "
                                   "SELECT CASE WHEN ((i - 1) / 5 + 1) % 2 = 0 THEN 'FC' ELSE 'PD' END, 'A', 1, (i - 1) / 5 + 1, 1 + (i - 1) % 5, "
                                   "1 + (CAST(i AS BIGINT) * 7919) % %1, 1 + i % 3 FROM n")
                        .arg(g_articulos));
    // Compras: facturas y órdenes de compra alternadas, de diez proveedores.
    EjecutarDirecto(Numeros(Comprobantes) +
                    QStringLiteral("INSERT INTO cabfacp (tipooo_cp, letraa_cp, sucurs_cp, numero_cp, codcli_cp, estado_cp, seccio_cp) "
                                   "SELECT CASE WHEN i % 2 = 0 THEN 'FC' ELSE 'OC' END, 'A', 1, i, 1 + i % 10, "
                                   "CASE WHEN i % 50 = 1 THEN 'B' ELSE 'A' END, 1 + i % 5 FROM n"));
    EjecutarDirecto(Numeros(Comprobantes * 5) +
                    QStringLiteral("INSERT INTO detfacp (tipooo_dp, letraa_dp, sucurs_dp, numero_dp, codcli_dp, subnum_dp, codart_dp, penrem_dp) "
                                   "SELECT CASE WHEN ((i - 1) / 5 + 1) % 2 = 0 THEN 'FC' ELSE 'OC' END, 'A', 1, (i - 1) / 5 + 1, "
                                   "1 + ((i - 1) / 5 + 1) % 10, 1 + (i - 1) % 5, 1 + (CAST(i AS BIGINT) * 104729) % %1, 1 + i % 4 FROM n")
                        .arg(g_articulos));
    EjecutarDirecto(QStringLiteral("ANALYZE"));
    std::fprintf(stderr, "comprobantes generados (%s): %lld renglones en %.1f s\n", m == Motor::PostgreSQL ? "PostgreSQL" : "SQLite",
                 static_cast<long long>(Comprobantes * 10), reloj.elapsed() / 1000.0);
}

void StockDeTodos(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    const int orden = s.range(1) == 0 ? 1 : 2;
    EmpresaStock(m);
    const qint64 filas = MedicionBench::Medir(s, [&] { return clsFacturador().FindStock(orden, 0).RecordCount(); });
    s.SetLabel(QStringLiteral("%1, %2: %3 filas")
                   .arg(m == Motor::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"),
                        orden == 1 ? QStringLiteral("por código") : QStringLiteral("por nombre"))
                   .arg(filas)
                   .toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, CarpetaStock().path(), g_articulos, [] { MedicionBench::RegistrarPorMotor("FindStock", StockDeTodos, 2, 5); },
        [] { CerrarEmpresasCatalogo(); });
}

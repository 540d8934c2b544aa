// La ficha de stock de un artículo (ClsCompras::MovimientosStock) con N renglones de venta (por
// omisión 200.000; --renglones=N) en comprobantes de diez renglones y N / 10 renglones de compras,
// repartidos en tres años, sobre el catálogo de los benchmarks de artículos (100 artículos): desde la
// llamada hasta el recordset listo, el año del medio. SQLite siempre; PostgreSQL cuando ERP_TEST_PG
// nombra un servidor. Informa p50 y p95 en ms.
//
//   build/bench/bench_ficha_stock [--renglones=200000] [opciones de Google Benchmark]
#include "GeneradorCatalogo.h"
#include "MedicionBench.h"
#include "articles/ClsCompras.h"
#include "core/datos/basConexiones.h"
#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <set>

using namespace basConexiones;

namespace {

qint64 g_renglones = 200000;

QTemporaryDir& CarpetaFicha() {
    static QTemporaryDir dir;
    return dir;
}

const QDate InicioFicha(2024, 1, 1);

// Las ventas y compras del artículo de menor id, una vez por motor.
qint64 EmpresaFicha(Motor m) {
    AbrirEmpresaCatalogo(m, CarpetaFicha().path(), 100);
    Recordset a = GetRs(QStringLiteral("SELECT MIN(ArticuloFacId) FROM ArticulosFac"));
    const qint64 articulo = a.Valor(0).toLongLong();
    static std::set<int> generadas;
    if (!generadas.insert(int(m)).second) return articulo;
    QElapsedTimer reloj;
    reloj.start();
    const qint64 codigo = GetRs(QStringLiteral("SELECT Codigo FROM ArticulosFac WHERE ArticuloFacId = ?"), {articulo}).Valor(0).toLongLong();
    const qint64 proveedor = GetRs(QStringLiteral("SELECT MIN(ClienteId) FROM Clientes")).Valor(0).toLongLong();
    Transaccion t;
    const qint64 comprobantes = g_renglones / 10;
    const auto dia = [](qint64 i, qint64 total) { return QDateTime(InicioFicha.addDays(int(i * 1095 / std::max<qint64>(total, 1))), QTime(0, 0)); };
    for (qint64 desde = 0; desde < comprobantes; desde += 100) {
        QStringList cab, det;
        Valores vc, vd;
        for (qint64 i = desde; i < std::min(comprobantes, desde + 100); ++i) {
            const QString tipo = i % 7 == 0 ? QStringLiteral("RE") : QStringLiteral("RS");
            cab << QStringLiteral("(?, 'R', 1, ?, ?, ?, 'A', 1)");
            vc << tipo << i + 1 << dia(i, comprobantes) << proveedor;
            for (int k = 1; k <= 10; ++k) {
                det << QStringLiteral("(?, 'R', 1, ?, ?, ?, ?, 2, 'SI')");
                vd << tipo << i + 1 << k << dia(i, comprobantes) << codigo;
            }
        }
        Ejecutar(QStringLiteral("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, codcli_c, estado_c, depositoid_c) VALUES ") +
                     cab.join(QLatin1Char(',')),
                 vc);
        Ejecutar(QStringLiteral("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, fecemi_d, codart_d, cantid_d, movstk_d) VALUES ") +
                     det.join(QLatin1Char(',')),
                 vd);
    }
    const qint64 compras = std::max<qint64>(g_renglones / 100, 1);
    for (qint64 i = 0; i < compras; ++i) {
        Ejecutar(QStringLiteral("INSERT INTO Compras (TipoComprobanteId, Letra, Prefijo, Nro, ProveedorId, FComprobante, borrado) VALUES (?, 'A', 1, ?, ?, ?, 0)"),
                 {i % 9 == 0 ? 3 : 1, i + 1, proveedor, dia(i, compras)});
        const qint64 id = GetRsT(QStringLiteral("SELECT MAX(CompraId) FROM Compras")).Valor(0).toLongLong();
        QStringList det;
        Valores vd;
        for (int k = 1; k <= 10; ++k) {
            det << QStringLiteral("(?, ?, ?, 5, 100)");
            vd << id << k << articulo;
        }
        Ejecutar(QStringLiteral("INSERT INTO ComprasDetalle (CompraId, Nro, ArticuloId, Cantidad, PrecioCompra) VALUES ") + det.join(QLatin1Char(',')), vd);
    }
    t.Commit();
    std::fprintf(stderr, "ficha de stock: %lld renglones de venta y %lld de compras generados en %lld ms\n", comprobantes * 10, compras * 10,
                 reloj.elapsed());
    return articulo;
}

void Ficha(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    const qint64 articulo = EmpresaFicha(m);
    const qint64 filas = MedicionBench::Medir(s, [&] {
        QDate desde(2025, 1, 1);
        return ClsCompras().MovimientosStock(desde, QDate(2025, 12, 31), articulo, 0, 0, 0).RecordCount();
    });
    s.SetLabel(QStringLiteral("%1: %2 filas").arg(m == Motor::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite")).arg(filas).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, CarpetaFicha().path(), g_renglones, [] { MedicionBench::RegistrarPorMotor("Ficha", Ficha, 1, 5); },
        [] { CerrarEmpresasCatalogo(); });
}

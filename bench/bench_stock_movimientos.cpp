// El stock por movimientos de todo el catálogo (10.000 artículos del catálogo de los benchmarks de
// artículos) sobre N renglones de ventas y de comprobantes de proveedores (por omisión 1.000.000;
// --renglones=N): seis de cada diez de ventas (remitos, salidas, facturas y notas de crédito en diez
// renglones por comprobante) y cuatro de proveedores, repartidos en 2025 y 2026; el período es el
// segundo semestre de 2026. Desde la llamada hasta las filas listas, sin mostrar el reporte. SQLite
// siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms.
//
//   build/bench/bench_stock_movimientos [--renglones=1000000] [opciones de Google Benchmark]
#include "GeneradorCatalogo.h"
#include "MedicionBench.h"
#include "core/datos/basConexiones.h"
#include "invoicing/clsFacturador.h"
#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>
#include <random>
#include <set>

using namespace basConexiones;

namespace {

constexpr qint64 Articulos = 10000;
qint64 g_renglones = 1000000;

// Los comprobantes de N renglones (diez por comprobante) sobre el catálogo abierto, con semilla fija.
void GenerarMovimientos(qint64 renglones) {
    std::mt19937 azar(29);
    Transaccion t;
    Ejecutar(QStringLiteral("INSERT INTO Clientes (NroCtaCte, Nombre) VALUES (1, 'CLIENTE'), (2, 'PROVEEDOR')"));
    const qint64 cliente = GetRs(QStringLiteral("SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1")).Valor(0).toLongLong();
    const qint64 proveedor = GetRs(QStringLiteral("SELECT ClienteId FROM Clientes WHERE NroCtaCte = 2")).Valor(0).toLongLong();
    const QDate inicio(2025, 1, 1);
    static const char* tiposVenta[] = {"RS", "PS", "FC", "NC", "RE", "PE"};
    static const char* tiposCompra[] = {"RE", "FC", "NC", "RS"};
    constexpr int PorComprobante = 10, Lote = 40;   // 40 comprobantes, 400 renglones por sentencia
    const qint64 comprobantes = renglones / PorComprobante;
    const qint64 deVentas = comprobantes * 6 / 10;
    for (qint64 desde = 0; desde < comprobantes; desde += Lote) {
        QStringList cab, det;
        QVariantList vc, vd;
        const bool ventas = desde < deVentas;
        for (qint64 n = desde; n < std::min(comprobantes, desde + Lote); ++n) {
            const QString tipo = QString::fromLatin1(ventas ? tiposVenta[azar() % 6] : tiposCompra[azar() % 4]);
            const QDateTime fecha(inicio.addDays(qint64(azar() % 730)), QTime(0, 0));
            const qint64 numero = n + 1;
            cab << QStringLiteral("(?, 'X', 1, ?, ?, ?, 'A')");
            vc << tipo << numero << fecha << (ventas ? cliente : proveedor);
            for (int r = 1; r <= PorComprobante; ++r) {
                det << QStringLiteral("(?, 'X', 1, ?, ?, ?, ?, ?, ?)");
                vd << tipo << numero << r << fecha << (ventas ? cliente : proveedor) << qint64(1 + azar() % Articulos)
                   << qint64(1 + azar() % 20);
            }
        }
        // Las mismas columnas en las tablas de ventas y en las de proveedores.
        const char* cabecera = ventas ? "INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, codcli_c, estado_c) VALUES "
                                      : "INSERT INTO cabfacp (tipooo_cp, letraa_cp, sucurs_cp, numero_cp, fecemi_cp, codcli_cp, estado_cp) VALUES ";
        const char* renglones = ventas ? "INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, fecemi_d, codcli_d, codart_d, "
                                         "cantid_d) VALUES "
                                       : "INSERT INTO detfacp (tipooo_dp, letraa_dp, sucurs_dp, numero_dp, subnum_dp, fecemi_dp, codcli_dp, "
                                         "codart_dp, cantid_dp) VALUES ";
        Ejecutar(QString::fromLatin1(cabecera) + cab.join(QLatin1Char(',')), vc);
        Ejecutar(QString::fromLatin1(renglones) + det.join(QLatin1Char(',')), vd);
    }
    // El stock inicial del depósito más bajo al comienzo de 2025.
    Ejecutar(QStringLiteral("UPDATE StockFac SET StkInicial = StkActual, FechaStkInicial = ? WHERE DepositoId = 1"),
             {QDateTime(inicio, QTime(0, 0))});
    t.Commit();
    EjecutarDirecto(QStringLiteral("ANALYZE"));
}

void AbrirEmpresa(Motor m) {
    static std::set<int> generadas;
    AbrirEmpresaCatalogo(m, MedicionBench::Carpeta().path(), Articulos);
    if (generadas.insert(int(m)).second) {
        QElapsedTimer reloj;
        reloj.start();
        GenerarMovimientos(g_renglones);
        std::fprintf(stderr, "movimientos generados (%s): %lld renglones en %.1f s\n", qPrintable(MedicionBench::NombreMotor(m)),
                     static_cast<long long>(g_renglones), reloj.elapsed() / 1000.0);
    }
}

void StockCatalogo(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    AbrirEmpresa(m);
    const qint64 filas = MedicionBench::Medir(s, [] {
        return clsFacturador()
            .StockMovimientos(QDate(2026, 7, 1), QDate(2026, 12, 31), QStringLiteral("SELECT articulofacid FROM ArticulosFac ORDER BY Codigo"), nullptr)
            .RecordCount();
    });
    s.SetLabel(QStringLiteral("%1: %2 artículos, %3 renglones").arg(MedicionBench::NombreMotor(m)).arg(filas).arg(g_renglones).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_renglones, [] { MedicionBench::RegistrarPorMotor("StockPorMovimientos", StockCatalogo, 0, 5); },
        [] { CerrarEmpresasCatalogo(); });
}

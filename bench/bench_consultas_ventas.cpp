// La consulta de comprobantes de venta de un mes con todos los filtros apagados sobre N renglones de
// venta (por omisión 1.000.000; --renglones=N) del catálogo de 10.000 artículos: facturas, notas de
// crédito y remitos de diez renglones repartidos en los doce meses de 2026, con sus totales; el
// período es marzo. Desde la llamada hasta las filas listas (la consulta que arma ConsultaComprobantes,
// sin mostrar el reporte). SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa
// p50 y p95 en ms. Los saldos por vencimiento (SaldosCtaCte) son la lectura de bench_saldos.
//
//   build/bench/bench_consultas_ventas [--renglones=1000000] [opciones de Google Benchmark]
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

constexpr qint64 ArticulosConsultas = 10000;
qint64 g_renglonesConsultas = 1000000;

// Los comprobantes de venta de N renglones (diez por comprobante), con semilla fija.
void GenerarVentasConsultas(qint64 renglones) {
    std::mt19937 azar(31);
    Transaccion t;
    Ejecutar(QStringLiteral("INSERT INTO Clientes (NroCtaCte, Nombre) VALUES (1, 'CLIENTE')"));
    const qint64 cliente = GetRs(QStringLiteral("SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1")).Valor(0).toLongLong();
    static const char* tipos[] = {"FC", "FC", "FC", "NC", "RS"};
    constexpr int PorComprobante = 10, Lote = 40;
    const qint64 comprobantes = renglones / PorComprobante;
    for (qint64 desde = 0; desde < comprobantes; desde += Lote) {
        QStringList cab, tot, det;
        QVariantList vc, vt, vd;
        for (qint64 n = desde; n < std::min(comprobantes, desde + Lote); ++n) {
            const QString tipo = QString::fromLatin1(tipos[azar() % 5]);
            const QDateTime fecha(QDate(2026, 1, 1).addDays(qint64(azar() % 365)), QTime(0, 0));
            cab << QStringLiteral("(?, 'A', 1, ?, ?, ?, 'A', 2, 1, 1)");
            vc << tipo << n + 1 << fecha << cliente;
            tot << QStringLiteral("(?, 'A', 1, ?, ?, 1000, 1000, 0, 0, 0)");
            vt << tipo << n + 1 << fecha;
            for (int r = 1; r <= PorComprobante; ++r) {
                det << QStringLiteral("(?, 'A', 1, ?, ?, ?, ?, ?, ?, 100, 100, 0, 100)");
                vd << tipo << n + 1 << r << fecha << cliente << qint64(1 + azar() % ArticulosConsultas) << qint64(1 + azar() % 20);
            }
        }
        Ejecutar(QStringLiteral("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, codcli_c, estado_c, formaa_c, moneda_c, "
                                "cotiza_c) VALUES ") + cab.join(QLatin1Char(',')), vc);
        Ejecutar(QStringLiteral("INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, totall_t, gravad_t, exento_t, percep_t, "
                                "ivains_t) VALUES ") + tot.join(QLatin1Char(',')), vt);
        Ejecutar(QStringLiteral("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, fecemi_d, codcli_d, codart_d, cantid_d, "
                                "precde_d, tgravad_d, texento_d, totall_d) VALUES ") + det.join(QLatin1Char(',')), vd);
    }
    // Sin objeto sistema la sección del usuario queda vacía (atado a una sección): los artículos del
    // benchmark quedan sin sección como sus comprobantes, así cuentan todos los renglones del mes.
    Ejecutar(QStringLiteral("UPDATE ArticulosFac SET seccionid = NULL"));
    t.Commit();
    EjecutarDirecto(QStringLiteral("ANALYZE"));
}

void AbrirEmpresaConsultas(Motor m) {
    static std::set<int> generadas;
    AbrirEmpresaCatalogo(m, MedicionBench::Carpeta().path(), ArticulosConsultas);
    if (generadas.insert(int(m)).second) {
        QElapsedTimer reloj;
        reloj.start();
        GenerarVentasConsultas(g_renglonesConsultas);
        std::fprintf(stderr, "ventas generadas (%s): %lld renglones en %.1f s\n", qPrintable(MedicionBench::NombreMotor(m)),
                     static_cast<long long>(g_renglonesConsultas), reloj.elapsed() / 1000.0);
    }
}

void ConsultaDeUnMes(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    AbrirEmpresaConsultas(m);
    clsFacturador::ConsultaVentas c;
    c.dteDesde = QDate(2026, 3, 1);
    c.dtehasta = QDate(2026, 3, 31);
    c.tipocomprobante = QStringLiteral("0");
    const qint64 filas = MedicionBench::Medir(s, [&] {
        const basLibros::Sql q = clsFacturador().SqlConsultaComprobantes(c);
        return GetRs(q.texto, q.valores).RecordCount();
    });
    s.SetLabel(QStringLiteral("%1: %2 renglones de marzo, %3 renglones").arg(MedicionBench::NombreMotor(m)).arg(filas).arg(g_renglonesConsultas)
                   .toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_renglonesConsultas,
        [] { MedicionBench::RegistrarPorMotor("ConsultaComprobantes", ConsultaDeUnMes, 0, 5); }, [] { CerrarEmpresasCatalogo(); });
}

// El libro de movimientos de granos (ClsCartasPorte::GetLibroMovimientos) de un cereal en un año
// sobre N cartas de porte de ese cereal (por omisión 100.000; --renglones=N): entradas de 300
// productores a la planta y, una de cada cinco, salidas de clase 5 a 40 compradores; de la consulta a
// las líneas del libro listas para el reporte 19 (el reporte no se arma: lo anota el grabador de
// reportes). SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms.
//
//   build/bench/bench_libromovimientos [--renglones=100000] [opciones de Google Benchmark]
#include "MedicionBench.h"
#include "core/datos/basConexiones.h"
#include "grain/ClsCartasPorte.h"
#include "reports/GrabadorReportes.h"
#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <cstdio>
#include <random>

using namespace basConexiones;

namespace {

constexpr int Productores = 300;
constexpr int Compradores = 40;
qint64 g_cartas = 100000;
const QDate Inicio(2024, 1, 1);

// Las partes (la empresa 99999, "sin intermediario" 0, productores y compradores) y N cartas del maíz
// de 2024 al azar (semilla fija).
void GenerarCartas(qint64 cartas) {
    std::mt19937 azar(23);
    Transaccion t;
    Ejecutar(QStringLiteral("INSERT INTO ONCCAEspecies (ONCCAEspecieId, Nombre) VALUES (2, 'MAIZ')"));
    Ejecutar(QStringLiteral("INSERT INTO Clientes (ClienteId, NroCtaCte, Nombre, CUIT, Baja, borrado) VALUES (1, 99999, 'PLANTA', '30-70123456-8', 0, 0)"));
    Ejecutar(QStringLiteral("INSERT INTO Clientes (ClienteId, NroCtaCte, Nombre, Baja, borrado) VALUES (2, 0, 'SIN INTERMEDIARIO', 0, 0)"));
    for (int i = 1; i <= Productores + Compradores; ++i)
        Ejecutar(QStringLiteral("INSERT INTO Clientes (ClienteId, NroCtaCte, Nombre, CUIT, Baja, borrado) VALUES (?, ?, ?, '20-12345678-6', 0, 0)"),
                 {10 + i, 1000 + i, QStringLiteral("PARTE %1").arg(i, 3, 10, QLatin1Char('0'))});
    constexpr int Lote = 400;
    for (qint64 desde = 1; desde <= cartas; desde += Lote) {
        const qint64 hasta = std::min(cartas, desde + Lote - 1);
        QStringList filas;
        QVariantList valores;
        for (qint64 n = desde; n <= hasta; ++n) {
            const bool salida = azar() % 5 == 0;
            const qint64 parte = salida ? 10 + Productores + 1 + int(azar() % Compradores) : 10 + 1 + int(azar() % Productores);
            const int kilos = 25000 + int(azar() % 10000);
            filas << QStringLiteral("(?, 1, ?, 0, 2, ?, ?, ?, 2, ?, ?, ?, ?, 'OBS')");
            valores << (salida ? 5 : 2) << n << QDateTime(Inicio.addDays(int(azar() % 366)), QTime(0, 0)) << (salida ? 1 : parte)
                    << (salida ? parte : 1) << (salida ? parte : 2) << kilos << kilos - 100 << kilos + 50;
        }
        Ejecutar(QStringLiteral("INSERT INTO CartasPorte (TipoCartaPorte, Prefijo, Nro, borrado, ONCCAEspecieId, FEmision, RemitenteId, "
                                "DestinatarioId, CtaOrden1Id, CtaOrden2Id, PesoNetoDescarga, Kgnetosaplic, PesoNetoCarga, Observaciones) VALUES ") +
                     filas.join(QLatin1Char(',')),
                 valores);
    }
    t.Commit();
    EjecutarDirecto(QStringLiteral("ANALYZE"));
}

struct EmpresaLibro {
    std::unique_ptr<JuegoDeBases> bases;
};

void Empresa(Motor m) {
    auto& e = MedicionBench::EmpresasPorMotor<EmpresaLibro>()[int(m)];
    if (!e) {
        const QString carpeta = MedicionBench::Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e = std::make_unique<EmpresaLibro>();
        e->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        QElapsedTimer reloj;
        reloj.start();
        GenerarCartas(g_cartas);
        std::fprintf(stderr, "cartas generadas (%s): %lld en %.1f s\n", qPrintable(MedicionBench::NombreMotor(m)),
                     static_cast<long long>(g_cartas), reloj.elapsed() / 1000.0);
    }
    strConexion = e->bases->Cadena();
}

// El libro del año: de la consulta a las líneas listas.
void LibroDelAnio(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    Empresa(m);
    GrabadorReportes::Guardia reportes;
    const qint64 lineas = MedicionBench::Medir(s, [&] {
        reportes->Pedidos.clear();
        Importe saldo(500000);
        int renglon = 0;
        ClsCartasPorte().GetLibroMovimientos(QDate(2024, 1, 1), QDate(2024, 12, 31), 2, saldo, false, renglon, false, Importe(), "MAIZ",
                                             QString(), false, 0, false);
        return reportes->Pedidos.empty() ? qint64(0) : reportes->Pedidos.front().Filas.RecordCount();
    });
    s.SetLabel(QStringLiteral("%1: %2 líneas").arg(MedicionBench::NombreMotor(m)).arg(lineas).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_cartas, [] { MedicionBench::RegistrarPorMotor("LibroDelAnio", LibroDelAnio, 1, 5); },
        [] { MedicionBench::EmpresasPorMotor<EmpresaLibro>().clear(); });
}

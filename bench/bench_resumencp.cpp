// El resumen de cartas de porte (ClsCartasPorte::GetResumenCP) de un año sobre N cartas (por omisión
// 200.000; --renglones=N): entradas de 300 productores por 20 transportistas, con su contrato, su
// campo de origen y su planta, y una de cada cinco salidas a 40 compradores; de la consulta a las
// filas listas para el reporte 14 (el reporte no se arma: lo anota el grabador de reportes). SQLite
// siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms.
//
//   build/bench/bench_resumencp [--renglones=200000] [opciones de Google Benchmark]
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

constexpr int ProductoresCP = 300;
constexpr int CompradoresCP = 40;
constexpr int TransportistasCP = 20;
qint64 g_cartasCP = 200000;

// Las partes, un contrato por comprador, un campo por productor, la planta y las cartas del maíz de
// 2024 al azar (semilla fija).
void GenerarResumenCP(qint64 cartas) {
    std::mt19937 azar(29);
    Transaccion t;
    Ejecutar(QStringLiteral("INSERT INTO ONCCAEspecies (ONCCAEspecieId, Nombre) VALUES (2, 'MAIZ')"));
    Ejecutar(QStringLiteral("INSERT INTO Clientes (ClienteId, NroCtaCte, Nombre, Baja, borrado) VALUES (1, 99999, 'PLANTA', 0, 0)"));
    const int partes = ProductoresCP + CompradoresCP + TransportistasCP;
    for (int i = 1; i <= partes; ++i)
        Ejecutar(QStringLiteral("INSERT INTO Clientes (ClienteId, NroCtaCte, Nombre, Baja, borrado) VALUES (?, ?, ?, 0, 0)"),
                 {10 + i, 1000 + i, QStringLiteral("PARTE %1").arg(i, 3, 10, QLatin1Char('0'))});
    Ejecutar(QStringLiteral("INSERT INTO ClientesCampos (ClienteCampoId, ClienteId, Nombre, NroEstablecimiento) VALUES (1, 1, 'PLANTA', '1')"));
    for (int i = 1; i <= ProductoresCP; ++i)
        Ejecutar(QStringLiteral("INSERT INTO ClientesCampos (ClienteCampoId, ClienteId, Nombre) VALUES (?, ?, ?)"),
                 {1 + i, 10 + i, QStringLiteral("CAMPO %1").arg(i)});
    for (int i = 1; i <= CompradoresCP; ++i)
        Ejecutar(QStringLiteral("INSERT INTO Contratos (ContratoId, NroContrato, CompradorId, ONCCAEspecieId, Cosecha) VALUES (?, ?, ?, 2, '2023/2024')"),
                 {i, QStringLiteral("C-%1").arg(i), 10 + ProductoresCP + i});
    constexpr int Lote = 300;
    for (qint64 desde = 1; desde <= cartas; desde += Lote) {
        const qint64 hasta = std::min(cartas, desde + Lote - 1);
        QStringList filas;
        QVariantList valores;
        for (qint64 n = desde; n <= hasta; ++n) {
            const bool salida = azar() % 5 == 0;
            const int productor = 1 + int(azar() % ProductoresCP), comprador = 1 + int(azar() % CompradoresCP);
            const int kilos = 25000 + int(azar() % 10000);
            filas << QStringLiteral("(?, 1, ?, 0, 2, '2023/2024', ?, ?, ?, ?, ?, ?, ?, 1, 1, ?, ?, ?, 200)");
            valores << (salida ? 5 : 2) << n << QDateTime(QDate(2024, 1, 1).addDays(int(azar() % 366)), QTime(0, 0))
                    << (salida ? 1 : 10 + productor) << (salida ? QVariant() : QVariant(10 + productor)) << 10 + ProductoresCP + comprador
                    << comprador << 10 + ProductoresCP + CompradoresCP + 1 + int(azar() % TransportistasCP) << 1 + productor << kilos
                    << kilos - 100 << kilos + 50;
        }
        Ejecutar(QStringLiteral("INSERT INTO CartasPorte (TipoCartaPorte, Prefijo, Nro, borrado, ONCCAEspecieId, Cosecha, FEmision, RemitenteId, "
                                "ProductorId, DestinatarioId, ContratoId, TransportistaId, ProcedCampoId, DestCampoId, PlantaId, "
                                "PesoNetoDescarga, Kgnetosaplic, PesoNetoCarga, TotalMermas) VALUES ") +
                     filas.join(QLatin1Char(',')),
                 valores);
    }
    t.Commit();
    EjecutarDirecto(QStringLiteral("ANALYZE"));
}

struct EmpresaResumenCP {
    std::unique_ptr<JuegoDeBases> bases;
};

void EmpresaCP(Motor m) {
    auto& e = MedicionBench::EmpresasPorMotor<EmpresaResumenCP>()[int(m)];
    if (!e) {
        const QString carpeta = MedicionBench::Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e = std::make_unique<EmpresaResumenCP>();
        e->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        QElapsedTimer reloj;
        reloj.start();
        GenerarResumenCP(g_cartasCP);
        std::fprintf(stderr, "cartas generadas (%s): %lld en %.1f s\n", qPrintable(MedicionBench::NombreMotor(m)),
                     static_cast<long long>(g_cartasCP), reloj.elapsed() / 1000.0);
    }
    strConexion = e->bases->Cadena();
}

// El resumen del año de todas las cartas, por número: de la consulta a las filas listas.
void ResumenDelAnio(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    EmpresaCP(m);
    GrabadorReportes::Guardia reportes;
    const qint64 filas = MedicionBench::Medir(s, [&] {
        reportes->Pedidos.clear();
        ClsCartasPorte().GetResumenCP(QDate(2024, 1, 1), QDate(2024, 12, 31), 0, 0, 0, 0, false, QString(), QString(), 1, 0, 0, false, false,
                                      false, false, false, 0, 0, 0, 0, false, false);
        return reportes->Pedidos.empty() ? qint64(0) : reportes->Pedidos.front().Filas.RecordCount();
    });
    s.SetLabel(QStringLiteral("%1: %2 filas").arg(MedicionBench::NombreMotor(m)).arg(filas).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_cartasCP, [] { MedicionBench::RegistrarPorMotor("ResumenDelAnio", ResumenDelAnio, 1, 5); },
        [] { MedicionBench::EmpresasPorMotor<EmpresaResumenCP>().clear(); });
}

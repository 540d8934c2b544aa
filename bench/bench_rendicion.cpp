// La importación de una rendición de ventas de la sucursal (clsVentasImpresion::ImportarRendicion)
// de un mes: N renglones del diario (por omisión 100.000; --renglones=N), asientos de dos renglones
// con una fila de IVA, una de cuenta corriente y dos de costos cada uno. Los archivos se escriben
// una vez con la exportación; cada vuelta saca de la base las filas rendidas (fuera de la medición)
// y las vuelve a importar enteras. SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor.
// Informa p50 y p95 en ms.
//
//   build/bench/bench_rendicion [--renglones=100000] [opciones de Google Benchmark]
#include "MedicionBench.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "sales/clsVentasImpresion.h"
#include <benchmark/benchmark.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <chrono>
#include <cstdio>

using namespace basConexiones;

namespace {

qint64 g_renglones = 100000;
const QDate DiaRendicionBench(2024, 3, 31);
const QStringList ArchivosBench = {"AsientosVta", "IVAVta", "CtaCteVta", "AsientosFabricaVTA"};

void GenerarMes(qint64 renglones) {
    Transaccion t;
    const QDateTime fecha(QDate(2024, 3, 10), QTime(0, 0));
    for (qint64 a = 1; a <= renglones / 2; ++a) {
        const qint64 nro = 57000000 + a;
        Ejecutar(QStringLiteral("INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, Debe, Haber, NroAsiento, Fecha, ClienteId) VALUES "
                                "(1, '01010101', 'VENTA CONTADO', 121, 0, ?, ?, 7), (2, '05010100', 'VENTA CONTADO', 0, 121, ?, ?, 7)"),
                 {nro, fecha, nro, fecha});
        Ejecutar(QStringLiteral("INSERT INTO IVA (ClienteId, Nombre, Fecha, TipoComprobanteId, Letra, Prefijo, Nro, Gravado, IVAInsc, Total, NroAsiento) "
                                "VALUES (7, 'ESTACION NORTE', ?, 1, 'A', 29, ?, 100, 21, 121, ?)"),
                 {fecha, a, nro});
        Ejecutar(QStringLiteral("INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Detalle) VALUES (7, ?, ?, 1, 121, 1, 'FACTURA')"),
                 {fecha, nro});
    }
    Ejecutar(QStringLiteral("INSERT INTO AsientosFabrica (AsientoId, NroAsiento, CuentaContableId, Debe, Haber) "
                            "SELECT AsientoId, NroAsiento, CuentaContableId, Debe, Haber FROM Asientos WHERE NroAsiento > 57000000"));
    Ejecutar(QStringLiteral("UPDATE Parametros SET AsientoVentas = 57000000, FCierreBalance = '2023-12-31 00:00:00'"));
    t.Commit();
    EjecutarDirecto(QStringLiteral("ANALYZE"));
}

struct EmpresaRendicion {
    std::unique_ptr<JuegoDeBases> bases;
};

void BorrarRendida() {
    Transaccion t;
    for (const char* tabla : {"AsientosFabrica", "IVA", "CtaCte", "Asientos"})
        Ejecutar(QStringLiteral("DELETE FROM %1 WHERE NroAsiento > 57000000").arg(QLatin1String(tabla)));
    t.Commit();
}

void Empresa(Motor m) {
    auto& e = MedicionBench::EmpresasPorMotor<EmpresaRendicion>()[int(m)];
    Opciones::Activar(QStringLiteral("InstVentasCombustible"));
    Entorno::SetReloj([] { return QDateTime(DiaRendicionBench, QTime(20, 0)); });
    if (!e) {
        const QString carpeta = MedicionBench::Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e = std::make_unique<EmpresaRendicion>();
        e->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        QElapsedTimer reloj;
        reloj.start();
        GenerarMes(g_renglones);
        Sistema().AbrirRs();
        clsVentasImpresion().ExportarRendicion();
        // La central recibe los archivos en su carpeta de importación.
        const QString cierre = basGeneral::RutaLocal(QStringLiteral("C:\\Cierre\\")) + QLatin1Char('/');
        const QString destino = clsVentasImpresion::CarpetaRendicion(DiaRendicionBench);
        QDir().mkpath(destino);
        const QString dia = DiaRendicionBench.toString(QStringLiteral("ddMMyyyy"));
        for (const QString& n : ArchivosBench) {
            QFile::remove(destino + n + dia + QStringLiteral(".txt"));
            QFile::copy(cierre + n + dia + QStringLiteral(".txt"), destino + n + dia + QStringLiteral(".txt"));
        }
        std::fprintf(stderr, "rendición generada y exportada (%s): %lld renglones en %.1f s\n", qPrintable(MedicionBench::NombreMotor(m)),
                     static_cast<long long>(g_renglones), reloj.elapsed() / 1000.0);
    }
    strConexion = e->bases->Cadena();
    Sistema().AbrirRs();
}

void ImportarRendicion(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    Empresa(m);
    std::vector<double> ms;
    for (auto _ : s) {
        BorrarRendida();
        const auto inicio = std::chrono::steady_clock::now();
        if (!clsVentasImpresion().ImportarRendicion(DiaRendicionBench)) s.SkipWithError("la rendición no se importó");
        const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        s.SetIterationTime(seg);
        ms.push_back(seg * 1000.0);
    }
    MedicionBench::Percentiles(s, ms);
    s.SetLabel(QStringLiteral("%1: %2 renglones del diario con su IVA, cuenta corriente y costos").arg(MedicionBench::NombreMotor(m)).arg(g_renglones).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_renglones, [] { MedicionBench::RegistrarPorMotor("ImportarRendicion", ImportarRendicion, 0, 3); },
        [] { MedicionBench::EmpresasPorMotor<EmpresaRendicion>().clear(); });
}

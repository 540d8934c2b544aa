// La cuenta de kilos de los contratos sobre una empresa de N renglones de CtaCteKg (por omisión
// 500.000; --renglones=N) de dos años: 100 compradores con cinco contratos cada uno y un contrato
// grande de 20.000 renglones. Mide el resumen de kilos de un comprador en un año
// (clsCtaCteKg::GetResumenKg por fecha, con el grabador de reportes en lugar de la vista previa: las
// filas, sin armar páginas) y el recálculo de los totales del contrato grande
// (clsCtaCteKg::ActualizarKilos). SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor.
// Informa p50 y p95 en ms.
//
//   build/bench/bench_cuentakilos [--renglones=500000] [opciones de Google Benchmark]
#include "MedicionBench.h"
#include "core/datos/basConexiones.h"
#include "grain/clsCtaCteKg.h"
#include "reports/GrabadorReportes.h"
#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <cstdio>
#include <random>

using namespace basConexiones;

namespace {

constexpr int Compradores = 100;
constexpr int ContratosPorComprador = 5;
constexpr int RenglonesContratoGrande = 20000;
qint64 g_renglones = 500000;
const QDate Inicio(2023, 1, 1);
constexpr int Dias = 730;
// El contrato grande es el último.
constexpr int ContratoGrande = Compradores * ContratosPorComprador + 1;

// Los renglones al azar (semilla fija): entregas, ventas y, uno de cada veinte, de un comprobante de
// corredor; repartidos entre los contratos chicos, y 20.000 en el grande.
void GenerarCuenta(qint64 renglones) {
    std::mt19937 azar(23);
    Transaccion t;
    for (int e = 2; e <= 3; ++e)
        Ejecutar(QStringLiteral("INSERT INTO ONCCAEspecies (ONCCAEspecieId, Nombre) VALUES (?, ?)"), {e, e == 2 ? "MAIZ" : "SOJA"});
    Ejecutar(QStringLiteral("INSERT INTO Clientes (ClienteId, NroCtaCte, Nombre, Baja, borrado) VALUES (?, ?, 'CORREDOR', 0, 0)"),
             {Compradores + 1, 5000});
    for (int c = 1; c <= Compradores; ++c) {
        Ejecutar(QStringLiteral("INSERT INTO Clientes (ClienteId, NroCtaCte, Nombre, Baja, borrado) VALUES (?, ?, ?, 0, 0)"),
                 {c, 1000 + c, QStringLiteral("COMPRADOR %1").arg(c, 3, 10, QLatin1Char('0'))});
        for (int k = 0; k < ContratosPorComprador; ++k) {
            const int id = (c - 1) * ContratosPorComprador + k + 1;
            Ejecutar(QStringLiteral("INSERT INTO Contratos (ContratoId, NroContrato, CompradorId, CorredorId, ONCCAEspecieId, Cosecha, "
                                    "KgPactados, Cumplido, Recibido, Exportacion) VALUES (?, ?, ?, ?, ?, '2023/2024', 1000000, 0, 0, 0)"),
                     {id, QStringLiteral("C-%1").arg(id, 5, 10, QLatin1Char('0')), c, Compradores + 1, 2 + k % 2});
        }
    }
    Ejecutar(QStringLiteral("INSERT INTO Contratos (ContratoId, NroContrato, CompradorId, CorredorId, ONCCAEspecieId, Cosecha, "
                            "KgPactados, Cumplido, Recibido, Exportacion) VALUES (?, 'C-GRANDE', 1, ?, 2, '2023/2024', 50000000, 0, 0, 0)"),
             {ContratoGrande, Compradores + 1});
    constexpr int Lote = 400;
    for (qint64 desde = 1; desde <= renglones; desde += Lote) {
        const qint64 hasta = std::min(renglones, desde + Lote - 1);
        QStringList filas;
        QVariantList valores;
        for (qint64 n = desde; n <= hasta; ++n) {
            const bool grande = n <= RenglonesContratoGrande;
            const int contrato = grande ? ContratoGrande : 1 + int(azar() % (Compradores * ContratosPorComprador));
            const QDate fecha = Inicio.addDays(int(azar() % Dias));
            const int clase = azar() % 4 == 0 ? 2 : 1;
            const bool corredor = azar() % 20 == 0;
            const Importe kilos(10000 + int(azar() % 20000));
            filas << QStringLiteral("(?, ?, ?, 1, ?, ?, ?, 0, ?, ?, ?, 0)");
            valores << contrato << QDateTime(fecha, QTime(0, 0)) << clase << n << QVariant::fromValue(clase == 1 ? kilos : Importe())
                    << QVariant::fromValue(clase == 2 ? kilos : Importe()) << (corredor ? QVariant(8) : QVariant())
                    << (corredor ? QVariant(n) : QVariant()) << (corredor ? QVariant::fromValue(kilos) : QVariant());
        }
        Ejecutar(QStringLiteral("INSERT INTO CtaCteKg (ContratoId, FMovimiento, TipoMovimientoId, Prefijo, Nro, Debe, Haber, confirmado, "
                                "ComprobSecId, NroSec, Kilos, borrado) VALUES ") +
                     filas.join(QLatin1Char(',')),
                 valores);
    }
    t.Commit();
    EjecutarDirecto(QStringLiteral("ANALYZE"));
}

struct EmpresaKilos {
    std::unique_ptr<JuegoDeBases> bases;
};

void Empresa(Motor m) {
    auto& e = MedicionBench::EmpresasPorMotor<EmpresaKilos>()[int(m)];
    if (!e) {
        const QString carpeta = MedicionBench::Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e = std::make_unique<EmpresaKilos>();
        e->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        QElapsedTimer reloj;
        reloj.start();
        GenerarCuenta(g_renglones);
        std::fprintf(stderr, "renglones de kilos generados (%s): %lld en %.1f s\n", qPrintable(MedicionBench::NombreMotor(m)),
                     static_cast<long long>(g_renglones), reloj.elapsed() / 1000.0);
    }
    strConexion = e->bases->Cadena();
}

// Caso 0: el resumen por fecha de un comprador en un año; 1: los totales del contrato grande.
void CuentaKilos(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    const int caso = int(s.range(1));
    Empresa(m);
    const qint64 filas = MedicionBench::Medir(s, [&]() -> qint64 {
        clsCtaCteKg kg;
        if (caso == 1) {
            kg.ActualizarKilos(ContratoGrande);
            return RenglonesContratoGrande;
        }
        GrabadorReportes::Guardia g;
        kg.GetResumenKg(QDate(2024, 1, 1), QDate(2024, 12, 31), 17, 0, 0, 0, QString(), true, false, false, false, false);
        return g->Pedidos.empty() ? 0 : g->Pedidos.front().Filas.RecordCount();
    });
    static const char* const casos[] = {"resumen de kilos de un comprador en un año", "totales de un contrato de 20.000 renglones"};
    s.SetLabel(QStringLiteral("%1, %2: %3 renglones").arg(MedicionBench::NombreMotor(m), QLatin1String(casos[caso])).arg(filas).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_renglones, [] { MedicionBench::RegistrarPorMotor("CuentaKilos", CuentaKilos, 2, 20); },
        [] { MedicionBench::EmpresasPorMotor<EmpresaKilos>().clear(); });
}

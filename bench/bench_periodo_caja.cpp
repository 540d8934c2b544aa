// El período de tesorería hacia afuera y hacia adentro, sobre datos generados con semilla fija:
//  - la exportación a la contabilidad de un asiento de caja de un mes con N renglones del diario
//    (por omisión 100.000; --renglones=N), 10.000 comprobantes de caja y 30.000 filas de IVA
//    (IntegracionDetallada, las tres tablas .dbf escritas);
//  - la incorporación de 2.000 sueldos (órdenes de pago con su asiento y cuenta corriente);
//  - la copia al segundo servidor de un asiento de N renglones (N - 40.000 del diario, 10.000 de
//    cuenta corriente y las 30.000 filas de IVA).
// SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms.
//
//   build/bench/bench_periodo_caja [--renglones=100000] [opciones de Google Benchmark]
#include "CajasPrueba.h"
#include "ContabilidadPrueba.h"
#include "EntornoPrueba.h"
#include "IntegracionPrueba.h"
#include "MedicionBench.h"
#include "PadronPrueba.h"
#include "PlanPrueba.h"
#include "core/datos/SegundoServidor.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "treasury/clsCajas.h"
#include <benchmark/benchmark.h>
#include <QDir>
#include <QElapsedTimer>
#include <random>

using namespace basConexiones;

namespace {

// Full size of the exported entry's journal. The copied entry takes its journal size from the same
// number, less its IVA and current account rows.
qint64 g_renglones = 100000;
// Two entry numbers keep the workloads apart in the shared tables: the export asks for the first
// and the copy to the second server for the second.
constexpr qint64 Asiento = 12000005, AsientoCopia = 12000900;
constexpr int Comprobantes = 10000, FilasIva = 30000, Sueldos = 2000, Partes = 2000, CtaCteCopia = 10000;

// What the benchmarks need after the load: the databases, which this struct owns, the working
// folder, the connection string of the second server and the ids of the records created.
struct PeriodoGenerado {
    std::unique_ptr<JuegoDeBases> bases;
    QString carpeta, destino;
    qint64 banco = 0, deudores = 0, categoria = 0;
};

std::map<int, std::unique_ptr<PeriodoGenerado>>& Periodos() { return MedicionBench::EmpresasPorMotor<PeriodoGenerado>(); }

// Wraps at 28, so any non-negative index gives a day from 1 to 28 March 2024: 27 gives the 28th
// and 28 gives the 1st again. The rows therefore stay within the exported month.
QDateTime Dia(int d) { return QDateTime(QDate(2024, 3, 1 + d % 28), QTime(0, 0)); }

// Filas nuevas de una tabla en un lote, en la transacción abierta.
void Lote(const QString& tabla, qint64 cantidad, const std::function<void(Recordset&, qint64)>& fila) {
    // The false condition returns no rows but does bring the columns, so the batch written at the
    // end contains only the rows added here.
    Recordset rs = GetRsT(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tabla));
    for (qint64 i = 0; i < cantidad; ++i) {
        rs.AddNew();
        // The callback fills the row that AddNew has just made current; its index starts at 0.
        fila(rs, i);
    }
    rs.UpdateBatch();
}

// Generates the period once per engine, in dependency order: accounts, category, clients,
// vouchers, then the rows that point to them. The global connections, Sistema and the installation
// folders are set again on each call, since another engine may have been used in between.
PeriodoGenerado& Periodo(Motor m) {
    auto& p = Periodos()[int(m)];
    if (!p) {
        p = std::make_unique<PeriodoGenerado>();
        p->carpeta = MedicionBench::Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        // Creates the parent folder too, which the main databases need on the next line.
        QDir().mkpath(p->carpeta + QStringLiteral("/segundo"));
        p->bases = std::make_unique<JuegoDeBases>(m, p->carpeta);
        Sistema().AbrirRs();
        QElapsedTimer reloj;
        reloj.start();
        // The ids are used by position in this list: 1 is the bank and 2 the debtors account, so
        // reordering the list would swap them.
        const auto ids = crearCuentas({CuentaPrueba("01010101", "CAJA"), CuentaPrueba("01010102", "BANCO"), CuentaPrueba("01010201", "DEUDORES")});
        p->banco = ids[1];
        p->deudores = ids[2];
        fijarCierres({.balance = QDate(2023, 12, 31)});
        fijarParametrosCaja({});
        p->categoria = crearCategoria(CategoriaPrueba("ASOCIADOS").codigo(QStringLiteral("0101")).cuenta(p->deudores));
        crearCodigoDetalle(150, QStringLiteral("0105"), QStringLiteral("SUELDOS"));
        crearFila(QStringLiteral("TiposComprobantes"), QStringLiteral("TipoComprobanteId"),
                  {{QStringLiteral("TipoComprobanteId"), 11}, {QStringLiteral("Nombre"), QStringLiteral("Factura A")},
                   {QStringLiteral("CodigoUNIX"), QStringLiteral("12")}, {QStringLiteral("DebeHaber"), 1}});
        crearFila(QStringLiteral("AFIPResponsables"), QStringLiteral("AFIPResponsableId"), {{QStringLiteral("AFIPResponsableId"), 1}, {QStringLiteral("abrevia"), QStringLiteral("RI")}});
        // Numbering starts at 10 because the salary rows identify their member by numbers 10 to
        // 2,009.
        crearClientes(Partes, ClientePrueba("SOCIO").nro(10).categoria(p->categoria));
        std::mt19937_64 azar(20240315);
        Transaccion tr;
        // Client ids are computed as this minimum plus an offset from 0 to 1,999, which requires
        // the generated clients to have consecutive ids.
        const qint64 primerCliente = GetRsT(QStringLiteral("SELECT MIN(ClienteId) FROM Clientes")).Valor(0).toLongLong();
        // Los comprobantes del asiento (tipos 1 a 3, con parte) con tres renglones cada uno.
        Lote(QStringLiteral("MovCaja"), Comprobantes, [&](Recordset& r, qint64 i) {
            // Cycles through types 1, 2, 3, 1 and so on.
            r.Fields(QStringLiteral("TipoComprobanteId")) = int(1 + i % 3);
            r.Fields(QStringLiteral("Prefijo")) = 1;
            r.Fields(QStringLiteral("Nro")) = i + 1;
            r.Fields(QStringLiteral("AsientoId")) = Asiento;
            r.Fields(QStringLiteral("Fecha")) = Dia(int(i));
            r.Fields(QStringLiteral("ClienteId")) = primerCliente + qint64(azar() % Partes);
            r.Fields(QStringLiteral("CuentaContableId")) = p->deudores;
            r.Fields(QStringLiteral("Debe")) = 100;
            r.Fields(QStringLiteral("Haber")) = 100;
        });
        // Can only be read once the vouchers are written; the detail and IVA rows derive their
        // MovCajaId from it.
        const qint64 primerMov = GetRsT(QStringLiteral("SELECT MIN(MovCajaId) FROM MovCaja")).Valor(0).toLongLong();
        Lote(QStringLiteral("MovCajaDetalle"), Comprobantes * 3, [&](Recordset& r, qint64 i) {
            // Three consecutive rows share a voucher: the first debits 100 to debtors and the
            // other two credit 50 each to the bank, matching the voucher's 100 on both sides. For
            // example, i = 7 is row 2 of the voucher at offset 2, a credit of 50.
            r.Fields(QStringLiteral("MovCajaId")) = primerMov + i / 3;
            r.Fields(QStringLiteral("Nro")) = i % 3 + 1;
            r.Fields(QStringLiteral("CuentaContableId")) = i % 3 == 0 ? p->deudores : p->banco;
            r.Fields(QStringLiteral("Debe")) = i % 3 == 0 ? 100 : 0;
            r.Fields(QStringLiteral("Haber")) = i % 3 == 0 ? 0 : 50;
        });
        Lote(QStringLiteral("IVA"), FilasIva, [&](Recordset& r, qint64 i) {
            // Each voucher gets three IVA rows, 10,000 positions apart: i = 12,345 goes to the
            // voucher at offset 2,345.
            r.Fields(QStringLiteral("MovCajaId")) = primerMov + i % Comprobantes;
            r.Fields(QStringLiteral("ClienteId")) = primerCliente + i % Partes;
            r.Fields(QStringLiteral("CuentaContableId")) = p->deudores;
            r.Fields(QStringLiteral("TipoComprobanteId")) = 11;
            r.Fields(QStringLiteral("Prefijo")) = 3;
            r.Fields(QStringLiteral("Nro")) = i + 1;
            r.Fields(QStringLiteral("Fecha")) = Dia(int(i));
            r.Fields(QStringLiteral("DDJJ")) = Dia(27);
            r.Fields(QStringLiteral("Total")) = 121;
            // The IVA rows serve both workloads: MovCajaId ties them to the vouchers of the
            // exported entry, while this number makes them part of the copied one.
            r.Fields(QStringLiteral("NroAsiento")) = AsientoCopia;
        });
        Lote(QStringLiteral("Asientos"), g_renglones, [&](Recordset& r, qint64 i) {
            r.Fields(QStringLiteral("NroAsiento")) = Asiento;
            r.Fields(QStringLiteral("Fecha")) = Dia(int(i));
            r.Fields(QStringLiteral("Codigo")) = QStringLiteral("01010201");
            r.Fields(QStringLiteral("CuentaContableId")) = p->deudores;
            // Even rows debit 100 and odd rows credit 100, so the entry balances when the number
            // of rows is even.
            r.Fields(QStringLiteral("Debe")) = i % 2 ? 0 : 100;
            r.Fields(QStringLiteral("Haber")) = i % 2 ? 100 : 0;
            r.Fields(QStringLiteral("Concepto")) = QStringLiteral("RENGLON %1").arg(i);
            r.Fields(QStringLiteral("ClienteId")) = primerCliente + i % Partes;
        });
        // El asiento que se copia: el mismo tamaño repartido en diario, cuenta corriente y el IVA de arriba.
        Lote(QStringLiteral("Asientos"), std::max<qint64>(g_renglones - FilasIva - CtaCteCopia, 1), [&](Recordset& r, qint64 i) {
            // With the default size this journal has 100,000 - 30,000 - 10,000 = 60,000 rows. At
            // 40,000 or fewer requested rows the subtraction would give zero or less, and the
            // minimum leaves one row.
            r.Fields(QStringLiteral("NroAsiento")) = AsientoCopia;
            r.Fields(QStringLiteral("Fecha")) = Dia(int(i));
            r.Fields(QStringLiteral("CuentaContableId")) = p->deudores;
            r.Fields(QStringLiteral("Debe")) = 100;
            r.Fields(QStringLiteral("Concepto")) = QStringLiteral("COPIA %1").arg(i);
        });
        Lote(QStringLiteral("CtaCte"), CtaCteCopia, [&](Recordset& r, qint64 i) {
            r.Fields(QStringLiteral("NroAsiento")) = AsientoCopia;
            r.Fields(QStringLiteral("Fecha")) = Dia(int(i));
            r.Fields(QStringLiteral("ClienteId")) = primerCliente + i % Partes;
            r.Fields(QStringLiteral("Importe")) = 100;
            r.Fields(QStringLiteral("Saldo")) = 100;
        });
        // Commits the whole load before the second database is set up and before any benchmark
        // reads the data.
        tr.Commit();
        // La exportación: plantillas y carpeta de trabajo.
        crearPlantillasIntegracion(p->carpeta + QStringLiteral("/plantillas"));
        QDir().mkpath(p->carpeta + QStringLiteral("/trabajo"));
        // El segundo servidor: la base "segunda" en otra carpeta o esquema.
        RegistrarBase(QStringLiteral("segunda"), QStringLiteral("empresa"));
        const Cadena c = Cadena::Leer(strConexion);
        // In SQLite the server part of the string holds a folder, so the second database goes into
        // the subfolder created above. In PostgreSQL the server stays the same and only the base
        // name changes. Driver and credentials come from the current connection.
        p->destino = ArmarCadena(c.driver, m == Motor::SQLite ? p->carpeta + QStringLiteral("/segundo") : c.server, c.uid, c.pwd,
                                 QStringLiteral("segunda"));
        strConexionSegundoServidor = p->destino;
        // Uses the second connection once during generation, so that its first use does not fall
        // inside a measured pass.
        GetRsSegundoServidor(QStringLiteral("SELECT 1"));
        std::fprintf(stderr, "período generado (%s) en %.1f s\n", qPrintable(MedicionBench::NombreMotor(m)), reloj.elapsed() / 1000.0);
    }
    strConexion = p->bases->Cadena();
    strConexionSegundoServidor = p->destino;
    Sistema().AbrirRs();
    FijarInstalacion(QStringLiteral("IntegracionPlantillas"), p->carpeta + QStringLiteral("/plantillas"));
    FijarInstalacion(QStringLiteral("IntegracionCarpeta"), p->carpeta + QStringLiteral("/trabajo"));
    return *p;
}

// The period is prepared before Medir starts its passes. The closing date, 31 March, is later than
// all the generated dates, and the returned 0 is not used as a row count.
void Integracion(benchmark::State& s) {
    Periodo(MedicionBench::MotorDe(s));
    // Has to be active before the call, since the detailed export is the one being measured.
    Opciones::Activar(QStringLiteral("IntegracionDetallada"));
    MedicionBench::Medir(s, [] {
        clsCajas().GenerarArchivoIntegracion(QDate(2024, 3, 31), QDate(2024, 3, 31), Asiento);
        return qint64(0);
    });
    s.SetLabel(MedicionBench::NombreMotor(MedicionBench::MotorDe(s)).toStdString());
}

// Has its own timing loop because each pass needs fresh input that must stay out of the
// measurement. Only the interval around IncorporaSueldos is reported as iteration time.
void IncorporarSueldos(benchmark::State& s) {
    PeriodoGenerado& p = Periodo(MedicionBench::MotorDe(s));
    std::vector<double> ms;
    for (auto _ : s) {
        {
            // The inner block ends the transaction before the clock starts, so the salary rows are
            // already committed when they are processed.
            Transaccion tr;
            Lote(QStringLiteral("MOVIMIEN"), Sueldos, [](Recordset& r, qint64 i) {
                // With as many salaries as members, each number from 10 to 2,009 appears once per
                // pass. The amounts run from 1,000 to 2,999.
                r.Fields(QStringLiteral("COMPROB")) = QString::number(10 + i % Partes);
                r.Fields(QStringLiteral("cuenta")) = QStringLiteral("05");
                r.Fields(QStringLiteral("IMPORTE")) = 1000 + i;
            });
            tr.Commit();
        }
        const auto inicio = std::chrono::steady_clock::now();
        clsCajas().IncorporaSueldos(p.banco, nullptr, false);
        const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        s.SetIterationTime(seg);
        ms.push_back(seg * 1000.0);
    }
    MedicionBench::Percentiles(s, ms);
    s.SetLabel(MedicionBench::NombreMotor(MedicionBench::MotorDe(s)).toStdString());
}

// Measures the copy into empty destination tables: the rows left by the previous pass are deleted
// and committed before the clock starts.
void CopiaAlSegundoServidor(benchmark::State& s) {
    Periodo(MedicionBench::MotorDe(s));
    std::vector<double> ms;
    for (auto _ : s) {
        {
            // Must come before the deletes. Ejecutar names no server, so it depends on this
            // transaction to act on the second one; in the main database the same statements would
            // erase the source rows.
            BeginTSegundoServidor();
            for (const char* t : {"Asientos", "CtaCte", "IVA"}) Ejecutar(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
            CommitT();
        }
        const auto inicio = std::chrono::steady_clock::now();
        clsCajas().ExportarCajaZevor(AsientoCopia);
        const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        s.SetIterationTime(seg);
        ms.push_back(seg * 1000.0);
    }
    MedicionBench::Percentiles(s, ms);
    // Counted after the last pass. As the tables are emptied before each one, this is the size of
    // a single copy: with the default size, 60,000 + 10,000 + 30,000 = 100,000 when complete.
    s.counters["filas"] = double(GetRsSegundoServidor(QStringLiteral("SELECT COUNT(*) FROM Asientos")).Valor(0).toLongLong() +
                                 GetRsSegundoServidor(QStringLiteral("SELECT COUNT(*) FROM CtaCte")).Valor(0).toLongLong() +
                                 GetRsSegundoServidor(QStringLiteral("SELECT COUNT(*) FROM IVA")).Valor(0).toLongLong());
    s.SetLabel(MedicionBench::NombreMotor(MedicionBench::MotorDe(s)).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_renglones,
        [] {
            // The three benchmarks share one generated period per engine. The first to run
            // generates it, before its own measured loop.
            MedicionBench::RegistrarPorMotor("ExportacionALaContabilidad", Integracion, 0, 2);
            MedicionBench::RegistrarPorMotor("IncorporacionDeSueldos", IncorporarSueldos, 0, 2);
            MedicionBench::RegistrarPorMotor("CopiaAlSegundoServidor", CopiaAlSegundoServidor, 0, 2);
        },
        [] { Periodos().clear(); });
}

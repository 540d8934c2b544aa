// Los archivos de las cartas de porte sobre una empresa de N cartas de un mes (por omisión 20.000;
// --renglones=N): los seis archivos de cierre (la lectura, la grilla de soporte, que se cierra sola,
// y la escritura) y el intercambio: la exportación del mes y la importación del par de archivos de
// 50.000 cartas con sus renglones de kilos y sus filas de la cuenta corriente. Informa p50 y p95 en ms.
//
//   build/bench/bench_archivos_cartas [--renglones=20000] [opciones de Google Benchmark]
#include "MedicionBench.h"
#include "PantallaPrueba.h"
#include "core/ayudas/FrmGrilla.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/basGeneral.h"
#include "grain/ClsCartasPorte.h"
#include <benchmark/benchmark.h>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <random>

using namespace basConexiones;

namespace {

// Principal takes this by reference and overwrites it from the command line before any benchmark
// runs, so the generators below read the final count.
qint64 g_cartas = 20000;
const QDate MesBench(2024, 6, 1);

// Partes, lugares y camiones, y `cartas` cartas del mes: la mitad emitidas (clase 5) y la mitad
// recibidas en la planta (clase 2), con cargo en la cuenta corriente y su renglón de kilos.
void GenerarCartasArchivos(qint64 cartas, qint64 primera) {
    // The seed restarts on each call, so both engines receive the same cards for the same
    // arguments.
    std::mt19937 azar(23);
    Transaccion t;
    // Parties, fields and trucks are inserted only when numbering starts at 1; a later call that
    // adds cards reuses them instead of repeating their ids.
    if (primera == 1) {
        Ejecutar(QStringLiteral("INSERT INTO Clientes (ClienteId, NroCtaCte, Nombre, CUIT, Baja, borrado) VALUES (1, 99999, 'EMPRESA', '30-99999999-7', 0, 0)"));
        for (int i = 2; i <= 200; ++i)
            Ejecutar(QStringLiteral("INSERT INTO Clientes (ClienteId, NroCtaCte, Nombre, CUIT, AFIPResponsableId, Baja, borrado) VALUES (?, ?, ?, ?, 1, 0, 0)"),
                     {i, 1000 + i, QStringLiteral("PARTE %1").arg(i), QStringLiteral("20-%1-1").arg(10000000 + i)});
        Ejecutar(QStringLiteral("INSERT INTO ONCCALocalidades (ONCCALocalidadId, Nombre, ONCCAProvinciaId, ONCCAPartidoId) VALUES (21405, 'CASILDA', 12, 14)"));
        for (int i = 1; i <= 200; ++i) {
            Ejecutar(QStringLiteral("INSERT INTO ClientesCampos (ClienteCampoId, ClienteId, Nombre, CalleRuta, Nro, ONCCALocalidadId, NroEstablecimiento, "
                                    "EsDomicilioFiscal, borrado) VALUES (?, ?, 'CAMPO', 'RUTA 33', 10, 21405, '12345', 1, 0)"),
                     {i, i});
            Ejecutar(QStringLiteral("INSERT INTO ClientesCamiones (ClienteCamionId, ClienteId, ChasisDominio, AcopladoDominio, CUIL, ChoferNombre, borrado) "
                                    "VALUES (?, ?, 'AB123CD', 'XY987ZW', '20-33333333-3', 'CHOFER', 0)"),
                     {i, i});
        }
        Ejecutar(QStringLiteral("INSERT INTO ONCCAEspecies (ONCCAEspecieId, Nombre) VALUES (2, 'MAIZ')"));
    }
    // Each card binds 11 values and its kilo row 3, so a full batch sends 3,300 and 900 parameters
    // in its two statements. Raising the batch size brings them closer to the engine's limit on
    // bound parameters.
    constexpr int Lote = 300;
    for (qint64 desde = primera; desde < primera + cartas; desde += Lote) {
        // The upper end is inclusive and clipped to the last card: with 20,000 cards from number
        // 1, the final batch runs from 19,801 to 20,000 and holds 200 rows.
        const qint64 hasta = std::min(primera + cartas - 1, desde + Lote - 1);
        QStringList filas, kilos;
        QVariantList valores, vk;
        for (qint64 n = desde; n <= hasta; ++n) {
            const bool emitida = n % 2 == 0;
            // Gives 2 to 200, never 1, which is the company itself. Fields and trucks were created
            // with the same id as their owner, so this one number also serves as truck, field of
            // origin and account holder.
            const int parte = 2 + int(azar() % 199);
            // Adds 0 to 29 days, which stays within June; a shorter month in MesBench would push
            // some cards outside the range that the benchmarks ask for.
            const QDateTime dia(MesBench.addDays(int(azar() % 30)), QTime(0, 0));
            filas << QStringLiteral("(?, 1, ?, 0, 2, '1', ?, ?, ?, ?, ?, ?, ?, 30000, 29800, 29700, 1250.5, 'FC 1234.567.890', 320, ?, 1500, 1, ?)");
            // The values must follow the order of the placeholders above. Party 1 is the sender of
            // even-numbered cards and the recipient of odd ones.
            valores << (emitida ? 5 : 2) << n << dia << dia << (emitida ? 1 : parte) << (emitida ? parte : 1) << 2 + int(azar() % 199)
                    << parte << parte << parte << dia;
            kilos << QStringLiteral("(1, ?, 1, 1, ?, 29700, 0, 0, ?, 0)");
            // The second n is stored as CartaPorteId, yet the card insert sets no id. The link
            // holds only if the table hands out ids from 1 in insertion order, so added cards must
            // continue right after the last number and go in before any import.
            vk << dia << n << n;
        }
        Ejecutar(QStringLiteral("INSERT INTO CartasPorte (TipoCartaPorte, Prefijo, Nro, borrado, ONCCAEspecieId, Tipo, FEmision, "
                                "FDescarga, RemitenteId, DestinatarioId, TransportistaId, ClienteCamionId, ProcedCampoId, PesoNetoCarga, "
                                "PesoNetoDescarga, Kgnetosaplic, Tarifa, CTG, KMRecorrer, Clienteid, debe, tipocomprobanteid, FECHA) VALUES ") +
                     filas.join(QLatin1Char(',')),
                 valores);
        Ejecutar(QStringLiteral("INSERT INTO CtaCteKg (ContratoId, FMovimiento, TipoMovimientoId, Prefijo, Nro, Debe, Haber, confirmado, "
                                "CartaPorteId, borrado) VALUES ") +
                     kilos.join(QLatin1Char(',')),
                 vk);
    }
    t.Commit();
    // Runs after the bulk load so that the planner's statistics reflect the new rows, and again
    // whenever cards are added.
    EjecutarDirecto(QStringLiteral("ANALYZE"));
}

struct EmpresaArchivos {
    std::unique_ptr<JuegoDeBases> bases;
};

void EmpresaCP(Motor m) {
    auto& e = MedicionBench::EmpresasPorMotor<EmpresaArchivos>()[int(m)];
    if (!e) {
        const QString carpeta = MedicionBench::Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e = std::make_unique<EmpresaArchivos>();
        e->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        GenerarCartasArchivos(g_cartas, 1);
    }
    // Set on every call, not just on creation, because the benchmarks switch between engines and
    // the previous one may have left the other base selected.
    strConexion = e->bases->Cadena();
}

// Caso 0 a 5: los seis archivos de cierre del mes.
void CierreDelMes(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    const int caso = int(s.range(1));
    EmpresaCP(m);
    const QString archivo = MedicionBench::Carpeta().path() + QStringLiteral("/cierre.txt");
    using Cierre = void (ClsCartasPorte::*)(const QDate&, const QDate&, const QString&);
    // The case number indexes this table and the names below, so both must keep the same order and
    // the same length as the six cases registered in main.
    static const Cierre cierres[] = {&ClsCartasPorte::GetCierreEmitidas, &ClsCartasPorte::GetCierreRecibidas,
                                     &ClsCartasPorte::GetCierreEmitidasAFIP, &ClsCartasPorte::GetCierreRecibidasAFIP,
                                     &ClsCartasPorte::GetCierreEmitidasAFIPMovGra3, &ClsCartasPorte::GetCierreRecibidasAFIPMovGra3};
    static const char* const nombres[] = {"emitidas", "recibidas", "emitidas del organismo", "recibidas del organismo",
                                          "emitidas de movimiento", "recibidas de movimiento"};
    const qint64 lineas = MedicionBench::Medir(s, [&] {
        // Armed inside the measured function, before each closing, so the time includes the grid
        // as well as reading the file back to count its line breaks.
        PantallaPrueba::AlAbrir<FrmGrilla>([](FrmGrilla& f) { f.close(); });
        (ClsCartasPorte().*cierres[caso])(MesBench, MesBench.addMonths(1).addDays(-1), archivo);
        QFile f(archivo);
        f.open(QIODevice::ReadOnly);
        return qint64(f.readAll().count('\n'));
    });
    s.SetLabel(QStringLiteral("%1, %2: %3 líneas").arg(MedicionBench::NombreMotor(m), QLatin1String(nombres[caso])).arg(lineas).toStdString());
}

// El intercambio: la exportación de 50.000 cartas y su importación (que las agrega otra vez).
void Intercambio(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    EmpresaCP(m);
    // Indexed by the engine's numeric value, which must therefore be 0 or 1. It keeps a repeated
    // run from adding the extra cards twice.
    static bool generadas[2] = {};
    if (!generadas[int(m)]) {
        generadas[int(m)] = true;
        // Tops the month up to 50,000: with the default 20,000 it adds 30,000 cards, starting at
        // number 20,001. With 50,000 or more it adds none.
        if (g_cartas < 50000) GenerarCartasArchivos(50000 - g_cartas, g_cartas + 1);
    }
    const QString notas = QDir(basGeneral::AppPath()).filePath(QStringLiteral("CP.txt"));
    QElapsedTimer reloj;
    reloj.start();
    // Timed apart and reported on stderr only; the benchmark's own figures cover just the import.
    // The export receives no path, so the import depends on it leaving CP.txt in the application
    // folder.
    ClsCartasPorte().ExportarCP(MesBench, MesBench.addMonths(1).addDays(-1));
    std::fprintf(stderr, "exportación (%s): %.2f s\n", qPrintable(MedicionBench::NombreMotor(m)), reloj.elapsed() / 1000.0);
    const qint64 antes = Recordset(GetRs(QStringLiteral("SELECT COUNT(*) FROM CartasPorte"))).Valor(0).toLongLong();
    MedicionBench::Medir(s, [&] {
        ClsCartasPorte().ImportarCP(notas);
        return qint64(0);
    });
    const qint64 despues = Recordset(GetRs(QStringLiteral("SELECT COUNT(*) FROM CartasPorte"))).Valor(0).toLongLong();
    // The difference between the two counts shows how many rows the import really added, since
    // ImportarCP's result is not used.
    s.SetLabel(QStringLiteral("%1: %2 cartas importadas").arg(MedicionBench::NombreMotor(m)).arg(despues - antes).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_cartas,
        [] {
            // With three iterations, p50 takes index 1, the middle time, and p95 takes index 2,
            // the slowest, so it equals max_ms. Registered before Intercambio because that one
            // enlarges the same base.
            MedicionBench::RegistrarPorMotor("CierreDelMes", CierreDelMes, 6, 3);
            MedicionBench::RegistrarPorMotor("Intercambio", Intercambio, 1, 1);
        },
        [] { MedicionBench::EmpresasPorMotor<EmpresaArchivos>().clear(); }, true);
}

// Las declaraciones mensuales de granos (C14 y C15) de un mes sobre N cartas de porte (por omisión
// 300.000; --renglones=N) de dos años, en 5 plantas (una transitoria), 8 especies y 3 cosechas, con
// los saldos del mes de cada combinación: desde el pedido hasta las filas listas (sin archivo ni
// vista previa), junto a la suma pelada de las entradas y las salidas del mes por especie, cosecha y
// planta (un GROUP BY sobre las mismas cartas e índices) y a la de las mismas sumas que declara el
// C14 (entradas de productores y salidas a terceros). Diez vueltas de cada una.
// SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa p50, p95 y la más lenta
// en ms.
//
//   build/bench/bench_declaraciones_granos [--renglones=300000] [opciones de Google Benchmark]
#include "MedicionBench.h"
#include "core/datos/LecturaEnSerie.h"
#include "grain/DeclaracionGranos.h"
#include "grain/basCartasPorte.h"
#include <benchmark/benchmark.h>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <random>

using namespace basConexiones;

namespace {

constexpr int Plantas = 5, Especies = 8;
const char* const Cosechas[] = {"23/24", "24/25", "25/26"};
const QDate Inicio(2024, 1, 1);
constexpr int Dias = 730;
const QDate Mes(2025, 6, 1);
qint64 g_cartas = 300000;

// La empresa (cuenta 99999), sus plantas con sus establecimientos, productores y compradores, y N
// cartas al azar (semilla fija): entradas de productores a las plantas y salidas de las plantas.
// Las cartas se graban en el orden de sus fechas, como las carga una planta a medida que llegan los
// camiones: las de un mes quedan juntas en la tabla, no repartidas por todas sus páginas.
void GenerarDeclaraciones(qint64 cartas) {
    std::mt19937 azar(31);
    Transaccion t;
    Ejecutar(QStringLiteral("INSERT INTO Clientes (ClienteId, NroCtaCte, Nombre, Baja, borrado) VALUES (1, 99999, 'COOPERATIVA', 0, 0)"));
    for (int i = 2; i <= 41; ++i)
        Ejecutar(QStringLiteral("INSERT INTO Clientes (ClienteId, NroCtaCte, Nombre, Baja, borrado) VALUES (?, ?, ?, 0, 0)"),
                 {i, 1000 + i, QStringLiteral("PRODUCTOR %1").arg(i)});
    for (int p = 1; p <= Plantas; ++p) {
        const bool transitoria = p == Plantas;
        Ejecutar(QStringLiteral("INSERT INTO ClientesCampos (ClienteCampoId, ClienteId, Nombre, NroEstablecimiento, EsDomicilioFiscal) "
                                "VALUES (?, 1, ?, ?, 0)"),
                 {p, QStringLiteral("PLANTA %1").arg(p), transitoria ? QStringLiteral("543217") : QStringLiteral("1234%1").arg(p)});
        Ejecutar(QStringLiteral("INSERT INTO Plantas (ClienteCampoId, Nombre, transitoria) VALUES (?, ?, ?)"),
                 {p, QStringLiteral("PLANTA %1").arg(p), transitoria ? 1 : 0});
    }
    for (int e = 1; e <= Especies; ++e) {
        Ejecutar(QStringLiteral("INSERT INTO ONCCAEspecies (ONCCAEspecieId, Nombre) VALUES (?, ?)"), {e, QStringLiteral("ESPECIE %1").arg(e)});
        for (int p = 1; p <= Plantas; ++p)
            for (const char* c : Cosechas)
                Ejecutar(QStringLiteral("INSERT INTO ONCCASaldos (ONCCAEspecieId, Cosecha, Periodo, EstablecimientoId, SaldoIni, SaldoIniTn) "
                                        "VALUES (?, ?, ?, ?, 500000, 500)"),
                         {e, QString::fromLatin1(c), QDateTime(Mes, QTime(0, 0)), p});
    }
    constexpr int Lote = 400;
    for (qint64 desde = 1; desde <= cartas; desde += Lote) {
        const qint64 hasta = std::min(cartas, desde + Lote - 1);
        QStringList filas;
        QVariantList v;
        for (qint64 n = desde; n <= hasta; ++n) {
            const bool entrada = azar() % 3 != 0;
            const int productor = 2 + int(azar() % 40);
            const QDateTime emision(Inicio.addDays(int((n - 1) * Dias / cartas)), QTime(0, 0));
            const int kilos = 25000 + int(azar() % 10000);
            filas << QStringLiteral("(?, 1, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            v << (entrada ? 2 : 1) << n << emision << emision << 1 + int(azar() % Especies) << QString::fromLatin1(Cosechas[azar() % 3])
              << 1 + int(azar() % Plantas) << (entrada ? productor : 1) << (entrada ? QVariant(productor) : QVariant())
              << (entrada ? 1 : productor) << kilos << (entrada ? QVariant(kilos) : QVariant()) << kilos - 100;
        }
        Ejecutar(QStringLiteral("INSERT INTO CartasPorte (TipoCartaPorte, Prefijo, Nro, borrado, FEmision, FDescarga, ONCCAEspecieId, Cosecha, "
                                "PlantaId, RemitenteId, ProductorId, DestinatarioId, PesoNetoDescarga, KgNetosAplic, PesoNetoCarga) VALUES ") +
                     filas.join(QLatin1Char(',')),
                 v);
    }
    t.Commit();
    EjecutarDirecto(QStringLiteral("ANALYZE"));
}

struct Empresa {
    std::unique_ptr<JuegoDeBases> bases;
};

void AbrirEmpresa(Motor m) {
    auto& e = MedicionBench::EmpresasPorMotor<Empresa>()[int(m)];
    const bool nueva = !e;
    if (nueva) {
        e = std::make_unique<Empresa>();
        const QString dir = MedicionBench::Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(dir);
        e->bases = std::make_unique<JuegoDeBases>(m, dir);
        QElapsedTimer reloj;
        reloj.start();
        GenerarDeclaraciones(g_cartas);
        std::fprintf(stderr, "cartas generadas (%s): %lld en %.1f s\n", qPrintable(MedicionBench::NombreMotor(m)),
                     static_cast<long long>(g_cartas), reloj.elapsed() / 1000.0);
    }
    strConexion = e->bases->Cadena();
    // Como al ingresar al programa: la conexión de las lecturas largas queda abierta de antemano.
    if (nueva) PrepararLecturas();
}

enum CasoDecl : int { SumaPelada = 0, C14, C15, MismasSumas };
const char* const NombresCaso[] = {"suma pelada del mes por especie, cosecha y planta", "C14 del mes", "C15 del mes",
                                   "suma pelada de las mismas sumas"};

// Las mismas sumas que declara el C14, en SQL pelado: las entradas de productores y las salidas a
// terceros (el destinatario no es la empresa) del mes, sin los tipos de carta que no cuentan. En
// PostgreSQL, en un solo proceso del servidor, su forma más rápida.
Recordset LeerMismasSumas() {
    return GetRsEnSerie(QStringLiteral("SELECT c.ONCCAEspecieId, c.Cosecha, c.PlantaId, "
                                       "SUM(CASE WHEN c.ProductorId IS NOT NULL AND c.ProductorId <> 0 THEN c.PesoNetoDescarga END) AS Entradas, "
                                       "SUM(CASE WHEN d.NroCtaCte <> ? THEN c.PesoNetoCarga END) AS Salidas "
                                       "FROM CartasPorte c LEFT JOIN Clientes d ON d.ClienteId = c.DestinatarioId "
                                       "WHERE c.FEmision >= ? AND c.FEmision < ? AND c.TipoCartaPorte NOT IN (6, 100, 81, 50) "
                                       "GROUP BY c.ONCCAEspecieId, c.Cosecha, c.PlantaId"),
                        {basCartasPorte::CuentaEmpresa, QDateTime(Mes, QTime(0, 0)), QDateTime(Mes.addMonths(1), QTime(0, 0))});
}

void DeclaracionDelMes(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    const CasoDecl caso = CasoDecl(s.range(1));
    AbrirEmpresa(m);
    const qint64 filas = MedicionBench::Medir(s, [caso] {
        if (caso == SumaPelada)
            return qint64(GetRs(QStringLiteral("SELECT ONCCAEspecieId, Cosecha, PlantaId, SUM(PesoNetoDescarga) AS Entradas, "
                                               "SUM(PesoNetoCarga) AS Salidas FROM CartasPorte WHERE FEmision >= ? AND FEmision < ? "
                                               "GROUP BY ONCCAEspecieId, Cosecha, PlantaId"),
                                {QDateTime(Mes, QTime(0, 0)), QDateTime(Mes.addMonths(1), QTime(0, 0))})
                              .RecordCount());
        if (caso == MismasSumas) return qint64(LeerMismasSumas().RecordCount());
        DeclaracionGranos::Pedido p;
        p.clase = caso == C15 ? DeclaracionGranos::Clase::C15 : DeclaracionGranos::Clase::C14;
        p.desde = Mes;
        p.hasta = Mes.addMonths(1).addDays(-1);
        p.sinPantalla = true;
        return qint64(DeclaracionGranos::Correr(p).renglones.size());
    });
    s.SetLabel(QStringLiteral("%1, %2: %3 filas de %4 cartas")
                   .arg(MedicionBench::NombreMotor(m), QString::fromUtf8(NombresCaso[caso]))
                   .arg(filas)
                   .arg(g_cartas)
                   .toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_cartas, [] { MedicionBench::RegistrarPorMotor("Declaracion", DeclaracionDelMes, 4, 10); },
        [] { MedicionBench::EmpresasPorMotor<Empresa>().clear(); });
}

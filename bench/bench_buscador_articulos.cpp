// El buscador de artículos ("Buscador de Artículos") sobre un catálogo de N artículos (por omisión
// 100.000; --renglones=N) con 5 depósitos y una lista de 3 sublistas: desde el Enter en el cuadro del
// texto hasta la lista llena (la consulta con el stock de cada depósito, el modelo de la lista, los
// datos y los precios de la primera fila y el dibujo), para "Busca todos los artículos" en la
// búsqueda avanzada y para una búsqueda por nombre que contiene un texto. SQLite siempre;
// PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms.
//
//   build/bench/bench_buscador_articulos [--renglones=100000] [opciones de Google Benchmark]
#include "ArticulosPrueba.h"
#include "EntornoPrueba.h"
#include "MedicionBench.h"
#include "articles/FrmFindArticulos.h"
#include "articles/basBuscadorArticulos.h"
#include "core/base/Dialogos.h"
#include "core/datos/basConexiones.h"
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <random>

using namespace basConexiones;

namespace {

qint64 g_articulos = 100000;

QTemporaryDir& CarpetaBuscador() {
    static QTemporaryDir dir;
    return dir;
}

std::map<int, std::unique_ptr<JuegoDeBases>>& EmpresasBuscador() {
    static std::map<int, std::unique_ptr<JuegoDeBases>> empresas;
    return empresas;
}

// N artículos con nombres de dos palabras al azar en cinco secciones, sus precios en las tres
// sublistas de la lista 1 y su stock en cinco depósitos.
void GenerarCatalogoBuscador(qint64 articulos) {
    static const char* palabras[] = {"ACEITE",  "TORNILLO", "ARANDELA", "FILTRO",   "CORREA", "BULON",   "TUERCA", "MARTILLO",
                                     "LLAVE",   "PINZA",    "CABLE",    "MANGUERA", "BOMBA",  "VALVULA", "RULEMAN", "RETEN",
                                     "JUNTA",   "CADENA",   "PIÑON",    "DISCO"};
    std::mt19937 azar(17);
    Transaccion t;
    Ejecutar(QStringLiteral("INSERT INTO listas (ListaId, codigo, nombre) VALUES (1, '1', 'GENERAL')"));
    for (int s = 1; s <= 3; ++s)
        Ejecutar(QStringLiteral("INSERT INTO SubListas (SubListaId, ListaId, codigo, nombre, estado) VALUES (?, 1, ?, ?, 'A')"),
                 {s, QString::number(s), QStringLiteral("SUBLISTA %1").arg(s)});
    for (int d = 1; d <= 5; ++d)
        Ejecutar(QStringLiteral("INSERT INTO DEPOSITOS (DepositoId, codigo, nombre, estado) VALUES (?, ?, ?, 'A')"),
                 {d, QString::number(d), QStringLiteral("DEPOSITO %1").arg(d)});
    for (int s = 1; s <= 5; ++s)
        Ejecutar(QStringLiteral("INSERT INTO Seccion (Seccionid, Nombre, Codigo, Estado, SeccionMonedaId) VALUES (?, ?, ?, 'A', 1)"),
                 {s, QStringLiteral("SECCION %1").arg(s), s});
    constexpr int Lote = 400;
    for (qint64 desde = 1; desde <= articulos; desde += Lote) {
        const qint64 hasta = std::min(articulos, desde + Lote - 1);
        QStringList filas, precios, stock;
        QVariantList v, vp, vs;
        for (qint64 i = desde; i <= hasta; ++i) {
            const QString nombre = QStringLiteral("%1 %2 %3")
                                       .arg(QString::fromUtf8(palabras[azar() % 20]), QString::fromUtf8(palabras[azar() % 20]))
                                       .arg(azar() % 100000);
            filas << QStringLiteral("(?, ?, ?, ?, ?, ?, 3, 'A')");
            v << i << i << nombre << QStringLiteral("P%1-%2").arg(azar() % 1000).arg(i) << qint64(1 + i % 5) << qint64(100 + i % 900);
            for (int s = 1; s <= 3; ++s) {
                precios << QStringLiteral("(1, ?, ?, 0, ?)");
                vp << s << i << qint64(150 + i % 900 + s);
            }
            for (int d = 1; d <= 5; ++d) {
                stock << QStringLiteral("(?, ?, ?)");
                vs << i << d << qint64((i * d) % 50);
            }
        }
        Ejecutar(QStringLiteral("INSERT INTO ArticulosFac (ArticuloFacId, Codigo, Nombre, codpro, seccionid, prebase, afipivaid, estado) VALUES ") +
                     filas.join(QLatin1Char(',')),
                 v);
        Ejecutar(QStringLiteral("INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PorBonificacion, PreUnitario) VALUES ") +
                     precios.join(QLatin1Char(',')),
                 vp);
        Ejecutar(QStringLiteral("INSERT INTO StockFac (ArticuloFacId, DepositoId, StkActual) VALUES ") + stock.join(QLatin1Char(',')), vs);
    }
    t.Commit();
    if (EsPostgres())
        EjecutarDirecto(QStringLiteral("SELECT setval(pg_get_serial_sequence('articulosfac', 'articulofacid'), ?)"), {articulos});
    EjecutarDirecto(QStringLiteral("ANALYZE"));
}

void EmpresaBuscador(Motor m) {
    auto& e = EmpresasBuscador()[int(m)];
    if (!e) {
        const QString carpeta = CarpetaBuscador().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e = std::make_unique<JuegoDeBases>(m, carpeta);
        QElapsedTimer reloj;
        reloj.start();
        GenerarCatalogoBuscador(g_articulos);
        std::fprintf(stderr, "catálogo generado (%s): %lld artículos en %.1f s\n", m == Motor::PostgreSQL ? "PostgreSQL" : "SQLite",
                     static_cast<long long>(g_articulos), reloj.elapsed() / 1000.0);
    }
    strConexion = e->Cadena();
}

// Caso 0: "Busca todos los artículos" (búsqueda avanzada, sin texto, "Sí"); caso 1: el nombre
// contiene "TORN".
void EnterHastaLaLista(benchmark::State& s) {
    const Motor m = s.range(0) == 1 ? Motor::PostgreSQL : Motor::SQLite;
    const bool todos = s.range(1) == 0;
    EmpresaBuscador(m);
    fijarOpcionUsuario(30, QStringLiteral("#######0.00"));
    FrmFindArticulos f;
    f.Preparar(QStringLiteral("NADA QUE ENCONTRAR"), true, false, 1, 1, 1, Importe(), {}, QString());
    f.show();   // la primera búsqueda (que no encuentra nada) calla
    QApplication::processEvents();
    // Las preguntas las contesta el guion (el "Sí" de "Busca todos los artículos...?").
    auto guion = std::make_shared<Dialogos::Guionado>();
    Dialogos::Instalar(guion);
    std::vector<double> ms;
    int filas = 0;
    for (auto _ : s) {
        f.txtFInd()->setText(todos ? QString() : QStringLiteral("TORN"));
        if (todos) guion->ResponderMensaje(Dialogos::RespSi);
        const auto inicio = std::chrono::steady_clock::now();
        QTest::keyClick(f.txtFInd(), Qt::Key_Return);
        QApplication::processEvents();
        const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        filas = f.Modelo().rowCount();
        s.SetIterationTime(seg);
        ms.push_back(seg * 1000.0);
    }
    limpiarOpcionesUsuario();
    Dialogos::Instalar(nullptr);
    MedicionBench::Percentiles(s, ms);
    s.SetLabel(QStringLiteral("%1, %2: %3 filas")
                   .arg(m == Motor::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"),
                        todos ? QStringLiteral("todos los artículos") : QStringLiteral("nombre que contiene TORN"))
                   .arg(filas)
                   .toStdString());
}

// La consulta sola (texto, lectura al recordset), sin la ventana: caso 0 todos, caso 1 "TORN".
void SoloLaConsulta(benchmark::State& s) {
    const Motor m = s.range(0) == 1 ? Motor::PostgreSQL : Motor::SQLite;
    EmpresaBuscador(m);
    basBuscadorArticulos::Pedido p;
    p.campo = basBuscadorArticulos::CampoBuscado::Nombre;
    p.texto = s.range(1) == 0 ? QString() : QStringLiteral("TORN");
    const basBuscadorArticulos::Filtro f = basBuscadorArticulos::ArmarFiltro(p);
    const auto depositos = basBuscadorArticulos::DepositosActivos();
    const auto opciones = basBuscadorArticulos::OpcionesBuscador::Leer();
    std::vector<double> ms;
    qint64 filas = 0;
    for (auto _ : s) {
        const auto inicio = std::chrono::steady_clock::now();
        Recordset rs = basBuscadorArticulos::Leer(basBuscadorArticulos::Armar(p, f, depositos, opciones));
        const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        filas = rs.RecordCount();
        s.SetIterationTime(seg);
        ms.push_back(seg * 1000.0);
    }
    MedicionBench::Percentiles(s, ms);
    s.SetLabel(QStringLiteral("%1, solo la consulta: %2 filas")
                   .arg(m == Motor::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"))
                   .arg(filas)
                   .toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, CarpetaBuscador().path(), g_articulos,
        [] {
            for (const MotorPrueba& m : MotoresDePrueba()) {
                const int motor = m.motor == Motor::PostgreSQL ? 1 : 0;
                for (int caso = 0; caso < 2; ++caso) {
                    benchmark::RegisterBenchmark("EnterHastaLaLista", EnterHastaLaLista)
                        ->Args({motor, caso})
                        ->UseManualTime()
                        ->Iterations(10)
                        ->Unit(benchmark::kMillisecond);
                    benchmark::RegisterBenchmark("SoloLaConsulta", SoloLaConsulta)
                        ->Args({motor, caso})
                        ->UseManualTime()
                        ->Iterations(10)
                        ->Unit(benchmark::kMillisecond);
                }
            }
        },
        [] { EmpresasBuscador().clear(); }, true);
}

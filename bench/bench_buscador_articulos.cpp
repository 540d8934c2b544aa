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
#include "GeneradorCatalogo.h"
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

using namespace basConexiones;

namespace {

qint64 g_articulos = 100000;

QTemporaryDir& CarpetaBuscador() {
    static QTemporaryDir dir;
    return dir;
}

void EmpresaBuscador(Motor m) { AbrirEmpresaCatalogo(m, CarpetaBuscador().path(), g_articulos); }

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
        [] { CerrarEmpresasCatalogo(); }, true);
}

#pragma once
// Lo común de los benchmarks sobre la empresa generada: el programa (línea de comandos con
// --renglones=N, entorno de prueba, objeto sistema, Google Benchmark) y los percentiles de los
// tiempos medidos.
//
//   int main(int argc, char** argv) {
//       return MedicionBench::Principal(argc, argv, Carpeta().path(), g_renglones,
//                                       [] { benchmark::RegisterBenchmark(...); }, [] { Empresas().clear(); });
//   }
//   MedicionBench::Percentiles(s, ms);   // p50_ms y p95_ms en los contadores
//   MedicionBench::RegistrarPorMotor("Lectura", Lectura, 3, 5);   // cada motor, casos 0 a 2
//   const qint64 filas = MedicionBench::Medir(s, [&] { return Correr(caso); });
#include "EntornoPrueba.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>
#include <QDateTime>
#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace MedicionBench {

/// El N de --renglones=N (o `porOmision`); los demás argumentos quedan en `resto`.
inline qint64 LeerRenglones(int argc, char** argv, std::vector<char*>& resto, qint64 porOmision) {
    qint64 renglones = porOmision;
    for (int i = 0; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a.startsWith(QLatin1String("--renglones="))) renglones = a.section(QLatin1Char('='), 1).toLongLong();
        else resto.push_back(argv[i]);
    }
    return renglones;
}

/// p50, p95 y la más lenta (en ms) de los tiempos de las iteraciones, en los contadores del benchmark.
inline void Percentiles(benchmark::State& s, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    auto percentil = [&ms](double p) { return ms.empty() ? 0.0 : ms[std::min(ms.size() - 1, size_t(p * double(ms.size())))]; };
    s.counters["p50_ms"] = percentil(0.50);
    s.counters["p95_ms"] = percentil(0.95);
    s.counters["max_ms"] = ms.empty() ? 0.0 : ms.back();
}

/// El programa de un benchmark: lee --renglones=N en `renglones`, prepara el entorno de prueba en
/// `carpeta` y el objeto sistema, `registrar` agrega los benchmarks, corren, y `soltar` libera lo que
/// armaron (las empresas generadas) antes de cerrar las conexiones. Con `ventanas` el programa puede
/// abrir ventanas (fuera de pantalla si no hay otra plataforma elegida).
inline int Principal(int argc, char** argv, const QString& carpeta, qint64& renglones, const std::function<void()>& registrar,
                     const std::function<void()>& soltar, bool ventanas = false) {
    if (ventanas && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app;
    if (ventanas) app = std::make_unique<QApplication>(argc, argv);
    else app = std::make_unique<QCoreApplication>(argc, argv);
    std::vector<char*> resto;
    renglones = LeerRenglones(argc, argv, resto, renglones);
    int n = int(resto.size());
    PrepararEntornoPrueba(carpeta);
    SetSistema(std::make_unique<clsSistema>());
    registrar();
    benchmark::Initialize(&n, resto.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetSistema(nullptr);
    soltar();
    basConexiones::CerrarConexiones();
    return 0;
}

/// El texto de la consulta con sus valores escritos (EXPLAIN no se prepara en PostgreSQL).
inline QString ConValores(const QString& sql, const QVariantList& valores) {
    QString r;
    int i = 0;
    auto fecha = [](const QDateTime& d) {
        const QString f = d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return basConexiones::EsPostgres() ? QStringLiteral("TIMESTAMP '%1'").arg(f) : QStringLiteral("'%1'").arg(f);
    };
    for (QChar c : sql) {
        if (c != QLatin1Char('?') || i >= valores.size()) {
            r += c;
            continue;
        }
        const QVariant v = valores[i++];
        if (v.isNull()) r += QStringLiteral("NULL");
        else if (v.metaType().id() == QMetaType::QDate) r += fecha(QDateTime(v.toDate(), QTime(0, 0)));
        else if (v.metaType().id() == QMetaType::QDateTime) r += fecha(v.toDateTime());
        else if (v.metaType() == QMetaType::fromType<Importe>()) r += v.value<Importe>().Texto(4);
        else if (v.metaType().id() == QMetaType::QString) r += QLatin1Char('\'') + v.toString() + QLatin1Char('\'');
        else r += v.toString();
    }
    return r;
}

/// Muestra en stderr el plan de la consulta (PostgreSQL: con lo que costó, EXPLAIN ANALYZE).
inline void MostrarPlan(const QString& titulo, const QString& sql, const QVariantList& valores) {
    std::fprintf(stderr, "\n== plan: %s\n", qPrintable(titulo));
    const QString explicar = basConexiones::EsPostgres() ? QStringLiteral("EXPLAIN (ANALYZE, BUFFERS) ") : QStringLiteral("EXPLAIN QUERY PLAN ");
    Recordset rs = basConexiones::GetRs(explicar + ConValores(sql, valores));
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList partes;
        for (int i = 0; i < rs.FieldCount(); ++i) partes << rs.Valor(i).toString();
        std::fprintf(stderr, "   %s\n", qPrintable(partes.join(QStringLiteral(" | "))));
    }
}

/// La carpeta temporal del programa (las bases de cada motor van en una subcarpeta).
inline QTemporaryDir& Carpeta() {
    static QTemporaryDir dir;
    return dir;
}

/// Las empresas generadas del programa, una por motor (la primera vez que se piden).
template <typename E>
std::map<int, std::unique_ptr<E>>& EmpresasPorMotor() {
    static std::map<int, std::unique_ptr<E>> e;
    return e;
}

/// "PostgreSQL" o "SQLite".
inline QString NombreMotor(basConexiones::Motor m) {
    return m == basConexiones::Motor::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
}

/// El motor de un benchmark registrado con RegistrarPorMotor (su primer argumento: 1 = PostgreSQL).
inline basConexiones::Motor MotorDe(const benchmark::State& s) {
    return s.range(0) == 1 ? basConexiones::Motor::PostgreSQL : basConexiones::Motor::SQLite;
}

/// Registra `fn` para cada motor de prueba (primer argumento) y, con `casos` > 0, para cada caso de
/// 0 a casos - 1 (segundo argumento); tiempo manual (Medir), `iteraciones` veces (o las que diga
/// `iteracionesDelCaso` para cada caso), en ms.
inline void RegistrarPorMotor(const char* nombre, void (*fn)(benchmark::State&), int casos, int iteraciones,
                              const std::function<int(int)>& iteracionesDelCaso = {}) {
    for (const MotorPrueba& m : MotoresDePrueba()) {
        const int64_t motor = m.motor == basConexiones::Motor::PostgreSQL ? 1 : 0;
        for (int caso = 0; caso < std::max(casos, 1); ++caso)
            benchmark::RegisterBenchmark(nombre, fn)
                ->Args(casos > 0 ? std::vector<int64_t>{motor, caso} : std::vector<int64_t>{motor})
                ->UseManualTime()
                ->Iterations(iteracionesDelCaso ? iteracionesDelCaso(caso) : iteraciones)
                ->Unit(benchmark::kMillisecond);
    }
}

/// Las iteraciones de `s`: mide cada llamada a `correr` (el tiempo manual), deja p50 y p95 en los
/// contadores (y p50 en `p50`, si se da) y devuelve lo que dio la última (las filas leídas).
template <typename F>
qint64 Medir(benchmark::State& s, F&& correr, double* p50 = nullptr) {
    std::vector<double> ms;
    qint64 r = 0;
    for (auto _ : s) {
        const auto inicio = std::chrono::steady_clock::now();
        r = correr();
        const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        s.SetIterationTime(seg);
        ms.push_back(seg * 1000.0);
    }
    Percentiles(s, ms);
    if (p50) *p50 = s.counters["p50_ms"];
    return r;
}

} // namespace MedicionBench

// Un comprobante de caja de 50 renglones (10 de otras partes, 3 de bancos) grabado con su cuenta
// corriente en una transacción (clsCajas::grabar y GrabarCtaCte, como la ventana), sobre un diario
// vacío y sobre uno de N renglones (por omisión 1.000.000; --renglones=N). SQLite siempre;
// PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms y, por grabación, el
// procesador de este proceso (cpu_ms), lo que escribió en archivos (kb_escritos: el diario de
// reversión y la base en SQLite) y, en SQLite, las páginas que escribió (paginas: las de la base y las
// adjuntas, de la caché a los archivos).
//
//   build/bench/bench_caja [--renglones=1000000] [opciones de Google Benchmark]
#include "CajasPrueba.h"
#include "ContabilidadPrueba.h"
#include "EmpresaGuardada.h"
#include "EntornoPrueba.h"
#include "GeneradorEmpresa.h"
#include "MedicionBench.h"
#include "core/base/Entorno.h"
#include "core/datos/FuncionesSQLite.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "treasury/clsCajas.h"
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <random>
#include <sqlite3.h>

using namespace basConexiones;

namespace {

constexpr int OtrasPartes = 10, Bancos = 3, Renglones = 50;
qint64 g_renglones = 1000000;

struct EmpresaCaja {
    std::unique_ptr<JuegoDeBases> bases;
    EmpresaGenerada empresa;
    std::vector<qint64> bancos;   // cuentas de banco
    qint64 deudores = 0;
};

QTemporaryDir& Carpeta() {
    static QTemporaryDir dir;
    return dir;
}

std::map<std::pair<int, qint64>, std::unique_ptr<EmpresaCaja>>& Empresas() {
    static std::map<std::pair<int, qint64>, std::unique_ptr<EmpresaCaja>> empresas;
    return empresas;
}

EmpresaCaja& Empresa(Motor m, qint64 renglones) {
    auto& e = Empresas()[{int(m), renglones}];
    if (!e) {
        e = std::make_unique<EmpresaCaja>();
        const QString carpeta = Carpeta().path() + QStringLiteral("/%1_%2").arg(int(m)).arg(renglones);
        QDir().mkpath(carpeta);
        e->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        QElapsedTimer reloj;
        reloj.start();
        const QString clave = EmpresaGuardada::Clave(QStringLiteral("caja"), m, QString::number(renglones), QStringLiteral("1"));
        QByteArray datos;
        if (EmpresaGuardada::Restaurar(clave, datos)) {
            e->empresa = EmpresaGuardada::Leer(datos);
        } else {
            e->empresa = GenerarEmpresa({.renglones = renglones});
            EmpresaGuardada::Guardar(clave, EmpresaGuardada::Escribir(e->empresa));
        }
        // Tres cuentas de banco y la de deudores entre las imputables; los parámetros de la caja.
        for (int i = 0; i < Bancos; ++i) {
            e->bancos.push_back(e->empresa.imputables[size_t(10 + i)]);
            EjecutarDirecto(QStringLiteral("UPDATE PlanCuentas SET TrabajaCon = 'BCO', ImpCaja = ? WHERE CuentaContableId = ?"),
                            {QStringLiteral("%1").arg(20 + i, 4, 10, QLatin1Char('0')), e->bancos.back()});
        }
        e->deudores = e->empresa.imputables[20];
        fijarParametrosCaja({});
        std::fprintf(stderr, "empresa generada (%s): %lld renglones en %.1f s\n", m == Motor::PostgreSQL ? "PostgreSQL" : "SQLite",
                     static_cast<long long>(e->empresa.renglones), reloj.elapsed() / 1000.0);
        // La única consulta de la grabación sobre el diario: el número del asiento (el mayor de la
        // sección, por el índice de NroAsiento, sin recorrer el diario).
        const qint64 seccion = GetRs(QStringLiteral("SELECT MAX(NroAsiento) FROM Asientos")).Valor(0).toLongLong() / 1000000;
        MedicionBench::MostrarPlan(QStringLiteral("número del asiento"),
                                   QStringLiteral("SELECT MAX(CASE WHEN (Fecha > ?) THEN NroAsiento END), COUNT(*) FROM (SELECT * FROM Asientos "
                                                  "WHERE NroAsiento >= ? AND NroAsiento <= ? ORDER BY NroAsiento DESC") +
                                       Limite(100) + QStringLiteral(") t"),
                                   {QDate(2023, 12, 31), seccion * 1000000, seccion * 1000000 + 999999});
    }
    strConexion = e->bases->Cadena();
    Sistema().AbrirRs();
    return *e;
}

// El recibo de una parte: 36 renglones al debe en cuentas cualesquiera, 3 al debe en bancos (con
// transferencia), 10 al haber de otras partes y el de la parte al haber por lo que cierra.
ComprobanteCajaPrueba Recibo(const EmpresaCaja& e, std::mt19937_64& azar) {
    const auto& imp = e.empresa.imputables;
    const auto& partes = e.empresa.partes;
    const qint64 parte = partes[size_t(azar() % partes.size())];
    ComprobanteCajaPrueba c(2);
    c.cliente(parte).cuenta(e.deudores).nota(QStringLiteral("COBRANZA DE CUOTAS Y SERVICIOS"));
    Importe debe, haber;
    auto importe = [&azar] { return Importe::DesdeDiezmilesimos(qint64(100 + azar() % 10000000) * 100); };
    for (int i = 0; i < Renglones - OtrasPartes - Bancos - 1; ++i) {
        const Importe d = importe();
        c.renglon(imp[size_t(30 + azar() % (imp.size() - 30))], d, 0, QVariant(), QStringLiteral("CONCEPTO %1").arg(i));
        debe += d;
    }
    for (qint64 b : e.bancos) {
        const Importe d = importe();
        c.renglon(b, d, 0, QVariant(), QStringLiteral("TRANSFERENCIA")).enRenglon(QStringLiteral("NroCheque"), QStringLiteral("TR%1").arg(azar() % 100000));
        debe += d;
    }
    for (int i = 0; i < OtrasPartes; ++i) {
        const Importe h = Importe::DesdeDiezmilesimos(qint64(100 + azar() % 100000) * 100);
        c.renglon(e.deudores, 0, h, QVariant(), QStringLiteral("DE OTRA PARTE"), partes[size_t(azar() % partes.size())]);
        haber += h;
    }
    c.renglon(e.deudores, 0, debe - haber, QVariant(), QStringLiteral("CUOTAS"), parte);
    return c;
}

// erp_paginas_escritas(): las páginas que la conexión pasó de su caché a los archivos desde que se
// abrió (la base y las adjuntas).
void PaginasEscritasSQLite(sqlite3_context* ctx, int, sqlite3_value**) {
    int actual = 0, mayor = 0;
    sqlite3_db_status(sqlite3_context_db_handle(ctx), SQLITE_DBSTATUS_CACHE_WRITE, &actual, &mayor, 0);
    sqlite3_result_int64(ctx, actual);
}
void InstalarPaginas(sqlite3* db) {
    sqlite3_create_function_v2(db, "erp_paginas_escritas", 0, SQLITE_UTF8, nullptr, PaginasEscritasSQLite, nullptr, nullptr, nullptr);
}
[[maybe_unused]] const bool paginasInstaladas = (basConexiones::AgregarFuncionesSQLite(InstalarPaginas), true);

// Las páginas escritas por la conexión de la empresa (la de la transacción de la grabación); 0 en PostgreSQL.
qint64 PaginasEscritas() {
    if (EsPostgres()) return 0;
    return GetRs(QStringLiteral("SELECT erp_paginas_escritas()")).Valor(0).toLongLong();
}

// Los bytes que este proceso pasó a write() hasta ahora (wchar de /proc/self/io; 0 si no se puede leer).
qint64 BytesEscritos() {
    QFile f(QStringLiteral("/proc/self/io"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("wchar:")) return l.mid(6).trimmed().toLongLong();
    return 0;
}

void ComprobanteDeCincuentaRenglones(benchmark::State& s) {
    const Motor m = s.range(0) == 1 ? Motor::PostgreSQL : Motor::SQLite;
    EmpresaCaja& e = Empresa(m, s.range(1));
    std::mt19937_64 azar(11);
    const Recordset cheques = chequesPrueba({{Importe(1500), QDate(2024, 7, 10)}, {Importe(2500), QDate(2024, 8, 10)}});
    std::vector<double> ms;
    double cpu = 0, escritos = 0, paginas = 0;
    for (auto _ : s) {
        clsCajas caja;
        cargarComprobanteCaja(caja, Recibo(e, azar));
        const qint64 bytes = BytesEscritos(), paginasAntes = PaginasEscritas();
        const std::clock_t procesador = std::clock();
        const auto inicio = std::chrono::steady_clock::now();
        {
            Transaccion t;
            if (!caja.grabar()) s.SkipWithError("grabar devolvió false");
            QDateTime fecha;
            caja.GrabarCtaCte(cheques, Recordset(), Recordset(), Importe(), fecha);
            t.Commit();
        }
        const double seg = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        cpu += double(std::clock() - procesador) * 1000.0 / CLOCKS_PER_SEC;
        escritos += double(BytesEscritos() - bytes) / 1024.0;
        paginas += double(PaginasEscritas() - paginasAntes);
        s.SetIterationTime(seg);
        ms.push_back(seg * 1000.0);
    }
    if (!ms.empty()) {
        s.counters["cpu_ms"] = cpu / double(ms.size());
        s.counters["kb_escritos"] = escritos / double(ms.size());
        if (m == Motor::SQLite) s.counters["paginas"] = paginas / double(ms.size());
    }
    std::sort(ms.begin(), ms.end());
    auto percentil = [&ms](double p) { return ms.empty() ? 0.0 : ms[std::min(ms.size() - 1, size_t(p * double(ms.size())))]; };
    s.counters["p50_ms"] = percentil(0.50);
    s.counters["p95_ms"] = percentil(0.95);
    s.SetLabel(QStringLiteral("%1, diario de %2 renglones").arg(m == Motor::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"))
                   .arg(s.range(1)).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<char*> resto;
    for (int i = 0; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a.startsWith(QLatin1String("--renglones="))) g_renglones = a.section(QLatin1Char('='), 1).toLongLong();
        else resto.push_back(argv[i]);
    }
    int n = int(resto.size());
    PrepararEntornoPrueba(Carpeta().path());
    Entorno::SetReloj([] { return QDateTime(QDate(2024, 6, 15), QTime(10, 0)); });
    SetSistema(std::make_unique<clsSistema>());
    for (const MotorPrueba& m : MotoresDePrueba())
        for (qint64 renglones : {qint64(0), g_renglones})
            benchmark::RegisterBenchmark("ComprobanteDeCajaDeCincuentaRenglones", ComprobanteDeCincuentaRenglones)
                ->Args({m.motor == Motor::PostgreSQL ? 1 : 0, renglones})
                ->UseManualTime()
                ->Iterations(300)
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&n, resto.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetSistema(nullptr);
    Empresas().clear();
    CerrarConexiones();
    return 0;
}

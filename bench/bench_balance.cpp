// El balance de sumas y saldos de la disposición general sobre la empresa generada con un ejercicio
// de asientos de 2 a 4 renglones en 1.000 cuentas imputables (por omisión 300.000 renglones;
// --renglones=N): desde el pedido hasta el recordset listo para el reporte (FilasBalance), en pesos y
// en dólares (una cotización por día), contra una suma pelada del saldo por cuenta (GROUP BY
// CuentaContableId del debe menos el haber) sobre los mismos renglones e índices, contra el SQL pelado
// de las mismas sumas en pesos y contra el SQL pelado de las mismas filas en dólares (cada renglón por
// la inversa de la cotización de su día, sumado por cuenta y código; verificado antes de medir).
// SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms, las
// filas y el plan de cada lectura.
//
//   build/bench/bench_balance [--renglones=1000000] [opciones de Google Benchmark]
#include "EmpresaGuardada.h"
#include "EntornoPrueba.h"
#include "GeneradorEmpresa.h"
#include "MedicionBench.h"
#include "balances/SumasBalance.h"
#include "balances/basBalance.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "ledger/clsContabilidad.h"
#include <benchmark/benchmark.h>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <map>
#include <memory>

using namespace basConexiones;

namespace {

qint64 g_renglones = 300000;

enum CasoBalance : int { SumaPelada = 0, Pesos, Dolares, MismasSumas, MismasFilasDolares };
const char* const NombresCaso[] = {"suma pelada por cuenta", "balance en pesos", "balance en dólares",
                                   "suma pelada de las mismas sumas", "SQL pelado de las mismas filas en dólares"};

struct EmpresaBalance {
    std::unique_ptr<JuegoDeBases> bases;
    EmpresaGenerada empresa;
};

const QDate HastaBalance(2024, 12, 31);
const char* const SqlPelada = "SELECT CuentaContableId, SUM(Debe - Haber) AS Saldo FROM Asientos WHERE Fecha <= ? GROUP BY CuentaContableId";
// Las mismas sumas que muestra el balance, en SQL pelado: el debe y el haber del mes y el saldo
// acumulado de cada cuenta, en una pasada.
// En SQLite la fecha va con "+" (sin su afinidad numérica: la comparación de textos no intenta
// convertir la fecha ligada en número en cada renglón), la forma más rápida de escribirla.
QString SqlMismasSumas() {
    const QString fecha = EsPostgres() ? QStringLiteral("Fecha") : QStringLiteral("+Fecha");
    return QStringLiteral("SELECT CuentaContableId, SUM(CASE WHEN %1 >= ? THEN Debe END) AS DebeMes, SUM(CASE WHEN %1 >= ? THEN Haber END) "
                          "AS HaberMes, SUM(Debe - Haber) AS Saldo FROM Asientos WHERE Fecha <= ? GROUP BY CuentaContableId")
        .arg(fecha);
}
const QDate InicioMesBalance(2024, 12, 1);

// La referencia del balance en dólares, escrita aparte del programa: por cuenta y código, el debe y
// el haber del mes y de todo el ejercicio, cada renglón por la inversa de la cotización de venta de
// su día (la cotización se une por el día de las dos fechas), cada suma redondeada a centavos.
QString SqlMismasFilasDolares() {
    const QString dia = EsPostgres() ? QStringLiteral("CAST(%1 AS DATE)") : QStringLiteral("substr(%1, 1, 10)");
    // SQLite une el día calculado de cada renglón recorriendo todas las cotizaciones si la tabla de
    // los días no queda escrita aparte (con ella arma su índice automático).
    return QStringLiteral("WITH c AS %3(SELECT %1 AS Dia, 1.0 / Venta AS Inversa FROM Cotizaciones) "
                          "SELECT a.CuentaContableId, a.Codigo, ROUND(SUM(CASE WHEN a.Fecha >= ? THEN a.Debe * c.Inversa END), 2) AS DebeMes, "
                          "ROUND(SUM(CASE WHEN a.Fecha >= ? THEN a.Haber * c.Inversa END), 2) AS HaberMes, ROUND(SUM(a.Debe * c.Inversa), 2) AS Debe, "
                          "ROUND(SUM(a.Haber * c.Inversa), 2) AS Haber FROM Asientos a "
                          "LEFT JOIN c ON c.Dia = %2 WHERE a.Fecha <= ? GROUP BY a.CuentaContableId, a.Codigo")
        .arg(dia.arg(QStringLiteral("Fecha")), dia.arg(QStringLiteral("a.Fecha")), EsPostgres() ? QString() : QStringLiteral("MATERIALIZED "));
}
QVariantList ValoresMismasFilasDolares() {
    const QDateTime mes(InicioMesBalance, QTime(0, 0));
    return {mes, mes, QDateTime(HastaBalance, QTime(0, 0))};
}

basBalance::Pedido PedidoBalance(CasoBalance caso) {
    basBalance::Pedido p;
    p.hasta = HastaBalance;
    if (caso == Dolares) p.moneda = basBalance::Moneda::Dolares;
    return p;
}

qint64 Correr(CasoBalance caso) {
    if (caso == SumaPelada) return GetRs(QLatin1String(SqlPelada), {QDateTime(HastaBalance, QTime(0, 0))}).RecordCount();
    if (caso == MismasSumas) {
        const QDateTime mes(InicioMesBalance, QTime(0, 0));
        return GetRs(SqlMismasSumas(), {mes, mes, QDateTime(HastaBalance, QTime(0, 0))}).RecordCount();
    }
    if (caso == MismasFilasDolares) return GetRs(SqlMismasFilasDolares(), ValoresMismasFilasDolares()).RecordCount();
    return clsContabilidad().FilasBalance(PedidoBalance(caso)).RecordCount();
}

// Las filas de la referencia en dólares y los grupos que lee el balance (cuenta, código, debe y haber
// del mes y del ejercicio, en centavos), ordenados.
QStringList FilasReferenciaDolares() {
    QStringList filas;
    Recordset r = GetRs(SqlMismasFilasDolares(), ValoresMismasFilasDolares());
    for (r.MoveFirst(); r.RecordCount() > 0 && !r.Eof(); r.MoveNext()) {
        QStringList f{r.Valor(0).toString(), r.Valor(1).toString()};
        for (int i = 2; i < 6; ++i) f << Importe::Desde(r.Valor(i)).Centavos().Texto(2);
        filas << f.join(QLatin1Char('|'));
    }
    filas.sort();
    return filas;
}
QStringList FilasGruposDolares() {
    QStringList filas;
    for (const SumasBalance::Grupo& g : SumasBalance::LeerGrupos(basBalance::LecturaDe(PedidoBalance(Dolares))))
        filas << QStringList{g.cuenta.toString(), g.codigo.toString(), g.periodo.debe.Centavos().Texto(2), g.periodo.haber.Centavos().Texto(2),
                             g.total.debe.Centavos().Texto(2), g.total.haber.Centavos().Texto(2)}
                     .join(QLatin1Char('|'));
    filas.sort();
    return filas;
}

// Una vez por motor, antes de medir en dólares: que la referencia dé las mismas filas que lee el
// balance (si no, la razón no mide nada).
bool VerificarMismasFilasDolares(Motor m) {
    static std::map<int, bool> verificadas;
    const auto it = verificadas.find(int(m));
    if (it != verificadas.end()) return it->second;
    MedicionBench::MostrarPlan(MedicionBench::NombreMotor(m) + QStringLiteral(", ") + QString::fromUtf8(NombresCaso[MismasFilasDolares]),
                               SqlMismasFilasDolares(), ValoresMismasFilasDolares());
    const QStringList a = FilasGruposDolares(), b = FilasReferenciaDolares();
    const bool iguales = a == b;
    if (!iguales) {
        qsizetype i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
        std::fprintf(stderr, "%s: la referencia en dólares no da las mismas filas (%lld y %lld; la %lld difiere)\n   %s\n   %s\n",
                     qPrintable(MedicionBench::NombreMotor(m)), static_cast<long long>(a.size()), static_cast<long long>(b.size()),
                     static_cast<long long>(i), qPrintable(a.value(i)), qPrintable(b.value(i)));
    }
    return verificadas[int(m)] = iguales;
}

EmpresaBalance& EmpresaDe(Motor m) {
    auto& e = MedicionBench::EmpresasPorMotor<EmpresaBalance>()[int(m)];
    const QString motor = MedicionBench::NombreMotor(m);
    if (!e) {
        e = std::make_unique<EmpresaBalance>();
        const QString carpeta = MedicionBench::Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        QElapsedTimer reloj;
        reloj.start();
        const QString clave = EmpresaGuardada::Clave(QStringLiteral("balance"), m, QString::number(g_renglones), QStringLiteral("1"));
        QByteArray datos;
        if (EmpresaGuardada::Restaurar(clave, datos)) {
            e->empresa = EmpresaGuardada::Leer(datos);
        } else {
            e->empresa = GenerarEmpresa({.renglones = g_renglones, .partes = 2000, .ejercicios = 1, .renglonesMinimo = 2,
                                         .renglonesMaximo = 4, .sesgo = 1.0, .cuentasPorSubrubro = 8});
            // Una cotización por día del ejercicio.
            BeginT();
            for (QDate d(2024, 1, 1); d <= HastaBalance; d = d.addDays(1))
                Ejecutar(QStringLiteral("INSERT INTO Cotizaciones (Fecha, Venta) VALUES (?, ?)"),
                         {d, QVariant::fromValue(Importe::DesdeDiezmilesimos(8000000 + d.dayOfYear() * 12345))});
            CommitT();
            // Con sus estadísticas, como las tiene una base en uso.
            EjecutarDirecto(QStringLiteral("ANALYZE"));
            EmpresaGuardada::Guardar(clave, EmpresaGuardada::Escribir(e->empresa));
        }
        std::fprintf(stderr, "empresa generada (%s): %lld renglones, %zu imputables en %.1f s\n", qPrintable(motor),
                     static_cast<long long>(e->empresa.renglones), e->empresa.imputables.size(), reloj.elapsed() / 1000.0);
        strConexion = e->bases->Cadena();
        Sistema().AbrirRs();
        MedicionBench::MostrarPlan(motor + QStringLiteral(", suma pelada por cuenta"), QLatin1String(SqlPelada),
                                   {QDateTime(HastaBalance, QTime(0, 0))});
        for (CasoBalance caso : {Pesos, Dolares}) {
            const basBalance::Lectura l = basBalance::LecturaDe(PedidoBalance(caso));
            const QString nombre = motor + QStringLiteral(", ") + QString::fromUtf8(NombresCaso[caso]);
            const basLibros::Sql cuentas = SumasBalance::SqlCuentas(l);
            MedicionBench::MostrarPlan(nombre + QStringLiteral(", por cuenta"), cuentas.texto, cuentas.valores);
        }
    }
    strConexion = e->bases->Cadena();
    Sistema().AbrirRs();
    return *e;
}

void Balance(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    const CasoBalance caso = CasoBalance(s.range(1));
    EmpresaDe(m);
    if ((caso == Dolares || caso == MismasFilasDolares) && !VerificarMismasFilasDolares(m)) {
        s.SkipWithError("la referencia en dólares no da las mismas filas que el balance");
        return;
    }
    const qint64 filas = MedicionBench::Medir(s, [caso] { return Correr(caso); });
    s.counters["filas"] = double(filas);
    s.SetLabel(QStringLiteral("%1, %2, %3 renglones").arg(MedicionBench::NombreMotor(m), QString::fromUtf8(NombresCaso[caso])).arg(g_renglones).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_renglones, [] { MedicionBench::RegistrarPorMotor("Balance", Balance, 5, 10); },
        [] { MedicionBench::EmpresasPorMotor<EmpresaBalance>().clear(); });
}

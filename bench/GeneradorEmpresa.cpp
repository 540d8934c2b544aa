/*
 * Builds a company with a chart of accounts, parties and a journal of balanced entries spread over
 * one or more years ending in 2024. GenerarEmpresa creates the accounts and parties first, because
 * the journal rows draw their ids from them, and then writes entries until each year reaches its
 * share of rows. Rows collect in a buffer that is sent in large statements and committed in
 * blocks. The ids, dates and counts are returned for later generators and benchmarks to use.
 */
#include "GeneradorEmpresa.h"
#include "ContabilidadPrueba.h"
#include "PadronPrueba.h"
#include "core/base/Importe.h"
#include "core/datos/basConexiones.h"
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <random>

using namespace basConexiones;

namespace {

constexpr int FilasPorSentencia = 1000;
// Must match both the column list in SentenciaRenglones and the values added per row in
// GenerarEmpresa. A full statement binds 11,000 values.
constexpr int ColumnasRenglon = 11;
constexpr qint64 FilasPorTransaccion = 50000;

const char* const Grupos[] = {"ACTIVO", "PASIVO", "PATRIMONIO NETO", "INGRESOS", "EGRESOS"};

// Plan de cuatro niveles: 5 grupos, 5 rubros por grupo, 5 subrubros por rubro y `porSubrubro`
// cuentas imputables por subrubro (con 7: 1.030 cuentas, 875 imputables).
std::vector<qint64> GenerarPlan(int porSubrubro) {
    // Two parallel lists: each account has its mark at the same index. The ids returned by
    // crearCuentas are matched by that index too, so every push to one list needs its push to the
    // other.
    std::vector<CuentaPrueba> cuentas;
    std::vector<bool> imputable;
    // Two digits per level, with zeros for the levels below: (1, 2, 3, 4) gives "01020304", and
    // its group is "01000000".
    auto codigo = [](int a, int b, int c, int d) {
        return QStringLiteral("%1%2%3%4").arg(a, 2, 10, QLatin1Char('0')).arg(b, 2, 10, QLatin1Char('0'))
            .arg(c, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0'));
    };
    for (int g = 1; g <= 5; ++g) {
        cuentas.push_back(CuentaPrueba(codigo(g, 0, 0, 0), QString::fromLatin1(Grupos[g - 1])).nivel(QStringLiteral("01"))
                              .columna(QStringLiteral("cod_tab"), g));
        imputable.push_back(false);
        for (int r = 1; r <= 5; ++r) {
            cuentas.push_back(CuentaPrueba(codigo(g, r, 0, 0)).nivel(QStringLiteral("02")).imputa(codigo(g, 0, 0, 0))
                                  .columna(QStringLiteral("cod_tab"), g));
            imputable.push_back(false);
            for (int s = 1; s <= 5; ++s) {
                cuentas.push_back(CuentaPrueba(codigo(g, r, s, 0)).nivel(QStringLiteral("03")).imputa(codigo(g, r, 0, 0))
                                      .columna(QStringLiteral("cod_tab"), g));
                imputable.push_back(false);
                for (int c = 1; c <= porSubrubro; ++c) {
                    cuentas.push_back(CuentaPrueba(codigo(g, r, s, c)).imputa(codigo(g, r, s, 0)).columna(QStringLiteral("cod_tab"), g));
                    imputable.push_back(true);
                }
            }
        }
    }
    const std::vector<qint64> ids = crearCuentas(cuentas);
    std::vector<qint64> imputables;
    for (size_t i = 0; i < ids.size(); ++i)
        if (imputable[i]) imputables.push_back(ids[i]);
    return imputables;
}

// "INSERT INTO Asientos (...) VALUES (?, ...), (?, ...), ..." para n filas.
QString SentenciaRenglones(int filas) {
    const QString fila = QLatin1Char('(') + QStringList(ColumnasRenglon, QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
    return QStringLiteral("INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, "
                          "Fecha, ClienteId, DebeEsp, HaberEsp) VALUES ") +
           QStringList(filas, fila).join(QLatin1Char(','));
}

} // namespace

EmpresaGenerada GenerarEmpresa(const TamanoEmpresa& t) {
    EmpresaGenerada e;
    e.cierre = QDate(2023, 12, 31);
    e.inicio = QDate(2024, 1, 1);
    std::mt19937_64 azar(t.semilla);
    auto uniforme = [&azar]() { return std::uniform_real_distribution<double>(0.0, 1.0)(azar); };

    e.imputables = GenerarPlan(t.cuentasPorSubrubro);
    const QList<qint64> partes = crearClientes(t.partes, ClientePrueba(QStringLiteral("SOCIO")));
    e.partes.assign(partes.begin(), partes.end());
    fijarCierres({.balance = e.cierre, .inicio = e.inicio});

    // Secciones y su peso: la tesorería numera la mayor parte de los asientos.
    const std::vector<std::pair<int, double>> pesos = {{12, 0.40}, {15, 0.05}, {50, 0.10}, {62, 0.10},
                                                      {80, 0.05}, {82, 0.10}, {88, 0.10}, {91, 0.10}};
    for (const auto& p : pesos) e.secciones.push_back(p.first);
    auto elegirSeccion = [&]() {
        // Walks the weights, subtracting each one passed: 0.47 leaves 0.07 after section 12 and
        // 0.02 after 15, so it picks 50. The weights add up to 1, and the final return covers what
        // floating-point rounding may leave over.
        double u = uniforme();
        for (const auto& [s, w] : pesos) {
            if (u < w) return s;
            u -= w;
        }
        return pesos.front().first;
    };
    // Códigos de las cuentas imputables, para copiarlos en el renglón como lo hace la contabilidad.
    std::map<qint64, QString> codigos;
    {
        Recordset rs = GetRs(QStringLiteral("SELECT CuentaContableId, Codigo FROM PlanCuentas WHERE Tip_Cta = '04'"));
        for (; !rs.Eof(); rs.MoveNext()) codigos[rs.Valor(0).toLongLong()] = rs.Valor(1).toString();
    }

    // Built once, since all statements but the last incomplete one have this same text.
    const QString sentenciaLlena = SentenciaRenglones(FilasPorSentencia);
    Valores pendientes;
    int filasPendientes = 0;
    qint64 filasEnTransaccion = 0;
    // Called after every row with false, it acts only when a statement or a transaction is full.
    // With true it sends the incomplete batch and commits without opening another transaction, so
    // it must be the last call.
    auto volcar = [&](bool todo) {
        if (filasPendientes == FilasPorSentencia || (todo && filasPendientes > 0)) {
            Ejecutar(filasPendientes == FilasPorSentencia ? sentenciaLlena : SentenciaRenglones(filasPendientes), pendientes);
            pendientes.clear();
            filasPendientes = 0;
        }
        if (filasEnTransaccion >= FilasPorTransaccion || todo) {
            CommitT();
            filasEnTransaccion = 0;
            if (!todo) BeginT();
        }
    };

    BeginT();
    const int ejercicios = std::max(1, t.ejercicios);
    // The last year is 2024 whatever the number: three years give 2022, 2023 and 2024, in line
    // with the opening date set above.
    const int primero = 2025 - ejercicios;
    const qint64 porEjercicio = t.renglones / ejercicios;
    for (int ejercicio = 0; ejercicio < ejercicios; ++ejercicio) {
        const QDate desde(primero + ejercicio, 1, 1);
        const int dias = desde.daysTo(QDate(primero + ejercicio, 12, 31)) + 1;
        // The last year takes the remainder of the division: 1,000 rows in three years are 333,
        // 333 and 334.
        const qint64 objetivo = ejercicio + 1 == ejercicios ? t.renglones - (ejercicios - 1) * porEjercicio : porEjercicio;
        std::map<int, qint64> secuencia;   // la numeración vuelve a empezar en cada ejercicio
        qint64 escritos = 0;
        while (escritos < objetivo) {
            // De 2 a 50 renglones (o lo que diga el tamaño), los asientos chicos más frecuentes.
            qint64 cantidad = t.renglonesMinimo + qint64(double(t.renglonesMaximo - t.renglonesMinimo + (t.sesgo == 1.0 ? 1 : 0)) *
                                                         std::pow(uniforme(), t.sesgo));
            cantidad = std::min<qint64>(cantidad, t.renglonesMaximo);
            // A single remaining row can't form a balanced entry, so the year stops there. The
            // total may thus fall short of the request, and e.renglones counts what was written.
            if (objetivo - escritos < 2) break;
            cantidad = std::min(cantidad, objetivo - escritos);
            const int seccion = elegirSeccion();
            // The third entry of section 12 in a year is 12000003. As the sequence restarts, the
            // same number appears in several years and identifies an entry only together with its
            // date.
            const qint64 nro = qint64(seccion) * 1000000 + ++secuencia[seccion];
            // The date advances with the rows already written, so entries come out in date order
            // and all rows of one share its date.
            const QDateTime fecha(desde.addDays(std::min<qint64>(dias - 1, escritos * dias / std::max<qint64>(1, objetivo))), QTime(0, 0));
            const QString concepto = QStringLiteral("REC 0001-%1-COBRANZA").arg(nro % 100000000, 8, 10, QLatin1Char('0'));
            Importe saldo;
            for (qint64 r = 0; r < cantidad; ++r) {
                const qint64 cuenta = t.cuentaCargada > 0 && uniforme() < t.cuentaCargada
                                          ? e.imputables.front()
                                          : e.imputables[size_t(azar() % e.imputables.size())];
                Importe importe;
                bool debe;
                // All rows but the last are random, and saldo carries debits minus credits. The
                // last row balances the entry: debits of 100 and credits of 250 leave -150, so it
                // is a debit of 150. If saldo is already zero, it is a credit of zero.
                if (r + 1 < cantidad) {
                    importe = Importe::DesdeDiezmilesimos(qint64(1 + azar() % 5000000) * 100);   // hasta 50.000,00
                    debe = azar() % 2 == 0;
                    saldo += debe ? importe : -importe;
                } else {
                    debe = saldo < Importe();
                    importe = saldo.Abs();
                }
                // About 60 % of the rows carry a party; the others have 0.
                const qint64 parte = uniforme() < 0.6 ? e.partes[size_t(azar() % e.partes.size())] : 0;
                pendientes << cuenta << codigos[cuenta] << concepto << QStringLiteral("") << QVariant::fromValue(debe ? importe : Importe())
                           << QVariant::fromValue(debe ? Importe() : importe) << nro << fecha << parte
                           << QVariant::fromValue(Importe()) << QVariant::fromValue(Importe());
                ++filasPendientes;
                ++filasEnTransaccion;
                volcar(false);
            }
            escritos += cantidad;
            ++e.asientos;
        }
        e.renglones += escritos;
    }
    // Sends the final rows and commits them before ANALYZE, so the statistics cover the whole
    // journal.
    volcar(true);
    // Las estadísticas del motor, como las tendría una base en uso.
    EjecutarDirecto(QStringLiteral("ANALYZE"));
    return e;
}

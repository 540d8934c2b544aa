// La proyección financiera y los listados de tesorería sobre una empresa de tamaño real: N filas de
// cuenta corriente (por omisión 1.000.000; --renglones=N) de 20.000 partes en cinco categorías,
// 1.000.000 de renglones de caja en 2024 (200.000 de ellos en tres cuentas bancarias, con
// vencimiento y pendientes o conciliados) y cheques de terceros en cartera. Mide "Consultar" (las
// cinco lecturas de basProyecciones) con 90 períodos diarios y cada listado de un mes (las filas,
// sin armar páginas). SQLite siempre; PostgreSQL cuando ERP_TEST_PG nombra un servidor. Informa
// p50 y p95 en ms, las filas y los planes.
//
//   build/bench/bench_proyecciones [--renglones=1000000] [opciones de Google Benchmark]
#include "EntornoPrueba.h"
#include "EmpresaConCtaCte.h"
#include "MedicionBench.h"
#include "closing/basProyecciones.h"
#include "core/base/Importe.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "treasury/clsCajas.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <random>

using namespace basConexiones;

namespace {

qint64 g_renglones = 1000000;
// With these values there are 1000000 / 10 = 100000 vouchers, and 1000000 / 200000 = 5 makes one
// line in five a bank line. Keep the divisions exact, because the generator uses integer
// quotients.
constexpr qint64 RenglonesCaja = 1000000, RenglonesBanco = 200000, RenglonesPorComprobante = 10;

// The value travels as the second benchmark argument and also indexes NombresCaso, so both lists
// must keep the same order. Arqueo has to stay last: main derives the number of cases from it.
enum Caso : int { Proyeccion = 0, PagosCobranzas, CodigosFinancieros, PagosProveedores, Arqueo };
const char* const NombresCaso[] = {"Consultar, 90 días", "pagos y cobranzas de un mes", "códigos financieros de un mes",
                                   "pagos a proveedores de un mes", "planilla de caja de un día"};
const QDate InicioProyeccion(2024, 3, 1);
const QDate DesdeMes(2024, 3, 1), HastaMes(2024, 3, 31);

// Los comprobantes de caja de 2024: diez renglones cada uno; los de las cuentas bancarias con
// vencimiento, pendientes dos de cada tres.
void GenerarCaja(const EmpresaGenerada& e) {
    // The fixed seed repeats the same sequence on each run. Adding, removing or reordering a draw
    // changes the data generated after it, and so the comparison with earlier measurements.
    std::mt19937_64 azar(20240301);
    // Positions 0 to 3 of imputables are set apart for cash and the three banks. The contra
    // accounts below come from positions 4 to 803, so the list needs at least 804 entries; at()
    // throws if it is shorter.
    const std::vector<qint64> bancos{e.imputables.at(1), e.imputables.at(2), e.imputables.at(3)};
    const qint64 caja = e.imputables.at(0);
    EjecutarDirecto(QStringLiteral("UPDATE PlanCuentas SET TrabajaCon = 'BCO' WHERE CuentaContableId IN (?, ?, ?)"),
                    {bancos[0], bancos[1], bancos[2]});
    EjecutarDirecto(QStringLiteral("UPDATE PlanCuentas SET TrabajaCon = 'EFE' WHERE CuentaContableId = ?"), {caja});
    EjecutarDirecto(QStringLiteral("UPDATE Parametros SET CajaEfectivo = ?, CajaValoresADepositar = ?"), {caja, bancos[0]});
    const qint64 comprobantes = RenglonesCaja / RenglonesPorComprobante;
    const qint64 cadaBanco = RenglonesCaja / RenglonesBanco;
    // Runs on across vouchers and batches without restarting, since both the choice of bank lines
    // and the cheque numbers depend on it.
    qint64 renglon = 0;
    // Works in ten batches of 10000 vouchers, each with its 100000 lines in a transaction of its
    // own, which bounds the rows held by the two recordsets.
    for (qint64 lote = 0; lote < comprobantes; lote += 10000) {
        Transaccion tr;
        // The condition is never true, so the recordset brings the columns without any rows and
        // serves only for adding.
        Recordset enc = GetRsT(QStringLiteral("SELECT * FROM MovCaja WHERE 1 = 0"));
        for (qint64 i = lote; i < std::min(comprobantes, lote + 10000); ++i) {
            enc.AddNew();
            enc.Fields(QStringLiteral("TipoComprobanteId")).SetValue(int(1 + azar() % 2));
            enc.Fields(QStringLiteral("Prefijo")).SetValue(int(1 + azar() % 2));
            enc.Fields(QStringLiteral("Nro")).SetValue(i + 1);
            // 2024 is a leap year: offsets 0 to 365 reach from 1 January to 31 December.
            enc.Fields(QStringLiteral("Fecha")).SetValue(QDateTime(QDate(2024, 1, 1).addDays(qint64(azar() % 366)), QTime(0, 0)));
            enc.Fields(QStringLiteral("ClienteId")).SetValue(e.partes.at(size_t(azar() % e.partes.size())));
            enc.Fields(QStringLiteral("AsientoId")).SetValue(12000000);
            enc.Fields(QStringLiteral("borrado")).SetValue(0);
        }
        // The headers must be written before the walk below, which reads MovCajaId from them to
        // link the lines; nothing here assigns that id.
        enc.UpdateBatch();
        Recordset ren = GetRsT(QStringLiteral("SELECT * FROM MovCajaDetalle WHERE 1 = 0"));
        for (enc.MoveFirst(); !enc.Eof(); enc.MoveNext()) {
            const QVariant id = enc.Valor(QStringLiteral("MovCajaId"));
            const QDate fecha = enc.Valor(QStringLiteral("Fecha")).toDateTime().date();
            for (int n = 1; n <= RenglonesPorComprobante; ++n, ++renglon) {
                ren.AddNew();
                ren.Fields(QStringLiteral("MovCajaId")).SetValue(id);
                ren.Fields(QStringLiteral("Nro")).SetValue(n);
                const Importe importe(int(100 + azar() % 100000));
                // As a voucher has ten lines, the bank lines are always n = 1 and n = 6: the first
                // voucher has them at renglon 0 and 5, the second at 10 and 15.
                const bool banco = renglon % cadaBanco == 0;
                // Of the lines that are not bank lines, odd ones (3, 5, 7, 9) go to cash and even
                // ones (2, 4, 8, 10) to a random contra account.
                const qint64 cuenta = banco ? bancos[size_t(azar() % 3)] : n % 2 ? caja : e.imputables.at(size_t(4 + azar() % 800));
                ren.Fields(QStringLiteral("CuentaContableId")).SetValue(cuenta);
                const QString debe = QStringLiteral("Debe"), haber = QStringLiteral("Haber");
                ren.Fields(n % 2 ? debe : haber).SetValue(QVariant::fromValue(importe));
                ren.Fields(n % 2 ? haber : debe).SetValue(QVariant::fromValue(Importe()));
                ren.Fields(QStringLiteral("Codigo")).SetValue(int(20 + azar() % 30));
                if (banco) {
                    ren.Fields(QStringLiteral("Haber")).SetValue(QVariant::fromValue(importe));
                    // Falls due 0 to 119 days after the voucher, so one dated 1 January can mature
                    // as late as 29 April, inside the projected period.
                    ren.Fields(QStringLiteral("Fvto")).SetValue(QDateTime(fecha.addDays(qint64(azar() % 120)), QTime(0, 0)));
                    ren.Fields(QStringLiteral("noconciliado")).SetValue(azar() % 3 ? 1 : 0);
                    ren.Fields(QStringLiteral("NroCheque")).SetValue(QString::number(renglon));
                }
            }
        }
        ren.UpdateBatch();
        tr.Commit();
    }
}

// Returns the number of rows obtained, which Tesoreria publishes as a counter.
qint64 Correr(Caso caso) {
    switch (caso) {
    case Proyeccion: {
        // Adding 89 days gives 90 with both ends counted: 1 March to 29 May 2024. Building the
        // queries is part of the measured time.
        const auto q = basProyecciones::Armar(InicioProyeccion, InicioProyeccion.addDays(89), basProyecciones::Corte::Diario);
        qint64 filas = 0;
        for (const basProyecciones::Consulta* c : {&q.ctacte, &q.bancos, &q.cheques, &q.cajas, &q.proyectos})
            filas += GetRs(c->sql, c->valores).RecordCount();
        return filas;
    }
    case PagosCobranzas: return clsCajas::FilasPagoyCobranzas(DesdeMes, HastaMes, 999, true, true).RecordCount();
    case CodigosFinancieros: return clsCajas::FilasCodigosFinancieros(DesdeMes, HastaMes).RecordCount();
    case PagosProveedores: return clsCajas::FilasPagosProveedores(DesdeMes, HastaMes).RecordCount();
    case Arqueo: return clsCajas::FilasArqueoCaja(DesdeMes).RecordCount();
    }
    return 0;
}

// Generates the company on the first request for each engine and reuses it for the remaining
// cases, which therefore must not modify its data.
EmpresaConCtaCte& EmpresaDe(Motor m) {
    auto& e = MedicionBench::EmpresasPorMotor<EmpresaConCtaCte>()[int(m)];
    const QString motor = MedicionBench::NombreMotor(m);
    if (!e) {
        e = std::make_unique<EmpresaConCtaCte>();
        const double seg = GenerarEmpresaConCtaCte(*e, m, MedicionBench::Carpeta().path(), 1000, g_renglones);
        for (int i = 0; i < 5; ++i)
            EjecutarDirecto(QStringLiteral("INSERT INTO Categorias (Nombre, CuentaContableId, borrado) VALUES (?, ?, 0)"),
                            {QStringLiteral("CATEGORIA %1").arg(i + 1), e->empresa.imputables.at(size_t(i + 1))});
        // Spreads the parties by remainder: ClienteId 12 gets the lowest CategoriaId plus 2. This
        // relies on the five ids being consecutive.
        EjecutarDirecto(QStringLiteral("UPDATE Clientes SET CategoriaId = (SELECT MIN(CategoriaId) FROM Categorias) + (ClienteId % 5)"));
        GenerarCaja(e->empresa);
        // The seconds shown were returned before GenerarCaja ran, so they leave out the cash
        // lines.
        std::fprintf(stderr, "empresa generada (%s): %lld filas de cuenta corriente en %.1f s, %lld renglones de caja\n", qPrintable(motor),
                     static_cast<long long>(e->ctacte.filas), seg, static_cast<long long>(RenglonesCaja));
        strConexion = e->bases->Cadena();
        Sistema().AbrirRs();
        const auto q = basProyecciones::Armar(InicioProyeccion, InicioProyeccion.addDays(89), basProyecciones::Corte::Diario);
        // Being inside the first-time branch, the plans are printed once per engine and not once
        // per case.
        MedicionBench::MostrarPlan(motor + QStringLiteral(", cuentas corrientes"), q.ctacte.sql, q.ctacte.valores);
        MedicionBench::MostrarPlan(motor + QStringLiteral(", bancos"), q.bancos.sql, q.bancos.valores);
    }
    // Repeated on every call because strConexion is global and may still point to the other
    // engine's database.
    strConexion = e->bases->Cadena();
    Sistema().AbrirRs();
    return *e;
}

void Tesoreria(benchmark::State& s) {
    const Motor m = MedicionBench::MotorDe(s);
    const Caso caso = Caso(s.range(1));
    // Called before Medir so that generating the company stays out of the measurement.
    EmpresaDe(m);
    const qint64 filas = MedicionBench::Medir(s, [&] { return Correr(caso); });
    s.counters["filas"] = double(filas);
    // The case names contain accented letters, hence the explicit conversion from UTF-8.
    s.SetLabel(QStringLiteral("%1, %2, %3 filas de cuenta corriente")
                   .arg(MedicionBench::NombreMotor(m), QString::fromUtf8(NombresCaso[caso]))
                   .arg(g_renglones)
                   .toStdString());
}

} // namespace

int main(int argc, char** argv) {
    // Arqueo + 1 is 5, covering cases 0 to 4.
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_renglones,
        [] { MedicionBench::RegistrarPorMotor("ProyeccionYListados", Tesoreria, Arqueo + 1, 3); },
        [] { MedicionBench::EmpresasPorMotor<EmpresaConCtaCte>().clear(); });
}

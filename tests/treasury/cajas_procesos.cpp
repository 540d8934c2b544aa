// Varios programas que graban comprobantes de caja a la vez, y un programa matado mientras graba:
// ningún número se repite ni se saltea y ningún comprobante (ni su anulación) queda a medias.
#include "cajas_prueba.h"
#include "ProcesoHijo.h"
#include <QProcess>
#include <QSet>
#include <random>

using namespace basConexiones;

namespace {

// Starts separate programs that write cash vouchers to the test database, lets them finish or
// kills them at a random moment, and then judges what is left by querying the tables. Argumentos
// passes the database and the ids created in SetUp to the child, which reports its finished work
// as text lines such as "ok 17". After a kill the order is fixed: collect the output, close the
// connections of this process, then query. The same database goes through all the cuts of a test,
// so damage left by an early one still shows later.
class ProcesosCajas : public PruebaCajas {
protected:
    void SetUp() override {
        // The base set-up goes first: it creates the accounts whose ids go to the child, and the
        // client needs the database ready.
        PruebaCajas::SetUp();
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(10));
    }
    // The extra arguments go between the mode and the ids, so the four ids are always last, in the
    // order cash, debtors, bank, client.
    QStringList Argumentos(const QString& modo, const QStringList& extra = {}) const {
        return QStringList{QStringLiteral("cajas"), bases().Cadena(), modo} + extra +
               QStringList{QString::number(caja), QString::number(deudores), QString::number(banco), QString::number(perez)};
    }
    qint64 perez = 0;
};

TEST_P(ProcesosCajas, CuatroProgramasGrabanRecibosSinRepetirNiSaltearNumeros) {
    constexpr int programas = 4, recibos = 50;
    std::vector<std::unique_ptr<QProcess>> hijos;
    // All four are started before waiting for the first; waiting inside this loop would run them
    // one after another and nothing would compete for the numbers.
    for (int i = 0; i < programas; ++i) hijos.push_back(LanzarHijo(Argumentos(QStringLiteral("recibos"), {QString::number(recibos)})));
    for (auto& p : hijos) {
        // The limit is 280 seconds for each wait. If it runs out the test stops here, and
        // destroying the QProcess objects kills the children still running.
        ASSERT_TRUE(p->waitForFinished(280000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    // 4 programs with 50 receipts each must leave 200 rows; a lost or doubled save changes the
    // count.
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCaja")), programas * recibos);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT MIN(Nro) FROM MovCaja")), 1);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT MIN(AsientoId) FROM MovCaja")), 12000001);
    EXPECT_EQ(comprobantesCajaIncompletos(3, 1, -1), QStringList());
}

TEST_P(ProcesosCajas, UnProgramaMatadoMientrasGrabaNoDejaComprobantesAMedias) {
    // The fixed seed repeats the same waits in each run, though the point of the save that a kill
    // hits still depends on the speed of the machine.
    std::mt19937 azar(20240315);
    std::uniform_int_distribution<int> espera(0, 300);
    // The set lives outside the loop, so a receipt reported before the first kill is looked for
    // again after the later ones.
    QSet<qint64> informados;
    for (int corte = 0; corte < 6; ++corte) {
        SCOPED_TRACE(corte);
        std::unique_ptr<QProcess> p = LanzarHijo(Argumentos(QStringLiteral("corte")));
        const QByteArray salida = CortarHijo(*p, static_cast<unsigned long>(espera(azar)));
        for (const QByteArray& l : salida.split('\n'))
            if (l.startsWith("ok ")) informados.insert(l.mid(3).trimmed().toLongLong());
        CerrarConexiones();   // como un programa que recién arranca
        for (qint64 id : informados)
            EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCaja WHERE MovCajaId = ?"), {id}), 1) << "se perdió el comprobante " << id;
        EXPECT_EQ(comprobantesCajaIncompletos(3, 1, 2), QStringList());
    }
    // If no child had reported a receipt, the loop over the reported ids would have checked
    // nothing and the test would pass without proof.
    EXPECT_FALSE(informados.isEmpty());
    if (!esPostgres()) {
        Recordset ic = GetRs(QStringLiteral("PRAGMA integrity_check"));
        EXPECT_EQ(ic.Fields(0).toString(), QStringLiteral("ok"));
    }
}

TEST_P(ProcesosCajas, UnProgramaMatadoMientrasGrabaOAnulaNoDejaNadaAMedias) {
    std::mt19937 azar(20240316);
    std::uniform_int_distribution<int> espera(100, 600);
    QSet<qint64> grabados, anulados;
    // Un recibo entero: renglones, asiento que balancea con importes, su cheque, su IVA y su cuenta
    // corriente; uno anulado: todo en 0 o quitado, con sus números.
    const auto revisar = [](qint64 id) -> QString {
        // Shortcut for the queries whose only parameter is the voucher id; those that go by entry
        // number call cuantos directly.
        const auto n = [id](const char* sql) { return cuantos(QString::fromLatin1(sql), {id}); };
        const qint64 asiento = n("SELECT AsientoId FROM MovCaja WHERE MovCajaId = ?");
        const qint64 conImporte = n("SELECT COUNT(*) FROM MovCaja WHERE MovCajaId = ? AND Debe <> 0");
        const qint64 renglones = n("SELECT COUNT(*) FROM MovCajaDetalle WHERE MovCajaId = ?");
        const qint64 renglonesConImporte = n("SELECT COUNT(*) FROM MovCajaDetalle WHERE MovCajaId = ? AND (Debe <> 0 OR Haber <> 0)");
        const qint64 asientoConImporte = cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE NroAsiento = ? AND (Debe <> 0 OR Haber <> 0)"), {asiento});
        const qint64 anuladosAsiento = cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE NroAsiento = ? AND NotaExplicativa = 'ANULADO'"), {asiento});
        const qint64 cheques = n("SELECT COUNT(*) FROM CarteraCheques WHERE MovCajaId = ?");
        const qint64 iva = n("SELECT COUNT(*) FROM IVA WHERE MovCajaId = ?");
        const qint64 ctacte = cuantos(QStringLiteral("SELECT COUNT(*) FROM CtaCte WHERE NroAsiento = ?"), {asiento});
        // The bank sheet is matched by date alone, so rows of other receipts of the same day count
        // too. That is why a whole receipt asks for at least 1 and a cancelled one does not look
        // at this number.
        const qint64 planilla = cuantos(QStringLiteral("SELECT COUNT(*) FROM PlanillaBanco p JOIN MovCaja m ON p.Fecha = m.Fecha "
                                                       "WHERE m.MovCajaId = ? AND p.Debe <> 0"),
                                        {id});
        // Without rows in Asientos both sums are Null and say nothing about a missing entry; the
        // counts of 3 required below are what catch it.
        Recordset b = GetRs(QStringLiteral("SELECT SUM(Debe), SUM(Haber) FROM Asientos WHERE NroAsiento = ?"), {asiento});
        if (Importe::Desde(b.Valor(0)) != Importe::Desde(b.Valor(1))) return QStringLiteral("asiento que no balancea");
        if (renglones != 3) return QStringLiteral("renglones");
        // A whole receipt has three lines with amounts, three entry rows with amounts, one cheque,
        // one IVA row and two current account rows. Any other mixture falls through to the last
        // return.
        if (conImporte == 1 && renglonesConImporte == 3 && asientoConImporte == 3 && anuladosAsiento == 0 && cheques == 1 && iva == 1 &&
            ctacte == 2 && planilla >= 1)
            return QStringLiteral("entero");
        // Cancelling keeps the three lines and the three entry rows with zero amounts, marks the
        // entry rows ANULADO and removes the cheque, the IVA row and the current account rows.
        if (conImporte == 0 && renglonesConImporte == 0 && asientoConImporte == 0 && anuladosAsiento == 3 && cheques == 0 && iva == 0 &&
            ctacte == 0)
            return QStringLiteral("anulado");
        return QStringLiteral("a medias");
    };
    for (int corte = 0; corte < 6; ++corte) {
        SCOPED_TRACE(corte);
        std::unique_ptr<QProcess> p = LanzarHijo(Argumentos(QStringLiteral("corteanula")));
        const QByteArray salida = CortarHijo(*p, static_cast<unsigned long>(espera(azar)));
        for (const QByteArray& l : salida.split('\n')) {
            if (l.startsWith("ok ")) grabados.insert(l.mid(3).trimmed().toLongLong());
            if (l.startsWith("anulado ")) anulados.insert(l.mid(8).trimmed().toLongLong());
        }
        CerrarConexiones();   // como un programa que recién arranca
        // Goes through the vouchers in the table and not just the reported ones, since a child can
        // die after saving and before printing its line.
        for (Recordset m = GetRs(QStringLiteral("SELECT MovCajaId FROM MovCaja ORDER BY MovCajaId")); !m.Eof(); m.MoveNext()) {
            const qint64 id = m.Valor(0).toLongLong();
            const QString estado = revisar(id);
            EXPECT_TRUE(estado == QStringLiteral("entero") || estado == QStringLiteral("anulado")) << "comprobante " << id << ": " << estado.toStdString();
            // Once the child has reported the cancellation, a whole receipt is no longer
            // acceptable.
            if (anulados.contains(id)) {
                EXPECT_EQ(estado, QStringLiteral("anulado")) << "comprobante " << id;
            }
        }
        // A receipt reported as saved may have been cancelled afterwards, so only its presence is
        // required.
        for (qint64 id : grabados)
            EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCaja WHERE MovCajaId = ?"), {id}), 1) << "se perdió el comprobante " << id;
        // Nada suelto y los números sin repetir ni saltear.
        const qint64 comprobantes = cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCaja"));
        // Whole or cancelled, a voucher keeps three entry rows, so 5 vouchers need exactly 15 and
        // a surplus means rows left by an unfinished save.
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos")), comprobantes * 3);
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM IVA WHERE MovCajaId NOT IN (SELECT MovCajaId FROM MovCaja)")), 0);
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM CarteraCheques WHERE MovCajaId NOT IN (SELECT MovCajaId FROM MovCaja)")), 0);
        for (const char* columna : {"Nro", "AsientoId"}) {
            Recordset n = GetRs(QStringLiteral("SELECT COUNT(DISTINCT %1), MIN(%1), MAX(%1) FROM MovCaja").arg(QLatin1String(columna)));
            // With no vouchers MIN and MAX are Null and the range below would make no sense.
            if (comprobantes > 0) {
                EXPECT_EQ(n.Valor(0).toLongLong(), comprobantes) << columna;
                // With distinct numbers, the range equals the count only if there are no gaps: 1,
                // 2, 3 gives 3 - 1 + 1 = 3, while 1, 2, 4 gives 4 for 3 vouchers.
                EXPECT_EQ(n.Valor(2).toLongLong() - n.Valor(1).toLongLong() + 1, comprobantes) << columna;
            }
        }
    }
    EXPECT_FALSE(grabados.isEmpty());
    // Both kinds of report are needed, or one half of the test would have had nothing to look for.
    EXPECT_FALSE(anulados.isEmpty());
    if (!esPostgres()) {
        Recordset ic = GetRs(QStringLiteral("PRAGMA integrity_check"));
        EXPECT_EQ(ic.Fields(0).toString(), QStringLiteral("ok"));
    }
}

} // namespace

// It can stand outside the unnamed namespace because the names declared there are still visible in
// the rest of this source file.
ERP_INSTANCIAR_MOTORES(ProcesosCajas);

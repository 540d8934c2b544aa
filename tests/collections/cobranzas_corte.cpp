// Un programa matado mientras graba cobranzas: cada cobranza que quedó está entera (comprobante,
// asiento que balancea, renglones, su cheque, sus filas de cuenta corriente y los ítems que canceló) y
// ningún ítem queda cancelado sin su cobranza.
#include "../treasury/cajas_prueba.h"
#include "ProcesoHijo.h"
#include <QProcess>
#include <QSet>
#include <random>

using namespace basConexiones;

namespace {

class CorteCobranzas : public PruebaCajas {
protected:
    void SetUp() override {
        PruebaCajas::SetUp();
        // The child process gets this id as an argument, so the client must exist before the first
        // launch.
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(10));
    }
    qint64 perez = 0;
};

TEST_P(CorteCobranzas, UnProgramaMatadoMientrasCobraNoDejaCobranzasAMedias) {
    // The fixed seed repeats the same sequence of waits on each run with the same standard
    // library, while the five cuts still land at different points of the child's work.
    std::mt19937 azar(20240317);
    std::uniform_int_distribution<int> espera(0, 400);
    QSet<qint64> informados;
    // Returns the names of the parts that are missing or wrong for one collection, joined by
    // commas; an empty string means it is whole, so a failed check says what was left out.
    const auto revisar = [](qint64 id) -> QString {
        const auto n = [](const char* sql, const QVariantList& v) { return cuantos(QString::fromLatin1(sql), v); };
        const qint64 asiento = n("SELECT AsientoId FROM MovCaja WHERE MovCajaId = ?", {id});
        const qint64 nro = n("SELECT Nro FROM MovCaja WHERE MovCajaId = ?", {id});
        Recordset b = GetRs(QStringLiteral("SELECT COUNT(*), SUM(Debe), SUM(Haber) FROM Asientos WHERE NroAsiento = ?"), {asiento});
        QStringList faltas;
        // Three entry rows are required besides the balance, since equal sums alone would accept
        // an entry that lost both a debit and its matching credit.
        if (b.Valor(0).toLongLong() != 3 || Importe::Desde(b.Valor(1)) != Importe::Desde(b.Valor(2))) faltas << "asiento";
        if (n("SELECT COUNT(*) FROM MovCajaDetalle WHERE MovCajaId = ?", {id}) != 3) faltas << "renglones";
        if (n("SELECT COUNT(*) FROM CarteraCheques WHERE MovCajaId = ?", {id}) != 1) faltas << "cheque";
        // The collection's own account rows are found by its Nro, the items it cancelled by
        // MovCajaId.
        if (n("SELECT COUNT(*) FROM CtaCte WHERE TipoComprobanteId = 2 AND Nro = ? AND Cancelado = 1", {nro}) != 2) faltas << "filas";
        if (n("SELECT COUNT(*) FROM CtaCte WHERE TipoComprobanteId = 101 AND Cancelado = 1 AND MovCajaId = ?", {id}) != 2)
            faltas << "ítems cancelados";
        return faltas.join(", ");
    };
    // The data is not reset between rounds: ids and collections pile up, so each cut also rechecks
    // what earlier rounds left.
    for (int corte = 0; corte < 5; ++corte) {
        SCOPED_TRACE(corte);
        std::unique_ptr<QProcess> p = LanzarHijo({QStringLiteral("cajas"), bases().Cadena(), QStringLiteral("cobranzas"), QString::number(caja),
                                                  QString::number(deudores), QString::number(banco), QString::number(perez)});
        const QByteArray salida = CortarHijo(*p, static_cast<unsigned long>(espera(azar)));
        for (const QByteArray& l : salida.split('\n'))
            if (l.startsWith("ok ")) informados.insert(l.mid(3).trimmed().toLongLong());
        CerrarConexiones();   // como un programa que recién arranca
        // Only this direction is required: a reported id must exist, but a saved collection may be
        // unreported if the cut fell before its "ok" line.
        for (qint64 id : informados)
            EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCaja WHERE MovCajaId = ?"), {id}), 1) << "se perdió la cobranza " << id;
        const qint64 cobranzas = cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCaja"));
        for (Recordset m = GetRs(QStringLiteral("SELECT MovCajaId FROM MovCaja")); !m.Eof(); m.MoveNext())
            EXPECT_EQ(revisar(m.Valor(0).toLongLong()), QString()) << "cobranza " << m.Valor(0).toLongLong();
        // Nada suelto: ni asientos, ni cheques, ni ítems cancelados sin su cobranza.
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos")), cobranzas * 3);
        // Totals catch orphans that the check by collection cannot see: 7 collections need exactly
        // 21 entry rows, 7 cheques, 14 cancelled items and 14 account rows.
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM CarteraCheques")), cobranzas);
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM CtaCte WHERE TipoComprobanteId = 101 AND Cancelado = 1")), cobranzas * 2);
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM CtaCte WHERE TipoComprobanteId = 2")), cobranzas * 2);
    }
    // Without a single reported collection the loops above could pass with nothing to check.
    EXPECT_FALSE(informados.isEmpty());
    if (!esPostgres()) {
        Recordset ic = GetRs(QStringLiteral("PRAGMA integrity_check"));
        EXPECT_EQ(ic.Fields(0).toString(), QStringLiteral("ok"));
    }
}

ERP_INSTANCIAR_MOTORES(CorteCobranzas);

} // namespace

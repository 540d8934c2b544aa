// Un supervisor que cierra y anula arqueos cortado a mitad: cada arqueo queda supervisado entero,
// anulado entero en las dos cajas o como estaba.
#include "arqueo_prueba.h"
#include "ProcesoHijo.h"
#include "closing/clsArqueoCierre.h"
#include <QRandomGenerator>
#include <map>
#include <set>

namespace {

constexpr int Arqueos = 150;
// Nro and own entry number advance together: the arqueo with Nro 101 + i owns entry 1000000 + i.
// The checks use this to go from one to the other.
constexpr qint64 PrimerNro = 101;

// Loads identical rows in two boxes, lets a child process work on them, and then compares the
// tables with the state each arqueo claims to have. The fixture never supervises or voids anything
// itself.
class ProcesosCierreArqueo : public PruebaArqueo {
protected:
    void SetUp() override {
        PruebaArqueo::SetUp();
        // The supervisor's counter starts at 30, the base from which the final check counts
        // supervisions.
        crearNumeradores(NumeradoresPrueba(1).contador(QStringLiteral("NumAsiento"), 30));
        clsArqueo::RegistrarBaseSegunda(QStringLiteral("caja2"), QStringLiteral("empresa"));
        // Cada arqueo: un renglón cubierto y un renglón de su asiento propio (con la fecha del arqueo)
        // en cada caja; el número de asiento propio es el mismo en las dos.
        for (int i = 0; i < Arqueos; ++i) {
            // For i = 4 the arqueo has Nro 105 and entry 1000004. The same number goes into
            // Asiento and Asiento2, one per box.
            const qint64 asiento = 1000000 + i;
            basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO ArqueoCaja (Nro, UsuarioId, Fecha, Asiento, Asiento2, Pendiente, Anulado, "
                                                          "ImpRetiroCaja) VALUES (?, 7, ?, ?, ?, 0, 0, ?)"),
                                           {PrimerNro + i, QDateTime(Hoy(), QTime(0, 0)), asiento, asiento, QVariant::fromValue(Importe(10))});
            // The highest id is the row just inserted, because no child is running yet and nothing
            // else adds arqueos.
            const qint64 id = cuantos(QStringLiteral("SELECT MAX(arqueocajaid) FROM ArqueoCaja"));
            for (const QString& base : {QString(), QStringLiteral("caja2")}) {
                // The covered row carries the arqueo's id, while its entry number, 1500000 + i,
                // stays apart from the own entries so the two kinds cannot be confused.
                renglon(caja, 10, 0, 1500000 + i, id, 0, base);
                basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, Debe, Haber, NroAsiento, "
                                                              "Fecha, ClienteId) VALUES (?, '', 'ARQUEO', 10, 0, ?, ?, 0)"),
                                               {tesoreria, asiento, QDateTime(Hoy(), QTime(0, 0))}, base);
            }
        }
    }
    // Each launch gets the same arguments, so a later child works over the same arqueos and has to
    // carry on from whatever the earlier one left.
    QStringList argumentos() const {
        return {QStringLiteral("cierresArqueo"), bases().Cadena(), QStringLiteral("caja2"), QStringLiteral("1"), QStringLiteral("3"),
                QString::number(tesoreria), QString::number(diferencia), QString::number(caja2)};
    }
    /// Estado de cada arqueo: "pendiente|anulado".
    static std::map<qint64, QString> estados() {
        std::map<qint64, QString> e;
        // COALESCE turns a null flag into 0, so an untouched arqueo reads "0|0" whether its flags
        // are null or zero.
        for (Recordset r = basConexiones::GetRs(QStringLiteral("SELECT arqueocajaid, COALESCE(Pendiente, 0), COALESCE(Anulado, 0) FROM ArqueoCaja"));
             !r.Eof(); r.MoveNext())
            e[r.Valor(0).toLongLong()] = r.Valor(1).toString() + QLatin1Char('|') + r.Valor(2).toString();
        return e;
    }
    /// Lo que ningún cierre ni anulación puede dejar a medias. Devuelve los estados.
    std::map<qint64, QString> cadaArqueoEntero() {
        // Another process has been writing, so the parent drops its connections and makes the
        // checks through fresh ones.
        basConexiones::CerrarConexiones();
        const auto e = estados();
        EXPECT_EQ(e.size(), size_t(Arqueos));
        std::map<qint64, qint64> renglonesSupervision, nroDe;
        for (Recordset r = basConexiones::GetRs(QStringLiteral("SELECT arqueocajaid, Nro FROM ArqueoCaja")); !r.Eof(); r.MoveNext())
            nroDe[r.Valor(0).toLongLong()] = r.Valor(1).toLongLong();
        // Supervision rows are grouped by NroPlanilla, which is matched with the arqueo's Nro and
        // not with its id. That is why nroDe is filled first.
        for (Recordset r = basConexiones::GetRs(QStringLiteral("SELECT NroPlanilla, COUNT(*) FROM Asientos WHERE Concepto LIKE 'SUPERVISION%' "
                                                               "GROUP BY NroPlanilla"));
             !r.Eof(); r.MoveNext())
            renglonesSupervision[r.Valor(0).toLongLong()] = r.Valor(1).toLongLong();
        int supervisados = 0;
        for (const QString& base : {QString(), QStringLiteral("caja2")}) {
            std::map<qint64, qint64> cubiertos;
            std::set<qint64> propiosConImporte;
            // Counts the rows still tied to each arqueo. A voided one must have released its row,
            // so its id is expected to be missing from this map.
            for (Recordset r = basConexiones::GetRs(QStringLiteral("SELECT ArqueoId, COUNT(*) FROM Asientos WHERE ArqueoId > 0 GROUP BY ArqueoId"),
                                                    {}, false, base);
                 !r.Eof(); r.MoveNext())
                cubiertos[r.Valor(0).toLongLong()] = r.Valor(1).toLongLong();
            // Only own rows with a nonzero Debe are collected, so voiding passes whether it clears
            // the amount or removes the row.
            for (Recordset r = basConexiones::GetRs(QStringLiteral("SELECT NroAsiento FROM Asientos WHERE Concepto = 'ARQUEO' AND Debe <> 0"), {},
                                                    false, base);
                 !r.Eof(); r.MoveNext())
                propiosConImporte.insert(r.Valor(0).toLongLong());
            for (const auto& [id, estado] : e) {
                const bool anulado = estado == "0|1";
                // Reverses the numbering used when loading: Nro 105 gives 1000000 + (105 - 101) =
                // 1000004.
                const qint64 asiento = 1000000 + (nroDe[id] - PrimerNro);
                EXPECT_TRUE(estado == "0|0" || estado == "1|0" || anulado) << id << " " << estado.toStdString();
                // The state decides what both boxes must hold: one covered row and one own entry
                // with an amount while pending or supervised, none of either once voided. A void
                // that reached only one box fails here for the other.
                EXPECT_EQ(cubiertos.count(id) ? cubiertos[id] : 0, anulado ? 0 : 1) << id << " " << base.toStdString();
                EXPECT_EQ(propiosConImporte.count(asiento), anulado ? 0u : 1u) << id << " " << base.toStdString();
                // The supervision rows were read from the main database only, so they are checked
                // on that pass. This also keeps supervisados from counting an arqueo twice.
                if (base.isEmpty()) {
                    const qint64 nro = nroDe[id];
                    // A supervised arqueo needs exactly three supervision rows; any other state
                    // needs none, so a partly written supervision shows up as one or two.
                    EXPECT_EQ(renglonesSupervision.count(nro) ? renglonesSupervision[nro] : 0, estado == "1|0" ? 3 : 0) << id;
                    if (estado == "1|0") ++supervisados;
                }
            }
        }
        // El contador del supervisor avanzó una vez por cada supervisión grabada.
        EXPECT_EQ(contadorUsuario(1, QStringLiteral("NumAsiento")).toLongLong(), 30 + supervisados);
        if (!basConexiones::EsPostgres()) {
            EXPECT_EQ(basConexiones::GetRs(QStringLiteral("PRAGMA integrity_check")).Valor(0).toString(), "ok");
        }
        return e;
    }
};

// The rounds share the same data: each child resumes after the previous cut, and the whole set is
// checked after every one.
TEST_P(ProcesosCierreArqueo, CortadoAMitadCadaArqueoQuedaEnteroOComoEstaba) {
    QRandomGenerator azar(QRandomGenerator::global()->generate());
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        auto hijo = LanzarHijo(argumentos());
        // The upper limit of bounded is excluded, so the value passed ranges from 5 to 79 and the
        // cut lands at a different point of the work each time.
        const QByteArray salida = CortarHijo(*hijo, static_cast<unsigned long>(azar.bounded(5, 80)));
        // En una máquina cargada el hijo puede terminar todo antes del corte: entonces avisa "fin".
        EXPECT_TRUE(salida.contains("ok ") || salida.contains("fin")) << hijo->readAllStandardError().toStdString();
        const auto e = cadaArqueoEntero();
        // Lo que el hijo dio por hecho quedó hecho.
        for (const QByteArray& l : salida.split('\n')) {
            // Only completed reports count. Work finished but not yet reported is allowed, since
            // cadaArqueoEntero has already checked that it is whole.
            if (!l.startsWith("ok ")) continue;
            const qint64 id = l.mid(3).trimmed().toLongLong();
            // Must stop the test when the id is unknown, because at() would throw on the next
            // line.
            ASSERT_TRUE(e.count(id)) << id;
            // Odd ids end supervised and even ids voided: 7 must read "1|0" and 8 "0|1".
            EXPECT_EQ(e.at(id), id % 2 == 1 ? "1|0" : "0|1") << id;
        }
        // After "fin" no arqueos are left to interrupt, so more rounds would prove nothing.
        if (salida.contains("fin")) break;
    }
    // Después de los cortes otro supervisor sigue con los que quedaron, sin trabas.
    auto hijo = LanzarHijo(argumentos());
    // This child is not cut. It must end by itself within two minutes before its exit code means
    // anything.
    ASSERT_TRUE(hijo->waitForFinished(120000));
    EXPECT_EQ(hijo->exitCode(), 0) << hijo->readAllStandardError().toStdString();
    // Here no arqueo may remain "0|0": each must have reached the final state that its id's parity
    // dictates.
    for (const auto& [id, estado] : cadaArqueoEntero()) EXPECT_EQ(estado, id % 2 == 1 ? "1|0" : "0|1") << id;
}

ERP_INSTANCIAR_MOTORES(ProcesosCierreArqueo);

} // namespace

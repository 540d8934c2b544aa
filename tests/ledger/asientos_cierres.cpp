// Períodos cerrados: el cierre de IVA (salvo NoFechaIva) y el de balance (ese día incluido).
#include "asientos_prueba.h"

using namespace basConexiones;

namespace {

// Adds nothing to the base fixture; the separate type gives these tests their own suite name,
// which TEST_P and the instantiation at the end must share.
class CierresAsiento : public PruebaAsientos {};

// The test compares the whole message, so the date in it has to match the closing date that the
// loop passes to fijarCierres.
const QString CerradaIva = QStringLiteral(
    "La contabilidad esta cerrada al 30/06/2024. No se podrán ingresar movimientos anteriores a esta fecha");
const QString CerradaBalance = QStringLiteral(
    "La contabilidad esta cerrada al 31/12/2023. No se podrán ingresar movimientos anteriores a esta fecha");

// Each case saves a balanced two-line entry of 9 whose second line carries the date under test.
// For 30/12/2023 both closings apply and the IVA message is expected; with noFechaIva set, the
// same date must give the balance message.
TEST_P(CierresAsiento, UnRenglonAnteriorAlCierreSeRechazaYNoQuedaNada) {
    const struct {
        const char* nombre;
        QDateTime fecha;
        bool noFechaIva;
        bool ivaVacio;
        QString rechazo;   // vacío = se graba
    } casos[] = {
        {"antes del cierre de IVA", Dia(2024, 6, 29), false, false, CerradaIva},
        {"el dia del cierre de IVA pasa", Dia(2024, 6, 30), false, false, QString()},
        {"NoFechaIva deja pasar", Dia(2024, 6, 29, 18), true, false, QString()},
        {"IVA sin fecha deja pasar", Dia(2024, 6, 29), false, true, QString()},
        {"antes del cierre de balance, primero el de IVA", Dia(2023, 12, 30), false, false, CerradaIva},
        {"antes del cierre de balance", Dia(2023, 12, 30), true, false, CerradaBalance},
        {"el dia del cierre de balance", Dia(2023, 12, 31), true, false, CerradaBalance},
        {"el dia del cierre de balance, a las 12", Dia(2023, 12, 31, 12), false, true, CerradaBalance},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // renglones() is called without a filter below, so the two lines left by an accepted case
        // would spoil the next count.
        EjecutarDirecto(QStringLiteral("DELETE FROM Asientos"));
        // A null QDate stands for no IVA closing, which leaves only the balance one in force.
        fijarCierres({.iva = c.ivaVacio ? QDate() : QDate(2024, 6, 30), .balance = QDate(2023, 12, 31)});
        clsContabilidad conta;
        conta.NoFechaIva = c.noFechaIva;
        QString origen, texto;
        // El primer renglón está abierto; el que cae en el período cerrado es el último.
        const int n = NumeroDeError(
            [&] {
                // When the second call throws, Commit is skipped and t is destroyed during
                // unwinding; the first line, already accepted, must disappear with it.
                Transaccion t;
                QString concepto = QStringLiteral("CIERRE");
                qint64 cuenta = caja;
                conta.GrabarAsientos({}, {}, 0, cuenta, true, Importe(9), concepto, Dia(2024, 7, 1), 1, {}, {}, 0, 0, {},
                                     Importe(), Importe(), clsContabilidad::SinVencimiento(), clsContabilidad::SinUnidad, 0,
                                     Importe());
                cuenta = ventas;
                conta.GrabarAsientos({}, {}, 0, cuenta, false, Importe(9), concepto, c.fecha, 2, {}, {}, 0, 0, {}, Importe(),
                                     Importe(), clsContabilidad::SinVencimiento(), clsContabilidad::SinUnidad, 0, Importe());
                t.Commit();
            },
            &origen, &texto);
        if (c.rechazo.isEmpty()) {
            EXPECT_EQ(n, 0) << texto.toStdString();
            EXPECT_EQ(renglones(), 2);
        } else {
            // Zero lines here shows that the first one was undone too, not just that the second
            // was refused.
            EXPECT_EQ(n, Err::Negocio);
            EXPECT_EQ(texto, c.rechazo);
            EXPECT_EQ(origen, QStringLiteral("Contabilidad Cerrada"));
            EXPECT_EQ(renglones(), 0);
        }
        // Checked after both outcomes, because a transaction left open would carry over into the
        // next case.
        EXPECT_FALSE(HayTransaccion());
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(CierresAsiento);

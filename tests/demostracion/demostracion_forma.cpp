// Las filas del año de la demostración tienen la forma de las que graba el programa: el mismo
// comprobante grabado otra vez por la caja (clsCajas::grabar y su cuenta corriente, los cheques
// propios por su clase) deja los mismos renglones de asiento, de cuenta corriente, de cartera y de
// la planilla de bancos, salvo las identidades y los números que recibe al grabarse.
#include "demostracion_prueba.h"
#include "CajasPrueba.h"
#include "accounts/clsCtaCte.h"
#include "cheques/ClsCheques.h"
#include "collections/ClsLiquidacionTelefonos.h"
#include "core/base/Formato.h"
#include "core/base/Importe.h"
#include "platform/Grilla.h"
#include "treasury/clsCajas.h"
#include <QRegularExpression>

using namespace basConexiones;

namespace {

// Records again, through the program's own classes, operations that the demonstration year already
// holds, and checks that both copies leave the same rows. Each test keeps the identity of the new
// record, finds its demonstration twin and compares the two as lists of text produced by Forma.
// The three voucher tests save the voucher first, then post the current account through the same
// clsCajas object, and leave the common checks to Comparar. The telephone and interest tests call
// Forma directly, because they are tied to their rows by entry numbers and not by a MovCajaId.
class FormaDemostracion : public PruebaDemostracion {
protected:
    // A null or non-numeric value becomes 0 here without any error, so a 0 must not be taken for a
    // real identity.
    static qint64 Id(const QString& sql, const Valores& v) { return ValorConsulta(sql, v).toLongLong(); }
    /// Las filas de la consulta como texto, sin las columnas que cambian con cada grabación (las
    /// identidades, los números del comprobante y de su asiento); en los textos, el número del
    /// comprobante ("0001-00000040") queda como "#". Ordenadas: la comparación no depende del orden.
    static QStringList Forma(const QString& tabla, const QString& condicion, const Valores& v, const QStringList& ademas = {}) {
        // Written in lower case, like the extra names that are lowered below, so the whole
        // exclusion list has one case.
        static const QStringList propias{"asientoid",  "movcajaid", "ctacteid", "carterachequeid", "movcajadetalleid", "nro",
                                         "nroasiento", "nroformulario", "nrocheque"};
        // Not anchored, so it also matches inside a longer text: "FACTURA A 0003-00000101" becomes
        // "FACTURA A #". A number without the hyphen, as in "CHEQUE 10000001", is left alone and
        // has to be equal on both sides.
        static const QRegularExpression numero(QStringLiteral("\\d{4}-\\d{8}"));
        // A copy, since the static list is shared by all calls and must not collect the extra
        // columns of one comparison.
        QStringList fuera = propias;
        for (const QString& c : ademas) fuera << c.toLower();
        // Null gets a mark of its own, so a column left null on one side and holding an empty text
        // on the other shows up as a difference.
        return FilasComoTexto(tabla, condicion, v, fuera, [](const QVariant& valor) {
            QString texto = valor.isNull() ? QStringLiteral("<nulo>") : Formato::Texto(valor);
            return texto.replace(numero, QStringLiteral("#"));
        });
    }
    // Goes from a voucher to its accounting entry: the AsientoId read here is the value that
    // Comparar looks for in the NroAsiento column of Asientos and CtaCte.
    static qint64 Asiento(qint64 movCajaId) { return Id(QStringLiteral("SELECT AsientoId FROM MovCaja WHERE MovCajaId = ?"), {movCajaId}); }
    // Finds a demonstration voucher by type and number within prefix 1. The tests depend on the
    // numbering of the loaded year: (3, 2) is the one for the fees, (3, 3) the sales invoice and
    // (1, 1) the payment order.
    static qint64 Comprobante(int tipo, int nro) {
        return Id(QStringLiteral("SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = ? AND Prefijo = 1 AND Nro = ?"), {tipo, nro});
    }
    /// El asiento y la cuenta corriente de dos comprobantes, iguales salvo sus números.
    void Comparar(qint64 demo, qint64 grabado) {
        // The same condition serves both tables and both vouchers; just the bound entry number
        // changes. The checks are EXPECT, so a difference in one table does not hide those in the
        // next.
        const QString asiento = QStringLiteral("NroAsiento = ?");
        EXPECT_EQ(Forma(QStringLiteral("Asientos"), asiento, {Asiento(grabado)}), Forma(QStringLiteral("Asientos"), asiento, {Asiento(demo)}));
        // La cuenta corriente sin lo que le cambió después la aplicación que la canceló.
        const QStringList aplicacion{QStringLiteral("Saldo"), QStringLiteral("Cancelado"), QStringLiteral("FPago"), QStringLiteral("FAplica")};
        // The four columns are left out on both sides, so the freshly posted row, which nobody has
        // applied yet, can equal one that was already cancelled.
        EXPECT_EQ(Forma(QStringLiteral("CtaCte"), asiento, {Asiento(grabado)}, aplicacion),
                  Forma(QStringLiteral("CtaCte"), asiento, {Asiento(demo)}, aplicacion));
        const QString comprobante = QStringLiteral("MovCajaId = ?");
        // The voucher row is compared on this chosen list, not whole: a column of MovCaja that is
        // missing here may differ without failing the test. A new column to be checked has to be
        // added to the text.
        for (const char* columnas : {"TipoComprobanteId, Prefijo, Fecha, Fvto, ClienteId, CuentaContableId, Debe, Haber, Nota, Cotizacion"}) {
            // The subquery takes the place of the table name. It must also bring MovCajaId,
            // because the condition filters by it, and Forma then drops that column from the text.
            // The alias is there because several database engines demand one for a derived table.
            const QString t = QStringLiteral("(SELECT %1, MovCajaId FROM MovCaja) m").arg(QLatin1String(columnas));
            EXPECT_EQ(Forma(t, comprobante, {grabado}), Forma(t, comprobante, {demo}));
        }
    }
};

// Two debits of 15000, one for each member, balance the single credit of 30000. The debit lines
// fall due on 15 January, while the voucher itself carries the 5th, so the test also covers due
// dates set line by line.
TEST_P(FormaDemostracion, LaMinutaDeCuotasConSusPartes) {
    const qint64 deudores = Cuenta("01010201"), cuotas = Cuenta("04010101");
    const QDate fecha(2026, 1, 5), vence(2026, 1, 15);
    clsCajas caja;
    caja.NoFechaIva = true;   // sin comprobante de IVA, como la ventana: el IVA cerrado no lo alcanza
    // The object is passed by pointer because the posting to the current account below continues
    // on this same caja, with no identity given to it again.
    const qint64 id = grabarComprobanteCaja(
        ComprobanteCajaPrueba(3)
            .fecha(fecha)
            .columna(QStringLiteral("Fvto"), QDateTime(fecha, QTime(0, 0)))
            .nota(QStringLiteral("CUOTAS SOCIALES"))
            .columna(QStringLiteral("Cotizacion"), QVariant::fromValue(Importe()))
            .renglon(deudores, 15000, 0, QVariant(), QStringLiteral("ENERO 2026"), Parte(1))
            .enRenglon(QStringLiteral("Fvto"), QDateTime(vence, QTime(0, 0)))
            .renglon(deudores, 15000, 0, QVariant(), QStringLiteral("ENERO 2026"), Parte(2))
            .enRenglon(QStringLiteral("Fvto"), QDateTime(vence, QTime(0, 0)))
            .renglon(cuotas, 0, 30000, QVariant(), QStringLiteral("ENERO 2026")),
        &caja);
    // Stops the test here if the voucher was not saved; the posting and the comparison would
    // otherwise run with identity 0.
    ASSERT_NE(id, 0);
    QDateTime dada;
    // The empty recordsets and the zero amount say that this voucher brings no cheques or other
    // values to post.
    caja.GrabarCtaCte(Recordset(), Recordset(), Recordset(), Importe(), dada);
    Comparar(Comprobante(3, 2), id);
}

// The amounts follow from the net: 21 % of 2500000 is 525000, and both add up to the 3025000
// charged to the customer, so the entry balances.
TEST_P(FormaDemostracion, LaFacturaDeVentaConSuComprobanteDeIva) {
    const qint64 deudores = Cuenta("01010210"), ventas = Cuenta("04010102"), debito = Cuenta("02010201"), ohiggins = Parte(3);
    const QDate fecha(2026, 1, 6);
    clsCajas caja;
    caja.NoFechaIva = true;
    const qint64 id = grabarComprobanteCaja(ComprobanteCajaPrueba(3)
                                                .fecha(fecha)
                                                .columna(QStringLiteral("Fvto"), QDateTime(QDate(2026, 2, 5), QTime(0, 0)))
                                                .cliente(ohiggins)
                                                .cuenta(deudores)
                                                .nota(QStringLiteral("SERVICIO DE ALMACENAJE ENERO 2026"))
                                                .columna(QStringLiteral("Cotizacion"), QVariant::fromValue(Importe()))
                                                .renglon(deudores, 3025000, 0, QVariant(), QStringLiteral("FACTURA A 0003-00000101"))
                                                .renglon(ventas, 0, 2500000, QVariant(), QStringLiteral("SERVICIO DE ALMACENAJE"))
                                                .renglon(debito, 0, 525000, QVariant(), QStringLiteral("IVA DEBITO FISCAL")),
                                            &caja);
    ASSERT_NE(id, 0);
    // La cuenta corriente con el comprobante de IVA, como la graba la ventana de caja.
    QDateTime dada;
    // Net and rate must agree with the lines recorded above, and 3 and 101 are the prefix and
    // number of the invoice named in the first line, 0003-00000101.
    caja.GrabarCtaCteIVA(2500000, 21, 11, QStringLiteral("A"), 3, 101, Importe(), dada);
    Comparar(Comprobante(3, 3), id);
}

// Three steps in a fixed order: the voucher, then the cheque, which needs the voucher's identity,
// and last the current account, which receives the cheque's data.
TEST_P(FormaDemostracion, LaOrdenDePagoConUnChequePropio) {
    const qint64 proveedores = Cuenta("02010101"), banco = Cuenta("01010102"), energia = Parte(6);
    const QDate fecha(2026, 1, 20);
    // Read from the demonstration order and not written as a constant, so the new voucher has the
    // same amount even if the loaded figure changes.
    const Importe importe = Importe::Desde(ValorConsulta(QStringLiteral("SELECT Debe FROM MovCaja WHERE MovCajaId = ?"), {Comprobante(1, 1)}));
    // Has to be the cheque number of the demonstration: it also goes into the text "CHEQUE
    // 10000001", which Forma does not mask, although the NroCheque column itself is excluded.
    const QString numero = QStringLiteral("10000001");
    clsCajas caja;
    caja.NoFechaIva = true;
    const qint64 id = grabarComprobanteCaja(ComprobanteCajaPrueba(1)
                                                .fecha(fecha)
                                                .columna(QStringLiteral("Fvto"), QDateTime(fecha, QTime(0, 0)))
                                                .cliente(energia)
                                                .cuenta(proveedores)
                                                .nota(QStringLiteral("PAGO ENERGIA ENERO 2026"))
                                                .columna(QStringLiteral("Cotizacion"), QVariant::fromValue(Importe()))
                                                .renglon(proveedores, importe, 0, QVariant(), QStringLiteral("FACTURA A 0012-00044001"))
                                                .renglon(banco, 0, importe, QVariant(), QStringLiteral("CHEQUE ") + numero)
                                                .enRenglon(QStringLiteral("NroCheque"), numero)
                                                .enRenglon(QStringLiteral("Fvto"), QDateTime(fecha, QTime(0, 0))),
                                            &caja);
    ASSERT_NE(id, 0);
    // El cheque propio, como lo graba su ventana: el lote con su cuenta y el comprobante.
    ClsCheques cheques;
    // Opens the new batch before any field is set; all the SetCamposA calls that follow fill the
    // same row, number 1.
    cheques.Agregar();
    cheques.SetCamposA(1, QStringLiteral("CuentaContableId"), banco);
    cheques.SetCamposA(1, QStringLiteral("NroCheque"), numero);
    cheques.SetCamposA(1, QStringLiteral("FCheque"), QDateTime(fecha, QTime(0, 0)));
    cheques.SetCamposA(1, QStringLiteral("FVto"), QDateTime(fecha, QTime(0, 0)));
    cheques.SetCamposA(1, QStringLiteral("Importe"), QVariant::fromValue(importe));
    cheques.SetCamposA(1, QStringLiteral("titular"), QStringLiteral("EMPRESA PROVINCIAL DE LA ENERGIA"));
    // Takes the identity of the voucher just saved, which is what lets the CarteraCheques rows be
    // found by MovCajaId further down.
    ASSERT_TRUE(cheques.grabar(id, 0, QDateTime(fecha, QTime(0, 0)), 0, true));
    QDateTime dada;
    // Amount, date and number repeat those of the cheque saved above, so the current account and
    // the cheque portfolio speak of the same document.
    caja.GrabarCtaCte(Recordset(), chequesPrueba({{importe, fecha, numero}}), Recordset(), Importe(), dada);
    const qint64 demo = Comprobante(1, 1);
    Comparar(demo, id);
    const QString delComprobante = QStringLiteral("MovCajaId = ?");
    EXPECT_EQ(Forma(QStringLiteral("CarteraCheques"), delComprobante, {id}), Forma(QStringLiteral("CarteraCheques"), delComprobante, {demo}));
    // The bank sheet is searched by the printed name of the voucher, not by an identity.
    const QString planilla = QStringLiteral("Comprobante = ?");
    // Rebuilds that name with the number padded to eight digits: Nro 1 gives "ORDEN DE PAGO
    // 0001-00000001". The fixed 0001 matches the prefix 1 used by Comprobante. Forma later turns
    // both names into "ORDEN DE PAGO #", so they compare equal.
    const auto texto = [](qint64 m) {
        return QStringLiteral("ORDEN DE PAGO 0001-%1").arg(Id(QStringLiteral("SELECT Nro FROM MovCaja WHERE MovCajaId = ?"), {m}), 8, 10, QLatin1Char('0'));
    };
    EXPECT_EQ(Forma(QStringLiteral("PlanillaBanco"), planilla, {texto(id)}), Forma(QStringLiteral("PlanillaBanco"), planilla, {texto(demo)}));
}

// Copies the input data of one settlement into a new one, lets the class save and post it, and
// then compares what the posting produced in the detail, the entries, the current account and the
// VAT records.
TEST_P(FormaDemostracion, LaLiquidacionDeTelefonosContabilizada) {
    // La de noviembre otra vez (otro período, las mismas fechas y líneas), contabilizada por su clase.
    Recordset nov = GetRs(QStringLiteral("SELECT LiquidacionTelefonoId, FEmision, FVto, FCierre FROM LiquidacionesTelefono WHERE Periodo = ?"),
                          {QDateTime(QDate(2026, 11, 1), QTime(0, 0))});
    // One row exactly, since its identity and dates serve as the model for everything below.
    ASSERT_EQ(nov.RecordCount(), 1);
    const qint64 demo = nov.Valor(0).toLongLong();
    ClsLiquidacionTelefonos liq;
    liq.Agregar();
    // December, so that the new settlement does not share its period with the November one it
    // copies.
    liq.SetCampos(QStringLiteral("Periodo"), QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
    for (const char* c : {"FEmision", "FVto", "FCierre"}) liq.SetCampos(QLatin1String(c), nov.Valor(QLatin1String(c)));
    Recordset lineas = GetRs(QStringLiteral("SELECT * FROM LiquidacionesTelefonoDetalle WHERE LiquidacionTelefonoId = ? ORDER BY Nro"), {demo});
    // Nro is the row key in the new settlement, so each line keeps its place. Just the listed
    // columns are copied; the others are left to the class, and the comparison of the detail then
    // checks them.
    for (; !lineas.Eof(); lineas.MoveNext())
        for (const char* c : {"ClienteTelefonoId", "Abono", "Consumo", "MinLibres", "PrecioEcxendete", "Datos", "MontoPlan", "Intereses",
                              "FechaPerDesde", "FechaPerHasta"})
            liq.SetCamposA(lineas.Valor(QStringLiteral("Nro")).toLongLong(), QLatin1String(c), lineas.Valor(QLatin1String(c)));
    ASSERT_TRUE(liq.grabar());
    // Read after grabar, once the new record has its identity; GrabarLiquidacion needs it to post
    // the settlement.
    const qint64 id = liq.Campos(QStringLiteral("LiquidacionTelefonoId")).toLongLong();
    ASSERT_TRUE(liq.GrabarLiquidacion(id));
    const QStringList propias{QStringLiteral("LiquidacionTelefonoDetalleId"), QStringLiteral("LiquidacionTelefonoId"), QStringLiteral("NroFac")};
    const QString deLaLiquidacion = QStringLiteral("LiquidacionTelefonoId = ?");
    EXPECT_EQ(Forma(QStringLiteral("LiquidacionesTelefonoDetalle"), deLaLiquidacion, {id}, propias),
              Forma(QStringLiteral("LiquidacionesTelefonoDetalle"), deLaLiquidacion, {demo}, propias));
    // Reaches the entries through the NroAsiento kept in the detail lines, so a settlement with
    // several entries is compared as one set of rows.
    const QString asientos = QStringLiteral("NroAsiento IN (SELECT NroAsiento FROM LiquidacionesTelefonoDetalle WHERE LiquidacionTelefonoId = ?)");
    // Sin lo que le cambió después a la cuenta corriente la cobranza de una de las facturas.
    const QStringList fuera{QStringLiteral("IvaId"), QStringLiteral("Saldo"), QStringLiteral("Cancelado"), QStringLiteral("FPago")};
    // The check is the same statement for the three tables, so the table name is added to the
    // failure message to tell them apart.
    for (const char* tabla : {"Asientos", "CtaCte", "IVA"})
        EXPECT_EQ(Forma(QLatin1String(tabla), asientos, {id}, fuera), Forma(QLatin1String(tabla), asientos, {demo}, fuera)) << tabla;
}

TEST_P(FormaDemostracion, LosInteresesDeUnAsociado) {
    // Los de junio otra vez, con el IVA de ese mes todavía abierto.
    EjecutarDirecto(QStringLiteral("UPDATE Parametros SET FechaIVA = NULL"));
    // Comes after the UPDATE, which writes to the table directly and does not pass through the
    // Sistema object.
    Sistema().AbrirRs();
    const qint64 gomez = Parte(1);
    // Must be read before the interest is recorded. With a single entry in the range, MIN and MAX
    // coincide, so the later ASSERT_NE fails if no new entry was added.
    const qint64 demo = Id(QStringLiteral("SELECT MIN(NroAsiento) FROM Asientos WHERE NroAsiento BETWEEN 62000000 AND 62999999"), {});
    Grilla g;
    g.SetCols(4);
    g.SetRows(1);
    // The amount travels as grid text, with a comma for thousands and a point for decimals:
    // 1987.40.
    g.AgregarFila({QString::number(gomez), QStringLiteral("1"), QStringLiteral("GOMEZ JUAN CARLOS"), QStringLiteral("1,987.40")});
    clsCtaCte().GrabarInterese(g, QDate(2026, 6, 30));
    const qint64 nuevo = Id(QStringLiteral("SELECT MAX(NroAsiento) FROM Asientos WHERE NroAsiento BETWEEN 62000000 AND 62999999"), {});
    ASSERT_NE(nuevo, demo);
    const QString asiento = QStringLiteral("NroAsiento = ?");
    const QStringList aplicacion{QStringLiteral("Saldo"), QStringLiteral("Cancelado"), QStringLiteral("FPago"), QStringLiteral("FAplica")};
    // La nota nueva lleva el número siguiente del contador.
    EXPECT_EQ(Forma(QStringLiteral("Asientos"), asiento, {nuevo}).replaceInStrings(QStringLiteral("DEUDOR 2"), QStringLiteral("DEUDOR 1")),
              Forma(QStringLiteral("Asientos"), asiento, {demo}));
    EXPECT_EQ(Forma(QStringLiteral("CtaCte"), asiento, {nuevo}, aplicacion), Forma(QStringLiteral("CtaCte"), asiento, {demo}, aplicacion));
    // The demonstration note took number 1 and this one number 2, so the counter has to end at 2.
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT NDAInteres FROM Parametros")).toInt(), 2);
}

// Cases written with TEST_P do not run until their suite is instantiated with parameters.
ERP_INSTANCIAR_MOTORES(FormaDemostracion);

} // namespace

// La grabación del recibo o de la orden de pago de la solapa de cobranzas de la cuenta corriente:
// encabezado, renglones, asiento, cuenta corriente, cheques, libro de IVA y aplicación, en una sola
// transacción; sus números y lo que queda cuando algo falla.
#include "cobranza_ctacte_prueba.h"
#include "ProcesoHijo.h"
#include "cheques/ClsCheques.h"
#include "core/base/Formato.h"
#include <QTabWidget>
#include <QTest>

namespace {

// Checks what saving a receipt or payment order leaves in the database. A test seeds open items
// for a customer, opens the collection, ticks items with CargarCon, fills payment lines with
// Renglon and then saves, either through CmdData(7) or by calling GRABAR_MOVIMIENTO. The answers
// to dialogs, such as the payment date or a Yes or No, are queued before the save that asks for
// them. Results are read back with SQL as text rows joined by "|", so one comparison covers
// values, order and number of rows.
class CobranzaCtaCteGrabar : public PruebaCobranzaCtaCte {
protected:
    /// La fecha de pago que pregunta la aplicación.
    void FechaDePago() { dialogos().ResponderEntrada("15/04/2024"); }
    // Relies on ids that grow: the highest MovCajaId is the movement just saved, even when a test
    // has seeded older ones.
    qint64 UltimoMovCaja() { return ValorConsulta("SELECT MAX(MovCajaId) FROM MovCaja").toLongLong(); }
    // Puts each cash line next to the journal entry it points to, so a wrong account or a swapped
    // debit and credit shows up in the same string. The LEFT JOIN keeps a line that has no entry,
    // which an inner join would silently drop. Ordering by id gives the order of writing: the
    // customer's line (Nro 1) first, then the payment lines (Nro 2).
    QStringList Renglones(qint64 mov) {
        return Filas("SELECT d.Nro, d.CuentaContableId, d.Debe, d.Haber, d.NroCheque, d.BancoId, a.CuentaContableId AS Asentada, a.Debe AS AD, "
                     "a.Haber AS AH FROM MovCajaDetalle d LEFT JOIN Asientos a ON a.AsientoId = d.AsientoId WHERE d.MovCajaId = ? "
                     "ORDER BY d.MovCajaDetalleId",
                     {"Nro", "CuentaContableId", "Debe:N", "Haber:N", "NroCheque", "BancoId", "Asentada", "AD:N", "AH:N"}, {mov});
    }
    // Filters by journal number because the seeded open items live in the same table; what comes
    // back is what the save added. The ":N" columns come out with two decimals, and a null one
    // comes out blank.
    QStringList FilasCtaCte(qint64 asiento) {
        return Filas("SELECT TipoComprobanteId, Importe, DH, Cancelado, Saldo, Prefijo, Nro, Letra, Detalle FROM CtaCte WHERE NroAsiento = ? "
                     "ORDER BY CtaCteId",
                     {"TipoComprobanteId", "Importe:N", "DH", "Cancelado", "Saldo:N", "Prefijo", "Nro", "Letra", "Detalle"}, {asiento});
    }
    /// Tipea en una celda de las formas de pago, tecla por tecla (la solapa a la vista), y la deja con Enter.
    void Tipear(int fila, int col, const QString& texto) {
        // The grid may sit on a tab that is not the current one, so the loop below looks for the
        // page that contains it and selects it before any key is sent.
        Grilla& g = *w_->fgFP;
        for (int i = 0; i < w_->SSTab->count(); ++i)
            if (w_->SSTab->widget(i)->isAncestorOf(&g)) w_->SSTab->setCurrentIndex(i);
        // Lets the tab change and its pending layout take effect before scrolling to the cell.
        QApplication::processEvents();
        g.scrollTo(g.model()->index(fila, col));
        // A fatal assertion in a void helper returns from the helper alone: the calling test is
        // marked as failed but goes on with its next line.
        ASSERT_TRUE(TipearEnCelda(g, fila, col, texto)) << "la celda " << fila << "," << col << " no se edita";
    }
    // Counts rows over the tables a save writes to, so 0 means that nothing was left behind. It
    // sees inserts, not updates: a test that must prove an item was not touched also reads its
    // Cancelado or Saldo.
    qint64 TodoLoEscrito() {
        qint64 n = 0;
        for (const char* t : {"MovCaja", "MovCajaDetalle", "Asientos", "CarteraCheques", "IVA", "AplicacionesPago", "AplicacionesPagoDetalle"})
            n += Contar(QString::fromLatin1(t));
        // CtaCte already holds the seeded items, so the count takes just the rows whose journal
        // number is in the range that saving uses, from 10000000 up.
        return n + ValorConsulta("SELECT COUNT(*) FROM CtaCte WHERE NroAsiento >= 10000000").toLongLong();
    }
};

// The plain case: an item of 1,000 paid with exactly 1,000 in cash, followed through each table
// that the receipt touches.
TEST_P(CobranzaCtaCteGrabar, UnReciboExactoSaldaTodoConSuAsientoYSusRenglones) {
    qint64 item = 0;
    fila(perez, "01/03/2024", &item).debe(1000);
    CobranzaCtaCte& c = Cobranza();
    ASSERT_TRUE(CargarCon(c, {"1,000.00"}));
    Renglon(c, 1, "EFECTIVO", "CAJA 7 - 01010101", "1000");
    w_->TxtData(18)->setText("PAGO DE MARZO");
    FechaDePago();
    Pulsar(w_->CmdData(7));   // el botón de la ventana
    EXPECT_TRUE(Mostro(dialogos(), "Proceso realizado"));
    // Paid and selected amounts match, so the question about a partial cancellation must not come
    // up.
    EXPECT_FALSE(Mostro(dialogos(), "Ingreso menos importe que el seleccionado en la aplicacion. Confirma cancelacion parcial?"));
    const qint64 mov = UltimoMovCaja();
    EXPECT_EQ(impresos, QList<qint64>{mov});
    // With no earlier movements the receipt takes number 1 and journal number 10000001. Debit and
    // credit of the header are equal, and the JOIN also proves that the movement points to its
    // application, which ends with Tomado in 1.
    EXPECT_EQ(Filas("SELECT m.Fecha, m.TipoComprobanteId, m.Prefijo, m.Nro, m.NroFormulario, m.AsientoId, m.ClienteId, m.Debe, m.Haber, m.Fvto, "
                    "m.MonedaId, m.Nota, a.Tomado, a.ClienteId AS AC FROM MovCaja m JOIN AplicacionesPago a ON a.AplicacionPagoId = m.AplicacionPagoId",
                    {"Fecha", "TipoComprobanteId", "Prefijo", "Nro", "NroFormulario", "AsientoId", "ClienteId", "Debe:N", "Haber:N", "Fvto", "MonedaId",
                     "Nota", "Tomado", "AC"}),
              QStringList{QString("15/04/2024|2|3|1|1|10000001|%1|1000.00|1000.00|15/04/2024|1|PAGO DE MARZO|1|%1").arg(perez)});
    // Double entry of a receipt: the receivables account is credited and the cash account debited,
    // 1,000 each, with the same figures in the cash line and in its journal entry.
    EXPECT_EQ(Renglones(mov), (QStringList{QString("1|%1|0.00|1000.00|||%1|0.00|1000.00").arg(deudores),
                                           QString("2|%1|1000.00|0.00|||%1|1000.00|0.00").arg(caja7)}));
    // DISTINCT folds the entries into one row only if they share number, concept, note, customer
    // and date; a difference in one of them would give a second row.
    EXPECT_EQ(Filas("SELECT DISTINCT NroAsiento, Concepto, NotaExplicativa, ClienteId, Fecha FROM Asientos", {"NroAsiento", "Concepto", "NotaExplicativa", "ClienteId", "Fecha"}),
              QStringList{QString("10000001|RECIBO N°3-1|PAGO DE MARZO|%1|15/04/2024").arg(perez)});
    // The receipt's own row is born cancelled and with no balance because nothing is left over.
    // The note is stored inside quotation marks.
    EXPECT_EQ(FilasCtaCte(10000001), QStringList{"2|1000.00|0|1||3|1||\"PAGO DE MARZO\""});
    EXPECT_EQ(EnCtaCte(item, "Cancelado"), "1");
    EXPECT_EQ(EnCtaCte(item, "FPago"), "15/04/2024");
    // Al final la cuenta se consulta de nuevo: la solapa vuelve a los ítems, ya sin el pagado.
    EXPECT_EQ(FilaCP("1,000.00"), -1);
    EXPECT_FALSE(w_->CmdData(7)->isVisibleTo(w_->fraCP));
}

// Payments of 300 + 500 + 400 make 1,200 against an item of 1,000, so 200 are left over and need a
// place to stay.
TEST_P(CobranzaCtaCteGrabar, ElSobranteQuedaEnElPrimerChequeYLosChequesEntranEnCartera) {
    fila(perez, "01/03/2024").debe(1000);
    CobranzaCtaCte& c = Cobranza();
    ASSERT_TRUE(CargarCon(c, {"1,000.00"}));
    Renglon(c, 1, "CHEQUE", "CHEQUES - 01010201", "300", {"1111", "007-GALICIA", "12", "10/04/2024", "10/05/2024", "20-11111111-2", "ACME SA"});
    Renglon(c, 2, "CHEQUE", "CHEQUES - 01010201", "500", {"2222", "011-NACION", "", "11/04/2024", "11/05/2024", "", ""});
    Renglon(c, 3, "EFECTIVO", "CAJA 7 - 01010101", "400");
    // What remains to be paid is the selected amount less the payments: 1,000 - 1,200 = -200. A
    // negative figure here means a surplus.
    EXPECT_EQ(w_->TxtData(14)->text(), "-200.00");
    // Yes to leaving the surplus on account; the answer has to be waiting before the save asks.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    FechaDePago();
    c.GRABAR_MOVIMIENTO();
    EXPECT_TRUE(Mostro(dialogos(), "Ingreso mas importe que el seleccionado en la aplicacion. Deja a cuenta el sobrante?"));
    const qint64 mov = UltimoMovCaja();
    EXPECT_EQ(ValorConsulta("SELECT Debe FROM MovCaja").toString().toDouble(), 1200.0);
    // Each cheque gets its own row and the cash another. The 200 surplus stays as the balance of
    // the first cheque, which is therefore the one row left uncancelled.
    EXPECT_EQ(FilasCtaCte(10000001), (QStringList{"2|300.00|0|0|200.00|3|1||", "2|500.00|0|1||3|1||", "2|400.00|0|1||3|1||"}));
    // The bank is stored as the code before the dash ("007-GALICIA" gives 007). FECHA is the
    // payment date, while FCheque and FVto come from the payment line. Blank optional cells, such
    // as the branch and holder of the second cheque, stay blank.
    EXPECT_EQ(Filas("SELECT MovCajaId, BancoId, NroCheque, Sucursal, FECHA, FCheque, FVto, Importe, titular, CUITLibrador, CarteraChequeEstadoId, Nro, "
                    "CtaCarteraId FROM CarteraCheques ORDER BY CarteraChequeId",
                    {"MovCajaId", "BancoId", "NroCheque", "Sucursal", "FECHA", "FCheque", "FVto", "Importe:N", "titular", "CUITLibrador",
                     "CarteraChequeEstadoId", "Nro", "CtaCarteraId"}),
              (QStringList{QString("%1|007|1111|12|15/04/2024|10/04/2024|10/05/2024|300.00|ACME SA|20-11111111-2|1|1|%2").arg(mov).arg(cheques),
                           QString("%1|011|2222||15/04/2024|11/04/2024|11/05/2024|500.00|||1|1|%2").arg(mov).arg(cheques)}));
    const QStringList r = Renglones(mov);
    ASSERT_EQ(r.size(), 4);
    // The customer is credited with the 1,200 received, not with the 1,000 that the item needed.
    EXPECT_EQ(r[0], QString("1|%1|0.00|1200.00|||%1|0.00|1200.00").arg(deudores));
    EXPECT_EQ(r[1], QString("2|%1|300.00|0.00|1111|007|%1|300.00|0.00").arg(cheques));
    EXPECT_EQ(r[3], QString("2|%1|400.00|0.00|||%1|400.00|0.00").arg(caja7));
}

// Items of 600 and 400 are paid with 800. The missing 200 are taken from the last item, so the
// first is paid in full and the second keeps 200 open.
TEST_P(CobranzaCtaCteGrabar, UnPagoParcialReduceLaAplicacionDesdeElUltimoItem) {
    qint64 primero = 0, segundo = 0;
    fila(perez, "01/03/2024", &primero).debe(600);
    fila(perez, "02/03/2024", &segundo).debe(400);
    CobranzaCtaCte& c = Cobranza();
    ASSERT_TRUE(CargarCon(c, {"600.00", "400.00"}));
    Renglon(c, 1, "TRANSFERENCIA", "BANCO - 01020101", "800", {"TR-55"});
    // No: nada se escribe.
    dialogos().ResponderMensaje(Dialogos::RespNo);
    // Answering No must leave the collection usable: the same object is saved again below with
    // Yes, without loading the items a second time.
    c.GRABAR_MOVIMIENTO();
    EXPECT_TRUE(Mostro(dialogos(), "Ingreso menos importe que el seleccionado en la aplicacion. Confirma cancelacion parcial?"));
    EXPECT_EQ(TodoLoEscrito(), 0);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    FechaDePago();
    c.GRABAR_MOVIMIENTO();
    // Debe is the part applied and Saldo what stays open: 600 and 0 for the first item, 200 and
    // 200 for the second.
    EXPECT_EQ(Filas("SELECT MoNumero, Debe, Saldo FROM AplicacionesPagoDetalle ORDER BY Nro", {"MoNumero", "Debe:N", "Saldo:N"}),
              (QStringList{QString("%1|600.00|0.00").arg(primero), QString("%1|200.00|200.00").arg(segundo)}));
    // The open items follow the application: one is cancelled, the other stays open with its new
    // balance of 200.
    EXPECT_EQ(Filas("SELECT Cancelado, Saldo FROM CtaCte WHERE CtaCteId IN (?, ?) ORDER BY CtaCteId", {"Cancelado", "Saldo:N"}, {primero, segundo}),
              (QStringList{"1|0.00", "0|200.00"}));
    // The number typed for the transfer travels in NroCheque, although the line is not a cheque.
    EXPECT_EQ(Renglones(UltimoMovCaja()),
              (QStringList{QString("1|%1|0.00|800.00|||%1|0.00|800.00").arg(deudores), QString("2|%1|800.00|0.00|TR-55||%1|800.00|0.00").arg(banco)}));
    // The receipt's own row is cancelled in full: in a partial payment the balance stays on the
    // item, not on the receipt.
    EXPECT_EQ(FilasCtaCte(10000001), QStringList{"2|800.00|0|1||3|1||"});
}

// A credit of 1,000 shows as -1,000.00 and is settled by a payment order: a cheque of 350 taken
// from the portfolio plus a transfer of 650.
TEST_P(CobranzaCtaCteGrabar, UnaOrdenDePagoNumeradaEntregaElChequeDeCartera) {
    const qint64 enCartera = crearFila(QStringLiteral("CarteraCheques"), QStringLiteral("CarteraChequeId"),
                                       {{"BancoId", "011"}, {"NroCheque", "778899"}, {"Importe", 350}, {"FECHA", QDateTime(QDate(2024, 4, 2), QTime(0, 0))},
                                        {"FVto", QDateTime(QDate(2024, 5, 1), QTime(0, 0))}, {"CarteraChequeEstadoId", 1}, {"CtaCarteraId", cheques}});
    // Takes the place of the search window and always picks the seeded cheque: its id, its bank
    // joined to the id by "@", and its number.
    CobranzaCtaCte::SetBuscadorCartera([&](QLineEdit* t1, QLineEdit* t2, QLineEdit* t3, qint64) {
        t1->setText(QString::number(enCartera));
        t2->setText("011-NACION@" + QString::number(enCartera));
        t3->setText("778899");
    });
    fila(perez, "01/03/2024").haber(1000).tipo(10);
    auto preparar = [&](CobranzaCtaCte& c) {
        EXPECT_TRUE(CargarCon(c, {"-1,000.00"}));
        // The amount is left empty because the cheque chosen with F1 brings its own 350.
        Renglon(c, 1, "CHEQUE", "CHEQUES - 01010201", "");
        w_->fgFP->Select(1, CobranzaCtaCte::fpImporte);
        int f1 = 112;
        c.fgFP_KeyDown(f1, 0);
        w_->fgFP->Select(1, CobranzaCtaCte::fpNumero);
        Renglon(c, 2, "TRANSFERENCIA", "BANCO - 01020101", "650", {"TR-9"});
    };
    // El cheque que otro puesto ya entregó detiene la grabación y no deja nada.
    {
        CobranzaCtaCte& c = Cobranza();
        preparar(c);
        // The state changes after the cheque was picked, as if another workstation had delivered
        // it in the meantime. The save therefore has to look at the current state and not trust
        // what was loaded in the grid.
        basConexiones::EjecutarDirecto("UPDATE CarteraCheques SET CarteraChequeEstadoId = 2 WHERE CarteraChequeId = ?", {enCartera});
        FechaDePago();
        // The seeded cheque is itself a row of CarteraCheques, so the total is compared with the
        // one from before and not with 0.
        const qint64 antes = TodoLoEscrito();
        QString origen, texto;
        const int32_t error = NumeroDeError([&] { c.GRABAR_MOVIMIENTO(); }, &origen, &texto);
        EXPECT_EQ(error, Err::Negocio);
        EXPECT_EQ(texto, "El cheque 778899 ya no está en cartera");
        EXPECT_EQ(TodoLoEscrito(), antes);
        // Puts the cheque back in state 1 so the second attempt can deliver it.
        basConexiones::EjecutarDirecto("UPDATE CarteraCheques SET CarteraChequeEstadoId = 1 WHERE CarteraChequeId = ?", {enCartera});
    }
    CobranzaCtaCte& c = Cobranza();
    preparar(c);
    FechaDePago();
    c.GRABAR_MOVIMIENTO();
    const qint64 mov = UltimoMovCaja();
    // A payment order is saved as type 1 and a receipt as type 2; the concept of the journal
    // entries changes with it.
    EXPECT_EQ(ValorConsulta("SELECT TipoComprobanteId FROM MovCaja WHERE MovCajaId = ?", {mov}).toInt(), 1);
    EXPECT_EQ(ValorConsulta("SELECT DISTINCT Concepto FROM Asientos").toString(), "ORDEN DE PAGO N°3-1");
    // Delivering the cheque updates its existing row: state 2, plus the movement and the customer
    // it went out to. No second cheque row appears.
    EXPECT_EQ(Filas("SELECT CarteraChequeEstadoId, MovCajaIdEgreso, ClienteIdEgreso FROM CarteraCheques", {"CarteraChequeEstadoId", "MovCajaIdEgreso", "ClienteIdEgreso"}),
              QStringList{QString("2|%1|%2").arg(mov).arg(perez)});
    // Cada renglón numerado da su fila; no hay fila sin documento.
    EXPECT_EQ(FilasCtaCte(10000001), (QStringList{"1|350.00|1|1||3|1||", "1|650.00|1|1||3|1||"}));
    // The mirror image of a receipt: receivables debited with 1,000, cheques and bank credited
    // with 350 and 650. NroCheque stays blank in these lines, so the numbers 778899 and TR-9 are
    // not looked for here.
    EXPECT_EQ(Renglones(mov), (QStringList{QString("1|%1|1000.00|0.00|||%1|1000.00|0.00").arg(deudores),
                                           QString("2|%1|0.00|350.00|||%1|0.00|350.00").arg(cheques),
                                           QString("2|%1|0.00|650.00|||%1|0.00|650.00").arg(banco)}));
}

// Withholdings of 50 + 30 + 20 and 900 in cash cover the 1,000. The two lines with a certificate
// number reach the IVA table and the one without a number does not.
TEST_P(CobranzaCtaCteGrabar, LosCertificadosDeRetencionVanAlLibroDeIva) {
    fila(perez, "01/03/2024").debe(1000);
    CobranzaCtaCte& c = Cobranza();
    ASSERT_TRUE(CargarCon(c, {"1,000.00"}));
    Renglon(c, 1, "RET. GANANCIAS", "RET GAN 7 - 01050101", "50", {"123", "", "", "10/04/2024"});
    Renglon(c, 2, "RET. ING. BRUTOS", "RET IB - 01050201", "30", {"77", "", "", "11/04/2024"});
    Renglon(c, 3, "RET. ING. BRUTOS", "RET IB - 01050201", "20");   // sin número: no es certificado
    Renglon(c, 4, "EFECTIVO", "", "900");
    w_->fgFP->SetTextMatrix(4, CobranzaCtaCte::fpCuenta, "CAJA 7 - 01010101");   // elegida sin dejar la celda
    FechaDePago();
    c.GRABAR_MOVIMIENTO();
    const qint64 mov = UltimoMovCaja();
    // The account of the fourth line was written straight into the cell, so its id had to be
    // worked out from the text while saving. Finding the 900 under caja7 proves it.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM MovCajaDetalle WHERE CuentaContableId = ? AND Debe = 900", {caja7}).toLongLong(), 1);
    // Income tax withholdings go in as type 40 and gross income ones as type 41, each with its
    // amount in its own column and in Total. Fecha is the certificate's date; DDJJ and FCarga take
    // the payment date.
    EXPECT_EQ(Filas("SELECT CuentaContableId, ClienteId, TipoComprobanteId, Fecha, DDJJ, Letra, Prefijo, Nro, RGanancias, RIngBrutos, RIVA, Total, "
                    "NroAsiento, FCarga, MovCajaId FROM IVA ORDER BY IvaId",
                    {"CuentaContableId", "ClienteId", "TipoComprobanteId", "Fecha", "DDJJ", "Letra", "Prefijo", "Nro", "RGanancias:N", "RIngBrutos:N",
                     "RIVA:N", "Total:N", "NroAsiento", "FCarga", "MovCajaId"}),
              (QStringList{QString("%1|%2|40|10/04/2024|15/04/2024||0|123|50.00|||50.00|10000001|15/04/2024|%3").arg(retGan7).arg(perez).arg(mov),
                           QString("%1|%2|41|11/04/2024|15/04/2024||0|77||30.00||30.00|10000001|15/04/2024|%3").arg(retIB).arg(perez).arg(mov)}));
    // Lo que no es cheque va a una sola fila sin documento.
    EXPECT_EQ(FilasCtaCte(10000001), QStringList{"2|1000.00|0|1||3|1||"});
}

// The next number is one more than the highest found in both tables: 10000050 in the journal beats
// 10000040 in the cash movements and gives 10000051. The entry 12000007 is higher still and does
// not count, so the search has an upper limit.
TEST_P(CobranzaCtaCteGrabar, ElNumeroDeAsientoSigueAlMayorDeCajaYDelDiario) {
    crearFila(QStringLiteral("Asientos"), QStringLiteral("AsientoId"), {{"NroAsiento", 10000050}, {"CuentaContableId", deudores}});
    crearFila(QStringLiteral("Asientos"), QStringLiteral("AsientoId"), {{"NroAsiento", 12000007}, {"CuentaContableId", deudores}});
    crearFila(QStringLiteral("MovCaja"), QStringLiteral("MovCajaId"), {{"AsientoId", 10000040}, {"TipoComprobanteId", 2}, {"Nro", 1541}, {"Prefijo", 2}});
    crearFila(QStringLiteral("MovCaja"), QStringLiteral("MovCajaId"), {{"AsientoId", 9000000}, {"TipoComprobanteId", 1}, {"Nro", 77}, {"Prefijo", 3}});
    {
        // Asking for the number inside a transaction that writes nothing does not use it up: the
        // save below gets the same 10000051.
        basConexiones::Transaccion t;
        EXPECT_EQ(CobranzaCtaCte::SiguienteAsiento(), 10000051);
    }
    fila(perez, "01/03/2024").debe(100);
    CobranzaCtaCte& c = Cobranza();
    ASSERT_TRUE(CargarCon(c, {"100.00"}));
    Renglon(c, 1, "EFECTIVO", "CAJA 7 - 01010101", "100");
    FechaDePago();
    c.GRABAR_MOVIMIENTO();
    // The receipt number follows 1541, the last one of type 2, although that movement has prefix 2
    // and the new one has prefix 3. The 77 belongs to type 1 and plays no part.
    EXPECT_EQ(Filas("SELECT AsientoId, Nro FROM MovCaja WHERE MovCajaId = ?", {"AsientoId", "Nro"}, {UltimoMovCaja()}), QStringList{"10000051|1542"});
    EXPECT_EQ(ValorConsulta("SELECT DISTINCT Concepto FROM Asientos WHERE NroAsiento = 10000051").toString(), "RECIBO N°3-1542");
}

// Dos programas toman a la vez 40 números cada uno: ninguno lee el mismo mayor.
TEST_P(CobranzaCtaCteGrabar, DosProgramasALaVezNoRepitenElNumeroDeAsiento) {
    // Each child process gets the connection string of the test database and how many numbers to
    // take. Both are launched before waiting for either, so that their work can overlap.
    const QStringList args{QStringLiteral("cobranzaAsientos"), bases().Cadena(), QStringLiteral("40")};
    auto a = LanzarHijo(args);
    auto b = LanzarHijo(args);
    for (auto* p : {a.get(), b.get()}) {
        // The limit is in milliseconds: four minutes for each process.
        ASSERT_TRUE(p->waitForFinished(240000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    // 2 x 40 = 80 rows with 80 different numbers from 10000001 to 10000080: no repeats and no
    // gaps.
    EXPECT_EQ(Filas("SELECT COUNT(*) AS n, COUNT(DISTINCT NroAsiento) AS d, MIN(NroAsiento) AS a, MAX(NroAsiento) AS b FROM Asientos", {"n", "d", "a", "b"}),
              QStringList{"80|80|10000001|10000080"});
}

// The first attempt adds up to 600 + 100 = 700, so the partial question comes first and the
// missing account is noticed afterwards.
TEST_P(CobranzaCtaCteGrabar, UnaLineaSinCuentaNoEscribeNadaYElReintentoReduceUnaSolaVez) {
    fila(perez, "01/03/2024").debe(1000);
    CobranzaCtaCte& c = Cobranza();
    ASSERT_TRUE(CargarCon(c, {"1,000.00"}));
    Renglon(c, 1, "EFECTIVO", "CAJA 7 - 01010101", "600");
    Renglon(c, 2, "RET. GANANCIAS", "", "100");
    // La línea sin cuenta detiene todo, después de la pregunta del parcial.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    c.GRABAR_MOVIMIENTO();
    EXPECT_TRUE(Mostro(dialogos(), "Falta ingresas una cuenta contable en la linea  2"));
    EXPECT_EQ(TodoLoEscrito(), 0);
    // Sin la línea, el reintento reduce la aplicación por los 400 que faltan, una vez.
    w_->fgFP->SetTextMatrix(2, CobranzaCtaCte::fpImporte, "");
    dialogos().ResponderMensaje(Dialogos::RespSi);
    FechaDePago();
    c.GRABAR_MOVIMIENTO();
    // 600 applied and 400 open add up to the original 1,000: the reduction of 300 accepted in the
    // failed attempt was not carried into this one.
    EXPECT_EQ(Filas("SELECT Debe, Saldo FROM AplicacionesPagoDetalle", {"Debe:N", "Saldo:N"}), QStringList{"600.00|400.00"});
}

// El importe de una forma de pago se lee entero: uno que no es una cifra no borra la cifra del renglón
// sin decirlo (antes "１０００" quedaba vacío y el recibo se grababa por menos): vuelve a la que tenía,
// se dice y no se graba nada; "1.000,00" es 1000.
TEST_P(CobranzaCtaCteGrabar, UnImporteDeFormaDePagoQueNoEsUnaCifraNoSeBorraNiSeGraba) {
    fila(perez, "01/03/2024").debe(1000);
    CobranzaCtaCte& c = Cobranza();
    ASSERT_TRUE(CargarCon(c, {"1,000.00"}));
    Renglon(c, 1, "EFECTIVO", "CAJA 7 - 01010101", "600");
    EXPECT_EQ(w_->fgFP->TextMatrix(1, CobranzaCtaCte::fpImporte), "600.00");
    dialogos().Limpiar();
    // These are full-width digits: they look like 1000 but do not count as a figure, so the line
    // goes back to its 600.00.
    Renglon(c, 1, "EFECTIVO", "CAJA 7 - 01010101", "１０００");
    EXPECT_EQ(w_->fgFP->TextMatrix(1, CobranzaCtaCte::fpImporte), "600.00");
    EXPECT_TRUE(Mostro(dialogos(), Formato::LeerCifra(QStringLiteral("１０００")).Aviso(QStringLiteral("El importe de la línea 1"))));
    // Lo que quedó sin dejar la celda también se controla al grabar.
    w_->fgFP->SetTextMatrix(1, CobranzaCtaCte::fpImporte, "1000abc");
    dialogos().Limpiar();
    c.GRABAR_MOVIMIENTO();
    EXPECT_TRUE(Mostro(dialogos(), Formato::LeerCifra(QStringLiteral("1000abc")).Aviso(QStringLiteral("El importe de la línea 1"))));
    EXPECT_EQ(TodoLoEscrito(), 0);
    // Point for thousands and comma for decimals is accepted and shown again in the grid's own
    // format, 1,000.00. It also replaces the invalid text left in the cell.
    Renglon(c, 1, "EFECTIVO", "CAJA 7 - 01010101", "1.000,00");
    EXPECT_EQ(w_->fgFP->TextMatrix(1, CobranzaCtaCte::fpImporte), "1,000.00");
    FechaDePago();
    c.GRABAR_MOVIMIENTO();
    EXPECT_EQ(Filas("SELECT Debe, Saldo FROM AplicacionesPagoDetalle", {"Debe:N", "Saldo:N"}), QStringList{"1000.00|0.00"});
}

// Un recibo en cero que no cancela nada no se escribe: sin formas de pago lo elegido quedaría sin
// cancelar, y un ítem tildado con importe 0 tampoco cancela. Se dice antes de preguntar nada.
TEST_P(CobranzaCtaCteGrabar, UnReciboEnCeroQueNoCancelaNadaNoSeGraba) {
    fila(perez, "01/03/2024").debe(1000);
    fila(perez, "02/03/2024").debe(300);
    CobranzaCtaCte& c = Cobranza();
    ASSERT_TRUE(CargarCon(c, {"1,000.00"}));
    const QString rechazo = "No se graba un recibo en cero que no cancela nada: ingrese las formas de pago o elija los comprobantes que "
                            "se compensan.";
    dialogos().Limpiar();
    Pulsar(w_->CmdData(7));
    // Comparing the whole list of messages, and not just looking for one, proves that neither the
    // partial question nor the date was asked before the rejection.
    EXPECT_EQ(dialogos().Textos(), QStringList{rechazo});
    EXPECT_EQ(TodoLoEscrito(), 0);
    EXPECT_TRUE(impresos.isEmpty());

    // Un ítem tildado con su importe a cancelar en 0.
    Consultar();
    // The row is looked up after the new query, since the grid has been filled again.
    const int f = FilaCP("300.00");
    ASSERT_GT(f, 0);
    w_->FgrCP->SetTextMatrix(f, CobranzaCtaCte::cpImporte, "0");
    c.FgrCP_LeaveCell(f, CobranzaCtaCte::cpImporte);
    // Typing an amount ticks the row even when it is 0, which is how an item gets selected without
    // cancelling anything.
    ASSERT_EQ(w_->FgrCP->TextMatrix(f, CobranzaCtaCte::cpElegido), "-1");
    // A ticked row is enough to move on to the payment lines; the zero amount is stopped later, at
    // saving.
    ASSERT_TRUE(c.CargarFormaPago());
    dialogos().Limpiar();
    c.GRABAR_MOVIMIENTO();
    EXPECT_EQ(dialogos().Textos(), QStringList{rechazo});
    EXPECT_EQ(TodoLoEscrito(), 0);
}

// Una factura y su nota de crédito se compensan: el total elegido es cero y el recibo en cero las
// cancela a las dos, con su único renglón de la parte.
TEST_P(CobranzaCtaCteGrabar, DosItemsQueSeCompensanGrabanUnReciboEnCeroQueLosCancela) {
    qint64 factura = 0, nota = 0;
    fila(perez, "01/03/2024", &factura).debe(500);
    fila(perez, "05/03/2024", &nota).haber(500);
    CobranzaCtaCte& c = Cobranza();
    ASSERT_TRUE(CargarCon(c, {"500.00", "-500.00"}));
    FechaDePago();
    c.GRABAR_MOVIMIENTO();
    EXPECT_TRUE(Mostro(dialogos(), "Proceso realizado"));
    // The movement keeps its customer line with zero on both sides; with no payment lines there is
    // no second one.
    EXPECT_EQ(Renglones(UltimoMovCaja()), QStringList{QString("1|%1|0.00|0.00|||%1|0.00|0.00").arg(deudores)});
    EXPECT_EQ(Filas("SELECT Cancelado FROM CtaCte WHERE CtaCteId IN (?, ?) ORDER BY CtaCteId", {"Cancelado"}, {factura, nota}),
              (QStringList{"1", "1"}));
}

// Quien solo consulta la cuenta corriente (la función de su ítem en 0) no graba la cobranza.
TEST_P(CobranzaCtaCteGrabar, QuienSoloConsultaLaCuentaCorrienteNoGrabaLaCobranza) {
    using basConexiones::EjecutarDirecto;
    // Users, profiles and menus live in the system database, so these inserts name it explicitly.
    const QString s = QString::fromLatin1(BasesPrueba::Sistema);
    EjecutarDirecto("INSERT INTO Parametros (Empresa, EmpresaFantasia, Direccion, Telefono, cuit, IngBrutos, Actividad, EmpresaId, Localidad, "
                    "provincia, codpostal, NroAgenteIBrutos) VALUES ('Cooperativa de Prueba', '', 'Mitre 10', '4444', '30-11111111-1', '1234', "
                    "'Servicios', 1, 'Rosario', 'Santa Fe', '2000', '77')",
                    {}, s);
    EjecutarDirecto("INSERT INTO Menu (Nombre, sistemaid, borrado) VALUES ('mnuResumenCta', 4, 0)", {}, s);
    // The password is stored as a hash, so the login further down can use the plain text
    // "consulta".
    EjecutarDirecto("INSERT INTO Usuarios (UsuarioId, Nombre, PassWord, Deshabilitado) VALUES (7, 'CONSULTA', ?, 0)",
                    {basFunciones::HashClave("consulta")}, s);
    EjecutarDirecto("INSERT INTO Perfiles (PerfilId, Nombre, UsuarioFacturacion) VALUES (3, 'Consultas', 0)", {}, s);
    EjecutarDirecto("INSERT INTO perfilesmenu (PerfilId, MenuId, nombremenu, sistemaid) SELECT 3, MenuId, Nombre, 4 FROM Menu", {}, s);
    EjecutarDirecto("INSERT INTO PerfilesUsuarios (PerfilId, UsuarioId, SistemaId) VALUES (3, 7, 4)", {}, s);
    // Function 0 on the menu item lets this profile look but not modify; this row is what makes
    // both buttons refuse.
    EjecutarDirecto("INSERT INTO PerfilesFunciones (PerfilId, MenuId, FuncionId) SELECT 3, MenuId, 0 FROM Menu", {}, s);
    // A result of 0 means the login was accepted; from here on permissions are those of this user.
    ASSERT_EQ(basUsuarios::VrificaUsuario("consulta", "consulta"), 0);

    fila(perez, "01/03/2024").debe(1000);
    CobranzaCtaCte& c = Cobranza();
    ASSERT_TRUE(CargarCon(c, {"1,000.00"}));
    Renglon(c, 1, "EFECTIVO", "CAJA 7 - 01010101", "1000");
    dialogos().Limpiar();
    Pulsar(w_->CmdData(7));
    // The permission is checked before anything else is asked: the refusal is the only message,
    // and no payment date had been queued.
    EXPECT_EQ(dialogos().Textos(), QStringList{"Sin permiso para grabar: el usuario CONSULTA no tiene el derecho de modificar en "
                                               "\"Resúmen de Cuenta\"."});
    EXPECT_EQ(TodoLoEscrito(), 0);
    // Los intereses sobre el saldo tampoco.
    dialogos().Limpiar();
    w_->TxtData(6)->setText("50");
    Pulsar(w_->CmdData(3));
    // value(0) gives an empty string when there was no message, so a missing refusal fails the
    // check instead of reading outside the list.
    EXPECT_TRUE(dialogos().Textos().value(0).startsWith("Sin permiso para modificar la cuenta corriente: el usuario CONSULTA"));
    // The one row is the seeded item: no interest was added.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCte").toLongLong(), 1);
    // The session is shared state, so it is closed to keep this user's restrictions out of the
    // tests that follow.
    basUsuarios::CerrarSesion();
}

// A cheque, a withholding and cash, 300 + 50 + 650 = 1,000, make the save write to the cheque, IVA
// and cash tables besides the current account.
TEST_P(CobranzaCtaCteGrabar, UnaFallaEnLaCuentaCorrienteNoDejaNingunaFila) {
    qint64 item = 0;
    fila(perez, "01/03/2024", &item).debe(1000);
    CobranzaCtaCte& c = Cobranza();
    ASSERT_TRUE(CargarCon(c, {"1,000.00"}));
    Renglon(c, 1, "CHEQUE", "CHEQUES - 01010201", "300", {"1111", "007-GALICIA", "", "10/04/2024", "10/05/2024"});
    Renglon(c, 2, "RET. GANANCIAS", "RET GAN 7 - 01050101", "50", {"123", "", "", "10/04/2024"});
    Renglon(c, 3, "EFECTIVO", "CAJA 7 - 01010101", "650");
    // The database itself rejects the insert. The condition on NroAsiento limits the failure to
    // rows written by a save and leaves seeded items alone.
    RechazarEnBase(basConexiones::strConexion, "INSERT", "CtaCte", "NEW.NroAsiento >= 10000000");
    FechaDePago();
    EXPECT_NE(NumeroDeError([&] { c.GRABAR_MOVIMIENTO(); }), 0);
    EXPECT_EQ(TodoLoEscrito(), 0);
    // The item is updated, not inserted, so the row count cannot show whether its cancellation was
    // undone; these two fields do. Nothing may be printed either.
    EXPECT_EQ(EnCtaCte(item, "Cancelado"), "0");
    EXPECT_EQ(EnCtaCte(item, "Saldo"), "");
    EXPECT_TRUE(impresos.isEmpty());
}

// La fecha y el vencimiento de un cheque recibido, y la fecha de un certificado, tipeados en la grilla de
// formas de pago, se leen enteros: antes "31/02/2026" se grababa en la cartera como una fecha vacía sin
// decir nada y un vencimiento anterior a la fecha del cheque se tomaba. Una que no existe, fuera de las
// que admite el programa o un vencimiento anterior se dice y la celda sigue con la que tenía; lo que
// quedó en la celda sin pasar por la edición también se lee entero al grabar.
TEST_P(CobranzaCtaCteGrabar, LaFechaTipeadaDeUnChequeQueNoExisteSeDiceYLaCeldaSigueConLaQueTenia) {
    fila(perez, "01/03/2024").debe(1000);
    CobranzaCtaCte& c = Cobranza();
    ASSERT_TRUE(CargarCon(c, {"1,000.00"}));
    // The dates are left out on purpose: the first rejected one has no earlier value to return to,
    // and the cell must end up empty.
    Renglon(c, 1, "CHEQUE", "CHEQUES - 01010201", "900", {"1111", "007-GALICIA", "12"});
    Renglon(c, 2, "RET. GANANCIAS", "RET GAN 7 - 01050101", "100", {"123"});
    const QString vencida = ClsCheques::VencimientoAntesDeEmision;
    // The steps depend on their order, because each starts from the value the previous ones left.
    // For example, 11/01/2027 is rejected as the cheque's date because the due date is already
    // 10/01/2027, and 14/12/2026 as the due date because the cheque's is 15/12/2026.
    const struct {
        int fila, col;
        const char* teclas;
        QString aviso;   // vacío: se toma
        const char* celda;
    } pasos[] = {
        {1, CobranzaCtaCte::fpFecha, "31/02/2026", "La fecha \"31/02/2026\" no existe: febrero de 2026 tiene 28 días. La celda queda vacía.", ""},
        {1, CobranzaCtaCte::fpFecha, "15/12/2026", "", "15/12/2026"},
        {1, CobranzaCtaCte::fpFecha, "31/02/2026", "La fecha \"31/02/2026\" no existe: febrero de 2026 tiene 28 días. La celda sigue con 15/12/2026.",
         "15/12/2026"},
        {1, CobranzaCtaCte::fpFecha, "15/12/3026",
         "La fecha \"15/12/3026\" no se toma: la fecha 15/12/3026 está fuera de las que admite el programa (del 01/01/1900 al 31/12/2099). "
         "La celda sigue con 15/12/2026.",
         "15/12/2026"},
        {1, CobranzaCtaCte::fpVto, "20/02/2026", vencida + ". La celda queda vacía.", ""},
        {1, CobranzaCtaCte::fpVto, "10/01/2027", "", "10/01/2027"},
        {1, CobranzaCtaCte::fpFecha, "11/01/2027", vencida + ". La celda sigue con 15/12/2026.", "15/12/2026"},
        {1, CobranzaCtaCte::fpVto, "14/12/2026", vencida + ". La celda sigue con 10/01/2027.", "10/01/2027"},
        // La fecha del certificado, sin máscara: "1/4/24" es el 01/04/2024.
        {2, CobranzaCtaCte::fpFecha, "31/04/2024", "La fecha \"31/04/2024\" no existe: abril de 2024 tiene 30 días. La celda queda vacía.", ""},
        {2, CobranzaCtaCte::fpFecha, "1/4/24", "", "01/04/2024"},
    };
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.teclas);
        dialogos().Limpiar();
        Tipear(p.fila, p.col, QString::fromLatin1(p.teclas));
        // An accepted date must show no message at all; a rejected one shows exactly its own.
        EXPECT_EQ(dialogos().Textos(), p.aviso.isEmpty() ? QStringList() : QStringList{p.aviso});
        EXPECT_EQ(w_->fgFP->TextMatrix(p.fila, p.col), QString::fromLatin1(p.celda));
    }
    // Lo que quedó en la celda sin pasar por la edición: no se graba nada.
    w_->fgFP->SetTextMatrix(1, CobranzaCtaCte::fpVto, "31/04/2027");
    dialogos().Limpiar();
    c.GRABAR_MOVIMIENTO();
    // At saving, the message names the line instead of saying what the cell keeps, since there is
    // no earlier value to go back to.
    EXPECT_EQ(dialogos().Textos(), QStringList{"La fecha \"31/04/2027\" no existe: abril de 2027 tiene 30 días (línea 1)."});
    w_->fgFP->SetTextMatrix(1, CobranzaCtaCte::fpVto, "01/12/2026");
    dialogos().Limpiar();
    c.GRABAR_MOVIMIENTO();
    // 01/12/2026 does exist, but it comes before the cheque's 15/12/2026: the order of both dates
    // is checked again at saving.
    EXPECT_EQ(dialogos().Textos(), QStringList{vencida + " (línea 1)."});
    EXPECT_EQ(TodoLoEscrito(), 0);
    w_->fgFP->SetTextMatrix(1, CobranzaCtaCte::fpVto, "10/01/2027");
    FechaDePago();
    c.GRABAR_MOVIMIENTO();
    EXPECT_TRUE(Mostro(dialogos(), "Proceso realizado"));
    // The dates reach the portfolio as typed, and "1/4/24" reaches the IVA table as 01/04/2024.
    EXPECT_EQ(Filas("SELECT NroCheque, FCheque, FVto FROM CarteraCheques", {"NroCheque", "FCheque", "FVto"}),
              QStringList{"1111|15/12/2026|10/01/2027"});
    EXPECT_EQ(Filas("SELECT Nro, Fecha FROM IVA", {"Nro", "Fecha"}), QStringList{"123|01/04/2024"});
}

} // namespace

// TEST_P only defines the tests; they run once the suite is instantiated with its parameters,
// which is what this line is for.
ERP_INSTANCIAR_MOTORES(CobranzaCtaCteGrabar);

// Anulación de un comprobante de caja: todo lo que deja el comprobante se anula o se devuelve en una
// transacción (y nada de otro comprobante de la parte y el día); los rechazos no cambian nada; la
// aplicación de pago se anula después, si el usuario quiere; la ventana y su ítem del menú.
#include "cajas_prueba.h"
#include "treasury/FrmMovCajaAnula.h"
#include "ledger/basCajas.h"
#include <QComboBox>
#include <QLabel>

using namespace basConexiones;
using PantallaPrueba::Mostro;

namespace {

// The tables that Foto reads. A table missing from this list escapes the checks that nothing
// changed, so one that the annulment starts to touch should be added here.
const char* const TablasAnuladas[] = {"MovCaja", "MovCajaDetalle", "Asientos", "PlanillaBanco", "CarteraCheques", "IVA",
                                      "CtaCte", "AplicacionesPago", "AplicacionesPagoDetalle", "CashFlow"};

class AnulaCajas : public PruebaCajas {
protected:
    // The base goes first because the client is inserted into the system it prepares. Number 10
    // reappears in the window as "10-PEREZ JUAN".
    void SetUp() override {
        PruebaCajas::SetUp();
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(10));
    }
    /// Un recibo de la parte: 600 en efectivo, 400 por transferencia al banco, 1.000 al haber, con sus
    /// filas de cuenta corriente (dos cheques recibidos de 300 y 200).
    qint64 GrabarRecibo(qint64 aplicacion = 0) {
        // One object serves the whole method: saving leaves the receipt loaded in it, and
        // GrabarCtaCte, which is given no id, goes on from there.
        clsCajas cajas;
        ComprobanteCajaPrueba c = ComprobanteCajaPrueba(2)
                                      .cliente(perez)
                                      .cuenta(deudores)
                                      .nota(QStringLiteral("PAGO DE CUOTA"))
                                      .renglon(caja, 600, 0, QVariant(), QStringLiteral("EFECTIVO"))
                                      .renglon(banco, 400, 0, QVariant(), QStringLiteral("TRANSFERENCIA"))
                                      .renglon(deudores, 0, 1000, QVariant(), QStringLiteral("CUOTA MARZO"));
        // Zero means a receipt without payment application, and annulling it later asks no
        // question.
        if (aplicacion != 0) c.aplicacion(aplicacion);
        const qint64 id = grabarComprobanteCaja(c, &cajas);
        // EXPECT and not ASSERT, because googletest's ASSERT macros return without a value and do
        // not compile in a method that returns one.
        EXPECT_NE(id, 0);
        QDateTime fecha;
        cajas.GrabarCtaCte(chequesPrueba({{300, QDate(2024, 4, 10), QStringLiteral("111")}, {200, QDate(2024, 4, 20), QStringLiteral("222")}}),
                           Recordset(), Recordset(), Importe(), fecha);
        // The portfolio rows are added by hand with the amounts of the two cheques above, in state
        // 1 and tied to the receipt by MovCajaId. Annulling the receipt must remove them.
        for (int importe : {300, 200})
            crearFila(QStringLiteral("CarteraCheques"), QStringLiteral("CarteraChequeId"),
                      {{"MovCajaId", id}, {"Importe", QVariant::fromValue(Importe(importe))}, {"CarteraChequeEstadoId", 1}});
        return id;
    }
    /// Las filas de todas las tablas que toca la anulación, como texto.
    static QString Foto() {
        // Rows are ordered by their first column, so two pictures of the same data give the same
        // text and a plain comparison reveals a row added, removed or altered in these tables.
        QString s;
        for (const char* t : TablasAnuladas) {
            s += QLatin1String(t) + QLatin1Char(':');
            for (Recordset r = GetRs(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(t))); !r.Eof(); r.MoveNext()) {
                for (int i = 0; i < r.FieldCount(); ++i) s += r.Valor(i).toString() + QLatin1Char('|');
                s += QLatin1Char('\n');
            }
        }
        return s;
    }
    qint64 perez = 0;
};

TEST_P(AnulaCajas, UnReciboQuedaEnCeroConSusNumerosYDevuelveTodoLoDemas) {
    // El ítem que canceló la cobranza (aplicación) y la aplicación tomada por el recibo.
    const qint64 factura = crearFila(QStringLiteral("CtaCte"), QStringLiteral("CtaCteId"),
                                     {{"ClienteId", perez}, {"TipoComprobanteId", 5}, {"Nro", 77}, {"Importe", QVariant::fromValue(Importe(1000))},
                                      {"Saldo", QVariant::fromValue(Importe(0))}, {"Cancelado", 1}, {"Fecha", QDateTime(QDate(2024, 2, 1), QTime())}});
    // The database is not emptied between rounds. Counts without a filter by document therefore
    // grow, and their expected values depend on the round.
    for (const bool anularAplicacion : {false, true}) {
        SCOPED_TRACE(anularAplicacion ? "anula la aplicación" : "deja la aplicación");
        // Created free, with Tomado 0. Saving the receipt is what takes it, as the ASSERT further
        // down confirms.
        const qint64 aplicacion = crearFila(QStringLiteral("AplicacionesPago"), QStringLiteral("AplicacionPagoId"),
                                            {{"ClienteId", perez}, {"Tomado", 0}, {"MontoPago", QVariant::fromValue(Importe(1000))}});
        // MoNumero ties this detail to the invoice row, and through it the annulment can find
        // which item to reopen.
        crearFila(QStringLiteral("AplicacionesPagoDetalle"), QStringLiteral("AplicacionPagoDetalleId"),
                  {{"AplicacionPagoId", aplicacion}, {"Debe", QVariant::fromValue(Importe(1000))}, {"MoNumero", factura},
                   {"NroComprob", QStringLiteral("77")}, {"Fecha", QDateTime(QDate(2024, 2, 1), QTime())}});
        const qint64 id = GrabarRecibo(aplicacion);
        ASSERT_EQ(cuantos(QStringLiteral("SELECT Tomado FROM AplicacionesPago WHERE AplicacionPagoId = ?"), {aplicacion}), 1);
        // Otro recibo de la misma parte, día y nota: no se toca.
        const qint64 otro = GrabarRecibo();
        const qint64 otroAsiento = cuantos(QStringLiteral("SELECT AsientoId FROM MovCaja WHERE MovCajaId = ?"), {otro});
        const qint64 filasOtro = cuantos(QStringLiteral("SELECT COUNT(*) FROM CtaCte WHERE NroAsiento = ?"), {otroAsiento});
        // Guards the later comparison: with no rows here, "the other receipt keeps its rows" would
        // hold as 0 = 0 and prove nothing.
        ASSERT_GT(filasOtro, 0);
        const qint64 nroAsiento = cuantos(QStringLiteral("SELECT AsientoId FROM MovCaja WHERE MovCajaId = ?"), {id});
        // The tax row carries a DDJJ date that does not stop the annulment, unlike the refused
        // case further on, where the date falls before the tax closing.
        crearFila(QStringLiteral("IVA"), QStringLiteral("IVAId"),
                  {{"MovCajaId", id}, {"ClienteId", perez}, {"TipoComprobanteId", 1}, {"Prefijo", 9}, {"Nro", 99}, {"NroAsiento", nroAsiento},
                   {"DDJJ", QDateTime(QDate(2024, 3, 1), QTime())}, {"Gravado", QVariant::fromValue(Importe(100))}});
        // Una orden de pago que entregó tres cheques de cartera.
        const qint64 orden = crearComprobanteCaja(ComprobanteCajaPrueba(1).nro(anularAplicacion ? 9 : 8).asiento(anularAplicacion ? 12000091 : 12000090)
                                                      .fecha(Hoy()).cliente(perez).renglon(deudores, 150, 0).renglon(caja, 0, 150));
        // Three cheques of 50 cover the 150 of the order. They have no MovCajaId, which later
        // tells them apart from the cheques that came in with receipts.
        for (int i = 0; i < 3; ++i)
            crearFila(QStringLiteral("CarteraCheques"), QStringLiteral("CarteraChequeId"),
                      {{"MovCajaIdEgreso", orden}, {"ClienteIdEgreso", perez}, {"CarteraChequeEstadoId", 2}, {"Importe", QVariant::fromValue(Importe(50))}});
        ASSERT_GT(cuantos(QStringLiteral("SELECT COUNT(*) FROM CtaCte WHERE NroAsiento = ?"), {nroAsiento}), 0);
        // Two receipts per round with one bank line apiece: 2 rows after the first round's
        // receipts and 4 after the second's.
        ASSERT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM PlanillaBanco")), anularAplicacion ? 4 : 2);

        dialogos().Limpiar();
        // The answer is queued before the call because the question appears while AnulaComprobante
        // is running.
        dialogos().ResponderMensaje(anularAplicacion ? Dialogos::RespSi : Dialogos::RespNo);
        clsCajas cajas;
        EXPECT_EQ(cajas.AnulaComprobante(id), clsCajas::Anulacion::Anulado);
        ASSERT_EQ(dialogos().Textos(), QStringList{QStringLiteral("Anula aplicacion de comprobantes?")});
        // The question must be asked with no transaction open; otherwise the database would stay
        // locked for as long as the user takes to answer.
        EXPECT_FALSE(dialogos().Mostrados().front().enTransaccion);

        // El encabezado y sus renglones quedan, en 0 y con sus números.
        Recordset enc = GetRs(QStringLiteral("SELECT * FROM MovCaja WHERE MovCajaId = ?"), {id});
        ASSERT_EQ(enc.RecordCount(), 1);
        EXPECT_TRUE(enc("Debe").toImporte().EsCero());
        EXPECT_TRUE(enc("Haber").toImporte().EsCero());
        // The header lets go of the application whatever the answer was. A Null would also read as
        // 0 here.
        EXPECT_EQ(enc("AplicacionPagoId").toLongLong(), 0);
        EXPECT_EQ(enc("AsientoId").toLongLong(), nroAsiento);
        EXPECT_NE(enc("Nro").toLongLong(), 0);
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCajaDetalle WHERE MovCajaId = ?"), {id}), 3);
        // Together with the count above: the three lines are still there and none keeps an amount.
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCajaDetalle WHERE MovCajaId = ? AND (Debe <> 0 OR Haber <> 0)"), {id}), 0);
        // El asiento: sus tres renglones en 0 y "ANULADO".
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE NroAsiento = ? AND Debe = 0 AND Haber = 0 "
                                         "AND NotaExplicativa = 'ANULADO'"),
                          {nroAsiento}),
                  3);
        // The same count without the filter on amounts and text is also 3, so no line of the entry
        // was left unannulled.
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE NroAsiento = ?"), {nroAsiento}), 3);
        // Cheques recibidos fuera, entregados de vuelta en cartera.
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM CarteraCheques WHERE MovCajaId = ?"), {id}), 0);
        dialogos().Limpiar();
        // The delivery order is annulled with the same object, which must load the new document
        // instead of keeping data of the receipt.
        EXPECT_EQ(cajas.AnulaComprobante(orden), clsCajas::Anulacion::Anulado);
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM CarteraCheques WHERE MovCajaIdEgreso = ?"), {orden}), 0);
        // A returned cheque loses both delivery columns and goes back to state 1. The condition on
        // MovCajaId leaves out the cheques of the receipts. The returned ones pile up over the
        // rounds: 3, then 6.
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM CarteraCheques WHERE MovCajaIdEgreso IS NULL AND ClienteIdEgreso IS NULL "
                                         "AND CarteraChequeEstadoId = 1 AND MovCajaId IS NULL")),
                  3 * (anularAplicacion ? 2 : 1));
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM IVA WHERE MovCajaId = ?"), {id}), 0);
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM CtaCte WHERE NroAsiento = ?"), {nroAsiento}), 0);
        // La planilla de bancos: el renglón queda, en 0.
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM PlanillaBanco WHERE Debe = 0 AND Haber = 0")), anularAplicacion ? 2 : 1);
        // El otro recibo de la parte, el día y la nota conserva todo.
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM CtaCte WHERE NroAsiento = ?"), {otroAsiento}), filasOtro);
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM CarteraCheques WHERE MovCajaId = ?"), {otro}), 2);
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE NroAsiento = ? AND Debe + Haber > 0"), {otroAsiento}), 3);
        // La aplicación: libre (No) o anulada con el ítem abierto de nuevo (Sí).
        if (anularAplicacion) {
            // With Yes the application and its detail are deleted, and the invoice gets back its
            // whole balance of 1000 and stops being cancelled.
            EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM AplicacionesPago WHERE AplicacionPagoId = ?"), {aplicacion}), 0);
            EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM AplicacionesPagoDetalle WHERE AplicacionPagoId = ?"), {aplicacion}), 0);
            Recordset f = GetRs(QStringLiteral("SELECT Saldo, Cancelado FROM CtaCte WHERE CtaCteId = ?"), {factura});
            EXPECT_EQ(Importe::Desde(f.Valor(0)), Importe(1000));
            EXPECT_EQ(f.Valor(1).toInt(), 0);
        } else {
            // With No the application survives but is no longer taken, so another receipt can use
            // it.
            EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM AplicacionesPago WHERE AplicacionPagoId = ? AND Tomado = 0"), {aplicacion}), 1);
        }

        // Los totales de cuenta corriente de las partes siguen a las filas grabadas, borradas y reabiertas.
        EXPECT_EQ(TotalesCtaCteDistintos(), QStringList());
        EXPECT_GT(columnaCliente(perez, QStringLiteral("CtaCteFilas")).toInt(), 0);

        // Una segunda anulación no encuentra nada más que cambiar.
        const QString despues = Foto();
        dialogos().Limpiar();
        // Repeating the annulment is accepted and returns Anulado again. The header no longer
        // points to an application, so the question does not come back either.
        EXPECT_EQ(cajas.AnulaComprobante(id), clsCajas::Anulacion::Anulado);
        EXPECT_EQ(Foto(), despues);
        EXPECT_TRUE(dialogos().Textos().isEmpty());
    }
}

TEST_P(AnulaCajas, LosRechazosNoCambianNada) {
    struct Caso {
        const char* nombre;
        // A function and not a ready id, so that the data of a case is created when its turn comes
        // and not while the table is being built.
        std::function<qint64()> preparar;
        QString mensaje;
    };
    const std::vector<Caso> casos = {
        {"anterior al cierre de balance",
         [this] {
             // This case sets no closing dates of its own and relies on those of the fixture.
             return crearComprobanteCaja(ComprobanteCajaPrueba(2).nro(5).asiento(12000001).fecha(QDate(2023, 12, 30)).cliente(perez)
                                             .renglon(caja, 100, 0).renglon(deudores, 0, 100));
         },
         QStringLiteral("No se puede anular el movimiento. La fecha es menor a la ultima fecha de cierre de balance")},
        {"IVA declarado antes del cierre de IVA",
         [this] {
             // The tax closing of 29 February 2024 is later than the DDJJ date of 1 February,
             // which causes the refusal. The balance closing stays at the end of 2023 so that it
             // does not refuse first. These dates remain set for the next case.
             fijarCierres({.iva = QDate(2024, 2, 29), .balance = QDate(2023, 12, 31)});
             const qint64 id = GrabarRecibo();
             crearFila(QStringLiteral("IVA"), QStringLiteral("IVAId"),
                       {{"MovCajaId", id}, {"ClienteId", perez}, {"DDJJ", QDateTime(QDate(2024, 2, 1), QTime())}});
             return id;
         },
         QStringLiteral("No se puede anular el movimiento. La fecha es menor a la ultima fecha de cierre de IVA")},
        {"cheque recibido que otra orden entregó",
         [this] {
             const qint64 id = GrabarRecibo();
             const qint64 orden = crearComprobanteCaja(ComprobanteCajaPrueba(1).nro(8).asiento(12000009).fecha(Hoy()).cliente(perez)
                                                           .renglon(deudores, 300, 0).renglon(caja, 0, 300));
             // The first cheque of the receipt, the one of 300, is marked as delivered by the
             // order. One of the two is enough to refuse. The transaction is committed here
             // because the loop later requires that none be open.
             Transaccion t;
             Ejecutar(QStringLiteral("UPDATE CarteraCheques SET MovCajaIdEgreso = ?, CarteraChequeEstadoId = 2 WHERE CarteraChequeId = "
                                     "(SELECT MIN(CarteraChequeId) FROM CarteraCheques WHERE MovCajaId = ?)"),
                      {orden, id});
             t.Commit();
             return id;
         },
         QStringLiteral("No se puede anular el movimiento. Hay cheques recibidos que ya fueron entregados")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const qint64 id = caso.preparar();
        // Taken after the case has prepared its data, so the comparison covers just what the
        // attempt does.
        const QString antes = Foto();
        dialogos().Limpiar();
        FrmMovCajaAnula frm;
        frm.MostrarComprobante(id, QStringLiteral("RECIBO 0001"));
        // The attempt goes through the window's button, so what is checked is the message the user
        // gets: one text, with no success notice after it.
        frm.CmdData_Click(1);
        EXPECT_EQ(dialogos().Textos(), QStringList{caso.mensaje});
        // The empty list is tested first because front() on it would be undefined.
        EXPECT_FALSE(dialogos().Mostrados().empty() || dialogos().Mostrados().front().enTransaccion);
        EXPECT_EQ(Foto(), antes);
        EXPECT_FALSE(HayTransaccion());
    }
}

TEST_P(AnulaCajas, LaVentanaAnulaElElegidoYSinComprobanteNoAnulaNada) {
    const qint64 id = GrabarRecibo();
    FrmMovCajaAnula frm;
    // Sin comprobante elegido: un aviso, ningún éxito, nada cambia.
    const QString antes = Foto();
    dialogos().Limpiar();
    frm.CmdData_Click(1);
    EXPECT_FALSE(Mostro(dialogos(), QStringLiteral("Proceso realizado")));
    EXPECT_EQ(Foto(), antes);
    // La búsqueda elige el comprobante; el cuadro muestra tipo, prefijo y número, y sus datos.
    PantallaPrueba::ElegirEnBusqueda(1);
    frm.ElegirComprobante();
    // The box shows a readable number, while the id of the document travels in its Tag property.
    EXPECT_EQ(frm.TxtData(0)->property("Tag").toLongLong(), id);
    // The number is compared in its printed form, filled with zeros to eight digits after the
    // hyphen.
    EXPECT_TRUE(frm.TxtData(0)->text().endsWith(
        QLatin1Char('-') + basCajas::Ceros(GetRs(QStringLiteral("SELECT Nro FROM MovCaja WHERE MovCajaId = ?"), {id}).Valor(0), 8)));
    EXPECT_EQ(frm.lblData(0)->text(), QStringLiteral("10-PEREZ JUAN"));
    EXPECT_EQ(frm.lblData(1)->text(), QStringLiteral("1,000.00"));
    EXPECT_EQ(frm.lblData(3)->text(), Hoy().toString(QStringLiteral("dd/MM/yyyy")));
    dialogos().Limpiar();
    frm.CmdData_Click(1);
    // The receipt took no application, so the success notice is the only text. The window then
    // reads the document again and its total falls from 1,000.00 to 0.00.
    EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("Proceso realizado")});
    EXPECT_EQ(frm.lblData(1)->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(GetRs(QStringLiteral("SELECT Debe FROM MovCaja WHERE MovCajaId = ?"), {id}).Valor(0).toDouble() == 0);
    // El ítem del menú esconde la lista de secciones.
    EXPECT_FALSE(frm.Cmb(0)->isHidden());
    // The slot is called by its name, so renaming it would still compile and fail here at run
    // time. isHidden is used because isVisible is false for controls of a window that was never
    // shown.
    QMetaObject::invokeMethod(&frm, "OcultarSeccion");
    EXPECT_TRUE(frm.Cmb(0)->isHidden());
}

TEST_P(AnulaCajas, PorLaNotaSoloEncuentraLasFilasDeSuAsiento) {
    // Dos minutas de la parte, el mismo día y la misma nota; sus filas de cuenta corriente no llevan la
    // identidad del comprobante (la anulación las busca por la nota).
    std::vector<qint64> ids, filas;
    // The numbers come out as 1 and 2. The note contains a percent sign and an apostrophe, which a
    // search by LIKE or an SQL text put together by hand would misread.
    for (qint64 asiento : {13000001, 13000002}) {
        ids.push_back(crearComprobanteCaja(ComprobanteCajaPrueba(3).nro(asiento - 13000000).asiento(asiento).fecha(Hoy()).cliente(perez)
                                               .nota(QStringLiteral("AJUSTE 50% O'HARA")).renglon(caja, 100, 0).renglon(deudores, 0, 100)));
        filas.push_back(crearFila(QStringLiteral("CtaCte"), QStringLiteral("CtaCteId"),
                                  {{"ClienteId", perez}, {"TipoComprobanteId", 40}, {"Nro", 1}, {"NroAsiento", asiento},
                                   {"Detalle", QStringLiteral("AJUSTE 50% O'HARA")}, {"Fecha", QDateTime(Hoy(), QTime())},
                                   {"Importe", QVariant::fromValue(Importe(100))}}));
    }
    clsCajas cajas;
    EXPECT_EQ(cajas.AnulaComprobante(ids[0]), clsCajas::Anulacion::Anulado);
    // Both rows match by client, day and note. The entry number 13000001 is what singles out the
    // first one, so the row of 13000002 must remain.
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM CtaCte WHERE CtaCteId = ?"), {filas[0]}), 0);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM CtaCte WHERE CtaCteId = ?"), {filas[1]}), 1);
    // Con InstAnulaSinBuscarPorNota no se busca por la nota.
    Opciones::Activar(QStringLiteral("InstAnulaSinBuscarPorNota"));
    // The annulment itself still succeeds with the option on; the current account row stays
    // because the note was its only link to the document.
    EXPECT_EQ(cajas.AnulaComprobante(ids[1]), clsCajas::Anulacion::Anulado);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM CtaCte WHERE CtaCteId = ?"), {filas[1]}), 1);
}

// Con la opción de la retención de ganancias la anulación de una orden de pago borra la fila
// "Ret.Ganancias" del comprobante (la de su asiento y su día, no la de otro asiento) y la del
// certificado de su aplicación; sin la opción las dos quedan.
TEST_P(AnulaCajas, ConLaRetencionDeGananciasBorraSusFilasDeCuentaCorriente) {
    const qint64 retGanancias = crearCuenta(CuentaPrueba("02010101", "RETENCION GANANCIAS"));
    // The account that counts as income tax withholding is read from the parameters, so they are
    // opened again after the change for the program to see it.
    EjecutarDirecto(QStringLiteral("UPDATE Parametros SET CajaCtaContableRGanancias = ?"), {retGanancias});
    Sistema().AbrirRs();
    for (const bool opcion : {false, true}) {
        SCOPED_TRACE(opcion);
        Opciones::Limpiar();
        if (opcion) Opciones::Activar(QStringLiteral("InstAnulaRetencionGanancias"));
        const qint64 ap = crearFila(QStringLiteral("AplicacionesPago"), QStringLiteral("AplicacionPagoId"),
                                    {{"Nro", 1}, {"ClienteId", perez}, {"Tomado", 1}});
        clsCajas cajas;
        // The order balances: 1000 on the debit side against 30 withheld and 970 from the bank.
        const qint64 id = grabarComprobanteCaja(ComprobanteCajaPrueba(1)
                                                    .cliente(perez)
                                                    .cuenta(deudores)
                                                    .nota(QStringLiteral("PAGO"))
                                                    .aplicacion(ap)
                                                    .renglon(deudores, 1000, 0, QVariant(), QString(), perez)
                                                    .renglon(retGanancias, 0, 30)
                                                    .renglon(banco, 0, 970),
                                                &cajas);
        ASSERT_NE(id, 0);
        // Entry and date are taken from the object that saved the order, and the rows made by hand
        // below must agree with them to belong to it.
        const qint64 asiento = cajas.Campos("AsientoId").toLongLong();
        const QDateTime fecha(cajas.Campos("Fecha").toDate(), QTime(0, 0));
        // Fills in the common columns and lets the caller add to them or replace them.
        auto fila = [&](const QMap<QString, QVariant>& extra) {
            QMap<QString, QVariant> m{{"ClienteId", perez}, {"Fecha", fecha}, {"Importe", QVariant::fromValue(Importe(30))}, {"DH", 0}};
            for (auto it = extra.begin(); it != extra.end(); ++it) m[it.key()] = it.value();
            return crearFila(QStringLiteral("CtaCte"), QStringLiteral("CtaCteId"), m);
        };
        const qint64 retencion = fila({{"TipoComprobanteId", 40}, {"Detalle", QStringLiteral("Ret.Ganancias")}, {"NroAsiento", asiento}});
        // Differs from the previous row in the entry number alone, so it detects a deletion that
        // goes by text, client and day.
        const qint64 deOtroAsiento = fila({{"TipoComprobanteId", 40}, {"Detalle", QStringLiteral("Ret.Ganancias")}, {"NroAsiento", 99000001}});
        // The certificate is reached in two steps: the application leads to this row, and its
        // NroRetencion to the Nro of the current account row. The number changes per round because
        // the rows of the first round remain.
        crearFila(QStringLiteral("RGCtaCte"), QStringLiteral("RgCtaCteId"),
                  {{"ClienteId", perez}, {"NroRetencion", opcion ? 78 : 77}, {"AplicacionPagoId", ap},
                   {"MontoRetPracticada", QVariant::fromValue(Importe(30))}});
        const qint64 certificado = fila({{"TipoComprobanteId", 1}, {"Nro", opcion ? 78 : 77}});
        dialogos().Limpiar();
        dialogos().ResponderMensaje(Dialogos::RespNo);   // la aplicación queda
        EXPECT_EQ(cajas.AnulaComprobante(id), clsCajas::Anulacion::Anulado);
        auto existe = [](qint64 ctacte) { return cuantos(QStringLiteral("SELECT COUNT(*) FROM CtaCte WHERE CtaCteId = ?"), {ctacte}) == 1; };
        // Without the option both rows survive and with it both disappear, while the row of the
        // other entry stays in either round.
        EXPECT_EQ(existe(retencion), !opcion);
        EXPECT_EQ(existe(certificado), !opcion);
        EXPECT_TRUE(existe(deOtroAsiento));
    }
    // The options outlive the loop, so they are cleared to keep the last round from affecting what
    // runs next.
    Opciones::Limpiar();
}

// Without this instantiation googletest would not run the cases above.
ERP_INSTANCIAR_MOTORES(AnulaCajas);

} // namespace

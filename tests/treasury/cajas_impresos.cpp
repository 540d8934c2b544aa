// Los impresos de la tesorería hechos PDF, contra el texto esperado escrito a mano
// (tests/treasury/esperados): el comprobante de una orden de pago (200) y su certificado de
// ganancias (203) en modo correo, la minuta (205), la nota de débito de un cheque rechazado (214),
// los comprobantes que canceló una cobranza (220) y el detalle de cheques de un recibo (223).
#include "impresion_prueba.h"
#include "ReportesPrueba.h"
#include "core/sesion/basGeneral.h"
#include "reports/basReportes.h"
#include "reports/rptReporte.h"
#include <QDir>

using namespace basConexiones;

namespace {

// Shared base for the tests below, which get at a printed form in two ways: `Impreso` captures
// what a call would show in the preview, while in mail mode the PDFs are read back from the path
// given by `basGeneral::RutaLocal`. Either way the PDF is reduced to lines of text and compared
// with a list loaded by `Esperado`, so a changed label, amount or line order in a layout shows up
// as a failed comparison.
class ImpresosCajas : public ImpresionCajas {
protected:
    static QStringList Esperado(const QString& archivo) {
        return PruebaReportes::TextoEsperado(QStringLiteral("tests/treasury/esperados/") + archivo);
    }
    /// Lo que `imprimir` muestra en la vista previa, impreso a un PDF.
    QStringList Impreso(const QString& nombre, const std::function<void()>& imprimir) {
        // The PDF goes into the test's own folder under `nombre`, so two prints in one test need
        // different names. `imprimir` must itself trigger the preview.
        return PruebaReportes::ImpresoEnVistaPrevia(QDir(carpeta()).filePath(nombre + QStringLiteral(".pdf")), imprimir);
    }
    /// Una parte sin correo (el modo correo escribe los PDF y no pregunta nada).
    qint64 sinCorreo() { return crearCliente(ClientePrueba("GOMEZ ANA").nro(11)); }
};

TEST_P(ImpresosCajas, LaOrdenDePagoYSuCertificadoEnPdf) {
    // The mail-mode call further down produces both PDFs at once, the order and the certificate,
    // which is why a single `GetComprobante` is followed by two file comparisons.
    const qint64 id = orden(Orden());
    // La orden de pago lleva los dos ítems de su aplicación de pago.
    const qint64 aplicacion = cuantos(QStringLiteral("SELECT AplicacionPagoId FROM MovCaja WHERE MovCajaId = ?"), {id});
    // The two invoices, 600 + 400, add up to 1000, and each falls due 30 days after its date (1
    // March to 31 March, 5 March to 4 April). These values are printed, so changing one means
    // changing the expected text too.
    const struct {
        int nro;
        const char* comprobante;
        QDate fecha, vence;
        int haber;
    } items[] = {{1, "A 0001-00000123", QDate(2024, 3, 1), QDate(2024, 3, 31), 600}, {2, "A 0001-00000124", QDate(2024, 3, 5), QDate(2024, 4, 4), 400}};
    for (const auto& i : items)
        crearFila(QStringLiteral("AplicacionesPagoDetalle"), QStringLiteral("AplicacionPagoDetalleId"),
                  {{QStringLiteral("AplicacionPagoId"), aplicacion},
                   {QStringLiteral("Nro"), i.nro},
                   {QStringLiteral("Detalle"), QStringLiteral("FACTURA")},
                   {QStringLiteral("NroComprob"), QLatin1String(i.comprobante)},
                   {QStringLiteral("Fecha"), QDateTime(i.fecha, QTime(0, 0))},
                   {QStringLiteral("FVto"), QDateTime(i.vence, QTime(0, 0))},
                   {QStringLiteral("Debe"), 0},
                   {QStringLiteral("Haber"), i.haber}});
    // The address is cleared before the movement is loaded and printed, so mail mode has nowhere
    // to send and just leaves the PDFs on disk.
    EjecutarDirecto(QStringLiteral("UPDATE Clientes SET Email = NULL WHERE ClienteId = ?"), {perez});
    clsCajas c;
    // The print call passes 0 as its first argument, so it depends on the movement loaded here;
    // the ASSERT ends the test if loading fails.
    ASSERT_TRUE(c.GetByKey(id));
    c.GetComprobante(0, false, true, false);
    // No dialog may have been shown. If one was, its texts are joined with `|` in the failure
    // message, which tells which question got in the way.
    EXPECT_TRUE(dialogos().Mostrados().empty()) << dialogos().Textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(PruebaReportes::RenglonesPdf(basGeneral::RutaLocal(QStringLiteral("1-3-45.pdf"))), Esperado(QStringLiteral("200.txt")));
    EXPECT_EQ(PruebaReportes::RenglonesPdf(basGeneral::RutaLocal(QStringLiteral("1-3-45-RG.pdf"))), Esperado(QStringLiteral("203.txt")));
}

TEST_P(ImpresosCajas, LaMinutaYLaNotaDeDebitoDelChequeRechazado) {
    const qint64 rechazados = crearCuenta(CuentaPrueba("01010109", "CHEQUES RECHAZADOS").caja("0009"));
    EjecutarDirecto(QStringLiteral("UPDATE Parametros SET CajaChequesRechazados = ?"), {rechazados});
    // Runs after the UPDATE, so that what it reads already includes the new account for rejected
    // cheques.
    Sistema().AbrirRs();
    EjecutarDirecto(QStringLiteral("INSERT INTO Bancos (BancoId, Nombre) VALUES ('011', 'BANCO NACION')"));
    // The entry balances: 500 debited to the customer's account and 500 credited to the rejected
    // cheques account. The two `enRenglon` calls directly follow the cheque line because they
    // complete it with its bank and number; moved elsewhere in the chain they could land on
    // another line.
    const qint64 id = crearComprobanteCaja(ComprobanteCajaPrueba(3)
                                               .prefijo(2)
                                               .nro(7)
                                               .asiento(13000007)
                                               .fecha(Hoy())
                                               .cliente(perez)
                                               .nota(QStringLiteral("ND CHEQUE RECHAZADO"))
                                               .renglon(deudores, 500, 0, QVariant(), QStringLiteral("CARGO"), perez)
                                               .renglon(rechazados, 0, 500, QVariant(), QStringLiteral("CHEQUE 4501"))
                                               .enRenglon(QStringLiteral("BancoId"), QStringLiteral("011"))
                                               .enRenglon(QStringLiteral("NroCheque"), QStringLiteral("4501")));
    // Links the movement to its debit note through `MovCajaId`. The note has its own numbering:
    // the movement is prefix 2, number 7, but the question asked below shows `A 0001-00000088`,
    // built from prefix 1 and number 88 of this row.
    crearFila(QStringLiteral("IVA"), QStringLiteral("IvaId"),
              {{QStringLiteral("ClienteId"), perez},
               {QStringLiteral("TipoComprobanteId"), 3},
               {QStringLiteral("Letra"), QStringLiteral("A ")},
               {QStringLiteral("Prefijo"), 1},
               {QStringLiteral("Nro"), 88},
               {QStringLiteral("Fecha"), QDateTime(Hoy(), QTime(0, 0))},
               {QStringLiteral("MovCajaId"), id}});
    clsCajas c;
    ASSERT_TRUE(c.GetByKey(id));
    // La minuta sale en la vista previa; la nota de débito se pregunta aparte.
    EXPECT_EQ(Impreso(QStringLiteral("205"), [&] { c.GetComprobante(id, false, false, false); }), Esperado(QStringLiteral("205.txt")));
    // The answer has to be set before the call, because `GetNDChequeRechazado` asks before it
    // prints.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    EXPECT_EQ(Impreso(QStringLiteral("214"), [&] { c.GetNDChequeRechazado(); }), Esperado(QStringLiteral("214.txt")));
    // Compares the whole list of messages, so it also proves that printing the minuta asked
    // nothing.
    EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("Imprime la Nota de Bebito Nro A 0001-00000088")});
}

TEST_P(ImpresosCajas, LosComprobantesQueCancelaUnaCobranza) {
    EjecutarDirecto(QStringLiteral("INSERT INTO TiposComprobantes (TipoComprobanteId, Nombre) VALUES (10, 'Factura A')"));
    const qint64 gomez = sinCorreo();
    const qint64 id = crearComprobanteCaja(ComprobanteCajaPrueba(2).nro(57).formulario(57).asiento(12000057).fecha(Hoy()).cliente(perez)
                                               .renglon(caja, 1000, 0).renglon(deudores, 0, 1000, QVariant(), QString(), perez));
    // The items belong to two different customers and have different payment dates, yet both hang
    // from the same collection; 600 + 400 matches its 1000.
    const struct {
        qint64 cliente;
        int nro;
        int importe;
        QDate pago;
    } items[] = {{perez, 123, 600, QDate(2024, 3, 20)}, {gomez, 124, 400, Hoy()}};
    for (const auto& i : items)
        crearRenglonCtaCte(RenglonCtaCtePrueba(i.cliente)
                               .tipo(10)
                               .importe(i.importe)
                               .cancelado()
                               .columna(QStringLiteral("Letra"), QStringLiteral("A"))
                               .columna(QStringLiteral("Prefijo"), 1)
                               .columna(QStringLiteral("Nro"), i.nro)
                               .columna(QStringLiteral("FPago"), QDateTime(i.pago, QTime(0, 0)))
                               .columna(QStringLiteral("MovCajaId"), id));
    EXPECT_EQ(Impreso(QStringLiteral("220"), [&] { clsCajas().GetDetalleCancelacion(id); }), Esperado(QStringLiteral("220.txt")));

    // Sin ítems cancelados no hay nada que mostrar.
    GrabadorReportes::Guardia g;
    // No item was created with `id + 1`, so this takes the empty path: a message and no report
    // request. The recorder is declared only now, after the real print above, so that it sees just
    // this call.
    clsCajas().GetDetalleCancelacion(id + 1);
    EXPECT_TRUE(g->Pedidos.empty());
    EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("No hay registros para mostrar")});
}

TEST_P(ImpresosCajas, ElDetalleDeLosChequesDeUnReciboQueLosResumio) {
    EjecutarDirecto(QStringLiteral("INSERT INTO Bancos (BancoId, Nombre) VALUES ('011', 'BANCO NACION')"));
    const qint64 gomez = sinCorreo();
    const qint64 id = crearComprobanteCaja(ComprobanteCajaPrueba(2).nro(60).formulario(60).asiento(12000060).fecha(Hoy()).cliente(gomez)
                                               .cuenta(deudores).renglon(caja, 1100, 0).renglon(deudores, 0, 1100, QVariant(), QString(), gomez));
    // Eleven cheques of 100 make up the 1100 of the receipt. The counter drives each row: for i =
    // 11 the cheque is number 4511, due on 11 April 2024.
    for (int i = 1; i <= 11; ++i)
        EjecutarDirecto(QStringLiteral("INSERT INTO CarteraCheques (Nro, MovCajaId, BancoId, Sucursal, NroCheque, FVto, Importe, CUITLibrador, "
                                       "CarteraChequeEstadoId) VALUES (?, ?, '011', '120', ?, ?, 100, '20-22222222-3', 1)"),
                        {i, id, QString::number(4500 + i), QDateTime(QDate(2024, 4, i), QTime(0, 0))});
    clsCajas c;
    ASSERT_TRUE(c.GetByKey(id));
    c.GetComprobante(0, false, true, false);
    // El pie del comprobante resumió los once cheques: la lista completa va en su propio PDF.
    EXPECT_TRUE(ClsCheques::blnChequesAdjuntos);
    EXPECT_EQ(PruebaReportes::RenglonesPdf(basGeneral::RutaLocal(QStringLiteral("2-1-60-CHEQUES.pdf"))), Esperado(QStringLiteral("223.txt")));
    // Only this one line of the receipt is checked, not the full text. Its total, 1,100.00, is 11
    // × 100.
    EXPECT_TRUE(PruebaReportes::RenglonesPdf(basGeneral::RutaLocal(QStringLiteral("2-1-60.pdf")))
                    .contains(QStringLiteral("Cheques Recibidos Segun Detalle Cheques Recibidos en Detalle Adjunto 1,100.00")));
}

TEST_P(ImpresosCajas, CadaDisenoDeLaTesoreriaSeCargaYCorre) {
    // Los diseños que trae el programa corren sobre una fila (las columnas que no vienen valen Null):
    // llevan los rótulos de la empresa que pone el encabezado de página de todo reporte.
    for (int n : {200, 203, 204, 205, 210, 214, 220, 223, 288, 289, 290, 291, 595}) {
        // Adds the layout number to any failure, since all the layouts share the same checks.
        SCOPED_TRACE(n);
        rptReporte r;
        const QString ruta = basReportes::RutaDiseno(QString::number(n));
        // A layout that can't be found ends the whole test here, so the numbers after it are not
        // tried; the EXPECT checks below let the loop go on.
        ASSERT_FALSE(ruta.isEmpty());
        r.LoadLayout(ruta);
        r.ArchivoReporte = QString::number(n);
        r.DataSource = PruebaReportes::Filas({QStringLiteral("MovCajaId:I"), QStringLiteral("TipoComprobanteId:I"), QStringLiteral("Importe:N")},
                                             {{0, 1, QVariant::fromValue(Importe(100))}});
        // 0 means that `Run` raised no error.
        EXPECT_EQ(NumeroDeError([&] { r.Run(); }), 0);
        // Running without error would prove little if the layout had loaded with no content, so
        // the detail section must hold at least one control.
        EXPECT_FALSE(r.Layout().Sec(Reportes::Detail).Controles.empty());
    }
}

} // namespace

// The TEST_P cases above are only patterns; they run once the fixture is instantiated with its
// parameters.
ERP_INSTANCIAR_MOTORES(ImpresosCajas);

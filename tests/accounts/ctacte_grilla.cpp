// La grilla del resumen de la ventana "Cuenta Corriente": los cambios del doble clic por instalación y
// columna (fecha de pago, vencimiento, cancelación, detalle, convenio, cotización), la reimpresión, y
// las teclas F11/F3 (búsqueda), F12 (aplicaciones), F7 (documentos) y F10 (cotización del
// comprobante). Cada cambio se mira en la fila de CtaCte.
#include "ventana_prueba.h"
#include "core/sesion/basGeneral.h"
#include <QDir>
#include <QFile>
#include <QGroupBox>

using namespace PantallaPrueba;

namespace {

// Fixture for the statement grid. It leaves one debit and one credit of the same party in March,
// and each test queues the dialog answers first, then fires a double click or a key, and finally
// reads the CtaCte row. Answers are consumed in the order they were queued, so they must follow
// the order of the window's questions.
class GrillaCtaCte : public PruebaVentanaCtaCte {
protected:
    void SetUp() override {
        PruebaVentanaCtaCte::SetUp();
        // Later tests lean on these exact values: F10 matches rows by this entry number, date,
        // prefix and number, the cash receipt of the reprint repeats them, and F7 names the stored
        // file after the entry, 15000010.pdf.
        fila(perez, "05/03/2024", &factura).vence("30/04/2024").debe(1500).numero("A", 1, 100).columna("NroAsiento", 15000010);
        fila(perez, "10/03/2024", &nota).haber(400).tipo(12).numero("A", 1, 7).columna("NroAsiento", 15000011);
    }
    /// Abre la ventana con las opciones dadas encendidas y consulta marzo de Pérez.
    FrmCtaCteFechas& Consultada(std::initializer_list<const char*> opciones = {}) {
        // Options are switched on before the window is opened, and they are added to whatever is
        // already active. Nothing is switched off here, so a test that changes layout must call
        // Limpiar or Apagar itself.
        for (const char* o : opciones) Opciones::Activar(QString::fromLatin1(o));
        Abrir();
        Parte(perez, 15);
        Consultar();
        // The reference is to the window held at this moment. Another call opens a new one, which
        // starts without the answers remembered by the previous window.
        return *w_;
    }
    // Looks the column up by its title, because positions shift between layouts: the detail is
    // column 1 in the common one and column 2 with agreement accounts.
    int Col(const char* titulo) const { return Columna(*w_->fgrData, QString::fromLatin1(titulo)); }
    /// Cuántas veces se mostró un diálogo con ese texto.
    int Veces(const QString& texto) {
        // Matches by substring over the dialogs recorded since the last Limpiar, so the place of
        // that call decides what is counted.
        int n = 0;
        for (const auto& m : dialogos().Mostrados()) n += m.texto.contains(texto) ? 1 : 0;
        return n;
    }
    qint64 factura = 0, nota = 0;
};

TEST_P(GrillaCtaCte, LaFechaDePagoSePoneOSeBorraYUnaQueNoEsFechaNoCambiaNada) {
    FrmCtaCteFechas& w = Consultada({"optPaymentDateEdit"});
    // The double clicks below use the fixed index 14, so the title is checked first; a moved
    // column then stops the test here instead of editing something else.
    ASSERT_EQ(w.fgrData->TextMatrix(0, 14), "FCtaCte");
    struct Caso {
        const char* titulo;
        std::vector<std::pair<const char*, bool>> respuestas;   // texto y aceptada
        const char* fpago;
        const char* cancelado;
        const char* mensaje;
    };
    // The cases are chained and their order matters. The first leaves 10/04/2024, which the wrong
    // key and the impossible 31/02/2024 must both preserve; cancelling the date clears it and
    // reopens the row; "otra vez" sets 11/04/2024 so that the empty answer has something to clear.
    for (const Caso& c : std::vector<Caso>{
             {"una fecha", {{"sup", true}, {"10/04/2024", true}}, "10/04/2024", "1", nullptr},
             {"otra clave", {{"otra", true}}, "10/04/2024", "1", "Contraseña Incorrecta"},
             {"no es fecha", {{"sup", true}, {"31/02/2024", true}}, "10/04/2024", "1", "Fecha mal ingresada"},
             {"cancelada", {{"sup", true}, {"", false}}, "", "0", nullptr},
             {"otra vez", {{"sup", true}, {"11/04/2024", true}}, "11/04/2024", "1", nullptr},
             {"vacía", {{"sup", true}, {"", true}}, "", "0", nullptr}}) {
        SCOPED_TRACE(c.titulo);
        dialogos().Limpiar();
        // The key goes first and the date second. The wrong key case queues a single answer
        // because the date is not expected to be asked.
        for (const auto& [texto, aceptada] : c.respuestas) dialogos().ResponderEntrada(QString::fromLatin1(texto), aceptada);
        DobleClic(FilaDe(factura), 14);
        EXPECT_EQ(EnCtaCte(factura, "FPago"), c.fpago);
        EXPECT_EQ(EnCtaCte(factura, "Cancelado"), c.cancelado);
        if (c.mensaje) {
            EXPECT_TRUE(Mostro(dialogos(), c.mensaje)) << dialogos().Textos().join(" | ").toStdString();
        }
    }
    // Ninguna pregunta con el candado de escritura tomado.
    for (const auto& m : dialogos().Mostrados()) EXPECT_FALSE(m.enTransaccion) << m.texto.toStdString();
}

TEST_P(GrillaCtaCte, ElVencimientoSeCambiaEnLaColumnaDeSuDisposicion) {
    for (bool convenios : {false, true}) {
        SCOPED_TRACE(convenios ? "cuentas de convenio" : "común");
        // Clears the options of the previous pass before choosing the layout, since Consultada
        // only adds to them.
        Opciones::Limpiar();
        if (convenios) Opciones::Activar("optAgreementAccounts");
        FrmCtaCteFechas& w = Consultada({"optDueDateEdit"});
        // The agreement layout moves the due date one place to the right and shortens its title.
        const int col = convenios ? 9 : 8;
        ASSERT_EQ(w.fgrData->TextMatrix(0, col), convenios ? "Vto" : "Vencimiento");
        // Read again in each pass because the row keeps the earlier change: it is 30/04/2024 in
        // the first pass and 30/05/2024 in the second. The two passes write different dates so
        // that the second write can be told from the first.
        const QString antes = EnCtaCte(factura, "Fvto");
        dialogos().ResponderEntrada("sup");
        dialogos().ResponderEntrada("xx");
        DobleClic(FilaDe(factura), col);
        EXPECT_TRUE(Mostro(dialogos(), "Fecha mal ingresada"));
        EXPECT_EQ(EnCtaCte(factura, "Fvto"), antes);
        dialogos().ResponderEntrada("sup");
        dialogos().ResponderEntrada(convenios ? "31/05/2024" : "30/05/2024");
        DobleClic(FilaDe(factura), col);
        EXPECT_EQ(EnCtaCte(factura, "Fvto"), convenios ? "31/05/2024" : "30/05/2024");
        // The grid cell must show the new date as well as the table, without the test querying
        // again.
        EXPECT_EQ(w.fgrData->TextMatrix(FilaDe(factura), col), convenios ? "31/05/2024" : "30/05/2024");
    }
}

TEST_P(GrillaCtaCte, LaCancelacionPideLaFechaUnaSolaVezYReabrirEscribeLaFechaVacia) {
    FrmCtaCteFechas& w = Consultada({"optAgreementAccounts"});
    ASSERT_EQ(w.fgrData->TextMatrix(0, 15), "Cancelado");
    // "No" deja la fila como estaba.
    dialogos().ResponderMensaje(Dialogos::RespNo);
    // No date is queued here: refusing the change must end before the date question.
    DobleClic(FilaDe(factura), 15);
    EXPECT_TRUE(Mostro(dialogos(), "Cambia el estado del comprobante a  Cancelado?"));
    EXPECT_EQ(EnCtaCte(factura, "Cancelado"), "0");
    // Cancelar la factura (se pregunta la fecha), reabrirla y cancelar la nota.
    dialogos().Limpiar();
    dialogos().ResponderMensaje(Dialogos::RespSi);
    // The only valid date given in this test. The window keeps it and uses it for later
    // cancellations.
    dialogos().ResponderEntrada("12/04/2024");
    DobleClic(FilaDe(factura), 15);
    EXPECT_EQ(EnCtaCte(factura, "Cancelado"), "1");
    EXPECT_EQ(EnCtaCte(factura, "FAplica"), "12/04/2024");
    dialogos().ResponderMensaje(Dialogos::RespSi);
    DobleClic(FilaDe(factura), 15);
    EXPECT_TRUE(Mostro(dialogos(), "Cambia el estado del comprobante a  Pendiente?"));
    EXPECT_EQ(EnCtaCte(factura, "Cancelado"), "0");
    // Reopening does not leave FAplica null: it writes 01/01/1900, the value that stands for no
    // date.
    EXPECT_EQ(EnCtaCte(factura, "FAplica"), "01/01/1900");
    // Only the confirmation is queued for the credit note. Its FAplica of 12/04/2024 can therefore
    // only come from the date remembered when the invoice was cancelled.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    DobleClic(FilaDe(nota), 15);
    EXPECT_EQ(EnCtaCte(nota, "Cancelado"), "1");
    EXPECT_EQ(EnCtaCte(nota, "FAplica"), "12/04/2024");
    EXPECT_EQ(Veces("Ingrese la fecha de cancelación"), 1);
    EXPECT_EQ(w.FechaCancelacion(), QDate(2024, 4, 12));
    // Una fecha mal escrita en una ventana nueva no cambia nada.
    FrmCtaCteFechas& otra = Consultada();
    dialogos().ResponderMensaje(Dialogos::RespSi);
    // The new window has no remembered date, so it asks again. The bad text must neither cancel
    // the row, which was reopened above, nor be kept as the window's date.
    dialogos().ResponderEntrada("no es fecha");
    DobleClic(FilaDe(factura), 15);
    EXPECT_TRUE(Mostro(dialogos(), "Fecha mal ingresada"));
    EXPECT_EQ(EnCtaCte(factura, "Cancelado"), "0");
    EXPECT_FALSE(otra.FechaCancelacion().isValid());
}

TEST_P(GrillaCtaCte, ElDetalleYElConvenioSeCambianLigadosConLaClaveQueCorresponde) {
    // El detalle: el usuario de la opción, sin clave en la disposición común.
    Sistema().UsuarioId = 4;
    {
        Consultada({"optDescriptionEdit"});
        // The apostrophe would end the literal if the text were pasted into the SQL statement, so
        // this value shows that it travels as a parameter.
        dialogos().ResponderEntrada("O'HIGGINS");
        DobleClic(FilaDe(factura), 1);
        EXPECT_EQ(EnCtaCte(factura, "Detalle"), "O'HIGGINS");
        // Grid row 0 holds the titles while the list from Celdas starts at the first data row,
        // hence the minus one.
        EXPECT_EQ(Celdas(*w_->fgrData, "Detalle").at(FilaDe(factura) - 1), "O'HIGGINS");
        EXPECT_FALSE(Mostro(dialogos(), "Ingrese Contraseña del Supervisor"));
        // Cancelar la pregunta no borra el detalle.
        DobleClic(FilaDe(factura), 1);
        EXPECT_EQ(EnCtaCte(factura, "Detalle"), "O'HIGGINS");
    }
    // Con las cuentas de convenio el detalle es la columna 2 y pide la clave.
    Opciones::Activar("optAgreementAccounts");
    {
        Consultada({"optDescriptionEdit"});
        dialogos().Limpiar();
        dialogos().ResponderEntrada("sup");
        // An accepted empty text does clear the detail, unlike the cancelled question of the
        // previous block.
        dialogos().ResponderEntrada("");
        DobleClic(FilaDe(factura), 2);
        EXPECT_TRUE(Mostro(dialogos(), "Ingrese Contraseña del Supervisor"));
        EXPECT_EQ(EnCtaCte(factura, "Detalle"), "");
        // El convenio: la clave una sola vez por ventana, la pregunta cada vez.
        dialogos().Limpiar();
        // The key is queued again although this same window already asked for it to edit the
        // detail: the agreement column keeps its own record of having asked.
        dialogos().ResponderEntrada("sup");
        dialogos().ResponderMensaje(Dialogos::RespSi);
        DobleClic(FilaDe(nota), 16);
        EXPECT_TRUE(Mostro(dialogos(), "Este comprobante no esta asignado a un Convenio. Modifica?"));
        EXPECT_EQ(EnCtaCte(nota, "Convenio"), "1");
        // Only the confirmation this time, as the key has been accepted in this window. The flag
        // goes from 1 back to 0.
        dialogos().ResponderMensaje(Dialogos::RespSi);
        DobleClic(FilaDe(nota), 16);
        EXPECT_TRUE(Mostro(dialogos(), "Este comprobante  esta asignado a un Convenio. Modifica?"));
        EXPECT_EQ(EnCtaCte(nota, "Convenio"), "0");
        EXPECT_EQ(Veces("Ingrese Contraseña del Supervisor"), 1);
    }
    // Otro usuario: el doble clic en el detalle reimprime.
    Sistema().UsuarioId = 5;
    // Returns to the common layout, where the detail is column 1 again.
    Opciones::Apagar("optAgreementAccounts");
    int reimpresiones = 0;
    // Puts a counter in place of the print routine, so the test sees the reprint without printing.
    // The counter is declared earlier because the lambda holds it by reference.
    EntradaTemporal<clsCtaCte::RutinaImpresion> caja(clsCtaCte::RutinasImpresion(), "clsCajas.GetComprobante",
                                                     [&](const QVariantList&) { ++reimpresiones; return QVariant(true); });
    // Repeats the invoice's prefix, number, entry, date and party, so that the reprint has a cash
    // document matching the clicked row.
    const qint64 recibo = crearFila("MovCaja", "MovCajaId", {{"TipoComprobanteId", 5}, {"Prefijo", 1}, {"Nro", 100}, {"AsientoId", 15000010},
                                                             {"Fecha", QDateTime(Dia("05/03/2024"), QTime(0, 0))}, {"ClienteId", perez}});
    (void)recibo;
    Consultada({"optDescriptionEdit"});
    dialogos().Limpiar();
    DobleClic(FilaDe(factura), 1);
    // User 5 must get neither the detail question nor the key, only the reprint.
    EXPECT_TRUE(dialogos().Mostrados().empty()) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(reimpresiones, 1);
}

TEST_P(GrillaCtaCte, LaCotizacionDeUnaFilaAceptaComaOPuntoYLaDelComprobanteTodasSusFilas) {
    FrmCtaCteFechas& w = Consultada({"optRateEditOnAmount"});
    // A comma counts as decimal in "12,5" but as thousands in "1,050"; with both signs present,
    // the last one is the decimal. Text with any leftover letters is rejected whole: "1050abc"
    // keeps the earlier 1050.25 instead of being read as 1050.
    struct Caso {
        const char* escrito;
        const char* cotizacion;   // la que queda
        bool aviso;
    };
    // "1,050" es 1050 con su coma de miles (antes 1.05) y "1.050,25" la forma argentina.
    for (const Caso& c : {Caso{"12,5", "12.5", false}, Caso{"1,050", "1050", false}, Caso{"1.050,25", "1050.25", false},
                          Caso{"1,050.25", "1050.25", false}, Caso{"abc", "1050.25", true}, Caso{"1050abc", "1050.25", true}}) {
        SCOPED_TRACE(c.escrito);
        dialogos().Limpiar();
        dialogos().ResponderEntrada(QString::fromLatin1(c.escrito));
        DobleClic(FilaDe(factura), Col("Debe"));
        EXPECT_EQ(EnCtaCte(factura, "Cotizacion"), c.cotizacion);
        EXPECT_EQ(Mostro(dialogos(), "Debe ingresar un valor numerico"), c.aviso);
    }
    // F10: todas las filas del mismo comprobante (asiento, parte, número, prefijo, fecha y tipo).
    qint64 otraFila = 0, otroComprobante = 0;
    // The first new row repeats the invoice's document and must change with it. The second shares
    // the entry but has number 101, so its rate must stay empty.
    fila(perez, "05/03/2024", &otraFila).haber(150).numero("A", 1, 100).columna("NroAsiento", 15000010);
    fila(perez, "05/03/2024", &otroComprobante).debe(10).numero("A", 1, 101).columna("NroAsiento", 15000010);
    // The rows were added after the first query, so the grid is loaded again before a row is
    // selected.
    Consultar();
    dialogos().Limpiar();
    dialogos().ResponderEntrada("sup");
    dialogos().ResponderEntrada("950");
    w.fgrData->Select(FilaDe(factura), 1);
    Tecla(Qt::Key_F10);
    EXPECT_TRUE(Mostro(dialogos(), "Operacion realizada"));
    EXPECT_EQ(EnCtaCte(factura, "Cotizacion"), "950");
    EXPECT_EQ(EnCtaCte(otraFila, "Cotizacion"), "950");
    EXPECT_EQ(EnCtaCte(otroComprobante, "Cotizacion"), "");
    // Con otra clave no se pregunta la cotización.
    dialogos().Limpiar();
    dialogos().ResponderEntrada("otra");
    Tecla(Qt::Key_F10);
    EXPECT_FALSE(Mostro(dialogos(), "Ingrese la nueva cotizacion"));
}

TEST_P(GrillaCtaCte, F11BuscaDesdeArribaYF3SigueDesdeLaFilaSiguiente) {
    // A second row with the same debit, later in date and so further down, gives F3 something to
    // move on to.
    fila(perez, "20/03/2024").debe(1500).detalle("OTRA DE 1500");
    FrmCtaCteFechas& w = Consultada();
    Grilla& g = *w.fgrData;
    // F3 sin una búsqueda antes no hace nada.
    g.Select(1, Col("Debe"));
    Tecla(Qt::Key_F3);
    EXPECT_TRUE(dialogos().Mostrados().empty());
    // F11 en Debe con 1500 encuentra la celda que muestra 1,500.00.
    dialogos().ResponderEntrada("1500");
    Tecla(Qt::Key_F11);
    EXPECT_TRUE(Mostro(dialogos(), "Ingrese el valor buscado en Debe"));
    EXPECT_EQ(g.Row(), FilaDe(factura));
    // F3 asks nothing: it repeats the last value and column from the row after the current one.
    Tecla(Qt::Key_F3);
    EXPECT_EQ(g.TextMatrix(g.Row(), Col("Detalle")), "OTRA DE 1500");
    Tecla(Qt::Key_F3);   // vuelve a empezar desde arriba
    EXPECT_EQ(g.Row(), FilaDe(factura));
    // Distingue mayúsculas; sin coincidencias, el aviso.
    g.Select(1, Col("Detalle"));
    // The text exists only in capitals, as "OTRA DE 1500", so finding nothing proves that case
    // counts.
    dialogos().ResponderEntrada("otra de");
    Tecla(Qt::Key_F11);
    EXPECT_TRUE(Mostro(dialogos(), "No se encuentra el valor ingresado"));
    // Una respuesta vacía termina.
    dialogos().Limpiar();
    dialogos().ResponderEntrada("");
    Tecla(Qt::Key_F11);
    EXPECT_FALSE(Mostro(dialogos(), "No se encuentra"));
}

TEST_P(GrillaCtaCte, F12MuestraLasAplicacionesDeLaCuentaDelPeriodo) {
    const qint64 aplicacion = crearFila("AplicacionesPago", "AplicacionPagoId", {{"Nro", 1}, {"Fecha", QDateTime(Dia("12/03/2024"), QTime(0, 0))},
                                                                                  {"ClienteId", perez}});
    auto renglon = [&](qint64 numero, const char* detalle, int debe, int haber) {
        crearFila("AplicacionesPagoDetalle", "AplicacionPagoDetalleId",
                  {{"AplicacionPagoId", aplicacion}, {"Nro", 1}, {"Detalle", detalle}, {"MoCliente", 15}, {"MoNumero", numero},
                   {"Debe", debe}, {"Haber", haber}});
    };
    renglon(factura, "FACTURA", 1500, 0);
    // The voided line must not be listed, nor its 400 enter the amounts: the panel ends with two
    // data rows and the receipt shows 1,500.00.
    renglon(nota, "ANULADO", 0, 400);
    // The receipt is tied to the application by AplicacionPagoId. Its note becomes the detail, and
    // prefix 3 with number 45 becomes "Recibo 3-45".
    crearFila("MovCaja", "MovCajaId", {{"TipoComprobanteId", 2}, {"Prefijo", 3}, {"Nro", 45}, {"Fecha", QDateTime(Dia("12/03/2024"), QTime(0, 0))},
                                       {"ClienteId", perez}, {"AplicacionPagoId", aplicacion}, {"Nota", "COBRANZA MARZO"}});
    FrmCtaCteFechas& w = Consultada();
    // En la fila de títulos no hace nada.
    w.fgrData->Select(0, 1);
    Tecla(Qt::Key_F12);
    EXPECT_FALSE(w.fraaplicacion->isVisible());
    w.fgrData->Select(FilaDe(factura), 1);
    Tecla(Qt::Key_F12);
    ASSERT_TRUE(w.fraaplicacion->isVisible());
    const Grilla& g = *w.fgrAplicacion;
    ASSERT_EQ(g.Rows(), 3);
    auto texto = [&g](int r) {
        QStringList l;
        // Starts at column 1 because column 0 carries the CtaCte id, which is checked separately.
        for (int c = 1; c < g.Cols(); ++c) l << g.TextMatrix(r, c);
        return l.join('|');
    };
    // The last column is a running balance: the invoice takes it to 1,500.00 and the receipt's
    // credit of 1,500.00 brings it to 0.00.
    EXPECT_EQ(texto(1), "1|05/03/2024|FACTURA|A1-100|1,500.00|0.00|30/04/2024|1,500.00");
    EXPECT_EQ(texto(2), "2|12/03/2024|COBRANZA MARZO|Recibo 3-45|0.00|1,500.00||0.00");
    EXPECT_EQ(g.TextMatrix(1, 0).toLongLong(), factura);
    EXPECT_EQ(g.ColWidth(1), 3500);
    EXPECT_EQ(g.ColWidth(2), 2000);
    Pulsar(w.CmdData(4));
    EXPECT_FALSE(w.fraaplicacion->isVisible());
}

TEST_P(GrillaCtaCte, F7AdjuntaElDocumentoDelAsientoYLoAbre) {
    const QString carpetaDocs = QDir(carpeta()).filePath("documentos");
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Parametros SET RutaArchivos = ?"), {carpetaDocs});
    // Reloads the system parameters after the UPDATE, so that the window works with the new
    // documents folder.
    Sistema().AbrirRs();
    qint64 sinAsiento = 0, mismoAsiento = 0;
    fila(perez, "15/03/2024", &sinAsiento).debe(5);
    // Shares the invoice's entry number, so both rows must end up pointing to one file.
    fila(perez, "05/03/2024", &mismoAsiento).haber(100).numero("A", 1, 100).columna("NroAsiento", 15000010);
    const QString pdf = QDir(carpeta()).filePath("escaneado.pdf");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 prueba");
    }
    QStringList abiertos;
    bool abre = true;
    // Replaces the launcher so that no program is started. Each attempt is recorded as
    // program>document, and the variable abre decides whether it reports success.
    FrmCtaCteFechas::SetAbridorDocumentos([&](const QString& programa, const QString& documento) {
        abiertos << programa + QLatin1Char('>') + documento;
        return abre;
    });
    FrmCtaCteFechas& w = Consultada({"optRowDocuments"});
    const QString destino = QDir::toNativeSeparators(QDir(carpetaDocs).absoluteFilePath("15000010.pdf"));
    // Each row needs the confirmation and the chosen file. The second attachment meets a
    // 15000010.pdf that is already there and must neither fail nor create another name.
    for (qint64 id : {factura, mismoAsiento}) {
        dialogos().ResponderMensaje(Dialogos::RespSi);
        dialogos().ResponderArchivo(pdf);
        w.fgrData->Select(FilaDe(id), 1);
        Tecla(Qt::Key_F7);
        EXPECT_EQ(EnCtaCte(id, "Documento"), destino);
    }
    EXPECT_EQ(QDir(carpetaDocs).entryList(QDir::Files), QStringList{"15000010.pdf"});
    // Una fila sin asiento no copia nada.
    dialogos().Limpiar();
    dialogos().ResponderMensaje(Dialogos::RespSi);
    dialogos().ResponderArchivo(pdf);
    w.fgrData->Select(FilaDe(sinAsiento), 1);
    Tecla(Qt::Key_F7);
    EXPECT_TRUE(Mostro(dialogos(), "El movimiento no tiene número de asiento"));
    EXPECT_EQ(EnCtaCte(sinAsiento, "Documento"), "");
    // Con documento se abre con el visor del escritorio.
    w.fgrData->Select(FilaDe(factura), 1);
    Tecla(Qt::Key_F7);
    // Nothing before the ">" means that no program was given, which leaves the choice to the
    // desktop.
    EXPECT_EQ(abiertos, QStringList{">" + destino});
    // Si no abre, se pide el programa y se guarda para la próxima.
    abre = false;
    abiertos.clear();
    dialogos().Limpiar();
    // This file answer is the program to open documents with, not a document to attach.
    dialogos().ResponderArchivo("/usr/bin/visor");
    Tecla(Qt::Key_F7);
    EXPECT_TRUE(Mostro(dialogos(), "Debe buscar la ruta del programa para abrir los archivos pdf."));
    EXPECT_TRUE(Mostro(dialogos(), "Debe seleccionar el programa para abrir los archivos pdf."));
    // The desktop is tried first and then the chosen program. Both attempts report failure here,
    // yet the path is stored all the same.
    EXPECT_EQ(abiertos, (QStringList{">" + destino, "/usr/bin/visor>" + destino}));
    EXPECT_EQ(basGeneral::FG_BuscarOpcion("Rutas", "PathAcrobat"), "/usr/bin/visor");
    // Sin la opción, F7 no hace nada.
    Opciones::Apagar("optRowDocuments");
    dialogos().Limpiar();
    Tecla(Qt::Key_F7);
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

} // namespace

// TEST_P only defines the test bodies; without this instantiation they would have no parameter to
// run with.
ERP_INSTANCIAR_MOTORES(GrillaCtaCte);

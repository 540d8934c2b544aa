// La provisión interna (copias, título, saldo anterior, número de espera, salidas por instalación, el
// período de servicio y la entrega por enlace de mensaje) y los documentos fuera de los comprobantes
// (orden de trabajo, evento, invitados, pedido, cotización y contrato de exportación), con sus
// palabras de la caja de comandos y los textos exportados de 509 y 586 escritos a mano.
#include "impresion_prueba.h"
#include "PantallaPrueba.h"
#include "ServidorFtpPrueba.h"
#include "accounts/clsCtaCte.h"
#include "core/base/basWeb.h"
#include "core/principal/Palabras.h"
#include "reports/ConfigCorreo.h"
#include "reports/clsReportServer.h"
#include <QUrlQuery>

namespace {

// Calls the print methods of clsFacturador on documents inserted for each test and examines the
// report request they produce: design number, copies, preview or paper, label values and rows.
// UnPedido and Pedidos run a lambda and return what it requested, while dialogs are answered from
// a queue filled beforehand. Links that would open a browser are collected in abiertos.
// DocumentosTaller builds on the same fixture for work orders, events, orders and export papers. A
// few tests go further and render real text or PDF output from the captured data.
class ProvisionDocumentos : public PruebaImpresion {
protected:
    void SetUp() override {
        PruebaImpresion::SetUp();
        // Returning true reports the link as opened, so the code under test carries on normally
        // while the address is kept for the assertions.
        basWeb::SetAbridorEnlaces([this](const QString& url) {
            abiertos << url;
            return true;
        });
        FijarInstalacion(QStringLiteral("DireccionEnvioMensajes"), QStringLiteral("https://mensajes.example.com/send"));
    }
    void TearDown() override {
        // The opener holds a pointer to this fixture, so it must be removed before the fixture is
        // destroyed; otherwise a later link would write into freed memory.
        basWeb::SetAbridorEnlaces({});
        PruebaImpresion::TearDown();
    }
    /// La provisión PS o PE de Pérez del 01/03/2026: 2 TORNILLO a 500 (total 1210, en cuenta corriente).
    void provision(const QString& tipo, qint64 numero, const QString& letra = QStringLiteral("X"), int forma = 2, const char* total = "1210",
                   const QDate& fecha = QDate(2026, 3, 1)) {
        // Only the header total follows the parameter; net, tax and the single row stay at 1000,
        // 210 and 1210. A call with "800" therefore changes the amount of the document without
        // changing its detail.
        crearComprobanteVenta(Factura(numero, tipo, letra)
                                  .fecha(fecha)
                                  .cabecera(QStringLiteral("formaa_c"), forma)
                                  .totales("1000", "210", total)
                                  .renglon(Renglon(1, 10, "2", "500", "1000", "210", "1210")));
    }
    // The date passed is fixed at 01/03/2026, the default date of provision(), and no letter is
    // passed. A document created with another date is not the one this helper asks for.
    static void imprimir(const QString& tipo, qint64 numero, bool vista = true, int copias = 0, int formato = 0) {
        clsFacturador().Imprimir_ProvInt(tipo, 1, qint32(numero), QStringLiteral("01/03/2026"), vista, qint16(copias), qint16(formato));
    }
    QStringList abiertos;
};

TEST_P(ProvisionDocumentos, LaProvisionImprimeSusCopiasConSuTituloYSinFilasAvisa) {
    provision(QStringLiteral("PS"), 1);
    provision(QStringLiteral("PE"), 2);
    struct Caso {
        const char* tipo;
        qint64 numero;
        int copias, esperadas;
        const char* titulo;
    };
    // Zero and -1 copies both come out as one, and 3 stays 3. The PS and PE rows also prove that
    // the title follows the type.
    for (const Caso& c : {Caso{"PS", 1, 0, 1, "Provisión Interna de Salida N°:"}, Caso{"PS", 1, 1, 1, "Provisión Interna de Salida N°:"},
                          Caso{"PS", 1, -1, 1, "Provisión Interna de Salida N°:"}, Caso{"PE", 2, 3, 3, "Provisión Interna de Entrada N°:"}}) {
        SCOPED_TRACE(QStringLiteral("%1 con %2 copias").arg(QLatin1String(c.tipo)).arg(c.copias).toStdString());
        const PedidoReporte p = UnPedido([&] { imprimir(QString::fromLatin1(c.tipo), c.numero, true, c.copias); });
        EXPECT_EQ(p.Numero, 509);
        EXPECT_TRUE(p.Preview);
        EXPECT_EQ(p.Copias, c.esperadas);
        EXPECT_EQ(Campo(p, "Label44"), QString::fromUtf8(c.titulo));
        EXPECT_EQ(Campo(p, "lblRazon_509"), QStringLiteral("COOPERATIVA DE PRUEBA LTDA."));
        // Eleven characters are exactly the length of "Son Pesos: ", so the check covers the
        // prefix and leaves the wording of the amount to the exported text test.
        EXPECT_EQ(Campo(p, "LblImporteLetra_509").left(11), QStringLiteral("Son Pesos: "));
        EXPECT_EQ(p.Emails, QStringLiteral("perez@example.com"));
        EXPECT_EQ(Formato::Texto(p.Filas.Valor(QStringLiteral("tipooo1_c"))),
                  QString::fromLatin1(c.tipo) == QLatin1String("PE") ? QStringLiteral("Provisión Interna de Entrada") : QStringLiteral("Provisión Interna de Salida"));
    }
    // Number 9 was never created: no request may be issued, and the no-data notice must be the
    // sole message.
    EXPECT_TRUE(Pedidos([&] { imprimir(QStringLiteral("PS"), 9); }).empty());
    EXPECT_EQ(Mensajes(), QStringList{SinDatos()});
}

TEST_P(ProvisionDocumentos, ElSaldoAnteriorDescuentaElComprobanteEnCuentaCorriente) {
    // This single row gives the customer a balance of 500 before any provision is printed; both
    // expectations below start from it.
    crearFila(QStringLiteral("CtaCte"), QStringLiteral("CtaCteId"),
              {{"ClienteId", perez}, {"Fecha", QDateTime(QDate(2026, 3, 1), QTime())}, {"Importe", QVariant::fromValue(Importe(500))}, {"DH", 1},
               {"TipoComprobanteId", 61}, {"Letra", QStringLiteral("X")}, {"Prefijo", 1}, {"Nro", 1}});
    provision(QStringLiteral("PS"), 1, QStringLiteral("X"), 1, "800");   // contado: el saldo entero
    provision(QStringLiteral("PS"), 2, QStringLiteral("X"), 2, "800");   // en cuenta: 500 - 800
    Opciones::Activar(QStringLiteral("SaldoAnteriorFactura"));
    // Form 1 leaves the balance whole, so 500.00 is shown. With form 2 the document is subtracted
    // first, 500 - 800 = -300, and the label is expected to be empty.
    EXPECT_EQ(Campo(UnPedido([&] { imprimir(QStringLiteral("PS"), 1); }), "lblSaldoCtaCte_509"), QStringLiteral("Saldo anterior: 500.00"));
    EXPECT_EQ(Campo(UnPedido([&] { imprimir(QStringLiteral("PS"), 2); }), "lblSaldoCtaCte_509"), QString());
}

TEST_P(ProvisionDocumentos, LasSalidasDeLaProvisionSiguenALaInstalacionYAlUsuario) {
    provision(QStringLiteral("PS"), 1);
    provision(QStringLiteral("PE"), 2);
    provision(QStringLiteral("PD"), 3);
    // Folds each request into one string of call, design, preview or paper, and copies, so one
    // list comparison checks the number of requests and their order too.
    auto numeros = [](const std::vector<PedidoReporte>& v) {
        QStringList r;
        for (const auto& p : v) r << QStringLiteral("%1 %2 %3 %4").arg(p.Llamada).arg(p.Numero).arg(p.Preview ? "vista" : "papel").arg(p.Copias);
        return r;
    };
    Opciones::Activar(QStringLiteral("NumeroEsperaFactura"));
    auto espera = Pedidos([&] { imprimir(QStringLiteral("PS"), 1, true, 2); });
    // The waiting number is a report of its own, requested ahead of the provision, and both carry
    // the two copies asked for.
    EXPECT_EQ(numeros(espera), (QStringList{"ShowReportRS 420 vista 2", "ShowReportRS 509 vista 2"}));
    // Stops here if the count is wrong, because the next lines index the first request.
    ASSERT_EQ(espera.size(), 2u);
    EXPECT_EQ(Campo(espera[0], "lblReferencia_420"), QStringLiteral("PS-X-0001-00000001"));
    EXPECT_EQ(Campo(espera[0], "numero_420"), QStringLiteral("000")) << "los comprobantes son de ayer";
    EXPECT_EQ(numeros(Pedidos([&] { imprimir(QStringLiteral("PE"), 2); })), QStringList{"ShowReportRS 509 vista 1"}) << "el número de espera es de las PS";
    // Each option is turned off before the next block; left on, this one would add a 420 to the PS
    // lists that follow.
    Opciones::Apagar(QStringLiteral("NumeroEsperaFactura"));

    Opciones::Activar(QStringLiteral("ProvisionPlanillas"));
    // The copies are left at 0 in both calls. On paper this option turns that into two, while the
    // preview still gets one.
    EXPECT_EQ(numeros(Pedidos([&] { imprimir(QStringLiteral("PS"), 1, false); })), QStringList{"ShowReportRS 509 papel 2"});
    EXPECT_EQ(numeros(Pedidos([&] { imprimir(QStringLiteral("PS"), 1, true); })), QStringList{"ShowReportRS 509 vista 1"});
    Opciones::Apagar(QStringLiteral("ProvisionPlanillas"));

    Opciones::Activar(QStringLiteral("ProvisionPedido505"));
    // The PD type moves to design 505 under this option and keeps its preview flag and its two
    // copies.
    EXPECT_EQ(numeros(Pedidos([&] { imprimir(QStringLiteral("PD"), 3, true, 2); })), QStringList{"ShowReportRS 505 vista 2"});
    Opciones::Apagar(QStringLiteral("ProvisionPedido505"));

    // La impresora "T" del usuario: el 509 directo a la impresora y nada más, ni con el envío por mensaje.
    fijarOpcionUsuario(23, QStringLiteral("T"));
    Opciones::Activar(QStringLiteral("FacturaGuiaCarga"));
    // The call asks for a preview, three copies and format 2, and all three are overridden: one
    // copy goes to paper. Format 2 is what opens a link in the message test, hence the check that
    // none was opened.
    EXPECT_EQ(numeros(Pedidos([&] { imprimir(QStringLiteral("PS"), 1, true, 3, 2); })), QStringList{"ShowReportRS 509 papel 1"});
    EXPECT_TRUE(abiertos.isEmpty());
}

TEST_P(ProvisionDocumentos, ElPeriodoDeServicioSeGrabaSoloEnLaProvisionQueSeImprime) {
    provision(QStringLiteral("PS"), 1, QStringLiteral("X"));
    // Same type, prefix and number as the first provision, differing in letter and date. It is the
    // row that an update filtered by number alone would overwrite.
    provision(QStringLiteral("PS"), 1, QStringLiteral("Y"), 2, "1210", QDate(2026, 3, 5));
    Opciones::Activar(QStringLiteral("ProvisionPeriodoServicio"));
    // Answers are consumed in the order the prompts appear. The first is not accepted and
    // 31/02/2026 does not exist, so the start date is asked three times before 01/02/2026 passes;
    // the last answer goes to the end date.
    dialogos().ResponderEntrada(QString(), false);
    dialogos().ResponderEntrada(QStringLiteral("31/02/2026"));
    dialogos().ResponderEntrada(QStringLiteral("01/02/2026"));
    dialogos().ResponderEntrada(QStringLiteral("28/02/2026"));
    const PedidoReporte p = UnPedido([&] { imprimir(QStringLiteral("PS"), 1); });
    const auto& m = dialogos().Mostrados();
    // Four prompts for four answers also shows that no extra warning appears between the retries.
    // The assertion guards the indexes up to 3.
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0].texto, QStringLiteral("Ingrese la Fecha de Servicio Desde (dd/MM/yyyy)"));
    EXPECT_EQ(m[2].texto, QStringLiteral("Ingrese la Fecha de Servicio Desde (dd/MM/yyyy)"));
    EXPECT_EQ(m[3].texto, QStringLiteral("Ingrese la Fecha de Servicio Hasta (dd/MM/yyyy)"));
    // The printed rows already hold the new period, so it has to be stored or set before they are
    // handed to the report.
    EXPECT_EQ(Formato::Texto(p.Filas.Valor(QStringLiteral("FechaPerDesde_c"))), QStringLiteral("01/02/2026"));
    EXPECT_EQ(Formato::Texto(p.Filas.Valor(QStringLiteral("FechaPerHasta_c"))), QStringLiteral("28/02/2026"));
    // Reads the headers back from the table: X has the start date and Y is still blank.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT letraa_c, FechaPerDesde_c FROM CabFac ORDER BY letraa_c")),
                         {QStringLiteral("letraa_c"), QStringLiteral("FechaPerDesde_c")}),
              (QStringList{"X|01/02/2026", "Y|"}));
}

TEST_P(ProvisionDocumentos, LaProvisionPorMensajeEscribeElPdfYLoSubeAntesDeAbrirElEnlace) {
    // Without the recorder the request reaches the real report server, which has to produce an
    // actual PDF for the upload.
    GrabadorReportes::Instalar(nullptr);
    ServidorFtpPrueba ftp({});
    // The test server reports its own port, so the address can only be set once it is running.
    FijarInstalacion(QStringLiteral("ServidorFtpDocumentos"), QStringLiteral("127.0.0.1:%1").arg(ftp.Puerto()));
    FijarInstalacion(QStringLiteral("ClaveFtpDocumentos"), ConfigCorreo::Sellar(QStringLiteral("x")));
    // Written the way people type it. The leading 0, the 15, the blanks and the dash are dropped,
    // leaving 3415550123, and 54 is put in front: 543415550123.
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Clientes SET MOVIL = '0341 15 555-0123' WHERE ClienteId = ?"), {perez});
    provision(QStringLiteral("PS"), 1);
    imprimir(QStringLiteral("PS"), 1, true, 0, 2);
    // Failing here prints the messages shown to the user, which is where an upload or
    // configuration error would appear.
    ASSERT_EQ(ftp.Archivos().size(), 1u) << Mensajes().join('|').toStdString();
    const QString nombre = ftp.Archivos()[0].nombre;
    EXPECT_TRUE(nombre.startsWith(QStringLiteral("Ftp_")));
    EXPECT_TRUE(ftp.Archivos()[0].contenido.startsWith("%PDF"));
    // The local file stays in ExportarFTP after the upload, under the same name the server
    // received.
    EXPECT_TRUE(QFile::exists(carpeta() + QStringLiteral("/ExportarFTP/") + nombre));
    ASSERT_EQ(abiertos.size(), 1);
    EXPECT_EQ(QUrlQuery(QUrl(abiertos[0])).queryItemValue(QStringLiteral("phone")), QStringLiteral("543415550123"));
    // The text travels percent-encoded in the link, so it is fully decoded before being compared.
    EXPECT_TRUE(QUrlQuery(QUrl(abiertos[0])).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded).startsWith(QStringLiteral("Envío reporte Movimiento Interno")));
}

TEST_P(ProvisionDocumentos, LaReimpresionDeUnaProvisionDeLaCuentaCorrienteLaImprime) {
    provision(QStringLiteral("PS"), 1);
    // The type, letter, prefix and number in this row match provision PS 1, which lets the reprint
    // find the document starting from the account entry.
    const qint64 fila = crearFila(QStringLiteral("CtaCte"), QStringLiteral("CtaCteId"),
                                  {{"ClienteId", perez}, {"Fecha", QDateTime(QDate(2026, 3, 1), QTime())}, {"Importe", QVariant::fromValue(Importe(1210))},
                                   {"DH", 1}, {"TipoComprobanteId", 61}, {"Letra", QStringLiteral("X")}, {"Prefijo", 1}, {"Nro", 1},
                                   {"NroAsiento", 30000001}});
    // A failed ASSERT inside the lambda leaves only the lambda, not the test; UnPedido then runs
    // on without a request from GetComprobante.
    const PedidoReporte p = UnPedido([&] {
        clsCtaCte cc;
        ASSERT_TRUE(cc.GetByKey(fila));
        cc.GetComprobante();
    });
    EXPECT_EQ(p.Numero, 509);
    EXPECT_EQ(Campo(p, "Label44"), QStringLiteral("Provisión Interna de Salida N°:"));
    EXPECT_FALSE(Mensajes().contains(clsCtaCte::ReimpresionNoDisponible));
}

TEST_P(ProvisionDocumentos, ElTextoExportadoDeLaProvision) {
    provision(QStringLiteral("PS"), 1);
    const PedidoReporte p = UnPedido([&] { imprimir(QStringLiteral("PS"), 1); });
    // Compares the whole exported text with a stored file, so a deliberate change to the layout of
    // design 509 requires updating that file too.
    EXPECT_EQ(Exportado(p), PruebaReportes::TextoEsperado(QStringLiteral("tests/invoicing/esperados/509.txt")));
}

// ---- documentos fuera de los comprobantes

class DocumentosTaller : public ProvisionDocumentos {
protected:
    qint64 orden(qint64 cliente, int prioridad, bool conRenglones) {
        using basConexiones::EjecutarDirecto;
        // The lookup rows are inserted on the first call of a test; later calls find them and
        // reuse the ids kept in artefacto and responsable.
        if (ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM OT_TipoOrdenes")).toInt() == 0) {
            EjecutarDirecto(QStringLiteral("INSERT INTO OT_TipoOrdenes (tipoordenid, nombre) VALUES (1, 'REPARACION')"));
            EjecutarDirecto(QStringLiteral("INSERT INTO OT_EstadosOrdenes (estadoordenid, nombre) VALUES (1, 'TERMINADA')"));
            artefacto = crearFila(QStringLiteral("OT_Artefactos"), QStringLiteral("artefactoid"), {{"nombre", QStringLiteral("MOTOBOMBA")}});
            responsable = crearFila(QStringLiteral("Vendedores"), QStringLiteral("Vendedorid"), {{"Nombre", QStringLiteral("SOSA")}, {"Codigo", 2}});
        }
        // Every order gets code 12, whatever id it receives. That is why the message and the
        // barcode show 12 while the print calls use the returned id.
        const qint64 id = crearFila(QStringLiteral("OT_OrdenesTrabajo"), QStringLiteral("ordentrabajoid"),
                                    {{"CODIGO", 12}, {"clienteid", cliente}, {"artefactoid", artefacto}, {"tipoordenid", 1}, {"estadoordenid", 1},
                                     {"responsableid", responsable}, {"Prioridad", prioridad}, {"Total", QVariant::fromValue(Importe(1500))}});
        // The optional row is 3 units at 500, which equals the order total of 1500. Its presence
        // also decides which design is printed.
        if (conRenglones)
            EjecutarDirecto(QStringLiteral("INSERT INTO OT_detalle (ordentrabajoid, articuloid, precio, cantidad) VALUES (?, ?, 500, 3)"), {id, tornillo});
        return id;
    }
    qint64 artefacto = 0, responsable = 0;
};

TEST_P(DocumentosTaller, LaOrdenDeTrabajoEligeSuDisenoSuPrioridadYPreguntaSoloConCelularDeDiez) {
    // Ten digits once the surrounding blanks are trimmed, against nine for the other customer: the
    // two sides of the length rule that decides whether to ask.
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Clientes SET MOVIL = ' 3415550123 ' WHERE ClienteId = ?"), {perez});
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Clientes SET MOVIL = '341555012' WHERE ClienteId = ?"), {gomez});
    struct Caso {
        int prioridad;
        bool renglones;
        int diseno;
        const char* texto;
    };
    // Orders with rows print on 576 and those without on 586, whatever the priority. Values 1 and
    // 2 give Media and Baja, while both 0 and the out-of-range 7 give Alta.
    for (const Caso& c : {Caso{1, false, 586, "Prioridad: Media"}, Caso{2, true, 576, "Prioridad: Baja"}, Caso{0, false, 586, "Prioridad: Alta"},
                          Caso{7, true, 576, "Prioridad: Alta"}}) {
        const qint64 id = orden(perez, c.prioridad, c.renglones);
        const PedidoReporte p = UnPedido([&] { clsFacturador().Imprimir_OT(qint32(id), false); });
        EXPECT_EQ(p.Numero, c.diseno);
        EXPECT_EQ(Campo(p, "lblprioridad"), QString::fromLatin1(c.texto));
        EXPECT_EQ(p.Copias, 1);
        if (c.diseno == 576 && c.prioridad == 2) {
            const QStringList texto = Exportado(p);
            // The row amount is quantity times price, 3.00 x 500.00 = 1,500.00, with a comma for
            // thousands.
            EXPECT_TRUE(texto.contains(QStringLiteral("10;TORNILLO;3.00;500.00;1,500.00"))) << texto.join('|').toStdString();
        }
    }
    EXPECT_TRUE(dialogos().Mostrados().empty()) << "sin la marca no pregunta";

    const qint64 deGomez = orden(gomez, 1, false);
    (void)Pedidos([&] { clsFacturador().Imprimir_OT(qint32(deGomez), true); });
    EXPECT_TRUE(dialogos().Mostrados().empty()) << "un celular de nueve no pregunta";

    const qint64 dePerez = orden(perez, 1, false);
    // The answer must be queued before printing, since the question appears during the call.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    (void)Pedidos([&] { clsFacturador().Imprimir_OT(qint32(dePerez), true); });
    EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("Desea enviar la orden por mensaje...?")});
    ASSERT_EQ(abiertos.size(), 1);
    const QUrlQuery q{QUrl(abiertos[0])};
    EXPECT_EQ(q.queryItemValue(QStringLiteral("phone")), QStringLiteral("543415550123"));
    // Customer, artefact and state come from the joined tables. The two blanks before 12 belong to
    // the expected text, so tidying the spacing would break this check.
    EXPECT_TRUE(q.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded)
                    .startsWith(QStringLiteral("Estimado cliente *PEREZ JUAN*, le informamos que su *MOTOBOMBA* se encuentra en estado *TERMINADA*. Orden Nº  12")));

    // Clears the question answered above, so that the message list below holds nothing but the
    // notice for the missing order.
    dialogos().Limpiar();
    EXPECT_TRUE(Pedidos([&] { clsFacturador().Imprimir_OT(qint32(dePerez + 100), false); }).empty());
    EXPECT_EQ(Mensajes(), QStringList{QStringLiteral("No se encuentran datos")});
}

TEST_P(DocumentosTaller, LaOrdenSinArticulosLlevaSuCodigoDeBarrasYSuTextoExportado) {
    const qint64 id = orden(perez, 1, false);
    const PedidoReporte p = UnPedido([&] { clsFacturador().Imprimir_OT(qint32(id), false); });
    EXPECT_EQ(Exportado(p), PruebaReportes::TextoEsperado(QStringLiteral("tests/invoicing/esperados/586.txt")));
    const QString pdf = carpeta() + QStringLiteral("/586.pdf");
    clsReportServer srv;
    // The label values captured with the request are copied to the new server before exporting;
    // rows alone would not carry them into the PDF.
    for (const auto& [nombre, valor] : p.Valores) srv.AgregarDatosReporte(nombre, valor);
    ASSERT_TRUE(srv.ExportReport(586, p.Filas, QStringLiteral("PDF"), pdf));
    // The barcode is read back from the PDF: the prefix OT.. followed by the order code 12 padded
    // to eight digits.
    EXPECT_EQ(PruebaReportes::CodigosPdf(pdf, 1), QStringList{QStringLiteral("CODE-128:OT..00000012")});
}

TEST_P(DocumentosTaller, ElEventoLosInvitadosElPedidoYLaExportacion) {
    using basConexiones::EjecutarDirecto;
    const qint64 herramientas = crearFila(QStringLiteral("Seccion"), QStringLiteral("Seccionid"), {{"Nombre", QStringLiteral("HERRAMIENTAS")}, {"Codigo", 10}});
    const qint64 bulones = crearFila(QStringLiteral("Seccion"), QStringLiteral("Seccionid"), {{"Nombre", QStringLiteral("BULONERIA")}, {"Codigo", 11}});
    EjecutarDirecto(QStringLiteral("UPDATE ArticulosFac SET seccionid = ? WHERE ArticuloFacId IN (?, ?)"), {herramientas, tornillo, arandela});
    EjecutarDirecto(QStringLiteral("UPDATE ArticulosFac SET seccionid = ? WHERE ArticuloFacId = ?"), {bulones, tuerca});
    EjecutarDirecto(QStringLiteral("INSERT INTO Ev_TiposEventos (TipoEventoId, nombre) VALUES (1, 'CASAMIENTO')"));
    EjecutarDirecto(QStringLiteral("INSERT INTO Ev_EstadosEventos (EstadoEventoId, nombre) VALUES (1, 'CONFIRMADO')"));
    EjecutarDirecto(QStringLiteral("INSERT INTO Ev_Salones (SalonId, nombre) VALUES (1, 'PRINCIPAL')"));
    const qint64 evento = crearFila(QStringLiteral("Ev_eventos"), QStringLiteral("EventoId"),
                                    {{"nombre", QStringLiteral("BODA")}, {"ClienteId", perez}, {"SalonId", 1}, {"TipoEventoId", 1}, {"EstadoEventoId", 1}});
    // Inserted in an order that differs from the expected listing, so the report has to do the
    // sorting.
    for (qint64 a : {tornillo, tuerca, arandela})
        EjecutarDirecto(QStringLiteral("INSERT INTO Ev_EventoDetalles (EventoId, ArticuloId, cantidad, precio) VALUES (?, ?, 2, 100)"), {evento, a});
    const PedidoReporte e = UnPedido([&] { clsFacturador().Imprimir_Eventos(qint32(evento)); });
    EXPECT_EQ(e.Numero, 588);
    // Each section opens with a heading row, marked by code -1, its own name as the article and no
    // subtotal. Its articles follow by name, each at 2 x 100 = 200.00, so three articles in two
    // sections give five rows.
    EXPECT_EQ(FilasTexto(e.Filas, {QStringLiteral("nomsec"), QStringLiteral("codsec"), QStringLiteral("nomart"), QStringLiteral("subtotal:N")}),
              (QStringList{"BULONERIA|-1|BULONERIA|", "BULONERIA|11|TUERCA|200.00", "HERRAMIENTAS|-1|HERRAMIENTAS|", "HERRAMIENTAS|10|ARANDELA|200.00",
                           "HERRAMIENTAS|10|TORNILLO|200.00"}));

    // The three payments cover zero, a positive amount and NULL. Only 1500 reads as SI; NULL
    // counts as unpaid instead of leaving the column blank or dropping the guest.
    EjecutarDirecto(QStringLiteral("INSERT INTO ev_invitados (EventoId, Nombre, pago) VALUES (?, 'ZAPATA', 0), (?, 'ACOSTA', 1500), (?, 'BENITEZ', NULL)"),
                    {evento, evento, evento});
    const PedidoReporte i = UnPedido([&] { clsFacturador().Imprimir_Invitados_Eventos(qint32(evento)); });
    EXPECT_EQ(i.Numero, 590);
    EXPECT_EQ(FilasTexto(i.Filas, {QStringLiteral("Nombre"), QStringLiteral("pagado"), QStringLiteral("nomeve")}),
              (QStringList{"ACOSTA|SI|BODA", "BENITEZ|NO|BODA", "ZAPATA|NO|BODA"}));

    // Header, total and detail are tied by the same type, letter, branch and number, so the three
    // inserts must repeat PD, X, 3 and 7. The print call gives no letter; it comes back in the
    // rows.
    EjecutarDirecto(QStringLiteral("INSERT INTO cabped (tipooo_cp, letraa_cp, sucurs_cp, numero_cp, fecemi_cp, codcli_cp, formaa_cp) VALUES ('PD', 'X', 3, 7, ?, ?, 2)"),
                    {QDate(2026, 3, 1), perez});
    EjecutarDirecto(QStringLiteral("INSERT INTO totped (tipooo_tp, letraa_tp, sucurs_tp, numero_tp, totall_tp) VALUES ('PD', 'X', 3, 7, 1210)"));
    EjecutarDirecto(QStringLiteral("INSERT INTO detped (tipooo_dp, letraa_dp, sucurs_dp, numero_dp, subnum_dp, codart_dp, codlis_dp, codsub_dp, cantid_dp, totall_dp) "
                                   "VALUES ('PD', 'X', 3, 7, 1, 10, 1, 1, 2, 1210)"));
    const PedidoReporte pd = UnPedido([&] { clsFacturador().Imprimir_Pedidos(QStringLiteral("PD"), 3, 7); });
    EXPECT_EQ(pd.Numero, 426);
    EXPECT_EQ(pd.Emails, QStringLiteral("perez@example.com"));
    EXPECT_EQ(FilasTexto(pd.Filas, {QStringLiteral("letraa_cp"), QStringLiteral("nombre_art"), QStringLiteral("formaa1_cp"), QStringLiteral("preunitario:N")}),
              QStringList{"X|TORNILLO|Cta. Cte.|500.00"});
    dialogos().Limpiar();
    // Order 8 does not exist, so it must end in the notice and no request.
    EXPECT_TRUE(Pedidos([&] { clsFacturador().Imprimir_Pedidos(QStringLiteral("PD"), 3, 8); }).empty());
    EXPECT_EQ(Mensajes(), QStringList{SinDatos()});

    // Despite its name, the method returns the next number to use: 1 with no quotations, and 58
    // once number 57 exists.
    EXPECT_EQ(clsFacturador().UltimoNroCotizacion(), 1);
    const qint64 cot = crearFila(QStringLiteral("Ex_Cotizacion"), QStringLiteral("CotizacionId"), {{"numero", 57}, {"compradorid", perez}, {"corredorid", gomez}});
    EXPECT_EQ(clsFacturador().UltimoNroCotizacion(), 58);
    EjecutarDirecto(QStringLiteral("INSERT INTO Ex_Gastos (gastoid) VALUES (1), (2)"));
    // Two expenses against one product give two rows in both the quotation and the contract, with
    // the other columns repeated.
    EjecutarDirecto(QStringLiteral("INSERT INTO Ex_CotizacionGastos (CotizacionId, gastoid) VALUES (?, 1), (?, 2)"), {cot, cot});
    EjecutarDirecto(QStringLiteral("INSERT INTO Ex_CotizacionProductos (CotizacionId, productoid, precio, neto, total) VALUES (?, ?, 100, 100, 100)"), {cot, tornillo});
    EjecutarDirecto(QStringLiteral("INSERT INTO Ex_CONTRATOS (numero, CotizacionId, compradorid, corredorid) VALUES (4, ?, ?, ?)"), {cot, perez, gomez});
    const PedidoReporte c = UnPedido([&] { clsFacturador().Imprimir_Cotizacion(qint32(cot)); });
    EXPECT_EQ(c.Numero, 542);
    EXPECT_EQ(FilasTexto(c.Filas, {QStringLiteral("numero"), QStringLiteral("gastoid"), QStringLiteral("nomprod"), QStringLiteral("comprador"),
                                   QStringLiteral("corredor"), QStringLiteral("nrocontrato")}),
              (QStringList{"57|1|TORNILLO|PEREZ JUAN|GOMEZ ANA|4", "57|2|TORNILLO|PEREZ JUAN|GOMEZ ANA|4"}));
    // The contract is looked up by its number, 4, whereas the quotation above is looked up by its
    // row id.
    const PedidoReporte k = UnPedido([&] { clsFacturador().Imprimir_ExContratos(4); });
    EXPECT_EQ(k.Numero, 546);
    EXPECT_EQ(FilasTexto(k.Filas, {QStringLiteral("numero"), QStringLiteral("nrocotizacion"), QStringLiteral("gastoid")}), (QStringList{"4|57|1", "4|57|2"}));

    // Cada diseño imprime sus filas con el servidor de reportes de verdad.
    for (const PedidoReporte* p : {&e, &i, &pd, &c, &k}) {
        SCOPED_TRACE(p->Numero);
        EXPECT_FALSE(Exportado(*p).isEmpty());
    }
}

TEST_P(DocumentosTaller, LasPalabrasDeLosDocumentosSinElDerechoNoPreguntanNada) {
    for (const char* palabra : {"ORDEN_TRABAJO", "ORDEN_TRABAJO_MAIL", "EVENTO", "INVITADOS", "PEDIDO_CLIENTE", "COTIZACION", "CONTRATO_EXPORTACION"}) {
        SCOPED_TRACE(palabra);
        // Ends the test if the word is unknown, because the next line dereferences the result.
        ASSERT_NE(Palabras::Buscar(QString::fromLatin1(palabra)), nullptr);
        EXPECT_EQ(Palabras::Buscar(QString::fromLatin1(palabra))->item, QStringLiteral("mnuResumenCta"));
        dialogos().Limpiar();
        // The word is sent in lower case with a blank on each side, so matching has to ignore
        // both. Correr returns true even without the right: the word was recognised and handled.
        EXPECT_TRUE(Palabras::Correr(QStringLiteral(" %1 ").arg(QString::fromLatin1(palabra).toLower())));
        // The denial is the sole text shown, which proves the right is checked before any prompt
        // for data.
        EXPECT_EQ(dialogos().Textos(), QStringList{Palabras::MensajeSinDerecho(QString::fromLatin1(palabra))});
    }
}

} // namespace

// Parameterised tests run only for fixtures instantiated here. The derived fixture does not take
// over the instantiation of its base, so each one needs its own line.
ERP_INSTANCIAR_MOTORES(ProvisionDocumentos);
ERP_INSTANCIAR_MOTORES(DocumentosTaller);

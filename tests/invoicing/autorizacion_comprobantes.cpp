// Autorización de un comprobante grabado en el 9999 contra el fisco de prueba: los pedidos como
// los describen los servicios publicados, lo que se manda de cada comprobante, la renumeración de
// las seis tablas y lo que deja un rechazo.
#include "autorizacion_prueba.h"

using basConexiones::EjecutarDirecto;

namespace {

// The credit invoice rule takes more than the amount: with this limit of 100, an ordinary invoice
// of 121 to the same client stays FC in the tests below, and it becomes CR in the first test,
// where the client is given code 2101.
class AutorizacionComprobantes : public PruebaAutorizacion {
protected:
    void SetUp() override {
        PruebaAutorizacion::SetUp();
        EjecutarDirecto(QStringLiteral("UPDATE Parametros SET LimiteSaldoFCE = '100', NroCBU = '0110599520000012345678'"));
        // The parameters row is opened after the UPDATE so that the row in memory already carries
        // the limit and the CBU.
        Sistema().AbrirRs();
    }
};

TEST_P(AutorizacionComprobantes, LosPedidosSonLosDeLosServiciosPublicados) {
    // Factura de crédito MiPyME en dólares a 1000: exento y las tres alícuotas, percepción e interno.
    EjecutarDirecto(QStringLiteral("UPDATE Clientes SET CodImpuestoId = 2101 WHERE ClienteId = ?"), {perez});
    crearComprobante9999(Comprobante9999Prueba(QStringLiteral("FC"), QStringLiteral("A"), 7, perez)
                             .renglon(1, 500)
                             .renglon(2, 500, Importe::DesdeTexto(QStringLiteral("52.50")))
                             .renglon(3, 500, 105)
                             .renglon(4, 500, 135)
                             .percepcion(100, 5)
                             .interno(100)
                             .dolares(1000));
    // Answers are queued before the call because the question is asked inside it. Lower case is
    // accepted: "sca" ends up as SISTEMA DE CIRCULACION ABIERTA in the observations.
    dialogos().ResponderEntrada(QStringLiteral("sca"));
    clsFacturador::ResultadoAutorizacion r = autorizar(QStringLiteral("FC"), QStringLiteral("A"), 7, QStringLiteral("01/03/2024"),
                                                       QStringLiteral("31/03/2024"));
    ASSERT_TRUE(r) << dialogos().Textos().join(QStringLiteral(" | ")).toStdString();
    // cuerpo returns the latest request of that name, so each body has to be compared before the
    // next authorization replaces it.
    EXPECT_EQ(cuerpo(QStringLiteral("FECAESolicitar")), EsperadoAutorizacion("FECAESolicitar_credito_dolares.xml"));
    EXPECT_EQ(cuerpo(QStringLiteral("FEParamGetPtosVenta")), EsperadoAutorizacion("FEParamGetPtosVenta.xml"));
    EXPECT_EQ(cuerpo(QStringLiteral("loginCms")), EsperadoAutorizacion("LoginCms.xml"));
    // Queda como factura de crédito, con el CBU y la forma de transferencia en las observaciones.
    EXPECT_EQ(r.TipoAutorizado, "CR");
    // The row is looked up by its new type, point of sale and number, so nothing is found unless
    // the header went from FC 9999-7 to CR 5-1.
    EXPECT_EQ(ValorConsulta("SELECT obscae_c FROM CabFac WHERE tipooo_c = 'CR' AND sucurs_c = 5 AND numero_c = 1").toString(),
              "Nro CBU: 0110599520000012345678 . SISTEMA DE CIRCULACION ABIERTA");
    // The result is also left in global variables, which must agree with the returned structure.
    EXPECT_EQ(Globales::TipoAutorizado, "CR");
    EXPECT_EQ(Globales::PuntoVentaAutorizado, 5);
    EXPECT_EQ(Globales::NumeroAutorizado, 1);

    // Nota de crédito MiPyME: motivo, comprobante asociado con su fecha y sin vencimiento del pago.
    crearComprobante9999(Comprobante9999Prueba(QStringLiteral("NC"), QStringLiteral("A"), 8, perez).renglon(3, 100, 21));
    // This answers whether the note cancels the invoice; "n" gives the text "NO es de ANULACION"
    // in the observations.
    dialogos().ResponderEntrada(QStringLiteral("n"));
    // The related invoice is passed as number first and point of sale second: 3, 5 is written as
    // A-5-3. Since both are given, they are not asked for.
    r = autorizar(QStringLiteral("NC"), QStringLiteral("A"), 8, QString(), QString(), 3, 5, QStringLiteral("01/03/2024"));
    ASSERT_TRUE(r) << dialogos().Textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(cuerpo(QStringLiteral("FECAESolicitar")), EsperadoAutorizacion("FECAESolicitar_nota_mipyme.xml"));
    EXPECT_EQ(cuerpo(QStringLiteral("FECompUltimoAutorizado")), EsperadoAutorizacion("FECompUltimoAutorizado.xml"));
    // A credit note takes the same turn as the invoice, from NC to CC, and starts at number 1
    // because the numbering goes by type.
    EXPECT_EQ(r.TipoAutorizado, "CC");
    EXPECT_EQ(ValorConsulta("SELECT obscae_c FROM CabFac WHERE tipooo_c = 'CC' AND sucurs_c = 5 AND numero_c = 1").toString(),
              "Nota. Cred. Elect. MiPyME (FCE) A NO es de ANULACION. Comp. Asociado Factura A-5-3");
    // Las preguntas se hicieron antes de pedir nada y sin transacción abierta.
    for (const auto& m : dialogos().Mostrados()) EXPECT_FALSE(m.enTransaccion) << m.texto.toStdString();

    // El pedido de ticket: generado 10 minutos atrás y vencido 10 adelante, con la zona del equipo.
    const QDateTime diez(QDate(2024, 3, 5), QTime(10, 0), Qt::OffsetFromUTC, -3 * 3600);
    // The time carries a fixed offset of minus three hours, so the expected text does not depend
    // on the zone of the machine that runs the test.
    EXPECT_EQ(QString::fromUtf8(clsAfipAcceso::PedidoDeTicket(QStringLiteral("wsfe"), diez)), EsperadoAutorizacion("loginTicketRequest.xml"));
    // The check above calls the builder directly; this one looks at the ticket request that really
    // reached the test service during the authorizations.
    EXPECT_TRUE(afip->UltimoPedidoTicket().contains("<service>wsfe</service>"));
}

TEST_P(AutorizacionComprobantes, UnaFacturaAutorizadaSeRenumeraEnSusSeisTablas) {
    // facturaA returns the entry number shared by the rows of the invoice. filasComprobante
    // searches by it, so it finds the same rows before and after their key changes.
    const qint64 asiento = facturaA(7);
    EXPECT_EQ(filasComprobante(asiento),
              (QStringList{"CabFac FC-A-9999-7", "DetFac FC-A-9999-7 x1", "TotFac FC-A-9999-7 x1", "Asientos FC-A-9999-7", "IVA A-9999-7 t11",
                           "CtaCte A-9999-7 t11"}));
    // The test service is told that 41 was the last number for type 1 at point of sale 5, so the
    // next one must be 42.
    afip->Ultimo(1, 5, 41);
    // An observation goes with an approval and does not stop it. The text has single quotes, which
    // must reach obscae_c whole and not break the SQL that stores it.
    afip->Observar({{QStringLiteral("10217"), QStringLiteral("El 'CUIT' informado figura con domicilio fiscal observado")}});
    const clsFacturador::ResultadoAutorizacion r = autorizar(QStringLiteral("FC"), QStringLiteral("A"), 7);
    ASSERT_TRUE(r) << dialogos().Textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(r.NumeroAutorizado, 42);
    // The six tables move from 9999-7 to 5-42 together. The type t11 stays as it was, and the
    // ledger entry changes its text to "Fact. Elect."
    EXPECT_EQ(filasComprobante(asiento),
              (QStringList{"CabFac FC-A-5-42", "DetFac FC-A-5-42 x1", "TotFac FC-A-5-42 x1", "Asientos Fact. Elect. A-5-42", "IVA A-5-42 t11",
                           "CtaCte A-5-42 t11"}));
    // The search uses the new key, so an empty result would mean that the header was not
    // renumbered.
    Recordset c = basConexiones::GetRs(QStringLiteral("SELECT NroCae_c, VtoCae_c, obscae_c, AfipEstado_c, AfipCodigo_c, AfipPtoVta_c, "
                                                      "AfipNumero_c FROM CabFac WHERE sucurs_c = 5 AND numero_c = 42"));
    ASSERT_FALSE(c.Eof());
    EXPECT_EQ(c.Valor(0).toString(), afip->Otorgados().back().cae);
    EXPECT_EQ(c.Valor(1).toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(c.Valor(2).toString(), "10217: El 'CUIT' informado figura con domicilio fiscal observado");
    // The state column is Null after an approval; "R" is what a rejection by the tax service
    // leaves there.
    EXPECT_TRUE(c.Valor(3).isNull());
    EXPECT_EQ(c.Valor(4).toInt(), 1);
    EXPECT_EQ(c.Valor(5).toInt(), 5);
    EXPECT_EQ(c.Valor(6).toInt(), 42);
    // One request in all: the observation did not cause the invoice to be sent a second time.
    EXPECT_EQ(afip->Pedidos(QStringLiteral("FECAESolicitar")), 1);
    EXPECT_TRUE(dialogos().Textos().isEmpty()) << dialogos().Textos().join(QStringLiteral(" | ")).toStdString();
}

TEST_P(AutorizacionComprobantes, LoQueSeMandaDeCadaComprobante) {
    // Consumidor final con tipo 80 sin CUIT, letra C, vencimiento anterior a la emisión, bases en 0.
    const qint64 sinCuit =
        crearClienteAfip(ClienteAfipPrueba(QStringLiteral("LOPEZ LUIS")).responsable(5).documento(80, QString()));
    // contiene and noContiene are fragments of the request body. Checking fragments and not the
    // whole XML lets each case fix just the amounts it is about.
    struct Caso {
        const char* nombre;
        Comprobante9999Prueba comprobante;
        QStringList contiene, noContiene;
    };
    // The cases share one database, so each has its own number within 9999. In the case at 1.0483,
    // 100 gives 95.39 and 21 gives 20.03, which add up to the 115.42 obtained by dividing 121, so
    // no cent is left to adjust. With the perception, 124.63 less 3.63 leaves the net of 121.00.
    const Caso casos[] = {
        {"80 sin CUIT va sin identificar",
         Comprobante9999Prueba(QStringLiteral("FC"), QStringLiteral("B"), 11, sinCuit).renglon(3, 100, 21),
         {"<ar:DocTipo>99</ar:DocTipo><ar:DocNro>0</ar:DocNro>", "<ar:CondicionIVAReceptorId>5</ar:CondicionIVAReceptorId>",
          "<ar:CbteTipo>6</ar:CbteTipo>"},
         {}},
        {"letra C: total como neto y sin alícuotas",
         Comprobante9999Prueba(QStringLiteral("FC"), QStringLiteral("C"), 12, gomez).renglon(3, 100, 21),
         {"<ar:ImpTotal>121.00</ar:ImpTotal>", "<ar:ImpNeto>121.00</ar:ImpNeto>", "<ar:ImpIVA>0.00</ar:ImpIVA>", "<ar:CbteTipo>11</ar:CbteTipo>",
          "<ar:DocTipo>96</ar:DocTipo><ar:DocNro>22333444</ar:DocNro>"},
         {"<ar:Iva>"}},
        {"letra C con percepción: el neto es el total menos el tributo, que va detallado",
         Comprobante9999Prueba(QStringLiteral("FC"), QStringLiteral("C"), 15, gomez).renglon(3, 100, 21).percepcion(Importe::DesdeTexto(QStringLiteral("3.63")), 3),
         {"<ar:ImpTotal>124.63</ar:ImpTotal>", "<ar:ImpNeto>121.00</ar:ImpNeto>", "<ar:ImpTrib>3.63</ar:ImpTrib>",
          "<ar:Tributo><ar:Id>99</ar:Id><ar:Desc>PERCEPCION IIBB</ar:Desc><ar:BaseImp>100.00</ar:BaseImp><ar:Alic>3.00</ar:Alic>"
          "<ar:Importe>3.63</ar:Importe></ar:Tributo>"},
         {"<ar:Iva>"}},
        {"vencimiento antes de la emisión: vence el día de la emisión",
         Comprobante9999Prueba(QStringLiteral("FC"), QStringLiteral("A"), 13, perez).renglon(3, 100, 21).fechas(QDate(2024, 3, 5), QDate(2024, 3, 1)),
         {"<ar:FchVtoPago>20240305</ar:FchVtoPago>"},
         {}},
        {"bases en 0: la alícuota del primer renglón",
         Comprobante9999Prueba(QStringLiteral("FC"), QStringLiteral("A"), 14, perez).renglon(3, 100, 21).sinBases(),
         {"<ar:AlicIva><ar:Id>5</ar:Id><ar:BaseImp>100.00</ar:BaseImp><ar:Importe>21.00</ar:Importe></ar:AlicIva>"},
         {}},
        // 121 / 1.0483 = 115.424973...: el total 115.42 (antes 115.43, y el centavo iba al neto).
        {"en dólares: cada importe dividido por la cotización se redondea una sola vez",
         Comprobante9999Prueba(QStringLiteral("FC"), QStringLiteral("A"), 16, perez).renglon(3, 100, 21).dolares(Importe::DesdeTexto(QStringLiteral("1.0483"))),
         {"<ar:ImpTotal>115.42</ar:ImpTotal>", "<ar:ImpNeto>95.39</ar:ImpNeto>", "<ar:ImpIVA>20.03</ar:ImpIVA>",
          "<ar:AlicIva><ar:Id>5</ar:Id><ar:BaseImp>95.39</ar:BaseImp><ar:Importe>20.03</ar:Importe></ar:AlicIva>"},
         {}},
        // 1000.50 / 100 = 10.005: la mitad va al centavo par, 10.00 (antes 10.01).
        {"en dólares: una mitad justa de la división por la cotización va al centavo par",
         Comprobante9999Prueba(QStringLiteral("FC"), QStringLiteral("C"), 18, gomez).renglon(1, Importe::DesdeTexto(QStringLiteral("1000.50"))).dolares(Importe(100)),
         {"<ar:ImpTotal>10.00</ar:ImpTotal>", "<ar:ImpNeto>10.00</ar:ImpNeto>"},
         {}},
        // 100 × 0.40 / 127 = 0.314960...: la alícuota 0.31 (antes 0.32).
        {"la alícuota del impuesto interno se redondea una sola vez",
         Comprobante9999Prueba(QStringLiteral("FC"), QStringLiteral("A"), 17, perez)
             .renglon(3, 127, Importe::DesdeTexto(QStringLiteral("26.67")))
             .interno(Importe::DesdeTexto(QStringLiteral("0.40"))),
         {"<ar:Tributo><ar:Id>4</ar:Id><ar:Desc>IMPUESTO INTERNO</ar:Desc><ar:BaseImp>127.00</ar:BaseImp><ar:Alic>0.31</ar:Alic>"
          "<ar:Importe>0.40</ar:Importe></ar:Tributo>"},
         {}},
    };
    // Documents are created and authorized one by one, so the latest request always belongs to the
    // case in hand; SCOPED_TRACE puts its name on any failure.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        crearComprobante9999(c.comprobante);
        // Clearing the dialogs first keeps messages of earlier cases out of the failure text.
        dialogos().Limpiar();
        ASSERT_TRUE(autorizar(c.comprobante.tipo, c.comprobante.letra, c.comprobante.numero))
            << dialogos().Textos().join(QStringLiteral(" | ")).toStdString();
        const QString b = cuerpo(QStringLiteral("FECAESolicitar"));
        for (const QString& s : c.contiene) EXPECT_TRUE(b.contains(s)) << s.toStdString() << "\n" << b.toStdString();
        for (const QString& s : c.noContiene) EXPECT_FALSE(b.contains(s)) << s.toStdString();
    }
    // La reparación quedó en los totales.
    EXPECT_EQ(ValorConsulta("SELECT basImp21_t FROM TotFac WHERE tipooo_t = 'FC' AND letraa_t = 'A' AND sucurs_t = 5").toString().toDouble(), 100.0);
}

// The steps share one test service and one database: request counts and last numbers carry over
// from one block to the next, so their order matters.
TEST_P(AutorizacionComprobantes, RechazosAntesDeMandarYDelFisco) {
    // El punto de venta y el número de la factura relacionada se leen enteros y con los límites del
    // organismo: lo que no lo es se dice y se vuelve a pedir; cancelado, nada se manda (antes "tres" se
    // volvía a pedir sin una palabra y 4294967299 se mandaba como el punto 3).
    const QString enteros = QStringLiteral(" no es un número: se escribe con cifras de 0 a 9 y el punto decimal (1234.56 o 1,234.56)");
    // No related invoice is passed for this credit note, which makes the program ask for its point
    // of sale and number.
    crearComprobante9999(Comprobante9999Prueba(QStringLiteral("NC"), QStringLiteral("A"), 20, perez).renglon(3, 100, 21));
    // The last value is 2 to the 32nd plus 3, which would turn into 3 if cut to 32 bits; it has to
    // be refused by its full value.
    for (const char* e : {"tres", "-1", "0", "4294967299"}) dialogos().ResponderEntrada(QString::fromLatin1(e));
    // The false marks the prompt as cancelled. It ends the asking, which otherwise goes on after
    // each refused answer.
    dialogos().ResponderEntrada(QString(), false);
    clsFacturador::ResultadoAutorizacion r = autorizar(QStringLiteral("NC"), QStringLiteral("A"), 20);
    // Cancelling gives the same state as a rejection by the tax service; the zero requests checked
    // below tell the two apart.
    EXPECT_EQ(r.estado, clsFacturador::EstadoAutorizacion::Rechazado);
    // Mostrados holds the prompts as well as the warnings, so just the entries of type "mensaje"
    // are kept, one for each refused answer.
    QStringList avisos;
    for (const auto& m : dialogos().Mostrados())
        if (m.tipo == QLatin1String("mensaje")) avisos << m.texto;
    EXPECT_EQ(avisos, (QStringList{"El Punto de Venta de la factura relacionada \"tres\"" + enteros,
                                   "El Punto de Venta de la factura relacionada \"-1\" no está entre 1 y 99,998",
                                   "El Punto de Venta de la factura relacionada \"0\" no está entre 1 y 99,998",
                                   "El Punto de Venta de la factura relacionada \"4294967299\" no está entre 1 y 99,998"}));
    EXPECT_EQ(afip->Pedidos(QStringLiteral("FECAESolicitar")), 0);
    // Un número de más de ocho cifras tampoco se manda: se vuelve a pedir y va el que se escribió después.
    dialogos().Limpiar();
    // The point of sale 3 is accepted at once. The eleven-digit number is refused and asked for
    // again without going back to the point of sale, and 465 is what gets sent. Note 20 can be
    // tried again because the cancelled attempt left it in 9999.
    for (const char* e : {"3", "99999999999", "465"}) dialogos().ResponderEntrada(QString::fromLatin1(e));
    r = autorizar(QStringLiteral("NC"), QStringLiteral("A"), 20);
    ASSERT_TRUE(r) << dialogos().Textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(dialogos().Textos().contains(QStringLiteral("El número de la factura relacionada \"99999999999\" no está entre 1 y 99,999,999")))
        << dialogos().Textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(cuerpo(QStringLiteral("FECAESolicitar")).contains("<ar:PtoVta>3</ar:PtoVta><ar:Nro>465</ar:Nro>"))
        << cuerpo(QStringLiteral("FECAESolicitar")).toStdString();
    EXPECT_TRUE(ValorConsulta("SELECT obscae_c FROM CabFac WHERE tipooo_c = 'NC' AND sucurs_c = 5").toString().contains("Comp. Asociado Factura A-3-465"));

    // No es del 9999 / no existe.
    dialogos().Limpiar();
    // The function is called directly here because autorizar takes no point of sale, and this case
    // needs one other than 9999.
    qint64 asocNumero = 0;
    int asocPunto = 0;
    QString asocFecha;
    EXPECT_FALSE(clsFacturador().GenerarFacturaElectronica_WsFactElecV1_Trans(QStringLiteral("FC"), QStringLiteral("A"), 5, 1, true, {}, {},
                                                                              asocNumero, asocPunto, {}, asocFecha));
    EXPECT_EQ(dialogos().Textos(), QStringList{"Solo se admiten comprobantes con prefijo 9999"});

    // Una condición sin código.
    const qint64 exento = crearClienteAfip(ClienteAfipPrueba(QStringLiteral("EXENTO SA")).responsable(4).documento(80, QStringLiteral("30-22222222-3")));
    // The code is removed from category 4, the one of the client just created. The message names
    // the category, so the user knows which row to complete.
    EjecutarDirecto(QStringLiteral("UPDATE AFIPResponsables SET CondicionIVAReceptorId = NULL WHERE AFIPResponsableId = 4"));
    crearComprobante9999(Comprobante9999Prueba(QStringLiteral("FC"), QStringLiteral("B"), 21, exento).renglon(3, 100, 21));
    dialogos().Limpiar();
    EXPECT_FALSE(autorizar(QStringLiteral("FC"), QStringLiteral("B"), 21));
    EXPECT_EQ(dialogos().Textos(),
              QStringList{"La condición frente al IVA \"IVA Sujeto Exento\" no tiene su código de la AFIP (CondicionIVAReceptorId)"});

    // El fisco lo rechaza: queda en el 9999 con "R" y los motivos; el número no se usó.
    facturaA(22);
    // The rejection holds for one request: the second attempt further down is approved without
    // resetting anything. The two reasons are joined with ";" in the order given here.
    afip->Rechazar({{QStringLiteral("10015"), QStringLiteral("Factura A: el receptor debe estar inscripto")},
                    {QStringLiteral("10013"), QStringLiteral("Documento inválido")}});
    dialogos().Limpiar();
    r = autorizar(QStringLiteral("FC"), QStringLiteral("A"), 22);
    EXPECT_EQ(r.estado, clsFacturador::EstadoAutorizacion::Rechazado);
    EXPECT_EQ(dialogos().Textos(), QStringList{"No se puede autorizar comprobante. 10015: Factura A: el receptor debe estar inscripto;10013: "
                                               "Documento inválido"});
    // The mark is on the row still numbered 9999-22, so the rejected invoice keeps its provisional
    // key and can be sent again.
    EXPECT_EQ(estadoAfip(QStringLiteral("FC"), QStringLiteral("A"), 9999, 22), "R");
    EXPECT_EQ(filasComprobante(30000022).first(), "CabFac FC-A-9999-22");
    // The last number is still 0, so the rejection used none and the next attempt gets number 1.
    EXPECT_EQ(afip->Ultimo(1, 5), 0);
    // Otra vez: ahora sí.
    EXPECT_TRUE(autorizar(QStringLiteral("FC"), QStringLiteral("A"), 22));
    EXPECT_EQ(filasComprobante(30000022).first(), "CabFac FC-A-5-1");
}

TEST_P(AutorizacionComprobantes, LosImportesQueNoSumanElTotalNoSeMandan) {
    // Un centavo de la división por la cotización va al neto; un peso de diferencia, no se manda.
    crearComprobante9999(Comprobante9999Prueba(QStringLiteral("FC"), QStringLiteral("A"), 30, perez).renglon(3, 100, 21));
    // Net 100 plus tax 21 is 121, so a stored total of 122 is one peso off, well beyond a rounding
    // cent.
    EjecutarDirecto(QStringLiteral("UPDATE TotFac SET totall_t = 122 WHERE numero_t = 30"));
    EXPECT_FALSE(autorizar(QStringLiteral("FC"), QStringLiteral("A"), 30));
    EXPECT_EQ(dialogos().Textos(), QStringList{"Los importes del comprobante no suman el total"});
    EXPECT_EQ(afip->Pedidos(QStringLiteral("FECAESolicitar")), 0);
    // The state stays empty and not "R": that mark is for rejections by the tax service, and this
    // document was stopped before being sent.
    EXPECT_TRUE(estadoAfip(QStringLiteral("FC"), QStringLiteral("A"), 9999, 30).isEmpty());
}

} // namespace

// The renumbering and the amounts depend on what each engine stores and returns, so the whole set
// is repeated for each one.
ERP_INSTANCIAR_MOTORES(AutorizacionComprobantes);

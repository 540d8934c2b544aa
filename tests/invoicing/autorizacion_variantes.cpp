// Las otras formas de la autorización de un comprobante ya grabado: la de un FC, ND o NC con la
// consulta del servicio, la elección del punto de venta y las explicaciones de los rechazos; la de
// las liquidaciones de producto y la forma anterior, que deja el comprobante con la fecha del día.
// Cada una imprime por la impresión registrada con su nombre.
#include "autorizacion_prueba.h"
#include "core/base/Registro.h"

using basConexiones::EjecutarDirecto;

namespace {

// Replaces both registered print routines with recorders, so each test can check which one was
// called, how often and with what arguments, without printing. The tests then call the
// authorization variants of clsFacturador directly and compare the dialogs shown, the request body
// the server received and the rows left in the database.
class AutorizacionVariantes : public PruebaAutorizacion {
protected:
    // Registered name and arguments of each print call, in the order they were made.
    QList<QPair<QString, QVariantList>> impresos;
    void SetUp() override {
        PruebaAutorizacion::SetUp();
        for (const char* n : {"clsFacturador.Imprimir_Facturas_Electronica", "clsFacturador.Imprimir_Facturas"}) {
            const QString nombre = QString::fromLatin1(n);
            // The name is captured by value because the loop variable is gone by the time the
            // callback runs. The callback also keeps a pointer to this fixture, so it must not
            // stay registered after the test.
            clsFacturador::Impresiones().Registrar(nombre, [this, nombre](const QVariantList& a) { impresos.append({nombre, a}); });
        }
    }
    void TearDown() override {
        // The registry outlives the fixture: a callback left behind would write to the list of a
        // destroyed object.
        clsFacturador::Impresiones().Quitar(QStringLiteral("clsFacturador.Imprimir_Facturas_Electronica"));
        clsFacturador::Impresiones().Quitar(QStringLiteral("clsFacturador.Imprimir_Facturas"));
        // The option is switched on through a static call, so it would carry over to the following
        // tests if it were not turned off here.
        Opciones::Apagar(QStringLiteral("OpcionPuntoVentaElectronicoElegido"));
        PruebaAutorizacion::TearDown();
    }
    // Shortens the call for letter A and provisional point of sale 9999. The local variables only
    // fill the parameters of the associated document, and whatever they hold afterwards is
    // dropped.
    static bool v1(const QString& tipo, qint64 numero, bool consultar = false) {
        qint64 asocNumero = 0;
        int asocPunto = 0;
        QString asocFecha;
        return clsFacturador().GenerarFacturaElectronica_WsFactElecV1(tipo, QStringLiteral("A"), 9999, numero, consultar, asocNumero, asocPunto,
                                                                     QString(), asocFecha);
    }
    // Gives the braced list a type, since EXPECT_EQ cannot compare against a bare one.
    static QVariantList args(std::initializer_list<QVariant> l) { return QVariantList(l); }
};

TEST_P(AutorizacionVariantes, ConElServicioCaidoYNoNoSeMandaNada) {
    facturaA(1);
    afip->Servicio(false);
    // The answer is queued before the call because the dialog appears in the middle of the
    // authorization.
    dialogos().ResponderMensaje(Dialogos::RespNo);
    EXPECT_FALSE(v1(QStringLiteral("FC"), 1, true));
    EXPECT_EQ(dialogos().Textos(), QStringList{"La página NO está en funcionamiento. Continúa...?"});
    EXPECT_EQ(QString::fromUtf8(afip->UltimoCuerpo(QStringLiteral("FEDummy"))), EsperadoAutorizacion("FEDummy.xml"));
    // No login either: the state of the service is asked before a ticket is requested, so
    // answering No costs nothing.
    EXPECT_EQ(afip->Pedidos(QStringLiteral("loginCms")), 0);
    EXPECT_EQ(afip->Pedidos(QStringLiteral("FECAESolicitar")), 0);
    // Con el servicio andando lo dice, autoriza e imprime (formato 0, vista previa según la opción 13).
    afip->Servicio(true);
    dialogos().Limpiar();
    // The same invoice goes through now, which shows that the refused attempt left it ready to be
    // authorized.
    EXPECT_TRUE(v1(QStringLiteral("FC"), 1, true));
    EXPECT_EQ(dialogos().Textos(), QStringList{"La página está en funcionamiento"});
    // El servicio pide el vencimiento del pago a los comprobantes de servicios: también aquí.
    EXPECT_TRUE(cuerpo(QStringLiteral("FECAESolicitar")).contains(QLatin1String("<ar:FchVtoPago>20240320</ar:FchVtoPago>")));
    // Exactly one call across both attempts, so the refused one printed nothing.
    ASSERT_EQ(impresos.size(), 1);
    // Printing receives the final point of sale 5 and number 1, not the provisional 9999-1; it
    // therefore has to happen after the renumbering.
    EXPECT_EQ(impresos[0].second, args({"FC", "A", 5, 1, false, 0, 0}));
}

TEST_P(AutorizacionVariantes, ElPuntoDeVentaElegidoSePreguntaHastaQueSeaDeLaLista) {
    Opciones::Activar(QStringLiteral("OpcionPuntoVentaElectronicoElegido"));
    // The list offered to the user comes from this column of the numerator with coduse 7; 3 and 5
    // are the only values that end the question.
    EjecutarDirecto(QStringLiteral("UPDATE ") + basConexiones::Tabla(Sistema().strBaseSistema, QStringLiteral("numeros")) +
                    QStringLiteral(" SET SucursElectronicaAlt = '3,5' WHERE coduse = 7"));
    facturaA(1);
    // Uno que no es de la lista y uno fuera de los límites del organismo se dicen (antes se volvía a
    // preguntar sin un aviso).
    dialogos().ResponderEntrada(QStringLiteral("4"));
    // This is 2^32 + 5. Cut down to 32 bits it would become 5, a value of the list, so the range
    // has to be checked before narrowing the number.
    dialogos().ResponderEntrada(QStringLiteral("4294967301"));
    dialogos().ResponderEntrada(QStringLiteral("5"));
    fijarOpcionUsuario(41, QStringLiteral("COM"));
    ASSERT_TRUE(v1(QStringLiteral("FC"), 1)) << dialogos().Textos().join(QStringLiteral(" | ")).toStdString();
    const QString pregunta = QStringLiteral("Ingrese el Punto de venta con el que desea Facturar. Valores posibles (3,5)");
    // The question appears three times, once for each answer, with the reason for the refusal in
    // between; the third answer, 5, is accepted and nothing more is shown.
    EXPECT_EQ(dialogos().Textos(),
              (QStringList{pregunta, "El punto de venta 4 no es uno de los valores posibles (3,5)", pregunta,
                           "El punto de venta \"4294967301\" no está entre 1 y 99,998", pregunta}));
    EXPECT_EQ(filasComprobante(30000001).first(), "CabFac FC-A-5-1");
    ASSERT_EQ(impresos.size(), 1);
    EXPECT_EQ(impresos[0].second, args({"FC", "A", 5, 1, false, 0, 1}));   // formato 1 con la opción 41 "COM"
}

TEST_P(AutorizacionVariantes, LosRechazosDeFacturaDeCreditoSeExplican) {
    struct Caso {
        // Code and text of each error, in the order the server returns them; the message joins
        // them as "code: text" separated by semicolons.
        QList<QPair<QString, QString>> errores;
        QStringList mensajes;
    };
    // The explanation depends on the combination: 10192 together with 10180 says that a credit
    // invoice is required, 10180 with an unrelated code says that the amount is too low, and 10192
    // alone adds no explanation.
    const Caso casos[] = {
        {{{QStringLiteral("10192"), QStringLiteral("El receptor es MiPyME")}, {QStringLiteral("10180"), QStringLiteral("Monto")}},
         {"No se puede autorizar comprobante. 10192: El receptor es MiPyME;10180: Monto",
          "Al cliente hay que realizarle una FACTURA DE CRÉDITO ELECTRÓNICA MiPyME (FCE)"}},
        {{{QStringLiteral("10180"), QStringLiteral("Monto")}, {QStringLiteral("10015"), QStringLiteral("Otro")}},
         {"No se puede autorizar comprobante. 10180: Monto;10015: Otro",
          "El importe no alcanza para realizarle una FACTURA DE CRÉDITO ELECTRÓNICA MiPyME (FCE)"}},
        {{{QStringLiteral("10192"), QStringLiteral("El receptor es MiPyME")}}, {"No se puede autorizar comprobante. 10192: El receptor es MiPyME"}},
    };
    facturaA(1);
    for (const Caso& c : casos) {
        // The rejection is set again for each case, and the same invoice is used throughout: a
        // rejected one can be requested again.
        afip->Rechazar(c.errores);
        dialogos().Limpiar();
        EXPECT_FALSE(v1(QStringLiteral("FC"), 1));
        // Comparing the whole list makes the third case fail if an explanation is shown where none
        // belongs.
        EXPECT_EQ(dialogos().Textos(), c.mensajes);
    }
    EXPECT_TRUE(impresos.isEmpty());
    EXPECT_EQ(estadoAfip(QStringLiteral("FC"), QStringLiteral("A"), 9999, 1), "R");
}

TEST_P(AutorizacionVariantes, UnaLiquidacionDeProductoASeAutorizaComo60) {
    crearComprobante9999(Comprobante9999Prueba(QStringLiteral("LP"), QStringLiteral("A"), 4, perez)
                             .renglon(2, 100, Importe::DesdeTexto(QStringLiteral("10.50"))));
    // The last number granted for type 60 is 11, so this document must become number 12.
    afip->Ultimo(60, 5, 11);
    EXPECT_TRUE(clsFacturador().GenerarFacturaElectronica_WsFactElecV1_LP(QStringLiteral("LP"), QStringLiteral("A"), 9999, 4))
        << dialogos().Textos().join(QStringLiteral(" | ")).toStdString();
    const QString b = cuerpo(QStringLiteral("FECAESolicitar"));
    EXPECT_TRUE(b.contains(QLatin1String("<ar:CbteTipo>60</ar:CbteTipo>")));
    // Base 100.00 and tax 10.50 are the amounts of the line created above, a rate of 10.5 %.
    EXPECT_TRUE(b.contains(QLatin1String("<ar:AlicIva><ar:Id>4</ar:Id><ar:BaseImp>100.00</ar:BaseImp><ar:Importe>10.50</ar:Importe></ar:AlicIva>")));
    EXPECT_TRUE(b.contains(QLatin1String("<ar:FchVtoPago>20240320</ar:FchVtoPago>")));
    EXPECT_EQ(filasComprobante(30000004).first(), "CabFac LP-A-5-12");
    // The text of the accounting entries quotes the document number, so it has to change along
    // with the header.
    EXPECT_TRUE(filasComprobante(30000004).contains(QStringLiteral("Asientos Liq. Producto A-5-12")));
    ASSERT_EQ(impresos.size(), 1);
    // Settlements go through the other print routine, which takes a different list of arguments,
    // the document date among them.
    EXPECT_EQ(impresos[0].first, "clsFacturador.Imprimir_Facturas");
    EXPECT_EQ(impresos[0].second, args({"LP", "A", 5, 12, "05/03/2024", 1, 0, 1, true}));
    // Otro tipo no es una liquidación.
    dialogos().Limpiar();
    // No FC with number 4 was created, yet the message is about the type, so the type is judged
    // first.
    EXPECT_FALSE(clsFacturador().GenerarFacturaElectronica_WsFactElecV1_LP(QStringLiteral("FC"), QStringLiteral("A"), 9999, 4));
    EXPECT_EQ(dialogos().Textos(), QStringList{"Comprobante no válido para esta operación"});
}

TEST_P(AutorizacionVariantes, LaFormaAnteriorDejaElComprobanteConLaFechaDelDia) {
    const qint64 asiento = facturaA(1);
    EXPECT_TRUE(clsFacturador().GenerarFacturaElectronica_ZENTRIPO(QStringLiteral("FC"), QStringLiteral("A"), 9999, 1))
        << dialogos().Textos().join(QStringLiteral(" | ")).toStdString();
    const QDate hoy = QDate::currentDate();
    const QString b = cuerpo(QStringLiteral("FECAESolicitar"));
    // The date sent is today's and not the one the invoice was created with; the tables checked
    // below must follow it.
    EXPECT_TRUE(b.contains(QStringLiteral("<ar:CbteFch>%1</ar:CbteFch>").arg(hoy.toString(QStringLiteral("yyyyMMdd")))));
    EXPECT_TRUE(b.contains(QLatin1String("<ar:Concepto>1</ar:Concepto>")));
    // With concept 1 the due date of the payment is left out, while the first test of this group
    // expects it in the request of the V1 variant.
    EXPECT_FALSE(b.contains(QLatin1String("FchVtoPago")));
    EXPECT_EQ(filasComprobante(asiento).first(), "CabFac FC-A-5-1");
    auto fecha = [](const char* sql) { return ValorConsulta(QString::fromLatin1(sql)).toDate(); };
    // Header, detail, totals, accounting entries, VAT and current account each keep their own copy
    // of the date. If one were left behind, the same invoice would appear under two different
    // days.
    EXPECT_EQ(fecha("SELECT fecemi_c FROM CabFac WHERE sucurs_c = 5"), hoy);
    EXPECT_EQ(fecha("SELECT FechaPerDesde_c FROM CabFac WHERE sucurs_c = 5"), hoy);
    EXPECT_EQ(fecha("SELECT fecemi_d FROM DetFac WHERE sucurs_d = 5"), hoy);
    EXPECT_EQ(fecha("SELECT fecemi_t FROM TotFac WHERE sucurs_t = 5"), hoy);
    // An entry has several lines; if the earliest date is today, no line was left with the old
    // one.
    EXPECT_EQ(fecha("SELECT MIN(Fecha) FROM Asientos WHERE NroAsiento = 30000001"), hoy);
    EXPECT_EQ(fecha("SELECT DDJJ FROM IVA WHERE NroAsiento = 30000001"), hoy);
    EXPECT_EQ(fecha("SELECT Fecha FROM CtaCte WHERE NroAsiento = 30000001"), hoy);
    ASSERT_EQ(impresos.size(), 1);
    // The fifth argument is true here, while the V1 calls above pass false.
    EXPECT_EQ(impresos[0].second, args({"FC", "A", 5, 1, true, 0, 0}));
}

// La forma anterior: la base de cada alícuota es la suma de los totales de sus renglones sobre el
// factor y su IVA b × factor − b, cada uno redondeado una sola vez: 38 / 1.21 = 31.404958... da la
// base 31.40 y el IVA 6.594 → 6.59 (antes 31.41 y 6.60); 1.19 × 0.105 = 0.12495 da 0.12 (antes 0.13).
TEST_P(AutorizacionVariantes, LaFormaAnteriorRedondeaUnaSolaVezLaBaseYSuIva) {
    // The line totals are 31.40 + 6.60 = 38.00 and 1.19 + 0.12 = 1.31. The second gives 1.31 /
    // 1.105 = 1.1855, base 1.19. The stored tax of 6.60 is not what gets sent: it is worked out
    // again from the total.
    crearComprobante9999(Comprobante9999Prueba(QStringLiteral("FC"), QStringLiteral("A"), 1, perez)
                             .renglon(3, Importe::DesdeTexto(QStringLiteral("31.40")), Importe::DesdeTexto(QStringLiteral("6.60")))
                             .renglon(2, Importe::DesdeTexto(QStringLiteral("1.19")), Importe::DesdeTexto(QStringLiteral("0.12"))));
    EXPECT_TRUE(clsFacturador().GenerarFacturaElectronica_ZENTRIPO(QStringLiteral("FC"), QStringLiteral("A"), 9999, 1))
        << dialogos().Textos().join(QStringLiteral(" | ")).toStdString();
    const QString b = cuerpo(QStringLiteral("FECAESolicitar"));
    // The first text stops at 31.4, so it matches with or without the final zero. The total tax
    // must be the sum of the rounded parts: 6.59 + 0.12 = 6.71.
    for (const char* parte : {"<ar:Id>5</ar:Id><ar:BaseImp>31.4", "<ar:Importe>6.59</ar:Importe>",
                              "<ar:AlicIva><ar:Id>4</ar:Id><ar:BaseImp>1.19</ar:BaseImp><ar:Importe>0.12</ar:Importe></ar:AlicIva>",
                              "<ar:ImpIVA>6.71</ar:ImpIVA>"})
        EXPECT_TRUE(b.contains(QLatin1String(parte))) << parte << "\n" << b.toStdString();
}

// Las mitades justas del IVA de la forma anterior van al centavo par: 1.00 al 10.5 % da 0.105 → 0.10,
// 0.50 y 10.50 al 21 % dan 0.105 → 0.10 y 2.205 → 2.20 (antes 0.11, 0.11 y 2.21).
TEST_P(AutorizacionVariantes, LaFormaAnteriorLlevaLasMitadesAlCentavoPar) {
    const auto imp = [](const char* t) { return Importe::DesdeTexto(QLatin1String(t)); };
    // The totals lead back to the bases: 1.10 / 1.105 = 0.9955 gives 1.00 and 0.60 / 1.21 = 0.4959
    // gives 0.50. Both taxes then fall exactly on 0.105, the tie being tested.
    crearComprobante9999(Comprobante9999Prueba(QStringLiteral("FC"), QStringLiteral("A"), 1, perez)
                             .renglon(2, imp("1.00"), imp("0.10"))
                             .renglon(3, imp("0.50"), imp("0.10")));
    // Here 12.70 / 1.21 = 10.4959 gives base 10.50, whose tax is the tie 2.205. It goes in a
    // separate invoice because it uses the same rate as the 0.50 line and would be added to its
    // base.
    crearComprobante9999(Comprobante9999Prueba(QStringLiteral("FC"), QStringLiteral("A"), 2, perez).renglon(3, imp("10.50"), imp("2.20")));
    // In the first invoice each tie goes down to 0.10 and the total is 0.20; rounding halves up
    // would give 0.11 twice and 0.22.
    const struct { int numero; QStringList partes; } casos[] = {
        {1, {"<ar:AlicIva><ar:Id>4</ar:Id><ar:BaseImp>1.00</ar:BaseImp><ar:Importe>0.10</ar:Importe></ar:AlicIva>",
             "<ar:AlicIva><ar:Id>5</ar:Id><ar:BaseImp>0.50</ar:BaseImp><ar:Importe>0.10</ar:Importe></ar:AlicIva>", "<ar:ImpIVA>0.20</ar:ImpIVA>"}},
        {2, {"<ar:AlicIva><ar:Id>5</ar:Id><ar:BaseImp>10.50</ar:BaseImp><ar:Importe>2.20</ar:Importe></ar:AlicIva>", "<ar:ImpIVA>2.20</ar:ImpIVA>"}},
    };
    for (const auto& c : casos) {
        EXPECT_TRUE(clsFacturador().GenerarFacturaElectronica_ZENTRIPO(QStringLiteral("FC"), QStringLiteral("A"), 9999, c.numero))
            << dialogos().Textos().join(QStringLiteral(" | ")).toStdString();
        // Read inside the loop, after each authorization, so that each invoice is compared with
        // its own request.
        const QString b = cuerpo(QStringLiteral("FECAESolicitar"));
        for (const QString& parte : c.partes) EXPECT_TRUE(b.contains(parte)) << parte.toStdString() << "\n" << b.toStdString();
    }
}

TEST_P(AutorizacionVariantes, SinLaImpresionRegistradaLaAutorizacionQuedaIgual) {
    // TearDown removes this name again, so Quitar has to accept one that is no longer registered.
    clsFacturador::Impresiones().Quitar(QStringLiteral("clsFacturador.Imprimir_Facturas_Electronica"));
    facturaA(1);
    // The result is still true: the code has been granted and saved by then, and a missing print
    // routine must not make the invoice look unauthorized.
    EXPECT_TRUE(v1(QStringLiteral("FC"), 1));
    EXPECT_EQ(dialogos().Textos(), QStringList{"La impresión de este comprobante todavía no está disponible"});
    EXPECT_EQ(filasComprobante(30000001).first(), "CabFac FC-A-5-1");
    // Los que no se usan.
    dialogos().Limpiar();
    // Both calls return false, but a single message is expected for the two, so one of them must
    // end without saying anything.
    EXPECT_FALSE(clsFacturador().GenerarFacturaElectronica_WsFactElecMTXCA(QStringLiteral("FC"), QStringLiteral("A"), 9999, 2));
    EXPECT_FALSE(clsFacturador().ConsultaFacturaElectronica(QStringLiteral("FC"), QStringLiteral("A"), 9999, 2));
    EXPECT_EQ(dialogos().Textos(), QStringList{"En construcción"});
}

} // namespace

// Without this instantiation the TEST_P bodies above would compile but never run.
ERP_INSTANCIAR_MOTORES(AutorizacionVariantes);

// Autorización electrónica de las facturas de una liquidación telefónica, con el componente guionado.
#include "../support/AplicacionesPrueba.h"
#include "../support/ContabilidadPrueba.h"
#include "../support/EntornoPrueba.h"
#include "../support/FacturaElectronicaPrueba.h"
#include "../support/PadronPrueba.h"
#include "collections/ClsLiquidacionTelefonos.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"

using basConexiones::EjecutarDirecto;

namespace {

// Both parts are needed because the result is a timestamp: the day is pinned to 00:00, so
// DiaAut(2024, 3, 5) comes back in the service calls as plain 2024-03-05.
QDateTime DiaAut(int a, int m, int d) { return QDateTime(QDate(a, m, d), QTime(0, 0)); }

// Each test posts a settlement with contabilizada, runs autorizarfacturas on it and then judges
// the result from three sides: the calls recorded in guion, the dialogs shown and the rows left in
// the database. The three customers differ in plan letter, tax condition and document, so together
// they reach different branches of the authorisation.
class PruebaAutorizacionTelefonos : public PruebaConSistema {
protected:
    // Shared with the installed component, so a test can change the scripted replies between runs
    // and read the recorded calls afterwards through this same object.
    std::shared_ptr<GuionFacturaElectronica> guion = std::make_shared<GuionFacturaElectronica>();
    // Held by pointer so that it can be dropped before the test ends, as the test without a
    // certificate does.
    std::unique_ptr<InstalarFacturaElectronica> instalado;
    qint64 perez = 0, gomez = 0, lopez = 0;

    void SetUp() override {
        PruebaConSistema::SetUp();
        // Installed after the base SetUp and released before the base TearDown, so the scripted
        // component lives strictly inside the base environment.
        instalado = std::make_unique<InstalarFacturaElectronica>(guion);
        FijarInstalacion(QStringLiteral("AfipEntorno"), QStringLiteral("PRODUCCION"));
        // The service receives the number without hyphens: 30-71111111-2 shows up as 30711111112
        // in the expected Iniciar call.
        Sistema().cuit = QStringLiteral("30-71111111-2");
        const qint64 deudores = crearCuenta(CuentaPrueba("11030001", "DEUDORES TELEFONIA"));
        const qint64 iva = crearCuenta(CuentaPrueba("21040001", "IVA DEBITO FISCAL"));
        const qint64 ventas = crearCuenta(CuentaPrueba("41010001", "SERVICIO TELEFONICO"));
        // The sales account fills both the interest and the earnings columns, and pjeinteres is 0,
        // so interest adds nothing to the 121 totals. Prefix 5 is not what an authorised invoice
        // ends up with: the tests expect 12, the point of sale set through the service.
        EjecutarDirecto(QStringLiteral("INSERT INTO SV_Servicios (ServicioId, CuentaContableId, Prefijo, nrofaca, nrofacb, nrofacx, "
                                       "cuentacontableiva, CuentaContableIntereses, CuentaContableGanancias, pjeinteres) "
                                       "VALUES (1, ?, 5, 100, 200, 300, ?, ?, ?, 0)"),
                        {deudores, iva, ventas, ventas});
        // BOLETA picks the kind of invoice. The tests expect A to be sent as type 1, and both B
        // and X as type 6.
        EjecutarDirecto(QStringLiteral("INSERT INTO PlanesTelefono (PlanTelefonoId, Nombre, IVA, BOLETA) VALUES "
                                       "(1, 'P1 INSCRIPTO', 21, 'A'), (2, 'P2 FINAL', 21, 'B'), (3, 'P3 INTERNO', 21, 'X')"));
        // Account numbers 30, 10 and 20 deliberately disagree with the creation order, so
        // processing by account (GOMEZ, LOPEZ, PEREZ) can be told apart from processing by row or
        // by customer id.
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(30).cuit("20-12345678-6"));
        gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(10));
        lopez = crearCliente(ClientePrueba("LOPEZ LUIS").nro(20).cuit("20-22222222-3"));
        EjecutarDirecto(QStringLiteral("UPDATE Clientes SET AFIPResponsableId = 1 WHERE ClienteId = ?"), {perez});
        // With no document type or number, GOMEZ is sent as TipoDocumento(99) and
        // NumeroDocumento(0). The 1000 peso limit and the scripted rejection of document "0" both
        // rely on this.
        EjecutarDirecto(QStringLiteral("UPDATE Clientes SET AFIPResponsableId = 5, AFIPDocumentoId = 0, NroDoc = '' WHERE ClienteId = ?"),
                        {gomez});
        EjecutarDirecto(QStringLiteral("UPDATE Clientes SET AFIPResponsableId = 4 WHERE ClienteId = ?"), {lopez});
        int id = 0;
        // The counter is incremented before use, so the lines get ids 1 (PEREZ, plan A), 2 (GOMEZ,
        // plan B) and 3 (LOPEZ, plan X). Tests pass these ids to contabilizada.
        for (const auto& [cliente, plan] : {std::pair{perez, 1}, std::pair{gomez, 2}, std::pair{lopez, 3}})
            EjecutarDirecto(QStringLiteral("INSERT INTO ClientesTelefonos (ClienteTelefonoId, Clienteid, NroTelefono, PlanTelefonoId) "
                                           "VALUES (?, ?, '444', ?)"),
                            {++id, cliente, plan});
        fijarCierres({});
    }
    void TearDown() override {
        // Must come before the base TearDown, and is harmless if a test has already reset the
        // pointer.
        instalado.reset();
        PruebaConSistema::TearDown();
    }

    /// Liquidación contabilizada con un renglón por línea dada (abono 100 neto: facturas de 121).
    qint64 contabilizada(const std::vector<qint64>& lineas) {
        ClsLiquidacionTelefonos liq;
        liq.Agregar();
        liq.SetCampos(QStringLiteral("Periodo"), DiaAut(2024, 3, 1));
        // The issue date is the one the service gets in all four date fields, payment due date
        // included; the 20 March set in FVto does not appear in the expected calls.
        liq.SetCampos(QStringLiteral("FEmision"), DiaAut(2024, 3, 5));
        liq.SetCampos(QStringLiteral("FVto"), DiaAut(2024, 3, 20));
        qint64 nro = 0;
        for (qint64 l : lineas) {
            // Row numbers start at 1, so the first line given becomes Nro 1.
            ++nro;
            liq.SetCamposA(nro, QStringLiteral("ClienteTelefonoId"), l);
            liq.SetCamposA(nro, QStringLiteral("Abono"), 100);
        }
        // EXPECT is used rather than ASSERT because the fatal form needs a function returning
        // void, and this one returns the id.
        EXPECT_TRUE(liq.grabar());
        // The id is read only after saving, and the posting step below needs it.
        const qint64 id = liq.Campos(QStringLiteral("LiquidacionTelefonoId")).toLongLong();
        EXPECT_TRUE(liq.GrabarLiquidacion(id));
        return id;
    }
};

TEST_P(PruebaAutorizacionTelefonos, AutorizaEnOrdenDeCuentaYCambiaLasFilasDeLaFactura) {
    const qint64 id = contabilizada({1, 2, 3});
    ClsLiquidacionTelefonos liq;
    // The call returns false even though this run authorises every invoice, so the outcome has to
    // be read from the dialogs, the calls and the rows.
    EXPECT_FALSE(liq.autorizarfacturas(id));
    // GOMEZ (cuenta 10) primero: consumidor final sin documento, "B", 121.
    const QStringList primera = guion->llamadas.mid(0, 23);
    // One invoice takes exactly these 23 calls, in this order. NumeroComprobante(1) is the last
    // number authorised for type 6 at point of sale 12, plus one. The 121.00 total splits into
    // 100.00 net and 21.00 VAT at factor 1.21.
    EXPECT_EQ(primera, (QStringList{"Iniciar(30711111112,0,1,0)", "PuntosDeVenta", "FijarPuntoDeVenta(12)", "UltimoAutorizado(6,12)",
                                    "Concepto(3)", "Moneda(PES)", "TipoComprobante(6)", "TipoDocumento(99)", "NumeroDocumento(0)",
                                    "Cotizacion(1)", "FechaComprobante(2024-03-05)", "FechaServicioDesde(2024-03-05)",
                                    "FechaServicioHasta(2024-03-05)", "FechaVencimientoPago(2024-03-05)", "ImporteNoGravado(0)",
                                    "ImporteIva(21.00)", "ImporteNeto(100.00)", "ImporteExento(0)", "ImporteOtrosTributos(0)",
                                    "ImporteTotal(121.00)", "NumeroComprobante(1)", "AgregarIva(5,100.00,21.00)", "Autorizar"}));
    // LOPEZ (20): responsable 4 por CUIT, la "X" como tipo 6; PEREZ (30): "A", tipo 1, factor 1.27.
    EXPECT_TRUE(guion->llamadas.contains("TipoDocumento(80)"));
    EXPECT_TRUE(guion->llamadas.contains("NumeroDocumento(20222222223)"));
    // LOPEZ shares type 6 with GOMEZ, who was authorised just before, so his number is 2. PEREZ
    // has type 1, which is numbered separately and starts again at 1.
    EXPECT_TRUE(guion->llamadas.contains("NumeroComprobante(2)"));
    EXPECT_TRUE(guion->llamadas.contains("UltimoAutorizado(1,12)"));
    // 121 / 1.27 = 95.2756, which gives 95.28 net; the remaining 25.7244 gives 25.72 VAT, and the
    // two add up to 121.00 again.
    EXPECT_TRUE(guion->llamadas.contains("AgregarIva(6,95.28,25.72)"));
    // Three invoices at 23 calls each: nothing is shared between them, so even the start-up and
    // point of sale calls are repeated for each one.
    EXPECT_EQ(guion->llamadas.size(), 69);
    EXPECT_EQ(dialogos().Textos(), QStringList{"Proceso Realizado"});

    // Rows come back in the order PEREZ, GOMEZ, LOPEZ. The first two both hold number 1 because
    // their types differ, and in this script the last digit of the CAE follows the invoice number.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT Prefijo, NroFac, CAE, VtoCae, obscae FROM LiquidacionesTelefonoDetalle "
                                                             "ORDER BY Nro")),
                         {"Prefijo", "NroFac", "CAE", "VtoCae", "obscae"}),
              (QStringList{"12|1|74123456789011|20240315|OK", "12|1|74123456789011|20240315|OK", "12|2|74123456789012|20240315|OK"}));
    // Ordering by ClienteId gives creation order. LOPEZ's plan says X, yet his entry must carry
    // letter B, matching the type 6 he was authorised with.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT Letra, Prefijo, Nro FROM CtaCte ORDER BY ClienteId")),
                         {"Letra", "Prefijo", "Nro"}),
              (QStringList{"A|12|1", "B|12|1", "B|12|2"}));
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT Letra, Prefijo, Nro, Gravado, IVAInsc, NoGravado FROM IVA ORDER BY ClienteId")),
                         {"Letra", "Prefijo", "Nro", "Gravado:N", "IVAInsc:N", "NoGravado:N"}),
              (QStringList{"A|12|1|95.28|25.72|0.00", "B|12|1|100.00|21.00|0.00"}));
    // The concept is built from letter, prefix and number, so B-12-1 singles out GOMEZ's invoice;
    // LOPEZ has B-12-2 and PEREZ A-12-1.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Asientos WHERE Concepto = 'Fact. Elect. B-12-1'").toInt(), 3);

    // Ya autorizada: solo el aviso final.
    guion->llamadas.clear();
    dialogos().Limpiar();
    liq.autorizarfacturas(id);
    // With no row left to authorise, the service is not even started.
    EXPECT_TRUE(guion->llamadas.isEmpty());
    EXPECT_EQ(dialogos().Textos(), QStringList{"Proceso Realizado"});
}

// Neto (M / f) e IVA (M − M / f) de lo que se autoriza, cada uno redondeado una sola vez: suman el
// total y no suben un centavo por pasar antes por cuatro decimales.
TEST_P(PruebaAutorizacionTelefonos, NetoEIvaDelTotalSeRedondeanUnaSolaVez) {
    // PEREZ "A" (1.27) y GOMEZ "B" (1.21): total, neto, IVA de cada uno.
    struct Caso { const char *montoA, *netoA, *ivaA, *montoB, *netoB, *ivaB; };
    // For 100.73 at 1.27 the net is 79.31496. Rounded once it is 79.31, but passing through
    // 79.3150 would push it to 79.32. The first case catches this in the net amount and the second
    // in the VAT, where 21.51496 must stay 21.51.
    const Caso casos[] = {
        {"100.73", "79.31", "21.42", "100.92", "83.40", "17.52"},   // 79.314960... y 83.404958... (antes 79.32 y 83.41)
        {"101.20", "79.69", "21.51", "101.15", "83.60", "17.55"},   // IVA 21.5149... y 17.5495... (antes 21.52 y 17.56)
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.montoA);
        // Each case posts a new settlement, so the queries below filter by its id to leave out
        // rows from the previous round.
        const qint64 id = contabilizada({1, 2});
        // The total is overwritten after posting and only in the detail row, so the amounts sent
        // later can only match if they are derived from MontoTotal and not from the original 121.
        for (const auto& [telefono, monto] : {std::pair{1, c.montoA}, std::pair{2, c.montoB}})
            EjecutarDirecto(QStringLiteral("UPDATE LiquidacionesTelefonoDetalle SET MontoTotal = ? WHERE ClienteTelefonoId = ? AND "
                                           "LiquidacionTelefonoId = ?"),
                            {QVariant::fromValue(Importe::DesdeTexto(QLatin1String(monto))), telefono, id});
        guion->llamadas.clear();
        dialogos().Limpiar();
        ClsLiquidacionTelefonos().autorizarfacturas(id);
        EXPECT_EQ(dialogos().Textos(), QStringList{"Proceso Realizado"});
        for (const QString& llamada : {QStringLiteral("AgregarIva(6,%1,%2)").arg(QLatin1String(c.netoA), QLatin1String(c.ivaA)),
                                       QStringLiteral("ImporteNeto(%1)").arg(QLatin1String(c.netoA)),
                                       QStringLiteral("AgregarIva(5,%1,%2)").arg(QLatin1String(c.netoB), QLatin1String(c.ivaB)),
                                       QStringLiteral("ImporteNeto(%1)").arg(QLatin1String(c.netoB))})
            EXPECT_TRUE(guion->llamadas.contains(llamada)) << llamada.toStdString() << "\n" << guion->llamadas.join(' ').toStdString();
        // NroAsiento links each VAT row to its detail row. Those rows were posted with the 121
        // totals, so finding the new amounts shows that authorising rewrites them with the same
        // figures sent to the service.
        EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT i.Gravado, i.IVAInsc FROM IVA i JOIN LiquidacionesTelefonoDetalle d "
                                                                 "ON d.NroAsiento = i.NroAsiento WHERE d.LiquidacionTelefonoId = ? "
                                                                 "ORDER BY d.ClienteTelefonoId"),
                                                  {id}),
                             {"Gravado:N", "IVAInsc:N"}),
                  (QStringList{QStringLiteral("%1|%2").arg(QLatin1String(c.netoA), QLatin1String(c.ivaA)),
                               QStringLiteral("%1|%2").arg(QLatin1String(c.netoB), QLatin1String(c.ivaB))}));
    }
}

TEST_P(PruebaAutorizacionTelefonos, ConsumidorFinalSinDocumentoHastaMilPesos) {
    struct Caso { const char* monto; bool autoriza; };
    // The limit is inclusive: exactly 1000.00 goes through without a document, and one cent more
    // is refused.
    for (const Caso& c : {Caso{"1000.00", true}, Caso{"1000.01", false}}) {
        SCOPED_TRACE(c.monto);
        const qint64 id = contabilizada({2});
        EjecutarDirecto(QStringLiteral("UPDATE LiquidacionesTelefonoDetalle SET MontoTotal = ? WHERE LiquidacionTelefonoId = ?"),
                        {QString::fromLatin1(c.monto), id});
        guion->llamadas.clear();
        dialogos().Limpiar();
        ClsLiquidacionTelefonos().autorizarfacturas(id);
        // The refusal happens on this side, before Autorizar is ever requested.
        EXPECT_EQ(guion->llamadas.contains("Autorizar"), c.autoriza);
        if (c.autoriza) {
            EXPECT_TRUE(guion->llamadas.contains("ImporteTotal(1000.00)"));
            EXPECT_EQ(dialogos().Textos(), QStringList{"Proceso Realizado"});
        } else {
            // A refused invoice is reported and skipped without aborting the run, hence the usual
            // closing message after it.
            EXPECT_EQ(dialogos().Textos(),
                      (QStringList{"Debe ingresar un numero de documento para facturas de mas de 1000 pesos. Cliente GOMEZ ANA",
                                   "Proceso Realizado"}));
        }
    }
}

TEST_P(PruebaAutorizacionTelefonos, RechazosYFallasDelServicio) {
    const qint64 id = contabilizada({1, 2});
    // Only GOMEZ sends document 0, so PEREZ, later in account order, is still authorised.
    guion->rechazarDocumentos = {"0"};   // GOMEZ, sin documento
    ClsLiquidacionTelefonos().autorizarfacturas(id);
    EXPECT_EQ(dialogos().Textos(), (QStringList{"No se puede autorizar comprobante. DOCUMENTO INVALIDO", "Proceso Realizado"}));
    // Prefix 9999 marks a row still waiting for authorisation. The one left is GOMEZ's, and the
    // following steps retry it.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM LiquidacionesTelefonoDetalle WHERE Prefijo = 9999").toInt(), 1);

    // Sin los puntos de venta el proceso termina sin el aviso final.
    guion->rechazarDocumentos.clear();
    // This failure affects the whole run and not a single invoice, so it ends there and the
    // pending row keeps its 9999.
    guion->puntos = false;
    dialogos().Limpiar();
    ClsLiquidacionTelefonos().autorizarfacturas(id);
    EXPECT_EQ(dialogos().Textos(), QStringList{"No se pueden obtener los puntos de ventas desde el WebService. No se generará el "
                                               "comprobante..."});
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM LiquidacionesTelefonoDetalle WHERE Prefijo = 9999").toInt(), 1);

    // Una respuesta sin el vencimiento del código no autoriza.
    guion->puntos = true;
    // The row must stay pending, because a CAE without its expiry date is not accepted as an
    // authorisation.
    guion->sinVencimiento = true;
    dialogos().Limpiar();
    ClsLiquidacionTelefonos().autorizarfacturas(id);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM LiquidacionesTelefonoDetalle WHERE Prefijo = 9999").toInt(), 1);
}

TEST_P(PruebaAutorizacionTelefonos, FallaAlGrabarDespuesDeAutorizarQuedaConcedidaYSeTerminaDespues) {
    const qint64 id = contabilizada({2});
    // The database refuses the update that moves the CtaCte entry to prefix 12. That value is only
    // written once the service has granted the invoice, so the failure falls between the grant and
    // the final save.
    RechazarEnBase(bases().Cadena(), QStringLiteral("UPDATE"), QStringLiteral("CtaCte"), QStringLiteral("NEW.Prefijo = 12"));
    ClsLiquidacionTelefonos().autorizarfacturas(id);
    // Fatal on purpose: the next line calls first(), which must not be used on an empty list. A
    // single dialog also means that the closing message was not shown.
    ASSERT_EQ(dialogos().Textos().size(), 1);
    EXPECT_TRUE(dialogos().Textos().first().contains(QStringLiteral("fue autorizada con el número 1 y el CAE 74123456789011")))
        << dialogos().Textos().first().toStdString();
    // El código quedó guardado con el renglón todavía en el 9999.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT Prefijo, AfipEstado, AfipNumero, CAE FROM LiquidacionesTelefonoDetalle")),
                         {"Prefijo", "AfipEstado", "AfipNumero", "CAE"}),
              QStringList{"9999|C|1|74123456789011"});
    // Sin el rechazo, la próxima vez se termina sin pedirla otra vez.
    QuitarRechazoEnBase(QStringLiteral("UPDATE"), QStringLiteral("CtaCte"));
    guion->llamadas.clear();
    dialogos().Limpiar();
    ClsLiquidacionTelefonos().autorizarfacturas(id);
    // State C with its stored number and CAE is enough to finish the row; a second request would
    // use up another number for the same invoice.
    EXPECT_FALSE(guion->llamadas.contains("Autorizar"));
    EXPECT_EQ(dialogos().Textos(), QStringList{"Proceso Realizado"});
    // Finishing moves the row to 12-1 and empties AfipEstado, which is why the expected text ends
    // in a bare separator.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT Prefijo, NroFac, AfipEstado FROM LiquidacionesTelefonoDetalle")),
                         {"Prefijo", "NroFac", "AfipEstado"}),
              QStringList{"12|1|"});
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCte WHERE Prefijo = 12 AND Nro = 1").toInt(), 1);
}

TEST_P(PruebaAutorizacionTelefonos, UnaRespuestaPerdidaSeRecuperaSinPedirlaDosVeces) {
    const qint64 id = contabilizada({2});
    // The scripted service grants the invoice but its answer never arrives, so the program cannot
    // tell whether it was authorised.
    guion->desconocida = true;
    ClsLiquidacionTelefonos().autorizarfacturas(id);
    EXPECT_EQ(dialogos().Textos(), QStringList{"La autorización de la factura de GOMEZ ANA quedó pendiente de verificación: sin respuesta"});
    // State E records that doubt, so the next run asks about the invoice before trying to
    // authorise it.
    EXPECT_EQ(ValorConsulta("SELECT AfipEstado FROM LiquidacionesTelefonoDetalle").toString(), "E");
    // The service did count one authorisation. The same counter is checked after the second run to
    // prove that no duplicate was requested.
    EXPECT_EQ(guion->autorizadas, 1);
    // La próxima corrida pregunta al fisco por ese número y toma su código.
    guion->desconocida = false;
    guion->llamadas.clear();
    dialogos().Limpiar();
    ClsLiquidacionTelefonos().autorizarfacturas(id);
    // The query repeats the type, point of sale and number of the lost request: 6, 12 and 1.
    EXPECT_TRUE(guion->llamadas.contains("ConsultarComprobante(6,12,1)"));
    EXPECT_FALSE(guion->llamadas.contains("Autorizar"));
    EXPECT_EQ(guion->autorizadas, 1);
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT Prefijo, NroFac, CAE, AfipEstado FROM LiquidacionesTelefonoDetalle")),
                         {"Prefijo", "NroFac", "CAE", "AfipEstado"}),
              QStringList{"12|1|74123456789011|"});
}

TEST_P(PruebaAutorizacionTelefonos, SinCertificadoNombraElValorDeLaInstalacionYNoAutorizaNada) {
    const qint64 id = contabilizada({2});
    instalado.reset();   // el cliente del programa, sin certificado configurado
    ClsLiquidacionTelefonos().autorizarfacturas(id);
    EXPECT_EQ(dialogos().Textos(),
              QStringList{"Falta el certificado de la AFIP: el valor de la instalación AfipCertificado no está configurado"});
    // The row keeps 9999, so it can still be authorised once a certificate is configured.
    EXPECT_EQ(ValorConsulta("SELECT Prefijo FROM LiquidacionesTelefonoDetalle").toInt(), 9999);
    // Sin ningún componente, el aviso de siempre.
    const FacturaElectronica::Fabrica cliente = FacturaElectronica::Registrada();
    // An empty factory stands for having no component at all, which gives a different message from
    // a client that lacks its certificate.
    FacturaElectronica::Registrar({});
    dialogos().Limpiar();
    ClsLiquidacionTelefonos().autorizarfacturas(id);
    // The registration outlives this test, so the saved factory is put back before checking the
    // result.
    FacturaElectronica::Registrar(cliente);
    EXPECT_EQ(dialogos().Textos(), QStringList{"El servicio de autorización electrónica no está configurado"});
}

} // namespace

// Tests written with TEST_P run only when their suite is instantiated with parameters, so without
// this line none of the cases above would be executed.
ERP_INSTANCIAR_MOTORES(PruebaAutorizacionTelefonos);

// Los listados de facturas adeudadas a una fecha de corte (la cantidad mínima preguntada, el corte
// de los pagos y de las fechas, una fila por línea telefónica, la aplicación que cancela a los
// deudores varios) y el detalle de vencimientos de una sección por el prefijo del asiento, con el
// texto que exportan sus diseños.
#include "core/base/Formato.h"
#include "ventas_prueba.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"
#include "reports/basReportes.h"
#include "UsuarioPrueba.h"
#include "PantallaPrueba.h"
#include "core/principal/Palabras.h"
#include "core/sesion/basUsuarios.h"

namespace {

// Tipos de comprobante de prueba y su servicio.
constexpr int TipoLibros = 601, TipoDeudoresVarios = 602, TipoCelulares = 603, TipoUtiles = 604;

// The shared ground of the tests below: three customers, voucher types tied to services and
// helpers to load account rows. A test queues the dialog answers, calls a clsVentasImpresion
// method and then examines the print request caught by the recorder, with nothing sent to a
// printer.
class VentasAdeudadas : public PruebaVentas {
protected:
    // The base goes first because the inserts and the customers below need the database it
    // prepares.
    void SetUp() override {
        PruebaVentas::SetUp();
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
        // The third value is the service, and it is what separates the listings: each one picks up
        // the rows whose voucher type belongs to its service, so a row of type 603 must not show
        // among the books of 601.
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO TiposComprobantes (TipoComprobanteId, Nombre, ServicioId) VALUES "
                                                      "(601, 'FACTURA LIBROS', 11), (602, 'FACTURA DEUDORES VARIOS', 5), "
                                                      "(603, 'FACTURA EQUIPOS CELULARES', 7), (604, 'FACTURA UTILES', 17)"));
        // The account numbers 30, 31 and 32 are the ones expected under nroctacte; the members
        // keep the internal ids, which are what CtaCte refers to.
        arias = crearCliente(ClientePrueba("ARIAS ANA").nro(30));
        benitez = crearCliente(ClientePrueba("BENITEZ LUIS").nro(31));
        correa = crearCliente(ClientePrueba("CORREA EVA").nro(32));
    }
    // The provider is set through a static call and would outlive the test, so it is removed
    // before the base takes down its own part.
    void TearDown() override {
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaVentas::TearDown();
    }

    // Every date falls in March 2024, so a test can be read by day number alone.
    static QDate Dia(int d) { return QDate(2024, 3, d); }

    /// Un renglón de la cuenta corriente; sin `pago`, sin pagar.
    static qint64 Renglon(qint64 parte, int tipo, const QDate& fecha, int importe, qint64 asiento = 0, qint64 nro = 0,
                          const QVariant& pago = QVariant(), int dh = 1) {
        // A payment date fills both FPago and Cancelado, keeping them consistent; without it FPago
        // is null and Cancelado is 0. The due date is ten days after the voucher and Gravado
        // equals Importe. For example, Dia(5) with payment Dia(6) gives a due date of the 15th and
        // a row cancelled on the 6th. Returns the new row's id.
        return crearFila(QStringLiteral("CtaCte"), QStringLiteral("CtaCteId"),
                         {{QStringLiteral("ClienteId"), parte}, {QStringLiteral("Fecha"), QDateTime(fecha, QTime(0, 0))},
                          {QStringLiteral("NroAsiento"), asiento}, {QStringLiteral("TipoComprobanteId"), tipo},
                          {QStringLiteral("Importe"), importe}, {QStringLiteral("DH"), dh}, {QStringLiteral("Gravado"), importe},
                          {QStringLiteral("Fvto"), QDateTime(fecha.addDays(10), QTime(0, 0))}, {QStringLiteral("Prefijo"), 1},
                          {QStringLiteral("Nro"), nro}, {QStringLiteral("Detalle"), QStringLiteral("COMPROBANTE %1").arg(nro)},
                          {QStringLiteral("FPago"), pago.isValid() ? QVariant(QDateTime(pago.toDate(), QTime(0, 0))) : QVariant()},
                          {QStringLiteral("Cancelado"), pago.isValid() ? 1 : 0}});
    }

    /// Los impresos quedan anotados desde ahora, sin los anteriores (la guardia anterior se va antes).
    void Grabar() {
        // The explicit reset matters: assigning make_unique directly would build the new guard
        // while the old one was still alive.
        reportes.reset();
        reportes = std::make_unique<GrabadorReportes::Guardia>();
    }
    /// El último pedido de impresión.
    const PedidoReporte& Pedido() { return (*reportes)->Pedidos.back(); }
    // Without a request Pedido() would call back() on an empty container, which is undefined.
    // Returning an empty list lets a test compare "nothing was printed" like any other result.
    QStringList Filas(const QStringList& columnas) {
        if ((*reportes)->Pedidos.empty()) return {};
        return FilasTexto(Pedido().Filas, columnas);
    }
    /// El texto del último pedido exportado con su diseño.
    QStringList Texto() {
        // Taken by value because the reset on the next line destroys the recorder that owns the
        // request. Exporting ends with a new, empty recorder, so checks on Pedido() have to come
        // before Texto(), and later counts start again from zero.
        const PedidoReporte p = Pedido();
        reportes.reset();
        const QStringList t = ExportadoTxt(carpeta(), p.Numero, p.Filas, p.Valores);
        Grabar();
        return t;
    }

    qint64 arias = 0, benitez = 0, correa = 0;
};

TEST_P(VentasAdeudadas, LaCantidadMinimaPreguntadaDejaAfueraALasPartesConMenos) {
    // Three rows of 100, 200 and 300 give Ana 3 vouchers and 600. Luis gets 2 for 300, and Eva's
    // two rows must not count, so she never appears.
    for (int d : {1, 2, 3}) Renglon(arias, TipoLibros, Dia(d), 100 * d, 0, d);
    Renglon(benitez, TipoLibros, Dia(4), 250, 0, 4);
    Renglon(benitez, TipoLibros, Dia(5), 50, 0, 5);
    Renglon(correa, TipoLibros, Dia(5), 80, 0, 6, Dia(6));                // pagado
    Renglon(correa, TipoCelulares, Dia(5), 80, 0, 7);                     // de otro servicio
    struct Caso {
        const char* respuesta;
        bool aceptada;
        QStringList filas;
        const char* segunda = nullptr;   // la respuesta a la pregunta repetida, si se rechaza la primera
    };
    // The result when the minimum excludes nobody: both customers have at least 2 vouchers, so
    // answers of 2, 0 or empty all lead here, while 3 leaves just Ana.
    const QStringList todas = {"30|ARIAS ANA|3|600.00", "31|BENITEZ LUIS|2|300.00"};
    const std::vector<Caso> casos = {
        {"3", true, {"30|ARIAS ANA|3|600.00"}},
        {" 2 ", true, todas},
        {"0", true, todas},
        {"", true, todas},
        {"3", false, {}},        // cancelada: nada
        // Lo que no es un número entero se avisa y se vuelve a pedir (antes "tres" o "3x" eran sin mínimo).
        {"tres", true, {"30|ARIAS ANA|3|600.00"}, "3"},
        {"3x", true, todas, "2"},
        {"2.5", true, {}, "!"},   // cancelada la segunda vez: nada
        {"-1", true, todas, ""},
    };
    const QString pregunta = QStringLiteral("Ingrese la cantidad mínima de factura adeudadas");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.respuesta);
        // Each case starts with an empty recorder and no dialogs; otherwise a cancelled case would
        // find the previous case's request, and the exact list of texts would carry old ones.
        Grabar();
        dialogos().Limpiar();
        dialogos().ResponderEntrada(QString::fromUtf8(c.respuesta), c.aceptada);
        // The mark "!" queues a cancelled second answer. It is compared as QByteArray because ==
        // between two char pointers would compare addresses, not text.
        if (c.segunda) dialogos().ResponderEntrada(QByteArray(c.segunda) == "!" ? QString() : QString::fromUtf8(c.segunda), QByteArray(c.segunda) != "!");
        clsVentasImpresion().ImprimirFCadeudadasLibros(Dia(10));
        if (c.segunda) {
            Formato::Cifra leida = Formato::LeerEntero(QString::fromUtf8(c.respuesta));
            // "tres", "3x" and "2.5" fail to be read and bring their own reason. "-1" is a valid
            // integer, so the reader has no complaint and the range reason has to be set by hand
            // to get the expected notice.
            if (leida.Bien()) leida.motivo = QStringLiteral("no está entre 0 y 2,147,483,647");
            EXPECT_EQ(dialogos().Textos(), (QStringList{pregunta, leida.Aviso(QStringLiteral("La cantidad mínima de facturas")), pregunta}));
        } else {
            EXPECT_EQ(dialogos().Textos(), QStringList({pregunta}));
        }
        EXPECT_EQ(Filas({"nroctacte", "nombre", "Cantidad", "Importe:N"}), c.filas);
        // A cancelled case leaves no request, so the checks below, which start from Pedido(),
        // can't run.
        if (c.filas.isEmpty()) continue;
        EXPECT_EQ(Pedido().Numero, 594);
        EXPECT_TRUE(Pedido().Preview);
        EXPECT_EQ(Pedido().Valor("LBLTITULO_578")->toString(), "LISTADO DE FACTURAS ADEUDADAS DE LIBROS");
        EXPECT_EQ(Pedido().Valor("LBLEMISION_578")->toString(), "15/03/2024 10:30:00");
        // The answers that give the full listing produce the same rows, so one export is enough.
        // It comes last in the loop because Texto() replaces the recorder.
        if (QByteArray(c.respuesta) == "0") {
            EXPECT_EQ(Texto(), PruebaReportes::TextoEsperado("tests/sales/esperados/594.txt"));
        }
    }
}

TEST_P(VentasAdeudadas, UnaRespuestaEnteraQueNoCabeEnLaPalabraNoDaVueltaAOtra) {
    // La sección del detalle de vencimientos y la condición de las ventas de cereales van como int: una
    // respuesta que no cabe se dice y la palabra no corre (antes 4294967297 daba la sección 1).
    ASSERT_TRUE(UsuarioPrueba::Ingresar(31, QStringLiteral("VENDEDOR"), {"mnuHerramientas"}, false));
    // The answers go in the order in which each word asks for them. 4294967297 is 2^32 + 1, whose
    // low 32 bits are 1, so a silent cut to int would yield a valid-looking value. It sits in
    // second place for the section and in fourth for the condition.
    const struct {
        const char* palabra;
        std::vector<const char*> respuestas;
        const char* sujeto;
    } casos[] = {
        {"GETDETALLEVENCIMIENTOS", {"01/03/2024", "4294967297", "01/01/1900"}, "La sección"},
        {"GETVENTASCEREAL", {"01/03/2024", "10/03/2024", "0", "4294967297", "0", "0"}, "La condición"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.palabra);
        Grabar();
        dialogos().Limpiar();
        for (const char* r : c.respuestas) dialogos().ResponderEntrada(QString::fromUtf8(r));
        // Correr is expected to return true even though an answer is rejected: the rejection is
        // seen in the notice and in the absence of a print request, not in the returned value.
        ASSERT_TRUE(Palabras::Correr(QString::fromUtf8(c.palabra)));
        EXPECT_TRUE((*reportes)->Pedidos.empty());
        EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), QStringLiteral("%1 \"4294967297\" no está entre -2,147,483,648 y 2,147,483,647")
                                                           .arg(QString::fromUtf8(c.sujeto))))
            << dialogos().Textos().join(" | ").toStdString();
    }
    // The session opened at the start is shared state, so it is closed to keep this user out of
    // the tests that follow.
    basUsuarios::CerrarSesion();
}

TEST_P(VentasAdeudadas, ElCorteCuentaComoPagadoLoPagadoEseDiaYNuncaTomaLoPosterior) {
    // What must remain is 100 + 200 + 50 = 350 in 3 vouchers. The cut day belongs to both limits:
    // a voucher dated on it is included, and a payment made on it already counts, so only a
    // payment after it leaves the voucher owed.
    Renglon(arias, TipoCelulares, Dia(10), 100, 0, 1);                    // del día del corte, sin pagar
    Renglon(arias, TipoCelulares, Dia(1), 200, 0, 2, Dia(11));            // pagado después del corte
    Renglon(arias, TipoCelulares, Dia(5), 50, 0, 3, QVariant(), 0);       // un crédito suma como está
    Renglon(benitez, TipoCelulares, Dia(1), 70, 0, 4, Dia(10));           // pagado el día del corte
    Renglon(correa, TipoCelulares, Dia(11), 90, 0, 5);                    // posterior al corte
    dialogos().ResponderEntrada("0");
    clsVentasImpresion().ImprimirFCadeudadasEqCel(Dia(10));
    EXPECT_EQ(Filas({"nombre", "Cantidad", "Importe:N"}), QStringList({"ARIAS ANA|3|350.00"}));
    EXPECT_EQ(Pedido().Valor("LBLTITULO_578")->toString(), "LISTADO DE FACTURAS ADEUDADAS DE EQUIPOS CELULARES");

    // Útiles: ningún comprobante de su servicio.
    Grabar();
    // The complete list of texts is compared below, so the question from the first listing has to
    // be cleared first.
    dialogos().Limpiar();
    dialogos().ResponderEntrada("0");
    clsVentasImpresion().ImprimirFCadeudadasUtiles(Dia(10));
    // With no rows the minimum is still asked for, then the notice appears and no request is made.
    EXPECT_TRUE((*reportes)->Pedidos.empty());
    EXPECT_EQ(dialogos().Textos(), QStringList({"Ingrese la cantidad mínima de factura adeudadas", "No existen datos"}));
}

TEST_P(VentasAdeudadas, TelefonosUnaFilaPorLineaYServiciosSocialesPorSuLiquidacion) {
    const qint64 liq = crearFila("LiquidacionesTelefono", "LiquidacionTelefonoId", {{"Periodo", QDateTime(Dia(1), QTime(0, 0))}});
    // Ids are given explicitly because the settlement details below refer to the lines by number.
    const auto linea = [&](int id, qint64 parte, const char* numero) {
        crearFila("ClientesTelefonos", "ClienteTelefonoId", {{"ClienteTelefonoId", id}, {"Clienteid", parte}, {"NroTelefono", numero}});
    };
    // Ties a line to an account row through the pair of accounting entry and voucher number. Both
    // are needed: entry 50000001 covers three lines, told apart by NroFac.
    const auto liquidada = [&](int linea, qint64 asiento, qint64 nro) {
        crearFila("LiquidacionesTelefonoDetalle", "LiquidacionTelefonoDetalleId",
                  {{"LiquidacionTelefonoId", liq}, {"Nro", linea}, {"ClienteTelefonoId", linea}, {"NroFac", nro}, {"NroAsiento", asiento}});
    };
    linea(1, arias, "(0341) 455-0120");
    // No state is stored here: Ana's two lines differ in id and number alone, yet the second is
    // expected as Baja.
    linea(2, arias, "9-0341-4550199");   // dada de baja
    linea(3, benitez, "(0341) 455-0175");
    liquidada(1, 50000001, 1);
    liquidada(2, 50000001, 2);
    liquidada(3, 50000001, 3);
    liquidada(1, 50000002, 4);
    Renglon(arias, 51, Dia(1), 12100, 50000001, 1);
    Renglon(arias, 51, Dia(1), 8000, 50000001, 2);
    Renglon(benitez, 51, Dia(1), 9000, 50000001, 3, Dia(5));            // pagado
    Renglon(arias, 51, Dia(2), 13000, 50000002, 4);
    Renglon(arias, 51, Dia(2), 999, 50000002, 9);                       // sin línea liquidada
    dialogos().ResponderEntrada("0");
    clsVentasImpresion().ImprimirFCadeudadas(Dia(10));
    ASSERT_EQ((*reportes)->Pedidos.size(), 1u);
    EXPECT_EQ(Pedido().Numero, 580);
    EXPECT_EQ(Filas({"Estado", "nroctacte", "Nrotelefono", "Cantidad", "Importe:N"}),
              QStringList({"Activo|30|(0341) 455-0120|2|25100.00", "Baja|30|9-0341-4550199|1|8000.00"}));
    EXPECT_EQ(Pedido().Valor("LBLTITULO_578")->toString(), "LISTADO DE FACTURAS ADEUDADAS DE TELEFONO");
    EXPECT_EQ(Texto(), PruebaReportes::TextoEsperado("tests/sales/esperados/580.txt"));

    // Servicios sociales: el renglón de una línea liquidada cuenta una vez aunque la línea se repita.
    basConexiones::EjecutarDirecto("INSERT INTO LiquidacionesSSDetalle (nroasiento, nrofac) VALUES (60000001, 7), (60000001, 7), (60000001, 8)");
    // The pair 60000001 and 7 was inserted twice; a plain join would give 2 vouchers and 9000
    // instead of 1 and 4500. Eva's rows must both drop out: one is paid, and the other has a known
    // voucher number but an entry with no settlement.
    Renglon(benitez, 52, Dia(3), 4500, 60000001, 7);
    Renglon(correa, 52, Dia(3), 4500, 60000001, 8, Dia(4));
    Renglon(correa, 52, Dia(3), 4500, 60000002, 8);
    // A minimum of 1 still lets Luis through with his single voucher, since the limit is
    // inclusive.
    dialogos().ResponderEntrada("1");
    clsVentasImpresion().ImprimirFCadeudadasSS(Dia(10));
    EXPECT_EQ(Pedido().Numero, 580);
    EXPECT_EQ(Filas({"nombre", "Cantidad", "Importe:N"}), QStringList({"BENITEZ LUIS|1|4500.00"}));
    EXPECT_EQ(Pedido().Valor("LBLTITULO_578")->toString(), "LISTADO DE FACTURAS ADEUDADAS DE SERVICIOS SOCIALES");
}

TEST_P(VentasAdeudadas, DeudoresVariosSinFechaDePagoMiranLaAplicacionQueLosCancelo) {
    // Records a payment application whose detail points through MoNumero to the id of the account
    // row. The row itself keeps a null FPago, so the application date is the only sign that it was
    // cancelled.
    const auto aplicado = [&](qint64 renglon, const QDate& fecha) {
        const qint64 ap = crearFila("AplicacionesPago", "AplicacionPagoId",
                                    {{"Nro", renglon}, {"Fecha", QDateTime(fecha, QTime(0, 0))}, {"ClienteId", arias}});
        crearFila("AplicacionesPagoDetalle", "AplicacionPagoDetalleId", {{"AplicacionPagoId", ap}, {"Nro", 1}, {"MoNumero", renglon}});
    };
    // Each amount doubles the previous one, so a total identifies exactly which rows were added:
    // 280 can only be 40 + 80 + 160, the ones cancelled after the cut or not at all.
    aplicado(Renglon(arias, TipoDeudoresVarios, Dia(1), 10, 0, 1), Dia(9));    // aplicado antes del corte
    aplicado(Renglon(arias, TipoDeudoresVarios, Dia(1), 20, 0, 2), Dia(10));   // aplicado el día del corte
    aplicado(Renglon(arias, TipoDeudoresVarios, Dia(1), 40, 0, 3), Dia(12));   // aplicado después: adeudado
    Renglon(arias, TipoDeudoresVarios, Dia(1), 80, 0, 4);                       // sin aplicación: adeudado
    Renglon(arias, TipoDeudoresVarios, Dia(1), 160, 0, 5, Dia(11));             // pagado después: adeudado
    Renglon(arias, TipoDeudoresVarios, Dia(1), 320, 0, 6, Dia(9));              // pagado antes
    dialogos().ResponderEntrada("0");
    clsVentasImpresion().ImprimirFCadeudadasDsVs(Dia(10));
    EXPECT_EQ(Pedido().Numero, 594);
    EXPECT_EQ(Filas({"nombre", "Cantidad", "Importe:N"}), QStringList({"ARIAS ANA|3|280.00"}));
    EXPECT_EQ(Pedido().Valor("LBLTITULO_578")->toString(), "LISTADO DE FACTURAS ADEUDADAS DE DEUDORES VARIOS");
}

TEST_P(VentasAdeudadas, ElDetalleDeVencimientosTomaLaSeccionDelPrefijoDelAsiento) {
    // The section comes from the leading digits of the entry: 69000001 has prefix 69, which
    // belongs to section 7, and 70000001 has prefix 70, of section 8.
    basConexiones::EjecutarDirecto("INSERT INTO PrefijosSecciones (PrefijoSeccionId, Nombre, SeccionId) VALUES (69, 'SERVICIOS', 7), (70, 'OTRA', 8)");
    // Unlike Renglon, it takes the due date and the taxed amount separately, which this listing
    // needs. The voucher number is the end of the entry: 69000001 % 1000 gives 1, matching the
    // first invoice header below.
    const auto renglon = [&](qint64 parte, qint64 asiento, int fecha, int vto, int importe, int gravado, int dh, const char* detalle) {
        crearFila("CtaCte", "CtaCteId",
                  {{"ClienteId", parte}, {"Fecha", QDateTime(Dia(fecha), QTime(0, 0))}, {"NroAsiento", asiento}, {"TipoComprobanteId", 11},
                   {"Importe", importe}, {"DH", dh}, {"Gravado", gravado}, {"Fvto", QDateTime(Dia(vto), QTime(0, 0))}, {"Prefijo", 3},
                   {"Nro", asiento % 1000}, {"Detalle", detalle}});
    };
    // An amount of 121 over 100 taxed is expected as IVA SI, while equal figures give NO. The
    // credit note has DH 0 and must come out as -50. The last row is due on the 10th, before the
    // 12th requested.
    renglon(arias, 69000001, 1, 20, 121, 100, 1, "FACTURA A CUOTA 1");
    renglon(benitez, 69000002, 2, 15, 50, 50, 0, "NOTA DE CREDITO");
    renglon(correa, 70000001, 2, 18, 70, 70, 1, "OTRA SECCION");
    renglon(arias, 69000003, 1, 10, 30, 30, 1, "VENCIDA ANTES");
    basConexiones::EjecutarDirecto(
        "INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, codcli_c, asient_c, cotiza_c) VALUES "
        "('FC', 'A', 3, 1, ?, ?, 69000001, 1050.5), ('FC', 'A', 3, 2, ?, ?, 69000001, 9)",
        {QDateTime(Dia(1), QTime(0, 0)), arias, QDateTime(Dia(2), QTime(0, 0)), arias});   // la segunda es de otra fecha

    // The year 1900 in the third argument stands for no particular day, so everything due from the
    // 12th on is listed, ordered by due date: the 15th before the 20th. Luis has no invoice
    // header, hence his empty rate.
    clsVentasImpresion().getDetalleVencimientos(Dia(12), 7, QDate(1900, 1, 1));
    ASSERT_EQ((*reportes)->Pedidos.size(), 1u);
    EXPECT_EQ(Pedido().Numero, 245);
    EXPECT_EQ(Pedido().Valor("fldfecha")->toString(), "15/03/2024");
    EXPECT_EQ(Filas({"NroCtaCte", "Cliente", "Comprobante", "FVto", "Importe:N", "IVA", "cotiza_c:N"}),
              QStringList({"31|BENITEZ LUIS|NOTA DE CREDITO|15/03/2024|-50.00|NO|", "30|ARIAS ANA|FACTURA A CUOTA 1|20/03/2024|121.00|SI|1050.50"}));
    EXPECT_EQ(Texto(), PruebaReportes::TextoEsperado("tests/sales/esperados/245.txt"));

    clsVentasImpresion().getDetalleVencimientos(Dia(12), 7, Dia(20));   // solo los que vencen ese día
    EXPECT_EQ(Filas({"Cliente"}), QStringList({"ARIAS ANA"}));
    // The same period rule with section 8 brings the row of prefix 70 and none of the others.
    clsVentasImpresion().getDetalleVencimientos(Dia(1), 8, QDate(1900, 1, 1));
    EXPECT_EQ(Filas({"Cliente"}), QStringList({"CORREA EVA"}));
    dialogos().Limpiar();
    // The latest due date in section 7 is the 20th, so starting from the 21st finds nothing and
    // must add no request to the two already recorded.
    clsVentasImpresion().getDetalleVencimientos(Dia(21), 7, QDate(1900, 1, 1));
    EXPECT_EQ((*reportes)->Pedidos.size(), 2u);   // los dos de después de exportar
    EXPECT_EQ(dialogos().Textos(), QStringList({"No hay registros para mostrar"}));
}

// TEST_P only defines the bodies; this line instantiates them, so the suite needs it in order to
// run.
ERP_INSTANCIAR_MOTORES(VentasAdeudadas);

} // namespace

// Las consultas de la venta: comprobantes con sus signos y filtros (510, 512, 597), pendientes,
// planillas de cobranza y factura de comisión (4211, 524), ventas en consignación (575) y saldos por
// vencimiento (151, 154, 525).
#include "ArticulosPrueba.h"
#include "CerealesPrueba.h"
#include "ComprobantesPrueba.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "ReportesPrueba.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/clsFacturador.h"
#include "platform/Grilla.h"
#include "reports/GrabadorReportes.h"
#include <tuple>

using namespace basConexiones;

namespace {

// Common ground for the sales queries: two clients, one article and a user section row, plus
// helpers that store a document, build a query and return the printed rows as text. Account 10 of
// gomez and 7000 of lejano fall on either side of the 6000 limit used by Filtro.
class ConsultasVentas : public PruebaConSistema {
protected:
    // The base class goes first because everything after it writes to its databases. Article 100
    // has peso 2 and cantbulto 3, the factors behind the Pesaje and Bultos columns: a quantity of
    // 2 gives 4 and 6.
    void SetUp() override {
        PruebaConSistema::SetUp();
        seccionUsuario("0");
        gomez = crearCliente(ClientePrueba("GOMEZ").nro(10));
        lejano = crearCliente(ClientePrueba("LEJANO").nro(7000));
        crearArticulo(ArticuloPrueba(100, "SEMILLA").columna("peso", 2).columna("cantbulto", 3).columna("pendiente", 1));
    }
    // The old row is deleted first so that the user has a single row for item 43. "0" leaves the
    // user without a section limit, whereas an empty text counts as a limit, as a later test
    // shows.
    void seccionUsuario(const QString& estado) {
        EjecutarDirecto("DELETE FROM configuser WHERE usuarioid = ? AND item = 43", {Sistema().UsuarioId}, Sistema().strBaseSistema);
        crearFila("configuser", "configuserid", {{"usuarioid", Sistema().UsuarioId}, {"item", 43}, {"nombre", "seccion_user"}, {"Estado", estado}},
                  Sistema().strBaseSistema);
    }
    // Un comprobante de una línea del artículo 100 el 10/03/2026.
    void venta(const QString& tipo, int numero, const char* cantidad, const char* total, qint64 cliente = 0,
               std::function<void(ComprobanteVentaPrueba&)> mas = {}) {
        // A client of 0 means gomez. The defaults are an active document (state A) on credit
        // (formaa_c 2), with no VAT and with marca1 at 5, which comes out as Kilos.
        ComprobanteVentaPrueba c(tipo, "A", 1, numero);
        c.fecha(QDate(2026, 3, 10)).cliente(cliente ? cliente : gomez).totales(total, "0", total);
        c.cabecera("estado_c", "A").cabecera("formaa_c", 2);
        c.renglon(RenglonVentaPrueba(1, 100).cantidad(cantidad).precio(total).importes(total, "0", total).importe("marca1", "5"));
        // The extra changes are applied after the defaults and before the document is stored, so
        // they can override any of them. An empty function is skipped.
        if (mas) mas(c);
        crearComprobanteVenta(c);
    }
    // A fresh query for March 2026 on every call. Tests that change its fields call it again to
    // drop the earlier filters instead of undoing them one by one.
    clsFacturador::ConsultaVentas pedido(const QString& tipos = QStringLiteral("0")) {
        clsFacturador::ConsultaVentas c;
        c.dteDesde = QDate(2026, 3, 1);
        c.dtehasta = QDate(2026, 3, 31);
        c.tipocomprobante = tipos;
        c.Orden = 2;
        return c;
    }
    // Each query gets its own recorder, so the last order belongs to this call. The text "sin
    // impreso" tells apart a query that printed nothing from one that printed rows.
    QStringList consultar(const clsFacturador::ConsultaVentas& c, const QStringList& columnas) {
        GrabadorReportes::Guardia g;
        clsFacturador().ConsultaComprobantes(c);
        if (g->Pedidos.empty()) return {QStringLiteral("sin impreso")};
        return FilasTexto(g->Pedidos.back().Filas, columnas);
    }
    // El consignante (cuenta 800) con su vino (artículo 500) y un comprobante sin renglones de gomez.
    qint64 consignanteConComprobante(const QString& tipo, int numero, const QDate& fecha) {
        // The article is tied to the consignor through proveedorid, which is how its sales are
        // found later. The document has a header and no lines: callers use it either as the
        // delivery note being invoiced or as the header for lines they insert themselves.
        const qint64 consignante = crearCliente(ClientePrueba("Bodega Norte").nro(800));
        crearArticulo(ArticuloPrueba(500, "VINO").columna("proveedorid", consignante));
        ComprobanteVentaPrueba c(tipo, "A", 1, numero);
        c.fecha(fecha).cliente(gomez).totales("0", "0", "0").cabecera("estado_c", "A");
        crearComprobanteVenta(c);
        return consignante;
    }
    qint64 gomez = 0, lejano = 0;
};

TEST_P(ConsultasVentas, SignosPorTipoDeComprobante) {
    // The type 11 has to match the current account rows created below, because they refer to this
    // invoice by type, letter, prefix and number.
    venta("FC", 1, "2", "100", 0, [](ComprobanteVentaPrueba& c) { c.cabecera("tipcom_c", 11); });
    venta("NC", 2, "1", "50");
    venta("OD", 3, "4", "40");
    // La factura en dos cuotas de la cuenta corriente: su renglón sale una vez.
    for (int cuota = 0; cuota < 2; ++cuota)
        crearRenglonCtaCte(RenglonCtaCtePrueba(gomez).tipo(11).fecha(QDate(2026, 3, 10)).importe(Importe(50)).columna("Letra", "A")
                               .columna("Prefijo", 1).columna("Nro", 1));
    venta("PE", 4, "3", "30");
    // NC negativa en todo; PE cantidad negativa y pesaje positivo; OD total negativo y cantidad positiva
    // (sin IVA, el total del artículo lleva el signo de las cantidades).
    EXPECT_EQ(consultar(pedido(), {"Nro", "Total:N", "Cantidad:N", "Kilos:N", "Bultos:N", "Pesaje:N", "TotArt:N"}),
              (QStringList{"FC A 1-1|100.00|2.00|5.00|6.00|4.00|100.00", "NC A 1-2|-50.00|-1.00|-5.00|-3.00|-2.00|-50.00",
                           "OD A 1-3|-40.00|4.00|5.00|12.00|8.00|40.00", "PE A 1-4|-30.00|-3.00|-5.00|-9.00|6.00|-30.00"}));
    // Each case is the list of type codes sent with the query and the document numbers expected
    // back, in order.
    struct Caso {
        const char* tipos;
        QStringList nros;
    };
    // The codes behave as follows with these four documents: 1 gives the invoice, 2 the credit
    // note, 7 and 10 the PE, and 12 everything except the OD. Zero, 13 and an empty text do not
    // filter. Code 5 matches none of them, so nothing is printed.
    const Caso casos[] = {{"0", {"FC A 1-1", "NC A 1-2", "OD A 1-3", "PE A 1-4"}},
                          {"13", {"FC A 1-1", "NC A 1-2", "OD A 1-3", "PE A 1-4"}},
                          {"", {"FC A 1-1", "NC A 1-2", "OD A 1-3", "PE A 1-4"}},
                          {"1", {"FC A 1-1"}},
                          {"2", {"NC A 1-2"}},
                          {"7", {"PE A 1-4"}},
                          {"10", {"PE A 1-4"}},
                          {"12", {"FC A 1-1", "NC A 1-2", "PE A 1-4"}},
                          {"5", {"sin impreso"}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipos);
        EXPECT_EQ(consultar(pedido(c.tipos), {"Nro"}), c.nros);
    }
    // This notice comes from the case with code 5, the one that found no rows.
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No existen datos"));
}

TEST_P(ConsultasVentas, DolaresAnuladosSinIvaYCuentas) {
    // Five invoices, each differing in one trait: dollars at rate 0, dollars at rate 4, cancelled,
    // with VAT for account 7000, and cash. Each filter below can then be read from which numbers
    // disappear.
    venta("FC", 1, "1", "100", 0, [](ComprobanteVentaPrueba& c) { c.moneda(2, "0"); });
    venta("FC", 2, "1", "100", 0, [](ComprobanteVentaPrueba& c) { c.moneda(2, "4"); });
    venta("FC", 3, "1", "100", 0, [](ComprobanteVentaPrueba& c) { c.cabecera("estado_c", "B"); });
    venta("FC", 4, "1", "100", lejano, [](ComprobanteVentaPrueba& c) { c.total("ivains_t", "21"); });
    venta("FC", 5, "1", "100", 0, [](ComprobanteVentaPrueba& c) { c.cabecera("formaa_c", 1); });

    // Solo dólares: la moneda 2, dividida por su cotización (0 = por 1).
    auto c = pedido();
    // Invoice 2 shows the division: 100 / 4 = 25.00. Invoice 1 has rate 0 and is divided by 1, so
    // it stays at 100.00 instead of failing on a division by zero.
    c.SoloDolar = true;
    EXPECT_EQ(consultar(c, {"Nro", "Total:N", "Precio:N"}), (QStringList{"FC A 1-1|100.00|100.00", "FC A 1-2|25.00|25.00"}));
    // El anulado solo con Anulados, como comprobante cancelado y sin cantidades.
    EXPECT_EQ(consultar(pedido(), {"Nro"}), (QStringList{"FC A 1-5", "FC A 1-1", "FC A 1-2", "FC A 1-4"}));   // contado primero
    c = pedido();
    c.Anulados = true;
    // The cancelled invoice sorts ahead of the cash one. Its quantity reads 0.00 although the
    // stored line has 1.
    EXPECT_EQ(consultar(c, {"Nro", "Condicion", "Cantidad:N"}).at(0), "FC A 1-3|Comp. Cancelado|0.00");
    // Sin IVA quita el de IVA; las cuentas de 6000 en adelante y las de contado, por Filtro.
    c = pedido();
    // Invoice 4 carries 21 of VAT and drops out. The flag is -1, not 1.
    c.SinIva = -1;
    EXPECT_EQ(consultar(c, {"Nro"}), (QStringList{"FC A 1-5", "FC A 1-1", "FC A 1-2"}));
    // This is added to SinIva, which is still set. Of the three invoices left, the cash one,
    // number 5, now goes too.
    c.Filtro = 1;
    EXPECT_EQ(consultar(c, {"Nro"}), (QStringList{"FC A 1-1", "FC A 1-2"}));
    c = pedido();
    // The opposite side of the account limit: just the client with account 7000 remains.
    c.Filtro = 2;
    EXPECT_EQ(consultar(c, {"Nro", "Cliente"}), (QStringList{"FC A 1-4|LEJANO"}));

    // Un número pide el impreso del comprobante (512) aunque no haya tipo.
    GrabadorReportes::Guardia g;
    c = pedido();
    c.Nro = 4;
    clsFacturador().ConsultaComprobantes(c);
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 512);
    // Number is cleared first, because a number selects report 512 before the other options count.
    // With blnDetallado the same query prints 510.
    c.Nro = 0;
    c.blnDetallado = true;
    clsFacturador().ConsultaComprobantes(c);
    EXPECT_EQ(g->Pedidos[1].Numero, 510);
    EXPECT_EQ(g->Pedidos[1].Valor("alta")->toInt(), 1);
    EXPECT_EQ(g->Pedidos[1].Valor("fldinicio1")->toString(), "01/03/2026");
}

TEST_P(ConsultasVentas, LaSeccionDelUsuarioVaciaCuentaComoAtada) {
    // Article 200 belongs to section 5 while article 100 is created without one, so the two
    // invoices separate what a user with and without a limit can see.
    crearArticulo(ArticuloPrueba(200, "TORNILLO").seccion(5));
    ComprobanteVentaPrueba c("FC", "A", 1, 9);
    c.fecha(QDate(2026, 3, 10)).cliente(gomez).totales("10", "0", "10").cabecera("estado_c", "A");
    c.renglon(RenglonVentaPrueba(1, 200).cantidad("1").importes("10", "0", "10"));
    crearComprobanteVenta(c);
    venta("FC", 1, "1", "100");
    EXPECT_EQ(consultar(pedido(), {"Nro", "Codigo"}), (QStringList{"FC A 1-1|100", "FC A 1-9|200"}));
    // With the empty value, the invoice for the article of section 5 disappears and the one
    // without a section stays.
    seccionUsuario("");
    EXPECT_EQ(consultar(pedido(), {"Nro", "Codigo"}), (QStringList{"FC A 1-1|100"}));
}

TEST_P(ConsultasVentas, VentasAFuturoConYSinNotasDeCredito) {
    crearArticulo(ArticuloPrueba(300, "GASOIL").seccion(12));
    for (const auto& [tipo, numero] : {std::pair{"FC", 1}, std::pair{"NC", 2}}) {
        ComprobanteVentaPrueba c(tipo, "A", 1, numero);
        // The documents are issued inside March and fall due on 30/06, the two dates passed to the
        // query. Article 300 is in section 12, the section asked for.
        c.fecha(QDate(2026, 3, 10)).vence(QDate(2026, 6, 30)).cliente(gomez).totales("500", "0", "500").cabecera("estado_c", "A");
        c.renglon(RenglonVentaPrueba(1, 300).cantidad("10").importes("500", "0", "500"));
        crearComprobanteVenta(c);
    }
    GrabadorReportes::Guardia g;
    // Each call asks whether to include credit notes, so one answer is queued per call. No leaves
    // the invoice alone; Yes adds the credit note with quantity and amount turned negative.
    dialogos().ResponderMensaje(Dialogos::RespNo);
    clsFacturador().ConsultaVentasFuturo(QDate(2026, 3, 31), QDate(2026, 6, 30), 12, 0, "", 0, 0, false, 0, 0, 0, false, 0);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    clsFacturador().ConsultaVentasFuturo(QDate(2026, 3, 31), QDate(2026, 6, 30), 12, 0, "", 0, 0, false, 0, 0, 0, false, 0);
    ASSERT_EQ(g->Pedidos.size(), 2u);
    EXPECT_EQ(g->Pedidos[0].Numero, 597);
    EXPECT_EQ(FilasTexto(g->Pedidos[0].Filas, {"numero_c", "cantid_d:N", "totall_d:N"}), QStringList{"1|10.00|500.00"});
    EXPECT_EQ(FilasTexto(g->Pedidos[1].Filas, {"numero_c", "cantid_d:N", "totall_d:N"}), (QStringList{"1|10.00|500.00", "2|-10.00|-500.00"}));
    // Otro vencimiento: nada.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    // The rows fall due one day before this date and are still not found, so the second date does
    // not work as an upper limit.
    clsFacturador().ConsultaVentasFuturo(QDate(2026, 3, 31), QDate(2026, 7, 1), 12, 0, "", 0, 0, false, 0, 0, 0, false, 0);
    EXPECT_EQ(g->Pedidos.size(), 2u);
}

TEST_P(ConsultasVentas, ConsultaDeCompras) {
    const qint64 proveedor = crearCliente(ClientePrueba("PROVEEDOR").nro(500));
    // The same line is stored under three types, so any difference in the results comes from the
    // type: the credit note turns its total to -121.00 but, unlike in sales, keeps its quantity at
    // 4.00.
    for (const auto& [tipo, numero] : {std::pair{"FC", 1}, std::pair{"NC", 2}, std::pair{"PC", 3}}) {
        ComprobanteCompraPrueba c(tipo, "A", 2, numero, proveedor);
        c.fecha(QDate(2026, 3, 5)).totales("100", "21", "121").cabecera("estado_cp", "A");
        c.renglon(RenglonVentaPrueba(1, 100).cantidad("4").precio("25").importes("100", "21", "100"));
        crearComprobanteCompra(c);
    }
    GrabadorReportes::Guardia g;
    // The two calls differ in the type code and in the flag near the end, which asks for values.
    // With it, 100 + 21 is listed as 121.00; without it the total is 0.00 and the quantity is
    // still shown.
    clsFacturador().ConsultaComprobantesCompras(QDate(2026, 3, 1), QDate(2026, 3, 31), 0, 0, "0", 0, 0, false, 0, 0, 0, true, 0);
    clsFacturador().ConsultaComprobantesCompras(QDate(2026, 3, 1), QDate(2026, 3, 31), 0, 0, "9", 0, 0, false, 0, 0, 0, false, 0);
    ASSERT_EQ(g->Pedidos.size(), 2u);
    EXPECT_EQ(FilasTexto(g->Pedidos[0].Filas, {"Nro", "Total:N", "Cantidad:N"}),
              (QStringList{"FC A 2-1|121.00|4.00", "NC A 2-2|-121.00|4.00", "PC A 2-3|121.00|4.00"}));
    // "9" es el código PC; sin valorizar, los importes en 0 y la cantidad igual.
    EXPECT_EQ(FilasTexto(g->Pedidos[1].Filas, {"Nro", "Total:N", "Cantidad:N"}), QStringList{"PC A 2-3|0.00|4.00"});
}

// ---- pendientes

TEST_P(ConsultasVentas, PendientesDeUnArticulo) {
    // A type with no pending search, or no type, answers 0 straight away, whatever the client has.
    EXPECT_EQ(clsFacturador().verifica_pendientes("NC", QString::number(gomez)), 0);
    EXPECT_EQ(clsFacturador().verifica_pendientes("", QString::number(gomez)), 0);
    // Each delivery note has 5 units; penfac is how many of them still wait for an invoice.
    const auto remito = [&](int numero, const char* pendiente, const char* estado) {
        ComprobanteVentaPrueba c("RS", "R", 1, numero);
        c.fecha(QDate(2026, 3, 2)).cliente(gomez).totales("0", "0", "0").cabecera("estado_c", estado);
        c.renglon(RenglonVentaPrueba(1, 100).cantidad("5").importe("penfac", pendiente));
        crearComprobanteVenta(c);
    };
    remito(1, "2", "A");
    remito(2, "0", "A");
    remito(3, "4", "B");   // anulado: no cuenta
    // An invoice looks for delivery notes not yet invoiced. Number 1 qualifies with 2 pending;
    // number 2 has nothing pending and number 3 is cancelled.
    EXPECT_EQ(clsFacturador().verifica_pendientes("FC", QString::number(gomez)), 1);
    EXPECT_EQ(clsFacturador().verifica_pendientes("RS", QString::number(gomez)), 0);
    // The client arrives as text. Anything that is not a number gives 0 rather than becoming part
    // of the search.
    EXPECT_EQ(clsFacturador().verifica_pendientes("FC", "1 OR 1=1"), 0);

    // Sin renglones pendientes, 0 sin pregunta; con ellos la pregunta, No da 0 y Sí el valor elegido.
    EXPECT_EQ(clsFacturador().Articulo_Pendiente("RS", qint32(gomez), 100, 0).toInt(), 0);
    EXPECT_TRUE(dialogos().Mostrados().empty());
    dialogos().ResponderMensaje(Dialogos::RespNo);
    // The global stands for the line picked from the pending list. It is set to 7 before the call
    // so that the test can tell whether the function returned it or answered 0.
    Globales::ValorLineaPendiente = 7;
    EXPECT_EQ(clsFacturador().Articulo_Pendiente("FC", qint32(gomez), 100, 0).toInt(), 0);
    EXPECT_EQ(dialogos().Mostrados().back().texto,
              "Este artículo se encuentra remitado y no tiene una factura aplicada. Desea aplicarlo en el comprobante actual?");
    // The rows found stay in the shared recordset even after answering No: delivery note 1 with
    // its 2 pending units.
    EXPECT_EQ(FilasTexto(Globales::RsAuxiliar, {"numero_c", "penfac_d:N"}), QStringList{"1|2.00"});
    dialogos().ResponderMensaje(Dialogos::RespSi);
    EXPECT_EQ(clsFacturador().Articulo_Pendiente("FC", qint32(gomez), 100, 0).toInt(), 7);
    // With no line picked there is nothing to return, so even Yes gives 0.
    Globales::ValorLineaPendiente = QVariant();
    dialogos().ResponderMensaje(Dialogos::RespSi);
    EXPECT_EQ(clsFacturador().Articulo_Pendiente("FC", qint32(gomez), 100, 0).toInt(), 0);
}

// Lo pendiente de las compras de un proveedor para el artículo que se carga: los remitos de entrada
// sin facturar (al cargar su factura), las facturas sin remito (al cargar el remito) y, para una nota
// de crédito, los remitos de entrada de la venta; nunca un renglón anulado o de cantidad 0.
TEST_P(ConsultasVentas, PendientesDeComprasDeUnArticulo) {
    // The number doubles as the day of March, so it must stay between 1 and 31. The column
    // parameter decides what is pending: penfac for an invoice, penrem for a delivery note.
    const auto compra = [&](const char* tipo, int numero, const char* cantidad, const char* columna, const char* pendiente, const char* estado) {
        crearComprobanteCompra(ComprobanteCompraPrueba(tipo, "R", 3, numero, lejano).fecha(QDate(2026, 3, numero)).cabecera("estado_cp", estado)
                                   .renglon(RenglonVentaPrueba(1, 100).cantidad(cantidad).importe(columna, pendiente)));
    };
    compra("RE", 1, "5", "penfac", "2", "A");
    compra("RE", 2, "5", "penfac", "0", "A");
    compra("RE", 3, "5", "penfac", "4", "B");   // anulado
    compra("RE", 4, "0", "penfac", "1", "A");   // cantidad 0
    compra("FC", 5, "6", "penrem", "3", "A");
    // The one sales document here: a credit note looks for its pending units in the sales tables,
    // through penacr, and not among the purchases.
    ComprobanteVentaPrueba entrada("RE", "R", 1, 7);
    entrada.fecha(QDate(2026, 3, 2)).cliente(lejano).totales("0", "0", "0").cabecera("estado_c", "A");
    entrada.renglon(RenglonVentaPrueba(1, 100).cantidad("5").importe("penacr", "2"));
    crearComprobanteVenta(entrada);
    // A client of 0 stands for lejano, the supplier that has the documents; any other value stands
    // for gomez, who has none.
    struct Caso {
        const char* tipo;
        qint64 cliente;
        qint16 seccion;
        const char* frase;           // vacío: sin pregunta
        QStringList filas;           // número y pendiente de RsAuxiliar
    };
    const Caso casos[] = {
        {"FC", 0, 0, "remitado y no tiene una factura aplicada", {"1|2.00"}},
        {"RE", 0, 0, "facturado en reservas y no tiene un remito aplicado", {"5|3.00"}},
        {"NC", 0, 0, "en un remito de entrada y no tiene una nota de credito aplicada", {"7|2.00"}},
        {"FC", 0, 5, "", {}},        // otra sección
        {"FC", 1, 0, "", {}},        // otro proveedor
        {"RS", 0, 0, "", {}},        // un tipo sin búsqueda
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.cliente) + " " + std::to_string(c.seccion));
        dialogos().Limpiar();
        // The recordset and the picked line are global, so each case starts from an empty one and
        // a known 7. Otherwise a case could pass on the rows left by the one before.
        Globales::RsAuxiliar = Recordset();
        Globales::ValorLineaPendiente = 7;
        dialogos().ResponderMensaje(Dialogos::RespSi);
        const qint32 cliente = qint32(c.cliente == 0 ? lejano : gomez);
        const QVariant r = clsFacturador().Articulo_Pendiente_Compras(QString::fromLatin1(c.tipo), cliente, 100, c.seccion);
        // An empty phrase marks the cases with no pending rows. They must answer 0 without showing
        // the question, even though a line is picked and a Yes is queued.
        if (!*c.frase) {
            EXPECT_EQ(r.toInt(), 0);
            EXPECT_TRUE(dialogos().Mostrados().empty());
            continue;
        }
        EXPECT_EQ(r.toInt(), 7);
        EXPECT_EQ(dialogos().Textos(),
                  QStringList{QStringLiteral("Este artículo se encuentra %1. Desea aplicarlo en el comprobante actual?").arg(QString::fromUtf8(c.frase))});
        const bool ventas = QString::fromLatin1(c.tipo) == QLatin1String("NC");
        // Purchase columns end in _dp and _cp, sales columns in _d and _c. An invoice is checked
        // against penfac_dp, a delivery note against penrem_dp and a credit note against penacr_d.
        const QString pendiente = QString::fromLatin1(c.tipo) == QLatin1String("FC") ? "penfac_dp" : ventas ? "penacr_d" : "penrem_dp";
        EXPECT_EQ(FilasTexto(Globales::RsAuxiliar, {ventas ? "numero_c" : "numero_cp", pendiente + ":N"}), c.filas);
        // "No" o sin línea elegida: 0.
        dialogos().ResponderMensaje(Dialogos::RespNo);
        EXPECT_EQ(clsFacturador().Articulo_Pendiente_Compras(QString::fromLatin1(c.tipo), cliente, 100, c.seccion).toInt(), 0);
        Globales::ValorLineaPendiente = QVariant();
        dialogos().ResponderMensaje(Dialogos::RespSi);
        EXPECT_EQ(clsFacturador().Articulo_Pendiente_Compras(QString::fromLatin1(c.tipo), cliente, 100, c.seccion).toInt(), 0);
    }
}

// Los pedidos y presupuestos de una parte que quedan por remitir: una línea por comprobante
// ("tipo-letra-punto-número", el vencimiento y "1") por vencimiento; ni anulados, ni sin pendiente,
// ni de otra parte, ni de artículos sin marca de pendiente.
TEST_P(ConsultasVentas, PedidosPendientesDeUnaParte) {
    // Article 200 is in section 3 and serves to test the section filter; article 300 has its
    // pending mark at 0, so its orders must not appear.
    crearArticulo(ArticuloPrueba(200, "ALAMBRE").seccion(3).columna("pendiente", 1));
    crearArticulo(ArticuloPrueba(300, "CLAVOS").columna("pendiente", 0));
    // Inside this test the lambda hides the fixture's method of the same name. It takes pairs of
    // article code and units still to be delivered.
    const auto pedido = [&](const char* tipo, int punto, int numero, const QDate& vence, qint64 cliente, const char* estado,
                            std::vector<std::pair<qint64, const char*>> renglones) {
        ComprobanteVentaPrueba c(tipo, "A", punto, numero);
        c.fecha(QDate(2026, 3, 1)).vence(vence).cliente(cliente).totales("0", "0", "0").cabecera("estado_c", estado);
        // Lines are numbered from 1 in the order given, which keeps two lines of one document
        // apart.
        int sub = 0;
        for (const auto& [codigo, pendiente] : renglones)
            c.renglon(RenglonVentaPrueba(++sub, codigo).cantidad("5").importe("penrem", pendiente));
        crearComprobanteVenta(c);
    };
    // The first two documents qualify and the next four each fail on one point: nothing pending,
    // cancelled, an unmarked article and a type that is not an order. The last belongs to another
    // client. The first one has two pending lines and must still give a single entry.
    pedido("PD", 2, 3, QDate(2026, 3, 20), gomez, "A", {{100, "2"}, {200, "1"}});
    pedido("PR", 1, 4, QDate(2026, 3, 15), gomez, "A", {{100, "1"}});
    pedido("PD", 1, 5, QDate(2026, 3, 10), gomez, "A", {{100, "0"}});
    pedido("PD", 1, 6, QDate(2026, 3, 10), gomez, "B", {{100, "3"}});
    pedido("PD", 1, 8, QDate(2026, 3, 10), gomez, "A", {{300, "3"}});
    pedido("FC", 1, 9, QDate(2026, 3, 10), gomez, "A", {{100, "3"}});
    pedido("PD", 1, 10, QDate(2026, 3, 11), lejano, "A", {{100, "3"}});
    // The list follows the due date, so PR of 15/03 comes before PD of 20/03. The prefix is padded
    // to two digits and the number to five: 2 and 3 become 02-00003.
    EXPECT_EQ(clsFacturador().Art_Pedido_Pendiente(qint32(gomez), 0),
              (QStringList{"PR-A-01-00004\t15/03/2026\t1", "PD-A-02-00003\t20/03/2026\t1"}));
    // Section 3 keeps the PD, because one of its lines is for article 200; the PR has only article
    // 100.
    EXPECT_EQ(clsFacturador().Art_Pedido_Pendiente(qint32(gomez), 3), QStringList{"PD-A-02-00003\t20/03/2026\t1"});
    EXPECT_TRUE(clsFacturador().Art_Pedido_Pendiente(qint32(gomez), 4).isEmpty());
    EXPECT_EQ(clsFacturador().Art_Pedido_Pendiente(qint32(lejano), 0), QStringList{"PD-A-01-00010\t11/03/2026\t1"});
}

TEST_P(ConsultasVentas, SaldoDeRemitosPendientes) {
    // The result is one text with two amounts of 15 characters each, padded with zeros: first at
    // current prices, then at those of the delivery note. With no documents both are zero, and the
    // text keeps its length.
    EXPECT_EQ(clsFacturador().GetSaldoRemitos(qint32(gomez), QDate(2026, 3, 31), false, false), "000000000000.00000000000000.00");
    crearLista(1, "GENERAL");
    crearSubLista(1, 1, "GENERAL");
    const qint64 art = crearArticulo(ArticuloPrueba(400, "ALAMBRE").columna("afipivaid", 5).columna("pendiente", 1).precio(1, 1, Importe(30)));
    // The list price of 1 differs from the 80 on the delivery note, which shows which one is used
    // for this code: 80 counts in both amounts.
    const qint64 especial = crearArticulo(ArticuloPrueba(999100001, "FLETE").columna("afipivaid", 5).precio(1, 1, Importe(1)));
    EjecutarDirecto("DELETE FROM AFIPIVA WHERE AfipIvaId = 5");
    EjecutarDirecto("INSERT INTO AFIPIVA (AfipIvaId, nombre, ivains, ivanoins) VALUES (5, 'IVA 21', 21, 21)");
    ComprobanteVentaPrueba c("RS", "R", 1, 1);
    c.fecha(QDate(2026, 3, 2)).cliente(gomez).totales("0", "0", "0").cabecera("estado_c", "A");
    // Four units for 200 make 50 each, and 2 are pending. At the fixed price that is 100, plus 80
    // of freight gives 180.00; at the current price 2 × 30 × 1.21 = 72.60, plus 80 gives 152.60.
    c.renglon(RenglonVentaPrueba(1, 400).cantidad("4").importes("200", "0", "200").importe("penfac", "2").columna("articuloid", art)
                  .columna("codlis", 1).columna("codsub", 1));
    c.renglon(RenglonVentaPrueba(2, 999100001).cantidad("1").importes("80", "0", "80").importe("penfac", "1").columna("articuloid", especial)
                  .columna("codlis", 1).columna("codsub", 1));
    crearComprobanteVenta(c);
    // Actual: 2 × 30 × 1,21 + el flete a su precio; fijado: lo del remito.
    EXPECT_EQ(clsFacturador().GetSaldoRemitos(qint32(gomez), QDate(2026, 3, 31), false, false), "000000000152.60000000000180.00");
    // The delivery note is dated 02/03, so a cut-off one day earlier leaves it out and both
    // amounts go back to zero.
    EXPECT_EQ(clsFacturador().GetSaldoRemitos(qint32(gomez), QDate(2026, 3, 1), false, false), "000000000000.00000000000000.00");
}

TEST_P(ConsultasVentas, TitulosDeLosListadosDePendientes) {
    venta("FC", 1, "1", "100");
    // The titles depend on the option alone, so any query that returns a row will do. One sale is
    // stored because an empty result would not print.
    const QString sql = QStringLiteral("SELECT tipooo_c, numero_c FROM CabFac");
    GrabadorReportes::Guardia g;
    struct Caso {
        int opcion, reporte;
        const char* numero;
        const char* titulo;
    };
    // Options 1 to 4 and 9 print report 514, and 5 to 8 print 535. The cases are not in numeric
    // order.
    const Caso casos[] = {{1, 514, "Remito N°", "Listado de Remitos Pendientes a Facturar"},
                          {2, 514, "Factura N°", "Listado de Facturas Pendientes a Remitar (Reservas)"},
                          {3, 514, "Remito N°", "Listado de Remitos Pendientes de Notas de Crédito"},
                          {4, 514, "Pedido N°", "Listado de Pedidos Pendientes de Remitar"},
                          {9, 514, "Presup. N°", "Listado de Presupuestos Pendientes de Pedidos"},
                          {5, 535, "O. Pedido N°", "Ordenes de Pedido Pendientes de O. Compra"},
                          {6, 535, "O. Compra N°", "Ordenes de Compras Pendientes de Remitar o Facturar"},
                          {7, 535, "Factura N°", "Facturas de Proveedores Pendientes de Remitar"},
                          {8, 535, "Remito N°", "Remitos de Proveedores Pendientes de Facturar"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opcion);
        // The last argument asks for current prices. It is true just for option 1, which is the
        // one case where the price label must read "Precio Actual".
        clsFacturador().Imprimir_Pendiendientes(sql, "01/03/2026", "31/03/2026", qint16(c.opcion), c.opcion == 1);
        const PedidoReporte& p = g->Pedidos.back();
        EXPECT_EQ(p.Numero, c.reporte);
        // The number label has a suffix in report 535 and none in 514.
        const QString suf = c.reporte == 514 ? QString() : QStringLiteral("_535");
        EXPECT_EQ(p.Valor("label351" + suf)->toString(), QString::fromUtf8(c.numero));
        EXPECT_EQ(p.Valor(QStringLiteral("Label318_%1").arg(c.reporte))->toString(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(p.Valor("lblprecioactual_514")->toString(), c.opcion == 1 ? "Precio Actual" : "Precio Fijado");
    }
    const size_t antes = g->Pedidos.size();
    // Option 0 has no report: nothing is printed and no message is shown either.
    clsFacturador().Imprimir_Pendiendientes(sql, "", "", 0, false);
    EXPECT_EQ(g->Pedidos.size(), antes);
    EXPECT_TRUE(dialogos().Mostrados().empty());
    // La hoja: la respuesta menos uno.
    Opciones::Activar("instNumeroDeHoja");
    // With the option on, the sheet number is asked for; 5 is sent to the report as 4. The option
    // is switched off right after the call so that the listings below do not ask again.
    dialogos().ResponderEntrada("5");
    clsFacturador().Imprimir_Pendiendientes(sql, "", "", 1, false);
    Opciones::Apagar("instNumeroDeHoja");
    EXPECT_EQ(g->Pedidos.back().Valor("Pagee")->toString(), "4");
    // Los otros listados: sus títulos; sin filas, el aviso y nada impreso.
    clsFacturador().Imprimir_Resumen_Pendiente(sql, "01/03/2026", "31/03/2026", 2);
    EXPECT_EQ(g->Pedidos.back().Valor("Flddet_526")->toString(), "Listado de Artículos Facturados Pendientes a Remitar (Reservas)");
    EXPECT_EQ(g->Pedidos.back().Valor("Fldfecha_526")->toString(), "Desde: 01/03/2026 hasta: 31/03/2026");
    clsFacturador().Imprimir_ListaPedidos(sql, "01/03/2026", "31/03/2026", 3);
    EXPECT_EQ(g->Pedidos.back().Valor("Label318")->toString(), "Listado de Todos los Pedidos");
    clsFacturador().Imprimir_Salidas(sql, "01/03/2026", "31/03/2026", false, "GOMEZ", "CENTRAL");
    EXPECT_EQ(g->Pedidos.back().Numero, 415);
    EXPECT_EQ(g->Pedidos.back().Valor("lblDeposito415")->toString(), "Depósito: CENTRAL");
    const size_t todos = g->Pedidos.size();
    // The added condition leaves the query without rows, so the number of orders must not change.
    clsFacturador().Imprimir_Salidas(sql + " WHERE 1 = 0", "", "", true, "", "");
    EXPECT_EQ(g->Pedidos.size(), todos);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No se encuentran datos"));
}

// ---- cobranza y comisiones

TEST_P(ConsultasVentas, PlanillaDeCobranzaEnLaGrilla) {
    // Four open rows for one client: a debit, a credit of 80 with 30 left, a debit in an
    // unconfirmed sheet and another in a confirmed one.
    const qint64 debito = crearRenglonCtaCte(RenglonCtaCtePrueba(gomez).fecha(QDate(2026, 3, 1)).importe(Importe(100)));
    const qint64 credito =
        crearRenglonCtaCte(RenglonCtaCtePrueba(gomez).fecha(QDate(2026, 3, 2)).importe(Importe(80)).credito().columna("Saldo", 30));
    const qint64 enPlanilla = crearRenglonCtaCte(RenglonCtaCtePrueba(gomez).fecha(QDate(2026, 3, 3)).importe(Importe(70)));
    const qint64 confirmada = crearRenglonCtaCte(RenglonCtaCtePrueba(gomez).fecha(QDate(2026, 3, 4)).importe(Importe(60)));
    // Sheet 1 is unconfirmed and sheet 2 confirmed. A row already in an unconfirmed sheet is not
    // offered again; one in a confirmed sheet is, as long as it is open.
    EjecutarDirecto("INSERT INTO planilla (planillaid, Confirmada) VALUES (1, 0), (2, 1)");
    EjecutarDirecto("INSERT INTO planillad (planillaid, ctacteid, monto) VALUES (1, ?, 50), (2, ?, 60)", {enPlanilla, confirmada});
    Grilla fgr;
    clsFacturador().GetPlanillaCobranzaVM(QDate(2026, 3, 31), 0, 0, fgr, 0, 0, 0, 0);
    // One title row and three rows of data. The credit shows its remaining balance with the sign
    // changed, -30.00, not the original 80.
    ASSERT_EQ(fgr.Rows(), 4);
    EXPECT_EQ(fgr.Cols(), 14);
    QStringList filas;
    for (int f = 1; f < fgr.Rows(); ++f) filas << fgr.TextMatrix(f, 3) + "|" + fgr.TextMatrix(f, 8);
    EXPECT_EQ(filas, (QStringList{QString::number(debito) + "|100.00", QString::number(credito) + "|-30.00",
                                  QString::number(confirmada) + "|60.00"}));
    EXPECT_EQ(fgr.ColDataType(9), Grilla::Booleano);
    // Columns 0 to 8 are fixed, so the yes/no column 9 is the first one that scrolls.
    EXPECT_EQ(fgr.FixedCols(), 9);
    EXPECT_TRUE(fgr.ColHidden(0) || fgr.ColWidth(0) == 0);
}

TEST_P(ConsultasVentas, PlanillaDeCobranzaDeUnaPlanillaDeTurno) {
    // La planilla de turno 77 tiene una factura de gomez; lejano tiene la suya en la 78.
    EjecutarDirecto("INSERT INTO es_planillas (planillaid, nroplanilla) VALUES (5, 77), (6, 78)");
    // Each client gets an invoice and its current account row. Both must carry the same type,
    // letter, prefix, number and entry number (901 and 902), since that is how the row finds its
    // invoice and, through it, the sheet.
    for (const auto& [cliente, numero, planilla] : {std::tuple{gomez, 1, 5}, std::tuple{lejano, 2, 6}}) {
        ComprobanteVentaPrueba c("FC", "A", 1, numero);
        c.fecha(QDate(2026, 3, 1)).cliente(cliente).totales("10", "0", "10").cabecera("estado_c", "A").cabecera("PlanillaId_C", planilla);
        c.asiento(900 + numero).cabecera("tipcom_c", 11);
        crearComprobanteVenta(c);
        crearRenglonCtaCte(RenglonCtaCtePrueba(cliente).tipo(11).fecha(QDate(2026, 3, 1)).importe(Importe(10)).asiento(900 + numero)
                               .columna("Letra", "A").columna("Prefijo", 1).columna("Nro", numero));
    }
    // Otro débito de gomez sin comprobante (tipo 1) entra por su cliente; el de lejano no.
    crearRenglonCtaCte(RenglonCtaCtePrueba(gomez).tipo(1).fecha(QDate(2026, 3, 2)).importe(Importe(5)));
    crearRenglonCtaCte(RenglonCtaCtePrueba(lejano).tipo(1).fecha(QDate(2026, 3, 2)).importe(Importe(7)));
    Grilla fgr;
    // The value 77 is the sheet number, nroplanilla, not its id, which is 5.
    clsFacturador().GetPlanillaCobranzaVM(QDate(2026, 3, 31), 0, 0, fgr, 0, 77, 0, 0);
    QStringList filas;
    for (int f = 1; f < fgr.Rows(); ++f) filas << fgr.TextMatrix(f, 2) + "|" + fgr.TextMatrix(f, 8);
    // The row of 5.00 has no invoice of its own and is listed because its client has one in the
    // sheet. Both rows of LEJANO stay out.
    EXPECT_EQ(filas, (QStringList{"GOMEZ|10.00", "GOMEZ|5.00"}));
}

// La partida se une con su comprobante por tipo, letra, punto de venta, número y asiento: otro
// comprobante del mismo asiento y número (un remito) no la repite ni le presta su vendedor.
TEST_P(ConsultasVentas, PlanillaDeCobranzaConDosComprobantesDelMismoAsientoYNumero) {
    // The invoice and the delivery note share entry 905, prefix 1 and number 5, and differ in
    // type, letter and seller. Joining on entry and number alone would find both.
    for (const auto& [tipo, letra, tipcom, vendedor] : {std::tuple{"FC", "A", 11, 3}, std::tuple{"RS", "R", 50, 4}}) {
        ComprobanteVentaPrueba c(tipo, letra, 1, 5);
        c.fecha(QDate(2026, 3, 1)).cliente(gomez).totales("10", "0", "10").asiento(905).cabecera("tipcom_c", tipcom).cabecera("codven_c", vendedor);
        crearComprobanteVenta(c);
    }
    const qint64 partida = crearRenglonCtaCte(RenglonCtaCtePrueba(gomez).tipo(11).fecha(QDate(2026, 3, 1)).importe(Importe(10)).asiento(905)
                                                  .columna("Letra", "A").columna("Prefijo", 1).columna("Nro", 5));
    const QString una = QString::number(partida) + "|10.00";
    // Seller 0 does not filter and must list the row once, not twice. Seller 3 is the invoice's.
    // Seller 4 belongs to the delivery note, so the list is empty.
    for (const auto& [vendedor, filas] : {std::pair{0, QStringList{una}}, std::pair{3, QStringList{una}}, std::pair{4, QStringList{}}}) {
        SCOPED_TRACE(vendedor);
        Grilla fgr;
        clsFacturador().GetPlanillaCobranzaVM(QDate(2026, 3, 31), 0, 0, fgr, 0, 0, vendedor, 0);
        QStringList leidas;
        for (int f = 1; f < fgr.Rows(); ++f) leidas << fgr.TextMatrix(f, 3) + "|" + fgr.TextMatrix(f, 8);
        EXPECT_EQ(leidas, filas);
    }
}

// El resumen de cobranza (4211): lo abierto de la empresa y de la base compañera (con "*"), por
// parte, cuenta, partida y fecha; la planilla de turno une el comprobante (la compañera por su
// asiento); la zona acota solo sin parte; sin filas, el aviso y nada impreso.
TEST_P(ConsultasVentas, ResumenDeCobranzaDeLaEmpresaYLaCompanera) {
    const QString companera = QStringLiteral("durirodoriruv");
    // The companion has to be registered before clients are created in it and before its tables
    // are named in SQL.
    RegistrarBase(companera, "empresa");
    // SeccionId is the column the zona filter reads: zona 9 will find lejano and not gomez. The
    // categories, 2 and 3, separate the clients in the same way.
    EjecutarDirecto("UPDATE Clientes SET CategoriaId = 2, SeccionId = 8 WHERE ClienteId = ?", {gomez});
    EjecutarDirecto("UPDATE Clientes SET CategoriaId = 3, SeccionId = 9 WHERE ClienteId = ?", {lejano});
    crearCliente(ClientePrueba("OTRA").nro(900).en(companera));
    crearCliente(ClientePrueba("GOMEZ").nro(10).en(companera));
    EjecutarDirecto("INSERT INTO es_planillas (planillaid, nroplanilla) VALUES (5, 77), (6, 78)");
    // The amount is also the open balance unless a test row changes it. The entry number is 0 for
    // rows that have no invoice behind them.
    const auto renglon = [&](qint64 cliente, int dia, int importe, int nro, qint64 asiento) {
        return RenglonCtaCtePrueba(cliente).tipo(11).fecha(QDate(2026, 3, dia)).importe(Importe(importe)).asiento(asiento)
            .columna("Letra", "A").columna("Prefijo", 1).columna("Nro", nro);
    };
    crearRenglonCtaCte(renglon(gomez, 1, 100, 1, 901));
    // Three variants that test what counts as open: a credit with 30 left, listed as -30.00, a
    // cancelled row and a row of 0, which are both left out.
    crearRenglonCtaCte(renglon(gomez, 2, 80, 2, 0).credito().columna("Saldo", 30));
    crearRenglonCtaCte(renglon(gomez, 3, 60, 3, 0).cancelado());
    crearRenglonCtaCte(renglon(gomez, 4, 0, 4, 0));
    crearRenglonCtaCte(renglon(lejano, 5, 50, 5, 902));
    for (const auto& [numero, cliente, asiento, planilla] : {std::tuple{1, gomez, 901, 5}, std::tuple{5, lejano, 902, 6}}) {
        ComprobanteVentaPrueba c("FC", "A", 1, numero);
        c.fecha(QDate(2026, 3, 1)).cliente(cliente).totales("10", "0", "10").cabecera("estado_c", "A").cabecera("PlanillaId_C", planilla);
        c.asiento(asiento);
        crearComprobanteVenta(c);
    }
    // GOMEZ exists in both databases and need not have the same id in each, so the companion's id
    // is looked up by account number 10.
    const qint64 enCompanera = ValorConsulta("SELECT ClienteId FROM " + Tabla(companera, "Clientes") + " WHERE NroCtaCte = 10").toLongLong();
    // Entry 901 is the one of invoice 1 in the company. That shared number is what brings this row
    // in when the summary is limited to a sheet, as the companion has no invoice of its own here.
    EjecutarDirecto("INSERT INTO " + Tabla(companera, "CtaCte") +
                        " (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Saldo, Cancelado, Letra, Prefijo, Nro) "
                        "VALUES (?, ?, 901, 11, 70, 1, 70, 0, 'B', 1, 9)",
                    {enCompanera, QDateTime(QDate(2026, 3, 6), QTime(0, 0))});
    // The report prints the current day, so the clock is fixed at 02/04/2026 before any call.
    Entorno::SetReloj([] { return QDateTime(QDate(2026, 4, 2), QTime(9, 0)); });
    GrabadorReportes::Guardia g;
    const QStringList columnas{"Cliente", "Nro", "Importe:N"};
    struct Caso {
        const char* nombre;
        const char* planilla;
        qint32 categoria, zona;
        qint64 cliente;
        QStringList filas;
    };
    // The companion's row of 06/03, marked with "*", comes before the credit of 02/03: within a
    // client the date is not the first thing sorted by.
    const QStringList todas{"GOMEZ|A 0001-00000001|100.00", "GOMEZ|B 0001-00000009*|70.00", "GOMEZ|A 0001-00000002|-30.00",
                            "LEJANO|A 0001-00000005|50.00"};
    // A sheet of "0" or blank does not filter. The sheet is given here by its id, 5, and not by
    // its number 77. When a client is given together with zona 9, the client wins, even though
    // gomez is in zona 8.
    const Caso casos[] = {
        {"todo", "0", 0, 0, 0, todas},
        {"planilla en blanco", "", 0, 0, 0, todas},
        {"planilla de turno 5", "5", 0, 0, 0, {"GOMEZ|A 0001-00000001|100.00", "GOMEZ|B 0001-00000009*|70.00"}},
        {"categoría", "0", 3, 0, 0, {"LEJANO|A 0001-00000005|50.00"}},
        {"zona sin parte", "0", 0, 9, 0, {"LEJANO|A 0001-00000005|50.00"}},
        {"zona con parte: manda la parte", "0", 0, 9, gomez,
         {"GOMEZ|A 0001-00000001|100.00", "GOMEZ|B 0001-00000009*|70.00", "GOMEZ|A 0001-00000002|-30.00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const size_t antes = g->Pedidos.size();
        clsFacturador().GetResumenCobranzaPlanilla(QString::fromLatin1(c.planilla), c.categoria, c.zona, qint32(c.cliente));
        // Exactly one order per case; if none was added, back() below would read the order of the
        // previous case.
        ASSERT_EQ(g->Pedidos.size(), antes + 1) << dialogos().Textos().join(" | ").toStdString();
        const PedidoReporte& p = g->Pedidos.back();
        EXPECT_EQ(p.Numero, 4211);
        EXPECT_EQ(FilasTexto(p.Filas, columnas), c.filas);
        EXPECT_EQ(p.Valor("fecha")->toString(), "02/04/2026");
        EXPECT_EQ(p.Valor("fldFin11")->toString(), "02/04/2026");
        EXPECT_EQ(p.Valor("fldZona")->toString(), "");
    }
    dialogos().Limpiar();
    // No open row meets both the sheet "78" and category 2, so this ends in the notice. The count
    // below still equals the number of cases, one order for each.
    clsFacturador().GetResumenCobranzaPlanilla("78", 2, 0, 0);
    EXPECT_EQ(dialogos().Textos(), QStringList{"No hay registros para mostrar"});
    EXPECT_EQ(g->Pedidos.size(), std::size(casos));
    Entorno::SetReloj({});
}

TEST_P(ConsultasVentas, ResumenDeCobranzaSinBaseCompanera) {
    // Sin la base compañera en la instalación, el resumen lista las partidas de la empresa (la palabra
    // RESUMEN_COBRANZA_PLANILLA daba un error que nombraba la base que no existe).
    crearRenglonCtaCte(RenglonCtaCtePrueba(gomez).fecha(QDate(2026, 3, 1)).importe(Importe(100)));
    crearRenglonCtaCte(RenglonCtaCtePrueba(lejano).fecha(QDate(2026, 3, 2)).importe(Importe(40)));
    GrabadorReportes::Guardia g;
    clsFacturador().GetResumenCobranzaPlanilla(QStringLiteral("0"), 0, 0, qint32(gomez));
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos.back().Numero, 4211);
    EXPECT_EQ(FilasTexto(g->Pedidos.back().Filas, {"Cliente", "Importe"}), QStringList{"GOMEZ|100"});
}

TEST_P(ConsultasVentas, CopiasDeLaFacturaDeComision) {
    crearEspecie(1, "SOJA");
    const qint64 comprador = crearCliente(ClientePrueba("ACOPIO SUR").nro(20));
    const qint64 contrato = crearFila("c_contratos", "contratoid",
                                      {{"numero", 345}, {"vendedorid", gomez}, {"compradorid", comprador}, {"onccaespecieid", 1}});
    ComprobanteVentaPrueba c("FC", "A", 3, 77);
    c.fecha(QDate(2026, 3, 10)).cliente(gomez).totales("1000", "210", "1210").cabecera("estado_c", "A").cabecera("formaa_c", 2);
    // The reference is the contract id followed by "/1". The slash is what sends the invoice to
    // report 524, and the id leads to the seller, buyer and species printed on it.
    c.cabecera("remfac_c", QString::number(contrato) + "/1");
    c.renglon(RenglonVentaPrueba(1, 100).cantidad("1").precio("1000").importes("1000", "210", "1210"));
    crearComprobanteVenta(c);
    GrabadorReportes::Guardia g;
    // Queues the answer, prints, and returns the copies added by that call alone, since the
    // recorder keeps the orders of the whole test. A "*" after the label marks a copy sent to the
    // screen.
    const auto copias = [&](const QString& respuesta) {
        const size_t antes = g->Pedidos.size();
        dialogos().ResponderEntrada(respuesta);
        clsFacturador().Imprimir_Comisiones("FC", "A", 3, 77, "10/03/2026", 1, true);
        QStringList l;
        for (size_t i = antes; i < g->Pedidos.size(); ++i)
            l << g->Pedidos[i].Valor("LblCopia")->toString() + (g->Pedidos[i].Preview ? "*" : "");
        return l;
    };
    EXPECT_EQ(copias("2"), (QStringList{"ORIGINAL", "DUPLICADO"}));
    EXPECT_EQ(copias("0"), QStringList{});
    EXPECT_EQ(copias("T"), (QStringList{"ORIGINAL", "DUPLICADO", "TRIPLICADO"}));
    EXPECT_EQ(copias(""), (QStringList{"ORIGINAL", "DUPLICADO", "TRIPLICADO"}));
    // Lower case is accepted. P gives just the original, and as a preview.
    EXPECT_EQ(copias("p"), QStringList{"ORIGINAL*"});
    EXPECT_EQ(copias("5"), (QStringList{"ORIGINAL", "DUPLICADO", "TRIPLICADO"}));   // a lo sumo 3
    // Lo que no es un número entero de copias (ni T ni P) se avisa y se vuelve a pedir: antes "1.5" daba
    // una copia y "2x" o "dos" las tres, sin un aviso.
    for (const char* malo : {"1.5", "2x", "dos", "-1"}) {
        SCOPED_TRACE(malo);
        dialogos().Limpiar();
        // The bad answer is queued first and copias adds "2" after it, so one print consumes both:
        // the first is refused with a notice and the second gives two copies.
        dialogos().ResponderEntrada(QString::fromUtf8(malo));
        EXPECT_EQ(copias("2"), (QStringList{"ORIGINAL", "DUPLICADO"}));
        EXPECT_TRUE(PantallaPrueba::Mostro(
            dialogos(), QStringLiteral("La cantidad de copias \"%1\" no es una cantidad de copias: un número entero (1 al 3), T (todas) o P (pantalla)")
                            .arg(QString::fromUtf8(malo))));
    }
    // Refers to an order inside the recorder's list, so it is read here, before the next print
    // adds to that list.
    const PedidoReporte& p = g->Pedidos.back();
    EXPECT_EQ(p.Numero, 524);
    EXPECT_EQ(p.Valor("field12rpt524")->toString(), "GOMEZ");
    EXPECT_EQ(p.Valor("field35rpt524")->toString(), "ACOPIO SUR");
    EXPECT_EQ(p.Valor("field93rpt524")->toString(), "SOJA");
    EXPECT_TRUE(p.Valor("LblImporteLetra")->toString().startsWith("Son Pesos: "));
    // The print also leaves the document in a global recordset, with codes turned into text: FC
    // becomes Factura and payment form 2 becomes Cta. Cte.
    EXPECT_EQ(FilasTexto(Globales::RsComprobanteActual, {"tipooo1_c", "formaa1_c", "presiv:N"}), QStringList{"Factura|Cta. Cte.|1210.00"});

    // Sin "/" en la referencia: la impresión común del comprobante, sin la 524.
    EjecutarDirecto("UPDATE CabFac SET remfac_c = ?", {QString::number(contrato)});
    const size_t antes = g->Pedidos.size();
    clsFacturador().Imprimir_Comisiones("FC", "A", 3, 77, "10/03/2026", 1, true);
    for (size_t i = antes; i < g->Pedidos.size(); ++i) EXPECT_NE(g->Pedidos[i].Numero, 524);
    EXPECT_FALSE(PantallaPrueba::Mostro(dialogos(), "Ingrese el Nº de Copias a Imprimir") && g->Pedidos.size() > antes &&
                 g->Pedidos.back().Numero == 524);
}

TEST_P(ConsultasVentas, ComisionesPendientesDeCorretaje) {
    crearEspecie(1, "SOJA");
    const qint64 comprador = crearCliente(ClientePrueba("ACOPIO SUR").nro(20));
    // The seller pays commission (comisvend 1) and the buyer does not (comiscomp 0). That is why
    // the same contract gives a notice for the buyer and a pending row for the seller.
    const qint64 contrato = crearFila("c_contratos", "contratoid",
                                      {{"numero", 345}, {"vendedorid", gomez}, {"compradorid", comprador}, {"comisvend", 1},
                                       {"comiscomp", 0}, {"tipocomi", 2}, {"onccaespecieid", 1}});
    // The settlement that makes the commission due. Its type 4 appears as "Liq. Definitiva de KG",
    // while tipocomi 2 of the contract appears as "Porcentaje".
    const qint64 liq = crearFila("c_comprobantes", "comprobanteid",
                                 {{"contratoid", contrato}, {"TIPO", 4}, {"letra", "A"}, {"Prefijo", 1}, {"NUMERO", 9},
                                  {"FECHA", QDateTime(QDate(2026, 3, 1), QTime(0, 0))}, {"gravado", 5000}, {"Anulado", 0}});
    EjecutarDirecto("INSERT INTO c_comprobdeducciones (comprobanteid, cantidad, precio, deducir) VALUES (?, 1, 50, 0)", {liq});
    clsFacturador().Pendiente_Corretaje(qint32(comprador));
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Este cliente no tiene comisiones pendientes a facturar"));
    clsFacturador().Pendiente_Corretaje(qint32(gomez));
    // The party searched for is left in a global, and the rows in the shared recordset show the
    // other side of the contract: the buyer's name, with VENDEDOR as the role of the party
    // searched for.
    EXPECT_EQ(Globales::ParteSeleccionada.toLongLong(), gomez);
    EXPECT_EQ(FilasTexto(Globales::RsAuxiliar, {"numcont", "nomcli", "estado", "tipo", "tipocomi1"}),
              QStringList{"345|ACOPIO SUR|VENDEDOR|Liq. Definitiva de KG|Porcentaje"});
}

// ---- consignación

TEST_P(ConsultasVentas, VentasEnConsignacion) {
    const qint64 consignante = consignanteConComprobante("RS", 12, QDate(2026, 2, 20));   // el remito que se factura
    // Three units at 100 with a cost of 60 each. The consignor's id also goes into PlanillaId_C of
    // the header, and the reference to the delivery note is stored in the line as text.
    const auto linea = [&](const QString& tipo, int numero, const char* remito, const char* cotiza) {
        ComprobanteVentaPrueba c(tipo, "A", 1, numero);
        c.fecha(QDate(2026, 3, 10)).cliente(gomez).totales("300", "0", "300").cabecera("estado_c", "A").cabecera("PlanillaId_C", consignante);
        c.moneda(1, cotiza);
        c.renglon(RenglonVentaPrueba(1, 500).cantidad("3").precio("100").importes("300", "0", "300").importe("prebas", "60")
                      .columna("remfac", QString::fromLatin1(remito)));
        crearComprobanteVenta(c);
    };
    // The full reference has type, letter, prefix and number, so the delivery note is found with
    // its date. The second lacks the number, and its two delivery note columns come out blank.
    linea("FC", 1, "RS A 1 12", "0");
    linea("NC", 2, "RS A 1", "2");
    clsFacturador().VentasConsignacion(qint32(consignante), QDate(2026, 3, 1), QDate(2026, 3, 31), 0, 0, 0, 0, false);
    EXPECT_TRUE(dialogos().Mostrados().empty());
    // First line: 300 sold less 3 × 60 = 180 of cost leaves 120. The second is a credit note at
    // rate 2: the price becomes 50 and the sale -150, but the cost is not divided and stays at
    // -180, so the balance is -150 + 180 = 30.
    EXPECT_EQ(FilasTexto(Globales::RsComprobanteActual,
                         {"numero", "Cantidad:N", "PrecioVenta:N", "Tventas:N", "TCompras:N", "Saldo:N", "Fremito", "Nremito"}),
              (QStringList{"A-0001-00000001|3.00|100.00|300.00|180.00|120.00|20/02/2026|R-0001-00000012",
                           "A-0001-00000002|3.00|50.00|-150.00|-180.00|30.00||"}));
    GrabadorReportes::Guardia g;
    // The last argument prints as well as filling the recordset. The name stored as "Bodega Norte"
    // is printed in capitals after its account number.
    clsFacturador().VentasConsignacion(qint32(consignante), QDate(2026, 3, 1), QDate(2026, 3, 31), 0, 0, 0, 0, true);
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Valor("lbltitulo_575")->toString(), "Liquidación por Cuenta y Orden de 800 - BODEGA NORTE");
    EXPECT_EQ(g->Pedidos[0].Valor("lblsubtitulo_575")->toString(), "Período liquidado del 01/03/2026 hasta 31/03/2026");

    // El detalle en pesos deja los importes guardados; sin pesificar divide por la cotización.
    clsFacturador().VentasConsignacionDetalle(qint32(consignante), QDate(2026, 3, 1), QDate(2026, 3, 31), 0, 0, QDate(), 0, 0, 0, true, false);
    EXPECT_EQ(FilasTexto(Globales::RsComprobanteActual, {"numero", "Tventas:N", "Saldo:N"}),
              (QStringList{"A-0001-00000001|300.00|120.00", "A-0001-00000002|-300.00|-120.00"}));
    clsFacturador().VentasConsignacionDetalle(qint32(consignante), QDate(2026, 3, 1), QDate(2026, 3, 31), 0, 0, QDate(), 0, 0, 0, false, false);
    EXPECT_EQ(FilasTexto(Globales::RsComprobanteActual, {"numero", "Tventas:N"}), (QStringList{"A-0001-00000001|300.00", "A-0001-00000002|-150.00"}));
}

TEST_P(ConsultasVentas, ElDetalleDeConsignacionSeCortaEnDosMil) {
    // The header is an FC 1 dated inside the queried period, so that the lines inserted next,
    // which carry the same type, letter, prefix and number, belong to a real document.
    const qint64 consignante = consignanteConComprobante("FC", 1, QDate(2026, 3, 10));
    // The recursive query counts from 1 to 2001 and uses the count as line number, which gives one
    // line more than the limit and keeps each line's key distinct.
    EjecutarDirecto("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2001) "
                    "INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, fecemi_d, codcli_d, codart_d, cantid_d, tgravad_d, "
                    "texento_d, precde_d, prebas_d) SELECT 'FC', 'A', 1, 1, i, ?, ?, 500, 1, 1, 0, 1, 0 FROM n",
                    {QDateTime(QDate(2026, 3, 10), QTime(0, 0)), gomez});
    clsFacturador().VentasConsignacionDetalle(qint32(consignante), QDate(2026, 3, 1), QDate(2026, 3, 31), 0, 0, QDate(), 0, 0, 0, true, false);
    EXPECT_EQ(Globales::RsComprobanteActual.RecordCount(), 2000);
    // The notice must appear once for the whole query, not once for each line that did not fit, so
    // the matching messages are counted.
    int avisos = 0;
    for (const auto& m : dialogos().Mostrados())
        if (m.texto == "Quedarán items pendientes a facturar porque se superaron los 2000 disponibles") ++avisos;
    EXPECT_EQ(avisos, 1);
}

// ---- saldos por vencimiento

TEST_P(ConsultasVentas, SaldosVencidosYTramos) {
    // Both clients go into one category, which the report needs to list them; lejano has no rows
    // and does not appear.
    const qint64 cat = crearFila("Categorias", "CategoriaId", {{"Nombre", "SOCIOS"}});
    EjecutarDirecto("UPDATE Clientes SET CategoriaId = ?", {cat});
    const QDate d(2026, 3, 31);
    // A row without a due date counts as overdue: it is the 10.00 of saldoVencido.
    crearRenglonCtaCte(RenglonCtaCtePrueba(gomez).fecha(QDate(2026, 3, 1)).importe(Importe(10)).columna("Fvto", QVariant()));
    // 30 days falls in the first bracket and 31 in the second, so these two rows mark the border.
    // The credit of 20 at 45 days lowers the second bracket from 200 to 180, and the one at 120
    // days leaves -50 in the last.
    crearRenglonCtaCte(RenglonCtaCtePrueba(gomez).fecha(QDate(2026, 3, 1)).vence(d.addDays(30)).importe(Importe(100)));
    crearRenglonCtaCte(RenglonCtaCtePrueba(gomez).fecha(QDate(2026, 3, 1)).vence(d.addDays(31)).importe(Importe(200)));
    crearRenglonCtaCte(RenglonCtaCtePrueba(gomez).fecha(QDate(2026, 3, 1)).vence(d.addDays(45)).importe(Importe(20)).credito());
    crearRenglonCtaCte(RenglonCtaCtePrueba(gomez).fecha(QDate(2026, 3, 1)).vence(d.addDays(120)).importe(Importe(50)).credito());
    GrabadorReportes::Guardia g;
    // The third argument chooses the report: 151 splits the balance into overdue and to come, 154
    // into brackets. Both total 10 + 100 + 200 - 20 - 50 = 240; the brackets add up to 230 because
    // the overdue 10 belongs to none.
    clsFacturador().SaldosCtaCte(d, false, false, 0);
    clsFacturador().SaldosCtaCte(d, false, true, 0);
    ASSERT_EQ(g->Pedidos.size(), 2u);
    EXPECT_EQ(g->Pedidos[0].Numero, 151);
    EXPECT_EQ(FilasTexto(g->Pedidos[0].Filas, {"Cliente", "saldo:N", "saldoVencido:N", "saldoAVencer:N"}), QStringList{"GOMEZ|240.00|10.00|230.00"});
    EXPECT_EQ(g->Pedidos[1].Numero, 154);
    EXPECT_EQ(FilasTexto(g->Pedidos[1].Filas, {"Cliente", "saldo:N", "Saldo30:N", "Saldo60:N", "Saldo90:N", "SaldoLejos:N"}),
              QStringList{"GOMEZ|240.00|100.00|180.00|0.00|-50.00"});
    EXPECT_TRUE(dialogos().Mostrados().empty()) << "sin la pregunta del orden";
    // La categoría 0 con la opción de siempre categoría: nadie.
    Opciones::Activar("instSaldosSiempreCategoria");
    clsFacturador().SaldosCtaCte(d, false, false, 0);
    Opciones::Apagar("instSaldosSiempreCategoria");
    EXPECT_EQ(g->Pedidos.size(), 2u);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No hay registros para mostrar"));
}

TEST_P(ConsultasVentas, SaldosPorSeccionYMesDeVencimiento) {
    // The section is taken from the name of the document type. "Ferret.B", without a blank after
    // the point, ends up with an empty section, and "Recibo" is not listed at all.
    EjecutarDirecto("INSERT INTO TiposComprobantes (TipoComprobanteId, Nombre) VALUES (901, 'Factura Ferret. A'), (902, 'Factura Ferret.B'), "
                    "(903, 'Nota Agroquimicos'), (904, 'Recibo')");
    // All the rows are issued on 01/01/2026 so that the due date is the one thing that decides the
    // month and whether the row is included.
    const auto fila = [&](int tipo, const QDate& vence, int importe, bool credito = false, bool cancelado = false) {
        RenglonCtaCtePrueba r(gomez);
        r.tipo(tipo).fecha(QDate(2026, 1, 1)).vence(vence).importe(Importe(importe));
        if (credito) r.credito();
        if (cancelado) r.cancelado();
        crearRenglonCtaCte(r);
    };
    fila(901, QDate(2026, 4, 10), 100);
    // Credits subtract within the same section and month: 100 - 30 = 70.00 for April. The
    // cancelled 999 due in May would add a month of its own if it were counted.
    fila(901, QDate(2026, 4, 20), 30, true);
    fila(901, QDate(2026, 5, 10), 999, false, true);
    fila(902, QDate(2026, 4, 10), 7);
    fila(903, QDate(2026, 2, 10), 40);
    fila(903, QDate(2026, 6, 1), 60);
    fila(904, QDate(2026, 6, 1), 500);
    const QStringList columnas{"Seccion", "mesvencimiento", "aniovencimiento", "monto:N"};
    // Asking from 01/03 leaves out the 40 due on 10/02. The query from 31/01 below brings it in as
    // a separate February row, ahead of June.
    EXPECT_EQ(FilasTexto(clsFacturador().FilasVtoSecciones(QDate(2026, 3, 1)), columnas),
              (QStringList{"|4|2026|7.00", "Agroquimicos|6|2026|60.00", "Ferret. |4|2026|70.00"}));
    EXPECT_EQ(FilasTexto(clsFacturador().FilasVtoSecciones(QDate(2026, 1, 31)), columnas),
              (QStringList{"|4|2026|7.00", "Agroquimicos|2|2026|40.00", "Agroquimicos|6|2026|60.00", "Ferret. |4|2026|70.00"}));
    GrabadorReportes::Guardia g;
    clsFacturador().ConsultaVtoSecciones(QDate(2026, 3, 1));
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 525);
    // This heading uses dashes between day, month and year, unlike the other listings, which use
    // slashes.
    EXPECT_EQ(g->Pedidos[0].Valor("FldInicio")->toString(), "01-03-2026");
    // Nothing falls due from 2027 on, so no order is added and the count stays at one.
    clsFacturador().ConsultaVtoSecciones(QDate(2027, 1, 1));
    EXPECT_EQ(g->Pedidos.size(), 1u);
}

} // namespace

// Supplies the parameters for the cases above. Test classes built with TEST_P need their own
// instantiation, so a new one in this group would need another line like this.
ERP_INSTANCIAR_MOTORES(ConsultasVentas);

// El remito de un comprobante (solo los renglones sin remito, el stock que su comprobante no movió,
// los totales de lo escrito, el contador de remitos) y los comprobantes internos X de un artículo y de
// los componentes de los compuestos vendidos, dentro de la transacción de quien llama.
#include "ArticulosPrueba.h"
#include "ComprobantesPrueba.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/clsFacturador.h"

using namespace basConexiones;

namespace {

class RemitosInternos : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        limpiarOpcionesUsuario();
        fijarOpcionUsuario(63, "REMITO:15");
        crearNumeradores(NumeradoresPrueba(Sistema().UsuarioId).sucurs(4).contador("numrem", 5));
        crearDeposito(1, "CENTRAL");
        crearDeposito(2, "SUCURSAL");
        cliente = crearCliente(ClientePrueba("PEREZ JUAN"));
        interna = crearCliente(ClientePrueba("MOVIMIENTOS INTERNOS").nro(99999));
        tornillo = articulo(10, "TORNILLO");
        tuerca = articulo(20, "TUERCA");
    }
    void TearDown() override {
        limpiarOpcionesUsuario();
        PruebaConSistema::TearDown();
    }
    static qint64 articulo(qint64 codigo, const char* nombre) {
        const qint64 id = crearArticulo(ArticuloPrueba(codigo, nombre).columna("estado", "A"));
        crearStock(id, 1, Importe(100));
        crearStock(id, 2, Importe(100));
        return id;
    }
    RenglonVentaPrueba renglon(int subnum, qint64 codigo, qint64 id, const char* cantidad, const char* movstk, const char* remfac = "") {
        return RenglonVentaPrueba(subnum, codigo).cantidad(cantidad).importes("100", "21", "121").columna("ArticuloId", id)
            .columna("movstk", movstk).columna("remfac", remfac).importe("penrem", cantidad);
    }
    void factura(qint64 numero, std::vector<RenglonVentaPrueba> renglones, const char* tipo = "FC") {
        ComprobanteVentaPrueba c(tipo, "A", 1, numero);
        c.fecha(QDate(2026, 3, 2)).cliente(cliente).cabecera("estado_c", "A").cabecera("depositoid_c", 2).totales("300", "63", "363");
        for (const auto& r : renglones) c.renglon(r);
        crearComprobanteVenta(c);
    }
    static QString stock(qint64 id) {
        return FilasTexto(GetRs("SELECT DepositoId, StkActual FROM StockFac WHERE ArticuloFacId = ? ORDER BY DepositoId", {id}),
                          {"DepositoId", "StkActual:N"})
            .join(' ');
    }
    static QString renglonesDe(const char* tipo) {
        return FilasTexto(GetRs("SELECT numero_d, subnum_d, codart_d, cantid_d, remfac_d, movstk_d FROM DetFac WHERE tipooo_d = ? "
                                "ORDER BY numero_d, subnum_d",
                                {tipo}),
                          {"numero_d", "subnum_d", "codart_d", "cantid_d:N", "remfac_d", "movstk_d"})
            .join(' ');
    }
    qint64 cliente = 0, interna = 0, tornillo = 0, tuerca = 0;
};

TEST_P(RemitosInternos, ElRemitoLlevaLoQueFaltaRemitirYMueveSoloElStockQueNoSeMovio) {
    // El tornillo ya movió su stock con la factura; la tuerca no.
    factura(10, {renglon(1, 10, tornillo, "3", "SI"), renglon(2, 20, tuerca, "2", "NO")});
    ASSERT_TRUE(clsFacturador().GeneraRemito("FC", "A", 1, 10, false)) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(renglonesDe("RS"), "5|1|10|3.00|FC-A-1-10|SI 5|2|20|2.00|FC-A-1-10|SI");
    EXPECT_EQ(stock(tornillo), "1|100.00 2|100.00");
    EXPECT_EQ(stock(tuerca), "1|100.00 2|98.00");
    EXPECT_EQ(FilasTexto(GetRs("SELECT sucurs_c, leyend_c, remfac_c, depositoid_c FROM CabFac WHERE tipooo_c = 'RS'"),
                         {"sucurs_c", "leyend_c", "remfac_c", "depositoid_c"}),
              QStringList{"4|Generado Automáticamente por: FC-A-1-10|FC-A-1-10|2"});
    EXPECT_EQ(FilasTexto(GetRs("SELECT gravad_t, ivains_t, totall_t FROM TotFac WHERE tipooo_t = 'RS'"), {"gravad_t:N", "ivains_t:N", "totall_t:N"}),
              QStringList{"200.00|42.00|242.00"});
    EXPECT_EQ(ValorConsulta("SELECT SUM(penrem_d) FROM DetFac WHERE tipooo_d = 'FC'").toString().toDouble(), 0.0);
    EXPECT_EQ(contadorUsuario(Sistema().UsuarioId, "numrem").toLongLong(), 6);

    // Un comprobante con un renglón ya remitido: solo el otro; con todos, el mensaje y nada.
    factura(11, {renglon(1, 10, tornillo, "1", "NO", "RS-R-4-2"), renglon(2, 20, tuerca, "4", "NO")});
    ASSERT_TRUE(clsFacturador().GeneraRemito("FC", "A", 1, 11, false));
    EXPECT_EQ(renglonesDe("RS").split(' ').last(), "6|2|20|4.00|FC-A-1-11|SI");
    factura(12, {renglon(1, 10, tornillo, "1", "NO", "RS-R-4-2")});
    dialogos().Limpiar();
    EXPECT_FALSE(clsFacturador().GeneraRemito("FC", "A", 1, 12, false));
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Todos los items ya habian sido remitados. No se generará en nuevo remito"));
    EXPECT_EQ(contadorUsuario(Sistema().UsuarioId, "numrem").toLongLong(), 7);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CabFac WHERE tipooo_c = 'RS'").toLongLong(), 2);
    for (const auto& m : dialogos().Mostrados()) EXPECT_FALSE(m.enTransaccion) << m.texto.toStdString();

    // Una nota de crédito da un RE que devuelve el stock; un tipo sin remito no escribe; un comprobante que falta.
    factura(13, {renglon(1, 20, tuerca, "1", "NO")}, "NC");
    ASSERT_TRUE(clsFacturador().GeneraRemito("NC", "A", 1, 13, false));
    EXPECT_EQ(stock(tuerca), "1|100.00 2|95.00");
    EXPECT_TRUE(clsFacturador().GeneraRemito("RS", "R", 4, 5, false));
    dialogos().Limpiar();
    EXPECT_FALSE(clsFacturador().GeneraRemito("FC", "A", 1, 99, false));
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Error al grabar en cabfac"));
}

TEST_P(RemitosInternos, LosInternosXMuevenStockDentroDeLaTransaccionDeQuienLlama) {
    crearComprobanteVenta(ComprobanteVentaPrueba("XE", "X", 4, 7).cliente(interna).cabecera("estado_c", "A"));
    {
        Transaccion t;
        clsFacturador().GeneraXArticulo(tornillo, Importe(5), true, "AJUSTE DE INVENTARIO");
        t.Commit();
    }
    EXPECT_EQ(FilasTexto(GetRs("SELECT tipooo_c, letraa_c, sucurs_c, numero_c, codcli_c, leyend_c FROM CabFac WHERE tipooo_c = 'XS'"),
                         {"tipooo_c", "letraa_c", "sucurs_c", "numero_c", "codcli_c", "leyend_c"}),
              QStringList{QString("XS|X|4|8|%1|AJUSTE DE INVENTARIO").arg(interna)});
    EXPECT_EQ(stock(tornillo), "1|95.00 2|95.00");
    EXPECT_EQ(renglonesDe("XS"), "8|1|10|5.00||SI");

    // La primera sentencia que falla llega a quien llama y no queda nada.
    RechazarEnBase(bases().Cadena(), "INSERT", "TotFac", "NEW.tipooo_t = 'XE'");
    EXPECT_NE(NumeroDeError([&] {
                  Transaccion t;
                  clsFacturador().GeneraXArticulo(tuerca, Importe(2), false, "ENTRADA");
                  t.Commit();
              }),
              0);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CabFac WHERE numero_c = 9").toLongLong(), 0);
    EXPECT_EQ(stock(tuerca), "1|100.00 2|100.00");
    // Fuera de una transacción no escribe nada.
    EXPECT_NE(NumeroDeError([&] { clsFacturador().GeneraXArticulo(tuerca, Importe(2), false, "ENTRADA"); }), 0);
}

// La fecha de un interno X de un artículo y la fecha y hora de grabación de un remito son las del
// reloj del programa, no las de la máquina.
TEST_P(RemitosInternos, LasFechasDelDiaSonLasDelRelojDelPrograma) {
    const QDateTime ahora(QDate(2030, 5, 20), QTime(10, 30, 15));
    Entorno::SetReloj([ahora] { return ahora; });
    factura(10, {renglon(1, 20, tuerca, "2", "NO")});
    ASSERT_TRUE(clsFacturador().GeneraRemito("FC", "A", 1, 10, false)) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(ValorConsulta("SELECT FecHor_c FROM CabFac WHERE tipooo_c = 'RS'").toDateTime(), ahora);
    {
        Transaccion t;
        clsFacturador().GeneraXArticulo(tornillo, Importe(5), true, "AJUSTE DE INVENTARIO");
        t.Commit();
    }
    EXPECT_EQ(ValorConsulta("SELECT fecemi_c FROM CabFac WHERE tipooo_c = 'XS'").toDate(), ahora.date());
    Entorno::SetReloj({});
}

TEST_P(RemitosInternos, ElXDeUnCompuestoLlevaLosComponentesDeSuVersionMasNueva) {
    const QDateTime ahora(QDate(2030, 5, 20), QTime(10, 30, 15));
    Entorno::SetReloj([ahora] { return ahora; });
    const qint64 porton = articulo(30, "PORTON");
    // Versión 1: un tornillo; versión 2: dos tornillos y una tuerca.
    EjecutarDirecto("INSERT INTO combos (articulofacid, artcomboid, cantidad, NroVersion) VALUES (?, ?, 1, 1), (?, ?, 2, 2), (?, ?, 1, 2)",
                    {porton, tornillo, porton, tornillo, porton, tuerca});
    crearComprobanteVenta(ComprobanteVentaPrueba("RS", "R", 1, 3).fecha(QDate(2026, 3, 2)).cliente(cliente).cabecera("estado_c", "A")
                              .cabecera("depositoid_c", 1).renglon(RenglonVentaPrueba(1, 30).cantidad("3").columna("ArticuloId", porton)));
    {
        Transaccion t;
        clsFacturador().GeneraXCombo("RS", "R", 1, 3, QDate(2026, 3, 2));
        // Una factura sin la opción 7 no genera nada.
        clsFacturador().GeneraXCombo("FC", "A", 1, 3, QDate(2026, 3, 2));
        t.Commit();
    }
    EXPECT_EQ(renglonesDe("XS"), "1|1|10|6.00||SI 1|2|20|3.00||SI");
    EXPECT_EQ(stock(tornillo), "1|94.00 2|100.00");
    EXPECT_EQ(stock(tuerca), "1|97.00 2|100.00");
    EXPECT_EQ(ValorConsulta("SELECT leyend_c FROM CabFac WHERE tipooo_c = 'XS'").toString(),
              "GENERADO AUTOMATICAMENTE POR COMBO. Origen: RS-R-1-3. CONTIENE COMBOS");
    // Grabado con el usuario y la hora del reloj del programa.
    EXPECT_EQ(ValorConsulta("SELECT FecHor_c FROM CabFac WHERE tipooo_c = 'XS'").toDateTime(), ahora);
    Entorno::SetReloj({});
}

} // namespace

ERP_INSTANCIAR_MOTORES(RemitosInternos);

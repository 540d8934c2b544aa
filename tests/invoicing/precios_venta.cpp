// Reglas de los precios de venta: IVA e impuesto interno, ofertas y coeficiente, moneda de la
// sección, cifras de la fila de precios, bonificación máxima, costo en letras, artículo por
// código, especies de granos y la aplicación de los precios futuros.
#include "ArticulosPrueba.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "core/base/Entorno.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "invoicing/clsFacturador.h"
#include "platform/Grilla.h"

using namespace basConexiones;
using PantallaPrueba::Mostro;

namespace {

// Compares the prices of clsFacturador with amounts worked out by hand; I() reads them from text,
// so no binary fraction enters the comparison. Each test creates its articles, taxes, offers or
// future prices and then calls f. The results depend on more than the arguments: numbered user
// options, named Opciones, the chosen-offer flag and installation values also count, so tests set
// them just before the call they affect. The fixture clears the user options and that flag before
// and after each test. Questions and messages pass through dialogos(), where an answer has to be
// queued before the call that asks.
Importe I(const char* texto) { return Importe::DesdeTexto(QString::fromLatin1(texto)); }

class PreciosVenta : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        limpiarOpcionesUsuario();
        Globales::blnOfertaElegida = false;
        // Read once, so the offer and price dates of a test are counted from the same day.
        hoy = Entorno::Ahora().date();
        // Row 4 has two different rates, so a result shows which column was used: 21 or 31.5. Row
        // 1 adds nothing in either case.
        EjecutarDirecto("INSERT INTO AFIPIVA (AfipIvaId, nombre, ivains, ivanoins) VALUES (1, 'EXENTO', 0, 0), (4, 'IVA 21 NI', 21, 31.5)");
        // One tax by percentage and one by fixed amount: the first gives 4 on a price of 50, the
        // second adds 5 whatever the price.
        ochoPorCiento = crearFila("ImpuestoInt", "ImpuestoIntId", {{"nombre", "OCHO"}, {"Porcentaje", 8}, {"IMPORTE", 0}});
        cincoPesos = crearFila("ImpuestoInt", "ImpuestoIntId", {{"nombre", "FIJO"}, {"Porcentaje", 0}, {"IMPORTE", 5}});
    }
    void TearDown() override {
        limpiarOpcionesUsuario();
        Globales::blnOfertaElegida = false;
        PruebaConSistema::TearDown();
    }
    /// Una oferta de un artículo desde `desde` días hasta `hasta` días de hoy.
    void oferta(qint64 articulo, int desde, int hasta, const Importe& precio, const QString& estado = "A") {
        // GoogleTest builds a new fixture object for each test, so the count restarts at 0 there.
        // The increment keeps the ids of one test distinct, and the same id ties the detail row to
        // its offer.
        const qint64 id = ++ofertas;
        EjecutarDirecto("INSERT INTO Ofertas (OfertaId, FECHAINI, FECHAFIN, estado) VALUES (?, ?, ?, ?)",
                        {id, QDateTime(hoy.addDays(desde), QTime(0, 0)), QDateTime(hoy.addDays(hasta), QTime(0, 0)), estado});
        EjecutarDirecto("INSERT INTO OfertasDetalle (OfertaId, articuloid, precio) VALUES (?, ?, ?)", {id, articulo, QVariant::fromValue(precio)});
    }
    QDate hoy;
    qint64 ochoPorCiento = 0, cincoPesos = 0, ofertas = 0;
    clsFacturador f;
};

TEST_P(PreciosVenta, PrecioConIvaEImpuestoInterno) {
    const qint64 simple = crearArticulo(ArticuloPrueba(1, "SIMPLE").precio(1, 1, 100));
    // Primera fila de precios: la de la lista y sublista más bajas (50), cualquiera sea Precio.
    const qint64 conImpuesto =
        crearArticulo(ArticuloPrueba(2, "CON IMPUESTO").columna("impuestointid", ochoPorCiento).columna("impint", 7).precio(2, 1, 80).precio(1, 1, 50));
    EXPECT_EQ(f.PrecioVenta(simple, 100), I("121.0000"));
    EXPECT_EQ(f.PrecioVenta(conImpuesto, 100), I("128"));   // sin la opción 37: el IMPINT del artículo
    fijarOpcionUsuario(37, "S");
    // The 8 % is taken on the first price row, not on the 100 passed in: 121 + 50 × 0.08 = 125. On
    // the 100 it would be 129.
    EXPECT_EQ(f.PrecioVenta(conImpuesto, 100), I("125.0000"));
    EXPECT_EQ(f.PrecioVenta1(conImpuesto, false), I("64.5"));   // 50 × 1.21 + 4
    // With true the IVA is left out but the internal tax stays: 50 + 4.
    EXPECT_EQ(f.PrecioVenta1(conImpuesto, true), I("54"));
    fijarOpcionUsuario(37, "s");   // la comparación distingue mayúsculas
    EXPECT_EQ(f.PrecioVenta(conImpuesto, 100), I("128"));
    // Las mitades: el formato del precio las lleva lejos de cero (0.005 × 1.21 = 0.00605); el IVA
    // pasado a moneda de CalculaPrecio, al par (0.005 × 21 % = 0.00105).
    EXPECT_EQ(f.PrecioVenta(simple, I("0.005")), I("0.0061"));
    const qint64 centavo = crearArticulo(ArticuloPrueba(5, "MEDIO CENTAVO").precio(1, 1, I("0.005")));
    // To four decimals, 0.00105 becomes 0.0010 with halves to even, and 0.005 + 0.0010 = 0.006.
    // Rounding away from zero would give 0.0061.
    EXPECT_EQ(f.CalculaPrecio(centavo, 1, 1, 6), I("0.006"));
    // El formato de la opción 30 redondea PrecioVenta1, 3 y Vista: 100 × 1.105 = 110.5 -> 111 sin decimales.
    const qint64 diez = crearArticulo(ArticuloPrueba(3, "DIEZ").columna("afipivaid", 2).precio(1, 1, 100));
    fijarOpcionUsuario(30, "#######0");
    EXPECT_EQ(f.PrecioVenta1(diez, false), I("111"));
    EXPECT_EQ(f.PrecioVenta3(diez, 1, 1, false), I("111"));
    EXPECT_EQ(f.PrecioVentaVista(diez, 1, 1, false), I("111"));
    fijarOpcionUsuario(30, "");
    EXPECT_EQ(f.PrecioVenta3(diez, 1, 1, false), I("110.5"));
    // With true this price comes back without the 10.5 % IVA.
    EXPECT_EQ(f.PrecioVentaVista(diez, 1, 1, true), I("100"));
    // Sin fila en esa lista: 0, sin mensaje; sin ninguna fila de precios: un mensaje para quien llama.
    EXPECT_EQ(f.PrecioVenta3(diez, 2, 1, false), Importe());
    EXPECT_EQ(f.PrecioVentaVista(diez, 2, 1, false), Importe());
    EXPECT_TRUE(dialogos().Mostrados().empty());
    const qint64 sinPrecio = crearArticulo(ArticuloPrueba(4, "SIN PRECIO"));
    // An article with no price row raises an error here, so a missing price cannot be mistaken for
    // a price of zero.
    EXPECT_EQ(NumeroDeError([&] { f.PrecioVenta(sinPrecio, 10); }), Err::Negocio);
}

TEST_P(PreciosVenta, OfertasCoeficienteYMonedaDeLaSeccion) {
    const qint64 coef = crearArticulo(ArticuloPrueba(1, "COEF").columna("Coeficiente1", QVariant::fromValue(I("1.1"))).precio(1, 1, 100));
    const qint64 sinCoef = crearArticulo(ArticuloPrueba(2, "SIN COEF").columna("Coeficiente1", 0).precio(1, 1, 100));
    const qint64 nulo = crearArticulo(ArticuloPrueba(3, "NULO").precio(1, 1, 100));
    // The cancelled offer started earliest, so it would win by date if its state were ignored. Of
    // the two active ones, 200 began eight days before 180.
    for (qint64 a : {coef, sinCoef, nulo}) {
        oferta(a, -10, 10, 200);   // la que empezó primero
        oferta(a, -2, 5, 180);
        oferta(a, -20, 20, 150, "B");   // cancelada
    }
    // The offer price gets no IVA on top: 200 × 1.1 = 220. A coefficient of zero or null counts as
    // 1; multiplying by the zero would wipe out the price.
    EXPECT_EQ(f.PrecioVenta2(coef, 100, 0), I("220"));
    EXPECT_EQ(f.PrecioVenta2(sinCoef, 100, 0), I("200"));
    EXPECT_EQ(f.PrecioVenta2(nulo, 100, 0), I("200"));
    {
        Transaccion t;   // dentro de la transacción: la oferta tal cual, sin coeficiente
        EXPECT_EQ(f.PrecioVenta2Trans(coef, 100, 0), I("200"));
    }
    // Sin oferta vigente: Precio con IVA más el impuesto interno dado, por el coeficiente.
    const qint64 vencida = crearArticulo(ArticuloPrueba(4, "VENCIDA").columna("Coeficiente1", 2).precio(1, 1, 100));
    // One offer ended yesterday and the next starts tomorrow, so neither covers today.
    oferta(vencida, -10, -1, 50);
    oferta(vencida, 1, 10, 50);
    // (100 × 1.21 + 3) × 2 = 248. The transaction variant below stops at 124, before the
    // coefficient.
    EXPECT_EQ(f.PrecioVenta2(vencida, 100, 3), I("248"));
    {
        Transaccion t;
        EXPECT_EQ(f.PrecioVenta2Trans(vencida, 100, 3), I("124"));
    }
    Opciones::Activar("OpcionIVANoInscripto");
    const qint64 noInscripto = crearArticulo(ArticuloPrueba(5, "NO INSCRIPTO").columna("afipivaid", 4).precio(1, 1, 100));
    // With the option on, the rate comes from ivanoins: 100 + 31.5. It is switched off again
    // because the amounts that follow expect 21 %.
    EXPECT_EQ(f.PrecioVenta2(noInscripto, 100, 0), I("131.5"));
    Opciones::Apagar("OpcionIVANoInscripto");

    // Ofertas de la búsqueda: la oferta elegida se cobra en la moneda de la sección.
    EjecutarDirecto("UPDATE monedas SET cotizacion = 1000 WHERE monedaid = 2");
    // The currency hangs from the section, not from the article: this one points to currency 2,
    // whose rate was just set to 1000.
    const qint64 dolares = crearFila("Seccion", "Seccionid", {{"Nombre", "IMPORTADOS"}, {"SeccionMonedaId", 2}});
    const qint64 importado = crearArticulo(ArticuloPrueba(6, "IMPORTADO").seccion(dolares).columna("Coeficiente1", 3).precio(1, 1, 100));
    oferta(importado, -1, 1, 10);
    Opciones::Activar("OpcionOfertasBusqueda");
    Globales::blnOfertaElegida = true;
    EXPECT_EQ(f.PrecioVenta2(importado, 100, 2), I("14100"));   // 1000 × (2 + 10 × 1.21)
    Globales::blnOfertaElegida = false;
    // With the flag down, the offer of 10 is passed over although it is in force, and nothing is
    // converted: 100 × 1.21 + 2 = 123.
    EXPECT_EQ(f.PrecioVenta2(importado, 100, 2), I("123"));     // sin coeficiente
}

TEST_P(PreciosVenta, CifrasDeLaFilaDePrecios) {
    const qint64 art = crearArticulo(
        ArticuloPrueba(1, "FIJO").columna("prebase", 80).columna("impuestointid", cincoPesos).precio(1, 1, 100, 25));
    const qint64 exento = crearArticulo(ArticuloPrueba(2, "EXENTO").columna("afipivaid", 1).precio(1, 1, 100));
    // FIJO has price 100, base 80 and a tax of 5; EXENTO has price 100 and neither base nor taxes.
    // For FIJO, mode 1 gives the price, 2 adds the tax, 3 gives the base, 4 the base plus tax, and
    // 6 the price with IVA and tax, 100 + 21 + 5; mode 0 matches 6. Modes 2 and 5 coincide at 105
    // for FIJO, and EXENTO tells them apart: 100 against 0.
    struct Caso {
        int modo;
        const char* fijo;
        const char* exento;
    };
    // El impuesto de ImpuestoInt se usa siempre, sin mirar la opción 37.
    for (const Caso& c : {Caso{1, "100", "100"}, Caso{2, "105", "100"}, Caso{3, "80", "0"}, Caso{4, "85", "0"}, Caso{5, "105", "0"},
                          Caso{6, "126", "100"}, Caso{0, "126", "100"}}) {
        SCOPED_TRACE(c.modo);
        EXPECT_EQ(f.CalculaPrecio(art, 1, 1, c.modo), I(c.fijo));
        EXPECT_EQ(f.CalculaPrecio(exento, 1, 1, c.modo), I(c.exento));
    }
    {
        Transaccion t;
        // The variant used inside a transaction has to agree with CalculaPrecio in mode 6.
        EXPECT_EQ(f.CalculaPrecioT(art, 1, 1, 6), I("126"));
    }
    EXPECT_TRUE(dialogos().Mostrados().empty());
    // Unlike PrecioVenta3, a missing price row is also reported on screen besides giving 0. The
    // check just before proves that the message comes from this call.
    EXPECT_EQ(f.CalculaPrecio(art, 2, 1, 1), Importe());
    EXPECT_TRUE(Mostro(dialogos(), "ERROR DE INTEGRIDAD!!!. No Existe articulo en la tabla ArticulosFac y en PreciosFac"));

    EjecutarDirecto("INSERT INTO bonifmax (listaid, articulofacid, bonifmax) VALUES (1, ?, 15)", {art});
    // The table stores 15 and the method returns it negative, so callers must expect a discount
    // with its sign. Without a row for the list, the result is 0.
    EXPECT_EQ(f.Bonificacion_Max(1, art), Importe(-15));
    EXPECT_EQ(f.Bonificacion_Max(2, art), Importe());
}

TEST_P(PreciosVenta, CostoEnLetrasArticuloPorCodigoYEspeciesDeGranos) {
    struct Caso {
        const char* costo;
        QString letras;
    };
    // A digit equal to the one before it is written X: 1200 is MUOX and 111 is MXX. The decimal
    // point breaks the repetition, so 1.1 is M.M, and a cost below one keeps its leading zero, as
    // in O.I.
    for (const Caso& c : {Caso{"0.5", "O.I"}, Caso{"12.5", "MU.I"}, Caso{"1200", "MUOX"}, Caso{"1100", "MXOX"}, Caso{"1.1", "M.M"},
                          Caso{"111", "MXX"}})
        EXPECT_EQ(f.CostoLetras(I(c.costo)), c.letras) << c.costo;
    FijarInstalacion("LetrasCosto", "abcdefghij");
    // The position in the setting decides the digit: the first letter is 1 and the tenth is 0,
    // shown in capitals. Hence 1100 gives A, X, J, X.
    EXPECT_EQ(f.CostoLetras(1100), "AXJX");
    FijarInstalacion("LetrasCosto", "AABCDEFGHI");   // letras repetidas: las de siempre
    EXPECT_EQ(f.CostoLetras(1100), "MXOX");
    // La carga de grillas de las búsquedas las muestra con la opción.
    crearArticulo(ArticuloPrueba(900, "COSTOSO").columna("prebase", 1200));
    Recordset rs = GetRs("SELECT Nombre, prebase AS COSTO FROM ArticulosFac WHERE Codigo = 900");
    Grilla g;
    basUsuarios::Sn_CargarGrilla(g, rs);
    EXPECT_EQ(g.TextMatrix(1, 1), "1,200.00");
    Opciones::Activar("OpcionCostoEnLetras");
    // The recordset was already read to fill the grid once; the second load has to find the row
    // again and replace the amount with its letters.
    basUsuarios::Sn_CargarGrilla(g, rs);
    EXPECT_EQ(g.TextMatrix(1, 1), "MUOX");

    const qint64 enUna = crearArticulo(ArticuloPrueba(500, "EN LA 1").seccion(1));
    const qint64 enOtra = crearArticulo(ArticuloPrueba(500, "EN LA 2").seccion(2));
    // Code 500 is repeated across sections. With section 0 the article of section 1 comes back
    // here, and with 2 the one of that section. An unknown code gives 0, so the result must be
    // checked before it is used as an id.
    EXPECT_EQ(f.GetArtId(500, 0), enUna);
    EXPECT_EQ(f.GetArtId(500, 2), enOtra);
    EXPECT_EQ(f.GetArtId(501, 0), 0);

    EjecutarDirecto("INSERT INTO ONCCAEspecies (ONCCAEspecieId, Nombre) VALUES (15, 'SOJA')");
    const qint64 soja = crearArticulo(ArticuloPrueba(700, "SOJA").seccion(1).columna("productoid", 15));
    Grilla renglones;
    // A grid without lines counts as having no species.
    EXPECT_TRUE(f.NoHayOnccaEspecie(renglones));
    renglones.SetRows(3);
    renglones.SetCols(2);
    // The lines go from row 1, with the article code in column 0. Row 2 is left blank to check
    // that an empty code is passed over without error.
    renglones.SetTextMatrix(1, 0, "500");
    renglones.SetTextMatrix(2, 0, "");
    EXPECT_TRUE(f.NoHayOnccaEspecie(renglones));
    // This method takes the article id, whereas NoHayOnccaEspecie reads codes from the grid;
    // passing a code here would ask about another article.
    EXPECT_FALSE(f.EsOnccaEspecie(enUna));
    renglones.SetTextMatrix(2, 0, "700");
    // One line with a species is enough to turn the answer, even next to an ordinary article. Code
    // 700 qualifies through its productoid, 15, which exists in ONCCAEspecies.
    EXPECT_FALSE(f.NoHayOnccaEspecie(renglones));
    EXPECT_TRUE(f.EsOnccaEspecie(soja));
    fijarOpcionUsuario(43, "2");   // en la sección del usuario no hay especies
    EXPECT_TRUE(f.NoHayOnccaEspecie(renglones));
    // The section of option 43 counts even when the exact id is given: soja belongs to section 1.
    EXPECT_FALSE(f.EsOnccaEspecie(soja));
}

TEST_P(PreciosVenta, LosPreciosFuturosVigentesSeAplicanYQuedanMarcados) {
    const qint64 a = crearArticulo(ArticuloPrueba(1, "A").precio(1, 1, 100).precio(1, 2, 100));
    const qint64 b = crearArticulo(ArticuloPrueba(2, "B").precio(1, 1, 50));
    // Rows go to list 1 and start unmarked. The days are relative to today, so 0 is already in
    // force and 1 is not yet.
    auto futuro = [this](qint64 art, qint64 sublista, int dias, int precio) {
        EjecutarDirecto("INSERT INTO PreciosFacFuturo (listaid, sublistaid, articulofacid, preunitario, fechavigencia, actualizado) "
                        "VALUES (1, ?, ?, ?, ?, 0)",
                        {sublista, art, precio, QDateTime(hoy.addDays(dias), QTime(0, 0))});
    };
    futuro(a, 1, -3, 120);
    futuro(a, 1, -1, 130);   // dos vigentes: queda el más reciente
    futuro(b, 1, 0, 60);
    futuro(a, 1, 1, 150);    // desde mañana
    futuro(a, 2, -1, 999);   // otra sublista
    auto precio = [](qint64 art, int sublista) {
        return Importe::Desde(ValorConsulta("SELECT PreUnitario FROM PreciosFac WHERE ArticuloFacId = ? AND ListaId = 1 AND SubListaId = ?",
                                            {art, sublista}));
    };
    // The answer is queued first because ActualizaListas asks while it runs. After a no, neither
    // the prices nor the marks may change.
    dialogos().ResponderMensaje(Dialogos::RespNo);
    f.ActualizaListas(1, 1);
    EXPECT_TRUE(Mostro(dialogos(), "Existen precios nuevos en la lista seleccionada, desea actualizarlos...???"));
    EXPECT_EQ(precio(a, 1), Importe(100));
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM PreciosFacFuturo WHERE actualizado = 1").toLongLong(), 0);

    dialogos().ResponderMensaje(Dialogos::RespSi);
    f.ActualizaListas(1, 1);
    EXPECT_TRUE(Mostro(dialogos(), "Los precios se modificaron correctamente"));
    EXPECT_EQ(precio(a, 1), Importe(130));
    EXPECT_EQ(precio(b, 1), Importe(60));
    EXPECT_EQ(precio(a, 2), Importe(100));
    // Both rows of A in force end up marked, including the 120 that 130 displaced; left at 0, it
    // would still be pending on the next call. The other sublist and tomorrow's price stay
    // unmarked.
    EXPECT_EQ(FilasTexto(GetRs("SELECT * FROM PreciosFacFuturo ORDER BY fechavigencia, sublistaid, articulofacid"),
                         {"sublistaid", "preunitario:N", "actualizado"}),
              (QStringList{"1|120.00|1", "1|130.00|1", "2|999.00|0", "1|60.00|1", "1|150.00|0"}));
    // The history receives one row for each future price marked, even the displaced 120, dated the
    // day it was applied and not the day it came into force.
    EXPECT_EQ(FilasTexto(GetRs("SELECT * FROM PreciosEstadisticos ORDER BY PreUnitario"), {"listaid", "sublistaid", "PreUnitario:N", "fecha"}),
              (QStringList{"1|1|60.00|" + Formato::Fecha(hoy), "1|1|120.00|" + Formato::Fecha(hoy), "1|1|130.00|" + Formato::Fecha(hoy)}));
    // Nada pendiente en vigencia: ni la pregunta.
    dialogos().Limpiar();
    // The rows still unmarked are the 999 of sublist 2 and the 150 for tomorrow, so there is
    // nothing to ask. Without clearing the dialogs first, the messages of the earlier calls would
    // make the next check fail.
    f.ActualizaListas(1, 1);
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

} // namespace

ERP_INSTANCIAR_MOTORES(PreciosVenta);

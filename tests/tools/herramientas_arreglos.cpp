// Los arreglos de datos de la ventana de herramientas (IVA exento, duplicados, cuentas repetidas,
// líneas de la cuenta 913), la distancia entre dos puntos con la carga de coordenadas y el envío de
// los clientes a la API web por https.
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "ServidorWebPrueba.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Importe.h"
#include "core/datos/basConexiones.h"
#include "platform/Grilla.h"
#include "platform/GrillaPlanilla.h"
#include <QLineEdit>
#include "tools/Form1.h"
#include "tools/Geodesia.h"
#include "tools/ClientesApi.h"
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <cmath>

using basConexiones::EjecutarDirecto;
using namespace PantallaPrueba;

namespace {

// Amounts are written as text so that no binary double takes part: 12.345 reaches the database
// exactly. fromLatin1 is enough because the literals hold digits, a sign and a point.
Importe Im(const char* t) { return Importe::DesdeTexto(QString::fromLatin1(t)); }
// The same amount wrapped in a QVariant, the form in which the bind lists and crearFila take their
// values.
QVariant Vi(const char* t) { return QVariant::fromValue(Im(t)); }

TEST(Geodesia, DistanciaYArcos) {
    // Two points one degree apart. Comparing four decimals as text pins the constants of the
    // formula, so even a small change of earth radius shows up here.
    EXPECT_EQ(Geodesia::DistanciaGeodesica(Im("0"), Im("0"), Im("1"), Im("0")).Texto(4), "111.6025");
    // Equal points have to give zero. With fractional degrees, sines and cosines carry rounding,
    // so this case exercises more than comparing 0 with 0 would.
    EXPECT_EQ(Geodesia::DistanciaGeodesica(Im("-31.2503"), Im("-61.4867"), Im("-31.2503"), Im("-61.4867")).Texto(4), "0.0000");
    // The ends of the arccosine's domain, -1 and 1, where a formula that divides by the square
    // root of 1 - x² would divide by zero.
    EXPECT_DOUBLE_EQ(Geodesia::ArcCos(-1), M_PI);
    EXPECT_DOUBLE_EQ(Geodesia::ArcCos(1), 0);
    EXPECT_NEAR(Geodesia::ArcCos(0.5), std::acos(0.5), 1e-12);
    // The Importe versions return radians: the arcsine of 0.5 is pi/6 = 0.5236 and its arccosine
    // pi/3 = 1.0472.
    EXPECT_EQ(Geodesia::ArcoSeno(Im("0.5")).Texto(4), "0.5236");
    EXPECT_EQ(Geodesia::ArcoCoseno(Im("0.5")).Texto(4), "1.0472");
}

// Fixture for the repair buttons. Each test loads rows by SQL, clicks a button of a real Form1
// through Command(n), and then compares the tables and the dialogs with what it expects. It takes
// the database engine as its parameter, so the SQL in these tests has to suit every engine in use.
class ArreglosDatos : public PruebaConSistema {
protected:
    // The base SetUp goes first and the window second; TearDown undoes them in reverse, so the
    // window does not outlive the system that the base class prepares.
    void SetUp() override {
        PruebaConSistema::SetUp();
        ventana = new Form1();
    }
    void TearDown() override {
        // data() is null if the window has already been destroyed, and deleting null does nothing,
        // so a test that loses the window does not end in a double delete.
        delete ventana.data();
        PruebaConSistema::TearDown();
    }
    // Returns one string per row with the columns joined by "|", as in "1|0.00|121.00|801". The
    // suffix ":N" shows a column with two decimals, and a null comes out as empty text. Row order
    // is that of the SQL, so a query giving several rows needs its ORDER BY.
    QStringList Filas(const QString& sql, const QStringList& columnas) { return FilasTexto(basConexiones::GetRs(sql), columnas); }
    QPointer<Form1> ventana;
};

TEST_P(ArreglosDatos, IvaExentoAgregaLaFilaSoloCuandoCierraElRedondeo) {
    // Tres facturas del punto de venta 30 con 50.00 exentos y una fila de IVA de 121.00: la primera
    // cierra (171.40), la segunda no (173.00), la tercera ya está marcada.
    auto factura = [&](int numero, const char* total, int marca) {
        const QDateTime f(QDate(2019, 12, 10), QTime(0, 0));
        // The entry number, 5590001 to 5590003, is what ties together the CabFac, IVA and Asientos
        // rows of one invoice.
        const qint64 asiento = 5590000 + numero;
        EjecutarDirecto("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, asient_c, estado_c) VALUES ('FC', 'B', 30, ?, ?, ?, 'A')",
                        {numero, f, asiento});
        // The mark goes into codemp_t: 0 is an invoice still to be processed and 55 one already
        // done.
        EjecutarDirecto("INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, exento_t, gravad_t, totall_t, estado_t, codemp_t) "
                        "VALUES ('FC', 'B', 30, ?, ?, 50, 100, ?, 'A', ?)", {numero, f, Vi(total), marca});
        // The IVA row is dated two days after the invoice and must still be found, so the match
        // cannot demand equal dates.
        EjecutarDirecto("INSERT INTO IVA (CuentaContableId, Letra, Prefijo, Nro, Fecha, Exento, Gravado, Total, NroAsiento) VALUES (801, 'B', 30, ?, ?, 0, 100, 121, ?)",
                        {numero, f.addDays(2), asiento});
        // The line of account 810 starts with Haber at 0; the exempt amount has to end up there.
        EjecutarDirecto("INSERT INTO Asientos (CuentaContableId, Debe, Haber, NroAsiento, Fecha) VALUES (810, 0, 0, ?, ?)", {asiento, f});
    };
    // 121.00 + 50.00 = 171.00, and 171.40 is 0.40 away, within the rounding allowed. The second
    // invoice, at 173.00, is 2.00 away and is left alone.
    factura(1, "171.40", 0);
    factura(2, "173.00", 0);
    // Same amounts as the first invoice, so its mark of 55 is the one thing that keeps it from
    // receiving a row.
    factura(3, "171.40", 55);
    ventana->Command(30)->click();
    // Ordering by IvaId within Nro puts the added row after the original. It carries the 50.00 as
    // both Exento and Total, under the same account 801, while the 121.00 row keeps its values.
    EXPECT_EQ(Filas("SELECT * FROM IVA ORDER BY Nro, IvaId", {"Nro", "Exento:N", "Total:N", "CuentaContableId"}),
              (QStringList{"1|0.00|121.00|801", "1|50.00|50.00|801", "2|0.00|121.00|801", "3|0.00|121.00|801"}));
    // The first invoice now bears the 55, which is what makes a second click skip it. The second
    // keeps its 0 and stays a candidate.
    EXPECT_EQ(Filas("SELECT * FROM TotFac ORDER BY numero_t", {"codemp_t"}), (QStringList{"55", "0", "55"}));
    EXPECT_EQ(Filas("SELECT * FROM Asientos ORDER BY NroAsiento", {"Haber:N"}), (QStringList{"50.00", "0.00", "0.00"}));
    EXPECT_TRUE(Mostro(dialogos(), "Fin"));
}

TEST_P(ArreglosDatos, DuplicadosCuentasRepetidasYLineasDe913) {
    // Elimina Duplicados: queda el de menor id; el código de proveedor vacío no se toca.
    std::vector<qint64> arts;
    for (const char* codpro : {"X1", "X1", "", "X1", "", "Y"}) {
        // Codigo comes from the size before the push_back, so the products are numbered 1 to 6 in
        // id order and the expected lists can name them by position.
        const qint64 id = crearFila("ArticulosFac", "ArticuloFacId", {{"Codigo", int(arts.size() + 1)}, {"codpro", codpro}});
        // Each product gets one stock row, so that the deletion can be checked in the dependent
        // table as well.
        EjecutarDirecto("INSERT INTO StockFac (ArticuloFacId, DepositoId) VALUES (?, 1)", {id});
        arts.push_back(id);
    }
    ventana->Command(7)->click();
    // Products 2 and 4 repeat the X1 of product 1 and go. Products 3 and 5 share an empty codpro
    // and both stay, as an empty code does not make them duplicates.
    EXPECT_EQ(Filas("SELECT * FROM ArticulosFac ORDER BY ArticuloFacId", {"Codigo"}), (QStringList{"1", "3", "5", "6"}));
    // Six stock rows less those of the two deleted products; a count of 6 would mean that orphans
    // were left behind.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM StockFac").toInt(), 4);
    EXPECT_TRUE(Mostro(dialogos(), "Cantidad de articulos duplicados:hay 3 Total de eliminados:se eliminaron 2"));

    // Command21 sobre cuentas 5, 5, 7, 8, 8 (el otro cliente de la 7 tiene ruta): solo el primero de la 5.
    std::vector<qint64> cli;
    for (int cuenta : {5, 5, 7, 7, 8, 8}) cli.push_back(crearFila("Clientes", "ClienteId", {{"NroCtaCte", cuenta}, {"Nombre", "C"}, {"Baja", 0}}));
    // cli[3] is the second client of account 7. Having a route takes it out of the list, so
    // account 7 no longer appears there twice.
    EjecutarDirecto("INSERT INTO rutas (rutaid, clienteid) VALUES (1, ?)", {cli[3]});
    ventana->Command(21)->click();
    EXPECT_EQ(Filas("SELECT * FROM Clientes ORDER BY ClienteId", {"NroCtaCte", "Baja"}),
              (QStringList{"5|1", "5|0", "7|0", "7|0", "8|0", "8|0"}));

    // Command18: la 913 detrás de una 55 toma la 55 y su código; la que sigue a otra cuenta detiene todo.
    const QDateTime f(QDate(2016, 1, 5), QTime(0, 0));
    // All four lines belong to entry 5500100 and are inserted in this order, so AsientoId gives
    // their sequence: 55, 913, 100, 913. What a 913 line receives depends on the line just before
    // it.
    for (const auto& [cuenta, codigo] : {std::pair{55, "C1 "}, std::pair{913, ""}, std::pair{100, ""}, std::pair{913, ""}})
        EjecutarDirecto("INSERT INTO Asientos (CuentaContableId, Codigo, Debe, Haber, NroAsiento, Fecha) VALUES (?, ?, 0, 1, 5500100, ?)", {cuenta, codigo, f});
    // Read after the inserts and before the click: the highest id is the second 913, the line that
    // the warning must name.
    const qint64 ultima = ValorConsulta("SELECT MAX(AsientoId) FROM Asientos").toLongLong();
    ventana->Command(18)->click();
    // The first 913 became 55 and its code lost the trailing blank, "C1 " to "C1". That change
    // stays although the run stops at the last line.
    EXPECT_EQ(Filas("SELECT * FROM Asientos ORDER BY AsientoId", {"CuentaContableId", "Codigo"}),
              (QStringList{"55|C1 ", "55|C1", "100|", "913|"}));
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Hay un problema en la línea de asiento %1").arg(ultima)));
    // Stopping at the problem line also means that the closing message is not shown.
    EXPECT_FALSE(Mostro(dialogos(), "Fin!!"));
}

TEST_P(ArreglosDatos, AsientoNegativoPasaElHaberALaUltimaLineaDeCierreDelAsiento) {
    // Returns the AsientoId, so that a test can look up one particular line later. Ids grow with
    // each call, which makes the last call for an entry its last line.
    auto linea = [&](qint64 nro, const QDate& dia, int cuenta, const char* debe, const char* haber) {
        return crearFila("Asientos", "AsientoId",
                         {{"NroAsiento", nro}, {"Fecha", QDateTime(dia, QTime(0, 0))}, {"CuentaContableId", cuenta}, {"Debe", Vi(debe)}, {"Haber", Vi(haber)}});
    };
    // 55000001: la última línea es de la 825 (cierre): se lleva los -10 y la negativa queda en 0.
    linea(55000001, QDate(2015, 3, 10), 100, "110", "0");
    const qint64 negativa = linea(55000001, QDate(2015, 3, 10), 300, "0", "-10");
    // The entry balances before and after: Debe is 110, and Haber goes from -10 + 120 to 0 + 110.
    const qint64 cierre = linea(55000001, QDate(2015, 3, 10), 825, "0", "120");
    // 55000002: la última es de otra cuenta: se avisa y no se toca.
    linea(55000002, QDate(2015, 4, 15), 100, "50", "0");
    linea(55000002, QDate(2015, 4, 15), 300, "0", "-5");
    // Also balanced, 50 against -5 + 55, but it ends in account 999, so the negative amount has no
    // closing line to go to.
    linea(55000002, QDate(2015, 4, 15), 999, "0", "55");
    // Otra sección y fuera del período: no se miran.
    linea(57000003, QDate(2015, 3, 10), 300, "0", "-7");
    // Entry 57000003 would qualify by its date and by its last line of 825. Its number alone
    // leaves it out; otherwise both amounts would become 0.00.
    linea(57000003, QDate(2015, 3, 10), 825, "0", "7");
    linea(55000004, QDate(2015, 5, 2), 300, "0", "-3");
    // Has the right kind of number and a closing line, but is dated 2 May, while the 15 April
    // entry is still looked at.
    linea(55000004, QDate(2015, 5, 2), 825, "0", "3");
    auto iva = [&](const QDate& dia, const char* gravado, const char* internos) {
        return crearFila("IVA", "IvaId", {{"Fecha", QDateTime(dia, QTime(0, 0))}, {"Gravado", Vi(gravado)}, {"ImpInterno", Vi(internos)}});
    };
    // A negative internal tax inside the period is added to the taxed amount, 100 + (-4) = 96, and
    // is itself set to 0.
    iva(QDate(2015, 3, 20), "100", "-4");
    // The same amounts outside the period stay as they are, and so does the next row, whose
    // internal tax is positive.
    iva(QDate(2015, 5, 20), "100", "-4");
    iva(QDate(2015, 4, 20), "100", "6");
    ventana->Command(19)->click();
    EXPECT_EQ(Filas("SELECT * FROM Asientos ORDER BY AsientoId", {"NroAsiento", "Debe:N", "Haber:N"}),
              (QStringList{"55000001|110.00|0.00", "55000001|0.00|0.00", "55000001|0.00|110.00", "55000002|50.00|0.00", "55000002|0.00|-5.00",
                           "55000002|0.00|55.00", "57000003|0.00|-7.00", "57000003|0.00|7.00", "55000004|0.00|-3.00", "55000004|0.00|3.00"}));
    // Read by id and compared as Importe, so a remainder smaller than a cent, which the
    // two-decimal text above would hide, makes the test fail.
    EXPECT_EQ(Importe::Desde(ValorConsulta("SELECT Haber FROM Asientos WHERE AsientoId = ?", {negativa})), Importe());
    EXPECT_EQ(Importe::Desde(ValorConsulta("SELECT Haber FROM Asientos WHERE AsientoId = ?", {cierre})), Importe(110));
    EXPECT_EQ(Filas("SELECT * FROM IVA ORDER BY IvaId", {"Gravado:N", "ImpInterno:N"}), (QStringList{"96.00|0.00", "100.00|-4.00", "100.00|6.00"}));
    // This data has one entry and one IVA row to correct, so the 1 does not tell which of the two
    // the label counts.
    EXPECT_EQ(ventana->lbl->text(), "1");
    EXPECT_TRUE(Mostro(dialogos(), "Ver asiento 55000002"));
    EXPECT_FALSE(Mostro(dialogos(), "Ver asiento 55000001"));
    EXPECT_TRUE(Mostro(dialogos(), "fin"));
}

TEST_P(ArreglosDatos, CostosDeArticulosYPrecioDeCostoDeLasVentas) {
    // Actualiza costos: el costo que falta es la mitad del precio, y el margen queda en 100.
    auto articulo = [&](int codigo, const QVariant& costo, const char* precio) {
        // The cost is a QVariant so that a case can pass 0, null or an amount: 0 and null both
        // count as lacking a cost.
        const qint64 id = crearFila("ArticulosFac", "ArticuloFacId", {{"Codigo", codigo}, {"prebase", costo}});
        // The margin starts at 30, a value that tells an untouched row from one recalculated to
        // 100.
        EjecutarDirecto("INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PreUnitario, PorUtilidad) VALUES (1, 1, ?, ?, 30)", {id, Vi(precio)});
        return id;
    };
    // The cost becomes 125, half of 250. The margin over that cost is (250 - 125) / 125, that is
    // 100 percent.
    articulo(1, 0, "250");
    articulo(2, QVariant(), "12.345");
    articulo(3, QVariant(), "0");      // sin precio: no
    articulo(4, Vi("40"), "300");      // ya tiene costo: no
    ventana->Command(10)->click();
    EXPECT_EQ(Filas("SELECT a.Codigo, a.prebase, p.PorUtilidad FROM ArticulosFac a INNER JOIN PreciosFac p ON p.ArticuloFacId = a.ArticuloFacId "
                    "ORDER BY a.Codigo",
                    {"Codigo", "prebase:N", "PorUtilidad:N"}),
              (QStringList{"1|125.00|100.00", "2|6.17|100.00", "3||30.00", "4|40.00|30.00"}));
    // Half of 12.345 is stored whole as 6.1725; the 6.17 in the list above is just its two-decimal
    // form.
    EXPECT_EQ(Importe::Desde(ValorConsulta("SELECT prebase FROM ArticulosFac WHERE Codigo = 2")), Im("6.1725"));
    // Counts the products that were changed, 1 and 2, and not the four that were read.
    EXPECT_EQ(ventana->Label1->text(), "2");

    // PREBAS2: cada venta sin costo toma el de la última compra de ese día o de antes (desde el 02/01/2017).
    int numero = 0;
    auto compra = [&](int articulo, const QDate& dia, const char* precio) {
        // Each purchase takes a new number from the shared counter, which keeps the document keys
        // distinct.
        EjecutarDirecto("INSERT INTO detfacp (tipooo_dp, letraa_dp, sucurs_dp, numero_dp, fecemi_dp, codcli_dp, subnum_dp, articuloid_dp, precde_dp) "
                        "VALUES ('FC', 'A', 1, ?, ?, 1, 1, ?, ?)",
                        {++numero, QDateTime(dia, QTime(0, 0)), articulo, Vi(precio)});
    };
    compra(501, QDate(2017, 1, 1), "7");      // no es posterior al 01/01/2017
    // Product 501 costs 10 from 1 March and 12 from 1 May; the sales below fall before, on,
    // between and after those dates.
    compra(501, QDate(2017, 3, 1), "10");
    compra(501, QDate(2017, 5, 1), "12");
    // A purchase at price 0 gives no cost, so the sale of product 502 has nothing to take and
    // remains null.
    compra(502, QDate(2017, 4, 1), "0");      // sin precio
    int sub = 0;
    auto venta = [&](int articulo, const QDate& dia, const QVariant& costo) {
        // The sales are lines of one document, told apart by subnum_d, which also fixes the order
        // of the expected list.
        EjecutarDirecto("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, fecemi_d, ArticuloId_d, prebas2_d) "
                        "VALUES ('FC', 'B', 2, 1, ?, ?, ?, ?)",
                        {++sub, QDateTime(dia, QTime(0, 0)), articulo, costo});
    };
    // The one purchase before 20 January is that of 1 January at 7, which is left out, so this
    // sale keeps its null.
    venta(501, QDate(2017, 1, 20), QVariant());
    // A purchase on the very day of the sale counts, and a cost of 0 is filled in just as a null
    // is: the result is 10.
    venta(501, QDate(2017, 3, 1), 0);
    // Takes 10, the latest purchase up to 1 April, and not the 12 that came a month later.
    venta(501, QDate(2017, 4, 1), QVariant());
    venta(501, QDate(2017, 6, 1), QVariant());
    // Already has a cost of 5 and keeps it, although a purchase at 12 precedes it.
    venta(501, QDate(2017, 6, 2), Vi("5"));
    venta(502, QDate(2017, 5, 1), QVariant());
    ventana->Command(25)->click();
    EXPECT_EQ(Filas("SELECT * FROM DetFac ORDER BY subnum_d", {"ArticuloId_d", "prebas2_d:N"}),
              (QStringList{"501|", "501|10.00", "501|10.00", "501|12.00", "501|5.00", "502|"}));
    EXPECT_TRUE(Mostro(dialogos(), "Fin"));
}

TEST_P(ArreglosDatos, ProveedoresLineasYComprobantesLiquidadosPorSusTextos) {
    // Command20: el nombre de codbarra6 (sin blancos alrededor) busca la parte como la base compara
    // textos: sin distinguir mayúsculas ni mirar los blancos del final.
    const qint64 agro = crearFila("Clientes", "ClienteId", {{"Nombre", "AGRO SUR"}, {"NroCtaCte", 500}});
    // The stored name has trailing blanks and capitals, while product 2 spells it in mixed case
    // without them; the two must still match.
    const qint64 semillas = crearFila("Clientes", "ClienteId", {{"Nombre", "SEMILLAS DEL NORTE  "}, {"NroCtaCte", 501}});
    crearFila("Clientes", "ClienteId", {{"Nombre", "agro sur"}, {"NroCtaCte", 502}});   // repetido: vale el primero
    auto articulo = [&](int codigo, const QVariant& nombre) {
        // proveedorid starts at 9, so a product whose name finds no client shows that its old
        // supplier was kept and not cleared.
        crearFila("ArticulosFac", "ArticuloFacId", {{"Codigo", codigo}, {"codbarra6", nombre}, {"proveedorid", 9}});
    };
    articulo(1, " AGRO SUR ");
    articulo(2, "Semillas del Norte");
    articulo(3, "NADIE");
    articulo(4, QVariant());
    ventana->Command(20)->click();
    EXPECT_EQ(Filas("SELECT * FROM ArticulosFac ORDER BY Codigo", {"Codigo", "proveedorid"}),
              (QStringList{QStringLiteral("1|%1").arg(agro), QStringLiteral("2|%1").arg(semillas), "3|9", "4|9"}));
    EXPECT_TRUE(Mostro(dialogos(), "fin"));

    // Lineas de Articulos: el rubro de los artículos de la sección 2 nombra una línea de esa sección.
    const qint64 lacteos = crearFila("LineaArt", "LineaArtid", {{"Nombre", "LACTEOS"}, {"seccionid", 2}});
    // This BEBIDAS of section 3 is created before the one of section 2, so a search by name alone
    // would be likely to find the wrong line first.
    crearFila("LineaArt", "LineaArtid", {{"Nombre", "BEBIDAS"}, {"seccionid", 3}});
    const qint64 bebidas = crearFila("LineaArt", "LineaArtid", {{"Nombre", "BEBIDAS"}, {"seccionid", 2}});
    auto rubro = [&](int codigo, int seccion, const char* nombre) {
        crearFila("ArticulosFac", "ArticuloFacId", {{"Codigo", codigo}, {"seccionid", seccion}, {"Rubro", nombre}, {"lineaartid", 0}});
    };
    rubro(11, 2, "BEBIDAS");
    rubro(12, 2, "lacteos ");
    rubro(13, 2, "FIAMBRES");
    // LACTEOS exists as a line, but this product is in section 3, so its lineaartid stays at 0.
    rubro(14, 3, "LACTEOS");
    ventana->Command(4)->click();
    // Codigo > 10 leaves out the four products of the supplier part, which share the table.
    EXPECT_EQ(Filas("SELECT * FROM ArticulosFac WHERE Codigo > 10 ORDER BY Codigo", {"Codigo", "lineaartid"}),
              (QStringList{QStringLiteral("11|%1").arg(bebidas), QStringLiteral("12|%1").arg(lacteos), "13|0", "14|0"}));
    // The three products of section 2 are counted, including FIAMBRES, which found no line; only
    // two were changed.
    EXPECT_EQ(ventana->Label1->text(), "3");
    EXPECT_TRUE(Mostro(dialogos(), "Finn"));

    // Comprobante Liquid: el texto partido en sus cuatro columnas; uno sin sus partes queda como estaba.
    for (const char* c : {"FC-A-0003-00001234", "NC-B-12-7", "RECIBO"})
        crearFila("ClientesServiciosLiquidados", "ClienteServicioLiquidadoId", {{"comprobante", c}});
    ventana->Command(28)->click();
    // Series and number are stored as numbers, so "0003" and "00001234" lose their zeros and give
    // 3 and 1234. RECIBO has no dashes to split at, and its four columns stay null.
    EXPECT_EQ(Filas("SELECT * FROM ClientesServiciosLiquidados ORDER BY ClienteServicioLiquidadoId",
                    {"Tipooo_s", "letraa_s", "sucurs_s", "numero_s"}),
              (QStringList{"FC|A|3|1234", "NC|B|12|7", "|||"}));
}

TEST_P(ArreglosDatos, CoordenadasSeReemplazanODeNingunaManera) {
    const QString ruta = carpeta() + "/coordenadas.txt";
    auto archivo = [&](const QByteArray& contenido) {
        QFile f(ruta);
        // Truncate matters because the same path is rewritten for each case. The ASSERT leaves
        // just this lambda, not the test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
    };
    // Covers CRLF line ends, a line without "@", which is skipped, and a fourth field, which is
    // ignored.
    archivo("Rafaela@-31.2503@-61.4867\r\nsin arroba\r\nSanta Fe@-31.6333@-60.7000@sobra\r\n");
    // The answer to the file dialog has to be queued before the click, because the button asks for
    // the file while the click is running.
    dialogos().ResponderArchivo(ruta);
    ventana->Command(5)->click();
    EXPECT_TRUE(Mostro(dialogos(), "Proceso realizado"));
    EXPECT_EQ(Filas("SELECT * FROM Coordenadas ORDER BY Nombre", {"Nombre", "Latitud", "Longitud"}),
              (QStringList{"Rafaela|-31.2503|-61.4867", "Santa Fe|-31.6333|-60.7"}));
    // The first line is valid and the second has a latitude that is not a number, so an import
    // that wrote line by line would leave Esperanza behind.
    archivo("Esperanza@-31.45@-60.93\nRoto@norte@-60\n");
    EXPECT_THROW(Form1::ImportarCoordenadas(ruta), ErrorErp);
    // Still the two rows of the first import: the failure neither added Esperanza nor lost what
    // was there before.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Coordenadas").toInt(), 2);
    try {
        // EXPECT_THROW discards the exception, so the import is run once more to read its text,
        // which must give the file name and the line counted from 1.
        Form1::ImportarCoordenadas(ruta);
    } catch (const ErrorErp& e) {
        EXPECT_TRUE(e.Description.startsWith("Archivo coordenadas.txt, línea 2: la latitud")) << e.Description.toStdString();
    }
    // An empty file is a valid import that replaces the table with nothing: it returns true and no
    // rows remain.
    archivo("");
    EXPECT_TRUE(Form1::ImportarCoordenadas(ruta));
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Coordenadas").toInt(), 0);
    // Earlier messages are cleared so that the distance is the one dialog counted and read by
    // position below.
    dialogos().Limpiar();
    ventana->Command(6)->click();
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    // The text is parsed whole as an amount, so the dialog has to show the bare number with no
    // unit or label.
    EXPECT_GT(Importe::DesdeTexto(dialogos().Mostrados().at(0).texto), Im("50"));
}

TEST_P(ArreglosDatos, ClientesALaApiWebPorHttps) {
    ServidorWebPrueba web(carpeta());
    ASSERT_TRUE(web.Listo());
    // The address, the CA file and the time limit come from the installation settings, so they
    // must be in place before Command 32 sends anything to the local server.
    FijarInstalacion("ServidorApiClientes", web.Url(""));
    FijarInstalacion("ArchivoCAApiClientes", web.Certificado());
    FijarInstalacion("SegundosApiClientes", "5");
    // Chosen for its text handling: quotes inside the name, blanks around name and street, a
    // trailing blank in the postal code, and many columns left null.
    const qint64 perez = crearFila("Clientes", "ClienteId",
                                   {{"NroCtaCte", 120}, {"Nombre", "PEREZ \"TANO\" "}, {"CategoriaId", 1}, {"Calle", " SAN MARTIN "}, {"Nro", 12},
                                    {"CodPostal", "2300 "}, {"NroDoc", "20123456"}, {"AFIPDocumentoId", 80}, {"ListaPrecioId", 2}, {"VendedorId", 3}});
    const qint64 gomez = crearFila("Clientes", "ClienteId", {{"NroCtaCte", 121}, {"Nombre", "GOMEZ"}, {"CategoriaId", 1}, {"NroDoc", "30111222"}});
    // This client and the next three must not be sent. What sets them apart is, in turn, account
    // 99999, document 99999999, a three-digit document and category 2.
    crearFila("Clientes", "ClienteId", {{"NroCtaCte", 99999}, {"Nombre", "PROPIA"}, {"CategoriaId", 1}, {"NroDoc", "30999888"}});
    crearFila("Clientes", "ClienteId", {{"NroCtaCte", 1}, {"Nombre", "CONSUMIDOR FINAL"}, {"CategoriaId", 1}, {"NroDoc", "99999999"}});
    crearFila("Clientes", "ClienteId", {{"NroCtaCte", 2}, {"Nombre", "CORTO"}, {"CategoriaId", 1}, {"NroDoc", "123"}});
    crearFila("Clientes", "ClienteId", {{"NroCtaCte", 3}, {"Nombre", "OTRA"}, {"CategoriaId", 2}, {"NroDoc", "20333444"}});

    Recordset rs = basConexiones::GetRs("SELECT * FROM Clientes WHERE ClienteId = ?", {perez});
    const QString json = ClientesApi::JsonCliente(rs);
    // Quotes are escaped, and name and street are trimmed, but the postal code keeps its blank.
    // Null texts become "" and null numbers 0. The body is compared as text, so key order and
    // spacing count too.
    EXPECT_EQ(json, QStringLiteral(
                        "{\"clienteId\":%1, \"empresaWebId\":1, \"nroCtaCte\":120, \"nombre\":\"PEREZ \\\"TANO\\\"\", \"categoriaId\":1, \"seccionId\":0, "
                        "\"rubroId\":0, \"calle\":\"SAN MARTIN\", \"nro\":12, \"piso\":\"\", \"dpto\":\"\", \"codPostal\":\"2300 \", \"cpa\":\"\", "
                        "\"localidad\":\"\", \"afipProvinciaId\":0, \"afipPaisId\":0, \"tel1\":\"\", \"tel2\":\"\", \"movil\":\"\", \"fax\":\"\", "
                        "\"email\":\"\", \"web\":\"\", \"afipDocumentoId\":80, \"nroDoc\":\"20123456\", \"afipResponsableId\":0, \"afipActividadId\":0, "
                        "\"ingBrutosCondicionId\":0, \"ingBrutosNro\":\"\", \"ingBrutosJurisdiccionId\":0, \"listaPrecioId\":2, \"formaPagoId\":0, "
                        "\"valoresA\":\"\", \"vendedorId\":3}")
                        .arg(perez));

    // The handler is set before the click and decides by the body: 500 for GOMEZ and 200 for the
    // other, which gives one row of each outcome.
    web.Atender([&](const ServidorWebPrueba::Pedido& p) {
        ServidorWebPrueba::Respuesta r;
        r.codigo = p.cuerpo.contains("GOMEZ") ? 500 : 200;
        return r;
    });
    ventana->Command(32)->click();
    const auto pedidos = web.Pedidos();
    // Six clients exist and two requests arrive. The ASSERT protects the indexed reads that
    // follow.
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].metodo, "POST");
    EXPECT_EQ(pedidos[0].ruta, "/api/v1/clientes/insertar");
    EXPECT_EQ(pedidos[0].Encabezado("Content-Type"), "application/json");
    // The posted body equals what JsonCliente returned for the same client, encoded in UTF-8.
    EXPECT_EQ(QString::fromUtf8(pedidos[0].cuerpo), json);
    EXPECT_TRUE(pedidos[1].cuerpo.contains("\"nro\":0,"));
    // Takes the number at the start of the value and drops the rest: " 7.50x" gives 7.5. Without
    // leading digits, or with a null, it gives 0, so the JSON stays valid without quotes.
    for (const auto& [valor, numero] : {std::pair<QVariant, const char*>{"12 bis", "12"}, {"s/n", "0"}, {QVariant(), "0"}, {" 7.50x", "7.5"}, {qint64(40), "40"}})
        EXPECT_EQ(ClientesApi::NumeroJson(valor), numero) << valor.toString().toStdString();
    Grilla* g = ventana->Fg1;
    // The heading row plus one row per client sent: column 0 holds the ClienteId and column 2 the
    // result.
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 0), QString::number(perez));
    EXPECT_EQ(g->TextMatrix(1, 2), "Ok");
    EXPECT_EQ(g->TextMatrix(2, 0), QString::number(gomez));
    EXPECT_EQ(g->TextMatrix(2, 2), "Bad");

    // Sin respuesta: "Se produjo una excepción. " y la celda vacía.
    web.Atender([](const ServidorWebPrueba::Pedido&) {
        ServidorWebPrueba::Respuesta r;
        r.cortar = true;
        return r;
    });
    dialogos().Limpiar();
    // A dropped connection gives an empty string and a message, not an exception, so the caller
    // can carry on with its next client.
    EXPECT_EQ(Form1::InsertCliApi("{}"), "");
    EXPECT_TRUE(Mostro(dialogos(), "Se produjo una excepción. "));
}

TEST_P(ArreglosDatos, NumeradoresDesdeElLibroEnUnaSolaCorrida) {
    // Facturas B 7-10, 7-11 y 7-12 del 09/01/2013 y una fuera del período.
    auto factura = [&](int numero, QDate dia, qint64 asiento) {
        const QDateTime f(dia, QTime(0, 0));
        // One invoice is spread over five tables. Four hold its number in a column, and Asientos
        // holds it at the end of the Concepto text, so renumbering has to change both forms.
        EjecutarDirecto("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, asient_c) VALUES ('FC', 'B', 7, ?, ?, ?)", {numero, f, asiento});
        EjecutarDirecto("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d) VALUES ('FC', 'B', 7, ?, ?, 1)", {numero, f});
        EjecutarDirecto("INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t) VALUES ('FC', 'B', 7, ?, ?)", {numero, f});
        EjecutarDirecto("INSERT INTO Asientos (CuentaContableId, Concepto, NroAsiento, Fecha) VALUES (100, ?, ?, ?)",
                        {QStringLiteral("FC B SHOP-FC-B-7-%1").arg(numero), asiento, f});
        EjecutarDirecto("INSERT INTO IVA (Letra, Prefijo, Nro, Fecha, NroAsiento) VALUES ('B', 7, ?, ?, ?)", {numero, f, asiento});
    };
    factura(10, QDate(2013, 1, 9), 5500010);
    factura(11, QDate(2013, 1, 9), 5500011);
    factura(12, QDate(2013, 1, 9), 5500012);
    // Dated in February, outside the period, so its number stays as it is.
    factura(13, QDate(2013, 2, 9), 5500013);
    auto libro = [&](std::vector<std::pair<const char*, const char*>> filas) {
        GrillaPlanilla g;
        const int h = g.AgregarHoja(QStringLiteral("Hoja1"));
        int f = 0;
        for (const auto& [viejo, nuevo] : filas) {
            g.Escribir(h, f, 0, viejo);
            g.Escribir(h, f, 1, nuevo);
            ++f;
        }
        // The row count goes into the name: two rows give numeros2.xlsx, the name expected in the
        // error message, and four give numeros4.xlsx.
        const QString ruta = carpeta() + QStringLiteral("/numeros%1.xlsx").arg(filas.size());
        g.Guardar(ruta);
        return ruta;
    };
    const QString antes = Filas("SELECT * FROM CabFac ORDER BY fecemi_c, numero_c", {"numero_c"}).join(",");
    // Una celda que no es número deshace la corrida entera.
    ventana->Ruta->setText(libro({{"10", "510"}, {"11", "once"}}));
    ventana->Command(11)->click();
    // The message counts rows and columns from 1: "once" was written at row 1, column 1 counting
    // from 0.
    EXPECT_TRUE(Mostro(dialogos(), "Error. Planilla numeros2.xlsx, fila 2, columna 2"));
    EXPECT_EQ(Filas("SELECT * FROM CabFac ORDER BY fecemi_c, numero_c", {"numero_c"}).join(","), antes);
    // La primera fila vacía termina el libro.
    ventana->Ruta->setText(libro({{"10", "510"}, {"11", "511"}, {"", ""}, {"12", "512"}}));
    ventana->Command(11)->click();
    EXPECT_TRUE(Mostro(dialogos(), "Proceso terminado"));
    // La fila después de la vacía no se lee: la 7-12 queda.
    for (const char* t : {"SELECT numero_c AS n FROM CabFac ORDER BY fecemi_c, numero_c", "SELECT numero_d AS n FROM DetFac ORDER BY fecemi_d, numero_d",
                          "SELECT numero_t AS n FROM TotFac ORDER BY fecemi_t, numero_t", "SELECT Nro AS n FROM IVA ORDER BY Fecha, Nro"})
        EXPECT_EQ(FilasTexto(basConexiones::GetRs(t), {"n"}).join(","), "12,510,511,13") << t;
    // Entry numbers do not change, so the order is still that of the invoices, and just the last
    // part of each text is replaced: "7-10" becomes "7-510".
    EXPECT_EQ(Filas("SELECT * FROM Asientos ORDER BY Fecha, NroAsiento", {"Concepto"}),
              (QStringList{"FC B SHOP-FC-B-7-510", "FC B SHOP-FC-B-7-511", "FC B SHOP-FC-B-7-12", "FC B SHOP-FC-B-7-13"}));
}

// Runs the TEST_P cases above once per database engine; the Geodesia test uses no database and
// stays outside.
ERP_INSTANCIAR_MOTORES(ArreglosDatos);

} // namespace

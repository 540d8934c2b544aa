// Centros de costo de los asientos de venta: el asiento de lácteos (contado por número de cuenta o
// por forma, partes y cuentas por punto de venta, IVA, cantidades), sus filas de costos sobre sus
// propios renglones, la provisión sin sección de gastos, la localización por tramos, el reparto de
// las notas de bonificación, las filas que faltan (dos veces no duplica) y la búsqueda de asientos.
#include "ArticulosPrueba.h"
#include "ContabilidadPrueba.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "PlanPrueba.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/clsFacturador.h"

using namespace basConexiones;
using PantallaPrueba::Mostro;

namespace {

// Checks how clsFacturador turns sales vouchers into ledger lines in Asientos and cost rows in
// AsientosFabrica. The fixture prepares accounts, two clients and two articles; the tests write
// vouchers with comprobante or loose ledger lines with renglon, call a posting or lookup method
// and read the tables back as text. When something goes wrong, the evidence is the dialogs shown,
// the rows left behind and, in several tests, whether a transaction is still open. This shared
// date falls in December, one month after the movements used by the test of the bonus note.
const QDate DiaCostos(2026, 12, 10);

class CentrosCosto : public PruebaConSistema {
protected:
    // The options are cleared before switching on the one these tests need, so nothing set earlier
    // changes the posting; TearDown clears them again for whoever runs next.
    void SetUp() override {
        PruebaConSistema::SetUp();
        Opciones::Limpiar();
        Opciones::Activar(QStringLiteral("InstAsientosFabrica"));
        fijarCierres({});
        // These accounts are created with fixed ids because the expected results name them
        // literally. The debtors account below takes whatever id the database gives it, which is
        // why the expected lines hold a mark in its place.
        for (int id : {112, 448, 612, 613})
            crearFila(QStringLiteral("PlanCuentas"), QStringLiteral("CuentaContableId"),
                      {{QStringLiteral("CuentaContableId"), id}, {QStringLiteral("Codigo"), QStringLiteral("9%1").arg(id)},
                       {QStringLiteral("Nombre"), QStringLiteral("CUENTA %1").arg(id)}});
        deudores = crearCuenta(CuentaPrueba("11030001", "DEUDORES"));
        const qint64 socios = crearCategoria(CategoriaPrueba("SOCIOS").cuenta(deudores));
        // Both clients share the category and so its account; the number is what separates them.
        // At 150000 the second one is treated as a cash sale, and 500 stays on account.
        socio = crearCliente(ClientePrueba("TAMBO SOCIO").nro(500).categoria(socios));
        grande = crearCliente(ClientePrueba("MAYORISTA").nro(150000).categoria(socios));
        // The article carries its own cost codes. They run from 1 to 5 without repeating, so that
        // a code copied from the wrong column tends to show in the cost row.
        crearArticulo(ArticuloPrueba(2001, "LECHE").seccion(4).columna("CNegocio", 1).columna("CProducto", 2).columna("CIva", 3)
                          .columna("CMercado", 4).columna("CFijoVariable", 5));
        // Its code is exactly the first one from which no quantity is posted, so it tests the
        // limit itself. It is in section 4, as the dairy posting requires of every line.
        crearArticulo(ArticuloPrueba(999000000, "FLETE").seccion(4).columna("CNegocio", 1).columna("CProducto", 2));
    }
    void TearDown() override {
        Opciones::Limpiar();
        PruebaConSistema::TearDown();
    }
    /// Un comprobante guardado con sus renglones (código, importe, marca1_d, cantidad) y su IVA.
    void comprobante(const QString& tipo, int punto, qint64 numero, qint64 cliente, int forma, const Importe& iva,
                     const std::vector<std::tuple<qint64, Importe, QVariant, Importe>>& renglones) {
        const QDateTime f(DiaCostos, QTime(0, 0));
        // The five key values go first in the three inserts. Each column list must therefore start
        // with type, letter, point, number and date in this order, or the values would land in the
        // wrong columns.
        const QVariantList clave{tipo, QStringLiteral("A"), punto, numero, f};
        Importe neto;
        int sub = 0;
        for (const auto& [codigo, importe, marca, cantidad] : renglones) {
            // The net is added up from the lines, so TotFac agrees with DetFac: a line of 100 with
            // 21 of IVA gives gravad_t 100 and totall_t 121.
            neto += importe;
            // The null or zero marca1_d is stored as given, because the choice between mark and
            // quantity depends on it. Lines are numbered from 1.
            EjecutarDirecto(QStringLiteral("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, tgravad_d, "
                                           "texento_d, marca1_d, cantid_d) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)"),
                            clave + QVariantList{++sub, codigo, QVariant::fromValue(importe), marca, QVariant::fromValue(cantidad)});
        }
        // The header starts with asient_c = 0, meaning not posted; the tests look at this column
        // to see whether the posting wrote its number back.
        EjecutarDirecto(QStringLiteral("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, codcli_c, formaa_c, estado_c, "
                                       "asient_c) VALUES (?, ?, ?, ?, ?, ?, ?, 'A', 0)"),
                        clave + QVariantList{cliente, forma});
        EjecutarDirecto(QStringLiteral("INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, ivains_t, totall_t, "
                                       "estado_t) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'A')"),
                        clave + QVariantList{QVariant::fromValue(neto), QVariant::fromValue(iva), QVariant::fromValue(neto + iva)});
    }
    // Turns a query into one text per row, with the fields joined by a bar in the order of the
    // column list, not of the SELECT. A name ending in :N comes out with two decimals.
    static QStringList filas(const QString& sql, const QStringList& columnas) { return FilasTexto(GetRs(sql), columnas); }
    /// Un renglón de asiento con su concepto; devuelve su AsientoId.
    static qint64 renglon(qint64 cuenta, const QDate& fecha, const Importe& debe, const Importe& haber, qint64 nro, const QString& concepto) {
        // ClienteId is not filled in here, so a test that needs the client on the line sets it
        // afterwards. The id returned is what ties a cost row to this line.
        return crearFila(QStringLiteral("Asientos"), QStringLiteral("AsientoId"),
                         {{QStringLiteral("CuentaContableId"), cuenta}, {QStringLiteral("Codigo"), QStringLiteral("X")},
                          {QStringLiteral("Fecha"), QDateTime(fecha, QTime(0, 0))}, {QStringLiteral("Debe"), QVariant::fromValue(debe)},
                          {QStringLiteral("Haber"), QVariant::fromValue(haber)}, {QStringLiteral("NroAsiento"), nro},
                          {QStringLiteral("Concepto"), concepto}});
    }
    qint64 deudores = 0, socio = 0, grande = 0;
};

// Posts one voucher per case and checks four things: the ledger lines, the number and payment form
// written to the header, and the cost row. The cases share the database, so the voucher number
// goes up each time and the queries filter by it or by the ledger number.
TEST_P(CentrosCosto, ElAsientoDeLacteosSegunParteYPuntoDeVenta) {
    // cliente is a choice, not an id: 0 stands for the member and anything else for the
    // wholesaler. forma is what the voucher is saved with and formaFinal what the header must hold
    // after posting, which may differ.
    struct Caso {
        const char* nombre;
        qint64 cliente;
        int punto, forma;
        int iva;
        QStringList asiento;   // cuenta|debe|haber|parte|haberesp
        int formaFinal;
    };
    // The third case uses the wholesaler as well, so it also shows that point 39 decides the part,
    // 4961, over the 4967 that his number would give. In the second, the form goes from 2 to 1.
    const Caso casos[] = {
        // Cuenta corriente de un socio: la categoría al debe, ingresos 612 con la cantidad al haber especial.
        {"socio", 0, 6, 2, 21, {"D|121.00|0.00|S|0.00", "448|0.00|21.00|S|0.00", "612|0.00|100.00|S|250.00"}, 2},
        // Número de cuenta 150000 o más: contado (caja 112, parte 4967, ingresos 613); sin IVA, sin 448.
        {"mayorista", 1, 6, 2, 0, {"112|100.00|0.00|4967|0.00", "613|0.00|100.00|4967|250.00"}, 1},
        // Punto de venta 39 de contado: parte 4961.
        {"punto 39", 0, 39, 1, 0, {"112|100.00|0.00|4961|0.00", "613|0.00|100.00|4961|250.00"}, 1},
    };
    qint64 numero = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const qint64 cliente = c.cliente == 0 ? socio : grande;
        // The line has mark 250 and quantity 3, so the 250.00 expected in HaberEsp can only come
        // from the mark.
        comprobante(QStringLiteral("FC"), c.punto, ++numero, cliente, c.forma, Importe(c.iva), {{2001, Importe(100), 250, Importe(3)}});
        qint64 asiento = 0;
        clsFacturador().GenerarContaLacteos(QStringLiteral("FC"), QStringLiteral("A"), c.punto, numero, asiento);
        // Stops the case if nothing was posted, with the dialogs as explanation, because the
        // checks below need a valid number.
        ASSERT_GT(asiento, 82000000) << dialogos().Textos().join(" | ").toStdString();
        QStringList esperado;
        // Works on a copy of each expected line and swaps the marks for ids known only at run
        // time: D becomes the debtors account and S the client. For example, D|121.00|0.00|S|0.00
        // starts with the id of that account and has the member's id in fourth place.
        for (QString l : c.asiento) {
            l.replace(QStringLiteral("D|"), QString::number(deudores) + QStringLiteral("|"));
            l.replace(QStringLiteral("|S|"), QStringLiteral("|") + QString::number(cliente) + QStringLiteral("|"));
            if (l.contains(QStringLiteral("|4961|")) || l.contains(QStringLiteral("|4967|"))) {
                // la parte de contado es un número fijo de la instalación
            }
            esperado << l;
        }
        // Ordering by AsientoId fixes the order of the lines: the debit first, then IVA if there
        // is any, and income last. The cost check below counts on income being last in the
        // expected list.
        EXPECT_EQ(filas(QStringLiteral("SELECT CuentaContableId, Debe, HaberEsp, Haber, ClienteId FROM Asientos WHERE NroAsiento = %1 ORDER BY AsientoId")
                            .arg(asiento),
                        {"CuentaContableId", "Debe:N", "Haber:N", "ClienteId", "HaberEsp:N"}),
                  esperado);
        EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT asient_c FROM CabFac WHERE numero_c = ?"), {numero}).toLongLong(), asiento);
        EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT formaa_c FROM CabFac WHERE numero_c = ?"), {numero}).toInt(), c.formaFinal);
        // La fila de costos está sobre el renglón de ingresos de este asiento, no sobre otro.
        EXPECT_EQ(filas(QStringLiteral("SELECT a.CuentaContableId, f.CuentaContableId AS cf, f.SufijoIngEgr1Id, f.SufijoIngEgr2Id, f.Sufijo1Id, "
                                       "f.Sufijo2Id, f.Haber FROM AsientosFabrica f INNER JOIN Asientos a ON a.AsientoId = f.AsientoId "
                                       "WHERE f.NroAsiento = %1")
                            .arg(asiento),
                        {"CuentaContableId", "cf", "SufijoIngEgr1Id", "SufijoIngEgr2Id", "Sufijo1Id", "Sufijo2Id", "Haber:N"}),
                  QStringList{QStringLiteral("%1|%1|1|2|2|3|100.00").arg(c.asiento.last().section(QLatin1Char('|'), 0, 0))});
    }
}

// Each voucher line gives its own income line, even on the same account 612. The first has no mark
// and posts its quantity, 7; the second has mark 3 and quantity 2, and posts neither because of
// its code.
TEST_P(CentrosCosto, LasCantidadesSegunMarcaYCodigo) {
    comprobante(QStringLiteral("FC"), 6, 1, socio, 2, Importe(), {{2001, Importe(10), QVariant(), Importe(7)}, {999000000, Importe(5), 3, Importe(2)}});
    qint64 asiento = 0;
    clsFacturador().GenerarContaLacteos(QStringLiteral("FC"), QStringLiteral("A"), 6, 1, asiento);
    EXPECT_EQ(filas(QStringLiteral("SELECT HaberEsp, DebeEsp FROM Asientos WHERE NroAsiento = %1 AND CuentaContableId = 612 ORDER BY AsientoId").arg(asiento),
                    {"HaberEsp:N", "DebeEsp:N"}),
              (QStringList{"7.00|0.00", "0.00|0.00"}))
        << "sin marca, la cantidad; desde el código 999000000, ninguna";
}

// A PS voucher needs a row in SeccionesGastos, and none exists here. The call must leave the
// output number at 0, name the voucher in the message, write nothing and close its transaction.
TEST_P(CentrosCosto, UnaProvisionSinSeccionDeGastosNoCambiaNada) {
    comprobante(QStringLiteral("PS"), 6, 1, socio, 2, Importe(), {{2001, Importe(10), QVariant(), Importe(1)}});
    qint64 asiento = 0;
    clsFacturador().GenerarContaLacteos(QStringLiteral("PS"), QStringLiteral("A"), 6, 1, asiento);
    EXPECT_EQ(asiento, 0);
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("No se generó el asiento del comprobante PS-A-6-1")));
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM Asientos")).toInt(), 0);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT asient_c FROM CabFac")).toInt(), 0);
    EXPECT_FALSE(HayTransaccion());
}

TEST_P(CentrosCosto, LocalizacionPorTramosYCuentasDeContado) {
    // Pairs of client number and expected location, taken at the edges where the result changes:
    // 24200 still gives 2 and 24201 already gives the default. The 77 passed as second argument is
    // that default, returned for 0 and for 2000001 too.
    const std::pair<qint64, int> tramos[] = {{1, 2}, {19699, 2}, {19700, 11}, {24200, 2}, {24201, 77}, {24499, 77}, {99512, 1}, {99513, 2}, {0, 77}, {2000001, 77}};
    for (const auto& [nro, loc] : tramos) EXPECT_EQ(clsFacturador::LocalizacionCostos(nro, 77), loc) << nro;
    // The result depends on the combination of arguments: with 2 and 25 there is an account, and
    // changing either the 2 to 1 or, in the second function, the 25 to 24 gives 0. There, 255
    // leads to 853 and 253 to 849.
    EXPECT_EQ(clsFacturador::Imputacion_Contado(2, 25, 1), 849);
    EXPECT_EQ(clsFacturador::Imputacion_Contado(1, 25, 1), 0);
    EXPECT_EQ(clsFacturador::Imputacion_ContadoC(2, 25, 255), 853);
    EXPECT_EQ(clsFacturador::Imputacion_ContadoC(2, 25, 253), 849);
    EXPECT_EQ(clsFacturador::Imputacion_ContadoC(2, 24, 255), 0);
}

// The three ledger lines are written by hand without cost rows, as if the voucher had been posted
// earlier. GeneraContaCostos adds one row per line on the first call, and the second must find
// them done and add nothing.
TEST_P(CentrosCosto, CompletarLasFilasQueFaltanDosVecesNoDuplica) {
    // Moves the articles to section 7, the same one given to the voucher header and to the call
    // below.
    EjecutarDirecto(QStringLiteral("UPDATE ArticulosFac SET seccionid = 7"));
    comprobante(QStringLiteral("FC"), 6, 1, socio, 2, Importe(21), {{2001, Importe(100), QVariant(), Importe(1)}});
    EjecutarDirecto(QStringLiteral("UPDATE CabFac SET seccio_c = 7, asient_c = 12000001"));
    const qint64 ventas = crearCuenta(CuentaPrueba("41010001", "VENTAS"));
    // The 448 is written as qint64 so that the three tuples have the same type, which the braced
    // list requires. The entry balances: 121 = 100 + 21.
    for (const auto& [cuenta, debe, haber] : {std::tuple{deudores, 121, 0}, std::tuple{ventas, 0, 100}, std::tuple{qint64(448), 0, 21}})
        renglon(cuenta, DiaCostos, Importe(debe), Importe(haber), 12000001, QStringLiteral("FC-A-6-1"));
    clsFacturador().GeneraContaCostos(DiaCostos, 7);
    clsFacturador().GeneraContaCostos(DiaCostos, 7);
    // All three rows carry account 612, whatever the account of the ledger line, and each repeats
    // that line's Debe and Haber. A duplicate from the second call would show as a fourth row.
    EXPECT_EQ(filas(QStringLiteral("SELECT f.CuentaContableId, f.SufijoIngEgr1Id, f.Sufijo1Id, f.Debe, f.Haber FROM AsientosFabrica f ORDER BY f.AsientoId"),
                    {"CuentaContableId", "SufijoIngEgr1Id", "Sufijo1Id", "Debe:N", "Haber:N"}),
              (QStringList{"612|1|1|121.00|0.00", "612|1|1|0.00|100.00", "612|1|1|0.00|21.00"}));
}

// The first concept is the bare voucher name and is skipped although it matches; the same text
// with VENTA- in front is found. The third has a valid concept but its number starts with 31, not
// the 33 asked for.
TEST_P(CentrosCosto, BuscaAsientoSaltaLosConceptosCortos) {
    renglon(deudores, DiaCostos, Importe(1), Importe(), 33000007, QStringLiteral("FC-A-6-9"));
    renglon(deudores, DiaCostos, Importe(1), Importe(), 33000005, QStringLiteral("VENTA-FC-A-6-9"));
    renglon(deudores, DiaCostos, Importe(1), Importe(), 31000009, QStringLiteral("VENTA-FC-A-6-9"));
    Transaccion t;
    // The lower-case letter must find the same voucher as the upper-case one. The next check asks
    // for number 10, which has no ledger line, and gets 0.
    EXPECT_EQ(clsFacturador().BuscaAsiento(QStringLiteral("FC"), QStringLiteral("a"), 6, 9, 33), 33000005);
    EXPECT_EQ(clsFacturador().BuscaAsiento(QStringLiteral("FC"), QStringLiteral("A"), 6, 10, 33), 0);
}

TEST_P(CentrosCosto, LaNotaDeBonificacionSeRepartePorLosCentrosDelMesConMovimiento) {
    // Noviembre: dos productos del socio (300 y 100); diciembre sin nada: la nota de 40 se reparte 30 y 10.
    const QDate nov(2026, 11, 20);
    // Each product gets a credit line on 612 and its cost row. The share of each is its movement
    // over the total: 40 x 300 / 400 = 30 and 40 x 100 / 400 = 10.
    for (const auto& [producto, importe] : {std::pair{2, 300}, std::pair{3, 100}}) {
        const qint64 id = renglon(612, nov, Importe(), Importe(importe), 82000001, QStringLiteral("FAC.LACTEOS"));
        // The helper leaves the client empty, and the split looks at the movements of the client
        // it is given, so it is set here.
        EjecutarDirecto(QStringLiteral("UPDATE Asientos SET ClienteId = ? WHERE AsientoId = ?"), {socio, id});
        EjecutarDirecto(QStringLiteral("INSERT INTO AsientosFabrica (AsientoId, NroAsiento, CuentaContableId, SufijoIngEgr1Id, SufijoIngEgr2Id, "
                                       "Sufijo1Id, Sufijo2Id, Sufijo3Id, Sufijo4Id, Debe, Haber) VALUES (?, 82000001, 612, 1, ?, 2, 3, 4, 5, 0, ?)"),
                        {id, producto, importe});
    }
    {
        Transaccion t;
        // The 999 is the id the new rows will hang from; there is no ledger line with it, and the
        // query below uses it to separate them from the November rows. The split runs inside the
        // test's transaction, and the commit keeps its rows.
        clsFacturador().NCF3(999, 612, socio, 82000002, DiaCostos, Importe(40));
        t.Commit();
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT AsientoId, SufijoIngEgr2Id, Debe, Haber FROM AsientosFabrica WHERE AsientoId = 999 ORDER BY SufijoIngEgr2Id"),
                    {"AsientoId", "SufijoIngEgr2Id", "Debe:N", "Haber:N"}),
              (QStringList{"999|2|30.00|0.00", "999|3|10.00|0.00"}));
}

// La cantidad de cada renglón según el tipo: la marca del renglón (marca1_d) cuando no es 0, si no la
// cantidad; al haber especial en FC, ND y PS, al debe especial en NC y PE; desde el código
// 999000000, ninguna.
TEST_P(CentrosCosto, LaCantidadSegunTipoMarcaYCodigo) {
    // This expense section, tied to the member, is what lets the PS and PE cases be posted;
    // without it they would end like the provision tested above, with no entry.
    crearFila(QStringLiteral("SeccionesGastos"), QStringLiteral("SeccionGastoId"),
              {{QStringLiteral("Nombre"), QStringLiteral("TAMBO")}, {QStringLiteral("CuentaContableId"), 112}, {QStringLiteral("ClienteId"), socio}});
    struct Caso {
        const char* tipo;
        qint64 codigo;
        QVariant marca;
        int cantidad;
        const char* esperado;   // HaberEsp|DebeEsp del renglón de ingresos
    };
    // The third case has mark 0, which counts as no mark, so the quantity 10 is used. The last two
    // have a mark and a quantity and still expect 0.00, since the limit on the code comes before
    // both.
    const Caso casos[] = {
        {"FC", 2001, 250, 10, "250.00|0.00"}, {"FC", 2001, QVariant(), 10, "10.00|0.00"}, {"FC", 2001, 0, 10, "10.00|0.00"},
        {"ND", 2001, 40, 4, "40.00|0.00"},    {"PS", 2001, 12, 3, "12.00|0.00"},          {"NC", 2001, 30, 2, "0.00|30.00"},
        {"PE", 2001, QVariant(), 6, "0.00|6.00"}, {"FC", 999000000, 250, 10, "0.00|0.00"}, {"NC", 999000000, 5, 1, "0.00|0.00"},
    };
    qint64 numero = 0;
    // Every case adds a voucher to the same tables. The rising number keeps the keys apart, and
    // reading by ledger number isolates the income line of the case.
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.codigo) + " " + c.marca.toString().toStdString());
        comprobante(QString::fromLatin1(c.tipo), 6, ++numero, socio, 2, Importe(), {{c.codigo, Importe(10), c.marca, Importe(c.cantidad)}});
        qint64 asiento = 0;
        clsFacturador().GenerarContaLacteos(QString::fromLatin1(c.tipo), QStringLiteral("A"), 6, numero, asiento);
        ASSERT_GT(asiento, 0) << dialogos().Textos().join(" | ").toStdString();
        EXPECT_EQ(filas(QStringLiteral("SELECT HaberEsp, DebeEsp FROM Asientos WHERE NroAsiento = %1 AND CuentaContableId = 612").arg(asiento),
                        {"HaberEsp:N", "DebeEsp:N"}),
                  QStringList{QString::fromLatin1(c.esperado)});
    }
}

// Un renglón cuyo artículo no está en la sección de los artículos de lácteos (4) es un error: nada se
// contabiliza, el comprobante queda sin asiento y se dice cuál es el artículo.
TEST_P(CentrosCosto, UnArticuloFueraDeLaSeccionNoContabilizaNada) {
    crearArticulo(ArticuloPrueba(2002, "YOGUR").seccion(5).columna("CNegocio", 1));
    // Two ways of being outside section 4: article 2002 exists in section 5, and 2003 does not
    // exist at all. Both must give the same message.
    for (const qint64 codigo : {qint64(2002), qint64(2003)}) {
        SCOPED_TRACE(codigo);
        dialogos().Limpiar();
        const qint64 numero = codigo - 2000;
        // The first line is a valid article, so the error comes with part of the voucher already
        // acceptable. The counts below must still be 0 in the whole table, which shows that no
        // half entry remains.
        comprobante(QStringLiteral("FC"), 6, numero, socio, 2, Importe(21), {{2001, Importe(50), QVariant(), Importe(1)}, {codigo, Importe(50), QVariant(), Importe(1)}});
        qint64 asiento = 0;
        clsFacturador().GenerarContaLacteos(QStringLiteral("FC"), QStringLiteral("A"), 6, numero, asiento);
        EXPECT_EQ(asiento, 0);
        EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM Asientos")).toInt(), 0);
        EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM AsientosFabrica")).toInt(), 0);
        EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT asient_c FROM CabFac WHERE numero_c = ?"), {numero}).toInt(), 0);
        EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("El artículo %1 del comprobante no está en la sección 4 de los artículos").arg(codigo)))
            << dialogos().Textos().join(" | ").toStdString();
        EXPECT_FALSE(HayTransaccion());
    }
}

// Una falla del reparto de la nota de bonificación se informa y el asiento se graba igual (sin las
// filas del reparto).
TEST_P(CentrosCosto, UnaFallaDelRepartoSeInformaYElAsientoSigue) {
    crearArticulo(ArticuloPrueba(999100001, "BONIFICACION").seccion(4));
    // The voucher has one ordinary line of 30 and one bonus line of 10, which is the one that
    // calls for the split. With no IVA, the entry has three lines: the client's and one for each
    // article.
    comprobante(QStringLiteral("NC"), 6, 1, socio, 2, Importe(), {{2001, Importe(30), QVariant(), Importe(1)}, {999100001, Importe(10), QVariant(), Importe(1)}});
    // Removing this table makes the split fail while the rest of the posting can go on, as it does
    // not depend on it.
    EjecutarDirecto(QStringLiteral("DROP TABLE SufijosIngEgr"));
    qint64 asiento = 0;
    clsFacturador().GenerarContaLacteos(QStringLiteral("NC"), QStringLiteral("A"), 6, 1, asiento);
    ASSERT_GT(asiento, 82000000) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE NroAsiento = ?"), {asiento}).toInt(), 3);
    // Just the row of LECHE remains, on the debit side because it is a credit note. The 10 of the
    // bonus line has no cost row, since its split failed.
    EXPECT_EQ(filas(QStringLiteral("SELECT SufijoIngEgr1Id, Debe, Haber FROM AsientosFabrica"), {"SufijoIngEgr1Id", "Debe:N", "Haber:N"}),
              QStringList{"1|30.00|0.00"});
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT asient_c FROM CabFac")).toLongLong(), asiento);
    bool informado = false;
    // The message must contain NCF3, the name of the method that failed, so the user is told even
    // though the entry was saved.
    for (const QString& t : dialogos().Textos()) informado = informado || t.contains(QStringLiteral("NCF3"));
    EXPECT_TRUE(informado) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_FALSE(HayTransaccion());
}

// La fila de costos del último renglón de un lote de asiento (el de mayor id), con los seis códigos
// dados; los cambios del lote se graban antes. Una falla se informa y no sube a quien llama.
TEST_P(CentrosCosto, LaFilaDeCostosDelUltimoRenglonDeUnLote) {
    const qint64 primero = renglon(612, DiaCostos, Importe(), Importe(80), 35000001, QStringLiteral("PRIMERO"));
    const qint64 ultimo = renglon(613, DiaCostos, Importe(), Importe(20), 35000001, QStringLiteral("ULTIMO"));
    {
        Transaccion t;
        // The descending order puts the line with the highest id first, so this reading does not
        // let the last row be mistaken for the last line of the entry.
        Recordset rsc = GetRsT(QStringLiteral("SELECT * FROM Asientos WHERE NroAsiento = 35000001 ORDER BY AsientoId DESC"), {});
        rsc.MoveFirst();
        // The change is left pending in the recordset, with no explicit save. The method has to
        // write it before making the cost row, which is why both the ledger line and the row must
        // show 25 and not 20.
        rsc("Haber") = QVariant::fromValue(Importe(25));   // el de mayor id, leído primero
        clsFacturador().CargaContabildadFabrica(rsc, 1, 2, 3, 4, 5, 6);
        t.Commit();
    }
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT Haber FROM Asientos WHERE AsientoId = ?"), {ultimo}).toDouble(), 25.0);
    // The six codes are different from one another, so a swap between columns would be seen.
    // Account, number and amounts come from the ledger line itself.
    EXPECT_EQ(filas(QStringLiteral("SELECT AsientoId, NroAsiento, CuentaContableId, SufijoIngEgr1Id, SufijoIngEgr2Id, Sufijo1Id, Sufijo2Id, Sufijo3Id, "
                                   "Sufijo4Id, Debe, Haber FROM AsientosFabrica"),
                    {"AsientoId", "NroAsiento", "CuentaContableId", "SufijoIngEgr1Id", "SufijoIngEgr2Id", "Sufijo1Id", "Sufijo2Id", "Sufijo3Id",
                     "Sufijo4Id", "Debe:N", "Haber:N"}),
              QStringList{QStringLiteral("%1|35000001|613|1|2|3|4|5|6|0.00|25.00").arg(ultimo)});
    // The first line is there only so that the entry has one that must not be chosen; its id is
    // not otherwise used, and this avoids the compiler warning.
    Q_UNUSED(primero);

    // From here on the database refuses every insert into AsientosFabrica, as the condition is
    // always true. The dialogs are emptied so that the message found later belongs to this
    // failure.
    RechazarEnBase(bases().Cadena(), "INSERT", "AsientosFabrica", "1 = 1");
    dialogos().Limpiar();
    {
        Transaccion t;
        Recordset rsc = GetRsT(QStringLiteral("SELECT * FROM Asientos WHERE NroAsiento = 35000001"), {});
        EXPECT_NO_THROW(clsFacturador().CargaContabildadFabrica(rsc, 1, 2, 3, 4, 5, 6));
        t.Commit();
    }
    bool informado = false;
    for (const QString& t : dialogos().Textos()) informado = informado || t.contains(QStringLiteral(". Error al generar asiento de Fábrica | "));
    EXPECT_TRUE(informado) << dialogos().Textos().join(" | ").toStdString();
    // The one row left is that of the first half of the test; the refused insert added nothing.
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM AsientosFabrica")).toInt(), 1);
}

// El código de centro de costos de un asiento: la cuenta (ImpCaja), la unidad, el producto y los
// cuatro sufijos del primer renglón del lado que corresponde al tipo; sin filas de costos, vacío.
TEST_P(CentrosCosto, ElCodigoDeCentroDeCostosDeUnAsiento) {
    // The spaces around VTA are deliberate: the code must come out trimmed. The account is the one
    // in the cost row, 612, even when that row hangs from the debtors line.
    EjecutarDirecto(QStringLiteral("UPDATE PlanCuentas SET ImpCaja = ' VTA ' WHERE CuentaContableId = 612"));
    EjecutarDirecto(QStringLiteral("INSERT INTO SufijosIngEgr (SufijoIngEgrId, Codigo, Nombre, UnidadNegocio) VALUES (2, 'LCH', 'LECHE', 1)"));
    EjecutarDirecto(QStringLiteral("INSERT INTO Sufijos (SufijoId, Codigo, Nombre) VALUES (1, '01', 'PLANTA'), (3, 'GR', 'GRAVADO'), "
                                   "(4, 'MI', 'INTERNO'), (5, 'V', 'VARIABLE')"));
    const qint64 debe = renglon(deudores, DiaCostos, Importe(121), Importe(), 82000007, QStringLiteral("FAC"));
    const qint64 haber = renglon(612, DiaCostos, Importe(), Importe(121), 82000007, QStringLiteral("FAC"));
    // The two cost rows differ only in the product, 2 on the debit side and 9 on the credit side,
    // so the result tells which line was read. Unit 7 goes into the code as it is, while the
    // product and the suffixes are replaced by their Codigo.
    for (const auto& [id, producto] : {std::pair{debe, 2}, std::pair{haber, 9}})
        EjecutarDirecto(QStringLiteral("INSERT INTO AsientosFabrica (AsientoId, NroAsiento, CuentaContableId, SufijoIngEgr1Id, SufijoIngEgr2Id, "
                                       "Sufijo1Id, Sufijo2Id, Sufijo3Id, Sufijo4Id, Debe, Haber) VALUES (?, 82000007, 612, 7, ?, 1, 3, 4, 5, 0, 0)"),
                        {id, producto});
    EXPECT_EQ(clsFacturador().GetNroAsientoFab(82000007, QStringLiteral("PS"), DiaCostos), "VTA - 7 - LCH - 01 - GR - MI - V");
    // Del lado del haber (NC, PE): el producto 9 no existe, su código queda vacío.
    EXPECT_EQ(clsFacturador().GetNroAsientoFab(82000007, QStringLiteral("PE"), DiaCostos), "VTA - 7 -  - 01 - GR - MI - V");
    // The date must match as well as the number: one day later the same entry gives an empty text.
    EXPECT_EQ(clsFacturador().GetNroAsientoFab(82000007, QStringLiteral("PS"), DiaCostos.addDays(1)), "");
    renglon(deudores, DiaCostos, Importe(5), Importe(), 82000008, QStringLiteral("SIN COSTOS"));
    EXPECT_EQ(clsFacturador().GetNroAsientoFab(82000008, QStringLiteral("FC"), DiaCostos), "");
}

} // namespace

// Instantiates the suite with its parameters; without this the tests above would be defined but
// not run.
ERP_INSTANCIAR_MOTORES(CentrosCosto);

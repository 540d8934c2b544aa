// Creación y anulación de comprobantes de venta: la nota de débito con todas sus filas, los renglones
// por clase (exento, pesado, con origen, provisión, remito, contado), los rechazos que no dejan
// nada y la anulación que devuelve stock, pendientes, IVA, cuenta corriente y asiento, también según
// las opciones de la instalación.
#include "ArticulosPrueba.h"
#include "AutorizacionPrueba.h"
#include "CerealesPrueba.h"
#include "ComprobantesPrueba.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "PlanPrueba.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/clsFacturador.h"
#include <functional>

using namespace basConexiones;
using PantallaPrueba::Mostro;

namespace {

// Fixed sale date shared by the clock, the dates of each request and the date passed to
// AnularComprobante. The annulment looks a document up by its date too, and one test expects the
// text "14/12/2026", so changing this day means changing that message as well.
const QDate DiaVenta(2026, 12, 14);

// Fixture for documents that clsFacturador itself creates, so it sets up all that a creation
// reads: accounts, user options, counters, VAT rates, price list, customers, articles and stock.
// The tests then call GetGeneraComprobante or AnularComprobante and compare the rows left in the
// database. TEST_P runs each of them once per engine listed by the macro at the end.
class ComprobantesVenta : public PruebaConSistema {
protected:
    // The order matters here. The accounts come first because their ids go into Parametros, option
    // 31, the customer category and the articles. The user id is set before opciones(), which ends
    // by loading that user's settings. The stock comes last because it needs the article ids and
    // the deposits.
    void SetUp() override {
        PruebaConSistema::SetUp();
        Opciones::Limpiar();
        Entorno::SetReloj([] { return QDateTime(DiaVenta, QTime(10, 0)); });
        Sistema().UsuarioId = 7;
        ventas = crearCuenta(CuentaPrueba("41010001", "VENTAS"));
        compras = crearCuenta(CuentaPrueba("51010001", "COMPRAS"));
        deudores = crearCuenta(CuentaPrueba("11030001", "DEUDORES"));
        ivaVentas = crearCuenta(CuentaPrueba("21040001", "IVA DEBITO"));
        internos = crearCuenta(CuentaPrueba("21040002", "IMPUESTOS INTERNOS"));
        caja = crearCuenta(CuentaPrueba("11010001", "CAJA"));
        banco = crearCuenta(CuentaPrueba("11020001", "BANCO"));
        // The UPDATE goes straight to the table, so AbrirRs follows it to make Sistema() read the
        // row again. The tests that change Parametros later repeat this same pair of steps.
        EjecutarDirecto(QStringLiteral("UPDATE Parametros SET ventasctacontableimpint = ?, ventasctacontableivainsc = ?"), {internos, ivaVentas});
        Sistema().AbrirRs();
        // The number after the colon is the document type that ends up in the rows: "ND A:13"
        // gives tipcom_c 13 and TipoComprobanteId 13. Option 29 is the prefix of the accounting
        // entry, so "33" with a counter at 1 gives 33000001. Option 31 is the account that takes a
        // cash sale with no forms of payment.
        opciones({{7, "S"}, {26, "FACTURA A:11"}, {27, "FACTURA B:12"}, {61, "ND A:13"}, {62, "ND B:14"}, {63, "REMITO:15"},
                  {65, "PROVISION:16"}, {29, "33"}, {31, QString::number(caja)}});
        // The counters hold the next number to use. Starting at 1 with point of sale 6, the first
        // debit note is ND-A-6-1 and numnda is left at 2. Letters A and B of the invoice count
        // apart, so FC-B-6-1 and FC-A-6-1 can appear in the same test.
        crearNumeradores(NumeradoresPrueba(7)
                             .sucurs(6)
                             .contador("numfca", 1)
                             .contador("numfcb", 1)
                             .contador("numnda", 1)
                             .contador("numndb", 1)
                             .contador("numrem", 1)
                             .contador("numpin", 1)
                             .contador("NumAsiento", 1));
        // The rate table is emptied and filled again so that the ids are known: the articles below
        // refer to 1 as exempt and to 3 as 21%.
        EjecutarDirecto(QStringLiteral("DELETE FROM AFIPIVA"));
        EjecutarDirecto(QStringLiteral("INSERT INTO AFIPIVA (AfipIvaId, nombre, ivains) VALUES (1, 'EXENTO', 0), (2, '10.5%', 10.5), "
                                       "(3, '21%', 21), (4, '27%', 27)"));
        crearLista(1, QStringLiteral("GENERAL"));
        crearSubLista(1, 1, QStringLiteral("CONTADO"));
        crearDeposito(1, QStringLiteral("CENTRAL"));
        crearDeposito(2, QStringLiteral("SUCURSAL"));
        const qint64 socios = crearCategoria(CategoriaPrueba("SOCIOS").cuenta(deudores));
        // The value of afipresponsableid decides the letter of the invoice. With 1, PEREZ gets
        // letter A; with 5, GOMEZ gets letter B.
        perez = crearCliente(ClientePrueba("PEREZ JUAN").categoria(socios).columna(QStringLiteral("afipresponsableid"), 1));
        gomez = crearCliente(ClientePrueba("GOMEZ ANA").categoria(socios).columna(QStringLiteral("afipresponsableid"), 5));
        // Customer number 100000 must exist for the annulments: the VAT row of a cancelled
        // document is moved to this customer with its amounts at zero, instead of staying with the
        // buyer.
        crearCliente(ClientePrueba("ANULADOS").nro(100000));
        art21 = articulo(101, "SERVICIO", 3, 100);
        exento = articulo(102, "EXENTO", 1, 50);
        // Article sold by weight: its price of 10 is per unit of weight, while the stock goes down
        // by the quantity. A line of 3 pieces weighing 2.5 is therefore worth 25 before VAT and
        // takes 3 from stock.
        pesado = crearArticulo(ArticuloPrueba(103, "QUESO")
                                   .columna("impvenid", ventas)
                                   .columna("impcomid", compras)
                                   .columna("tomapesaje", "SI")
                                   .precio(1, 1, 10));
        // Exempt article with an internal tax of 5, which is an amount per unit and not a
        // percentage: one unit at 20 gives a line total of 25, with the 20 counted as exempt.
        interno = crearArticulo(ArticuloPrueba(104, "CIGARRILLOS").columna("afipivaid", 1).columna("impvenid", ventas).columna("impcomid", compras)
                                    .columna("IMPINT", 5)
                                    .precio(1, 1, 20));
        // Each article starts with 100 units in both deposits. The figures of the tests, such as
        // 99, 97, 96 or 98, come from this number.
        for (qint64 a : {art21, exento, pesado, interno})
            for (int d : {1, 2}) crearStock(a, d, Importe(100));
    }
    // The clock and the options are set through static functions, so they would outlast this
    // fixture and reach the next test if they were not put back here. It is done before the base
    // class takes down the environment.
    void TearDown() override {
        Entorno::SetReloj({});
        Opciones::Limpiar();
        limpiarOpcionesUsuario();
        PruebaConSistema::TearDown();
    }
    /// Las opciones del usuario 7 en la base de seguridad (la creación las vuelve a leer).
    static void opciones(const std::vector<std::pair<int, QString>>& valores) {
        // Deleting before inserting lets a test call this again for one item and replace its
        // value, as the rejection cases do with option 31. Items that are not in the list keep
        // what they had.
        for (const auto& [n, v] : valores) {
            EjecutarDirecto(QStringLiteral("DELETE FROM configuser WHERE usuarioid = 7 AND item = ?"), {n}, Sistema().strBaseSistema);
            EjecutarDirecto(QStringLiteral("INSERT INTO configuser (usuarioid, item, Estado) VALUES (7, ?, ?)"), {n, v}, Sistema().strBaseSistema);
        }
        // The rows alone are not enough: the loaded copy of the settings has to be refreshed after
        // writing them.
        basFunciones::CargarConfigUsuario();
    }
    // Creates an article with price list 1, sublist 1 and both accounts set. The accounts are
    // needed because a creation is refused when one of them is missing, so call this only after
    // SetUp has filled ventas and compras.
    qint64 articulo(qint64 codigo, const char* nombre, int iva, int precio) {
        return crearArticulo(ArticuloPrueba(codigo, QString::fromLatin1(nombre))
                                 .columna("afipivaid", iva)
                                 .columna("impvenid", ventas)
                                 .columna("impcomid", compras)
                                 .precio(1, 1, Importe(precio)));
    }
    /// Un pedido de un renglón por artículo (cantidad, precio final con IVA; 0 = el de la lista).
    PedidoComprobante pedido(const QString& tipo, qint64 cliente, const std::vector<std::tuple<qint64, Importe, Importe>>& renglones) {
        // The lines of a request are parallel lists: position i of each list describes line i.
        // Each pass of the loop appends one value to all of them, and tests later overwrite single
        // positions, such as ArtPeso[1] or TipoPte[0]. A new per-line list has to be appended here
        // too, or the lengths will differ.
        PedidoComprobante p;
        p.Clienteid = cliente;
        p.TipoFacturaEmitir = tipo;
        p.FechaEmision = p.FechaPerDesde = p.FechaPerHasta = DiaVenta;
        p.FechaVencimiento = DiaVenta.addDays(30);
        for (const auto& [id, cant, pre] : renglones) {
            p.ArtId << id;
            p.ArtCant << cant;
            p.ArtPeso << Importe();
            p.ArtPre << pre;
            p.ArtDto << Importe();
            // An empty type with zeros for point and number means that the line has no source
            // document. A test that wants one fills in type, letter, point and number for that
            // position.
            p.TipoPte << QString();
            p.LetraPte << QString();
            p.SucursPte << 0;
            p.NumeroPte << 0;
            p.SubNumPte << 0;
        }
        return p;
    }
    /// Las filas de una consulta como "a|b|c": los números sin ceros de más (igual en los dos motores).
    static QStringList filas(const QString& sql) {
        QStringList r;
        for (Recordset rs = GetRs(sql); !rs.Eof(); rs.MoveNext()) {
            QStringList celdas;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                // A null gives an empty cell, the same as an empty text. Anything that reads as a
                // number is treated as one, even if the engine returned it as text, so a stored
                // "0001" would be shown as "1".
                const QVariant v = rs.Valor(i);
                bool numero = false;
                v.toString().toDouble(&numero);
                if (v.isNull()) celdas << QString();
                else if (numero || v.typeId() == QMetaType::Double || v.userType() == qMetaTypeId<Importe>()) {
                    // Four decimals are written and then trimmed: "5.2500" becomes "5.25" and
                    // "100.0000" becomes "100." and then "100". The fixed decimals are what makes
                    // the loop right, since the point stops it before it can eat the zeros of a
                    // whole number such as 100.
                    QString t = Importe::Desde(v).Texto(4);
                    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
                    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
                    celdas << t;
                } else celdas << v.toString().trimmed();
            }
            r << celdas.join(QLatin1Char('|'));
        }
        return r;
    }
    /// Todo lo que una creación rechazada no puede tocar.
    static QStringList foto() {
        // Row counts for six tables, the counters of user 7 and the full stock, as text lines that
        // can be compared with EXPECT_EQ. The counts show rows added or removed but not changed
        // values, so a test that cares about amounts or states compares those on its own, as
        // UnaFallaEnLaAnulacionDeshaceTodo does.
        QStringList f;
        for (const char* t : {"CabFac", "DetFac", "TotFac", "Asientos", "IVA", "CtaCte"})
            f << QStringLiteral("%1 %2").arg(QString::fromLatin1(t)).arg(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(t))).toLongLong());
        f << filas(QStringLiteral("SELECT numnda, numfca, numfcb, numpin, numrem, NumAsiento FROM %1 WHERE coduse = 7")
                       .arg(Tabla(Sistema().strBaseSistema, QStringLiteral("numeros"))));
        f << filas(QStringLiteral("SELECT ArticuloFacId, DepositoId, StkActual FROM StockFac ORDER BY ArticuloFacId, DepositoId"));
        return f;
    }
    /// Cada asiento cuadra al centavo.
    static void cuadra(qint64 asiento) {
        // Debits minus credits of one entry. If the entry has no rows, SUM is NULL and converts to
        // 0.0, so a number that was used up without any rows passes too; the loop that checks
        // 33000001 to 33000006 counts on that for the provision.
        EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT SUM(Debe) - SUM(Haber) FROM Asientos WHERE NroAsiento = ?"), {asiento}).toDouble(), 0.0)
            << asiento;
    }
    // Ids returned by the database, not codes. The requests take the id (art21), while codart_d in
    // the rows shows the code (101), so the two must not be mixed in the expected values.
    qint64 ventas = 0, compras = 0, deudores = 0, ivaVentas = 0, internos = 0, caja = 0, banco = 0;
    qint64 perez = 0, gomez = 0, art21 = 0, exento = 0, pesado = 0, interno = 0;
};

// Follows one simple document through each table it writes. The price of 121 is final, so the net
// amount is 121 / 1.21 = 100 and the VAT is 21; the same three figures have to appear in the line,
// the totals, the VAT book, the entry and the current account.
TEST_P(ComprobantesVenta, LaNotaDeDebitoDe121GrabaTodasSusFilas) {
    const QString r = clsFacturador().GetGeneraComprobante(pedido("ND", perez, {{art21, Importe(1), Importe(121)}}));
    ASSERT_EQ(r, "ND-A-6-1") << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(filas("SELECT tipooo_c, letraa_c, sucurs_c, numero_c, formaa_c, movstk_c, estado_c, tipcom_c, asient_c, depositoid_c, usuarioid_c "
                    "FROM CabFac"),
              QStringList{"ND|A|6|1|2|S|A|13|33000001|1|7"});
    EXPECT_EQ(filas("SELECT codart_d, cantid_d, presde_d, precde_d, totall_d, tgravad_d, texento_d, tiva21_d, movstk_d, penrem_d, penfac_d, "
                    "penacr_d, subnum_d, pesaje_d FROM DetFac"),
              QStringList{"101|1|100|100|121|100|0|21|SI|1|1|1|1|N"});
    EXPECT_EQ(filas("SELECT gravad_t, ivains_t, exento_t, totall_t, saldoo_t, iva21_t, basImp21_t, total21_t, iva105_t, estado_t FROM TotFac"),
              QStringList{"100|21|0|121|121|21|100|121|0|A"});
    EXPECT_EQ(filas("SELECT CuentaContableId, Gravado, IVAInsc, Total, IVAInscPje, Exento, TipoComprobanteId, Prefijo, Nro, NroAsiento FROM IVA"),
              QStringList{QStringLiteral("%1|100|21|121|21|0|13|6|1|33000001").arg(ivaVentas)});
    // Ordering by AsientoId also fixes the order in which the rows are written: sales 100 and VAT
    // 21 as credits, then the customer's 121 as debit. The concept carries the name of the
    // document, which the annulment can later use to find the entry.
    EXPECT_EQ(filas("SELECT CuentaContableId, Debe, Haber, Concepto, NotaExplicativa FROM Asientos ORDER BY AsientoId"),
              (QStringList{QStringLiteral("%1|0|100|ND-A-6-1|Factura A").arg(ventas), QStringLiteral("%1|0|21|ND-A-6-1|Factura -A").arg(ivaVentas),
                           QStringLiteral("%1|121|0|ND-A-6-1|Factura - A").arg(deudores)}));
    EXPECT_EQ(filas("SELECT Importe, DH, Gravado, Alicuota, TipoComprobanteId, Letra, Prefijo, Nro, NroAsiento FROM CtaCte"),
              QStringList{"121|1|100|21|13|A|6|1|33000001"});
    // Both counters moved on by one, from 1 to 2, which shows that they keep the next free number
    // and not the last one used.
    EXPECT_EQ(contadorUsuario(7, "numnda").toLongLong(), 2);
    EXPECT_EQ(contadorUsuario(7, "NumAsiento").toLongLong(), 2);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT StkActual FROM StockFac WHERE ArticuloFacId = ? AND DepositoId = 1"), {art21}).toDouble(), 99.0);
    cuadra(33000001);
}

TEST_P(ComprobantesVenta, CadaClaseDeRenglonYDeComprobante) {
    // Exento con impuesto interno y pesado a cuenta de una FC B; una provisión sin "G"; un remito;
    // una venta de contado con y sin formas de pago.
    PedidoComprobante fc = pedido("FC", gomez, {{exento, Importe(2), Importe()}, {pesado, Importe(3), Importe()}, {interno, Importe(1), Importe()}});
    // Position 1 is the article sold by weight, so this must stay in step with the order of the
    // lines above. The other two lines keep their empty weight and are priced by quantity.
    fc.ArtPeso[1] = Importe::DesdeTexto(QStringLiteral("2.5"));
    fc.DepositoId = 2;
    ASSERT_EQ(clsFacturador().GetGeneraComprobante(fc), "FC-B-6-1");
    // Exempt: 2 x 50 = 100. By weight: 2.5 x 10 = 25, plus 21% = 5.25, total 30.25. With internal
    // tax: 20 exempt plus 5, total 25. Together they make the 155.25 checked in TotFac.
    EXPECT_EQ(filas("SELECT codart_d, tgravad_d, texento_d, tiva21_d, impint_d, totall_d FROM DetFac ORDER BY subnum_d"),
              (QStringList{"102|0|100|0|0|100", "103|25|0|5.25|0|30.25", "104|0|20|0|5|25"}));
    // One VAT row per rate. The 21% row has 25 + 5.25 and also carries the internal tax of 5,
    // which gives 35.25; the exempt row adds up 100 + 20 = 120. The two totals make 155.25, the
    // same as the document.
    EXPECT_EQ(filas("SELECT Exento, Gravado, IVAInsc, Total, ImpInterno FROM IVA ORDER BY IvaId"),
              (QStringList{"0|25|5.25|35.25|5", "120|0|0|120|0"}));
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT totall_t FROM TotFac")).toDouble(), 155.25);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT StkActual FROM StockFac WHERE ArticuloFacId = ? AND DepositoId = 2"), {pesado}).toDouble(), 97.0)
        << "el stock baja por la cantidad, no por el peso";
    cuadra(33000001);

    // This provision takes the entry number 33000002 and stores it in its header, yet writes no
    // rows in Asientos. The numbering therefore has a gap that the later checks in this test must
    // allow for.
    ASSERT_EQ(clsFacturador().GetGeneraComprobante(pedido("PS", perez, {{art21, Importe(1), Importe()}})), "PS-A-6-1");
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE NroAsiento = 33000002")).toInt(), 0);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT asient_c FROM CabFac WHERE tipooo_c = 'PS'")).toLongLong(), 33000002) << "el asiento se consume";

    PedidoComprobante rs = pedido("RS", perez, {{art21, Importe(4), Importe()}});
    ASSERT_EQ(clsFacturador().GetGeneraComprobante(rs), "RS-R-6-1");
    EXPECT_EQ(contadorUsuario(7, "numrem").toLongLong(), 2);
    EXPECT_EQ(filas("SELECT penrem_d, penfac_d, movstk_d FROM DetFac WHERE tipooo_d = 'RS'"), QStringList{"4|0|SI"});
    // The delivery note is created with 4 pending in penrem_d and 0 in penfac_d. The pending
    // amount to invoice is set by hand so that the next invoice has something to take: 4 - 3
    // leaves 1.
    EjecutarDirecto(QStringLiteral("UPDATE DetFac SET penfac_d = 4 WHERE tipooo_d = 'RS'"));

    // Una factura con el remito como origen no mueve stock y baja su pendiente.
    PedidoComprobante desdeRemito = pedido("FC", perez, {{art21, Importe(3), Importe()}});
    // Here the source is given line by line, through the four lists that name the document. The
    // other way is remfac, one text for the whole request, which the annulment tests use. In this
    // case the line ends up with remfac_d "RS-R-6-1", built from the four values.
    desdeRemito.TipoPte[0] = QStringLiteral("RS");
    desdeRemito.LetraPte[0] = QStringLiteral("R");
    desdeRemito.SucursPte[0] = 6;
    desdeRemito.NumeroPte[0] = 1;
    // The stock is read just before the invoice and compared afterwards, since the provision and
    // the delivery note come earlier in this test. The delivery note already moved the goods, so
    // the invoice line is marked NO and the figure must not change.
    const QString stockAntes = ValorConsulta(QStringLiteral("SELECT StkActual FROM StockFac WHERE ArticuloFacId = ? AND DepositoId = 1"), {art21}).toString();
    ASSERT_EQ(clsFacturador().GetGeneraComprobante(desdeRemito), "FC-A-6-1");
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT penfac_d FROM DetFac WHERE tipooo_d = 'RS'")).toDouble(), 1.0);
    EXPECT_EQ(filas("SELECT movstk_d, remfac_d FROM DetFac WHERE tipooo_d = 'FC' AND letraa_d = 'A'"), QStringList{"NO|RS-R-6-1"});
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT StkActual FROM StockFac WHERE ArticuloFacId = ? AND DepositoId = 1"), {art21}).toString(), stockAntes);

    // Contado: sin formas, a la caja de la opción 31; con formas, una línea por forma.
    PedidoComprobante contado = pedido("FC", perez, {{art21, Importe(1), Importe()}});
    contado.Contado = true;
    ASSERT_EQ(clsFacturador().GetGeneraComprobante(contado), "FC-A-6-2");
    EXPECT_EQ(filas("SELECT CuentaContableId, Debe FROM Asientos WHERE NroAsiento = 33000005 AND Debe > 0"), QStringList{QStringLiteral("%1|121").arg(caja)});
    // The three lists are parallel, one position per form of payment, and the amounts add up to
    // the total of the invoice: 100 + 21 = 121. The same request is sent again with these forms
    // and gets the next number, 3.
    contado.FPCtaCble = {caja, banco};
    contado.FPCodigo = {QStringLiteral("11010001"), QStringLiteral("11020001")};
    contado.FPImporte = {Importe(100), Importe(21)};
    ASSERT_EQ(clsFacturador().GetGeneraComprobante(contado), "FC-A-6-3");
    EXPECT_EQ(filas("SELECT CuentaContableId, Debe FROM Asientos WHERE NroAsiento = 33000006 AND Debe > 0 ORDER BY AsientoId"),
              (QStringList{QStringLiteral("%1|100").arg(caja), QStringLiteral("%1|21").arg(banco)}));
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM CtaCte WHERE Nro IN (2, 3) AND Letra = 'A'")).toInt(), 0) << "contado: sin cuenta corriente";
    // The six documents of this test took one entry number each: the B invoice 1, the provision 2,
    // the delivery note 3, the invoice from it 4 and the two cash sales 5 and 6. Adding a document
    // in the middle shifts the numbers used above.
    for (qint64 a = 33000001; a <= 33000006; ++a) cuadra(a);
}

TEST_P(ComprobantesVenta, LosRechazosNoDejanNada) {
    // Each case changes one thing, either in the request or in the database, and names the message
    // that has to appear. The rest of the request is valid, so the creation can only stop for that
    // reason.
    struct Caso {
        const char* nombre;
        std::function<void(PedidoComprobante&)> preparar;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"cliente", [](PedidoComprobante& p) { p.Clienteid = 999999; }, "No existe cliente"},
        {"tipo", [](PedidoComprobante& p) { p.TipoFacturaEmitir = "NC"; }, "la Función GetGeneraComprobante no contempla este tipo de comprobante NC"},
        {"precio", [](PedidoComprobante& p) { p.ListaId = 7; }, "El artículo SERVICIO no tiene precio en la lista 7 (sublista 1)"},
        {"cuentas", [this](PedidoComprobante&) { EjecutarDirecto(QStringLiteral("UPDATE ArticulosFac SET impcomid = 0 WHERE ArticuloFacId = ?"), {exento}); },
         "El artículos EXENTO no tiene asociados cuentas contables"},
        {"iva", [](PedidoComprobante&) { EjecutarDirecto(QStringLiteral("UPDATE Parametros SET ventasctacontableivainsc = 0")); Sistema().AbrirRs(); },
         "El parámetro 'ventasctacontableivainsc' no tiene asignada una Cuenta Contable de Iva Ventas. El sistema cancelará la operación, verifique"},
        {"categoría", [](PedidoComprobante&) { EjecutarDirecto(QStringLiteral("UPDATE Clientes SET CategoriaId = 9999")); },
         "El cliente no tiene asignada una categoría. Se cancelará la operación. Consulte con el proveedor del sistema"},
        {"caja", [](PedidoComprobante& p) { p.Contado = true; opciones({{31, "0"}}); },
         "No tiene asignada una cuenta contable de caja. Se cancelará la operación. Consulte con el proveedor del sistema"},
        {"numeradores", [](PedidoComprobante&) {
             EjecutarDirecto(QStringLiteral("UPDATE numeros SET coduse = 8 WHERE coduse = 7"), {}, Sistema().strBaseSistema);
         },
         "No se encuentran los numeradores para este usuario"},
    };
    // The snapshot is taken before preparar, which is possible because nearly all the cases touch
    // tables or fields that foto() does not look at. The exception is the counters case, handled
    // below.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QStringList antes = foto();
        // Two lines are needed: the accounts case takes the purchase account from the exempt
        // article only, so the refusal comes from the second line while the first one is correct.
        PedidoComprobante p = pedido("FC", perez, {{art21, Importe(1), Importe()}, {exento, Importe(1), Importe()}});
        c.preparar(p);
        dialogos().Limpiar();
        EXPECT_EQ(clsFacturador().GetGeneraComprobante(p), "");
        EXPECT_TRUE(Mostro(dialogos(), QString::fromUtf8(c.mensaje))) << dialogos().Textos().join(" | ").toStdString();
        EXPECT_FALSE(HayTransaccion());
        // This case moves the counter row from user 7 to user 8, and foto() looks for user 7. The
        // snapshot would differ because of the preparation itself, so it is not compared.
        if (QString::fromLatin1(c.nombre) != QLatin1String("numeradores")) {
            EXPECT_EQ(foto(), antes);
        }
        // Todo vuelve a como estaba para el caso siguiente.
        EjecutarDirecto(QStringLiteral("UPDATE numeros SET coduse = 7 WHERE coduse = 8"), {}, Sistema().strBaseSistema);
        // The undo steps run after each case, whichever it was, so the cases do not depend on
        // their order. A new case that changes something else needs its own undo step here.
        // AbrirRs and opciones() are part of it, since the loaded values must go back too.
        EjecutarDirecto(QStringLiteral("UPDATE ArticulosFac SET impcomid = ? WHERE ArticuloFacId = ?"), {compras, exento});
        EjecutarDirecto(QStringLiteral("UPDATE Parametros SET ventasctacontableivainsc = ?"), {ivaVentas});
        Sistema().AbrirRs();
        EjecutarDirecto(QStringLiteral("UPDATE Clientes SET CategoriaId = (SELECT MIN(CategoriaId) FROM Categorias)"));
        opciones({{31, QString::number(caja)}});
    }
    // Un período cerrado: el asiento se rechaza y nada queda.
    EjecutarDirecto(QStringLiteral("UPDATE Parametros SET FCierreBalance = ?"), {QDateTime(DiaVenta, QTime(0, 0))});
    Sistema().AbrirRs();
    const QStringList antes = foto();
    EXPECT_EQ(clsFacturador().GetGeneraComprobante(pedido("ND", perez, {{art21, Importe(1), Importe(121)}})), "");
    EXPECT_EQ(foto(), antes);
}

// The annulment keeps the document and empties it: header, totals and lines go to state B with a
// total of 0. The stock returns from 98 to 100, the current account row is deleted, and the VAT
// row passes to customer 100000 with zeros.
TEST_P(ComprobantesVenta, LaAnulacionDevuelveTodoYNoSeRepite) {
    ASSERT_EQ(clsFacturador().GetGeneraComprobante(pedido("ND", perez, {{art21, Importe(2), Importe(121)}})), "ND-A-6-1");
    // Answers are queued before the call because the annulment asks while it runs. They are used
    // in order, one per question.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    clsFacturador().AnularComprobante("ND", "A", 6, 1, DiaVenta);
    EXPECT_FALSE(HayTransaccion());
    EXPECT_EQ(filas("SELECT estado_c, leyend_c FROM CabFac"), QStringList{"B|COMPROBANTE CANCELADO"});
    EXPECT_EQ(filas("SELECT estado_t, totall_t FROM TotFac"), QStringList{"B|0"});
    EXPECT_EQ(filas("SELECT estado_d, totall_d FROM DetFac"), QStringList{"B|0"});
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT StkActual FROM StockFac WHERE ArticuloFacId = ? AND DepositoId = 1"), {art21}).toDouble(), 100.0);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM CtaCte")).toInt(), 0);
    EXPECT_EQ(filas("SELECT c.NroCtaCte, i.Total, i.Gravado FROM IVA i INNER JOIN Clientes c ON c.ClienteId = i.ClienteId"), QStringList{"100000|0|0"});
    // The columns are added and not subtracted: a balanced entry would give 0 with a minus sign
    // even with its amounts intact. As a sum over no rows would also read as 0, the count of 3
    // cancelled rows that follows proves that the rows are still there.
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT SUM(Debe) + SUM(Haber) FROM Asientos")).toDouble(), 0.0);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE NotaExplicativa LIKE '% Cancelado'")).toInt(), 3);
    // No message may be shown with a transaction open, since the transaction would stay open for
    // as long as the user takes to answer.
    for (const auto& m : dialogos().Mostrados()) EXPECT_FALSE(m.enTransaccion) << m.texto.toStdString();

    // No answer is queued for these two calls: a document that is already cancelled, or that does
    // not exist for that number and date, ends with a notice.
    dialogos().Limpiar();
    clsFacturador().AnularComprobante("ND", "A", 6, 1, DiaVenta);
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("El Comprobante: ND-A-6-1 ya se encuentra cancelado")));
    dialogos().Limpiar();
    clsFacturador().AnularComprobante("ND", "A", 6, 2, DiaVenta);
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("No existe comprobante: ND-A-6-2 con fecha: 14/12/2026")));
}

TEST_P(ComprobantesVenta, AnularUnaFacturaDeUnRemitoLeDevuelveElPendiente) {
    ASSERT_EQ(clsFacturador().GetGeneraComprobante(pedido("RS", perez, {{art21, Importe(4), Importe()}})), "RS-R-6-1");
    EjecutarDirecto(QStringLiteral("UPDATE DetFac SET penfac_d = 4 WHERE tipooo_d = 'RS'"));
    PedidoComprobante fc = pedido("FC", perez, {{art21, Importe(3), Importe()}});
    // The source is given for the whole request here, with the type-letter-point-number text.
    // Invoicing 3 of the 4 leaves 1 pending, and the annulment adds the 3 back.
    fc.remfac = QStringLiteral("RS-R-6-1");
    ASSERT_EQ(clsFacturador().GetGeneraComprobante(fc), "FC-A-6-1");
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT penfac_d FROM DetFac WHERE tipooo_d = 'RS'")).toDouble(), 1.0);
    // "No" a la confirmación no cambia nada.
    dialogos().ResponderMensaje(Dialogos::RespNo);
    clsFacturador().AnularComprobante("FC", "A", 6, 1, DiaVenta);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT estado_c FROM CabFac WHERE tipooo_c = 'FC'")).toString(), "A");
    dialogos().ResponderMensaje(Dialogos::RespSi);
    clsFacturador().AnularComprobante("FC", "A", 6, 1, DiaVenta);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT estado_c FROM CabFac WHERE tipooo_c = 'FC'")).toString(), "B");
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT penfac_d FROM DetFac WHERE tipooo_d = 'RS'")).toDouble(), 4.0);
    EXPECT_EQ(filas("SELECT penrem_d FROM DetFac WHERE tipooo_d = 'RS'"), QStringList{"4"}) << "de un remito solo vuelve lo pendiente de facturar";
}

TEST_P(ComprobantesVenta, LaAnulacionSegunElOrigenYElDeposito) {
    // Un presupuesto PR (pendientes en 0) del que sale una factura de 3: anularla le devuelve
    // a facturar y a remitir.
    EjecutarDirecto(QStringLiteral("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, codcli_c, estado_c) "
                                   "VALUES ('PR', 'A', 6, 5, ?, ?, 'A')"),
                    {QDateTime(DiaVenta, QTime(0, 0)), perez});
    // The quote starts with 3 to invoice and 0 to deliver. The invoice of 3 leaves it at 0 and 0,
    // and the annulment adds 3 to both columns, so penrem_d ends at 3 although it began at 0.
    EjecutarDirecto(QStringLiteral("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, "
                                   "cantid_d, penfac_d, penrem_d, estado_d) VALUES ('PR', 'A', 6, 5, ?, 1, 101, ?, 3, 3, 0, 'A')"),
                    {QDateTime(DiaVenta, QTime(0, 0)), art21});
    PedidoComprobante desdePr = pedido("FC", perez, {{art21, Importe(3), Importe()}});
    desdePr.remfac = QStringLiteral("PR-A-6-5");
    ASSERT_EQ(clsFacturador().GetGeneraComprobante(desdePr), "FC-A-6-1");
    EXPECT_EQ(filas("SELECT penfac_d, penrem_d FROM DetFac WHERE tipooo_d = 'PR'"), QStringList{"0|0"});
    // Una factura del depósito 2 le devuelve el stock solo a ese depósito.
    PedidoComprobante deposito2 = pedido("FC", perez, {{exento, Importe(4), Importe()}});
    deposito2.DepositoId = 2;
    ASSERT_EQ(clsFacturador().GetGeneraComprobante(deposito2), "FC-A-6-2");
    EXPECT_EQ(filas(QStringLiteral("SELECT DepositoId, StkActual FROM StockFac WHERE ArticuloFacId = %1 ORDER BY DepositoId").arg(exento)),
              (QStringList{"1|100", "2|96"}));
    // One confirmation is queued for each call, in step with the annulment that uses it. Invoice 1
    // comes from the quote and invoice 2 from deposit 2, so the two checks that follow look at one
    // effect each.
    for (int numero : {1, 2}) {
        dialogos().ResponderMensaje(Dialogos::RespSi);
        clsFacturador().AnularComprobante("FC", "A", 6, numero, DiaVenta);
    }
    EXPECT_EQ(filas("SELECT penfac_d, penrem_d FROM DetFac WHERE tipooo_d = 'PR'"), QStringList{"3|3"});
    EXPECT_EQ(filas(QStringLiteral("SELECT DepositoId, StkActual FROM StockFac WHERE ArticuloFacId = %1 ORDER BY DepositoId").arg(exento)),
              (QStringList{"1|100", "2|100"}));

    // Una nota de crédito que movió stock: lo saca y devuelve lo acreditable a la factura.
    EjecutarDirecto(QStringLiteral("UPDATE DetFac SET penacr_d = 0 WHERE tipooo_d = 'FC' AND numero_d = 2"));
    const QDateTime dia(DiaVenta, QTime(0, 0));
    // The credit note is written straight into the tables because GetGeneraComprobante refuses the
    // type NC. Its line is marked as having moved stock in deposit 1 and names FC-A-6-2, so
    // annulling it takes the 2 units out again: 100 - 2 = 98.
    EjecutarDirecto(QStringLiteral("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, codcli_c, estado_c, depositoid_c, asient_c) "
                                   "VALUES ('NC', 'A', 6, 1, ?, ?, 'A', 1, 0)"),
                    {dia, perez});
    EjecutarDirecto(QStringLiteral("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, "
                                   "cantid_d, movstk_d, remfac_d, estado_d) VALUES ('NC', 'A', 6, 1, ?, 1, 102, ?, 2, 'SI', 'FC-A-6-2', 'A')"),
                    {dia, exento});
    dialogos().ResponderMensaje(Dialogos::RespSi);
    clsFacturador().AnularComprobante("NC", "A", 6, 1, DiaVenta);
    EXPECT_EQ(filas("SELECT penacr_d FROM DetFac WHERE tipooo_d = 'FC' AND numero_d = 2"), QStringList{"2"});
    EXPECT_EQ(filas(QStringLiteral("SELECT StkActual FROM StockFac WHERE ArticuloFacId = %1 AND DepositoId = 1").arg(exento)), QStringList{"98"});
}

TEST_P(ComprobantesVenta, LaAnulacionPreguntaAntesYNoCambiaNadaConUnNo) {
    ASSERT_EQ(clsFacturador().GetGeneraComprobante(pedido("FC", perez, {{art21, Importe(1), Importe()}})), "FC-A-6-1");
    // El asiento de la factura ya no es el suyo: se propone el que la nombra; con "No" nada cambia.
    EjecutarDirecto(QStringLiteral("UPDATE CabFac SET asient_c = 33009999"));
    EjecutarDirecto(QStringLiteral("UPDATE Asientos SET Concepto = 'VENTA-FC-A-6-1'"));
    const QStringList asientos = filas("SELECT Debe, Haber FROM Asientos ORDER BY AsientoId");
    // Two answers: Yes to the annulment and No to the proposed entry. The second one alone must
    // stop the whole operation, so the amounts and the state are compared with those from before.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    dialogos().ResponderMensaje(Dialogos::RespNo);
    clsFacturador().AnularComprobante("FC", "A", 6, 1, DiaVenta);
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("No coincide el asiento de la factura con la contabilidad (Factura:33009999 - Asiento:33000001). "
                                                  "El sistema propone anular el asiento:33000001. Verifique en Conciliación")));
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT estado_c FROM CabFac")).toString(), "A");
    EXPECT_EQ(filas("SELECT Debe, Haber FROM Asientos ORDER BY AsientoId"), asientos);
    // Con "Sí" anula ese asiento; las cuotas del mismo comprobante se preguntan y se borran.
    for (int mes : {1, 2})
        EjecutarDirecto(QStringLiteral("INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Letra, Prefijo, Nro) "
                                       "VALUES (?, ?, 33000001, 11, 40, 1, 'A', 6, 1)"),
                        {perez, QDateTime(QDate(2027, mes, 14), QTime(0, 0))});
    // Three questions this time, in this order: the annulment, the entry that does not match and
    // the instalments.
    for (int r : {Dialogos::RespSi, Dialogos::RespSi, Dialogos::RespSi}) dialogos().ResponderMensaje(r);
    dialogos().Limpiar();
    clsFacturador().AnularComprobante("FC", "A", 6, 1, DiaVenta);
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Este comprobente se originó en cuotas...?")));
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT estado_c FROM CabFac")).toString(), "B");
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM CtaCte")).toInt(), 0);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT SUM(Debe) + SUM(Haber) FROM Asientos")).toDouble(), 0.0);
    for (const auto& m : dialogos().Mostrados()) EXPECT_FALSE(m.enTransaccion) << m.texto.toStdString();
}

TEST_P(ComprobantesVenta, LaAnulacionDeUnElectronicoSinAutorizarBorraSuIvaYLasCartasSePreguntanUnaPorUna) {
    opciones({{64, "S"}});
    // The lines made by the document builder refer to article 1, which this fixture does not
    // create, so it has to exist before the document is stored.
    crearArticulo(ArticuloPrueba(1, "GENERICO"));   // el artículo de los renglones del constructor
    crearComprobante9999(Comprobante9999Prueba(QStringLiteral("FC"), QStringLiteral("A"), 4, perez).renglon(3, 100, 21).fechas(DiaVenta, DiaVenta));
    const QString referencia = QStringLiteral("FC-A-9999-4");
    // The two waybills are tied to the invoice only by the text in their Observaciones, so it has
    // to match the name of the document exactly: type, letter, point 9999 and number 4.
    for (qint64 nro : {11, 12}) crearCartaPorte(CartaPortePrueba(1, nro).columna(QStringLiteral("Observaciones"), referencia));
    // The first Yes confirms the annulment; after that there is one question per waybill. Yes for
    // 11 and No for 12 means that only 11 is deleted, and the No does not hold back the annulment
    // of the invoice.
    for (int r : {Dialogos::RespSi, Dialogos::RespSi, Dialogos::RespNo}) dialogos().ResponderMensaje(r);
    clsFacturador().AnularComprobante("FC", "A", 9999, 4, DiaVenta);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT estado_c FROM CabFac")).toString(), "B");
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM IVA")).toInt(), 0) << "nunca autorizado: su IVA se borra";
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Esta por eliminar un movimiento de cerales, Remito X - 0001 - 00000011. Confirma...?")));
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Esta por eliminar un movimiento de cerales, Remito X - 0001 - 00000012. Confirma...?")));
    EXPECT_EQ(filas("SELECT Nro FROM CartasPorte"), QStringList{"12"});
}

TEST_P(ComprobantesVenta, UnaFallaEnLaAnulacionDeshaceTodo) {
    ASSERT_EQ(clsFacturador().GetGeneraComprobante(pedido("FC", perez, {{art21, Importe(2), Importe()}})), "FC-A-6-1");
    const QStringList antes = foto();
    const QStringList asientos = filas("SELECT Debe, Haber, NotaExplicativa FROM Asientos ORDER BY AsientoId");
    // Makes the database refuse the change of TotFac to state B, so the annulment fails after it
    // has begun. It is set once the invoice exists, and it hits only this update.
    RechazarEnBase(bases().Cadena(), "UPDATE", "TotFac", "NEW.estado_t = 'B'");
    dialogos().ResponderMensaje(Dialogos::RespSi);
    clsFacturador().AnularComprobante("FC", "A", 6, 1, DiaVenta);
    // The failure must close the transaction and undo what was written before it. foto() covers
    // counts, counters and stock; the entry's amounts and notes and the header state are compared
    // apart, because an annulment changes those without adding or removing rows.
    EXPECT_FALSE(HayTransaccion());
    EXPECT_EQ(foto(), antes);
    EXPECT_EQ(filas("SELECT Debe, Haber, NotaExplicativa FROM Asientos ORDER BY AsientoId"), asientos);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT estado_c FROM CabFac")).toString(), "A");
}

TEST_P(ComprobantesVenta, LaPalabraAnularComprobanteSinElDerechoNoPreguntaNada) {
    ASSERT_EQ(clsFacturador().GetGeneraComprobante(pedido("ND", perez, {{art21, Importe(1), Importe(121)}})), "ND-A-6-1");
    dialogos().Limpiar();
    // The word is written in lower case and with spaces around it, and is still recognised. Correr
    // returns true even when the user lacks the right: the result says that the word was found,
    // not that it was carried out.
    EXPECT_TRUE(Palabras::Correr(QStringLiteral(" anular_comprobante ")));
    // The whole list of messages is compared, so a confirmation shown before or after the notice
    // would make this fail.
    EXPECT_EQ(dialogos().Textos(), QStringList{Palabras::MensajeSinDerecho(QStringLiteral("ANULAR_COMPROBANTE"))});
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT estado_c FROM CabFac")).toString(), "A");
}

// Un remito vuelto a emitir como factura: sus renglones a su precio, para la parte del origen o
// para otra, la factura impresa y el remito anulado; un pesado sin peso no deja nada.
TEST_P(ComprobantesVenta, UnRemitoSeVuelveAEmitirComoFactura) {
    ASSERT_EQ(clsFacturador().GetGeneraComprobante(pedido("RS", perez, {{art21, Importe(2), Importe(121)}})), "RS-R-6-1");
    ASSERT_EQ(clsFacturador().GetGeneraComprobante(pedido("RS", perez, {{art21, Importe(1), Importe(121)}})), "RS-R-6-2");
    std::vector<QVariantList> impresas;
    // Puts a function in place of the printing, which stores the arguments of each call so that
    // the test can count the prints and look at the type of document.
    clsFacturador::Impresiones().Registrar(QStringLiteral("clsFacturador.Imprimir_Facturas"), [&](const QVariantList& a) { impresas.push_back(a); });
    // The registered function holds a reference to the local list. This object removes it on
    // leaving the test, also when an ASSERT returns early, so it cannot be called later on a list
    // that is gone. It is declared after the list and is therefore destroyed first.
    struct Quitar {
        ~Quitar() { clsFacturador::Impresiones().Registrar(QStringLiteral("clsFacturador.Imprimir_Facturas"), {}); }
    } quitar;

    // Un pesado sin peso: el mensaje y nada escrito.
    EjecutarDirecto(QStringLiteral("UPDATE DetFac SET pesaje_d = 'S', canti2_d = 0 WHERE numero_d = 2 AND tipooo_d = 'RS'"));
    dialogos().Limpiar();
    clsFacturador().Factura_Movimientos("RS", "R", 6, 2, DiaVenta, "FC", true, 0);
    EXPECT_TRUE(Mostro(dialogos(), "No se puede realizar el proceso porque un articulo con pesaje tiene cantidad cero"));
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM CabFac WHERE tipooo_c = 'FC'")).toLongLong(), 0);
    // Un comprobante sin renglones.
    clsFacturador().Factura_Movimientos("RS", "R", 6, 9, DiaVenta, "FC", true, 0);
    EXPECT_TRUE(Mostro(dialogos(), "No existen datos a liquidar"));

    dialogos().Limpiar();
    dialogos().ResponderMensaje(Dialogos::RespSi);   // la confirmación de la anulación del origen
    // The last two arguments are whether to annul the source and which customer to invoice; 0
    // keeps the customer of the delivery note. The 2 units at their price of 121 give a line of
    // 242, and the source ends in state B.
    clsFacturador().Factura_Movimientos("RS", "R", 6, 1, DiaVenta, "FC", true, 0);
    EXPECT_TRUE(Mostro(dialogos(), "Proceso Finalizado")) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(filas("SELECT tipooo_c, letraa_c, codcli_c FROM CabFac WHERE tipooo_c = 'FC'"), QStringList{QString("FC|A|%1").arg(perez)});
    EXPECT_EQ(filas("SELECT codart_d, cantid_d, totall_d FROM DetFac WHERE tipooo_d = 'FC'"), QStringList{"101|2|242"});
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT estado_c FROM CabFac WHERE tipooo_c = 'RS' AND numero_c = 1")).toString(), "B");
    ASSERT_EQ(impresas.size(), 1u);
    EXPECT_EQ(impresas[0].at(0).toString(), "FC");
    // Para otra parte, sin anular el origen.
    clsFacturador().Factura_Movimientos("RS", "R", 6, 1, DiaVenta, "FC", false, gomez);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM CabFac WHERE tipooo_c = 'FC' AND codcli_c = ?"), {gomez}).toLongLong(), 1);
}

// ---- la anulación según las opciones de la instalación: el comprobante del corredor que lo nombra,
// el líquido producto y las facturas que tomó, los remitos valorizados, las provisiones contabilizadas
// en la base central y el pedido del que salió. Cada caso con su comprobante, sus respuestas y las
// filas que tienen que quedar.

const QDate DiaAnulacion(2026, 12, 14);

// Fixture for annulments only. The documents are written by builders instead of being created by
// clsFacturador, so there is no need for accounts, counters or prices, and each case can have the
// exact references and marks it wants to test.
class AnulacionInstalaciones : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        Opciones::Limpiar();
        Entorno::SetReloj([] { return QDateTime(DiaAnulacion, QTime(10, 0)); });
        Sistema().UsuarioId = 7;
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(20));
        crearCliente(ClientePrueba("ANULADOS").nro(100000));
        crearDeposito(1, QStringLiteral("CENTRAL"));
        const qint64 art = crearArticulo(ArticuloPrueba(101, "SEMILLA"));
        // One article in one deposit leaves a single row in StockFac. A query of the cases reads
        // StkActual from it with no filter, so adding a second stock row would break that
        // subquery.
        crearStock(art, 1, Importe(100));
    }
    void TearDown() override {
        Entorno::SetReloj({});
        Opciones::Limpiar();
        PruebaConSistema::TearDown();
    }
    /// Un comprobante de un renglón del artículo 101 (cantidad 4, mueve stock) con el origen dado.
    ComprobanteVentaPrueba comprobante(const char* tipo, const char* letra, int punto, qint64 numero, const QString& origen = QString(),
                                       const QVariant& marca3 = QVariant()) {
        // Builds the document without storing it, so that a case can add header columns or another
        // entry number before passing it to crearComprobanteVenta. The amounts are consistent: 21%
        // of 400 is 84, and the total is 484.
        ComprobanteVentaPrueba c(QString::fromLatin1(tipo), QString::fromLatin1(letra), punto, numero);
        c.fecha(DiaAnulacion).cliente(perez).totales("400", "84", "484").cabecera("estado_c", "A").cabecera("depositoid_c", 1).asiento(0);
        c.renglon(RenglonVentaPrueba(1, 101).cantidad("4").importes("400", "84", "484").columna("movstk", "SI").columna("remfac", origen)
                      .columna("marca3", marca3));
        return c;
    }
    // Finds the document by type, point and number, without the letter, so the cases must not
    // repeat these three values with different letters.
    static QString estado(const char* tipo, int punto, qint64 numero) {
        return ValorConsulta(QStringLiteral("SELECT estado_c FROM CabFac WHERE tipooo_c = ? AND sucurs_c = ? AND numero_c = ?"),
                             {QString::fromLatin1(tipo), punto, numero})
            .toString()
            .trimmed();
    }
    // Unlike filas in the other fixture, the columns are named and their format is chosen: with
    // ":N" a number is shown with two decimals ("1.00"), and without it as it comes ("11").
    static QStringList filas(const QString& sql, const QStringList& columnas) { return FilasTexto(GetRs(sql), columnas); }
    qint64 perez = 0;
};

TEST_P(AnulacionInstalaciones, CadaOpcionConSuComprobanteYSusRespuestas) {
    const int Si = Dialogos::RespSi, No = Dialogos::RespNo;
    // Lo que comparten los casos: los comprobantes del corredor, un remito de compra, la base
    // central de las provisiones y tres pedidos.
    const auto corredor = [](const char* vend, const char* comp) {
        return crearFila(QStringLiteral("c_comprobantes"), QStringLiteral("comprobanteid"),
                         {{QStringLiteral("compvend"), QString::fromLatin1(vend)}, {QStringLiteral("compcomp"), QString::fromLatin1(comp)}});
    };
    // Each row links the seller's and the buyer's document of one operation. FC-A-1-1 is in the
    // seller column of the first, FC-A-1-2 in the buyer column of the second, and the third one is
    // for the case in which the option is off and nothing may change.
    const qint64 deVendedor = corredor("FC-A-1-1", "FC-A-1-9"), deComprador = corredor("FC-A-1-9", "FC-A-1-2"), sinOpcion = corredor("FC-A-1-3", "");
    // Purchase delivery note 3-12 with 1 unit pending to invoice. Two cases refer to it: the
    // refused one must leave it at 1, and the annulled one, of 4 units, must take it to 5.
    crearComprobanteCompra(ComprobanteCompraPrueba(QStringLiteral("RE"), QStringLiteral("R"), 3, 12, perez).fecha(DiaAnulacion)
                               .renglon(RenglonVentaPrueba(1, 101).cantidad("6").importe("penfac", "1")));
    // Registers the name so that Tabla can build table names for that database. The rows below and
    // the option of the provision case both use "Central", so the three must agree.
    RegistrarBase(QStringLiteral("Central"), QStringLiteral("empresa"));
    const QString central = Tabla(QStringLiteral("Central"), QStringLiteral("CtaCte"));
    const QDateTime dia(DiaAnulacion, QTime(0, 0));
    // The provision PS-X-9999-1 already posted in the central database: current account, VAT and
    // entry rows, all with number 31000001. The document created in the case has the same entry
    // number, which ties the two sides together.
    EjecutarDirecto(QStringLiteral("INSERT INTO %1 (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Letra, Prefijo, Nro) "
                                   "VALUES (?, ?, 31000001, 16, 484, 1, 'X', 9999, 1)")
                        .arg(central),
                    {perez, dia});
    EjecutarDirecto(QStringLiteral("INSERT INTO %1 (ClienteId, Fecha, NroAsiento, Letra, Prefijo, Nro, Total) VALUES (?, ?, 31000001, 'X', 9999, 1, 484)")
                        .arg(Tabla(QStringLiteral("Central"), QStringLiteral("IVA"))),
                    {perez, dia});
    EjecutarDirecto(QStringLiteral("INSERT INTO %1 (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId, "
                                   "DebeEsp, HaberEsp) VALUES (1, '1', 'PS-X-9999-1', 'PROVISION', 484, 0, 31000001, ?, ?, 4, 0)")
                        .arg(Tabla(QStringLiteral("Central"), QStringLiteral("Asientos"))),
                    {dia, perez});
    // Three equal orders, one for each way of answering, so that no case finds an order that a
    // previous one has changed.
    for (int n : {1, 2, 3})
        EjecutarDirecto(QStringLiteral("INSERT INTO cabped (tipooo_cp, letraa_cp, sucurs_cp, numero_cp, fecemi_cp, codcli_cp, estado_cp, leyend_cp, "
                                       "factur_cp, pesado_cp) VALUES ('PD', 'X', 68, ?, ?, ?, 'A', 'PEDIDO', 1, 1)"),
                        {n, dia, perez});

    struct Caso {
        const char* nombre;
        std::function<void()> preparar;   // la opción y el comprobante
        const char* tipo;
        int punto;
        qint64 numero;
        std::vector<int> respuestas;
        const char* estadoFinal;
        QString consulta;                 // lo que tiene que quedar
        QStringList columnas, esperado;
    };
    const QString delCorredor = QStringLiteral("SELECT comprobanteid, compvend, compcomp FROM c_comprobantes WHERE comprobanteid = %1");
    const QStringList columnasCorredor{"comprobanteid", "compvend", "compcomp"};
    const QString pedido = QStringLiteral("SELECT estado_cp, leyend_cp, factur_cp, pesado_cp FROM cabped WHERE numero_cp = %1");
    const QStringList columnasPedido{"estado_cp", "leyend_cp", "factur_cp", "pesado_cp"};
    const auto opcion = [](const char* nombre, const QMap<QString, QString>& valores = {}) {
        // Returns a function with its own copies of the arguments, which the cases call at once.
        // It clears the options before activating one, so no more than one of them is on at a
        // time.
        return [=] {
            Opciones::Limpiar();
            Opciones::Activar(QString::fromLatin1(nombre), valores);
        };
    };
    // The cases are not independent: one that does not touch the options runs with those left by
    // the case before it. The buyer case needs the broker option of the first one, the refusal and
    // the invoice already taken need the settlement option, and the last two orders need the
    // release option. Keep each group together and in order.
    const std::vector<Caso> casos = {
        {"corredor vendedor",
         [&] {
             opcion("InstArreglosCorredor")();
             // The text after the slash in remfac_c is the id of the linking row, and tiprem_c
             // says which side this document is. On the seller's side compvend is emptied and
             // compcomp keeps FC-A-1-9.
             crearComprobanteVenta(comprobante("FC", "A", 1, 1).cabecera("remfac_c", QStringLiteral("12/%1").arg(deVendedor)).cabecera("tiprem_c", "VENDEDOR"));
         },
         "FC", 1, 1, {Si}, "B", delCorredor.arg(deVendedor), columnasCorredor, {QStringLiteral("%1||FC-A-1-9").arg(deVendedor)}},
        {"corredor comprador",
         [&] {
             // The side is written in lower case here and in capitals in the other case, and both
             // have to be understood. This time compcomp is the one that is emptied.
             crearComprobanteVenta(comprobante("FC", "A", 1, 2).cabecera("remfac_c", QStringLiteral("12/%1").arg(deComprador)).cabecera("tiprem_c", "comprador"));
         },
         "FC", 1, 2, {Si}, "B", delCorredor.arg(deComprador), columnasCorredor, {QStringLiteral("%1|FC-A-1-9|").arg(deComprador)}},
        {"corredor sin la opción",
         [&] {
             // Same data as the seller case but with no option active: the document is annulled
             // and the linking row keeps its reference.
             Opciones::Limpiar();
             crearComprobanteVenta(comprobante("FC", "A", 1, 3).cabecera("remfac_c", QStringLiteral("12/%1").arg(sinOpcion)).cabecera("tiprem_c", "VENDEDOR"));
         },
         "FC", 1, 3, {Si}, "B", delCorredor.arg(sinOpcion), columnasCorredor, {QStringLiteral("%1|FC-A-1-3|").arg(sinOpcion)}},
        {"líquido producto: sí libera sus facturas",
         [&] {
             opcion("OpcionLiquidosProducto")();
             crearComprobanteVenta(comprobante("FC", "A", 8, 1));
             // The mark "A-8-1" in marca3 says that invoice 7-11 was taken by settlement 8-1. The
             // second Yes accepts releasing it, which empties the mark.
             crearComprobanteVenta(comprobante("FC", "A", 7, 11, QString(), QStringLiteral("A-8-1")));
         },
         "FC", 8, 1, {Si, Si}, "B", QStringLiteral("SELECT numero_d, marca3_d FROM DetFac WHERE sucurs_d = 7 AND numero_d = 11"), {"numero_d", "marca3_d"},
         {"11|"}},
        {"líquido producto: no deja todo",
         [&] {
             // Same situation with No to the second question: the settlement stays in state A and
             // the invoice keeps its mark, so the refusal stops the whole annulment and not just
             // the release.
             crearComprobanteVenta(comprobante("FC", "A", 8, 2));
             crearComprobanteVenta(comprobante("FC", "A", 7, 12, QString(), QStringLiteral("A-8-2")));
         },
         "FC", 8, 2, {Si, No}, "A", QStringLiteral("SELECT numero_d, marca3_d FROM DetFac WHERE sucurs_d = 7 AND numero_d = 12"), {"numero_d", "marca3_d"},
         {"12|A-8-2"}},
        {"factura ya incluida en un líquido producto",
         [&] { crearComprobanteVenta(comprobante("FC", "A", 7, 13, QStringLiteral("RE0003-00000012"), QStringLiteral("A-8-9"))); }, "FC", 7, 13, {Si},
         "A", QStringLiteral("SELECT penfac_dp, (SELECT totall_d FROM DetFac WHERE sucurs_d = 7 AND numero_d = 13) AS renglon FROM detfacp"),
         {"penfac_dp:N", "renglon:N"}, {"1.00|484.00"}},
        {"factura liquidada: vuelve al remito de compra y a los renglones que la tomaron",
         [&] {
             crearComprobanteVenta(comprobante("FC", "A", 7, 14, QStringLiteral("RE0003-00000012")));
             ComprobanteVentaPrueba liquido("FC", "A", 8, 5);
             liquido.fecha(DiaAnulacion).cliente(perez).cabecera("estado_c", "A").totales("0", "0", "0");
             // Two settlement lines name the invoice in remfac, one alone and one with other text
             // in front. Annulling the invoice removes just its own name, which leaves an empty
             // text and "X-". The expected quantities match cantidad by penfac: 2 x 2 = 4 and 1 x
             // 3 = 3.
             liquido.renglon(RenglonVentaPrueba(1, 101).cantidad("2").importe("penfac", "2").columna("remfac", "FC-A-7-14"));
             liquido.renglon(RenglonVentaPrueba(2, 101).cantidad("1").importe("penfac", "3").columna("remfac", "X-FC-A-7-14"));
             crearComprobanteVenta(liquido);
         },
         "FC", 7, 14, {Si}, "B",
         QStringLiteral("SELECT d.subnum_d, d.remfac_d, d.cantid_d, p.penfac_dp FROM DetFac d, detfacp p WHERE d.sucurs_d = 8 AND d.numero_d = 5 "
                        "ORDER BY d.subnum_d"),
         {"subnum_d", "remfac_d", "cantid_d:N", "penfac_dp:N"}, {"1||4.00|5.00", "2|X-|3.00|5.00"}},
        {"remito valorizado del punto 20: sin cuenta corriente y sin devolver el pedido",
         [&] {
             opcion("OpcionRemitosValorizados")();
             crearComprobanteVenta(comprobante("PD", "A", 68, 7));
             // The order's pending amount is set to 0 so that the final 0.00 means something: had
             // the annulment given the 4 units back, it would show here.
             EjecutarDirecto(QStringLiteral("UPDATE DetFac SET penrem_d = 0 WHERE tipooo_d = 'PD'"));
             crearComprobanteVenta(comprobante("RS", "R", 20, 1, QStringLiteral("PD-A-68-7")).cabecera("tipcom_c", 15).asiento(20000001));
             // The current account row repeats the type, letter, point, number and entry of the
             // delivery note, so that the annulment can recognise it as its own. It has to exist
             // beforehand for the expected count of 0 to prove a deletion.
             crearRenglonCtaCte(RenglonCtaCtePrueba(perez).tipo(15).fecha(DiaAnulacion).importe(Importe(484)).asiento(20000001)
                                    .columna("Nro", 1).columna("Prefijo", 20).columna("Letra", "R"));
         },
         "RS", 20, 1, {Si}, "B",
         QStringLiteral("SELECT (SELECT COUNT(*) FROM CtaCte WHERE Prefijo = 20) AS cc, (SELECT MAX(penrem_d) FROM DetFac WHERE tipooo_d = 'PD') AS pd, "
                        "(SELECT StkActual FROM StockFac) AS stock"),
         {"cc", "pd:N", "stock:N"}, {"0|0.00|104.00"}},
        {"provisión en el 9999 con la base central",
         [&] {
             opcion("OpcionProvisionesCentrales", {{QStringLiteral("Base"), QStringLiteral("Central")}})();
             // The entry number matches the rows prepared in the central database. After the
             // annulment the current account and VAT rows there are gone, while the entry row
             // remains with Debe and DebeEsp at 0 and "Cancelado" added to its note.
             crearComprobanteVenta(comprobante("PS", "X", 9999, 1).asiento(31000001));
         },
         "PS", 9999, 1, {Si}, "B",
         QStringLiteral("SELECT (SELECT COUNT(*) FROM %1) AS cc, (SELECT COUNT(*) FROM %2) AS iva, a.Debe, a.DebeEsp, a.NotaExplicativa FROM %3 a")
             .arg(central, Tabla(QStringLiteral("Central"), QStringLiteral("IVA")), Tabla(QStringLiteral("Central"), QStringLiteral("Asientos"))),
         {"cc", "iva", "Debe:N", "DebeEsp:N", "NotaExplicativa"}, {"0|0|0.00|0.00|PROVISION Cancelado"}},
        {"pedido: se anula",
         [&] {
             // First of the three order cases. After the confirmation, Yes cancels the order
             // itself and leaves its two flags at 1. With No there is one more question: Yes sets
             // factur_cp and pesado_cp to 0, and No sets only factur_cp to 0, so the order can be
             // invoiced again without being weighed again.
             opcion("OpcionLiberaPedidoAlAnular", {{QString(), QStringLiteral("43,7")}})();
             crearComprobanteVenta(comprobante("FC", "A", 1, 21, QStringLiteral("PD-X-68-1")));
         },
         "FC", 1, 21, {Si, Si}, "B", pedido.arg(1), columnasPedido, {"B|COMPROBANTE CANCELADO|1|1"}},
        {"pedido: apto para pesaje",
         [&] { crearComprobanteVenta(comprobante("FC", "A", 1, 22, QStringLiteral("PD-X-68-2"))); }, "FC", 1, 22, {Si, No, Si}, "B", pedido.arg(2),
         columnasPedido, {"A|MODIFICADO PARA REFACTURACION|0|0"}},
        {"pedido: solo para facturar otra vez",
         [&] { crearComprobanteVenta(comprobante("FC", "A", 1, 23, QStringLiteral("PD-X-68-3"))); }, "FC", 1, 23, {Si, No, No}, "B", pedido.arg(3),
         columnasPedido, {"A|MODIFICADO PARA REFACTURACION|0|1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // preparar runs first, since it sets the options and stores the document. The messages are
        // cleared next, so that the text printed on a failure belongs to this case, and then its
        // answers are queued.
        c.preparar();
        dialogos().Limpiar();
        for (int r : c.respuestas) dialogos().ResponderMensaje(r);
        const QString tipo = QString::fromLatin1(c.tipo);
        // The letter is not part of the case but follows from its type: R for RS, X for PS and A
        // for the others. A case with another combination needs a change here, or the document
        // will not be found.
        const QString letra = tipo == QLatin1String("RS") ? QStringLiteral("R") : tipo == QLatin1String("PS") ? QStringLiteral("X") : QStringLiteral("A");
        clsFacturador().AnularComprobante(tipo, letra, c.punto, c.numero, DiaAnulacion);
        EXPECT_EQ(estado(c.tipo, c.punto, c.numero), QString::fromLatin1(c.estadoFinal)) << dialogos().Textos().join(" | ").toStdString();
        EXPECT_EQ(filas(c.consulta, c.columnas), c.esperado) << dialogos().Textos().join(" | ").toStdString();
        EXPECT_FALSE(HayTransaccion());
        for (const auto& m : dialogos().Mostrados()) EXPECT_FALSE(m.enTransaccion) << m.texto.toStdString();
    }
}

} // namespace

// Gives the tests their parameters, the engines to run on. A fixture with TEST_P that is not
// listed here would have nothing to run with.
ERP_INSTANCIAR_MOTORES(ComprobantesVenta);
ERP_INSTANCIAR_MOTORES(AnulacionInstalaciones);

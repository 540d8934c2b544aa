// La demanda de los artículos sobre los comprobantes de facturación: pedidos contra facturados (593),
// la demanda promedio que se graba (los últimos 365 días, solo los códigos del catálogo, nada al
// cancelar), los envíos a la vinoteca contra sus ventas con la segunda base (196), las ventas a futuro
// (597) y lo pedido para el camión (4201), con los impresos por el texto que exportan.
#include "ArticulosPrueba.h"
#include "EntornoPrueba.h"
#include "ExportadoPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "ReportesPrueba.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "reports/GrabadorReportes.h"
#include "reports/basReportes.h"
#include "sales/clsVentasImpresion.h"
#include <algorithm>
#include <memory>

namespace {

// Each test writes vouchers straight into the tables, calls one clsVentasImpresion method, and
// then reads either the report held by the recorder guard or the dialog texts. The two clients and
// four articles made in SetUp are shared, so totals expected by a test depend on their sections,
// base prices and codes.
class DemandaVentas : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        // Options are global state, so they are emptied before and after each test; otherwise
        // InstDemandaVinoteca, switched on by one test, would still be active in the next.
        Opciones::Limpiar();
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
        // The fixed clock decides the year that calculademanda looks at: with today at 30/06/2026,
        // an order of 30/06/2025 still counts and one of 29/06/2025 does not.
        Entorno::SetReloj([] { return QDateTime(QDate(2026, 6, 30), QTime(10, 30)); });
        // While this guard is alive, printed reports end up in its Pedidos list, where the tests
        // read their number, rows and values.
        reportes = std::make_unique<GrabadorReportes::Guardia>();
        gomez = crearCliente(ClientePrueba("GOMEZ").nro(10).columna("VendedorId", 1));
        vinoteca = crearCliente(ClientePrueba("VINOTECA DEL CENTRO").nro(20).columna("VendedorId", 2));
        // The base price is what the winery test multiplies by the quantity shipped: 10 units at
        // 50 make 500. Article 300 has no price set here, and that test does not ship it.
        vino = crearArticulo(ArticuloPrueba(100, "VINO TINTO").seccion(3).columna("CodBarra", "7790001").columna("prebase", 50));
        crearArticulo(ArticuloPrueba(200, "VINO BLANCO").seccion(3).columna("CodBarra", "7790002").columna("prebase", 40));
        crearArticulo(ArticuloPrueba(300, "ACEITE").seccion(4).columna("CodBarra", "7790003"));
        // This code lies above the 999000 limit used by the tests' own UPDATE, and it starts with
        // a demand of 7, so any write to an article outside the catalogue shows up as a changed 7.
        crearArticulo(ArticuloPrueba(999100, "INTERES").columna("CodBarra", "9").columna("DEMANDAPROMEDIO", 7));
    }
    // The progress script is cleared first because the tests install a pointer to a local Guion,
    // which no longer exists once the test body has ended. The base TearDown goes last, after
    // everything set on top of it has been undone.
    void TearDown() override {
        Progreso::Guionar(nullptr);
        reportes.reset();
        Entorno::SetReloj({});
        basReportes::SetProveedorEmpresa(nullptr);
        Opciones::Limpiar();
        PruebaConSistema::TearDown();
    }

    /// Un comprobante de un renglón: tipo, número, día, artículo, cantidad (y la original de un pedido).
    void comprobante(const QString& tipo, int numero, const QDate& dia, qint64 codigo, const char* cantidad, qint64 cliente = 0,
                     const char* original = nullptr, const QString& estado = QStringLiteral("A"), const QDate& vence = QDate()) {
        // A null QTime with a valid date gives midnight in Qt, so vouchers carry a date with no
        // time of day and one issued on the last day of a period falls exactly on that limit.
        const QDateTime emision(dia, QTime());
        // A client of 0 stands for GOMEZ. The column stores the id returned by crearCliente, not
        // the account number 10 or 20.
        const qint64 parte = cliente ? cliente : gomez;
        // Header and line are tied by type, letter, branch and number. Letter and branch are
        // fixed, so within one test the number must not repeat for the same type. Without a due
        // date, the issue date is used.
        crearFila("CabFac", "numero_c",
                  {{"tipooo_c", tipo}, {"letraa_c", "A"}, {"sucurs_c", 1}, {"numero_c", numero}, {"fecemi_c", emision},
                   {"fecvto_c", QDateTime(vence.isValid() ? vence : dia, QTime())}, {"codcli_c", parte}, {"formaa_c", 2}, {"estado_c", estado}});
        // Without an original quantity the column is left NULL rather than 0, which lets the order
        // fall back on its current quantity. The line total is 121 whatever the quantity, so these
        // tests check quantities and not amounts of DetFac.
        crearFila("DetFac", "subnum_d",
                  {{"tipooo_d", tipo}, {"letraa_d", "A"}, {"sucurs_d", 1}, {"numero_d", numero}, {"subnum_d", 1}, {"fecemi_d", emision},
                   {"codcli_d", parte}, {"codart_d", codigo}, {"cantid_d", Cantidad(cantidad)},
                   {"cantidorig_d", original ? Cantidad(original) : QVariant()}, {"totall_d", Cantidad("121")}});
    }
    // The quantity is parsed from decimal text instead of coming from a double, so values such as
    // 0.9999 or 30.5 reach the database exactly as written, which the rounding cases need.
    static QVariant Cantidad(const char* c) { return QVariant::fromValue(Importe::DesdeTexto(QString::fromLatin1(c))); }
    /// Un pedido con sus renglones (código, cantidad, peso).
    void pedido(int numero, const QDate& dia, int controlado, const QString& estado, qint64 cliente,
                const std::vector<std::tuple<qint64, int, int>>& renglones) {
        // Truck orders live in their own tables, cabped and detped, apart from the PD vouchers
        // that comprobante() writes to CabFac. The tests use controlado 1 for an order that counts
        // and 0 for one still unchecked.
        crearFila("cabped", "numero_cp",
                  {{"tipooo_cp", "PD"}, {"letraa_cp", "X"}, {"sucurs_cp", 1}, {"numero_cp", numero}, {"fecemi_cp", QDateTime(dia, QTime())},
                   {"codcli_cp", cliente}, {"estado_cp", estado}, {"contro_cp", controlado}});
        // The counter is incremented before use, so lines are numbered from 1 and several articles
        // can share one order number.
        int sub = 0;
        for (const auto& [codigo, cantidad, peso] : renglones)
            crearFila("detped", "subnum_dp",
                      {{"tipooo_dp", "PD"}, {"letraa_dp", "X"}, {"sucurs_dp", 1}, {"numero_dp", numero}, {"subnum_dp", ++sub},
                       {"fecemi_dp", QDateTime(dia, QTime())}, {"codart_dp", codigo}, {"cantid_dp", cantidad}, {"peso_dp", peso}});
    }
    // Returns null when nothing has been recorded, which is how a test proves that no report was
    // printed. Do not keep the pointer across texto(), which replaces the guard.
    const PedidoReporte* ultimo() const { return (*reportes)->Pedidos.empty() ? nullptr : &(*reportes)->Pedidos.back(); }
    // With no report the result is an empty list, so a missing report fails as a plain mismatch
    // instead of dereferencing null. Columns marked :N come out with two decimals; the others are
    // written as they are, as Pje shows with 0.25 and -1.
    QStringList filas(const QStringList& columnas) const { return ultimo() ? FilasTexto(ultimo()->Filas, columnas) : QStringList(); }
    /// El texto del último impreso exportado con su diseño.
    QStringList texto() {
        // The report is copied before the guard goes away, since it lives in the guard's list.
        // There must be one: this line dereferences ultimo() without checking, so the tests assert
        // it is not null first.
        const PedidoReporte p = *ultimo();
        // The export has to run with no recorder in place. Afterwards a new guard starts with an
        // empty list, so counts taken before texto() cannot be compared with counts taken after
        // it.
        reportes.reset();
        const QStringList t = ExportadoTxt(carpeta(), p.Numero, p.Filas, p.Valores);
        reportes = std::make_unique<GrabadorReportes::Guardia>();
        return t;
    }
    // Sorting by code gives the rows a fixed order on every engine, so the whole table can be
    // compared as one list.
    static QStringList Demanda() {
        return FilasTexto(basConexiones::GetRs("SELECT Codigo, DemandaPromedio FROM ArticulosFac ORDER BY Codigo"), {"Codigo", "DemandaPromedio:N"});
    }

    qint64 gomez = 0, vinoteca = 0, vino = 0;
    std::unique_ptr<GrabadorReportes::Guardia> reportes;
};

TEST_P(DemandaVentas, PedidosContraFacturadosPorArticulo) {
    // The original quantity wins over the current one: 50 here plus the 10 of the next order give
    // the 60.00 expected, where the current 40 would have given 50.00.
    comprobante("PD", 1, QDate(2026, 3, 2), 100, "40", 0, "50");   // la cantidad original: 50
    comprobante("PD", 2, QDate(2026, 3, 5), 100, "10");
    comprobante("FC", 3, QDate(2026, 3, 9), 100, "30.5");
    comprobante("PD", 4, QDate(2026, 3, 9), 200, "8", vinoteca);
    comprobante("FC", 5, QDate(2026, 3, 9), 200, "2", vinoteca);
    comprobante("PD", 6, QDate(2026, 3, 9), 200, "99", 0, nullptr, "B");   // anulado
    comprobante("FC", 7, QDate(2026, 3, 9), 300, "5");                      // facturado sin pedido: no sale
    comprobante("PD", 8, QDate(2026, 4, 1), 300, "5");                      // fuera del período
    // The zeros mean no filter. The later calls show which argument is which: the third is the
    // section, the sixth the article id and the seventh the client id.
    clsVentasImpresion().ComparaDemanda(QDate(2026, 3, 1), QDate(2026, 3, 31), 0, 0, 0, 0, 0);
    ASSERT_NE(ultimo(), nullptr);
    EXPECT_EQ(ultimo()->Numero, 593);
    EXPECT_EQ(filas({"CodBarra", "Articulo", "Pedidos:N", "Facturados:N"}),
              QStringList({"7790001|VINO TINTO|60.00|30.50", "7790002|VINO BLANCO|8.00|2.00"}));
    EXPECT_EQ(texto(), PruebaReportes::TextoEsperado("tests/sales/esperados/593.txt"));

    // Un cliente, una sección, un artículo; sin filas, el aviso.
    clsVentasImpresion().ComparaDemanda(QDate(2026, 3, 1), QDate(2026, 3, 31), 0, 0, 0, 0, vinoteca);
    EXPECT_EQ(filas({"Articulo", "Pedidos:N"}), QStringList({"VINO BLANCO|8.00"}));
    clsVentasImpresion().ComparaDemanda(QDate(2026, 3, 1), QDate(2026, 3, 31), 0, 0, 0, vino, 0);
    EXPECT_EQ(filas({"Articulo"}), QStringList({"VINO TINTO"}));
    // Taken here and not earlier because texto() has already replaced the guard; the two calls
    // that follow must leave this count as it is.
    const std::size_t antes = (*reportes)->Pedidos.size();
    // Section 4 holds only ACEITE, whose March invoice has no order behind it and whose order is
    // from April, so nothing is left to list.
    clsVentasImpresion().ComparaDemanda(QDate(2026, 3, 1), QDate(2026, 3, 31), 4, 0, 0, 0, 0);
    clsVentasImpresion().ComparaDemanda(QDate(2026, 3, 31), QDate(2026, 3, 1), 0, 0, 0, 0, 0);   // al revés
    EXPECT_EQ((*reportes)->Pedidos.size(), antes);
    // One notice for each of the two empty calls: the section without orders and the period with
    // its dates reversed.
    EXPECT_EQ(dialogos().Textos(), QStringList({"No existen datos", "No existen datos"}));
}

// El porcentaje facturado del 593 es 100 × facturados / pedidos redondeado una sola vez:
// 9.6 de 101 = 9.504950... (antes pasaba por 9.5050 y daba 9.51).
TEST_P(DemandaVentas, ElPorcentajeFacturadoSeRedondeaUnaSolaVez) {
    comprobante("PD", 1, QDate(2026, 3, 2), 100, "101");
    comprobante("FC", 2, QDate(2026, 3, 9), 100, "9.6");
    clsVentasImpresion().ComparaDemanda(QDate(2026, 3, 1), QDate(2026, 3, 31), 0, 0, 0, 0, 0);
    ASSERT_NE(ultimo(), nullptr);
    const QStringList t = texto();
    // The percentage is checked in the exported text and not in the recorded rows, so the
    // article's line has to be located first; the assertion that follows prints the whole text if
    // it is missing.
    const auto fila = std::find_if(t.begin(), t.end(), [](const QString& l) { return l.contains(QLatin1String("VINO TINTO")); });
    ASSERT_NE(fila, t.end()) << t.join('\n').toStdString();
    // The leading semicolon pins the entire last field: a value of 19.50 would also end in 9.50,
    // but not in ;9.50.
    EXPECT_TRUE(fila->endsWith(QLatin1String(";9.50"))) << fila->toStdString();
}

TEST_P(DemandaVentas, LaDemandaPromedioEsLoPedidoEnElAnioSobreDoceSoloDelCatalogo) {
    // Starting from 5 makes the zeroing visible: article 200 has only orders that do not count and
    // must drop to 0, not keep its old value. The condition leaves 999100 at its 7.
    basConexiones::EjecutarDirecto("UPDATE ArticulosFac SET DemandaPromedio = 5 WHERE Codigo < 999000");
    comprobante("PD", 1, QDate(2025, 6, 30), 100, "100");              // hace 365 días: cuenta
    comprobante("PD", 2, QDate(2026, 6, 30), 100, "20", 0, "38");      // hoy, la original: 100 + 38 = 138 / 12 = 11.5 -> 12
    comprobante("FC", 3, QDate(2026, 6, 1), 100, "500");               // facturas no cuentan
    comprobante("PD", 4, QDate(2025, 6, 29), 200, "120");              // hace 366 días: no
    comprobante("PD", 5, QDate(2026, 1, 10), 200, "120", 0, nullptr, "B");   // anulado
    comprobante("PD", 6, QDate(2026, 2, 1), 999100, "1200");           // fuera del catálogo
    comprobante("PD", 7, QDate(2026, 2, 1), 300, "5");                 // 0.42 -> 0
    comprobante("PD", 8, QDate(2026, 2, 2), 300, "0.9999");            // 5.9999 / 12 = 0.49999 -> 0 (no 0.5000 -> 1)
    // The run first sets the catalogue to zero and then writes what was ordered divided by twelve,
    // as a whole number. Because it replaces instead of adding, the second run below gives the
    // same figures.
    EXPECT_TRUE(clsVentasImpresion().calculademanda());
    EXPECT_EQ(Demanda(), QStringList({"100|12.00", "200|0.00", "300|0.00", "999100|7.00"}));
    EXPECT_EQ(dialogos().Textos(), QStringList({"Proceso Realizado"}));
    // Otra corrida el mismo día da lo mismo.
    EXPECT_TRUE(clsVentasImpresion().calculademanda());
    EXPECT_EQ(Demanda(), QStringList({"100|12.00", "200|0.00", "300|0.00", "999100|7.00"}));
}

TEST_P(DemandaVentas, CancelarLaDemandaNoGrabaNadaYCancelarUnListadoNoImprime) {
    basConexiones::EjecutarDirecto("UPDATE ArticulosFac SET DemandaPromedio = 5 WHERE Codigo < 999000");
    comprobante("PD", 1, QDate(2026, 6, 1), 100, "120");
    Progreso::Guion guion;
    // At this step the zeros are already written, so finding 5 again in the table shows that
    // cancelling undoes them too. A completed run would have left 120 / 12 = 10 for article 100.
    guion.cancelarEnPaso = 2;   // después de poner los ceros, antes de grabar lo pedido
    Progreso::Guionar(&guion);
    EXPECT_FALSE(clsVentasImpresion().calculademanda());
    EXPECT_TRUE(guion.cancelado);
    EXPECT_EQ(Demanda(), QStringList({"100|5.00", "200|5.00", "300|5.00", "999100|7.00"}));

    Progreso::Guion lectura;
    // The read is held for 2000 ms and the cancellation comes at 0 ms, so it arrives while the
    // query is still pending and not after the rows are in.
    lectura.cancelarEnLecturaTrasMs = 0;
    lectura.demorarLecturaMs = 2000;
    Progreso::Guionar(&lectura);
    clsVentasImpresion().ComparaDemanda(QDate(2026, 6, 1), QDate(2026, 6, 30), 0, 0, 0, 0, 0);
    EXPECT_TRUE(lectura.cancelado);
    // June does have an order, so an uncancelled call would have printed. There must be neither a
    // report nor the no-data notice: cancelling is not the same as finding nothing.
    EXPECT_EQ(ultimo(), nullptr);
    EXPECT_TRUE(dialogos().Textos().isEmpty());
}

TEST_P(DemandaVentas, EnviosALaVinotecaContraSusVentasConLaSegundaBase) {
    const QString segunda = QStringLiteral("vinotecados");
    // The option names the client that stands for the winery and the second database. That
    // database is not registered until later in the test, so the first call must work with the
    // company's journal alone.
    Opciones::Activar("InstDemandaVinoteca", {{"Cliente", QString::number(vinoteca)}, {"Base", segunda}});
    comprobante("RS", 1, QDate(2026, 3, 2), 100, "10", vinoteca);    // 10 x 50 = 500
    comprobante("RS", 2, QDate(2026, 3, 20), 200, "5", vinoteca);    // 5 x 40 = 200
    comprobante("RE", 3, QDate(2026, 3, 25), 100, "2", vinoteca);    // -2 x 50 = -100
    comprobante("RS", 4, QDate(2026, 4, 2), 100, "20", vinoteca);    // 1000
    comprobante("RS", 5, QDate(2026, 4, 3), 100, "20", gomez);       // otro cliente
    comprobante("RS", 6, QDate(2026, 4, 4), 100, "20", vinoteca, nullptr, "B");
    // Writes one journal entry with the amounts parsed from text. An empty base name sends it to
    // the test's own database; the later call passes the second one.
    const auto asiento = [](qint64 cuenta, const char* debe, const char* haber, const QDate& dia, const QString& base = QString()) {
        crearFila("Asientos", "AsientoId",
                  {{"CuentaContableId", cuenta}, {"Debe", QVariant::fromValue(Importe::DesdeTexto(debe))},
                   {"Haber", QVariant::fromValue(Importe::DesdeTexto(haber))}, {"NroAsiento", 1}, {"Fecha", QDateTime(dia, QTime())}},
                  base);
    };
    asiento(231, "0", "800", QDate(2026, 3, 10));
    asiento(231, "50", "0", QDate(2026, 3, 11));   // una devolución
    asiento(232, "0", "999", QDate(2026, 3, 10));  // otra cuenta
    // The months listed come from the shipments, so May, with 300 sold and nothing shipped, gives
    // no row in either call.
    asiento(231, "0", "300", QDate(2026, 5, 10));  // un mes sin envíos

    // Sin la segunda base: solo el diario de la empresa.
    clsVentasImpresion().ComparaDemandaVinoteca(QDate(2026, 3, 1), QDate(2026, 5, 31));
    ASSERT_NE(ultimo(), nullptr);
    EXPECT_EQ(ultimo()->Numero, 196);
    // March ships 500 + 200 - 100 = 600 and sells 800 - 50 = 750, so the ratio is (750 - 600) /
    // 600 = 0.25. April ships 1000 and sells nothing: (0 - 1000) / 1000 = -1.
    EXPECT_EQ(filas({"Periodo", "Envios:N", "Ventas:N", "Pje"}), QStringList({"01/03/2026|600.00|750.00|0.25", "01/04/2026|1000.00|0.00|-1"}));

    // Con la segunda base, sus ventas divididas por 1.21.
    basConexiones::RegistrarBase(segunda, "empresa");
    // 1210 / 1.21 = 1000, equal to what April shipped, so its ratio moves from -1 to 0 while March
    // stays as it was.
    asiento(231, "0", "1210", QDate(2026, 4, 15), segunda);
    clsVentasImpresion().ComparaDemandaVinoteca(QDate(2026, 3, 1), QDate(2026, 5, 31));
    EXPECT_EQ(filas({"Periodo", "Envios:N", "Ventas:N", "Pje"}), QStringList({"01/03/2026|600.00|750.00|0.25", "01/04/2026|1000.00|1000.00|0"}));
    EXPECT_EQ(texto(), PruebaReportes::TextoEsperado("tests/sales/esperados/196.txt"));

    // Un mes cuya devolución anula el envío no tiene porcentaje; otro período sin remitos, el aviso.
    comprobante("RS", 7, QDate(2026, 6, 2), 100, "3", vinoteca);
    comprobante("RE", 8, QDate(2026, 6, 9), 100, "3", vinoteca);
    clsVentasImpresion().ComparaDemandaVinoteca(QDate(2026, 6, 1), QDate(2026, 6, 30));
    // 3 x 50 shipped and 3 x 50 returned leave 0 as divisor; the month still appears, with a ratio
    // of 0 instead of a division error.
    EXPECT_EQ(filas({"Periodo", "Envios:N", "Ventas:N", "Pje"}), QStringList({"01/06/2026|0.00|0.00|0"}));
    // May has the sale of 300 but no shipments, so the result is the notice and not a row of sales
    // alone.
    clsVentasImpresion().ComparaDemandaVinoteca(QDate(2026, 5, 1), QDate(2026, 5, 31));
    EXPECT_EQ(dialogos().Textos(), QStringList({"No existen datos"}));
}

TEST_P(DemandaVentas, VentasAFuturoSoloFacturasQueVencenDesdeElDia) {
    const QDate emitida(2026, 3, 10);
    comprobante("FC", 1, emitida, 100, "10", 0, nullptr, "A", QDate(2026, 6, 30));
    comprobante("FC", 2, emitida, 200, "4", vinoteca, nullptr, "A", QDate(2026, 8, 1));
    comprobante("FC", 3, emitida, 100, "3", 0, nullptr, "A", QDate(2026, 6, 29));   // vence antes
    comprobante("NC", 4, emitida, 100, "1", 0, nullptr, "A", QDate(2026, 6, 30));   // no es factura
    comprobante("FC", 5, emitida, 100, "1", 0, nullptr, "B", QDate(2026, 6, 30));   // anulada
    comprobante("FC", 6, QDate(2026, 4, 1), 100, "2", 0, nullptr, "A", QDate(2026, 7, 1));   // emitida después
    comprobante("FC", 7, emitida, 300, "6", 0, nullptr, "A", QDate(2026, 7, 1));    // otra sección
    // The first date is the last day of issue accepted and the second the first due date accepted,
    // both included: invoice 1, due exactly on 30/06, is listed. Section 3 leaves out invoice 7.
    clsVentasImpresion().ConsultaVentasFuturo(QDate(2026, 3, 31), QDate(2026, 6, 30), 3, 0, "", 0, 0, false, 0, 0, 0, false, 0);
    ASSERT_NE(ultimo(), nullptr);
    EXPECT_EQ(ultimo()->Numero, 597);
    EXPECT_EQ(filas({"NroCtaCte", "numero_c", "Codigo", "cantid_d:N"}), QStringList({"10|1|100|10.00", "20|2|200|4.00"}));
    clsVentasImpresion().ConsultaVentasFuturo(QDate(2026, 3, 31), QDate(2026, 6, 30), 0, 0, "", 0, gomez, false, 0, 0, 0, false, 0);
    // With the section filter lifted, invoice 7 appears; invoice 2 drops out because it belongs to
    // the other client.
    EXPECT_EQ(filas({"numero_c"}), QStringList({"1", "7"}));
    dialogos().Limpiar();
    // The latest due date among the invoices is 01/08/2026, one day before the date asked for. The
    // dialogs were cleared just above so that only this call's notice is compared.
    clsVentasImpresion().ConsultaVentasFuturo(QDate(2026, 3, 31), QDate(2026, 8, 2), 0, 0, "", 0, 0, false, 0, 0, 0, false, 0);
    EXPECT_EQ(dialogos().Textos(), QStringList({"No existen datos"}));
}

TEST_P(DemandaVentas, LoPedidoParaElCamionPorArticulo) {
    pedido(10, QDate(2026, 6, 1), 1, "A", gomez, {{100, 5, 6}, {200, 2, 3}});
    pedido(11, QDate(2026, 6, 2), 1, "A", vinoteca, {{100, 1, 1}});
    pedido(12, QDate(2026, 6, 2), 0, "A", gomez, {{100, 50, 50}});      // sin controlar
    pedido(13, QDate(2026, 6, 2), 1, "B", gomez, {{100, 70, 70}});      // anulado
    pedido(14, QDate(2026, 7, 1), 1, "A", gomez, {{100, 90, 90}});      // fuera del período
    clsVentasImpresion().GetResumenCamion(QDate(2026, 6, 1), QDate(2026, 6, 30), 0, 0, "TODAS", "");
    ASSERT_NE(ultimo(), nullptr);
    EXPECT_EQ(ultimo()->Numero, 4201);
    // Orders 10 and 11 are added by article: 5 + 1 = 6 units and 6 + 1 = 7 kilos for article 100.
    // Quantity and weight are different in most lines so that swapping the two columns would be
    // noticed.
    EXPECT_EQ(filas({"Codigo", "Articulo", "Cantidad:N", "Kilos:N"}), QStringList({"100|VINO TINTO|6.00|7.00", "200|VINO BLANCO|2.00|3.00"}));
    EXPECT_EQ(texto(), PruebaReportes::TextoEsperado("tests/sales/esperados/4201.txt"));

    struct Caso {
        qint64 desde, hasta;
        const char* vendedores;
        QStringList esperado;
    };
    // The first case keeps only order 11. In the second, a start of 0 switches the range off, so
    // orders 10 and 11 count even though the upper limit is 5. The seller list goes by the
    // client's seller: (2) leaves only VINOTECA, and a plain 0 means all.
    const std::vector<Caso> casos = {{11, 20, "", {"100|1.00"}}, {0, 5, "", {"100|6.00", "200|2.00"}},   // desde 0: todos los números
                                     {0, 0, "(2)", {"100|1.00"}}, {0, 0, "(1, 2)", {"100|6.00", "200|2.00"}}, {0, 0, "0", {"100|6.00", "200|2.00"}}};
    for (const Caso& c : casos) {
        clsVentasImpresion().GetResumenCamion(QDate(2026, 6, 1), QDate(2026, 6, 30), c.desde, c.hasta, "ZONA", QString::fromLatin1(c.vendedores));
        EXPECT_EQ(filas({"Codigo", "Cantidad:N"}), c.esperado) << c.desde << " " << c.vendedores;
    }
    const std::size_t antes = (*reportes)->Pedidos.size();
    // A seller text that is not a bracketed list of numbers ends in an error numbered 1, before
    // any report is recorded; the unchanged count below covers this call and the empty one that
    // follows.
    EXPECT_EQ(NumeroDeError([] { clsVentasImpresion().GetResumenCamion(QDate(2026, 6, 1), QDate(2026, 6, 30), 0, 0, "", "(1) OR 1=1"); }), 1);
    clsVentasImpresion().GetResumenCamion(QDate(2026, 6, 1), QDate(2026, 6, 30), 30, 40, "", "");
    EXPECT_EQ((*reportes)->Pedidos.size(), antes);
    EXPECT_EQ(dialogos().Textos().last(), "No hay registros para mostrar");
}

// TEST_P bodies run only when their suite is instantiated; this line runs the whole class above
// once for each engine the macro supplies.
ERP_INSTANCIAR_MOTORES(DemandaVentas);

} // namespace

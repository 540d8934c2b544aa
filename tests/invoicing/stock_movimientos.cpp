// Stock rehecho desde el stock inicial con los movimientos (reporte 540) y el stock de los tanques
// de los combustibles de una grilla de renglones.
#include "ArticulosPrueba.h"
#include "ComprobantesPrueba.h"
#include "ExportadoPrueba.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "ReportesPrueba.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/clsFacturador.h"
#include "platform/Grilla.h"
#include "reports/GrabadorReportes.h"

using namespace basConexiones;

namespace {

QDateTime Dia(int d, int m) { return QDateTime(QDate(2026, m, d), QTime(10, 30)); }

class StockMovimientos : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        cliente = crearCliente();
        tornillo = articulo(10, "TORNILLO", "10", Dia(1, 1), "0");
        tuerca = articulo(20, "TUERCA", "10", Dia(5, 3), "0");
        arandela = articulo(30, "ARANDELA", "1.5", Dia(1, 1), "10.3333");
        clavo = crearArticulo(ArticuloPrueba(40, "CLAVO").columna("estado", "A"));   // sin stock ni precios
        EjecutarDirecto("UPDATE StockFac SET StkInicial = 100 WHERE ArticuloFacId = ?", {tornillo});
        // TORNILLO: el día del stock inicial no cuenta; antes del período un RS, una FC y una compra
        // de otro tipo; en el período (desde su primer día) RE, RS, compras 1 y 3, un remito y una
        // factura de proveedor; los anulados y las compras de otro tipo no cuentan en el período.
        venta("RE", 1, Dia(1, 1), 10, "5");
        venta("RS", 2, Dia(15, 2), 10, "3");
        venta("FC", 3, Dia(20, 2), 10, "4");
        venta("RE", 4, Dia(1, 3), 10, "7");
        venta("RS", 5, Dia(10, 3), 10, "2");
        venta("RS", 6, Dia(11, 3), 10, "50", "B");
        compra(1, Dia(10, 2), "6", 2);
        compra(2, Dia(5, 3), "10", 1);
        compra(3, Dia(6, 3), "1", 3);
        compra(4, Dia(7, 3), "9", 2);
        crearComprobanteCompra(ComprobanteCompraPrueba("RE", "X", 1, 7, cliente).fecha(QDate(2026, 3, 12)).cabecera("estado_cp", "A")
                                   .renglon(RenglonVentaPrueba(1, 10).cantidad("20")));
        crearComprobanteCompra(ComprobanteCompraPrueba("FC", "A", 1, 8, cliente).fecha(QDate(2026, 3, 13)).cabecera("estado_cp", "A")
                                   .renglon(RenglonVentaPrueba(1, 10).cantidad("8")));
        // TUERCA empieza el 05/03: el RS del 03/03 no cuenta en ningún lado, el del 05/03 en el período.
        venta("RS", 9, Dia(3, 3), 20, "1");
        venta("RS", 10, Dia(5, 3), 20, "2");
    }
    qint64 articulo(qint64 codigo, const char* nombre, const char* inicial, const QDateTime& fecha, const char* prebase) {
        const qint64 id = crearArticulo(ArticuloPrueba(codigo, nombre).columna("estado", "A").precio(1, 1, Importe(50)).precio(2, 1, Importe(70)));
        crearStock(id, 1, Importe());
        EjecutarDirecto("UPDATE StockFac SET StkInicial = ?, FechaStkInicial = ? WHERE ArticuloFacId = ?",
                        {QVariant::fromValue(Importe::DesdeTexto(inicial)), fecha, id});
        EjecutarDirecto("UPDATE PreciosFac SET prebase = ? WHERE ArticuloFacId = ? AND ListaId = 1",
                        {QVariant::fromValue(Importe::DesdeTexto(prebase)), id});
        return id;
    }
    void venta(const char* tipo, qint64 numero, const QDateTime& fecha, qint64 codigo, const char* cantidad, const char* estado = "A") {
        crearComprobanteVenta(ComprobanteVentaPrueba(tipo, "X", 1, numero).fecha(fecha.date()).cliente(cliente)
                                  .cabecera("estado_c", estado).renglon(RenglonVentaPrueba(1, codigo).cantidad(cantidad)));
    }
    void compra(qint64 id, const QDateTime& fecha, const char* cantidad, int tipo) {
        EjecutarDirecto("INSERT INTO Compras (CompraId, TipoComprobanteId, ProveedorId, FComprobante) VALUES (?, ?, ?, ?)",
                        {id, tipo, cliente, fecha});
        EjecutarDirecto("INSERT INTO ComprasDetalle (CompraId, ArticuloId, Cantidad) VALUES (?, ?, ?)",
                        {id, tornillo, QVariant::fromValue(Importe::DesdeTexto(cantidad))});
    }
    void opcion(int item, const char* valor) {
        crearFila("configuser", "configuserid", {{"usuarioid", Sistema().UsuarioId}, {"item", item}, {"nombre", "OPCION"}, {"Estado", valor}},
                  Sistema().strBaseSistema);
    }
    QStringList listado() {
        Recordset r = clsFacturador().StockMovimientos(QDate(2026, 3, 1), QDate(2026, 3, 31), sqlArticulos);
        return FilasTexto(r, {"CODIGO", "STKSALDO:N", "STKENTRADA:N", "STKSALIDA:N", "STKACTUAL:N", "PRECIO:N", "VALOR:N"});
    }
    const QString sqlArticulos = QStringLiteral("SELECT ArticuloFacId AS articulofacid FROM ArticulosFac WHERE Codigo IN (10, 20, 30, 40) ORDER BY Codigo DESC");
    qint64 cliente = 0, tornillo = 0, tuerca = 0, arandela = 0, clavo = 0;
};

TEST_P(StockMovimientos, SaldoEntradasYSalidasDesdeElStockInicial) {
    EXPECT_EQ(listado(), (QStringList{"40|0.00|0.00|0.00|0.00|0.00|0.00", "30|1.50|0.00|0.00|1.50|10.33|15.50",
                                      "20|10.00|0.00|2.00|8.00|0.00|0.00", "10|91.00|37.00|3.00|125.00|0.00|0.00"}));
    // El precio con tres decimales.
    Recordset r = clsFacturador().StockMovimientos(QDate(2026, 3, 1), QDate(2026, 3, 31), sqlArticulos);
    r.MoveNext();
    EXPECT_EQ(Importe::Desde(r.Valor(QStringLiteral("PRECIO"))).Texto(4), "10.3330");
    // Con la opción 7 las facturas y notas de crédito mueven stock (la FC de venta antes, la de proveedor en el período).
    opcion(7, "S");
    EXPECT_EQ(listado().last(), "10|87.00|45.00|3.00|129.00|0.00|0.00");
    // Con instStockPrecioVenta el precio es el de venta de la primera lista.
    Opciones::Activar(QStringLiteral("instStockPrecioVenta"));
    EXPECT_EQ(listado().last(), "10|87.00|45.00|3.00|129.00|50.00|6450.00");
    Opciones::Apagar(QStringLiteral("instStockPrecioVenta"));
    // La sección del usuario deja afuera los comprobantes de otra sección (no las compras).
    opcion(43, "5");
    EXPECT_EQ(listado().last(), "10|94.00|10.00|1.00|103.00|0.00|0.00");
}

TEST_P(StockMovimientos, VistaPreviaDel540YSinArticulos) {
    GrabadorReportes::Guardia g;
    clsFacturador().StockPorMovimientos(QDate(2026, 3, 1), QDate(2026, 3, 31), sqlArticulos);
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 540);
    EXPECT_EQ(g->Pedidos[0].Valor("Fdesde_540")->toString(), "01/03/2026");
    EXPECT_EQ(g->Pedidos[0].Valor("Fhasta_540")->toString(), "31/03/2026");
    clsFacturador().StockPorMovimientos(QDate(2026, 3, 1), QDate(2026, 3, 31),
                                        QStringLiteral("SELECT ArticuloFacId AS articulofacid FROM ArticulosFac WHERE Codigo = 999"));
    EXPECT_EQ(g->Pedidos.size(), 1u);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No existen artículos"));
}

TEST_P(StockMovimientos, TextoDelListado) {
    const QStringList texto = ExportadoTxt(carpeta(), 540, clsFacturador().StockMovimientos(QDate(2026, 3, 1), QDate(2026, 3, 31), sqlArticulos),
                                           {{"Fdesde_540", "01/03/2026"}, {"Fhasta_540", "31/03/2026"}});
    EXPECT_EQ(texto, PruebaReportes::TextoEsperado("tests/invoicing/esperados/540.txt")) << texto.join('\n').toStdString();
}

TEST_P(StockMovimientos, TanquesDeLosCombustiblesDeLaGrilla) {
    EjecutarDirecto("UPDATE ArticulosFac SET LineaArtId = 7, seccionid = 12 WHERE ArticuloFacId IN (?, ?)", {tornillo, tuerca});
    EjecutarDirecto("INSERT INTO es_tanques (tanqueid, codigo, nombre, stock, estado) VALUES (1, 'T1', 'TANQUE NAFTA', 5000, 'A'), "
                    "(2, 'T2', 'TANQUE BAJA', 100, 'B')");
    EjecutarDirecto("INSERT INTO es_surtidores (surtidorid, tanqueid, articulofacid, estado) VALUES (1, 1, ?, 'A'), (2, 2, ?, 'A')",
                    {tornillo, tuerca});
    Grilla fg;
    fg.SetCols(3);
    fg.SetRows(4);
    const QStringList codigos{"10", "30", "10"};
    for (int i = 0; i < 3; ++i) {
        fg.SetTextMatrix(i + 1, 1, codigos[i]);
        fg.SetTextMatrix(i + 1, 2, QString::number(i + 1) + QStringLiteral(".5"));
    }
    auto& estado = clsFacturador::TanquesCargados();
    estado = {};
    // Sin línea de combustibles no hace nada.
    clsFacturador().StockTanques(fg, 1, 2);
    EXPECT_TRUE(estado.pares.isEmpty());
    opcion(16, "7");
    clsFacturador().StockTanques(fg, 1, 2);
    using Par = QPair<QString, QString>;
    EXPECT_EQ(estado.pares, (QVector<Par>{{QString::number(tornillo), "1.5"}, {QString::number(tornillo), "3.5"}, {"0", "0"}}));
    EXPECT_EQ(FilasTexto(estado.tanques, {"codigo_tanque", "nombre_art"}), QStringList{"T1|TORNILLO"});
    // Sin renglones de combustible: los tanques quedan vacíos, sin error.
    fg.SetRows(1);
    clsFacturador().StockTanques(fg, 1, 2);
    EXPECT_EQ(estado.pares, (QVector<Par>{{"0", "0"}}));
    EXPECT_EQ(estado.tanques.RecordCount(), 0);
    EXPECT_FALSE(PantallaPrueba::Mostro(dialogos(), "Error"));
}

} // namespace

ERP_INSTANCIAR_MOTORES(StockMovimientos);

// El catálogo de artículos de la demostración en los buscadores: precios con IVA, stock por depósito,
// la sección en dólares marcada, la grilla de las tres sublistas y los códigos de reemplazo.
#include "demostracion_prueba.h"
#include "articles/FrmFindArticulos.h"
#include "invoicing/clsFacturador.h"
#include "platform/Grilla.h"
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeView>
#include <QtTest/QTest>

namespace {

class ArticulosDemostracion : public PruebaDemostracion {};

TEST_P(ArticulosDemostracion, ElBuscadorMuestraElCatalogoConPreciosYStock) {
    FrmFindArticulos f;
    f.Preparar("ACEITE", true, false, 1, 1, 1, Importe(), {}, QString());
    f.show();
    const auto& m = f.Modelo();
    ASSERT_EQ(m.rowCount(), 5);   // también el filtro de aceite y el aceite de los comprobantes (1103)
    EXPECT_EQ(m.Texto(0, 2), "ACEITE HIDRAULICO 68 BIDON 20 LT");
    EXPECT_GE(m.ColumnaTitulada("DEPOSITO CENTRAL"), 0);
    EXPECT_GE(m.ColumnaTitulada("DEPOSITO CASILDA"), 0);
    // Tres sublistas activas: la grilla con un precio por sublista.
    EXPECT_EQ(f.FG2()->Rows(), 3);
    // La sección de repuestos está en dólares: precios por la cotización y marcados.
    f.Opt(5)->setChecked(true);
    f.txtFInd()->setText("102");
    f.txtFInd()->setFocus();
    QTest::keyClick(f.txtFInd(), Qt::Key_Return);
    ASSERT_EQ(m.rowCount(), 5);   // 1020, 1021, 1023, 1024 y 1102 (el 1022 está dado de baja)
    EXPECT_TRUE(m.MonedaExtranjera(0));
    EXPECT_FALSE(m.MonedaExtranjera(2));
    EXPECT_TRUE(f.Text(1)->text().startsWith("Moneda: DOLARES Cotización: U$S 1050"));
    // "USE": la llave reemplazada suma la cromada.
    f.Opt(1)->setChecked(true);
    f.txtDiscont()->setText("USE");
    f.txtFInd()->setText("LLAVE COMBINADA 17");
    QTest::keyClick(f.txtFInd(), Qt::Key_Return);
    EXPECT_EQ(m.rowCount(), 2);
}

// El aceite en bidón tiene lo comprometido de la demostración: 3 bidones facturados sin entregar, un
// pedido de 2 que todavía no vence y una orden de compra de 12; cada depósito con su stock.
TEST_P(ArticulosDemostracion, ElStockComprometidoDelAceite) {
    const Recordset rs = clsFacturador().FindStock(1, 1016);
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(FilasTexto(rs, {"codigo", "stock_comprometido_clientes:N", "stock_comprometido_proveedores:N", "stock_pedido_clientes:N",
                              "stock_pedido_proveedores:N"}),
              (QStringList{"1016|-3.00|0.00|-2.00|12.00", "1016|-3.00|0.00|-2.00|12.00"}));
}

ERP_INSTANCIAR_MOTORES(ArticulosDemostracion);

} // namespace

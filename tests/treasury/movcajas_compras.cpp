// La compra de una orden de pago ("Compras", FrmArticulosCompras): se graba con el comprobante en
// una sola transacción, una falla no deja ninguno de los dos y el segundo "&Grabar" graba una vez,
// cancelar el comprobante descarta la compra, y anular el comprobante anula la compra y su stock.
#include "ArticulosPrueba.h"
#include "movcajas_prueba.h"
#include "articles/FrmArticulosCompras.h"
#include "reports/GrabadorReportes.h"
#include "treasury/clsCajas.h"
#include <QComboBox>
#include <QSqlError>
#include <QSqlQuery>

using namespace basConexiones;
using namespace PantallaPrueba;

namespace {

class ComprasDeOrden : public PruebaVentanaCaja {
protected:
    void SetUp() override {
        PruebaVentanaCaja::SetUp();
        crearDeposito(1, "CENTRAL");
        articulo = crearArticulo(ArticuloPrueba(10, "MARTILLO").columna("estado", "A").precio(1, 1, Importe(50)));
        crearStock(articulo, 1, Importe(10));
    }
    static QString Conteos() {
        return QStringLiteral("%1|%2|%3|%4")
            .arg(cuantos("SELECT COUNT(*) FROM MovCaja"))
            .arg(cuantos("SELECT COUNT(*) FROM Compras"))
            .arg(cuantos("SELECT COUNT(*) FROM ComprasDetalle"))
            .arg(ValorConsulta("SELECT StkActual FROM StockFac WHERE DepositoId = 1").toString().toDouble());
    }
    /// Una orden de pago de 1000 a un proveedor por caja, con la compra de 5 martillos a 100.
    FrmMovCajas* OrdenConCompra(bool agregar = false) {
        const qint64 proveedores = crearCategoria(CategoriaPrueba("PROVEEDORES").cuenta(deudores));
        proveedor = crearCliente(ClientePrueba("FERRETERIA NORTE").nro(4321).categoria(proveedores));
        FrmMovCajas* w = Abrir();
        if (!w) return nullptr;
        if (agregar) Pulsar(w->Boton(0));
        ElegirTipo(w, basMovCajas::OrdenDePago);
        QLineEdit* cuenta = TxtBuscar(w, 0);
        cuenta->setFocus();
        EXPECT_TRUE(ContestarBusqueda(1, [&] { QTest::keyClick(cuenta, '4'); }).abrio);
        Activar(w);
        TipearCelda(w->FgrData(), 1, 5, "1000");
        TipearCelda(w->FgrData(), 2, 6, "1000");
        w->FgrData()->SetTextMatrix(2, 1, "01010101");
        w->FgrData()->SetRowData(2, caja);
        w->Caja()->SetCamposA(2, "CuentaContableId", caja);
        // "Compras" abre la ventana registrada y la deja cargando.
        Pulsar(w->Boton(15));
        auto* compras = qobject_cast<FrmArticulosCompras*>(w->frmCompras.data());
        EXPECT_NE(compras, nullptr);
        if (!compras) return w;
        EXPECT_EQ(compras->windowTitle(), "Carga de Facturas de Compra");
        compras->FijarProveedor(proveedor);
        for (QComboBox* c : compras->findChildren<QComboBox*>("CmbData")) c->setCurrentIndex(0);   // "Factura "
        compras->CargarRenglon(1, articulo, "5", "100", "");
        Activar(w);
        return w;
    }
    void quitarRechazo(const QString& operacion, const QString& tabla) {
        const QString nombre = QStringLiteral("rechazo_%1_%2").arg(tabla, operacion).toLower();
        {
            QSqlDatabase db = ConexionQtDirecta(bases().Cadena(), QStringLiteral("rechazo"));
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(esPostgres() ? QStringLiteral("DROP TRIGGER %1 ON %2").arg(nombre, tabla)
                                            : QStringLiteral("DROP TRIGGER %1").arg(nombre)))
                << q.lastError().text().toStdString();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("rechazo"));
    }
    qint64 articulo = 0, proveedor = 0;
};

TEST_P(ComprasDeOrden, SeGrabaConLaOrdenUnaFallaNoDejaNadaYAnularDevuelveElStock) {
    GrabadorReportes::Guardia reportes;
    FrmMovCajas* w = OrdenConCompra();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->frmCompras.data(), nullptr);
    QPointer<QWidget> compras = w->frmCompras;

    // Una falla al grabar los renglones de la compra: nada queda y todo sigue en pantalla.
    rechazarEnBase("INSERT", "ComprasDetalle", "1 = 1");
    dialogos().Limpiar();
    Pulsar(w->Boton(0));
    quitarRechazo("INSERT", "ComprasDetalle");
    EXPECT_EQ(Conteos(), "0|0|0|10");
    EXPECT_EQ(dialogos().Textos().last(), "Es probable que el comprobante no se haya grabado correctamente. Por favor controlelo.");
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);
    EXPECT_EQ(w->frmCompras.data(), compras.data());
    EXPECT_TRUE(reportes->Pedidos.empty());

    // El segundo "&Grabar": el comprobante y la compra una vez, el comprobante y después la compra a la vista.
    dialogos().Limpiar();
    Pulsar(w->Boton(0));
    ASSERT_EQ(w->Controlador()->Estado(), EstadoABM::Consultando) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(Conteos(), "1|1|1|15");
    const qint64 id = cuantos("SELECT MovCajaId FROM MovCaja");
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM Compras WHERE MovCajaId = ? AND ProveedorId = ?", {id, proveedor}), 1);
    ASSERT_EQ(reportes->Pedidos.size(), 2u);
    EXPECT_EQ(reportes->Pedidos[1].Numero, 95);
    QApplication::processEvents();
    EXPECT_TRUE(compras.isNull() || !compras->isVisible());
    EXPECT_EQ(w->frmCompras.data(), nullptr);

    // Anular la orden anula la compra: el stock vuelve y no quedan renglones.
    clsCajas cajas;
    EXPECT_EQ(cajas.AnulaComprobante(id), clsCajas::Anulacion::Anulado);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM Compras"), 0);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM ComprasDetalle"), 0);
    EXPECT_EQ(ValorConsulta("SELECT StkActual FROM StockFac WHERE DepositoId = 1").toString().toDouble(), 10.0);
}

TEST_P(ComprasDeOrden, CancelarElComprobanteDescartaLaCompra) {
    grabado(1, QDate(2024, 3, 1), 2);
    FrmMovCajas* w = OrdenConCompra(true);
    ASSERT_NE(w, nullptr);
    QPointer<QWidget> compras = w->frmCompras;
    ASSERT_FALSE(compras.isNull());
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(w->Boton(1));
    QApplication::processEvents();
    EXPECT_EQ(w->frmCompras.data(), nullptr);
    EXPECT_TRUE(compras.isNull() || !compras->isVisible());
    EXPECT_EQ(Conteos(), "1|0|0|10");
}

} // namespace

ERP_INSTANCIAR_MOTORES(ComprasDeOrden);

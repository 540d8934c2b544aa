// El arqueo diario de un punto de venta: ventas de contado, totales, reimpresión y cierres fiscales.
#include "arqueo_prueba.h"
#include "ComprobantesPrueba.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"
#include "PadronPrueba.h"
#include "closing/FrmArqueo.h"
#include "closing/clsArqueoDiario.h"
#include "platform/Grilla.h"
#include "core/base/Formato.h"
#include "reports/GrabadorReportes.h"
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace {

// Loads a small day of sales for point 1, along with vouchers that must stay out of it, so each
// expected total can be worked out by hand.
class ArqueoDelDia : public PruebaArqueo {
protected:
    void SetUp() override {
        PruebaArqueo::SetUp();
        const qint64 perez = crearCliente(ClientePrueba(QStringLiteral("PEREZ JUAN")).nro(501));
        // Unless told otherwise, a voucher belongs to point 1 and to today. The same amount goes
        // in the first and last totals, with zero between them.
        const auto venta = [&](const char* tipo, qint64 numero, int forma, const char* total, int punto = 1, const QDate& dia = Hoy()) {
            crearComprobanteVenta(ComprobanteVentaPrueba(QString::fromLatin1(tipo), QStringLiteral("A"), punto, numero)
                                      .fecha(dia)
                                      .cliente(perez)
                                      .cabecera(QStringLiteral("formaa_c"), forma)
                                      .totales(total, "0", total));
        };
        // Form 1 is cash and form 2 current account. The credit note subtracts, so cash is 100 +
        // 10 - 30 = 80 and current account is 50.
        venta("FC", 123, 1, "100.00");
        venta("ND", 124, 1, "10.00");
        venta("NC", 125, 1, "30.00");
        venta("FC", 126, 2, "50.00");
        venta("FC", 127, 1, "999.00", 2);                       // otro punto de venta
        venta("FC", 128, 1, "999.00", 1, Hoy().addDays(-1));    // otro día
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE CabFac SET estado_c = 'B' WHERE numero_c = 128"));
        // Right day, point and form, so only its 'B' state keeps the 777.00 out of the totals.
        venta("FC", 129, 1, "777.00");
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE CabFac SET estado_c = 'B' WHERE numero_c = 129"));   // dada de baja
    }
    // Returns a new window with no parent, which the caller must own; the tests hold it in a
    // unique_ptr. Date and point are set here because Listar takes neither as an argument.
    FrmArqueo* ventana() {
        auto* f = new FrmArqueo();
        f->dtFecha->setDate(Hoy());
        f->txtPunto->setText(QStringLiteral("1"));
        return f;
    }
};

TEST_P(ArqueoDelDia, ListadoYTotales) {
    const ArqueoDiario a = clsArqueoDiario::Listar(Hoy(), 1);
    // Counts cash vouchers only: 123, 124 and 125. Invoice 126 adds to the current account total
    // but not to this number.
    EXPECT_EQ(a.cantidad, 3);
    EXPECT_EQ(a.contado.Texto(2), "80.00");
    EXPECT_EQ(a.ctacte.Texto(2), "50.00");
    EXPECT_EQ(a.Total().Texto(2), "130.00");

    std::unique_ptr<FrmArqueo> f(ventana());
    f->Listar(false);
    // One heading row plus the three cash vouchers. The assertion stops the test before cells that
    // might not exist are read.
    ASSERT_EQ(f->Grid->Rows(), 4);
    EXPECT_EQ(f->Grid->TextMatrix(1, 0), "FC-A-0001-00000123");
    EXPECT_EQ(f->Grid->TextMatrix(1, 1), "501");
    EXPECT_EQ(f->Grid->TextMatrix(1, 2), "PEREZ JUAN");
    EXPECT_EQ(f->Grid->TextMatrix(3, 0), "NC-A-0001-00000125");
    // The grid shows the credit note's amount as positive, although the cash total subtracts it.
    EXPECT_EQ(f->Grid->TextMatrix(3, 3), "30.00");
    EXPECT_EQ(f->Grid->CellBackColor(3, 0), QColor(0xCA, 0xF7, 0xD1));
    EXPECT_EQ(f->lblContado->text(), "80.00");
    EXPECT_EQ(f->lblCtaCte->text(), "50.00");
    EXPECT_EQ(f->lblTotal->text(), "130.00");
    EXPECT_EQ(f->lblCantidad->text(), "3 Comprobantes");

    // Un día sin ventas de contado: el aviso y los otros totales igual.
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE CabFac SET formaa_c = 2 WHERE formaa_c = 1"));
    // All of point 1's sales are now on current account: 100 + 10 - 30 + 50 = 130. The grid keeps
    // just its heading row.
    f->Listar(false);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No existen comprobantes de Contado con fecha " + Formato::Fecha(Hoy())));
    EXPECT_EQ(f->Grid->Rows(), 1);
    EXPECT_EQ(f->lblContado->text(), "0.00");
    EXPECT_EQ(f->lblCtaCte->text(), "130.00");
    EXPECT_EQ(f->lblTotal->text(), "130.00");

    // Los totales con separador de miles.
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE TotFac SET totall_t = 1234567.5 WHERE numero_t = 126"));
    // Invoice 126 goes from 50 to 1234567.50, and the other three still add 80, which gives
    // 1234647.50.
    f->Listar(false);
    EXPECT_EQ(f->lblCtaCte->text(), "1,234,647.50");
    EXPECT_EQ(f->lblTotal->text(), "1,234,647.50");
}

TEST_P(ArqueoDelDia, ImprimirElListado) {
    std::unique_ptr<FrmArqueo> f(ventana());
    PedidoReporte r;
    {
        // The guard captures the report requests and lasts only for this block, so the request is
        // copied into r before it ends.
        GrabadorReportes::Guardia g;
        f->Listar(true);
        // Must stop the test here, since front() on an empty list is undefined.
        ASSERT_EQ(g->Pedidos.size(), 1u);
        r = g->Pedidos.front();
    }
    EXPECT_EQ(r.Numero, 520);
    EXPECT_TRUE(r.Preview);
    EXPECT_EQ(r.Valor("FECHA")->toString(), Formato::Fecha(Hoy()));
    EXPECT_EQ(r.Valor("CONTADO")->toString(), "80.00");
    EXPECT_EQ(r.Valor("CTACTE")->toString(), "50.00");
    EXPECT_EQ(r.Valor("TOTAL")->toString(), "130.00");
    EXPECT_EQ(r.Valor("CANT")->toString(), "3 Comprobantes");
    EXPECT_EQ(r.Filas.RecordCount(), 3);
    // El diseño exportado a texto.
    Recordset filas = r.Filas;
    // Puts the cursor back on the first row so that the export starts from the beginning.
    filas.MoveFirst();
    EXPECT_EQ(ExportadoTxt(carpeta(), 520, filas, r.Valores), PruebaReportes::TextoEsperado(QStringLiteral("tests/closing/esperados/520.txt")));
}

TEST_P(ArqueoDelDia, ComprobanteQueYaNoEsta) {
    std::unique_ptr<FrmArqueo> f(ventana());
    f->Listar(false);
    // Deleted after listing, so the grid still offers a voucher that the database no longer has.
    // Reprinting must report it and send nothing to print.
    basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM CabFac WHERE numero_c = 123"));
    f->Grid->SetRow(1);
    GrabadorReportes::Guardia g;
    f->Reimprimir();
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "ERROR de integridad en comprobante: FC - A - 0001 - 00000123"));
    EXPECT_TRUE(g->Pedidos.empty());
}

TEST_P(ArqueoDelDia, CierresFiscales) {
    QDir().mkpath(carpeta() + "/fiscal/spool");
    // Options 42 and 46 supply the folder and subfolder where the request file is expected. They
    // take effect only once CargarConfigUsuario has run.
    opcion(23, QStringLiteral("S"));
    opcion(42, carpeta() + "/fiscal/");
    opcion(46, QStringLiteral("spool"));
    basFunciones::CargarConfigUsuario();
    std::unique_ptr<FrmArqueo> f(ventana());
    const QString pedido = carpeta() + "/fiscal/spool/fiscal.txt";
    // "Cierre Z" pregunta; No no hace nada.
    dialogos().ResponderMensaje(Dialogos::RespNo);
    // The answer is queued before the click, because the question is asked while the click is
    // being handled.
    f->CmdData_Click(QLatin1Char('Z'));
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Está por Hacer el Cierre Z. Confirma?..."));
    EXPECT_FALSE(QFile::exists(pedido));
    dialogos().ResponderMensaje(Dialogos::RespSi);
    f->CmdData_Click(QLatin1Char('Z'));
    QFile z(pedido);
    ASSERT_TRUE(z.open(QIODevice::ReadOnly));
    // The whole request is the character 9, a 0x1C separator, the letter Z and a line end. The hex
    // escape stops at Z, which is not a hex digit.
    EXPECT_EQ(z.readAll(), QByteArray("9\x1cZ\r\n"));
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "El Comando fue enviado con Exito"));
    // Sin impresora fiscal no se escribe ni se muestra nada.
    opcion(23, QStringLiteral("N"));
    // Option 23 has changed in the database, so the loaded configuration must be refreshed before
    // the next click.
    basFunciones::CargarConfigUsuario();
    // Clears the messages from the Z closing, so the last check sees only what the X click shows.
    dialogos().Limpiar();
    // Removes the request left by the Z closing; otherwise the next existence check would find
    // that one.
    QFile::remove(pedido);
    f->CmdData_Click(QLatin1Char('X'));
    EXPECT_FALSE(QFile::exists(pedido));
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

ERP_INSTANCIAR_MOTORES(ArqueoDelDia);

} // namespace

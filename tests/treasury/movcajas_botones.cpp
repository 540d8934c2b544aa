// Lo que hacen los botones de "Caja y Bancos" sobre la base: "&Grabar" (el comprobante con su
// asiento y su cuenta corriente, o nada si no pasa los controles), "Imprimir", y los fletes que deja
// la ficha de transportes.
#include "movcajas_prueba.h"
#include "reports/GrabadorReportes.h"
#include <QPushButton>

using namespace PantallaPrueba;

namespace {

class BotonesCaja : public PruebaVentanaCaja {
protected:
    /// Pone una cuenta en un renglón como lo hacen las búsquedas de la grilla: celdas, dato e id.
    static void CuentaEnFila(FrmMovCajas* w, int fila, qint64 cuenta, const QString& codigo) {
        w->FgrData()->SetTextMatrix(fila, 1, codigo);
        w->FgrData()->SetRowData(fila, cuenta);
        w->Caja()->SetCamposA(fila, "CuentaContableId", cuenta);
    }
    static QString Conteos() {
        return QStringLiteral("%1|%2|%3|%4")
            .arg(cuantos("SELECT COUNT(*) FROM MovCaja"))
            .arg(cuantos("SELECT COUNT(*) FROM MovCajaDetalle"))
            .arg(cuantos("SELECT COUNT(*) FROM Asientos"))
            .arg(cuantos("SELECT COUNT(*) FROM CtaCte"));
    }
};

TEST_P(BotonesCaja, GrabarUnReciboEscribeComprobanteAsientoYCuentaCorrienteONada) {
    const qint64 asociados = crearCategoria(CategoriaPrueba("ASOCIADOS").cuenta(deudores));
    const qint64 perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(1234).categoria(asociados));
    GrabadorReportes::Guardia reportes;
    FrmMovCajas* w = Abrir();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);
    ElegirTipo(w, 2);
    QLineEdit* cuenta = TxtBuscar(w, 0);
    cuenta->setFocus();
    ASSERT_TRUE(ContestarBusqueda(1, [&] { QTest::keyClick(cuenta, '1'); }).abrio);
    Activar(w);
    Grilla* g = w->FgrData();
    TipearCelda(g, 1, 6, "1000");
    // Un importe sin cuenta: no se graba nada.
    TipearCelda(g, 2, 5, "1000");
    dialogos().Limpiar();
    Pulsar(w->Boton(0));
    EXPECT_TRUE(Mostro(dialogos(), "Error en las imputaciones contables"));
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);
    EXPECT_EQ(Conteos(), "0|0|0|0");

    CuentaEnFila(w, 2, caja, "01010101");
    Pulsar(w->Boton(0));
    ASSERT_EQ(w->Controlador()->Estado(), EstadoABM::Consultando) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(Conteos(), "1|2|2|1");
    // Impreso después del Commit: el recibo grabado.
    ASSERT_EQ(reportes->Pedidos.size(), 1u);
    EXPECT_EQ(reportes->Pedidos.front().Numero, 200);
    Recordset r = basConexiones::GetRs("SELECT TipoComprobanteId, Nro, ClienteId, Debe, Haber, AsientoId FROM MovCaja");
    EXPECT_EQ(r.Valor(0).toInt(), 2);
    EXPECT_EQ(r.Valor(1).toLongLong(), 1);
    EXPECT_EQ(r.Valor(2).toLongLong(), perez);
    EXPECT_EQ(Importe::Desde(r.Valor(3)), Importe(1000));
    EXPECT_EQ(r.Valor(5).toLongLong(), 12000001);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM CtaCte WHERE ClienteId = ? AND DH = 0 AND Importe = 1000", {perez}), 1);
    // Lo que se cargó sigue a la vista, con los números que le dio la grabación.
    EXPECT_EQ(g->TextMatrix(1, 6), "1,000.00");
    EXPECT_EQ(g->TextMatrix(2, 5), "1,000.00");
    EXPECT_EQ(TxtData(w, 4)->text(), "00000001");
    EXPECT_EQ(TxtData(w, 5)->text(), "12000001");
    EXPECT_EQ(g->Editable(), Grilla::NoEditable);
    EXPECT_TRUE(w->Boton(1)->isHidden());
    for (const auto& m : dialogos().Mostrados()) EXPECT_FALSE(m.enTransaccion) << m.texto.toStdString();
}

TEST_P(BotonesCaja, ImprimirPideElComprobanteYLosFletesVanAlDebeDelRenglon) {
    grabado(1, QDate(2024, 3, 1), 2);
    FrmMovCajas* w = Abrir();
    ASSERT_NE(w, nullptr);
    {
        GrabadorReportes::Guardia g;
        Pulsar(w->Boton(9));
        ASSERT_FALSE(g->Pedidos.empty()) << dialogos().Textos().join(" | ").toStdString();
        EXPECT_EQ(g->Pedidos.front().Numero, 200);
        EXPECT_EQ(g->Pedidos.front().Llamada, "ShowReportRS");
    }

    // La ficha de transportes dejó el total de las cartas de porte aplicadas.
    Pulsar(w->Boton(0));
    ElegirTipo(w, 1);
    w->FgrData()->SetRow(3);
    Globales::ImporteFletes = Importe(250);
    w->Form_Activate();
    EXPECT_EQ(Globales::ImporteFletes, Importe());
    EXPECT_EQ(w->FgrData()->TextMatrix(3, 5), "250.00");
    EXPECT_EQ(Importe::Desde(w->Caja()->CamposA(3, "Debe")), Importe(250));
    EXPECT_EQ(TxtData(w, 1)->text(), "250.00");
}

ERP_INSTANCIAR_MOTORES(BotonesCaja);

} // namespace

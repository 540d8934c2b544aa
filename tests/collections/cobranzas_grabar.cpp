// "&Grabar" de la cobranza: comprobante, renglones, asiento, cheques recibidos, las filas de la
// cobranza y la cancelación de los ítems en una sola transacción; la impresión (200 y 220) después,
// solo del recibo. Una falla en la cuenta corriente no deja nada y la ventana sigue con sus marcas.
#include "cobranzas_prueba.h"

using namespace PantallaPrueba;

namespace {

class GrabarCobranza : public PruebaCobranzas {
protected:
    /// Un recibo de PEREZ JUAN que cobra sus ítems 2 (20) y 4 (40) y recibe un cheque de 60.
    FrmMovCajasAplicacion* CobranzaConCheque(int tipo = 2) {
        FrmMovCajasAplicacion* w = ReciboDePerez();
        if (!w) return nullptr;
        if (tipo == 4) {
            QRadioButton* o = w->Form().OptData[3];
            QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
        }
        F7(w, 2);
        F7(w, 4);
        Pulsar(w->Boton(11));
        EXPECT_NE(w->VentanaCheques("FrmCheques"), nullptr);
        if (tipo == 2) {
            w->CargarCheques(chequesPrueba({{60, QDate(2024, 4, 10)}}));
        } else {
            // El recibo contado no toma cheques: el efectivo equilibra.
            Efectivo(w, 6, "60");
        }
        Activar(w);
        return w;
    }
    static QString Conteos() {
        return QStringLiteral("%1|%2|%3|%4|%5")
            .arg(cuantos("SELECT COUNT(*) FROM MovCaja"))
            .arg(cuantos("SELECT COUNT(*) FROM MovCajaDetalle"))
            .arg(cuantos("SELECT COUNT(*) FROM Asientos"))
            .arg(cuantos("SELECT COUNT(*) FROM CtaCte"))
            .arg(cuantos("SELECT COUNT(*) FROM CarteraCheques"));
    }
};

TEST_P(GrabarCobranza, UnReciboGrabaTodoEnUnaTransaccionEImprimeReciboYCancelados) {
    GrabadorReportes::Guardia reportes;
    FrmMovCajasAplicacion* w = CobranzaConCheque();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->rsCheques.RecordCount(), 1);
    EXPECT_EQ(w->FgrData()->TextMatrix(1, 4), "88");
    dialogos().Limpiar();
    Pulsar(w->Boton(0));
    ASSERT_TRUE(w->Controlador()->Consultando()) << dialogos().Textos().join(" | ").toStdString();
    // El comprobante en la serie de caja, tres renglones (dos cobros y el cheque), el cheque en cartera,
    // las dos filas de la cobranza y los cinco ítems de antes.
    EXPECT_EQ(Conteos(), "1|3|3|7|1");
    const qint64 id = cuantos("SELECT MovCajaId FROM MovCaja");
    const qint64 nro = cuantos("SELECT Nro FROM MovCaja");
    EXPECT_EQ(cuantos("SELECT Prefijo FROM MovCaja"), 1);
    EXPECT_EQ(cuantos("SELECT TipoComprobanteId FROM MovCaja"), 2);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM CarteraCheques WHERE MovCajaId = ?", {id}), 1);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM CtaCte WHERE TipoComprobanteId = 2 AND Nro = ? AND Cancelado = 1 AND ClienteId = ?", {nro, perez}), 2);
    for (int i : {1, 3}) {
        SCOPED_TRACE(i);
        Recordset r = basConexiones::GetRs("SELECT Cancelado, FPago, MovCajaId FROM CtaCte WHERE CtaCteId = ?", {items[size_t(i)]});
        EXPECT_EQ(r.Valor(0).toInt(), 1);
        EXPECT_EQ(r.Valor(1).toDate(), Hoy());
        EXPECT_EQ(r.Valor(2).toLongLong(), id);
    }
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM CtaCte WHERE COALESCE(Cancelado, 0) = 0"), 3);
    ASSERT_EQ(reportes->Pedidos.size(), 2u);
    EXPECT_EQ(reportes->Pedidos[0].Numero, 200);
    EXPECT_EQ(reportes->Pedidos[1].Numero, 220);
    for (const auto& m : dialogos().Mostrados()) EXPECT_FALSE(m.enTransaccion) << m.texto.toStdString();
    EXPECT_TRUE(w->ItemsMarcados().empty()) << "después de grabar la grilla de pendientes queda vacía";
    EXPECT_EQ(w->VentanaCheques("FrmCheques"), nullptr);
}

TEST_P(GrabarCobranza, UnReciboContadoNoSeImprimeYSusFilasLlevanSuNumero) {
    GrabadorReportes::Guardia reportes;
    FrmMovCajasAplicacion* w = CobranzaConCheque(4);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->rsCheques.IsNothing() || w->rsCheques.RecordCount() == 0) << "el recibo contado no toma cheques";
    Pulsar(w->Boton(0));
    ASSERT_TRUE(w->Controlador()->Consultando()) << dialogos().Textos().join(" | ").toStdString();
    const qint64 nro = cuantos("SELECT Nro FROM MovCaja");
    EXPECT_EQ(cuantos("SELECT TipoComprobanteId FROM MovCaja"), 4);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM CtaCte WHERE TipoComprobanteId = 4 AND Nro = ? AND Cancelado = 1", {nro}), 2);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM CtaCte WHERE Cancelado = 1 AND MovCajaId IS NOT NULL AND TipoComprobanteId = 101"), 2);
    EXPECT_TRUE(reportes->Pedidos.empty());
}

TEST_P(GrabarCobranza, UnaFallaEnLaCuentaCorrienteNoDejaNadaYLaVentanaSigueConSusMarcas) {
    GrabadorReportes::Guardia reportes;
    FrmMovCajasAplicacion* w = CobranzaConCheque();
    ASSERT_NE(w, nullptr);
    const QString antes = Conteos();
    EXPECT_EQ(antes, "0|0|0|5|0");
    struct Caso {
        const char* paso;
        std::function<void()> poner, quitar;
    };
    const Caso casos[] = {
        {"cancelación de los ítems", [&] { rechazarEnBase("UPDATE", "CtaCte", "1 = 1"); }, [] {}},
        {"cheque", [&] { fallaCheques = true; }, [&] { fallaCheques = false; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.paso);
        c.poner();
        dialogos().Limpiar();
        Pulsar(w->Boton(0));
        c.quitar();
        EXPECT_EQ(Conteos(), antes);
        EXPECT_EQ(cuantos("SELECT COUNT(*) FROM CtaCte WHERE COALESCE(Cancelado, 0) = 0"), 5);
        const QStringList textos = dialogos().Textos();
        ASSERT_GE(textos.size(), 2) << textos.join(" | ").toStdString();
        EXPECT_EQ(textos.last(), "Es probable que el comprobante no se haya grabado correctamente. Por favor controlelo.");
        for (const auto& m : dialogos().Mostrados()) EXPECT_FALSE(m.enTransaccion) << m.texto.toStdString();
        EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);
        EXPECT_TRUE(w->Caja()->Campos("MovCajaId").isNull());
        EXPECT_TRUE(Cobrado(w, 2));
        EXPECT_TRUE(Cobrado(w, 4));
        EXPECT_EQ(w->ItemsMarcados().size(), 2u);
        EXPECT_EQ(w->rsCheques.RecordCount(), 1);
        EXPECT_TRUE(reportes->Pedidos.empty());
    }
}

// Una cobranza sin parte o sin nada cobrado no se graba: se dice qué falta antes de escribir o numerar
// nada y sigue abierta.
TEST_P(GrabarCobranza, UnaCobranzaSinParteOSinCobrosNoSeGraba) {
    FrmMovCajasAplicacion* w = AbrirCobranzas();
    ASSERT_NE(w, nullptr);
    if (w->Controlador()->Consultando()) Pulsar(w->Boton(0));
    GrabadorReportes::Guardia reportes;
    dialogos().Limpiar();
    Pulsar(w->Boton(0));
    ASSERT_EQ(dialogos().Textos().size(), 1) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_TRUE(dialogos().Textos().front().contains(QLatin1String("sin parte"))) << dialogos().Textos().front().toStdString();
    w->Caja()->SetCampos("ClienteId", perez);
    dialogos().Limpiar();
    Pulsar(w->Boton(0));
    ASSERT_EQ(dialogos().Textos().size(), 1);
    EXPECT_TRUE(dialogos().Textos().front().contains(QLatin1String("sin renglones"))) << dialogos().Textos().front().toStdString();
    EXPECT_EQ(Conteos(), "0|0|0|5|0");
    EXPECT_TRUE(reportes->Pedidos.empty());
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);
}

// Una parte ocasional: "0" en la cuenta y su nombre tipeado, dejado con Tab o con un clic en
// "&Grabar". El recibo se graba sin parte y con el nombre en el encabezado (mayúsculas), que el recibo
// impreso muestra.
TEST_P(GrabarCobranza, UnaParteOcasionalQuedaConSuNombreEnElRecibo) {
    for (const bool conTab : {true, false}) {
        SCOPED_TRACE(conTab ? "Tab" : "clic en Grabar");
        FrmMovCajasAplicacion* w = AbrirCobranzas();
        ASSERT_NE(w, nullptr);
        if (w->Controlador()->Consultando()) Pulsar(w->Boton(0));
        // Lo que cobra: 100 de efectivo contra ventas.
        Efectivo(w, 1, "100");
        Grilla* g = w->FgrData();
        g->SetTextMatrix(2, 1, "04010101");
        g->SetRowData(2, ventas);
        w->Caja()->SetCamposA(2, "CuentaContableId", ventas);
        g->SetTextMatrix(2, 6, "100");
        Tipear(TxtBuscar(w, 0), "0");
        Tipear(TxtBuscar(w, 1), "juan de la caja");
        if (conTab) {
            QTest::keyClick(TxtBuscar(w, 1), Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_EQ(TxtBuscar(w, 1)->text(), "JUAN DE LA CAJA");
        }
        GrabadorReportes::Guardia reportes;
        dialogos().Limpiar();
        Pulsar(w->Boton(0));
        ASSERT_TRUE(w->Controlador()->Consultando()) << dialogos().Textos().join(" | ").toStdString();
        Recordset r = basConexiones::GetRs("SELECT Encabezado, ClienteId FROM MovCaja WHERE MovCajaId = (SELECT MAX(MovCajaId) FROM MovCaja)");
        ASSERT_EQ(r.RecordCount(), 1);
        EXPECT_EQ(r.Valor(0).toString(), "JUAN DE LA CAJA");
        EXPECT_TRUE(r.Valor(1).isNull()) << r.Valor(1).toString().toStdString();
        ASSERT_FALSE(reportes->Pedidos.empty());
        Recordset recibo = reportes->Pedidos[0].Filas;
        ASSERT_GT(recibo.RecordCount(), 0);
        recibo.MoveFirst();
        EXPECT_EQ(recibo.Valor(QStringLiteral("Cliente")).toString().trimmed(), "JUAN DE LA CAJA");
        Cerrar();
    }
}

ERP_INSTANCIAR_MOTORES(GrabarCobranza);

} // namespace

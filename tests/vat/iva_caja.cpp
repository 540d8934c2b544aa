// La ventana de IVA de verdad dentro de la ventana de caja: una cuenta de IVA en un renglón la abre
// llena desde el comprobante, "Aceptar Comprobante" devuelve el IVA y la base a la grilla y la nota,
// y "&Grabar" de la caja graba las filas de IVA con el comprobante, su asiento y su fecha, en la
// misma transacción; "&Cancelar" de la caja la cierra sin grabar nada.
#include "../treasury/movcajas_prueba.h"
#include "IvaPrueba.h"
#include "reports/GrabadorReportes.h"
#include "vat/FrmIVA.h"
#include "core/ayudas/Ayudas_Gral.h"

using namespace PantallaPrueba;

class CajaConIva : public PruebaVentanaCaja {
protected:
    void SetUp() override {
        PruebaVentanaCaja::SetUp();
        const auto ids = crearCuentas({CuentaPrueba("01010401", "IVA CREDITO FISCAL").trabajaCon("IVA").caja("0030"),
                                       CuentaPrueba("05010101", "GASTOS GENERALES").caja("0031")});
        ivaCuenta = ids[0];
        gastos = ids[1];
        fijarParametrosIva({.credito = ivaCuenta});
        crearTipoComprobante(11, "FACTURA");
    }
    /// Una orden de pago sin parte ("FERRETERIA SUR", factura A 0001-00001234 al 21 %) de 121 de la
    /// caja, con la cuenta de IVA elegida en el renglón 2: la ventana de IVA abierta por la caja.
    FrmIVA* OrdenConIva(FrmMovCajas*& w) {
        w = Abrir();
        if (!w) return nullptr;
        if (w->Controlador()->Consultando()) Pulsar(w->Boton(0));
        ElegirTipo(w, 1);
        TxtBuscar(w, 1)->setText("FERRETERIA SUR");
        w->Txt(13)->setText("A");
        w->Txt(3)->setText("0001");
        w->Txt(11)->setText("00001234");
        w->Txt(10)->setText("21");
        for (int i = 0; i < w->Cmb(0)->count(); ++i)
            if (w->Cmb(0)->itemData(i).toInt() == 11) w->Cmb(0)->setCurrentIndex(i);
        Grilla* g = w->FgrData();
        TipearCelda(g, 1, 6, "121");
        g->SetTextMatrix(1, 1, "01010101");
        g->SetRowData(1, caja);
        w->Caja()->SetCamposA(1, "CuentaContableId", caja);
        g->setFocus();
        g->SetRow(2);
        g->SetCol(1);
        AlAbrir<Ayudas_Gral>([](Ayudas_Gral& v) {
            Grilla* b = v.grilla();
            for (int r = 1; r < b->Rows(); ++r)
                for (int c = 0; c < b->Cols(); ++c)
                    if (b->TextMatrix(r, c).contains("IVA CREDITO FISCAL")) {
                        b->SetRow(r);
                        v.botonAceptar()->click();
                        return;
                    }
            v.botonCancelar()->click();
        });
        QTest::keyClick(g, '0');
        QApplication::processEvents();
        return qobject_cast<FrmIVA*>(w->frmIVA.data());
    }
    qint64 ivaCuenta = 0, gastos = 0;
};

TEST_P(CajaConIva, LaCuentaDeIvaAbreLaVentanaYLaCajaGrabaSusFilas) {
    FrmMovCajas* w = nullptr;
    FrmIVA* iva = OrdenConIva(w);
    ASSERT_NE(iva, nullptr) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(iva->Buscar(FrmIVA::BusParteNombre)->text(), "FERRETERIA SUR");
    EXPECT_EQ(Importe::Desde(iva->Campos("Total")), Importe(121));
    EXPECT_EQ(Importe::Desde(iva->Campos("Gravado")), Importe(100));
    EXPECT_EQ(Importe::Desde(iva->Campos("IVAInsc")), Importe(21));
    EXPECT_EQ(iva->Campos("Nro").toLongLong(), 1234);

    // Sin parte hace falta un CUIT válido; la fecha pasa a la fila al dejar su selector.
    Activar(iva);
    iva->Txt(FrmIVA::TxtCuit)->setText("20-12345678-6");
    iva->mobjRecurso->SetCampos("CUIT", "20-12345678-6");
    iva->mobjRecurso->SetCampos("Fecha", QDate(2024, 3, 15));
    Pulsar(iva->Boton(10));
    ASSERT_FALSE(iva->isVisible()) << dialogos().Textos().join(" | ").toStdString();
    ASSERT_NE(iva->parentWidget(), nullptr);
    EXPECT_FALSE(iva->parentWidget()->isVisible()) << "el marco de la ventana también se oculta";
    Activar(w);
    Grilla* g = w->FgrData();
    EXPECT_EQ(g->TextMatrix(2, 5), "21.00");
    EXPECT_EQ(g->TextMatrix(3, 5), "100.00");
    EXPECT_TRUE(w->Caja()->Campos("Nota").toString().contains("FACTURA A 1-1234")) << w->Caja()->Campos("Nota").toString().toStdString();
    // La base va a la cuenta de gastos.
    g->SetTextMatrix(3, 1, "05010101");
    g->SetRowData(3, gastos);
    w->Caja()->SetCamposA(3, "CuentaContableId", gastos);

    dialogos().Limpiar();
    GrabadorReportes::Guardia reportes;
    Pulsar(w->Boton(0));
    ASSERT_EQ(w->Controlador()->Estado(), EstadoABM::Consultando) << dialogos().Textos().join(" | ").toStdString();
    const qint64 mov = cuantos("SELECT MovCajaId FROM MovCaja");
    const qint64 asiento = cuantos("SELECT AsientoId FROM MovCaja");
    EXPECT_EQ(filasIva({"Nombre", "CUIT", "Gravado:N", "IVAInsc:N", "Total:N", "MovCajaId", "NroAsiento", "FCarga"}),
              QStringList{QStringLiteral("FERRETERIA SUR|20-12345678-6|100.00|21.00|121.00|%1|%2|15/03/2024").arg(mov).arg(asiento)});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->frmIVA.data(), nullptr);
    EXPECT_FALSE(Mostro(dialogos(), 5)) << "la ventana de IVA se cierra después del Commit";
}

TEST_P(CajaConIva, CancelarLaCajaCierraLaVentanaDeIvaSinGrabar) {
    grabado(5, QDate(2024, 3, 1));
    crearComprobanteIva(ComprobanteIvaPrueba(ivaCuenta).ddjj(QDate(2024, 3, 1)));
    FrmMovCajas* w = nullptr;
    QPointer<FrmIVA> iva = OrdenConIva(w);
    ASSERT_FALSE(iva.isNull());
    Activar(w);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(w->Boton(1));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w->Controlador()->Consultando());
    EXPECT_TRUE(iva.isNull());
    EXPECT_FALSE(Mostro(dialogos(), 5)) << "la ventana de IVA no se niega a cerrar";
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA"), 1);
}

ERP_INSTANCIAR_MOTORES(CajaConIva);

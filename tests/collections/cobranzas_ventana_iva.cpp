// La ventana de IVA de verdad dentro de la cobranza: una cuenta de IVA en un renglón del recibo la
// abre llena desde el comprobante (la parte, la cuenta y las fechas), "Aceptar Comprobante" devuelve
// el IVA y la base a la grilla de la cobranza (no a la caja) sin tocar su nota, y "&Grabar" de la
// cobranza graba las filas de IVA con su comprobante y su asiento en la misma transacción;
// "&Cancelar" de la cobranza cierra la ventana de IVA sin grabar nada.
#include "cobranzas_prueba.h"
#include "IvaPrueba.h"
#include "vat/FrmIVA.h"

using namespace PantallaPrueba;

namespace {

class CobranzaConVentanaIva : public PruebaCobranzas {
protected:
    void SetUp() override {
        PruebaCobranzas::SetUp();
        const auto ids = crearCuentas({CuentaPrueba("01010401", "IVA CREDITO FISCAL").trabajaCon("IVA").caja("0030"),
                                       CuentaPrueba("05010101", "GASTOS GENERALES").caja("0031")});
        ivaCuenta = ids[0];
        gastos = ids[1];
        fijarParametrosIva({.credito = ivaCuenta});
        crearTipoComprobante(11, "FACTURA");
    }
    /// Escribe en un cuadro de la ventana de IVA como el usuario y lo deja.
    static void Escribir(FrmIVA* iva, QLineEdit* t, const QString& texto) {
        t->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        t->setText(texto);
        iva->CmbTipo()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    /// Un recibo de PEREZ JUAN que cobra sus cinco facturas (renglones 1 a 5, 150 al Haber), con la
    /// cuenta de IVA elegida en el renglón 6 de la grilla de detalle: la ventana de IVA abierta por la cobranza,
    /// completada como factura A 00001234 de 100 al 21 % y aceptada (el punto de venta no se escribe:
    /// la cobranza lo manda en 0).
    FrmIVA* ReciboConIva(FrmMovCajasAplicacion*& w) {
        w = ReciboDePerez();
        if (!w) return nullptr;
        for (int i = 1; i <= 5; ++i) F7(w, i);
        notaAntes = w->Caja()->Campos("Nota").toString();
        Elegir(w, 6, 2, 'I', "IVA CREDITO");
        auto* iva = qobject_cast<FrmIVA*>(w->frmIVA.data());
        if (!iva) return nullptr;
        // Lo que trajo del recibo.
        EXPECT_TRUE(iva->blnCobranza);
        EXPECT_TRUE(iva->isVisible());
        EXPECT_EQ(iva->Campos("ClienteId").toLongLong(), perez);
        EXPECT_EQ(iva->Buscar(FrmIVA::BusParteNombre)->text(), "PEREZ JUAN");
        EXPECT_EQ(iva->Campos("CuentaContableId").toLongLong(), ivaCuenta);
        EXPECT_EQ(iva->Campos("Fecha").toDate(), QDate(2024, 3, 15));
        EXPECT_EQ(iva->Campos("DDJJ").toDate(), QDate(2024, 3, 15));
        // Lo que completa el usuario.
        Activar(iva);
        for (int i = 0; i < iva->CmbTipo()->count(); ++i)
            if (iva->CmbTipo()->itemData(i).toInt() == 11) iva->CmbTipo()->setCurrentIndex(i);
        iva->mobjRecurso->SetCampos("TipoComprobanteId", 11);
        Escribir(iva, iva->Txt(FrmIVA::TxtLetra), "A");
        Escribir(iva, iva->Txt(FrmIVA::TxtNro), "00001234");
        Escribir(iva, iva->Txt(FrmIVA::TxtIVAInscPje), "21");
        Escribir(iva, iva->Txt(FrmIVA::TxtGravado), "100");
        EXPECT_EQ(Importe::Desde(iva->Campos("IVAInsc")), Importe(21));
        EXPECT_EQ(Importe::Desde(iva->Campos("Total")), Importe(121));
        dialogos().Limpiar();
        Pulsar(iva->Boton(10));
        EXPECT_FALSE(iva->isVisible()) << dialogos().Textos().join(" | ").toStdString();
        Activar(w);
        return iva;
    }
    qint64 ivaCuenta = 0, gastos = 0;
    QString notaAntes;
};

TEST_P(CobranzaConVentanaIva, AceptarDevuelveLosImportesALaCobranzaYGrabarEscribeSusFilas) {
    // Un comprobante de tesorería a medio cargar en otra ventana: la ventana de IVA de la cobranza
    // no le devuelve nada a él.
    FrmMovCajas* tesoreria = Abrir();
    ASSERT_NE(tesoreria, nullptr);
    if (tesoreria->Controlador()->Consultando()) Pulsar(tesoreria->Boton(0));
    const QString notaTesoreria = tesoreria->Caja()->Campos("Nota").toString();
    FrmMovCajasAplicacion* w = nullptr;
    QPointer<FrmIVA> iva = ReciboConIva(w);
    ASSERT_FALSE(iva.isNull()) << dialogos().Textos().join(" | ").toStdString();
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(FrmMovCajas::Instancia(), tesoreria);
    for (int r = 1; r <= 8; ++r)
        for (int c : {5, 6}) EXPECT_TRUE(tesoreria->FgrData()->TextMatrix(r, c).isEmpty()) << r << "," << c;
    EXPECT_EQ(tesoreria->Caja()->Campos("Nota").toString(), notaTesoreria);

    // Con Haber en el recibo, el IVA y la base van al Debe del renglón y del siguiente.
    Grilla* g = w->FgrData();
    EXPECT_EQ(g->TextMatrix(6, 5), "21.00");
    EXPECT_EQ(g->TextMatrix(7, 5), "100.00");
    EXPECT_TRUE(g->TextMatrix(6, 6).isEmpty());
    EXPECT_TRUE(g->TextMatrix(7, 6).isEmpty());
    EXPECT_EQ(w->Caja()->CamposA(6, "Debe").value<Importe>(), Importe(21));
    EXPECT_EQ(g->TextMatrix(5, 6), "50.00") << "el último cobro queda como estaba";
    // La nota con el tipo y el número es solo de la caja de tesorería: la cobranza la deja como estaba.
    EXPECT_EQ(w->Caja()->Campos("Nota").toString(), notaAntes);

    // La base a gastos y el efectivo que equilibra: 21 + 100 + 29 = 150.
    g->SetTextMatrix(7, 1, "05010101");
    g->SetRowData(7, gastos);
    w->Caja()->SetCamposA(7, "CuentaContableId", gastos);
    Efectivo(w, 8, "29");

    dialogos().Limpiar();
    GrabadorReportes::Guardia reportes;
    Pulsar(w->Boton(0));
    ASSERT_TRUE(w->Controlador()->Consultando()) << dialogos().Textos().join(" | ").toStdString();
    for (const auto& m : dialogos().Mostrados()) EXPECT_FALSE(m.enTransaccion) << m.texto.toStdString();
    ASSERT_EQ(cuantos("SELECT COUNT(*) FROM MovCaja"), 1);
    const qint64 mov = cuantos("SELECT MovCajaId FROM MovCaja");
    const qint64 asiento = cuantos("SELECT AsientoId FROM MovCaja");
    EXPECT_EQ(cuantos("SELECT TipoComprobanteId FROM MovCaja"), 2);
    EXPECT_EQ(filasIva({"ClienteId", "CuentaContableId", "TipoComprobanteId", "Letra", "Prefijo", "Nro", "Gravado:N", "IVAInsc:N",
                        "Total:N", "MovCajaId", "NroAsiento", "FCarga"}),
              QStringList{QStringLiteral("%1|%2|11|A|0|1234|100.00|21.00|121.00|%3|%4|15/03/2024")
                              .arg(perez).arg(ivaCuenta).arg(mov).arg(asiento)});
    // El renglón de IVA y el de la base quedan en el comprobante; las cinco facturas, cobradas.
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM MovCajaDetalle WHERE MovCajaId = ? AND CuentaContableId = ?", {mov, ivaCuenta}), 1);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM MovCajaDetalle WHERE MovCajaId = ? AND CuentaContableId = ?", {mov, gastos}), 1);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM CtaCte WHERE MovCajaId = ? AND Cancelado = 1", {mov}), 5);
    // La ventana de IVA se cierra después del Commit y el recibo siguiente empieza sin ella.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->frmIVA.data(), nullptr);
    EXPECT_TRUE(iva.isNull());
}

TEST_P(CobranzaConVentanaIva, CancelarLaCobranzaCierraLaVentanaDeIvaSinGrabar) {
    // Un comprobante y una fila del libro de antes: la cobranza vuelve a él y la fila queda.
    grabado(5, QDate(2024, 3, 1));
    crearComprobanteIva(ComprobanteIvaPrueba(ivaCuenta).ddjj(QDate(2024, 3, 1)));
    FrmMovCajasAplicacion* w = nullptr;
    QPointer<FrmIVA> iva = ReciboConIva(w);
    ASSERT_FALSE(iva.isNull()) << dialogos().Textos().join(" | ").toStdString();
    dialogos().Limpiar();
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(w->Boton(1));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w->Controlador()->Consultando()) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_TRUE(iva.isNull()) << "la ventana de IVA se cierra con la cobranza";
    EXPECT_EQ(w->frmIVA.data(), nullptr);
    EXPECT_FALSE(Mostro(dialogos(), "Cancela el comprobante de IVA cargado?")) << "la ventana de IVA no pregunta al cerrarse";
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA"), 1);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM MovCaja"), 1);
}

ERP_INSTANCIAR_MOTORES(CobranzaConVentanaIva);

} // namespace

// La cobranza y el pago de la solapa "Cobranzas y Pagos" de la cuenta corriente: los ítems abiertos,
// las formas de pago, "Cargar Forma de Pago" y la grabación del recibo o de la orden de pago.
#include "cobranza_ctacte_prueba.h"
#include "ConstructoresRetenciones.h"
#include "clients/clsClientes.h"
#include "core/base/Formato.h"

namespace {

class CobranzaCtaCteVentana : public PruebaCobranzaCtaCte {};

TEST_P(CobranzaCtaCteVentana, LosItemsTildadosSumanYElImporteTomaSignoYTope) {
    fila(perez, "01/03/2024").debe(1500);
    fila(perez, "02/03/2024").haber(400).tipo(12);
    fila(perez, "03/03/2024").debe(2500);
    CobranzaCtaCte& c = Cobranza();
    Grilla& g = *w_->FgrCP;
    const int a = FilaCP("1,500.00"), b = FilaCP("-400.00"), d = FilaCP("2,500.00");
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    ASSERT_GT(d, 0);
    Tildar(a);
    Tildar(b);
    c.FgrCP_Click();
    EXPECT_EQ(w_->TxtData(13)->text(), "1,100.00");
    EXPECT_EQ(w_->TxtData(14)->text(), "1,100.00");

    // Lo escrito en la columna 7, con el aviso y lo que queda, y si tilda la fila.
    struct Caso { int fila; const char* escrito; const char* queda; bool aviso; bool tilda; };
    for (const Caso& k : {Caso{d, "2,000.00", "2,000.00", false, true}, Caso{d, "3000", "2,500.00", true, false},
                          Caso{d, "-900", "900.00", false, true}, Caso{b, "300", "-300.00", false, true},
                          Caso{b, "-500", "-400.00", true, false}, Caso{d, "2500", "2,500.00", false, false}}) {
        SCOPED_TRACE(k.escrito);
        Tildar(k.fila, false);
        dialogos().Limpiar();
        g.SetTextMatrix(k.fila, CobranzaCtaCte::cpImporte, QString::fromLatin1(k.escrito));
        c.FgrCP_LeaveCell(k.fila, CobranzaCtaCte::cpImporte);
        EXPECT_EQ(g.TextMatrix(k.fila, CobranzaCtaCte::cpImporte), QString::fromLatin1(k.queda));
        EXPECT_EQ(Mostro(dialogos(), "Ha ingresado un valor mayor al que hay para cancelar"), k.aviso);
        EXPECT_EQ(g.TextMatrix(k.fila, CobranzaCtaCte::cpElegido) == "-1", k.tilda);
    }
    // El total sigue a lo que se deja: a (1,500) y b (-400; en el último caso sin tilde) más d no tildada.
    Tildar(b);
    g.SetTextMatrix(b, CobranzaCtaCte::cpImporte, "-400.00");
    c.FgrCP_LeaveCell(b, 1);
    EXPECT_EQ(w_->TxtData(13)->text(), "1,100.00");

    // El importe es una columna de cifras: se escribe tecla por tecla con la edición común (los dos
    // separadores como se escriben, la letra no entra) y la celda se lee entera al tomarla: "1.234,56" es
    // 1234.56 (antes la coma entraba como un punto y quedaba "1.234.56").
    Tildar(d, false);
    ASSERT_TRUE(PantallaPrueba::TipearEnCelda(g, d, CobranzaCtaCte::cpImporte, QStringLiteral("1.2a34,56")));
    EXPECT_EQ(g.TextMatrix(d, CobranzaCtaCte::cpImporte), "1,234.56");
    // Un importe que no es una cifra vuelve a todo lo abierto, y se dice por qué.
    Tildar(d, false);
    dialogos().Limpiar();
    g.SetTextMatrix(d, CobranzaCtaCte::cpImporte, QStringLiteral("12abc"));
    c.FgrCP_LeaveCell(d, CobranzaCtaCte::cpImporte);
    EXPECT_EQ(g.TextMatrix(d, CobranzaCtaCte::cpImporte), "2,500.00");
    EXPECT_TRUE(Mostro(dialogos(), Formato::LeerCifra(QStringLiteral("12abc")).Aviso(QStringLiteral("El importe a cancelar"))));
}

TEST_P(CobranzaCtaCteVentana, LasFormasDePagoOfrecenLasCuentasDelUsuarioYControlanLaClase) {
    fila(perez, "01/03/2024").haber(1000).tipo(10);
    CobranzaCtaCte& c = Cobranza();
    ASSERT_TRUE(CargarCon(c, {"-1,000.00"}));
    Grilla& g = *w_->fgFP;
    EXPECT_TRUE(w_->CmdData(7)->isVisibleTo(w_->fraCP));
    EXPECT_FALSE(w_->CmdData(9)->isVisibleTo(w_->fraCP));
    EXPECT_EQ(w_->lblData33()->text(), "Importe a Cancelar");

    // Grupo de dos letras: las cuentas del usuario 7, o todas si no tiene.
    auto nombres = [](const std::vector<CobranzaCtaCte::Cuenta>& l) {
        QStringList n;
        for (const auto& k : l) n << k.nombre + "/" + k.clase;
        return n.join(",");
    };
    EXPECT_EQ(nombres(CobranzaCtaCte::CuentasDeGrupo("RG")), "RET GAN 7 - 01050101/RG");
    EXPECT_EQ(nombres(CobranzaCtaCte::CuentasDeGrupo("EFE")), "CAJA 7 - 01010101/EFE");
    Sistema().UsuarioId = 8;
    EXPECT_EQ(nombres(CobranzaCtaCte::CuentasDeGrupo("RG")), "RET GAN 7 - 01050101/RG,RET GAN - 01050102/RG");
    Sistema().UsuarioRealId = 7;   // el usuario real manda
    EXPECT_EQ(nombres(CobranzaCtaCte::CuentasDeGrupo("RG")), "RET GAN 7 - 01050101/RG");
    Sistema().UsuarioRealId = 0;
    Sistema().UsuarioId = 7;

    // La forma deja la clase, la lista de la cuenta y pinta lo que no pide.
    g.SetTextMatrix(1, CobranzaCtaCte::fpForma, "RET. GANANCIAS");
    g.SetTextMatrix(1, CobranzaCtaCte::fpCuenta, "VIEJA");
    c.fgFP_LeaveCell(1, CobranzaCtaCte::fpForma);
    EXPECT_EQ(g.TextMatrix(1, CobranzaCtaCte::fpClase), "RG");
    EXPECT_EQ(g.TextMatrix(1, CobranzaCtaCte::fpCuenta), "");
    EXPECT_EQ(g.ColComboList(CobranzaCtaCte::fpCuenta), "RET GAN 7 - 01050101|");
    EXPECT_EQ(g.CellBackColor(1, CobranzaCtaCte::fpNumero), g.palette().color(QPalette::Base));
    EXPECT_EQ(g.CellBackColor(1, CobranzaCtaCte::fpBanco), g.palette().color(QPalette::Text));
    // Una cuenta de la lista trae su id; una de otra clase vacía la forma y la cuenta.
    g.SetTextMatrix(1, CobranzaCtaCte::fpCuenta, "RET GAN 7 - 01050101");
    c.fgFP_LeaveCell(1, CobranzaCtaCte::fpCuenta);
    EXPECT_EQ(g.TextMatrix(1, CobranzaCtaCte::fpCuentaId).toLongLong(), retGan7);
    g.SetTextMatrix(1, CobranzaCtaCte::fpCuenta, "CHEQUES@01010201");   // la forma de antes también se lee
    c.fgFP_LeaveCell(1, CobranzaCtaCte::fpCuenta);
    EXPECT_EQ(g.TextMatrix(1, CobranzaCtaCte::fpForma), "");
    EXPECT_EQ(g.TextMatrix(1, CobranzaCtaCte::fpCuenta), "");
    EXPECT_EQ(g.TextMatrix(1, CobranzaCtaCte::fpCuentaId), "");

    // Orden de pago de -1,000.00: 600 y 400 dejan 0.00; sin el segundo, -400.00.
    Renglon(c, 1, "EFECTIVO", "CAJA 7 - 01010101", "600");
    Renglon(c, 2, "TRANSFERENCIA", "BANCO - 01020101", "400");
    EXPECT_EQ(g.TextMatrix(1, CobranzaCtaCte::fpImporte), "600.00");
    EXPECT_EQ(w_->TxtData(14)->text(), "0.00");
    // Volver a pasar por la forma sin cambiarla no borra la cuenta elegida.
    g.Select(1, CobranzaCtaCte::fpForma);
    g.Select(1, CobranzaCtaCte::fpCuenta);
    EXPECT_EQ(g.TextMatrix(1, CobranzaCtaCte::fpCuenta), "CAJA 7 - 01010101");
    g.Select(2, CobranzaCtaCte::fpImporte);
    int supr = 46;
    c.fgFP_KeyDown(supr, 0);
    EXPECT_EQ(w_->TxtData(14)->text(), "-400.00");
    EXPECT_EQ(g.TextMatrix(2, CobranzaCtaCte::fpForma), "");
}

TEST_P(CobranzaCtaCteVentana, F1BuscaUnChequeDeCarteraSoloEnUnaOrdenDePago) {
    const qint64 enCartera = crearFila(QStringLiteral("CarteraCheques"), QStringLiteral("CarteraChequeId"),
                                       {{"BancoId", "011"}, {"NroCheque", "778899"}, {"Sucursal", "45"}, {"Importe", 350},
                                        {"FCheque", QDateTime(QDate(2024, 4, 1), QTime(0, 0))}, {"FECHA", QDateTime(QDate(2024, 4, 2), QTime(0, 0))},
                                        {"FVto", QDateTime(QDate(2024, 5, 1), QTime(0, 0))}, {"CarteraChequeEstadoId", 1}, {"CtaCarteraId", cheques}});
    int pedidas = 0;
    qint64 cuentaPedida = -1;
    CobranzaCtaCte::SetBuscadorCartera([&](QLineEdit* t1, QLineEdit* t2, QLineEdit* t3, qint64 cuenta) {
        ++pedidas;
        cuentaPedida = cuenta;
        t1->setText(QString::number(enCartera));
        t2->setText("011-NACION@" + QString::number(enCartera));
        t3->setText("778899");
    });
    fila(perez, "01/03/2024").debe(500);
    fila(perez, "02/03/2024").haber(1000).tipo(10);
    {
        // Un recibo: F1 no hace nada.
        CobranzaCtaCte& c = Cobranza();
        ASSERT_TRUE(CargarCon(c, {"500.00"}));
        Renglon(c, 1, "CHEQUE", "CHEQUES - 01010201", "");
        w_->fgFP->Select(1, CobranzaCtaCte::fpImporte);
        int f1 = 112;
        c.fgFP_KeyDown(f1, 0);
        EXPECT_EQ(pedidas, 0);
        EXPECT_EQ(w_->fgFP->TextMatrix(1, CobranzaCtaCte::fpImporte), "");
        // En un recibo el banco sale de la lista de bancos y las fechas llevan máscara.
        w_->fgFP->Select(1, CobranzaCtaCte::fpBanco);
        bool cancelar = false;
        emit w_->fgFP->BeforeEdit(1, CobranzaCtaCte::fpBanco, cancelar);
        EXPECT_EQ(w_->fgFP->ColComboList(CobranzaCtaCte::fpBanco), "007-GALICIA|011-NACION|");
        EXPECT_EQ(w_->fgFP->ColEditMask(CobranzaCtaCte::fpFecha), "99/99/9999");
    }
    CobranzaCtaCte& c = Cobranza();
    ASSERT_TRUE(CargarCon(c, {"-1,000.00"}));
    Renglon(c, 1, "CHEQUE", "CHEQUES - 01010201", "");
    w_->fgFP->Select(1, CobranzaCtaCte::fpImporte);
    int f1 = 112;
    c.fgFP_KeyDown(f1, 0);
    EXPECT_EQ(pedidas, 1);
    EXPECT_EQ(cuentaPedida, cheques);
    QStringList celdas;
    for (int k = CobranzaCtaCte::fpImporte; k <= CobranzaCtaCte::fpVto; ++k) celdas << w_->fgFP->TextMatrix(1, k);
    EXPECT_EQ(celdas, (QStringList{"350.00", "778899", "011-NACION", "45", "02/04/2024", "01/05/2024"}));   // el id del cheque no se ve
    EXPECT_EQ(w_->TxtData(14)->text(), "-650.00");
}

// Dejar otra vez la celda de la forma de pago sin cambiarla no borra la cuenta elegida; otra forma
// la borra y ofrece sus cuentas.
TEST_P(CobranzaCtaCteVentana, VolverAPasarPorLaFormaSinCambiarlaConservaLaCuenta) {
    fila(perez, "01/03/2024").debe(1000);
    CobranzaCtaCte& c = Cobranza();
    ASSERT_TRUE(CargarCon(c, {"1,000.00"}));
    Grilla& g = *w_->fgFP;
    const int f = 1;
    g.SetTextMatrix(f, CobranzaCtaCte::fpForma, "EFECTIVO");
    c.fgFP_LeaveCell(f, CobranzaCtaCte::fpForma);
    EXPECT_EQ(g.TextMatrix(f, CobranzaCtaCte::fpClase), "EFE");
    g.SetTextMatrix(f, CobranzaCtaCte::fpCuenta, "CAJA 7 - 01010101");
    c.fgFP_LeaveCell(f, CobranzaCtaCte::fpCuenta);
    ASSERT_EQ(g.TextMatrix(f, CobranzaCtaCte::fpCuentaId), QString::number(caja7));
    for (int vez = 0; vez < 2; ++vez) {
        c.fgFP_LeaveCell(f, CobranzaCtaCte::fpForma);
        EXPECT_EQ(g.TextMatrix(f, CobranzaCtaCte::fpCuenta), "CAJA 7 - 01010101") << vez;
        EXPECT_EQ(g.TextMatrix(f, CobranzaCtaCte::fpCuentaId), QString::number(caja7)) << vez;
    }
    g.SetTextMatrix(f, CobranzaCtaCte::fpForma, "TRANSFERENCIA");
    c.fgFP_LeaveCell(f, CobranzaCtaCte::fpForma);
    EXPECT_EQ(g.TextMatrix(f, CobranzaCtaCte::fpCuenta), "");
    EXPECT_EQ(g.TextMatrix(f, CobranzaCtaCte::fpClase), "BCO");
}

TEST_P(CobranzaCtaCteVentana, CargarFormaPagoPoneLasRetencionesDeUnPagoYElEfectivo) {
    crearRegimen({.id = 78, .codigo = 78, .base = "0", .pjeInscripto = "2"});
    crearCondicionIB(3, "0", "2.5");
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Clientes SET GanaciasCondicionId = 2, IngBrutosCondicionId = 3, AfipResponsableId = 1 "
                                                  "WHERE ClienteId = ?"),
                                   {perez});
    fila(perez, "01/03/2024").haber(10000).tipo(10).columna("Gravado", QVariant::fromValue(Importe(10000)));
    fila(perez, "02/03/2024").debe(800);

    // Sin tildes: el aviso y la solapa sigue en los ítems.
    CobranzaCtaCte& c0 = Cobranza();
    EXPECT_FALSE(c0.CargarFormaPago());
    EXPECT_TRUE(Mostro(dialogos(), "Debe seleccionar algun comprobante"));
    EXPECT_FALSE(w_->CmdData(7)->isVisibleTo(w_->fraCP));
    EXPECT_FALSE(w_->FgrCP->isHidden());

    // Una cobranza no lleva retenciones; con "Cancelar en Efectivo", la caja del usuario por todo.
    {
        CobranzaCtaCte& c = Cobranza();
        w_->chkEfe->setChecked(true);
        Tildar(FilaCP("800.00"));
        Pulsar(w_->CmdData(9));   // el botón de la ventana
        ASSERT_NE(c.Aplicacion(), nullptr);
        Grilla& g = *w_->fgFP;
        EXPECT_EQ((QStringList{g.TextMatrix(1, 0), g.TextMatrix(1, 1), g.TextMatrix(1, 2), g.TextMatrix(1, CobranzaCtaCte::fpCuentaId)}),
                  (QStringList{"EFECTIVO", "CAJA 7 - 01010101", "800.00", QString::number(caja7)}));
        EXPECT_EQ(g.TextMatrix(2, 0), "");
        EXPECT_EQ(w_->TxtData(14)->text(), "0.00");
    }
    // Un pago a un proveedor con condiciones: ganancias y brutos en los renglones 1 y 2, y el efectivo
    // por lo que falta en el 3.
    CobranzaCtaCte& c = Cobranza();
    w_->chkEfe->setChecked(true);
    ASSERT_TRUE(CargarCon(c, {"-10,000.00"}));
    Grilla& g = *w_->fgFP;
    ClsAplicacionesPagoSQL& ap = *c.Aplicacion();
    const Importe rg = Importe::Desde(ap.Campos("MontoRG")), rib = Importe::Desde(ap.Campos("MontoRIB"));
    // Ganancias: 2 % de la base de 10,000 sin mínimo no imponible; ingresos brutos: 2.5 % de la base
    // imponible, el 80 % de lo pagado (8,000).
    EXPECT_EQ(rg, Importe(200));
    EXPECT_EQ(rib, Importe(200));
    EXPECT_EQ((QStringList{g.TextMatrix(1, 0), g.TextMatrix(1, 2), g.TextMatrix(1, 1), g.TextMatrix(1, CobranzaCtaCte::fpClase)}),
              (QStringList{"RET. GANANCIAS", rg.Formato(), "", "RG"}));
    EXPECT_EQ((QStringList{g.TextMatrix(2, 0), g.TextMatrix(2, 2)}), (QStringList{"RET. ING. BRUTOS", rib.Formato()}));
    EXPECT_EQ((QStringList{g.TextMatrix(3, 0), g.TextMatrix(3, 2)}), (QStringList{"EFECTIVO", (Importe(10000) - rg - rib).Formato()}));
    EXPECT_EQ(w_->TxtData(14)->text(), "0.00");
}

} // namespace

ERP_INSTANCIAR_MOTORES(CobranzaCtaCteVentana);

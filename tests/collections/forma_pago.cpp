// "Forma de Pago": las cuentas (basFormaPago) en una tabla y el diálogo fuera de pantalla: líneas por
// cuenta, saldo y su estado, detalle, el faltante, los cheques y "Cancelar".
#include "core/base/Formato.h"
#include <QtTest/QTest>
#include "cobranzas_prueba.h"
#include "collections/FrmFormaPagoNew.h"
#include "core/sesion/Globales.h"
#include <QPlainTextEdit>

using namespace PantallaPrueba;

namespace {

using basFormaPago::Estado;
using basFormaPago::Linea;

// Checks the split of a payment at two levels: first the plain calculation that turns cash and
// cheques into account lines, a balance and a state, then the dialog that shows those results. The
// dialog receives its amount and title through static members set before it is built, and leaves
// its outcome in the same amount member: the change, or "Cancel". The cash account comes from
// entry 31 of the global user options, so the dialog fixture sets it before each test and clears
// it afterwards.
TEST(CuentasFormaPago, LineasSaldoYDetalle) {
    const Linea caja{31, "CAJA", Importe()}, valores{12, "VALORES", Importe()};
    struct Caso {
        const char* nombre;
        int efectivo, cheques;
        bool conCaja;
        std::vector<Linea> lineas;
        int efectivoFinal, mostrado;
        Estado estado;
        QStringList detalle;
    };
    // Lines hold what stays in each account, not what was handed over: 200 in cash for 150 books
    // 150 and shows 50 of change. With 180 in cheques the cash becomes 150 - 180 = -30, so the
    // lines -30 and 180 still add up to 150.
    const Caso casos[] = {
        {"justo", 150, 0, true, {{31, "CAJA", Importe(150)}}, 150, 0, Estado::Completo, {"Efectivo: 150"}},
        {"con vuelto", 200, 0, true, {{31, "CAJA", Importe(150)}}, 200, 50, Estado::Vuelto, {"Efectivo: 200", "Su vuelto: 50"}},
        {"falta", 100, 0, true, {{31, "CAJA", Importe(100)}}, 100, -50, Estado::Resta, {"Efectivo: 100"}},
        {"cheques de más, sin efectivo", 0, 180, true, {{31, "CAJA", Importe(-30)}, {12, "VALORES", Importe(180)}}, -30, 30, Estado::Vuelto,
         {"Su vuelto: 30"}},
        {"sin cuenta de caja", 150, 0, false, {}, 150, 0, Estado::Completo, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        basFormaPago::Entrada e;
        e.aPagar = Importe(150);
        e.efectivo = Importe(c.efectivo);
        e.cheques = Importe(c.cheques);
        // Left unset, the cash account is reported through faltaCaja and no lines are produced,
        // not even for cheques.
        if (c.conCaja) e.caja = caja;
        e.valores = valores;
        const basFormaPago::Resultado r = basFormaPago::Calcular(e);
        EXPECT_EQ(r.faltaCaja, !c.conCaja);
        EXPECT_EQ(r.lineas, c.lineas);
        if (!c.conCaja) continue;
        EXPECT_EQ(r.efectivo, Importe(c.efectivoFinal));
        EXPECT_EQ(r.saldoMostrado, Importe(c.mostrado));
        EXPECT_EQ(r.estado, c.estado);
        // Only positive figures give a line of detail: cash of -30 leaves just the change, and a
        // shown balance of -50 adds nothing.
        EXPECT_EQ(basFormaPago::RenglonesAlAceptar(r.efectivo, r.saldoMostrado), c.detalle);
    }
    EXPECT_EQ(basFormaPago::TextoImporte(Importe::DesdeTexto("1234.5"), "#,##0.00"), "1,234.50");
    // Without decimals the half rounds away from zero, 1234.5 to 1235; rounding to even would give
    // 1234.
    EXPECT_EQ(basFormaPago::TextoImporte(Importe::DesdeTexto("1234.5"), "0"), "1235");
    EXPECT_EQ(basFormaPago::TextoEstado(Estado::Resta), "RESTA DE PAGAR");
}

class DialogoFormaPago : public PruebaCobranzas {
protected:
    void SetUp() override {
        PruebaCobranzas::SetUp();
        // Goes after the base SetUp, which prepares the accounts; the option keeps the account id
        // as text.
        Globales::OpcionesUsuario[31] = QString::number(caja);
        // The bank id is stored as the text '007' while the cheques carry the integer 7; the
        // cheque test relies on the two being matched.
        basConexiones::EjecutarDirecto("INSERT INTO Bancos (BancoId, Nombre) VALUES ('007', 'GALICIA')");
    }
    void TearDown() override {
        // The option is global and would otherwise reach the tests that run later.
        Globales::OpcionesUsuario[31].clear();
        PruebaCobranzas::TearDown();
    }
    static std::unique_ptr<FrmFormaPagoNew> Abrir(int importe) {
        // Must be set before the constructor runs. The same member later holds the result, so each
        // opening has to write it again.
        FrmFormaPagoNew::vntFormaPagoValor = importe;
        FrmFormaPagoNew::vntFormaPagoTitulo = QStringLiteral("FACTURA N° 0001-00000045");
        auto d = std::make_unique<FrmFormaPagoNew>();
        d->show();
        return d;
    }
    static QStringList Lineas(FrmFormaPagoNew& d) {
        QStringList t;
        // Row 0 holds the titles. Columns 0 and 3 are the account and its amount, joined as "id
        // amount" for comparison.
        for (int f = 1; f < d.FG1()->Rows(); ++f) t << d.FG1()->TextMatrix(f, 0) + " " + d.FG1()->TextMatrix(f, 3);
        return t;
    }
    static Recordset Cheques(const std::vector<std::pair<int, int>>& cheques) {
        std::vector<std::tuple<int, qint64, QString>> filas;
        for (const auto& [importe, banco] : cheques) filas.emplace_back(importe, banco, QStringLiteral("12345"));
        return ItemsDeCheques("bancoId", filas);
    }
};

TEST_P(DialogoFormaPago, AceptarEnseguidaYConVuelto) {
    const QString c = QString::number(caja);
    {
        auto d = Abrir(150);
        EXPECT_EQ(d->Label(1)->text(), "FACTURA N° 0001-00000045");
        EXPECT_EQ(d->LblValor(3)->text(), "150.00");
        // The dialog opens with the whole amount proposed as cash, so it can be accepted at once.
        EXPECT_EQ(Lineas(*d), QStringList{c + " 150.00"});
        EXPECT_EQ(d->FG1()->TextMatrix(1, 1), "CAJA");
        EXPECT_EQ(d->Label(2)->text(), "PAGO COMPLETADO");
        Pulsar(d->Cmd(5));
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->TxtDetalle(), "Efectivo: 150");
        EXPECT_EQ(FrmFormaPagoNew::vntFormaPagoValor.toString(), "0.00");
        // The accounts are read after the dialog has closed, so the object must keep them until it
        // is destroyed.
        Recordset rs = d->GetCuentasSaldos();
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.Valor(QStringLiteral("Importe")).value<Importe>(), Importe(150));
    }
    {
        auto d = Abrir(150);
        d->DbEfectivo()->setText("200");
        // The extra 50 goes back to the payer, so the line stays at 150 and only the change shows
        // it.
        EXPECT_EQ(Lineas(*d), QStringList{c + " 150.00"});
        EXPECT_EQ(d->Label(2)->text(), "SU VUELTO");
        EXPECT_EQ(d->LblValor(2)->text(), "50.00");
        Pulsar(d->Cmd(5));
        EXPECT_EQ(d->TxtDetalle(), "Efectivo: 200\nSu vuelto: 50");
        EXPECT_EQ(FrmFormaPagoNew::vntFormaPagoValor.toString(), "50.00");
    }
}

// El efectivo escrito se lee entero: "1500,00" es 1500 (antes 150000, y el detalle decía "Su vuelto:
// 148500"), "1.234,56" es 1234.56 (antes 1.234); "１５００", "12abc" o "1,23,4" no son una cifra: el
// cuadro lo dice y "&Aceptar" no sigue (antes "１５００" era 0 y el diálogo se cerraba como cancelado).
TEST_P(DialogoFormaPago, ElEfectivoSeLeeEnteroOSeRechazaConSuMotivo) {
    const QString c = QString::number(caja);
    {
        auto d = Abrir(1500);
        QLineEdit* efectivo = d->DbEfectivo();
        // The box already holds the proposed amount; selecting it makes the typed keys replace it
        // instead of adding to it.
        efectivo->selectAll();
        QTest::keyClicks(efectivo, QStringLiteral("1500,00"));
        EXPECT_EQ(Lineas(*d), QStringList{c + " 1,500.00"});
        EXPECT_EQ(d->Label(2)->text(), "PAGO COMPLETADO");
        Pulsar(d->Cmd(5));
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->TxtDetalle(), "Efectivo: 1500");
        EXPECT_EQ(FrmFormaPagoNew::vntFormaPagoValor.toString(), "0.00");
    }
    {
        auto d = Abrir(1000);
        d->DbEfectivo()->setText(QStringLiteral("1.234,56"));
        EXPECT_EQ(d->LblValor(2)->text(), "234.56");
        Pulsar(d->Cmd(5));
        EXPECT_EQ(d->TxtDetalle(), "Efectivo: 1234.56\nSu vuelto: 234.56");
    }
    for (const char* escrito : {"１５００", "12abc", "1,23,4"}) {
        SCOPED_TRACE(escrito);
        auto d = Abrir(1500);
        d->DbEfectivo()->setText(QString::fromUtf8(escrito));
        // The expected text comes from the same reader the figure goes through, so this checks
        // that its reason is shown, not how it is worded.
        EXPECT_EQ(d->DbEfectivo()->property("AvisoEdicion").toString(),
                  Formato::LeerCifra(QString::fromUtf8(escrito)).Aviso(QStringLiteral("El efectivo")));
        // A figure that cannot be read does not count as 0: the lines keep the 1,500.00 of the
        // last valid amount.
        EXPECT_EQ(Lineas(*d), QStringList{c + " 1,500.00"}) << "las líneas quedan como estaban";
        dialogos().Limpiar();
        Pulsar(d->Cmd(5));
        EXPECT_EQ(dialogos().Textos(), QStringList{Formato::LeerCifra(QString::fromUtf8(escrito)).Aviso(QStringLiteral("El efectivo"))});
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->TxtDetalle().isEmpty());
        EXPECT_NE(FrmFormaPagoNew::vntFormaPagoValor.toString(), "Cancel");
    }
}

TEST_P(DialogoFormaPago, ChequesDeMasDevuelvenEfectivo) {
    auto d = Abrir(150);
    // Cash goes to 0 first, leaving the cheques as the only payment: 100 + 80 = 180 against 150.
    d->DbEfectivo()->setText("0");
    d->ObtieneValoresCheques(Cheques({{100, 7}, {80, 999}}));   // el banco 999 no está: sin renglón del detalle
    EXPECT_EQ(d->LblValor(0)->text(), "180.00");
    EXPECT_EQ(d->DbEfectivo()->text(), "-30.00");
    EXPECT_EQ(Lineas(*d), QStringList({QString::number(caja) + " -30.00", QString::number(banco) + " 180.00"}));
    EXPECT_EQ(d->Label(2)->text(), "SU VUELTO");
    EXPECT_EQ(d->LblValor(2)->text(), "30.00");
    // The cheque of bank 999 is missing from the detail, yet its 80 is counted in the 180.00
    // above.
    EXPECT_EQ(d->TxtDetalle(), "Cheque: GALICIA Nro:12345 $ 100");
}

TEST_P(DialogoFormaPago, FaltanteSinCuentaDeCajaYCancelar) {
    {
        auto d = Abrir(150);
        d->DbEfectivo()->setText("100");
        EXPECT_EQ(d->Label(2)->text(), "RESTA DE PAGAR");
        // The second attempt would show any detail or message left over from the first.
        for (int vez = 0; vez < 2; ++vez) {
            dialogos().Limpiar();
            Pulsar(d->Cmd(5));
            EXPECT_EQ(dialogos().Textos(), QStringList{"Debe completar la forma de pago. RESTA DE PAGAR $-50.00"});
            EXPECT_TRUE(d->isVisible());
            EXPECT_TRUE(d->TxtDetalle().isEmpty()) << "un intento rechazado no agrega renglones";
        }
        Pulsar(d->Cmd(2));
        EXPECT_EQ(FrmFormaPagoNew::vntFormaPagoValor.toString(), "Cancel");
    }
    // The account is read when a dialog is opened, so clearing it here affects only the next one,
    // which warns while opening and keeps just its title row.
    Globales::OpcionesUsuario[31].clear();
    dialogos().Limpiar();
    auto d = Abrir(150);
    EXPECT_EQ(dialogos().Textos(), QStringList{"Debe configurar la cuenta caja en los parámetros del facturador...!!!"});
    EXPECT_EQ(d->FG1()->Rows(), 1);
}

// "TARJETAS - CUPONES (T)": la ventana de cupones recibe "FP" y, sin importe en su primer renglón,
// el efectivo (que pasa a 0).
TEST_P(DialogoFormaPago, LosCuponesTomanElEfectivo) {
    QPointer<QWidget> abierta;
    // Registers a plain widget under the coupon window's name while this object lives. It has only
    // a grid with the name and index set here, large enough for cell (1, 4), where the cash amount
    // is written.
    PantallaPrueba::EntradaTemporal<Registro::FabricaVentana> cupones{Registro::Ventanas(), QStringLiteral("FrmChequesPropios"), [&abierta] {
        auto* w = new QWidget;
        auto* g = new Grilla(w);
        g->setObjectName(QStringLiteral("fgrData"));
        g->setProperty("Index", 0);
        g->SetCols(6);
        g->SetRows(3);
        abierta = w;
        return w;
    }};
    auto d = Abrir(150);
    Pulsar(d->Cmd(1));
    ASSERT_NE(abierta.data(), nullptr);
    EXPECT_EQ(abierta->property("Tag").toString(), "FP");
    EXPECT_EQ(abierta->findChild<Grilla*>("fgrData")->TextMatrix(1, 4), "150.00");
    EXPECT_EQ(d->DbEfectivo()->text(), "0");
    EXPECT_EQ(d->Label(2)->text(), "RESTA DE PAGAR");
    // The plain widget returns nothing by itself, so the test hands over the coupon. Its line goes
    // to the account carried by the coupon, VENTAS, and the cash account gets none because cash is
    // 0.
    d->ObtieneValoresChequesPropios(cuponesPrueba(ventas, 150));
    EXPECT_EQ(d->LblValor(1)->text(), "150.00");
    EXPECT_EQ(Lineas(*d), QStringList{QString::number(ventas) + " 150.00"});
    EXPECT_EQ(d->Label(2)->text(), "PAGO COMPLETADO");
    EXPECT_EQ(d->TxtDetalle(), "Cupon: VENTAS Nro:C-1 $ 150");
    // The widget was created without a parent, so the test deletes it. The QPointer turns null if
    // it is already gone, and deleting null does nothing.
    delete abierta.data();
}

ERP_INSTANCIAR_MOTORES(DialogoFormaPago);

} // namespace

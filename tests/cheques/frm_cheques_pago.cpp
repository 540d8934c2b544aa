// Una orden de pago de la ventana "Caja y Bancos" de verdad pagada con un cheque de la cartera y un
// cheque propio: los botones abren las dos ventanas por su nombre, sus "Aceptar" escriben los
// renglones y "&Grabar" entrega el de la cartera y guarda el propio con la orden, en la misma
// transacción.
#include "../treasury/movcajas_prueba.h"
#include "ChequesPrueba.h"
#include "cheques/FrmChequesBusqueda.h"
#include "cheques/FrmChequesPropios.h"
#include "core/ayudas/Ayudas_Gral.h"
#include "platform/Grilla.h"
#include "reports/GrabadorReportes.h"
#include <QPointer>

using namespace PantallaPrueba;

namespace {

// Pays an order from the real cash window with two cheques that take opposite paths through
// CarteraCheques. The one already held is picked in the selection window and, on saving, its row
// is updated as delivered; the company's own one is typed in the other window and becomes a new
// row tied to the order. Both windows only write lines in the order when accepted, and the table
// changes when the order is saved. SetUp leaves a cheque of 300 in the wallet and the bank account
// at number 501.
class PagoConCheques : public PruebaVentanaCaja {
protected:
    void SetUp() override {
        PruebaVentanaCaja::SetUp();
        cartera = crearCuenta(CuentaPrueba("01010301", "VALORES A DEPOSITAR").columna(QStringLiteral("cod_ind"), QStringLiteral("CH")));
        fijarParametrosCaja({.valores = cartera});
        crearCodigoDetalle(150, "88", "CHEQUES DE TERCEROS");
        // Own cheques have their own detail code, next to the one for third-party cheques.
        crearCodigoDetalle(149, "99", "CHEQUES PROPIOS");
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Bancos (BancoId, Nombre) VALUES ('011', 'BANCO NACION')"));
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE PlanCuentas SET NroCheque = 501 WHERE CuentaContableId = ?"), {banco});
        const qint64 proveedores = crearCategoria(CategoriaPrueba("PROVEEDORES").cuenta(deudores));
        lopez = crearCliente(ClientePrueba("LOPEZ SA").nro(1234).categoria(proveedores).cuit("30-71234567-1"));
        cheque = chequeEnCartera(1, QStringLiteral("12345678"), cartera, 300);
    }
    // Returns the active subwindow's content only if it is of the requested type; with no
    // subwindow or a different one it gives null, so the caller must assert before using it.
    template <typename V>
    V* activa() {
        QMdiSubWindow* sub = menu->Area()->activeSubWindow();
        return sub ? qobject_cast<V*>(sub->widget()) : nullptr;
    }
    qint64 cartera = 0, lopez = 0, cheque = 0;
};

TEST_P(PagoConCheques, LaOrdenEntregaElChequeDeLaCarteraYGuardaElPropioConSuNumero) {
    GrabadorReportes::Guardia reportes;
    FrmMovCajas* w = Abrir();
    ASSERT_NE(w, nullptr);
    ElegirTipo(w, 1);
    QLineEdit* parte = TxtBuscar(w, 0);
    parte->setFocus();
    EXPECT_TRUE(ContestarBusqueda(1, [&] { QTest::keyClick(parte, '1'); }).abrio);
    Activar(w);
    // 550 is the sum of the two payments to come: 300 from the wallet and 250 with the own cheque.
    TipearCelda(w->FgrData(), 1, 5, "550");

    // "Cheques de Terceros": la elección con lo que falta cubrir.
    Pulsar(w->Boton(11));
    auto* eleccion = activa<FrmChequesBusqueda>();
    ASSERT_NE(eleccion, nullptr);
    EXPECT_EQ(eleccion->Txt(5)->text(), "550.00");
    // The headings and the single cheque in the wallet, so row 1 below can only be that one.
    ASSERT_EQ(eleccion->fgrData(0)->Rows(), 2);
    eleccion->fgrData(0)->SetCellChecked(1, 7, true);
    eleccion->fgrData_AfterEdit(0, 1, 7);
    Pulsar(eleccion->CmdABM(2));
    // 550 less the 300 just ticked; the button recalculates what is left to cover.
    EXPECT_EQ(eleccion->Txt(5)->text(), "250.00");
    Pulsar(eleccion->CmdABM(1));
    EXPECT_FALSE(eleccion->isVisible());
    // The line is found by its cheque number rather than by a fixed row, and -1 makes the
    // assertion fail if accepting wrote none.
    int filaCheque = -1;
    for (int f = 1; f < w->FgrData()->Rows(); ++f)
        if (w->Caja()->CamposA(f, "NroCheque").toString() == QLatin1String("12345678")) filaCheque = f;
    ASSERT_GT(filaCheque, 0);
    EXPECT_EQ(w->Caja()->CamposA(filaCheque, "CuentaContableId").toLongLong(), cartera);
    // The cheque leaves the wallet, so its amount goes in Haber against the wallet account.
    EXPECT_EQ(Importe::Desde(w->Caja()->CamposA(filaCheque, "Haber")), Importe(300));

    // "Ch.Propios/Transf.": el cheque propio con el próximo número de la cuenta.
    Activar(w);
    Pulsar(w->Boton(12));
    auto* propios = activa<FrmChequesPropios>();
    ASSERT_NE(propios, nullptr);
    EXPECT_EQ(propios->CmdABM(10)->text(), "Aceptar Cheques");
    // Registered before the key is sent, because the key handler itself opens the search and needs
    // someone to answer it. The row is chosen by its name in column 2, not by its position.
    AlAbrir<Ayudas_Gral>([](Ayudas_Gral& v) {
        const Grilla& g = *v.grilla();
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 2).trimmed() == QLatin1String("BANCO NACION")) v.grilla()->SetRow(r);
        v.botonAceptar()->click();
    });
    int tecla = 'B';
    propios->fgrData_KeyPressEdit(1, 0, tecla);
    propios->fgrData_AfterEdit(1, 0);
    // The number comes from the account's NroCheque, set to 501 in SetUp.
    EXPECT_EQ(propios->fgrData(0)->TextMatrix(1, 1), "501");
    EXPECT_EQ(propios->fgrData(0)->TextMatrix(1, 5), "30-71234567-1") << "el CUIT de la parte de la orden (su cuadro TxtBuscar(1))";
    // Column 3 is the due date and column 4 the amount; each is written and then passed to the
    // handler, as an edit would do.
    for (const auto& [col, texto] : {std::pair{3, "20/03/2024"}, std::pair{4, "250"}}) {
        propios->fgrData(0)->SetTextMatrix(1, col, QLatin1String(texto));
        propios->fgrData_AfterEdit(1, col);
    }
    Pulsar(propios->CmdABM(10));
    EXPECT_FALSE(propios->isVisible());

    Activar(w);
    // Emptied just before saving, so that the text shown if the assertion fails belongs to this
    // save.
    dialogos().Limpiar();
    Pulsar(w->Boton(0));
    ASSERT_EQ(w->Controlador()->Estado(), EstadoABM::Consultando) << dialogos().Textos().join(" | ").toStdString();
    const qint64 orden = cuantos("SELECT MovCajaId FROM MovCaja");
    // Ordered by id, so the wallet cheque comes first. It keeps voucher 0 as its origin and gains
    // the order and the client as its exit, in state 2; the own cheque has the order as its
    // origin, its bank account, state 1 and no exit.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT * FROM CarteraCheques ORDER BY CarteraChequeId")),
                         {"MovCajaId", "CuentaContableId", "NroCheque", "Importe:N", "CarteraChequeEstadoId", "MovCajaIdEgreso", "ClienteIdEgreso"}),
              (QStringList{QStringLiteral("0||12345678|300.00|2|%1|%2").arg(orden).arg(lopez),
                           QStringLiteral("%1|%2|501|250.00|1||").arg(orden).arg(banco)}));
    // Saving moves the account to the last number used plus one: 501 was issued, so 502 is next.
    EXPECT_EQ(cuantos("SELECT NroCheque FROM PlanCuentas WHERE CuentaContableId = ?", {banco}), 502);
}

} // namespace

ERP_INSTANCIAR_MOTORES(PagoConCheques);

// "Carga de Cheques" abierta por la ventana "Caja y Bancos" de verdad: el botón la abre por su nombre,
// "Aceptar Cheques" escribe el renglón del cheque en el recibo y "&Grabar" guarda el cheque en la
// cartera con el comprobante, en la misma transacción; después la caja la suelta.
#include "../treasury/movcajas_prueba.h"
#include "cheques/FrmCheques.h"
#include "core/base/ErrorErp.h"
#include "reports/GrabadorReportes.h"
#include <QPointer>

using namespace PantallaPrueba;

namespace {

// Follows a third-party cheque through the real cash window, from the button that opens the
// loading window to the row saved in CarteraCheques. The cheque typed in the grid becomes a line
// of the receipt on accepting, and only saving the receipt writes it to the table with the
// voucher's id. In between, the loading window is hidden and shown again with its contents, and it
// is destroyed only after the save. SetUp prepares the accounts, codes, bank and client that this
// path looks up.
class ChequesEnCaja : public PruebaVentanaCaja {
protected:
    void SetUp() override {
        PruebaVentanaCaja::SetUp();
        cartera = crearCuenta(CuentaPrueba("01010301", "VALORES A DEPOSITAR").columna(QStringLiteral("cod_ind"), QStringLiteral("CH")));
        // The account has to exist first, because its id is the parameter; the loading window
        // later offers it in Cmb(0).
        fijarParametrosCaja({.valores = cartera});
        crearCodigoDetalle(150, "88", "CHEQUES DE TERCEROS");
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Bancos (BancoId, Nombre) VALUES ('011', 'BANCO NACION')"));
        const qint64 asociados = crearCategoria(CategoriaPrueba("ASOCIADOS").cuenta(deudores));
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(1234).categoria(asociados));
    }
    qint64 cartera = 0, perez = 0;
};

TEST_P(ChequesEnCaja, UnReciboConUnChequeCargadoEnLaVentanaLoGuardaEnLaCarteraConElComprobante) {
    GrabadorReportes::Guardia reportes;
    FrmMovCajas* w = Abrir();
    ASSERT_NE(w, nullptr);
    ElegirTipo(w, 2);
    QLineEdit* parte = TxtBuscar(w, 0);
    parte->setFocus();
    EXPECT_TRUE(ContestarBusqueda(1, [&] { QTest::keyClick(parte, '1'); }).abrio);
    Activar(w);
    TipearCelda(w->FgrData(), 1, 6, "1000");
    TipearCelda(w->FgrData(), 2, 5, "700");
    w->FgrData()->SetTextMatrix(2, 1, "01010101");
    // The account is set without its search, so the cell, the row data and the voucher's own line
    // must all be given the same account.
    w->FgrData()->SetRowData(2, caja);
    w->Caja()->SetCamposA(2, "CuentaContableId", caja);

    Pulsar(w->Boton(11));
    QMdiSubWindow* sub = menu->Area()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    auto* cheques = qobject_cast<FrmCheques*>(sub->widget());
    ASSERT_NE(cheques, nullptr);
    // QPointer turns null when the window is destroyed, which lets the last check ask about it
    // without touching a dead object.
    QPointer<FrmCheques> vive(cheques);
    EXPECT_EQ(cheques->windowTitle(), "Carga de Cheques");
    EXPECT_EQ(cheques->Cmb(0)->currentData().toLongLong(), cartera);
    // Writes the cell and then calls the edit handler, which carries the text into the cheque's
    // record. The columns used are 0 bank, 2 number, 4 due date and 5 amount.
    const auto editar = [&](int col, const QString& texto) {
        cheques->fgrData(0)->SetTextMatrix(1, col, texto);
        cheques->fgrData_AfterEdit(1, col);
    };
    editar(0, QStringLiteral("011"));
    editar(2, QStringLiteral("12345678"));
    editar(4, QStringLiteral("10/04/2024"));
    editar(5, QStringLiteral("300"));
    Pulsar(cheques->CmdABM(10));
    EXPECT_FALSE(sub->isVisible()) << "Aceptar la oculta";
    ASSERT_FALSE(w->rsCheques.IsNothing());
    EXPECT_EQ(w->rsCheques.RecordCount(), 1);
    EXPECT_EQ(w->FgrData()->TextMatrix(3, 4), "88");
    EXPECT_EQ(w->Caja()->CamposA(3, "CuentaContableId").toLongLong(), cartera);
    EXPECT_EQ(w->Caja()->CamposA(3, "NroCheque").toString(), "12345678");

    // El botón la vuelve a mostrar con sus cheques; aceptar otra vez reemplaza el renglón del cheque.
    Activar(w);
    Pulsar(w->Boton(11));
    // It must be the same subwindow, hidden and shown again; a new one would have lost the cheque
    // already typed.
    ASSERT_EQ(menu->Area()->activeSubWindow(), sub);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(cheques->fgrData(0)->TextMatrix(1, 2), "12345678");
    Pulsar(cheques->CmdABM(10));
    int conCheque = 0;
    for (int f = 1; f < w->FgrData()->Rows(); ++f)
        if (w->Caja()->CamposA(f, "NroCheque").toString() == QLatin1String("12345678")) ++conCheque;
    // Accepting twice must leave one line; if the second pass added instead of replacing, the
    // count would be 2 and the receipt would exceed its 1000.
    EXPECT_EQ(conCheque, 1);

    Activar(w);
    dialogos().Limpiar();
    Pulsar(w->Boton(0));
    ASSERT_EQ(w->Controlador()->Estado(), EstadoABM::Consultando) << dialogos().Textos().join(" | ").toStdString();
    const qint64 id = cuantos("SELECT MovCajaId FROM MovCaja");
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT * FROM CarteraCheques")),
                         {"Nro", "MovCajaId", "Clienteid", "CarteraChequeEstadoId", "CtaCarteraId", "BancoId", "NroCheque", "FVto", "Importe:N"}),
              QStringList{QStringLiteral("1|%1|0|1|%2|011|12345678|10/04/2024|300.00").arg(id).arg(cartera)});
    // Deferred deletions wait for the event loop, which the test does not run here, so they are
    // dispatched by hand before looking at the pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vive.isNull()) << "la caja la suelta después de grabar";
}

} // namespace

ERP_INSTANCIAR_MOTORES(ChequesEnCaja);

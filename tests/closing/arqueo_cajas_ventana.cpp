// Las ventanas de los arqueos grabados: la consulta de cajas y el cierre de caja supervisado.
#include "core/base/Formato.h"
#include "arqueo_prueba.h"
#include "PantallaPrueba.h"
#include "closing/FrmArqueoCajas.h"
#include "closing/FrmArqueoCierreCajas.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "platform/Grilla.h"
#include "reports/GrabadorReportes.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {

// Drives the saved cash-count windows the way a cashier would: rows go straight into ArqueoCaja, a
// window is built, its buttons are pressed, and the checks read the grid, the dialogs and the
// database. The session is that of user 7, so lists and rights are judged from that user's side.
// FrmArqueoCajas lists the counts, and its close button opens FrmArqueoCierreCajas, which posts
// the supervision entry and marks the count as closed. Answers to dialogs are queued before the
// press that raises them, and settings changed by a test are put back at its end.
class VentanasCajas : public PruebaArqueo {
protected:
    void SetUp() override {
        PruebaArqueo::SetUp();
        // The full name goes to apellidonombre, and section(' ', 1) keeps what follows the first
        // space for Nombre, so "SUPERVISOR GENERAL" is stored with Nombre "GENERAL". These rows
        // are written with S() as the base, while the ArqueoCaja rows below use the default one.
        for (auto [id, nombre] : {std::pair<int, const char*>{1, "SUPERVISOR GENERAL"}, {7, "CAJERO PEREZ"}, {8, "CAJERO GOMEZ"}})
            basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Usuarios (UsuarioId, Nombre, apellidonombre, Deshabilitado) VALUES (?, ?, ?, 0)"),
                                           {id, QString::fromLatin1(nombre).section(' ', 1), QString::fromLatin1(nombre)}, S());
        opcion(25, QString::number(caja2));
    }
    // Pendiente 1 stands for a closed count and Anulado 1 for an annulled one. The entry number is
    // derived from the sheet number, so nro 12 gets Asiento 1000012. The withdrawal is fixed at
    // 150, the amount the supervision window later shows as handed in.
    static qint64 arqueo(qint64 usuarioId, qint64 nro, int pendiente, int anulado, qint64 asiento2 = 0) {
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO ArqueoCaja (Nro, UsuarioId, Fecha, Asiento, Asiento2, Pendiente, Anulado, "
                                                      "ImpRetiroCaja) VALUES (?, ?, ?, ?, ?, ?, ?, 150)"),
                                       {nro, usuarioId, QDateTime(Hoy(), QTime(0, 0)), 1000000 + nro, asiento2, pendiente, anulado});
        // Rows are inserted one at a time, so the highest id is the one just created.
        return cuantos(QStringLiteral("SELECT MAX(arqueocajaid) FROM ArqueoCaja"));
    }
    static void veTodos(const QString& usuarios) {
        // The temporary QSettings saves its change when it is destroyed at the end of this
        // statement, so a window built afterwards can read it. The value stays in the file after
        // the test, which is why the caller has to blank it again.
        QSettings(QString::fromLocal8Bit(qgetenv("ERP_CONFIG_SISTEMA")), QSettings::IniFormat)
            .setValue(QStringLiteral("Instalacion/UsuariosConsultaArqueos"), usuarios);
    }
    static int filaDe(FrmArqueoCajas* f, qint64 id) {
        // Starts at 1 because row 0 is the header. Column 0 holds arqueocajaid, and -1 tells the
        // caller that the count is not listed.
        for (int i = 1; i < f->Grid->Rows(); ++i)
            if (f->Grid->TextMatrix(i, 0).toLongLong() == id) return i;
        return -1;
    }
};

// The session lacks the mnuArqueo right, so each factory has to be registered and yet return no
// window, with a dialog to tell the user.
TEST_P(VentanasCajas, PorSuNombreSoloConElDerechoDelArqueo) {
    for (const char* nombre : {"FrmArqueoCajas", "FrmArqueo", "FrmArqueoCierreCajas"}) {
        const auto* fabrica = Registro::Ventanas().Buscar(QString::fromLatin1(nombre));
        ASSERT_NE(fabrica, nullptr) << nombre;
        EXPECT_EQ(*Registro::DerechosVentanas().Buscar(QString::fromLatin1(nombre)), "mnuArqueo");
        // Cleared on each turn so that a dialog left by the previous name cannot satisfy the check
        // below.
        dialogos().Limpiar();
        EXPECT_EQ((*fabrica)(), nullptr) << nombre;
        EXPECT_FALSE(dialogos().Mostrados().empty()) << nombre;
    }
}

TEST_P(VentanasCajas, ResponsablesEnElOrdenDeLaTablaOPorNombre) {
    for (const char* nombre : {"ZAPATA", "ALVAREZ", "MENDEZ"})
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Es_Responsables (nombre) VALUES (?)"), {QString::fromLatin1(nombre)});
    // Builds a new window per call, so the list is filled under the option as it stands at that
    // moment. The entry for all must come first and be the selected one.
    const auto responsables = [] {
        std::unique_ptr<FrmArqueoCajas> f(new FrmArqueoCajas());
        QStringList v;
        for (int i = 0; i < f->cmbResponsables->count(); ++i) v << f->cmbResponsables->itemText(i);
        EXPECT_EQ(f->cmbResponsables->currentIndex(), 0);
        return v;
    };
    EXPECT_EQ(responsables(), (QStringList{"-- T O D O S --", "ZAPATA", "ALVAREZ", "MENDEZ"}));
    Opciones::Activar(QStringLiteral("ArqueoResponsablesPorNombre"));
    EXPECT_EQ(responsables(), (QStringList{"-- T O D O S --", "ALVAREZ", "MENDEZ", "ZAPATA"}));
    Opciones::Apagar(QStringLiteral("ArqueoResponsablesPorNombre"));
}

TEST_P(VentanasCajas, ConsultaColoresYSoloLasPropias) {
    // One count per state: open with a second entry, closed, annulled, and an open one that
    // belongs to user 8.
    const qint64 abierto = arqueo(7, 12, 0, 0, 2000012);
    const qint64 cerrado = arqueo(7, 13, 1, 0);
    const qint64 anulado = arqueo(7, 14, 0, 1);
    const qint64 ajeno = arqueo(8, 30, 0, 0);
    std::unique_ptr<FrmArqueoCajas> f(new FrmArqueoCajas());
    // El cajero: solo su usuario en la lista y solo sus arqueos.
    EXPECT_EQ(f->cmbUsuarios->count(), 1);
    EXPECT_EQ(f->cmbUsuarios->itemText(0), "CAJERO PEREZ");
    f->chkTodas->setChecked(true);
    PantallaPrueba::Pulsar(f->cmdConsultar);
    // The three are sheets 12, 13 and 14 of user 7; sheet 30 stays out even with chkTodas ticked.
    EXPECT_EQ(f->lblCantidad->text(), "3 Cajas");
    EXPECT_EQ(filaDe(f.get(), ajeno), -1);
    const int a = filaDe(f.get(), abierto), c = filaDe(f.get(), cerrado), n = filaDe(f.get(), anulado);
    // The grid pads the sheet number to six digits, while the supervision window pads it to eight.
    EXPECT_EQ(f->Grid->TextMatrix(a, 3), "000012");
    EXPECT_EQ(f->Grid->TextMatrix(a, 2), "CAJERO PEREZ");
    EXPECT_EQ(f->Grid->TextMatrix(a, 8), "2000012");
    EXPECT_EQ(f->Grid->TextMatrix(c, 8), "");   // sin segunda caja
    // Red marks an annulled count and cyan a closed one.
    EXPECT_EQ(f->Grid->CellBackColor(n, 2), QColor(0xFF, 0, 0));
    EXPECT_EQ(f->Grid->CellBackColor(c, 2), QColor(0, 0xFF, 0xFF));
    EXPECT_NE(f->Grid->CellBackColor(a, 2), QColor(0xFF, 0, 0));
    f->chkTodas->setChecked(false);
    PantallaPrueba::Pulsar(f->cmdConsultar);
    // Without chkTodas the closed sheet 13 drops out but the annulled 14 stays, so 12 and 14
    // remain.
    EXPECT_EQ(f->lblCantidad->text(), "2 Cajas");

    // Quien nombra el valor de la instalación ve los de todos.
    veTodos(QStringLiteral("4,7"));
    std::unique_ptr<FrmArqueoCajas> g(new FrmArqueoCajas());
    EXPECT_EQ(g->cmbUsuarios->itemText(0), "-- T O D O S --");
    PantallaPrueba::Pulsar(g->cmdConsultar);
    // Three again, but a different three: 12, 14 and the other cashier's 30. The new window starts
    // with chkTodas off, so the closed 13 is missing.
    EXPECT_EQ(g->lblCantidad->text(), "3 Cajas");
    veTodos(QString());
}

TEST_P(VentanasCajas, AnularYCerrarDesdeLaConsulta) {
    const qint64 viejo = arqueo(7, 11, 0, 0);
    const qint64 ultimo = arqueo(7, 12, 0, 0);
    std::unique_ptr<FrmArqueoCajas> f(new FrmArqueoCajas());
    PantallaPrueba::Pulsar(f->cmdConsultar);
    // Cerrar sin fila elegida.
    f->Grid->SetRow(0);
    // Row 0 is the header, so the window has to treat it as no selection.
    PantallaPrueba::Pulsar(f->cmdCerrar);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Debe seleccionar una planilla"));
    // Anular uno que no es el último.
    f->Grid->SetRow(filaDe(f.get(), viejo));
    PantallaPrueba::Pulsar(f->cmdAnular);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(),
                                       "No se puede anular Arqueo, Solo se puede anular el último arqueo registrado. Ultimo arqueo: Panilla 00000012"));
    // El último, con la pregunta.
    f->Grid->SetRow(filaDe(f.get(), ultimo));
    // The question comes up during the press below, so its answer must already be waiting.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    PantallaPrueba::Pulsar(f->cmdAnular);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Esta seguro que desea ANULAR la caja 000012 del usuario CAJERO PEREZ"));
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "El arqueo se anuló correctamente"));
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COALESCE(Anulado, 0) FROM ArqueoCaja WHERE arqueocajaid = ?"), {ultimo}), 1);
    // Una anulada no se cierra.
    f->Grid->SetRow(filaDe(f.get(), ultimo));
    PantallaPrueba::Pulsar(f->cmdCerrar);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "La caja se encuentra anulada. No se puede Activar ni Cerrar"));

    // La supervisión de la otra: vista previa, colores y cierre.
    f->Grid->SetRow(filaDe(f.get(), viejo));
    PantallaPrueba::Pulsar(f->cmdCerrar);
    // The supervision window is found as a child of the query window. ASSERT ends the test if it
    // is not there, because the lines below use the pointer.
    FrmArqueoCierreCajas* w = f->findChild<FrmArqueoCierreCajas*>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lblPlanilla->text(), "Planilla: 00000011");
    EXPECT_EQ(w->lblUsuario->text(), "Usuario: CAJERO PEREZ");
    EXPECT_EQ(w->txtRendido->text(), "150.00");
    EXPECT_TRUE(w->cmdCerrar->isEnabled());
    EXPECT_EQ(w->lblCuenta[0]->text(), "01010110 - TESORERIA");
    // Lo controlado que todavía no es una cifra ("-") no arma un asiento por 0 ni se supervisa.
    w->txtControlado->setText(QStringLiteral("-"));
    dialogos().Limpiar();
    // With a yes waiting, a confirmation could not be what stops the closing; the refusal has to
    // come from the figure itself.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    PantallaPrueba::Pulsar(w->cmdCerrar);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), Formato::LeerCifra(QStringLiteral("-")).Aviso(QStringLiteral("El importe controlado"))));
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COALESCE(Pendiente, 0) FROM ArqueoCaja WHERE arqueocajaid = ?"), {viejo}), 0);
    w->txtControlado->setText(QStringLiteral("140"));
    // 140 counted against 150 handed in gives -10.00. The shortage is debited on the second line,
    // so 10 + 140 in debits matches the 150 credited on the first.
    EXPECT_EQ(w->txtDiferencia->text(), "-10.00");
    EXPECT_EQ(w->txtDiferencia->palette().color(QPalette::Base), QColor(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(w->txtDebe[1]->text(), "10.00");
    EXPECT_EQ(w->txtTotalDebe->text(), "150.00");
    EXPECT_EQ(w->txtTotalHaber->text(), "150.00");
    dialogos().ResponderMensaje(Dialogos::RespSi);
    PantallaPrueba::Pulsar(w->cmdCerrar);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Comandos completados con éxito"));
    // Runs what the closing left in the event queue before the results are read.
    QApplication::processEvents();
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COALESCE(Pendiente, 0) FROM ArqueoCaja WHERE arqueocajaid = ?"), {viejo}), 1);
    // The Concepto filter matters because 1000012 is also the Asiento given to sheet 12 above.
    // Three lines are expected, one per account of the supervision.
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE NroAsiento = 1000012 AND Concepto LIKE 'SUPERVISION%'")), 3);
}

TEST_P(VentanasCajas, CuentaQueFaltaApagaElCierre) {
    // Item 12 of configuser is user 7's cash difference account. It has to go before the window is
    // built, since the labels are checked right after construction.
    basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM configuser WHERE usuarioid = 7 AND item = 12"), {}, S());
    const qint64 id = arqueo(7, 12, 0, 0);
    FrmArqueoCierreCajas w(clsArqueoCierre::LeerArqueo(id));
    EXPECT_EQ(w.lblCuenta[1]->text(), "** FALTA CUENTA DE DIFERENCIA DE CAJA 12-CTA_DIF_CAJA**");
    EXPECT_FALSE(w.cmdCerrar->isEnabled());
}

// "Importe Controlado" escrito tecla por tecla se lee entero: antes el filtro propio del cuadro dejaba
// "1.234,56" en 1.23 (y el asiento llevaba esa diferencia), "1,234.56" en "1,23" y una cifra de más
// se perdía sin una palabra.
TEST_P(VentanasCajas, ElImporteControladoEscritoTeclaPorTeclaSeLeeEntero) {
    const qint64 id = arqueo(7, 12, 0, 0);
    FrmArqueoCierreCajas w(clsArqueoCierre::LeerArqueo(id));
    PantallaPrueba::Activar(&w);
    // Taken from the window, so the expected difference follows whatever amount it shows as handed
    // in.
    const Importe rendido = Formato::LeerCifra(w.txtRendido->text()).valor;
    for (const char* teclas : {"1.234,56", "1,234.56", "1234,56"}) {
        SCOPED_TRACE(teclas);
        PantallaPrueba::Tipear(w.txtControlado, QString());
        w.txtControlado->selectAll();
        QTest::keyClicks(w.txtControlado, QString::fromLatin1(teclas));
        // Leaving the box ends the edit, so the text compared is the finished 1234.56 and not the
        // keys as typed.
        w.cmdCancelar->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(w.txtControlado->text(), "1234.56");
        // With 150 handed in this is 1234.56 - 150 = 1084.56 for all three spellings.
        EXPECT_EQ(w.txtDiferencia->text(), (Importe::DesdeTexto("1234.56") - rendido).Centavos().Texto(2));
    }
    // Una cifra de más se dice donde se escribe y no se supervisa.
    PantallaPrueba::Tipear(w.txtControlado, QString());
    w.txtControlado->selectAll();
    // Twenty digits, five more than the whole part admits.
    QTest::keyClicks(w.txtControlado, QStringLiteral("12345678901234567890"));
    EXPECT_EQ(w.txtControlado->property("AvisoEdicion").toString(), "El cuadro admite hasta 15 cifras enteras y 2 decimales");
    dialogos().Limpiar();
    dialogos().ResponderMensaje(Dialogos::RespSi);
    w.cmdCerrar->click();
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "El importe controlado escrito no entra en el cuadro, que admite hasta 15 cifras enteras y 2 "
                                                   "decimales: se escribieron más cifras de las que se ven"))
        << dialogos().Textos().join(" | ").toStdString();
    // Pendiente still at 0 proves that the yes queued above did not close the count.
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COALESCE(Pendiente, 0) FROM ArqueoCaja WHERE arqueocajaid = ?"), {id}), 0);
}

// TEST_P bodies run only for the parameters they are instantiated with, so a new test in this
// class needs nothing more than its own TEST_P.
ERP_INSTANCIAR_MOTORES(VentanasCajas);

} // namespace

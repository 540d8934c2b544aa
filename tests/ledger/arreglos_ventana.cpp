// La ventana "Carga manual de Contabilidad,Cuenta Corriente e IVA" manejada como el usuario: la
// carga de un asiento y de un comprobante de caja, el marco de ingreso de ids, "Grabar" con un
// asiento que no balancea y con uno que sí, "Cambiar Fecha de Operación", la pregunta del
// ejercicio y la clave de supervisor del ítem "Operaciones Varias" por la barra y por el árbol.
#include "arreglos_prueba.h"
#include "PantallaPrueba.h"
#include "core/principal/MDIMenu.h"
#include "core/principal/basMenu.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basUsuarios.h"
#include "treasury/FrmABMContaCtaCteIVA.h"
#include "platform/Grilla.h"
#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

using namespace PantallaPrueba;
using basConexiones::EjecutarDirecto;
using TipoIngresoArreglos = FrmABMContaCtaCteIVA::TipoIngreso;

namespace {

// Fixture that drives one correction window the way a user would. A test creates its rows first,
// then calls Abrir and Buscar, edits cells and presses buttons, because the helpers dereference w_
// without checking it. Grid 0 shows Asientos, 1 CtaCte, 2 IVA and 3 AsientosFabrica. In a loaded
// grid row 0 holds the titles and column 0 the row id, so an entry with two lines gives Rows() ==
// 3.
class VentanaArreglos : public PruebaArreglos {
protected:
    // The windows are destroyed before the session is closed and before the base class clears the
    // options and the clock, so neither outlives the state it was opened with. The login callback
    // is static and has to be emptied here, or it would carry over into the next test.
    void TearDown() override {
        w_.reset();
        MDIMenu::SetIngreso({});
        principal_.reset();
        basUsuarios::CerrarSesion();
        PruebaArreglos::TearDown();
    }
    // The returned reference is good until the next Abrir or TearDown, since w_ owns the window
    // and a second call replaces it.
    FrmABMContaCtaCteIVA& Abrir() {
        w_ = std::make_unique<FrmABMContaCtaCteIVA>();
        Activar(w_.get());
        return *w_;
    }
    /// Tipea el número en "Asiento" y pulsa "Buscar".
    void Buscar(const QString& nro) {
        // The box is emptied first so that the search starts from this number alone, even when an
        // earlier search left its own there.
        w_->TxtBuscar(0)->clear();
        Tipear(w_->TxtBuscar(0), nro);
        Pulsar(w_->CmdData(0));
    }
    Grilla& G(int i) { return *w_->fgrData(i); }
    /// La fila de la grilla cuyo id es `id` (-1 si no está).
    int Fila(int grilla, qint64 id) {
        // Starts at 1 because row 0 holds the titles. The lookup goes by id, so tests keep working
        // after rows are added, removed or moved.
        for (int r = 1; r < G(grilla).Rows(); ++r)
            if (G(grilla).TextMatrix(r, 0).toLongLong() == id) return r;
        return -1;
    }
    /// La columna de la tabla por su nombre (la clave de la columna; el título lo muestra en palabras).
    int Col(int grilla, const char* columna) {
        // Compares the column key, not the visible title: "CuentaContableId" is found although the
        // header reads "Id Cuenta Contable". Case is ignored, so a test may spell the name as it
        // likes whatever case the key comes in.
        for (int c = 0; c < G(grilla).Cols(); ++c)
            if (G(grilla).ColKey(c).compare(QLatin1String(columna), Qt::CaseInsensitive) == 0) return c;
        return -1;
    }
    // Writes straight into the grid without opening the cell editor. The parameter titulo is
    // matched against the column key through Col. A failed ASSERT leaves only this helper, so the
    // calling test goes on and fails later at its own checks.
    void Celda(int grilla, qint64 id, const char* titulo, const QString& texto) {
        const int r = Fila(grilla, id), c = Col(grilla, titulo);
        ASSERT_GE(r, 1);
        ASSERT_GE(c, 0);
        G(grilla).SetTextMatrix(r, c, texto);
    }
    // Reads without checking the row or the column, so it is meant for ids that are known to be in
    // the grid; a missing one would pass -1 on to TextMatrix.
    QString Celda(int grilla, qint64 id, const char* titulo) { return G(grilla).TextMatrix(Fila(grilla, id), Col(grilla, titulo)); }
    /// Enter mientras se edita la celda: abre el marco de ingreso.
    void EnterEditando(int grilla, int fila, int col) {
        // The tabs have the same order as the grids, so the grid index also picks the tab. The
        // grid must be on the visible tab and hold the focus before the key is sent, or no editor
        // would open.
        Activar(w_.get());
        w_->sst->setCurrentIndex(grilla);
        Grilla& g = G(grilla);
        g.setFocus();
        g.Select(fila, col);
        // Typing a letter opens the cell for editing. The editor is then found as the widget that
        // took the focus, and if the focus is still on the grid the cell did not open. Return has
        // to go to that editor, not to the grid.
        QTest::keyClick(&g, Qt::Key_X);
        QApplication::processEvents();
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor, &g) << "la celda no se abrió para editar";
        QTest::keyClick(editor, Qt::Key_Return);
        // Several passes, because an event handled in one pass can post another that runs in the
        // next.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    /// Entra con ADMIN a una ventana principal (la de la barra y el árbol).
    MDIMenu& Principal() {
        // Creates the company row, the ADMIN user and the login callback before the main window is
        // built and loaded. The callback logs in from code, so no login has to be typed, and it
        // checks that the user was accepted (result 0).
        EjecutarDirecto(QStringLiteral("INSERT INTO Parametros (Empresa, EmpresaFantasia, Direccion, Telefono, cuit, IngBrutos, Actividad, "
                                       "EmpresaId, Localidad, provincia, codpostal, NroAgenteIBrutos) VALUES ('Cooperativa de Prueba', '', "
                                       "'Mitre 10', '4444', '30-11111111-1', '1234', 'Servicios', 1, 'Rosario', 'Santa Fe', '2000', '77')"),
                        {}, S());
        // The table keeps the hash of the password, while the login below passes the plain text,
        // so both must come from the same word.
        EjecutarDirecto(QStringLiteral("INSERT INTO Usuarios (UsuarioId, Nombre, PassWord, Deshabilitado) VALUES (1, 'ADMIN', ?, 0)"),
                        {basFunciones::HashClave(QStringLiteral("clave"))}, S());
        MDIMenu::SetIngreso([](MDIMenu*) { ASSERT_EQ(basUsuarios::VrificaUsuario(QStringLiteral("admin"), QStringLiteral("clave")), 0); });
        principal_ = std::make_unique<MDIMenu>();
        principal_->Form_Load();
        principal_->show();
        (void)QTest::qWaitForWindowExposed(principal_.get(), 2000);
        // Drops whatever was shown while starting up, so that a later Mostro can only match
        // messages caused by the test itself.
        dialogos().Limpiar();
        return *principal_;
    }

    std::unique_ptr<FrmABMContaCtaCteIVA> w_;
    std::unique_ptr<MDIMenu> principal_;
};

// Covers what a search loads into the grids, then the two refusals around cash entries: the entry
// of the cash in progress, and the receipt search for an entry that is not a cash one.
TEST_P(VentanaArreglos, BuscarLlenaLasCuatroGrillasYElAsientoDeLaCajaEnCursoNo) {
    const FilasArregloPrueba f = crearAsientoArreglo(Asiento(12000045));
    FrmABMContaCtaCteIVA& w = Abrir();
    EXPECT_EQ(w.windowTitle(), "Carga manual de Contabilidad,Cuenta Corriente e IVA");
    EXPECT_FALSE(w.Fradata(5)->isVisible());
    Buscar(QStringLiteral("12000045"));
    // Two journal lines plus the title row. If the search was refused, the failure text shows the
    // dialogs that explain why.
    ASSERT_EQ(G(0).Rows(), 3) << dialogos().Textos().join(" | ").toStdString();
    // Cada columna es la de la tabla (su clave) y la muestra en palabras; el id de la fila no se ve.
    EXPECT_EQ(G(0).ColKey(0).toUpper(), "ASIENTOID");
    EXPECT_EQ(G(0).ColKey(9).toUpper(), "CLIENTEID");
    EXPECT_EQ(G(0).TextMatrix(0, 1), "Id Cuenta Contable");
    EXPECT_EQ(G(0).TextMatrix(0, 2), "Código");
    EXPECT_EQ(G(0).TextMatrix(0, 9), "Id Cliente");
    EXPECT_EQ(G(0).TextMatrix(1, 0).toLongLong(), f.debe);
    EXPECT_EQ(G(0).TextMatrix(2, 0).toLongLong(), f.haber);
    EXPECT_EQ(G(0).ColWidth(3), 2000);
    EXPECT_EQ(G(0).ColWidth(4), 2000);
    // Width 0 hides the id from the user, yet the column has to stay: its value ties the grid row
    // to its row in the table.
    EXPECT_EQ(G(0).ColWidth(0), 0);
    ASSERT_EQ(G(1).Rows(), 2);
    EXPECT_EQ(G(1).ColKey(0).toUpper(), "CTACTEID");
    EXPECT_EQ(G(1).ColKey(4).toUpper(), "TIPOCOMPROBANTEID");
    EXPECT_EQ(G(1).TextMatrix(0, 4), "Id Tipo Comprobante");
    EXPECT_EQ(G(1).TextMatrix(1, 0).toLongLong(), f.ctacte);
    EXPECT_EQ(G(1).ColWidth(0), 0);
    ASSERT_EQ(G(2).Rows(), 2);
    EXPECT_EQ(G(2).ColKey(0).toUpper(), "IVAID");
    EXPECT_EQ(G(2).TextMatrix(1, 0).toLongLong(), f.iva);
    EXPECT_EQ(G(2).ColWidth(0), 0);
    EXPECT_EQ(G(3).Cols(), 0);   // sin InstAsientosFabrica
    EXPECT_EQ(w.sst->currentIndex(), 0);

    // El asiento de la caja en curso, sin comprobante elegido: nada se carga.
    Pulsar(w.CmdData(2));
    // Cols() == 0 is how an empty grid looks: clearing removes the columns too, not just the rows.
    // The other tests use the same sign to tell that a save has finished.
    EXPECT_EQ(G(0).Cols(), 0);
    Buscar(QStringLiteral("12000000"));
    // 12000000 is the entry that the fixture's cash parameters give as the one in progress. After
    // the refusal the grids stay as empty as the clear button left them.
    EXPECT_TRUE(Mostro(dialogos(), "No se pueden modificar los movimientos de la caja actual"));
    EXPECT_EQ(G(0).Cols(), 0);

    // "Comprobante de Caja" con un asiento de otra sección: el mensaje y ninguna búsqueda.
    w.TxtBuscar(0)->clear();
    Tipear(w.TxtBuscar(0), QStringLiteral("30000001"));
    // The answer 0 picks no row; the test only needs to know whether the search opened. Entry
    // 30000001 is outside the cash section, so the message must come instead and the box must stay
    // empty.
    const BusquedaVista v = ContestarBusqueda(0, [&] { QTest::keyClick(w.TxtBuscar(3), 'r'); });
    EXPECT_FALSE(v.abrio);
    EXPECT_TRUE(Mostro(dialogos(), "Para utilizar esta opcion debe seleccionar un asiento de la caja"));
    EXPECT_TRUE(w.TxtBuscar(3)->text().isEmpty());
}

// Makes one failed save and one good save on the same loaded entry, to show that a refusal leaves
// both the tables and the edited grids as they were.
TEST_P(VentanaArreglos, GrabarRechazaElAsientoQueNoBalanceaYGrabaElQueSi) {
    const FilasArregloPrueba f = crearAsientoArreglo(Asiento(12000045));
    // The receipt lines differ on purpose from the journal: 1,400 on banco against 1,500 on caja.
    // Each is tied to its journal line by AsientoId, so after the save it is visible that they
    // were rewritten from the journal, account and client included.
    crearComprobanteCaja(ComprobanteCajaPrueba(2).nro(45).asiento(12000045).fecha(QDate(2024, 3, 1))
                             .renglon(banco, 1400, 0).enRenglon(QStringLiteral("AsientoId"), f.debe)
                             .renglon(ventas, 0, 1400).enRenglon(QStringLiteral("AsientoId"), f.haber));
    const QStringList antes = Foto(12000045);
    FrmABMContaCtaCteIVA& w = Abrir();
    Buscar(QStringLiteral("12000045"));
    // Only the debit changes, so the journal stands at 2,000 against 1,500 and is off by 500. The
    // current account row is raised to 2,000 as well, which does not help: the balance is judged
    // on the journal lines.
    Celda(0, f.debe, "Debe", QStringLiteral("2,000.00"));
    Celda(1, f.ctacte, "Importe", QStringLiteral("2,000.00"));
    Pulsar(w.CmdData(1));
    EXPECT_TRUE(Mostro(dialogos(), "El asiento no balancea"));
    EXPECT_EQ(Foto(12000045), antes);
    EXPECT_EQ(Celda(0, f.debe, "Debe"), "2,000.00");   // la grilla conserva lo editado
    EXPECT_EQ(Celda(1, f.ctacte, "Importe"), "2,000.00");

    dialogos().Limpiar();
    // With the credit at 2,000 too, both sides match and the save goes through. The client is
    // changed in the same step to show that it also reaches the receipt line.
    Celda(0, f.haber, "Haber", QStringLiteral("2,000.00"));
    Celda(0, f.debe, "ClienteId", QString::number(gomez));
    Pulsar(w.CmdData(1));
    EXPECT_TRUE(Mostro(dialogos(), "Operación Realizada")) << dialogos().Textos().join(" | ").toStdString();
    // A good save empties the four grids and the number box, so the next entry must be searched
    // again before it can be saved.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(G(i).Cols(), 0) << "grilla " << i;
    EXPECT_TRUE(w.TxtBuscar(0)->text().isEmpty());
    // COALESCE turns a missing client into 0, so the credit line reads the same whether the column
    // holds NULL or 0.
    EXPECT_EQ(Filas(QStringLiteral("SELECT CuentaContableId, Debe, Haber, COALESCE(ClienteId, 0) FROM MovCajaDetalle ORDER BY Nro")),
              (QStringList{QStringLiteral("%1|2000.00|0.00|%2").arg(caja).arg(gomez), QStringLiteral("%1|0.00|2000.00|0").arg(ventas)}));
    EXPECT_EQ(Filas(QStringLiteral("SELECT Importe FROM CtaCte")), QStringList{"2000.00"});
}

// Checks the limits of the date change with two entries, one with an IVA row and one without. The
// two closings treat their own day differently: 31/12/2023, the day of the balance closing, is
// refused, while 01/02/2024, the day of the IVA closing, is accepted.
TEST_P(VentanaArreglos, CambiarFechaDeOperacionMueveLasFechasDeLosTresLibros) {
    Opciones::Activar(QStringLiteral("InstAsientosFabrica"));
    const FilasArregloPrueba conIva = crearAsientoArreglo(Asiento(12000045));
    // Without an IVA row the IVA closing does not apply, which is why 01/01/2024 is accepted for
    // this entry although it falls before 01/02/2024.
    const FilasArregloPrueba sinIva = crearAsientoArreglo(Asiento(12000046).iva(0));
    crearFila(QStringLiteral("AsientosFabrica"), QStringLiteral("asientofabricaId"),
              {{QStringLiteral("AsientoId"), conIva.debe}, {QStringLiteral("NroAsiento"), 12000045}, {QStringLiteral("CuentaContableId"), costoCampo}});
    const QString cierre = QStringLiteral("No se puede ingresar este movimiento a un ejercicio ya cerrado");
    const QString cierreIva = QStringLiteral("No se puede modificar este movimiento porque la fecha de cierre de iva es superior");
    struct Caso {
        const char* nombre;
        qint64 nro;
        QString respuesta;
        QString mensaje;     // vacío: se aceptó
        // Needed apart from mensaje: text that is not a date has no expected message and still
        // must change nothing.
        bool cambia;
    };
    const Caso casos[] = {
        {"antes del cierre de balance", 12000046, QStringLiteral("30/12/2023"), cierre, false},
        {"el día del cierre de balance", 12000046, QStringLiteral("31/12/2023"), cierre, false},
        {"el día siguiente al cierre de balance", 12000046, QStringLiteral("01/01/2024"), QString(), true},
        {"con IVA, antes del cierre del IVA", 12000045, QStringLiteral("31/01/2024"), cierreIva, false},
        {"con IVA, el día del cierre del IVA", 12000045, QStringLiteral("01/02/2024"), QString(), true},
        {"lo que no es una fecha", 12000045, QStringLiteral("mañana"), QString(), false},
    };
    FrmABMContaCtaCteIVA& w = Abrir();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Buscar(QString::number(caso.nro));
        const int fabricaCols = G(3).Cols();
        const QString fabricaAntes = fabricaCols > 0 ? G(3).TextMatrix(1, 2) : QString();
        dialogos().Limpiar();
        // The answer is queued before the click, because the date box opens and is answered while
        // the click is being handled.
        dialogos().ResponderEntrada(caso.respuesta);
        Pulsar(w.CmdData(9));
        if (!caso.mensaje.isEmpty()) {
            EXPECT_TRUE(Mostro(dialogos(), caso.mensaje)) << dialogos().Textos().join(" | ").toStdString();
        }
        // A refused date must leave the entry's own date, 01/03/2024, in place. An accepted one
        // must reach the journal lines, both dates of the current account row and, if there is
        // one, the IVA row.
        const QString esperado = caso.cambia ? caso.respuesta : QStringLiteral("01/03/2024");
        for (int r = 1; r < G(0).Rows(); ++r) EXPECT_EQ(G(0).TextMatrix(r, Col(0, "Fecha")), esperado);
        EXPECT_EQ(G(1).TextMatrix(1, Col(1, "Fecha")), esperado);
        EXPECT_EQ(G(1).TextMatrix(1, Col(1, "FCarga")), esperado);
        if (G(2).Rows() > 1) {
            EXPECT_EQ(G(2).TextMatrix(1, Col(2, "DDJJ")), caso.cambia ? caso.respuesta : QStringLiteral("01/03/2024"));
            EXPECT_EQ(G(2).TextMatrix(1, Col(2, "FCarga")), esperado);
        }
        // La fábrica no se toca.
        if (fabricaCols > 0) {
            EXPECT_EQ(G(3).TextMatrix(1, 2), fabricaAntes);
        }
        // Clears the grids without saving. The new dates lived only in the grids, so the next case
        // finds the same entry at 01/03/2024 again.
        Pulsar(w.CmdData(2));
    }
    // Un cuadro de fecha cancelado no hace nada.
    Buscar(QStringLiteral("12000045"));
    // The second argument, false, makes the box end as cancelled, so its text must not be used.
    dialogos().ResponderEntrada(QStringLiteral("01/03/2024"), false);
    Pulsar(w.CmdData(9));
    EXPECT_EQ(Celda(0, conIva.debe, "Fecha"), "01/03/2024");

    // Una fecha cerrada escrita en una celda se rechaza al grabar.
    const QStringList antes = Foto(12000046);
    Buscar(QStringLiteral("12000046"));
    // Only the current account row gets a closed date; the journal lines stay at 01/03/2024. One
    // such date in one book is enough to refuse the whole save, and the photo shows that no book
    // was written in part.
    Celda(1, sinIva.ctacte, "Fecha", QStringLiteral("15/12/2023"));
    dialogos().Limpiar();
    Pulsar(w.CmdData(1));
    EXPECT_TRUE(Mostro(dialogos(), cierre));
    EXPECT_EQ(Foto(12000046), antes);
    EXPECT_EQ(Celda(1, sinIva.ctacte, "Fecha"), "15/12/2023");
}

// The save works on the entry that is loaded in the grids, not on the number standing in the box.
// Otherwise typing a new number without searching would put the lines of one entry under another.
TEST_P(VentanaArreglos, GrabarGrabaLoQueCargoElUltimoBuscar) {
    const FilasArregloPrueba a45 = crearAsientoArreglo(Asiento(12000045));
    crearAsientoArreglo(Asiento(12000046));
    const QStringList antes46 = Foto(12000046);
    FrmABMContaCtaCteIVA& w = Abrir();
    Buscar(QStringLiteral("12000045"));
    Celda(0, a45.haber, "Concepto", QStringLiteral("CORREGIDO"));
    w.TxtBuscar(0)->clear();
    Tipear(w.TxtBuscar(0), QStringLiteral("12000046"));
    Pulsar(w.CmdData(1));
    EXPECT_TRUE(Mostro(dialogos(), "Operación Realizada"));
    EXPECT_EQ(Filas(QStringLiteral("SELECT Concepto FROM Asientos WHERE NroAsiento = 12000045 ORDER BY AsientoId")),
              (QStringList{"COBRANZA", "CORREGIDO"}));
    EXPECT_EQ(Foto(12000046), antes46);

    // Sin nada cargado, "Grabar" lo dice.
    dialogos().Limpiar();
    // The save above emptied the grids, so nothing is loaded now and the button must answer with a
    // message instead of saving.
    Pulsar(w.CmdData(1));
    EXPECT_TRUE(Mostro(dialogos(), "Busque un asiento antes de grabar."));
}

// One entry mixes two lines dated 20/12/2023, before the balance closing of 31/12/2023, with two
// of the open year. The closed ones must be shown but can be neither removed nor changed by the
// save.
TEST_P(VentanaArreglos, UnComprobanteDeCajaConRenglonesDelEjercicioCerrado) {
    const qint64 viejo = crearRenglon(RenglonPrueba(caja, QDate(2023, 12, 20), 12000050).debe(700).concepto(QStringLiteral("VIEJO")));
    const qint64 viejo2 = crearRenglon(RenglonPrueba(ventas, QDate(2023, 12, 20), 12000050).haber(700).concepto(QStringLiteral("VIEJO")));
    const FilasArregloPrueba f = crearAsientoArreglo(Asiento(12000050).iva(0).sinCtaCte());
    // All four journal lines hang from one receipt, so the save has to keep the receipt lines of
    // the closed year too.
    const qint64 mov = crearComprobanteCaja(ComprobanteCajaPrueba(2).nro(50).asiento(12000050).fecha(QDate(2024, 3, 1)).cliente(perez)
                                                .renglon(caja, 700, 0).enRenglon(QStringLiteral("AsientoId"), viejo)
                                                .renglon(ventas, 0, 700).enRenglon(QStringLiteral("AsientoId"), viejo2)
                                                .renglon(caja, 1500, 0).enRenglon(QStringLiteral("AsientoId"), f.debe)
                                                .renglon(ventas, 0, 1500).enRenglon(QStringLiteral("AsientoId"), f.haber));
    FrmABMContaCtaCteIVA& w = Abrir();
    // El asiento de caja en curso se corrige de a un comprobante: se elige en "Comprobante de Caja".
    Tipear(w.TxtBuscar(0), QStringLiteral("12000050"));
    // The answer 1 picks the first row found. The choice is kept in two places: the entry number
    // as the text of box 0 and the receipt id in its Tag property, where the next search can tell
    // which receipt was meant.
    const BusquedaVista v = ContestarBusqueda(1, [&] { QTest::keyClick(w.TxtBuscar(3), 'r'); });
    ASSERT_TRUE(v.abrio) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(v.titulo, "Comprobantes");
    EXPECT_EQ(w.TxtBuscar(0)->text(), "12000050");
    EXPECT_EQ(w.TxtBuscar(0)->property("Tag").toLongLong(), mov);
    EXPECT_TRUE(w.TxtBuscar(3)->text().contains(QLatin1String("0001-00000050"))) << w.TxtBuscar(3)->text().toStdString();
    Pulsar(w.CmdData(0));
    ASSERT_EQ(G(0).Rows(), 5);
    // RowData carries the read-only mark: true for the line of the closed year, false for the one
    // that may still be edited.
    EXPECT_TRUE(G(0).RowData(Fila(0, viejo)).toBool());
    EXPECT_FALSE(G(0).RowData(Fila(0, f.debe)).toBool());
    // Las filas de solo lectura no se borran con Supr.
    G(0).setFocus();
    G(0).Select(Fila(0, viejo), 3);
    QTest::keyClick(&G(0), Qt::Key_Delete);
    EXPECT_EQ(G(0).Rows(), 5);
    Celda(0, f.haber, "Concepto", QStringLiteral("NUEVO"));
    Pulsar(w.CmdData(1));
    EXPECT_TRUE(Mostro(dialogos(), "Operación Realizada")) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(Filas(QStringLiteral("SELECT Concepto, Debe, Haber FROM Asientos WHERE NroAsiento = 12000050 ORDER BY AsientoId")),
              (QStringList{"VIEJO|700.00|0.00", "VIEJO|0.00|700.00", "COBRANZA|1500.00|0.00", "NUEVO|0.00|1500.00"}));
    // Still four: saving neither dropped the receipt lines of the closed year nor duplicated them.
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCajaDetalle")), 4);

    // Cambiar el número a mano olvida el comprobante elegido.
    Tipear(w.TxtBuscar(0), QStringLiteral("12000050"));
    ContestarBusqueda(1, [&] { QTest::keyClick(w.TxtBuscar(3), 'r'); });
    EXPECT_EQ(w.TxtBuscar(0)->property("Tag").toLongLong(), mov);
    // Editing the number resets the Tag to 0 and empties the receipt box. If the id stayed, the
    // number on screen and the chosen receipt would speak of different entries.
    Tipear(w.TxtBuscar(0), QStringLiteral("1"));
    EXPECT_EQ(w.TxtBuscar(0)->property("Tag").toLongLong(), 0);
    EXPECT_TRUE(w.TxtBuscar(3)->text().isEmpty());
}

TEST_P(VentanaArreglos, LaPreguntaDelEjercicioEligeLaVentanaDeFechas) {
    Opciones::Activar(QStringLiteral("InstPreguntaEjercicio"));
    // The balance is closed up to 31/12/2022 but the current year starts on 01/01/2024, so 2023 is
    // neither closed nor current. That gap is what makes the question necessary.
    fijarCierres({.balance = QDate(2022, 12, 31), .inicio = QDate(2024, 1, 1)});
    const qint64 a1 = crearRenglon(RenglonPrueba(caja, QDate(2023, 6, 10), 20000001).debe(100));
    const qint64 a2 = crearRenglon(RenglonPrueba(ventas, QDate(2023, 6, 10), 20000001).haber(100));
    crearRenglon(RenglonPrueba(caja, QDate(2024, 1, 1), 20000001).debe(50));
    crearRenglon(RenglonPrueba(ventas, QDate(2024, 2, 10), 20000001).haber(50));
    FrmABMContaCtaCteIVA& w = Abrir();
    // Sí: el ejercicio actual; grabar no toca lo anterior.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    // Answering yes loads from the start of the year, that day included: the lines of 01/01/2024
    // and 10/02/2024, plus the title row, make 3.
    Buscar(QStringLiteral("20000001"));
    EXPECT_TRUE(Mostro(dialogos(), "La modificacion es del ejercicio actual?"));
    EXPECT_EQ(G(0).Rows(), 3);
    Pulsar(w.CmdData(1));
    // The two lines of 2023 were not loaded, and a line that was left out by the date range must
    // not be taken for one that the user deleted.
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos")), 4);
    // No: todo lo posterior al cierre; lo que se quita de la grilla se borra.
    dialogos().ResponderMensaje(Dialogos::RespNo);
    Buscar(QStringLiteral("20000001"));
    ASSERT_EQ(G(0).Rows(), 5);
    // The row is looked up again for each id because removing one shifts those below it. The pair
    // removed is 100 against 100, so the 50 against 50 that remains still balances.
    for (qint64 id : {a1, a2}) G(0).RemoveItem(Fila(0, id));
    Pulsar(w.CmdData(1));
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos")), 2);
    // Con el cierre de balance no anterior al inicio del ejercicio no pregunta: lo posterior al cierre.
    fijarCierres({.balance = QDate(2024, 1, 1), .inicio = QDate(2024, 1, 1)});
    dialogos().Limpiar();
    Buscar(QStringLiteral("20000001"));
    EXPECT_FALSE(Mostro(dialogos(), "La modificacion es del ejercicio actual?"));
    EXPECT_EQ(G(0).Rows(), 2);
}

// Takes each id column through the entry frame: Return in the cell opens it, a search in the code
// or name box picks a record, and the frame's button writes the id into the cell. The cases run on
// one loaded entry without searching again, so their changes add up and are saved together at the
// end.
TEST_P(VentanaArreglos, ElMarcoDeIngresoEscribeElIdElegidoEnLaCelda) {
    const FilasArregloPrueba f = crearAsientoArreglo(Asiento(12000045));
    FrmABMContaCtaCteIVA& w = Abrir();
    Buscar(QStringLiteral("12000045"));
    struct Caso {
        const char* nombre;
        int grilla;
        // A row id, not a position; the position is looked up with Fila when the case runs.
        qint64 fila;
        const char* columna;
        TipoIngresoArreglos tipo;
        QString codigoAntes;   // lo que muestra el cuadro "Código" al abrir
        char tecla;
        bool desdeNombre;
        qint64 elegido;
        QString codigoElegido;  // el diario también escribe el código de la cuenta
    };
    const Caso casos[] = {
        {"cuenta del diario por código", 0, f.haber, "CuentaContableId", TipoIngresoArreglos::PlanCuentas, QStringLiteral("04010101"), '0', false,
         banco, QStringLiteral("01010102")},
        {"cuenta del diario por nombre, desde la columna del código", 0, f.debe, "Codigo", TipoIngresoArreglos::PlanCuentas, QStringLiteral("01010101"), 'd',
         true, deudores, QStringLiteral("01010201")},
        {"parte del diario", 0, f.debe, "ClienteId", TipoIngresoArreglos::Clientes, QStringLiteral("10"), 'g', true, gomez, QString()},
        {"parte de la cuenta corriente", 1, f.ctacte, "ClienteId", TipoIngresoArreglos::Clientes, QStringLiteral("10"), '1', false, gomez, QString()},
        {"tipo de comprobante de la cuenta corriente", 1, f.ctacte, "TipoComprobanteId", TipoIngresoArreglos::TiposComprobantes, QStringLiteral("1"), 'r',
         true, 2, QString()},
        {"cuenta del IVA", 2, f.iva, "CuentaContableId", TipoIngresoArreglos::PlanCuentas, QStringLiteral("02010301"), 'v', true, ventas, QString()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const int fila = Fila(caso.grilla, caso.fila), col = Col(caso.grilla, caso.columna);
        ASSERT_GE(fila, 1);
        EnterEditando(caso.grilla, fila, col);
        ASSERT_TRUE(w.Fradata(5)->isVisible());
        EXPECT_EQ(w.TipoActual(), caso.tipo);
        EXPECT_EQ(w.TxtBuscar(1)->text(), caso.codigoAntes);
        QLineEdit* cuadro = w.TxtBuscar(caso.desdeNombre ? 2 : 1);
        // La búsqueda: se elige la fila del id buscado.
        const BusquedaVista v = ContestarBusqueda(0, [&] { QTest::keyClick(cuadro, caso.tecla); });
        ASSERT_TRUE(v.abrio);
        int elegir = 0;
        for (int i = 0; i < v.filas.size(); ++i)
            if (v.filas[i].value(0).toLongLong() == caso.elegido) elegir = i + 1;
        ASSERT_GT(elegir, 0) << "el id no estaba en la búsqueda";
        ContestarBusqueda(elegir, [&] { QTest::keyClick(cuadro, caso.tecla); });
        // The chosen id waits in the Tag of the code box, whichever box the search was made from,
        // until the button copies it to the cell.
        EXPECT_EQ(w.TxtBuscar(1)->property("Tag").toLongLong(), caso.elegido);
        Pulsar(w.CmdData(4));
        EXPECT_FALSE(w.Fradata(5)->isVisible());
        // An account may be picked from the "Codigo" column, but its id belongs in
        // "CuentaContableId", so for accounts of the journal the check looks there and not in the
        // column that was edited.
        const int colId = caso.grilla == 0 && !caso.codigoElegido.isEmpty() ? Col(0, "CuentaContableId") : col;
        EXPECT_EQ(G(caso.grilla).TextMatrix(fila, colId).toLongLong(), caso.elegido);
        if (!caso.codigoElegido.isEmpty()) {
            EXPECT_EQ(G(0).TextMatrix(fila, Col(0, "Codigo")), caso.codigoElegido);
        }
    }
    // Lo elegido se graba.
    Celda(0, f.debe, "Debe", QStringLiteral("1500"));
    Pulsar(w.CmdData(1));
    EXPECT_TRUE(Mostro(dialogos(), "Operación Realizada")) << dialogos().Textos().join(" | ").toStdString();
    // The debit line ends with deudores and gomez, the credit line with banco and client 0, as no
    // case gave it a client. The account code is saved along with its id.
    EXPECT_EQ(Filas(QStringLiteral("SELECT CuentaContableId, Codigo, ClienteId FROM Asientos ORDER BY AsientoId")),
              (QStringList{QStringLiteral("%1|01010201|%2").arg(deudores).arg(gomez), QStringLiteral("%1|01010102|0").arg(banco)}));
    EXPECT_EQ(Filas(QStringLiteral("SELECT ClienteId, TipoComprobanteId FROM CtaCte")), QStringList{QStringLiteral("%1|2").arg(gomez)});
    EXPECT_EQ(Filas(QStringLiteral("SELECT CuentaContableId FROM IVA")), QStringList{QString::number(ventas)});
}

// Checks that the searches for the factory grid depend on other cells of the same row: the account
// decides the section, and the business unit decides the products.
TEST_P(VentanaArreglos, LasBusquedasDeLotesUnidadesYSufijos) {
    Opciones::Activar(QStringLiteral("InstAsientosFabrica"));
    const FilasArregloPrueba f = crearAsientoArreglo(Asiento(12000045).iva(0).sinCtaCte());
    // El reparto del renglón al debe con una cuenta "06" (sección 1 de los sufijos); el del haber, sin cuenta.
    crearFila(QStringLiteral("AsientosFabrica"), QStringLiteral("asientofabricaId"),
              {{QStringLiteral("AsientoId"), f.debe}, {QStringLiteral("NroAsiento"), 12000045}, {QStringLiteral("CuentaContableId"), costoCampo},
               {QStringLiteral("SufijoIngEgr1Id"), 10}});
    const qint64 sinCuenta = crearFila(QStringLiteral("AsientosFabrica"), QStringLiteral("asientofabricaId"),
                                       {{QStringLiteral("AsientoId"), f.haber}, {QStringLiteral("NroAsiento"), 12000045}});
    // Three records to tell the filters apart. For the "06" account the unit search must offer 10
    // alone, as 20 belongs to section 2 and 11 is a product. The product search must offer 11,
    // which shares integracion 10 with the unit in the row.
    crearSufijoIngEgr(SufijoIngEgrPrueba(10, QStringLiteral("000"), QStringLiteral("CAMPO NORTE")).integracion(10).seccion(1));
    crearSufijoIngEgr(SufijoIngEgrPrueba(20, QStringLiteral("000"), QStringLiteral("PLANTA")).integracion(20).seccion(2));
    crearSufijoIngEgr(SufijoIngEgrPrueba(11, QStringLiteral("001"), QStringLiteral("SOJA")).integracion(10).seccion(1));
    // 5 and 6 share the code "01" and differ in their last argument, the section, so only 5 may be
    // offered for this account. 7 is in the same section as 5 but answers the other suffix column.
    crearSufijo(5, QStringLiteral("01"), QStringLiteral("ZONA NORTE"), 1, 1);
    crearSufijo(6, QStringLiteral("01"), QStringLiteral("ZONA DE COMPRAS"), 1, 2);
    crearSufijo(7, QStringLiteral("02"), QStringLiteral("GRAVADO"), 2, 1);
    crearFila(QStringLiteral("AsientosUnidades"), QStringLiteral("UnidadId"), {{QStringLiteral("UnidadId"), 2}, {QStringLiteral("Nombre"), QStringLiteral("ESTANCIA")}});
    crearFila(QStringLiteral("AsientosLotes"), QStringLiteral("LoteId"), {{QStringLiteral("LoteId"), 3}, {QStringLiteral("Nombre"), QStringLiteral("LOTE 3")}});
    FrmABMContaCtaCteIVA& w = Abrir();
    Buscar(QStringLiteral("12000045"));
    ASSERT_EQ(G(3).Rows(), 3);
    struct Caso {
        const char* nombre;
        int grilla;
        int fila;
        const char* columna;
        TipoIngresoArreglos tipo;
        QList<qint64> ofrecidos;   // los ids que lista la búsqueda (vacía: no se abre)
    };
    // The row without an account is found by its id; the one with an account is taken as the first
    // data row.
    const int conCuenta = 1, otra = Fila(3, sinCuenta);
    const Caso casos[] = {
        {"lote del diario", 0, 1, "LoteId", TipoIngresoArreglos::AsientosLotes, {3}},
        {"unidad del diario", 0, 1, "UnidadId", TipoIngresoArreglos::AsientosUnidades, {2}},
        {"unidad de negocio de la sección de la cuenta", 3, conCuenta, "SufijoIngEgr1Id", TipoIngresoArreglos::SufijosIngEgr1, {10}},
        {"producto de la unidad de la fila", 3, conCuenta, "SufijoIngEgr2Id", TipoIngresoArreglos::SufijosIngEgr2, {11}},
        {"localización", 3, conCuenta, "Sufijo1Id", TipoIngresoArreglos::Sufijos1, {5}},
        {"IVA del reparto", 3, conCuenta, "Sufijo2Id", TipoIngresoArreglos::Sufijos2, {7}},
        {"sin cuenta en la fila no hay búsqueda", 3, otra, "Sufijo1Id", TipoIngresoArreglos::Sufijos1, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const int col = Col(caso.grilla, caso.columna);
        ASSERT_GE(col, 0);
        EnterEditando(caso.grilla, caso.fila, col);
        ASSERT_TRUE(w.Fradata(5)->isVisible());
        EXPECT_EQ(w.TipoActual(), caso.tipo);
        // A space is enough to ask for the search without narrowing it by text. If it opens, the
        // first row is chosen.
        const BusquedaVista v = ContestarBusqueda(1, [&] { QTest::keyClick(w.TxtBuscar(1), ' '); });
        EXPECT_EQ(v.abrio, !caso.ofrecidos.isEmpty());
        QList<qint64> ids;
        for (const QString& id : v.Columna(0)) ids << id.toLongLong();
        // Compares the whole list, so a record from another section makes the case fail even when
        // the right one is also there.
        EXPECT_EQ(ids, caso.ofrecidos);
        Pulsar(w.CmdData(4));
        if (!caso.ofrecidos.isEmpty()) {
            EXPECT_EQ(G(caso.grilla).TextMatrix(caso.fila, col).toLongLong(), caso.ofrecidos.front());
        }
    }
}

TEST_P(VentanaArreglos, AgregarYSuprCambianLasFilasDeLaGrilla) {
    const FilasArregloPrueba f = crearAsientoArreglo(Asiento(12000045));
    FrmABMContaCtaCteIVA& w = Abrir();
    Buscar(QStringLiteral("12000045"));
    // The add button works on the grid of the current tab, so the tab must be chosen before it is
    // pressed.
    w.sst->setCurrentIndex(1);
    Pulsar(w.CmdData(7));
    ASSERT_EQ(G(1).Rows(), 3);
    // A new row carries id 0, which marks it as not yet in the table; the save inserts it instead
    // of updating an existing row.
    EXPECT_EQ(G(1).TextMatrix(2, 0), "0");
    G(1).SetTextMatrix(2, Col(1, "ClienteId"), QString::number(gomez));
    G(1).SetTextMatrix(2, Col(1, "NroAsiento"), QStringLiteral("12000045"));
    G(1).SetTextMatrix(2, Col(1, "Fecha"), QStringLiteral("02/03/2024"));
    G(1).SetTextMatrix(2, Col(1, "Importe"), QStringLiteral("75.50"));
    G(1).setFocus();
    // Delete acts on the selected row. Once the original is gone, the new row moves up from
    // position 2 to 1, so it is no longer addressed by its old number.
    G(1).Select(Fila(1, f.ctacte), 2);
    QTest::keyClick(&G(1), Qt::Key_Delete);
    ASSERT_EQ(G(1).Rows(), 2);
    Pulsar(w.CmdData(1));
    EXPECT_TRUE(Mostro(dialogos(), "Operación Realizada")) << dialogos().Textos().join(" | ").toStdString();
    // One row is left: the original was deleted and the new one inserted. Its 75.50 was accepted
    // beside a journal of 1,500, so the save does not require the two amounts to agree.
    EXPECT_EQ(Filas(QStringLiteral("SELECT ClienteId, Importe, Fecha FROM CtaCte")), QStringList{QStringLiteral("%1|75.50|02/03/2024").arg(gomez)});
}

// Runs the same check through both ways of reaching the menu item, so that neither can skip the
// supervisor password. The password belongs to a Vendedores row of type 'S', not to the ADMIN user
// who is logged in.
TEST_P(VentanaArreglos, DesdeElMenuConLaClaveDeSupervisorPorLaBarraYPorElArbol) {
    EjecutarDirecto(QStringLiteral("INSERT INTO Vendedores (Nombre, Codigo, estado, tipo, pass) VALUES ('JEFE', 1, 'A', 'S', ?)"),
                    {basFunciones::HashClave(QStringLiteral("sup"))});
    Opciones::Activar(QStringLiteral("InstSupervisorOperacionesVarias"));
    const FilasArregloPrueba f = crearAsientoArreglo(Asiento(12000045));
    MDIMenu& m = Principal();
    for (bool arbol : {false, true}) {
        SCOPED_TRACE(arbol ? "por el árbol" : "por la barra");
        auto abrir = [&] {
            if (arbol) basMenu::EjecutarMenu(QStringLiteral("mnuOperacionesVarias"));
            else m.Accion(QStringLiteral("mnuOperacionesVarias"))->trigger();
            QApplication::processEvents();
        };
        // The wrong password is tried first: the message must appear and no window may be left
        // open. Then the right one must open it.
        dialogos().ResponderEntrada(QStringLiteral("otra"));
        abrir();
        EXPECT_TRUE(Mostro(dialogos(), "Contraseña Incorrecta!!!"));
        EXPECT_EQ(m.VentanaAbierta(QStringLiteral("FrmABMContaCtaCteIVA")), nullptr);
        dialogos().ResponderEntrada(QStringLiteral("sup"));
        abrir();
        auto* v = qobject_cast<FrmABMContaCtaCteIVA*>(m.VentanaAbierta(QStringLiteral("FrmABMContaCtaCteIVA")));
        ASSERT_NE(v, nullptr);
        // La ventana abierta por el menú carga y graba.
        Tipear(v->TxtBuscar(0), QStringLiteral("12000045"));
        Pulsar(v->CmdData(0));
        ASSERT_EQ(v->fgrData(0)->Rows(), 3);
        // Column 3 is the Concepto. The text differs for each way in, so the second round cannot
        // pass on what the first one saved.
        v->fgrData(0)->SetTextMatrix(1, 3, arbol ? QStringLiteral("POR EL ARBOL") : QStringLiteral("POR LA BARRA"));
        Pulsar(v->CmdData(1));
        EXPECT_TRUE(Mostro(dialogos(), "Operación Realizada"));
        EXPECT_EQ(Filas(QStringLiteral("SELECT Concepto FROM Asientos WHERE AsientoId = ?"), {f.debe}),
                  QStringList{arbol ? QStringLiteral("POR EL ARBOL") : QStringLiteral("POR LA BARRA")});
        // The parent that holds the form is closed, so the second round has to open a new window
        // instead of finding this one. The dialogs are cleared for the same reason: its messages
        // must be its own.
        v->parentWidget()->close();
        QApplication::processEvents();
        dialogos().Limpiar();
    }
}

} // namespace

// TEST_P only defines the tests; without this instantiation none of them would run.
ERP_INSTANCIAR_MOTORES(VentanaArreglos);

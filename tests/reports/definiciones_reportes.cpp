// La pantalla de definiciones de reportes (FrmReportes sobre clsReportes): alta, papel,
// definiciones que crea el servidor, borrado lógico, grilla, grabación que falla y el diseñador.
#include "ReportesPrueba.h"
#include "EntornoPrueba.h"
#include "PantallaPrueba.h"
#include "core/base/Registro.h"
#include "core/principal/MDIMenu.h"
#include "platform/Grilla.h"
#include "reports/FrmReportes.h"
#include "reports/clsReportServer.h"
#include "reports/clsReportes.h"
#include "reports/frmARDesigner.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>

using namespace PantallaPrueba;
using namespace PruebaReportes;

namespace {

// The tests are parameterised and run against the database engines listed by the macro at the end.
class PantallaReportes : public PruebaReportesConBase {
protected:
    void TearDown() override {
        // The designer is a window of its own, so closing the definitions screen does not remove
        // it. The pointers are gathered first and deleted later, since deleting changes the set of
        // top-level windows. QPointer turns null if one deletion takes another window with it, and
        // deleting null does nothing.
        QList<QPointer<QWidget>> disenadores;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmARDesigner*>(w)) disenadores << w;
        for (const auto& d : disenadores) delete d.data();
        PruebaReportesConBase::TearDown();
    }
    /// La pantalla que abre el ítem "Reportes" del menú, activada.
    FrmReportes* Abrir() {
        // Looks up the menu entry by window name and checks that it is mnuReportes, then creates
        // the window through the factory registered under that same name.
        const auto* item = MDIMenu::ItemDeVentana(QStringLiteral("FrmReportes"));
        EXPECT_NE(item, nullptr);
        if (item) {
            EXPECT_EQ(QString::fromUtf8(item->nombre), QStringLiteral("mnuReportes"));
        }
        const auto* fabrica = Registro::Ventanas().Buscar(QStringLiteral("FrmReportes"));
        EXPECT_NE(fabrica, nullptr);
        auto* w = qobject_cast<FrmReportes*>((*fabrica)());
        Activar(w);
        return w;
    }
    // Finds the text box by the column in its dataField property, so the tests do not depend on
    // the order of TxtData. The comparison is case-sensitive and the result is null when no box
    // has that column.
    static QLineEdit* Caja(FrmReportes* w, const QString& campo) {
        for (QLineEdit* t : w->Form().TxtData)
            if (t->property("dataField").toString() == campo) return t;
        return nullptr;
    }
};

} // namespace

TEST_P(PantallaReportes, UnaDefinicionNuevaConSuPapelYLaGrillaConSusAnchos) {
    FrmReportes* w = Abrir();
    QPointer<FrmReportes> vivo(w);
    const FormularioABM& f = w->Form();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Reportes"));
    EXPECT_EQ(f.SSTData->tabText(0), QStringLiteral("Selección"));
    EXPECT_EQ(f.SSTData->tabText(1), QStringLiteral("Datos"));
    EXPECT_EQ(w->CmdDisenador()->text(), QStringLiteral("Diseñador de Reportes"));
    // The number is visible but cannot be typed, because it is assigned when the definition is
    // saved.
    EXPECT_FALSE(Caja(w, QStringLiteral("ReporteId"))->isEnabled());
    EXPECT_TRUE(Caja(w, QStringLiteral("ReporteId"))->isVisible());
    // El papel, por nombre, con el código como dato.
    QComboBox* papel = w->CmbPapel();
    // findText returns -1 when the text is missing, so this is asserted before the index is used.
    ASSERT_GE(papel->findText(QStringLiteral("A4")), 0);
    EXPECT_EQ(papel->itemData(papel->findText(QStringLiteral("A4"))).toInt(), 9);

    // Tabla vacía: la pantalla empieza agregando.
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);
    // Typed in lower case with spaces at both ends; it must be stored as VENTAS MENSUALES, trimmed
    // and in upper case.
    Tipear(Caja(w, QStringLiteral("Nombre")), QStringLiteral("  ventas mensuales "));
    Tipear(Caja(w, QStringLiteral("Archivo")), QStringLiteral("ventas"));
    // Focus moves first, as it would for a user, so the previous box loses it before this value
    // changes.
    f.ChkData[0]->setFocus();
    f.ChkData[0]->setChecked(true);
    papel->setFocus();
    papel->setCurrentIndex(papel->findText(QStringLiteral("A4")));
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Consultando) << dialogos().Textos().join('|').toStdString();
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT Nombre FROM Reportes WHERE ReporteId = 1")).toString(),
              QStringLiteral("VENTAS MENSUALES"));
    // Los cuadros de texto escriben en mayúsculas; el servidor encuentra el diseño igual.
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT Archivo FROM Reportes WHERE ReporteId = 1")).toString(), QStringLiteral("VENTAS"));
    // The stored value is the paper's code, 9 for A4, and not its position in the list.
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT ReportePapelId FROM Reportes WHERE ReporteId = 1")).toInt(), 9);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT Logo FROM Reportes WHERE ReporteId = 1")).toInt(), 1);
    EXPECT_EQ(Caja(w, QStringLiteral("ReporteId"))->text(), QStringLiteral("1"));
    EXPECT_EQ(papel->currentText(), QStringLiteral("A4"));

    // La segunda recibe el número siguiente; la grilla se recarga con los anchos de siempre.
    Pulsar(f.CmdABM[0]);
    Tipear(Caja(w, QStringLiteral("Nombre")), QStringLiteral("compras"));
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT Nombre FROM Reportes WHERE ReporteId = 2")).toString(), QStringLiteral("COMPRAS"));
    Grilla* g = w->FgrData();
    // One heading row plus the two definitions.
    EXPECT_EQ(g->Rows(), 3);
    const int anchos[] = {800, 4000, 800, 800, 800, 5000, 5000};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(g->ColWidth(i), anchos[i]) << i;
    EXPECT_TRUE(dialogos().Mostrados().empty()) << dialogos().Textos().join('|').toStdString();
    w->close();
}

TEST_P(PantallaReportes, LaDefinicionDelServidorSeVeYBorradaSigueListadaEImprimiendo) {
    clsReportServer srv;
    EXPECT_EQ(srv.CrearReporte(777, false), nullptr);   // sin diseño: avisa, pero la fila queda
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Falta el archivo del reporte (777)")));
    basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Reportes (ReporteId, Nombre, Archivo, ReportePapelId) VALUES (5, 'SOCIOS', 'socios', 1)"));
    // Discards the missing file message, so that it does not mix with those of the screen.
    dialogos().Limpiar();

    FrmReportes* w = Abrir();
    const FormularioABM& f = w->Form();
    // Primero por nombre: los asteriscos van antes que las letras.
    EXPECT_EQ(Caja(w, QStringLiteral("Nombre"))->text(), QStringLiteral("*************"));
    EXPECT_EQ(Caja(w, QStringLiteral("Archivo"))->text(), QStringLiteral("777"));
    EXPECT_EQ(Caja(w, QStringLiteral("ReporteId"))->text(), QStringLiteral("777"));
    // The row created by the server has no paper, and the list must show no selection rather than
    // its first item.
    EXPECT_EQ(w->CmbPapel()->currentIndex(), -1);
    // Button 6 moves to the next record and button 5 goes back. The return to 777 matters, because
    // the deletion below acts on the record being shown.
    Pulsar(f.CmdABM[6]);
    EXPECT_EQ(Caja(w, QStringLiteral("Nombre"))->text(), QStringLiteral("SOCIOS"));
    EXPECT_EQ(w->CmbPapel()->currentText(), QStringLiteral("Carta"));
    Pulsar(f.CmdABM[5]);

    // Borrar marca la definición; sigue en la grilla y el servidor la sigue usando.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    // The Yes has to be queued before this press, since the confirmation is asked while the click
    // is being handled.
    Pulsar(f.CmdABM[2]);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT borrado FROM Reportes WHERE ReporteId = 777")).toInt(), 1);
    // Reloads the grid so that the search below reads the data as it is after the deletion.
    w->Clase()->Cargar_Grilla(*w->FgrData());
    bool listada = false;
    // Starts at 1 to skip the heading. Column 0 holds the number, and once found listada stays
    // true.
    for (int r = 1; r < w->FgrData()->Rows(); ++r) listada = listada || w->FgrData()->TextMatrix(r, 0) == QLatin1String("777");
    EXPECT_TRUE(listada);
    Reportes::Diseno d = DisenoConEmpresa();
    d.Sec(Reportes::Detail).Height = 250;
    d.Sec(Reportes::Detail).Controles.push_back(CampoRep(QStringLiteral("fldNombre"), 0, QStringLiteral("Nombre")));
    // The name comes from the Archivo column of the row, 777. This is the design whose absence
    // made CrearReporte return null at the start.
    d.Guardar(QDir(basReportes::CarpetaRPT()).filePath(QStringLiteral("777.rpx")));
    const QString pdf = Ruta(QStringLiteral("borrado.pdf"));
    // A new server object, so the definition marked as deleted is not taken from anything srv may
    // have kept.
    EXPECT_TRUE(clsReportServer().ExportReport(777, Filas({QStringLiteral("Nombre")}, {{QStringLiteral("Socio impreso")}}),
                                               QStringLiteral("PDF"), pdf));
    EXPECT_TRUE(PaginasPdf(pdf).join(QString()).contains(QStringLiteral("Socio impreso")));
    w->close();
}

TEST_P(PantallaReportes, DobleClicEnLaGrillaVaciaNoHaceNadaYUnaGrabacionQueFallaSeExplica) {
    FrmReportes* w = Abrir();
    const FormularioABM& f = w->Form();
    f.SSTData->setCurrentIndex(0);
    // The signal is emitted directly because an empty grid has no row to click. With no definition
    // to open, the screen must stay in its new record.
    emit w->FgrData()->DblClick();
    EXPECT_TRUE(dialogos().Mostrados().empty());
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);
    Pulsar(f.CmdABM[1]);   // cancela el alta de la tabla vacía
    w->close();

    basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Reportes (ReporteId, Nombre, Archivo) VALUES (10, 'SALDOS', 'saldos')"));
    w = Abrir();
    // A new reference for the new window; f belongs to the form of the window closed above.
    const FormularioABM& g = w->Form();
    // Button 1 also depends on the state: while consulting it starts editing, and while adding or
    // editing it cancels.
    Pulsar(g.CmdABM[1]);
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Editando);
    QLineEdit* nombre = Caja(w, QStringLiteral("Nombre"));
    // Selects the old text so that typing replaces SALDOS instead of being added to it.
    nombre->selectAll();
    Tipear(nombre, QStringLiteral("saldos de socios"));
    // Otro usuario cambió el nombre mientras tanto: no se graba y el motivo se muestra.
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Reportes SET Nombre = 'OTRO' WHERE ReporteId = 10"));
    // The screen loaded SALDOS but the row now says OTRO, so saving is refused. The screen stays
    // in editing, and the other user's value remains in the table.
    Pulsar(g.CmdABM[0]);
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Otro usuario modificó este registro"))) << dialogos().Textos().join('|').toStdString();
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Editando);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT Nombre FROM Reportes WHERE ReporteId = 10")).toString(), QStringLiteral("OTRO"));
    // Queued before cancelling, to answer the question that leaving a changed record may raise.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(g.CmdABM[1]);
    w->close();
}

TEST_P(PantallaReportes, LaClaseDeRegistroNoCortaTextosYNumeraLasAltas) {
    // With 41 as the highest number in the table, the new record must receive 42.
    basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Reportes (ReporteId, Nombre) VALUES (41, 'A')"));
    clsReportes c;
    EXPECT_EQ(c.ModuloName(), QStringLiteral("clsReportes"));
    EXPECT_EQ(c.TablaName(), QStringLiteral("Reportes"));
    EXPECT_EQ(c.campoid(), QStringLiteral("ReporteId"));
    EXPECT_EQ(c.CampoNombre(), QStringLiteral("Nombre"));
    c.Agregar();
    c.SetCampos(QStringLiteral("Nombre"), QStringLiteral("  listado  "));
    // For a numeric column the leading digits count: "11abc" is stored as 11.
    c.SetCampos(QStringLiteral("ReportePapelId"), QStringLiteral("11abc"));
    // One character over the limit raises Desborde instead of being cut. The next line uses
    // exactly 100, which is accepted, and also shows that the object can still be used after the
    // error.
    EXPECT_EQ(NumeroDeError([&] { c.SetCampos(QStringLiteral("Archivo"), QString(101, QLatin1Char('x'))); }), Err::Desborde);
    c.SetCampos(QStringLiteral("Archivo"), QString(100, QLatin1Char('x')));
    EXPECT_TRUE(c.grabar());
    EXPECT_EQ(c.Campos(QStringLiteral("ReporteId")).toInt(), 42);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT Nombre FROM Reportes WHERE ReporteId = 42")).toString(), QStringLiteral("LISTADO"));
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT ReportePapelId FROM Reportes WHERE ReporteId = 42")).toInt(), 11);
    EXPECT_TRUE(c.GetByKey(41));
    // Field names are found regardless of case: "nombre" reads Nombre.
    EXPECT_EQ(c.Campos(QStringLiteral("nombre")).toString(), QStringLiteral("A"));
    EXPECT_FALSE(c.GetByKey(99));
    // A failed search must empty the record; otherwise the A loaded just before would pass for the
    // data of 99.
    EXPECT_TRUE(c.Campos(QStringLiteral("Nombre")).isNull());
}

TEST_P(PantallaReportes, ElDisenadorSeAbreSinEsperarYLasDefinicionesSiguenEnUso) {
    basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Reportes (ReporteId, Nombre, Archivo) VALUES (1, 'UNO', '1'), (2, 'DOS', '2')"));
    FrmReportes* w = Abrir();
    Pulsar(w->CmdDisenador());
    frmARDesigner* d = nullptr;
    // The button returns no window, so the designer is looked for among the visible top-level
    // ones. If none is found d stays null and the ASSERT stops the test before it is used.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* x = qobject_cast<frmARDesigner*>(t); x && x->isVisible()) d = x;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Diseñador de Reportes"));
    EXPECT_TRUE(d->isWindow());
    // With no modal window active, the designer does not block the others, and Pulsar has returned
    // while it is still open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // La pantalla de definiciones sigue respondiendo mientras el diseñador está abierto.
    EXPECT_EQ(Caja(w, QStringLiteral("Nombre"))->text(), QStringLiteral("DOS"));
    // The order is by name, so DOS comes before UNO although its number is higher, and the next
    // button leads to UNO.
    Pulsar(w->Form().CmdABM[6]);
    EXPECT_EQ(Caja(w, QStringLiteral("Nombre"))->text(), QStringLiteral("UNO"));
    EXPECT_TRUE(d->isVisible());
    d->close();
    w->close();
}

// TEST_P only defines the tests; they need this instantiation to get their parameter values and
// run.
ERP_INSTANCIAR_MOTORES(PantallaReportes);

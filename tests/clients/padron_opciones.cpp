// Opciones de la instalación y reglas de los campos de la ventana del padrón, en los dos motores:
// rótulos y controles de cada opción, categorías por perfil, la baja con y sin supervisor, la lista
// y la sublista de precios, el período de "ReproWeb" y las listas de la empresa de demostración.
#include "padron_prueba.h"
#include "core/abm/clsABM.h"
#include "core/base/Formato.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basFuncionesClaves.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

using namespace padron_prueba;
using namespace PantallaPrueba;
using basConexiones::EjecutarDirecto;

namespace {

// Static helpers that turn widgets into plain strings and lists, so each expectation compares
// text. A missing label gives a marker string instead of a null pointer, so the check fails with a
// readable message and the remaining ones still run.
class OpcionesPadron : public PruebaVentanaPadron {
protected:
    // Asks the window which label belongs to the control, so the check does not depend on the
    // label's object name.
    static QString Rotulo(FrmClientes* w, QWidget* control) {
        QLabel* l = w->EtiquetaDe(control);
        return l ? l->text() : QStringLiteral("(sin etiqueta)");
    }
    // For labels checked by their object name; a string literal as second argument selects this
    // overload, a widget pointer the other one.
    static QString Rotulo(FrmClientes* w, const char* nombre) {
        QLabel* l = w->findChild<QLabel*>(QString::fromLatin1(nombre));
        return l ? l->text() : QStringLiteral("(sin rótulo)");
    }
    // Keeps the combo's own order, so comparing the result checks both the contents and the
    // sequence.
    static QStringList Items(QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    }
};

// Opens a new window for each set of options and runs that case's checks on it. The first case,
// with no options, fixes the default look that several later cases depart from.
TEST_P(OpcionesPadron, CadaOpcionDeLaInstalacionCambiaLaVentana) {
    // One list with two sublists, so the source of CmbData[12] can be told apart: by default it
    // shows GENERAL, and with "SubListasComoListas" it shows CONTADO and CUENTA CORRIENTE.
    EjecutarDirecto("INSERT INTO listas (ListaId, nombre) VALUES (1, 'GENERAL')");
    EjecutarDirecto("INSERT INTO SubListas (SubListaId, ListaId, nombre) VALUES (1, 1, 'CONTADO'), (2, 1, 'CUENTA CORRIENTE')");
    crearCliente(ClientePrueba("GOMEZ JUAN").nro(1));
    struct Caso {
        QStringList opciones;
        std::function<void(FrmClientes*)> revisar;
    };
    const Caso casos[] = {
        {{},
         [](FrmClientes* w) {
             const auto& f = w->Form();
             EXPECT_EQ(Rotulo(w, f.TxtData[5]), "Piso");
             EXPECT_EQ(Rotulo(w, f.TxtData[16]), "CUIT");
             EXPECT_TRUE(f.SSTData->isTabVisible(1));
             // isHidden() reports the widget's own hidden state, so it also works for controls on
             // a tab that is not the current one, where isVisible() would be false.
             EXPECT_TRUE(f.CmdABM[14]->isHidden()) << "Cargar Descuentos solo con su opción";
             EXPECT_TRUE(w->TxtUsuario(0)->isHidden());
             EXPECT_EQ(Items(f.CmbData[12]), QStringList{"GENERAL"});
             EXPECT_EQ(w->FgrData(1)->ColWidth(3), 2620);
         }},
        {{"VistaBarrio"},
         [](FrmClientes* w) {
             const auto& f = w->Form();
             EXPECT_EQ(Rotulo(w, f.TxtData[5]), "Barrio");
             EXPECT_EQ(Rotulo(w, f.TxtData[6]), "Entre");
             EXPECT_EQ(Rotulo(w, f.TxtData[8]), "Y Calle");
             EXPECT_EQ(Rotulo(w, f.TxtData[27]), "Abono");
             EXPECT_EQ(Rotulo(w, f.TxtData[29]), "Insumos");
             EXPECT_FALSE(f.SSTData->isTabVisible(1)) << "sin la solapa de los datos impositivos";
             EXPECT_EQ(w->Marco(19)->title(), "Grupo Familiar");
             EXPECT_EQ(f.TxtData[22]->width(), f.TxtData[21]->width());
         }},
        {{"VistaBarrio", "VistaBarrioMedica"},
         [](FrmClientes* w) {
             const auto& f = w->Form();
             EXPECT_EQ(Rotulo(w, f.TxtData[29]), "Cons.Med.");
             EXPECT_EQ(Rotulo(w, f.TxtData[32]), "Enfermeria");
             // La tercera solapa muestra los datos bancarios y la cuarta los patrimoniales.
             f.SSTData->setCurrentIndex(2);
             // Marco(3) and Marco(2) are checked as a pair: selecting the third tab must leave the
             // first shown and the second hidden, so the tab has to be changed before looking.
             EXPECT_FALSE(w->Marco(3)->isHidden());
             EXPECT_TRUE(w->Marco(2)->isHidden());
             f.SSTData->setCurrentIndex(3);
             EXPECT_FALSE(w->Marco(14)->isHidden());
             f.SSTData->setCurrentIndex(0);
         }},
        {{"VistaTransporte"},
         [](FrmClientes* w) {
             const auto& f = w->Form();
             EXPECT_EQ(Rotulo(w, f.CmbData[10]), "Transporte");
             EXPECT_EQ(Rotulo(w, f.CmbData[11]), "Zona");
             EXPECT_EQ(Rotulo(w, "lblAlquiler"), "Observaciones");
             EXPECT_TRUE(f.ChkData[9]->isHidden());
             EXPECT_TRUE(f.TxtData[23]->isHidden());
             EXPECT_FALSE(f.TxtData[55]->isHidden());
         }},
        {{"EtiquetaCuitRut"}, [](FrmClientes* w) { EXPECT_EQ(Rotulo(w, w->Form().TxtData[16]), "CUIT/RUT"); }},
        {{"EtiquetaPrecioGasOil"}, [](FrmClientes* w) { EXPECT_EQ(Rotulo(w, w->Form().TxtData[22]), "Precio GasOil"); }},
        {{"EtiquetasAlicuotaIB"},
         [](FrmClientes* w) {
             EXPECT_EQ(Rotulo(w, w->Form().TxtData[22]), "Alic IB");
             EXPECT_EQ(Rotulo(w, w->Form().TxtData[41]), "Limite Saldo");
         }},
        {{"SubListasComoListas"},
         [](FrmClientes* w) {
             EXPECT_EQ(Items(w->Form().CmbData[12]), (QStringList{"CONTADO", "CUENTA CORRIENTE"}));
             EXPECT_TRUE(w->Form().CmbData[13]->isHidden());
         }},
        {{"CargaDeDescuentos"}, [](FrmClientes* w) { EXPECT_FALSE(w->Form().CmdABM[14]->isHidden()); }},
        {{"VistaGrupoFamiliar"},
         [](FrmClientes* w) {
             // Width 0 makes the column disappear while it still exists in the grid; the case
             // without options expects 2620 for the same column.
             EXPECT_EQ(w->FgrData(1)->ColWidth(3), 0);
             EXPECT_EQ(w->Form().ChkData[3]->text(), "Pago Adelantado");
             EXPECT_EQ(Rotulo(w, "lblSocios"), "Aderentes");
             EXPECT_FALSE(w->Form().TxtData[57]->isHidden());
         }},
        {{"VistaLimitesDeSaldo"},
         [](FrmClientes* w) {
             EXPECT_EQ(Rotulo(w, "lblRodados"), "Límites de Saldos");
             EXPECT_EQ(Rotulo(w, w->Form().TxtData[41]), "Caja");
             EXPECT_EQ(Rotulo(w, w->Form().TxtData[47]), "Estacion");
             EXPECT_TRUE(w->Form().TxtData[42]->isHidden());
         }},
        {{"VerResponsables"}, [](FrmClientes* w) { EXPECT_FALSE(w->TxtUsuario(1)->isHidden()); }},
    };
    // Must outlive every window opened in the loop, because its loaders capture the object itself.
    // They give each grid eight columns, so column 3 exists when its width is read.
    GrillasDePrueba grillas;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opciones.join(" ").toStdString());
        // Options are global, so those of the previous case are cleared first; otherwise they
        // would pile up and a case would see labels from another. The new ones are set before
        // Abrir() so that the window is built with them.
        Opciones::Limpiar();
        for (const QString& o : c.opciones) Opciones::Activar(o);
        FrmClientes* w = Abrir();
        c.revisar(w);
        // Deleted here rather than left to TearDown, so only one window is alive per case. The
        // checks use EXPECT, which does not leave the function, so this line is reached even after
        // a failed check.
        delete w;
    }
}

// Walks through three parties of three categories with a user whose profile lists only the first
// and third, once with the option on and once with it off.
TEST_P(OpcionesPadron, LasCategoriasDelPerfilLimitanLaNavegacion) {
    const qint64 uno = crearCategoria("SOCIOS"), dos = crearCategoria("PROVEEDORES"), tres = crearCategoria("CLIENTES");
    crearCliente(ClientePrueba("PRIMERO").nro(1).categoria(uno));
    crearCliente(ClientePrueba("SEGUNDO").nro(2).categoria(dos));
    crearCliente(ClientePrueba("TERCERO").nro(3).categoria(tres));
    Usuario(40, "CAJA", "caja");
    Perfil(40, "Caja", 0, {"mnuAbm", "mnuPadron"});
    Asignar(40, 40);
    // La fila de derechos sin lista no levanta la restricción de la fila con la lista.
    EjecutarDirecto("INSERT INTO PerfilesFunciones (PerfilId, MenuId, FuncionId, sistemaid) "
                    "SELECT 40, MenuId, 1, 4 FROM Menu WHERE Nombre = 'mnuPadron'",
                    {}, S());
    // The restriction is a comma-separated list of category ids, here those of SOCIOS and
    // CLIENTES. PROVEEDORES is left out, so SEGUNDO is the party that must be skipped.
    EjecutarDirecto("INSERT INTO PerfilesFunciones (PerfilId, MenuId, sistemaid, Categorias) VALUES (40, 0, 4, ?)",
                    {QStringLiteral("%1,%2").arg(uno).arg(tres)}, S());
    // Replaces the ADMIN login made by SetUp; it has to come before the windows are opened so that
    // they work with the profile of CAJA.
    ASSERT_EQ(basUsuarios::VrificaUsuario("CAJA", "caja"), basUsuarios::IngresoAceptado);
    struct Caso {
        bool opcion;
        QStringList recorridas;
    };
    // With the option, two presses go from 1 to 3 and then stay on 3, as no allowed party follows;
    // that is why TERCERO appears twice. Without it the same presses go 1, 2, 3.
    for (const Caso& c : {Caso{true, {"PRIMERO - 1", "TERCERO - 3", "TERCERO - 3"}},
                          Caso{false, {"PRIMERO - 1", "SEGUNDO - 2", "TERCERO - 3"}}}) {
        SCOPED_TRACE(c.opcion ? "con la opción" : "sin la opción");
        Opciones::Limpiar();
        if (c.opcion) Opciones::Activar("CategoriasPorPerfil");
        FrmClientes* w = Abrir();
        // The first entry is the party shown on opening, before any button is pressed; the two
        // presses add the other two.
        QStringList recorridas{w->Encabezado()->text()};
        for (int i = 0; i < 2; ++i) {
            Pulsar(w->Form().CmdABM[6]);
            recorridas << w->Encabezado()->text();
        }
        EXPECT_EQ(recorridas, c.recorridas);
        delete w;
    }
}

// Follows the mark and its date through a rejected key, an accepted mark and its removal, reading
// the row after each save. The queries need no WHERE because the table has a single party.
TEST_P(OpcionesPadron, LaBajaMuestraSuFechaYConSupervisorUnRechazoNoCambiaNada) {
    // The row starts with a date but without the mark, so a rejected attempt that touched the date
    // would show up as a change from 2023-04-05.
    crearCliente(ClientePrueba("GOMEZ JUAN").nro(1).columna("FBaja", QDateTime(QDate(2023, 4, 5), QTime(0, 0))));
    // The supervisor's password is stored as the hash of "sup", so the answer "sup" given later
    // matches and "otra" does not.
    EjecutarDirecto(QStringLiteral("INSERT INTO Vendedores (Nombre, Codigo, estado, tipo, pass, seccionid) VALUES "
                                   "('JEFE', 1, 'A', 'S', ?, 99)"),
                    {basFunciones::HashClave(QStringLiteral("sup"))});
    FrmClientes* w = Abrir();
    const auto& f = w->Form();
    QCheckBox* baja = f.ChkData[4];
    QDateEdit* fecha = f.DTPData[2];
    f.SSTData->setCurrentIndex(4);
    // The date stays hidden although FBaja has a value: what shows it is the mark, not the stored
    // date.
    EXPECT_TRUE(fecha->isHidden());
    Pulsar(f.CmdABM[1]);

    // Con la opción, una clave equivocada deja la casilla como estaba y la fila sin cambios.
    Opciones::Activar("BajaConSupervisor");
    // The answer is queued before the click because the key is asked for while the click is being
    // handled.
    dialogos().ResponderEntrada("otra");
    // A real click is used because setChecked() would change the box without emitting clicked(),
    // skipping what a user's click sets off.
    QTest::mouseClick(baja, Qt::LeftButton);
    EXPECT_TRUE(Mostro(dialogos(), "Contraseña Incorrecta!!!"));
    EXPECT_FALSE(baja->isChecked());
    EXPECT_TRUE(fecha->isHidden());
    Dejar(f.ChkData[6]);
    Pulsar(f.CmdABM[0]);
    EXPECT_FALSE(ValorConsulta("SELECT Baja FROM Clientes").toBool());
    EXPECT_EQ(ValorConsulta("SELECT FBaja FROM Clientes").toDateTime().date(), QDate(2023, 4, 5));

    // Con la clave, la marca muestra la fecha; al sacarla la fecha se oculta y queda vacía.
    Pulsar(f.CmdABM[1]);
    dialogos().ResponderEntrada("sup");
    QTest::mouseClick(baja, Qt::LeftButton);
    EXPECT_TRUE(baja->isChecked());
    EXPECT_FALSE(fecha->isHidden());
    Pulsar(f.CmdABM[0]);
    EXPECT_TRUE(ValorConsulta("SELECT Baja FROM Clientes").toBool());
    Pulsar(f.CmdABM[1]);
    // Another answer is queued for removing the mark, since the earlier one was for the previous
    // click.
    dialogos().ResponderEntrada("sup");
    QTest::mouseClick(baja, Qt::LeftButton);
    EXPECT_TRUE(fecha->isHidden());
    Pulsar(f.CmdABM[0]);
    EXPECT_FALSE(ValorConsulta("SELECT Baja FROM Clientes").toBool());
    // The emptied date is stored as 1900-01-01, so code reading FBaja must take that value as no
    // date. After the rejected attempt above, the original date was still there.
    EXPECT_EQ(ValorConsulta("SELECT FBaja FROM Clientes").toDateTime().date(), QDate(1900, 1, 1));
}

// Checks that the sublists follow the chosen list, and that returning to the party's own list
// selects its saved sublist again. Nothing is saved in between, so the row keeps list 1 and
// sublist 2 throughout.
TEST_P(OpcionesPadron, CambiarLaListaLlenaSusSublistasYVolverPosicionaLaDeLaParte) {
    EjecutarDirecto("INSERT INTO listas (ListaId, nombre) VALUES (1, 'GENERAL'), (2, 'MAYORISTA')");
    EjecutarDirecto("INSERT INTO SubListas (SubListaId, ListaId, nombre) VALUES (1, 1, 'CONTADO'), (2, 1, 'CUENTA CORRIENTE'), "
                    "(3, 2, 'MAYORISTA CONTADO')");
    crearCliente(ClientePrueba("GOMEZ JUAN").nro(1).columna("ListaPrecioId", 1).columna("SubListaPrecioId", 2));
    FrmClientes* w = Abrir();
    const auto& f = w->Form();
    QComboBox* lista = f.CmbData[12];
    QComboBox* sublista = f.CmbData[13];
    EXPECT_EQ(sublista->currentText(), "CUENTA CORRIENTE");
    f.SSTData->setCurrentIndex(4);
    Pulsar(f.CmdABM[1]);
    // The 2 is the item's data, the ListaId, not its position in the combo. The sublists are read
    // only after Dejar() moves the focus away, which is when the chosen value is taken.
    Elegir(lista, 2);
    Dejar(f.CmbData[14]);
    EXPECT_EQ(Items(sublista), QStringList{"MAYORISTA CONTADO"});
    Elegir(lista, 1);
    Dejar(f.CmbData[14]);
    EXPECT_EQ(Items(sublista), (QStringList{"CONTADO", "CUENTA CORRIENTE"}));
    // The refilled combo must stand on sublist 2, the one in the party's row, and not on CONTADO,
    // the first item.
    EXPECT_EQ(sublista->currentText(), "CUENTA CORRIENTE");
}

// With the option, the field shows the plan's name while the column holds its id: 3 reads as PLAN
// BASICO, and choosing PLAN PLUS must save 7.
TEST_P(OpcionesPadron, ConPlanesDeMensajesElCreditoInicialEsUnPlan) {
    Opciones::Activar("PlanesDeMensajes");
    EjecutarDirecto("INSERT INTO PlanesMensaje (PlanMensajeId, Nombre) VALUES (3, 'PLAN BASICO'), (7, 'PLAN PLUS')");
    crearCliente(ClientePrueba("GOMEZ JUAN").nro(1).columna("CreditoInic", 3));
    FrmClientes* w = Abrir();
    const auto& f = w->Form();
    QLineEdit* plan = f.TxtData[27];
    EXPECT_EQ(plan->text(), "PLAN BASICO");
    Pulsar(f.CmdABM[1]);
    f.SSTData->setCurrentIndex(1);
    plan->setFocus();
    // The key press is passed as a function so that the search it opens can be answered while it
    // is open; the answer 2 ends in PLAN PLUS, the second of the two rows.
    const BusquedaVista vista = ContestarBusqueda(2, [&] { QTest::keyClick(plan, Qt::Key_P); });
    EXPECT_TRUE(vista.abrio);
    EXPECT_EQ(vista.Columna(1), (QStringList{"PLAN BASICO", "PLAN PLUS"}));
    EXPECT_EQ(plan->text(), "PLAN PLUS");
    Dejar(f.TxtData[19]);
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(Formato::Texto(ValorConsulta("SELECT CreditoInic FROM Clientes")), "7");
    // Checked again after saving, since the field must go on showing the name and not the 7 just
    // written.
    EXPECT_EQ(plan->text(), "PLAN PLUS");
}

TEST_P(OpcionesPadron, ReprowebPideElPeriodoYRechazaUnMesEquivocado) {
    crearCliente(ClientePrueba("GOMEZ JUAN").nro(1));
    QList<QDate> periodos;
    // Stands in for the "Reproweb2" routine and only notes the period it receives. The lambda
    // keeps a reference to periodos, which is declared first so that it is destroyed last.
    EntradaTemporal<basPadron::Rutina> rutina(basPadron::Rutinas(), "Reproweb2",
                                              [&](clsClientes&, const QVariant& periodo) { periodos << periodo.toDate(); });
    FrmClientes* w = Abrir();
    QPushButton* boton = w->Form().CmdABM[16];
    struct Caso {
        const char* respuesta;   // nullptr: se cancela
        bool malIngresado;
        QDate periodo;
    };
    // A valid answer becomes the first day of its month, and "3/24" gives the same date as
    // "03/2024". Month 13 and "marzo" bring the message and no call; cancelling brings neither.
    const Caso casos[] = {
        {"13/2024", true, {}}, {"03/2024", false, QDate(2024, 3, 1)}, {"3/24", false, QDate(2024, 3, 1)},
        {"marzo", true, {}},   {nullptr, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.respuesta ? c.respuesta : "cancelada");
        // Messages and periods of the previous case are cleared, or an old "Periodo mal ingresado"
        // would count for this one.
        dialogos().Limpiar();
        periodos.clear();
        // The second argument tells an accepted entry from a cancelled one; the null pointer is
        // replaced by an empty text before it becomes a string.
        dialogos().ResponderEntrada(c.respuesta ? c.respuesta : "", c.respuesta != nullptr);
        Pulsar(boton);
        EXPECT_TRUE(Mostro(dialogos(), "Ingrese el periodo a consultar (mm/yyyy)"));
        EXPECT_EQ(Mostro(dialogos(), "Periodo mal ingresado"), c.malIngresado);
        // A default QDate is invalid and stands for no call at all; otherwise exactly one call
        // with that date is expected, so a repeated call fails too.
        EXPECT_EQ(periodos, c.periodo.isValid() ? QList<QDate>{c.periodo} : QList<QDate>{});
    }
}

// A TEST_P body runs only for the parameters its suite is instantiated with, so each fixture needs
// its own line like this.
ERP_INSTANCIAR_MOTORES(OpcionesPadron);

// Starts from the plain database fixture, without the ADMIN login or the window cleanup, because
// the test reads only the window's static design and never opens one.
class DemostracionVentanaPadron : public PruebaConBase {};

// Takes the tables from the window's own design, so a combo added there is checked without
// touching this test; a failure names the empty table.
TEST_P(DemostracionVentanaPadron, LaEmpresaDeDemostracionLlenaCadaListaDelPadron) {
    // The same base is registered first as "empresa" and then as "demostracion"; the queries below
    // reach its tables through Tabla() with that name.
    basConexiones::RegistrarBase("demopadron", "empresa");
    basConexiones::RegistrarBase("demopadron", "demostracion");
    for (const auto& c : FrmClientes::DisenoVentana().combos) {
        const QVariant filas =
            basConexiones::GetRs(QStringLiteral("SELECT COUNT(*) FROM %1").arg(basConexiones::Tabla("demopadron", c.tabla))).Valor(0);
        EXPECT_GT(filas.toInt(), 0) << c.tabla;
    }
    // Cada parte tiene su condición frente al IVA, su provincia y su sección.
    Recordset r = basConexiones::GetRs(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE AFIPResponsableId IS NULL OR AFIPProvinciaId IS NULL OR SeccionId IS NULL")
            .arg(basConexiones::Tabla("demopadron", "Clientes")));
    // One count covers the three columns: a party lacking any of them adds to it, so only 0
    // passes.
    EXPECT_EQ(r.Valor(0).toInt(), 0);
}

ERP_INSTANCIAR_MOTORES(DemostracionVentanaPadron);

} // namespace

// Menú árbol: los grupos que dan los perfiles, las entradas de un grupo con sus submenús, los
// accesos directos (guardados, sin repetidos al cargar, quitados con Supr), la apertura por
// nombre de menú con los derechos de la barra de menús (desde el árbol, desde basMenu y desde la
// caja de comandos de las utilidades), "mnuSalir" y la marquesina de titulares.
#include "SeguridadPrueba.h"
#include "demo_soporte.h"
#include "core/principal/basDemostracion.h"
#include "core/principal/basMain.h"
#include "core/principal/basMenu.h"
#include "core/principal/basNoticias.h"
#include "core/principal/FrmMenu.h"
#include "core/principal/FrmUtilerias.h"
#include "core/principal/MDIMenu.h"
#include "core/base/Registro.h"
#include "platform/Grilla.h"
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

namespace {

/// Una ventana con trabajo sin grabar: no se deja cerrar mientras `sinGrabar`.
class VentanaSinGrabar : public QWidget {
public:
    // Static so that a test can switch the refusal on and off without a pointer to the window,
    // which is created by the factory given to Registro. The value outlives each test, so whoever
    // sets it to false must put it back.
    static inline bool sinGrabar = true;
protected:
    // Ignoring the event is what makes close() fail. The message goes through Dialogos, so tests
    // can read it back from dialogos().
    void closeEvent(QCloseEvent* e) override {
        if (sinGrabar) {
            Dialogos::Mensaje(QStringLiteral("Debe Grabar o Cancelar los Cambios Antes de Salir"), Dialogos::Critico);
            e->ignore();
            return;
        }
        e->accept();
    }
};

// Fixture with a small menu tree in the security base and one main window at a time. A test logs
// in with Cargar, builds a FrmMenu and compares its grids, the open subwindows and the rows of
// accesosdirectos.
class MenuArbol : public SeguridadPrueba {
protected:
    // The base SetUp has to run first, because the Update further down changes only rows that
    // already exist in Menu. Just three names are added here; the other names in the table must be
    // there already.
    void SetUp() override {
        SeguridadPrueba::SetUp();
        using basConexiones::EjecutarDirecto;
        for (const char* m : {"mnuHerramientas", "mnuListadosCaja", "mnuResumenChequesTerceros"})
            EjecutarDirecto(QStringLiteral("Insert into Menu (Nombre, sistemaid, borrado) values (?, 4, 0)"),
                            {QString::fromLatin1(m)}, S());
        // Nombre, título, padre, número.
        const struct {
            // An empty padre marks a top-level row; otherwise it holds the nombre of another row.
            // For example, mnuResumenChequesTerceros hangs from mnuListadosCaja, which hangs from
            // mnuCajas, and this gives the two outline levels checked later.
            const char *nombre, *real, *padre;
            int nro;
        } filas[] = {
            {"mnuCajas", "Tesorería", "", 1},
            {"mnuMovCaja", "Carga de Mov's", "mnuCajas", 2},
            {"mnuArqueo", "Arqueo de Caja", "mnuCajas", 3},
            {"mnuListadosCaja", "Listados", "mnuCajas", 4},
            {"mnuResumenChequesTerceros", "Resúmen Cheques de Terceros", "mnuListadosCaja", 5},
            {"mnuContabilidad", "Contabilidad", "", 6},
            {"mnuPlanCuentas", "Plan de Cuentas", "mnuContabilidad", 7},
            {"mnuAbm", "Padrones", "", 8},
            {"mnuPadron", "Padron de Clientes", "mnuAbm", 9},
            {"mnuSistema", "Sistema", "", 10},
            {"mnuCerrarCesion", "Cerrar Cesión", "mnuSistema", 11},
            {"mnuSegCambiarClave", "Cambiar Clave", "mnuSistema", 12},
            {"mnuHerramientas", "Herramientas", "mnuSistema", 13},
            {"mnuSalir", "Salir", "mnuSistema", 14},
        };
        // Rows are matched by Nombre, so a name missing from Menu would be skipped without an
        // error. Titles go through fromUtf8 because they carry accents.
        for (const auto& f : filas)
            EjecutarDirecto(QStringLiteral("Update Menu set NombreReal = ?, Padre = ?, Nro = ? where Nombre = ?"),
                            {QString::fromUtf8(f.real), QString::fromUtf8(f.padre), f.nro, QString::fromUtf8(f.nombre)}, S());
        // Visibilidad: ADMIN y Perez tienen configurado el menú árbol; a Perez se le oculta el arqueo.
        for (int usuario : {1, 2})
            EjecutarDirecto(QStringLiteral("Insert into MenuUsuarios (MenuId, UsuarioId, Valor) "
                                           "select MenuId, ?, case when Nombre = 'mnuArqueo' and ? = 2 then 1 else 0 end from Menu"),
                            {usuario, usuario}, S());
    }
    void TearDown() override {
        // The login callback is static and would carry over into the next test. The window is
        // destroyed before the base TearDown, while what the base fixture set up is still there.
        MDIMenu::SetIngreso({});
        principal.reset();
        SeguridadPrueba::TearDown();
    }
    /// La ventana principal con un ingreso de prueba.
    MDIMenu& Cargar(const QString& usuario, const QString& clave) {
        // The credentials are captured by value because the callback is stored and may outlive the
        // arguments. A failed ASSERT here leaves only the lambda; Cargar itself goes on.
        MDIMenu::SetIngreso([usuario, clave](MDIMenu*) { ASSERT_EQ(basUsuarios::VrificaUsuario(usuario, clave), 0); });
        Sistema().AbrirRs();
        // Destroying the old window first keeps two main windows from existing at once; the
        // assignment alone would build the new one before releasing the old one.
        principal.reset();
        principal = std::make_unique<MDIMenu>();
        principal->Form_Load();
        // Messages shown while loading are dropped, so the tests see just the ones they cause
        // themselves.
        dialogos().Limpiar();
        return *principal;
    }
    static QStringList Textos(const Grilla* g) {
        QStringList l;
        for (int r = 0; r < g->Rows(); ++r) l << g->TextMatrix(r, 0);
        return l;
    }
    // A row without data yields an empty string, which is how submenus and the first heading
    // appear in the expected lists.
    static QStringList Valores(const Grilla* g) {
        QStringList l;
        for (int r = 0; r < g->Rows(); ++r) l << g->RowData(r).toString();
        return l;
    }
    // Returns the first match or -1. The comparison is case sensitive: entries carry their name in
    // upper case ("MNUARQUEO"), while group headings keep the original spelling ("mnuCajas").
    static int Fila(const Grilla* g, const QString& valor) {
        for (int r = 0; r < g->Rows(); ++r)
            if (g->RowData(r).toString() == valor) return r;
        return -1;
    }
    // Counts by object name. isHidden() looks at the subwindow's own state, so a window counts
    // even when the main window is not on screen.
    int Abiertas(const QString& nombre) const {
        int n = 0;
        for (QMdiSubWindow* s : principal->Area()->subWindowList())
            if (s->widget() && s->widget()->objectName() == nombre && !s->isHidden()) ++n;
        return n;
    }
    // The key accesodirectoid is left out on purpose of the comparison: two rows are equal when
    // computer, menu name, title and user match.
    struct Acceso {
        QString pc, mnu, nombre;
        int usuario;
        bool operator==(const Acceso&) const = default;
    };
    // Reads the rows of all users and computers in key order, so back() is the shortcut saved
    // last.
    std::vector<Acceso> Accesos() {
        std::vector<Acceso> r;
        Recordset rs = basConexiones::GetRs(
            QStringLiteral("Select pc, mnu, nombre, usuarioid from accesosdirectos order by accesodirectoid"), {}, false, S());
        for (; !rs.Eof(); rs.MoveNext())
            r.push_back({rs.Valor(0).toString(), rs.Valor(1).toString(), rs.Valor(2).toString(), rs.Valor(3).toInt()});
        return r;
    }
    // Writes straight to the table without going through FrmMenu, which lets a test prepare
    // repeated rows and rows of other users or computers.
    void AgregarAcceso(const char* pc, const char* mnu, const char* nombre, int usuario) {
        basConexiones::EjecutarDirecto(
            QStringLiteral("Insert into accesosdirectos (pc, mnu, nombre, usuarioid) values (?, ?, ?, ?)"),
            {QString::fromLatin1(pc), QString::fromLatin1(mnu), QString::fromUtf8(nombre), usuario}, S());
    }
    // Owned by the fixture. Each Cargar replaces it, so a reference returned by an earlier call is
    // no longer valid afterwards.
    std::unique_ptr<MDIMenu> principal;
};

TEST_P(MenuArbol, LosGruposSiguenLosPerfilesYAdminVeTodos) {
    Cargar("admin", "clave");
    FrmMenu a;
    ASSERT_TRUE(a.Cargado());
    // The tree takes its texts from the groups and not from NombreReal: mnuCajas reads "Caja" here
    // but "Tesorería" in the list. Some group names end in a blank, and mnuAbm gets no group
    // although it is a top-level row.
    EXPECT_EQ(Textos(a.fgTree), (QStringList{"Menu Principal", "Caja", "Contabilidad ", "Sistema "}));
    EXPECT_EQ(Valores(a.fgTree), (QStringList{"", "mnuCajas", "mnuContabilidad", "mnuSistema"}));
    // Al cargar se lista la raíz: cada fila de primer nivel con sus entradas.
    EXPECT_EQ(a.lblDir->text(), QString("Menu Principal"));
    // Rows 0 and 1 of the list are headings, so real entries start at row 2. That is why later
    // tests require a row greater than 1.
    EXPECT_EQ(a.fgList->TextMatrix(0, 0), QString("Ver todos los formularios abiertos"));
    EXPECT_EQ(a.fgList->TextMatrix(1, 0), QString("Menu Principal"));
    EXPECT_EQ(a.fgList->TextMatrix(2, 0), QString("Tesorería"));
    EXPECT_EQ(a.fgList->RowData(2).toString(), QString());   // un submenú no lleva nombre
    EXPECT_GE(Fila(a.fgList, "MNUARQUEO"), 0);

    Cargar("Perez", "Secreta");
    FrmMenu p;
    EXPECT_EQ(Textos(p.fgTree), (QStringList{"Menu Principal", "Caja", "Sistema "}));
    // El grupo de caja: las entradas en su orden, el arqueo oculto para este usuario y el
    // submenú cerrado con su entrada adentro.
    p.ListarGrupo(1);
    // ListarGrupo takes a row of fgTree, not an entry number: for Perez row 1 is "Caja" and row 2
    // is "Sistema ".
    EXPECT_EQ(p.lblDir->text(), QString("Caja"));
    // Nro 2, 4 and 5 land in rows 2, 3 and 4, since Nro 3 (the arqueo) is hidden for user 2. The
    // entry inside the closed submenu is still a row of the grid.
    EXPECT_EQ(Textos(p.fgList), (QStringList{"Ver todos los formularios abiertos", "Caja", "Carga de Mov's", "Listados",
                                            "Resúmen Cheques de Terceros"}));
    EXPECT_EQ(Valores(p.fgList), (QStringList{"", "mnuCajas", "MNUMOVCAJA", "", "MNURESUMENCHEQUESTERCEROS"}));
    // Level 1 is an entry directly under the group, level 2 an entry inside a submenu.
    EXPECT_EQ(p.fgList->RowOutlineLevel(2), 1);
    EXPECT_EQ(p.fgList->RowOutlineLevel(4), 2);
    EXPECT_TRUE(p.fgList->IsCollapsed(3));
    // Un clic en el submenú lo abre; otro lo cierra.
    EXPECT_TRUE(p.fgList_MouseDown(Qt::LeftButton, Qt::NoModifier, 3));
    EXPECT_FALSE(p.fgList->IsCollapsed(3));
    EXPECT_TRUE(p.fgList_MouseDown(Qt::LeftButton, Qt::NoModifier, 3));
    EXPECT_TRUE(p.fgList->IsCollapsed(3));
    // Cerrar la raíz oculta los grupos.
    p.fgTree->Select(0, 0);
    // Key 37 collapses the selected row and key 39 expands it again, so row 0 must be selected
    // first.
    p.fgTree_KeyDown(37);
    EXPECT_TRUE(p.fgTree->IsCollapsed(0));
    p.fgTree_KeyDown(39);
    EXPECT_FALSE(p.fgTree->IsCollapsed(0));
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

TEST_P(MenuArbol, UnUsuarioSinConfigurarRecibeElAvisoYLaVentanaQuedaVacia) {
    Cargar("Gomez", "ocho");
    FrmMenu f;
    // The constructor does not throw when the user has no menu configured; Cargado() is the way to
    // find out. Gomez has no rows because SetUp fills MenuUsuarios just for users 1 and 2.
    EXPECT_FALSE(f.Cargado());
    EXPECT_EQ(dialogos().Textos(), QStringList{"Para usar el menú Arbol, falta configurar el usuario para este menu."});
    EXPECT_EQ(dialogos().Mostrados().back().codigo, int(Dialogos::Informacion));
    EXPECT_EQ(f.fgTree->Rows(), 0);
    EXPECT_EQ(f.fgAD->Rows(), 0);
}

TEST_P(MenuArbol, AccesosDirectosGuardadosSinRepetidosYQuitadosConSupr) {
    // Of these five rows, the first and third share computer, user and menu name and differ only
    // in title. The last two belong to another computer and another user, so they must be neither
    // listed nor deleted.
    AgregarAcceso("PC-CAJA1", "MNUMOVCAJA", "Carga de Movimientos", 2);
    AgregarAcceso("PC-CAJA1", "MNUSEGCAMBIARCLAVE", "Cambiar Clave", 2);
    AgregarAcceso("PC-CAJA1", "MNUMOVCAJA", "Carga otra vez", 2);
    AgregarAcceso("PC-OTRA", "MNUMOVCAJA", "En otro equipo", 2);
    AgregarAcceso("PC-CAJA1", "MNUMOVCAJA", "De otro usuario", 9);
    Cargar("Perez", "Secreta");
    {
        // The form lives in its own block so that the second one below has to read the shortcuts
        // again from the table.
        FrmMenu f;
        // El repetido se borra al cargar; quedan en el orden en que se crearon.
        EXPECT_EQ(Textos(f.fgAD), (QStringList{"Carga de Movimientos", "Cambiar Clave"}));
        EXPECT_EQ(Valores(f.fgAD), (QStringList{"MNUMOVCAJA", "MNUSEGCAMBIARCLAVE"}));
        // Five rows minus the repeated one: the two listed plus the two that belong to others.
        EXPECT_EQ(Accesos().size(), 4u);

        // Arrastrar una entrada la guarda (el apóstrofo del título llega intacto).
        f.ListarGrupo(1);
        const int mov = Fila(f.fgList, "MNUMOVCAJA");
        ASSERT_GT(mov, 1);
        // The argument is the row in fgList. Dropping does not look for repeats: MNUMOVCAJA is
        // already listed, yet it is added and the table goes from 4 to 5 rows.
        f.fgAD_DragDrop(mov);
        EXPECT_EQ(Textos(f.fgAD).last(), QString("Carga de Mov's"));
        EXPECT_EQ(Accesos().back(), (Acceso{"PC-CAJA1", "MNUMOVCAJA", "Carga de Mov's", 2}));

        // Con el botón derecho el acceso se muestra pero no se guarda.
        dialogos().ResponderMensaje(Dialogos::RespSi);
        // The answer has to be queued before the click, because the question is asked inside the
        // call. The grid grows to 4 rows while the table stays at 5.
        EXPECT_TRUE(f.fgList_MouseDown(Qt::RightButton, Qt::NoModifier, mov));
        EXPECT_EQ(dialogos().Textos().last(), QString("Crea acceso directo a esta pantalla?"));
        EXPECT_EQ(f.fgAD->Rows(), 4);
        EXPECT_EQ(Accesos().size(), 5u);
    }
    {
        FrmMenu f;
        // Both additions are gone: loading deleted the dropped row as a repeat (5 to 4), and the
        // right-click one was never in the table.
        EXPECT_EQ(Textos(f.fgAD), (QStringList{"Carga de Movimientos", "Cambiar Clave"}));
        EXPECT_EQ(Accesos().size(), 4u);
        // Supr pregunta; con "No" no cambia nada.
        f.fgAD->Select(1, 0);
        dialogos().Limpiar();
        dialogos().ResponderMensaje(Dialogos::RespNo);
        // Key 46 acts on the selected row. After "No" row 1 is still selected, so the same key can
        // be sent again with "Sí".
        f.fgAD_KeyDown(46);
        EXPECT_EQ(dialogos().Textos(),
                  QStringList{"Está seguro que desea eliminar CAMBIAR CLAVE de los accesos directos...?"});
        EXPECT_EQ(f.fgAD->Rows(), 2);
        dialogos().ResponderMensaje(Dialogos::RespSi);
        f.fgAD_KeyDown(46);
        EXPECT_EQ(Textos(f.fgAD), QStringList{"Carga de Movimientos"});
        const auto quedan = Accesos();
        // Four rows minus the deleted one; the shortcuts of the other computer and the other user
        // remain.
        EXPECT_EQ(quedan.size(), 3u);
        for (const Acceso& a : quedan) EXPECT_NE(a.mnu, QString("MNUSEGCAMBIARCLAVE"));
    }
}

// Being listed in the tree does not grant the right to open a window. Perez sees mnuHerramientas
// but cannot open it by any route, while mnuSegCambiarClave does open and shows that the double
// click itself works.
TEST_P(MenuArbol, UnNombreFueraDeLosDerechosNoAbreNadaPorNingunCamino) {
    MDIMenu& m = Cargar("Perez", "Secreta");
    FrmMenu f;
    f.ListarGrupo(2);   // "Sistema "
    const int herramientas = Fila(f.fgList, "MNUHERRAMIENTAS");
    const int clave = Fila(f.fgList, "MNUSEGCAMBIARCLAVE");
    ASSERT_GT(herramientas, 1);
    ASSERT_GT(clave, 1);
    // Desde el árbol.
    f.fgList->Select(herramientas, 0);
    f.fgList_DblClick();
    EXPECT_EQ(Abiertas("FrmUtilerias"), 0);
    f.fgList->Select(clave, 0);
    f.fgList_DblClick();
    EXPECT_EQ(Abiertas("FrmCambioClave"), 1);
    // Desde un acceso directo.
    f.fgAD_DragDrop(herramientas);
    // The dropped entry is added at the end of the grid, so the last row is the one to select.
    f.fgAD->Select(f.fgAD->Rows() - 1, 0);
    f.fgAD_DblClick();
    EXPECT_EQ(Abiertas("FrmUtilerias"), 0);
    // Por nombre, escrito de cualquier manera; vacío, un grupo o un nombre desconocido no hacen nada.
    for (const char* n : {"mnuHerramientas", "MNUHERRAMIENTAS", "mnuherramientas", "", "mnuSistema", "mnuNoExiste", "mnuAyuda"})
        basMenu::EjecutarMenu(QString::fromLatin1(n));
    EXPECT_EQ(Abiertas("FrmUtilerias"), 0);
    // The single subwindow is the FrmCambioClave opened above, so none of the names in the loop
    // opened anything, not even under another object name.
    EXPECT_EQ(m.Area()->subWindowList().size(), 1);
    // Desde la caja de comandos de las utilidades.
    FrmUtilerias u;
    u.Text1->setText(QStringLiteral("frmutilerias"));
    u.Command1->click();
    EXPECT_EQ(Abiertas("FrmUtilerias"), 0);
    // Comparing the whole list also proves that the refusals from the tree, the shortcut and
    // EjecutarMenu were silent; only the command box shows a message, with the registered spelling
    // of the window name.
    EXPECT_EQ(dialogos().Textos(), QStringList{"El usuario no tiene permiso para abrir la ventana \"FrmUtilerias\"."});

    // ADMIN sí la abre, con el nombre en cualquier escritura.
    Cargar("admin", "clave");
    // The second Cargar has destroyed the window behind m, so from here on the checks go through
    // Abiertas, which reads principal.
    basMenu::EjecutarMenu(QStringLiteral("MNUHERRAMIENTAS"));
    EXPECT_EQ(Abiertas("FrmUtilerias"), 1);
}

TEST_P(MenuArbol, SalirDesdeElArbolCierraPorLaVentanaPrincipalQuePuedeNegarse) {
    Registro::Ventanas().Registrar("FrmPruebaSinGrabar", [] { return new VentanaSinGrabar; });
    // Must come before Cargar: RutaFox is looked at while the main window loads, and that opens
    // the FrmMenu counted below.
    basConexiones::EjecutarDirecto(QStringLiteral("Update Parametros set RutaFox = 'ARBOL'"));
    MDIMenu& m = Cargar("admin", "clave");
    m.show();
    ASSERT_NE(m.MostrarVentana("FrmPruebaSinGrabar"), nullptr);
    m.EjecutarMenu("mnuSegCambiarClave");
    VentanaSinGrabar::sinGrabar = true;
    // Windows were opened in the order FrmMenu, FrmPruebaSinGrabar, FrmCambioClave. Closing starts
    // with the newest and stops at the first refusal, so FrmCambioClave goes, the unsaved one
    // refuses and FrmMenu is never reached.
    basMenu::EjecutarMenu(QStringLiteral("mnuSalir"));
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(dialogos().Textos(), QStringList{"Debe Grabar o Cancelar los Cambios Antes de Salir"});
    EXPECT_EQ(Abiertas("FrmPruebaSinGrabar"), 1);
    // Las de arriba ya se cerraron; el menú árbol queda.
    EXPECT_EQ(Abiertas("FrmCambioClave"), 0);
    EXPECT_EQ(Abiertas("FrmMenu"), 1);
    VentanaSinGrabar::sinGrabar = false;
    basMenu::EjecutarMenu(QStringLiteral("MNUSALIR"));
    EXPECT_FALSE(m.isVisible());
    // Restores the shared flag for the next run of this test with another parameter.
    VentanaSinGrabar::sinGrabar = true;
}

TEST_P(MenuArbol, ElArbolVaSinBordeYFomulariosAbiertosLoMandaAtras) {
    basConexiones::EjecutarDirecto(QStringLiteral("Update Parametros set RutaFox = ' arbol '"));
    MDIMenu& m = Cargar("admin", "clave");
    m.show();
    // RutaFox "ARBOL" (con minúsculas y blancos) abre el menú árbol al cargar.
    auto* arbol = qobject_cast<FrmMenu*>(m.VentanaAbierta("FrmMenu"));
    ASSERT_NE(arbol, nullptr);
    // Inside a QMdiArea the parent of a form is its QMdiSubWindow, which is what carries the
    // frame, the geometry and the stacking position.
    auto* sub = qobject_cast<QMdiSubWindow*>(arbol->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(sub->geometry(), m.Area()->viewport()->rect());
    // A second window is needed, or sending the tree to the back could not be told apart from
    // leaving it where it was.
    m.EjecutarMenu("mnuSegCambiarClave");
    m.Area()->setActiveSubWindow(sub);
    // StackingOrder lists from bottom to top: last() is the window in front and first() the one at
    // the back.
    EXPECT_EQ(m.Area()->subWindowList(QMdiArea::StackingOrder).last(), sub);
    arbol->Command1->click();
    EXPECT_EQ(m.Area()->subWindowList(QMdiArea::StackingOrder).first(), sub);
    EXPECT_NE(m.Area()->activeSubWindow(), sub);
}

TEST_P(MenuArbol, LaMarquesinaMuestraLosTitularesYSinFuenteNoCambiaNada) {
    MDIMenu& m = Cargar("admin", "clave");
    m.CargarNoticias(QString());
    EXPECT_TRUE(m.Noticias().isEmpty());
    EXPECT_TRUE(m.Marquesina()->isHidden());
    // The size is kept to prove that a source without a configured address does not touch the font
    // either.
    const int tamano = m.Marquesina()->font().pointSize();
    m.CargarNoticias(QStringLiteral("HOROSCOPO"));   // sin dirección configurada: nada
    EXPECT_TRUE(m.Noticias().isEmpty());
    EXPECT_EQ(m.Marquesina()->font().pointSize(), tamano);

    basNoticias::Titulares t;
    t.lineas = QStringList{"Aries: buen día", "Tauro: paciencia"};
    t.tamanoLetra = 11;
    m.MostrarNoticias(t);
    EXPECT_EQ(m.Marquesina()->text(), QString("Aries: buen día"));
    EXPECT_FALSE(m.Marquesina()->isHidden());
    EXPECT_EQ(m.Marquesina()->font().pointSize(), 11);
    // The test does not wait for the next headline; it accepts any running timer under the main
    // window with an interval of at least one second as proof that the lines rotate.
    bool rota = false;
    for (QTimer* r : m.findChildren<QTimer*>()) rota = rota || (r->isActive() && r->interval() >= 1000);
    EXPECT_TRUE(rota);
}

// GoogleTest runs TEST_P cases only for suites that are instantiated; without this line none of
// the tests above would run.
ERP_INSTANCIAR_MOTORES(MenuArbol);

// La base de demostración trae configurado el menú árbol para sus usuarios de ejemplo.
class MenuArbolDemostracion : public Demostracion {};

TEST_F(MenuArbolDemostracion, LosUsuariosDeEjemploVenSusGrupos) {
    // Filled inside the callback and compared after Arrancar returns, so the lists have to live
    // outside it.
    QStringList admin, cajero;
    Arrancar([&](MDIMenu&) {
        {
            FrmMenu f;
            for (int r = 0; r < f.fgTree->Rows(); ++r) admin << f.fgTree->TextMatrix(r, 0);
        }
        // Changes the user without reloading the main window; the next FrmMenu must follow the new
        // user. If the login fails, the ASSERT leaves only the lambda, cajero stays empty and the
        // comparison below fails.
        ASSERT_EQ(basUsuarios::VrificaUsuario("cajero", "cajero"), 0);
        FrmMenu f;
        for (int r = 0; r < f.fgTree->Rows(); ++r) cajero << f.fgTree->TextMatrix(r, 0);
    });
    EXPECT_EQ(admin, (QStringList{"Menu Principal", "Caja", "Cuenta Corriente ", "I.V.A. ", "Contabilidad ", "Sistema ",
                                  "Ayuda "}));
    EXPECT_EQ(cajero, (QStringList{"Menu Principal", "Caja", "Cuenta Corriente ", "Sistema ", "Ayuda "}));
    EXPECT_TRUE(dialogos().Mostrados().empty()) << dialogos().Textos().join(" | ").toStdString();
}

} // namespace

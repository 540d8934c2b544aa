/*
 * Shows the menu in three grids: fgTree with the groups, fgList with the entries of the chosen
 * group and fgAD with the user's shortcuts on this machine. Form_Load reads the visible menu rows
 * into menu_; ShowDrives builds the tree from them, and choosing a tree row goes through
 * ListarGrupo and ExpandRow, which rebuild the list. The data of a list or shortcut row is the
 * menu name given to basMenu::EjecutarMenu, and empty data means there is nothing to run.
 * eventFilter turns mouse events into drags from the list to the shortcuts, and UpdateLayout
 * places the controls by hand.
 */
#include "core/principal/FrmMenu.h"
#include "core/base/CursorEspera.h"
#include "core/datos/basConexiones.h"
#include "core/base/basError.h"
#include "core/sesion/basGeneral.h"
#include "core/principal/basMenu.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Globales.h"
#include "core/base/Registro.h"
#include "platform/Grilla.h"
#include <QApplication>
#include <QDesktopServices>
#include <QDrag>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QUrl>
#include <algorithm>

namespace {

// Medidas en twips, como las dan los diseños de las ventanas (15 twips por píxel).
int PxMenu(int twips) { return twips / Grilla::TwipsPorPixel; }

// PxMenu divides whole numbers and drops the rest: at 15 twips per pixel, 50 gives 3 pixels and
// 2700 gives 180.
const int MargenIzquierdo = 50;     // L
const int AnchoArbol = 2700;        // W
const int AnchoAccesos = 2500;
const int SistemaMenuArbol = 4;     // perfiles del sistema ERP
// Format name of the drags started in IniciarArrastre; the content is the fgList row number as
// decimal text. eventFilter takes only drags that offer this format and leaves the others to the
// grid.
const char* const TipoArrastre = "application/x-erp-menu-fila";

// One group of the tree. The profile name and the menu name are kept apart because ShowDrives
// looks them up in different places, the user's profiles and menu_, and they may be written
// differently.
struct GrupoMenu {
    const char* titulo;
    const char* perfil;   // nombre de menú buscado en los perfiles
    const char* menu;     // nombre de menú buscado entre las filas de primer nivel (valor de la fila)
    const char* imagen;
    int alto;             // twips
};
// The order here is the order in the tree. Each imagen must equal a key in Dibujo letter by
// letter, since that comparison is case-sensitive, while perfil and menu are compared ignoring
// case. A height of 1500 twips makes a row of 100 pixels.
const GrupoMenu GruposMenu[] = {
    {"Padrones ", "mnuLegajos", "mnuLegajos", "imgPadron", 1500},
    {"Gestión Comercial ", "mnugecom", "mnugecom", "Imgcomercial", 1500},
    {"Caja", "mnuCajas", "mnuCajas", "imgcaja", 1500},
    {"Cuenta Corriente ", "mnucuentacorriente", "mnucuentacorriente", "imgctacte", 1500},
    {"I.V.A. ", "mnuIVA", "mnuIVA", "imgiva", 1500},
    {"Contabilidad ", "MNUCONTABILIDAD", "mnuContabilidad", "ImgContabilidad", 1500},
    {"Gestión Cereales", "mnuCerealescarga", "mnuCerealescarga", "Imgcereal", 1500},
    {"Gestión Leche", "mnugestionleche", "mnugestionleche", "Imgleche", 1200},
    {"Gestión Corredores ", "mnuCorredores", "mnuCorredores", "Imgcorredor", 800},
    {"Gestión Mani ", "MnuMani", "MnuMani", "Imgmani", 800},
    {"Sistema ", "mnuSistema", "mnuSistema", "Imgsistema", 1500},
    {"Ayuda ", "mnuAyuda", "mnuAyuda", "ImgAyuda", 1500},
};

/// Los dibujos de las filas: íconos del estilo para la raíz y las entradas, y para los grupos un
/// rótulo redondeado con su color y su sigla.
QPixmap Dibujo(const QString& clave) {
    // These four keys take their icon from the application's current style, so the QApplication
    // must already exist; other keys are looked up in marcas.
    QStyle* st = QApplication::style();
    if (clave == QLatin1String("imgComputer")) return st->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32);
    if (clave == QLatin1String("imgMenu")) return st->standardIcon(QStyle::SP_FileIcon).pixmap(16, 16);
    if (clave == QLatin1String("imgSubMenu")) return st->standardIcon(QStyle::SP_DirIcon).pixmap(20, 20);
    if (clave == QLatin1String("imgMenuD")) return st->standardIcon(QStyle::SP_FileLinkIcon).pixmap(32, 32);
    struct Marca {
        const char* clave;
        const char* sigla;
        QColor color;
    };
    static const Marca marcas[] = {
        {"imgPadron", "PA", QColor(46, 125, 50)},    {"Imgcomercial", "GC", QColor(21, 101, 192)},
        {"imgcaja", "$", QColor(0, 121, 107)},       {"imgctacte", "CC", QColor(106, 27, 154)},
        {"imgiva", "IVA", QColor(198, 40, 40)},      {"ImgContabilidad", "CO", QColor(69, 90, 100)},
        {"Imgcereal", "CE", QColor(175, 129, 0)},    {"Imgleche", "LE", QColor(2, 136, 209)},
        {"Imgcorredor", "GR", QColor(93, 64, 55)},   {"Imgmani", "MA", QColor(230, 81, 0)},
        {"Imgsistema", "SI", QColor(55, 71, 79)},    {"ImgAyuda", "?", QColor(0, 151, 167)},
        {"Image1", "ERP", QColor(231, 30, 108)},     {"ImgPic", "i", QColor(21, 101, 192)},
    };
    // A key that matches no mark leaves the loop with nothing painted, so the result is a
    // transparent 48 by 48 pixmap and not a null one.
    QPixmap p(48, 48);
    p.fill(Qt::transparent);
    for (const Marca& m : marcas) {
        if (clave != QLatin1String(m.clave)) continue;
        // The painter lives inside the loop body, so the break destroys it and ends the painting
        // before p is returned.
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setBrush(m.color);
        g.setPen(m.color.darker(130));
        g.drawRoundedRect(QRectF(2, 2, 44, 44), 9, 9);
        QFont f = g.font();
        f.setBold(true);
        // Three letters need a smaller font to fit the 44 pixel box: \"IVA\" is drawn at 13
        // pixels, \"GC\" and \"$\" at 18.
        f.setPixelSize(QString::fromLatin1(m.sigla).size() > 2 ? 13 : 18);
        g.setFont(f);
        g.setPen(Qt::white);
        g.drawText(QRectF(2, 2, 44, 44), Qt::AlignCenter, QString::fromLatin1(m.sigla));
        break;
    }
    return p;
}

} // namespace

/// Letra grande para las filas que la piden (la fila 0 de la lista y los submenús).
class DelegadoMenu : public QStyledItemDelegate {
public:
    DelegadoMenu(FrmMenu* f, QObject* padre) : QStyledItemDelegate(padre), f_(f) {}
    // The base class fills the option first, so the size set here is not overwritten. The match is
    // by row number, so filasGrandes_ must describe the current contents of the list; ExpandRow
    // and AgregarEntradas rebuild both together.
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override {
        QStyledItemDelegate::initStyleOption(o, i);
        const auto& g = f_->filasGrandes_;
        if (std::find(g.begin(), g.end(), i.row()) != g.end()) o->font.setPointSize(14);
    }
private:
    FrmMenu* f_;
};

// Creates the controls before installing filters and connecting signals, because eventFilter and
// the handlers use the grids without checking the pointers. Form_Load goes last since it fills
// those same controls.
FrmMenu::FrmMenu(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("FrmMenu"));
    setWindowTitle(QStringLiteral("Menu Arbol"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    fgTree = new Grilla(this);
    fgTree->setObjectName(QStringLiteral("fgTree"));
    fgList = new Grilla(this);
    fgList->setObjectName(QStringLiteral("fgList"));
    fgAD = new Grilla(this);
    fgAD->setObjectName(QStringLiteral("fgAD"));
    lblDir = new QLabel(this);
    lblDir->setObjectName(QStringLiteral("lblDir"));
    lblDir->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDir->setMargin(6);
    lblDir->setAutoFillBackground(true);
    lblDir->lower();   // las listas van encima del rótulo del grupo
    {
        QFont f = lblDir->font();
        f.setPointSize(16);
        f.setBold(true);
        lblDir->setFont(f);
    }
    lblSelection = new QLabel(this);
    lblSelection->setObjectName(QStringLiteral("lblSelection"));
    Command1 = new QPushButton(QStringLiteral("Fomularios Abiertos"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // El panel de mensajes se dibuja dentro de la lista.
    TxtMje = new QPlainTextEdit(fgList);
    TxtMje->setObjectName(QStringLiteral("TxtMje"));
    TxtMje->setReadOnly(true);
    TxtMje->setPlainText(QStringLiteral("Haga doble clic en una pantalla para abrirla. Arrastre una pantalla a la lista "
                                        "de la derecha para tenerla siempre a mano."));
    // Like TxtMje, these labels are children of fgList, so UpdateLayout moves them in the list's
    // own coordinates.
    ImgPic = new QLabel(fgList);
    ImgPic->setObjectName(QStringLiteral("ImgPic"));
    ImgPic->setPixmap(Dibujo(QStringLiteral("ImgPic")));
    Image1 = new QLabel(fgList);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(Dibujo(QStringLiteral("Image1")));
    lbllink = new QLabel(QStringLiteral("Haga click aquí para ver mas..."), fgList);
    lbllink->setObjectName(QStringLiteral("lbllink"));
    lbllink->setCursor(Qt::PointingHandCursor);
    lbllink->setStyleSheet(QStringLiteral("color: #1565c0; text-decoration: underline;"));
    // The configured address is kept in the Tag property, where lbllink_Click reads it. If the
    // option is blank the link stays hidden.
    lbllink->setProperty("Tag", basGeneral::OpcionInstalacion(QStringLiteral("DireccionMenuArbol")));
    lbllink->setVisible(!lbllink->property("Tag").toString().trimmed().isEmpty());
    lbllink->installEventFilter(this);

    fgList->setItemDelegate(new DelegadoMenu(this, fgList));
    fgTree->setIconSize(QSize(44, 44));
    fgList->setIconSize(QSize(20, 20));
    fgAD->setIconSize(QSize(32, 32));
    // In Qt item views the mouse and drop events arrive at the viewport and not at the view, so
    // the filters and the permission to drop go there.
    fgList->viewport()->installEventFilter(this);
    fgAD->viewport()->installEventFilter(this);
    fgAD->viewport()->setAcceptDrops(true);

    connect(Command1, &QPushButton::clicked, this, [this] { EnviarAtras(); });
    connect(fgTree, &Grilla::Click, this, [this] { ListarGrupo(fgTree->Row()); });
    // Lists the row the signal names, which need not be the current row of the tree.
    connect(fgTree, &Grilla::AfterCollapse, this, [this](int fila, bool) { ListarGrupo(fila); });
    connect(fgTree, &Grilla::DblClick, this, [this] { fgTree_DblClick(); });
    connect(fgTree, &Grilla::KeyDown, this, [this](int& tecla, int) {
        // tecla comes by reference, so setting it to 0 tells the emitter of the signal that the
        // key was used; other keys go through untouched. fgAD does the same with 46.
        if (tecla == 37 || tecla == 39) {
            fgTree_KeyDown(tecla);
            tecla = 0;
        }
    });
    connect(fgList, &Grilla::DblClick, this, [this] { fgList_DblClick(); });
    connect(fgAD, &Grilla::DblClick, this, [this] { fgAD_DblClick(); });
    connect(fgAD, &Grilla::KeyDown, this, [this](int& tecla, int) {
        if (tecla == 46) {
            fgAD_KeyDown(tecla);
            tecla = 0;
        }
    });
    resize(1000, 640);
    Form_Load();
}

// ---------------------------------------------------------------- carga

void FrmMenu::Form_Load() {
    // The order matters: the queries need baseSistema_ and usuarioId_, and ShowDrives and
    // ListarGrupo need the menu_ that LeerMenu fills. If the user has no menu set up, the load
    // stops here with empty grids.
    try {
        const clsSistema& s = Sistema();
        baseSistema_ = s.strBaseSistema.trimmed();
        usuarioId_ = s.UsuarioId;
        if (!InitControls()) return;
        if (!LeerMenu()) {
            basUsuarios::MostrarMensaje(
                QStringLiteral("Para usar el menú Arbol, falta configurar el usuario para este menu."), Dialogos::Informacion);
            return;
        }
        // Until this is set ListarGrupo ignores its calls, so tree signals that arrive during the
        // load, or after a load that stopped early, list nothing.
        cargado_ = true;
        ShowDrives();
        LeerAccesosDirectos();
        // The first listing is made when the tree has the root and at least two groups, that is,
        // three rows or more.
        if (fgTree->Rows() > 2) {
            fgTree->Select(0, 0);
            ListarGrupo(0);
        }
    }
    ERP_MANEJAR(QStringLiteral("FrmMenu.Form_Load"))
}

bool FrmMenu::InitControls() {
    try {
        for (Grilla* g : {fgTree, fgList, fgAD}) {
            g->SetRedraw(false);
            g->SetFixedRows(0);
            g->SetFixedCols(0);
            g->SetCols(1);
            g->SetRows(0);
            g->SetOutlineCol(0);
            g->SetSelectionMode(Grilla::SeleccionPorFila);
            g->setShowGrid(false);
            g->horizontalHeader()->hide();
            g->horizontalHeader()->setStretchLastSection(true);
            g->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
            g->SetRedraw(true);
        }
        // Row 0 of the list exists from here on: ExpandRow cuts the list back to this row and
        // rewrites its text instead of adding it again.
        fgList->SetRows(1);
        lblDir->clear();
        lblSelection->clear();
        return true;
    }
    ERP_MANEJAR(QStringLiteral("FrmMenu.InitControls"))
    return false;
}

// Returns false only when the user has no rows in MenuUsuarios; if there are rows but every entry
// is hidden, it returns true with an empty menu_.
bool FrmMenu::LeerMenu() {
    // Un usuario sin filas de visibilidad no tiene configurado el menú árbol.
    Recordset rc = basConexiones::GetRs(QStringLiteral("Select count(*) from MenuUsuarios where UsuarioId = ?"),
                                        {usuarioId_}, false, baseSistema_);
    if (rc.Eof() || rc.Valor(0).toLongLong() == 0) return false;
    // The left join keeps entries without a row for this user, and COALESCE treats them as 0, so
    // they are visible. An entry is hidden only when its Valor is other than 0. Padre comes out in
    // upper case, or empty at the first level, and the comparisons in TieneHijos and
    // AgregarEntradas rely on that.
    Recordset rs = basConexiones::GetRs(
        QStringLiteral("Select m.Nombre, m.NombreReal, UPPER(COALESCE(m.Padre, '')) as Padre, m.Nro from Menu m "
                       "left join MenuUsuarios mu on mu.MenuId = m.MenuId and mu.UsuarioId = ? "
                       "where m.borrado = 0 and COALESCE(mu.Valor, 0) = 0 "
                       "order by UPPER(COALESCE(m.Padre, '')), m.Nro"),
        {usuarioId_}, false, baseSistema_);
    // The rows keep the order of the query, by parent and then by Nro, and that is the order in
    // which siblings appear in the list.
    menu_.clear();
    for (; !rs.Eof(); rs.MoveNext())
        menu_.push_back({rs.Valor(QStringLiteral("Nombre")).toString(), rs.Valor(QStringLiteral("NombreReal")).toString(),
                         rs.Valor(QStringLiteral("Padre")).toString()});
    return true;
}

void FrmMenu::ShowDrives() {
    try {
        // Los nombres de menú de los perfiles del usuario en este sistema.
        QStringList perfiles;
        Recordset rp = basConexiones::GetRs(
            QStringLiteral("Select pm.nombremenu from perfilesmenu pm inner join PerfilesUsuarios pu on pm.PerfilId = pu.PerfilId "
                           "where pu.UsuarioId = ? and pm.sistemaid = ?"),
            {usuarioId_, SistemaMenuArbol}, false, baseSistema_);
        for (; !rp.Eof(); rp.MoveNext()) perfiles << rp.Valor(0).toString().trimmed();
        // ADMIN skips only the profile check below; a group must still have its visible
        // first-level row in menu_.
        const bool admin = Sistema().Usuario.trimmed().toUpper() == QLatin1String("ADMIN");

        fgTree->SetRedraw(false);
        fgTree->SetRows(0);
        fgTree->AgregarFila({QStringLiteral("Menu Principal")});
        fgTree->SetCellPicture(0, 0, Dibujo(QStringLiteral("imgComputer")));
        // Empty data makes the root list the whole menu, since first-level entries have an empty
        // padre.
        fgTree->SetRowData(0, QString());
        fgTree->SetIsSubtotal(0, true);
        fgTree->SetRowOutlineLevel(0, 0);
        fgTree->SetRowHeight(0, 700);
        lblDir->setText(QStringLiteral("Menu Principal"));
        for (const GrupoMenu& g : GruposMenu) {
            const QString perfil = QString::fromUtf8(g.perfil);
            const QString menu = QString::fromUtf8(g.menu);
            // A group needs both things: its name in one of the user's profiles and a visible
            // first-level entry. For example, \"Contabilidad\" passes with MNUCONTABILIDAD in a
            // profile and mnuContabilidad in menu_, as case does not count.
            if (!admin && !perfiles.contains(perfil, Qt::CaseInsensitive)) continue;
            const bool hay = std::any_of(menu_.begin(), menu_.end(), [&](const FilaMenu& f) {
                return f.padre.isEmpty() && f.nombre.compare(menu, Qt::CaseInsensitive) == 0;
            });
            if (!hay) continue;
            fgTree->AgregarFila({QString::fromUtf8(g.titulo)});
            const int r = fgTree->Rows() - 1;
            fgTree->SetCellPicture(r, 0, Dibujo(QString::fromLatin1(g.imagen)));
            // This is the name ExpandRow looks up as parent, so it has to be menu and not perfil.
            fgTree->SetRowData(r, menu);
            fgTree->SetIsSubtotal(r, true);
            fgTree->SetRowOutlineLevel(r, 1);
            fgTree->SetRowHeight(r, g.alto);
        }
        fgTree->SetRedraw(true);
        {
            // With the signals blocked, Outline cannot fire AfterCollapse and so make ListarGrupo
            // list rows nobody chose.
            const QSignalBlocker b(fgTree);
            fgTree->Outline(1);
        }
        fgTree->Select(0, 0);
    }
    ERP_MANEJAR(QStringLiteral("FrmMenu.ShowDrives"))
}

void FrmMenu::LeerAccesosDirectos() {
    // Shortcuts belong to a user on a given computer, so the same user sees others on another
    // machine.
    const QString pc = basGeneral::ComputerName();
    QList<qint64> repetidos;
    struct Acceso {
        qint64 id;
        QString texto;
        QString menu;
    };
    std::vector<Acceso> accesos;
    {
        basConexiones::Transaccion t(baseSistema_);
        Recordset rs = basConexiones::GetRsT(
            QStringLiteral("Select accesodirectoid, pc, mnu, nombre, usuarioid from accesosdirectos "
                           "where usuarioid = ? and pc = ? order by mnu, accesodirectoid"),
            {usuarioId_, pc});
        QString anterior;
        // Without this flag, a first row with an empty mnu would equal the initial value of
        // anterior and be taken for a duplicate.
        bool primero = true;
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString mnu = rs.Valor(QStringLiteral("mnu")).toString().trimmed().toUpper();
            const qint64 id = rs.Valor(QStringLiteral("accesodirectoid")).toLongLong();
            // The query orders by mnu and then by id, so repeats come together and the lowest id
            // stays. With ids 4 and 9 for the same menu, 4 is shown and 9 goes to repetidos.
            if (!primero && mnu == anterior) {
                repetidos << id;
            } else {
                accesos.push_back({id, rs.Valor(QStringLiteral("nombre")).toString(), mnu});
            }
            anterior = mnu;
            primero = false;
        }
        // The deletes wait until the reading has ended, so the table is not changed while rs is
        // still being walked, and they share the transaction of the query.
        for (qint64 id : repetidos)
            basConexiones::Ejecutar(QStringLiteral("Delete from accesosdirectos where accesodirectoid = ?"), {id});
        t.Commit();
    }
    // The rows were read in menu order to find the repeats; this puts them in id order for
    // display.
    std::sort(accesos.begin(), accesos.end(), [](const Acceso& a, const Acceso& b) { return a.id < b.id; });
    for (const Acceso& a : accesos) AgregarAcceso(a.texto, a.menu);
}

// Adds the row to the grid and writes nothing to the table. The menu name is stored in upper case,
// the form fgAD_KeyDown compares with when deleting.
void FrmMenu::AgregarAcceso(const QString& texto, const QString& menu) {
    fgAD->AgregarFila({texto});
    const int r = fgAD->Rows() - 1;
    fgAD->SetCellPicture(r, 0, Dibujo(QStringLiteral("imgMenuD")));
    fgAD->SetIsSubtotal(r, true);
    fgAD->SetRowOutlineLevel(r, 1);
    fgAD->SetRowHeight(r, 1200);
    fgAD->SetRowData(r, menu.toUpper());
}

// ---------------------------------------------------------------- listado de un grupo

void FrmMenu::ListarGrupo(int fila) {
    try {
        // The error does not leave this method: it goes to the handler at its end, which reports
        // it like any other failure. A row past the end is merely ignored.
        if (fila < 0)
            throw ErrorErp(5, QStringLiteral("Fila inválida del árbol del menú"));
        if (!cargado_ || fila >= fgTree->Rows() || !fgTree->IsSubtotal(fila)) return;
        lblDir->setText(fgTree->TextMatrix(fila, 0).trimmed());
        ExpandRow(fila, false);
    }
    ERP_MANEJAR(QStringLiteral("FrmMenu.fgTree_BeforeCollapse"))
}

// Looks only at menu_, which holds just the visible entries, so a submenu whose children are all
// hidden counts as having none and is listed as a plain entry. The name is put in upper case
// because f.padre already is.
bool FrmMenu::TieneHijos(const QString& nombre) const {
    const QString n = nombre.toUpper();
    return std::any_of(menu_.begin(), menu_.end(), [&](const FilaMenu& f) { return f.padre == n; });
}

void FrmMenu::AgregarEntradas(const QString& padre, int nivel, QStringList& camino) {
    // Un menú que se contiene a sí mismo no se lista dos veces.
    if (camino.contains(padre)) return;
    // camino holds the ancestors of the level being listed, not everything listed so far, so a
    // submenu may appear again in another branch.
    camino << padre;
    for (const FilaMenu& f : menu_) {
        if (f.padre != padre) continue;
        fgList->AgregarFila({f.nombreReal});
        const int r = fgList->Rows() - 1;
        fgList->SetIsSubtotal(r, true);
        fgList->SetRowOutlineLevel(r, nivel);
        fgList->SetRowData(r, f.nombre);
        const QString nombre = f.nombre.toUpper();
        // A name already in camino is drawn as a plain entry instead of being opened again. If A
        // contains B and B contains A, listing A gives B as a submenu and, inside it, A as an
        // entry that can be run.
        if (!TieneHijos(nombre) || camino.contains(nombre)) {
            fgList->SetCellPicture(r, 0, Dibujo(QStringLiteral("imgMenu")));
            fgList->SetCellForeColor(r, 0, Qt::black);
            fgList->SetRowHeight(r, 400);
            fgList->SetRowData(r, nombre);
        } else {
            fgList->SetCellPicture(r, 0, Dibujo(QStringLiteral("imgSubMenu")));
            fgList->SetCellForeColor(r, 0, QColor(64, 64, 64));
            // Noted by number for DelegadoMenu; r stays right because the recursion adds its rows
            // after this one.
            filasGrandes_.push_back(r);
            AgregarEntradas(nombre, nivel + 1, camino);
            // Empty data marks a submenu: fgList_MouseDown opens or closes it, and it cannot be
            // run or dragged.
            fgList->SetRowData(r, QString());
            fgList->SetRowHeight(r, 600);
        }
    }
    // Takes this level off again so the next sibling starts from the same path.
    camino.removeLast();
}

void FrmMenu::ExpandRow(int fila, bool subMenu) {
    Q_UNUSED(subMenu);
    try {
        CursorEspera espera;
        fgList->SetRedraw(false);
        // The list always has the same shape: row 0 is the link to the open forms, row 1 the name
        // of the group and the entries start at row 2. That is why the handlers discard rows up to
        // 1.
        fgList->SetRows(1);
        // One element with value 0: only row 0 is large until AgregarEntradas adds the submenus.
        filasGrandes_.assign(1, 0);
        fgList->AgregarFila({fgTree->TextMatrix(fila, 0)});
        fgList->SetRowData(1, fgTree->RowData(fila));
        fgList->SetCellFontBold(1, 0, true);
        QStringList camino;
        // Upper case to match the padre values in menu_. The entries hang one level below the
        // title in row 1.
        AgregarEntradas(fgTree->RowData(fila).toString().toUpper(), fgList->RowOutlineLevel(1) + 1, camino);
        fgList->SetTextMatrix(0, 0, QStringLiteral("Ver todos los formularios abiertos"));
        fgList->SetCellFontBold(0, 0, true);
        fgList->SetCellForeColor(0, 0, QColor(231, 30, 108));
        fgList->SetRowData(0, QString());
        // Collapsing waits until all the rows are in place, so every submenu starts closed with
        // its children inside.
        for (int r = 1; r < fgList->Rows(); ++r)
            if (fgList->IsSubtotal(r)) fgList->SetIsCollapsed(r, true);
        fgList->SetRedraw(true);
        fgList->viewport()->update();
    } catch (...) {
        // Drawing was switched off at the start and has to come back on this path too, or the list
        // would stay frozen after an error.
        fgList->SetRedraw(true);
        basError::ManejarError(QStringLiteral("FrmMenu.ExpandRow"));
    }
}

// ---------------------------------------------------------------- mouse y teclado

void FrmMenu::fgTree_DblClick() {
    try {
        const int r = fgTree->Row();
        if (r < 0 || r >= fgTree->Rows() || !fgTree->IsSubtotal(r)) return;
        fgTree->SetIsCollapsed(r, !fgTree->IsCollapsed(r));
    }
    ERP_MANEJAR(QStringLiteral("FrmMenu.fgTree_DblClick"))
}

void FrmMenu::fgTree_KeyDown(int tecla) {
    // The double click toggles the row, but each key sets a fixed state, 37 closed and 39 open, so
    // repeating a key changes nothing.
    try {
        const int r = fgTree->Row();
        if (r < 0 || r >= fgTree->Rows() || !fgTree->IsSubtotal(r)) return;
        if (tecla == 37) fgTree->SetIsCollapsed(r, true);
        else if (tecla == 39) fgTree->SetIsCollapsed(r, false);
    }
    ERP_MANEJAR(QStringLiteral("FrmMenu.fgTree_KeyDown"))
}

// eventFilter returns this result as its own: true swallows the press, false lets the grid handle
// it as usual.
bool FrmMenu::fgList_MouseDown(Qt::MouseButton boton, Qt::KeyboardModifiers teclas, int fila) {
    try {
        // Every press first forgets the previous drag row; only a left press on an entry that can
        // be run sets it again.
        filaArrastre_ = -1;
        // Con Shift la grilla no hace lo suyo.
        if (teclas & Qt::ShiftModifier) return true;
        if (fila == 0) {
            EnviarAtras();
            return false;
        }
        // Also covers a press below the last row, where rowAt gives -1.
        if (fila <= 1 || fila >= fgList->Rows()) return false;
        const QString valor = fgList->RowData(fila).toString();
        if (boton == Qt::RightButton) {
            if (valor.isEmpty()) return false;
            if (Dialogos::Mensaje(QStringLiteral("Crea acceso directo a esta pantalla?"), Dialogos::SiNo | Dialogos::Pregunta) ==
                Dialogos::RespSi)
                AgregarAcceso(fgList->TextMatrix(fila, 0), valor);
            return true;
        }
        if (boton != Qt::LeftButton || fgList->TextMatrix(fila, 0).isEmpty()) return false;
        // As the press is swallowed, the grid will not move the selection by itself, so it is done
        // here.
        if (valor.isEmpty()) {
            fgList->SetIsCollapsed(fila, !fgList->IsCollapsed(fila));
            fgList->Select(fila, 0);
            return true;
        }
        // Only a candidate: the drag starts in eventFilter once the mouse has moved far enough, so
        // a plain click or a double click still works.
        filaArrastre_ = fila;
        return false;
    }
    ERP_MANEJAR(QStringLiteral("FrmMenu.fgList_MouseDown"))
    return false;
}

// Qt takes charge of deleting the QDrag and its data. exec does not return until the drag ends, so
// a drop on the shortcuts is handled by eventFilter during this call. The caption also goes as
// plain text for other targets.
void FrmMenu::IniciarArrastre(int fila) {
    auto* datos = new QMimeData;
    datos->setData(QString::fromLatin1(TipoArrastre), QByteArray::number(fila));
    datos->setText(fgList->TextMatrix(fila, 0));
    auto* arrastre = new QDrag(fgList);
    arrastre->setMimeData(datos);
    arrastre->setPixmap(Dibujo(QStringLiteral("imgMenuD")));
    arrastre->exec(Qt::CopyAction);
}

void FrmMenu::fgList_DblClick() {
    try {
        const int r = fgList->Row();
        // Rows 0 and 1 are not entries, and a submenu has empty data, so a double click on any of
        // them runs nothing.
        if (r <= 1 || r >= fgList->Rows()) return;
        const QString valor = fgList->RowData(r).toString();
        if (!valor.isEmpty()) basMenu::EjecutarMenu(valor);
    }
    ERP_MANEJAR(QStringLiteral("FrmMenu.fgList_DblClick"))
}

void FrmMenu::fgAD_DragDrop(int filaLista) {
    try {
        // The row comes from the drag data through toInt, which gives 0 for anything that is not a
        // number, so bad content is discarded here too.
        if (filaLista <= 1 || filaLista >= fgList->Rows()) return;
        const QString texto = fgList->TextMatrix(filaLista, 0);
        const QString menu = fgList->RowData(filaLista).toString().toUpper();
        if (menu.isEmpty()) return;
        // An existing shortcut to the same menu is not looked for; if the table ends up with two,
        // LeerAccesosDirectos removes the later one at the next load.
        AgregarAcceso(texto, menu);
        basConexiones::Transaccion t(baseSistema_);
        basConexiones::Ejecutar(
            QStringLiteral("Insert into accesosdirectos (pc, mnu, nombre, usuarioid) values (?, ?, ?, ?)"),
            {basGeneral::ComputerName(), menu, texto, usuarioId_});
        t.Commit();
    }
    ERP_MANEJAR(QStringLiteral("FrmMenu.fgAD_DragDrop"))
}

void FrmMenu::fgAD_DblClick() {
    try {
        const int r = fgAD->Row();
        if (r < 0 || r >= fgAD->Rows()) return;
        basMenu::EjecutarMenu(fgAD->RowData(r).toString());
    }
    ERP_MANEJAR(QStringLiteral("FrmMenu.fgAD_DblClick"))
}

void FrmMenu::fgAD_KeyDown(int tecla) {
    try {
        const int r = fgAD->Row();
        if (tecla != 46 || r < 0 || r >= fgAD->Rows()) return;
        const QString texto = fgAD->TextMatrix(r, 0);
        if (Dialogos::Mensaje(QStringLiteral("Está seguro que desea eliminar ") + texto.toUpper() +
                                  QStringLiteral(" de los accesos directos...?"),
                              Dialogos::SiNo | Dialogos::Pregunta) != Dialogos::RespSi)
            return;
        basConexiones::Transaccion t(baseSistema_);
        // The grid keeps no ids, so the row is found by computer, menu and user; any repeats of
        // that menu go with it.
        basConexiones::Ejecutar(
            QStringLiteral("Delete from accesosdirectos where pc = ? and UPPER(mnu) = ? and usuarioid = ?"),
            {basGeneral::ComputerName(), fgAD->RowData(r).toString().toUpper(), usuarioId_});
        t.Commit();
        // The row goes after the commit, so if the delete fails it stays in the grid as it does in
        // the table.
        fgAD->RemoveItem(r);
    }
    ERP_MANEJAR(QStringLiteral("FrmMenu.fgAD_KeyDown"))
}

void FrmMenu::EnviarAtras() {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Outside an MDI area there is no window stack to search, so the form just goes behind its
    // siblings.
    if (!sub || !sub->mdiArea()) {
        lower();
        return;
    }
    QMdiArea* area = sub->mdiArea();
    sub->lower();
    const auto pila = area->subWindowList(QMdiArea::StackingOrder);
    // The list runs from the bottom window to the top one, so walking it backwards finds the
    // topmost visible window other than this one. If there is none, the active window does not
    // change.
    for (auto it = pila.rbegin(); it != pila.rend(); ++it)
        if (*it != sub && !(*it)->isHidden()) {
            area->setActiveSubWindow(*it);
            break;
        }
    // Lowered once more because activating another window can rearrange the stack, and this one
    // must end at the bottom.
    sub->lower();
}

void FrmMenu::lbllink_Click() {
    const QString direccion = lbllink->property("Tag").toString().trimmed();
    // fromUserInput also accepts an address written without its scheme and completes it.
    if (!direccion.isEmpty()) QDesktopServices::openUrl(QUrl::fromUserInput(direccion));
}

// ---------------------------------------------------------------- ventana

bool FrmMenu::event(QEvent* e) {
    // La ventana va sin borde ni título dentro del área de trabajo.
    if (e->type() == QEvent::ParentChange)
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            if (!(sub->windowFlags() & Qt::FramelessWindowHint)) sub->setWindowFlags(Qt::FramelessWindowHint);
    return QWidget::event(e);
}

void FrmMenu::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The filter on the MDI viewport is installed once, at the first show inside a subwindow.
    // Until then ubicada_ stays false and each show only recalculates the layout.
    if (ubicada_) return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub->mdiArea()) {
        sub->mdiArea()->viewport()->installEventFilter(this);
        ubicada_ = true;
    }
    UpdateLayout();
}

void FrmMenu::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    try {
        UpdateLayout();
    }
    ERP_MANEJAR(QStringLiteral("FrmMenu.Form_Resize"))
}

void FrmMenu::UpdateLayout() {
    // Cada paso que no se puede hacer se saltea.
    try {
        // The subwindow covers the whole work area. Resizing it resizes this form, which comes
        // back here through resizeEvent; the comparison avoids setting the same geometry again.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub->mdiArea()) {
            const QRect r = sub->mdiArea()->viewport()->rect();
            if (sub->geometry() != r) sub->setGeometry(r);
        }
        // The positions chain from left to right. With a width of 1000 pixels, L is 3 and W is
        // 180, so lblDir starts at 186 and is 811 wide; fgList starts at 188 and is 637 wide, and
        // fgAD takes 166 from 829 on.
        const int L = PxMenu(MargenIzquierdo);
        const int W = PxMenu(AnchoArbol);
        const int p = 2;
        const int ancho = width();
        const int alto = height();
        fgTree->setGeometry(L, L, W, std::max(0, alto - 2 * L));
        lblDir->setGeometry(2 * L + W, fgTree->y(), std::max(0, ancho - W - 3 * L), fgTree->height());
        // The 2550 twips taken off the width leave room for fgAD, 2500 wide, and its gap. std::max
        // avoids negative sizes when the window is very small.
        fgList->setGeometry(lblDir->x() + p, lblDir->y() + PxMenu(600), std::max(0, lblDir->width() - 2 * p - PxMenu(2550)),
                            std::max(0, lblDir->height() - PxMenu(600) - p));
        const int altoSel = lblSelection->sizeHint().height();
        lblSelection->setGeometry(fgList->x(), fgList->y() - altoSel, fgList->width(), altoSel);
        fgAD->setGeometry(fgList->x() + fgList->width() + 2 * p, fgList->y(), PxMenu(AnchoAccesos), fgList->height());
        const int altoBoton = Command1->sizeHint().height();
        Command1->setGeometry(fgAD->x(), fgAD->y() - PxMenu(100) - altoBoton, fgAD->width(), altoBoton);
        // SetColWidth works in twips, hence the multiplication. The viewport is measured instead
        // of the grid so that a vertical scroll bar does not push the column out of sight.
        fgTree->SetColWidth(0, fgTree->viewport()->width() * Grilla::TwipsPorPixel);
        fgList->SetColWidth(0, fgList->viewport()->width() * Grilla::TwipsPorPixel);
        fgAD->SetColWidth(0, fgAD->viewport()->width() * Grilla::TwipsPorPixel);
        // Panel de mensajes, dentro de la lista.
        const int anchoLista = fgList->width();
        const int altoLista = fgList->height();
        Image1->adjustSize();
        Image1->move(anchoLista - PxMenu(500) - Image1->width(), PxMenu(200));
        // At most 320 pixels, or half the list if that is less: a list of 637 gives 318. The
        // picture and the link are placed from this panel, so it has to be sized and moved first.
        TxtMje->resize(std::min(PxMenu(4800), std::max(0, anchoLista / 2)), PxMenu(1400));
        TxtMje->move(anchoLista - PxMenu(500) - TxtMje->width(), altoLista - PxMenu(500) - TxtMje->height());
        ImgPic->adjustSize();
        ImgPic->move(TxtMje->x() - ImgPic->width() - 4, TxtMje->y());
        lbllink->adjustSize();
        lbllink->move(TxtMje->x(), TxtMje->y() + TxtMje->height() + PxMenu(50));
        Command1->raise();
    }
    ERP_MANEJAR(QStringLiteral("FrmMenu.UpdateLayout"))
}

bool FrmMenu::eventFilter(QObject* objeto, QEvent* e) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
        sub && sub->mdiArea() && objeto == sub->mdiArea()->viewport() && e->type() == QEvent::Resize) {
        // Only watches the work area: false lets its viewport go on with its own resize.
        UpdateLayout();
        return false;
    }
    if (objeto == lbllink && e->type() == QEvent::MouseButtonRelease) {
        lbllink_Click();
        return true;
    }
    if (objeto == fgList->viewport()) {
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            // Kept in viewport coordinates, as the move events are, so that the distance can be
            // measured directly.
            auto* m = static_cast<QMouseEvent*>(e);
            const int fila = fgList->rowAt(m->position().toPoint().y());
            inicioArrastre_ = m->position().toPoint();
            return fgList_MouseDown(m->button(), m->modifiers(), fila);
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            // Needs a candidate row, the left button still down and the minimum distance Qt sets
            // for a drag, so a slight tremor of the hand in a click does not start one.
            if (filaArrastre_ > 1 && (m->buttons() & Qt::LeftButton) &&
                (m->position().toPoint() - inicioArrastre_).manhattanLength() >= QApplication::startDragDistance()) {
                const int fila = filaArrastre_;
                // Cleared before starting because IniciarArrastre blocks until the drop; a move
                // arriving meanwhile, or after it, must not start a second drag.
                filaArrastre_ = -1;
                IniciarArrastre(fila);
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            filaArrastre_ = -1;
            break;
        default:
            break;
        }
    }
    if (objeto == fgAD->viewport()) {
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            // The enter and move events derive from QDropEvent, so this cast is valid for both.
            // Both have to be accepted, or Qt would not deliver the drop.
            auto* d = static_cast<QDropEvent*>(e);
            if (d->mimeData()->hasFormat(QString::fromLatin1(TipoArrastre))) {
                d->acceptProposedAction();
                return true;
            }
        } else if (e->type() == QEvent::Drop) {
            auto* d = static_cast<QDropEvent*>(e);
            if (d->mimeData()->hasFormat(QString::fromLatin1(TipoArrastre))) {
                d->acceptProposedAction();
                fgAD_DragDrop(d->mimeData()->data(QString::fromLatin1(TipoArrastre)).toInt());
                return true;
            }
        }
    }
    return QWidget::eventFilter(objeto, e);
}

// Registers a function and not a window: each call creates a new FrmMenu without a parent, and its
// constructor already loads the menu, so the session data must be ready by then.
ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmMenu"), [] { return static_cast<QWidget*>(new FrmMenu); });
    // La ventana principal lo abre sola al cargarse; abierto por su nombre lo gobierna el derecho
    // de la configuración del sistema.
    Registro::DerechosVentanas().Registrar(QStringLiteral("FrmMenu"), QStringLiteral("mnuSegParametrosGenerales"));
}

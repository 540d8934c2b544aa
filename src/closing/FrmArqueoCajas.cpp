/*
 * Searches recorded cash counts by date range, user and responsable, lists them in a grid, and
 * lets the user print, annul or close the selected one. Construir builds the controls, Form_Load
 * fills the lists, and Command3_Click queries clsArqueoCierre and rewrites the grid. That grid is
 * the shared state: the actions take a row from FilaElegida and read its cells by column number,
 * so the column order must agree between Construir, Command3_Click and those readers.
 * Form_Activate applies a responsable received through dynamic properties. After an annulment, or
 * once the closing dialog is destroyed, the query runs again so the rows show the new state.
 */
#include "closing/FrmArqueoCajas.h"
#include "closing/FrmArqueoCierreCajas.h"
#include "closing/clsArqueoCierre.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/clsFacturador.h"
#include "platform/Grilla.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

// Ties the window name to the mnuArqueo right and to the text shown on refusal. The factory
// creates the window without a parent, so Qt::WA_DeleteOnClose, set in the constructor, is what
// frees it.
ERP_REGISTRAR {
    basUsuarios::RegistrarVentanaGobernada(QStringLiteral("FrmArqueoCajas"), QStringLiteral("mnuArqueo"),
                                           QStringLiteral("No tiene permiso para consultar los arqueos de caja"),
                                           [] { return new FrmArqueoCajas(); });
}

namespace {
const QString NombreArqueoCajas = QStringLiteral("FrmArqueoCajas");
// Coordinates are kept in twips and turned into pixels at 15 twips each. The division is integer
// and drops the remainder: 285 gives 19, and 1250 gives 83.
constexpr int PxCajas(int twips) { return twips / 15; }
} // namespace

const QColor FrmArqueoCajas::ColorAnulado(0xFF, 0, 0);
const QColor FrmArqueoCajas::ColorCerrado(0, 0xFF, 0xFF);

// Construir has to run before Form_Load, which fills the combos and dates it creates. ERP_MANEJAR
// supplies the handler for the try, so a failed query while loading is dealt with here and does
// not leave the constructor.
FrmArqueoCajas::FrmArqueoCajas(QWidget* padre) : QWidget(padre) {
    try {
        setObjectName(NombreArqueoCajas);
        setWindowTitle(QStringLiteral("Conulta de Cajas"));
        setAttribute(Qt::WA_DeleteOnClose);
        Construir();
        basGeneral::CentrarFormulario(this);
        Form_Load();
    }
    ERP_MANEJAR(NombreArqueoCajas + QStringLiteral(".Form_Load"))
}

void FrmArqueoCajas::Construir() {
    const auto etiqueta = [this](const QString& texto, int x, int y, int ancho) {
        auto* l = new QLabel(texto, this);
        l->setGeometry(PxCajas(x), PxCajas(y), PxCajas(ancho), PxCajas(285));
        return l;
    };
    etiqueta(QStringLiteral("Usuarios"), 120, 120, 1000);
    cmbUsuarios = new QComboBox(this);
    cmbUsuarios->setObjectName(QStringLiteral("cmbUsuarios"));
    cmbUsuarios->setGeometry(PxCajas(1100), PxCajas(100), PxCajas(3600), PxCajas(315));
    etiqueta(QStringLiteral("Repons."), 4900, 120, 800);
    cmbResponsables = new QComboBox(this);
    cmbResponsables->setObjectName(QStringLiteral("cmbResponsables"));
    cmbResponsables->setGeometry(PxCajas(5700), PxCajas(100), PxCajas(3200), PxCajas(315));
    cmdDesbloquear = new QPushButton(this);
    cmdDesbloquear->setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
    cmdDesbloquear->setObjectName(QStringLiteral("cmdDesbloquear"));
    cmdDesbloquear->setToolTip(QStringLiteral("Clave del supervisor"));
    cmdDesbloquear->setGeometry(PxCajas(8950), PxCajas(100), PxCajas(400), PxCajas(315));
    etiqueta(QStringLiteral("Desde"), 120, 520, 1000);
    dtDesde = new QDateEdit(this);
    dtDesde->setObjectName(QStringLiteral("dtDesde"));
    dtDesde->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtDesde->setMinimumDate(QDate(1900, 1, 1));
    dtDesde->setGeometry(PxCajas(1100), PxCajas(500), PxCajas(1600), PxCajas(315));
    etiqueta(QStringLiteral("Hasta"), 2900, 520, 700);
    dtHasta = new QDateEdit(this);
    dtHasta->setObjectName(QStringLiteral("dtHasta"));
    dtHasta->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtHasta->setMinimumDate(QDate(1900, 1, 1));
    dtHasta->setGeometry(PxCajas(3600), PxCajas(500), PxCajas(1600), PxCajas(315));
    chkTodas = new QCheckBox(QStringLiteral("Ver todas las Cajas"), this);
    chkTodas->setObjectName(QStringLiteral("chkTodas"));
    chkTodas->setGeometry(PxCajas(5700), PxCajas(500), PxCajas(2500), PxCajas(315));
    // Starts empty; Form_Activate writes the received responsable's name here.
    lblResponsable = etiqueta(QString(), 120, 900, 8000);
    lblResponsable->setObjectName(QStringLiteral("lblResponsable"));

    Grid = new Grilla(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->SetCols(9);
    Grid->SetRows(1);
    Grid->SetFixedRows(1);
    Grid->SetFixedCols(0);
    Grid->SetSelectionMode(1);
    // The position in this array is the column number used by AgregarFila in Command3_Click and by
    // the TextMatrix reads of the actions. Moving a title means moving its width and changing
    // those places too.
    const char* titulos[9] = {"", "FECHA", "USUARIO", "PLANILLA", "4-usuarioid", "5-Pendiente", "6-Anulado", "7-Asiento", "8-Asiento2"};
    const int anchos[9] = {0, 1200, 3000, 1100, 1100, 1100, 1000, 1300, 1300};
    for (int c = 0; c < 9; ++c) {
        Grid->SetTextMatrix(0, c, QString::fromLatin1(titulos[c]));
        Grid->SetColWidth(c, anchos[c]);
    }
    // The hidden column holds arqueocajaid, the key that Command5_Click and Command4_Click read
    // back from the chosen row.
    Grid->SetColHidden(0, true);
    Grid->setGeometry(PxCajas(120), PxCajas(1250), PxCajas(11300), PxCajas(4800));
    lblCantidad = etiqueta(QStringLiteral("0 Cajas"), 120, 6120, 3000);
    lblCantidad->setObjectName(QStringLiteral("lblCantidad"));

    // Takes the click action as a pointer to a method without arguments and wraps the call in its
    // own try, because an exception must not escape from a Qt slot. The object name also goes into
    // the error origin, as in "FrmArqueoCajas.Command3_Click".
    const auto boton = [this](const QString& texto, const QString& nombre, int x, void (FrmArqueoCajas::*accion)()) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nombre);
        b->setGeometry(PxCajas(x), PxCajas(6500), PxCajas(1500), PxCajas(450));
        connect(b, &QPushButton::clicked, this, [this, accion, nombre] {
            try { (this->*accion)(); }
            ERP_MANEJAR(NombreArqueoCajas + QLatin1Char('.') + nombre + QStringLiteral("_Click"))
        });
        return b;
    };
    cmdConsultar = boton(QStringLiteral("Consultar"), QStringLiteral("Command3"), 120, &FrmArqueoCajas::Command3_Click);
    cmdImprimir = boton(QStringLiteral("Imprimir"), QStringLiteral("cmdImprimir"), 1720, &FrmArqueoCajas::Imprimir_Click);
    cmdAnular = boton(QStringLiteral("Anula Caja"), QStringLiteral("Command5"), 3320, &FrmArqueoCajas::Command5_Click);
    cmdCerrar = boton(QStringLiteral("Cerrar Caja"), QStringLiteral("Command4"), 4920, &FrmArqueoCajas::Command4_Click);
    // Built apart from the boton helper because QWidget::close returns bool and does not fit the
    // helper's void method pointer.
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdSalir->setGeometry(PxCajas(9900), PxCajas(6500), PxCajas(1500), PxCajas(450));
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdDesbloquear, &QPushButton::clicked, this, [this] {
        try { Desbloquear_Click(); }
        ERP_MANEJAR(NombreArqueoCajas + QStringLiteral(".cmdDesbloquear_Click"))
    });
    connect(Grid, &Grilla::DblClick, this, [this] {
        try { Imprimir_Click(); }
        ERP_MANEJAR(NombreArqueoCajas + QStringLiteral(".Grid_DblClick"))
    });
    setFixedSize(PxCajas(11550), PxCajas(7150));
}

// Each combo entry shows the name and carries the numeric id as its data; Command3_Click filters
// by that id, not by the text or the position.
void FrmArqueoCajas::Form_Load() {
    // Usuarios: todos para quien ve los arqueos de todos; si no, solo el propio.
    cmbUsuarios->clear();
    const qint64 yo = Sistema().UsuarioId;
    const QString usuarios = basConexiones::Tabla(Sistema().strBaseSistema, QStringLiteral("usuarios"));
    if (clsArqueoCierre::VeTodos(yo)) {
        cmbUsuarios->addItem(QStringLiteral("-- T O D O S --"), qint64(0));
        Recordset r = basConexiones::GetRs(QStringLiteral("SELECT usuarioid, apellidonombre FROM %1 ORDER BY usuarioid").arg(usuarios));
        for (; !r.Eof(); r.MoveNext()) cmbUsuarios->addItem(r.Valor(1).toString(), r.Valor(0).toLongLong());
    } else {
        Recordset r = basConexiones::GetRs(QStringLiteral("SELECT usuarioid, apellidonombre FROM %1 WHERE usuarioid = ?").arg(usuarios), {yo});
        // If the user's own row is not found, the session name is used with the same id, so the
        // list still has one entry to select.
        cmbUsuarios->addItem(r.Eof() ? Sistema().Usuario : r.Valor(1).toString(), yo);
    }
    cmbUsuarios->setCurrentIndex(0);
    // Responsables.
    cmbResponsables->clear();
    // The entry for everyone sits at index 0 with id 0. Command3_Click relies on that position
    // when it reads the responsable.
    cmbResponsables->addItem(QStringLiteral("-- T O D O S --"), qint64(0));
    Recordset r = basConexiones::GetRs(QStringLiteral("SELECT ResponsableId, Nombre FROM Es_Responsables ORDER BY ") +
                                       (Opcion(QStringLiteral("ArqueoResponsablesPorNombre")) ? QStringLiteral("Nombre") : QStringLiteral("ResponsableId")));
    for (; !r.Eof(); r.MoveNext()) cmbResponsables->addItem(r.Valor(1).toString(), r.Valor(0).toLongLong());
    cmbResponsables->setCurrentIndex(0);
    // The initial range starts at the minimum date the control accepts and ends today, so the
    // first query is not narrowed by a recent start date.
    dtDesde->setDate(QDate(1900, 1, 1));
    dtHasta->setDate(Entorno::Ahora().date());
}

// Properties set before the window is shown are picked up here. Form_Activate runs on every show
// event, so a list unlocked by the supervisor is locked again if the window is shown anew with a
// responsable set.
void FrmArqueoCajas::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    try { Form_Activate(); }
    ERP_MANEJAR(NombreArqueoCajas + QStringLiteral(".Form_Activate"))
}

// The isVisible test leaves changes made before showing to showEvent. Setting both properties on
// an open window runs Form_Activate twice, once for each, and the second run sees both values. The
// event still goes on to QWidget.
bool FrmArqueoCajas::event(QEvent* e) {
    // El responsable puede llegar después de abierta (lo pone "Ctrl. Cajas" del arqueo).
    if (e->type() == QEvent::DynamicPropertyChange && isVisible()) {
        try { Form_Activate(); }
        ERP_MANEJAR(NombreArqueoCajas + QStringLiteral(".Form_Activate"))
    }
    return QWidget::event(e);
}

void FrmArqueoCajas::Form_Activate() {
    lblResponsable->setText(property("Responsable").toString());
    const qint64 id = property("ResponsableId").toLongLong();
    // A property that was not set converts to 0, so a window opened without a responsable keeps
    // its list free to use.
    if (id <= 0) return;
    const int i = cmbResponsables->findData(id);
    if (i >= 0) cmbResponsables->setCurrentIndex(i);
    cmbResponsables->setEnabled(false);
}

// A rejected or cancelled key leaves the list as it was. An accepted one enables it and goes back
// to the first entry, which stands for everyone; a new query still has to be requested with
// "Consultar".
void FrmArqueoCajas::Desbloquear_Click() {
    if (!basFunciones::PedirClaveSupervisor(this, basFunciones::OpcionUsuario(43).toInt())) return;
    cmbResponsables->setEnabled(true);
    cmbResponsables->setCurrentIndex(0);
}

void FrmArqueoCajas::Command3_Click() {
    FiltroArqueos f;
    f.desde = dtDesde->date();
    f.hasta = dtHasta->date();
    f.usuarioId = cmbUsuarios->currentData().toLongLong();
    // Quien no ve los arqueos de todos ve solo los suyos.
    if (!clsArqueoCierre::VeTodos(Sistema().UsuarioId)) f.usuarioId = Sistema().UsuarioId;
    // Index 0 is the entry for everyone and -1 means nothing is selected; both send 0 as the
    // responsable.
    f.responsableId = cmbResponsables->currentIndex() > 0 ? cmbResponsables->currentData().toLongLong() : 0;
    f.todas = chkTodas->isChecked();
    Recordset r = clsArqueoCierre::Consultar(f);
    // Redrawing is held back while the rows are replaced. SetRows(1) drops the previous results
    // and keeps the header row, so repeated queries do not pile up.
    Grid->SetRedraw(false);
    Grid->SetRows(1);
    int n = 0;
    for (; !r.Eof(); r.MoveNext()) {
        // A nonzero Pendiente marks a count that is already closed, despite the name:
        // Command4_Click refuses such a row as closed, and below it gets ColorCerrado.
        const bool pendiente = r.Valor(QStringLiteral("Pendiente")).toLongLong() != 0;
        const bool anulado = r.Valor(QStringLiteral("Anulado")).toLongLong() != 0;
        const QString asiento2 = r.Valor(QStringLiteral("Asiento2")).toString();
        // The values follow the column order set in Construir. Nro is padded to six digits, so 123
        // is shown as "000123", and Imprimir_Click still reads it back as 123. An Asiento2 of a
        // single character, such as "0", is shown as blank.
        Grid->AgregarFila({r.Valor(QStringLiteral("arqueocajaid")).toString(), Formato::Fecha(r.Valor(QStringLiteral("Fecha")).toDate()),
                           r.Valor(QStringLiteral("APELLIDONOMBRE")).toString(),
                           QStringLiteral("%1").arg(r.Valor(QStringLiteral("Nro")).toLongLong(), 6, 10, QLatin1Char('0')),
                           r.Valor(QStringLiteral("UsuarioId")).toString(), pendiente ? QStringLiteral("1") : QStringLiteral("0"),
                           anulado ? QStringLiteral("1") : QStringLiteral("0"), r.Valor(QStringLiteral("Asiento")).toString(),
                           asiento2.length() > 1 ? asiento2 : QString()});
        const int fila = Grid->Rows() - 1;
        // Anulado is tested first, so a count that is both closed and annulled is painted as
        // annulled.
        if (anulado)
            Grid->SetRangoBackColor(fila, 0, fila, 8, ColorAnulado);
        else if (pendiente)
            Grid->SetRangoBackColor(fila, 0, fila, 8, ColorCerrado);
        ++n;
    }
    Grid->SetRedraw(true);
    lblCantidad->setText(QString::number(n) + QStringLiteral(" Cajas"));
}

// Row 0 is the header and cannot be chosen. With an empty result Rows() is 1, no row passes the
// test and the answer is -1, which callers must check before reading cells.
int FrmArqueoCajas::FilaElegida() const {
    const int f = Grid->Row();
    return f >= 1 && f < Grid->Rows() ? f : -1;
}

void FrmArqueoCajas::Imprimir_Click() {
    const int f = FilaElegida();
    if (f < 0) return;
    // The report is looked up by user, planilla number and date, all taken back from the text of
    // the grid cells, and not by the hidden id.
    clsFacturador().Imprimir_Arqueo2(Grid->TextMatrix(f, 4).toInt(), Grid->TextMatrix(f, 3).toInt(), Formato::LeerFechaInicial(Grid->TextMatrix(f, 1)));
}

// The right is demanded first, then MotivoNoAnular may give a reason to refuse, and only after
// that is the user asked to confirm. Nothing is changed until the answer is yes.
void FrmArqueoCajas::Command5_Click() {
    basUsuarios::ExigirDerecho(QStringLiteral("anular la caja"), this);
    const int f = FilaElegida();
    const qint64 id = f < 0 ? 0 : Grid->TextMatrix(f, 0).toLongLong();
    const QString motivo = clsArqueoCierre::MotivoNoAnular(id, Sistema().UsuarioId);
    if (!motivo.isEmpty()) {
        Dialogos::Mensaje(motivo, Dialogos::Informacion);
        return;
    }
    if (Dialogos::Mensaje(QStringLiteral("Esta seguro que desea ANULAR la caja ") + Grid->TextMatrix(f, 3) + QStringLiteral(" del usuario ") +
                              Grid->TextMatrix(f, 2),
                          Dialogos::SiNo + Dialogos::Pregunta) != Dialogos::RespSi)
        return;
    clsArqueoCierre c;
    // The second database comes from the "Central2" option under "Rutas". Its name is handed to
    // the object and registered before Anular is called.
    c.Base2 = basGeneral::FG_BuscarOpcion(QStringLiteral("Rutas"), QStringLiteral("Central2")).trimmed();
    clsArqueo::RegistrarBaseSegunda(c.Base2, QStringLiteral("empresa"));
    // An ErrorErp is shown here with its description and ends the method, so neither the success
    // message nor the refresh runs after a failure. Other exceptions reach the handler of the
    // button.
    try {
        c.Anular(id);
    } catch (const ErrorErp& e) {
        Dialogos::Mensaje(QStringLiteral("No se anuló el arqueo. ") + e.Description, Dialogos::Critico);
        return;
    }
    Dialogos::Mensaje(QStringLiteral("El arqueo se anuló correctamente"), Dialogos::Informacion);
    Command3_Click();
}

// Checks the row and its state, then leaves the closing itself to FrmArqueoCierreCajas. This
// method changes no data.
void FrmArqueoCajas::Command4_Click() {
    const int f = FilaElegida();
    if (f < 0) {
        Dialogos::Mensaje(QStringLiteral("Debe seleccionar una planilla"), Dialogos::Exclamacion);
        return;
    }
    if (Grid->TextMatrix(f, 6) == QLatin1String("1")) {
        Dialogos::Mensaje(QStringLiteral("La caja se encuentra anulada. No se puede Activar ni Cerrar"), Dialogos::Exclamacion);
        return;
    }
    // The count is read again by id because the grid holds the state of the last query, and it may
    // have been closed since then. The same record is passed on to the dialog.
    Recordset r = clsArqueoCierre::LeerArqueo(Grid->TextMatrix(f, 0).toLongLong());
    if (r.Eof()) {
        Dialogos::Mensaje(QStringLiteral("No se encuentral datos"), Dialogos::Critico);
        return;
    }
    if (r.Valor(QStringLiteral("Pendiente")).toLongLong() != 0) {
        Dialogos::Mensaje(QStringLiteral("La caja ya se encuentra cerrada"), Dialogos::Exclamacion);
        return;
    }
    auto* w = new FrmArqueoCierreCajas(r, this);
    w->setWindowModality(Qt::ApplicationModal);
    // The dialog deletes itself on closing, so destroyed marks its end. The list is queried again
    // after a cancel as well as after a closing. show() returns at once, which is why the refresh
    // hangs on the signal and does not simply follow it.
    connect(w, &QObject::destroyed, this, [this] {
        try { Command3_Click(); }
        ERP_MANEJAR(NombreArqueoCajas + QStringLiteral(".Command4_Click"))
    });
    w->show();
}

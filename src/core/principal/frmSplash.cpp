/*
 * Shows the login dialog: animated images, the company choice on multi-company installations, user
 * and password, and sometimes the person the user works with. Leaving the company list rebuilds
 * the connection and reloads options and company data through the shared system object, so it has
 * to happen before the user is checked against that company. Accepting then verifies the user and
 * either closes the dialog or keeps it open for a second pass that asks for the person. The images
 * only depend on a table of twip positions moved by a timer.
 */
#include "core/principal/frmSplash.h"
#include "core/datos/basConexiones.h"
#include "core/base/basError.h"
#include "core/sesion/basGeneral.h"
#include "core/principal/basMain.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/FrmMsg.h"
#include "core/sesion/Globales.h"
#include "core/principal/MDIMenu.h"
#include "core/sesion/Opciones.h"
#include "platform/PropiedadesVentana.h"
#include "platform/ucImage.h"
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace Globales {
// Both start empty and take their values from the row of the chosen company in
// cmbempresa_LostFocus.
QString strEncabezado;
QString strFondo;
}

// The ":/" prefix reads from the resources built into the program, so the JSON has to be listed
// there and not just lie on disk.
const QString frmSplash::ArchivoPropiedades = QStringLiteral(":/data/ventanas/frmSplash.json");

namespace {
const char* const MensajeElegirEmpresa = "Debe seleccionar una empresa";
const char* const MensajeElegirPersona = "Debe seleccionar la persona con la que trabaja";

/// Fuente (Tag) del error de negocio de cada resultado del control de ingreso.
QString FuenteResultado(qint16 r) {
    // Gives only the tag; the message text is looked up apart, in cmdOk_Click. Any code without
    // its own case is reported as a wrong user.
    switch (r) {
    case basUsuarios::IngresoSinPermiso: return QStringLiteral("Sin Permiso");
    case basUsuarios::IngresoClaveErronea: return QStringLiteral("Contraseña erronea");
    default: return QStringLiteral("Usuario Incorrecto");
    }
}
} // namespace

// Builds every control by hand and ends with Form_Load, which hides, fills and places them and
// therefore needs them all to exist. The main window may be null: each use of principal_ checks
// it. The animation does not start here but in showEvent, so no steps are lost while the dialog is
// still hidden.
frmSplash::frmSplash(MDIMenu* principal, QWidget* padre) : QDialog(padre), principal_(principal) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Inicio de Sesión"));
    setModal(true);

    // Medidas en twips, como el resto de las ventanas.
    constexpr int tw = basGeneral::TwipsPorPixel;
    setFixedSize(8400 / tw, 5100 / tw);

    // Las imágenes van debajo de todo: primero el panel (6) y el círculo (5), arriba las demás.
    const char* nombres[] = {"ucImage1", "ucImage2", "ucImage3", "ucImage4", "ucImage5", "ucImage6"};
    for (size_t i = 0; i < imagenes_.size(); ++i) {
        imagenes_[i] = new ucImage(this);
        imagenes_[i]->setObjectName(QString::fromLatin1(nombres[i]));
    }
    // The named pointers are aliases of the array entries, shifted by one: ucImage1 is
    // imagenes_[0] and moves with posiciones_[0]. The dialog is the parent and owner of all six.
    ucImage1 = imagenes_[0];
    ucImage2 = imagenes_[1];
    ucImage3 = imagenes_[2];
    ucImage4 = imagenes_[3];
    ucImage5 = imagenes_[4];
    ucImage6 = imagenes_[5];
    // Each lower() sends its widget to the very bottom, so the last one called ends up lowest:
    // swapping these two lines would put the circle behind the panel.
    ucImage5->lower();
    ucImage6->lower();
    PropiedadesVentana::Aplicar(this, PropiedadesVentana::Leer(ArchivoPropiedades));
    // Las que no se mueven, en su lugar; las otras parten de Form_Load.
    posiciones_[1] = {540, 1800};
    // Indexes 1 and 5 are set only here; PosicionesIniciales leaves them alone, yet
    // ColocarImagenes moves all six, so they need a value before Form_Load runs.
    posiciones_[5] = {0, 0};
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // El reloj de 1 ms del diseño avanza en la práctica con el tic del sistema (unos 16 ms):
    // con ese paso la entrada dura lo que se ve en el escritorio, algo más de medio segundo.
    Timer1->setInterval(16);
    // Qt's default coarse timer may shift its interval to group wake-ups; the precise type keeps
    // the steps even.
    Timer1->setTimerType(Qt::PreciseTimer);
    // The slot catches its own errors because an exception must not travel through Qt's event
    // loop.
    connect(Timer1, &QTimer::timeout, this, [this] {
        try {
            Timer1_Timer();
        }
        ERP_MANEJAR(QStringLiteral("frmSplash.Timer1_Timer"))
    });
    Command1 = new QPushButton(QString(QChar(0x21BA)), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Volver a mostrar la entrada de las imágenes"));
    Command1->setFlat(true);
    Command1->setAutoDefault(false);
    // Without focus of its own, a click on this button does not take it from the company list,
    // which would trigger cmbempresa_LostFocus.
    Command1->setFocusPolicy(Qt::NoFocus);
    Command1->setStyleSheet(QStringLiteral(
        "QPushButton#Command1 { color: #f0e6c8; background: transparent; border: none; font-size: 16px; }"));
    Command1->setGeometry(60 / tw, 4740 / tw, 300 / tw, 300 / tw);
    connect(Command1, &QPushButton::clicked, this, [this] {
        try {
            Command1_Click();
        }
        ERP_MANEJAR(QStringLiteral("frmSplash.Command1_Click"))
    });

    // La imagen de la empresa: su nombre sobre el panel.
    Picture2 = new QLabel(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAlignment(Qt::AlignCenter);
    Picture2->setWordWrap(true);
    Picture2->setGeometry(240 / tw, 1380 / tw, 3000 / tw, 1500 / tw);
    Picture2->setStyleSheet(QStringLiteral(
        "QLabel#Picture2 { color: #f6f2e6; font-size: 20px; font-weight: bold; background: transparent; }"));
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setMaximumHeight(70);
    Text1->setFocusPolicy(Qt::NoFocus);

    // Company and person labels are kept as members, unlike the other two, because they are shown
    // and hidden together with their lists.
    lblempresa = new QLabel(QStringLiteral("Empresa"), this);
    lblempresa->setObjectName(QStringLiteral("lblempresa"));
    cmbempresa = new QComboBox(this);
    cmbempresa->setObjectName(QStringLiteral("cmbempresa"));
    cmbempresa->installEventFilter(this);

    txtUserName = new QLineEdit(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->installEventFilter(this);
    txtUserName->installEventFilter(this);

    lblPersona = new QLabel(QStringLiteral("Persona"), this);
    lblPersona->setObjectName(QStringLiteral("lblPersona"));
    cmbPersona = new QComboBox(this);
    cmbPersona->setObjectName(QStringLiteral("cmbPersona"));

    cmdOk = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    // In a QDialog an auto-default button is pressed by Enter from other fields. With it off,
    // Enter logs in only through the event filter on the password, and choosing a person needs a
    // click on this button.
    cmdOk->setAutoDefault(false);
    cmdCancel = new QPushButton(QStringLiteral("Salir"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(lblempresa, cmbempresa);
    form->addRow(QStringLiteral("Usuario"), txtUserName);
    form->addRow(QStringLiteral("Contraseña"), txtPassword);
    form->addRow(lblPersona, cmbPersona);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdOk);
    botones->addWidget(cmdCancel);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(Text1);
    derecha->addSpacing(8);
    derecha->addLayout(form);
    derecha->addStretch();
    derecha->addLayout(botones);
    // Los datos, a la derecha del panel y debajo del título.
    auto* datos = new QWidget(this);
    datos->setObjectName(QStringLiteral("Datos"));
    datos->setGeometry(3750 / tw, 1050 / tw, 4410 / tw, 3930 / tw);
    derecha->setContentsMargins(0, 0, 0, 0);
    datos->setLayout(derecha);

    // No try here, unlike the other slots: cmdOk_Click catches everything itself, since
    // eventFilter calls it too.
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        try {
            cmdCancel_Click();
        }
        ERP_MANEJAR(QStringLiteral("frmSplash.cmdCancel_Click"))
    });
    Form_Load();
}

// Prepares the dialog from the system object. The company list appears only while the base is
// still "Empresas", that is, before a company has been chosen; otherwise the connection already in
// place is used.
void frmSplash::Form_Load() {
    try {
        PosicionesIniciales();
        clsSistema& s = Sistema();
        Picture2->setText(s.Empresa.isEmpty() ? QStringLiteral("ERP") : s.Empresa);
        Text1->setPlainText(s.LEYENDA);
        Text1->setVisible(!s.LEYENDA.trimmed().isEmpty());
        if (Opcion(QStringLiteral("OpcionSinLogoLogin"))) Picture2->setVisible(false);
        lblPersona->setVisible(false);
        cmbPersona->setVisible(false);
        const bool multiempresa = s.strBase == QLatin1String("Empresas");
        lblempresa->setVisible(multiempresa);
        cmbempresa->setVisible(multiempresa);
        if (multiempresa) {
            // Id 0 is left out because it is reserved for the blank row added below. Columns are
            // read by position, 0 as the id and 1 as the visible name, so their order in the table
            // matters.
            Recordset rs = basConexiones::GetRs(QStringLiteral("Select * from empresas where empresaid <> 0 order by empresaid"),
                                                {}, false, QStringLiteral("Empresas"));
            for (; !rs.Eof(); rs.MoveNext()) cmbempresa->addItem(rs.Valor(1).toString(), rs.Valor(0));
            cmbempresa->addItem(QStringLiteral("      "), 0);
            // Starts on the blank row, so no company is taken by default and leaving the list
            // untouched brings up the message asking for one.
            cmbempresa->setCurrentIndex(cmbempresa->count() - 1);
        }
        basGeneral::CentrarFormulario(this);
    }
    ERP_MANEJAR(QStringLiteral("frmSplash.Form_Load"))
}

// Puts the five coordinates sets back at the start of the entrance: images 1, 4 and 5 come in from
// the sides, 3 and 5 from above. The limits that stop them are in Timer1_Timer, so a change here
// also changes how many steps they take.
void frmSplash::PosicionesIniciales() {
    posiciones_[0] = {-3800, 270};
    posiciones_[2] = {240, -200};
    posiciones_[3] = {7500, 210};
    posiciones_[4] = {9500, -5400};
    ColocarImagenes();
}

void frmSplash::ColocarImagenes() {
    // Pixels are worked out afresh from the twip positions every time, so rounding does not build
    // up from step to step.
    for (size_t i = 0; i < imagenes_.size(); ++i)
        imagenes_[i]->move(qRound(posiciones_[i].x() / double(basGeneral::TwipsPorPixel)),
                           qRound(posiciones_[i].y() / double(basGeneral::TwipsPorPixel)));
}

// Advances each unfinished coordinate by 100 twips and returns whether anything moved. The first
// image goes from -3800 until it is no longer below 120: 40 steps, stopping at 200. The others
// cover 3900 twips in 39 steps and land exactly on their limits. The 41st tick moves nothing and
// stops the timer, after some 640 ms of movement at 16 ms per step.
bool frmSplash::Timer1_Timer() {
    bool movio = false;
    auto paso = [&movio](int& v, bool condicion, int delta) {
        if (!condicion) return;
        v += delta;
        movio = true;
    };
    QPoint& p1 = posiciones_[0];
    QPoint& p3 = posiciones_[2];
    QPoint& p4 = posiciones_[3];
    QPoint& p5 = posiciones_[4];
    paso(p1.rx(), p1.x() < 120, 100);
    paso(p3.ry(), p3.y() < 3700, 100);
    paso(p4.rx(), p4.x() > 3600, -100);
    paso(p5.rx(), p5.x() > 5600, -100);
    paso(p5.ry(), p5.y() < -1500, 100);
    if (movio) ColocarImagenes();
    else Timer1->stop();
    return movio;
}

// Positions go back before the timer starts; starting it alone would find everything in place and
// stop at the first tick.
void frmSplash::Command1_Click() {
    PosicionesIniciales();
    Timer1->start();
}

// Runs at each showing but does not reset positions: if the entrance had already finished, the
// first tick just stops the timer.
void frmSplash::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Timer1->start();
}

// Watches the company list, the user and the password. Losing focus is handled and still passed
// on, so the list can finish its own processing.
bool frmSplash::eventFilter(QObject* o, QEvent* e) {
    if (o == cmbempresa && e->type() == QEvent::FocusOut) {
        cmbempresa_LostFocus();
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter en la clave ingresa; en el usuario no hace nada.
            if (o == txtPassword) cmdOk_Click();
            // Returning true consumes Enter in both text fields, so neither they nor the dialog
            // process it again.
            return o == txtPassword || o == txtUserName;
        }
    }
    return QDialog::eventFilter(o, e);
}

// The base reject() is not called, so the dialog never closes with a rejected result: cancelling
// means ending the program, not going on without a user.
void frmSplash::reject() {
    // Escape o el botón de cierre de la ventana equivalen a "Salir".
    try {
        cmdCancel_Click();
    }
    ERP_MANEJAR(QStringLiteral("frmSplash.Form_Unload"))
}

void frmSplash::cmdCancel_Click() { Entorno::Terminar(0); }

// Switches the whole session to the chosen company. With the blank row it only shows the message,
// and if the row is no longer in the table it returns; in both cases the current connection stays
// as it was.
void frmSplash::cmbempresa_LostFocus() {
    try {
        if (cmbempresa->currentIndex() < 0) return;
        const qint64 id = cmbempresa->currentData().toLongLong();
        if (id == 0) {
            basUsuarios::MostrarMensaje(QString::fromUtf8(MensajeElegirEmpresa), 64);
            return;
        }
        Recordset rs = basConexiones::GetRs(QStringLiteral("Select * from empresas where empresaid = ?"), {id}, false,
                                            QStringLiteral("Empresas"));
        if (rs.Eof()) return;
        clsSistema& s = Sistema();
        // Reads a column of the current row by name and trims it, so padding blanks do not reach
        // server or base names.
        auto texto = [&](const char* c) { return rs.Valor(QString::fromLatin1(c)).toString().trimmed(); };
        s.StrServer = texto("servidor");
        s.strBase = texto("basecentral");
        s.strBaseContabilidad = texto("basecentral");
        s.StrUser = texto("Usuario");
        s.strBaseSistema = texto("BaseSistema");
        Globales::strEncabezado = texto("Encabezado");
        Globales::strFondo = texto("fondo");
        // The order matters: the connection is built from the server, base and user just assigned,
        // registering the bases requires it, and the options and company data that follow must
        // come from the new company.
        basMain::ArmarConexion();
        basMain::RegistrarBases();
        if (principal_) principal_->AplicarSkinEmpresa(texto("Skin"), this);
        Opciones::Cargar();
        s.AbrirRs();
        s.LeerDatosEmpresa();
        FrmMsg::SetEmpresa(s.Empresa);
        if (principal_) {
            principal_->MostrarEstado();
            principal_->setWindowTitle(s.Empresa + QStringLiteral(" - ") + principal_->windowTitle());
        }
        Text1->setPlainText(s.LEYENDA);
        Text1->setVisible(!s.LEYENDA.trimmed().isEmpty());
        Picture2->setText(s.Empresa);
    }
    ERP_MANEJAR(QStringLiteral("frmSplash.cmbempresa_LostFocus"))
}

void frmSplash::MostrarUsuarioEnPrincipal() {
    if (principal_) principal_->MostrarEstado();
}

// Works in two passes. The first checks user and password; if a person has to be chosen it returns
// false with the dialog open, and personaPendiente_ sends the next click to the branch below,
// which does not check the password again. Returns true only when the dialog is accepted.
bool frmSplash::cmdOk_Click() {
    try {
        clsSistema& s = Sistema();
        if (personaPendiente_) {
            const qint32 persona = cmbPersona->currentIndex() >= 0 ? cmbPersona->currentData().toInt() : 0;
            if (persona == 0) {
                basUsuarios::MostrarMensaje(QString::fromUtf8(MensajeElegirPersona), 64);
                return false;
            }
            s.PersonaUsuarioId = persona;
            personaPendiente_ = false;
            accept();
            return true;
        }
        // Both texts are trimmed, so blanks at the ends of a password do not count.
        const qint16 r = basUsuarios::VrificaUsuario(txtUserName->text().trimmed(), txtPassword->text().trimmed());
        if (r != basUsuarios::IngresoAceptado)
            throw ErrorErp::Negocio(basError::Mensajes(20 + r - 1), FuenteResultado(r));
        MostrarUsuarioEnPrincipal();
        // Cleared before looking for persons, so a previous choice does not survive; it stays 0
        // when the option is off or the user has no enabled persons.
        s.PersonaUsuarioId = 0;
        if (Opcion(QStringLiteral("OpcionPersonasUsuario"))) {
            Recordset rp = basConexiones::GetRs(
                QStringLiteral("Select UsuarioPersonaId, Nombre from UsuariosPersonas where UsuarioId = ? and "
                               "coalesce(deshabilitado, 0) = 0 order by Nombre"),
                {int(s.UsuarioRealId)}, false, s.strBaseSistema.trimmed());
            if (!rp.Eof()) {
                cmbPersona->clear();
                // The empty first row has id 0, which the second pass treats as not chosen, so the
                // user must pick a person.
                cmbPersona->addItem(QString(), 0);
                for (; !rp.Eof(); rp.MoveNext()) cmbPersona->addItem(rp.Valor(1).toString(), rp.Valor(0));
                lblPersona->setVisible(true);
                cmbPersona->setVisible(true);
                // The user is already verified; locking both fields keeps the name on screen
                // matched to the session while the person is chosen.
                txtUserName->setEnabled(false);
                txtPassword->setEnabled(false);
                personaPendiente_ = true;
                cmbPersona->setFocus();
                return false;
            }
        }
        accept();
        return true;
    } catch (...) {
        // If reading the persons fails after a good login, personaPendiente_ is still false and
        // the next click checks user and password again.
        basError::ManejarError(QStringLiteral("frmSplash.cmdOk_Click"), __LINE__);
        return false;
    }
}

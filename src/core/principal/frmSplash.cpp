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
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Globales {
QString strEncabezado;
QString strFondo;
}

namespace {
const char* const MensajeElegirEmpresa = "Debe seleccionar una empresa";
const char* const MensajeElegirPersona = "Debe seleccionar la persona con la que trabaja";

/// Fuente (Tag) del error de negocio de cada resultado del control de ingreso.
QString FuenteResultado(qint16 r) {
    switch (r) {
    case basUsuarios::IngresoSinPermiso: return QStringLiteral("Sin Permiso");
    case basUsuarios::IngresoClaveErronea: return QStringLiteral("Contraseña erronea");
    default: return QStringLiteral("Usuario Incorrecto");
    }
}
} // namespace

frmSplash::frmSplash(MDIMenu* principal, QWidget* padre) : QDialog(padre), principal_(principal) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Inicio de Sesión"));
    setModal(true);

    Picture2 = new QLabel(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAlignment(Qt::AlignCenter);
    Picture2->setMinimumSize(200, 260);
    Picture2->setWordWrap(true);
    Picture2->setStyleSheet(QStringLiteral(
        "QLabel#Picture2 { color: white; font-size: 22px; font-weight: bold; border-radius: 6px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2f6f9f, stop:1 #173b57); }"));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setMaximumHeight(70);
    Text1->setFocusPolicy(Qt::NoFocus);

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
    auto* todo = new QHBoxLayout(this);
    todo->addWidget(Picture2);
    todo->addSpacing(12);
    todo->addLayout(derecha, 1);
    setMinimumWidth(560);

    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        try {
            cmdCancel_Click();
        }
        ERP_MANEJAR(QStringLiteral("frmSplash.cmdCancel_Click"))
    });
    Form_Load();
}

void frmSplash::Form_Load() {
    try {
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
            Recordset rs = basConexiones::GetRs(QStringLiteral("Select * from empresas where empresaid <> 0 order by empresaid"),
                                                {}, false, QStringLiteral("Empresas"));
            for (; !rs.Eof(); rs.MoveNext()) cmbempresa->addItem(rs.Valor(1).toString(), rs.Valor(0));
            cmbempresa->addItem(QStringLiteral("      "), 0);
            cmbempresa->setCurrentIndex(cmbempresa->count() - 1);
        }
        basGeneral::CentrarFormulario(this);
    }
    ERP_MANEJAR(QStringLiteral("frmSplash.Form_Load"))
}

bool frmSplash::eventFilter(QObject* o, QEvent* e) {
    if (o == cmbempresa && e->type() == QEvent::FocusOut) {
        cmbempresa_LostFocus();
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter en la clave ingresa; en el usuario no hace nada.
            if (o == txtPassword) cmdOk_Click();
            return o == txtPassword || o == txtUserName;
        }
    }
    return QDialog::eventFilter(o, e);
}

void frmSplash::reject() {
    // Escape o el botón de cierre de la ventana equivalen a "Salir".
    try {
        cmdCancel_Click();
    }
    ERP_MANEJAR(QStringLiteral("frmSplash.Form_Unload"))
}

void frmSplash::cmdCancel_Click() { Entorno::Terminar(0); }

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
        auto texto = [&](const char* c) { return rs.Valor(QString::fromLatin1(c)).toString().trimmed(); };
        s.StrServer = texto("servidor");
        s.strBase = texto("basecentral");
        s.strBaseContabilidad = texto("basecentral");
        s.StrUser = texto("Usuario");
        s.strBaseSistema = texto("BaseSistema");
        Globales::strEncabezado = texto("Encabezado");
        Globales::strFondo = texto("fondo");
        basMain::RegistrarBases();
        basMain::ArmarConexion();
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
        const qint16 r = basUsuarios::VrificaUsuario(txtUserName->text().trimmed(), txtPassword->text().trimmed());
        if (r != basUsuarios::IngresoAceptado)
            throw ErrorErp::Negocio(basError::Mensajes(20 + r - 1), FuenteResultado(r));
        MostrarUsuarioEnPrincipal();
        s.PersonaUsuarioId = 0;
        if (Opcion(QStringLiteral("OpcionPersonasUsuario"))) {
            Recordset rp = basConexiones::GetRs(
                QStringLiteral("Select UsuarioPersonaId, Nombre from UsuariosPersonas where UsuarioId = ? and "
                               "coalesce(deshabilitado, 0) = 0 order by Nombre"),
                {int(s.UsuarioRealId)}, false, s.strBaseSistema.trimmed());
            if (!rp.Eof()) {
                cmbPersona->clear();
                cmbPersona->addItem(QString(), 0);
                for (; !rp.Eof(); rp.MoveNext()) cmbPersona->addItem(rp.Valor(1).toString(), rp.Valor(0));
                lblPersona->setVisible(true);
                cmbPersona->setVisible(true);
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
        basError::ManejarError(QStringLiteral("frmSplash.cmdOk_Click"), __LINE__);
        return false;
    }
}

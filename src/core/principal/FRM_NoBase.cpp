/*
 * Asks the user for a missing configuration value in a modal dialog and returns the answer through
 * Tag and TXT_Path. The caller sets Tag to the kind of value and then calls PrepararTipo, which
 * picks the title and file filter. The same Tag is overwritten by the Accept, Ignore and Cancel
 * buttons, so after exec it holds the outcome and no longer the kind. The function registered with
 * basGeneral follows this sequence for connection settings.
 */
#include "core/principal/FRM_NoBase.h"
#include "core/base/basError.h"
#include "core/sesion/basGeneral.h"
#include "core/base/Dialogos.h"
#include "core/base/Registro.h"
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// La configuración de conexión que falta al arrancar se pregunta en esta ventana.
ERP_REGISTRAR {
    basGeneral::SetPreguntaConfiguracion([](const QString& pregunta) -> std::optional<QString> {
        // The dialog lives on the stack and owns its widgets, so TXT_Path can still be read after
        // exec and everything is released on return.
        FRM_NoBase frm;
        frm.CMD_Buscar->setVisible(false);
        // "SQL" matches no branch of PrepararTipo, so the constructor's title stays and the filter
        // remains empty.
        frm.Tag = QStringLiteral("SQL");
        frm.PrepararTipo();
        frm.LBL_Msg->setPlainText(pregunta);
        frm.exec();
        // Anything but "1" counts as no answer. Besides Ignore and Cancel this covers a dialog
        // dismissed without a button, where Tag still says "SQL".
        if (frm.Tag != QLatin1String("1")) return std::nullopt;
        return frm.TXT_Path->text();
    });
}

FRM_NoBase::FRM_NoBase(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FRM_NoBase"));
    setWindowTitle(QStringLiteral("Ubicación de Base de Datos"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    setModal(true);
    LBL_Msg = new QPlainTextEdit(this);
    LBL_Msg->setObjectName(QStringLiteral("LBL_Msg"));
    LBL_Msg->setReadOnly(true);
    // Without focus on the message, the keyboard starts in the path box.
    LBL_Msg->setFocusPolicy(Qt::NoFocus);
    LBL_Msg->setMaximumHeight(60);
    TXT_Path = new QLineEdit(this);
    TXT_Path->setObjectName(QStringLiteral("TXT_Path"));
    TXT_Path->setMaxLength(128);
    CMD_Buscar = new QPushButton(QStringLiteral("..."), this);
    CMD_Buscar->setObjectName(QStringLiteral("CMD_Buscar"));
    CMD_Aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    CMD_Aceptar->setObjectName(QStringLiteral("CMD_Aceptar"));
    CMD_Aceptar->setDefault(true);
    CMD_Cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    CMD_Cancelar->setObjectName(QStringLiteral("CMD_Cancelar"));
    CMD_Ignorar = new QPushButton(QStringLiteral("&Ignorar"), this);
    CMD_Ignorar->setObjectName(QStringLiteral("CMD_Ignorar"));

    auto* g = new QGridLayout(this);
    g->addWidget(LBL_Msg, 0, 0, 1, 4);
    g->addWidget(TXT_Path, 1, 0, 1, 3);
    g->addWidget(CMD_Buscar, 1, 3);
    g->addWidget(CMD_Aceptar, 2, 0);
    g->addWidget(CMD_Ignorar, 2, 1);
    g->addWidget(CMD_Cancelar, 2, 2);
    setMinimumWidth(420);

    connect(CMD_Aceptar, &QPushButton::clicked, this, [this] { CMD_Aceptar_Click(); });
    connect(CMD_Cancelar, &QPushButton::clicked, this, [this] { CMD_Cancelar_Click(); });
    connect(CMD_Ignorar, &QPushButton::clicked, this, [this] { CMD_Ignorar_Click(); });
    connect(CMD_Buscar, &QPushButton::clicked, this, [this] { CMD_Buscar_Click(); });
}

// Must run after Tag is set and before a button replaces it. "dbf" changes only the filter, and a
// kind not listed here leaves title and filter as they were.
void FRM_NoBase::PrepararTipo() {
    const QString t = Tag;
    if (t == QLatin1String("mdb")) {
        setWindowTitle(QStringLiteral("Busqueda de Archivos de Base de Datos"));
        filtro_ = QStringLiteral("Archivos de Bases de Datos |*.mdb");
    } else if (t == QLatin1String("dbf")) {
        filtro_ = QStringLiteral("Archivos de Tablas Fox |*.dbf");
    } else if (t == QLatin1String("img")) {
        setWindowTitle(QStringLiteral("Busqueda de Carpeta de Imagenes"));
        filtro_ = QStringLiteral("Todos los archivos o Directorios|*.*");
    } else if (t == QLatin1String("pub")) {
        setWindowTitle(QStringLiteral("Busqueda de Carpeta de Publicidad"));
        filtro_ = QStringLiteral("Todos los archivos o Directorios|*.*");
    }
}

void FRM_NoBase::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    try {
        if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            const QRect g = s->geometry();
            // Centres the whole frame, title bar included, and adds the screen's origin so that it
            // also works on a second monitor. On a screen 1920 wide, a frame of 420 starts 750
            // from the left edge.
            move(g.x() + (g.width() - frameGeometry().width()) / 2, g.y() + (g.height() - frameGeometry().height()) / 2);
        }
    }
    ERP_MANEJAR("FRM_NoBase.Form_Activate")
}

void FRM_NoBase::CMD_Aceptar_Click() {
    try {
        Tag = QStringLiteral("1");
        // An empty box is answered as "0", so an accepted answer is never empty text.
        if (TXT_Path->text().isEmpty()) TXT_Path->setText(QStringLiteral("0"));
        hide();
        done(QDialog::Accepted);
    }
    ERP_MANEJAR("FRM_NoBase.CMD_Aceptar_Click")
}

void FRM_NoBase::CMD_Ignorar_Click() {
    try {
        // Ignore and Cancel both end as Rejected; only Tag tells them apart, "2" here and empty
        // there.
        Tag = QStringLiteral("2");
        TXT_Path->clear();
        hide();
        done(QDialog::Rejected);
    }
    ERP_MANEJAR("FRM_NoBase.CMD_Ignorar_Click")
}

void FRM_NoBase::CMD_Cancelar_Click() {
    try {
        Tag.clear();
        TXT_Path->clear();
        hide();
        done(QDialog::Rejected);
    }
    ERP_MANEJAR("FRM_NoBase.CMD_Cancelar_Click")
}

void FRM_NoBase::CMD_Buscar_Click() {
    // Las fallas del diálogo de archivos se pasan por alto: la respuesta queda como estaba.
    try {
        // Tag still holds the kind of value at this point, because only the closing buttons
        // overwrite it.
        const QString t = Tag;
        if (t == QLatin1String("mdb")) {
            const QString f = Dialogos::Archivo(windowTitle(), QString(), filtro_);
            if (!f.isEmpty()) TXT_Path->setText(f);
        } else if (t == QLatin1String("img") || t == QLatin1String("pub") || t == QLatin1String("paq") ||
                   t == QLatin1String("sis")) {
            const QString f = Dialogos::Archivo(windowTitle(), QString(), filtro_);
            // An empty result leaves the text already in the box untouched.
            if (!f.isEmpty()) {
                // For these kinds the answer is a folder, taken from any file chosen inside it:
                // "/datos/img/foto.jpg" gives "/datos/img/". The check below avoids a double slash
                // when the file is in the root, whose path is already "/".
                QString carpeta = QFileInfo(f).path();
                if (!carpeta.endsWith(QLatin1Char('/'))) carpeta += QLatin1Char('/');
                TXT_Path->setText(carpeta);
            }
        }
    } catch (...) {
    }
}

/*
 * Builds a small form by hand and changes the password of the current user from it. The
 * constructor creates the fields and buttons in a fixed order, and CmdData_Click relies on those
 * positions to find the texts and tell the buttons apart.
 */
#include "core/sesion/FrmCambioClave.h"
#include "core/base/basError.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Globales.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FrmCambioClave::FrmCambioClave(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("FrmCambioClave"));
    setWindowTitle(QStringLiteral("Cambio de Clave de Usuario"));
    auto* form = new QFormLayout;
    const char* const rotulos[] = {"Usuario", "Contraseña Actual", "Contraseña Nueva", "Repetir Contraseña"};
    for (int i = 0; i < 4; ++i) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("TxtData%1").arg(i));
        if (i > 0) t->setEchoMode(QLineEdit::Password);
        TxtData.push_back(t);
        form->addRow(QString::fromUtf8(rotulos[i]), t);
    }
    TxtData[0]->setEnabled(false);
    TxtData[0]->setText(HaySistema() ? Sistema().Usuario : QString());
    const char* const botones[] = {"&Aceptar", "&Cancelar"};
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(botones[i]), this);
        b->setObjectName(QStringLiteral("CmdData%1").arg(i));
        CmdData.push_back(b);
        fila->addWidget(b);
        // The index is captured by value because the loop variable no longer exists when the click
        // comes.
        connect(b, &QPushButton::clicked, this, [this, i] { CmdData_Click(i); });
    }
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(form);
    todo->addLayout(fila);
    setTabOrder(TxtData[1], TxtData[2]);
    setTabOrder(TxtData[2], TxtData[3]);
    setTabOrder(TxtData[3], CmdData[0]);
    setTabOrder(CmdData[0], CmdData[1]);
    setMinimumWidth(380);
}

void FrmCambioClave::CmdData_Click(int indice) {
    try {
        if (indice == 1) {
            close();
            return;
        }
        // The two entries of the new password are compared first, so a mismatch does not reach
        // CambioPassword.
        if (TxtData[2]->text() != TxtData[3]->text())
            throw ErrorErp::Negocio(basError::Mensajes(25), QStringLiteral("Calve Erronea"));
        // The new password goes first and the current one second. Results 2 and 1 are failures
        // with their own message; any other value goes on to the success notice.
        const qint16 r = basUsuarios::CambioPassword(TxtData[2]->text(), TxtData[1]->text());
        // Throwing skips close(), so the window stays open for another try.
        if (r == 2) throw ErrorErp::Negocio(basError::Mensajes(26), QStringLiteral("Contraseña erronea"));
        if (r == 1) throw ErrorErp::Negocio(basError::Mensajes(27), QStringLiteral("Contraseña erronea"));
        basUsuarios::MostrarMensaje(QStringLiteral("Su contraseña ha sido cambiada"), 64);
        close();
    }
    ERP_MANEJAR(QStringLiteral("frmCambioClave.CmdData_Click"))
}

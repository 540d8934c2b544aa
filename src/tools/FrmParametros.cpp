/*
 * Shows the system parameters as a list and passes each edit to the system object by parameter
 * name. The factory checks the right first, and only then does the constructor build the controls
 * and call Cargar, which turns the columns of the parameter row into grid rows. The three buttons
 * end in cmdAbm_Click, where an index tells them apart: 0 types a value, 10 picks an account and 8
 * saves and closes. Edits go to the grid and to the system object, and grabar is called only for
 * index 8.
 */
#include "FrmParametros.h"
#include "core/base/Dialogos.h"
#include "core/sesion/Globales.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/base/basError.h"
#include "core/base/Formato.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include "ledger/ClsPlanCuentas.h"
#include "platform/Grilla.h"
#include "core/abm/basFuncionesEdicion.h"
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmParametros"), []() -> QWidget* {
        if (!FrmParametros::PuedeAbrir()) {
            basUsuarios::MostrarMensaje(QStringLiteral("No tiene permiso para abrir los Parametros del Sistema"),
                                        Dialogos::Critico);
            return nullptr;
        }
        return new FrmParametros();
    });
}

namespace {
// Twips to pixels at 15 per pixel (96 dpi), with the fraction dropped: 120 gives 8 and 9400 gives
// 626.
constexpr int Px(int twips) { return twips / 15; }
}

bool FrmParametros::PuedeAbrir() {
    // El mismo derecho que el ítem del menú (perfiles del usuario que ingresó; ADMIN, todos).
    return HaySistema() && basUsuarios::AccesoMenu(QString::fromLatin1(ItemMenu));
}

FrmParametros::FrmParametros(QWidget* padre) : QWidget(padre) {
    try {
        setObjectName(QStringLiteral("FrmParametros"));
        setWindowTitle(QStringLiteral("Parametros del Sistema"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
        grilla_ = new Grilla(this);
        grilla_->setObjectName(QStringLiteral("fgrdata"));
        grilla_->setProperty("Index", 0);
        grilla_->setGeometry(Px(120), Px(120), Px(9400), Px(5400));
        valor_ = new QPushButton(QStringLiteral("Cambiar Valor"), this);
        cuenta_ = new QPushButton(QStringLiteral("Cambiar Cta Contable"), this);
        salir_ = new QPushButton(QStringLiteral("&Salir"), this);
        int x = 120;
        // The second number is the button's index, not its position. It must agree with CmdABM and
        // with the branches of cmdAbm_Click, so the buttons can be reordered here but not
        // renumbered alone.
        for (auto [b, i] : {std::pair{valor_, 0}, std::pair{cuenta_, 10}, std::pair{salir_, 8}}) {
            b->setObjectName(QStringLiteral("CmdABM"));
            b->setProperty("Index", i);
            b->setGeometry(Px(x), Px(5640), Px(2300), Px(375));   // "Cambiar Cta Contable" entero
            x += 2400;
            connect(b, &QPushButton::clicked, this, [this, i = i] { cmdAbm_Click(i); });
        }
        // Hidden fields that receive the account found by FindCod. cmdAbm_Click reads aux_[0] for
        // the id and aux_[3] for the name, so all four must exist before a click.
        for (int i = 1; i <= 4; ++i) {
            auto* t = new QLineEdit(this);
            t->setObjectName(QStringLiteral("TxtAux%1").arg(i));
            t->hide();
            aux_.push_back(t);
        }
        for (QWidget* w : {static_cast<QWidget*>(grilla_), static_cast<QWidget*>(valor_),
                           static_cast<QWidget*>(cuenta_), static_cast<QWidget*>(salir_)})
            w->installEventFilter(this);
        basFunciones::SetTabIndex(this, 0, 0, 0, 0, 0);
        setFixedSize(Px(9640), Px(6400));
        Cargar();
    }
    ERP_MANEJAR(QStringLiteral("frmParametros.Form_Load"))
}

QPushButton* FrmParametros::CmdABM(int i) const {
    return i == 0 ? valor_ : i == 8 ? salir_ : i == 10 ? cuenta_ : nullptr;
}

void FrmParametros::Cargar() {
    Recordset rs = Sistema().getRsSys();
    grilla_->SetCols(2);
    grilla_->SetFixedRows(1);
    grilla_->SetRows(1);
    grilla_->SetTextMatrix(0, 0, QStringLiteral("Nombre Parámetro"));
    grilla_->SetTextMatrix(0, 1, QStringLiteral("Valor"));
    grilla_->SetColWidth(0, 3000);
    grilla_->SetColWidth(1, 3000);
    // One grid row per field, but the skipped field makes row numbers and field indexes differ
    // after it, so the name in column 0 is what identifies a parameter. With no current record the
    // names are still listed, with empty values.
    for (int i = 0; i < rs.FieldCount(); ++i) {
        Campo f = rs.Fields(i);
        // Los tickets de acceso de la AFIP son del programa (sellados): ni se ven ni se editan.
        if (f.Name().compare(QLatin1String("AfipTickets"), Qt::CaseInsensitive) == 0) continue;
        // Como lo lee el usuario: una fecha dd/MM/yyyy (y así se vuelve a escribir).
        const QString valor = rs.Eof() || rs.Bof() ? QString() : Formato::Texto(basFunciones::ValorNoNulo(f));
        grilla_->AgregarFila({f.Name(), valor});
    }
    if (grilla_->Rows() > 1) grilla_->SetRow(1);
}

void FrmParametros::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    try { basGeneral::CentrarFormulario(this, 0, 0); }
    ERP_MANEJAR(QStringLiteral("frmParametros.Form_Activate"))
}

bool FrmParametros::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ev);
        // Enter moves the focus and is consumed here, so it does not reach the grid or the focused
        // button.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            try { focusNextChild(); }
            ERP_MANEJAR(QStringLiteral("frmParametros.Form_KeyPress"))
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

void FrmParametros::cmdAbm_Click(int indice) {
    try {
        const int fila = grilla_->Row();
        if (indice == 8) {
            try { Sistema().grabar(); }
            ERP_MANEJAR(QStringLiteral("frmParametros.cmdAbm_Click"))
            close();
            return;
        }
        // Row 0 holds the titles, so nothing can be edited there. Leaving is handled before this
        // test and works without a selected row.
        if (fila < 1) return;
        const QString nombre = grilla_->TextMatrix(fila, 0);
        if (indice == 0) {
            // Modifica quien ingresó ahora con el derecho del ítem (la ventana pudo abrirla otro).
            basUsuarios::ExigirDerecho(QStringLiteral("modificar los parámetros"), QString::fromLatin1(ItemMenu));
            // An accepted blank text is stored like any other value; aceptado, not the text, tells
            // it from Cancel.
            const Dialogos::ResultadoEntrada r = Dialogos::Entrada(QStringLiteral("Ingrese el valor para ") + nombre,
                                                                  QStringLiteral("Valor"), grilla_->TextMatrix(fila, 1));
            // Cancelar deja el parámetro como estaba.
            if (!r.aceptado) return;
            grilla_->SetTextMatrix(fila, 1, r.texto);
            Sistema().Campos(nombre, r.texto);
        } else if (indice == 10) {
            ClsPlanCuentas cuentas;
            cuentas.FindCod(aux_[0], aux_[1], aux_[2], aux_[3], QString(), QString());
            const QString id = aux_[0]->text();
            // An empty id means that no account was chosen, and the parameter stays as it was. The
            // id is passed on as a number, while a typed value goes as text.
            if (!id.isEmpty()) {
                grilla_->SetTextMatrix(fila, 1, id);
                Sistema().Campos(nombre, id.toLongLong());
                // The third column appears with the first account chosen; until then there is no
                // cell for the name.
                if (grilla_->Cols() == 2) grilla_->SetCols(3);
                grilla_->SetTextMatrix(fila, 2, aux_[3]->text());
            }
            // Emptied so that a later search left without choosing is not taken for this account.
            aux_[0]->clear();
        }
    }
    ERP_MANEJAR(QStringLiteral("frmParametros.cmdAbm_Click"))
}

/*
 * Computes the interest each client's account earned or owes over a date range, shows it in a grid
 * and posts it from there. The constructor builds the controls, then fills the default dates and
 * the category list. The grid is the state the buttons share: generating fills it through
 * clsCtaCte, and saving, printing and exporting take whatever rows it holds at that moment, so
 * generating has to come first. Both clsCtaCte calls run inside a progress window. Errors from the
 * four action buttons end in a common handler that names the button's index.
 */
#include "collections/FrmIntereses.h"
#include "accounts/clsCtaCte.h"
#include "core/ayudas/FrmGrilla.h"
#include "core/ayudas/Progreso.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include "platform/Grilla.h"
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmIntereses"), [] { return new FrmIntereses(); });
    Registro::DerechosVentanas().Registrar(QStringLiteral("FrmIntereses"), QStringLiteral("mnuIntereses"));
}

namespace {

// Serves as the object name and as the prefix of the context given to the error handler.
const QString NombreInteresesSaldo = QStringLiteral("FrmIntereses");

// Positions are written in twips, 15 to a pixel, and integer division drops the rest: 8700 gives
// 580 and 1000 gives 66.
int PxSaldo(int twips) { return twips / 15; }
void UbicarSaldo(QWidget* w, int izq, int arriba, int ancho, int alto = 315) {
    w->setGeometry(PxSaldo(izq), PxSaldo(arriba), PxSaldo(ancho), PxSaldo(alto));
}

} // namespace

// The window destroys itself on close, so a caller must not use a plain pointer to it afterwards.
// The controls have to exist before Form_Load, which writes into the date boxes and the combo. An
// error in either step is handled here and does not leave the constructor.
FrmIntereses::FrmIntereses(QWidget* padre) : QWidget(padre) {
    setObjectName(NombreInteresesSaldo);
    setWindowTitle(QStringLiteral("Generación de Intereses en Cuenta Corriente"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    try {
        ArmarControles();
        Form_Load();
    }
    ERP_MANEJAR(NombreInteresesSaldo + QStringLiteral(".Form_Load"))
}

// Static, so the path can be asked for without an open window.
QString FrmIntereses::ArchivoIntereses() { return basGeneral::RutaLocal(QStringLiteral("C:\\Intereses.txt")); }

void FrmIntereses::ArmarControles() {
    setFixedSize(PxSaldo(8700), PxSaldo(7300));
    auto* datos = new QGroupBox(this);
    datos->setObjectName(QStringLiteral("FraData"));
    UbicarSaldo(datos, 120, 60, 8460, 1300);
    auto etiqueta = [](QWidget* padre, const QString& texto, int izq, int arriba, int ancho) {
        auto* l = new QLabel(texto, padre);
        UbicarSaldo(l, izq, arriba, ancho);
    };
    etiqueta(datos, QStringLiteral("Desde"), 120, 240, 700);
    etiqueta(datos, QStringLiteral("Hasta"), 2700, 240, 700);
    // The second date box sits 2580 twips to the right of the first: 840 for index 0 and 3420 for
    // index 1.
    for (int i = 0; i < 2; ++i) {
        dtp_[size_t(i)] = new QDateEdit(datos);
        dtp_[size_t(i)]->setObjectName(QStringLiteral("DTPData"));
        dtp_[size_t(i)]->setProperty("Index", i);
        dtp_[size_t(i)]->setDisplayFormat(Formato::FechaCorta);
        dtp_[size_t(i)]->setCalendarPopup(true);
        UbicarSaldo(dtp_[size_t(i)], 840 + i * 2580, 240, 1600);
    }
    etiqueta(datos, QStringLiteral("Categoría"), 120, 760, 900);
    cmb_ = new QComboBox(datos);
    cmb_->setObjectName(QStringLiteral("CmbData"));
    cmb_->setProperty("Index", 1);
    UbicarSaldo(cmb_, 1080, 760, 3900);

    grilla_ = new Grilla(this);
    grilla_->setObjectName(QStringLiteral("fgrData"));
    grilla_->setProperty("Index", 0);
    UbicarSaldo(grilla_, 120, 1440, 8460, 4350);
    grilla_->SetCols(4);
    // Row 0 holds the titles, so a count of 1 means an empty grid; Generar uses the same call to
    // clear it.
    grilla_->SetRows(1);
    const char* titulos[] = {"Id", "Cuenta", "Cliente", "Interés"};
    for (int c = 0; c < 4; ++c) grilla_->SetTextMatrix(0, c, QString::fromUtf8(titulos[c]));
    // The id stays in the row but out of sight, so code can read it from column 0 while the user
    // sees only the account, name and interest.
    grilla_->SetColWidth(0, 0);
    grilla_->SetColHidden(0, true);
    grilla_->SetColWidth(1, 1000);
    grilla_->SetColWidth(2, 3000);
    grilla_->SetColWidth(3, 1500);
    grilla_->SetColAlignment(3, Grilla::DerechaCentro);

    etiqueta(this, QStringLiteral("Total a cobrar"), 3600, 5880, 1500);
    etiqueta(this, QStringLiteral("Total a favor"), 3600, 6260, 1500);
    for (int i = 0; i < 2; ++i) {
        txt_[size_t(i)] = new QLineEdit(this);
        txt_[size_t(i)]->setObjectName(QStringLiteral("TxtData"));
        txt_[size_t(i)]->setProperty("Index", i);
        txt_[size_t(i)]->setReadOnly(true);
        txt_[size_t(i)]->setAlignment(Qt::AlignRight);
        UbicarSaldo(txt_[size_t(i)], 5160, 5880 + i * 380, 1600);
    }
    // CmdData(0) "Grabar", (1) "Generar", (2) "Salir", (3) "Imprimir", (4) "Exportar".
    const char* botones[] = {"&Grabar", "G&enerar", "&Salir", "&Imprimir", "E&xportar"};
    // Gives the slot of each button, so the screen order can differ from the index: Generar takes
    // slot 0, Grabar 1, Imprimir 2, Exportar 3 and Salir 4. Grabar therefore starts at 120 + 1 *
    // 1700 = 1820 twips.
    const int orden[] = {1, 0, 4, 2, 3};
    for (int i = 0; i < 5; ++i) {
        cmd_[size_t(i)] = new QPushButton(QString::fromUtf8(botones[i]), this);
        cmd_[size_t(i)]->setObjectName(QStringLiteral("CmdData"));
        cmd_[size_t(i)]->setProperty("Index", i);
        UbicarSaldo(cmd_[size_t(i)], 120 + orden[i] * 1700, 6720, 1600, 420);
    }
    // Each click runs its method inside a try, so an exception is dealt with in the slot and does
    // not reach Qt's event loop. The index goes into the context, as in
    // "FrmIntereses.CmdData_Click(1)".
    auto manejar = [this](int i, void (FrmIntereses::*f)()) {
        connect(cmd_[size_t(i)], &QPushButton::clicked, this, [this, i, f] {
            try { (this->*f)(); }
            ERP_MANEJAR(NombreInteresesSaldo + QStringLiteral(".CmdData_Click(%1)").arg(i))
        });
    };
    manejar(0, &FrmIntereses::Grabar);
    manejar(1, &FrmIntereses::Generar);
    manejar(3, &FrmIntereses::Imprimir);
    manejar(4, &FrmIntereses::Exportar);
    connect(cmd_[2], &QPushButton::clicked, this, &QWidget::close);
}

// The period defaults to the current month so far: opened on 17 March, it runs from 1 to 17 March.
void FrmIntereses::Form_Load() {
    basGeneral::CentrarFormulario(this);
    const QDate hoy = Entorno::Ahora().date();
    dtp_[0]->setDate(QDate(hoy.year(), hoy.month(), 1));
    dtp_[1]->setDate(hoy);
    basFunciones::Sn_CargarCombo(*cmb_, basConexiones::GetRsDatos(QStringLiteral("Categorias"), QStringLiteral("CategoriaId")), true);
    cmb_->setCurrentIndex(0);
}

void FrmIntereses::Generar() {
    clsCtaCte cc;
    clsCtaCte::ResultadoIntereses r;
    const QDate desde = dtp_[0]->date(), hasta = dtp_[1]->date();
    const int categoria = cmb_->currentData().toInt();
    grilla_->SetRows(1);
    // The lambda fills r by reference, and r is read only after Correr has returned true. When it
    // returns false, rows already written are dropped, so a half-done calculation cannot be saved
    // or printed.
    if (!Progreso::Correr(QStringLiteral("Intereses"), [&](Progreso& p) { r = cc.getintereses(desde, hasta, categoria, *grilla_, &p); })) {
        grilla_->SetRows(1);
        return;
    }
    if (!r.conMovimientos) return;
    txt_[0]->setText(Formato::Numero(r.positivos.Centavos()));
    txt_[1]->setText(Formato::Numero(r.negativos.Centavos()));
}

// Works from the grid's rows and does not recalculate them. The user's right is checked before the
// posting starts.
void FrmIntereses::Grabar() {
    basUsuarios::ExigirDerecho(QStringLiteral("grabar los intereses"), this);
    clsCtaCte cc;
    const QDate hasta = dtp_[1]->date();
    Progreso::Correr(QStringLiteral("Grabando intereses"), [&](Progreso& p) { cc.GrabarInterese(*grilla_, hasta, &p); });
}

void FrmIntereses::Imprimir() {
    if (Dialogos::Mensaje(QStringLiteral("Imprime Intereses?"), Dialogos::SiNo | Dialogos::Pregunta) != Dialogos::RespSi) return;
    FrmGrilla::ImprimirGrilla(*grilla_);
}

// The message shows the path actually written, which is the one RutaLocalParaEscribir returns.
void FrmIntereses::Exportar() {
    const QString ruta = basGeneral::RutaLocalParaEscribir(ArchivoIntereses());
    grilla_->GuardarTexto(ruta);
    Dialogos::Mensaje(QStringLiteral("El archivo fue guardado en ") + ruta + QLatin1Char(' '), Dialogos::Informacion);
}

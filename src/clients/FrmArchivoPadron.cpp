/*
 * Provides the shell of a fixed-size window that runs one action and shows its progress. The
 * constructor creates the bar and the two buttons without a position; a derived window adds its
 * fields with the factory methods and calls Pie to place the bar and the buttons. Measures arrive
 * in twips and are converted as they are applied. The function that Avance returns lets the
 * running process move the bar.
 */
#include "clients/FrmArchivoPadron.h"
#include "clients/clsClientes.h"
#include "core/base/Entorno.h"
#include "core/base/basError.h"
#include "core/sesion/basGeneral.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace {

int PxArchivoPadron(int twips) { return twips / basGeneral::TwipsPorPixel; }

// Controls of one group share their object name and differ only in the "Index" property, so a
// search by name alone cannot tell them apart. The same pointer comes back, which lets the call
// wrap a new expression.
template <typename Control>
Control* ConIndiceArchivoPadron(Control* c, const QString& grupo, int indice) {
    c->setObjectName(grupo);
    c->setProperty("Index", indice);
    return c;
}

} // namespace

FrmArchivoPadron::FrmArchivoPadron(const QString& nombre, const QString& titulo, int ancho, int alto, const QString& accion,
                                   std::function<void()> ejecutar, QWidget* padre)
    : QWidget(padre) {
    const auto px = PxArchivoPadron;
    setObjectName(nombre);
    setWindowTitle(titulo);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setFixedSize(px(ancho), px(alto));
    PB[0] = ConIndiceArchivoPadron(new QProgressBar(this), QStringLiteral("PB"), 0);
    PB[0]->setRange(0, 100);
    PB[0]->setValue(0);
    CmdData[1] = ConIndiceArchivoPadron(new QPushButton(accion, this), QStringLiteral("CmdData"), 1);
    CmdData[2] = ConIndiceArchivoPadron(new QPushButton(QStringLiteral("Salir"), this), QStringLiteral("CmdData"), 2);
    // The lambda keeps its own copies of the name and the action, because the constructor's
    // parameters are gone by the time of a click. Exceptions end here, since they must not travel
    // through Qt's event loop.
    connect(CmdData[1], &QPushButton::clicked, this, [nombre, ejecutar = std::move(ejecutar)] {
        try {
            ejecutar();
        }
        ERP_MANEJAR(nombre + QStringLiteral(".CmdData_Click"))
    });
    connect(CmdData[2], &QPushButton::clicked, this, &QWidget::close);
    clientes_ = std::make_unique<clsClientes>();
}

// Defined here because the header only declares clsClientes, and unique_ptr needs the complete
// type to delete it.
FrmArchivoPadron::~FrmArchivoPadron() = default;

void FrmArchivoPadron::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A show event also comes after hiding and showing again; the flag keeps the place the user
    // moved the window to.
    if (centrada_) return;
    centrada_ = true;
    basGeneral::CentrarFormulario(this);
}

QLabel* FrmArchivoPadron::Etiqueta(const QString& grupo, int indice, const QString& texto, int x, int y, int ancho) {
    auto* l = ConIndiceArchivoPadron(new QLabel(texto, this), grupo, indice);
    l->setGeometry(PxArchivoPadron(x), PxArchivoPadron(y + 30), PxArchivoPadron(ancho), PxArchivoPadron(315));
    return l;
}

QDateEdit* FrmArchivoPadron::Fecha(const QString& grupo, int indice, int x, int y) {
    auto* d = ConIndiceArchivoPadron(new QDateEdit(this), grupo, indice);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setDate(Entorno::Ahora().date());
    d->setGeometry(PxArchivoPadron(x), PxArchivoPadron(y), PxArchivoPadron(1700), PxArchivoPadron(330));
    return d;
}

QComboBox* FrmArchivoPadron::Lista(const QString& grupo, int indice, int x, int y, int ancho) {
    auto* c = ConIndiceArchivoPadron(new QComboBox(this), grupo, indice);
    c->setGeometry(PxArchivoPadron(x), PxArchivoPadron(y), PxArchivoPadron(ancho), PxArchivoPadron(330));
    return c;
}

QCheckBox* FrmArchivoPadron::Casilla(const QString& grupo, int indice, const QString& texto, int x, int y, int ancho) {
    auto* c = ConIndiceArchivoPadron(new QCheckBox(texto, this), grupo, indice);
    c->setGeometry(PxArchivoPadron(x), PxArchivoPadron(y), PxArchivoPadron(ancho), PxArchivoPadron(300));
    return c;
}

void FrmArchivoPadron::Pie(int y) {
    const auto px = PxArchivoPadron;
    // Turns the pixel width back into twips, so the constructor must have fixed the size first.
    // For a width of 6000 the action button spans 2800 to 4160 and "Salir" 4400 to 5760, level
    // with the right end of the bar (240 + 5520).
    const int ancho = width() * basGeneral::TwipsPorPixel;
    PB[0]->setGeometry(px(240), px(y), px(ancho - 480), px(300));
    CmdData[1]->setGeometry(px(ancho - 3200), px(y + 480), px(1360), px(420));
    CmdData[2]->setGeometry(px(ancho - 1600), px(y + 480), px(1360), px(420));
}

std::function<void(int)> FrmArchivoPadron::Avance() {
    // QPointer becomes null when the bar is destroyed, so a process that still holds the function
    // after the window is gone does nothing.
    QPointer<QProgressBar> barra = PB[0];
    return [barra](int n) {
        if (!barra) return;
        barra->setValue(n);
        barra->repaint();   // sin atender otros eventos: el proceso tiene una transacción abierta
    };
}

/*
 * Shows a grid filled by its opener, adds a line-number column when it appears, and on request
 * writes it to a text file and prints it. The opener must fill fgrdata before showing the window,
 * because FormActivate numbers the rows found at that moment and moves the existing columns one
 * place to the right. ImprimirGrilla is static and can print a grid without this window; it shares
 * with it the printer setup stored by SetImpresora.
 */
#include "core/ayudas/FrmGrilla.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/basError.h"
#include "core/sesion/basGeneral.h"
#include <QFileInfo>
#include "platform/Grilla.h"
#include <QDir>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr int TwipsFrmGrilla = Grilla::TwipsPorPixel;
// One function for the whole program, not one per window. While it is set, the checks for a
// default printer are skipped; storing an empty one brings them back.
std::function<void(QPrinter&)> prepararImpresora;
}

void FrmGrilla::SetImpresora(std::function<void(QPrinter&)> preparar) { prepararImpresora = std::move(preparar); }

QString FrmGrilla::ArchivoTexto() {
    // "c:\citicompras.txt" (con letra de unidad, de los datos de la instalación), por la carpeta que el programa asigna a la unidad.
    return basGeneral::RutaLocalParaEscribir(QStringLiteral("c:\\citicompras.txt"));
}

FrmGrilla::FrmGrilla(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frmGrilla"));
    setWindowTitle(QStringLiteral("Form1"));
    resize(10275 / TwipsFrmGrilla, 6750 / TwipsFrmGrilla);
    fgrdata = new Grilla(this);
    fgrdata->setObjectName(QStringLiteral("fgrdata"));
    Cmddata[1] = new QPushButton(QStringLiteral("Imprimir"), this);
    Cmddata[0] = new QPushButton(QStringLiteral("Salir"), this);
    Cmddata[0]->setObjectName(QStringLiteral("Cmddata_0"));
    Cmddata[1]->setObjectName(QStringLiteral("Cmddata_1"));
    // Keeps Enter from pressing "Salir" or "Imprimir" by itself.
    for (auto* b : Cmddata) b->setAutoDefault(false);
    auto* v = new QVBoxLayout(this);
    v->addWidget(fgrdata, 1);
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    h->addWidget(Cmddata[1]);
    h->addWidget(Cmddata[0]);
    v->addLayout(h);
    connect(Cmddata[0], &QPushButton::clicked, this, [this] {
        try { accept(); } ERP_MANEJAR("frmGrilla.CmdData_Click")
    });
    connect(Cmddata[1], &QPushButton::clicked, this, [this] {
        try { Imprimir(); } ERP_MANEJAR("frmGrilla.CmdData_Click")
    });
    try {
        basGeneral::CentrarFormulario(this, 0, 0);
    } ERP_MANEJAR("frmGrilla.Form_Load")
}

void FrmGrilla::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Una vez por vez que se muestra: activarla de nuevo (cambiar de ventana) no agrega columnas.
    if (e->spontaneous()) return;
    try { FormActivate(); } ERP_MANEJAR("frmGrilla.Form_Activate")
}

// Appends a column, fills it and then rotates it to the front. Content and column properties are
// moved separately, so a property that must follow its column has to be added to the second loop.
void FrmGrilla::FormActivate() {
    Grilla& g = *fgrdata;
    g.SetSelectionMode(Grilla::SeleccionPorFila);
    const int nueva = g.Cols();
    g.SetCols(nueva + 1);
    g.SetTextMatrix(0, nueva, QStringLiteral("Linea"));
    for (int r = 1; r < g.Rows(); ++r) g.SetTextMatrix(r, nueva, QString::number(r));
    // La columna nueva pasa a ser la primera.
    for (int r = 0; r < g.Rows(); ++r) {
        // The number is saved first because the shift overwrites the last column. Going from right
        // to left copies each cell before it is replaced: A, B, C, 7 becomes A, A, B, C and, with
        // the number put back, 7, A, B, C.
        const QString numero = g.TextMatrix(r, nueva);
        for (int c = nueva; c > 0; --c) g.SetTextMatrix(r, c, g.TextMatrix(r, c - 1));
        g.SetTextMatrix(r, 0, numero);
    }
    // Same right-to-left order, so that each column inherits the settings of its left neighbour
    // before those change.
    for (int c = nueva; c > 0; --c) {
        g.SetColWidth(c, g.ColWidth(c - 1));
        g.SetColFormat(c, g.ColFormat(c - 1));
        g.SetColAlignment(c, g.ColAlignment(c - 1));
        g.SetColDataType(c, g.ColDataType(c - 1));
        g.SetColHidden(c, g.ColHidden(c - 1));
    }
    g.SetColWidth(0, 600);
    g.SetColFormat(0, QString());
    g.SetColAlignment(0, Grilla::DerechaCentro);
    g.SetColDataType(0, Grilla::Texto);
    g.SetColHidden(0, false);
    // After the shift, column 2 is the opener's second column; its own width is replaced by this
    // one. A grid that arrived with a single column has no column 2 and is left alone.
    if (g.Cols() > 2) g.SetColWidth(2, 1290);
}

void FrmGrilla::Imprimir() {
    // Written before looking for a printer, so the text copy exists even when nothing can be
    // printed.
    fgrdata->GuardarTexto(ArchivoTexto());
    if (!prepararImpresora && QPrinterInfo::defaultPrinter().isNull()) {
        Dialogos::Mensaje(QStringLiteral("No hay una impresora instalada; la grilla quedó guardada en ") + ArchivoTexto(),
                          Dialogos::Exclamacion);
        return;
    }
    ImprimirGrilla(*fgrdata);
}

void FrmGrilla::ImprimirGrilla(const Grilla& g) {
    QPrinter impresora(QPrinter::HighResolution);
    if (prepararImpresora) {
        prepararImpresora(impresora);
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        Dialogos::Mensaje(QStringLiteral("No hay una impresora instalada"), Dialogos::Exclamacion);
        return;
    }
    // Orientation and margins are set after the preparing function has run, so they prevail over
    // whatever it chose for them.
    impresora.setPageOrientation(QPageLayout::Landscape);
    // 100 twips in millimetres: 100 / 1440 of an inch times 25.4 is about 1.76 mm.
    const double mm = 100.0 / 1440.0 * 25.4;
    impresora.setPageMargins(QMarginsF(mm, mm, mm, mm), QPageLayout::Millimeter);
    g.Imprimir(impresora);
}

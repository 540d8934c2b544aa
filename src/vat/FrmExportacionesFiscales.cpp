/*
 * Builds two small fixed-size windows that collect a period, or a month, a book and a VAT account,
 * and hand them to the classes that produce the tax files. The base constructor draws the frame
 * and both buttons and receives the export action as a callback; each derived window passes a
 * lambda that calls its own Exportar. Nothing is caught inside the Exportar methods, so a failure
 * travels up to the click handler, which labels it with the window name.
 */
#include "vat/FrmExportacionesFiscales.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include "vat/clsIVA.h"
#include "vat/clsRetenciones.h"
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmExportarSICORECaja"), [] { return new FrmExportarSICORECaja(); });
    basUsuarios::RegistrarVentanaGobernada(QStringLiteral("FrmExportarCITI"), QStringLiteral("mnuLibroIVA"),
                                           QStringLiteral("No tiene permiso para exportar el CITI"),
                                           [] { return new FrmExportarCITI(); });
}

namespace {
// Integer division drops the fraction: at 15 twips per pixel, 1300 twips would give 86 pixels, not
// 86.67.
int PxFiscal(int twips) { return twips / basGeneral::TwipsPorPixel; }
}

// ------------------------------------------------------------------ base

FrmExportacionFiscal::FrmExportacionFiscal(const QString& nombre, const QString& titulo, int ancho, int alto,
                                           std::function<void()> exportar, QWidget* padre)
    : QWidget(padre) {
    setObjectName(nombre);
    setWindowTitle(titulo);
    // Closing the window destroys it, so a pointer kept by an opener is dead after "Salir" or the
    // title bar cross.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setFixedSize(PxFiscal(ancho), PxFiscal(alto));
    CmdData[0] = new QPushButton(QStringLiteral("Exportar"), this);
    CmdData[1] = new QPushButton(QStringLiteral("Salir"), this);
    for (int i = 0; i < 2; ++i) {
        CmdData[i]->setObjectName(QStringLiteral("CmdData"));
        CmdData[i]->setProperty("Index", i);
        // Positions count back from the right and bottom edges. With ancho 4200 the buttons start
        // at 1300 and 2700, each 1300 wide, which leaves 100 twips between them and 200 at the
        // right.
        CmdData[i]->setGeometry(PxFiscal(ancho - 2900 + i * 1400), PxFiscal(alto - 660), PxFiscal(1300), PxFiscal(400));
    }
    // The callback captures a derived window whose own part is not built yet while this
    // constructor runs. That holds because it is only stored here and runs on a click; calling it
    // from this constructor would reach an unfinished object.
    connect(CmdData[0], &QPushButton::clicked, this, [nombre, exportar = std::move(exportar)] {
        try {
            exportar();
        }
        ERP_MANEJAR(nombre + QStringLiteral(".CmdData_Click"))
    });
    connect(CmdData[1], &QPushButton::clicked, this, &QWidget::close);
}

// Centres on the first show only, so a window that is hidden and shown again stays where the user
// left it.
void FrmExportacionFiscal::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (centrada_) return;
    centrada_ = true;
    basGeneral::CentrarFormulario(this);
}

QLabel* FrmExportacionFiscal::Etiqueta(const QString& texto, int x, int y, int ancho) {
    auto* l = new QLabel(texto, this);
    // The label sits 30 twips lower than the field given the same y, which lets callers use one y
    // for both and still have the texts line up.
    l->setGeometry(PxFiscal(x), PxFiscal(y + 30), PxFiscal(ancho), PxFiscal(315));
    return l;
}

QDateEdit* FrmExportacionFiscal::Fecha(const QString& nombre, int indice, const QString& formato, int x, int y) {
    auto* d = new QDateEdit(this);
    d->setObjectName(nombre);
    d->setProperty("Index", indice);
    d->setDisplayFormat(formato);
    d->setCalendarPopup(true);
    d->setDate(Entorno::Ahora().date());
    d->setGeometry(PxFiscal(x), PxFiscal(y), PxFiscal(1700), PxFiscal(330));
    return d;
}

// ------------------------------------------------------------------ SICORE

FrmExportarSICORECaja::FrmExportarSICORECaja(QWidget* padre)
    : FrmExportacionFiscal(QStringLiteral("frmExportarsicore"), QStringLiteral("Exportar Datos SICORE"), 4200, 2100,
                           [this] { Exportar(); }, padre) {
    // Replaces the object name set by the base. The click handler keeps its own copy of the first
    // name, so failures are still reported under "frmExportarsicore".
    setObjectName(QStringLiteral("FrmExportarSICORECaja"));
    // The frame is created before the labels and dates because siblings created later are stacked
    // on top; created last, it would cover them. They are children of the window, not of the
    // frame, so their coordinates count from the window.
    auto* marco = new QGroupBox(this);
    marco->setObjectName(QStringLiteral("Frame1"));
    marco->setGeometry(PxFiscal(120), PxFiscal(120), PxFiscal(4200 - 240), PxFiscal(1260));
    Etiqueta(QStringLiteral("Desde"), 300, 300, 900);
    dtpFecha[0] = Fecha(QStringLiteral("dtpFecha"), 0, Formato::FechaCorta, 1300, 300);
    Etiqueta(QStringLiteral("Hasta"), 300, 780, 900);
    dtpFecha[1] = Fecha(QStringLiteral("dtpFecha"), 1, Formato::FechaCorta, 1300, 780);
    setTabOrder(dtpFecha[0], dtpFecha[1]);
    setTabOrder(dtpFecha[1], CmdData[0]);
    setTabOrder(CmdData[0], CmdData[1]);
}

void FrmExportarSICORECaja::Exportar() {
    const QString elegido = Dialogos::Archivo(QStringLiteral("Exportar Datos SICORE"), QStringLiteral("SICGAN1.TXT"),
                                              QStringLiteral("Texto|*.TXT"), true);
    if (elegido.isEmpty()) return;
    // Only the folder of the chosen file counts: whatever name the user types, the two files are
    // written there under their fixed names.
    const QString carpeta = QFileInfo(elegido).absolutePath();
    clsRetenciones r;
    // A false result ends quietly, without the completion message; an exception skips the message
    // too and reaches the click handler.
    if (!r.GenerarArchivoSICORE(dtpFecha[0]->date(), dtpFecha[1]->date(), QDir(carpeta).filePath(QStringLiteral("SICGAN1.TXT")),
                                QDir(carpeta).filePath(QStringLiteral("SICGAN2.TXT"))))
        return;
    Dialogos::Mensaje(QStringLiteral("Proceso Realizado"));
}

// ------------------------------------------------------------------ CITI

FrmExportarCITI::FrmExportarCITI(QWidget* padre)
    : FrmExportacionFiscal(QStringLiteral("FrmExportarCITI"), QStringLiteral("Exportar CITI"), 5600, 2500,
                           [this] { Exportar(); }, padre) {
    Etiqueta(QStringLiteral("Mes"), 300, 300, 1300);
    // The field shows only month and year, but its date still carries a day, so clsIVA receives a
    // full date.
    dtpMes = Fecha(QStringLiteral("dtpMes"), 0, QStringLiteral("MM/yyyy"), 1700, 300);
    Etiqueta(QStringLiteral("Libro"), 300, 780, 1300);
    optVentas = new QRadioButton(QStringLiteral("Ventas"), this);
    optVentas->setObjectName(QStringLiteral("optVentas"));
    optVentas->setGeometry(PxFiscal(1700), PxFiscal(780), PxFiscal(1400), PxFiscal(315));
    optCompras = new QRadioButton(QStringLiteral("Compras"), this);
    optCompras->setObjectName(QStringLiteral("optCompras"));
    optCompras->setGeometry(PxFiscal(3200), PxFiscal(780), PxFiscal(1400), PxFiscal(315));
    // Checked before toggled is connected: cboCuenta does not exist yet, and ProponerCuenta would
    // use it.
    optVentas->setChecked(true);
    Etiqueta(QStringLiteral("Cuenta de IVA"), 300, 1260, 1350);
    cboCuenta = new QComboBox(this);
    cboCuenta->setObjectName(QStringLiteral("cboCuenta"));
    cboCuenta->setGeometry(PxFiscal(1700), PxFiscal(1260), PxFiscal(3700), PxFiscal(330));
    try {
        Recordset r = basConexiones::GetRs(
            QStringLiteral("SELECT CuentaContableId, Codigo, Nombre FROM PlanCuentas WHERE TrabajaCon = 'IVA' ORDER BY Codigo"));
        for (; !r.Eof(); r.MoveNext())
            cboCuenta->addItem(r.Valor(1).toString().trimmed() + QStringLiteral(" ") + r.Valor(2).toString().trimmed(),
                               r.Valor(0).toLongLong());
        ProponerCuenta();
    }
    ERP_MANEJAR(QStringLiteral("FrmExportarCITI.Form_Load"))
    connect(optVentas, &QRadioButton::toggled, this, [this] { ProponerCuenta(); });
    setTabOrder(dtpMes, optVentas);
    setTabOrder(optVentas, optCompras);
    setTabOrder(optCompras, cboCuenta);
    setTabOrder(cboCuenta, CmdData[0]);
    setTabOrder(CmdData[0], CmdData[1]);
}

// Runs once after the accounts are loaded and again whenever the book changes. Listening to
// optVentas is enough, because choosing "Compras" unchecks it. An account that is not in the list
// leaves the current selection alone.
void FrmExportarCITI::ProponerCuenta() {
    if (!HaySistema()) return;
    const qint64 cuenta = Sistema().Campos(optVentas->isChecked() ? QStringLiteral("IVADebito") : QStringLiteral("IVACredito")).toLongLong();
    const int i = cboCuenta->findData(cuenta);
    if (i >= 0) cboCuenta->setCurrentIndex(i);
}

void FrmExportarCITI::Exportar() {
    // The first item added to a combo becomes current, so a negative index means that no account
    // was loaded.
    if (cboCuenta->currentIndex() < 0) {
        Dialogos::Mensaje(QStringLiteral("Elija la cuenta de IVA"), Dialogos::Exclamacion);
        return;
    }
    const QString cuenta = QString::number(cboCuenta->currentData().toLongLong());
    clsIVA iva;
    if (optVentas->isChecked()) iva.GetCitiVentas(dtpMes->date(), cuenta);
    else iva.GetCitiCompras(dtpMes->date(), cuenta);
}

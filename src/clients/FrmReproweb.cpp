/*
 * Downloads a published list of tax ids to a local copy and shows the lines that
 * clsClientes::Reproweb returns for that file and the chosen period. Each activation of the window
 * runs Descargar and, if it succeeds, Procesar; the buttons choose another file or repeat the
 * processing by hand. The steps are joined by the path in TxtData[0], which Descargar and
 * ElegirArchivo write and Procesar reads. The constructor only builds the controls; showEvent sets
 * up the detection of activations, because it needs the window already placed in its frame.
 */
#include "clients/FrmReproweb.h"
#include "clients/basPadron.h"
#include "clients/clsClientes.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/basError.h"
#include "core/base/basWeb.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>

ERP_REGISTRAR {
    basPadron::RegistrarVentana(QStringLiteral("FrmReproweb"), [] { return new FrmReproweb(); });
    // El botón "ReproWeb" del padrón: el archivo de los responsables inscriptos del mes.
    basPadron::Rutinas().Registrar(QStringLiteral("Reproweb2"), [](clsClientes& c, const QVariant& periodo) {
        c.Reproweb2(periodo.toDate());
    });
}

namespace {

const QString NombreReproweb = QStringLiteral("FrmReproweb");

int PxReproweb(int twips) { return twips / basGeneral::TwipsPorPixel; }

} // namespace

const QString FrmReproweb::RutaLista = QStringLiteral("/genericos/facturasApocrifas/download/facacop.txt");

FrmReproweb::FrmReproweb(QWidget* padre) : QWidget(padre) {
    try {
        setObjectName(NombreReproweb);
        setWindowTitle(QStringLiteral("Reproweb"));
        setAttribute(Qt::WA_DeleteOnClose);
        // Ventana común (se agranda): los controles en una grilla y la lista ocupando el resto.
        auto* grilla = new QGridLayout(this);
        auto etiqueta = [this, grilla](const QString& texto, int fila, QWidget* control) {
            auto* l = new QLabel(texto, this);
            l->setBuddy(control);
            grilla->addWidget(l, fila, 0);
        };
        // Creates the button and stores it under its index, but does not place it; the caller adds
        // it to the grid. The clicks are connected by that index further down: 0 closes, 1 chooses
        // the file and 2 processes.
        auto boton = [this](int indice, const QString& titulo) {
            auto* b = new QPushButton(titulo, this);
            b->setObjectName(QStringLiteral("CmdData"));
            b->setProperty("Index", indice);
            CmdData[size_t(indice)] = b;
            return b;
        };
        TxtData[0] = new QLineEdit(this);
        TxtData[0]->setObjectName(QStringLiteral("TxtData"));
        TxtData[0]->setProperty("Index", 0);
        etiqueta(QStringLiteral("Archivo"), 0, TxtData[0]);
        grilla->addWidget(TxtData[0], 0, 1, 1, 3);
        grilla->addWidget(boton(1, QStringLiteral("...")), 0, 4);

        DTPData[0] = new QDateEdit(this);
        DTPData[0]->setObjectName(QStringLiteral("DTPData"));
        DTPData[0]->setProperty("Index", 0);
        // The box shows month and year, but its date still carries a day, and Procesar passes the
        // whole date on.
        DTPData[0]->setDisplayFormat(QStringLiteral("MM/yyyy"));
        DTPData[0]->setCalendarPopup(true);
        DTPData[0]->setDate(Entorno::Ahora().date());
        etiqueta(QStringLiteral("Periodo"), 1, DTPData[0]);
        grilla->addWidget(DTPData[0], 1, 1);
        grilla->addWidget(boton(2, QStringLiteral("Procesar")), 1, 2);
        // Column 3 takes the spare width, so the file box, which spans columns 1 to 3, grows while
        // the period and its button keep their size.
        grilla->setColumnStretch(3, 1);

        lst[0] = new QListWidget(this);
        lst[0]->setObjectName(QStringLiteral("lst"));
        lst[0]->setProperty("Index", 0);
        // Los renglones son de ancho fijo (la observación ocupa 50 lugares).
        lst[0]->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        grilla->addWidget(lst[0], 2, 0, 1, 5);
        grilla->setRowStretch(2, 1);
        grilla->addWidget(boton(0, QStringLiteral("Salir")), 3, 4);

        connect(CmdData[0], &QPushButton::clicked, this, &QWidget::close);
        connect(CmdData[1], &QPushButton::clicked, this, [this] {
            try { ElegirArchivo(); }
            ERP_MANEJAR(NombreReproweb + QStringLiteral(".CmdData_Click"))
        });
        connect(CmdData[2], &QPushButton::clicked, this, [this] {
            try { Procesar(); }
            ERP_MANEJAR(NombreReproweb + QStringLiteral(".CmdData_Click"))
        });
    }
    ERP_MANEJAR(NombreReproweb + QStringLiteral(".Form_Load"))
}

QSize FrmReproweb::sizeHint() const { return {PxReproweb(9000), PxReproweb(6300)}; }

void FrmReproweb::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Later show events must not connect the signals again, or a single activation would run the
    // download several times.
    if (conectada_) return;
    conectada_ = true;
    // Activaciones: el marco de la ventana principal elegido entre las otras ventanas del programa
    // o, suelta, su ventana con el foco después de otra que no es un mensaje. Cerrar un mensaje
    // propio no es una activación. La primera es la de ahora, apenas se dibuja.
    sub_ = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (QMdiArea* area = sub_ ? sub_->mdiArea() : nullptr) {
        // Starting from this window keeps the activation that comes with showing it from counting
        // as a return; the timer at the end takes care of that first one.
        anterior_ = sub_;
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
            // A null window means that the area lost its active one. Ignoring it leaves anterior_
            // unchanged, so losing and regaining activation with no other window in between does
            // not count as coming back.
            if (!w) return;
            const bool volvio = w == sub_ && anterior_ != sub_;
            anterior_ = w;
            if (volvio) Activada();
        });
    } else {
        ultimaVentana_ = windowHandle();
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
            // Modal windows and popups are not recorded: going from this window to a message and
            // back leaves ultimaVentana_ on this window, so volvio is false. The popup test
            // compares the whole value because Qt::Popup includes the bit of Qt::Window, and a
            // plain test would also match ordinary windows.
            if (!w || w->modality() != Qt::NonModal || (w->flags() & Qt::Popup) == Qt::Popup) return;
            const bool volvio = w == windowHandle() && ultimaVentana_ != w;
            ultimaVentana_ = w;
            if (volvio) Activada();
        });
    }
    QTimer::singleShot(0, this, [this] { Activada(); });
}

void FrmReproweb::Activada() {
    // A message shown while attending can let events through and bring another activation; this
    // flag discards it. The guard lowers the flag on every way out, exceptions included.
    if (atendiendo_) return;
    atendiendo_ = true;
    const auto fin = qScopeGuard([this] { atendiendo_ = false; });
    try {
        // After a failed download the list is not processed by itself; the user can still press
        // the button with whatever path is in the box.
        if (Descargar()) Procesar();
    }
    ERP_MANEJAR(NombreReproweb + QStringLiteral(".Form_Activate"))
}

bool FrmReproweb::Descargar() {
    const QString copia = clsClientes::ArchivoListaReproweb();
    // Lo que falla deja la copia anterior como estaba; "Procesar" la usa si está.
    auto fallo = [&](const QString& mensaje) {
        // The earlier copy is offered only if the box is empty, so a path typed or chosen by the
        // user survives a failure.
        if (TxtData[0]->text().trimmed().isEmpty() && QFileInfo::exists(copia)) TxtData[0]->setText(QDir::toNativeSeparators(copia));
        basUsuarios::MostrarMensaje(mensaje, Dialogos::Exclamacion);
        return false;
    };
    const QString servidor = basGeneral::OpcionInstalacion(QStringLiteral("ServidorReproweb")).trimmed();
    const QString url = servidor.isEmpty() ? QString() : basWeb::UrlHttps(servidor, RutaLista);
    if (url.isEmpty()) return fallo(QStringLiteral("No está configurado el servidor de la lista"));

    basWeb::Pedido p;
    p.url = url;
    p.soloHttps = true;
    p.segundos = 120;
    p.maximoBytes = 64 * 1024 * 1024;
    p.archivoCA = basGeneral::OpcionInstalacion(QStringLiteral("ArchivoCAReproweb")).trimmed();
    const basWeb::Respuesta r = basWeb::Transferir(p);
    // A body with nothing but blanks counts as a failure even with a good status, so it never
    // replaces the earlier copy.
    if (!r.Ok() || r.cuerpo.trimmed().isEmpty()) {
        QString detalle = r.error;
        // The transfer's own error comes first. Without one, a complete answer gives the empty
        // list notice for codes 200 to 299 and otherwise the code, such as "HTTP 404"; an
        // incomplete answer adds no detail.
        if (detalle.isEmpty() && r.completa) detalle = r.codigo >= 200 && r.codigo < 300 ? QStringLiteral("la lista llegó vacía")
                                                                                       : QStringLiteral("HTTP %1").arg(r.codigo);
        return fallo(QStringLiteral("No se pudo descargar la lista de la AFIP") +
                     (detalle.isEmpty() ? QString() : QStringLiteral(" (") + detalle + QLatin1Char(')')));
    }

    QDir().mkpath(QFileInfo(copia).absolutePath());
    QSaveFile f(copia);
    const QByteArray contenido = r.cuerpo + "\r\n";
    // QSaveFile writes to a temporary file and replaces the copy on commit(), so a failed open, a
    // short write or a failed commit leaves the old one in place. A folder that could not be
    // created also shows up here, when opening.
    if (!f.open(QIODevice::WriteOnly) || f.write(contenido) != contenido.size() || !f.commit())
        return fallo(QStringLiteral("No se pudo guardar la lista de la AFIP en ") + QDir::toNativeSeparators(copia));
    // From here on the box points to the fresh copy, in place of any path it had before.
    TxtData[0]->setText(QDir::toNativeSeparators(copia));
    return true;
}

void FrmReproweb::Procesar() {
    // Cleared before anything can stop the run, so an empty path or a failure does not leave the
    // lines of an earlier file on view.
    lst[0]->clear();
    const QString archivo = TxtData[0]->text().trimmed();
    if (archivo.isEmpty()) return;
    clsClientes clientes;
    lst[0]->addItems(clientes.Reproweb(QDir::fromNativeSeparators(archivo), DTPData[0]->date()));
}

void FrmReproweb::ElegirArchivo() {
    const QString actual = TxtData[0]->text().trimmed();
    // The dialog starts in the folder of the current file or, with an empty box, in the program's.
    // Cancelling returns an empty text and leaves the path as it was.
    const QString elegido = Dialogos::Archivo(QStringLiteral("Lista de CUIT apócrifos"),
                                              actual.isEmpty() ? basGeneral::AppPath() : QFileInfo(actual).absolutePath(),
                                              QStringLiteral("Archivos de texto (*.txt)|*.txt|Todos los archivos (*.*)|*.*"));
    if (!elegido.isEmpty()) TxtData[0]->setText(QDir::toNativeSeparators(elegido));
}

/*
 * Turns a tool picked from a list, or a text typed in a box, into an action: a fixed command, a
 * registered word or another window opened by its name. It also carries the database update, where
 * a document from the web or from a file meets in Actualizar, which checks signature, content and
 * version, asks the user, changes to the administrator connection and runs the commands one by
 * one. The saved connection string and the administrator flag are shared by that path: ConectarSA
 * sets them, and ConectarUsuarioFijo has to follow so that the program goes back to its usual
 * connection. Backup, skin change and the test of the AFIP service hang from the same window.
 */
#include "core/principal/FrmUtilerias.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/LectorRenglones.h"
#include "core/sesion/Globales.h"
#include "core/datos/basConexiones.h"
#include "core/base/basError.h"
#include "core/sesion/basGeneral.h"
#include "core/principal/basMain.h"
#include "core/base/basWeb.h"
#include "core/ayudas/Progreso.h"
#include "core/principal/Palabras.h"
#include "core/sesion/basUsuarios.h"
#include "core/principal/basBackup.h"
#include "core/sesion/clsSistema.h"
#include "platform/XmlSeguro.h"
#include <QApplication>
#include <algorithm>
#include <QComboBox>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <sodium.h>

namespace {

// Both hooks are filled from outside through the Set functions and may still be empty, so they are
// tested before each call. Without this one, MuestraForma can bring forward a window already open
// but returns null instead of creating a new one.
FrmUtilerias::AbrirVentanaAutorizada g_abrirVentana;
// When this is empty, CambiarSkin reads the chosen file itself and applies it as a style sheet to
// the main window.
FrmUtilerias::CambiarAspecto g_cambiarAspecto;

// Joined to the configured server to form the download address; the signature is requested at that
// same address with ".sig" added.
const QString RutaDocumento = QStringLiteral("/Actualizacion/ACTUALIZA_TABLAS.xml");
const QString ErrorXmlWeb = QStringLiteral("Se produjo una excepción al tratar obtener el XML de la WEB. ");
// Lo más grande que es el documento de actualización, bajado o leído de un archivo.
constexpr qint64 BytesDocumento = 16 * 1024 * 1024;
// El documento de actualización viene de afuera (firmado): se lee por XmlSeguro, en UTF-8 o UTF-16
// (o una de un byte declarada), sin DTD, de pocos niveles y atributos.
const XmlSeguro::Reglas ReglasActualizacion{64, 64, true, QStringLiteral("los documentos de actualización"),
                                            QStringLiteral("ningún documento de actualización"), QStringLiteral("un documento de actualización")};

/// El documento de actualización leído: la versión de su elemento raíz y el texto de cada GO (en el
/// orden del documento, los vacíos no), o por qué no se leyó.
struct DocumentoActualizacion {
    // Empty when the root has no version or one with another form; Actualizar then refuses the
    // document.
    QString version;
    // Each text is later run in a transaction of its own, in this order.
    QStringList comandos;
    // When this has text, the other two fields have been emptied.
    QString error;
};

// Walks the document once as a stream. The first element found is taken as the root, whatever its
// name, and gives the version; the GO elements, at any depth, give the commands.
DocumentoActualizacion LeerDocumentoActualizacion(const QByteArray& documento) {
    DocumentoActualizacion d;
    XmlSeguro::Lector x(documento, ReglasActualizacion);
    bool raiz = true;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        if (raiz) {
            raiz = false;
            const QString v = x.attributes().value(QStringLiteral("version")).toString().trimmed();
            // Accepts numbers joined by dots, such as "2" or "2.10.3", and rejects "v2" or "2.".
            // The limit of nine digits per group means that CompararVersiones can convert each
            // group without overflow.
            static const QRegularExpression valida(QStringLiteral(R"(^\d{1,9}(\.\d{1,9})*$)"));
            if (valida.match(v).hasMatch()) d.version = v;
        }
        if (x.name() != QLatin1String("GO")) continue;
        // Text inside nested elements is joined to the command. The call reads up to the closing
        // GO, so a GO placed inside another does not become a second command.
        const QString t = x.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        if (!t.isEmpty()) d.comandos << t;
    }
    // An error can appear after several GO have already been collected, for instance in a
    // truncated document. Version and commands are dropped together so that no partial list
    // reaches the caller.
    if (x.hasError()) {
        d.error = QStringLiteral("El documento de actualización ") + x.Motivo();
        d.comandos.clear();
        d.version.clear();
    }
    return d;
}
// Dónde queda la versión de la última actualización aplicada: una fila de las opciones de la
// instalación de la empresa (OpcionesInstalacion), en la misma base que cambian los comandos.
const QString OpcionActualizacion = QStringLiteral("ActualizacionWeb");
// Together with the name above it locates the row, both in UltimaVersionAplicada and in the
// transaction of Actualizar. If either text changed, versions already applied would no longer be
// found and could run again.
const QString ClaveVersion = QStringLiteral("Version");
const QString UrlAfipHomologacion = QStringLiteral("https://wswhomo.afip.gov.ar/wsfev1/service.asmx");
const QString UrlAfipProduccion = QStringLiteral("https://servicios1.afip.gov.ar/wsfev1/service.asmx");

// Valor numérico del principio de un texto (como Val): "12abc" da 12, "S" da 0.
qint64 ValorNumerico(const QString& texto) {
    // Leading blanks and a sign are accepted, so " -7x" gives -7. A number that does not fit in 64
    // bits gives 0, as toLongLong does on overflow.
    static const QRegularExpression re(QStringLiteral(R"(^\s*([-+]?\d+))"));
    const auto m = re.match(texto);
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

// Recognizes the main window by its MDI area, since other QMainWindow objects could be open.
// Returns null when there is none, and the callers check for it.
QMainWindow* VentanaPrincipal() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMainWindow*>(w); m && m->findChild<QMdiArea*>()) return m;
    return nullptr;
}

void Traer(QWidget* w) {
    basGeneral::TraerAlFrente(w);
    w->activateWindow();
}

// Espera a que la ventana se cierre (la muestra "modal" para quien la pidió).
void EsperarCierre(QWidget* w) {
    // The window may destroy itself on closing. QPointer then becomes null, and neither the timer
    // nor the caller touches a deleted object.
    QPointer<QWidget> p(w);
    QEventLoop bucle;
    QTimer reloj;
    QObject::connect(&reloj, &QTimer::timeout, &bucle, [&] {
        if (!p || !p->isVisible()) bucle.quit();
    });
    // The wait polls ten times a second instead of relying on a signal, so it ends both when the
    // window is destroyed and when it is just hidden. The local loop keeps attending events
    // meanwhile, so the window stays usable.
    reloj.start(100);
    // If the window is already closed or hidden, the loop is not entered.
    if (p && p->isVisible()) bucle.exec();
}

// Prueba la conexión en uso: vuelve a leer la fila de parámetros y lee los de la base de seguridad.
void ProbarConexion() {
    // There is no result to look at: ConectarSA and ConectarUsuarioFijo take a normal return as a
    // working connection and an exception as a failed one.
    clsSistema& s = Sistema();
    s.AbrirRs();
    basConexiones::GetRs(QStringLiteral("SELECT * FROM Parametros"), {}, false, s.strBaseSistema.trimmed());
}

} // namespace

// ---------------------------------------------------------------- enlaces

void FrmUtilerias::SetAbrirVentanaAutorizada(AbrirVentanaAutorizada f) { g_abrirVentana = std::move(f); }
void FrmUtilerias::SetCambiarAspecto(CambiarAspecto f) { g_cambiarAspecto = std::move(f); }
// Does nothing while no hook has been set.
void FrmUtilerias::AplicarAspecto(const QString& archivo) {
    if (g_cambiarAspecto) g_cambiarAspecto(archivo);
}

// The registry is created on the first call, so code that registers commands during program start
// finds it built, whatever the order in which the units are initialized.
RegistroNombres<FrmUtilerias::Comando>& FrmUtilerias::Comandos() {
    static RegistroNombres<Comando> r;
    return r;
}

// ---------------------------------------------------------------- la ventana

QStringList FrmUtilerias::Herramientas() {
    // These texts are also the keys that EjecutarHerramienta compares exactly. Changing one here
    // without changing it there leaves that entry without effect.
    return {QStringLiteral("Reportes y Listados"),     QStringLiteral("Copia de Seguridad (BackUp)"),
            QStringLiteral("Ejecutar Actualizaciones"), QStringLiteral("Registrar OCX"),
            QStringLiteral("Parametros Facturador"),    QStringLiteral("Cambiar Skin"),
            QStringLiteral("Comandos para Ejecutar"),   QStringLiteral("Actualizar Sistema por la WEB"),
            QStringLiteral("Asistencia Remota"),        QStringLiteral("Acerca de...")};
}

FrmUtilerias::FrmUtilerias(QWidget* padre) : QWidget(padre) {
    // MuestraForma finds open windows by their object name, so this has to match the name
    // registered at the end, apart from case.
    setObjectName(QStringLiteral("FrmUtilerias"));
    setWindowTitle(QStringLiteral("Utilerías"));
    // A child widget does not paint its own background by default; without this the white set in
    // the palette would not show inside the main window.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* dibujo = new QLabel(this);
    dibujo->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(64, 64));
    dibujo->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* lblHerramientas = new QLabel(QStringLiteral("Herramientas"), this);
    CmbForms = new QComboBox(this);
    CmbForms->setObjectName(QStringLiteral("CmbForms"));
    auto* lblFormularios = new QLabel(QStringLiteral("Ejecutar Formularios"), this);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Command1 = new QPushButton(QStringLiteral("Ejecutar"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Salir"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(lblHerramientas);
    derecha->addWidget(CmbForms);
    derecha->addSpacing(8);
    derecha->addWidget(lblFormularios);
    derecha->addWidget(Text1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(Command1);
    botones->addWidget(Command2);
    derecha->addLayout(botones);
    derecha->addStretch();
    auto* todo = new QHBoxLayout(this);
    todo->addWidget(dibujo);
    todo->addLayout(derecha, 1);
    // Borde fijo, como una ventana de herramientas.
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));

    CmbForms->addItems(Herramientas());
    // The combo box has no signal for Enter like the returnPressed of the text box, so its keys
    // are watched in eventFilter.
    CmbForms->installEventFilter(this);
    connect(Text1, &QLineEdit::returnPressed, this, [this] { Ejecutar(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Ejecutar(); });
    connect(Command2, &QPushButton::clicked, this, [this] {
        try {
            // Inside the main window the widget lives in an MDI frame, and it is the frame that
            // has to be closed; as a separate window it closes itself.
            if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
            else close();
        }
        ERP_MANEJAR(QStringLiteral("FrmUtilerias.Command2_Click"))
    });
}

void FrmUtilerias::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Qt sends this event each time the window is shown again. Centering just the first time keeps
    // the place where the user has moved it.
    if (centrada_) return;
    centrada_ = true;
    try {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            // Hija de la ventana principal: se centra en su área, 1100 twips arriba del centro.
            if (QWidget* area = sub->parentWidget()) {
                const QSize t = sub->frameGeometry().size();
                // In an area 1000 pixels wide, a frame of 440 goes to x = (1000 - 440) / 2 = 280.
                // When the frame is larger than the area the result would be negative, and the
                // lower limit of 0 keeps its top left corner in view.
                sub->move(std::max(0, (area->width() - t.width()) / 2),
                          std::max(0, (area->height() - t.height()) / 2 - 1100 / basGeneral::TwipsPorPixel));
            }
        } else if (isWindow()) {
            basGeneral::CentrarFormulario(this, 0, 0);
        }
    }
    ERP_MANEJAR(QStringLiteral("FrmUtilerias.Form_Load"))
}

bool FrmUtilerias::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto == CmbForms && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            Ejecutar();
            // Returning true consumes the key, so the combo box does not also react to it after
            // the tool has run.
            return true;
        }
    }
    return QWidget::eventFilter(objeto, e);
}

// With the text box empty it runs the tool chosen in the combo box; otherwise the text is tried as
// a fixed command, then as a registered word and last as a window name. "AFIP" is accepted in
// upper or lower case and with blanks around it, while "SQL_" has to be in capitals at the very
// start of the text.
void FrmUtilerias::Ejecutar() {
    try {
        const QString texto = Text1->text();
        const QString limpio = texto.trimmed();
        const QString comando = limpio.toUpper();
        // Los comandos fijos y las herramientas de la caja piden el derecho de esta ventana al usuario
        // que ingresó ahora (la pudo abrir otro antes de "Cerrar Cesión"); las palabras registradas
        // piden el de su ítem y las ventanas el suyo al abrirse.
        if (limpio.isEmpty()) {
            basUsuarios::ExigirDerecho(QStringLiteral("usar \"%1\"").arg(CmbForms->currentText()), this);
            EjecutarHerramienta(CmbForms->currentText());
            return;
        }
        if (comando == QLatin1String("AFIP") || texto.startsWith(QLatin1String("SQL_")))
            basUsuarios::ExigirDerecho(QStringLiteral("ejecutar \"%1\"").arg(limpio), this);
        if (comando == QLatin1String("AFIP")) {
            if (ServidorAfipActivo())
                Dialogos::Mensaje(QStringLiteral("Servido de Afip activo"), Dialogos::Exclamacion);
            else
                Dialogos::Mensaje(QStringLiteral("Su equipo no está conectado a Internet o El servidor de Afip NO se "
                                                 "encuentra en funcionamiento"),
                                  Dialogos::Critico);
        } else if (texto.startsWith(QLatin1String("SQL_"))) {
            // The handler is looked up by the prefix alone but receives the whole text, prefix
            // included. A handler that is not registered and one that returns false give the same
            // message.
            const Comando* c = Comandos().Buscar(QStringLiteral("SQL_"));
            if (c && (*c)(limpio))
                Dialogos::Mensaje(QStringLiteral("Comando ejecutado con éxito"), Dialogos::Informacion);
            else
                Dialogos::Mensaje(QStringLiteral("Comando inválido"), Dialogos::Critico);
        } else if (!Palabras::Correr(comando)) {
            // Lo que no es un comando ni una palabra registrada ("TASAVIAL", "VERSION", ...) es
            // el nombre de una ventana.
            MuestraForma(texto, true, QStringLiteral("F"), QString());
        }
    } catch (...) {
        // The error is reported first, while it is still the current exception. If it came out
        // with the administrator connection in use, the user's connection is then restored, in a
        // separate try because reconnecting can fail too.
        basError::ManejarError(QStringLiteral("FrmUtilerias.Command1_Click"));
        if (enSA_) {
            try {
                ConectarUsuarioFijo();
            }
            ERP_MANEJAR(QStringLiteral("FrmUtilerias.Command1_Click"))
        }
    }
}

// Chooses by the exact text of the entry. The window tools go through MuestraForma with type "F",
// the only type it opens.
void FrmUtilerias::EjecutarHerramienta(const QString& herramienta) {
    if (herramienta == QLatin1String("Cambiar Skin")) {
        CambiarSkin();
    } else if (herramienta == QLatin1String("Actualizar Sistema por la WEB")) {
        ActualizarPorWeb();
    } else if (herramienta == QLatin1String("Reportes y Listados")) {
        MuestraForma(QStringLiteral("FrmReportes"), true, QStringLiteral("F"), QString());
    } else if (herramienta == QLatin1String("Copia de Seguridad (BackUp)")) {
        CopiaDeSeguridad();
    } else if (herramienta == QLatin1String("Ejecutar Actualizaciones")) {
        ActualizarDesdeArchivo();
    } else if (herramienta == QLatin1String("Registrar OCX")) {
        Dialogos::Mensaje(QStringLiteral("Este sistema no usa componentes OCX: no hace falta registrar ninguno."),
                          Dialogos::Informacion);
    } else if (herramienta == QLatin1String("Parametros Facturador")) {
        // Por la apertura con derechos: la de su propio ítem del menú.
        MuestraForma(QStringLiteral("FrmParametros"), true, QStringLiteral("F"), QString());
    } else if (herramienta == QLatin1String("Comandos para Ejecutar")) {
        MuestraForma(QStringLiteral("FrmComandos"), true, QStringLiteral("F"), QString());
    }
    // "Asistencia Remota" y "Acerca de..." no hacen nada.
}

void FrmUtilerias::CopiaDeSeguridad() {
    const QString titulo = QStringLiteral("Copia de Seguridad (BackUp)");
    const QString carpeta = Dialogos::Carpeta(titulo, basGeneral::RutaLocal(QStringLiteral("C:\\BackUp")));
    // An empty folder means that the user left the dialog without choosing.
    if (carpeta.trimmed().isEmpty()) return;
    QStringList archivos;
    // The copy runs inside the progress window, which is also handed to CopiarBases. A false
    // result is treated as a cancellation, and the list of files is shown just when the copy was
    // completed.
    const bool completa = Progreso::Correr(titulo, [&](Progreso& p) {
        archivos = basGeneral::CopiarBases(carpeta.trimmed(), Entorno::Ahora().date(), &p);
    });
    if (!completa) {
        Dialogos::Mensaje(QStringLiteral("Copia de seguridad cancelada: no se escribió ningún archivo."), Dialogos::Informacion);
        return;
    }
    Dialogos::Mensaje(QStringLiteral("Copia de seguridad terminada. Archivos escritos:\n") + archivos.join(QLatin1Char('\n')),
                      Dialogos::Informacion);
}

// The local counterpart of ActualizarPorWeb: it gathers document and signature from disk and hands
// them to the same Actualizar, so a file passes the same signature and version checks as a
// download.
void FrmUtilerias::ActualizarDesdeArchivo() {
    const QString archivo = Dialogos::Archivo(QStringLiteral("Ejecutar Actualizaciones"), QString(),
                                              QStringLiteral("Documento de actualización (*.xml)|*.xml"));
    if (archivo.trimmed().isEmpty()) return;
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) {
        Dialogos::Mensaje(QStringLiteral("No se pudo leer el archivo ") + archivo, Dialogos::Critico);
        return;
    }
    // La firma va al lado del documento, como en el servidor: el mismo nombre terminado en ".sig".
    if (f.size() > BytesDocumento) {
        Dialogos::Mensaje(LectorRenglones::MensajeGrande(QFileInfo(archivo).fileName(), f.size(), BytesDocumento) +
                              QStringLiteral(": no es un documento de actualización, y no se ejecutó ningún comando."),
                          Dialogos::Critico);
        return;
    }
    // A signature file that is absent or cannot be opened leaves this empty. No message is given
    // here, because Actualizar rejects an empty signature with its own.
    QByteArray firma;
    QFile sig(archivo + QStringLiteral(".sig"));
    if (sig.open(QIODevice::ReadOnly)) firma = sig.read(4096);
    // The read is limited as well, so a file that grows after its size was checked still cannot
    // exceed the maximum in memory.
    Actualizar(f.read(BytesDocumento), firma, QFileInfo(archivo).fileName());
}

void FrmUtilerias::CambiarSkin() {
    const QString archivo = Dialogos::Archivo(QStringLiteral("Cambiar Skin"), QString(), QStringLiteral("Skin (*.skn)"));
    // Leaving the dialog does not change the saved option.
    if (archivo.isEmpty()) {
        if (g_cambiarAspecto) g_cambiarAspecto(QString());   // vuelve a aplicar el actual
        return;
    }
    if (g_cambiarAspecto) {
        g_cambiarAspecto(archivo);
    } else {
        QFile f(archivo);
        if (!f.open(QIODevice::ReadOnly))
            throw ErrorErp(53, QStringLiteral("No se encontró el archivo de aspecto ") + archivo);
        if (QMainWindow* m = VentanaPrincipal()) m->setStyleSheet(QString::fromUtf8(f.readAll()));
    }
    // Saved after the skin has been applied: if the file cannot be opened, the exception above
    // leaves the previous option in place.
    basGeneral::FG_GrabarOpcion(QStringLiteral("Rutas"), QStringLiteral("Skin"), archivo);
}

// ---------------------------------------------------------------- ventanas por nombre

QList<QWidget*> FrmUtilerias::VentanasAbiertas() {
    // Gathers the windows in two passes: first the separate ones, then the contents of the MDI
    // frames. The position in this list matters, because MuestraForma can store it in the window.
    QList<QWidget*> r;
    const auto sueltas = QApplication::topLevelWidgets();
    for (QWidget* w : sueltas) {
        // An MDI frame is skipped here because the second pass collects the widget inside it,
        // which is the one that carries the window's name.
        if (!w->isVisible() || qobject_cast<QMdiSubWindow*>(w)) continue;
        const Qt::WindowType tipo = w->windowType();
        // Leaves out menus, tooltips and other passing top-level widgets.
        if (tipo != Qt::Window && tipo != Qt::Dialog) continue;
        r << w;
    }
    for (QWidget* w : sueltas) {
        auto* m = qobject_cast<QMainWindow*>(w);
        if (!m) continue;
        // Creation order does not change when the user activates another window, so the positions
        // do not depend on which one is in front. Frames without content are skipped, and so are
        // widgets already listed.
        for (QMdiArea* area : m->findChildren<QMdiArea*>())
            for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder))
                if (sub->widget() && !r.contains(sub->widget())) r << sub->widget();
    }
    return r;
}

// Returns the window, or null if the type does not start with F, nothing was opened or an error
// occurred. The last argument has two uses: "S" waits until the window closes, and another text
// that is not empty supplies the number kept in LinkTopic.
QWidget* FrmUtilerias::MuestraForma(const QString& nombre, bool instanciaUnica, const QString& tipo,
                                    const QString& modalOParametro) {
    try {
        if (tipo.left(1).toUpper() != QLatin1String("F")) return nullptr;
        const QString buscado = nombre.trimmed().toLower();
        const bool modal = modalOParametro == QLatin1String("S");
        // A parameter such as "12abc" gives "12". With no parameter the value is the window's
        // position among the open ones, or "-1" if it is not in the list.
        const auto temaEnlace = [&](QWidget* w) {
            if (!modalOParametro.isEmpty()) return QString::number(ValorNumerico(modalOParametro));
            return QString::number(VentanasAbiertas().indexOf(w));
        };

        // Guarded because the window can be destroyed during the modal wait; it is tested again
        // after each wait, and the function then returns null.
        QPointer<QWidget> w;
        for (QWidget* v : VentanasAbiertas())
            if (v->objectName().trimmed().toLower() == buscado) {
                w = v;
                break;
            }
        // When a single instance is not required, the open window is ignored and another one is
        // created below.
        if (w && instanciaUnica) {
            Traer(w);
            if (modal) EsperarCierre(w);
            if (w) w->setProperty("LinkTopic", temaEnlace(w));
            return w;
        }

        // Una ventana nueva, por la rutina de la barra de menús (derechos, supervisor, preparación).
        QString registrado;
        // The comparison ignores case, but the hook receives the name as it was registered.
        for (const QString& n : Registro::Ventanas().Nombres())
            if (n.toLower() == buscado) registrado = n;
        if (registrado.isEmpty())
            throw ErrorErp(424, QStringLiteral("No hay ninguna ventana llamada \"%1\" en el sistema").arg(nombre.trimmed()));
        if (!g_abrirVentana) return nullptr;
        w = g_abrirVentana(registrado);
        if (!w) return nullptr;
        if (modal) {
            EsperarCierre(w);
            if (w) {
                if (QMainWindow* m = VentanaPrincipal()) w->setWindowIcon(m->windowIcon());
                // The same value that temaEnlace would give, since "S" has no number at its start.
                w->setProperty("LinkTopic", QStringLiteral("0"));
            }
            return w;
        }
        w->setProperty("LinkTopic", temaEnlace(w));
        return w;
    } catch (...) {
        // No exception leaves this function: callers get null, and the user has already seen the
        // message, except for 364, which is passed over in silence.
        const ErrorErp e = Err::Actual();
        if (e.Number == 364) return nullptr;   // la ventana se cerró mientras tanto
        Dialogos::Mensaje(QStringLiteral("No existe Formulario ... ") + QString::number(e.Number) + QStringLiteral(" - ") +
                              e.Description,
                          Dialogos::Critico);
        return nullptr;
    }
}

// ---------------------------------------------------------------- actualización por la WEB

bool FrmUtilerias::FirmaValida(const QByteArray& documento, const QByteArray& firma, const QString& clavePublica) {
    // Returns true just when the signature matches these exact bytes, so the document has to
    // arrive as it was read or downloaded, without converting its text. sodium_init may be called
    // repeatedly: it gives 1 if it was already initialized, and a negative value is the failure.
    if (sodium_init() < 0) return false;
    const QByteArray clave = QByteArray::fromBase64(clavePublica.trimmed().toLatin1());
    // An option that is empty or badly copied decodes to another length and ends here, before
    // libsodium reads a full key from the buffer.
    if (clave.size() != crypto_sign_PUBLICKEYBYTES) return false;
    QByteArray f = firma;
    // The signature can come as its 64 raw bytes or as base64 text, which takes 88 characters. A
    // length other than 64 is tried as base64, and the decoded size is checked again.
    if (f.size() != crypto_sign_BYTES) f = QByteArray::fromBase64(firma.trimmed());
    if (f.size() != crypto_sign_BYTES) return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(f.constData()),
                                       reinterpret_cast<const unsigned char*>(documento.constData()),
                                       static_cast<unsigned long long>(documento.size()),
                                       reinterpret_cast<const unsigned char*>(clave.constData())) == 0;
}

// An empty list can mean a document without commands or one that could not be read; the text left
// in error tells them apart. The pointer may be null if the caller does not need it.
QStringList FrmUtilerias::PartirComandos(const QByteArray& documento, QString* error) {
    DocumentoActualizacion d = LeerDocumentoActualizacion(documento);
    if (error) *error = d.error;
    return d.comandos;
}

void FrmUtilerias::ActualizarPorWeb() {
    const QString servidor = basGeneral::OpcionInstalacion(QStringLiteral("ServidorActualizacion")).trimmed();
    const QString clave = basGeneral::OpcionInstalacion(QStringLiteral("ClavePublicaActualizacion")).trimmed();
    // Both options are required before connecting, because without the key the downloaded document
    // could not be verified.
    if (servidor.isEmpty() || clave.isEmpty()) {
        Dialogos::Mensaje(QStringLiteral("La actualización por la WEB no está habilitada en esta instalación: faltan el "
                                         "servidor de actualizaciones y su clave pública en la configuración."),
                          Dialogos::Informacion);
        return;
    }
    const QString url = basWeb::UrlHttps(servidor, RutaDocumento);
    if (url.isEmpty()) {
        Dialogos::Mensaje(QStringLiteral("El servidor de actualizaciones de la configuración debe ser una dirección https."),
                          Dialogos::Critico);
        return;
    }
    basWeb::Pedido p;
    p.url = url;
    p.soloHttps = true;
    p.segundos = 60;
    p.maximoBytes = BytesDocumento;
    // The certificate file, the time limit and the https requirement stay in the request and also
    // apply to the signature download below.
    p.archivoCA = basGeneral::OpcionInstalacion(QStringLiteral("ArchivoCAActualizacion")).trimmed();
    const basWeb::Respuesta documento = basWeb::Transferir(p);
    if (!documento.Ok()) {
        Dialogos::Mensaje(ErrorXmlWeb + documento.error,
                          Dialogos::Critico);
        return;
    }
    p.url = url + QStringLiteral(".sig");
    p.maximoBytes = 4096;
    const basWeb::Respuesta firma = basWeb::Transferir(p);
    // A signature that could not be downloaded goes on as empty, and Actualizar refuses the
    // document. Leaving out the file name selects the messages for the web.
    Actualizar(documento.cuerpo, firma.Ok() ? firma.cuerpo : QByteArray());
}

// Returns how many commands were completed, which can be 0, or -1 if it stopped before running
// them. The checks that need nothing from the user come first; the question and the
// administrator's password come after them.
int FrmUtilerias::Actualizar(const QByteArray& documento, const QByteArray& firma, const QString& archivo) {
    const QString errorXml = archivo.isEmpty() ? ErrorXmlWeb : QStringLiteral("Se produjo una excepción al leer el XML del archivo. ");
    const QString clave = basGeneral::OpcionInstalacion(QStringLiteral("ClavePublicaActualizacion")).trimmed();
    // The signature is checked before the XML is read, so a document without a valid one is never
    // interpreted.
    if (!FirmaValida(documento, firma, clave)) {
        Dialogos::Mensaje(QStringLiteral("El documento de actualización no trae una firma válida del servidor de "
                                         "actualizaciones: no se ejecutó ningún comando."),
                          Dialogos::Critico);
        return -1;
    }
    QString error;
    const QStringList comandos = PartirComandos(documento, &error);
    if (!error.isEmpty()) {
        Dialogos::Mensaje(errorXml + error, Dialogos::Critico);
        return -1;
    }
    if (comandos.isEmpty()) {
        Dialogos::Mensaje(QStringLiteral("No se encuentran actualizaciones disponibles"), Dialogos::Informacion);
        return -1;
    }
    // Una actualización corre una sola vez: su versión tiene que ser más nueva que la última aplicada.
    const QString version = VersionDocumento(documento);
    if (version.isEmpty()) {
        Dialogos::Mensaje(QStringLiteral("El documento de actualización no trae su número de versión: no se ejecutó "
                                         "ningún comando."),
                          Dialogos::Critico);
        return -1;
    }
    // An equal version also counts as applied: with 2.10 stored, both 2.10 and 2.9 are refused and
    // 2.11 goes on. If no version is stored, the document is accepted.
    auto yaAplicada = [&](const QString& ultima) {
        if (ultima.isEmpty() || CompararVersiones(version, ultima) > 0) return false;
        Dialogos::Mensaje(QStringLiteral("La actualización %1 no es más nueva que la última aplicada (%2): no se ejecutó "
                                         "ningún comando.")
                              .arg(version, ultima),
                          Dialogos::Exclamacion);
        return true;
    };
    // This early check spares the question and the password when there is nothing to do. It does
    // not replace the one inside the transaction, because another computer may apply the document
    // while the dialogs are open.
    if (yaAplicada(UltimaVersionAplicada())) return -1;
    const QString pregunta = QStringLiteral("El documento de actualización trae %1 comandos.\n").arg(comandos.size()) +
                             (archivo.isEmpty() ? QStringLiteral("Está por actualizar la Base de Datos por Internet. Continua?...")
                                                : QStringLiteral("Está por actualizar la Base de Datos con el archivo %1. Continua?...")
                                                      .arg(archivo));
    if (Dialogos::Mensaje(pregunta, Dialogos::SiNo | Dialogos::Pregunta) != Dialogos::RespSi) return -1;
    // Once this succeeds, each way out below goes through ConectarUsuarioFijo. When it fails,
    // ConectarSA has already left the user's connection string in place.
    if (!ConectarSA()) {
        Dialogos::Mensaje(QStringLiteral("No se Actualizá la Base de Datos. No se pudo cambiar a SA"), Dialogos::Critico);
        return -1;
    }
    // La versión se anota antes de correr los comandos, con el candado de escritura: dos equipos
    // que corren el mismo documento a la vez no lo aplican dos veces.
    try {
        basConexiones::Transaccion t;
        // Read again within the transaction that will write it, so the comparison and the change
        // form a single step.
        Recordset rs = basConexiones::GetRsT(
            QStringLiteral("SELECT Valor FROM OpcionesInstalacion WHERE Nombre = ? AND Clave = ?"), {OpcionActualizacion, ClaveVersion});
        const QString ultima = rs.Eof() ? QString() : rs.Valor(0).toString().trimmed();
        if (yaAplicada(ultima)) {
            t.Rollback();
            ConectarUsuarioFijo();
            return -1;
        }
        // The first update of an installation finds no row and inserts it; later ones change the
        // same row.
        if (rs.Eof())
            basConexiones::Ejecutar(QStringLiteral("INSERT INTO OpcionesInstalacion (Nombre, Clave, Valor) VALUES (?, ?, ?)"),
                                    {OpcionActualizacion, ClaveVersion, version});
        else
            basConexiones::Ejecutar(QStringLiteral("UPDATE OpcionesInstalacion SET Valor = ? WHERE Nombre = ? AND Clave = ?"),
                                    {version, OpcionActualizacion, ClaveVersion});
        // From here on the document counts as applied, even if some of its commands fail
        // afterwards.
        t.Commit();
    } catch (...) {
        // The error is copied before reconnecting, because ConectarUsuarioFijo handles exceptions
        // of its own; the report then uses the copy.
        const ErrorErp e = Err::Actual();
        ConectarUsuarioFijo();
        basError::ManejarError(e, QStringLiteral("FrmUtilerias.Actualizar"), 0);
        return -1;
    }
    actualizaciones_ = 0;
    // " sistemas..Tabla" del documento es una tabla de la base de seguridad de esta instalación.
    const QString prefijo = QStringLiteral(" ") + Sistema().strBaseSistema.trimmed() + QStringLiteral(".");
    // With a security database called "seg", "FROM sistemas..Usuarios" becomes "FROM
    // seg.Usuarios". The match needs the space before it and lower case. The loop takes each
    // command by value because replace modifies it.
    for (QString c : comandos) EjecutarComando(c.replace(QStringLiteral(" sistemas.."), prefijo));
    ConectarUsuarioFijo();
    // Shows completed commands against the total, so a difference between the two numbers is the
    // sign that some were undone.
    Dialogos::Mensaje(QStringLiteral("Se realizaron ") + QString::number(actualizaciones_) +
                          QStringLiteral(" actualizaciones de ") + QString::number(comandos.size()),
                      Dialogos::Informacion);
    return actualizaciones_;
}

QString FrmUtilerias::VersionDocumento(const QByteArray& documento) { return LeerDocumentoActualizacion(documento).version; }

// Compares group by group as numbers, not as text: "2.10" is newer than "2.9" because 10 > 9.
// Groups that one side lacks count as 0, so "2" and "2.0" are equal. Gives -1, 0 or 1.
int FrmUtilerias::CompararVersiones(const QString& a, const QString& b) {
    const QStringList x = a.split(QLatin1Char('.')), y = b.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
        const qint64 m = i < x.size() ? x[i].toLongLong() : 0, n = i < y.size() ? y[i].toLongLong() : 0;
        if (m != n) return m < n ? -1 : 1;
    }
    return 0;
}

// Empty means that no version has been stored yet.
QString FrmUtilerias::UltimaVersionAplicada() {
    Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT Valor FROM OpcionesInstalacion WHERE Nombre = ? AND Clave = ?"),
                                        {OpcionActualizacion, ClaveVersion});
    return rs.Eof() ? QString() : rs.Valor(0).toString().trimmed();
}

void FrmUtilerias::EjecutarComando(const QString& sql) {
    try {
        // One transaction per command: a failure undoes just that command and keeps those before
        // it.
        basConexiones::Transaccion t;
        basConexiones::Ejecutar(sql.trimmed());
        t.Commit();
        // Counted after the commit, so a command that fails on closing its transaction is not
        // included.
        ++actualizaciones_;
    } catch (...) {
        // Un comando que falla se deshace (lo hace la guardia) y la actualización sigue.
    }
}

bool FrmUtilerias::ConectarSA() {
    // Kept before anything is changed; this is the string that ConectarUsuarioFijo puts back.
    cadenaUsuario_ = basConexiones::strConexion;
    if (!basConexiones::EsPostgres()) {
        // SQLite no tiene usuario administrador: los comandos corren en la conexión del programa.
        enSA_ = true;
        return true;
    }
    const QString usuario = basGeneral::OpcionInstalacion(QStringLiteral("UsuarioAdministrador")).trimmed();
    if (usuario.isEmpty()) return false;
    // Driver, server and database are taken from the current connection, so the administrator
    // enters the same database and just the user and password differ.
    const basConexiones::Cadena c = basConexiones::Cadena::Leer(cadenaUsuario_);
    QString error;
    int intentos = 0;
    while (intentos < 3) {
        const Dialogos::ResultadoEntrada r =
            Dialogos::Entrada(QStringLiteral("Ingere la contraseña del SA..."), QString(), QString(), true);
        // Cancelling ends the attempts without counting as one.
        if (!r.aceptado) break;
        // Counted before looking at the text, so an empty answer uses up one of the three
        // attempts.
        ++intentos;
        // Nunca se intenta entrar con la contraseña vacía.
        if (r.texto.isEmpty()) {
            error = QStringLiteral("La contraseña no puede quedar vacía.");
            continue;
        }
        basConexiones::strConexion = basConexiones::ArmarCadena(c.driver, c.server, usuario, r.texto, c.database);
        try {
            // Assigning the string does not prove the password; this query does, and the flag is
            // set after it succeeds.
            ProbarConexion();
            enSA_ = true;
            return true;
        } catch (...) {
            error = Err::Actual().Description;
            // The user's string is restored before the connections are closed, so whatever is
            // opened next no longer uses the rejected password.
            basConexiones::strConexion = cadenaUsuario_;
            basConexiones::CerrarConexiones();
        }
    }
    basConexiones::strConexion = cadenaUsuario_;
    // Someone who cancels at the first question gets no connection error. Otherwise the text shows
    // the number of attempts and the reason of the last one.
    if (intentos > 0)
        Dialogos::Mensaje(QStringLiteral("Se produjo un error en conexión con usuario 'SA' (Intentos:") +
                              QString::number(intentos) + QStringLiteral("/3). ") + error,
                          Dialogos::Critico);
    return false;
}

// Undoes ConectarSA, and can also be called when the administrator connection was not in use: it
// then resets the string, closes the connections and returns without testing.
bool FrmUtilerias::ConectarUsuarioFijo() {
    // With no saved string, because ConectarSA has not run, the connection is built again from the
    // configuration.
    if (!cadenaUsuario_.isEmpty()) basConexiones::strConexion = cadenaUsuario_;
    else basMain::ArmarConexion();
    // Worked out before the flag is cleared, since it decides whether the connection must be
    // tested. With SQLite the user never changed, so there is nothing to test.
    const bool cambio = enSA_ && basConexiones::EsPostgres();
    enSA_ = false;
    // Las conexiones del administrador se cierran y los datos de las tablas se vuelven a leer
    // (los comandos pudieron cambiarlas).
    basConexiones::CerrarConexiones();
    if (!cambio) return true;
    try {
        ProbarConexion();
        return true;
    } catch (...) {
        Dialogos::Mensaje(QStringLiteral("Se produjo un error en conexión con usuario 'SolvUser'. ") +
                              Err::Actual().Description,
                          Dialogos::Critico);
        // Without the user's connection the program cannot go on, so it ends here with code 1
        // instead of returning false.
        Entorno::Terminar(1);
    }
}

// ---------------------------------------------------------------- AFIP

bool FrmUtilerias::AfipProduccion() {
    // Blanks and case do not matter, but a value other than PRODUCCION, the empty one included,
    // selects the testing service.
    return basGeneral::OpcionInstalacion(QStringLiteral("AfipEntorno")).trimmed().toUpper() == QLatin1String("PRODUCCION");
}

QString FrmUtilerias::UrlServicioAfip(bool produccion) {
    const QString url = (produccion ? basGeneral::OpcionInstalacion(QStringLiteral("AfipUrlProduccion"), UrlAfipProduccion)
                                    : basGeneral::OpcionInstalacion(QStringLiteral("AfipUrlHomologacion"), UrlAfipHomologacion))
                            .trimmed();
    return url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ? url : QString();
}

// Sends the FEDummy request, which asks for the state of the service and carries no credentials,
// and requires the three servers to answer OK. An unusable address, a failed transfer and an
// invalid answer all give the same false.
bool FrmUtilerias::ServidorAfipActivo() {
    try {
        const QString url = UrlServicioAfip(AfipProduccion());
        if (url.isEmpty()) return false;
        basWeb::Pedido p;
        p.url = url.trimmed();
        p.soloHttps = true;
        p.segundos = 20;
        p.maximoBytes = 64 * 1024;
        p.archivoCA = basGeneral::OpcionInstalacion(QStringLiteral("ArchivoCAAfip")).trimmed();
        // The inner quotes are part of the SOAPAction value, as SOAP 1.1 defines that header.
        p.encabezados = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"http://ar.gov.afip.dif.FEV1/FEDummy\""}};
        p.cuerpo = QByteArrayLiteral(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
            "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:ar=\"http://ar.gov.afip.dif.FEV1/\">"
            "<soap:Body><ar:FEDummy/></soap:Body></soap:Envelope>");
        const basWeb::Respuesta r = basWeb::Transferir(p);
        if (!r.Ok()) return false;
        // FEDummyResult: AppServer, DbServer y AuthServer en "OK". La respuesta viene de afuera: se lee
        // con las reglas de las respuestas de la AFIP, y una que no las cumple no dice que el servicio
        // ande.
        XmlSeguro::Lector x(r.cuerpo, XmlSeguro::ReglasAfip);
        int enOk = 0;
        // Each name counts once, at its first appearance: an answer that repeated AppServer with
        // OK three times would give 1, not 3.
        bool vistos[3] = {false, false, false};
        const QString nombres[3] = {QStringLiteral("AppServer"), QStringLiteral("DbServer"), QStringLiteral("AuthServer")};
        while (!x.atEnd()) {
            if (x.readNext() != QXmlStreamReader::StartElement) continue;
            for (int i = 0; i < 3; ++i)
                if (!vistos[i] && x.name() == nombres[i]) {
                    vistos[i] = true;
                    // readElementText raises a reader error if the element contains others, and
                    // the final check then rejects the whole answer.
                    if (x.readElementText().trimmed().compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0) ++enOk;
                    break;
                }
        }
        // The error is looked at after reading to the end, so an answer cut off after three OK
        // still gives false.
        return !x.hasError() && enOk == 3;
    } catch (...) {
        return false;
    }
}

// Adds the window to the registry where MuestraForma looks up names. The function creates a new
// window without a parent on each call, and whoever opens it decides where to place it.
ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmUtilerias"), [] { return new FrmUtilerias; });
}

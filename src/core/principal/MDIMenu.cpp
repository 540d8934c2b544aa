/*
 * Builds the main window from a table of menu items and runs what each item asks for, from login
 * until the window closes. A click goes to EjecutarMenu, which checks the user's right, then to
 * Ejecutar, which acts by the item's effect; windows come from the factories in Registro, are
 * framed by Alojar and placed by Ubicar. A window asked for by name enters through AbrirPorNombre
 * and, if it has a menu item, follows the same path. The style sheet in hoja_ and the count in
 * vigiladas_ are shared with the application-wide event filter. Form_Load must run after the
 * constructor and before the window is shown, because a false result means nobody logged in.
 */
#include "core/principal/MDIMenu.h"
#include "core/base/AjusteTextos.h"
#include "core/principal/FrmUtilerias.h"
#include "core/principal/Palabras.h"
#include "core/principal/Sonda.h"
#include <QPointer>
#include "core/datos/basConexiones.h"
#include "core/principal/basDemostracion.h"
#include "core/base/basError.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basGeneral.h"
#include "core/principal/basNoticias.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/FrmCambioClave.h"
#include "core/principal/frmSplash.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/base/Registro.h"
#include "core/base/Dialogos.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QTimer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QStatusBar>
#include <QVariant>
#include <functional>

#ifndef ERP_REVISION
// Fallback for Revision() when the application carries no version; a build that defines the macro
// beforehand keeps its own value.
#define ERP_REVISION "1"
#endif

namespace {
// Replacement for the login window, set through SetIngreso. While it is empty, MostrarIngreso
// opens frmSplash.
std::function<void(MDIMenu*)> g_ingreso;
// A QPointer turns null by itself when the window is destroyed, so Principal() never returns a
// dangling pointer.
QPointer<MDIMenu> g_principal;

// Códigos de nivel de los ítems que no llevan 0 (ninguno en el menú tal como se entrega). La
// exportación del árbol del menú arma con ellos el padre de cada fila.
const std::map<QString, int> g_codigosNivel = {};

using Efecto = MDIMenu::Efecto;
// Order matters: a group must come before its children, because ArmarMenu looks the parent up with
// menus.at(), which throws if the group has not been added yet. The parent name must also match in
// case. The last column depends on the effect: a window name for the effects that open windows, an
// option key for Hermano. When two items share a window, as mnuMovCaja and mnudev share
// FrmMovCajas, a search by window finds the first row.
const std::vector<MDIMenu::ItemMenu> g_items = {
    {"mnuAbm", "Padrones", "", Efecto::Grupo, ""},
    {"mnuPadron", "Padron de Clientes", "mnuAbm", Efecto::Padron, "FrmClientes"},
    {"mnuCategorias", "Categorías", "mnuAbm", Efecto::Ventana, "FrmCategorias"},
    {"mnuContabilidad", "Contabilidad", "", Efecto::Grupo, ""},
    {"mnuPlanCuentas", "Plan de Cuentas", "mnuContabilidad", Efecto::VentanaSupervisor, "FrmPlanCuentas"},
    {"mnuLibroDiario", "Diario General", "mnuContabilidad", Efecto::Ventana, "FrmLibroDiario"},
    {"mnuMayorCuentas", "Mayor de Cuentas", "mnuContabilidad", Efecto::Ventana, "FrmLibroMayor"},
    {"mnuBalance", "Balance de Sumas y Saldos", "mnuContabilidad", Efecto::Ventana, "FrmBalance"},
    {"mnuConciliacion", "Conciliación de Movimientos", "mnuContabilidad", Efecto::Ventana, "FrmConcilia"},
    {"mnuOperacionesVarias", "Operaciones Varias", "mnuContabilidad", Efecto::OperacionesVarias, "FrmABMContaCtaCteIVA"},
    {"mnuCierreEjercicio", "Cierre de Ejercicio", "mnuContabilidad", Efecto::Ventana, "FrmCierreDeEjercicio"},
    {"mnuIVA", "IVA", "", Efecto::Grupo, ""},
    {"mnuCargaIVA", "Carga Movimientos ", "mnuIVA", Efecto::Ventana, "FrmIVAABM"},
    {"mnuLibroIVA", "Libro IVA Compras - IVA Ventas", "mnuIVA", Efecto::VentanaSupervisor, "FrmLibroIVA"},
    {"mnucuentacorriente", "Cuentas Corrientes", "", Efecto::Grupo, ""},
    {"mnuResumenCta", "Resúmen de Cuenta", "mnucuentacorriente", Efecto::VentanaSupervisor, "FrmCtaCteFechas"},
    {"mnuSaldos", "Saldos ", "mnucuentacorriente", Efecto::VentanaSupervisor, "FrmSaldosCtaCte"},
    {"mnuIntereses", "Generación de Intereses en Cta Cte", "mnucuentacorriente", Efecto::Ventana, "FrmIntereses1"},
    {"mnuCajas", "Tesorería", "", Efecto::Grupo, ""},
    {"mnuMovCaja", "Carga de Movimientos", "mnuCajas", Efecto::Ventana, "FrmMovCajas"},
    {"mnudev", "Devengamiento de Comprobantes", "mnuCajas", Efecto::Devengamiento, "FrmMovCajas"},
    {"mnuAplicacion", "Aplicacion de Comprobantes", "mnuCajas", Efecto::Ventana, "FrmAplicacionPagosSQL"},
    {"mnuCobranza", "Carga de Cobranzas Bancarias", "mnuCajas", Efecto::Ventana, "FrmPlanillaCobranza"},
    {"mnuChequesConsulta", "Consulta de Cheques", "mnuCajas", Efecto::Ventana, "FrmChequesUp"},
    {"mnuArqueo", "Arqueo de Caja", "mnuCajas", Efecto::Ventana, "FrmArqueo2"},
    {"mnuProyectosFinancieros", "Proyectos Financieros", "mnuCajas", Efecto::Ventana, "FrmProyecciones"},
    {"mnuListadosCaja", "Listados", "mnuCajas", Efecto::Grupo, ""},
    {"mnuResumenChequesTerceros", "Resúmen Cheques de Terceros", "mnuListadosCaja", Efecto::Ventana, "FrmResumenCheques"},
    {"mnuChequesPropios", "Resúmen Cheques Propios", "mnuListadosCaja", Efecto::Ventana, "FrmResumenChequesPropios"},
    {"mnurutacheques", "Ruta de Cheques", "mnuListadosCaja", Efecto::Ventana, "FrmResumenChequesRuta"},
    {"mnuProcesosCaja", "Procesos", "mnuCajas", Efecto::Grupo, ""},
    {"mnuAnulamovCaja", "Anula Movimientos de Caja", "mnuProcesosCaja", Efecto::AnulaCaja, "FrmMovCajaAnula"},
    {"mnuConciliacionBancaria", "Conciliación Bancaria", "mnuProcesosCaja", Efecto::Ventana, "FrmConciliacionBanco"},
    {"mnuConciliacionBancariaCobranzas", "Conciliación Bancaria Cobranzas", "mnuProcesosCaja", Efecto::Ventana, "FrmConciliacionBancoAut"},
    {"mnuRetGanExp", "Exportar Retenciones Ganancias", "mnuProcesosCaja", Efecto::Ventana, "FrmExportarSICORECaja"},
    {"MNUServiciosmEdicos", "Servicios Médicos", "", Efecto::Grupo, ""},
    {"mnuPracticas", "Practicas Medicas", "MNUServiciosmEdicos", Efecto::Hermano, "ProgramaPracticasMedicas"},
    {"MNUAU", "Autorizaciòn Prestadores", "MNUServiciosmEdicos", Efecto::Ninguno, ""},
    {"MNURE", "Reintegros", "MNUServiciosmEdicos", Efecto::Hermano, "ProgramaReintegros"},
    {"MNUHI", "Historia Clinica", "MNUServiciosmEdicos", Efecto::Ninguno, ""},
    {"mnuAo", "Arreglos Odontologicos", "MNUServiciosmEdicos", Efecto::Ninguno, ""},
    {"MNIFCO", "Ficha Catastral Odontologica", "MNUServiciosmEdicos", Efecto::Ninguno, ""},
    {"MNUCAA", "Carga Alfabeta", "MNUServiciosmEdicos", Efecto::Ninguno, ""},
    {"MNUDP", "Debitos Prestadores", "MNUServiciosmEdicos", Efecto::Ninguno, ""},
    {"MNUCP", "Consulta Prestadores", "MNUServiciosmEdicos", Efecto::Ninguno, ""},
    {"mnuLiquidaciones", "Liquidaciones", "", Efecto::Grupo, ""},
    {"mnuLiquidadoresVs", "Liquidadores Varios", "mnuLiquidaciones", Efecto::Liquidadores, ""},
    {"mnuddjj", "DDJJ Escribanos", "mnuLiquidaciones", Efecto::Hermano, "ProgramaDDJJ"},
    {"mnuPr", "Prestamos", "", Efecto::Grupo, ""},
    {"mnuPrestamosCalc", "Calculador de Prestamos", "mnuPr", Efecto::Ventana, "FrmPrestamosCalc"},
    {"MNULP", "Liquidador de Prestamos", "mnuPr", Efecto::Ventana, "frmPrestamosLiq"},
    {"MNUGEC", "Generar Exportador p/Cobro", "mnuPr", Efecto::Ninguno, ""},
    {"MNUCL", "Consultas / Listados", "mnuPr", Efecto::Ninguno, ""},
    {"mnuInformes", "Informes", "", Efecto::Grupo, ""},
    {"mnuEstaDDJJ", "Estadistica DDJJ", "mnuInformes", Efecto::Hermano, "ProgramaEstadisticaDDJJ"},
    {"mnuEstaCob", "Estadistica Cobranzas", "mnuInformes", Efecto::Hermano, "ProgramaEstadisticaCobranzas"},
    {"mnuEstaLiq", "Estadistica Liquidaciones", "mnuInformes", Efecto::Hermano, "ProgramaEstadisticaLiquidaciones"},
    {"MNUBU", "Bienes de Uso", "", Efecto::Grupo, ""},
    {"MNUGBU", "Gestión Bienes de Uso", "MNUBU", Efecto::Ventana, "FrmBienesUso"},
    {"mnuSistema", "&Sistema", "", Efecto::Grupo, ""},
    {"mnuCerrarCesion", "Cerrar Cesión", "mnuSistema", Efecto::CerrarSesion, ""},
    {"mnuSegCambiarClave", "Cambiar Clave", "mnuSistema", Efecto::CambiarClave, ""},
    {"mnuSegParametrosGenerales", "&Parametros Generales", "mnuSistema", Efecto::Ventana, "FrmParametros"},
    {"mnuReportes", "Reportes", "mnuSistema", Efecto::Ventana, "FrmReportes"},
    {"mnuHerramientas", "Herramientas", "mnuSistema", Efecto::Ventana, "FrmUtilerias"},
    {"mnuSalir", "Salir", "mnuSistema", Efecto::Salir, ""},
    {"mnuAyuda", "Ventanas", "", Efecto::ListaVentanas, ""},
};

/// El nombre de menú que se usa como registro de una ventana preparada de otra forma.
QString NombreVentana(const MDIMenu::ItemMenu& item) { return QString::fromUtf8(item.destino); }

// Asks the Qt meta-object, so it sees only signals, slots and invokable methods. Ejecutar uses it
// before invokeMethod to prepare windows whose class is not known here, and skips the call when
// the window lacks the method.
bool TieneMetodo(QObject* o, const char* firma) {
    return o && o->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(firma).constData()) >= 0;
}

/// Control de supervisor de una ventana.
bool SupervisorVentana(QWidget* duenio, const QString& ventana) {
    return basFunciones::PedirClaveSupervisorBoton(duenio, ventana, QString(), false);
}

bool SupervisorGeneral(QWidget* duenio) { return basFunciones::PedirClaveSupervisor(duenio, 0); }
} // namespace

const std::vector<MDIMenu::ItemMenu>& MDIMenu::Items() { return g_items; }

// A name missing from the map gives 0; with the map empty, that is the result for each item.
int MDIMenu::CodigoNivel(const QString& nombre) {
    const auto it = g_codigosNivel.find(nombre);
    return it == g_codigosNivel.end() ? 0 : it->second;
}

// La palabra "Menu" (basUsuarios::GetDatosMenu) escribe este menú.
ERP_REGISTRAR {
    basUsuarios::SetItemsMenu([] {
        std::vector<basUsuarios::ItemMenuPrincipal> items;
        for (const MDIMenu::ItemMenu& it : g_items) {
            const QString nombre = QString::fromUtf8(it.nombre);
            // For these six effects the destination is a window name, the same six that Disponible
            // looks up in the registry. The others send an empty string, since a Hermano
            // destination is an option key and not a window. A new effect that opens a window has
            // to be added in both places.
            const bool abreVentana = it.efecto == Efecto::Ventana || it.efecto == Efecto::VentanaSupervisor ||
                                     it.efecto == Efecto::Padron || it.efecto == Efecto::OperacionesVarias ||
                                     it.efecto == Efecto::Devengamiento || it.efecto == Efecto::AnulaCaja;
            items.push_back({nombre, QString::fromUtf8(it.titulo), MDIMenu::CodigoNivel(nombre),
                             abreVentana ? QString::fromUtf8(it.destino) : QString()});
        }
        return items;
    });
}

MDIMenu* MDIMenu::Principal() { return g_principal.data(); }

QString MDIMenu::TituloDiseno() { return QStringLiteral("Sistema de Gestión ERP"); }

QString MDIMenu::Revision() {
    const QString v = QCoreApplication::applicationVersion();
    return v.isEmpty() ? QStringLiteral(ERP_REVISION) : v;
}

void MDIMenu::SetIngreso(std::function<void(MDIMenu*)> f) { g_ingreso = std::move(f); }

// Only effects that open a registered window can be unavailable. ArmarMenu asks once, while
// building the menu, so a window registered after that leaves its item disabled.
bool MDIMenu::Disponible(const ItemMenu& item) {
    switch (item.efecto) {
    case Efecto::Ventana:
    case Efecto::VentanaSupervisor:
    case Efecto::Padron:
    case Efecto::OperacionesVarias:
    case Efecto::Devengamiento:
    case Efecto::AnulaCaja:
        return Registro::Ventanas().Existe(QString::fromUtf8(item.destino));
    default:
        return true;
    }
}

MDIMenu::MDIMenu(QWidget* padre) : QMainWindow(padre) {
    setObjectName(QStringLiteral("MDIMenu"));
    setWindowTitle(TituloDiseno());
    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("Area"));
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QLinearGradient fondo(0, 0, 0, 900);
    fondo.setColorAt(0, QColor(0xe9, 0xef, 0xf5));
    fondo.setColorAt(1, QColor(0xb9, 0xc9, 0xd9));
    area_->setBackground(fondo);
    setCentralWidget(area_);

    panel1_ = new QLabel(this);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel2_ = new QLabel(this);
    panel2_->setObjectName(QStringLiteral("Panel2"));
    panel1_->setMinimumWidth(320);
    panel2_->setMinimumWidth(200);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->addWidget(panel1_, 1);
    statusBar()->addWidget(panel2_);
    // Marquesina de titulares: vacía hasta que se cargue una fuente.
    marquesina_ = new QLabel(this);
    marquesina_->setObjectName(QStringLiteral("Marquesina"));
    marquesina_->setMinimumWidth(360);
    marquesina_->hide();
    statusBar()->addPermanentWidget(marquesina_, 2);
    // The timer is created stopped; MostrarNoticias starts it only when there is more than one
    // headline, and then each one stays for five seconds.
    relojNoticias_ = new QTimer(this);
    relojNoticias_->setInterval(5000);
    connect(relojNoticias_, &QTimer::timeout, this, &MDIMenu::SiguienteNoticia);
    // Set before the event filter is installed, because eventFilter compares Principal() with this
    // window before it gives the style to a new one.
    g_principal = this;
    // Installed on the application, the filter sees the events of windows that are not children of
    // this one, such as dialogs and loose windows. VigilarVentanasAbiertas and the common style
    // depend on that.
    qApp->installEventFilter(this);
    ArmarMenu();
    // Handed over after ArmarMenu, when the bar already holds its items.
    basUsuarios::SetMenuPrincipal(menuBar());
    resize(1100, 720);

    // La caja de comandos de las utilidades abre ventanas como la barra de menú: con el control
    // de derechos, las claves de supervisor y la preparación de cada entrada. Una ventana que
    // ningún menú abre (la de tablas genéricas) se abre por su nombre.
    QPointer<MDIMenu> yo(this);
    // The callback is stored outside this object and can outlive it, so it captures a QPointer and
    // answers nullptr once the window is gone.
    FrmUtilerias::SetAbrirVentanaAutorizada([yo](const QString& ventana) -> QWidget* {
        return yo ? yo->AbrirPorNombre(ventana) : nullptr;
    });
    FrmUtilerias::SetCambiarAspecto([yo](const QString& archivo) {
        if (!yo) return;
        // CargarSkin throws when the file is not found, so the line below is not reached and the
        // current style stays. An empty name skips the load and applies the current sheet again.
        if (!archivo.isEmpty()) yo->CargarSkin(archivo);
        yo->AplicarSkin(yo);
    });
}

// Returns the first row whose destination matches, ignoring case. For "FrmMovCajas" that is
// mnuMovCaja and not mnudev, so opening that window by name uses the right and the preparation of
// the plain cash item.
const MDIMenu::ItemMenu* MDIMenu::ItemDeVentana(const QString& ventana) {
    for (const ItemMenu& it : g_items)
        if (it.efecto != Efecto::Ninguno && ventana.compare(NombreVentana(it), Qt::CaseInsensitive) == 0) return &it;
    return nullptr;
}

// Three sources in order: the right of the menu item that opens the window, then the right
// registered for the window itself, and when there is neither, only an administrator may open it.
// For example, "FrmBalance" is decided by the right on mnuBalance.
bool MDIMenu::PuedeAbrirPorNombre(const QString& ventana) {
    if (const ItemMenu* it = ItemDeVentana(ventana)) return basUsuarios::AccesoMenu(QString::fromUtf8(it->nombre));
    if (const QString* derecho = Registro::DerechosVentanas().Buscar(ventana)) return basUsuarios::AccesoMenu(*derecho);
    return basUsuarios::EsAdministrador();
}

QWidget* MDIMenu::AbrirPorNombre(const QString& ventana) {
    // La ventana principal no se abre dentro de sí misma.
    if (ventana.trimmed().compare(objectName(), Qt::CaseInsensitive) == 0) return this;
    // Checked before the right, so a name that is not registered returns nullptr without any
    // message, and the permission message appears only for windows that exist.
    if (!Registro::Ventanas().Existe(ventana.trimmed())) return nullptr;
    if (!PuedeAbrirPorNombre(ventana.trimmed())) {
        Dialogos::Mensaje(QStringLiteral("El usuario no tiene permiso para abrir la ventana \"%1\".").arg(ventana.trimmed()),
                          Dialogos::Exclamacion);
        return nullptr;
    }
    if (const ItemMenu* it = ItemDeVentana(ventana.trimmed())) {
        // EjecutarMenu returns nothing, so the result is looked up among the open windows. If the
        // supervisor check is refused and the window was not open before, the lookup gives
        // nullptr.
        EjecutarMenu(QString::fromUtf8(it->nombre));
        return VentanaAbierta(NombreVentana(*it));
    }
    return MostrarVentana(ventana.trimmed());
}

void MDIMenu::CorrerSonda(const QString& archivo, const QStringList& abrir) { Sonda::Correr(this, archivo, abrir); }

void MDIMenu::ArmarMenu() {
    // Groups already created, by name. It lives only during the build; afterwards items are found
    // through the object names of their actions.
    std::map<QString, QMenu*> menus;
    for (const ItemMenu& it : g_items) {
        const QString nombre = QString::fromUtf8(it.nombre);
        const QString titulo = QString::fromUtf8(it.titulo);
        const QString padre = QString::fromUtf8(it.padre);
        QAction* a = nullptr;
        if (it.efecto == Efecto::Grupo || it.efecto == Efecto::ListaVentanas) {
            QMenu* m = padre.isEmpty() ? menuBar()->addMenu(titulo) : menus.at(padre)->addMenu(titulo);
            // The menu gets a suffix because its action takes the plain name below; that way a
            // search by item name reaches the action and not the menu.
            m->setObjectName(nombre + QStringLiteral("_menu"));
            menus[nombre] = m;
            a = m->menuAction();
            if (it.efecto == Efecto::ListaVentanas)
                connect(m, &QMenu::aboutToShow, this, [this, m] { ArmarListaVentanas(m); });
        } else {
            a = menus.at(padre)->addAction(titulo);
            // A window item whose module did not register its window stays visible but disabled,
            // with a tooltip that gives the reason.
            a->setEnabled(Disponible(it));
            if (!a->isEnabled())
                a->setToolTip(QStringLiteral("Disponible cuando se instale el módulo de esta tarea"));
            // The name is captured by value because the loop variable is gone by the time of the
            // click. EjecutarMenu finds the row again and checks the right at that moment, so the
            // menu need not be rebuilt when the user changes.
            connect(a, &QAction::triggered, this, [this, nombre] { EjecutarMenu(nombre); });
        }
        // Accion() finds items by this object name.
        a->setObjectName(nombre);
        // Código de nivel del ítem (lo lee la exportación del árbol del menú).
        a->setProperty("HelpContextID", CodigoNivel(nombre));
    }
    // Qt menus do not show the tooltips of their actions unless told to; without this the reason
    // for a disabled item would not be seen.
    for (auto& [n, m] : menus) m->setToolTipsVisible(true);
}

void MDIMenu::ArmarListaVentanas(QMenu* menu) {
    // The list is rebuilt each time the menu is about to show, so titles, the check mark and the
    // captured window pointers are those of that moment. clear() also deletes the old actions that
    // belong to this menu.
    menu->clear();
    // With no argument the list comes in creation order, so a window's number does not change when
    // another one is activated.
    const auto lista = area_->subWindowList();
    if (lista.isEmpty()) {
        menu->addAction(QStringLiteral("(no hay ventanas abiertas)"))->setEnabled(false);
        return;
    }
    int n = 1;
    for (QMdiSubWindow* w : lista) {
        QAction* a = menu->addAction(QStringLiteral("&%1 %2").arg(n++).arg(w->windowTitle()));
        a->setCheckable(true);
        a->setChecked(w == area_->activeSubWindow());
        connect(a, &QAction::triggered, this, [this, w] { area_->setActiveSubWindow(w); });
    }
    menu->addSeparator();
    menu->addAction(QStringLiteral("En cascada"), area_, &QMdiArea::cascadeSubWindows);
    menu->addAction(QStringLiteral("En mosaico"), area_, &QMdiArea::tileSubWindows);
}

// Compares without regard to case and returns nullptr when there is no such item, so the result
// has to be tested, as Form_Load does before hiding mnuCajas.
QAction* MDIMenu::Accion(const QString& nombre) const {
    for (QAction* a : menuBar()->findChildren<QAction*>()) {
        if (a->objectName().compare(nombre, Qt::CaseInsensitive) == 0) return a;
    }
    for (QMenu* m : menuBar()->findChildren<QMenu*>()) {
        if (m->menuAction()->objectName().compare(nombre, Qt::CaseInsensitive) == 0) return m->menuAction();
        for (QAction* a : m->actions())
            if (a->objectName().compare(nombre, Qt::CaseInsensitive) == 0) return a;
    }
    return nullptr;
}

// Any number other than 1 means the second panel, here and in Panel().
void MDIMenu::SetPanel(int panel, const QString& texto) { (panel == 1 ? panel1_ : panel2_)->setText(texto); }

QString MDIMenu::Panel(int panel) const { return (panel == 1 ? panel1_ : panel2_)->text(); }

// Copies the user and the company from the session into the status bar. Nothing refreshes these
// panels by itself, so it is called again after each login.
void MDIMenu::MostrarEstado() {
    const clsSistema& s = Sistema();
    SetPanel(2, QStringLiteral("Usuario:") + s.Usuario);
    SetPanel(1, s.Empresa);
    statusBar()->update();
}

void MDIMenu::CargarSkin(const QString& archivo) {
    const QString a = archivo.trimmed();
    if (a.isEmpty()) return;
    // The first candidate that is a readable file wins: the local path, then the resource with
    // that exact name, then the resource with ".qss" added. For "azul" that means
    // RutaLocal("azul"), ":/data/skins/azul" and ":/data/skins/azul.qss". A local file therefore
    // replaces a built-in style of the same name.
    QStringList candidatos{basGeneral::RutaLocal(a)};
    candidatos << QStringLiteral(":/data/skins/") + a << QStringLiteral(":/data/skins/") + a + QStringLiteral(".qss");
    for (const QString& c : candidatos) {
        QFile f(c);
        if (QFileInfo(c).isFile() && f.open(QIODevice::ReadOnly)) {
            // The sheet changes only here, once a file has been opened; a blank name or a failed
            // search leaves the previous one in force. Loading does not paint anything:
            // AplicarSkin must follow.
            hoja_ = QString::fromUtf8(f.readAll());
            return;
        }
    }
    // Form_Load recognises number 53 as "style file not found" and goes on with the default look,
    // so the number must stay the same in both places.
    throw ErrorErp(53, QStringLiteral("No se encontró el archivo de aspecto ") + a);
}

void MDIMenu::AplicarSkin(QWidget* ventana) const {
    // With no sheet loaded, the window keeps whatever style it already has; an empty sheet is not
    // used to clear it.
    if (ventana && !hoja_.isEmpty()) ventana->setStyleSheet(hoja_);
}

namespace {
/// La propiedad con que una ventana abierta por otro usuario guarda el ítem que le falta al de ahora.
constexpr const char* PropiedadSinDerecho = "ItemSinDerecho";

/// La ventana vigilada que contiene al widget (o nullptr). El marco de una ventana del área (su
/// título y su cruz) no está dentro de ella: se puede mover y cerrar.
QWidget* VentanaVigilada(QObject* objeto) {
    // Hasta la ventana que lo contiene: un mensaje (o cualquier diálogo) que se abre encima es otra ventana.
    for (QWidget* w = objeto && objeto->isWidgetType() ? static_cast<QWidget*>(objeto) : nullptr; w; w = w->parentWidget()) {
        // The mark is tested before the window check because the marked widget may itself be a
        // top-level window. An absent property and an empty one both read as an empty string,
        // meaning not watched.
        if (!w->property(PropiedadSinDerecho).toString().isEmpty()) return w;
        if (w->isWindow()) break;
    }
    return nullptr;
}
} // namespace

// Run after a change of user. It goes through the windows that stayed open, finds the menu item
// that governs each one, and marks those the new user has no right to; eventFilter then stops
// their clicks and keys.
void MDIMenu::VigilarVentanasAbiertas() {
    QList<QWidget*> ventanas;
    for (QMdiSubWindow* sub : area_->subWindowList())
        if (sub->widget()) ventanas << sub->widget();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && !qobject_cast<QMdiSubWindow*>(w) && !ventanas.contains(w)) ventanas << w;
    // Counted again from zero. While it is 0, eventFilter skips the walk up the parents, which
    // matters because the filter runs for each event of the program. If a marked window closes,
    // the count stays higher until the next pass, which only costs that lookup.
    vigiladas_ = 0;
    for (QWidget* w : ventanas) {
        // El menú árbol lo abre la ventana principal para todos: no es una ventana de un ítem.
        const QString item = w->objectName() == QLatin1String("FrmMenu") ? QString() : basUsuarios::ItemQueGobierna(w);
        const bool sinDerecho = !item.isEmpty() && !basUsuarios::AccesoMenu(item);
        // Written in both cases: the empty string removes a mark left for an earlier user when the
        // present one does have the right.
        w->setProperty(PropiedadSinDerecho, sinDerecho ? item : QString());
        if (sinDerecho) ++vigiladas_;
    }
}

bool MDIMenu::BotonSinEscritura(const QObject* objeto) {
    // The decision rests on the visible caption, so renaming one of these buttons takes it off the
    // list, and giving one of these captions to a button that saves would let it through.
    static const QStringList rotulos{QStringLiteral("Salir"), QStringLiteral("Cerrar"), QStringLiteral("Volver"), QStringLiteral("Cancelar"),
                                     QStringLiteral("|<"),    QStringLiteral("<"),      QStringLiteral(">"),      QStringLiteral(">|")};
    const auto* b = qobject_cast<const QAbstractButton*>(objeto);
    // The ampersand of the shortcut and the outer blanks are removed and case is ignored, so
    // "&Salir" matches "Salir".
    return b && rotulos.contains(QString(b->text()).remove(QLatin1Char('&')).trimmed(), Qt::CaseInsensitive);
}

// Reads the marks left by the last VigilarVentanasAbiertas and does not ask for the rights again.
// The contains() test avoids listing a window twice.
QList<QWidget*> MDIMenu::VentanasSinDerecho() const {
    QList<QWidget*> l;
    for (QMdiSubWindow* sub : area_->subWindowList())
        if (sub->widget() && !sub->widget()->property(PropiedadSinDerecho).toString().isEmpty()) l << sub->widget();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->property(PropiedadSinDerecho).toString().isEmpty() && !l.contains(w)) l << w;
    return l;
}

// Does three independent jobs: it stops input to windows the present user may not use, hides the
// frame of a closed window, and styles new windows. It returns true, which ends the event, only in
// the first one.
bool MDIMenu::eventFilter(QObject* objeto, QEvent* e) {
    // Una ventana que abrió otro usuario no actúa para el de ahora (VigilarVentanasAbiertas).
    if (vigiladas_ > 0) {
        const QEvent::Type t = e->type();
        // Only events that begin an action are stopped. Painting, moving the mouse and closing go
        // on, so the window can still be seen and closed.
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick || t == QEvent::KeyPress || t == QEvent::Shortcut) {
            // Salir, cancelar o moverse entre los registros no escribe nada: lo puede cualquiera.
            if (QWidget* v = VentanaVigilada(objeto); v && !BotonSinEscritura(objeto)) {
                const QString item = v->property(PropiedadSinDerecho).toString();
                // The mark says which item governs the window, and the right on it is asked again
                // here, so the event passes if the user has that right by now.
                if (!basUsuarios::AccesoMenu(item)) {
                    const QString titulo = v->windowTitle().trimmed().isEmpty() ? v->objectName() : v->windowTitle().trimmed();
                    basUsuarios::MostrarMensaje(
                        basUsuarios::MensajeSinDerecho(QStringLiteral("usar la ventana \"%1\"").arg(titulo), item), Dialogos::Critico);
                    return true;
                }
            }
        }
    }
    // Una ventana del área que se ocultó (se cerró) deja de mostrar su marco enseguida, sin esperar
    // a borrarse; no cuando el marco la oculta al minimizarse o plegarse.
    if (e->type() == QEvent::Hide && objeto->isWidgetType()) {
        auto* w = static_cast<QWidget*>(objeto);
        // Only a widget placed directly in a frame of this area counts; hiding a button or a panel
        // inside the window does not concern the frame.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()); sub && sub->mdiArea() == area_) {
            QPointer<QWidget> ventana(w);
            QPointer<QMdiSubWindow> marco(sub);
            // Queued so that the test runs after the hide has finished, when the frame already
            // knows whether it was minimised or shaded. By then either object may have been
            // deleted, hence the two QPointers.
            QMetaObject::invokeMethod(
                this,
                [ventana, marco] {
                    // isHidden() is true only when the window itself was hidden, not when an
                    // ancestor was, so hiding the main window does not hide the frames one by one.
                    if (marco && ventana && ventana->isHidden() && marco->isVisible() && !marco->isMinimized() && !marco->isShaded())
                        marco->hide();
                },
                Qt::QueuedConnection);
        }
    }
    // El aspecto se fija una vez para todo el programa: cada ventana nueva lo toma al crearse.
    if (e->type() == QEvent::Create && objeto != this && objeto->isWidgetType() && Principal() == this) {
        auto* w = static_cast<QWidget*>(objeto);
        // Only windows need the sheet, since their children inherit it. Popups and tooltips are
        // left out.
        if (w->isWindow() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)) AplicarSkin(w);
    }
    return QMainWindow::eventFilter(objeto, e);
}

void MDIMenu::AplicarSkinEmpresa(const QString& archivo, QWidget* ventana) {
    if (!archivo.trimmed().isEmpty()) {
        // If the file is missing this throws before either window is touched. With a blank name,
        // `ventana` gets nothing and only the main window has the current sheet applied again.
        CargarSkin(archivo);
        AplicarSkin(ventana);
    }
    AplicarSkin(this);
}

// Returns no result: whoever calls it asks basUsuarios whether someone logged in. frmSplash runs
// modally, so the call does not return until that window closes.
void MDIMenu::MostrarIngreso() {
    if (g_ingreso) {
        g_ingreso(this);
        return;
    }
    frmSplash f(this);
    AplicarSkin(&f);
    f.exec();
}

// Prepares the session: headlines, style, login, status bar. It returns true when the window may
// be shown. With false, the registered factory deletes the window and ends the program.
bool MDIMenu::Form_Load() {
    const QString nombre = QStringLiteral("basUsuarios.MDIForm_Load");
    clsSistema& s = Sistema();
    setWindowTitle(TituloDiseno() + QStringLiteral(" - Comp: ") + Revision());
    // With this command line the method ends here, so there is no login, no style and no
    // headlines.
    if (Globales::strLineaComandos == QLatin1String("Menu")) return true;
    // Hasta que alguien complete su ingreso no hay usuario ni derechos.
    basUsuarios::CerrarSesion();
    try {
        CargarNoticias(QString());
    }
    ERP_MANEJAR(nombre)
    if (s.strBase != QLatin1String("Empresas")) {
        const QString clave = Globales::blnModoFactu ? QStringLiteral("Skin1") : QStringLiteral("Skin");
        const QString archivo = basGeneral::FG_BuscarOpcion(QStringLiteral("Rutas"), clave);
        try {
            CargarSkin(archivo);
            AplicarSkin(this);
        } catch (const ErrorErp& e) {
            // Sin su archivo de aspecto el programa sigue con el aspecto predeterminado.
            hoja_.clear();
            // The sheet was cleared above, so later calls to AplicarSkin change nothing and the
            // default look stays. A missing file only gets a notice with its name; other errors go
            // to the general handler.
            if (e.Number != 53) basError::ManejarError(e, nombre, 4);
            else
                Dialogos::Mensaje(QStringLiteral("No se encontró el archivo de aspecto \"%1\": se usa el aspecto predeterminado.")
                                      .arg(archivo.trimmed()),
                                  Dialogos::Exclamacion);
        } catch (...) {
            basError::ManejarError(nombre, 4);
        }
    }
    bool ingresado = false;
    if (basDemostracion::EsBaseDemostracion(s.strBase)) {
        // Las bases de demostración ingresan solas como ADMIN con la clave de demostración.
        const QString clave = basDemostracion::ClaveDemostracion();
        // Without a demonstration password no automatic attempt is made, and the login window
        // opens as usual.
        if (!clave.isEmpty()) {
            try {
                const qint16 r = basUsuarios::VrificaUsuario(QStringLiteral("ADMIN"), clave);
                // The result code stays in the first panel only until MostrarEstado writes the
                // company name there.
                SetPanel(1, QString::number(r));
                if (r == basUsuarios::IngresoAceptado) {
                    ingresado = true;
                    area_->setBackground(palette().window());
                    setWindowTitle(QStringLiteral("Software Educativo"));
                }
            }
            ERP_MANEJAR(nombre)
        }
    }
    if (!ingresado) {
        // Un ingreso automático que no se completó sigue en la ventana de ingreso.
        try {
            MostrarIngreso();
        }
        ERP_MANEJAR(nombre)
        ingresado = basUsuarios::HayIngreso();
        if (ingresado && Globales::blnModoFactu) {
            // Hiding the action of the group hides its whole submenu in billing mode.
            if (QAction* a = Accion(QStringLiteral("mnuCajas"))) a->setVisible(false);
        }
    }
    // Sin un ingreso completo no hay ventana principal.
    if (!ingresado) return false;
    // La primera lectura larga (un balance, una declaración) no espera a que se abra su conexión.
    basConexiones::PrepararLecturas();
    try {
        MostrarEstado();
        // The company's RutaFox field acts as a switch here: "ARBOL", in any case and with blanks
        // around it, also opens the tree menu.
        if (s.Campos(QStringLiteral("RutaFox")).toString().trimmed().toUpper() == QLatin1String("ARBOL"))
            MostrarVentana(QStringLiteral("FrmMenu"));
    }
    ERP_MANEJAR(nombre)
    return true;
}

void MDIMenu::CargarNoticias(const QString& fuente) {
    const basNoticias::Titulares t = basNoticias::CargarNoticias(fuente);
    // A source with no headlines leaves the current strip as it was. To clear the strip, call
    // MostrarNoticias with an empty list.
    if (t.lineas.isEmpty()) return;
    MostrarNoticias(t);
}

void MDIMenu::MostrarNoticias(const basNoticias::Titulares& titulares) {
    noticias_ = titulares.lineas;
    noticia_ = 0;
    // A size of zero or less means the source gave none, and the label keeps its font.
    if (titulares.tamanoLetra > 0) {
        QFont f = marquesina_->font();
        f.setPointSize(titulares.tamanoLetra);
        marquesina_->setFont(f);
    }
    if (noticias_.isEmpty()) {
        relojNoticias_->stop();
        marquesina_->clear();
        marquesina_->hide();
        return;
    }
    marquesina_->setText(noticias_.first());
    marquesina_->show();
    // A single headline has nothing to rotate with, so the timer stays stopped.
    if (noticias_.size() > 1) relojNoticias_->start();
    else relojNoticias_->stop();
}

void MDIMenu::SiguienteNoticia() {
    if (noticias_.isEmpty()) return;
    // Wraps round at the end: with three headlines the index goes 0, 1, 2, 0. The test above also
    // prevents a division by zero when the list is empty.
    noticia_ = (noticia_ + 1) % int(noticias_.size());
    marquesina_->setText(noticias_.at(noticia_));
}

void MDIMenu::closeEvent(QCloseEvent* e) {
    // Se cierran de la de arriba a la de abajo; la primera que se niega (trabajo sin grabar)
    // detiene el cierre. El menú árbol se cierra al final, así queda si alguna se niega.
    const auto pila = area_->subWindowList(QMdiArea::StackingOrder);
    QList<QMdiSubWindow*> orden, arbol;
    // The stacking order runs from the bottom window to the top one, so it is read backwards. With
    // A, FrmMenu and B stacked from bottom to top, the closing order is B, A, FrmMenu.
    for (auto it = pila.rbegin(); it != pila.rend(); ++it)
        ((*it)->widget() && (*it)->widget()->objectName() == QLatin1String("FrmMenu") ? arbol : orden).append(*it);
    orden += arbol;
    for (QMdiSubWindow* sub : orden) {
        // A frame already hidden by eventFilter belongs to a window that was closed and is waiting
        // to be deleted, so it is not asked again.
        if (sub->isHidden()) continue;
        // Windows closed before the one that refuses stay closed; only the closing of the main
        // window is cancelled.
        if (!sub->close()) {
            e->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(e);
}

// A window in the area counts even if it has not been shown yet, which lets Ejecutar prepare it
// with AbrirVentana and then have MostrarVentana find the same one. A loose window counts only
// while visible.
QWidget* MDIMenu::VentanaAbierta(const QString& nombreVentana) const {
    for (QMdiSubWindow* w : area_->subWindowList())
        if (w->widget() && w->widget()->objectName().compare(nombreVentana, Qt::CaseInsensitive) == 0) return w->widget();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->property("VentanaSuelta").toBool() && w->isVisible() &&
            w->objectName().compare(nombreVentana, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

// Returns the open window or builds a new one, but does not show it, so the caller can still set
// properties. It gives nullptr when the name is not registered or the factory returns nothing. To
// show it as well, use MostrarVentana.
QWidget* MDIMenu::AbrirVentana(const QString& nombreVentana) {
    if (QWidget* w = VentanaAbierta(nombreVentana)) return w;
    const auto* fabrica = Registro::Ventanas().Buscar(nombreVentana);
    if (!fabrica) return nullptr;
    QWidget* w = (*fabrica)();
    if (!w) return nullptr;
    // VentanaAbierta searches by object name; a window without one would not be found and a second
    // copy would be opened.
    if (w->objectName().isEmpty()) w->setObjectName(nombreVentana);
    // The window is deleted when closed, so a pointer to it must not be kept beyond that.
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Loose windows get no frame in the area and remain top-level windows.
    if (w->property("VentanaSuelta").toBool()) return w;
    // Una ventana de tamaño fijo (borde fijo en su diseño) no ofrece minimizar ni maximizar.
    Qt::WindowFlags marco;
    // The size is fixed when minimum and maximum are equal and not empty, for example both
    // 400x300. Otherwise `marco` stays empty and the area gives its usual frame.
    if (!w->minimumSize().isEmpty() && w->minimumSize() == w->maximumSize())
        marco = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                Qt::WindowCloseButtonHint;
    Alojar(w, marco);
    return w;
}

QMdiSubWindow* MDIMenu::Alojar(QWidget* w, Qt::WindowFlags marco) {
    // El tamaño de diseño se toma antes de entrar al área (el marco lo cambia al recibirla).
    // Sin tamaño dado ni disposición que lo pida, el de toda ventana nueva (nunca solo el título).
    QSize disenada = w->testAttribute(Qt::WA_Resized) || !w->sizeHint().isValid() ? w->size() : w->sizeHint();
    // Each dimension is raised separately: 600x400 with a minimum hint of 640x300 becomes 640x400.
    if (w->minimumSizeHint().isValid()) disenada = disenada.expandedTo(w->minimumSizeHint());
    // Nunca menos que el mínimo que la ventana se fijó (el marco no la recorta).
    disenada = disenada.expandedTo(w->minimumSize());
    QMdiSubWindow* sub = area_->addSubWindow(w, marco);
    // "Salir" cierra la ventana (que se borra al cerrarse): su marco se cierra con ella, sin quedar
    // vacío en el área. Encolado: cuando es el marco el que se cierra, ya no existe al llegar.
    connect(w, &QObject::destroyed, sub, &QWidget::close, Qt::QueuedConnection);
    // The application filter already sees this window's events, so one of them can reach
    // eventFilter twice. The queued hiding of the frame allows for it: the second run finds the
    // frame no longer visible.
    w->installEventFilter(this);
    // Los textos de la ventana, enteros con la letra del aspecto al mostrarse.
    AjusteTextos::AlMostrar(w);
    // The margins depend on the style, so it has to be applied before they are read.
    sub->ensurePolished();
    const QMargins m = sub->contentsMargins();
    // The frame is made larger than the design by its margins, so the content keeps its size. With
    // margins of 4 at the sides and bottom and 28 at the top, 600x400 needs a frame of 608x432.
    sub->resize(disenada + QSize(m.left() + m.right(), m.top() + m.bottom()));
    return sub;
}

void MDIMenu::Ubicar(QMdiSubWindow* sub) {
    // Una vez, al mostrarse por primera vez (el área ya tiene su tamaño): dentro del área de trabajo,
    // nunca más grande que ella (ni debajo de la barra de estado), y centrada.
    if (sub->property("Ubicada").toBool() || !area_->isVisible()) return;
    // Marked only when the area is visible, so an earlier call leaves the placement pending. Once
    // marked, later calls respect the place and size the user has given the window.
    sub->setProperty("Ubicada", true);
    // Each dimension is limited separately: a frame of 1300x600 in an area of 1100x640 becomes
    // 1100x600.
    sub->resize(sub->size().boundedTo(area_->viewport()->size()));
    basGeneral::CentrarFormulario(sub);
}

QWidget* MDIMenu::MostrarVentana(const QString& nombreVentana) {
    QWidget* w = AbrirVentana(nombreVentana);
    if (!w) return nullptr;
    // A loose window has no frame as its parent, so it is not placed here and is only brought to
    // the front.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) Ubicar(sub);
    basGeneral::TraerAlFrente(w);
    return w;
}

// Opens the window as a top-level one, outside the area. One that is already visible is reused and
// brought forward; otherwise the registered factory builds it, and nothing happens if there is
// none.
void MDIMenu::mnuVendedores_Click() {
    try {
        const QString nombre = QStringLiteral("frmVendedores");
        QWidget* w = nullptr;
        for (QWidget* v : QApplication::topLevelWidgets())
            if (v->objectName().compare(nombre, Qt::CaseInsensitive) == 0 && v->isVisible()) w = v;
        if (!w) {
            const auto* fabrica = Registro::Ventanas().Buscar(nombre);
            if (!fabrica || !(w = (*fabrica)())) return;
            w->setAttribute(Qt::WA_DeleteOnClose);
            AplicarSkin(w);
        }
        w->show();
        w->raise();
        w->activateWindow();
    }
    ERP_MANEJAR(QStringLiteral("MDIMenu.mnuVendedores_Click"))
}

// Common entry for the menu and for AbrirPorNombre. It finds the row by name, ignoring case, and
// stops if the user has no right to the item. An unknown name does nothing.
void MDIMenu::EjecutarMenu(const QString& nombre) {
    for (const ItemMenu& it : g_items) {
        if (nombre.compare(QString::fromUtf8(it.nombre), Qt::CaseInsensitive) != 0) continue;
        try {
            if (!basUsuarios::AccesoMenu(QString::fromUtf8(it.nombre))) return;
            // The launchers report failures by throwing, and those exceptions end in the handler
            // of this try, under the name of the item.
            Ejecutar(it);
            // La ventana recuerda el ítem con que se abrió: su derecho la gobierna cuando actúa.
            if (!NombreVentana(it).isEmpty())
                if (QWidget* w = VentanaAbierta(NombreVentana(it))) w->setProperty("ItemMenu", QString::fromUtf8(it.nombre));
        }
        ERP_MANEJAR(QStringLiteral("basUsuarios.") + QString::fromUtf8(it.nombre) + QStringLiteral("_Click"))
        return;
    }
}

void MDIMenu::Ejecutar(const ItemMenu& it) {
    const QString ventana = NombreVentana(it);
    switch (it.efecto) {
    case Efecto::Ventana:
        MostrarVentana(ventana);
        break;
    case Efecto::VentanaSupervisor:
        // The supervisor is asked before the window is built, so a refusal creates nothing.
        if (SupervisorVentana(this, ventana)) MostrarVentana(ventana);
        break;
    case Efecto::Padron: {
        // El derecho de edición se fija antes del control de supervisor, aunque este niegue.
        const bool acceso = Sistema().TieneAcceso(QStringLiteral("mnuPadron"));
        // A client window that is already open gets the present user's right at once, even if the
        // supervisor check then stops the rest.
        if (QWidget* abierta = VentanaAbierta(ventana)) abierta->setProperty("mblnAcceso", acceso);
        if (!SupervisorVentana(this, ventana)) break;
        // La ventana nueva recibe el derecho antes de mostrarse.
        QWidget* w = AbrirVentana(ventana);
        if (!w) break;
        w->setProperty("mblnAcceso", acceso);
        MostrarVentana(ventana);
        break;
    }
    case Efecto::OperacionesVarias:
        // The supervisor is asked only when the option is on; with it off, the second half of the
        // condition is not evaluated.
        if (Opcion(QStringLiteral("OpcionSupervisorOperacionesVarias")) && !SupervisorGeneral(this)) break;
        MostrarVentana(ventana);
        break;
    case Efecto::Devengamiento: {
        // AbrirVentana gives back the cash window if it is already open, so in that case the same
        // window is prepared and retitled. Preparation comes before MostrarVentana so that the
        // window appears already adapted.
        QWidget* w = AbrirVentana(ventana);
        if (!w) break;
        // La ventana de caja se prepara solo para minutas contables.
        if (TieneMetodo(w, "PrepararDevengamiento()")) QMetaObject::invokeMethod(w, "PrepararDevengamiento");
        w->setWindowTitle(QStringLiteral("Devengamientos de Comprobantes"));
        MostrarVentana(ventana);
        break;
    }
    case Efecto::AnulaCaja: {
        QWidget* w = AbrirVentana(ventana);
        if (!w) break;
        // Called by name through the meta-object, so this code needs no header of the window's
        // class.
        if (TieneMetodo(w, "OcultarSeccion()")) QMetaObject::invokeMethod(w, "OcultarSeccion");
        MostrarVentana(ventana);
        break;
    }
    case Efecto::Hermano:
        ArrancarHermano(it);
        break;
    case Efecto::Liquidadores:
        ArrancarLiquidadores();
        break;
    case Efecto::CerrarSesion:
        // The order counts: the login must finish first, because the status bar and the check of
        // open windows both read the user who is now in the session.
        MostrarIngreso();
        MostrarEstado();
        VigilarVentanasAbiertas();
        break;
    case Efecto::CambiarClave: {
        QWidget* w = VentanaAbierta(QStringLiteral("FrmCambioClave"));
        if (!w) {
            auto* f = new FrmCambioClave;
            f->setAttribute(Qt::WA_DeleteOnClose);
            // Built directly instead of through a registered factory, so it has to be placed in
            // the area here; MostrarVentana then finds it by object name. Its frame offers no
            // minimise or maximise button.
            Alojar(f, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
            w = f;
        }
        MostrarVentana(QStringLiteral("FrmCambioClave"));
        break;
    }
    case Efecto::Salir:
        // Goes through closeEvent, so a window with unsaved work can still stop the exit.
        close();
        break;
    case Efecto::Grupo:
    case Efecto::ListaVentanas:
    case Efecto::Ninguno:
        break;
    }
}

void MDIMenu::ArrancarHermano(const ItemMenu& it) {
    // El archivo de cada programa hermano es dato de la instalación; está en la carpeta del programa.
    const QString clave = QString::fromUtf8(it.destino);
    // The second argument is the key without its first eight letters, the word "Programa":
    // "ProgramaDDJJ" gives "DDJJ". A Hermano destination must therefore begin with that word.
    const QString archivo = basGeneral::OpcionInstalacion(clave, clave.mid(8));
    const QString ruta = QFileInfo(archivo).isAbsolute() ? archivo
                                                         : QCoreApplication::applicationDirPath() + QLatin1Char('/') + archivo;
    // Lo que ve el usuario nombra el ítem, sin rutas ni números internos.
    const QString titulo = QString::fromUtf8(it.titulo).trimmed();
    // Checked apart from the launch so that the user can tell a program that is not installed from
    // one that could not be started.
    if (!QFileInfo(ruta).isFile())
        throw ErrorErp::Negocio(QStringLiteral("El programa \"%1\" no está instalado en este equipo.").arg(titulo));
    // The other program gets the user's id as its only argument and its own folder as working
    // directory. Being detached, it goes on running if this one closes.
    if (!QProcess::startDetached(ruta, {QString::number(Sistema().UsuarioId)}, QFileInfo(ruta).absolutePath()))
        throw ErrorErp::Negocio(QStringLiteral("No se pudo abrir el programa \"%1\" en este equipo.").arg(titulo));
}

void MDIMenu::ArrancarLiquidadores() {
    const QString linea = Sistema().Campos(QStringLiteral("ComandoLiquidadores")).toString();
    // Splits the line as a command, respecting double quotes, so a path with blanks must be quoted
    // in the company's data. A blank line gives no parts and ends in the message below.
    QStringList partes = QProcess::splitCommand(linea);
    if (partes.isEmpty())
        throw ErrorErp::Negocio(QStringLiteral("No está configurado el comando de los liquidadores de la empresa"));
    const QString programa = partes.takeFirst();
    if (!QProcess::startDetached(programa, partes))
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("No se pudo arrancar el programa ") + programa);
}

ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("MDIMenu"), [] {
        // The day is fixed before the window is built, so that what is loaded during login already
        // uses it.
        if (!qEnvironmentVariableIsEmpty("ERP_SONDA")) Sonda::FijarDia();
        auto* m = new MDIMenu;
        // Login happens inside this call, while the main window is still hidden.
        if (!m->Form_Load()) {
            // Nadie completó el ingreso: el programa termina sin abrir la ventana principal.
            delete m;
            Entorno::Terminar(1);
        }
        m->showMaximized();
        const QString sonda = qEnvironmentVariable("ERP_SONDA");
        if (!sonda.isEmpty()) {
            // Window names separated by commas; empty pieces are dropped, so
            // "FrmBalance,,FrmLibroMayor" gives two.
            const QStringList abrir = qEnvironmentVariable("ERP_SONDA_ABRIR").split(QLatin1Char(','), Qt::SkipEmptyParts);
            // With a delay of zero it runs once control returns to the event loop, after the
            // window is shown. Having `m` as its context cancels it if the window is destroyed
            // first.
            QTimer::singleShot(0, m, [m, sonda, abrir] { m->CorrerSonda(sonda, abrir); });
        }
        return static_cast<QWidget*>(m);
    });
}

// Like AbrirVentana, but the window is not placed in the area, and only a visible one is reused.
// It is returned without being shown, so the caller must show it; once closed it deletes itself.
QWidget* MDIMenu::VentanaSuelta(const QString& nombre) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName().compare(nombre, Qt::CaseInsensitive) == 0) return w;
    const auto* fabrica = Registro::Ventanas().Buscar(nombre);
    QWidget* w = fabrica ? (*fabrica)() : nullptr;
    if (!w) return nullptr;
    if (w->objectName().isEmpty()) w->setObjectName(nombre);
    w->setAttribute(Qt::WA_DeleteOnClose);
    return w;
}

#include "core/principal/basMain.h"
#include "core/principal/AplicacionErp.h"
#include "core/datos/basConexiones.h"
#include "core/principal/basDemostracion.h"
#include "core/base/basError.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include "core/base/Dialogos.h"
#include "core/base/DialogosDesatendidos.h"
#include "core/datos/OrigenBaseNueva.h"
#include "core/sesion/PreguntaConfiguracion.h"
#include "core/base/Entorno.h"
#include "core/base/Formato.h"
#include "core/base/FrmMsg.h"
#include "core/principal/frmSplash1.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/base/Registro.h"
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMainWindow>
#include <QPointer>
#include <QSysInfo>
#include <cstdio>
#include <cstdlib>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#include <optional>
#include <map>
#include <memory>

namespace basMain {
namespace {

Ganchos g_ganchos;
std::map<QString, std::unique_ptr<QLockFile>> g_bloqueos;

void MostrarPresentacion() {
    frmSplash1 f;
    f.exec();
}

int AbrirVentanaPrincipal() {
    QWidget* w = nullptr;
    if (const auto* fabrica = Registro::Ventanas().Buscar(QStringLiteral("MDIMenu"))) w = (*fabrica)();
    if (!w) {
        // Hasta que llegue la ventana principal del sistema, una ventana vacía con el título.
        auto* m = new QMainWindow;
        m->setObjectName(QStringLiteral("MDIMenu"));
        m->setWindowTitle(QStringLiteral("ERP - ") + Sistema().Empresa);
        m->resize(1024, 700);
        w = m;
    }
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return QApplication::exec();
}

/// Un trabajo desatendido sin su módulo termina con un mensaje claro, sin ventanas.
int TrabajoFaltante(const QString& palabra) {
    const QString texto = QStringLiteral("El trabajo \"%1\" no está disponible en esta versión del sistema.").arg(palabra);
    std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
    try {
        basError::GrabarErrores(texto, 0, QStringLiteral("basMain.Main"), 0);
    } catch (...) {
    }
    return 3;
}

int CorrerTrabajo(const QString& palabra, const QString& linea) {
    const auto* t = Registro::Trabajos().Buscar(palabra);
    if (!t) return TrabajoFaltante(palabra);
    return (*t)(linea);
}

/// Un valor de la configuración de la conexión que falta, en un trabajo: se dice y no se pregunta.
std::optional<QString> ConfiguracionFaltante(const QString& pregunta) {
    Dialogos::Mensaje(QStringLiteral("Falta un valor de la configuración de la conexión (\"%1\"): un trabajo de la línea de "
                                     "comandos no lo pregunta. Arranque el programa sin palabra para completarlo.")
                          .arg(pregunta),
                      Dialogos::Critico);
    return std::nullopt;
}

/// Mientras corre una línea desatendida: mensajes al registro y a la salida (si nadie instaló otro
/// proveedor, como las pruebas), la configuración que falta no se pregunta y ninguna base se crea.
/// Al terminar todo vuelve como estaba y la copia única se suelta.
// En un trabajo la salida de errores lleva solo los mensajes del trabajo. Los de Qt (un aviso de
// QLockFile por la fecha de un bloqueo, de un controlador...) no son del trabajo: sus advertencias y
// errores van al registro de errores y sus avisos se callan. Lo fatal sigue terminando el programa.
void MensajeDeQtEnTrabajo(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (tipo == QtDebugMsg || tipo == QtInfoMsg) return;
    if (tipo == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
        std::abort();
    }
    basError::GrabarErrores(texto, 0, QStringLiteral("Qt ") + QString::fromLatin1(contexto.category ? contexto.category : ""), contexto.line);
}

class ModoDesatendido {
public:
    ModoDesatendido(const Plan& plan, const QString& linea) : activo_(Desatendida(plan)) {
        if (!activo_) return;
        mensajesQt_ = qInstallMessageHandler(&MensajeDeQtEnTrabajo);
        if (Dialogos::DeVentanas()) {
            Dialogos::Instalar(std::make_shared<Dialogos::Desatendido>(QStringLiteral("basMain.Main ") + linea));
            propio_ = true;
        }
        pregunta_ = basGeneral::GetPreguntaConfiguracion();
        basGeneral::SetPreguntaConfiguracion(&ConfiguracionFaltante);
        soloExistentes_ = basConexiones::SoloBasesExistentes();
        basConexiones::SetSoloBasesExistentes(true);
    }
    ~ModoDesatendido() {
        if (!activo_) return;
        basConexiones::SetSoloBasesExistentes(soloExistentes_);
        basGeneral::SetPreguntaConfiguracion(pregunta_);
        if (propio_) Dialogos::Instalar(nullptr);
        LiberarInstancia();
        qInstallMessageHandler(mensajesQt_);
    }
    ModoDesatendido(const ModoDesatendido&) = delete;
    ModoDesatendido& operator=(const ModoDesatendido&) = delete;

private:
    bool activo_;
    bool propio_ = false;
    bool soloExistentes_ = false;
    basGeneral::PreguntaConfiguracion pregunta_ = nullptr;
    QtMessageHandler mensajesQt_ = nullptr;
};

} // namespace

bool Desatendida(const Plan& p) {
    return p.accion == Accion::Trabajo || p.accion == Accion::Estado || p.accion == Accion::Terminar;
}

bool SinPantalla() {
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QString PalabrasDesatendidas() {
    return QStringLiteral("BACKUP seguido de la letra de la unidad (BACKUPX), TRIBEXAP, RESUMEN_EMAIL, RESUMEN_EMAIL_1, "
                          "Menu, Estado, LIQUIDA y TOVRA");
}

int PrepararPantalla(const QString& linea) {
    if (!SinPantalla() || linea.isEmpty()) return -1;
    if (Desatendida(Planificar(linea))) {
        // Un trabajo no muestra ventanas: corre igual sin pantalla (cron, un servicio).
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return -1;
    }
    const QString texto = QStringLiteral("\"%1\" no es un trabajo; los trabajos son: %2 (las palabras van tal cual, con sus "
                                         "mayúsculas). Sin pantalla el programa no abre su ventana.")
                              .arg(linea, PalabrasDesatendidas());
    std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
    return 2;
}

namespace {
// Una carpeta de ejecución sirve si es del usuario y solo él la lee y escribe (lo que exige Qt).
bool CarpetaDeEjecucionPropia(const QString& carpeta) {
    const QFileInfo fi(carpeta);
    if (!fi.isDir() || fi.isSymLink()) return false;
#ifdef Q_OS_UNIX
    if (fi.ownerId() != ::getuid()) return false;
#endif
    const QFileDevice::Permissions propios = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions ajenos = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if ((fi.permissions() & ajenos) == 0 && (fi.permissions() & propios) == propios) return true;
    return QFile::setPermissions(carpeta, propios);
}
} // namespace

QString PrepararCarpetaDeEjecucion() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return QString();
    const QString carpeta = QDir::tempPath() + QStringLiteral("/runtime-erp-") + QString::number(::getuid());
    QDir().mkpath(carpeta);
    if (!CarpetaDeEjecucionPropia(carpeta)) return QString();   // de otro usuario: Qt avisará como siempre
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(carpeta));
    return carpeta;
#else
    return QString();
#endif
}

Plan Planificar(const QString& linea) {
    Plan p;
    if (linea == QLatin1String("Menu")) {
        p.accion = Accion::Trabajo;
        p.trabajo = QStringLiteral("Menu");
        p.leerEmpresa = false;
    } else if (linea == QLatin1String("Factu")) {
        p.accion = Accion::Factu;
        p.instanciaUnica = false;
        p.leerEmpresa = false;
    } else if (linea == QLatin1String("Estado")) {
        p.accion = Accion::Estado;
        p.instanciaUnica = false;
        p.leerEmpresa = false;
    } else if (linea == QLatin1String("LIQUIDA") || linea == QLatin1String("TOVRA")) {
        p.accion = Accion::Terminar;
        p.leerEmpresa = false;
    } else if (linea == QLatin1String("TRIBEXAP")) {
        p.accion = Accion::Trabajo;
        p.trabajo = QStringLiteral("TRIBEXAP");
        p.leerEmpresa = false;
    } else if (linea.left(6) == QLatin1String("BACKUP")) {
        p.accion = Accion::Trabajo;
        p.trabajo = QStringLiteral("BACKUP");
    } else if (linea == QLatin1String("RESUMEN_EMAIL") || linea == QLatin1String("RESUMEN_EMAIL_1")) {
        p.accion = Accion::Trabajo;
        p.trabajo = linea;
        p.centralPrimero = true;
    } else if (linea.isEmpty()) {
        p.presentacion = true;
    } else if (linea == QLatin1String("Instancia")) {
        p.instanciaUnica = false;
    }
    return p;
}

QString UnidadBackup(const QString& linea) { return linea.right(1); }

QString GetSqlLiquidacion(qint16 codigo) {
    switch (codigo) {
    case 1: return QStringLiteral("Select ConceptoLiquidacionId,CodConcepto,Nombre From ConceptosLiquidacion order by 2");
    case 2: return QStringLiteral("Select ConceptoLiquidacionId,Nombre,CodConcepto From ConceptosLiquidacion order by 2");
    case 3: return QStringLiteral("Select VariableCalculoId,Nombre,Valor,Formula From VariablesCalculo order by 1");
    case 4: return QStringLiteral("Select TipoDocumentoId,Nombre From TiposDocumentos order by 1 desc");
    default: return QString();
    }
}

void ArmarConexion() {
    clsSistema& s = Sistema();
    basConexiones::strBaseEmpresa = s.strBase.trimmed();
    basConexiones::strConexion = basConexiones::ArmarCadena(
        basGeneral::OpcionInstalacion(QStringLiteral("Motor"), QStringLiteral("SQLite")), s.StrServer.trimmed(),
        s.StrUser.trimmed(), basGeneral::OpcionInstalacion(QStringLiteral("ClaveConexion")), s.strBase.trimmed());
}

void ArmarConexionDeclaraciones() {
    basConexiones::strConexionDeclaraciones = basConexiones::ArmarCadena(
        basGeneral::OpcionInstalacion(QStringLiteral("MotorDeclaraciones"),
                                      basGeneral::OpcionInstalacion(QStringLiteral("Motor"), QStringLiteral("SQLite"))),
        basGeneral::OpcionInstalacion(QStringLiteral("ServidorDeclaraciones")),
        basGeneral::OpcionInstalacion(QStringLiteral("UsuarioDeclaraciones")),
        basGeneral::OpcionInstalacion(QStringLiteral("ClaveDeclaraciones")), QStringLiteral("tribexa"));
}

void RegistrarBases() {
    clsSistema& s = Sistema();
    auto registrar = [](const QString& base, const char* clase) {
        const QString b = base.trimmed();
        if (b.isEmpty() || b == QLatin1String("0")) return;
        basConexiones::RegistrarBase(b, QString::fromLatin1(clase));
    };
    registrar(QStringLiteral("Empresas"), "empresas");
    registrar(s.strBaseSistema, "sistema");
    registrar(s.strBaseContabilidad, "contabilidad");
    registrar(s.strBaseCtaCte, "ctacte");
    if (s.strBase.trimmed() != QLatin1String("Empresas")) registrar(s.strBase, "empresa");
    // La base de demostración lleva además sus datos de ejemplo (mira la base: con la conexión armada).
    basDemostracion::RegistrarBases();
}

QString ArchivoBloqueo() {
    const QByteArray clave = QDir::cleanPath(QFileInfo(basGeneral::ArchivoConfiguracion()).absoluteFilePath()).toUtf8();
    const QString h = QString::fromLatin1(QCryptographicHash::hash(clave, QCryptographicHash::Sha1).toHex().left(16));
    return QDir::tempPath() + QStringLiteral("/erp-") + h + QStringLiteral(".lock");
}

namespace {
// El archivo de QLockFile tiene en renglones el número del proceso, el programa, el nombre del equipo
// y (desde Qt 5.10) el identificador de la máquina.
bool DeOtroEquipoSinIdentificador(const QString& archivo, const QString& equipo) {
    if (equipo.isEmpty() || equipo == QSysInfo::machineHostName()) return false;
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QList<QByteArray> renglones = f.read(4096).split('\n');
    return renglones.size() < 4 || renglones.at(3).trimmed().isEmpty();
}
} // namespace

std::unique_ptr<QLockFile> TomarBloqueo(const QString& archivo) {
    auto l = std::make_unique<QLockFile>(archivo);
    // Vale mientras viva el proceso que nombra, sin vencimiento: el de un proceso que ya no corre se
    // toma (QLockFile lo mira al no poder crearlo).
    l->setStaleLockTime(0);
    if (l->tryLock(0)) return l;
    // Uno que no nombra a nadie quedó de un proceso muerto entre crear el archivo y escribir su número
    // (nadie más lo escribe vacío): pasados unos segundos se toma. QLockFile lo toma sin carrera: lo
    // borra una sola copia a la vez (con su propio bloqueo de borrado) y después de volver a mirarlo;
    // el archivo recién creado de otra copia que arranca a la vez no tiene esa edad.
    // Lo mismo con el de otro nombre de equipo que no trae el identificador de la máquina (un equipo
    // que cambió de nombre, un contenedor, una carpeta temporal compartida): QLockFile no puede saber
    // si su proceso vive y no lo vence nunca. El que trae el identificador de otra máquina sí es de
    // otro equipo y se respeta.
    qint64 pid = 0;
    QString equipo, programa;
    if (l->error() != QLockFile::LockFailedError) return nullptr;
    if (l->getLockInfo(&pid, &equipo, &programa) && !DeOtroEquipoSinIdentificador(archivo, equipo)) return nullptr;
    l->setStaleLockTime(EdadBloqueoSinDueno);
    if (l->tryLock(0)) return l;
    return nullptr;
}

bool TomarInstancia() {
    const QString archivo = ArchivoBloqueo();
    auto it = g_bloqueos.find(archivo);
    if (it != g_bloqueos.end() && it->second->isLocked()) return true;   // ya es nuestro
    std::unique_ptr<QLockFile> l = TomarBloqueo(archivo);
    if (!l) return false;
    g_bloqueos[archivo] = std::move(l);
    return true;
}

void LiberarInstancia() { g_bloqueos.clear(); }

void SetGanchos(Ganchos g) { g_ganchos = std::move(g); }

int Main(const QString& lineaComandos) {
    int linea = 0;
    const Plan plan = Planificar(lineaComandos);
    // Fuera del try: el reporte de una falla también se escribe sin esperar a nadie.
    const ModoDesatendido modo(plan, lineaComandos);
    try {
        Formato::Fijar();
        Globales::strLineaComandos = lineaComandos;

        linea = 1;
        if (plan.instanciaUnica && !TomarInstancia()) {
            Dialogos::Mensaje(QStringLiteral("El Sistema ya se encuentra en Ejecucion!!!"), Dialogos::Critico);
            return 1;
        }

        linea = 2;
        SetSistema(std::make_unique<clsSistema>());
        clsSistema& s = Sistema();
        s.StrSistema = QStringLiteral("ERP");

        linea = 3;
        if (!basGeneral::FG_BuscarConfiguracion()) return 1;   // rechazó una pregunta: sin mensaje
        // Aviso sonoro de la impresora sin hojas: estación y comando de la instalación (apagado si faltan).
        basError::SetAvisoImpresora(basGeneral::OpcionInstalacion(QStringLiteral("EstacionAvisoImpresora")),
                                    basGeneral::OpcionInstalacion(QStringLiteral("ComandoAvisoImpresora")));

        linea = 4;
        ArmarConexion();
        RegistrarBases();
        ArmarConexionDeclaraciones();

        linea = 5;
        if (basGeneral::SetConfigReg(Formato::FechaCorta, QStringLiteral("."), QStringLiteral(","),
                                     QStringLiteral("."), QStringLiteral(",")) == -1)
            basUsuarios::MostrarMensaje(
                QStringLiteral("Algun Usuario o Aplicacion ha cambiado la Configuracion Regional del Sistema, esta sera "
                               "reconfigurada nuevamente, se recomienda no ejecutar otra aplicacion simultaneamente al "
                               "sistema!!"),
                16);

        linea = 6;
        const bool multiempresa = s.strBase == QLatin1String("Empresas");
        if (multiempresa) {
            Globales::strServidorEmpresas = s.StrServer;
        } else {
            Opciones::Cargar();
            s.AbrirRs();
        }

        linea = 7;
        if (plan.leerEmpresa && !multiempresa) {
            s.LeerDatosEmpresa();
            FrmMsg::SetEmpresa(s.Empresa);
        }

        switch (plan.accion) {
        case Accion::Estado:
        case Accion::Terminar:
            return 0;
        case Accion::Factu:
            s.StrServer = basGeneral::FG_BuscarOpcion(QStringLiteral("Rutas"), QStringLiteral("Server2"));
            ArmarConexion();
            Globales::blnModoFactu = true;
            return g_ganchos.ventanaPrincipal ? g_ganchos.ventanaPrincipal() : AbrirVentanaPrincipal();
        case Accion::Trabajo: {
            linea = 8;
            if (plan.centralPrimero) {
                s.strBase = QStringLiteral("Central");
                basConexiones::RegistrarBase(s.strBase, QStringLiteral("empresa"));
                ArmarConexion();
            }
            AmbitoTrabajo ambito(QStringLiteral("basMain.Main ") + plan.trabajo);
            return CorrerTrabajo(plan.trabajo, lineaComandos);
        }
        case Accion::VentanaPrincipal:
            // Las ventas del mostrador de la demostración con el número de su cajero en la seguridad.
            basDemostracion::UsuariosDeLasVentas(s.strBase, s.strBaseSistema);
            // El ingreso automático de la demostración verifica su clave mientras pasa la presentación.
            basDemostracion::AdelantarIngreso(s.strBase);
            if (plan.presentacion) {
                if (g_ganchos.presentacion) g_ganchos.presentacion();
                else MostrarPresentacion();
            }
            return g_ganchos.ventanaPrincipal ? g_ganchos.ventanaPrincipal() : AbrirVentanaPrincipal();
        }
        return 0;
    } catch (...) {
        basError::ManejarError(QStringLiteral("basMain.Main"), linea);
        return 1;
    }
}

} // namespace basMain

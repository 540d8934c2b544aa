// Arranque del programa: cada palabra de la línea de comandos contra trabajos registrados de
// prueba, la copia única por instalación y el programa real con "Estado".
#include "arranque_soporte.h"
#include "core/datos/basConexiones.h"
#include "core/principal/basMain.h"
#include "core/sesion/clsSistema.h"
#include "core/sesion/Globales.h"
#include "core/base/Registro.h"
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <map>
#include <QTemporaryDir>
#include <QThread>
#include <latch>
#include <thread>

using namespace arranque_prueba;
using basMain::Accion;

namespace {

TEST(ArranquePlan, CadaPalabraDeLaLineaDeComandos) {
    struct Caso {
        const char* linea;
        Accion accion;
        bool unica, empresa, presentacion;
        const char* trabajo;
    };
    const Caso casos[] = {
        {"", Accion::VentanaPrincipal, true, true, true, ""},
        {"Menu", Accion::Trabajo, true, false, false, "Menu"},
        {"Factu", Accion::Factu, false, false, false, ""},
        {"factu", Accion::VentanaPrincipal, true, true, false, ""},   // en minúsculas es otra palabra
        {"Estado", Accion::Estado, false, false, false, ""},
        {"LIQUIDA", Accion::Terminar, true, false, false, ""},
        {"TOVRA", Accion::Terminar, true, false, false, ""},
        {"TRIBEXAP", Accion::Trabajo, true, false, false, "TRIBEXAP"},
        {"BACKUP", Accion::Trabajo, true, true, false, "BACKUP"},
        {"BACKUPX", Accion::Trabajo, true, true, false, "BACKUP"},
        {"RESUMEN_EMAIL", Accion::Trabajo, true, true, false, "RESUMEN_EMAIL"},
        {"RESUMEN_EMAIL_1", Accion::Trabajo, true, true, false, "RESUMEN_EMAIL_1"},
        {"Instancia", Accion::VentanaPrincipal, false, true, false, ""},
        {"Otra", Accion::VentanaPrincipal, true, true, false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        const auto p = basMain::Planificar(c.linea);
        EXPECT_EQ(p.accion, c.accion);
        EXPECT_EQ(p.instanciaUnica, c.unica);
        EXPECT_EQ(p.leerEmpresa, c.empresa);
        EXPECT_EQ(p.presentacion, c.presentacion);
        EXPECT_EQ(p.trabajo, QString(c.trabajo));
        EXPECT_EQ(p.centralPrimero, QString(c.linea).startsWith("RESUMEN_EMAIL"));
    }
    EXPECT_EQ(basMain::UnidadBackup("BACKUPX"), QString("X"));
    EXPECT_EQ(basMain::UnidadBackup("BACKUP"), QString("P"));
    EXPECT_TRUE(basMain::GetSqlLiquidacion(4).startsWith("Select TipoDocumentoId,Nombre From TiposDocumentos"));
    EXPECT_EQ(basMain::GetSqlLiquidacion(5), QString());
}

/// Lo que hizo un arranque.
struct Registro_ {
    int presentaciones = 0;
    int ventanas = 0;
    QStringList trabajos;        // palabra + "|" + línea recibida
    QString empresaEnTrabajo;
    QString conexionEnTrabajo;
    QString conexionEnVentana;
};

class Arranque : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        PrepararInstalacion(carpeta(), bases().Cadena());
        basMain::SetGanchos({[this] { ++r.presentaciones; },
                             [this] {
                                 ++r.ventanas;
                                 r.conexionEnVentana = basConexiones::strConexion;
                                 return 0;
                             }});
    }
    void TearDown() override {
        // Los trabajos reales vuelven a su lugar.
        for (auto& [palabra, f] : guardados) Registro::Trabajos().Registrar(palabra, f);
        basMain::SetGanchos({});
        basMain::LiberarInstancia();
        SetSistema(nullptr);
        Globales::blnModoFactu = false;
        SoltarAlmacen();
        PruebaConBase::TearDown();
    }
    void RegistrarTrabajosFalsos() {
        for (const char* p : {"Menu", "TRIBEXAP", "BACKUP", "RESUMEN_EMAIL", "RESUMEN_EMAIL_1"}) {
            const QString palabra = QString::fromLatin1(p);
            if (const auto* f = Registro::Trabajos().Buscar(palabra)) guardados[palabra] = *f;
            Registro::Trabajos().Registrar(palabra, [this, palabra](const QString& linea) {
                r.trabajos << palabra + "|" + linea;
                r.empresaEnTrabajo = Sistema().Empresa;
                r.conexionEnTrabajo = basConexiones::strConexion;
                return 0;
            });
        }
    }
    int Arrancar(const QString& linea) {
        r = Registro_();
        return basMain::Main(linea);
    }
    Registro_ r;
    std::map<QString, Registro::Trabajo> guardados;
};

TEST_P(Arranque, CadaPalabraCorreLoSuyo) {
    if (!Registro::Trabajos().Existe("TRIBEXAP")) {
        // Sin su módulo, la palabra termina con código distinto de 0 y sin ventanas.
        EXPECT_NE(Arrancar("TRIBEXAP"), 0);
        EXPECT_EQ(r.ventanas, 0);
        EXPECT_TRUE(dialogos().Mostrados().empty());
    }
    RegistrarTrabajosFalsos();
    // La base "Central" del resumen por correo: un trabajo no la crea, y desde que el primer
    // resumen la nombra cada conexión de este proceso la adjunta.
    basConexiones::RegistrarBase(QStringLiteral("Central"), QStringLiteral("empresa"));
    basConexiones::GetRs(QStringLiteral("SELECT 1"), {}, false, QStringLiteral("Central"));
    struct Caso {
        const char* linea;
        int presentaciones, ventanas;
        const char* trabajo;     // "" = ninguno
        bool empresaLeida;       // los datos de la empresa estaban en el objeto sistema
    };
    const Caso casos[] = {
        {"", 1, 1, "", true},
        {"Instancia", 0, 1, "", true},
        {"factu", 0, 1, "", true},
        {"Estado", 0, 0, "", false},
        {"LIQUIDA", 0, 0, "", false},
        {"TOVRA", 0, 0, "", false},
        {"Menu", 0, 0, "Menu|Menu", false},
        {"TRIBEXAP", 0, 0, "TRIBEXAP|TRIBEXAP", false},
        {"BACKUP", 0, 0, "BACKUP|BACKUP", true},
        {"BACKUPX", 0, 0, "BACKUP|BACKUPX", true},
        {"RESUMEN_EMAIL", 0, 0, "RESUMEN_EMAIL|RESUMEN_EMAIL", true},
        {"RESUMEN_EMAIL_1", 0, 0, "RESUMEN_EMAIL_1|RESUMEN_EMAIL_1", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        EXPECT_EQ(Arrancar(c.linea), 0);
        EXPECT_EQ(r.presentaciones, c.presentaciones);
        EXPECT_EQ(r.ventanas, c.ventanas);
        EXPECT_EQ(r.trabajos, QString(c.trabajo).isEmpty() ? QStringList() : QStringList(c.trabajo));
        if (!QString(c.trabajo).isEmpty()) {
            EXPECT_EQ(r.empresaEnTrabajo, c.empresaLeida ? QString("Cooperativa") : QString());
        }
        EXPECT_TRUE(dialogos().Mostrados().empty());
    }
    // El resumen por correo trabaja sobre la base "Central".
    Arrancar("RESUMEN_EMAIL");
    EXPECT_TRUE(r.conexionEnTrabajo.endsWith(";DATABASE=Central")) << r.conexionEnTrabajo.toStdString();
    EXPECT_EQ(Sistema().strBase, QString("Central"));
}

TEST_P(Arranque, FactuUsaElSegundoServidor) {
    QSettings(qEnvironmentVariable(basGeneral::VariableConfiguracion), QSettings::IniFormat)
        .setValue("Rutas/Server2", "servidor-facturacion");
    EXPECT_EQ(Arrancar("Factu"), 0);
    EXPECT_EQ(r.ventanas, 1);
    EXPECT_EQ(r.presentaciones, 0);
    EXPECT_TRUE(Globales::blnModoFactu);
    const auto c = basConexiones::Cadena::Leer(r.conexionEnVentana);
    EXPECT_EQ(c.server, QString("servidor-facturacion"));
    EXPECT_EQ(c.database, QString(BasesPrueba::Empresa));
}

TEST_P(Arranque, UnaSegundaCopiaDeLaInstalacionNoArranca) {
    QLockFile otra(basMain::ArchivoBloqueo());   // la copia que ya corre
    ASSERT_TRUE(otra.tryLock(0));
    for (const char* linea : {"", "factu", "BACKUP", "Otra"}) {
        SCOPED_TRACE(linea);
        dialogos().Limpiar();
        EXPECT_NE(Arrancar(linea), 0);
        EXPECT_EQ(r.ventanas + r.presentaciones, 0);
        ASSERT_EQ(dialogos().Mostrados().size(), 1u);
        EXPECT_EQ(dialogos().Mostrados()[0].texto, QString("El Sistema ya se encuentra en Ejecucion!!!"));
        EXPECT_EQ(dialogos().Mostrados()[0].codigo, int(Dialogos::Critico));
    }
    for (const char* linea : {"Factu", "Estado", "Instancia"}) {
        SCOPED_TRACE(linea);
        dialogos().Limpiar();
        EXPECT_EQ(Arrancar(linea), 0);
        EXPECT_TRUE(dialogos().Mostrados().empty());
    }
    otra.unlock();
    EXPECT_EQ(Arrancar(""), 0);
    EXPECT_EQ(r.ventanas, 1);
}

TEST_P(Arranque, SinConfiguracionYConRechazoTerminaSinMensaje) {
    QSettings(qEnvironmentVariable(basGeneral::VariableConfiguracion), QSettings::IniFormat).remove("Rutas/User");
    RespondedorNoBase resp;
    resp.Responder("CMD_Cancelar");
    EXPECT_NE(Arrancar(""), 0);
    EXPECT_EQ(resp.Preguntas(), QStringList("Ingrese el Nombre del Usuario del Servidor SQL"));
    EXPECT_EQ(r.ventanas + r.presentaciones, 0);
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

TEST_P(Arranque, SinDatosDeLaEmpresaSeInformaYTermina) {
    basConexiones::EjecutarDirecto("Delete from Parametros", {}, QString::fromLatin1(BasesPrueba::Sistema));
    EXPECT_NE(Arrancar("Instancia"), 0);
    EXPECT_EQ(r.ventanas, 0);
    ASSERT_FALSE(dialogos().Mostrados().empty());
}

/// Lo que QLockFile escribe en un bloqueo (número, programa, equipo...), con otro número de proceso.
QByteArray ContenidoDeBloqueo(const QString& carpeta, qint64 pid) {
    const QString modelo = carpeta + QStringLiteral("/modelo.lock");
    QLockFile l(modelo);
    if (!l.tryLock(0)) return {};
    QFile f(modelo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray c = f.readAll();
    return QByteArray::number(pid) + c.mid(c.indexOf('\n'));
}

/// El número de un proceso que ya terminó.
qint64 ProcesoTerminado() {
    QProcess p;
    p.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit 0")});
    if (!p.waitForStarted(10000)) return 0;
    const qint64 pid = p.processId();
    p.waitForFinished(10000);
    return pid;
}

/// Escribe el archivo de bloqueo tal cual y lo envejece `segundos`.
void DejarBloqueo(const QString& archivo, const QByteArray& contenido, int segundos) {
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido);
    f.flush();
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-segundos), QFileDevice::FileModificationTime));
}

// Un bloqueo que dejó un proceso muerto no impide arrancar ni correr un trabajo: el que nombra un
// proceso que ya no corre, o el que no nombra a nadie (el proceso murió entre crear el archivo y
// escribir su número) pasados unos segundos. Uno vacío recién creado (otra copia que está arrancando)
// y el de un proceso vivo, aunque sea viejo, sí lo impiden.
TEST_P(Arranque, UnBloqueoQueDejoUnProcesoMuertoNoImpideArrancar) {
    RegistrarTrabajosFalsos();
    const QString bloqueo = basMain::ArchivoBloqueo();
    const qint64 pid = ProcesoTerminado();
    ASSERT_GT(pid, 0);
    const QByteArray muerto = ContenidoDeBloqueo(carpeta(), pid);
    ASSERT_FALSE(muerto.isEmpty());
    // El de otro nombre de equipo: sin el identificador de la máquina (un equipo que cambió de nombre,
    // un contenedor) QLockFile no puede saber si su proceso vive; con el de otra máquina es de otro
    // equipo.
    const QList<QByteArray> renglones = muerto.split('\n');
    ASSERT_GE(renglones.size(), 3);
    const QByteArray otroEquipo = renglones[0] + '\n' + renglones[1] + "\notro-equipo\n";
    const QByteArray otraMaquina = otroEquipo + "0123456789abcdef0123456789abcdef\n";
    const struct {
        const char* nombre;
        QByteArray contenido;
        int edad;   // segundos; negativa, con fecha futura
        bool arranca;
    } casos[] = {
        {"vacío y viejo", {}, 60, true},
        {"de un proceso que ya no corre", muerto, 0, true},
        {"de un proceso que ya no corre, viejo", muerto, 60, true},
        {"de un proceso que ya no corre, con fecha futura", muerto, -3600, true},
        {"vacío y con fecha futura", {}, -3600, true},
        {"de otro nombre de equipo sin identificador, viejo", otroEquipo, 60, true},
        {"vacío y recién creado", {}, 0, false},
        {"de otro nombre de equipo sin identificador, recién creado", otroEquipo, 0, false},
        {"de otra máquina, viejo", otraMaquina, 60, false},
    };
    // Lo que Qt diga mientras tanto ("QLockFile: Lock file ... has a modification time in the
    // future"): en un trabajo no llega a la salida de errores.
    static QStringList deQt;
    deQt.clear();
    const QtMessageHandler anterior =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& t) { deQt << t; });
    for (const auto& c : casos) {
        for (const char* linea : {"", "BACKUPX", "LIQUIDA"}) {
            SCOPED_TRACE(std::string(c.nombre) + " / " + linea);
            DejarBloqueo(bloqueo, c.contenido, c.edad);
            dialogos().Limpiar();
            deQt.clear();
            const int codigo = Arrancar(QString::fromLatin1(linea));
            if (*linea) EXPECT_EQ(deQt, QStringList());
            if (c.arranca) {
                EXPECT_EQ(codigo, 0);
                EXPECT_TRUE(dialogos().Mostrados().empty()) << dialogos().Textos().join('|').toStdString();
                EXPECT_EQ(r.ventanas + r.trabajos.size(), QString(linea) == "LIQUIDA" ? 0 : 1);
            } else {
                EXPECT_NE(codigo, 0);
                EXPECT_EQ(dialogos().Textos(), QStringList{"El Sistema ya se encuentra en Ejecucion!!!"});
                EXPECT_EQ(r.ventanas + r.trabajos.size(), 0);
            }
            if (QString(linea).isEmpty() && c.arranca) {
                // El bloqueo es ahora de este proceso.
                qint64 dueno = 0;
                QString equipo, programa;
                EXPECT_TRUE(QLockFile(bloqueo).getLockInfo(&dueno, &equipo, &programa));
                EXPECT_EQ(dueno, QCoreApplication::applicationPid());
            }
            basMain::LiberarInstancia();
            QFile::remove(bloqueo);
        }
    }
    qInstallMessageHandler(anterior);
    // La copia que corre tiene su bloqueo desde hace rato: sigue siendo suyo.
    QLockFile vivo(bloqueo);
    ASSERT_TRUE(vivo.tryLock(0));
    DejarBloqueo(bloqueo, ContenidoDeBloqueo(carpeta(), QCoreApplication::applicationPid()), 60);
    for (const char* linea : {"", "BACKUPX", "LIQUIDA"}) {
        SCOPED_TRACE(linea);
        dialogos().Limpiar();
        EXPECT_NE(Arrancar(QString::fromLatin1(linea)), 0);
        EXPECT_EQ(dialogos().Textos(), QStringList{"El Sistema ya se encuentra en Ejecucion!!!"});
    }
}

// Varias copias que arrancan a la vez sobre un bloqueo abandonado: lo toma una sola, y las demás lo
// ven tomado.
TEST(BloqueoDeInstancia, VariasQueLoTomanALaVezNoLoTomanDos) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString archivo = dir.filePath(QStringLiteral("erp.lock"));
    constexpr int Copias = 8;
    for (int vuelta = 0; vuelta < 20; ++vuelta) {
        SCOPED_TRACE(vuelta);
        DejarBloqueo(archivo, {}, 60);
        std::unique_ptr<QLockFile> tomados[Copias];
        std::latch salida(Copias);
        std::vector<std::thread> hilos;
        for (int i = 0; i < Copias; ++i)
            hilos.emplace_back([&, i] {
                salida.arrive_and_wait();
                tomados[i] = basMain::TomarBloqueo(archivo);
            });
        for (auto& h : hilos) h.join();
        int ganadores = 0;
        for (const auto& t : tomados) ganadores += t != nullptr;
        EXPECT_EQ(ganadores, 1);
        for (auto& t : tomados) t.reset();
    }
}

/// El programa compilado, al lado de las pruebas.
QString ProgramaErp() {
    const QString p = QFileInfo(QStringLiteral(ERP_HIJO)).dir().absoluteFilePath(QStringLiteral("../src/erp"));
    return QFileInfo::exists(p) ? QDir::cleanPath(p) : QString();
}

QProcessEnvironment EntornoDelPrograma(const QString& carpeta) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ERP_CONFIG", qEnvironmentVariable(basGeneral::VariableConfiguracion));
    env.insert("ERP_CONFIG_SISTEMA", qEnvironmentVariable(basGeneral::VariableConfiguracionSistema));
    env.insert("ERP_DATOS", carpeta);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

TEST_P(Arranque, ElProgramaConEstadoTerminaBienSinVentanaYOtraCopiaVeSuBloqueo) {
    const QString erp = ProgramaErp();
    if (erp.isEmpty()) GTEST_SKIP() << "el programa erp no está compilado";
    QProcess estado;
    estado.setProcessEnvironment(EntornoDelPrograma(carpeta()));
    estado.start(erp, {"Estado"});
    ASSERT_TRUE(estado.waitForFinished(60000));
    EXPECT_EQ(estado.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(estado.exitCode(), 0) << estado.readAllStandardError().toStdString();

    // Una copia sin palabra queda corriendo: esta instalación ya no puede tomar el bloqueo.
    QProcess primera;
    primera.setProcessEnvironment(EntornoDelPrograma(carpeta()));
    primera.start(erp, {});
    ASSERT_TRUE(primera.waitForStarted(10000));
    const QString bloqueo = basMain::ArchivoBloqueo();
    for (int i = 0; i < 300 && !QFileInfo::exists(bloqueo); ++i) QThread::msleep(50);
    EXPECT_TRUE(QFileInfo::exists(bloqueo));
    EXPECT_FALSE(basMain::TomarInstancia());
    primera.kill();
    primera.waitForFinished(10000);
    EXPECT_TRUE(basMain::TomarInstancia());   // el bloqueo de un proceso muerto no cuenta
}

ERP_INSTANCIAR_MOTORES(Arranque);

} // namespace

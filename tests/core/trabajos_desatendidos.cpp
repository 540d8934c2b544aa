// Los trabajos de la línea de comandos con el proveedor de diálogos real: nada espera a una
// persona (los errores que mostrarían van al registro de errores), el código de salida dice si el trabajo se
// hizo y ninguno crea una base que falta.
#include "arranque_soporte.h"
#include "core/base/basError.h"
#include "core/base/Entorno.h"
#include "core/base/DialogosDesatendidos.h"
#include "core/datos/basConexiones.h"
#include "core/datos/OrigenBaseNueva.h"
#include "core/sesion/PreguntaConfiguracion.h"
#include "core/principal/basMain.h"
#include "core/sesion/clsSistema.h"
#include "core/sesion/Globales.h"
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QSqlQuery>
#include <functional>

using namespace arranque_prueba;

namespace {

class TrabajoDesatendido : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        PrepararInstalacion(carpeta(), bases().Cadena());
        // Ninguna ventana de la prueba principal: el trabajo no la abre.
        basMain::SetGanchos({[] {}, [] { return 97; }});
    }
    void TearDown() override {
        Dialogos::Instalar(nullptr);
        basMain::SetGanchos({});
        basMain::LiberarInstancia();
        SetSistema(nullptr);
        SoltarAlmacen();
        PruebaConBase::TearDown();
    }

    struct Corrida {
        int codigo = -1;
        bool espero = false;   // una ventana quedó esperando a una persona
        QString registro;      // lo que el trabajo agregó al registro de errores
    };

    /// Corre la línea con el proveedor de ventanas reales. Un perro guardián cierra, pasados unos
    /// segundos, toda ventana que quede esperando respuesta (y lo anota): sin él la prueba
    /// quedaría colgada como el trabajo.
    Corrida Correr(const QString& linea) {
        const QString log = basError::ArchivoErrores(QStringLiteral("basMain.Main"));
        QFile::remove(log);
        Corrida c;
        QElapsedTimer reloj;
        reloj.start();
        QTimer guardian;
        guardian.setInterval(100);
        QObject::connect(&guardian, &QTimer::timeout, [&] {
            if (reloj.elapsed() < 4000) return;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
                    c.espero = true;
                    d->reject();
                }
        });
        guardian.start();
        Dialogos::Instalar(nullptr);
        c.codigo = basMain::Main(linea);
        guardian.stop();
        QFile f(log);
        if (f.open(QIODevice::ReadOnly)) c.registro = QString::fromUtf8(f.readAll());
        return c;
    }

    /// ¿Existe la base lógica? (SQLite: su archivo en la carpeta de la empresa o en la de la base de
    /// declaraciones.) Sin pasar por el acceso a datos del programa, que la crearía.
    bool HayBase(const QString& base) {
        if (!esPostgres()) {
            for (const QString& cadena : {bases().Cadena(), basConexiones::strConexionDeclaraciones}) {
                const QString servidor = basConexiones::Cadena::Leer(cadena).server.trimmed();
                const QString carpetaBases = servidor.isEmpty() ? Entorno::CarpetaDatos() : servidor;
                if (QFile::exists(QDir(carpetaBases).filePath(base.toLower() + ".db"))) return true;
            }
            return false;
        }
        bool hay = false;
        {
            QSqlDatabase db = ConexionQtDirecta(bases().Cadena(), QStringLiteral("esquemas"));
            QSqlQuery q(db);
            q.prepare("SELECT 1 FROM information_schema.schemata WHERE schema_name = ?");
            q.addBindValue(base.toLower());
            hay = q.exec() && q.next();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("esquemas"));
        return hay;
    }
};

TEST_P(TrabajoDesatendido, NingunTrabajoEsperaAUnaPersonaYElRegistroTieneSusErroresNoSusAvisos) {
    struct Caso {
        const char* linea;
        std::function<void()> preparar;
        int hecho;               // 1: código 0; 0: otro código; -1: cualquiera
        const char* registro;    // lo que el registro de errores debe tener (nullptr: nada, no hubo error)
    };
    std::unique_ptr<QLockFile> otraCopia;
    const Caso casos[] = {
        // "Proceso Realizado" es un aviso, no un error: va a la salida, no al registro de errores.
        {"BACKUPX", {}, 1, nullptr},
        // La base de seguridad se preguntaría: nadie la contesta (sin ella, las tablas se buscan
        // en la base de la empresa).
        {"Menu", {}, -1, "Ingrese la base de datos de seguridad"},
        // Sin las bases del sistema de sueldos ni de declaraciones: el error se informa y termina.
        {"TRIBEXAP", {}, 0, "No existe la base de datos"},
        {"RESUMEN_EMAIL",
         [&] {
             otraCopia = std::make_unique<QLockFile>(basMain::ArchivoBloqueo());
             ASSERT_TRUE(otraCopia->tryLock(0));
         },
         0, "El Sistema ya se encuentra en Ejecucion!!!"},
        {"RESUMEN_EMAIL_1",
         [&] {
             otraCopia.reset();
             QSettings(qEnvironmentVariable(basGeneral::VariableConfiguracion), QSettings::IniFormat).remove("Rutas/User");
         },
         0, "Ingrese el Nombre del Usuario del Servidor SQL"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.linea);
        if (caso.preparar) caso.preparar();
        const Corrida c = Correr(QString::fromLatin1(caso.linea));
        EXPECT_FALSE(c.espero);
        if (caso.hecho >= 0) EXPECT_EQ(c.codigo == 0, caso.hecho == 1) << c.codigo;
        if (caso.registro) {
            EXPECT_TRUE(c.registro.contains(QString::fromUtf8(caso.registro))) << c.registro.toStdString();
        } else {
            EXPECT_EQ(c.registro, QString());
        }
        // El trabajo soltó la copia única: el programa vuelve a arrancar.
        if (!otraCopia) {
            EXPECT_TRUE(basMain::TomarInstancia());
            basMain::LiberarInstancia();
        }
    }
    // El arranque sin palabra vuelve a las ventanas de siempre.
    EXPECT_TRUE(Dialogos::DeVentanas());
    EXPECT_EQ(basGeneral::GetPreguntaConfiguracion() != nullptr, true);
}

// Cada trabajo en su caso (su proceso): las bases que uno nombra quedan registradas en el proceso.
TEST_P(TrabajoDesatendido, ElResumenPorCorreoNoCreaLaBaseCentralQueFaltaYLaNombra) {
    const Corrida c = Correr(QStringLiteral("RESUMEN_EMAIL"));
    EXPECT_FALSE(c.espero);
    EXPECT_NE(c.codigo, 0);
    EXPECT_TRUE(c.registro.contains("No existe la base de datos \"central\"", Qt::CaseInsensitive)) << c.registro.toStdString();
    EXPECT_FALSE(HayBase(QStringLiteral("Central")));
    // Terminado el trabajo, el programa vuelve a crear lo que falta (la demostración en su primer inicio).
    EXPECT_FALSE(basConexiones::SoloBasesExistentes());
}

TEST_P(TrabajoDesatendido, LasDeclaracionesNoCreanLasBasesHermanasQueFaltanYLasNombran) {
    const Corrida c = Correr(QStringLiteral("TRIBEXAP"));
    EXPECT_FALSE(c.espero);
    EXPECT_NE(c.codigo, 0);
    EXPECT_TRUE(c.registro.contains("No existe la base de datos \"sueldos\"", Qt::CaseInsensitive) ||
                c.registro.contains("No existe la base de datos \"tribexa\"", Qt::CaseInsensitive))
        << c.registro.toStdString();
    EXPECT_FALSE(HayBase(QStringLiteral("Sueldos")));
    EXPECT_FALSE(HayBase(QStringLiteral("tribexa")));
}

ERP_INSTANCIAR_MOTORES(TrabajoDesatendido);

} // namespace

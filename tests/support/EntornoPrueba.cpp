#include "EntornoPrueba.h"
#include "core/base/Entorno.h"
#include "core/datos/CachePaginasSQLite.h"
#include "core/base/Formato.h"
#include "core/datos/Esquema.h"
#include "core/datos/OrigenBaseNueva.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QUuid>
#include <atomic>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace {
QString servidorPg() { return qEnvironmentVariable("ERP_TEST_PG"); }
QString usuarioPg() {
    const QString u = qEnvironmentVariable("ERP_TEST_PG_USER");
    return u.isEmpty() ? QStringLiteral("postgres") : u;
}

// Las bases de un juego de prueba y su clase de esquema.
const std::pair<const char*, const char*> BasesYClases[] = {
    {BasesPrueba::Empresa, "empresa"},           {BasesPrueba::Sistema, "sistema"},
    {BasesPrueba::Contabilidad, "contabilidad"}, {BasesPrueba::CtaCte, "ctacte"},
    {BasesPrueba::Empresas, "empresas"},
};

void registrarBases() {
    for (const auto& [base, clase] : BasesYClases) basConexiones::RegistrarBase(base, QString::fromLatin1(clase));
}

// Corre `f` con una conexión propia a una base del servidor PostgreSQL de prueba.
template <class F>
void conBasePg(const QString& base, F f) {
    const QString nombre = QStringLiteral("erp_admin_") + QUuid::createUuid().toString(QUuid::Id128);
    std::exception_ptr falla;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nombre);
        db.setHostName(servidorPg().section(':', 0, 0));
        db.setPort(servidorPg().section(':', 1, 1).toInt());
        db.setDatabaseName(base);
        db.setUserName(usuarioPg());
        if (db.open()) {
            try {
                f(db);
            } catch (...) {
                falla = std::current_exception();
            }
            db.close();
        } else {
            falla = std::make_exception_ptr(std::runtime_error(("PostgreSQL de prueba: " + db.lastError().text()).toStdString()));
        }
    }
    QSqlDatabase::removeDatabase(nombre);
    if (falla) std::rethrow_exception(falla);
}

// Comando de administración en el servidor PostgreSQL de prueba (base "postgres").
void adminPg(const QString& sql) {
    conBasePg(QStringLiteral("postgres"), [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (!q.exec(sql)) throw std::runtime_error(q.lastError().text().toStdString());
    });
}

bool sinPlantilla() { return qEnvironmentVariable("ERP_TEST_SIN_PLANTILLA") == QLatin1String("1"); }

// Huella del esquema: la biblioteca del cargador (su ruta, fecha y tamaño), que trae adentro los
// pasos y los datos de referencia que cargan: se enlaza de nuevo en cuanto cambia uno de ellos, y
// con ella cambia la plantilla. Sin la biblioteca a la vista, los pasos y los datos mismos.
QString huellaEsquema() {
    static const QString huella = [] {
        QCryptographicHash h(QCryptographicHash::Sha1);
        Dl_info info{};
        if (dladdr(reinterpret_cast<void*>(&Esquema::Traducir), &info) && info.dli_fname) {
            const QFileInfo cargador(QString::fromLocal8Bit(info.dli_fname));
            h.addData(QStringLiteral("%1|%2|%3\n").arg(cargador.absoluteFilePath()).arg(cargador.size())
                          .arg(cargador.lastModified().toMSecsSinceEpoch()).toUtf8());
            return QString::fromLatin1(h.result().toHex().left(16));
        }
        for (const Esquema::Paso& p : Esquema::Pasos())
            h.addData(QStringLiteral("%1|%2|%3|%4\n").arg(p.archivo).arg(p.numero).arg(p.clases.join(' '), p.texto).toUtf8());
        QStringList datos;
        for (QDirIterator it(QStringLiteral(":/data"), QDir::Files); it.hasNext();) datos << it.next();
        datos.sort();
        for (const QString& d : datos) {
            QFile f(d);
            if (f.open(QIODevice::ReadOnly)) h.addData(d.toUtf8() + f.readAll());
        }
        return QString::fromLatin1(h.result().toHex().left(16));
    }();
    return huella;
}

// SQLite: carpeta con un archivo por base junto a los ejecutables de prueba, armada una vez por
// versión del esquema. Se arma aparte y se renombra entera: otro proceso la ve completa o no la ve.
// Sin plantilla (una copia que falla) el cargador arma las bases en la prueba misma.
QString plantillaSqlite() {
    static const QString carpeta = [] {
        const QString raiz = QCoreApplication::applicationDirPath() + QStringLiteral("/plantillas-esquema");
        const QString destino = raiz + QStringLiteral("/") + huellaEsquema();
        if (QFileInfo::exists(destino)) return destino;
        QDir().mkpath(raiz);
        // Una sola prueba la arma; las demás que arrancan a la vez esperan y la usan.
        QLockFile candado(raiz + QStringLiteral("/armando.lock"));
        candado.setStaleLockTime(120000);
        candado.lock();
        if (QFileInfo::exists(destino)) return destino;
        QTemporaryDir tmp(raiz + QStringLiteral("/armando-XXXXXX"));
        for (const auto& [base, clase] : BasesYClases) {
            const QString nombre = QStringLiteral("erp_plantilla_") + QUuid::createUuid().toString(QUuid::Id128);
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
                db.setDatabaseName(tmp.filePath(QString::fromLatin1(base).toLower() + QStringLiteral(".db")));
                if (!db.open()) throw std::runtime_error(db.lastError().text().toStdString());
                Esquema::Aplicar(db, false, QString::fromLatin1(base).toLower(), {QString::fromLatin1(clase)});
                db.close();
            }
            QSqlDatabase::removeDatabase(nombre);
        }
        if (QDir().rename(tmp.path(), destino)) {
            tmp.setAutoRemove(false);
            // Las plantillas de versiones anteriores del esquema ya no sirven. Una prueba que justo
            // copiaba de una de ellas se queda sin copia y el cargador le arma las bases.
            const QDateTime antes = QDateTime::currentDateTime().addSecs(-60);
            for (const QFileInfo& vieja : QDir(raiz).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
                if (vieja.absoluteFilePath() != QFileInfo(destino).absoluteFilePath() && vieja.lastModified() < antes)
                    QDir(vieja.absoluteFilePath()).removeRecursively();
        }
        return destino;
    }();
    return carpeta;
}

// Una base nueva de SQLite de una sola clase (la compañera "empresa" que registra una prueba) sale
// de la plantilla de esa clase, como las cinco del juego: se copia aparte y se le pone el nombre
// con un enlace, que falla si otro hilo ya la dejó (nadie ve una copia a medias). Cualquier otra
// la arma el cargador.
void copiarBaseNueva(const QString& archivo, const QStringList& clases) {
    for (const auto& [base, clase] : BasesYClases) {
        if (clases != QStringList{QString::fromLatin1(clase)}) continue;
        const std::string destino = archivo.toStdString();
        const std::string aparte = destino + ".copia-" + std::to_string(getpid()) + '-' +
                                   QUuid::createUuid().toString(QUuid::Id128).left(8).toStdString();
        std::error_code error;
        const QString origen = plantillaSqlite() + QStringLiteral("/") + QString::fromLatin1(base).toLower() + QStringLiteral(".db");
        if (std::filesystem::copy_file(origen.toStdString(), aparte, error)) (void)link(aparte.c_str(), destino.c_str());
        std::filesystem::remove(aparte, error);
        return;
    }
}

// La conexión de administración del ejecutable (base "postgres"): queda abierta toda la corrida
// (ver BasesDelEjecutor).
const QString ConexionEjecutor = QStringLiteral("erp_admin_ejecutor");

QSqlDatabase conexionEjecutor() {
    QSqlDatabase db = QSqlDatabase::database(ConexionEjecutor, false);
    if (db.isValid() && db.isOpen()) return db;
    if (!db.isValid()) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), ConexionEjecutor);
        db.setHostName(servidorPg().section(':', 0, 0));
        db.setPort(servidorPg().section(':', 1, 1).toInt());
        db.setDatabaseName(QStringLiteral("postgres"));
        db.setUserName(usuarioPg());
    }
    db.open();
    return db;
}

bool existeBasePg(QSqlDatabase& db, const QString& nombre) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"));
    q.addBindValue(nombre);
    return q.exec() && q.next();
}

// Arma una vez por servidor la base plantilla `destino`: una sola prueba la arma (bajo el candado
// consultivo `candado` del servidor), con `crear` (la sentencia que crea la base, con %1 por su
// nombre provisorio) y `armar` (lo que se le aplica); las demás que arrancan a la vez esperan. Ya
// armada (lo común), basta con verla por la conexión de administración: se renombra a su nombre
// recién terminada.
template <class F>
void armarPlantillaPg(const QString& destino, int candado, const QString& crear, F armar) {
    {
        QSqlDatabase db = conexionEjecutor();
        if (db.isOpen() && existeBasePg(db, destino)) return;
    }
    conBasePg(QStringLiteral("postgres"), [&](QSqlDatabase& admin) {
        QSqlQuery(admin).exec(QStringLiteral("SELECT pg_advisory_lock(%1)").arg(candado));
        if (existeBasePg(admin, destino)) return;
        const QString armando = destino + QStringLiteral("_") + QUuid::createUuid().toString(QUuid::Id128).left(8);
        adminPg(crear.arg(armando));
        try {
            conBasePg(armando, armar);
            // Una sesión en la plantilla ya terminada deja escrito su caché de relaciones
            // (pg_internal.init), que cada copia trae: la primera sesión de cada prueba no lo
            // arma de nuevo leyendo el catálogo. Va antes del nombre final: con él, ya se copia.
            conBasePg(armando, [](QSqlDatabase& db) { QSqlQuery(db).exec(QStringLiteral("SELECT 1")); });
            adminPg(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(armando, destino));
        } catch (...) {
            adminPg(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(armando));
            throw;
        }
    });   // cerrar la conexión suelta el candado
}

// PostgreSQL: una base plantilla del servidor de prueba con un esquema por base del juego.
QString plantillaPg() {
    static const QString plantilla = [] {
        const QString destino = QStringLiteral("erp_plantilla_") + huellaEsquema();
        armarPlantillaPg(destino, 727003, QStringLiteral("CREATE DATABASE %1"), [](QSqlDatabase& db) {
            for (const auto& [base, clase] : BasesYClases)
                Esquema::Aplicar(db, true, QString::fromLatin1(base).toLower(), {QString::fromLatin1(clase)});
        });
        return destino;
    }();
    return plantilla;
}

// Una base compañera de clase "empresa" (la que registra una prueba) costaba al servidor armar el
// esquema entero, casi un segundo por caso. La plantilla con reserva trae además ese esquema ya
// armado con el nombre de abajo: el caso que registra una compañera se lo queda renombrándolo
// (ver esquemaNuevoPg). Copiarla cuesta más que la común, por eso solo la reciben los casos de un
// ejecutable que ya tuvo uno que armó una compañera (banderaReserva).
const QString EsquemaReserva = QStringLiteral("erp_reserva_empresa");

QString plantillaPgConReserva() {
    static const QString plantilla = [] {
        const QString origen = plantillaPg();
        const QString destino = origen + QStringLiteral("_reserva");
        armarPlantillaPg(destino, 727004, QStringLiteral("CREATE DATABASE %1 TEMPLATE ") + origen, [](QSqlDatabase& db) {
            Esquema::Aplicar(db, true, EsquemaReserva, {QStringLiteral("empresa")});
        });
        return destino;
    }();
    return plantilla;
}

// Se pone en 1 cuando un caso arma una compañera "empresa" sin reserva: desde ahí el ejecutor da a
// los casos siguientes de PostgreSQL la plantilla con reserva. Es memoria compartida, creada por el
// padre antes de su primera bifurcación: la escribe el hijo y la lee el padre.
std::atomic<int>& banderaReserva() {
    static std::atomic<int>* bandera = []() -> std::atomic<int>* {
        void* m = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (m == MAP_FAILED) return new std::atomic<int>(0);
        return new (m) std::atomic<int>(0);
    }();
    return *bandera;
}

// ¿La base que el ejecutor armó para este caso trae la reserva sin usar? (El hijo lo hereda del
// padre al bifurcar.)
std::atomic<bool> g_reservaDisponible{false};

// El origen de los esquemas nuevos de PostgreSQL en las pruebas: una compañera "empresa" toma el
// esquema de la reserva; sin reserva lo arma el cargador y los casos siguientes la reciben.
void esquemaNuevoPg(QSqlDatabase& db, const QString& esquema, const QStringList& clases) {
    if (clases != QStringList{QStringLiteral("empresa")}) return;
    static const QRegularExpression valido(QStringLiteral("^[a-z_][a-z0-9_]{0,62}$"));
    if (!valido.match(esquema).hasMatch()) return;
    if (g_reservaDisponible.exchange(false) &&
        QSqlQuery(db).exec(QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(EsquemaReserva, esquema)))
        return;
    banderaReserva().store(1);
}

} // namespace

std::vector<MotorPrueba> MotoresDePrueba() {
    std::vector<MotorPrueba> m{{basConexiones::Motor::SQLite, QStringLiteral("SQLite")}};
    if (!servidorPg().isEmpty()) m.push_back({basConexiones::Motor::PostgreSQL, QStringLiteral("PostgreSQL")});
    return m;
}

std::string NombreMotor(const ::testing::TestParamInfo<MotorPrueba>& info) { return info.param.nombre.toStdString(); }

void PrepararPlantillas() {
    if (sinPlantilla()) return;
    (void)plantillaSqlite();
    if (!servidorPg().isEmpty()) (void)plantillaPg();
}

void PrepararEntornoPrueba(const QString& carpeta) {
    // Las pruebas corren con la misma caché de páginas de SQLite que el programa (antes de que la
    // plantilla abra la primera base).
    CachePaginasSQLite::Instalar();
    // Y con la misma zona horaria fija: sin ella cada fecha leída mira /etc/localtime.
    Entorno::FijarZonaHoraria();
    Entorno::SetCarpetaDatos(carpeta);
    qputenv("ERP_CONFIG", (carpeta + QStringLiteral("/ERP.ini")).toUtf8());
    // Los valores de la instalación de la máquina nunca entran a una prueba.
    qputenv("ERP_CONFIG_SISTEMA", (carpeta + QStringLiteral("/sistema.ini")).toUtf8());
    qputenv("ERP_CLAVES_RAPIDAS", "1");
    Entorno::SetTerminador([](int codigo) { throw TerminacionPrograma{codigo}; });
    Entorno::SetReloj({});
    Entorno::SetNombreEquipo({});
    Entorno::SetUsuarioSO({});
}

void FijarInstalacion(const QString& clave, const QString& valor) {
    QSettings s(qEnvironmentVariable("ERP_CONFIG_SISTEMA"), QSettings::IniFormat);
    s.setValue(QStringLiteral("Instalacion/") + clave, valor);
    s.sync();
}

void ConfigurarDemostracion(const QString& carpetaDatos, const QString& clave) {
    QSettings ini(qEnvironmentVariable("ERP_CONFIG"), QSettings::IniFormat);
    ini.setValue("Rutas/Server", carpetaDatos);
    ini.setValue("Rutas/DataBase", "DEMO");
    ini.setValue("Rutas/User", "demo");
    ini.setValue("Rutas/DataBaseContabilidad", "DEMO");
    ini.setValue("Rutas/DataBaseSistema", "DEMOSEGURIDAD");
    ini.setValue("Rutas/Skin", "Solvana");
    ini.setValue("Regional/FechaCorta", "dd/MM/yyyy");
    ini.setValue("Regional/SimboloDecimal", ".");
    ini.setValue("Regional/SeparadorMiles", ",");
    ini.setValue("Regional/MonedaDecimal", ".");
    ini.setValue("Regional/MonedaMiles", ",");
    ini.setValue("Instalacion/ClaveDemostracion", clave);
    ini.sync();
    QDir().mkpath(carpetaDatos);
}

void PruebaBase::SetUp() {
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
    PrepararEntornoPrueba(dir_->path());
    dialogos_ = std::make_shared<Dialogos::Guionado>();
    Dialogos::Instalar(dialogos_);
}

void PruebaBase::TearDown() {
    Dialogos::Instalar(nullptr);
    Entorno::SetTerminador({});
    dir_.reset();
}

namespace {

QString nombreBasePrueba() {
    static std::atomic<int> n{0};
    return QStringLiteral("erp_t_%1_%2_%3")
        .arg(QCoreApplication::applicationPid())
        .arg(n++)
        .arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
}

// La base nueva: copia de la plantilla archivo por archivo (FILE_COPY, desde PostgreSQL 15), que
// además trae el caché de relaciones de la plantilla; la copia por el registro de cambios
// (WAL_LOG, la de omisión) cuesta el doble al servidor con las cientos de tablas del esquema.
QString sentenciaCrearBase(const QString& nombre, int versionServidor, const QString& plantilla = QString()) {
    if (sinPlantilla()) return QStringLiteral("CREATE DATABASE %1").arg(nombre);
    return QStringLiteral("CREATE DATABASE %1 TEMPLATE %2%3")
        .arg(nombre, plantilla.isEmpty() ? plantillaPg() : plantilla,
             versionServidor >= 150000 ? QStringLiteral(" STRATEGY FILE_COPY") : QString());
}

int versionDelServidor(QSqlDatabase& db) {
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SHOW server_version_num")) && q.next() ? q.value(0).toInt() : 0;
}

} // namespace

namespace BasesDelEjecutor {

namespace {
// Corre una sentencia por la conexión de administración; si falla, la abre de nuevo y prueba otra
// vez (un caso que terminó mal pudo cortarle la sesión).
bool administrar(const std::function<QString(QSqlDatabase&)>& sentencia) {
    QString error;
    for (int intento = 0; intento < 2; ++intento) {
        QSqlDatabase db = conexionEjecutor();
        if (db.isOpen()) {
            QSqlQuery q(db);
            if (q.exec(sentencia(db))) return true;
            error = q.lastError().text();
            db.close();
        } else {
            error = db.lastError().text();
        }
    }
    std::fprintf(stderr, "PostgreSQL de prueba: %s\n", qPrintable(error));
    return false;
}
} // namespace

QString Crear() {
    const QString nombre = nombreBasePrueba();
    bool reserva = banderaReserva().load() != 0 && !sinPlantilla();
    QString plantilla;
    if (reserva) {
        // Si la plantilla con reserva no se puede armar, se sigue con la común.
        static bool fallo = false;
        try {
            if (!fallo) plantilla = plantillaPgConReserva();
        } catch (const std::exception& e) {
            fallo = true;
            std::fprintf(stderr, "PostgreSQL de prueba, plantilla con reserva: %s\n", e.what());
        }
        reserva = !plantilla.isEmpty();
    }
    const bool hecha = administrar([&](QSqlDatabase& db) {
        static const int version = versionDelServidor(db);
        return sentenciaCrearBase(nombre, version, plantilla);
    });
    g_reservaDisponible = hecha && reserva;
    return hecha ? nombre : QString();
}

void Borrar(const QString& nombre) {
    administrar([&](QSqlDatabase&) { return QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(nombre); });
}

void Cerrar() {
    {
        QSqlDatabase db = QSqlDatabase::database(ConexionEjecutor, false);
        if (db.isValid()) db.close();
    }
    QSqlDatabase::removeDatabase(ConexionEjecutor);
}

} // namespace BasesDelEjecutor

JuegoDeBases::JuegoDeBases(basConexiones::Motor motor, const QString& carpeta) : motor_(motor) {
    using namespace basConexiones;
    registrarBases();
    if (motor == Motor::PostgreSQL) {
        // La base que el ejecutable ya armó para este caso (una sola vez: un segundo juego arma la suya).
        baseServidor_ = qEnvironmentVariable("ERP_PRUEBA_BASE_PG");
        baseDelEjecutor_ = !baseServidor_.isEmpty();
        qunsetenv("ERP_PRUEBA_BASE_PG");
        if (!baseDelEjecutor_) g_reservaDisponible = false;
        if (!baseDelEjecutor_) {
            baseServidor_ = nombreBasePrueba();
            conBasePg(QStringLiteral("postgres"), [&](QSqlDatabase& db) {
                QSqlQuery q(db);
                if (!q.exec(sentenciaCrearBase(baseServidor_, versionDelServidor(db))))
                    throw std::runtime_error(q.lastError().text().toStdString());
            });
        }
        cadena_ = ArmarCadena(QStringLiteral("PostgreSQL"), servidorPg() + '/' + baseServidor_, usuarioPg(), QString(),
                              BasesPrueba::Empresa);
        if (!sinPlantilla()) FijarOrigenEsquemaNuevo(esquemaNuevoPg);
    } else {
        QDir().mkpath(carpeta + QStringLiteral("/datos"));
        if (!sinPlantilla()) {
            const QDir plantilla(plantillaSqlite());
            // Copia simple, sin esperar al disco (QFile::copy sincroniza cada archivo): la carpeta es
            // de esta prueba. Una copia que falla deja la base sin armar y el cargador la arma.
            std::error_code error;
            for (const QString& archivo : plantilla.entryList({QStringLiteral("*.db")}, QDir::Files))
                std::filesystem::copy_file(plantilla.filePath(archivo).toStdString(),
                                           (carpeta + QStringLiteral("/datos/") + archivo).toStdString(), error);
        }
        cadena_ = ArmarCadena(QStringLiteral("SQLite"), carpeta + QStringLiteral("/datos"), QString(), QString(),
                              BasesPrueba::Empresa);
        if (!sinPlantilla()) FijarOrigenBaseNueva(copiarBaseNueva);
    }
    strConexion = cadena_;
    strBaseEmpresa = BasesPrueba::Empresa;
}

JuegoDeBases::~JuegoDeBases() {
    basConexiones::CerrarConexiones();
    basConexiones::FijarOrigenBaseNueva({});
    basConexiones::FijarOrigenEsquemaNuevo({});
    if (motor_ == basConexiones::Motor::PostgreSQL && !baseServidor_.isEmpty() && !baseDelEjecutor_) {
        try {
            adminPg(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(baseServidor_));
        } catch (...) {
        }
    }
    basConexiones::strConexion.clear();
}

void UsarCadena(const QString& cadena) {
    registrarBases();
    basConexiones::strConexion = cadena;
    basConexiones::strBaseEmpresa = BasesPrueba::Empresa;
}

QSqlDatabase ConexionQtDirecta(const QString& cadena, const QString& nombre) {
    QSqlDatabase existente = QSqlDatabase::database(nombre, false);
    if (existente.isValid()) return existente;
    const basConexiones::Cadena c = basConexiones::Cadena::Leer(cadena);
    QSqlDatabase db;
    if (c.motor == basConexiones::Motor::PostgreSQL) {
        const QString servidor = c.server.section('/', 0, 0);
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nombre);
        db.setHostName(servidor.section(':', 0, 0));
        db.setPort(servidor.section(':', 1, 1).toInt());
        db.setDatabaseName(c.server.section('/', 1));
        db.setUserName(c.uid);
        db.open();
        QSqlQuery(db).exec(QStringLiteral("SET search_path TO %1, public").arg(c.database.trimmed().toLower()));
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        db.setDatabaseName(c.server + QLatin1Char('/') + c.database.trimmed().toLower() + QStringLiteral(".db"));
        db.open();
    }
    return db;
}

void CrearTablasHermanas(const QString& clase, const QString& base, bool declaraciones) {
    using namespace basConexiones;
    const bool pg = Cadena::Leer(ElegirCadena(base, declaraciones)).motor == Motor::PostgreSQL;
    Transaccion t(base, declaraciones);
    for (const Esquema::Paso& p : Esquema::PasosHermanos())
        if (p.AplicaA({clase}))
            for (const QString& s : Esquema::Sentencias(p.texto)) Ejecutar(Esquema::Traducir(s, pg));
    t.Commit();
}

void PruebaConBase::SetUp() {
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
    PrepararEntornoPrueba(dir_->path());
    dialogos_ = std::make_shared<Dialogos::Guionado>();
    Dialogos::Instalar(dialogos_);
    bases_ = std::make_unique<JuegoDeBases>(GetParam().motor, dir_->path());
}

void PruebaConBase::TearDown() {
    bases_.reset();
    Dialogos::Instalar(nullptr);
    Entorno::SetTerminador({});
    dir_.reset();
}

QVariant ValorConsulta(const QString& sql, const QVariantList& valores) {
    Recordset rs = basConexiones::GetRs(sql, valores);
    return rs.Eof() ? QVariant() : rs.Valor(0);
}

QStringList FilasTexto(Recordset rs, const QStringList& columnas) {
    QStringList l;
    if (rs.IsNothing() || rs.RecordCount() == 0) return l;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        QStringList f;
        for (const QString& c : columnas) {
            const bool importe = c.endsWith(QLatin1String(":N"));
            const QVariant v = rs.Valor(importe ? c.chopped(2) : c);
            f << (importe && !v.isNull() ? Formato::Numero(Importe::Desde(v), 2, false) : Formato::Texto(v));
        }
        l << f.join(QLatin1Char('|'));
    }
    return l;
}

void RechazarEnBase(const QString& cadena, const QString& operacion, const QString& tabla, const QString& condicion) {
    const QString nombre = QStringLiteral("rechazo_%1_%2").arg(tabla, operacion).toLower();
    QStringList sentencias;
    if (basConexiones::Cadena::Leer(cadena).motor == basConexiones::Motor::PostgreSQL) {
        sentencias << QStringLiteral("CREATE FUNCTION %1() RETURNS trigger AS $$ BEGIN IF %2 THEN "
                                     "RAISE EXCEPTION 'fila rechazada'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql")
                          .arg(nombre, condicion)
                   << QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %1()").arg(nombre, operacion, tabla);
    } else {
        sentencias << QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 WHEN %4 BEGIN SELECT RAISE(ABORT, 'fila rechazada'); END")
                          .arg(nombre, operacion, tabla, condicion);
    }
    {
        QSqlDatabase db = ConexionQtDirecta(cadena, QStringLiteral("rechazo"));
        for (const QString& s : sentencias) {
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(s)) << q.lastError().text().toStdString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("rechazo"));
}

int32_t NumeroDeError(const std::function<void()>& f, QString* origen, QString* descripcion) {
    try {
        f();
    } catch (const ErrorErp& e) {
        if (origen) *origen = e.Source;
        if (descripcion) *descripcion = e.Description;
        return e.Number;
    }
    return 0;
}

SistemaDePrueba::SistemaDePrueba() {
    SetSistema(std::make_unique<clsSistema>());
    Sistema().StrSistema = QStringLiteral("ERP");
    Sistema().strBaseSistema = QString::fromLatin1(BasesPrueba::Sistema);
    Opciones::Limpiar();
}

SistemaDePrueba::~SistemaDePrueba() {
    Opciones::Limpiar();
    SetSistema(nullptr);
}

void AplicarPasosDePrueba(const QString& archivo, const QString& texto) {
    using namespace basConexiones;
    const auto pasos = Esquema::LeerPasos(archivo, texto);
    GetRs(QStringLiteral("SELECT 1"));   // crea la base de la empresa con los pasos del catálogo
    const Cadena c = Cadena::Leer(strConexion);
    const bool postgres = c.motor == Motor::PostgreSQL;
    const QString nombre = QStringLiteral("pasos_de_prueba");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), nombre);
        if (postgres) {
            db.setHostName(c.server.section('/', 0, 0).section(':', 0, 0));
            db.setPort(c.server.section('/', 0, 0).section(':', 1, 1).toInt());
            db.setDatabaseName(c.server.section('/', 1));
            db.setUserName(c.uid);
        } else {
            db.setDatabaseName(ArchivoSQLite(QString()));
        }
        if (!db.open()) throw ErrorErp(Err::ObjetoNoEstablecido, db.lastError().text());
        Esquema::Aplicar(db, postgres, QStringLiteral("empresa"), {QStringLiteral("empresa")}, pasos);
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
}

void PruebaConSistema::SetUp() {
    PruebaConBase::SetUp();
    sistema_ = std::make_unique<SistemaDePrueba>();
    Sistema().strBase = QString::fromLatin1(BasesPrueba::Empresa);
    Sistema().strBaseContabilidad = QString::fromLatin1(BasesPrueba::Contabilidad);
}

void PruebaConSistema::TearDown() {
    sistema_.reset();
    PruebaConBase::TearDown();
}

QByteArray ContenidoArchivo(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sin archivo)");
}

QByteArray RenglonesCrLf(const QStringList& renglones) {
    QByteArray b;
    for (const QString& r : renglones) b += r.toLatin1() + "\r\n";
    return b;
}

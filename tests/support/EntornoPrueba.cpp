#include "EntornoPrueba.h"
#include "core/base/Entorno.h"
#include "core/datos/Esquema.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <atomic>

namespace {
QString servidorPg() { return qEnvironmentVariable("ERP_TEST_PG"); }
QString usuarioPg() {
    const QString u = qEnvironmentVariable("ERP_TEST_PG_USER");
    return u.isEmpty() ? QStringLiteral("postgres") : u;
}

void registrarBases() {
    using namespace basConexiones;
    RegistrarBase(BasesPrueba::Empresa, QStringLiteral("empresa"));
    RegistrarBase(BasesPrueba::Sistema, QStringLiteral("sistema"));
    RegistrarBase(BasesPrueba::Contabilidad, QStringLiteral("contabilidad"));
    RegistrarBase(BasesPrueba::CtaCte, QStringLiteral("ctacte"));
    RegistrarBase(BasesPrueba::Empresas, QStringLiteral("empresas"));
}

// Comando de administración en el servidor PostgreSQL de prueba (base "postgres").
void adminPg(const QString& sql) {
    const QString nombre = QStringLiteral("erp_admin_") + QUuid::createUuid().toString(QUuid::Id128);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nombre);
        const QString s = servidorPg();
        db.setHostName(s.section(':', 0, 0));
        db.setPort(s.section(':', 1, 1).toInt());
        db.setDatabaseName(QStringLiteral("postgres"));
        db.setUserName(usuarioPg());
        if (!db.open()) throw std::runtime_error(("PostgreSQL de prueba: " + db.lastError().text()).toStdString());
        QSqlQuery q(db);
        if (!q.exec(sql)) {
            const std::string e = q.lastError().text().toStdString();
            db.close();
            throw std::runtime_error(e);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
}
} // namespace

std::vector<MotorPrueba> MotoresDePrueba() {
    std::vector<MotorPrueba> m{{basConexiones::Motor::SQLite, QStringLiteral("SQLite")}};
    if (!servidorPg().isEmpty()) m.push_back({basConexiones::Motor::PostgreSQL, QStringLiteral("PostgreSQL")});
    return m;
}

std::string NombreMotor(const ::testing::TestParamInfo<MotorPrueba>& info) { return info.param.nombre.toStdString(); }

void PrepararEntornoPrueba(const QString& carpeta) {
    Entorno::SetCarpetaDatos(carpeta);
    qputenv("ERP_CONFIG", (carpeta + QStringLiteral("/ERP.ini")).toUtf8());
    qputenv("ERP_CLAVES_RAPIDAS", "1");
    Entorno::SetTerminador([](int codigo) { throw TerminacionPrograma{codigo}; });
    Entorno::SetReloj({});
    Entorno::SetNombreEquipo({});
    Entorno::SetUsuarioSO({});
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

JuegoDeBases::JuegoDeBases(basConexiones::Motor motor, const QString& carpeta) : motor_(motor) {
    using namespace basConexiones;
    registrarBases();
    if (motor == Motor::PostgreSQL) {
        static std::atomic<int> n{0};
        baseServidor_ = QStringLiteral("erp_t_%1_%2_%3")
                            .arg(QCoreApplication::applicationPid())
                            .arg(n++)
                            .arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
        adminPg(QStringLiteral("CREATE DATABASE %1").arg(baseServidor_));
        cadena_ = ArmarCadena(QStringLiteral("PostgreSQL"), servidorPg() + '/' + baseServidor_, usuarioPg(), QString(),
                              BasesPrueba::Empresa);
    } else {
        QDir().mkpath(carpeta + QStringLiteral("/datos"));
        cadena_ = ArmarCadena(QStringLiteral("SQLite"), carpeta + QStringLiteral("/datos"), QString(), QString(),
                              BasesPrueba::Empresa);
    }
    strConexion = cadena_;
    strBaseEmpresa = BasesPrueba::Empresa;
}

JuegoDeBases::~JuegoDeBases() {
    basConexiones::CerrarConexiones();
    if (motor_ == basConexiones::Motor::PostgreSQL && !baseServidor_.isEmpty()) {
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

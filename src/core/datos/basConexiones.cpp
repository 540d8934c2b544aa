#include "core/datos/basConexiones.h"
#include "core/datos/HilosLectura.h"
#include "core/datos/SegundoServidor.h"
#include "core/datos/OrigenBaseNueva.h"
#include "core/datos/CachePaginasSQLite.h"
#include "core/datos/FuncionesSQLite.h"
#include "core/datos/LecturaEnSerie.h"
#include "core/datos/SentenciasPreparadas.h"
#include "core/base/Entorno.h"
#include "core/datos/Esquema.h"
#include "core/datos/RecordsetDatos.h"
#include "core/base/basError.h"
#include "core/base/Dialogos.h"
#include "core/base/Registro.h"
#include "core/datos/GrabadorLote.h"
#include "core/base/Texto.h"
#include "core/base/Formato.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QRegularExpression>
#include <QTimeZone>
#include <QSet>
#include <QStorageInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QThread>
#include <QUuid>
#include <sqlite3.h>
#include <postgresql/libpq-fe.h>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

Q_LOGGING_CATEGORY(lcSql, "erp.sql", QtInfoMsg)

namespace basConexiones {

QString strConexion;
QString strConexionDeclaraciones;
QString strConexionSegundoServidor;
QString strBaseEmpresa;

namespace {

constexpr int EsperaMs = 90000;           // los comandos esperan a lo sumo 90 segundos
constexpr qint64 CandadoEscritura = 727001;  // candado de las transacciones de escritura (PostgreSQL)

ErrorErp noEstablecido(const QString& origen) {
    return ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("Variable de objeto o de bloque With no establecida"), origen);
}

bool identificadorValido(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    return re.match(s).hasMatch();
}

void exigirIdentificador(const QString& s, const QString& que) {
    if (!identificadorValido(s))
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("Nombre de %1 inválido: \"%2\"").arg(que, s));
}

// ---------------------------------------------------------------- bases lógicas

QMutex g_mutexBases;
std::map<QString, QStringList> g_clases;   // nombre en minúsculas -> clases
int g_versionBases = 0;
QSet<QString> g_esquemaListo;              // motor|servidor|base ya verificados en este proceso

// ---------------------------------------------------------------- metadatos de tablas

struct MetaColumna {
    QString nombre;
    int tipo = Ado::adVarWChar;
    int tamano = 0, precision = 0, escala = 0;
    bool clave = false, identidad = false;
};
struct MetaTabla {
    bool existe = false;
    std::vector<MetaColumna> columnas;
    QHash<QString, int> indice;
    const MetaColumna* columna(const QString& n) const {
        auto it = indice.find(n.toUpper());
        return it == indice.end() ? nullptr : &columnas[size_t(*it)];
    }
};
// Los metadatos se comparten entre hilos (las lecturas largas corren fuera del hilo de las
// ventanas): cada tabla es un objeto inmutable detrás de un puntero compartido.
QMutex g_mutexMeta;
QHash<QString, std::shared_ptr<const MetaTabla>> g_meta;

int tipoDeclarado(const QString& decl, int* tam, int* prec, int* esc) {
    const QString t = decl.toUpper();
    static const QRegularExpression re(QStringLiteral(R"(\(\s*(\d+)\s*(?:,\s*(\d+))?\s*\))"));
    auto m = re.match(t);
    if (m.hasMatch()) {
        if (tam) *tam = m.captured(1).toInt();
        if (prec) *prec = m.captured(1).toInt();
        if (esc) *esc = m.captured(2).toInt();
    }
    if (t.startsWith(QLatin1String("BIT")) || t == QLatin1String("LOGICO") || t.startsWith(QLatin1String("BOOL"))) return Ado::adBoolean;
    if (t.contains(QLatin1String("BIGINT"))) return Ado::adBigInt;
    if (t.contains(QLatin1String("SMALLINT"))) return Ado::adSmallInt;
    if (t.contains(QLatin1String("TINYINT"))) return Ado::adTinyInt;
    if (t.contains(QLatin1String("INT"))) return Ado::adInteger;
    if (t.contains(QLatin1String("MONEY"))) return Ado::adCurrency;
    if (t.contains(QLatin1String("NUMERIC")) || t.contains(QLatin1String("DECIMAL"))) return Ado::adNumeric;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB"))) return Ado::adDouble;
    if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME"))) return Ado::adDBTimeStamp;
    if (t.contains(QLatin1String("BLOB")) || t.contains(QLatin1String("BYTEA")) || t.contains(QLatin1String("BINARY"))) return Ado::adLongVarBinary;
    if (t.startsWith(QLatin1String("CHAR")) || t.startsWith(QLatin1String("NCHAR")) || t.startsWith(QLatin1String("CHARACTER("))) return Ado::adWChar;
    if (t.contains(QLatin1String("CHAR"))) return Ado::adVarWChar;
    if (t.contains(QLatin1String("TEXT")) || t.contains(QLatin1String("CLOB"))) return Ado::adLongVarWChar;
    return Ado::adVarWChar;
}

int tipoPostgres(int oid) {
    switch (oid) {
    case 16: return Ado::adBoolean;
    case 20: return Ado::adBigInt;
    case 21: return Ado::adSmallInt;
    case 23: case 26: return Ado::adInteger;
    case 700: return Ado::adSingle;
    case 701: return Ado::adDouble;
    case 790: return Ado::adCurrency;
    case 1700: return Ado::adNumeric;
    case 1082: case 1114: case 1184: return Ado::adDBTimeStamp;
    case 1042: return Ado::adWChar;
    case 1043: return Ado::adVarWChar;
    case 25: return Ado::adLongVarWChar;
    case 17: return Ado::adLongVarBinary;
    default: return Ado::adVarWChar;
    }
}

// ---------------------------------------------------------------- conexiones

struct Conexion {
    QString nombreQt;
    Motor motor = Motor::SQLite;
    QString cadena;        // cadena con la que se abrió (clave del depósito)
    QString base;          // base principal
    QString clave;         // motor|servidor (para metadatos y esquema)
    QSet<QString> adjuntas;
    int versionBases = -1;
    int pidPg = 0;         // la sesión del servidor (para cortarla desde otra conexión)
    QHash<quint32, QString> tablasOid;   // PostgreSQL: nombre de cada tabla por su oid
    SentenciasPreparadas preparadas;     // las sentencias con valores, para reusarlas
    QSqlDatabase db() const { return QSqlDatabase::database(nombreQt, false); }
    ~Conexion() {
        // Las sentencias guardadas: en SQLite se liberan antes de cerrar (no cierra una base con
        // sentencias vivas); en PostgreSQL después de cerrar y quitar la conexión de Qt, así no se
        // manda un DEALLOCATE por cada una (el servidor las suelta con la sesión).
        if (motor == Motor::SQLite) preparadas.Vaciar();
        {
            QSqlDatabase d = QSqlDatabase::database(nombreQt, false);
            if (d.isValid()) d.close();
        }
        QSqlDatabase::removeDatabase(nombreQt);
        preparadas.Vaciar();
    }
};
using ConexionPtr = std::unique_ptr<Conexion>;

// Conexiones libres por cadena (un depósito por hilo: las conexiones de Qt no cruzan hilos).
thread_local std::map<QString, std::vector<ConexionPtr>> t_libres;

struct EstadoTransaccion {
    ConexionPtr cnn;       // la ranura cnnConexion
    int nivel = 0;
    bool abortada = false;
    int profundidadAlAbrir = 0;
    QString base;
    QString cadena;
};
EstadoTransaccion g_t;
int g_profundidadEvento = 0;

QString carpetaSQLite(const Cadena& c) {
    return c.server.trimmed().isEmpty() ? Entorno::CarpetaDatos() : QDir(c.server.trimmed()).absolutePath();
}

// Las bases de una carpeta en un disco local se leen además por memoria compartida (mmap, hasta
// 1 GiB por base): las páginas que el sistema ya tiene en memoria se leen sin copiarlas una por
// una a la caché de la conexión, que en una conexión nueva (la de un hilo de lecturas) hacía la
// primera lectura de un mes de cartas de porte el doble de lenta que las siguientes. En un disco de
// red (Rutas/Server en una carpeta compartida) no: ahí un corte de la red, en vez de dar un error,
// haría caer el programa. Un sistema de archivos que no está en la lista se toma como de red.
bool discoLocal(const QString& carpeta) {
    static const QSet<QString> locales{QStringLiteral("ext2"),  QStringLiteral("ext3"),     QStringLiteral("ext4"),
                                       QStringLiteral("xfs"),   QStringLiteral("btrfs"),    QStringLiteral("tmpfs"),
                                       QStringLiteral("f2fs"),  QStringLiteral("zfs"),      QStringLiteral("overlay"),
                                       QStringLiteral("jfs"),   QStringLiteral("bcachefs"), QStringLiteral("apfs"),
                                       QStringLiteral("hfs"),   QStringLiteral("ntfs"),     QStringLiteral("refs")};
    const QStorageInfo disco(carpeta);
    return disco.isValid() && !disco.isReadOnly() && locales.contains(QString::fromLatin1(disco.fileSystemType()).toLower());
}

struct ServidorPg {
    QString host;
    int puerto = 5432;
    QString base = QStringLiteral("erp");
};
ServidorPg leerServidorPg(const QString& server) {
    ServidorPg s;
    QString t = server.trimmed();
    const qsizetype barra = t.indexOf('/');
    if (barra >= 0) {
        s.base = t.mid(barra + 1);
        t = t.left(barra);
    }
    const qsizetype dos = t.lastIndexOf(':');
    if (dos >= 0) {
        s.puerto = t.mid(dos + 1).toInt();
        t = t.left(dos);
    }
    s.host = t.isEmpty() ? QStringLiteral("127.0.0.1") : t;
    return s;
}

void exec(QSqlDatabase& db, const QString& sql, const QString& origen) {
    QSqlQuery q(db);
    if (!q.exec(sql)) throw TraducirError(q.lastError(), origen);
}

QString claveServidor(const Cadena& c) {
    return c.motor == Motor::PostgreSQL ? QStringLiteral("pg|") + c.server.trimmed() + '|' + c.uid.trimmed()
                                        : QStringLiteral("sqlite|") + carpetaSQLite(c);
}

void registrarFuncionesSQLite(QSqlDatabase& db);
void instalarSumasExactas(sqlite3* s);

/// ¿Es una base de demostración? (sus clases del esquema lo dicen).
bool esDemostracion(const QString& base) {
    if (base.trimmed().isEmpty()) return false;
    for (const QString& c : ClasesDeBase(base))
        if (c.startsWith(QLatin1String("demostracion"))) return true;
    return false;
}

// Los super-diarios de SQLite ("empresa.db-mj1A2B3C4D"): los escribe una transacción sobre varios
// archivos adjuntos mientras confirma y los borra al terminar; uno que quedó de un programa cortado
// a mitad de camino ya no lo lee nadie y queda para siempre en la carpeta de datos. Se borran al
// abrir la carpeta por primera vez en el proceso, y solo si ningún otro programa tiene tomada
// ninguna de sus bases: con todas tomadas en exclusiva (al tomarlas SQLite ya deshizo lo que
// había quedado a medias, con ayuda del super-diario que le correspondía), los que quedan sobran.
void limpiarSuperDiarios(const QString& carpeta) {
    static QMutex mutex;
    static QSet<QString> vistas;
    {
        QMutexLocker l(&mutex);
        if (vistas.contains(carpeta)) return;
        vistas.insert(carpeta);
    }
    const QDir dir(carpeta);
    if (dir.entryList({QStringLiteral("*.db-mj*")}, QDir::Files | QDir::Hidden).isEmpty()) return;
    const QStringList bases = dir.entryList({QStringLiteral("*.db")}, QDir::Files, QDir::Name);
    if (bases.isEmpty()) return;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(dir.filePath(bases.first()).toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return;
    }
    bool tomadas = true;
    for (int i = 1; i < bases.size() && tomadas; ++i) {
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = QStringLiteral("ATTACH DATABASE ? AS b%1").arg(i).toUtf8();
        tomadas = sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK;
        const QByteArray ruta = dir.filePath(bases[i]).toUtf8();
        if (tomadas) sqlite3_bind_text(st, 1, ruta.constData(), int(ruta.size()), SQLITE_TRANSIENT);
        tomadas = tomadas && sqlite3_step(st) == SQLITE_DONE;
        sqlite3_finalize(st);
    }
    // Sin espera: si otro programa tiene alguna base tomada, los super-diarios pueden ser suyos.
    if (tomadas && sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK) {
        for (const QString& f : dir.entryList({QStringLiteral("*.db-mj*")}, QDir::Files | QDir::Hidden)) QFile::remove(dir.filePath(f));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

QMutex g_mutexOrigen;
OrigenBaseNueva g_origenBaseNueva;
OrigenEsquemaNuevo g_origenEsquemaNuevo;

std::atomic<bool> g_soloBasesExistentes{false};

[[noreturn]] void baseInexistente(const QString& base, const QString& donde) {
    throw ErrorErp::Negocio(QStringLiteral("No existe la base de datos \"%1\" (%2): un trabajo de la línea de comandos no "
                                           "crea bases; revise la configuración")
                                .arg(base, donde));
}

// SQLite: una base que todavía no tiene archivo puede salir del origen fijado (FijarOrigenBaseNueva).
void prepararArchivoNuevo(const QString& archivo, const QString& base) {
    if (g_soloBasesExistentes && !QFileInfo::exists(archivo)) baseInexistente(base, archivo);
    OrigenBaseNueva origen;
    {
        QMutexLocker l(&g_mutexOrigen);
        origen = g_origenBaseNueva;
    }
    if (origen && !QFileInfo::exists(archivo)) origen(archivo, ClasesDeBase(base));
}

QSqlDatabase abrirQt(const Cadena& c, const QString& base, const QString& nombre) {
    if (c.motor == Motor::PostgreSQL) {
        const ServidorPg s = leerServidorPg(c.server);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nombre);
        db.setHostName(s.host);
        db.setPort(s.puerto);
        db.setDatabaseName(s.base);
        db.setUserName(c.uid.trimmed());
        db.setPassword(c.pwd);
        // La sesión sale configurada de la conexión misma (sin un viaje al servidor por cada SET):
        // avisos desde "warning", el tiempo máximo de cada sentencia, las tablas de la base primero
        // (el nombre ya se verificó como identificador) y la zona de este equipo: las fechas viajan
        // con su zona y las columnas guardan la hora local sin zona, así lo grabado es la hora que
        // ve el usuario aunque el servidor esté en otra zona.
        QStringList opciones{QStringLiteral("-c client_min_messages=warning"),
                             QStringLiteral("-c statement_timeout=%1").arg(EsperaMs),
                             QStringLiteral("-c search_path=%1,public").arg(base.toLower())};
        const QByteArray zona = QTimeZone::systemTimeZoneId();
        static const QRegularExpression zonaValida(QStringLiteral("^[A-Za-z0-9_+\\-/]+$"));
        if (!zona.isEmpty() && zonaValida.match(QString::fromLatin1(zona)).hasMatch())
            opciones << QStringLiteral("-c TimeZone=") + QString::fromLatin1(zona);
        db.setConnectOptions(QStringLiteral("connect_timeout=30;options='%1'").arg(opciones.join(' ')));
        // NUMERIC llega como texto exacto (no como double): los importes no pierden centavos.
        db.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!db.open()) throw TraducirError(db.lastError(), QString());
        // Dos ajustes que un servidor anterior no conoce (se fijan solo si los conoce), en un solo viaje:
        // - sin compilación JIT: en las lecturas de los libros (uniones con estimaciones grandes) el
        //   servidor tardaba más en compilar la consulta que en correrla;
        // - las sentencias preparadas se reusan: cada ejecución se planifica con sus valores, como la
        //   primera (el servidor pasaría a un plan genérico a la sexta, y en las lecturas con rangos
        //   de fechas o cuentas muy desparejas ese plan puede ser mucho peor).
        {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT set_config(v.nombre, v.valor, false) FROM (VALUES ('jit', 'off'), "
                                  "('plan_cache_mode', 'force_custom_plan')) AS v (nombre, valor) "
                                  "WHERE current_setting(v.nombre, true) IS NOT NULL"));
        }
        return db;
    }
    const QString carpeta = carpetaSQLite(c);
    if (!QFileInfo(carpeta).isDir()) {
        // Una carpeta configurada que no está (un disco de red sin montar) se informa: no se
        // llena con bases nuevas. Solo la demostración crea la suya en su primer inicio.
        if (!c.server.trimmed().isEmpty() && !esDemostracion(base) && !esDemostracion(strBaseEmpresa))
            throw ErrorErp(Err::RutaInvalida,
                           QStringLiteral("No se encuentra la carpeta de datos \"%1\": revise la configuración (Rutas/Server) "
                                          "o que el disco donde está se encuentre disponible")
                               .arg(carpeta),
                           QString(), 5000000 + Err::RutaInvalida);
        if (g_soloBasesExistentes) baseInexistente(base, carpeta + '/' + base.toLower() + QStringLiteral(".db"));
        QDir().mkpath(carpeta);
    }
    limpiarSuperDiarios(carpeta);
    const QString archivo = carpeta + '/' + base.toLower() + QStringLiteral(".db");
    prepararArchivoNuevo(archivo, base);
    CachePaginasSQLite::Instalar();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    db.setDatabaseName(archivo);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(EsperaMs));
    if (!db.open()) throw TraducirError(db.lastError(), QString());
    // Diario de reversión (no WAL): una transacción sobre varios archivos adjuntos es atómica.
    exec(db, QStringLiteral("PRAGMA journal_mode=DELETE"), QString());
    exec(db, QStringLiteral("PRAGMA cache_size=-65536"), QString());
    // Antes de adjuntar las demás bases: el tope vale también para ellas.
    if (discoLocal(carpeta)) exec(db, QStringLiteral("PRAGMA mmap_size=1073741824"), QString());
    exec(db, QStringLiteral("PRAGMA foreign_keys=ON"), QString());
    registrarFuncionesSQLite(db);
    return db;
}

// UPPER y LOWER de SQLite solo conocen ASCII: se reemplazan por las de Qt, así "ñ" = "Ñ" y
// "acción" = "ACCIÓN" en las comparaciones sin mayúsculas, como en PostgreSQL.
void cambioCaja(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool mayus) {
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QString s = QString::fromUtf8(t, sqlite3_value_bytes(argv[0]));
    const QByteArray r = (mayus ? s.toUpper() : s.toLower()).toUtf8();
    sqlite3_result_text(ctx, r.constData(), int(r.size()), SQLITE_TRANSIENT);
}
std::vector<InstaladorSQLite>& instaladoresSQLite() {
    static std::vector<InstaladorSQLite> v;
    return v;
}
// Función local: los módulos agregan las suyas durante la inicialización estática.
QMutex& mutexInstaladores() {
    static QMutex m;
    return m;
}

void registrarFuncionesSQLite(QSqlDatabase& db) {
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return;
    sqlite3* s = *static_cast<sqlite3* const*>(h.constData());
    if (!s) return;
    sqlite3_create_function_v2(s, "upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               [](sqlite3_context* c, int n, sqlite3_value** v) { cambioCaja(c, n, v, true); }, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(s, "lower", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               [](sqlite3_context* c, int n, sqlite3_value** v) { cambioCaja(c, n, v, false); }, nullptr, nullptr, nullptr);
    instalarSumasExactas(s);
    QMutexLocker l(&mutexInstaladores());
    for (InstaladorSQLite instalar : instaladoresSQLite()) instalar(s);
}

QString nuevoNombre() {
    return QStringLiteral("erp_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// ¿Ya se sabe en este proceso que la base tiene todos sus pasos, o lo dice su tabla de pasos
// leída por una conexión ya abierta (`db`, donde la base se llama `nombreEnConexion`)? Es lo
// común, y así no se abre otra conexión ni se toma el candado del cargador.
bool esquemaVisto(const Cadena& c, const QString& base, QSqlDatabase& db, const QString& nombreEnConexion) {
    const QString clave = claveServidor(c) + '|' + base.toLower();
    QMutexLocker l(&g_mutexBases);
    if (g_esquemaListo.contains(clave)) return true;
    l.unlock();
    if (!Esquema::Completa(db, nombreEnConexion, ClasesDeBase(base))) return false;
    l.relock();
    g_esquemaListo.insert(clave);
    return true;
}

// Verifica (una vez por proceso) que la base tenga aplicados todos sus pasos del esquema: los que
// falten se aplican por una conexión propia, con el candado del cargador.
void asegurarEsquema(const Cadena& c, const QString& base) {
    const QString clave = claveServidor(c) + '|' + base.toLower();
    {
        QMutexLocker l(&g_mutexBases);
        if (g_esquemaListo.contains(clave)) return;
    }
    const QString nombre = nuevoNombre();
    {
        QSqlDatabase db = abrirQt(c, base, nombre);
        try {
            if (c.motor == Motor::PostgreSQL) {
                if (g_soloBasesExistentes) {
                    QSqlQuery q(db);
                    q.prepare(QStringLiteral("SELECT 1 FROM information_schema.schemata WHERE schema_name = ?"));
                    q.addBindValue(base.toLower());
                    if (q.exec() && !q.next())
                        baseInexistente(base, QStringLiteral("esquema %1 del servidor").arg(base.toLower()));
                }
                OrigenEsquemaNuevo origen;
                {
                    QMutexLocker l(&g_mutexOrigen);
                    origen = g_origenEsquemaNuevo;
                }
                if (origen && !Esquema::Completa(db, base.toLower(), ClasesDeBase(base)))
                    origen(db, base.toLower(), ClasesDeBase(base));
            }
            Esquema::Aplicar(db, c.motor == Motor::PostgreSQL, base.toLower(), ClasesDeBase(base));
        } catch (...) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(nombre);
            throw;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
    QMutexLocker l(&g_mutexBases);
    g_esquemaListo.insert(clave);
}

QStringList basesRegistradas() {
    QMutexLocker l(&g_mutexBases);
    QStringList r;
    for (const auto& [k, v] : g_clases) r << k;
    return r;
}

// SQLite: adjunta las bases lógicas registradas que falten (fuera de transacción) y mira sus
// pasos por la misma conexión; a una base que le faltan se le aplican por otra, con la base suelta
// de esta (así esta la lee después como quedó).
// PostgreSQL: cada base lógica es un esquema de la misma base del servidor; basta con que
// todos tengan sus pasos aplicados antes de que una sentencia los nombre. Una conexión recién
// abierta (`nueva`) los mira ella misma; una que ya se usó puede estar en una transacción, que
// una lectura fallida dejaría abortada: la verificación va por otra conexión.
void adjuntar(Conexion& cn, const Cadena& c, bool nueva) {
    int version;
    {
        QMutexLocker l(&g_mutexBases);
        version = g_versionBases;
    }
    if (cn.versionBases == version) return;
    QSqlDatabase db = cn.db();
    if (cn.motor == Motor::PostgreSQL) {
        for (const QString& b : basesRegistradas())
            if (identificadorValido(b) && !(nueva && esquemaVisto(c, b, db, b))) asegurarEsquema(c, b);
        cn.versionBases = version;
        return;
    }
    const QString carpeta = carpetaSQLite(c);
    const auto adjuntarArchivo = [&](const QString& b) {
        const QString archivo = carpeta + '/' + b + QStringLiteral(".db");
        prepararArchivoNuevo(archivo, b);
        QSqlQuery q(db);
        q.prepare(QStringLiteral("ATTACH DATABASE ? AS %1").arg(b));
        q.addBindValue(archivo);
        if (!q.exec()) throw TraducirError(q.lastError(), QStringLiteral("basConexiones | .GetConexion"));
    };
    for (const QString& b : basesRegistradas()) {
        if (b == cn.base.toLower() || cn.adjuntas.contains(b)) continue;
        if (!identificadorValido(b)) continue;
        adjuntarArchivo(b);
        if (!esquemaVisto(c, b, db, b)) {
            QSqlQuery(db).exec(QStringLiteral("DETACH DATABASE %1").arg(b));
            asegurarEsquema(c, b);
            adjuntarArchivo(b);
        }
        cn.adjuntas.insert(b);
    }
    cn.versionBases = version;
}

ConexionPtr tomar(const QString& cadena) {
    const Cadena c = Cadena::Leer(cadena);
    exigirIdentificador(c.database.trimmed(), QStringLiteral("base de datos"));
    auto& libres = t_libres[cadena];
    ConexionPtr cn;
    while (!libres.empty() && !cn) {
        cn = std::move(libres.back());
        libres.pop_back();
        if (!cn->db().isOpen()) cn.reset();
    }
    const bool nueva = !cn;
    if (nueva) {
        cn = std::make_unique<Conexion>();
        cn->nombreQt = nuevoNombre();
        cn->motor = c.motor;
        cn->cadena = cadena;
        cn->base = c.database.trimmed();
        cn->clave = claveServidor(c);
        // A una base que le faltan pasos se le aplican por otra conexión, con esta cerrada: esta la
        // abre después como quedó.
        QSqlDatabase db = abrirQt(c, cn->base, cn->nombreQt);
        if (!esquemaVisto(c, cn->base, db, c.motor == Motor::PostgreSQL ? cn->base.toLower() : QStringLiteral("main"))) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(cn->nombreQt);
            asegurarEsquema(c, cn->base);
            abrirQt(c, cn->base, cn->nombreQt);
        }
    }
    // Las bases lógicas del programa viven en el servidor de la empresa: una conexión a otro
    // servidor (la base de declaraciones del sistema hermano) no las adjunta ni las crea allá.
    if (cn->clave == claveServidor(Cadena::Leer(strConexion))) adjuntar(*cn, c, nueva);
    return cn;
}

void devolver(ConexionPtr cn) {
    if (!cn) return;
    auto& libres = t_libres[cn->cadena];
    if (libres.size() < 4) libres.push_back(std::move(cn));
}

/// Devuelve la conexión al depósito al salir del ámbito (también cuando la consulta falla).
struct Prestamo {
    ConexionPtr cn;
    explicit Prestamo(const QString& cadena) : cn(tomar(cadena)) {}
    ~Prestamo() { devolver(std::move(cn)); }
};

// ---------------------------------------------------------------- corte de lecturas largas

} // namespace

struct Interruptor::Estado {
    QMutex m;
    std::atomic<bool> cancelado{false};
    sqlite3* sqlite = nullptr;   // la conexión SQLite que está leyendo ahora
    QString cadenaPg;            // la sesión PostgreSQL que está leyendo ahora
    int pidPg = 0;
};

namespace {

thread_local const Interruptor* t_interruptor = nullptr;

void exigirSinInterruptor(const QString& origen) {
    if (t_interruptor)
        throw ErrorErp(Err::OperacionInvalida,
                       QStringLiteral("Una lectura de un proceso largo no puede grabar en la base"), origen);
}

// Mientras corre una sentencia bajo el interruptor del hilo, deja anotada su conexión para que
// Cancelar() la corte; un corte pedido antes de empezar ni siquiera la deja correr.
class BajoInterruptor {
public:
    explicit BajoInterruptor(Conexion& cn) {
        if (!t_interruptor) return;
        e_ = t_interruptor->estado.get();
        if (e_->cancelado) throw ErrorCancelado();
        sqlite3* s = nullptr;
        QSqlDatabase db = cn.db();
        if (cn.motor == Motor::SQLite) {
            const QVariant h = db.driver()->handle();
            if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) s = *static_cast<sqlite3* const*>(h.constData());
        } else if (!cn.pidPg) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT pg_backend_pid()")) && q.next()) cn.pidPg = q.value(0).toInt();
        }
        QMutexLocker l(&e_->m);
        if (e_->cancelado) throw ErrorCancelado();
        e_->sqlite = s;
        e_->cadenaPg = cn.motor == Motor::PostgreSQL ? cn.cadena : QString();
        e_->pidPg = cn.motor == Motor::PostgreSQL ? cn.pidPg : 0;
    }
    ~BajoInterruptor() {
        if (!e_) return;
        QMutexLocker l(&e_->m);
        e_->sqlite = nullptr;
        e_->cadenaPg.clear();
        e_->pidPg = 0;
    }
    bool Cortado() const { return e_ && e_->cancelado; }
    BajoInterruptor(const BajoInterruptor&) = delete;
    BajoInterruptor& operator=(const BajoInterruptor&) = delete;
private:
    Interruptor::Estado* e_ = nullptr;
};

// Corre f() bajo el interruptor del hilo: si se cortó, el error que deje la sentencia (o una
// lectura que terminó antes de tiempo) es el corte del usuario.
template <typename F>
auto interrumpible(Conexion& cn, F&& f) {
    BajoInterruptor bi(cn);
    try {
        auto r = f();
        if (bi.Cortado()) throw ErrorCancelado();
        return r;
    } catch (const ErrorErp& e) {
        if (bi.Cortado() && e.Number != Err::Cancelado) throw ErrorCancelado();
        throw;
    }
}

// ---------------------------------------------------------------- valores

// "yyyy-MM-dd HH:mm:ss[.zzz]": la forma en que SQLite guarda las fechas (se compara como texto).
QString textoFechaSQLite(const QDate& d, const QTime& t) {
    if (!d.isValid()) return QString();
    int a, m, dia;
    d.getDate(&a, &m, &dia);
    if (a < 0 || a > 9999) {
        char b[48];
        const int n = std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d:%02d", a, m, dia, t.hour(), t.minute(), t.second());
        QString r = QString::fromLatin1(b, n);
        if (t.msec()) r += QStringLiteral(".%1").arg(t.msec(), 3, 10, QLatin1Char('0'));
        return r;
    }
    // "yyyy-MM-dd HH:mm:ss[.zzz]" sin pasar por printf (una fecha por valor de cada fila grabada).
    char16_t b[23];
    auto poner = [&](int pos, int v, int cifras) {
        for (int k = cifras - 1; k >= 0; --k, v /= 10) b[pos + k] = char16_t(u'0' + v % 10);
    };
    poner(0, a, 4);
    b[4] = u'-';
    poner(5, m, 2);
    b[7] = u'-';
    poner(8, dia, 2);
    b[10] = u' ';
    poner(11, t.hour(), 2);
    b[13] = u':';
    poner(14, t.minute(), 2);
    b[16] = u':';
    poner(17, t.second(), 2);
    int n = 19;
    if (t.msec()) {
        b[19] = u'.';
        poner(20, t.msec(), 3);
        n = 23;
    }
    return QString(reinterpret_cast<const QChar*>(b), n);
}

// El texto de un importe en los mensajes: con los miles y los decimales que tiene (dos a cuatro).
QString textoImporteMensaje(const Importe& i) {
    int decimales = 4;
    for (int64_t v = i.Diezmilesimos(); decimales > 2 && v % 10 == 0; v /= 10) --decimales;
    return Formato::Numero(i, decimales, true);
}

// SQLite guarda un NUMERIC como double: un importe que al leerlo volvería con otras cifras no se
// graba (lo ligado en un INSERT o un UPDATE; una consulta lo compara tal cual).
[[noreturn]] void importeQueSQLiteNoGuarda(const Importe& i) {
    throw ErrorErp(Err::Desborde,
                   QStringLiteral("El importe %1 no se puede guardar exacto en una base SQLite: guarda exactos los importes de "
                                  "hasta %2 con centavos y de hasta %3 con cuatro decimales, en más o en menos (una base "
                                  "PostgreSQL guarda todos los que admite el programa)")
                       .arg(textoImporteMensaje(i), textoImporteMensaje(Importe::DesdeDiezmilesimos((int64_t(1) << 46) * Importe::Escala - 100)),
                            textoImporteMensaje(Importe::DesdeDiezmilesimos((int64_t(1) << 39) * Importe::Escala - 1))));
}

// `grabando`: los valores van a un INSERT o un UPDATE.
QVariant paraMotor(const QVariant& v, Motor m, bool grabando) {
    if (!v.isValid() || v.isNull()) return QVariant(QMetaType::fromType<QString>());
    if (v.metaType() == QMetaType::fromType<Importe>()) {
        const Importe i = v.value<Importe>();
        if (m == Motor::PostgreSQL) return QVariant(i.Texto(4));
        if (grabando && !i.VuelveDeDouble()) importeQueSQLiteNoGuarda(i);
        return QVariant(i.ToDouble());
    }
    switch (v.metaType().id()) {
    case QMetaType::Bool: return QVariant(v.toBool() ? 1 : 0);
    case QMetaType::QDate:
        return m == Motor::PostgreSQL ? QVariant(QDateTime(v.toDate(), QTime(0, 0)))
                                      : QVariant(textoFechaSQLite(v.toDate(), QTime(0, 0)));
    case QMetaType::QDateTime: {
        if (m == Motor::PostgreSQL) return v;
        const QDateTime& f = *static_cast<const QDateTime*>(v.constData());
        return QVariant(textoFechaSQLite(f.date(), f.time()));
    }
    default: return v;
    }
}

// Los valores como los recibe el motor. PostgreSQL corta el texto en un carácter nulo y SQLite lo
// guarda: ninguno de los dos.
Valores valoresParaMotor(const Valores& valores, Motor m, bool grabando) {
    Valores r;
    r.reserve(valores.size());
    for (const QVariant& v : valores) {
        if (v.metaType().id() == QMetaType::QString && static_cast<const QString*>(v.constData())->contains(QChar(0)))
            throw ErrorErp::Negocio(QStringLiteral("El texto contiene un carácter nulo (código 0), que no se puede usar: "
                                                   "quítelo y vuelva a intentar."));
        r << paraMotor(v, m, grabando);
    }
    return r;
}

void ligar(QSqlQuery& q, const Valores& valores, Motor m, bool grabando) {
    const Valores vs = valoresParaMotor(valores, m, grabando);
    for (int i = 0; i < vs.size(); ++i) q.bindValue(i, vs[i]);
}

// Una sentencia de SQLite que corre directo sobre la conexión, sin QSqlQuery: en un lote de miles
// de filas, ligar cada valor por Qt (que arma un nombre por parámetro) cuesta más que grabarlo.
// Liga los valores como el controlador de Qt, para los tipos que Admite; los demás van por Qt.
class SentenciaSQLite {
public:
    SentenciaSQLite(sqlite3* db, const QString& sql, const QString& origen) : db_(db) {
        if (sqlite3_prepare16_v2(db_, sql.utf16(), int(sql.size() * 2), &st_, nullptr) != SQLITE_OK) {
            const ErrorErp e = error(origen);
            sqlite3_finalize(st_);
            throw e;
        }
    }
    ~SentenciaSQLite() { sqlite3_finalize(st_); }
    SentenciaSQLite(const SentenciaSQLite&) = delete;
    SentenciaSQLite& operator=(const SentenciaSQLite&) = delete;

    static bool Admite(const Valores& valores) {
        for (const QVariant& v : valores) {
            if (!v.isValid() || v.isNull()) continue;
            switch (v.metaType().id()) {
            case QMetaType::Int: case QMetaType::Bool: case QMetaType::Double: case QMetaType::UInt:
            case QMetaType::LongLong: case QMetaType::QString: case QMetaType::QByteArray: break;
            default: return false;
            }
        }
        return true;
    }
    /// Liga los valores (ya pasados por paraMotor) y corre la sentencia; devuelve las filas afectadas.
    qint64 Correr(const Valores& valores, const QString& origen) {
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
        for (int i = 0; i < valores.size(); ++i) {
            const QVariant& v = valores[i];
            int r = SQLITE_OK;
            if (!v.isValid() || v.isNull()) {
                r = sqlite3_bind_null(st_, i + 1);
            } else {
                switch (v.metaType().id()) {
                case QMetaType::QString: {
                    const QString* t = static_cast<const QString*>(v.constData());
                    r = sqlite3_bind_text16(st_, i + 1, t->utf16(), int(t->size() * 2), SQLITE_STATIC);
                    break;
                }
                case QMetaType::QByteArray: {
                    const QByteArray* b = static_cast<const QByteArray*>(v.constData());
                    r = sqlite3_bind_blob(st_, i + 1, b->constData(), int(b->size()), SQLITE_STATIC);
                    break;
                }
                case QMetaType::Int: case QMetaType::Bool: r = sqlite3_bind_int(st_, i + 1, v.toInt()); break;
                case QMetaType::Double: r = sqlite3_bind_double(st_, i + 1, v.toDouble()); break;
                default: r = sqlite3_bind_int64(st_, i + 1, v.toLongLong()); break;   // UInt, LongLong
                }
            }
            if (r != SQLITE_OK) throw error(origen);
        }
        const int r = sqlite3_step(st_);
        if (r != SQLITE_DONE && r != SQLITE_ROW) {
            const ErrorErp e = error(origen);
            sqlite3_reset(st_);
            throw e;
        }
        const qint64 cambios = sqlite3_changes64(db_);
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
        return cambios;
    }
    /// La identidad de la última alta de la conexión, como la da QSqlQuery::lastInsertId.
    QVariant UltimoId() const {
        const qint64 id = sqlite3_last_insert_rowid(db_);
        return id ? QVariant(id) : QVariant();
    }

private:
    ErrorErp error(const QString& origen) const {
        return TraducirError(QSqlError(QStringLiteral("No se pudo ejecutar la sentencia"), QString::fromUtf8(sqlite3_errmsg(db_)),
                                       QSqlError::StatementError, QString::number(sqlite3_extended_errcode(db_))),
                             origen);
    }
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

// ---------------------------------------------------------------- lectura del texto SQL

// Lo que hace falta saber de una sentencia antes de correrla: si trae más de una y, en un INSERT o
// un UPDATE, a qué columna va cada "?" que es el valor entero de una columna.
struct Analisis {
    bool varias = false;
    QString base;                  // calificación de la tabla ("" = la de la conexión)
    QString tabla;
    bool sinLista = false;         // INSERT INTO t VALUES (...): las columnas en el orden de la tabla
    std::vector<QString> columnas; // columna de cada "?" por orden (vacía = sin columna)
    std::vector<int> posiciones;   // con sinLista: posición de la columna de cada "?" (-1 = ninguna)
    bool cambiaEsquema = false;    // CREATE, ALTER o DROP
    bool expandeColumnas = false;  // "*" o "t.*" en la lista de columnas (o en RETURNING)
};

struct Ficha {
    enum Tipo { Palabra, Marca, Abre, Cierra, Coma, Igual, PuntoYComa, Otro } tipo;
    QString texto;   // palabras en mayúsculas
};

// Separa el texto en fichas, salteando cadenas, identificadores entre comillas, comentarios y
// cadenas de PostgreSQL entre $$.
std::vector<Ficha> fichas(const QString& sql) {
    std::vector<Ficha> r;
    const qsizetype n = sql.size();
    auto letra = [](QChar c) { return c.isLetter() || c == QLatin1Char('_'); };
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql[i];
        const QChar sig = i + 1 < n ? sql[i + 1] : QChar();
        if (c.isSpace()) { ++i; continue; }
        if (c == QLatin1Char('-') && sig == QLatin1Char('-')) {
            while (i < n && sql[i] != QLatin1Char('\n')) ++i;
            continue;
        }
        if (c == QLatin1Char('/') && sig == QLatin1Char('*')) {
            const qsizetype f = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = f < 0 ? n : f + 2;
            continue;
        }
        if (c == QLatin1Char('\'')) {
            // E'...' de PostgreSQL admite barras de escape.
            const bool escapes = !r.empty() && r.back().tipo == Ficha::Palabra && r.back().texto == QLatin1String("E") &&
                                 i > 0 && (sql[i - 1] == QLatin1Char('E') || sql[i - 1] == QLatin1Char('e'));
            if (escapes) r.pop_back();
            ++i;
            while (i < n) {
                if (escapes && sql[i] == QLatin1Char('\\')) { i += 2; continue; }
                if (sql[i] == QLatin1Char('\'')) {
                    if (i + 1 < n && sql[i + 1] == QLatin1Char('\'')) { i += 2; continue; }
                    break;
                }
                ++i;
            }
            ++i;
            r.push_back({Ficha::Otro, QString()});
            continue;
        }
        if (c == QLatin1Char('"')) {
            const qsizetype f = sql.indexOf(QLatin1Char('"'), i + 1);
            r.push_back({Ficha::Palabra, sql.mid(i + 1, f < 0 ? -1 : f - i - 1).toUpper()});
            i = f < 0 ? n : f + 1;
            continue;
        }
        if (c == QLatin1Char('$')) {
            qsizetype j = i + 1;
            while (j < n && letra(sql[j])) ++j;
            if (j < n && sql[j] == QLatin1Char('$')) {
                const QString marca = sql.mid(i, j - i + 1);
                const qsizetype f = sql.indexOf(marca, j + 1);
                i = f < 0 ? n : f + marca.size();
                r.push_back({Ficha::Otro, QString()});
                continue;
            }
        }
        if (letra(c)) {
            qsizetype j = i + 1;
            while (j < n && (letra(sql[j]) || sql[j].isDigit() || sql[j] == QLatin1Char('.'))) ++j;
            r.push_back({Ficha::Palabra, sql.mid(i, j - i).toUpper()});
            i = j;
            continue;
        }
        if ((c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('!')) &&
            (sig == QLatin1Char('=') || sig == QLatin1Char('>'))) {
            r.push_back({Ficha::Otro, QString()});
            i += 2;
            continue;
        }
        switch (c.unicode()) {
        case '?': r.push_back({Ficha::Marca, QString()}); break;
        case '(': r.push_back({Ficha::Abre, QString()}); break;
        case ')': r.push_back({Ficha::Cierra, QString()}); break;
        case ',': r.push_back({Ficha::Coma, QString()}); break;
        case '=': r.push_back({Ficha::Igual, QString()}); break;
        case ';': r.push_back({Ficha::PuntoYComa, QString()}); break;
        case '*': r.push_back({Ficha::Otro, QStringLiteral("*")}); break;
        default: r.push_back({Ficha::Otro, QString()}); break;
        }
        ++i;
    }
    return r;
}

Analisis analizar(const QString& sql) {
    Analisis a;
    const std::vector<Ficha> f = fichas(sql);
    for (size_t i = 0; i + 1 < f.size(); ++i)
        if (f[i].tipo == Ficha::PuntoYComa) {
            a.varias = true;
            return a;
        }
    auto palabra = [&](size_t i, const char* p) { return i < f.size() && f[i].tipo == Ficha::Palabra && f[i].texto == QLatin1String(p); };
    a.cambiaEsquema = palabra(0, "CREATE") || palabra(0, "ALTER") || palabra(0, "DROP");
    for (size_t i = 1; i < f.size() && !a.expandeColumnas; ++i)
        a.expandeColumnas = f[i].tipo == Ficha::Otro && f[i].texto == QLatin1String("*") &&
                            (f[i - 1].tipo == Ficha::Coma || palabra(i - 1, "SELECT") || palabra(i - 1, "DISTINCT") ||
                             palabra(i - 1, "ALL") || palabra(i - 1, "RETURNING") ||
                             (f[i - 1].tipo == Ficha::Palabra && f[i - 1].texto.endsWith(QLatin1Char('.'))));
    auto fijarTabla = [&](const QString& nombre) {
        const qsizetype punto = nombre.lastIndexOf(QLatin1Char('.'));
        a.base = punto < 0 ? QString() : nombre.left(punto);
        a.tabla = punto < 0 ? nombre : nombre.mid(punto + 1);
    };
    size_t marcas = 0;
    for (const Ficha& x : f)
        if (x.tipo == Ficha::Marca) ++marcas;
    a.columnas.assign(marcas, QString());
    a.posiciones.assign(marcas, -1);
    if (palabra(0, "INSERT") && palabra(1, "INTO") && f.size() > 2 && f[2].tipo == Ficha::Palabra) {
        fijarTabla(f[2].texto);
        size_t i = 3;
        std::vector<QString> lista;
        if (i < f.size() && f[i].tipo == Ficha::Abre) {
            for (++i; i < f.size() && f[i].tipo != Ficha::Cierra; ++i)
                if (f[i].tipo == Ficha::Palabra) lista.push_back(f[i].texto);
                else if (f[i].tipo != Ficha::Coma) return Analisis{};
            ++i;
        }
        a.sinLista = lista.empty();
        if (!palabra(i, "VALUES")) return Analisis{};
        size_t marca = 0;
        for (size_t j = 0; j < i; ++j)
            if (f[j].tipo == Ficha::Marca) ++marca;
        // Cada grupo de VALUES: un "?" solo entre comas es el valor de la columna de su lugar.
        int profundidad = 0, elemento = 0;
        for (++i; i < f.size(); ++i) {
            const Ficha& x = f[i];
            if (x.tipo == Ficha::Abre) {
                if (++profundidad == 1) elemento = 0;
                continue;
            }
            if (x.tipo == Ficha::Cierra) { --profundidad; continue; }
            if (profundidad == 1 && x.tipo == Ficha::Coma) { ++elemento; continue; }
            if (x.tipo != Ficha::Marca) continue;
            const bool solo = profundidad == 1 && (f[i - 1].tipo == Ficha::Abre || f[i - 1].tipo == Ficha::Coma) &&
                              i + 1 < f.size() && (f[i + 1].tipo == Ficha::Cierra || f[i + 1].tipo == Ficha::Coma);
            if (solo) {
                if (a.sinLista) a.posiciones[marca] = elemento;
                else if (size_t(elemento) < lista.size()) a.columnas[marca] = lista[size_t(elemento)];
            }
            ++marca;
        }
        return a;
    }
    if (palabra(0, "UPDATE") && f.size() > 2 && f[1].tipo == Ficha::Palabra && palabra(2, "SET")) {
        fijarTabla(f[1].texto);
        size_t marca = 0;
        int profundidad = 0;
        bool enSet = true;
        for (size_t i = 3; i < f.size(); ++i) {
            const Ficha& x = f[i];
            if (x.tipo == Ficha::Abre) ++profundidad;
            else if (x.tipo == Ficha::Cierra) --profundidad;
            else if (profundidad == 0 && x.tipo == Ficha::Palabra &&
                     (x.texto == QLatin1String("WHERE") || x.texto == QLatin1String("FROM") || x.texto == QLatin1String("RETURNING")))
                enSet = false;
            if (x.tipo != Ficha::Marca) continue;
            if (enSet && profundidad == 0 && i >= 2 && f[i - 1].tipo == Ficha::Igual && f[i - 2].tipo == Ficha::Palabra &&
                (i + 1 == f.size() || f[i + 1].tipo == Ficha::Coma || (f[i + 1].tipo == Ficha::Palabra)))
                a.columnas[marca] = f[i - 2].texto;
            ++marca;
        }
        return a;
    }
    return a;
}

// El análisis de cada texto SQL se hace una vez; los textos son del programa (el que arma listas
// variables se vuelve a analizar cuando el depósito se llena).
std::shared_ptr<const Analisis> analisisDe(const QString& sql) {
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const Analisis>> hechos;
    QMutexLocker l(&mutex);
    auto it = hechos.constFind(sql);
    if (it != hechos.constEnd()) return *it;
    if (hechos.size() > 4000) hechos.clear();
    auto a = std::make_shared<const Analisis>(analizar(sql));
    hechos.insert(sql, a);
    return a;
}

std::shared_ptr<const MetaTabla> metadatos(Conexion& cn, const QString& esquema, const QString& tabla);

// Antes de correr: una sola sentencia por texto, y ningún texto más largo que su columna (los dos
// motores lo rechazan igual: SQLite no controla el largo declarado). Devuelve el análisis del texto.
std::shared_ptr<const Analisis> verificarSentencia(Conexion& cn, const QString& sql, const Valores& valores, const QString& origen) {
    const std::shared_ptr<const Analisis> analisis = analisisDe(sql);
    const Analisis& a = *analisis;
    if (a.varias)
        throw ErrorErp(Err::Sintaxis, QStringLiteral("El texto SQL trae más de una sentencia: se ejecuta una sola sentencia por vez"),
                       origen);
    if (a.tabla.isEmpty() || valores.isEmpty()) return analisis;
    bool hayTexto = false;
    for (const QVariant& v : valores)
        if (v.metaType().id() == QMetaType::QString) hayTexto = true;
    if (!hayTexto) return analisis;
    const QString esquema = !a.base.isEmpty() ? a.base.toLower()
                            : cn.motor == Motor::SQLite ? QStringLiteral("main") : cn.base.toLower();
    const std::shared_ptr<const MetaTabla> mtp = metadatos(cn, esquema, a.tabla);
    const MetaTabla& mt = *mtp;
    if (!mt.existe) return analisis;
    for (qsizetype i = 0; i < valores.size() && size_t(i) < a.columnas.size(); ++i) {
        if (valores[i].metaType().id() != QMetaType::QString) continue;
        const MetaColumna* mc = nullptr;
        if (a.sinLista) {
            const int p = a.posiciones[size_t(i)];
            if (p >= 0 && size_t(p) < mt.columnas.size()) mc = &mt.columnas[size_t(p)];
        } else if (!a.columnas[size_t(i)].isEmpty()) {
            mc = mt.columna(a.columnas[size_t(i)]);
        }
        if (!mc || !Ado::EsTexto(mc->tipo) || mc->tamano <= 0) continue;
        if (Texto::Caracteres(valores[i].toString()) > mc->tamano)
            throw ErrorErp(Err::Desborde,
                           QStringLiteral("El texto es más largo que el campo %1 (%2 caracteres como máximo)")
                               .arg(mc->nombre)
                               .arg(mc->tamano),
                           mc->nombre);
    }
    return analisis;
}

// ¿Falló la sentencia reusada porque su tabla cambió desde que se preparó? PostgreSQL no cambia
// las columnas del resultado de una sentencia preparada: "cached plan must not change result type".
bool planCambiado(const Conexion& cn, const QSqlQuery& q) {
    return cn.motor == Motor::PostgreSQL && q.lastError().nativeErrorCode() == QLatin1String("0A000");
}

// Corre la sentencia y pasa la consulta a `usar`: sin valores, como consulta simple (PostgreSQL no
// prepara BEGIN, SET ni DDL); con valores, preparada y con los valores ligados. Siempre una sola
// sentencia. Las preparadas se reusan: salen del depósito de la conexión y vuelven a él cuando
// `usar` terminó bien (una que falló se libera, salvo en PostgreSQL). Una reusada cuya tabla cambió
// (PostgreSQL) se prepara otra vez y corre de nuevo una vez; dentro de una transacción
// (`puntoDeGuardado`), después de volver al punto de guardado que dejó la falla. Una sentencia que cambia el esquema libera las
// preparadas de la conexión.
// SQLite no reusa las que expanden "*": SQLite vuelve a preparar sola la sentencia cuya tabla cambió,
// pero el controlador de Qt dimensiona la primera fila con las columnas de antes de correrla, y con
// una columna agregada por otra conexión escribiría fuera de ella.
// `deAUna`: una lectura que pasa cada fila al Recordset y no vuelve atrás; en PostgreSQL las filas
// llegan de a una y la memoria no crece con el resultado (la tabla de cada columna se busca en el
// catálogo después de leerlas: ver leer()).
template <typename F>
auto correr(Conexion& cn, const QString& sql, const Valores& valores, const QString& origen, bool deAUna,
            bool puntoDeGuardado, F&& usar) {
    const std::shared_ptr<const Analisis> analisis = verificarSentencia(cn, sql, valores, origen);
    const bool haciaAdelante = cn.motor == Motor::SQLite || deAUna;
    if (valores.isEmpty()) {
        QSqlQuery q(cn.db());
        q.setForwardOnly(haciaAdelante);
        if (!q.exec(sql)) throw TraducirError(q.lastError(), origen);
        if (analisis->cambiaEsquema) cn.preparadas.Vaciar();
        return usar(q);
    }
    const bool guardable = !(cn.motor == Motor::SQLite && analisis->expandeColumnas);
    const auto preparar = [&] {
        QSqlQuery q(cn.db());
        q.setForwardOnly(haciaAdelante);
        if (!q.prepare(sql)) throw TraducirError(q.lastError(), origen);
        return q;
    };
    std::optional<QSqlQuery> guardada = guardable ? cn.preparadas.Sacar(sql, haciaAdelante) : std::nullopt;
    const bool reusada = guardada.has_value();
    QSqlQuery q = reusada ? std::move(*guardada) : preparar();
    guardada.reset();
    // PostgreSQL: una sentencia que falló sigue preparada en el servidor y vuelve al depósito
    // (liberarla ahora no se podría: la transacción queda abortada hasta volver al punto de guardado).
    const auto fallar = [&]() {
        const ErrorErp e = TraducirError(q.lastError(), origen);
        if (guardable && cn.motor == Motor::PostgreSQL) cn.preparadas.Devolver(sql, haciaAdelante, std::move(q));
        throw e;
    };
    const bool grabando = !analisis->tabla.isEmpty();   // un INSERT o un UPDATE
    ligar(q, valores, cn.motor, grabando);
    if (!q.exec()) {
        if (!reusada || !planCambiado(cn, q)) fallar();
        if (puntoDeGuardado) {
            QSqlDatabase db = cn.db();
            exec(db, QStringLiteral("ROLLBACK TO SAVEPOINT erp_c"), origen);
        }
        q = preparar();
        ligar(q, valores, cn.motor, grabando);
        if (!q.exec()) fallar();
    }
    auto r = usar(q);
    if (guardable) cn.preparadas.Devolver(sql, haciaAdelante, std::move(q));
    return r;
}

// Una consulta propia del acceso a datos (el catálogo), con valores, por el depósito de la conexión:
// la misma consulta para cada tabla no se prepara de nuevo. Pasa cada fila a `fila`; devuelve false
// si no corrió (quien llama sigue como sin filas).
template <typename F>
bool correrInterna(Conexion& cn, const QString& sql, const Valores& valores, F&& fila) {
    std::optional<QSqlQuery> guardada = cn.preparadas.Sacar(sql, false);
    const bool reusada = guardada.has_value();
    QSqlQuery q = reusada ? std::move(*guardada) : QSqlQuery(cn.db());
    guardada.reset();
    if (!reusada && !q.prepare(sql)) return false;
    for (int i = 0; i < valores.size(); ++i) q.bindValue(i, valores[i]);
    if (!q.exec()) return false;
    while (q.next()) fila(q);
    cn.preparadas.Devolver(sql, false, std::move(q));
    return true;
}

// Largo, precisión y escala de un tipo de PostgreSQL por su oid y su modificador, con los valores
// (y los vacíos, aquí cero) de information_schema.columns.
int largoDeTipoPg(qint64 tipo, int modo) {
    if (modo == -1) return 0;
    if (tipo == 1042 || tipo == 1043) return modo - 4;   // character, character varying
    if (tipo == 1560 || tipo == 1562) return modo;       // bit, bit varying
    return 0;
}

int precisionDeTipoPg(qint64 tipo, int modo) {
    switch (tipo) {
    case 21: return 16;   // smallint
    case 23: return 32;   // integer
    case 20: return 64;   // bigint
    case 700: return 24;  // real
    case 701: return 53;  // double precision
    case 1700: return modo == -1 ? 0 : ((modo - 4) >> 16) & 0xFFFF;   // numeric
    default: return 0;
    }
}

int escalaDeTipoPg(qint64 tipo, int modo) {
    if (tipo == 1700) return modo == -1 ? 0 : (modo - 4) & 0xFFFF;
    return 0;   // también los enteros (cero en la vista)
}

// Metadatos de una tabla de la base `esquema` (alias adjunto o "main" en SQLite; esquema en PostgreSQL).
std::shared_ptr<const MetaTabla> metadatos(Conexion& cn, const QString& esquema, const QString& tabla) {
    // En SQLite "main" es el archivo de la base de esa conexión: las bases de una misma carpeta
    // comparten cn.clave, y una tabla del mismo nombre en otra base (Parametros de la empresa y de
    // la seguridad) no puede prestarle sus columnas.
    const QString esquemaClave = cn.motor == Motor::SQLite && esquema.compare(QLatin1String("main"), Qt::CaseInsensitive) == 0
                                     ? QStringLiteral("main:") + cn.base.toLower()
                                     : esquema.toLower();
    const QString clave = cn.clave + '|' + esquemaClave + '|' + tabla.toLower();
    {
        QMutexLocker l(&g_mutexMeta);
        auto it = g_meta.constFind(clave);
        if (it != g_meta.constEnd()) return *it;
    }
    MetaTabla mt;
    if (identificadorValido(tabla) && identificadorValido(esquema)) {
        QSqlQuery q(cn.db());
        if (cn.motor == Motor::SQLite) {
            if (q.exec(QStringLiteral("PRAGMA %1.table_info(%2)").arg(esquema, tabla))) {
                std::vector<int> pk;
                while (q.next()) {
                    MetaColumna c;
                    c.nombre = q.value(1).toString();
                    const QString decl = q.value(2).toString();
                    c.tipo = tipoDeclarado(decl, &c.tamano, &c.precision, &c.escala);
                    if (!Ado::EsTexto(c.tipo)) c.tamano = 0;
                    c.clave = q.value(5).toInt() > 0;
                    if (c.clave) pk.push_back(int(mt.columnas.size()));
                    mt.columnas.push_back(c);
                }
                if (pk.size() == 1 && mt.columnas[size_t(pk[0])].tipo == Ado::adInteger &&
                    mt.columnas[size_t(pk[0])].nombre.size() > 0) {
                    // INTEGER PRIMARY KEY es el rowid: autonumérico.
                    q.exec(QStringLiteral("PRAGMA %1.table_info(%2)").arg(esquema, tabla));
                    while (q.next())
                        if (q.value(5).toInt() > 0 && q.value(2).toString().compare(QStringLiteral("INTEGER"), Qt::CaseInsensitive) == 0)
                            mt.columnas[size_t(pk[0])].identidad = true;
                }
            }
        } else {
            // Las columnas por el catálogo del motor, con los mismos valores que da
            // information_schema.columns (tipo, dominio, largo, precisión, escala, valor por omisión,
            // identidad) y su clave primaria: la vista une y planifica decenas de tablas del catálogo
            // en cada lectura, y con cientos de tablas en la base era la consulta más cara de abrir
            // una ventana. El largo, la precisión y la escala salen del tipo de base y su modificador
            // como los calcula la vista (_pg_char_max_length, _pg_numeric_precision, _pg_numeric_scale).
            static const QString sqlColumnas = QStringLiteral(
                "SELECT a.attname, "
                "CASE WHEN bt.typelem <> 0 AND bt.typlen = -1 THEN 'ARRAY' WHEN bt.typnamespace = 'pg_catalog'::regnamespace "
                "THEN pg_catalog.format_type(bt.oid, NULL) ELSE 'USER-DEFINED' END, "
                "CASE WHEN t.typtype = 'd' THEN t.typname END, "
                "CAST(bt.oid AS BIGINT), CASE WHEN t.typtype = 'd' THEN t.typtypmod ELSE a.atttypmod END, "
                "CASE WHEN a.attgenerated = '' THEN pg_catalog.pg_get_expr(ad.adbin, ad.adrelid) END, "
                "a.attidentity IN ('a', 'd'), "
                "EXISTS (SELECT 1 FROM pg_catalog.pg_index i WHERE i.indrelid = a.attrelid AND i.indisprimary "
                "AND a.attnum = ANY (i.indkey)) "
                "FROM pg_catalog.pg_attribute a JOIN pg_catalog.pg_type t ON t.oid = a.atttypid "
                // Un dominio se describe por su tipo de base (el "logico" es un SMALLINT).
                "JOIN pg_catalog.pg_type bt ON bt.oid = CASE WHEN t.typtype = 'd' THEN t.typbasetype ELSE t.oid END "
                "LEFT JOIN pg_catalog.pg_attrdef ad ON ad.adrelid = a.attrelid AND ad.adnum = a.attnum "
                "WHERE a.attrelid = (SELECT c.oid FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n "
                "ON n.oid = c.relnamespace WHERE n.nspname = ? AND c.relname = ? AND c.relkind IN ('r', 'v', 'f', 'p')) "
                "AND a.attnum > 0 AND NOT a.attisdropped "
                "AND (pg_catalog.pg_has_role((SELECT c.relowner FROM pg_catalog.pg_class c WHERE c.oid = a.attrelid), 'USAGE') OR "
                "pg_catalog.has_column_privilege(a.attrelid, a.attnum, 'SELECT, INSERT, UPDATE, REFERENCES')) "
                "ORDER BY a.attnum");
            correrInterna(cn, sqlColumnas, {esquema.toLower(), tabla.toLower()}, [&](const QSqlQuery& q) {
                    MetaColumna c;
                    c.nombre = q.value(0).toString();
                    const QString dt = q.value(1).toString();
                    c.tipo = q.value(2).toString() == QLatin1String("logico") ? Ado::adBoolean : tipoDeclarado(dt, nullptr, nullptr, nullptr);
                    if (dt == QLatin1String("character varying")) c.tipo = Ado::adVarWChar;
                    if (dt == QLatin1String("character")) c.tipo = Ado::adWChar;
                    if (dt == QLatin1String("text")) c.tipo = Ado::adLongVarWChar;
                    if (dt == QLatin1String("double precision")) c.tipo = Ado::adDouble;
                    const qint64 tipoBase = q.value(3).toLongLong();
                    const int modo = q.value(4).toInt();
                    c.tamano = largoDeTipoPg(tipoBase, modo);
                    c.precision = precisionDeTipoPg(tipoBase, modo);
                    c.escala = escalaDeTipoPg(tipoBase, modo);
                    c.identidad = q.value(6).toBool() || q.value(5).toString().startsWith(QLatin1String("nextval"));
                    c.clave = q.value(7).toBool();
                    mt.columnas.push_back(c);
            });
        }
    }
    mt.existe = !mt.columnas.empty();
    for (size_t i = 0; i < mt.columnas.size(); ++i) mt.indice.insert(mt.columnas[i].nombre.toUpper(), int(i));
    auto hecho = std::make_shared<const MetaTabla>(std::move(mt));
    QMutexLocker l(&g_mutexMeta);
    g_meta.insert(clave, hecho);
    return hecho;
}

// ¿Es el texto una fecha tal como la guarda SQLite ("yyyy-MM-dd HH:mm:ss", con milésimos o sin)?
bool esFechaGuardadaSQLite(const QString& s) {
    const qsizetype n = s.size();
    if (n != 19 && n != 23) return false;
    auto es = [&s](qsizetype i, char c) { return s[i] == QLatin1Char(c); };
    return es(4, '-') && es(7, '-') && es(10, ' ') && es(13, ':') && es(16, ':') && (n == 19 || es(19, '.'));
}

// La tabla de cada columna de un resultado de PostgreSQL, por el oid que trae el resultado (cero:
// una expresión). Los nombres quedan en la conexión, como los guardaba el controlador de Qt; los que
// faltan se piden juntos, en un viaje, por el índice del catálogo.
std::vector<QString> tablasDeOids(Conexion& cn, const std::vector<quint32>& oids) {
    QStringList faltan;
    for (quint32 oid : oids)
        if (oid != 0 && !cn.tablasOid.contains(oid) && !faltan.contains(QString::number(oid))) faltan << QString::number(oid);
    if (!faltan.isEmpty()) {
        correrInterna(cn, QStringLiteral("SELECT CAST(oid AS BIGINT), relname FROM pg_catalog.pg_class WHERE oid = ANY (CAST(? AS oid[]))"),
                      {QLatin1Char('{') + faltan.join(QLatin1Char(',')) + QLatin1Char('}')},
                      [&](const QSqlQuery& q) { cn.tablasOid.insert(quint32(q.value(0).toLongLong()), q.value(1).toString()); });
        // Una que el catálogo no tiene (o una lectura que falló) queda sin nombre, como antes.
        for (const QString& f : faltan)
            if (!cn.tablasOid.contains(f.toUInt())) cn.tablasOid.insert(f.toUInt(), QString());
    }
    std::vector<QString> r(oids.size());
    for (size_t i = 0; i < oids.size(); ++i)
        if (oids[i] != 0) r[i] = cn.tablasOid.value(oids[i]);
    return r;
}

// Lee el resultado de una consulta en un Recordset.
Recordset leer(Conexion& cn, QSqlQuery& q, const QString& sql, bool editable, const QString& base) {
    auto d = std::make_shared<Recordset::Datos>();
    d->editable = editable;
    d->cadena = cn.cadena;
    const QSqlRecord rec = q.record();
    const int nc = rec.count();

    // PostgreSQL de a una fila: la conexión queda ocupada hasta la última, así que la tabla de cada
    // columna (por el oid que trae el resultado) y sus metadatos se buscan al terminar. Mientras
    // tanto cada valor se convierte por el tipo que da el servidor, que es el del catálogo salvo en
    // tipos que ninguna tabla del sistema usa (esas columnas se convierten otra vez al final).
    const bool pgDeAUna = cn.motor == Motor::PostgreSQL && q.isForwardOnly();
    std::vector<quint32> oids;
    if (pgDeAUna) {
        oids.assign(size_t(nc), 0);
        const QVariant h = q.result()->handle();
        const bool esResultado = h.isValid() && (qstrcmp(h.typeName(), "PGresult*") == 0 || qstrcmp(h.typeName(), "pg_result*") == 0);
        const PGresult* res = esResultado
                                  ? *static_cast<PGresult* const*>(h.constData()) : nullptr;
        if (res)
            for (int i = 0; i < nc && i < PQnfields(res); ++i) oids[size_t(i)] = quint32(PQftable(res, i));
    }

    // Tabla y base de origen de las columnas.
    QString tabla, esquema;
    std::vector<QString> declarados(static_cast<size_t>(nc), QString());
    std::vector<QString> tablasCol(static_cast<size_t>(nc), QString());
    // PostgreSQL: la primera tabla de las columnas, en la base de la consulta o en la que la califica.
    auto tablaPostgres = [&] {
        tabla.clear();
        esquema.clear();
        for (int i = 0; i < nc; ++i)
            if (tabla.isEmpty() && !tablasCol[size_t(i)].isEmpty()) tabla = tablasCol[size_t(i)];
        if (!tabla.isEmpty()) {
            esquema = base.toLower();
            if (!metadatos(cn, esquema, tabla)->existe) {
                static const QRegularExpression calif(QStringLiteral(R"((\w+)\.(\w+))"));
                auto it = calif.globalMatch(sql);
                while (it.hasNext()) {
                    auto m = it.next();
                    if (m.captured(2).compare(tabla, Qt::CaseInsensitive) == 0 &&
                        metadatos(cn, m.captured(1), tabla)->existe) {
                        esquema = m.captured(1).toLower();
                        break;
                    }
                }
            }
        }
    };
    if (cn.motor == Motor::SQLite) {
        const QVariant h = q.result()->handle();
        sqlite3_stmt* st = (h.isValid() && qstrcmp(h.typeName(), "sqlite3_stmt*") == 0)
                               ? *static_cast<sqlite3_stmt* const*>(h.constData()) : nullptr;
        if (st) {
            for (int i = 0; i < nc; ++i) {
                const char* dt = sqlite3_column_decltype(st, i);
                declarados[size_t(i)] = dt ? QString::fromUtf8(dt) : QString();
                const char* tn = sqlite3_column_table_name(st, i);
                const char* dn = sqlite3_column_database_name(st, i);
                tablasCol[size_t(i)] = tn ? QString::fromUtf8(tn) : QString();
                if (tn && tabla.isEmpty()) {
                    tabla = QString::fromUtf8(tn);
                    esquema = dn ? QString::fromUtf8(dn) : QStringLiteral("main");
                }
            }
        }
    } else if (!pgDeAUna) {
        for (int i = 0; i < nc; ++i) tablasCol[size_t(i)] = rec.field(i).tableName();
        tablaPostgres();
    }

    // PostgreSQL devuelve los nombres en minúsculas: se les devuelve la forma con que los
    // escribe la consulta o los declara el esquema (con sus mayúsculas y minúsculas).
    QHash<QString, QString> formaEnSql;
    if (cn.motor == Motor::PostgreSQL) {
        static const QRegularExpression palabra(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
        auto it = palabra.globalMatch(sql);
        while (it.hasNext()) {
            const QString w = it.next().captured(0);
            if (w != w.toLower() && !formaEnSql.contains(w.toLower())) formaEnSql.insert(w.toLower(), w);
        }
    }
    auto nombreCampo = [&](const QString& n) {
        if (cn.motor != Motor::PostgreSQL || n != n.toLower()) return n;
        auto it = formaEnSql.find(n);
        if (it != formaEnSql.end()) return *it;
        const QString d = Esquema::NombreDeclarado(n);
        return d.isEmpty() ? n : d;
    };

    enum class Conv : unsigned char { Nada, Importe, Fecha, Entero, Dinamico };
    std::vector<Conv> conv(static_cast<size_t>(nc), Conv::Nada);
    std::vector<InfoCampo> campos(static_cast<size_t>(nc));
    // Los campos y la conversión de cada columna, según la tabla de origen que se conoce.
    auto armarCampos = [&] {
        const MetaTabla* mt = nullptr;
        std::shared_ptr<const MetaTabla> mtVivo;
        if (!tabla.isEmpty()) {
            mtVivo = metadatos(cn, esquema.isEmpty() ? QStringLiteral("main") : esquema, tabla);
            if (mtVivo->existe) mt = mtVivo.get();
            d->tabla = tabla;
            d->base = (cn.motor == Motor::SQLite && (esquema.isEmpty() || esquema == QLatin1String("main"))) ? base : esquema;
        }
        for (int i = 0; i < nc; ++i) {
            const QSqlField f = rec.field(i);
            InfoCampo ic;
            ic.Name = nombreCampo(f.name());
            const MetaColumna* mc = (mt && tablasCol[size_t(i)].compare(tabla, Qt::CaseInsensitive) == 0) ? mt->columna(f.name()) : nullptr;
            if (mc) {
                ic.Type = mc->tipo;
                ic.DefinedSize = mc->tamano;
                ic.Precision = mc->precision;
                ic.NumericScale = mc->escala;
                ic.Identidad = mc->identidad;
                ic.Clave = mc->clave;
                ic.Escribible = true;
            } else {
                ic.Escribible = false;
                if (cn.motor == Motor::SQLite) {
                    if (!declarados[size_t(i)].isEmpty())
                        ic.Type = tipoDeclarado(declarados[size_t(i)], &ic.DefinedSize, &ic.Precision, &ic.NumericScale);
                    else {
                        switch (f.metaType().id()) {
                        case QMetaType::Int: case QMetaType::LongLong: ic.Type = Ado::adInteger; break;
                        case QMetaType::Double: ic.Type = Ado::adNumeric; break;
                        case QMetaType::QByteArray: ic.Type = Ado::adLongVarBinary; break;
                        default: ic.Type = Ado::adVarWChar;
                        }
                    }
                    if (!Ado::EsTexto(ic.Type)) ic.DefinedSize = 0;
                } else {
                    ic.Type = tipoPostgres(f.typeID());
                    if (Ado::EsTexto(ic.Type) && f.length() > 0) ic.DefinedSize = f.length();
                }
            }
            Conv c = Conv::Nada;
            if (ic.Type == Ado::adNumeric || ic.Type == Ado::adDecimal || ic.Type == Ado::adCurrency) c = Conv::Importe;
            else if (Ado::EsFecha(ic.Type)) c = Conv::Fecha;
            else if (ic.Type == Ado::adBoolean) c = Conv::Entero;
            if (!mc && cn.motor == Motor::SQLite && declarados[size_t(i)].isEmpty()) c = Conv::Dinamico;
            conv[size_t(i)] = c;
            campos[size_t(i)] = ic;
        }
    };
    armarCampos();
    for (const InfoCampo& ic : campos) d->agregarCampo(ic);

    // Cada valor va a su columna en la forma compacta. Las fechas de SQLite y los importes de
    // PostgreSQL se leen de su texto, sin armar un QDateTime ni pasar por double.
    const int tipoTexto = QMetaType::QString;
    auto agregarValor = [tipoTexto](ColumnaLeida& col, Conv cv, const QVariant& v) {
        if (v.isNull()) {
            col.agregarNulo();
            return;
        }
        const int t = v.metaType().id();
        switch (cv) {
        case Conv::Nada: col.agregar(v); break;
        case Conv::Importe:
            if (t == tipoTexto) {
                const QString& s = *static_cast<const QString*>(v.constData());
                int64_t x = 0;
                if (RecordsetInterno::ImporteTextoSimple(s.constData(), s.size(), x)) col.agregarImporte(x);
                else col.agregarImporte(Importe::Desde(v).Diezmilesimos());
            } else if (t == QMetaType::Double) {
                col.agregarImporte(Importe::DesdeDouble(v.toDouble()).Diezmilesimos());
            } else {
                col.agregarImporte(Importe::Desde(v).Diezmilesimos());
            }
            break;
        case Conv::Fecha:
            if (t == tipoTexto) {
                const QString& s = *static_cast<const QString*>(v.constData());
                int64_t juliano = 0;
                int ms = 0;
                if (RecordsetInterno::PartesFechaTexto(s.constData(), s.size(), juliano, ms)) col.agregarFecha(juliano, ms);
                else col.agregar(QVariant(RecordsetInterno::LeerFechaTexto(s)));
            } else if (t == QMetaType::QDate) {
                const QDate f = v.toDate();
                if (f.isValid()) col.agregarFecha(f.toJulianDay(), 0);
                else col.agregar(QVariant(QDateTime(f, QTime(0, 0))));
            } else {
                col.agregar(v);
            }
            break;
        case Conv::Entero:
            if (t == QMetaType::Bool) col.agregar(QVariant(v.toBool() ? 1 : 0));
            else col.agregar(v);
            break;
        case Conv::Dinamico: {
            // Un double que no cabe en un importe (no es dinero: una cuenta de la consulta) queda double.
            __int128 diezmilesimos = 0;
            if (t == QMetaType::Double && Importe::EscaladoDeDouble(v.toDouble(), 4, diezmilesimos) && diezmilesimos <= INT64_MAX &&
                diezmilesimos >= -__int128(INT64_MAX))
                col.agregarImporte(int64_t(diezmilesimos));
            else if (t == tipoTexto && esFechaGuardadaSQLite(*static_cast<const QString*>(v.constData()))) {
                // Una expresión que da una fecha (CASE ... THEN Fvto END) la trae en la forma
                // en que SQLite guarda las fechas: se lee como fecha, igual que en PostgreSQL.
                const QString& s = *static_cast<const QString*>(v.constData());
                int64_t juliano = 0;
                int ms = 0;
                if (RecordsetInterno::PartesFechaTexto(s.constData(), s.size(), juliano, ms)) col.agregarFecha(juliano, ms);
                else col.agregar(v);
            } else col.agregar(v);
            break;
        }
        }
    };
    // PostgreSQL con el resultado entero sabe cuántas filas son.
    const int total = cn.motor == Motor::PostgreSQL ? q.size() : -1;
    if (total > 0)
        for (auto& c : d->leidas) c.reservar(size_t(total));
    while (q.next())
        for (int i = 0; i < nc; ++i) agregarValor(d->leidas[size_t(i)], conv[size_t(i)], q.value(i));
    if (q.lastError().isValid() && q.lastError().type() != QSqlError::NoError)
        throw TraducirError(q.lastError(), QString());
    if (pgDeAUna) {
        // Ya leídas las filas, la conexión está libre: las tablas, sus metadatos y los campos.
        q.finish();
        tablasCol = tablasDeOids(cn, oids);
        const std::vector<Conv> leidas = conv;
        tablaPostgres();
        armarCampos();
        d->campos = campos;
        for (int i = 0; i < nc; ++i) {
            if (conv[size_t(i)] == leidas[size_t(i)] || leidas[size_t(i)] != Conv::Nada) continue;
            // La columna se guardó tal como vino: se convierte como la pide su tabla.
            ColumnaLeida& vieja = d->leidas[size_t(i)];
            ColumnaLeida nueva;
            for (size_t r = 0; r < vieja.size(); ++r) agregarValor(nueva, conv[size_t(i)], vieja.valor(r));
            vieja = std::move(nueva);
        }
    }
    d->terminarLectura();
    return Recordset(d);
}

// Corre una consulta que devuelve filas en la conexión dada, con punto de guardado si está en
// una transacción de PostgreSQL (una consulta que falla no arruina la transacción).
// Corre `f` bajo un punto de guardado cuando es una sentencia dentro de una transacción de
// PostgreSQL: si falla, la transacción sigue usable (como en SQLite).
template <typename F>
auto conPuntoDeGuardado(Conexion& cn, bool enTransaccion, const QString& origen, F&& f) {
    const bool sp = enTransaccion && cn.motor == Motor::PostgreSQL;
    QSqlDatabase db = cn.db();
    if (sp) exec(db, QStringLiteral("SAVEPOINT erp_c"), origen);
    try {
        auto r = f(sp);
        if (sp) exec(db, QStringLiteral("RELEASE SAVEPOINT erp_c"), origen);
        return r;
    } catch (...) {
        if (sp) {
            QSqlQuery r(db);
            r.exec(QStringLiteral("ROLLBACK TO SAVEPOINT erp_c"));
            r.exec(QStringLiteral("RELEASE SAVEPOINT erp_c"));
        }
        throw;
    }
}

Recordset consultar(Conexion& cn, const QString& sql, const Valores& valores, bool editable, const QString& base,
                    bool enTransaccion) {
    return interrumpible(cn, [&] {
        return conPuntoDeGuardado(cn, enTransaccion, QString(), [&](bool sp) {
            return correr(cn, sql, valores, QString(), true, sp, [&](QSqlQuery& q) { return leer(cn, q, sql, editable, base); });
        });
    });
}

qint64 comando(Conexion& cn, const QString& sql, const Valores& valores, bool enTransaccion, const QString& origen) {
    exigirSinInterruptor(origen);
    return conPuntoDeGuardado(cn, enTransaccion, origen, [&](bool sp) {
        return correr(cn, sql, valores, origen, false, sp, [](QSqlQuery& q) { return q.numRowsAffected(); });
    });
}

void exigirTransaccionUsable(const QString& origen) {
    if (g_t.nivel == 0 || (!g_t.cnn && !g_t.abortada)) throw noEstablecido(origen);
    if (g_t.abortada)
        throw ErrorErp(Err::TransaccionAbortada,
                       QStringLiteral("La transacción ya se deshizo: no se puede seguir grabando en ella"), origen);
}

void liberarTransaccion() {
    devolver(std::move(g_t.cnn));
    g_t.cnn.reset();
}

// Pasa el error con el origen de la rutina de datos (los errores de negocio conservan el suyo).
[[noreturn]] void pasarCon(const QString& origen) {
    ErrorErp e = Err::Actual();
    if (e.Number != Err::Negocio) e.Source = origen;
    throw e;
}
#define ERP_ORIGEN_DATOS(nombre) catch (...) { pasarCon(nombre); }

std::map<QString, Procedimiento>& procedimientos() {
    static std::map<QString, Procedimiento> m;
    return m;
}

} // namespace

// ---------------------------------------------------------------- cadenas

Cadena Cadena::Leer(const QString& texto) {
    Cadena c;
    // El nombre de la base va último: todo lo que sigue a "DATABASE=" es el nombre.
    QString t = texto;
    const qsizetype p = t.indexOf(QStringLiteral("DATABASE="), 0, Qt::CaseInsensitive);
    if (p >= 0) {
        c.database = t.mid(p + 9);
        t = t.left(p);
    }
    for (const QString& parte : t.split(';', Qt::SkipEmptyParts)) {
        const qsizetype ig = parte.indexOf('=');
        if (ig < 0) continue;
        const QString k = parte.left(ig).trimmed().toUpper();
        const QString v = parte.mid(ig + 1);
        if (k == QLatin1String("DRIVER")) c.driver = QString(v).remove('{').remove('}').trimmed();
        else if (k == QLatin1String("SERVER")) c.server = v;
        else if (k == QLatin1String("UID")) c.uid = v;
        else if (k == QLatin1String("PWD")) c.pwd = v;
    }
    c.motor = (c.driver.compare(QStringLiteral("PostgreSQL"), Qt::CaseInsensitive) == 0 ||
               c.driver.compare(QStringLiteral("QPSQL"), Qt::CaseInsensitive) == 0)
                  ? Motor::PostgreSQL : Motor::SQLite;
    return c;
}

QString Cadena::SinClave() const {
    return QStringLiteral("DRIVER={%1};SERVER=%2;UID=%3;PWD=***;DATABASE=%4").arg(driver, server, uid, database);
}

QString ArmarCadena(const QString& driver, const QString& server, const QString& uid, const QString& pwd,
                    const QString& base) {
    return QStringLiteral("DRIVER={") + driver + QStringLiteral("};SERVER=") + server.trimmed() + QStringLiteral(";UID=") +
           uid.trimmed() + QStringLiteral(";PWD=") + pwd + QStringLiteral(";DATABASE=") + base.trimmed();
}

QString ElegirCadena(const QString& base, bool declaraciones) {
    if (!base.isEmpty()) return strConexion.left(strConexion.size() - strBaseEmpresa.trimmed().size()) + base;
    if (declaraciones) return strConexionDeclaraciones;
    return strConexion;
}

// ---------------------------------------------------------------- bases lógicas y dialecto

void RegistrarBase(const QString& nombre, const QString& clase) {
    if (nombre.trimmed().isEmpty()) return;
    exigirIdentificador(nombre.trimmed(), QStringLiteral("base de datos"));
    QMutexLocker l(&g_mutexBases);
    auto& cl = g_clases[nombre.trimmed().toLower()];
    if (!clase.isEmpty() && !cl.contains(clase.toLower())) {
        cl << clase.toLower();
        // La clase nueva puede traer pasos: la base se verifica de nuevo.
        for (auto it = g_esquemaListo.begin(); it != g_esquemaListo.end();)
            it = it->endsWith('|' + nombre.trimmed().toLower()) ? g_esquemaListo.erase(it) : std::next(it);
    }
    ++g_versionBases;
}

QStringList ClasesDeBase(const QString& nombre) {
    QMutexLocker l(&g_mutexBases);
    auto it = g_clases.find(nombre.trimmed().toLower());
    if (it == g_clases.end() || it->second.isEmpty()) return {QStringLiteral("empresa")};
    return it->second;
}

Motor MotorActual() { return Cadena::Leer(strConexion).motor; }
bool EsPostgres() { return MotorActual() == Motor::PostgreSQL; }

QString Tabla(const QString& base, const QString& tabla) {
    // Los dos nombres entran al texto SQL: solo identificadores simples, y la base tiene que ser
    // una de las registradas (un nombre desconocido no crea una base nueva).
    exigirIdentificador(tabla.trimmed(), QStringLiteral("tabla"));
    if (base.trimmed().isEmpty()) return tabla.trimmed();
    exigirIdentificador(base.trimmed(), QStringLiteral("base de datos"));
    {
        QMutexLocker l(&g_mutexBases);
        if (g_clases.find(base.trimmed().toLower()) == g_clases.end())
            throw ErrorErp(Err::FallaGeneral,
                           QStringLiteral("La base de datos \"%1\" no es una de las bases configuradas").arg(base.trimmed()),
                           QStringLiteral("basConexiones | .Tabla"));
    }
    return base.trimmed() + '.' + tabla.trimmed();
}

QString CodigoComoNumero(const QString& columna) {
    return QStringLiteral("COALESCE(NULLIF(LTRIM(TRIM(%1), '0'), ''), '0')").arg(columna);
}
QString Limite(int n) { return QStringLiteral(" LIMIT %1").arg(n); }
QString Limite(int n, int saltear) { return QStringLiteral(" LIMIT %1 OFFSET %2").arg(n).arg(saltear); }
QString IgualSinMayusculas(const QString& col) { return QStringLiteral("UPPER(%1) = UPPER(?)").arg(col); }
QString ParecidoSinMayusculas(const QString& col) { return QStringLiteral("UPPER(%1) LIKE UPPER(?) ESCAPE '\\'").arg(col); }
QString EscaparLike(const QString& texto) {
    QString s = texto;
    s.replace('\\', QStringLiteral("\\\\")).replace('%', QStringLiteral("\\%")).replace('_', QStringLiteral("\\_"));
    return s;
}

QString ParteFecha(const QString& parte, const QString& e) {
    const QString p = parte.toLower();
    if (EsPostgres()) {
        const QString campo = p == QLatin1String("anio") ? QStringLiteral("YEAR") : p == QLatin1String("mes") ? QStringLiteral("MONTH")
                            : p == QLatin1String("dia") ? QStringLiteral("DAY") : p == QLatin1String("hora") ? QStringLiteral("HOUR")
                                                                                                              : QStringLiteral("MINUTE");
        return QStringLiteral("CAST(EXTRACT(%1 FROM %2) AS INTEGER)").arg(campo, e);
    }
    const QString f = p == QLatin1String("anio") ? QStringLiteral("%Y") : p == QLatin1String("mes") ? QStringLiteral("%m")
                    : p == QLatin1String("dia") ? QStringLiteral("%d") : p == QLatin1String("hora") ? QStringLiteral("%H")
                                                                                                    : QStringLiteral("%M");
    return QStringLiteral("CAST(strftime('%1', %2) AS INTEGER)").arg(f, e);
}

QString SoloFecha(const QString& e) {
    return EsPostgres() ? QStringLiteral("CAST(DATE_TRUNC('day', %1) AS TIMESTAMP)").arg(e)
                        : QStringLiteral("(date(%1) || ' 00:00:00')").arg(e);
}

QString ClaveDia(const QString& e) {
    return EsPostgres() ? QStringLiteral("CAST(%1 AS DATE)").arg(e) : QStringLiteral("date(%1)").arg(e);
}

QString InicioMes(const QString& e) {
    return EsPostgres() ? QStringLiteral("CAST(DATE_TRUNC('month', %1) AS TIMESTAMP)").arg(e)
                        : QStringLiteral("(strftime('%Y-%m-01', %1) || ' 00:00:00')").arg(e);
}

QString SumarDias(const QString& e, int dias) {
    return EsPostgres() ? QStringLiteral("CAST(%1 + %2 * INTERVAL '1 day' AS TIMESTAMP)").arg(e).arg(dias)
                        : QStringLiteral("datetime(%1, '%2 days')").arg(e, (dias < 0 ? QString() : QStringLiteral("+")) + QString::number(dias));
}

QString IgualNulos(const QString& a, const QString& b) {
    return EsPostgres() ? QStringLiteral("%1 IS NOT DISTINCT FROM %2").arg(a, b) : QStringLiteral("%1 IS %2").arg(a, b);
}

QString Relleno(const QString& expresion, int ancho, QChar relleno) {
    const QString texto = QStringLiteral("CAST(%1 AS VARCHAR(20))").arg(expresion);
    return QStringLiteral("CASE WHEN LENGTH(%1) >= %2 THEN %1 ELSE SUBSTR('%3' || %1, LENGTH(%1) + 1, %2) END")
        .arg(texto, QString::number(ancho), QString(ancho, relleno));
}

void AgregarFuncionesSQLite(InstaladorSQLite instalador) {
    QMutexLocker l(&mutexInstaladores());
    instaladoresSQLite().push_back(instalador);
}

namespace {
// El texto con que una suma propia termina la consulta cuando un argumento no cabe en un importe
// (TraducirError lo reconoce y da el error del programa).
constexpr const char* SumaFueraDeRango = "erp: suma fuera del rango de un importe";
// El de una suma que ningún double devuelve con sus cuatro decimales (sigue la suma, "1234.5678").
constexpr const char* SumaQueSQLiteNoDa = "erp: suma que un double no devuelve exacta";

// ---- sum, total y avg exactos
//
// SQLite suma los REAL en double: los 300.000 renglones con centavos de un año que suman
// 499.992.779.508,42 daban ….421875 de un lado y ….411682 del otro, y un diario que balancea no se
// podía cerrar. Las tres reemplazan a las del motor en cada conexión, así toda consulta (también una
// subconsulta o una vista) suma exacto sin que su texto lo pida: cada sumando vale el número decimal
// que guarda, la suma es exacta en 128 bits (en unidades de 10^-18) y el resultado es el double que
// vuelve a leerse como esa suma redondeada una sola vez a cuatro decimales (los del importe). Como
// las del motor: Null no suma; sum y avg de nada dan Null y total 0.0; sum de enteros es un entero
// ("integer overflow" si no cabe en 64 bits) y con algún REAL es un REAL; total y avg son REAL.
// Un sumando REAL o un resultado fuera del rango de un importe termina la consulta con el error del
// programa, y también una suma que ningún double devuelve con sus cuatro decimales (más allá de
// 70.368.744.177.663,99 con centavos), nunca otra cifra.
using Entero128 = __int128;
constexpr Entero128 UnidadSuma = 1000000000000000000LL;   // 10^18
constexpr Entero128 DiezmilesimoSuma = 100000000000000LL;   // 10^14: un diezmilésimo
constexpr Entero128 TopeSuma = Entero128(INT64_MAX) * DiezmilesimoSuma;   // el mayor importe

struct SumaExactaSQLite {
    Entero128 enteros;   // los sumandos INTEGER
    Entero128 reales;    // los REAL, en 10^-18
    sqlite3_int64 cuenta;   // los que no son Null
    bool aproximado;     // hubo un REAL
};

// a / b redondeado, la mitad lejos de cero (b > 0).
Entero128 dividirSuma(Entero128 a, Entero128 b) {
    const Entero128 q = a / b, r = a % b;
    if ((r < 0 ? -r : r) * 2 >= b) return a < 0 ? q - 1 : q + 1;
    return q;
}

// Un sumando REAL en 10^-18. El double que está a unas pocas unidades de su última cifra de un número
// de seis decimales (de cuatro desde 2^32, de dos desde 2^38: el producto por 10^k todavía tiene
// fracción, menos de 2^52) vale ese número: lo guardado vale sus cifras (12.34, no el binario
// 12.33999999999999985...) y una cuenta del renglón el número que da (0.3 - 0.1 da el double
// 0.19999999999999998, que suma 0.2). Otro (un cociente: 3.50 / 1050) vale su valor con 18
// decimales. false: no cabe en un importe.
bool sumandoReal(double d, Entero128& r) {
    const double a = std::fabs(d);
    if (!(a <= 922337203685477.5807)) return false;
    static constexpr struct {
        double tope, escala;
        int64_t unidad;
    } tramos[] = {{4294967296.0, 1e6, 1000000000000LL}, {274877906944.0, 1e4, 100000000000000LL}, {35184372088832.0, 1e2, 10000000000000000LL}};
    for (const auto& t : tramos) {
        if (a >= t.tope) continue;
        const double y = a * t.escala;
        const double n = std::nearbyint(y);
        // y · 2^-50: cuatro unidades de la última cifra de y.
        if (std::fabs(y - n) <= y * 0x1p-50) r = Entero128(int64_t(n)) * t.unidad;
        else r = Entero128(std::roundl(static_cast<long double>(a) * 1e18L));
        if (d < 0) r = -r;
        return true;
    }
    // Desde 2^45: su forma decimal más corta, exacta.
    return Importe::EscaladoDeDouble(d, 18, r);
}

// SQLite alinea la memoria del agregado a 8 bytes y un entero de 128 bits pide 16: el estado se copia
// de ella y a ella.
SumaExactaSQLite leerSuma(const void* m) {
    SumaExactaSQLite s{};
    if (m) std::memcpy(static_cast<void*>(&s), m, sizeof s);
    return s;
}

// Un paso (signo 1) o, en una ventana, la fila que sale (signo -1).
void pasoSuma(sqlite3_context* ctx, sqlite3_value* v, int signo) {
    void* m = sqlite3_aggregate_context(ctx, int(sizeof(SumaExactaSQLite)));
    if (!m) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    const int tipo = sqlite3_value_numeric_type(v);
    if (tipo == SQLITE_NULL) return;
    SumaExactaSQLite s = leerSuma(m);
    s.cuenta += signo;
    if (tipo == SQLITE_INTEGER) {
        s.enteros += Entero128(signo) * sqlite3_value_int64(v);
    } else {
        // Un REAL, o un texto que no es un entero: vale su double, como en el motor.
        s.aproximado = true;
        Entero128 r = 0;
        if (!sumandoReal(sqlite3_value_double(v), r) || __builtin_add_overflow(s.reales, signo * r, &s.reales)) {
            SumaFueraDeRangoSQLite(ctx, "La suma");
            return;
        }
    }
    std::memcpy(m, static_cast<const void*>(&s), sizeof s);
}

// El double de una suma en 10^-18: el más cercano, si vuelve a leerse (por su forma decimal más corta)
// como la suma redondeada a cuatro decimales; si no, el de esa suma redondeada; false si ninguno.
bool doubleDeSuma(Entero128 s, double& d) {
    const Entero128 cuatro = dividirSuma(s, DiezmilesimoSuma);
    const auto vuelve = [cuatro](double x) {
        Entero128 r = 0;
        return Importe::EscaladoDeDouble(x, 4, r) && r == cuatro;
    };
    constexpr Entero128 exacto = Entero128(1) << 53;   // hasta acá un entero es exacto en un double
    constexpr Entero128 millonesimo = 1000000000000LL;
    if (s % millonesimo == 0 && s / millonesimo < exacto && s / millonesimo > -exacto) {
        d = double(int64_t(s / millonesimo)) / 1e6;   // un solo redondeo: el double más cercano
    } else {
        char texto[64];
        int n = 0;
        unsigned __int128 u = s < 0 ? (unsigned __int128)(-(s + 1)) + 1 : (unsigned __int128)s;
        char cifras[48];
        int c = 0;
        do {
            cifras[c++] = char('0' + int(u % 10));
            u /= 10;
        } while (u != 0 || c <= 18);
        if (s < 0) texto[n++] = '-';
        while (c > 18) texto[n++] = cifras[--c];
        texto[n++] = '.';
        while (c > 0) texto[n++] = cifras[--c];
        std::from_chars(texto, texto + n, d);
    }
    if (vuelve(d)) return true;
    if (cuatro >= exacto || cuatro <= -exacto) return false;
    d = double(int64_t(cuatro)) / 1e4;
    return vuelve(d);
}

enum class ClaseSuma { Sum, Total, Avg };

void resultadoSuma(sqlite3_context* ctx, ClaseSuma clase) {
    const SumaExactaSQLite s = leerSuma(sqlite3_aggregate_context(ctx, 0));
    if (s.cuenta <= 0) {
        if (clase == ClaseSuma::Total) sqlite3_result_double(ctx, 0.0);
        else sqlite3_result_null(ctx);
        return;
    }
    if (!s.aproximado) {
        switch (clase) {
        case ClaseSuma::Sum:
            if (s.enteros > INT64_MAX || s.enteros < INT64_MIN) sqlite3_result_error(ctx, "integer overflow", -1);
            else sqlite3_result_int64(ctx, sqlite3_int64(s.enteros));
            return;
        case ClaseSuma::Total: sqlite3_result_double(ctx, double(s.enteros)); return;
        case ClaseSuma::Avg: sqlite3_result_double(ctx, double(s.enteros) / double(s.cuenta)); return;
        }
    }
    Entero128 suma = 0;
    bool fuera = __builtin_mul_overflow(s.enteros, UnidadSuma, &suma) || __builtin_add_overflow(suma, s.reales, &suma);
    if (!fuera && clase == ClaseSuma::Avg) suma = dividirSuma(suma, s.cuenta);
    if (fuera || suma > TopeSuma || suma < -TopeSuma) {
        SumaFueraDeRangoSQLite(ctx, clase == ClaseSuma::Avg ? "El promedio" : "La suma");
        return;
    }
    double d = 0;
    if (!doubleDeSuma(suma, d)) {
        const QByteArray texto = QByteArray(SumaQueSQLiteNoDa) + ": " +
                                 Importe::DesdeDiezmilesimos(int64_t(dividirSuma(suma, DiezmilesimoSuma))).Texto(4).toLatin1();
        sqlite3_result_error(ctx, texto.constData(), int(texto.size()));
        return;
    }
    sqlite3_result_double(ctx, d);
}

void instalarSumasExactas(sqlite3* s) {
    const int banderas = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    const auto paso = [](sqlite3_context* c, int, sqlite3_value** v) { pasoSuma(c, v[0], 1); };
    const auto inversa = [](sqlite3_context* c, int, sqlite3_value** v) { pasoSuma(c, v[0], -1); };
    // El estado no tiene nada que liberar: el valor de una ventana y el final son lo mismo.
    sqlite3_create_window_function(s, "sum", 1, banderas, nullptr, paso, [](sqlite3_context* c) { resultadoSuma(c, ClaseSuma::Sum); },
                                   [](sqlite3_context* c) { resultadoSuma(c, ClaseSuma::Sum); }, inversa, nullptr);
    sqlite3_create_window_function(s, "total", 1, banderas, nullptr, paso, [](sqlite3_context* c) { resultadoSuma(c, ClaseSuma::Total); },
                                   [](sqlite3_context* c) { resultadoSuma(c, ClaseSuma::Total); }, inversa, nullptr);
    sqlite3_create_window_function(s, "avg", 1, banderas, nullptr, paso, [](sqlite3_context* c) { resultadoSuma(c, ClaseSuma::Avg); },
                                   [](sqlite3_context* c) { resultadoSuma(c, ClaseSuma::Avg); }, inversa, nullptr);
}
} // namespace

__int128 MillonesimosSQLite(sqlite3_value* v) {
    constexpr __int128 millon = 1000000;
    // El mayor importe en millonésimos: con cada sumando a lo sumo así, ninguna suma de filas se
    // sale de 128 bits.
    constexpr __int128 tope = __int128(INT64_MAX) * 100;
    __int128 r = 0;
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: r = __int128(sqlite3_value_int64(v)) * millon; break;
    case SQLITE_NULL: return 0;
    default:
        // Un texto (o un blob) vale su número, como en SUM.
        if (sqlite3_value_type(v) != SQLITE_FLOAT && sqlite3_value_numeric_type(v) == SQLITE_INTEGER) {
            r = __int128(sqlite3_value_int64(v)) * millon;
            break;
        }
        // Un double desde su forma decimal más corta (45035996273704.97 suma .97, no .96875).
        if (!Importe::EscaladoDeDouble(sqlite3_value_double(v), 6, r)) Importe::FueraDeRango(QStringLiteral("La suma"));
        break;
    }
    if (r > tope || r < -tope) Importe::FueraDeRango(QStringLiteral("La suma"));
    return r;
}

void SumaFueraDeRangoSQLite(sqlite3_context* ctx, const char* sujeto) {
    const QByteArray texto = QByteArray(SumaFueraDeRango) + ": " + sujeto;
    sqlite3_result_error(ctx, texto.constData(), int(texto.size()));
}

QString TextoNumero(const QString& e) {
    // La expresión va una sola vez (puede llevar "?"). quote() de SQLite escribe el double con las
    // cifras que hacen falta para volver a leer el mismo valor (hasta 21, con exponente) y Null como
    // el texto NULL.
    return EsPostgres() ? QStringLiteral("CAST(%1 AS TEXT)").arg(e) : QStringLiteral("NULLIF(quote(%1), 'NULL')").arg(e);
}

QString DiasEntre(const QString& desde, const QString& hasta) {
    return EsPostgres() ? QStringLiteral("(CAST(%2 AS DATE) - CAST(%1 AS DATE))").arg(desde, hasta)
                        : QStringLiteral("CAST(julianday(date(%2)) - julianday(date(%1)) AS INTEGER)").arg(desde, hasta);
}

QString Posicion(const QString& buscado, const QString& expresion) {
    return EsPostgres() ? QStringLiteral("STRPOS(%1, CAST(%2 AS VARCHAR))").arg(expresion, buscado)
                        : QStringLiteral("INSTR(%1, %2)").arg(expresion, buscado);
}

QString ArchivoSQLite(const QString& base) {
    const Cadena c = Cadena::Leer(strConexion);
    return carpetaSQLite(c) + '/' + (base.isEmpty() ? c.database.trimmed() : base).toLower() + QStringLiteral(".db");
}

bool ExisteBase(const QString& nombre) {
    const QString n = nombre.trimmed();
    if (!identificadorValido(n)) return false;
    if (!EsPostgres()) return QFileInfo(ArchivoSQLite(n)).isFile();
    // Los esquemas de PostgreSQL van en minúsculas (el servidor pliega los nombres sin comillas).
    Recordset r = GetRs(QStringLiteral("SELECT COUNT(*) FROM information_schema.schemata WHERE schema_name = ?"),
                        {n.toLower()});
    return r.Valor(0).toLongLong() > 0;
}

bool ExisteTabla(const QString& tabla) {
    try {
        const QString t = tabla.trimmed();
        if (!identificadorValido(t)) return false;
        const QString cadena = ElegirCadena(QString(), false);
        const Cadena c = Cadena::Leer(cadena);
        auto esta = [&](const QSqlDatabase& db) {
            // PostgreSQL nombra "esquema.tabla" las tablas que no están en public.
            const QString buscada = c.motor == Motor::PostgreSQL ? c.database.trimmed().toLower() + '.' + t : t;
            for (const QString& n : db.tables(QSql::Tables))
                if (n.compare(buscada, Qt::CaseInsensitive) == 0) return true;
            return false;
        };
        if (g_t.nivel > 0 && g_t.cnn && !g_t.abortada && cadena == g_t.cadena) return esta(g_t.cnn->db());
        Prestamo p(cadena);
        return esta(p.cn->db());
    }
    ERP_ORIGEN_DATOS(QStringLiteral("basConexiones | .ExisteTabla"))
}

void CerrarConexiones() {
    // Los hilos de lecturas cierran las suyas al terminar.
    HilosLectura::Terminar();
    t_libres.clear();
    if (g_t.cnn) {
        QSqlQuery(g_t.cnn->db()).exec(QStringLiteral("ROLLBACK"));
        g_t.cnn.reset();
    }
    g_t = EstadoTransaccion();
    QMutexLocker l(&g_mutexBases);
    g_esquemaListo.clear();
    QMutexLocker lm(&g_mutexMeta);
    g_meta.clear();
}

std::future<void> PrepararLecturas() {
    const QString cadena = ElegirCadena(QString(), false);
    return HilosLectura::Lanzar([cadena] {
        if (cadena.trimmed().isEmpty()) return;
        try {
            Prestamo p(cadena);   // al devolverla queda libre en este hilo para la próxima lectura
        } catch (...) {
        }
    });
}

void SetSoloBasesExistentes(bool encendido) { g_soloBasesExistentes = encendido; }
bool SoloBasesExistentes() { return g_soloBasesExistentes; }

void FijarOrigenBaseNueva(OrigenBaseNueva origen) {
    QMutexLocker l(&g_mutexOrigen);
    g_origenBaseNueva = std::move(origen);
}

void FijarOrigenEsquemaNuevo(OrigenEsquemaNuevo origen) {
    QMutexLocker l(&g_mutexOrigen);
    g_origenEsquemaNuevo = std::move(origen);
}

// ---------------------------------------------------------------- interruptor

Interruptor::Interruptor() : estado(std::make_shared<Estado>()) {}

void Interruptor::Cancelar() {
    QMutexLocker l(&estado->m);
    estado->cancelado = true;
    if (estado->sqlite) sqlite3_interrupt(estado->sqlite);
    if (estado->pidPg) {
        // Con el candado tomado: la sesión no se suelta ni empieza otra sentencia mientras tanto.
        try {
            Prestamo p(estado->cadenaPg);
            QSqlQuery q(p.cn->db());
            q.prepare(QStringLiteral("SELECT pg_cancel_backend(?)"));
            q.addBindValue(estado->pidPg);
            q.exec();
        } catch (...) {
            // Sin conexión para cortarla, la lectura termina sola y su resultado se descarta.
        }
    }
}

bool Interruptor::Cancelado() const { return estado->cancelado; }

void Interruptor::Verificar() const {
    if (estado->cancelado) throw ErrorCancelado();
}

ConInterruptor::ConInterruptor(const Interruptor& i) : anterior_(t_interruptor) { t_interruptor = &i; }
ConInterruptor::~ConInterruptor() { t_interruptor = anterior_; }

ErrorErp ErrorCancelado() {
    return ErrorErp(Err::Cancelado, QStringLiteral("Proceso cancelado por el usuario"));
}

ErrorErp TraducirError(const QSqlError& e, const QString& origen) {
    // El texto del motor trae la sentencia y valores de las filas ("LINE 1: ...", "DETAIL: Key
    // (...)=(...)"): no llega al usuario ni al registro de errores. Queda un mensaje en castellano
    // con el número del programa y, para soporte, el código del motor.
    const QString codigo = e.nativeErrorCode().trimmed();
    const QString texto = (e.databaseText() + QLatin1Char(' ') + e.driverText()).toLower();
    int32_t n = Err::Sintaxis;
    QString mensaje = QStringLiteral("La base de datos no pudo ejecutar la operación");
    auto es = [&](int32_t numero, const char* m) {
        n = numero;
        mensaje = QString::fromUtf8(m);
    };
    constexpr const char* Duplicada = "El Valor Ingresado ya Existe, por favor Verifique";
    constexpr const char* Regla = "Los datos no cumplen una regla de la base de datos (un dato obligatorio que falta o una "
                                  "referencia a un registro que no existe)";
    constexpr const char* Largo = "El texto es más largo de lo que admite el campo";
    constexpr const char* Ocupado = "El servidor está ocupado";
    constexpr const char* SinPermiso = "No hay permiso para escribir en la base de datos (la carpeta o la base es de solo "
                                       "lectura, o el usuario no tiene ese permiso)";
    constexpr const char* Danada = "El archivo de la base de datos está dañado o no es una base de datos del sistema";
    constexpr const char* Rechazado = "El servidor de base de datos rechazó el usuario o la clave de la conexión";
    constexpr const char* SinConexion = "No se pudo conectar con el servidor de base de datos";
    bool esNumero = false;
    const int c = codigo.toInt(&esNumero);
    if (const qsizetype p = e.databaseText().indexOf(QLatin1String(SumaFueraDeRango)); p >= 0)
        return ErrorErp(Importe::ErrorFueraDeRango,
                        Importe::DemasiadoGrande(e.databaseText().mid(p + qsizetype(qstrlen(SumaFueraDeRango)) + 2).trimmed()), origen);
    if (const qsizetype p = e.databaseText().indexOf(QLatin1String(SumaQueSQLiteNoDa)); p >= 0)
        return ErrorErp(Err::Desborde,
                        QStringLiteral("La suma %1 no se puede dar exacta en una base SQLite: da exactas las sumas de hasta %2 con "
                                       "centavos y de hasta %3 con cuatro decimales, en más o en menos (una base PostgreSQL da "
                                       "todas las que admite el programa)")
                            .arg(textoImporteMensaje(Importe::DesdeTexto(e.databaseText().mid(p + qsizetype(qstrlen(SumaQueSQLiteNoDa)) + 2).trimmed().section(QLatin1Char(' '), 0, 0))),
                                 textoImporteMensaje(Importe::DesdeDiezmilesimos((int64_t(1) << 46) * Importe::Escala - 100)),
                                 textoImporteMensaje(Importe::DesdeDiezmilesimos((int64_t(1) << 39) * Importe::Escala - 1))),
                        origen);
    QString motor;
    if (esNumero && codigo.size() < 5 && c > 0) {
        motor = QStringLiteral("SQLite");
        switch (c & 0xFF) {
        case SQLITE_CONSTRAINT:
            if (c == SQLITE_CONSTRAINT_UNIQUE || c == SQLITE_CONSTRAINT_PRIMARYKEY) es(Err::ClaveDuplicada, Duplicada);
            else es(Err::FallaGeneral, Regla);
            break;
        case SQLITE_BUSY: case SQLITE_LOCKED: es(Err::Tiempo, Ocupado); break;
        case SQLITE_TOOBIG: es(Err::Desborde, Largo); break;
        case SQLITE_READONLY: case SQLITE_PERM: case SQLITE_AUTH: case SQLITE_CANTOPEN: es(Err::SinPermiso, SinPermiso); break;
        case SQLITE_CORRUPT: case SQLITE_NOTADB: es(Err::ArchivoDanado, Danada); break;
        case SQLITE_FULL: es(Err::FallaGeneral, "El disco de la base de datos está lleno"); break;
        case SQLITE_IOERR: es(Err::FallaGeneral, "Error de lectura o escritura en el archivo de la base de datos"); break;
        case SQLITE_MISMATCH: es(3421, "Error en Conversion de Tipo de Datos"); break;
        default: break;
        }
    } else if (codigo.size() == 5) {
        motor = QStringLiteral("PostgreSQL");
        if (codigo == QLatin1String("23505")) es(Err::ClaveDuplicada, Duplicada);
        else if (codigo.startsWith(QLatin1String("23"))) es(Err::FallaGeneral, Regla);
        else if (codigo == QLatin1String("22001") || codigo == QLatin1String("22003")) es(Err::Desborde, Largo);
        else if (codigo == QLatin1String("22P02") || codigo == QLatin1String("22007") || codigo == QLatin1String("22008"))
            es(3421, "Error en Conversion de Tipo de Datos");
        else if (codigo == QLatin1String("57014") || codigo == QLatin1String("55P03") || codigo == QLatin1String("40P01") ||
                 codigo == QLatin1String("40001"))
            es(Err::Tiempo, Ocupado);
        else if (codigo.startsWith(QLatin1String("28"))) es(Err::IngresoRechazado, Rechazado);
        else if (codigo == QLatin1String("42501") || codigo == QLatin1String("25006")) es(Err::SinPermiso, SinPermiso);
        else if (codigo == QLatin1String("XX001") || codigo == QLatin1String("XX002")) es(Err::ArchivoDanado, Danada);
        else if (codigo == QLatin1String("3D000")) es(Err::RutaInvalida, "La base de datos configurada no existe en el servidor");
        else if (codigo.startsWith(QLatin1String("08"))) es(Err::FallaGeneral, SinConexion);
    } else if (e.type() == QSqlError::ConnectionError) {
        // El cliente de PostgreSQL no da código al fallar la conexión: se reconoce por el texto.
        motor = QStringLiteral("conexión");
        if (texto.contains(QLatin1String("password authentication failed")) || texto.contains(QLatin1String("no pg_hba.conf")) ||
            (texto.contains(QLatin1String("role ")) && texto.contains(QLatin1String("does not exist"))) ||
            texto.contains(QLatin1String("no password supplied")))
            es(Err::IngresoRechazado, Rechazado);
        else if (texto.contains(QLatin1String("database ")) && texto.contains(QLatin1String("does not exist")))
            es(Err::RutaInvalida, "La base de datos configurada no existe en el servidor");
        else
            es(Err::FallaGeneral, SinConexion);
    }
    if (n == Err::Sintaxis && texto.contains(QLatin1String("database is locked"))) es(Err::Tiempo, Ocupado);
    // El texto completo del motor solo para quien depura (QT_LOGGING_RULES="erp.sql.debug=true").
    qCDebug(lcSql).noquote() << "error del motor" << codigo << e.databaseText() << e.driverText();
    if (!motor.isEmpty() && !codigo.isEmpty()) mensaje += QStringLiteral(" (%1 %2)").arg(motor, codigo);
    const int32_t ayuda = (n > 0 && n < 100000) ? 5000000 + n : 0;
    return ErrorErp(n, mensaje, origen, ayuda);
}

// ---------------------------------------------------------------- operaciones

void GetConexion(const QString& cadena) {
    try {
        if (g_t.cnn || g_t.nivel > 0)
            throw ErrorErp(3705, QStringLiteral("No se permite esta operación si el objeto está abierto (hay una transacción en curso)"));
        g_t.cnn = tomar(cadena);
        g_t.cadena = cadena;
    }
    ERP_ORIGEN_DATOS(QStringLiteral("basConexiones | .GetConexion"))
}

namespace {
bool leeEnLaTransaccion(const QString& cadena);
Recordset consultarCadena(const QString& cadena, const QString& sql, const Valores& valores, bool editable);
void abrirTransaccion(const QString& cadena);
} // namespace

Recordset GetRs(const QString& sql, const Valores& valores, bool editable, const QString& base, bool declaraciones) {
    try {
        return consultarCadena(ElegirCadena(base, declaraciones), sql, valores, editable);
    }
    ERP_ORIGEN_DATOS(QString())
}

Recordset GetRsEnSerie(const QString& sql, const Valores& valores) {
    try {
        const QString cadena = ElegirCadena(QString(), false);
        const Cadena c = Cadena::Leer(cadena);
        if (c.motor != Motor::PostgreSQL || leeEnLaTransaccion(cadena)) return consultarCadena(cadena, sql, valores, false);
        Prestamo p(cadena);
        // El ajuste vale para la sesión: vuelve a su valor al terminar, aun si la lectura falla o
        // se corta. Si no se pudiera poner o quitar, la lectura en paralelo da las mismas filas.
        QSqlQuery(p.cn->db()).exec(QStringLiteral("SET max_parallel_workers_per_gather = 0"));
        struct Reponer {
            Conexion& cn;
            ~Reponer() { QSqlQuery(cn.db()).exec(QStringLiteral("RESET max_parallel_workers_per_gather")); }
        } reponer{*p.cn};
        return consultar(*p.cn, sql, valores, false, c.database.trimmed(), false);
    }
    ERP_ORIGEN_DATOS(QString())
}

Recordset GetRsSegundoServidor(const QString& sql, const Valores& valores, bool editable) {
    try {
        if (strConexionSegundoServidor.trimmed().isEmpty())
            throw ErrorErp::Negocio(QStringLiteral("No está configurado el segundo servidor"));
        return consultarCadena(strConexionSegundoServidor, sql, valores, editable);
    }
    ERP_ORIGEN_DATOS(QString())
}

namespace {
// Dentro de una transacción, la misma base se lee en la conexión de la transacción (ve lo que ella
// escribió y nunca espera por su propio candado). Una lectura bajo interruptor corre en otro hilo:
// nunca toca la conexión de la transacción.
bool leeEnLaTransaccion(const QString& cadena) {
    return !t_interruptor && g_t.nivel > 0 && g_t.cnn && !g_t.abortada && cadena == g_t.cadena;
}

Recordset consultarCadena(const QString& cadena, const QString& sql, const Valores& valores, bool editable) {
    {
    const QString nombreBase = Cadena::Leer(cadena).database.trimmed();
    if (leeEnLaTransaccion(cadena)) {
        Recordset rs = consultar(*g_t.cnn, sql, valores, editable, nombreBase, true);
        rs.datos()->cadena = cadena;
        return rs;
    }
    Prestamo p(cadena);
    return consultar(*p.cn, sql, valores, editable, nombreBase, false);
    }
}
} // namespace

Recordset GetRsExterna(const QString& cadena, const QString& sql, const Valores& valores) {
    try {
        exigirSinInterruptor(QStringLiteral("basConexiones | .GetRsExterna"));
        const Cadena c = Cadena::Leer(cadena);
        const QString base = c.database.trimmed();
        exigirIdentificador(base, QStringLiteral("base de datos"));
        if (c.motor == Motor::SQLite && !QFileInfo(carpetaSQLite(c) + '/' + base.toLower() + QStringLiteral(".db")).isFile())
            throw ErrorErp(Err::RutaInvalida, QStringLiteral("No se encuentra la base %1").arg(base), QString(), 5000000 + Err::RutaInvalida);
        // Una conexión propia y de un solo uso: nada del depósito de las conexiones del programa.
        Conexion cn;
        cn.nombreQt = nuevoNombre();
        cn.motor = c.motor;
        cn.cadena = cadena;
        cn.base = base;
        cn.clave = claveServidor(c);
        abrirQt(c, base, cn.nombreQt);
        return consultar(cn, sql, valores, false, base, false);
    }
    ERP_ORIGEN_DATOS(QStringLiteral("basConexiones | .GetRsExterna"))
}

Recordset GetRsT(const QString& sql, const Valores& valores) {
    try {
        exigirTransaccionUsable(QString());
        return consultar(*g_t.cnn, sql, valores, true, g_t.base, true);
    }
    ERP_ORIGEN_DATOS(QStringLiteral("basConexiones | .GetRsT"))
}

void BeginT(const QString& base, bool declaraciones) {
    try {
        abrirTransaccion(ElegirCadena(base, declaraciones));
    }
    ERP_ORIGEN_DATOS(QStringLiteral("basConexiones | .BeginT"))
}

void BeginTSegundoServidor() {
    try {
        if (g_t.nivel == 0 && strConexionSegundoServidor.trimmed().isEmpty())
            throw ErrorErp::Negocio(QStringLiteral("No está configurado el segundo servidor"));
        abrirTransaccion(strConexionSegundoServidor);
    }
    ERP_ORIGEN_DATOS(QStringLiteral("basConexiones | .BeginT"))
}

namespace {
void abrirTransaccion(const QString& cadena) {
    {
        exigirSinInterruptor(QString());
        if (g_t.nivel > 0) {
            if (g_t.abortada)
                throw ErrorErp(Err::TransaccionAbortada,
                               QStringLiteral("La transacción ya se deshizo: no se puede seguir grabando en ella"));
            ++g_t.nivel;   // se une a la transacción abierta
            return;
        }
        ConexionPtr cn = tomar(cadena);
        QSqlDatabase db = cn->db();
        if (cn->motor == Motor::PostgreSQL) {
            // Las escrituras se encolan como en SQLite: un número leído dentro de la
            // transacción (un máximo + 1, un contador) no lo puede tomar otro programa a la vez.
            // El comienzo y el candado van en un solo viaje al servidor.
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("BEGIN ISOLATION LEVEL READ COMMITTED; SELECT pg_advisory_xact_lock(%1)").arg(CandadoEscritura))) {
                const ErrorErp e = TraducirError(q.lastError(), QString());
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                throw e;
            }
        } else {
            exec(db, QStringLiteral("BEGIN IMMEDIATE"), QString());
        }
        g_t.cnn = std::move(cn);
        g_t.nivel = 1;
        g_t.abortada = false;
        g_t.base = Cadena::Leer(cadena).database.trimmed();
        g_t.cadena = cadena;
        g_t.profundidadAlAbrir = g_profundidadEvento;
    }
}
} // namespace

void CommitT() {
    const QString origen = QStringLiteral("basConexiones | .CommitT");
    if (g_t.nivel == 0) throw noEstablecido(origen);
    if (g_t.abortada) {
        if (--g_t.nivel == 0) g_t = EstadoTransaccion();
        throw ErrorErp(Err::TransaccionAbortada,
                       QStringLiteral("La transacción se deshizo en un paso anterior: no se grabó nada"), origen);
    }
    if (g_t.nivel > 1) {
        --g_t.nivel;
        return;
    }
    if (!g_t.cnn) throw noEstablecido(origen);
    QSqlQuery q(g_t.cnn->db());
    if (!q.exec(QStringLiteral("COMMIT"))) throw TraducirError(q.lastError(), origen);
    liberarTransaccion();
    g_t = EstadoTransaccion();
}

void RoolbackT() {
    const QString origen = QStringLiteral("basConexiones | .RoolbackT");
    if (g_t.nivel == 0) throw noEstablecido(origen);
    if (!g_t.abortada) {
        if (!g_t.cnn) throw noEstablecido(origen);
        QSqlQuery q(g_t.cnn->db());
        if (!q.exec(QStringLiteral("ROLLBACK"))) throw TraducirError(q.lastError(), origen);
        liberarTransaccion();
        g_t.abortada = g_t.nivel > 1;
    }
    if (--g_t.nivel == 0) g_t = EstadoTransaccion();
}

qint64 Ejecutar(const QString& sql, const Valores& valores) {
    const QString origen = QStringLiteral("basConexiones | .Ejecutar");
    exigirTransaccionUsable(origen);
    return comando(*g_t.cnn, sql, valores, true, origen);
}

qint64 EjecutarDirecto(const QString& sql, const Valores& valores, const QString& base) {
    const QString origen = QStringLiteral("basConexiones | .EjecutarDirecto");
    const QString cadena = ElegirCadena(base, false);
    if (g_t.nivel > 0 && g_t.cnn && !g_t.abortada && cadena == g_t.cadena)
        return comando(*g_t.cnn, sql, valores, true, origen);
    Prestamo p(cadena);
    return comando(*p.cn, sql, valores, false, origen);
}

Recordset GetRsDatos(const QString& tabla, const QString& campoId, int orden) {
    try {
        exigirIdentificador(tabla.contains('.') ? tabla.section('.', -1) : tabla, QStringLiteral("tabla"));
        exigirIdentificador(campoId, QStringLiteral("columna"));
        return GetRs(QStringLiteral("Select ") + campoId + QStringLiteral(",Nombre from ") + tabla + QStringLiteral(" order by ") +
                     QString::number(orden == 0 ? 2 : orden));
    }
    ERP_ORIGEN_DATOS(QStringLiteral("basConexiones | .GetRsDatos"))
}

void RegistrarProcedimiento(const QString& nombre, Procedimiento p) { procedimientos()[nombre.toLower()] = std::move(p); }

Recordset GetRsProcedimiento(const QString& nombre, bool, const QString& base, bool noAcumulado, const QDateTime& desde,
                             const QDateTime& hasta, const QDateTime& inicio, int consulta) {
    auto it = procedimientos().find(nombre.toLower());
    if (it == procedimientos().end())
        throw ErrorErp(Err::Sintaxis, QStringLiteral("No se encontró el procedimiento almacenado '%1'.").arg(nombre));
    ParametrosProcedimiento p;
    p.nombre = nombre;
    p.intConsulta = consulta;
    p.blnNoAcumulado = nombre == QLatin1String("Balance1") ? noAcumulado : false;
    p.dtedesde = desde;
    p.dteHasta = hasta;
    p.dteIni = inicio;
    p.base = base;
    return it->second(p);
}

Recordset CopiarRs(const Recordset& origenConst) {
    try {
        if (origenConst.IsNothing()) return Recordset();
        Recordset origen = origenConst;
        Recordset copia = Recordset::Nuevo();
        for (int i = 0; i < origen.FieldCount(); ++i) {
            InfoCampo ic = origen.Info(i);
            if (ic.Type == Ado::adNumeric || ic.Type == Ado::adDecimal) ic.Type = Ado::adCurrency;
            ic.Identidad = false;
            ic.Clave = false;
            ic.Escribible = false;
            copia.AgregarCampo(ic);
        }
        if (origen.RecordCount() == 0) return Recordset();
        const bool enFila = !origen.Eof() && !origen.Bof();
        const Recordset::Marcador m = enFila ? origen.Bookmark() : -1;
        auto& dc = *copia.datos();
        for (origen.MoveFirst(); !origen.Eof(); origen.MoveNext()) {
            for (int i = 0; i < origen.FieldCount(); ++i) {
                QVariant v = origen.Valor(i);
                if (Ado::EsFecha(origen.Info(i).Type) && !v.isNull())
                    v = QDateTime(v.toDateTime().date(), QTime(0, 0));
                dc.leidas[size_t(i)].agregar(v);
            }
        }
        dc.terminarLectura();
        if (enFila) origen.SetBookmark(m);
        copia.MoveLast();
        return copia;
    }
    ERP_ORIGEN_DATOS(QStringLiteral("basConexiones | .CopiarRs"))
}

void CopiarRegistroRs(Recordset& destino, Recordset& origen) {
    try {
        static const QString excluidos = QStringLiteral("Id,FechaAnulado,FechaBorrado");
        for (int i = 0; i < origen.FieldCount(); ++i) {
            Campo dst = destino.Fields(i);
            if (excluidos.contains(dst.Name())) continue;
            const InfoCampo& src = origen.Info(i);
            const QVariant v = origen.Valor(i);
            if (src.Name == QLatin1String("Numero")) {
                dst = QVariant::fromValue(Importe::Desde(v) + Importe(1));
            } else if (!v.isNull() && (src.Type == Ado::adNumeric || src.Type == Ado::adInteger)) {
                dst = QVariant(v.toString().toDouble());
            } else if (Ado::EsFecha(src.Type)) {
                dst = v.isNull() ? QVariant() : QVariant(QDateTime(v.toDateTime().date(), QTime(0, 0)));
            } else {
                dst = v;
            }
        }
    }
    ERP_ORIGEN_DATOS(QStringLiteral("basConexiones | .CopiarRegistroRs"))
}

bool ConectarServidorSQL(const QString& server, const QString& login, const QString& password, const QString& base,
                         bool loginSeguro) {
    Q_UNUSED(loginSeguro);
    const Cadena actual = Cadena::Leer(strConexion);
    const QString driver = actual.driver.isEmpty() ? QStringLiteral("SQLite") : actual.driver;
    strConexion = ArmarCadena(driver, server, login, password, base);
    strBaseEmpresa = base.trimmed();
    QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app) QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        Prestamo p(strConexion);
        if (app) QApplication::restoreOverrideCursor();
        return true;
    } catch (const ErrorErp& e) {
        if (app && QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        Dialogos::Mensaje(QStringLiteral("Error ") + e.Description, Dialogos::Aceptar);
        return false;
    }
}

bool HayTransaccion() { return g_t.nivel > 0; }
int NivelTransaccion() { return g_t.nivel; }
QString BaseTransaccion() { return g_t.base; }
void SetProfundidadEvento(int p) { g_profundidadEvento = p; }
int ProfundidadEvento() { return g_profundidadEvento; }

bool CerrarTransaccionHuerfana(const QString& contexto, bool forzar) {
    if (g_t.nivel == 0) return false;
    if (!forzar && g_t.profundidadAlAbrir <= g_profundidadEvento) return false;
    if (g_t.cnn) QSqlQuery(g_t.cnn->db()).exec(QStringLiteral("ROLLBACK"));
    liberarTransaccion();
    const int nivel = g_t.nivel;
    g_t = EstadoTransaccion();
    basError::GrabarErrores(QStringLiteral("Transacción abierta al terminar %1 (nivel %2): se deshizo").arg(contexto).arg(nivel),
                            Err::TransaccionAbortada, QStringLiteral("basConexiones.CerrarTransaccionHuerfana"), 0);
    return true;
}

// ---------------------------------------------------------------- guardia

Transaccion::Transaccion(const QString& base, bool declaraciones) { BeginT(base, declaraciones); }
Transaccion::~Transaccion() {
    if (abierta_) {
        try {
            RoolbackT();
        } catch (...) {
        }
    }
}
void Transaccion::Commit() {
    abierta_ = false;
    CommitT();
}
void Transaccion::Rollback() {
    abierta_ = false;
    RoolbackT();
}

// ---------------------------------------------------------------- lote

namespace detalle {

void GrabarLote(Recordset& rs) {
    const QString origen = QStringLiteral("Recordset.UpdateBatch");
    auto& d = *rs.datos();
    exigirTransaccionUsable(origen);
    if (!rs.HayCambios()) return;
    if (d.tabla.isEmpty() || !identificadorValido(d.tabla))
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("El recordset no tiene una tabla de origen para grabar"), origen);
    Conexion& cn = *g_t.cnn;
    const Motor m = cn.motor;
    // La tabla de destino, calificada cuando es de otra base que la de la transacción.
    QString base = d.base;
    if (base.isEmpty()) base = g_t.base;
    const bool otraBase = base.compare(g_t.base, Qt::CaseInsensitive) != 0;
    const QString destino = otraBase ? Tabla(base, d.tabla) : d.tabla;
    const std::shared_ptr<const MetaTabla> mtp =
        metadatos(cn, m == Motor::SQLite ? (otraBase ? base.toLower() : QStringLiteral("main")) : base.toLower(), d.tabla);
    const MetaTabla& mt = *mtp;

    std::vector<int> claves;
    int identidad = -1;
    std::vector<bool> escribible(static_cast<size_t>(d.nc()), false);
    for (int i = 0; i < d.nc(); ++i) {
        const MetaColumna* mc = mt.columna(d.campos[size_t(i)].Name);
        escribible[size_t(i)] = mc != nullptr;
        if (mc && mc->clave) claves.push_back(i);
        if (mc && mc->identidad) identidad = i;
    }

    QSqlDatabase db = cn.db();
    exec(db, QStringLiteral("SAVEPOINT erp_lote"), origen);
    std::vector<std::pair<qint64, QVariant>> identidades;   // fila, identidad nueva
    bool identidadEscrita = false;   // una alta trae la clave numerada (copia de otra base)
    // Las filas de un lote suelen repetir la misma sentencia: se prepara una vez (o se toma del
    // depósito de la conexión) y se reusa; si el lote se graba, vuelven al depósito.
    std::map<QString, QSqlQuery> preparadas;
    auto preparada = [&](const QString& sql) -> QSqlQuery& {
        auto it = preparadas.find(sql);
        if (it == preparadas.end()) {
            std::optional<QSqlQuery> guardada = cn.preparadas.Sacar(sql, true);
            if (guardada) {
                it = preparadas.emplace(sql, std::move(*guardada)).first;
            } else {
                QSqlQuery q(db);
                q.setForwardOnly(true);
                if (!q.prepare(sql)) throw TraducirError(q.lastError(), origen);
                it = preparadas.emplace(sql, std::move(q)).first;
            }
        }
        return it->second;
    };
    auto correr = [&](QSqlQuery& q, const Valores& vals) -> QSqlQuery& {
        ligar(q, vals, m, true);
        if (!q.exec()) throw TraducirError(q.lastError(), origen);
        return q;
    };
    auto correrLote = [&](const QString& sql, const Valores& vals) -> QSqlQuery& { return correr(preparada(sql), vals); };
    // SQLite: las sentencias del lote corren directo sobre la conexión (ver SentenciaSQLite).
    sqlite3* manija = nullptr;
    if (m == Motor::SQLite) {
        const QVariant h = db.driver()->handle();
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) manija = *static_cast<sqlite3* const*>(h.constData());
    }
    std::map<QString, std::unique_ptr<SentenciaSQLite>> directas;
    auto sentenciaDirecta = [&](const QString& sql) -> SentenciaSQLite& {
        auto& st = directas[sql];
        if (!st) st = std::make_unique<SentenciaSQLite>(manija, sql, origen);
        return *st;
    };
    // Un cambio o una baja: devuelve las filas afectadas.
    auto comandoLote = [&](const QString& sql, const Valores& vals) -> qint64 {
        if (manija) {
            const Valores vs = valoresParaMotor(vals, m, true);
            if (SentenciaSQLite::Admite(vs)) return sentenciaDirecta(sql).Correr(vs, origen);
        }
        return correrLote(sql, vals).numRowsAffected();
    };
    // Las altas: los Null quedan con el valor por omisión de la tabla, así que la sentencia
    // depende de qué columnas traen valor (la "máscara"). La de la combinación anterior se usa sin
    // buscarla: las altas de un lote suelen traer todas las mismas columnas.
    QHash<QByteArray, QString> sentenciasAlta;
    QByteArray mascara(d.nc(), '0'), mascaraAnterior;
    QString sqlAlta;                        // la sentencia de la máscara anterior
    QSqlQuery* altaAnterior = nullptr;      // ... preparada por Qt
    SentenciaSQLite* altaDirecta = nullptr; // ... o directa
    Valores vals;
    auto columnasDe = [&](const QByteArray& mk) {
        QStringList cols;
        for (int i = 0; i < d.nc(); ++i)
            if (mk[i] == '1') cols << d.campos[size_t(i)].Name;
        return cols;
    };
    // Una alta sola, con su identidad de vuelta: PostgreSQL la devuelve en la misma sentencia;
    // SQLite la da como el último rowid de la conexión.
    auto altaFila = [&](qint64 f, const QByteArray& mk, const Valores& vs) {
        if (sqlAlta.isEmpty() || mk != mascaraAnterior) {
            QString& sql = sentenciasAlta[mk];
            if (sql.isEmpty()) {
                const QStringList cols = columnasDe(mk);
                sql = cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(destino)
                                     : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                           .arg(destino, cols.join(','), QStringList(cols.size(), QStringLiteral("?")).join(','));
                if (identidad >= 0 && m == Motor::PostgreSQL) sql += QStringLiteral(" RETURNING ") + d.campos[size_t(identidad)].Name;
            }
            sqlAlta = sql;
            mascaraAnterior = mk;
            altaAnterior = nullptr;
            altaDirecta = nullptr;
        }
        if (manija) {
            const Valores directos = valoresParaMotor(vs, m, true);
            if (SentenciaSQLite::Admite(directos)) {
                if (!altaDirecta) altaDirecta = &sentenciaDirecta(sqlAlta);
                altaDirecta->Correr(directos, origen);
                if (identidad >= 0) identidades.emplace_back(f, altaDirecta->UltimoId());
                return;
            }
        }
        if (!altaAnterior) altaAnterior = &preparada(sqlAlta);
        QSqlQuery& q = correr(*altaAnterior, vs);
        if (identidad >= 0) {
            if (m == Motor::PostgreSQL) {
                if (q.next()) identidades.emplace_back(f, q.value(0));
            } else {
                identidades.emplace_back(f, q.lastInsertId());
            }
        }
        q.finish();
    };
    // PostgreSQL: las altas seguidas con la misma máscara van de a varias filas por sentencia (una
    // ida y vuelta al servidor por grupo y no por fila). La identidad de cada fila se toma antes del
    // numerador de la columna, en orden, y va escrita en la sentencia: así cada fila recibe la suya
    // sin depender del orden en que el servidor devuelva las filas agregadas.
    const char* tipoIdentidad = nullptr;
    if (identidad >= 0) {
        switch (d.campos[size_t(identidad)].Type) {
        case Ado::adSmallInt: tipoIdentidad = "smallint"; break;
        case Ado::adInteger: tipoIdentidad = "integer"; break;
        case Ado::adBigInt: tipoIdentidad = "bigint"; break;
        default: break;
        }
    }
    const bool enGrupos = m == Motor::PostgreSQL;
    QString numerador;                 // secuencia de la identidad (Null: todavía no se buscó)
    std::vector<qint64> grupo;         // filas del grupo pendiente
    QByteArray mascaraGrupo;
    Valores valsGrupo;                 // los valores de cada fila del grupo, uno tras otro
    auto altaGrupo = [&] {
        if (grupo.empty()) return;
        const int porFila = int(mascaraGrupo.count('1'));
        const bool numerar = identidad >= 0 && mascaraGrupo[identidad] == '0';
        if (numerar && numerador.isNull()) {
            const QString col = d.campos[size_t(identidad)].Name.toLower();
            const QString nombrePg = (otraBase ? base + '.' + d.tabla : d.tabla).toLower();
            QSqlQuery& q = correrLote(QStringLiteral("SELECT pg_get_serial_sequence(?, ?)"), {nombrePg, col});
            numerador = q.next() && !q.value(0).isNull() ? q.value(0).toString() : QStringLiteral("");
            q.finish();
        }
        if (grupo.size() == 1 || (numerar && (numerador.isEmpty() || !tipoIdentidad))) {
            // Sin numerador conocido (o una fila sola): una por una, con la identidad de vuelta.
            for (size_t k = 0; k < grupo.size(); ++k)
                altaFila(grupo[k], mascaraGrupo, valsGrupo.mid(qsizetype(k) * porFila, porFila));
        } else {
            std::vector<QVariant> ids;
            if (numerar) {
                QSqlQuery& q = correrLote(QStringLiteral("SELECT CAST(nextval(?) AS %1) FROM generate_series(1, ?)")
                                              .arg(QLatin1String(tipoIdentidad)),
                                          {numerador, int(grupo.size())});
                while (q.next()) ids.push_back(q.value(0));
                q.finish();
                if (ids.size() != grupo.size())
                    throw ErrorErp(Err::FallaGeneral, QStringLiteral("El numerador de la tabla no dio las claves de las altas"), origen);
                std::sort(ids.begin(), ids.end(), [](const QVariant& a, const QVariant& b) { return a.toLongLong() < b.toLongLong(); });
            }
            QStringList cols = columnasDe(mascaraGrupo);
            if (numerar) cols.prepend(d.campos[size_t(identidad)].Name);
            const QString fila = QLatin1Char('(') + QStringList(cols.size(), QStringLiteral("?")).join(',') + QLatin1Char(')');
            const QString sql = QStringLiteral("INSERT INTO %1 (%2)%3 VALUES %4")
                                    .arg(destino, cols.join(','),
                                         numerar ? QStringLiteral(" OVERRIDING SYSTEM VALUE") : QString(),
                                         QStringList(qsizetype(grupo.size()), fila).join(','));
            Valores todos;
            todos.reserve(qsizetype(grupo.size()) * cols.size());
            for (size_t k = 0; k < grupo.size(); ++k) {
                if (numerar) {
                    todos << ids[k];
                    identidades.emplace_back(grupo[k], ids[k]);
                }
                for (int j = 0; j < porFila; ++j) todos << valsGrupo[qsizetype(k) * porFila + j];
            }
            correrLote(sql, todos).finish();
        }
        grupo.clear();
        valsGrupo.clear();
    };
    try {
        for (qint64 f = 0; f < d.filas(); ++f) {
            if (d.enviadas[size_t(f)]) continue;
            const auto estado = d.estados[size_t(f)];
            if (estado == Recordset::Estado::SinCambios) continue;
            auto original = [&](int i) -> QVariant {
                auto it = d.originales.find(f);
                return it == d.originales.end() ? d.valor(f, i) : it->second[size_t(i)];
            };
            // Condición por clave (o por todos los valores originales si la tabla no tiene clave).
            auto donde = [&](QStringList& cond, Valores& vals) {
                const std::vector<int>* cols = &claves;
                std::vector<int> todas;
                if (claves.empty()) {
                    for (int i = 0; i < d.nc(); ++i)
                        if (escribible[size_t(i)] && d.campos[size_t(i)].Type != Ado::adLongVarBinary) todas.push_back(i);
                    cols = &todas;
                }
                for (int i : *cols) {
                    const QVariant o = original(i);
                    if (o.isNull()) cond << d.campos[size_t(i)].Name + QStringLiteral(" IS NULL");
                    else {
                        cond << d.campos[size_t(i)].Name + QStringLiteral(" = ?");
                        vals << o;
                    }
                }
            };
            if (estado == Recordset::Estado::Nueva) {
                mascara.fill('0');
                vals.clear();
                for (int i = 0; i < d.nc(); ++i) {
                    if (!escribible[size_t(i)]) continue;
                    const QVariant v = d.valor(f, i);
                    if (v.isNull()) continue;
                    mascara[i] = '1';
                    vals << v;
                }
                if (identidad >= 0 && mascara[identidad] == '1') identidadEscrita = true;
                // Una alta que trae escrita su identidad (la copia de otra base) va sola y con la
                // identidad de vuelta, como una sin columnas.
                const bool numerar = identidad >= 0 && mascara[identidad] == '0';
                if (!enGrupos || (identidad >= 0 && !numerar) || (identidad < 0 && vals.isEmpty())) {
                    altaGrupo();
                    altaFila(f, mascara, vals);
                    continue;
                }
                // Hasta unos 30.000 valores por sentencia (PostgreSQL admite 65.535 parámetros).
                const size_t maxFilas = size_t(std::clamp<qsizetype>(30000 / (vals.size() + 1), 1, 250));
                if (!grupo.empty() && (mascara != mascaraGrupo || grupo.size() >= maxFilas)) altaGrupo();
                if (grupo.empty()) mascaraGrupo = mascara;
                grupo.push_back(f);
                valsGrupo << vals;
                continue;
            }
            altaGrupo();   // las altas anteriores van antes que un cambio o una baja
            if (estado == Recordset::Estado::Modificada) {
                QStringList sets, cond;
                Valores vals, valsCond;
                for (int i = 0; i < d.nc(); ++i) {
                    if (!escribible[size_t(i)]) continue;
                    const QVariant o = original(i), v = d.valor(f, i);
                    const bool igual = (o.isNull() && v.isNull()) ||
                                       (!o.isNull() && !v.isNull() && o.metaType() == v.metaType() && o == v) ||
                                       (!o.isNull() && !v.isNull() && o.metaType() == QMetaType::fromType<Importe>() &&
                                        Importe::Desde(o) == Importe::Desde(v));
                    if (igual) continue;
                    sets << d.campos[size_t(i)].Name + QStringLiteral(" = ?");
                    vals << v;
                    // Concurrencia optimista: solo las columnas que cambió este usuario.
                    const QString col = d.campos[size_t(i)].Name;
                    if (o.isNull()) cond << col + QStringLiteral(" IS NULL");
                    else if (o.metaType() == QMetaType::fromType<Importe>()) {
                        cond << QStringLiteral("ROUND(%1, 4) = ROUND(?, 4)").arg(col);
                        valsCond << (m == Motor::PostgreSQL ? QVariant(o) : QVariant(Importe::Desde(o).ToDouble()));
                    } else if (d.campos[size_t(i)].Type == Ado::adLongVarBinary || d.campos[size_t(i)].Type == Ado::adLongVarWChar) {
                        cond << col + QStringLiteral(" = ?");
                        valsCond << o;
                    } else {
                        cond << col + QStringLiteral(" = ?");
                        valsCond << o;
                    }
                }
                if (sets.isEmpty()) continue;
                QStringList condClave;
                Valores valsClave;
                donde(condClave, valsClave);
                const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                        .arg(destino, sets.join(','), (condClave + cond).join(QStringLiteral(" AND ")));
                if (comandoLote(sql, vals + valsClave + valsCond) == 0)
                    throw ErrorErp(Err::RegistroModificado,
                                   QStringLiteral("Otro usuario modificó o borró el registro mientras se editaba; "
                                                  "vuelva a leerlo y repita los cambios."), origen);
            } else if (estado == Recordset::Estado::Borrada) {
                QStringList cond;
                Valores vals;
                donde(cond, vals);
                const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(destino, cond.join(QStringLiteral(" AND ")));
                if (comandoLote(sql, vals) == 0)
                    throw ErrorErp(Err::RegistroModificado,
                                   QStringLiteral("Otro usuario ya borró el registro."), origen);
            }
        }
        altaGrupo();
        altaAnterior = nullptr;
        altaDirecta = nullptr;
        for (auto& [sql, q] : preparadas) cn.preparadas.Devolver(sql, true, std::move(q));
        preparadas.clear();
        directas.clear();
        // Con la clave escrita, el numerador de PostgreSQL pasa a seguir a la clave más alta: la
        // próxima alta sin clave no choca con las copiadas (SQLite lo hace solo).
        if (identidadEscrita && m == Motor::PostgreSQL) {
            const QString col = d.campos[size_t(identidad)].Name;
            const QString nombrePg = (otraBase ? base + '.' + d.tabla : d.tabla).toLower();
            exec(db, QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'), (SELECT COALESCE(MAX(%3), 0) FROM %4) + 1, false)")
                         .arg(nombrePg, col.toLower(), col, destino), origen);
        }
        exec(db, QStringLiteral("RELEASE SAVEPOINT erp_lote"), origen);
    } catch (...) {
        altaAnterior = nullptr;
        altaDirecta = nullptr;
        // PostgreSQL: las sentencias siguen preparadas en el servidor y vuelven al depósito (con la
        // transacción abortada no se podrían liberar).
        if (m == Motor::PostgreSQL)
            for (auto& [sql, q] : preparadas) cn.preparadas.Devolver(sql, true, std::move(q));
        preparadas.clear();
        directas.clear();
        QSqlQuery r(db);
        r.exec(QStringLiteral("ROLLBACK TO SAVEPOINT erp_lote"));
        r.exec(QStringLiteral("RELEASE SAVEPOINT erp_lote"));
        throw;
    }
    // Todo grabado: las filas quedan como leídas.
    for (auto& [fila, v] : identidades) d.celda(fila, identidad) = v;
    for (qint64 f = 0; f < d.filas(); ++f) {
        if (d.enviadas[size_t(f)]) continue;
        if (d.estados[size_t(f)] == Recordset::Estado::Borrada) d.enviadas[size_t(f)] = true;
        else d.estados[size_t(f)] = Recordset::Estado::SinCambios;
    }
    d.originales.clear();
}

} // namespace detalle
} // namespace basConexiones

namespace {
/// Las conexiones son el grabador de los recordsets del programa.
class GrabadorConexiones final : public GrabadorLote {
public:
    void GrabarLote(Recordset& rs) override { basConexiones::detalle::GrabarLote(rs); }
};
} // namespace

ERP_REGISTRAR {
    static GrabadorConexiones grabador;
    GrabadorLote::Instalar(&grabador);
    Dialogos::SetConsultaTransaccion(&basConexiones::HayTransaccion);
}

#include "core/datos/basConexiones.h"
#include "core/base/Entorno.h"
#include "core/datos/Esquema.h"
#include "core/datos/RecordsetDatos.h"
#include "core/base/basError.h"
#include "core/base/Dialogos.h"
#include "core/base/Registro.h"
#include "core/datos/GrabadorLote.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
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
#include <map>

namespace basConexiones {

QString strConexion;
QString strConexionDeclaraciones;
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
QHash<QString, MetaTabla> g_meta;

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
    QSqlDatabase db() const { return QSqlDatabase::database(nombreQt, false); }
    ~Conexion() {
        {
            QSqlDatabase d = QSqlDatabase::database(nombreQt, false);
            if (d.isValid()) d.close();
        }
        QSqlDatabase::removeDatabase(nombreQt);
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

QSqlDatabase abrirQt(const Cadena& c, const QString& base, const QString& nombre) {
    if (c.motor == Motor::PostgreSQL) {
        const ServidorPg s = leerServidorPg(c.server);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nombre);
        db.setHostName(s.host);
        db.setPort(s.puerto);
        db.setDatabaseName(s.base);
        db.setUserName(c.uid.trimmed());
        db.setPassword(c.pwd);
        db.setConnectOptions(QStringLiteral("connect_timeout=30"));
        // NUMERIC llega como texto exacto (no como double): los importes no pierden centavos.
        db.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!db.open()) throw TraducirError(db.lastError(), QString());
        exec(db, QStringLiteral("SET client_min_messages TO warning"), QString());
        exec(db, QStringLiteral("SET statement_timeout TO %1").arg(EsperaMs), QString());
        exec(db, QStringLiteral("SET search_path TO %1, public").arg(base.toLower()), QString());
        return db;
    }
    const QString carpeta = carpetaSQLite(c);
    QDir().mkpath(carpeta);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    db.setDatabaseName(carpeta + '/' + base.toLower() + QStringLiteral(".db"));
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(EsperaMs));
    if (!db.open()) throw TraducirError(db.lastError(), QString());
    // Diario de reversión (no WAL): una transacción sobre varios archivos adjuntos es atómica.
    exec(db, QStringLiteral("PRAGMA journal_mode=DELETE"), QString());
    exec(db, QStringLiteral("PRAGMA cache_size=-65536"), QString());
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
void registrarFuncionesSQLite(QSqlDatabase& db) {
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return;
    sqlite3* s = *static_cast<sqlite3* const*>(h.constData());
    if (!s) return;
    sqlite3_create_function_v2(s, "upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               [](sqlite3_context* c, int n, sqlite3_value** v) { cambioCaja(c, n, v, true); }, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(s, "lower", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               [](sqlite3_context* c, int n, sqlite3_value** v) { cambioCaja(c, n, v, false); }, nullptr, nullptr, nullptr);
}

QString nuevoNombre() {
    return QStringLiteral("erp_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Verifica (una vez por proceso) que la base tenga aplicados todos sus pasos del esquema.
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

// SQLite: adjunta las bases lógicas registradas que falten (fuera de transacción).
// PostgreSQL: cada base lógica es un esquema de la misma base del servidor; basta con que
// todos tengan sus pasos aplicados antes de que una sentencia los nombre.
void adjuntar(Conexion& cn, const Cadena& c) {
    int version;
    {
        QMutexLocker l(&g_mutexBases);
        version = g_versionBases;
    }
    if (cn.versionBases == version) return;
    if (cn.motor == Motor::PostgreSQL) {
        for (const QString& b : basesRegistradas())
            if (identificadorValido(b)) asegurarEsquema(c, b);
        cn.versionBases = version;
        return;
    }
    QSqlDatabase db = cn.db();
    const QString carpeta = carpetaSQLite(c);
    for (const QString& b : basesRegistradas()) {
        if (b == cn.base.toLower() || cn.adjuntas.contains(b)) continue;
        if (!identificadorValido(b)) continue;
        asegurarEsquema(c, b);
        QSqlQuery q(db);
        q.prepare(QStringLiteral("ATTACH DATABASE ? AS %1").arg(b));
        q.addBindValue(carpeta + '/' + b + QStringLiteral(".db"));
        if (!q.exec()) throw TraducirError(q.lastError(), QStringLiteral("basConexiones | .GetConexion"));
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
    if (!cn) {
        asegurarEsquema(c, c.database.trimmed());
        cn = std::make_unique<Conexion>();
        cn->nombreQt = nuevoNombre();
        cn->motor = c.motor;
        cn->cadena = cadena;
        cn->base = c.database.trimmed();
        cn->clave = claveServidor(c);
        abrirQt(c, cn->base, cn->nombreQt);
    }
    // Las bases lógicas del programa viven en el servidor de la empresa: una conexión a otro
    // servidor (la base de declaraciones del sistema hermano) no las adjunta ni las crea allá.
    if (cn->clave == claveServidor(Cadena::Leer(strConexion))) adjuntar(*cn, c);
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

// ---------------------------------------------------------------- valores

// "yyyy-MM-dd HH:mm:ss[.zzz]": la forma en que SQLite guarda las fechas (se compara como texto).
QString textoFechaSQLite(const QDate& d, const QTime& t) {
    if (!d.isValid()) return QString();
    char b[32];
    const int n = t.msec() ? std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d:%02d.%03d", d.year(), d.month(), d.day(),
                                           t.hour(), t.minute(), t.second(), t.msec())
                           : std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(),
                                           t.hour(), t.minute(), t.second());
    return QString::fromLatin1(b, n);
}

QVariant paraMotor(const QVariant& v, Motor m) {
    if (!v.isValid() || v.isNull()) return QVariant(QMetaType::fromType<QString>());
    if (v.metaType() == QMetaType::fromType<Importe>()) {
        const Importe i = v.value<Importe>();
        return m == Motor::PostgreSQL ? QVariant(i.Texto(4)) : QVariant(i.ToDouble());
    }
    switch (v.metaType().id()) {
    case QMetaType::Bool: return QVariant(v.toBool() ? 1 : 0);
    case QMetaType::QDate:
        return m == Motor::PostgreSQL ? QVariant(QDateTime(v.toDate(), QTime(0, 0)))
                                      : QVariant(textoFechaSQLite(v.toDate(), QTime(0, 0)));
    case QMetaType::QDateTime:
        if (m == Motor::PostgreSQL) return v;
        return QVariant(textoFechaSQLite(v.toDateTime().date(), v.toDateTime().time()));
    default: return v;
    }
}

void ligar(QSqlQuery& q, const Valores& valores, Motor m) {
    for (int i = 0; i < valores.size(); ++i) q.bindValue(i, paraMotor(valores[i], m));
}

// Corre la sentencia: sin valores, como consulta simple (PostgreSQL no prepara BEGIN, SET ni
// DDL); con valores, preparada y con los valores ligados.
QSqlQuery correr(Conexion& cn, const QString& sql, const Valores& valores, const QString& origen) {
    QSqlQuery q(cn.db());
    q.setForwardOnly(cn.motor == Motor::SQLite);
    if (valores.isEmpty()) {
        if (!q.exec(sql)) throw TraducirError(q.lastError(), origen);
        return q;
    }
    if (!q.prepare(sql)) throw TraducirError(q.lastError(), origen);
    ligar(q, valores, cn.motor);
    if (!q.exec()) throw TraducirError(q.lastError(), origen);
    return q;
}

// Metadatos de una tabla de la base `esquema` (alias adjunto o "main" en SQLite; esquema en PostgreSQL).
const MetaTabla& metadatos(Conexion& cn, const QString& esquema, const QString& tabla) {
    const QString clave = cn.clave + '|' + esquema.toLower() + '|' + tabla.toLower();
    auto it = g_meta.find(clave);
    if (it != g_meta.end()) return *it;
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
            q.prepare(QStringLiteral(
                "SELECT c.column_name, c.data_type, c.domain_name, c.character_maximum_length, c.numeric_precision, "
                "c.numeric_scale, c.column_default, c.is_identity, "
                "EXISTS (SELECT 1 FROM information_schema.table_constraints tc JOIN information_schema.key_column_usage k "
                "ON tc.constraint_name = k.constraint_name AND tc.table_schema = k.table_schema "
                "WHERE tc.constraint_type = 'PRIMARY KEY' AND tc.table_schema = c.table_schema AND tc.table_name = c.table_name "
                "AND k.column_name = c.column_name) "
                "FROM information_schema.columns c WHERE c.table_schema = ? AND c.table_name = ? ORDER BY c.ordinal_position"));
            q.addBindValue(esquema.toLower());
            q.addBindValue(tabla.toLower());
            if (q.exec()) {
                while (q.next()) {
                    MetaColumna c;
                    c.nombre = q.value(0).toString();
                    const QString dt = q.value(1).toString();
                    c.tipo = q.value(2).toString() == QLatin1String("logico") ? Ado::adBoolean : tipoDeclarado(dt, nullptr, nullptr, nullptr);
                    if (dt == QLatin1String("character varying")) c.tipo = Ado::adVarWChar;
                    if (dt == QLatin1String("character")) c.tipo = Ado::adWChar;
                    if (dt == QLatin1String("text")) c.tipo = Ado::adLongVarWChar;
                    if (dt == QLatin1String("double precision")) c.tipo = Ado::adDouble;
                    c.tamano = q.value(3).toInt();
                    c.precision = q.value(4).toInt();
                    c.escala = q.value(5).toInt();
                    c.identidad = q.value(7).toString() == QLatin1String("YES") ||
                                  q.value(6).toString().startsWith(QLatin1String("nextval"));
                    c.clave = q.value(8).toBool();
                    mt.columnas.push_back(c);
                }
            }
        }
    }
    mt.existe = !mt.columnas.empty();
    for (size_t i = 0; i < mt.columnas.size(); ++i) mt.indice.insert(mt.columnas[i].nombre.toUpper(), int(i));
    return *g_meta.insert(clave, mt);
}

// Lee el resultado de una consulta en un Recordset.
Recordset leer(Conexion& cn, QSqlQuery& q, const QString& sql, bool editable, const QString& base) {
    auto d = std::make_shared<Recordset::Datos>();
    d->editable = editable;
    d->cadena = cn.cadena;
    const QSqlRecord rec = q.record();
    const int nc = rec.count();

    // Tabla y base de origen de las columnas.
    QString tabla, esquema;
    std::vector<QString> declarados(static_cast<size_t>(nc), QString());
    std::vector<QString> tablasCol(static_cast<size_t>(nc), QString());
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
    } else {
        for (int i = 0; i < nc; ++i) {
            tablasCol[size_t(i)] = rec.field(i).tableName();
            if (tabla.isEmpty() && !rec.field(i).tableName().isEmpty()) tabla = rec.field(i).tableName();
        }
        if (!tabla.isEmpty()) {
            esquema = base.toLower();
            if (!metadatos(cn, esquema, tabla).existe) {
                static const QRegularExpression calif(QStringLiteral(R"((\w+)\.(\w+))"));
                auto it = calif.globalMatch(sql);
                while (it.hasNext()) {
                    auto m = it.next();
                    if (m.captured(2).compare(tabla, Qt::CaseInsensitive) == 0 &&
                        metadatos(cn, m.captured(1), tabla).existe) {
                        esquema = m.captured(1).toLower();
                        break;
                    }
                }
            }
        }
    }
    const MetaTabla* mt = nullptr;
    if (!tabla.isEmpty()) {
        const MetaTabla& m = metadatos(cn, esquema.isEmpty() ? QStringLiteral("main") : esquema, tabla);
        if (m.existe) mt = &m;
        d->tabla = tabla;
        d->base = (cn.motor == Motor::SQLite && (esquema.isEmpty() || esquema == QLatin1String("main"))) ? base : esquema;
    }

    // PostgreSQL devuelve los nombres en minúsculas: se les devuelve la forma con que los
    // escribe la consulta o los declara el esquema, como los devolvía el servidor original.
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
        d->agregarCampo(ic);
    }

    qint64 fila = 0;
    // PostgreSQL ya trae el resultado entero y sabe cuántas filas son.
    const int total = cn.motor == Motor::PostgreSQL ? q.size() : -1;
    d->valores.reserve(size_t(nc) * size_t(total > 0 ? total : 64));
    while (q.next()) {
        for (int i = 0; i < nc; ++i) {
            QVariant v = q.value(i);
            if (!v.isNull()) {
                switch (conv[size_t(i)]) {
                case Conv::Nada: break;
                case Conv::Importe: v = QVariant::fromValue(Importe::Desde(v)); break;
                case Conv::Fecha:
                    if (v.metaType().id() == QMetaType::QString) v = RecordsetInterno::LeerFechaTexto(v.toString());
                    else if (v.metaType().id() == QMetaType::QDate) v = QDateTime(v.toDate(), QTime(0, 0));
                    break;
                case Conv::Entero:
                    if (v.metaType().id() == QMetaType::Bool) v = QVariant(v.toBool() ? 1 : 0);
                    break;
                case Conv::Dinamico:
                    if (v.metaType().id() == QMetaType::Double) v = QVariant::fromValue(Importe::DesdeDouble(v.toDouble()));
                    break;
                }
            } else if (v.metaType().id() != QMetaType::UnknownType) {
                v = QVariant();
            }
            d->valores.push_back(std::move(v));
        }
        ++fila;
    }
    if (q.lastError().isValid() && q.lastError().type() != QSqlError::NoError)
        throw TraducirError(q.lastError(), QString());
    d->estados.assign(size_t(fila), Recordset::Estado::SinCambios);
    d->enviadas.assign(size_t(fila), false);
    d->vista.resize(size_t(fila));
    for (qint64 f = 0; f < fila; ++f) d->vista[size_t(f)] = f;
    d->pos = 0;
    return Recordset(d);
}

// Corre una consulta que devuelve filas en la conexión dada, con punto de guardado si está en
// una transacción de PostgreSQL (una consulta que falla no arruina la transacción).
// Corre `f` bajo un punto de guardado cuando es una sentencia dentro de una transacción de
// PostgreSQL: si falla, la transacción sigue usable (como en el servidor original y en SQLite).
template <typename F>
auto conPuntoDeGuardado(Conexion& cn, bool enTransaccion, const QString& origen, F&& f) {
    const bool sp = enTransaccion && cn.motor == Motor::PostgreSQL;
    QSqlDatabase db = cn.db();
    if (sp) exec(db, QStringLiteral("SAVEPOINT erp_c"), origen);
    try {
        auto r = f();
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
    return conPuntoDeGuardado(cn, enTransaccion, QString(), [&] {
        QSqlQuery q = correr(cn, sql, valores, QString());
        return leer(cn, q, sql, editable, base);
    });
}

qint64 comando(Conexion& cn, const QString& sql, const Valores& valores, bool enTransaccion, const QString& origen) {
    return conPuntoDeGuardado(cn, enTransaccion, origen, [&] {
        QSqlQuery q = correr(cn, sql, valores, origen);
        return q.numRowsAffected();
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
    if (base.trimmed().isEmpty()) return tabla;
    exigirIdentificador(base.trimmed(), QStringLiteral("base de datos"));
    {
        QMutexLocker l(&g_mutexBases);
        if (g_clases.find(base.trimmed().toLower()) == g_clases.end()) {
            g_clases[base.trimmed().toLower()];
            ++g_versionBases;
        }
    }
    return base.trimmed() + '.' + tabla;
}

QString Limite(int n) { return QStringLiteral(" LIMIT %1").arg(n); }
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

QString IgualNulos(const QString& a, const QString& b) {
    return EsPostgres() ? QStringLiteral("%1 IS NOT DISTINCT FROM %2").arg(a, b) : QStringLiteral("%1 IS %2").arg(a, b);
}

QString ArchivoSQLite(const QString& base) {
    const Cadena c = Cadena::Leer(strConexion);
    return carpetaSQLite(c) + '/' + (base.isEmpty() ? c.database.trimmed() : base).toLower() + QStringLiteral(".db");
}

void CerrarConexiones() {
    t_libres.clear();
    if (g_t.cnn) {
        QSqlQuery(g_t.cnn->db()).exec(QStringLiteral("ROLLBACK"));
        g_t.cnn.reset();
    }
    g_t = EstadoTransaccion();
    QMutexLocker l(&g_mutexBases);
    g_esquemaListo.clear();
    g_meta.clear();
}

ErrorErp TraducirError(const QSqlError& e, const QString& origen) {
    const QString codigo = e.nativeErrorCode();
    QString texto = e.databaseText().trimmed();
    if (texto.isEmpty()) texto = e.text().trimmed();
    int32_t n = Err::Sintaxis;
    if (e.type() == QSqlError::ConnectionError) n = Err::FallaGeneral;
    const QString driver = e.driverText();
    // SQLite: códigos numéricos; PostgreSQL: SQLSTATE de cinco caracteres.
    bool esNumero = false;
    const int c = codigo.toInt(&esNumero);
    if (esNumero && codigo.size() < 5) {
        const int primario = c & 0xFF;
        if (primario == SQLITE_CONSTRAINT) n = Err::FallaGeneral;
        else if (primario == SQLITE_BUSY || primario == SQLITE_LOCKED) n = Err::Tiempo;
        else if (primario == SQLITE_TOOBIG) n = Err::Desborde;
        else if (primario == SQLITE_CANTOPEN || primario == SQLITE_NOTADB || primario == SQLITE_IOERR) n = Err::FallaGeneral;
    } else if (codigo.size() == 5) {
        if (codigo.startsWith(QLatin1String("23"))) n = Err::FallaGeneral;
        else if (codigo == QLatin1String("22001")) n = Err::Desborde;
        else if (codigo == QLatin1String("57014") || codigo == QLatin1String("55P03") || codigo == QLatin1String("40P01") ||
                 codigo == QLatin1String("40001"))
            n = Err::Tiempo;
        else if (codigo.startsWith(QLatin1String("08")) || codigo.startsWith(QLatin1String("28")) ||
                 codigo.startsWith(QLatin1String("3D")))
            n = Err::FallaGeneral;
    }
    if (texto.contains(QLatin1String("database is locked"), Qt::CaseInsensitive)) n = Err::Tiempo;
    Q_UNUSED(driver);
    return ErrorErp(n, texto, origen);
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

Recordset GetRs(const QString& sql, const Valores& valores, bool editable, const QString& base, bool declaraciones) {
    try {
    const QString cadena = ElegirCadena(base, declaraciones);
    const QString nombreBase = Cadena::Leer(cadena).database.trimmed();
    // Dentro de una transacción, la misma base se lee en la conexión de la transacción
    // (ve lo que ella escribió y nunca espera por su propio candado).
    if (g_t.nivel > 0 && g_t.cnn && !g_t.abortada && cadena == g_t.cadena) {
        Recordset rs = consultar(*g_t.cnn, sql, valores, editable, nombreBase, true);
        rs.datos()->cadena = cadena;
        return rs;
    }
    Prestamo p(cadena);
    return consultar(*p.cn, sql, valores, editable, nombreBase, false);
    }
    ERP_ORIGEN_DATOS(QString())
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
        if (g_t.nivel > 0) {
            if (g_t.abortada)
                throw ErrorErp(Err::TransaccionAbortada,
                               QStringLiteral("La transacción ya se deshizo: no se puede seguir grabando en ella"));
            ++g_t.nivel;   // se une a la transacción abierta
            return;
        }
        const QString cadena = ElegirCadena(base, declaraciones);
        ConexionPtr cn = tomar(cadena);
        QSqlDatabase db = cn->db();
        if (cn->motor == Motor::PostgreSQL) {
            exec(db, QStringLiteral("BEGIN ISOLATION LEVEL READ COMMITTED"), QString());
            // Las escrituras se encolan como en SQLite: un número leído dentro de la
            // transacción (un máximo + 1, un contador) no lo puede tomar otro programa a la vez.
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(CandadoEscritura))) {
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
    ERP_ORIGEN_DATOS(QStringLiteral("basConexiones | .BeginT"))
}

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
            const qint64 f = dc.agregarFila();
            dc.vista.push_back(f);
            for (int i = 0; i < origen.FieldCount(); ++i) {
                QVariant v = origen.Valor(i);
                if (Ado::EsFecha(origen.Info(i).Type) && !v.isNull())
                    v = QDateTime(v.toDateTime().date(), QTime(0, 0));
                dc.valor(f, i) = v;
            }
        }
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
    const MetaTabla& mt = metadatos(cn, m == Motor::SQLite ? (otraBase ? base.toLower() : QStringLiteral("main")) : base.toLower(), d.tabla);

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
    std::vector<std::pair<qint64, QVariant>> identidades;
    // Las filas de un lote suelen repetir la misma sentencia: se prepara una vez y se reusa.
    QHash<QString, QSqlQuery> preparadas;
    QHash<QByteArray, QString> sentenciasAlta;
    auto correrLote = [&](const QString& sql, const Valores& vals) -> QSqlQuery& {
        auto it = preparadas.find(sql);
        if (it == preparadas.end()) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            if (!q.prepare(sql)) throw TraducirError(q.lastError(), origen);
            it = preparadas.insert(sql, q);
        }
        QSqlQuery& q = *it;
        ligar(q, vals, m);
        if (!q.exec()) throw TraducirError(q.lastError(), origen);
        return q;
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
                // Los Null quedan con el valor por omisión de la tabla: la sentencia depende de
                // qué columnas traen valor, y se arma una vez por combinación.
                QByteArray mascara(d.nc(), '0');
                Valores vals;
                for (int i = 0; i < d.nc(); ++i) {
                    if (!escribible[size_t(i)]) continue;
                    const QVariant& v = d.valor(f, i);
                    if (v.isNull()) continue;
                    mascara[i] = '1';
                    vals << v;
                }
                QString& sql = sentenciasAlta[mascara];
                if (sql.isEmpty()) {
                    QStringList cols, marcas;
                    for (int i = 0; i < d.nc(); ++i)
                        if (mascara[i] == '1') {
                            cols << d.campos[size_t(i)].Name;
                            marcas << QStringLiteral("?");
                        }
                    sql = cols.isEmpty()
                              ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(destino)
                              : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(destino, cols.join(','), marcas.join(','));
                    // PostgreSQL devuelve la identidad nueva en la misma sentencia; SQLite la da
                    // como el último rowid de la conexión.
                    if (identidad >= 0 && m == Motor::PostgreSQL)
                        sql += QStringLiteral(" RETURNING ") + d.campos[size_t(identidad)].Name;
                }
                QSqlQuery& q = correrLote(sql, vals);
                if (identidad >= 0) {
                    if (m == Motor::PostgreSQL) {
                        if (q.next()) identidades.emplace_back(f * d.nc() + identidad, q.value(0));
                    } else {
                        identidades.emplace_back(f * d.nc() + identidad, q.lastInsertId());
                    }
                }
                q.finish();
            } else if (estado == Recordset::Estado::Modificada) {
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
                QSqlQuery& q = correrLote(sql, vals + valsClave + valsCond);
                if (q.numRowsAffected() == 0)
                    throw ErrorErp(Err::RegistroModificado,
                                   QStringLiteral("Otro usuario modificó o borró el registro mientras se editaba; "
                                                  "vuelva a leerlo y repita los cambios."), origen);
            } else if (estado == Recordset::Estado::Borrada) {
                QStringList cond;
                Valores vals;
                donde(cond, vals);
                const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(destino, cond.join(QStringLiteral(" AND ")));
                QSqlQuery& q = correrLote(sql, vals);
                if (q.numRowsAffected() == 0)
                    throw ErrorErp(Err::RegistroModificado,
                                   QStringLiteral("Otro usuario ya borró el registro."), origen);
            }
        }
        preparadas.clear();
        exec(db, QStringLiteral("RELEASE SAVEPOINT erp_lote"), origen);
    } catch (...) {
        preparadas.clear();
        QSqlQuery r(db);
        r.exec(QStringLiteral("ROLLBACK TO SAVEPOINT erp_lote"));
        r.exec(QStringLiteral("RELEASE SAVEPOINT erp_lote"));
        throw;
    }
    // Todo grabado: las filas quedan como leídas.
    for (auto& [pos, v] : identidades) d.valores[size_t(pos)] = v;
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
}

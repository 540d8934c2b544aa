#include "core/datos/Esquema.h"
#include "core/base/ErrorErp.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace Esquema {
namespace {

ErrorErp falla(const QString& que, const QSqlError& e) {
    return ErrorErp(Err::Sintaxis, que + QStringLiteral(": ") + e.text(), QStringLiteral("Esquema.Aplicar"));
}

void ejecutar(QSqlDatabase& db, const QString& sql, const QVariantList& valores = {}) {
    QSqlQuery q(db);
    if (valores.isEmpty()) {
        if (!q.exec(sql)) throw falla(QStringLiteral("No se pudo aplicar: ") + sql.left(200), q.lastError());
        return;
    }
    if (!q.prepare(sql)) throw falla(QStringLiteral("No se pudo preparar: ") + sql.left(200), q.lastError());
    for (const auto& v : valores) q.addBindValue(v);
    if (!q.exec()) throw falla(QStringLiteral("No se pudo aplicar: ") + sql.left(200), q.lastError());
}

QString leerRecurso(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("No se encuentra el archivo del esquema %1").arg(ruta),
                       QStringLiteral("Esquema"));
    return QString::fromUtf8(f.readAll());
}

// Lee un CSV de datos de referencia: separador ';', comillas dobles opcionales.
QList<QStringList> leerCsv(const QString& texto) {
    QList<QStringList> filas;
    QStringList fila;
    QString campo;
    bool comillas = false, hubo = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (comillas) {
            if (c == '"') {
                if (i + 1 < texto.size() && texto[i + 1] == '"') { campo += '"'; ++i; }
                else comillas = false;
            } else campo += c;
            continue;
        }
        if (c == '"') { comillas = true; hubo = true; }
        else if (c == ';') { fila << campo; campo.clear(); hubo = true; }
        else if (c == '\n') {
            if (hubo || !campo.isEmpty()) { fila << campo; filas << fila; }
            fila.clear(); campo.clear(); hubo = false;
        } else if (c != '\r') { campo += c; hubo = true; }
    }
    if (hubo || !campo.isEmpty()) { fila << campo; filas << fila; }
    return filas;
}

bool identificadorValido(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

void cargarDatos(QSqlDatabase& db, const QString& tabla, const QString& archivo) {
    if (!identificadorValido(tabla))
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("Nombre de tabla inválido en @datos: %1").arg(tabla));
    const auto filas = leerCsv(leerRecurso(QStringLiteral(":/data/") + archivo));
    if (filas.isEmpty()) return;
    const QStringList cols = filas.first();
    for (const auto& c : cols)
        if (!identificadorValido(c.trimmed()))
            throw ErrorErp(Err::FallaGeneral, QStringLiteral("Columna inválida en %1: %2").arg(archivo, c));
    QStringList marcas;
    for (int i = 0; i < cols.size(); ++i) marcas << QStringLiteral("?");
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(tabla, cols.join(','), marcas.join(','));
    QSqlQuery q(db);
    if (!q.prepare(sql)) throw falla(sql, q.lastError());
    for (int r = 1; r < filas.size(); ++r) {
        const auto& f = filas[r];
        for (int i = 0; i < cols.size(); ++i) {
            const QString v = f.value(i);
            q.bindValue(i, v.isEmpty() ? QVariant() : QVariant(v));
        }
        if (!q.exec()) throw falla(QStringLiteral("Datos de %1, fila %2").arg(archivo).arg(r + 1), q.lastError());
    }
}

} // namespace

QList<Paso> LeerPasos(const QString& archivo, const QString& texto) {
    static const QRegularExpression cab(QStringLiteral(R"(^--\s*paso\s+(\d+)\s+(\w+)\s*$)"),
                                        QRegularExpression::CaseInsensitiveOption);
    QList<Paso> pasos;
    Paso* actual = nullptr;
    for (const QString& linea : texto.split('\n')) {
        auto m = cab.match(linea.trimmed());
        if (m.hasMatch()) {
            pasos.append({archivo, m.captured(1).toInt(), m.captured(2).toLower(), QString()});
            actual = &pasos.last();
            continue;
        }
        if (actual) actual->texto += linea + '\n';
    }
    return pasos;
}

QList<Paso> Pasos() {
    static const QList<Paso> todos = [] {
        QList<Paso> l;
        QDir dir(QStringLiteral(":/schema"));
        auto archivos = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
        for (const QString& a : archivos) l += LeerPasos(a, leerRecurso(dir.filePath(a)));
        return l;
    }();
    return todos;
}

QString NombreDeclarado(const QString& nombre) {
    static const QHash<QString, QString> nombres = [] {
        QHash<QString, QString> h;
        static const QRegularExpression palabra(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
        for (const Paso& p : Pasos()) {
            auto it = palabra.globalMatch(p.texto);
            while (it.hasNext()) {
                const QString w = it.next().captured(0);
                const QString k = w.toLower();
                // Se prefiere la forma con mayúsculas (la de las columnas) sobre las palabras clave.
                if (!h.contains(k) || (h.value(k) == k && w != k)) h.insert(k, w);
            }
        }
        return h;
    }();
    return nombres.value(nombre.toLower());
}

QString Traducir(const QString& sql, bool pg) {
    QString s = sql;
    s.replace(QStringLiteral("{IDENTIDAD}"),
              pg ? QStringLiteral("INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")
                 : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"));
    s.replace(QStringLiteral("{FECHA}"), pg ? QStringLiteral("TIMESTAMP") : QStringLiteral("DATETIME"));
    s.replace(QStringLiteral("{LOGICO}"), pg ? QStringLiteral("logico") : QStringLiteral("BIT"));
    s.replace(QStringLiteral("{TEXTO}"), QStringLiteral("TEXT"));
    s.replace(QStringLiteral("{BLOB}"), pg ? QStringLiteral("BYTEA") : QStringLiteral("BLOB"));
    return s;
}

QStringList Sentencias(const QString& texto) {
    QStringList res;
    QString actual;
    for (const QString& linea : texto.split('\n')) {
        const QString t = linea.trimmed();
        if (t.startsWith(QStringLiteral("--")) && actual.trimmed().isEmpty()) continue;
        if (t.startsWith('@')) {
            if (!actual.trimmed().isEmpty()) res << actual.trimmed();
            actual.clear();
            res << t;
            continue;
        }
        actual += linea + '\n';
        if (t.endsWith(';')) {
            QString s = actual.trimmed();
            s.chop(1);
            if (!s.trimmed().isEmpty()) res << s.trimmed();
            actual.clear();
        }
    }
    if (!actual.trimmed().isEmpty()) res << actual.trimmed();
    return res;
}

void Aplicar(QSqlDatabase& db, bool pg, const QString& esquema, const QStringList& clases) {
    Aplicar(db, pg, esquema, clases, Pasos());
}

void Aplicar(QSqlDatabase& db, bool pg, const QString& esquema, const QStringList& clases, const QList<Paso>& pasos) {
    // El candado: en SQLite la escritura inmediata; en PostgreSQL un candado consultivo.
    if (pg) {
        ejecutar(db, QStringLiteral("BEGIN"));
        ejecutar(db, QStringLiteral("SELECT pg_advisory_xact_lock(727002)"));
        ejecutar(db, QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(esquema));
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT 1 FROM pg_type WHERE typname = 'logico'"));
        if (!q.next()) ejecutar(db, QStringLiteral("CREATE DOMAIN public.logico AS SMALLINT"));
        ejecutar(db, QStringLiteral("SET LOCAL search_path TO %1, public").arg(esquema));
    } else {
        ejecutar(db, QStringLiteral("BEGIN IMMEDIATE"));
    }
    try {
        ejecutar(db, Traducir(QStringLiteral("CREATE TABLE IF NOT EXISTS EsquemaPasos (Archivo VARCHAR(100) NOT NULL, "
                                             "Paso INTEGER NOT NULL, Fecha {FECHA}, PRIMARY KEY (Archivo, Paso))"), pg));
        QSet<QString> hechos;
        {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("SELECT Archivo, Paso FROM EsquemaPasos")))
                throw falla(QStringLiteral("EsquemaPasos"), q.lastError());
            while (q.next()) hechos.insert(q.value(0).toString() + ':' + q.value(1).toString());
        }
        for (const Paso& p : pasos) {
            if (!clases.contains(p.clase)) continue;
            const QString clave = p.archivo + ':' + QString::number(p.numero);
            if (hechos.contains(clave)) continue;
            for (const QString& s : Sentencias(p.texto)) {
                if (s.startsWith('@')) {
                    const QStringList w = s.mid(1).simplified().split(' ');
                    if (w.value(0).compare(QStringLiteral("datos"), Qt::CaseInsensitive) == 0 && w.size() == 3)
                        cargarDatos(db, w[1], w[2]);
                    else
                        throw ErrorErp(Err::FallaGeneral, QStringLiteral("Orden desconocida en %1: %2").arg(p.archivo, s));
                    continue;
                }
                ejecutar(db, Traducir(s, pg));
            }
            ejecutar(db, QStringLiteral("INSERT INTO EsquemaPasos (Archivo, Paso, Fecha) VALUES (?, ?, ?)"),
                     {p.archivo, p.numero, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
            hechos.insert(clave);
        }
        ejecutar(db, QStringLiteral("COMMIT"));
    } catch (...) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        Err::Relanzar(QStringLiteral("Esquema.Aplicar"));
    }
}

} // namespace Esquema

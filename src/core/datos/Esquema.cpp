/*
 * Brings a database up to date by running the schema steps it has not yet recorded. Step files are
 * split into steps by their headers, and each step into statements and loader orders, which are
 * translated for SQLite or PostgreSQL and executed. Aplicar does this in one locked transaction
 * and records every finished step in EsquemaPasos, the table Completa reads to tell whether
 * anything is pending. The step lists and the name tables built from them are computed on first
 * use and then kept for the life of the process.
 */
#include "core/datos/Esquema.h"
#include "core/base/ErrorErp.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>

namespace Esquema {
namespace {

const QString Origen = QStringLiteral("Esquema.Aplicar");

// Only builds the error; the caller has to throw it.
ErrorErp falla(const QString& que, const QSqlError& e) {
    return ErrorErp(Err::Sintaxis, que + QStringLiteral(": ") + e.text(), Origen);
}

// Without values the text goes straight to exec, so a '?' in it is not taken as a placeholder.
// With values they are bound by position. A failure always becomes an exception, which is what
// lets Aplicar roll back.
void ejecutar(QSqlDatabase& db, const QString& sql, const QVariantList& valores = {}) {
    QSqlQuery q(db);
    if (valores.isEmpty()) {
        if (!q.exec(sql)) throw ErrorErp(Err::Sintaxis, q.lastError().text(), Origen);
        return;
    }
    if (!q.prepare(sql)) throw ErrorErp(Err::Sintaxis, q.lastError().text(), Origen);
    for (const auto& v : valores) q.addBindValue(v);
    if (!q.exec()) throw ErrorErp(Err::Sintaxis, q.lastError().text(), Origen);
}

// A file that cannot be opened throws instead of giving an empty text, which callers would take
// for a file with no steps or no rows.
QString leerRecurso(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("No se encuentra el archivo del esquema %1").arg(ruta),
                       QStringLiteral("Esquema"));
    return QString::fromUtf8(f.readAll());
}

QList<Paso> leerCarpeta(const QString& carpeta) {
    QList<Paso> l;
    QDir dir(carpeta);
    // The name sort fixes the order in which files are applied. Subfolders are not entered, so
    // schema/hermanos stays out of the main list.
    const auto archivos = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString& a : archivos) l += LeerPasos(a, leerRecurso(dir.filePath(a)));
    return l;
}

// Lee un CSV de datos de referencia: separador ';', comillas dobles opcionales.
QList<QStringList> leerCsv(const QString& texto) {
    QList<QStringList> filas;
    QStringList fila;
    QString campo;
    // `hubo` records that the line held something, even if the field is empty. A blank line
    // therefore yields no row, while a line with just ';' yields two empty fields.
    bool comillas = false, hubo = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (comillas) {
            if (c == '"') {
                // Inside quotes a doubled quote stands for one: "b;""c" is read as the single
                // field b;"c.
                if (i + 1 < texto.size() && texto[i + 1] == '"') { campo += '"'; ++i; }
                else comillas = false;
            } else campo += c;
            // While the quotes are open, separators and line breaks belong to the field, so one
            // row can span several lines.
            continue;
        }
        if (c == '"') { comillas = true; hubo = true; }
        else if (c == ';') { fila << campo; campo.clear(); hubo = true; }
        else if (c == '\n') {
            if (hubo || !campo.isEmpty()) { fila << campo; filas << fila; }
            fila.clear(); campo.clear(); hubo = false;
        } else if (c != '\r') { campo += c; hubo = true; }
    }
    // Closes the last row when the text does not end in a line break.
    if (hubo || !campo.isEmpty()) { fila << campo; filas << fila; }
    return filas;
}

// Table and column names cannot be bound as parameters and are pasted into the SQL, so they are
// limited to ASCII letters, digits and underscores, not starting with a digit.
bool identificadorValido(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

void exigirIdentificador(const QString& s, const QString& que) {
    if (!identificadorValido(s))
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("Nombre de %1 inválido: %2").arg(que, s), Origen);
}

// Una columna de una tabla tal como la guarda SQLite.
struct ColumnaSqlite {
    QString nombre, tipo, defecto;
    bool noNula = false;
    int clave = 0;   // posición en la clave primaria (0 = fuera de ella)
};

QList<ColumnaSqlite> columnasSqlite(QSqlDatabase& db, const QString& tabla) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(tabla))) throw falla(tabla, q.lastError());
    QList<ColumnaSqlite> r;
    while (q.next())
        r.append({q.value(1).toString(), q.value(2).toString(), q.value(4).isNull() ? QString() : q.value(4).toString(),
                  q.value(3).toInt() != 0, q.value(5).toInt()});
    return r;
}

// Nombres de las columnas de una tabla, en su orden; vacío si la tabla no existe.
QStringList columnas(QSqlDatabase& db, bool pg, const QString& esquema, const QString& tabla) {
    QStringList r;
    if (!pg) {
        for (const auto& c : columnasSqlite(db, tabla)) r << c.nombre;
        return r;
    }
    // Por el catálogo mismo y no por information_schema.columns: la vista une y planifica decenas de
    // tablas del catálogo en cada consulta, y armar un esquema la pide para cada tabla con datos.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT a.attname FROM pg_catalog.pg_attribute a JOIN pg_catalog.pg_class c ON c.oid = a.attrelid "
                             "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = ? AND c.relname = ? "
                             "AND c.relkind IN ('r', 'v', 'f', 'p') AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum"));
    // PostgreSQL folds unquoted names to lower case, and the schema creates its tables unquoted,
    // so the catalogue is searched in lower case.
    q.addBindValue(esquema.toLower());
    q.addBindValue(tabla.toLower());
    if (!q.exec()) throw falla(tabla, q.lastError());
    while (q.next()) r << q.value(0).toString();
    return r;
}

// Ignores case because PostgreSQL returns lower-case names while the data files and orders use the
// declared ones. A null string means not found.
QString buscarColumna(const QStringList& cols, const QString& nombre) {
    for (const QString& c : cols)
        if (c.compare(nombre, Qt::CaseInsensitive) == 0) return c;
    return QString();
}

// Inserts the rows of a reference CSV, whose first row names the target columns in any order;
// columns left out get their default. The INSERT uses the bare table name, so in PostgreSQL it
// relies on the search_path set by Aplicar.
void cargarDatos(QSqlDatabase& db, bool pg, const QString& esquema, const QString& tabla, const QString& archivo) {
    exigirIdentificador(tabla, QStringLiteral("tabla en @datos"));
    const auto filas = leerCsv(leerRecurso(QStringLiteral(":/data/") + archivo));
    if (filas.isEmpty()) return;
    const QStringList deTabla = columnas(db, pg, esquema, tabla);
    if (deTabla.isEmpty())
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("La tabla %1 de los datos %2 no existe").arg(tabla, archivo), Origen);
    QStringList cols;
    for (const QString& c : filas.first()) {
        const QString n = c.trimmed();
        exigirIdentificador(n, QStringLiteral("columna en %1").arg(archivo));
        if (buscarColumna(deTabla, n).isEmpty())
            throw ErrorErp(Err::FallaGeneral,
                           QStringLiteral("La columna %1 de %2 no es una columna de la tabla %3").arg(n, archivo, tabla), Origen);
        cols << n;
    }
    QStringList marcas;
    for (int i = 0; i < cols.size(); ++i) marcas << QStringLiteral("?");
    // For columns Codigo and Nombre this gives INSERT INTO T (Codigo,Nombre) VALUES (?,?),
    // prepared once and rebound for each row.
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabla, cols.join(','), marcas.join(','));
    QSqlQuery q(db);
    if (!q.prepare(sql)) throw falla(sql, q.lastError());
    // Row 0 is the header. Messages show r + 1, so the first data row is reported as row 2; blank
    // lines were dropped by leerCsv and do not count.
    for (int r = 1; r < filas.size(); ++r) {
        const auto& f = filas[r];
        // Bindings keep their values between executions, so a short row would otherwise repeat the
        // previous row's last fields.
        if (f.size() != cols.size())
            throw ErrorErp(Err::FallaGeneral, QStringLiteral("La fila %1 de %2 tiene %3 campos y el encabezado %4")
                                                  .arg(r + 1).arg(archivo).arg(f.size()).arg(cols.size()), Origen);
        for (int i = 0; i < cols.size(); ++i) {
            const QString v = f.value(i);
            // An empty field is stored as NULL, also when written as "", because leerCsv does not
            // keep that difference.
            q.bindValue(i, v.isEmpty() ? QVariant() : QVariant(v));
        }
        if (!q.exec()) throw falla(QStringLiteral("Fila %1 de %2").arg(r + 1).arg(archivo), q.lastError());
    }
}

// SQLite no cambia el tipo de una columna: se arma la tabla de nuevo con las mismas columnas en
// el mismo orden, se copian las filas y se reponen los índices, los disparadores y el último número
// de la identidad.
void cambiarTipoSqlite(QSqlDatabase& db, const QString& tabla, const QString& columna, const QString& tipo) {
    // All that has to be restored is read before the first DROP: dropping the table also removes
    // its indexes, triggers and sqlite_sequence row from the catalogue.
    const QList<ColumnaSqlite> cols = columnasSqlite(db, tabla);
    QString nombreTabla = tabla, sqlTabla;
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
        q.addBindValue(tabla);
        if (!q.exec()) throw falla(tabla, q.lastError());
        if (q.next()) {
            // The stored spelling replaces the one in the order, since the later lookups in
            // sqlite_sequence compare the name with exact case.
            nombreTabla = q.value(0).toString();
            sqlTabla = q.value(1).toString();
        }
    }
    // table_info does not report AUTOINCREMENT, so it is looked for in the original CREATE TABLE
    // text.
    const bool autonumerada = sqlTabla.contains(QStringLiteral("AUTOINCREMENT"), Qt::CaseInsensitive);
    // Holds pointers into `cols`, which must not change while they are used. Sorting by key
    // position matters when it differs from table order: with columns A, B and PRIMARY KEY (B, A),
    // B has position 1 and A position 2.
    QList<const ColumnaSqlite*> clave;
    for (const auto& c : cols)
        if (c.clave > 0) clave.append(&c);
    std::sort(clave.begin(), clave.end(), [](auto a, auto b) { return a->clave < b->clave; });

    QStringList defs, nombres;
    for (const auto& c : cols) {
        QString d = c.nombre + ' ' + (c.nombre.compare(columna, Qt::CaseInsensitive) == 0 ? tipo : c.tipo);
        // A single-column key is declared on the column itself, the only place where SQLite
        // accepts AUTOINCREMENT. The address comparison identifies that column.
        if (clave.size() == 1 && clave.first() == &c)
            d += autonumerada ? QStringLiteral(" PRIMARY KEY AUTOINCREMENT") : QStringLiteral(" PRIMARY KEY");
        if (c.noNula) d += QStringLiteral(" NOT NULL");
        if (!c.defecto.isNull()) d += QStringLiteral(" DEFAULT ") + c.defecto;
        defs << d;
        nombres << c.nombre;
    }
    // A key of several columns has to be a table clause, written in key order.
    if (clave.size() > 1) {
        QStringList k;
        for (const auto* c : clave) k << c->nombre;
        defs << QStringLiteral("PRIMARY KEY (%1)").arg(k.join(QStringLiteral(", ")));
    }
    QStringList indices;
    {
        QSqlQuery q(db);
        // Indexes that SQLite creates by itself for PRIMARY KEY or UNIQUE have a null sql; they
        // are left out because they cannot be created by hand.
        q.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? COLLATE NOCASE "
                                 "AND sql IS NOT NULL"));
        q.addBindValue(nombreTabla);
        if (!q.exec()) throw falla(tabla, q.lastError());
        while (q.next()) indices << q.value(0).toString();
    }
    // Los disparadores de la tabla se van con ella; los de otras tablas que la nombran no dejarían
    // renombrar la nueva (SQLite revisa sus textos). Se quitan todos y se reponen al final.
    QStringList nombresDisparadores, disparadores;
    {
        // Whole words only: for a table Cuenta, a trigger that mentions Cuenta matches, and one
        // that mentions just Cuentas does not.
        const QRegularExpression nombra(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(nombreTabla)),
                                        QRegularExpression::CaseInsensitiveOption);
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT name, tbl_name, sql FROM sqlite_master WHERE type = 'trigger' AND sql IS NOT NULL")))
            throw falla(tabla, q.lastError());
        while (q.next())
            if (q.value(1).toString().compare(nombreTabla, Qt::CaseInsensitive) == 0 || nombra.match(q.value(2).toString()).hasMatch()) {
                nombresDisparadores << q.value(0).toString();
                disparadores << q.value(2).toString();
            }
    }
    // Stays null when the table is not autonumbered or has no sequence row yet; the last block is
    // then skipped.
    QVariant ultimo;
    if (autonumerada) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"));
        q.addBindValue(nombreTabla);
        if (q.exec() && q.next()) ultimo = q.value(0);
    }
    const QString nueva = nombreTabla + QStringLiteral("_esquema_nueva");
    const QString lista = nombres.join(QStringLiteral(", "));
    for (const QString& d : nombresDisparadores) ejecutar(db, QStringLiteral("DROP TRIGGER \"%1\"").arg(d));
    ejecutar(db, QStringLiteral("CREATE TABLE %1 (%2)").arg(nueva, defs.join(QStringLiteral(", "))));
    // The same column list on both sides pairs the values by name.
    ejecutar(db, QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(nueva, lista, nombreTabla));
    // The old table goes first to free its name for the rename. Its indexes go with it, so they
    // can be created again below under their same names.
    ejecutar(db, QStringLiteral("DROP TABLE %1").arg(nombreTabla));
    ejecutar(db, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(nueva, nombreTabla));
    for (const QString& i : indices) ejecutar(db, i);
    for (const QString& d : disparadores) ejecutar(db, d);
    if (!ultimo.isNull()) {
        // The copy leaves the sequence at the highest id copied, which may be lower than the last
        // one issued. If rows reach 8 but the sequence was at 12, MAX keeps 12 and the next id is
        // 13, so deleted numbers are not reused.
        ejecutar(db, QStringLiteral("UPDATE sqlite_sequence SET seq = MAX(seq, ?) WHERE name = ?"), {ultimo, nombreTabla});
        // Covers a sequence that has no row for the table after the rebuild, where the UPDATE
        // above changes nothing.
        ejecutar(db, QStringLiteral("INSERT INTO sqlite_sequence (name, seq) SELECT ?, ? WHERE NOT EXISTS "
                                    "(SELECT 1 FROM sqlite_sequence WHERE name = ?)"),
                 {nombreTabla, ultimo, nombreTabla});
    }
}

// Checks for both engines that the table and the column exist before anything is altered, then
// leaves the change to ALTER COLUMN or to the SQLite rebuild.
void cambiarTipo(QSqlDatabase& db, bool pg, const QString& esquema, const QString& tabla, const QString& columna,
                 const QString& tipo) {
    exigirIdentificador(tabla, QStringLiteral("tabla en @tipo"));
    exigirIdentificador(columna, QStringLiteral("columna en @tipo"));
    const QStringList cols = columnas(db, pg, esquema, tabla);
    if (cols.isEmpty()) throw ErrorErp(Err::FallaGeneral, QStringLiteral("La tabla %1 no existe").arg(tabla), Origen);
    if (buscarColumna(cols, columna).isEmpty())
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("La columna %1 no es una columna de la tabla %2").arg(columna, tabla),
                       Origen);
    // The type may use the placeholders of the schema: {FECHA} becomes TIMESTAMP in PostgreSQL and
    // DATETIME in SQLite.
    const QString t = Traducir(tipo, pg);
    if (pg) ejecutar(db, QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3").arg(tabla, columna, t));
    else cambiarTipoSqlite(db, tabla, columna, t);
}

// "@motor sqlite", "@motor postgres" o "@motor todos": si las sentencias que siguen en el paso
// corren en este motor. Sin valor si la línea no es esa orden.
std::optional<bool> ordenMotor(const QString& linea, bool pg) {
    // Three outcomes: no value for any other line, true or false for a valid order, and an
    // exception for a malformed one. A bare "@motor" or an unknown engine stops the run, since
    // ignoring it would send the following statements to the wrong engine.
    if (!linea.startsWith(QLatin1String("@motor"), Qt::CaseInsensitive)) return std::nullopt;
    const QStringList w = linea.mid(1).simplified().split(' ');
    if (w.size() == 2 && w[0].toLower() == QLatin1String("motor")) {
        const QString m = w[1].toLower();
        if (m == QLatin1String("todos")) return true;
        if (m == QLatin1String("sqlite")) return !pg;
        if (m == QLatin1String("postgres")) return pg;
    }
    throw ErrorErp(Err::FallaGeneral, QStringLiteral("El motor de @motor debe ser sqlite, postgres o todos"), Origen);
}

// Una orden del cargador (@datos, @tipo).
void orden(QSqlDatabase& db, bool pg, const QString& esquema, const QString& linea) {
    // Dropping the '@' and collapsing blanks lets the words be separated by any number of spaces
    // or tabs.
    const QStringList w = linea.mid(1).simplified().split(' ');
    const QString que = w.value(0).toLower();
    if (que == QLatin1String("datos") && w.size() == 3) return cargarDatos(db, pg, esquema, w[1], w[2]);
    // A type may contain spaces, so everything from the fourth word on is joined again: "@tipo T C
    // VARCHAR (20)" passes "VARCHAR (20)". A wrong number of words falls through to the error
    // below.
    if (que == QLatin1String("tipo") && w.size() >= 4) return cambiarTipo(db, pg, esquema, w[1], w[2], w.mid(3).join(' '));
    throw ErrorErp(Err::FallaGeneral, QStringLiteral("Orden desconocida del esquema"), Origen);
}

} // namespace

// One class in common is enough. The comparison is case-sensitive and LeerPasos stores classes in
// lower case, so callers must pass them in lower case too.
bool Paso::AplicaA(const QStringList& clasesDeBase) const {
    for (const QString& c : clases)
        if (clasesDeBase.contains(c)) return true;
    return false;
}

// Each header opens a step and the lines after it are added to its text until the next header. "--
// paso 2 empresa contabilidad" gives numero 2, clases empresa and contabilidad, and clase empresa.
// Lines before the first header are discarded, so a text without headers gives an empty list.
QList<Paso> LeerPasos(const QString& archivo, const QString& texto) {
    static const QRegularExpression cab(QStringLiteral(R"(^--\s*paso\s+(\d+)\s+(\w+(?:\s+\w+)*)\s*$)"),
                                        QRegularExpression::CaseInsensitiveOption);
    QList<Paso> pasos;
    Paso* actual = nullptr;
    for (const QString& linea : texto.split('\n')) {
        // Solo un comentario puede ser un encabezado: las demás líneas no pasan por la expresión.
        const QString recortada = linea.trimmed();
        const QRegularExpressionMatch m =
            recortada.startsWith(QLatin1String("--")) ? cab.match(recortada) : QRegularExpressionMatch();
        if (m.hasMatch()) {
            Paso p;
            p.archivo = archivo;
            p.numero = m.captured(1).toInt();
            p.clases = m.captured(2).toLower().split(' ', Qt::SkipEmptyParts);
            p.clase = p.clases.first();
            pasos.append(p);
            // Taken again after each append, because growing the list may move its elements and
            // leave the earlier pointer dangling.
            actual = &pasos.last();
            continue;
        }
        if (actual) actual->texto += linea + '\n';
    }
    return pasos;
}

// Steps follow file name order and, inside a file, the order in which they are written; they are
// not sorted by number.
const QList<Paso>& Pasos() {
    static const QList<Paso> todos = leerCarpeta(QStringLiteral(":/schema"));
    return todos;
}

const QList<Paso>& PasosHermanos() {
    static const QList<Paso> todos = leerCarpeta(QStringLiteral(":/schema/hermanos"));
    return todos;
}

QString NombreDeclarado(const QString& nombre) {
    static const QHash<QString, QString> nombres = [] {
        // Cada palabra ([A-Za-z_][A-Za-z0-9_]*) de todos los pasos, recorridos a mano y pasada a
        // minúsculas en un solo texto que se reusa: son decenas de miles y casi todas repetidas, y
        // el programa arma esta tabla al abrir su primera base. Mientras se recorren, las palabras
        // vistas van en una tabla de hash liviano; la del programa se arma al final con las
        // distintas, que son pocas.
        std::unordered_map<std::u16string, QString> vistas;
        // Reserved up front so that the table does not have to rehash while the words are added.
        vistas.reserve(1 << 15);
        const auto letra = [](char16_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
        const auto digito = [](char16_t c) { return c >= '0' && c <= '9'; };
        std::u16string k;
        for (const Paso& p : Pasos()) {
            const QChar* d = p.texto.constData();
            const qsizetype n = p.texto.size();
            for (qsizetype i = 0; i < n;) {
                if (!letra(d[i].unicode())) {
                    ++i;
                    continue;
                }
                qsizetype j = i + 1;
                while (j < n && (letra(d[j].unicode()) || digito(d[j].unicode()))) ++j;
                // `k` is the lower-case key, resized to the word and overwritten character by
                // character, so its storage is reused between words.
                k.resize(size_t(j - i));
                bool mayusculas = false;
                for (qsizetype m = i; m < j; ++m) {
                    char16_t c = d[m].unicode();
                    if (c >= 'A' && c <= 'Z') {
                        c = char16_t(c + ('a' - 'A'));
                        mayusculas = true;
                    }
                    k[size_t(m - i)] = c;
                }
                // Se prefiere la forma con mayúsculas (la de las columnas) sobre las palabras clave.
                const auto it = vistas.find(k);
                // The first form seen is kept unless it is all lower case and a later one has
                // capitals. With "numero", "Numero", "NUMERO" in that order, the second replaces
                // the first and the third changes nothing.
                if (it == vistas.end()) vistas.emplace(k, QString(d + i, j - i));
                else if (mayusculas && it->second == QStringView(k.data(), qsizetype(k.size()))) it->second = QString(d + i, j - i);
                // Goes on after the word, so its tail is not read as another word.
                i = j;
            }
        }
        QHash<QString, QString> h;
        h.reserve(qsizetype(vistas.size()));
        for (const auto& [minusculas, declarado] : vistas) h.insert(QString::fromStdU16String(minusculas), declarado);
        return h;
    }();
    // The lookup is by the lower-case name; an unknown one gives a null string.
    return nombres.value(nombre.toLower());
}

QString TablaDeclarada(const QString& nombre, const QString& clase) {
    // Clase de base -> (nombre en minúsculas -> nombre declarado) de las tablas que crean sus pasos.
    static const QHash<QString, QHash<QString, QString>> tablas = [] {
        QHash<QString, QHash<QString, QString>> h;
        static const QRegularExpression crear(QStringLiteral("CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?([A-Za-z_][A-Za-z0-9_]*)"),
                                              QRegularExpression::CaseInsensitiveOption);
        for (const Paso& p : Pasos()) {
            // The raw step text is searched, without looking at @motor, so a table created for
            // just one engine is included as well. It is entered under each class of the step.
            auto it = crear.globalMatch(p.texto);
            while (it.hasNext()) {
                const QString t = it.next().captured(1);
                for (const QString& c : p.clases) h[c.toLower()].insert(t.toLower(), t);
            }
        }
        return h;
    }();
    // An unknown class gives an empty inner table, so it ends in an empty string just like an
    // unknown name.
    return tablas.value(clase.toLower()).value(nombre.trimmed().toLower());
}

// {IDENTIDAD} already includes PRIMARY KEY, so a column that uses it must not declare the key
// again. In PostgreSQL {LOGICO} becomes the domain that Aplicar creates before running any step.
// Text without placeholders comes back unchanged.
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
    static const QRegularExpression disparador(QStringLiteral(R"(^CREATE\s+TRIGGER\b)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression comienzo(QStringLiteral(R"(\bBEGIN\b)"), QRegularExpression::CaseInsensitiveOption);
    QStringList res;
    QString actual;
    bool cuerpoSqlite = false;   // CREATE TRIGGER ... BEGIN: termina en la línea "END;"
    int dolares = 0;             // marcas $$ de la sentencia: impar = dentro de un cuerpo
    for (const QString& linea : texto.split('\n')) {
        const QString t = linea.trimmed();
        // Worked out before the line is added: inside a body, comments and lines starting with '@'
        // are ordinary text and must be kept.
        const bool dentro = cuerpoSqlite || dolares % 2 != 0;
        if (!dentro) {
            // Comment lines are dropped between statements; once a statement has begun they stay
            // in it.
            if (t.startsWith(QStringLiteral("--")) && actual.trimmed().isEmpty()) continue;
            if (t.startsWith('@')) {
                // An order takes exactly one line and closes whatever statement was pending, even
                // without its ';'.
                if (!actual.trimmed().isEmpty()) res << actual.trimmed();
                actual.clear();
                res << t;
                continue;
            }
        }
        actual += linea + '\n';
        // A line ending in "AS $$" leaves the count at 1, so the ';' of the body lines do not end
        // the statement; "$$ LANGUAGE plpgsql;" brings it to 2 and does.
        dolares += int(linea.count(QStringLiteral("$$")));
        // Tested on the accumulated text because BEGIN may come some lines after CREATE TRIGGER. A
        // PostgreSQL trigger that just calls a function has no BEGIN and ends at its ';'.
        if (!cuerpoSqlite && disparador.match(actual.trimmed()).hasMatch() && comienzo.match(actual).hasMatch())
            cuerpoSqlite = true;
        const bool fin = cuerpoSqlite ? t.compare(QStringLiteral("END;"), Qt::CaseInsensitive) == 0
                                      : dolares % 2 == 0 && t.endsWith(';');
        if (fin) {
            QString s = actual.trimmed();
            // Removes the final ';'. A trigger body therefore ends in END, and a lone ';' leaves
            // nothing and is not added.
            s.chop(1);
            if (!s.trimmed().isEmpty()) res << s.trimmed();
            actual.clear();
            cuerpoSqlite = false;
            dolares = 0;
        }
    }
    // A last statement without ';' is still returned.
    if (!actual.trimmed().isEmpty()) res << actual.trimmed();
    return res;
}

void Aplicar(QSqlDatabase& db, bool pg, const QString& esquema, const QStringList& clases) {
    Aplicar(db, pg, esquema, clases, Pasos());
}

void Aplicar(QSqlDatabase& db, bool pg, const QString& esquema, const QStringList& clases, const QList<Paso>& pasos) {
    // El candado: en SQLite la escritura inmediata; en PostgreSQL un candado consultivo.
    try {
        if (pg) {
            ejecutar(db, QStringLiteral("BEGIN"));
            // Held until the transaction ends. A second process waits here and reads EsquemaPasos
            // afterwards, when the first one's steps are already visible to it.
            ejecutar(db, QStringLiteral("SELECT pg_advisory_xact_lock(727002)"));
            ejecutar(db, QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(esquema));
            QSqlQuery q(db);
            // CREATE DOMAIN has no IF NOT EXISTS, so the catalogue is asked first, under the lock
            // so that two runs do not both create it.
            q.exec(QStringLiteral("SELECT 1 FROM pg_type WHERE typname = 'logico'"));
            if (!q.next()) ejecutar(db, QStringLiteral("CREATE DOMAIN public.logico AS SMALLINT"));
            // Lets the steps name tables without a schema. LOCAL undoes the setting when the
            // transaction ends, and public stays in the path so that the domain logico is found.
            ejecutar(db, QStringLiteral("SET LOCAL search_path TO %1, public").arg(esquema));
        } else {
            ejecutar(db, QStringLiteral("BEGIN IMMEDIATE"));
        }
    } catch (ErrorErp& e) {
        // Ends the transaction if BEGIN had succeeded and a later statement failed; otherwise
        // there is nothing to undo, and the result is ignored.
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        // The exception was caught by reference, so the plain throw carries this longer
        // description.
        e.Description = QStringLiteral("No se pudo preparar la base %1 para el esquema: %2").arg(esquema, e.Description);
        throw;
    }
    try {
        ejecutar(db, Traducir(QStringLiteral("CREATE TABLE IF NOT EXISTS EsquemaPasos (Archivo VARCHAR(100) NOT NULL, "
                                             "Paso INTEGER NOT NULL, Fecha {FECHA}, PRIMARY KEY (Archivo, Paso))"), pg));
        // Keys of the form file:number, for example "ventas.sql:2". They are read with the lock
        // already held, so the list cannot miss a step that another run has just committed.
        QSet<QString> hechos;
        {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("SELECT Archivo, Paso FROM EsquemaPasos")))
                throw falla(QStringLiteral("EsquemaPasos"), q.lastError());
            while (q.next()) hechos.insert(q.value(0).toString() + ':' + q.value(1).toString());
        }
        // La anotación de cada paso aplicado, preparada una vez para toda la corrida.
        QSqlQuery anotar(db);
        if (!anotar.prepare(QStringLiteral("INSERT INTO EsquemaPasos (Archivo, Paso, Fecha) VALUES (?, ?, ?)")))
            throw falla(QStringLiteral("EsquemaPasos"), anotar.lastError());
        for (const Paso& p : pasos) {
            if (!p.AplicaA(clases)) continue;
            const QString clave = p.archivo + ':' + QString::number(p.numero);
            if (hechos.contains(clave)) continue;
            bool paraEsteMotor = true;   // "@motor": las sentencias que siguen, solo en ese motor
            for (const QString& s : Sentencias(p.texto)) {
                try {
                    if (const std::optional<bool> m = ordenMotor(s, pg)) paraEsteMotor = *m;
                    else if (!paraEsteMotor) continue;
                    else if (s.startsWith('@')) orden(db, pg, esquema, s);
                    else ejecutar(db, Traducir(s, pg));
                } catch (const ErrorErp& e) {
                    // El ROLLBACK de abajo deshace la corrida entera, también los pasos anteriores.
                    throw ErrorErp(e.Number,
                                   QStringLiteral("No se pudo aplicar el paso %1 de %2 del esquema en la base %3: %4\n"
                                                  "Sentencia: %5")
                                       .arg(p.numero).arg(p.archivo, esquema, e.Description.trimmed(), s.left(300)),
                                   Origen);
                }
            }
            // The record goes in the same transaction as the step, so neither remains without the
            // other. A step whose statements were all for the other engine is recorded too, which
            // Completa needs to count it as done.
            anotar.bindValue(0, p.archivo);
            anotar.bindValue(1, p.numero);
            anotar.bindValue(2, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            if (!anotar.exec()) throw falla(QStringLiteral("EsquemaPasos"), anotar.lastError());
            // A repeated file and number later in the same list is then skipped instead of failing
            // on the primary key of EsquemaPasos.
            hechos.insert(clave);
        }
        ejecutar(db, QStringLiteral("COMMIT"));
    } catch (...) {
        // Also reached when COMMIT itself fails. The connection must not be left inside the open
        // transaction, which would keep the lock.
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        Err::Relanzar(QStringLiteral("Esquema.Aplicar"));
    }
}

bool Completa(QSqlDatabase& db, const QString& nombre, const QStringList& clases) {
    // The name is pasted into the query, so one that is not a plain identifier answers false
    // without touching the database.
    if (!identificadorValido(nombre)) return false;
    QSet<QString> hechos;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT Archivo, Paso FROM %1.EsquemaPasos").arg(nombre))) return false;
        while (q.next()) hechos.insert(q.value(0).toString() + ':' + q.value(1).toString());
    }
    // Only the steps for these classes are required; additional recorded ones do not matter. The
    // keys must be built exactly as in Aplicar, or finished steps would look pending.
    for (const Paso& p : Pasos())
        if (p.AplicaA(clases) && !hechos.contains(p.archivo + ':' + QString::number(p.numero))) return false;
    return true;
}

} // namespace Esquema

// El esquema entero en una base nueva de cada clase, en los dos motores: todas las tablas con sus
// columnas (en orden donde algo las lee o copia por posición), una segunda aplicación que no cambia
// nada, las filas fijas, el cambio de tipo de CtaCte.Intereses y un paso que falla sin dejar rastro.
// La lista esperada de tablas y columnas está en tablas_esquema.txt, junto a este archivo.
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "core/datos/Esquema.h"
#include "core/base/Importe.h"
#include "core/datos/basConexiones.h"
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <map>
#include <set>

using namespace basConexiones;

namespace {

// Una tabla esperada: las clases de base que la reciben, su nombre, el orden y sus columnas.
struct TablaEsperada {
    // A table is expected in a base as soon as one of these classes is among the classes of the
    // base, so one line can serve several kinds of base.
    QStringList clases;
    QString nombre;
    // "libre" compares names without position. Any other value compares position by position, and
    // "gemela:Tabla" adds a second comparison against the columns just read from that other table.
    QString orden;      // "fijo", "libre" o "gemela:Tabla"
    QStringList columnas;
};

// The file is read on the first call and kept for the rest of the run. If it can't be opened the
// exception leaves the static uninitialised, so the next call tries again.
const QList<TablaEsperada>& TablasEsperadas() {
    static const QList<TablaEsperada> tablas = [] {
        QList<TablaEsperada> l;
        QFile f(QStringLiteral(ERP_FUENTES "/tests/schema/tablas_esquema.txt"));
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("falta tests/schema/tablas_esquema.txt");
        for (const QString& linea : QString::fromUtf8(f.readAll()).split('\n')) {
            // Blank lines and lines whose very first character is # are skipped; a # after a space
            // would be taken as data.
            if (linea.trimmed().isEmpty() || linea.startsWith('#')) continue;
            const QStringList p = linea.split(';');
            // Four fields separated by semicolons: classes split by spaces, name, order, columns
            // split by commas. A line such as "empresa contabilidad;Tabla;fijo;A,B" gives two
            // classes and two columns. Names and columns are not trimmed, so spaces around the
            // separators would become part of them and break the comparisons.
            l.append({p.value(0).split(' ', Qt::SkipEmptyParts), p.value(1), p.value(2), p.value(3).split(',')});
        }
        return l;
    }();
    return tablas;
}

// Takes the list by value, so the caller's copy keeps its upper and lower case.
QStringList Minusculas(QStringList l) {
    for (QString& s : l) s = s.toLower();
    return l;
}

// One common element is enough; an empty list on either side gives false.
bool Comparten(const QStringList& a, const QStringList& b) {
    for (const QString& x : a)
        if (b.contains(x)) return true;
    return false;
}

// Una base sin pasos aplicados, abierta con una conexión propia (la del cargador): en SQLite el
// archivo de la base lógica, en PostgreSQL un esquema de la base de la prueba.
class BaseCruda {
public:
    // The schema name is kept in lower case because PostgreSQL folds unquoted names that way, and
    // the catalogue queries compare it as plain text.
    BaseCruda(const QString& base, bool pg) : esquema_(base.toLower()), pg_(pg) {
        // Qt registers connections by name, and a repeated name would replace the earlier one. The
        // random suffix lets several objects live at once, as the test with two companies needs.
        nombre_ = QStringLiteral("esquema_prueba_") + QUuid::createUuid().toString(QUuid::Id128);
        db_ = QSqlDatabase::addDatabase(pg ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), nombre_);
        const Cadena c = Cadena::Leer(strConexion);
        if (pg) {
            // The server text is cut as host:port/base: from "equipo:5432/pruebas" come the host
            // "equipo", the port 5432 and, as everything after the first slash, the base
            // "pruebas".
            db_.setHostName(c.server.section('/', 0, 0).section(':', 0, 0));
            db_.setPort(c.server.section('/', 0, 0).section(':', 1, 1).toInt());
            db_.setDatabaseName(c.server.section('/', 1));
            db_.setUserName(c.uid);
        } else {
            db_.setDatabaseName(ArchivoSQLite(base));
        }
        if (!db_.open()) throw std::runtime_error(db_.lastError().text().toStdString());
        // Keeps PostgreSQL notices, which are not errors, out of the test output.
        if (pg) QSqlQuery(db_).exec(QStringLiteral("SET client_min_messages TO warning"));
    }
    // The order matters: removeDatabase expects no live QSqlDatabase or query on that connection,
    // so the member is emptied first. For the same reason, queries returned by Consulta must be
    // destroyed before this object.
    ~BaseCruda() {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(nombre_);
    }
    // Runs the steps on this same connection, so what the tests read afterwards through Consulta
    // is what this connection sees after the run.
    void Aplicar(const QStringList& clases, const QList<Esquema::Paso>& pasos) {
        Esquema::Aplicar(db_, pg_, esquema_, clases, pasos);
    }
    // Returns the query already executed and placed before the first row, so the caller must call
    // next() before reading. An SQL error becomes an exception carrying the statement and the
    // engine's message, which makes the test fail instead of reading an empty result.
    QSqlQuery Consulta(const QString& sql, const QVariantList& valores = {}) {
        QSqlQuery q(db_);
        // The path is set again before each statement, so unqualified table names resolve to this
        // base's schema whatever an earlier run left set on the connection.
        if (pg_) q.exec(QStringLiteral("SET search_path TO %1, public").arg(esquema_));
        q.prepare(sql);
        for (const auto& v : valores) q.addBindValue(v);
        if (!q.exec()) throw std::runtime_error((sql + QStringLiteral(": ") + q.lastError().text()).toStdString());
        return q;
    }
    // Reads a single column, the first one by default, as text. A NULL arrives as an empty string.
    QStringList Lista(const QString& sql, const QVariantList& valores = {}, int columna = 0) {
        QStringList r;
        for (QSqlQuery q = Consulta(sql, valores); q.next();) r << q.value(columna).toString();
        return r;
    }
    /// Tablas de la base, en minúsculas.
    std::set<QString> Tablas() {
        // Views are left out in PostgreSQL by the table type, and SQLite's internal tables, such
        // as sqlite_sequence, by their prefix. EsquemaPasos does appear, which is why the tests
        // include it in the expected sets.
        const QStringList l = pg_ ? Lista(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = ? "
                                                         "AND table_type = 'BASE TABLE'"), {esquema_})
                                  : Lista(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                         "AND name NOT LIKE 'sqlite_%'"));
        // SQLite keeps names as they were written and PostgreSQL folds them, so both are brought
        // to lower case to share one expected set.
        std::set<QString> r;
        for (const QString& t : l) r.insert(t.toLower());
        return r;
    }
    /// Columnas de una tabla por su posición, en minúsculas.
    QStringList Columnas(const QString& tabla) {
        return Minusculas(pg_ ? Lista(QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = ? "
                                                     "AND table_name = ? ORDER BY ordinal_position"),
                                      {esquema_, tabla.toLower()})
                              : Lista(QStringLiteral("PRAGMA table_info(%1)").arg(tabla), {}, 1));
    }
    /// Tipo declarado de una columna ("NUMERIC(18,2)" en los dos motores).
    QString Tipo(const QString& tabla, const QString& columna) {
        // SQLite gives back the type as declared in the table, so it only needs upper case. A
        // column that isn't there gives an empty text in both engines.
        if (!pg_) {
            for (QSqlQuery q = Consulta(QStringLiteral("PRAGMA table_info(%1)").arg(tabla)); q.next();)
                if (q.value(1).toString().compare(columna, Qt::CaseInsensitive) == 0) return q.value(2).toString().toUpper();
            return QString();
        }
        QSqlQuery q = Consulta(QStringLiteral("SELECT data_type, numeric_precision, numeric_scale FROM information_schema.columns "
                                              "WHERE table_schema = ? AND table_name = ? AND column_name = ?"),
                               {esquema_, tabla.toLower(), columna.toLower()});
        if (!q.next()) return QString();
        // PostgreSQL gives type, precision and scale apart, and they are joined here. A SMALLINT
        // therefore comes out as "SMALLINT(16,0)", so whoever expects an integer type must compare
        // only the beginning.
        return QStringLiteral("%1(%2,%3)").arg(q.value(0).toString().toUpper()).arg(q.value(1).toInt()).arg(q.value(2).toInt());
    }
    /// Índices de una tabla, en minúsculas.
    std::set<QString> Indices(const QString& tabla) {
        // The engines also list indexes they create themselves for keys, under their own names, so
        // the result suits checks of presence rather than of equality. The SQLite search ignores
        // case because tbl_name keeps the spelling of the declaration.
        const QStringList l =
            pg_ ? Lista(QStringLiteral("SELECT indexname FROM pg_indexes WHERE schemaname = ? AND tablename = ?"),
                        {esquema_, tabla.toLower()})
                : Lista(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? COLLATE NOCASE"),
                        {tabla});
        std::set<QString> r;
        for (const QString& i : l) r.insert(i.toLower());
        return r;
    }
    // Counts the rows of the register of steps. If the table itself doesn't exist, Consulta
    // throws.
    int PasosAplicados() {
        QSqlQuery q = Consulta(QStringLiteral("SELECT COUNT(*) FROM EsquemaPasos"));
        return q.next() ? q.value(0).toInt() : -1;
    }

private:
    // nombre_ is the name of the Qt connection, not of the base. esquema_ goes to Esquema::Aplicar
    // in both engines, but the queries of this class use it only in PostgreSQL.
    QString nombre_, esquema_;
    bool pg_;
    QSqlDatabase db_;
};

// Las clases de las bases (y una base de empresa que es también la de contabilidad).
struct CasoClase {
    // The name must differ between cases, since it decides the file or the schema, and the exact
    // comparison of tables needs a base that starts empty.
    const char* base;
    QStringList clases;
};
const std::vector<CasoClase> CasosClase = {
    {"EsqEmpresa", {"empresa"}},
    {"EsqSistema", {"sistema"}},
    {"EsqContabilidad", {"contabilidad"}},
    {"EsqCtaCte", {"ctacte"}},
    {"EsqEmpresas", {"empresas"}},
    {"EsqEmpresaConta", {"empresa", "contabilidad"}},
    {"EsqDeclaraciones", {"declaraciones"}},
    {"EsqSueldos", {"sueldos"}},
};

// Decides which list of steps a case uses: PasosHermanos for these two classes, Pasos for the
// others.
bool EsHermana(const QStringList& clases) {
    return clases.contains(QStringLiteral("declaraciones")) || clases.contains(QStringLiteral("sueldos"));
}

// Filas fijas: tabla, columna clave y los ids que cargan los pasos.
struct FilasFijas {
    const char* tabla;
    const char* clave;
    // Must be in ascending order, because they are compared position by position with a query
    // sorted by the key.
    std::vector<int> ids;
};
const std::vector<FilasFijas> Fijas = {
    {"TiposComprobantes", "TipoComprobanteId", {1, 2, 3, 4}},
    {"TiposMovimientos", "TipoMovimientoId", {1, 2}},
    {"CarteraChequesEstados", "CarteraChequeEstadoId", {1, 2, 6, 9, 10, 11, 12}},
    {"AFIPDocumentos", "AFIPDocumentoId", {80, 86, 96, 99}},
    {"AFIPIVA", "AfipIvaId", {2, 3}},
    {"monedas", "monedaid", {1, 2}},
    {"ReportesPapel", "ReportePapelId", {1, 5, 7, 8, 9, 11, 14}},
};

class EsquemaCompleto : public PruebaConBase {};

// Builds one base per case and compares it with the expected list in both directions, then applies
// the same steps again and checks that the tables, their columns and the number of registered
// steps stay the same.
TEST_P(EsquemaCompleto, CadaClaseRecibeSusTablasConSusColumnasUnaSolaVez) {
    for (const CasoClase& caso : CasosClase) {
        SCOPED_TRACE(caso.base);
        const bool hermana = EsHermana(caso.clases);
        const QList<Esquema::Paso> pasos = hermana ? Esquema::PasosHermanos() : Esquema::Pasos();
        int aplicables = 0;
        // A step counts once however many of its classes match. In EsqEmpresaConta, a step for
        // both empresa and contabilidad adds 1, and the register must hold exactly one row for it.
        for (const auto& p : pasos) aplicables += p.AplicaA(caso.clases) ? 1 : 0;
        if (hermana) {   // el cargador no tiene pasos para los sistemas hermanos
            for (const auto& p : Esquema::Pasos()) EXPECT_FALSE(p.AplicaA(caso.clases)) << p.archivo.toStdString();
        }
        BaseCruda base(QString::fromLatin1(caso.base), esPostgres());
        base.Aplicar(caso.clases, pasos);

        // Exactamente las tablas de esas clases, con sus columnas.
        std::set<QString> esperadas{QStringLiteral("esquemapasos")};
        // What the engine returned for each table, by its name in lower case. It serves the
        // comparison of twins and, at the end, the check after the second application.
        std::map<QString, QStringList> columnas;
        for (const TablaEsperada& t : TablasEsperadas()) {
            if (!Comparten(t.clases, caso.clases)) continue;
            esperadas.insert(t.nombre.toLower());
            SCOPED_TRACE(t.nombre.toStdString());
            const QStringList leidas = base.Columnas(t.nombre);
            columnas[t.nombre.toLower()] = leidas;
            const QStringList esperado = Minusculas(t.columnas);
            if (t.orden == QLatin1String("libre")) {
                // A set hides repeated names, so the sizes are compared as well: {a, b, b} and {a,
                // b} are equal as sets but not as lists.
                EXPECT_EQ(std::set<QString>(leidas.begin(), leidas.end()), std::set<QString>(esperado.begin(), esperado.end()));
                EXPECT_EQ(leidas.size(), esperado.size());
            } else {
                EXPECT_EQ(leidas, esperado);
            }
        }
        // Equality of the whole set also catches a table that was created but isn't in the
        // expected list.
        EXPECT_EQ(base.Tablas(), esperadas);
        // Cada gemela, contra lo que el motor dice de su tabla.
        for (const TablaEsperada& t : TablasEsperadas()) {
            // This needs a second pass because a twin can be listed before the table it copies.
            // mid(7) drops the seven characters of "gemela:", so "gemela:CtaCte" leaves "CtaCte".
            // If the named table doesn't belong to this case, the map gives an empty list and the
            // comparison fails.
            if (Comparten(t.clases, caso.clases) && t.orden.startsWith(QLatin1String("gemela:"))) {
                EXPECT_EQ(columnas[t.nombre.toLower()], columnas[t.orden.mid(7).toLower()]) << t.nombre.toStdString();
            }
        }
        EXPECT_EQ(base.PasosAplicados(), aplicables);

        // Una segunda aplicación no cambia nada.
        base.Aplicar(caso.clases, pasos);
        EXPECT_EQ(base.PasosAplicados(), aplicables);
        EXPECT_EQ(base.Tablas(), esperadas);
        for (const auto& [tabla, cols] : columnas) EXPECT_EQ(base.Columnas(tabla), cols) << tabla.toStdString();
    }
}

// The steps are applied twice before reading, so a fixed row loaded again would show up as a
// repeated id.
TEST_P(EsquemaCompleto, LasFilasFijasEstanUnaVezConSusIds) {
    BaseCruda base(QStringLiteral("EsqFilas"), esPostgres());
    for (int vez = 0; vez < 2; ++vez) base.Aplicar({QStringLiteral("empresa")}, Esquema::Pasos());
    for (const FilasFijas& f : Fijas) {
        SCOPED_TRACE(f.tabla);
        QStringList esperados;
        for (int id : f.ids) esperados << QString::number(id);
        EXPECT_EQ(base.Lista(QStringLiteral("SELECT %1 FROM %2 ORDER BY 1").arg(QLatin1String(f.clave), QLatin1String(f.tabla))),
                  esperados);
    }
    EXPECT_EQ(base.Lista(QStringLiteral("SELECT Nombre FROM TiposComprobantes ORDER BY 1")),
              QStringList({"Minuta Contable", "Minuta Contable Mes Anterior", "Orden de Pago", "Recibo"}));
    // One of the three names has an accent, so this also checks that the text of the data files
    // reaches the base with its encoding intact.
    EXPECT_EQ(base.Lista(QStringLiteral("SELECT Nombre FROM CarteraChequesEstados WHERE CarteraChequeEstadoId IN (6, 9, 11) "
                                        "ORDER BY 1")),
              QStringList({"Cheque en Garantía", "RECHAZADO", "REPUESTO"}));
    QSqlQuery iva = base.Consulta(QStringLiteral("SELECT ivains FROM AFIPIVA ORDER BY AfipIvaId"));
    ASSERT_TRUE(iva.next());
    // Compared as amounts rather than as text, so it doesn't matter whether the engine returns
    // 10.5 or 10.50.
    EXPECT_EQ(Importe::Desde(iva.value(0)), Importe::DesdeTexto(QStringLiteral("10.5")));
    ASSERT_TRUE(iva.next());
    EXPECT_EQ(Importe::Desde(iva.value(0)), Importe(21));
}

// Starts from a base with only the first step of the current account, loads rows, applies the
// remaining steps and checks columns, types, indexes, data and numbering.
TEST_P(EsquemaCompleto, InteresesDeCtaCtePasaAImporteEnSuLugarSinPerderFilas) {
    const QString nombre = QStringLiteral("EsqIntereses");
    QList<Esquema::Paso> primero;   // la cuenta corriente como estaba: Intereses SMALLINT
    for (const auto& p : Esquema::Pasos())
        if (p.archivo == QLatin1String("06_ctacte.sql") && p.numero == 1) primero << p;
    // If that step changed its file or number the list would be empty, and the rest of the test
    // would prove nothing.
    ASSERT_EQ(primero.size(), 1);
    {
        // The block closes this connection before the base is opened again further down through
        // basConexiones.
        BaseCruda base(nombre, esPostgres());
        base.Aplicar({QStringLiteral("empresa")}, primero);
        EXPECT_EQ(base.Tipo(QStringLiteral("CtaCte"), QStringLiteral("Intereses")).left(8), QStringLiteral("SMALLINT"));
        // Leaves 1.25 with interest 1, 2.25 with NULL interest and 3.25 with interest 3, so the
        // change of type meets both values and a NULL.
        for (int i = 1; i <= 3; ++i)
            base.Consulta(QStringLiteral("INSERT INTO CtaCte (ClienteId, Importe, DH, Intereses, Detalle) VALUES (?, ?, 1, ?, ?)"),
                          {10 * i, QStringLiteral("%1.25").arg(i), i == 2 ? QVariant() : QVariant(i), QStringLiteral("fila %1").arg(i)});
        // Deletes the highest id on purpose. If the change of type rebuilt the table taking the
        // next number from the surviving rows, it would give 3 again; the end of the test expects
        // 4.
        base.Consulta(QStringLiteral("DELETE FROM CtaCte WHERE CtaCteId = 3"));

        base.Aplicar({QStringLiteral("empresa")}, Esquema::Pasos());
        const QStringList cols = base.Columnas(QStringLiteral("CtaCte"));
        // ASSERT and not EXPECT, because position 28 is read below and a shorter list would be
        // read out of range.
        ASSERT_EQ(cols.size(), 34);
        EXPECT_EQ(cols.mid(0, 5), QStringList({"ctacteid", "clienteid", "fecha", "nroasiento", "tipocomprobanteid"}));
        // The column must stay in the middle of the table. Adding a new one and dropping the old
        // would leave it at the end, after the three columns checked next.
        EXPECT_EQ(cols[28], QStringLiteral("intereses"));
        EXPECT_EQ(cols.mid(31), QStringList({"caducafinanciado", "financiado", "adicionaledad"}));
        EXPECT_EQ(base.Tipo(QStringLiteral("CtaCte"), QStringLiteral("Intereses")), QStringLiteral("NUMERIC(18,2)"));
        // Los índices de la tabla siguen y llegan los nuevos.
        const std::set<QString> indices = base.Indices(QStringLiteral("CtaCte"));
        for (const char* i : {"ix_ctacte_cliente", "ix_ctacte_comprobante", "ix_ctacte_nroasiento", "ix_ctacte_pendientes",
                              "ix_ctacte_movcaja", "ix_ctacte_idaux", "ix_ctacte_suministroid"})
            EXPECT_TRUE(indices.count(QString::fromLatin1(i))) << i;
    }
    // From here the rows are read and written through GetRs and EjecutarDirecto, which find the
    // base by this registered name.
    RegistrarBase(nombre, QStringLiteral("empresa"));
    Recordset rs = GetRs(QStringLiteral("SELECT CtaCteId, ClienteId, Importe, Intereses, Detalle FROM CtaCte ORDER BY CtaCteId"), {},
                         false, nombre);
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs("CtaCteId").toInt(), 1);
    EXPECT_EQ(rs("Importe").toImporte(), Importe::DesdeTexto(QStringLiteral("1.25")));
    EXPECT_EQ(rs("Intereses").toImporte(), Importe(1));
    rs.MoveNext();
    EXPECT_EQ(rs("Detalle").toString(), QStringLiteral("fila 2"));
    // A NULL must stay NULL and not turn into zero when the type changes.
    EXPECT_TRUE(rs("Intereses").IsNull());

    // El interés cobrado se guarda con sus centavos; la numeración sigue después de la fila borrada.
    EjecutarDirecto(QStringLiteral("INSERT INTO CtaCte (ClienteId, Intereses) VALUES (40, ?)"),
                    {QVariant::fromValue(Importe::DesdeTexto(QStringLiteral("12.34")))}, nombre);
    Recordset nueva = GetRs(QStringLiteral("SELECT CtaCteId, Intereses FROM CtaCte WHERE ClienteId = 40"), {}, false, nombre);
    ASSERT_EQ(nueva.RecordCount(), 1);
    // Ids 1, 2 and 3 were already given out, so the new row gets 4 even though 3 is free.
    EXPECT_EQ(nueva("CtaCteId").toInt(), 4);
    EXPECT_EQ(nueva("Intereses").toImporte().Texto(2), QStringLiteral("12.34"));
}

// Each case applies a file whose first step is valid and whose second fails at its last statement.
// It then checks the message and that the base is as it was before that run.
TEST_P(EsquemaCompleto, UnPasoQueFallaNoDejaNadaDeLaCorridaYNombraArchivoPasoYSentencia) {
    struct Caso {
        const char* orden;       // la sentencia o la orden que falla, en el paso 2
        // An empty text is contained in any message, so the case of the missing table checks only
        // the file, the step and the statement; the rest of that message is the engine's own.
        const char* mensaje;     // lo que el mensaje dice además del archivo, el paso y la sentencia
    };
    // The cases fail for different reasons: a missing table, a data file with a column the table
    // lacks, a second load of the same file that collides with the primary key, a missing column
    // in @tipo, an unknown order and an unknown engine.
    const std::vector<Caso> casos = {
        {"INSERT INTO NoExiste (X) VALUES (1)", ""},
        {"@datos PruebaPapel reportes_papel.csv", "La columna Alto de reportes_papel.csv no es una columna de la tabla PruebaPapel"},
        {"@datos PruebaTipos tipos_movimientos.csv", "Fila 2 de tipos_movimientos.csv"},
        {"@tipo PruebaTipos NoHay NUMERIC(18,2)", "La columna NoHay no es una columna de la tabla PruebaTipos"},
        {"@borrar PruebaTipos", "Orden desconocida"},
        {"@motor oracle", "El motor de @motor debe ser sqlite, postgres o todos"},
    };
    BaseCruda base(QStringLiteral("EsqRota"), esPostgres());
    // A correct step applied beforehand gives the test something that must survive: the table
    // Previa and its row in EsquemaPasos.
    base.Aplicar({QStringLiteral("empresa")}, Esquema::LeerPasos(QStringLiteral("97_previo.sql"),
                                                                  QStringLiteral("-- paso 1 empresa\nCREATE TABLE Previa (X INTEGER);\n")));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orden);
        // By the time the failing statement runs, three tables exist and one has rows, so there is
        // real work to undo. The second placeholder adds the semicolon that an SQL statement needs
        // and an order beginning with @ doesn't. The table names repeat in each case, so leftovers
        // from one would also break the next.
        const QString texto = QStringLiteral(
            "-- paso 1 empresa\nCREATE TABLE PruebaPrimera (X INTEGER);\n"
            "-- paso 2 empresa\nCREATE TABLE PruebaPapel (ReportePapelId INTEGER, Nombre VARCHAR(50), Ancho INTEGER);\n"
            "CREATE TABLE PruebaTipos (TipoMovimientoId INTEGER NOT NULL PRIMARY KEY, Nombre VARCHAR(50));\n"
            "@datos PruebaTipos tipos_movimientos.csv\n%1%2\n")
                                  .arg(QLatin1String(c.orden), QLatin1String(c.orden[0] == '@' ? "" : ";"));
        try {
            base.Aplicar({QStringLiteral("empresa")}, Esquema::LeerPasos(QStringLiteral("98_roto.sql"), texto));
            // Reached only if nothing was thrown; without it, a step that wrongly succeeded would
            // skip the checks of the message.
            ADD_FAILURE() << "el paso roto debía fallar";
        } catch (const ErrorErp& e) {
            EXPECT_TRUE(e.Description.contains(QStringLiteral("paso 2 de 98_roto.sql"))) << e.Description.toStdString();
            EXPECT_TRUE(e.Description.contains(QStringLiteral("Sentencia: ") + QLatin1String(c.orden))) << e.Description.toStdString();
            EXPECT_TRUE(e.Description.contains(QString::fromUtf8(c.mensaje))) << e.Description.toStdString();
        }
        // Nada de la corrida: ni las tablas de los dos pasos ni sus filas de EsquemaPasos.
        EXPECT_EQ(base.Tablas(), (std::set<QString>{QStringLiteral("esquemapasos"), QStringLiteral("previa")}));
        EXPECT_EQ(base.Lista(QStringLiteral("SELECT Archivo FROM EsquemaPasos")), QStringList({"97_previo.sql"}));
    }
}

// ---- Totales de la cuenta corriente en Clientes (CtaCteFilas, CtaCteDiezmilesimos)

// Las partes cuyos totales guardados no son los que dan sus filas; vacío si todas están exactas.
QStringList TotalesDistintos(BaseCruda& base) { return base.Lista(SqlTotalesCtaCteDistintos()); }

// Los totales guardados de una parte: "filas diezmilésimos".
QString Totales(BaseCruda& base, int clienteId) {
    // Both numbers are joined into one text so that a single comparison covers them: one debit row
    // of 100.25 reads "1 1002500". If the part doesn't exist, or either total is NULL, the result
    // is an empty text.
    return base.Lista(QStringLiteral("SELECT CAST(CtaCteFilas AS VARCHAR(20)) || ' ' || CAST(CtaCteDiezmilesimos AS VARCHAR(30)) "
                                     "FROM Clientes WHERE ClienteId = ?"),
                      {clienteId})
        .value(0);
}

// Doesn't set the totals, so what is read later comes from the column defaults and the triggers.
void AltaParte(BaseCruda& base, int clienteId) {
    base.Consulta(QStringLiteral("INSERT INTO Clientes (ClienteId, NroCtaCte, Nombre) VALUES (?, ?, ?)"),
                  {clienteId, clienteId, QStringLiteral("PARTE %1").arg(clienteId)});
}

// A chain of writes on a single base. Each expected total depends on the cases before it, so
// adding, removing or moving a case means recalculating the ones that follow.
TEST_P(EsquemaCompleto, LosTotalesDeCtaCteDeCadaParteSiguenCadaEscritura) {
    BaseCruda base(QStringLiteral("EsqTotales"), esPostgres());
    base.Aplicar({QStringLiteral("empresa")}, Esquema::Pasos());
    for (int id : {1, 2, 3}) AltaParte(base, id);
    const QString fila = QStringLiteral("INSERT INTO CtaCte (ClienteId, Importe, DH, Cancelado) VALUES ");
    struct Caso {
        const char* que;
        QString sql;
        int parte;          // una parte con totales conocidos después de la escritura (0 = ninguna)
        const char* totales;
    };
    // Debits add and the rest subtracts; a NULL side counts as credit and a NULL amount as zero,
    // but both rows are counted. For part 1: 1002500 - 401000 - 50000 = 551500 with 4 rows.
    // Raising 100.25 to 200.25 gives 1551500; moving 40.10 to debit adds it twice, 2353500;
    // deleting the two rows with NULLs returns the 50000, leaving 2 rows and 2403500.
    const std::vector<Caso> casos = {
        {"una fila al debe", fila + "(1, 100.25, 1, 0)", 1, "1 1002500"},
        {"al haber, sin lado y sin importe", fila + "(1, 40.10, 0, 0), (1, 5, NULL, 0), (1, NULL, 1, 0)", 1, "4 551500"},
        {"varias partes en una sentencia", fila + "(2, 10, 1, 0), (2, 0.01, 0, 0), (3, 7.5, 1, 0), (NULL, 99, 1, 0)", 2, "2 99900"},
        {"copia de filas por INSERT ... SELECT",
         QStringLiteral("INSERT INTO CtaCte (ClienteId, Importe, DH) SELECT 3, Importe, DH FROM CtaCte WHERE ClienteId = 2"), 3,
         "3 174900"},
        {"filas de una parte que todavía no está", fila + "(50, 12.34, 1, 0), (50, 2, 0, 0), (80, 3, 1, 0)", 0, ""},
        {"la parte llega después de sus filas", QStringLiteral("INSERT INTO Clientes (ClienteId, NroCtaCte, Nombre) VALUES (50, 50, 'TARDE')"),
         50, "2 103400"},
        {"una parte nueva con totales que no son los suyos",
         QStringLiteral("INSERT INTO Clientes (ClienteId, NroCtaCte, Nombre, CtaCteFilas, CtaCteDiezmilesimos) VALUES (60, 60, 'X', 9, 9)"),
         60, "0 0"},
        {"cambio de importe", QStringLiteral("UPDATE CtaCte SET Importe = 200.25 WHERE ClienteId = 1 AND Importe = 100.25"), 1,
         "4 1551500"},
        {"cambio de lado", QStringLiteral("UPDATE CtaCte SET DH = 1 WHERE ClienteId = 1 AND Importe = 40.10"), 1, "4 2353500"},
        {"filas pasadas a otra parte", QStringLiteral("UPDATE CtaCte SET ClienteId = 2 WHERE ClienteId = 3"), 2, "5 274800"},
        {"filas que dejan de tener parte", QStringLiteral("UPDATE CtaCte SET ClienteId = NULL WHERE ClienteId = 50"), 50, "0 0"},
        {"solo la marca de cancelado", QStringLiteral("UPDATE CtaCte SET Cancelado = 1, Saldo = 0"), 1, "4 2353500"},
        {"la misma fila reescrita con sus valores", QStringLiteral("UPDATE CtaCte SET ClienteId = ClienteId, DH = DH, Importe = Importe"),
         1, "4 2353500"},
        {"bajas", QStringLiteral("DELETE FROM CtaCte WHERE ClienteId = 1 AND (DH IS NULL OR Importe IS NULL)"), 1, "2 2403500"},
        {"la parte cambia a un número que ya tiene filas", QStringLiteral("UPDATE Clientes SET ClienteId = 80 WHERE ClienteId = 60"),
         80, "1 30000"},
        {"y vuelve al suyo, sin filas", QStringLiteral("UPDATE Clientes SET ClienteId = 60 WHERE ClienteId = 80"), 60, "0 0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        base.Consulta(c.sql);
        // Checked after each write and for the whole base, so an error in a part other than the
        // one named in the case also appears.
        EXPECT_EQ(TotalesDistintos(base), QStringList());
        // The rows for parts 50 and 80 arrive before those parts exist, so that case has no stored
        // totals to read. The later cases that create 50 and renumber 60 as 80 check that those
        // rows are then counted.
        if (c.parte) {
            EXPECT_EQ(Totales(base, c.parte), QLatin1String(c.totales));
        }
    }
}

// Una base que ya tenía partes y filas recibe los totales al aplicarse el paso; después un cambio
// de tipo de CtaCte y de Clientes (SQLite rearma las tablas) deja los disparadores como estaban.
TEST_P(EsquemaCompleto, LosTotalesLleganAUnaBaseConFilasYSobrevivenAlCambioDeTipo) {
    // Everything except step 8 of 07_padron.sql, the one that brings the totals, to get a base as
    // it was before them.
    QList<Esquema::Paso> previos;
    for (const auto& p : Esquema::Pasos())
        if (!(p.archivo == QLatin1String("07_padron.sql") && p.numero == 8)) previos << p;
    // Confirms that exactly one step was left out; otherwise the totals would already be there and
    // the test would prove nothing.
    ASSERT_EQ(previos.size() + 1, Esquema::Pasos().size());
    BaseCruda base(QStringLiteral("EsqTotalesViejos"), esPostgres());
    base.Aplicar({QStringLiteral("empresa")}, previos);
    for (int id : {1, 2}) AltaParte(base, id);
    // Part 1 should end with 10.5 - 0.25 = 10.25, that is 102500, and part 2 with -30000. The row
    // for part 9, which doesn't exist, must not disturb the calculation.
    base.Consulta(QStringLiteral("INSERT INTO CtaCte (ClienteId, Importe, DH) VALUES (1, 10.5, 1), (1, 0.25, 0), (2, 3, 0), (9, 1, 1)"));
    base.Aplicar({QStringLiteral("empresa")}, Esquema::Pasos());
    EXPECT_EQ(TotalesDistintos(base), QStringList());
    EXPECT_EQ(Totales(base, 1), QStringLiteral("2 102500"));
    EXPECT_EQ(Totales(base, 2), QStringLiteral("1 -30000"));

    // PostgreSQL lists a trigger once for each event it responds to, hence the DISTINCT. The
    // schema is written by hand in lower case and must match the name given to the base above.
    const QString disparadores = esPostgres()
        ? QStringLiteral("SELECT DISTINCT trigger_name FROM information_schema.triggers WHERE trigger_schema = 'esqtotalesviejos' "
                         "ORDER BY 1")
        : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' ORDER BY 1");
    const QStringList antes = base.Lista(disparadores);
    EXPECT_EQ(antes.size(), 5);
    base.Aplicar({QStringLiteral("empresa")},
                 Esquema::LeerPasos(QStringLiteral("99_tipos.sql"), QStringLiteral("-- paso 1 empresa\n"
                                                                                  "@tipo CtaCte Detalle VARCHAR(300)\n"
                                                                                  "@tipo Clientes Observaciones VARCHAR(300)\n")));
    EXPECT_EQ(base.Lista(disparadores), antes);
    // Having the same trigger names doesn't prove that they work, so new writes follow: an insert,
    // a part that arrives after its row and a row that changes part. Part 2 ends with -3 + 1 + 1 =
    // -1, that is 3 rows and -10000.
    base.Consulta(QStringLiteral("INSERT INTO CtaCte (ClienteId, Importe, DH) VALUES (2, 1, 1), (3, 4, 1)"));
    AltaParte(base, 3);
    base.Consulta(QStringLiteral("UPDATE CtaCte SET ClienteId = 2 WHERE ClienteId = 9"));
    EXPECT_EQ(TotalesDistintos(base), QStringList());
    EXPECT_EQ(Totales(base, 2), QStringLiteral("3 -10000"));
    EXPECT_EQ(Totales(base, 3), QStringLiteral("1 40000"));
}

// Los disparadores escriben en los totales de la empresa de la fila, no en los de la empresa con
// la que se conectó quien escribe (en PostgreSQL, la primera del camino de búsqueda).
TEST_P(EsquemaCompleto, LosTotalesSonDeLaEmpresaDeLaFila) {
    BaseCruda a(QStringLiteral("EsqTotalesA"), esPostgres());
    BaseCruda b(QStringLiteral("EsqTotalesB"), esPostgres());
    // Both companies have a part 1, so a trigger writing to the wrong one would find a row to
    // change and be noticed.
    for (BaseCruda* base : {&a, &b}) {
        base->Aplicar({QStringLiteral("empresa")}, Esquema::Pasos());
        AltaParte(*base, 1);
    }
    // In PostgreSQL both companies are schemas of the same base, and qualifying the name with the
    // schema is enough. In SQLite they are separate files, so the second is attached to the first
    // connection and its alias takes the place of the schema.
    QString otra = QStringLiteral("esqtotalesb");
    if (!esPostgres()) {
        a.Consulta(QStringLiteral("ATTACH DATABASE ? AS otra"), {ArchivoSQLite(QStringLiteral("EsqTotalesB"))});
        otra = QStringLiteral("otra");
    }
    // Written from the connection of a into the tables of b: two rows go in and the one for 0.5
    // comes out, leaving "1 20000" in b and "0 0" in a.
    a.Consulta(QStringLiteral("INSERT INTO %1.CtaCte (ClienteId, Importe, DH) VALUES (1, 2, 1), (1, 0.5, 1)").arg(otra));
    a.Consulta(QStringLiteral("DELETE FROM %1.CtaCte WHERE Importe = 0.5").arg(otra));
    a.Consulta(QStringLiteral("INSERT INTO %1.Clientes (ClienteId, NroCtaCte, Nombre) VALUES (2, 2, 'DOS')").arg(otra));
    // The reverse case: part 2 exists only in b and the row is in a. The totals of part 2 in b
    // must stay at zero.
    a.Consulta(QStringLiteral("INSERT INTO CtaCte (ClienteId, Importe, DH) VALUES (2, 5, 1)"));
    EXPECT_EQ(Totales(a, 1), QStringLiteral("0 0"));
    EXPECT_EQ(Totales(b, 1), QStringLiteral("1 20000"));
    EXPECT_EQ(Totales(b, 2), QStringLiteral("0 0"));
    EXPECT_EQ(TotalesDistintos(a), QStringList());
    EXPECT_EQ(TotalesDistintos(b), QStringList());
}

// Needs no database, only the reading of the headers, which is why it is a plain TEST outside the
// suite run for each engine.
TEST(EsquemaPasos, EncabezadoConVariasClasesSeAplicaUnaVezEnUnaBaseDeLasDos) {
    const auto pasos = Esquema::LeerPasos(QStringLiteral("05_prueba.sql"), QStringLiteral(
        "-- paso 2 empresa contabilidad\nCREATE TABLE A (X INTEGER);\n-- paso 3 ctacte\nCREATE TABLE B (X INTEGER);\n"));
    ASSERT_EQ(pasos.size(), 2);
    EXPECT_EQ(pasos[0].clases, QStringList({"empresa", "contabilidad"}));
    // clase keeps the first class of the header, while AplicaA looks at the whole list:
    // contabilidad alone is enough for the first step.
    EXPECT_EQ(pasos[0].clase, QStringLiteral("empresa"));
    EXPECT_TRUE(pasos[0].AplicaA({QStringLiteral("contabilidad")}));
    EXPECT_TRUE(pasos[0].AplicaA({QStringLiteral("empresa"), QStringLiteral("contabilidad")}));
    EXPECT_FALSE(pasos[0].AplicaA({QStringLiteral("sistema")}));
    EXPECT_FALSE(pasos[1].AplicaA({QStringLiteral("empresa")}));
}

// Parameterised tests don't run until they are instantiated; this line gives the EsquemaCompleto
// tests their engines.
ERP_INSTANCIAR_MOTORES(EsquemaCompleto);

} // namespace

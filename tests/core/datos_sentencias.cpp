// Las sentencias preparadas que cada conexión guarda para reusar, en los dos motores.
#include "EntornoPrueba.h"
#include "core/datos/LecturaEnSerie.h"
#include "core/datos/SentenciasPreparadas.h"
#include "core/datos/basConexiones.h"
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryDir>

using namespace basConexiones;

class Sentencias : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        EjecutarDirecto(QStringLiteral("CREATE TABLE PruebaSentencias (Codigo VARCHAR(10) PRIMARY KEY, Nombre VARCHAR(30), Numero INTEGER)"));
        for (int i = 1; i <= 3; ++i)
            EjecutarDirecto(QStringLiteral("INSERT INTO PruebaSentencias (Codigo, Nombre, Numero) VALUES (?, ?, ?)"),
                            {QStringLiteral("S%1").arg(i), QStringLiteral("Nombre %1").arg(i), i * 10});
    }
    // Cuántas sentencias preparadas de la conexión (la de la transacción, o la del depósito fuera de
    // ella) tienen el texto dado; la consulta misma no lo lleva en su texto.
    qint64 preparadasCon(const QString& marca) {
        const QString sql = esPostgres() ? QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements WHERE statement LIKE ?")
                                         : QStringLiteral("SELECT COUNT(*) FROM sqlite_stmt WHERE sql LIKE ?");
        const Valores patron{QLatin1Char('%') + marca + QLatin1Char('%')};
        return (HayTransaccion() ? GetRsT(sql, patron) : GetRs(sql, patron)).Valor(0).toLongLong();
    }
};

TEST_P(Sentencias, LaMismaSentenciaConOtrosValoresDaSusFilasYSePreparaUnaVez) {
    const QString sql = QStringLiteral("SELECT Nombre AS MarcaReuso FROM PruebaSentencias WHERE Numero >= ? ORDER BY Codigo");
    for (const bool enTransaccion : {false, true}) {
        SCOPED_TRACE(enTransaccion ? "en una transacción" : "fuera de transacción");
        if (enTransaccion) BeginT();
        const struct { int desde; QStringList nombres; } casos[] = {
            {20, {QStringLiteral("Nombre 2"), QStringLiteral("Nombre 3")}},
            {5, {QStringLiteral("Nombre 1"), QStringLiteral("Nombre 2"), QStringLiteral("Nombre 3")}},
            {99, {}},
            {30, {QStringLiteral("Nombre 3")}},
        };
        for (const auto& c : casos) {
            const Valores v{c.desde};
            EXPECT_EQ(FilasTexto(enTransaccion ? GetRsT(sql, v) : GetRs(sql, v), {QStringLiteral("MarcaReuso")}), c.nombres)
                << "desde " << c.desde;
        }
        EXPECT_EQ(preparadasCon(QStringLiteral("MarcaReuso")), 1);
        // Un comando reusado también cuenta sus filas.
        const QString cambio = QStringLiteral("UPDATE PruebaSentencias SET Nombre = Nombre WHERE Numero > ?");
        for (const int numero : {10, 20})
            EXPECT_EQ(enTransaccion ? Ejecutar(cambio, {numero}) : EjecutarDirecto(cambio, {numero}), 3 - numero / 10);
        if (enTransaccion) CommitT();
    }
}

// Una tabla que cambió después de preparar un "SELECT *" (y una lectura con sus columnas escritas):
// las sentencias ven las columnas nuevas, la cambie otra conexión (otro puesto) o la misma, dentro
// de una transacción o fuera de ella.
TEST_P(Sentencias, UnSelectReusadoVeLasColumnasQueSeAgreganALaTabla) {
    const QString sql = QStringLiteral("SELECT * FROM PruebaSentencias WHERE Codigo = ?");
    const QString lista = QStringLiteral("SELECT Codigo, Nombre FROM PruebaSentencias WHERE Codigo = ?");
    const struct { const char* columna; bool otraConexion; bool enTransaccion; } casos[] = {
        {"ColorA", true, false},
        {"ColorB", true, true},
        {"ColorC", false, false},
        {"ColorD", false, true},
    };
    QStringList columnas{QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Numero")};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.columna);
        EXPECT_EQ(GetRs(sql, {QStringLiteral("S1")}).FieldCount(), columnas.size());
        EXPECT_EQ(GetRs(lista, {QStringLiteral("S1")}).RecordCount(), 1);
        const QString alta = QStringLiteral("ALTER TABLE PruebaSentencias ADD COLUMN %1 VARCHAR(10)").arg(QLatin1String(c.columna));
        if (c.otraConexion) {
            {
                QSqlDatabase db = ConexionQtDirecta(bases().Cadena(), QStringLiteral("otro_puesto"));
                QSqlQuery q(db);
                EXPECT_TRUE(q.exec(alta)) << q.lastError().text().toStdString();
                q.exec(QStringLiteral("UPDATE PruebaSentencias SET %1 = 'rojo'").arg(QLatin1String(c.columna)));
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("otro_puesto"));
        } else {
            EjecutarDirecto(alta);
            EjecutarDirecto(QStringLiteral("UPDATE PruebaSentencias SET %1 = 'rojo'").arg(QLatin1String(c.columna)));
        }
        columnas << QString::fromLatin1(c.columna);
        if (c.enTransaccion) BeginT();
        // Primero la lectura con sus columnas escritas: en SQLite es la que le hace ver a la conexión
        // la tabla cambiada (vuelve a preparar la sentencia reusada). Un "SELECT *" preparado antes
        // de eso no lo aguanta el controlador de Qt (ver correr() en basConexiones).
        EXPECT_EQ(FilasTexto(c.enTransaccion ? GetRsT(lista, {QStringLiteral("S2")}) : GetRs(lista, {QStringLiteral("S2")}),
                             {QStringLiteral("Codigo"), QStringLiteral("Nombre")}),
                  QStringList{QStringLiteral("S2|Nombre 2")});
        Recordset rs = c.enTransaccion ? GetRsT(sql, {QStringLiteral("S2")}) : GetRs(sql, {QStringLiteral("S2")});
        ASSERT_EQ(rs.FieldCount(), columnas.size());
        for (int i = 0; i < rs.FieldCount(); ++i) EXPECT_EQ(rs.Info(i).Name.toLower(), columnas[i].toLower());
        EXPECT_EQ(rs(QString::fromLatin1(c.columna)).toString(), QStringLiteral("rojo"));
        EXPECT_EQ(rs("Nombre").toString(), QStringLiteral("Nombre 2"));
        if (c.enTransaccion) {
            // La transacción sigue usable después de volver a preparar la sentencia.
            Ejecutar(QStringLiteral("UPDATE PruebaSentencias SET Nombre = ? WHERE Codigo = 'S3'"), {QString::fromLatin1(c.columna)});
            CommitT();
            EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT Nombre FROM PruebaSentencias WHERE Codigo = 'S3'")).toString(),
                      QString::fromLatin1(c.columna));
        }
    }
}

// Dentro de una transacción una sentencia que falla no la arruina, y la misma sentencia sigue
// sirviendo después, también en la transacción siguiente aunque la anterior se haya deshecho.
TEST_P(Sentencias, UnaSentenciaQueFallaSigueSirviendoYLaTransaccionTambien) {
    const QString alta = QStringLiteral("INSERT INTO PruebaSentencias (Codigo, Nombre, Numero) VALUES (?, ?, ?)");
    const QString lectura = QStringLiteral("SELECT COUNT(*) FROM PruebaSentencias WHERE Numero = ?");
    BeginT();
    Ejecutar(alta, {QStringLiteral("T1"), QStringLiteral("uno"), 7});
    EXPECT_EQ(NumeroDeError([&] { Ejecutar(alta, {QStringLiteral("T1"), QStringLiteral("repetido"), 7}); }), Err::ClaveDuplicada);
    // Una lectura que falla en el servidor (SQLite no rechaza un texto en una columna de números).
    if (esPostgres()) {
        EXPECT_EQ(NumeroDeError([&] { GetRsT(lectura, {QStringLiteral("no es un número")}); }), 3421);
    }
    Ejecutar(alta, {QStringLiteral("T2"), QStringLiteral("dos"), 7});
    EXPECT_EQ(GetRsT(lectura, {7}).Valor(0).toInt(), 2);
    RoolbackT();
    BeginT();
    Ejecutar(alta, {QStringLiteral("T3"), QStringLiteral("tres"), 7});
    EXPECT_EQ(GetRsT(lectura, {7}).Valor(0).toInt(), 1);
    CommitT();
    EXPECT_EQ(FilasTexto(GetRs(QStringLiteral("SELECT Codigo FROM PruebaSentencias WHERE Numero = ?"), {7}), {QStringLiteral("Codigo")}),
              QStringList{QStringLiteral("T3")});
}

// La conexión guarda a lo sumo el tope de sentencias: las usadas hace más tiempo se liberan y se
// preparan de nuevo si vuelven.
TEST_P(Sentencias, LaConexionGuardaHastaElTopeDeSentencias) {
    const int tope = SentenciasPreparadas::Tope;
    auto texto = [](int i) { return QStringLiteral("SELECT COUNT(*) AS MarcaTope%1x FROM PruebaSentencias WHERE Numero > ?").arg(i); };
    BeginT();
    for (int i = 0; i < tope + 20; ++i) ASSERT_EQ(GetRsT(texto(i), {i}).Valor(0).toInt(), i < 10 ? 3 : i < 20 ? 2 : i < 30 ? 1 : 0);
    EXPECT_EQ(preparadasCon(QStringLiteral("MarcaTope")), tope);
    // Desde acá la consulta que cuenta también ocupa un lugar del depósito.
    EXPECT_EQ(preparadasCon(QStringLiteral("MarcaTope0x")), 0);
    EXPECT_EQ(preparadasCon(QStringLiteral("MarcaTope%1x").arg(tope + 19)), 1);
    EXPECT_EQ(GetRsT(texto(0), {0}).Valor(0).toInt(), 3);
    EXPECT_EQ(preparadasCon(QStringLiteral("MarcaTope0x")), 1);
    EXPECT_EQ(preparadasCon(QStringLiteral("MarcaTope")), tope - 1);
    CommitT();
}

// La sesión de PostgreSQL sale configurada de la conexión: cada ejecución de una sentencia reusada
// se planifica con sus valores, sin JIT, con el tiempo máximo por sentencia y las tablas de la base.
TEST_P(Sentencias, LaSesionDePostgreSQLQuedaConfiguradaAlConectar) {
    if (!esPostgres()) GTEST_SKIP() << "solo PostgreSQL";
    const struct { const char* ajuste; QString valor; } casos[] = {
        {"plan_cache_mode", QStringLiteral("force_custom_plan")},
        {"jit", QStringLiteral("off")},
        {"statement_timeout", QStringLiteral("90s")},
        {"client_min_messages", QStringLiteral("warning")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(GetRs(QStringLiteral("SHOW %1").arg(QLatin1String(c.ajuste))).Valor(0).toString(), c.valor) << c.ajuste;
    EXPECT_EQ(GetRs(QStringLiteral("SELECT (current_schemas(false))[1]")).Valor(0).toString(),
              Cadena::Leer(bases().Cadena()).database.trimmed().toLower());
}

// Una lectura en serie corre sin procesos en paralelo y deja la sesión del depósito como estaba,
// también cuando la lectura falla; en SQLite es una lectura más.
TEST_P(Sentencias, UnaLecturaEnSerieNoReparteLaConsultaYDejaLaSesionComoEstaba) {
    const QString ajuste = esPostgres() ? QStringLiteral("current_setting('max_parallel_workers_per_gather')") : QStringLiteral("'-'");
    const QString pid = esPostgres() ? QStringLiteral("pg_backend_pid()") : QStringLiteral("0");
    const QString antes = GetRs(QStringLiteral("SELECT %1").arg(ajuste)).Valor(0).toString();
    Recordset r = GetRsEnSerie(QStringLiteral("SELECT %1, %2, SUM(Numero) FROM PruebaSentencias WHERE Numero > ?").arg(ajuste, pid), {5});
    EXPECT_EQ(r.Valor(0).toString(), esPostgres() ? QStringLiteral("0") : QStringLiteral("-"));
    EXPECT_EQ(r.Valor(2).toInt(), 60);
    EXPECT_THROW(GetRsEnSerie(QStringLiteral("SELECT NoExiste FROM PruebaSentencias")), ErrorErp);
    // La misma sesión (el depósito devuelve la conexión que prestó), con su valor de antes.
    Recordset despues = GetRs(QStringLiteral("SELECT %1, %2").arg(ajuste, pid));
    EXPECT_EQ(despues.Valor(1).toLongLong(), r.Valor(1).toLongLong());
    EXPECT_EQ(despues.Valor(0).toString(), antes);
    EXPECT_NE(antes, QStringLiteral("0"));
}

ERP_INSTANCIAR_MOTORES(Sentencias);

// El depósito mismo, sobre una base SQLite propia: una sentencia en uso no se comparte, vuelve
// terminada y el depósito no pasa de su tope.
TEST(DepositoDeSentencias, LaSentenciaEnUsoNoSeComparteYVuelveSinRetenerLaBase) {
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("deposito.db"));
    auto abrir = [&](const QString& nombre) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        db.setDatabaseName(archivo);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        EXPECT_TRUE(db.open());
        return db;
    };
    {
        QSqlDatabase db = abrir(QStringLiteral("deposito_1"));
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE t (n INTEGER)"));
        QSqlQuery(db).exec(QStringLiteral("INSERT INTO t VALUES (1), (2), (3)"));
        SentenciasPreparadas deposito(3);
        const QString sql = QStringLiteral("SELECT n FROM t WHERE n >= ? ORDER BY n");
        auto nueva = [&] {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            EXPECT_TRUE(q.prepare(sql));
            return q;
        };
        EXPECT_FALSE(deposito.Sacar(sql, true).has_value());
        {
            QSqlQuery q = nueva();
            q.addBindValue(1);
            ASSERT_TRUE(q.exec());
            deposito.Devolver(sql, true, std::move(q));
        }
        EXPECT_FALSE(deposito.Sacar(sql, false).has_value());   // la que vuelve atrás es otra
        std::optional<QSqlQuery> afuera = deposito.Sacar(sql, true);
        ASSERT_TRUE(afuera.has_value());
        // Una lectura anidada del mismo texto no la encuentra: prepara la suya y las dos leen a la par.
        EXPECT_FALSE(deposito.Sacar(sql, true).has_value());
        QSqlQuery anidada = nueva();
        afuera->bindValue(0, 1);
        anidada.bindValue(0, 3);
        ASSERT_TRUE(afuera->exec());
        ASSERT_TRUE(anidada.exec());
        ASSERT_TRUE(afuera->next() && anidada.next());
        EXPECT_EQ(afuera->value(0).toInt(), 1);
        EXPECT_EQ(anidada.value(0).toInt(), 3);
        EXPECT_FALSE(anidada.next());
        ASSERT_TRUE(afuera->next());
        EXPECT_EQ(afuera->value(0).toInt(), 2);
        deposito.Devolver(sql, true, std::move(anidada));
        deposito.Devolver(sql, true, std::move(*afuera));   // ya hay una: se libera
        EXPECT_EQ(deposito.Cantidad(), 1);

        // Devuelta a mitad de lectura, no retiene la base: otra conexión puede grabar.
        {
            std::optional<QSqlQuery> q = deposito.Sacar(sql, true);
            ASSERT_TRUE(q.has_value());
            q->bindValue(0, 1);
            ASSERT_TRUE(q->exec() && q->next());
            deposito.Devolver(sql, true, std::move(*q));
        }
        {
            QSqlDatabase otra = abrir(QStringLiteral("deposito_2"));
            QSqlQuery alta(otra);
            EXPECT_TRUE(alta.exec(QStringLiteral("INSERT INTO t VALUES (4)"))) << alta.lastError().text().toStdString();
            otra.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("deposito_2"));

        // El tope: la usada hace más tiempo sale.
        const QStringList textos{QStringLiteral("SELECT 1 WHERE ? > 0"), QStringLiteral("SELECT 2 WHERE ? > 0"),
                                 QStringLiteral("SELECT 3 WHERE ? > 0")};
        for (const QString& t : textos) {
            QSqlQuery q(db);
            ASSERT_TRUE(q.prepare(t));
            deposito.Devolver(t, true, std::move(q));
        }
        EXPECT_EQ(deposito.Cantidad(), 3);
        EXPECT_FALSE(deposito.Sacar(sql, true).has_value());
        std::optional<QSqlQuery> primera = deposito.Sacar(textos[0], true);
        ASSERT_TRUE(primera.has_value());
        deposito.Devolver(textos[0], true, std::move(*primera));   // ahora es la más reciente
        {
            QSqlQuery q(db);
            ASSERT_TRUE(q.prepare(sql));
            deposito.Devolver(sql, true, std::move(q));
        }
        EXPECT_FALSE(deposito.Sacar(textos[1], true).has_value());
        for (const QString& t : {textos[0], textos[2], sql}) EXPECT_TRUE(deposito.Sacar(t, true).has_value()) << t.toStdString();
        deposito.Vaciar();
        EXPECT_EQ(deposito.Cantidad(), 0);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("deposito_1"));
}

// La capa de datos ante nombres, textos y archivos hostiles, en los dos motores: nombres de tabla
// y de base verificados donde entran al SQL, una sola sentencia por texto, la carpeta de datos
// que falta, los errores del motor en castellano y sin valores, y los textos (comodines, números
// mal escritos, largo en caracteres, texto más largo que su columna, el carácter nulo).
#include "EntornoPrueba.h"
#include "sin_escritura.h"
#include "core/base/Entorno.h"
#include "core/base/Texto.h"
#include "core/datos/basConexiones.h"
#include "core/base/basError.h"
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>

using namespace basConexiones;

namespace {

// Runs f and turns the ErrorErp it throws into a return value, so a test can check Number and
// Description in plain expectations. When f doesn't throw, the result has Number 0, and a test
// that expects an error then fails on that number. Exceptions of other types are not caught and
// end the test as failed.
ErrorErp Falla(const std::function<void()>& f) {
    try {
        f();
    } catch (const ErrorErp& e) {
        return e;
    }
    return ErrorErp(0, QStringLiteral("(no falló)"));
}

// Fixture for the tests that run against both engines; esPostgres() tells a test which one it is
// on where the two differ in codes, files or schemas.
class EntradasHostiles : public PruebaConBase {
protected:
    // A count can't be negative, so what this really checks is that the query runs: if the table
    // had been dropped, the error from GetRs would come out instead of a false.
    bool HayCategorias() {
        return GetRs(QStringLiteral("SELECT COUNT(*) FROM Categorias")).Valor(0).toInt() >= 0;
    }
    // Counts exact matches, with the name bound as a value, so names with semicolons or characters
    // outside the basic plane need no quoting.
    qint64 Categorias(const QString& nombre) {
        return GetRs(QStringLiteral("SELECT COUNT(*) FROM Categorias WHERE Nombre = ?"), {nombre}).Valor(0).toLongLong();
    }
    // Gives an empty text when the log can't be opened, so a check that something is absent from
    // it means little without another that something is present.
    QString Log() {
        QFile f(Entorno::CarpetaLogs() + QStringLiteral("/ErroresOnline.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

TEST_P(EntradasHostiles, TablaSoloAceptaIdentificadoresYBasesConfiguradas) {
    // Each entry breaks the identifier rule in its own way: a second statement, a comment, an
    // added condition, a stray parenthesis, a dot, an empty name and a leading digit.
    const char* hostiles[] = {"Usuarios; DROP TABLE Categorias", "Usuarios--", "Usuarios WHERE 1=1", "Usuarios)", "a.b", "", "1Usuarios"};
    for (const char* t : hostiles) {
        SCOPED_TRACE(t);
        EXPECT_NE(Falla([&] { EjecutarDirecto(QStringLiteral("SELECT COUNT(*) FROM ") + Tabla("Sistema", QString::fromLatin1(t))); }).Number, 0);
        // Nothing is executed here, so the error has to come from Tabla itself and not from the
        // engine stumbling over the text.
        EXPECT_NE(Falla([&] { Tabla(QString(), QString::fromLatin1(t)); }).Number, 0);
    }
    // The DROP in the first name did not run.
    EXPECT_TRUE(HayCategorias());
    // Blanks around either part are trimmed, not rejected, and the case of the letters is kept.
    EXPECT_EQ(Tabla(" Sistema ", " Usuarios "), QStringLiteral("Sistema.Usuarios"));
    // Una base que no es de las configuradas no se registra ni se crea.
    const ErrorErp e = Falla([] { GetRs(QStringLiteral("SELECT * FROM ") + Tabla("fantasma", "Usuarios")); });
    EXPECT_EQ(e.Description, QStringLiteral("La base de datos \"fantasma\" no es una de las bases configuradas"));
    GetRs(QStringLiteral("SELECT COUNT(*) FROM Categorias"));   // una conexión nueva no adjunta ni crea nada
    // A base is a schema in PostgreSQL and a .db file in the data folder in SQLite, so the trace
    // of a created one is looked for in a different place on each engine.
    if (esPostgres())
        EXPECT_EQ(GetRs(QStringLiteral("SELECT COUNT(*) FROM information_schema.schemata WHERE schema_name = 'fantasma'"))
                      .Valor(0).toInt(), 0);
    else
        EXPECT_FALSE(QFile::exists(carpeta() + QStringLiteral("/datos/fantasma.db")));
}

TEST_P(EntradasHostiles, UnTextoSQLEsUnaSolaSentencia) {
    // This row has two uses: a semicolon inside a literal must be accepted, and the row is the
    // witness checked after the loop.
    EjecutarDirecto(QStringLiteral("INSERT INTO Categorias (Nombre) VALUES ('a;b')"));
    struct Caso {
        const char* sql;
        // True when the text has a ? and needs a value bound to it; the check has to work with and
        // without values.
        bool valores;
    };
    const Caso varias[] = {
        {"SELECT COUNT(*) FROM Sistema.Usuarios; DROP TABLE Categorias", false},
        {"SELECT COUNT(*) FROM Categorias WHERE Nombre = 'x'; DROP TABLE Categorias;", false},
        {"UPDATE Categorias SET Nombre = ?; DROP TABLE Categorias", true},
        {"SELECT 1 /* ; */ ; DELETE FROM Categorias", false},
    };
    for (const Caso& c : varias) {
        SCOPED_TRACE(c.sql);
        const Valores v = c.valores ? Valores{QStringLiteral("z")} : Valores{};
        // The same text goes through the direct call (0), the recordset (1) and a transaction (2),
        // so no way into the data layer can skip the check.
        for (int camino = 0; camino < 3; ++camino) {
            const ErrorErp e = Falla([&] {
                if (camino == 0) EjecutarDirecto(QString::fromLatin1(c.sql), v);
                else if (camino == 1) GetRs(QString::fromLatin1(c.sql), v);
                else {
                    // The error may come from Ejecutar or from Commit: Falla catches either, and
                    // the test doesn't fix which.
                    Transaccion t;
                    Ejecutar(QString::fromLatin1(c.sql), v);
                    t.Commit();
                }
            });
            // Number and wording are the same on both engines and on the three paths.
            EXPECT_EQ(e.Number, Err::Sintaxis);
            EXPECT_TRUE(e.Description.contains(QStringLiteral("más de una sentencia"))) << e.Description.toStdString();
        }
    }
    // One row proves that neither half of any text ran: the UPDATE would have renamed it to z, the
    // DELETE would have removed it and the DROP would make this query fail.
    EXPECT_EQ(Categorias("a;b"), 1);
    // Un punto y coma al final, en un texto o en un comentario no es otra sentencia.
    EXPECT_EQ(GetRs(QStringLiteral("SELECT COUNT(*) FROM Categorias WHERE Nombre = 'a;b' -- ; nada\n;")).Valor(0).toInt(), 1);
}

TEST_P(EntradasHostiles, ErroresDelMotorEnCastellanoSinSentenciaNiValores) {
    const QString motor = esPostgres() ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
    // Takes key 1 so that the first case collides with it. The test values carry the word secret,
    // so one search for that word finds a value that got into a message, whichever case it came
    // from.
    EjecutarDirecto(QStringLiteral("INSERT INTO Categorias (CategoriaId, Nombre) VALUES (1, 'secret-literal-1')"));
    struct Caso {
        const char* que;
        std::function<void()> hacer;
        int32_t numero;
        const char* comienzo;
        const char* codigo;   // del motor de la prueba, al final entre paréntesis (vacío = no lleva)
    };
    // The codes expected are the engine's own. In SQLite the duplicate key gives the extended
    // code, 1555 = 19 + 6 * 256, and not the basic 19 shared by all constraint failures. The text
    // of 51 characters has no code because its case expects a message that doesn't end with one.
    std::vector<Caso> casos = {
        {"clave duplicada",
         [] { EjecutarDirecto(QStringLiteral("INSERT INTO Categorias (CategoriaId, Nombre) VALUES (1, 'secret-literal-2')")); },
         Err::ClaveDuplicada, "El Valor Ingresado ya Existe, por favor Verifique", esPostgres() ? "23505" : "1555"},
        {"sentencia mal escrita",
         [] { GetRs(QStringLiteral("SELECT * FROM Categorias WHERE Nombre = 'secret-literal-3' AND")); },
         Err::Sintaxis, "La base de datos no pudo ejecutar la operación", esPostgres() ? "42601" : "1"},
        {"texto más largo que el campo",
         [] { EjecutarDirecto(QStringLiteral("INSERT INTO Categorias (Nombre) VALUES (?)"), {QString(51, 'x')}); },
         Err::Desborde, "El texto es más largo que el campo", ""},
    };
    if (esPostgres()) {
        // Only for PostgreSQL, since SQLite doesn't enforce the length of a VARCHAR. The text is
        // written in the statement and not bound as a value; its 22 characters exceed the 10 of
        // Codigo and the engine answers with its own code.
        casos.push_back({"texto largo escrito en la sentencia",
                         [] { EjecutarDirecto(QStringLiteral("INSERT INTO Categorias (Codigo) VALUES ('secret-literal-4-largo')")); },
                         Err::Desborde, "El texto es más largo de lo que admite el campo", "22001"});
        casos.push_back({"usuario rechazado por el servidor", [] {
                             const QString antes = strConexion;
                             const Cadena c = Cadena::Leer(antes);
                             // Driver, server and base stay the same and only the login changes,
                             // so the login is what fails. The user name also carries the word
                             // secret, to catch a message that quotes it.
                             strConexion = ArmarCadena(c.driver, c.server, QStringLiteral("usuario_secret_literal_5"),
                                                       QStringLiteral("clave"), c.database);
                             // strConexion is global and GetRs is expected to throw, so the old
                             // value is put back by a destructor; an assignment after GetRs would
                             // be skipped, and the following cases would go on with the wrong
                             // user.
                             struct Volver {
                                 QString a;
                                 ~Volver() { strConexion = a; }
                             } volver{antes};
                             GetRs(QStringLiteral("SELECT 1"));
                         },
                         Err::IngresoRechazado, "El servidor de base de datos rechazó el usuario o la clave", ""});
    }
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const ErrorErp e = Falla(c.hacer);
        EXPECT_EQ(e.Number, c.numero);
        EXPECT_TRUE(e.Description.startsWith(QString::fromUtf8(c.comienzo))) << e.Description.toStdString();
        // An empty text starts with the null character, so the cases without an engine code skip
        // this check.
        if (*c.codigo) {
            EXPECT_TRUE(e.Description.endsWith(QStringLiteral("(%1 %2)").arg(motor, c.codigo))) << e.Description.toStdString();
        }
        EXPECT_FALSE(e.Description.contains(QStringLiteral("secret"))) << e.Description.toStdString();
        // The statement must not appear either, in upper or lower case.
        EXPECT_FALSE(e.Description.contains(QStringLiteral("INSERT"), Qt::CaseInsensitive));
        // Lo que ve el usuario y lo que queda en el registro de errores.
        dialogos().Limpiar();
        basError::ManejarError(e, QStringLiteral("FrmPrueba.cmdAceptar_Click"), 7);
        // The dialogs were cleared just before, so the one counted belongs to this error. With
        // ASSERT, a missing dialog stops the test before first() is called on an empty list.
        ASSERT_EQ(dialogos().Textos().size(), 1);
        EXPECT_FALSE(dialogos().Textos().first().contains(QStringLiteral("secret")));
    }
    // Read once after the loop, so it covers what all the cases wrote.
    const QString log = Log();
    EXPECT_FALSE(log.contains(QStringLiteral("secret"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("LINE 1")));
    // Shows that the log was read and has the errors, which gives the two absences above their
    // meaning. It also checks that the engine's code is kept for diagnosis.
    EXPECT_TRUE(log.contains(QStringLiteral("(%1 %2)").arg(motor, esPostgres() ? "23505" : "1555"))) << log.toStdString();
    EXPECT_EQ(basError::Mensajes(12).isEmpty(), false);
}

TEST_P(EntradasHostiles, SinPermisoDeEscrituraElMensajeLoDice) {
    EXPECT_TRUE(HayCategorias());   // las bases ya están creadas
    // Lives until the end of the test, so both the read and the INSERT below run with writing
    // taken away.
    SinEscritura sin(esPostgres(), carpeta() + "/datos", QString(), "Categorias");
    // Where the restriction can't be applied the INSERT would simply work, so the test is skipped
    // and not failed.
    if (!sin.Lista()) GTEST_SKIP() << "este sistema de archivos no admite chattr +i";
    EXPECT_TRUE(HayCategorias());   // se lee
    const ErrorErp e = Falla([] { EjecutarDirecto(QStringLiteral("INSERT INTO Categorias (Nombre) VALUES ('secret')")); });
    EXPECT_EQ(e.Number, Err::SinPermiso);
    EXPECT_TRUE(e.Description.startsWith(QStringLiteral("No hay permiso para escribir en la base de datos"))) << e.Description.toStdString();
    EXPECT_FALSE(e.Description.contains(QStringLiteral("secret")));
}

TEST_P(EntradasHostiles, FiltroYBusquedaConComodinesYNumerosMalEscritos) {
    for (const char* n : {"OBRAS", "ORO 100%", "Otro", "PLATA"})
        EjecutarDirecto(QStringLiteral("INSERT INTO Categorias (Nombre, Codigo) VALUES (?, ?)"), {QString::fromLatin1(n), QStringLiteral("1")});
    Recordset rs = GetRs(QStringLiteral("SELECT CategoriaId, Nombre FROM Categorias ORDER BY Nombre"));
    struct Caso {
        const char* criterio;
        int filas;
    };
    // Both * and % stand for any run of characters, and case is ignored: '%RO%' finds ORO 100% and
    // also Otro. 'o.ro' would find Otro if the dot reached a regular expression as it is.
    const Caso casos[] = {
        {"Nombre LIKE 'O*'", 3}, {"Nombre LIKE 'O%'", 3}, {"Nombre LIKE '%RO%'", 2}, {"Nombre LIKE '*100%'", 1},
        {"Nombre LIKE 'o.ro'", 0},   // el punto no es un comodín
        {"Nombre LIKE 'OR_'", 0},    // el guion bajo tampoco
        {"CategoriaId >= 1", 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.criterio);
        // Each filter replaces the one before and doesn't narrow it further: the last case finds 4
        // rows right after one that found 0.
        rs.SetFilter(QString::fromLatin1(c.criterio));
        EXPECT_EQ(rs.RecordCount(), c.filas);
    }
    // An empty criterion removes the filter, and MoveFirst makes the search start from a known
    // row.
    rs.SetFilter(QString());
    rs.MoveFirst();
    rs.Find(QStringLiteral("Nombre LIKE 'P%'"));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Valor("Nombre").toString(), QStringLiteral("PLATA"));
    // A badly written number is an error and is not cut at its last valid digit: 1.2.3 must not be
    // read as 1.2. SetFilter and Find give the same number for it.
    for (const char* malo : {"CategoriaId >= 1.2.3", "CategoriaId = 1..", "CategoriaId < ."}) {
        SCOPED_TRACE(malo);
        EXPECT_EQ(Falla([&] { rs.SetFilter(QString::fromLatin1(malo)); }).Number, 3001);
        EXPECT_EQ(Falla([&] { rs.Find(QString::fromLatin1(malo)); }).Number, 3001);
    }
}

TEST_P(EntradasHostiles, LosLargosSeCuentanEnCaracteresYNadaPasaElDeSuColumna) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");   // fuera del plano básico: dos unidades UTF-16
    // They take 60 and 100 UTF-16 units. A limit counted with QString::size() would reject both in
    // a column of 50, though they have 30 and 50 characters.
    const QString treinta = emoji.repeated(30), cincuenta = emoji.repeated(50);
    EXPECT_EQ(Texto::Caracteres(treinta), 30);
    // The text has 3 characters in 4 units. Cutting at 2 units would leave half of the surrogate
    // pair; cutting at 2 characters keeps it whole.
    EXPECT_EQ(Texto::Cortar(QStringLiteral("a") + emoji + QStringLiteral("b"), 2), QStringLiteral("a") + emoji);
    EXPECT_EQ(Texto::Cortar(emoji.repeated(3), 1), emoji);
    // Entran por sentencia y por recordset: 30 y 50 caracteres en un VARCHAR(50).
    for (const QString& t : {treinta, cincuenta}) {
        EjecutarDirecto(QStringLiteral("INSERT INTO Categorias (Nombre) VALUES (?)"), {t});
        // The comparison is with the full text, so one row means it was stored complete and came
        // back equal.
        EXPECT_EQ(Categorias(t), 1);
        // The condition is never true, so the recordset brings the columns and no rows; the new
        // row is only assigned here and not sent to the base.
        Recordset rs = GetRs(QStringLiteral("SELECT * FROM Categorias WHERE 1 = 0"), {}, true);
        rs.AddNew();
        EXPECT_NO_THROW(rs("Nombre") = t);
    }
    // Uno más no entra, igual en los dos motores y por cualquier camino.
    struct Caso {
        const char* camino;
        QString texto;
    };
    // Each text is one character over the 50: 51 letters, 50 emojis and a letter (101 units), or
    // 51 emojis (102 units).
    const Caso largos[] = {{"alta", QString(51, 'x')}, {"alta", cincuenta + QStringLiteral("x")}, {"cambio", QString(51, 'x')},
                           {"recordset", QString(51, 'x')}, {"transaccion", cincuenta + emoji}};
    for (const Caso& c : largos) {
        SCOPED_TRACE(c.camino);
        const ErrorErp e = Falla([&] {
            // Copied into a QByteArray so that == compares the contents; between two const char*
            // it would compare pointers.
            const QByteArray camino(c.camino);
            // Nombre changes place among the statements: first with a literal after it, in a SET,
            // and second behind Codigo. The limit applied must be that of the column each ?
            // belongs to, not one taken from its position.
            if (camino == "alta") EjecutarDirecto(QStringLiteral("INSERT INTO Categorias (Nombre, Codigo) VALUES (?, '1')"), {c.texto});
            else if (camino == "cambio") EjecutarDirecto(QStringLiteral("UPDATE Categorias SET Nombre = ? WHERE 1 = 1"), {c.texto});
            else if (camino == "recordset") {
                Recordset rs = GetRs(QStringLiteral("SELECT * FROM Categorias WHERE 1 = 0"), {}, true);
                rs.AddNew();
                // The error comes on assigning the value, without waiting for the row to be sent
                // to the base.
                rs("Nombre") = c.texto;
            } else {
                Transaccion t;
                Ejecutar(QStringLiteral("INSERT INTO Categorias (Codigo, Nombre) VALUES (?, ?)"), {QStringLiteral("2"), c.texto});
                t.Commit();
            }
        });
        EXPECT_EQ(e.Number, Err::Desborde);
        EXPECT_TRUE(e.Description.contains(QStringLiteral("(50 caracteres como máximo)"))) << e.Description.toStdString();
        EXPECT_EQ(Categorias(c.texto), 0);
    }
    // El código (VARCHAR(10)) también, aunque venga con el nombre en otra posición.
    EXPECT_EQ(Falla([] { EjecutarDirecto(QStringLiteral("INSERT INTO Sistema.Menu (Nombre, NombreReal) VALUES (?, ?)"),
                                         {QStringLiteral("m"), QString(300, 'y')}); }).Number,
              Err::Desborde);
}

TEST_P(EntradasHostiles, UnCaracterNuloSeRechazaEnLosDosMotores) {
    // QString keeps its length apart, so this has 13 characters with the null in sixth place. Code
    // that stops at the null would see only "antes".
    const QString conNulo = QStringLiteral("antes") + QChar(0) + QStringLiteral("despues");
    for (int camino = 0; camino < 2; ++camino) {
        SCOPED_TRACE(camino);
        const ErrorErp e = Falla([&] {
            if (camino == 0) EjecutarDirecto(QStringLiteral("INSERT INTO Categorias (Nombre) VALUES (?)"), {conNulo});
            else {
                Recordset rs = GetRs(QStringLiteral("SELECT * FROM Categorias WHERE 1 = 0"), {}, true);
                rs.AddNew();
                // This path goes on to UpdateBatch and Commit, so the rejection may come at any of
                // these steps as long as it has the expected number and text.
                rs("Nombre") = conNulo;
                Transaccion t;
                rs.UpdateBatch();
                t.Commit();
            }
        });
        EXPECT_EQ(e.Number, Err::Negocio);
        EXPECT_TRUE(e.Description.startsWith(QStringLiteral("El texto contiene un carácter nulo"))) << e.Description.toStdString();
    }
    // The pattern also finds a row cut at the null, with just "antes", which a search for the
    // whole text would miss.
    EXPECT_EQ(GetRs(QStringLiteral("SELECT COUNT(*) FROM Categorias WHERE Nombre LIKE 'antes%'")).Valor(0).toInt(), 0);
    // En una búsqueda el mensaje no habla de grabar.
    const ErrorErp e = Falla([&] { GetRs(QStringLiteral("SELECT * FROM Categorias WHERE Nombre = ?"), {conNulo}); });
    EXPECT_EQ(e.Number, Err::Negocio);
    EXPECT_TRUE(e.Description.startsWith(QStringLiteral("El texto contiene un carácter nulo"))) << e.Description.toStdString();
    EXPECT_FALSE(e.Description.contains(QStringLiteral("grabar"))) << e.Description.toStdString();
}

// GoogleTest runs the TEST_P of a suite only once it has been instantiated with its parameters;
// without this line the tests above would not run.
ERP_INSTANCIAR_MOTORES(EntradasHostiles);

// ---- archivos de SQLite

class ArchivosSQLite : public PruebaBase {
protected:
    void SetUp() override {
        PruebaBase::SetUp();
        // Only registers the base. No connection is set here: each test chooses its folder with
        // Usar.
        RegistrarBase(QString::fromLatin1(BasesPrueba::Empresa), QStringLiteral("empresa"));
    }
    void TearDown() override {
        // Connections are closed before the parent's cleanup, and the global connection text is
        // emptied so that the next test doesn't inherit this one's folder.
        CerrarConexiones();
        strConexion.clear();
        PruebaBase::TearDown();
    }
    // Points the data layer at a folder (the server, in SQLite) and a base. Open connections are
    // closed first, so that the next query opens with the new values; nothing is opened here,
    // which is why the tests expect the errors from GetRs.
    void Usar(const QString& servidor, const QString& base) {
        CerrarConexiones();
        strConexion = ArmarCadena(QStringLiteral("SQLite"), servidor, QString(), QString(), base);
        strBaseEmpresa = base;
    }
};

TEST_F(ArchivosSQLite, UnaCarpetaConfiguradaQueNoExisteSeInformaSinLlenarla) {
    // Two levels are missing, servidor and no_montada, so that the checks below also notice a
    // parent folder created on the way.
    const QString noMontada = carpeta() + QStringLiteral("/servidor/no_montada");
    Usar(noMontada, QString::fromLatin1(BasesPrueba::Empresa));
    const ErrorErp e = Falla([] { GetRs(QStringLiteral("SELECT * FROM Parametros")); });
    EXPECT_EQ(e.Number, Err::RutaInvalida);
    EXPECT_TRUE(e.Description.startsWith(QStringLiteral("No se encuentra la carpeta de datos \"") + noMontada)) << e.Description.toStdString();
    EXPECT_FALSE(QDir(noMontada).exists());
    EXPECT_FALSE(QDir(carpeta() + QStringLiteral("/servidor")).exists());
    // La demostración sí crea su carpeta y sus bases en el primer inicio.
    RegistrarBase(QStringLiteral("DEMO"), QStringLiteral("empresa"));
    RegistrarBase(QStringLiteral("DEMO"), QStringLiteral("demostracion"));
    // Same folder, still missing: what changes from the first half is the base, which is also
    // registered as demostracion.
    Usar(noMontada, QStringLiteral("DEMO"));
    EXPECT_NO_THROW(GetRs(QStringLiteral("SELECT * FROM Parametros")));
    // The file takes the name of the base in lower case.
    EXPECT_TRUE(QFile::exists(noMontada + QStringLiteral("/demo.db")));
}

TEST_F(ArchivosSQLite, LosSuperDiariosQueDejoUnCorteSeBorranSiNingunOtroProgramaTieneLasBases) {
    // Una carpeta con la base de la empresa, otra base y el super-diario de una transacción sobre
    // varios archivos que quedó de un programa cortado.
    auto preparar = [&](const QString& datos) {
        QDir().mkpath(datos);
        // The files are left with zero bytes, which SQLite accepts as an empty database.
        for (const char* archivo : {"/empresa.db", "/otra.db"}) {
            QFile f(datos + QString::fromLatin1(archivo));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // SQLite names a super-journal after the main file, with -mj and hexadecimal digits, and
        // keeps in it the paths of the journals of the transaction.
        QFile mj(datos + QStringLiteral("/empresa.db-mj4F1A2B3C"));
        EXPECT_TRUE(mj.open(QIODevice::WriteOnly));
        mj.write("/datos/empresa.db-journal");
    };
    // Otro programa tiene tomada una de las bases: el super-diario puede ser suyo y queda.
    const QString tomada = carpeta() + QStringLiteral("/tomada");
    preparar(tomada);
    {
        // It has a connection name of its own, so it acts as another program and doesn't touch the
        // connections of the data layer.
        QSqlDatabase otro = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("otro_programa"));
        otro.setDatabaseName(tomada + QStringLiteral("/otra.db"));
        ASSERT_TRUE(otro.open());
        QSqlQuery q(otro);
        // IMMEDIATE takes the write lock at once; a plain BEGIN would take none until the first
        // access. The lock is on otra.db and not on the company's base, so looking only at
        // empresa.db would not be enough to keep the super-journal.
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        Usar(tomada, QString::fromLatin1(BasesPrueba::Empresa));
        // The lock of the other program must not prevent opening the folder and reading; only the
        // cleaning is left undone.
        EXPECT_NO_THROW(GetRs(QStringLiteral("SELECT * FROM Parametros")));
        EXPECT_TRUE(QFile::exists(tomada + QStringLiteral("/empresa.db-mj4F1A2B3C")));
        q.exec(QStringLiteral("ROLLBACK"));
        // The query is released before closing, and the block ends before removeDatabase: Qt
        // requires that no query or copy of the connection remain when it is removed.
        q = QSqlQuery();
        otro.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("otro_programa"));
    // Nadie más las tiene: se borra al abrir la carpeta, y las bases quedan como estaban.
    const QString libre = carpeta() + QStringLiteral("/libre");
    preparar(libre);
    Usar(libre, QString::fromLatin1(BasesPrueba::Empresa));
    EXPECT_NO_THROW(GetRs(QStringLiteral("SELECT * FROM Parametros")));
    EXPECT_FALSE(QFile::exists(libre + QStringLiteral("/empresa.db-mj4F1A2B3C")));
    // Only the super-journal goes; the other base in the folder is still there.
    EXPECT_TRUE(QFile::exists(libre + QStringLiteral("/otra.db")));
}

TEST_F(ArchivosSQLite, UnArchivoDanadoSeInformaComoTal) {
    QDir().mkpath(carpeta() + QStringLiteral("/datos"));
    {
        // The inner block closes the file, so its contents are on disk before the data layer opens
        // it.
        QFile f(carpeta() + QStringLiteral("/datos/empresa.db"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A SQLite file starts with a fixed header, which these bytes don't have, so the engine
        // answers with code 26, "not a database". An empty file would not do, since it is taken as
        // a new base.
        f.write(QByteArray(8192, 'Z'));
    }
    Usar(carpeta() + QStringLiteral("/datos"), QString::fromLatin1(BasesPrueba::Empresa));
    const ErrorErp e = Falla([] { GetRs(QStringLiteral("SELECT * FROM Parametros")); });
    EXPECT_EQ(e.Number, Err::ArchivoDanado);
    EXPECT_TRUE(e.Description.startsWith(QStringLiteral("El archivo de la base de datos está dañado"))) << e.Description.toStdString();
    EXPECT_TRUE(e.Description.endsWith(QStringLiteral("(SQLite 26)"))) << e.Description.toStdString();
}

} // namespace

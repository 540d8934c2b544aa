// La copia de los movimientos de cuenta corriente del sistema anterior a la empresa central: la base
// de origen por su propia conexión (la de la empresa no cambia), las filas que se toman y cómo se
// escriben, la base que no responde y el corte con "Cancelar".
#include "EntornoPrueba.h"
#include "core/ayudas/Progreso.h"
#include "core/datos/basConexiones.h"
#include "reports/ConfigCorreo.h"
#include "tools/MigracionCtaCte.h"
#include <QSqlDatabase>
#include <QSqlQuery>

using basConexiones::GetRs;

namespace {

// Fixture that builds a small source database and points the migration settings at it. The tests
// then run the copy and look at three places: the central table, the company's own table and the
// dialogs.
class MigracionCuentas : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        // With another engine no source base is built, so the tests must check the engine before
        // they rely on one.
        if (GetParam().motor != basConexiones::Motor::SQLite) return;
        // La base del sistema anterior: un archivo SQLite al lado de los de la empresa.
        const QString carpeta = QFileInfo(basConexiones::ArchivoSQLite(QString())).absolutePath();
        {
            // A connection with its own name, so the default one is not replaced. The inner block
            // destroys db and q before removeDatabase, which Qt requires to release the connection
            // cleanly.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "anterior");
            db.setDatabaseName(carpeta + "/anterior.db");
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            // Five movements, two of them to be copied. Client 7 is complete and client 8 is full
            // of nulls. The three of client 9 are left out: one for account 11110001, one for
            // being annulled and one for its instalment amount of 5.
            for (const char* s : {"CREATE TABLE tipocc (tcc_codigo INTEGER, letra VARCHAR(1))",
                                  "CREATE TABLE movcc (mov_client INTEGER, mov_fecemi DATETIME, mov_tipmov INTEGER, mov_total NUMERIC, mov_fecven DATETIME,"
                                  " mov_ptovta INTEGER, mov_numero INTEGER, mov_cancel INTEGER, mov_detall VARCHAR(50), mov_cotiza NUMERIC,"
                                  " mov_ctacon INTEGER, mov_contad INTEGER, mov_impcuo NUMERIC, mov_anulad INTEGER)",
                                  "INSERT INTO tipocc VALUES (1, 'A'), (2, NULL)",
                                  "INSERT INTO movcc VALUES (7, '2019-03-05 00:00:00', 1, 1500.25, '2019-04-05 00:00:00', 3, 44, 1, 'FACTURA', NULL, 1, 0, NULL, 0)",
                                  "INSERT INTO movcc VALUES (8, NULL, 2, -200, NULL, 1, NULL, 0, 'RECIBO', 2.5, 1, 0, 0, 0)",
                                  "INSERT INTO movcc VALUES (9, '2019-03-05 00:00:00', 1, 10, NULL, 1, 1, 0, 'CAJA', NULL, 11110001, 0, NULL, 0)",
                                  "INSERT INTO movcc VALUES (9, '2019-03-05 00:00:00', 1, 10, NULL, 1, 1, 0, 'ANULADO', NULL, 1, 0, NULL, 1)",
                                  "INSERT INTO movcc VALUES (9, '2019-03-05 00:00:00', 1, 10, NULL, 1, 1, 0, 'CUOTA', NULL, 1, 0, 5, 0)"})
                ASSERT_TRUE(q.exec(QString::fromLatin1(s))) << s;
            db.close();
        }
        QSqlDatabase::removeDatabase("anterior");
        FijarInstalacion("MigracionDriver", "SQLite");
        // Folder and base name are separate settings; together they lead to the anterior.db
        // created above.
        FijarInstalacion("MigracionServidor", carpeta);
        FijarInstalacion("MigracionBase", "anterior");
        FijarInstalacion("MigracionUsuario", "sa");
        // The password is stored sealed, and the connection string must carry it opened, which the
        // first test checks.
        FijarInstalacion("MigracionClave", ConfigCorreo::Sellar("secreta"));
    }
    void TearDown() override {
        // The script is a local variable of a test. Clearing the pointer here as well covers a
        // test that ends early and would leave it dangling.
        Progreso::Guionar(nullptr);
        PruebaConSistema::TearDown();
    }
    // The qualified name of CtaCte in the central base. Plain CtaCte, without it, is the company's
    // own table.
    static QString Destino() { return basConexiones::Tabla(MigracionCtaCte::BaseCentral, "CtaCte"); }
};

TEST_P(MigracionCuentas, CopiaLosMovimientosALaCentralSinCambiarLaConexionDeLaEmpresa) {
    if (GetParam().motor != basConexiones::Motor::SQLite) GTEST_SKIP() << "la base de origen de la prueba es un archivo SQLite";
    const QString antes = basConexiones::strConexion;
    EXPECT_TRUE(MigracionCtaCte::CadenaOrigen().contains("PWD=secreta"));
    QStringList avisos;
    // The callback receives the running count as text, once for each row copied: "1" and then "2".
    MigracionCtaCte::CopiarConProgreso([&](const QString& t) { avisos << t; });
    EXPECT_EQ(basConexiones::strConexion, antes);
    EXPECT_EQ(avisos, (QStringList{"1", "2"}));
    // The columns are named so that the positions used below are fixed: 1 is the date, 3 the
    // amount, 4 DH, 7 the letter and 12 the rate.
    Recordset r = GetRs(QStringLiteral("SELECT ClienteId, Fecha, NroAsiento, Importe, DH, Saldo, Fvto, Letra, Prefijo, Nro, Cancelado, Detalle, Cotizacion "
                                       "FROM %1 ORDER BY ClienteId").arg(Destino()));
    ASSERT_EQ(r.RecordCount(), 2);
    EXPECT_EQ(r.Valor(1).toDate(), QDate(2019, 3, 5));
    EXPECT_EQ(r.Valor(2).toInt(), 1);
    EXPECT_EQ(Importe::Desde(r.Valor(3)).Texto(2), "1500.25");
    EXPECT_EQ(r.Valor(4).toInt(), 1);
    // The letter is not in the movement: it comes from tipocc by the movement type, 1 giving "A".
    EXPECT_EQ(r.Valor(7).toString(), "A");
    EXPECT_EQ(r.Valor(10).toInt(), 1);
    // A null rate is written as 1, while the 2.5 of the second row is kept.
    EXPECT_EQ(Importe::Desde(r.Valor(12)), Importe(1));
    r.MoveNext();
    // A null issue date is written as 1 January 1900.
    EXPECT_EQ(r.Valor(1).toDate(), QDate(1900, 1, 1));
    // The amount is stored without its sign, and DH carries it: -200 becomes 200 with DH 0, and
    // the positive 1500.25 has DH 1.
    EXPECT_EQ(Importe::Desde(r.Valor(3)), Importe(200));
    EXPECT_EQ(r.Valor(4).toInt(), 0);
    EXPECT_EQ(r.Valor(7).toString(), "");
    EXPECT_EQ(r.Valor(9).toInt(), 0);
    EXPECT_EQ(Importe::Desde(r.Valor(12)).Texto(1), "2.5");
    // La segunda vez muestra la primera fila que ya estaba, como control.
    dialogos().Limpiar();
    MigracionCtaCte::CopiarConProgreso({});
    EXPECT_EQ(dialogos().Textos(), QStringList{"7,'05/03/2019',1,1,1500.25,1"});
    // The notice does not stop the copy: the two rows are written again, giving 4.
    EXPECT_EQ(GetRs(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Destino())).Valor(0).toInt(), 4);
    // La empresa no recibió nada.
    EXPECT_EQ(GetRs("SELECT COUNT(*) FROM CtaCte").Valor(0).toInt(), 0);
}

TEST_P(MigracionCuentas, SinBaseDeOrigenOCanceladaNoEscribeNada) {
    if (GetParam().motor == basConexiones::Motor::SQLite) {
        Progreso::Guion g;
        // Cancels at the second step, when the first of the two rows has already been through, so
        // finding 0 rows shows that it was undone.
        g.cancelarEnPaso = 2;
        Progreso::Guionar(&g);
        MigracionCtaCte::CopiarConProgreso({});
        EXPECT_TRUE(g.cancelado);
        // Detached before g goes out of scope, as Progreso holds a pointer to it.
        Progreso::Guionar(nullptr);
        // The central base's name has to lead to a registered base before Destino() is used in the
        // query.
        basConexiones::RegistrarBase(MigracionCtaCte::BaseCentral, "empresa");
        EXPECT_EQ(GetRs(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Destino())).Valor(0).toInt(), 0);
    }
    const QString antes = basConexiones::strConexion;
    // This part runs on each engine. The failed connection must end in one message, with no
    // exception and with the company's connection string unchanged.
    FijarInstalacion("MigracionBase", "no_existe");
    dialogos().Limpiar();
    MigracionCtaCte::CopiarConProgreso({});
    EXPECT_EQ(dialogos().Textos(), QStringList{"No se pudo conectar con la base de origen"});
    EXPECT_EQ(basConexiones::strConexion, antes);
    // SQLite creates a file when it opens one that does not exist, so the migration has to detect
    // the absence without leaving an empty base behind.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(basConexiones::ArchivoSQLite(QString())).absolutePath() + "/no_existe.db"));
}

ERP_INSTANCIAR_MOTORES(MigracionCuentas);

} // namespace

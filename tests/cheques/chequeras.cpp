// Las chequeras: los números libres que ofrecen a la carga de cheques propios y la pantalla
// "Chequeras" (alta con la cuenta bancaria, grilla por descripción y primer número, borrado).
#include "cheques_prueba.h"
#include "cheques/FrmChequeras.h"
#include "cheques/clsChequeras.h"
#include "core/ayudas/Ayudas_Gral.h"
#include "platform/Grilla.h"
#include <QCheckBox>
#include <QPointer>
#include <QTabWidget>
#include <QtTest/QTest>

using namespace basConexiones;
using namespace PantallaPrueba;

namespace {

// Checks which cheque numbers remain free and how the screen creates and removes a chequera. The
// static helpers write rows straight into Chequeras and CarteraCheques, and the first test then
// compares what clsChequeras::NumerosLibres returns for one account. The second test goes through
// FrmChequeras, reads the saved row back from the table and asks NumerosLibres again, so screen,
// table and free numbers must agree after both the insert and the deletion.
class Chequeras : public PruebaCheques {
protected:
    void SetUp() override {
        PruebaCheques::SetUp();
        otroBanco = crearCuenta(CuentaPrueba("01010104", "BANCO CREDICOOP CTA CTE").trabajaCon("BCO"));
    }
    // The name is fixed to 'X', so a test that looks at names has to update it afterwards. The
    // defaults, in use and not deleted, give a chequera that does offer its numbers.
    static void chequera(qint64 cuenta, qint64 desde, qint64 hasta, int activa = 1, int borrado = 0) {
        EjecutarDirecto(QStringLiteral("INSERT INTO Chequeras (Nombre, CuentaContableid, Desde, Hasta, Activa, borrado) VALUES ('X', ?, ?, ?, ?, ?)"),
                        {cuenta, desde, hasta, activa, borrado});
    }
    // Only the account and the number vary. The number is bound as text, so leading zeros and
    // blanks reach the database as the test wrote them.
    static void chequePropio(qint64 cuenta, const QString& nro) {
        EjecutarDirecto(QStringLiteral("INSERT INTO CarteraCheques (Nro, MovCajaId, CarteraChequeEstadoId, CuentaContableId, NroCheque, "
                                       "Importe, borrado) VALUES (1, 0, 1, ?, ?, 10, 0)"),
                        {cuenta, nro});
    }
    // Both ends are included and the result keeps ascending order: rango(101, 110, {103, 107})
    // gives eight texts, 101, 102, 104, 105, 106, 108, 109 and 110.
    static QStringList rango(int desde, int hasta, const QList<int>& sin = {}) {
        QStringList l;
        for (int n = desde; n <= hasta; ++n)
            if (!sin.contains(n)) l << QString::number(n);
        return l;
    }
    qint64 otroBanco = 0;
};

TEST_P(Chequeras, OfrecenLosNumerosDeSusRangosQueNingunChequeDeLaCuentaLleva) {
    struct Caso {
        const char* nombre;
        // Receives the account that is queried and a second one, so a case can place rows that
        // must not affect the answer.
        std::function<void(qint64 cuenta, qint64 otra)> preparar;
        QStringList libres;
    };
    const std::vector<Caso> casos = {
        {"101 a 110 con 103 y 107 guardados",
         [](qint64 c, qint64) {
             chequera(c, 101, 110);
             chequePropio(c, "103");
             chequePropio(c, "107");
         },
         rango(101, 110, {103, 107})},
        {"una chequera fuera de uso no ofrece", [](qint64 c, qint64) { chequera(c, 101, 110, 0); }, {}},
        {"una chequera borrada no ofrece", [](qint64 c, qint64) { chequera(c, 101, 110, 1, 1); }, {}},
        {"dos en uso: primero los de la primera",
         [](qint64 c, qint64) {
             // The higher range is inserted first on purpose. The expected list starts at 500,
             // which shows that the numbers are not sorted across chequeras.
             chequera(c, 500, 502);
             chequera(c, 101, 103);
         },
         rango(500, 502) + rango(101, 103)},
        {"un número usado en otra cuenta sigue libre",
         [](qint64 c, qint64 otra) {
             chequera(c, 101, 103);
             chequePropio(otra, "102");
         },
         rango(101, 103)},
        {"el número se compara como texto",
         [](qint64 c, qint64) {
             chequera(c, 8, 11);
             // In the range 8 to 11, "09" does not use up 9 because the texts differ, while " 10 "
             // does use up 10 because the surrounding blanks do not count. That leaves 8, 9 and
             // 11.
             chequePropio(c, "09");
             chequePropio(c, " 10 ");
         },
         QStringList{"8", "9", "11"}},
        {"todos usados: ninguno",
         [](qint64 c, qint64) {
             chequera(c, 101, 102);
             chequePropio(c, "101");
             chequePropio(c, "102");
         },
         {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // All the cases share one database and one account, so both tables are emptied first.
        // Otherwise the ranges and used numbers of an earlier case would mix into the next result.
        EjecutarDirecto(QStringLiteral("DELETE FROM Chequeras"));
        EjecutarDirecto(QStringLiteral("DELETE FROM CarteraCheques"));
        caso.preparar(galicia, otroBanco);
        EXPECT_EQ(clsChequeras::NumerosLibres(galicia), caso.libres);
    }
}

TEST_P(Chequeras, LaPantallaDaDeAltaConLaCuentaElegidaYBorrarLaSacaDeLaGrillaYDeLosNumeros) {
    // A chequera of another bank exists before the screen opens, so the form has a record to show
    // and the grid later has a second row to compare with.
    chequera(otroBanco, 1, 50);
    // No condition is needed because this is the only row in the table at this point.
    EjecutarDirecto(QStringLiteral("UPDATE Chequeras SET Nombre = 'BANCO CREDICOOP CTA CTE'"));
    auto* w = new FrmChequeras();
    QPointer<FrmChequeras> vivo(w);
    Activar(w);
    const FormularioABM& f = w->Form();
    EXPECT_EQ(w->windowTitle(), "Chequeras");
    EXPECT_EQ(f.TxtBuscar[0]->text(), "01010104") << "la cuenta se muestra por su código";

    // The same button has two roles: this press starts the new record, and the later press, with
    // the state on "Agregando...", saves it.
    Pulsar(f.CmdABM[0]);
    ASSERT_EQ(f.lblEstado->text(), "Agregando...");
    // La cuenta bancaria: la descripción toma su nombre y el cuadro muestra su código.
    const BusquedaVista vista = ContestarBusqueda(1, [&] {
        f.TxtBuscar[0]->setFocus();
        QTest::keyClick(f.TxtBuscar[0], Qt::Key_B);
    });
    ASSERT_TRUE(vista.abrio);
    // ContestarBusqueda counts rows from 1 and the list from 0, hence i + 1. A result of -1 means
    // the bank was not offered, and the assertion below stops the test before a wrong row is
    // chosen.
    const int fila = [&] {
        for (int i = 0; i < vista.filas.size(); ++i)
            if (vista.filas[i].contains(QStringLiteral("BANCO GALICIA CTA CTE"))) return i + 1;
        return -1;
    }();
    ASSERT_GT(fila, 0);
    ContestarBusqueda(fila, [&] {
        f.TxtBuscar[0]->setFocus();
        QTest::keyClick(f.TxtBuscar[0], Qt::Key_B);
    });
    EXPECT_EQ(f.TxtData[1]->text(), "BANCO GALICIA CTA CTE");
    EXPECT_EQ(f.TxtBuscar[0]->text(), "01010103");
    Activar(w);
    Tipear(f.TxtData[2], "101");
    Tipear(f.TxtData[3], "110");
    // The click goes near the left edge at mid height, where the box itself is drawn, instead of
    // the centre of a possibly wide control.
    QTest::mouseClick(f.ChkData[0], Qt::LeftButton, {}, QPoint(5, f.ChkData[0]->height() / 2));
    Pulsar(f.CmdABM[0]);
    ASSERT_EQ(f.lblEstado->text(), "Consultando...") << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(FilasTexto(GetRs(QStringLiteral("SELECT * FROM Chequeras WHERE Desde = 101")), {"Nombre", "CuentaContableid", "Hasta", "Activa"}),
              QStringList{QStringLiteral("BANCO GALICIA CTA CTE|%1|110|1").arg(galicia)});
    Grilla* g = w->FgrData();
    // Three rows are the heading, row 0, plus the two chequeras.
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ((QStringList{g->TextMatrix(1, 1), g->TextMatrix(2, 1)}), (QStringList{"BANCO CREDICOOP CTA CTE", "BANCO GALICIA CTA CTE"}));
    EXPECT_EQ(g->TextMatrix(2, 2), "01010103");
    // Columns 0 and 2 have no width, yet their cells keep their text: the account code was just
    // read from column 2.
    EXPECT_EQ((QList<int>{g->ColWidth(0), g->ColWidth(1), g->ColWidth(2), g->ColWidth(3), g->ColWidth(4), g->ColWidth(5)}),
              (QList<int>{0, 4000, 0, 1500, 1500, 500}));
    EXPECT_EQ(clsChequeras::NumerosLibres(galicia), rango(101, 110));

    // "&Borrar" la marca borrada: sale de la grilla y no ofrece números.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    // The affirmative answer is queued before this press because the question appears while the
    // press is being handled.
    Pulsar(f.CmdABM[2]);
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT borrado FROM Chequeras WHERE Desde = 101")).toInt(), 1);
    // The row stays in the table with borrado set to 1, so the count is still 2 while the grid
    // drops to the heading and one chequera.
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM Chequeras")).toInt(), 2);
    ASSERT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 1), "BANCO CREDICOOP CTA CTE");
    EXPECT_TRUE(clsChequeras::NumerosLibres(galicia).isEmpty());
    w->close();
}

} // namespace

// A TEST_P body runs only for the parameters of an instantiation, so without this line none of the
// tests above would be executed.
ERP_INSTANCIAR_MOTORES(Chequeras);

// La consulta de cheques: la grabación que corrige el renglón del comprobante, el cambio de estado,
// la grilla de cheques recientes, la búsqueda de cheques en cartera y la pantalla "Modicar Cheques".
#include "cheques_prueba.h"
#include "ExportadoPrueba.h"
#include "cheques/ClsChequesUp.h"
#include "cheques/FrmChequesUp.h"
#include "cheques/FrmResumenCheques.h"
#include "core/base/AjusteTextos.h"
#include "core/base/Entorno.h"
#include "core/base/Formato.h"
#include "core/sesion/Opciones.h"
#include <QApplication>
#include <QCheckBox>
#include "platform/Grilla.h"
#include "reports/GrabadorReportes.h"
#include "ReportesPrueba.h"
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QtTest/QTest>
#include <algorithm>

using namespace basConexiones;
using namespace PantallaPrueba;

namespace {

// Shared ground for the tests below: four static helpers that write vouchers, voucher lines and
// cheques with direct SQL, so the classes under test find rows they did not produce themselves,
// plus a reader for one voucher line. Build rows in the order voucher, line, cheque, since lines
// and cheques store the key of the voucher.
class ConsultaCheques : public PruebaCheques {
protected:
    /// Un comprobante de caja (tipo 1 orden de pago, 2 recibo) con su parte o su encabezado.
    static qint64 comprobante(int tipo, qint64 prefijo, qint64 nro, const QVariant& cliente, const QString& encabezado = QString()) {
        // The voucher is dated 01/03/2024 whatever the test. Tests that need a different date,
        // such as a delivery on 15/03, update MovCaja afterwards. Passing a null client together
        // with an Encabezado gives the voucher with no party.
        EjecutarDirecto(QStringLiteral("INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, Fecha, ClienteId, Encabezado) VALUES (?, ?, ?, ?, ?, ?)"),
                        {tipo, prefijo, nro, QDateTime(QDate(2024, 3, 1), QTime(0, 0)), cliente, encabezado});
        // The new key is read back as the highest one in the table, which holds while keys grow
        // and nobody else inserts in between.
        return ValorConsulta(QStringLiteral("SELECT MAX(MovCajaId) FROM MovCaja")).toLongLong();
    }
    /// Un renglón de un comprobante con un cheque.
    static qint64 renglon(qint64 movCaja, const QString& nroCheque, qint64 cuenta, const Importe& haber) {
        // The line goes to Haber with Nro 1 and a due date of 10/04/2024, the same default that
        // cheque() uses. A line and a cheque created with the same number and voucher therefore
        // agree until a test edits one of them.
        EjecutarDirecto(QStringLiteral("INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, Haber, FVto, NroCheque) VALUES (?, 1, ?, ?, ?, ?)"),
                        {movCaja, cuenta, QVariant::fromValue(haber), QDateTime(QDate(2024, 4, 10), QTime(0, 0)), nroCheque});
        return ValorConsulta(QStringLiteral("SELECT MAX(MovCajaDetalleId) FROM MovCajaDetalle")).toLongLong();
    }
    /// Un cheque con sus comprobantes de entrada y de salida (banco vacío = propio, con cuenta).
    static qint64 cheque(const QString& nro, int estado, const QVariant& movCaja, const QVariant& egreso = QVariant(),
                         const QString& banco = QStringLiteral("011"), const QVariant& cuenta = QVariant(),
                         const QDate& vence = QDate(2024, 4, 10), const QVariant& ctaCartera = QVariant()) {
        // The amount is fixed at 100, which lets a test give the voucher line a different Haber
        // and see whether saving copied the cheque amount over it. Received on 02/03/2024 and
        // issued on 01/03/2024 are fixed too, and several expected results below depend on those
        // two days.
        EjecutarDirecto(QStringLiteral("INSERT INTO CarteraCheques (Nro, MovCajaId, MovCajaIdEgreso, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, "
                                       "NroCheque, FCheque, FVto, Importe, CuentaContableId, borrado) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 100, ?, 0)"),
                        {nro.toInt(), movCaja, egreso, QDateTime(QDate(2024, 3, 2), QTime(0, 0)), estado, ctaCartera,
                         banco.isEmpty() ? QVariant() : QVariant(banco), nro, QDateTime(QDate(2024, 3, 1), QTime(0, 0)),
                         QDateTime(vence, QTime(0, 0)), cuenta});
        return ValorConsulta(QStringLiteral("SELECT MAX(CarteraChequeId) FROM CarteraCheques")).toLongLong();
    }
    // Returns the line as one string joined with bars, for example "5555|20/05/2024|account|70",
    // inside a list. Comparing the whole list also checks that the key matched a single row.
    static QStringList detalle(qint64 id) {
        return FilasTexto(GetRs(QStringLiteral("SELECT * FROM MovCajaDetalle WHERE MovCajaDetalleId = ?"), {id}),
                          {"NroCheque", "FVto", "CuentaContableId", "Haber"});
    }
};

// Saving has to look for the voucher line by the number the cheque had in the database, not by the
// one just typed. With cheque 1234 renumbered to 5555, a search for 5555 would find no line and
// the voucher would keep the old number.
TEST_P(ConsultaCheques, GrabarCorrigeElRenglonDelComprobanteHalladoPorElNumeroGuardado) {
    // conComprobante tells whether the cheque points to the voucher, and conRenglon whether the
    // voucher's line carries the cheque's number. The two break the link at different places, and
    // in both cases the line must stay as it was.
    struct Caso {
        const char* nombre;
        bool propio;
        bool conComprobante;
        bool conRenglon;
        QString nroNuevo;
    };
    const std::vector<Caso> casos = {
        {"de terceros renumerado: número y vencimiento; importe y cuenta quedan", false, true, true, "5555"},
        {"propio: también la cuenta y el Haber", true, true, true, "5556"},
        {"sin comprobante: ningún renglón", false, false, true, "5557"},
        {"el comprobante sin ese renglón: solo el cheque", false, true, false, "5558"},
        {"un número con comilla se guarda", false, true, true, "55'9"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new voucher per case keeps the cases apart, because the rows of earlier ones stay in
        // the database while the loop runs.
        const qint64 mov = comprobante(c.propio ? 1 : 2, 1, 10, perez);
        const qint64 cuentaRenglon = c.propio ? sucursal : deposito;
        // Haber 70 differs from the cheque's 100 on purpose. Line number 9999 stands for a voucher
        // that exists but has no line for cheque 1234.
        const qint64 r = renglon(mov, c.conRenglon ? QStringLiteral("1234") : QStringLiteral("9999"), cuentaRenglon, 70);
        const qint64 id = cheque(QStringLiteral("1234"), 1, c.conComprobante ? QVariant(mov) : QVariant(), QVariant(),
                                 c.propio ? QString() : QStringLiteral("011"), c.propio ? QVariant(galicia) : QVariant());
        // Read before saving, so the cases that must not touch the line can compare it whole
        // instead of field by field.
        const QStringList antes = detalle(r);
        ClsChequesUp ch;
        // The record is loaded by key before its fields are changed, which is how the object comes
        // to know the stored number 1234 when it is saved.
        ASSERT_TRUE(ch.GetByKey(id));
        ch.SetCampos(QStringLiteral("NroCheque"), c.nroNuevo);
        ch.SetCampos(QStringLiteral("FVto"), QDateTime(QDate(2024, 5, 20), QTime(0, 0)));
        ASSERT_TRUE(ch.grabar());
        EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT NroCheque FROM CarteraCheques WHERE CarteraChequeId = ?"), {id}).toString(), c.nroNuevo);
        const QStringList despues = detalle(r);
        // In the case with no voucher, the line really does carry number 1234, yet it must not
        // change: a matching number is not enough without the link through MovCajaId.
        if (!c.conComprobante || !c.conRenglon) {
            EXPECT_EQ(despues, antes);
        } else if (c.propio) {
            // For an own cheque the line takes the cheque's account and amount as well: it began
            // with sucursal and 70, and ends with galicia and 100.
            EXPECT_EQ(despues, (QStringList{c.nroNuevo + QStringLiteral("|20/05/2024|%1|100").arg(galicia)}));
        } else {
            // For a third-party cheque the number and due date move, while deposito and the 70
            // remain, although the cheque itself is worth 100.
            EXPECT_EQ(despues, (QStringList{c.nroNuevo + QStringLiteral("|20/05/2024|%1|70").arg(deposito)}));
        }
    }
}

TEST_P(ConsultaCheques, ActualizarEstadoAvisaSoloSiCambioElCheque) {
    const qint64 id = cheque(QStringLiteral("1"), 1, QVariant());
    ClsChequesUp ch;
    EXPECT_TRUE(ch.ActualizarEstado(id, 9));
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Estado Actualizado")));
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT CarteraChequeEstadoId FROM CarteraCheques WHERE CarteraChequeId = ?"), {id}).toInt(), 9);
    // Without this the first call's "Estado Actualizado" would still be recorded and the last
    // negative check would fail.
    dialogos().Limpiar();
    // The test inserts a single cheque, so its key plus 100 belongs to no row. The update then
    // changes nothing, and the method must return false and say so.
    EXPECT_FALSE(ch.ActualizarEstado(id + 100, 2));
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("No se encontró el cheque")));
    EXPECT_FALSE(Mostro(dialogos(), QStringLiteral("Estado Actualizado")));
}

// The cutoff is tested one day on each side: 17/03/2023 is 364 days back and stays, 16/03/2023 is
// 365 days back and goes. February 2024 has 29 days, which is why the count reaches 365 on 15/03
// and not on 16/03.
TEST_P(ConsultaCheques, LaGrillaDejaAfueraLosVencidosHaceUnAnioYFiltraPorEstado) {
    // Hoy es el 15/03/2024: el 16/03/2023 vence hace 365 días.
    const qint64 reciente = cheque(QStringLiteral("1"), 1, QVariant(), QVariant(), QStringLiteral("011"), QVariant(), QDate(2023, 3, 17));
    cheque(QStringLiteral("2"), 1, QVariant(), QVariant(), QStringLiteral("011"), QVariant(), QDate(2023, 3, 16));
    // This cheque is inserted last and falls due last, so its first place in the unfiltered grid
    // cannot come from ascending keys or due dates; its different bank puts it there.
    const qint64 remitido = cheque(QStringLiteral("3"), 9, QVariant(), QVariant(), QStringLiteral("007"), QVariant(), QDate(2025, 1, 1));
    ClsChequesUp ch;
    Grilla g;
    // Data starts at row 1 because row 0 holds the headings, and column 0 carries the key. The
    // order is left as the grid gives it, since the order is part of what is checked.
    auto ids = [&] {
        QList<qint64> l;
        for (int f = 1; f < g.Rows(); ++f) l << g.TextMatrix(f, 0).toLongLong();
        return l;
    };
    // State 0 means no filter by state. The age limit still applies, so cheque 2 is missing here
    // as well as under state 1.
    ch.Cargar_Grilla(g, 0);
    EXPECT_EQ(ids(), (QList<qint64>{remitido, reciente})) << "por banco";
    ch.Cargar_Grilla(g, 9);
    EXPECT_EQ(ids(), (QList<qint64>{remitido}));
    ch.Cargar_Grilla(g, 1);
    EXPECT_EQ(ids(), (QList<qint64>{reciente}));
}

// Three cheques qualify and two must never be offered, one for its state and one for having an
// account and no bank. The account then narrows the three that remain.
TEST_P(ConsultaCheques, FindCarteraOfreceLosDeTercerosEnCarteraDeLaCuenta) {
    const qint64 sinCuenta = cheque(QStringLiteral("1"), 1, QVariant());
    const qint64 enDeposito = cheque(QStringLiteral("2"), 1, QVariant(), QVariant(), QStringLiteral("011"), QVariant(), QDate(2024, 4, 10), deposito);
    const qint64 enSucursal = cheque(QStringLiteral("3"), 1, QVariant(), QVariant(), QStringLiteral("011"), QVariant(), QDate(2024, 4, 10), sucursal);
    cheque(QStringLiteral("4"), 2, QVariant());                                   // entregado
    cheque(QStringLiteral("5"), 1, QVariant(), QVariant(), QString(), galicia);   // propio
    struct Caso {
        qint64 cuenta;
        QList<qint64> ofrecidos;
    };
    // A cheque with no portfolio account counts as belonging to deposito, so that account offers
    // two cheques and sucursal just one. Account 0 lifts the filter and offers the three.
    for (const Caso& c : {Caso{deposito, {sinCuenta, enDeposito}}, Caso{sucursal, {enSucursal}}, Caso{0, {sinCuenta, enDeposito, enSucursal}}}) {
        SCOPED_TRACE(c.cuenta);
        QLineEdit t1, t2, t3;
        ClsChequesUp ch;
        // The search window is answered from outside while FindCartera runs, by choosing the first
        // row. What was listed comes back in v for the checks that follow.
        const BusquedaVista v = ContestarBusqueda(1, [&] { ch.FindCartera(&t1, &t2, &t3, c.cuenta); });
        ASSERT_TRUE(v.abrio);
        QList<qint64> ofrecidos;
        for (const QString& s : v.Columna(0)) ofrecidos << s.toLongLong();
        // Keys are sorted because the expected lists are in insertion order and the order of the
        // search is not under test here.
        std::sort(ofrecidos.begin(), ofrecidos.end());
        EXPECT_EQ(ofrecidos, c.ofrecidos);
        // The first box receives the chosen key, and the second the bank code, the bank name and
        // that same key after an "@". Reading the key from t1 keeps the check valid whichever
        // cheque came first.
        EXPECT_EQ(t2.text(), QStringLiteral("011-BANCO NACION@%1").arg(t1.text()));
        // Choosing also leaves the cheque loaded in the object, not just written in the boxes.
        EXPECT_EQ(ch.Campos(QStringLiteral("CarteraChequeId")).toString(), t1.text());
    }
}

// Walks one window through its filters, the state change with F2 and the double click. The steps
// build on each other: F2 changes the state that the filters use, and the double click needs the
// unfiltered grid.
TEST_P(ConsultaCheques, LaPantallaMuestraElRecorridoYCambiaEstadosDesdeLaGrilla) {
    const qint64 recibo = comprobante(2, 1, 345, perez);
    const qint64 orden = comprobante(1, 2, 77, gomez);
    const qint64 entregado = cheque(QStringLiteral("20"), 2, recibo, orden);
    // An own cheque has its payment order in MovCajaId, the column that holds the receipt for a
    // third-party cheque. The window must place it under the exit and leave the entry blank.
    const qint64 propio = cheque(QStringLiteral("30"), 2, orden, QVariant(), QString(), galicia, QDate(2024, 5, 2));
    const qint64 enCartera = cheque(QStringLiteral("10"), 1, recibo);
    const qint64 pendiente = cheque(QStringLiteral("40"), 9, QVariant());
    auto* w = new FrmChequesUp();
    QPointer<FrmChequesUp> vivo(w);
    Activar(w);
    const FormularioABM& f = w->Form();
    EXPECT_EQ(w->windowTitle(), "Modicar Cheques");
    // Cheque number 10 was inserted third, so opening on it shows that the window orders by number
    // and not by key.
    EXPECT_EQ(f.TxtData[0]->text().toLongLong(), enCartera) << "el primero por Nro";
    EXPECT_FALSE(f.CmbData[1]->isVisible()) << "Tipo solo con optChequeDepositKind";
    EXPECT_FALSE(f.CmdABM[2]->isEnabled());
    Grilla* g = w->FgrData();
    // Here the keys are sorted, unlike in the grid test above, because just the set of cheques
    // shown by each filter matters.
    auto ids = [&] {
        QList<qint64> l;
        for (int r = 1; r < g->Rows(); ++r) l << g->TextMatrix(r, 0).toLongLong();
        std::sort(l.begin(), l.end());
        return l;
    };
    EXPECT_EQ(ids(), (QList<qint64>{entregado, propio, enCartera, pendiente}));
    // Filter 3 leaves the cheque in state 9, and filter 1 the one in state 1.
    w->Filtro(3)->click();
    EXPECT_EQ(ids(), (QList<qint64>{pendiente}));
    w->Filtro(1)->click();
    EXPECT_EQ(ids(), (QList<qint64>{enCartera}));

    // F2 sobre el cheque en cartera: entregado.
    g->SetRow(1);
    // F2 acts on the current row, so the row has to be set first. The cheque goes from state 1 to
    // state 2 in the database and on the screen.
    QTest::keyClick(g, Qt::Key_F2);
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Estado Actualizado")));
    // The last column holds the state. The row is still there with its new state even though
    // filter 1 shows cheques in state 1, so the cell is updated in place and the filter is not
    // applied again.
    EXPECT_EQ(g->TextMatrix(1, g->Cols() - 1), "2");
    EXPECT_EQ(g->TextMatrix(1, 2), "10");
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT CarteraChequeEstadoId FROM CarteraCheques WHERE CarteraChequeId = ?"), {enCartera}).toInt(), 2);

    // Doble clic: el recorrido.
    w->Filtro(0)->click();
    // The signal carries no row, so the row is selected before it is emitted. A key that is not in
    // the grid is reported as a failure; otherwise the checks that follow would be reading the
    // cheque shown before.
    auto elegir = [&](qint64 id) {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 0).toLongLong() == id) {
                g->SetRow(r);
                emit g->DblClick();
                return;
            }
        ADD_FAILURE() << "no está en la grilla: " << id;
    };
    elegir(entregado);
    EXPECT_EQ(f.TxtData[0]->text().toLongLong(), entregado);
    EXPECT_EQ(w->TxtIngreso()->text(), "PEREZ JUAN - Recibo 1 - 345");
    EXPECT_EQ(w->TxtEgreso()->text(), "GOMEZ ANA - Orden de Pago 2 - 77");
    EXPECT_EQ(w->TxtBanco()->text(), "BANCO NACION");
    elegir(propio);
    // The previous cheque left a receipt in this box, so an empty text also shows that the old
    // value was cleared.
    EXPECT_EQ(w->TxtIngreso()->text(), "");
    EXPECT_EQ(w->TxtEgreso()->text(), "GOMEZ ANA - Orden de Pago 2 - 77");
    EXPECT_EQ(f.DTPData[2]->date(), QDate(2024, 5, 2));
    // Otra activación: las fechas siguen siendo las del cheque.
    auto* otra = new QWidget();
    // Activating a second window takes the focus from the first, so that activating the first
    // again runs its activation handling a second time. That must not put other dates in place of
    // 02/05/2024 and 02/03/2024.
    Activar(otra);
    Activar(w);
    EXPECT_EQ(f.DTPData[2]->date(), QDate(2024, 5, 2));
    EXPECT_EQ(f.DTPData[0]->date(), QDate(2024, 3, 2));
    delete otra;
    w->close();
}

// Cada cheque que la pantalla muestra trae su propio recorrido: la primera fila, la de las flechas,
// la que se edita y la nueva (sin recorrido). Antes el recorrido se leía al activarse la ventana y
// al elegir en la grilla: con las flechas a otro cheque, "&Editar" mostraba el "Ingreso" del primero
// ("O'HIGGINS HNOS. S.R.L. - Recibo 1 - 1" sobre el cheque de FERNANDEZ MARIA LAURA).
TEST_P(ConsultaCheques, CadaChequeQueSeMuestraTraeSuPropioRecorrido) {
    // Both cheques hang from receipts with prefix 1 but with different parties and numbers, so a
    // text left over from the other cheque is recognisable at once.
    cheque(QStringLiteral("10"), 1, comprobante(2, 1, 1, perez));
    const qint64 segundo = cheque(QStringLiteral("20"), 1, comprobante(2, 1, 30, gomez));
    auto* w = new FrmChequesUp();
    QPointer<FrmChequesUp> vivo(w);
    Activar(w);
    const FormularioABM& f = w->Form();
    EXPECT_EQ(w->TxtIngreso()->text(), "PEREZ JUAN - Recibo 1 - 1");
    Pulsar(f.CmdABM[6]);   // ">"
    ASSERT_EQ(f.TxtData[0]->text().toLongLong(), segundo);
    EXPECT_EQ(w->TxtIngreso()->text(), "GOMEZ ANA - Recibo 1 - 30");
    // Buttons change role with the mode of the form. Index 1 is edit while consulting and cancel
    // while editing; index 0 is add while consulting and save while editing.
    Pulsar(f.CmdABM[1]);   // "&Editar"
    ASSERT_EQ(f.lblEstado->text(), "Editando...");
    EXPECT_EQ(w->TxtIngreso()->text(), "GOMEZ ANA - Recibo 1 - 30");
    // The answer is prepared before pressing, since the question comes up during the press itself.
    dialogos().ResponderMensaje(Dialogos::RespSi);   // "Seguro de Cancelar?"
    Pulsar(f.CmdABM[1]);   // "&Cancelar"
    Pulsar(f.CmdABM[4]);   // "|<"
    EXPECT_EQ(w->TxtIngreso()->text(), "PEREZ JUAN - Recibo 1 - 1");
    Pulsar(f.CmdABM[0]);   // "&Agregar": un cheque nuevo no tiene recorrido
    EXPECT_EQ(w->TxtIngreso()->text(), "");
    // The bank box follows the same rule as the two voucher boxes: a new cheque starts with it
    // empty.
    EXPECT_EQ(w->TxtBanco()->text(), "");
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(f.CmdABM[1]);
    w->close();
}

// "Fecha Vencimiento" de un cheque que se corrige: lo escrito se lee entero al dejar el cuadro. El
// cuadro de Qt tomaba "31/02/2026" como 20/02/2026 y la fila se grababa así, sin decir nada. Una
// fecha que no existe, escrita como se escriba (el texto entero elegido, entrando con Tab, el día
// solo), se dice y el cuadro sigue con la que tenía; una que existe se toma; un vencimiento anterior
// a la emisión no se graba.
TEST_P(ConsultaCheques, UnaFechaQueNoExisteEnElVencimientoSeDiceYNoSeGraba) {
    const qint64 recibo = comprobante(2, 1, 345, perez);
    // The line carries the cheque's number under its voucher, so saving can find it and move its
    // due date along with the cheque's.
    const qint64 r = renglon(recibo, QStringLiteral("10"), deposito, 100);
    const qint64 id = cheque(QStringLiteral("10"), 1, recibo);   // emitido el 01/03/2024, vence el 10/04/2024
    auto* w = new FrmChequesUp();
    QPointer<FrmChequesUp> vivo(w);
    Activar(w);
    const FormularioABM& f = w->Form();
    ASSERT_EQ(f.TxtData[0]->text().toLongLong(), id);
    Pulsar(f.CmdABM[1]);
    QDateEdit* vence = f.DTPData[2];
    // The text box inside the date box is needed for two things: clicking at an exact position and
    // reading the text as shown, which can differ from date() while someone is typing.
    auto* texto = vence->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(texto);
    ASSERT_EQ(vence->date(), QDate(2024, 4, 10));
    // Reads the stored date, so that what was saved is not confused with what the box shows.
    const auto fvto = [&] {
        return ValorConsulta(QStringLiteral("SELECT FVto FROM CarteraCheques WHERE CarteraChequeId = ?"), {id}).toDateTime().date();
    };
    // Three ways to enter the box, since each leaves a different part selected. Typing replaces
    // the whole text in the first; with a click on the day the month and year stay, so "31" over
    // 10/04/2024 reads as 31/04/2024.
    enum Gesto { TodoElegido, ConTab, ClicEnElDia };
    const struct {
        Gesto gesto;
        const char* teclas;
        const char* aviso;   // vacío: se toma
        QDate queda;
    } casos[] = {
        {TodoElegido, "31/02/2026", "La fecha \"31/02/2026\" no existe: febrero de 2026 tiene 28 días. El cuadro sigue con 10/04/2024.",
         QDate(2024, 4, 10)},
        {ConTab, "31/02/2026", "La fecha \"31/02/2026\" no existe: febrero de 2026 tiene 28 días. El cuadro sigue con 10/04/2024.",
         QDate(2024, 4, 10)},
        {ClicEnElDia, "31", "La fecha \"31/04/2024\" no existe: abril de 2024 tiene 30 días. El cuadro sigue con 10/04/2024.",
         QDate(2024, 4, 10)},
        {TodoElegido, "15/13/2024", "La fecha \"15/13/2024\" no existe: el mes va de 1 a 12. El cuadro sigue con 10/04/2024.",
         QDate(2024, 4, 10)},
        {TodoElegido, "10/04/3102",
         "La fecha \"10/04/3102\" está fuera de las que admite el cuadro (del 01/01/1900 al 31/12/2099). El cuadro sigue con 10/04/2024.",
         QDate(2024, 4, 10)},
        {ConTab, "25/4/24", "", QDate(2024, 4, 25)},
        {ClicEnElDia, "28", "", QDate(2024, 4, 28)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.teclas);
        dialogos().Limpiar();
        // Each case ends with Tab, which takes the focus out of the box, so giving it back here is
        // a real entry with the keyboard's focus reason.
        if (c.gesto == ConTab) {
            vence->setFocus(Qt::TabFocusReason);
        } else {
            // Four pixels from the left edge, halfway down, falls on the day, the first part of
            // dd/MM/yyyy.
            QTest::mouseClick(texto, Qt::LeftButton, {}, QPoint(4, texto->height() / 2));
            if (c.gesto == TodoElegido) QTest::keyClick(vence, Qt::Key_A, Qt::ControlModifier);
        }
        QTest::keyClicks(vence, QString::fromUtf8(c.teclas));
        // Checked before leaving the box: with "31/02/2026" half or fully typed, the date must
        // still be 10/04/2024. Accepted entries are left out because their value may already be
        // changing at this point.
        if (*c.aviso) EXPECT_EQ(vence->date(), c.queda) << "una fecha que no existe no se toma mientras se escribe";
        // Tab leaves the box, which is the moment the text is read as a whole and the warning, if
        // there is one, appears.
        QTest::keyClick(vence, Qt::Key_Tab);
        // Compares the full list of messages, so a repeated warning fails, and so does a warning
        // on a valid date.
        EXPECT_EQ(dialogos().Textos(), QString::fromUtf8(c.aviso).isEmpty() ? QStringList() : QStringList{QString::fromUtf8(c.aviso)});
        EXPECT_EQ(vence->date(), c.queda);
        // The visible text must return to the date kept, written with four year digits: "25/4/24"
        // ends up as 25/04/2024.
        EXPECT_EQ(texto->text(), c.queda.toString(QStringLiteral("dd/MM/yyyy")));
    }
    // Grabar: el vencimiento que quedó en el cuadro, con su renglón.
    Pulsar(f.CmdABM[0]);
    // If saving is refused, the messages shown are added to the failure, as they hold the reason.
    ASSERT_EQ(f.lblEstado->text(), "Consultando...") << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(fvto(), QDate(2024, 4, 28));
    // The line's due date follows the cheque's to 28/04/2024, while its number, account and amount
    // keep their values.
    EXPECT_EQ(detalle(r), (QStringList{QStringLiteral("10|28/04/2024|%1|100").arg(deposito)}));

    // Una fecha que existe pero anterior a la emisión (01/03/2024): el cuadro la toma y la fila no se graba.
    Pulsar(f.CmdABM[1]);
    dialogos().Limpiar();
    QTest::mouseClick(texto, Qt::LeftButton, {}, QPoint(4, texto->height() / 2));
    QTest::keyClick(vence, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(vence, QStringLiteral("20/02/2024"));
    QTest::keyClick(vence, Qt::Key_Tab);
    // The box judges just whether the date exists, so 20/02/2024 is taken here. The comparison
    // with the issue date belongs to saving.
    EXPECT_EQ(vence->date(), QDate(2024, 2, 20));
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(dialogos().Textos(), QStringList{ClsCheques::VencimientoAntesDeEmision});
    // A refused save leaves the form editing with the data still on screen, and the row keeps the
    // date saved before.
    EXPECT_EQ(f.lblEstado->text(), "Editando...");
    EXPECT_EQ(fvto(), QDate(2024, 4, 28));
    // Editing is cancelled before closing, with the confirmation answered in advance, since the
    // form still holds an unsaved date.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(f.CmdABM[1]);
    w->close();
}

// La fila de arriba y la solapa "Selección" de la ventana como se ve, con los textos ya ajustados
// (lo hace la ventana principal al mostrarla): la lista "Orden" crece hasta su texto sin quedar
// debajo de "&Borrar", y entre los filtros ("Pendientes") no asoma nada del marco de los datos que
// está debajo (el "Titular" del cheque a la vista).
TEST_P(ConsultaCheques, BorrarNoTapaLaListaDeOrdenYLaSeleccionNoDejaVerLosDatos) {
    const qint64 id = cheque(QStringLiteral("10"), 1, comprobante(2, 1, 345, perez));
    // The cheque() helper does not write the holder, and the test needs a visible text in the
    // frame that lies underneath.
    EjecutarDirecto(QStringLiteral("UPDATE CarteraCheques SET titular = ? WHERE CarteraChequeId = ?"),
                    {QStringLiteral("O'HIGGINS HNOS. S.R.L."), id});
    auto* w = new FrmChequesUp();
    QPointer<FrmChequesUp> vivo(w);
    Activar(w);
    AjusteTextos::Ajustar(w);
    // Lets pending layout and paint events run, so that the positions measured below are the final
    // ones.
    QApplication::processEvents();
    const FormularioABM& f = w->Form();
    ASSERT_EQ(f.TxtData[0]->text().toLongLong(), id);
    // Positions are converted to window coordinates, because geometry relative to different
    // parents cannot be compared.
    const auto enVentana = [w](const QWidget* c) { return QRect(c->mapTo(w, QPoint()), c->size()); };
    EXPECT_FALSE(enVentana(f.cmbOrden).intersects(enVentana(f.CmdABM[2])))
        << "Orden " << enVentana(f.cmbOrden).x() << "-" << enVentana(f.cmbOrden).right() << ", Borrar desde " << enVentana(f.CmdABM[2]).x();
    // A hidden button would pass the overlap check without proving anything.
    EXPECT_TRUE(f.CmdABM[2]->isVisible());

    ASSERT_EQ(f.SSTData->currentIndex(), 0);
    // The box is found by the field it is bound to and not by its index. The array may hold empty
    // slots, hence the null check before reading the property.
    const auto titular = std::find_if(f.TxtData.begin(), f.TxtData.end(),
                                      [](QLineEdit* t) { return t && t->property("dataField").toString() == QLatin1String("titular"); });
    ASSERT_NE(titular, f.TxtData.end());
    // The holder must really be filled in: with an empty box there would be less to show through,
    // and the image comparison would prove less.
    ASSERT_EQ((*titular)->text(), QStringLiteral("O'HIGGINS HNOS. S.R.L."));
    // Lo que la solapa muestra es lo mismo con el marco de los datos o sin él.
    const QImage conDatos = w->grab().toImage();
    f.FraData[0]->hide();
    const QImage sinDatos = w->grab().toImage();
    f.FraData[0]->show();
    EXPECT_TRUE(conDatos == sinDatos) << "el marco de los datos se ve en la solapa Selección";
    w->close();
}

TEST_P(ConsultaCheques, BuscarMuestraElChequeConSuRecorridoYElEncabezadoSinParte) {
    // This receipt has no party, so the entry text has to fall back on its heading, giving "VENTA
    // MOSTRADOR - Recibo 1 - 346".
    const qint64 mostrador = comprobante(2, 1, 346, QVariant(), QStringLiteral("VENTA MOSTRADOR"));
    const qint64 orden = comprobante(1, 2, 77, gomez);
    // Number 10 comes first in the form, so finding number 20 on screen afterwards can only be the
    // result of the search.
    cheque(QStringLiteral("10"), 1, QVariant());
    const qint64 id = cheque(QStringLiteral("20"), 2, mostrador, orden);
    auto* w = new FrmChequesUp();
    QPointer<FrmChequesUp> vivo(w);
    Activar(w);
    const FormularioABM& f = w->Form();
    // Answers with the second row, which is cheque 20 as long as the list keeps the order 10, 20
    // checked below.
    const BusquedaVista v = ContestarBusqueda(2, [&] { Pulsar(f.CmdABM[3]); });
    ASSERT_TRUE(v.abrio);
    EXPECT_EQ(v.Columna(1), (QStringList{"10", "20"}));
    EXPECT_EQ(f.TxtData[0]->text().toLongLong(), id);
    EXPECT_EQ(w->TxtIngreso()->text(), "VENTA MOSTRADOR - Recibo 1 - 346");
    EXPECT_EQ(w->TxtEgreso()->text(), "GOMEZ ANA - Orden de Pago 2 - 77");
    EXPECT_EQ(w->TxtBanco()->text(), "BANCO NACION");
    w->close();
}

// The same correction as in the first test, now started from the window: the form must load the
// record, pass on the typed number and save so that the line of cheque 10 is found and renumbered.
TEST_P(ConsultaCheques, EditarDesdeLaPantallaGrabaElChequeYSuRenglon) {
    const qint64 recibo = comprobante(2, 1, 345, perez);
    const qint64 r = renglon(recibo, QStringLiteral("10"), deposito, 100);
    const qint64 id = cheque(QStringLiteral("10"), 1, recibo);
    auto* w = new FrmChequesUp();
    QPointer<FrmChequesUp> vivo(w);
    Activar(w);
    const FormularioABM& f = w->Form();
    ASSERT_EQ(f.TxtData[0]->text().toLongLong(), id);
    Pulsar(f.CmdABM[1]);
    ASSERT_EQ(f.lblEstado->text(), "Editando...");
    // Cleared first so that typing gives 777 and not a number added to the existing 10.
    f.TxtData[1]->clear();
    Tipear(f.TxtData[1], "777");
    Pulsar(f.CmdABM[0]);
    ASSERT_EQ(f.lblEstado->text(), "Consultando...") << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT NroCheque FROM CarteraCheques WHERE CarteraChequeId = ?"), {id}).toString(), "777");
    // Just the number changes in the line: the due date, account and amount were equal to the
    // cheque's and nobody edited them.
    EXPECT_EQ(detalle(r), (QStringList{QStringLiteral("777|10/04/2024|%1|100").arg(deposito)}));
    w->close();
}

// El importe del cheque a la vista se ve con el formato de las cifras, como en la grilla ("1,500.00";
// antes "1500"): al abrir, al escribirlo en "&Editar" y después de grabarlo.
TEST_P(ConsultaCheques, ElImporteDelChequeSeVeComoEnLaGrilla) {
    const qint64 recibo = comprobante(2, 1, 345, perez);
    renglon(recibo, QStringLiteral("10"), deposito, 1500);
    const qint64 id = cheque(QStringLiteral("10"), 1, recibo);
    // The helper always writes 100, which has no thousands separator to check, so the amount is
    // raised to 1500 here.
    EjecutarDirecto(QStringLiteral("UPDATE CarteraCheques SET Importe = 1500 WHERE CarteraChequeId = ?"), {id});
    auto* w = new FrmChequesUp();
    QPointer<FrmChequesUp> vivo(w);
    Activar(w);
    const FormularioABM& f = w->Form();
    ASSERT_EQ(f.TxtData[0]->text().toLongLong(), id);
    const auto cuadro = std::find_if(f.TxtData.begin(), f.TxtData.end(),
                                     [](QLineEdit* t) { return t && t->property("dataField").toString() == QLatin1String("Importe"); });
    ASSERT_NE(cuadro, f.TxtData.end());
    QLineEdit* importe = *cuadro;
    EXPECT_EQ(importe->text(), "1,500.00");
    EXPECT_EQ(w->FgrData()->TextMatrix(1, 3), "1,500.00");

    Pulsar(f.CmdABM[1]);
    ASSERT_EQ(f.lblEstado->text(), "Editando...");
    importe->setFocus();
    importe->selectAll();
    QTest::keyClicks(importe, QStringLiteral("2500.5"));
    // Moving the focus to another box ends the editing of the amount, and that is when "2500.5" is
    // rewritten as "2,500.50".
    f.TxtData[1]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(importe->text(), "2,500.50");
    Pulsar(f.CmdABM[0]);
    ASSERT_EQ(f.lblEstado->text(), "Consultando...") << dialogos().Textos().join(" | ").toStdString();
    // Compared as amounts and not as texts, because the two engines or column types may return the
    // number written in different ways.
    EXPECT_EQ(Importe::Desde(ValorConsulta(QStringLiteral("SELECT Importe FROM CarteraCheques WHERE CarteraChequeId = ?"), {id})),
              Importe::DesdeTexto("2500.50"));
    // After saving, the box shows the stored record, and it has to keep the same format and not
    // the raw number.
    EXPECT_EQ(importe->text(), "2,500.50");
    w->close();
}

// Covers the two modes of the route listing: with state 0 the date range decides, and with a state
// the dates are left aside. The cheques are inserted as 20, 30, 10 so that the expected order 10,
// 20, 30 cannot be the order of insertion.
TEST_P(ConsultaCheques, LaRutaListaPorFechasOPorEstadoYSinFilasNoMuestraNada) {
    const qint64 recibo = comprobante(2, 1, 345, perez);
    const qint64 orden = comprobante(1, 2, 77, gomez);
    const qint64 sinParte = comprobante(2, 1, 346, QVariant(), QStringLiteral("VENTA MOSTRADOR"));
    cheque(QStringLiteral("20"), 2, recibo, orden);                                                   // de terceros entregado
    cheque(QStringLiteral("30"), 2, orden, QVariant(), QString(), galicia, QDate(2024, 5, 2));         // propio
    cheque(QStringLiteral("10"), 1, sinParte, QVariant(), QStringLiteral("011"), QVariant(), QDate(2024, 4, 1));
    cheque(QStringLiteral("99"), 2, QVariant());                                                      // sin comprobante: nunca
    const QStringList columnas{"Banco", "NroCheque", "CompOrigen", "cliente", "CompDestino", "cliente1", "Tipo"};
    ClsChequesUp ch;
    {
        // While the guard lives, report requests are kept in Pedidos, where the test can read
        // their number, fields and rows.
        GrabadorReportes::Guardia g;
        ASSERT_TRUE(ch.GetListadoChequesRuta(QDate(2024, 3, 1), QDate(2024, 3, 31), 0, QString()));
        ASSERT_EQ(g->Pedidos.size(), 1u);
        const PedidoReporte& p = g->Pedidos[0];
        EXPECT_EQ(p.Numero, 216);
        EXPECT_EQ(p.Valor("fldincio")->toString(), "01/03/2024");
        EXPECT_EQ(p.Valor("fldfin")->toString(), "31/03/2024");
        // In the own cheque's row the payment order is the origin, the destination voucher is
        // blank and the party appears as cliente1. In a third-party row the receipt is the origin,
        // and cliente1 is the party of the delivery.
        EXPECT_EQ(FilasTexto(p.Filas, columnas),
                  (QStringList{"BANCO NACION|10|Recibo 1-346|VENTA MOSTRADOR|||Tercero",
                               "BANCO NACION|20|Recibo 1-345|PEREZ JUAN|Orden de Pago 2-77|GOMEZ ANA|Tercero",
                               "BANCO GALICIA CTA CTE|30|Orden de Pago 2-77|||GOMEZ ANA|Propio"}));
    }
    {
        // Con un estado: los de terceros en ese estado, sin mirar las fechas.
        GrabadorReportes::Guardia g;
        // Null dates are accepted in this mode. Cheques 30 and 99 are in state 2 as well, but the
        // first is an own cheque and the second has no voucher, so 20 stands alone.
        ASSERT_TRUE(ch.GetListadoChequesRuta(QDate(), QDate(), 2, QString()));
        EXPECT_EQ(FilasTexto(g->Pedidos.at(0).Filas, {"NroCheque"}), QStringList{"20"});
    }
    {
        GrabadorReportes::Guardia g;
        ASSERT_TRUE(ch.GetListadoChequesRuta(QDate(2024, 3, 1), QDate(2024, 3, 31), 0, QStringLiteral("30")));
        EXPECT_EQ(FilasTexto(g->Pedidos.at(0).Filas, {"NroCheque"}), QStringList{"30"});
    }
    {
        GrabadorReportes::Guardia g;
        // The quotes are part of the number looked for, and no cheque has that number, so the
        // listing is empty.
        EXPECT_FALSE(ch.GetListadoChequesRuta(QDate(2024, 3, 1), QDate(2024, 3, 31), 0, QStringLiteral("1' OR '1'='1")));
        EXPECT_FALSE(ch.GetListadoChequesRuta(QDate(2023, 1, 1), QDate(2023, 1, 31), 0, QString()));
        // Neither call may leave a report request behind when there are no rows; each one gives a
        // message and returns false.
        EXPECT_TRUE(g->Pedidos.empty());
        // Sin filas lo dice, como los demás listados.
        EXPECT_EQ(dialogos().Textos(), (QStringList{"No hay registros para mostrar", "No hay registros para mostrar"}));
    }
}

TEST_P(ConsultaCheques, ElDisenoDeLaRutaMuestraLosDosComprobantesYElTotal) {
    const qint64 recibo = comprobante(2, 1, 345, perez);
    const qint64 orden = comprobante(1, 2, 77, gomez);
    cheque(QStringLiteral("20"), 2, recibo, orden);
    cheque(QStringLiteral("30"), 2, orden, QVariant(), QString(), galicia, QDate(2024, 5, 2));
    ClsChequesUp ch;
    Recordset filas;
    {
        GrabadorReportes::Guardia g;
        ASSERT_TRUE(ch.GetListadoChequesRuta(QDate(2024, 3, 1), QDate(2024, 3, 31), 0, QString()));
        // The rows are copied out because the layout is exported after the guard has ended.
        filas = g->Pedidos.at(0).Filas;
    }
    // The exporter receives the rows and the two heading dates by hand, and its text is compared
    // whole with the stored one, so a moved column or a wrong total shows up.
    EXPECT_EQ(ExportadoTxt(carpeta(), 216, filas, {{"fldincio", "01/03/2024"}, {"fldfin", "31/03/2024"}}),
              PruebaReportes::TextoEsperado("tests/cheques/esperados/216.txt"));
}

TEST_P(ConsultaCheques, ElListadoDeRecibidosFiltraPorEstadoFechasYCartera) {
    const qint64 recibo = comprobante(2, 1, 345, perez);
    const qint64 orden = comprobante(1, 2, 77, gomez);
    // Delivery moves to 15/03, leaving room between it and the reception of 02/03. The dates 10/03
    // and 20/03 then fall before and after the delivery of cheque 20.
    EjecutarDirecto(QStringLiteral("UPDATE MovCaja SET Fecha = ? WHERE MovCajaId = ?"), {QDateTime(QDate(2024, 3, 15), QTime(0, 0)), orden});
    cheque(QStringLiteral("10"), 1, recibo, QVariant(), QStringLiteral("011"), QVariant(), QDate(2024, 4, 1));         // en cartera, sin cuenta
    cheque(QStringLiteral("20"), 2, recibo, orden);                                                                    // entregado el 15/03
    cheque(QStringLiteral("30"), 1, orden, QVariant(), QString(), galicia, QDate(2024, 4, 1));                          // propio: nunca
    cheque(QStringLiteral("40"), 1, recibo, QVariant(), QStringLiteral("011"), QVariant(), QDate(2024, 5, 20), sucursal);
    const QDate nada;
    // The three dates have an order of precedence. A due date limit given with a portfolio date
    // ignores both the state and the delivery: state 1 up to 30/04 lists 10 and also 20, which was
    // delivered. Given alone, the same limit respects the state and lists 10.
    struct Caso {
        const char* nombre;
        int estado;
        QDate hasta, aFecha, aVencer;
        qint64 cartera;
        QStringList numeros;
    } casos[] = {
        {"estado y vencimiento hasta", 1, {2024, 4, 30}, nada, nada, 0, {"10"}},
        {"sin fechas: solo el estado", 1, nada, nada, nada, 0, {"10", "40"}},
        {"fecha nula = vacía", 1, clsABM::FechaNula, clsABM::FechaNula, clsABM::FechaNula, 0, {"10", "40"}},
        {"cartera a fecha antes de la entrega: todos los estados", 1, nada, {2024, 3, 10}, nada, 0, {"10", "20", "40"}},
        {"cartera a fecha después de la entrega", 2, nada, {2024, 3, 20}, nada, 0, {"10", "40"}},
        {"cartera a fecha anterior a la recepción", 1, nada, {2024, 3, 1}, nada, 0, {}},
        {"vencimiento hasta manda sobre las otras fechas", 1, {2024, 4, 30}, {2024, 3, 20}, {2024, 4, 20}, 0, {"10", "20"}},
        {"a vencer", 1, nada, nada, {2024, 4, 15}, 0, {"40"}},
        {"cartera de valores a depositar cuenta los sin cuenta", 1, nada, nada, nada, deposito, {"10"}},
        {"otra cartera", 1, nada, nada, nada, sucursal, {"40"}},
    };
    ClsCheques ch;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        GrabadorReportes::Guardia g;
        // The flag is passed by reference and comes back changed. Starting from false, finding it
        // true shows that the call set it, also when there are no rows.
        bool sinCorte = false;
        EXPECT_EQ(ch.GetListadoCheques(c.estado, sinCorte, c.hasta, c.aFecha, c.aVencer, c.cartera), !c.numeros.isEmpty());
        EXPECT_TRUE(sinCorte);
        if (c.numeros.isEmpty()) {
            EXPECT_TRUE(g->Pedidos.empty());
            EXPECT_TRUE(dialogos().Textos().contains("No hay registros para mostrar"));
            continue;
        }
        ASSERT_EQ(g->Pedidos.size(), 1u);
        EXPECT_EQ(g->Pedidos[0].Numero, 209);
        EXPECT_EQ(FilasTexto(g->Pedidos[0].Filas, {"NroCheque"}), c.numeros);
    }
    // The case with no rows left a message behind, and the last check requires that none be shown.
    dialogos().Limpiar();
    GrabadorReportes::Guardia g;
    bool sinCorte = false;
    // Asks for state 2 and still gets cheque 10, which is in state 1, because the portfolio date
    // lifts the filter by state.
    ASSERT_TRUE(ch.GetListadoCheques(2, sinCorte, QDate(2024, 4, 30), QDate(2024, 3, 10), nada, 0));
    const PedidoReporte& p = g->Pedidos.at(0);
    EXPECT_EQ(p.Valor("FldFechaRendicion")->toString(), Formato::Fecha(Entorno::Ahora().date()));
    EXPECT_TRUE(p.Valor("FldRendicion").has_value());
    // The party is that of the delivery, so it is blank for cheque 10, which has not left, and
    // GOMEZ ANA for 20, though both came in on the same receipt. The month text is the month and
    // the year, each padded to ten places.
    EXPECT_EQ(FilasTexto(p.Filas, {"Banco", "NroCheque", "Importe", "Cliente", "mes"}),
              (QStringList{"BANCO NACION|10|100||         4      2024", "BANCO NACION|20|100|GOMEZ ANA|         4      2024"}));
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

// With the option on, the listing starts from the receipt: a cheque needs a receipt as its entry
// voucher and a line in it with its number. Cheques 50 and 60 each lack one of the two.
TEST_P(ConsultaCheques, ElListadoPorReciboUneCadaChequeConSuRenglonYEligeElReporte) {
    const qint64 recibo = comprobante(2, 1, 345, perez);
    const qint64 sinParte = comprobante(2, 3, 346, QVariant(), QStringLiteral("VENTA MOSTRADOR"));
    const qint64 orden = comprobante(1, 2, 77, gomez);
    // These lines carry Debe, where the fixture's helper writes Haber, so they are inserted
    // separately.
    auto renglonDebe = [this](qint64 mov, const char* nro) {
        EjecutarDirecto(QStringLiteral("INSERT INTO MovCajaDetalle (MovCajaId, Nro, CuentaContableId, Debe, NroCheque) VALUES (?, 1, ?, 100, ?)"),
                        {mov, deposito, QString::fromLatin1(nro)});
    };
    renglonDebe(recibo, "10");
    renglonDebe(sinParte, "40");
    renglonDebe(orden, "50");   // no es un recibo: no cuenta
    cheque(QStringLiteral("10"), 1, recibo, QVariant(), QStringLiteral("011"), QVariant(), QDate(2024, 4, 15));
    cheque(QStringLiteral("40"), 1, sinParte, QVariant(), QStringLiteral("011"), QVariant(), QDate(2024, 5, 20));
    cheque(QStringLiteral("50"), 1, orden, QVariant(), QStringLiteral("011"), QVariant(), QDate(2024, 4, 1));
    cheque(QStringLiteral("60"), 1, recibo, QVariant(), QStringLiteral("011"), QVariant(), QDate(2024, 4, 1));   // sin renglón
    Opciones::Activar(QStringLiteral("optChequeListingByReceipt"));
    // The option outlives the test, and a failed ASSERT returns early. The destructor turns it off
    // on either path, so the following tests start without it.
    struct Apagar {
        ~Apagar() { Opciones::Apagar(QStringLiteral("optChequeListingByReceipt")); }
    } apagar;
    ClsCheques ch;
    const QDate nada;
    {
        GrabadorReportes::Guardia g;
        bool sinCorte = false;
        ASSERT_TRUE(ch.GetListadoCheques(1, sinCorte, nada, nada, nada, 0));
        EXPECT_FALSE(sinCorte);
        EXPECT_EQ(g->Pedidos.at(0).Numero, 206);
        EXPECT_FALSE(g->Pedidos.at(0).Valor("FldRendicion").has_value());
        // With no party, the client column shows the receipt as "REC3-346" and not its heading.
        // The month text starts with the half of the month: due on the 15th gives 15, due on the
        // 20th gives 30.
        EXPECT_EQ(FilasTexto(g->Pedidos[0].Filas, {"NroCheque", "Cliente", "mes"}),
                  (QStringList{"10|PEREZ JUAN|15         4      2024", "40|REC3-346|30         5      2024"}));
    }
    {
        GrabadorReportes::Guardia g;
        // The same option with the flag raised by the caller gives report 209 with its settlement
        // fields. The limit of 30/04 leaves out cheque 40, due on 20/05.
        bool sinCorte = true;
        ASSERT_TRUE(ch.GetListadoCheques(1, sinCorte, QDate(2024, 4, 30), nada, nada, 0));
        EXPECT_EQ(g->Pedidos.at(0).Numero, 209);
        EXPECT_TRUE(g->Pedidos.at(0).Valor("FldFechaRendicion").has_value());
        EXPECT_EQ(FilasTexto(g->Pedidos[0].Filas, {"NroCheque"}), QStringList{"10"});
    }
    {
        // Con "Cartera a Fecha" corre la consulta de siempre.
        GrabadorReportes::Guardia g;
        bool sinCorte = false;
        ASSERT_TRUE(ch.GetListadoCheques(1, sinCorte, nada, QDate(2024, 3, 10), nada, 0));
        EXPECT_TRUE(sinCorte);
        EXPECT_EQ(g->Pedidos.at(0).Numero, 209);
        // Cheques 50 and 60 appear again because this query asks for no receipt line. The order
        // follows the due dates: two on 01/04, then 15/04 and 20/05.
        EXPECT_EQ(FilasTexto(g->Pedidos[0].Filas, {"NroCheque"}), (QStringList{"50", "60", "10", "40"}));
    }
}

TEST_P(ConsultaCheques, ElDisenoDelListadoDeRecibidosMuestraLaRendicionYElTotal) {
    const qint64 recibo = comprobante(2, 1, 345, perez);
    const qint64 orden = comprobante(1, 2, 77, gomez);
    cheque(QStringLiteral("10"), 1, recibo, QVariant(), QStringLiteral("011"), QVariant(), QDate(2024, 4, 1));
    cheque(QStringLiteral("20"), 2, recibo, orden);
    ClsCheques ch;
    Recordset filas;
    {
        GrabadorReportes::Guardia g;
        bool sinCorte = true;
        // Combining a due date limit with a portfolio date brings both cheques whatever their
        // state, which gives the layouts more than one row to add up.
        ASSERT_TRUE(ch.GetListadoCheques(1, sinCorte, QDate(2024, 4, 30), QDate(2024, 3, 10), QDate(), 0));
        filas = g->Pedidos.at(0).Filas;
    }
    for (const int reporte : {209, 206}) {
        SCOPED_TRACE(reporte);
        std::vector<std::pair<QString, QVariant>> campos;
        // Just 209 prints the settlement number and date. They are fixed values here, so the
        // expected text does not depend on the day the test runs.
        if (reporte == 209) campos = {{"FldRendicion", 1}, {"FldFechaRendicion", "14/12/2026"}};
        EXPECT_EQ(ExportadoTxt(carpeta(), reporte, filas, campos),
                  PruebaReportes::TextoEsperado(QStringLiteral("tests/cheques/esperados/%1.txt").arg(reporte)));
    }
}

TEST_P(ConsultaCheques, LaVentanaDeRecibidosAbreConHoyYListaLosVencidosDeTodoEstado) {
    // Dates are counted from the program's own clock, since the window opens with that day and the
    // due dates must fall on either side of it.
    const QDate hoy = Entorno::Ahora().date();
    const qint64 recibo = comprobante(2, 1, 345, perez);
    EjecutarDirecto(QStringLiteral("UPDATE MovCaja SET Fecha = ? WHERE MovCajaId = ?"), {QDateTime(hoy.addDays(-10), QTime(0, 0)), recibo});
    const qint64 id = cheque(QStringLiteral("10"), 1, recibo, QVariant(), QStringLiteral("011"), QVariant(), hoy.addDays(-1));
    cheque(QStringLiteral("20"), 2, recibo, QVariant(), QStringLiteral("011"), QVariant(), hoy);
    cheque(QStringLiteral("30"), 1, recibo, QVariant(), QStringLiteral("011"), QVariant(), hoy.addDays(30));
    // Reception is moved to ten days ago together with the voucher, so the cheques were already in
    // the portfolio on the day the window proposes.
    EjecutarDirecto(QStringLiteral("UPDATE CarteraCheques SET Fecha = ?"), {QDateTime(hoy.addDays(-10), QTime(0, 0))});
    ASSERT_GT(id, 0);
    auto* w = new FrmResumenCheques();
    QPointer<FrmResumenCheques> vivo(w);
    Activar(w);
    EXPECT_EQ(w->windowTitle(), "Consulta de Cheques");
    EXPECT_EQ(w->CmbCartera()->itemText(0), "-- T O D O S --");
    EXPECT_EQ(w->CmbCartera()->count(), 3);
    EXPECT_EQ(w->CmbEstado()->currentData().toInt(), 1);
    EXPECT_TRUE(w->ChkCierre()->isChecked());
    // The three dates start filled in, so the first listing runs with a due date limit and a
    // portfolio date at once.
    for (QDateEdit* d : {w->DtpVencimiento(), w->DtpAFecha(), w->DtpAVencer()}) EXPECT_EQ(d->date(), hoy);
    {
        GrabadorReportes::Guardia g;
        Pulsar(w->CmdData[1]);
        ASSERT_EQ(g->Pedidos.size(), 1u) << dialogos().Textos().join(" | ").toStdString();
        EXPECT_EQ(g->Pedidos[0].Numero, 209);
        // Today is included in the limit: 10 fell due yesterday and 20 falls due today, while 30
        // is a month away. Cheque 20 is listed although the box says state 1, because the
        // portfolio date lifts that filter.
        EXPECT_EQ(FilasTexto(g->Pedidos[0].Filas, {"NroCheque"}), (QStringList{"10", "20"}));
    }
    {
        // Sin "Cartera a Fecha" ni "Listado Para Cierre": solo el estado elegido, y siempre el 209.
        w->DtpAFecha()->setDate(clsABM::FechaNula);
        w->ChkCierre()->setChecked(false);
        // The entry is looked up by its state value, so the test does not depend on the position
        // of the states in the list.
        w->CmbEstado()->setCurrentIndex(w->CmbEstado()->findData(2));
        GrabadorReportes::Guardia g;
        Pulsar(w->CmdData[1]);
        ASSERT_EQ(g->Pedidos.size(), 1u);
        EXPECT_EQ(g->Pedidos[0].Numero, 209);
        EXPECT_EQ(FilasTexto(g->Pedidos[0].Filas, {"NroCheque"}), QStringList{"20"});
    }
    w->close();
}

} // namespace

// Parameterised tests do not run until they are instantiated, so without this line none of the
// tests above would be executed.
ERP_INSTANCIAR_MOTORES(ConsultaCheques);


// "Carga de Cehques", la elección de cheques de la cartera, fuera de pantalla con una caja suplente:
// la lista del modo, la elección que solo crece, lo que falta cubrir, el Supr, los filtros de la
// búsqueda, la entrega a la caja y la salida de la cartera con el comprobante.
#include "cheques_prueba.h"
#include "cheques/FrmChequesBusqueda.h"
#include "platform/Grilla.h"
#include <QDateEdit>
#include <QPushButton>

using namespace basConexiones;
using namespace PantallaPrueba;

namespace {

class EleccionCheques : public PruebaCheques {
protected:
    void SetUp() override {
        PruebaCheques::SetUp();
        caja_ = std::make_unique<VentanaSuplenteCheques>(QStringLiteral("FrmMovCajas"));
    }
    void TearDown() override {
        caja_.reset();
        PruebaCheques::TearDown();
    }
    /// Un cheque de terceros con su id.
    static void cheque(qint64 id, int estado, const QString& nro, const Importe& importe, const QString& banco = QStringLiteral("011"),
                       const QString& sucursal = QStringLiteral("045"), const QDate& vence = QDate(2024, 4, 10)) {
        // Values bind by position, so the list must follow the question marks: id, FECHA, state,
        // bank, branch, number, FCheque, FVto, amount. The issue date and the CUIT are the same
        // for every cheque made here; a test that filters by them has to change one row
        // afterwards.
        EjecutarDirecto(QStringLiteral("INSERT INTO CarteraCheques (CarteraChequeId, Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, "
                                       "CtaCarteraId, BancoId, Sucursal, NroCheque, FCheque, FVto, Importe, CUITLibrador, borrado) "
                                       "VALUES (?, 1, 0, 0, ?, ?, NULL, ?, ?, ?, ?, ?, ?, '20111111112', 0)"),
                        {id, QDateTime(QDate(2024, 3, 1), QTime(0, 0)), estado, banco, sucursal, nro, QDateTime(QDate(2024, 3, 1), QTime(0, 0)),
                         QDateTime(vence, QTime(0, 0)), QVariant::fromValue(importe)});
    }
    /// Marca (o desmarca) el cheque de ese id en la grilla de elección, como el usuario.
    static void marcar(FrmChequesBusqueda& w, qint64 id, bool marca = true) {
        // In grid 0 the tick is column 7 and the id column 8; row 0 holds the headings, so the
        // search starts at 1.
        Grilla& g = *w.fgrData(0);
        for (int f = 1; f < g.Rows(); ++f)
            if (g.TextMatrix(f, 8).toLongLong() == id) {
                g.SetCellChecked(f, 7, marca);
                // The handler is called by hand with the grid index, row and column, so the window
                // takes the tick into its lot as it would after a user's edit.
                w.fgrData_AfterEdit(0, f, 7);
                return;
            }
        // Records a failure without stopping the test, so the checks that follow still run and
        // show their own differences.
        ADD_FAILURE() << "no está en la lista: " << id;
    }
    /// Los ids de una columna de una grilla.
    static QList<qint64> ids(const Grilla& g, int col) {
        // Keeps the order of the rows, which lets a test check the sorting too; a grid with only
        // headings gives an empty list.
        QList<qint64> l;
        for (int f = 1; f < g.Rows(); ++f) l << g.TextMatrix(f, col).toLongLong();
        return l;
    }
    static QList<qint64> idsLote(ClsCheques& ch) {
        QList<qint64> l;
        Recordset rs = ch.GetRsCheques();
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) l << rs.Valor(QStringLiteral("CarteraChequeId")).toLongLong();
        // Sorted so that the expected lists can be written in ascending order, whatever order the
        // cheques were ticked in.
        std::sort(l.begin(), l.end());
        return l;
    }
    std::unique_ptr<VentanaSuplenteCheques> caja_;
};

TEST_P(EleccionCheques, LaEleccionCreceMuestraLoQueFaltaCubrirYElSuprSacaSoloEseCheque) {
    // The ids are chosen so that 12 is also the end of 112: a removal that compared pieces of text
    // would take both. The due dates run 112, 12, 7, unlike the ids, and cheque 8 is in state 2,
    // so it must not be listed.
    cheque(12, 1, QStringLiteral("00000012"), 300);
    cheque(112, 1, QStringLiteral("00000112"), 500, QStringLiteral("011"), QStringLiteral("045"), QDate(2024, 4, 5));
    cheque(7, 1, QStringLiteral("00000007"), 40, QStringLiteral("011"), QStringLiteral("045"), QDate(2024, 4, 20));
    cheque(8, 2, QStringLiteral("00000008"), 60);
    FrmChequesBusqueda w;
    w.setProperty("sngDiferencia", QVariant::fromValue(Importe(1000)));
    EXPECT_EQ(w.windowTitle(), "Carga de Cehques");
    w.Form_Activate();
    EXPECT_EQ(ids(*w.fgrData(0), 8), (QList<qint64>{112, 12, 7})) << "los en cartera, por vencimiento";

    marcar(w, 12);
    marcar(w, 112);
    marcar(w, 12, false);   // desmarcar no lo saca
    EXPECT_EQ(idsLote(w.Cheques()), (QList<qint64>{12, 112}));
    Pulsar(w.CmdABM(2));
    // 1000 to cover, less 300 and 500, leaves 200.00; cheque 12 still counts although its tick was
    // removed.
    EXPECT_EQ(w.Txt(5)->text(), "200.00");
    // The heading row plus the two chosen cheques.
    EXPECT_EQ(w.fgrData(1)->Rows(), 3);

    // Supr sobre el 12 deja el 112 (y el 12 sale del lote).
    Grilla& elegidos = *w.fgrData(1);
    // Starts at -1 so that the assertion below stops the test before SetRow gets a row that was
    // never found. In grid 1 the id is in column 7, not 8.
    int fila12 = -1;
    for (int f = 1; f < elegidos.Rows(); ++f)
        if (elegidos.TextMatrix(f, 7).toLongLong() == 12) fila12 = f;
    ASSERT_GT(fila12, 0);
    elegidos.SetRow(fila12);
    int tecla = 46;
    w.fgrData_KeyDown(1, tecla);
    EXPECT_EQ(ids(elegidos, 7), QList<qint64>{112});
    EXPECT_EQ(idsLote(w.Cheques()), QList<qint64>{112});
    // The list of ids carries a 0 at the front, so a single remaining cheque gives two elements.
    EXPECT_EQ(w.Cheques().mstrCarteraId, (QList<qint64>{0, 112}));
    Pulsar(w.CmdABM(2));
    EXPECT_EQ(w.Txt(5)->text(), "500.00");

    // Otra marca después suma sin repetir los que ya estaban.
    w.Form_Activate();
    // Activating again refills the list but keeps the lot: 112 stays, 7 joins it, and the removed
    // 12 does not come back.
    marcar(w, 7);
    EXPECT_EQ(idsLote(w.Cheques()), (QList<qint64>{7, 112}));

    // Solo la columna de elección toma teclas.
    for (int col : {0, 5, 7, 8}) {
        // The handler takes the key by reference and sets it to 0 to reject it; only column 7
        // leaves the '1' untouched.
        int t = '1';
        w.fgrData_KeyPressEdit(0, 1, col, t);
        EXPECT_EQ(t, col == 7 ? '1' : 0) << col;
    }
}

TEST_P(EleccionCheques, LaBusquedaFiltraConLosValoresEscritos) {
    cheque(1, 1, QStringLiteral("12'34"), 300, QStringLiteral("011"), QStringLiteral("045"), QDate(2024, 4, 10));
    cheque(2, 1, QStringLiteral("55555555"), 500, QStringLiteral("007"), QStringLiteral("100"), QDate(2024, 4, 12));
    cheque(3, 1, QStringLiteral("66666666"), 300, QStringLiteral("011"), QStringLiteral("100"), QDate(2024, 4, 12));
    // Gives cheque 3 its own CUIT and issue date, so each of those two filters has exactly one
    // match.
    EjecutarDirecto(QStringLiteral("UPDATE CarteraCheques SET CUITLibrador = '30999999997', FCheque = ? WHERE CarteraChequeId = 3"),
                    {QDateTime(QDate(2024, 3, 5), QTime(0, 0))});
    struct Caso {
        const char* nombre;
        std::function<void(FrmChequesBusqueda&)> filtrar;
        QList<qint64> ids;
        // Empty when the search should raise no message; only the case with a non-numeric amount
        // fills it.
        QString mensaje = QString();
    };
    const std::vector<Caso> casos = {
        {"sin filtros, toda la cartera", [](FrmChequesBusqueda&) {}, {1, 2, 3}},
        {"banco elegido",
         [](FrmChequesBusqueda& w) {
             w.Txt(0)->setText(QStringLiteral("011"));
             // The bank filters through its Tag, which stands for a choice made from the list. The
             // next case writes only the text, and all three cheques come back.
             w.Txt(0)->setProperty("Tag", QStringLiteral("011"));
         },
         {1, 3}},
        {"banco escrito sin elegir: no filtra y se borra", [](FrmChequesBusqueda& w) { w.Txt(0)->setText(QStringLiteral("007")); }, {1, 2, 3}},
        {"sucursal", [](FrmChequesBusqueda& w) { w.Txt(1)->setText(QStringLiteral(" 100 ")); }, {2, 3}},
        {"número con apóstrofo", [](FrmChequesBusqueda& w) { w.Txt(2)->setText(QStringLiteral("12'34")); }, {1}},
        {"emisión", [](FrmChequesBusqueda& w) { w.DTP(0)->setDate(QDate(2024, 3, 5)); }, {3}},
        {"pago", [](FrmChequesBusqueda& w) { w.DTP(1)->setDate(QDate(2024, 4, 12)); }, {2, 3}},
        {"importe", [](FrmChequesBusqueda& w) { w.Txt(3)->setText(QStringLiteral("300.00")); }, {1, 3}},
        {"importe que no es número: se avisa y no filtra", [](FrmChequesBusqueda& w) { w.Txt(3)->setText(QStringLiteral("abc")); }, {1, 2, 3},
         QStringLiteral("Debe ingresar un valor numerico")},
        {"CUIT del librador", [](FrmChequesBusqueda& w) { w.Txt(4)->setText(QStringLiteral("30999999997")); }, {3}},
        {"varios juntos",
         [](FrmChequesBusqueda& w) {
             // The branch alone gives 2 and 3 and the amount alone 1 and 3; only cheque 3 meets
             // both, which proves that the filters are combined with AND.
             w.Txt(1)->setText(QStringLiteral("100"));
             w.Txt(3)->setText(QStringLiteral("300"));
         },
         {3}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // A new window for each case, so that no filter is carried over from the previous one.
        FrmChequesBusqueda w;
        caso.filtrar(w);
        dialogos().Limpiar();
        Pulsar(w.CmdABM(0));
        QList<qint64> l = ids(*w.fgrData(0), 8);
        std::sort(l.begin(), l.end());
        EXPECT_EQ(l, caso.ids);
        EXPECT_EQ(Mostro(dialogos(), caso.mensaje), !caso.mensaje.isEmpty());
    }
    FrmChequesBusqueda w;
    w.Txt(0)->setText(QStringLiteral("007"));
    Pulsar(w.CmdABM(0));
    EXPECT_EQ(w.Txt(0)->text(), "") << "un banco sin elegir se borra";
}

TEST_P(EleccionCheques, LosElegidosVanALaCajaYAlGrabarSalenConElComprobanteYSuParte) {
    struct Caso {
        const char* tag;
        int estadoLista;
        const char* llamada;
        int estadoFinal;
    };
    // With an empty Tag the window lists state 1 and delivery leaves the cheque in 2; with "REC"
    // it lists state 2 and leaves it in 6. The call expected by the cash window changes with the
    // mode as well.
    for (const Caso& c : std::vector<Caso>{{"", 1, "CargarChequesCartera 1", 2}, {"REC", 2, "CargarChequesRechazados 1", 6}}) {
        SCOPED_TRACE(c.tag);
        // Both rounds insert ids 20 and 21, so the table is emptied first.
        EjecutarDirecto(QStringLiteral("DELETE FROM CarteraCheques"));
        cheque(20, c.estadoLista, QStringLiteral("20202020"), 250);
        // Cheque 21 gets the state the current mode does not list: it must be absent from the grid
        // and come out of the delivery unchanged.
        cheque(21, c.estadoLista == 1 ? 2 : 1, QStringLiteral("21212121"), 250);
        caja_->llamadas.clear();
        FrmChequesBusqueda w;
        w.setProperty("Tag", QLatin1String(c.tag));
        w.Form_Activate();
        EXPECT_EQ(ids(*w.fgrData(0), 8), QList<qint64>{20}) << "la lista del modo";
        marcar(w, 20);
        w.show();
        Pulsar(w.CmdABM(1));
        EXPECT_EQ(caja_->llamadas, QStringList{QLatin1String(c.llamada)});
        // Accepting only hides the window; its lot is still needed below, when the voucher is
        // saved.
        EXPECT_FALSE(w.isVisible());
        const qint64 orden = crearComprobanteCaja(ComprobanteCajaPrueba(1).nro(7).fecha(Hoy()).cliente(gomez).renglon(caja, 0, 250));
        {
            // The inner block ends the transaction before the table is read back.
            Transaccion t;
            w.ActualizarCartera(orden, gomez);
            t.Commit();
        }
        EXPECT_EQ(cartera({"CarteraChequeId", "CarteraChequeEstadoId", "MovCajaIdEgreso", "ClienteIdEgreso"}),
                  (QStringList{QStringLiteral("20|%1|%2|%3").arg(c.estadoFinal).arg(orden).arg(gomez),
                               QStringLiteral("21|%1||").arg(c.estadoLista == 1 ? 2 : 1)}));
        // Otra entrega del mismo cheque ya no se hace.
        QString descripcion;
        // The same lot is delivered again, to another voucher and client. The cheque has already
        // left the state it was listed in, so the call fails before reaching Commit, and the
        // message names the cheque number, not its id.
        NumeroDeError(
            [&] {
                Transaccion t;
                w.ActualizarCartera(orden + 1, perez);
                t.Commit();
            },
            nullptr, &descripcion);
        EXPECT_EQ(descripcion, "El cheque 20202020 ya no está en cartera");
    }
}

} // namespace

// Value-parameterised tests need this instantiation to run; without it the TEST_P bodies above
// would have no parameters.
ERP_INSTANCIAR_MOTORES(EleccionCheques);

// Las ventanas de las cobranzas de los entes recaudadores abiertas desde sus ítems de Tesorería:
// "Cobranzas" (importar eligiendo el ente, cancelar el archivo, verificar, confirmar una vez, las
// fechas de los listados) y la conciliación de los recibos de un medio ("Conciliación de Bancos").
#include "cobranzas_prueba.h"
#include "PrincipalPrueba.h"
#include "ProgramaPrueba.h"
#include "closing/FrmConciliacionBancoAut.h"
#include "closing/FrmPlanillaCobranza.h"
#include "closing/GrillaConciliacion.h"
#include "reports/GrabadorReportes.h"
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

using namespace basConexiones;
using namespace CobranzasPrueba;
using namespace PantallaPrueba;

namespace {

// Opens two collection windows from the main menu and works them as a user would, over two debtors
// and a file of three payments. abrir fires the menu item and hands back the window, the tests
// press its buttons, and the checks read both the grid and the tables behind it. Answers to
// dialogs are queued before the press that asks for them, so the order of those lines matters. The
// last test uses none of this state: it runs the program itself and looks in its output for the
// same two menu items.
class VentanasCobranzas : public PruebaCobranzas {
protected:
    void SetUp() override {
        PruebaCobranzas::SetUp();
        perez = afiliado(1234, QStringLiteral("PEREZ JUAN"));
        gomez = afiliado(56, QStringLiteral("GOMEZ ANA"));
        principal_ = VentanaPrincipalPrueba(dialogos());
    }
    // Pending events run before the lookup, so the window has had the chance to open. The cast
    // gives null for a window of another class, which is why callers assert the pointer before
    // using it.
    template <typename T>
    T* abrir(const char* item, const char* ventana) {
        principal_->Accion(QLatin1String(item))->trigger();
        QApplication::processEvents();
        return qobject_cast<T*>(principal_->VentanaAbierta(QLatin1String(ventana)));
    }
    QByteArray roela() {
        // Amounts are in cents: 12345 is 123.45, 5000 is 50.00 and 700 is 7.00. The first line has
        // three bytes ahead of its date, and the tests still expect three payments out of the
        // file.
        return Lineas({"ABC" + LineaRoela(PagoCob, VenceCob, 12345, 1234, "REF-UNO"), LineaRoela(PagoCob, VenceCob, 5000, 56, "REF-DOS"), LineaRoela(PagoCob, VenceCob, 700, 1234, "REF-TRES")});
    }
    std::unique_ptr<MDIMenu> principal_;
    qint64 perez = 0, gomez = 0;
};

TEST_P(VentanasCobranzas, ImportaVerificaYConfirmaUnaVez) {
    // This open item equals the first payment of account 1234, so just one of the three payments
    // can be matched later; the 7.00 of the same debtor finds nothing.
    item(perez, "123.45", 18000001);
    auto* v = abrir<FrmPlanillaCobranza>("mnuCobranza", "FrmPlanillaCobranza");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Cobranzas"));
    EXPECT_EQ(v->CmbCuenta()->currentText(), QStringLiteral("BANCO NACION"));
    EXPECT_EQ(v->TxtFecha()->text(), QStringLiteral("15/03/2024"));
    EXPECT_FALSE(v->Cmd(FrmPlanillaCobranza::Confirmar)->isEnabled());
    // Cancelar el archivo no cambia nada.
    dialogos().ResponderArchivo(QString());
    v->CmbEnte()->setCurrentIndex(1);
    v->ElegirEnte(1);
    // The count includes the header row, so 1 means an empty grid.
    EXPECT_EQ(v->Grid()->Rows(), 1);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM ArchivoRoela")), 0);

    dialogos().ResponderArchivo(archivo(roela()));
    v->ElegirEnte(1);
    ASSERT_EQ(v->Grid()->Rows(), 4);
    // Account 56 is second in the file but first in the grid, so rows can't be addressed by file
    // order.
    EXPECT_EQ(v->Grid()->TextMatrix(1, FrmPlanillaCobranza::ColCuenta), QStringLiteral("56"));
    EXPECT_EQ(v->Grid()->TextMatrix(1, FrmPlanillaCobranza::ColImporte), QStringLiteral("50.00"));
    EXPECT_TRUE(v->Grid()->ColHidden(FrmPlanillaCobranza::ColId));
    // "Verificar" marca la fila de Pérez con su ítem; una vuelta a mano desmarca la otra.
    Pulsar(v->Cmd(FrmPlanillaCobranza::Verificar));
    EXPECT_TRUE(v->Cmd(FrmPlanillaCobranza::Confirmar)->isEnabled());
    EXPECT_TRUE(v->Grid()->CellChecked(2, FrmPlanillaCobranza::ColVerificado));
    EXPECT_EQ(v->Grid()->TextMatrix(2, FrmPlanillaCobranza::ColAsiento), QStringLiteral("18000001"));
    EXPECT_FALSE(v->Grid()->CellChecked(1, FrmPlanillaCobranza::ColVerificado));
    Pulsar(v->Cmd(FrmPlanillaCobranza::Confirmar));
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Porceso realizado")));
    EXPECT_FALSE(v->Cmd(FrmPlanillaCobranza::Confirmar)->isEnabled());
    EXPECT_EQ(v->Grid()->Rows(), 1);
    // Confirming records the three payments, matched or not; just the one with an open item ends
    // up with Encontrado -1.
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCaja WHERE Rendicion = 1")), 3);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM ArchivoRoela WHERE Encontrado = -1")), 1);

    // Los listados: una fecha que no es fecha da su mensaje y no muestra nada; con fechas, el 2000.
    {
        GrabadorReportes::Guardia g;
        dialogos().Limpiar();
        // Month 13 makes the text invalid, so one answer is enough: the listing stops at the
        // message and adds nothing to the requests counted below.
        dialogos().ResponderEntrada(QStringLiteral("32/13/2024"));
        Pulsar(v->Cmd(FrmPlanillaCobranza::Aplicados));
        EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("La fecha ingresada no es válida")));
        dialogos().ResponderEntrada(QStringLiteral("01/03/2024"));
        dialogos().ResponderEntrada(QStringLiteral("31/03/2024"));
        Pulsar(v->Cmd(FrmPlanillaCobranza::SinAplicar));
        Pulsar(v->Cmd(FrmPlanillaCobranza::Resumen));
        ASSERT_EQ(g->Pedidos.size(), 2u);
        EXPECT_EQ(g->Pedidos.at(0).Numero, 2000);
        EXPECT_EQ(g->Pedidos.at(1).Numero, 2001);
    }
    // QPointer turns null once the window is destroyed. The deferred deletes are sent explicitly
    // because processEvents alone may leave them waiting.
    QPointer<FrmPlanillaCobranza> vivo(v);
    Pulsar(v->Cmd(FrmPlanillaCobranza::Salir));
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vivo.isNull());
}

TEST_P(VentanasCobranzas, ConciliaLosRecibosDelMedio) {
    // The payments are imported and recorded through the class directly, which leaves three
    // receipts to reconcile without opening the other window.
    ASSERT_TRUE(clsCobranzasBancarias::Importar(1, archivo(roela())));
    ASSERT_TRUE(clsCobranzasBancarias::Grabar(1, banco, clsCobranzasBancarias::Planilla(1)).isEmpty());
    auto* v = abrir<FrmConciliacionBancoAut>("mnuConciliacionBancariaCobranzas", "FrmConciliacionBancoAut");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Conciliación de Bancos"));
    EXPECT_EQ(v->TxtDesde()->text(), QStringLiteral("15/03/2024"));
    auto* g = v->Grid();
    // Sin medio no carga; vacías las fechas, del 01/01/2023 al 01/01/2080.
    v->Cargar();
    EXPECT_EQ(g->Rows(), 1);
    v->TxtDesde()->clear();
    v->TxtHasta()->clear();
    v->CmbMedio()->setCurrentIndex(1);
    v->Cargar();
    ASSERT_EQ(g->Rows(), 4);
    for (int f = 1; f < 4; ++f) EXPECT_FALSE(g->Pendiente(f));
    // El medio vacío deja la lista anterior.
    v->CmbMedio()->setCurrentIndex(0);
    v->Cargar();
    EXPECT_EQ(g->Rows(), 4);
    v->CmbMedio()->setCurrentIndex(1);
    // Nada marcado: nada cambia.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(v->Cmd(FrmConciliacionBancoAut::CerrarConciliacion));
    EXPECT_EQ(g->Rows(), 4);
    // Dos marcadas: monto y cantidad; "Cerrar Conciliación" con Sí las deja conciliadas hoy.
    g->SetPendiente(1, true);
    g->SetPendiente(3, true);
    g->Recalcular();
    // Rows 1 and 3 are the 50.00 and the 7.00, which add up to 57.00; the 123.45 sits in row 2 and
    // is left unmarked.
    EXPECT_EQ(v->TxtMonto()->text(), QStringLiteral("57.00"));
    EXPECT_EQ(v->TxtCantidad()->text(), QStringLiteral("2"));
    // The ids are taken now because closing takes the marked rows off the list: afterwards the
    // header and the unmarked receipt remain.
    const qint64 a = g->Id(1), b = g->Id(3);
    dialogos().ResponderMensaje(Dialogos::RespNo);
    Pulsar(v->Cmd(FrmConciliacionBancoAut::CerrarConciliacion));
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCajaDetalle WHERE noconciliado = 2")), 0);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(v->Cmd(FrmConciliacionBancoAut::CerrarConciliacion));
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Marca estos comprobantes como conciliados?")));
    // The query sorts by id while the grid has its own order, hence the smaller id is expected
    // first.
    EXPECT_EQ(FilasTexto(GetRs(QStringLiteral("SELECT MovCajaDetalleId, noconciliado, Fcierre FROM MovCajaDetalle WHERE noconciliado = 2 "
                                              "ORDER BY MovCajaDetalleId")),
                         {"MovCajaDetalleId", "noconciliado", "Fcierre"}),
              (QStringList{QStringLiteral("%1|2|15/03/2024").arg(std::min(a, b)), QStringLiteral("%1|2|15/03/2024").arg(std::max(a, b))}));
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(v->TxtCantidad()->text(), QStringLiteral("0"));
}

ERP_INSTANCIAR_MOTORES(VentanasCobranzas);

TEST(ProgramaCobranzas, LosItemsAbrenSusVentanas) {
    QTemporaryDir dir;
    const Sonda s = CorrerPrograma(dir.path(), {"mnuCobranza", "mnuConciliacionBancariaCobranzas"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    for (const char* l : {"menu mnuCobranza 1 1", "abrir mnuCobranza FrmPlanillaCobranza", "menu mnuConciliacionBancariaCobranzas 1 1",
                          "abrir mnuConciliacionBancariaCobranzas FrmConciliacionBancoAut"})
        EXPECT_TRUE(s.Tiene(l)) << l << " | " << s.lineas.join(" | ").toStdString();
}

} // namespace

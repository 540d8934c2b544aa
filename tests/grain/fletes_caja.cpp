// La ficha de transportes abierta por "Caja y Bancos" de verdad: una orden de pago al transportista con
// la cuenta de fletes de maíz ("F02") en la imputación lista sus vales pendientes del mes, los marcados
// se cancelan con "Aplicar Cambios" y su total llega al Debe del renglón al salir.
#include "../treasury/movcajas_prueba.h"
#include "CerealesPrueba.h"
#include "core/sesion/basFuncionesClaves.h"
#include "grain/FrmFTransporteOrigen.h"
#include "reports/GrabadorReportes.h"
#include <QPointer>

using namespace PantallaPrueba;

namespace {

// Each test runs the same path through real windows. The vales are stored first, because the ficha
// already lists them when it opens. Orden fills in the payment order, ElegirFletes picks the
// freight account in one of its rows and catches the ficha, DobleClic sets or clears marks, and
// Cerrar goes back to the order, where the amount in row 2 is checked.
class FletesEnCaja : public PruebaVentanaCaja {
protected:
    // The key typed by Orden is the first digit of client number 20, and the other haulier has
    // number 30. The first haulier owns two trucks and the second owns one, so the driver list of
    // the second has a single name to check.
    void SetUp() override {
        PruebaVentanaCaja::SetUp();
        // The freight total travels in a global, so it is emptied here and again in TearDown;
        // otherwise a test that stops halfway would leave its amount to the next one.
        Globales::ImporteFletes = Importe();
        crearEspecie(2, QStringLiteral("MAIZ"));
        crearEspecie(3, QStringLiteral("SOJA"));
        // The "F02" account has to open the ficha on species 2, MAIZ, which the first test checks
        // in the species combo. ElegirFletes finds the account by this exact name, so both texts
        // must change together.
        fletes = crearCuenta(CuentaPrueba("05010120", "FLETES DE MAIZ").trabajaCon("F02").caja("0050"));
        transportista = crearCliente(ClientePrueba("TRANSPORTES DEL SUR").nro(20));
        otro = crearCliente(ClientePrueba("FLETES DEL NORTE").nro(30));
        camion = crearCamion(CamionPrueba(transportista, "AE512RT").chofer("SOSA RAMON"));
        crearCamion(CamionPrueba(transportista, "AF077PK").chofer("LEDESMA CARLOS"));
        crearCamion(CamionPrueba(otro, "AA001AA").chofer("PAEZ JUAN"));
    }
    void TearDown() override {
        Globales::ImporteFletes = Importe();
        PruebaVentanaCaja::TearDown();
    }
    /// Un vale de acarreo del transportista, de maíz, emitido el día dado del mes.
    qint64 vale(qint64 nro, int dia, const char* importe, int especie = 2, qint64 de = 0) {
        return crearCartaPorte(CartaPortePrueba(1, nro).emision(QDate(2024, 3, dia)).transportista(de ? de : transportista)
                                   .camion(camion).especie(especie).vale(nro + 5000, QVariant::fromValue(Importe::DesdeTexto(QLatin1String(importe))))
                                   .kilos(30000));
    }
    /// La orden de pago al transportista con el comprobante "A 0001-00001234" del proveedor.
    FrmMovCajas* Orden() {
        FrmMovCajas* w = Abrir();
        if (!w) return nullptr;
        ElegirTipo(w, basMovCajas::OrdenDePago);
        // These three boxes make up "A 0001-00001234", the text that the ficha later shows and
        // that Aplicar Cambios stores in NroFacVale.
        w->Txt(13)->setText("A");
        w->Txt(3)->setText("0001");
        w->Txt(11)->setText("00001234");
        QLineEdit* parte = TxtBuscar(w, 0);
        parte->setFocus();
        // The key is pressed inside the helper, so that the search it opens finds its answer
        // ready.
        ContestarBusqueda(-1, [&] { QTest::keyClick(parte, '2'); });
        Activar(w);
        return w;
    }
    /// La cuenta de fletes elegida en el renglón por su imputación de caja (tecla en la columna 0),
    /// contestando que sí a la pregunta: devuelve la ficha que queda abierta.
    FrmFTransporteOrigen* ElegirFletes(FrmMovCajas* w, int fila) {
        // Both the answer to the question and the handler for the help window are set before the
        // key press, since that one key sets off the whole chain.
        dialogos().ResponderMensaje(Dialogos::RespSi);
        Grilla* g = w->FgrData();
        g->setFocus();
        g->SetRow(fila);
        g->SetCol(0);
        AlAbrir<Ayudas_Gral>([](Ayudas_Gral& v) {
            Grilla* b = v.grilla();
            // Row 0 holds the headings. If no cell matches, the row that was already current gets
            // accepted, so a wrong account here usually means the name no longer agrees with
            // SetUp.
            for (int r = 1; r < b->Rows(); ++r)
                for (int c = 0; c < b->Cols(); ++c)
                    if (b->TextMatrix(r, c) == QLatin1String("FLETES DE MAIZ")) b->SetRow(r);
            v.botonAceptar()->click();
        });
        QTest::keyClick(g, '0');
        // Pending events are handled first, so that the ficha has its chance to appear before the
        // subwindows are searched. A null result means that no visible ficha was found.
        QApplication::processEvents();
        for (QMdiSubWindow* sub : menu->Area()->subWindowList())
            if (auto* f = qobject_cast<FrmFTransporteOrigen*>(sub->widget()); f && f->isVisible()) return f;
        return nullptr;
    }
    /// Doble clic (de verdad) en una celda de la ficha.
    static void DobleClic(FrmFTransporteOrigen* f, int fila, int col) {
        Grilla* g = f->fgr(0);
        g->SetRow(fila);
        g->SetCol(col);
        // The click goes to real coordinates, so the cell has to be scrolled into view first;
        // outside the viewport it would miss. Column 0 has zero width and cannot be used here.
        g->scrollTo(g->currentIndex());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->currentIndex()).center());
        QApplication::processEvents();
    }
    /// La fila de la ficha cuya carta (columna 2) es ese número.
    static int Fila(FrmFTransporteOrigen* f, const char* carta) { return f->fgr(0)->FindRow(QLatin1String(carta), 1, 2); }
    // The rows come in grid order, so comparing this list checks the sorting as well as the
    // filter.
    static QStringList Cartas(FrmFTransporteOrigen* f) {
        QStringList l;
        for (int r = 1; r < f->fgr(0)->Rows(); ++r) l << f->fgr(0)->TextMatrix(r, 2);
        return l;
    }
    /// Cierra la ficha como el usuario: "Salir" o la cruz de su marco.
    void Cerrar(FrmFTransporteOrigen* f, bool conSalir, FrmMovCajas* w) {
        if (conSalir) Pulsar(f->CmdData(2));
        else qobject_cast<QMdiSubWindow*>(f->parentWidget())->close();
        QApplication::processEvents();
        Activar(w);
    }
    /// La orden de pago al transportista con la cuenta de fletes en el renglón 2: la ficha que queda
    /// abierta (la orden, en `caja`).
    FrmFTransporteOrigen* AbrirFicha() {
        caja = Orden();
        return caja ? ElegirFletes(caja, 2) : nullptr;
    }
    static QVariant Columna(qint64 id, const QString& c) {
        // A column name cannot be a bound parameter, so it is inserted in the text, while the id
        // is bound.
        return ValorConsulta(QStringLiteral("SELECT %1 FROM CartasPorte WHERE CartaPorteId = ?").arg(c), {id});
    }

    qint64 fletes = 0, transportista = 0, otro = 0, camion = 0;
    // Filled in by AbrirFicha, even when the ficha itself fails to open. A test that calls Orden
    // directly leaves it null.
    FrmMovCajas* caja = nullptr;
};

// Two vales qualify and five others each miss one condition: species, haulier, month, not yet
// paid, or not tied to another waybill. The marks are then applied and the total is followed into
// the order.
TEST_P(FletesEnCaja, LosValesMarcadosSeCancelanYSuTotalVaAlRenglonDeLaOrden) {
    const qint64 a = vale(101, 4, "1000.00");
    const qint64 b = vale(102, 12, "500.50");
    vale(103, 5, "700.00", 3);                         // soja
    vale(104, 6, "800.00", 2, otro);                   // de otro transportista
    crearCartaPorte(CartaPortePrueba(1, 99).emision(QDate(2024, 2, 28)).transportista(transportista).especie(2).vale(5099, 900));
    const qint64 pagada = crearCartaPorte(CartaPortePrueba(1, 90).emision(QDate(2024, 3, 1)).transportista(transportista).especie(2)
                                              .vale(5090, 300).pagado(QDate(2024, 3, 2), "A 0001-00000900"));
    // This one is unpaid, but its CPAsociadaId already points to waybill b, so it must stay out of
    // the pending list and keep that link after applying.
    const qint64 asociada = crearCartaPorte(CartaPortePrueba(1, 95).emision(QDate(2024, 3, 3)).transportista(transportista).especie(2)
                                                .vale(5095, 250).columna("CPAsociadaId", b));

    FrmMovCajas* w = Orden();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Caja()->Campos("ClienteId").toLongLong(), transportista);
    FrmFTransporteOrigen* f = ElegirFletes(w, 2);
    EXPECT_TRUE(Mostro(dialogos(), "Aplica cartas de porte al comprobante?"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Ficha de Tranportes");
    EXPECT_EQ(f->txtData(0)->text(), "TRANSPORTES DEL SUR");
    EXPECT_EQ(f->txtData(0)->property("Tag").toLongLong(), transportista);
    EXPECT_EQ(f->CmbData(1)->currentData().toInt(), 2);
    EXPECT_TRUE(f->OpData(1)->isChecked());
    EXPECT_EQ(f->DTPData(0)->date(), QDate(2024, 3, 1));
    EXPECT_EQ(f->DTPData(1)->date(), QDate(2024, 3, 15));
    // This third date is the one expected in FPagoVale after applying; the first two bound the
    // period, from the 1st to the 15th.
    EXPECT_EQ(f->DTPData(2)->date(), QDate(2024, 3, 15));
    EXPECT_EQ(f->txtData(1)->text(), "A 0001-00001234");
    // Solo los pendientes de maíz del transportista en el mes, por número.
    EXPECT_EQ(Cartas(f), (QStringList{"0001-00000101", "0001-00000102"}));
    EXPECT_FALSE(f->CmdData(2)->isEnabled()) << "\"Salir\" espera a \"Aplicar Cambios\"";
    EXPECT_EQ(f->fgr(0)->ColWidth(0), 0);

    // Columns 1 and 4 both toggle the mark; column 10 is different, as it asks for the amount.
    DobleClic(f, Fila(f, "0001-00000101"), 1);
    DobleClic(f, Fila(f, "0001-00000102"), 4);
    EXPECT_TRUE(f->fgr(0)->CellChecked(1, 11));
    // 1000.00 plus 500.50.
    EXPECT_EQ(f->TotalMarcado(), Importe::DesdeTexto("1500.50"));

    // Todos los vales: la pagada viene marcada y la asociada no; aplicar no toca ninguna de las dos.
    f->OpData(0)->setChecked(true);
    Pulsar(f->CmdData(0));
    EXPECT_EQ(Cartas(f), (QStringList{"0001-00000090", "0001-00000095", "0001-00000101", "0001-00000102"}));
    EXPECT_TRUE(f->fgr(0)->CellChecked(Fila(f, "0001-00000090"), 11));
    EXPECT_FALSE(f->fgr(0)->CellChecked(Fila(f, "0001-00000095"), 11));
    // The paid vale of 300 arrives marked and still adds nothing: the total counts only what
    // changes after the query, not what was already cancelled.
    EXPECT_EQ(f->TotalMarcado(), Importe()) << "cada consulta empieza de cero";
    // The new query dropped the earlier marks, so both vales have to be marked again.
    DobleClic(f, Fila(f, "0001-00000101"), 1);
    DobleClic(f, Fila(f, "0001-00000102"), 1);
    // Clearing the recorded dialogs ensures that the message found next comes from Aplicar
    // Cambios.
    dialogos().Limpiar();
    Pulsar(f->CmdData(3));
    EXPECT_TRUE(Mostro(dialogos(), "Proceso Realizado"));
    EXPECT_TRUE(f->CmdData(2)->isEnabled());
    for (qint64 id : {a, b}) {
        // A cancelled vale carries 1 in CPAsociadaId, while a pending one has null there.
        EXPECT_EQ(Columna(id, "CPAsociadaId").toInt(), 1);
        EXPECT_EQ(Columna(id, "FPagoVale").toDateTime().date(), QDate(2024, 3, 15));
        EXPECT_EQ(Columna(id, "NroFacVale").toString(), "A 0001-00001234");
    }
    EXPECT_EQ(Columna(pagada, "FPagoVale").toDateTime().date(), QDate(2024, 3, 2)) << "la ya pagada conserva su fecha";
    EXPECT_EQ(Columna(pagada, "NroFacVale").toString(), "A 0001-00000900");
    EXPECT_EQ(Columna(asociada, "CPAsociadaId").toLongLong(), b) << "la carta asociada no se libera";

    Cerrar(f, true, w);
    EXPECT_EQ(w->FgrData()->TextMatrix(2, 5), "1,500.50");
    EXPECT_EQ(Importe::Desde(w->Caja()->CamposA(2, "Debe")), Importe::DesdeTexto("1500.50"));
    // The global is empty again once the order has taken the total, so a later row cannot receive
    // the same amount.
    EXPECT_EQ(Globales::ImporteFletes, Importe());
}

// Marking only changes the total on screen, 1000 here. Without Aplicar Cambios, neither the
// waybill nor the Debe of the order may change.
TEST_P(FletesEnCaja, CerrarConLaCruzAntesDeAplicarNoCambiaNada) {
    const qint64 a = vale(101, 4, "1000.00");
    FrmFTransporteOrigen* f = AbrirFicha();
    ASSERT_NE(f, nullptr);
    FrmMovCajas* w = caja;
    DobleClic(f, 1, 1);
    EXPECT_EQ(f->TotalMarcado(), Importe(1000));
    Cerrar(f, false, w);
    EXPECT_TRUE(w->FgrData()->TextMatrix(2, 5).isEmpty());
    EXPECT_TRUE(Columna(a, "CPAsociadaId").isNull());
    EXPECT_TRUE(Columna(a, "FPagoVale").isNull());
}

TEST_P(FletesEnCaja, UnaFallaAlAplicarNoDejaNadaYSalirSigueEsperando) {
    const qint64 a = vale(101, 4, "1000.00");
    FrmFTransporteOrigen* f = AbrirFicha();
    ASSERT_NE(f, nullptr);
    FrmMovCajas* w = caja;
    DobleClic(f, 1, 1);
    // From here on the database refuses any update that sets CPAsociadaId to 1, which is the write
    // that cancels a vale. The rule is set after the ficha is open, so only the applying step
    // meets it.
    rechazarEnBase("UPDATE", "CartasPorte", "NEW.CPAsociadaId = 1");
    dialogos().Limpiar();
    Pulsar(f->CmdData(3));
    EXPECT_FALSE(Mostro(dialogos(), "Proceso Realizado"));
    EXPECT_FALSE(dialogos().Mostrados().empty()) << "la falla se muestra";
    EXPECT_FALSE(f->CmdData(2)->isEnabled());
    EXPECT_TRUE(Columna(a, "CPAsociadaId").isNull());
    // Salir is still disabled after the failure, so the cross is the way out, and it must carry no
    // amount to the order.
    Cerrar(f, false, w);
    EXPECT_TRUE(w->FgrData()->TextMatrix(2, 5).isEmpty());
}

TEST_P(FletesEnCaja, DesmarcarUnValeCanceladoElMesAnteriorPideLaClaveDelSupervisor) {
    // The password is stored hashed; "clave" typed later must match it and "otra" must not.
    basConexiones::EjecutarDirecto("INSERT INTO Vendedores (Vendedorid, Nombre, tipo, pass, estado) VALUES (7, 'SUPERVISOR', 'S', ?, 'A')",
                                   {basFunciones::HashClave("clave")});
    // Issued on 1 March, so it falls inside the period shown, but paid on 29 February, so clearing
    // its mark needs the supervisor. The next one has both dates in March and needs nobody.
    const qint64 anterior = crearCartaPorte(CartaPortePrueba(1, 80).emision(QDate(2024, 3, 1)).transportista(transportista).especie(2)
                                                .vale(5080, 400).pagado(QDate(2024, 2, 29), "A 0001-00000800"));
    const qint64 delMes = crearCartaPorte(CartaPortePrueba(1, 81).emision(QDate(2024, 3, 1)).transportista(transportista).especie(2)
                                              .vale(5081, 600).pagado(QDate(2024, 3, 1), "A 0001-00000801"));
    FrmFTransporteOrigen* f = AbrirFicha();
    ASSERT_NE(f, nullptr);
    FrmMovCajas* w = caja;
    f->OpData(0)->setChecked(true);
    Pulsar(f->CmdData(0));
    const int filaAnterior = Fila(f, "0001-00000080"), filaDelMes = Fila(f, "0001-00000081");
    ASSERT_TRUE(f->fgr(0)->CellChecked(filaAnterior, 11));

    // La clave equivocada deja la marca; la buena la quita.
    dialogos().Limpiar();
    dialogos().ResponderEntrada("otra");
    DobleClic(f, filaAnterior, 1);
    EXPECT_TRUE(Mostro(dialogos(), "Este vale tiene fecha de cancelacion anterior a este mes"));
    EXPECT_TRUE(f->fgr(0)->CellChecked(filaAnterior, 11));
    dialogos().ResponderEntrada("clave");
    DobleClic(f, filaAnterior, 1);
    EXPECT_FALSE(f->fgr(0)->CellChecked(filaAnterior, 11));
    // La cancelada este mes se desmarca sin preguntar.
    dialogos().Limpiar();
    DobleClic(f, filaDelMes, 1);
    EXPECT_TRUE(dialogos().Mostrados().empty());
    EXPECT_FALSE(f->fgr(0)->CellChecked(filaDelMes, 11));
    // Clearing a vale that came in as paid subtracts it: 0 - 400 - 600 = -1000.
    EXPECT_EQ(f->TotalMarcado(), Importe(-1000));

    Pulsar(f->CmdData(3));
    // Applying a cleared mark empties all three payment columns, which makes the vale pending
    // again.
    for (qint64 id : {anterior, delMes}) {
        EXPECT_TRUE(Columna(id, "CPAsociadaId").isNull());
        EXPECT_TRUE(Columna(id, "FPagoVale").isNull());
        EXPECT_TRUE(Columna(id, "NroFacVale").isNull());
    }
    // "Solo los cancelados" busca por la fecha de pago: la de febrero emitida en febrero sale en marzo
    // si se pagó en marzo.
    crearCartaPorte(CartaPortePrueba(1, 70).emision(QDate(2024, 2, 10)).transportista(transportista).especie(2).vale(5070, 100)
                        .pagado(QDate(2024, 3, 5), "A 0001-00000700"));
    // The reverse case: issued in March but paid in February, so it must not appear. Waybill 81,
    // paid in March until a moment ago, is also left out because its payment has just been erased.
    crearCartaPorte(CartaPortePrueba(1, 71).emision(QDate(2024, 3, 10)).transportista(transportista).especie(2).vale(5071, 100)
                        .pagado(QDate(2024, 2, 20), "A 0001-00000701"));
    f->OpData(2)->setChecked(true);
    Pulsar(f->CmdData(0));
    EXPECT_EQ(Cartas(f), QStringList{"0001-00000070"});
    Cerrar(f, false, w);
}

TEST_P(FletesEnCaja, ElImporteSeCorrigeConUnNumeroYLoDemasNoCambiaNada) {
    const qint64 a = vale(101, 4, "1000.00");
    FrmFTransporteOrigen* f = AbrirFicha();
    ASSERT_NE(f, nullptr);
    FrmMovCajas* w = caja;
    DobleClic(f, 1, 1);
    // The cases run in order on the same vale, so each starts from the amount left by the one
    // before. After 1,200.50, the text "doce", the empty answer and the cancelled 999 all leave
    // 1,200.50 in place, and 1250 then replaces it.
    const struct {
        const char* respuesta;
        bool aceptada;
        const char* celda;
        const char* total;
    } casos[] = {
        {"1,200.50", true, "1,200.50", "1200.50"},
        {"doce", true, "1,200.50", "1200.50"},
        {"", true, "1,200.50", "1200.50"},
        {"999", false, "1,200.50", "1200.50"},   // Cancelar
        {"1250", true, "1,250.00", "1250.00"},
    };
    for (const auto& c : casos) {
        dialogos().Limpiar();
        dialogos().ResponderEntrada(QString::fromLatin1(c.respuesta), c.aceptada);
        DobleClic(f, 1, 10);
        // Exactly one dialog per case: an answer that is not a number is dropped without a second
        // message.
        ASSERT_EQ(dialogos().Mostrados().size(), 1u);
        EXPECT_EQ(dialogos().Mostrados().at(0).texto, "Ingrese el importe del flete");
        EXPECT_EQ(f->fgr(0)->TextMatrix(1, 10), QLatin1String(c.celda)) << c.respuesta;
        // The new amount is in the database at once, without Aplicar Cambios.
        EXPECT_EQ(Importe::Desde(Columna(a, "ImporteVale")), Importe::DesdeTexto(QLatin1String(c.total))) << c.respuesta;
        // The total swaps the old amount for the new one, so 1000 becomes 1200.50 and not 2200.50.
        EXPECT_EQ(f->TotalMarcado(), Importe::DesdeTexto(QLatin1String(c.total))) << "el vale marcado lleva su importe nuevo";
    }
    Cerrar(f, false, w);
}

TEST_P(FletesEnCaja, ElTransportistaSeBuscaConUnaTeclaYVacioSonTodos) {
    vale(101, 4, "1000.00");
    vale(104, 6, "800.00", 2, otro);
    FrmFTransporteOrigen* f = AbrirFicha();
    ASSERT_NE(f, nullptr);
    FrmMovCajas* w = caja;
    // Retroceso vacía el transportista: la consulta trae los vales de todos.
    QTest::keyClick(f->txtData(0), Qt::Key_Backspace);
    EXPECT_TRUE(f->txtData(0)->text().isEmpty());
    Pulsar(f->CmdData(0));
    EXPECT_EQ(Cartas(f), (QStringList{"0001-00000101", "0001-00000104"}));
    // Una letra abre los dueños de camiones; el elegido trae sus camiones.
    const BusquedaVista v = ContestarBusqueda(-1, [&] { QTest::keyClick(f->txtData(0), 'F'); });
    ASSERT_TRUE(v.abrio);
    EXPECT_EQ(f->txtData(0)->text(), "FLETES DEL NORTE");
    EXPECT_EQ(f->txtData(0)->property("Tag").toLongLong(), otro);
    // The entry for all plus the single driver of this haulier; the two drivers of the previous
    // one must be gone.
    ASSERT_EQ(f->CmbData(2)->count(), 2);
    EXPECT_EQ(f->CmbData(2)->itemText(0), "-- T O D O S --");
    EXPECT_EQ(f->CmbData(2)->itemText(1), "PAEZ JUAN");
    Pulsar(f->CmdData(0));
    EXPECT_EQ(Cartas(f), QStringList{"0001-00000104"});

    // "Imprimir": el reporte 110 con el período; sin filas, el mensaje y nada impreso.
    {
        GrabadorReportes::Guardia reportes;
        Pulsar(f->CmdData(1));
        ASSERT_EQ(reportes->Pedidos.size(), 1u);
        EXPECT_EQ(reportes->Pedidos.at(0).Numero, 110);
        EXPECT_TRUE(reportes->Pedidos.at(0).Preview);
        // Only waybill 104 belongs to the chosen haulier.
        EXPECT_EQ(reportes->Pedidos.at(0).Filas.RecordCount(), 1);
        f->OpData(2)->setChecked(true);
        dialogos().Limpiar();
        Pulsar(f->CmdData(1));
        // The query button is not pressed after changing the option, yet printing follows it. The
        // count stays at 1, so the empty result sent no second report.
        EXPECT_EQ(reportes->Pedidos.size(), 1u);
        EXPECT_TRUE(Mostro(dialogos(), "No hay registros para mostrar"));
    }
    Cerrar(f, false, w);
}

// The TEST_P bodies above run only for the parameters instantiated here.
ERP_INSTANCIAR_MOTORES(FletesEnCaja);

} // namespace

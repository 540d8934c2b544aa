// Las ventanas de los saldos: qué listado corre "Imprimir" por instalación, casillas y listas (una
// tabla de casos), la clave de supervisor de las categorías protegidas, las listas y los títulos de
// cada instalación, la selección de clientes del reparto; la ventana de la diferencia de cambio; y
// los textos exportados de los siete impresos, escritos a mano.
#include "ctacte_prueba.h"
#include "ExportadoPrueba.h"
#include "PantallaPrueba.h"
#include "accounts/FrmConciliacionCtaCte.h"
#include "accounts/FrmSaldosCtaCte.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/clsSistema.h"
#include "platform/Grilla.h"
#include "reports/clsReportServer.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

namespace {

using basConexiones::EjecutarDirecto;
using Listado = FrmSaldosCtaCte::Orden::Listado;

// Every test works on one window kept in w_. SetUp loads the few rows that fill its lists, the
// test switches on installation options, Abrir builds and shows the window, and the test then
// either reads Decidir, which returns the chosen listing without printing it, or presses a button
// and captures the report requests. Options that shape the lists and titles must be on before
// Abrir. ImpresosSaldos derives from this class to reuse its data.
class VentanaSaldos : public PruebaCtaCte {
protected:
    // The base class goes first because the rows below need the database it prepares. Service 8
    // gets a fixed id, so the case table can expect the literal "servicio=8"; the category, seller
    // and section keep whatever id they are given.
    void SetUp() override {
        PruebaCtaCte::SetUp();
        asociados = crearCategoria("ASOCIADOS");
        uno = crearVendedor("UNO");
        crearFila("Secciones", "SeccionId", {{"Nombre", "NORTE"}});
        crearFila("SV_Servicios", "ServicioId", {{"ServicioId", 8}, {"Codigo", "8"}, {"Nombre", "AGUA"}});
    }
    // The window goes before the base class tears down, the reverse of SetUp, so it never outlives
    // the environment it was opened in.
    void TearDown() override {
        w_.reset();
        PruebaCtaCte::TearDown();
    }
    FrmSaldosCtaCte& Abrir() {
        // The new window is built before the assignment destroys the old one, so both exist for a
        // moment. A reference returned by an earlier Abrir dangles from here on.
        w_ = std::make_unique<FrmSaldosCtaCte>();
        PantallaPrueba::Activar(w_.get());
        return *w_;
    }
    static void Elegir(QComboBox* c, const QString& texto) {
        const int i = c->findText(texto);
        // ASSERT_GE only leaves this helper, not the test that called it: with a missing text the
        // failure is recorded and the test goes on with the previous selection. It also forces the
        // helper to return void.
        ASSERT_GE(i, 0) << texto.toStdString();
        c->setCurrentIndex(i);
    }
    qint64 asociados = 0, uno = 0;
    std::unique_ptr<FrmSaldosCtaCte> w_;
};

// Lo que decidió "Imprimir", en una línea.
QString TextoOrden(const FrmSaldosCtaCte::Orden& o) {
    // Indexed below by the numeric value of Listado, so the names must keep the order of that
    // enum, and a new listing needs its name here or the index runs past the end.
    const char* const nombres[] = {"Ninguno", "GetSaldos", "GetSaldosQuelvar", "GetSaldosQuelvarDetallado", "GetSaldosVemka",
                                   "GetSaldosVemkaDetallado", "getsaldoccOstrela", "SuperaSaldoCC"};
    QString t = QStringLiteral("%1 %2").arg(o.regla).arg(QString::fromLatin1(nombres[int(o.listado)]));
    switch (o.listado) {
    case Listado::GetSaldos:
        // Category and seller are reduced to 0 or 1 because their ids are generated and could
        // differ between runs. Section and town are written as they are, since the table expects
        // exact values such as secc=2 or loc=-1.
        t += QStringLiteral(" cero=%1 venc=%2 cat=%3 vend=%4 secc=%5 str=%6 dolar=%7 loc=%8 resumen=%9")
                 .arg(o.saldos.blnSaldoCero)
                 .arg(o.saldos.blnVencimientos)
                 .arg(o.saldos.categoriaid != 0)
                 .arg(o.saldos.Vendedorid != 0)
                 .arg(o.saldos.Seccion)
                 .arg(o.saldos.strSeccion)
                 .arg(o.saldos.blnDolar)
                 .arg(o.saldos.Localidad)
                 .arg(o.saldos.blnResumen);
        break;
    case Listado::GetSaldosQuelvar:
    case Listado::GetSaldosQuelvarDetallado:
        // Here categoriaid carries the service and is written in full: SetUp fixed it at 8.
        t += QStringLiteral(" cero=%1 servicio=%2 promotor=%3 sel=%4").arg(o.servicios.blnSaldoCero).arg(o.servicios.categoriaid).arg(o.servicios.strPromotor).arg(o.servicios.intsel);
        break;
    case Listado::GetSaldosVemka:
    case Listado::GetSaldosVemkaDetallado:
        t += QStringLiteral(" facturado=%1 venc=%2 seleccion=%3 autorizada=%4")
                 .arg(o.reparto.blnSoloFacturado)
                 .arg(o.reparto.blnVencimientos)
                 .arg(o.reparto.strSeleccion)
                 .arg(o.reparto.Autorizada);
        break;
    case Listado::getsaldoccOstrela: t += QStringLiteral(" cero=%1").arg(o.saldos.blnSaldoCero); break;
    // SuperaSaldoCC adds nothing, so its whole line is the rule number and the name, "8
    // SuperaSaldoCC".
    default: break;
    }
    return t;
}

// One row of the table: the installation options, what the user ticks, picks and answers, and the
// line TextoOrden must give back. The number that opens that line is the rule that decided, so a
// row fails even when the right listing is reached through the wrong rule.
struct CasoRegla {
    const char* nombre;
    std::vector<const char*> opciones;
    std::vector<int> casillas;          // las ChkData tildadas
    const char* categoria;              // texto de cmbData(0) (nullptr: la primera)
    const char* seleccion;              // texto de cmbData(2) (nullptr: como quedó)
    std::vector<int> respuestas;        // a los mensajes
    const char* orden;
};

// The same box means different things under different options. Box 0 alone gives cero=1 through
// rule 3 with optBalanceServices, but facturado=1 through rule 9 with the unified options and a
// yes to the question; adding box 3 to those unified options gives rule 4 instead. When a rule is
// inserted or moved, the numbers expected here move with it.
const CasoRegla CasosReglas[] = {
    {"común: la lista", {}, {}, nullptr, nullptr, {}, "10 GetSaldos cero=0 venc=0 cat=0 vend=0 secc=0 str= dolar=0 loc=0 resumen=0"},
    {"común: Detallar Movimientos da los tramos", {}, {0, 1}, nullptr, nullptr, {},
     "10 GetSaldos cero=1 venc=1 cat=0 vend=0 secc=0 str= dolar=0 loc=0 resumen=0"},
    {"común: en dólares", {}, {2}, "ASOCIADOS", nullptr, {}, "10 GetSaldos cero=0 venc=0 cat=1 vend=0 secc=0 str= dolar=1 loc=0 resumen=0"},
    {"servicios: detallado", {"optBalanceServices"}, {1}, "AGUA", "DADOS DE BAJA", {}, "1 GetSaldosQuelvarDetallado cero=0 servicio=8 promotor=-- T O D O S -- sel=2"},
    {"servicios: *PROVEEDORES es la lista", {"optBalanceServices"}, {}, "*PROVEEDORES", "ACTIVOS", {},
     "2 GetSaldos cero=0 venc=0 cat=1 vend=0 secc=0 str=ACTIVOS dolar=0 loc=0 resumen=0"},
    {"servicios: por cuenta", {"optBalanceServices"}, {0}, "AGUA", nullptr, {}, "3 GetSaldosQuelvar cero=1 servicio=8 promotor=-- T O D O S -- sel=0"},
    {"servicios y más: *PROVEEDORES sigue de largo", {"optBalanceServices", "optBalanceServicesMore"}, {2}, "*PROVEEDORES", nullptr, {},
     "10 GetSaldos cero=0 venc=0 cat=1 vend=0 secc=0 str=TODAS dolar=1 loc=0 resumen=0"},
    {"unificados: CtaCte99", {"optBalanceSellerList", "optBalanceUnified"}, {0, 3}, nullptr, nullptr, {}, "4 getsaldoccOstrela cero=1"},
    {"resumen", {"optBalanceSellerList", "optBalanceSummary"}, {3}, nullptr, nullptr, {},
     "5 GetSaldos cero=0 venc=0 cat=0 vend=0 secc=0 str= dolar=0 loc=0 resumen=1"},
    {"localidad", {"optBalanceTownFilter"}, {2}, nullptr, nullptr, {}, "6 GetSaldos cero=0 venc=0 cat=0 vend=0 secc=0 str= dolar=0 loc=-1 resumen=0"},
    {"reparto: saldos en dólares es el reparto (22)", {"optDeliveryTaxIdB"}, {2}, nullptr, nullptr, {},
     "7 GetSaldosVemka facturado=0 venc=0 seleccion= autorizada=0"},
    {"reparto: lo abierto", {"optBalanceDelivery", "optDeliveryBalanceList"}, {1}, nullptr, nullptr, {},
     "8 GetSaldosVemkaDetallado facturado=0 venc=1 seleccion= autorizada=0"},
    {"unificados: los que superan el límite", {"optBalanceSellerList", "optBalanceUnified", "optBalanceDelivery", "optDeliveryBalanceList"}, {1},
     nullptr, nullptr, {}, "8 SuperaSaldoCC"},
    {"unificados: solo los autorizados", {"optBalanceSellerList", "optBalanceUnified"}, {0}, nullptr, nullptr, {Dialogos::RespSi},
     "9 GetSaldosVemkaDetallado facturado=1 venc=0 seleccion= autorizada=1"},
    {"reparto con lista de vendedores: Saldos Reparto es la lista en dólares", {"optBalanceSellerList", "optBalanceDelivery"}, {2}, nullptr,
     nullptr, {}, "10 GetSaldos cero=0 venc=0 cat=0 vend=0 secc=0 str= dolar=1 loc=0 resumen=0"},
    {"sección de las filas", {"optBalanceSectionFilter"}, {}, nullptr, "COMPRAS DE GRANOS", {},
     "10 GetSaldos cero=0 venc=0 cat=0 vend=0 secc=2 str=COMPRAS DE GRANOS dolar=0 loc=0 resumen=0"},
};

TEST_P(VentanaSaldos, ImprimirEligeElListadoPorInstalacionCasillasYListas) {
    for (const CasoRegla& c : CasosReglas) {
        SCOPED_TRACE(c.nombre);
        // All rows share one test and one database, so the options of the previous row must be
        // cleared or they would add up. A new window per row does the same for the boxes and
        // lists.
        Opciones::Limpiar();
        for (const char* o : c.opciones) Opciones::Activar(o);
        // Opened after the options because they decide what the lists contain: "AGUA" is only
        // there to be picked when the first list shows services.
        FrmSaldosCtaCte& w = Abrir();
        for (int k : c.casillas) w.ChkData(k)->setChecked(true);
        if (c.categoria) Elegir(w.cmbData(0), QString::fromUtf8(c.categoria));
        if (c.seleccion) Elegir(w.cmbData(2), QString::fromUtf8(c.seleccion));
        // Replies are queued before Decidir runs, since the question of rule 9 comes up inside
        // that call.
        for (int r : c.respuestas) dialogos().ResponderMensaje(r);
        EXPECT_EQ(TextoOrden(w.Decidir()), QString::fromUtf8(c.orden));
    }
}

TEST_P(VentanaSaldos, LasCategoriasProtegidasPidenLaClaveDeSupervisor) {
    // The key is stored as its hash, while the test types the plain text "sup" further down.
    EjecutarDirecto("INSERT INTO Vendedores (Nombre, Codigo, estado, tipo, pass) VALUES ('JEFE', 1, 'A', 'S', ?)", {basFunciones::HashClave("sup")});
    Opciones::Activar("optBalanceSupervisorCategories", {{"categorias", QString::number(asociados)}});
    Opciones::Activar("optFixedNameOrder");
    // PEREZ owes 10 so that the accepted key has something to print; otherwise an empty result
    // would not tell a refused key from an empty list.
    fila(crearCliente(ClientePrueba("PEREZ").nro(15).categoria(asociados)), "01/03/2024").debe(10);
    FrmSaldosCtaCte& w = Abrir();
    // Otra categoría (todas): sin clave.
    EXPECT_FALSE(w.Decidir().supervisor);
    Elegir(w.cmbData(0), "ASOCIADOS");
    dialogos().ResponderEntrada("mala");
    // A wrong key sends no report and leaves the window open with its selection, so the same
    // button can be pressed again with the right one.
    EXPECT_TRUE(Pedidos([&] { PantallaPrueba::Pulsar(w.CmdData(1)); }).empty());
    dialogos().ResponderEntrada("sup");
    const auto pedidos = Pedidos([&] { PantallaPrueba::Pulsar(w.CmdData(1)); });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 151);
}

TEST_P(VentanaSaldos, LasCategoriasProtegidasPorOmisionSonCuatroCincoYVeintinueve) {
    // The option is switched on without its "categorias" value, which brings in the default list.
    // The ids are forced to match it, and 30 is added as a neighbour that must stay outside. The
    // rows are created before Abrir so the list can offer them.
    for (int id : {4, 5, 29, 30}) crearFila("Categorias", "CategoriaId", {{"CategoriaId", id}, {"Nombre", QStringLiteral("CAT %1").arg(id)}});
    Opciones::Activar("optBalanceSupervisorCategories");
    FrmSaldosCtaCte& w = Abrir();
    for (const auto& [nombre, pide] : std::vector<std::pair<const char*, bool>>{{"CAT 4", true}, {"CAT 5", true}, {"CAT 29", true}, {"CAT 30", false}}) {
        SCOPED_TRACE(nombre);
        Elegir(w.cmbData(0), QString::fromLatin1(nombre));
        EXPECT_EQ(w.Decidir().supervisor, pide);
    }
    // Sin la opción, ninguna.
    Opciones::Apagar("optBalanceSupervisorCategories");
    Elegir(w.cmbData(0), "CAT 4");
    EXPECT_FALSE(w.Decidir().supervisor);
}

TEST_P(VentanaSaldos, CadaInstalacionLlenaSusListasYSusTitulos) {
    {
        // Each installation has its own block so that the reference w ends before the next Abrir
        // destroys the window it points to.
        FrmSaldosCtaCte& w = Abrir();
        EXPECT_EQ(w.windowTitle(), "Saldos Cuentas Corrientes");
        EXPECT_EQ(w.cmbData(0)->itemText(0), "-- T O D O S --");
        EXPECT_EQ(w.cmbData(1)->itemText(w.cmbData(1)->count() - 1), "TODOS");
        EXPECT_EQ(w.lbl(2), "Categoría");
        // isVisible is also false for a control whose window was never shown, so these two checks
        // gain their meaning from the blocks below, where the same controls must be visible.
        EXPECT_FALSE(w.cmbData(2)->isVisible());
        EXPECT_FALSE(w.FraData(1)->isVisible());
        EXPECT_EQ(w.DTPData(1)->date(), QDate(2024, 4, 15));
    }
    Opciones::Activar("optBalanceServices");
    Opciones::Activar("optBalanceServicesMore");
    Opciones::Activar("optBalancePromoter");
    {
        FrmSaldosCtaCte& w = Abrir();
        EXPECT_EQ(w.lbl(2), "Servicio");
        EXPECT_EQ(w.lbl(3), "Promotor");
        QStringList textos;
        for (int i = 0; i < w.cmbData(0)->count(); ++i) textos << w.cmbData(0)->itemText(i);
        // Comparing the whole list catches a missing, extra or reordered entry. AGUA is the
        // service from SetUp; the entries with an asterisk are fixed texts, and picking
        // "*PROVEEDORES" is what leads to rule 2 in the case table.
        EXPECT_EQ(textos, (QStringList{"-- T O D O S --", "AGUA", "*DEUDORES INCOBRABLES", "*PROVEEDORES", "*PROVEEDORES FARMACIA", "*DEUDORES TERRENOS"}));
        EXPECT_TRUE(w.cmbData(2)->isVisible());
        EXPECT_EQ(w.cmbData(2)->currentText(), "TODAS");
        EXPECT_EQ(w.cmbData(1)->itemText(1), "NORTE");
    }
    // The second block kept adding options to the first; this third installation starts again from
    // none.
    Opciones::Limpiar();
    Opciones::Activar("optBalanceSellerList");
    Opciones::Activar("optBalanceUnified");
    Opciones::Activar("optBalanceDelivery");
    // Created before the window opens, because the zone list is expected to hold it straight away,
    // at index 1 after the entry that comes first.
    crearFila("Zonas", "ZonaId", {{"ZonaId", 3}, {"Nombre", "RUTA 3"}});
    {
        FrmSaldosCtaCte& w = Abrir();
        EXPECT_EQ(w.lbl(1), "Control Saldo Max");
        EXPECT_EQ(w.lbl(3), "Zona");
        EXPECT_EQ(w.lbl(8), "Zona");
        EXPECT_EQ(w.lbl(4), "Saldos Reparto");
        EXPECT_EQ(w.lbl(0), "Imprimir solo los Facturados");
        EXPECT_TRUE(w.ChkData(3)->isVisible());
        EXPECT_TRUE(w.FraData(1)->isVisible());
        EXPECT_EQ(w.cmbData(2)->itemText(1), "RUTA 3");
    }
}

TEST_P(VentanaSaldos, LaSeleccionDeClientesDelRepartoSeCargaPorZonaYRuta) {
    Opciones::Activar("optBalanceZonePick");
    Opciones::Activar("optBalanceDelivery");
    Opciones::Activar("optDeliveryBalanceList");
    // The query has no filter, so it counts on NORTE, created in SetUp, being the section it
    // returns.
    const qint64 norte = ValorConsulta("SELECT SeccionId FROM Secciones").toLongLong();
    // ZAPATA is created first but has number 2, and ALVAREZ has number 1, so a list in creation
    // order would fail. The third client has no section given and must not show up among the two.
    const qint64 a = crearCliente(ClientePrueba("ZAPATA").nro(2).seccion(norte));
    const qint64 b = crearCliente(ClientePrueba("ALVAREZ").nro(1).seccion(norte));
    crearCliente(ClientePrueba("OTRA SECCION").nro(3));
    FrmSaldosCtaCte& w = Abrir();
    Elegir(w.cmbData(1), "NORTE");
    // Elegir only moves the index; the handler that loads the clients is called by hand.
    w.CmbData_Click(1);
    ASSERT_EQ(w.Lstdata(0)->count(), 2);
    EXPECT_EQ(w.Lstdata(0)->item(0)->text(), "1-ALVAREZ");
    // El primero de la lista no toca la selección.
    w.cmbData(1)->setCurrentIndex(0);
    w.CmbData_Click(1);
    EXPECT_EQ(w.Lstdata(0)->count(), 2);
    // Los tildados van a la selección del reparto.
    w.Lstdata(0)->item(0)->setCheckState(Qt::Checked);
    w.Lstdata(0)->item(1)->setCheckState(Qt::Checked);
    // Box 1 with these options leads to the delivery listing of open items, the order that carries
    // the selection.
    w.ChkData(1)->setChecked(true);
    // The selection holds client ids, not account numbers, in the order of the list: if ZAPATA had
    // id 1 and ALVAREZ id 2, the text would be "2,1".
    EXPECT_EQ(w.Decidir().reparto.strSeleccion, QStringLiteral("%1,%2").arg(b).arg(a));
}

TEST_P(VentanaSaldos, DiferenciasDeCambioAbreSuVentana) {
    FrmSaldosCtaCte& w = Abrir();
    PantallaPrueba::Pulsar(w.CmdData(0));
    QWidget* d = nullptr;
    // The window is not reachable from w, so it is looked up by object name among the top-level
    // ones. Asking for a visible one skips any that was closed but not yet destroyed.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == "FrmConciliacionCtaCte" && t->isVisible()) d = t;
    ASSERT_NE(d, nullptr);
    // Closed here so it does not stay on screen and get found by a later test.
    d->close();
}

// ---------------------------------------------------------------- diferencia de cambio

TEST_P(VentanaSaldos, LaDiferenciaDeCambioConsultaConLaCotizacionEscrita) {
    const qint64 p = crearCliente(ClientePrueba("PEREZ").nro(15)), q = crearCliente(ClientePrueba("QUIROGA").nro(16));
    fila(p, "01/04/2024").vence("10/04/2024").debe(1000).cotizacion(20).columna("NroAsiento", 50000001);
    fila(q, "01/04/2024").vence("11/04/2024").debe(100).cotizacion(10).columna("NroAsiento", 50000002);
    EjecutarDirecto("UPDATE Parametros SET Cotizacion = 25");
    // The rate was changed directly in the table, so the system record has to be read again before
    // the window is built; the box is expected to show 25.00 from it.
    Sistema().AbrirRs();
    FrmConciliacionCtaCte w;
    PantallaPrueba::Activar(&w);
    EXPECT_EQ(w.windowTitle(), "Consiliación de Diferencias de Cambio en Saldos de Cuenta Corriente");
    EXPECT_EQ(w.TxtData(0)->text(), "25.00");
    EXPECT_TRUE(w.Opdata(1)->isChecked());
    PantallaPrueba::Pulsar(w.CmdData(0));
    // Rows counts the title row: 3 means two movements, and 2 further down means only the one of
    // QUIROGA.
    ASSERT_EQ(w.fgrData->Rows(), 3);
    EXPECT_EQ(w.fgrData->ColWidth(1), 3000);
    // Los títulos en palabras, no los nombres de las columnas de la consulta.
    QStringList titulos;
    for (int c = 0; c < w.fgrData->Cols(); ++c) titulos << w.fgrData->TextMatrix(0, c);
    EXPECT_EQ(titulos.join('|'), "Nro. Cta. Cte.|Cliente|Fecha|Fecha Vto.|Tipo|Nro.|Importe|Cotización|Importe US|Importe Act|Diferencia|Dif S IVA");
    // Una parte elegida (la búsqueda deja su id en Tag) y después el cuadro vacío: todas otra vez.
    w.TxtData(1)->setText("QUIROGA");
    // The test writes both the text and the Tag because no search runs here. After clear() nothing
    // in the test resets the Tag, yet all the rows must return: an empty box has to win over an id
    // left from before.
    w.TxtData(1)->setProperty("Tag", QString::number(q));
    PantallaPrueba::Pulsar(w.CmdData(0));
    EXPECT_EQ(w.fgrData->Rows(), 2);
    w.TxtData(1)->clear();
    PantallaPrueba::Pulsar(w.CmdData(0));
    EXPECT_EQ(w.fgrData->Rows(), 3);
    // Una cotización que no es un número: el mensaje, y la grilla queda como estaba.
    w.TxtData(0)->setText("veinte");
    PantallaPrueba::Pulsar(w.CmdData(0));
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "La cotización debe ser un número"));
    EXPECT_EQ(w.fgrData->Rows(), 3);
}

// ---------------------------------------------------------------- textos de los impresos

class ImpresosSaldos : public VentanaSaldos {
protected:
    // Runs without any window, so the caller supplies by hand the header fields that the report
    // needs. The rows are taken by value and moved on to the exporter.
    QStringList Exportar(int reporte, Recordset rs, const std::vector<std::pair<QString, QVariant>>& campos) {
        return ExportadoTxt(carpeta(), reporte, std::move(rs), campos);
    }
    // There is one expected text per report number, so every instantiated parameter of the suite
    // must produce the same output.
    static QStringList Esperado(int reporte) { return PruebaReportes::TextoEsperado(QStringLiteral("tests/accounts/esperados/%1.txt").arg(reporte)); }
    // At 31/03/2024 PEREZ owes 1500 - 200 = 1300 and QUIROGA 300 + 50 = 350. The last row is dated
    // on the closing day itself, which tests that limit. The expected texts are built on these
    // figures, so changing a row means rewriting them.
    void Cuentas() {
        const qint64 p = crearCliente(ClientePrueba("PEREZ JUAN").nro(15).categoria(asociados).cuit("20-12345678-6"));
        const qint64 q = crearCliente(ClientePrueba("QUIROGA ANA").nro(16).categoria(asociados));
        fila(p, "01/03/2024").vence("20/04/2024").numero("A", 1, 45).debe(1500);
        fila(p, "05/03/2024").numero("A", 1, 46).haber(200);
        fila(q, "10/03/2024").vence("15/05/2024").numero("B", 2, 7).debe(300);
        fila(q, "31/03/2024").tipo(12).numero("B", 2, 8).debe(50);
    }
};

TEST_P(ImpresosSaldos, LaListaYLosTramos) {
    Cuentas();
    Opciones::Activar("optFixedNameOrder");
    clsCtaCte cc;
    clsCtaCte::PedidoSaldos p;
    p.dtehasta = H;
    EXPECT_EQ(Exportar(151, cc.FilasSaldos(p), {{"fldFecha", "31/03/2024"}, {"lblseccion", "TODAS"}}), Esperado(151));
    // The same request with one more flag gives the rows of report 154, so both texts describe the
    // same accounts on the same day.
    p.blnVencimientos = true;
    EXPECT_EQ(Exportar(154, cc.FilasSaldos(p), {}), Esperado(154));
}

TEST_P(ImpresosSaldos, ElRepartoYLoAbierto) {
    Cuentas();
    // The companion database has to be registered before a client can be created in it. Account 99
    // exists only there and has no movements.
    basConexiones::RegistrarBase("durirodoriruv", "empresa");
    crearCliente(ClientePrueba("OTRA").nro(99).en("durirodoriruv"));
    clsCtaCte cc;
    clsCtaCte::PedidoReparto r;
    r.dtehasta = H;
    EXPECT_EQ(Exportar(179, cc.FilasSaldosVemka(r), {{"fldFecha", "31/03/2024"}}), Esperado(179));
    EXPECT_EQ(Exportar(181, cc.FilasSaldosVemkaDetallado(r), {{"fldhasta181", "31/03/2024"}}), Esperado(181));
}

TEST_P(ImpresosSaldos, LosQueSuperanElLimite) {
    // The view is replaced by two constant rows, so this text checks only the printed report and
    // not how the view finds the accounts. PEREZ is 500 over a limit of 1000 and QUIROGA 50 over
    // 300. The second SELECT needs no names: a UNION takes them from the first.
    EjecutarDirecto("DROP VIEW SuperaSaldoCtaCte");
    EjecutarDirecto("CREATE VIEW SuperaSaldoCtaCte AS SELECT 7 AS clienteid, 15 AS nroctacte, 'PEREZ JUAN' AS nombre, 1 AS marca3, 1500 AS saldoctacte, "
                    "1000 AS maximosaldoctacte, 1500 AS saldo UNION ALL SELECT 8, 16, 'QUIROGA ANA', 0, 350, 300, 350");
    clsCtaCte cc;
    EXPECT_EQ(Exportar(710, cc.FilasSuperaSaldoCC(), {}), Esperado(710));
}

TEST_P(ImpresosSaldos, LosSaldosPorServicio) {
    const qint64 agua = crearFila("PlanCuentas", "CuentaContableId", {{"Codigo", "110101"}, {"Nombre", "DEUDORES AGUA"}});
    // Movements are tied to the service through their voucher type: type 5 points to service 8,
    // and the service to its ledger account. Without either update the link is cut.
    EjecutarDirecto("UPDATE SV_Servicios SET CuentaContableId = ? WHERE ServicioId = 8", {agua});
    EjecutarDirecto("UPDATE TiposComprobantes SET ServicioId = 8 WHERE TipoComprobanteId = 5");
    const qint64 p = crearCliente(ClientePrueba("PEREZ JUAN").nro(15));
    // Four ages at 31/03/2024: 59, 26, 21 and 11 days, each with a different amount so that one
    // placed in the wrong column shows up in the text.
    fila(p, "01/02/2024").numero("A", 1, 1).debe(320);
    fila(p, "05/03/2024").numero("A", 1, 2).debe(30);
    fila(p, "10/03/2024").numero("A", 1, 3).debe(50);
    fila(p, "20/03/2024").numero("A", 1, 4).debe(100);
    clsCtaCte cc;
    clsCtaCte::PedidoServicios s;
    s.dtehasta = H;
    EXPECT_EQ(Exportar(173, cc.FilasSaldosQuelvar(s), {{"fldFecha", "31/03/2024"}, {"page", 4}, {"lblseccion", "TODOS"}}), Esperado(173));
    // FieldSalDet is given as text and must equal the sum of the rows above, 320 + 30 + 50 + 100 =
    // 500.
    EXPECT_EQ(Exportar(174, cc.FilasSaldosQuelvarDetallado(s), {{"fldFecha", "31/03/2024"}, {"page", 4}, {"lblseccion", "TODOS"}, {"FieldSalDet", "500.00"}}),
              Esperado(174));
}

ERP_INSTANCIAR_MOTORES(VentanaSaldos);
// The derived fixture inherits the data but not the tests, and it is a suite of its own: without
// this line its TEST_P cases would not run.
ERP_INSTANCIAR_MOTORES(ImpresosSaldos);

} // namespace

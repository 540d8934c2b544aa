// Planillas de cobranza cargadas en la grilla del llamador: lo abierto con su signo, las partidas de
// las planillas pendientes (con monto o tildadas), la planilla de turno y los comprobantes de un
// vendedor, las partidas de la base compañera con "*" (y el blanco delante que las ordena primero),
// la planilla del día de CtaCte1 con las facturas de los remitos pagados tildadas, la de un cliente
// partida por punto de venta y la grilla que queda como estaba cuando no hay nada.
#include "ctacte_prueba.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "platform/Grilla.h"

namespace {

const QString CompaneraPlanillas = QStringLiteral("durirodoriruv");

class PlanillasCtaCte : public PruebaCtaCte {
protected:
    void SetUp() override {
        PruebaCtaCte::SetUp();
        basConexiones::RegistrarBase(CompaneraPlanillas, "empresa");
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15).categoria(1).seccion(3));
        gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(16).categoria(12).seccion(4));
        ruiz = crearCliente(ClientePrueba("RUIZ PEDRO").nro(17).categoria(5).seccion(3));
        // La misma parte en la compañera, con otro id: se une por el número de cuenta.
        crearCliente(ClientePrueba("OTRA").nro(900).en(CompaneraPlanillas));
        perezCompanera = crearCliente(ClientePrueba("PEREZ JUAN").nro(15).en(CompaneraPlanillas));
        crearFila("es_planillas", "planillaid", {{"planillaid", 7}, {"nroplanilla", 500}});
    }
    /// Un comprobante de venta (CabFac) del asiento y número dados.
    static void Comprobante(int asiento, int numero, qint64 parte, const char* fecha, int sucursal, int vendedor = 0, int planilla = 0,
                            const char* estado = "") {
        QMap<QString, QVariant> m{{"tipooo_c", "FC"}, {"letraa_c", "A"}, {"sucurs_c", sucursal}, {"numero_c", numero},
                                  {"asient_c", asiento}, {"codcli_c", parte}, {"fecemi_c", QDateTime(Dia(fecha), QTime(0, 0))},
                                  {"codven_c", vendedor}, {"estado_c", estado}};
        if (planilla) m["PlanillaId_C"] = planilla;
        crearFila("CabFac", "numero_c", m);
    }
    /// Una planilla guardada con la partida (ctacteid), su monto y su marca.
    static void EnPlanilla(qint64 ctacteid, bool confirmada, int monto, bool canc, const QString& sufijo = QString()) {
        const qint64 p = crearFila("planilla" + sufijo, "planillaid", {{"Confirmada", confirmada ? 1 : 0}, {"zonaid", 0}});
        crearFila("planillad" + sufijo, "planillaid", {{"planillaid", p}, {"ctacteid", ctacteid}, {"monto", monto}, {"Canc", canc ? 1 : 0}});
    }
    /// Las filas de la grilla (sin la de títulos) en las columnas dadas.
    static QStringList FilasGrilla(const Grilla& g, const QList<int>& columnas) {
        QStringList l;
        for (int f = 1; f < g.Rows(); ++f) {
            QStringList c;
            for (int col : columnas) c << g.TextMatrix(f, col);
            l << c.join('|');
        }
        return l;
    }
    qint64 perez = 0, gomez = 0, ruiz = 0, perezCompanera = 0;
};

TEST_P(PlanillasCtaCte, LoAbiertoConSuSignoSinLoQueEstaEnUnaPlanillaPendiente) {
    qint64 credito = 0, conMonto = 0, tildada = 0, confirmada = 0;
    fila(perez, "05/03/2024", &credito).haber(80).saldo(50).tipo(12).numero("A", 2, 10);   // crédito con 50 abiertos
    fila(perez, "01/03/2024").debe(200).numero("A", 2, 11);                                 // débito nunca aplicado
    fila(perez, "01/03/2024").debe(90).saldo(0).numero("A", 2, 18);                         // sin cancelar con Saldo 0: 0 abierto
    fila(perez, "02/03/2024").debe(300).numero("A", 2, 12).cancelado();
    fila(perez, "03/03/2024").debe(0).numero("A", 2, 13);                                   // sin importe
    fila(perez, "02/04/2024").debe(400).numero("A", 2, 14);                                 // después del día
    fila(perez, "04/03/2024", &conMonto).debe(20).numero("A", 2, 15);
    fila(perez, "04/03/2024", &tildada).debe(21).numero("A", 2, 16);
    fila(perez, "04/03/2024", &confirmada).debe(22).numero("A", 2, 17);
    EnPlanilla(conMonto, false, 30, false);      // pendiente con monto: afuera de la planilla común
    EnPlanilla(tildada, false, 0, true);         // pendiente tildada sin monto: afuera solo de la otra
    EnPlanilla(confirmada, true, 22, true);      // confirmada: no cuenta
    fila(perezCompanera, "06/03/2024", nullptr, CompaneraPlanillas).debe(70).numero("B", 1, 9);
    clsCtaCte cc;
    Grilla g;
    cc.GetPlanillaCobranza(H, 0, 0, g, 0, 0, 0, 0);
    ASSERT_EQ(g.Cols(), 14);
    EXPECT_EQ(g.TextMatrix(0, 4), "Nro");
    EXPECT_EQ(FilasGrilla(g, {1, 2, 4, 5, 6, 7, 8, 9, 10}),
              (QStringList{"15|PEREZ JUAN|A 0002-00000011|01/03/2024|31/03/2024|30|200.00|0|0.00",
                           "15|PEREZ JUAN|A 0002-00000018|01/03/2024|31/03/2024|30|0.00|0|0.00",
                           "15|PEREZ JUAN|A 0002-00000016|04/03/2024|03/04/2024|27|21.00|0|0.00",
                           "15|PEREZ JUAN|A 0002-00000017|04/03/2024|03/04/2024|27|22.00|0|0.00",
                           "15|PEREZ JUAN|A 0002-00000010|05/03/2024|04/04/2024|26|-50.00|0|0.00",
                           "15|PEREZ JUAN|B 0001-00000009*|06/03/2024|05/04/2024|25|70.00|0|0.00"}));
    EXPECT_EQ(g.TextMatrix(1, 0), QString::number(perez));
    EXPECT_EQ(g.ColWidth(0), 0);
    EXPECT_EQ(g.ColWidth(3), 0);
    EXPECT_EQ(g.ColWidth(1), 800);
    EXPECT_EQ(g.ColWidth(2), 2500);
    EXPECT_EQ(g.ColWidth(4), 2000);
    EXPECT_EQ(g.ColWidth(7), 500);
    EXPECT_EQ(g.ColWidth(9), 500);
    EXPECT_EQ(g.ColDataType(9), int(Grilla::Booleano));
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 9);

    // La otra planilla deja afuera solo lo tildado en una pendiente.
    Grilla o;
    cc.GetPlanillaCobranzaOstrela(H, 0, 0, o, perez, 0, 0, 0);
    EXPECT_EQ(FilasGrilla(o, {4, 8}), (QStringList{"A 0002-00000011|200.00", "A 0002-00000018|0.00", "A 0002-00000015|20.00", "A 0002-00000017|22.00",
                                                    "A 0002-00000010|-50.00", "B 0001-00000009*|70.00"}));
}

TEST_P(PlanillasCtaCte, LaPlanillaDeTurnoLosComprobantesDeUnVendedorYLaZona) {
    fila(perez, "01/03/2024").debe(100).numero("A", 20, 1).columna("NroAsiento", 11);
    fila(gomez, "31/03/2024").debe(200).numero("A", 20, 2).columna("NroAsiento", 12);
    fila(ruiz, "02/03/2024").debe(300).numero("A", 20, 3).columna("NroAsiento", 13);
    Comprobante(11, 1, perez, "01/03/2024", 20, 3, 7);
    Comprobante(12, 2, gomez, "31/03/2024", 20, 3);
    Comprobante(13, 3, ruiz, "02/03/2024", 20, 4, 7);
    // Una partida de la compañera del asiento de un comprobante de la planilla de turno, y otra.
    fila(perezCompanera, "03/03/2024", nullptr, CompaneraPlanillas).debe(55).numero("", 1, 4).columna("NroAsiento", 11);
    fila(perezCompanera, "04/03/2024", nullptr, CompaneraPlanillas).debe(66).numero("", 1, 5).columna("NroAsiento", 99);
    clsCtaCte cc;
    struct Caso {
        const char* nombre;
        int categoria, zona;
        qint64 cliente, planilla, vendedor;
        QStringList filas;
    };
    const std::vector<Caso> casos = {
        {"planilla de turno", 0, 0, 0, 500, 0, {"PEREZ JUAN|100.00", "PEREZ JUAN|55.00", "RUIZ PEDRO|300.00"}},
        {"planilla de turno y zona (nada: la grilla nueva queda como estaba)", 0, 4, 0, 500, 0, {"|"}},
        {"vendedor del día en el punto de venta 20, sin la compañera", 0, 0, 0, 0, 3, {"GOMEZ ANA|200.00"}},
        {"categoría", 12, 0, 0, 0, 0, {"GOMEZ ANA|200.00"}},
        {"cliente", 0, 0, perez, 0, 0, {"PEREZ JUAN|100.00", "PEREZ JUAN|55.00", "PEREZ JUAN|66.00"}},
        {"zona", 0, 3, 0, 0, 0, {"PEREZ JUAN|100.00", "PEREZ JUAN|55.00", "PEREZ JUAN|66.00", "RUIZ PEDRO|300.00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Grilla g;
        cc.GetPlanillaCobranza(H, c.categoria, c.zona, g, c.cliente, c.planilla, c.vendedor, 0);
        EXPECT_EQ(FilasGrilla(g, {2, 8}), c.filas);
    }
}

// Dos comprobantes del mismo asiento y número (una factura y su remito) no repiten la partida.
TEST_P(PlanillasCtaCte, DosComprobantesDelMismoAsientoYNumeroNoRepitenLaPartida) {
    fila(perez, "01/03/2024").debe(100).numero("A", 20, 1).columna("NroAsiento", 11);
    Comprobante(11, 1, perez, "31/03/2024", 20, 3, 7);
    crearFila("CabFac", "numero_c", {{"tipooo_c", "RS"}, {"letraa_c", "R"}, {"sucurs_c", 20}, {"numero_c", 1}, {"asient_c", 11},
                                     {"codcli_c", perez}, {"fecemi_c", QDateTime(Dia("31/03/2024"), QTime(0, 0))}, {"codven_c", 3},
                                     {"PlanillaId_C", 7}});
    clsCtaCte cc;
    for (const auto& [planilla, vendedor] : {std::pair{500, 0}, std::pair{0, 3}}) {
        SCOPED_TRACE(planilla);
        Grilla g;
        cc.GetPlanillaCobranza(H, 0, 0, g, 0, planilla, vendedor, 0);
        EXPECT_EQ(FilasGrilla(g, {2, 8}), QStringList{"PEREZ JUAN|100.00"});
    }
    Grilla g;
    cc.GetPlanillaCobranzaAnexo(H, perez, true, g);
    EXPECT_EQ(FilasGrilla(g, {4, 8}), QStringList{"A 0020-00000001|100.00"});
}

TEST_P(PlanillasCtaCte, LaCompaneraVaPrimeroConElBlancoDelanteAlOrdenarPorComprobante) {
    fila(perez, "01/03/2024").debe(100).numero("", 2, 1);
    fila(perezCompanera, "02/03/2024", nullptr, CompaneraPlanillas).debe(50).numero("", 5, 1);
    clsCtaCte cc;
    Grilla g;
    cc.GetPlanillaCobranza(H, 0, 0, g, perez, 0, 0, 1);
    EXPECT_EQ(FilasGrilla(g, {4}), (QStringList{" 0002-00000001", " 0005-00000001*"}));
    Opciones::Activar("instEspacioEnNroCentral");
    cc.GetPlanillaCobranza(H, 0, 0, g, perez, 0, 0, 1);
    EXPECT_EQ(FilasGrilla(g, {4}), (QStringList{"  0005-00000001*", " 0002-00000001"}));
}

TEST_P(PlanillasCtaCte, SinFilasLaGrillaQuedaComoEstaba) {
    clsCtaCte cc;
    Grilla g;
    g.SetCols(2);
    g.SetRows(2);
    g.SetTextMatrix(1, 1, "ANTERIOR");
    cc.GetPlanillaCobranza(H, 77, 0, g, 0, 0, 0, 0);
    cc.GetPlanillaCobranzaOstrela(H, 0, 0, g, gomez, 0, 0, 0);
    cc.GetPlanillaCobranzaOstrela1(H, 0, 0, g, 0, 0, 0, 0);
    cc.GetPlanillaCobranzaAnexo(H, gomez, false, g);
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.TextMatrix(1, 1), "ANTERIOR");
}

TEST_P(PlanillasCtaCte, LaOtraPlanillaPorVendedorFueraDeRecorridoYPorElUsuarioVendedor) {
    fila(perez, "01/03/2024").debe(100).numero("A", 20, 1).columna("NroAsiento", 11);
    fila(gomez, "01/03/2024").debe(200).numero("A", 20, 2).columna("NroAsiento", 12);
    fila(ruiz, "01/03/2024").debe(300).numero("A", 21, 3).columna("NroAsiento", 13);
    Comprobante(11, 1, perez, "01/03/2024", 20, 3);
    Comprobante(12, 2, gomez, "01/03/2024", 20, 3);
    Comprobante(13, 3, ruiz, "01/03/2024", 21, 3);
    crearFila("rutas", "rutaid", {{"clienteid", perez}, {"zonaid", 1}});
    fila(perezCompanera, "02/03/2024", nullptr, CompaneraPlanillas).debe(55).numero("", 1, 4);
    clsCtaCte cc;
    Grilla g;
    // El vendedor 9: los clientes fuera de recorrido de las categorías 1 y 12 (y, sin planilla ni
    // cliente, toda la compañera).
    cc.GetPlanillaCobranzaOstrela(H, 0, 0, g, 0, 0, 9, 0);
    EXPECT_EQ(FilasGrilla(g, {2, 8}), (QStringList{"GOMEZ ANA|200.00", "PEREZ JUAN|55.00"}));
    // Otro vendedor: sus comprobantes.
    cc.GetPlanillaCobranzaOstrela(H, 0, 0, g, 0, 0, 3, 0);
    EXPECT_EQ(FilasGrilla(g, {2, 8}), (QStringList{"GOMEZ ANA|200.00", "PEREZ JUAN|100.00", "PEREZ JUAN|55.00", "RUIZ PEDRO|300.00"}));
    // El usuario vendedor: los del punto de venta 20, sin la compañera; los ids son valores de la opción.
    Sistema().UsuarioId = 30;
    cc.GetPlanillaCobranzaOstrela(H, 0, 0, g, 0, 0, 3, 0);
    EXPECT_EQ(FilasGrilla(g, {2, 8}), (QStringList{"GOMEZ ANA|200.00", "PEREZ JUAN|100.00"}));
    Opciones::Activar("optCollectionSheetIds", {{"usuario", "31"}, {"puntoventa", "21"}});
    Sistema().UsuarioId = 31;
    cc.GetPlanillaCobranzaOstrela(H, 0, 0, g, 0, 0, 3, 0);
    EXPECT_EQ(FilasGrilla(g, {2, 8}), (QStringList{"RUIZ PEDRO|300.00"}));
}

TEST_P(PlanillasCtaCte, LaPlanillaDelDiaTildaLasFacturasDeLosRemitosPagados) {
    auto item = [&](qint64 parte, int nro, int importe, const char* estado = "") {
        const qint64 id = crearFila("CtaCte1", "CtaCteId",
                                    {{"ClienteId", parte}, {"Fecha", QDateTime(H, QTime(0, 0))}, {"TipoComprobanteId", 5},
                                     {"Importe", importe}, {"DH", 1}, {"Letra", "A"}, {"Prefijo", 20}, {"Nro", nro},
                                     {"NroAsiento", 100 + nro}, {"Cancelado", 0}});
        Comprobante(100 + nro, nro, parte, "31/03/2024", 20, 3, 0, estado);
        return id;
    };
    const qint64 primera = item(perez, 1234, 500);
    item(perez, 1235, 300);
    item(perez, 12345, 700);      // también contiene la referencia A-20-1234
    item(gomez, 1300, 90, "B");   // anulada
    const qint64 pendiente = item(gomez, 1301, 80);
    EnPlanilla(pendiente, false, 0, true, "1");
    // Remitos de la cuenta principal: pagado del día (dos renglones con la misma referencia), y uno sin pagar.
    qint64 remito = 0;
    fila(perez, "31/03/2024", &remito).debe(500).numero("R", 20, 77).cancelado();
    fila(perez, "31/03/2024").debe(300).numero("R", 20, 78);
    for (const auto& [nro, sub, ref] : std::vector<std::tuple<int, int, const char*>>{{77, 1, "A-20-1234"}, {77, 2, "A-20-1234"}, {78, 1, "A-20-1235"}})
        crearFila("DetFac", "subnum_d", {{"tipooo_d", "RS"}, {"letraa_d", "R"}, {"sucurs_d", 20}, {"numero_d", nro}, {"subnum_d", sub},
                                         {"codcli_d", perez}, {"remfac_d", ref}});
    clsCtaCte cc;
    Grilla g;
    cc.GetPlanillaCobranzaOstrela1(H, 0, 0, g, 0, 0, 0, 0);
    ASSERT_EQ(g.Cols(), 15);
    EXPECT_EQ(g.TextMatrix(0, 14), "N");
    EXPECT_EQ(FilasGrilla(g, {14, 8, 9, 10, 11}),
              (QStringList{"FC-A-20-1234|500.00|-1|500.00|500.00", "FC-A-20-1235|300.00|0|0.00|0.00",
                           "FC-A-20-12345|700.00|0|0.00|0.00"}));
    EXPECT_EQ(g.TextMatrix(1, 3), QString::number(primera));
    // Con cliente: sus comprobantes desde el comienzo de la opción.
    cc.GetPlanillaCobranzaOstrela1(QDate(2024, 4, 30), 0, 0, g, gomez, 0, 0, 0);
    EXPECT_EQ(g.Rows(), 4);   // GOMEZ: la anulada y la tildada quedan afuera; la grilla, como estaba
}

TEST_P(PlanillasCtaCte, LaDeUnClientePartidaPorPuntoDeVenta) {
    fila(perez, "01/03/2024").debe(100).numero("A", 25, 1).columna("NroAsiento", 21);
    fila(perez, "01/03/2024").debe(200).numero("A", 20, 2).columna("NroAsiento", 22);
    Comprobante(21, 1, perez, "01/03/2024", 25, 0, 7);
    Comprobante(22, 2, perez, "01/03/2024", 20, 0, 7);
    fila(perezCompanera, "02/03/2024", nullptr, CompaneraPlanillas).debe(55).numero("", 1, 4).columna("NroAsiento", 22);
    fila(perezCompanera, "01/03/2024", nullptr, CompaneraPlanillas).debe(66).numero("", 25, 5).columna("NroAsiento", 22);
    fila(perezCompanera, "01/03/2024", nullptr, CompaneraPlanillas).debe(77).numero("", 1, 6).columna("NroAsiento", 99);
    clsCtaCte cc;
    Grilla g;
    cc.GetPlanillaCobranzaAnexo(H, perez, false, g);
    EXPECT_EQ(FilasGrilla(g, {8}), QStringList{"100.00"});
    cc.GetPlanillaCobranzaAnexo(H, perez, true, g);
    EXPECT_EQ(FilasGrilla(g, {4, 8}), (QStringList{"A 0020-00000002|200.00", " 0001-00000004*|55.00"}));
}

} // namespace

ERP_INSTANCIAR_MOTORES(PlanillasCtaCte);

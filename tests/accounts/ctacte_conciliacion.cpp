// La conciliación de las cuentas corrientes con el diario: por cuenta de categoría (por día, por
// asiento y mensual, 166; saldos, 167), los renglones de una sección, un asiento, unas planillas o un
// usuario (152), el detalle por cuenta, las cobranzas de una zona y el subdiario (155), con los
// textos exportados de sus diseños comparados con los esperados.
#include "ctacte_prueba.h"
#include "ExportadoPrueba.h"
#include "CajasPrueba.h"
#include "ContabilidadPrueba.h"
#include "PantallaPrueba.h"
#include "core/ayudas/Progreso.h"
#include "core/sesion/clsSistema.h"
#include "ledger/basConciliacion.h"
#include "reports/clsReportServer.h"
#include <QDir>
#include <QFile>

namespace {

class ConciliacionCtaCte : public PruebaCtaCte {
protected:
    void SetUp() override {
        PruebaCtaCte::SetUp();
        fijarCierres({.balance = QDate(2023, 12, 31), .inicio = QDate(2024, 1, 1)});
        const auto ids = crearCuentas({CuentaPrueba("11030001", "DEUDORES POR VENTAS"), CuentaPrueba("11030002", "DEUDORES SOCIOS"),
                                       CuentaPrueba("41010001", "VENTAS")});
        ventas = ids[0];
        socios = ids[1];
        ingresos = ids[2];
        const qint64 catVentas = crearCategoria(CategoriaPrueba("CLIENTES").cuenta(ventas));
        const qint64 catSocios = crearCategoria(CategoriaPrueba("SOCIOS").cuenta(socios));
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15).categoria(catVentas));
        gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(16).categoria(catSocios));
        grande = crearCliente(ClientePrueba("COOPERATIVA GRANDE").nro(10000).categoria(catVentas));
        categoriaSocios = catSocios;
    }
    static void Renglon(qint64 cuenta, const char* fecha, qint64 asiento, const Importe& debe, const Importe& haber, qint64 parte = 0) {
        RenglonPrueba r(cuenta, Dia(fecha), asiento);
        r.debe(debe).haber(haber);
        if (parte) r.cliente(parte);
        crearRenglon(r);
    }
    static QStringList Resumen(Recordset rs) {
        QStringList c = {"Codigo", "Cuenta"};
        if (rs.Indice("fecha") >= 0) c << "fecha";
        if (rs.Indice("nroasiento") >= 0) c << "nroasiento";
        c << QStringList{"Debe:N", "Haber:N", "Debecon:N", "Habercon:N", "DifDebe:N", "DifHaber:N"};
        return FilasTexto(rs, c);
    }
    static inline const QDate Marzo = QDate(2024, 3, 31);
    qint64 ventas = 0, socios = 0, ingresos = 0, perez = 0, gomez = 0, grande = 0, categoriaSocios = 0;
};

// Un mes que balancea día por día y asiento por asiento.
TEST_P(ConciliacionCtaCte, UnMesQueBalanceaDaSinDiferenciasYElMensualConservaLasCuentas) {
    fila(perez, "05/03/2024").columna("NroAsiento", 12000001).debe(100);
    Renglon(ventas, "05/03/2024", 12000001, 100, 0, perez);
    Renglon(ingresos, "05/03/2024", 12000001, 0, 100);
    fila(perez, "10/03/2024").columna("NroAsiento", 12000002).haber(40);
    Renglon(ventas, "10/03/2024", 12000002, 0, 40, perez);
    clsCtaCte cc;
    const QStringList sin = {"00000000|SIN DIFERENCIAS||||||"};
    EXPECT_EQ(FilasTexto(cc.FilasResumenGeneral(Marzo, 0, 0, true, false, 0), {"Codigo", "Cuenta", "fecha", "Debe:N", "Haber:N", "Debecon:N",
                                                                               "Habercon:N", "DifDebe:N"}),
              sin);
    EXPECT_EQ(FilasTexto(cc.FilasResumenGeneral(Marzo, 0, 0, false, true, 0), {"Codigo", "Cuenta", "nroasiento", "Debe:N", "Haber:N",
                                                                               "Debecon:N", "Habercon:N", "DifDebe:N"}),
              sin);
    // El mensual muestra la cuenta aunque no tenga diferencias.
    EXPECT_EQ(Resumen(cc.FilasResumenGeneral(Marzo, 0, 0, false, false, 0)),
              QStringList{"11030001|DEUDORES POR VENTAS|100.00|40.00|100.00|40.00|0.00|0.00"});
    // Con los dos modos pedidos gana el de día.
    EXPECT_GE(cc.FilasResumenGeneral(Marzo, 0, 0, true, true, 0).Indice("fecha"), 0);
    // Un mes sin nada: ninguna fila (el mensaje, no "SIN DIFERENCIAS").
    EXPECT_EQ(cc.FilasResumenGeneral(QDate(2024, 5, 31), 0, 0, true, false, 0).RecordCount(), 0);
}

// Las diferencias por día y por asiento, los días con renglones del diario solos y las partes
// grandes que nunca quedan solas.
TEST_P(ConciliacionCtaCte, LasDiferenciasYLosDiasConDiarioSolo) {
    fila(perez, "05/03/2024").columna("NroAsiento", 12000001).debe(100);
    Renglon(ventas, "05/03/2024", 12000001, 80, 0, perez);
    // Un día sin ninguna fila de cuenta corriente: los renglones de Gómez (de cualquier cuenta) van a
    // la cuenta de su categoría.
    Renglon(socios, "07/03/2024", 12000003, 30, 0, gomez);
    Renglon(ingresos, "07/03/2024", 12000003, 0, 12, gomez);
    // La parte 10000 no queda sola; un renglón de Pérez en un día con cuenta corriente tampoco.
    Renglon(ventas, "08/03/2024", 12000004, 55, 0, grande);
    Renglon(ingresos, "05/03/2024", 12000001, 0, 80, perez);
    // Otro mes y otra sección no entran.
    fila(perez, "05/02/2024").columna("NroAsiento", 12000000).debe(7);
    fila(gomez, "09/03/2024").columna("NroAsiento", 14000001).debe(9);
    clsCtaCte cc;
    EXPECT_EQ(Resumen(cc.FilasResumenGeneral(Marzo, 12, 0, true, false, 0)),
              (QStringList{"11030001|DEUDORES POR VENTAS|05/03/2024|100.00|0.00|80.00|0.00|20.00|0.00",
                           "11030002|DEUDORES SOCIOS|07/03/2024|0.00|0.00|30.00|12.00|-30.00|-12.00"}));
    EXPECT_EQ(Resumen(cc.FilasResumenGeneral(Marzo, 12, 0, false, true, 0)),
              (QStringList{"11030001|DEUDORES POR VENTAS|12000001|100.00|0.00|80.00|0.00|20.00|0.00",
                           "11030002|DEUDORES SOCIOS|12000003|0.00|0.00|30.00|12.00|-30.00|-12.00"}));
    // Todas las secciones: la fila de la sección 14 del 09/03 no tiene diario.
    EXPECT_EQ(Resumen(cc.FilasResumenGeneral(Marzo, 0, 0, true, false, 0)),
              (QStringList{"11030001|DEUDORES POR VENTAS|05/03/2024|100.00|0.00|80.00|0.00|20.00|0.00",
                           "11030002|DEUDORES SOCIOS|07/03/2024|0.00|0.00|30.00|12.00|-30.00|-12.00",
                           "11030002|DEUDORES SOCIOS|09/03/2024|9.00|0.00|||9.00|0.00"}));
    // Una sola cuenta.
    EXPECT_EQ(Resumen(cc.FilasResumenGeneral(Marzo, 12, 0, true, false, socios)),
              QStringList{"11030002|DEUDORES SOCIOS|07/03/2024|0.00|0.00|30.00|12.00|-30.00|-12.00"});
    // Por asiento, el diario cuenta solo lo posterior al cierre.
    Renglon(ventas, "20/12/2023", 12000001, 20, 0, perez);
    EXPECT_EQ(Resumen(cc.FilasResumenGeneral(Marzo, 12, 0, false, true, ventas)),
              QStringList{"11030001|DEUDORES POR VENTAS|12000001|100.00|0.00|80.00|0.00|20.00|0.00"});
}

// Un asiento elegido se compara solo, sin el período ni la sección.
TEST_P(ConciliacionCtaCte, UnAsientoElegidoSeComparaSinPeriodo) {
    fila(perez, "15/01/2024").columna("NroAsiento", 13000009).debe(50);
    Renglon(ventas, "15/01/2024", 13000009, 45, 0, perez);
    fila(perez, "05/03/2024").columna("NroAsiento", 12000001).debe(100);   // otra diferencia del mes: no entra
    clsCtaCte cc;
    EXPECT_EQ(Resumen(cc.FilasResumenGeneral(Marzo, 12, 13000009, false, true, 0)),
              QStringList{"11030001|DEUDORES POR VENTAS|13000009|50.00|0.00|45.00|0.00|5.00|0.00"});
    EXPECT_EQ(Resumen(cc.FilasResumenGeneral(Marzo, 12, 13000009, true, false, 0)),
              QStringList{"11030001|DEUDORES POR VENTAS|15/01/2024|50.00|0.00|45.00|0.00|5.00|0.00"});
    EXPECT_EQ(Resumen(cc.FilasResumenGeneral(Marzo, 0, 13000009, false, false, 0)),
              QStringList{"11030001|DEUDORES POR VENTAS|50.00|0.00|45.00|0.00|5.00|0.00"});
}

// Con las secciones por fecha de carga, una fila del 31/03 cargada el 02/04 cuenta el 02/04.
TEST_P(ConciliacionCtaCte, LaFechaDeCargaUbicaLaFilaDeLasSeccionesQueLaUsan) {
    fila(perez, "31/03/2024").columna("NroAsiento", 50000001).carga("02/04/2024").debe(100);
    Renglon(ventas, "02/04/2024", 50000001, 100, 0, perez);
    const QDate abril(2024, 4, 30);
    clsCtaCte cc;
    // Sin la opción la fila es de marzo: en abril el diario queda solo.
    EXPECT_EQ(Resumen(cc.FilasResumenGeneral(abril, 50, 0, true, false, 0)),
              QStringList{"11030001|DEUDORES POR VENTAS|02/04/2024|0.00|0.00|100.00|0.00|-100.00|0.00"});
    Opciones::Activar("optLoadDateSections");
    EXPECT_EQ(Resumen(cc.FilasResumenGeneral(abril, 50, 0, true, false, 0)), QStringList{"00000000|SIN DIFERENCIAS|||||||"});
    // Todas las secciones: entra por su carga pero se agrupa y se compara por su fecha (31/03, sin
    // diario ese día); el renglón del 02/04 queda solo.
    EXPECT_EQ(Resumen(cc.FilasResumenGeneral(abril, 0, 0, true, false, 0)),
              (QStringList{"11030001|DEUDORES POR VENTAS|31/03/2024|100.00|0.00|||100.00|0.00",
                           "11030001|DEUDORES POR VENTAS|02/04/2024|0.00|0.00|100.00|0.00|-100.00|0.00"}));
}

// El mensual por la cuenta del servicio del tipo de comprobante.
TEST_P(ConciliacionCtaCte, ElMensualPorLaCuentaDelServicio) {
    const qint64 agua = crearCuenta(CuentaPrueba("11040001", "DEUDORES AGUA"));
    const qint64 servicio = 3;
    crearFila("SV_Servicios", "ServicioId", {{"ServicioId", servicio}, {"Codigo", "01"}, {"Nombre", "AGUA"}, {"CuentaContableId", agua}});
    basConexiones::EjecutarDirecto("UPDATE TiposComprobantes SET ServicioId = ? WHERE TipoComprobanteId = 6", {servicio});
    fila(perez, "05/03/2024").columna("NroAsiento", 12000001).tipo(6).debe(70);
    fila(perez, "06/03/2024").columna("NroAsiento", 12000002).debe(10);   // factura sin servicio: no entra
    Renglon(agua, "05/03/2024", 12000001, 70, 0);
    Opciones::Activar("optServiceAccountReconciliation");
    EXPECT_EQ(Resumen(clsCtaCte().FilasResumenGeneral(Marzo, 0, 0, false, false, 0)),
              QStringList{"11040001|DEUDORES AGUA|70.00|0.00|70.00|0.00|0.00|0.00"});
}

TEST_P(ConciliacionCtaCte, LosSaldosContraElDiario) {
    fila(perez, "05/03/2024").columna("NroAsiento", 12000001).debe(100);
    fila(perez, "10/03/2024").columna("NroAsiento", 12000002).haber(30);
    fila(gomez, "11/03/2024").columna("NroAsiento", 12000003).debe(20);
    fila(perez, "01/04/2024").columna("NroAsiento", 12000004).debe(1000);   // después del día
    Renglon(ventas, "05/03/2024", 12000001, 100, 0, perez);
    Renglon(ventas, "10/03/2024", 12000002, 0, 20, perez);
    Renglon(ventas, "01/04/2024", 12000004, 1000, 0, perez);
    EXPECT_EQ(FilasTexto(clsCtaCte().FilasResumenGeneralGlobal(Marzo), {"Codigo", "Cuenta", "Saldo:N", "SaldoCon:N"}),
              (QStringList{"11030001|DEUDORES POR VENTAS|70.00|80.00", "11030002|DEUDORES SOCIOS|20.00|0.00"}));
}

// Lo que piden imprimir los dos resúmenes (por el registro de la conciliación) y el mensaje sin filas.
TEST_P(ConciliacionCtaCte, LosResumenesSeImprimenConSusCamposDesdeLaConciliacion) {
    fila(perez, "05/03/2024").columna("NroAsiento", 12000001).debe(100);
    basConciliacion::Pedido p;
    p.desde = QDate(2024, 3, 10);
    p.hasta = Marzo;
    p.seccion = 12;
    p.nombreSeccion = "TESORERIA";
    struct Caso {
        bool porFecha, porAsiento;
        const char* alta;
    };
    for (const Caso& c : {Caso{true, false, "Fecha"}, Caso{false, true, "Nroasiento"}, Caso{false, false, ""}}) {
        SCOPED_TRACE(c.alta);
        p.porFecha = c.porFecha;
        p.porAsiento = c.porAsiento;
        const auto pedidos = Pedidos([&] { EXPECT_TRUE(basConciliacion::Correr(basConciliacion::ResumenGeneral, p)); });
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_EQ(pedidos[0].Numero, 166);
        EXPECT_TRUE(pedidos[0].Preview);
        EXPECT_EQ(pedidos[0].Valor("alta").value_or(QVariant()).toString(), c.alta);
        EXPECT_EQ(pedidos[0].Valor("FLDINICIO1").value_or(QVariant()).toString(), "01/3/2024");
        EXPECT_EQ(pedidos[0].Valor("FLDFIN2").value_or(QVariant()).toString(), "31/03/2024");
        EXPECT_EQ(pedidos[0].Valor("FLDFECHA1").value_or(QVariant()).toString(), "15/04/2024");
        EXPECT_EQ(pedidos[0].Valor("FLDSeccion").value_or(QVariant()).toString(), "TESORERIA");
    }
    const auto global = Pedidos([&] { EXPECT_TRUE(basConciliacion::Correr(basConciliacion::ResumenGeneralGlobal, p)); });
    ASSERT_EQ(global.size(), 1u);
    EXPECT_EQ(global[0].Numero, 167);
    EXPECT_EQ(global[0].Valor("FLDINICIO1").value_or(QVariant()).toString(), "");
    EXPECT_EQ(global[0].Valor("FLDFIN2").value_or(QVariant()).toString(), "31/03/2024");
    EXPECT_EQ(global[0].Valor("FLDSeccion").value_or(QVariant()).toString(), "Todas");
    // Sin filas: el mensaje y nada impreso.
    p.hasta = QDate(2024, 5, 31);
    dialogos().Limpiar();
    EXPECT_TRUE(Pedidos([&] { basConciliacion::Correr(basConciliacion::ResumenGeneral, p); }).empty());
    EXPECT_EQ(dialogos().Textos(), QStringList{"No hay registros para mostrar"});
}

// ---- renglones (152)

class ListadoConciliacion : public ConciliacionCtaCte {
protected:
    static QStringList Listado(const clsCtaCte::Listado& l) {
        return FilasTexto(l.filas, {"NroAsiento", "NroCtaCte", "Cliente", "Comprobante", "Debe:N", "Haber:N", "Fecha", "FiltroAsiento"});
    }
    static QMap<QString, QVariant> Factura(const char* tipo, int planilla, qint64 asiento, int numero) {
        return {{"tipooo_c", tipo}, {"letraa_c", "A"}, {"sucurs_c", 1}, {"numero_c", numero}, {"PlanillaId_C", planilla}, {"asient_c", asiento}};
    }
};

TEST_P(ListadoConciliacion, LaSeccionElAsientoYElOrden) {
    fila(perez, "10/03/2024").columna("NroAsiento", 12000002).numero("A", 1, 45).debe(100);
    fila(gomez, "05/03/2024").columna("NroAsiento", 12000003).numero("A", 1, 46).tipo(12).haber(30);
    fila(gomez, "06/03/2024").columna("NroAsiento", 12000002).numero("A", 2, 7).detalle("AJUSTE").tipo(99).debe(5);   // tipo sin nombre
    fila(perez, "05/03/2024").columna("NroAsiento", 14000001).debe(1);                                                // otra sección
    fila(perez, "15/12/2023").columna("NroAsiento", 12000009).debe(3);                                                // antes del cierre
    clsCtaCte cc;
    const QDate d(2024, 3, 1);
    EXPECT_EQ(Listado(cc.FilasConciliacion(d, Marzo, 12, 0, 0, {})),
              (QStringList{"12000003|16|GOMEZ ANA|NOTA DE CREDITO 0001-00000046|0.00|30.00|05/03/2024|",
                           "12000002|16|GOMEZ ANA|AJUSTE 0002-00000007|5.00|0.00|06/03/2024|",
                           "12000002|15|PEREZ JUAN|FACTURA 0001-00000045|100.00|0.00|10/03/2024|"}));
    // Por asiento: las filas de un asiento juntas aunque sus fechas no lo estén.
    Opciones::Activar("optReconciliationEntryOrder");
    EXPECT_EQ(FilasTexto(cc.FilasConciliacion(d, Marzo, 12, 0, 0, {}).filas, {"NroAsiento", "Fecha"}),
              (QStringList{"12000002|06/03/2024", "12000002|10/03/2024", "12000003|05/03/2024"}));
    // Un asiento (fuera del período) desde el cierre; antes del cierre, nada.
    EXPECT_EQ(FilasTexto(cc.FilasConciliacion(d, Marzo, 12, 12000003, 0, {}).filas, {"NroAsiento"}), QStringList{"12000003"});
    EXPECT_TRUE(cc.FilasConciliacion(d, Marzo, 12, 12000009, 0, {}).filas.RecordCount() == 0);
    dialogos().Limpiar();
    EXPECT_TRUE(Pedidos([&] { cc.GetConciliacion(d, Marzo, 12, 12000009, "TESORERIA", 0, {}); }).empty());
    EXPECT_EQ(dialogos().Textos(), QStringList{"No hay registros para mostrar"});
    // Lo que se imprime.
    const auto pedidos = Pedidos([&] { cc.GetConciliacion(d, Marzo, 12, 0, "TESORERIA", 0, {}); });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 152);
    EXPECT_EQ(pedidos[0].Valor("FLDINICIO1").value_or(QVariant()).toString(), "01/03/2024");
    EXPECT_EQ(pedidos[0].Valor("FLDSeccion").value_or(QVariant()).toString(), "TESORERIA");
    EXPECT_EQ(pedidos[0].Valor("alta").value_or(QVariant()).toString(), "");
    EXPECT_EQ(FilasTexto(pedidos[0].Filas, {"dtedesde", "dtehasta"}).value(0), "01/03/2024|31/03/2024");
}

TEST_P(ListadoConciliacion, LasPlanillasDanLosAsientosDeSusFacturas) {
    Opciones::Activar("InstDiarioPorPlanilla");
    crearFila("CabFac", "numero_c", Factura("FC", 7, 12000002, 45));
    crearFila("CabFac", "numero_c", Factura("ND", 8, 12000004, 46));
    crearFila("CabFac", "numero_c", Factura("RS", 7, 12000005, 47));   // un remito no cuenta
    crearFila("CabFac", "numero_c", Factura("FC", 9, 14000001, 48));   // otra sección
    fila(perez, "10/03/2024").columna("NroAsiento", 12000002).debe(100);
    fila(perez, "11/03/2024").columna("NroAsiento", 12000004).debe(20);
    fila(perez, "11/04/2024").columna("NroAsiento", 12000004).debe(21);      // fuera del período
    fila(perez, "12/03/2024").columna("NroAsiento", 12000005).debe(30);
    fila(perez, "12/03/2024").columna("NroAsiento", 14000001).debe(40);
    clsCtaCte cc;
    const QDate d(2024, 3, 1);
    EXPECT_EQ(FilasTexto(cc.FilasConciliacion(d, Marzo, 12, 0, 0, {7, 8}).filas, {"NroAsiento", "Debe:N", "FiltroAsiento"}),
              (QStringList{"12000002|100.00|12000002,12000004", "12000004|20.00|12000002,12000004"}));
    // Planillas cuyas facturas no tienen asiento de la sección: nada.
    EXPECT_EQ(cc.FilasConciliacion(d, Marzo, 12, 0, 0, {9}).filas.RecordCount(), 0);
    // Sin la opción las planillas no cuentan: la sección y el período.
    Opciones::Apagar("optSheetReconciliation");
    EXPECT_EQ(cc.FilasConciliacion(d, Marzo, 12, 0, 0, {9}).filas.RecordCount(), 3);
}

TEST_P(ListadoConciliacion, ElUsuarioDeCajaRestringeALasFilasDeSusComprobantes) {
    fijarParametrosCaja({.asientoCaja = 12000000});
    auto caja = [](int tipo, qint64 parte, int nro, int usuario, qint64 asiento) {
        return crearFila("MovCaja", "MovCajaId", {{"TipoComprobanteId", tipo}, {"ClienteId", parte}, {"Fecha", QDateTime(QDate(2024, 3, 10), QTime())},
                                                  {"Prefijo", 1}, {"Nro", nro}, {"UsuarioId", usuario}, {"AsientoId", asiento}});
    };
    caja(2, perez, 45, 7, 12000002);                         // recibo del usuario 7
    const qint64 minuta = caja(3, gomez, 9, 7, 12000003);    // minuta del usuario 7 con un IVA
    caja(2, gomez, 46, 8, 12000004);                         // recibo de otro usuario
    Iva(minuta, gomez, "10/03/2024", 1, 77);
    qint64 recibo = 0, notaDebito = 0, otro = 0;
    fila(perez, "10/03/2024", &recibo).columna("NroAsiento", 12000002).numero("X", 1, 45).tipo(2).haber(100);
    fila(gomez, "10/03/2024", &notaDebito).columna("NroAsiento", 12000003).numero("A", 1, 77).tipo(6).debe(12);
    fila(gomez, "10/03/2024", &otro).columna("NroAsiento", 12000004).numero("X", 1, 46).tipo(2).haber(50);
    fila(perez, "11/03/2024").columna("NroAsiento", 12000005).numero("A", 1, 80).debe(300);
    clsCtaCte cc;
    const QDate d(2024, 3, 1);
    // Sin la opción, todas.
    EXPECT_EQ(cc.FilasConciliacion(d, Marzo, 12, 0, 7, {}).filas.RecordCount(), 4);
    Opciones::Activar("InstFiltroUsuarioCaja");
    clsCtaCte::Listado l = cc.FilasConciliacion(d, Marzo, 12, 0, 7, {});
    EXPECT_EQ(FilasTexto(l.filas, {"NroAsiento", "Cliente"}), (QStringList{"12000003|GOMEZ ANA", "12000002|PEREZ JUAN"}));
    const QList<qint64> ids = recibo < notaDebito ? QList<qint64>{recibo, notaDebito} : QList<qint64>{notaDebito, recibo};
    EXPECT_EQ(l.usuario, ids);
    EXPECT_EQ(l.alta, QStringLiteral(" AND ctacte.ctacteId IN (%1,%2)").arg(ids[0]).arg(ids[1]));
    EXPECT_EQ(FilasTexto(cc.FilasConciliacion(d, Marzo, 12, 0, 8, {}).filas, {"NroAsiento"}), QStringList{"12000004"});
    // Un asiento: los comprobantes del usuario con ese asiento desde el cierre.
    EXPECT_EQ(FilasTexto(cc.FilasConciliacion(d, Marzo, 12, 12000003, 7, {}).filas, {"NroAsiento"}), QStringList{"12000003"});
    // Un usuario sin comprobantes que se correspondan: nada (no las filas de todos).
    EXPECT_EQ(cc.FilasConciliacion(d, Marzo, 12, 0, 9, {}).filas.RecordCount(), 0);
    dialogos().Limpiar();
    EXPECT_TRUE(Pedidos([&] { cc.GetConciliacion(d, Marzo, 12, 0, "TESORERIA", 9, {}); }).empty());
    EXPECT_EQ(dialogos().Textos(), QStringList{"No hay registros para mostrar"});
    // Fuera de la sección de la caja el usuario no restringe; "todos" (0) tampoco.
    EXPECT_EQ(cc.FilasConciliacion(d, Marzo, 12, 0, 0, {}).filas.RecordCount(), 4);
    fijarParametrosCaja({.asientoCaja = 14000000});
    EXPECT_EQ(cc.FilasConciliacion(d, Marzo, 12, 0, 9, {}).filas.RecordCount(), 4);
    // Lo que se imprime lleva la restricción en "alta".
    fijarParametrosCaja({.asientoCaja = 12000000});
    const auto pedidos = Pedidos([&] { cc.GetConciliacion(d, Marzo, 12, 0, "TESORERIA", 7, {}); });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Valor("alta").value_or(QVariant()).toString(), l.alta);
}

// El detalle por cuenta de una selección.
TEST_P(ListadoConciliacion, ElDetallePorCuenta) {
    qint64 uno = 0;
    fila(perez, "10/03/2024", &uno).columna("NroAsiento", 12000002).debe(100);
    fila(perez, "11/03/2024").columna("NroAsiento", 12000002).haber(30);
    fila(gomez, "12/03/2024").columna("NroAsiento", 12000003).debe(7);
    fila(gomez, "12/02/2024").columna("NroAsiento", 12000003).debe(1000);   // fuera del período
    clsCtaCte cc;
    const QDate d(2024, 3, 1);
    const QStringList c = {"Codigo", "Cuenta", "debe:N", "Haber:N"};
    EXPECT_EQ(FilasTexto(cc.GetDetalleConsiliacion(d, Marzo, 12, {}, {}), c),
              (QStringList{"11030001|DEUDORES POR VENTAS|100.00|30.00", "11030002|DEUDORES SOCIOS|7.00|0.00"}));
    // Una lista de asientos (desde el cierre, sin período) y unas filas.
    EXPECT_EQ(FilasTexto(cc.GetDetalleConsiliacion(d, Marzo, 12, {12000003}, {}), c), QStringList{"11030002|DEUDORES SOCIOS|1007.00|0.00"});
    EXPECT_EQ(FilasTexto(cc.GetDetalleConsiliacion(d, Marzo, 12, {}, {uno}), c), QStringList{"11030001|DEUDORES POR VENTAS|100.00|0.00"});
    Opciones::Activar("OpcionConciliacionIVAPorPlanilla");   // otro nombre de la misma opción: la lista también en el período
    EXPECT_EQ(FilasTexto(cc.GetDetalleConsiliacion(d, Marzo, 12, {12000003}, {}), c), QStringList{"11030002|DEUDORES SOCIOS|7.00|0.00"});
}

// ---- cobranzas de una zona

TEST_P(ConciliacionCtaCte, LasCobranzasDeUnaZonaPorDia) {
    const qint64 zona = crearFila("Secciones", "SeccionId", {{"Nombre", "NORTE"}, {"Localidad", "JUAN PROMOTOR"}});
    const qint64 cobrador = crearCuenta(CuentaPrueba("11050024", "COBRANZAS ZONA"));
    Opciones::Activar("optPromoterLedgerAccount", {{"", QString::number(cobrador)}});
    const qint64 a = crearCliente(ClientePrueba("SOCIO A").nro(21).seccion(zona));
    const qint64 b = crearCliente(ClientePrueba("SOCIO B").nro(22).seccion(zona));
    const qint64 fuera = crearCliente(ClientePrueba("SOCIO C").nro(23));
    auto caja = [](const char* fecha, qint64 asiento) {
        return crearFila("MovCaja", "MovCajaId", {{"TipoComprobanteId", 2}, {"Fecha", QDateTime(Dia(fecha), QTime())}, {"AsientoId", asiento}});
    };
    auto renglon = [&](qint64 mov, qint64 parte, const Importe& debe, const Importe& haber) {
        crearFila("MovCajaDetalle", "MovCajaDetalleId", {{"MovCajaId", mov}, {"Nro", 1}, {"ClienteId", parte}, {"CuentaContableId", cobrador},
                                                         {"Debe", QVariant::fromValue(debe)}, {"Haber", QVariant::fromValue(haber)}});
    };
    // Facturado: las facturas (tipo 10) de la zona del mes y los débitos de caja del período.
    fila(a, "02/03/2024").tipo(10).debe(500);
    fila(fuera, "02/03/2024").tipo(10).debe(999);
    const qint64 m1 = caja("05/03/2024", 12000001);
    renglon(m1, a, 40, 0);
    // Cobranzas: dos renglones del mismo día sobre la misma fila cuentan una vez; otro día, otra fila.
    qint64 fa = 0;
    fila(a, "05/03/2024", &fa).tipo(2).haber(100).columna("MovCajaId", m1);
    renglon(m1, a, 0, 100);
    renglon(m1, a, 0, 100);
    const qint64 m2 = caja("05/03/2024", 40000001);
    fila(b, "05/03/2024").tipo(2).haber(60).columna("MovCajaId", m2);
    renglon(m2, b, 0, 60);
    const qint64 m3 = caja("08/03/2024", 40000002);
    fila(b, "08/03/2024").tipo(2).haber(25).columna("MovCajaId", m3);
    renglon(m3, b, 0, 25);
    const qint64 m4 = caja("09/03/2024", 50000001);   // sección 50: no es cobranza
    fila(b, "09/03/2024").tipo(2).haber(11).columna("MovCajaId", m4);
    renglon(m4, b, 0, 11);
    Recordset rs;
    Importe cobrado;
    clsCtaCte().getConciliacionPromotor(QDate(2024, 3, 1), Marzo, zona, rs, cobrado);
    EXPECT_EQ(Formato::Numero(cobrado, 2, false), "540.00");
    // El 05/03 empieza con el asiento 12000001 (su texto); el 08/03, de la sección 40, con su fecha.
    EXPECT_EQ(FilasTexto(rs, {"Asiento", "Fecha", "Importe:N"}), (QStringList{"12000001|05/03/2024|160.00", "08/03/2024|08/03/2024|25.00"}));
    // Una zona sin cobranzas: el mensaje y nada.
    dialogos().Limpiar();
    clsCtaCte().getConciliacionPromotor(QDate(2024, 3, 1), Marzo, zona + 1000, rs, cobrado);
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_EQ(dialogos().Textos(), QStringList{"No hay registros para mostrar"});
}

// ---- subdiario (155)

TEST_P(ConciliacionCtaCte, ElSubdiarioMuestraElTipoEnLasEntregas) {
    fila(perez, "05/03/2024").numero("A", 1, 45).detalle("SU ENTREGA DE GRANOS").haber(100);
    fila(perez, "06/03/2024").numero("A", 1, 46).detalle("NUESTRA ENTREGA 12").tipo(6).debe(20);
    fila(gomez, "07/03/2024").numero("A", 1, 47).detalle("CUOTA MARZO").debe(30);
    fila(gomez, "08/03/2024").numero("A", 1, 48).debe(40);
    fila(gomez, "08/04/2024").debe(50);   // fuera del período
    const QStringList c = {"NroCtaCte", "Cliente", "Fecha", "Detalle", "Nro", "DEBE:N", "haber:N"};
    EXPECT_EQ(FilasTexto(clsCtaCte::FilasSubDiario(QDate(2024, 3, 1), Marzo, 0), c),
              (QStringList{"000015|PEREZ JUAN|05/03/2024|FACTURA|00000045||100.00", "000015|PEREZ JUAN|06/03/2024|NOTA DE DEBITO|00000046|20.00|",
                           "000016|GOMEZ ANA|07/03/2024|CUOTA MARZO|00000047|30.00|", "000016|GOMEZ ANA|08/03/2024|FACTURA|00000048|40.00|"}));
    EXPECT_EQ(clsCtaCte::FilasSubDiario(QDate(2024, 3, 1), Marzo, categoriaSocios).RecordCount(), 2);
    const auto pedidos = Pedidos([&] { clsCtaCte::GetSubDiario(QDate(2024, 3, 1), Marzo, 0); });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 155);
    dialogos().Limpiar();
    EXPECT_TRUE(Pedidos([&] { clsCtaCte::GetSubDiario(QDate(2024, 5, 1), QDate(2024, 5, 31), 0); }).empty());
    EXPECT_EQ(dialogos().Textos(), QStringList{"No hay registros para mostrar"});
}

// Un corte de la ventana de progreso no imprime nada.
TEST_P(ConciliacionCtaCte, ElResumenCorreConLaVentanaDeProgresoYUnCorteNoImprime) {
    fila(perez, "05/03/2024").columna("NroAsiento", 12000001).debe(100);
    Progreso::Guion g;
    g.cancelarEnLecturaTrasMs = 0;
    Progreso::Guionar(&g);
    const auto pedidos = Pedidos([&] { clsCtaCte().getResumenGeneral(Marzo, 0, 0, "", true, false, 0); });
    Progreso::Guionar(nullptr);
    if (g.cancelado) {
        EXPECT_TRUE(pedidos.empty());
    }
    EXPECT_EQ(g.titulos.value(0), "Conciliación de cuentas corrientes");
}


// Los diseños: el texto exportado de cada uno con filas de todas sus clases.
TEST_P(ListadoConciliacion, LosDisenosMuestranSusFilasYTotales) {
    fila(perez, "05/03/2024").columna("NroAsiento", 12000001).numero("A", 1, 45).vence("04/04/2024").debe(1500);
    Renglon(ventas, "05/03/2024", 12000001, Importe::DesdeTexto("1499.5"), 0, perez);
    fila(gomez, "07/03/2024").columna("NroAsiento", 12000002).numero("A", 2, 46).tipo(12).detalle("SU ENTREGA 3").haber(250);
    Renglon(socios, "08/03/2024", 12000003, 30, 0, gomez);
    clsCtaCte cc;
    const QString hoy = "15/04/2024";
    auto esperado = [](int n) { return PruebaReportes::TextoEsperado(QStringLiteral("tests/accounts/esperados/%1.txt").arg(n)); };
    EXPECT_EQ(ExportadoTxt(carpeta(), 166, cc.FilasResumenGeneral(Marzo, 12, 0, true, false, 0),
                           {{"alta", "Fecha"}, {"FLDINICIO1", "01/3/2024"}, {"FLDFIN2", "31/03/2024"}, {"FLDFECHA1", hoy},
                            {"FLDSeccion", "TESORERIA"}}),
              esperado(166));
    EXPECT_EQ(ExportadoTxt(carpeta(), 167, cc.FilasResumenGeneralGlobal(Marzo),
                           {{"FLDINICIO1", ""}, {"FLDFIN2", "31/03/2024"}, {"FLDFECHA1", hoy}, {"FLDSeccion", "Todas"}}),
              esperado(167));
    EXPECT_EQ(ExportadoTxt(carpeta(), 152, cc.FilasConciliacion(QDate(2024, 3, 1), Marzo, 12, 0, 0, {}).filas,
                           {{"FLDINICIO1", "01/03/2024"}, {"FLDFIN2", "31/03/2024"}, {"FLDFECHA1", hoy}, {"FLDSeccion", "TESORERIA"},
                            {"alta", ""}}),
              esperado(152));
    EXPECT_EQ(ExportadoTxt(carpeta(), 155, clsCtaCte::FilasSubDiario(QDate(2024, 3, 1), Marzo, 0),
                           {{"FLDINICIO1", "01/03/2024"}, {"FLDFIN2", "31/03/2024"}, {"FLDFECHA1", hoy}}),
              esperado(155));
}

} // namespace

ERP_INSTANCIAR_MOTORES(ConciliacionCtaCte);
ERP_INSTANCIAR_MOTORES(ListadoConciliacion);

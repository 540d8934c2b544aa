// El resumen de una parte por fechas: lo que cambia cada llave (tipo, solo a vencer, solo vencido,
// sin cancelados, sección con y sin las opciones de listas), los cuatro órdenes, los dólares con
// las mitades al centavo par, la fila 'SIN MOVIMIENTOS' y las disposiciones de las instalaciones
// (convenios, cotización en el detalle, fecha de pago, vencimientos en su fecha, marca de exportador).
#include "ctacte_prueba.h"
#include "accounts/basLecturasCtaCte.h"
#include "core/datos/basConexiones.h"
#include <limits>

namespace {

class ResumenCtaCte : public PruebaCtaCte {
protected:
    void SetUp() override {
        PruebaCtaCte::SetUp();
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15));
    }
    /// El resumen de marzo de la parte con lo que `ajustar` cambie del pedido.
    Recordset Resumen(const std::function<void(clsCtaCte::PedidoResumen&)>& ajustar = {}, qint64 parte = 0) {
        clsCtaCte::PedidoResumen p;
        p.lngClienteId1 = parte ? parte : perez;
        p.dteDesde = D;
        p.dtehasta = H;
        if (ajustar) ajustar(p);
        clsCtaCte cc;
        return cc.GetResumenCtaFecha(p.lngClienteId1, p.dteDesde, p.dtehasta, p.lngClienteId2, p.blnVencido, p.blnAVencer, p.strFiltro,
                                     p.Seccion, p.vencimiento, p.Cancelados, p.Vencido, p.Avencer, p.carga, p.blnDolar,
                                     p.blnNoCancelados);
    }
    /// Los detalles de las filas y, al final, el saldo inicial de la primera ("=750.00").
    static QStringList Detalles(Recordset rs) {
        QStringList l = Filas(rs, {"Detalle"});
        rs.MoveFirst();
        l << QStringLiteral("=") + (rs.Valor("SaldoIni").isNull() ? QString() : Formato::Numero(Importe::Desde(rs.Valor("SaldoIni")), 2, false));
        return l;
    }
    qint64 perez = 0;
};

TEST_P(ResumenCtaCte, CadaLlaveCambiaLasFilasYElSaldoInicialComoDice) {
    // Anteriores: O1 y O2 en el saldo inicial (tipos 5 y 12), O3 de la sección 3 (tipo 10).
    fila(perez, "10/02/2024").debe(1000).detalle("O1");
    fila(perez, "12/02/2024").vence("20/02/2024").haber(300).tipo(12).detalle("O2");
    fila(perez, "14/02/2024").debe(50).tipo(10).detalle("O3");
    // Del período (P1 es anterior pero vence en el período).
    fila(perez, "25/02/2024").vence("05/03/2024").debe(150).detalle("P1");
    fila(perez, "05/03/2024").vence("10/03/2024").debe(500).cancelado().detalle("P2");
    fila(perez, "06/03/2024").haber(200).tipo(12).detalle("P3");
    fila(perez, "10/03/2024").vence("15/04/2024").debe(700).detalle("P4");
    fila(perez, "12/03/2024").debe(80).tipo(10).detalle("P5");
    fila(perez, "13/03/2024").debe(9).tipo(12).columna("Seccion", 1).detalle("P6");

    struct Caso {
        const char* nombre;
        std::function<void(clsCtaCte::PedidoResumen&)> pedido;
        std::function<void()> opciones;
        QStringList esperado;
    };
    using P = clsCtaCte::PedidoResumen;
    const std::vector<Caso> casos = {
        {"todos los tipos", {}, {}, {"P1", "P2", "P3", "P4", "P5", "P6", "=750.00"}},
        {"el tipo 12", [](P& p) { p.strFiltro = " 12"; }, {}, {"P3", "P6", "=750.00"}},
        {"solo a vencer: saldo inicial 0", [](P& p) { p.blnAVencer = true; }, {}, {"P4", "=0.00"}},
        {"solo vencido hasta H", [](P& p) { p.blnVencido = true; }, {}, {"P1", "P2", "=750.00"}},
        {"sin cancelados", [](P& p) { p.blnNoCancelados = true; }, {}, {"P1", "P3", "P4", "P5", "P6", "=750.00"}},
        {"la sección 3 filtra siempre", [](P& p) { p.Seccion = 3; }, {}, {"P5", "=50.00"}},
        {"la sección 1 sin opción no filtra", [](P& p) { p.Seccion = 1; }, {}, {"P1", "P2", "P3", "P4", "P5", "P6", "=750.00"}},
        {"la sección 1 con las listas A", [](P& p) { p.Seccion = 1; }, [] { Opciones::Activar("optSectionTypeListsA"); },
         {"P1", "P2", "P4", "P6", "=1000.00"}},
        {"la sección 2 con la lista de la opción", [](P& p) { p.Seccion = 2; },
         [] { Opciones::Activar("optSectionTypeListsA", {{"2", "12, 99"}}); }, {"P3", "P6", "=-300.00"}},
        {"la sección 1 con las listas B", [](P& p) { p.Seccion = 1; }, [] { Opciones::Activar("optSectionTypeListsB"); },
         {"P3", "P5", "P6", "=-250.00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Opciones::Limpiar();
        if (c.opciones) c.opciones();
        EXPECT_EQ(Detalles(Resumen(c.pedido)), c.esperado);
    }
}

TEST_P(ResumenCtaCte, LasColumnasDelResumenComun) {
    fila(perez, "10/02/2024").debe(1000);
    fila(perez, "25/02/2024").vence("15/04/2024").debe(150).numero("A", 3, 45).detalle("CUOTA 2  ").carga("26/02/2024");
    fila(perez, "06/03/2024").haber(200).tipo(12).detalle("NUESTRA ENTREGA 5").carga("07/03/2024");
    fila(perez, "07/03/2024").haber(20).tipo(12).detalle("Su entrega de cereal").carga("08/03/2024").columna("FPago", QDateTime(Dia("09/03/2024"), QTime(0, 0)));
    Recordset rs = Resumen();
    EXPECT_EQ(Columnas(rs), Minusculas({"Fecha", "Detalle", "L", "Suc", "Numero", "Debe", "Haber", "Saldo", "Vencimiento", "AVencer", "ctacteid",
                                        "TipoComprobanteId", "SaldoIni", "Cancelado", "FCtaCte"}));
    EXPECT_EQ(Filas(rs, {"Fecha", "Detalle", "L", "Suc", "Numero", "Debe:N", "Haber:N", "Saldo:N", "Vencimiento", "AVencer",
                         "TipoComprobanteId", "SaldoIni:N", "Cancelado", "FCtaCte"}),
              (QStringList{"25/02/2024|CUOTA 2|A|3|45|150.00||0.00|15/04/2024|1|5|1000.00|0|26/02/2024",
                           "06/03/2024|NOTA DE CREDITO|||||200.00|0.00||1|12|1000.00|0|07/03/2024",
                           "07/03/2024|NOTA DE CREDITO|||||20.00|0.00||1|12|1000.00|0|08/03/2024"}));
    // Con la fecha de pago la última columna es fpago.
    Opciones::Activar("optPaymentDateColumn");
    rs = Resumen();
    EXPECT_EQ(Columnas(rs).constLast(), "fpago");
    EXPECT_EQ(Filas(rs, {"fpago"}), (QStringList{"", "", "09/03/2024"}));
}

TEST_P(ResumenCtaCte, LosCuatroOrdenes) {
    // En orden de alta: P3 (crédito del 06/03), P6 (débito del 06/03), P2 (cancelado), P4 (vence después de H), P1.
    fila(perez, "06/03/2024").haber(200).tipo(12).detalle("P3").numero("", 1, 30).carga("01/03/2024");
    fila(perez, "06/03/2024").debe(20).detalle("P6").numero("", 1, 40).carga("04/03/2024");
    fila(perez, "05/03/2024").vence("10/03/2024").debe(500).cancelado().detalle("P2").numero("", 1, 20).carga("05/03/2024");
    fila(perez, "10/03/2024").vence("15/04/2024").debe(700).detalle("P4").numero("", 1, 50).carga("02/03/2024");
    fila(perez, "25/02/2024").vence("05/03/2024").debe(150).detalle("P1").numero("", 1, 10).carga("03/03/2024");
    auto orden = [&](const std::function<void(clsCtaCte::PedidoResumen&)>& a) { return Filas(Resumen(a), {"Detalle"}); };
    // Por fecha, los débitos del día primero.
    EXPECT_EQ(orden({}), (QStringList{"P1", "P2", "P6", "P3", "P4"}));
    // Por vencimiento: los que no vencen después de H (vacío) primero, por alta.
    EXPECT_EQ(orden([](auto& p) { p.vencimiento = true; }), (QStringList{"P3", "P6", "P2", "P1", "P4"}));
    // Cancelados primero, después por fecha.
    EXPECT_EQ(orden([](auto& p) { p.Cancelados = true; }), (QStringList{"P2", "P1", "P3", "P6", "P4"}));
    // Por fecha de carga.
    EXPECT_EQ(orden([](auto& p) { p.carga = true; }), (QStringList{"P3", "P4", "P1", "P6", "P2"}));
    // La primera llave pedida gana.
    EXPECT_EQ(orden([](auto& p) { p.carga = true; p.Cancelados = true; }), (QStringList{"P2", "P1", "P3", "P6", "P4"}));
}

TEST_P(ResumenCtaCte, EnDolaresCadaFilaSeDivideYRedondeaConLasMitadesAlPar) {
    // Anteriores: a cotización 1 cuenta su importe en pesos, a cotización 0 no cuenta; 100.10 / 4 =
    // 25.025 da 25.02 y 100.30 / 4 = 25.075 da 25.08 (las mitades al centavo par).
    fila(perez, "10/02/2024").debe(1000).cotizacion(1);
    fila(perez, "11/02/2024").debe(500).cotizacion(0);
    fila(perez, "12/02/2024").debe(Importe::DesdeDiezmilesimos(1001000)).cotizacion(4);
    fila(perez, "13/02/2024").haber(Importe::DesdeDiezmilesimos(1003000)).cotizacion(4);
    fila(perez, "14/02/2024").debe(77);                                                    // sin cotización
    // Del período: las de cotización 0, 1 o vacía no se muestran.
    fila(perez, "05/03/2024").debe(1000).cotizacion(1).detalle("EN PESOS");
    fila(perez, "06/03/2024").debe(200).cotizacion(0).detalle("SIN COTIZACION");
    fila(perez, "07/03/2024").debe(Importe::DesdeDiezmilesimos(1001000)).cotizacion(4).detalle("D1");
    fila(perez, "08/03/2024").haber(301).cotizacion(8).detalle("D2");                     // 37.625 da 37.62
    fila(perez, "09/03/2024").debe(Importe::DesdeDiezmilesimos(1050000)).cotizacion(Importe::DesdeDiezmilesimos(8750000)).detalle("D3");   // 105 / 875 = 0.12
    fila(perez, "10/03/2024").debe(50).detalle("SIN NADA");
    Recordset rs = Resumen([](auto& p) { p.blnDolar = true; });
    EXPECT_EQ(Filas(rs, {"Detalle", "Debe:N", "Haber:N", "SaldoIni:N"}),
              (QStringList{"D1|25.02||999.94", "D2||37.62|999.94", "D3|0.12||999.94"}));
    // En pesos, todas.
    EXPECT_EQ(Filas(Resumen(), {"Detalle"}).size(), 6);
    // Con la marca de exportador el saldo inicial en dólares deja fuera también la cotización 1.
    Opciones::Activar("optStatementExporterMark");
    EXPECT_EQ(Filas(Resumen([](auto& p) { p.blnDolar = true; }), {"Detalle", "Debe:N", "Haber:N", "SaldoIni:N"}),
              (QStringList{"D1|25.02||-0.06", "D2||37.62|-0.06", "D3|0.12||-0.06"}));
    // La cuenta fuera del motor da lo mismo.
    EXPECT_EQ(basLecturasCtaCte::DolaresPar(Importe::DesdeDiezmilesimos(1001000), Importe(4)), Importe::DesdeDiezmilesimos(250200));
}

TEST_P(ResumenCtaCte, SinFilasDevuelveLaFilaSinMovimientosConElSaldoInicial) {
    fila(perez, "10/02/2024").debe(100);
    fila(perez, "05/04/2024").debe(999);
    Recordset rs = Resumen();
    EXPECT_EQ(Columnas(rs), Minusculas({"Fecha", "Detalle", "Letra", "Suc", "Numero", "Debe", "Haber", "Saldo", "Vencimiento", "AVencer",
                                        "ctacteid", "Tipo", "SaldoIni", "Cancelado", "FCARGA"}));
    const QStringList columnas = {"Fecha", "Detalle", "Letra", "Suc", "Numero", "Debe:N", "Haber:N", "Saldo:N", "Vencimiento",
                                  "AVencer", "ctacteid", "Tipo", "SaldoIni:N", "Cancelado", "FCARGA"};
    EXPECT_EQ(Filas(rs, columnas), (QStringList{"|SIN MOVIMIENTOS||||0.00|0.00|0.00|||0|0|100.00|0|01/01/1900"}));
    // Con un tipo que no tiene filas, la misma fila.
    EXPECT_EQ(Filas(Resumen([](auto& p) { p.strFiltro = " 6"; }), {"Detalle", "SaldoIni:N"}), (QStringList{"SIN MOVIMIENTOS|100.00"}));
    // Una parte sin ninguna fila: el saldo inicial vacío.
    const qint64 nueva = crearCliente(ClientePrueba("NUEVA"));
    EXPECT_EQ(Filas(Resumen({}, nueva), {"Detalle", "SaldoIni:N"}), (QStringList{"SIN MOVIMIENTOS|"}));
    // Con los convenios, sus columnas.
    Opciones::Activar("optAgreementAccounts");
    rs = Resumen();
    EXPECT_EQ(Columnas(rs), Minusculas({"Fecha", "FEmision", "Detalle", "Letra", "Suc", "Numero", "Debe", "Haber", "Saldo", "Vencimiento",
                                        "AVencer", "ctacteid", "Tipo", "saldoconv", "SaldoIni", "Cancelado", "Convenio", "Garantia",
                                        "FCARGA"}));
    EXPECT_EQ(Filas(rs, {"FEmision", "Detalle", "saldoconv:N", "SaldoIni:N", "Convenio", "Garantia"}),
              (QStringList{"|SIN MOVIMIENTOS|0.00|100.00|0|0"}));
}

TEST_P(ResumenCtaCte, LosConveniosMuevenLoQueVenceEnElPeriodoYNoMuestranGarantias) {
    Opciones::Activar("optAgreementAccounts");
    fila(perez, "10/02/2024").debe(300).columna("Convenio", 1);
    fila(perez, "11/02/2024").debe(200);
    fila(perez, "05/03/2024").vence("20/04/2024").debe(100).tipo(24).columna("Gravado", QVariant::fromValue(Importe(80))).detalle("A FUTURO VENCE DESPUES");
    fila(perez, "06/03/2024").vence("20/03/2024").debe(100).tipo(24).columna("Gravado", QVariant::fromValue(Importe(80))).detalle("A FUTURO");
    // 100.04 y 100.05 a un decimal con las mitades al par son los dos 100.0: no se muestra.
    fila(perez, "07/03/2024").vence("25/03/2024").debe(Importe::DesdeDiezmilesimos(1000400)).tipo(24)
        .columna("Gravado", QVariant::fromValue(Importe::DesdeDiezmilesimos(1000500))).detalle("A FUTURO IGUAL");
    fila(perez, "08/03/2024").debe(40).columna("Garantia", 1).detalle("GARANTIA");
    fila(perez, "09/03/2024").vence("10/04/2024").debe(60).detalle("COMUN");
    fila(perez, "10/03/2024").vence("10/03/2024").debe(70).detalle("VENCE EL DIA");
    Recordset rs = Resumen();
    EXPECT_EQ(Columnas(rs), Minusculas({"Fecha", "FEmision", "Detalle", "L", "Suc", "Numero", "Debe", "Haber", "Saldo", "Vto", "AVencer",
                                        "ctacteid", "TipoComprobanteId", "SaldoConv", "SaldoIni", "Cancelado", "Convenio", "Garantia",
                                        "FCtaCte"}));
    EXPECT_EQ(Filas(rs, {"Fecha", "FEmision", "Detalle", "Vto", "SaldoConv:N", "SaldoIni:N"}),
              (QStringList{"09/03/2024||COMUN|10/04/2024|300.00|500.00", "10/03/2024||VENCE EL DIA||300.00|500.00",
                           "20/03/2024|06/03/2024|A FUTURO||300.00|500.00"}));
    // Ordenado por vencimiento, por la columna Vto.
    EXPECT_EQ(Filas(Resumen([](auto& p) { p.vencimiento = true; }), {"Detalle"}), (QStringList{"A FUTURO", "VENCE EL DIA", "COMUN"}));
}

TEST_P(ResumenCtaCte, LaCotizacionVaEnElDetalleDondeLaOpcionLaPide) {
    Opciones::Activar("optRateInDetail");
    fila(perez, "05/03/2024").debe(100).cotizacion(Importe::DesdeDiezmilesimos(10505000));
    fila(perez, "06/03/2024").debe(100).cotizacion(1).detalle("EN PESOS");
    EXPECT_EQ(Filas(Resumen(), {"Detalle"}), (QStringList{"FACTURA COTIZ. 1050.50", "EN PESOS"}));
}

TEST_P(ResumenCtaCte, ConVencimientosEnSuFechaLoVencidoHastaHoySeMuestraEnSuVencimiento) {
    Opciones::Activar("optStatementDueDatePlacement");
    fila(perez, "10/02/2024").debe(1000).columna("Seccion", 3);
    fila(perez, "20/02/2024").vence("10/03/2024").debe(100).detalle("V1").carga("21/02/2024");
    fila(perez, "05/03/2024").debe(10).tipo(1).detalle("PAGO ").carga("05/03/2024");
    fila(perez, "06/03/2024").vence("20/04/2024").debe(30).detalle("V3").carga("06/03/2024");
    fila(perez, "07/03/2024").vence("01/03/2024").debe(40).detalle("V4").carga("07/03/2024");
    fila(perez, "08/03/2024").vence("08/03/2024").debe(50).detalle("V5").carga("08/03/2024");
    Recordset rs = Resumen([](auto& p) { p.blnDolar = true; p.blnAVencer = true; });   // no cambian nada
    EXPECT_EQ(Columnas(rs), Minusculas({"Fecha", "Detalle", "L", "Suc", "Numero", "Debe", "Haber", "Saldo", "Vencimiento", "AVencer", "ctacteid",
                                        "TipoComprobanteId", "SaldoIni", "Cancelado", "fcarga"}));
    EXPECT_EQ(Filas(rs, {"Fecha", "Detalle", "Debe:N", "Vencimiento", "AVencer", "SaldoIni:N"}),
              (QStringList{"05/03/2024|Orden de Pago-PAGO|10.00||1|1000.00", "06/03/2024|V3|30.00|20/04/2024|1|1000.00",
                           "07/03/2024|V4|40.00|01/03/2024|0|1000.00", "08/03/2024|V5|50.00||0|1000.00",
                           "10/03/2024|V1|100.00|20/02/2024|0|1000.00"}));
    // Por fecha de carga: la primera columna es la carga y Vencimiento el vencimiento tal cual.
    EXPECT_EQ(Filas(Resumen([](auto& p) { p.carga = true; }), {"Fecha", "Detalle", "Vencimiento"}),
              (QStringList{"21/02/2024|V1|10/03/2024", "05/03/2024|Orden de Pago-PAGO|", "06/03/2024|V3|20/04/2024",
                           "07/03/2024|V4|01/03/2024", "08/03/2024|V5|08/03/2024"}));
    // Las ventanas de vencido y a vencer.
    EXPECT_EQ(Filas(Resumen([](auto& p) { p.Vencido = true; }), {"Detalle"}), (QStringList{"Orden de Pago-PAGO", "V4", "V5", "V1"}));
    EXPECT_EQ(Filas(Resumen([](auto& p) { p.Avencer = true; }), {"Detalle"}), (QStringList{"V3"}));
    // La sección filtra también el saldo inicial.
    EXPECT_EQ(Detalles(Resumen([](auto& p) { p.Seccion = 3; })), (QStringList{"SIN MOVIMIENTOS", "=1000.00"}));
}

TEST_P(ResumenCtaCte, LaMarcaDeExportadorMiraElMismoComprobanteDeOtraParte) {
    Opciones::Activar("optStatementExporterMark");
    const qint64 otra = crearCliente(ClientePrueba("EXPORTADOR"));
    fila(perez, "05/03/2024").debe(10).numero("A", 1, 100).detalle("ABC   ");
    fila(otra, "05/03/2024").haber(10).numero("A", 1, 100).cancelado();
    fila(perez, "06/03/2024").debe(20).numero("A", 1, 101).cancelado().detalle("DEF");
    fila(otra, "06/03/2024").haber(20).numero("A", 1, 101);
    fila(otra, "07/03/2024").haber(30).numero("A", 1, 102).cancelado();   // otro día
    fila(perez, "08/03/2024").debe(30).numero("A", 1, 102).detalle("GHI");
    Recordset rs = Resumen([](auto& p) { p.blnNoCancelados = true; });   // no se aplica
    EXPECT_EQ(Columnas(rs), Minusculas({"Fecha", "Detalle", "L", "Suc", "Numero", "Debe", "Haber", "Saldo", "Vencimiento", "AVencer", "ctacteid",
                                        "TipoComprobanteId", "SaldoIni", "Cancelado", "fcarga", "EstExportador"}));
    EXPECT_EQ(Filas(rs, {"Detalle", "EstExportador"}), (QStringList{"ABC   |1", "DEF|0", "GHI|0"}));
}

TEST_P(ResumenCtaCte, UnaFallaLlevaElNombreDelResumen) {
    QString origen, mensaje;
    basConexiones::EjecutarDirecto("ALTER TABLE CtaCte RENAME COLUMN Detalle TO DetalleViejo");
    EXPECT_NE(NumeroDeError([&] { Resumen(); }, &origen), 0);
    EXPECT_TRUE(origen.endsWith("clsCtaCte | .GetResumenCtaFecha")) << origen.toStdString();
    // Un tipo que no es número y una lista de opción mal escrita son mensajes de negocio.
    EXPECT_EQ(NumeroDeError([&] { Resumen([](auto& p) { p.strFiltro = " FC"; }); }, nullptr, &mensaje), 1);
    EXPECT_EQ(mensaje, "El tipo de comprobante elegido no es un número: FC");
    Opciones::Activar("optSectionTypeListsA", {{"1", "5;6"}});
    EXPECT_EQ(NumeroDeError([&] { Resumen([](auto& p) { p.Seccion = 1; }); }, nullptr, &mensaje), 1);
    EXPECT_EQ(mensaje, "Los tipos de la sección 1 de la opción optSectionTypeListsA deben ser números enteros separados por comas");
}

// Una suma en diezmilésimos que la base no da como entero de 64 bits se rechaza: antes el texto de
// una suma de más de 19 cifras daba 0.00 sin una palabra.
TEST(SumasCtaCte, UnaSumaEnDiezmilesimosQueNoEsUnEnteroNoSeVuelveOtra) {
    EXPECT_EQ(basLecturasCtaCte::ImporteDeDiezmilesimos(QVariant(qlonglong(123456))), Importe::DesdeTexto("12.3456"));
    EXPECT_EQ(basLecturasCtaCte::ImporteDeDiezmilesimos(QVariant()), Importe());
    for (const QVariant& v : {QVariant(QStringLiteral("99999999999999999999")), QVariant(std::numeric_limits<qlonglong>::min())}) {
        QString descripcion;
        EXPECT_EQ(NumeroDeError([&] { basLecturasCtaCte::ImporteDeDiezmilesimos(v); }, nullptr, &descripcion), Importe::ErrorFueraDeRango);
        EXPECT_EQ(descripcion, "La suma de la cuenta corriente es demasiado grande: el mayor importe que admite el programa es "
                               "922,337,203,685,477.58, en más o en menos");
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(ResumenCtaCte);

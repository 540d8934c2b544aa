// Liquidación de líneas telefónicas: renglones, cálculo, totales, intereses por pago fuera de
// término, grabación y contabilización.
#include "liquidacion_telefonos_prueba.h"
#include "../support/ContabilidadPrueba.h"
#include "../support/EntornoPrueba.h"
#include "../support/PadronPrueba.h"
#include "accounts/clsCtaCte.h"
#include "collections/ClsLiquidacionTelefonos.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "../support/ReportesPrueba.h"
#include "reports/GrabadorReportes.h"
#include "ExportadoPrueba.h"

using basConexiones::EjecutarDirecto;

namespace {

// Comparisons go through text with two decimals, so it doesn't matter which type the QVariant
// carries: 100, "100" and 100.0 would read "100.00", and an expected value can be written exactly
// as a literal.
QString Imp(const QVariant& v) { return Importe::Desde(v).Texto(2); }

// Each case fills a single line and checks how Calcular builds it up. Minutes under the allowance
// leave a negative Excedente that is shown but not credited: 40 − 50 = −10 and Subtotal stays at
// 100. Over it, 30 × 0.333 = 9.99 gives 109.99. Adding data 10, package 20 and interest 5 yields
// 135.00 and 144.99.
TEST_P(PruebaLiquidacionTelefonos, CalcularSubtotalYTotalConYSinTelefoniaMovil) {
    struct Caso {
        bool movil;
        int consumo;
        const char *excedente, *subtotal, *total;
    };
    // Abono 100, 50 minutos libres a 0.333, datos 10, paquete 20, intereses 5;
    // con la opción: 30 mensajes con 20 libres a 0.5 e Internet 7.
    for (const Caso& c : {Caso{false, 40, "-10.00", "100.00", "135.00"}, Caso{false, 80, "30.00", "109.99", "144.99"},
                          Caso{true, 40, "-10.00", "100.00", "147.00"}, Caso{true, 80, "30.00", "109.99", "156.99"}}) {
        SCOPED_TRACE(c.consumo);
        // The option is set one way or the other in every case, because it is global to Opciones
        // and would otherwise carry over from the previous case. With it on, the total grows by 10
        // × 0.5 = 5 for messages plus 7 for Internet: 135 becomes 147.
        if (c.movil) Opciones::Activar(QStringLiteral("OpcionTelefoniaMovil"));
        else Opciones::Apagar(QStringLiteral("OpcionTelefoniaMovil"));
        ClsLiquidacionTelefonos liq;
        liq.Agregar();
        const std::pair<const char*, QVariant> valores[] = {
            {"Abono", 100}, {"Consumo", c.consumo}, {"MinLibres", 50}, {"PrecioEcxendete", "0.333"}, {"Datos", 10},
            {"MontoPlan", 20}, {"Intereses", 5}, {"SMS", 30}, {"SMSLibres", 20}, {"PrecioEcxendeteSMS", "0.5"}, {"Internet", 7}};
        for (const auto& [campo, valor] : valores) liq.SetCamposA(1, QLatin1String(campo), valor);
        liq.Calcular();
        EXPECT_EQ(Imp(liq.CamposA(1, "Excedente")), QLatin1String(c.excedente));
        EXPECT_EQ(Imp(liq.CamposA(1, "Subtotal")), QLatin1String(c.subtotal));
        EXPECT_EQ(Imp(liq.CamposA(1, "Total")), QLatin1String(c.total));
        if (c.movil) {
            // TotalSMS carries the package as well as the extra messages: 20 + (30 − 20) × 0.5 =
            // 25. The Total therefore has to take the 20 once, through this field or through
            // MontoPlan, but not through both.
            EXPECT_EQ(Imp(liq.CamposA(1, "TotalSMS")), "25.00");
        }
    }
}

// Covers two rules that act on the lines in memory, with nothing saved: a phone line may appear
// once per settlement, and gettotales adds to whatever its arguments already hold.
TEST_P(PruebaLiquidacionTelefonos, LineaRepetidaYTotalesAcumulados) {
    ClsLiquidacionTelefonos liq;
    liq.Agregar();
    liq.SetCamposA(1, QStringLiteral("ClienteTelefonoId"), 1);
    liq.SetCamposA(2, QStringLiteral("ClienteTelefonoId"), 2);
    QString origen, texto;
    // The field name is given in lower case on purpose: the duplicate check has to fire however
    // the name is written, or a caller with another spelling could enter the same line twice.
    EXPECT_EQ(NumeroDeError([&] { liq.SetCamposA(2, QStringLiteral("clientetelefonoid"), 1); }, &origen, &texto), Err::Negocio);
    EXPECT_EQ(texto, QStringLiteral("Esta linea ya fue ingresada en esta liquidación"));
    EXPECT_EQ(origen, QStringLiteral("Linea Duplicada"));
    EXPECT_EQ(liq.CamposA(2, "ClienteTelefonoId").toLongLong(), 2);   // no cambió
    // Writing a line's own value back is not a duplicate, so the check must leave out the line
    // being edited.
    EXPECT_EQ(NumeroDeError([&] { liq.SetCamposA(1, QStringLiteral("ClienteTelefonoId"), 1); }), 0);
    // Here the duplicate arrives as the very first value of a new line. The check has to run
    // before the line is added, or an empty third line would be left behind after the error.
    EXPECT_EQ(NumeroDeError([&] { liq.SetCamposA(3, QStringLiteral("ClienteTelefonoId"), 2); }), Err::Negocio);
    EXPECT_TRUE(liq.CamposA(3, "Nro").isNull());   // el renglón rechazado no se agregó

    // Both lines get the same figures: 60 − 50 = 10 minutes over at 1 each, so Subtotal is 110,
    // and with data 3 the Total is 113.
    for (qint64 n : {1, 2}) {
        liq.SetCamposA(n, QStringLiteral("Abono"), 100);
        liq.SetCamposA(n, QStringLiteral("Consumo"), 60);
        liq.SetCamposA(n, QStringLiteral("MinLibres"), 50);
        liq.SetCamposA(n, QStringLiteral("PrecioEcxendete"), 1);
        liq.SetCamposA(n, QStringLiteral("Datos"), 3);
        liq.Calcular();
    }
    Importe consumo, excedente, subtotal, datos, paquete, intereses, total, sinInteres, internet, exSms, totSms;
    // gettotales is called twice with the same variables and doesn't clear them, so each figure
    // comes out as two lines × two calls: consumption 60 × 4 = 240, Subtotal 110 × 4 = 440, Total
    // 113 × 4 = 452. A caller that wants the totals of one settlement must pass fresh amounts.
    for (int vez = 0; vez < 2; ++vez)
        liq.gettotales(consumo, excedente, subtotal, datos, paquete, intereses, total, sinInteres, internet, exSms, totSms);
    EXPECT_EQ(consumo, Importe(240));
    EXPECT_EQ(excedente, Importe(40));
    EXPECT_EQ(subtotal, Importe(440));
    EXPECT_EQ(total, Importe(452));
    // No interest was entered on either line, so the total without interest equals the full total.
    EXPECT_EQ(sinInteres, Importe(452));
}

// Deleting a middle line and saving again must close the gap in the numbering and leave no stale
// row in the detail table. The result is read through a second object, so that what is checked
// comes from the database and not from the lines still in memory.
TEST_P(PruebaLiquidacionTelefonos, GrabarRenumeraYCalculaLosRenglones) {
    ClsLiquidacionTelefonos liq;
    const qint64 id = grabarLiquidacion(liq, {{1, 100, 10, 50, "1"}, {2, 50, 70, 50, "2"}, {3, 30, 0, 0, "0"}});
    ASSERT_GT(id, 0);
    EXPECT_EQ(ValorConsulta("SELECT MAX(LiquidacionTelefonoId) FROM LiquidacionesTelefono").toLongLong(), id);
    liq.DeleteDetalle(2);
    ASSERT_TRUE(liq.grabar());
    ClsLiquidacionTelefonos leida;
    // GetByKey loads the header and FindDetalle the lines; both are needed before the lines can be
    // read.
    ASSERT_TRUE(leida.GetByKey(id));
    ASSERT_TRUE(leida.FindDetalle());
    EXPECT_EQ(FilasTexto(leida.MostrarDetalle(), {"NroTelefono", "Excedente:N", "SubTotal:N", "Total:N"}),
              (QStringList{"4441111|-40.00|100.00|100.00", "4443333|0.00|30.00|30.00"}));
    // The phone line that was third is now number 2. Reading past the last line gives a null
    // value, not an error, which is why number 3 can be asked for below.
    EXPECT_EQ(leida.CamposA(2, "ClienteTelefonoId").toLongLong(), 3);
    EXPECT_TRUE(leida.CamposA(3, "ClienteTelefonoId").isNull());
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM LiquidacionesTelefonoDetalle WHERE LiquidacionTelefonoId = ?", {id}).toInt(), 2);
}

// Four invoices of the same phone line differ only in payment date and interest already charged.
// Number 1 was paid ten days late and counts; 2 was paid on its due date; 3 was late but already
// has 7 in Intereses; 4 has no payment date yet. Only the first adds to the result.
TEST_P(PruebaLiquidacionTelefonos, InteresesSoloDeFacturasPagadasFueraDeTerminoYSinCobrar) {
    // Liquidación anterior de la línea 1 con tres facturas (9999-1, 2, 3) del asiento 50000001.
    EjecutarDirecto(QStringLiteral("INSERT INTO LiquidacionesTelefono (Periodo) VALUES (?)"), {DiaLiq(2024, 1, 1)});
    // The row just inserted has the highest id, so MAX recovers it in the same way on any engine.
    const qint64 vieja = ValorConsulta("SELECT MAX(LiquidacionTelefonoId) FROM LiquidacionesTelefono").toLongLong();
    struct Factura { int nro; QVariant fpago; QVariant intereses; };
    // Vence el 10/01 por 1000; 3 % mensual: 10 días tarde = 10 × 0.1 × 1000 / 100 = 10.
    for (const Factura& f : {Factura{1, DiaLiq(2024, 1, 20), QVariant()}, Factura{2, DiaLiq(2024, 1, 10), QVariant()},
                             Factura{3, DiaLiq(2024, 1, 25), 7}, Factura{4, QVariant(), QVariant()}}) {
        // The settlement line and the current-account row are tied together by entry number,
        // prefix and invoice number. These values must match in both inserts for getintereses to
        // find the payment of a given phone line.
        EjecutarDirecto(QStringLiteral("INSERT INTO LiquidacionesTelefonoDetalle (LiquidacionTelefonoId, Nro, ClienteTelefonoId, "
                                       "Prefijo, NroFac, NroAsiento) VALUES (?, ?, 1, 9999, ?, 50000001)"),
                        {vieja, f.nro, f.nro});
        EjecutarDirecto(QStringLiteral("INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, Importe, Fvto, Prefijo, Nro, FPago, Intereses) "
                                       "VALUES (?, ?, 50000001, 1000, ?, 9999, ?, ?, ?)"),
                        {perez, DiaLiq(2024, 1, 5), DiaLiq(2024, 1, 10), f.nro, f.fpago, f.intereses});
    }
    // Otra línea con una factura atrasada no suma.
    EXPECT_EQ(ClsLiquidacionTelefonos().getintereses(1), Importe(10));
    EXPECT_EQ(ClsLiquidacionTelefonos().getintereses(2), Importe());
}

// Without the mobile option the total is net and VAT is added on top; with it the total already
// includes VAT and is split, except for letter "X", which keeps 121 as net and has no VAT. In the
// first mode the invoice is brought down to whole pesos and the cents taken off come back as R.
TEST_P(PruebaLiquidacionTelefonos, ImportesDeLaFactura) {
    struct Caso { const char* total; const char* letra; bool movil; const char *g, *n, *v, *r; };
    for (const Caso& c : {Caso{"100", "A", false, "121.00", "100.00", "21.00", "0.00"},
                          Caso{"100.40", "A", false, "121.00", "100.00", "21.00", "0.40"},
                          Caso{"121", "B", true, "121.00", "100.00", "21.00", "0.00"},
                          Caso{"121", "X", true, "121.00", "121.00", "0.00", "0.00"}}) {
        SCOPED_TRACE(c.total);
        const auto f = ClsLiquidacionTelefonos::CalcularFactura(Importe::DesdeTexto(QLatin1String(c.total)), Importe(21),
                                                                QLatin1String(c.letra), c.movil);
        EXPECT_EQ(f.G.Texto(), QLatin1String(c.g));
        EXPECT_EQ(f.N.Texto(), QLatin1String(c.n));
        EXPECT_EQ(f.V.Texto(), QLatin1String(c.v));
        EXPECT_EQ(f.R.Texto(), QLatin1String(c.r));
    }
    // Intermediate values for 100.40 at 21 %: V1 = 21.084 → 21.08, G1 = 121.48, and R0 = 0.48 is
    // what exceeds the whole 121. R is that excess without its VAT, 0.48 / 1.21 = 0.40, and the
    // net becomes 121 / 1.21 = 100.00.
    const auto f = ClsLiquidacionTelefonos::CalcularFactura(Importe::DesdeTexto("100.40"), Importe(21), "A", false);
    EXPECT_EQ(f.V1.Texto(), "21.08");
    EXPECT_EQ(f.G1.Texto(), "121.48");
    EXPECT_EQ(f.R0.Texto(), "0.48");
}

// Cada importe de la factura se redondea una sola vez, desde su valor exacto: los cocientes que caen
// en x.xx495... no suben un centavo por pasar antes por cuatro decimales.
TEST(ImportesFacturaTelefonos, CadaImporteSeRedondeaUnaSolaVez) {
    // v1, g1 and r0 are the steps before the cents are dropped; n, v, g and r are the invoice
    // itself. With the total already including VAT those first three stay at zero, since nothing
    // has to be dropped.
    struct Caso { const char *total, *alicuota, *letra; bool movil; const char *v1, *g1, *r0, *n, *v, *g, *r; };
    const Caso casos[] = {
        // 38 / 1.21 = 31.404958...: neto 31.40, IVA 6.594 → 6.59, total 37.99 (antes 31.41, 6.60, 38.01).
        {"31.50", "21", "A", false, "6.62", "38.12", "0.12", "31.40", "6.59", "37.99", "0.10"},
        // 0.49 / 1.21 = 0.404958...: redondeo 0.40 (antes 0.41).
        {"6.19", "21", "B", false, "1.30", "7.49", "0.49", "5.79", "1.22", "7.01", "0.40"},
        // 1.19 × 10.5 / 100 = 0.12495: IVA 0.12 (antes 0.13) y todo lo que sigue de él.
        {"1.19", "10.5", "A", false, "0.12", "1.31", "0.31", "0.90", "0.09", "0.99", "0.28"},
        // Alícuota de tres decimales: 1 + 10.125 / 100 no cabe en cuatro decimales.
        {"100", "10.125", "A", false, "10.13", "110.13", "0.13", "99.89", "10.11", "110.00", "0.12"},
        // El total ya trae el IVA: neto 38 / 1.21 = 31.40 (antes 31.41), IVA el resto.
        {"38", "21", "B", true, "0.00", "0.00", "0.00", "31.40", "6.60", "38.00", "0.00"},
        {"0.87", "27", "A", true, "0.00", "0.00", "0.00", "0.69", "0.18", "0.87", "0.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.total) + " al " + c.alicuota);
        const auto f = ClsLiquidacionTelefonos::CalcularFactura(Importe::DesdeTexto(QLatin1String(c.total)),
                                                                Importe::DesdeTexto(QLatin1String(c.alicuota)), QLatin1String(c.letra), c.movil);
        // The seven amounts are compared as one list, so a failure shows them together and it can
        // be seen at which step the rounding went off. N is derived from the whole amount and not
        // by subtracting R: for 1.19 at 10.5 %, 1 / 1.105 = 0.90, whereas 1.19 − 0.28 would give
        // 0.91.
        EXPECT_EQ(QStringList({f.V1.Texto(), f.G1.Texto(), f.R0.Texto(), f.N.Texto(), f.V.Texto(), f.G.Texto(), f.R.Texto()}),
                  QStringList({c.v1, c.g1, c.r0, c.n, c.v, c.g, c.r}));
    }
}

// El interés de una factura pagada fuera de término: días × tasa mensual / 30 × importe / 100, un
// solo redondeo a centavos.
TEST_P(PruebaLiquidacionTelefonos, InteresDeUnaFacturaAtrasadaSeRedondeaUnaSolaVez) {
    EjecutarDirecto(QStringLiteral("INSERT INTO LiquidacionesTelefono (Periodo) VALUES (?)"), {DiaLiq(2024, 1, 1)});
    const qint64 vieja = ValorConsulta("SELECT MAX(LiquidacionTelefonoId) FROM LiquidacionesTelefono").toLongLong();
    EjecutarDirecto(QStringLiteral("INSERT INTO LiquidacionesTelefonoDetalle (LiquidacionTelefonoId, Nro, ClienteTelefonoId, Prefijo, NroFac, "
                                   "NroAsiento) VALUES (?, 1, 1, 9999, 1, 50000001)"),
                    {vieja});
    // The amount of 0 and the missing payment date are only a starting point: each case below
    // overwrites both on this one row.
    EjecutarDirecto(QStringLiteral("INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, Importe, Fvto, Prefijo, Nro) "
                                   "VALUES (?, ?, 50000001, 0, ?, 9999, 1)"),
                    {perez, DiaLiq(2024, 1, 5), DiaLiq(2024, 1, 10)});
    struct Caso { int dias; const char *tasa, *importe, *interes; };
    const Caso casos[] = {
        {1, "1.5", "9.90", "0.00"},      // 0.00495 (antes pasaba por 0.0050 y daba 0.01)
        {1, "1.5", "10.10", "0.01"},     // 0.00505
        {10, "3", "1000", "10.00"},
        {7, "2.1234", "1000", "4.95"},   // 4.9546
        {29, "3", "101.72", "2.95"},     // 2.94988
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.dias) + " días al " + c.tasa + " sobre " + c.importe);
        // The monthly rate lives in SV_Servicios and a new object is used for each case, so the
        // changed rate must be picked up by each calculation. The updates have no WHERE because
        // the test works with a single account row.
        EjecutarDirecto(QStringLiteral("UPDATE SV_Servicios SET pjeinteres = ?"), {QString::fromLatin1(c.tasa)});
        EjecutarDirecto(QStringLiteral("UPDATE CtaCte SET Importe = ?, FPago = ?"), {QString::fromLatin1(c.importe), DiaLiq(2024, 1, 10).addDays(c.dias)});
        EXPECT_EQ(ClsLiquidacionTelefonos().getintereses(1).Texto(2), QLatin1String(c.interes));
    }
}

// Follows a settlement from its lines to everything billing writes: invoice data on the lines,
// current account, VAT book, accounting entries and the next invoice numbers. The three lines
// cover one letter each, and they are entered in an order different from that of the customers'
// accounts, so that the numbering order shows.
TEST_P(PruebaLiquidacionTelefonos, ContabilizarEscribeFacturasAsientosYContadores) {
    ClsLiquidacionTelefonos liq;
    // Línea 1 (PEREZ, cuenta 30, "A"): 100.40 neto con 2 de intereses; línea 2 (GOMEZ, 10, "B"): 100;
    // línea 3 (LOPEZ, 20, "X"): 50.
    liq.Agregar();
    liq.SetCampos(QStringLiteral("Periodo"), DiaLiq(2024, 3, 1));
    liq.SetCampos(QStringLiteral("FEmision"), DiaLiq(2024, 3, 5));
    liq.SetCampos(QStringLiteral("FVto"), DiaLiq(2024, 3, 20));
    const std::tuple<qint64, const char*, int> renglones[] = {{1, "98.40", 2}, {2, "100", 0}, {3, "50", 0}};
    qint64 nro = 0;
    for (const auto& [linea, abono, intereses] : renglones) {
        ++nro;
        liq.SetCamposA(nro, QStringLiteral("ClienteTelefonoId"), linea);
        liq.SetCamposA(nro, QStringLiteral("Abono"), QString::fromLatin1(abono));
        liq.SetCamposA(nro, QStringLiteral("Intereses"), intereses);
    }
    // Calcular is not called here: the line totals, such as 98.40 + 2 = 100.40, have to be worked
    // out on the way to billing without the caller's help.
    ASSERT_TRUE(liq.grabar());
    const qint64 id = liq.Campos(QStringLiteral("LiquidacionTelefonoId")).toLongLong();
    ASSERT_TRUE(liq.GrabarLiquidacion(id));

    // Facturas numeradas en orden de cuenta: GOMEZ (10) B 200, LOPEZ (20) X 300, PEREZ (30) A 100.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT c.NroCtaCte, d.Prefijo, d.NroFac, d.MontoTotal, d.Total, "
                                                             "d.IvaInsc, d.Redondeo FROM LiquidacionesTelefonoDetalle d "
                                                             "JOIN ClientesTelefonos t ON t.ClienteTelefonoId = d.ClienteTelefonoId "
                                                             "JOIN Clientes c ON c.ClienteId = t.Clienteid ORDER BY d.NroAsiento")),
                         {"NroCtaCte", "Prefijo", "NroFac", "MontoTotal:N", "Total:N", "IvaInsc:N", "Redondeo:N"}),
              (QStringList{"10|9999|200|121.00|100.00|21.00|0.00", "20|9999|300|60.00|49.59|10.41|-0.41",
                           "30|9999|100|121.00|100.00|21.00|-0.40"}));
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT Letra, TipoComprobanteId, Prefijo, Nro, Importe, Gravado, "
                                                             "Detalle FROM CtaCte ORDER BY Nro")),
                         {"Letra", "TipoComprobanteId", "Prefijo", "Nro", "Importe:N", "Gravado:N", "Detalle"}),
              (QStringList{"A|50|9999|100|121.00|100.00|LIQ.TELEFONO MARZO-2024", "B|51|9999|200|121.00|100.00|LIQ.TELEFONO MARZO-2024",
                           "X|52|9999|300|60.00|49.59|LIQ.TELEFONO MARZO-2024"}));
    // Two rows are expected for three invoices: "X" reaches the current account but not the VAT
    // book. For "A" the rounding goes in as NoGravado.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT Letra, Nro, NoGravado, Gravado, IVAInsc, Total FROM IVA ORDER BY Nro")),
                         {"Letra", "Nro", "NoGravado:N", "Gravado:N", "IVAInsc:N", "Total:N"}),
              (QStringList{"A|100|-0.40|100.00|21.00|121.00", "B|200|0.00|100.00|21.00|121.00"}));
    // El asiento de la factura A: deudores 121 y redondeo 0.40 al Debe; IVA 21, intereses 2 y el
    // servicio 100.40 − 2 al Haber.
    const qint64 asientoA = ValorConsulta("SELECT NroAsiento FROM CtaCte WHERE Letra = 'A'").toLongLong();
    // The entry number starts with the receipt type: dividing by a million leaves 50, the type of
    // the "A" invoice in the current account.
    EXPECT_EQ(asientoA / 1000000, 50);
    // Both sides must add up to the same: 121.00 + 0.40 in Debe against 21.00 + 2.00 + 98.40 in
    // Haber, 121.40 each. The rounding falls in Debe because the customer owes less than was
    // settled.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT CuentaContableId, Debe, Haber, Concepto FROM Asientos "
                                                             "WHERE NroAsiento = ? ORDER BY AsientoId"), {asientoA}),
                         {"CuentaContableId", "Debe:N", "Haber:N", "Concepto"}),
              (QStringList{QString::number(ctaDeudores) + "|121.00|0.00|LIQ. TELEFONO FAC A9999-00000100",
                           QString::number(ctaIva) + "|0.00|21.00|LIQ. TELEFONO FAC A9999-00000100",
                           QString::number(ctaIntereses) + "|0.00|2.00|LIQ. TELEFONO FAC A9999-00000100",
                           QString::number(ctaRedondeo) + "|0.40|0.00|LIQ. TELEFONO FAC A9999-00000100",
                           QString::number(ctaVentas) + "|0.00|98.40|LIQ. TELEFONO FAC A9999-00000100"}));
    // La "X" no lleva IVA: el último renglón cuadra el asiento.
    const qint64 asientoX = ValorConsulta("SELECT NroAsiento FROM CtaCte WHERE Letra = 'X'").toLongLong();
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Asientos WHERE NroAsiento = ? AND CuentaContableId = ?", {asientoX, ctaIva}).toInt(), 0);
    // The sales account takes the whole 60.00 + 0.41 = 60.41, including the 10.41 that the line
    // stores as VAT, as no VAT row exists to carry it.
    EXPECT_EQ(Imp(ValorConsulta("SELECT Haber FROM Asientos WHERE NroAsiento = ? AND CuentaContableId = ?", {asientoX, ctaVentas})),
              "60.41");
    // Each counter is left at the next free number: "A" used 100 and stands at 101, and likewise
    // for the other two letters.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT Prefijo, nrofaca, nrofacb, nrofacx FROM SV_Servicios")),
                         {"Prefijo", "nrofaca", "nrofacb", "nrofacx"}),
              QStringList{"12|101|201|301"});

    QString texto;
    // Billing the same settlement twice is refused with a business error before anything is
    // written; the three account rows from the first run stay as they were.
    EXPECT_EQ(NumeroDeError([&] { liq.GrabarLiquidacion(id); }, nullptr, &texto), Err::Negocio);
    EXPECT_EQ(texto, QStringLiteral("La liquidación ya fue contabilizada"));
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCte").toInt(), 3);
}

// The mark that billing leaves is what stops getintereses from charging the same delay again,
// since it skips rows that already have interest.
TEST_P(PruebaLiquidacionTelefonos, ContabilizarMarcaLosInteresesCobrados) {
    EjecutarDirecto(QStringLiteral("INSERT INTO LiquidacionesTelefono (Periodo) VALUES (?)"), {DiaLiq(2024, 1, 1)});
    const qint64 vieja = ValorConsulta("SELECT MAX(LiquidacionTelefonoId) FROM LiquidacionesTelefono").toLongLong();
    EjecutarDirecto(QStringLiteral("INSERT INTO LiquidacionesTelefonoDetalle (LiquidacionTelefonoId, Nro, ClienteTelefonoId, Prefijo, "
                                   "NroFac, NroAsiento) VALUES (?, 1, 1, 12, 7, 50000001)"), {vieja});
    // Two account rows share prefix and invoice number, one paid ten days late and one on the due
    // date. The mark must go by row: the first gets 10.00 and the second stays null, shown as an
    // empty text.
    for (const QVariant& pago : {QVariant(DiaLiq(2024, 1, 20)), QVariant(DiaLiq(2024, 1, 10))})
        EjecutarDirecto(QStringLiteral("INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, Importe, Fvto, Prefijo, Nro, FPago) "
                                       "VALUES (?, ?, 50000001, 1000, ?, 12, 7, ?)"),
                        {perez, DiaLiq(2024, 1, 5), DiaLiq(2024, 1, 10), pago});
    ClsLiquidacionTelefonos liq;
    const qint64 id = grabarLiquidacion(liq, {{1, 100, 0, 0, "0"}});
    ASSERT_TRUE(liq.GrabarLiquidacion(id));
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT Intereses FROM CtaCte WHERE Nro = 7 ORDER BY CtaCteId")),
                         {"Intereses:N"}),
              (QStringList{"10.00", ""}));
}

// Billing has to be a single transaction: the first invoice is already written when the second one
// fails, and none of it may remain.
TEST_P(PruebaLiquidacionTelefonos, UnaFallaEnElSegundoRenglonNoDejaNadaContabilizado) {
    ClsLiquidacionTelefonos liq;
    const qint64 id = grabarLiquidacion(liq, {{1, 100, 0, 0, "0"}, {2, 100, 0, 0, "0"}});
    // El segundo renglón en orden de cuenta es el de PEREZ (cuenta 30, factura A 100).
    RechazarEnBase(bases().Cadena(), QStringLiteral("INSERT"), QStringLiteral("CtaCte"), QStringLiteral("NEW.Letra = 'A'"));
    EXPECT_NE(NumeroDeError([&] { liq.GrabarLiquidacion(id); }), 0);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCte").toInt(), 0);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM IVA").toInt(), 0);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Asientos").toInt(), 0);
    // Rows, entry numbers on the lines, prefix and counters must all be back at their starting
    // values. If a counter stayed ahead, a retry would leave a gap in the invoice numbers.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM LiquidacionesTelefonoDetalle WHERE NroAsiento IS NOT NULL").toInt(), 0);
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT Prefijo, nrofaca, nrofacb FROM SV_Servicios")),
                         {"Prefijo", "nrofaca", "nrofacb"}),
              QStringList{"5|100|200"});
}

TEST_P(PruebaLiquidacionTelefonos, SinRenglonesNoContabilizaNada) {
    ClsLiquidacionTelefonos liq;
    const qint64 id = grabarLiquidacion(liq, {});
    // An empty settlement is answered with false and not with an error, and it uses up no invoice
    // number.
    EXPECT_FALSE(liq.GrabarLiquidacion(id));
    EXPECT_EQ(ValorConsulta("SELECT nrofaca FROM SV_Servicios").toInt(), 100);
}

// Prints by letter, prefix and number range from the current-account rows, so the settlement must
// be billed first. It checks the direct call, the same routine reached by its registered name, an
// empty range and finally the exported text.
TEST_P(PruebaLiquidacionTelefonos, ImprimirLasFacturasAyBPorSuFilaDeCuentaCorriente) {
    ClsLiquidacionTelefonos liq;
    // PEREZ "A": 40 minutos de 50 libres; GOMEZ "B": 60 de 50 a 1.5, datos 10.
    const qint64 id = grabarLiquidacion(liq, {{1, 100, 40, 50, "1.5"}, {2, 100, 60, 50, "1.5"}}, {0, 10});
    ASSERT_TRUE(liq.GrabarLiquidacion(id));

    // While the guard is in place, report requests are kept in Pedidos, where their number,
    // preview flag and rows can be inspected.
    GrabadorReportes::Guardia g;
    liq.ImprimirLiquidacion(QStringLiteral("A"), 9999, 100, 100);   // provisoria: por su fila de cuenta corriente
    // La reimpresión de la cuenta corriente llega por el nombre de la rutina.
    const auto* rutina = clsCtaCte::RutinasImpresion().Buscar(QStringLiteral("ClsLiquidacionTelefonos.ImprimirLiquidacion"));
    // Checks both that the name is registered and that it holds something callable, before
    // invoking it.
    ASSERT_TRUE(rutina && *rutina);
    (*rutina)({QStringLiteral("B"), 9999, 200, 200});
    ASSERT_EQ(g->Pedidos.size(), 2u);
    EXPECT_EQ(g->Pedidos.at(0).Numero, 500);
    EXPECT_TRUE(g->Pedidos.at(0).Preview);
    const QStringList campos{"Cliente", "PlanTel", "Condicion", "Abono:N", "Excedente:N", "Precio:N", "Datos:N", "Total:N",
                             "NroFac", "NFac", "tipocom", "Letra", "CodFac"};
    // The 10 minutes left unused print as 0.00, although the line stores a negative excess.
    EXPECT_EQ(FilasTexto(g->Pedidos.at(0).Filas, campos),
              QStringList{"PEREZ JUAN|P1|PLAN INSCRIPTO|100.00|0.00|0.00|0.00|100.00|9999-00000100|100|50|A|Cod.01"});
    EXPECT_EQ(g->Pedidos.at(0).Filas.Indice(QStringLiteral("IvaInsc")) >= 0, true);
    // "B": los importes con el IVA (abono 121, excedente 10 × 1.5 = 15 → 18.15, datos 12.10), total de la factura.
    EXPECT_EQ(FilasTexto(g->Pedidos.at(1).Filas, campos),
              QStringList{"GOMEZ ANA|P2|PLAN FINAL|121.00|10.00|18.15|12.10|151.00|9999-00000200|200|51|B|Cod.06"});
    // The VAT column exists only in the "A" rows, so the design must cope with its absence in the
    // others.
    EXPECT_LT(g->Pedidos.at(1).Filas.Indice(QStringLiteral("IvaInsc")), 0);

    // No "A" invoice falls between 101 and 500. An empty selection shows a message and sends no
    // report, so the count of requests stays at two.
    liq.ImprimirLiquidacion(QStringLiteral("A"), 9999, 101, 500);
    EXPECT_EQ(g->Pedidos.size(), 2u);
    EXPECT_EQ(dialogos().Textos(), QStringList{"No hay registros para imprimir"});

    // El diseño 500 con las dos facturas, exportado como texto.
    const std::pair<const char*, Recordset> facturas[] = {{"A", g->Pedidos.at(0).Filas}, {"B", g->Pedidos.at(1).Filas}};
    GrabadorReportes::Instalar(nullptr);
    for (const auto& [letra, filas] : facturas) {
        SCOPED_TRACE(letra);
        EXPECT_EQ(ExportadoTxt(carpeta(), 500, filas, {}),
                  PruebaReportes::TextoEsperado(QStringLiteral("tests/collections/esperados/500%1.txt").arg(QLatin1String(letra))));
    }
}

// La segunda selección: por la letra del plan y los números de los renglones; la "A" con los
// importes guardados (con IVA) netos de 1.21 y su ImpIva, las demás tal cual y con el total de la
// factura.
TEST_P(PruebaLiquidacionTelefonos, ImprimirPorLaLetraDelPlanYLosNumerosDeLosRenglones) {
    ClsLiquidacionTelefonos liq;
    const qint64 id = grabarLiquidacion(liq, {{1, 121, 40, 50, "1.21"}, {2, 121, 60, 50, "1.21"}});
    // Invoice data is written straight onto the lines, without billing, so this selection can't
    // depend on current-account rows. The numbers become 41 and 42. Total keeps the value from
    // saving, which is how it can be told apart from the MontoTotal of 200.
    EjecutarDirecto(QStringLiteral("UPDATE LiquidacionesTelefonoDetalle SET Prefijo = 12, NroFac = Nro + 40, Datos = 12.10, MontoPlan = 24.20, "
                                   "Internet = 6.05, SMS = 30, SMSLibres = 40, ExcedenteSMS = -10, PrecioEcxendeteSMS = 0.60, "
                                   "TotalSMS = 24.20, MontoTotal = 200, IvaInsc = 30, Redondeo = -0.33 WHERE LiquidacionTelefonoId = ?"),
                    {id});
    GrabadorReportes::Guardia g;
    liq.ImprimirLiquidacion1(QStringLiteral("A"), 12, 41, 41);
    // The range 1 to 99 covers both lines, yet only 42 may come out: the letter of the plan
    // filters as well as the number.
    liq.ImprimirLiquidacion1(QStringLiteral("B"), 12, 1, 99);
    ASSERT_EQ(g->Pedidos.size(), 2u);
    EXPECT_EQ(g->Pedidos.at(0).Numero, 500);
    const QStringList comunes{"Cliente", "Abono:N", "PrecioEcxendete:N", "Excedente:N", "Precio:N", "Datos:N", "Paquete:N",
                              "Internet:N", "ExcedenteSMS:N", "totalsms:N", "Total:N", "NroFac", "tipocom"};
    // PEREZ "A": 40 de 50 (sin excedente); 121 / 1.21 = 100, 12.10 → 10, 24.20 → 20, 6.05 → 5.
    EXPECT_EQ(FilasTexto(g->Pedidos.at(0).Filas, comunes + QStringList{"PrecioExcedenteSMS:N", "IvaInsc:N", "ImpIva:N", "Redondeo:N"}),
              QStringList{"PEREZ JUAN|100.00|1.00|0.00|0.00|10.00|20.00|5.00|0.00|20.00|121.00|0012-00000041|50|0.50|30.00|170.00|-0.33"});
    // GOMEZ "B": 60 de 50 a 1.21 = 12.10 de excedente; total = MontoTotal.
    EXPECT_EQ(FilasTexto(g->Pedidos.at(1).Filas, comunes + QStringList{"PrecioEcxendeteSMS:N"}),
              QStringList{"GOMEZ ANA|121.00|1.21|10.00|12.10|12.10|24.20|6.05|0.00|24.20|200.00|0012-00000042|51|0.60"});
    for (const char* ausente : {"CAE", "Letra", "CodFac", "IvaInsc"}) {
        EXPECT_LT(g->Pedidos.at(1).Filas.Indice(QLatin1String(ausente)), 0) << ausente;
    }
    liq.ImprimirLiquidacion1(QStringLiteral("X"), 12, 1, 99);
    EXPECT_EQ(g->Pedidos.size(), 2u);
    EXPECT_EQ(dialogos().Textos(), QStringList{"No hay registros para imprimir"});
}

// Los importes de las facturas impresas, cada uno redondeado una sola vez: con el IVA (x × (100 + r) /
// 100) los que no son "A", netos de 1.21 los de la "A" de la segunda selección; el precio del
// excedente entra con sus cuatro decimales.
TEST_P(PruebaLiquidacionTelefonos, ImprimirRedondeaCadaImporteUnaSolaVez) {
    ClsLiquidacionTelefonos liq;
    // GOMEZ "B": 57 minutos de 50 a 1.2345 = 8.6415; con el IVA 10.456215 → 10.46 (antes 8.64 → 10.45).
    const qint64 id = grabarLiquidacion(liq, {{2, 100, 57, 50, "1.2345"}});
    // With a single "B" invoice the number is the first of that letter, 200, which the print call
    // below relies on.
    ASSERT_TRUE(liq.GrabarLiquidacion(id));
    GrabadorReportes::Guardia g;
    liq.ImprimirLiquidacion(QStringLiteral("B"), 9999, 200, 200);
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(FilasTexto(g->Pedidos.at(0).Filas, {"Abono:N", "Precio:N"}), QStringList{"121.00|10.46"});

    // PEREZ "A" por los números del renglón: abono 38 / 1.21 = 31.404958... → 31.40 y excedente 1 × 0.49
    // / 1.21 = 0.404958... → 0.40 (antes 31.41 y 0.41).
    ClsLiquidacionTelefonos otra;
    const qint64 id2 = grabarLiquidacion(otra, {{1, 38, 51, 50, "0.49"}});
    EjecutarDirecto(QStringLiteral("UPDATE LiquidacionesTelefonoDetalle SET Prefijo = 12, NroFac = 41 WHERE LiquidacionTelefonoId = ?"), {id2});
    otra.ImprimirLiquidacion1(QStringLiteral("A"), 12, 41, 41);
    // The same recorder serves both prints, so the "A" request is the second one.
    ASSERT_EQ(g->Pedidos.size(), 2u);
    EXPECT_EQ(FilasTexto(g->Pedidos.at(1).Filas, {"Abono:N", "Precio:N"}), QStringList{"31.40|0.40"});
}

// Después de grabar la clase queda en la liquidación grabada: grabar otra vez la corrige, no da
// otra de alta.
TEST_P(PruebaLiquidacionTelefonos, DespuesDeGrabarLaClaseQuedaEnLaLiquidacionGrabada) {
    ClsLiquidacionTelefonos liq;
    const qint64 id = grabarLiquidacion(liq, {{1, 100, 0, 0, "0"}, {2, 100, 0, 0, "0"}});
    // mblnAlta decides whether grabar inserts or updates. If it stayed true after the first save,
    // the second one would create another settlement.
    EXPECT_FALSE(liq.mblnAlta);
    EXPECT_EQ(id, ValorConsulta("SELECT MAX(LiquidacionTelefonoId) FROM LiquidacionesTelefono").toLongLong());
    liq.SetCampos(QStringLiteral("FVto"), DiaLiq(2024, 3, 25));
    liq.SetCamposA(2, QStringLiteral("Abono"), 150);
    // The order matters: the 150 goes to number 2 while it still has that number, and after the
    // deletion and the save it is number 1.
    liq.DeleteDetalle(1);
    ASSERT_TRUE(liq.grabar());
    EXPECT_EQ(liq.Campos(QStringLiteral("LiquidacionTelefonoId")).toLongLong(), id);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM LiquidacionesTelefono").toInt(), 1);
    EXPECT_EQ(ValorConsulta("SELECT FVto FROM LiquidacionesTelefono").toDateTime().date(), QDate(2024, 3, 25));
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT Nro, ClienteTelefonoId, Total FROM LiquidacionesTelefonoDetalle")),
                         {"Nro", "ClienteTelefonoId", "Total:N"}),
              QStringList{"1|2|150.00"});
    // Agregar is the way back to entering a new settlement with the same object.
    liq.Agregar();
    EXPECT_TRUE(liq.mblnAlta);
}

} // namespace

// TEST_P only defines the cases; they run once the suite is instantiated with its parameters, as
// done here. The plain TEST on CalcularFactura doesn't depend on this, since that function is
// static and needs no fixture.
ERP_INSTANCIAR_MOTORES(PruebaLiquidacionTelefonos);

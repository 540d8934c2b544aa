// La aplicación de pagos como registro: los pendientes de la parte, los renglones y sus totales, el
// reparto de un sobrante, la grabación (número, ítems cancelados y abiertos), la anulación y la
// cancelación directa.
#include "aplicaciones_prueba.h"
#include "AplicacionesPrueba.h"
#include "ProcesoHijo.h"
#include <set>
#include "core/base/ErrorErp.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"

namespace {

class AplicacionRegistro : public PruebaAplicaciones {
protected:
    /// Una aplicación nueva de PEREZ con las filas dadas de sus pendientes, en modo pago.
    ClsAplicacionesPagoSQL& armar(std::initializer_list<int> filas, bool cobranza = false) {
        a.Agregar();
        a.SetCampos(QStringLiteral("ClienteId"), perez);
        Recordset p = a.GetComprobantesPendientes(15);
        for (int f : filas) a.SETRenglon(f, FilaComoGrilla(p, f), cobranza);
        return a;
    }
    Importe monto(const char* c) { return Importe::Desde(a.Campos(QLatin1String(c))); }
    ClsAplicacionesPagoSQL a;
};

TEST_P(AplicacionRegistro, PendientesDeLaParte) {
    const qint64 sinSaldo = item(perez, QDate(2024, 3, 1), Importe(100), 1, {{"Saldo", 0}});
    const qint64 conSaldo = item(perez, QDate(2024, 3, 2), Importe(100), 1, {{"Saldo", 40}});
    const qint64 credito = item(perez, QDate(2024, 3, 3), Importe(30), 0, {{"TipoComprobanteId", 12}, {"Detalle", "  DEVOLUCION  "}});
    const qint64 conIva = item(perez, QDate(2024, 3, 9), Importe(121));
    item(perez, QDate(2024, 3, 4), Importe(10), 1, {{"Cancelado", 1}});   // cancelado: no
    item(gomez, QDate(2024, 3, 5), Importe(10));                         // de otra parte: no
    // La fila del libro de IVA del mismo comprobante y total da la fecha (y lo pone primero).
    crearFila("IVA", "IvaId", {{"ClienteId", perez}, {"TipoComprobanteId", 5}, {"Prefijo", 1}, {"Nro", 1009},
                               {"Total", 121}, {"Fecha", QDateTime(QDate(2024, 2, 20), QTime(0, 0))}});
    // Otra fila de IVA del mismo número con otro total no cambia nada.
    crearFila("IVA", "IvaId", {{"ClienteId", perez}, {"TipoComprobanteId", 5}, {"Prefijo", 1}, {"Nro", 1001},
                               {"Total", 55}, {"Fecha", QDateTime(QDate(2024, 1, 2), QTime(0, 0))}});

    Recordset p = a.GetComprobantesPendientes(15);
    ASSERT_EQ(p.RecordCount(), 4);
    struct Esperado { qint64 id; QString detalle, comprobante; QDate fecha; QString debe, haber; };
    const std::vector<Esperado> esperados{
        {conIva, "FACTURA", "A 1-1009", QDate(2024, 2, 20), "121.00", ""},
        {sinSaldo, "FACTURA", "A 1-1001", QDate(2024, 3, 1), "100.00", ""},
        {conSaldo, "FACTURA", "A 1-1002", QDate(2024, 3, 2), "40.00", ""},
        {credito, "DEVOLUCION", "A 1-1003", QDate(2024, 3, 3), "", "30.00"},
    };
    int r = 0;
    for (p.MoveFirst(); !p.Eof(); p.MoveNext(), ++r) {
        const Esperado& e = esperados[size_t(r)];
        EXPECT_EQ(Formato::Texto(p.Valor("MONUMERO")), QString::number(e.id)) << r;
        EXPECT_EQ(p.Valor("MODETALLE").toString(), e.detalle) << r;
        EXPECT_EQ(p.Valor("Comprobante").toString(), e.comprobante) << r;
        EXPECT_EQ(p.Valor("MOFECHA").toDate(), e.fecha) << r;
        EXPECT_EQ(p.Valor("MOIMPORTEDEBE").isNull() ? QString() : Formato::Numero(Importe::Desde(p.Valor("MOIMPORTEDEBE"))), e.debe) << r;
        EXPECT_EQ(p.Valor("MOIMPORTEHABER").isNull() ? QString() : Formato::Numero(Importe::Desde(p.Valor("MOIMPORTEHABER"))), e.haber) << r;
        EXPECT_EQ(p.Valor("MOCLIENTE").toString(), "15");
    }
    EXPECT_EQ(a.GetComprobantesPendientes(99).RecordCount(), 0);
}

TEST_P(AplicacionRegistro, PendientesConCotizacion) {
    item(perez, QDate(2024, 3, 1), Importe(100));                                          // sin cotización: 0
    item(perez, QDate(2024, 3, 2), Importe(100), 1, {{"Cotizacion", 3}});                 // 100 × 1 ÷ 3
    item(perez, QDate(2024, 3, 3), Importe(50), 0, {{"Cotizacion", 4}, {"Gravado", 40}}); // 50 × 1 ÷ 4
    a.Agregar();
    Recordset p = a.GetComprobantesPendientes(15, Importe(1));
    ASSERT_EQ(p.RecordCount(), 3);
    p.MoveFirst();
    EXPECT_EQ(Importe::Desde(p.Valor("MOIMPORTEDEBE")), Importe());
    p.MoveNext();
    EXPECT_EQ(Importe::Desde(p.Valor("MOIMPORTEDEBE")), Importe::DesdeTexto("33.33"));
    p.MoveNext();
    EXPECT_EQ(Importe::Desde(p.Valor("MOIMPORTEHABER")), Importe::DesdeTexto("12.50"));
    EXPECT_EQ(Importe::Desde(p.Valor("GRAVADO")), Importe(10));
    EXPECT_EQ(a.MSNGCOTIZACION, Importe(1));
    EXPECT_EQ(Importe::Desde(a.Campos("Cotizacion")), Importe(1));
}

// En otra moneda cada importe va una sola vez a centavos: el pendiente 38 × 1 ÷ 1.21 = 31.404958... es
// 31.40, y el resto que queda en el ítem al grabar, 38 ÷ 1.21 × 1, también (antes 31.41 las dos veces).
TEST_P(AplicacionRegistro, LaCotizacionSeAplicaConUnSoloRedondeo) {
    const QVariant cotizacion = QVariant::fromValue(Importe::DesdeTexto("1.21"));
    const qint64 caro = item(perez, QDate(2024, 3, 2), Importe(38), 1, {{"Cotizacion", cotizacion}, {"Gravado", QVariant::fromValue(Importe(38))}});
    a.Agregar();
    Recordset p = a.GetComprobantesPendientes(15, Importe(1));
    ASSERT_EQ(p.RecordCount(), 1);
    p.MoveFirst();
    EXPECT_EQ(Importe::Desde(p.Valor("MOIMPORTEDEBE")).Texto(4), "31.4000");
    EXPECT_EQ(Importe::Desde(p.Valor("GRAVADO")).Texto(4), "31.4000");

    // Un ítem de 100 en pesos aplicado en la moneda de cotización 1.21: quedan 38 de ella.
    basConexiones::EjecutarDirecto("DELETE FROM CtaCte WHERE CtaCteId = ?", {caro});
    const qint64 pesos = item(perez, QDate(2024, 3, 3), Importe(100), 1, {{"Cotizacion", 1}});
    ClsAplicacionesPagoSQL b;
    b.Agregar();
    b.SetCampos(QStringLiteral("ClienteId"), perez);
    Recordset q = b.GetComprobantesPendientes(15, Importe::DesdeTexto("1.21"));
    ASSERT_EQ(q.RecordCount(), 1);
    QStringList campos = FilaComoGrilla(q, 1).split('\t');
    ASSERT_EQ(campos[5], "121.00");   // 100 × 1.21 ÷ 1
    campos[5] = "83.00";
    campos[15] = "38.00";
    b.SETRenglon(1, campos.join('\t'), false);
    ASSERT_TRUE(b.grabar(QDate(2024, 4, 10)));
    EXPECT_EQ(Importe::Desde(enItem(pesos, "Saldo")).Texto(4), "31.4000");
}

// La misma fila dos veces da un renglón; los signos del gravado y los totales en los dos modos.
TEST_P(AplicacionRegistro, RenglonesYTotales) {
    item(perez, QDate(2024, 3, 1), Importe(100), 1, {{"Gravado", 150}});    // base mayor que el importe
    item(perez, QDate(2024, 3, 2), Importe(60), 1, {{"Gravado", 50}});
    item(perez, QDate(2024, 3, 3), Importe(30), 0, {{"Gravado", 0}});       // sin base: el importe
    armar({1, 1, 2, 3});
    EXPECT_EQ(a.CantidadLineas(), 3);
    const struct { int nro; Importe gravado; } casos[] = {{1, Importe(-100)}, {2, Importe(-50)}, {3, Importe(30)}};
    for (const auto& c : casos) EXPECT_EQ(Importe::Desde(a.CamposA(c.nro, "Gravado")), c.gravado) << c.nro;
    // Pago: Haber − Debe; gravado: el de los créditos y, con el signo cambiado, el de los débitos.
    EXPECT_EQ(monto("MontoPago"), Importe(30 - 160));
    EXPECT_EQ(monto("MontoGravado"), Importe(30 + 150));
    a.CalcularMonto(true);
    EXPECT_EQ(monto("MontoPago"), Importe(130));
    a.DELRenglon(2);
    EXPECT_EQ(a.CantidadLineas(), 2);
    EXPECT_EQ(monto("MontoPago"), Importe(70));
    a.DELRenglon(9);   // una que no está: nada
    EXPECT_EQ(a.CantidadLineas(), 2);
    a.DELAllRenglon();
    EXPECT_EQ(a.CantidadLineas(), 0);
}

TEST_P(AplicacionRegistro, RenglonDeLaCuentaCorriente) {
    const qint64 f = item(perez, QDate(2024, 3, 1), Importe(121), 1, {{"Gravado", 100}});
    const qint64 nc = item(perez, QDate(2024, 3, 2), Importe(50), 0, {{"Gravado", 41}, {"Alicuota", 0}});
    a.Agregar();
    // fecha, detalle, tipo, prefijo, número, debe, haber, a aplicar, -, -, CtaCteId
    const auto fila = [](const QString& debe, const QString& haber, const QString& aplicar, qint64 id) {
        return QStringList{"01/03/2024", "FACTURA", "A", "0001", "1001", debe, haber, aplicar, "", "", QString::number(id)}.join('\t');
    };
    a.SETRenglonCC1(1, fila("121.00", "", "60.50", f), true);           // parcial: el gravado sin IVA y el resto
    EXPECT_EQ(Importe::Desde(a.CamposA(1, "Debe")), Importe::DesdeTexto("60.50"));
    EXPECT_EQ(Importe::Desde(a.CamposA(1, "Gravado")), Importe(50));
    EXPECT_EQ(Importe::Desde(a.CamposA(1, "Saldo")), Importe::DesdeTexto("60.50"));
    EXPECT_EQ(a.CamposA(1, "NroComprob").toString(), "A-0001-1001");
    EXPECT_EQ(a.CamposA(1, "MoCliente").toLongLong(), perez);
    a.SETRenglonCC1(2, fila("", "50.00", "-50.00", nc), true);      // total (con su signo): el gravado del ítem
    EXPECT_EQ(Importe::Desde(a.CamposA(2, "Haber")), Importe(50));
    EXPECT_EQ(Importe::Desde(a.CamposA(2, "Gravado")), Importe(41));
    EXPECT_EQ(Importe::Desde(a.CamposA(2, "Saldo")), Importe());
    EXPECT_EQ(monto("MontoPago"), Importe::DesdeTexto("10.50"));
}

// Un sobrante mayor que el último renglón lo deja entero abierto y sigue con el anterior.
TEST_P(AplicacionRegistro, ActualizarSaldoRepartedesdeElUltimo) {
    for (int d : {1, 2, 3}) item(perez, QDate(2024, 3, d), Importe(100 * d), 0, {{"Gravado", 0}});
    armar({1, 2, 3});
    Importe sobrante(350);
    a.ActualizarSaldo(sobrante, true);
    EXPECT_EQ(sobrante, Importe());
    const struct { int nro; int haber, saldo; } casos[] = {{3, 0, 300}, {2, 150, 50}, {1, 100, 0}};
    for (const auto& c : casos) {
        EXPECT_EQ(Importe::Desde(a.CamposA(c.nro, "Haber")), Importe(c.haber)) << c.nro;
        EXPECT_EQ(Importe::Desde(a.CamposA(c.nro, "Saldo")), Importe(c.saldo)) << c.nro;
    }
    Importe nada(5);
    a.ActualizarSaldo(nada, false);   // los Debe son 0: nada que repartir
    EXPECT_EQ(nada, Importe(5));
}

TEST_P(AplicacionRegistro, GrabarCancelaYDejaAbierto) {
    const qint64 entero = item(perez, QDate(2024, 3, 1), Importe(100), 0);
    const qint64 parcial = item(perez, QDate(2024, 3, 2), Importe(80), 0);
    armar({1, 2});
    Importe sobrante(30);
    a.ActualizarSaldo(sobrante, true);
    a.CalcularMonto(false);
    ASSERT_TRUE(a.grabar(QDate(2024, 4, 10)));
    EXPECT_EQ(enItem(entero, "Cancelado").toInt(), 1);
    EXPECT_EQ(enItem(entero, "FPago").toDate(), QDate(2024, 4, 10));
    EXPECT_EQ(Importe::Desde(enItem(entero, "Saldo")), Importe());
    EXPECT_EQ(enItem(parcial, "Cancelado").toInt(), 0);
    EXPECT_EQ(Importe::Desde(enItem(parcial, "Saldo")), Importe(30));
    EXPECT_TRUE(enItem(parcial, "FPago").isNull());
    const qint64 id = a.Campos("AplicacionPagoId").toLongLong();
    EXPECT_NE(id, 0);
    EXPECT_EQ(a.Campos("Nro").toLongLong(), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AplicacionesPagoDetalle WHERE AplicacionPagoId = ?", {id}), 2);
    EXPECT_EQ(Importe::Desde(basConexiones::GetRs("SELECT MontoPago FROM AplicacionesPago").Valor(0)), Importe(150));
    EXPECT_FALSE(a.mblnAlta);

    // La segunda toma el número siguiente; sus renglones son suyos.
    ClsAplicacionesPagoSQL b;
    b.Agregar();
    b.SetCampos("ClienteId", perez);
    Recordset p = b.GetComprobantesPendientes(15);
    ASSERT_EQ(p.RecordCount(), 1);
    b.SETRenglon(1, FilaComoGrilla(p, 1), false);
    ASSERT_TRUE(b.grabar(QDate(2024, 4, 11)));
    EXPECT_EQ(b.Campos("Nro").toLongLong(), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AplicacionesPagoDetalle WHERE AplicacionPagoId = ?", {b.Campos("AplicacionPagoId")}), 1);
    EXPECT_EQ(enItem(parcial, "Cancelado").toInt(), 1);
}

TEST_P(AplicacionRegistro, GrabarSinRenglonesNoEscribeNada) {
    a.Agregar();
    a.SetCampos("ClienteId", perez);
    EXPECT_TRUE(a.grabar(QDate(2024, 4, 10)));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AplicacionesPago"), 0);
}

// La fecha de pago se pregunta antes de la transacción; una que no es fecha avisa y da hoy.
TEST_P(AplicacionRegistro, FechaDePagoInvalidaEsHoy) {
    const qint64 f = item(perez, QDate(2024, 3, 1), Importe(100), 0);
    armar({1});
    dialogos().ResponderEntrada("31/02/2024");
    ASSERT_TRUE(a.grabar());
    EXPECT_EQ(enItem(f, "FPago").toDate(), QDate(2024, 4, 15));
    EXPECT_TRUE(dialogos().Textos().contains("Fecha invalida. Se cancelara con fecha actual"));
    for (const auto& m : dialogos().Mostrados()) EXPECT_FALSE(m.enTransaccion) << m.texto.toStdString();
}

TEST_P(AplicacionRegistro, AnularDevuelveNoMasQueElImporteYQuitaRetenciones) {
    const qint64 f = item(perez, QDate(2024, 3, 1), Importe(100), 0, {{"Gravado", 80}});
    armar({1});
    ASSERT_TRUE(a.grabar(QDate(2024, 4, 10)));
    const qint64 id = a.Campos("AplicacionPagoId").toLongLong();
    // Alguien dejó un saldo en el ítem: lo devuelto no pasa del importe.
    basConexiones::EjecutarDirecto("UPDATE CtaCte SET Saldo = 70 WHERE CtaCteId = ?", {f});
    const QString comprobante = a.CamposA(1, "NroComprob").toString();
    // Retenciones del comprobante: la de ganancias con la base del renglón, otra con otra base, una de
    // ingresos brutos, y las de un comprobante con comilla de otra parte.
    crearFila("RGCtaCte", "RGCtaCteId", {{"ClienteId", perez}, {"NroComprobante", comprobante}, {"MontoGravado", 80}});
    crearFila("RGCtaCte", "RGCtaCteId", {{"ClienteId", perez}, {"NroComprobante", comprobante}, {"MontoGravado", 5}});
    crearFila("RIBCtaCte", "RIBCtaCteId", {{"ClienteId", perez}, {"NroComprobante", comprobante}});
    ClsAplicacionesPagoSQL b;
    ASSERT_TRUE(b.GetByKey(id));
    b.AnulaAplicacion();
    EXPECT_EQ(enItem(f, "Cancelado").toInt(), 0);
    EXPECT_EQ(Importe::Desde(enItem(f, "Saldo")), Importe(100));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RGCtaCte WHERE ClienteId = ?", {perez}), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RIBCtaCte WHERE ClienteId = ?", {perez}), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AplicacionesPago"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AplicacionesPagoDetalle"), 0);
}

// Anular una aplicación en otra moneda desde la tesorería (un objeto nuevo, sin la cotización del
// módulo): lo aplicado vuelve al ítem convertido por la cotización guardada en el encabezado y la
// del ítem (200 aplicados a 100 son 400 pesos a 200), no tal cual.
TEST_P(AplicacionRegistro, AnularEnOtraMonedaDevuelveConLaCotizacionDelEncabezado) {
    const qint64 f = item(perez, QDate(2024, 3, 1), Importe(1000), 1, {{"Cotizacion", 200}, {"Gravado", 1000}});
    a.Agregar();
    a.SetCampos(QStringLiteral("ClienteId"), perez);
    Recordset p = a.GetComprobantesPendientes(15, Importe(100));
    ASSERT_EQ(p.RecordCount(), 1);
    QStringList campos = FilaComoGrilla(p, 1).split('\t');
    ASSERT_EQ(campos[5], "500.00");   // 1000 × 100 ÷ 200
    campos[5] = "200.00";             // se aplican 200 de los 500: quedan 300
    campos[15] = "300.00";
    a.SETRenglon(1, campos.join('\t'), false);
    ASSERT_TRUE(a.grabar(QDate(2024, 4, 10)));
    EXPECT_EQ(Importe::Desde(enItem(f, "Saldo")), Importe(600)) << "el resto de 300 a 100, en la moneda del ítem";
    EXPECT_EQ(enItem(f, "Cancelado").toInt(), 0);

    ClsAplicacionesPagoSQL b;
    ASSERT_TRUE(b.GetByKey(a.Campos("AplicacionPagoId")));
    EXPECT_EQ(b.MSNGCOTIZACION, Importe());
    b.SetCampos("Tomado", 0);
    b.AnulaAplicacion();
    EXPECT_EQ(Importe::Desde(enItem(f, "Saldo")), Importe(1000));
    EXPECT_EQ(enItem(f, "Cancelado").toInt(), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AplicacionesPago"), 0);
}

// Lo que una anulación en otra moneda devuelve al ítem: aplicado ÷ cotización de la aplicación ×
// cotización del ítem, exacto y redondeado una sola vez a centavos (sin pasar por un cociente de
// cuatro decimales). El ítem es grande para que el tope del importe no tape la diferencia.
TEST_P(AplicacionRegistro, AnularEnOtraMonedaDevuelveConUnSoloRedondeo) {
    struct Caso { const char *aplicado, *cotAplicacion, *cotItem, *devuelto; };
    const Caso casos[] = {{"5000.00", "1450", "1450", "5000.00"},
                          {"12345.67", "1050", "1000", "11757.78"},
                          {"1000.00", "1015.50", "980.25", "965.29"},
                          {"250000.00", "1234.5678", "1100", "222750.02"}};
    int dia = 1;
    for (const Caso& c : casos) {
        const auto imp = [](const char* t) { return QVariant::fromValue(Importe::DesdeTexto(QLatin1String(t))); };
        const qint64 f = item(perez, QDate(2024, 3, dia++), Importe(1000000), 1,
                              {{"Cotizacion", imp(c.cotItem)}, {"Saldo", 0}, {"Cancelado", 1}});
        const qint64 id = crearFila("AplicacionesPago", "AplicacionPagoId",
                                    {{"Nro", dia}, {"ClienteId", perez}, {"Cotizacion", imp(c.cotAplicacion)}, {"Tomado", 0}});
        crearFila("AplicacionesPagoDetalle", "AplicacionPagoDetalleId",
                  {{"AplicacionPagoId", id}, {"Nro", 1}, {"Debe", imp(c.aplicado)}, {"Haber", 0}, {"MoNumero", f},
                   {"NroComprob", QStringLiteral("A-1-%1").arg(dia)}, {"Gravado", 0}});
        ClsAplicacionesPagoSQL b;
        ASSERT_TRUE(b.GetByKey(id));
        b.AnulaAplicacion();
        EXPECT_EQ(Importe::Desde(enItem(f, "Saldo")).Texto(2), QLatin1String(c.devuelto)) << c.aplicado << " a " << c.cotAplicacion;
        EXPECT_EQ(enItem(f, "Cancelado").toInt(), 0);
    }
}

// Un ítem de 11757.78 pesos a 1000 cubierto entero por una sola aplicación a 1050: anularla lleva el
// saldo del ítem de vuelta a su importe, al centavo, y no deja la aplicación. (Lo que devuelve anular
// una aplicación a otra cotización, importe por importe, lo prueba AnularEnOtraMonedaDevuelveConUnSoloRedondeo.)
TEST_P(AplicacionRegistro, AnularEnOtraMonedaVuelveAlCentavo) {
    const Importe importe = Importe::DesdeTexto("11757.78");
    const qint64 f = item(perez, QDate(2024, 3, 1), importe, 1, {{"Cotizacion", 1000}, {"Gravado", QVariant::fromValue(importe)}});
    const Importe cot(1050);
    const auto aplicar = [&](ClsAplicacionesPagoSQL& x, const char* monto) {
        x.Agregar();
        x.SetCampos(QStringLiteral("ClienteId"), perez);
        Recordset p = x.GetComprobantesPendientes(15, cot);
        EXPECT_EQ(p.RecordCount(), 1);
        QStringList campos = FilaComoGrilla(p, 1).split('\t');
        if (monto) {
            const Importe total = Importe::DesdeTexto(campos[5]);
            campos[15] = (total - Importe::DesdeTexto(QLatin1String(monto))).Texto(2);
            campos[5] = QLatin1String(monto);
        }
        x.SETRenglon(1, campos.join('\t'), false);
        EXPECT_TRUE(x.grabar(QDate(2024, 4, 10)));
        return x.Campos("AplicacionPagoId");
    };
    const auto anular = [](const QVariant& id) {
        ClsAplicacionesPagoSQL y;
        ASSERT_TRUE(y.GetByKey(id));
        y.AnulaAplicacion();
    };
    ClsAplicacionesPagoSQL entera;
    const QVariant a3 = aplicar(entera, nullptr);
    anular(a3);
    EXPECT_EQ(Importe::Desde(enItem(f, "Saldo")), importe);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AplicacionesPago"), 0);
}

// Un comprobante con comilla se borra como cualquier otro; con la opción, las de ganancias quedan en
// 0 y pasan a la parte que da la opción.
TEST_P(AplicacionRegistro, AnularConComillaYConservandoRetenciones) {
    item(perez, QDate(2024, 3, 1), Importe(100), 0, {{"Gravado", 80}, {"Detalle", "O'BRIEN"}});
    item(perez, QDate(2024, 3, 2), Importe(100), 0, {{"Gravado", 80}});
    for (bool conservar : {false, true}) {
        SCOPED_TRACE(conservar);
        basConexiones::EjecutarDirecto("UPDATE CtaCte SET Cancelado = 0, Saldo = NULL");
        basConexiones::EjecutarDirecto("DELETE FROM RGCtaCte");
        if (conservar) Opciones::Activar("OpcionConservarRetencionesAnuladas", {{QString(), "4242"}});
        ClsAplicacionesPagoSQL x;
        x.Agregar();
        x.SetCampos("ClienteId", perez);
        Recordset p = x.GetComprobantesPendientes(15);
        ASSERT_EQ(p.RecordCount(), 2);
        QStringList campos = FilaComoGrilla(p, 1).split('\t');
        campos[1] = "A 1-1'1";
        x.SETRenglon(1, campos.join('\t'), false);
        ASSERT_TRUE(x.grabar(QDate(2024, 4, 10)));
        crearFila("RGCtaCte", "RGCtaCteId", {{"ClienteId", perez}, {"NroComprobante", "A 1-1'1"}, {"MontoGravado", 80}, {"MontoRetPracticada", 3}});
        ClsAplicacionesPagoSQL y;
        ASSERT_TRUE(y.GetByKey(x.Campos("AplicacionPagoId")));
        y.AnulaAplicacion();
        if (!conservar) {
            EXPECT_EQ(contar("SELECT COUNT(*) FROM RGCtaCte"), 0);
        } else {
            EXPECT_EQ(contar("SELECT COUNT(*) FROM RGCtaCte WHERE ClienteId = 4242 AND MontoRetPracticada = 0 AND MontoGravado = 0"), 1);
        }
        Opciones::Limpiar();
    }
}

TEST_P(AplicacionRegistro, AnularUnaTomadaSeRechaza) {
    const qint64 f = item(perez, QDate(2024, 3, 1), Importe(100), 0);
    armar({1});
    ASSERT_TRUE(a.grabar(QDate(2024, 4, 10)));
    basConexiones::EjecutarDirecto("UPDATE AplicacionesPago SET Tomado = 1");
    ClsAplicacionesPagoSQL b;
    ASSERT_TRUE(b.GetByKey(a.Campos("AplicacionPagoId")));
    b.AnulaAplicacion();
    EXPECT_TRUE(dialogos().Textos().contains("Imposible anular, aplicacion ya tomada en una pago"));
    EXPECT_EQ(enItem(f, "Cancelado").toInt(), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AplicacionesPago"), 1);
}

TEST_P(AplicacionRegistro, CancelarComprobantesDirectamente) {
    const qint64 x = item(perez, QDate(2024, 3, 1), Importe(100), 1, {{"Saldo", 40}});
    const qint64 y = item(perez, QDate(2024, 3, 2), Importe(100));
    const qint64 z = item(perez, QDate(2024, 3, 3), Importe(100));
    // Una fecha inválida no escribe nada.
    dialogos().ResponderEntrada("no es fecha");
    a.CancelarComprobantes(QString("%1,%2").arg(x).arg(y));
    EXPECT_TRUE(dialogos().Textos().contains("Fecha invalida. No se realizaran cambios"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CtaCte WHERE Cancelado = 1"), 0);
    // Una lista con algo que no es un id no escribe nada.
    EXPECT_THROW(a.CancelarComprobantes(QString("%1,0) OR (1=1").arg(x), QDate(2024, 4, 1)), ErrorErp);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CtaCte WHERE Cancelado = 1"), 0);
    dialogos().ResponderEntrada("01/04/2024");
    a.CancelarComprobantes(QString("%1, %2").arg(x).arg(y));
    for (qint64 id : {x, y}) {
        EXPECT_EQ(enItem(id, "Cancelado").toInt(), 1);
        EXPECT_EQ(enItem(id, "FPago").toDate(), QDate(2024, 4, 1));
        EXPECT_EQ(enItem(id, "FAplica").toDate(), QDate(2024, 4, 15));
    }
    EXPECT_EQ(Importe::Desde(enItem(x, "Saldo")), Importe(40));   // el saldo no se toca
    EXPECT_EQ(enItem(z, "Cancelado").toInt(), 0);
}

TEST_P(AplicacionRegistro, LibresDetalleYResumen) {
    item(perez, QDate(2024, 3, 1), Importe(100), 0, {{"Detalle", "LIQ MARZO"}});
    item(perez, QDate(2024, 3, 2), Importe(20), 0);
    armar({1, 2});
    ASSERT_TRUE(a.grabar(QDate(2024, 4, 10)));
    QString resumen = "Aplica: ";
    a.getDetalleliquidacion(resumen);
    EXPECT_EQ(resumen, "Aplica: LIQ MARZO A 1-1001, FACTURA A 1-1002");
    Recordset d = a.MostrarDetalle();
    ASSERT_EQ(d.RecordCount(), 2);
    EXPECT_EQ(d.Valor("Detalle").toString(), "LIQ MARZO");
    EXPECT_EQ(d.Valor("Seleccion").toInt(), 1);
    Recordset libres = a.Cargar_Grilla();
    ASSERT_EQ(libres.RecordCount(), 1);
    EXPECT_EQ(libres.Valor("Cliente").toString(), "PEREZ JUAN");
    basConexiones::EjecutarDirecto("UPDATE AplicacionesPago SET Tomado = 1");
    EXPECT_EQ(a.Cargar_Grilla().RecordCount(), 0);
    EXPECT_EQ(a.AplicacionesLibres(false).RecordCount(), 0);
}

// El diseño 109 (lo que envía "&Imprimir"): las aplicaciones libres por fecha con la cuenta, la parte,
// el pago, las tres retenciones y el efectivo, y los totales; la tomada no sale.
TEST_P(AplicacionRegistro, ElDisenoDeLasLibresMuestraPagosRetencionesYTotales) {
    basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
    auto aplicacion = [&](qint64 parte, int dia, double pago, double rg, double rib, double riva, double efectivo, int tomado) {
        crearFila("AplicacionesPago", "AplicacionPagoId",
                  {{"Nro", dia}, {"Fecha", QDateTime(QDate(2024, 3, dia), QTime(0, 0))}, {"ClienteId", parte},
                   {"MontoPago", pago}, {"MontoRG", rg}, {"MontoRIB", rib}, {"MontoRIVA", riva},
                   {"MontoEfectivo", efectivo}, {"Tomado", tomado}});
    };
    aplicacion(gomez, 20, 1500.5, 0, 30, 0, 1470.5, 0);
    aplicacion(perez, 5, 12100, 200, 121, 315.25, 11463.75, 0);
    aplicacion(perez, 9, 999, 9, 9, 9, 972, 1);   // tomada: no sale
    const QStringList exportado = ExportadoTxt(carpeta(), 109, a.AplicacionesLibres(false), {});
    basReportes::SetProveedorEmpresa(nullptr);
    EXPECT_EQ(exportado, PruebaReportes::TextoEsperado("tests/collections/esperados/109.txt"));
}

// Una grabación que falla no deja nada y la aplicación en memoria vuelve a como estaba (sin id ni
// número, con sus renglones nuevos): corregida, se graba entera con el número 1.
TEST_P(AplicacionRegistro, UnaGrabacionFallidaSePuedeRepetir) {
    const qint64 bueno = item(perez, QDate(2024, 3, 1), Importe(100), 0);
    const qint64 borrado = item(perez, QDate(2024, 3, 2), Importe(80), 0);
    armar({1, 2});
    basConexiones::EjecutarDirecto("DELETE FROM CtaCte WHERE CtaCteId = ?", {borrado});
    EXPECT_NE(NumeroDeError([&] { a.grabar(QDate(2024, 4, 10)); }), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AplicacionesPago"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AplicacionesPagoDetalle"), 0);
    EXPECT_EQ(enItem(bueno, "Cancelado").toInt(), 0);
    EXPECT_TRUE(a.mblnAlta);
    EXPECT_TRUE(a.Campos("AplicacionPagoId").isNull());
    EXPECT_TRUE(a.Campos("Nro").isNull());
    EXPECT_TRUE(a.CamposA(1, "AplicacionPagoId").isNull());

    a.DELRenglon(2);
    ASSERT_TRUE(a.grabar(QDate(2024, 4, 10)));
    const qint64 id = a.Campos("AplicacionPagoId").toLongLong();
    EXPECT_EQ(contar("SELECT Nro FROM AplicacionesPago WHERE AplicacionPagoId = ?", {id}), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AplicacionesPagoDetalle WHERE AplicacionPagoId = ?", {id}), 1);
    EXPECT_EQ(enItem(bueno, "Cancelado").toInt(), 1);
}

// Dos programas que graban a la vez no repiten el número y cada aplicación se queda con sus renglones.
TEST_P(AplicacionRegistro, DosProgramasALaVezNoRepitenElNumero) {
    constexpr int veces = 15;
    std::vector<std::unique_ptr<QProcess>> hijos;
    for (int proceso : {1, 2})
        hijos.push_back(LanzarHijo({QStringLiteral("aplicaciones"), bases().Cadena(), QString::number(veces), QString::number(proceso),
                                    QString::number(perez)}));
    for (auto& h : hijos) {
        ASSERT_TRUE(h->waitForFinished(120000));
        EXPECT_EQ(h->exitCode(), 0) << h->readAllStandardError().toStdString();
    }
    std::set<qint64> numeros, comprobantes;
    Recordset rs = basConexiones::GetRs(
        "SELECT a.Nro, COUNT(d.AplicacionPagoDetalleId), MIN(d.MoComprobante), MAX(d.MoComprobante) FROM AplicacionesPago a "
        "LEFT JOIN AplicacionesPagoDetalle d ON d.AplicacionPagoId = a.AplicacionPagoId GROUP BY a.AplicacionPagoId, a.Nro");
    ASSERT_EQ(rs.RecordCount(), 2 * veces);
    for (; !rs.Eof(); rs.MoveNext()) {
        numeros.insert(rs.Valor(0).toLongLong());
        EXPECT_EQ(rs.Valor(1).toLongLong(), 2);
        EXPECT_EQ(rs.Valor(2).toLongLong(), rs.Valor(3).toLongLong());   // los dos renglones de la misma vuelta
        comprobantes.insert(rs.Valor(2).toLongLong());
    }
    std::set<qint64> esperados, deLosHijos;
    for (int i = 1; i <= 2 * veces; ++i) esperados.insert(i);
    for (int proceso : {1, 2})
        for (int i = 0; i < veces; ++i) deLosHijos.insert(ComprobanteAplicacionHijo(proceso, i));
    EXPECT_EQ(numeros, esperados);
    EXPECT_EQ(comprobantes, deLosHijos);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CtaCte WHERE Cancelado = 1"), 4 * veces);
}

ERP_INSTANCIAR_MOTORES(AplicacionRegistro);

} // namespace

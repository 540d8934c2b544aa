// Los listados de tesorería: pagos y cobranzas por parte (marcas, parte propia del renglón,
// opciones de cuentas y la base central), el resumen de códigos financieros (los cheques por
// vencimiento), la planilla de caja con su saldo anterior, los que se muestran o no sin filas y
// la planilla de bancos.
#include "cajas_prueba.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"
#include "reports/GrabadorReportes.h"

using namespace basConexiones;

namespace {

// Checks the treasury listings against one small set of movements: a payment order and a receipt,
// both of Pérez. SetUp loads them, and the tests then either compare the rows of the static
// Filas... queries as text or call the report methods and look at the requests captured by
// GrabadorReportes. Two derived fixtures reuse the same data for the exported designs and for the
// printed reports. Options and the rendition counter live outside the fixture, so a test sets them
// before the query that depends on them. The expected totals all derive from the amounts in SetUp,
// so changing one there changes figures throughout.
class ListadosCaja : public PruebaCajas {
protected:
    void SetUp() override {
        // The base SetUp goes first because the lines below use its accounts (caja, banco,
        // deudores, ventas) and its database.
        PruebaCajas::SetUp();
        fijarParametrosCaja({.efectivo = caja, .valores = banco});
        // The category carries two accounts: deudores as the main one and ventas in
        // CuentaContableAId. The second matters only to the case that turns on
        // CuentaCategoriaAlternativa, where the 25 posted to ventas joins the collections.
        asociados = crearCategoria(CategoriaPrueba("ASOCIADOS").cuenta(deudores).columna(QStringLiteral("CuentaContableAId"), ventas));
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(10).categoria(asociados));
        gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(11).categoria(asociados));
        // Una orden de pago a Pérez y un recibo de Pérez con un renglón de Gómez.
        crearComprobanteCaja(ComprobanteCajaPrueba(1).fecha(QDate(2024, 3, 5)).cliente(perez).nro(7)
                                 .renglon(deudores, 300, Importe()).renglon(caja, Importe(), 300));
        // The receipt balances: 565 debit against 500 + 40 + 25 credit. Its 40 line belongs to
        // Gómez although the voucher is Pérez's, which is what lets the tests tell the party of
        // the line from the party of the voucher.
        crearComprobanteCaja(ComprobanteCajaPrueba(2).fecha(QDate(2024, 3, 6)).cliente(perez).nro(8)
                                 .renglon(caja, 565, Importe()).renglon(deudores, Importe(), 500)
                                 .renglon(deudores, Importe(), 40, QVariant(), QString(), gomez)
                                 .renglon(ventas, Importe(), 25));
    }
    // Turns a recordset into one "a|b|c" string per row, in the order the query returned them, so
    // the comparisons also check the ordering. Text is trimmed and a null becomes an empty field;
    // other values go through Importe and come out formatted as amounts, 300 as "300.00". Integer
    // columns would gain decimals too, so ask for them with that in mind.
    static QStringList Filas(Recordset rs, const QStringList& columnas) {
        QStringList r;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            QStringList f;
            for (const QString& c : columnas) {
                const QVariant v = rs.Valor(c);
                f << (v.metaType().id() == QMetaType::QString || v.isNull() ? v.toString().trimmed() : Formato::Numero(Importe::Desde(v)));
            }
            r << f.join('|');
        }
        return r;
    }
    // The UPDATE goes straight to the table, so Sistema() has to reopen its recordset afterwards
    // to work with the new counter. Having no WHERE, it changes every row of Parametros.
    void fijarRendicion(qint64 n) {
        EjecutarDirecto(QStringLiteral("UPDATE Parametros SET CajaRendicion = ?"), {n});
        Sistema().AbrirRs();
    }
    qint64 asociados = 0, perez = 0, gomez = 0;
};

// Without options only the category's account counts: Pérez pays 300 and collects 500 + 40 = 540.
// Gómez's 40 shows under both names, in the voucher holder's total and in a row of its own. The
// alternative account adds the 25 of ventas, giving 565. With all accounts both sides of both
// vouchers enter: 300 + 565 debit and 300 + 540 + 25 credit, 865 each, so the balance is zero.
TEST_P(ListadosCaja, PagosYCobranzasPorParte) {
    const QStringList cols{"Cliente", "Pago", "Cobro", "Saldo"};
    const struct {
        const char* opcion;
        bool cobranzas, pagos;
        QStringList filas;
    } casos[] = {
        {nullptr, false, false, {"PEREZ JUAN|300.00|0.00|300.00"}},
        {nullptr, true, false, {"PEREZ JUAN|0.00|540.00|-540.00", "GOMEZ ANA|0.00|40.00|-40.00"}},
        {nullptr, true, true, {"PEREZ JUAN|300.00|540.00|-240.00", "GOMEZ ANA|0.00|40.00|-40.00"}},
        {"CuentaCategoriaAlternativa", true, true, {"PEREZ JUAN|300.00|565.00|-265.00", "GOMEZ ANA|0.00|40.00|-40.00"}},
        {"TesoreriaTodasLasCuentas", true, true, {"PEREZ JUAN|865.00|865.00|0.00", "GOMEZ ANA|0.00|40.00|-40.00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.opcion ? c.opcion : "sin opciones");
        // Options outlast a single call, so they are cleared before each case; otherwise the
        // alternative account would still be on when the all-accounts case runs.
        Opciones::Limpiar();
        if (c.opcion) Opciones::Activar(QLatin1String(c.opcion));
        EXPECT_EQ(Filas(clsCajas::FilasPagoyCobranzas(QDate(2024, 3, 1), QDate(2024, 3, 31), 999, c.cobranzas, c.pagos), cols), c.filas);
    }
    Opciones::Limpiar();
    // Otra categoría no lista nada; el reporte no se muestra sin filas y sí con ellas.
    GrabadorReportes::Guardia g;
    clsCajas().getListadoPagoyCobranzas(QDate(2024, 3, 1), QDate(2024, 3, 31), int(asociados) + 1, true, true);
    EXPECT_TRUE(g->Pedidos.empty());
    clsCajas().getListadoPagoyCobranzas(QDate(2024, 3, 1), QDate(2024, 3, 31), int(asociados), true, true);
    // The recorder accumulates requests, so a size of one covers both calls: the first, with
    // another category, left nothing, and this one added the 215.
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 215);
    EXPECT_EQ(g->Pedidos[0].Valor("FldDesde")->toString(), "01/03/2024");
    EXPECT_EQ(g->Pedidos[0].Valor("FldFin")->toString(), "31/03/2024");

    // El detalle: los renglones fuera de la cuenta de la categoría (los medios de pago).
    EXPECT_EQ(Filas(clsCajas::FilasPagoyCobranzasDetalle(QDate(2024, 3, 1), QDate(2024, 3, 31), 999, true, true, perez),
                    {"Cliente", "Tipo", "Concepto", "Debe", "Haber"}).size(),
              3);
}

// The client and the movement are created only in the registered "central" base, so the second row
// can come from nowhere else. The line is a 75 debit on the same deudores account, which makes it
// a payment, and the asterisk before the name marks the row as coming from that base.
TEST_P(ListadosCaja, PagosYCobranzasConLaBaseCentral) {
    RegistrarBase(QStringLiteral("central"), QStringLiteral("empresa"));
    const qint64 remoto = crearCliente(ClientePrueba("LOPEZ LUIS").nro(20).categoria(asociados).en(QStringLiteral("central")));
    const qint64 mov = crearFila(QStringLiteral("MovCaja"), QStringLiteral("MovCajaId"),
                                 {{QStringLiteral("TipoComprobanteId"), 1}, {QStringLiteral("Fecha"), QDateTime(QDate(2024, 3, 7), QTime(0, 0))},
                                  {QStringLiteral("ClienteId"), remoto}},
                                 QStringLiteral("central"));
    crearFila(QStringLiteral("MovCajaDetalle"), QStringLiteral("MovCajaDetalleId"),
              {{QStringLiteral("MovCajaId"), mov}, {QStringLiteral("Nro"), 1}, {QStringLiteral("CuentaContableId"), deudores},
               {QStringLiteral("Debe"), 75}, {QStringLiteral("Haber"), 0}},
              QStringLiteral("central"));
    // The option carries the name of the base to read, which must match the one given to
    // RegistrarBase above.
    Opciones::Activar(QStringLiteral("PagosCobranzasCentral"), {{QString(), QStringLiteral("central")}});
    EXPECT_EQ(Filas(clsCajas::FilasPagoyCobranzas(QDate(2024, 3, 1), QDate(2024, 3, 31), 999, false, false), {"Cliente", "Pago"}),
              (QStringList{"PEREZ JUAN|300.00", "*LOPEZ LUIS|75.00"}));
    // Un nombre de base que no es un identificador no llega al SQL.
    Opciones::Activar(QStringLiteral("PagosCobranzasCentral"), {{QString(), QStringLiteral("central; DROP")}});
    EXPECT_THROW(clsCajas::FilasPagoyCobranzas(QDate(2024, 3, 1), QDate(2024, 3, 31), 999, false, false), ErrorErp);
}

TEST_P(ListadosCaja, CodigosFinancierosLosChequesPorVencimiento) {
    // Un recibo de prefijo 2 con renglón en la cuenta de cobranza (61): efectivo y cheques en la 4.
    const QDate fin(2024, 3, 31);
    // Adds a cheque line on account 4. Both enRenglon calls complete the line that renglon has
    // just added, so bank and due date must follow it directly in the chain.
    auto cheque = [](ComprobanteCajaPrueba& c, int importe, QDate vence) {
        c.renglon(4, importe, Importe()).enRenglon(QStringLiteral("BancoId"), QStringLiteral("011"))
            .enRenglon(QStringLiteral("Fvto"), QDateTime(vence, QTime(0, 0)));
    };
    ComprobanteCajaPrueba r(2);
    // The 1500 credit equals the 100 in cash plus the cheques of 200, 300, 400 and 500 added
    // below, so changing one amount means changing this one to keep the receipt balanced.
    r.fecha(QDate(2024, 3, 10)).prefijo(2).cliente(perez).renglon(61, Importe(), 1500).renglon(caja, 100, Importe());
    cheque(r, 200, fin);                  // al día
    // The due dates sit on the edges of the brackets: April has no 31st, so one month after 31
    // March is 30 April and that cheque still falls in the first bracket. 1 May and 1 June are the
    // first days beyond one and two months.
    cheque(r, 300, QDate(2024, 4, 30));   // justo un mes después: a 30 días
    cheque(r, 400, QDate(2024, 5, 1));    // a 60
    cheque(r, 500, QDate(2024, 6, 1));    // a 90
    crearComprobanteCaja(r);
    // The amounts were entered as debits but the summary shows the income in Haber, split by code:
    // 0070 for cash and 0071 to 0074 by due date. Rows are looked up with contains, so others may
    // exist, such as those of the fixture's own receipt. The expense row expected at the end is
    // the payment order: 300 debit on deudores and 300 credit on caja.
    const QStringList filas = Filas(clsCajas::FilasCodigosFinancieros(QDate(2024, 3, 1), fin), {"TITULO", "Codigo", "Debe", "Haber"});
    for (const char* f : {"2-RESUMEN DE INGRESOS POR SECCION|0070|0.00|100.00", "2-RESUMEN DE INGRESOS POR SECCION|0071|0.00|200.00",
                          "2-RESUMEN DE INGRESOS POR SECCION|0072|0.00|300.00", "2-RESUMEN DE INGRESOS POR SECCION|0073|0.00|400.00",
                          "2-RESUMEN DE INGRESOS POR SECCION|0074|0.00|500.00"})
        EXPECT_TRUE(filas.contains(QLatin1String(f))) << f << "\n" << filas.join('\n').toStdString();
    // Los egresos del período por código (sin sección).
    EXPECT_TRUE(filas.contains(QStringLiteral("1-RESUMEN DE EGRESOS POR SECCION||300.00|300.00"))) << filas.join('\n').toStdString();
}

// The 1000 entry of 1 March is the only source for the previous balance. With counter 0 the
// balance is zero and only the day's cash line is listed, the 300 of the order. With 99999999 the
// day stays the same but the accounting balance appears. With 5, the cash line of 6 March comes in
// too although the 5th was asked for, and the balance is zero unless ArqueoSaldoContable is on.
TEST_P(ListadosCaja, PlanillaDeCajaSegunElContadorDeRendiciones) {
    crearFila(QStringLiteral("Asientos"), QStringLiteral("AsientoId"),
              {{QStringLiteral("CuentaContableId"), caja}, {QStringLiteral("Fecha"), QDateTime(QDate(2024, 3, 1), QTime(0, 0))},
               {QStringLiteral("Debe"), 1000}, {QStringLiteral("Haber"), 0}, {QStringLiteral("NroAsiento"), 12000000}});
    // Links both fixture vouchers to the entry created above, whose NroAsiento is the same number.
    EjecutarDirecto(QStringLiteral("UPDATE MovCaja SET AsientoId = 12000000"));
    const struct {
        qint64 rendicion;
        bool saldoContable;
        const char* saldo;
        int renglones;   // con el contador en marcha, todo el período abierto; si no, el día
    } casos[] = {{0, false, "0.00", 1}, {99999999, false, "1,000.00", 1}, {5, false, "0.00", 2}, {5, true, "1,000.00", 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.rendicion);
        fijarRendicion(c.rendicion);
        Opciones::Limpiar();
        if (c.saldoContable) Opciones::Activar(QStringLiteral("ArqueoSaldoContable"));
        Importe saldo;
        Recordset rs = clsCajas::FilasArqueoCaja(QDate(2024, 3, 5), &saldo);
        EXPECT_EQ(Formato::Numero(saldo), QLatin1String(c.saldo));
        EXPECT_EQ(rs.RecordCount(), c.renglones);
    }
    Opciones::Limpiar();
    fijarRendicion(99999999);
    GrabadorReportes::Guardia g;
    clsCajas().GetArqueoCaja(0, QDate(2024, 3, 5));
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 208);
    EXPECT_EQ(g->Pedidos[0].Valor("FldSaldoAnt")->toString(), "1,000.00");
    EXPECT_EQ(g->Pedidos[0].Valor("FldRendicion")->toString(), "99999999");
    // The requested day is 05/03/2024, so this field does not simply repeat the argument.
    EXPECT_EQ(g->Pedidos[0].Valor("FldFechaRendicion")->toString(), "15/03/2024");
}

// The fixture's movements are all in March, so January leaves these queries without rows. The
// first four methods then request no report, while the daily cancellations go out even when empty.
// The emptiness check has to come before that last call.
TEST_P(ListadosCaja, SinFilasSoloSeMuestranLasCancelacionesDelDia) {
    GrabadorReportes::Guardia g;
    clsCajas c;
    c.getPagosProveedores(QDate(2024, 1, 1), QDate(2024, 1, 31));
    c.GetListadoCodigosFinancieros(QDate(2024, 1, 1), QDate(2024, 1, 31));
    c.getListadoPagoyCobranzasDetalle(QDate(2024, 1, 1), QDate(2024, 1, 31), 999, true, true, 0);
    c.GetArqueoCaja(0, QDate(2024, 1, 2));
    EXPECT_TRUE(g->Pedidos.empty());
    c.GetDetalleCancelacionDiaria(QDate(2024, 1, 2));
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 221);
}

TEST_P(ListadosCaja, PlanillaDeBancosYMovimientosDeCaja) {
    auto fila = [](const char* cuenta, QDate vence, int debe, int haber) {
        EjecutarDirecto(QStringLiteral("INSERT INTO PlanillaBanco (ImpCaja, Fvto, Debe, Haber) VALUES (?, ?, ?, ?)"),
                        {QLatin1String(cuenta), QDateTime(vence, QTime(0, 0)), debe, haber});
    };
    fila("2", QDate(2024, 3, 1), 100, 0);
    fila("3", QDate(2024, 3, 2), 0, 30);
    fila("2", QDate(2024, 3, 10), 50, 20);
    fila("3", QDate(2024, 3, 11), 70, 0);
    Importe saldo;
    // The balance is the net of the rows due before the date: 100 - 30 = 70 for both accounts
    // together, with 0 as the account. With account 2 only the 100 remains. The same variable goes
    // through both calls, which shows that the method replaces its value rather than adding to it.
    EXPECT_EQ(clsCajas::getPlanillaBancos(0, QDate(2024, 3, 5), saldo).RecordCount(), 2);
    EXPECT_EQ(saldo, Importe(70));
    EXPECT_EQ(clsCajas::getPlanillaBancos(2, QDate(2024, 3, 5), saldo).RecordCount(), 1);
    EXPECT_EQ(saldo, Importe(100));

    // Los renglones de caja del usuario: posteriores al día o pendientes de conciliar.
    EjecutarDirecto(QStringLiteral("UPDATE MovCaja SET UsuarioId = 3"));
    // Clearing the unreconciled mark leaves the date as the only reason to be listed. The limit is
    // strict: asking for the 5th gives the cash line of the 6th, and asking for the 6th gives
    // none. User 4 has no vouchers, so even the 1st yields nothing.
    EjecutarDirecto(QStringLiteral("UPDATE MovCajaDetalle SET noconciliado = 0"));
    EXPECT_EQ(clsCajas::getMovimientosCaja(3, QDate(2024, 3, 5)).RecordCount(), 1);   // la del recibo del 06/03
    EXPECT_EQ(clsCajas::getMovimientosCaja(3, QDate(2024, 3, 6)).RecordCount(), 0);
    EXPECT_EQ(clsCajas::getMovimientosCaja(4, QDate(2024, 3, 1)).RecordCount(), 0);
}

// TEST_P only defines the cases; without this instantiation GoogleTest would have no parameters to
// run them with.
ERP_INSTANCIAR_MOTORES(ListadosCaja);

} // namespace

namespace {

// Los diseños de los listados exportados a texto, contra su texto escrito a mano: el 215 con sus dos
// formas de datos y la planilla de caja (208); el 219, el 221 y el 279 impresos con filas.
class DisenosListadosCaja : public ListadosCaja {
protected:
    static QStringList Esperado(const QString& archivo) {
        return PruebaReportes::TextoEsperado(QStringLiteral("tests/treasury/esperados/") + archivo);
    }
    // The header fields go in as text already formatted day/month/year, the same form the 215
    // request is expected to carry in the tests above.
    const std::vector<std::pair<QString, QVariant>> periodo{{QStringLiteral("FldDesde"), QStringLiteral("01/03/2024")},
                                                            {QStringLiteral("FldFin"), QStringLiteral("31/03/2024")}};
};

// The order matters: the payments summary is exported before the deudores lines receive their
// detail code, and the code summary after it, since its text depends on that change. The counter
// is then set to 0 so that the cash sheet covers just 6 March, with its single 565 line and no
// previous balance.
TEST_P(DisenosListadosCaja, ElResumenConSusDosFormasYLaPlanillaDeCaja) {
    const QDate desde(2024, 3, 1), hasta(2024, 3, 31);
    EXPECT_EQ(ExportadoTxt(carpeta(), 215, clsCajas::FilasPagoyCobranzas(desde, hasta, 999, true, true), periodo),
              Esperado(QStringLiteral("215_pagos.txt")));
    crearCodigoDetalle(29, QStringLiteral("29"), QStringLiteral("PROVEEDORES VARIOS"));
    EjecutarDirecto(QStringLiteral("UPDATE MovCajaDetalle SET CodDetalleId = 29 WHERE CuentaContableId = ?"), {deudores});
    EXPECT_EQ(ExportadoTxt(carpeta(), 215, clsCajas::FilasCodigosFinancieros(desde, hasta), periodo),
              Esperado(QStringLiteral("215_codigos.txt")));
    fijarRendicion(0);
    Importe saldo;
    EXPECT_EQ(ExportadoTxt(carpeta(), 208, clsCajas::FilasArqueoCaja(QDate(2024, 3, 6), &saldo),
                           {{QStringLiteral("FldSaldoAnt"), Formato::Numero(saldo)},
                            {QStringLiteral("FldRendicion"), QStringLiteral("0")},
                            {QStringLiteral("FldFechaRendicion"), QStringLiteral("15/03/2024")}}),
              Esperado(QStringLiteral("208.txt")));
}

// The derived fixture is a suite of its own and needs its own instantiation; the tests of
// ListadosCaja are not repeated under it.
ERP_INSTANCIAR_MOTORES(DisenosListadosCaja);

} // namespace

namespace {

// Los pagos a proveedores, las cancelaciones del día y el detalle de pagos y cobranzas impresos.
class ImpresosListadosCaja : public ListadosCaja {};

TEST_P(ImpresosListadosCaja, PagosAProveedoresCancelacionesYDetalle) {
    crearCodigoDetalle(29, QStringLiteral("29"), QStringLiteral("PROVEEDORES VARIOS"));
    // The Debe <> 0 condition leaves out the receipt's credits on the same account, so only the
    // order's 300 line takes code 31. That is the amount looked for in the suppliers report.
    EjecutarDirecto(QStringLiteral("UPDATE MovCajaDetalle SET Codigo = 31 WHERE CuentaContableId = ? AND Debe <> 0"), {deudores});
    // cuantos returns the number the query yields, here an id rather than a count. It is
    // unambiguous because the fixture has a single voucher of type 2.
    const qint64 recibo = cuantos(QStringLiteral("SELECT MovCajaId FROM MovCaja WHERE TipoComprobanteId = 2"));
    // A debt dated before the receipt and tied to it through MovCajaId, so that the receipt
    // cancels something. Letter B, prefix 3 and number 45 print as "B 0003-00000045", padded to
    // four and eight digits; the 00000008 checked next to it is the receipt's own number.
    crearRenglonCtaCte(RenglonCtaCtePrueba(perez).fecha(QDate(2024, 2, 1)).importe(500).columna(QStringLiteral("MovCajaId"), recibo)
                           .columna(QStringLiteral("Prefijo"), 3).columna(QStringLiteral("Nro"), 45).columna(QStringLiteral("Letra"), QStringLiteral("B")));
    const QString carpetaPdf = carpeta();
    auto impreso = [&carpetaPdf](const char* nombre, const std::function<void()>& f) {
        return PruebaReportes::ImpresoEnVistaPrevia(carpetaPdf + QStringLiteral("/") + QLatin1String(nombre) + QStringLiteral(".pdf"), f)
            .join('\n');
    };
    const QString proveedores = impreso("219", [] { clsCajas().getPagosProveedores(QDate(2024, 3, 1), QDate(2024, 3, 31)); });
    EXPECT_TRUE(proveedores.contains(QStringLiteral("PAGOS A PROVEEDORES"))) << proveedores.toStdString();
    EXPECT_TRUE(proveedores.contains(QStringLiteral("PEREZ JUAN"))) << proveedores.toStdString();
    EXPECT_TRUE(proveedores.contains(QStringLiteral("300.00"))) << proveedores.toStdString();
    const QString cancelaciones = impreso("221", [] { clsCajas().GetDetalleCancelacionDiaria(QDate(2024, 3, 6)); });
    EXPECT_TRUE(cancelaciones.contains(QStringLiteral("B 0003-00000045"))) << cancelaciones.toStdString();
    EXPECT_TRUE(cancelaciones.contains(QStringLiteral("00000008"))) << cancelaciones.toStdString();
    const QString detalle = impreso("279", [this] {
        clsCajas().getListadoPagoyCobranzasDetalle(QDate(2024, 3, 1), QDate(2024, 3, 31), 999, true, true, perez);
    });
    EXPECT_TRUE(detalle.contains(QStringLiteral("DETALLE DE PAGOS Y COBRANZAS"))) << detalle.toStdString();
    EXPECT_TRUE(detalle.contains(QStringLiteral("VENTAS"))) << detalle.toStdString();
    EXPECT_TRUE(detalle.contains(QStringLiteral("565.00"))) << detalle.toStdString();
    // No single line amounts to 325: it is the credit total of the detail, 300 of cash from the
    // order plus 25 of ventas from the receipt. The lines on deudores, the category's account,
    // stay out of it.
    EXPECT_TRUE(detalle.contains(QStringLiteral("325.00"))) << detalle.toStdString();
}

ERP_INSTANCIAR_MOTORES(ImpresosListadosCaja);

} // namespace

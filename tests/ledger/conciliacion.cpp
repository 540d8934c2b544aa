// La conciliación de la contabilidad, sin ventana: los renglones del diario de una sección o de un
// asiento (66, con el reparto de fábrica de los comprobantes de caja), los ingresos por concepto por
// parte y comprobante (72) y por zona (108), y las cuentas colectivas y de IVA (70).
#include "conciliacion_prueba.h"
#include "CajasPrueba.h"
#include "treasury/clsCajas.h"

namespace {

// Each test loads rows of its own or from a shared fixture loader, asks clsContabilidad for a
// recordset, and flattens it with Filas into pipe-joined strings, so one list comparison covers
// row order, row count and values. The matching Get call is then run under Pedido or Pedidos,
// which captures the report request so that its number and header fields can be checked. The party
// and account ids live in the base fixture, and a test that needs its own parties assigns them
// before creating the rows that refer to them.
class Conciliacion : public PruebaConciliacion {
protected:
    static QStringList Columnas(const Recordset& rs) {
        QStringList l;
        for (int i = 0; i < rs.FieldCount(); ++i) l << rs.Info(i).Name;
        return l;
    }
    // The width of 10 right-aligns the number with spaces: 15 and PEREZ JUAN give eight blanks,
    // then "15-PEREZ JUAN". The name goes through QLatin1String, so it must stay plain ASCII here;
    // a UTF-8 accent would turn into two wrong characters.
    static QString Cliente(int nro, const char* nombre) { return QStringLiteral("%1-%2").arg(nro, 10).arg(QLatin1String(nombre)); }
};

TEST_P(Conciliacion, LosRenglonesDelDiarioDeUnaSeccionODeUnAsientoEnElOrdenEnQueSeEscribieron) {
    AsientosDeTesoreria();
    // In both entries the row written first has the higher account code (11020001 before 11010001,
    // 11030001 before 11010001). Sorting by code would therefore swap the rows and fail the
    // comparison. The last field stays empty on rows that carry no party.
    const QStringList asiento4 = {"12000004|11020001|BANCO NACION|DEPOSITO|50.00|0.00|", "12000004|11010001|CAJA|DEPOSITO|0.00|50.00|"};
    const QStringList asiento5 = {"12000005|11030001|DEUDORES POR VENTAS|REC 0001-00000010|0.00|100.00|" + Cliente(15, "PEREZ JUAN"),
                                  "12000005|11010001|CAJA|REC 0001-00000010|100.00|0.00|"};
    // An entry number of 0 means the whole section. The section matches the millions of the entry
    // number: 12 takes 12000004 and 12000005, while 14 takes 14000001. The third case asks for
    // April on purpose, since its entry must come back although nothing in that period would
    // select it.
    const struct {
        const char* caso;
        QDate desde, hasta;
        qint64 seccion, asiento;
        QStringList filas;
    } casos[] = {
        {"la sección en el período", Desde, Hasta, 12, 0, asiento4 + asiento5},
        {"otra sección", Desde, Hasta, 14, 0, {"14000001|11010001|CAJA|SUCURSAL|7.00|0.00|"}},
        {"un asiento del ejercicio abierto, sea cual sea el período", QDate(2024, 4, 1), QDate(2024, 4, 30), 12, 12000005, asiento5},
        {"una sección sin renglones", Desde, Hasta, 10, 0, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(Filas(clsContabilidad().FilasConciliacionConta(c.desde, c.hasta, c.seccion, c.asiento, 0, QString()),
                        {"NroAsiento", "Codigo", "Cuenta", "Concepto", "Debe:N", "Haber:N", "Cliente"}),
                  c.filas);
    }

    // El reporte con el período, la fecha de impresión y la sección; sin renglones, el mensaje.
    const PedidoReporte p = Pedido([] { clsContabilidad().GetConciliacionConta(Desde, Hasta, 12, 0, "TESORERIA", 0, QString()); });
    EXPECT_EQ(p.Numero, 66);
    EXPECT_EQ(p.Valor("FLDINICIO").value_or(QVariant()).toDate(), Desde);
    EXPECT_EQ(p.Valor("FLDFIN").value_or(QVariant()).toDate(), Hasta);
    // This date is not among the arguments passed, so it holds only while the clock is fixed for
    // the test.
    EXPECT_EQ(p.Valor("FLDFECHA").value_or(QVariant()).toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(p.Valor("FLDSeccion").value_or(QVariant()).toString(), "TESORERIA");
    // Four rows are the two entries of section 12 with two rows each; the row of section 14 must
    // not be counted.
    EXPECT_EQ(p.Filas.RecordCount(), 4);
    EXPECT_TRUE(Pedidos([] { clsContabilidad().GetConciliacionConta(Desde, Hasta, 10, 0, "COBRANZAS", 0, QString()); }).empty());
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No hay registros para mostrar"));

    // Con el filtro del usuario de caja: los renglones de sus comprobantes del ejercicio abierto.
    Opciones::Activar("InstFiltroUsuarioCaja");
    Parametro("CajaPrefijoAsiento", 12000000);
    // The lowest AsientoId of the entry is its first written row, the 50.00 debit to the bank.
    // Only that row is linked to the cash movement below, so the filter for user 4 must return it
    // without the matching credit to cash, whether the section or the single entry is asked for.
    const qint64 deposito = ValorConsulta("SELECT MIN(AsientoId) FROM Asientos WHERE NroAsiento = 12000004").toLongLong();
    crearMovCaja(12000004, QDate(2024, 2, 5), 3, {{deposito}}, QVariant(), 4);
    for (qint64 asiento : {qint64(0), qint64(12000004)}) {
        SCOPED_TRACE(asiento);
        EXPECT_EQ(Filas(clsContabilidad().FilasConciliacionConta(Desde, Hasta, 12, asiento, 4, QString()), {"NroAsiento", "Debe:N"}),
                  QStringList{"12000004|50.00"});
    }
    // User 9 has no cash movement, so the same section and period that gave user 4 a row give
    // nothing here.
    EXPECT_EQ(clsContabilidad().FilasConciliacionConta(Desde, Hasta, 12, 0, 9, QString()).RecordCount(), 0);
}

TEST_P(Conciliacion, ConFabricaCadaRenglonTraeSuRepartoDeCostos) {
    Opciones::Activar("InstAsientosFabrica");
    Opciones::Activar("InstConciliacionFabrica");
    fijarParametrosCaja({});
    crearSufijoIngEgr(SufijoIngEgrPrueba(10, "000", "CAMPO").integracion(7).seccion(1));
    crearSufijoIngEgr(SufijoIngEgrPrueba(11, "015", "SOJA").integracion(7).seccion(1));
    // This creates suffixes 01 to 04, one for each class 1 to 4. They are the tail of the expected
    // "007 015 01 02 03 04"; the first two parts are the codes handed to the cost split below.
    for (int i = 0; i < 4; ++i) crearSufijo(20 + i, QStringLiteral("0%1").arg(i + 1), QStringLiteral("CLASE %1").arg(i + 1), i + 1, 1);
    perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15));
    auto reparto = [this](const char* debe) { return repartoFabricaPrueba(caja, 1, QLatin1String(debe), "007", "015"); };
    clsCajas cajas;
    cargarComprobanteCaja(cajas, ComprobanteCajaPrueba(2).fecha(QDate(2024, 2, 12)).cliente(perez).cuenta(deudores)
                                     .renglon(caja, 100, 0).renglon(deudores, 0, 100, QVariant(), "CUOTA", perez));
    // The split has to be in place before grabar, which stores it with the voucher. Its two parts,
    // 60 and 40, add up to the 100 debit of the cash row.
    cajas.contextoGrabacion.fabrica = {reparto("60"), reparto("40")};
    ASSERT_TRUE(cajas.grabar());

    // El renglón repartido una vez por fila del reparto; el otro sin reparto.
    const Recordset filas = clsContabilidad().FilasConciliacionConta(Desde, Hasta, 12, 0, 0, QString());
    // The cash row comes back twice, and Debe repeats the full 100.00 each time, so adding up Debe
    // would give 200. The split amounts are in DebeF, where 60 + 40 gives the real 100. The
    // receivables row has no split and leaves those columns empty, not at 0.00.
    EXPECT_EQ(Filas(filas, {"NroAsiento", "Codigo", "Debe:N", "Haber:N", "Fabrica", "DebeF:N", "HaberF:N"}),
              (QStringList{"12000001|11010001-0001|100.00|0.00|007 015 01 02 03 04|60.00|0.00",
                           "12000001|11010001-0001|100.00|0.00|007 015 01 02 03 04|40.00|0.00",
                           "12000001|11030001-0003|0.00|100.00|||"}));
    // Only the presence of this column is checked, not its place. It belongs to the result with
    // cost splits and is absent from the plain column list checked below.
    EXPECT_GE(filas.Indice("asientoid"), 0);
    // Sin la opción, las columnas de siempre.
    Opciones::Apagar("InstConciliacionFabrica");
    // The voucher still has its stored split, but with the option off the rows are no longer
    // multiplied: one for each of the two journal rows.
    const Recordset comun = clsContabilidad().FilasConciliacionConta(Desde, Hasta, 12, 0, 0, QString());
    EXPECT_EQ(comun.RecordCount(), 2);
    // (Los nombres valen sin distinguir mayúsculas: PostgreSQL los devuelve a su manera.)
    EXPECT_EQ(Columnas(comun).join(',').toUpper(), "CODIGO,CUENTA,COSECHA,CONCEPTO,DEBE,HABER,NROASIENTO,FECHA,CLIENTE,DEBEESP,HABERESP,"
                                                   "NOTAEXPLICATIVA");
}

TEST_P(Conciliacion, LosIngresosPorConceptoDeCadaParteYComprobante) {
    // Una bonificación resta del concepto y del total; "CUOTA%" es un concepto, no un patrón (no toma
    // las cuotas sociales); comillas y eñe van a la columna tal cual.
    FacturasDeCobranza();
    // Rows are per voucher, not per party, so PEREZ JUAN appears twice, and they follow the
    // voucher number. Total is the sum across the concept columns: 80.00 + 35.50 = 115.50 for
    // voucher 00000045.
    const Recordset filas = clsContabilidad().FilasResumenConceptos(Desde, Hasta, 10);
    EXPECT_EQ(Columnas(filas),
              (QStringList{"Nroctacte", "Cliente", "CONCEPTO", "CANON'RIEGO'ñ", "CUOTASOCIAL", "CUOTA%", "SERVAGUA", "Total"}));
    // Un comprobante sin un concepto deja la columna vacía (no en 0).
    EXPECT_EQ(Filas(filas, {"Nroctacte", "Cliente", "CONCEPTO", "CANON'RIEGO'ñ:N", "CUOTASOCIAL:N", "CUOTA%:N", "SERVAGUA:N", "Total:N"}),
              (QStringList{"15|PEREZ JUAN|00000045||80.00||35.50|115.50", "22|GOMEZ ANA|00000046||100.00|||100.00",
                           "30|LOPEZ RAUL|00000047|||30.00||30.00", "15|PEREZ JUAN|00000048||110.00|||110.00",
                           "30|LOPEZ RAUL|00000051|8.00||||8.00"}));

    const PedidoReporte p = Pedido([] { clsContabilidad().GetResumenConceptos(Desde, Hasta, 10, QStringLiteral("COBRANZAS")); });
    EXPECT_EQ(p.Numero, 72);
    // Five is the number of vouchers listed, not of parties, of which there are only three.
    EXPECT_EQ(p.Valor("FLDCantCup").value_or(QVariant()).toInt(), 5);
    EXPECT_EQ(p.Valor("FLDcat").value_or(QVariant()).toString(), "COBRANZAS");
    EXPECT_EQ(p.Valor("FLDDESDE").value_or(QVariant()).toDate(), Desde);
    EXPECT_EQ(p.Valor("FLDFIN72").value_or(QVariant()).toDate(), Hasta);
    EXPECT_EQ(p.Valor("FLDFECHA").value_or(QVariant()).toDate(), QDate(2024, 3, 15));

    // Una sección sin conceptos de ingresos (y "todas", la sección 0): el mensaje y nada impreso.
    for (qint64 seccion : {14, 0}) {
        SCOPED_TRACE(seccion);
        // Without clearing, the second pass would still hold the message of the first, and the
        // exact comparison with a single text would fail.
        dialogos().Limpiar();
        EXPECT_TRUE(Pedidos([seccion] { clsContabilidad().GetResumenConceptos(Desde, Hasta, seccion, QString()); }).empty());
        EXPECT_EQ(dialogos().Textos(), QStringList{"No hay registros para mostrar"});
    }
}

TEST_P(Conciliacion, LosIngresosPorZonaConSusGruposEIntegrantes) {
    crearFila("Secciones", "SeccionId", {{"SeccionId", 1}, {"Nombre", "NORTE"}, {"Localidad", "RAFAELA"}});
    crearFila("Secciones", "SeccionId", {{"SeccionId", 2}, {"Nombre", "SUR"}, {"Localidad", "SUNCHALES"}});
    perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15).seccion(1));
    gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(22).seccion(1));
    lopez = crearCliente(ClientePrueba("LOPEZ RAUL").nro(30).seccion(2));
    // This party has no zone, so its invoice of 5.00 below must not reach any row or total.
    const qint64 sinZona = crearCliente(ClientePrueba("SIN ZONA").nro(40));
    crearSocio(SocioPrueba(perez, "PEREZ ANA"));
    // A null leaving date counts as an active member, while the member who left in 2023 does not,
    // which leaves this party with two.
    crearSocio(SocioPrueba(perez, "PEREZ LUIS").columna("BajAfi", QVariant()));
    crearSocio(SocioPrueba(perez, "PEREZ EVA").baja(QDate(2023, 1, 1)));
    crearSocio(SocioPrueba(lopez, "LOPEZ MARIA"));
    Factura(10000001, QDate(2024, 2, 5), perez, "00000045", {{cuotas, "CUOTA SOCIAL", 100}, {agua, "SERV. AGUA", Importe::DesdeTexto("35.50")}});
    Factura(12000001, QDate(2024, 2, 20), perez, "00000048", {{cuotas, "CUOTA SOCIAL", 110}});
    Factura(17000001, QDate(2024, 2, 5), gomez, "00000046", {{cuotas, "CUOTA SOCIAL", 100}});
    Factura(10000003, QDate(2024, 2, 6), lopez, "00000047", {{agua, "SERV. AGUA", 30}});
    Factura(10000009, QDate(2024, 2, 6), sinZona, "00000052", {{cuotas, "CUOTA SOCIAL", 5}});
    // Las secciones 16 y 18 no son de cobranza.
    Factura(16000001, QDate(2024, 2, 5), perez, "00000060", {{cuotas, "CUOTA SOCIAL", 999}});
    Factura(18000001, QDate(2024, 2, 5), lopez, "00000061", {{agua, "OTRO", 999}});

    // Grupos and Integ count per invoice, not per distinct party. In the north, PEREZ has two
    // invoices and GOMEZ one, so Grupos is 3; Integ is 2 members x 2 invoices = 4, as GOMEZ has
    // none. The amounts are 100 + 110 + 100 = 310.00 plus 35.50, or 345.50.
    const Recordset filas = clsContabilidad().FilasResumenConceptosPromotor(Desde, Hasta);
    // Column names drop the spaces and the full stop of the concept: "SERV. AGUA" becomes
    // SERVAGUA.
    EXPECT_EQ(Columnas(filas), (QStringList{"Nroctacte", "Cliente", "Grupos", "Integ", "CUOTASOCIAL", "SERVAGUA", "Total"}));
    // Norte: tres renglones de deudores, dos de ellos de una parte con dos integrantes activos.
    EXPECT_EQ(Filas(filas, {"Nroctacte", "Cliente", "Grupos", "Integ", "CUOTASOCIAL:N", "SERVAGUA:N", "Total:N"}),
              (QStringList{"1|RAFAELA|3|4|310.00|35.50|345.50", "2|SUNCHALES|1|1||30.00|30.00"}));
    const PedidoReporte p = Pedido([] { clsContabilidad().GetResumenConceptosPromotor(Desde, Hasta, 12, QStringLiteral("TESORERIA")); });
    EXPECT_EQ(p.Numero, 108);
    EXPECT_EQ(p.Valor("FLDDESDE").value_or(QVariant()).toDate(), Desde);
    EXPECT_EQ(p.Valor("FLDFIN72").value_or(QVariant()).toDate(), Hasta);
    // The section name passed in the call is not sent to this report, unlike report 72, which
    // carries it in FLDcat.
    EXPECT_FALSE(p.Valor("FLDcat").has_value());
}

TEST_P(Conciliacion, LasColectivasContraLaCuentaCorrienteYElIVAContraSuLibroDelMes) {
    const auto ids = crearCuentas({CuentaPrueba("01030002", "DEUDORES SOCIOS").trabajaCon("DEU").columna("Colectiva", 1),
                                   CuentaPrueba("02010201", "IVA DEBITO FISCAL").trabajaCon("IVA")});
    const qint64 colectiva = ids[0], iva = ids[1];
    // The category's account ties a party to the collective account. LOPEZ has a category on
    // another account, so his 999 must stay out of the comparison.
    const qint64 categoriaSocios = crearCategoria(CategoriaPrueba("SOCIOS").cuenta(colectiva));
    const qint64 otros = crearCategoria(CategoriaPrueba("OTROS").cuenta(deudores));
    perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15).categoria(categoriaSocios));
    gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(22).categoria(categoriaSocios));
    lopez = crearCliente(ClientePrueba("LOPEZ RAUL").nro(30).categoria(otros));
    crearRenglonCtaCte(RenglonCtaCtePrueba(perez).importe(100));
    crearRenglonCtaCte(RenglonCtaCtePrueba(perez).importe(30).credito());
    crearRenglonCtaCte(RenglonCtaCtePrueba(gomez).importe(50).fecha(QDate(2022, 5, 1)));
    crearRenglonCtaCte(RenglonCtaCtePrueba(lopez).importe(999));
    crearRenglon(RenglonPrueba(colectiva, QDate(2022, 6, 1), 12000001).debe(500));
    crearRenglon(RenglonPrueba(colectiva, QDate(2024, 2, 1), 12000002).haber(200));
    crearRenglon(RenglonPrueba(iva, QDate(2024, 3, 10), 12000003).haber(21));
    crearRenglon(RenglonPrueba(iva, QDate(2024, 2, 10), 12000004).haber(10));
    crearFila("IVA", "IvaId", {{"CuentaContableId", iva}, {"DDJJ", QDateTime(QDate(2024, 3, 1), QTime(0, 0))}, {"IVAInsc", 21}});
    crearFila("IVA", "IvaId", {{"CuentaContableId", iva}, {"DDJJ", QDateTime(QDate(2024, 2, 1), QTime(0, 0))}, {"IVAInsc", 10}});

    // El mes es el de la fecha dada.
    const QStringList columnas = {"Codigo", "Nombre", "TrabajaCon", "Conta:N", "CtaCte:N", "IVA:N"};
    // The collective account accumulates from earlier years: 500 - 200 = 300.00 in the journal and
    // 100 - 30 + 50 = 120.00 in current accounts, both including 2022 rows. The IVA account takes
    // only the month, so February's 10 is left out. Conta is debit minus credit, hence -21.00
    // against 21.00 in the IVA book.
    EXPECT_EQ(Filas(clsContabilidad().FilasConciliacionFinal(QDate(2024, 3, 31)), columnas),
              (QStringList{"01030002|DEUDORES SOCIOS|DEU|300.00|120.00|0.00", "02010201|IVA DEBITO FISCAL|IVA|-21.00|0.00|21.00"}));
    // Only the second row, the IVA one, is compared. If it were absent, value(1) would give an
    // empty string and a plain failure instead of an out-of-range access. The entry dated on the
    // requested day itself is included.
    EXPECT_EQ(Filas(clsContabilidad().FilasConciliacionFinal(QDate(2024, 2, 10)), columnas).value(1),
              "02010201|IVA DEBITO FISCAL|IVA|-10.00|0.00|10.00");
    EXPECT_EQ(Pedido([] { clsContabilidad().GetConciliacionFinal(QDate(2024, 3, 31)); }).Numero, 70);
}

} // namespace

// TEST_P only defines the cases; they run once the suite is instantiated with its parameters,
// which is done here.
ERP_INSTANCIAR_MOTORES(Conciliacion);

// F8 en el resumen de la cuenta corriente: el presupuesto a precios de hoy de una factura, que se muestra
// con la impresión de los comprobantes guardados.
#include "cobranza_ctacte_prueba.h"
#include "invoicing/clsFacturador.h"
#include "reports/GrabadorReportes.h"

namespace {

// Each test starts from the same saved invoice, FC A 3-1542, whose five lines each exercise a
// different pricing case. F8 on its ledger row should turn it into a 'PR' document, read back from
// CabFac, DetFac and TotFac, while the report recorder captures what would be displayed.
class PresupuestoCtaCte : public PruebaCobranzaCtaCte {
protected:
    // Filled through the pointers passed to fila() in SetUp; F8 uses them to find the grid row.
    qint64 factura = 0, recibo = 0;
    // Hides the base fixture's list of the same name, which the base's printing callback keeps
    // filling. It is a pointer so that recording can start at the end of SetUp and stop before the
    // base TearDown.
    std::unique_ptr<GrabadorReportes::Guardia> impresos;

    void SetUp() override {
        PruebaCobranzaCtaCte::SetUp();
        const qint64 local = crearFila("Seccion", "Seccionid", {{"Nombre", "ALMACEN"}, {"SeccionMonedaId", 1}});
        // Currency 2 makes article 11 the one priced through the exchange rate: 10 × 900 = 9000.
        const qint64 dolares = crearFila("Seccion", "Seccionid", {{"Nombre", "MAQUINARIA"}, {"SeccionMonedaId", 2}});
        auto articulo = [](int codigo, qint64 seccion) {
            return crearFila("ArticulosFac", "ArticuloFacId", {{"Codigo", codigo}, {"Nombre", QString("ARTICULO %1").arg(codigo)}, {"SeccionId", seccion}});
        };
        // The sublist is fixed at 1, matching the codsub_d of the invoice lines.
        auto precio = [](int lista, qint64 art, const char* p) {
            basConexiones::EjecutarDirecto("INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PreUnitario) VALUES (?, 1, ?, ?)",
                                           {lista, art, QString::fromLatin1(p)});
        };
        // Article 13 (d) gets no price in any list, so its line is the one missing from the quote.
        const qint64 a = articulo(10, local), b = articulo(11, dolares), c = articulo(12, local), d = articulo(13, local), e = articulo(14, local);
        precio(1, a, "100");
        precio(2, a, "130");   // otra lista: no duplica el renglón
        precio(1, b, "10");
        // A zero price differs from having none: the line survives with its invoiced 50.
        precio(1, c, "0");
        precio(2, e, "99");    // solo en otra lista: queda como se facturó
        const QDateTime emision(QDate(2024, 3, 1), QTime(0, 0));
        // asient_c 555 is the same number as NroAsiento in the ledger row below; the receipt's
        // 10000001 matches no header.
        basConexiones::EjecutarDirecto("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, moneda_c, "
                                       "cotiza_c, asient_c, seccio_c, estado_c) VALUES ('FC', 'A', 3, 1542, ?, ?, ?, 1, 1, 1, 555, 2, 'C')",
                                       {emision, emision, perez});
        // Amounts travel as text, so no binary floating point value gets into the stored decimals.
        struct L { int sub; qint64 art; int codigo; const char* cant; const char* pre; const char* grav; const char* iva; const char* total; };
        // The five totals add up to the ledger debit: 193.6 + 6.05 + 60.5 + 24.2 + 36.3 = 320.65.
        // Changing one means changing the other.
        for (const L& l : std::vector<L>{{1, a, 10, "2", "80", "160", "33.6", "193.6"}, {2, b, 11, "1", "5", "5", "1.05", "6.05"},
                                         {3, c, 12, "1", "50", "50", "10.5", "60.5"}, {4, d, 13, "1", "20", "20", "4.2", "24.2"},
                                         {5, e, 14, "1", "30", "30", "6.3", "36.3"}})
            basConexiones::EjecutarDirecto("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, "
                                           "codsub_d, cantid_d, presde_d, precde_d, tgravad_d, texento_d, tiva21_d, totall_d, codiva_d, codcli_d, estado_d) "
                                           "VALUES ('FC', 'A', 3, 1542, ?, ?, ?, ?, 1, 1, ?, ?, ?, ?, 0, ?, ?, 3, ?, 'C')",
                                           {emision, l.sub, l.codigo, l.art, QString::fromLatin1(l.cant), QString::fromLatin1(l.pre),
                                            QString::fromLatin1(l.pre), QString::fromLatin1(l.grav), QString::fromLatin1(l.iva),
                                            QString::fromLatin1(l.total), perez});
        fila(perez, "01/03/2024", &factura).debe(Importe::DesdeTexto("320.65")).columna("NroAsiento", 555);
        fila(perez, "05/03/2024", &recibo).haber(100).tipo(2).columna("NroAsiento", 10000001);
        // The quote takes the stored number, 20, and leaves 21 for the next one.
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO %1 (coduse, numpre) VALUES (7, 20)").arg(basConexiones::Tabla(Sistema().strBaseSistema, "numeros")));
        impresos = std::make_unique<GrabadorReportes::Guardia>();
    }
    void TearDown() override {
        // Released first, undoing the setup in reverse order while the base fixture is still up.
        impresos.reset();
        PruebaCobranzaCtaCte::TearDown();
    }
    // Usable only between SetUp and TearDown, because it dereferences the recorder.
    const std::vector<PedidoReporte>& Vistas() const { return (*impresos)->Pedidos; }
    // Dialog replies must be prepared before calling this, since the key press triggers the
    // questions. A failed ASSERT_GT leaves only this helper, not the calling test, so the checks
    // after it would still run.
    void F8(qint64 ctacteId) {
        Cobranza();
        w_->CompletarGrilla();
        const int f = FilaDe(ctacteId);
        ASSERT_GT(f, 0);
        w_->fgrData->Select(f, 1);
        Tecla(Qt::Key_F8);
    }
    static qint64 Contador() {
        return ValorConsulta(QStringLiteral("SELECT numpre FROM %1 WHERE coduse = 7").arg(basConexiones::Tabla(Sistema().strBaseSistema, "numeros"))).toLongLong();
    }
};

TEST_P(PresupuestoCtaCte, F8EnUnaFacturaGrabaElPresupuestoAPreciosDeHoy) {
    dialogos().ResponderMensaje(Dialogos::RespSi);
    // The exchange rate, asked for after the confirmation.
    dialogos().ResponderEntrada("900");
    F8(factura);
    EXPECT_TRUE(Mostro(dialogos(), "Genera presupuesto con precios actualizados?"));
    // The header keeps the customer, letter and section, but takes the new number and the fixed
    // clock's date. It points to its origin in remfac_c and does not inherit entry 555.
    EXPECT_EQ(Filas("SELECT tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, moneda_c, movstk_c, estado_c, codven_c, "
                    "seccio_c, remfac_c, tipcom_c, asient_c FROM CabFac WHERE tipooo_c = 'PR'",
                    {"tipooo_c", "letraa_c", "sucurs_c", "numero_c", "fecemi_c", "fecvto_c", "codcli_c", "formaa_c", "moneda_c", "movstk_c", "estado_c",
                     "codven_c", "seccio_c", "remfac_c", "tipcom_c", "asient_c"}),
              QStringList{QString("PR|A|3|20|15/04/2024|15/04/2024|%1|1|1|N|C|0|2|FC-A-3-1542|0|0").arg(perez)});
    // Un renglón por renglón de la factura con precio: el de su lista, en pesos o por la cotización; el
    // de precio 0 y el que no tiene fila en su lista quedan como se facturaron; el que no tiene precio
    // no llega.
    EXPECT_EQ(Filas("SELECT subnum_d, codart_d, sucurs_d, numero_d, fecemi_d, presde_d, tgravad_d, texento_d, tiva21_d, totall_d, estado_d, codemp_d "
                    "FROM DetFac WHERE tipooo_d = 'PR' ORDER BY subnum_d",
                    {"subnum_d", "codart_d", "sucurs_d", "numero_d", "fecemi_d", "presde_d:N", "tgravad_d:N", "texento_d:N", "tiva21_d:N", "totall_d:N",
                     "estado_d", "codemp_d"}),
              (QStringList{"1|10|3|20|15/04/2024|100.00|200.00|200.00|42.00|242.00|C|1", "2|11|3|20|15/04/2024|9000.00|9000.00|9000.00|1890.00|10890.00|C|1",
                           "3|12|3|20|15/04/2024|50.00|50.00|0.00|10.50|60.50|C|1", "5|14|3|20|15/04/2024|30.00|30.00|0.00|6.30|36.30|C|1"}));
    // Totals are the sums of the four surviving lines: net 200 + 9000 + 50 + 30 = 9280, VAT 42 +
    // 1890 + 10.50 + 6.30 = 1948.80, together 11228.80.
    EXPECT_EQ(Filas("SELECT letraa_t, numero_t, ivains_t, gravad_t, totall_t, codcli_t FROM TotFac WHERE tipooo_t = 'PR'",
                    {"letraa_t", "numero_t", "ivains_t:N", "gravad_t:N", "totall_t:N", "codcli_t"}),
              QStringList{QString("A|20|1948.80|9280.00|11228.80|%1").arg(perez)});
    EXPECT_EQ(Contador(), 21);
    // El presupuesto se muestra (sin la opción que pregunta por los precios, en el 500), con sus renglones
    // sin IVA (letra A).
    ASSERT_EQ(Vistas().size(), 1u);
    EXPECT_EQ(Vistas()[0].Numero, 500);
    EXPECT_TRUE(Vistas()[0].Preview);
    EXPECT_EQ(FilasTexto(Vistas()[0].Filas, {"tipooo_c", "numero_c", "codart_d", "presiv:N", "tipooo1_c"}),
              (QStringList{"PR|20|10|200.00|Presupuesto", "PR|20|11|9000.00|Presupuesto", "PR|20|12|50.00|Presupuesto",
                           "PR|20|14|30.00|Presupuesto"}));
}

// El IVA y el total del renglón se redondean una sola vez: 2 × 1.1785 × 21 / 100 = 0.49497 da 0.49
// (antes pasaba por 0.4950 y daba 0.50).
TEST_P(PresupuestoCtaCte, ElIvaYElTotalDelRenglonSeRedondeanUnaSolaVez) {
    // Must run before F8, which reads the price. Net is 2 × 1.1785 = 2.357, shown as 2.36; VAT
    // taken from that rounded net would be 0.4956, hence 0.50, so the unrounded net has to be
    // used. The total is 2.357 + 0.49497 = 2.85197, hence 2.85.
    basConexiones::EjecutarDirecto("UPDATE PreciosFac SET PreUnitario = 1.1785 WHERE ListaId = 1 AND ArticuloFacId = "
                                   "(SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 10)");
    dialogos().ResponderMensaje(Dialogos::RespSi);
    dialogos().ResponderEntrada("900");
    F8(factura);
    EXPECT_EQ(Filas("SELECT tgravad_d, tiva21_d, totall_d FROM DetFac WHERE tipooo_d = 'PR' AND subnum_d = 1",
                    {"tgravad_d:N", "tiva21_d:N", "totall_d:N"}),
              QStringList{"2.36|0.49|2.85"});
}

// Three attempts share one database and one recorder, so the checks at the end cover them all.
TEST_P(PresupuestoCtaCte, SinCotizacionNumericaOSinFacturaNoSeGrabaNada) {
    // Una cotización que no es un número.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    dialogos().ResponderEntrada("diez");
    F8(factura);
    EXPECT_TRUE(Mostro(dialogos(), "El valor debe ser numerico"));
    // "No" a la pregunta.
    dialogos().ResponderMensaje(Dialogos::RespNo);
    F8(factura);
    // Un recibo no tiene factura: ni la pregunta.
    dialogos().Limpiar();
    F8(recibo);
    EXPECT_TRUE(dialogos().Mostrados().empty());
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CabFac WHERE tipooo_c = 'PR'").toLongLong(), 0);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM DetFac WHERE tipooo_d = 'PR'").toLongLong(), 0);
    // Still at its initial value: an abandoned quote must not use up a number.
    EXPECT_EQ(Contador(), 20);
    EXPECT_TRUE(Vistas().empty());
}

} // namespace

// The TEST_P bodies above run only once their suite is instantiated with parameters.
ERP_INSTANCIAR_MOTORES(PresupuestoCtaCte);

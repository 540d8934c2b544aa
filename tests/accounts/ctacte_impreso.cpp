// El resumen de cuenta impreso (150, 156, 194 y la exportación en PDF), sus variantes (199, 197, los
// totales por detalle del 161) y la ventana de progreso del resumen de todas las partes.
#include "ctacte_prueba.h"
#include "ExportadoPrueba.h"
#include "IvaPrueba.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "reports/ProveedoresReporte.h"
#include "reports/clsReportServer.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include <QDir>
#include <QFile>

namespace {

// Each case works on three parties and the period D to H, which the expected report headers show
// as 01/03/2024 to 31/03/2024. Row tests call the Filas methods and compare the recordset as text.
// Report tests run the printing method inside Pedidos, which hands back the report requests made,
// so number, header values and rows can be checked. Cases take a parameter from the list given at
// the end of the code.
class ImpresoCtaCte : public PruebaCtaCte {
protected:
    // These hold ClienteId values, not account numbers. The account numbers are 15, 16 and 17, and
    // the two are not interchangeable: most calls here take the id, while the PDF file name and
    // the queries by account range take the number.
    qint64 perez = 0, gomez = 0, ruiz = 0;
    void SetUp() override {
        // The base fixture has to be set up before the first crearCliente, because the parties are
        // stored through what it prepares.
        PruebaCtaCte::SetUp();
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15).columna("Email", "perez@correo.com"));
        gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(16));
        ruiz = crearCliente(ClientePrueba("RUIZ LUIS").nro(17));
    }
    // Perez: una factura anterior que vence el primer día (se lista, no va al saldo inicial), una
    // anterior ya vencida (saldo inicial), una nota de crédito del período y una factura cancelada.
    void CuentaPerez() {
        // The due date equals D, the first day of the period. That boundary is what puts the row
        // in the list: the invoice below was also issued in February, but it fell due on 20/02 and
        // goes into the opening balance as 40.
        fila(perez, "10/02/2024").vence("01/03/2024").debe(1000).numero("A", 1, 10);
        fila(perez, "05/02/2024").vence("20/02/2024").debe(40).numero("A", 1, 9);
        fila(perez, "15/03/2024").haber(30).tipo(12).detalle("DEVOLUCION").numero("A", 1, 11);
        // Cancelled, yet dated inside the period and due on 01/03. If it were still open it would
        // earn 500 × 0.1 % × 30 days = 15.00 of interest, so an expected 0.00 proves that
        // cancelled rows earn none.
        fila(perez, "12/03/2024").vence("01/03/2024").debe(500).cancelado().numero("A", 1, 12);
    }
    // Builds the smallest request: one party and the period, with the other options left at their
    // defaults. A parte of 0 asks for all parties. Cases switch on the one option they are about,
    // so a changed default would show up across many of them.
    static clsCtaCte::PedidoImpreso Pedido(qint64 parte) {
        clsCtaCte::PedidoImpreso p;
        p.lngClienteid = parte;
        p.dteDesde = D;
        p.dtehasta = H;
        return p;
    }
};

// The opening balance of 40 is repeated as a column on the three rows and does not come as a row
// of its own. Interest runs from the due date to H on open rows: 1000 × 0.1 % × 30 days, from
// 01/03 to 31/03, gives 30.00. The credit note has no due date and gets 0.00.
TEST_P(ImpresoCtaCte, LasFilasLlevanElSaldoInicialUnaVezYElInteresDeLoVencidoAbierto) {
    CuentaPerez();
    clsCtaCte cc;
    clsCtaCte::PedidoImpreso p = Pedido(perez);
    p.sngInteres = 3;   // 3 % por mes: 0,1 % por día
    // The request is passed as a variable because the call writes back into it: sngInteres goes in
    // as a monthly 3 and comes out as a daily 0.1. Reusing the same request for a second call
    // would therefore start from the daily rate.
    Recordset rs = cc.FilasResumenImpreso(p);
    EXPECT_DOUBLE_EQ(p.sngInteres, 0.1);
    EXPECT_EQ(Filas(rs, {"Comprobante", "Articulo", "Debe:N", "Haber:N", "SaldoIni:N", "Interes:N", "Cancelado"}),
              (QStringList{"A 0001-00000010|FACTURA|1000.00|0.00|40.00|30.00|0",
                           "A 0001-00000012|FACTURA|500.00|0.00|40.00|0.00|1",
                           "A 0001-00000011|DEVOLUCION|0.00|30.00|40.00|0.00|0"}));
    // Las columnas que leen las rutinas del 150 y del 161.
    rs.MoveFirst();
    // The period, the account number and the party id travel on the rows themselves, so the report
    // routines can read them without the request. The row checked is the first one, A
    // 0001-00000010.
    EXPECT_EQ(rs.Valor("dteHasta").toDateTime().date(), H);
    EXPECT_EQ(rs.Valor("dtedesde").toDateTime().date(), D);
    EXPECT_EQ(rs.Valor("NroCtaCte").toLongLong(), 15);
    EXPECT_EQ(rs.Valor("Clienteid").toLongLong(), perez);
    // The first row is due on 01/03, before H. A due date is left null in that case, so a reader
    // of the column must cope with null even for an invoice that has one stored.
    EXPECT_TRUE(rs.Valor("fvto").isNull()) << "vence antes del fin del período";
}

// Runs one set of rows through each option in turn and compares both the selection and its order.
// The opening balance is part of the comparison because some options drop it: filtering by type,
// asking for what is not yet due and asking for dollars give 0.00, while the others keep the 40.
TEST_P(ImpresoCtaCte, CadaPedidoCambiaLasFilasComoDice) {
    CuentaPerez();
    fila(perez, "20/03/2024").vence("30/04/2024").debe(70).numero("A", 1, 13);
    // A rate of 400 turns 2000 pesos into 5.00 in the dollar case. The next row has a rate of 1,
    // which counts as pesos and is left out there, as are the rows stored without a rate.
    fila(perez, "22/03/2024").debe(2000).cotizacion(400).numero("A", 1, 14);
    fila(perez, "23/03/2024").debe(80).cotizacion(1).numero("A", 1, 15);
    // The request is a function and not a value, so a case states just the fields it changes on
    // top of the common request.
    struct Caso {
        const char* nombre;
        std::function<void(clsCtaCte::PedidoImpreso&)> pedido;
        QStringList filas;   // Comprobante|Debe|SaldoIni
    };
    // Default order is by date. By due date, the rows without one come first, in date order (11,
    // 14, 15), then the two due on 01/03, then the one due on 30/04. With cancelled rows first, 12
    // moves to the top and the rest keep their date order. The type filter is text with a leading
    // space, such as " 12".
    const std::vector<Caso> casos = {
        {"todo", [](clsCtaCte::PedidoImpreso&) {},
         {"A 0001-00000010|1000.00|40.00", "A 0001-00000012|500.00|40.00", "A 0001-00000011|0.00|40.00",
          "A 0001-00000013|70.00|40.00", "A 0001-00000014|2000.00|40.00", "A 0001-00000015|80.00|40.00"}},
        {"solo pendientes", [](clsCtaCte::PedidoImpreso& p) { p.blnpendiente = true; },
         {"A 0001-00000010|1000.00|40.00", "A 0001-00000011|0.00|40.00", "A 0001-00000013|70.00|40.00",
          "A 0001-00000014|2000.00|40.00", "A 0001-00000015|80.00|40.00"}},
        {"un tipo: sin saldo inicial", [](clsCtaCte::PedidoImpreso& p) { p.strFiltro = " 12"; }, {"A 0001-00000011|0.00|0.00"}},
        {"a vencer: sin saldo inicial", [](clsCtaCte::PedidoImpreso& p) { p.Avencer = true; }, {"A 0001-00000013|70.00|0.00"}},
        {"vencido", [](clsCtaCte::PedidoImpreso& p) { p.Vencido = true; }, {"A 0001-00000010|1000.00|40.00", "A 0001-00000012|500.00|40.00"}},
        {"en dólares: cotización ni 0 ni 1", [](clsCtaCte::PedidoImpreso& p) { p.blnDolar = true; }, {"A 0001-00000014|5.00|0.00"}},
        {"por vencimiento", [](clsCtaCte::PedidoImpreso& p) { p.vencimiento = true; },
         {"A 0001-00000011|0.00|40.00", "A 0001-00000014|2000.00|40.00", "A 0001-00000015|80.00|40.00", "A 0001-00000010|1000.00|40.00",
          "A 0001-00000012|500.00|40.00", "A 0001-00000013|70.00|40.00"}},
        {"cancelados primero", [](clsCtaCte::PedidoImpreso& p) { p.Cancelado = true; },
         {"A 0001-00000012|500.00|40.00", "A 0001-00000010|1000.00|40.00", "A 0001-00000011|0.00|40.00",
          "A 0001-00000013|70.00|40.00", "A 0001-00000014|2000.00|40.00", "A 0001-00000015|80.00|40.00"}},
    };
    // A new object and a new request are made for each case, since the call can alter the request
    // and an option left on would change the cases that follow.
    for (const Caso& c : casos) {
        clsCtaCte cc;
        clsCtaCte::PedidoImpreso p = Pedido(perez);
        c.pedido(p);
        EXPECT_EQ(Filas(cc.FilasResumenImpreso(p), {"Comprobante", "Debe:N", "SaldoIni:N"}), c.filas) << c.nombre;
    }
}

// A party with a balance but no rows in the period gets one filler row of type 0, but just when
// that party was asked for by itself. Once several parties are asked for, the filler is dropped,
// even if the result is then empty. The query by account numbers, tested further down, keeps the
// filler rows among the others.
TEST_P(ImpresoCtaCte, LasFilasSinMovimientosSoloCuandoSonTodoElResultado) {
    // Gomez no tiene filas del período pero sí saldo; Ruiz nada.
    fila(gomez, "10/01/2024").debe(250);
    clsCtaCte cc;
    clsCtaCte::PedidoImpreso una = Pedido(gomez);
    EXPECT_EQ(Filas(cc.FilasResumenImpreso(una), {"Cliente", "Articulo", "SaldoIni:N", "TipoComprobanteId"}),
              QStringList{"GOMEZ ANA|SIN MOVIMIENTOS|250.00|0"});
    // Con otra parte con filas, las de sin movimientos no salen.
    CuentaPerez();
    clsCtaCte::PedidoImpreso todas = Pedido(0);
    const QStringList filas = Filas(cc.FilasResumenImpreso(todas), {"Cliente", "Articulo"});
    EXPECT_EQ(filas.size(), 3);
    EXPECT_FALSE(filas.join(',').contains("SIN MOVIMIENTOS"));
    // Solo partes sin movimientos (varias): nada.
    clsCtaCte::PedidoImpreso vacio = Pedido(0);
    // In 2030 both Gomez and Perez have earlier balances and no rows, so there are two candidates
    // for a filler row. Zero rows shows that asking for all parties does not bring them.
    vacio.dteDesde = QDate(2030, 1, 1);
    vacio.dtehasta = QDate(2030, 1, 31);
    EXPECT_EQ(cc.FilasResumenImpreso(vacio).RecordCount(), 0);
    // La opción que las omite.
    Opciones::Activar("optOmitStatementWithoutMovements");
    clsCtaCte::PedidoImpreso otra = Pedido(gomez);
    EXPECT_EQ(cc.FilasResumenImpreso(otra).RecordCount(), 0);
}

// The choice of report depends on the request: the spreadsheet flag sends one or all parties to
// 194, otherwise one party goes to 150 and all go to 156. Dollars keep 150 and add labels to the
// header.
TEST_P(ImpresoCtaCte, UnaParteVaAl150TodasAl156LaPlanillaAl194) {
    CuentaPerez();
    fila(gomez, "11/03/2024").debe(10);
    struct Caso {
        const char* nombre;
        qint64 parte;
        bool excel, dolar;
        int reporte;
    };
    // The dollar case stays last because it inserts another row for Perez, which the earlier cases
    // must not find.
    for (const Caso& c : {Caso{"una parte", perez, false, false, 150}, Caso{"todas", 0, false, false, 156},
                          Caso{"planilla de una", perez, true, false, 194}, Caso{"planilla de todas", 0, true, false, 194},
                          Caso{"en dólares", perez, false, true, 150}}) {
        // Without a row that has a real exchange rate the dollar selection would be empty,
        // ResumenImpreso would return false and no request would reach the checks below.
        if (c.dolar) fila(perez, "21/03/2024").debe(800).cotizacion(400);
        const auto pedidos = Pedidos([&] {
            clsCtaCte cc;
            clsCtaCte::PedidoImpreso p = Pedido(c.parte);
            p.Excel = c.excel;
            p.blnDolar = c.dolar;
            p.sngInteres = 3;
            p.email = "perez@correo.com";
            EXPECT_TRUE(cc.ResumenImpreso(p)) << c.nombre;
        });
        ASSERT_EQ(pedidos.size(), 1u) << c.nombre;
        const PedidoReporte& r = pedidos[0];
        EXPECT_EQ(r.Numero, c.reporte) << c.nombre;
        EXPECT_EQ(r.Llamada, "ShowReportRS") << c.nombre;
        EXPECT_TRUE(r.Preview);
        EXPECT_EQ(r.Emails, "perez@correo.com");
        // The header receives the daily rate, 3 / 30 = 0.1, not the monthly one that was asked
        // for. The comparison has a tolerance, so a value kept with less precision than a double
        // still passes.
        EXPECT_NEAR(r.Valor("Alta")->toDouble(), 0.1, 1e-6);
        EXPECT_EQ(r.Valor("FLDDESDE1")->toString(), "01/03/2024");
        EXPECT_EQ(r.Valor("FLDFIN1")->toString(), "31/03/2024");
        EXPECT_EQ(r.Valor("FLDFecha")->toString(), "15/04/2024 10:30:00");
        EXPECT_EQ(r.Valor("fldpenagro")->toString(), "0.00");
        // The dollar labels must be absent, not merely blank, in a pesos report, hence the check
        // for has_value instead of a comparison of text.
        EXPECT_EQ(r.Valor("lbldolar").has_value(), c.dolar) << c.nombre;
        if (c.dolar) {
            EXPECT_EQ(r.Valor("lbldolar")->toString(), "E N  D O L A R E S ");
            for (const char* d : {"D1", "D2", "D3"}) EXPECT_EQ(r.Valor(d)->toString(), "U$S");
        }
    }
}

// An empty result makes ResumenImpreso return false and request no report. On screen it also shows
// a notice. With blnEnviar the notice is skipped, so a run over many accounts would not stop at
// each empty one.
TEST_P(ImpresoCtaCte, SinFilasAvisaSalvoAlExportarYElArchivoNombraElMesAnterior) {
    clsCtaCte cc;
    EXPECT_TRUE(Pedidos([&] {
                    clsCtaCte::PedidoImpreso p = Pedido(0);
                    p.dteDesde = QDate(2030, 1, 1);
                    p.dtehasta = QDate(2030, 1, 31);
                    EXPECT_FALSE(cc.ResumenImpreso(p));
                }).empty());
    EXPECT_EQ(dialogos().Textos(), QStringList{"No hay registros para mostrar"});
    // The notice from the first half has to be cleared, or the check that the export shows nothing
    // would find it and fail.
    dialogos().Limpiar();
    // With this option a party without movements gets no filler row, so the export for Ruiz is
    // certain to meet an empty result.
    Opciones::Activar("optOmitStatementWithoutMovements");
    clsCtaCte::PedidoImpreso p = Pedido(ruiz);
    p.blnEnviar = true;
    EXPECT_FALSE(cc.ResumenImpreso(p));
    EXPECT_TRUE(dialogos().Textos().isEmpty());

    // El 10 de abril de 2025 la cuenta 1234 se exporta con el nombre de marzo.
    const QString archivo = clsCtaCte::ArchivoResumenPDF(1234, QDate(2025, 4, 10));
    EXPECT_TRUE(archivo.endsWith("/ExportarPDF/1234_marzo2025.pdf")) << archivo.toStdString();
    EXPECT_TRUE(archivo.startsWith(Entorno::CarpetaDatos()));
    // The previous month of January belongs to the previous year: 1 January 2025 must give
    // diciembre2024, so month and year have to be moved back together.
    EXPECT_TRUE(clsCtaCte::ArchivoResumenPDF(7, QDate(2025, 1, 1)).endsWith("/7_diciembre2024.pdf"));
}

// An export must not leave an older PDF under the name of the new one. The old file is removed
// even if nothing new gets written, so a file found there afterwards can be taken as the result of
// the latest run.
TEST_P(ImpresoCtaCte, ExportarEscribeElPdfDeLaCuentaYBorraElDeAntes) {
    CuentaPerez();
    // The name is built from account number 15, not from the id in perez, and from the clock of
    // the environment, which the expected headers show as 15/04/2024. The export has to arrive at
    // the same path by itself.
    const QString archivo = clsCtaCte::ArchivoResumenPDF(15, Entorno::Ahora().date());
    QDir().mkpath(QFileInfo(archivo).absolutePath());
    {
        // The inner block ends the life of the QFile, which closes it and flushes the text before
        // the export tries to delete the file. On Windows an open handle could prevent the
        // deletion.
        QFile viejo(archivo);
        ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
        viejo.write("viejo");
    }
    const auto pedidos = Pedidos([&] {
        clsCtaCte cc;
        clsCtaCte::PedidoImpreso p = Pedido(perez);
        p.blnEnviar = true;
        cc.ResumenImpreso(p);
    });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Llamada, "ExportReport");
    EXPECT_EQ(pedidos[0].Numero, 150);
    EXPECT_EQ(pedidos[0].Tipo, "PDF");
    EXPECT_EQ(pedidos[0].Archivo, archivo);
    // El grabador no escribe: el archivo viejo ya no está (no se confunde con el de esta corrida).
    EXPECT_FALSE(QFile::exists(archivo));
}

// Adds up debits minus credits per account and discards the rows up to and including the last one
// that brings the balance to zero. Account 2 goes 50, 0, 70, so F3 alone remains. Account 1 ends
// at 0 and disappears. Account 3 goes 20, 15 without touching zero and keeps both rows.
TEST_P(ImpresoCtaCte, LaHistoriaAbiertaDejaLoQueSigueAlUltimoCero) {
    // Tres cuentas: saldada en su última fila, saldada a mitad, nunca saldada.
    Recordset rs = PruebaReportes::Filas({"NroCtaCte:I", "Cliente", "Debe:N", "Haber:N", "Articulo"},
                                         {{1, "C SALDADA", 100, 0, "F1"}, {1, "C SALDADA", 0, 100, "R1"},
                                          {2, "A MITAD", 50, 0, "F2"}, {2, "A MITAD", 0, 50, "R2"}, {2, "A MITAD", 70, 0, "F3"},
                                          {3, "B ABIERTA", 20, 0, "F4"}, {3, "B ABIERTA", 0, 5, "R4"}});
    // This one is static and works on a recordset handed to it, so the case needs no stored rows.
    // It also supplies SaldoIni and SaldoAnt, which the input lacks, and both are 0.00 because
    // what remains starts from a settled balance.
    Recordset r = clsCtaCte::RehacerHistoriaAbierta(rs);
    EXPECT_EQ(Filas(r, {"Cliente", "Articulo", "Debe:N", "SaldoIni:N", "SaldoAnt:N"}),
              (QStringList{"A MITAD|F3|70.00|0.00|0.00", "B ABIERTA|F4|20.00|0.00|0.00", "B ABIERTA|R4|0.00|0.00|0.00"}));
}

// The three invoices date from January, so their own dates would place none of them in the period.
// With blnAplicacion the FAplica date decides instead, against its own pair of limits, dtedesdeA
// and dtehastaA.
TEST_P(ImpresoCtaCte, ElSaldoInicialPorFechaDeAplicacion) {
    fila(perez, "10/01/2024").debe(300).columna("FAplica", QDateTime(QDate(2024, 2, 10), QTime(0, 0)));
    fila(perez, "12/01/2024").debe(45).columna("FAplica", QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    fila(perez, "12/01/2024").debe(99).cancelado().columna("FAplica", QDateTime(QDate(2024, 2, 5), QTime(0, 0)));
    clsCtaCte cc;
    clsCtaCte::PedidoImpreso p = Pedido(perez);
    // The 45 counts twice, as a listed row and inside the opening balance: 300 + 45 = 345, since
    // the balance runs to the end of the application range and not to its start. The 99 is
    // cancelled and enters neither.
    p.blnAplicacion = true;
    p.dtedesdeA = D;
    p.dtehastaA = H;
    // Se listan las aplicadas en el período; el saldo inicial suma las no canceladas aplicadas antes del fin.
    EXPECT_EQ(Filas(cc.FilasResumenImpreso(p), {"Debe:N", "SaldoIni:N"}), QStringList{"45.00|345.00"});
}

// Adds debits minus credits by detail, going by the date of the movement alone. The credit note
// gives -30.00 and the March invoice 500.00, although it is cancelled. The 1000 and the 40 are
// dated in February and stay out, so these totals need not match the rows of the statement.
TEST_P(ImpresoCtaCte, LosTotalesPorDetalleSonElProveedorDelSubreporte) {
    // La factura anterior que vence el primer día se lista en el resumen pero no suma acá.
    CuentaPerez();
    ASSERT_TRUE(ProveedoresReporte::Hay(ProveedoresReporte::ResumenTipoComprobante));
    // Goes through the report provider, as the subreport does, which checks both that the provider
    // is registered and that it takes its parameters in this order: party, from, to, and a final
    // 0.
    Recordset rs = ProveedoresReporte::Pedir(ProveedoresReporte::ResumenTipoComprobante, {perez, QDateTime(D, QTime(0, 0)), QDateTime(H, QTime(0, 0)), 0});
    EXPECT_EQ(Filas(rs, {"Detalle", "Importe:N"}), (QStringList{"DEVOLUCION|-30.00", "FACTURA|500.00"}));
    clsCtaCte cc;
    // A party without movements still gives one row, with a blank detail and 0.00, instead of an
    // empty recordset.
    EXPECT_EQ(Filas(cc.getResumenTipoComprobante(gomez, D, H, 0), {"Detalle", "Importe:N"}), QStringList{"|0.00"});
}

// Shows each row in both currencies. The credit of 2000 at 400 becomes -5.00 dollars, and the
// debit at a rate of 1 has no dollar side, so it shows 0.00. The opening balances follow the same
// rule: 800 + 300 = 1100 pesos, but 800 / 400 = 2 dollars.
TEST_P(ImpresoCtaCte, PesosYDolares) {
    fila(perez, "10/03/2024").haber(2000).cotizacion(400).tipo(12);
    fila(perez, "11/03/2024").debe(500).cotizacion(1);
    fila(perez, "05/02/2024").debe(800).cotizacion(400);   // saldo inicial: 800 y 2 dólares
    fila(perez, "06/02/2024").debe(300).cotizacion(1);     // saldo inicial en pesos, no en dólares
    clsCtaCte cc;
    EXPECT_EQ(Filas(cc.FilasResumenDolarPesos(perez, D, H, false, " 0", false, false), {"Importe:N", "ImporteD:N", "SaldoIni:N", "SaldoIniD:N"}),
              (QStringList{"-2000.00|-5.00|1100.00|2.00", "500.00|0.00|1100.00|2.00"}));
    const auto pedidos = Pedidos([&] { EXPECT_TRUE(cc.getResumenDolarPesos(perez, D, H, false, " 0", false, false)); });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 199);
}

// Each document comes as a row of class 1, followed by the payments applied to it as rows of class
// 2. Invoice 20 is thus followed by 100 and 200. Invoice 21 stands alone because its one
// application is marked ANULADO, and invoice 22 because it has none.
TEST_P(ImpresoCtaCte, ElDetalleDeAplicacion) {
    qint64 factura = 0, anulada = 0, otra = 0;
    // The third argument receives the id of the new row. The application lines need it, since they
    // refer to the account row by id and not by document number.
    fila(perez, "05/03/2024", &factura).debe(300).numero("A", 1, 20);
    fila(perez, "06/03/2024", &anulada).debe(50).numero("A", 1, 21);
    fila(perez, "07/03/2024", &otra).debe(10).numero("A", 1, 22);
    fila(perez, "08/03/2024").haber(20).tipo(2).numero("", 1, 5);   // un recibo que nada aplica: no sale
    // La factura aplicada por dos pagos; la otra con su única línea anulada.
    auto aplicacion = [&](qint64 ctacte, const char* fecha, int nro, const Importe& importe, const char* detalle) {
        const qint64 ap = crearFila("AplicacionesPago", "AplicacionPagoId", {{"ClienteId", perez}});
        crearFila("AplicacionesPagoDetalle", "AplicacionPagoDetalleId",
                  {{"AplicacionPagoId", ap}, {"MoNumero", ctacte}, {"MoCliente", 15}, {"Debe", QVariant::fromValue(importe)}, {"Haber", 0},
                   {"Saldo", 0}, {"Detalle", detalle}});
        const qint64 caja = Caja(2, perez, fecha, 1, nro);
        // The cash movement is created without its application, so the link is added afterwards.
        // Without it the payment would not be tied to the invoice. The parameters are bound by
        // position: first the application, then the movement.
        basConexiones::EjecutarDirecto("UPDATE MovCaja SET AplicacionPagoId = ? WHERE MovCajaId = ?", {ap, caja});
    };
    aplicacion(factura, "10/03/2024", 1, 100, "");
    aplicacion(factura, "12/03/2024", 2, 200, "");
    aplicacion(anulada, "12/03/2024", 3, 50, "ANULADO");
    clsCtaCte cc;
    EXPECT_EQ(Filas(cc.FilasResumenAplicacion(D, H, perez), {"Clase", "Debe:N", "Haber:N"}),
              (QStringList{"1|300.00|0.00", "2|0.00|100.00", "2|0.00|200.00", "1|50.00|0.00", "1|10.00|0.00"}));
    const auto pedidos = Pedidos([&] { cc.GetResumenAplicacion(D, H, perez); });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 197);
    EXPECT_EQ(pedidos[0].Valor("flddesde1")->toString(), "01/03/2024");
    EXPECT_EQ(pedidos[0].Valor("fldfin1")->toString(), "31/03/2024");
}

// El resumen del detalle de artículos (150) sobre CtaCte1: las filas de la parte del período y las
// anteriores que vencen desde su comienzo, el detalle recortado o el nombre del tipo, y el saldo
// inicial de CtaCte99. Sin filas no muestra nada.
TEST_P(ImpresoCtaCte, ElResumenDelDetalleDeArticulosLeeCtaCte1YElSaldoDeCtaCte99) {
    // Writes one row straight into the named table, because the fila helper takes no table name. A
    // dh of 1 makes the amount a debit and 0 a credit. A null vence leaves Fvto out of the insert.
    auto uno = [&](const char* tabla, qint64 parte, const char* fecha, const char* vence, int dh, int importe, int tipo,
                   const QVariant& detalle, int nro) {
        QMap<QString, QVariant> m{{"ClienteId", parte}, {"Fecha", QDateTime(Dia(fecha), QTime(0, 0))}, {"DH", dh},
                                  {"Importe", QVariant::fromValue(Importe(importe))}, {"TipoComprobanteId", tipo}, {"Detalle", detalle},
                                  {"Letra", "A"}, {"Prefijo", 3}, {"Nro", nro}, {"Cancelado", 0}};
        if (vence) m["Fvto"] = QDateTime(Dia(vence), QTime(0, 0));
        crearFila(QString::fromLatin1(tabla), QStringLiteral("CtaCteId"), m);
    };
    // The trailing spaces are part of the test: the detail must come out as "ALAMBRE 5 KG". The
    // next row has a null detail and must show the name of its type, NOTA DE CREDITO, instead.
    uno("CtaCte1", perez, "10/03/2024", nullptr, 1, 100, 5, QStringLiteral("ALAMBRE 5 KG   "), 7);
    uno("CtaCte1", perez, "20/02/2024", "15/04/2024", 0, 40, 12, QVariant(), 6);   // anterior que vence después: entra
    uno("CtaCte1", perez, "20/02/2024", "28/02/2024", 1, 70, 5, QVariant(), 5);     // anterior vencida: no
    uno("CtaCte1", perez, "02/04/2024", nullptr, 1, 80, 5, QVariant(), 8);          // después del período: no
    uno("CtaCte1", gomez, "10/03/2024", nullptr, 1, 90, 5, QVariant(), 9);          // otra parte: no
    // The opening balance is debits minus credits of the rows before D that are not due in the
    // period: 500 - 120 = 380. Counting the 300 or the 200 below would give 680 or 580, so a wrong
    // limit shows up in the figure.
    uno("CtaCte99", perez, "10/02/2024", nullptr, 1, 500, 5, QVariant(), 1);        // saldo inicial
    uno("CtaCte99", perez, "12/02/2024", nullptr, 0, 120, 12, QVariant(), 2);       // saldo inicial (crédito)
    uno("CtaCte99", perez, "11/02/2024", "10/03/2024", 1, 300, 5, QVariant(), 3);   // vence en el período: no
    uno("CtaCte99", perez, "05/03/2024", nullptr, 1, 200, 5, QVariant(), 4);        // del período: no
    clsCtaCte cc;
    const auto pedidos = Pedidos([&] { EXPECT_TRUE(cc.GetResumenCtaFecha99(perez, D, H)); });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 150);
    EXPECT_TRUE(pedidos[0].Preview);
    // This path sends no header values at all, unlike ResumenImpreso, which sends the period and
    // the print date. The 150 must therefore manage without them.
    EXPECT_TRUE(pedidos[0].Valores.empty()) << "sin datos de encabezado";
    // The side of the amount that does not apply comes empty here, not as 0.00, and the document
    // number has no letter or leading zeros. The older row that falls due later is first because
    // the order is by date.
    EXPECT_EQ(Filas(pedidos[0].Filas, {"NroCtaCte", "Cliente", "Comprobante", "Articulo", "Debe:N", "Haber:N", "AVencer", "SaldoIni:N"}),
              (QStringList{"15|PEREZ JUAN|3-6|NOTA DE CREDITO||40.00|1|380.00", "15|PEREZ JUAN|3-7|ALAMBRE 5 KG|100.00||1|380.00"}));
    // Sin filas en el período: nada.
    EXPECT_TRUE(Pedidos([&] { EXPECT_FALSE(cc.GetResumenCtaFecha99(ruiz, D, H)); }).empty());
}

// Outside the agreement installations the method still returns a recordset with its columns and no
// rows, so code that looks up MONEDA finds the column even when there is nothing to read.
TEST_P(ImpresoCtaCte, LosComprobantesDeCanjeFueraDeLosConveniosVienenVacios) {
    clsCtaCte cc;
    Recordset rs = cc.getResumenComprobanteCanje(perez, D, H, 0);
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_GE(rs.Indice("MONEDA"), 0);
}

TEST_P(ImpresoCtaCte, TodasLasPartesCanceladoEnLaVentanaDeProgresoNoImprimeNada) {
    // There must be something to print, otherwise an empty result would explain the missing report
    // just as well as the cancellation. Taking every 40th of 2000 parties gives 50 rows, with
    // amounts from 10 to 1970.
    const QList<qint64> partes = crearClientes(2000, ClientePrueba("PARTE").nro(1000));
    for (int i = 0; i < partes.size(); i += 40) fila(partes[i], "10/03/2024").debe(10 + i);
    Progreso::Guion g;
    g.demorarLecturaMs = 400;   // la lectura no termina antes de que la ventana atienda sus eventos
    // The cancellation at 100 ms falls well within the 400 ms of the delayed read. If it came
    // after the read, the case would depend on the speed of the machine.
    g.cancelarEnLecturaTrasMs = 100;
    // The progress window gets a pointer to a local variable, so it must be reset to null before g
    // goes out of scope. It also keeps the script from acting on later cases.
    Progreso::Guionar(&g);
    const auto pedidos = Pedidos([&] {
        clsCtaCte cc;
        clsCtaCte::PedidoImpreso p = Pedido(0);
        EXPECT_FALSE(cc.ResumenImpreso(p));
    });
    Progreso::Guionar(nullptr);
    EXPECT_TRUE(pedidos.empty());
    // Three things tell a real cancellation apart: the flag was set, the window went round its
    // event loop at least three times during the read, and no notice appeared. Cancelling is not
    // treated as finding no rows, which would have shown "No hay registros para mostrar".
    EXPECT_TRUE(g.cancelado);
    EXPECT_GE(g.vueltasEnLectura, 3);
    EXPECT_EQ(g.titulos, QStringList{"Resumen de Cuenta"});
    EXPECT_TRUE(dialogos().Textos().isEmpty());
}

// Compares the printed text of the whole report with a stored file, so a change in layout, number
// format or order makes it fail. If the change is wanted, the stored file has to be updated with
// it.
TEST_P(ImpresoCtaCte, ElTextoDel150Y156) {
    CuentaPerez();
    fila(gomez, "11/03/2024").debe(10).numero("B", 2, 7);
    for (const int numero : {150, 156}) {
        clsCtaCte cc;
        clsCtaCte::PedidoImpreso p = Pedido(numero == 150 ? perez : 0);
        // FilasResumenImpreso returns rows without a header, so the three header fields are given
        // by hand. The print date is a fixed text, which keeps the result the same on any day.
        const QStringList texto = ExportadoTxt(carpeta(), numero, cc.FilasResumenImpreso(p),
                                               {{"FLDDESDE1", "01/03/2024"}, {"FLDFIN1", "31/03/2024"}, {"FLDFecha", "15/04/2024 10:30:00"}});
        EXPECT_EQ(texto, PruebaReportes::TextoEsperado(QStringLiteral("tests/accounts/esperados/%1.txt").arg(numero)))
            << texto.join('\n').toStdString();
    }
}

// Joins the rows of two databases into one statement, matching the party by account number, 15,
// and not by ClienteId. Both opening balances are added, 40 + 60 = 100, and the sum goes on every
// row, whichever database it came from.
TEST_P(ImpresoCtaCte, ElUnificadoSumaLaCompaneraYOrdenaPorFechaDeCarga) {
    const QString companera = QStringLiteral("durirodoriruv");
    basConexiones::RegistrarBase(companera, "empresa");
    crearFila(QStringLiteral("TiposComprobantes"), QStringLiteral("TipoComprobanteId"), {{"TipoComprobanteId", 5}, {"Nombre", "FACTURA"}}, companera);
    // Another party goes in first so that Perez need not have the same ClienteId in both
    // databases. A join by id instead of account number could then be noticed.
    crearCliente(ClientePrueba("OTRA PARTE").nro(900).en(companera));
    const qint64 otra = crearCliente(ClientePrueba("PEREZ JUAN").nro(15).en(companera));
    fila(perez, "05/02/2024").debe(40);                                                     // saldo inicial de la empresa
    fila(otra, "06/02/2024", nullptr, companera).debe(60);                                 // y de la compañera
    fila(perez, "10/03/2024").debe(100).numero("A", 1, 1).carga("12/03/2024");
    fila(otra, "11/03/2024", nullptr, companera).debe(200).numero("B", 2, 2).carga("01/03/2024");
    // The load dates run opposite to the movement dates: the invoice of 11/03 was loaded on 01/03
    // and the one of 10/03 on 12/03. Switching the flag must therefore reverse the two rows, which
    // could not be seen if both dates agreed.
    for (const bool carga : {false, true}) {
        const auto pedidos = Pedidos([&] {
            clsCtaCte cc;
            double interes = 0;
            EXPECT_TRUE(cc.getResumenCtaImpresoUni(15, D, H, false, " 0", Importe(), 999, 0, false, false, false, false, false, interes, carga,
                                                   false, false));
        });
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_EQ(pedidos[0].Numero, 150);
        const QStringList esperado = carga ? QStringList{"B 0002-00000002|200.00|100.00", "A 0001-00000001|100.00|100.00"}
                                           : QStringList{"A 0001-00000001|100.00|100.00", "B 0002-00000002|200.00|100.00"};
        EXPECT_EQ(Filas(pedidos[0].Filas, {"Comprobante", "Debe:N", "SaldoIni:N"}), esperado);
    }
}

TEST_P(ImpresoCtaCte, ElTextoDeLosDemasImpresos) {
    CuentaPerez();
    // Adds a movement with an exchange rate, so the dollar columns of the 199 have a figure to
    // print: 2000 / 400 = 5, as a credit.
    fila(perez, "20/03/2024").haber(2000).cotizacion(400).tipo(12).numero("A", 1, 30);
    basConexiones::EjecutarDirecto("UPDATE Parametros SET FIniBalance = ?", {QDateTime(QDate(2024, 1, 1), QTime(0, 0))});
    // AbrirRs comes after the UPDATE so that the system data opened here can carry the new start
    // of the balance period.
    Sistema().AbrirRs();
    crearFila("ONCCAEspecies", "ONCCAEspecieId", {{"ONCCAEspecieId", 23}, {"Nombre", "SOJA"}});
    crearFila("Boletos", "BoletoId", {{"ProductorId", perez}, {"Prefijo", 1}, {"Nro", 77}, {"fecha", QDateTime(QDate(2024, 6, 1), QTime(0, 0))},
                                      {"onccaespecieid", 23}, {"kilos", 1000}, {"pizarra", QVariant::fromValue(Importe::DesdeTexto("0.25"))},
                                      {"Produccion", 1}});
    // The 88 gets a single row with the account number, and its figures go in as ready-made header
    // texts. For this report the case checks the printed layout, not the calculation.
    Recordset rotacion = PruebaReportes::Filas({"NroCtaCte:I"}, {{15}});
    clsCtaCte cc;
    clsCtaCte::PedidoImpreso p = Pedido(perez);
    struct Caso {
        int numero;
        Recordset filas;
        std::vector<std::pair<const char*, const char*>> valores;
    };
    const std::vector<Caso> casos = {
        {194, cc.FilasResumenImpreso(p), {{"FLDDESDE1", "01/03/2024"}, {"FLDFIN1", "31/03/2024"}, {"FLDFecha", "15/04/2024 10:30:00"}}},
        {199, cc.FilasResumenDolarPesos(perez, D, H, false, " 0", false, false),
         {{"FLDDESDE1", "01/03/2024"}, {"FLDFIN1", "31/03/2024"}, {"FLDFecha", "15/04/2024 10:30:00"}}},
        {197, cc.FilasResumenAplicacion(D, H, perez), {{"flddesde1", "01/03/2024"}, {"fldfin1", "31/03/2024"}, {"fldFecha", "15/04/2024 10:30:00"}}},
        {225, cc.FilasFuturo(perez, H), {{"lblcli", "15-PEREZ JUAN"}}},
        {88, rotacion, {{"fldnroctacte", "15"}, {"fldnombre", "PEREZ JUAN"}, {"flddesde", "01/03/2024"}, {"fldhasta", "31/03/2024"},
                        {"fld19", "1,510.00"}, {"fld20", "0.00"}, {"fld21", "1,510.00"}, {"fld22", "1,500.00"}, {"fld23", "1.01"},
                        {"fld24", "30"}, {"fld26", "31"}}},
    };
    for (const Caso& c : casos) {
        // Adds the report number to a failure raised inside the helpers, which would otherwise not
        // say which of the five reports was being printed.
        SCOPED_TRACE(c.numero);
        std::vector<std::pair<QString, QVariant>> campos;
        for (const auto& [nombre, valor] : c.valores) campos.emplace_back(QString::fromLatin1(nombre), QString::fromUtf8(valor));
        const QStringList texto = ExportadoTxt(carpeta(), c.numero, c.filas, campos);
        EXPECT_EQ(texto, PruebaReportes::TextoEsperado(QStringLiteral("tests/accounts/esperados/%1.txt").arg(c.numero)))
            << c.numero << "\n" << texto.join('\n').toStdString();
    }
}

// Selects by account number instead of by id. Here the filler rows for parties with a balance and
// no movements do appear beside the rows of others, while a party with neither, such as Ruiz,
// yields nothing.
TEST_P(ImpresoCtaCte, PorNumerosDeCuentaConLasPartesSinMovimientosConSaldo) {
    // Perez (15) con filas; Gomez (16) sin filas del período pero con saldo; Ruiz (17) sin nada;
    // Diaz (30) fuera del rango.
    CuentaPerez();
    fila(gomez, "10/01/2024").debe(250);
    const qint64 diaz = crearCliente(ClientePrueba("DIAZ EVA").nro(30));
    fila(diaz, "20/03/2024").debe(5).numero("C", 1, 1);
    struct Caso {
        const char* nombre;
        qint64 desde, hasta;
        const char* seleccion;
        const char* tipo;
        QStringList filas;   // Cliente|Articulo|SaldoIni
        int reporte;
    };
    const QStringList perezFilas = {"PEREZ JUAN|FACTURA|40.00", "PEREZ JUAN|FACTURA|40.00", "PEREZ JUAN|DEVOLUCION|40.00"};
    // With an upper limit the first two numbers are a range of accounts; with 0 there, the first
    // is a ClienteId and the report is the 150. Range and list both apply: 15 to 17 with the list
    // "15" leaves Perez. The 156 is used even then. Parties follow the order of their accounts,
    // not of their names, so Gomez (16) precedes Diaz (30).
    const std::vector<Caso> casos = {
        {"rango", 15, 17, "", " 0", perezFilas + QStringList{"GOMEZ ANA|SIN MOVIMIENTOS|250.00"}, 156},
        {"una parte por su id", gomez, 0, "", " 0", {"GOMEZ ANA|SIN MOVIMIENTOS|250.00"}, 150},
        {"una lista", 0, 0, "16, 30", " 0", {"GOMEZ ANA|SIN MOVIMIENTOS|250.00", "DIAZ EVA|FACTURA|0.00"}, 156},
        {"rango y lista", 15, 17, "15", " 0", perezFilas, 156},
        {"un tipo: sin saldo inicial ni filas sin movimientos", 15, 17, "", " 12", {"PEREZ JUAN|DEVOLUCION|0.00"}, 156},
    };
    for (const Caso& c : casos) {
        const auto pedidos = Pedidos([&] {
            clsCtaCte cc;
            // The rate is an in and out argument, so it has to be a variable. It is declared
            // inside the loop because each call turns 3 into 0.1, and a shared one would be
            // divided again.
            double interes = 3;
            EXPECT_TRUE(cc.getResumenCtaImpresoDH(c.desde, c.hasta, D, H, false, c.tipo, Importe(), 999, 0, false, false, false, false, false,
                                                  interes, false, c.seleccion))
                << c.nombre;
            EXPECT_DOUBLE_EQ(interes, 0.1);
        });
        ASSERT_EQ(pedidos.size(), 1u) << c.nombre;
        EXPECT_EQ(pedidos[0].Numero, c.reporte) << c.nombre;
        EXPECT_TRUE(pedidos[0].Preview);
        EXPECT_TRUE(pedidos[0].Emails.isEmpty());
        EXPECT_EQ(pedidos[0].Valor("FLDFIN1")->toString(), "31/03/2024");
        // The agricultural pending field that ResumenImpreso sends as 0.00 is not sent on this
        // path, although the report number can be the same.
        EXPECT_FALSE(pedidos[0].Valor("fldpenagro").has_value());
        EXPECT_EQ(Filas(pedidos[0].Filas, {"Cliente", "Articulo", "SaldoIni:N"}), c.filas) << c.nombre;
    }
    // Las columnas: sin CTACTEID ni pend (cance queda: la leen las rutinas del 150); el interés
    // después de Cancelado.
    clsCtaCte cc;
    clsCtaCte::PedidoImpreso p = Pedido(perez);
    // porCuentas changes the set of columns as well as the selection. Here the request still holds
    // the id of Perez, since lngcliente1id is not set.
    p.porCuentas = true;
    p.sngInteres = 3;
    Recordset rs = cc.FilasResumenImpreso(p);
    const QStringList columnas = Columnas(rs);
    for (const char* n : {"ctacteid", "pend"}) EXPECT_FALSE(columnas.contains(n)) << n;
    EXPECT_TRUE(columnas.contains("cance"));
    EXPECT_EQ(columnas.indexOf("interes"), columnas.indexOf("cancelado") + 1);
    EXPECT_EQ(Filas(rs, {"Comprobante", "Interes:N"}).first(), "A 0001-00000010|30.00");
    // El 156 se imprime con esas columnas y las filas sin movimientos entre las demás.
    {
        clsCtaCte c3;
        clsCtaCte::PedidoImpreso q = Pedido(15);
        q.porCuentas = true;
        // Setting the upper limit turns lngClienteid into an account number as well: the request
        // covers accounts 15 to 17.
        q.lngcliente1id = 17;
        clsReportServer srv;
        // Exports through the real report server, not through the recorder, so the layout of the
        // 156 has to work with this narrower set of columns and with filler rows in the middle.
        EXPECT_TRUE(srv.ExportReport(156, c3.FilasResumenImpreso(q), "TXT", QDir(carpeta()).filePath("cuentas.txt")));
    }
    // Sin opción, lo vencido no cambia la selección; con la de vencimientos, solo lo vencido al fin,
    // todo en el 150.
    fila(perez, "20/03/2024").vence("30/04/2024").debe(70).numero("A", 1, 13);
    // Returns the document numbers and then the report number as the last element, so one
    // comparison covers both. The empty text in the first expected list is the filler row of
    // Gomez, which has no document.
    auto comprobantes = [&] {
        QStringList l;
        const auto pedidos = Pedidos([&] {
            clsCtaCte c2;
            double interes = 0;
            c2.getResumenCtaImpresoDH(15, 16, D, H, false, " 0", Importe(), 999, 0, false, false, false, true, false, interes, false, "");
        });
        if (pedidos.size() == 1u) l = Filas(pedidos[0].Filas, {"Comprobante"});
        l << QString::number(pedidos.empty() ? 0 : pedidos[0].Numero);
        return l;
    };
    EXPECT_EQ(comprobantes(), (QStringList{"A 0001-00000010", "A 0001-00000012", "A 0001-00000011", "A 0001-00000013", "", "156"}));
    Opciones::Activar("optStatementDueDatePlacement");
    // With the option on, what is not due by H drops out: 13, due on 30/04, is gone, and so is the
    // filler row of Gomez. The credit note 11 stays, since a row without a due date counts by its
    // own date.
    EXPECT_EQ(comprobantes(), (QStringList{"A 0001-00000010", "A 0001-00000012", "A 0001-00000011", "150"}));
}

// Installation options change the names, order and number of the columns and, for some, the rows.
// The report layouts read these columns, so the lists below act as a contract: a new column has to
// be added to the list of each installation that shows it.
TEST_P(ImpresoCtaCte, LasColumnasYCondicionesDeCadaInstalacion) {
    // The spaces around both names are deliberate: the promoter column must join them trimmed, as
    // NORTE-RAFAELA.
    crearFila("Secciones", "SeccionId", {{"Nombre", " NORTE "}, {"Localidad", "RAFAELA "}});
    basConexiones::EjecutarDirecto("UPDATE Clientes SET SeccionId = (SELECT MAX(SeccionId) FROM Secciones), FBaja = ? WHERE ClienteId = ?",
                                   {QDateTime(QDate(2024, 5, 1), QTime(0, 0)), perez});
    crearFila("AsientosLotes", "LoteId", {{"LoteId", 3}, {"Nombre", "VENTAS"}});
    // The entry has two lines and just the first carries the batch. The batch name must be found
    // through the entry number that the invoice holds.
    crearFila("Asientos", "AsientoId", {{"NroAsiento", 6701}, {"LoteId", 3}, {"Debe", 10}});
    crearFila("Asientos", "AsientoId", {{"NroAsiento", 6701}, {"Haber", 10}});
    // The document header matches the first invoice (A, 1, 40) and shares its entry, 6701. Its
    // tiprem_c value is what makes the brokerage installation show "Comisión Vendedor" where the
    // others show FACTURA.
    crearFila("CabFac", "numero_c", {{"tipooo_c", "FC"}, {"letraa_c", "A"}, {"sucurs_c", 1}, {"numero_c", 40}, {"asient_c", 6701}, {"tiprem_c", "VENDEDOR"}});
    // Una factura que vence en el período (la fecha mostrada es el vencimiento en las instalaciones
    // que lo piden), un recibo con detalle, un canje con importe igual al gravado y uno en garantía.
    fila(perez, "05/03/2024").vence("20/03/2024").debe(100).numero("A", 1, 40).columna("NroAsiento", 6701).carga("06/03/2024");
    fila(perez, "10/03/2024").haber(30).tipo(2).detalle("EFECTIVO").numero("X", 1, 41).columna("FPago", QDateTime(QDate(2024, 3, 11), QTime(0, 0)));
    fila(perez, "11/03/2024").vence("25/03/2024").debe(50).tipo(24).numero("A", 1, 42).columna("Gravado", 50);
    fila(perez, "12/03/2024").debe(70).numero("A", 1, 43).columna("Garantia", 1);
    struct Caso {
        const char* opcion;
        QStringList columnas;   // las columnas después de las de la parte
        QStringList filas;      // Fecha|Comprobante|Articulo|Debe|fvto
        QString ultima;         // el valor de la última columna en la primera fila
    };
    const QStringList parte = {"clienteid", "nroctacte", "cliente", "calle", "nrocalle", "localidad", "cuit", "ingbrutosnro", "afipresponsable"};
    const QStringList todas = {"05/03/2024|A 0001-00000040|FACTURA|100.00|", "10/03/2024|X 0001-00000041|EFECTIVO|0.00|",
                               "11/03/2024|A 0001-00000042|FACTURA A FUTURO|50.00|", "12/03/2024|A 0001-00000043|FACTURA|70.00|"};
    const std::vector<Caso> casos = {
        {"", {"fecha", "comprobante", "tipocomprobanteid", "articulo", "debe", "haber", "fvto", "saldoant", "dtehasta", "dtedesde", "categoria",
              "seccion", "ctacteid", "saldoini", "cancelado", "interes", "fcarga", "pend", "cance"}, todas, "0"},
        {"optEntryBatchColumn", {"fecha", "comprobante", "tipocomprobanteid", "articulo", "debe", "haber", "fvto", "saldoant", "dtehasta", "dtedesde",
                                 "categoria", "seccion", "ctacteid", "saldoini", "cancelado", "interes", "fcarga", "pend", "cance", "lote"}, todas, "VENTAS"},
        {"optPromoterColumns", {"fecha", "comprobante", "tipocomprobanteid", "articulo", "debe", "haber", "fvto", "saldoant", "dtehasta", "dtedesde",
                                "categoria", "seccion", "ctacteid", "saldoini", "cancelado", "promotor", "fbaja", "interes", "fcarga", "pend", "cance",
                                "fpago"}, todas, ""},
        {"optBrokerageStatement", {"fecha", "comprobante", "tipocomprobanteid", "articulo", "debe", "haber", "fvto", "saldoant", "dtehasta", "dtedesde",
                                   "categoria", "seccion", "ctacteid", "saldoini", "cancelado", "intereses", "fcarga", "pend", "cance"},
         {"05/03/2024|A 0001-00000040|Comisión Vendedor|100.00|", "10/03/2024|X 0001-00000041|EFECTIVO|0.00|",
          "11/03/2024|A 0001-00000042|FACTURA A FUTURO|50.00|", "12/03/2024|A 0001-00000043|FACTURA|70.00|"}, "0"},
        {"optAgreementAccounts", {"fecha", "femision", "comprobante", "tipocomprobanteid", "articulo", "debe", "haber", "fvto", "saldoant", "dtehasta",
                                  "dtedesde", "categoria", "seccion", "ctacteid", "saldoini", "cancelado", "interes", "fcarga", "pend", "cance", "garantia"},
         {"10/03/2024|X 0001-00000041|EFECTIVO|0.00|", "20/03/2024|A 0001-00000040|FACTURA|100.00|"}, ""},
        {"optStatementDueDatePlacement", {"fecha", "comprobante", "tipocomprobanteid", "articulo", "debe", "haber", "fvto", "saldoant", "dtehasta",
                                          "dtedesde", "categoria", "seccion", "saldoini", "cancelado", "fcarga", "pend", "cance"},
         {"10/03/2024|X 0001-00000041|RECIBO-EFECTIVO||", "12/03/2024|A 0001-00000043|FACTURA|70.00|",
          "20/03/2024|A 0001-00000040*|FACTURA|100.00|05/03/2024", "25/03/2024|A 0001-00000042|FACTURA A FUTURO|50.00|11/03/2024"}, "0"},
    };
    // The due date installation shows the type name before the detail, as in RECIBO-EFECTIVO, so
    // type 2 needs a name.
    crearTipoComprobante(2, "RECIBO");
    for (const Caso& c : casos) {
        // Options are global and add up. Without clearing them, a case would be tested together
        // with the options of the ones before it. The empty name stands for an installation with
        // no option on.
        Opciones::Limpiar();
        if (*c.opcion) Opciones::Activar(c.opcion);
        clsCtaCte cc;
        clsCtaCte::PedidoImpreso p = Pedido(perez);
        p.Carga = true;   // la fecha de carga solo donde la instalación la muestra
        Recordset rs = cc.FilasResumenImpreso(p);
        EXPECT_EQ(Columnas(rs), parte + c.columnas) << c.opcion;
        if (QString(c.opcion) != "optStatementDueDatePlacement" && QString(c.opcion) != "optBrokerageStatement") continue;
        p.Carga = false;
        rs = cc.FilasResumenImpreso(p);
        EXPECT_EQ(Filas(rs, {"Fecha", "Comprobante", "Articulo", "Debe:N", "fvto"}), c.filas) << c.opcion;
    }
    // Los valores de las columnas de cada instalación.
    auto primera = [&](const char* opcion, const char* columna) {
        Opciones::Limpiar();
        Opciones::Activar(opcion);
        clsCtaCte cc;
        clsCtaCte::PedidoImpreso p = Pedido(perez);
        Recordset rs = cc.FilasResumenImpreso(p);
        rs.MoveFirst();
        return Formato::Texto(rs.Valor(columna));
    };
    EXPECT_EQ(primera("optEntryBatchColumn", "Lote"), "VENTAS");
    EXPECT_EQ(primera("optPromoterColumns", "Promotor"), "NORTE-RAFAELA");
    EXPECT_EQ(primera("optPromoterColumns", "Fbaja"), "01/05/2024");
    // Las cuentas de convenio: la fecha mostrada es el vencimiento y FEmision la del comprobante; el
    // canje igual a su gravado y la fila en garantía no salen.
    {
        Opciones::Limpiar();
        Opciones::Activar("optAgreementAccounts");
        clsCtaCte cc;
        clsCtaCte::PedidoImpreso p = Pedido(perez);
        EXPECT_EQ(Filas(cc.FilasResumenImpreso(p), {"Fecha", "FEmision", "Comprobante", "garantia"}),
                  (QStringList{"10/03/2024||X 0001-00000041|", "20/03/2024|05/03/2024|A 0001-00000040|"}));
    }
    // Las filas 'SIN MOVIMIENTOS' llevan las mismas columnas.
    fila(gomez, "10/01/2024").debe(250);
    // The filler row is built apart from ordinary movements, so its columns are compared with
    // those of a party that has rows. If a column were added to one side alone, the report would
    // find it for some parties and miss it for others.
    for (const char* opcion : {"optEntryBatchColumn", "optPromoterColumns", "optBrokerageStatement", "optAgreementAccounts"}) {
        Opciones::Limpiar();
        Opciones::Activar(opcion);
        clsCtaCte cc;
        clsCtaCte::PedidoImpreso p = Pedido(gomez);
        Recordset rs = cc.FilasResumenImpreso(p);
        clsCtaCte otro;
        clsCtaCte::PedidoImpreso q = Pedido(perez);
        EXPECT_EQ(Columnas(rs), Columnas(otro.FilasResumenImpreso(q))) << opcion;
        EXPECT_EQ(Filas(rs, {"Articulo", "SaldoIni:N"}), QStringList{"SIN MOVIMIENTOS|250.00"}) << opcion;
    }
}

// In this installation the due date decides, and the row's own date stands in when there is none:
// row 2 counts as due. What is due by H gives 2, 3 and 4, what is due later gives 1 and 5. The
// amounts equal the row numbers, so the expected text names the rows.
TEST_P(ImpresoCtaCte, LaSeleccionPorVencimientos) {
    Opciones::Activar("optStatementDueDatePlacement");
    fila(perez, "15/03/2024").vence("10/04/2024").debe(1).numero("A", 1, 1);   // del período, vence después
    fila(perez, "15/03/2024").debe(2).numero("A", 1, 2);                       // del período, sin vencimiento
    fila(perez, "10/02/2024").vence("10/03/2024").debe(3).numero("A", 1, 3);   // anterior, vence en el período
    fila(perez, "05/03/2024").vence("20/02/2024").debe(4).numero("A", 1, 4);   // del período, vencida antes
    fila(perez, "10/02/2024").vence("10/04/2024").debe(5).numero("A", 1, 5);   // anterior, vence después
    fila(perez, "10/02/2024").vence("20/02/2024").debe(6).numero("A", 1, 6);   // anterior, vencida antes: saldo inicial
    struct Caso {
        const char* nombre;
        bool vencido, avencer;
        const char* debes;
    };
    for (const Caso& c : {Caso{"todo", false, false, "1,2,3,4,5"}, Caso{"vencido", true, false, "2,3,4"}, Caso{"a vencer", false, true, "1,5"}}) {
        clsCtaCte cc;
        clsCtaCte::PedidoImpreso p = Pedido(perez);
        p.Vencido = c.vencido;
        p.Avencer = c.avencer;
        // No party has been given this seller, so if the filter did act the result would be empty.
        p.Vendedorid = 99;   // no filtra en esta instalación
        QStringList debes;
        for (const QString& f : Filas(cc.FilasResumenImpreso(p), {"Debe:N", "SaldoIni:N"})) {
            debes << QString::number(f.section('|', 0, 0).toDouble());
            // Unlike the default installation, where asking for what is not yet due drops the
            // opening balance, here it stays at 6.00 in the three cases.
            EXPECT_EQ(f.section('|', 1, 1), "6.00") << c.nombre << ": siempre el saldo inicial común";
        }
        // The check is about which rows are chosen, not their order. Sorting as text works because
        // the amounts are single digits.
        debes.sort();
        EXPECT_EQ(debes.join(','), c.debes) << c.nombre;
    }
}

TEST_P(ImpresoCtaCte, ElSaldoDeRemitosYElDelConvenioVanAlEncabezado) {
    CuentaPerez();
    // Remitos por facturar y una devolución por acreditar, con el precio de hoy de sus artículos.
    crearFila("AFIPIVA", "AfipIvaId", {{"AfipIvaId", 5}, {"ivains", 21}});
    const qint64 art = crearFila("ArticulosFac", "ArticuloFacId", {{"Codigo", 501}, {"Nombre", "SEMILLA"}, {"afipivaid", 5}, {"impint", 1}});
    // Pricing a delivery at today's prices needs this row: list 1 and sublist 1 match codlis_d and
    // codsub_d below, while the delivery line names the article by its code, 501, and not by its
    // id.
    crearFila("PreciosFac", "ArticuloFacId", {{"ListaId", 1}, {"SubListaId", 1}, {"ArticuloFacId", art}, {"PreUnitario", 10}});
    // Writes a document header and one line. The pending quantity goes into penfac_d for RS and
    // penacr_d for RE, and 0 there means that nothing is left to invoice or credit.
    auto comprobante = [&](const char* tipo, int numero, const char* fecha, const char* total, int cantidad, bool pendiente, const char* estado) {
        crearFila("CabFac", "numero_c", {{"tipooo_c", tipo}, {"letraa_c", "R"}, {"sucurs_c", 1}, {"numero_c", numero}, {"codcli_c", perez},
                                         {"estado_c", estado}, {"fecemi_c", QDateTime(Dia(fecha), QTime(0, 0))}});
        crearFila("DetFac", "subnum_d", {{"tipooo_d", tipo}, {"letraa_d", "R"}, {"sucurs_d", 1}, {"numero_d", numero}, {"subnum_d", 1},
                                         {"codart_d", 501}, {"codlis_d", 1}, {"codsub_d", 1}, {"cantid_d", cantidad},
                                         {"totall_d", QVariant::fromValue(Importe::DesdeTexto(total))},
                                         {QString(tipo) == "RS" ? "penfac_d" : "penacr_d", pendiente ? cantidad : 0}});
    };
    comprobante("RS", 1, "10/03/2024", "1000", 10, true, "");
    comprobante("RS", 2, "10/03/2024", "999", 10, false, "");    // ya facturado
    comprobante("RS", 3, "10/03/2024", "999", 10, true, "B");    // anulado
    comprobante("RS", 4, "10/04/2024", "999", 10, true, "");     // después del fin
    comprobante("RE", 5, "11/03/2024", "200", 2, true, "");
    Opciones::Activar("optStatementDeliveryNoteBalance");
    struct Caso {
        const char* nombre;
        int respuesta;
        bool enviar;
        const char* remitos;
        bool pregunta;
    };
    // Por totales 1.000 - 200; a hoy (10 × 1,21 + 1) × 10 - (10 × 1,21 + 1) × 2 = 131 - 26,20.
    for (const Caso& c : {Caso{"no: por totales", Dialogos::RespNo, false, "800.00", true},
                          Caso{"sí: a precios de hoy", Dialogos::RespSi, false, "104.80", true},
                          Caso{"en el envío no se pregunta", Dialogos::RespSi, true, "800.00", false}}) {
        dialogos().Limpiar();
        dialogos().ResponderMensaje(c.respuesta);
        const auto pedidos = Pedidos([&] {
            clsCtaCte cc;
            clsCtaCte::PedidoImpreso p = Pedido(perez);
            p.textoInteres = "12.50";
            p.blnEnviar = c.enviar;
            cc.ResumenImpreso(p);
        });
        ASSERT_EQ(pedidos.size(), 1u) << c.nombre;
        EXPECT_EQ(pedidos[0].Valor("FLDRemitos")->toString(), c.remitos) << c.nombre;
        EXPECT_EQ(pedidos[0].Valor("FLDINTeres")->toString(), "12.50") << c.nombre;
        EXPECT_EQ(dialogos().Textos().contains("Imprime saldo con precios actualizados...?"), c.pregunta) << c.nombre;
    }
    // Las cuentas de convenio: los kilos del acuerdo y los dólares billete del diario.
    Opciones::Limpiar();
    Opciones::Activar("optAgreementAccounts");
    const qint64 kilos = crearFila("PlanCuentas", "CuentaContableId", {{"Codigo", "01020505"}, {"Nombre", "ACUERDO SOJA"}});
    const qint64 billetes = crearFila("PlanCuentas", "CuentaContableId", {{"Codigo", "01022001"}, {"Nombre", "DOLARES BILLETE"}});
    auto asiento = [&](qint64 cuenta, const char* fecha, const char* debe, const char* haber) {
        crearFila("Asientos", "AsientoId", {{"CuentaContableId", cuenta}, {"ClienteId", perez}, {"Fecha", QDateTime(Dia(fecha), QTime(0, 0))},
                                            {"DebeEsp", QVariant::fromValue(Importe::DesdeTexto(debe))},
                                            {"HaberEsp", QVariant::fromValue(Importe::DesdeTexto(haber))}});
    };
    // Prints the statement again and returns the label, or "(nada)" if the header lacks it.
    // Calling it between inserts shows what each entry adds to the text.
    auto convenio = [&] {
        const auto pedidos = Pedidos([&] {
            clsCtaCte cc;
            clsCtaCte::PedidoImpreso p = Pedido(perez);
            cc.ResumenImpreso(p);
        });
        EXPECT_EQ(pedidos.at(0).Valor("FLDRemitos")->toString(), "0.00");
        const auto v = pedidos.at(0).Valor("lblConvenio");
        return v ? v->toString() : QString("(nada)");
    };
    EXPECT_EQ(convenio(), "(nada)");
    asiento(kilos, "10/03/2024", "15000.5", "0");
    asiento(kilos, "10/04/2024", "99", "0");   // después del fin
    EXPECT_EQ(convenio(), "Saldo Acuerdo Granario Soja 15000.5 Kgs.");
    // Dated before D and still counted, so these balances accumulate up to H and are not limited
    // to the period. A credit alone gives a negative figure, -20. The line is added after the
    // grain one, separated by a carriage return.
    asiento(billetes, "01/02/2024", "0", "20");
    EXPECT_EQ(convenio(), "Saldo Acuerdo Granario Soja 15000.5 Kgs.\rSaldo Dolar Billete -20 U$S");
}

// Rows of the same document are joined: 300 + 50 = 350, and the balances 120 + 50 = 170, as the
// second row has its whole amount open. A credit shows a negative balance, -80.00. The final day
// is excluded, unlike the other selections, which run through H.
TEST_P(ImpresoCtaCte, ElDetalleDeAplicacionConLoAbiertoAgrupado) {
    Opciones::Activar("optApplicationOpenItems");
    fila(perez, "05/03/2024").debe(300).numero("A", 1, 20).saldo(120);
    fila(perez, "05/03/2024").debe(50).numero("A", 1, 20);           // otra fila del mismo comprobante
    fila(perez, "06/03/2024").haber(80).tipo(12).numero("B", 2, 7);
    fila(perez, "07/03/2024").debe(10).numero("A", 1, 22).cancelado();   // cancelado: no
    fila(perez, "31/03/2024").debe(10).numero("A", 1, 23);               // del último día: no
    clsCtaCte cc;
    EXPECT_EQ(Filas(cc.FilasResumenAplicacion(D, H, perez), {"Fecha", "Nro", "Debe:N", "Haber:N", "Saldo:N"}),
              (QStringList{"05/03/2024|A 1-20|350.00|0.00|170.00", "06/03/2024|B 2-7|0.00|80.00|-80.00"}));
}

// Lists the open rows whatever their date, so the invoice of 2023 appears as a row and the opening
// balance stays at 0.00. With a sales line, IdAux leads to the article and its detail; without
// one, the type number and the detail of the movement take their place.
TEST_P(ImpresoCtaCte, ElResumenPorRenglonDeVenta) {
    Opciones::Activar("optSalesLineStatement");
    const qint64 articulo = crearFila("Articulos", "ArticuloId", {{"Codigo", "AC1"}, {"Nombre", "ACEITE"}});
    const qint64 renglon = crearFila("VentasRenglones", "VentaRenglonId", {{"VentaId", 1}, {"ArticuloId", articulo}, {"Detalle", "5 LITROS"}});
    fila(perez, "10/01/2023").debe(100).numero("A", 3, 9).columna("IdAux", renglon);   // de cualquier fecha
    fila(perez, "15/03/2024").haber(30).tipo(12).detalle("PAGO").numero("", 1, 2);
    fila(perez, "16/03/2024").debe(20).numero("A", 3, 10).cancelado();
    fila(gomez, "16/03/2024").debe(20);
    clsCtaCte cc;
    clsCtaCte::PedidoImpreso p = Pedido(perez);
    p.blnpendiente = true;
    // Interest runs from the date of the movement to H, on credits too: 100 × 0.1 % × 446 days =
    // 44.60 and 30 × 0.1 % × 16 days = 0.48.
    p.sngInteres = 3;   // todo lo abierto, débito o crédito, desde su fecha
    EXPECT_EQ(Filas(cc.FilasResumenImpreso(p), {"Comprobante", "Codigo", "Articulo", "Detalle", "Debe:N", "Haber:N", "SaldoIni:N", "Interes:N"}),
              (QStringList{"3-9|AC1|ACEITE|5 LITROS|100.00|0.00|0.00|44.60", "1-2|12|PAGO||0.00|30.00|0.00|0.48"}));
    // Todas las partes: nada, ni filas sin movimientos.
    clsCtaCte::PedidoImpreso todas = Pedido(0);
    EXPECT_EQ(cc.FilasResumenImpreso(todas).RecordCount(), 0);
    clsCtaCte::PedidoImpreso ruizP = Pedido(ruiz);
    EXPECT_EQ(cc.FilasResumenImpreso(ruizP).RecordCount(), 0);
    // El 150 se imprime con estas filas.
    clsCtaCte::PedidoImpreso q = Pedido(perez);
    clsReportServer srv;
    // The 150 has to print with this different set of columns too, so the rows go through the real
    // export and not the recorder.
    EXPECT_TRUE(srv.ExportReport(150, cc.FilasResumenImpreso(q), "TXT", QDir(carpeta()).filePath("renglones.txt")));
}

// Supplies the parameter for the TEST_P cases above. Without an instantiation GoogleTest would
// have nothing to run them with.
ERP_INSTANCIAR_MOTORES(ImpresoCtaCte);

} // namespace

// Los cheques de la cuenta: recibidos y entregados (de terceros y propios) del período, los días al
// vencimiento, los que vencen después de un día por cuenta, los rechazados (por el comprobante de caja
// o por la nota de débito) y el impreso 169, con su texto exportado comparado con el esperado.
#include "ctacte_prueba.h"
#include "PlanPrueba.h"
#include "reports/clsReportServer.h"
#include <QDir>
#include <QFile>

namespace {

// Runs the cheque listings of clsCtaCte against rows built by hand and compares them, cell by
// cell, with literal text. The fixture loads banks, a bank account and two customers. Each test
// then adds cash movements first and the cheques that point at them afterwards, and asks for
// received, delivered, still undue or rejected cheques by customer number. Printing tests capture
// the report requests instead of looking at paper, and the last test exports report 169 to text.
// Expected days and balances are measured against H, which is 31/03/2024 here.
class ChequesCtaCte : public PruebaCtaCte {
protected:
    void SetUp() override {
        // GoogleTest calls just the most derived SetUp, so the base one has to be called by hand,
        // and before the first row is created.
        PruebaCtaCte::SetUp();
        crearFila("Bancos", "BancoId", {{"BancoId", "011"}, {"Nombre", "BANCO DE LA NACION"}});
        crearFila("Bancos", "BancoId", {{"BancoId", "007"}, {"Nombre", "BANCO GALICIA"}});
        // The printed listing resolves these two codes to names, so the customer created below
        // with province 21 and condition 1 comes out with SANTA FE and RESPONSABLE INSCRIPTO.
        crearFila("AFIPProvincias", "AFIPProvinciaId", {{"AFIPProvinciaId", 21}, {"Nombre", "SANTA FE"}});
        crearFila("AFIPResponsables", "AFIPResponsableId", {{"AFIPResponsableId", 1}, {"Nombre", "RESPONSABLE INSCRIPTO"}});
        // Own cheques are drawn on this account and carry no bank code; the listing then shows the
        // account's name in the Banco column.
        cuentaBanco = crearCuenta(CuentaPrueba("11020001", "BANCO NACION CTA CTE").trabajaCon("BCO"));
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15).cuit("20-12345678-6").columna("Calle", "SAN MARTIN").columna("Nro", 120)
                                 .columna("CodPostal", "2300").columna("Localidad", "RAFAELA").columna("AFIPProvinciaId", 21)
                                 .columna("AFIPResponsableId", 1).columna("IngBrutosNro", "901-123456-7").columna("Email", "perez@correo.com"));
        // Created with no address, province or tax condition on purpose: the printed listing has
        // to cope with those blanks.
        gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(16));
    }
    /// Un recibo de Pérez del 05/03 con tres cheques (el del impreso esperado).
    void TresCheques() {
        // Movement type 2 is listed as RECIBO and type 1 as O.PAGO; the last two arguments form
        // the number, here 1-45.
        const qint64 recibo = Caja(2, perez, "05/03/2024", 1, 45);
        Alta({.movCaja = recibo, .nro = "1001", .fecha = "05/03/2024", .vence = "10/03/2024", .importe = 1000, .banco = "011"});
        // The amount is given in ten-thousandths: 25005000 is 2500.50, which exercises the cents
        // in the exported text.
        Alta({.movCaja = recibo, .nro = "1002", .fecha = "05/03/2024", .vence = "31/03/2024",
              .importe = Importe::DesdeDiezmilesimos(25005000), .banco = "007"});
        Alta({.movCaja = recibo, .nro = "1003", .fecha = "05/03/2024", .vence = "05/04/2024", .importe = 300, .banco = "011"});
    }
    static const QStringList& ColumnasCheques() {
        static const QStringList c = {"Fecha_Op", "Operacion", "Banco", "NroCheque", "FVto", "Importe:N", "Dias"};
        return c;
    }
    qint64 perez = 0, gomez = 0, cuentaBanco = 0;
};

// The same cheque can belong to two parties: 1001 is received from one through its receipt and
// delivered to the other through the payment order. The second argument group is the period, and
// the boolean picks received (true) or delivered (false).
TEST_P(ChequesCtaCte, LosRecibidosYLosEntregadosDeTercerosYPropiosConSusDias) {
    const qint64 recibo = Caja(2, perez, "05/03/2024", 1, 45);
    const qint64 orden = Caja(1, gomez, "12/03/2024", 1, 12);
    // El de terceros que entró con el recibo y salió con la orden de pago; el propio que emitió la orden.
    Alta({.movCaja = recibo, .nro = "1001", .fecha = "05/03/2024", .vence = "31/03/2024", .importe = 1000, .banco = "011", .estado = 2,
          .egreso = orden});
    // Added after 1001 but due earlier, so its place as first row below proves the order by due
    // date and not by insertion.
    Alta({.movCaja = recibo, .nro = "1002", .fecha = "05/03/2024", .vence = "26/03/2024", .importe = 250, .banco = "007"});
    Alta({.movCaja = recibo, .nro = "1003", .fecha = "05/03/2024", .importe = 5, .banco = "007"});     // sin vencimiento
    // An own cheque hangs from the order through movCaja; a third party's cheque that leaves keeps
    // its receipt there and names the order in egreso.
    Alta({.movCaja = orden, .nro = "5001", .fecha = "12/03/2024", .vence = "15/04/2024", .importe = 700, .cuenta = cuentaBanco});
    // The cheque of this receipt falls due on 20/03, inside the period, and is still left out: the
    // period does not apply to the due date.
    const qint64 viejo = Caja(2, perez, "20/02/2024", 1, 40);                                           // otro período
    Alta({.movCaja = viejo, .nro = "0999", .fecha = "20/02/2024", .vence = "20/03/2024", .importe = 1, .banco = "011"});
    clsCtaCte cc;
    // Dias is the due date minus the end of the period: 26/03 against 31/03 gives -5, and 31/03
    // gives 0. Cheque 1003 has no due date and is absent here.
    EXPECT_EQ(Filas(cc.GetCheques(15, D, H, true, 0, QString()), ColumnasCheques()),
              (QStringList{"05/03/2024|RECIBO N 1-45|BANCO GALICIA|1002|26/03/2024|250.00|-5",
                           "05/03/2024|RECIBO N 1-45|BANCO DE LA NACION|1001|31/03/2024|1000.00|0"}));
    // Seen from the receiving side, 1001 takes the date and number of the payment order, 12/03 and
    // 1-12, although the cheque itself is dated 05/03.
    EXPECT_EQ(Filas(cc.GetCheques(16, D, H, false, 0, QString()), ColumnasCheques()),
              (QStringList{"12/03/2024|O.PAGO N 1-12|BANCO DE LA NACION|1001|31/03/2024|1000.00|0",
                           "12/03/2024|O.PAGO N 1-12|BANCO NACION CTA CTE|5001|15/04/2024|700.00|15"}));
    // Las partes: el rango, la lista o todas.
    EXPECT_EQ(cc.GetCheques(15, D, H, false, 0, QString()).RecordCount(), 0);
    // Both cheques belong to 16, so a count of 2 is possible just because the range 15 to 16 wins;
    // the list "15" alone would give 0.
    EXPECT_EQ(cc.GetCheques(15, D, H, false, 16, "15").RecordCount(), 2);      // el rango deja la lista de lado
    // The list accepts a blank after the comma and any order of numbers; it applies here because
    // no account or range is given.
    EXPECT_EQ(cc.GetCheques(0, D, H, true, 0, "16, 15").RecordCount(), 2);
    EXPECT_EQ(cc.GetCheques(0, D, H, true, 0, QString()).RecordCount(), 2);
    // El impreso: con las columnas de la parte, también el que no tiene vencimiento (tiene número).
    Recordset rs = cc.FilasChequesImpresion(15, D, H, true, 0, QString(), false);
    EXPECT_EQ(Columnas(rs), Minusculas({"CLICLIENTE", "CLINOMBRE", "domicilio", "Localidad", "IVA", "CUIT", "IngBrutosNro", "Fecha_Op",
                                        "Operacion", "Banco", "NroCheque", "FecVto", "Importe", "Dias"}));
    // The address joins street and number, and the town joins postal code, town and province. The
    // undated 1003 comes first, ahead of the dates in ascending order, and has to do so on each
    // engine tested.
    EXPECT_EQ(Filas(rs, {"CLICLIENTE", "CLINOMBRE", "domicilio", "Localidad", "IVA", "CUIT", "IngBrutosNro", "NroCheque"}),
              (QStringList{"15|PEREZ JUAN|SAN MARTIN 120|2300 RAFAELA-SANTA FE|RESPONSABLE INSCRIPTO|20-12345678-6|901-123456-7|1003",
                           "15|PEREZ JUAN|SAN MARTIN 120|2300 RAFAELA-SANTA FE|RESPONSABLE INSCRIPTO|20-12345678-6|901-123456-7|1002",
                           "15|PEREZ JUAN|SAN MARTIN 120|2300 RAFAELA-SANTA FE|RESPONSABLE INSCRIPTO|20-12345678-6|901-123456-7|1001"}));
    // Solo los rechazados.
    EXPECT_EQ(cc.FilasChequesImpresion(0, D, H, false, 0, QString(), true).RecordCount(), 0);
    // Una parte sin domicilio ni provincia.
    EXPECT_EQ(Filas(cc.FilasChequesImpresion(16, D, H, false, 0, QString(), false), {"domicilio", "Localidad", "IVA"}),
              (QStringList{" 0| -|", " 0| -|"}));
}

// A cheque counts when it was recorded up to the given day and falls due strictly after it. Of the
// receipt's four cheques, 500 and 300 pass, so the customer shows 800.00.
TEST_P(ChequesCtaCte, LosQueVencenDespuesDeUnDiaCuentanTodasLasSumasDeCadaParte) {
    const qint64 recibo = Caja(2, perez, "05/03/2024", 1, 45);
    const qint64 orden = Caja(1, gomez, "12/03/2024", 1, 12);
    Alta({.movCaja = recibo, .nro = "1", .fecha = "05/03/2024", .vence = "10/04/2024", .importe = 500, .banco = "011"});
    Alta({.movCaja = recibo, .nro = "2", .fecha = "05/03/2024", .vence = "31/03/2024", .importe = 40, .banco = "011"});   // vence el día
    // Its due date would qualify, but its own date of 01/04 is past the cut. The receipt's date,
    // 05/03, does not bring it back in.
    Alta({.movCaja = recibo, .nro = "3", .fecha = "01/04/2024", .vence = "20/04/2024", .importe = 60, .banco = "011"});   // grabado después
    // Dos entregas iguales de la misma parte: las dos cuentan.
    Alta({.movCaja = recibo, .nro = "4", .fecha = "05/03/2024", .vence = "20/04/2024", .importe = 300, .banco = "007", .estado = 2,
          .egreso = orden});
    // Same party and same amount as cheque 4: if equal rows were merged before adding, the
    // delivered total would drop from 600 to 300.
    Alta({.movCaja = orden, .nro = "5", .fecha = "12/03/2024", .vence = "25/04/2024", .importe = 300, .cuenta = cuentaBanco});
    clsCtaCte cc;
    Recordset rs = cc.GetChequesSaldos(0, H, 0, QString());
    // The side with no cheques must come as 0.00 and not as an empty value. Cheque 4 adds 300 to
    // both rows, received from 15 and delivered to 16.
    EXPECT_EQ(Filas(rs, {"CliCliente", "Recibidos:N", "Entregados:N"}), (QStringList{"15|800.00|0.00", "16|0.00|600.00"}));
    // Types are checked as well as values, so that an engine returning the key or the sum as
    // another numeric type is noticed.
    EXPECT_EQ(rs.Info(0).Type, Ado::adBigInt);
    EXPECT_EQ(rs.Info(1).Type, Ado::adCurrency);
    EXPECT_EQ(Filas(cc.GetChequesSaldos(16, H, 0, QString()), {"CliCliente", "Entregados:N"}), (QStringList{"16|600.00"}));
    // Sin cheques: vacío.
    EXPECT_EQ(cc.GetChequesSaldos(99, H, 0, QString()).RecordCount(), 0);
}

// By default a rejected cheque yields one row per cash movement line that carries its number; with
// the option on, it yields one row per line whose movement has a debit note in the VAT book.
TEST_P(ChequesCtaCte, LosRechazadosVanConLaParteDeCadaRenglonQueLlevaSuNumero) {
    const qint64 recibo = Caja(2, perez, "05/03/2024", 1, 45);
    const qint64 minuta = Caja(3, perez, "20/03/2024", 2, 88);
    const qint64 otra = Caja(3, perez, "15/04/2024", 2, 89);
    Alta({.movCaja = recibo, .nro = "777", .fecha = "05/03/2024", .vence = "15/03/2024", .importe = 900, .banco = "011", .estado = 6});
    // State 9 is listed as REPUESTO and state 6 as RECHAZADO. The date of 10/04 keeps this one out
    // of the March listings.
    Alta({.movCaja = recibo, .nro = "888", .fecha = "10/04/2024", .vence = "15/04/2024", .importe = 100, .banco = "007", .estado = 9});
    Alta({.movCaja = recibo, .nro = "999", .fecha = "05/03/2024", .vence = "15/04/2024", .importe = 50, .banco = "007"});   // en cartera
    RenglonCheque(recibo, "777");
    RenglonCheque(minuta, "777");
    RenglonCheque(recibo, "888");
    RenglonCheque(otra, "888");
    RenglonCheque(recibo, "999");
    // La nota de débito de la minuta tiene dos filas en el libro de IVA (dos alícuotas).
    Iva(minuta, perez, "20/03/2024", 2, 301);
    // This exact duplicate is the point: a plain join with the VAT book would list cheque 777
    // twice under note 2-301.
    Iva(minuta, perez, "20/03/2024", 2, 301);
    Iva(otra, perez, "15/04/2024", 2, 302);
    clsCtaCte cc;
    const QStringList columnas = {"Fecha_Op", "Operacion", "Nombre", "NroCheque", "FVto", "Importe:N", "Estado"};
    Recordset rs = cc.GetChequesDevueltos(15, D, H, true, 0, QString());
    EXPECT_EQ(Columnas(rs).constLast(), "movcajaid");
    // The two rows differ just in the movement number, 45 and 88. The date is the cheque's own,
    // 05/03, even on the row of the 20/03 movement.
    EXPECT_EQ(Filas(rs, columnas), (QStringList{"05/03/2024|45|BANCO DE LA NACION|777|15/03/2024|900.00|RECHAZADO",
                                                "05/03/2024|88|BANCO DE LA NACION|777|15/03/2024|900.00|RECHAZADO"}));
    EXPECT_EQ(Filas(rs, {"MovCajaId"}), (QStringList{QString::number(recibo), QString::number(minuta)}));
    // Por la nota de débito: su parte, su fecha y su número, una fila por renglón.
    Opciones::Activar("optRejectedChequesByDebitNote");
    rs = cc.GetChequesDevueltos(15, D, H, true, 0, QString());
    // The receipt has no entry in the VAT book, so its row disappears, and the date becomes that
    // of the note, 20/03.
    EXPECT_EQ(Filas(rs, columnas), (QStringList{"20/03/2024|NOTA DE DEBITO  2-301|BANCO DE LA NACION|777|15/03/2024|900.00|RECHAZADO"}));
    EXPECT_EQ(Filas(rs, {"MovCajaId"}), (QStringList{QString::number(minuta)}));
    // Moving the end to 30/04 brings in note 2-302 of 15/04. The period now follows the note's
    // date.
    EXPECT_EQ(Filas(cc.GetChequesDevueltos(15, D, QDate(2024, 4, 30), true, 0, QString()), {"Operacion", "Estado"}),
              (QStringList{"NOTA DE DEBITO  2-301|RECHAZADO", "NOTA DE DEBITO  2-302|REPUESTO"}));
    // El impreso de todos los rechazados, siempre por la nota de débito y sin período.
    Opciones::Limpiar();
    // The option has just been cleared, yet the rows still come from debit notes. H does not cut
    // either, since the note of 15/04 is listed, and DIAS is 0 for both cheques whatever their due
    // date.
    EXPECT_EQ(Filas(cc.FilasChequesRechazados(15, H, 0, QString()), {"Fecha_Op", "Operacion", "Banco", "NroCheque", "DIAS", "Estado"}),
              (QStringList{"20/03/2024|NOTA DE DEBITO  2-301|BANCO DE LA NACION|777|0|RECHAZADO",
                           "15/04/2024|NOTA DE DEBITO  2-302|BANCO GALICIA|888|0|REPUESTO"}));
}

// The list must be whole numbers separated by commas; "15 16" fails for lack of a comma as much as
// text with parentheses does. Each entry point has to raise error 1 with the same message.
TEST_P(ChequesCtaCte, UnaListaDeCuentasQueNoEsDeNumerosNoLeeNiImprimeNada) {
    TresCheques();
    clsCtaCte cc;
    for (const std::function<void()>& f : std::vector<std::function<void()>>{
             [&] { cc.GetCheques(0, D, H, true, 0, "1,3) or (1=1"); },
             [&] { cc.GetChequesDevueltos(0, D, H, true, 0, "1,3) or (1=1"); },
             [&] { cc.GetChequesSaldos(0, H, 0, "15 16"); },
             [&] { cc.GetChequesImpresion(0, D, H, true, 0, "1,3) or (1=1", false, QString()); },
             [&] { cc.GetChequesRechazadosImpresion(0, D, H, true, 0, "x"); }}) {
        QString mensaje;
        // The outer capture checks that no report was requested, while the inner one turns the
        // exception into its number and message.
        EXPECT_TRUE(Pedidos([&] { EXPECT_EQ(NumeroDeError(f, nullptr, &mensaje), 1); }).empty());
        EXPECT_EQ(mensaje, "Los códigos de la lista deben ser números enteros separados por comas");
    }
}

// Four ways of printing lead to the same report 169 and differ in title, rows and address to mail
// to.
TEST_P(ChequesCtaCte, ElImpresoLlevaElDiaElTituloYElCorreoYNadaSinCheques) {
    TresCheques();
    const qint64 orden = Caja(1, perez, "12/03/2024", 1, 12);
    Alta({.movCaja = orden, .nro = "5001", .fecha = "12/03/2024", .vence = "15/04/2024", .importe = 700, .cuenta = cuentaBanco});
    const qint64 minuta = Caja(3, perez, "20/03/2024", 2, 88);
    // Being both delivered and rejected, this cheque counts in two listings: with 5001 it makes
    // the 2 delivered rows, and alone it is the 1 rejected row. The line and VAT entry below are
    // what the debit note listing needs to find it.
    Alta({.movCaja = orden, .nro = "777", .fecha = "12/03/2024", .vence = "15/03/2024", .importe = 9, .cuenta = cuentaBanco, .estado = 6});
    RenglonCheque(minuta, "777");
    Iva(minuta, perez, "20/03/2024", 2, 301);
    clsCtaCte cc;
    struct Caso {
        std::function<int()> imprimir;
        const char* titulo;
        qsizetype filas;
        const char* correo;
    };
    const std::vector<Caso> casos = {
        {[&] { return cc.GetChequesImpresion(15, D, H, true, 0, QString(), false, "perez@correo.com"); },
         "R E S U M E N    D E   C H E Q U E S   R E C I B I D O S", 3, "perez@correo.com"},
        {[&] { return cc.GetChequesImpresion(15, D, H, false, 0, QString(), false, QString()); },
         "R E S U M E N    D E   C H E Q U E S   E N T R E G A D O S", 2, ""},
        {[&] { return cc.GetChequesImpresion(15, D, H, false, 0, QString(), true, QString()); },
         "R E S U M E N    D E   C H E Q U E S   R E C H A Z A D O S", 1, ""},
        {[&] { return cc.GetChequesRechazadosImpresion(15, D, H, true, 0, QString()); },
         "R E S U M E N    D E   C H E Q U E S   R E C H A Z A D O S", 1, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        // Starts at -1 so that a call that never assigned its result is not mistaken for the 0
        // expected.
        int devuelto = -1;
        const auto pedidos = Pedidos([&] { devuelto = c.imprimir(); });
        EXPECT_EQ(devuelto, 0);
        // Has to stop the test on failure, because the next line reads the first element.
        ASSERT_EQ(pedidos.size(), 1u);
        const PedidoReporte& p = pedidos[0];
        EXPECT_EQ(p.Llamada, "ShowReportRS");
        EXPECT_EQ(p.Numero, 169);
        EXPECT_TRUE(p.Preview);
        EXPECT_FALSE(p.SinBase);
        EXPECT_EQ(p.Copias, 1);
        // A missing value turns into empty text, so the comparison fails with a readable message
        // instead of an exception.
        EXPECT_EQ(p.Valor("FldInicio").value_or(QVariant()).toString(), "31-03-2024");
        EXPECT_EQ(p.Valor("label46").value_or(QVariant()).toString(), c.titulo);
        EXPECT_EQ(p.Emails, c.correo);
        EXPECT_EQ(p.Filas.RecordCount(), c.filas);
    }
    // Sin cheques no se imprime nada.
    EXPECT_TRUE(Pedidos([&] { EXPECT_EQ(cc.GetChequesImpresion(16, D, H, true, 0, QString(), false, QString()), 0); }).empty());
    // The result is 0 both when something is printed and when there is nothing, so the captured
    // requests are what tells the two apart.
    EXPECT_TRUE(Pedidos([&] { EXPECT_EQ(cc.GetChequesRechazadosImpresion(16, D, H, true, 0, QString()), 0); }).empty());
}

TEST_P(ChequesCtaCte, ElDisenoMuestraLaParteLosChequesYSusTotales) {
    TresCheques();
    clsCtaCte cc;
    const QString archivo = QDir(carpeta()).filePath("169.txt");
    clsReportServer srv;
    // The heading values are loaded before exporting because ExportReport receives just the rows
    // and the destination.
    srv.AgregarDatosReporte("FldInicio", "31-03-2024");
    srv.AgregarDatosReporte("label46", "R E S U M E N    D E   C H E Q U E S   R E C I B I D O S");
    ASSERT_TRUE(srv.ExportReport(169, cc.FilasChequesImpresion(15, D, H, true, 0, QString(), false), "TXT", archivo));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString texto = QString::fromUtf8(f.readAll());
    // A leading byte order mark and Windows line ends are removed so that the comparison depends
    // on the text alone.
    if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
    texto.replace("\r\n", "\n");
    // Empty lines are dropped from the export before comparing, so a change in vertical blank
    // space does not fail this test.
    EXPECT_EQ(texto.split('\n', Qt::SkipEmptyParts), PruebaReportes::TextoEsperado("tests/accounts/esperados/169.txt"));
}

} // namespace

// TEST_P bodies do not run until the suite is instantiated with parameters; this line does it for
// the engines.
ERP_INSTANCIAR_MOTORES(ChequesCtaCte);

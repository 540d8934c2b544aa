// El comprobante de caja impreso (diseño 200): el pie desglosa los pagos, pone los subreportes
// de formas de pago, cheques e imputaciones, el total y el total en letras. Las filas llegan de
// proveedores de prueba registrados con los nombres de los módulos de caja y de cheques.
#include "ReportesPrueba.h"
#include "EntornoPrueba.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/datos/basConexiones.h"
#include "core/base/basError.h"
#include "core/sesion/clsSistema.h"
#include "reports/ProveedoresReporte.h"
#include "reports/basExportarReporte.h"
#include "reports/basReportes.h"
#include "reports/clsReportServer.h"
#include "reports/rptReporte.h"
#include <QDir>
#include <QFile>
#include <functional>
#include <map>

using namespace Reportes;
using namespace PruebaReportes;

namespace {

// Cuentas de la fila de parámetros de la empresa de prueba.
constexpr int kRGanancias = 11, kRGananciasS = 12, kRIngBrutos = 13, kRIngBrutosS = 14, kRIVA = 15, kRIVAS = 16,
              kRContPat = 17, kEfectivo = 20;

/// Un renglón del lado de los pagos: cuenta, importe, clase de cuenta, concepto e indicador de retención.
struct Pago {
    // Matched against the cash and withholding accounts that SetUp stores in Parametros. An id
    // outside them, such as 40 or 70, leaves the choice of field to the account class, the concept
    // or the indicator.
    int cuenta;
    const char* importe;
    // The defaults let a row be written as just account and amount, so the account number alone
    // can decide the field.
    const char* trabajaCon = "";
    const char* concepto = "";
    // Null is kept apart from empty text: Pagos() turns it into a null QVariant, so the row
    // arrives with no indicator at all.
    const char* codInd = nullptr;
};

/// Las once cifras del pie de página que arma el desglose.
const QStringList kCamposPie = {QStringLiteral("fldEFECTIVO"), QStringLiteral("fldCHEQUES"), QStringLiteral("fldTarjeta"),
                                QStringLiteral("FldTransf"), QStringLiteral("FldConvenio"), QStringLiteral("fldDolar"),
                                QStringLiteral("fldDif"), QStringLiteral("fldrganancias"), QStringLiteral("fldrIBRUTOS"),
                                QStringLiteral("fldrIVA"), QStringLiteral("fldRContPat")};

/// Los guiones del recibí conforme: un blanco y veintiún veces guion y blanco.
const QString kGuiones = QStringLiteral(" - - - - - - - - - - - - - - - - - - - - - ");

// Builds the amount from text instead of a double, so cents such as those of "1234567.89" reach
// the report exactly as written in the test.
QVariant ImporteCaja(const char* t) { return QVariant::fromValue(Importe::DesdeTexto(QLatin1String(t))); }

// Fixture that feeds the report from its own fields. A test sets pagos, cheques or imputaciones,
// then calls Correr; the providers registered in SetUp read those fields when the report asks for
// data, so a change made after Correr has no effect until the next run. The results are read back
// from rpt, from the exported PDF and from the call log in llamadas.
class ComprobanteCaja : public PruebaConBase {
protected:
    // The order matters: the base goes first because the UPDATE needs its connection, and the
    // accounts are written before AbrirRs so that the system object opens with the test values
    // already in the row.
    void SetUp() override {
        PruebaConBase::SetUp();
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
        SetSistema(std::make_unique<clsSistema>());
        // The values bind by position, so the list must keep the order of the eight columns named
        // in the statement; swapping two would send withholdings to another field without any SQL
        // error.
        basConexiones::EjecutarDirecto(
            QStringLiteral("UPDATE Parametros SET CajaCtaContableRGanancias = ?, CajaCtaContableRGananciasS = ?, "
                           "CajaCtaContableRIngBrutos = ?, CajaCtaContableRIngBrutosS = ?, CajaCtaContableRIVA = ?, "
                           "CajaCtaContableRIVAS = ?, CajaCtaContableRContPatS = ?, CajaEfectivo = ?"),
            {kRGanancias, kRGananciasS, kRIngBrutos, kRIngBrutosS, kRIVA, kRIVAS, kRContPat, kEfectivo});
        Sistema().AbrirRs();
        using namespace ProveedoresReporte;
        // The three lambdas capture this and build their rows on each call, not at registration.
        // That lets one test run many cases without registering again, and it is also why TearDown
        // has to take them out before the fixture is destroyed.
        Proveedores().Registrar(CancelacionEfectivo, [this](const QVariantList& a) {
            // Logged before the rows are returned, so llamadas shows both which providers were
            // asked and in what order.
            llamadas << CancelacionEfectivo + Argumentos(a);
            return Pagos();
        });
        Proveedores().Registrar(Cheques, [this](const QVariantList& a) {
            llamadas << Cheques + Argumentos(a);
            return ChequesRs();
        });
        Proveedores().Registrar(DetalleComprobante, [this](const QVariantList& a) {
            llamadas << DetalleComprobante + Argumentos(a);
            return Imputaciones();
        });
    }
    // Undoes SetUp from the outside in, with the base last. Registering nullptr removes a
    // provider; a lambda left behind would point to a destroyed fixture. The options are cleared
    // because some tests switch them on and they are not held in the fixture.
    void TearDown() override {
        for (const QString& n : {ProveedoresReporte::CancelacionEfectivo, ProveedoresReporte::Cheques,
                                 ProveedoresReporte::DetalleComprobante})
            ProveedoresReporte::Proveedores().Registrar(n, nullptr);
        Opciones::Limpiar();
        SetSistema(nullptr);
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaConBase::TearDown();
    }

    // Gives the arguments as one comparable text: 345, 2 and false become "(345,2,false)", and an
    // empty list becomes "()".
    static QString Argumentos(const QVariantList& a) {
        QStringList t;
        for (const QVariant& v : a) t << v.toString();
        return QLatin1Char('(') + t.join(QLatin1Char(',')) + QLatin1Char(')');
    }

    // Turns the pagos list into the recordset of payment forms, keeping its order, which matters
    // where the last row wins or where an error stops the footer halfway. Each row must follow the
    // column order given to Filas.
    Recordset Pagos() const {
        std::vector<QVariantList> f;
        for (const Pago& p : pagos)
            f.push_back({p.cuenta, QLatin1String(p.concepto), ImporteCaja(p.importe), QLatin1String(p.trabajaCon),
                         p.codInd ? QVariant(QLatin1String(p.codInd)) : QVariant(), ImporteCaja("0")});
        return Filas({QStringLiteral("CuentaContableId:I"), QStringLiteral("Concepto"), QStringLiteral("Importe:N"),
                      QStringLiteral("TrabajaCon"), QStringLiteral("cod_ind"), QStringLiteral("Kilos:N")}, f);
    }
    // Makes as many equal cheques as the cheques field says, differing only in their number, 4501
    // onwards. With zero it returns the columns without rows, which is how a receipt without
    // cheques is simulated.
    Recordset ChequesRs() const {
        std::vector<QVariantList> f;
        for (int i = 1; i <= cheques; ++i)
            f.push_back({QStringLiteral("Recibido"), QStringLiteral("Banco Nacion"), QStringLiteral("120"), 4500 + i,
                         QDate(2026, 3, 10), ImporteCaja(importeCheque), QStringLiteral("20-22222222-3")});
        return Filas({QStringLiteral("Tipo"), QStringLiteral("Banco"), QStringLiteral("Sucursal"), QStringLiteral("NroCheque:I"),
                      QStringLiteral("Vencimiento:F"), QStringLiteral("Importe:N"), QStringLiteral("CUITLibrador")}, f);
    }
    // The row number is padded to two digits, so the first account reads "110101-Caja" and the
    // twelfth "110112-Caja".
    Recordset Imputaciones() const {
        std::vector<QVariantList> f;
        for (int i = 1; i <= imputaciones; ++i)
            f.push_back({QStringLiteral("1101%1-Caja").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("01-Cobranzas"),
                         ImporteCaja("10"), ImporteCaja("0")});
        return Filas({QStringLiteral("Cuenta"), QStringLiteral("Codigo"), QStringLiteral("Debe:N"), QStringLiteral("Haber:N")}, f);
    }
    /// Los datos del comprobante: una fila por ítem aplicado.
    static Recordset Datos(int tipo, int filas) {
        std::vector<QVariantList> f;
        for (int i = 1; i <= filas; ++i)
            f.push_back({345, tipo, QStringLiteral("Juan Pérez"), tipo == 2 ? QStringLiteral("RECIBO") : QStringLiteral("ORDEN DE PAGO"),
                         QStringLiteral("Detalle %1").arg(i), ImporteCaja("10")});
        return Filas({QStringLiteral("MovCajaId:I"), QStringLiteral("TipoComprobanteId:I"), QStringLiteral("Cliente"),
                      QStringLiteral("Tipo"), QStringLiteral("Detalle"), QStringLiteral("Importe:N")}, f);
    }

    /// Corre el diseño 200 que trae el programa sobre `filas` ítems de un comprobante de `tipo`.
    rptReporte& Correr(int tipo, int filas, const std::function<void(rptReporte&)>& ajustar = {}) {
        llamadas.clear();
        rpt = std::make_unique<rptReporte>();
        const QString ruta = basReportes::RutaDiseno(QStringLiteral("200"));
        // An EXPECT and not an ASSERT, because GoogleTest's fatal assertions can only be used in
        // functions that return void.
        EXPECT_FALSE(ruta.isEmpty());
        rpt->LoadLayout(ruta);
        // Runs after the design is loaded, when its controls exist, and before Run, so the change
        // is in place when the footer is formatted.
        if (ajustar) ajustar(*rpt);
        rpt->ArchivoReporte = QStringLiteral("200");
        rpt->DataSource = Datos(tipo, filas);
        rpt->Run();
        return *rpt;
    }
    // A missing control yields a text with its name instead of a null access, so the comparison
    // fails showing which field is absent.
    QString Campo(const QString& nombre) const {
        const Control* c = rpt->Layout().Buscar(nombre);
        return c ? c->Mostrado() : QStringLiteral("<falta %1>").arg(nombre);
    }
    // Looks only in the group footer, where the three subreports live, and returns the live
    // control, so Top, Height and Visible are the values left by the last run.
    Control& Sub(const char* nombre) const { return rpt->Ctl(GroupFooter1, QLatin1String(nombre)); }
    /// Las hojas exportadas a PDF y leídas de vuelta, con los blancos juntados.
    QStringList Pdf() const {
        // Blanks are collapsed and trimmed on each page, so expected texts use single blanks even
        // across columns or wrapped lines: "Efectivo  -Caja Central" is searched for with one
        // blank.
        const QString archivo = QDir(carpeta()).filePath(QStringLiteral("200.pdf"));
        basExportarReporte::PDF(rpt->Pages(), archivo);
        QStringList hojas;
        for (const QString& p : PaginasPdf(archivo)) hojas << p.simplified();
        return hojas;
    }
    /// Hoja (desde 0) donde aparece el texto en lo que armó el motor; -1 si no aparece.
    int Hoja(const QString& texto) const {
        for (int i = 0; i < rpt->Pages().Cantidad(); ++i)
            if (rpt->Pages().TextoPagina(i).contains(texto)) return i;
        return -1;
    }

    std::vector<Pago> pagos;
    // With these defaults a test that sets nothing gets no payments, no cheques and two accounting
    // entries; a test that wants no entries must set imputaciones to 0 itself.
    int cheques = 0;
    const char* importeCheque = "500";
    int imputaciones = 2;
    QStringList llamadas;
    std::unique_ptr<rptReporte> rpt;
};

} // namespace

// The full path for a receipt: 1500 in cash plus one cheque of 500 gives 2000 in the total and in
// words. It checks the provider calls, the footer fields, the stacking of the subreports and
// finally the text read back from the PDF.
TEST_P(ComprobanteCaja, ReciboConEfectivoYUnChequeEnElPieConSusSubreportes) {
    pagos = {{kEfectivo, "1500", "EFE", "Efectivo  -Caja Central"}};
    cheques = 1;
    Correr(2, 1);
    // The list is compared whole, so an extra, repeated or reordered call also fails. The cheque
    // provider receives 0 as its second argument, not the voucher type.
    EXPECT_EQ(llamadas, (QStringList{QStringLiteral("clsCajas.GetCancelacionEfectivo(345,2,false)"),
                                     QStringLiteral("ClsCheques.GetCheques(345,0,false)"),
                                     QStringLiteral("clsCajas.GetDetalleComprobante(345,2)")}));
    EXPECT_EQ(Campo(QStringLiteral("fldEFECTIVO")), QStringLiteral("1,500.00"));
    EXPECT_EQ(Campo(QStringLiteral("fldCHEQUES")), QStringLiteral("500.00"));
    EXPECT_EQ(Campo(QStringLiteral("fldTOTAL")), QStringLiteral("2,000.00"));
    // One leading blank plus 21 pairs of dash and blank: 1 + 42 = 43. It guards the constant
    // itself before other texts are compared with it.
    ASSERT_EQ(kGuiones.size(), 43);
    EXPECT_EQ(Campo(QStringLiteral("fldLetras")),
              QStringLiteral("Recibi conforme de Juan Pérez el importe de Pesos: dos mil ") + kGuiones);
    // Uno debajo del otro: formas de pago de un renglón, el cheque 100 twips más abajo, las imputaciones.
    EXPECT_EQ(Sub("SubReporte2").Height, 570);
    // With SubReporte2 at 100 and 570 high, the cheques start at 770; adding their 840 and the gap
    // of 100 puts the entries at 1710, with a height of 2 × 210 + 550 = 970.
    EXPECT_EQ(Sub("SubReporte1").Top, Sub("SubReporte2").Top + 570 + 100);
    EXPECT_EQ(Sub("SubReporte1").Height, 840);
    EXPECT_EQ(Sub("SubReporte3").Top, Sub("SubReporte1").Top + 840 + 100);
    EXPECT_EQ(Sub("SubReporte3").Height, 2 * 210 + 550);

    const QStringList hojas = Pdf();
    ASSERT_EQ(hojas.size(), 1);
    const QString& h = hojas[0];
    for (const QString& t : {QStringLiteral("Cooperativa Prueba"), QStringLiteral("RECIBO"),
                             QStringLiteral("Forma de Pago Importe Efectivo -Caja Central 1,500.00"),
                             QStringLiteral("Recibido Banco Nacion 120 4501 10/03/2026 20-22222222-3 500.00"),
                             QStringLiteral("Imputación Contable"), QStringLiteral("110101-Caja 01-Cobranzas 10.00 0.00"),
                             QStringLiteral("Efectivo 1,500.00 Cheques 500.00 Tarjetas 0.00"),
                             QStringLiteral("TOTAL 2,000.00"),
                             QStringLiteral("Recibi conforme de Juan Pérez el importe de Pesos: dos mil ") + kGuiones.trimmed()})
        EXPECT_TRUE(h.contains(t)) << t.toStdString() << "\n" << h.toStdString();
    // Position in the extracted text stands for print order here: payment forms, then cheques,
    // then entries.
    EXPECT_LT(h.indexOf(QStringLiteral("Forma de Pago")), h.indexOf(QStringLiteral("Banco Nacion")));
    EXPECT_LT(h.indexOf(QStringLiteral("Banco Nacion")), h.indexOf(QStringLiteral("Imputación Contable")));
}

// The empty case: sums show 0.00 rather than blank, and each subreport without rows is hidden and
// shrunk to a height of 1. A payment order names the company as the one who receives, where a
// receipt names the client, and its wording carries the accent in "Recibí".
TEST_P(ComprobanteCaja, OrdenDePagoSinFormasDePagoNiChequesNombraALaEmpresa) {
    imputaciones = 0;
    Correr(1, 1);
    for (const char* n : {"fldrganancias", "fldrIBRUTOS", "fldrIVA", "fldEFECTIVO", "fldCHEQUES", "fldTOTAL"})
        EXPECT_EQ(Campo(QLatin1String(n)), QStringLiteral("0.00")) << n;
    for (const char* n : {"SubReporte1", "SubReporte2", "SubReporte3"}) {
        EXPECT_FALSE(Sub(n).Visible) << n;
        EXPECT_EQ(Sub(n).Height, 1) << n;
    }
    // A total of zero puts no words after "Pesos: ", so the dashes follow directly. The field
    // keeps two blanks there; the PDF check below expects one because Pdf() collapses them.
    EXPECT_EQ(Campo(QStringLiteral("fldLetras")),
              QStringLiteral("Recibí conforme de Cooperativa Prueba el importe de Pesos: ") + kGuiones);
    const QStringList hojas = Pdf();
    ASSERT_EQ(hojas.size(), 1);
    EXPECT_TRUE(hojas[0].contains(QStringLiteral("Recibí conforme de Cooperativa Prueba el importe de Pesos: - - -")));
    for (const char* t : {"Forma de Pago", "Banco", "Imputación Contable"})
        EXPECT_FALSE(hojas[0].contains(QString::fromUtf8(t))) << t;
}

// The phrase is too long for one line. Finding it whole, with the dashes and then "Firma" right
// after it, shows that wrapping neither drops words nor lets the signature text fall in the
// middle.
TEST_P(ComprobanteCaja, UnTotalEnLetrasLargoSigueEnElRenglonSiguienteSinCortarse) {
    pagos = {{kEfectivo, "1234567.89", "EFE", "Efectivo"}};
    Correr(2, 1);
    const QStringList hojas = Pdf();
    ASSERT_EQ(hojas.size(), 1);
    EXPECT_TRUE(hojas[0].contains(QStringLiteral(
        "TOTAL 1,234,567.89 Recibi conforme de Juan Pérez el importe de Pesos: un millón doscientos treinta y cuatro mil "
        "quinientos sesenta y siete con ochenta y nueve centavos ") + kGuiones.trimmed() + QStringLiteral(" Firma")))
        << hojas[0].toStdString();
}

// Table test of how each payment row is assigned to a footer field. The account number is tried
// before the class, and the class before the indicator, and a row lands in one field at most,
// while the total adds up all rows.
TEST_P(ComprobanteCaja, CadaRenglonDeLosPagosVaAlCampoDeLaPrimeraPruebaQueCoincide) {
    struct Caso {
        const char* nombre;
        std::vector<Pago> pagos;
        std::map<QString, QString> campos;   // los que no figuran quedan en 0.00
        const char* total;
    };
    // Some fields accumulate and others keep the last row: two employer contributions of 10 and 20
    // show 20.00, yet the total is 30.00. Among bank rows only the exact concept "Tarjeta" counts
    // as card (100 + 60), while "Tarjeta-Visa" goes with transfers (70 + 30). In the last case the
    // cash account wins over class BCO, and class EFE over indicator RG, so cash is 10 + 7 = 17.
    const std::vector<Caso> casos = {
        {"dos retenciones de ganancias suman", {{kRGanancias, "100"}, {kRGananciasS, "50"}},
         {{"fldrganancias", "150.00"}}, "150.00"},
        {"ingresos brutos e IVA por cuenta", {{kRIngBrutos, "10"}, {kRIngBrutosS, "5"}, {kRIVA, "20"}, {kRIVAS, "2.5"}},
         {{"fldrIBRUTOS", "15.00"}, {"fldrIVA", "22.50"}}, "37.50"},
        {"efectivo por parámetro y por clase de cuenta", {{kEfectivo, "300", "EFE"}, {31, "200", "EFE"}},
         {{"fldEFECTIVO", "500.00"}}, "500.00"},
        {"la contribución patronal queda con la última", {{kRContPat, "10"}, {kRContPat, "20"}},
         {{"fldRContPat", "20.00"}}, "30.00"},
        {"bancos: cupones de tarjeta y transferencias",
         {{40, "100", "BCO", "Tarjeta"}, {41, "60", "BCO", "Tarjeta"}, {42, "70", "BCO", "Tarjeta-Visa"},
          {43, "30", "BCO", "Mov.Bancario - Galicia"}},
         {{"fldTarjeta", "160.00"}, {"FldTransf", "100.00"}}, "260.00"},
        {"convenios suman", {{50, "40", "CON"}, {51, "60", "CON"}}, {{"FldConvenio", "100.00"}}, "100.00"},
        {"moneda extranjera y diferencia de cambio quedan con la última",
         {{60, "100", "U$S"}, {61, "70", "U$S"}, {62, "5", "DIF"}, {63, "8", "DIF"}},
         {{"fldDolar", "70.00"}, {"fldDif", "8.00"}}, "183.00"},
        {"retenciones por indicador de la cuenta",
         {{70, "1", "PAS", "", "RG"}, {71, "2", "PAS", "", "RI"}, {72, "3", "PAS", "", "RV"}, {73, "4", "PAS", "", "RG"}},
         {{"fldrganancias", "5.00"}, {"fldrIBRUTOS", "2.00"}, {"fldrIVA", "3.00"}}, "10.00"},
        {"tarjeta de clase TAR solo en el total", {{80, "250", "TAR", "Tarjeta"}}, {}, "250.00"},
        {"la primera prueba decide",
         {{kEfectivo, "10", "BCO", "Tarjeta"}, {kRGanancias, "5", "EFE"}, {90, "7", "EFE", "", "RG"}, {91, "9", "DIF", "", "RV"}},
         {{"fldEFECTIVO", "17.00"}, {"fldrganancias", "5.00"}, {"fldDif", "9.00"}}, "31.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        pagos = c.pagos;
        Correr(2, 1);
        // Goes through all eleven fields and not just the expected ones, so an amount that lands
        // in the wrong field is caught there as well.
        for (const QString& n : kCamposPie) {
            const auto it = c.campos.find(n);
            EXPECT_EQ(Campo(n), it == c.campos.end() ? QStringLiteral("0.00") : it->second) << n.toStdString();
        }
        EXPECT_EQ(Campo(QStringLiteral("fldTOTAL")), QLatin1String(c.total));
        // The page text separates label and value with a semicolon, so this also ties the printed
        // amount to its TOTAL label.
        EXPECT_TRUE(rpt->Pages().TextoPagina(0).contains(QStringLiteral("TOTAL;") + QLatin1String(c.total)));
    }
}

// The entries print only when there is at least one and the voucher is short. The cases sit on
// both sides of the limits: 14 entries with 12 rows still show, while 15 entries or 13 rows hide
// them.
TEST_P(ComprobanteCaja, ImputacionesSoloEnComprobantesCortosDebajoDelUltimoSubreporteVisible) {
    struct Caso { int imputaciones, filas, pagos, cheques; bool visible; int tope; };   // tope -1 = debajo de SubReporte1
    // SubReporte2 empieza a 100 twips en el diseño.
    const std::vector<Caso> casos = {
        {14, 12, 1, 1, true, -1}, {15, 1, 1, 1, false, 0}, {1, 13, 1, 1, false, 0}, {0, 1, 1, 1, false, 0},
        {1, 1, 1, 0, true, 100 + 570 + 100}, {1, 1, 0, 0, true, 100}, {1, 1, 0, 1, true, 100 + 1 + 100 + 840 + 100}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.imputaciones << " imputaciones, " << c.filas << " filas, " << c.pagos
                                        << " pagos, " << c.cheques << " cheques");
        imputaciones = c.imputaciones;
        pagos.assign(size_t(c.pagos), Pago{kEfectivo, "100", "EFE", "Efectivo"});
        cheques = c.cheques;
        Correr(2, c.filas);
        EXPECT_EQ(Sub("SubReporte3").Visible, c.visible);
        // Compares the flag with what was really printed, so a subreport marked visible but
        // missing from the page, or the reverse, fails.
        EXPECT_EQ(Hoja(QStringLiteral("Imputación Contable")) >= 0, c.visible);
        // The position of a hidden subreport is not part of what is checked, which is why those
        // cases carry 0 as tope.
        if (!c.visible) continue;
        EXPECT_EQ(Sub("SubReporte3").Top, c.tope < 0 ? Sub("SubReporte1").Top + Sub("SubReporte1").Height + 100 : c.tope);
        EXPECT_EQ(Sub("SubReporte3").Height, c.imputaciones * 210 + 550);
    }
}

// Checks when the footer moves to a new page as a block. The jump depends on the active option and
// on the number of rows and cheques, not on running out of room: 11 rows and 8 cheques fit on one
// page when no option is active.
TEST_P(ComprobanteCaja, ComprobantesLargosEmpiezanElPieEnUnaHojaNuevaConLaOpcion) {
    struct Caso { const char* opcion; int filas, cheques; bool salta; };
    // Neighbouring cases mark the limits. With the short option, 4 rows and 3 cheques stay
    // together, while 5 rows or 4 cheques alone are enough to jump. With the long one, 11 rows
    // jump with 8 cheques but not with 7, and 21 of either jump on their own.
    const std::vector<Caso> casos = {
        {"OpcionSaltoPieCorto", 4, 3, false}, {"OpcionSaltoPieCorto", 5, 0, true}, {"OpcionSaltoPieCorto", 1, 4, true},
        {"OpcionSaltoPieLargo", 11, 8, true}, {"OpcionSaltoPieLargo", 11, 7, false}, {"OpcionSaltoPieLargo", 21, 0, true},
        {"OpcionSaltoPieLargo", 3, 21, true}, {"", 11, 8, false}};
    pagos = {{kEfectivo, "100", "EFE", "Efectivo"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.opcion << " con " << c.filas << " filas y " << c.cheques << " cheques");
        // TearDown runs once per test, not per case, so the option of the previous case has to be
        // cleared here.
        Opciones::Limpiar();
        if (*c.opcion) Opciones::Activar(QLatin1String(c.opcion));
        cheques = c.cheques;
        Correr(2, c.filas);
        EXPECT_EQ(rpt->Pages().Cantidad(), c.salta ? 2 : 1);
        // The detail must stay on the first page even when the footer jumps; otherwise a page
        // count of 2 could come from the whole voucher having moved.
        EXPECT_EQ(Hoja(QStringLiteral("Detalle 1")), 0);
        EXPECT_EQ(Hoja(QStringLiteral("Forma de Pago")), c.salta ? 1 : 0);
    }
}

// Payments and cheques are loaded on purpose: the fields must keep the design's values although
// there is data to break down.
TEST_P(ComprobanteCaja, SinDesgloseElPieQuedaComoLoTraeElDiseno) {
    Opciones::Activar(QStringLiteral("OpcionComprobanteSinDesglose"));
    pagos = {{kEfectivo, "1500", "EFE", "Efectivo"}, {kRGanancias, "100"}};
    cheques = 2;
    Correr(2, 1);
    for (const QString& n : kCamposPie) EXPECT_EQ(Campo(n), QStringLiteral("0.00")) << n.toStdString();
    // Empty, not 0.00: a footer that ran with no payments writes 0.00, so the blank tells a
    // skipped breakdown from a sum of zero.
    EXPECT_EQ(Campo(QStringLiteral("fldTOTAL")), QString());
    EXPECT_EQ(Campo(QStringLiteral("fldLetras")), QString());
    // No report is even attached to the subreport controls, which is stronger than finding them
    // hidden.
    for (const char* n : {"SubReporte1", "SubReporte2", "SubReporte3"}) EXPECT_FALSE(Sub(n).Reporte) << n;
    for (const char* t : {"Forma de Pago", "Banco Nacion", "Imputación Contable", "Recibi conforme"})
        EXPECT_LT(Hoja(QString::fromUtf8(t)), 0) << t;
}

// Breaks the loaded design in two ways, a field whose text is not a number and a control that has
// been removed, and expects the footer to stop with an error that names the control and the
// routine.
TEST_P(ComprobanteCaja, UnCampoQueNoEsNumeroOUnControlQueFaltaDetienenElPieNombrandoElControl) {
    struct Caso { const char* nombre; std::function<void(rptReporte&)> ajustar; Pago pago; int numero; const char* control; };
    const std::vector<Caso> casos = {
        {"retención que no muestra un número",
         [](rptReporte& r) { r.Ctl(PageFooter, QStringLiteral("fldrganancias")).Text = QStringLiteral("abc"); },
         {kRGanancias, "100"}, 13, "fldrganancias"},
        {"diseño sin el campo de tarjetas",
         [](rptReporte& r) { r.Sections(PageFooter).Quitar(QStringLiteral("fldTarjeta")); },
         {40, "100", "BCO", "Tarjeta"}, Err::ItemNoEncontrado, "fldTarjeta"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cash row goes first so that it is processed before the failing one; that is what
        // lets the test see 1,000.00 already written after the error.
        pagos = {{kEfectivo, "1000", "EFE", "Efectivo"}, c.pago};
        try {
            Correr(2, 1, c.ajustar);
            // Reached only if Correr returns normally; without it, a footer that ignored the
            // problem would go unnoticed in the catch.
            ADD_FAILURE() << "el pie no se detuvo";
        } catch (const ErrorErp& e) {
            EXPECT_EQ(e.Number, c.numero);
            EXPECT_TRUE(e.Description.contains(QLatin1String(c.control))) << e.Description.toStdString();
            EXPECT_TRUE(e.Source.contains(QStringLiteral("RptReporte.GroupFooter1_Format"))) << e.Source.toStdString();
        }
        // Lo que ya se había puesto queda; lo que sigue no se hizo.
        EXPECT_EQ(Campo(QStringLiteral("fldEFECTIVO")), QStringLiteral("1,000.00"));
        EXPECT_EQ(Campo(QStringLiteral("fldTOTAL")), QString());
        // A run cut short by an error must not count as finished, even though part of the footer
        // is filled in.
        EXPECT_FALSE(rpt->Corrido());
    }
}

// Goes through clsReportServer, as an export does, instead of Correr. The missing provider must
// stop the export before a file is left on disk, and the message must name the provider.
TEST_P(ComprobanteCaja, SinProveedorDeChequesNoSeImprimeNadaYSeAvisaCualFalta) {
    ProveedoresReporte::Proveedores().Registrar(ProveedoresReporte::Cheques, nullptr);
    EXPECT_FALSE(ProveedoresReporte::Hay(ProveedoresReporte::Cheques));
    pagos = {{kEfectivo, "1500", "EFE", "Efectivo"}};
    const QString archivo = QDir(carpeta()).filePath(QStringLiteral("recibo.pdf"));
    clsReportServer srv;
    try {
        srv.ExportReport(200, Datos(2, 1), QStringLiteral("PDF"), archivo);
        ADD_FAILURE() << "el reporte se exportó sin proveedor de cheques";
    } catch (const ErrorErp& e) {
        EXPECT_EQ(e.Description, QStringLiteral("Falta el proveedor de datos del reporte (ClsCheques.GetCheques)"));
        // The test plays the part of the calling form and hands the error to the common handler,
        // so that the text shown to the user can be checked in the recorded dialogs.
        basError::ManejarError(e, QStringLiteral("FrmMovCajas.Imprimir"));
    }
    EXPECT_FALSE(QFile::exists(archivo));
    // An ASSERT because the next check reads element 0, which would be out of range if no dialog
    // had been shown; it also requires that the warning appears just once.
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_TRUE(dialogos().Mostrados()[0].texto.contains(
        QStringLiteral("Falta el proveedor de datos del reporte (ClsCheques.GetCheques)")));
}

// TEST_P bodies run only for the parameters instantiated for their fixture, so without this line
// none of the tests above would be executed.
ERP_INSTANCIAR_MOTORES(ComprobanteCaja);

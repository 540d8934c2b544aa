// Los libros impresos: el mayor (61), el diario resumido en dos hojas (64, el folio avanza) y el
// diario de un período sin asientos (70), pedidos como los pide la ventana e impresos a PDF desde
// la vista previa; su texto contra los archivos esperados (tests/ledger/esperados).
#include "libros_prueba.h"
#include "core/base/Entorno.h"
#include "reports/rptReporte.h"
#include <QDir>
#include <QRegularExpression>

namespace {

// Loads ledger rows, has clsContabilidad print them through the preview and checks the lines of
// text read back from the PDF. Each test wraps its call in a lambda for Impreso, which sets the
// output path and arranges the button presses before running it. Rows must therefore be loaded
// before Impreso is called. Three tests compare the whole printout with a stored text; the two on
// the full journal look for chosen lines, because they vary the renumbering.
class LibrosImpresos : public PruebaLibros {
protected:
    void SetUp() override {
        PruebaLibros::SetUp();
        // Fixes the clock so that whatever a report takes from it is the same on each run and can
        // match a stored text.
        Entorno::SetReloj([] { return QDateTime(QDate(2024, 3, 4), QTime(10, 30)); });
    }
    void TearDown() override {
        // The clock outlives the fixture object, so without this reset the fixed date would leak
        // into later tests of the same process.
        Entorno::SetReloj({});
        PruebaLibros::TearDown();
    }
};

TEST_P(LibrosImpresos, ElMayorDeUnaSeccionConSaldosCorridos) {
    const qint64 perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15));
    // The first two digits of the eight-digit number are the section: 10000001 belongs to section
    // 10 and 12000001 to section 12, the one requested below. The January rows fall before the
    // requested period.
    crearRenglon(RenglonPrueba(caja, QDate(2024, 1, 10), 10000001).debe(1000));
    crearRenglon(RenglonPrueba(caja, QDate(2024, 1, 15), 12000001).haber(300));
    crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 5), 12000002).debe(200).concepto("COBRANZA").nota("REC 0001-00000010").cliente(perez));
    crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 5), 12000003).haber(40).concepto("RETIRO"));
    crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 6), 10000002).debe(50));
    crearRenglon(RenglonPrueba(deudores, QDate(2024, 1, 20), 12000001).debe(500));
    // The row id is kept because the cash voucher below links cheque 123456 to this exact row.
    const qint64 conCheque = crearRenglon(RenglonPrueba(deudores, QDate(2024, 2, 10), 12000004).haber(200));
    crearMovCaja(12000004, QDate(2024, 2, 10), 2, {{conCheque, QStringLiteral("123456")}});
    crearRenglon(RenglonPrueba(deudores, QDate(2024, 2, 12), 12000005).debe(1000));
    // The bank account is not in the requested list, so this row checks the account filter.
    crearRenglon(RenglonPrueba(banco, QDate(2024, 2, 12), 12000005).haber(1));
    const QStringList hojas = Impreso(QStringLiteral("61"), [&] {
        clsContabilidad().GetMayorCuentas(QDate(2024, 2, 1), QDate(2024, 2, 29), 0, false, false, 12, {}, {},
                                          QStringLiteral("%1,%2").arg(caja).arg(deudores), false, false, false, false, 9999, 9999,
                                          false, false);
    });
    EXPECT_EQ(hojas, Esperado(QStringLiteral("61.txt")));
}

TEST_P(LibrosImpresos, ElResumenDelDiarioSigueElFolioEnLaSegundaHoja) {
    std::vector<CuentaPrueba> gastos;
    // Two-digit padding keeps the codes at eight digits: i = 1 gives 51010001 with caja 101, and i
    // = 62 gives 51010062 with caja 162.
    for (int i = 1; i <= 62; ++i)
        gastos.push_back(CuentaPrueba(QStringLiteral("510100%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("GASTO %1").arg(i, 2, 10, QLatin1Char('0')))
                             .caja(QString::number(100 + i)));
    const std::vector<qint64> ids = crearCuentas(gastos);
    for (int i = 1; i <= 62; ++i) {
        // Relies on ids coming back in the order of the accounts given. All the rows share one
        // number and each debit has its equal credit, so both sides total 10 * (1 + ... + 62) =
        // 19530.
        crearRenglon(RenglonPrueba(ids[size_t(i - 1)], QDate(2024, 2, 10), 12000001).debe(10 * i));
        crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 10), 12000001).haber(10 * i));
    }
    qint64 asiento = 0;
    const QStringList hojas = Impreso(QStringLiteral("64"), [&] {
        // Here 120 comes before 3, the reverse of the order GetLibroDiario takes them in.
        clsContabilidad().GetLibroDiarioResumido(QDate(2024, 2, 1), QDate(2024, 2, 29), 0, asiento, QString(), 0, false, QString(), 120, 3,
                                                 2024);
    });
    EXPECT_EQ(hojas, Esperado(QStringLiteral("64.txt")));
}

TEST_P(LibrosImpresos, UnPeriodoSinAsientosImprimeLaHojaConSuLibroYSuFolio) {
    // A row outside April, so that the period is empty while the table is not.
    crearRenglon(RenglonPrueba(caja, QDate(2024, 3, 1), 12000001).debe(10));
    const QStringList hojas = Impreso(QStringLiteral("70"), [] {
        clsContabilidad().GetLibroDiario(QDate(2024, 4, 1), QDate(2024, 4, 30), 0, 3, 120, 0, QStringLiteral("2024"));
    });
    EXPECT_EQ(hojas, Esperado(QStringLiteral("70.txt")));
}

TEST_P(LibrosImpresos, ElDiarioRenumeraLosAsientosImpresosDesdeElNumeroPedido) {
    crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 3), 5000007).debe(10).concepto("APORTE"));
    crearRenglon(RenglonPrueba(banco, QDate(2024, 2, 3), 5000007).haber(10).concepto("APORTE"));
    crearRenglon(RenglonPrueba(ventas, QDate(2024, 2, 5), 12000001).haber(Importe::DesdeTexto("1250.50")).concepto("VENTA"));
    crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 5), 12000001).debe(Importe::DesdeTexto("1250.50")).concepto("VENTA"));
    // The inner lambda captures the number by value, since it runs after this one has returned. 0
    // keeps the stored numbers.
    const auto diario = [](qint64 renumerar) {
        return [renumerar] { clsContabilidad().GetLibroDiario(QDate(2024, 2, 1), QDate(2024, 2, 29), 0, 3, 120, renumerar, "2024"); };
    };
    // Sin renumerar, el número guardado; el importe en cero no se escribe.
    const QStringList guardado = Impreso(QStringLiteral("63"), diario(0));
    // contains compares whole lines, so a zero printed in the unused column would make these fail.
    // The totals are 10.00 + 1,250.50 = 1,260.50 on each side.
    for (const char* r : {"Asiento 05000007 03/02/2024 APORTE APORTE", "11010001 CAJA APORTE 10.00", "11020001 BANCO NACION APORTE 10.00",
                          "Asiento 12000001 05/02/2024 VENTA VENTA", "11010001 CAJA VENTA 1,250.50", "41010001 VENTAS VENTA 1,250.50",
                          "Totales del período 1,260.50 1,260.50"})
        EXPECT_TRUE(guardado.contains(QString::fromUtf8(r))) << r << "\n" << guardado.join('\n').toStdString();
    EXPECT_EQ(guardado.value(0), QStringLiteral("Cooperativa Prueba Libro N°: 3"));
    EXPECT_EQ(guardado.value(1), QStringLiteral("San Martin 10 - Rafaela - Santa Fe Folio: 120"));
    // Renumerados desde el 41.
    const QStringList renumerado = Impreso(QStringLiteral("63r"), diario(41));
    // Numbers become consecutive whatever the stored gap: 5000007 prints as 41 and 12000001 as 42.
    EXPECT_TRUE(renumerado.contains(QStringLiteral("Asiento 00000041 03/02/2024 APORTE APORTE"))) << renumerado.join('\n').toStdString();
    EXPECT_TRUE(renumerado.contains(QStringLiteral("Asiento 00000042 05/02/2024 VENTA VENTA")));
}

TEST_P(LibrosImpresos, UnAsientoQueSigueEnOtraHojaRepiteSuEncabezadoYSinLibroNiFolioNoSeImprimenEnCero) {
    // Un asiento de 90 renglones ocupa dos hojas; el siguiente, uno corto.
    for (int i = 1; i <= 45; ++i) {
        // Each pass adds a debit and a credit under the same number, which makes the 90 rows; the
        // heading takes its text from the first, COBRO 01.
        crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 3), 12000001).debe(10).concepto(QStringLiteral("COBRO %1").arg(i, 2, 10, QLatin1Char('0'))));
        crearRenglon(RenglonPrueba(ventas, QDate(2024, 2, 3), 12000001).haber(10).concepto(QStringLiteral("COBRO %1").arg(i, 2, 10, QLatin1Char('0'))));
    }
    crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 5), 12000002).debe(7).concepto("VENTA"));
    crearRenglon(RenglonPrueba(ventas, QDate(2024, 2, 5), 12000002).haber(7).concepto("VENTA"));
    for (const qint64 renumerar : {qint64(0), qint64(41)}) {
        SCOPED_TRACE(renumerar);
        const QStringList hojas = Impreso(QStringLiteral("63-%1").arg(renumerar), [renumerar] {
            clsContabilidad().GetLibroDiario(QDate(2024, 2, 1), QDate(2024, 2, 29), 0, 0, 0, renumerar, "2024");
        });
        const QString primero = renumerar ? QStringLiteral("00000041") : QStringLiteral("12000001");
        const QString segundo = renumerar ? QStringLiteral("00000042") : QStringLiteral("12000002");
        // Without a sheet break the loop below would have nothing to check and would pass.
        ASSERT_GE(hojas.count(QStringLiteral("--- hoja ---")), 1) << hojas.join('\n').toStdString();
        // Cada hoja del primer asiento empieza con su encabezado, con el mismo número; el segundo, una vez.
        const QString encabezado = QStringLiteral("Asiento %1 03/02/2024 COBRO 01 COBRO 01").arg(primero);
        // The mark stands between sheets, so one mark means two sheets and two headings. This
        // holds while the long entry reaches the last sheet.
        EXPECT_EQ(hojas.count(encabezado), hojas.count(QStringLiteral("--- hoja ---")) + 1) << hojas.join('\n').toStdString();
        EXPECT_EQ(hojas.count(QStringLiteral("Asiento %1 05/02/2024 VENTA VENTA").arg(segundo)), 1) << hojas.join('\n').toStdString();
        for (qsizetype i = hojas.indexOf(QStringLiteral("--- hoja ---")); i >= 0; i = hojas.indexOf(QStringLiteral("--- hoja ---"), i + 1)) {
            // The pattern must match the whole line, so it skips the page heading and stops at the
            // first entry heading or account row. An account row found first means the heading was
            // not repeated.
            const qsizetype renglon = hojas.indexOf(QRegularExpression(QStringLiteral("(Asiento|\\d{8}) .*")), i);
            // Stops here because indexing the list with -1 is invalid.
            ASSERT_GE(renglon, 0);
            EXPECT_EQ(hojas[renglon], encabezado) << "hoja siguiente:\n" << hojas.mid(i, 12).join('\n').toStdString();
        }
        // Sin libro ni folio (los cuadros en blanco): ni "Libro N°: 0" ni "Folio: 0" (ni 1, 2... después).
        for (const QString& r : hojas) {
            EXPECT_FALSE(r.contains(QStringLiteral("Folio"))) << r.toStdString();
            EXPECT_FALSE(r.contains(QStringLiteral("Libro N°"))) << r.toStdString();
        }
    }
    // El período sin asientos, igual.
    const QStringList vacio = Impreso(QStringLiteral("70-sin"), [] {
        clsContabilidad().GetLibroDiario(QDate(2024, 4, 1), QDate(2024, 4, 30), 0, 0, 0, 0, QString());
    });
    EXPECT_TRUE(vacio.contains(QStringLiteral("Sin asientos en el período")));
    // The lines are joined so that the label is found inside any of them; contains on the list
    // would only match a complete line.
    EXPECT_FALSE(vacio.join('\n').contains(QStringLiteral("Folio"))) << vacio.join('\n').toStdString();
    EXPECT_FALSE(vacio.join('\n').contains(QStringLiteral("Libro N°")));
}

} // namespace

// GoogleTest runs TEST_P cases only for an instantiated suite, so a new fixture needs its own line
// like this.
ERP_INSTANCIAR_MOTORES(LibrosImpresos);

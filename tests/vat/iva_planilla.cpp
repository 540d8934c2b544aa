// La planilla de ventas para el programa impositivo, leída de vuelta del .xlsx: la fila de títulos
// (sin título en la columna 10), un comprobante por fila con los importes como números, "FIN" debajo
// del último; el consumidor final sin tipo de documento con 96 y el inscripto con 80; "VNG" con la
// suma de exento y no gravado; sin las filas sin parte; el período por la fecha del comprobante. La
// ventana del libro la corre con su casilla.
#include "iva_prueba.h"
#include "vat/FrmLibroIVA.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QXmlStreamReader>
#include <map>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

using PantallaPrueba::Mostro;
using basConexiones::EjecutarDirecto;

namespace {

/// Las celdas de la primera hoja: referencia -> texto; un número lleva "#" delante.
std::map<QString, QString> CeldasPlanilla(const QString& archivo) {
    QuaZip z(archivo);
    std::map<QString, QString> celdas;
    // An archive that won't open or has no first sheet gives an empty map, not an error. The
    // caller has to check empty() before comparing cells, or every cell would simply read as
    // blank.
    if (!z.open(QuaZip::mdUnzip) || !z.setCurrentFile(QStringLiteral("xl/worksheets/sheet1.xml"))) return celdas;
    QuaZipFile f(&z);
    if (!f.open(QIODevice::ReadOnly)) return celdas;
    QXmlStreamReader x(f.readAll());
    QString ref;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        // The reference sits on the c element but its text comes later, in a nested t or v, so it
        // is kept in ref until then. Text is read from t in the sheet itself; a cell pointing to a
        // shared string table would come out as "#" plus its index.
        if (x.name() == QLatin1String("c")) ref = x.attributes().value(QLatin1String("r")).toString();
        else if (x.name() == QLatin1String("t")) celdas[ref] = x.readElementText();
        else if (x.name() == QLatin1String("v")) celdas[ref] = QLatin1Char('#') + x.readElementText();
    }
    return celdas;
}

/// Una fila de la hoja, columnas A a X, separadas por "|".
QString FilaPlanilla(std::map<QString, QString>& celdas, int fila) {
    QStringList l;
    // operator[] adds an empty entry for each cell that is missing, so a short row still gives 24
    // fields. It also makes the map grow: asking for a row here makes its references exist from
    // then on, which matters to later checks with count().
    for (int c = 0; c < 24; ++c) l << celdas[QString(QChar('A' + c)) + QString::number(fila)];
    return l.join(QLatin1Char('|'));
}

// Adds to the base fixture the tax conditions, a second voucher type and three clients that differ
// in what they leave out. Marzo loads the vouchers, and each test then exports a period and reads
// the sheet back.
class PlanillaVentas : public PruebaIva {
protected:
    void SetUp() override {
        PruebaIva::SetUp();
        // The conditions are replaced with fixed ids because the clients below refer to 1 and 5,
        // and the sheet is expected to show their abbreviations RI and CF.
        EjecutarDirecto("DELETE FROM AFIPResponsables");
        EjecutarDirecto("INSERT INTO AFIPResponsables (AFIPResponsableId, Nombre, abrevia) VALUES (1, 'RESPONSABLE INSCRIPTO', 'RI'), "
                        "(5, 'CONSUMIDOR FINAL', 'CF'), (6, 'MONOTRIBUTO', 'MT')");
        EjecutarDirecto("UPDATE TiposComprobantes SET AfipComprobanteId = 1 WHERE TipoComprobanteId = ?", {Factura});
        crearTipoComprobante(13, "NOTA DE CREDITO B");
        EjecutarDirecto("UPDATE TiposComprobantes SET AfipComprobanteId = 8 WHERE TipoComprobanteId = 13");
        // The complete client: CUIT, condition, street with number, postal code and province. Its
        // row must show 80, "MITRE 120", 2000, 12 and RI.
        agro = crearCliente(ClientePrueba("AGRO SA").cuit("30-33333333-9").columna("AFIPResponsableId", 1).columna("Calle", "MITRE")
                                .columna("Nro", 120).columna("CodPostal", "2000").columna("AFIPProvinciaId", 12));
        consumidor = crearCliente(ClientePrueba("JUAN CONSUMIDOR").doc("12345678").columna("AFIPResponsableId", 5));
        // No condition, no CUIT and a street without number. The row is expected to fall back to
        // CF, 00-00000000-0 and "SARMIENTO 0", while the explicit document type 86 is kept.
        sinCondicion = crearCliente(ClientePrueba("SIN CONDICION").columna("AFIPDocumentoId", 86).columna("Calle", "SARMIENTO"));
    }

    // Builds a sale with common defaults; callers chain tipo() or letra() afterwards to replace
    // them. The DDJJ month is a separate argument so that it can disagree with the voucher date.
    ComprobanteIvaPrueba Venta(qint64 nro, const QDate& fecha, const QDate& ddjj = QDate(2024, 3, 1)) const {
        return ComprobanteIvaPrueba(debito).tipo(Factura).letra("A").numero(3, nro).fecha(fecha).ddjj(ddjj);
    }
    static QVariant Monto(const char* t) { return QVariant::fromValue(Importe::DesdeTexto(QLatin1String(t))); }

    // Six vouchers of which only 101, 102 and 103 belong in the March sheet. The other three each
    // break one condition: no client, a February date, or the purchases account.
    void Marzo() {
        crearComprobanteIva(Venta(101, QDate(2024, 3, 5)).cliente(agro).gravado(1000, 21));
        // 1000 at 21 % gives 210 of IVA and a total of 1210. In 102 the extra amounts are 10 + 5.5
        // = 15.5 under VNG, and the total is 100 + 21 + 15.5 = 136.5.
        crearComprobanteIva(Venta(102, QDate(2024, 3, 6)).cliente(consumidor).letra("B").gravado(100, 21)
                                .columna("Exento", Monto("10")).columna("NoGravado", Monto("5.5")).columna("Total", Monto("136.5")));
        // Dated 31 March but declared in April, the reverse of voucher 105. Together they prove
        // that the period is chosen by the voucher date and not by DDJJ.
        crearComprobanteIva(Venta(103, QDate(2024, 3, 31), QDate(2024, 4, 1)).cliente(sinCondicion).tipo(13).letra("B")
                                .gravado(Importe::DesdeTexto("200"), Importe::DesdeTexto("10.5")));
        crearComprobanteIva(Venta(104, QDate(2024, 3, 8)).nombre("MOSTRADOR").gravado(50, 21));                 // sin parte
        crearComprobanteIva(Venta(105, QDate(2024, 2, 29)).cliente(agro).gravado(50, 21));                      // febrero, DDJJ marzo
        crearComprobanteIva(ComprobanteIvaPrueba(credito).cliente(agro).tipo(Factura).letra("A").numero(3, 106)
                                .fecha(QDate(2024, 3, 9)).ddjj(QDate(2024, 3, 1)).gravado(70, 21));             // compra
    }

    qint64 agro = 0, consumidor = 0, sinCondicion = 0;
};

TEST_P(PlanillaVentas, LaHojaTieneLosTitulosUnComprobantePorFilaConNumerosYFin) {
    Marzo();
    clsIVA().ExportaVentasPlanilla(QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_TRUE(Mostro(dialogos(), "Fin!!"));
    const QString archivo = clsIVA::ArchivoVentasPlanilla(QDate(2024, 3, 1), QDate(2024, 3, 31));
    // The name carries only year and month of both ends, so the days of the range don't appear in
    // it.
    EXPECT_EQ(archivo, carpeta() + "/Ventas 2024-03 al 2024-03.xlsx");
    auto celdas = CeldasPlanilla(archivo);
    ASSERT_FALSE(celdas.empty());
    EXPECT_EQ(FilaPlanilla(celdas, 1),
              QString::fromUtf8("Fecha|Cpbte|Tipo|Suc|Numero|Razón Social o Denominación Cliente |Tipo Doc|Cuit|Domicilio||C.P.|Pcia|Cond Fisc|"
                                "Cód. Neto|Neto Gravado|Alíc.|IVA Liquidado|IVA Débito|Cód. NG/EX|Conceptos NG/EX|Cód. P/R|Perc./Ret.|Pcia P/R|Total"));
    // The "#" marks show which cells must be real numbers: document type, branch, number and
    // amounts. Date, CUIT and postal code must stay text, and the date keeps its trailing space.
    EXPECT_EQ(FilaPlanilla(celdas, 2), "05/03/2024 |F|A|#3|#101|AGRO SA|#80|30-33333333-9|MITRE 120|2000|12|RI|VTA|#1000|#21|#210|#210|||||||#1210");
    EXPECT_EQ(FilaPlanilla(celdas, 3),
              "06/03/2024 |F|B|#3|#102|JUAN CONSUMIDOR|#96|12345678|||3|CF|VTA|#100|#21|#21|#21|VNG|#15.5|||||#136.5");
    EXPECT_EQ(FilaPlanilla(celdas, 4),
              "31/03/2024 |C|B|#3|#103|SIN CONDICION|#86|00-00000000-0|SARMIENTO 0||3|CF|VTA|#200|#10.5|#21|#21|||||||#221");
    EXPECT_EQ(FilaPlanilla(celdas, 5), "FIN|||||||||||||||||||||||");
    // Uses count() because operator[] would create the cell. It holds only while row 6 has not
    // been passed to FilaPlanilla.
    EXPECT_EQ(celdas.count("A6"), 0u);
}

TEST_P(PlanillaVentas, SinVentasDelPeriodoAvisaYNoEscribeElLibro) {
    Marzo();
    clsIVA().ExportaVentasPlanilla(QDate(2024, 5, 1), QDate(2024, 5, 31));
    EXPECT_TRUE(Mostro(dialogos(), "No se encuentran datos"));
    EXPECT_FALSE(QFile::exists(clsIVA::ArchivoVentasPlanilla(QDate(2024, 5, 1), QDate(2024, 5, 31))));
}

TEST_P(PlanillaVentas, LaCasillaDeLaVentanaDelLibroCorreLaPlanilla) {
    Marzo();
    auto* v = new FrmLibroIVA();
    // The window may be destroyed while it runs; the QPointer then turns null and the close() at
    // the end is skipped.
    QPointer<FrmLibroIVA> guarda(v);
    PantallaPrueba::Activar(v);
    v->DTPData(0)->setDate(QDate(2024, 2, 1));
    v->DTPData(1)->setDate(QDate(2024, 3, 31));
    QListWidget* l = v->lstdata(0);
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->data(Qt::UserRole).toLongLong() == debito) l->item(i)->setCheckState(Qt::Checked);
    v->ChkData(10)->setChecked(true);
    v->Imprimir();
    EXPECT_TRUE(Mostro(dialogos(), "Fin!!"));
    auto celdas = CeldasPlanilla(carpeta() + "/Ventas 2024-02 al 2024-03.xlsx");
    // The window's range starts in February, so 105, dated 29 February, comes first. Four vouchers
    // under the title row fill rows 2 to 5 and push "FIN" to A6.
    EXPECT_EQ(celdas["E2"], "#105");   // febrero entra con el período de la ventana
    EXPECT_EQ(celdas["A6"], "FIN");
    if (guarda) guarda->close();
}

} // namespace

// TEST_P cases run only once the suite is instantiated, so without this line none of the tests
// above would execute.
ERP_INSTANCIAR_MOTORES(PlanillaVentas);

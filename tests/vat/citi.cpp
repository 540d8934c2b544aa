// Los archivos CITI: los registros de ventas (398) y de compras (130) comparados byte a byte con
// renglones escritos a mano campo por campo, los códigos de comprobante según la familia, la letra
// y el mapa de la instalación, la vista previa y el total de IVA, y el mes vacío que no toca el
// archivo anterior.
#include "iva_prueba.h"
#include "ArchivosFijosPrueba.h"
#include "core/ayudas/FrmGrilla.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "platform/Grilla.h"
#include "vat/FrmExportacionesFiscales.h"
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QFile>

using PantallaPrueba::Mostro;

namespace {

/// Lo que mostró la vista previa.
struct VistaCiti {
    QString titulo;
    QStringList encabezados;
    // Data rows only: the grid's row 0 goes to encabezados, so filas[0] is the first record.
    QList<QStringList> filas;
    // Gives -1 when no heading matches, which is not a valid index into a row.
    int Columna(const QString& nombre) const { return int(encabezados.indexOf(nombre)); }
};

/// Cuando se abra la vista previa, anota lo que muestra y la cierra.
void MirarVistaCiti(VistaCiti& v) {
    // Register this before calling the export, because the preview opens inside that call. The
    // callback keeps a reference to v, so v must still be alive then. Headings and rows are
    // appended and not reset, so each capture needs a fresh VistaCiti.
    PantallaPrueba::AlAbrir<FrmGrilla>([&v](FrmGrilla& f) {
        v.titulo = f.windowTitle();
        Grilla& g = *f.fgrdata;
        for (int c = 0; c < g.Cols(); ++c) v.encabezados << g.TextMatrix(0, c);
        for (int r = 1; r < g.Rows(); ++r) {
            QStringList fila;
            for (int c = 0; c < g.Cols(); ++c) fila << g.TextMatrix(r, c);
            v.filas << fila;
        }
        // No user is there to dismiss the preview, so the callback closes it once everything has
        // been copied.
        f.close();
    });
}

// A 15-digit amount field holding zero. Amounts in the sales record are written in cents without a
// decimal point, so 1260 appears as 000000000126000.
const QString Z15 = QStringLiteral("000000000000000");

} // namespace

// Shared ground for both exports: the company's own data, and helpers that build document types
// and March rows. The tests then compare the file, the preview and the total shown in the dialog,
// three results of the same export call.
class Citi : public PruebaIva {
protected:
    void SetUp() override {
        PruebaIva::SetUp();
        // The company's CUIT and name are set because purchase records with code 03 carry them in
        // place of the supplier's. The hyphens entered here do not reach the file, where the CUIT
        // is 30999999997.
        Sistema().cuit = QStringLiteral("30-99999999-7");
        Sistema().Empresa = QStringLiteral("COOPERATIVA DE PRUEBA");
    }
    /// Un tipo de comprobante con su familia de la AFIP (Null: ninguna) y su marca de CITI ventas.
    static void tipo(qint64 id, const QString& nombre, const QVariant& familia, int citi = 1) {
        // The type is created first and then updated, since the family and the CITI mark are set
        // by the statement below. An empty QVariant as familia is stored as null.
        crearTipoComprobante(id, nombre);
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE TiposComprobantes SET AfipComprobanteId = ?, CitiVentas = ? WHERE TipoComprobanteId = ?"),
                                {familia, citi, id});
    }
    // Amounts are parsed from text, so a value such as "-110.50" is given digit by digit and not
    // as a floating-point literal.
    static QVariant M(const char* t) { return QVariant::fromValue(Importe::DesdeTexto(QLatin1String(t))); }
    /// Un comprobante de marzo en la cuenta dada.
    static ComprobanteIvaPrueba Fila(qint64 cuenta, qint64 tipoId, const char* letra, qint64 nro, int dia) {
        // Point of sale 3 and the period of March are fixed here; the day sets only the document's
        // date. A test that needs another period calls ddjj again on the result, and it relies on
        // the later call winning.
        return ComprobanteIvaPrueba(cuenta).tipo(tipoId).letra(QString::fromLatin1(letra)).numero(3, nro).fecha(QDate(2024, 3, dia))
            .ddjj(QDate(2024, 3, 1));
    }
};

// Six rows must come out and five must be left out. The expected records are put together by hand,
// so a change in any field, its order or its width breaks the byte comparison.
TEST_P(Citi, VentasCodigosDocumentoNetoAlicuotaYTotalDeIva) {
    // The second number is the family, from which the code is worked out together with the letter:
    // family 1 gives 01 with letter A and 06 with C, family 3 gives 03 with A and 08 with B, and
    // family 8 gives 03 with A. Type 120 has no family and type 130 is switched off for CITI
    // sales.
    tipo(101, QStringLiteral("FACTURA"), 1);
    tipo(103, QStringLiteral("NOTA DE CREDITO"), 3);
    tipo(108, QStringLiteral("NOTA DE CREDITO B"), 8);
    tipo(120, QStringLiteral("SIN FAMILIA"), QVariant());
    tipo(130, QStringLiteral("FUERA DEL CITI"), 1, 0);
    // Factura A a la parte registrada (CUIT válido), con exento.
    crearComprobanteIva(Fila(debito, 101, "A", 1542, 1).cliente(proveedor).gravado(1000, 21).columna("Exento", M("50"))
                            .columna("Total", M("1260")));
    // Nota de crédito A: CUIT de dígito verificador malo, total negativo, al 10,5.
    crearComprobanteIva(Fila(debito, 103, "A", 7, 2).nombre("CLIENTE NC").columna("CUIT", "20-11111111-1")
                            .gravado(100, Importe::DesdeTexto("10.5")).columna("Total", M("-110.50")));
    // Familia 3 con letra B: 08; sin gravado ni exento el neto lleva el IVA; sin CUIT.
    crearComprobanteIva(Fila(debito, 103, "B", 8, 3).nombre("CONSUMIDOR B").columna("IVAInsc", M("5"))
                            .columna("IVAInscPje", M("21")).columna("Total", M("5")));
    // Familia 8 con letra A: 03, el CUIT malo igual va con "80".
    crearComprobanteIva(Fila(debito, 108, "A", 9, 4).nombre("OTRO").columna("CUIT", "20-11111111-1").gravado(100, 21));
    // Familia 1 con letra C: 06, el mismo CUIT malo da "99"; el nombre se corta a 30.
    crearComprobanteIva(Fila(debito, 101, "C", 10, 5).nombre("NOMBRE MUY LARGO DE UNA PARTE QUE NO ENTRA")
                            .columna("CUIT", "20-11111111-1").gravado(100, 21));
    // Sin familia con letra A: 39.
    crearComprobanteIva(Fila(debito, 120, "A", 11, 6).nombre("SIN TIPO SA").gravado(200, 21));
    // Fuera: tipo sin CITI, punto de venta 0, sin IVA, abril y la cuenta de compras.
    crearComprobanteIva(Fila(debito, 130, "A", 12, 7).nombre("X").gravado(100, 21));
    // Built without the Fila helper, which always sets point of sale 3.
    crearComprobanteIva(ComprobanteIvaPrueba(debito).tipo(101).letra("A").numero(0, 13).fecha(QDate(2024, 3, 8)).ddjj(QDate(2024, 3, 1))
                            .nombre("X").gravado(100, 21));
    // Gravado and Total are set column by column so that no tax is filled in. The gravado(100, 21)
    // used elsewhere also brings a tax of 21 and a total of 121.
    crearComprobanteIva(Fila(debito, 101, "A", 14, 9).nombre("X").columna("Gravado", M("100")).columna("Total", M("100")));
    // Dated 10 March but declared in April, so it shows that the declared period decides and not
    // the date of the document.
    crearComprobanteIva(Fila(debito, 101, "A", 15, 10).nombre("X").gravado(100, 21).ddjj(QDate(2024, 4, 1)));
    crearComprobanteIva(Fila(credito, 101, "A", 16, 11).nombre("X").gravado(100, 21));

    VistaCiti vista;
    MirarVistaCiti(vista);
    // The date only picks the month: the rows have days 1 to 6 and a period of 1 March, while the
    // call passes the 20th.
    clsIVA().GetCitiVentas(QDate(2024, 3, 20), QString());

    // Los campos 15 a 31, fijos en todos los registros.
    const QString fijos = Z15 + Z15 + Z15 + Z15 + Z15 + Z15 + QStringLiteral("00") + QStringLiteral("000") + QStringLiteral("0000000000") +
                          QStringLiteral("1") + QStringLiteral("0") + QStringLiteral("00000000000000") + QStringLiteral("00000000") +
                          QStringLiteral("00000000") + QString(75, QLatin1Char('0')) + QStringLiteral("00000000") + Z15;
    // Los campos 15 a 31 con el exento en el 16.
    auto conExento = [&](const QString& exento) { return Z15 + exento + fijos.mid(30); };
    // Each record is 99 characters up to the name, then total, a zero amount, net, rate and tax
    // (64), then the fixed tail (235), which makes 398. conExento rebuilds the tail for the first
    // record: it keeps one zero amount, puts the exempt 50.00 second, and skips the first 30
    // characters of fijos so that the width holds. Amounts are unsigned, so the total of -110.50
    // is written as 11050, and the rate has two decimals: 10.5 is 1050.
    const QStringList esperado = {
        "1" "20240301" "01" "0" "0003" "00000000000000001542" "00000000000000001542" "80" "20123456786"
        "FERRETERIA SUR                " "000000000126000" "000000000000000" "000000000100000" "2100" "000000000021000" +
            conExento("000000000005000"),
        "1" "20240302" "03" "0" "0003" "00000000000000000007" "00000000000000000007" "80" "20111111111"
        "CLIENTE NC                    " "000000000011050" "000000000000000" "000000000010000" "1050" "000000000001050" + fijos,
        "1" "20240303" "08" "0" "0003" "00000000000000000008" "00000000000000000008" "99" "00000000000"
        "CONSUMIDOR B                  " "000000000000500" "000000000000000" "000000000000500" "2100" "000000000000500" + fijos,
        "1" "20240304" "03" "0" "0003" "00000000000000000009" "00000000000000000009" "80" "20111111111"
        "OTRO                          " "000000000012100" "000000000000000" "000000000010000" "2100" "000000000002100" + fijos,
        "1" "20240305" "06" "0" "0003" "00000000000000000010" "00000000000000000010" "99" "00000000000"
        "NOMBRE MUY LARGO DE UNA PARTE " "000000000012100" "000000000000000" "000000000010000" "2100" "000000000002100" + fijos,
        "1" "20240306" "39" "0" "0003" "00000000000000000011" "00000000000000000011" "99" "00000000000"
        "SIN TIPO SA                   " "000000000024200" "000000000000000" "000000000020000" "2100" "000000000004200" + fijos,
    };
    // Checks the handwritten table itself, so a miscounted blank or zero is reported here and not
    // as a puzzling difference in the file.
    for (const QString& l : esperado) ASSERT_EQ(l.size(), 398) << l.toStdString();
    EXPECT_EQ(ContenidoArchivo(clsIVA::ArchivoCitiVentas()), RenglonesCrLf(esperado));

    EXPECT_EQ(vista.titulo, QStringLiteral("CITI Ventas Detalle"));
    ASSERT_EQ(vista.filas.size(), 6);
    const int tipComp = vista.Columna(QStringLiteral("TipComp"));
    // Stops the test if the heading is missing, since the result is used as an index right after.
    ASSERT_GE(tipComp, 0);
    // The preview shows the code as a plain number, 1, where the file has 01.
    EXPECT_EQ(vista.filas[0][tipComp], QStringLiteral("1"));
    EXPECT_EQ(vista.filas[5][tipComp], QStringLiteral("39"));
    EXPECT_EQ(vista.filas[0][vista.Columna(QStringLiteral("CUIT"))], QStringLiteral("20123456786"));
    // 210 - 10,50 (03) - 5 (08) - 21 (03) + 21 + 42.
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Total de IVA de las ventas del período: 236.5"))) << dialogos().Textos().join(" | ").toStdString();
}

// The tax is 6806569.43 × 0.21 = 1429379.5803, shown as 1429379.58. A double converted with Qt's
// default six significant digits would read 1.42938e+06, which is what an amount this large brings
// to light.
TEST_P(Citi, ElTotalDeIvaSeMuestraComoNumeroLlanoEnCentavos) {
    tipo(101, QStringLiteral("FACTURA"), 1);
    crearComprobanteIva(Fila(debito, 101, "A", 1, 1).nombre("GRANDE SA").gravado(Importe::DesdeTexto("6806569.43"), 21));
    VistaCiti vista;
    MirarVistaCiti(vista);
    clsIVA().GetCitiVentas(QDate(2024, 3, 20), QString());
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Total de IVA de las ventas del período: 1429379.58"))) << dialogos().Textos().join(" | ").toStdString();
}

// A name can reach the record from the customer's entry or from the row itself, so the first sale
// uses one way and the second the other. The purchase record is checked too because its name field
// is shorter, 25 against 30.
TEST_P(Citi, UnNombreConSaltoTabuladorYEmojiDejaCadaRegistroConSuAncho) {
    tipo(101, QStringLiteral("FACTURA"), 1);
    // Type 14 is created without a family: it is used only in the purchase row.
    crearTipoComprobante(14, QStringLiteral("FACTURA A"));
    const qint64 parte = crearCliente(ClientePrueba(NombreConControlesPrueba()).cuit(QStringLiteral("20-12345678-6")));
    crearComprobanteIva(Fila(debito, 101, "A", 1, 1).cliente(parte).gravado(100, 21));
    crearComprobanteIva(Fila(debito, 101, "B", 2, 2).nombre(NombreConControlesPrueba()).gravado(100, 21));
    crearComprobanteIva(Fila(credito, 14, "A", 3, 3).cliente(parte).gravado(100, 21));
    VistaCiti ventas, compras;
    MirarVistaCiti(ventas);
    clsIVA().GetCitiVentas(QDate(2024, 3, 1), QString());
    // A second callback with its own VistaCiti, as the purchase export opens another preview.
    MirarVistaCiti(compras);
    clsIVA().GetCitiCompras(QDate(2024, 3, 1), QString::number(credito));

    // Records are examined as bytes, not as characters, because the fixed width is counted in
    // bytes and one character outside ASCII may take several in some encodings.
    const QList<QByteArray> v = RegistrosArchivo(clsIVA::ArchivoCitiVentas());
    ASSERT_EQ(v.size(), 2);
    for (const QByteArray& r : v) {
        EXPECT_EQ(r.size(), 398);
        // Offset 69 is the sum of what comes before the name: 1 + 8 + 2 + 1 + 4 + 20 + 20 + 2 +
        // 11.
        EXPECT_EQ(r.mid(69, 30), NombreConControlesEnArchivo(30));
        EXPECT_EQ(r.mid(99, 15), QByteArray("000000000012100"));   // el campo siguiente en su lugar
    }
    const QList<QByteArray> c = RegistrosArchivo(clsIVA::ArchivoCitiCompras());
    ASSERT_EQ(c.size(), 1);
    EXPECT_EQ(c[0].size(), 130);
    // In the purchase record the name starts at 45, after code (2), point of sale (4), number
    // (20), date (8) and CUIT (11).
    EXPECT_EQ(c[0].mid(45, 25), NombreConControlesEnArchivo(25));
    // The tax of 21.00 takes 12 digits straight after the name. If the name were one byte too long
    // or too short, this slice would be shifted.
    EXPECT_EQ(c[0].mid(70, 12), QByteArray("000000002100"));
}

// The error has to let the user find the document, so it ends with the letter, the number and the
// customer's name, already cleaned of its control characters.
TEST_P(Citi, UnImporteQueNoCabeNombraElComprobanteYLaParteYNoTocaElArchivo) {
    tipo(101, QStringLiteral("FACTURA"), 1);
    const qint64 parte = crearCliente(ClientePrueba(NombreConControlesPrueba()).cuit(QStringLiteral("20-12345678-6")));
    // A valid row comes before the bad one, so an export that wrote records as it went would have
    // replaced the old file by the time it failed.
    crearComprobanteIva(Fila(debito, 101, "A", 1, 1).nombre("OTRA SA").gravado(100, 21));
    // 10000000000000 in cents has 16 digits, and the field has 15: the largest amount that fits is
    // 9999999999999.99.
    crearComprobanteIva(Fila(debito, 101, "A", 3, 2).cliente(parte).gravado(100, 21).columna("Total", M("10000000000000")));
    const QString ruta = clsIVA::ArchivoCitiVentas();
    {
        // The inner block closes the file before the export runs, so the marker text is on disk
        // and the handle is released.
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ARCHIVO ANTERIOR\r\n");
    }
    QString texto;
    EXPECT_EQ(NumeroDeError([] { clsIVA().GetCitiVentas(QDate(2024, 3, 1), QString()); }, nullptr, &texto), Err::Negocio);
    EXPECT_TRUE(texto.contains(QStringLiteral("no cabe en el campo Importe"))) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QStringLiteral("(comprobante A 0003-00000003, PEREZ JUAN ÑANDU ? SA)"))) << texto.toStdString();
    // The marker must still be the whole content: neither truncated nor followed by new records.
    EXPECT_EQ(ContenidoArchivo(ruta), QByteArray("ARCHIVO ANTERIOR\r\n"));
}

TEST_P(Citi, VentasDeUnMesVacioAvisaYNoTocaElArchivoAnterior) {
    tipo(101, QStringLiteral("FACTURA"), 1);
    // There is a row, but in March. February is therefore empty because of the period asked for
    // and not because the table has nothing in it.
    crearComprobanteIva(Fila(debito, 101, "A", 1, 1).nombre("X").gravado(100, 21));
    const QString ruta = clsIVA::ArchivoCitiVentas();
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ARCHIVO DE FEBRERO\r\n");
    }
    // The message alone would not prove much, so the file is compared too: an empty month must not
    // leave an empty file behind.
    clsIVA().GetCitiVentas(QDate(2024, 2, 10), QString::number(debito));
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("No hay registros")));
    EXPECT_EQ(ContenidoArchivo(ruta), QByteArray("ARCHIVO DE FEBRERO\r\n"));
}

// The same five purchases are exported under several maps, and only the code, whatever depends on
// it and the total may change. Under map 1 type 14 gives 39 and type 3 gives 03; under map 2 all
// five give 01.
TEST_P(Citi, ComprasCodigoSegunElMapaYDatosDeLaEmpresaEnLasNotasDeCredito) {
    crearTipoComprobante(3, QStringLiteral("NOTA DE CREDITO"));
    crearTipoComprobante(14, QStringLiteral("FACTURA A"));
    crearTipoComprobante(42, QStringLiteral("NOTA DE CREDITO C"));
    crearTipoComprobante(50, QStringLiteral("NOTA DE DEBITO"));
    crearTipoComprobante(777, QStringLiteral("OTRO"));
    crearComprobanteIva(Fila(credito, 14, "A", 1, 1).cliente(proveedor).gravado(1000, 21));
    crearComprobanteIva(Fila(credito, 50, "A", 2, 2).nombre("SIN CUIT SA").gravado(100, 21));
    crearComprobanteIva(Fila(credito, 777, "A", 3, 3).nombre("RARO SRL").columna("CUIT", "30-11111111-8").gravado(100, 21));
    // The tax is stored with a negative sign. The record shows it unsigned, as 10 and 50, and all
    // the expected totals count it as +10.5.
    crearComprobanteIva(Fila(credito, 3, "A", 4, 4).nombre("DEVOLUCIONES SA").columna("CUIT", "30-22222222-7")
                            .columna("IVAInsc", M("-10.5")).columna("IVAInscPje", M("21")));
    crearComprobanteIva(Fila(credito, 42, "A", 5, 5).nombre("PROVEEDOR C").columna("CUIT", "30-33333333-9")
                            .columna("IVAInsc", M("1234.5")).columna("IVAInscPje", M("21")));
    crearComprobanteIva(Fila(debito, 14, "A", 6, 6).nombre("VENTA").gravado(100, 21));   // otra cuenta

    // The last 48 characters of the record, the same in every row here. With the 82 before them
    // they make the 130 of the purchase format.
    const QString campos = QStringLiteral("00000000000") + QString(25, QLatin1Char(' ')) + QStringLiteral("000000000000");
    // The tax is passed in two pieces, ten digits of whole pesos and two of cents, so 1234.5 is
    // "0000001234" and "50". The date is day first here, 01032024, while the sales record puts the
    // year first.
    auto linea = [&](const char* codigo, const char* nro, const char* fecha, const char* cuit, const char* nombre, const char* iva,
                     const char* punto) {
        return QString::fromLatin1(codigo) + "0003" + QString::fromLatin1(nro) + QString::fromLatin1(fecha) + QString::fromLatin1(cuit) +
               QString::fromLatin1(nombre) + QString::fromLatin1(iva) + QString::fromLatin1(punto) + campos;
    };
    // The totals add up as 210 + 21 + 21 + 10.5 + 1234.5 = 1497. Under map 6 type 42 takes code 42
    // and its tax is subtracted: 262.5 - 1234.5 = -972.
    const struct {
        const char* mapa;
        const char* codigos[5];
        const char* total;
    } casos[] = {
        // tipos 14, 50, 777, 3 y 42 en cada mapa.
        {"1", {"39", "02", "01", "03", "01"}, "1497"},
        {"2", {"01", "01", "01", "01", "01"}, "1497"},
        {"8", {"01", "02", "01", "01", "01"}, "1497"},
        {"6", {"01", "01", "01", "01", "42"}, "-972"},
        {"", {"01", "01", "01", "01", "01"}, "1497"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mapa);
        // The map of the previous case has to go first, because the next line sets one only when
        // the case carries map text.
        Opciones::Limpiar();
        if (*c.mapa) Opciones::Activar(QStringLiteral("MapaCodigosCitiCompras"), {{QString(), QString::fromLatin1(c.mapa)}});
        // Several cases expect the same total, so a dialog left from an earlier one could satisfy
        // the check at the end of the loop.
        dialogos().Limpiar();
        VistaCiti vista;
        MirarVistaCiti(vista);
        clsIVA().GetCitiCompras(QDate(2024, 3, 31), QString::number(credito));
        // Code 03 swaps the supplier's CUIT and name for the company's. The code decides, not the
        // type: the type 3 row keeps DEVOLUCIONES SA under maps that give it 01. The pairs hold
        // pointers to string literals, so they stay valid after the lambda returns.
        auto datos = [&](int i, const char* cuit, const char* nombre) {
            return QString::fromLatin1(c.codigos[i]) == QLatin1String("03") ? std::pair<const char*, const char*>{"30999999997", "COOPERATIVA DE PRUEBA    "}
                                                                            : std::pair<const char*, const char*>{cuit, nombre};
        };
        // Names are padded by hand to 25 characters.
        const auto d0 = datos(0, "20123456786", "FERRETERIA SUR           ");
        const auto d1 = datos(1, "00000000000", "SIN CUIT SA              ");
        const auto d2 = datos(2, "30111111118", "RARO SRL                 ");
        const auto d3 = datos(3, "30222222227", "DEVOLUCIONES SA          ");
        const auto d4 = datos(4, "30333333339", "PROVEEDOR C              ");
        const QStringList esperado = {
            linea(c.codigos[0], "00000000000000000001", "01032024", d0.first, d0.second, "0000000210", "00"),
            linea(c.codigos[1], "00000000000000000002", "02032024", d1.first, d1.second, "0000000021", "00"),
            linea(c.codigos[2], "00000000000000000003", "03032024", d2.first, d2.second, "0000000021", "00"),
            linea(c.codigos[3], "00000000000000000004", "04032024", d3.first, d3.second, "0000000010", "50"),
            linea(c.codigos[4], "00000000000000000005", "05032024", d4.first, d4.second, "0000001234", "50"),
        };
        for (const QString& l : esperado) ASSERT_EQ(l.size(), 130) << l.toStdString();
        // The export writes to the same path in every case, so this also shows that the previous
        // case's records were replaced and not added to.
        EXPECT_EQ(ContenidoArchivo(clsIVA::ArchivoCitiCompras()), RenglonesCrLf(esperado));
        EXPECT_EQ(vista.titulo, QStringLiteral("CITI Compras Detalle"));
        EXPECT_EQ(vista.filas.size(), 5);
        EXPECT_TRUE(Mostro(dialogos(), QString::fromLatin1(c.total))) << dialogos().Textos().join(" | ").toStdString();
    }
}

// Two options choose the rows in different ways. Rows for both are loaded at the start, so each
// export must also leave out the rows meant for the other.
TEST_P(Citi, ComprasPorNombreDelTipoYConCuentasFijas) {
    crearTipoComprobante(14, QStringLiteral("FACTURA A"));
    crearTipoComprobante(15, QStringLiteral("Factura B"));
    crearTipoComprobante(16, QStringLiteral("N.C. A"));
    crearTipoComprobante(709, QStringLiteral("EXCLUIDO"));
    const qint64 c137 = 137, c13 = 13, c46 = 46;
    // Por nombre del tipo: la cuenta 137 hasta la fecha dada.
    crearComprobanteIva(Fila(c137, 14, "A", 1, 1).cliente(proveedor).gravado(100, 21));
    crearComprobanteIva(Fila(c137, 15, "B", 2, 2).nombre("TIENDA").columna("CUIT", "30-11111111-8").gravado(100, 21));
    // Same type and letter as the first row, which gets 39, but this one gets 02. What sets it
    // apart is the detail text and the negative tax.
    crearComprobanteIva(Fila(c137, 14, "A", 3, 3).columna("Detalle", "Debito interno").columna("CUIT", "30-11111111-8")
                            .columna("IVAInsc", M("-5")).columna("IVAInscPje", M("21")));
    crearComprobanteIva(Fila(c137, 16, "A", 4, 4).nombre("SIN IVA").columna("Gravado", M("100")));   // IVA 0: se saltea
    // In this mode the date is a limit within the month: the period of 20 March falls after the 10
    // March passed to the export.
    crearComprobanteIva(Fila(c137, 15, "B", 5, 20).nombre("DESPUES").gravado(100, 21).ddjj(QDate(2024, 3, 20)));                  // pasada la fecha
    // Cuentas fijas: la 13 con cualquier tipo menos el 709, la 46 con los tipos 14, 15, 814 y 914.
    crearComprobanteIva(Fila(c13, 15, "A", 6, 6).nombre("FIJA UNO").gravado(100, 21));
    // Same account as the row above; the type alone keeps it out.
    crearComprobanteIva(Fila(c13, 709, "A", 7, 7).nombre("EXCLUIDO").gravado(100, 21));
    crearComprobanteIva(Fila(c46, 14, "A", 8, 8).nombre("FIJA DOS").gravado(200, 21));
    // Type 16 is not among those taken from account 46, although its account and period would do.
    crearComprobanteIva(Fila(c46, 16, "A", 9, 9).nombre("FUERA").gravado(100, 21));

    const QString campos = QStringLiteral("00000000000") + QString(25, QLatin1Char(' ')) + QStringLiteral("000000000000");
    Opciones::Activar(QStringLiteral("OpcionCitiComprasPorNombreDeTipo"));
    VistaCiti vista;
    MirarVistaCiti(vista);
    clsIVA().GetCitiCompras(QDate(2024, 3, 10), QString());
    // Five rows were loaded for account 137; the one without tax and the late one drop out.
    EXPECT_EQ(vista.filas.size(), 3);
    // The tax of -5 is written as 5 without a sign, but the total in the dialog does subtract it:
    // 21 + 21 - 5 = 37.
    EXPECT_EQ(ContenidoArchivo(clsIVA::ArchivoCitiCompras()),
              RenglonesCrLf({QStringLiteral("39" "0003" "00000000000000000001" "01032024" "20123456786" "FERRETERIA SUR           "
                                        "0000000021" "00") + campos,
                         QStringLiteral("01" "0003" "00000000000000000002" "02032024" "30111111118" "TIENDA                   "
                                        "0000000021" "00") + campos,
                         // Sin nombre: blancos y el CUIT de la fila; el IVA negativo sin signo.
                         QStringLiteral("02" "0003" "00000000000000000003" "03032024" "30111111118" "                         "
                                        "0000000005" "00") + campos}));
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Total de IVA de las compras del período: 37"))) << dialogos().Textos().join(" | ").toStdString();

    // Both the option and the recorded dialogs are cleared, so that the second export runs in one
    // mode only and its total is not confused with the earlier one.
    Opciones::Limpiar();
    dialogos().Limpiar();
    Opciones::Activar(QStringLiteral("OpcionCitiComprasCuentasFijas"));
    VistaCiti fijas;
    MirarVistaCiti(fijas);
    clsIVA().GetCitiCompras(QDate(2024, 3, 10), QString());
    EXPECT_EQ(fijas.filas.size(), 2);
    // Both records carry 03 and therefore the company's CUIT and name, even though the rows are
    // invoices with names of their own. Their taxes, 21 and 42, add up to 63.
    EXPECT_EQ(ContenidoArchivo(clsIVA::ArchivoCitiCompras()),
              RenglonesCrLf({QStringLiteral("03" "0003" "00000000000000000006" "06032024" "30999999997" "COOPERATIVA DE PRUEBA    "
                                        "0000000021" "00") + campos,
                         QStringLiteral("03" "0003" "00000000000000000008" "08032024" "30999999997" "COOPERATIVA DE PRUEBA    "
                                        "0000000042" "00") + campos}));
    // El total de las cuentas fijas va tal como se sumó, como número llano.
    EXPECT_TRUE(dialogos().Textos().contains(QStringLiteral("Total de IVA de las compras del período: 63"))) << dialogos().Textos().join(" | ").toStdString();
}

// Drives the window through its controls and then calls Exportar directly, so it covers the link
// between the chosen book, the proposed account and the export that runs.
TEST_P(Citi, LaVentanaProponeLaCuentaDelLibroElegidoYExporta) {
    tipo(101, QStringLiteral("FACTURA"), 1);
    crearComprobanteIva(Fila(credito, 101, "A", 1, 1).nombre("COMPRA SA").columna("CUIT", "30-11111111-8").gravado(100, 21));
    FrmExportarCITI frm;
    // Las cuentas que trabajan con IVA; ventas propone IVADebito y compras IVACredito.
    EXPECT_EQ(frm.cboCuenta->count(), 5);
    EXPECT_EQ(frm.cboCuenta->currentData().toLongLong(), debito);
    // Checking the option is enough to move the account; the test never touches the combo itself.
    frm.optCompras->setChecked(true);
    EXPECT_EQ(frm.cboCuenta->currentData().toLongLong(), credito);
    frm.dtpMes->setDate(QDate(2024, 3, 1));
    VistaCiti vista;
    // Must come before Exportar, which opens the preview.
    MirarVistaCiti(vista);
    frm.Exportar();
    EXPECT_EQ(vista.titulo, QStringLiteral("CITI Compras Detalle"));
    // The first 36 bytes are the code, point of sale, number, date and the first two digits of the
    // CUIT.
    EXPECT_EQ(ContenidoArchivo(clsIVA::ArchivoCitiCompras()).left(36), QByteArray("01" "0003" "00000000000000000001" "01032024" "30"));
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Total de IVA de las compras del período: 21"))) << dialogos().Textos().join(" | ").toStdString();
}

// Instantiates the suite, without which none of its TEST_P cases would run.
ERP_INSTANCIAR_MOTORES(Citi);

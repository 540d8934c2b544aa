// Archivos para otros programas: los PLU de las balanzas (1252 y UTF-8 en sus dos diseños), el XML
// de un conjunto de filas y las ventas de los productos de un proveedor, comparados byte por byte.
#include "ArticulosPrueba.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "invoicing/clsFacturador.h"
#include "platform/CodigoPagina.h"
#include <QDir>
#include <QFile>

using namespace basConexiones;

namespace {

// Returns a marker text when the file cannot be opened, so a comparison against expected bytes
// tells a file that was never written from one written empty.
QByteArray LeerArchivoPrueba(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no está)");
}

// Loads articles that differ in PLUTipo, state, price lists and awkward characters, so that each
// PLU design shows which ones it takes and how it cleans their names. The tests write into the
// folder of the test and compare whole files.
class BalanzasPlu : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        // The Ñ and the semicolon in the name test the cleaning of the second design, where the
        // section comes out as "FIAMBRES NX".
        const qint64 fiambres = crearFila(QStringLiteral("Seccion"), QStringLiteral("Seccionid"),
                                          {{QStringLiteral("Nombre"), QString::fromUtf8("FIAMBRES Ñ;X")}, {QStringLiteral("Codigo"), 7}});
        // 1020.2479 con el 21 %: 1234.50.
        crearArticulo(ArticuloPrueba(1001, QString::fromUtf8("QUESO;PEÑA"))
                          .seccion(fiambres)
                          .columna("PLUTipo", "P")
                          .columna("PLUDepto", "1")
                          .columna("PLUCodEtiqueta", "5")
                          .precio(1, 1, Importe::DesdeTexto("1020.2479")));
        // The internal tax is added after VAT: 100 × 1.21 + 0.5 = 121.50. The second price, 200 ×
        // 1.21 + 0.5 = 242.50, appears only in the plain PLU file, which writes one line for each
        // price.
        crearArticulo(ArticuloPrueba(1002, "LECHE")
                          .columna("PLUTipo", "N")
                          .columna("impint", QVariant::fromValue(Importe::DesdeTexto("0.5")))
                          .precio(1, 1, Importe(100))
                          .precio(2, 1, Importe(200)));
        // Type U separates the exports: the plain PLU file leaves this article out, while both
        // UTF-8 designs include it.
        crearArticulo(ArticuloPrueba(1003, "PAN").columna("PLUTipo", "U").precio(1, 1, Importe(10)));
        // State "B" keeps this article out of all the files although it has a PLUTipo; the next
        // one is left out because it has none.
        crearArticulo(ArticuloPrueba(1004, "VIEJO").columna("PLUTipo", "P").columna("estado", "B").precio(1, 1, Importe(10)));
        crearArticulo(ArticuloPrueba(1005, "SIN BALANZA").precio(1, 1, Importe(10)));
    }
    QString archivo(const char* nombre) const { return QDir(carpeta()).filePath(QLatin1String(nombre)); }
};

TEST_P(BalanzasPlu, LosTresDisenosByteAByte) {
    ASSERT_TRUE(clsFacturador().ExportarPLU(archivo("plu.txt")));
    // Each line is wrapped whole in quotes and encoded in the code page, with the price in cents
    // and no decimal point: 1234.50 is written as 123450. The semicolon inside the name is kept
    // here.
    EXPECT_EQ(LeerArchivoPrueba(archivo("plu.txt")),
              CodigoPagina::Codificar(QString::fromUtf8("\"1001;1001;QUESO;PEÑA;123450;P;1;;5\"\r\n"
                                                        "\"1002;1002;LECHE;12150;N;;;\"\r\n"
                                                        "\"1002;1002;LECHE;24250;N;;;\"\r\n")));
    ASSERT_TRUE(clsFacturador().ExportarPLU_UTF8(archivo("plu1.csv"), 1));
    // This design starts with the UTF-8 byte order mark, drops the semicolon from the name but
    // keeps the Ñ, and puts no line break after the last record.
    EXPECT_EQ(LeerArchivoPrueba(archivo("plu1.csv")),
              QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("1001;1001;QUESOPEÑA;123450;P;1;;5\r\n"
                                                              "1002;1002;LECHE;12150;N;;;\r\n"
                                                              "1003;1003;PAN;1210;U;;;")
                                                .toUtf8());
    ASSERT_TRUE(clsFacturador().ExportarPLU_UTF8(archivo("plu2.csv"), 2));
    // The second design writes prices with a decimal point, turns Ñ into N, removes semicolons and
    // uses SIN SECCION for articles without a section.
    EXPECT_EQ(LeerArchivoPrueba(archivo("plu2.csv")),
              QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("FIAMBRES NX;1001;QUESOPENA;1001;1234.50;0.00;P;0;QUESOPENA\r\n"
                                                              "SIN SECCION;1002;LECHE;1002;121.50;0.00;N;0;LECHE\r\n"
                                                              "SIN SECCION;1003;PAN;1003;12.10;0.00;U;0;PAN")
                                                .toUtf8());
    // A path made only of blanks is rejected and the call returns false.
    EXPECT_FALSE(clsFacturador().ExportarPLU(QStringLiteral("  ")));
}

// El precio final es precio × (1 + IVA / 100) + interno, exacto y redondeado una sola vez:
// 1.2355 × 1.21 = 1.494955 da 1.49 (antes pasaba por 1.4950 y daba 1.50).
TEST_P(BalanzasPlu, ElPrecioFinalSeRedondeaUnaSolaVez) {
    crearArticulo(ArticuloPrueba(1006, "CLAVO").columna("PLUTipo", "U").precio(1, 1, Importe::DesdeTexto("1.2355")));
    // The same price with an internal tax of 0.0001 gives 1.494955 + 0.0001 = 1.495055, which
    // rounds to 1.50. Rounding before adding the tax would leave 1.49, so the pair of articles
    // pins down the order of the operations.
    crearArticulo(ArticuloPrueba(1007, "TORNILLO")
                      .columna("PLUTipo", "U")
                      .columna("impint", QVariant::fromValue(Importe::DesdeTexto("0.0001")))
                      .precio(1, 1, Importe::DesdeTexto("1.2355")));
    ASSERT_TRUE(clsFacturador().ExportarPLU_UTF8(archivo("plu2.csv"), 2));
    const QString t = QString::fromUtf8(LeerArchivoPrueba(archivo("plu2.csv")));
    EXPECT_TRUE(t.contains(QLatin1String("SIN SECCION;1006;CLAVO;1006;1.49;"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QLatin1String("SIN SECCION;1007;TORNILLO;1007;1.50;"))) << t.toStdString();
}

TEST_P(BalanzasPlu, SinArticulosElArchivoAnteriorQueda) {
    // Each QFile is closed when its turn of the loop ends, so the old content is on disk before
    // the exports run.
    for (const char* n : {"plu.txt", "plu.csv"}) {
        QFile f(archivo(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ANTERIOR");
    }
    EjecutarDirecto("UPDATE ArticulosFac SET PLUTipo = NULL");
    EXPECT_FALSE(clsFacturador().ExportarPLU(archivo("plu.txt")));
    EXPECT_FALSE(clsFacturador().ExportarPLU_UTF8(archivo("plu.csv"), 1));
    EXPECT_EQ(dialogos().Textos(), (QStringList{"No existen PLU!!!", "No existen PLU!!!"}));
    // The old text survives because the exports find out that there are no rows before they touch
    // the destination.
    EXPECT_EQ(LeerArchivoPrueba(archivo("plu.txt")), "ANTERIOR");
    EXPECT_EQ(LeerArchivoPrueba(archivo("plu.csv")), "ANTERIOR");
}

TEST_P(BalanzasPlu, XmlConElementosEnMinusculasYVaciosLosNull) {
    // The alias CodigoArt checks that element names are the column names in lower case, and
    // PLUNose is NULL in both rows, which must give an empty element instead of a missing one.
    Recordset rs = GetRs("SELECT Codigo AS CodigoArt, Nombre, PLUNose FROM ArticulosFac WHERE Codigo IN (1001, 1002) ORDER BY Codigo");
    ASSERT_TRUE(clsFacturador().ExportarXML(rs, QStringLiteral("Articulos"), carpeta()));
    EXPECT_EQ(LeerArchivoPrueba(archivo("Articulos.xml")),
              QString::fromUtf8("<Articulos><Registro><codigoart>1001</codigoart><nombre>QUESO;PEÑA</nombre><plunose/></Registro>"
                                "<Registro><codigoart>1002</codigoart><nombre>LECHE</nombre><plunose/></Registro></Articulos>")
                  .toUtf8());
    // Un nombre que no es un elemento (o saldría de la carpeta) no escribe nada.
    EXPECT_FALSE(clsFacturador().ExportarXML(rs, QStringLiteral("../fuera"), carpeta()));
    // An empty set returns false and leaves no file behind, not even an empty root element.
    Recordset vacio = GetRs("SELECT Codigo FROM ArticulosFac WHERE 1 = 0");
    EXPECT_FALSE(clsFacturador().ExportarXML(vacio, QStringLiteral("Vacio"), carpeta()));
    EXPECT_FALSE(QFile::exists(archivo("Vacio.xml")));
}

ERP_INSTANCIAR_MOTORES(BalanzasPlu);

// Creates invoices and credit notes that each meet or miss one condition of the export: branch,
// state, section, bar code or exchange rate. The export reads its folder and client number from
// the VentasProveedor option and writes into a subfolder named after the month, which the tests
// must create first.
class VentasProveedor : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        // The clock says March while the sales are from December, which tells the two sources
        // apart: the "diciembre" folder comes from the requested range, and the 532026 that opens
        // one file name is today's day, month and year, 5, 3 and 2026.
        Entorno::SetReloj([] { return QDateTime(QDate(2026, 3, 5), QTime(9, 0)); });
        Opciones::Activar(QStringLiteral("VentasProveedor"), {{QStringLiteral("Carpeta"), QStringLiteral("C:\\PROVEEDOR\\")},
                                                              {QStringLiteral("Cliente"), QStringLiteral("0001234567")}});
        // The comma in the name and the hyphens in the CUIT must disappear from the output, where
        // commas separate the fields.
        const qint64 perez = crearCliente(ClientePrueba("PEREZ, JUAN").cuit("20-12345678-9"));
        EjecutarDirecto("INSERT INTO ONCCALocalidades (ONCCALocalidadId, Nombre, ONCCAProvinciaId, ONCCAPartidoId) VALUES (1234, 'PUEBLO', 6, 35)");
        // Two fields for the same client, one of them marked as fiscal domicile. The expected
        // files hold one line per sale, so the other must not duplicate it.
        EjecutarDirecto("INSERT INTO ClientesCampos (ClienteId, ONCCALocalidadId, EsDomicilioFiscal) VALUES (?, 1234, 1), (?, 1234, 0)", {perez, perez});
        // Numeric bar codes are padded with zeros to 18 digits, so these 13 digits get five in
        // front. The next article's code has letters and is only trimmed, and the one that is
        // blank keeps its article out of the file.
        crearArticulo(ArticuloPrueba(501, "SEMILLA").seccion(2).columna("CodBarra", "7791234567890"));
        crearArticulo(ArticuloPrueba(502, "HERBICIDA").seccion(2).columna("CodBarra", " ABC123 "));
        crearArticulo(ArticuloPrueba(503, "GUANTES").seccion(3).columna("CodBarra", "123"));
        crearArticulo(ArticuloPrueba(504, "SIN CODIGO").seccion(2).columna("CodBarra", " "));
        comprobante("FC", 1, 123, QDate(2026, 12, 5), "1", perez, {{501, "2", "10", "20"}, {504, "1", "1", "1"}});
        comprobante("NC", 1, 124, QDate(2026, 12, 6), "0", perez, {{502, "5", "10", "50"}});
        // This invoice is from branch 2 and the next has state "B"; neither is expected in the
        // files.
        comprobante("FC", 2, 5, QDate(2026, 12, 6), "1", perez, {{501, "1", "10", "10"}});
        comprobante("FC", 1, 126, QDate(2026, 12, 6), "1", perez, {{501, "1", "10", "10"}}, "B");
        // An article of section 3, expected only in the form called with true, at an exchange rate
        // of 2: 7 / 2 = 3.50.
        comprobante("FC", 1, 127, QDate(2026, 12, 7), "2", perez, {{503, "1", "7", "7"}});
    }
    void TearDown() override {
        Entorno::SetReloj({});
        Opciones::Limpiar();
        PruebaConBase::TearDown();
    }
    // Amounts are kept as text and converted with Importe::DesdeTexto, so a value such as 1.0483
    // does not pass through a binary floating-point number.
    struct Linea {
        int articulo;
        const char* cantidad;
        const char* precio;
        const char* neto;
    };
    // Inserts the header and its detail lines under the same type, letter, branch and number,
    // which is what ties them together. The lines are numbered from 1 in the order given.
    void comprobante(const char* tipo, int suc, int nro, const QDate& fecha, const char* cotiza, qint64 cliente, const std::vector<Linea>& lineas,
                     const char* estado = "A") {
        EjecutarDirecto("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, codcli_c, cotiza_c, estado_c) VALUES (?, 'A', ?, ?, ?, ?, ?, ?)",
                        {tipo, suc, nro, QDateTime(fecha, QTime(0, 0)), cliente, QVariant::fromValue(Importe::DesdeTexto(cotiza)), estado});
        int sub = 0;
        for (const Linea& l : lineas)
            EjecutarDirecto("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, codart_d, cantid_d, precde_d, tgravad_d) "
                            "VALUES (?, 'A', ?, ?, ?, ?, ?, ?, ?)",
                            {tipo, suc, nro, ++sub, l.articulo, QVariant::fromValue(Importe::DesdeTexto(l.cantidad)),
                             QVariant::fromValue(Importe::DesdeTexto(l.precio)), QVariant::fromValue(Importe::DesdeTexto(l.neto))});
    }
    QString carpetaMes() const { return basGeneral::RutaLocal(QStringLiteral("C:\\PROVEEDOR\\diciembre\\")); }
};

TEST_P(VentasProveedor, LasDosFormasByteAByte) {
    // The export does not create the month's folder; without this step it would stop with the
    // warning checked in the last test.
    ASSERT_TRUE(QDir().mkpath(carpetaMes()));
    // With false the file is FACTSEM.txt: sales of section 2 alone, with province, district and
    // locality as three extra fields. The province 6 is written as "06".
    clsFacturador().ExportarVentasProveedor(QDate(2026, 12, 1), QDate(2026, 12, 31), false);
    // Una nota de crédito de 5 × 10 con cotización 0 (divide por 1): -5, 10.00 y -50.00.
    EXPECT_EQ(LeerArchivoPrueba(QDir(carpetaMes()).filePath("FACTSEM.txt")),
              QByteArray("\"0001234567\",\"PEREZ JUAN\",\"20123456789\",\"A000100000123\",\"05/12/2026\",\"000007791234567890\",\"2\",\"10.00\",\"20.00\","
                         "\"06\",\"35\",\"1234\"\r\n"
                         "\"0001234567\",\"PEREZ JUAN\",\"20123456789\",\"A000100000124\",\"06/12/2026\",\"ABC123\",\"-5\",\"10.00\",\"-50.00\","
                         "\"06\",\"35\",\"1234\"\r\n"));
    clsFacturador().ExportarVentasProveedor(QDate(2026, 12, 1), QDate(2026, 12, 31), true);
    // With true the location fields disappear and the GUANTES sale is added. The receipt number
    // joins the letter, four digits of branch and eight of number: A, 0001 and 00000123.
    EXPECT_EQ(LeerArchivoPrueba(QDir(carpetaMes()).filePath("5320260001234567.txt")),
              QByteArray("\"0001234567\",\"PEREZ JUAN\",\"20123456789\",\"A000100000123\",\"05/12/2026\",\"000007791234567890\",\"2\",\"10.00\",\"20.00\"\r\n"
                         "\"0001234567\",\"PEREZ JUAN\",\"20123456789\",\"A000100000124\",\"06/12/2026\",\"ABC123\",\"-5\",\"10.00\",\"-50.00\"\r\n"
                         "\"0001234567\",\"PEREZ JUAN\",\"20123456789\",\"A000100000127\",\"07/12/2026\",\"000000000000000123\",\"1\",\"3.50\",\"3.50\"\r\n"));
    EXPECT_EQ(dialogos().Textos(), (QStringList{"Los datos se exportaron correctamente!!!", "Los datos se exportaron correctamente!!!"}));
}

// Precio y total en la moneda del comprobante, cada uno redondeado una sola vez: 121 / 1.0483 =
// 115.424973... da 115.42 (antes pasaba por 115.4250 y daba 115.43).
TEST_P(VentasProveedor, PrecioYTotalDivididosPorLaCotizacionSeRedondeanUnaSolaVez) {
    ASSERT_TRUE(QDir().mkpath(carpetaMes()));
    const qint64 gomez = crearCliente(ClientePrueba("GOMEZ ANA").cuit("27-22333444-5"));
    EjecutarDirecto("INSERT INTO ClientesCampos (ClienteId, ONCCALocalidadId, EsDomicilioFiscal) VALUES (?, 1234, 1)", {gomez});
    // Both price and total are 121 at a rate of 1.0483, so the two output columns must round to
    // the same 115.42.
    comprobante("FC", 1, 128, QDate(2026, 12, 8), "1.0483", gomez, {{501, "1", "121", "121"}});
    clsFacturador().ExportarVentasProveedor(QDate(2026, 12, 1), QDate(2026, 12, 31), true);
    const QByteArray t = LeerArchivoPrueba(QDir(carpetaMes()).filePath("5320260001234567.txt"));
    EXPECT_TRUE(t.contains("\"A000100000128\",\"08/12/2026\",\"000007791234567890\",\"1\",\"115.42\",\"115.42\"")) << t.toStdString();
}

TEST_P(VentasProveedor, SinCarpetaOSinVentasSeAvisa) {
    clsFacturador().ExportarVentasProveedor(QDate(2026, 12, 1), QDate(2026, 12, 31), true);
    clsFacturador().ExportarVentasProveedor(QDate(2027, 1, 1), QDate(2027, 1, 31), false);
    // No folder is created in this test, yet the second call reports missing sales and not a
    // missing folder: the rows are looked for first. The folder warning shows the path as
    // configured, with the month and without its final bar.
    EXPECT_EQ(dialogos().Textos(), (QStringList{"Verifique que exista la rura C:\\PROVEEDOR\\diciembre", "No hay registros para exportar!!"}));
    Opciones::Apagar(QStringLiteral("VentasProveedor"));
    QString descripcion;
    // With the option off the client number cannot be read, and the export raises a business error
    // that names the missing value instead of showing a message.
    EXPECT_EQ(NumeroDeError([] { clsFacturador().ExportarVentasProveedor(QDate(2026, 12, 1), QDate(2026, 12, 31), true); }, nullptr, &descripcion),
              Err::Negocio);
    EXPECT_EQ(descripcion, "Falta el valor Cliente de la opción de instalación VentasProveedor");
}

ERP_INSTANCIAR_MOTORES(VentasProveedor);

} // namespace

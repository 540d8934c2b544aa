// Los archivos del libro de IVA para la AFIP y las provincias: el par de compras y el de ventas del
// régimen de información (un mes chico con cada regla del diseño), los archivos de retenciones y
// percepciones (clase y nombre por la palabra, los tres diseños), el mes vacío y las fallas que
// dejan los archivos de antes como estaban. Cada renglón esperado está armado a mano, campo por
// campo, y se compara byte por byte (página 1252, CR LF).
#include "iva_prueba.h"
#include "ArchivosFijosPrueba.h"
#include "ReportesPrueba.h"
#include "core/ayudas/Progreso.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "platform/Grilla.h"
#include "reports/GrabadorReportes.h"
#include "vat/FrmLibroIVA.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <functional>

namespace {

// Amounts take 15 positions with the cents and no decimal separator: 200.00 is 000000000020000.
// This constant is the zero amount.
const QString Z15 = QStringLiteral("000000000000000");
const QString Z20 = QString(20, QLatin1Char('0'));
const QString SP16 = QString(16, QLatin1Char(' '));
const QString SP30 = QString(30, QLatin1Char(' '));
const QString Cambio = QStringLiteral("PES0001000000");

// Pads but never cuts, so an expected name longer than 30 characters would make the record too
// long and be caught by the width check in Esperado.
QString B30(const QString& s) { return s.leftJustified(30, QLatin1Char(' ')); }
/// Número de comprobante a 20 posiciones.
QString N20(int n) { return QStringLiteral("%1").arg(n, 20, 10, QLatin1Char('0')); }
QString Ceros15Veces(int n) { return Z15.repeated(n); }

/// El contenido esperado de un archivo: cada renglón en 1252 con CR LF, de largo `largo`.
QByteArray Esperado(const QStringList& renglones, int largo = 0) {
    // The width check is applied to the expected lines themselves, to catch a mistake in a record
    // put together by hand. With largo 0 it is skipped, as for the withholding files, whose
    // layouts differ in width.
    if (largo) {
        for (const QString& l : renglones) {
            EXPECT_EQ(l.size(), largo) << l.toStdString();
        }
    }
    return RenglonesCrLf(renglones);
}

/// Los nombres de la carpeta, ocultos incluidos (los temporales empiezan con punto).
QStringList Contenido(const QString& carpeta) {
    // Sorted by name so that the result can be compared with a literal list: "Compras.txt" goes
    // before "ComprasAlicuotas.txt" because the dot sorts before the letter.
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

/// Muestra los renglones que difieren (más legible que dos bloques de bytes).
void CompararArchivo(const QString& ruta, const QByteArray& esperado) {
    const QByteArray obtenido = ContenidoArchivo(ruta);
    // Splitting on LF leaves the CR in each piece, so a wrong line ending shows up too. value(i)
    // gives an empty piece past the end, which lets files with different numbers of lines be
    // compared without reading out of range.
    const QList<QByteArray> a = obtenido.split('\n'), b = esperado.split('\n');
    for (int i = 0; i < std::max(a.size(), b.size()); ++i)
        EXPECT_EQ(a.value(i).toStdString(), b.value(i).toStdString()) << QFileInfo(ruta).fileName().toStdString() << " renglón " << i + 1;
    // Still needed after the loop: extra line feeds at the end of the file give only empty pieces,
    // which the loop would take as equal.
    EXPECT_EQ(obtenido, esperado) << QFileInfo(ruta).fileName().toStdString();
}

// Common ground for the file tests. Fila and Parte load rows and clients, Pedido builds a March
// request to which the test adds the kind of file, and Correr runs it into dir_ and grilla_, or
// into a folder given by the test. The fixture's grid is reused by consecutive runs.
class RegimenIva : public PruebaIva {
protected:
    // Tipos con su código de la AFIP.
    static constexpr int FA = 101, NCA = 103, FB = 106, FC = 111, RC = 115, TQ = 183, L33 = 133, L331 = 1331, T34 = 134, T81 = 181;

    void SetUp() override {
        PruebaIva::SetUp();
        // Replaces the source of the company data with a test one. It is global state, so TearDown
        // has to set it back to nullptr.
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
        ASSERT_TRUE(dir_.isValid());
        // Own id, name and AFIP code. The ids differ from the codes on purpose of the checks, as
        // in 101 against 1: a file that wrote the id instead of the code would not match.
        const std::tuple<int, const char*, int> tipos[] = {
            {FA, "FACTURA A", 1},   {NCA, "NOTA DE CREDITO A", 3}, {FB, "FACTURA B", 6},        {FC, "FACTURA C", 11},
            {RC, "RECIBO C", 15},   {TQ, "TIQUE", 83},             {L33, "LIQUIDACION", 33},    {L331, "LIQUIDACION CEREAL", 331},
            {T34, "COMPRA BIENES", 34}, {T81, "TIQUE FACTURA A", 81}};
        for (const auto& [id, nombre, afip] : tipos)
            basConexiones::EjecutarDirecto("INSERT INTO TiposComprobantes (TipoComprobanteId, Nombre, AfipComprobanteId) VALUES (?, ?, ?)",
                                           {id, QString::fromUtf8(nombre), afip});
        basConexiones::EjecutarDirecto("UPDATE TiposComprobantes SET AfipComprobanteId = 1 WHERE TipoComprobanteId = ?", {Factura});
        // Written with dashes here, while the purchase record of type 33 must carry it as the 11
        // digits 30999999997.
        Sistema().cuit = QStringLiteral("30-99999999-7");
        Sistema().Empresa = QStringLiteral("COOPERATIVA DE PRUEBA LTDA");
    }
    void TearDown() override {
        // The progress script may point to a local variable of a test. Clearing it here covers a
        // test that ended before doing it itself, so the next one doesn't use a dead pointer.
        Progreso::Guionar(nullptr);
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaIva::TearDown();
    }

    // Goes from text straight to Importe, so that values like 0.005 or 131.125 reach the database
    // exactly and the rounding checks mean something.
    static QVariant M(const char* t) { return QVariant::fromValue(Importe::DesdeTexto(QLatin1String(t))); }

    /// Una fila de marzo en la cuenta dada: tipo, punto de venta, número, día; importes por nombre.
    ComprobanteIvaPrueba Fila(qint64 cuenta, int tipo, int prefijo, int nro, int dia, std::initializer_list<std::pair<const char*, const char*>> importes) {
        // Only the named amounts are set; nothing is worked out from the others, so each case has
        // to give a Total that suits it. Rows with equal type, branch and number are meant to form
        // one voucher.
        ComprobanteIvaPrueba c(cuenta);
        c.tipo(tipo).letra("A").numero(prefijo, nro).fecha(QDate(2024, 3, dia)).ddjj(QDate(2024, 3, 1));
        for (const auto& [col, valor] : importes) c.columna(QString::fromLatin1(col), M(valor));
        return c;
    }
    // Takes the columns as a free list so that a test can leave out CUIT, document or condition,
    // which is what decides the identification written in the files.
    qint64 Parte(const QString& nombre, std::initializer_list<std::pair<const char*, QVariant>> columnas) {
        ClientePrueba c(nombre);
        for (const auto& [col, v] : columnas) c.columna(QString::fromLatin1(col), v);
        return crearCliente(c);
    }

    clsIVA::PedidoLibro Pedido(qint64 cuenta) const {
        clsIVA::PedidoLibro p;
        p.dteDesde = QDate(2024, 3, 1);
        p.dtehasta = QDate(2024, 3, 31);
        // The account travels as text because the field also takes several separated by commas, as
        // the test with two accounts does. The request is incomplete until the caller sets
        // blnCompras, blnventas or strarchivo.
        p.lngCtaContableId = QString::number(cuenta);
        return p;
    }
    /// Corre el libro con la grilla de muestra y la carpeta de la prueba.
    void Correr(const clsIVA::PedidoLibro& p, const QString& carpeta = QString()) {
        GrabadorReportes::Guardia g;
        clsIVA iva;
        iva.fgrdata = &grilla_;
        iva.CarpetaArchivos = carpeta.isEmpty() ? dir_.path() : carpeta;
        iva.getLibroIVA(p);
    }
    /// El mensaje con que se detiene el libro ("" si no se detuvo).
    QString Falla(const clsIVA::PedidoLibro& p, const QString& carpeta = QString()) {
        // Only ErrorErp is turned into a message; any other exception goes through and fails the
        // test. A run that ends well gives "", which can't contain the expected pieces, so a
        // missing failure is noticed as well.
        try {
            Correr(p, carpeta);
        } catch (const ErrorErp& e) {
            return e.Description;
        }
        return QString();
    }
    QString Ruta(const char* nombre) const { return dir_.filePath(QString::fromLatin1(nombre)); }
    QStringList FilaGrilla(int fila) const {
        QStringList r;
        // Blank cells at the end are dropped because a rate line fills only the first 8 of the 25
        // columns. Without that it could not be compared with its eight texts.
        for (int c = 0; c < grilla_.Cols(); ++c) r << grilla_.TextMatrix(fila, c);
        while (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
        return r;
    }

    // Created anew for each test and removed with it, so the files of one test can't satisfy the
    // checks of another.
    QTemporaryDir dir_;
    Grilla grilla_;
};

// Eleven vouchers, one per day, each bringing out a rule of the layout; the day in a record tells
// which case it is. They give ten rate lines and eleven voucher lines: types 11 and 83 write no
// rate line, and the first voucher writes two.
TEST_P(RegimenIva, ElParDeComprasSigueElDisenoCampoPorCampo) {
    // 1: dos alícuotas (10,5 primero), dos filas al 21 juntas, percepciones e internos, una fila de
    // total 0 en el medio.
    crearComprobanteIva(Fila(credito, FA, 3, 1, 1, {{"IVAInscPje", "10.5"}, {"Gravado", "200"}, {"IVAInsc", "21"}, {"Total", "221"}})
                            .cliente(proveedor));
    // The total adds up as 1000 + 210 + 10 + 5 + 3 + 2 + 1 + 4 + 7 = 1242. The record joins the
    // perceptions in groups: PercepIVA + RIVA = 15, RGanancias = 3 on its own, and RIngBrutos +
    // Precio + PercepIB = 7.
    crearComprobanteIva(Fila(credito, FA, 3, 1, 1,
                             {{"IVAInscPje", "21"}, {"Gravado", "1000"}, {"IVAInsc", "210"}, {"PercepIVA", "10"}, {"RIVA", "5"},
                              {"RGanancias", "3"}, {"RIngBrutos", "2"}, {"Precio", "1"}, {"PercepIB", "4"}, {"ImpInterno", "7"}, {"Total", "1242"}})
                            .cliente(proveedor));
    // Same voucher and rate as the previous row, so both must end in one line: base 1000 + 100 =
    // 1100 and IVA 210 + 21 = 231.
    crearComprobanteIva(Fila(credito, FA, 3, 1, 1, {{"IVAInscPje", "21"}, {"Gravado", "100"}, {"IVAInsc", "21"}, {"Total", "121"}}).cliente(proveedor));
    // A row with total 0 is left out of the sums even though it has a base: the 21 % line stays at
    // 1100 and not 1150.
    crearComprobanteIva(Fila(credito, FA, 3, 1, 1, {{"IVAInscPje", "21"}, {"Gravado", "50"}, {"IVAInsc", "0"}, {"Total", "0"}}).cliente(proveedor));
    // 2: nota de crédito guardada en negativo, con una última fila de total 0; nombre con Ñ y é.
    crearComprobanteIva(Fila(credito, NCA, 2, 10, 2, {{"IVAInscPje", "21"}, {"Gravado", "-100"}, {"IVAInsc", "-21"}, {"Total", "-121"}})
                            .nombre(QStringLiteral("PEÑA Y José SRL")).columna("CUIT", "30-71234567-1"));
    // A zero-total row at another rate and in last place must neither open a 27 % line nor raise
    // the count of rates, which stays at 1.
    crearComprobanteIva(Fila(credito, NCA, 2, 10, 2, {{"IVAInscPje", "27"}, {"Gravado", "0"}, {"IVAInsc", "0"}, {"Total", "0"}})
                            .nombre(QStringLiteral("PEÑA Y José SRL")).columna("CUIT", "30-71234567-1"));
    // 3: tipo 331 en negativo: conserva el signo.
    crearComprobanteIva(Fila(credito, L331, 5, 77, 3, {{"IVAInscPje", "10.5"}, {"Gravado", "-500"}, {"IVAInsc", "-52.5"}, {"Total", "-552.5"}})
                            .nombre("ACOPIO NORTE SA").columna("CUIT", "30-55555555-5"));
    // 4: sin CUIT ni documento.
    crearComprobanteIva(Fila(credito, FB, 1, 5, 4, {{"IVAInscPje", "21"}, {"Gravado", "100"}, {"IVAInsc", "21"}, {"Total", "121"}})
                            .nombre("CONSUMIDOR SIN DATOS"));
    // 5: CUIT en ceros con documento, solo exento.
    const qint64 ceros = Parte("DOCUMENTO SOLO", {{"CUIT", "00-00000000-0"}, {"NroDoc", "12.345.678"}});
    // With only an exempt amount there is still one rate line, with base 0 and code 0003. The
    // voucher record carries 300.00 in its third amount, a count of 1 and operation "E".
    crearComprobanteIva(Fila(credito, FB, 1, 6, 5, {{"IVAInscPje", "0"}, {"Exento", "300"}, {"Total", "300"}}).cliente(ceros));
    // 6, 7, 8: tipos 11 y 83 sin alícuotas; 15 con alícuotas y "0".
    crearComprobanteIva(Fila(credito, FC, 4, 7, 6, {{"IVAInscPje", "0"}, {"Gravado", "500"}, {"NoGravado", "20"}, {"Total", "520"}})
                            .nombre("MONOTRIBUTISTA UNO").columna("CUIT", "20-11111111-1"));
    // Type 83 has no rate line, count 0, and its 80 exempt appears only in the total. Type 15, in
    // the next row, does write its 21 % line and its IVA, yet its count is also expected to be 0.
    crearComprobanteIva(Fila(credito, TQ, 2, 8, 7, {{"IVAInscPje", "0"}, {"Exento", "80"}, {"Total", "80"}}).nombre("TIQUE SA").columna("CUIT", "30-22222222-2"));
    crearComprobanteIva(Fila(credito, RC, 3, 9, 8, {{"IVAInscPje", "21"}, {"Gravado", "100"}, {"IVAInsc", "21"}, {"Total", "121"}})
                            .nombre("RECIBO SA").columna("CUIT", "30-33333333-3"));
    // 9: liquidación 33 con los datos de la empresa.
    crearComprobanteIva(Fila(credito, L33, 6, 11, 9, {{"IVAInscPje", "10.5"}, {"Gravado", "1000"}, {"IVAInsc", "105"}, {"Total", "1105"}})
                            .nombre("CEREALERA SUR SA").columna("CUIT", "30-44444444-4"));
    // 10: 21 % sin IVA.
    crearComprobanteIva(Fila(credito, FA, 7, 12, 10, {{"IVAInscPje", "21"}, {"Gravado", "100"}, {"IVAInsc", "0"}, {"Total", "100"}})
                            .nombre("SIN IVA SA").columna("CUIT", "30-66666666-6"));
    // 11: sin CUIT ni condición, con documento: "99"; las sumas redondean la mitad hacia arriba.
    const qint64 dni = Parte("SOLO DNI", {{"NroDoc", "20.111.222"}});
    // The half cent goes up in purchases: 12.105 gives 1211 cents and 0.005 gives 1. The client
    // has a document but no CUIT, so it is identified with 99 and twenty zeros, and the document
    // number is not written.
    crearComprobanteIva(Fila(credito, FB, 1, 13, 11, {{"IVAInscPje", "21"}, {"Gravado", "10"}, {"IVAInsc", "2.1"}, {"ImpInterno", "0.005"}, {"Total", "12.105"}})
                            .cliente(dni));
    // Fuera: ventas y abril.
    crearComprobanteIva(Fila(debito, FA, 3, 99, 12, {{"IVAInscPje", "21"}, {"Gravado", "1"}, {"IVAInsc", "0.21"}, {"Total", "1.21"}}).nombre("VENTA"));

    clsIVA::PedidoLibro p = Pedido(credito);
    // This flag, and not the account, is what asks for the pair of purchase files.
    p.blnCompras = true;
    Correr(p);

    // The CUIT loses its dashes and is filled with zeros on the left up to 20 positions.
    const QString ferre = QStringLiteral("00000000020123456786");
    // Widths are 3 + 5 + 20 + 2 + 20 + 15 + 4 + 15 = 84. Types 331 and 33 leave the branch at
    // 00000 and put it into the number, ahead of 8 digits: branch 5, number 77 gives 500000077.
    // The credit note stored as -100 comes out positive, while 331 keeps its minus, which takes
    // one of the 15 positions. A 21 % row without IVA is written as 0003.
    CompararArchivo(Ruta("ComprasAlicuotas.txt"),
                    Esperado({"001" "00003" + N20(1) + "80" + ferre + "000000000020000" "0004" "000000000002100",
                              "001" "00003" + N20(1) + "80" + ferre + "000000000110000" "0005" "000000000023100",
                              "003" "00002" + N20(10) + "80" "00000000030712345671" "000000000010000" "0005" "000000000002100",
                              "331" "00000" "00000000000500000077" "80" "00000000030555555555" "-00000000050000" "0004" "-00000000005250",
                              "006" "00001" + N20(5) + "80" "00000000023111111111" "000000000010000" "0005" "000000000002100",
                              "006" "00001" + N20(6) + "80" + Z20 + Z15 + "0003" + Z15,
                              "015" "00003" + N20(9) + "80" "00000000030333333333" "000000000010000" "0005" "000000000002100",
                              "033" "00000" "00000000000600000011" "80" "00000000030444444444" "000000000100000" "0004" "000000000010500",
                              "001" "00007" + N20(12) + "80" "00000000030666666666" "000000000010000" "0003" + Z15,
                              "006" "00001" + N20(13) + "99" + Z20 + "000000000001000" "0005" "000000000000210"},
                             84));
    // The closing block of 11 + 30 + 15 positions is empty except for type 33, where the company's
    // CUIT and name take its place.
    const QString sinEmisor = QStringLiteral("00000000000") + SP30 + Z15;
    // In the first record the total is 221 + 1242 + 121 = 1584 and the computable credit 21 + 210
    // + 21 = 252. The character after the count of rates depends on the case: "0" with IVA, "E"
    // with only exempt amounts, "N" for type 11 and "A" for the 21 % row without IVA. A voucher
    // with neither CUIT nor document gets 80 and the number 23111111111.
    CompararArchivo(
        Ruta("Compras.txt"),
        Esperado({"20240301" "001" "00003" + N20(1) + SP16 + "80" + ferre + B30("FERRETERIA SUR") + "000000000158400" + Z15 + Z15 +
                      "000000000001500" "000000000000300" "000000000000700" + Z15 + "000000000000700" + Cambio + "2" "0" "000000000025200" + Z15 +
                      sinEmisor,
                  "20240302" "003" "00002" + N20(10) + SP16 + "80" "00000000030712345671" + B30(QStringLiteral("PEÑA Y José SRL")) +
                      "000000000012100" + Ceros15Veces(7) + Cambio + "1" "0" "000000000002100" + Z15 + sinEmisor,
                  "20240303" "331" "00000" "00000000000500000077" + SP16 + "80" "00000000030555555555" + B30("ACOPIO NORTE SA") + "-00000000055250" +
                      Ceros15Veces(7) + Cambio + "1" "0" "-00000000005250" + Z15 + sinEmisor,
                  "20240304" "006" "00001" + N20(5) + SP16 + "80" "00000000023111111111" + B30("CONSUMIDOR SIN DATOS") + "000000000012100" +
                      Ceros15Veces(7) + Cambio + "1" "0" "000000000002100" + Z15 + sinEmisor,
                  "20240305" "006" "00001" + N20(6) + SP16 + "80" + Z20 + B30("DOCUMENTO SOLO") + "000000000030000" + Z15 + "000000000030000" +
                      Ceros15Veces(5) + Cambio + "1" "E" + Z15 + Z15 + sinEmisor,
                  "20240306" "011" "00004" + N20(7) + SP16 + "80" "00000000020111111111" + B30("MONOTRIBUTISTA UNO") + "000000000052000" +
                      Ceros15Veces(7) + Cambio + "0" "N" + Z15 + Z15 + sinEmisor,
                  "20240307" "083" "00002" + N20(8) + SP16 + "80" "00000000030222222222" + B30("TIQUE SA") + "000000000008000" + Ceros15Veces(7) +
                      Cambio + "0" "E" + Z15 + Z15 + sinEmisor,
                  "20240308" "015" "00003" + N20(9) + SP16 + "80" "00000000030333333333" + B30("RECIBO SA") + "000000000012100" + Ceros15Veces(7) +
                      Cambio + "0" "0" "000000000002100" + Z15 + sinEmisor,
                  "20240309" "033" "00000" "00000000000600000011" + SP16 + "80" "00000000030444444444" + B30("CEREALERA SUR SA") +
                      "000000000110500" + Ceros15Veces(7) + Cambio + "1" "0" "000000000010500" + Z15 + "30999999997" +
                      B30("COOPERATIVA DE PRUEBA LTDA") + Z15,
                  "20240310" "001" "00007" + N20(12) + SP16 + "80" "00000000030666666666" + B30("SIN IVA SA") + "000000000010000" +
                      Ceros15Veces(7) + Cambio + "1" "A" + Z15 + Z15 + sinEmisor,
                  "20240311" "006" "00001" + N20(13) + SP16 + "99" + Z20 + B30("SOLO DNI") + "000000000001211" + Ceros15Veces(6) +
                      "000000000000001" + Cambio + "1" "0" "000000000000210" + Z15 + sinEmisor},
                 325));
    // La Ñ y la é en 1252.
    EXPECT_TRUE(ContenidoArchivo(Ruta("Compras.txt")).contains(QByteArray("PE\xD1" "A Y Jos\xE9 SRL")));
    // Since hidden files are listed too, this also proves that no temporary file is left after a
    // good run.
    EXPECT_EQ(Contenido(dir_.path()), (QStringList{"Compras.txt", "ComprasAlicuotas.txt"}));

    // La grilla: los 25 títulos y un renglón por renglón escrito, con los mismos textos.
    ASSERT_EQ(grilla_.Cols(), 25);
    // One title row, ten rate lines and eleven vouchers share the same grid.
    ASSERT_EQ(grilla_.Rows(), 1 + 10 + 11);
    EXPECT_EQ(grilla_.TextMatrix(0, 0), "F.Comprob");
    EXPECT_EQ(grilla_.TextMatrix(0, 4), "N° Despacho Import");
    EXPECT_EQ(grilla_.TextMatrix(0, 18), "Cant.Alíc.IVA");
    EXPECT_EQ(grilla_.TextMatrix(0, 24), "Iva comisión");
    EXPECT_EQ(FilaGrilla(1), (QStringList{"001", "00003", N20(1), "80", ferre, "000000000020000", "0004", "000000000002100"}));
    // The grid alternates the two files: the rate lines of a voucher come first and the voucher
    // right after them. The first one has two rates in rows 1 and 2, so its own record is in row
    // 3.
    const QStringList v1 = FilaGrilla(3);
    ASSERT_EQ(v1.size(), 25);
    EXPECT_EQ(v1.at(0), "20240301");
    EXPECT_EQ(v1.at(4), SP16);
    EXPECT_EQ(v1.at(7), B30("FERRETERIA SUR"));
    EXPECT_EQ(v1.at(18), "2");
    // The cells joined together must have the exact width of the record, which shows that the grid
    // keeps the padding instead of trimmed values.
    EXPECT_EQ(v1.join(QString()).size(), 325);
}

// Nine vouchers with ten rate lines. Sales differ from purchases in rounding, in the treatment of
// rows without IVA, in the grouping of perceptions and in how the customer is identified, so the
// rules of the purchases test can't be carried over.
TEST_P(RegimenIva, ElParDeVentasSigueElDisenoCampoPorCampo) {
    const qint64 cf = Parte("CONSUMIDOR FINAL", {{"AFIPResponsableId", 5}});
    const qint64 juan = Parte("JUAN PEREZ", {{"AFIPResponsableId", 5}, {"AFIPDocumentoId", 96}, {"NroDoc", "12.345.678"}});
    // The supplier of the base fixture has no condition or document type of its own there; with 1
    // and 80 it serves as a registered customer and must come out as 80.
    basConexiones::EjecutarDirecto("UPDATE Clientes SET AFIPResponsableId = 1, AFIPDocumentoId = 80 WHERE ClienteId = ?", {proveedor});
    auto venta = [&](int tipo, int pv, int nro, int dia, std::initializer_list<std::pair<const char*, const char*>> importes) {
        return Fila(debito, tipo, pv, nro, dia, importes);
    };
    // Has no client record, and with a total of 1210 it is expected as 80. The other rows without
    // a client, with totals of 221 or less, are expected as 96, even those that carry a CUIT.
    crearComprobanteIva(venta(FB, 2, 1, 1, {{"IVAInscPje", "21"}, {"Gravado", "1000"}, {"IVAInsc", "210"}, {"Total", "1210"}}).nombre("CLIENTE GRANDE"));
    crearComprobanteIva(venta(FB, 2, 2, 2, {{"IVAInscPje", "21"}, {"Gravado", "100"}, {"IVAInsc", "21"}, {"Total", "121"}}).cliente(cf));
    // Both amounts fall exactly on half a cent, so this row shows which way sales round. The
    // document number is written without dots and takes the place of the CUIT.
    crearComprobanteIva(
        venta(FB, 2, 3, 3, {{"IVAInscPje", "21"}, {"Gravado", "100"}, {"IVAInsc", "21"}, {"Exento", "10.125"}, {"Total", "131.125"}}).cliente(juan));
    // A single 21 % row without IVA keeps code 0005 with zero tax, and the operation is "N". In
    // purchases the same row would be written as 0003 with "A".
    crearComprobanteIva(venta(FA, 2, 4, 4, {{"IVAInscPje", "21"}, {"Gravado", "100"}, {"IVAInsc", "0"}, {"Total", "100"}}).cliente(proveedor));
    // Equal to voucher 4 but followed by another row of the same voucher, which changes its code
    // from 0005 to 0003.
    crearComprobanteIva(venta(FA, 2, 5, 5, {{"IVAInscPje", "21"}, {"Gravado", "100"}, {"IVAInsc", "0"}, {"Total", "100"}}).cliente(proveedor));
    // The total is 100 + 155 = 255. Here PercepIVA + RIVA + RGanancias go together as 6, and
    // PercepIB + Precio as 9. The 6 of RIngBrutos counts in the total but has no field of its own.
    crearComprobanteIva(venta(FA, 2, 5, 5,
                              {{"IVAInscPje", "27"}, {"Gravado", "100"}, {"IVAInsc", "27"}, {"PercepIVA", "1"}, {"RIVA", "2"}, {"RGanancias", "3"},
                               {"PercepIB", "4"}, {"Precio", "5"}, {"RIngBrutos", "6"}, {"ImpInterno", "7"}, {"Total", "155"}})
                            .cliente(proveedor));
    // Unlike in purchases, type 11 does write a rate line in sales, with code 0003 and the 50 as
    // base, and its count is 1.
    crearComprobanteIva(venta(FC, 2, 6, 6, {{"IVAInscPje", "0"}, {"Gravado", "50"}, {"Total", "50"}}).nombre("MOSTRADOR"));
    crearComprobanteIva(venta(T34, 2, 7, 7, {{"IVAInscPje", "21"}, {"Gravado", "100"}, {"IVAInsc", "21"}, {"Total", "121"}})
                            .nombre("COOP AGRO").columna("CUIT", "30-77777777-7"));
    // Branch 3 and number 8 are joined into 300000008 with the branch field at 00000, as in
    // purchases for this type.
    crearComprobanteIva(venta(L33, 3, 8, 8, {{"IVAInscPje", "10.5"}, {"Gravado", "200"}, {"IVAInsc", "21"}, {"Total", "221"}})
                            .nombre("ACOPIO SA").columna("CUIT", "30-88888888-8"));
    // Branch 0 is not written as such: the files must show 00001.
    crearComprobanteIva(venta(T81, 0, 9, 9, {{"IVAInscPje", "21"}, {"Gravado", "10"}, {"IVAInsc", "2.1"}, {"Total", "12.1"}})
                            .nombre("TIQUE CLIENTE").columna("CUIT", "20-99999999-9"));

    clsIVA::PedidoLibro p = Pedido(debito);
    p.blnventas = true;
    Correr(p);

    // Rate lines of sales don't identify the customer, so they measure 3 + 5 + 20 + 15 + 4 + 15 =
    // 62.
    CompararArchivo(Ruta("VentasAlicuotas.txt"), Esperado({"006" "00002" + N20(1) + "000000000100000" "0005" "000000000021000",
                                                           "006" "00002" + N20(2) + "000000000010000" "0005" "000000000002100",
                                                           "006" "00002" + N20(3) + "000000000010000" "0005" "000000000002100",
                                                           "001" "00002" + N20(4) + "000000000010000" "0005" + Z15,
                                                           "001" "00002" + N20(5) + "000000000010000" "0003" + Z15,
                                                           "001" "00002" + N20(5) + "000000000010000" "0006" "000000000002700",
                                                           "011" "00002" + N20(6) + "000000000005000" "0003" + Z15,
                                                           "034" "00002" + N20(7) + "000000000010000" "0005" "000000000002100",
                                                           "033" "00000" "00000000000300000008" "000000000020000" "0004" "000000000002100",
                                                           "081" "00001" + N20(9) + "000000000001000" "0005" "000000000000210"},
                                                          62));
    const QString ferre = QStringLiteral("00000000020123456786"), sin = QStringLiteral("00000000023111111111");
    // 10,125 y 131,125 van al centavo par (10,12 y 131,12). PostgreSQL guarda los importes del
    // registro con dos decimales (los redondea al grabar: 10,13 y 131,13).
    const bool tresDecimales =
        Importe::Desde(ValorConsulta("SELECT Exento FROM IVA WHERE Nro = 3 AND CuentaContableId = ?", {debito})) == Importe::DesdeTexto("10.125");
    // The expected cents depend on what the database stored, not on the name of the engine. With
    // three decimals kept, 131.125 goes to the even cent, 131.12; if it was already rounded on
    // saving, the file can only show 131.13.
    const QString totalJuan = tresDecimales ? QStringLiteral("000000000013112") : QStringLiteral("000000000013113");
    const QString exentoJuan = tresDecimales ? QStringLiteral("000000000001012") : QStringLiteral("000000000001013");
    // The voucher number appears twice in a row, and the record ends with the due date: the
    // voucher's own date for codes 1, 6 and 11, and zeros for 33, 34 and 81. The name starts at
    // 78, the total at 108, the count of rates at 241, and the whole measures 266.
    CompararArchivo(
        Ruta("Ventas.txt"),
        Esperado({"20240301" "006" "00002" + N20(1) + N20(1) + "80" + sin + B30("CLIENTE GRANDE") + "000000000121000" + Ceros15Veces(7) + Cambio +
                      "1" "0" + Z15 + "20240301",
                  "20240302" "006" "00002" + N20(2) + N20(2) + "96" + sin + B30("CONSUMIDOR FINAL") + "000000000012100" + Ceros15Veces(7) + Cambio +
                      "1" "0" + Z15 + "20240302",
                  "20240303" "006" "00002" + N20(3) + N20(3) + "96" "00000000000012345678" + B30("JUAN PEREZ") + totalJuan + Z15 + Z15 +
                      exentoJuan + Ceros15Veces(4) + Cambio + "1" "0" + Z15 + "20240303",
                  "20240304" "001" "00002" + N20(4) + N20(4) + "80" + ferre + B30("FERRETERIA SUR") + "000000000010000" + Ceros15Veces(7) + Cambio +
                      "1" "N" + Z15 + "20240304",
                  "20240305" "001" "00002" + N20(5) + N20(5) + "80" + ferre + B30("FERRETERIA SUR") + "000000000025500" + Ceros15Veces(3) +
                      "000000000000600" "000000000000900" + Z15 + "000000000000700" + Cambio + "2" "0" + Z15 + "20240305",
                  "20240306" "011" "00002" + N20(6) + N20(6) + "96" + sin + B30("MOSTRADOR") + "000000000005000" + Ceros15Veces(7) + Cambio + "1" "N" +
                      Z15 + "20240306",
                  "20240307" "034" "00002" + N20(7) + N20(7) + "96" "00000000030777777777" + B30("COOP AGRO") + "000000000012100" + Ceros15Veces(7) +
                      Cambio + "1" "0" + Z15 + "00000000",
                  "20240308" "033" "00000" "00000000000300000008" "00000000000300000008" "96" "00000000030888888888" + B30("ACOPIO SA") +
                      "000000000022100" + Ceros15Veces(7) + Cambio + "1" "0" + Z15 + "00000000",
                  "20240309" "081" "00001" + N20(9) + N20(9) + "96" "00000000020999999999" + B30("TIQUE CLIENTE") + "000000000001210" +
                      Ceros15Veces(7) + Cambio + "1" "0" + Z15 + "00000000"},
                 266));
    ASSERT_EQ(grilla_.Cols(), 22);
    ASSERT_EQ(grilla_.Rows(), 1 + 10 + 9);
    EXPECT_EQ(FilaGrilla(0).first(), "F.Comprob");
    EXPECT_EQ(grilla_.TextMatrix(0, 21), "F.Vto");
    // Voucher 1 has a single rate line in row 1, so its record is in row 2.
    EXPECT_EQ(FilaGrilla(2).join(QString()).size(), 266);
}

// Fixed-width records are read by position, so a line break inside a name would split the record,
// and a character that changed its length would move all the fields behind it.
TEST_P(RegimenIva, UnNombreConSaltoTabuladorYEmojiDejaCadaRegistroConSuAncho) {
    const qint64 parte = Parte(NombreConControlesPrueba(), {{"CUIT", "20-12345678-6"}});
    for (const bool compras : {true, false}) {
        SCOPED_TRACE(compras ? "compras" : "ventas");
        crearComprobanteIva(Fila(compras ? credito : debito, FA, 3, 1, 1,
                                 {{"IVAInscPje", "21"}, {"Gravado", "100"}, {"IVAInsc", "21"}, {"Total", "121"}})
                                .cliente(parte));
        clsIVA::PedidoLibro p = Pedido(compras ? credito : debito);
        (compras ? p.blnCompras : p.blnventas) = true;
        Correr(p);
        const QList<QByteArray> r = RegistrosArchivo(Ruta(compras ? "Compras.txt" : "Ventas.txt"));
        // A count of 1 proves that the line break in the name did not reach the file as such. It
        // has to stop the test, because r[0] is read next.
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r[0].size(), compras ? 325 : 266);
        // The name starts after 74 positions in purchases and 78 in sales, where the repeated
        // number takes 20 instead of the 16 blanks of the dispatch.
        EXPECT_EQ(r[0].mid(compras ? 74 : 78, 30), NombreConControlesEnArchivo(30));
        // The field next to the name is checked too: if the total of 121.00 is in its place, the
        // name took up exactly 30 bytes.
        EXPECT_EQ(r[0].mid(compras ? 104 : 108, 15), QByteArray("000000000012100"));
        const QList<QByteArray> a = RegistrosArchivo(Ruta(compras ? "ComprasAlicuotas.txt" : "VentasAlicuotas.txt"));
        ASSERT_EQ(a.size(), 1);
        EXPECT_EQ(a[0].size(), compras ? 84 : 62);
    }
}

// En ventas, una primera fila con alícuota y sin IVA seguida de otra del mismo comprobante hace un
// grupo de alícuota 0: la fila de 21 % que la sigue abre su propio grupo (no le pasa su IVA) y el
// comprobante cuenta dos alícuotas. Las dos cuentas ordenan las filas de igual alícuota.
TEST_P(RegimenIva, EnVentasElGrupoSinIvaSoloJuntaLasFilasDeAlicuotaCero) {
    // The row without IVA has to be read first for this case to exist. Taking the lower id for it
    // makes that independent of the order in which the fixture created the accounts.
    const qint64 primera = std::min(debito, credito), segunda = std::max(debito, credito);
    auto venta = [&](qint64 cuenta, int nro, const char* pje, const char* gravado, const char* iva, const char* total) {
        crearComprobanteIva(Fila(cuenta, FA, 2, nro, 4, {{"IVAInscPje", pje}, {"Gravado", gravado}, {"IVAInsc", iva}, {"Total", total}})
                                .cliente(proveedor));
    };
    venta(primera, 1, "21", "100", "0", "100");
    venta(segunda, 1, "21", "100", "21", "121");
    clsIVA::PedidoLibro p = Pedido(primera);
    // Asks for both accounts at once; with only one of them the voucher would have a single row
    // and nothing to group.
    p.lngCtaContableId = QStringLiteral("%1,%2").arg(primera).arg(segunda);
    p.blnventas = true;
    Correr(p);
    // Both lines keep their own base of 100. If the first group had taken in the second row, there
    // would be one line with a base of 200.
    CompararArchivo(Ruta("VentasAlicuotas.txt"), Esperado({"001" "00002" + N20(1) + "000000000010000" "0003" + Z15,
                                                           "001" "00002" + N20(1) + "000000000010000" "0005" "000000000002100"},
                                                          62));
    // Latin-1 gives one character per byte, so the positions used with mid() are those of the
    // file.
    const QString comprobantes = QString::fromLatin1(ContenidoArchivo(Ruta("Ventas.txt")));
    const QStringList renglones = comprobantes.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(renglones.size(), 1);
    // Position 108 is the total of the voucher, 100 + 121 = 221, taken from the two rows even
    // though their rates are written apart.
    EXPECT_EQ(renglones[0].mid(108, 15), "000000000022100");
    EXPECT_EQ(renglones[0].mid(241, 2), "20") << "dos alícuotas, con IVA";
}

// A month without rows is not an error: the run ends normally, and its files have to exist with
// nothing in them instead of keeping earlier contents.
TEST_P(RegimenIva, UnMesVacioDaArchivosVaciosYLaGrillaConTitulos) {
    for (const bool compras : {true, false}) {
        clsIVA::PedidoLibro p = Pedido(compras ? credito : debito);
        (compras ? p.blnCompras : p.blnventas) = true;
        Correr(p);
        // Only the title row. The second turn reuses the grid of the first, so it also shows that
        // the columns are set again from 25 to 22.
        EXPECT_EQ(grilla_.Rows(), 1);
        EXPECT_EQ(grilla_.Cols(), compras ? 25 : 22);
    }
    for (const char* f : {"Compras.txt", "ComprasAlicuotas.txt", "Ventas.txt", "VentasAlicuotas.txt"}) EXPECT_EQ(ContenidoArchivo(Ruta(f)), QByteArray());
    // El de retenciones también queda vacío.
    clsIVA::PedidoLibro p = Pedido(retIva);
    // The withholding files are requested by name and not with the purchase or sales flags. The
    // extension is expected as ".Txt", with a capital T, which counts on a file system that tells
    // case apart.
    p.strFiltro = p.strarchivo = QStringLiteral("RIVA");
    Correr(p);
    EXPECT_EQ(ContenidoArchivo(Ruta("RIVA.Txt")), QByteArray());
}

// Each case fills a folder with old files, provokes one failure and checks both the message and
// that the folder is as it was. An export must replace its files completely or not at all.
TEST_P(RegimenIva, UnaFallaOUnaCancelacionDejanLosArchivosDeAntes) {
    struct Caso {
        const char* nombre;
        bool compras;
        // The rows are loaded by a function and not when the table is built, because the IVA table
        // is emptied before each case and must hold only that case's rows.
        std::function<void()> fila;
        bool cancelar;
        QStringList mensaje;
    };
    const Caso casos[] = {
        {"alícuota del 19 %", true,
         [&] {
             // A valid voucher ahead of the bad one, so the failure comes when there is already
             // something to write. This is where a file written directly would be left half done.
             crearComprobanteIva(Fila(credito, FA, 3, 1, 1, {{"IVAInscPje", "21"}, {"Gravado", "100"}, {"IVAInsc", "21"}, {"Total", "121"}}).cliente(proveedor));
             // 19 has no code among the rates of the layout. The message has to name the type,
             // letter and number of the voucher and the client, so the user can find it; the
             // second "A" in the text is the letter.
             crearComprobanteIva(Fila(credito, FA, 3, 2, 2, {{"IVAInscPje", "19"}, {"Gravado", "100"}, {"IVAInsc", "19"}, {"Total", "119"}}).cliente(proveedor));
         },
         false, {"Alícuota sin código para el régimen: 19.00", "FACTURA A A 0003-00000002", "FERRETERIA SUR"}},
        {"punto de venta 100000", false,
         [&] {
             // Six digits don't fit in the five positions of the branch; cutting them would give
             // another branch, so the export has to stop.
             crearComprobanteIva(Fila(debito, FA, 100000, 1, 1, {{"IVAInscPje", "21"}, {"Gravado", "100"}, {"IVAInsc", "21"}, {"Total", "121"}}).cliente(proveedor));
         },
         false, {"Punto de venta", "100000", "FACTURA A"}},
        {"venta sin alícuota", false,
         [&] { crearComprobanteIva(Fila(debito, FA, 3, 7, 1, {{"Gravado", "100"}, {"Total", "100"}}).nombre("SIN TASA SA")); }, false,
         {"Falta la alícuota de IVA", "SIN TASA SA"}},
        {"tipo sin código de la AFIP", true,
         [&] { crearComprobanteIva(Fila(credito, Factura, 3, 8, 1, {{"IVAInscPje", "21"}, {"Gravado", "100"}, {"Total", "100"}}).nombre("X SA")); },
         false, {"Falta el código de la AFIP del tipo de comprobante", "X SA"}},
        {"cancelar", true,
         [&] {
             // A voucher with nothing wrong, so that the cancellation is the only thing that can
             // stop the run.
             crearComprobanteIva(Fila(credito, FA, 3, 1, 1, {{"IVAInscPje", "21"}, {"Gravado", "100"}, {"IVAInsc", "21"}, {"Total", "121"}}).cliente(proveedor));
         },
         true, {"Exportación cancelada"}},
    };
    // Takes away the code that SetUp gave to this type. Only the case that uses Factura is
    // affected, because the others use FA, which keeps its own.
    basConexiones::EjecutarDirecto("UPDATE TiposComprobantes SET AfipComprobanteId = NULL WHERE TipoComprobanteId = ?", {Factura});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        basConexiones::EjecutarDirecto("DELETE FROM IVA");
        c.fila();
        // A new folder for each case keeps the files of one failure from being mistaken for those
        // of the next.
        QTemporaryDir carpeta;
        const QStringList nombres = c.compras ? QStringList{"Compras.txt", "ComprasAlicuotas.txt"} : QStringList{"Ventas.txt", "VentasAlicuotas.txt"};
        for (const QString& n : nombres) {
            QFile f(carpeta.filePath(n));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // Contents that no export would produce, so any rewriting is noticed, even one that
            // leaves the file empty.
            f.write("ANTERIOR " + n.toLatin1() + "\r\n");
        }
        Progreso::Guion guion;
        if (c.cancelar) {
            // Simulates the user cancelling at the first step of the progress, with no window
            // involved.
            guion.cancelarEnPaso = 1;
            Progreso::Guionar(&guion);
        }
        clsIVA::PedidoLibro p = Pedido(c.compras ? credito : debito);
        (c.compras ? p.blnCompras : p.blnventas) = true;
        const QString mensaje = Falla(p, carpeta.path());
        // Must be done before guion goes out of scope at the end of this turn, since only its
        // address was handed over.
        Progreso::Guionar(nullptr);
        for (const QString& parte : c.mensaje) EXPECT_TRUE(mensaje.contains(parte)) << mensaje.toStdString() << " / " << parte.toStdString();
        // With hidden files listed, a temporary file left behind by the failure would make this
        // comparison fail.
        EXPECT_EQ(Contenido(carpeta.path()), nombres);
        for (const QString& n : nombres) EXPECT_EQ(ContenidoArchivo(carpeta.filePath(n)), "ANTERIOR " + n.toLatin1() + "\r\n");
        if (c.cancelar) {
            // Confirms that the run stopped because of the script and not for some other reason
            // with a similar message.
            EXPECT_TRUE(guion.cancelado);
        }
    }
}

// Here the requested word and filter decide which amount is taken, the layout and the file name.
// Each case runs one account against rows loaded once at the start, so it also proves that rows of
// other accounts stay out.
TEST_P(RegimenIva, LosArchivosDeRetencionesYPercepcionesSiguenLaPalabraDelNombre) {
    const qint64 cordoba = crearCuentas({CuentaPrueba("01021303", "RET DGR CORDOBA").trabajaCon("IVA")}).at(0);
    // An account name with path separators and "..", used as the word of the file. The result has
    // to be Ret.IVA.Txt inside the folder, never a route out of it.
    const qint64 rara = crearCuentas({CuentaPrueba("02010299", "Ret/../IVA").trabajaCon("IVA")}).at(0);
    // The CUIT is stored as 11 digits without dashes. The record keeps it that way and adds two
    // blanks to fill the 13 positions that a CUIT with dashes takes.
    const qint64 sinGuiones = Parte("SIN GUIONES SA", {{"CUIT", "20123456786"}});
    int asiento = 12000000;
    // Una fila con su asiento en la cuenta (el archivo elige las filas por los asientos).
    auto fila = [&](qint64 cuenta, int tipo, int nro, int dia, qint64 parte, std::initializer_list<std::pair<const char*, const char*>> importes) {
        // Each row gets its own entry number by raising the shared counter. The matching entry is
        // inserted with the same account, number and date, so that it selects just this row.
        ComprobanteIvaPrueba c = Fila(cuenta, tipo, 3, nro, dia, importes).cliente(parte).asiento(++asiento);
        crearComprobanteIva(c);
        basConexiones::EjecutarDirecto("INSERT INTO Asientos (CuentaContableId, NroAsiento, Fecha, Debe, Haber) VALUES (?, ?, ?, 0, 1)",
                                       {cuenta, asiento, QDate(2024, 3, dia)});
    };
    fila(retIva, Factura, 1542, 5, proveedor, {{"RIVA", "1234.5"}, {"Total", "1234.5"}});
    fila(retIva, Factura, 1543, 6, sinGuiones, {{"RIVA", "10"}, {"Total", "10"}});
    // In this layout the sign takes one of the 16 positions of the amount: -12.3 is written as
    // -000000000012.30.
    fila(retIva, Factura, 20, 7, proveedor, {{"PercepIVA", "-12.3"}, {"Total", "-12.3"}});
    {
        // Built apart because the helper accepts only amounts and this row also needs Cereales.
        // That mark changes its code from 493 to 254.
        ComprobanteIvaPrueba c = Fila(retIva, Factura, 3, 21, 8, {{"PercepIVA", "5"}, {"Total", "5"}}).cliente(proveedor).asiento(++asiento).columna("Cereales", 1);
        crearComprobanteIva(c);
        basConexiones::EjecutarDirecto("INSERT INTO Asientos (CuentaContableId, NroAsiento, Fecha) VALUES (?, ?, ?)", {retIva, asiento, QDate(2024, 3, 8)});
    }
    fila(retIngBrutos, Factura, 1544, 9, proveedor, {{"PercepIB", "12.5"}, {"Total", "12.5"}});
    // Stored as a positive 40 on a credit note, it must come out negative, as -0000040,00, and
    // with the letter "D".
    fila(retIngBrutos, NCA, 1545, 10, proveedor, {{"RIngBrutos", "40"}, {"Total", "40"}});
    // The same row gives a file when it is requested by the account's name without a filter, and
    // none when both filter and word are RGanancias.
    fila(retGanancias, Factura, 1546, 11, proveedor, {{"RGanancias", "150"}, {"Total", "150"}});
    fila(cordoba, Factura, 1547, 12, proveedor, {{"RIngBrutos", "20"}, {"Total", "20"}});
    fila(rara, Factura, 1548, 13, proveedor, {{"PercepIVA", "7"}, {"Total", "7"}});
    basConexiones::EjecutarDirecto("UPDATE TiposComprobantes SET AfipComprobanteId = 1 WHERE TipoComprobanteId = ?", {Factura});

    const QString cuit = QStringLiteral("20-12345678-6");
    struct Caso {
        qint64 cuenta;
        const char* filtro;
        const char* palabra;
        const char* archivo;   // nullptr: ningún archivo
        QStringList renglones;
    };
    const Caso casos[] = {
        {retIva, "RIVA", "RIVA", "RIVA.Txt",
         {"784" + cuit + "05/03/2024" "0000" "0003" "00001542" "0000000001234.50",
          "784" "20123456786  " "06/03/2024" "0000" "0003" "00001543" "0000000000010.00"}},
        {retIva, "PercepIVA", "PercepIVA", "PercepIVA.Txt",
         {"493" + cuit + "07/03/2024" "0000" "0003" "00000020" "-000000000012.30", "254" + cuit + "08/03/2024" "0000" "0003" "00000021" "0000000000005.00"}},
        {retIngBrutos, "PERCEPIB", "PERCEPIB", "PercepIIBBCordoba.Txt", {"904" + cuit + "09/03/2024" "0003" "00001544" "F" "A" "00000012,50"}},
        {retIngBrutos, "RIngBrutos", "RIngBrutos", "RIngBrutos.Txt", {cuit + "10/03/2024" "0003" "0000000000001545" "D" "A" "-0000040,00"}},
        {retGanancias, "", "RETENCION GANANCIAS", "RETENCION GANANCIAS.Txt",
         {"1" "20123456786" "11/03/2024" "026" "000000000150.00" "0000000000" "0003" "0000000000001546"}},
        {retGanancias, "RGanancias", "RGanancias", nullptr, {}},
        {cordoba, "", "RET DGR CORDOBA", "RET DGR CORDOBACordoba.Txt",
         {"904" + cuit + "12/03/2024" "0003" "0000000000001547" "F" "A" "0003" "0000000000001547" "00000020,00"}},
        {rara, "", "Ret/../IVA", "Ret.IVA.Txt", {"493" + cuit + "13/03/2024" "0000" "0003" "00001548" "0000000000007.00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.palabra);
        QTemporaryDir carpeta;
        // The export goes into a subfolder so that a file escaping through ".." would land in the
        // folder above, where the test can see it. Contenido lists files only, so the subfolder
        // itself doesn't count.
        const QString dentro = carpeta.filePath(QStringLiteral("exportar"));
        ASSERT_TRUE(QDir().mkpath(dentro));
        clsIVA::PedidoLibro p = Pedido(c.cuenta);
        p.strFiltro = QString::fromLatin1(c.filtro);
        p.strarchivo = QString::fromUtf8(c.palabra);
        Correr(p, dentro);
        EXPECT_EQ(Contenido(carpeta.path()), QStringList{});   // nada fuera de la carpeta
        if (!c.archivo) {
            // It is not enough that the expected file is missing: nothing at all may be written
            // for this request.
            EXPECT_EQ(Contenido(dentro), QStringList{});
            continue;
        }
        EXPECT_EQ(Contenido(dentro), QStringList{QString::fromLatin1(c.archivo)});
        CompararArchivo(QDir(dentro).filePath(QString::fromLatin1(c.archivo)), Esperado(c.renglones));
    }
}

// Runs the same requests with and without an option, over rows loaded once. The pairs of cases
// show exactly which part of the record each option changes: the code, the province, the letter
// and sign, or the retained voucher.
TEST_P(RegimenIva, LasOpcionesCambianRegimenesProvinciaNotasDeCreditoYComprobanteRetenido) {
    basConexiones::EjecutarDirecto(
        "INSERT INTO PlanCuentas (CuentaContableId, Codigo, Nombre, TrabajaCon) VALUES (175, '01020799', 'PERCEPCIONES IIBB NC', 'IVA')");
    // The name of the account matters: it is where SANTA FE appears, while the requested word is
    // only "RET IIBB", and the file must still end in SantaFe and carry 921.
    const qint64 santaFe = crearCuentas({CuentaPrueba("01021316", "RETENCION IIBB SANTA FE").trabajaCon("IVA")}).at(0);
    int asiento = 13000000;
    // Unlike the helper of the previous test, it takes any kind of value, so a row can mix amounts
    // with Detalle, Comprobante or Cereales.
    auto fila = [&](qint64 cuenta, int tipo, int nro, int dia, std::initializer_list<std::pair<const char*, QVariant>> columnas) {
        ComprobanteIvaPrueba c = Fila(cuenta, tipo, 3, nro, dia, {}).cliente(proveedor).asiento(++asiento);
        for (const auto& [col, v] : columnas) c.columna(QString::fromLatin1(col), v);
        crearComprobanteIva(c);
        basConexiones::EjecutarDirecto("INSERT INTO Asientos (CuentaContableId, NroAsiento, Fecha) VALUES (?, ?, ?)", {cuenta, asiento, QDate(2024, 3, dia)});
    };
    fila(retIva, Factura, 1, 5, {{"RIVA", M("100")}, {"Total", M("100")}});
    fila(retIva, Factura, 2, 6, {{"PercepIVA", M("5")}, {"Total", M("5")}, {"Cereales", 1}});
    fila(retIngBrutos, NCA, 3, 7, {{"Precio", M("-5")}, {"Total", M("-5")}});
    fila(retIngBrutos, Factura, 4, 8, {{"Precio", M("8")}, {"Total", M("8")}});
    // Its type is an invoice, but the detail says debit note and the letter must be "D". With
    // OpcionArchivoIIBBCuentaCredito the same row is written as "C" and with the amount negative.
    fila(175, Factura, 5, 9, {{"PercepIB", M("9")}, {"Total", M("9")}, {"Detalle", "NOTA DE DEBITO"}});
    // 13 characters, so with the text option it is filled with blanks up to 20. Without the option
    // the file shows the branch and number of the row itself.
    fila(santaFe, Factura, 6, 10, {{"RIngBrutos", M("20")}, {"Total", M("20")}, {"Comprobante", "0003-00001547"}});
    // At 23 characters it doesn't fit in 20. Without its dashes it measures 1 + 4 + 10 + 5 = 20
    // and goes in whole, as A00030000154799XYZ12.
    fila(santaFe, Factura, 7, 11, {{"RIngBrutos", M("30")}, {"Total", M("30")}, {"Comprobante", "A-0003-0000154799-XYZ12"}});

    const QString cuit = QStringLiteral("20-12345678-6");
    auto n16 = [](int n) { return QStringLiteral("%1").arg(n, 16, 10, QLatin1Char('0')); };
    struct Caso {
        const char* opcion;   // nullptr: ninguna
        qint64 cuenta;
        const char* palabra;
        const char* archivo;
        QStringList renglones;
    };
    const Caso casos[] = {
        {"OpcionArchivoIVACodigosAlternativos", retIva, "RIVA", "RIVA.Txt", {"783" + cuit + "05/03/2024" "0000" "0003" "00000001" "0000000000100.00"}},
        {nullptr, retIva, "PercepIVA", "PercepIVA.Txt", {"254" + cuit + "06/03/2024" "0000" "0003" "00000002" "0000000000005.00"}},
        {"OpcionArchivoIVACodigosAlternativos", retIva, "PercepIVA", "PercepIVA.Txt",
         {"493" + cuit + "06/03/2024" "0000" "0003" "00000002" "0000000000005.00"}},
        {nullptr, retIngBrutos, "PRECIO", "PercepIIBBStaFe.Txt",
         {"921" + cuit + "07/03/2024" "0003" "00000003" "C" "A" "-0000005,00", "921" + cuit + "08/03/2024" "0003" "00000004" "F" "A" "00000008,00"}},
        {"OpcionPercepcionPrecioSanLuis", retIngBrutos, "PRECIO", "PercepIIBBSanLuis.Txt",
         {"919" + cuit + "07/03/2024" "0003" "00000003" "C" "A" "-0000005,00", "919" + cuit + "08/03/2024" "0003" "00000004" "F" "A" "00000008,00"}},
        {nullptr, 175, "PERCEPIB", "PercepIIBBCordoba.Txt", {"904" + cuit + "09/03/2024" "0003" "00000005" "D" "A" "00000009,00"}},
        {"OpcionArchivoIIBBCuentaCredito", 175, "PERCEPIB", "PercepIIBBCordoba.Txt",
         {"904" + cuit + "09/03/2024" "0003" "00000005" "C" "A" "-0000009,00"}},
        {nullptr, santaFe, "RET IIBB", "RET IIBBSantaFe.Txt",
         {"921" + cuit + "10/03/2024" "0003" + n16(6) + "F" "A" "0003" + n16(6) + "00000020,00",
          "921" + cuit + "11/03/2024" "0003" + n16(7) + "F" "A" "0003" + n16(7) + "00000030,00"}},
        {"OpcionLibroIVAComprobanteTexto", santaFe, "RET IIBB", "RET IIBBSantaFe.Txt",
         {"921" + cuit + "10/03/2024" "0003" + n16(6) + "F" "A" "0003-00001547       " "00000020,00",
          "921" + cuit + "11/03/2024" "0003" + n16(7) + "F" "A" "A00030000154799XYZ12" "00000030,00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.palabra) + " " + (c.opcion ? c.opcion : "-"));
        // Options are global, so each case starts from none; otherwise the one activated by the
        // previous case would still be on.
        Opciones::Limpiar();
        if (c.opcion) Opciones::Activar(c.opcion);
        QTemporaryDir carpeta;
        clsIVA::PedidoLibro p = Pedido(c.cuenta);
        p.strarchivo = QString::fromLatin1(c.palabra);
        // A word with a space is used only as file name and leaves the filter empty; a word
        // without spaces is also the name of the filter.
        if (!p.strarchivo.contains(QLatin1Char(' '))) p.strFiltro = p.strarchivo;
        Correr(p, carpeta.path());
        EXPECT_EQ(Contenido(carpeta.path()), QStringList{QString::fromLatin1(c.archivo)});
        CompararArchivo(carpeta.filePath(QString::fromLatin1(c.archivo)), Esperado(c.renglones));
    }

    // Compras con los internos ya sumados al no gravado: internos y crédito computable en cero.
    Opciones::Limpiar();
    Opciones::Activar("OpcionLibroIVANoGravadoConImpInterno");
    // 100 + 21 + 7 = 128. With the option on, the 7 must appear in the second amount of the
    // record, and the IVA of 21 must not appear as computable credit.
    crearComprobanteIva(Fila(credito, FA, 3, 1, 1, {{"IVAInscPje", "21"}, {"Gravado", "100"}, {"IVAInsc", "21"}, {"ImpInterno", "7"}, {"Total", "128"}})
                            .cliente(proveedor));
    clsIVA::PedidoLibro p = Pedido(credito);
    p.blnCompras = true;
    Correr(p);
    CompararArchivo(Ruta("Compras.txt"), Esperado({"20240301" "001" "00003" + N20(1) + SP16 + "80" "00000000020123456786" + B30("FERRETERIA SUR") +
                                                       "000000000012800" "000000000000700" + Ceros15Veces(6) + Cambio + "1" "0" + Z15 + Z15 +
                                                       "00000000000" + SP30 + Z15},
                                                      325));
}

TEST_P(RegimenIva, LaVentanaEscribeLosArchivosEnLaUnidadCYLosMuestraEnSuGrilla) {
    // The window takes no folder from the test, so the drive C of the installation is pointed at
    // the temporary one. Without this it would write outside it.
    FijarInstalacion(QStringLiteral("Unidad_C"), dir_.path());
    crearComprobanteIva(Fila(credito, FA, 3, 1, 1, {{"IVAInscPje", "21"}, {"Gravado", "100"}, {"IVAInsc", "21"}, {"Total", "121"}}).cliente(proveedor));
    auto* v = new FrmLibroIVA();
    QPointer<FrmLibroIVA> guarda(v);
    PantallaPrueba::Activar(v);
    v->DTPData(0)->setDate(QDate(2024, 3, 1));
    v->DTPData(1)->setDate(QDate(2024, 3, 31));
    QListWidget* l = v->lstdata(0);
    // The accounts are found by the id kept in each item, so the test depends on neither their
    // order nor their text.
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->data(Qt::UserRole).toLongLong() == credito) l->item(i)->setCheckState(Qt::Checked);
    v->ChkData(8)->setChecked(true);
    {
        GrabadorReportes::Guardia g;
        v->Imprimir();
        // The guard records the reports requested during the run. An empty list shows that the
        // window chose the files and did not also print the book.
        EXPECT_TRUE(g->Pedidos.empty());   // los archivos en lugar del libro
    }
    // One record of 84 plus CR LF; the voucher file below is 325 + 2 = 327 for the same reason.
    EXPECT_EQ(ContenidoArchivo(Ruta("ComprasAlicuotas.txt")).size(), 86);
    EXPECT_EQ(ContenidoArchivo(Ruta("Compras.txt")).size(), 327);
    // Title, rate line and voucher: the window has to pass its own grid to the export for these
    // rows to be there.
    ASSERT_EQ(v->fgrdata(0)->Rows(), 3);
    EXPECT_EQ(v->fgrdata(0)->TextMatrix(0, 7), "Nombre Vendedor");
    EXPECT_EQ(v->fgrdata(0)->TextMatrix(2, 7), B30("FERRETERIA SUR"));
    // "Exportar Archivo" con un filtro: el archivo lleva el nombre del filtro.
    v->ChkData(8)->setChecked(false);
    v->ChkData(5)->setChecked(true);
    // Selected by the value stored in the combo and not by the visible text.
    v->CmbData(1)->setCurrentIndex(v->CmbData(1)->findData(QStringLiteral("RIVA")));
    // Decidir gives back the order built from the controls, so the choice is checked here without
    // a second export.
    const FrmLibroIVA::Orden o = v->Decidir();
    EXPECT_EQ(o.libro, FrmLibroIVA::Orden::Libro::General);
    EXPECT_EQ(o.pedido.strarchivo, "RIVA");
    // Goes through the QPointer: if the window has already been destroyed it is null, and deleting
    // null does nothing.
    delete guarda.data();
}

// Creates the runs of the TEST_P cases above; a test added to this suite needs no other
// registration.
ERP_INSTANCIAR_MOTORES(RegimenIva);

} // namespace

// Archivos de las retenciones: el par SICORE de ganancias (con su ventana), los de ingresos brutos
// desde las retenciones y desde la tabla m844 de la provincia, y la tabla m844caj llena de nuevo.
// Los renglones esperados están escritos a mano campo por campo y se comparan byte a byte.
#include "ConstructoresRetenciones.h"
#include "ArchivosFijosPrueba.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "platform/TablaDbf.h"
#include "vat/FrmExportacionesFiscales.h"
#include "vat/clsRetenciones.h"
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <functional>

using basConexiones::EjecutarDirecto;
using PantallaPrueba::Mostro;

namespace {

// Leaves a file with known content, so that a test can show that a failed export did not touch it.
// The ASSERT ends just this helper, and the file is closed when f goes out of scope.
void EscribirRet(const QString& ruta, const QByteArray& contenido) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
}

// Amounts travel to the database as Importe values inside a QVariant, never as double, so the
// expected files can be compared to the cent.
QVariant Imp(const char* t) { return QVariant::fromValue(Importe::DesdeTexto(QLatin1String(t))); }

/// Una parte con sus datos de domicilio e impositivos.
qint64 Parte(const QString& nombre, const QVariant& cuit, const QVariantMap& otras = {}) {
    // The CUIT and the remaining data are set as columns by name. What a test does not pass is
    // left to ClientePrueba, which is how the parties without street number, postal code or regime
    // are made.
    ClientePrueba c(nombre);
    c.columna(QStringLiteral("CUIT"), cuit);
    for (auto it = otras.begin(); it != otras.end(); ++it) c.columna(it.key(), it.value());
    return crearCliente(c);
}

// The payment that a retention points to. Its three amounts are the ones the SICORE record prints:
// 100000, 90000 and 1234.50 appear there as voucher amount, base and amount withheld.
qint64 Aplicacion(qint64 parte, const char* pago, const char* gravado, const char* rg) {
    return crearFila(QStringLiteral("AplicacionesPago"), QStringLiteral("AplicacionPagoId"),
                     {{QStringLiteral("Fecha"), QDate(2025, 3, 1)}, {QStringLiteral("ClienteId"), parte}, {QStringLiteral("Tomado"), 1},
                      {QStringLiteral("MontoPago"), Imp(pago)}, {QStringLiteral("MontoGravado"), Imp(gravado)},
                      {QStringLiteral("MontoRG"), Imp(rg)}});
}

} // namespace

// Base of the tests of exported files. It writes the retentions straight into the tables, runs the
// export into salida and compares the files with records written by hand.
class ArchivosRetenciones : public PruebaRetenciones {
protected:
    // The output goes to a folder of its own, so a test can list it and find nothing but what the
    // export left there.
    void SetUp() override {
        PruebaRetenciones::SetUp();
        salida = carpeta() + QStringLiteral("/salida");
        QDir().mkpath(salida);
    }
    QString salida;

    // fpago is the date the export filters by. neto links the retention to an applied line with
    // the same Haber when the invoice date is requested; with the default "0" these tests give it
    // no line to match.
    void Ganancia(qint64 parte, qint64 aplicacion, const QDate& fpago, qint64 certificado, const QString& comprobante,
                  const char* neto = "0") {
        EjecutarDirecto(QStringLiteral("INSERT INTO RGCtaCte (ClienteId, fpago, NroRetencion, NroComprobante, MontoNeto, AplicacionPagoId) "
                                       "VALUES (?, ?, ?, ?, ?, ?)"),
                        {parte, fpago, certificado, comprobante, Imp(neto), aplicacion});
    }
    /// Las retenciones de ganancias de marzo de dos partes, una sin certificado y una de abril.
    void GananciasDeMarzo() {
        // The first party has regime 94 and a street number. The second has neither, and its
        // record shows what takes their place: regime 078 and street number 0.
        const qint64 uno = Parte(QStringLiteral("PROVEEDOR UNO SA"), QStringLiteral("20-12345678-6"),
                                 {{"Calle", "San Martin"}, {"Nro", 120}, {"Localidad", "RAFAELA"}, {"AFIPProvinciaId", 12},
                                  {"CodPostal", "2300"}, {"rgRegimenId", 94}});
        const qint64 dos = Parte(QStringLiteral("SIN REGIMEN SRL"), QStringLiteral("30-11111111-8"),
                                 {{"Calle", "Belgrano"}, {"Localidad", "SUNCHALES"}, {"AFIPProvinciaId", 3}, {"CodPostal", "2322"}});
        const qint64 a1 = Aplicacion(uno, "100000", "90000", "1234.50");
        Ganancia(uno, a1, QDate(2025, 3, 20), 15, QStringLiteral("A 1-1234"), "5000");
        // The applied line whose Haber, 5000, equals the net of the first retention. Its date, 5
        // March, is what the export must show with OpcionSicoreFechaFactura.
        EjecutarDirecto(QStringLiteral("INSERT INTO AplicacionesPagoDetalle (AplicacionPagoId, Fecha, Haber) VALUES (?, ?, ?)"),
                        {a1, QDate(2025, 3, 5), Imp("5000")});
        Ganancia(dos, Aplicacion(dos, "500", "400", "8"), QDate(2025, 3, 21), 16, QStringLiteral("   1234"));
        Ganancia(dos, Aplicacion(dos, "700", "600", "9"), QDate(2025, 3, 22), 0, QStringLiteral("A 1-99"));     // sin certificado
        Ganancia(uno, Aplicacion(uno, "700", "600", "9"), QDate(2025, 4, 1), 17, QStringLiteral("A 1-98"));     // abril
    }
    QString Sicgan(int n) const { return salida + QStringLiteral("/SICGAN%1.TXT").arg(n); }
};

// The order follows the text of the voucher: "   1234" starts with a space and comes before "A
// 1-1234", although its certificate and its date are later. Both files keep that same order.
TEST_P(ArchivosRetenciones, SicoreEscribeElParEnElOrdenDelComprobante) {
    GananciasDeMarzo();
    clsRetenciones r;
    ASSERT_TRUE(r.GenerarArchivoSICORE(QDate(2025, 3, 1), QDate(2025, 3, 31), Sicgan(1), Sicgan(2)));
    // Each record has 145 positions. "A 1-1234" becomes eight digits of point of sale and eight of
    // number, 00000001 and 00001234; a voucher without point of sale carries eight zeros in the
    // first half. The CUIT goes without dashes, aligned right in 20 positions.
    const QStringList uno = {
        "01" "21/03/2025" "0000000000001234" "0000000000500.00" "0217" "078" "1" "00000000400.00" "21/03/2025" "01" "0"
        "00000000008.00" "000.00" "21/03/2025" "80" "         30111111118" "00000000000000",
        "01" "20/03/2025" "0000000100001234" "0000000100000.00" "0217" "094" "1" "00000090000.00" "20/03/2025" "01" "0"
        "00000001234.50" "000.00" "20/03/2025" "80" "         20123456786" "00000000000000"};
    for (const QString& l : uno) ASSERT_EQ(l.size(), 145);
    EXPECT_EQ(ContenidoArchivo(Sicgan(1)), RenglonesCrLf(uno));
    // One record of 83 positions per party: CUIT 11, name, address and town 20 each, province 2,
    // postal code 8 and document type 2. The missing street number is written as 0.
    EXPECT_EQ(ContenidoArchivo(Sicgan(2)),
              RenglonesCrLf({"30111111118" "SIN REGIMEN SRL     " "Belgrano  0         " "SUNCHALES           " "03" "2322    " "80",
                            "20123456786" "PROVEEDOR UNO SA    " "San Martin  120     " "RAFAELA             " "12" "2300    " "80"}));

    // Con la fecha de la factura: la del renglón aplicado cuyo Haber es el neto de la retención.
    Opciones::Activar(QStringLiteral("OpcionSicoreFechaFactura"));
    ASSERT_TRUE(r.GenerarArchivoSICORE(QDate(2025, 3, 1), QDate(2025, 3, 31), Sicgan(1), Sicgan(2)));
    const QStringList lineas = QString::fromLatin1(ContenidoArchivo(Sicgan(1))).split(QStringLiteral("\r\n"));
    ASSERT_GE(lineas.size(), 2);
    EXPECT_EQ(lineas[0].mid(2, 10), QStringLiteral("21/03/2025"));
    // Just the voucher date at position 2 changes to 5 March; the one at position 66 is still the
    // payment date. The other retention has no matching applied line and keeps 21 March.
    EXPECT_EQ(lineas[1].mid(2, 10), QStringLiteral("05/03/2025"));
    EXPECT_EQ(lineas[1].mid(66, 10), QStringLiteral("20/03/2025"));
}

TEST_P(ArchivosRetenciones, UnaParteSinCuitNoEscribeNadaYLaVentanaNoDiceProcesoRealizado) {
    GananciasDeMarzo();
    // The name is stored with spaces around it, and the message must show it trimmed. The other
    // parties of March are complete, so one bad record has to stop the whole export.
    const qint64 sin = Parte(QStringLiteral("  SIN CUIT SA "), QString());
    Ganancia(sin, Aplicacion(sin, "10", "10", "1"), QDate(2025, 3, 25), 18, QStringLiteral("A 1-5"));
    // Both files exist beforehand with known content. Finding them intact shows that the data are
    // checked before anything is written.
    EscribirRet(Sicgan(1), "ANTERIOR 1\r\n");
    EscribirRet(Sicgan(2), "ANTERIOR 2\r\n");

    FrmExportarSICORECaja frm;
    frm.dtpFecha[0]->setDate(QDate(2025, 3, 1));
    frm.dtpFecha[1]->setDate(QDate(2025, 3, 31));
    // The answer to the file dialog is prepared before Exportar, which asks for it.
    dialogos().ResponderArchivo(Sicgan(1));
    frm.Exportar();
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("El cliente SIN CUIT SA no tiene cargado el numero de cuit")))
        << dialogos().Textos().join(" | ").toStdString();
    EXPECT_FALSE(Mostro(dialogos(), QStringLiteral("Proceso Realizado")));
    EXPECT_EQ(ContenidoArchivo(Sicgan(1)), QByteArray("ANTERIOR 1\r\n"));
    EXPECT_EQ(ContenidoArchivo(Sicgan(2)), QByteArray("ANTERIOR 2\r\n"));
}

TEST_P(ArchivosRetenciones, LaVentanaSinCertificadosAvisaYNoEscribeNada) {
    EscribirRet(Sicgan(1), "ANTERIOR 1\r\n");
    FrmExportarSICORECaja frm;
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Exportar Datos SICORE"));
    // Sin archivo elegido no pasa nada.
    frm.Exportar();
    EXPECT_EQ(ContenidoArchivo(Sicgan(1)), QByteArray("ANTERIOR 1\r\n"));
    dialogos().ResponderArchivo(salida + QStringLiteral("/otro.txt"));
    frm.Exportar();
    // Exactly one warning is expected. The Exportar without a chosen file, a few lines above, must
    // not have added another.
    EXPECT_EQ(dialogos().Textos().filter(QStringLiteral("No existen registros para exportar")).size(), 1);
    EXPECT_FALSE(Mostro(dialogos(), QStringLiteral("Proceso Realizado")));
    EXPECT_EQ(ContenidoArchivo(Sicgan(1)), QByteArray("ANTERIOR 1\r\n"));
    EXPECT_FALSE(QFileInfo::exists(Sicgan(2)));
}

TEST_P(ArchivosRetenciones, SicoreConUnNombreConSaltoTabuladorYEmojiDejaCadaRegistroConSuAncho) {
    // The tab and the line break sit in the address and the town. Inside a record, a line break
    // would split it in two and shift what follows, so both must come out as a space.
    const qint64 hostil = Parte(NombreConControlesPrueba(), QStringLiteral("20-12345678-6"),
                                {{"Calle", "San\tMartin"}, {"Nro", 120}, {"Localidad", "RAFAELA\n"}, {"AFIPProvinciaId", 12}, {"CodPostal", "2300"}});
    const qint64 sinPostal = Parte(QStringLiteral("SIN POSTAL SA"), QStringLiteral("30-11111111-8"), {{"AFIPProvinciaId", 3}});
    Ganancia(hostil, Aplicacion(hostil, "100", "90", "1"), QDate(2025, 3, 20), 15, QStringLiteral("A 1-1234"));
    Ganancia(sinPostal, Aplicacion(sinPostal, "100", "90", "1"), QDate(2025, 3, 21), 16, QStringLiteral("A 1-1235"));
    clsRetenciones r;
    ASSERT_TRUE(r.GenerarArchivoSICORE(QDate(2025, 3, 1), QDate(2025, 3, 31), Sicgan(1), Sicgan(2)));
    const QList<QByteArray> uno = RegistrosArchivo(Sicgan(1)), dos = RegistrosArchivo(Sicgan(2));
    ASSERT_EQ(uno.size(), 2);
    ASSERT_EQ(dos.size(), 2);
    // The width is measured in bytes of the file, which is what a program that reads by position
    // needs.
    for (const QByteArray& l : uno) EXPECT_EQ(l.size(), 145);
    // El código postal vacío también ocupa sus ocho posiciones.
    for (const QByteArray& l : dos) EXPECT_EQ(l.size(), 83) << l.toStdString();
    EXPECT_EQ(dos[0], QByteArray("20123456786") + NombreConControlesEnArchivo(20) + "San Martin  120     " "RAFAELA             "
                          "12" "2300    " "80");
    // Position 73 is where the postal code starts: 11 + 20 + 20 + 20 + 2. Empty, it is eight
    // spaces, and the "80" stays in its place.
    EXPECT_EQ(dos[1].mid(73), QByteArray("        " "80"));
}

TEST_P(ArchivosRetenciones, UnImporteQueNoCabeNombraElComprobanteYLaParteYNoEscribeNada) {
    const qint64 hostil = Parte(NombreConControlesPrueba(), QStringLiteral("20-12345678-6"), {{"CodPostal", "2300"}});
    // The amount field has 16 positions, 13 digits plus ".00". This number has 14 digits, so it
    // would need 17.
    Ganancia(hostil, Aplicacion(hostil, "10000000000000", "90", "1"), QDate(2025, 3, 20), 15, QStringLiteral("A 1-1234"));
    // Un código postal que no entra en sus ocho posiciones tampoco se corta.
    const qint64 largo = Parte(QStringLiteral("POSTAL LARGO SA"), QStringLiteral("30-11111111-8"), {{"CodPostal", "S2300ABCD"}});
    Ganancia(largo, Aplicacion(largo, "100", "90", "1"), QDate(2025, 3, 21), 16, QStringLiteral("A 1-1235"));
    EscribirRet(Sicgan(1), "ANTERIOR 1\r\n");
    EscribirRet(Sicgan(2), "ANTERIOR 2\r\n");
    clsRetenciones r;
    QString texto;
    // The range ends on the 20th, so it takes in just the retention with the oversized amount. The
    // next call starts on the 21st and finds just the one with the long postal code, nine
    // characters for eight positions.
    EXPECT_EQ(NumeroDeError([&] { r.GenerarArchivoSICORE(QDate(2025, 3, 1), QDate(2025, 3, 20), Sicgan(1), Sicgan(2)); }, nullptr, &texto),
              Err::Negocio);
    EXPECT_TRUE(texto.contains(QStringLiteral("no cabe en el campo Importe del comprobante"))) << texto.toStdString();
    // The message ends with the voucher and the party so the user can find them, and the name
    // already appears with its control characters replaced.
    EXPECT_TRUE(texto.endsWith(QStringLiteral("(comprobante A 1-1234, PEREZ JUAN ÑANDU ? SA)"))) << texto.toStdString();
    EXPECT_EQ(NumeroDeError([&] { r.GenerarArchivoSICORE(QDate(2025, 3, 21), QDate(2025, 3, 31), Sicgan(1), Sicgan(2)); }, nullptr, &texto),
              Err::Negocio);
    EXPECT_TRUE(texto.contains(QStringLiteral("no cabe en el campo Código postal"))) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QStringLiteral("(comprobante A 1-1235, POSTAL LARGO SA)"))) << texto.toStdString();
    EXPECT_EQ(ContenidoArchivo(Sicgan(1)), QByteArray("ANTERIOR 1\r\n"));
    EXPECT_EQ(ContenidoArchivo(Sicgan(2)), QByteArray("ANTERIOR 2\r\n"));
}

TEST_P(ArchivosRetenciones, ComprobantesDeSicore) {
    const qint64 p = Parte(QStringLiteral("P"), QStringLiteral("20-12345678-6"));
    // The letter may be followed by a space or directly by the number, and the point of sale may
    // be missing, in which case it is written as zeros. "C 123456789" has nine digits for eight
    // positions and must stop the export instead of being cut.
    const struct {
        const char* texto;
        const char* esperado;   // punto de venta y número, o vacío si detiene la exportación
    } casos[] = {
        {"A 1-1234", "0000000100001234"},
        {"   1234", "0000000000001234"},
        {"B0003-00000012", "0000000300000012"},
        {"C 45", "0000000000000045"},
        {"C 123456789", ""},
        {"E 2-77", "0000000200000077"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // Leaves a single retention per case, so the first record of the file is the one under
        // test.
        EjecutarDirecto(QStringLiteral("DELETE FROM RGCtaCte"));
        Ganancia(p, Aplicacion(p, "1", "1", "1"), QDate(2025, 3, 2), 1, QString::fromLatin1(c.texto));
        clsRetenciones r;
        if (*c.esperado) {
            ASSERT_TRUE(r.GenerarArchivoSICORE(QDate(2025, 3, 1), QDate(2025, 3, 31), Sicgan(1), Sicgan(2)));
            // The voucher takes 16 positions after the code (2) and the date (10), so it starts at
            // 12.
            EXPECT_EQ(QString::fromLatin1(ContenidoArchivo(Sicgan(1))).mid(12, 16), QString::fromLatin1(c.esperado));
        } else {
            try {
                r.GenerarArchivoSICORE(QDate(2025, 3, 1), QDate(2025, 3, 31), Sicgan(1), Sicgan(2));
                ADD_FAILURE() << "no se detuvo";
            } catch (const ErrorErp& e) {
                // The message must quote the voucher, trimmed, so the user can tell which one
                // stopped the export.
                EXPECT_TRUE(e.Description.contains(QString::fromLatin1(c.texto).trimmed())) << e.Description.toStdString();
            }
        }
    }
}

// ------------------------------------------------------------------ ingresos brutos

class ArchivosIngBrutos : public ArchivosRetenciones {
protected:
    // Two parties with different ways of writing the same data. The CUIT with no punctuation and
    // the one with dots must both come out as 30-11111111-8 and 30-22222222-7, and the
    // registration number "901-123456-7" as 9011234567.
    void SetUp() override {
        ArchivosRetenciones::SetUp();
        // The concept code 021 belongs to condition 3, the same number that Retencion writes in
        // CodRegimen, and it is the concept both certificates show in RetDGR.
        EjecutarDirecto(QStringLiteral("INSERT INTO IngBrutosCondiciones (IngBrutosCondicionId, Nombre, codigoconcepto) VALUES (3, 'LOCAL', '021')"));
        agro = Parte(QStringLiteral("AGRO NORTE SA"), QStringLiteral("30111111118"),
                     {{"IngBrutosCondicionId", 3}, {"IngBrutosNro", "901-123456-7"}, {"Calle", "Ruta 34"}, {"Nro", 1500},
                      {"Dpto", "B"}, {"Piso", "2"}, {"Localidad", "RAFAELA"}, {"CodPostal", "2300"}, {"AFIPProvinciaId", 12}});
        // A party under the multilateral agreement: its flag is written as 1, "CM-0001" becomes
        // ten zeros in the register, and province 99 leaves the last field of the record out.
        convenio = Parte(QStringLiteral("CONVENIO SRL"), QStringLiteral("30.22222222.7"),
                         {{"IngBrutosCondicionId", 4}, {"IngBrutosNro", "CM-0001"}, {"Calle", "Mitre"}, {"Localidad", "SUNCHALES"},
                          {"CodPostal", "2322"}, {"AFIPProvinciaId", 99}, {"IngBrutosConvenio", 1}});
    }
    qint64 agro = 0, convenio = 0;

    /// Una retención de ingresos brutos ligada a un pago con su comprobante de caja del día.
    void Retencion(qint64 parte, const QString& comprobante, qint64 certificado, const QDate& fecha, const char* retenido,
                   const char* pje, const char* gravado = "0") {
        // The payment is 1000 in every case and its taxable amount is the optional last argument.
        // The base of RetDGR does not come from there but from the amount withheld and the rate.
        const qint64 ap = Aplicacion(parte, "1000", gravado, "0");
        EjecutarDirecto(QStringLiteral("INSERT INTO RIBCtaCte (ClienteId, prefijo3, NroRetencion, fpago, NroComprobante, CodRegimen, "
                                       "pjeregimen, MontoRetAcum, MontoRetPracticada, MontoGravado, AplicacionPagoId) "
                                       "VALUES (?, '25', ?, ?, ?, 3, ?, ?, ?, ?, ?)"),
                        {parte, certificado, fecha, comprobante, Imp(pje), Imp(retenido), Imp(retenido), Imp(gravado), ap});
        // A certificate 0 means a voucher that was added up without withholding. It gets no cash
        // movement, and the export lists it under the party's next certificate.
        if (certificado != 0)
            EjecutarDirecto(QStringLiteral("INSERT INTO MovCaja (AplicacionPagoId, ClienteId, Fecha, Debe, Haber) VALUES (?, ?, ?, 100, 100)"),
                            {ap, parte, fecha});
    }
    QString Padron() const { return salida + QStringLiteral("/Padron.txt"); }
    QString Dgr() const { return salida + QStringLiteral("/RetDGR.txt"); }
};

TEST_P(ArchivosIngBrutos, PadronYRetencionesConLosComprobantesDeCadaParte) {
    // Two vouchers of the first party without certificate and a third one with certificate 7,
    // which covers all three. The fourth belongs to the other party, and the April one falls
    // outside the range.
    Retencion(agro, QStringLiteral("A 1-100"), 0, QDate(2025, 3, 2), "0", "2.5");
    Retencion(agro, QStringLiteral("B 2-200"), 0, QDate(2025, 3, 3), "0", "2.5");
    Retencion(agro, QStringLiteral("A 3-300"), 7, QDate(2025, 3, 20), "25", "2.5");
    Retencion(convenio, QStringLiteral("C 0004-00000400"), 8, QDate(2025, 3, 21), "10", "1.5");
    Retencion(agro, QStringLiteral("A 3-301"), 9, QDate(2025, 4, 2), "25", "2.5");   // abril

    clsRetenciones r;
    qint64 numero = 0;
    r.GenerarArchivoIngBrutos(QDate(2025, 3, 1), QDate(2025, 3, 31), numero, salida);
    const QString b50 = QString(50, QLatin1Char(' '));
    auto bl = [](const char* t, int n) { return QString::fromLatin1(t).leftJustified(n, QLatin1Char(' ')); };
    // The fields have fixed width, 303 positions when the province is present. The second record
    // ends after the postal code, because province 99 has no equivalent to write.
    const QStringList padron = {
        "1" + bl("AGRO NORTE SA", 100) + "30-11111111-8" + "9011234567" + "0" + bl("Ruta 34", 50) + "01500" + "000000" + "   B" + "  2" +
            b50 + bl("RAFAELA", 50) + "    2300" + "21",
        "1" + bl("CONVENIO SRL", 100) + "30-22222222-7" + "0000000000" + "1" + bl("Mitre", 50) + "00000" + "000000" + "    " + "   " +
            b50 + bl("SUNCHALES", 50) + "    2322"};
    EXPECT_EQ(padron[0].size(), 303);
    EXPECT_EQ(ContenidoArchivo(Padron()), RenglonesCrLf(padron));
    // First the certificates ("01"), then their vouchers ("02"), joined by the order number in the
    // second field. The base is amount × 100 / rate: 25 × 100 / 2.5 = 1000 and 10 × 100 / 1.5 =
    // 666,67. The vouchers of certificate 1 go from the latest to the earliest, all with the date
    // of the certificate.
    EXPECT_EQ(ContenidoArchivo(Dgr()),
              RenglonesCrLf({"01" "00000001" "1" "021" "20/03/2025" "20/03/2025" "01" "25" "0000000007" "30-11111111-8" "0000001000,00"
                            "002,5000" "00000025,00",
                            "01" "00000002" "1" "021" "21/03/2025" "21/03/2025" "01" "25" "0000000008" "30-22222222-7" "0000000666,67"
                            "001,5000" "00000010,00",
                            "02" "00000001" "1" "A" "0003" "00000300" "20/03/2025" "1" "0",
                            "02" "00000001" "1" "B" "0002" "00000200" "20/03/2025" "1" "0",
                            "02" "00000001" "1" "A" "0001" "00000100" "20/03/2025" "1" "0",
                            "02" "00000002" "1" "C" "0004" "00000400" "21/03/2025" "1" "0"}));

    // Un primer número dado numera los certificados y vuelve con el siguiente; el prefijo 02.
    Opciones::Activar(QStringLiteral("OpcionRetIBPrefijo02"));
    numero = 500;
    r.GenerarArchivoIngBrutos(QDate(2025, 3, 1), QDate(2025, 3, 31), numero, salida);
    // numero is both input and output. Starting at 500, two certificates take 500 and 501, and 502
    // comes back for the next export. With 0, as in the first run, the certificates keep their own
    // numbers.
    EXPECT_EQ(numero, 502);
    const QStringList dgr = QString::fromLatin1(ContenidoArchivo(Dgr())).split(QStringLiteral("\r\n"));
    ASSERT_GE(dgr.size(), 2);
    // Position 34 follows the code, the order, the type, the concept and the two dates: 2 + 8 + 1
    // + 3 + 10 + 10. There start the prefix, the 25 and the certificate number.
    EXPECT_EQ(dgr[0].mid(34, 14), QStringLiteral("02" "25" "0000000500"));
    EXPECT_EQ(dgr[1].mid(34, 14), QStringLiteral("02" "25" "0000000501"));
}

// La base imponible del archivo: retenido × 100 / alícuota, redondeada una sola vez
// (1.02 × 100 / 1.27 = 80.314960... pasaba por 80.3150 y daba 80,32).
TEST_P(ArchivosIngBrutos, LaBaseImponibleSeRedondeaUnaSolaVez) {
    // The taxable amount of this payment is 0, so the 80,31 expected below can come only from the
    // amount withheld and the rate.
    Retencion(agro, QStringLiteral("A 3-300"), 7, QDate(2025, 3, 20), "1.02", "1.27");
    clsRetenciones r;
    qint64 numero = 0;
    r.GenerarArchivoIngBrutos(QDate(2025, 3, 1), QDate(2025, 3, 31), numero, salida);
    const QStringList dgr = QString::fromLatin1(ContenidoArchivo(Dgr())).split(QStringLiteral("\r\n"));
    ASSERT_FALSE(dgr.isEmpty());
    EXPECT_TRUE(dgr[0].endsWith(QStringLiteral("0000000080,31" "001,2700" "00000001,02"))) << dgr[0].toStdString();
}

TEST_P(ArchivosIngBrutos, UnNombreConSaltoTabuladorYEmojiDejaCadaRegistroConSuAncho) {
    EjecutarDirecto(QStringLiteral("UPDATE Clientes SET Nombre = ?, Calle = ? WHERE ClienteId = ?"),
                    {NombreConControlesPrueba(), QStringLiteral("Ruta\t34"), agro});
    Retencion(agro, QStringLiteral("A 3-300"), 7, QDate(2025, 3, 20), "25", "2.5");
    clsRetenciones r;
    qint64 numero = 0;
    r.GenerarArchivoIngBrutos(QDate(2025, 3, 1), QDate(2025, 3, 31), numero, salida);
    const QList<QByteArray> padron = RegistrosArchivo(Padron()), dgr = RegistrosArchivo(Dgr());
    ASSERT_EQ(padron.size(), 1);
    EXPECT_EQ(padron[0].size(), 303);
    // The name takes 100 positions after the first one, and the street begins at 125, after the
    // CUIT (13), the registration number (10) and the agreement flag (1). If the name changed its
    // width, the street would no longer be there.
    EXPECT_EQ(padron[0].mid(1, 100), NombreConControlesEnArchivo(100));
    EXPECT_EQ(padron[0].mid(125, 7), QByteArray("Ruta 34"));
    ASSERT_EQ(dgr.size(), 2);
    // A certificate record measures 93 positions and a voucher record 36.
    EXPECT_EQ(dgr[0].size(), 93);
    EXPECT_EQ(dgr[1].size(), 36);
}

TEST_P(ArchivosIngBrutos, UnaAlicuotaCeroNoEscribeNadaYSinFilasLosArchivosQuedanVacios) {
    Retencion(agro, QStringLiteral("A 3-300"), 7, QDate(2025, 3, 20), "25", "2.5");
    // The base divides by the rate, so a zero rate has no answer. The valid retention before it
    // must not leave half a file behind.
    Retencion(convenio, QStringLiteral("C 1-1"), 9, QDate(2025, 3, 21), "10", "0");
    EscribirRet(Padron(), "ANTERIOR\r\n");
    clsRetenciones r;
    qint64 numero = 40;
    try {
        r.GenerarArchivoIngBrutos(QDate(2025, 3, 1), QDate(2025, 3, 31), numero, salida);
        ADD_FAILURE() << "no se detuvo";
    } catch (const ErrorErp& e) {
        EXPECT_EQ(e.Description, QStringLiteral("La retención 9 no tiene alícuota"));
    }
    // A stopped export must leave the counter as it was; otherwise certificate numbers would be
    // skipped on the next attempt.
    EXPECT_EQ(numero, 40);
    EXPECT_EQ(ContenidoArchivo(Padron()), QByteArray("ANTERIOR\r\n"));
    EXPECT_FALSE(QFile::exists(Dgr()));

    // With no retentions in May the export warns but does write: both files end up empty, and the
    // previous content of the register is lost. The export from m844 behaves differently and
    // writes nothing.
    r.GenerarArchivoIngBrutos(QDate(2025, 5, 1), QDate(2025, 5, 31), numero, salida);
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("No existen registros para exportar")));
    EXPECT_EQ(ContenidoArchivo(Padron()), QByteArray());
    EXPECT_EQ(ContenidoArchivo(Dgr()), QByteArray());
}

namespace {

// The fields of the province's table. The parameters allow a rate field too narrow for some
// values, to provoke a failure, and a base field wide enough for an amount of 30 digits.
QList<TablaDbf::Campo> CamposM844caj(char tipoAlicuota, int largoAlicuota, int decimalesAlicuota, int largoBase = 14) {
    QList<TablaDbf::Campo> c;
    auto texto = [&c](const char* n, int largo) { c.append({QString::fromLatin1(n), 'C', largo}); };
    texto("NroAgen", 10); texto("mesdecla", 2); texto("aniodecla", 4); texto("diaprese", 2); texto("mesprese", 2);
    texto("anioprese", 4); texto("NROREG", 5); texto("tipoprese", 2); texto("concepope", 2); texto("quincena", 2);
    texto("nrocontri", 10); texto("apecontri", 30); texto("domicontri", 40); texto("cuitcontri", 13); texto("acticontri", 5);
    texto("constancia", 8); texto("baseimpo", largoBase);
    c.append({QStringLiteral("Alicuota"), tipoAlicuota, largoAlicuota, decimalesAlicuota});
    texto("imprete", 14); texto("diafechpag", 2); texto("mesfechpag", 2); texto("anifechpag", 4); texto("imporopera", 14);
    texto("diadecla", 2); texto("porcaja", 1);
    return c;
}

} // namespace

TEST_P(ArchivosIngBrutos, M844cajSeLlenaDeNuevoYUnaFallaLaDejaComoEstaba) {
    const QString tabla = salida + QStringLiteral("/M844CAJ.DBF");
    {
        TablaDbf t = TablaDbf::Crear(tabla, CamposM844caj('N', 4, 1));
        // A record from an earlier fortnight. It must be gone after the export, which fills the
        // table again instead of adding to it.
        t.Escribir(t.Agregar(), QStringLiteral("apecontri"), QStringLiteral("DE LA QUINCENA ANTERIOR"));
        t.Grabar();
    }
    Retencion(convenio, QStringLiteral("C 1-1"), 7, QDate(2025, 3, 18), "10", "2.5", "400");
    Retencion(agro, QStringLiteral("A 1-2"), 8, QDate(2025, 3, 19), "25", "2.5", "1000");

    clsRetenciones r;
    // The 2 is the fortnight, written as "02", and the last date is the payment date, which is
    // split into day, month and year in the three fechpag fields.
    r.GenerarArchivoIngBrutosOld(QDate(2025, 3, 16), QDate(2025, 3, 31), QDate(2025, 3, 31), 2, QDate(2025, 4, 10), salida);
    const TablaDbf t = TablaDbf::Abrir(tabla);
    ASSERT_EQ(t.Registros(), 2);
    auto v = [&t](qint64 r, const char* c) { return t.Valor(r, QString::fromLatin1(c)).toString(); };
    EXPECT_EQ(v(0, "NroAgen"), QStringLiteral("901234"));
    EXPECT_EQ(v(0, "mesdecla") + v(0, "aniodecla"), QStringLiteral("032025"));
    EXPECT_EQ(v(0, "NROREG"), QStringLiteral("00007"));
    EXPECT_EQ(v(0, "quincena"), QStringLiteral("02"));
    // The registration number loses its dash and is filled with zeros on the left up to ten
    // positions, letters included. The register file writes that same number as ten zeros.
    EXPECT_EQ(v(0, "nrocontri"), QStringLiteral("0000CM0001"));
    EXPECT_EQ(v(0, "cuitcontri"), QStringLiteral("30222222227"));
    // The constancia is 015 followed by the certificate in at least five digits: 7 gives 01500007.
    EXPECT_EQ(v(0, "constancia"), QStringLiteral("01500007"));
    EXPECT_EQ(v(0, "baseimpo"), QStringLiteral("400.00"));
    EXPECT_EQ(v(0, "Alicuota"), QStringLiteral("2.5"));
    EXPECT_EQ(v(0, "imprete"), QStringLiteral("10.00"));
    EXPECT_EQ(v(0, "diafechpag") + v(0, "mesfechpag") + v(0, "anifechpag"), QStringLiteral("10042025"));
    EXPECT_EQ(v(0, "imporopera"), QStringLiteral("1,000.00"));   // 400 × 100 / 80, por dos en el convenio
    EXPECT_EQ(v(0, "diadecla"), QStringLiteral("18"));
    EXPECT_EQ(v(0, "porcaja"), QStringLiteral("S"));
    EXPECT_EQ(v(1, "domicontri"), QStringLiteral("Ruta 34 1500"));
    EXPECT_EQ(v(1, "baseimpo"), QStringLiteral("1,000.00"));
    // 1000 × 100 / 80 = 1250. This party is not under the agreement, so the result is not doubled
    // as in the first record.
    EXPECT_EQ(v(1, "imporopera"), QStringLiteral("1,250.00"));

    // Una tercera fila cuya alícuota no entra en el campo: la tabla queda como estaba.
    Retencion(agro, QStringLiteral("A 1-3"), 9, QDate(2025, 3, 20), "25", "1234.5", "1000");
    // The rate field has four positions with one decimal, and 1234.5 needs six. The table already
    // holds the two good records, and its bytes are kept to compare them after the failure.
    const QByteArray antes = ContenidoArchivo(tabla);
    EXPECT_THROW(r.GenerarArchivoIngBrutosOld(QDate(2025, 3, 16), QDate(2025, 3, 31), QDate(2025, 3, 31), 2, QDate(2025, 4, 10), salida),
                 ErrorErp);
    EXPECT_EQ(ContenidoArchivo(tabla), antes);
    // Besides the table intact, no other file may remain in the folder, not even a temporary one.
    EXPECT_EQ(QDir(salida).entryList(QDir::Files), QStringList{QStringLiteral("M844CAJ.DBF")});
}

// Un certificado de más de cinco cifras no detiene la exportación: va entero en NROREG y en la
// constancia (la tabla de la provincia con campos que lo admiten).
TEST_P(ArchivosIngBrutos, UnCertificadoDeSeisCifrasVaEnteroEnM844caj) {
    const QString tabla = salida + QStringLiteral("/M844CAJ.DBF");
    {
        QList<TablaDbf::Campo> c = CamposM844caj('N', 4, 1);
        // NROREG needs six positions for 123456 and the constancia nine for 015123456. With the
        // usual widths, 5 and 8, neither would fit.
        for (TablaDbf::Campo& k : c) {
            if (k.nombre == QLatin1String("NROREG")) k.largo = 8;
            if (k.nombre == QLatin1String("constancia")) k.largo = 12;
        }
        TablaDbf::Crear(tabla, c).Grabar();
    }
    Retencion(agro, QStringLiteral("A 1-2"), 123456, QDate(2025, 3, 19), "25", "2.5", "1000");
    Retencion(convenio, QStringLiteral("C 1-1"), 42, QDate(2025, 3, 18), "10", "2.5", "400");
    clsRetenciones r;
    r.GenerarArchivoIngBrutosOld(QDate(2025, 3, 16), QDate(2025, 3, 31), QDate(2025, 3, 31), 2, QDate(2025, 4, 10), salida);
    const TablaDbf t = TablaDbf::Abrir(tabla);
    ASSERT_EQ(t.Registros(), 2);
    auto v = [&t](qint64 r, const char* c) { return t.Valor(r, QString::fromLatin1(c)).toString(); };
    // Certificate 42 comes first although it was inserted second. Five digits are a minimum filled
    // with zeros, not a limit: 42 becomes 00042 and 123456 stays whole.
    EXPECT_EQ(v(0, "NROREG") + "|" + v(0, "constancia"), QStringLiteral("00042|01500042"));
    EXPECT_EQ(v(1, "NROREG") + "|" + v(1, "constancia"), QStringLiteral("123456|015123456"));
}

// ------------------------------------------------------------------ desde m844

class ArchivosM844 : public ArchivosIngBrutos {
protected:
    // The option tells the export where the province's tables are, under the unnamed key, and
    // which town and postal code to write for every party, because m844 has no columns for them.
    void SetUp() override {
        ArchivosIngBrutos::SetUp();
        fox = carpeta() + QStringLiteral("/fox");
        QDir().mkpath(fox);
        Opciones::Activar(QStringLiteral("OpcionRetIBTablasFox"),
                          {{QString(), fox}, {QStringLiteral("Localidad"), QStringLiteral("RAFAELA")}, {QStringLiteral("CodigoPostal"), QStringLiteral("2300")}});
    }
    QString fox;

    // The values of one record as they go into the table. Quincena fills them by position, so the
    // order of the fields matters: texto comes before alicuota. The rate is a QVariant so that it
    // can also be null.
    struct RegistroFox {
        QString quincena, nroreg, nrocontri, ape, dom, cuit, base, imprete, texto;
        QVariant alicuota;
    };
    void CrearM844(const QList<RegistroFox>& registros, int largoBase = 14) {
        QList<TablaDbf::Campo> c = CamposM844caj('N', 8, 4, largoBase);
        // Texto is the column that m844 has in addition to those of m844caj; the export takes the
        // voucher and its date from it.
        c.append({QStringLiteral("Texto"), 'C', 60});
        TablaDbf t = TablaDbf::Crear(fox + QStringLiteral("/m844.dbf"), c);
        for (const RegistroFox& x : registros) {
            const qint64 r = t.Agregar();
            // Month and year are the same in every record, March 2025, so the fortnight is what
            // decides which records are exported.
            const QList<std::pair<const char*, QVariant>> v = {
                {"mesdecla", "3"}, {"aniodecla", "2025"}, {"quincena", x.quincena}, {"NROREG", x.nroreg}, {"nrocontri", x.nrocontri},
                {"apecontri", x.ape}, {"domicontri", x.dom}, {"cuitcontri", x.cuit}, {"baseimpo", x.base}, {"Alicuota", x.alicuota},
                {"imprete", x.imprete}, {"Texto", x.texto}};
            for (const auto& [campo, valor] : v) t.Escribir(r, QString::fromLatin1(campo), valor);
        }
        t.Grabar();
    }
    static QList<RegistroFox> Quincena() {
        // In Texto the voucher and the date go together with no separator: "RETENCION A
        // 0003-00030020/03/2025" is voucher A 0003-000300 and date 20/03/2025. The second record
        // is from the first fortnight and must be left out of an export of the second.
        return {{"02", "00007", "0009011234", "AGRO NORTE SA", "Ruta 34 1500", "30111111118", "1,000.00", "25.00",
                 "RETENCION A 0003-00030020/03/2025", QStringLiteral("2.5")},
                {"01", "00006", "0000000000", "PRIMERA QUINCENA", "Mitre 1", "30222222227", "10.00", "1.00",
                 "RETENCION A 0003-00029905/03/2025", QStringLiteral("10")},
                {"02", "00008", "0000000000", "CONVENIO SRL", "Mitre", "30-22222222-7", "666.67", "10.00",
                 "RETENCION C 0004-00040021/03/2025", QStringLiteral("1.5")}};
    }
};

TEST_P(ArchivosM844, LaQuincenaDeM844DaElParConLaLocalidadFijaYLaProvincia04) {
    CrearM844(Quincena());
    clsRetenciones r;
    qint64 numero = 500;
    // The dates 16 to 31 March select fortnight 02, that is, the first and third records, and the
    // counter goes from 500 to 502.
    r.GenerarArchivoIngBrutosFOX(QDate(2025, 3, 16), QDate(2025, 3, 31), numero, salida);
    EXPECT_EQ(numero, 502);
    const QString b50 = QString(50, QLatin1Char(' '));
    auto bl = [](const char* t, int n) { return QString::fromLatin1(t).leftJustified(n, QLatin1Char(' ')); };
    // The town, the postal code and province 04 are the same for both parties. The whole address
    // stays in the street field, with the number and the other parts of the address filled with
    // zeros or spaces.
    EXPECT_EQ(ContenidoArchivo(Padron()),
              RenglonesCrLf({"1" + bl("AGRO NORTE SA", 100) + "30-11111111-8" + "0009011234" + "0" + bl("Ruta 34 1500", 50) + "00000000000" +
                                "0000" + "000" + b50 + bl("RAFAELA", 50) + "00002300" + "04",
                            "1" + bl("CONVENIO SRL", 100) + "30-22222222-7" + "0000000000" + "1" + bl("Mitre", 50) + "00000000000" +
                                "0000" + "000" + b50 + bl("RAFAELA", 50) + "00002300" + "04"}));
    // Here the certificate takes the counter's number in twelve digits, in place of prefix, 25 and
    // ten digits, and the voucher is copied as it stands in Texto. Both 12 and 2 + 10 are widths
    // the reader of the file relies on, so neither can be shortened.
    EXPECT_EQ(ContenidoArchivo(Dgr()),
              RenglonesCrLf({"01" "00000001" "1" "02" "20/03/2025" "20/03/2025" "01" "000000000500" "30-11111111-8" "0000001000,00"
                            "002,5000" "00000025,00",
                            "01" "00000002" "1" "02" "21/03/2025" "21/03/2025" "01" "000000000501" "30-22222222-7" "0000000666,67"
                            "001,5000" "00000010,00",
                            "02" "00000001" "1" "A 0003-000300" "20/03/2025" "1" "0",
                            "02" "00000002" "1" "C 0004-000400" "21/03/2025" "1" "0"}));
}

TEST_P(ArchivosM844, UnaQuincenaSinRegistrosAvisaYNoEscribe) {
    CrearM844(Quincena());
    clsRetenciones r;
    qint64 numero = 1;
    // The first fortnight of April has no records. Besides the warning, no file is created and the
    // counter does not move.
    r.GenerarArchivoIngBrutosFOX(QDate(2025, 4, 1), QDate(2025, 4, 15), numero, salida);
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("No existen registros para exportar")));
    EXPECT_FALSE(QFile::exists(Padron()));
    EXPECT_FALSE(QFile::exists(Dgr()));
    EXPECT_EQ(numero, 1);
}

TEST_P(ArchivosM844, RegistrosQueNoSeConviertenDetienenLaExportacionNombrandoloYNoEscribenNada) {
    // Mutaciones fijas y luego mutaciones al azar (con semilla) del tercer registro: la exportación
    // termina bien o se detiene con un mensaje que nombra el registro; nunca deja archivos a medias.
    const struct {
        const char* campo;
        QVariant valor;
        const char* mensaje;
    } fijas[] = {
        {"Texto", QStringLiteral("RETENCION C 0004-00040032/13/2025"), "registro 3 (00008)"},
        {"Texto", QStringLiteral("21/03/2025"), "registro 3 (00008)"},
        {"baseimpo", QStringLiteral("6x6.67"), "registro 3 (00008)"},
        {"imprete", QString(), "registro 3 (00008)"},
        {"Alicuota", QVariant(), "registro 3 (00008)"},
        {"Alicuota", QStringLiteral("0"), "La retención 00008 no tiene alícuota"},
    };
    for (const auto& f : fijas) {
        SCOPED_TRACE(std::string(f.campo) + " " + f.valor.toString().toStdString());
        CrearM844(Quincena());
        {
            TablaDbf t = TablaDbf::Abrir(fox + QStringLiteral("/m844.dbf"));
            // Index 2 is the third record, the last one of the fortnight. The first has already
            // been converted when this one fails, which is what makes a half-written export
            // possible.
            t.Escribir(2, QString::fromLatin1(f.campo), f.valor);
            t.Grabar();
        }
        clsRetenciones r;
        qint64 numero = 500;
        try {
            r.GenerarArchivoIngBrutosFOX(QDate(2025, 3, 16), QDate(2025, 3, 31), numero, salida);
            ADD_FAILURE() << "no se detuvo";
        } catch (const ErrorErp& e) {
            EXPECT_TRUE(e.Description.contains(QString::fromUtf8(f.mensaje))) << e.Description.toStdString();
        }
        // The counter must return to the caller unchanged even though the first record had already
        // taken a number.
        EXPECT_EQ(numero, 500);
        EXPECT_FALSE(QFile::exists(Padron()));
        EXPECT_FALSE(QFile::exists(Dgr()));
    }

    // The fixed seed gives the same 40 changes on every run, so a failure can be repeated.
    QRandomGenerator azar(6310);
    const QString signos = QStringLiteral("x/-,. 9:");
    for (int vuelta = 0; vuelta < 40; ++vuelta) {
        QList<RegistroFox> regs = Quincena();
        RegistroFox& x = regs[2];
        // Pointers to the fields of the third record, so that one random index chooses which of
        // the three is changed.
        QString* campos[] = {&x.texto, &x.base, &x.imprete};
        QString& c = *campos[azar.bounded(3)];
        // Replaces a single character. Some changes leave valid data, such as a 9 in place of
        // another digit of an amount, so both a complete export and a refusal are accepted below.
        if (!c.isEmpty()) c[azar.bounded(int(c.size()))] = signos.at(azar.bounded(int(signos.size())));
        SCOPED_TRACE(QStringLiteral("%1 | %2 | %3").arg(x.texto, x.base, x.imprete).toStdString());
        CrearM844(regs);
        // A previous turn may have finished well and left its files. Without removing them, the
        // checks after a refusal would find them and fail.
        QFile::remove(Padron());
        QFile::remove(Dgr());
        clsRetenciones r;
        qint64 numero = 500;
        try {
            r.GenerarArchivoIngBrutosFOX(QDate(2025, 3, 16), QDate(2025, 3, 31), numero, salida);
            EXPECT_EQ(numero, 502);
            EXPECT_TRUE(QFile::exists(Padron()));
        } catch (const ErrorErp& e) {
            // The refusal names the record, or else comes from the field that did not admit the
            // value. In both cases the counter and the folder must be as before.
            EXPECT_TRUE(e.Description.contains(QStringLiteral("registro 3 (00008)")) || e.Description.contains(QStringLiteral("El valor")))
                << e.Description.toStdString();
            EXPECT_EQ(numero, 500);
            EXPECT_FALSE(QFile::exists(Padron()));
            EXPECT_FALSE(QFile::exists(Dgr()));
        }
    }
}

TEST_P(ArchivosM844, LosImportesDeM844SeLeenEnterosPorLoQueCadaCampoPuedeGuardar) {
    // Un campo de texto de m844 (baseimpo, imprete) guarda el importe como lo escribió el aplicativo:
    // la lectura común de una cifra ("1.234,56" es 1234.56, nunca 1.23456). Un campo numérico
    // (Alicuota, N) guarda cifras con punto decimal y nada más; 30 cifras son demasiado grandes.
    const auto correr = [this](const QString& base, const QByteArray& alicuota) {
        QList<RegistroFox> regs = Quincena();
        regs.removeAt(1);   // la de la primera quincena
        // After the first removal the party under the agreement has moved to index 1, so the same
        // call takes it out and one record remains.
        regs.removeAt(1);
        regs[0].base = base;
        // The base field is widened to 40 positions so that the number of 30 digits reaches the
        // export whole and is rejected there, not when the table is created.
        CrearM844(regs, 40);
        if (!alicuota.isEmpty()) {
            // Los bytes del campo numérico como los dejaría otro programa, alineados a la derecha.
            const QString tabla = fox + QStringLiteral("/m844.dbf");
            const TablaDbf t = TablaDbf::Abrir(tabla);
            const TablaDbf::Campo c = t.CampoDe(QStringLiteral("Alicuota"));
            QFile f(tabla);
            EXPECT_TRUE(f.open(QIODevice::ReadWrite));
            // In a .dbf file, bytes 8 and 9 hold the length of the header, low byte first, and the
            // records start right after it.
            const QByteArray cabeza = f.read(12);
            const int encabezado = quint8(cabeza[8]) | (quint8(cabeza[9]) << 8);
            // Header length plus the position of the field within the record falls on the rate of
            // the first record, the only one in the table.
            f.seek(encabezado + c.posicion);
            // The text is filled with spaces up to the width of the field, so exactly that field
            // is overwritten. The file is closed at the end of this block, before the export opens
            // the table.
            f.write(alicuota.rightJustified(c.largo, ' '));
        }
        QFile::remove(Dgr());
        qint64 numero = 500;
        clsRetenciones().GenerarArchivoIngBrutosFOX(QDate(2025, 3, 16), QDate(2025, 3, 31), numero, salida);
    };
    // The base is text and is read with either separator: "1.234,56" and "1,234.56" both give
    // 1234,56. The rate is numeric and takes just a decimal point: "+.75" gives 000,7500, while
    // "2,5" is rejected.
    const struct {
        const char* base;
        const char* alicuota;   // vacío: la del registro (2.5)
        const char* registro;   // el importe y la alícuota de RetDGR, o el mensaje
    } casos[] = {
        {"1.234,56", "", "0000001234,56002,5000"},
        {"1,234.56", "", "0000001234,56002,5000"},
        {"1234,56", "", "0000001234,56002,5000"},
        {"1234.56", "3.5", "0000001234,56003,5000"},
        {"1000", "+.75", "0000001000,00000,7500"},
        {"1.234,56", "2,5", "El importe ALICUOTA del registro 1 (00007) de m844 \"2,5\" no es un número: un campo numérico de una tabla .dbf"},
        {"1.234,56", "1,234.5", "no es un número: un campo numérico de una tabla .dbf lleva cifras de 0 a 9"},
        {"123456789012345678901234567890", "", "es demasiado grande"},
        {"12abc", "", "El importe BASEIMPO del registro 1 (00007) de m844 \"12abc\" no es un número"},
        {"", "", "El registro 1 (00007) de m844 no tiene el importe BASEIMPO"},
    };
    // The same column serves both outcomes. If the export finishes, registro must be in the file;
    // if it stops, in the message. A case that expects a message and finishes fails too, because
    // the file does not contain that text.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.base) + " | " + c.alicuota);
        try {
            correr(QString::fromLatin1(c.base), QByteArray(c.alicuota));
            const QString dgr = QString::fromLatin1(ContenidoArchivo(Dgr()));
            EXPECT_TRUE(dgr.contains(QLatin1String(c.registro))) << dgr.toStdString();
        } catch (const ErrorErp& e) {
            EXPECT_TRUE(e.Description.contains(QString::fromUtf8(c.registro))) << e.Description.toStdString();
            EXPECT_FALSE(QFile::exists(Dgr()));
        }
    }
}

// The three suites are instantiated separately: the derived classes inherit the helpers, but each
// TEST_P belongs just to the class it names.
ERP_INSTANCIAR_MOTORES(ArchivosRetenciones);
ERP_INSTANCIAR_MOTORES(ArchivosIngBrutos);
ERP_INSTANCIAR_MOTORES(ArchivosM844);

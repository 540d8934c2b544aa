// Los archivos de las cartas de porte: los seis de cierre (separados y de ancho fijo) comparados byte a
// byte con renglones escritos a mano campo por campo, la grilla de soporte que se ve antes de que el
// archivo exista, un número que no cabe; los de soporte (anulados, vencidos, viajes y kilometrajes);
// el intercambio entre dos bases (ids nuevos, kilos apuntados, cuenta corriente, líneas partidas,
// archivos dañados que no graban nada) y las entradas de la tabla de la planta.
#include "cereales_prueba.h"
#include "ArchivosFijosPrueba.h"
#include "ProcesoHijo.h"
#include "core/ayudas/FrmGrilla.h"
#include "core/ayudas/Progreso.h"
#include "core/sesion/basGeneral.h"
#include "platform/CodigoPagina.h"
#include "platform/Grilla.h"
#include "platform/TablaDbf.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <random>

namespace {

// A file that cannot be opened gives the text "(no existe)" and not an empty array. This lets the
// tests tell an export that wrote an empty file from one that wrote none.
QByteArray LeerArchivoCP(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("(no existe)");
    return f.readAll();
}
// The folder is created first and earlier content is replaced. The ASSERT leaves just this helper
// when it fails, so the calling test goes on. The file is closed on return, before the program
// under test opens it.
void EscribirArchivoCP(const QString& ruta, const QByteArray& b) {
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}
/// Renglones escritos a mano: cada uno en 1252 con CR LF.
QByteArray Renglones(const QStringList& l) {
    QByteArray b;
    // The CR LF goes after the last row too, so a file of one row ends in a line break and the
    // comparison covers that ending.
    for (const QString& r : l) b += CodigoPagina::Codificar(r, 1252) + "\r\n";
    return b;
}
QString B(int n) { return QString(n, QLatin1Char(' ')); }
// leftJustified pads but does not cut: a text longer than n stays whole and makes the expected row
// too long. "AB123CD" at 11 gets four blanks.
QString Rell(const QString& t, int n) { return t.leftJustified(n, QLatin1Char(' ')); }

/// Lo que mostró la grilla de soporte y si el archivo ya existía en ese momento.
struct VistaSoporte {
    // Stays empty if the grid never opens, which is how a test checks that no grid was shown.
    QString titulo;
    QStringList encabezados;
    QList<QStringList> filas;
    bool archivoExistia = false;
};
// Leaves a handler ready for when FrmGrilla opens, so it must be called before the export. The
// view is held by reference and has to outlive that export; the path is copied, so a second export
// to another file needs a new call.
void MirarSoporte(VistaSoporte& v, const QString& archivo) {
    PantallaPrueba::AlAbrir<FrmGrilla>([&v, archivo](FrmGrilla& f) {
        v.titulo = f.windowTitle();
        // Looked up while the grid is on screen; after the export the file exists and the order
        // could no longer be told.
        v.archivoExistia = QFileInfo::exists(archivo);
        Grilla& g = *f.fgrdata;
        // The headings and rows are emptied first because some tests use the same view for two
        // exports.
        v.encabezados.clear();
        v.filas.clear();
        for (int c = 0; c < g.Cols(); ++c) v.encabezados << g.TextMatrix(0, c);
        // Row 0 of the grid holds the headings, so the data starts at row 1.
        for (int r = 1; r < g.Rows(); ++r) {
            QStringList fila;
            for (int c = 0; c < g.Cols(); ++c) fila << g.TextMatrix(r, c);
            v.filas << fila;
        }
        // Nobody is there to close the form in a test, so the handler does it once the content is
        // copied.
        f.close();
    });
}

} // namespace

// Data shared by the file tests: the company, a sender, an addressee, a carrier with its truck,
// the places of origin and destination, and plant 1. Emitida and Recibida return builders, so a
// test can override a column before crearCartaPorte stores the waybill. The expected rows are
// written from these values, and changing one here changes the texts in several tests.
class ArchivosCartas : public PruebaCartasPorte {
protected:
    void SetUp() override {
        // The base class goes first, since the inserts below need its database ready.
        PruebaCartasPorte::SetUp();
        carpeta = Entorno::CarpetaDatos();
        basConexiones::EjecutarDirecto("INSERT INTO ONCCAProvincias (ONCCAProvinciaId, Nombre) VALUES (12, 'CORDOBA')");
        basConexiones::EjecutarDirecto("INSERT INTO ONCCAProvincias (ONCCAProvinciaId, Nombre) VALUES (3, 'SANTA FE')");
        // This locality reaches the files as province 012, district 00034 and locality 21405. The
        // other one, 3050, gives 003, 00007 and 03050, so origin and destination cannot be
        // confused in a row.
        basConexiones::EjecutarDirecto("INSERT INTO ONCCALocalidades (ONCCALocalidadId, Nombre, ONCCAProvinciaId, ONCCAPartidoId) "
                                       "VALUES (21405, 'SAN FRANCISCO', 12, 34)");
        basConexiones::EjecutarDirecto("INSERT INTO ONCCALocalidades (ONCCALocalidadId, Nombre, ONCCAProvinciaId, ONCCAPartidoId) "
                                       "VALUES (3050, 'CASILDA', 3, 7)");
        empresa = crearCliente(ClientePrueba("COOPERATIVA DEL SUR").nro(99999).cuit("30-99999999-7"));
        remitente = crearCliente(ClientePrueba("PRODUCTOR UNO").nro(501).cuit("20-12345678-9").columna("ONCCADomicilioId", 3)
                                     .columna("ONCCAClasificacionId", 1).columna("AFIPResponsableId", 1).columna("ONCCANroOperador", 1234));
        // The fiscal address of the sender, marked by EsDomicilioFiscal. The files of issued
        // waybills take the street, the number 123, the postal code and the establishment from it:
        // 4567 is written as 004567.
        crearFila("ClientesCampos", "ClienteCampoId",
                  {{"ClienteId", remitente}, {"Nombre", "CASA"}, {"CalleRuta", "SAN MARTIN"}, {"Nro", 123}, {"CodPostal", "2400"},
                   {"ONCCALocalidadId", 21405}, {"NroEstablecimiento", "4567"}, {"EsDomicilioFiscal", 1}});
        destinatario = crearCliente(ClientePrueba("ACOPIO NORTE SA").nro(700).cuit("30-11111111-1").columna("AFIPResponsableId", 6)
                                        .columna("ONCCAClasificacionId", 1));
        transportista = crearCliente(ClientePrueba("TRANSPORTES ROJO").nro(800).cuit("20-22222222-2").columna("AFIPResponsableId", 6));
        // Street and number are written together with no blank between them: "RUTA 9" and 5 come
        // out as "RUTA 95", padded to 34 positions in the separated files.
        crearFila("ClientesCampos", "ClienteCampoId",
                  {{"ClienteId", transportista}, {"Nombre", "BASE"}, {"CalleRuta", "RUTA 9"}, {"Nro", 5}, {"ONCCALocalidadId", 3050},
                   {"EsDomicilioFiscal", 1}});
        // A second place of the same sender, without the fiscal mark. It serves as the origin, and
        // its establishment 112233 differs from 4567 so that a test shows which of the two was
        // taken. KmaPlanta 85 appears in the remarks of the plant table.
        origen = crearFila("ClientesCampos", "ClienteCampoId",
                           {{"ClienteId", remitente}, {"Nombre", "LA ESTANCIA"}, {"ONCCALocalidadId", 3050}, {"NroEstablecimiento", "112233"},
                            {"KmaPlanta", 85}});
        destino = crearFila("ClientesCampos", "ClienteCampoId",
                            {{"ClienteId", destinatario}, {"Nombre", "PUERTO"}, {"ONCCALocalidadId", 21405}, {"NroEstablecimiento", "998877"},
                             {"cuit", "30-11111111-1"}});
        crearMarca(1, "IVECO");
        camion = crearCamion(CamionPrueba(transportista, "AB123CD").acoplado("XY987ZW").chofer("PEREZ JOSE").marca(1)
                                 .columna("CUIL", "20-33333333-3"));
        // La planta 1 y su número de establecimiento.
        const qint64 lugarPlanta = crearFila("ClientesCampos", "ClienteCampoId",
                                             {{"ClienteId", empresa}, {"Nombre", "PLANTA CENTRAL"}, {"NroEstablecimiento", "778899"}});
        const qint64 planta = crearFila("Plantas", "PlantaId", {{"ClienteCampoId", lugarPlanta}, {"Nombre", "PLANTA CENTRAL"}});
        // The received closings expect establishment 778899, which belongs to plant 1. If the base
        // gave this plant another id, those tests would fail for a reason far from here, so it is
        // checked at once.
        ASSERT_EQ(planta, 1);
    }

    /// La carta emitida del ejemplo: clase 5, 0001-00000345, sin corredor ni entregador.
    CartaPortePrueba Emitida() {
        // Some values are longer than their field on purpose. The CAU has 18 letters and the files
        // carry the first 14, up to N; of the CTG "FC 1234.567.890" the grain movement file
        // carries the last eight digits, 34567890.
        return CartaPortePrueba(1, 345).tipo(5).emision(QDate(2024, 3, 4)).fecha("Fvto", QDate(2024, 4, 30)).remitente(remitente)
            .columna("DestinatarioId", destinatario).transportista(transportista).camion(camion).especie(2).columna("Tipo", "1")
            .columna("PesoNetoCarga", 30000).columna("Tarifa", QVariant::fromValue(Importe::DesdeTexto("1250.5")))
            .columna("CTG", "FC 1234.567.890").columna("CEE", "30123456789012").columna("CAU", "ABCDEFGHIJKLMNOPQR")
            .columna("conforme", 0).columna("KMRecorrer", 300).columna("Cosecha", "23/24").origen(origen).columna("DestCampoId", destino);
    }
    /// La carta recibida del ejemplo: clase 2, 0002-00000077, a la empresa, sin transportista ni planta.
    CartaPortePrueba Recibida() {
        // This sender has no address, so the files show ZONA RURAL and blanks for it. Calling
        // Recibida inserts the client again, and its id is not kept in the fixture: a test that
        // needs it reads it from the stored waybill.
        const qint64 sinDomicilio = crearCliente(ClientePrueba("PRODUCTOR DOS").nro(502).cuit("20-44444444-4").columna("ONCCAClasificacionId", 2));
        // The weight 29000 and the applied net 28800 differ so that a row shows which one went
        // into each field. The discharge date is likewise one day after the issue date.
        return CartaPortePrueba(2, 77).tipo(2).emision(QDate(2024, 3, 5)).fecha("FDescarga", QDate(2024, 3, 6))
            .fecha("Fvto", QDate(2024, 4, 30)).remitente(sinDomicilio).columna("DestinatarioId", empresa).especie(3).columna("Tipo", "2")
            .kilos(29000).columna("Kgnetosaplic", 28800).columna("conforme", 1).columna("KMRecorrer", 40).origen(origen)
            .columna("DestCampoId", destino).columna("CTG", "10203040506").columna("Cosecha", "23/24");
    }

    QString carpeta;
    // Ids given by the base in SetUp; the builders read them, so Emitida and Recibida are valid
    // just after it has run.
    qint64 empresa = 0, remitente = 0, destinatario = 0, transportista = 0, origen = 0, destino = 0, camion = 0;
};

// ---------------------------------------------------------------- archivos de cierre

TEST_P(ArchivosCartas, CierreEmitidasSeparadoConLaGrillaAntesDelArchivo) {
    crearCartaPorte(Emitida());
    const QString archivo = carpeta + "/emitidas.txt";
    VistaSoporte v;
    // The handler is set before the export because the grid opens inside GetCierreEmitidas.
    MirarSoporte(v, archivo);
    ClsCartasPorte().GetCierreEmitidas(QDate(2024, 3, 1), QDate(2024, 3, 31), archivo);
    EXPECT_EQ(v.titulo, "Soporte emitidas");
    EXPECT_FALSE(v.archivoExistia) << "la grilla se ve antes de escribir el archivo";
    ASSERT_EQ(v.filas.size(), 1);
    EXPECT_EQ(v.encabezados.size(), 57) << "el número de fila y los 56 campos";
    // The row field by field, with the quotes as part of the text. Prefix 1 and number 345 give
    // 0001 plus 00000345; the weight is aligned right in 13 positions; the broker and the
    // deliverer, absent from the waybill, give eleven zeros and NO INTERVIENE.
    const QStringList campos = {
        "5", "000100000345", "004567", "1", "20123456789", "\"" + Rell("PRODUCTOR UNO", 50) + "\"", "3",
        "\"" + Rell("SAN MARTIN", 35) + "\"", "123.00", "\"000  \"", "\"   \"", "1", "\"2400    \"", "012", "00034", "21405", "1",
        "0000001234", "", "\"" + Rell(" 1", 50) + "\"", "", "\"" + Rell(" 2", 50) + "\"", "002", "0", "01", "\"" + B(20) + "\"", "0",
        "003", "00007", "012", "00034", "04032024", "1", "     30000.00", "00000000000", "\"" + Rell("NO INTERVIENE", 50) + "\"",
        "00000000000", "\"" + Rell("NO INTERVIENE", 50) + "\"", "30111111111", "\"" + Rell("ACOPIO NORTE SA", 50) + "\"", "5", "1", "1",
        "20222222222", "\"" + Rell("TRANSPORTES ROJO", 50) + "\"", "5", "\"RUTA 95" + B(27) + "\"", "003", "03050",
        "\"" + Rell("AB123CD", 11) + "\"", "\"" + Rell("XY987ZW", 11) + "\"", "1250.5", "20333333333", "\"" + Rell("PEREZ JOSE", 50) + "\"",
        "ABCDEFGHIJKLMN", "30042024"};
    // Counts the handwritten list before comparing, so a field left out of the test is not taken
    // for an error of the export.
    ASSERT_EQ(campos.size(), 56);
    EXPECT_EQ(LeerArchivoCP(archivo), Renglones({campos.join(";")}));
}

TEST_P(ArchivosCartas, CierreRecibidasSeparadoSinComillasEnElTransportista) {
    // With this option on, the establishment of the file is the fixed 55555. Without it, the
    // complete closing of received waybills expects the number of plant 1, 778899.
    Opciones::Activar("InstEstablecimientoFijo", {{QString(), "55555"}});
    // Recibida has no carrier or truck; they are added here because their unquoted fields are what
    // this test compares.
    crearCartaPorte(Recibida().transportista(transportista).camion(camion));
    const QString archivo = carpeta + "/recibidas.txt";
    VistaSoporte v;
    MirarSoporte(v, archivo);
    ClsCartasPorte().GetCierreRecibidas(QDate(2024, 3, 1), QDate(2024, 3, 31), archivo);
    EXPECT_EQ(v.titulo, "Soporte recibidas");
    // Here the carrier's name, its address and the plates go without quotes, while the province
    // code and the due date do have them. The sender without an address leaves blanks of the
    // field's width, and its establishment number gives ten zeros in the operator field.
    const QStringList campos = {
        "1", "000200000077", "55555", "1", "20444444444", "\"" + Rell("PRODUCTOR DOS", 50) + "\"", "", "\"" + Rell("ZONA RURAL", 35) + "\"",
        "  0.00", "\"000  \"", "\"   \"", "2", "\"" + B(8) + "\"", "   ", "     ", "     ", "", "0000000000", "", "\"" + Rell(" 1", 50) + "\"",
        "", "\"" + Rell(" 1", 50) + "\"", "003", "0", "02", "\"" + B(20) + "\"", "1", "003", "00007", "012", "00034", "05032024", "1",
        "     29000.00", "00000000000", "\"" + Rell("NO INTERVIENE", 50) + "\"", "00000000000", "\"" + Rell("NO INTERVIENE", 50) + "\"",
        "30999999997", "\"" + Rell("COOPERATIVA DEL SUR", 50) + "\"", "", "20222222222", Rell("TRANSPORTES ROJO", 50), "5",
        "RUTA 95" + B(27), "\"003\"", "03050", Rell("AB123CD", 11), Rell("XY987ZW", 11), "0", "20333333333",
        "\"" + Rell("PEREZ JOSE", 50) + "\"", "05/03/2024", "     29000.00", "", "\"30042024\""};
    ASSERT_EQ(campos.size(), 56);
    EXPECT_EQ(LeerArchivoCP(archivo), Renglones({campos.join(";")}));
}

TEST_P(ArchivosCartas, CierreEmitidasCompletoDelOrganismo) {
    // The carrier is set to null after the builder has filled it, which makes its fields NO
    // INTERVIENE and zeros. The truck stays, so the plates and the driver are still expected.
    crearCartaPorte(Emitida().transportista(0).columna("TransportistaId", QVariant()));
    const QString archivo = carpeta + "/afip.txt";
    VistaSoporte v;
    MirarSoporte(v, archivo);
    ClsCartasPorte().GetCierreEmitidasAFIP(QDate(2024, 3, 1), QDate(2024, 3, 31), archivo);
    EXPECT_EQ(v.titulo, "Soporte emitidas");
    EXPECT_FALSE(v.archivoExistia);
    // These fields are joined with nothing between them, so a wrong width shifts the rest of the
    // row. Numbers are filled with zeros: the rate 1250.5 becomes 01250.50 and 300 kilometres
    // become 0300. An empty text adds no characters but keeps the count of fields.
    const QStringList campos = {"5", "000100000345", "004567", "1", "20123456789", Rell("PRODUCTOR UNO", 50), "3", Rell("SAN MARTIN", 35),
                                "00123.00", B(5), B(3), "2", "2400    ", "00034", "21405", "1", "0000001234", "00000000000",
                                Rell(" 1", 50), "00000000000", Rell(" 2", 50), "002", "0", "01", B(20), "0", "00007", "03050", "00034",
                                "21405", "04032024", "1", "00030000.00", "00000000000", Rell("NO INTERVIENE", 30), "00000000000",
                                Rell("NO INTERVIENE", 50), "30111111111", Rell("ACOPIO NORTE SA", 30), "5", "1", "1", "00000000000",
                                Rell("NO INTERVIENE", 30), "", B(70), "00000", Rell("AB123CD", 11), Rell("XY987ZW", 11), "01250.50",
                                "20333333333", Rell("PEREZ JOSE", 50), "ABCDEFGHIJKLMN", "30042024", "0300"};
    ASSERT_EQ(campos.size(), 55);
    EXPECT_EQ(LeerArchivoCP(archivo), Renglones({campos.join("")}));
}

TEST_P(ArchivosCartas, CierreRecibidasCompletoTomaLaPlantaUno) {
    // Without the fixed establishment option, the third field must be 778899, the number that
    // SetUp gave to plant 1.
    crearCartaPorte(Recibida());
    const QString archivo = carpeta + "/afipr.txt";
    VistaSoporte v;
    MirarSoporte(v, archivo);
    ClsCartasPorte().GetCierreRecibidasAFIP(QDate(2024, 3, 1), QDate(2024, 3, 31), archivo);
    EXPECT_EQ(v.titulo, "Soporte recibidas");
    // Both weights are in this row: 29000 as the weight of the waybill and 28800 next to the
    // discharge date, 06032024. With no truck, the plates and the driver are blanks of their full
    // width.
    const QStringList campos = {"1", "000200000077", "778899", "1", "20444444444", Rell("PRODUCTOR DOS", 50), "0", Rell("ZONA RURAL", 35),
                                "00000.00", "000  ", B(3), "2", B(8), B(5), B(5), "", "0000000000", "00000000000", Rell(" 1", 50),
                                "00000000000", Rell(" 1", 50), "003", "0", "02", B(20), "1", "00007", "03050", "00034", "21405",
                                "05032024", "1", "00029000.00", "00000000000", Rell("NO INTERVIENE", 30), "00000000000",
                                Rell("NO INTERVIENE", 50), "30999999997", Rell("COOPERATIVA DEL SUR", 30), "", "00000000000",
                                Rell("NO INTERVIENE", 30), "", B(70), "00000", B(11), B(11), "00000.00", "", B(50), "06032024",
                                "00028800.00", "", "30042024", "0040"};
    ASSERT_EQ(campos.size(), 55);
    EXPECT_EQ(LeerArchivoCP(archivo), Renglones({campos.join("")}));
}

TEST_P(ArchivosCartas, CierresDeMovimientoDeGranos) {
    crearCartaPorte(Emitida());
    // The estimated kilos, 29500, differ from the 29000 and 28800 of the example. The row must
    // carry 29500 as its weight and 28800 beside the discharge date, so 29000 does not appear.
    crearCartaPorte(Recibida().columna("KGEstimados", 29500));
    const QString emitidas = carpeta + "/mg_e.txt", recibidas = carpeta + "/mg_r.txt";
    VistaSoporte v;
    MirarSoporte(v, emitidas);
    ClsCartasPorte().GetCierreEmitidasAFIPMovGra3(QDate(2024, 3, 1), QDate(2024, 3, 31), emitidas);
    // The weight and the rate are filled with zeros, to 11 and 8 positions. Sender, addressee,
    // carrier and driver go as eleven digits without dashes, and the absent parties as eleven
    // zeros.
    const QStringList e = {"1", "5", "000100000345", "30123456789012", "34567890", "04032024", "20123456789", "00000000000", "00000000000",
                           "00000000000", "00000000000", "30111111111", "30111111111", "20222222222", "20333333333", "23/24", "002", "01",
                           B(20), "1", "00030000.00", "004567", "21405", "999999", "21405", "0300", Rell("AB123CD", 11),
                           Rell("XY987ZW", 11), "01250.50"};
    ASSERT_EQ(e.size(), 29);
    EXPECT_EQ(LeerArchivoCP(emitidas), Renglones({e.join("")}));
    EXPECT_EQ(v.encabezados.size(), 30) << "el número de fila y los 29 campos";
    // The view is the same but the path is another, so the handler is set again; the one set
    // before looks at the file of issued waybills.
    MirarSoporte(v, recibidas);
    ClsCartasPorte().GetCierreRecibidasAFIPMovGra3(QDate(2024, 3, 1), QDate(2024, 3, 31), recibidas);
    // The addressee is the company, 30999999997, but the destination is the place of another
    // client, 30111111111, so the two fields must differ. The CTG 10203040506 is reduced to its
    // last eight digits, 03040506.
    const QStringList r = {"1", "1", "000200000077", "", "03040506", "05032024", "20444444444", "00000000000", "00000000000", "00000000000",
                           "00000000000", "30999999997", "30111111111", "00000000000", "", "23/24", "003", "02", B(20), "1",
                           "00029500.00", "112233", "03050", "778899", "21405", "0040", B(11), B(11), "00000.00", "06032024",
                           "06032024", "00028800.00", "00000000000", "00000", "000000", "00000000"};
    ASSERT_EQ(r.size(), 36);
    EXPECT_EQ(LeerArchivoCP(recibidas), Renglones({r.join("")}));
}

TEST_P(ArchivosCartas, CierreSinCartasYNumeroQueNoCabe) {
    // Un período sin cartas: el separado queda vacío sin grilla; el del organismo avisa.
    const QString archivo = carpeta + "/vacio.txt";
    VistaSoporte v;
    MirarSoporte(v, archivo);
    ClsCartasPorte().GetCierreEmitidas(QDate(2024, 5, 1), QDate(2024, 5, 31), archivo);
    // An empty array proves that the file was created: one that does not exist would read as "(no
    // existe)".
    EXPECT_EQ(LeerArchivoCP(archivo), QByteArray());
    // The title is filled by the handler, so an empty one means that no grid was opened.
    EXPECT_TRUE(v.titulo.isEmpty());
    ClsCartasPorte().GetCierreRecibidasAFIP(QDate(2024, 5, 1), QDate(2024, 5, 31), archivo);
    EXPECT_TRUE(dialogos().Textos().contains("No hay registros para exportar"));
    EXPECT_EQ(LeerArchivoCP(archivo), QByteArray());

    // Kilómetros de 5 cifras en un campo de 4: el mensaje del campo y la carta; el archivo anterior queda.
    EscribirArchivoCP(archivo, "ANTERIOR\r\n");
    crearCartaPorte(Emitida().columna("KMRecorrer", 12345));
    try {
        ClsCartasPorte().GetCierreEmitidasAFIP(QDate(2024, 3, 1), QDate(2024, 3, 31), archivo);
        ADD_FAILURE();
    } catch (const ErrorErp& e) {
        // The message has to be enough to find the data: value, field, width, waybill and party.
        // It is compared whole, so a change of wording in the export must be made here too.
        EXPECT_EQ(e.Description, "El valor \"12345\" no cabe en el campo KMRecorrer (4 posiciones) (carta de porte 0001-00000345, "
                                 "PRODUCTOR UNO). Los archivos quedaron como estaban.");
    }
    // One value that does not fit stops the whole export, and the earlier content must still be
    // there byte by byte.
    EXPECT_EQ(LeerArchivoCP(archivo), QByteArray("ANTERIOR\r\n"));
}

TEST_P(ArchivosCartas, CierreSeparadoGuardaSusCamposONombraLaCartaYLaParte) {
    // Una comilla en un campo entre comillas se dobla y un emoji ocupa un "?": el remitente sigue
    // midiendo 50 en el archivo y el renglón, 56 campos.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The emoji takes two units in a QString but must count as one character in the file, where
    // 1252 has no code for it.
    basConexiones::EjecutarDirecto("UPDATE Clientes SET Nombre = ? WHERE ClienteId = ?", {QStringLiteral("EL \"TANO\" ") + emoji, remitente});
    crearCartaPorte(Emitida());
    const QString archivo = carpeta + "/emitidas.txt";
    VistaSoporte v;
    MirarSoporte(v, archivo);
    ClsCartasPorte().GetCierreEmitidas(QDate(2024, 3, 1), QDate(2024, 3, 31), archivo);
    const QByteArray linea = LeerArchivoCP(archivo);
    // The name takes 11 positions, counting the quotes once and the emoji as one "?", so 39 blanks
    // complete the 50. The doubled quotes lengthen the row but not the value a reader gets back.
    EXPECT_TRUE(linea.contains(";\"EL \"\"TANO\"\" ?" + QByteArray(39, ' ') + "\";")) << linea.toStdString();
    // The final CR LF is cut off and the doubled quotes removed before counting: 55 separators
    // make 56 fields.
    EXPECT_EQ(QString::fromLatin1(linea.chopped(2)).remove(QStringLiteral("\"\"")).count(QLatin1Char(';')), 55);

    // Un ";" en un campo sin comillas (el transportista del archivo de recibidas) o en un número de
    // establecimiento partiría el renglón: el archivo no se escribe y el mensaje nombra el campo, la
    // carta y la parte.
    EscribirArchivoCP(archivo, "ANTERIOR\r\n");
    struct Caso {
        const char* sql;
        // Zero stands for the sender of the received waybill, whose id is not known until that
        // waybill is stored; the loop puts it in.
        qint64 id;
        QString nuevo, mensaje;
    };
    const Caso casos[] = {
        {"UPDATE Clientes SET Nombre = ? WHERE ClienteId = ?", transportista, QStringLiteral("TRANSPORTES; ROJO"),
         QStringLiteral("El valor \"TRANSPORTES; ROJO\" del campo Transportista lleva el separador \";\" del archivo "
                        "(carta de porte 0002-00000077, TRANSPORTES; ROJO). Los archivos quedaron como estaban.")},
        {"UPDATE ClientesCampos SET NroEstablecimiento = ? WHERE ClienteId = ?", 0, QStringLiteral("45;67"),
         QStringLiteral("El valor \"45;67\" del campo NroEstablecimiento no es un número (carta de porte 0002-00000077, PRODUCTOR DOS). "
                        "Los archivos quedaron como estaban.")},
    };
    const qint64 recibida = crearCartaPorte(Recibida().transportista(transportista).camion(camion));
    // Recibida creates its own sender, so the id is read back from the stored waybill.
    const qint64 productorDos = ValorConsulta("SELECT RemitenteId FROM CartasPorte WHERE CartaPorteId = ?", {recibida}).toLongLong();
    // The second case updates the establishment of an address, and this sender had none; without
    // this row the UPDATE would touch nothing and the export would not fail.
    crearFila("ClientesCampos", "ClienteCampoId", {{"ClienteId", productorDos}, {"Nombre", "CAMPO"}, {"NroEstablecimiento", "4567"},
                                                    {"EsDomicilioFiscal", 1}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nuevo.toStdString());
        // The earlier value is kept and put back at the end of the turn. Otherwise the carrier's
        // name with its ";" would still be there in the second case and could be the one reported.
        const QVariant antes = ValorConsulta(c.id ? "SELECT Nombre FROM Clientes WHERE ClienteId = ?"
                                                  : "SELECT NroEstablecimiento FROM ClientesCampos WHERE ClienteId = ?",
                                             {c.id ? c.id : productorDos});
        basConexiones::EjecutarDirecto(c.sql, {c.nuevo, c.id ? c.id : productorDos});
        QString descripcion;
        // NumeroDeError runs the export and hands over the text of its error. The number is not
        // needed here, hence the null pointer.
        NumeroDeError([&] { ClsCartasPorte().GetCierreRecibidas(QDate(2024, 3, 1), QDate(2024, 3, 31), archivo); }, nullptr, &descripcion);
        EXPECT_EQ(descripcion, c.mensaje);
        EXPECT_EQ(LeerArchivoCP(archivo), QByteArray("ANTERIOR\r\n"));
        basConexiones::EjecutarDirecto(c.sql, {antes, c.id ? c.id : productorDos});
    }
}

// ---------------------------------------------------------------- archivos de soporte

TEST_P(ArchivosCartas, SoportesDeVencidosYAnulados) {
    const QString archivo = carpeta + "/venc.txt";
    // The row is made of type 05, prefix 0012, number 00000345 and the final 2 passed as argument,
    // with no separators: 050012000003452.
    ClsCartasPorte().GetVencidos("5", 12, 345, 345, 2, archivo);
    EXPECT_EQ(LeerArchivoCP(archivo), QByteArray("050012000003452\r\n"));
    ClsCartasPorte().GetVencidos("5", 12, 345, 347, 2, archivo);
    EXPECT_EQ(LeerArchivoCP(archivo), QByteArray("050012000003452\r\n050012000003462\r\n050012000003472\r\n"));
    // A range whose start is after its end is not an error: it gives no rows, and the file with
    // the three earlier ones must end up empty.
    ClsCartasPorte().GetVencidos("5", 12, 346, 345, 2, archivo);
    EXPECT_EQ(LeerArchivoCP(archivo), QByteArray());

    const qint64 anulados = crearCliente(ClientePrueba("ANULADOS").nro(100000));
    // The two waybills differ in number and sender. The first belongs to the client ANULADOS and
    // is expected in the file; the second, of an ordinary sender, is not.
    crearCartaPorte(CartaPortePrueba(1, 345).emision(QDate(2024, 3, 4)).remitente(anulados));
    crearCartaPorte(CartaPortePrueba(1, 346).emision(QDate(2024, 3, 4)).remitente(remitente));
    crearFila("CertificadosDeposito", "CertificadoDepositoId",
              {{"Prefijo", 3}, {"Nro", 9}, {"DepositarioId", anulados}, {"FEmision", QDateTime(QDate(2024, 3, 10), QTime(0, 0))}});
    const QString anul = carpeta + "/anul.txt";
    VistaSoporte v;
    MirarSoporte(v, anul);
    ClsCartasPorte().GetAnulados(QDate(2024, 3, 1), QDate(2024, 3, 31), anul);
    EXPECT_EQ(v.titulo, "Soporte anulados");
    // The certificate with prefix 3 and number 9 comes first, as 01, 0003, 00000009 and 1. The
    // waybill follows as 05, 0001, 00000345 and 1.
    EXPECT_EQ(LeerArchivoCP(anul), QByteArray("010003000000091\r\n050001000003451\r\n"));
    ClsCartasPorte().GetAnulados(QDate(2024, 4, 1), QDate(2024, 4, 30), anul);
    EXPECT_EQ(LeerArchivoCP(anul), QByteArray());
}

TEST_P(ArchivosCartas, SoportesDeViajesYKilometrajes) {
    // The waybill of this truck must stay out of the summary. The one without a carrier does go
    // in, with eleven zeros in place of the carrier's number.
    const qint64 otro = crearCamion(CamionPrueba(transportista, "SIN PATENTE").columna("CUIL", "20-1-1"));
    crearCartaPorte(CartaPortePrueba(1, 10).emision(QDate(2024, 3, 4)).transportista(transportista).camion(camion));
    crearCartaPorte(CartaPortePrueba(1, 11).emision(QDate(2024, 3, 4)).camion(camion));
    crearCartaPorte(CartaPortePrueba(1, 12).emision(QDate(2024, 3, 4)).transportista(transportista).camion(otro));
    VistaSoporte v;
    // The export receives no path: it writes to a fixed place on drive C, which RutaLocal turns
    // into the path the test can read.
    const QString transportes = basGeneral::RutaLocal("c:\\Transportes.txt");
    MirarSoporte(v, transportes);
    ClsCartasPorte().GetResumenGremio(QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(v.titulo, "Soporte Gremio de Camioneros");
    EXPECT_EQ(LeerArchivoCP(transportes), QByteArray("20222222222,20333333333,000100000010,AB123CD\r\n"
                                                     "00000000000,20333333333,000100000011,AB123CD\r\n"));

    // Los viajes de los camiones propios con su vale impreso.
    const qint64 propio = crearCamion(CamionPrueba(empresa, "AA111AA").columna("CUIL", "20-55555555-5"));
    crearCartaPorte(CartaPortePrueba(1, 20).emision(QDate(2024, 3, 7)).fecha("FDescarga", QDate(2024, 3, 8)).transportista(empresa)
                        .camion(propio).origen(origen).columna("DestCampoId", destino).columna("KM", 85).columna("valeimpreso", 1));
    // Same truck and route as the one before but with valeimpreso at 0, so the sheet must have one
    // row and not two.
    crearCartaPorte(CartaPortePrueba(1, 21).emision(QDate(2024, 3, 7)).transportista(empresa).camion(propio).origen(origen)
                        .columna("DestCampoId", destino).columna("valeimpreso", 0));
    const QString planilla = basGeneral::RutaLocal("c:\\PlanillaKm.txt");
    MirarSoporte(v, planilla);
    ClsCartasPorte().GetResumenGremioPropios(QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(v.titulo, "Planilla de Kilometrajes");
    // The row opens with the driver's number, the year and the month, then the issue and discharge
    // dates and the 85 kilometres. It closes with province and locality of the origin and then of
    // the destination, and has a bar after the last field.
    EXPECT_EQ(LeerArchivoCP(planilla),
              QByteArray("20555555555|2024|3|07/03/2024|0|08/03/2024|0|85|0|0|0|0|0|0|SANTA FE|CASILDA|CORDOBA|SAN FRANCISCO|\r\n"));
    ClsCartasPorte().GetResumenGremioPropios(QDate(2024, 5, 1), QDate(2024, 5, 31));
    EXPECT_EQ(LeerArchivoCP(planilla), QByteArray());
    EXPECT_TRUE(dialogos().Textos().contains("No hay registros para exportar"));
}

// A parameterised suite needs this line for its tests to run. It also covers the test of this
// suite defined further down, since the cases are built at program start and not where the line
// stands.
ERP_INSTANCIAR_MOTORES(ArchivosCartas);

// ---------------------------------------------------------------- intercambio entre instalaciones

namespace {

/// Lo que importa contar para ver que una importación no dejó nada.
QString EstadoBaseCP() {
    // Counts of waybills, kilo rows and current account rows in one text, so that one comparison
    // covers the three. After Armar and VaciarMarzo it is "1/0/0": the April waybill alone. It
    // compares quantities, not contents.
    return QStringLiteral("%1/%2/%3")
        .arg(ValorConsulta("SELECT COUNT(*) FROM CartasPorte").toLongLong())
        .arg(ValorConsulta("SELECT COUNT(*) FROM CtaCteKg").toLongLong())
        .arg(ValorConsulta("SELECT COUNT(*) FROM CtaCte").toLongLong());
}

} // namespace

// A single base plays both installations: Armar loads it, ExportarCP writes the pair of files,
// VaciarMarzo deletes what was exported, and ImportarCP must bring it back. That order matters,
// because the files have to exist before the rows are deleted.
class IntercambioCartas : public ArchivosCartas {
protected:
    /// Tres cartas de marzo (una con un salto de línea y sin vencimiento), una de abril y sus kilos.
    void Armar() {
        const qint64 contrato = crearContrato(ContratoPrueba("C-1", destinatario, 2));
        // The waybill with a charge: 1500 with type 1 and entry 77, which must come back as a
        // debit row in the current account.
        a = crearCartaPorte(CartaPortePrueba(1, 100).emision(QDate(2024, 3, 4)).remitente(remitente).columna("Clienteid", remitente)
                                .columna("debe", 1500).columna("tipocomprobanteid", 1).columna("asientoid", 77)
                                .fecha("FECHA", QDate(2024, 3, 4)).columna("valeimpreso", 1));
        b = crearCartaPorte(CartaPortePrueba(1, 101).emision(QDate(2024, 3, 5)).columna("Clienteid", remitente).columna("debe", 200)
                                .columna("tipocomprobanteid", 2).fecha("FECHA", QDate(2024, 3, 5)));
        // This one has no client and no charge, so no current account row is expected for it. The
        // line break in its remarks splits its record in the file, and the half kilo checks that
        // decimals survive the trip.
        c = crearCartaPorte(CartaPortePrueba(1, 102).emision(QDate(2024, 3, 6)).columna("Observaciones", "HUMEDO\r\nREVISAR")
                                .columna("PesoNetoDescarga", QVariant::fromValue(Importe::DesdeTexto("28750.5"))));
        d = crearCartaPorte(CartaPortePrueba(1, 103).emision(QDate(2024, 4, 2)));
        kgA = crearMovimientoKg(MovimientoKgPrueba(contrato, QDate(2024, 3, 4)).entrega(30000, 1, 100, a));
        // A delivery dated in March for the April waybill. The kilos are exported by their own
        // date, so this row travels without its waybill and must keep the id it had.
        kgD = crearMovimientoKg(MovimientoKgPrueba(contrato, QDate(2024, 3, 20)).entrega(1000, 1, 103, d));
        crearMovimientoKg(MovimientoKgPrueba(contrato, QDate(2024, 3, 21)).venta(500));
    }
    // The export uses fixed names in the program's folder. The import is given the path of CP.txt
    // alone and takes CtaCteKg.txt from the same folder.
    QString Notas() const { return QDir(basGeneral::AppPath()).filePath("CP.txt"); }
    QString Kilos() const { return QDir(basGeneral::AppPath()).filePath("CtaCteKg.txt"); }
    /// La otra instalación: sin las cartas de marzo, sin kilos y sin cuenta corriente.
    void VaciarMarzo() {
        // The April waybill stays: the kilo row that points to it needs it after the import, and
        // its id, the highest so far, is the mark for telling the new ids.
        basConexiones::EjecutarDirecto("DELETE FROM CartasPorte WHERE CartaPorteId IN (?, ?, ?)", {a, b, c});
        basConexiones::EjecutarDirecto("DELETE FROM CtaCteKg");
        basConexiones::EjecutarDirecto("DELETE FROM CtaCte");
    }
    qint64 a = 0, b = 0, c = 0, d = 0, kgA = 0, kgD = 0;
};

TEST_P(IntercambioCartas, IdaYVueltaConIdsNuevosKilosYCuentaCorriente) {
    Armar();
    ClsCartasPorte().ExportarCP(QDate(2024, 3, 1), QDate(2024, 3, 31));
    const QByteArray notas = LeerArchivoCP(Notas());
    EXPECT_EQ(notas.count("\r\n"), 4) << "tres cartas, una partida en dos líneas";
    EXPECT_TRUE(notas.contains("\t\t0\t")) << "la fecha vacía viaja como 0";
    EXPECT_EQ(LeerArchivoCP(Kilos()).count("\r\n"), 2) << "solo las entregas del período";
    VaciarMarzo();
    ClsCartasPorte().ImportarCP(Notas());

    // Looked up by number, because the id changes with the import and the number does not.
    const qint64 nuevaA = ValorConsulta("SELECT CartaPorteId FROM CartasPorte WHERE Nro = 100").toLongLong();
    const qint64 nuevaC = ValorConsulta("SELECT CartaPorteId FROM CartasPorte WHERE Nro = 102").toLongLong();
    EXPECT_GT(nuevaA, d) << "la base les da ids nuevos";
    EXPECT_EQ(Columna(nuevaC, "Observaciones").toString(), "HUMEDOREVISAR") << "la línea partida se junta sin el salto";
    // The 0 that stands for an empty date in the file must come back as null and not as some date.
    EXPECT_TRUE(Columna(nuevaC, "Fvto").isNull());
    EXPECT_EQ(Importe::Desde(Columna(nuevaC, "PesoNetoDescarga")), Importe::DesdeTexto("28750.5"));
    EXPECT_TRUE(Columna(nuevaA, "valeimpreso").toBool());
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCteKg WHERE CartaPorteId = ?", {nuevaA}).toLongLong(), 1)
        << "el renglón de kilos apunta a la carta nueva";
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCteKg WHERE CartaPorteId = ?", {d}).toLongLong(), 1)
        << "el de una carta que no vino conserva su id";
    // Las filas de la cuenta corriente: clase 1 al debe, otra clase al haber.
    EXPECT_EQ(Importe::Desde(ValorConsulta("SELECT Importe FROM CtaCte WHERE Nro = 100")), Importe(1500));
    EXPECT_EQ(ValorConsulta("SELECT DH FROM CtaCte WHERE Nro = 100").toInt(), 1);
    EXPECT_EQ(Importe::Desde(ValorConsulta("SELECT Saldo FROM CtaCte WHERE Nro = 100")), Importe(1500));
    EXPECT_EQ(ValorConsulta("SELECT NroAsiento FROM CtaCte WHERE Nro = 100").toInt(), 77);
    // Type 2 is the other case of the rule: its charge of 200 goes to the credit side, DH 0.
    EXPECT_EQ(ValorConsulta("SELECT DH FROM CtaCte WHERE Nro = 101").toInt(), 0);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCte").toInt(), 2) << "la carta sin cargo no lleva fila";
}

TEST_P(IntercambioCartas, ArchivosDanadosNoGrabanNada) {
    Armar();
    ClsCartasPorte().ExportarCP(QDate(2024, 3, 1), QDate(2024, 3, 31));
    const QByteArray buenas = LeerArchivoCP(Notas()), kilos = LeerArchivoCP(Kilos());
    VaciarMarzo();
    // Taken after emptying March, so whatever an import leaves behind shows up as a difference.
    const QString antes = EstadoBaseCP();
    // Splitting at the line feed leaves the carriage return at the end of the lines, which is why
    // the damage below puts it back or inserts before it.
    const QList<QByteArray> lineas = buenas.split('\n');
    // The seed is fixed, so a failure happens again with the same lines and positions.
    QRandomGenerator azar(20241215);
    // Six kinds of damage, four turns of each. The copy of the good lines is made anew in each
    // turn, so the damage does not add up.
    for (int caso = 0; caso < 24; ++caso) {
        QList<QByteArray> l = lineas;
        l.removeLast();   // después del último salto
        // Una línea entera (no la mitad de una carta partida en dos).
        int i = int(azar.bounded(l.size()));
        while (l[i].count('\t') < 100) i = (i + 1) % int(l.size());
        QList<QByteArray> campos = l[i].split('\t');
        QString clase;
        switch (caso % 6) {
        // Cut at the first tab from position 40 on, with the carriage return put back: the line
        // ends properly but has too few fields.
        case 0: clase = "línea cortada"; l[i] = l[i].left(l[i].indexOf('\t', 40)) + "\r"; break;
        // Inserted before the carriage return, so that the extra text is one more field and not
        // part of the line ending.
        case 1: clase = "campo de más"; l[i].insert(l[i].size() - 1, "\tSOBRA"); break;
        case 2: clase = "número malo"; campos[2] = "12X"; l[i] = campos.join('\t'); break;
        // The format is right but February has no day 31, so checking the shape of the text is not
        // enough.
        case 3: clase = "fecha mala"; campos[15] = "31/02/2024"; l[i] = campos.join('\t'); break;
        // The upper limit of bounded is excluded; adding 1 allows the copy to land after the last
        // line as well.
        case 4: clase = "id repetido"; l.insert(int(azar.bounded(l.size() + 1)), l.first()); break;
        default: clase = "bytes binarios"; campos[3] = QByteArray("\x01\xff\x7f", 3); l[i] = campos.join('\t'); break;
        }
        EscribirArchivoCP(Notas(), l.join('\n') + "\n");
        try {
            ClsCartasPorte().ImportarCP(Notas());
            ADD_FAILURE() << clase.toStdString() << " en la línea " << i + 1 << " no detuvo la importación";
        } catch (const ErrorErp& e) {
            // The line is not compared because it depends on the kind of damage, but the message
            // must name the file and give one.
            EXPECT_TRUE(e.Description.startsWith("Archivo CP.txt, línea ")) << clase.toStdString() << ": " << e.Description.toStdString();
        }
        EXPECT_EQ(EstadoBaseCP(), antes) << clase.toStdString();
    }
    // El archivo de kilos dañado tampoco deja las cartas.
    EscribirArchivoCP(Notas(), buenas);
    EscribirArchivoCP(Kilos(), kilos + "1\t2\tX\r\n");
    try {
        ClsCartasPorte().ImportarCP(Notas());
        ADD_FAILURE();
    } catch (const ErrorErp& e) {
        EXPECT_EQ(e.Description, "Archivo CtaCteKg.txt, línea 3: tiene 3 campos y debe tener 21");
    }
    // The waybills of this attempt were readable, so the equality shows that they are saved
    // together with the kilos or not at all.
    EXPECT_EQ(EstadoBaseCP(), antes);
    // Una fila de la cuenta corriente que no se puede grabar (cargo negativo) deshace todo.
    EscribirArchivoCP(Kilos(), kilos);
    // The April waybill is still in the base and gets the negative charge. Exporting April then
    // writes a file that reads well but fails when its current account row is stored, later than
    // the failures above.
    basConexiones::EjecutarDirecto("UPDATE CartasPorte SET debe = -5, Clienteid = ? WHERE CartaPorteId = ?", {remitente, d});
    ClsCartasPorte().ExportarCP(QDate(2024, 4, 1), QDate(2024, 4, 30));
    try {
        ClsCartasPorte().ImportarCP(Notas());
        ADD_FAILURE();
    } catch (const ErrorErp&) {
    }
    EXPECT_EQ(EstadoBaseCP(), antes);
}

// Un programa matado mientras importa: cada importación está entera o no está.
TEST_P(IntercambioCartas, UnProgramaMatadoMientrasImportaNoDejaImportacionesAMedias) {
    Armar();
    ClsCartasPorte().ExportarCP(QDate(2024, 3, 1), QDate(2024, 3, 31));
    // El par de archivos con 300 copias de la carta con cargo y su renglón de kilos.
    const QList<QByteArray> notas = LeerArchivoCP(Notas()).split('\n');
    QByteArray carta, kilo;
    for (const QByteArray& l : notas)
        if (l.startsWith(QByteArray::number(a) + "\t")) carta = l.mid(l.indexOf('\t'));
    // Field 9 of a kilo row is the id of its waybill. The size check skips the empty element that
    // the split leaves after the last line break.
    for (const QByteArray& l : LeerArchivoCP(Kilos()).split('\n')) {
        const QList<QByteArray> c = l.split('\t');
        if (c.size() > 9 && c[9] == QByteArray::number(a)) kilo = l;
    }
    // If either row were not found, the copies would be made of nothing and the counts below would
    // prove little, so the test stops here.
    ASSERT_FALSE(carta.isEmpty());
    ASSERT_FALSE(kilo.isEmpty());
    QByteArray cp, kg;
    for (int i = 1; i <= 300; ++i) {
        // The text taken from the waybill starts at its first tab, so a new id goes in front:
        // 900001 to 900300. The kilo row gets the same number, which keeps the pairs together.
        cp += QByteArray::number(900000 + i) + carta + "\n";
        QList<QByteArray> c = kilo.split('\t');
        c[9] = QByteArray::number(900000 + i);
        kg += c.join('\t') + "\n";
    }
    const QString dir = carpeta + "/intercambio";
    EscribirArchivoCP(dir + "/CP.txt", cp);
    EscribirArchivoCP(dir + "/CtaCteKg.txt", kg);
    // Starting from empty tables, the number of waybills can be 0, 300, 600 and so on; any other
    // number is an import left half done.
    basConexiones::EjecutarDirecto("DELETE FROM CartasPorte");
    basConexiones::EjecutarDirecto("DELETE FROM CtaCteKg");
    basConexiones::EjecutarDirecto("DELETE FROM CtaCte");

    std::mt19937 azar(20241215);
    std::uniform_int_distribution<int> espera(0, 400);
    // Added up over the four cuts, because the base is not emptied between them and its counts add
    // up as well.
    qint64 informadas = 0;
    for (int corte = 0; corte < 4; ++corte) {
        SCOPED_TRACE(corte);
        std::unique_ptr<QProcess> p = LanzarHijo({"intercambio", bases().Cadena(), dir + "/CP.txt"});
        // The wait varies from 0 to 400 so that the cut falls at different moments of the import.
        // The output is kept to count the imports that the child reported as finished.
        const QByteArray salida = CortarHijo(*p, static_cast<unsigned long>(espera(azar)));
        informadas += salida.count("ok ");
        // Connections are closed so that the counts after the cut are made over new ones.
        basConexiones::CerrarConexiones();
        const qint64 cartas = ValorConsulta("SELECT COUNT(*) FROM CartasPorte").toLongLong();
        EXPECT_EQ(cartas % 300, 0) << cartas << " cartas";
        // A copy brings one waybill, one kilo row and one current account row, so the three tables
        // must have the same count at any cut.
        EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCteKg").toLongLong(), cartas);
        EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCte").toLongLong(), cartas);
        EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCteKg k WHERE NOT EXISTS (SELECT 1 FROM CartasPorte c WHERE c.CartaPorteId = "
                                "k.CartaPorteId)").toLongLong(), 0);
        // The comparison is not an equality: the child can be killed after saving an import and
        // before reporting it. With 600 waybills, two reported imports or fewer are right and
        // three are not.
        EXPECT_GE(cartas / 300, informadas) << "una importación informada se perdió";
    }
    // If the four cuts came before the first import finished, the checks above would pass on empty
    // tables; this demands at least one reported.
    EXPECT_GT(informadas, 0);
}

// "Cancelar" en la ventana de progreso: el cierre no escribe el archivo y la importación no graba nada.
TEST_P(IntercambioCartas, CancelarNoEscribeNiGraba) {
    Armar();
    ClsCartasPorte().ExportarCP(QDate(2024, 3, 1), QDate(2024, 3, 31));
    VaciarMarzo();
    const QString antes = EstadoBaseCP();
    Progreso::Guion g;
    g.cancelarEnPaso = 4;
    // The script is passed by pointer and marked when it is cancelled, so it has to live as long
    // as it is set. The second script takes its place, and the null at the end removes that one
    // before it goes out of scope.
    Progreso::Guionar(&g);
    // A cancelled import returns without an exception, so the proof is in the script's mark and in
    // the counts. The cancelled closing below does raise an ErrorErp.
    ClsCartasPorte().ImportarCP(Notas());
    EXPECT_TRUE(g.cancelado);
    EXPECT_EQ(EstadoBaseCP(), antes);

    const QString archivo = carpeta + "/cancelado.txt";
    EscribirArchivoCP(archivo, "ANTERIOR\r\n");
    crearCartaPorte(Emitida());
    Progreso::Guion g2;
    g2.cancelarEnPaso = 1;
    Progreso::Guionar(&g2);
    // The grid opens in the closing too and must be closed for the test to go on; its content does
    // not matter here.
    PantallaPrueba::AlAbrir<FrmGrilla>([](FrmGrilla& f) { f.close(); });
    try {
        ClsCartasPorte().GetCierreEmitidas(QDate(2024, 3, 1), QDate(2024, 3, 31), archivo);
        ADD_FAILURE();
    } catch (const ErrorErp& e) {
        EXPECT_EQ(e.Description, "Exportación cancelada: los archivos quedaron como estaban");
    }
    Progreso::Guionar(nullptr);
    EXPECT_TRUE(g2.cancelado);
    EXPECT_EQ(LeerArchivoCP(archivo), QByteArray("ANTERIOR\r\n"));
}

// The derived suite needs its own line: the one of ArchivosCartas does not cover these tests.
ERP_INSTANCIAR_MOTORES(IntercambioCartas);

// ---------------------------------------------------------------- entradas para la planta


TEST_P(ArchivosCartas, EntradasEnLaTablaDeLaPlanta) {
    // An empty table in the program's folder serves as the model, and the filled one goes to the
    // entries folder under the same name. The two errors are tried in the order in which the
    // export checks them: first the model, then the folder.
    const QString plantilla = QDir(basGeneral::AppPath()).filePath("romaneo.dbf");
    const QString carpetaEntradas = basGeneral::RutaLocal("c:\\Entradas\\");
    const QString tabla = QDir(carpetaEntradas).filePath("romaneo.dbf");
    // Sin la tabla vacía o sin la carpeta: su mensaje y nada escrito.
    try {
        ClsCartasPorte().ExportarEntradas();
        ADD_FAILURE();
    } catch (const ErrorErp& e) {
        EXPECT_TRUE(e.Description.startsWith("No se encuentra la tabla")) << e.Description.toStdString();
    }
    crearPlantillaRomaneo(plantilla);
    try {
        ClsCartasPorte().ExportarEntradas();
        ADD_FAILURE();
    } catch (const ErrorErp& e) {
        EXPECT_TRUE(e.Description.startsWith("No existe la carpeta")) << e.Description.toStdString();
    }
    QDir().mkpath(carpetaEntradas);

    basConexiones::EjecutarDirecto("UPDATE ONCCAEspecies SET codigoviejo = 'MZ' WHERE ONCCAEspecieId = 2");
    // The new name is longer than the 40 positions of the field, so the table must hold it cut,
    // ending in "LARGO QU".
    basConexiones::EjecutarDirecto("UPDATE Clientes SET Nombre = ? WHERE ClienteId = ?",
                                   {QString("PRODUCTOR UNO CON UN NOMBRE MUY LARGO QUE PASA LOS CUARENTA"), remitente});
    // The four waybills share truck, grain, ticket and origin, and differ in what decides the row:
    // the sender, the account it is delivered for, the harvest and the kilos.
    const auto entrada = [&](qint64 nro) {
        return CartaPortePrueba(1, nro).emision(QDate(2024, 3, 4)).especie(2).columna("Cosecha", "08/09").columna("DestinatarioId", empresa)
            .transportista(transportista).camion(camion).kilos(29000).columna("NroTique", 55).origen(origen);
    };
    const qint64 propia = crearCartaPorte(entrada(1).remitente(empresa));
    const qint64 porOrden = crearCartaPorte(entrada(2).remitente(empresa).columna("CtaOrden1Id", remitente));
    const qint64 deTercero = crearCartaPorte(entrada(3).remitente(remitente).columna("Cosecha", "99/00"));
    // Null kilos mean that the truck has not been unloaded: this waybill must be left out of the
    // table and stay pending.
    const qint64 sinDescargar = crearCartaPorte(entrada(4).remitente(remitente).kilos(QVariant()));

    // The answers are queued in the order of the two messages: the notice is accepted, then the
    // question "Datos bien?" gets its reply. A run uses up both, so they are queued again before
    // the next.
    dialogos().ResponderMensaje(Dialogos::RespAceptar);
    dialogos().ResponderMensaje(Dialogos::RespNo);
    ClsCartasPorte().ExportarEntradas();
    EXPECT_TRUE(dialogos().Textos().contains("Datos bien?"));
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CartasPorte WHERE Exportada = 1").toInt(), 0) << "No no marca nada";

    TablaDbf t = TablaDbf::Abrir(tabla);
    // The table is written before the question, so it has its three rows even though the answer
    // was No.
    ASSERT_EQ(t.Registros(), 3);
    EXPECT_EQ(t.Valor(0, "CodProduct").toString(), "001001");
    // The sender of this waybill is the company, but it was delivered for the account of client
    // 501, and that client is the one in the row. The company's own grain has 001001 instead.
    EXPECT_EQ(t.Valor(1, "CodProduct").toString(), "000501");
    EXPECT_EQ(t.Valor(1, "NomProduct").toString(), "PRODUCTOR UNO CON UN NOMBRE MUY LARGO QU") << "cortado a 40";
    EXPECT_EQ(t.Valor(2, "CodProduct").toString(), "000501");
    EXPECT_EQ(t.Valor(0, "NomProduct").toString(), "COOPERATIVA DEL SUR");
    EXPECT_EQ(t.Valor(0, "cosecha").toString(), "2008/2009");
    // The century depends on the year: 99/00 becomes 1999/2000, while 08/09 in the first row
    // becomes 2008/2009.
    EXPECT_EQ(t.Valor(2, "cosecha").toString(), "1999/2000");
    EXPECT_EQ(t.Valor(0, "CodCereal").toString(), "MZ");
    EXPECT_EQ(t.Valor(0, "FecTicket").toDate(), QDate(2024, 3, 4));
    EXPECT_EQ(t.Valor(0, "NroTicket").toString(), "00000055");
    EXPECT_EQ(t.Valor(0, "digroeros").toString(), "0001");
    EXPECT_EQ(t.Valor(0, "Nroroeros").toString(), "00000001");
    EXPECT_EQ(t.Valor(0, "CodEmpresa").toString(), "000800");
    EXPECT_EQ(t.Valor(0, "marcacha").toString(), "IVECO");
    EXPECT_EQ(t.Valor(0, "Neto").toLongLong(), 29000);
    EXPECT_EQ(t.Valor(0, "PorHum").toString(), "0");
    // The remarks join the name of the place of origin with its KmaPlanta, 85, aligned to the
    // right.
    EXPECT_EQ(t.Valor(0, "Observa1").toString(), "LA ESTANCIA- KM         85");
    EXPECT_EQ(t.Valor(0, "clasecomp").toString(), "002");
    EXPECT_EQ(t.Valor(0, "Completo").toString(), "COMPLETO");
    EXPECT_EQ(t.Valor(0, "Extra1").toString(), "0");
    EXPECT_EQ(t.Valor(0, "Extra2").toLongLong(), 0);

    // Sí: solo las escritas quedan exportadas; la que no se descargó sigue pendiente.
    dialogos().ResponderMensaje(Dialogos::RespAceptar);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    ClsCartasPorte().ExportarEntradas();
    for (qint64 id : {propia, porOrden, deTercero}) EXPECT_EQ(Columna(id, "Exportada").toInt(), 1);
    // Answering Yes marks the waybills that were written, not all the pending ones; marking this
    // one would keep it out of the table once it is unloaded.
    EXPECT_EQ(Columna(sinDescargar, "Exportada").toInt(), 0);
    // Ya exportadas: la tabla queda vacía y se pregunta igual.
    dialogos().ResponderMensaje(Dialogos::RespAceptar);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    ClsCartasPorte().ExportarEntradas();
    // Three waybills are already exported and the fourth has no kilos, so nothing is left to
    // write. The table is made again from the empty model and does not keep the earlier rows.
    EXPECT_EQ(TablaDbf::Abrir(tabla).Registros(), 0);
}


// Salidas de un comprobante a dispositivos: el archivo de comandos de la impresora fiscal (bytes
// escritos a mano), los tickets por el puerto serie (un pseudo-terminal), el detallado, el ticket por
// la impresora predeterminada (una impresora que anota), la etiqueta de precio (archivo y socket) y
// las palabras de la caja de comandos.
#include "impresion_prueba.h"
#include "SeguridadPrueba.h"
#include "core/principal/FrmUtilerias.h"
#include "core/principal/Palabras.h"
#include "invoicing/basDispositivosVenta.h"
#include "platform/CodigoPagina.h"
#include "platform/ImpresoraTexto.h"
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using basConexiones::EjecutarDirecto;

namespace {

// Checks byte by byte what a sales voucher sends to the fiscal printer's file, the serial ticket
// printer, the default printer and the label printer, and then the command words that start those
// outputs. The fixtures create customers, articles and vouchers, point the user options at a
// temporary folder or a pseudo-terminal, and call clsFacturador. Small helpers build the expected
// bytes from text lines, records and escape sequences. The pause between lines and the installed
// printer are shared by the whole process, so TearDown puts them back. This constant separates the
// fields of a fiscal record.
const char FS = char(28);

// Un pseudo-terminal: el programa escribe en el esclavo (su "COM"), la prueba lee del maestro.
class PseudoTerminal {
public:
    // The order matters: the slave can be opened only after grantpt and unlockpt have run on the
    // master.
    PseudoTerminal() {
        maestro_ = posix_openpt(O_RDWR | O_NOCTTY);
        grantpt(maestro_);
        unlockpt(maestro_);
        esclavo_ = QString::fromLocal8Bit(ptsname(maestro_));
        // El esclavo queda abierto por la prueba (sin cortes entre una apertura y otra) y crudo.
        fdEsclavo_ = ::open(esclavo_.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        // Raw mode stops the terminal from changing the bytes, for instance turning a line feed
        // into CR LF, and from echoing them. Without it the exact comparisons below would fail.
        termios t{};
        tcgetattr(fdEsclavo_, &t);
        cfmakeraw(&t);
        tcsetattr(fdEsclavo_, TCSANOW, &t);
        // Non-blocking reading lets Leer() stop when nothing is left, instead of waiting for more
        // bytes.
        fcntl(maestro_, F_SETFL, fcntl(maestro_, F_GETFL) | O_NONBLOCK);
    }
    ~PseudoTerminal() {
        ::close(fdEsclavo_);
        ::close(maestro_);
    }
    QString Esclavo() const { return esclavo_; }
    // Takes whatever is pending and empties the terminal, so two tickets printed in a row can be
    // compared separately. It does not wait: call it after the printing call has returned.
    QByteArray Leer() {
        QByteArray r;
        char b[4096];
        for (;;) {
            const ssize_t n = ::read(maestro_, b, sizeof b);
            // Covers both an empty terminal, where read returns -1, and an end of file or error.
            if (n <= 0) break;
            r.append(b, n);
        }
        return r;
    }

private:
    int maestro_ = -1, fdEsclavo_ = -1;
    QString esclavo_;
};

// Una impresora que anota los renglones de cada documento.
struct HojaAnotada : ImpresoraTexto {
    // Not owned: the list belongs to the test and must outlive the printer.
    QStringList* renglones;
    explicit HojaAnotada(QStringList* r) : renglones(r) {}
    // The prefix records the letter: N for the normal one, c for any other. A line in the wrong
    // size then fails like a wrong text.
    void Renglon(const QString& texto, Letra letra) override { *renglones << (letra == Letra::Normal ? QStringLiteral("N|") : QStringLiteral("c|")) + texto; }
    // The mark shows that the document was closed, and where.
    void Terminar() override { *renglones << QStringLiteral("<fin>"); }
};

// Text lines travel in code page 1252 and end in CR LF.
QByteArray Lineas(const QStringList& lineas) {
    QByteArray r;
    for (const QString& l : lineas) r += CodigoPagina::Codificar(l, 1252) + "\r\n";
    return r;
}
// Joins the fields with FS and ends the record with CR LF. The separator depends on something
// having been written already, so the first field must not be empty; later ones may be, as in the
// record 13 with no text.
QByteArray Reg(std::initializer_list<QByteArray> campos) {
    QByteArray r;
    for (const QByteArray& c : campos) r += (r.isEmpty() ? QByteArray() : QByteArray(1, FS)) + c;
    return r + "\r\n";
}
// Filler of 45 characters, expected in the legend records 11 to 14 that have no text of their own.
QByteArray Relleno() { return QByteArray(43, ' ') + ". "; }
// ESC, the command letter and its value as one raw byte. A value of 0 is also written, so Esc('a',
// 0) has three bytes.
QByteArray Esc(char c, int v) { return QByteArray("\x1b", 1) + c + char(v); }
// A missing file gives a visible mark, so it cannot be confused with an empty one.
QByteArray Leido(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
}

} // namespace

class DispositivosVenta : public PruebaImpresion {
protected:
    // The base goes first, because options, articles and customers need its database.
    void SetUp() override {
        PruebaImpresion::SetUp();
        // Without this each printed line would wait, and the ticket tests would be slow; the test
        // about windows sets its own pause.
        basDispositivosVenta::FijarPausaRenglonMs(0);
        QDir(carpeta()).mkpath(QStringLiteral("spool"));
        // Options 42 and 46 together give the folder that Spool() reads. Option 42 also takes part
        // in choosing the ticket port, as the port test shows.
        fijarOpcionUsuario(42, carpeta() + QStringLiteral("/"));
        fijarOpcionUsuario(46, QStringLiteral("spool"));
        fijarOpcionUsuario(30, QStringLiteral("0.00"));
        // The accented name checks the character replacement: the fiscal file must carry #ANDU.
        // The afipivaid decides the rate expected in the item record: 3 gives 21.00, and the 2 of
        // QUESO gives 10.50.
        yerba = crearArticulo(ArticuloPrueba(20, QStringLiteral("YERBA ÑANDÚ")).columna("afipivaid", 3));
        queso = crearArticulo(ArticuloPrueba(21, QStringLiteral("QUESO")).columna("afipivaid", 2).columna("TomaPesaje", QStringLiteral("SI")));
        clavos = crearArticulo(ArticuloPrueba(22, QStringLiteral("CLAVOS")).columna("afipivaid", 3));
        // Code 0 is the discount article: the port ticket prints its amount with a minus sign.
        crearArticulo(ArticuloPrueba(0, QStringLiteral("DESCUENTO")).columna("afipivaid", 3));
        // The tab in the name and the dots in the CUIT are there to be removed: the file must show
        // LOPEZMARIA and 27223334445.
        lopez = crearCliente(ClientePrueba(QStringLiteral("LOPEZ\tMARIA"))
                                 .nro(103)
                                 .cuit(QStringLiteral("27.22333444.5"))
                                 .columna(QStringLiteral("AFIPResponsableId"), 6)
                                 .columna(QStringLiteral("Localidad"), QStringLiteral("CASILDA")));
    }
    // The pause and the installed printer outlive the fixture. The printer factory captures a
    // local list of its test by reference, so it must be removed before anything else could print
    // through it.
    void TearDown() override {
        basDispositivosVenta::FijarPausaRenglonMs(700);
        ImpresoraTexto::Instalar({});
        PruebaImpresion::TearDown();
    }
    QString Spool(const QString& n) const { return carpeta() + QStringLiteral("/spool/") + n; }
    // The fiscal file is left twice with the same name: in the spool folder and in its Back
    // subfolder.
    QString Back(const QString& n) const { return carpeta() + QStringLiteral("/spool/Back/") + n; }
    // Amounts are zero because the fiscal item is expected to come from quantity, unit price and
    // percentage, not from the stored totals.
    static RenglonVentaPrueba Linea(int sub, qint64 codigo, const char* cantidad, const char* precio) {
        return RenglonVentaPrueba(sub, codigo).cantidad(cantidad).precio(precio).importes("0", "0", "0");
    }
    // Dated 2 March 2026, the day on which the fiscal file is accepted; the rejection test moves
    // one voucher to the day before.
    ComprobanteVentaPrueba Hoy(const QString& tipo, const QString& letra, qint64 numero, qint64 parte) const {
        return ComprobanteVentaPrueba(tipo, letra, 1, numero).fecha(QDate(2026, 3, 2)).cliente(parte).totales("0", "0", "0");
    }
    // Runs inside a transaction that is rolled back, so the database stays as it was. The files
    // are not part of it and remain for the test to read. An empty result means success; otherwise
    // it is the reason.
    QString Fiscal(const QString& tipo, const QString& letra, qint32 numero, const QString& origen = QString()) {
        basConexiones::Transaccion t;
        const QString r = clsFacturador().GeneraArchivoFiscal(tipo, letra, 1, numero, origen);
        t.Rollback();
        return r;
    }
    // Values returned when SetUp creates the rows. The voucher lines name the articles by their
    // codes 20, 21 and 22, not by these.
    qint64 yerba = 0, queso = 0, clavos = 0, lopez = 0;
};

// ---------------------------------------------------------------- archivo fiscal

TEST_P(DispositivosVenta, ArchivoFiscalDeUnaFacturaDeResponsableInscripto) {
    // Four lines, four rules. A 5% discount goes into the name. 10000 units at 2.5 become 100
    // packs of 100 at 250.00, the same 25000. A weighed article takes its quantity from marca1
    // (1.25), keeps the 3 units in the name and spreads the internal tax: 2.5 / 1.25 = $2.00. The
    // line with quantity 0 is left out.
    crearComprobanteVenta(Hoy("FC", "A", 501, perez)
                              .cabecera("formaa_c", 1)
                              .cabecera("leyend_c", QStringLiteral("GRACIAS POR SU COMPRA $ 10 $"))
                              .renglon(Linea(1, 20, "2", "100").importe("pordes", "5"))
                              .renglon(Linea(2, 22, "10000", "2.5").importe("pordes", "0"))
                              .renglon(Linea(3, 21, "3", "8").importe("marca1", "1.25").importe("impint", "2.5").columna("pordes", QVariant()))
                              .renglon(Linea(4, 22, "0", "1")));
    EXPECT_EQ(Fiscal("FC", "A", 501), QString());
    // The legend fits in record 11, so records 12 to 14 carry the filler. Its amount between
    // dollar signs stays in the same field here, unlike the TOTAL line of the next test.
    const QByteArray esperado = Reg({"]", "3", "Condicion de Venta: Contado"}) + Reg({"]", "4", "Control: A501"}) +
                                Reg({"]", "11", "GRACIAS POR SU COMPRA $ 10 $"}) + Reg({"]", "12", Relleno()}) + Reg({"]", "13", Relleno()}) +
                                Reg({"]", "14", Relleno()}) +
                                Reg({"b", "101 - PEREZ JUAN", "20123456786", "I", "C", "BELGRANO Nro 450 - ROSARIO"}) + Reg({"@", "A", "T"}) +
                                Reg({"B", "YERBA #ANDU %5.00", "2.00", "100.00", "21.00", "M", "$0.00", "0", "b"}) +
                                Reg({"B", "CLAVOS X 100 ", "100.00", "250.00", "21.00", "M", "$0.00", "0", "b"}) +
                                Reg({"B", "QUESO (3 Und)", "1.25", "8.00", "10.50", "M", "$2.00", "0", "b"}) +
                                Reg({"C", "P", "Subtotal", "0"}) + Reg({"E"}) + Reg({"p"});
    EXPECT_EQ(Leido(Spool("A501.txt")), esperado);
    // The copy in Back must be identical to the one in the spool.
    EXPECT_EQ(Leido(Back("A501.txt")), esperado);
}

// In the legend the blank third line still takes its place as record 13, and the TOTAL line gives
// a second field with two decimals, 1234.5 becoming 1234.50, while the text after the closing sign
// is dropped. A negative percentage prints with its sign. The credit note that follows closes with
// different records.
TEST_P(DispositivosVenta, ArchivoFiscalDeNotasConLeyendaDeVariasLineasYDatosDeReparto) {
    // ND B de monotributo: la leyenda de seis líneas (cuatro escritas, la del "$" partida), el nombre sin el tabulador.
    crearComprobanteVenta(Hoy("ND", "B", 502, lopez)
                              .cabecera("leyend_c", QStringLiteral("LINEA UNO\r\nTOTAL A PAGAR $ 1234.5 $ FIN\r\n\r\nCUATRO\r\nCINCO\r\nSEIS"))
                              .renglon(Linea(1, 20, "1", "10").importe("pordes", "-5")));
    EXPECT_EQ(Fiscal("ND", "B", 502), QString());
    EXPECT_EQ(Leido(Spool("B502.txt")),
              Reg({"]", "3", "Condicion de Venta: Cta. Cte."}) + Reg({"]", "4", "Control: B502"}) + Reg({"]", "11", "LINEA UNO"}) +
                  Reg({"]", "12", "TOTAL A PAGAR", " $ 1234.50"}) + Reg({"]", "13", ""}) + Reg({"]", "14", "CUATRO"}) +
                  Reg({"b", "103 - LOPEZMARIA", "27223334445", "M", "C", "X Nro 0 - CASILDA"}) + Reg({"@", "E", "T"}) +
                  Reg({"B", "YERBA #ANDU %-5.00", "1.00", "10.00", "21.00", "M", "$0.00", "0", "b"}) + Reg({"C", "P", "Subtotal", "0"}) +
                  Reg({"E"}) + Reg({"p"}));

    // NC B de una parte de condición 3 (sin registro del cliente) con los datos de reparto: el número de
    // origen se pide antes de leer, hasta que sea numérico.
    Opciones::Activar(QStringLiteral("FiscalDatosReparto"));
    // With the option on, records 11 to 14 carry delivery place, seller, load sheet and section
    // instead of the legend, so the voucher needs a seller, a sheet and a customer with section
    // and trade name.
    const qint64 vendedor = crearFila(QStringLiteral("Vendedores"), QStringLiteral("Vendedorid"), {{"Nombre", QStringLiteral("GARCIA")}});
    const qint64 planilla = crearFila(QStringLiteral("es_planillas"), QStringLiteral("planillaid"), {{"nombre", QStringLiteral("PLANILLA 7")}});
    const qint64 exento = crearCliente(ClientePrueba(QStringLiteral("CLUB"))
                                           .nro(104)
                                           .seccion(seccionRosario)
                                           .columna(QStringLiteral("AFIPResponsableId"), 3)
                                           .columna(QStringLiteral("NombreFantasia"), QStringLiteral("DEPOSITO NORTE")));
    crearComprobanteVenta(Hoy("NC", "B", 503, exento).cabecera("codven_c", vendedor).cabecera("PlanillaId_C", planilla).renglon(Linea(1, 20, "1", "10")));
    // The first two replies are not numeric and must be asked again; the third ends the loop,
    // which is why three identical prompts are expected.
    dialogos().ResponderEntrada("abc");
    dialogos().ResponderEntrada("", false);
    dialogos().ResponderEntrada("15");
    // Asked before Fiscal() opens its transaction, so no dialog waits inside it.
    const QString origen = clsFacturador::PedirOrigenNC();
    EXPECT_EQ(origen, "15");
    EXPECT_EQ(dialogos().Textos(), QStringList(3, QStringLiteral("Ingrese N° Comprobante que Origina NC")));
    EXPECT_EQ(Fiscal("NC", "B", 503, origen), QString());
    // No customer record appears. The origin number 15 travels in the 0x93 record, and the ticket
    // opens with 0x80 and closes with 0x81 and two 0x99 records, instead of the @ and E used for
    // the invoice. These codes are built as single bytes because they lie outside ASCII.
    EXPECT_EQ(Leido(Spool("B503.txt")),
              Reg({"]", "3", "Condicion de Venta: Cta. Cte."}) + Reg({"]", "4", "Control: B503"}) + Reg({"]", "11", "Ent: DEPOSITO NORTE"}) + Reg({"]", "12", "Vendedor: GARCIA"}) +
                  Reg({"]", "13", "Planilla Carga: PLANILLA 7"}) + Reg({"]", "14", "Reparto Camion : " + QByteArray::number(seccionRosario)}) +
                  Reg({QByteArray(1, char(0x93)), "1", "15"}) + Reg({QByteArray(1, char(0x80)), "S", "T"}) +
                  Reg({"B", "YERBA #ANDU", "1.00", "10.00", "21.00", "M", "$0.00", "0", "b"}) + Reg({"C", "P", "Subtotal", "0"}) +
                  Reg({QByteArray(1, char(0x81))}) + Reg({"p"}) + Reg({QByteArray(1, char(0x99))}) + Reg({QByteArray(1, char(0x99))}));
    Opciones::Apagar(QStringLiteral("FiscalDatosReparto"));
}

TEST_P(DispositivosVenta, ArchivoFiscalRechazadoNoDejaArchivos) {
    crearComprobanteVenta(Hoy("FC", "B", 510, perez).fecha(QDate(2026, 3, 1)).renglon(Linea(1, 20, "1", "10")));   // de ayer
    crearComprobanteVenta(Hoy("FC", "B", 511, perez).renglon(Linea(1, 20, "0", "10")));                            // sin cantidades
    const qint64 malCuit = crearCliente(ClientePrueba(QStringLiteral("MAL CUIT")).nro(105).cuit(QStringLiteral("20-12345678"))
                                            .columna(QStringLiteral("AFIPResponsableId"), 1).columna(QStringLiteral("Localidad"), QStringLiteral("X")));
    crearComprobanteVenta(Hoy("FC", "B", 512, malCuit).renglon(Linea(1, 20, "1", "10")));
    // A leftover request with the same name would otherwise be taken for the rejected voucher, so
    // it must disappear as well.
    QFile viejo(Spool("B512.txt"));   // el pedido viejo del mismo nombre tampoco queda
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.close();
    const QString cuit = QStringLiteral("Cuit incorrecto. Debe ingresar el CUIT correctamente separado con guiones, ej 00-0000000-0");
    // resultado is what the call returns and mensajes what the user sees. They differ for 512: two
    // dialogs are shown, the second with a prefix, while the return value is the bare reason.
    const struct {
        qint32 numero;
        const char* resultado;
        QStringList mensajes;
    } casos[] = {
        {510, "Inconsistencia de Datos!!", {"Inconsistencia de Datos!!"}},
        {511, "Inconsistencia de Datos!!", {"Inconsistencia de Datos!!"}},
        {512, "El CUIT del cliente no está separado en tres partes",
         {cuit, "Se ha producido excepción en funcion GeneraArchivoFiscal. El CUIT del cliente no está separado en tres partes"}},
    };
    for (const auto& c : casos) {
        // Empties the record of dialogs, so that each case is compared with its own messages.
        dialogos().Limpiar();
        EXPECT_EQ(Fiscal("FC", "B", c.numero), QString::fromUtf8(c.resultado)) << c.numero;
        EXPECT_EQ(dialogos().Textos(), c.mensajes) << c.numero;
        const QString nombre = QStringLiteral("B%1.txt").arg(c.numero);
        EXPECT_FALSE(QFile::exists(Spool(nombre))) << c.numero;
        EXPECT_FALSE(QFile::exists(Back(nombre))) << c.numero;
    }
    // Ordinal and degree signs become an asterisk, the letter with a tilde becomes #, accents are
    // dropped and % becomes P. The long dash in the first pair passes unchanged.
    const std::pair<const char*, const char*> cambios[] = {
        {"Nº 5 – 2°", "N* 5 – 2*"}, {"PEÑA y niño", "PE#A y ni#o"}, {"áéíóú", "aeiou"}, {"ÁÉÍÓÚ", "AEIOU"}, {"50% OFF", "50P OFF"}};
    for (const auto& [de, a] : cambios) {
        QString x = QString::fromUtf8(de);
        EXPECT_EQ(clsFacturador::Cambia_Caracteres(x), QString::fromUtf8(a));
        // The function changes its argument and also returns it, so both must match.
        EXPECT_EQ(x, QString::fromUtf8(a));
    }
}

// ---------------------------------------------------------------- ticket por puerto

class TicketsPuerto : public DispositivosVenta {
protected:
    void SetUp() override {
        DispositivosVenta::SetUp();
        // Option 41 picks COM2, and the installation value PuertoCOM2 maps that name to the slave
        // side of the pseudo-terminal. Both are needed for the ticket to reach pty.
        fijarOpcionUsuario(41, QStringLiteral("2"));
        FijarInstalacion(QStringLiteral("PuertoCOM2"), pty.Esclavo());
        // FC B de GOMEZ (consumidor final, contado): un renglón y uno de código 0 que descuenta.
        crearComprobanteVenta(ComprobanteVentaPrueba("FC", "B", 1, 601)
                                  .cliente(gomez)
                                  .cabecera("formaa_c", 1)
                                  .cabecera("NroCae_c", QStringLiteral("71234567890123"))
                                  .cabecera("VtoCae_c", QDateTime(QDate(2026, 3, 11), QTime(0, 0)))
                                  .totales("1100", "231", "1331")
                                  .renglon(Renglon(1, 10, "2", "500", "1000", "210", "1210"))
                                  .renglon(Renglon(2, 0, "1", "100", "100", "21", "121")));
    }
    // Prints voucher 601 and returns the bytes that came out. The label is optional; the tests
    // that pass one watch its text during and after printing.
    QByteArray Imprimir(QLabel* info = nullptr) {
        clsFacturador().Imprimir_Ticket_Puerto("FC", "B", 1, 601, QDate(2026, 3, 1), Importe(2000), info);
        return pty.Leer();
    }
    static QStringList Encabezado() {
        return {"COOPERATIVA DE PRUEBA LTDA.", "CUIT: 30-11111111-1", "MITRE 1050", "ROSARIO(2000) - SANTA FE", QString(40, '-')};
    }
    // A member, so it is open before SetUp registers its path and stays open through the whole
    // test.
    PseudoTerminal pty;
};

TEST_P(TicketsPuerto, ElTicketSaleEnteroPorElPuerto) {
    const QStringList cuerpo = {"FECHA 01/03/2026", "HORA 10:30", QString(40, '-'), "GOMEZ ANA", "SAN MARTIN  - CASILDA", "Contado", QString(40, '-'),
                                "CANT./PRECIO UNIT.", "DESCRIPCION                      IMPORTE", QString(40, '-')};
    // Letter B shows the price with tax: 1210 / 2 = 605.00. The discount line keeps a positive
    // quantity and turns its amount negative, using the price 100 and not the 121 total. Names
    // take 30 columns and amounts 10, aligned to the right.
    const QByteArray renglones = Lineas({"2.000 X 605.00", "TORNILLO                         1210.00"}) +
                                 Lineas({"1.000 X 100.00", "DESCUENTO                        -100.00"});
    const QByteArray pie = Lineas({"", "TOTAL                            1331.00", "", "", "", ""});
    // Closing of the ticket, the same with the plain and the electronic footer.
    const QByteArray cierre = Lineas({"", "", ""}) + Esc('d', 8) + QByteArray("\x1bm");
    EXPECT_EQ(Imprimir(), Esc('!', 1) + Lineas(Encabezado() + QStringList{"Factura", "NUMERO                          00000601"} + cuerpo) +
                              renglones + pie + Lineas({"Doc. no valido como factura"}) + cierre);
    // Electrónico: el título en una línea y el pie con el CAE.
    fijarOpcionUsuario(64, QStringLiteral("S"));
    // The same voucher again. The first Leer() left the terminal empty, so these bytes belong to
    // the second ticket alone.
    EXPECT_EQ(Imprimir(), Esc('!', 1) + Lineas(Encabezado() + QStringList{"Factura-B-0001-00000601"} + cuerpo) + renglones + pie +
                              Lineas({"Comprobante Electronico", "Autorizado por AFIP", "CAE Nro: 71234567890123",
                                      "Fecha de Vto. de CAE: 11/03/2026"}) +
                              cierre);
}

TEST_P(TicketsPuerto, LetraAConElUnitarioYSeccionDelUsuarioConElTotalEntero) {
    // Letra A: el unitario del renglón y cantidad por unitario; con la sección del usuario (43) solo
    // sus renglones, y el total sigue siendo el del comprobante.
    crearComprobanteVenta(ComprobanteVentaPrueba("FC", "A", 1, 604)
                              .cliente(perez)
                              .totales("1100", "231", "1331")
                              .renglon(Renglon(1, 10, "2", "500", "1000", "210", "1210"))
                              .renglon(Renglon(2, 11, "1", "100", "100", "21", "121")));
    // With section 10 the TORNILLO line stays and TUERCA, article 11, disappears.
    fijarOpcionUsuario(43, QString::number(10));
    clsFacturador().Imprimir_Ticket_Puerto("FC", "A", 1, 604, QDate(2026, 3, 1), Importe(), nullptr);
    const QByteArray b = pty.Leer();
    // Letter A prints the net price: 500.00 and 1000.00, where the letter B ticket shows 605.00
    // and 1210.00 for the same line.
    EXPECT_TRUE(b.contains(Lineas({"2.000 X 500.00", "TORNILLO" + QString(22, ' ') + "   1000.00"}))) << b.toStdString();
    EXPECT_FALSE(b.contains("TUERCA"));
    // The total no longer matches the printed lines, 1331.00 against 1000.00, and that is the
    // expected result.
    EXPECT_TRUE(b.contains(Lineas({"TOTAL" + QString(28, ' ') + "1331.00"})));
}

// El unitario del ticket es el total (o la base, en el detallado) sobre la cantidad, redondeado una
// sola vez: 38 / 1.21 = 31.404958... da 31.40 (antes pasaba por 31.4050 y daba 31.41).
TEST_P(TicketsPuerto, ElUnitarioDelRenglonSeRedondeaUnaSolaVez) {
    crearComprobanteVenta(ComprobanteVentaPrueba("FC", "B", 1, 605)
                              .cliente(gomez)
                              .totales("31.40", "6.60", "38")
                              .renglon(Renglon(1, 10, "1.21", "31.40", "31.40", "6.60", "38")));
    clsFacturador().Imprimir_Ticket_Puerto("FC", "B", 1, 605, QDate(2026, 3, 1), Importe(), nullptr);
    const QByteArray b = pty.Leer();
    EXPECT_TRUE(b.contains("1.210 X 31.40\r\n")) << b.toStdString();

    Opciones::Activar(QStringLiteral("TicketDetalladoPuerto"), {{"v_linea1", "SUPER SUR"}});
    // The detailed ticket of letter A divides the net amount, so here 38 is the net and the same
    // division must give 31.40 again.
    crearComprobanteVenta(ComprobanteVentaPrueba("FC", "A", 1, 606)
                              .cliente(perez)
                              .totales("38", "7.98", "45.98")
                              .total("impint_t", "0")
                              .renglon(Renglon(1, 10, "1.21", "31.40", "38", "7.98", "45.98")));
    clsFacturador().Imprimir_Ticket_Puerto("FC", "A", 1, 606, QDate(2026, 3, 1), Importe(), nullptr);
    const QByteArray d = pty.Leer();
    EXPECT_TRUE(d.contains("1.210             31.40\r\n")) << d.toStdString();
    Opciones::Apagar(QStringLiteral("TicketDetalladoPuerto"));
}

TEST_P(TicketsPuerto, ElPuertoSaleDeLasOpcionesYUnoQueNoAbreSeInforma) {
    // Each row sets options 23, 41 and 42 and gives the port expected. The port comes from option
    // 41, trimmed, so " 1 " is COM1 and the 7 in option 42 is ignored. With X in option 23 it
    // comes from option 42 instead. Text that is not a number gives COM0.
    const struct {
        const char* impresoraFiscal;
        const char* comandera;
        const char* rutaFiscal;
        const char* puerto;
    } casos[] = {{"", "2", "", "COM2"}, {"S", " 1 ", "7", "COM1"}, {"X", "2", "3", "COM3"}, {"", "abc", "", "COM0"}};
    for (const auto& c : casos) {
        fijarOpcionUsuario(23, QString::fromLatin1(c.impresoraFiscal));
        fijarOpcionUsuario(41, QString::fromLatin1(c.comandera));
        fijarOpcionUsuario(42, QString::fromLatin1(c.rutaFiscal));
        EXPECT_EQ(basDispositivosVenta::PuertoTicket(), QString::fromLatin1(c.puerto)) << c.comandera;
    }
    // Option 23 is put back so that option 41 decides again, and COM5 is then mapped to a path
    // that cannot exist.
    fijarOpcionUsuario(23, QString());
    fijarOpcionUsuario(41, QStringLiteral("5"));
    FijarInstalacion(QStringLiteral("PuertoCOM5"), carpeta() + QStringLiteral("/no/existe/ttyS5"));
    // The label must get its text back even when printing fails.
    QLabel info(QStringLiteral("Listo"));
    dialogos().Limpiar();
    Imprimir(&info);
    ASSERT_EQ(dialogos().Textos().size(), 1);
    // Just the beginning and the end are compared; the text between them is left free.
    EXPECT_TRUE(dialogos().Textos().front().startsWith("No se pudo abrir el puerto")) << dialogos().Textos().front().toStdString();
    EXPECT_TRUE(dialogos().Textos().front().endsWith("  - Evento: Imprimir_Ticket_Puerto"));
    EXPECT_EQ(info.text(), "Listo");
}

TEST_P(TicketsPuerto, LasVentanasSiguenDibujandoseMientrasSaleElTicket) {
    // A pause per line long enough for the timer to fire in between. If the wait blocked the event
    // loop, the counter would stay at 0.
    basDispositivosVenta::FijarPausaRenglonMs(150);
    QLabel info(QStringLiteral("Listo"));
    int vueltas = 0;
    QString durante;
    QTimer reloj;
    // Counts the turns of the event loop and keeps the last text seen, which is how the test knows
    // what the label showed during printing.
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        ++vueltas;
        durante = info.text();
    });
    reloj.start(10);
    const QByteArray b = Imprimir(&info);
    // A low limit on purpose: the exact number of turns depends on the speed of the machine.
    EXPECT_GE(vueltas, 5);
    EXPECT_EQ(durante, "Generando Ticket-Factura...");
    EXPECT_EQ(info.text(), "Listo");
    // Attending events between lines must not cut the ticket: it still ends with its closing
    // bytes.
    EXPECT_TRUE(b.endsWith(Esc('d', 8) + "\x1bm"));
}

// ---------------------------------------------------------------- ticket detallado

TEST_P(TicketsPuerto, ElTicketDetallado) {
    // v_linea1 comes with spaces that must be trimmed. With v_linea11 set to 2 the first line is
    // preceded by ESC ! 32; without it, as in the second half of the test, by ESC a 1.
    Opciones::Activar(QStringLiteral("TicketDetalladoPuerto"),
                      {{"v_linea1", " SUPER SUR "}, {"v_linea2", "IVA RESPONSABLE INSCRIPTO"}, {"v_linea9", "12345"}, {"v_linea10", "VUELVA PRONTO"},
                       {"v_linea11", "2"}});
    const qint64 vendedor = crearFila(QStringLiteral("Vendedores"), QStringLiteral("Vendedorid"), {{"Nombre", QStringLiteral("RUIZ")}});
    // 85 characters: the name prints on two lines of 40 and the last five are lost.
    const QString largo = QString(40, 'A') + QString(40, 'B') + QStringLiteral("CCCCC");
    // The address is put together from separate columns: street, number, floor and flat give
    // SARMIENTO 12 1 B, and the province id gives the name printed after the town.
    const qint64 parte = crearCliente(ClientePrueba(largo).nro(106).cuit(QStringLiteral("20-12345678-6"))
                                          .columna(QStringLiteral("AFIPResponsableId"), 1).columna(QStringLiteral("AFIPProvinciaId"), 13)
                                          .columna(QStringLiteral("Calle"), QStringLiteral("SARMIENTO")).columna(QStringLiteral("Nro"), 12)
                                          .columna(QStringLiteral("Piso"), QStringLiteral("1")).columna(QStringLiteral("Dpto"), QStringLiteral("B"))
                                          .columna(QStringLiteral("Localidad"), QStringLiteral("ROSARIO")).columna(QStringLiteral("CodPostal"), QStringLiteral("2000")));
    crearComprobanteVenta(ComprobanteVentaPrueba("FC", "A", 1, 602)
                              .cliente(parte)
                              .cabecera("codven_c", vendedor)
                              .cabecera("leyend_c", QStringLiteral("GRACIAS"))
                              .totales("1000", "210", "1210")
                              .total("impint_t", "0")
                              .renglon(Renglon(1, 10, "2", "500", "1000", "210", "1210")));
    clsFacturador().Imprimir_Ticket_Puerto("FC", "A", 1, 602, QDate(2026, 3, 1), Importe(), nullptr);
    const QByteArray sep = Lineas({QString(40, '-')});
    // Written out in full, with the size and alignment changes around the text. The sign after the
    // N goes as the raw byte F8, not in the code page that Lineas() uses. 1000 net plus 210 tax
    // gives 1210.00, and since no amount was handed over, the payment lines repeat the total. The
    // date printed is 02/03/2026 although the call passes 1 March.
    const QByteArray esperado =
        Esc('!', 1) + Esc('a', 1) + "\r\n" + Esc('!', 32) + "SUPER SUR\r\n" + Esc('!', 1) + "\r\n" + Esc('a', 0) + "RUIZ\r\n" +
        Lineas({"IVA RESPONSABLE INSCRIPTO"}) + sep + "TIQUE FACTURA " + Esc('!', 4) + "\"A\"" + Esc('!', 1) + "      N\xf8 0001-00000602\r\n" +
        Lineas({"HORA        10:30    FECHA    02/03/2026"}) + sep +
        Lineas({QString(40, 'A'), QString(40, 'B'), "C.U.I.T. 20-12345678-6", "IVA Responsable Inscripto", "SARMIENTO 12 1 B", "(2000) ROSARIO - Santa Fe"}) +
        sep + Lineas({"CANTIDAD/PRECIO UNIT. %IVA", "DESCRIPCION       [%B.I.]        IMPORTE"}) + sep +
        Lineas({"2.000             500.00", "1000.000   x1,00    (21,00)", "TORNILLO", "                  [77.01]        1000.00"}) +
        Lineas({"", "TOTAL NETO SIN IVA               1000.00", "IVA 21.00%                        210.00", "IVA NO INSCRIPTO 00.00%             0.00",
                "CONCEPTOS NO GRAVADOS               0.00"}) +
        Esc('!', 4) + "   \r\n" + Esc('!', 8) + "TOTAL                     1210.00\r\n" + Esc('!', 1) + "SU PAGO                          1210.00\r\n" +
        Lineas({"Recibimos                        1210.00", "GRACIAS"}) + Esc('a', 1) + "VUELVA PRONTO\r\n" + Esc('a', 0) + "\r\n" +
        Lineas({"    CF     12345", "    DGI"}) + Esc('d', 8) + "\x1bm";
    EXPECT_EQ(pty.Leer(), esperado);

    // Sin modo de la primera línea: centrada; una cantidad 0 corta el ticket con su falla.
    Opciones::Apagar(QStringLiteral("TicketDetalladoPuerto"));
    // Switched off and on again with v_linea1 alone, so the values of the first half no longer
    // apply.
    Opciones::Activar(QStringLiteral("TicketDetalladoPuerto"), {{"v_linea1", "SUPER SUR"}});
    // With quantity 0 the unit price cannot be worked out, because it divides the amount by the
    // quantity.
    crearComprobanteVenta(ComprobanteVentaPrueba("FC", "A", 1, 603).cliente(parte).totales("0", "0", "0")
                              .renglon(Renglon(1, 10, "0", "500", "1000", "210", "1210")));
    dialogos().Limpiar();
    clsFacturador().Imprimir_Ticket_Puerto("FC", "A", 1, 603, QDate(2026, 3, 1), Importe(), nullptr);
    const QByteArray cortado = pty.Leer();
    EXPECT_TRUE(cortado.startsWith(Esc('!', 1) + Esc('a', 1) + "\r\n" + Esc('a', 1) + "SUPER SUR\r\n"));
    // What was already sent stays on paper: the ticket ends at the column titles, before the line
    // that failed and without a closing.
    EXPECT_TRUE(cortado.endsWith(Lineas({"DESCRIPCION       [%B.I.]        IMPORTE", QString(40, '-')})));
    EXPECT_EQ(dialogos().Textos(), QStringList{"División por cero  - Evento: Imprimir_Ticket_Puerto"});
    Opciones::Apagar(QStringLiteral("TicketDetalladoPuerto"));
}

// ---------------------------------------------------------------- ticket por la impresora predeterminada

TEST_P(DispositivosVenta, ElTicketDeLaImpresoraPredeterminada) {
    QStringList hoja;
    // The factory returns a new printer per document, and they all write to the same list.
    ImpresoraTexto::Instalar([&](const QString&) { return std::make_unique<HojaAnotada>(&hoja); });
    const qint64 justo = crearArticulo(ArticuloPrueba(30, QString(30, 'J')));
    // 33 characters against the 30 of the previous article: XYZ must be cut, while the name of
    // exactly 30 prints whole.
    const qint64 largo = crearArticulo(ArticuloPrueba(31, QString(30, 'L') + QStringLiteral("XYZ")));
    (void)justo;
    (void)largo;
    crearComprobanteVenta(Factura(701, "FC", "B")
                              .totales("0", "0", "60")
                              .renglon(Renglon(1, 30, "1", "10", "0", "0", "10"))
                              .renglon(Renglon(2, 31, "2", "25", "0", "0", "50")));
    QLabel info(QStringLiteral("Listo"));
    // 50 is handed over for a total of 60, so the change is printed as -10.00 and not hidden.
    clsFacturador().Imprimir_Ticket("FC", "B", 1, 701, QDate(2026, 3, 1), Importe(50), &info);
    const QString sep(40, '-');
    // The first line, the total and the farewell use the normal letter and the rest another one. A
    // single end mark closes the list, so there was one document.
    EXPECT_EQ(hoja, (QStringList{"N|SUPERMERCADO", "c|", "c|", "c|", "c|" + sep, "c|NUMERO                          00000701", "c|FECHA 02/03/2026",
                                 "c|HORA 10:30", "c|" + sep, "c|TIQUE C.F.", "c|", "c|A CONSUMIDOR FINAL", "c|S/N", "c|CONTADO", "c|" + sep,
                                 "c|CANT./PRECIO UNIT.", "c|DESCRIPCION                      IMPORTE", "c|" + sep, "c|1.000 X 10.00",
                                 "c|" + QString(30, 'J') + "    10.00", "c|2.000 X 25.00", "c|" + QString(30, 'L') + "    50.00", "c|",
                                 "N|TOTAL          60.00", "c|Efectivo                           50.00", "c|Su Vuelto                         -10.00",
                                 "N|GRACIAS POR SU COMPRA", "<fin>"}));
    EXPECT_EQ(info.text(), "Listo");
    // Sin comprobante no se empieza ningún documento.
    hoja.clear();
    dialogos().Limpiar();
    // Voucher 799 was not created. The list must stay empty, without even an end mark, and the
    // reason reaches the user as a message.
    clsFacturador().Imprimir_Ticket("FC", "B", 1, 799, QDate(2026, 3, 1), Importe(50), nullptr);
    EXPECT_TRUE(hoja.isEmpty());
    EXPECT_EQ(dialogos().Textos(), QStringList{"No se encuentran datos del comprobante  - Evento: Imprimir_Ticket"});
}

// ---------------------------------------------------------------- etiqueta de precio

TEST_P(DispositivosVenta, LaEtiquetaDePrecio) {
    clsFacturador::DatosEtiqueta e;
    e.ImpresoraRed = carpeta() + QStringLiteral("/etiqueta.zpl");
    e.CodigoBarra = QStringLiteral("7790001");
    // In ZPL the caret starts a command, and ^XZ would end the label in the middle of the name. It
    // must come out as a space.
    e.NomArticulo = QStringLiteral("YERBA^XZ SUAVE");
    e.Precio = QStringLiteral("$ 1250.00");
    e.TextoAdicional = QStringLiteral("   ");
    // The margins run 15, 16, 17, 18 and 19, so two fields exchanged by mistake show up in the
    // expected text. With DosRenglones at 1 a second name line is written 30 dots lower, at 50; it
    // is empty here because the 14 characters of the name fit in the width of 20.
    e.AlturaArticulo = 20, e.AlturaPrecio = 90, e.DosRenglones = 1, e.AnchoArticulo = 20, e.MargenIzqArt = 15, e.AlturaCodBar = 150;
    e.FontSizeArt = 25, e.FontSizePre = 45, e.MargenIzqPre = 16, e.HeightCodBar = 50, e.MargenIzqCodBar = 17, e.SizeCodBarra = 2;
    e.AlturaAdicional = 130, e.MargenIzqAdic = 18, e.FontSizeAdic = 20;
    e.TextoExterno = QStringLiteral("OFERTA");
    e.AlturaExterno = 210, e.MargenIzqExterno = 19, e.FontSizeExterno = 22;
    clsFacturador().Imprimir_EtiquetaCodBarra(e);
    const QByteArray una = Lineas({"^XA", "^LH0,0^FS", "^FO15,20^A0N,25^FDYERBA XZ SUAVE^FS", "^FO15,50^A0N,25^FD^FS", "^FO16,90^A0N,45^FD$ 1250.00^FS",
                                   "^FO19,210^A0N,22^FDOFERTA^FS", "^FO17,150^E^BY2,^BC,50,62^CI13^FR^FD7790001^FS", "^PQ1,0,0,N", "^XZ"});
    // The blank additional text leaves no line at all in this label.
    EXPECT_EQ(Leido(e.ImpresoraRed), una);

    // Dos por fila, sin segundo renglón, un precio en blanco y el ancho 0: los nombres vacíos.
    e.NomArticulo2 = QStringLiteral("QUESO");
    // A missing second barcode still writes its command with empty data, whereas a blank price
    // removes its line.
    e.CodigoBarra2 = QString();
    e.Precio = QStringLiteral("  ");
    e.Precio2 = QStringLiteral("$ 9.00");
    e.TextoAdicional2 = QStringLiteral("KG");
    // Width 0 cuts both names to nothing, but their position lines remain.
    e.DosRenglones = 0, e.AnchoArticulo = 0;
    // The second column repeats the margins of the first plus 400. The external text has no second
    // value, so OFERTA is printed in both columns.
    e.MargenIzqArt2 = 415, e.MargenIzqPre2 = 416, e.MargenIzqCodBar2 = 417, e.MargenIzqAdic2 = 418, e.MargenIzqExterno2 = 419;
    const QByteArray dos = Lineas({"^XA", "^LH0,0^FS", "^FO15,20^A0N,25^FD^FS", "^FO415,20^A0N,25^FD^FS", "^FO416,90^A0N,45^FD$ 9.00^FS",
                                   "^FO418,130^A0N,20^FDKG^FS", "^FO19,210^A0N,22^FDOFERTA^FS", "^FO419,210^A0N,22^FDOFERTA^FS",
                                   "^FO17,150^E^BY2,^BC,50,62^CI13^FR^FD7790001^FS", "^FO417,150^E^BY2,^BC,50,62^CI13^FR^FD^FS", "^PQ1,0,0,N", "^XZ"});
    clsFacturador().Imprimir_EtiquetaCodBarra(e);
    // An exact match also shows that the second label replaced the first one in the file instead
    // of being added to it.
    EXPECT_EQ(Leido(e.ImpresoraRed), dos);

    // El mismo trabajo por un socket de la máquina.
    const int servidor = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays at 0, so the system picks a free one, and getsockname reads it afterwards.
    // The socket listens on the loopback address.
    sockaddr_in dir{};
    dir.sin_family = AF_INET;
    dir.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(servidor, reinterpret_cast<sockaddr*>(&dir), sizeof dir), 0);
    ASSERT_EQ(::listen(servidor, 1), 0);
    socklen_t largo = sizeof dir;
    getsockname(servidor, reinterpret_cast<sockaddr*>(&dir), &largo);
    QByteArray recibido;
    // Reading needs its own thread, because accept blocks and the label is sent from this one. The
    // socket is already listening, so the connection can arrive before accept is reached.
    std::thread lector([&] {
        const int c = ::accept(servidor, nullptr, nullptr);
        char b[1024];
        // Reads until the other side closes, so the test also depends on the label code closing
        // its connection.
        for (ssize_t n; (n = ::read(c, b, sizeof b)) > 0;) recibido.append(b, n);
        ::close(c);
    });
    e.ImpresoraRed = QStringLiteral("127.0.0.1:%1").arg(ntohs(dir.sin_port));
    clsFacturador().Imprimir_EtiquetaCodBarra(e);
    // The received bytes belong to the thread until it ends; comparing them before this join would
    // be a race.
    lector.join();
    ::close(servidor);
    EXPECT_EQ(recibido, dos);

    // Un destino que no se abre sube como falla.
    e.ImpresoraRed = carpeta() + QStringLiteral("/no/existe/etiqueta.zpl");
    // Unlike the tickets, which show their failure in a dialog, the label throws it to its caller.
    EXPECT_THROW(clsFacturador().Imprimir_EtiquetaCodBarra(e), ErrorErp);
}

ERP_INSTANCIAR_MOTORES(DispositivosVenta);
// TicketsPuerto derives from DispositivosVenta but does not inherit its tests, so each fixture
// needs its own instantiation.
ERP_INSTANCIAR_MOTORES(TicketsPuerto);

// ---------------------------------------------------------------- palabras de la caja

class PalabrasDispositivos : public SeguridadPrueba {};

// The same words are tried by a user without the menu right and then by one who passes. The second
// part follows the credit note through its dialogs, up to the answer for a voucher this test does
// not create.
TEST_P(PalabrasDispositivos, SinElDerechoDeMnuResumenCtaSeRechazanYLaNcPreguntaFueraDeLaTransaccion) {
    ASSERT_EQ(basUsuarios::VrificaUsuario(QStringLiteral("Perez"), QStringLiteral("Secreta")), 0);
    // A precondition: if this user had the right, the rejections below would prove nothing.
    ASSERT_FALSE(basUsuarios::AccesoMenu(QStringLiteral("mnuResumenCta")));
    FrmUtilerias caja;
    for (const char* palabra : {"ARCHIVO_FISCAL", "TICKET", "TICKET_PUERTO", "ETIQUETA"}) {
        dialogos().Limpiar();
        // Typed in lower case, while the message and the lookup use upper case: the box must
        // accept either.
        caja.Text1->setText(QString::fromLatin1(palabra).toLower());
        caja.Command1->click();
        EXPECT_EQ(dialogos().Textos(), QStringList{Palabras::MensajeSinDerecho(QLatin1String(palabra))});
        // ASSERT, because the next line uses the pointer.
        ASSERT_NE(Palabras::Buscar(QLatin1String(palabra)), nullptr);
        EXPECT_EQ(Palabras::Buscar(QLatin1String(palabra))->item, "mnuResumenCta");
    }
    ASSERT_EQ(basUsuarios::VrificaUsuario(QStringLiteral("ADMIN"), QStringLiteral("clave")), 0);
    dialogos().Limpiar();
    // First the voucher and then the number that gives rise to the credit note, in the order in
    // which the word asks for them.
    dialogos().ResponderEntrada("NC-B-0001-00000009");
    dialogos().ResponderEntrada("9");
    caja.Text1->setText(QStringLiteral("ARCHIVO_FISCAL"));
    caja.Command1->click();
    const auto& m = dialogos().Mostrados();
    // Voucher, origin number and final message. The size is asserted before indexing.
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[1].texto, "Ingrese N° Comprobante que Origina NC");
    // The question must come before the transaction starts, or it would stay open while the user
    // thinks.
    EXPECT_FALSE(m[1].enTransaccion);
    EXPECT_EQ(m[2].texto, "Inconsistencia de Datos!!");
}

// Needed for this fixture as well; otherwise its test would not run.
ERP_INSTANCIAR_MOTORES(PalabrasDispositivos);

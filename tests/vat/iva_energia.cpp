// La importación de la facturación de energía: tres archivos chicos de una rendición dan las filas
// de IVA (800 y 801, consumidor final sin titular, alícuotas 21, 27 y 0) y un asiento cuadrado de la
// sección 91 con sus 18 renglones; la rendición repetida no graba nada; las filas de otra rendición
// del mismo día quedan con su asiento; un archivo dañado (renglón corto, letras en un importe, fecha
// mala, archivo que falta) nombra el archivo y la línea y no graba nada; cancelar no graba nada.
#include "iva_prueba.h"
#include "clients/FrmImportarPadron.h"
#include "core/ayudas/Progreso.h"
#include "core/base/ErrorErp.h"
#include "UsuarioPrueba.h"
#include <QDir>
#include <QFile>
#include <map>

using PantallaPrueba::Mostro;
using basConexiones::EjecutarDirecto;
using basConexiones::GetRs;

namespace {

// Pads on the left up to the width and never cuts: "100" at width 10 gives seven spaces and the
// number. A longer text would keep its full length and push the columns after it to the right, so
// values passed in must fit.
QString Der(const QString& t, int ancho) { return t.rightJustified(ancho, QLatin1Char(' ')); }
// Pads on the right, also without cutting. The concepts used below have at most 15 characters,
// which is why several are truncated words such as "SERVICIO AGUA C".
QString Izq(const QString& t, int ancho) { return t.leftJustified(ancho, QLatin1Char(' ')); }

/// Un renglón de livacabecera.Txt (160 caracteres).
QString Cabecera(int cliente, const QString& fecha, const QString& letra, int prefijo, int nro, const QString& iva1,
                 const QString& iva2, const QString& iva3, const QString& gravado, const QString& nogravado, const QString& total) {
    // Counting from 0, the client fills 0-9, the date 22-31, the letter 32, the prefix 33-36, the
    // number 37-44 and the CUIT 46-56; the filler ends at 83. The damage cases cut and overwrite
    // by these offsets, so moving a column here means moving them too.
    QString s = Der(QString::number(cliente), 10) + QString(12, ' ') + fecha + letra + QStringLiteral("%1").arg(prefijo, 4, 10, QChar('0')) +
                QStringLiteral("%1").arg(nro, 8, 10, QChar('0')) + ' ' + QStringLiteral("20123456786") + QString(27, ' ');
    // The amounts start at offset 84: the three IVA columns take 84-93, 94-104 and 105-115, the
    // taxed base 116-127, the untaxed amount 128-143 and the total 144-159.
    s += Der(iva1, 10) + Der(iva2, 11) + Der(iva3, 11) + Der(gravado, 12) + Der(nogravado, 16) + Der(total, 16);
    return s;
}

/// Un renglón de livadetalle.Txt (51 caracteres).
QString Detalle(const QString& clase, int nro, const QString& concepto, const QString& importe2) {
    // The concept sits at 15-29 after the class, the letter with its prefix and the number. The
    // first amount is fixed at 0.00 in 31-40, so just the second one, at 41-50, carries a value in
    // these tests.
    return Izq(clase, 2) + QStringLiteral("A0001") + QStringLiteral("%1").arg(nro, 8, 10, QChar('0')) + Izq(concepto, 15) + ' ' +
           Der(QStringLiteral("0.00"), 10) + Der(importe2, 10);
}

/// Un renglón de alicuotasxitem.Txt: el IVA termina en la posición 50 y la alícuota ocupa 51 a 58.
QString Item(const QString& clase, int nro, const QString& concepto, const QString& neto, const QString& iva, const QString& alicuota) {
    // Shares its first 31 characters with the detail line, so class, number and concept can be
    // matched between both files. The net fills 31-40, counting from 0.
    return Izq(clase, 2) + QStringLiteral("A0001") + QStringLiteral("%1").arg(nro, 8, 10, QChar('0')) + Izq(concepto, 15) + ' ' +
           Der(neto, 10) + Der(iva, 9) + Der(alicuota, 8);
}

// Fixture that builds a small rendition on disk and a chart of accounts to post it to. Tests write
// the three files with Rendicion() or Escribir(), run Importar() and compare the IVA and Asientos
// tables; the line builders above keep the fixed columns in one place.
class ImportacionEnergia : public PruebaIva {
protected:
    // The base SetUp has to run first, since debito, the connection and the working folder are
    // used right after it.
    void SetUp() override {
        PruebaIva::SetUp();
        // The four imported IVA rows are expected under this same account. The parameter is
        // written before AbrirRs(), so the recordset is opened with the value already in place.
        EjecutarDirecto(QStringLiteral("UPDATE Parametros SET VentasCtaContableIVAInsc = ?"), {debito});
        Sistema().AbrirRs();
        // Las cuentas de la tabla del asiento, en el plan de la prueba.
        EjecutarDirecto(QStringLiteral("UPDATE EnergiaAsiento SET CuentaContableId = CuentaContableId + 100000"));
        // The ids were first raised by 100000 so that an account just created cannot be mistaken
        // for one still to be replaced. Without that, if 83 became 101, the turn of 101 would
        // catch that row again and send it to the wrong account.
        for (qint64 viejo : {83, 101, 97, 102, 126, 234, 81, 207, 86, 87, 88, 123, 154, 155, 4}) {
            const qint64 nuevo = crearCuenta(CuentaPrueba(QStringLiteral("09%1").arg(viejo, 6, 10, QChar('0')), QStringLiteral("ENERGIA %1").arg(viejo)));
            cuenta[viejo] = nuevo;
            EjecutarDirecto(QStringLiteral("UPDATE EnergiaAsiento SET CuentaContableId = ? WHERE CuentaContableId = ?"), {nuevo, viejo + 100000});
        }
        // The header files carry 100, the client's number, while the IVA rows are compared with
        // socio, its id. Number 999 is left without a client on purpose.
        socio = crearCliente(ClientePrueba("ELECTRO SOCIO").nro(100));
        QDir(carpeta()).mkpath(QStringLiteral("rendicion"));
        ruta = carpeta() + QStringLiteral("/rendicion/");
    }

    // Ends every line, the last included, with CR LF. Latin-1 gives one byte per character, so an
    // offset in the string is the same offset in the file. A list with one empty string produces a
    // file holding just a line break, which is the "vacío" case.
    void Escribir(const QString& archivo, const QStringList& lineas) {
        QFile f(ruta + archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lineas.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    }

    // One header per path: client 100 with 21 % and an untaxed part (100 + 21 + 5 = 126), an
    // unknown client at 27 % in the second IVA column, a 10.5 % rate, and a voucher without IVA or
    // taxed base.
    QStringList cabeceras() const {
        return {Cabecera(100, "05/03/2024", "A", 1, 1001, "21.00", "0.00", "0.00", "100.00", "5.00", "126.00"),
                Cabecera(999, "05/03/2024", "B", 1, 1002, "0.00", "27.00", "0.00", "100.00", "0.00", "127.00"),
                Cabecera(100, "06/03/2024", "B", 1, 1003, "10.50", "0.00", "0.00", "100.00", "0.00", "110.50"),
                Cabecera(100, "06/03/2024", "B", 1, 1004, "0.00", "0.00", "0.00", "0.00", "50.00", "50.00")};
    }
    // The amounts are chosen to tell the rules apart: DEUDA has an invoice of 10.00 and a credit
    // note of 3.00, which must net to 7.00; "OTRO CONCEPTO" with 99.00 must not reach any line of
    // the entry; RESENE is 0.00 here and gets its 5.00 from the items.
    QStringList detalles() const {
        return {Detalle("FC", 1001, "CARGO FIJO ENER", "40.00"), Detalle("FC", 1001, "ENERGIA", "60.00"),
                Detalle("FC", 1001, "BANCO DE SANGRE", "2.00"), Detalle("FC", 1001, "APORTE ASOC.M.T", "3.00"),
                Detalle("FC", 1001, "INCRE.IND.COM.M", "4.00"), Detalle("FC", 1002, "DEUDA", "10.00"),
                Detalle("NC", 1002, "DEUDA", "3.00"), Detalle("FC", 1002, "OTRO CONCEPTO", "99.00"),
                Detalle("FC", 1002, "RESENE", "0.00"), Detalle("FC", 1003, "ENERGIA", "100.00"),
                Detalle("FC", 1004, "SERVICIO AGUA C", "50.00")};
    }
    // Without voucher 1009, the IVA adds up to 12.60 + 8.40 + 0.53 + 0.54 + 1.05 + 13.50 = 36.62,
    // the first credit of the entry. APORTE ASOC.M.T has a net of 2.50 against 3.00 in the detail,
    // so the expected 2.50 shows that the net replaces it.
    QStringList items() const {
        return {Item("FC", 1001, "ENERGIA", "60.00", "12.60", "21.00"), Item("FC", 1001, "CARGO FIJO ENER", "40.00", "8.40", "21.00"),
                Item("FC", 1001, "APORTE ASOC.M.T", "2.50", "0.53", "21.00"), Item("FC", 1001, "INCRE.IND.COM.M", "4.00", "0.54", "13.50"),
                Item("FC", 1002, "RESENE", "5.00", "1.05", "21.00"), Item("FC", 1003, "ENERGIA", "100.00", "13.50", "13.50"),
                Item("FC", 1009, "ENERGIA", "70.00", "7.00", "10.00")};   // sin detalle: no cuenta
    }
    void Rendicion() {
        Escribir(QStringLiteral("livacabecera.Txt"), cabeceras());
        Escribir(QStringLiteral("livadetalle.Txt"), detalles());
        Escribir(QStringLiteral("alicuotasxitem.Txt"), items());
    }
    // Both callbacks may be left empty. avance receives the progress values and antes runs before
    // the work is confirmed, so an exception thrown from it must leave the tables untouched.
    // Errors pass through to the caller.
    void Importar(const std::function<void(int)>& avance = {}, const std::function<void()>& antes = {}) {
        clsIVA iva;
        iva.ImportarFacturacionEnergia(QDir::toNativeSeparators(ruta), Hoy(), avance, antes);
    }

    std::map<qint64, qint64> cuenta;   // id de la tabla de la instalación -> id del plan de la prueba
    qint64 socio = 0;
    QString ruta;
};

TEST_P(ImportacionEnergia, LaRendicionDaLasFilasDeIvaYUnAsientoCuadradoDeLaSeccion91) {
    Rendicion();
    QList<int> avance;
    Importar([&](int v) { avance << v; });
    EXPECT_EQ(avance, (QList<int>{20, 30, 40, 100}));
    EXPECT_TRUE(Mostro(dialogos(), "Proceso realizado"));

    const QString c = QString::number(debito), s = QString::number(socio);
    // Letter A gives 800 and B gives 801. The voucher date and DDJJ come from the header, but
    // FCarga is the date passed to the import. The stored rate is 21 or 27 when the quotient
    // matches; 10.50 / 100.00 matches neither and leaves 0.00 although the IVA amount is kept.
    EXPECT_EQ(filasIva({"CuentaContableId", "TipoComprobanteId", "ClienteId", "Nombre", "Letra", "Prefijo", "Nro", "Fecha", "DDJJ", "Gravado:N",
                        "NoGravado:N", "Total:N", "IVAInsc:N", "IVAInscPje:N", "FCarga", "NroAsiento"}),
              (QStringList{c + "|800|" + s + "||A|1|1001|05/03/2024|05/03/2024|100.00|5.00|126.00|21.00|21.00|15/03/2024|91000001",
                           c + "|801||CONSUMIDOR FINAL|B|1|1002|05/03/2024|05/03/2024|100.00|0.00|127.00|27.00|27.00|15/03/2024|91000001",
                           c + "|801|" + s + "||B|1|1003|06/03/2024|06/03/2024|100.00|0.00|110.50|10.50|0.00|15/03/2024|91000001",
                           c + "|801|" + s + "||B|1|1004|06/03/2024|06/03/2024|0.00|50.00|50.00|0.00|0.00|15/03/2024|91000001"}));

    // Los 18 renglones en su orden: el IVA de los ítems (el 13,5 también), los conceptos del detalle
    // (la nota de crédito resta), los netos que reemplazan o se suman, y la contrapartida al Debe.
    const std::vector<std::tuple<qint64, const char*, const char*>> esperado = {
        {83, "0.00", "36.62"}, {101, "0.00", "2.00"}, {97, "0.00", "0.00"},  {102, "0.00", "0.00"}, {126, "0.00", "140.00"},
        {234, "0.00", "7.00"}, {81, "0.00", "0.00"},  {207, "0.00", "50.00"}, {86, "0.00", "0.00"},  {87, "0.00", "0.00"},
        {88, "0.00", "0.00"},  {123, "0.00", "0.00"}, {154, "0.00", "2.50"}, {155, "0.00", "4.00"}, {126, "0.00", "5.00"},
        {126, "0.00", "0.00"}, {126, "0.00", "0.00"}, {4, "247.12", "0.00"}};
    // The credits add up to 36.62 + 2.00 + 140.00 + 7.00 + 50.00 + 2.50 + 4.00 + 5.00 = 247.12,
    // the single debit of the last line. Lines with zero on both sides are expected too, so the
    // entry keeps its 18 lines whatever the files bring.
    QStringList filas;
    for (const auto& [viejo, debe, haber] : esperado)
        filas << QStringLiteral("91000001|%1|%2|%3|FACTURACION ENERGIA 15/03/2024|15/03/2024").arg(cuenta[viejo]).arg(debe, haber);
    // Ordering by AsientoId makes the comparison check the order in which the lines were saved as
    // well as their amounts.
    EXPECT_EQ(FilasTexto(GetRs("SELECT * FROM Asientos ORDER BY AsientoId"), {"NroAsiento", "CuentaContableId", "Debe:N", "Haber:N", "Concepto", "Fecha"}),
              filas);
}

// La alícuota de la fila sale del cociente IVA / gravado redondeado una sola vez a dos decimales:
// 20.50 / 100.02 = 0.204959... no es 0.21 (antes pasaba por 0.2050); 20.50 / 99.99 = 0.20502... sí.
TEST_P(ImportacionEnergia, LaAlicuotaSaleDelCocienteRedondeadoUnaSolaVez) {
    Escribir(QStringLiteral("livacabecera.Txt"), {Cabecera(100, "05/03/2024", "A", 1, 1001, "20.50", "0.00", "0.00", "100.02", "0.00", "120.52"),
                                                  Cabecera(100, "05/03/2024", "A", 1, 1002, "20.50", "0.00", "0.00", "99.99", "0.00", "120.49")});
    Escribir(QStringLiteral("livadetalle.Txt"), {Detalle("FC", 1001, "ENERGIA", "100.02"), Detalle("FC", 1002, "ENERGIA", "99.99")});
    Escribir(QStringLiteral("alicuotasxitem.Txt"),
             {Item("FC", 1001, "ENERGIA", "100.02", "20.50", "21.00"), Item("FC", 1002, "ENERGIA", "99.99", "20.50", "21.00")});
    Importar();
    EXPECT_TRUE(Mostro(dialogos(), "Proceso realizado"));
    // The first quotient rounds to 0.20, which is no known rate, so the row stores 0.00; the
    // second rounds to 0.21 and stores 21.00.
    EXPECT_EQ(filasIva({"Nro", "IVAInscPje:N"}), (QStringList{"1001|0.00", "1002|21.00"}));
}

TEST_P(ImportacionEnergia, LaMismaRendicionDosVecesNoGrabaNadaLaSegunda) {
    Rendicion();
    Importar();
    // The repeat is reported with a message and a normal return, not an exception: one thrown here
    // would fail the test before the counts.
    Importar();
    EXPECT_TRUE(Mostro(dialogos(), "Rendición ya incorporada, verifique el archivo"));
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA"), 4);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM Asientos"), 18);
}

TEST_P(ImportacionEnergia, LasFilasDeOtraRendicionDelMismoDiaQuedanComoEstaban) {
    // Two earlier rows of the same day, one without an entry and one with 91000000. Marking rows
    // by date alone would overwrite both, so they must come back unchanged beside the four new
    // ones.
    crearComprobanteIva(ComprobanteIvaPrueba(debito).tipo(801).letra("B").numero(1, 900).fecha(Hoy()).ddjj(Hoy()));
    crearComprobanteIva(ComprobanteIvaPrueba(debito).tipo(800).letra("A").numero(1, 901).fecha(Hoy()).ddjj(Hoy()).asiento(91000000));
    Rendicion();
    Importar();
    EXPECT_EQ(filasIva({"Nro", "NroAsiento"}), (QStringList{"900|", "901|91000000", "1001|91000001", "1002|91000001", "1003|91000001",
                                                            "1004|91000001"}));
}

TEST_P(ImportacionEnergia, UnArchivoDanadoNombraArchivoLineaYCampoYNoGrabaNada) {
    // danio alters fresh copies of the three files in place, and faltan is applied after writing.
    // The description is compared whole, so file, line and field must all agree.
    struct Caso {
        const char* nombre;
        std::function<void(QStringList& cab, QStringList& det, QStringList& ite)> danio;
        QStringList faltan;     // archivos que se borran
        const char* mensaje;
    };
    const std::vector<Caso> casos = {
        {"cabecera corta", [](QStringList& c, QStringList&, QStringList&) { c[2].chop(20); }, {}, "Archivo livacabecera.Txt, línea 3: línea incompleta"},
        {"letras en el total", [](QStringList& c, QStringList&, QStringList&) { c[1].replace(150, 4, "12A4"); }, {},
         "Archivo livacabecera.Txt, línea 2: total inválido"},
        {"fecha mala", [](QStringList& c, QStringList&, QStringList&) { c[0].replace(22, 10, "31/02/2024"); }, {},
         "Archivo livacabecera.Txt, línea 1: fecha inválida"},
        {"IVA sin gravado", [](QStringList& c, QStringList&, QStringList&) { c[3].replace(84, 10, "      1.00"); }, {},
         "Archivo livacabecera.Txt, línea 4: IVA sin gravado"},
        {"detalle con coma", [](QStringList&, QStringList& d, QStringList&) { d[11 - 1].replace(46, 1, ","); }, {},
         "Archivo livadetalle.Txt, línea 11: importe2 inválido"},
        {"detalle corto", [](QStringList&, QStringList& d, QStringList&) { d[4].truncate(40); }, {},
         "Archivo livadetalle.Txt, línea 5: línea incompleta"},
        {"alícuota con letras", [](QStringList&, QStringList&, QStringList& i) { i[5].replace(54, 2, "x3"); }, {},
         "Archivo alicuotasxitem.Txt, línea 6: alícuota inválida"},
        {"falta el detalle", [](QStringList&, QStringList&, QStringList&) {}, {"livadetalle.Txt"}, "No se encuentra el archivo livadetalle.Txt"},
        {"alícuotas vacío", [](QStringList&, QStringList&, QStringList& i) { i = QStringList{QString()}; }, {},
         "Archivo alicuotasxitem.Txt: el archivo está vacío"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        QStringList c = cabeceras(), d = detalles(), i = items();
        k.danio(c, d, i);
        // All three files are rewritten on each turn, which undoes the previous damage and brings
        // back a file deleted by an earlier case.
        Escribir("livacabecera.Txt", c);
        Escribir("livadetalle.Txt", d);
        Escribir("alicuotasxitem.Txt", i);
        for (const QString& f : k.faltan) QFile::remove(ruta + f);
        QString descripcion;
        EXPECT_EQ(NumeroDeError([&] { Importar(); }, nullptr, &descripcion), Err::Negocio);
        EXPECT_EQ(descripcion, QString::fromUtf8(k.mensaje));
        // The tables are not emptied between cases, so a row saved by one case would also show up
        // in those that follow.
        EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA"), 0);
        EXPECT_EQ(cuantos("SELECT COUNT(*) FROM Asientos"), 0);
    }
}

TEST_P(ImportacionEnergia, CortesAlAzarDeLosArchivosNuncaRompenNiGraban) {
    // Cada archivo cortado en varios lugares o con un carácter cambiado: o se importa entero o se
    // rechaza con el archivo y la línea, sin dejar nada a medias.
    std::srand(66);
    // The remainder by 3 picks the file and the remainder by 2 the kind of damage, so twelve turns
    // go through the six combinations twice each.
    for (int vuelta = 0; vuelta < 12; ++vuelta) {
        QStringList c = cabeceras(), d = detalles(), i = items();
        QStringList* l = vuelta % 3 == 0 ? &c : (vuelta % 3 == 1 ? &d : &i);
        QString& linea = (*l)[std::rand() % l->size()];
        const int pos = std::rand() % linea.size();
        // pos is below the length, so cutting always removes at least one character and may leave
        // an empty line. The other branch can hit filler or write the character that was already
        // there, which is why a successful import is also accepted.
        if (vuelta % 2 == 0) linea.truncate(pos);
        else linea[pos] = QChar("x/-.9"[std::rand() % 5]);
        Escribir("livacabecera.Txt", c);
        Escribir("livadetalle.Txt", d);
        Escribir("alicuotasxitem.Txt", i);
        QString descripcion;
        const int n = NumeroDeError([&] { Importar(); }, nullptr, &descripcion);
        if (n != 0) {
            EXPECT_EQ(n, Err::Negocio) << descripcion.toStdString();
            EXPECT_TRUE(descripcion.startsWith("Archivo ")) << descripcion.toStdString();
            EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA"), 0);
            EXPECT_EQ(cuantos("SELECT COUNT(*) FROM Asientos"), 0);
        } else {
            // Holds for one full entry (18 = 18 * 1) and fails if an entry was left with fewer
            // lines.
            EXPECT_EQ(cuantos("SELECT COUNT(*) FROM Asientos"), 18 * cuantos("SELECT COUNT(DISTINCT NroAsiento) FROM Asientos"));
        }
        // Needed before the next turn: with this rendition still saved, the import could answer
        // that it is already incorporated, without an error, and the damaged file would go
        // untested.
        EjecutarDirecto("DELETE FROM IVA");
        EjecutarDirecto("DELETE FROM Asientos");
    }
}

TEST_P(ImportacionEnergia, CancelarAntesDeConfirmarNoGrabaNada) {
    Rendicion();
    // The exception leaves from the last callback, and its number must arrive as Cancelado rather
    // than be turned into a business error.
    EXPECT_EQ(NumeroDeError([&] { Importar({}, [] { throw ErrorErp(Err::Cancelado, "Cancelado"); }); }), Err::Cancelado);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA"), 0);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM Asientos"), 0);
    EXPECT_FALSE(Mostro(dialogos(), "Proceso realizado"));
}

TEST_P(ImportacionEnergia, LaVentanaDelPadronImportaConSuFechaYCancelaConLaVentanaDeProgreso) {
    Rendicion();
    FrmImportarPadron* f = new FrmImportarPadron();
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowTitle(FrmImportarPadron::TituloFacturacion);
    f->DTPdata[0]->setDate(Hoy());

    Progreso::Guion guion;
    // 30 is the second of the progress values 20, 30, 40 and 100, so the cancellation arrives with
    // the import already under way.
    guion.cancelarEnPaso = 30;
    Progreso::Guionar(&guion);
    dialogos().ResponderArchivo(ruta + "livacabecera.Txt");
    f->Importar();
    // The script is a local object handed over by address. It is withdrawn here so that the second
    // import runs without cancelling and nothing keeps pointing to it after the test.
    Progreso::Guionar(nullptr);
    EXPECT_TRUE(guion.cancelado);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA"), 0);

    dialogos().ResponderArchivo(ruta + "livacabecera.Txt");
    f->Importar();
    // The entry is still 91000001, so the cancelled attempt did not use up a number.
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA WHERE FCarga >= ? AND NroAsiento = 91000001", {Hoy()}), 4);
    EXPECT_TRUE(Mostro(dialogos(), "Proceso realizado"));
    f->close();
}

// Graba IVA y un asiento: al pulsar "Importar", el usuario que ingresó necesita el derecho de la carga
// de IVA; sin él, el mensaje y nada grabado.
TEST_P(ImportacionEnergia, SinElDerechoDeLaCargaDeIvaNoGrabaNada) {
    Rendicion();
    // PADRON tiene las herramientas y el padrón; IVA, además, la carga de IVA.
    struct Caso {
        int id;
        const char* usuario;
        QStringList items;
        bool graba;
    };
    const QStringList herramientas{"mnuSistema", "mnuHerramientas", "mnuAbm", "mnuPadron"};
    // The user without the right goes first: the count looks at the whole table, and rows saved by
    // the other user would break the expected 0.
    const Caso casos[] = {{31, "PADRON", herramientas, false}, {32, "IVA", herramientas + QStringList{"mnuIVA", "mnuCargaIVA"}, true}};
    FrmImportarPadron* f = new FrmImportarPadron();
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowTitle(FrmImportarPadron::TituloFacturacion);
    f->DTPdata[0]->setDate(Hoy());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.usuario);
        ASSERT_TRUE(UsuarioPrueba::Ingresar(c.id, QString::fromLatin1(c.usuario), c.items, false));
        // Clears the messages of the previous user, since Mostro() would otherwise find them and
        // mix up both results.
        dialogos().Limpiar();
        dialogos().ResponderArchivo(ruta + "livacabecera.Txt");
        f->Importar();
        EXPECT_EQ(Mostro(dialogos(), "Sin permiso para importar la facturación: el usuario " + QString::fromLatin1(c.usuario) +
                                         " no tiene el derecho \"Carga Movimientos\"."),
                  !c.graba)
            << dialogos().Textos().join('|').toStdString();
        EXPECT_EQ(Mostro(dialogos(), "Proceso realizado"), c.graba);
        EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA WHERE NroAsiento = 91000001"), c.graba ? 4 : 0);
    }
    // The session belongs to the whole process, not to this window, so it is closed here to keep
    // the last user out of the tests that follow.
    basUsuarios::CerrarSesion();
    f->close();
}

} // namespace

// TEST_P only defines the cases; this instantiation gives them the parameters they run with.
ERP_INSTANCIAR_MOTORES(ImportacionEnergia);

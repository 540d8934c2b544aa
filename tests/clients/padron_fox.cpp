// La parte a la tabla de cuentas `mctacli` de la contabilidad anterior (.dbf), en los dos motores,
// leída de vuelta con el lector de tablas: los campos fijos de las dos instalaciones (una cuenta
// nueva y una que ya estaba, la baja que borra y el comando de reindexación que no se espera) y los
// campos de RelacionFox (con formato, por tablas de consulta, la constante de las altas y las filas
// que nombran lo que el esquema no tiene).
#include "PadronPrueba.h"
#include "EntornoPrueba.h"
#include "clients/clsClientes.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "platform/TablaDbf.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace {

using CampoDbf = TablaDbf::Campo;

// Midnight of the given day, since the date columns are filled with a QDateTime while the table
// gives back a plain QDate.
QDateTime DiaFox(int a, int m, int d) { return QDateTime(QDate(a, m, d), QTime(0, 0)); }

// Los campos de la tabla de cuentas que escriben las dos exportaciones fijas (los de una y de otra)
// y los cinco saldos.
QList<CampoDbf> CamposCuentasFox() {
    // Text fields are written as "NAME:width", so "CODIGO:8" becomes a field CODIGO of type C and
    // width 8. The widths matter to the tests: several expected values are the source text cut to
    // them. ONCCADPTO is left out on purpose, because the first test needs an export to fail on
    // that missing field.
    QList<CampoDbf> l;
    for (const char* c : {"CODIGO:8", "NOMBRE:40", "DOMICILIO:30", "LOCALIDAD:30", "NROCASA:4", "PISO:5", "DEPTO:5", "TIPODOCU:2",
                          "CUIT:13", "INGBRUTO:15", "CODPOSTAL:8", "PROVINCIA:3", "INSGANAN:2", "DNI:10", "TIPORESP:3",
                          "CATEGORIA:2", "TE:15", "TE1:15", "FAX:15", "EMAIL:40", "EMAIL1:40", "CALCINTER:1", "TIPCOMPROB:2",
                          "PRECOMPROB:4", "LETCOMPROB:1", "CODCLICOMB:6", "REGIMENGS:4", "INSSAGPYA:1", "TIPODOC:2",
                          "INSINGBRU:2", "INSREGPROD:1", "BOLEXCLU:20", "CBU:22", "NAHORRO:20", "NCTACTE:20", "NROSUCBCO:3",
                          "NROBANCO:3", "NOMSUCBCO:30", "NOMBANCO:30", "BOLSACERE:1", "ONCCAPCIA:3", "ONCCALOCA:5",
                          "ONCCAPART:5", "DEPARTAM:25", "CPA:10", "CATEGO:3", "NROCTABCO:20", "TIPOCTABCO:2", "SITE:10",
                          "ZONA:5", "CODPROVINC:3", "CODLOCALID:5", "CODDEPARTA:5"}) {
        const QString s = QString::fromLatin1(c);
        l << CampoDbf{s.section(':', 0, 0), 'C', s.section(':', 1).toInt()};
    }
    // A date field in a .dbf takes 8 characters, year, month and day.
    for (const char* d : {"VTOGANAN", "VTOINGBRU", "FECULTMOV", "FECAPER", "FECBAJA", "FECHAAPER", "FECHABAJA", "VTOEXCLU",
                          "VTOREGPROD", "FECULTINT"})
        l << CampoDbf{QString::fromLatin1(d), 'D', 8};
    l << CampoDbf{"POREXCLU", 'N', 6, 2};
    // Width 12 with 2 decimals, which is why balances are read back as texts such as "500.25" and
    // "0.00".
    for (const char* s : {"SALDO", "SALDOAN", "SALDOVDO", "SALDOVDOAN", "INTERESES"}) l << CampoDbf{QString::fromLatin1(s), 'N', 12, 2};
    return l;
}

// Prepares two parties, one new to the accounts table and one already in it, plus the lookup rows
// their exports need. RelacionFoxPrueba reuses the same data with a table of its own.
class ExportacionFox : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        // The key and the code differ in form so the tests can tell which one was exported: for
        // key 5 the first installation writes the code "05" and the other one "04".
        basConexiones::EjecutarDirecto("INSERT INTO AFIPResponsables (AFIPResponsableId, Nombre, Codigo) VALUES "
                                       "(1, 'RESPONSABLE INSCRIPTO', '01'), (5, 'CONSUMIDOR FINAL', '05')");
        basConexiones::EjecutarDirecto("INSERT INTO AFIPProvincias (AFIPProvinciaId, Nombre, Codigo) VALUES (3, 'CORDOBA', '04')");
        // The code has three digits but CATEGORIA is two wide, so "03" is expected there and the
        // full "003" in CATEGO.
        crearCategoria(CategoriaPrueba("SOCIOS").columna("CategoriaId", 5).codigo("003"));
        basConexiones::EjecutarDirecto("INSERT INTO Bancos (BancoId, Nombre) VALUES ('011', 'NACION'), ('007', 'GALICIA')");
        // The first name is longer than the 25 characters of DEPARTAM, to show the cut.
        basConexiones::EjecutarDirecto("INSERT INTO ONCCAPartidos (ONCCAPartidoId, Nombre) VALUES "
                                       "(7, 'JUAREZ CELMAN DEPARTAMENTO DEL SUR'), (8, 'OTRO')");
        // Locality 1234 leads to province 14 and district 7, which the export pads to "01234",
        // "014" and "00007".
        basConexiones::EjecutarDirecto("INSERT INTO ONCCALocalidades (ONCCALocalidadId, Nombre, ONCCAProvinciaId, ONCCAPartidoId) "
                                       "VALUES (1234, 'LAS HIGUERAS', 14, 7), (99, 'OTRA', 2, 8)");
        // The values reach the edges of the export: name and street exceed their 40 and 30
        // characters, number 45 must become "0045", and the CPA has blanks around it. The leaving
        // date of 1 January 1900 counts as no date, so this party is exported as active.
        nuevo = crearCliente(ClientePrueba("PEREZ JUAN CARLOS DE LOS SANTOS DEL VALLE ALTO").nro(123).categoria(5)
                                 .columna("Calle", "AVENIDA DEL LIBERTADOR GENERAL SAN MARTIN").columna("Nro", 45)
                                 .columna("Localidad", "RIO CUARTO").columna("AFIPResponsableId", 1).columna("AFIPProvinciaId", 3)
                                 .columna("AFIPDocumentoId", 80).cuit("20-12345678-6").columna("FAlta", DiaFox(2020, 3, 2))
                                 .columna("FBaja", DiaFox(1900, 1, 1)).columna("GanFVtoInscripcion", DiaFox(2025, 6, 30))
                                 .columna("ONCCADerechoRegId", 2).columna("InscriptoRFOGL", 3).columna("CPA", " X5800ABC ")
                                 .columna("IngBrutosCondicionId", 2).columna("GanaciasCondicionId", 1));
        // This one has left, and has no bank account or establishment, so it covers the blank
        // results.
        existente = crearCliente(ClientePrueba("GOMEZ ANA").nro(124).categoria(5).columna("AFIPResponsableId", 5)
                                     .columna("IngBrutosAlicuota0", 1).baja(DiaFox(2023, 9, 30)));
        // Cuentas bancarias de la parte nueva: la de cereales va primero.
        crearFila("ClientesCtasBancarias", "ClienteCtaBancariaId",
                  {{"ClienteId", nuevo}, {"BancoId", "007"}, {"Sucursal", "0456"}, {"NroCuenta", "111"}, {"TipoCtaBancariaId", 2},
                   {"Cereales", 0}});
        // Inserted second on purpose: the fixed export must choose it for its Cereales mark and
        // not for its position, while the RelacionFox test gets the first one, "111" of GALICIA.
        crearFila("ClientesCtasBancarias", "ClienteCtaBancariaId",
                  {{"ClienteId", nuevo}, {"CBU", "0110123400000000000001"}, {"BancoId", "011"}, {"Sucursal", "1234"},
                   {"NroCuenta", "222"}, {"TipoCtaBancariaId", 1}, {"Cereales", 1}});
        // Establecimientos: el domicilio fiscal va primero.
        crearFila("ClientesCampos", "ClienteCampoId", {{"ClienteId", nuevo}, {"Nombre", "LA LOMA"}, {"ONCCALocalidadId", 99}, {"EsDomicilioFiscal", 0}});
        // Also inserted second, so insertion order alone would give locality 99 instead of 1234.
        crearFila("ClientesCampos", "ClienteCampoId", {{"ClienteId", nuevo}, {"Nombre", "EL BAJO"}, {"ONCCALocalidadId", 1234}, {"EsDomicilioFiscal", 1}});
    }
    /// La tabla de cuentas en una carpeta con letra de unidad, con la cuenta 124 ya cargada (con
    /// su código como lo deja la carpeta: con ceros o con blancos a la izquierda).
    QString Tabla(const QString& carpeta, const QString& codigo124) {
        // RutaLocal turns the path with a drive letter into a folder of the machine running the
        // tests, which has to be created first.
        const QString dir = basGeneral::RutaLocal(carpeta);
        QDir().mkpath(dir);
        TablaDbf t = TablaDbf::Crear(dir + "/MCTACLI.DBF", CamposCuentasFox());
        // Record 0 is account 124, with an old name and a balance of 500.25: the export should
        // replace the first and keep the second. It is saved before returning because the exports
        // open the file themselves.
        const qint64 r = t.Agregar();
        t.Escribir(r, "CODIGO", codigo124);
        t.Escribir(r, "NOMBRE", "GOMEZ A.");
        t.Escribir(r, "SALDO", "500.25");
        t.Grabar();
        return dir + "/MCTACLI.DBF";
    }
    // Takes the export as a pointer to member, so both installations share the same steps: read
    // the party by key, then export it. A failed ASSERT leaves only this helper and not the test
    // that called it.
    static void Exportar(qint64 id, void (clsClientes::*exportacion)()) {
        clsClientes c;
        ASSERT_TRUE(c.GetByKey(id));
        (c.*exportacion)();
    }

    qint64 nuevo = 0, existente = 0;
};

TEST_P(ExportacionFox, LosCamposFijosDeLaContabilidadAnterior) {
    // The path is stored with a trailing blank while the table is created under C:\FOX\CtaCte, so
    // the export has to trim it and add the subfolder. AbrirRs comes after the update so that it
    // works with the new path.
    basConexiones::EjecutarDirecto("UPDATE Parametros SET RutaFox = ?", {"C:\\FOX "});
    Sistema().AbrirRs();
    const QString archivo = Tabla("C:\\FOX\\CtaCte", "000124");
    Exportar(nuevo, &clsClientes::exportarfox);
    // Checked before the second export, which could add a notice of its own to the list.
    EXPECT_EQ(dialogos().Textos(), QStringList{"Operacion realizada con exito"});
    Exportar(existente, &clsClientes::exportarfox);

    const TablaDbf t = TablaDbf::Abrir(archivo);
    // Two exports and still two records: 124 was updated in place and only 123 was appended.
    ASSERT_EQ(t.Registros(), 2);
    // La cuenta nueva se agregó con los saldos en 0; la que estaba conserva los suyos.
    const qint64 r = t.Buscar("CODIGO", "000123");
    // Position 1, right after the record that Tabla loaded at 0.
    ASSERT_EQ(r, 1);
    // The date the export writes when there is none. It differs from a field never written, which
    // is read as a null QVariant, as FECHAAPER is below.
    const QDate vacia(1899, 12, 31);
    // Texts are cut to the field: the name stops at "VALL" after 40 characters and the street at
    // "GENERAL" after 30. The branch keeps its last three digits, "1234" giving "234". The account
    // goes to NCTACTE and leaves NAHORRO blank. INSINGBRU is "N" because this party lacks the rate
    // 0 mark.
    const std::pair<const char*, QVariant> esperados[] = {
        {"NOMBRE", "PEREZ JUAN CARLOS DE LOS SANTOS DEL VALL"}, {"DOMICILIO", "AVENIDA DEL LIBERTADOR GENERAL"},
        {"LOCALIDAD", "RIO CUARTO"}, {"NROCASA", "0045"}, {"TIPODOCU", "80"}, {"CUIT", "20-12345678-6"}, {"PROVINCIA", "04"},
        {"INSGANAN", "1"}, {"TIPORESP", "01"}, {"CATEGORIA", "03"}, {"EMAIL1", ""}, {"VTOGANAN", QDate(2025, 6, 30)},
        {"VTOINGBRU", vacia}, {"INSINGBRU", "N"}, {"INSREGPROD", "S"}, {"FECULTMOV", vacia}, {"FECAPER", QDate(2020, 3, 2)},
        {"FECBAJA", vacia}, {"POREXCLU", "0.00"}, {"VTOEXCLU", vacia}, {"VTOREGPROD", vacia}, {"FECULTINT", vacia},
        {"CBU", "0110123400000000000001"}, {"NCTACTE", "222"}, {"NAHORRO", ""}, {"NROSUCBCO", "234"}, {"NROBANCO", "011"},
        {"NOMBANCO", "NACION"}, {"BOLSACERE", "I"}, {"ONCCAPCIA", "014"}, {"ONCCALOCA", "01234"}, {"ONCCAPART", "00007"},
        {"DEPARTAM", "JUAREZ CELMAN DEPARTAMENT"}, {"SALDO", "0.00"}, {"SALDOAN", "0.00"}, {"SALDOVDO", "0.00"},
        {"SALDOVDOAN", "0.00"}, {"INTERESES", "0.00"},
        // La otra instalación no los escribe.
        {"FECHAAPER", QVariant()}, {"CPA", ""},
    };
    for (const auto& [campo, valor] : esperados) EXPECT_EQ(t.Valor(r, campo), valor) << campo;
    // La que estaba: sus campos nuevos y su saldo de antes; con la marca de alícuota 0, "S"; su baja.
    EXPECT_EQ(t.Valor(0, "NOMBRE"), QVariant("GOMEZ ANA"));
    EXPECT_EQ(t.Valor(0, "SALDO"), QVariant("500.25"));
    EXPECT_EQ(t.Valor(0, "INSINGBRU"), QVariant("S"));
    EXPECT_EQ(t.Valor(0, "FECBAJA"), QVariant(QDate(2023, 9, 30)));
    EXPECT_EQ(t.Valor(0, "TIPORESP"), QVariant("05"));
    // No number was given for this party, and the result is a bare "0", not padded like the "0045"
    // of the other one.
    EXPECT_EQ(t.Valor(0, "NROCASA"), QVariant("0"));
    EXPECT_EQ(t.Valor(0, "BOLSACERE"), QVariant(""));   // un blanco
    // With no establishment the province code stays blank instead of becoming "000".
    EXPECT_EQ(t.Valor(0, "ONCCAPCIA"), QVariant(""));

    // Con FoxDptoConCampo el partido va a ONCCADPTO (que esta tabla no tiene: nada se graba).
    Opciones::Activar("FoxDptoConCampo");
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The whole file is kept so that a partial write anywhere, header included, would show in the
    // comparison after the failed export.
    const QByteArray antes = f.readAll();
    f.close();
    clsClientes c;
    ASSERT_TRUE(c.GetByKey(nuevo));
    QString descripcion;
    // The export must raise an error that names the missing field; the description is captured for
    // the next check.
    NumeroDeError([&] { c.exportarfox(); }, nullptr, &descripcion);
    EXPECT_EQ(descripcion, "La tabla MCTACLI.DBF no tiene el campo onccadpto");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
}

TEST_P(ExportacionFox, LaOtraInstalacionBorraLaBajaYReindexaSinEsperar) {
    // Here the stored code has blanks on the left instead of zeros, and the export still has to
    // find account 124.
    const QString archivo = Tabla("z:\\", "  000124");
    // El comando de reindexación: avisa que empezó y termina un rato después.
    const QString empezo = carpeta() + "/empezo", termino = carpeta() + "/termino";
    const QString comando = carpeta() + "/reindex.sh";
    {
        // The script leaves one mark when it starts and another three seconds later, so the test
        // can tell whether the export waited for it.
        QFile s(comando);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write(QStringLiteral("#!/bin/sh\ntouch '%1'\nsleep 3\ntouch '%2'\n").arg(empezo, termino).toUtf8());
        // Closed before it is run: Linux refuses to execute a file that is still open for writing.
        s.close();
        s.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    FijarInstalacion("ComandoReindexar", comando);

    QElapsedTimer reloj;
    reloj.start();
    // The party that has left goes first, so its record at 0 is marked as deleted before 123 is
    // appended at 1.
    Exportar(existente, &clsClientes::exportarfoxQuintara);   // de baja: se borra
    Exportar(nuevo, &clsClientes::exportarfoxQuintara);
    // Waiting for the command even once would take at least 3000 ms, so staying under 2500 shows
    // that neither export did.
    EXPECT_LT(reloj.elapsed(), 2500);
    EXPECT_FALSE(QFile::exists(termino));
    // The command starts on its own time, so its first mark is awaited for up to 100 x 50 ms, 5
    // seconds.
    for (int i = 0; i < 100 && !QFile::exists(empezo); ++i) QThread::msleep(50);
    EXPECT_TRUE(QFile::exists(empezo));

    const TablaDbf t = TablaDbf::Abrir(archivo);
    // Deleting only marks the record: it still counts and keeps its position, so 123 is found at
    // 1.
    ASSERT_EQ(t.Registros(), 2);
    EXPECT_TRUE(t.Borrado(0));
    const qint64 r = t.Buscar("CODIGO", "000123");
    ASSERT_EQ(r, 1);
    const QDate vacia(1899, 12, 31);
    // The same party gives other values here: INSINGBRU is the condition key "2" instead of "N",
    // the joining date goes to FECHAAPER, the CPA is trimmed, and the bank and ONCCA fields stay
    // blank.
    const std::pair<const char*, QVariant> esperados[] = {
        {"TIPORESP", "01"}, {"CATEGORIA", "03"}, {"CATEGO", "003"}, {"VTOGANAN", QDate(2025, 6, 30)}, {"VTOINGBRU", vacia},
        {"INSINGBRU", "2"}, {"FECHAAPER", QDate(2020, 3, 2)}, {"FECHABAJA", vacia}, {"CPA", "X5800ABC"}, {"CBU", ""},
        {"NCTACTE", ""}, {"BOLSACERE", ""}, {"ONCCAPCIA", ""}, {"SALDO", "0.00"},
        {"FECAPER", QVariant()}, {"FECBAJA", QVariant()},   // los de la primera instalación
    };
    for (const auto& [campo, valor] : esperados) EXPECT_EQ(t.Valor(r, campo), valor) << campo;

    // Un dado de baja que no estaba no agrega nada; otra condición frente al IVA: "0" y la clave - 1.
    basConexiones::EjecutarDirecto("UPDATE Clientes SET AFIPResponsableId = 5, Baja = 0 WHERE ClienteId = ?", {existente});
    Exportar(existente, &clsClientes::exportarfoxQuintara);
    const TablaDbf otra = TablaDbf::Abrir(archivo);
    // Active again, 124 is appended as a third record at position 2; the deleted one is not
    // brought back.
    ASSERT_EQ(otra.Registros(), 3);
    // Key 5 minus 1 with a "0" in front gives "04", whereas the first installation writes the code
    // "05".
    EXPECT_EQ(otra.Valor(2, "TIPORESP"), QVariant("04"));
    for (int i = 0; i < 100 && !QFile::exists(termino); ++i) QThread::msleep(50);
}

// ---------------------------------------------------------------- RelacionFox

class RelacionFoxPrueba : public ExportacionFox {
protected:
    // The base SetUp goes first because the rows below refer to its parties, category and banks.
    // The table starts empty, with one field for each row of the relation, numbered 1 to 12.
    void SetUp() override {
        ExportacionFox::SetUp();
        const QString dir = basGeneral::RutaLocal("C:\\");
        QDir().mkpath(dir);
        archivo = dir + "/mctacli.dbf";
        TablaDbf::Crear(archivo, {{"CODIGO", 'C', 6}, {"NOMBRE", 'C', 20}, {"CATEG", 'C', 3}, {"ACTIVO", 'C', 1}, {"MARCA", 'C', 2},
                                  {"VACIO", 'C', 4}, {"FECHAV", 'D', 8}, {"BANCO", 'C', 3}, {"NROCTA", 'C', 8}, {"FALTA", 'D', 8},
                                  {"DOCU", 'C', 4}, {"EXTRA", 'N', 5}});
        // Orden, campo, columna, constante de alta, verdadero, falso, tabla por parte, tabla, campo, largo, formato.
        Fila(1, "CODIGO", "NroCtaCte", {}, {}, {}, {}, {}, {}, 6, "0");
        // Length 10 cuts the long name to "PEREZ JUAN", although the field has room for 20.
        Fila(2, "NOMBRE", "Nombre", {}, {}, {}, {}, {}, {}, 10, "x");
        // A lookup: the party's CategoriaId is searched in Categorias and its Codigo is exported,
        // "003".
        Fila(3, "CATEG", "Codigo", {}, {}, {}, {}, "Categorias", "CategoriaId", 3, {});
        // A 1 becomes "S", but a Null gives "0" and not the "N" of the false value.
        Fila(4, "ACTIVO", "calculaint", {}, "S", "N", {}, {}, {}, 1, {});
        // No source column, only the constant for new parties, written when mblnAlta is true.
        Fila(5, "MARCA", {}, "NU", {}, {}, {}, {}, {}, 2, {});
        // Neither column nor constant: a text field ends up blank, the date in the next row gets
        // the empty date, and the numeric EXTRA stays unwritten.
        Fila(6, "VACIO", {}, {}, {}, {}, {}, {}, {}, 4, "x");
        Fila(7, "FECHAV", {}, {}, {}, {}, {}, {}, {}, 8, {});
        // Two steps: the party's bank account gives BancoId "007", and Bancos gives "GALICIA", cut
        // to "GAL".
        Fila(8, "BANCO", "Nombre", {}, {}, {}, "ClientesCtasBancarias", "Bancos", "BancoId", 3, "x");
        // Format "0" pads with zeros up to the length, so "111" becomes "00000111"; a Null value
        // stays blank instead of turning into zeros.
        Fila(9, "NROCTA", "NroCuenta", {}, {}, {}, "ClientesCtasBancarias", {}, {}, 8, "0");
        Fila(10, "FALTA", "FAlta", {}, {}, {}, {}, {}, {}, 8, {});
        Fila(11, "DOCU", "AFIPDocumentoId", {}, {}, {}, {}, {}, {}, 4, "0");
        Fila(12, "EXTRA", {}, {}, {}, {}, {}, {}, {}, 5, {});
    }
    // The order is also the key, so a test can delete its row by number and find that number in
    // the error message. An empty argument is stored as Null.
    static void Fila(int orden, const QVariant& fox, const QVariant& sql, const QVariant& alta, const QVariant& verdadero,
                     const QVariant& falso, const QVariant& busqueda, const QVariant& tabla, const QVariant& campo, int largo,
                     const QVariant& formato) {
        crearFila("RelacionFox", "RelacionFoxId",
                  {{"RelacionFoxId", orden}, {"CAMPOFOX", fox}, {"campoSQL", sql}, {"VALORALTA", alta}, {"valorverdadero", verdadero},
                   {"valorfalse", falso}, {"TablaBusqueda", busqueda}, {"Tabla", tabla}, {"campo", campo}, {"Longitud", largo},
                   {"formato", formato}});
    }
    void ExportarPadron(qint64 id, bool alta) {
        clsClientes c;
        ASSERT_TRUE(c.GetByKey(id));
        // Set after GetByKey, because reading a party ends its state of being new.
        c.mblnAlta = alta;
        c.ExportarPadron();
    }
    QByteArray Bytes() const {
        QFile f(archivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString archivo;
};

TEST_P(RelacionFoxPrueba, LosCamposDeLaRelacion) {
    // Only the new party gets a value; the other keeps Null, so both results of ACTIVO are
    // covered.
    basConexiones::EjecutarDirecto("UPDATE Clientes SET calculaint = 1 WHERE ClienteId = ?", {nuevo});
    ExportarPadron(nuevo, true);
    // The account is not in the table yet, so it is appended even though the party is not marked
    // as new; its MARCA stays blank for that reason.
    ExportarPadron(existente, false);
    TablaDbf t = TablaDbf::Abrir(archivo);
    ASSERT_EQ(t.Registros(), 2);
    // EXTRA is expected as null, not 0, since nothing was written to it.
    const std::pair<const char*, QVariant> nueva[] = {
        {"CODIGO", "000123"}, {"NOMBRE", "PEREZ JUAN"}, {"CATEG", "003"}, {"ACTIVO", "S"}, {"MARCA", "NU"}, {"VACIO", ""},
        {"FECHAV", QDate(1899, 12, 31)}, {"BANCO", "GAL"}, {"NROCTA", "00000111"}, {"FALTA", QDate(2020, 3, 2)},
        {"DOCU", "0080"}, {"EXTRA", QVariant()},
    };
    for (const auto& [campo, valor] : nueva) EXPECT_EQ(t.Valor(0, campo), valor) << campo;
    // Sin datos (un lógico Null, una fecha Null, una parte sin cuentas bancarias, un código Null con
    // formato): 0, el 1 de las fechas, blancos.
    const std::pair<const char*, QVariant> otra[] = {
        {"CODIGO", "000124"}, {"ACTIVO", "0"}, {"MARCA", ""}, {"FALTA", QDate(1899, 12, 31)}, {"BANCO", ""}, {"NROCTA", ""},
        {"DOCU", ""},
    };
    for (const auto& [campo, valor] : otra) EXPECT_EQ(t.Valor(1, campo), valor) << campo;

    // La constante de las altas no se escribe sobre una parte que ya estaba.
    t.Escribir(0, "MARCA", "XX");
    // Saved first because the export opens the file again by itself and would not see a change
    // held in memory.
    t.Grabar();
    ExportarPadron(nuevo, false);
    EXPECT_EQ(TablaDbf::Abrir(archivo).Valor(0, "MARCA"), QVariant("XX"));
    EXPECT_EQ(TablaDbf::Abrir(archivo).Registros(), 2);
}

// Each case adds a row 20 that names a missing table or column. The export must stop with error 1
// and a message that quotes the name exactly as it was stored.
TEST_P(RelacionFoxPrueba, UnaFilaQueNombraLoQueElEsquemaNoTieneNoExportaNada) {
    // A good export first, so the file compared later already holds a record.
    ExportarPadron(nuevo, true);
    const QByteArray antes = Bytes();
    struct Caso {
        const char* nombre;
        QVariant sql, busqueda, tabla, campo;
        QString mensaje;
    };
    // Names are looked up whole in the schema, so a text with SQL in it is simply a table or
    // column that does not exist. With a lookup table, the source column is searched in that table
    // and not in Clientes.
    const Caso casos[] = {
        {"columna de la parte", "NoExiste", {}, {}, {}, "La fila 20 de RelacionFox nombra la columna NoExiste, que la tabla Clientes no tiene"},
        {"tabla", "Nombre", {}, "NoTabla", "Id", "La fila 20 de RelacionFox nombra la tabla NoTabla, que no existe"},
        {"tabla con SQL", "Nombre", {}, "Categorias WHERE 1 = 1 OR CategoriaId", "CategoriaId",
         "La fila 20 de RelacionFox nombra la tabla Categorias WHERE 1 = 1 OR CategoriaId, que no existe"},
        {"columna de la tabla", "Nombre; DROP TABLE Clientes", {}, "Categorias", "CategoriaId",
         "La fila 20 de RelacionFox nombra la columna Nombre; DROP TABLE Clientes, que la tabla Categorias no tiene"},
        {"campo de la tabla", "Codigo", {}, "Categorias", "Nada", "La fila 20 de RelacionFox nombra la columna Nada, que la tabla Categorias no tiene"},
        {"tabla por parte", "NroCuenta", "ClientesSociosX", {}, {}, "La fila 20 de RelacionFox nombra la tabla ClientesSociosX, que no existe"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Removes the row of the previous case, so each message comes from its own row; in the
        // first pass there is nothing to delete.
        basConexiones::EjecutarDirecto("DELETE FROM RelacionFox WHERE RelacionFoxId = 20");
        Fila(20, "EXTRA", c.sql, {}, {}, {}, c.busqueda, c.tabla, c.campo, 5, {});
        clsClientes cl;
        ASSERT_TRUE(cl.GetByKey(nuevo));
        QString descripcion;
        EXPECT_EQ(NumeroDeError([&] { cl.ExportarPadron(); }, nullptr, &descripcion), 1);
        EXPECT_EQ(descripcion, c.mensaje);
        EXPECT_EQ(Bytes(), antes);
    }
    // Both parties are still there, so the text with DROP TABLE was never run.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Clientes").toLongLong(), 2);
}

// Each class needs its own line: RelacionFoxPrueba inherits the data of ExportacionFox but not its
// tests.
ERP_INSTANCIAR_MOTORES(ExportacionFox);
ERP_INSTANCIAR_MOTORES(RelacionFoxPrueba);

} // namespace

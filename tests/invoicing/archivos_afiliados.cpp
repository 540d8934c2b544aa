// Los afiliados para la institución y para otros: la lista 559, el archivo de la agencia provincial,
// los dos libros (afiliados menores de 80 y planes con franjas de edad y cuotas) y los archivos de
// ancho fijo de la aseguradora (180) y de la asistencia al viajero (156), byte por byte.
#include "EntornoPrueba.h"
#include "LibroXlsxPrueba.h"
#include "PadronPrueba.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "invoicing/clsFacturador.h"
#include "reports/GrabadorReportes.h"
#include <QDir>
#include <QFile>

using namespace basConexiones;

namespace {

// A file that cannot be opened yields a marker text instead of an empty array, so a missing file
// shows up in the failed comparison and is not mistaken for an empty one.
QByteArray LeerAfiliadosPrueba(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no está)");
}

// Un campo del registro esperado: el texto completado con blancos hasta su ancho.
QByteArray C(const char* texto, int ancho) { return QByteArray(texto).leftJustified(ancho, ' '); }

// Sets up two active accounts, one cancelled account and members chosen to fall on either side of
// the age, list, document and cancellation filters. The tests activate the installation option of
// the export they run, answer its date prompt in advance where there is one, and compare the
// result with the rows created here. Changing a member in SetUp therefore alters the expected
// output of several tests at once.
class AfiliadosExportaciones : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        // The clock is fixed because results depend on it: list 559 prints 14/12/2026 as its issue
        // date and the agency file carries "diciembre" in its name.
        Entorno::SetReloj([] { return QDateTime(QDate(2026, 12, 14), QTime(10, 0)); });
        // The two sections are created one right after the other because the agency test works out
        // the second id as seccion1 + 1. A section inserted between them would break that
        // expectation.
        const qint64 s1 = crearFila("Secciones", "SeccionId", {{"Nombre", "CENTRO"}, {"GRUPOSECCION", 1}});
        const qint64 s3 = crearFila("Secciones", "SeccionId", {{"Nombre", "CAMPO"}, {"GRUPOSECCION", 3}});
        seccion1 = s1;
        for (const auto& [id, nombre] : std::vector<std::pair<int, const char*>>{{0, "TITULAR"}, {1, "CONYUGE"}, {2, "HIJO"}})
            crearFila("parentescos", "parentescoid", {{"parentescoid", id}, {"nombre", nombre}});
        // The locality is longer than the fields that receive it, so both fixed-width files must
        // cut it, and the blanks around Tel1 must be gone in the insurer's record.
        gomez = crearCliente(ClientePrueba("GOMEZ")
                                 .nro(100)
                                 .seccion(s1)
                                 .categoria(1)
                                 .columna("Baja", 0)
                                 .columna("Calle", "SAN MARTIN")
                                 .columna("Nro", 123)
                                 .columna("Localidad", "VILLA MARIA DEL RIO SECO DEPARTAMENTO TULUMBA")
                                 .columna("CodPostal", "5900")
                                 .columna("Tel1", " 0353 155 "));
        // This account has no street, postal code, locality or telephone, which exercises the
        // blank-filled fields of the fixed-width records.
        paz = crearCliente(ClientePrueba("PAZ").nro(200).seccion(s3).categoria(5).columna("Baja", 0));
        // The member of this cancelled account has SOPAFI 1 and a CUIT, yet is expected neither in
        // list 559 nor in the agency file: the cancellation of the account is enough to leave its
        // members out.
        const qint64 baja = crearCliente(ClientePrueba("BAJA").nro(300).seccion(s1).categoria(1).baja());
        // Document and CUIT carry hyphens on purpose. The agency file drops them from the CUIT and
        // the insurer's file from the document, while the assistance file keeps the document as
        // stored.
        socio(gomez, "GOMEZ CARLOS ALBERTO", 0, "12-345-678", "LE", 1, QDate(1947, 1, 10), "20-12345678-9", 1, "PLAN1");
        // Turns 80 on exactly 14/12/2026, the date the tests enter for the listing, so this member
        // falls just outside the book of those under 80.
        socio(gomez, "DE LA FUENTE MARIA", 1, "23456789", "DU", 2, QDate(1946, 12, 14), "27234567890", 1, "PLAN1");
        // No document, no CUIT and SOPAFI 0: absent from list 559 and the agency file, but still
        // counted as a member of PLAN1 in the book of plans.
        socio(gomez, "LI", 2, nullptr, nullptr, 1, QDate(2000, 12, 31), nullptr, 0, "PLAN1");
        // A cancelled member inside an active account, with SOPAFI 1 and a CUIT, so that its
        // absence from the outputs comes from the member's own cancellation.
        crearSocio(SocioPrueba(gomez, "GOMEZ VIEJO").baja(QDate(2025, 1, 1)).columna("CUIT", "20999999999").columna("SOPAFI", 1));
        socio(paz, "PAZ ANA", 0, "30111222", nullptr, 2, QDate(1942, 1, 20), "27301112223", 1, "PLAN2");
        // Born nineteen days before PAZ ANA, which puts the two on opposite sides of the
        // assistance age limit. Document 9999 is also one of those excluded in the insurer's test.
        socio(paz, "PAZ ANTONIO RAMON DE LAS MERCEDES CON UN NOMBRE MAS LARGO QUE SU CAMPO", 1, "9999", "DU", 1, QDate(1942, 1, 1), nullptr, 0,
              nullptr);
        socio(baja, "BAJA UNO", 0, "1", "DU", 1, QDate(1980, 1, 1), "20111111112", 1, nullptr);
    }
    // The clock and the options live outside the fixture object, so they are reset here; otherwise
    // the next test would inherit the fixed date and the activated exports.
    void TearDown() override {
        Entorno::SetReloj({});
        Opciones::Limpiar();
        PruebaConBase::TearDown();
    }
    // A null pointer is stored as SQL NULL, not as an empty text, so the exports meet truly
    // missing values. The entry date is the same for all members created here and reappears as
    // 20200115 in the assistance records.
    void socio(qint64 cliente, const char* nombre, int parentesco, const char* doc, const char* tipo, int sexo, const QDate& nacimiento,
               const char* cuit, int lista, const char* plan) {
        crearSocio(SocioPrueba(cliente, QString::fromUtf8(nombre))
                       .columna("parentescoid", parentesco)
                       .columna("NroDoc", doc ? QVariant(doc) : QVariant())
                       .columna("tdoafi", tipo ? QVariant(tipo) : QVariant())
                       .columna("sexoid", sexo)
                       .columna("fnaafi", QDateTime(nacimiento, QTime(0, 0)))
                       .columna("CUIT", cuit ? QVariant(cuit) : QVariant())
                       .columna("SOPAFI", lista)
                       .columna("reiafi", plan ? QVariant(plan) : QVariant())
                       .ingreso(QDate(2020, 1, 15)));
    }
    QString archivo(const QString& nombre) const { return QDir(carpeta()).filePath(nombre); }
    qint64 gomez = 0, paz = 0, seccion1 = 0;
};

TEST_P(AfiliadosExportaciones, ListaDeAfiliados559) {
    GrabadorReportes::Guardia g;
    clsFacturador().ListaAfiliados();
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 559);
    EXPECT_EQ(g->Pedidos[0].Valor("FECEMI_559")->toString(), "14/12/2026");
    // Counts accounts, not members: the three rows belong to accounts 100 and 200. Rows are
    // ordered by account and then by name.
    EXPECT_EQ(g->Pedidos[0].Valor("GRUPOS_559")->toLongLong(), 2);
    EXPECT_EQ(FilasTexto(g->Pedidos[0].Filas, {"nroctacte", "Titular", "nombre", "nrodoc", "fnaafi"}),
              (QStringList{"100|GOMEZ|DE LA FUENTE MARIA|23456789|14/12/1946", "100|GOMEZ|GOMEZ CARLOS ALBERTO|12-345-678|10/01/1947",
                           "200|PAZ|PAZ ANA|30111222|20/01/1942"}));
    EjecutarDirecto("UPDATE ClientesSocios SET SOPAFI = 0");
    clsFacturador().ListaAfiliados();
    // The size stays at 1 because the second call finds no rows and requests no report; the user
    // gets the message instead.
    EXPECT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(dialogos().Textos(), QStringList{"No existen datos"});
}

TEST_P(AfiliadosExportaciones, AgenciaConLaSeccionYElCuitYElMesEnElNombre) {
    // The trailing blank in the option belongs to the file name: "AGENCIA " plus "diciembre" gives
    // "AGENCIA diciembre.txt".
    Opciones::Activar("AfiliadosAgencia", {{"Archivo", "AGENCIA "}});
    clsFacturador().ExportarAfiliadosAgencia();
    const QByteArray s = QByteArray::number(seccion1).rightJustified(2, '0'), s3 = QByteArray::number(seccion1 + 1).rightJustified(2, '0');
    // Each line is the section id padded with zeros to two digits, a fixed 0 and the eleven digits
    // of the CUIT: 20-12345678-9 becomes 020123456789 after the section.
    EXPECT_EQ(LeerAfiliadosPrueba(archivo("AGENCIA diciembre.txt")), s + "020123456789\r\n" + s + "027234567890\r\n" + s3 + "027301112223\r\n");
    EXPECT_EQ(dialogos().Textos(), QStringList{"Se exportaron 3 afiliados correctamente!!!"});
    // Sin afiliados: el aviso y el archivo anterior queda.
    EjecutarDirecto("UPDATE ClientesSocios SET NOAPROSS = 1");
    clsFacturador().ExportarAfiliadosAgencia();
    EXPECT_EQ(dialogos().Textos().last(), "No hay registros para exportar!!");
    EXPECT_EQ(LeerAfiliadosPrueba(archivo("AGENCIA diciembre.txt")).count("\r\n"), 3);
}

TEST_P(AfiliadosExportaciones, LibroDeMenoresDe80YLibroDePlanesConSusLetras) {
    Opciones::Activar("AfiliadosPlanilla", {{"Libro", "AFILIADOS"}, {"Institucion", "MUTUAL DE PRUEBA"}});
    Opciones::Activar("AfiliadosPlanes", {{"Libro", "PLANES"}, {"Titulo", "LISTADO DE AFILIADOS DE LOS PLANES"}, {"Planes", "PLAN1, PLAN2"}});
    // Cancelar la fecha no hace nada; una fecha mala lo dice.
    dialogos().ResponderEntrada(QString(), false);
    clsFacturador().ExportarAfiliadosPlanilla();
    dialogos().ResponderEntrada("31/02/2026");
    clsFacturador().ExportarAfiliadosPlanilla();
    // The cancelled call leaves just its prompt, while the bad date leaves the prompt and the
    // warning, which makes three texts for two calls.
    EXPECT_EQ(dialogos().Textos(), (QStringList{"Ingrese fecha del listado con formato dd/mm/yyyy", "Ingrese fecha del listado con formato dd/mm/yyyy",
                                                "Fecha no válida."}));
    // 79 años entra, 80 no (días enteros / 365).
    dialogos().ResponderEntrada("14/12/2026");
    // Ages are whole days divided by 365, not birthdays. GOMEZ CARLOS has lived 29193 days, seven
    // short of 80 × 365 = 29200, and counts as 79; DE LA FUENTE has 29220 and counts as 80.
    clsFacturador().ExportarAfiliadosPlanilla();
    const QString hoja = QString::fromUtf8(ParteLibroXlsx(archivo("AFILIADOS122026.xlsx"), "xl/worksheets/sheet1.xml"));
    for (const char* t : {"MUTUAL DE PRUEBA", "MES: diciembre/2026", "APELLIDO Y NOMBRE", "CONDICIÓN", "GOMEZ CARLOS ALBERTO", "10/01/1947", "TITULAR", "LI", "HIJO"})
        EXPECT_TRUE(hoja.contains(QString::fromUtf8(t))) << t;
    for (const char* t : {"DE LA FUENTE", "PAZ ANA"}) EXPECT_FALSE(hoja.contains(QLatin1String(t))) << t;

    // Franjas por años de calendario; la cuota pura sin el 8,5 % ni el 10,5 %.
    EjecutarDirecto("INSERT INTO sv_clientesservicios (clienteid, categoriaid) VALUES (?, 15)", {gomez});
    // The movement gives the amounts of row 6: 200 less the 10 in Gravado leaves 190, and 190 /
    // 1.085 / 1.105 = 158.475..., written as 158.48. The age bands come from the three PLAN1
    // members of the account: LI falls in 20-29 and the other two are over 64.
    crearRenglonCtaCte(RenglonCtaCtePrueba(gomez).columna("NroAsiento", 21000005).columna("TipoComprobanteId", 26)
                           .columna("Fecha", QDateTime(QDate(2026, 12, 10), QTime(0, 0)))
                           .columna("Importe", QVariant::fromValue(Importe(200)))
                           .columna("Gravado", QVariant::fromValue(Importe(10))));
    dialogos().ResponderEntrada("14/12/2026");
    clsFacturador().ExportarAfiliadosPlanes();
    const QString planes = QString::fromUtf8(ParteLibroXlsx(archivo("PLANES122026.xlsx"), "xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(planes.contains("LISTADO DE AFILIADOS DE LOS PLANES"));
    EXPECT_TRUE(planes.contains("PERIODO: diciembre/2026"));
    // Fila 6: cuenta, nombre, plan, 3 cápitas, 0-19: 0, 20-29: 1, ..., >64: 2, directos 158.48, 0, 190, 10, 200.
    for (const char* c : {"<c r=\"A6\"><v>100</v></c>", "<c r=\"D6\"><v>3</v></c>", "<c r=\"E6\"><v>0</v></c>", "<c r=\"F6\"><v>1</v></c>",
                          "<c r=\"I6\"><v>2</v></c>", "<c r=\"J6\" s=\"1\"><v>158.48</v></c>", "<c r=\"K6\" s=\"1\"><v>0.00</v></c>",
                          "<c r=\"L6\" s=\"2\"><v>190.00</v></c>", "<c r=\"M6\" s=\"2\"><v>10.00</v></c>", "<c r=\"N6\" s=\"2\"><v>200.00</v></c>",
                          "<c r=\"J5\" s=\"1\" t=\"inlineStr\">", "<c r=\"N5\" s=\"2\" t=\"inlineStr\">"})
        EXPECT_TRUE(planes.contains(QLatin1String(c))) << c << "\n" << planes.toStdString();
    // Un mes sin cuotas no escribe el libro.
    dialogos().ResponderEntrada("14/11/2026");
    clsFacturador().ExportarAfiliadosPlanes();
    EXPECT_EQ(dialogos().Textos().last(), "No hay registros para exportar!!");
    EXPECT_FALSE(QFile::exists(archivo("PLANES112026.xlsx")));
    // Cells refer to a style by its index alone, so s="1" and s="2" say nothing about appearance.
    // The bold and red fonts have to be checked in the styles part of the book.
    const QString estilos = QString::fromUtf8(ParteLibroXlsx(archivo("PLANES122026.xlsx"), "xl/styles.xml"));
    EXPECT_TRUE(estilos.contains("<font><b/><sz val=\"11\"/>")) << estilos.toStdString();
    EXPECT_TRUE(estilos.contains("<font><color rgb=\"FFFF0000\"/>")) << estilos.toStdString();
}

// La cuota neta del libro de planes: pura / 1.085 / 1.105 redondeada una sola vez
// (120.45 / 1.198925 = 100.464999... pasaba por dos cocientes de cuatro decimales y daba 100.47).
TEST_P(AfiliadosExportaciones, LaCuotaNetaSeRedondeaUnaSolaVez) {
    Opciones::Activar("AfiliadosPlanes", {{"Libro", "PLANES"}, {"Titulo", "PLANES"}, {"Planes", "PLAN1"}});
    EjecutarDirecto("INSERT INTO sv_clientesservicios (clienteid, categoriaid) VALUES (?, 15)", {gomez});
    // 130.45 less the 10 in Gravado gives the pure fee of 120.45 expected in L6, from which J6 is
    // derived.
    crearRenglonCtaCte(RenglonCtaCtePrueba(gomez).columna("NroAsiento", 21000005).columna("TipoComprobanteId", 26)
                           .columna("Fecha", QDateTime(QDate(2026, 12, 10), QTime(0, 0)))
                           .columna("Importe", QVariant::fromValue(Importe::DesdeTexto("130.45")))
                           .columna("Gravado", QVariant::fromValue(Importe(10))));
    dialogos().ResponderEntrada("14/12/2026");
    clsFacturador().ExportarAfiliadosPlanes();
    const QString planes = QString::fromUtf8(ParteLibroXlsx(archivo("PLANES122026.xlsx"), "xl/worksheets/sheet1.xml"));
    // With an intermediate rounding, 120.45 / 1.085 would become 111.0138, then 111.0138 / 1.105
    // would become 100.4650 and finally 100.47. Dividing exactly and rounding at the end keeps
    // 100.46.
    EXPECT_TRUE(planes.contains(QLatin1String("<c r=\"J6\" s=\"1\"><v>100.46</v></c>"))) << planes.toStdString();
    EXPECT_TRUE(planes.contains(QLatin1String("<c r=\"L6\" s=\"2\"><v>120.45</v></c>"))) << planes.toStdString();
}

TEST_P(AfiliadosExportaciones, AseguradoraRegistrosDe180) {
    // The agreement number opens every record. The excluded documents are a comma-separated list
    // with a blank after the comma, and 9999 is what keeps PAZ ANTONIO out.
    Opciones::Activar("AfiliadosAseguradora", {{"Archivo", "ASEGURADORA.txt"}, {"Convenio", "12345678901"}, {"Excluidos", "9999, 1"}});
    // Un nombre de una palabra corta es el apellido solo; sin documento no va.
    EjecutarDirecto("UPDATE ClientesSocios SET NroDoc = '40111222' WHERE Nombre = 'LI'");
    crearSocio(SocioPrueba(paz, "SIN DOCUMENTO"));
    clsFacturador().ExportarAfiliadosAseguradora();
    // El apellido de dos palabras cuando la primera es corta; el excluido no va; la localidad larga
    // se corta.
    const QByteArray esperado = "12345678901" + C("LE", 3) + "12345678" + C("GOMEZ", 20) + C("CARLOS ALBERTO", 20) + "19470110" + "M" + C("S/D", 40) +
                                C("5900", 8) + "VILLA MARIA DEL RIO SECO DEPAR" + "X" + C("0353 155", 30) + "\r\n" + "12345678901" + C("DU", 3) + "23456789" +
                                C("DE LA", 20) + C("FUENTE MARIA", 20) + "19461214" + "F" + C("S/D", 40) + C("5900", 8) + "VILLA MARIA DEL RIO SECO DEPAR" + "X" +
                                C("0353 155", 30) + "\r\n" + "12345678901" + C("DU", 3) + "40111222" + C("LI", 20) + C("", 20) + "20001231" + "M" +
                                C("S/D", 40) + C("5900", 8) + "VILLA MARIA DEL RIO SECO DEPAR" + "X" + C("0353 155", 30) + "\r\n" + "12345678901" +
                                C("DU", 3) + "30111222" + C("PAZ", 20) + C("ANA", 20) + "19420120" + "F" +
                                C("S/D", 40) + C("", 8) + C("", 30) + "X" + C("", 30) + "\r\n";
    // The widths add up to 180: 11 + 3 + 8 + 20 + 20 + 8 + 1 + 40 + 8 + 30 + 1 + 30, with the line
    // break apart. PAZ ANA has no document type and goes out as DU, sex 1 and 2 become M and F,
    // and the street is written as S/D even for GOMEZ, who has one. LI appears despite SOPAFI 0,
    // so that mark does not filter this file.
    EXPECT_EQ(LeerAfiliadosPrueba(archivo("ASEGURADORA.txt")), esperado);
    EXPECT_EQ(dialogos().Textos(), QStringList{"Se exportaron 4 afiliados correctamente!!!"});
}

TEST_P(AfiliadosExportaciones, AsistenciaRegistrosDe156ConSuNumeroDeIntegrante) {
    // PAZ has no ledger entry in this test, so it is this option, holding its client id, that
    // brings the account into the file.
    Opciones::Activar("AfiliadosAsistencia", {{"Partes", QString::number(paz)}});
    for (const auto& [nro, concepto, nota] : std::vector<std::tuple<int, const char*, const char*>>{
             {30000001, "ASIST. VIAJERO", "CUOTA SOCIAL Y MUTUAL DICIEMBRE"}, {10000001, "VENTA", ""}})
        EjecutarDirecto("INSERT INTO Asientos (NroAsiento, Fecha, ClienteId, Concepto, NotaExplicativa, Debe, Haber) VALUES (?, ?, ?, ?, ?, 0, 50)",
                        {nro, QDateTime(QDate(2026, 12, 5), QTime(0, 0)), gomez, concepto, nota});
    dialogos().ResponderEntrada("14/12/2026");
    // The limit also works in days divided by 365. PAZ ANA has lived 31009 days, which gives 84,
    // while PAZ ANTONIO has 31028, past 85 × 365 = 31025, and is left out although his 85th
    // birthday has not come.
    clsFacturador().ExportarAfiliadosAsistencia();
    // 84 años entra, 85 no; el titular reinicia el número de integrante; la dirección larga se corta.
    const QByteArray dirGomez = "SAN MARTIN 123   VILLA MARIA DEL RIO SECO DEPARTAMENTO ", dirPaz = C("     CBA.", 55);
    // The widths add up to 156: 3 + 15 + 2 + 50 + 55 + 4 + 8 + 8 + 1 + 10. Text fields are filled
    // on the right, but the document is aligned to the right in ten positions: "12-345-678" fills
    // them exactly, "23456789" gets two blanks in front and a missing one leaves ten blanks.
    const QByteArray esperado = "139" + C("100", 15) + "00" + C("GOMEZ CARLOS ALBERTO", 50) + dirGomez + "5900" + "20200115" + "99991231" + "0" +
                                "12-345-678" + "\r\n" + "139" + C("100", 15) + "01" + C("DE LA FUENTE MARIA", 50) + dirGomez + "5900" + "20200115" +
                                "99991231" + "0" + "  23456789" + "\r\n" + "139" + C("100", 15) + "02" + C("LI", 50) + dirGomez + "5900" + "20200115" +
                                "99991231" + "0" + C("", 10) + "\r\n" + "139" + C("200", 15) + "00" + C("PAZ ANA", 50) + dirPaz + C("", 4) + "20200115" +
                                "99991231" + "0" + "  30111222" + "\r\n";
    EXPECT_EQ(LeerAfiliadosPrueba(archivo("139.txt")), esperado);
    EXPECT_EQ(dialogos().Textos().last(), "Se exportaron 4 afiliados correctamente!!!");
}

// TEST_P only declares the tests; they run once a parameter set is instantiated for the suite,
// which is done here.
ERP_INSTANCIAR_MOTORES(AfiliadosExportaciones);

} // namespace

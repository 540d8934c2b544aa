// Configuración guardada: lectura y grabación de valores, las preguntas de la ubicación de la
// base cuando faltan, los valores de la instalación con su archivo por omisión y los INI.
#include "arranque_soporte.h"
#include "core/sesion/basGeneral.h"
#include "core/principal/basDemostracion.h"
#include <QDir>
#include <QFile>
#include <QSettings>

using namespace arranque_prueba;

namespace {

// Exercises reading and saving of program settings: single values, the first-start questions,
// installation-wide values, Windows path translation and INI files. The fixture ties the store to
// the test folder and installs a clsSistema, so tests can write a file directly and then check
// what basGeneral reads back, or do the reverse. Two files matter, each named by its own
// environment variable: one for the program's own settings and one for the installation's. The
// second half drives the FRM_NoBase window directly, checking the title, text and Tag that the
// first-start questions depend on.
class ConfiguracionGuardada : public PruebaBase {
protected:
    void SetUp() override {
        PruebaBase::SetUp();
        UsarAlmacen(carpeta());
        SetSistema(std::make_unique<clsSistema>());
        Sistema().StrSistema = QStringLiteral("ERP");
    }
    // Undoes SetUp in reverse: the system object goes first, then the store, and the base fixture
    // last.
    void TearDown() override {
        SetSistema(nullptr);
        SoltarAlmacen();
        PruebaBase::TearDown();
    }
    // Writes straight to the file, bypassing FG_GrabarOpcion, so a test can plant a value
    // independently of the code it checks. The key is "section/name", as in "Rutas/Server". The
    // local QSettings is destroyed on return, which writes the value out before the next reader
    // opens the file.
    void Guardar(const QString& clave, const QString& valor) {
        QSettings s(qEnvironmentVariable(basGeneral::VariableConfiguracion), QSettings::IniFormat);
        s.setValue(clave, valor);
    }
};

TEST_F(ConfiguracionGuardada, UnValorFaltanteSeLeeVacioYUnoVacioNoSeGraba) {
    // Qt compares a null QString and an empty one as equal, so this accepts either form of "no
    // value".
    EXPECT_EQ(basGeneral::FG_BuscarOpcion("Rutas", "Server"), QString());
    EXPECT_EQ(basGeneral::FG_GrabarOpcion("Rutas", "Server", ""), QString());
    EXPECT_EQ(basGeneral::FG_GrabarOpcion("Rutas", "Server", "srv1"), QString("srv1"));
    EXPECT_EQ(basGeneral::FG_BuscarOpcion("Rutas", "Server"), QString("srv1"));
    // Queda en el archivo propio de la instalación, no en el almacén del usuario.
    QSettings s(qEnvironmentVariable(basGeneral::VariableConfiguracion), QSettings::IniFormat);
    EXPECT_EQ(s.value("Rutas/Server").toString(), QString("srv1"));
}

TEST_F(ConfiguracionGuardada, PrimerInicioPreguntaLosCincoValoresEnOrdenYLosGuarda) {
    // Answers are queued before the call, one button and text for each question expected, and are
    // used up in the order given.
    RespondedorNoBase r;
    r.Responder("CMD_Aceptar", "servidor");
    r.Responder("CMD_Aceptar", "Empresa");
    r.Responder("CMD_Aceptar", "");            // respuesta vacía: se guarda "0"
    r.Responder("CMD_Aceptar", "Seguridad");
    r.Responder("CMD_Aceptar", "usuario");
    ASSERT_TRUE(basGeneral::FG_BuscarConfiguracion());
    // The list is compared whole, so a question that is added, dropped or moved fails the test
    // even if the values still end up right.
    EXPECT_EQ(r.Preguntas(), QStringList({"Ingrese el Nombre del Servidor SQL",
                                          "Ingrese el Nombre de la Base de Datos",
                                          "Ingrese el Nombre de la Base de Datos de Contabilidad",
                                          "Ingrese el Nombre de la Base de Datos de Seguridad del Sistema",
                                          "Ingrese el Nombre del Usuario del Servidor SQL"}));
    for (const auto& v : r.Vistos()) {
        EXPECT_FALSE(v.buscarVisible);
        EXPECT_EQ(v.titulo, QString("Ubicación de Base de Datos"));
    }
    const clsSistema& s = Sistema();
    EXPECT_EQ(s.StrServer, QString("servidor"));
    EXPECT_EQ(s.strBase, QString("Empresa"));
    EXPECT_EQ(s.strBaseContabilidad, QString("0"));
    EXPECT_EQ(s.strBaseSistema, QString("Seguridad"));
    EXPECT_EQ(s.StrUser, QString("usuario"));
    EXPECT_EQ(s.strBaseCtaCte, QString());   // nunca se pregunta
    // The "0" also reaches the file. Since it is not empty, the next start finds a value for the
    // accounting database and has no reason to ask for it again.
    EXPECT_EQ(basGeneral::FG_BuscarOpcion("Rutas", "DataBaseContabilidad"), QString("0"));
    EXPECT_EQ(basGeneral::strAplicacionRegistro, QString("HKLM\\SOFTWARE\\Solvana\\ERP"));
}

TEST_F(ConfiguracionGuardada, SoloSePreguntaLoQueFaltaYLosBlancosNoFaltan) {
    // Three blanks count as a value: the server is not asked for, and below it comes back
    // untrimmed.
    Guardar("Rutas/Server", "   ");
    Guardar("Rutas/DataBase", "Empresa");
    Guardar("Rutas/DataBaseContabilidad", "Conta");
    // This value is not among the questions, yet it is loaded into strBaseCtaCte when the file has
    // it. With four values stored, only the security database and the user remain to be asked.
    Guardar("Rutas/DataBaseCtaCte", "CtaCte");
    RespondedorNoBase r;
    r.Responder("CMD_Aceptar", "Seguridad");
    r.Responder("CMD_Aceptar", "usuario");
    ASSERT_TRUE(basGeneral::FG_BuscarConfiguracion());
    EXPECT_EQ(r.Preguntas(), QStringList({"Ingrese el Nombre de la Base de Datos de Seguridad del Sistema",
                                          "Ingrese el Nombre del Usuario del Servidor SQL"}));
    EXPECT_EQ(Sistema().StrServer, QString("   "));
    EXPECT_EQ(Sistema().strBaseCtaCte, QString("CtaCte"));
}

TEST_F(ConfiguracionGuardada, IgnorarOCancelarRechazanSinGuardar) {
    // Both rounds share one store, so the second also relies on the first having saved nothing.
    // The text "algo" is supplied with each button to show that it is discarded, and a count of
    // one question shows that the first refusal ends the whole sequence.
    for (const char* boton : {"CMD_Ignorar", "CMD_Cancelar"}) {
        SCOPED_TRACE(boton);
        RespondedorNoBase r;
        r.Responder(boton, "algo");
        EXPECT_FALSE(basGeneral::FG_BuscarConfiguracion());
        EXPECT_EQ(r.Preguntas().size(), 1);
        EXPECT_EQ(basGeneral::FG_BuscarOpcion("Rutas", "Server"), QString());
        EXPECT_TRUE(dialogos().Mostrados().empty());   // un rechazo no muestra mensajes
    }
}

TEST_F(ConfiguracionGuardada, LosValoresDeLaInstalacionVienenSoloDeLaInstalacion) {
    // Un usuario del equipo escribe en su propia configuración las claves maestras, la clave
    // pública de las actualizaciones y el motor: nada de eso cambia la instalación.
    const char* claves[] = {"ClaveMaestraSupervisor", "ClaveOperaciones", "ClavePublicaActualizacion", "Motor",
                            "ClaveConexion"};
    for (const char* c : claves) Guardar(QStringLiteral("Instalacion/") + c, "del-usuario");
    // The installation file has no Motor yet, so the default passed in is returned even though the
    // user's file says "del-usuario".
    EXPECT_EQ(basGeneral::OpcionInstalacion("Motor", "SQLite"), QString("SQLite"));
    {
        // The inner block destroys this QSettings before the checks, so its values are on disk
        // when OpcionInstalacion reads them.
        QSettings d(qEnvironmentVariable(basGeneral::VariableConfiguracionSistema), QSettings::IniFormat);
        for (const char* c : claves) d.setValue(QStringLiteral("Instalacion/") + c, QStringLiteral("instalacion-") + c);
    }
    for (const char* c : claves) EXPECT_EQ(basGeneral::OpcionInstalacion(c), QStringLiteral("instalacion-") + c) << c;
    EXPECT_EQ(basGeneral::OpcionInstalacion("NoExiste", "x"), QString("x"));
}

TEST_F(ConfiguracionGuardada, ElArchivoDeLaVariableGanaAlDelSistemaYAlDelUsuario) {
    // La configuración del usuario sin archivo propio (como en un equipo real) lee también el
    // archivo del sistema: las carpetas de los dos se apuntan a la prueba.
    const QString usuario = carpeta() + "/usuario", sistema = carpeta() + "/xdg";
    // setPath acts on the whole process and does not affect QSettings objects that already exist,
    // so both calls come before the ones built below.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, usuario);
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, sistema);
    qunsetenv(basGeneral::VariableConfiguracion);
    // The destructor puts the folders back however the test ends. It uses fixed paths because
    // QSettings offers no way to ask for the previous ones.
    struct Restaurar {
        ~Restaurar() {
            QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QDir::homePath() + "/.config");
            QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("/etc/xdg"));
        }
    } restaurar;
    // Each file gets a different engine, so the value read tells which file won. The temporaries
    // are destroyed at the end of their statements, which saves them before the first read.
    QSettings(QSettings::IniFormat, QSettings::SystemScope, "Solvana", "ERP").setValue("Instalacion/Motor", "SQLite");
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Solvana", "ERP").setValue("Instalacion/Motor", "Otro");
    QSettings(qEnvironmentVariable(basGeneral::VariableConfiguracionSistema), QSettings::IniFormat)
        .setValue("Instalacion/Motor", "PostgreSQL");
    EXPECT_EQ(basGeneral::OpcionInstalacion("Motor"), QString("PostgreSQL"));
    // Sin la variable, el archivo del sistema; nunca el del usuario.
    qunsetenv(basGeneral::VariableConfiguracionSistema);
    EXPECT_EQ(basGeneral::ArchivoConfiguracionSistema(), sistema + "/Solvana/ERP.ini");
    EXPECT_EQ(basGeneral::OpcionInstalacion("Motor"), QString("SQLite"));
    // La clave de demostración sí puede ser del usuario: solo abre la empresa de demostración.
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Solvana", "ERP").setValue("Instalacion/ClaveDemostracion", "demo");
    EXPECT_EQ(basDemostracion::ClaveDemostracion(), QString("demo"));
}

TEST_F(ConfiguracionGuardada, RutasDeWindowsVanALaCarpetaDeDatosOALaDeCadaUnidad) {
    const QString datos = basGeneral::AppPath();
    EXPECT_EQ(basGeneral::RutaLocal("ExportarPDF\\123_012024.pdf"), datos + "/ExportarPDF/123_012024.pdf");
    // The drive letter becomes an upper-case folder under "unidades", so "c:" and "C:" lead to the
    // same place.
    EXPECT_EQ(basGeneral::RutaLocal("c:\\Sistema\\Errores.log"), datos + "/unidades/C/Sistema/Errores.log");
    // A Unidad_ setting replaces the default folder of that drive: P: now maps to "copias", and
    // the rest of the path is kept beneath it.
    QSettings(qEnvironmentVariable(basGeneral::VariableConfiguracionSistema), QSettings::IniFormat)
        .setValue("Instalacion/Unidad_P", carpeta() + "/copias");
    EXPECT_EQ(basGeneral::RutaLocal("P:\\BackUp\\Back_Empresa_1012024.BAK"), carpeta() + "/copias/BackUp/Back_Empresa_1012024.BAK");
    // Nada se escapa de la carpeta asignada.
    EXPECT_EQ(basGeneral::RutaLocal("c:\\..\\..\\etc\\passwd"), datos + "/unidades/C/etc/passwd");
    // Leading ".." steps are dropped instead of climbing, so two of them followed by x.txt give
    // x.txt in the data folder.
    EXPECT_EQ(basGeneral::RutaLocal("..\\..\\x.txt"), datos + "/x.txt");
}

TEST_F(ConfiguracionGuardada, ArchivosIniPorSeccionYClave) {
    const QString f = carpeta() + "/ConfigGral.ini";
    EXPECT_EQ(basGeneral::IniGet(f, "General", "Clave", "defecto"), QString("defecto"));
    // An absent file gives no list at all, which callers must tell apart from a list before
    // dereferencing it.
    EXPECT_FALSE(basGeneral::IniGetSections(f).has_value());
    basGeneral::IniWrite(f, "General", "Impresora", "  Epson");
    basGeneral::IniWrite(f, "General", "Copias", "2");
    basGeneral::IniWrite(f, "Otra", "X", "1");
    basGeneral::IniWrite(f, "general", "impresora", "HP");   // secciones y claves sin mayúsculas
    EXPECT_EQ(basGeneral::IniGet(f, "GENERAL", "Impresora", ""), QString("HP"));
    EXPECT_EQ(*basGeneral::IniGetSections(f), QStringList({"General", "Otra"}));
    // Keys and values alternate in one flat list. Rewriting as "impresora" replaced the value but
    // kept the first spelling and position, so Impresora still comes before Copias.
    EXPECT_EQ(*basGeneral::IniGetSection(f, "General"), QStringList({"Impresora", "HP", "Copias", "2"}));
    basGeneral::IniDelete(f, "General", "Copias");
    EXPECT_EQ(basGeneral::IniGet(f, "General", "Copias", "no"), QString("no"));
    // Without a key, the whole section is deleted.
    basGeneral::IniDelete(f, "General");
    EXPECT_EQ(*basGeneral::IniGetSections(f), QStringList({"Otra"}));
    basGeneral::IniWrite(f, "Vacia", "k", "v");
    // Removing the last key leaves the section reading as absent, not as an empty list.
    basGeneral::IniDelete(f, "Vacia", "k");
    EXPECT_FALSE(basGeneral::IniGetSection(f, "Vacia").has_value());
    basGeneral::IniWrite(f, "Largo", "k", QString(300, 'x'));
    // Of the 300 characters written, 254 come back: longer values are cut without an error.
    EXPECT_EQ(basGeneral::IniGet(f, "Largo", "k", "").size(), 254);
}

} // namespace

namespace {

class VentanaNoBase : public PruebaBase {};

TEST_F(VentanaNoBase, BotonesYBusquedaSegunElTipo) {
    // The type goes in through Tag, and the last two fields are the file picked and the text
    // expected. "mdb" keeps the full path, while the folder types keep it up to the last slash:
    // "/datos/fotos/a.jpg" gives "/datos/fotos/".
    struct Caso { const char* tipo; const char* titulo; const char* elegido; const char* respuesta; };
    const Caso casos[] = {
        {"mdb", "Busqueda de Archivos de Base de Datos", "/datos/base.mdb", "/datos/base.mdb"},
        {"img", "Busqueda de Carpeta de Imagenes", "/datos/fotos/a.jpg", "/datos/fotos/"},
        {"pub", "Busqueda de Carpeta de Publicidad", "/datos/pub/b.png", "/datos/pub/"},
        {"sis", "Ubicación de Base de Datos", "/datos/sis/c.txt", "/datos/sis/"},
        {"dbf", "Ubicación de Base de Datos", "/x/y.dbf", "previo"},   // no busca nada
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        FRM_NoBase f;
        // Tag must be set before PrepararTipo, which picks the title from it.
        f.Tag = c.tipo;
        f.PrepararTipo();
        EXPECT_EQ(f.windowTitle(), QString(c.titulo));
        // A known text makes a search that does nothing visible: for "dbf" it must still be there
        // after the click.
        f.TXT_Path->setText("previo");
        dialogos().ResponderArchivo(c.elegido);
        f.CMD_Buscar->click();
        EXPECT_EQ(f.TXT_Path->text(), QString(c.respuesta));
        // Resets the script, because a row that does not search leaves its answer unused and the
        // next row could pick it up.
        dialogos() = Dialogos::Guionado();
    }
    EXPECT_EQ(FRM_NoBase().TXT_Path->maxLength(), 128);
}

// Tag carries the question type in and the outcome out: "1" for accept, "2" for ignore, empty for
// cancel. Accepting an empty text turns it into "0", which is where the first-start test gets its
// value, and the other two buttons clear the text.
TEST_F(VentanaNoBase, CadaBotonDejaSuRespuestaEnTag) {
    struct Caso { const char* boton; const char* texto; const char* tag; const char* queda; };
    const Caso casos[] = {
        {"CMD_Aceptar", "srv", "1", "srv"}, {"CMD_Aceptar", "", "1", "0"},
        {"CMD_Ignorar", "srv", "2", ""}, {"CMD_Cancelar", "srv", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.boton);
        FRM_NoBase f;
        f.Tag = "SQL";
        // The window has to be shown first, or the final check that it is hidden would prove
        // nothing.
        f.show();
        f.TXT_Path->setText(c.texto);
        f.findChild<QPushButton*>(c.boton)->click();
        EXPECT_EQ(f.Tag, QString(c.tag));
        EXPECT_EQ(f.TXT_Path->text(), QString(c.queda));
        EXPECT_FALSE(f.isVisible());
    }
}

} // namespace

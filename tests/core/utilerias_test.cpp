// Ventana de utilerías: el cuadro de comandos, las ventanas por nombre, el aspecto, la
// actualización firmada por la WEB, el estado del servicio de la AFIP y los comandos de
// mantenimiento del facturador.
#include "EntornoPrueba.h"
#include "core/base/Entorno.h"
#include "core/datos/Esquema.h"
#include "core/principal/FrmUtilerias.h"
#include "core/sesion/Globales.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/clsFacturador.h"
#include "ServidorWebPrueba.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <sodium.h>

using namespace basConexiones;

// Registers two plain widgets as windows. Each takes its registered name as objectName, which is
// what abiertas() counts by. One of them is left out of permitidas, to play the window the user
// has no right to.
ERP_REGISTRAR {
    for (const char* n : {"FrmPruebaUtilerias", "FrmPruebaSinDerecho"})
        Registro::Ventanas().Registrar(QString::fromLatin1(n), [n] {
            auto* w = new QWidget;
            w->setObjectName(QString::fromLatin1(n));
            return w;
        });
}

namespace {

void Instalacion(const QString& clave, const QString& valor) {
    FijarInstalacion(clave, valor);
}

// Reads the configuration file through its own QSettings, so the tests check what was stored and
// not what the form remembers. A key never written gives an invalid QVariant, which tells "not
// saved" from "saved empty".
QVariant Guardado(const QString& clave) {
    return QSettings(qEnvironmentVariable("ERP_CONFIG"), QSettings::IniFormat).value(clave);
}

// Walks from the newest entry to the oldest and skips what is not a message, such as file choosers
// and input prompts. The pointer leads into the list kept by d, so it has to be asked for again
// after another action or a Limpiar().
const Dialogos::Guionado::Mostrado* UltimoMensaje(const Dialogos::Guionado& d) {
    for (auto it = d.Mostrados().rbegin(); it != d.Mostrados().rend(); ++it)
        if (it->tipo == QLatin1String("mensaje")) return &*it;
    return nullptr;
}

// With no message shown it gives an empty string, so a startsWith or contains check fails normally
// instead of following a null pointer.
QString TextoUltimo(const Dialogos::Guionado& d) {
    const auto* m = UltimoMensaje(d);
    return m ? m->texto : QString();
}

// ---------------------------------------------------------------- ventana y ventanas por nombre

class UtileriasVentana : public PruebaBase {
protected:
    // Plays the part of the main window: an MDI area plus an opener that notes each requested name
    // in pedidas and returns nullptr for those outside permitidas. Tests can thus tell "was never
    // asked for" from "was asked for and denied". The opener captures this, so it must not outlive
    // the fixture.
    void SetUp() override {
        PruebaBase::SetUp();
        principal = std::make_unique<QMainWindow>();
        principal->setObjectName(QStringLiteral("MDIMenu"));
        area = new QMdiArea;
        principal->setCentralWidget(area);
        principal->show();
        // Lo que hará la ventana principal: abrir solo lo que el usuario tiene permitido.
        FrmUtilerias::SetAbrirVentanaAutorizada([this](const QString& nombre) -> QWidget* {
            pedidas << nombre;
            if (!permitidas.contains(nombre)) return nullptr;
            // The result of Buscar is used at once, so each name in permitidas has to be
            // registered before it is requested.
            QWidget* w = (*Registro::Ventanas().Buscar(nombre))();
            w->setAttribute(Qt::WA_DeleteOnClose);
            area->addSubWindow(w)->show();
            return w;
        });
    }
    // The callbacks are cleared first because they are static and point into this fixture or into
    // a test's local variables. The main window goes next and takes the area and its subwindows
    // with it; the base class closes last.
    void TearDown() override {
        FrmUtilerias::SetAbrirVentanaAutorizada({});
        FrmUtilerias::SetCambiarAspecto({});
        principal.reset();
        SetSistema(nullptr);
        PruebaBase::TearDown();
    }
    // Counts open subwindows by the objectName of the widget inside, so two copies of the same
    // window would give 2.
    int abiertas(const QString& nombre) const {
        int n = 0;
        for (QMdiSubWindow* s : area->subWindowList())
            if (s->widget() && s->widget()->objectName() == nombre) ++n;
        return n;
    }
    void ejecutar(FrmUtilerias& f, const QString& texto) {
        f.Text1->setText(texto);
        f.Command1->click();
    }

    std::unique_ptr<QMainWindow> principal;
    QMdiArea* area = nullptr;
    QStringList permitidas{QStringLiteral("FrmPruebaUtilerias")};
    QStringList pedidas;
};

// The tool list is compared whole, so an item that is missing, added or moved fails the test.
// Other tests choose tools by these exact texts.
TEST_F(UtileriasVentana, LaVentanaTraeSusHerramientasEnOrden) {
    FrmUtilerias f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Utilerías"));
    QStringList items;
    for (int i = 0; i < f.CmbForms->count(); ++i) items << f.CmbForms->itemText(i);
    EXPECT_EQ(items, QStringList({"Reportes y Listados", "Copia de Seguridad (BackUp)", "Ejecutar Actualizaciones",
                                  "Registrar OCX", "Parametros Facturador", "Cambiar Skin", "Comandos para Ejecutar",
                                  "Actualizar Sistema por la WEB", "Asistencia Remota", "Acerca de..."}));
    EXPECT_EQ(f.Command1->text(), QStringLiteral("Ejecutar"));
    EXPECT_EQ(f.Command2->text(), QStringLiteral("Salir"));
    ASSERT_TRUE(Registro::Ventanas().Existe(QStringLiteral("FrmUtilerias")));
}

TEST_F(UtileriasVentana, ElNombreEnMinusculasAbreLaVentanaYUnSegundoEjecutarLaTraeSinAbrirOtra) {
    FrmUtilerias f;
    // Spaces around the name and lower case are part of the case, and Return in the text box has
    // to act like the Ejecutar button.
    f.Text1->setText(QStringLiteral("  frmpruebautilerias "));
    QTest::keyClick(f.Text1, Qt::Key_Return);
    EXPECT_EQ(abiertas(QStringLiteral("FrmPruebaUtilerias")), 1);
    // La ventana principal recibe el nombre con el que está registrada la ventana.
    EXPECT_EQ(pedidas, QStringList{QStringLiteral("FrmPruebaUtilerias")});
    // The second run uses yet another spelling. The count in pedidas stays at 1, which shows that
    // the open window is found before the opener is asked.
    ejecutar(f, QStringLiteral("FRMPRUEBAUTILERIAS"));
    EXPECT_EQ(abiertas(QStringLiteral("FrmPruebaUtilerias")), 1);
    EXPECT_EQ(pedidas.size(), 1);
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

TEST_F(UtileriasVentana, UnNombreSinVentanaAvisaYUnaVentanaSinDerechoNoSeAbre) {
    FrmUtilerias f;
    // A name outside the registry is refused with a message before the opener is reached, hence
    // the empty pedidas.
    ejecutar(f, QStringLiteral("FrmQueNoExiste"));
    EXPECT_TRUE(TextoUltimo(dialogos()).startsWith(QStringLiteral("No existe Formulario ... 424 - ")))
        << TextoUltimo(dialogos()).toStdString();
    EXPECT_TRUE(pedidas.isEmpty());

    dialogos().Limpiar();
    // This window is registered, so the request does reach the opener, which denies it. The form
    // then stays silent: no subwindow and no message.
    ejecutar(f, QStringLiteral("FrmPruebaSinDerecho"));
    EXPECT_EQ(pedidas, QStringList{QStringLiteral("FrmPruebaSinDerecho")});
    EXPECT_EQ(area->subWindowList().size(), 0);
    EXPECT_TRUE(dialogos().Mostrados().empty());

    // Sin la ventana principal no hay control de derechos: no se abre nada.
    FrmUtilerias::SetAbrirVentanaAutorizada({});
    ejecutar(f, QStringLiteral("FrmPruebaUtilerias"));
    EXPECT_EQ(area->subWindowList().size(), 0);
}

TEST_F(UtileriasVentana, MuestraFormaSoloConTipoFYConElTemaDeEnlace) {
    // Type "R" gives nullptr without asking the opener, while "f" in lower case and the full word
    // "Formulario" below both count as a form.
    EXPECT_EQ(FrmUtilerias::MuestraForma(QStringLiteral("FrmPruebaUtilerias"), true, QStringLiteral("R")), nullptr);
    EXPECT_TRUE(pedidas.isEmpty());
    QWidget* w = FrmUtilerias::MuestraForma(QStringLiteral("FrmPruebaUtilerias"), true, QStringLiteral("f"), QStringLiteral("7"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->property("LinkTopic").toString(), QStringLiteral("7"));
    // Sin parámetro, su lugar entre las ventanas abiertas.
    QWidget* otra = FrmUtilerias::MuestraForma(QStringLiteral("FrmPruebaUtilerias"), true, QStringLiteral("Formulario"));
    // The window that was already open is returned, but its LinkTopic is written again: the "7" of
    // the first call gives way to its index in VentanasAbiertas().
    EXPECT_EQ(otra, w);
    EXPECT_EQ(w->property("LinkTopic").toString(), QString::number(FrmUtilerias::VentanasAbiertas().indexOf(w)));
}

TEST_F(UtileriasVentana, CambiarSkinCanceladoNoGrabaYElegidoSeAplicaYSeGuarda) {
    QStringList aplicados;
    FrmUtilerias::SetCambiarAspecto([&](const QString& a) { aplicados << a; });
    FrmUtilerias f;
    f.CmbForms->setCurrentText(QStringLiteral("Cambiar Skin"));
    // An empty path is what the form receives when the file chooser is cancelled.
    dialogos().ResponderArchivo(QString());
    f.Command1->click();
    EXPECT_EQ(aplicados, QStringList{QString()});   // vuelve a aplicar el actual
    EXPECT_FALSE(Guardado(QStringLiteral("Rutas/Skin")).isValid());

    const QString archivo = carpeta() + QStringLiteral("/azul.skn");
    dialogos().ResponderArchivo(archivo);
    f.Command1->click();
    EXPECT_EQ(aplicados.last(), archivo);
    EXPECT_EQ(Guardado(QStringLiteral("Rutas/Skin")).toString(), archivo);
    // The scripted dialogs record file choosers too, and opciones carries the file filter that was
    // offered.
    const auto& archivos = dialogos().Mostrados();
    EXPECT_TRUE(archivos.back().opciones.contains(QStringLiteral("*.skn")));
}

TEST_F(UtileriasVentana, SinLaVentanaPrincipalElAspectoSeAplicaDirecto) {
    const QString archivo = carpeta() + QStringLiteral("/rojo.skn");
    {
        // The inner block closes the file before the form opens it, so the style text is already
        // on disk.
        QFile a(archivo);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write("QMdiArea { background: #800000; }");
    }
    // No SetCambiarAspecto callback is set in this test, so the form itself must read the file and
    // put its text in the main window's style sheet, as well as save the path.
    FrmUtilerias f;
    f.CmbForms->setCurrentText(QStringLiteral("Cambiar Skin"));
    dialogos().ResponderArchivo(archivo);
    f.Command1->click();
    EXPECT_EQ(principal->styleSheet(), QStringLiteral("QMdiArea { background: #800000; }"));
    EXPECT_EQ(Guardado(QStringLiteral("Rutas/Skin")).toString(), archivo);
}

TEST_F(UtileriasVentana, LasHerramientasSinProcesoPropioAbrenSuVentanaAvisanONoHacenNada) {
    // Los Parametros se piden por la apertura con derechos (la ventana principal controla su ítem).
    permitidas << QStringLiteral("FrmComandos");
    FrmUtilerias f;
    struct Caso {
        const char* herramienta;
        const char* ventana;   // la que pide abrir (con los derechos de la ventana principal)
        const char* mensaje;   // el aviso que muestra
    };
    // A nullptr in either column means that nothing of that kind may appear. The last two tools
    // therefore have to open no window and show no message.
    const Caso casos[] = {
        {"Parametros Facturador", "FrmParametros", nullptr},
        {"Comandos para Ejecutar", "FrmComandos", nullptr},
        {"Registrar OCX", nullptr, "Este sistema no usa componentes OCX: no hace falta registrar ninguno."},
        {"Asistencia Remota", nullptr, nullptr},
        {"Acerca de...", nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.herramienta);
        // Both records are emptied for each tool because the checks compare complete lists;
        // leftovers from the previous case would make them fail.
        pedidas.clear();
        dialogos().Limpiar();
        f.CmbForms->setCurrentText(QString::fromUtf8(c.herramienta));
        f.Command1->click();
        EXPECT_EQ(pedidas, c.ventana ? QStringList{QString::fromLatin1(c.ventana)} : QStringList());
        EXPECT_EQ(dialogos().Textos(), c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList());
    }
    // FrmParametros was requested as well, but it is not in permitidas, so FrmComandos is the one
    // that ends up open.
    EXPECT_EQ(abiertas(QStringLiteral("FrmComandos")), 1);
}

// ---------------------------------------------------------------- servicio de la AFIP

QByteArray RespuestaDummy(const char* app, const char* db, const char* auth) {
    // Builds the SOAP reply with the three server states. The arguments go in without escaping,
    // which lets a later test pass "&ok;" and have it act as an entity reference.
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                      "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><FEDummyResponse "
                      "xmlns=\"http://ar.gov.afip.dif.FEV1/\"><FEDummyResult><AppServer>") +
           app + "</AppServer><DbServer>" + db + "</DbServer><AuthServer>" + auth +
           "</AuthServer></FEDummyResult></FEDummyResponse></soap:Body></soap:Envelope>";
}

TEST_F(UtileriasVentana, AfipConsultaElEstadoEnLaDireccionQueEligeLaInstalacion) {
    ServidorWebPrueba servidor(carpeta());
    ASSERT_TRUE(servidor.Listo());
    servidor.Responder("/homo/service.asmx", {200, RespuestaDummy("OK", "OK", "OK")});
    servidor.Responder("/prod/service.asmx", {200, RespuestaDummy("OK", "ERROR", "OK")});
    Instalacion(QStringLiteral("AfipUrlHomologacion"), servidor.Url(QStringLiteral("/homo/service.asmx")));
    Instalacion(QStringLiteral("AfipUrlProduccion"), servidor.Url(QStringLiteral("/prod/service.asmx")));
    Instalacion(QStringLiteral("ArchivoCAAfip"), servidor.Certificado());

    FrmUtilerias f;
    // AfipEntorno has not been set yet, and the request goes to the homologation address. The
    // leading space and the lower case must not matter.
    ejecutar(f, QStringLiteral(" afip"));
    const auto* m = UltimoMensaje(dialogos());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->texto, QStringLiteral("Servido de Afip activo"));
    EXPECT_EQ(m->codigo, Dialogos::Exclamacion);
    ASSERT_EQ(servidor.Pedidos().size(), 1u);
    const auto pedido = servidor.Pedidos().front();
    EXPECT_EQ(pedido.metodo, QByteArray("POST"));
    EXPECT_TRUE(pedido.Encabezado("SOAPAction").contains("FEDummy"));
    EXPECT_TRUE(pedido.cuerpo.contains("FEDummy"));

    // Producción: uno de los servidores de la AFIP no está en "OK".
    Instalacion(QStringLiteral("AfipEntorno"), QStringLiteral("PRODUCCION"));
    // The production reply has "ERROR" for DbServer and "OK" for the other two: one bad state is
    // enough to report the service as down. The path of the last request confirms that AfipEntorno
    // changed the address.
    ejecutar(f, QStringLiteral("AFIP"));
    m = UltimoMensaje(dialogos());
    EXPECT_EQ(m->texto, QStringLiteral("Su equipo no está conectado a Internet o El servidor de Afip NO se encuentra en "
                                       "funcionamiento"));
    EXPECT_EQ(m->codigo, Dialogos::Critico);
    EXPECT_EQ(servidor.Pedidos().back().ruta, QByteArray("/prod/service.asmx"));
}

TEST_F(UtileriasVentana, AfipNoTomaComoActivoUnaRespuestaQueSeLeeSegunLoQueDeclara) {
    // "OK" puesto por una entidad de un DTD, o en una respuesta declarada en UTF-7 ("<+ACE-" es
    // "<!"): el lector los expandía y decía que el servicio andaba. Se leen con las reglas de las
    // respuestas de la AFIP: no dicen nada.
    ServidorWebPrueba servidor(carpeta());
    ASSERT_TRUE(servidor.Listo());
    Instalacion(QStringLiteral("ArchivoCAAfip"), servidor.Certificado());
    QByteArray entidad = RespuestaDummy("&ok;", "&ok;", "&ok;");
    // The DOCTYPE has to sit between the XML declaration and the envelope. The replacement relies
    // on RespuestaDummy writing them with nothing in between; a space there would leave the
    // document without its entity.
    entidad.replace("?><soap:Envelope", "?><!DOCTYPE soap:Envelope [<!ENTITY ok \"OK\">]><soap:Envelope");
    QByteArray utf7 = RespuestaDummy("OK", "OK", "OK");
    // Only the declared encoding changes. The bytes are those of the healthy reply, so the
    // different result can come from nothing but the declaration.
    utf7.replace("encoding=\"utf-8\"", "encoding=\"UTF-7\"");
    // The healthy reply goes first: it proves that the address and the certificate work, so the
    // two refusals that follow are due to the content of the reply.
    const struct {
        const char* nombre;
        QByteArray respuesta;
        bool activo;
    } casos[] = {{"la respuesta sana", RespuestaDummy("OK", "OK", "OK"), true}, {"el OK de una entidad", entidad, false}, {"en UTF-7", utf7, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Responder replaces the earlier reply for the same path, so one server is enough for the
        // three cases.
        servidor.Responder("/homo/service.asmx", {200, c.respuesta});
        Instalacion(QStringLiteral("AfipUrlHomologacion"), servidor.Url(QStringLiteral("/homo/service.asmx")));
        EXPECT_EQ(FrmUtilerias::ServidorAfipActivo(), c.activo);
    }
}

TEST_F(UtileriasVentana, AfipNoAceptaUnServidorDeCertificadoDesconocidoNiUnaDireccionSinTls) {
    ServidorWebPrueba servidor(carpeta());
    ASSERT_TRUE(servidor.Listo());
    servidor.Responder("/homo/service.asmx", {200, RespuestaDummy("OK", "OK", "OK")});
    Instalacion(QStringLiteral("AfipUrlHomologacion"), servidor.Url(QStringLiteral("/homo/service.asmx")));
    // The reply on offer is a good one, but without ArchivoCAAfip the client does not accept the
    // certificate. The handshake fails and the server records no request.
    EXPECT_FALSE(FrmUtilerias::ServidorAfipActivo());   // sin la autoridad del certificado
    EXPECT_TRUE(servidor.Pedidos().empty());

    // The second argument turns TLS off. The plain server has the same good reply ready, so an
    // empty Pedidos() shows that no request was sent to an http address.
    ServidorWebPrueba plano(carpeta(), false);
    plano.Responder("/homo/service.asmx", {200, RespuestaDummy("OK", "OK", "OK")});
    Instalacion(QStringLiteral("AfipUrlHomologacion"), plano.Url(QStringLiteral("/homo/service.asmx")));
    EXPECT_FALSE(FrmUtilerias::ServidorAfipActivo());
    EXPECT_TRUE(plano.Pedidos().empty());
}

// ---------------------------------------------------------------- actualización firmada

class ActualizacionWeb : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        // libsodium has to be initialised before keys are made. It returns 1 when it already was,
        // as happens from the second test on, so the check is for zero or more.
        ASSERT_GE(sodium_init(), 0);
        // Each test gets its own key pair: the public half goes to the installation settings in
        // Base64 and the private half stays here for firmar().
        crypto_sign_keypair(publica, privada);
        Instalacion(QStringLiteral("ClavePublicaActualizacion"),
                    QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(publica), sizeof publica).toBase64()));
        SetSistema(std::make_unique<clsSistema>());
        Sistema().strBase = QString::fromLatin1(BasesPrueba::Empresa);
        Sistema().strBaseSistema = QString::fromLatin1(BasesPrueba::Sistema);
        if (esPostgres())
            Instalacion(QStringLiteral("UsuarioAdministrador"), Cadena::Leer(bases().Cadena()).uid);
        // This is the row that the last command of documento updates. With the table empty, the
        // UPDATE would change nothing and the test could not read back "Actualizada".
        EjecutarDirecto(QStringLiteral("INSERT INTO ") + Tabla(Sistema().strBaseSistema, QStringLiteral("Parametros")) +
                        QStringLiteral(" (Empresa) VALUES ('Original')"));
    }
    void TearDown() override {
        SetSistema(nullptr);
        PruebaConBase::TearDown();
    }
    // Signs the exact bytes of the document and returns the detached signature in Base64. One
    // changed byte, even a space or a line break, makes it invalid.
    QByteArray firmar(const QByteArray& documento) const {
        unsigned char f[crypto_sign_BYTES];
        crypto_sign_detached(f, nullptr, reinterpret_cast<const unsigned char*>(documento.constData()),
                             static_cast<unsigned long long>(documento.size()), privada);
        return QByteArray(reinterpret_cast<const char*>(f), sizeof f).toBase64();
    }
    // La clave del administrador (solo PostgreSQL la pide).
    void responderClave() {
        if (esPostgres()) dialogos().ResponderEntrada(QStringLiteral("clave-del-administrador"));
    }
    QList<int> numeros() {
        QList<int> r;
        for (Recordset rs = GetRs(QStringLiteral("SELECT Numero FROM PruebaActualizacion ORDER BY 1")); !rs.Eof(); rs.MoveNext())
            r << rs.Valor(0).toInt();
        return r;
    }
    // A failing SELECT is taken as "the table is not there". As CREATE TABLE is the first command
    // of documento, false means that not even that one ran.
    bool tablaCreada() {
        try {
            GetRs(QStringLiteral("SELECT * FROM PruebaActualizacion"));
            return true;
        } catch (const ErrorErp&) {
            return false;
        }
    }

    // Five commands under version 3. The third inserts into a table that does not exist, so it
    // fails, and the other four must still run: the table ends up holding 1 and 3, never 2.
    const QByteArray documento =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ACTUALIZACION version=\"3\">\n"
        "<GO>CREATE TABLE PruebaActualizacion (Numero INTEGER)</GO><GO>\n"
        "INSERT INTO PruebaActualizacion (Numero) VALUES (1)</GO><GO>"
        "INSERT INTO TablaQueNoExiste (Numero) VALUES (2)</GO><GO>"
        "INSERT INTO PruebaActualizacion (Numero) VALUES (3)</GO><GO>"
        "UPDATE sistemas..Parametros SET Empresa = 'Actualizada'</GO>\n</ACTUALIZACION>\n";
    unsigned char publica[crypto_sign_PUBLICKEYBYTES];
    unsigned char privada[crypto_sign_SECRETKEYBYTES];
};

TEST_P(ActualizacionWeb, CincoComandosConUnoQueFallaDanCuatroDeCinco) {
    FrmUtilerias f;
    dialogos().ResponderMensaje(Dialogos::RespSi);
    responderClave();
    // The CREATE, the inserts of 1 and 3 and the UPDATE succeed, which makes 4. The failed insert
    // of 2 counts in the total of 5 but does not stop the ones after it.
    EXPECT_EQ(f.Actualizar(documento, firmar(documento)), 4);
    EXPECT_EQ(TextoUltimo(dialogos()), QStringLiteral("Se realizaron 4 actualizaciones de 5"));
    // The question has to be found among the dialogs and has to state the number of commands, so
    // that the user knows what is about to run.
    bool pregunto = false;
    for (const auto& m : dialogos().Mostrados())
        if (m.texto.contains(QStringLiteral("Está por actualizar la Base de Datos por Internet. Continua?...")))
            pregunto = m.texto.contains(QStringLiteral("5 comandos"));
    EXPECT_TRUE(pregunto);
    EXPECT_EQ(numeros(), QList<int>({1, 3}));
    // " sistemas.." es la base de seguridad de la instalación.
    Recordset p = GetRs(QStringLiteral("SELECT Empresa FROM Parametros"), {}, false, Sistema().strBaseSistema);
    EXPECT_EQ(p.Valor(0).toString(), QStringLiteral("Actualizada"));
    // La conexión quedó en el usuario configurado.
    EXPECT_EQ(strConexion, bases().Cadena());
}

TEST_P(ActualizacionWeb, UnaVersionCorreUnaSolaVezYSoloLasMasNuevasDespues) {
    // Each run uses a new form and emptied dialogs. A refusal can then only come from the version
    // the installation has stored, not from something the form kept.
    auto correr = [&](const QByteArray& doc) {
        dialogos().Limpiar();
        dialogos().ResponderMensaje(Dialogos::RespSi);
        responderClave();
        FrmUtilerias f;
        return f.Actualizar(doc, firmar(doc));
    };
    ASSERT_EQ(correr(documento), 4);
    // Builds a document with a single command. A null version leaves the attribute out altogether,
    // which is a different case from a version that is not a number.
    auto otra = [](const char* version) {
        return QByteArray("<ACTUALIZACION") + (version ? QByteArray(" version=\"") + version + "\"" : QByteArray()) +
               "><GO>INSERT INTO PruebaActualizacion (Numero) VALUES (9)</GO></ACTUALIZACION>";
    };
    struct Caso {
        QByteArray doc;
        int resultado;
        const char* mensaje;
    };
    // The order matters, since each case starts from the version left by the previous ones. With 3
    // applied, 2.9 is older and 3.0 is equal, so both are refused; 3.1 runs once, and repeating it
    // is refused against 3.1.
    const Caso casos[] = {
        {documento, -1, "no es más nueva que la última aplicada (3)"},   // el mismo documento otra vez
        {otra("2.9"), -1, "no es más nueva"},
        {otra("3.0"), -1, "no es más nueva"},
        {otra(nullptr), -1, "no trae su número de versión"},
        {otra("3.x"), -1, "no trae su número de versión"},
        {otra("3.1"), 1, "Se realizaron 1 actualizaciones de 1"},
        {otra("3.1"), -1, "no es más nueva que la última aplicada (3.1)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.doc.left(40).toStdString());
        EXPECT_EQ(correr(c.doc), c.resultado);
        EXPECT_TRUE(dialogos().Textos().join('|').contains(QString::fromUtf8(c.mensaje))) << dialogos().Textos().join('|').toStdString();
    }
    EXPECT_EQ(numeros(), QList<int>({1, 3, 9}));   // nada se repitió
    EXPECT_EQ(strConexion, bases().Cadena());
}

TEST_P(ActualizacionWeb, UnDocumentoSinFirmaOCambiadoNoCorreNada) {
    QByteArray cambiado = documento;
    // The text changes by one digit and keeps its length, while the signature used with it is
    // still that of the original document.
    cambiado.replace("VALUES (3)", "VALUES (4)");
    unsigned char otraPublica[crypto_sign_PUBLICKEYBYTES], otraPrivada[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(otraPublica, otraPrivada);
    unsigned char ajena[crypto_sign_BYTES];
    crypto_sign_detached(ajena, nullptr, reinterpret_cast<const unsigned char*>(documento.constData()),
                         static_cast<unsigned long long>(documento.size()), otraPrivada);
    const std::vector<std::pair<const char*, std::pair<QByteArray, QByteArray>>> casos{
        {"sin firma", {documento, QByteArray()}},
        {"documento cambiado", {cambiado, firmar(documento)}},
        {"firma de otra clave", {documento, QByteArray(reinterpret_cast<const char*>(ajena), sizeof ajena)}},
        {"firma basura", {documento, QByteArray("no es una firma")}},
    };
    for (const auto& [nombre, c] : casos) {
        SCOPED_TRACE(nombre);
        dialogos().Limpiar();
        // The Yes is there although no question should come up. If the signature check let a
        // document through, it would go on to run and tablaCreada() would notice.
        dialogos().ResponderMensaje(Dialogos::RespSi);
        FrmUtilerias f;
        EXPECT_EQ(f.Actualizar(c.first, c.second), -1);
        EXPECT_TRUE(TextoUltimo(dialogos()).contains(QStringLiteral("no se ejecutó ningún comando")));
        EXPECT_EQ(dialogos().Mostrados().size(), 1u);   // ni la pregunta ni la clave
        EXPECT_FALSE(tablaCreada());
    }
}

TEST_P(ActualizacionWeb, DocumentoVacioMalFormadoORechazadoNoCorreNada) {
    const QByteArray vacio = "<ACTUALIZACION></ACTUALIZACION>";
    const QByteArray roto = "<ACTUALIZACION><GO>CREATE TABLE PruebaActualizacion (Numero INTEGER)</ACTUALIZACION>";
    FrmUtilerias f;
    // Both documents are correctly signed, so these refusals come from their content. Neither
    // carries a version: the empty one is reported as having no updates before the version is
    // looked at.
    EXPECT_EQ(f.Actualizar(vacio, firmar(vacio)), -1);
    EXPECT_EQ(TextoUltimo(dialogos()), QStringLiteral("No se encuentran actualizaciones disponibles"));
    EXPECT_EQ(f.Actualizar(roto, firmar(roto)), -1);
    EXPECT_TRUE(TextoUltimo(dialogos()).startsWith(QStringLiteral("Se produjo una excepción al tratar obtener el XML de la WEB. ")));
    // Here the document and its signature are good and the user answers No, which also gives -1.
    // The table check below covers the three refusals together.
    dialogos().ResponderMensaje(Dialogos::RespNo);
    EXPECT_EQ(f.Actualizar(documento, firmar(documento)), -1);
    EXPECT_FALSE(tablaCreada());
}

TEST_P(ActualizacionWeb, UnDocumentoConDeclaracionesOEnOtraCodificacionNoCorreNada) {
    // El documento se leía con QDomDocument y con QXmlStreamReader sueltos: las entidades de su DTD se
    // expandían en comandos y la codificación que declaraba decidía lo leído. Ahora se lee por el lector
    // de todo XML de afuera, que lo rechaza antes de leerlo aunque su firma sea buena.
    const QByteArray conEntidad = "<?xml version=\"1.0\"?><!DOCTYPE ACTUALIZACION [<!ENTITY t \"CREATE TABLE PruebaActualizacion (Numero "
                                  "INTEGER)\">]><ACTUALIZACION version=\"7\"><GO>&t;</GO></ACTUALIZACION>";
    const QByteArray utf7 = "<?xml version=\"1.0\" encoding=\"UTF-7\"?><ACTUALIZACION version=\"7\"><GO>CREATE TABLE PruebaActualizacion "
                            "(Numero INTEGER)</GO></ACTUALIZACION>";
    const struct {
        const char* nombre;
        QByteArray documento;
        QString motivo;
    } casos[] = {
        {"una entidad de su DTD", conEntidad,
         QStringLiteral("El documento de actualización trae una declaración de tipo de documento (<!DOCTYPE …), que ningún documento de "
                        "actualización lleva")},
        {"UTF-7", utf7,
         QStringLiteral("El documento de actualización declara la codificación \"UTF-7\", y los documentos de actualización se escriben en "
                        "UTF-8, en UTF-16, en US-ASCII, en ISO-8859-1, en ISO-8859-15 o en windows-1252")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogos().Limpiar();
        FrmUtilerias f;
        // The signature is valid in both cases, so -1 together with the exact reason shows that
        // the XML reader is what rejects the document.
        EXPECT_EQ(f.Actualizar(c.documento, firmar(c.documento)), -1);
        EXPECT_EQ(TextoUltimo(dialogos()), QStringLiteral("Se produjo una excepción al tratar obtener el XML de la WEB. ") + c.motivo);
        EXPECT_EQ(FrmUtilerias::VersionDocumento(c.documento), QString());
        EXPECT_FALSE(tablaCreada());
    }
    // En ISO-8859-1 declarada se lee.
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><ACTUALIZACION version=\"8\"><GO>UPDATE x SET n = 'A\xF1o'</GO>"
                              "</ACTUALIZACION>";
    // Byte F1 is "ñ" in ISO-8859-1, so 'A\xF1o' has to come out as 'Año'. Read as UTF-8, that byte
    // would not form a valid character.
    EXPECT_EQ(FrmUtilerias::PartirComandos(latin1), QStringList{QStringLiteral("UPDATE x SET n = 'Año'")});
    EXPECT_EQ(FrmUtilerias::VersionDocumento(latin1), QStringLiteral("8"));
}

TEST_P(ActualizacionWeb, PorLaWebConServidorHttpsYClavePublicaDeLaInstalacion) {
    // Sin servidor configurado la herramienta está apagada.
    FrmUtilerias f;
    f.CmbForms->setCurrentText(QStringLiteral("Actualizar Sistema por la WEB"));
    f.Command1->click();
    EXPECT_TRUE(TextoUltimo(dialogos()).contains(QStringLiteral("no está habilitada")));

    ServidorWebPrueba servidor(carpeta());
    ASSERT_TRUE(servidor.Listo());
    servidor.Responder("/Actualizacion/ACTUALIZA_TABLAS.xml", {200, documento});
    servidor.Responder("/Actualizacion/ACTUALIZA_TABLAS.xml.sig", {200, firmar(documento), "text/plain"});
    // The setting holds host and port without a scheme, and the request has to arrive at a TLS
    // server. The signature is fetched from the document's own path plus ".sig".
    Instalacion(QStringLiteral("ServidorActualizacion"), QStringLiteral("127.0.0.1:%1").arg(servidor.Puerto()));
    Instalacion(QStringLiteral("ArchivoCAActualizacion"), servidor.Certificado());
    dialogos().ResponderMensaje(Dialogos::RespSi);
    responderClave();
    f.Command1->click();
    EXPECT_EQ(TextoUltimo(dialogos()), QStringLiteral("Se realizaron 4 actualizaciones de 5"));
    EXPECT_EQ(numeros(), QList<int>({1, 3}));
    // One request for the document and one for its signature. The count is compared again below,
    // to show that the http address caused no further request.
    ASSERT_EQ(servidor.Pedidos().size(), 2u);

    // Un servidor que no es https no se consulta.
    Instalacion(QStringLiteral("ServidorActualizacion"), QStringLiteral("http://127.0.0.1:%1").arg(servidor.Puerto()));
    f.Command1->click();
    EXPECT_TRUE(TextoUltimo(dialogos()).contains(QStringLiteral("https")));
    EXPECT_EQ(servidor.Pedidos().size(), 2u);
}

TEST_P(ActualizacionWeb, EnPostgreSQLLaClaveVaciaNuncaSePruebaYTresFallasAvisan) {
    if (!esPostgres()) {
        // En SQLite no hay usuario administrador: no se pide ninguna clave.
        FrmUtilerias f;
        // There is no scripted answer for a password here, and the loop then checks that no input
        // prompt was shown at all.
        dialogos().ResponderMensaje(Dialogos::RespSi);
        EXPECT_EQ(f.Actualizar(documento, firmar(documento)), 4);
        for (const auto& m : dialogos().Mostrados()) EXPECT_NE(m.tipo, QStringLiteral("entrada"));
        return;
    }
    FrmUtilerias f;
    dialogos().ResponderMensaje(Dialogos::RespSi);
    // Three empty passwords use up the three attempts. The "3/3" notice has to appear exactly
    // once, followed by the final message, and the connection has to be back on the configured
    // user.
    for (int i = 0; i < 3; ++i) dialogos().ResponderEntrada(QString());
    EXPECT_EQ(f.Actualizar(documento, firmar(documento)), -1);
    QStringList textos = dialogos().Textos();
    EXPECT_TRUE(textos.filter(QStringLiteral("(Intentos:3/3)")).size() == 1) << textos.join('|').toStdString();
    EXPECT_EQ(TextoUltimo(dialogos()), QStringLiteral("No se Actualizá la Base de Datos. No se pudo cambiar a SA"));
    EXPECT_FALSE(tablaCreada());
    EXPECT_EQ(strConexion, bases().Cadena());
}

TEST_P(ActualizacionWeb, DesdeUnArchivoConSuFirmaAlLadoCorreUnaVezYLaSegundaSeRechaza) {
    const QString archivo = carpeta() + QStringLiteral("/ACTUALIZA_TABLAS.xml");
    // The QFile is local, so it is closed and its content written out when the lambda returns,
    // before the form reads that path.
    auto escribir = [](const QString& ruta, const QByteArray& contenido) {
        QFile a(ruta);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write(contenido);
    };
    escribir(archivo, documento);
    FrmUtilerias f;
    f.CmbForms->setCurrentText(QStringLiteral("Ejecutar Actualizaciones"));
    // Sin la firma al lado no corre nada.
    dialogos().ResponderArchivo(archivo);
    f.Command1->click();
    EXPECT_TRUE(TextoUltimo(dialogos()).contains(QStringLiteral("no trae una firma válida")));
    EXPECT_FALSE(tablaCreada());

    // The signature is looked for under the full file name plus ".sig", that is
    // ACTUALIZA_TABLAS.xml.sig, and not in place of the .xml ending.
    escribir(archivo + QStringLiteral(".sig"), firmar(documento));
    dialogos().Limpiar();
    dialogos().ResponderArchivo(archivo);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    responderClave();
    f.Command1->click();
    EXPECT_EQ(TextoUltimo(dialogos()), QStringLiteral("Se realizaron 4 actualizaciones de 5"));
    EXPECT_EQ(dialogos().Mostrados().front().opciones, QStringLiteral("Documento de actualización (*.xml)|*.xml"));
    EXPECT_TRUE(dialogos().Textos().join('|').contains(QStringLiteral("con el archivo ACTUALIZA_TABLAS.xml. Continua?...")));
    EXPECT_EQ(numeros(), QList<int>({1, 3}));

    // El mismo documento otra vez: ya aplicado.
    dialogos().Limpiar();
    dialogos().ResponderArchivo(archivo);
    // No answer to the question was prepared this time: a version already applied is refused
    // before the user is asked to confirm.
    f.Command1->click();
    EXPECT_TRUE(TextoUltimo(dialogos()).contains(QStringLiteral("no es más nueva que la última aplicada (3)")));
    EXPECT_EQ(numeros(), QList<int>({1, 3}));
    EXPECT_EQ(strConexion, bases().Cadena());

    // Un archivo más grande que cualquier documento no se lee entero: se rechaza con su tamaño.
    const QString grande = carpeta() + QStringLiteral("/GRANDE.xml");
    {
        QFile g(grande);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        // The LL suffix makes the whole product 64-bit: 3 * 1024 * 1024 * 1024 is 3221225472,
        // which does not fit in a 32-bit int.
        ASSERT_TRUE(g.resize(3LL * 1024 * 1024 * 1024));   // disperso: no ocupa el disco
    }
    dialogos().Limpiar();
    dialogos().ResponderArchivo(grande);
    f.Command1->click();
    EXPECT_EQ(TextoUltimo(dialogos()), QStringLiteral("El archivo GRANDE.xml ocupa 3 GB, y el programa lee archivos de hasta 16 MB: no es un "
                                                      "documento de actualización, y no se ejecutó ningún comando."));
    QFile::remove(grande);

    // Sin archivo elegido no pasa nada más.
    dialogos().Limpiar();
    // With no path prepared, the single dialog recorded is the file chooser itself: no message
    // follows a cancelled choice.
    f.Command1->click();
    EXPECT_EQ(dialogos().Mostrados().size(), 1u);
}

// TEST_P bodies do not run until they are instantiated with their parameters, here the database
// engines that esPostgres() tells apart.
ERP_INSTANCIAR_MOTORES(ActualizacionWeb);

// ---------------------------------------------------------------- comandos de mantenimiento

class ComandosMantenimiento : public PruebaConBase {
protected:
    // The clock is fixed because the stock command offers today's date as its default. The rows
    // give known starting values: payment forms 2, 3 and 4, and current stock 10, 20 and 30 with
    // the previous stock at 0.
    void SetUp() override {
        PruebaConBase::SetUp();
        Entorno::SetReloj([] { return QDateTime(QDate(2024, 5, 20), QTime(9, 0)); });
        for (int i = 1; i <= 3; ++i) {
            EjecutarDirecto(QStringLiteral("INSERT INTO Clientes (ClienteId, formapagoid) VALUES (?, ?)"), {i, i + 1});
            EjecutarDirecto(QStringLiteral("INSERT INTO StockFac (articulofacid, DepositoId, stkactual, stkanterior) "
                                           "VALUES (?, 1, ?, 0)"),
                            {i, i * 10});
        }
    }
    void TearDown() override {
        Entorno::SetReloj({});
        PruebaConBase::TearDown();
    }
    // Valores enteros de la primera columna (los NUMERIC se leen como Importe).
    QList<int> columna(const QString& sql) {
        // Going through Importe lets integer and NUMERIC columns share one reading. Dividing the
        // ten-thousandths by Escala gives whole units and drops any decimals.
        QList<int> r;
        for (Recordset rs = GetRs(sql); !rs.Eof(); rs.MoveNext())
            r << int(Importe::Desde(rs.Valor(0)).Diezmilesimos() / Importe::Escala);
        return r;
    }
    void ejecutar(const QString& texto) {
        f.Text1->setText(texto);
        f.Command1->click();
    }
    // As a member, the form is built together with the fixture and therefore before SetUp() has
    // run.
    FrmUtilerias f;
};

TEST_P(ComandosMantenimiento, FormaDePagoSeBorraSoloConElNombreExacto) {
    // Maintenance commands are case-sensitive, unlike window names. The lower-case spelling is
    // refused and the payment forms stay at 2, 3 and 4, while the exact name below works even with
    // trailing spaces.
    ejecutar(QStringLiteral("SQL_formapagoclientes"));
    EXPECT_EQ(TextoUltimo(dialogos()), QStringLiteral("Comando inválido"));
    EXPECT_EQ(columna(QStringLiteral("SELECT formapagoid FROM Clientes ORDER BY ClienteId")), QList<int>({2, 3, 4}));

    ejecutar(QStringLiteral("SQL_FormaPagoClientes  "));
    const auto* m = UltimoMensaje(dialogos());
    EXPECT_EQ(m->texto, QStringLiteral("Comando ejecutado con éxito"));
    EXPECT_EQ(m->codigo, Dialogos::Informacion);
    EXPECT_EQ(columna(QStringLiteral("SELECT formapagoid FROM Clientes ORDER BY ClienteId")), QList<int>({0, 0, 0}));
}

TEST_P(ComandosMantenimiento, InicioDeStockPideLaFechaYUnaFechaInvalidaNoCambiaNada) {
    // Without a valid date the command stops before touching the stock: first the notice about the
    // date appears, then the general "Comando inválido".
    dialogos().ResponderEntrada(QString(), false);
    ejecutar(QStringLiteral("SQL_IniciaStock"));
    QStringList textos = dialogos().Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("Fecha inválida")));
    EXPECT_EQ(TextoUltimo(dialogos()), QStringLiteral("Comando inválido"));
    EXPECT_EQ(columna(QStringLiteral("SELECT stkactual FROM StockFac ORDER BY 1")), QList<int>({10, 20, 30}));

    dialogos().Limpiar();
    // The date is read as day/month/year: 01/02/2024 must be stored as 1 February, as the last
    // check confirms. The default offered, 20/05/2024, comes from the clock fixed in SetUp().
    dialogos().ResponderEntrada(QStringLiteral("01/02/2024"));
    ejecutar(QStringLiteral("SQL_IniciaStock"));
    const auto& entrada = dialogos().Mostrados().front();
    EXPECT_EQ(entrada.texto, QStringLiteral("ingrese la fecha de inicio de stock"));
    EXPECT_EQ(entrada.titulo, QStringLiteral("Fecha inicio Stock"));
    EXPECT_EQ(entrada.opciones, QStringLiteral("20/05/2024"));
    EXPECT_EQ(TextoUltimo(dialogos()), QStringLiteral("Comando ejecutado con éxito"));
    // Starting the stock moves the current quantity to the previous one and sets the current to
    // zero: 10, 20 and 30 change column.
    EXPECT_EQ(columna(QStringLiteral("SELECT stkanterior FROM StockFac ORDER BY articulofacid")), QList<int>({10, 20, 30}));
    EXPECT_EQ(columna(QStringLiteral("SELECT stkactual FROM StockFac ORDER BY articulofacid")), QList<int>({0, 0, 0}));
    Recordset rs = GetRs(QStringLiteral("SELECT FechaStkInicial FROM StockFac"));
    EXPECT_EQ(rs.Fields(0).toDate(), QDate(2024, 2, 1));
}

TEST_P(ComandosMantenimiento, UnaFallaDelComandoLlegaConSuOrigen) {
    // Dropping the table is a sure way to make the command fail on both engines.
    EjecutarDirecto(QStringLiteral("DROP TABLE Clientes"));
    try {
        // The command is called directly and not through the form, so the exception reaches the
        // test with the Source that names where it arose.
        clsFacturador().EjecutarSQL_(QStringLiteral("SQL_FormaPagoClientes"));
        FAIL() << "debía fallar";
    } catch (const ErrorErp& e) {
        EXPECT_TRUE(e.Source.endsWith(QStringLiteral("clsFacturador.EjecutarSQL_"))) << e.Source.toStdString();
    }
    // The failure must not leave a transaction open, because later work on the same connection
    // would end up inside it.
    EXPECT_FALSE(HayTransaccion());
}

// As above, this is what makes the maintenance tests run on each engine.
ERP_INSTANCIAR_MOTORES(ComandosMantenimiento);

} // namespace

// El inicio del servicio web de cartas de porte: IniciarWSCTG sobre el componente guionado (el
// ticket guardado, el ingreso, los rechazos) y el cliente real contra un fisco de prueba en el
// loopback (HTTPS) con las respuestas publicadas escritas a mano.
#include "cereales_prueba.h"
#include "CartaPorteWebPrueba.h"
#include "ServidorAfipPrueba.h"
#include "grain/ClienteCartaPorteWeb.h"
#include "grain/IniciarWSCTG.h"
#include "reports/ConfigCorreo.h"
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace {

using PantallaPrueba::Mostro;

// Fixture for starting the service with a scripted component. The test and the component share
// guion: the test sets the answers there and afterwards reads which calls arrived and in what
// order. componente is handed to IniciarWSCTG without a move, so the fixture keeps it and can
// start it a second time.
class InicioCartaPorteWeb : public PruebaCartasPorte {
protected:
    void SetUp() override {
        PruebaCartasPorte::SetUp();
        FijarInstalacion(QStringLiteral("ClaveCertificadoCartaPorte"), QStringLiteral("clave-de-prueba"));
        // The CUIT is stored with a blank on each side on purpose; the first test expects Iniciar
        // to receive 30711111112 without them. Mode 2 and cert.pem must arrive unchanged in that
        // same call.
        basConexiones::EjecutarDirecto("UPDATE Parametros SET WSCTGMODO = 2, WSCTGCUIT = ' 30711111112 ', WSCTGCERTIFICADO = 'cert.pem'");
        Sistema().AbrirRs();
        guion = std::make_shared<GuionCartaPorteWeb>();
        componente = std::make_unique<CartaPorteWebPrueba>(guion);
    }
    static QString Guardado() { return ValorConsulta(QStringLiteral("SELECT WSCTGTIQUECPE FROM Parametros")).toString(); }
    // The column holds the ticket sealed, so a test that needs a previous ticket has to store it
    // through Sellar. AbrirRs follows because the UPDATE goes straight to the database, behind the
    // back of Sistema().
    void Guardar(const QString& ticket) {
        basConexiones::EjecutarDirecto("UPDATE Parametros SET WSCTGTIQUECPE = ?", {ConfigCorreo::Sellar(ticket)});
        Sistema().AbrirRs();
    }
    std::shared_ptr<GuionCartaPorteWeb> guion;
    std::unique_ptr<CartaPorteWeb::Componente> componente;
};

TEST_P(InicioCartaPorteWeb, ElTicketGuardadoQueSirveNoIngresaNiGraba) {
    Guardar(QStringLiteral("{\"token\":\"viejo\"}"));
    const QString antes = Guardado();
    ASSERT_TRUE(basConexiones::IniciarWSCTG(componente));
    // Comparing the whole list fixes the order and also proves what did not happen: an Ingresar
    // anywhere would break the equality. The stored ticket has to be handed over before
    // TicketValido is asked.
    EXPECT_EQ(guion->llamadas, (QStringList{QStringLiteral("Iniciar(2,30711111112,cert.pem)"), QStringLiteral("CapturarTrafico(1)"),
                                            QStringLiteral("SeguimientoCaptura(0)"), QStringLiteral("FijarTicket({\"token\":\"viejo\"})"),
                                            QStringLiteral("TicketValido"), QStringLiteral("ArchivoPedido"), QStringLiteral("ArchivoRespuesta")}));
    EXPECT_EQ(Guardado(), antes);
    EXPECT_TRUE(dialogos().Mostrados().empty());
    EXPECT_TRUE(guion->archivoPedido.endsWith(QStringLiteral("/aenvio.xml")));
    EXPECT_TRUE(guion->archivoRespuesta.endsWith(QStringLiteral("/arecibo.xml")));
    // The mask keeps only the two read bits for group and others; an empty result means neither is
    // set, whatever the owner may do.
    EXPECT_EQ(QFileInfo(basConexiones::CarpetaWSCTG()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

TEST_P(InicioCartaPorteWeb, UnTicketRechazadoIngresaYGuardaElNuevoSellado) {
    Guardar(QStringLiteral("{\"token\":\"viejo\"}"));
    guion->ticketValido = false;
    ASSERT_TRUE(basConexiones::IniciarWSCTG(componente));
    EXPECT_TRUE(guion->llamadas.contains(QStringLiteral("Ingresar")));
    EXPECT_EQ(guion->clave, QStringLiteral("clave-de-prueba"));
    const QString guardado = Guardado();
    EXPECT_TRUE(ConfigCorreo::EstaSellada(guardado));
    // The raw column must not show the ticket's text, while the next check opens it and finds
    // exactly the ticket the script handed out. If it could not be opened, value_or gives an empty
    // string and the comparison fails.
    EXPECT_FALSE(guardado.contains(QStringLiteral("nuevo")));
    EXPECT_EQ(ConfigCorreo::Abrir(guardado).value_or(QString()), guion->ticketNuevo);

    // Sin ticket guardado también ingresa.
    basConexiones::EjecutarDirecto("UPDATE Parametros SET WSCTGTIQUECPE = NULL");
    Sistema().AbrirRs();
    // The second component writes to the same guion, so without this the Ingresar of the first
    // start would satisfy the check below.
    guion->llamadas.clear();
    auto otro = std::unique_ptr<CartaPorteWeb::Componente>(std::make_unique<CartaPorteWebPrueba>(guion));
    ASSERT_TRUE(basConexiones::IniciarWSCTG(otro));
    // With a NULL column there is nothing to validate, so the start goes directly to the login.
    EXPECT_FALSE(guion->llamadas.contains(QStringLiteral("TicketValido")));
    EXPECT_TRUE(guion->llamadas.contains(QStringLiteral("Ingresar")));
}

TEST_P(InicioCartaPorteWeb, LosRechazosSeMuestranYElTicketQuedaComoEstaba) {
    Guardar(QStringLiteral("{\"token\":\"viejo\"}"));
    const QString antes = Guardado();
    guion->iniciar = false;
    guion->error = QStringLiteral("certificado vencido");
    EXPECT_FALSE(basConexiones::IniciarWSCTG(componente));
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Fallo iniciar certificado vencido")));
    // mid(1) skips the Iniciar call. After its refusal there is no capture, ticket or login, but
    // the two exchange file paths are still set.
    EXPECT_EQ(guion->llamadas.mid(1), (QStringList{QStringLiteral("ArchivoPedido"), QStringLiteral("ArchivoRespuesta")}));
    EXPECT_EQ(Guardado(), antes);

    // La captura rechazada se avisa y el ingreso sigue; el ingreso rechazado da false.
    dialogos().Limpiar();
    guion->llamadas.clear();
    guion->iniciar = true;
    guion->capturar = false;
    guion->ticketValido = false;
    guion->ingresar = false;
    guion->error = QStringLiteral("sin respuesta");
    EXPECT_FALSE(basConexiones::IniciarWSCTG(componente));
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("error capturar trafico sin respuesta")));
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Fallo acceso sin respuesta")));
    // SeguimientoCaptura follows only an accepted capture. Both failures show the same error text,
    // so the prefixes of the two messages tell them apart.
    EXPECT_FALSE(guion->llamadas.contains(QStringLiteral("SeguimientoCaptura(0)")));
    EXPECT_TRUE(guion->llamadas.contains(QStringLiteral("Ingresar")));
    EXPECT_EQ(Guardado(), antes);
}

// ---- el cliente real contra el fisco de prueba

class ClienteRealCartaPorteWeb : public InicioCartaPorteWeb {
protected:
    // The base SetUp runs first because it leaves cert.pem and the scripted component in place;
    // here both are replaced by the test server's certificate and the real client. From then on
    // guion receives no calls, and the tests look at afip, the dialogs and the stored ticket.
    void SetUp() override {
        InicioCartaPorteWeb::SetUp();
        // El fisco de prueba mira su propio reloj: el pedido de ticket va con la hora verdadera.
        Entorno::SetReloj({});
        afip = std::make_unique<ServidorAfipPrueba>(carpeta());
        ASSERT_TRUE(afip->Listo());
        afip->Configurar();
        afip->ServicioIngreso(ClienteCartaPorteWeb::Servicio());
        FijarInstalacion(QStringLiteral("CartaPorteClavePrivada"), afip->Clave());
        basConexiones::EjecutarDirecto("UPDATE Parametros SET WSCTGCERTIFICADO = ?", {afip->Certificado()});
        Sistema().AbrirRs();
        componente = std::make_unique<ClienteCartaPorteWeb>();
    }
    // SetLimite is static, so a limit set by one test would reach the following ones. The server,
    // created over carpeta(), goes before the base fixture is undone.
    void TearDown() override {
        ClienteCartaPorteWeb::SetLimite(0);
        afip.reset();
        InicioCartaPorteWeb::TearDown();
    }
    /// ¿Algún archivo de la carpeta de la prueba (registros, configuración, base), fuera de los de
    /// intercambio y del de la instalación, tiene el texto?
    bool EnAlgunRegistro(const QString& texto) const {
        QDirIterator it(carpeta(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString ruta = it.next();
            // Los archivos de intercambio y el de los valores de la instalación (que trae la contraseña).
            if (ruta.contains(QStringLiteral("cartaporteweb")) || ruta.endsWith(QStringLiteral("sistema.ini"))) continue;
            QFile f(ruta);
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains(texto.toUtf8())) return true;
        }
        return false;
    }
    std::unique_ptr<ServidorAfipPrueba> afip;
};

TEST_P(ClienteRealCartaPorteWeb, ElIngresoDaElTicketQueSeReusaYLaCapturaEsPrivada) {
    ASSERT_TRUE(basConexiones::IniciarWSCTG(componente)) << dialogos().Textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(afip->Ingresos(), 1);
    EXPECT_TRUE(dialogos().Mostrados().empty());
    const QString ticket = ConfigCorreo::Abrir(Guardado()).value_or(QString());
    // Each secret must be in the opened ticket and, in clear, in none of the files searched. The
    // first check keeps the second from passing merely because the secrets were never received.
    for (const QString& secreto : afip->Secretos()) {
        EXPECT_TRUE(ticket.contains(secreto));
        EXPECT_FALSE(EnAlgunRegistro(secreto));
    }
    EXPECT_FALSE(EnAlgunRegistro(QStringLiteral("clave-de-prueba")));
    // Un segundo inicio reusa el ticket guardado: no ingresa otra vez.
    auto otro = std::unique_ptr<CartaPorteWeb::Componente>(std::make_unique<ClienteCartaPorteWeb>());
    ASSERT_TRUE(basConexiones::IniciarWSCTG(otro));
    // otro is a new object with no ticket of its own, so a count still at 1 means the ticket came
    // from Parametros.
    EXPECT_EQ(afip->Ingresos(), 1);

    // Con la captura encendida el pedido y la respuesta quedan en sus archivos, solo para su dueño.
    ClienteCartaPorteWeb c;
    ASSERT_TRUE(c.Iniciar(2, QStringLiteral("30711111112"), afip->Certificado()));
    ASSERT_TRUE(c.CapturarTrafico(true));
    const QDir privada(basConexiones::CarpetaWSCTG());
    c.ArchivoPedido(privada.filePath(QStringLiteral("aenvio.xml")));
    c.ArchivoRespuesta(privada.filePath(QStringLiteral("arecibo.xml")));
    // This server has already issued a ticket in this test. AFIP's login service refuses another
    // while the previous one is valid, so that one is expired before asking again.
    afip->VencerTicket();
    ASSERT_TRUE(c.Ingresar()) << c.UltimoError().toStdString();
    for (const char* nombre : {"aenvio.xml", "arecibo.xml"}) {
        const QFileInfo f(privada.filePath(QLatin1String(nombre)));
        ASSERT_TRUE(f.exists()) << nombre;
        EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
                  QFileDevice::Permissions())
            << nombre;
    }
    QFile respuesta(privada.filePath(QStringLiteral("arecibo.xml")));
    ASSERT_TRUE(respuesta.open(QIODevice::ReadOnly));
    // loginCmsReturn is the element that carries the ticket in the login reply. The file therefore
    // holds it in clear, which is why its permissions matter and why EnAlgunRegistro leaves the
    // exchange files out.
    EXPECT_TRUE(respuesta.readAll().contains("loginCmsReturn"));
}

TEST_P(ClienteRealCartaPorteWeb, UnTicketVencidoNoSirveYUnRechazoDaSuTexto) {
    afip->DuracionTicket(60);   // vence antes del margen de 5 minutos
    ClienteCartaPorteWeb c;
    ASSERT_TRUE(c.Iniciar(2, QStringLiteral("30711111112"), afip->Certificado()));
    ASSERT_TRUE(c.Ingresar()) << c.UltimoError().toStdString();
    // Just issued and still unexpired, but its 60 seconds are less than the 300 of the margin, so
    // it already counts as not valid.
    EXPECT_FALSE(c.TicketValido());
    // El mismo ticket no sirve para producción.
    afip->DuracionTicket(12 * 3600);
    afip->VencerTicket();
    ASSERT_TRUE(c.Ingresar());
    EXPECT_TRUE(c.TicketValido());
    // CUIT, certificate and ticket are the same as in c; only the mode changes, from 2 to 1, so
    // the rejection can only come from the mode.
    ClienteCartaPorteWeb produccion;
    ASSERT_TRUE(produccion.Iniciar(1, QStringLiteral("30711111112"), afip->Certificado()));
    produccion.FijarTicket(c.Ticket());
    EXPECT_FALSE(produccion.TicketValido());

    afip->FallarIngreso(QStringLiteral("ns1:cms.sign.invalid"), QStringLiteral("Firma inválida o algoritmo no soportado"));
    EXPECT_FALSE(basConexiones::IniciarWSCTG(componente));
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Fallo acceso la AFIP rechazó el ingreso: Firma inválida o algoritmo no soportado")));
    // The logins made directly on c left nothing in Parametros, and the rejected start does not
    // write either.
    EXPECT_TRUE(Guardado().isEmpty());
}

TEST_P(ClienteRealCartaPorteWeb, UnServicioQueNoContestaEsUnIngresoRechazado) {
    ClienteCartaPorteWeb::SetLimite(1);
    afip->DemorarIngreso(1600);
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_FALSE(basConexiones::IniciarWSCTG(componente));
    // The bound lies between the limit of 1 and the delay of 1600: a start that waited for the
    // late reply would go past 1500 ms and fail here.
    EXPECT_LT(reloj.elapsed(), 1500);
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Fallo acceso no se pudo ingresar al servicio de la AFIP")));
    EXPECT_TRUE(Guardado().isEmpty());
}

} // namespace

// TEST_P cases do not run until their suite is instantiated, and the derived fixture is a suite of
// its own, so each one needs its line.
ERP_INSTANCIAR_MOTORES(InicioCartaPorteWeb);
ERP_INSTANCIAR_MOTORES(ClienteRealCartaPorteWeb);

// El envío de comprobantes: el correo con los valores de reserva de la instalación (armado y enviado al
// servidor SMTP de prueba), el aviso del estado de una orden de trabajo, el PDF de un reporte armado y
// la entrega por enlace de mensaje (subida al servidor FTP de prueba y el enlace que se abre).
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "ServidorFtpPrueba.h"
#include "correo_servidor.h"
#include "core/base/basWeb.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/basEnviosComprobantes.h"
#include "invoicing/clsFacturador.h"
#include "reports/ConfigCorreo.h"
#include "reports/PaginasReporte.h"
#include "reports/clsCDOmail.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {

// The two accounts differ in both address and password, so an assertion on the sender shows which
// set of values was picked: the installation's reserve account or the one stored in the
// configuration.
const QString Proveedor = QStringLiteral("sistema@proveedor.example.com");
const QString ClaveProveedor = QStringLiteral("abcdefghijklmnop");
const QString Cuenta = QStringLiteral("avisos@cooperativa.com.ar");
const QString Clave = QStringLiteral("Clave-De-La-Cuenta");
const QString Pie = QStringLiteral("* Este mail es enviado automáticamente desde el sistema de gestión.");

// Shared ground for the tests: it loads the installation's reserve values and swaps the link
// opener for a recorder. A test can then read what would have been opened from abiertos instead of
// launching anything.
class EnviosComprobantes : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        FijarInstalacion(QStringLiteral("CorreoServidorOmision"), QStringLiteral("smtp.reserva.example.com"));
        FijarInstalacion(QStringLiteral("CorreoProveedor"), Proveedor);
        // Stored sealed, while the tests expect the plain text in m.PassWord, so the code that
        // builds the mail has to unseal it. The FTP password below follows the same rule.
        FijarInstalacion(QStringLiteral("ClaveCorreoProveedor"), ConfigCorreo::Sellar(ClaveProveedor));
        FijarInstalacion(QStringLiteral("PieCorreoProveedor"), Pie);
        FijarInstalacion(QStringLiteral("WebProveedor"), QStringLiteral("https://proveedor.example.com"));
        FijarInstalacion(QStringLiteral("WebSocioProveedor"), QStringLiteral("https://socio.example.com"));
        FijarInstalacion(QStringLiteral("DireccionEnvioMensajes"), QStringLiteral("https://mensajes.example.com/send"));
        FijarInstalacion(QStringLiteral("ServidorDescargaDocumentos"), QStringLiteral("descargas.example.com"));
        FijarInstalacion(QStringLiteral("UsuarioFtpDocumentos"), QStringLiteral("docs"));
        FijarInstalacion(QStringLiteral("ClaveFtpDocumentos"), ConfigCorreo::Sellar(QStringLiteral("clave-ftp")));
        // The lambda captures this fixture, so it must not outlive it; TearDown removes it.
        // Returning true reports the link as opened, which lets EnviarEnlaceMensaje succeed.
        basWeb::SetAbridorEnlaces([this](const QString& url) {
            abiertos << url;
            return true;
        });
        // The legal name and the trade name are different on purpose: the order notice is compared
        // with the legal one, so using the other would fail the match.
        Sistema().Empresa = QStringLiteral("COOPERATIVA DE PRUEBA LTDA.");
        Sistema().EmpresaFantasia = QStringLiteral("LA COOPE");
    }
    void TearDown() override {
        // Drops the recorder before the fixture goes away; otherwise the opener would keep a
        // dangling pointer to it.
        basWeb::SetAbridorEnlaces({});
        PruebaConSistema::TearDown();
    }
    // Leaves exactly one configuration row: the delete comes first so a test can call this again
    // to change the setup halfway. Arguments are QVariant so that a default-constructed one stores
    // NULL, as the tests do for a missing server or signature.
    static void parametros(const QVariant& email, const QVariant& smtp, const QVariant& puerto, const QVariant& password, const QVariant& firma) {
        basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM parametros"), {}, BasesPrueba::Sistema);
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO parametros (Empresa, email, smtp, puerto, PassWord, firma) VALUES (?, ?, ?, ?, ?, ?)"),
                                       {QStringLiteral("Cooperativa"), email, smtp, puerto, password, firma}, BasesPrueba::Sistema);
    }
    // Links in the order they were handed to the opener. A test that sends more than once clears
    // the list before counting again.
    QStringList abiertos;
};

// Runs one table of configurations through ArmarMail, which prepares the message without sending
// it, so no SMTP server is needed here.
TEST_P(EnviosComprobantes, ElCorreoTomaLosValoresDeReservaYRechazaLoQueNoEsUnaDireccion) {
    struct Caso {
        const char* nombre;
        ConfigCorreo config;
        QString destino, asunto, origen;
        bool desatendido;
        QString tipeada;           // la respuesta al pedido de contraseña (vacía: no se pide)
        bool arma;
        QString servidor, puerto, usuario, password, finMensaje;
    };
    ConfigCorreo vacia;
    // Has an account, password and port but no smtp, so the server must come from
    // CorreoServidorOmision while the other three values stay its own.
    ConfigCorreo cuentaSinServidor;
    cuentaSinServidor.email = Cuenta;
    cuentaSinServidor.PassWord = Clave;
    cuentaSinServidor.puerto = QStringLiteral("587");
    ConfigCorreo conFirma = cuentaSinServidor;
    conFirma.firma = QStringLiteral("Atención al socio");
    ConfigCorreo sinClave = cuentaSinServidor;
    sinClave.PassWord.clear();
    // Expected ending when the mail goes out from the reserve account: a blank line, the footer,
    // then the two web addresses on their own lines. Mails from the configured account must not
    // carry it.
    const QString piePie = QStringLiteral("\r\n\r\n") + Pie + QStringLiteral("\r\nhttps://proveedor.example.com\r\nhttps://socio.example.com");
    // Each value falls back separately. With origen "x" the user and password become the reserve
    // ones, yet the port stays 587 from the configuration; only the empty configuration ends up
    // with 465. When signature and footer both apply, the signature goes first. The line-break
    // cases guard against extra headers or SMTP commands slipping in through the subject or the
    // recipient, while two addresses separated by a semicolon are accepted.
    const std::vector<Caso> casos = {
        {"datos vacíos", vacia, "socio@example.com", "A", "", true, "", true, "smtp.reserva.example.com", "465", Proveedor, ClaveProveedor,
         QStringLiteral("Texto") + piePie},
        {"cuenta sin servidor", cuentaSinServidor, "socio@example.com", "A", "", true, "", true, "smtp.reserva.example.com", "587", Cuenta, Clave,
         "Texto"},
        {"origen dado", cuentaSinServidor, "socio@example.com", "A", "x", true, "", true, "smtp.reserva.example.com", "587", Proveedor, ClaveProveedor,
         QStringLiteral("Texto") + piePie},
        {"firma y pie", conFirma, "socio@example.com", "A", "x", true, "", true, "smtp.reserva.example.com", "587", Proveedor, ClaveProveedor,
         QStringLiteral("Texto\r\n\r\nAtención al socio") + piePie},
        {"sin contraseña, con pregunta", sinClave, "socio@example.com", "A", "", false, "tipeada", true, "smtp.reserva.example.com", "587", Cuenta,
         "tipeada", "Texto"},
        {"sin contraseña, desatendido", sinClave, "socio@example.com", "A", "", true, "", false, "", "", "", "", ""},
        {"asunto con salto", conFirma, "socio@example.com", "A\r\nBcc: otro@example.com", "", false, "", false, "", "", "", "", ""},
        {"destino que no es dirección", conFirma, "socio@example.com\r\nRCPT TO:<x@y.com>", "A", "", false, "", false, "", "", "", "", ""},
        {"dos direcciones", conFirma, "a@example.com; b@example.com", "A", "", true, "", true, "smtp.reserva.example.com", "587", Cuenta, Clave,
         "Texto\r\n\r\nAtención al socio"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Clears the dialogs of the previous case so that the counts below belong to this one.
        dialogos().Limpiar();
        // The answer has to be queued before ArmarMail runs, because the password request happens
        // inside that call.
        if (!c.tipeada.isEmpty()) dialogos().ResponderEntrada(c.tipeada);
        clsCDOmail m;
        const bool arma = clsFacturador().ArmarMail(m, c.config, c.destino, c.asunto, QStringLiteral("Texto"), QString(), c.desatendido, c.origen);
        EXPECT_EQ(arma, c.arma);
        // An unattended case must show no dialog at all, even when it fails; a case with a typed
        // password must show exactly one, the request. Attended rejections are counted further
        // down.
        if (c.desatendido || !c.tipeada.isEmpty()) {
            EXPECT_EQ(dialogos().Mostrados().size(), c.tipeada.isEmpty() ? 0u : 1u);
        }
        // EXPECT_EQ does not stop the test, so the emptiness check keeps a failed count from
        // turning into an out-of-range access.
        if (!c.tipeada.isEmpty() && !dialogos().Mostrados().empty()) {
            EXPECT_EQ(dialogos().Mostrados()[0].texto, QStringLiteral("Ingrese la Contraseña de ") + Cuenta);
            EXPECT_TRUE(dialogos().Mostrados()[0].enmascarada);
        }
        // A rejected case has no expected message fields, so the loop moves on after checking that
        // an attended user was told once.
        if (!c.arma) {
            if (!c.desatendido) {
                EXPECT_EQ(dialogos().Mostrados().size(), 1u);
            }
            continue;
        }
        EXPECT_EQ(m.servidor, c.servidor);
        EXPECT_EQ(m.puerto.toString(), c.puerto);
        EXPECT_TRUE(m.UseAuntentificacion && m.ssl);
        EXPECT_EQ(m.Usuario, c.usuario);
        // The sender address must match the login user in every accepted case, including the ones
        // that use the reserve account.
        EXPECT_EQ(m.de, c.usuario);
        EXPECT_EQ(m.PassWord, c.password);
        EXPECT_EQ(m.Mensaje, c.finMensaje);
    }
}

TEST_P(EnviosComprobantes, ElCorreoDeSieteCaracteresNoSaleYElDeOchoLlegaAlServidor) {
    ServidorSmtpPrueba::Opciones o;
    ASSERT_TRUE(ServidorSmtpPrueba::OpcionesSeguras(carpeta(), &o));
    ServidorSmtpPrueba srv(o);
    // The server must already be running, since its port is written into the row. The signature is
    // NULL so the received body can be compared with "Cuerpo" exactly.
    parametros(Cuenta, QStringLiteral("127.0.0.1"), srv.Puerto(), Clave, QVariant());
    clsFacturador f;
    EXPECT_FALSE(f.Enviar_Mail(QStringLiteral(" a@b.com "), QStringLiteral("A"), QStringLiteral("B"), QString(), true, QString()));
    EXPECT_TRUE(srv.Mensajes().empty());
    EXPECT_TRUE(f.Enviar_Mail(QStringLiteral("a@bc.com"), QStringLiteral("Resumen"), QStringLiteral("Cuerpo"), QString(), true, QString()));
    ASSERT_EQ(srv.Mensajes().size(), 1u);
    EXPECT_EQ(srv.Mensajes()[0].destinos, QStringList{QStringLiteral("a@bc.com")});
    EXPECT_EQ(srv.Mensajes()[0].password, Clave);
    EXPECT_EQ(MensajeLeido::Leer(srv.Mensajes()[0].datos).texto, QStringLiteral("Cuerpo"));
    EXPECT_TRUE(dialogos().Mostrados().empty());
    // Once Enviar_Mail has finished, oMail must test false, so no mail object stays behind in the
    // clsFacturador.
    EXPECT_FALSE(f.oMail);
}

// Derives from the other fixture to reuse its setup and parametros; the tests declared on the base
// are not repeated for this class.
class OrdenesTrabajoCorreo : public EnviosComprobantes {
protected:
    /// Una orden de trabajo del cliente con su artefacto, tipo, estado y responsable; devuelve su id.
    qint64 orden(qint64 cliente, const QMap<QString, QVariant>& columnas) {
        using basConexiones::EjecutarDirecto;
        // Type and state get the fixed id 1, which the order row below refers to.
        EjecutarDirecto(QStringLiteral("INSERT INTO OT_TipoOrdenes (tipoordenid, nombre) VALUES (1, 'REPARACION')"));
        EjecutarDirecto(QStringLiteral("INSERT INTO OT_EstadosOrdenes (estadoordenid, nombre) VALUES (1, 'TERMINADA')"));
        // Created before the model and the artefact because both store its id.
        const qint64 marca = crearFila(QStringLiteral("OT_Marcas"), QStringLiteral("MarcaId"), {{"Nombre", QStringLiteral("GAMMA")}, {"Codigo", 1}});
        const qint64 modelo =
            crearFila(QStringLiteral("OT_Modelos"), QStringLiteral("ModeloId"), {{"Nombre", QStringLiteral("G-200")}, {"marcaid", marca}, {"Codigo", 1}});
        const qint64 artefacto = crearFila(QStringLiteral("OT_Artefactos"), QStringLiteral("artefactoid"),
                                           {{"nombre", QStringLiteral("MOTOBOMBA")}, {"marcaid", marca}, {"modeloid", modelo}});
        const qint64 tecnico = crearFila(QStringLiteral("Vendedores"), QStringLiteral("Vendedorid"), {{"Nombre", QStringLiteral("SOSA RAMIRO")}, {"Codigo", 2}});
        // Default columns for an order. CODIGO 12 is later expected as 00000012, and the total
        // 1500.5 as $1500.50.
        QMap<QString, QVariant> c{{"CODIGO", 12},
                                  {"clienteid", cliente},
                                  {"artefactoid", artefacto},
                                  {"tipoordenid", 1},
                                  {"estadoordenid", 1},
                                  {"responsableid", tecnico},
                                  {"tecnicoid", tecnico},
                                  {"SegunCliente", QStringLiteral("NO ARRANCA")},
                                  {"SegunTecnico", QStringLiteral("BOBINADO")},
                                  {"NroSerie", QStringLiteral("MB-1")},
                                  {"Total", QVariant::fromValue(Importe::DesdeTexto(QStringLiteral("1500.5")))}};
        // The caller's columns win: a key already present is overwritten and a new one, such as
        // descarte, is added to the insert.
        for (auto i = columnas.begin(); i != columnas.end(); ++i) c[i.key()] = i.value();
        return crearFila(QStringLiteral("OT_OrdenesTrabajo"), QStringLiteral("ordentrabajoid"), c);
    }
};

// Follows a single order through its failures and successes; the steps build on each other,
// because the row is updated in place and the server keeps its received messages.
TEST_P(OrdenesTrabajoCorreo, ElAvisoDeLaOrdenDiceSuEstadoYSoloSaleConLosDatosCompletos) {
    ServidorSmtpPrueba::Opciones o;
    ASSERT_TRUE(ServidorSmtpPrueba::OpcionesSeguras(carpeta(), &o));
    ServidorSmtpPrueba srv(o);
    const qint64 conCorreo = crearCliente(ClientePrueba(QStringLiteral("PEREZ JUAN")).nro(101).columna(QStringLiteral("Email"), QStringLiteral("perez@example.com")));
    const qint64 sinCorreo = crearCliente(ClientePrueba(QStringLiteral("GOMEZ ANA")).nro(102));
    // Both descarte and Final are set, so the first notice shows which one takes precedence:
    // DESCARTADA. Clearing descarte later lets FINALIZADA appear.
    const qint64 id = orden(conCorreo, {{"descarte", 1}, {"Final", 1}, {"Garantia", 1}});

    // With smtp NULL the order notice stops with a message, even though the installation has a
    // reserve server; that fallback is not applied on this path.
    parametros(Cuenta, QVariant(), srv.Puerto(), Clave, QVariant());
    clsFacturador().Enviar_OT_Mail(qint32(id));
    EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("Existen datos incompletos para esta operación")});

    parametros(Cuenta, QStringLiteral("127.0.0.1"), srv.Puerto(), Clave, QStringLiteral("Taller"));
    dialogos().Limpiar();
    // Only one order was created, so adding 1000 to its id is sure to miss.
    clsFacturador().Enviar_OT_Mail(qint32(id + 1000));
    EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("No se encuentran datos de la Orden de Trabajo")});

    dialogos().Limpiar();
    // The option is on for this one send and switched off right after, so the second notice runs
    // without it.
    Opciones::Activar(QStringLiteral("OrdenTrabajoSistemas"));
    clsFacturador().Enviar_OT_Mail(qint32(id));
    Opciones::Apagar(QStringLiteral("OrdenTrabajoSistemas"));
    EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("Mensaje enviado")});
    ASSERT_EQ(srv.Mensajes().size(), 1u);
    const MensajeLeido l = MensajeLeido::Leer(srv.Mensajes()[0].datos);
    EXPECT_EQ(l.Asunto, QStringLiteral("Orden de Trabajo N° 00000012 - DESCARTADA"));
    EXPECT_EQ(srv.Mensajes()[0].destinos, QStringList{QStringLiteral("perez@example.com")});
    // Compared whole, so line breaks and label order count too. DESCARTADA comes from the flag
    // while ESTADO shows the name in the state table, which is why they differ. Proveedor keeps
    // its label with nothing after it, and there is no agreed-date line because Pactado was not
    // set.
    EXPECT_EQ(l.texto, QStringLiteral("COOPERATIVA DE PRUEBA LTDA. le informa que su orden de trabajo ya se encuentra DESCARTADA\r\n\r\n"
                                      "Orden de Trabajo N°: 00000012\r\n\r\nCliente: PEREZ JUAN\r\nSegun Cliente: NO ARRANCA\r\n\r\n"
                                      "Módulo: MOTOBOMBA\r\nUtilitario: GAMMA\r\nSistema: G-200\r\nN° Serie: MB-1\r\n\r\nESTADO: TERMINADA\r\n\r\n"
                                      "Técnico: SOSA RAMIRO\r\nSegún Técnico: BOBINADO\r\n\r\nGarantía: SI\r\nProveedor: \r\n\r\n"
                                      "TOTAL: $1500.50\r\n\r\n\r\nTaller"))
        << l.texto.toStdString();

    // Con fecha pactada la línea aparece; un cliente sin correo no recibe nada ni ve nada.
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE OT_OrdenesTrabajo SET Pactado = 1, FechaPactado = ?, descarte = 0 WHERE ordentrabajoid = ?"),
                                   {QDate(2026, 12, 11), id});
    dialogos().Limpiar();
    clsFacturador().Enviar_OT_Mail(qint32(id));
    // The server accumulates messages, so the new one is at index 1.
    ASSERT_EQ(srv.Mensajes().size(), 2u);
    const MensajeLeido segundo = MensajeLeido::Leer(srv.Mensajes()[1].datos);
    EXPECT_EQ(segundo.Asunto, QStringLiteral("Orden de Trabajo N° 00000012 - FINALIZADA"));
    // The agreed date goes right below the client and is written day first: 2026-12-11 becomes
    // 11/12/2026.
    EXPECT_TRUE(segundo.texto.contains(QStringLiteral("Cliente: PEREZ JUAN\r\nPactado el: 11/12/2026\r\n"))) << segundo.texto.toStdString();
    // Moves the same order to the client without an address; the message count must stay at two.
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE OT_OrdenesTrabajo SET clienteid = ? WHERE ordentrabajoid = ?"), {sinCorreo, id});
    dialogos().Limpiar();
    clsFacturador().Enviar_OT_Mail(qint32(id));
    EXPECT_TRUE(dialogos().Mostrados().empty());
    EXPECT_EQ(srv.Mensajes().size(), 2u);
}

// Covers three outcomes in order: folder missing, document without pages, and a real export. The
// folder must not exist until the first has been checked.
TEST_P(EnviosComprobantes, ElPdfNecesitaLaCarpetaYAlgoQueEscribir) {
    Reportes::DocumentoPaginas conHoja;
    conHoja.paginas.resize(1);
    // Keeps the trailing slash because the file name is appended straight to it.
    const QString carpetaPdf = carpeta() + QStringLiteral("/FacturasPDF/");
    clsFacturador f;
    EXPECT_FALSE(f.ExportarPDF(conHoja, carpetaPdf, QStringLiteral("a.pdf")));
    EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("Rcuerde crear la carpeta FacturasPDF")});
    ASSERT_TRUE(QDir().mkpath(carpetaPdf));
    dialogos().Limpiar();
    // An empty document returns false without leaving a file behind and, as the last check
    // confirms, without showing a dialog.
    EXPECT_FALSE(f.ExportarPDF(Reportes::DocumentoPaginas(), carpetaPdf, QStringLiteral("vacio.pdf")));
    EXPECT_FALSE(QFile::exists(carpetaPdf + QStringLiteral("vacio.pdf")));
    EXPECT_TRUE(f.ExportarPDF(conHoja, carpetaPdf, QStringLiteral("a.pdf")));
    // Looks at the leading signature to prove a PDF was written, not merely a file with that name.
    EXPECT_TRUE(ContenidoArchivo(carpetaPdf + QStringLiteral("a.pdf")).startsWith("%PDF"));
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

TEST_P(EnviosComprobantes, ElEnlaceSaleSoloDespuesDeUnaSubidaConfirmadaYConDiezCifras) {
    ServidorFtpPrueba ftp({QStringLiteral("docs"), QStringLiteral("clave-ftp"), false});
    FijarInstalacion(QStringLiteral("ServidorFtpDocumentos"), QStringLiteral("127.0.0.1:%1").arg(ftp.Puerto()));
    // An unescaped & would start another query parameter and an unescaped # would cut the address
    // off, so this name proves the text is encoded.
    Sistema().Empresa = QStringLiteral("A&B #1");
    const QString archivo = carpeta() + QStringLiteral("/comprobante.pdf");
    {
        // The inner block closes the file on leaving, which flushes the bytes before the upload
        // reads them.
        QFile a(archivo);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write("%PDF-1.4 provision");
    }
    const QString nombre = basEnviosComprobantes::NombreArchivoPublico();
    const QRegularExpression forma(QStringLiteral("^Ftp_[0-9a-f]{32}\\.pdf$"));
    EXPECT_TRUE(forma.match(nombre).hasMatch()) << nombre.toStdString();
    // A second call must give another name, so two documents do not share a public address.
    EXPECT_NE(nombre, basEnviosComprobantes::NombreArchivoPublico());

    clsFacturador f;
    // Nine digits, then eleven with a leading zero: neither is trimmed or completed to ten. Both
    // are refused before the upload, and silently, as the empty dialog list at the end shows.
    for (const char* celular : {"341555012", "03415550123"}) {
        EXPECT_FALSE(f.EnviarEnlaceMensaje(nombre, archivo, QString::fromLatin1(celular), QStringLiteral("Movimiento Interno")));
    }
    EXPECT_TRUE(ftp.Archivos().empty());
    EXPECT_TRUE(abiertos.isEmpty());

    EXPECT_TRUE(f.EnviarEnlaceMensaje(nombre, archivo, QStringLiteral("3415550123"), QStringLiteral("Movimiento Interno")));
    ASSERT_EQ(ftp.Archivos().size(), 1u);
    EXPECT_EQ(ftp.Archivos()[0].usuario, QStringLiteral("docs"));
    // The upload folder includes public_html, but the download link below starts at DocsPDF; the
    // two paths have to change together.
    EXPECT_EQ(ftp.Archivos()[0].carpeta, QStringLiteral("/public_html/DocsPDF"));
    EXPECT_EQ(ftp.Archivos()[0].nombre, nombre);
    EXPECT_EQ(ftp.Archivos()[0].contenido, QByteArray("%PDF-1.4 provision"));
    ASSERT_EQ(abiertos.size(), 1);
    // Strict parsing does not repair badly encoded characters, so a link that was not properly
    // escaped fails here.
    const QUrl url(abiertos[0], QUrl::StrictMode);
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.host(), QStringLiteral("mensajes.example.com"));
    const QUrlQuery q(url);
    EXPECT_EQ(q.queryItems().size(), 2);
    // The ten digits are sent with 54 in front: 3415550123 becomes 543415550123.
    EXPECT_EQ(q.queryItemValue(QStringLiteral("phone")), QStringLiteral("543415550123"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded),
              QStringLiteral("Envío reporte Movimiento Interno   Adjunto link de descarga http://descargas.example.com/DocsPDF/") + nombre +
                  QStringLiteral(" *A&B #1*     _Este mensaje es generado de manera automática desde https://proveedor.example.com_"));

    // Un nombre que no empieza exactamente con "Ftp_" sube sin enlace de descarga.
    abiertos.clear();
    // Differs from the expected prefix only in the case of the first letter. The upload and the
    // opened link still succeed; just the download part of the text is left out.
    EXPECT_TRUE(f.EnviarEnlaceMensaje(QStringLiteral("ftp_minuscula.pdf"), archivo, QStringLiteral("3415550123"), QStringLiteral("Orden")));
    ASSERT_EQ(abiertos.size(), 1);
    EXPECT_FALSE(QUrlQuery(QUrl(abiertos[0])).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded).contains(QStringLiteral("link de descarga")));
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

TEST_P(EnviosComprobantes, UnaSubidaRechazadaAvisaYNoAbreNada) {
    ServidorFtpPrueba ftp({QString(), QString(), true});
    FijarInstalacion(QStringLiteral("ServidorFtpDocumentos"), QStringLiteral("ftp://127.0.0.1:%1").arg(ftp.Puerto()));
    const QString archivo = carpeta() + QStringLiteral("/c.pdf");
    {
        QFile a(archivo);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write("%PDF");
    }
    // The phone number is valid, so the false result comes from the upload and not from the digit
    // check.
    EXPECT_FALSE(clsFacturador().EnviarEnlaceMensaje(QStringLiteral("Ftp_x.pdf"), archivo, QStringLiteral("3415550123"), QStringLiteral("Orden")));
    EXPECT_TRUE(abiertos.isEmpty());
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    // Only the fixed beginning is compared; the detail after the colon is left free.
    EXPECT_TRUE(dialogos().Mostrados()[0].texto.startsWith(QStringLiteral("No se pudo enviar el archivo: "))) << dialogos().Mostrados()[0].texto.toStdString();
}

} // namespace

// TEST_P cases run only once their suite is instantiated.
ERP_INSTANCIAR_MOTORES(EnviosComprobantes);
// The derived fixture is a separate suite, so it needs its own instantiation even though it
// inherits from the one above.
ERP_INSTANCIAR_MOTORES(OrdenesTrabajoCorreo);

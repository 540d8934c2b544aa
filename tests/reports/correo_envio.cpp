// El mensaje de correo contra un servidor SMTP propio en el loopback.
#include "EntornoPrueba.h"
#include "correo_servidor.h"
#include "reports/clsCDOmail.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

namespace {

/// Lo que el mensaje avisó por sus eventos.
struct Avisos {
    // Counts the completions of every message passed to escuchar, so a single Avisos can add up
    // several sends.
    int completos = 0;
    std::vector<std::pair<QString, QVariant>> errores;
    // The lambdas hold this, so the Avisos must stay at the same address for as long as m can
    // emit. The connections end when m is destroyed, which lets one Avisos listen to several
    // messages in turn.
    void escuchar(clsCDOmail& m) {
        QObject::connect(&m, &clsCDOmail::EnvioCompleto, [this] { ++completos; });
        QObject::connect(&m, &clsCDOmail::Error,
                         [this](const QString& d, const QVariant& n) { errores.push_back({d, n}); });
    }
};

// Content that is awkward for SMTP: the 256 byte values in order, a line holding a lone dot (which
// ends a message on the wire), a line starting with two dots (leading dots are doubled in transit)
// and 5000 characters without a break, well over the 1000-byte line limit. An attachment must come
// back from it unchanged.
QByteArray todosLosBytes() {
    QByteArray b;
    // The counter is an int because a one-byte counter could not reach 256 and the loop would not
    // end.
    for (int i = 0; i < 256; ++i) b += char(i);
    return b + "\r\n.\r\n..línea que empieza con punto\r\n" + QByteArray(5000, 'x');
}

// ASSERT_TRUE needs a void function and leaves this helper, not the test that called it. The QFile
// closes on return, so the data is on disk before the message attaches it.
void grabar(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

class CorreoEnvio : public PruebaBase {
protected:
    // The environment variable belongs to the whole process, so the path set here lasts until
    // TearDown removes it.
    void SetUp() override {
        PruebaBase::SetUp();
        qputenv("ERP_CONFIG_SISTEMA", (carpeta() + QStringLiteral("/sistema.ini")).toUtf8());
    }
    void TearDown() override {
        // The verifier is static and would carry over to the next test. It is reset here because
        // TearDown also runs after an ASSERT has cut a test short.
        clsCDOmail::SetVerificadorConexion({});
        qunsetenv("ERP_CONFIG_SISTEMA");
        PruebaBase::TearDown();
    }
    /// Un mensaje completo hacia el servidor dado.
    void preparar(clsCDOmail& m, int puerto) {
        // Overwrites these seven fields, so a test must call preparar first and make its own
        // changes afterwards. Login, ssl and attachments are left as they were.
        m.servidor = QStringLiteral("127.0.0.1");
        m.puerto = QString::number(puerto);   // texto numérico: vale
        m.de = QStringLiteral("cuenta@cooperativa.com.ar");
        m.para = QStringLiteral("socio@example.com");
        m.Asunto = QStringLiteral("Prueba");
        m.Mensaje = QStringLiteral("Hola");
        m.TiempoRespuesta = 5;
    }
};

} // namespace

// Sends the same message once per login mechanism, each time to a new server, so each round must
// find exactly one message. What arrives is checked at two levels: the SMTP conversation (login,
// sender, recipients) and the MIME content read back by MensajeLeido.
TEST_F(CorreoEnvio, EntregaAsuntoTextoDestinosYAdjuntosConLogin) {
    const QString a = carpeta() + QStringLiteral("/Resumen 0001.pdf");
    const QString b = carpeta() + QStringLiteral("/Cuota año ñandú.txt");
    grabar(a, "%PDF-1.4\n" + todosLosBytes());
    grabar(b, QByteArray("contenido\xc3\xb1\n"));
    for (const QString& mecanismo : {QStringLiteral("PLAIN"), QStringLiteral("LOGIN")}) {
        SCOPED_TRACE(mecanismo.toStdString());
        ServidorSmtpPrueba::Opciones o;
        // With a single mechanism on offer the client has no other to choose, so the mechanism
        // recorded later shows that this one was really used.
        o.mecanismos = {mecanismo};
        o.usuario = QStringLiteral("cuenta@cooperativa.com.ar");
        o.password = QStringLiteral("clave ñ 123");
        ServidorSmtpPrueba srv(o);

        clsCDOmail m;
        Avisos av;
        av.escuchar(m);
        preparar(m, srv.Puerto());
        // The semicolon separates recipients, while the comma inside the quotes belongs to the
        // name. The expected result is two addresses, not three.
        m.para = QStringLiteral("\"Pérez, Juan\" <juan@example.com>; ana@example.com");
        // 75 characters, some outside ASCII: the header needs encoding, and the text does not fit
        // in one RFC 2047 encoded word, which is limited to 75 characters with its markers
        // included. Reading it back must give the same text without gaps at the joins.
        m.Asunto = QStringLiteral("Resumen de cuenta de diciembre — Cooperativa Eléctrica de Ñandubay Limitada");
        // Mixes a bare \n with a \r\n. Both must arrive as a single \r\n, so the existing \r must
        // not be doubled.
        m.Mensaje = QStringLiteral("Estimado socio:\nAdjuntamos su resumen.\r\nSaludos");
        m.Adjunto = a + QStringLiteral(";;") + b + QStringLiteral(";");   // los pedazos vacíos no cuentan
        m.UseAuntentificacion = true;
        m.Usuario = o.usuario;
        m.PassWord = o.password;

        EXPECT_TRUE(m.Enviar(false));
        EXPECT_EQ(av.completos, 1);
        // The text after << is evaluated when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(av.errores.empty()) << av.errores.front().first.toStdString();

        const auto recibidos = srv.Mensajes();
        ASSERT_EQ(recibidos.size(), 1u);
        const MensajeRecibido& r = recibidos.front();
        EXPECT_EQ(r.mecanismo, mecanismo);
        EXPECT_EQ(r.usuario, o.usuario);
        EXPECT_EQ(r.password, o.password);
        EXPECT_FALSE(r.tls);
        EXPECT_EQ(r.remitente, QStringLiteral("cuenta@cooperativa.com.ar"));
        // The envelope carries bare addresses in the order they were written; the display name is
        // looked for in the Para header further down.
        EXPECT_EQ(r.destinos, (QStringList{QStringLiteral("juan@example.com"), QStringLiteral("ana@example.com")}));

        const MensajeLeido l = MensajeLeido::Leer(r.datos);
        EXPECT_EQ(l.Asunto, m.Asunto);
        EXPECT_EQ(l.De, QStringLiteral("cuenta@cooperativa.com.ar"));
        EXPECT_TRUE(l.Para.contains(QStringLiteral("Pérez, Juan"))) << l.Para.toStdString();
        EXPECT_EQ(l.texto, QStringLiteral("Estimado socio:\r\nAdjuntamos su resumen.\r\nSaludos")) << l.texto.toStdString();
        ASSERT_EQ(l.adjuntos.size(), 2u);
        EXPECT_EQ(l.adjuntos[0].nombreArchivo, QStringLiteral("Resumen 0001.pdf"));
        EXPECT_EQ(l.adjuntos[0].tipo, QStringLiteral("application/pdf"));
        // Compared byte for byte after decoding, so a changed line ending or a lost dot would show
        // up here.
        EXPECT_EQ(l.adjuntos[0].contenido, "%PDF-1.4\n" + todosLosBytes());
        EXPECT_EQ(l.adjuntos[1].nombreArchivo, QStringLiteral("Cuota año ñandú.txt"));
        EXPECT_EQ(l.adjuntos[1].contenido, QByteArray("contenido\xc3\xb1\n"));
    }
}

// Sets ssl, user and password but does not turn on UseAuntentificacion. The message must then go
// out in the clear and without login, even though the server offers STARTTLS.
TEST_F(CorreoEnvio, SinAutenticacionElSslNoCuentaYNoHayLogin) {
    QString cert, clave;
    ASSERT_TRUE(ServidorSmtpPrueba::CrearCertificado(carpeta(), QString(), &cert, &clave));
    ServidorSmtpPrueba::Opciones o;
    o.ofrecerStartTls = true;
    o.certificado = cert;
    o.clave = clave;
    ServidorSmtpPrueba srv(o);
    clsCDOmail m;
    preparar(m, srv.Puerto());
    m.ssl = true;
    m.Usuario = QStringLiteral("nadie");
    m.PassWord = QStringLiteral("nada");
    EXPECT_TRUE(m.Enviar(false));
    const auto r = srv.Mensajes();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_FALSE(r[0].tls);
    EXPECT_TRUE(r[0].usuario.isEmpty());
    EXPECT_TRUE(r[0].mecanismo.isEmpty());
}

// Two attempts against the same server, which demands TLS. The first has no CA and must stop at
// the certificate; the second names the CA and must deliver.
TEST_F(CorreoEnvio, StartTlsVerificaElCertificadoSalvoQueSeConfigureLaCA) {
    QString cert, clave;
    ASSERT_TRUE(ServidorSmtpPrueba::CrearCertificado(carpeta(), QString(), &cert, &clave));
    ServidorSmtpPrueba::Opciones o;
    o.ofrecerStartTls = true;
    o.exigirTls = true;
    o.certificado = cert;
    o.clave = clave;
    o.usuario = QStringLiteral("cuenta@cooperativa.com.ar");
    o.password = QStringLiteral("secreta");
    ServidorSmtpPrueba srv(o);

    // Builds a new message per call, so nothing from the failed attempt reaches the next one. The
    // Avisos belongs to the caller because it is read after the message is gone.
    auto enviar = [&](const QString& ca, Avisos& av) {
        clsCDOmail m;
        av.escuchar(m);
        preparar(m, srv.Puerto());
        m.UseAuntentificacion = true;
        m.ssl = true;
        m.Usuario = o.usuario;
        m.PassWord = o.password;
        m.ArchivoCA = ca;
        return m.Enviar(false);
    };
    // Certificado autofirmado sin la CA configurada: no se envía y no se entrega la contraseña.
    Avisos sinCA;
    EXPECT_FALSE(enviar(QString(), sinCA));
    ASSERT_EQ(sinCA.errores.size(), 1u);
    EXPECT_TRUE(sinCA.errores[0].first.startsWith(QStringLiteral("No se pudo verificar el certificado")))
        << sinCA.errores[0].first.toStdString();
    // Must be checked before the second attempt: the server keeps its list, and the later count of
    // 1 covers both attempts.
    EXPECT_TRUE(srv.Mensajes().empty());

    Avisos conCA;
    // The certificate is self-signed, so the same file serves as the CA that vouches for it.
    EXPECT_TRUE(enviar(cert, conCA));
    EXPECT_EQ(conCA.completos, 1);
    const auto r = srv.Mensajes();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].tls);
    EXPECT_EQ(r[0].password, QStringLiteral("secreta"));
}

TEST_F(CorreoEnvio, Puerto465UsaTlsDesdeElInicioYOtroExigeStartTls) {
    auto c = clsCDOmail::ArmarConexion(QStringLiteral("smtp.cooperativa.com.ar"), 465, true, true);
    EXPECT_TRUE(c.url.startsWith(QStringLiteral("smtps://smtp.cooperativa.com.ar:465/")));
    EXPECT_FALSE(c.exigirTls);
    c = clsCDOmail::ArmarConexion(QStringLiteral("smtp.cooperativa.com.ar"), 587, true, true);
    EXPECT_TRUE(c.url.startsWith(QStringLiteral("smtp://smtp.cooperativa.com.ar:587/")));
    EXPECT_TRUE(c.exigirTls);
    c = clsCDOmail::ArmarConexion(QStringLiteral("smtp.cooperativa.com.ar"), 465, false, true);
    EXPECT_TRUE(c.url.startsWith(QStringLiteral("smtp://")));
    EXPECT_FALSE(c.exigirTls);
}

TEST_F(CorreoEnvio, Puerto465ConversaEnTlsDesdeElInicio) {
    QString cert, clave;
    ASSERT_TRUE(ServidorSmtpPrueba::CrearCertificado(carpeta(), QString(), &cert, &clave));
    ServidorSmtpPrueba::Opciones o;
    o.tlsImplicito = true;
    o.puerto = 465;
    o.certificado = cert;
    o.clave = clave;
    ServidorSmtpPrueba srv(o);
    // The client picks TLS from the start by the port number 465, so a server on another port
    // would not exercise this path. Low ports may need privileges or be taken, hence the skip
    // instead of a failure.
    if (srv.Puerto() != 465) GTEST_SKIP() << "el puerto 465 no está disponible en esta máquina";
    clsCDOmail m;
    Avisos av;
    av.escuchar(m);
    preparar(m, 465);
    m.UseAuntentificacion = true;
    m.ssl = true;
    m.Usuario = QStringLiteral("cuenta@cooperativa.com.ar");
    m.PassWord = QStringLiteral("secreta");
    m.ArchivoCA = cert;
    EXPECT_TRUE(m.Enviar(false));
    EXPECT_EQ(av.completos, 1);
    const auto r = srv.Mensajes();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].tls);
    EXPECT_EQ(r[0].password, QStringLiteral("secreta"));
}

// Each case takes a valid message, spoils one thing and expects its own text. The server is shared
// by all the cases and must end up without messages.
TEST_F(CorreoEnvio, RechazosAntesDeEnviarNoMandanNada) {
    ServidorSmtpPrueba srv({});
    const QString existe = carpeta() + QStringLiteral("/existe.pdf");
    grabar(existe, "pdf");
    const QString falta = carpeta() + QStringLiteral("/no_existe.pdf");
    struct Caso {
        const char* nombre;
        std::function<void(clsCDOmail&)> cambiar;
        QString mensaje;
    };
    const QString sinPuerto = QStringLiteral("No se ha indicado el puerto del servidor");
    const std::vector<Caso> casos = {
        {"puerto vacío", [](clsCDOmail& m) { m.puerto = QString(); }, sinPuerto},
        {"puerto sin valor", [](clsCDOmail& m) { m.puerto = QVariant(); }, sinPuerto},
        {"puerto no numérico", [](clsCDOmail& m) { m.puerto = QStringLiteral("smtp"); }, sinPuerto},
        {"puerto con letras", [](clsCDOmail& m) { m.puerto = QStringLiteral("25x"); }, sinPuerto},
        {"segundo adjunto que falta", [&](clsCDOmail& m) { m.Adjunto = existe + QLatin1Char(';') + falta; },
         QStringLiteral("No se ha encontrado el archivo en la siguiente ruta: ") + falta},
        {"sin conexión", [](clsCDOmail&) { clsCDOmail::SetVerificadorConexion([] { return false; }); },
         QStringLiteral("No se puede enviar el correo. Verificar la conexión a internet si está disponible")},
        {"salto en el destino", [](clsCDOmail& m) { m.para = QStringLiteral("a@b.com\r\nBcc: otro@c.com"); },
         QStringLiteral("Las direcciones de correo no pueden contener saltos de línea")},
        {"salto en el remitente", [](clsCDOmail& m) { m.de = QStringLiteral("a@b.com\nX: y"); },
         QStringLiteral("Las direcciones de correo no pueden contener saltos de línea")},
        {"salto en el asunto", [](clsCDOmail& m) { m.Asunto = QStringLiteral("Hola\r\nBcc: otro@c.com"); },
         QStringLiteral("El asunto no puede contener saltos de línea")},
        {"salto en un adjunto", [&](clsCDOmail& m) { m.Adjunto = existe + QStringLiteral("\n.pdf"); },
         QStringLiteral("El nombre del archivo adjunto no puede contener saltos de línea")},
        {"sin destinatario", [](clsCDOmail& m) { m.para = QStringLiteral(" ; "); },
         QStringLiteral("No se ha indicado el destinatario del correo")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const bool silencio : {false, true}) {
            clsCDOmail m;
            Avisos av;
            av.escuchar(m);
            preparar(m, srv.Puerto());
            // Goes after preparar, which would otherwise put the valid value back.
            c.cambiar(m);
            // The result is false with or without silencio; what changes is whether the Error
            // event is emitted.
            EXPECT_FALSE(m.Enviar(silencio));
            EXPECT_EQ(av.completos, 0);
            if (silencio) {
                EXPECT_TRUE(av.errores.empty());
            } else {
                ASSERT_EQ(av.errores.size(), 1u);
                EXPECT_EQ(av.errores[0].first, c.mensaje);
                // Rejections made before contacting the server carry number 0, unlike the negative
                // numbers of a failed connection or login.
                EXPECT_EQ(av.errores[0].second.toInt(), 0);
            }
        }
        // The case without connection installs a static verifier. Left in place, it could make the
        // following cases fail for the connection instead of for their own reason. It is cleared
        // after both silencio rounds because both need it.
        clsCDOmail::SetVerificadorConexion({});
    }
    EXPECT_TRUE(srv.Mensajes().empty());
    // Errors are reported through the event alone; the class must not open a dialog.
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

TEST_F(CorreoEnvio, ConexionRechazadaYLoginRechazadoDanSusNumeros) {
    Avisos av;
    {
        clsCDOmail m;
        av.escuchar(m);
        preparar(m, ServidorSmtpPrueba::PuertoCerrado());
        EXPECT_FALSE(m.Enviar(false));
    }
    clsCDOmail::SetVerificadorConexion([] { return true; });   // la máquina puede no tener red
    // The server name ends up inside a URL, where a slash would end the host and an @ would turn
    // what comes before it into a user. Both are treated like an empty name: a wrong server.
    for (const QString& servidor : {QString(), QStringLiteral("smtp.cooperativa.com.ar/otra"),
                                   QStringLiteral("usuario@smtp.cooperativa.com.ar")}) {
        clsCDOmail m;   // sin servidor, o con algo que no es un nombre
        av.escuchar(m);
        preparar(m, 25);
        m.servidor = servidor;
        EXPECT_FALSE(m.Enviar(false));
    }
    clsCDOmail::SetVerificadorConexion({});
    // One from the closed port plus three from the bad server names, all gathered in the same av.
    ASSERT_EQ(av.errores.size(), 4u);
    for (const auto& [texto, numero] : av.errores) {
        EXPECT_EQ(texto, QStringLiteral("Posible error : nombre del Servidor incorrecto o número de puerto incorrecto"));
        EXPECT_EQ(numero.toInt(), -2147220973);
    }

    ServidorSmtpPrueba::Opciones o;
    o.usuario = QStringLiteral("cuenta@cooperativa.com.ar");
    o.password = QStringLiteral("la buena");
    ServidorSmtpPrueba srv(o);
    Avisos login;
    clsCDOmail m;
    login.escuchar(m);
    preparar(m, srv.Puerto());
    m.UseAuntentificacion = true;
    m.Usuario = o.usuario;
    // Only the password differs from the server's, so the failure can come from nothing but the
    // login.
    m.PassWord = QStringLiteral("la mala");
    EXPECT_FALSE(m.Enviar(false));
    ASSERT_EQ(login.errores.size(), 1u);
    EXPECT_EQ(login.errores[0].first,
              QStringLiteral("Posible error : error en la el nombre de usuario, o en el password "));
    EXPECT_EQ(login.errores[0].second.toInt(), -2147220975);
    // At least one, because the number of attempts the client makes is not part of what is being
    // tested.
    EXPECT_GE(srv.LoginsRechazados(), 1);
    EXPECT_TRUE(srv.Mensajes().empty());
}

// The server accepts the connection but does not answer, so Enviar must give up by itself when
// TiempoRespuesta runs out.
TEST_F(CorreoEnvio, ServidorMudoVenceElTiempoSinCongelarLasVentanas) {
    ServidorSmtpPrueba::Opciones o;
    o.modo = ServidorSmtpPrueba::Modo::Mudo;
    ServidorSmtpPrueba srv(o);
    clsCDOmail m;
    Avisos av;
    av.escuchar(m);
    preparar(m, srv.Puerto());
    m.TiempoRespuesta = 1;
    // Un reloj de la ventana sigue corriendo mientras se espera al servidor.
    int tics = 0;
    QTimer reloj;
    // A QTimer fires only while its thread's event loop is being served. Ticks counted during
    // Enviar therefore show that it keeps handling events while it waits.
    QObject::connect(&reloj, &QTimer::timeout, [&] { ++tics; });
    reloj.start(20);
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(m.Enviar(false));
    // A wide limit, in milliseconds, so that a slow machine does not fail while an endless wait
    // still does.
    EXPECT_LT(t.elapsed(), 15000);
    // More than 5 ticks at 20 ms take a little over 100 ms of waiting; a blocked event loop would
    // leave the count near zero.
    EXPECT_GT(tics, 5);
    ASSERT_EQ(av.errores.size(), 1u);
    EXPECT_EQ(av.errores[0].second.toInt(), clsCDOmail::ErrorServidor);
}

// The same Avisos listens to a message that is delivered and to one that is not. With the argument
// true neither may emit, so the returned value is all the caller has to tell them apart.
TEST_F(CorreoEnvio, SinConfirmarNoAvisaYDevuelveSiSeEnvio) {
    ServidorSmtpPrueba srv({});
    Avisos av;
    clsCDOmail bien;
    av.escuchar(bien);
    preparar(bien, srv.Puerto());
    EXPECT_TRUE(bien.Enviar(true));
    clsCDOmail mal;
    av.escuchar(mal);
    preparar(mal, ServidorSmtpPrueba::PuertoCerrado());
    EXPECT_FALSE(mal.Enviar(true));
    EXPECT_EQ(av.completos, 0);
    EXPECT_TRUE(av.errores.empty());
    // The single message is the one from bien; mal pointed at a closed port.
    EXPECT_EQ(srv.Mensajes().size(), 1u);
}

// Los datos de correo de la empresa (contraseña sellada), el envío del servidor de reportes
// y los documentos de la AFIP de un cliente, en los dos motores.
#include "EntornoPrueba.h"
#include "correo_servidor.h"
#include "core/datos/basConexiones.h"
#include "reports/ConfigCorreo.h"
#include "reports/CorreoReporte.h"
#include "reports/clsCDOmail.h"
#include <QFile>
#include <QSettings>

namespace {

const QString Cuenta = QStringLiteral("avisos@cooperativa.com.ar");
const QString Clave = QStringLiteral("Clave-Secreta-Ñandú-4821");
const QString FirmaCorreoConfig = QStringLiteral("Cooperativa Eléctrica\nAtención al socio");

// Each test runs once per database engine. The helpers write and read the parametros table
// directly, so a test can compare what is stored with what ConfigCorreo returns.
class CorreoConfig : public PruebaConBase {
protected:
    // Los valores por omisión de la instalación, propios de cada prueba (no los de la máquina).
    void SetUp() override {
        PruebaConBase::SetUp();
        // The variable points to a file in the test's folder. It need not exist: a test that wants
        // installation defaults writes them there.
        qputenv("ERP_CONFIG_SISTEMA", (carpeta() + QStringLiteral("/sistema.ini")).toUtf8());
    }
    void TearDown() override {
        qunsetenv("ERP_CONFIG_SISTEMA");
        PruebaConBase::TearDown();
    }
    static qint64 enSistema(const QString& sql, const basConexiones::Valores& v = {}) {
        return basConexiones::EjecutarDirecto(sql, v, BasesPrueba::Sistema);
    }
    void fila(const QVariant& email, const QVariant& smtp, const QVariant& puerto, const QVariant& password,
              const QVariant& firma) {
        // Deleting first leaves exactly one row, so a test can call this again to change the
        // settings. An empty QVariant is stored as NULL.
        enSistema(QStringLiteral("DELETE FROM parametros"));
        enSistema(QStringLiteral("INSERT INTO parametros (Empresa, email, smtp, puerto, PassWord, firma) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"),
                  {QStringLiteral("Cooperativa"), email, smtp, puerto, password, firma});
    }
    // Returns the column as stored, without going through ConfigCorreo, which is what lets the
    // tests see whether it is sealed.
    QString passwordGuardada() {
        Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT PassWord FROM parametros"), {}, false,
                                            BasesPrueba::Sistema);
        return rs.Valor(0).toString();
    }
    // Reads the variable on each call, so it follows a test that points ERP_CONFIG to another
    // file. A temporary one is destroyed at the end of its statement, which writes the change to
    // disk.
    static std::unique_ptr<QSettings> config() {
        return std::make_unique<QSettings>(qEnvironmentVariable("ERP_CONFIG"), QSettings::IniFormat);
    }

    /// Servidor con STARTTLS exigido y certificado propio, cuya CA queda en la configuración.
    std::unique_ptr<ServidorSmtpPrueba> servidorSeguro(const QString& password = Clave) {
        ServidorSmtpPrueba::Opciones o;
        // A null result means that the secure options could not be prepared. The tests check it
        // with ASSERT_TRUE before using the server.
        if (!ServidorSmtpPrueba::OpcionesSeguras(carpeta(), &o)) return nullptr;
        o.usuario = Cuenta;
        o.password = password;
        return std::make_unique<ServidorSmtpPrueba>(o);
    }
};

} // namespace

// The first read returns the clear password and replaces the stored one with its sealed form, and
// later reads must open that seal without writing again.
TEST_P(CorreoConfig, LaContrasenaEnClaroSeSellaAlPrimerUsoYSigueSirviendo) {
    fila(Cuenta, QStringLiteral(" smtp.cooperativa.com.ar "), 587, Clave, FirmaCorreoConfig);
    const ConfigCorreo c = ConfigCorreo::Leer(BasesPrueba::Sistema);
    ASSERT_TRUE(c.leida);
    EXPECT_TRUE(c.Completa());
    // The spaces around the server name in the row are removed on reading.
    EXPECT_EQ(c.smtp, QStringLiteral("smtp.cooperativa.com.ar"));
    EXPECT_EQ(c.PassWord, Clave);
    EXPECT_EQ(c.firma, FirmaCorreoConfig);

    const QString guardada = passwordGuardada();
    EXPECT_TRUE(ConfigCorreo::EstaSellada(guardada)) << guardada.toStdString();
    EXPECT_FALSE(guardada.contains(Clave));
    EXPECT_EQ(ConfigCorreo::Leer(BasesPrueba::Sistema).PassWord, Clave);
    EXPECT_EQ(passwordGuardada(), guardada);   // ya sellada: no se vuelve a escribir

    if (!esPostgres()) {
        // SQLite keeps the database in a file, which can be searched for the password. The
        // connections are closed first so that pending writes reach it.
        basConexiones::CerrarConexiones();
        QFile f(basConexiones::ArchivoSQLite(BasesPrueba::Sistema));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_FALSE(bytes.contains(Clave.toUtf8()));
        // The account is stored in clear, so finding it proves that the file read is the right one
        // and that a missing password means something.
        EXPECT_TRUE(bytes.contains(Cuenta.toUtf8()));
    }
    QFile ini(qEnvironmentVariable("ERP_CONFIG"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains(Clave.toUtf8()));
}

// A seal that cannot be opened is not an error for the user: the password reads as empty and is
// asked for when sending.
TEST_P(CorreoConfig, SinLaClaveDeLaInstalacionLaContrasenaSePideEnmascarada) {
    fila(Cuenta, QStringLiteral("smtp.cooperativa.com.ar"), 587, Clave, QVariant());
    // This first read seals the password with the key in the user configuration, the one removed
    // next.
    ASSERT_EQ(ConfigCorreo::Leer(BasesPrueba::Sistema).PassWord, Clave);
    config()->remove(QStringLiteral("Instalacion/ClaveSellado"));   // otra instalación

    const ConfigCorreo c = ConfigCorreo::Leer(BasesPrueba::Sistema);
    EXPECT_TRUE(c.PassWord.isEmpty());
    // Queued before the call, because PasswordParaEnviar() shows the prompt and waits for its
    // answer.
    dialogos().ResponderEntrada(QStringLiteral("escrita"));
    EXPECT_EQ(c.PasswordParaEnviar(), QStringLiteral("escrita"));
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_EQ(dialogos().Mostrados()[0].texto, QStringLiteral("Ingrese la Contraseña de ") + Cuenta);
    EXPECT_TRUE(dialogos().Mostrados()[0].enmascarada);
}

// Two machines share one database. The second can open what the first sealed because both have the
// same key in their installation defaults.
TEST_P(CorreoConfig, LaClaveDelInstaladorSirveEnTodosLosEquiposQueCompartenLaBase) {
    // El instalador deja la misma clave en los valores por omisión de cada equipo.
    {
        // The block limits the life of the QSettings, whose destructor writes the file before
        // ConfigCorreo looks for the key. The value is 32 bytes in base64.
        QSettings sistema(qEnvironmentVariable("ERP_CONFIG_SISTEMA"), QSettings::IniFormat);
        sistema.setValue(QStringLiteral("Instalacion/ClaveSellado"), QString::fromLatin1(QByteArray(32, 'k').toBase64()));
    }
    fila(Cuenta, QStringLiteral("smtp.cooperativa.com.ar"), 587, Clave, QVariant());
    ASSERT_EQ(ConfigCorreo::Leer(BasesPrueba::Sistema).PassWord, Clave);   // el primer equipo la sella
    ASSERT_TRUE(ConfigCorreo::EstaSellada(passwordGuardada()));
    // If a key had been created here, the seal would depend on this machine and the second one
    // could not open it.
    EXPECT_FALSE(config()->contains(QStringLiteral("Instalacion/ClaveSellado")));   // no hizo falta una propia

    // Otro equipo: configuración de usuario vacía, los mismos valores de la instalación.
    qputenv("ERP_CONFIG", (carpeta() + QStringLiteral("/otro_equipo.ini")).toUtf8());
    // The empty user configuration is no obstacle, and the absence of dialogs proves that no
    // password was asked for.
    EXPECT_EQ(ConfigCorreo::Leer(BasesPrueba::Sistema).PassWord, Clave);
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

TEST_P(CorreoConfig, EnviarMailConDatosIncompletosOAMenosDeOchoCaracteresNoEnvia) {
    // It listens on a real port so that the check at the end can prove that none of the cases sent
    // a message.
    ServidorSmtpPrueba srv({});
    const int puerto = srv.Puerto();
    const QString incompletos = QStringLiteral("Existen datos incompletos completar el envío de mail");
    struct Caso {
        const char* nombre;
        // The row is written when the case runs, not when the list is built, since each case
        // replaces the row of the one before.
        std::function<void()> preparar;
        QString destino;
        QStringList mostrado;
    };
    const std::vector<Caso> casos = {
        {"sin fila", [&] { enSistema(QStringLiteral("DELETE FROM parametros")); },
         QStringLiteral("socio@example.com"), {incompletos}},
        {"sin cuenta", [&] { fila(QStringLiteral("  "), QStringLiteral("127.0.0.1"), puerto, Clave, FirmaCorreoConfig); },
         QStringLiteral("socio@example.com"), {incompletos}},
        {"sin servidor", [&] { fila(Cuenta, QVariant(), puerto, Clave, FirmaCorreoConfig); }, QStringLiteral("socio@example.com"),
         {incompletos}},
        {"sin puerto", [&] { fila(Cuenta, QStringLiteral("127.0.0.1"), QVariant(), Clave, FirmaCorreoConfig); },
         QStringLiteral("socio@example.com"), {incompletos}},
        {"destino de 7", [&] { fila(Cuenta, QStringLiteral("127.0.0.1"), puerto, Clave, FirmaCorreoConfig); },
         QStringLiteral("  a@b.com  "), {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.preparar();
        dialogos().Limpiar();
        CorreoReporte::Enviar_Mail(BasesPrueba::Sistema, c.destino, QStringLiteral("Asunto"), QStringLiteral("Texto"),
                                   QString());
        EXPECT_EQ(dialogos().Textos(), c.mostrado);
        // The last case shows no dialog, so there is no first element to look at.
        if (!c.mostrado.isEmpty()) {
            EXPECT_EQ(dialogos().Mostrados()[0].codigo, int(Dialogos::Informacion));
        }
    }
    EXPECT_TRUE(srv.Mensajes().empty());
}

// Follows a whole message, from the row in parametros to what the server received: encryption,
// login, recipients, text with signature and attachment.
TEST_P(CorreoConfig, EnviarMailMandaUnMensajeConLaFirmaPorConexionSegura) {
    auto srv = servidorSeguro();
    ASSERT_TRUE(srv);
    fila(Cuenta, QStringLiteral("127.0.0.1"), srv->Puerto(), Clave, QStringLiteral("  ") + FirmaCorreoConfig);
    const QString adjunto = carpeta() + QStringLiteral("/Factura 0003-00001234.pdf");
    {
        QFile f(adjunto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 factura");
    }
    CorreoReporte::Enviar_Mail(BasesPrueba::Sistema, QStringLiteral("socio@example.com"),
                               QStringLiteral("Factura electrónica"), QStringLiteral("Adjuntamos su factura."), adjunto);
    EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("Mensaje enviado")});
    EXPECT_EQ(dialogos().Mostrados()[0].codigo, int(Dialogos::Informacion));

    const auto r = srv->Mensajes();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].tls);
    EXPECT_EQ(r[0].usuario, Cuenta);
    EXPECT_EQ(r[0].password, Clave);
    EXPECT_EQ(r[0].remitente, Cuenta);
    EXPECT_EQ(r[0].destinos, QStringList{QStringLiteral("socio@example.com")});
    const MensajeLeido l = MensajeLeido::Leer(r[0].datos);
    EXPECT_EQ(l.Asunto, QStringLiteral("Factura electrónica"));
    // The signature goes after a blank line, without the two leading spaces it has in the row, and
    // its "\n" travels as "\r\n".
    EXPECT_EQ(l.texto, QStringLiteral("Adjuntamos su factura.\r\n\r\nCooperativa Eléctrica\r\nAtención al socio"))
        << l.texto.toStdString();
    ASSERT_EQ(l.adjuntos.size(), 1u);
    EXPECT_EQ(l.adjuntos[0].nombreArchivo, QStringLiteral("Factura 0003-00001234.pdf"));
    EXPECT_EQ(l.adjuntos[0].contenido, QByteArray("%PDF-1.4 factura"));
    // Sending also seals a password that was stored in clear.
    EXPECT_TRUE(ConfigCorreo::EstaSellada(passwordGuardada()));
}

TEST_P(CorreoConfig, EnviarMailSinContrasenaGuardadaLaPideUnaVezPorMensaje) {
    // The server expects the typed password and the row has none, so the message can get through
    // only if the prompt's answer is used.
    auto srv = servidorSeguro(QStringLiteral("tipeada"));
    ASSERT_TRUE(srv);
    fila(Cuenta, QStringLiteral("127.0.0.1"), srv->Puerto(), QVariant(), QVariant());
    dialogos().ResponderEntrada(QStringLiteral("tipeada"));
    CorreoReporte::Enviar_Mail(BasesPrueba::Sistema, QStringLiteral("socio@example.com"), QStringLiteral("A"),
                               QStringLiteral("B"), QString());
    // Exactly two dialogs, the password prompt and then the confirmation, so it was asked for
    // once.
    ASSERT_EQ(dialogos().Mostrados().size(), 2u);
    EXPECT_EQ(dialogos().Mostrados()[0].texto, QStringLiteral("Ingrese la Contraseña de ") + Cuenta);
    EXPECT_TRUE(dialogos().Mostrados()[0].enmascarada);
    EXPECT_EQ(dialogos().Mostrados()[1].texto, QStringLiteral("Mensaje enviado"));
    ASSERT_EQ(srv->Mensajes().size(), 1u);
    EXPECT_EQ(srv->Mensajes()[0].password, QStringLiteral("tipeada"));
    // With a NULL signature nothing is added, not even the blank line.
    EXPECT_EQ(MensajeLeido::Leer(srv->Mensajes()[0].datos).texto, QStringLiteral("B"));   // sin firma
    EXPECT_TRUE(passwordGuardada().isEmpty());   // lo tipeado no se guarda
}

TEST_P(CorreoConfig, EnviarMailMuestraLosErroresDeConexionYDeLoginConSuNumero) {
    // Nothing listens on this port, so the failure happens on connecting, before any login.
    fila(Cuenta, QStringLiteral("127.0.0.1"), ServidorSmtpPrueba::PuertoCerrado(), Clave, FirmaCorreoConfig);
    CorreoReporte::Enviar_Mail(BasesPrueba::Sistema, QStringLiteral("socio@example.com"), QStringLiteral("A"),
                               QStringLiteral("B"), QString());
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_EQ(dialogos().Mostrados()[0].texto,
              QStringLiteral("Posible error : nombre del Servidor incorrecto o número de puerto incorrecto"));
    EXPECT_EQ(dialogos().Mostrados()[0].codigo, int(Dialogos::Critico));
    // The error number goes in the title of the dialog. It differs from the login one below, which
    // is how both failures can be told apart.
    EXPECT_EQ(dialogos().Mostrados()[0].titulo, QStringLiteral("-2147220973"));

    // This server expects another password than the one in the row: the connection works and the
    // login is refused.
    auto srv = servidorSeguro(QStringLiteral("otra"));
    ASSERT_TRUE(srv);
    fila(Cuenta, QStringLiteral("127.0.0.1"), srv->Puerto(), Clave, FirmaCorreoConfig);
    dialogos().Limpiar();
    CorreoReporte::Enviar_Mail(BasesPrueba::Sistema, QStringLiteral("socio@example.com"), QStringLiteral("A"),
                               QStringLiteral("B"), QString());
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_EQ(dialogos().Mostrados()[0].texto,
              QStringLiteral("Posible error : error en la el nombre de usuario, o en el password "));
    EXPECT_EQ(dialogos().Mostrados()[0].titulo, QStringLiteral("-2147220975"));
    EXPECT_TRUE(srv->Mensajes().empty());
}

// Covers which document identifies a client, and when the type falls back to 99.
TEST_P(CorreoConfig, DocumentoDeLaAfipDelCliente) {
    // Clientes del padrón: se leen el tipo de documento, la CUIT y el número de documento.
    struct Caso {
        int id;
        QVariant tipo, cuit, doc;
        int16_t tipoAfip;
        const char* documento;
    };
    // Client 1 loses the hyphens of its CUIT, and client 2 shows that a CUIT goes before the
    // document number. Clients 4 and 5 have type 96 but no usable number, so they get 99 and "0",
    // while client 6 has one and keeps 96. Client 7 has a CUIT that is too short and a NULL
    // number, and gives an empty text, not "0".
    const std::vector<Caso> casos = {
        {1, 80, QStringLiteral("30-12345678-9"), QString(), 80, "30123456789"},
        {2, 86, QStringLiteral(" 2011222333-4"), QStringLiteral("11222333"), 86, "20112223334"},
        {3, 0, QString(), QStringLiteral(" 11222333 "), 99, "11222333"},
        {4, 96, QStringLiteral("0"), QStringLiteral("0"), 99, "0"},
        {5, 96, QVariant(), QVariant(), 99, "0"},
        {6, 96, QVariant(), QStringLiteral("22333444"), 96, "22333444"},
        {7, QVariant(), QStringLiteral("20-1-1"), QVariant(), 99, ""},
    };
    for (const Caso& c : casos)
        basConexiones::EjecutarDirecto(
            QStringLiteral("INSERT INTO Clientes (ClienteId, AfipDocumentoId, cuit, NroDoc) VALUES (?, ?, ?, ?)"),
            {c.id, c.tipo, c.cuit, c.doc});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(clsCDOmail::GetTipoDocumentoAfip(c.id), c.tipoAfip);
        EXPECT_EQ(clsCDOmail::GetDocumentoAfip(c.id), QString::fromLatin1(c.documento));
    }
    // A client that does not exist gives the same answer as one without documents.
    EXPECT_EQ(clsCDOmail::GetTipoDocumentoAfip(999), 99);
    EXPECT_EQ(clsCDOmail::GetDocumentoAfip(999), QStringLiteral("0"));
}

// Creates the runs of the suite for the engines. The TEST_P cases above have no parameter to run
// with until this is done.
ERP_INSTANCIAR_MOTORES(CorreoConfig);

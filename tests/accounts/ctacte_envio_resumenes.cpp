// El envío mensual de los resúmenes por correo, contra el servidor SMTP de prueba.
#include "ctacte_prueba.h"
#include "correo_servidor.h"
#include "core/base/basError.h"
#include "core/base/Registro.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include <QDir>
#include <QFile>

namespace {

// Runs the monthly statement mailing against a local test SMTP server and checks what arrives. The
// fixture fixes the clock, points the mail settings at the server and creates four clients, two of
// whom should get a message. Each sending test calls SendMail and then compares its returned count
// with the messages received, the error log or the stored position. That position,
// ResumenEmailNroCtaCte, is the state that links one run to the next: a run starts at that account
// number and leaves 0 when it reaches the end.
class EnvioResumenes : public PruebaCtaCte {
protected:
    std::unique_ptr<ServidorSmtpPrueba> smtp;
    qint64 perez = 0, gomez = 0;
    void SetUp() override {
        PruebaCtaCte::SetUp();
        // The statement covers the month before the clock's date, so 15/03/2025 gives the "febrero
        // 2025" in the subjects and the "_febrero2025" in the file names.
        Entorno::SetReloj([] { return QDateTime(QDate(2025, 3, 15), QTime(6, 0)); });
        ServidorSmtpPrueba::Opciones o;
        ASSERT_TRUE(ServidorSmtpPrueba::OpcionesSeguras(carpeta(), &o));
        smtp = std::make_unique<ServidorSmtpPrueba>(o);
        // The server has to exist before this point, because the row stores the port it reports.
        // The firma value comes back as the last line of the message body.
        basConexiones::EjecutarDirecto("DELETE FROM parametros", {}, BasesPrueba::Sistema);
        basConexiones::EjecutarDirecto("INSERT INTO parametros (Empresa, email, smtp, puerto, PassWord, firma) VALUES (?, ?, ?, ?, ?, ?)",
                                       {"COOPERATIVA DE PRUEBA", "cuentas@cooperativa.com.ar", "127.0.0.1", smtp->Puerto(), "clave-correo",
                                        "Administración"},
                                       BasesPrueba::Sistema);
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15).categoria(0).columna("Email", "perez@correo.com"));
        gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(16).categoria(1).columna("Email", "gomez@correo.com"));
        // This client has an address but category 2 and no rows; the next one has no address.
        // Neither is expected among the recipients, hence the count of 2 in a full run.
        crearCliente(ClientePrueba("PROVEEDOR SA").nro(17).categoria(2).columna("Email", "prov@correo.com"));
        crearCliente(ClientePrueba("SIN CORREO").nro(18).categoria(0));
        fila(perez, "10/02/2025").debe(100).numero("A", 1, 1);
        fila(gomez, "10/01/2025").debe(50).numero("A", 1, 2);   // sin movimientos en febrero: su fila 'SIN MOVIMIENTOS'
        Posicion(0);
        // A marker in another column of the same table, so a test can tell that saving the
        // position leaves it alone.
        basConexiones::EjecutarDirecto("UPDATE Parametros SET cartaporteNro1 = 777");
    }
    void TearDown() override {
        // Also valid when SetUp stopped at its ASSERT before creating the server: resetting an
        // empty pointer does nothing.
        smtp.reset();
        PruebaCtaCte::TearDown();
    }
    static void Posicion(qint64 p) { basConexiones::EjecutarDirecto("UPDATE Parametros SET ResumenEmailNroCtaCte = ?", {p}); }
    // The column name goes into the SQL text because a name can't be a bound parameter, so pass
    // only literals.
    static qint64 Parametro(const char* columna) {
        return basConexiones::GetRs(QStringLiteral("SELECT %1 FROM Parametros").arg(QString::fromLatin1(columna))).Valor(0).toLongLong();
    }
    // One entry per message in the order the server lists them; several recipients of one message
    // would be joined by commas.
    QStringList Destinos() const {
        QStringList l;
        for (const auto& m : smtp->Mensajes()) l << m.destinos.join(',');
        return l;
    }
};

TEST_P(EnvioResumenes, CadaClienteConCorreoRecibeSuResumenDelMesAnterior) {
    clsCtaCte cc;
    EXPECT_EQ(cc.SendMail(false), 2);
    const auto recibidos = smtp->Mensajes();
    ASSERT_EQ(recibidos.size(), 2u);
    EXPECT_EQ(Destinos(), (QStringList{"perez@correo.com", "gomez@correo.com"}));
    const MensajeLeido m = MensajeLeido::Leer(recibidos[0].datos);
    EXPECT_EQ(m.Asunto, "Resúmen de Cuenta febrero 2025");
    EXPECT_EQ(m.texto, "Sr./Sres. PEREZ JUAN adjunto le envio reporte en PDF de su Resúmen de Cuenta. Ante cualquier inconveniente por "
                       "favor contactarse a la brevedad ya que este mail es enviado  automáticamente desde el sistema de gestión.\r\n\r\n"
                       "Desde ya muchísimas gracias y quedo a su entera disposición.\r\n\r\nAdministración");
    ASSERT_EQ(m.adjuntos.size(), 1u);
    EXPECT_EQ(m.adjuntos[0].nombreArchivo, "15_febrero2025.pdf");
    // The path is built from the date of the run, not from the month of the statement. The PDF
    // stays on disk after sending, so the attachment can be compared with it byte by byte.
    QFile f(clsCtaCte::ArchivoResumenPDF(15, QDate(2025, 3, 15)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(m.adjuntos[0].contenido, f.readAll());
    EXPECT_TRUE(m.adjuntos[0].contenido.startsWith("%PDF"));
    EXPECT_EQ(MensajeLeido::Leer(recibidos[1].datos).adjuntos.at(0).nombreArchivo, "16_febrero2025.pdf");
    // Una corrida completa deja la posición en 0 y no toca el contador de granos; nada se mostró.
    EXPECT_EQ(Parametro("ResumenEmailNroCtaCte"), 0);
    EXPECT_EQ(Parametro("cartaporteNro1"), 777);
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

TEST_P(EnvioResumenes, UnEnvioCortadoRetomaEnElClienteDondeQuedo) {
    // The stored account is included when resuming: with 16, account 15 is skipped and 16 still
    // gets its message.
    Posicion(16);
    clsCtaCte cc;
    EXPECT_EQ(cc.SendMail(false), 1);
    EXPECT_EQ(Destinos(), QStringList{"gomez@correo.com"});
    QFile log(basError::ArchivoErrores(QStringLiteral("clsCtaCte | .SendMail")));
    EXPECT_FALSE(log.exists()) << (log.open(QIODevice::ReadOnly) ? log.readAll().toStdString() : std::string());
    EXPECT_EQ(Parametro("ResumenEmailNroCtaCte"), 0);
}

TEST_P(EnvioResumenes, LaPruebaVaAlDestinatarioDeLaInstalacionConElNombreYElArchivoDeCadaCliente) {
    clsCtaCte cc;
    Posicion(16);
    QString descripcion;
    // With no test recipient configured the call fails before sending anything, and the position
    // stays at 16, so a pending real run can still resume there.
    EXPECT_EQ(NumeroDeError([&] { cc.SendMail(true); }, nullptr, &descripcion), Err::Negocio);
    EXPECT_EQ(descripcion, "No está configurado el destinatario de prueba del resumen por correo");
    EXPECT_TRUE(smtp->Mensajes().empty());
    EXPECT_EQ(Parametro("ResumenEmailNroCtaCte"), 16);

    Posicion(0);
    Opciones::Activar("optStatementMailTestRecipient", {{QString(), "control@cooperativa.com.ar"}});
    EXPECT_EQ(cc.SendMail(true), 2);
    EXPECT_EQ(Destinos(), (QStringList{"control@cooperativa.com.ar", "control@cooperativa.com.ar"}));
    const auto recibidos = smtp->Mensajes();
    const MensajeLeido a = MensajeLeido::Leer(recibidos[0].datos), b = MensajeLeido::Leer(recibidos[1].datos);
    EXPECT_TRUE(a.texto.startsWith("Sr./Sres. PEREZ JUAN "));
    EXPECT_TRUE(b.texto.startsWith("Sr./Sres. GOMEZ ANA "));
    EXPECT_EQ(a.adjuntos.at(0).nombreArchivo, "15_febrero2025.pdf");
    EXPECT_EQ(b.adjuntos.at(0).nombreArchivo, "16_febrero2025.pdf");
}

TEST_P(EnvioResumenes, UnaExportacionFallidaNoMandaUnArchivoViejoYQuedaEnElRegistro) {
    // Un archivo de otra corrida, y la carpeta de exportación ocupada por un archivo: no se puede escribir.
    const QString archivo = clsCtaCte::ArchivoResumenPDF(15, QDate(2025, 3, 15));
    const QString carpetaPdf = QFileInfo(archivo).absolutePath();
    QDir(carpetaPdf).removeRecursively();
    {
        // A plain file takes the folder's name, so no PDF can be created inside it. The inner
        // block closes the file before SendMail runs.
        QFile ocupado(carpetaPdf);
        ASSERT_TRUE(ocupado.open(QIODevice::WriteOnly));
        ocupado.write("no soy una carpeta");
    }
    clsCtaCte cc;
    EXPECT_EQ(cc.SendMail(false), 0);
    EXPECT_TRUE(smtp->Mensajes().empty());
    QFile log(basError::ArchivoErrores(QStringLiteral("clsCtaCte | .SendMail")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(log.readAll());
    // Both accounts are logged, so the failure of 15 doesn't stop the run from trying 16. The
    // position still ends at 0: failed accounts are left in the log, not in the position.
    EXPECT_TRUE(texto.contains("Cuenta 15")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Cuenta 16"));
    EXPECT_EQ(Parametro("ResumenEmailNroCtaCte"), 0);
    EXPECT_TRUE(dialogos().Mostrados().empty());
    // While this file exists, the export folder can't be created again.
    QFile::remove(carpetaPdf);
}

TEST_P(EnvioResumenes, LasDosPalabrasDeArranqueTienenSuTrabajo) {
    // Checks only that both words are registered; neither job is run.
    for (const char* palabra : {"RESUMEN_EMAIL", "RESUMEN_EMAIL_1"}) EXPECT_NE(Registro::Trabajos().Buscar(palabra), nullptr) << palabra;
}

ERP_INSTANCIAR_MOTORES(EnvioResumenes);

} // namespace

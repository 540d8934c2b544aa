// El ticket de acceso de la AFIP: uno solo para varias autorizaciones, uno nuevo cuando vence, dos
// programas que ingresan a la vez comparten el que llegó, cada entorno con el suyo, los rechazos
// del ingreso con su mensaje y ningún secreto en los registros.
#include "autorizacion_prueba.h"
#include "ProcesoHijo.h"
#include <QDir>
#include <QDirIterator>

using basConexiones::EjecutarDirecto;

namespace {

// Adds to the shared authorization fixture one check for leaked secrets. The tests authorize
// provisional invoices of point of sale 9999 and compare what the test server counted: Pedidos
// counts the requests received and Ingresos the tickets granted, so the two can differ, as 2
// against 1 in the concurrent test.
class AutorizacionTicket : public PruebaAutorizacion {
protected:
    /// Ninguno de los secretos aparece en los registros, en la configuración ni en la tabla en claro.
    void sinSecretos(const ServidorAfipPrueba& servidor) {
        QStringList secretos = servidor.Secretos();
        QFile clave(servidor.Clave());
        // ASSERT macros return from the function they are in, so this helper has to be void, and a
        // failure here ends the helper but not the test that called it.
        ASSERT_TRUE(clave.open(QIODevice::ReadOnly));
        const QByteArray pem = clave.readAll();
        // With an empty list the loops below would pass without having compared anything.
        ASSERT_FALSE(secretos.isEmpty());
        QDirIterator it(carpeta(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString ruta = it.next();
            // The key file holds the key by definition, and the database files are skipped because
            // the stored ticket is checked by query further down.
            if (ruta == servidor.Clave() || ruta.endsWith(QLatin1String(".db"))) continue;
            QFile f(ruta);
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QByteArray contenido = f.readAll();
            for (const QString& s : secretos) EXPECT_FALSE(contenido.contains(s.toLatin1())) << ruta.toStdString();
            // A 40-byte fragment is enough to notice a partial copy of the key; starting at offset
            // 40 leaves out the opening PEM line, which is the same in any key.
            EXPECT_FALSE(contenido.contains(pem.mid(40, 40))) << ruta.toStdString();
        }
        const QString guardado = ValorConsulta(QStringLiteral("SELECT AfipTickets FROM Parametros")).toString();
        // Requiring the prefix also makes an empty column fail, so the loop below cannot pass for
        // lack of a stored value.
        EXPECT_TRUE(guardado.startsWith(QLatin1String("$sb1$"))) << guardado.toStdString();
        for (const QString& s : secretos) EXPECT_FALSE(guardado.contains(s));
    }
};

TEST_P(AutorizacionTicket, DosAutorizacionesUnIngresoYOtroAlVencer) {
    afip->DuracionTicket(6 * 60);
    facturaA(1);
    facturaA(2);
    ASSERT_TRUE(autorizar(QStringLiteral("FC"), QStringLiteral("A"), 1));
    ASSERT_TRUE(autorizar(QStringLiteral("FC"), QStringLiteral("A"), 2));
    EXPECT_EQ(afip->Ingresos(), 1);
    EXPECT_EQ(afip->Pedidos(QStringLiteral("loginCms")), 1);
    // Un ticket se usa hasta 5 minutos antes de vencer: dos minutos después este ya no sirve.
    const QDateTime luego = QDateTime::currentDateTime().addSecs(120);
    // The clock is frozen at the captured instant. The ticket lasts 360 seconds; 120 seconds later
    // about 240 remain, less than the 300 of the margin, so the program has to log in again
    // although the ticket has not expired yet.
    Entorno::SetReloj([luego] { return luego; });
    // The server drops the old ticket too, so reusing it would make the third authorization fail
    // instead of passing unnoticed.
    afip->VencerTicket();
    facturaA(3);
    ASSERT_TRUE(autorizar(QStringLiteral("FC"), QStringLiteral("A"), 3)) << dialogos().Textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(afip->Ingresos(), 2);
    EXPECT_EQ(afip->Otorgados().size(), 3u);
    sinSecretos(*afip);
}

TEST_P(AutorizacionTicket, CadaEntornoConSuTicket) {
    ASSERT_TRUE(QDir(carpeta()).mkpath(QStringLiteral("produccion")));
    ServidorAfipPrueba produccion(carpeta() + QStringLiteral("/produccion"));
    ASSERT_TRUE(produccion.Listo());
    // Each server keeps its own numbering. Starting production at 100 gives the second invoice
    // number 101, clear of the FC-A-5-1 already taken by the first one.
    produccion.Ultimo(1, 5, 100);
    facturaA(1);
    ASSERT_TRUE(autorizar(QStringLiteral("FC"), QStringLiteral("A"), 1));
    // Producción: sus direcciones, su autoridad (el mismo certificado de la empresa).
    FijarInstalacion(QStringLiteral("AfipEntorno"), QStringLiteral("PRODUCCION"));
    FijarInstalacion(QStringLiteral("AfipUrlWsaaProduccion"), produccion.UrlWsaa());
    FijarInstalacion(QStringLiteral("AfipUrlProduccion"), produccion.UrlWsfe());
    FijarInstalacion(QStringLiteral("ArchivoCAAfip"), produccion.Autoridad());
    FijarInstalacion(QStringLiteral("AfipCertificado"), produccion.Certificado());
    FijarInstalacion(QStringLiteral("AfipClavePrivada"), produccion.Clave());
    facturaA(2);
    ASSERT_TRUE(autorizar(QStringLiteral("FC"), QStringLiteral("A"), 2)) << dialogos().Textos().join(QStringLiteral(" | ")).toStdString();
    // One login here shows that the ticket already held for the other environment was not reused
    // against production.
    EXPECT_EQ(produccion.Ingresos(), 1);
    EXPECT_EQ(produccion.Otorgados().size(), 1u);
    // De vuelta en homologación: su ticket sigue guardado.
    afip->Configurar();
    facturaA(3);
    ASSERT_TRUE(autorizar(QStringLiteral("FC"), QStringLiteral("A"), 3)) << dialogos().Textos().join(QStringLiteral(" | ")).toStdString();
    // Still the single login made before the switch: saving the production ticket must not
    // overwrite this one, or the count would be 2.
    EXPECT_EQ(afip->Ingresos(), 1);
    EXPECT_EQ(afip->Otorgados().size(), 2u);
}

TEST_P(AutorizacionTicket, RechazosDelIngresoConSuMensajeYNadaEnviado) {
    struct Caso {
        const char* nombre;
        // Breaks one thing in a valid configuration; the message is then compared whole, so an
        // additional dialog also fails the case.
        std::function<void()> preparar;
        QString mensaje;
    };
    const Caso casos[] = {
        {"sin certificado", [] { FijarInstalacion(QStringLiteral("AfipCertificado"), QString()); },
         QStringLiteral("Falta el certificado de la AFIP: el valor de la instalación AfipCertificado no está configurado")},
        {"sin clave", [] { FijarInstalacion(QStringLiteral("AfipClavePrivada"), QString()); },
         QStringLiteral("Falta la clave privada del certificado de la AFIP: el valor de la instalación AfipClavePrivada no está configurado")},
        {"ingreso sin https", [this] { FijarInstalacion(QStringLiteral("AfipUrlWsaaHomologacion"), afip->UrlWsaa().replace(QStringLiteral("https"), QStringLiteral("http"))); },
         QStringLiteral("La dirección del ingreso a la AFIP (valor de la instalación AfipUrlWsaaHomologacion) debe ser https")},
        {"factura sin https", [this] { FijarInstalacion(QStringLiteral("AfipUrlHomologacion"), afip->UrlWsfe().replace(QStringLiteral("https"), QStringLiteral("http"))); },
         QStringLiteral("La dirección de la factura electrónica de la AFIP (valor de la instalación AfipUrlHomologacion) debe ser https")},
        {"reloj adelantado", [] {
             // One hour ahead of the server, which keeps the real time; the captured value keeps
             // the clock fixed during the case.
             const QDateTime adelantado = QDateTime::currentDateTime().addSecs(3600);
             Entorno::SetReloj([adelantado] { return adelantado; });
         },
         QStringLiteral("Revise la fecha y hora del equipo")},
    };
    facturaA(1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Configuration and clock are restored before each case breaks its own part. Otherwise the
        // missing certificate of the first case would still be there and hide the missing key of
        // the second.
        afip->Configurar();
        Entorno::SetReloj({});
        c.preparar();
        dialogos().Limpiar();
        // Rejected and not pending: nothing reached the invoice service, so there is no number to
        // ask about later and the same invoice serves all the cases.
        EXPECT_EQ(autorizar(QStringLiteral("FC"), QStringLiteral("A"), 1).estado, clsFacturador::EstadoAutorizacion::Rechazado);
        EXPECT_EQ(dialogos().Textos(), QStringList{c.mensaje});
        EXPECT_EQ(afip->Pedidos(QStringLiteral("FECAESolicitar")), 0);
        EXPECT_TRUE(estadoAfip(QStringLiteral("FC"), QStringLiteral("A"), 9999, 1).isEmpty());
    }
    // The last case leaves the clock ahead, so it is reset once more after the loop.
    Entorno::SetReloj({});
    EXPECT_EQ(afip->Ingresos(), 0);
}

TEST_P(AutorizacionTicket, DosProgramasQueIngresanALaVezCompartenElTicket) {
    // Numerators 8 and 9 share electronic point of sale 5, so both processes compete for the same
    // ticket and the same sequence of numbers.
    crearNumeradores(NumeradoresPrueba(8).sucurs(3).columna(QStringLiteral("SucursElectronica"), 5).contador(QStringLiteral("NumAsiento"), 1));
    crearNumeradores(NumeradoresPrueba(9).sucurs(3).columna(QStringLiteral("SucursElectronica"), 5).contador(QStringLiteral("NumAsiento"), 1));
    // El ingreso tarda: los dos lo piden antes de que llegue el primer ticket.
    afip->DemorarIngreso(1500);
    // Separate processes share no memory, so the second can only get the first one's ticket
    // through what was stored.
    std::vector<std::unique_ptr<QProcess>> hijos;
    hijos.push_back(LanzarHijo({QStringLiteral("autorizar"), bases().Cadena(), QStringLiteral("8"), QStringLiteral("1"), QStringLiteral("100"),
                                QString::number(perez)}));
    hijos.push_back(LanzarHijo({QStringLiteral("autorizar"), bases().Cadena(), QStringLiteral("9"), QStringLiteral("1"), QStringLiteral("200"),
                                QString::number(perez)}));
    QStringList salidas;
    // Both are already running when the waiting begins, so waiting for them in turn does not make
    // them run one after the other.
    for (auto& p : hijos) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        salidas << QString::fromUtf8(p->readAllStandardOutput()).trimmed();
    }
    // Los dos pidieron ingreso a la vez; el fisco dio un solo ticket y los dos autorizaron.
    EXPECT_EQ(afip->Pedidos(QStringLiteral("loginCms")), 2);
    EXPECT_EQ(afip->Ingresos(), 1);
    EXPECT_EQ(afip->Otorgados().size(), 2u);
    for (const QString& s : salidas) EXPECT_TRUE(s.endsWith(QLatin1String(" 0"))) << s.toStdString();   // Autorizado
    // Both invoices must have left the provisional point of sale; a number granted but not saved
    // would leave this count at 1.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CabFac WHERE sucurs_c = 5").toInt(), 2);
}

} // namespace

// TEST_P bodies run only through an instantiation; without this line none of the tests above would
// be executed.
ERP_INSTANCIAR_MOTORES(AutorizacionTicket);

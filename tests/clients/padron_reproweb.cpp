// La lista de CUIT apócrifos de la AFIP contra el padrón ("Reproweb") bajada de un servidor HTTPS
// de prueba en 127.0.0.1, y el archivo de los responsables inscriptos del mes ("repro.txt") contra
// el esperado escrito a mano, en los dos motores.
#include "impresion_prueba.h"
#include "ArchivosFijosPrueba.h"
#include "ProcesoAcotado.h"
#include "ServidorWebPrueba.h"
#include "clients/FrmReproweb.h"
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace impresion_prueba;
using namespace PantallaPrueba;

namespace {

// La lista publicada (el período de las pruebas es marzo de 2026).
const QByteArray ListaPublicada =
    "CUIT,FECHA DETECCION,FECHA PUBLICACION,OBSERVACIONES\r\n"
    "20123456786,10/02/2026,02/03/2026,FACTURAS APOCRIFAS\r\n"
    "27222222225,11/02/2026,02/03/2026,SIN COMPROBANTES A\r\n"
    "27444444440,12/01/2026,15/02/2026,PUBLICADA EN FEBRERO\r\n"
    "30333333339,01/03/2026,09/03/2026\r\n"
    "20123456786,05/03/2026,09/03/2026,UNA OBSERVACION DE MAS DE CINCUENTA CARACTERES QUE SE CORTA\r\n"
    "20999999999,05/03/2026\r\n"
    "2012345678,05/03/2026,09/03/2026,CUIT DE DIEZ DIGITOS\r\n";

// Lo que lista la pantalla con esa lista: la misma parte dos veces, la del CUIT guardado sin
// guiones sin observación; las observaciones ocupan 50 lugares.
QStringList ResultadoEsperado() {
    // leftJustified pads but does not cut, so the observation has to be passed here at its final
    // length: the long one below is exactly 50 characters and gets no padding, while the missing
    // one becomes 50 blanks.
    auto obs = [](const char* t) { return QString::fromLatin1(t).leftJustified(50, QLatin1Char(' ')); };
    // The publication date selects, not the detection date: the first row was detected on 10/02
    // but published on 02/03, so it belongs to March, while the one published on 15/02 stays out.
    // The row with no publication date and the ten digit CUIT give nothing either. Rows keep the
    // order of the list, and the CUIT is printed as the padrón stores it, with or without hyphens.
    return {"1-ALVAREZ JUAN-20-12345678-6-10/02/2026-02/03/2026-" + obs("FACTURAS APOCRIFAS"),
            "12-CASTRO LUIS-30333333339-01/03/2026-09/03/2026-" + obs(""),
            "1-ALVAREZ JUAN-20-12345678-6-05/03/2026-09/03/2026-" + obs("UNA OBSERVACION DE MAS DE CINCUENTA CARACTERES QUE")};
}

const char* const SinCoincidencias = "La consulta no arrojo ninguna coincidencia con los proveedores de la firma";

// Adds a category, a client and ten IVA rows to the base fixture, and holds the steps the tests
// share. The server settings must be fixed before the window opens, because opening it already
// starts the download.
class ReprowebPadron : public PruebaImpresionPadron {
protected:
    void SetUp() override {
        PruebaImpresionPadron::SetUp();
        otros = crearCategoria(CategoriaPrueba("OTROS").codigo("03").columna("CategoriaId", 3));
        // The CUIT is stored with a leading blank, so the monthly file also has to cope with a
        // value that is not just digits.
        gomez = crearCliente(ClientePrueba("GOMEZ SRL").nro(40).categoria(otros).columna("AFIPResponsableId", 1)
                                 .cuit(" 30711111112"));
        // En orden de carga: el archivo del mes los escribe así.
        Iva(alvarez, "A", QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
        // The rows mix letters A and B with dates in February, March and April, so the file for
        // 03/2026 has rows of other months to leave out.
        Iva(benitez, "B", QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
        Iva(benitez, "A", QDateTime(QDate(2026, 2, 10), QTime(0, 0)));
        Iva(alvarez, "A", QDateTime(QDate(2026, 3, 20), QTime(0, 0)));
        Iva(gomez, "B", QDateTime(QDate(2026, 3, 25), QTime(0, 0)));
        Iva(alvarez, "A", QDateTime(QDate(2026, 2, 28), QTime(0, 0)));
        Iva(diaz, "A", QDateTime(QDate(2026, 3, 6), QTime(0, 0)));
        Iva(castro, "A", QDateTime(QDate(2026, 3, 7), QTime(0, 0)));
        // This row and the next sit on either side of the month's end: an upper limit of 31/03 at
        // midnight would lose this one, at 18:30, and an inclusive limit of 01/04 would let the
        // next one in.
        Iva(gomez, "B", QDateTime(QDate(2026, 3, 31), QTime(18, 30)));
        Iva(gomez, "B", QDateTime(QDate(2026, 4, 1), QTime(0, 0)));
    }
    void TearDown() override {
        // Some tests leave their window open, so it is deleted here, before the base class takes
        // down its own part. topLevelWidgets returns a separate list, so deleting inside the loop
        // does not disturb the iteration.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmReproweb*>(w)) delete w;
        PruebaImpresionPadron::TearDown();
    }
    static void Iva(qint64 cliente, const char* letra, const QDateTime& fecha) {
        crearFila("IVA", "IvaId", {{"ClienteId", cliente}, {"Letra", letra}, {"Fecha", fecha}, {"Total", 100}});
    }
    /// La pantalla mostrada y activa (la activación baja la lista y procesa).
    FrmReproweb* AbrirReproweb() {
        auto* w = new FrmReproweb();
        Activar(w);
        // Delivers the events still queued after the activation, so callers can check requests,
        // messages and list as soon as this returns.
        QApplication::processEvents();
        return w;
    }
    static QStringList Resultado(const FrmReproweb* w) {
        QStringList l;
        for (int i = 0; i < w->lst[0]->count(); ++i) l << w->lst[0]->item(i)->text();
        return l;
    }
    static QByteArray Leer(const QString& archivo) {
        QFile f(archivo);
        // A file that cannot be opened gives a text of its own, so a failed comparison tells a
        // missing file from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no está)");
    }
    static void Escribir(const QString& archivo, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(archivo).absolutePath());
        QFile f(archivo);
        // ASSERT leaves only this function, not the test that called it. WriteOnly truncates, so
        // each call replaces the earlier content, and the destructor closes the file before the
        // caller goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // With conAutoridad the server's own certificate is configured as the accepted authority;
    // without it the download is expected to fail before a request arrives.
    void Servidor(const ServidorWebPrueba& s, bool conAutoridad = true) {
        FijarInstalacion("ServidorReproweb", QStringLiteral("127.0.0.1:%1").arg(s.Puerto()));
        FijarInstalacion("ArchivoCAReproweb", conAutoridad ? s.Certificado() : QString());
    }

    qint64 otros = 0, gomez = 0;
};

TEST_P(ReprowebPadron, AlActivarseBajaLaListaLaGuardaYListaLasCoincidencias) {
    ServidorWebPrueba servidor(carpeta());
    ASSERT_TRUE(servidor.Listo());
    servidor.Responder(FrmReproweb::RutaLista.toUtf8(), {200, ListaPublicada, "text/plain"});
    Servidor(servidor);

    FrmReproweb* w = AbrirReproweb();
    EXPECT_EQ(w->windowTitle(), "Reproweb");
    // ASSERT, because the next lines index the first request.
    ASSERT_EQ(servidor.Pedidos().size(), 1u);
    EXPECT_EQ(servidor.Pedidos()[0].metodo, "GET");
    EXPECT_EQ(servidor.Pedidos()[0].ruta, FrmReproweb::RutaLista.toUtf8());
    const QString copia = clsClientes::ArchivoListaReproweb();
    // The saved copy is the body as received plus one more line end, so it is not identical to
    // what the server sent.
    EXPECT_EQ(Leer(copia), ListaPublicada + "\r\n");
    EXPECT_EQ(QDir::fromNativeSeparators(w->TxtData[0]->text()), copia);
    // Only the month of this date counts: with day 14 the rows published on 02/03 and 09/03 are
    // both listed.
    EXPECT_EQ(w->DTPData[0]->date(), QDate(2026, 3, 14));
    EXPECT_EQ(Resultado(w), ResultadoEsperado());
    EXPECT_TRUE(dialogos().Textos().isEmpty()) << dialogos().Textos().join('|').toStdString();

    // Otro mes: ninguna coincidencia (y la lista queda vacía).
    w->DTPData[0]->setDate(QDate(2026, 4, 1));
    // CmdData[2] processes the file named in TxtData[0] again, with no new download: the request
    // count below goes from 1 to 2 only through the second activation.
    Pulsar(w->CmdData[2]);
    EXPECT_TRUE(Resultado(w).isEmpty());
    EXPECT_EQ(dialogos().Textos(), QStringList{SinCoincidencias});

    // Volver a la ventana desde otra baja la lista otra vez.
    QWidget otra;
    Activar(&otra);
    Activar(w);
    QApplication::processEvents();
    EXPECT_EQ(servidor.Pedidos().size(), 2u);
}

TEST_P(ReprowebPadron, UnaDescargaQueFallaAvisaYDejaLaCopiaAnterior) {
    const QString copia = clsClientes::ArchivoListaReproweb();
    // Published in March, so processing this copy gives one row. It has no title line, which the
    // reader accepts.
    const QByteArray anterior = "20123456786,10/02/2026,02/03/2026,DE LA COPIA ANTERIOR\r\n";
    struct Caso {
        const char* nombre;
        bool servidor;
        bool autoridad;
        int codigo;          // 0 = sin ruta en el servidor (404)
        QByteArray cuerpo;
        const char* mensaje;
        size_t pedidos;      // los que llegaron al servidor
    };
    const Caso casos[] = {
        {"sin servidor configurado", false, true, 200, ListaPublicada, "No está configurado el servidor de la lista", 0},
        {"no está", true, true, 0, {}, "No se pudo descargar la lista de la AFIP", 1},
        {"error del servidor", true, true, 500, "error", "No se pudo descargar la lista de la AFIP", 1},
        {"vacía", true, true, 200, "  \r\n", "No se pudo descargar la lista de la AFIP", 1},
        // Un certificado que no firma una autoridad aceptada es una descarga fallida.
        {"certificado no confiable", true, false, 200, ListaPublicada, "No se pudo descargar la lista de la AFIP", 0},
    };
    // Each round uses a new server and a new window. A code of 0 registers no route, so the server
    // answers 404; a blank body counts as a failure even with code 200.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ServidorWebPrueba s(carpeta());
        ASSERT_TRUE(s.Listo());
        if (c.codigo) s.Responder(FrmReproweb::RutaLista.toUtf8(), {c.codigo, c.cuerpo, "text/plain"});
        if (c.servidor) Servidor(s, c.autoridad);
        else FijarInstalacion("ServidorReproweb", QString());
        // The copy must be in place before the window opens, since the failed download is what
        // could overwrite it.
        Escribir(copia, anterior);
        dialogos().Limpiar();
        FrmReproweb* w = AbrirReproweb();
        ASSERT_EQ(dialogos().Textos().size(), 1);
        // Compares just the start of the message, because what follows depends on the failure. The
        // size check above protects the index.
        EXPECT_TRUE(dialogos().Textos()[0].startsWith(QString::fromUtf8(c.mensaje))) << dialogos().Textos()[0].toStdString();
        // With the unaccepted certificate the count is 0: the client gives up during the TLS
        // handshake, before sending the HTTP request.
        EXPECT_EQ(s.Pedidos().size(), c.pedidos);
        EXPECT_EQ(Leer(copia), anterior);
        // No procesa sola; la copia anterior queda elegida para "Procesar".
        EXPECT_TRUE(Resultado(w).isEmpty());
        EXPECT_EQ(QDir::fromNativeSeparators(w->TxtData[0]->text()), copia);
        Pulsar(w->CmdData[2]);
        EXPECT_EQ(Resultado(w), QStringList{"1-ALVAREZ JUAN-20-12345678-6-10/02/2026-02/03/2026-" +
                                            QStringLiteral("DE LA COPIA ANTERIOR").leftJustified(50, QLatin1Char(' '))});
        // A window left open could be activated again and send a download to the next round's
        // server.
        delete w;
    }
}

TEST_P(ReprowebPadron, OtroArchivoElegidoConElBoton) {
    FijarInstalacion("ServidorReproweb", QString());
    const QString otro = QDir(carpeta()).filePath("lista de marzo.txt");
    // This file ends its line with a bare line feed, unlike the downloaded list, and must be read
    // the same way.
    Escribir(otro, "30333333339,01/03/2026,09/03/2026,ELEGIDA\n");
    FrmReproweb* w = AbrirReproweb();
    // The answer is queued before the click because the file dialog is modal and would otherwise
    // have nothing to return.
    dialogos().ResponderArchivo(otro);
    Pulsar(w->CmdData[1]);
    EXPECT_EQ(QDir::fromNativeSeparators(w->TxtData[0]->text()), otro);
    Pulsar(w->CmdData[2]);
    EXPECT_EQ(Resultado(w), QStringList{"12-CASTRO LUIS-30333333339-01/03/2026-09/03/2026-" +
                                        QStringLiteral("ELEGIDA").leftJustified(50, QLatin1Char(' '))});
}

TEST_P(ReprowebPadron, UnaListaGrandeSeLeeDeAUnaLineaConLaMemoriaAcotada) {
    // La lista se leía entera en un texto partido en una lista de líneas: la de la AFIP en su tope de
    // descarga (64 MB) agotaba la memoria. Ahora se lee de a una línea: 16 MB de la lista (250.000 CUIT
    // publicados en otros meses) y la coincidencia del final, con 48 MB de memoria. El proceso aparte
    // abre sus propias conexiones.
    const QString lista = QDir(carpeta()).filePath("lista grande.txt");
    {
        // The inner block closes the file, so its buffered bytes are on disk before the other
        // process reads it.
        QFile f(lista);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("CUIT,FECHA DETECCION,FECHA PUBLICACION,OBSERVACIONES\r\n");
        const QByteArray otroMes = "20111111112,10/01/2026,15/02/2026,FACTURAS APOCRIFAS DE OTRO MES\r\n";
        // Each line is 66 bytes, so 250,000 of them make about 16.5 MB. All were published on
        // 15/02 and are discarded, and the only match comes last, so the whole file has to be read
        // to find it.
        for (int i = 0; i < 250'000; ++i) f.write(otroMes);
        f.write("30333333339,01/03/2026,09/03/2026,AL FINAL\r\n");
    }
    // Closed before the separate process starts, so that it does not work on connections this one
    // has open.
    basConexiones::CerrarConexiones();
    EXPECT_EQ(EnProcesoAcotado(
                  [&] {
                      clsClientes c;
                      return c.Reproweb(lista, QDate(2026, 3, 1)).join('|').toStdString();
                  },
                  48),
              ("12-CASTRO LUIS-30333333339-01/03/2026-09/03/2026-" + QStringLiteral("AL FINAL").leftJustified(50, QLatin1Char(' '))).toStdString());
}

TEST_P(ReprowebPadron, ElArchivoDeLosInscriptosDelMesDesdeElPadron) {
    FrmClientes* w = Abrir();
    const FormularioABM& f = w->Form();
    const QString archivo = clsClientes::ArchivoRepro();

    dialogos().ResponderEntrada("13/2026");
    Pulsar(f.CmdABM[16]);
    EXPECT_TRUE(Mostro(dialogos(), "Periodo mal ingresado"));
    // A rejected period must stop before the file is created.
    EXPECT_FALSE(QFile::exists(archivo));

    // Clears the first prompt and its error, since the final check compares the full list of
    // texts.
    dialogos().Limpiar();
    dialogos().ResponderEntrada("03/2026");
    Pulsar(f.CmdABM[16]);
    EXPECT_EQ(Leer(archivo), Esperado("repro.txt"));
    EXPECT_EQ(dialogos().Textos(), (QStringList{"Ingrese el periodo a consultar (mm/yyyy)",
                                                "Se genero el archivo exitosamente en " + QDir::toNativeSeparators(archivo)}));
}

TEST_P(ReprowebPadron, UnNombreConSaltoTabuladorYEmojiQuedaEnSuRenglon) {
    const qint64 hostil = crearCliente(ClientePrueba(NombreConControlesPrueba()).nro(41).categoria(otros)
                                           .columna("AFIPResponsableId", 1).cuit("20-12345678-6"));
    // Leaves a single IVA row, so the file must have two records: the first line and this client.
    // A line break copied raw from the name would add another.
    basConexiones::EjecutarDirecto("DELETE FROM IVA");
    Iva(hostil, "A", QDateTime(QDate(2020, 1, 5), QTime(0, 0)));
    clsClientes c;
    c.Reproweb2(QDate(2020, 1, 1));
    const QList<QByteArray> r = RegistrosArchivo(clsClientes::ArchivoRepro());
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[1], QByteArray("20123456786 01/2020 #") + NombreConControlesEnArchivo(21));
}

TEST_P(ReprowebPadron, SinRenglonesDeIvaSoloLaPrimeraLinea) {
    clsClientes c;
    c.Reproweb2(QDate(2020, 1, 1));
    // The fixture has no rows in 2020, yet the file is still written with its first line and
    // reported as a success.
    EXPECT_EQ(Leer(clsClientes::ArchivoRepro()), "30111111111 #Cooperativa del Sur\r\n");
    EXPECT_EQ(dialogos().Textos(),
              QStringList{"Se genero el archivo exitosamente en " + QDir::toNativeSeparators(clsClientes::ArchivoRepro())});
    // This setting replaces the whole first line, and the second call overwrites the file instead
    // of adding to it.
    FijarInstalacion("ReprowebPrimeraLinea", "20000000001 #EJEMPLO SA");
    c.Reproweb2(QDate(2020, 1, 1));
    EXPECT_EQ(Leer(clsClientes::ArchivoRepro()), "20000000001 #EJEMPLO SA\r\n");
}

} // namespace

// TEST_P bodies run only once instantiated; this runs each of them on both engines.
ERP_INSTANCIAR_MOTORES(ReprowebPadron);

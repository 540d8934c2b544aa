// La ventana de herramientas fuera de pantalla: su apertura por nombre con el derecho de las
// herramientas, la espera DELAY con el reloj del programa, la cuenta de socios jóvenes, el dado, los
// valores de prueba de la entrega, la consulta de margen por marca, la elección del libro y la subida
// por FTP de Inet1.
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "ServidorFtpPrueba.h"
#include "core/base/Entorno.h"
#include "core/base/Registro.h"
#include "core/base/ReporteErrores.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "tools/Form1.h"
#include "tools/TransferenciaInet.h"
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using basConexiones::EjecutarDirecto;
using namespace PantallaPrueba;

namespace {

// Fixture of the tools window. Two cases replace the program clock with a lambda that holds
// references to their own locals, so the clock must be withdrawn when the case ends.
class VentanaHerramientas : public PruebaConSistema {
protected:
    // googletest calls this after the body has returned, also when an ASSERT cut it short. The
    // locals behind the clock lambda are gone by then, so it is removed before the base teardown
    // can read the time.
    void TearDown() override {
        Entorno::SetReloj({});
        PruebaConSistema::TearDown();
    }
};

TEST_P(VentanaHerramientas, SeAbrePorSuNombreConElDerechoDeLasHerramientas) {
    const auto* fabrica = Registro::Ventanas().Buscar(QStringLiteral("Form1"));
    ASSERT_NE(fabrica, nullptr);
    EXPECT_EQ(*Registro::DerechosVentanas().Buscar(QStringLiteral("Form1")), "mnuHerramientas");
    // Sin usuario con ese derecho no se arma.
    EXPECT_EQ((*fabrica)(), nullptr);
    EXPECT_TRUE(Mostro(dialogos(), "El usuario no tiene permiso para abrir la ventana \"Form1\"."));

    // Built directly instead of through the factory, which has just refused, so the window can be
    // examined without granting the right. QPointer turns null if the window is destroyed
    // elsewhere, which keeps the later delete harmless.
    QPointer<Form1> w = new Form1();
    EXPECT_EQ(w->windowTitle(), "Form1");
    EXPECT_TRUE(w->Ruta->text().endsWith("DB/Datos.xls")) << w->Ruta->text().toStdString();
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    for (int n = 1; n <= 37; ++n) EXPECT_NE(w->Command(n), nullptr) << n;
    EXPECT_EQ(w->Command(15)->text(), "Seccion y Línea");
    // Los títulos que no nombran una firma, un club ni el sistema anterior quedan como son.
    EXPECT_EQ(w->Command(3)->text(), "actualizadesdeExcel");
    EXPECT_EQ(w->Command(31)->text(), "Whatsapp");
    delete w.data();
}

TEST_P(VentanaHerramientas, DelayEsperaConElRelojDelProgramaTambienAMedianoche) {
    // Half a second before midnight, so a wait of 1.5 s has to end on the next day, at
    // 00:00:01.000.
    QDateTime ahora(QDate(2026, 12, 14), QTime(23, 59, 59, 500));
    int lecturas = 0;
    // Time moves 100 ms per reading and stands still otherwise, so the case takes no real time and
    // the number of readings measures the wait.
    Entorno::SetReloj([&] {
        ++lecturas;
        const QDateTime r = ahora;
        ahora = ahora.addMSecs(100);
        return r;
    });
    Form1::DELAY(0);
    EXPECT_EQ(lecturas, 0) << "0 vuelve enseguida";
    Form1::DELAY(1.5);
    EXPECT_GE(ahora, QDateTime(QDate(2026, 12, 15), QTime(0, 0, 1)));
    // From 23:59:59.500 the sixteenth reading is the first to return 00:00:01.000. The ceiling of
    // 18 leaves a little slack but catches a wait that overshoots or loses its target at midnight.
    EXPECT_LE(lecturas, 18);
}

TEST_P(VentanaHerramientas, SociosJovenesPorTitularConSusLimites) {
    const QDate hoy(2026, 12, 15);
    Entorno::SetReloj([&] { return QDateTime(hoy, QTime(10, 0)); });
    // The age is given in days and turned into a birth date counted back from the fixed today, so
    // the limits can be hit to the exact day.
    auto socio = [&](int titular, int parentesco, int dias, int baja = 0) {
        EjecutarDirecto("INSERT INTO ClientesSocios (ClienteId, parentescoid, fnaafi, BajAfi, NOAPROSS) VALUES (?, ?, ?, ?, 0)",
                        {titular, parentesco, QDateTime(hoy.addDays(-dias), QTime(0, 0)), baja});
    };
    // Years count as 365 days, without leap days: 17 years are 6205 days and 35 are 12775. The
    // lower limit is exclusive and the upper inclusive, so 6206 and 12775 enter while 6205 and
    // 12776 stay out.
    socio(1, 2, 365 * 17);        // justo 17 × 365: no
    socio(1, 2, 365 * 17 + 1);    // sí
    socio(1, 52, 365 * 35);       // justo 35 × 365: sí
    socio(2, 2, 365 * 35 + 1);    // no
    socio(2, 2, 365 * 20, 1);     // de baja
    socio(2, 3, 365 * 20);        // otro parentesco
    QPointer<Form1> w = new Form1();
    w->Command(2)->click();
    // The two rows that qualify, with parentesco 2 and 52, share titular 1, and the label still
    // says 2: it counts members and not distinct holders.
    EXPECT_EQ(w->Label1->text(), "Solos: 2");
    EXPECT_EQ(w->Label2->text(), "Grupo s/hijo 0");
    EXPECT_EQ(w->Label3->text(), "Hijos 0");
    EXPECT_EQ(w->Label4->text(), "0");
    delete w.data();
}

TEST_P(VentanaHerramientas, DadoEnvioDePruebaYEleccionDelLibro) {
    QPointer<Form1> w = new Form1();
    for (int i = 0; i < 300; ++i) {
        const int cara = w->Command33_Click();
        ASSERT_GE(cara, 1);
        ASSERT_LE(cara, 6);
    }
    // Zeroed first, so the 1 and the 24 checked below can come from nothing but the click.
    Globales::PuntoVentaAutorizado = 0;
    Globales::NumeroAutorizado = 0;
    dialogos().Limpiar();
    w->Command(31)->click();
    EXPECT_EQ(Globales::PuntoVentaAutorizado, 1);
    EXPECT_EQ(Globales::NumeroAutorizado, 24);
    EXPECT_TRUE(dialogos().Mostrados().empty());

    // An empty file is enough: the button takes the chosen path when the file exists, without
    // needing a readable workbook.
    const QString libro = carpeta() + "/elegido.xlsx";
    QFile f(libro);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    dialogos().ResponderArchivo(libro);
    w->Command(24)->click();
    EXPECT_EQ(w->Ruta->text(), libro);
    // The second choice points to a missing file. It must raise error 53 and also clear Ruta,
    // which still holds the path chosen before.
    dialogos().ResponderArchivo(carpeta() + "/no-esta.xls");
    // El error se avisa con su número a quien escucha los errores mostrados (la sonda del programa).
    std::vector<qint64> avisados;
    // The listener keeps a reference to a local vector, so it is taken away right after the click
    // and before the checks.
    basError::SetAlReportar([&avisados](qint64 numero, const QString&) { avisados.push_back(numero); });
    w->Command(24)->click();
    basError::SetAlReportar({});
    EXPECT_TRUE(w->Ruta->text().isEmpty());
    EXPECT_TRUE(Mostro(dialogos(), "Número de error: 53\nDescripción del error: No se encuentra el archivo"));
    EXPECT_EQ(avisados, std::vector<qint64>{53});
    delete w.data();
}

TEST_P(VentanaHerramientas, Command23SumaElMargenPorMarcaSinLosRenglonesAnulados) {
    QPointer<Form1> w = new Form1();
    // Sin renglones en julio de 2015: el aviso.
    w->Command(23)->click();
    EXPECT_TRUE(Mostro(dialogos(), "No hay registros para mostrar"));

    const qint64 acme = crearFila("OT_Marcas", "MarcaId", {{"Nombre", "ACME"}}), zeta = crearFila("OT_Marcas", "MarcaId", {{"Nombre", "ZETA"}});
    // The cost given here is the fallback for lines that carry none. In the sums below iva 3
    // multiplies the cost by 1.21 and iva 2 by 1.105.
    auto articulo = [&](int codigo, const char* nombre, int seccion, int linea, int iva, qint64 marca, int costo) {
        return crearFila("ArticulosFac", "ArticuloFacId",
                         {{"Codigo", codigo}, {"Nombre", nombre}, {"seccionid", seccion}, {"lineaartid", linea}, {"afipivaid", iva},
                          {"marcaid", marca}, {"prebase", costo}});
    };
    const qint64 aceite = articulo(101, "ACEITE", 2, 5, 3, acme, 80), arroz = articulo(102, "ARROZ", 2, 5, 2, zeta, 50);
    const qint64 linea34 = articulo(103, "BOLSAS", 2, 34, 3, acme, 10), otraSeccion = articulo(104, "GASOIL", 3, 5, 3, acme, 10);
    int sub = 0;
    // The lines share letter, branch and number, so the growing sub-number is what tells two lines
    // of the same type apart. Unless stated otherwise they are valid and dated 7 July 2015.
    auto renglon = [&](const char* tipo, qint64 art, int cantidad, int total, int costo, const char* estado = "A", int dia = 7) {
        EjecutarDirecto("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, fecemi_d, ArticuloId_d, cantid_d, totall_d, prebas_d, estado_d) "
                        "VALUES (?, 'A', 1, 1, ?, ?, ?, ?, ?, ?, ?)",
                        {tipo, ++sub, QDateTime(QDate(2015, 7, dia), QTime(0, 0)), art, cantidad, total, costo, estado});
    };
    renglon("FC", aceite, 2, 300, 100);        // costo 100 × 1.21 × 2 = 242
    renglon("NC", aceite, 1, 150, 0);          // costo del artículo: −80 × 1.21 = −96.80
    renglon("PS", aceite, 3, 0, 100);          // interno 363
    renglon("PE", aceite, 1, 0, 100);          // interno −121
    renglon("FC", aceite, 10, 1000, 100, "B"); // anulado
    renglon("FC", aceite, 10, 1000, 100, "A", 22);   // fuera del período
    renglon("RS", aceite, 10, 1000, 100);      // otro tipo
    renglon("FC", arroz, 4, 220, 50);          // 50 × 1.105 × 4 = 221
    renglon("FC", linea34, 1, 10, 10);
    renglon("FC", otraSeccion, 1, 10, 10);
    EXPECT_EQ(FilasTexto(Form1::MargenPorMarca(QDate(2015, 7, 1), QDate(2015, 7, 21)),
                         {"Marca", "Codigo", "Nombre", "Cantidad:N", "Ventas:N", "Costo:N", "CantidadInterna:N", "CostoInterno:N"}),
              (QStringList{"ACME|101|ACEITE|1.00|150.00|145.20|2.00|242.00", "ZETA|102|ARROZ|4.00|220.00|221.00|0.00|0.00"}));
    dialogos().Limpiar();
    // The same click that warned at the start now finds lines, so no message may appear.
    w->Command(23)->click();
    EXPECT_TRUE(dialogos().Mostrados().empty());
    delete w.data();
}

TEST_P(VentanaHerramientas, Inet1SubeUnArchivoPorFtpSinMostrarLaVentana) {
    ServidorFtpPrueba ftp({QStringLiteral("usuario"), QStringLiteral("clave")});
    QPointer<Form1> w = new Form1();
    const QString archivo = carpeta() + "/factura.pdf";
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("PDF de prueba");
    f.close();
    // The server listens on a local port known only at run time, so the address is put together
    // here.
    w->Inet1->URL = QStringLiteral("127.0.0.1:%1").arg(ftp.Puerto());
    w->Inet1->UserName = QStringLiteral("usuario");
    w->Inet1->Password = QStringLiteral("clave");
    w->Inet1->Execute(QString(), QStringLiteral("CD /public_html/DocsPDF"));
    // The quotes mark where the local path ends and the remote name begins. The result is checked
    // without waiting, so Execute must have finished the transfer when it returns.
    w->Inet1->Execute(QString(), QStringLiteral("Put \"%1\" F0001.pdf").arg(archivo));
    EXPECT_FALSE(w->isVisible());
    ASSERT_EQ(ftp.Archivos().size(), 1u);
    EXPECT_EQ(ftp.Archivos().at(0).nombre, "F0001.pdf");
    EXPECT_EQ(ftp.Archivos().at(0).contenido, QByteArray("PDF de prueba"));
    EXPECT_EQ(Form1::EstadoInet, "icDisconnected");
    w->Inet1->Execute(QString(), QStringLiteral("Put /no/esta.pdf"));
    // A local file that does not exist ends in the error state, replacing the icDisconnected left
    // by the good upload.
    EXPECT_EQ(Form1::EstadoInet, "icError");
    delete w.data();
}

// TEST_P cases do not run until their suite is instantiated.
ERP_INSTANCIAR_MOTORES(VentanaHerramientas);

} // namespace

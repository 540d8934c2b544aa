// La presentación de imagen y las opciones de la instalación leídas de la base.
#include "arranque_soporte.h"
#include "core/principal/frmSplash1.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "platform/ucImage.h"
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTimer>

namespace {

// Runs the splash form and the option lookups against the test database, once per parameter the
// suite is instantiated with. SetUp builds the base fixture first and the system object on top of
// it, and TearDown undoes them in reverse. Globales::rsInicial is global, so it is emptied at both
// ends; otherwise a recordset left by one test could satisfy the check in the next.
class Presentacion : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        sistema_ = std::make_unique<SistemaDePrueba>();
        Globales::rsInicial = Recordset();
    }
    void TearDown() override {
        Globales::rsInicial = Recordset();
        sistema_.reset();
        PruebaConBase::TearDown();
    }
    std::unique_ptr<SistemaDePrueba> sistema_;
};

TEST_P(Presentacion, SeCierraSolaAlCuartoPasoDespuesDeLaPrimeraConsulta) {
    frmSplash1 f;
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(f.size(), QSize(5835 / 15, 3210 / 15));
    EXPECT_EQ(f.Timer1->interval(), 300);
    QElapsedTimer t;
    t.start();
    f.exec();
    // Four ticks of 300 ms make 1200 ms; 50 ms of slack leaves a floor of 1150. The upper bound
    // only catches a form that closes far too late.
    EXPECT_GE(t.elapsed(), 4 * 300 - 50);
    EXPECT_LT(t.elapsed(), 10000);
    EXPECT_EQ(f.Contador(), 2.0);
    ASSERT_FALSE(Globales::rsInicial.IsNothing());   // la conexión queda hecha y el recordset guardado
    // The query returned no rows, yet the recordset is kept: being at the end is different from
    // being Nothing.
    EXPECT_TRUE(Globales::rsInicial.Eof());
    // Sin imagen de la instalación, la del programa, y la ventana recortada a ella.
    EXPECT_EQ(f.ucImage1->PictureWidth(), f.width());
    EXPECT_FALSE(f.mask().isEmpty());
}

TEST_P(Presentacion, QuedaRecortadaALosPixelesOpacosDeSuImagen) {
    // La imagen de la instalación: una figura opaca (sin blanco) sobre fondo transparente.
    QImage img(5835 / 15, 3210 / 15, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so the transparent background must be painted before
    // the figure.
    img.fill(Qt::transparent);
    {
        // The inner block destroys the painter before the image is saved. Without antialiasing or
        // a pen, every pixel ends with alpha 0 or 255.
        QPainter p(&img);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 80, 120));
        p.drawEllipse(QRect(10, 10, 120, 90));
        p.drawRect(QRect(100, 60, 250, 120));
        // This square lies inside the rectangle above, so a mask that dropped light colours
        // instead of reading alpha would show a hole here.
        p.setBrush(QColor(250, 250, 250));   // casi blanco: queda
        p.drawRect(QRect(150, 100, 30, 30));
    }
    ASSERT_TRUE(img.save(basGeneral::AppPath() + "/splash.png"));
    frmSplash1 f;
    f.show();
    EXPECT_EQ(f.ucImage1->PictureWidth(), img.width());
    const QRegion r = f.mask();
    // Mismatches are counted over the 389 x 214 pixels and checked once, so a wrong mask gives one
    // failure instead of thousands.
    int distintos = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (r.contains(QPoint(x, y)) != (qAlpha(img.pixel(x, y)) == 255)) ++distintos;
    EXPECT_EQ(distintos, 0);
    f.reject();

    // Un archivo que no es una imagen: la presentación usa la del programa.
    QFile mala(basGeneral::AppPath() + "/splash.png");
    ASSERT_TRUE(mala.open(QIODevice::WriteOnly | QIODevice::Truncate));
    mala.write("no es una imagen");
    // Closing flushes the text to disk before the second form looks for its image.
    mala.close();
    frmSplash1 g;
    g.show();
    EXPECT_EQ(g.ucImage1->PictureWidth(), g.width());
    EXPECT_FALSE(g.mask().isEmpty());
    EXPECT_FALSE(g.mask().contains(QPoint(0, g.height() - 1)));   // la esquina de la tarjeta no se ve
    g.reject();
}

TEST_P(Presentacion, UnaFallaDeLaPrimeraConsultaNoLaDetiene) {
    frmSplash1 f;   // sin tabla Usuarios
    // Backstop: if the form never closes itself, reject() ends exec() after 5 s and the Accepted
    // check fails instead of hanging. With f as context, the timer dies with the form.
    QTimer::singleShot(5000, &f, [&f] { f.reject(); });
    EXPECT_EQ(f.exec(), int(QDialog::Accepted));
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

TEST_P(Presentacion, LasOpcionesDeLaInstalacionSonDatosDeLaBase) {
    EXPECT_FALSE(Opcion("OpcionBackupSQL"));
    // The row with an empty Clave switches the option on, even with a NULL Valor; rows with a
    // Clave hold its named values.
    basConexiones::EjecutarDirecto(
        "Insert into OpcionesInstalacion (Nombre, Clave, Valor) values ('OpcionBackupSQL', '', NULL), "
        "('OpcionCuentaPercepcionFija', '', NULL), ('OpcionCuentaPercepcionFija', 'usuario', '12'), "
        "('OpcionCuentaPercepcionFija', 'cuenta', '345')");
    Opciones::Cargar();
    EXPECT_TRUE(Opcion("OpcionBackupSQL"));
    EXPECT_TRUE(Opcion("opcionbackupsql"));
    EXPECT_FALSE(Opcion("OpcionSinLogoLogin"));
    EXPECT_EQ(ValorOpcion("OpcionCuentaPercepcionFija", "cuenta"), QString("345"));
    EXPECT_EQ(ValorOpcion("OpcionCuentaPercepcionFija", "otra"), QString());
    basConexiones::EjecutarDirecto("Delete from OpcionesInstalacion where Nombre = 'OpcionBackupSQL'");
    // The deletion shows only after reloading, which must also drop options loaded earlier.
    Opciones::Cargar();
    EXPECT_FALSE(Opcion("OpcionBackupSQL"));
}

TEST_P(Presentacion, UnaOpcionConVariosNombresEsUnaSolaPorCualquieraDeEllos) {
    Opciones::MismaOpcion({"OpcionPruebaVariosNombres", "instPruebaVariosNombres"});
    // Both calls share instPruebaVariosNombres, which joins all three names into one option.
    Opciones::MismaOpcion({"InstPruebaVariosNombres3", "instPruebaVariosNombres"});
    // The two rows spell the name with different case and must still land in the same option.
    basConexiones::EjecutarDirecto(
        "Insert into OpcionesInstalacion (Nombre, Clave, Valor) values ('instpruebavariosnombres', '', 'baseb'), "
        "('instPruebaVariosNombres', 'cuenta', '77')");
    Opciones::Cargar();
    for (const char* n : {"OpcionPruebaVariosNombres", "InstPruebaVariosNombres3", "INSTPRUEBAVARIOSNOMBRES"}) {
        EXPECT_TRUE(Opcion(n)) << n;
        EXPECT_EQ(ValorOpcion(n), QString("baseb")) << n;
        EXPECT_EQ(ValorOpcion(n, "cuenta"), QString("77")) << n;
    }
    // Apagarla por un nombre la apaga por todos; encenderla por otro la vuelve a encender.
    Opciones::Apagar("InstPruebaVariosNombres3");
    EXPECT_FALSE(Opcion("OpcionPruebaVariosNombres"));
    Opciones::Activar("OpcionPruebaVariosNombres", {{"cuenta", "12"}});
    EXPECT_TRUE(Opcion("instPruebaVariosNombres"));
    // Activar brought its own values: 12 replaces the 77 loaded from the table.
    EXPECT_EQ(ValorOpcion("InstPruebaVariosNombres3", "cuenta"), QString("12"));
    EXPECT_FALSE(Opcion("OpcionPruebaSinOtroNombre"));
    // Option state outlives the fixture, so it is cleared here to keep it from later tests.
    Opciones::Limpiar();
}

ERP_INSTANCIAR_MOTORES(Presentacion);

} // namespace

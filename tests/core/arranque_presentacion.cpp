// La presentación de imagen y las opciones de la instalación leídas de la base.
#include "arranque_soporte.h"
#include "core/principal/frmSplash1.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

namespace {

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
    EXPECT_GE(t.elapsed(), 4 * 300 - 50);
    EXPECT_LT(t.elapsed(), 10000);
    EXPECT_EQ(f.Contador(), 2.0);
    ASSERT_FALSE(Globales::rsInicial.IsNothing());   // la conexión queda hecha y el recordset guardado
    EXPECT_TRUE(Globales::rsInicial.Eof());
    EXPECT_EQ(f.ucImage1->text(), QString("ERP"));
}

TEST_P(Presentacion, UnaFallaDeLaPrimeraConsultaNoLaDetiene) {
    frmSplash1 f;   // sin tabla Usuarios
    QTimer::singleShot(5000, &f, [&f] { f.reject(); });
    EXPECT_EQ(f.exec(), int(QDialog::Accepted));
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

TEST_P(Presentacion, LasOpcionesDeLaInstalacionSonDatosDeLaBase) {
    EXPECT_FALSE(Opcion("OpcionBackupSQL"));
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
    Opciones::Cargar();
    EXPECT_FALSE(Opcion("OpcionBackupSQL"));
}

ERP_INSTANCIAR_MOTORES(Presentacion);

} // namespace

// Cambio de clave y su ventana; la ventana de ingreso (resultados, empresa, persona del usuario).
#include "SeguridadPrueba.h"
#include "core/sesion/FrmCambioClave.h"
#include "core/principal/frmSplash.h"
#include "core/principal/MDIMenu.h"
#include <QComboBox>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QSettings>

using basConexiones::GetRs;

namespace {

// Drives the password change window and the login window by filling their boxes and calling their
// handlers directly, then checks the messages gathered by dialogos(), the session and the stored
// rows. A password change works on the user that VrificaUsuario left in Sistema(), so those tests
// log in first. The login tests check what the window leaves in Sistema(), in Globales and in the
// panels and title of MDIMenu.
class CambioClave : public SeguridadPrueba {
protected:
    // Earlier messages are dropped just before the handler runs, so that Textos() afterwards holds
    // those of this attempt alone.
    void Cambiar(FrmCambioClave& f, const QString& actual, const QString& nueva, const QString& repetida) {
        f.TxtData[1]->setText(actual);
        f.TxtData[2]->setText(nueva);
        f.TxtData[3]->setText(repetida);
        dialogos().Limpiar();
        f.CmdData_Click(0);
    }
};

TEST_P(CambioClave, MensajesDeLaVentanaYLaClaveNuevaEntra) {
    ASSERT_EQ(basUsuarios::VrificaUsuario("Perez", "Secreta"), 0);
    FrmCambioClave f;
    EXPECT_EQ(f.TxtData[0]->text(), QString("Perez"));
    EXPECT_FALSE(f.TxtData[0]->isEnabled());
    EXPECT_EQ(f.TxtData[1]->echoMode(), QLineEdit::Password);
    // Counted after the login, because an accepted login adds an audit row of its own.
    const qint64 antes = FilasAuditoria();

    // The two differ just in case, so the comparison must be exact. The next attempts each get
    // past this check: equal empty texts match but are refused as empty, and a good new password
    // is refused because the current one is wrong.
    Cambiar(f, "Secreta", "Nueva", "nueva");
    EXPECT_EQ(dialogos().Textos(), QStringList{"No es coincidente la nueva clave"});
    Cambiar(f, "Secreta", "", "");
    EXPECT_EQ(dialogos().Textos(), QStringList{"La contraseña no puede estar vacia"});
    Cambiar(f, "Otra", "Nueva", "Nueva");
    EXPECT_EQ(dialogos().Textos(), QStringList{"La contraseña anterior no es válida"});
    EXPECT_EQ(FilasAuditoria(), antes);

    // The blanks around the new password must be dropped before it is stored, or the login with
    // "Nueva" below would fail.
    Cambiar(f, "Secreta", " Nueva ", " Nueva ");
    EXPECT_EQ(dialogos().Textos(), QStringList{"Su contraseña ha sido cambiada"});
    EXPECT_EQ(dialogos().Mostrados().back().codigo, 64);
    // Newest row first, since the login has already left one; that row has action 1, a password
    // change has 3.
    Recordset a = GetRs("Select AccionId, UsuarioId from Auditoria order by AuditoriaId desc", {}, false, S());
    EXPECT_EQ(a.Valor(0).toInt(), 3);
    // La nueva (sin los blancos, como se escribe al ingresar) entra; la anterior no.
    EXPECT_EQ(basUsuarios::VrificaUsuario("Perez", "Secreta"), basUsuarios::IngresoClaveErronea);
    EXPECT_EQ(basUsuarios::VrificaUsuario("Perez", "Nueva"), basUsuarios::IngresoAceptado);
}

TEST_P(CambioClave, QuienTrabajaComoUsuarioDeFacturacionCambiaSuPropiaClave) {
    ASSERT_EQ(basUsuarios::VrificaUsuario("Gomez", "ocho"), 0);
    ASSERT_EQ(Sistema().UsuarioId, 7);
    // Gomez is user 8 but the session carries 7. Keeping the stored password of 7 shows further
    // down that the change went to row 8 and left this one alone.
    const QString deSiete = ClaveGuardada(7);
    EXPECT_EQ(basUsuarios::CambioPassword("otra", "siete"), 1);   // la de 7 no es la suya
    EXPECT_EQ(basUsuarios::CambioPassword("otra", "ocho"), 0);
    EXPECT_EQ(ClaveGuardada(7), deSiete);
    // Checked with the verifier because each hash has its own salt: hashing "otra" again would
    // give another text.
    EXPECT_TRUE(basGeneral::VerificarHashClave("otra", ClaveGuardada(8)));
}

ERP_INSTANCIAR_MOTORES(CambioClave);

class VentanaIngreso : public SeguridadPrueba {};

TEST_P(VentanaIngreso, ResultadosComoMensajesYElIngresoEscribeLaBarraDeEstado) {
    MDIMenu m;
    frmSplash f(&m);
    // isVisibleTo gives an answer for a window not yet shown; isVisible would be false here in any
    // case.
    EXPECT_FALSE(f.cmbempresa->isVisibleTo(&f));
    // Una captura para mirarla (ERP_CAPTURA_INGRESO = archivo .png).
    if (!qEnvironmentVariable("ERP_CAPTURA_INGRESO").isEmpty()) {
        QFile qss(":/data/skins/Solvana.qss");
        if (qss.open(QIODevice::ReadOnly)) f.setStyleSheet(QString::fromUtf8(qss.readAll()));
        f.show();
        f.grab().save(qEnvironmentVariable("ERP_CAPTURA_INGRESO"));
    }
    f.txtUserName->setText("  Perez ");
    f.txtPassword->setText("mala");
    EXPECT_FALSE(f.cmdOk_Click());
    EXPECT_EQ(dialogos().Textos(), QStringList{"Contraseña incorrecta"});
    dialogos().Limpiar();
    f.txtUserName->setText("");
    EXPECT_FALSE(f.cmdOk_Click());
    EXPECT_EQ(dialogos().Textos(), QStringList{"Debe ingresar el nombre de usuario"});
    f.txtUserName->setText("  Perez ");
    f.txtPassword->setText(" Secreta ");
    EXPECT_TRUE(f.cmdOk_Click());
    EXPECT_EQ(m.Panel(1), QString("Cooperativa del Sur"));
    EXPECT_EQ(m.Panel(2), QString("Usuario:Perez"));
}

TEST_P(VentanaIngreso, ConPersonasDelUsuarioElIngresoTerminaAlElegirUna) {
    Opciones::Activar("OpcionPersonasUsuario");
    for (const char* p : {"Ana", "Bruno"})
        basConexiones::EjecutarDirecto("Insert into UsuariosPersonas (UsuarioId, Nombre, deshabilitado) values (2, ?, 0)",
                                       {QString::fromLatin1(p)}, S());
    basConexiones::EjecutarDirecto("Insert into UsuariosPersonas (UsuarioId, Nombre, deshabilitado) values (2, 'Baja', 1)", {}, S());
    basConexiones::EjecutarDirecto("Insert into UsuariosPersonas (UsuarioId, Nombre) values (8, 'DeOtro')", {}, S());
    frmSplash f;
    f.txtUserName->setText("Perez");
    f.txtPassword->setText("Secreta");
    // Name and password are right, yet the result is false: the login stays pending until a person
    // is chosen, and accepting again on the empty row only brings the message.
    EXPECT_FALSE(f.cmdOk_Click());
    ASSERT_TRUE(f.PersonaPendiente());
    EXPECT_EQ(f.cmbPersona->count(), 3);   // la fila vacía, Ana y Bruno
    EXPECT_FALSE(f.cmdOk_Click());
    EXPECT_EQ(dialogos().Textos().last(), QString("Debe seleccionar la persona con la que trabaja"));
    f.cmbPersona->setCurrentIndex(f.cmbPersona->findText("Bruno"));
    EXPECT_TRUE(f.cmdOk_Click());
    EXPECT_EQ(Sistema().PersonaUsuarioId,
              GetRs("Select UsuarioPersonaId from UsuariosPersonas where Nombre = 'Bruno'", {}, false, S()).Valor(0).toInt());
    // Sin personas habilitadas el ingreso termina enseguida.
    frmSplash g;
    g.txtUserName->setText("Gomez");
    g.txtPassword->setText("ocho");
    basConexiones::EjecutarDirecto("Update UsuariosPersonas set deshabilitado = 1 where UsuarioId = 8", {}, S());
    EXPECT_TRUE(g.cmdOk_Click());
    // The id of Bruno, left by the first window, must not survive in the shared session.
    EXPECT_EQ(Sistema().PersonaUsuarioId, 0);
}

TEST_P(VentanaIngreso, EleccionDeEmpresaApuntaElProgramaALaElegida) {
    const QString E = QString::fromLatin1(BasesPrueba::Empresas);
    // The company row is built from the connection in use, so choosing it leads back to the same
    // server with the same user.
    const auto cadena = basConexiones::Cadena::Leer(basConexiones::strConexion);
    // El motor de la instalación (la lista de empresas da servidor, base y usuario).
    FijarInstalacion("Motor", cadena.driver);
    basConexiones::EjecutarDirecto(
        "Insert into empresas (empresaid, Nombre, servidor, basecentral, Usuario, BaseSistema, Encabezado, fondo, Skin) "
        "values (1, 'Cooperativa del Sur', ?, ?, ?, ?, 'enc.jpg', 'fondo.jpg', NULL)",
        {cadena.server, QString::fromLatin1(BasesPrueba::Empresa), cadena.uid, S()}, E);
    // Set before the window is built: with this base the company list is offered, unlike in the
    // first login test.
    Sistema().strBase = QStringLiteral("Empresas");
    MDIMenu m;
    m.setWindowTitle("ERP");
    frmSplash f(&m);
    ASSERT_TRUE(f.cmbempresa->isVisibleTo(&f));
    ASSERT_EQ(f.cmbempresa->count(), 2);
    EXPECT_EQ(f.cmbempresa->currentText().trimmed(), QString());
    // Called directly because the window is never shown and gets no focus events. Of the two
    // entries, the blank one is current now; the company is index 0, chosen below.
    f.cmbempresa_LostFocus();
    EXPECT_EQ(dialogos().Textos(), QStringList{"Debe seleccionar una empresa"});
    EXPECT_EQ(Sistema().strBase, QString("Empresas"));
    f.cmbempresa->setCurrentIndex(0);
    f.cmbempresa_LostFocus();
    EXPECT_EQ(Sistema().strBase, QString::fromLatin1(BasesPrueba::Empresa));
    EXPECT_EQ(Sistema().strBaseSistema, S());
    EXPECT_EQ(Globales::strEncabezado, QString("enc.jpg"));
    EXPECT_EQ(m.Panel(1), QString("Cooperativa del Sur"));
    EXPECT_EQ(m.windowTitle(), QString("Cooperativa del Sur - ERP"));
    // Una clave mala después deja el programa en la empresa elegida.
    f.txtUserName->setText("Perez");
    f.txtPassword->setText("x");
    EXPECT_FALSE(f.cmdOk_Click());
    EXPECT_EQ(Sistema().strBase, QString::fromLatin1(BasesPrueba::Empresa));
}

ERP_INSTANCIAR_MOTORES(VentanaIngreso);

} // namespace

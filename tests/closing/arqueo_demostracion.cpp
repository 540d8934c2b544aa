// La ventana "Arqueo de Caja" de cada usuario de la demostración muestra las cuentas de su caja: la
// de caja (ítem 31), la de diferencias (ítem 12) y la de retiro (ítem 28).
#include "EntornoPrueba.h"
#include "closing/FrmArqueo2.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/clsSistema.h"
#include "platform/Grilla.h"
#include <QLabel>
#include <QPointer>

namespace {

// Opens the real window once per demonstration user and compares the accounts it shows with fixed
// codes.
class DemostracionArqueo : public PruebaConSistema {
protected:
    void SetUp() override {
        basConexiones::RegistrarBase(QString::fromLatin1(BasesPrueba::Empresa), QStringLiteral("demostracion"));
        basConexiones::RegistrarBase(QString::fromLatin1(BasesPrueba::Sistema), QStringLiteral("demostracionsistema"));
        PruebaConSistema::SetUp();
        // Runs after the base SetUp, once the session and its databases have been prepared.
        Sistema().AbrirRs();
    }
};

TEST_P(DemostracionArqueo, LaVentanaDeCadaUsuarioMuestraLasCuentasDeSuCaja) {
    struct Caso {
        const char* usuario;
        const char *caja, *diferencia, *retiro;
    };
    // The users share the difference account but not the other two. CAJERO's withdrawal account,
    // 01010101, is ADMIN's own cash account, so mixing up users or items changes the result.
    for (const Caso& c : {Caso{"ADMIN", "01010101", "05010105", "01010106"}, Caso{"CAJERO", "01010104", "05010105", "01010101"}}) {
        SCOPED_TRACE(c.usuario);
        Recordset u = basConexiones::GetRs(QStringLiteral("SELECT UsuarioId FROM Usuarios WHERE Nombre = ?"), {QLatin1String(c.usuario)}, false, S());
        ASSERT_FALSE(u.Eof());
        // Order matters: the session user is set first, then that user's options are loaded, and
        // only then is the window built from them.
        Sistema().UsuarioId = qint16(u.Valor(0).toInt());
        Sistema().Usuario = QLatin1String(c.usuario);
        basFunciones::CargarConfigUsuario();
        // QPointer becomes null if the window is destroyed early, so the delete at the end of the
        // pass cannot free it twice.
        QPointer<FrmArqueo2> f = new FrmArqueo2();
        EXPECT_TRUE(dialogos().Mostrados().empty()) << dialogos().Textos().join(" | ").toStdString();
        EXPECT_EQ(f->FG1->TextMatrix(2, 3), QLatin1String(c.caja));
        EXPECT_EQ(f->FG1->TextMatrix(7, 3), QLatin1String(c.diferencia));
        // The label shows the account's name, not its code, so the name is looked up. The check
        // that it is not empty keeps a missing account from matching a bare label.
        const QString retiro = ValorConsulta(QStringLiteral("SELECT Nombre FROM PlanCuentas WHERE Codigo = ?"), {QLatin1String(c.retiro)}).toString();
        EXPECT_FALSE(retiro.isEmpty());
        EXPECT_EQ(f->lblCuentaImputar->text(), QStringLiteral("Cuenta a Imputar: ") + retiro.trimmed());
        delete f.data();
    }
}

ERP_INSTANCIAR_MOTORES(DemostracionArqueo);

} // namespace

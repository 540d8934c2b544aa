// Las cuentas del arqueo de caja de los usuarios de la demostración nombran las cuentas pensadas.
#include "EntornoPrueba.h"
#include "core/datos/basConexiones.h"

namespace {

class DemostracionArqueo : public PruebaConSistema {
protected:
    void SetUp() override {
        basConexiones::RegistrarBase(QString::fromLatin1(BasesPrueba::Empresa), QStringLiteral("demostracion"));
        basConexiones::RegistrarBase(QString::fromLatin1(BasesPrueba::Sistema), QStringLiteral("demostracionsistema"));
        PruebaConSistema::SetUp();
    }
};

TEST_P(DemostracionArqueo, LasOpcionesDeCajaNombranSusCuentas) {
    QStringList cuentas;
    Recordset r = basConexiones::GetRs(QStringLiteral("SELECT u.Nombre, c.item, c.Estado FROM configuser c INNER JOIN Usuarios u "
                                                      "ON u.UsuarioId = c.usuarioid WHERE c.item IN (12, 28, 31) ORDER BY u.Nombre, c.item"),
                                       {}, false, S());
    for (; !r.Eof(); r.MoveNext())
        cuentas << r.Valor(0).toString() + QLatin1Char(' ') + r.Valor(1).toString() + QLatin1Char(' ') +
                       ValorConsulta(QStringLiteral("SELECT Codigo FROM PlanCuentas WHERE CuentaContableId = ?"), {r.Valor(2).toLongLong()})
                           .toString();
    EXPECT_EQ(cuentas, (QStringList{"ADMIN 12 05010105", "ADMIN 28 01010106", "ADMIN 31 01010101", "CAJERO 12 05010105",
                                    "CAJERO 28 01010101", "CAJERO 31 01010104"}));
}

ERP_INSTANCIAR_MOTORES(DemostracionArqueo);

} // namespace

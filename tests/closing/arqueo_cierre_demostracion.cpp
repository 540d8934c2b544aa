// Los arqueos grabados y las ventas de contado de la demostración.
#include "EntornoPrueba.h"
#include "closing/clsArqueoCierre.h"
#include "closing/clsArqueoDiario.h"
#include "core/datos/basConexiones.h"

namespace {

// Checks the recorded arqueos and the sales of one day against the databases registered as
// demonstration data, reading them without adding rows of its own.
class DemostracionCierreArqueo : public PruebaConSistema {
protected:
    void SetUp() override {
        // Both registrations come before the base SetUp, so its set-up already finds the
        // demonstration databases under the two test names.
        basConexiones::RegistrarBase(QString::fromLatin1(BasesPrueba::Empresa), QStringLiteral("demostracion"));
        basConexiones::RegistrarBase(QString::fromLatin1(BasesPrueba::Sistema), QStringLiteral("demostracionsistema"));
        PruebaConSistema::SetUp();
    }
};

TEST_P(DemostracionCierreArqueo, ArqueosYVentasDelDia) {
    QStringList cuentas;
    // Item 25 keeps an account id in Estado, so each row read from the S() database needs a second
    // lookup in PlanCuentas to get the code. The ORDER BY fixes the order that the list comparison
    // relies on.
    Recordset r = basConexiones::GetRs(QStringLiteral("SELECT u.Nombre, c.Estado FROM configuser c INNER JOIN Usuarios u "
                                                      "ON u.UsuarioId = c.usuarioid WHERE c.item = 25 ORDER BY u.Nombre"),
                                       {}, false, S());
    for (; !r.Eof(); r.MoveNext())
        cuentas << r.Valor(0).toString() + QLatin1Char(' ') +
                       ValorConsulta(QStringLiteral("SELECT Codigo FROM PlanCuentas WHERE CuentaContableId = ?"), {r.Valor(1).toLongLong()})
                           .toString();
    EXPECT_EQ(cuentas, (QStringList{"ADMIN 01010102", "CAJERO 01010106"}));

    FiltroArqueos f;
    f.desde = QDate(2026, 12, 1);
    f.hasta = QDate(2026, 12, 31);
    f.usuarioId = 1;
    f.todas = true;
    QStringList arqueos;
    // Overwritten on each pass, so it ends with the id of the last row, the arqueo numbered 3 in
    // the expected list.
    qint64 ultimo = 0;
    for (Recordset a = clsArqueoCierre::Consultar(f); !a.Eof(); a.MoveNext()) {
        arqueos << a.Valor(QStringLiteral("Nro")).toString() + QLatin1Char(' ') + a.Valor(QStringLiteral("APELLIDONOMBRE")).toString();
        ultimo = a.Valor(QStringLiteral("arqueocajaid")).toLongLong();
    }
    EXPECT_EQ(arqueos, (QStringList{"1 ADMINISTRADOR DEL SISTEMA", "2 ADMINISTRADOR DEL SISTEMA", "3 ADMINISTRADOR DEL SISTEMA"}));
    EXPECT_EQ(clsArqueoCierre::MotivoNoAnular(ultimo, 1), "");
    EXPECT_EQ(clsArqueoCierre::LeerArqueo(ultimo).Valor(QStringLiteral("RESPONSABLE")).toString(), "GOMEZ ANALIA");

    const ArqueoDiario d = clsArqueoDiario::Listar(QDate(2026, 12, 14), 7);
    EXPECT_EQ(d.cantidad, 3);
    EXPECT_EQ(d.contado.Texto(2), "78650.00");
    // La cuenta corriente del día suma también la factura de exportación E 0007-00000001 (840000.00).
    EXPECT_EQ(d.ctacte.Texto(2), "961000.00");
    // Cash plus current account: 78650.00 + 961000.00 = 1039650.00. Without the export invoice the
    // current account part would be 121000.00.
    EXPECT_EQ(d.Total().Texto(2), "1039650.00");
}

ERP_INSTANCIAR_MOTORES(DemostracionCierreArqueo);

} // namespace

// El primer inicio del programa crea la empresa de demostración con su año de trabajo, y "Sistema" ›
// "Cerrar Cesión" deja entrar con otro usuario de ejemplo sin cerrar las ventanas abiertas.
#include "../core/demo_soporte.h"
#include "core/base/Importe.h"
#include <QMdiArea>

namespace {

TEST_F(Demostracion, ElPrimerInicioTraeElAnioYCerrarCesionEntraConOtroUsuario) {
    bool ingreso = false;
    Arrancar([&](MDIMenu& m) {
        EXPECT_EQ(m.Panel(2), QString("Usuario:ADMIN"));
        // El año de trabajo, en la base de la empresa que creó el inicio.
        EXPECT_GT(basConexiones::GetRs("SELECT COUNT(*) FROM MovCaja WHERE Fecha >= ?", {QDateTime(QDate(2026, 1, 1), QTime(0, 0))})
                      .Valor(0)
                      .toInt(),
                  80);
        Recordset a = basConexiones::GetRs("SELECT SUM(Debe), SUM(Haber) FROM Asientos");
        EXPECT_EQ(Importe::Desde(a.Valor(0)), Importe::Desde(a.Valor(1)));
        m.EjecutarMenu(QStringLiteral("mnuLibroDiario"));
        ASSERT_EQ(m.Area()->subWindowList().size(), 1);
        // La ventana de ingreso de "Cerrar Cesión" (aquí contestada como la contestaría el usuario).
        MDIMenu::SetIngreso([&](MDIMenu*) {
            ingreso = true;
            ASSERT_EQ(basUsuarios::VrificaUsuario("CONTADOR", "contador"), 0);
        });
        m.EjecutarMenu(QStringLiteral("mnuCerrarCesion"));
        MDIMenu::SetIngreso({});
        EXPECT_EQ(m.Panel(2), QString("Usuario:CONTADOR"));
        EXPECT_EQ(m.Area()->subWindowList().size(), 1);
    });
    EXPECT_TRUE(ingreso);
}

} // namespace

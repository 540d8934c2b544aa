// La conciliación bancaria en el programa que arranca el usuario, sobre la empresa de demostración:
// el ítem de Tesorería › Procesos habilitado, la ventana abierta desde él y las dos palabras de la
// caja de comandos registradas con su ítem.
#include "EntornoPrueba.h"
#include "ProgramaPrueba.h"
#include <QTemporaryDir>

namespace {

TEST(ProgramaConciliacion, ElItemAbreLaVentanaYLasPalabrasEstanRegistradas) {
    QTemporaryDir dir;
    const Sonda s = CorrerPrograma(dir.path(), {"mnuConciliacionBancaria"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("menu mnuConciliacionBancaria 1 1")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuConciliacionBancaria FrmConciliacionBanco")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("palabra CONCILIACION_CAJA mnuConciliacionBancaria"));
    EXPECT_TRUE(s.Tiene("palabra CONCILIACION_FLUJO mnuConciliacionBancaria"));
}

} // namespace

// El programa: carga los módulos de negocio (que registran sus ventanas y trabajos) y arranca.
#include "core/principal/AplicacionErp.h"
#include "core/principal/basMain.h"
#include "modulos/Modulos.h"

int main(int argc, char** argv) {
    Modulos::Cargar();
    AplicacionErp app(argc, argv);
    return basMain::Main(app.arguments().mid(1).join(QLatin1Char(' ')));
}

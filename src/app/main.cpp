// El programa: arranca el núcleo y los módulos registrados.
#include "core/AplicacionErp.h"
#include "core/basMain.h"

int main(int argc, char** argv) {
    AplicacionErp app(argc, argv);
    return basMain::Main(app.arguments().mid(1).join(QLatin1Char(' ')));
}

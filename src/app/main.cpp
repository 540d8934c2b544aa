// El programa: carga los módulos de negocio (que registran sus ventanas y trabajos) y arranca.
#include "core/principal/AplicacionErp.h"
#include "core/principal/basMain.h"
#include "modulos/Modulos.h"
#include <QStringList>

int main(int argc, char** argv) {
    // La línea se mira antes de crear la aplicación: sin pantalla un trabajo elige la plataforma
    // "offscreen" (la aplicación no arrancaría) y otra palabra se rechaza.
    QStringList argumentos;
    for (int i = 1; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
    const int rechazo = basMain::PrepararPantalla(argumentos.join(QLatin1Char(' ')));
    if (rechazo >= 0) return rechazo;
    // Sin XDG_RUNTIME_DIR (cron) Qt lo diría en la salida de errores de cada trabajo.
    basMain::PrepararCarpetaDeEjecucion();
    Modulos::Cargar();
    AplicacionErp app(argc, argv);
    return basMain::Main(app.arguments().mid(1).join(QLatin1Char(' ')));
}

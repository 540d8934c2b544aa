#include "basMain.h"
#include "basError.h"
#include <QApplication>
#include <QMainWindow>

namespace basMain {

int Main(const QString& lineaComandos) {
    Q_UNUSED(lineaComandos);
    // Por ahora el núcleo solo abre la ventana principal vacía; el arranque completo
    // (configuración, conexión, inicio de sesión) llega con sus módulos.
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("ERP"));
    w.resize(1024, 700);
    w.show();
    return QApplication::exec();
}

} // namespace basMain

// El programa entregado: la posición de granos, los saldos de kilos y de contratos y las fichas,
// subcuentas, saldos, conciliación y requerimiento de los productores son palabras de la caja de
// comandos de las utilidades; sobre diciembre de la demostración cada una muestra su vista previa.
#include "ProgramaPrueba.h"
#include <QTemporaryDir>

namespace {

TEST(ProgramaEntregado, LaPosicionLosSaldosYLasFichasDeGranosSonPalabrasDeLasUtilidades) {
    QTemporaryDir dir;
    const QString diciembre = QStringLiteral(">?entrada=01/12/2026>?entrada=31/12/2026");
    const QString si = QStringLiteral(">?mensaje=6"), no = QStringLiteral(">?mensaje=7");
    const QStringList pedidos{
        "mnuHerramientas>Text1=GETPOSICIONCEREALES>?entrada=2>?entrada=>?entrada=01/12/2026>?entrada=31/12/2026>Command1>Vista",
        "mnuHerramientas>Text1=GETSALDOKG>?entrada=31/12/2026>?entrada=0>?entrada=0>?entrada=" + no + ">?entrada=>Command1>Vista",
        "mnuHerramientas>Text1=GETSALDOCONTRATOS>?entrada=>?entrada=0>?entrada=31/12/2026>?entrada=1>?entrada=0>?entrada=>?entrada=0"
        ">?entrada=CONTRATOS ABIERTOS" + no + ">?entrada=0>Command1>Vista",
        "mnuHerramientas>Text1=GETFICHAPRODUCTORTODOS" + diciembre + ">?entrada=3>?entrada=0>?entrada=" + si + no + ">Command1>Vista",
        "mnuHerramientas>Text1=GETFICHAPRODUCTOR" + diciembre + ">?entrada=1>?entrada=2>?entrada=25/26>Command1>Vista",
        "mnuHerramientas>Text1=GETFICHATRANSFERENCIAS" + diciembre + ">?entrada=3>?entrada=31>?entrada=2>?entrada=>Command1>Vista",
        "mnuHerramientas>Text1=GETSALDOTRANSFERENCIAS>?entrada=31/12/2026>?entrada=2>?entrada=>Command1>Vista",
        "mnuHerramientas>Text1=GETCONCILIACIONCEREAL" + diciembre + ">?entrada=0>?entrada=>?entrada=1>?entrada=3>Command1>Vista",
        "mnuHerramientas>Text1=GETCONCILIACIONCEREALTODOS" + diciembre + ">?entrada=0>?entrada=0>Command1>Vista",
        "mnuHerramientas>Text1=GETSALDOPRODUCTOR>?entrada=31/12/2026>?entrada=2>?entrada=>Command1>Vista",
        "mnuHerramientas>Text1=GETREQUERIMIENTO>?entrada=31/12/2026>Command1>Vista",
        // Una subcuenta que el productor no tiene: el mensaje y nada impreso.
        "mnuHerramientas>Text1=GETFICHATRANSFERENCIAS" + diciembre + ">?entrada=3>?entrada=77>?entrada=2>?entrada=>Command1"};
    const Sonda s = CorrerPrograma(dir.path(), pedidos);
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    for (const char* p : {"GETPOSICIONCEREALES", "GETSALDOKG", "GETSALDOCONTRATOS", "GETFICHAPRODUCTORTODOS", "GETFICHAPRODUCTOR",
                          "GETFICHATRANSFERENCIAS", "GETSALDOTRANSFERENCIAS", "GETCONCILIACIONCEREAL", "GETCONCILIACIONCEREALTODOS",
                          "GETSALDOPRODUCTOR", "GETREQUERIMIENTO"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuHerramientas").arg(QLatin1String(p)))) << todo;
    for (int i = 0; i + 1 < pedidos.size(); ++i) EXPECT_TRUE(s.Tiene("abrir " + pedidos.at(i) + " FrmVistaPrevia")) << i << "\n" << todo;
    EXPECT_FALSE(s.Tiene("abrir " + pedidos.last() + " FrmVistaPrevia")) << todo;
    EXPECT_FALSE(s.Tiene("dialogo mensaje No hay registros para mostrar")) << todo;
    EXPECT_FALSE(s.Tiene("dialogo mensaje No existen registros")) << todo;
}

} // namespace

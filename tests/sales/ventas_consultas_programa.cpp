// El programa que arranca el usuario sobre la empresa de demostración: las consultas del módulo
// anterior de ventas son palabras de la caja de comandos de las utilidades y muestran en su vista
// previa los comprobantes del punto de venta 33 de noviembre de 2026 (la consulta, la salida de
// productos agrupada y renglón por renglón, los dos resúmenes de cobranza y las notas de crédito por
// motivo); un período sin notas de crédito lo avisa. La salida de productos de diciembre trae la
// liquidación de soja de la demostración, exportada desde su vista previa.
#include "EntornoPrueba.h"
#include "ProgramaPrueba.h"
#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(ProgramaEntregado, LasConsultasDeVentasDelModuloAnteriorSonPalabrasDeLasUtilidades) {
    QTemporaryDir dir;
    const QString si = QStringLiteral(">?mensaje=6"), no = QStringLiteral(">?mensaje=7");
    const auto e = [](const char* t) { return QStringLiteral(">?entrada=") + QString::fromUtf8(t); };
    const QString noviembre = e("01/11/2026") + e("30/11/2026");
    const QStringList pedidos{
        "mnuHerramientas>Text1=CONSULTACOMPROBANTES" + noviembre + e("0") + e("0") + e("8") + e("0") + e("0") + si + e("0") + e("0") + e("0") +
            e("0") + no + e("0") + ">Command1>Vista",
        "mnuHerramientas>Text1=GETSALIDAPRODUCTOS" + noviembre + e("0") + e("0") + e("ZONA NORTE") + si + ">Command1>Vista",
        "mnuHerramientas>Text1=GETSALIDAPRODUCTOS" + noviembre + e("1") + e("9") + e("ZONA NORTE") + no + ">Command1>Vista",
        "mnuHerramientas>Text1=GETRESUMENCOBRANZA" + noviembre + e("0") + e("0") + e("0") + e("0") + e("ZONA NORTE") + e("") + ">Command1>Vista",
        "mnuHerramientas>Text1=GETRESUMENCOBRANZA_OLD" + noviembre + e("ZONA NORTE") + e("") + ">Command1>Vista",
        "mnuHerramientas>Text1=GETRESUMENNC" + noviembre + e("0") + e("0") + si + ">Command1>Vista"};
    const QString vacio = "mnuHerramientas>Text1=GETRESUMENNC" + e("01/01/2026") + e("31/01/2026") + e("0") + e("0") + no + ">Command1";
    const QString rtf = dir.path() + "/760.rtf";
    const QString granos = "mnuHerramientas>Text1=GETSALIDAPRODUCTOS" + e("01/12/2026") + e("31/12/2026") + e("0") + e("0") + e("ZONA NORTE") + si +
                           ">Command1>tool_Exportar>txtFilename=" + rtf + ">btnOk";
    QStringList todos = pedidos;
    todos << vacio << granos;
    const Sonda s = CorrerPrograma(dir.path(), todos);
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    for (const char* p : {"CONSULTACOMPROBANTES", "GETSALIDAPRODUCTOS", "GETRESUMENCOBRANZA", "GETRESUMENCOBRANZA_OLD", "GETRESUMENNC"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuHerramientas").arg(QLatin1String(p)))) << p << "\n" << todo;
    for (const QString& p : pedidos) EXPECT_TRUE(s.Tiene("abrir " + p + " FrmVistaPrevia")) << p.toStdString() << "\n" << todo;
    EXPECT_EQ(s.lineas.filter("dialogo mensaje No hay registros para mostrar").size(), 1) << todo;
    EXPECT_FALSE(s.Tiene("dialogo mensaje No existen datos")) << todo;
    EXPECT_TRUE(s.Tiene("abrir " + granos + " frmReportesExportar")) << todo;
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << todo;
    const QByteArray hoja = f.readAll();
    for (const char* t : {"VENTAS DE CEREALES", "VENTA DE SOJA", "ACEITERA DEL LITORAL S.A.", "7,000.00", "2,800,000.00", "294,000.00"})
        EXPECT_TRUE(hoja.contains(t)) << t;
}

} // namespace

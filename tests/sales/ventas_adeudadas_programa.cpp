// El programa entregado: los listados de facturas adeudadas y el detalle de vencimientos desde la caja
// de comandos de las utilidades, sobre la empresa de demostración.
#include "ProgramaPrueba.h"
#include <QTemporaryDir>

namespace {

TEST(ProgramaEntregado, LasFacturasAdeudadasYLosVencimientosSonPalabrasDeLasUtilidades) {
    QTemporaryDir dir;
    // Al 14/12/2026 cada servicio tiene asociados que deben; a principios de año, nada de útiles. Los
    // vencimientos de la sección 69 (servicios a los asociados) desde noviembre; la sección 77 no
    // tiene ninguno.
    const QString adeudadas = QStringLiteral("mnuHerramientas>Text1=%1>?entrada=%2>?entrada=%3>Command1>tool_Zoom+");
    const QString vencimientos = QStringLiteral("mnuHerramientas>Text1=GETDETALLEVENCIMIENTOS>?entrada=01/11/2026>?entrada=%1>?entrada=01/01/1900>Command1>tool_Zoom+");
    const QStringList previas = {adeudadas.arg("IMPRIMIRFCADEUDADAS", "14/12/2026", "0"),
                                 adeudadas.arg("IMPRIMIRFCADEUDADASSS", "14/12/2026", "2"),
                                 adeudadas.arg("IMPRIMIRFCADEUDADASLIBROS", "14/12/2026", "0"),
                                 adeudadas.arg("IMPRIMIRFCADEUDADASEQCEL", "14/12/2026", "0"),
                                 // "todos" no es un número: se avisa y se vuelve a pedir; el 0 es sin mínimo.
                                 adeudadas.arg("IMPRIMIRFCADEUDADASUTILES", "14/12/2026", "todos>?entrada=0"),
                                 adeudadas.arg("IMPRIMIRFCADEUDADASDSVS", "14/12/2026", "0"),
                                 vencimientos.arg(69)};
    const Sonda s = CorrerPrograma(dir.path(), QStringList(previas) << adeudadas.arg("IMPRIMIRFCADEUDADASUTILES", "01/01/2026", "0")
                                                                     << vencimientos.arg(77));
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    for (const QString& p : previas) EXPECT_TRUE(s.Tiene("abrir " + p + " FrmVistaPrevia")) << p.toStdString() << "\n" << todo;
    EXPECT_EQ(s.lineas.filter("dialogo mensaje No existen datos").size(), 1) << todo;
    EXPECT_EQ(s.lineas.filter("dialogo mensaje No hay registros para mostrar").size(), 1) << todo;
    EXPECT_EQ(s.lineas.filter("dialogo entrada Ingrese la cantidad mínima de factura adeudadas").size(), 8) << todo;
    EXPECT_EQ(s.lineas.filter("dialogo mensaje La cantidad mínima de facturas \"todos\" no es un número").size(), 1) << todo;
    for (const char* p : {"IMPRIMIRFCADEUDADAS", "IMPRIMIRFCADEUDADASSS", "IMPRIMIRFCADEUDADASLIBROS", "IMPRIMIRFCADEUDADASEQCEL",
                          "IMPRIMIRFCADEUDADASUTILES", "IMPRIMIRFCADEUDADASDSVS", "GETDETALLEVENCIMIENTOS"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuHerramientas").arg(QLatin1String(p)))) << todo;
}

} // namespace

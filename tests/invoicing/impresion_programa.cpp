// El programa que arranca el usuario sobre la empresa de demostración: las palabras de los impresos
// sin pantalla muestran la vista previa del comprobante de la demostración que se pide; el del
// paciente, exportado desde la vista previa, trae al paciente y el importe en letras.
#include "EntornoPrueba.h"
#include "ProgramaPrueba.h"
#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(ImpresionProgramaEntregado, LasPalabrasDeLosImpresosMuestranLaVistaPrevia) {
    QTemporaryDir dir;
    const QString percepcion = QStringLiteral("mnuHerramientas>Text1=PERCEPCION>?entrada=12/12/2026>?entrada=FC-A-0006-00000001>Command1>tool_Unapágina");
    const QString exportacion = QStringLiteral("mnuHerramientas>Text1=EXPORTACION>?entrada=2>?entrada=FC-E-0007-00000001>Command1>tool_Unapágina");
    const QString cotizacion = QStringLiteral("mnuHerramientas>Text1=COTIZACION_EXPORTACION>?entrada=uno>?entrada=1>Command1>tool_Unapágina");
    const QString rtf = dir.path() + "/505.rtf";
    const QString paciente = "mnuHerramientas>Text1=PACIENTE>?entrada=FC-B-0006-00000002>Command1>tool_Exportar>txtFilename=" + rtf + ">btnOk";
    const Sonda s = CorrerPrograma(dir.path(), {percepcion, exportacion, cotizacion, paciente});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const QString todo = s.lineas.join(" | ");
    for (const QString& pedido : {percepcion, exportacion, cotizacion})
        EXPECT_TRUE(s.Tiene("abrir " + pedido + " FrmVistaPrevia")) << pedido.toStdString() << ": " << todo.toStdString();
    for (const char* palabra : {"EXPORTACION", "EXPORTACION_CEREAL", "COTIZACION_EXPORTACION", "PERCEPCION", "PACIENTE"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuResumenCta").arg(palabra))) << palabra << ": " << todo.toStdString();
    EXPECT_TRUE(s.Tiene("dialogo mensaje Desea Imprimir el Duplicado y Triplicado...?")) << todo.toStdString();
    EXPECT_TRUE(s.Tiene("dialogo mensaje El número \"uno\" no es un número: se escribe con cifras de 0 a 9 y el punto decimal (1234.56 o 1,234.56)"))
        << todo.toStdString();
    EXPECT_FALSE(todo.contains("No se encuentran datos")) << todo.toStdString();
    EXPECT_TRUE(s.Tiene("abrir " + paciente + " frmReportesExportar")) << todo.toStdString();
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << todo.toStdString();
    const QByteArray hoja = f.readAll();
    for (const char* t : {"O'HIGGINS HNOS. S.R.L.", "Paciente:", "FERNANDEZ MARIA LAURA", "Son Pesos: "}) EXPECT_TRUE(hoja.contains(t)) << t;
}

} // namespace

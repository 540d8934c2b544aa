// El programa que arranca el usuario sobre la empresa de demostración: las palabras del remito y de
// los demás documentos de un comprobante muestran la vista previa de los datos de la demostración.
#include "EntornoPrueba.h"
#include "ProgramaPrueba.h"
#include <QTemporaryDir>

namespace {

// Hands seven scripts to a single CorrerPrograma call and judges the result from the lines it
// returns. Each script types a word into Text1, queues the answers to its prompts, presses
// Command1 and then a button of the preview. The exit code is checked first; after that each
// script must have opened FrmVistaPrevia and each word must be listed under mnuResumenCta.
TEST(DocumentosProgramaEntregado, LasPalabrasDeLosDocumentosMuestranLaVistaPrevia) {
    QTemporaryDir dir;
    const QStringList pedidos{
        QStringLiteral("mnuHerramientas>Text1=REMITO_X>?entrada=RS-R-0041-00000001>Command1>tool_Unapágina"),
        QStringLiteral("mnuHerramientas>Text1=RECETA>?entrada=14/12/2026>?mensaje=7>?entrada=RS-R-0041-00000001>Command1>tool_Unapágina"),
        QStringLiteral("mnuHerramientas>Text1=PEDIDO>?entrada=PD-A-0041-00000001>Command1>tool_Unapágina"),
        QStringLiteral("mnuHerramientas>Text1=EMBALAJE>?entrada=4101>Command1>tool_Unapágina"),
        QStringLiteral("mnuHerramientas>Text1=TRASVASE>?entrada=4101>Command1>tool_Unapágina"),
        QStringLiteral("mnuHerramientas>Text1=ORIGEN>?entrada=01/12/2026>?entrada=31/12/2026>?entrada=>Command1>tool_Unapágina"),
        QStringLiteral("mnuHerramientas>Text1=TURISMO>?entrada=03/12/2026>?entrada=11>?entrada=FC-A-0005-00000001>Command1>tool_Unapágina"),
    };
    // The joined trace goes into the failure messages, so a script that stopped halfway shows how
    // far it got.
    const Sonda s = CorrerPrograma(dir.path(), pedidos);
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const QString todo = s.lineas.join(" | ");
    for (const QString& pedido : pedidos) EXPECT_TRUE(s.Tiene("abrir " + pedido + " FrmVistaPrevia")) << pedido.toStdString() << ": " << todo.toStdString();
    for (const char* palabra : {"PEDIDO", "TRASVASE", "ORIGEN", "TURISMO", "EMBALAJE", "REMITO_X", "RECETA"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuResumenCta").arg(QLatin1String(palabra)))) << palabra;
    // A script could fail on a no-data notice, so both wordings of it are ruled out over the whole
    // run.
    EXPECT_FALSE(todo.contains("No se encuentran datos")) << todo.toStdString();
    EXPECT_FALSE(todo.contains("No existen datos")) << todo.toStdString();
}

} // namespace

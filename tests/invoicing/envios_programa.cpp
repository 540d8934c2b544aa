// El programa que arranca el usuario sobre la empresa de demostración: las palabras de los documentos
// del taller, los eventos, el pedido y la exportación muestran la vista previa de los de la demostración.
#include "EntornoPrueba.h"
#include "ProgramaPrueba.h"
#include <QTemporaryDir>

namespace {

TEST(DocumentosProgramaEntregado, LasPalabrasDeLosDocumentosMuestranLaVistaPrevia) {
    QTemporaryDir dir;
    auto palabra = [](const char* p, const QStringList& respuestas) {
        QString s = QStringLiteral("mnuHerramientas>Text1=") + QLatin1String(p);
        for (const QString& r : respuestas) s += QStringLiteral(">?entrada=") + r;
        return s + QStringLiteral(">Command1>tool_Unapágina");
    };
    const QStringList pedidos{palabra("ORDEN_TRABAJO", {"1"}),          palabra("ORDEN_TRABAJO", {"2"}),
                              palabra("EVENTO", {"1"}),                 palabra("INVITADOS", {"1"}),
                              palabra("PEDIDO_CLIENTE", {"PD", "9", "1"}), palabra("COTIZACION", {"1"}),
                              palabra("CONTRATO_EXPORTACION", {"1"})};
    const Sonda s = CorrerPrograma(dir.path(), pedidos);
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const QString todo = s.lineas.join(" | ");
    for (const QString& pedido : pedidos) EXPECT_TRUE(s.Tiene("abrir " + pedido + " FrmVistaPrevia")) << pedido.toStdString() << ": " << todo.toStdString();
    for (const char* p : {"ORDEN_TRABAJO", "ORDEN_TRABAJO_MAIL", "EVENTO", "INVITADOS", "PEDIDO_CLIENTE", "COTIZACION", "CONTRATO_EXPORTACION"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuResumenCta").arg(QLatin1String(p)))) << p << ": " << todo.toStdString();
    EXPECT_FALSE(todo.contains("No se encuentran datos")) << todo.toStdString();
}

} // namespace

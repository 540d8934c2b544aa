// Las salidas a dispositivos en el programa entregado, sobre la empresa de demostración: la etiqueta
// de precio de un artículo con los valores de la opción EtiquetaPrecio y el ticket por un puerto que
// la instalación no tiene.
#include "ProgramaPrueba.h"
#include <QTemporaryDir>

TEST(DispositivosProgramaEntregado, LaEtiquetaYElTicketDesdeLaCajaDeComandos) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString etiqueta = QStringLiteral("mnuHerramientas>Text1=ETIQUETA>?entrada=1201>?entrada=%1/etiqueta.zpl>Command1").arg(dir.path());
    const QString ticket = QStringLiteral("mnuHerramientas>Text1=TICKET_PUERTO>?entrada=FC-B-0005-00000001>Command1");
    const Sonda s = CorrerPrograma(dir.path(), {etiqueta, ticket});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const QString todo = s.lineas.join(" | ");
    for (const char* palabra : {"ARCHIVO_FISCAL", "TICKET", "TICKET_PUERTO", "ETIQUETA"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuResumenCta").arg(palabra))) << palabra << ": " << todo.toStdString();
    EXPECT_TRUE(s.Tiene(QStringLiteral("dialogo mensaje La etiqueta fue enviada a %1/etiqueta.zpl").arg(dir.path()))) << todo.toStdString();
    QFile f(dir.path() + QStringLiteral("/etiqueta.zpl"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray zpl = f.readAll();
    EXPECT_TRUE(zpl.startsWith("^XA\r\n^LH0,0^FS\r\n^FO20,20^A0N,25^FDPORTON DE CHAPA 3 M^FS\r\n")) << zpl.toStdString();
    EXPECT_TRUE(zpl.contains("^FO20,130^A0N,20^FDPRECIO CONTADO^FS\r\n")) << zpl.toStdString();
    EXPECT_TRUE(zpl.endsWith("^FR^FD7790001002016^FS\r\n^PQ1,0,0,N\r\n^XZ\r\n")) << zpl.toStdString();
    EXPECT_TRUE(s.Tiene("dialogo mensaje El puerto COM0 no tiene dispositivo: falta el valor PuertoCOM0 en la configuración de la instalación"
                        "  - Evento: Imprimir_Ticket_Puerto"))
        << todo.toStdString();
}

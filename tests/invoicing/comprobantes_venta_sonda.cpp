// El programa que arranca el usuario sobre la empresa de demostración: la ventana de intereses se
// abre desde su ítem, las palabras de la creación y anulación están en la caja de comandos, y
// "ANULAR_COMPROBANTE" anula la factura A 0008-00000001 de la demostración (la segunda vez ya está anulada).
#include "EntornoPrueba.h"
#include "ProgramaPrueba.h"
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

TEST(ComprobantesVentaProgramaEntregado, LaPalabraAnularComprobanteAnulaLaFacturaDeLaDemostracion) {
    QTemporaryDir dir;
    const QString anular = QStringLiteral("mnuHerramientas>Text1=ANULAR_COMPROBANTE>?entrada=FC>?entrada=A>?entrada=8>?entrada=1>"
                                          "?entrada=11/12/2026>?mensaje=6>Command1");
    Sonda s = CorrerPrograma(dir.path(), {"mnuIntereses", anular});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    for (const char* linea : {"abrir mnuIntereses FrmIntereses1", "palabra ANULAR_COMPROBANTE mnuIntereses", "palabra CONTABILIZAR_LACTEOS mnuIntereses",
                              "palabra COMPLETAR_COSTOS mnuIntereses", "dialogo mensaje Está por ANULAR el Comprobante: FC-A-8-1, confirma...?"})
        EXPECT_TRUE(s.Tiene(QString::fromUtf8(linea))) << linea << ": " << s.lineas.join(" | ").toStdString();
    s = CorrerPrograma(dir.path(), {anular});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene(QStringLiteral("dialogo mensaje El Comprobante: FC-A-8-1 ya se encuentra cancelado"))) << s.lineas.join(" | ").toStdString();
}

} // namespace

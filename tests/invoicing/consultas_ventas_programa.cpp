// El programa que arranca el usuario sobre la empresa de demostración: las consultas de la venta son
// palabras de la caja de comandos de las utilidades y muestran en su vista previa los comprobantes de
// diciembre, lo pendiente del remito R 0034-00000001, la consignación del proveedor 5101, la factura
// de comisión del contrato 3401 y los saldos por vencimiento y por sección.
#include "EntornoPrueba.h"
#include "ProgramaPrueba.h"
#include <QTemporaryDir>

namespace {

TEST(ConsultasVentasProgramaEntregado, LasConsultasDeLaVentaSonPalabrasDeLasUtilidades) {
    QTemporaryDir dir;
    const QString si = QStringLiteral(">?mensaje=6"), no = QStringLiteral(">?mensaje=7");
    const auto e = [](const char* t) { return QStringLiteral(">?entrada=") + QString::fromUtf8(t); };
    const QStringList pedidos{
        "mnuHerramientas>Text1=CONSULTA_COMPROBANTES" + e("01/12/2026") + e("14/12/2026") + e("0") + e("0") + e("0") + e("0") + e("0") + si +
            e("0") + e("0") + e("0") + e("0") + no + no + e("0") + e("0") + e("0") + e("0") + e("0") + no + ">Command1>Vista",
        "mnuHerramientas>Text1=PENDIENTES" + e("01/12/2026") + e("14/12/2026") + e("1") + si + ">Command1>Vista",
        "mnuHerramientas>Text1=VENTAS_CONSIGNACION" + e("5101") + e("01/12/2026") + e("14/12/2026") + e("0") + e("0") + e("0") + e("0") +
            ">Command1>Vista",
        "mnuHerramientas>Text1=IMPRIMIR_COMISIONES" + e("FC") + e("A") + e("34") + e("4") + e("10/12/2026") + si + e("P") + ">Command1>Vista",
        "mnuHerramientas>Text1=SALDOS_CTACTE" + e("14/12/2026") + no + si + e("0") + ">Command1>Vista",
        "mnuHerramientas>Text1=VENCIMIENTOS_SECCIONES" + e("14/12/2026") + ">Command1>Vista"};
    const Sonda s = CorrerPrograma(dir.path(), pedidos);
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    for (const char* p : {"CONSULTA_COMPROBANTES", "CONSULTA_COMPRAS", "VENTAS_FUTURO", "LISTA_PEDIDOS", "RESUMEN_PENDIENTE",
                          "PENDIENTES", "SALIDAS_STOCK", "RESUMEN_COBRANZA_PLANILLA", "IMPRIMIR_COMISIONES", "VENTAS_CONSIGNACION",
                          "VENTAS_CONSIGNACION_DETALLE", "SALDOS_CTACTE", "VENCIMIENTOS_SECCIONES"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuHerramientas").arg(QLatin1String(p)))) << p << "\n" << todo;
    for (const QString& p : pedidos) EXPECT_TRUE(s.Tiene("abrir " + p + " FrmVistaPrevia")) << p.toStdString() << "\n" << todo;
    EXPECT_FALSE(s.Tiene("dialogo mensaje No existen datos")) << todo;
    EXPECT_FALSE(s.Tiene("dialogo mensaje No se encuentran datos")) << todo;
    EXPECT_FALSE(s.Tiene("dialogo mensaje No hay registros para mostrar")) << todo;
}

} // namespace

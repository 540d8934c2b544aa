// Los comprobantes autorizados de la empresa de demostración: la factura A 0006-00000001 se reimprime
// desde su fila de la cuenta corriente en el comprobante autorizado (su sección la emite el usuario
// CONTADOR, con comprobantes electrónicos) y el código de barras que se lee en la hoja impresa es el
// de su autorización; su percepción, la factura de exportación, la del paciente y la cotización de
// exportación se imprimen con sus datos.
#include "demostracion_prueba.h"
#include "ReportesPrueba.h"
#include "accounts/clsCtaCte.h"
#include "core/base/Formato.h"
#include "invoicing/basImpresionElectronica.h"
#include "invoicing/clsFacturador.h"
#include "reports/GrabadorReportes.h"
#include "reports/clsReportServer.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/clsSistema.h"
#include <QDir>
#include <tuple>

namespace {

class ElectronicaDemostracion : public PruebaDemostracion {
protected:
    static std::vector<PedidoReporte> Pedidos(const std::function<void()>& f) {
        GrabadorReportes::Guardia g;
        f();
        return g->Pedidos;
    }
};

TEST_P(ElectronicaDemostracion, LaFacturaAutorizadaSeReimprimeConSuCodigoDeBarras) {
    const qint64 fila = ValorConsulta(QStringLiteral("SELECT MIN(CtaCteId) FROM CtaCte WHERE TipoComprobanteId = 11 AND Letra = 'A' AND Prefijo = 6 AND Nro = 1"))
                            .toLongLong();
    // Como el paso de la demostración de la base de seguridad: el usuario a cargo de la sección 6 emite
    // comprobantes electrónicos.
    for (const auto& [item, nombre, estado] : {std::tuple{43, "seccion_user", "6"}, std::tuple{64, "factura_electronica", "S"}})
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO configuser (usuarioid, item, nombre, Estado) VALUES (9901, ?, ?, ?)"),
                                       {item, QString::fromLatin1(nombre), QString::fromLatin1(estado)}, Sistema().strBaseSistema);
    const auto pedidos = Pedidos([&] {
        clsCtaCte cc;
        ASSERT_TRUE(cc.GetByKey(fila));
        cc.GetComprobante();
    });
    ASSERT_EQ(pedidos.size(), 1u);
    const PedidoReporte& p = pedidos[0];
    EXPECT_EQ(p.Numero, 591);
    const QString digitos = basImpresionElectronica::TextoCodigoBarras(Sistema().cuit, "01", 6, "76501234567890", "20261222");
    EXPECT_EQ(Formato::Texto(*p.Valor("BarcodeAux_591")), digitos);
    EXPECT_EQ(Formato::Texto(*p.Valor("lblinfo_591")), "Comprobante autorizado por el fisco");
    // La hoja impresa: el código de barras de la autorización se lee tal cual.
    const QString pdf = QDir(carpeta()).filePath(QStringLiteral("591.pdf"));
    {
        clsReportServer srv;
        for (const auto& [nombre, valor] : p.Valores) srv.AgregarDatosReporte(nombre, valor);
        ASSERT_TRUE(srv.ExportReport(591, p.Filas, QStringLiteral("PDF"), pdf));
    }
    EXPECT_EQ(PruebaReportes::CodigosPdf(pdf, 1), QStringList{QStringLiteral("I2/5:") + digitos});
    const QStringList texto = PruebaReportes::RenglonesPdf(pdf);
    EXPECT_TRUE(texto.join('\n').contains("Comprobante Autorizado")) << texto.join('\n').toStdString();
    EXPECT_TRUE(texto.join('\n').contains("O'HIGGINS HNOS. S.R.L.")) << texto.join('\n').toStdString();
}

TEST_P(ElectronicaDemostracion, LosImpresosDeLasPalabrasTienenSusDatos) {
    const auto percepcion = Pedidos([] {
        clsFacturador().Imprimir_FacturasPercepcion("FC", "A", 6, 1, "12/12/2026", Importe(1), 1, 0, true);
    });
    ASSERT_EQ(percepcion.size(), 1u);
    EXPECT_EQ(FilasTexto(percepcion[0].Filas, {"nombre_art", "totall_t:N", "perpje_t:N"}), QStringList{"PERCEPCION|5100.00|3.00"});
    const auto exportacion = Pedidos([] { clsFacturador().Imprimir_Facturas_Electronica_Exportacion("FC", "E", 7, 1, 2); });
    ASSERT_EQ(exportacion.size(), 1u);
    EXPECT_EQ(exportacion[0].Numero, 464);
    EXPECT_EQ(FilasTexto(exportacion[0].Filas, {"totall_t:N", "TotallPesos_t:N", "InfoCaeAfip"}),
              QStringList{"800.00|840000.00|Comprobante Autorizado"});
    const auto granos = Pedidos([] { clsFacturador().Imprimir_Exportacion("FC", "E", 7, 1); });
    ASSERT_EQ(granos.size(), 1u);
    EXPECT_EQ(FilasTexto(granos[0].Filas, {"nommercaderia", "totall_tdol:N"}), QStringList{"MAIZ|800.00"});
    const auto paciente = Pedidos([] { clsFacturador().Imprimir_Facturas_Pacientes("FC", "B", 6, 2, true); });
    ASSERT_EQ(paciente.size(), 1u);
    EXPECT_EQ(FilasTexto(paciente[0].Filas, {"nombre_cli", "nombre_pac"}), QStringList{"O'HIGGINS HNOS. S.R.L.|FERNANDEZ MARIA LAURA"});
    const auto cotizacion = Pedidos([] { clsFacturador().Imprimir_ExFacturas(1); });
    ASSERT_EQ(cotizacion.size(), 1u);
    EXPECT_EQ(FilasTexto(cotizacion[0].Filas, {"cantidadkg:N", "intercoms", "nomprod"}), QStringList{"500000.00|FOB|ALAMBRE GALVANIZADO 17/15 X 1000 M"});
    EXPECT_EQ(dialogos().Textos(), QStringList{"Desea Imprimir el Duplicado y Triplicado...?"});
}

} // namespace

ERP_INSTANCIAR_MOTORES(ElectronicaDemostracion);

// Los comprobantes guardados de la empresa de demostración se reimprimen desde su fila de la cuenta
// corriente (la factura en tres cuotas, la de dólares y la compra de insumos), la carta de cuotas
// lleva los valores de la factura en cuotas y la factura, con los datos de la cooperativa de la base
// de seguridad de la demostración, su fecha de inicio de actividades.
#include "demostracion_prueba.h"
#include "ExportadoPrueba.h"
#include "accounts/clsCtaCte.h"
#include "core/base/Formato.h"
#include "core/principal/FrmUtilerias.h"
#include "invoicing/clsFacturador.h"
#include "reports/FrmCartaAdjunta.h"
#include "reports/GrabadorReportes.h"

namespace {

class ImpresionDemostracion : public PruebaDemostracion {
protected:
    // La fila de la cuenta corriente de un comprobante (la primera, si tiene cuotas).
    static qint64 Fila(int tipo, const char* letra, int prefijo, int nro) {
        return ValorConsulta(QStringLiteral("SELECT MIN(CtaCteId) FROM CtaCte WHERE TipoComprobanteId = ? AND Letra = ? AND Prefijo = ? AND Nro = ?"),
                             {tipo, QString::fromLatin1(letra), prefijo, nro})
            .toLongLong();
    }
    static std::vector<PedidoReporte> Reimprimir(qint64 id) {
        GrabadorReportes::Guardia g;
        clsCtaCte cc;
        EXPECT_TRUE(cc.GetByKey(id));
        cc.GetComprobante();
        return g->Pedidos;
    }
};

TEST_P(ImpresionDemostracion, LasFacturasYLaCompraDelAnioSeReimprimenDesdeSuFila) {
    const auto factura = Reimprimir(Fila(11, "A", 5, 1));
    ASSERT_EQ(factura.size(), 1u);
    EXPECT_EQ(factura[0].Numero, 500);
    EXPECT_EQ(FilasTexto(factura[0].Filas, {"nombre_cli", "codart_d", "presiv:N", "totall_t:N"}),
              (QStringList{"O'HIGGINS HNOS. S.R.L.|1101|1028500.00|1318900.00", "O'HIGGINS HNOS. S.R.L.|1103|290400.00|1318900.00"}));
    EXPECT_EQ(factura[0].Valor("lblcuotas")->toString(), "Cantidad de cuotas: 3");
    // El diseño se arma con los datos de la demostración.
    const QStringList texto = ExportadoTxt(carpeta(), factura[0].Numero, factura[0].Filas, factura[0].Valores);
    EXPECT_TRUE(texto.contains("1 - Vto. 02/01/2027 $439633.34")) << texto.join('\n').toStdString();

    const auto dolares = Reimprimir(Fila(11, "A", 5, 2));
    ASSERT_EQ(dolares.size(), 1u);
    EXPECT_EQ(dolares[0].Numero, 501);
    EXPECT_EQ(Formato::Texto(*dolares[0].Valor("totall_tt")), "221.26");

    const auto compra = Reimprimir(Fila(11, "A", 3, 1520));
    ASSERT_EQ(compra.size(), 1u);
    EXPECT_EQ(compra[0].Numero, 507);
    EXPECT_EQ(Formato::Texto(*compra[0].Valor("asiento_nom1")), "05010110 - INSUMOS Y MATERIALES");
    EXPECT_EQ(Formato::Texto(*compra[0].Valor("asiento_nom2")), "01010202 - IVA CREDITO FISCAL");
    EXPECT_FALSE(compra[0].Valor("asiento_nom3").has_value());
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

TEST_P(ImpresionDemostracion, LaCartaDeLaFacturaEnCuotas) {
    clsFacturador().Imprimir_Carta("FC", "A", 5, 1);
    FrmCartaAdjunta* carta = nullptr;
    for (QWidget* w : FrmUtilerias::VentanasAbiertas())
        if (auto* c = qobject_cast<FrmCartaAdjunta*>(w)) carta = c;
    ASSERT_NE(carta, nullptr);
    EXPECT_EQ(carta->V_NombreCliente, "O'HIGGINS HNOS. S.R.L.");
    EXPECT_EQ(carta->V_CantidadCuotas, "3");
    EXPECT_EQ(carta->V_FechaPrimerCtaCte, "02/01/2027");
    EXPECT_EQ(carta->V_FechaUltimaCtaCte, "02/03/2027");
    EXPECT_EQ(carta->V_ImporteTotal, Importe(1318900));
    delete carta;
}

// Con la base de seguridad de la demostración (los datos de la cooperativa): la factura imprime en
// "Inicio de actividades:" una fecha.
class ImpresionDemostracionEmpresa : public ImpresionDemostracion {
protected:
    void SetUp() override {
        basConexiones::RegistrarBase(QString::fromLatin1(BasesPrueba::Sistema), QStringLiteral("demostracionsistema"));
        ImpresionDemostracion::SetUp();
        Sistema().LeerDatosEmpresa();
    }
};

TEST_P(ImpresionDemostracionEmpresa, LaFacturaImprimeLaFechaDeInicioDeActividades) {
    const auto factura = Reimprimir(Fila(11, "A", 5, 1));
    ASSERT_EQ(factura.size(), 1u);
    ASSERT_EQ(factura[0].Numero, 500);
    ASSERT_TRUE(factura[0].Valor("lblInicioActividad_500").has_value());
    const QString inicio = factura[0].Valor("lblInicioActividad_500")->toString();
    EXPECT_EQ(inicio, "01/03/1998");
    EXPECT_TRUE(QDate::fromString(inicio, QStringLiteral("dd/MM/yyyy")).isValid()) << inicio.toStdString();
}

} // namespace

ERP_INSTANCIAR_MOTORES(ImpresionDemostracion);
ERP_INSTANCIAR_MOTORES(ImpresionDemostracionEmpresa);

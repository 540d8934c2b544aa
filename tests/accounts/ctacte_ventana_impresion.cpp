// La ventana "Cuenta Corriente": "Imprimir" según la solapa y las casillas, la nota de débito de
// intereses, "..." e "Imprimir Recibo".
#include "ventana_prueba.h"
#include "core/base/Dialogos.h"

namespace {

class ImpresionVentanaCtaCte : public PruebaVentanaCtaCte {
protected:
    void SetUp() override {
        PruebaVentanaCtaCte::SetUp();
        fila(perez, "10/03/2024").vence("15/03/2024").debe(1000).numero("A", 1, 1);
    }
    /// Pulsa "Imprimir" en la solapa dada y devuelve los pedidos de impresión.
    std::vector<PedidoReporte> Imprimir(int solapa) {
        return Pedidos([&] {
            w_->SSTab->setCurrentIndex(solapa);
            PantallaPrueba::Pulsar(w_->CmdData(1));
        });
    }
};

TEST_P(ImpresionVentanaCtaCte, ImprimirEligeElResumenPorSolapaYCasillas) {
    auto& w = Abrir();
    Parte(perez, 15);
    Consultar();
    struct Caso {
        const char* nombre;
        int solapa;
        std::function<void()> preparar;
        std::vector<int> reportes;
        QString llamada;
    };
    const std::vector<Caso> casos = {
        {"estado de cuenta", 0, [] {}, {150}, "ShowReportRS"},
        {"para planilla", 0, [&] { w.ChkData(6)->setChecked(true); }, {194}, "ShowReportRS"},
        {"pesos y dólares", 0, [&] { w.ChkData(6)->setChecked(false); w.ChkData(8)->setChecked(true); }, {199}, "ShowReportRS"},
        {"detalle de aplicación (la factura no aplicada)", 0, [&] { w.ChkData(8)->setChecked(false); w.ChkData(7)->setChecked(true); }, {197}, "ShowReportRS"},
        {"cobranzas y pagos: nada", 5, [&] { w.ChkData(7)->setChecked(false); }, {}, ""},
    };
    for (const Caso& c : casos) {
        c.preparar();
        const auto pedidos = Imprimir(c.solapa);
        std::vector<int> numeros;
        for (const auto& p : pedidos) numeros.push_back(p.Numero);
        EXPECT_EQ(numeros, c.reportes) << c.nombre;
        if (!pedidos.empty()) {
            EXPECT_EQ(pedidos[0].Llamada, c.llamada) << c.nombre;
        }
    }
    // El resumen impreso de la parte lleva sus datos y su correo.
    const auto pedidos = Imprimir(0);
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Emails, "perez@correo.com");
    EXPECT_EQ(pedidos[0].Valor("FLDDESDE1")->toString(), "01/03/2024");
    EXPECT_EQ(pedidos[0].Filas.RecordCount(), 1);
}

TEST_P(ImpresionVentanaCtaCte, LaRotacionDeCreditoImprimeUnaFilaConSusCifras) {
    Opciones::Activar("optCreditRotation");
    auto& w = Abrir();
    Parte(perez, 15);
    w.TxtData(1)->setText("PEREZ JUAN");
    Consultar();
    const auto pedidos = Imprimir(4);
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 88);
    EXPECT_EQ(pedidos[0].Filas.RecordCount(), 1);
    EXPECT_EQ(pedidos[0].Valor("fldnroctacte")->toString(), "15");
    EXPECT_EQ(pedidos[0].Valor("fldnombre")->toString(), "PEREZ JUAN");
    EXPECT_EQ(pedidos[0].Valor("fldhasta")->toString(), "31/03/2024");
    EXPECT_EQ(pedidos[0].Valor("fld19")->toString(), w.Rotacion(0)->text());
}

TEST_P(ImpresionVentanaCtaCte, LaNotaDeDebitoDeIntereses) {
    Opciones::Activar("optInterestDebit");
    auto& w = Abrir();
    Parte(perez, 15);
    Consultar();
    EXPECT_EQ(w.TxtData(2)->text(), "1,000.00");   // saldo vencido
    // 3 % del saldo vencido al dejar el cuadro del porcentaje.
    w.TxtData(7)->setText("3");
    emit w.TxtData(7)->editingFinished();
    EXPECT_EQ(w.TxtData(6)->text(), "30.00");
    dialogos().ResponderMensaje(Dialogos::RespSi);
    PantallaPrueba::Pulsar(w.CmdData(3));
    EXPECT_EQ(Formato::Texto(ValorConsulta("SELECT COUNT(*) FROM CtaCte WHERE TipoComprobanteId = 3 AND ClienteId = ? AND Importe = 30 AND DH = 1 "
                                           "AND Nro = 15 AND Prefijo = 1 AND Detalle = 'Intereses sobre Saldo CtaCte' AND NroAsiento IS NULL",
                                           {perez})),
              "1");
    EXPECT_TRUE(w.TxtData(6)->text().isEmpty());
    EXPECT_TRUE(w.TxtData(7)->text().isEmpty());

    // Cero, negativo o no numérico: rechazado, nada escrito.
    struct Caso {
        const char* texto;
        const char* mensaje;
    };
    for (const Caso& c : {Caso{"0", "El importe de interés debe ser mayor que cero"}, Caso{"-5", "El importe de interés debe ser mayor que cero"},
                          Caso{"abc", "Debe ingresar un valor numerico"}}) {
        dialogos().Limpiar();
        w.TxtData(6)->setText(QString::fromLatin1(c.texto));
        PantallaPrueba::Pulsar(w.CmdData(3));
        EXPECT_TRUE(dialogos().Textos().join('|').contains(QString::fromUtf8(c.mensaje))) << c.texto << " " << dialogos().Textos().join('|').toStdString();
    }
    EXPECT_EQ(Formato::Texto(ValorConsulta("SELECT COUNT(*) FROM CtaCte WHERE TipoComprobanteId = 3", {})), "1");
    // El porcentaje que no es número.
    dialogos().Limpiar();
    w.TxtData(7)->setText("x");
    emit w.TxtData(7)->editingFinished();
    EXPECT_TRUE(dialogos().Textos().join('|').contains("Debe ingresar un valor numerico"));
}

TEST_P(ImpresionVentanaCtaCte, ElReciboDeLaSegundaTesoreriaPorNumero) {
    Opciones::Activar("optSecondAccountTables");
    auto& w = Abrir();
    Parte(perez, 15);
    // Un número que no es número o que no está: nada.
    for (const char* respuesta : {"abc", "99"}) {
        dialogos().ResponderEntrada(QString::fromLatin1(respuesta));
        EXPECT_TRUE(Pedidos([&] { PantallaPrueba::Pulsar(w.CmdData(8)); }).empty()) << respuesta;
    }
    EXPECT_EQ(dialogos().Mostrados().at(0).texto, "Ingrese el numero de recibo a imprimir");
}

TEST_P(ImpresionVentanaCtaCte, LoQueLaParteTieneAFuturo) {
    Opciones::Activar("optAgreementAccounts");
    basConexiones::EjecutarDirecto("UPDATE Parametros SET FIniBalance = ?", {QDateTime(QDate(2024, 1, 1), QTime(0, 0))});
    Sistema().AbrirRs();
    auto& w = Abrir();
    Parte(perez, 15);
    w.TxtData(1)->setText("PEREZ JUAN");
    // Sin nada a futuro, "..." no hace nada.
    EXPECT_TRUE(Pedidos([&] { PantallaPrueba::Pulsar(w.CmdData(6)); }).empty());
    // Un boleto de granos como productor a más de 30 días del fin del período.
    crearFila("ONCCAEspecies", "ONCCAEspecieId", {{"ONCCAEspecieId", 23}, {"Nombre", "SOJA"}});
    crearFila("Boletos", "BoletoId", {{"ProductorId", perez}, {"Prefijo", 1}, {"Nro", 77}, {"fecha", QDateTime(QDate(2024, 6, 1), QTime(0, 0))},
                                      {"onccaespecieid", 23}, {"kilos", 1000}, {"pizarra", QVariant::fromValue(Importe::DesdeTexto("0.25"))},
                                      {"Produccion", 1}});
    const auto pedidos = Pedidos([&] { PantallaPrueba::Pulsar(w.CmdData(6)); });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 225);
    EXPECT_EQ(pedidos[0].Valor("lblcli")->toString(), "15-PEREZ JUAN");
    EXPECT_EQ(Filas(pedidos[0].Filas, {"Tipo", "Nro", "Articulo", "Total:N"}), QStringList{"VF|77|SOJA|-250.00"});
}

ERP_INSTANCIAR_MOTORES(ImpresionVentanaCtaCte);

} // namespace

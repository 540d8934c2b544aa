// La ventana "Cuenta Corriente": "Imprimir" según la solapa y las casillas, la nota de débito de
// intereses, "..." e "Imprimir Recibo".
#include "ventana_prueba.h"
#include "PlanPrueba.h"
#include "core/base/Dialogos.h"
#include "core/base/Formato.h"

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
        {"detalle de artículos de la segunda tabla", 0,
         [&] {
             Opciones::Activar("optSecondAccountTables");
             crearFila("CtaCte1", "CtaCteId", {{"ClienteId", perez}, {"Fecha", QDateTime(Dia("12/03/2024"), QTime(0, 0))}, {"DH", 1},
                                               {"Importe", 40}, {"TipoComprobanteId", 5}, {"Cancelado", 0}});
         },
         {150}, "ShowReportRS"},
        {"detalle de aplicación (la factura no aplicada)", 0,
         [&] {
             Opciones::Limpiar();
             w.ChkData(8)->setChecked(false);
             w.ChkData(7)->setChecked(true);
         },
         {197}, "ShowReportRS"},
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

// "Imprimir" en las solapas de cheques: los recibidos, los entregados, y en la de rechazados primero
// los entregados y después los recibidos; todos el 169 con el título de lo que lista y el correo de
// la parte.
// El saldo inicial del resumen y el saldo vencido de los intereses se leen enteros: uno que no es una
// cifra no se imprime ni se calcula como 0 (antes el resumen salía con saldo inicial 0 sin decirlo).
TEST_P(ImpresionVentanaCtaCte, UnSaldoQueNoEsUnaCifraNoSeTomaPorCero) {
    auto& w = Abrir();
    Parte(perez, 15);
    Consultar();
    for (const char* texto : {"１０００", "12abc", "1,23,4"}) {
        SCOPED_TRACE(texto);
        w.TxtData(3)->setText(QString::fromUtf8(texto));
        dialogos().Limpiar();
        EXPECT_TRUE(Imprimir(0).empty());
        EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), Formato::LeerCifra(QString::fromUtf8(texto)).Aviso(QStringLiteral("El saldo inicial"))));
    }
    w.TxtData(3)->setText(QStringLiteral("1.000,50"));
    EXPECT_EQ(Imprimir(0).size(), 1u);
    // El saldo vencido de los intereses.
    w.TxtData(2)->setText(QStringLiteral("50abc"));
    w.TxtData(7)->setText(QStringLiteral("10"));
    dialogos().Limpiar();
    emit w.TxtData(7)->editingFinished();
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), Formato::LeerCifra(QStringLiteral("50abc")).Aviso(QStringLiteral("El saldo vencido"))));
    EXPECT_EQ(w.TxtData(6)->text(), QString());
    w.TxtData(2)->setText(QStringLiteral("1.000,00"));
    emit w.TxtData(7)->editingFinished();
    EXPECT_EQ(w.TxtData(6)->text(), "100.00");
}

TEST_P(ImpresionVentanaCtaCte, ImprimirEnLasSolapasDeChequesListaLosDeLaParte) {
    const qint64 cuentaBanco = crearCuenta(CuentaPrueba("11020001", "BANCO NACION CTA CTE").trabajaCon("BCO"));
    crearFila("Bancos", "BancoId", {{"BancoId", "011"}, {"Nombre", "BANCO DE LA NACION"}});
    const qint64 recibo = Caja(2, perez, "05/03/2024", 1, 45);
    Alta({.movCaja = recibo, .nro = "1001", .fecha = "05/03/2024", .vence = "10/04/2024", .importe = 1000, .banco = "011"});
    Alta({.movCaja = recibo, .nro = "1002", .fecha = "05/03/2024", .vence = "12/03/2024", .importe = 50, .banco = "011", .estado = 6});
    const qint64 orden = Caja(1, perez, "12/03/2024", 1, 12);
    Alta({.movCaja = orden, .nro = "5001", .fecha = "12/03/2024", .vence = "15/04/2024", .importe = 700, .cuenta = cuentaBanco});
    Alta({.movCaja = orden, .nro = "777", .fecha = "12/03/2024", .vence = "15/03/2024", .importe = 9, .cuenta = cuentaBanco, .estado = 6});
    const qint64 minuta = Caja(3, perez, "20/03/2024", 2, 88);
    RenglonCheque(minuta, "777");
    Abrir();
    Parte(perez, 15);
    Consultar();
    const QString recibidos = "R E S U M E N    D E   C H E Q U E S   R E C I B I D O S";
    const QString entregados = "R E S U M E N    D E   C H E Q U E S   E N T R E G A D O S";
    const QString rechazados = "R E S U M E N    D E   C H E Q U E S   R E C H A Z A D O S";
    struct Caso {
        int solapa;
        std::vector<std::pair<QString, qsizetype>> impresos;   // título y filas
    };
    for (const Caso& c : std::vector<Caso>{{1, {{recibidos, 2}}}, {2, {{entregados, 2}}}, {3, {{rechazados, 1}, {rechazados, 1}}}}) {
        // Los rechazados: primero el entregado (777), después el recibido (1002).
        SCOPED_TRACE(c.solapa);
        const auto pedidos = Imprimir(c.solapa);
        ASSERT_EQ(pedidos.size(), c.impresos.size());
        for (size_t i = 0; i < pedidos.size(); ++i) {
            EXPECT_EQ(pedidos[i].Numero, 169);
            EXPECT_EQ(pedidos[i].Valor("label46").value_or(QVariant()).toString(), c.impresos[i].first);
            EXPECT_EQ(pedidos[i].Filas.RecordCount(), c.impresos[i].second);
            EXPECT_EQ(pedidos[i].Emails, "perez@correo.com");
            EXPECT_EQ(pedidos[i].Valor("FldInicio").value_or(QVariant()).toString(), "31-03-2024");
            if (c.solapa == 3) {
                EXPECT_EQ(FilasTexto(pedidos[i].Filas, {"NroCheque"}), QStringList{i == 0 ? "777" : "1002"});
            }
        }
    }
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
    // Las mitades van al par en el cociente de cuatro decimales y en los centavos: 50.10 × 0.05 / 100 =
    // 0.02505 da 0.0250 y 0.02 (antes 0.0251 y 0.03).
    w.TxtData(2)->setText("50.10");
    w.TxtData(7)->setText("0.05");
    emit w.TxtData(7)->editingFinished();
    EXPECT_EQ(w.TxtData(6)->text(), "0.02");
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
    // Un recibo que está: lo imprime la tesorería, por la rutina que registra con su nombre (la
    // cuenta corriente no la incluye); sin la rutina, el aviso.
    EXPECT_TRUE(clsCtaCte::RutinasImpresion().Existe("clsCajas.ImprimirRecibo"));
    const qint64 recibo = crearFila("MovCaja1", "MovCajaId", {{"TipoComprobanteId", 2}, {"Prefijo", 1}, {"Nro", 45}});
    QVariantList pedido;
    PantallaPrueba::EntradaTemporal<clsCtaCte::RutinaImpresion> caja(clsCtaCte::RutinasImpresion(), "clsCajas.ImprimirRecibo",
                                                                     [&](const QVariantList& a) {
                                                                         pedido = a;
                                                                         return QVariant(true);
                                                                     });
    dialogos().ResponderEntrada(QStringLiteral("45"));
    PantallaPrueba::Pulsar(w.CmdData(8));
    EXPECT_EQ(pedido, QVariantList{recibo});
    PantallaPrueba::EntradaTemporal<clsCtaCte::RutinaImpresion> sinCaja(clsCtaCte::RutinasImpresion(), "clsCajas.ImprimirRecibo");
    dialogos().ResponderEntrada(QStringLiteral("45"));
    PantallaPrueba::Pulsar(w.CmdData(8));
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), clsCtaCte::ReimpresionNoDisponible));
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

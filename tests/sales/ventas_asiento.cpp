// El asiento de los comprobantes: la cuenta del comprador o de la sección por el total, el IVA por
// la letra fiscal del comprador, el impuesto interno y los artículos (el primero lleva la diferencia
// de los descuentos), con su concepto y su sección; los kilos de cereales; un período cerrado; la
// contabilización de un día y la renumeración.
#include "ventas_prueba.h"
#include "PantallaPrueba.h"

namespace {

class AsientoVentas : public PruebaVentas {};

TEST_P(AsientoVentas, LaFacturaDeCombustibleSeAsientaEnLaSeccion57) {
    Opciones::Activar("InstVentasCombustible");
    Sistema().strBaseContabilidad = Sistema().strBase;   // la contabilidad en la base de la empresa
    struct Caso {
        const char* nombre;
        bool ctacte;
        Importe dto;
        QStringList diario;
    };
    const QString c = QString::number(cliente);
    const std::vector<Caso> casos{
        {"cuenta corriente", true, Importe(),
         {"01030100|1210.00|0.00|FAC.COMB.A29-1532|" + c + "|57000001|0.00|0.00", "02010201|0.00|210.00|FAC.COMB.A29-1532|" + c + "|57000001|0.00|0.00",
          "05010100|0.00|1000.00|FAC.COMB.A29-1532|" + c + "|57000001|0.00|0.00"}},
        // Con un descuento del 10 % el artículo va por 900 (el primero lleva la diferencia).
        {"descuento", true, Importe(10),
         {"01030100|1089.00|0.00|FAC.COMB.A29-1533|" + c + "|57000002|0.00|0.00", "02010201|0.00|189.00|FAC.COMB.A29-1533|" + c + "|57000002|0.00|0.00",
          "05010100|0.00|900.00|FAC.COMB.A29-1533|" + c + "|57000002|0.00|0.00"}},
        // De contado: la cuenta 850 y la parte 5397.
        {"contado", false, Importe(),
         {"CAJA 850|1210.00|0.00|FAC.COMB.A29-1534|5397|57000003|0.00|0.00", "02010201|0.00|210.00|FAC.COMB.A29-1534|5397|57000003|0.00|0.00",
          "05010100|0.00|1000.00|FAC.COMB.A29-1534|5397|57000003|0.00|0.00"}},
    };
    basConexiones::EjecutarDirecto("INSERT INTO PlanCuentas (CuentaContableId, Codigo, Nombre, Tip_Cta) VALUES (850, 'CAJA 850', 'CAJA DEL PLAYON', '04')");
    // Una factura no se imprime en este puesto: se graba igual.
    clsVentasImpresion::InstalarTicketera([](clsVentasImpresion& i, bool) {
        i.SNGMONTOTIQUET = Importe::Desde(i.Campos("MontoCliente"));
        return true;
    });
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        clsVentas v;
        Cargar(v, cliente, k.ctacte, {{gasoil, 10, 100, Importe(21), k.dto}});
        ASSERT_TRUE(v.grabar(1, 1, false));
        const qint64 asiento = v.Campos("NroAsiento").toLongLong();
        EXPECT_EQ(Diario(QStringLiteral("WHERE NroAsiento = %1").arg(asiento)), k.diario);
        EXPECT_EQ(v.Campos("Sucursal").toInt(), 29);
    }
}

TEST_P(AsientoVentas, ConLaBaseDeContabilidadDelSistemaElAsientoDeCombustibleVaAElla) {
    // La transacción del asiento se abre en la base de contabilidad; las tablas de la empresa se
    // nombran desde ella.
    Opciones::Activar("InstVentasCombustible");
    const QString conta = QString::fromLatin1(BasesPrueba::Contabilidad);
    ASSERT_EQ(Sistema().strBaseContabilidad, conta);
    const auto enConta = [&](const char* sql) { return basConexiones::GetRs(QString::fromLatin1(sql), {}, false, conta).Valor(0); };
    EXPECT_EQ(enConta("SELECT COUNT(*) FROM Asientos").toLongLong(), 0);   // la base de contabilidad ya existe
    // El plan de cuentas de la contabilidad (en SQLite la base de la empresa, adjunta, ya lo muestra).
    if (esPostgres())
        basConexiones::EjecutarDirecto(QStringLiteral("CREATE TABLE PlanCuentas AS SELECT * FROM %1").arg(basConexiones::Tabla(Sistema().strBase, "PlanCuentas")),
                                       {}, conta);
    clsVentas v;
    Cargar(v, cliente, true, {{gasoil, 10, 100}});
    QString origen, texto;
    ASSERT_EQ(NumeroDeError([&] { EXPECT_TRUE(v.grabar(1, 2, false)); }, &origen, &texto), 0) << origen.toStdString() << " " << texto.toStdString();
    const qint64 asiento = v.Campos("NroAsiento").toLongLong();
    EXPECT_EQ(asiento, 57000001);
    EXPECT_EQ(enConta("SELECT COUNT(*) FROM Asientos WHERE NroAsiento = 57000001").toLongLong(), 3);
    EXPECT_EQ(Stock(gasoil), Importe(990));
    // La anulación deja el comprobante vacío, el stock devuelto y el asiento de la contabilidad en cero.
    v.ActualizarAnulado();
    EXPECT_EQ(Stock(gasoil), Importe(1000));
    EXPECT_EQ(Importe::Desde(enConta("SELECT SUM(Debe) + SUM(Haber) FROM Asientos")), Importe());
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM Ventas WHERE MontoCliente = 0"), 1);
}

TEST_P(AsientoVentas, ElIvaVaALaCuentaDeLaLetraFiscalDelComprador) {
    // Sin opción de combustible ni de cereales la cuenta también sale de la letra del comprador.
    const qint64 mono = crearCliente(ClientePrueba("KIOSCO").nro(11).categoria(ValorConsulta("SELECT CategoriaId FROM Clientes WHERE ClienteId = ?", {cliente}))
                                         .columna("AFIPResponsableId", 6));
    const qint64 sinCondicion = crearCliente(ClientePrueba("VECINO").nro(12).categoria(ValorConsulta("SELECT CategoriaId FROM Clientes WHERE ClienteId = ?", {cliente})));
    const std::vector<std::pair<qint64, QString>> casos{{cliente, "02010201"}, {mono, "02010203"}, {sinCondicion, "02010202"}};
    for (const auto& [parte, codigo] : casos) {
        clsVentas v;
        Cargar(v, parte, true, {{gasoil, 1, 100}});
        ASSERT_TRUE(v.grabar(3, 2, false));
        const qint64 asiento = v.Campos("NroAsiento").toLongLong();
        EXPECT_EQ(asiento / 1000000, 90);
        EXPECT_EQ(ValorConsulta("SELECT Codigo FROM Asientos WHERE NroAsiento = ? AND Haber = 21", {asiento}).toString(), codigo);
        EXPECT_EQ(ValorConsulta("SELECT Concepto FROM Asientos WHERE NroAsiento = ? AND Debe > 0", {asiento}).toString(),
                  QStringLiteral("B5-%1").arg(v.Campos("NroComprobante").toLongLong()));
    }
}

TEST_P(AsientoVentas, LaProvisionInternaDebitaLaSeccionYAcreditaLaCompra) {
    clsVentas v;
    Cargar(v, 0, false, {{gasoil, 20, 50, Importe()}});
    v.Campos("SeccionGastoId", taller);
    v.Campos("Observacion", "TRACTOR 3");
    ASSERT_TRUE(v.grabar(5, 99, false));
    // Sin IVA ni impuesto interno: solo el primer renglón y los artículos, con la observación como nota.
    EXPECT_EQ(Diario(), QStringList({"06010100|1000.00|0.00|PROV.INTERNA I5-58|5397|90000001|0.00|0.00",
                                     "04010100|0.00|1000.00|PROV.INTERNA I5-58|5397|90000001|0.00|0.00"}));
    EXPECT_EQ(ValorConsulta("SELECT NotaExplicativa FROM Asientos WHERE Haber > 0").toString(), "TRACTOR 3");
}

TEST_P(AsientoVentas, LosKilosDelCerealAl105EnLaColumnaDelHaber) {
    Opciones::Activar("InstVentasCereal");
    const qint64 soja = Articulo("20", "SOJA", 500);
    const qint64 flete = Articulo("21", "FLETE", 0);
    clsVentas v;
    Cargar(v, cliente, true, {{soja, 30, 1000, Importe::DesdeTexto("10.5")}, {flete, 1, 500, Importe(21)}});
    ASSERT_TRUE(v.grabar(1, 1, false));
    const qint64 asiento = v.Campos("NroAsiento").toLongLong();
    EXPECT_EQ(FilasTexto(basConexiones::GetRs("SELECT HaberEsp, DebeEsp FROM Asientos WHERE NroAsiento = ? AND Haber > 0 AND Codigo = '05010100' "
                                              "ORDER BY AsientoId", {asiento}),
                         {"HaberEsp:N", "DebeEsp:N"}),
              QStringList({"30000.00|0.00", "0.00|0.00"}));
    EXPECT_EQ(ValorConsulta("SELECT Concepto FROM Asientos WHERE NroAsiento = ? AND Debe > 0", {asiento}).toString(), "FAC.CEREAL A3-1532");
    // La cuenta corriente y el IVA de cereales, con el asiento.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs("SELECT TipoComprobanteId, Importe, DH, Gravado, Alicuota, Letra, Prefijo, Nro, Saldo, NroAsiento "
                                              "FROM CtaCte WHERE ClienteId = ?", {cliente}),
                         {"TipoComprobanteId", "Importe:N", "DH", "Gravado:N", "Alicuota:N", "Letra", "Prefijo", "Nro", "Saldo:N", "NroAsiento"}),
              QStringList({QStringLiteral("90|33755.00|1|30500.00|10.50|A|3|1532|33755.00|%1").arg(asiento)}));
    EXPECT_EQ(FilasTexto(basConexiones::GetRs("SELECT TipoComprobanteId, Gravado, IVAInsc, IVAInscPje, Total, Letra, Prefijo, Nro, NroAsiento FROM IVA"),
                         {"TipoComprobanteId", "Gravado:N", "IVAInsc:N", "IVAInscPje:N", "Total:N", "Letra", "Prefijo", "Nro", "NroAsiento"}),
              QStringList({QStringLiteral("90|30500.00|3255.00|10.50|33755.00|A|3|1532|%1").arg(asiento)}));
}

TEST_P(AsientoVentas, UnaFechaCerradaGrabaElComprobanteSinAsiento) {
    fijarCierres({QDate(2024, 3, 31), QDate()});
    clsVentas v;
    Cargar(v, cliente, true, {{gasoil, 10, 100}});
    ASSERT_TRUE(v.grabar(1, 2, false));
    EXPECT_TRUE(v.Campos("NroAsiento").isNull());
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM Asientos"), 0);
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM VentasRenglones"), 1);
    EXPECT_EQ(Stock(gasoil), Importe(990));
}

TEST_P(AsientoVentas, UnaFallaDelAsientoDeshaceElStockYNoMarcaElComprobante) {
    basConexiones::EjecutarDirecto("UPDATE Parametros SET VentasCtaContableIVAInsc = NULL");
    Sistema().AbrirRs();
    clsVentas v;
    Cargar(v, cliente, true, {{gasoil, 10, 100}});
    EXPECT_NE(NumeroDeError([&] { v.grabar(1, 2, false); }), 0);
    EXPECT_EQ(Stock(gasoil), Importe(1000));
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM Asientos"), 0);
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM Ventas WHERE NroAsiento IS NULL"), 1) << "el comprobante de la primera transacción queda";
}

TEST_P(AsientoVentas, GenerarContaAsientaSoloLosDelDiaQueNoTienenAsiento) {
    Opciones::Activar("InstVentasSinAsiento");
    std::vector<qint64> ids;
    for (int i = 0; i < 3; ++i) {
        clsVentas v;
        Cargar(v, cliente, true, {{gasoil, 1 + i, 100}, {gasoil, 1, 10, Importe()}});
        ASSERT_TRUE(v.grabar(1, 2, false));
        ids.push_back(v.Campos("VentaId").toLongLong());
    }
    Opciones::Apagar("InstVentasSinAsiento");
    basConexiones::EjecutarDirecto("UPDATE Ventas SET FComprobante = ? WHERE VentaId = ?", {QDateTime(QDate(2024, 3, 14), QTime(18, 0)), ids[2]});
    basConexiones::EjecutarDirecto("UPDATE Ventas SET NroAsiento = 90000077 WHERE VentaId = ?", {ids[1]});
    clsVentas v;
    EXPECT_EQ(v.GenerarConta(QDate(2024, 3, 15)), 1);
    EXPECT_EQ(Cuantos("SELECT NroAsiento FROM Ventas WHERE VentaId = ?", {ids[0]}), 90000001);
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM Asientos"), 4);
    EXPECT_EQ(Cuantos("SELECT NroAsiento FROM Ventas WHERE VentaId = ?", {ids[1]}), 90000077);
    EXPECT_EQ(v.GenerarConta(QDate(2024, 3, 15)), 0) << "la segunda vez no hay nada que asentar";
    QDate desde, hasta;
    ASSERT_TRUE(v.GetFechaIntegracion(desde, hasta));
    EXPECT_EQ(desde, QDate(2024, 3, 14));
    EXPECT_EQ(hasta, QDate(2024, 3, 15));

    // Renumerar cambia el comprobante y el concepto de su asiento.
    ASSERT_TRUE(v.BuscarComprobante("A", 5, Cuantos("SELECT NroComprobante FROM Ventas WHERE VentaId = ?", {ids[0]}), 2));
    EXPECT_TRUE(v.ActualizarFac(4001, "B", 7, false));
    EXPECT_EQ(ValorConsulta("SELECT MIN(Concepto) FROM Asientos WHERE NroAsiento = 90000001").toString(), "B7-4001");
    EXPECT_EQ(ValorConsulta("SELECT MAX(Concepto) FROM Asientos WHERE NroAsiento = 90000001").toString(), "B7-4001");
    EXPECT_EQ(Cuantos("SELECT NroComprobante FROM Ventas WHERE VentaId = ?", {ids[0]}), 4001);
    basConexiones::EjecutarDirecto("UPDATE Ventas SET Integrado = 1 WHERE VentaId = ?", {ids[0]});
    ASSERT_TRUE(v.BuscarComprobante("B", 7, 4001, 2));
    EXPECT_FALSE(v.ActualizarFac(4002, "B", 7, false)) << "uno integrado no se renumera";
}

} // namespace

ERP_INSTANCIAR_MOTORES(AsientoVentas);

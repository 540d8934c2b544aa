// La grabación: letra y número por tipo y condición de IVA, el contador tomado en la primera
// transacción, la impresión y sus preguntas (fuera de toda transacción), el total del ticket, el
// stock, los textos de los renglones y las anulaciones.
#include "ventas_prueba.h"
#include "PantallaPrueba.h"

namespace {

class GrabarVentas : public PruebaVentas {
protected:
    /// Una factura de 10 litros a 100 (1210 con IVA) grabada con las respuestas dadas a las preguntas.
    bool Factura(clsVentas& v, std::initializer_list<int> respuestas) {
        for (int r : respuestas) dialogos().ResponderMensaje(r);
        Cargar(v, cliente, true, {{gasoil, 10, 100}});
        return v.grabar(1, 1, false);
    }
    /// Ninguna pregunta se hizo con una transacción abierta.
    void SinPreguntasEnTransaccion() {
        for (const auto& m : dialogos().Mostrados()) EXPECT_FALSE(m.enTransaccion) << m.texto.toStdString();
    }
};

TEST_P(GrabarVentas, LetraNumeroYContadorPorTipo) {
    struct Caso {
        int condicion, tipo;
        const char* letra;
        qint64 nro;
        const char* contador;
        qint64 contadorDespues;
    };
    // La nota de crédito toma el número siguiente sin avanzar el contador: la próxima factura A repite
    // el número. La provisión interna es "I" con cualquier condición.
    const std::vector<Caso> casos{{1, 3, "A", 1532, "VentasNroFacA", 1531}, {2, 2, "A", 1532, "VentasNroFacA", 1532},
                                  {5, 2, "B", 201, "VentasNroFacB", 201},   {1, 99, "I", 58, "VentasNroProvInt", 58},
                                  {1, 98, "I", 59, "VentasNroProvInt", 59}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.tipo);
        clsVentas v;
        Cargar(v, cliente, true, {{gasoil, 1, 100}});
        v.Campos("SeccionGastoId", taller);
        ASSERT_TRUE(v.grabar(k.condicion, k.tipo, false));
        EXPECT_EQ(v.Campos("Letra").toString(), k.letra);
        EXPECT_EQ(v.Campos("NroComprobante").toLongLong(), k.nro);
        EXPECT_EQ(v.Campos("ComprobanteTipoId").toInt(), k.tipo);
        EXPECT_EQ(Contador(k.contador), k.contadorDespues);
    }
    // Stock: las notas de débito y la provisión sacan, la nota de crédito y la devolución de la provisión devuelven.
    EXPECT_EQ(Stock(gasoil), Importe(999));
    // La provisión se imprimió con su diseño (90) y nada más.
    ASSERT_EQ((*reportes)->Pedidos.size(), 2u);
    EXPECT_EQ((*reportes)->Pedidos.at(0).Numero, 90);
    EXPECT_TRUE((*reportes)->Pedidos.at(0).Preview);
}

TEST_P(GrabarVentas, ConCerealesLaProvisionSaleEnDosCopiasDel24) {
    Opciones::Activar("InstVentasCereal");
    clsVentas v;
    Cargar(v, 0, false, {{gasoil, 5, 100, Importe()}, {gasoil, 2, 10, Importe()}});
    v.Campos("SeccionGastoId", taller);
    ASSERT_TRUE(v.grabar(1, 99, false));
    ASSERT_EQ((*reportes)->Pedidos.size(), 1u);
    const PedidoReporte& p = (*reportes)->Pedidos.at(0);
    EXPECT_EQ(p.Numero, 24);
    EXPECT_EQ(FilasTexto(p.Filas, {"Copia", "nrof", "Cantidad:N", "Importe:N", "Seccion"}),
              QStringList({"1|I 0003-00000058|5.00|500.00|TALLER", "1|I 0003-00000058|2.00|20.00|TALLER", "2|I 0003-00000058|5.00|500.00|TALLER",
                           "2|I 0003-00000058|2.00|20.00|TALLER"}));
    EXPECT_EQ(Stock(gasoil), Importe(993));
}

TEST_P(GrabarVentas, ElTotalDelTicket) {
    // Hasta dos centavos de diferencia solo cambian el total; más, se reparte en los precios.
    for (const char* ticket : {"1210.01", "1210.05"}) {
        SCOPED_TRACE(ticket);
        clsVentasImpresion::InstalarTicketera([ticket](clsVentasImpresion& i, bool ctacte) {
            EXPECT_TRUE(ctacte);
            EXPECT_EQ(i.Campos("codigofiscal").toString(), "I");
            i.SNGMONTOTIQUET = Importe::DesdeTexto(ticket);
            return true;
        });
        clsVentas v;
        ASSERT_TRUE(Factura(v, {}));
        EXPECT_EQ(Importe::Desde(v.Campos("MontoCliente")), Importe::DesdeTexto(ticket));
        EXPECT_EQ(Importe::Desde(v.CamposR("Precio")), Importe::DesdeTexto(QString(ticket) == "1210.01" ? "100" : "100.0041"));
        EXPECT_TRUE(dialogos().Mostrados().empty());
    }
}

TEST_P(GrabarVentas, ElComprobanteCanceladoEnLaImpresionQuedaAnuladoConSuNumero) {
    clsVentas v;
    EXPECT_FALSE(Factura(v, {Dialogos::RespSi}));
    EXPECT_EQ(dialogos().Textos(), QStringList({"Se cancelo el comprobante?"}));
    SinPreguntasEnTransaccion();
    EXPECT_EQ(Contador("VentasNroFacA"), 1532);
    EXPECT_EQ(FilasTexto(basConexiones::GetRs("SELECT Letra, NroComprobante, MontoCliente, ClienteId, NroAsiento FROM Ventas"),
                         {"Letra", "NroComprobante", "MontoCliente:N", "ClienteId", "NroAsiento"}),
              QStringList({"A|1532|0.00|0|90000001"}));
    EXPECT_EQ(Importe::Desde(ValorConsulta("SELECT SUM(Cantidad) FROM VentasRenglones")), Importe());
    EXPECT_EQ(Stock(gasoil), Importe(1000)) << "el stock que nunca salió no vuelve";
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM Asientos WHERE NroAsiento = 90000001"), 3);
    EXPECT_EQ(Importe::Desde(ValorConsulta("SELECT SUM(Debe) + SUM(Haber) FROM Asientos")), Importe());
}

TEST_P(GrabarVentas, DescartadoEnLaImpresionNoQuedaNadaYElNumeroVuelve) {
    clsVentas v;
    EXPECT_FALSE(Factura(v, {Dialogos::RespNo, Dialogos::RespNo}));
    EXPECT_EQ(dialogos().Textos(), QStringList({"Se cancelo el comprobante?", "Graba de todas maneras?"}));
    SinPreguntasEnTransaccion();
    for (const char* t : {"Ventas", "VentasRenglones", "Asientos"}) EXPECT_EQ(Cuantos(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)), 0) << t;
    EXPECT_EQ(Stock(gasoil), Importe(1000));
    EXPECT_EQ(Contador("VentasNroFacA"), 1531);

    // Grabado de todas maneras: con su stock, su asiento y su número.
    dialogos().Limpiar();
    clsVentas otra;
    EXPECT_TRUE(Factura(otra, {Dialogos::RespNo, Dialogos::RespSi}));
    SinPreguntasEnTransaccion();
    EXPECT_EQ(otra.Campos("NroComprobante").toLongLong(), 1532);
    EXPECT_EQ(Stock(gasoil), Importe(990));
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM Asientos"), 3);
}

TEST_P(GrabarVentas, LosTextosDeLosRenglonesSeGrabanConElComprobante) {
    clsVentas v;
    Cargar(v, cliente, true, {{gasoil, 1, 100}, {gasoil, 1, 5}});
    v.SetRenglonNombre(2, "LAVADO DE CAMION", 0, "");
    ASSERT_TRUE(v.grabar(1, 2, false));
    EXPECT_EQ(FilasTexto(basConexiones::GetRs("SELECT VentaId, VentaRenglonNumero, Nombre FROM VentasRenglonesNombre"), {"VentaId", "VentaRenglonNumero", "Nombre"}),
              QStringList({QStringLiteral("%1|2|LAVADO DE CAMION").arg(v.Campos("VentaId").toLongLong())}));
    // Sin renglones no se escribe nada.
    clsVentas vacio;
    vacio.Inicializar();
    EXPECT_TRUE(vacio.grabar(1, 1, false));
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM Ventas"), 1);
}

TEST_P(GrabarVentas, AnularDevuelveLoQueLaGrabacionMovio) {
    // Una factura sacó 10; anularla los devuelve. Una nota de crédito devolvió 4; anularla los vuelve a sacar.
    clsVentas f;
    Cargar(f, cliente, true, {{gasoil, 10, 100}});
    ASSERT_TRUE(f.grabar(1, 2, false));
    clsVentas nc;
    Cargar(nc, cliente, true, {{gasoil, 4, 100}});
    ASSERT_TRUE(nc.grabar(1, 3, false));
    EXPECT_EQ(Stock(gasoil), Importe(994));
    nc.ActualizarAnulado();
    EXPECT_EQ(Stock(gasoil), Importe(990));
    clsVentas buscada;
    ASSERT_TRUE(buscada.BuscarComprobante("A", 5, 1532, 2));
    EXPECT_FALSE(buscada.BuscarComprobante("B", 5, 1532, 2)) << "la letra cuenta";
    EXPECT_FALSE(buscada.BuscarComprobante("A", 5, 1532, 3));
    ASSERT_TRUE(buscada.BuscarComprobante("a", 5, 1532, 2));
    buscada.ActualizarAnulado();
    EXPECT_EQ(Stock(gasoil), Importe(1000));
    EXPECT_EQ(Importe::Desde(ValorConsulta("SELECT SUM(Debe) + SUM(Haber) FROM Asientos")), Importe());
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM Ventas WHERE MontoCliente = 0 AND ClienteId = 0"), 2);
}

TEST_P(GrabarVentas, UnNumeroSalteadoSeGrabaAnuladoConLaFechaDelAnterior) {
    // Su asiento en cero va a la caja de las ventas de contado de la instalación.
    Opciones::Activar("InstVentasContado", {{"Cuenta", QString::number(caja)}, {"Cliente", "77"}});
    clsVentas v;
    Cargar(v, cliente, true, {{gasoil, 1, 100}});
    ASSERT_TRUE(v.grabar(1, 2, false));   // A 1532 del 15/03
    basConexiones::EjecutarDirecto("UPDATE Ventas SET FComprobante = ?", {QDateTime(QDate(2024, 3, 12), QTime(9, 0))});
    clsVentas a;
    a.GrabarAnulado("a", 5, 1535);
    EXPECT_EQ(FilasTexto(basConexiones::GetRs("SELECT Letra, NroComprobante, FComprobante, ComprobanteTipoId, MontoCliente, NroAsiento FROM Ventas "
                                              "WHERE NroComprobante = 1535"),
                         {"Letra", "NroComprobante", "FComprobante", "ComprobanteTipoId", "MontoCliente:N", "NroAsiento"}),
              QStringList({"A|1535|12/03/2024|1|0.00|90000002"}));
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM VentasRenglones r INNER JOIN Ventas v ON v.VentaId = r.VentaId WHERE v.NroComprobante = 1535 AND r.ArticuloId = 6464"), 1);
    EXPECT_EQ(Diario("WHERE NroAsiento = 90000002"), QStringList({"01010101|0.00|0.00|A5-1535|77|90000002|0.00|0.00",
                                                                   "05010100|0.00|0.00|A5-1535|77|90000002|0.00|0.00"}));
    // Sin uno anterior de la misma serie (el número 1 siempre): no se graba nada.
    dialogos().Limpiar();
    a.GrabarAnulado("B", 5, 1);
    a.GrabarAnulado("B", 5, 300);
    EXPECT_EQ(dialogos().Textos(), QStringList({"Imposible cargar el comprobate", "Imposible cargar el comprobate"}));
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM Ventas"), 2);
}

TEST_P(GrabarVentas, CuentaCorrientePorRenglon) {
    Opciones::Activar("InstVentasCtaCtePorRenglon");
    clsVentas v;
    Cargar(v, cliente, true, {{gasoil, 2, 100}, {gasoil, 1, 50}});
    v.GetRenglon(2);
    v.CamposR("Fvto", QDateTime(QDate(2024, 4, 15), QTime(0, 0)));
    ASSERT_TRUE(v.grabar(1, 1, false));
    EXPECT_EQ(v.Campos("ComprobanteTipoId").toInt(), 10);
    EXPECT_EQ(v.Campos("Sucursal").toInt(), 1);
    EXPECT_EQ(Contador("VentasNroFacA"), 1532);
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM Asientos"), 0) << "sin asiento";
    EXPECT_EQ(FilasTexto(basConexiones::GetRs("SELECT c.TipoComprobanteId, c.Importe, c.DH, c.Fvto, c.Letra, c.Prefijo, c.Nro, c.Saldo, r.Numero "
                                              "FROM CtaCte c INNER JOIN VentasRenglones r ON r.VentaRenglonId = c.Idaux ORDER BY r.Numero"),
                         {"TipoComprobanteId", "Importe:N", "DH", "Fvto", "Letra", "Prefijo", "Nro", "Saldo:N", "Numero"}),
              QStringList({"10|200.00|1||A|1|1532|200.00|1", "10|50.00|1|15/04/2024|A|1|1532|50.00|2"}));
    EXPECT_EQ((*reportes)->Pedidos.at(0).Numero, 90);
    // La anulación borra las filas de sus renglones.
    v.ActualizarAnulado();
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CtaCte"), 0);
    EXPECT_EQ(Stock(gasoil), Importe(1000));
    // El tipo 5 guarda el número del encabezado como 110, devuelve stock y no avanza contadores.
    clsVentas d;
    Cargar(d, cliente, true, {{gasoil, 3, 100}});
    d.Campos("NroComprobante", 77);
    d.Campos("Letra", "A");
    ASSERT_TRUE(d.grabar(1, 5, false));
    EXPECT_EQ(d.Campos("ComprobanteTipoId").toInt(), 110);
    EXPECT_EQ(d.Campos("NroComprobante").toLongLong(), 77);
    EXPECT_EQ(Contador("VentasNroFacA"), 1532);
    EXPECT_EQ(Stock(gasoil), Importe(1003));
    EXPECT_EQ(Cuantos("SELECT DH FROM CtaCte WHERE Nro = 77"), 0);
}

} // namespace

ERP_INSTANCIAR_MOTORES(GrabarVentas);

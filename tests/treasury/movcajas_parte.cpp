// La parte de un comprobante de "Caja y Bancos": la búsqueda por número de cuenta y sus pasos (letra,
// cuenta de la categoría en el renglón 1, saldo), la parte ocasional, las condiciones fiscales, y una
// aplicación de pagos convertida en los renglones del comprobante.
#include "movcajas_prueba.h"
#include "accounts/ClsAplicacionesPagoSQL.h"
#include "ledger/clsContabilidad.h"
#include <QPushButton>

using namespace PantallaPrueba;

namespace {

class ParteCaja : public PruebaVentanaCaja {
protected:
    void SetUp() override {
        PruebaVentanaCaja::SetUp();
        asociados = crearCategoria(CategoriaPrueba("ASOCIADOS").cuenta(deudores));
        sinCuenta = crearCategoria(CategoriaPrueba("SIN CUENTA"));
        grabado(1, QDate(2024, 3, 1));
    }
    /// Un comprobante nuevo de tipo `tipo` en la ventana abierta.
    FrmMovCajas* Nuevo(int tipo = 1) {
        FrmMovCajas* w = FrmMovCajas::Instancia() ? FrmMovCajas::Instancia() : Abrir();
        if (!w) return nullptr;
        Activar(w);
        if (w->Controlador()->Estado() != EstadoABM::Consultando) {
            dialogos().ResponderMensaje(Dialogos::RespSi);
            Pulsar(w->Boton(1));
        }
        Pulsar(w->Boton(0));
        ElegirTipo(w, tipo);
        return w;
    }
    /// Elige en la búsqueda por número de cuenta la fila dada (las partes van por número de cuenta).
    static BusquedaVista BuscarParte(FrmMovCajas* w, int fila, char tecla = '1') {
        QLineEdit* cuadro = TxtBuscar(w, 0);
        cuadro->setFocus();
        const BusquedaVista v = ContestarBusqueda(fila, [&] { QTest::keyClick(cuadro, tecla); });
        Activar(w);
        return v;
    }
    qint64 asociados = 0, sinCuenta = 0;
};

TEST_P(ParteCaja, LaParteElegidaPorNumeroDeCuentaTraeLetraCuentaYSaldo) {
    const qint64 perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(1234).categoria(asociados).columna("AFIPResponsableId", 5));
    crearRenglonCtaCte(RenglonCtaCtePrueba(perez).fecha(QDate(2024, 2, 1)).importe(Importe::DesdeTexto("1234.5")).credito());
    crearRenglonCtaCte(RenglonCtaCtePrueba(perez).fecha(QDate(2024, 4, 1)).importe(500));   // posterior a hoy: no cuenta
    const qint64 gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(2345).categoria(asociados));
    const qint64 lopez = crearCliente(ClientePrueba("LOPEZ LUIS").nro(3456));
    const qint64 diaz = crearCliente(ClientePrueba("DIAZ EVA").nro(4567).categoria(sinCuenta).columna("AFIPResponsableId", 6));
    const struct {
        qint64 id;
        int fila;
        const char* letra;
        QStringList renglon;   // celdas 0 a 2 del renglón 1
        QVariant cuenta;       // la del renglón 1 y la del encabezado
        const char* saldo;
    } casos[] = {
        {perez, 1, "C", {"0004", "01010201", "DEUDORES"}, deudores, "Saldo Cuenta Corriente:-1,234.50"},
        {gomez, 2, "A", {"0004", "01010201", "DEUDORES"}, deudores, "Saldo Cuenta Corriente:0.00"},
        // Sin categoría: ni renglón ni saldo.
        {lopez, 3, "A", {"", "", ""}, QVariant(), ""},
        // La categoría sin cuenta deja el renglón vacío (la cuenta 0 no existe) y muestra el saldo.
        {diaz, 4, "C", {"", "", ""}, 0, "Saldo Cuenta Corriente:0.00"},
    };
    for (const auto& c : casos) {
        FrmMovCajas* w = Nuevo();
        ASSERT_NE(w, nullptr);
        const BusquedaVista v = BuscarParte(w, c.fila);
        ASSERT_TRUE(v.abrio) << c.fila;
        EXPECT_EQ(w->Caja()->Campos("ClienteId").toLongLong(), c.id) << c.fila;
        EXPECT_EQ(TxtBuscar(w, 0)->property("Tag").toLongLong(), c.id);
        EXPECT_EQ(TxtBuscar(w, 1)->property("Tag").toLongLong(), c.id);
        EXPECT_EQ(w->Txt(13)->text(), c.letra) << c.fila;
        Grilla* g = w->FgrData();
        EXPECT_EQ((QStringList{g->TextMatrix(1, 0), g->TextMatrix(1, 1), g->TextMatrix(1, 2)}), c.renglon) << c.fila;
        const QVariant renglon = w->Caja()->CamposA(1, "CuentaContableId");
        EXPECT_EQ(renglon.isNull(), c.cuenta.isNull()) << c.fila;
        EXPECT_EQ(renglon.toLongLong(), c.cuenta.toLongLong()) << c.fila;
        if (!c.cuenta.isNull()) {
            EXPECT_EQ(g->RowData(1).toLongLong(), c.cuenta.toLongLong());
            EXPECT_EQ(w->Caja()->Campos("CuentaContableId").toLongLong(), c.cuenta.toLongLong());
        }
        EXPECT_EQ(w->LblSaldo()->text(), QString::fromUtf8(c.saldo)) << c.fila;
    }
}

TEST_P(ParteCaja, UnComprobanteGrabadoALaVistaNoCambiaDeParte) {
    crearCliente(ClientePrueba("PEREZ JUAN").nro(1234).categoria(asociados));
    FrmMovCajas* w = Abrir();
    ASSERT_NE(w, nullptr);
    Activar(w);
    ASSERT_EQ(w->Controlador()->Estado(), EstadoABM::Consultando);
    const QVariant parte = w->Caja()->Campos("ClienteId");
    const QString renglon = w->FgrData()->TextMatrix(1, 1);
    const QString encabezado = TxtBuscar(w, 1)->text();
    for (int cuadro : {0, 1}) {
        QLineEdit* t = TxtBuscar(w, cuadro);
        t->setFocus();
        const BusquedaVista v = ContestarBusqueda(1, [&] { QTest::keyClick(t, cuadro == 0 ? '1' : 'P'); });
        Activar(w);
        EXPECT_FALSE(v.abrio) << cuadro;
    }
    EXPECT_EQ(w->Caja()->Campos("ClienteId"), parte);
    EXPECT_EQ(w->FgrData()->TextMatrix(1, 1), renglon);
    EXPECT_EQ(TxtBuscar(w, 1)->text(), encabezado);
}

TEST_P(ParteCaja, UnCeroYUnNombreEsUnaParteOcasionalYLaCondicionFiscalSeMuestra) {
    FrmMovCajas* w = Nuevo();
    ASSERT_NE(w, nullptr);
    Tipear(TxtBuscar(w, 0), "0");
    EXPECT_EQ(TxtBuscar(w, 0)->text(), "0") << "el cero no busca";
    Tipear(TxtBuscar(w, 1), "juan de la caja ");
    EXPECT_EQ(TxtBuscar(w, 1)->text(), "juan de la caja ") << "con cuenta 0 el nombre se escribe";
    Dejar(TxtData(w, 3));
    EXPECT_EQ(w->Caja()->Campos("Encabezado").toString(), "JUAN DE LA CAJA");
    EXPECT_TRUE(w->Caja()->Campos("ClienteId").isNull());
    EXPECT_EQ(TxtBuscar(w, 1)->text(), "JUAN DE LA CAJA ");
    EXPECT_TRUE(TxtBuscar(w, 0)->property("Tag").toString().isEmpty());

    // Con InstControlCondicionFiscal, una parte de número 1000 o más sin condiciones cargadas.
    Opciones::Activar("InstControlCondicionFiscal");
    crearCliente(ClientePrueba("RUIZ OMAR").nro(5678).categoria(asociados));
    w = Nuevo();
    dialogos().Limpiar();
    BuscarParte(w, 1, '5');
    EXPECT_EQ(w->Caja()->Campos("ClienteId").isNull(), false);
    const QStringList textos = dialogos().Textos();
    ASSERT_FALSE(textos.isEmpty());
    const QString m = textos.last();
    for (const char* linea : {"Compruebe si los siguientes datos son correctos:", "Condición IVA: NO INGRESADA",
                              "Condición Ganancias: NO INGRESADA", "Régimen Retención: NO INGRESADO", "Condición IIBB: NO INGRESADA"})
        EXPECT_TRUE(m.contains(QString::fromUtf8(linea))) << linea << " en " << m.toStdString();
}

TEST_P(ParteCaja, UnaAplicacionDePagosSeConvierteEnLosRenglones) {
    const qint64 retenciones = crearCuenta(CuentaPrueba("02010301", "RET. GANANCIAS A DEPOSITAR").caja("0031"));
    parametro("CajaCtaContableRGanancias", retenciones);
    const qint64 perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(1234).categoria(asociados));
    // La ventana de aplicaciones es una sustituta que entrega su aplicación a la caja.
    QPointer<QWidget> aplicaciones;
    PantallaPrueba::EntradaTemporal<Registro::FabricaVentana> entrada(Registro::Ventanas(), "FrmAplicacionPagosSQL", [&] {
        auto* v = new QWidget;
        auto* aceptar = new QPushButton(QStringLiteral("A&ceptar Selección"), v);
        aceptar->setObjectName("CmdABM");
        aceptar->setProperty("Index", 12);
        aceptar->hide();
        aplicaciones = v;
        return v;
    });
    const auto aplicacion = [](const QVariantList& montos, qint64 cliente) {
        basConexiones::EjecutarDirecto("INSERT INTO AplicacionesPago (Nro, ClienteId, MontoPago, MontoEfectivo, MontoRG, MontoRIB, "
                                       "MontoRIVA, Tomado) VALUES (1, ?, ?, ?, ?, 0, 0, 0)",
                                       {cliente, montos.value(0), montos.value(1), montos.value(2)});
        return cuantos("SELECT MAX(AplicacionPagoId) FROM AplicacionesPago");
    };
    const struct {
        int tipo;
        QVariantList montos;                    // MontoPago, MontoEfectivo, MontoRG
        QList<QStringList> filas;               // columnas 0, 5 y 6 de las filas 1 a 3
        QList<QVariant> cuentas;                // CuentaContableId de los renglones 1 a 3
    } casos[] = {
        // Un pago con retención de ganancias: la parte al Debe con lo retenido, la retención y el efectivo al Haber.
        {1, {1000, 1000, 20}, {{"0004", "1,020.00", ""}, {"0031", "", "20.00"}, {"", "", "1,000.00"}}, {deudores, retenciones, QVariant()}},
        // Una cobranza: la parte al Haber y el efectivo al Debe.
        {2, {500, -500, 0}, {{"0004", "", "500.00"}, {"", "500.00", ""}, {"", "", ""}}, {deudores, QVariant(), QVariant()}},
        // Sin importes: el Debe de la parte en 0 y sin renglón de efectivo.
        {1, {0, 0, 0}, {{"0004", "0.00", ""}, {"", "", ""}, {"", "", ""}}, {deudores, QVariant(), QVariant()}},
    };
    bool primera = true;
    for (const auto& c : casos) {
        FrmMovCajas* w = Nuevo(c.tipo);
        ASSERT_NE(w, nullptr);
        const qint64 id = aplicacion(c.montos, perez);
        if (primera) {
            // "Aplicación de Comprobantes" abre la ventana con el tipo, la parte y su botón de aceptar.
            primera = false;
            ASSERT_TRUE(w->Boton(10)->isEnabled());
            Pulsar(w->Boton(10));
            ASSERT_TRUE(aplicaciones);
            EXPECT_EQ(aplicaciones->property("blnCobranza").toBool(), c.tipo == 2);
            EXPECT_EQ(aplicaciones->property("lngFiltro").toLongLong(), 0);
            EXPECT_FALSE(aplicaciones->findChild<QPushButton*>("CmdABM")->isHidden());
            auto a = std::make_unique<ClsAplicacionesPagoSQL>();
            ASSERT_TRUE(a->GetByKey(id));
            w->mobjAplicacionSQL = std::move(a);
            aplicaciones->close();
            QApplication::processEvents();
        } else {
            w->mobjAplicacionSQL = std::make_unique<ClsAplicacionesPagoSQL>();
            ASSERT_TRUE(w->mobjAplicacionSQL->GetByKey(id));
        }
        // La próxima activación de la caja carga lo entregado.
        if (w->mobjAplicacionSQL) w->Form_Activate();
        EXPECT_FALSE(w->mobjAplicacionSQL);
        EXPECT_EQ(w->Caja()->Campos("ClienteId").toLongLong(), perez);
        EXPECT_EQ(w->Caja()->Campos("AplicacionPagoId").toLongLong(), id);
        EXPECT_EQ(TxtBuscar(w, 0)->text(), "1234");
        EXPECT_EQ(TxtBuscar(w, 1)->text(), "PEREZ JUAN");
        Grilla* g = w->FgrData();
        for (int f = 1; f <= 3; ++f) {
            EXPECT_EQ((QStringList{g->TextMatrix(f, 0), g->TextMatrix(f, 5), g->TextMatrix(f, 6)}), c.filas[f - 1])
                << "caso " << c.montos.value(0).toInt() << " fila " << f;
            const QVariant cuenta = w->Caja()->CamposA(f, "CuentaContableId");
            EXPECT_EQ(cuenta.isNull(), c.cuentas[f - 1].isNull()) << "fila " << f;
            EXPECT_EQ(cuenta.toLongLong(), c.cuentas[f - 1].toLongLong()) << "fila " << f;
            // Cada celda de importe es el importe de su renglón.
            for (int col : {5, 6}) {
                if (g->TextMatrix(f, col).isEmpty()) continue;
                EXPECT_EQ(Formato::Numero(Importe::Desde(w->Caja()->CamposA(f, col == 5 ? "Debe" : "Haber"))), g->TextMatrix(f, col));
            }
        }
        EXPECT_EQ(TxtData(w, 1)->text(), TxtData(w, 2)->text()) << "el comprobante cuadra";
    }
}

// Una cobranza de servicios de una parte sin cuenta de categoría: con la opción, un renglón por ítem
// aplicado en la cuenta de su servicio (con la parte del ítem a la vista) y el efectivo después; sin
// ella, la parte al Haber por todo.
TEST_P(ParteCaja, UnaCobranzaDeServiciosDaUnRenglonPorItemAplicado) {
    const qint64 agua = crearCuenta(CuentaPrueba("04010201", "SERVICIO DE AGUA").caja("0051"));
    const qint64 luz = crearCuenta(CuentaPrueba("04010202", "SERVICIO DE LUZ").caja("0052"));
    crearFila("SV_Servicios", "ServicioId", {{"ServicioId", 1}, {"Codigo", "AG"}, {"Nombre", "AGUA"}, {"CuentaContableId", agua}});
    crearFila("SV_Servicios", "ServicioId", {{"ServicioId", 2}, {"Codigo", "LZ"}, {"Nombre", "LUZ"}, {"CuentaContableId", luz}});
    crearFila("TiposComprobantes", "TipoComprobanteId", {{"TipoComprobanteId", 601}, {"Nombre", "FACTURA AGUA"}, {"ServicioId", 1}});
    crearFila("TiposComprobantes", "TipoComprobanteId", {{"TipoComprobanteId", 602}, {"Nombre", "FACTURA LUZ"}, {"ServicioId", 2}});
    const qint64 sinCuenta = crearCategoria(CategoriaPrueba("SIN CUENTA"));
    const qint64 gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(77).categoria(sinCuenta));
    const qint64 vecino = crearCliente(ClientePrueba("VECINO").nro(78).categoria(sinCuenta));
    const qint64 ap = crearFila("AplicacionesPago", "AplicacionPagoId",
                                {{"Nro", 1}, {"ClienteId", gomez}, {"MontoPago", 500}, {"MontoEfectivo", -500}, {"MontoRG", 0},
                                 {"MontoRIB", 0}, {"MontoRIVA", 0}, {"Tomado", 0}});
    const struct { int tipo; qint64 parte; int importe; } items[] = {{601, gomez, 200}, {602, vecino, 300}};
    for (const auto& i : items) {
        const qint64 ctacte = crearRenglonCtaCte(RenglonCtaCtePrueba(i.parte).tipo(i.tipo).importe(i.importe));
        crearFila("AplicacionesPagoDetalle", "AplicacionPagoDetalleId",
                  {{"AplicacionPagoId", ap}, {"MoNumero", ctacte}, {"Debe", i.importe}, {"Haber", 0}});
    }
    struct Caso {
        const char* nombre;
        bool opcion;
        QList<QStringList> filas;   // columnas 0, 5, 6 y 7 de las filas 1 a 3
        QList<QVariant> cuentas;
    };
    const std::vector<Caso> casos = {
        {"sin la opción: la parte al Haber", false,
         {{"", "", "500.00", "GOMEZ ANA"}, {"", "500.00", "", ""}, {"", "", "", ""}}, {QVariant(), QVariant(), QVariant()}},
        {"un renglón por servicio aplicado", true,
         {{"0051", "", "200.00", "GOMEZ ANA"}, {"0052", "", "300.00", "VECINO"}, {"", "500.00", "", ""}}, {agua, luz, QVariant()}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Opciones::Limpiar();
        if (c.opcion) Opciones::Activar("InstServiciosPorAplicacion");
        FrmMovCajas* w = Nuevo(2);
        ASSERT_NE(w, nullptr);
        w->mobjAplicacionSQL = std::make_unique<ClsAplicacionesPagoSQL>();
        ASSERT_TRUE(w->mobjAplicacionSQL->GetByKey(ap));
        w->Form_Activate();
        Grilla* g = w->FgrData();
        for (int f = 1; f <= 3; ++f) {
            EXPECT_EQ((QStringList{g->TextMatrix(f, 0), g->TextMatrix(f, 5), g->TextMatrix(f, 6), g->TextMatrix(f, 7)}), c.filas[f - 1])
                << "fila " << f;
            EXPECT_EQ(w->Caja()->CamposA(f, "CuentaContableId").toLongLong(), c.cuentas[f - 1].toLongLong()) << "fila " << f;
        }
        if (c.opcion) {
            EXPECT_EQ(w->Caja()->Campos("CuentaContableid").toLongLong(), luz) << "la cuenta del último ítem";
            EXPECT_EQ(w->Caja()->CamposA(2, "Clienteid").toLongLong(), gomez) << "los renglones son de la parte del comprobante";
        }
    }
    Opciones::Limpiar();
}

ERP_INSTANCIAR_MOTORES(ParteCaja);

} // namespace

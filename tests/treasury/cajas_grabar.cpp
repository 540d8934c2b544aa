// Grabación de un comprobante de caja: números leídos al grabar, encabezado y renglones, asiento,
// planilla de bancos, aplicación tomada; los rechazos no dejan nada; la pregunta del límite de
// extracción nunca dentro de una transacción.
#include "cajas_prueba.h"
#include "ledger/clsContabilidad.h"
#include "ledger/basCajas.h"

using namespace basConexiones;

namespace {

class GrabarCajas : public PruebaCajas {
protected:
    void SetUp() override {
        PruebaCajas::SetUp();
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(10));
    }
    /// Cuántas filas tiene cada tabla que la grabación escribe.
    static std::vector<qint64> Filas() {
        std::vector<qint64> n;
        for (const char* t : {"MovCaja", "MovCajaDetalle", "Asientos", "PlanillaBanco", "AsientosFabrica", "CtaCte"})
            n.push_back(cuantos(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))));
        n.push_back(cuantos(QStringLiteral("SELECT COUNT(*) FROM AplicacionesPago WHERE Tomado = 1")));
        return n;
    }
    /// Un recibo de la parte: 600 en efectivo, 400 por transferencia al banco, 1.000 al haber.
    ComprobanteCajaPrueba Recibo() const {
        return ComprobanteCajaPrueba(2)
            .cliente(perez)
            .cuenta(deudores)
            .nota(QStringLiteral("PAGO DE CUOTA"))
            .renglon(caja, 600, 0, QVariant(), QStringLiteral("EFECTIVO"))
            .renglon(banco, 400, 0, QVariant(), QStringLiteral("TRANSFERENCIA"))
            .enRenglon(QStringLiteral("NroCheque"), QStringLiteral("TR123"))
            .renglon(deudores, 0, 1000, QVariant(), QStringLiteral("CUOTA MARZO"), perez);
    }
    qint64 perez = 0;
};

TEST_P(GrabarCajas, UnReciboSeNumeraAlGrabarYDejaSuAsientoPlanillaYAplicacion) {
    const QString seccionAntes = Sistema().intSeccion;
    fijarParametrosCaja({.prefijo = 3});
    crearComprobanteCaja(ComprobanteCajaPrueba(2).prefijo(3).nro(44).formulario(17).asiento(12000007).fecha(Hoy()));
    grabarAsientoPrueba({{caja, true, Importe(5)}, {ventas, false, Importe(5)}}, Hoy(), 12000007);
    const qint64 aplicacion =
        crearFila(QStringLiteral("AplicacionesPago"), QStringLiteral("AplicacionPagoId"), {{"Nro", 1}, {"ClienteId", perez}, {"Tomado", 0}});

    clsCajas cajas;
    // Un renglón con los dos importes en 0 no se graba.
    const qint64 id = grabarComprobanteCaja(Recibo().renglon(ventas, 0, 0).aplicacion(aplicacion), &cajas);
    ASSERT_NE(id, 0);

    Recordset enc = GetRs(QStringLiteral("SELECT * FROM MovCaja WHERE MovCajaId = ?"), {id});
    ASSERT_EQ(enc.RecordCount(), 1);
    EXPECT_EQ(enc("Nro").toLongLong(), 45);
    EXPECT_EQ(enc("Prefijo").toLongLong(), 3);
    EXPECT_EQ(enc("NroFormulario").toLongLong(), 18);
    EXPECT_EQ(enc("AsientoId").toLongLong(), 12000008);
    EXPECT_TRUE(enc("Rendicion").IsNull());
    // El objeto queda con lo grabado; la sección que numera los asientos, como estaba.
    EXPECT_EQ(cajas.Campos("MovCajaId").toLongLong(), id);
    EXPECT_EQ(cajas.Campos("AsientoId").toLongLong(), 12000008);
    EXPECT_EQ(Sistema().intSeccion, seccionAntes);

    // Cada renglón apunta a su renglón del asiento: misma cuenta, mismo importe, concepto y nota.
    Recordset r = GetRs(QStringLiteral("SELECT d.CuentaContableId AS c1, a.CuentaContableId AS c2, d.Debe AS d1, a.Debe AS d2, "
                                       "d.Haber AS h1, a.Haber AS h2, a.Concepto, a.NotaExplicativa, a.NroAsiento, a.ClienteId, "
                                       "a.Fvto FROM MovCajaDetalle d LEFT JOIN Asientos a ON a.AsientoId = d.AsientoId "
                                       "WHERE d.MovCajaId = ? ORDER BY d.Nro"),
                        {id});
    ASSERT_EQ(r.RecordCount(), 3);
    const char* const detalles[] = {"EFECTIVO", "TRANSFERENCIA", "CUOTA MARZO"};
    for (int i = 0; !r.Eof(); r.MoveNext(), ++i) {
        SCOPED_TRACE(detalles[i]);
        EXPECT_EQ(r("c1").toLongLong(), r("c2").toLongLong());
        EXPECT_EQ(r("d1").toImporte(), r("d2").toImporte());
        EXPECT_EQ(r("h1").toImporte(), r("h2").toImporte());
        EXPECT_EQ(r("Concepto").toString(), QStringLiteral("REC 0003-00000045-") + QLatin1String(detalles[i]));
        EXPECT_EQ(r("NotaExplicativa").toString(), QStringLiteral("PAGO DE CUOTA"));
        EXPECT_EQ(r("NroAsiento").toLongLong(), 12000008);
        EXPECT_EQ(r("ClienteId").toLongLong(), perez);
        EXPECT_TRUE(r("Fvto").IsNull());   // la transferencia lleva número: sin vencimiento
    }
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE NroAsiento = 12000008")), 3);

    // La planilla de bancos: el renglón del banco, con el comprobante, la parte y el día como vencimiento.
    Recordset p = GetRs(QStringLiteral("SELECT * FROM PlanillaBanco"));
    ASSERT_EQ(p.RecordCount(), 1);
    EXPECT_EQ(p("Comprobante").toString(), QStringLiteral("RECIBO 0003-00000045"));
    EXPECT_EQ(p("Cliente").toString(), QStringLiteral("10-PEREZ JUAN"));
    EXPECT_EQ(p("ImpCaja").toString(), QStringLiteral("2"));
    EXPECT_EQ(p("Banco").toString(), QStringLiteral("BANCO NACION"));
    EXPECT_EQ(p("Fecha").toDate(), Hoy());
    EXPECT_EQ(p("Fvto").toDate(), Hoy());
    EXPECT_EQ(p("Nota").toString(), QStringLiteral("PAGO DE CUOTA"));
    EXPECT_EQ(p("NroCheque").toString(), QStringLiteral("TR123"));
    EXPECT_EQ(p("Debe").toImporte(), Importe(400));
    EXPECT_EQ(p("Haber").toImporte(), Importe());

    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT Tomado FROM AplicacionesPago WHERE AplicacionPagoId = ?"), {aplicacion}).toInt(), 1);
}

TEST_P(GrabarCajas, LosRenglonesLlevanVencimientoYCostosYUnComprobanteEnCeroNoTieneAsiento) {
    fijarCierres({.balance = QDate(2023, 12, 31), .costos = 1});
    clsCajas cajas;
    // El renglón del banco con vencimiento y sin número.
    cargarComprobanteCaja(cajas, ComprobanteCajaPrueba(2)
                                     .cliente(perez)
                                     .cuenta(deudores)
                                     .renglon(caja, 600, 0)
                                     .renglon(banco, 400, 0)
                                     .enRenglon(QStringLiteral("Fvto"), QStringLiteral("20/04/2024"))
                                     .renglon(deudores, 0, 1000, QVariant(), QString(), perez));
    cajas.contextoGrabacion.costos[1] = {QStringLiteral("CAMPO NORTE (12)"), QStringLiteral("LOTE 3 (4)")};
    ASSERT_TRUE(cajas.grabar());
    Recordset a = GetRs(QStringLiteral("SELECT a.Fvto, a.UnidadId, a.LoteId FROM MovCajaDetalle d JOIN Asientos a "
                                       "ON a.AsientoId = d.AsientoId ORDER BY d.Nro"));
    ASSERT_EQ(a.RecordCount(), 3);
    EXPECT_TRUE(a("Fvto").IsNull());
    EXPECT_EQ(a("UnidadId").toInt(), 12);
    EXPECT_EQ(a("LoteId").toInt(), 4);
    a.MoveNext();
    EXPECT_EQ(a("Fvto").toDate(), QDate(2024, 4, 20));   // sin número de cheque: su vencimiento
    EXPECT_TRUE(a("UnidadId").IsNull());
    // La planilla de bancos vence el día del renglón (sin él, el del comprobante).
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT Fvto FROM PlanillaBanco")).toDateTime().date(), QDate(2024, 4, 20));

    // Dos totales en 0: el comprobante se graba con su número de asiento y sin asiento (una minuta
    // que no es del mes anterior numera en la sección de la caja).
    const qint64 asientos = cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos"));
    clsCajas cero;
    const qint64 id = grabarComprobanteCaja(ComprobanteCajaPrueba(3).cliente(perez).renglon(caja, 0, 0), &cero);
    ASSERT_NE(id, 0);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos")), asientos);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCajaDetalle WHERE MovCajaId = ?"), {id}), 0);
    EXPECT_EQ(cero.Campos("AsientoId").toLongLong(), 12000002);
}

struct CasoRechazo {
    const char* nombre;
    std::function<void(ComprobanteCajaPrueba&)> preparar;
    const char* mensaje;   // el comienzo del texto del error
    const char* origen;
};

TEST_P(GrabarCajas, LosRechazosNoDejanNadaYElComprobanteSePuedeCorregirYGrabar) {
    const qint64 aplicacion =
        crearFila(QStringLiteral("AplicacionesPago"), QStringLiteral("AplicacionPagoId"), {{"Nro", 1}, {"ClienteId", perez}, {"Tomado", 0}});
    const std::vector<CasoRechazo> casos = {
        {"no balancea", [](ComprobanteCajaPrueba& c) { c.totales(Importe(100), Importe::DesdeTexto("99.99")); },
         "El asiento no balancea", "El asiento no balancea"},
        {"fecha cerrada", [](ComprobanteCajaPrueba& c) { c.fecha(QDate(2023, 12, 20)); }, "La contabilidad esta cerrada al 31/12/2023",
         "Contabilidad Cerrada"},
        {"cuenta que el plan no tiene", [this](ComprobanteCajaPrueba& c) { c.renglon(987654, 50, 0).renglon(ventas, 0, 50); },
         "La cuenta contable 987654 no existe", ""},
        {"renglon con Debe y Haber a la vez",
         [this](ComprobanteCajaPrueba& c) { c.renglon(ventas, 50, 0).renglon(caja, 20, 50); }, "El asiento no balancea",
         "El asiento no balancea"},
        {"renglon con importe y sin cuenta", [](ComprobanteCajaPrueba& c) { c.renglon(QVariant(), 50, 0).renglon(0, 0, 50); },
         "Error en las imputaciones contables", ""},
        {"totales negativos",
         [this](ComprobanteCajaPrueba& c) { c.renglon(caja, -100, 0).renglon(ventas, 0, -100).totales(Importe(-100), Importe(-100)); },
         "El comprobante no puede tener totales negativos", "Debe"},
    };
    const std::vector<qint64> antes = Filas();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ComprobanteCajaPrueba c = Recibo().aplicacion(aplicacion);
        caso.preparar(c);
        clsCajas cajas;
        cargarComprobanteCaja(cajas, c);
        QString origen, texto;
        EXPECT_EQ(NumeroDeError([&] { cajas.grabar(); }, &origen, &texto), Err::Negocio);
        EXPECT_TRUE(texto.startsWith(QLatin1String(caso.mensaje))) << texto.toStdString();
        if (*caso.origen) {
            EXPECT_EQ(origen, QString::fromUtf8(caso.origen));
        }
        EXPECT_EQ(Filas(), antes);
        EXPECT_FALSE(HayTransaccion());
        EXPECT_TRUE(cajas.Campos("MovCajaId").isNull());
    }

    // Corregido (la fecha), el mismo objeto graba: lo cargado quedó entero.
    ComprobanteCajaPrueba c = Recibo().fecha(QDate(2023, 12, 20));
    clsCajas cajas;
    cargarComprobanteCaja(cajas, c);
    EXPECT_EQ(NumeroDeError([&] { cajas.grabar(); }), Err::Negocio);
    cajas.SetCampos("Fecha", Formato::Fecha(Hoy()));
    ASSERT_TRUE(cajas.grabar());
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCajaDetalle")), 3);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos")), 3);
    // Grabado, no se graba otra vez (su asiento quedaría dos veces).
    EXPECT_EQ(NumeroDeError([&] { cajas.grabar(); }), Err::Negocio);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCaja")), 1);

    // En la transacción de la ventana: si algo después lo deshace, el comprobante no quedó y se
    // vuelve a grabar entero, con los números que le tocan entonces.
    clsCajas ventana;
    cargarComprobanteCaja(ventana, Recibo());
    {
        Transaccion t;
        ASSERT_TRUE(ventana.grabar());
        EXPECT_EQ(ventana.Campos("Nro").toLongLong(), 2);
    }
    EXPECT_EQ(Filas()[0], 1);
    ASSERT_TRUE(ventana.grabar());
    EXPECT_EQ(ventana.Campos("Nro").toLongLong(), 2);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCajaDetalle WHERE MovCajaId = ?"), {ventana.Campos("MovCajaId")}), 3);
    EXPECT_EQ(comprobantesCajaIncompletos(3, 1, -1), QStringList());
}

TEST_P(GrabarCajas, ElLimiteDeExtraccionPreguntaFueraDeLaTransaccion) {
    Opciones::Activar(QStringLiteral("InstLimiteExtraccionEfectivo"));
    EjecutarDirecto(QStringLiteral("UPDATE Clientes SET Marca1 = '1000' WHERE ClienteId = ?"), {perez});
    // Órdenes de pago de la parte: 700 en marzo (hasta hoy), las de febrero y las de después no cuentan.
    crearRenglonCtaCte(RenglonCtaCtePrueba(perez).tipo(1).fecha(QDate(2024, 3, 2)).importe(500));
    crearRenglonCtaCte(RenglonCtaCtePrueba(perez).tipo(1).fecha(Hoy()).importe(200));
    crearRenglonCtaCte(RenglonCtaCtePrueba(perez).tipo(1).fecha(QDate(2024, 2, 28)).importe(900));
    crearRenglonCtaCte(RenglonCtaCtePrueba(perez).tipo(2).fecha(QDate(2024, 3, 5)).importe(900));
    const qint64 filasCtaCte = cuantos(QStringLiteral("SELECT COUNT(*) FROM CtaCte"));
    const ComprobanteCajaPrueba orden = ComprobanteCajaPrueba(1).cliente(perez).cuenta(deudores)
                                            .renglon(deudores, 250, 0, QVariant(), QString(), perez).renglon(caja, 0, 250);

    // Dentro del límite: cuánto le queda, y graba.
    ASSERT_NE(grabarComprobanteCaja(orden), 0);
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_EQ(dialogos().Mostrados()[0].texto, QStringLiteral("Al cliente le queda un saldo de extracción por caja de $300.00"));
    EXPECT_FALSE(dialogos().Mostrados()[0].enTransaccion);

    // Pasado el límite: la pregunta; No no graba nada.
    crearRenglonCtaCte(RenglonCtaCtePrueba(perez).tipo(1).fecha(Hoy()).importe(400));
    dialogos().Limpiar();
    const std::vector<qint64> antes = Filas();
    dialogos().ResponderMensaje(Dialogos::RespNo);
    EXPECT_EQ(grabarComprobanteCaja(orden), 0);
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_EQ(dialogos().Mostrados()[0].texto,
              QStringLiteral("El cliente ha superado el limite de extracciones de dinero por caja. Continúa?"));
    EXPECT_FALSE(dialogos().Mostrados()[0].enTransaccion);
    EXPECT_EQ(Filas(), antes);
    // Sí sigue.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    EXPECT_NE(grabarComprobanteCaja(orden), 0);

    // Dentro de la transacción de quien llama no pregunta nada: quien llama preguntó antes.
    dialogos().Limpiar();
    clsCajas cajas;
    cargarComprobanteCaja(cajas, orden);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    ASSERT_TRUE(cajas.ControlarExtraccion());
    {
        Transaccion t;
        ASSERT_TRUE(cajas.grabar());
        t.Commit();
    }
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_FALSE(dialogos().Mostrados()[0].enTransaccion);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM CtaCte")), filasCtaCte + 1);
}

struct CasoNumeracion {
    const char* nombre;
    std::function<void(clsCajas&, ComprobanteCajaPrueba&)> preparar;
    qint64 prefijo, nro, formulario, asiento;
    QVariant rendicion;     // lo que queda en Rendicion
};

TEST_P(GrabarCajas, CadaFormaDeNumerarTomaSusNumerosAlGrabar) {
    // Lo que ya hay: un recibo 7 del prefijo 1 con el formulario 30 y asientos en las secciones 12, 13 y 20.
    crearComprobanteCaja(ComprobanteCajaPrueba(2).nro(7).formulario(30).asiento(12000004).fecha(Hoy()));
    crearComprobanteCaja(ComprobanteCajaPrueba(4).nro(3).asiento(13000002).fecha(Hoy()));
    for (qint64 nro : {12000004, 13000002, 20000009}) grabarAsientoPrueba({{caja, true, Importe(5)}, {ventas, false, Importe(5)}}, Hoy(), nro);
    const std::vector<CasoNumeracion> casos = {
        {"recibo de caja", [](clsCajas&, ComprobanteCajaPrueba&) {}, 1, 8, 31, 12000005, QVariant()},
        {"el formulario escrito mayor queda", [](clsCajas&, ComprobanteCajaPrueba& c) { c.formulario(40); }, 1, 8, 40, 12000005,
         QVariant()},
        {"minuta del mes anterior", [](clsCajas&, ComprobanteCajaPrueba& c) { c.columna("TipoComprobanteId", 4); }, 1, 4, 31, 13000003,
         QVariant()},
        {"cobranza", [](clsCajas& cc, ComprobanteCajaPrueba& c) { cc.blnAplicacion = true; c.rendicion(5); }, 1, 8, 31, 12000005,
         QVariant()},
        {"devengamiento", [](clsCajas& cc, ComprobanteCajaPrueba& c) { cc.contextoGrabacion.seccion = 20; c.rendicion(5); }, 20, 20000010,
         0, 20000010, QVariant()},
        {"asiento unico de caja",
         [](clsCajas&, ComprobanteCajaPrueba&) { Opciones::Activar(QStringLiteral("InstAsientoUnicoCaja")); }, 1, 8, 31, 12000000,
         QVariant()},
        {"asiento unico de minutas",
         [](clsCajas&, ComprobanteCajaPrueba& c) {
             Opciones::Activar(QStringLiteral("InstAsientoUnicoCaja"));
             c.columna("TipoComprobanteId", 4);
         },
         1, 4, 31, 13000000, QVariant()},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Sistema().intSeccion = QStringLiteral("77");
        ComprobanteCajaPrueba c = Recibo().prefijo(9).nro(1).asiento(1);
        clsCajas cajas;
        caso.preparar(cajas, c);
        cargarComprobanteCaja(cajas, c);
        ASSERT_TRUE(cajas.grabar());
        Recordset enc = GetRs(QStringLiteral("SELECT * FROM MovCaja WHERE MovCajaId = ?"), {cajas.Campos("MovCajaId")});
        EXPECT_EQ(enc("Prefijo").toLongLong(), caso.prefijo);
        EXPECT_EQ(enc("Nro").toLongLong(), caso.nro);
        EXPECT_EQ(enc("NroFormulario").toLongLong(), caso.formulario);
        EXPECT_EQ(enc("AsientoId").toLongLong(), caso.asiento);
        EXPECT_EQ(enc("Rendicion").Value(), caso.rendicion);
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos a JOIN MovCajaDetalle d ON d.AsientoId = a.AsientoId "
                                         "WHERE d.MovCajaId = ? AND a.NroAsiento = ?"),
                          {cajas.Campos("MovCajaId"), caso.asiento}),
                  3);
        // La sección que numera los asientos queda como estaba.
        EXPECT_EQ(Sistema().intSeccion, QStringLiteral("77"));
        // Cada caso deja todo como estaba para el siguiente.
        EjecutarDirecto(QStringLiteral("DELETE FROM Asientos WHERE AsientoId IN (SELECT AsientoId FROM MovCajaDetalle WHERE MovCajaId = ?)"),
                        {cajas.Campos("MovCajaId")});
        EjecutarDirecto(QStringLiteral("DELETE FROM MovCajaDetalle WHERE MovCajaId = ?"), {cajas.Campos("MovCajaId")});
        EjecutarDirecto(QStringLiteral("DELETE FROM MovCaja WHERE MovCajaId = ?"), {cajas.Campos("MovCajaId")});
        Opciones::Limpiar();
    }

    // Con InstAsientoUnicoCaja, lo anterior al 29/03/2010 (datos convertidos) conserva sus números.
    fijarCierres({.balance = QDate(2009, 12, 31)});
    Opciones::Activar(QStringLiteral("InstAsientoUnicoCaja"));
    clsCajas viejo;
    ASSERT_NE(grabarComprobanteCaja(Recibo().fecha(QDate(2010, 3, 28)).prefijo(9).nro(77).asiento(12000055).formulario(3), &viejo), 0);
    EXPECT_EQ(viejo.Campos("Prefijo").toLongLong(), 1);
    EXPECT_EQ(viejo.Campos("Nro").toLongLong(), 77);
    EXPECT_EQ(viejo.Campos("AsientoId").toLongLong(), 12000055);
    EXPECT_EQ(viejo.Campos("NroFormulario").toLongLong(), 3);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE NroAsiento = 12000055")), 3);
}

TEST_P(GrabarCajas, LasOpcionesDelEncabezadoYLosRenglonesSinCuenta) {
    Sistema().Usuario = QStringLiteral("MARTA");
    Sistema().UsuarioId = 3;
    Sistema().UsuarioRealId = 8;
    Entorno::SetNombreEquipo([] { return QStringLiteral("CAJA2"); });
    for (const char* o : {"InstUsuarioEnMovimiento", "InstUsuarioRealEnMovimiento", "InstPcEnMovimiento"}) Opciones::Activar(QLatin1String(o));
    Opciones::Activar(QStringLiteral("InstRenglonSinCuenta"), {{QString(), QString::number(ventas)}});
    // El renglón del medio sin cuenta va a la cuenta de la opción; el último sin cuenta se quita; el
    // renglón en 0 con cuenta queda.
    clsCajas cajas;
    ASSERT_NE(grabarComprobanteCaja(ComprobanteCajaPrueba(3)
                                        .cliente(perez)
                                        .renglon(caja, 100, 0)
                                        .renglon(QVariant(), 0, 100)
                                        .renglon(banco, 0, 0)
                                        .renglon(QVariant(), 0, 0),
                                    &cajas),
              0);
    Recordset d = GetRs(QStringLiteral("SELECT CuentaContableId, AsientoId FROM MovCajaDetalle ORDER BY Nro"));
    ASSERT_EQ(d.RecordCount(), 3);
    d.MoveNext();
    EXPECT_EQ(d("CuentaContableId").toLongLong(), ventas);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos")), 3);
    EXPECT_EQ(cajas.Campos("Usuario").toString(), QStringLiteral("MARTA"));
    EXPECT_EQ(cajas.Campos("UsuarioId").toInt(), 8);
    EXPECT_EQ(cajas.Campos("PC").toString(), QStringLiteral("CAJA2-15/03/2024"));
}

TEST_P(GrabarCajas, ElRepartoDeCostosDeFabricaVaConElAsientoDeSuRenglon) {
    Opciones::Activar(QStringLiteral("InstAsientosFabrica"));
    auto reparto = [this](int renglon, const char* debe) { return repartoFabricaPrueba(caja, renglon, QLatin1String(debe)); };
    // Otro puesto grabó un asiento de la sección mientras tanto: el número cambia al grabar.
    grabarAsientoPrueba({{caja, true, Importe(5)}, {ventas, false, Importe(5)}}, Hoy(), 12000001);
    clsCajas cajas;
    cargarComprobanteCaja(cajas, Recibo());
    cajas.contextoGrabacion.fabrica = {reparto(1, "1,000.50"), reparto(1, "200")};
    ASSERT_TRUE(cajas.grabar());
    const QVariant asientoRenglon = ValorConsulta(QStringLiteral("SELECT AsientoId FROM MovCajaDetalle WHERE Nro = 1"));
    Recordset f = GetRs(QStringLiteral("SELECT * FROM AsientosFabrica ORDER BY asientofabricaId"));
    ASSERT_EQ(f.RecordCount(), 2);
    EXPECT_EQ(f("AsientoId").toLongLong(), asientoRenglon.toLongLong());
    EXPECT_EQ(f("NroAsiento").toLongLong(), 12000002);
    EXPECT_EQ(f("CuentaContableId").toLongLong(), caja);
    EXPECT_EQ(f("Codigo1").toInt(), 1);
    EXPECT_EQ(f("Sufijo4Id").toInt(), 23);
    EXPECT_EQ(f("Codigo6").toInt(), 4);
    EXPECT_EQ(f("Debe").toImporte(), Importe::DesdeTexto("1000.5"));

    // Un reparto de un renglón que el comprobante no tiene: nada grabado. Una cobranza no reparte.
    const std::vector<qint64> antes = Filas();
    clsCajas malo;
    cargarComprobanteCaja(malo, Recibo());
    malo.contextoGrabacion.fabrica = {reparto(7, "10")};
    EXPECT_EQ(NumeroDeError([&] { malo.grabar(); }), Err::Negocio);
    EXPECT_EQ(Filas(), antes);
    clsCajas cobranza;
    cobranza.blnAplicacion = true;
    cargarComprobanteCaja(cobranza, Recibo());
    cobranza.contextoGrabacion.fabrica = {reparto(1, "10")};
    ASSERT_TRUE(cobranza.grabar());
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM AsientosFabrica")), 2);
}

} // namespace

ERP_INSTANCIAR_MOTORES(GrabarCajas);

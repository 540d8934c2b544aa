// El libro mayor: las filas que recibe cada diseño (saldo anterior de cada cuenta sobre todas las
// secciones, cuentas pedidas, filtros, disposiciones de las instalaciones), los campos del
// encabezado, la elección del reporte, los dólares y el mayor unificado con la segunda base.
#include "libros_prueba.h"

namespace {

const QDate FebreroDesde(2024, 2, 1), FebreroHasta(2024, 2, 29);
const QStringList ColumnasMayor = {"codigo", "Fecha", "NroAsiento", "Saldo:N", "Debe:N", "Haber:N", "Cliente", "PRECIO:N", "nrocheque"};

class LibroMayor : public PruebaLibros {
protected:
    /// El mayor de febrero de 2024 de la sección 12 sobre dos cuentas con renglones de las
    /// secciones 10 y 12 antes y dentro del período, una cuenta con renglones solo anteriores y
    /// otra solo dentro del período.
    void DiarioDeFebrero() {
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15));
        crearRenglon(RenglonPrueba(caja, QDate(2024, 1, 10), 10000001).debe(1000));
        crearRenglon(RenglonPrueba(caja, QDate(2024, 1, 15), 12000001).haber(300));
        crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 5), 12000003).haber(40).concepto("RETIRO"));
        crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 5), 12000002).debe(200).concepto("COBRANZA").nota("REC 0001-00000010").cliente(perez));
        crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 6), 10000002).debe(50));
        crearRenglon(RenglonPrueba(caja, QDate(2024, 3, 1), 12000009).debe(999));
        crearRenglon(RenglonPrueba(deudores, QDate(2024, 1, 20), 12000001).debe(500));
        const qint64 conCheque = crearRenglon(RenglonPrueba(deudores, QDate(2024, 2, 10), 12000004).haber(200));
        crearMovCaja(12000004, QDate(2024, 2, 10), 2, {{conCheque, QStringLiteral("123456")}});
        crearRenglon(RenglonPrueba(deudores, QDate(2024, 2, 12), 12000005).debe(1000).kilos(500, 0));
        crearRenglon(RenglonPrueba(ventas, QDate(2024, 1, 5), 12000001).haber(800));
        crearRenglon(RenglonPrueba(banco, QDate(2024, 2, 20), 12000006).debe(75));
    }
    /// GetMayorCuentas de febrero con lo que `ajustar` cambie del pedido.
    PedidoReporte Mayor(const std::function<void(clsContabilidad::PedidoMayor&)>& ajustar = {}) {
        return Pedido([&] { ImprimirMayor(ajustar); });
    }
    void ImprimirMayor(const std::function<void(clsContabilidad::PedidoMayor&)>& ajustar = {}) {
        clsContabilidad::PedidoMayor p;
        p.dteDesde = FebreroDesde;
        p.dtehasta = FebreroHasta;
        if (ajustar) ajustar(p);
        clsContabilidad conta;
        conta.GetMayorCuentas(p.dteDesde, p.dtehasta, p.lngCtaContableId, p.blnampliado, p.blnGlobalizado, p.Seccion,
                              p.lngCtaContableId1, p.lngCtaContableId2, p.STRCtaContableId, p.blnCliente, p.blncostos,
                              p.blnOrdenCliente, p.solocobranza, p.intEst, p.intLoteId, p.lbnResumenLote, p.blnDolar);
    }
    qint64 perez = 0;
};

TEST_P(LibroMayor, CadaCuentaEmpiezaDesdeSuSaldoAnteriorDeTodasLasSecciones) {
    DiarioDeFebrero();
    const PedidoReporte p = Mayor([](clsContabilidad::PedidoMayor& m) { m.Seccion = 12; });
    EXPECT_EQ(p.Numero, 61);
    EXPECT_EQ(p.Valor("fldinicio11").value_or(QVariant()).toDate(), FebreroDesde);
    EXPECT_EQ(p.Valor("fldfin11").value_or(QVariant()).toDate(), FebreroHasta);
    EXPECT_FALSE(p.Valor("alta").has_value());
    EXPECT_FALSE(p.Valor("UnidadNeg").has_value());
    // Ventas (solo renglones anteriores) no está; banco (ninguno anterior) empieza en 0; el cheque va
    // con dos blancos; el renglón con kilos lleva su precio por kilo; la sección 10 y marzo no entran.
    EXPECT_EQ(Filas(p.Filas, ColumnasMayor),
              (QStringList{"11010001|05/02/2024|12000002|700.00|200.00|0.00|15-PEREZ JUAN||",
                           "11010001|05/02/2024|12000003|700.00|0.00|40.00|||",
                           "11020001|20/02/2024|12000006|0.00|75.00|0.00|||",
                           "11030001|10/02/2024|12000004|500.00|0.00|200.00|||  123456",
                           "11030001|12/02/2024|12000005|500.00|1000.00|0.00||2.00|"}));
    // La nota sin blancos adelante, o el concepto; y el lote (ninguno) después de " -".
    EXPECT_EQ(Filas(p.Filas, {"Cuenta", "Concepto", "concep", "mes"}).mid(0, 2),
              (QStringList{"CAJA|REC 0001-00000010 -|COBRANZA|2", "CAJA|RETIRO -|RETIRO|2"}));

    // La consulta de una cuenta: sus renglones del período (de toda sección) con el saldo anterior.
    clsContabilidad conta;
    EXPECT_EQ(Filas(conta.GetConsultaMayor(FebreroDesde, FebreroHasta, caja), {"NroAsiento", "Saldo:N", "Debe:N", "Debe_Con:N", "Cliente"}),
              (QStringList{"12000002|700.00|200.00|0.00|15-PEREZ JUAN", "12000003|700.00|0.00|0.00|", "10000002|700.00|50.00|0.00|"}));

    // "alta": 1 agrupando por cliente (aunque también ordene), 2 solo ordenando.
    const struct {
        bool cliente, orden;
        const char* alta;
    } casos[] = {{true, true, "1"}, {true, false, "1"}, {false, true, "2"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.alta);
        const PedidoReporte q = Mayor([&c](clsContabilidad::PedidoMayor& m) {
            m.blnCliente = c.cliente;
            m.blnOrdenCliente = c.orden;
        });
        EXPECT_EQ(q.Valor("alta").value_or(QVariant()).toString(), QLatin1String(c.alta));
    }
}

TEST_P(LibroMayor, LasCuentasPedidasYLosFiltrosDeCostos) {
    DiarioDeFebrero();
    auto cuentas = [](const PedidoReporte& p) {
        QStringList c = Filas(p.Filas, {"codigo"});
        c.removeDuplicates();
        return c;
    };
    // Sin cuenta, todas (las de la sección 10 también, sin sección).
    EXPECT_EQ(cuentas(Mayor()), (QStringList{"11010001", "11020001", "11030001"}));
    EXPECT_EQ(cuentas(Mayor([this](clsContabilidad::PedidoMayor& m) { m.lngCtaContableId = deudores; })), QStringList{"11030001"});
    EXPECT_EQ(cuentas(Mayor([this](clsContabilidad::PedidoMayor& m) {
                  m.STRCtaContableId = QStringLiteral("%1, %2").arg(banco).arg(deudores);
              })),
              (QStringList{"11020001", "11030001"}));
    // El rango compara los códigos como números: "11020001" a "11030001" (sin ceros adelante también).
    EXPECT_EQ(cuentas(Mayor([](clsContabilidad::PedidoMayor& m) {
                  m.lngCtaContableId1 = QStringLiteral("11020001");
                  m.lngCtaContableId2 = QStringLiteral("011030001");
              })),
              (QStringList{"11020001", "11030001"}));

    // Solo cobranzas: los renglones de recibos cuyo renglón de tesorería lleva parte.
    const qint64 cobro = crearRenglon(RenglonPrueba(banco, QDate(2024, 2, 21), 12000010).debe(9));
    crearMovCaja(12000010, QDate(2024, 2, 21), 2, {{cobro, QString(), perez}});
    const qint64 pago = crearRenglon(RenglonPrueba(banco, QDate(2024, 2, 22), 12000011).haber(8));
    crearMovCaja(12000011, QDate(2024, 2, 22), 1, {{pago, QString(), perez}});
    EXPECT_EQ(Filas(Mayor([](clsContabilidad::PedidoMayor& m) { m.solocobranza = true; }).Filas, {"NroAsiento"}),
              QStringList{"12000010"});

    // Un rango sin cuentas o con un extremo vacío no lista nada.
    const struct {
        const char* desde;
        const char* hasta;
    } vacios[] = {{"99000000", "99999999"}, {"11010001", ""}, {"", "11030001"}};
    for (const auto& v : vacios) {
        SCOPED_TRACE(std::string(v.desde) + "-" + v.hasta);
        dialogos().Limpiar();
        EXPECT_TRUE(Pedidos([&] {
                        ImprimirMayor([&v](clsContabilidad::PedidoMayor& m) {
                            m.lngCtaContableId1 = QLatin1String(v.desde);
                            m.lngCtaContableId2 = QLatin1String(v.hasta);
                        });
                    }).empty());
        EXPECT_EQ(dialogos().Textos(), QStringList{"No hay registros para mostrar"});
    }
    // Un extremo que no es un código de cifras '0' a '9' no es un número (antes "١١٠١٠٠٠١" se leía 0 y
    // el rango listaba desde la primera cuenta).
    const struct {
        const char* desde;
        const char* hasta;
        const char* malo;
    } noNumeros[] = {{"١١٠١٠٠٠١", "11030001", "١١٠١٠٠٠١"}, {"11010001", "１１０３０００１", "１１０３０００１"},
                     {"1101000١", "11030001", "1101000١"}, {"11010001", "1103x", "1103x"}};
    for (const auto& n : noNumeros) {
        SCOPED_TRACE(n.malo);
        QString texto;
        EXPECT_EQ(NumeroDeError([&] {
                      ImprimirMayor([&n](clsContabilidad::PedidoMayor& m) {
                          m.lngCtaContableId1 = QString::fromUtf8(n.desde);
                          m.lngCtaContableId2 = QString::fromUtf8(n.hasta);
                      });
                  }, nullptr, &texto),
                  1);
        EXPECT_EQ(texto, QStringLiteral("El código de cuenta \"%1\" del rango no es un número").arg(QString::fromUtf8(n.malo)));
    }

    // Establecimiento y lote: solo sus renglones; el saldo anterior sigue siendo el de toda la cuenta.
    basConexiones::EjecutarDirecto("INSERT INTO AsientosUnidades (UnidadId, Nombre, Baja) VALUES (1, 'CAMPO NORTE', 0)");
    basConexiones::EjecutarDirecto("INSERT INTO AsientosLotes (LoteId, Nombre, UnidadId, Baja) VALUES (7, 'LOTE 7', 1, 0)");
    crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 15), 12000007).debe(10).costos(1, 7).concepto("SEMILLA"));
    crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 16), 12000008).debe(20).costos(1, 8));
    const QStringList columnas = {"codigo", "NroAsiento", "Saldo:N", "Concepto", "nrocheque"};
    EXPECT_EQ(Filas(Mayor([](clsContabilidad::PedidoMayor& m) { m.intEst = 1; }).Filas, columnas),
              (QStringList{"11010001|12000007|700.00|SEMILLA -LOTE 7|LOTE 7", "11010001|12000008|700.00|ASIENTO DE PRUEBA -|"}));
    EXPECT_EQ(Filas(Mayor([](clsContabilidad::PedidoMayor& m) { m.intLoteId = 7; }).Filas, columnas),
              QStringList{"11010001|12000007|700.00|SEMILLA -LOTE 7|LOTE 7"});
    // Con la unidad en la columna del cheque.
    Opciones::Activar("InstMayorUnidadEnCheque");
    EXPECT_EQ(Filas(Mayor([](clsContabilidad::PedidoMayor& m) { m.intLoteId = 7; }).Filas, columnas),
              QStringList{"11010001|12000007|700.00|SEMILLA -LOTE 7|CAMPO NORTE"});
}

TEST_P(LibroMayor, ElReporteQueCorrespondeACadaPedido) {
    DiarioDeFebrero();
    basConexiones::EjecutarDirecto("INSERT INTO AsientosUnidades (UnidadId, Nombre, Baja) VALUES (1, 'CAMPO NORTE', 0)");
    basConexiones::EjecutarDirecto("INSERT INTO AsientosLotes (LoteId, Nombre, UnidadId, Baja) VALUES (7, 'LOTE 7', 1, 0)");
    crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 15), 12000007).debe(10).costos(1, 7));

    // Resumen por establecimiento y lote: el 243 con la unidad y el lote primero.
    const PedidoReporte resumen = Mayor([](clsContabilidad::PedidoMayor& m) { m.lbnResumenLote = true; });
    EXPECT_EQ(resumen.Numero, 243);
    ASSERT_GE(resumen.Filas.FieldCount(), 2);
    EXPECT_EQ(resumen.Filas.Info(0).Name, "Unidad");
    EXPECT_EQ(resumen.Filas.Info(1).Name, "Lote");
    // Sin unidad primero (Null antes en los dos motores), después CAMPO NORTE / LOTE 7.
    EXPECT_EQ(Filas(resumen.Filas, {"Unidad", "Lote", "NroAsiento"}).last(), "CAMPO NORTE|LOTE 7|12000007");
    auto ordenadas = [](QStringList l) {
        std::sort(l.begin(), l.end());
        return l;
    };
    const QStringList codigos = Filas(resumen.Filas, {"codigo"});
    EXPECT_NE(codigos, ordenadas(codigos)) << "la unidad y el lote van antes que la cuenta";
    // Con la cuenta primero: por cuenta y, dentro de ella, la unidad y el lote.
    Opciones::Activar("InstMayorLoteCuentaPrimero");
    const PedidoReporte porCuenta = Mayor([](clsContabilidad::PedidoMayor& m) { m.lbnResumenLote = true; });
    EXPECT_EQ(porCuenta.Numero, 243);
    const QStringList codigosPorCuenta = Filas(porCuenta.Filas, {"codigo"});
    EXPECT_EQ(codigosPorCuenta, ordenadas(codigos));
    QStringList deCaja;
    for (const QString& f : Filas(porCuenta.Filas, {"codigo", "Unidad", "NroAsiento"}))
        if (f.startsWith(QStringLiteral("11010001|"))) deCaja << f;
    ASSERT_FALSE(deCaja.isEmpty());
    EXPECT_EQ(deCaja.last(), "11010001|CAMPO NORTE|12000007");
    Opciones::Limpiar();

    // Ampliado: el 67; por tipo de cuenta, el 67 solo si la primera fila es de kilos o de un contrato.
    EXPECT_EQ(Mayor([](clsContabilidad::PedidoMayor& m) { m.blnampliado = true; }).Numero, 67);
    Opciones::Activar("InstMayorAmpliadoPorTipo");
    const struct {
        const char* tipo;
        int numero;
    } tipos[] = {{"KL$", 67}, {"CON", 67}, {"EFE", 68}, {"", 68}};
    for (const auto& t : tipos) {
        SCOPED_TRACE(t.tipo);
        basConexiones::EjecutarDirecto("UPDATE PlanCuentas SET TrabajaCon = ? WHERE CuentaContableId = ?", {QString::fromLatin1(t.tipo), caja});
        const PedidoReporte a = Mayor([](clsContabilidad::PedidoMayor& m) { m.blnampliado = true; });
        EXPECT_EQ(a.Numero, t.numero);
        // El ampliado no lleva los campos del período.
        EXPECT_FALSE(a.Valor("fldinicio11").has_value());
    }

    // Con la contabilidad de costos, el establecimiento y el lote de la ventana en el encabezado.
    fijarCierres({.balance = QDate(2023, 12, 31), .costos = 1});
    clsContabilidad conta;
    conta.TextoEstablecimiento = QStringLiteral("CAMPO NORTE");
    conta.TextoLote = QStringLiteral("LOTE 7");
    const PedidoReporte costos = Pedido([&] {
        conta.GetMayorCuentas(FebreroDesde, FebreroHasta, 0, false, false, 0, {}, {}, {}, false, false, false, false, 1, 7, false, false);
    });
    EXPECT_EQ(costos.Valor("UnidadNeg").value_or(QVariant()).toString(), "U.Negocio:CAMPO NORTE");
    EXPECT_EQ(costos.Valor("Lote").value_or(QVariant()).toString(), " - Lote:LOTE 7");
}

TEST_P(LibroMayor, SinTablaDeLotesElChequeLlevaLasDosEstrellasYElContrato) {
    DiarioDeFebrero();
    // Un contrato del comprobante de corretaje del mismo asiento y fecha, posterior al cierre.
    const qint64 contrato = crearFila("Contratos", "ContratoId", {{"NroContrato", "C-77"}});
    crearFila("ComprobantesCorredor", "ComprobanteCorredorId",
              {{"ContratoId", contrato}, {"NroAsiento", 12000005}, {"Fecha", QDateTime(QDate(2024, 2, 12), QTime(0, 0))}});
    basConexiones::EjecutarDirecto("DROP TABLE AsientosLotes");
    const PedidoReporte p = Mayor([this](clsContabilidad::PedidoMayor& m) { m.lngCtaContableId = deudores; });
    EXPECT_EQ(Filas(p.Filas, {"NroAsiento", "nrocheque", "Concepto"}),
              (QStringList{"12000004|  123456|ASIENTO DE PRUEBA", "12000005|**C-77|ASIENTO DE PRUEBA"}));
    // Sin contrato: las dos estrellas solas.
    EXPECT_EQ(Filas(Mayor([this](clsContabilidad::PedidoMayor& m) { m.lngCtaContableId = banco; }).Filas, {"nrocheque"}),
              QStringList{"**"});
    // El resumen por lote necesita la tabla: un mensaje claro y nada impreso.
    QString mensaje;
    EXPECT_EQ(NumeroDeError([&] { ImprimirMayor([](clsContabilidad::PedidoMayor& m) { m.lbnResumenLote = true; }); }, nullptr, &mensaje), 1);
    EXPECT_TRUE(mensaje.contains("AsientosLotes")) << mensaje.toStdString();
}

TEST_P(LibroMayor, EnDolaresPorLaCotizacionDelDia) {
    crearCotizacion(QDate(2024, 1, 10), 800);
    crearCotizacion(QDate(2024, 2, 5), 1000);
    crearRenglon(RenglonPrueba(caja, QDate(2024, 1, 10), 12000001).debe(40000));
    crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 5), 12000002).debe(100000));
    crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 5), 12000003).haber(1500));
    const PedidoReporte p = Mayor([](clsContabilidad::PedidoMayor& m) { m.blnDolar = true; });
    EXPECT_EQ(p.Numero, 61);
    // 100.000 / 1.000 = 100.00; 1.500 / 1.000 = 1.50; el saldo anterior también: 40.000 / 800 = 50.00.
    EXPECT_EQ(Filas(p.Filas, {"NroAsiento", "Saldo:N", "Debe:N", "Haber:N"}),
              (QStringList{"12000002|50.00|100.00|0.00", "12000003|50.00|0.00|1.50"}));
    EXPECT_LT(p.Filas.Indice("concep"), 0);
    // Globalizado: un renglón por cuenta, día y sección, con las sumas en dólares.
    const PedidoReporte g = Mayor([](clsContabilidad::PedidoMayor& m) {
        m.blnDolar = true;
        m.blnGlobalizado = true;
    });
    EXPECT_EQ(Filas(g.Filas, {"codigo", "Fecha", "Saldo:N", "Debe:N", "Haber:N"}), QStringList{"11010001|05/02/2024|50.00|100.00|1.50"});

    // Un día sin cotización (o con 0), del listado o del saldo anterior, no imprime nada y se nombra
    // el primero.
    const struct {
        QDate dia;
        const char* venta;   // nullptr: sin cotización
        const char* mensaje;
    } faltas[] = {{QDate(2024, 2, 7), nullptr, "07/02/2024"}, {QDate(2024, 2, 8), "0", "08/02/2024"}, {QDate(2024, 1, 3), nullptr, "03/01/2024"}};
    qint64 nro = 12000010;
    for (const auto& f : faltas) {
        SCOPED_TRACE(f.mensaje);
        const qint64 renglon = crearRenglon(RenglonPrueba(caja, f.dia, ++nro).debe(10));
        if (f.venta) crearCotizacion(f.dia, Importe::DesdeTexto(QLatin1String(f.venta)));
        dialogos().Limpiar();
        QString mensaje;
        EXPECT_TRUE(Pedidos([&] {
                        EXPECT_EQ(NumeroDeError([&] { ImprimirMayor([](clsContabilidad::PedidoMayor& m) { m.blnDolar = true; }); },
                                                nullptr, &mensaje),
                                  1);
                    }).empty());
        EXPECT_EQ(mensaje, QStringLiteral("No hay cotización del dólar para el día ") + QLatin1String(f.mensaje));
        basConexiones::EjecutarDirecto("DELETE FROM Asientos WHERE AsientoId = ?", {renglon});
        if (f.venta) basConexiones::EjecutarDirecto("DELETE FROM Cotizaciones WHERE Fecha = ?", {f.dia});
    }

    // Por la cotización propia de cada renglón: la que es 1 o menos cuenta 0; sin cotizaciones del día.
    Opciones::Activar("InstMayorDolarCotizacionPropia");
    basConexiones::EjecutarDirecto("DELETE FROM Cotizaciones");
    basConexiones::EjecutarDirecto("UPDATE Asientos SET Cotizacion = 200 WHERE NroAsiento = 12000002");
    basConexiones::EjecutarDirecto("UPDATE Asientos SET Cotizacion = 1 WHERE NroAsiento = 12000003");
    basConexiones::EjecutarDirecto("UPDATE Asientos SET Cotizacion = 400 WHERE NroAsiento = 12000001");
    const PedidoReporte propia = Mayor([](clsContabilidad::PedidoMayor& m) { m.blnDolar = true; });
    EXPECT_EQ(Filas(propia.Filas, {"NroAsiento", "Saldo:N", "Debe:N", "Haber:N", "Lote"}),
              (QStringList{"12000002|100.00|500.00|0.00|", "12000003|100.00|0.00|0.00|"}));
}

TEST_P(LibroMayor, ElUnificadoSumaLaSegundaBaseConSusConceptosMarcados) {
    DiarioDeFebrero();
    clsContabilidad conta;
    // Sin la segunda base: el mensaje y nada impreso (una base que ninguna prueba registra).
    Opciones::Activar("InstSegundaBaseFija", {{QString(), "BaseQueNoEsta"}});
    QString mensaje;
    EXPECT_TRUE(Pedidos([&] {
                    EXPECT_EQ(NumeroDeError([&] { conta.GetMayorCuentasUni(FebreroDesde, FebreroHasta, caja, false, false, 0, {}, {},
                                                                           {}, false, false, false, false); },
                                            nullptr, &mensaje),
                              1);
                }).empty());
    EXPECT_EQ(mensaje, "No se encuentra la base de datos basequenoesta");
    Opciones::Apagar("InstSegundaBaseFija");

    // La segunda base, con el mismo plan (los mismos ids) y sus propios renglones.
    const QString negro = QStringLiteral("durirodoriruv");
    basConexiones::RegistrarBase(negro, "empresa");
    for (const char* c : {"11010001", "11020001", "11030001", "41010001"}) crearCuenta(CuentaPrueba(QLatin1String(c)).en(negro));
    crearRenglon(RenglonPrueba(caja, QDate(2024, 1, 2), 12000001).debe(5000).en(negro));
    crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 5), 12000001).haber(30).concepto("PAGO EN NEGRO").en(negro));

    const PedidoReporte p = Pedido([&] {
        conta.GetMayorCuentasUni(FebreroDesde, FebreroHasta, caja, false, false, 12, {}, {}, {}, false, false, false, false);
    });
    EXPECT_EQ(p.Numero, 61);
    EXPECT_EQ(conta.baseNegro, negro);
    EXPECT_EQ(p.Valor("alta").value_or(QVariant()).toInt(), 99);
    EXPECT_EQ(Filas(p.Filas, {"Fecha", "NroAsiento", "Concepto", "Saldo:N", "Debe:N", "Haber:N"}),
              (QStringList{"05/02/2024|12000001|*PAGO EN NEGRO|5000.00|0.00|30.00", "05/02/2024|12000002|REC 0001-00000010|700.00|200.00|0.00",
                           "05/02/2024|12000003|RETIRO|700.00|0.00|40.00"}));
    // La opción elige otra segunda base.
    Opciones::Activar("instBaseUnificadaPropia");
    EXPECT_EQ(clsContabilidad::SegundaBase(), "centralgarvo");
    Opciones::Activar("InstSegundaBaseFija", {{QString(), "OtraBase"}});
    EXPECT_EQ(clsContabilidad::SegundaBase(), "otrabase");
}

TEST_P(LibroMayor, LasDisposicionesDeChequeYClienteOrdenanPorLaParte) {
    DiarioDeFebrero();
    const qint64 gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(3));
    crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 4), 12000011).debe(5).cliente(gomez));
    Opciones::Activar("InstMayorChequeCliente");
    const QStringList columnas = {"codigo", "NroAsiento", "NroCheque", "Concepto", "Cliente", "debeesp:N"};
    // Sin orden de parte: cuenta, fecha y asiento; el concepto tal como está.
    const PedidoReporte p = Mayor([this](clsContabilidad::PedidoMayor& m) { m.STRCtaContableId = QString::number(caja); });
    EXPECT_EQ(Filas(p.Filas, columnas), (QStringList{"11010001|12000011||ASIENTO DE PRUEBA|3-GOMEZ ANA|0.00",
                                                     "11010001|12000002||COBRANZA|15-PEREZ JUAN|0.00",
                                                     "11010001|12000003||RETIRO||0.00", "11010001|10000002||ASIENTO DE PRUEBA||0.00"}));
    // Agrupando por cliente: dentro de la cuenta por número de parte (sin parte primero).
    EXPECT_EQ(Filas(Mayor([this](clsContabilidad::PedidoMayor& m) {
                        m.STRCtaContableId = QString::number(caja);
                        m.blnCliente = true;
                    }).Filas,
                    {"NroAsiento"}),
              (QStringList{"12000003", "10000002", "12000011", "12000002"}));
    // Sin kilos: las columnas de kilos no están.
    Opciones::Apagar("InstMayorChequeCliente");
    Opciones::Activar("InstMayorChequeSinKilos");
    EXPECT_LT(Mayor().Filas.Indice("debeesp"), 0);
}

} // namespace

ERP_INSTANCIAR_MOTORES(LibroMayor);

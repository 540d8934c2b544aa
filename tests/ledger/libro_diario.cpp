// El libro diario: el orden y la forma de los renglones, el libro y la hoja que recibe cada
// reporte, el período vacío, la renumeración, los resúmenes (por cuenta, de un asiento, de una
// sección, de planillas, de un usuario de caja, unificado por mes) y el diario de una rendición.
#include "libros_prueba.h"
#include "core/base/Entorno.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"

namespace {

const QDate Desde(2024, 2, 1), Hasta(2024, 2, 29);
const QStringList ColumnasSumas = {"Cod", "Codigo", "Cuenta", "Debe:N", "Haber:N", "DebeEsp:N", "HaberEsp:N"};

class LibroDiario : public PruebaLibros {
protected:
    void SetUp() override {
        PruebaLibros::SetUp();
        Entorno::SetReloj([] { return QDateTime(QDate(2024, 3, 4), QTime(10, 30)); });
    }
    void TearDown() override {
        Entorno::SetReloj({});
        PruebaLibros::TearDown();
    }
    /// Dos asientos de febrero: el 05000007 del 3 (con un renglón en cero) y el 12000001 del 5, con
    /// dos conceptos y los renglones del haber grabados antes que los del debe; el 12000001 de 2023
    /// (ejercicio cerrado) y un renglón de marzo.
    void DiarioDeFebrero() {
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15));
        ids["venta haber"] = crearRenglon(RenglonPrueba(ventas, QDate(2024, 2, 5), 12000001).haber(100).concepto("VENTA")
                                              .nota("FACTURA A 0001-00000123").cliente(perez).kilos(0, 40));
        ids["venta debe"] = crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 5), 12000001).debe(100).concepto("VENTA").cliente(perez));
        ids["anticipo haber"] = crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 5), 12000001).haber(50).concepto("ANTICIPO"));
        ids["anticipo debe"] =
            crearRenglon(RenglonPrueba(deudores, QDate(2024, 2, 5), 12000001).debe(50).concepto("FC-A 0001-00000077").nota("OTRA NOTA"));
        ids["x debe"] = crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 3), 5000007).debe(10).concepto("X"));
        crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 3), 5000007).concepto("X"));
        ids["x haber"] = crearRenglon(RenglonPrueba(banco, QDate(2024, 2, 3), 5000007).haber(10).concepto("X"));
        crearRenglon(RenglonPrueba(ventas, QDate(2023, 6, 1), 12000001).haber(999));
        crearRenglon(RenglonPrueba(caja, QDate(2024, 3, 1), 12000002).debe(7));
    }
    void Parametro(const QString& columna, const QVariant& valor) {
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Parametros SET %1 = ?").arg(columna), {valor});
        Sistema().AbrirRs();
    }
    Recordset Resumen(qint64 seccion, qint64& asiento, int usuario = 0, const QString& planillas = QString()) {
        clsContabilidad conta;
        return conta.FilasDiarioResumido(Desde, Hasta, seccion, asiento, usuario, planillas);
    }
    qint64 perez = 0;
    QMap<QString, qint64> ids;
};

TEST_P(LibroDiario, DentroDeCadaAsientoElHaberSigueAlDebeDeSuConceptoYVaCorrido) {
    DiarioDeFebrero();
    const PedidoReporte p = Pedido([] { clsContabilidad().GetLibroDiario(Desde, Hasta, 0, 3, 120, 0, QStringLiteral("2024")); });
    EXPECT_EQ(p.Numero, 63);
    EXPECT_EQ(Filas(p.Filas, {"Codigo", "Cuenta", "NroAsiento", "Fecha", "Debe:N", "Haber:N", "Kilos:N"}),
              (QStringList{"11010001|CAJA|05000007|03/02/2024|10.00|0.00|0.00",
                           "11010001|CAJA|05000007|03/02/2024|0.00|0.00|0.00",
                           "    11020001|   BANCO NACION|05000007|03/02/2024|0.00|10.00|0.00",
                           "    11010001|   CAJA|12000001|05/02/2024|0.00|50.00|0.00",
                           "11030001|DEUDORES POR VENTAS|12000001|05/02/2024|50.00|0.00|0.00",
                           "11010001|CAJA|12000001|05/02/2024|100.00|0.00|0.00",
                           "    41010001|   VENTAS|12000001|05/02/2024|0.00|100.00|40.00"}));
    // El detalle: el concepto de una factura o sin nota, si no la nota; el encabezado del asiento: la
    // nota (o el concepto), el concepto y la parte; la parte con su número de cuenta a la derecha.
    Recordset f = p.Filas;
    EXPECT_EQ(Filas(f, {"asientoid", "NotaExplicativa", "asiento", "Cliente"}).mid(3),
              (QStringList{QStringLiteral("%1|ANTICIPO|ANTICIPO ANTICIPO|").arg(ids["anticipo haber"]),
                           QStringLiteral("%1|FC-A 0001-00000077|OTRA NOTA FC-A 0001-00000077|").arg(ids["anticipo debe"]),
                           QStringLiteral("%1|VENTA|VENTA VENTA PEREZ JUAN|        15-PEREZ JUAN").arg(ids["venta debe"]),
                           QStringLiteral("%1|FACTURA A 0001-00000123|FACTURA A 0001-00000123 VENTA PEREZ JUAN|        15-PEREZ JUAN")
                               .arg(ids["venta haber"])}));
    // El libro (lngFolio) y la primera hoja (lngdiario); "alta" solo al renumerar.
    EXPECT_EQ(p.Valor("FLDDIARIO").value_or(QVariant()).toLongLong(), 3);
    EXPECT_EQ(p.Valor("FLDHOJA").value_or(QVariant()).toLongLong(), 120);
    EXPECT_EQ(p.Valor("FLDEjercicio").value_or(QVariant()).toString(), "2024");
    EXPECT_FALSE(p.Valor("alta").has_value());
    const PedidoReporte r = Pedido([] { clsContabilidad().GetLibroDiario(Desde, Hasta, 0, 3, 120, 500, QStringLiteral("2024")); });
    EXPECT_EQ(r.Valor("alta").value_or(QVariant()).toLongLong(), 500);

    // Sin renglones en cero.
    Opciones::Activar("InstDiarioSinLineasCero");
    const PedidoReporte sinCeros = Pedido([] { clsContabilidad().GetLibroDiario(Desde, Hasta, 0, 3, 120, 0, QString()); });
    EXPECT_EQ(sinCeros.Filas.RecordCount(), 6);

    // Un período vacío: el 70 con el libro y la hoja, sin mensaje.
    dialogos().Limpiar();
    const PedidoReporte vacio = Pedido([] { clsContabilidad().GetLibroDiario(QDate(2024, 4, 1), QDate(2024, 4, 30), 0, 3, 120, 9, "2024"); });
    EXPECT_EQ(vacio.Numero, 70);
    EXPECT_TRUE(vacio.Filas.IsNothing() || vacio.Filas.RecordCount() == 0);
    EXPECT_EQ(vacio.Valor("FLDDIARIO").value_or(QVariant()).toLongLong(), 3);
    EXPECT_EQ(vacio.Valor("FLDHOJA").value_or(QVariant()).toLongLong(), 120);
    EXPECT_FALSE(vacio.Valor("alta").has_value());
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

TEST_P(LibroDiario, LasDisposicionesDelDiarioDeLasInstalaciones) {
    DiarioDeFebrero();
    // Simple: sin sangría, la nota o el concepto, la parte con seis cifras; por fecha, asiento y renglón.
    Opciones::Activar("InstDiarioSimple");
    const PedidoReporte simple = Pedido([] { clsContabilidad().GetLibroDiario(Desde, Hasta, 0, 1, 1, 0, QString()); });
    EXPECT_EQ(Filas(simple.Filas, {"Codigo", "NotaExplicativa", "Cliente"}).mid(3),
              (QStringList{"41010001|FACTURA A 0001-00000123|000015", "11010001||000015", "11010001||", "11030001|OTRA NOTA|"}));
    Opciones::Apagar("InstDiarioSimple");

    // Las secciones 10 a 21 resumidas por día, cuenta y concepto; las demás renglón por renglón.
    crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 5), 12000002).debe(25).concepto("VENTA"));
    Opciones::Activar("InstDiarioSeccionesResumidas");
    const PedidoReporte resumidas = Pedido([] { clsContabilidad().GetLibroDiario(Desde, Hasta, 0, 1, 1, 0, QString()); });
    EXPECT_EQ(Filas(resumidas.Filas, {"Codigo", "NroAsiento", "Concepto", "Debe:N", "Haber:N", "Kilos:N", "asiento", "asientoid"}),
              (QStringList{"11010001|05000007|X|10.00|0.00|0.00|X|" + QString::number(ids["x debe"]),
                           "    11020001|05000007|X|0.00|10.00|0.00|X|" + QString::number(ids["x haber"]),
                           "    11010001|12000000|ANTICIPO|0.00|50.00|0.00|12|0",
                           "11030001|12000000|FC-A 0001-00000077|50.00|0.00|0.00|12|0",
                           "11010001|12000000|VENTA|125.00|0.00|0.00|12|0",
                           "    41010001|12000000|VENTA|0.00|100.00|40.00|12|0"}));
}

TEST_P(LibroDiario, ElResumenPorCuentaDeUnPeriodoDeUnaSeccionODeUnAsiento) {
    DiarioDeFebrero();
    qint64 asiento = 0;
    const PedidoReporte p = Pedido([&] {
        clsContabilidad().GetLibroDiarioResumido(Desde, Hasta, 0, asiento, "TODAS", 0, false, QString(), 120, 3, 2024);
    });
    EXPECT_EQ(p.Numero, 64);
    EXPECT_EQ(Filas(p.Filas, ColumnasSumas),
              (QStringList{"11010001|0001-11010001|CAJA|110.00|50.00|0.00|0.00", "11020001|0002-11020001|BANCO NACION|0.00|10.00|0.00|0.00",
                           "11030001|0003-11030001|DEUDORES POR VENTAS|50.00|0.00|0.00|0.00",
                           "41010001|0004-41010001|VENTAS|0.00|100.00|0.00|40.00"}));
    // Acá lngFolio es la hoja y lngdiario el libro: los mismos campos que en el diario.
    EXPECT_EQ(p.Valor("FLDDIARIO").value_or(QVariant()).toLongLong(), 3);
    EXPECT_EQ(p.Valor("fldhoja").value_or(QVariant()).toLongLong(), 120);
    EXPECT_EQ(p.Valor("FLDINICIO").value_or(QVariant()).toDate(), Desde);
    EXPECT_EQ(p.Valor("FLDFIN").value_or(QVariant()).toDate(), Hasta);
    EXPECT_EQ(p.Valor("FLDFECHA").value_or(QVariant()).toDate(), QDate(2024, 3, 4));
    EXPECT_EQ(p.Valor("FLDSeccion1").value_or(QVariant()).toString(), "TODAS");
    EXPECT_EQ(p.Valor("FLDEjercicio").value_or(QVariant()).toLongLong(), 2024);
    // El resumido en una línea (76) y, por fecha, el de caja (65) con una fila por día y cuenta.
    EXPECT_EQ(Pedido([&] { clsContabilidad().GetLibroDiarioResumido(Desde, Hasta, 0, asiento, "", 0, true, "", 1, 1, 2024); }).Numero, 76);
    Opciones::Activar("InstDiarioResumidoPorFecha");
    const PedidoReporte porFecha =
        Pedido([&] { clsContabilidad().GetLibroDiarioResumido(Desde, Hasta, 0, asiento, "", 0, true, "", 1, 1, 2024); });
    EXPECT_EQ(porFecha.Numero, 65);
    EXPECT_EQ(Filas(porFecha.Filas, {"Fecha", "Codigo", "Debe:N"}).mid(0, 3),
              (QStringList{"03/02/2024|11010001|10.00", "03/02/2024|11020001|0.00", "05/02/2024|11010001|100.00"}));
    Opciones::Apagar("InstDiarioResumidoPorFecha");
    Opciones::Activar("InstDiarioResumidoMensual");
    EXPECT_EQ(Filas(Resumen(0, asiento), {"semana", "Cod"}).first(), "202402|11010001");
    Opciones::Apagar("InstDiarioResumidoMensual");

    // Una sección: solo sus asientos del período.
    EXPECT_EQ(Filas(Resumen(5, asiento), {"Cod", "Debe:N", "Haber:N"}), (QStringList{"11010001|10.00|0.00", "11020001|0.00|10.00"}));
    // Un asiento: solo sus renglones del ejercicio abierto (no el 12000001 de 2023), sea cual sea el período.
    asiento = 12000001;
    clsContabilidad conta;
    EXPECT_EQ(Filas(conta.FilasDiarioResumido(QDate(2020, 1, 1), QDate(2020, 1, 2), 0, asiento, 0, QString()), {"Cod", "Haber:N"}),
              (QStringList{"11010001|50.00", "11030001|0.00", "41010001|100.00"}));
    // Sin nada: el mensaje.
    dialogos().Limpiar();
    asiento = 99000001;
    EXPECT_TRUE(Pedidos([&] { conta.GetLibroDiarioResumido(Desde, Hasta, 0, asiento, "", 0, false, "", 1, 1, 2024); }).empty());
    EXPECT_EQ(dialogos().Textos(), QStringList{"No hay registros para mostrar"});
}

TEST_P(LibroDiario, LasPlanillasYElUsuarioDeCajaEligenLosAsientos) {
    DiarioDeFebrero();
    // Planillas: los asientos de las facturas, notas y remitos de esas planillas en la sección.
    Opciones::Activar("optSheetReconciliation");
    auto factura = [](const char* tipo, qint64 numero, qint64 planilla, qint64 asiento) {
        crearFila("CabFac", "numero_c", {{"tipooo_c", QLatin1String(tipo)}, {"letraa_c", "A"}, {"sucurs_c", 1}, {"numero_c", numero},
                                         {"planillaid_c", planilla}, {"asient_c", asiento}});
    };
    factura("FC", 1, 12, 12000001);
    factura("RE", 2, 15, 5000007);    // un recibo no cuenta
    factura("fc", 3, 15, 12000002);   // de marzo: fuera del período
    qint64 asiento = 0;
    EXPECT_EQ(Filas(Resumen(12, asiento, 0, QStringLiteral(" 12, 15")), {"Cod", "Debe:N", "Haber:N"}),
              (QStringList{"11010001|100.00|50.00", "11030001|50.00|0.00", "41010001|0.00|100.00"}));
    EXPECT_EQ(asiento, 1);
    // Una lista que no es de números enteros no imprime nada.
    for (const char* mal : {"12,x", "12,,15", "12.5", "doce"}) {
        SCOPED_TRACE(mal);
        qint64 a = 0;
        QString mensaje;
        EXPECT_TRUE(Pedidos([&] {
                        EXPECT_EQ(NumeroDeError([&] { clsContabilidad().GetLibroDiarioResumido(Desde, Hasta, 12, a, "", 0, false,
                                                                                               QLatin1String(mal), 1, 1, 2024); },
                                                nullptr, &mensaje),
                                  1);
                    }).empty());
        EXPECT_EQ(mensaje, "Los números de planilla deben ser números enteros separados por comas");
    }
    Opciones::Limpiar();

    // Usuario de caja (con la sección de la caja): solo los renglones de sus comprobantes.
    Opciones::Activar("InstFiltroUsuarioCaja");
    Parametro("CajaPrefijoAsiento", 12000000);
    crearMovCaja(12000001, QDate(2024, 2, 5), 2, {{ids["venta debe"]}, {ids["venta haber"]}}, QVariant(), 4);
    asiento = 0;
    EXPECT_EQ(Filas(Resumen(12, asiento, 4), {"Cod", "Debe:N", "Haber:N"}), (QStringList{"11010001|100.00|0.00", "41010001|0.00|100.00"}));
    // De un solo asiento también.
    asiento = 12000001;
    EXPECT_EQ(Resumen(12, asiento, 4).RecordCount(), 2);
    // Un usuario sin renglones en la selección: nada que mostrar (no el resumen de toda la sección).
    asiento = 0;
    dialogos().Limpiar();
    EXPECT_TRUE(Pedidos([&] { clsContabilidad().GetLibroDiarioResumido(Desde, Hasta, 12, asiento, "", 9, false, "", 1, 1, 2024); }).empty());
    EXPECT_EQ(dialogos().Textos(), QStringList{"No hay registros para mostrar"});
    // Otra sección que la de la caja: sin filtro de usuario.
    EXPECT_EQ(Resumen(5, asiento, 9).RecordCount(), 2);
}

TEST_P(LibroDiario, ElResumenUnificadoVaMesPorMesEnOrdenDeCalendario) {
    const QString negro = QStringLiteral("durirodoriruv");
    basConexiones::RegistrarBase(negro, "empresa");
    for (const char* c : {"11010001", "11020001", "11030001", "41010001"}) crearCuenta(CuentaPrueba(QLatin1String(c)).en(negro));
    crearRenglon(RenglonPrueba(caja, QDate(2023, 10, 15), 12000001).debe(1));
    crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 5), 12000002).debe(2));
    crearRenglon(RenglonPrueba(ventas, QDate(2024, 2, 6), 12000003).haber(3));
    crearRenglon(RenglonPrueba(caja, QDate(2023, 9, 30), 12000004).debe(99));   // fuera del período
    crearRenglon(RenglonPrueba(caja, QDate(2023, 11, 20), 12000001).debe(4).en(negro));
    crearRenglon(RenglonPrueba(caja, QDate(2023, 12, 1), 12000002).debe(5).en(negro));
    crearRenglon(RenglonPrueba(caja, QDate(2024, 1, 10), 12000003).debe(6).en(negro));
    crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 7), 12000004).debe(7).en(negro));
    crearRenglon(RenglonPrueba(caja, QDate(2024, 3, 31), 12000005).debe(8).en(negro));
    qint64 asiento = 0;
    const PedidoReporte p = Pedido([&] {
        clsContabilidad().GetLibroDiarioResumidoUni(QDate(2023, 10, 1), QDate(2024, 3, 31), 0, asiento, "", 0, false, "", 7, 2, 2024);
    });
    EXPECT_EQ(p.Numero, 64);
    EXPECT_EQ(Filas(p.Filas, {"Fecha", "Cod", "Debe:N", "Haber:N"}),
              (QStringList{"01/10/2023|11010001|1.00|0.00", "01/11/2023|11010001|4.00|0.00", "01/12/2023|11010001|5.00|0.00",
                           "01/1/2024|11010001|6.00|0.00", "01/2/2024|11010001|2.00|0.00", "01/2/2024|11010001|7.00|0.00",
                           "01/2/2024|41010001|0.00|3.00", "01/3/2024|11010001|8.00|0.00"}));
    EXPECT_EQ(p.Valor("FLDD").value_or(QVariant()).toDate(), QDate(2023, 10, 1));
    EXPECT_EQ(p.Valor("FLDH").value_or(QVariant()).toDate(), QDate(2024, 3, 31));
    EXPECT_EQ(p.Valor("FLDDIARIO").value_or(QVariant()).toLongLong(), 2);
    EXPECT_EQ(p.Valor("fldhoja").value_or(QVariant()).toLongLong(), 7);
}

TEST_P(LibroDiario, ElDiarioDeUnaRendicionDeCaja) {
    DiarioDeFebrero();
    crearFila("CodigosDetalle", "CodigoDetalleId", {{"CodigoDetalleId", 150}, {"Codigo", "88"}, {"Nombre", "COBRANZAS"}});
    crearMovCaja(12000001, QDate(2024, 2, 5), 2, {{ids["venta debe"], QString(), 0, 150}, {ids["venta haber"]}}, 5);
    crearMovCaja(5000007, QDate(2024, 2, 3), 3, {}, QVariant());
    Parametro("CajaRendicion", 7);
    const PedidoReporte p = Pedido([] { clsContabilidad().GetLibroDiarioFianciero(5, QDate(2024, 2, 5)); });
    EXPECT_EQ(p.Numero, 65);
    // Todos los renglones de los asientos de la rendición, por cuenta y código de detalle.
    EXPECT_EQ(Filas(p.Filas, {"Cod", "Codigo", "Detalle", "Debe:N", "Haber:N"}),
              (QStringList{"11010001|0001-11010001||0.00|50.00", "11010001|0001-11010001|88-COBRANZAS|100.00|0.00",
                           "11030001|0003-11030001||50.00|0.00", "41010001|0004-41010001||0.00|100.00"}));
    EXPECT_EQ(p.Valor("FldRendicion").value_or(QVariant()).toLongLong(), 7);
    EXPECT_EQ(p.Valor("FldFechaRendicion").value_or(QVariant()).toDate(), QDate(2024, 3, 4));
    // Sin rendición: los comprobantes que no tienen.
    EXPECT_EQ(Filas(clsContabilidad().FilasDiarioFinanciero(0, QDate()), {"Cod"}), (QStringList{"11010001", "11020001"}));
    // Una caja sin rendiciones: los comprobantes del día.
    Parametro("CajaRendicion", 99999999);
    EXPECT_EQ(Filas(clsContabilidad().FilasDiarioFinanciero(5, QDate(2024, 2, 3)), {"Cod"}), (QStringList{"11010001", "11020001"}));
    EXPECT_EQ(clsContabilidad().FilasDiarioFinanciero(5, QDate(2024, 2, 4)).RecordCount(), 0);
}

} // namespace

ERP_INSTANCIAR_MOTORES(LibroDiario);

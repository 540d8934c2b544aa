// Los balances de fábrica: el reparto de los renglones por unidad de negocio, clase, producto y
// localización, con el mes de la fecha y el acumulado; los kilos una vez por fila de reparto; el
// reporte y el título de cada uno; las palabras de la caja de comandos.
#include "balances_prueba.h"
#include "ExportadoPrueba.h"
#include "core/base/Entorno.h"
#include "core/datos/basFunciones.h"
#include "core/principal/Palabras.h"

namespace {

class BalanceFabrica : public PruebaBalances {
protected:
    void SetUp() override {
        PruebaBalances::SetUp();
        using basConexiones::EjecutarDirecto;
        EjecutarDirecto(QStringLiteral("INSERT INTO UnidadesNegocio (UnidadNegocioId, Nombre) VALUES (1, 'ACOPIO'), (2, 'INSUMOS')"));
        EjecutarDirecto(QStringLiteral(
            "INSERT INTO SufijosIngEgr (SufijoIngEgrId, Codigo, Nombre, UnidadNegocio, Agrupa, Producto) VALUES "
            "(1, 'VAI', 'VENTAS DE ACOPIO I', 1, 'OTROS', 'ACOPIO'), (2, 'CAE', 'COMPRAS DE ACOPIO E ', 1, 'OTROS', 'ACOPIO'), "
            "(3, 'SJ', 'SOJA', 1, 'OLEAGINOSAS', 'SOJA'), (4, 'MZ', 'MAIZ', 1, 'OTROS', 'MAIZ'), (6, 'VII', 'VENTAS DE INSUMOS I', 2, 'OTROS', "
            "'INSUMOS')"));
        EjecutarDirecto(QStringLiteral("INSERT INTO Sufijos (SufijoId, Codigo, Nombre) VALUES (1, '01', 'PLANTA CENTRAL'), (2, '02', 'PLANTA NORTE'), "
                                       "(3, 'MI', 'MERCADO INTERNO')"));
        Cuenta("04020100", "VENTAS DE CEREALES", 3);
        Hija("04020101", "VENTA DE SOJA", "04020100", "0104");
        Cuenta("05020100", "COMPRAS DE CEREALES", 3);
        Hija("05020101", "COMPRA DE CEREALES", "05020100", "0105");
        const qint64 venta = Linea("04020101", Dia(2024, 3, 9), 0, 2800, 0, 7000);
        const qint64 compra = Linea("05020101", Dia(2024, 3, 2), 6000, 0, 21000, 0);
        const qint64 anterior = Linea("04020101", Dia(2024, 2, 10), 0, 1000, 0, 2000);
        const qint64 insumos = Linea("04020101", Dia(2024, 3, 5), 0, 100, 0, 0);
        Linea("04020101", Dia(2024, 4, 1), 0, 5000, 0, 9000);   // después de la fecha: afuera
        // La venta repartida en dos localizaciones: sus kilos cuentan una vez por fila.
        Reparto(venta, "04020101", 1, 3, 1, 0, 2000);
        Reparto(venta, "04020101", 1, 3, 2, 0, 800);
        Reparto(compra, "05020101", 2, 4, 1, 6000, 0);
        Reparto(anterior, "04020101", 1, 3, 1, 0, 1000);
        Reparto(insumos, "04020101", 6, 3, 1, 0, 100);
        Reparto(Linea("04020101", Dia(2024, 4, 1), 0, 1, 0, 0), "04020101", 1, 3, 1, 0, 1);
    }
    void Hija(const QString& codigo, const QString& nombre, const QString& imputa, const QString& caja) {
        CuentaPrueba c(codigo, nombre);
        c.nivel(4).imputa(imputa).caja(caja);
        ids[codigo] = crearCuenta(c);
    }
    qint64 Linea(const QString& codigo, const QDateTime& fecha, int debe, int haber, int kgDebe, int kgHaber) {
        RenglonPrueba r(ids.value(codigo), fecha.date(), 12000001);
        r.columna(QStringLiteral("Fecha"), fecha).codigo(codigo).debe(Importe(debe)).haber(Importe(haber)).kilos(Importe(kgDebe), Importe(kgHaber));
        return crearRenglon(r);
    }
    void Reparto(qint64 asiento, const QString& codigo, int clase, int producto, int localizacion, int debe, int haber) {
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO AsientosFabrica (AsientoId, CuentaContableId, SufijoIngEgr1Id, SufijoIngEgr2Id, "
                                                      "Sufijo1Id, Sufijo2Id, Sufijo3Id, Sufijo4Id, Debe, Haber) VALUES (?, ?, ?, ?, ?, 3, 3, 3, ?, ?)"),
                                       {asiento, ids.value(codigo), clase, producto, localizacion, QVariant::fromValue(Importe(debe)),
                                        QVariant::fromValue(Importe(haber))});
    }
    void CuentasFijas() {
        Opciones::Activar(QStringLiteral("instCuentasFabrica"),
                          {{QStringLiteral("Ventas"), QString::number(ids.value("04020101"))},
                           {QStringLiteral("Compras"), QString::number(ids.value("05020101"))}});
    }
    static QDate Hasta() { return QDate(2024, 3, 31); }
    static QStringList Fabrica(const Recordset& r) {
        return FilasTexto(r, {"UNID", "UN", "Codigo", "UnidadNegocio", "cuenta", "Concepto", "Debe:N", "haber:N", "saldo:N", "Importe:N", "importekg:N"});
    }
    // El único pedido de impresión de `f`.
    static PedidoReporte Pedido(const std::function<void()>& f) {
        const auto pedidos = Pedidos(f);
        EXPECT_EQ(pedidos.size(), 1u);
        return pedidos.empty() ? PedidoReporte() : pedidos[0];
    }
};

TEST_P(BalanceFabrica, CadaUnidadYClaseConSusCuentasYLaQueAgrupa) {
    Entorno::SetReloj([] { return QDateTime(QDate(2024, 4, 2), QTime(9, 15)); });
    const PedidoReporte p = Pedido([] { clsContabilidad().GetBalanceFabrica(Hasta(), 0, false, false); });
    EXPECT_EQ(p.Numero, 75);
    EXPECT_EQ(Fabrica(p.Filas),
              (QStringList{"1|ACOPIO|1|Ingresos|04020100|VENTAS DE CEREALES|0.00|2800.00|-2800.00|-3800.00|-16000.00",
                           "1|ACOPIO|1|Ingresos|04020101-0104|     VENTA DE SOJA|0.00|2800.00|-2800.00|-3800.00|-16000.00",
                           "1|ACOPIO|2|Egresos|05020100|COMPRAS DE CEREALES|6000.00|0.00|6000.00|6000.00|21000.00",
                           "1|ACOPIO|2|Egresos|05020101-0105|     COMPRA DE CEREALES|6000.00|0.00|6000.00|6000.00|21000.00",
                           "2|INSUMOS|6|Ingresos|04020100|VENTAS DE CEREALES|0.00|100.00|-100.00|-100.00|0.00",
                           "2|INSUMOS|6|Ingresos|04020101-0104|     VENTA DE SOJA|0.00|100.00|-100.00|-100.00|0.00"}));
    EXPECT_EQ(p.Valor("flddesde").value_or(QVariant()).toDate(), Hasta());
    std::vector<std::pair<QString, QVariant>> campos = {{"flddesde", Hasta()}};
    EXPECT_EQ(ExportadoTxt(carpeta(), 75, p.Filas, campos), PruebaReportes::TextoEsperado(QStringLiteral("tests/balances/esperados/75.txt")));

    // Una unidad: solo las clases de esa unidad.
    const PedidoReporte insumos = Pedido([] { clsContabilidad().GetBalanceFabrica(Hasta(), 2, false, false); });
    EXPECT_EQ(Fabrica(insumos.Filas).size(), 2);
    for (const QString& f : Fabrica(insumos.Filas)) EXPECT_TRUE(f.startsWith("2|INSUMOS|")) << f.toStdString();
}

TEST_P(BalanceFabrica, VentasOComprasSonLasCuentasFijasDeLaInstalacion) {
    CuentasFijas();
    const PedidoReporte v = Pedido([] { clsContabilidad().GetBalanceFabrica(Hasta(), 0, true, false); });
    EXPECT_EQ(v.Numero, 84);
    EXPECT_EQ(v.Valor("lblnombrebalance").value_or(QVariant()).toString(), "Ventas por Unidad de Negocio Segun Comprador");
    EXPECT_EQ(Fabrica(v.Filas), (QStringList{"1|ACOPIO|1|Ingresos|04020101-0104|     VENTA DE SOJA|0.00|2800.00|-2800.00|-3800.00|-16000.00",
                                             "2|INSUMOS|6|Ingresos|04020101-0104|     VENTA DE SOJA|0.00|100.00|-100.00|-100.00|0.00"}));
    const PedidoReporte c = Pedido([] { clsContabilidad().GetBalanceFabrica(Hasta(), 0, false, true); });
    EXPECT_EQ(c.Valor("lblnombrebalance").value_or(QVariant()).toString(), "Compras por Unidad de Negocio Segun Vendedor");
    EXPECT_EQ(Fabrica(c.Filas).size(), 1);
    // Las dos listas se excluyen: ninguna fila.
    dialogos().Limpiar();
    EXPECT_TRUE(Pedidos([] { clsContabilidad().GetBalanceFabrica(Hasta(), 0, true, true); }).empty());
    EXPECT_EQ(dialogos().Textos(), QStringList{"No hay registros para mostrar"});
}

TEST_P(BalanceFabrica, ElReporteYElTituloDeCadaUno) {
    CuentasFijas();
    struct Caso {
        const char* nombre;
        std::function<void()> balance;
        int reporte;
        const char* campoTitulo;
        QString titulo;   // vacío: sin título
    };
    clsContabilidad k;
    const std::vector<Caso> casos = {
        {"producto", [&] { k.GetBalanceFabricaPrducto(Hasta(), 0, false, false, false, QString()); }, 80, "", ""},
        {"agrupado", [&] { k.GetBalanceFabricaPrducto(Hasta(), 0, true, false, false, QString()); }, 81, "", ""},
        {"localización", [&] { k.GetBalanceFabricaLocalizacion(Hasta(), 0, false); }, 82, "", ""},
        {"ingresos y egresos", [&] { k.GetBalanceIngEgrProducto(Hasta(), 0, true); }, 83, "", ""},
        {"compras según IVA", [&] { k.GetBalanceFabricaLocalizacionGeneral(Hasta(), 0, true, false, false, true); }, 85, "lbltitulobalance",
         "Compras por Unidad de Negocio Segun IVA"},
        {"compras por localización", [&] { k.GetBalanceFabricaLocalizacionGeneral(Hasta(), 0, false, false, false, true); }, 85,
         "lbltitulobalance", "Compras por Unidad de Negocio Segun Localización"},
        {"ventas según mercado", [&] { k.GetBalanceFabricaLocalizacionGeneral(Hasta(), 0, false, true, false, false); }, 85, "lbltitulobalance",
         "Ventas por Unidad de Negocio Segun Mercado"},
        {"ventas por localización", [&] { k.GetBalanceFabricaLocalizacionGeneral(Hasta(), 0, false, false, false, false); }, 85,
         "lbltitulobalance", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const PedidoReporte p = Pedido(c.balance);
        EXPECT_EQ(p.Numero, c.reporte);
        if (*c.campoTitulo) {
            EXPECT_EQ(p.Valor(c.campoTitulo).value_or(QVariant()).toString(), c.titulo);
        }
        ASSERT_GT(p.Filas.RecordCount(), 0);
        // Cada diseño se carga de RPT/ y encuentra sus campos: el impreso trae la empresa y la fecha.
        const QStringList txt = ExportadoTxt(carpeta(), c.reporte, p.Filas, {{"flddesde", Hasta()}});
        EXPECT_TRUE(txt.join('\n').contains("31/03/2024")) << txt.join('\n').toStdString();
    }
}

TEST_P(BalanceFabrica, ProductoYLocalizacionConElMesYLosKilosPorFila) {
    Entorno::SetReloj([] { return QDateTime(QDate(2024, 4, 2), QTime(9, 15)); });
    const PedidoReporte p = Pedido([] { clsContabilidad().GetBalanceFabricaLocalizacion(Hasta(), 1, false); });
    EXPECT_EQ(FilasTexto(p.Filas, {"Un", "Producto", "Localizacion", "cuenta", "Debe:N", "Haber:N", "saldo:N", "saldoesp:N", "importe:N", "Kilos:N"}),
              (QStringList{"1Ingresos-ACOPIO 04020100-VENTAS DE CEREALES|OLEAGINOSAS|PLANTA CENTRAL|04020101-0104|0.00|2000.00|-2000.00|-7000.00|"
                           "-3000.00|-9000.00",
                           "1Ingresos-ACOPIO 04020100-VENTAS DE CEREALES|OLEAGINOSAS|PLANTA NORTE|04020101-0104|0.00|800.00|-800.00|-7000.00|"
                           "-800.00|-7000.00",
                           "2Egresos-ACOPIO 05020100-COMPRAS DE CEREALES|MZ-MAIZ|PLANTA CENTRAL|05020101-0105|6000.00|0.00|6000.00|21000.00|"
                           "6000.00|21000.00"}));
    std::vector<std::pair<QString, QVariant>> campos = {{"flddesde", Hasta()}};
    EXPECT_EQ(ExportadoTxt(carpeta(), 82, p.Filas, campos), PruebaReportes::TextoEsperado(QStringLiteral("tests/balances/esperados/82.txt")));

    // Solo los transitorios: ningún producto lo es.
    dialogos().Limpiar();
    EXPECT_TRUE(Pedidos([] { clsContabilidad().GetBalanceFabricaPrducto(Hasta(), 0, false, true, false, QString()); }).empty());
    EXPECT_EQ(dialogos().Textos(), QStringList{"No hay registros para mostrar"});
    // Un rubro: las cuentas que imputan a él.
    const PedidoReporte rubro = Pedido([] { clsContabilidad().GetBalanceFabricaPrducto(Hasta(), 0, false, false, true, "05020100"); });
    EXPECT_EQ(FilasTexto(rubro.Filas, {"UN", "rubroc", "Producto", "cuenta", "Concepto"}),
              QStringList{"Egresos-ACOPIO|05020100|MZ-MAIZ|05020101-0105|     COMPRA DE CEREALES"});
}

// Ingresos y egresos por producto (83), hecho a mano: la clase es el producto del reparto (su unidad,
// no la de la clase de ingreso: los insumos de la unidad 2 con el producto SOJA de la unidad 1 cuentan
// en la 1) y la cuenta, la del renglón del diario. Marzo: la venta (2000 + 800) y los insumos (100)
// de SOJA; acumulado, más la de febrero (1000); kilos, los del renglón por cada reparto (7000 dos
// veces y 2000). La compra, de MAIZ.
TEST_P(BalanceFabrica, IngresosYEgresosPorProductoHechosAMano) {
    const QStringList columnas{"UNID", "UN", "Producto", "Codigo", "NomProducto", "Cuenta", "Concepto", "Debe:N", "Haber:N", "saldo:N", "importe:N",
                               "Kilos:N"};
    const PedidoReporte p = Pedido([] { clsContabilidad().GetBalanceIngEgrProducto(Hasta(), 0, false); });
    EXPECT_EQ(p.Numero, 83);
    EXPECT_EQ(FilasTexto(p.Filas, columnas),
              (QStringList{"1|ACOPIO|MAIZ|MZ|MAIZ|05020101|COMPRA DE CEREALES|6000.00|0.00|6000.00|6000.00|21000.00",
                           "1|ACOPIO|SOJA|SJ|SOJA|04020101|VENTA DE SOJA|0.00|2900.00|-2900.00|-3900.00|-16000.00"}));
    // Agrupado: el grupo del producto (OLEAGINOSAS) o su nombre si agrupa en OTROS; el código es la unidad.
    const PedidoReporte agrupado = Pedido([] { clsContabilidad().GetBalanceIngEgrProducto(Hasta(), 1, true); });
    EXPECT_EQ(FilasTexto(agrupado.Filas, columnas),
              (QStringList{"1|ACOPIO|MAIZ|1||05020101|COMPRA DE CEREALES|6000.00|0.00|6000.00|6000.00|21000.00",
                           "1|ACOPIO|OLEAGINOSAS|1||04020101|VENTA DE SOJA|0.00|2900.00|-2900.00|-3900.00|-16000.00"}));
    // La unidad 2 no tiene productos: nada.
    dialogos().Limpiar();
    EXPECT_TRUE(Pedidos([] { clsContabilidad().GetBalanceIngEgrProducto(Hasta(), 2, false); }).empty());
    EXPECT_EQ(dialogos().Textos(), QStringList{"No hay registros para mostrar"});
}

// Ventas y compras por unidad y por código de análisis (85), hecho a mano sobre las cuentas fijas: las
// ventas por localización reparten la venta en PLANTA CENTRAL (2000 del mes; acumulado 3000 con la de
// febrero; kilos 7000 y 2000) y PLANTA NORTE (800; kilos 7000), los insumos de la unidad 2 en PLANTA
// CENTRAL; por mercado todo es MERCADO INTERNO; las compras según IVA, la compra de MAIZ.
TEST_P(BalanceFabrica, VentasYComprasPorCodigoDeAnalisisHechasAMano) {
    CuentasFijas();
    const QStringList columnas{"UnidadNegocioId", "UN", "Localizacion", "Debe:N", "haber:N", "saldo:N", "importe:N", "Kilos:N"};
    struct Caso {
        const char* nombre;
        int unidad;
        bool iva, mercado, compras;
        QStringList filas;
    };
    const Caso casos[] = {
        {"ventas por localización", 0, false, false, false,
         {"1|ACOPIO|PLANTA CENTRAL|0.00|2000.00|-2000.00|-3000.00|-9000.00", "1|ACOPIO|PLANTA NORTE|0.00|800.00|-800.00|-800.00|-7000.00",
          "2|INSUMOS|PLANTA CENTRAL|0.00|100.00|-100.00|-100.00|0.00"}},
        {"ventas de la unidad 2", 2, false, false, false, {"2|INSUMOS|PLANTA CENTRAL|0.00|100.00|-100.00|-100.00|0.00"}},
        {"ventas según mercado", 0, false, true, false,
         {"1|ACOPIO|MERCADO INTERNO|0.00|2800.00|-2800.00|-3800.00|-16000.00", "2|INSUMOS|MERCADO INTERNO|0.00|100.00|-100.00|-100.00|0.00"}},
        {"compras según IVA", 0, true, false, true, {"1|ACOPIO|MERCADO INTERNO|6000.00|0.00|6000.00|6000.00|21000.00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const PedidoReporte p =
            Pedido([&] { clsContabilidad().GetBalanceFabricaLocalizacionGeneral(Hasta(), c.unidad, c.iva, c.mercado, false, c.compras); });
        EXPECT_EQ(p.Numero, 85);
        EXPECT_EQ(FilasTexto(p.Filas, columnas), c.filas);
    }
}

TEST_P(BalanceFabrica, UnaFallaSeInforma) {
    basConexiones::EjecutarDirecto(QStringLiteral("DROP TABLE UnidadesNegocio"));
    EXPECT_THROW(clsContabilidad().GetBalanceFabrica(Hasta(), 0, false, false), ErrorErp);
}

TEST_P(BalanceFabrica, LaPalabraCorreParaQuienTieneElBalance) {
    Ingresar();
    dialogos().ResponderEntrada(QStringLiteral("31/03/2024"));
    dialogos().ResponderEntrada(QStringLiteral("1"));
    const auto pedidos = Pedidos([] { EXPECT_TRUE(Palabras::Correr(QStringLiteral("getbalancefabricalocalizacion"))); });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Numero, 82);
    const Palabras::Palabra* w = Palabras::Buscar(QStringLiteral("GETBALANCEFABRICA"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->item, "mnuBalance");
    basUsuarios::CerrarSesion();
}

ERP_INSTANCIAR_MOTORES(BalanceFabrica);

} // namespace

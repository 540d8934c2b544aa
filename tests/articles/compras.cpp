// Compras: grabar (stock en un depósito, precio de lista, costo, órdenes de compra, otra grabación
// por la diferencia), anular, una falla que no deja nada, y los resúmenes: compras, las dos
// planillas de combustible y la ficha de stock, con el texto de cada diseño.
#include "articulos_prueba.h"
#include "ComprobantesPrueba.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"
#include "articles/ClsCompras.h"
#include "articles/FrmArticulosCompras.h"
#include "core/base/Entorno.h"
#include "core/base/Formato.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "reports/GrabadorReportes.h"
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <QSettings>
#include <optional>

using namespace basConexiones;
using PantallaPrueba::Mostro;

namespace {

QDateTime DiaCompra(int d, int m) { return QDateTime(QDate(2026, m, d), QTime(0, 0)); }

class Compras : public PruebaArticulos {
protected:
    void SetUp() override {
        PruebaArticulos::SetUp();
        crearDeposito(1, "CENTRAL");
        crearDeposito(2, "SUCURSAL");
        proveedor = crearCliente(ClientePrueba("FERRETERIA NORTE"));
        martillo = articulo(10, "MARTILLO");
        pinza = articulo(20, "PINZA");
    }
    void TearDown() override {
        QSettings(qEnvironmentVariable(basGeneral::VariableConfiguracionSistema), QSettings::IniFormat).remove("Instalacion");
        PruebaArticulos::TearDown();
    }
    static qint64 articulo(qint64 codigo, const char* nombre) {
        const qint64 id = crearArticulo(ArticuloPrueba(codigo, nombre).columna("estado", "A").columna("prebase", 5).precio(1, 1, Importe(50)).precio(2, 1, Importe(70)));
        crearStock(id, 1, Importe(10));
        crearStock(id, 2, Importe(10));
        return id;
    }
    static void instalacion(const char* clave, const char* valor) {
        QSettings(qEnvironmentVariable(basGeneral::VariableConfiguracionSistema), QSettings::IniFormat)
            .setValue(QStringLiteral("Instalacion/") + clave, valor);
    }
    struct Renglon {
        qint64 articulo;
        const char *cantidad, *compra, *venta;
    };
    qint64 grabar(int tipo, const char* letra, const std::vector<Renglon>& renglones, const QDateTime& fecha = DiaCompra(2, 3),
                  qint64 numero = 77) {
        ClsCompras c;
        c.Agregar();
        c.SetCampos("ProveedorId", proveedor);
        c.SetCampos("TipoComprobanteId", tipo);
        c.SetCampos("Letra", letra);
        c.SetCampos("Prefijo", 3);
        c.SetCampos("Nro", numero);
        c.SetCampos("FComprobante", fecha);
        int nro = 0;
        for (const Renglon& r : renglones) {
            ++nro;
            c.SetCamposA(nro, "ArticuloId", r.articulo);
            c.SetCamposA(nro, "Cantidad", r.cantidad);
            c.SetCamposA(nro, "PrecioCompra", r.compra ? QVariant(r.compra) : QVariant());
            c.SetCamposA(nro, "PrecioVenta", r.venta ? QVariant(r.venta) : QVariant());
        }
        EXPECT_TRUE(c.grabar());
        return c.Campos("CompraId").toLongLong();
    }
    static QString stockDe(qint64 id) {
        return FilasTexto(GetRs("SELECT DepositoId, StkActual FROM StockFac WHERE ArticuloFacId = ? ORDER BY DepositoId", {id}),
                          {"DepositoId", "StkActual:N"})
            .join(' ');
    }
    static QString costoYLista(qint64 id) {
        return FilasTexto(GetRs("SELECT a.prebase, a.proveedorid, p.PreUnitario FROM ArticulosFac a INNER JOIN PreciosFac p "
                                "ON p.ArticuloFacId = a.ArticuloFacId AND p.ListaId = 1 AND p.SubListaId = 1 WHERE a.ArticuloFacId = ?",
                                {id}),
                          {"prebase:N", "proveedorid", "PreUnitario:N"})
            .join(' ');
    }
    static QString renglones(qint64 compra) {
        return FilasTexto(GetRs("SELECT Nro, ArticuloId, Cantidad, PrecioCompra, PrecioVenta FROM ComprasDetalle WHERE CompraId = ? ORDER BY Nro",
                                {compra}),
                          {"Nro", "ArticuloId", "Cantidad:N", "PrecioCompra:N", "PrecioVenta:N"})
            .join(' ');
    }
    qint64 proveedor = 0, martillo = 0, pinza = 0;
    // Las vistas previas quedan anotadas (la grabación muestra la compra).
    std::optional<GrabadorReportes::Guardia> guardia{std::in_place};
    GrabadorReportes& g() { return **guardia; }
    /// El texto exportado de un diseño (sin la guardia, que anota en vez de exportar).
    QStringList exportado(int numero, Recordset filas, const std::vector<std::pair<QString, QVariant>>& campos) {
        guardia.reset();
        QStringList t = ExportadoTxt(carpeta(), numero, std::move(filas), campos);
        guardia.emplace();
        return t;
    }
};

TEST_P(Compras, CadaTipoMueveStockPreciosYCostoComoCorresponde) {
    const QString p = QString::number(proveedor);
    const QString m = QString::number(martillo), z = QString::number(pinza);
    // Factura: entra en el depósito más bajo de cada artículo; la venta distinta de la compra va a
    // la lista 1/1; la igual queda en 0 sin tocar la lista.
    const qint64 fc = grabar(1, "A", {{martillo, "4", "100", "180"}, {pinza, "2", "60", "60"}});
    EXPECT_EQ(stockDe(martillo), "1|14.00 2|10.00");
    EXPECT_EQ(stockDe(pinza), "1|12.00 2|10.00");
    EXPECT_EQ(costoYLista(martillo), "100.00|" + p + "|180.00");
    EXPECT_EQ(costoYLista(pinza), "60.00|" + p + "|50.00");
    EXPECT_EQ(renglones(fc), "1|" + m + "|4.00|100.00|180.00 2|" + z + "|2.00|60.00|0.00");
    ASSERT_EQ(g().Pedidos.size(), 1u);
    EXPECT_EQ(g().Pedidos[0].Numero, 95);

    // Nota de crédito: sale; el costo cambia, la lista no, la venta se guarda en 0.
    const qint64 nc = grabar(3, "A", {{martillo, "1", "90", "200"}});
    EXPECT_EQ(stockDe(martillo), "1|13.00 2|10.00");
    EXPECT_EQ(costoYLista(martillo), "90.00|" + p + "|180.00");
    EXPECT_EQ(renglones(nc), "1|" + m + "|1.00|90.00|0.00");

    // Sin precios: 0 y 0, sin cambiar costo ni lista.
    const qint64 sin = grabar(1, "B", {{pinza, "1", nullptr, nullptr}});
    EXPECT_EQ(renglones(sin), "1|" + z + "|1.00|0.00|0.00");
    EXPECT_EQ(costoYLista(pinza), "60.00|" + p + "|50.00");
    EXPECT_EQ(stockDe(pinza), "1|13.00 2|10.00");

    // Orden de compra: guarda sus precios, no mueve nada y se muestra con el 550.
    const qint64 oc = grabar(1, "OC", {{pinza, "5", "70", "90"}});
    EXPECT_EQ(renglones(oc), "1|" + z + "|5.00|70.00|90.00");
    EXPECT_EQ(stockDe(pinza), "1|13.00 2|10.00");
    EXPECT_EQ(costoYLista(pinza), "60.00|" + p + "|50.00");
    EXPECT_EQ(g().Pedidos.back().Numero, 550);

    // Con el depósito de compras de la instalación, entra allí.
    instalacion("DepositoCompras", "2");
    grabar(1, "A", {{pinza, "3", nullptr, nullptr}});
    EXPECT_EQ(stockDe(pinza), "1|13.00 2|13.00");
}

TEST_P(Compras, OtraGrabacionMueveLaDiferenciaYAnularDevuelveElStock) {
    const qint64 fc = grabar(1, "A", {{martillo, "4", nullptr, nullptr}, {pinza, "2", nullptr, nullptr}});
    EXPECT_EQ(stockDe(martillo), "1|14.00 2|10.00");
    // Cargada de nuevo: el martillo pasa a 6 y la pinza se quita.
    ClsCompras c;
    ASSERT_TRUE(c.GetByKey(fc));
    ASSERT_TRUE(c.FindDetalle());
    EXPECT_EQ(c.CamposA(1, "Cantidad").toString().toDouble(), 4.0);
    EXPECT_TRUE(c.CamposA(9, "Cantidad").isNull());
    c.SetCamposA(1, "Cantidad", "6");
    c.QuitarRenglon(2);
    ASSERT_TRUE(c.grabar());
    EXPECT_EQ(stockDe(martillo), "1|16.00 2|10.00");
    EXPECT_EQ(stockDe(pinza), "1|10.00 2|10.00");
    // Grabar otra vez sin cambios no mueve nada.
    ASSERT_TRUE(c.grabar());
    EXPECT_EQ(stockDe(martillo), "1|16.00 2|10.00");

    ClsCompras().AnulaCompras(fc);
    EXPECT_EQ(stockDe(martillo), "1|10.00 2|10.00");
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Compras").toLongLong(), 0);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM ComprasDetalle").toLongLong(), 0);

    // Una orden de compra se borra sin tocar el stock.
    const qint64 oc = grabar(1, "OC", {{martillo, "5", nullptr, nullptr}});
    ClsCompras().AnulaCompras(oc);
    EXPECT_EQ(stockDe(martillo), "1|10.00 2|10.00");
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM ComprasDetalle").toLongLong(), 0);
}

TEST_P(Compras, UnaFallaNoDejaNadaYLosValoresMalosSeRechazan) {
    RechazarEnBase(bases().Cadena(), "INSERT", "ComprasDetalle", "1 = 1");
    ClsCompras c;
    c.Agregar();
    c.SetCampos("ProveedorId", proveedor);
    c.SetCampos("TipoComprobanteId", 1);
    c.SetCamposA(1, "ArticuloId", martillo);
    c.SetCamposA(1, "Cantidad", "3");
    QString origen;
    EXPECT_NE(NumeroDeError([&] { c.grabar(); }, &origen), 0);
    EXPECT_TRUE(origen.startsWith("clsCompras | .Grabar | ")) << origen.toStdString();
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Compras").toLongLong(), 0);
    EXPECT_EQ(stockDe(martillo), "1|10.00 2|10.00");

    // Un número que no es número, un texto más largo que la columna y un error de negocio sin origen agregado.
    ClsCompras d;
    d.Agregar();
    EXPECT_EQ(NumeroDeError([&] { d.SetCamposA(1, "Cantidad", "tres"); }), Err::Negocio);
    d.SetCampos("TipoComprobanteId", 1);
    EXPECT_EQ(NumeroDeError([&] { d.grabar(); }, &origen), Err::Negocio);
    EXPECT_FALSE(origen.contains("clsCompras | .Grabar")) << origen.toStdString();
}

// Una cifra de un renglón que llega como texto se lee entera, como toda cifra escrita: "1.234,56" es
// 1234.56 (no 1.23456, como daba quitarle las comas) y treinta cifras son demasiado grandes, no "no
// es un número". Un número que llega como número se toma tal cual.
TEST_P(Compras, UnaCifraDeUnRenglonSeLeeEnteraComoTodaCifraEscrita) {
    const struct {
        const char* columna;
        QVariant valor;
        const char* esperado;   // el valor guardado, o el comienzo del mensaje
    } casos[] = {
        {"PrecioCompra", QStringLiteral("1.234,56"), "1234.56"},
        {"PrecioCompra", QStringLiteral("1,234.56"), "1234.56"},
        {"PrecioCompra", QStringLiteral("150,50"), "150.5"},
        {"PrecioCompra", QStringLiteral("1,500"), "1500"},
        {"Cantidad", QStringLiteral(" 1500,00 "), "1500"},
        {"PrecioVenta", QVariant::fromValue(Importe::DesdeDiezmilesimos(12345600)), "1234.56"},
        {"Cantidad", 7, "7"},
        {"PrecioCompra", QStringLiteral("123456789012345678901234567890"),
         "El valor de PrecioCompra del renglón 1 \"123456789012345678901234567890\" es demasiado grande"},
        {"Cantidad", QStringLiteral("12abc"), "El valor de Cantidad del renglón 1 \"12abc\" no es un número"},
        {"Cantidad", QStringLiteral("1,23,4"), "El valor de Cantidad del renglón 1 \"1,23,4\" no es un número"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.columna + (" " + c.valor.toString().toStdString()));
        ClsCompras compra;
        compra.Agregar();
        QString resultado;
        QString descripcion;
        if (NumeroDeError([&] { compra.SetCamposA(1, QLatin1String(c.columna), c.valor); }, nullptr, &descripcion) == 0)
            resultado = Formato::Texto(QVariant::fromValue(Importe::Desde(compra.CamposA(1, QLatin1String(c.columna)))));
        else
            resultado = descripcion;
        EXPECT_TRUE(resultado.startsWith(QString::fromUtf8(c.esperado))) << resultado.toStdString();
    }
}

// Las fechas del día de una compra (las del alta, la de carga que falta al grabar, la modificación del
// costo del artículo y las de la ventana de carga) son las del reloj del programa, no las de la máquina.
TEST_P(Compras, LasFechasDelDiaSonLasDelRelojDelPrograma) {
    const QDate dia(2030, 5, 20);
    Entorno::SetReloj([dia] { return QDateTime(dia, QTime(10, 30)); });
    ClsCompras c;
    c.Agregar();
    for (const char* campo : {"FComprobante", "Fvto", "FCarga"}) EXPECT_EQ(c.Campos(campo).toDate(), dia) << campo;
    c.SetCampos("ProveedorId", proveedor);
    c.SetCampos("TipoComprobanteId", 1);
    c.SetCampos("Letra", "A");
    c.SetCampos("FCarga", QVariant());
    c.SetCamposA(1, "ArticuloId", martillo);
    c.SetCamposA(1, "Cantidad", "1");
    c.SetCamposA(1, "PrecioCompra", "100");
    ASSERT_TRUE(c.grabar());
    EXPECT_EQ(ValorConsulta("SELECT FCarga FROM Compras").toDate(), dia);
    EXPECT_EQ(ValorConsulta("SELECT FecMod FROM ArticulosFac WHERE ArticuloFacId = ?", {martillo}).toDate(), dia);
    FrmArticulosCompras ventana;
    const auto fechas = ventana.findChildren<QDateEdit*>();
    ASSERT_FALSE(fechas.isEmpty());
    for (const QDateEdit* f : fechas) EXPECT_EQ(f->date(), dia) << f->objectName().toStdString();
    Entorno::SetReloj({});
}

// "Carga de Facturas de Compra": los importes y las celdas se leen enteros ("1,5" es 1.5, no 15;
// "abc" o un "１２３" pegado no entran: se dice, con el rótulo del cuadro y no su columna), y
// "&Aceptar Carga" no acepta lo que no se puede grabar (una compra sin proveedor, importes sin
// ningún artículo); grabar tampoco la saltea sin decirlo.
TEST_P(Compras, LaVentanaNoAceptaNiGrabaLoQueNoEsUnaCompra) {
    FrmArticulosCompras ventana;
    ventana.controles(true);
    ventana.show();
    QLineEdit* gravado = ventana.TxtData(5);
    const QString noEs = QStringLiteral(" no es un número: se escribe con cifras de 0 a 9 y el punto decimal (1234.56 o 1,234.56)");
    // Lo que un cuadro no toma: una letra no entra y se ve; lo pegado, por la lectura común.
    gravado->setFocus();
    QTest::keyClicks(gravado, QStringLiteral("12abc"));
    EXPECT_EQ(gravado->text(), "12");
    EXPECT_FALSE(gravado->property("AvisoEdicion").toString().isEmpty());
    QApplication::clipboard()->setText(QStringLiteral("１２３"));
    dialogos().Limpiar();
    QTest::keyClick(gravado, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(gravado->text(), "12");
    EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("Lo pegado \"１２３\" no es un número: lleva cifras que no son de 0 a 9")});

    const auto aceptar = [&]() {
        dialogos().Limpiar();
        ventana.CmdABM(10)->click();
        return dialogos().Textos();
    };
    // Importes sin ningún renglón con artículo.
    EXPECT_EQ(aceptar(), QStringList{"La compra tiene importes y ningún renglón con un artículo: cargue los artículos o borre los importes"});
    EXPECT_TRUE(ventana.isVisible());
    EXPECT_EQ(NumeroDeError([&] { ventana.grabar(1); }), Err::Negocio);
    // Con un renglón y sin proveedor.
    ventana.CargarRenglon(1, martillo, "1,5", "100", "");
    EXPECT_EQ(aceptar(), QStringList{"Debe elegir el proveedor de la compra"});
    // Un importe que no es una cifra (escrito por fuera del teclado) nombra el cuadro por su rótulo.
    ventana.FijarProveedor(proveedor);
    gravado->setText(QStringLiteral("abc"));
    EXPECT_EQ(aceptar(), QStringList{QStringLiteral("El importe de Gravado \"abc\"") + noEs});
    gravado->setText(QStringLiteral("1.234,50"));
    ventana.fgrdata()->SetTextMatrix(1, FrmArticulosCompras::ColCosto, QStringLiteral("12abc"));
    EXPECT_EQ(aceptar(), QStringList{QStringLiteral("El precio de costo del renglón 1 \"12abc\"") + noEs});
    ventana.fgrdata()->SetTextMatrix(1, FrmArticulosCompras::ColCosto, QStringLiteral("100"));
    EXPECT_TRUE(aceptar().isEmpty());
    EXPECT_FALSE(ventana.isVisible());

    // Se graba lo que se escribió: 1,5 es 1.5 y 1.234,50 es 1234.50.
    basConexiones::Transaccion t;
    ventana.grabar(0);
    t.Commit();
    EXPECT_EQ(FilasTexto(GetRs("SELECT MontoGravado, ProveedorId FROM Compras"), {"MontoGravado:N", "ProveedorId"}),
              QStringList{QStringLiteral("1234.50|%1").arg(proveedor)});
    EXPECT_EQ(FilasTexto(GetRs("SELECT Cantidad, PrecioCompra FROM ComprasDetalle"), {"Cantidad:N", "PrecioCompra:N"}),
              QStringList{"1.50|100.00"});
}

// ---- resúmenes

TEST_P(Compras, ResumenPorProveedorYArticuloConLasNotasDeCreditoAparte) {
    grabar(1, "A", {{martillo, "4", "100", nullptr}, {martillo, "2", "80", nullptr}});
    grabar(3, "A", {{martillo, "1", "90", nullptr}});
    ClsCompras c;
    Recordset r = c.ResumenCompras(QDate(2026, 3, 1), QDate(2026, 3, 31), 0, 0, 0, true);
    EXPECT_EQ(FilasTexto(r, {"Cliente", "Articulo", "Cantidad:N", "Monto:N", "PrecioPromedio:N"}),
              (QStringList{"FERRETERIA NORTE|MARTILLO|6.00|560.00|90.00", "FERRETERIA NORTE|MARTILLO|-1.00|-90.00|90.00"}));
    Recordset d = c.ResumenCompras(QDate(2026, 3, 1), QDate(2026, 3, 31), martillo, proveedor, 0, false);
    EXPECT_EQ(FilasTexto(d, {"NroComprobante", "Cantidad:N"}), (QStringList{"A3-77|4.00", "A3-77|2.00", "A3-77|-1.00"}));
    // Fuera del período: el mensaje y nada impreso.
    c.GetResumenCompras(QDate(2026, 4, 1), QDate(2026, 4, 30), 0, 0, 0, true);
    EXPECT_EQ(g().Pedidos.size(), 2u);   // las dos de la grabación
    EXPECT_TRUE(Mostro(dialogos(), "No hay registros para mostrar"));
    c.GetResumenCompras(QDate(2026, 3, 1), QDate(2026, 3, 31), 0, 0, 0, true);
    ASSERT_EQ(g().Pedidos.size(), 3u);
    EXPECT_EQ(g().Pedidos[2].Numero, 5510);
    EXPECT_EQ(g().Pedidos[2].Valor("FLdDesde")->toString(), "01/03/2026");

    const QStringList texto = exportado(5510, r, {{"FLdDesde", "01/03/2026"}, {"FLdHasta", "31/03/2026"}});
    EXPECT_EQ(texto, PruebaReportes::TextoEsperado("tests/articles/esperados/5510.txt")) << texto.join('\n').toStdString();
    const QStringList texto95 = exportado(95, d, {{"FLdDesde", "01/03/2026"}, {"FLdHasta", "31/03/2026"}});
    EXPECT_EQ(texto95, PruebaReportes::TextoEsperado("tests/articles/esperados/95.txt")) << texto95.join('\n').toStdString();
}

// El resumen de compras renglón por renglón (95): por proveedor, por fecha y por número de comprobante
// como número (el 818 antes que el 4471 del mismo día, aunque su texto vaya después); los precios como
// importes ("25,000.00", nunca "25000.0000"), el de venta solo si el renglón lo tiene; al pie las
// unidades de cada artículo, nunca las de artículos distintos juntas.
TEST_P(Compras, ElResumenDeComprasOrdenaPorFechaYNumeroYDaLasUnidadesDeCadaArticulo) {
    grabar(1, "A", {{martillo, "40", "25000", nullptr}, {pinza, "2", "80.5", "120"}}, DiaCompra(5, 3), 4471);
    grabar(1, "A", {{pinza, "3", "81", nullptr}}, DiaCompra(5, 3), 818);
    grabar(1, "A", {{martillo, "1", "24000", nullptr}}, DiaCompra(9, 3), 12);
    ClsCompras c;
    Recordset d = c.ResumenCompras(QDate(2026, 3, 1), QDate(2026, 3, 31), 0, 0, 0, false);
    EXPECT_EQ(FilasTexto(d, {"NroComprobante", "Articulo"}),
              (QStringList{"A3-818|PINZA", "A3-4471|MARTILLO", "A3-4471|PINZA", "A3-12|MARTILLO"}));
    const QStringList texto = exportado(95, d, {{"FLdDesde", "01/03/2026"}, {"FLdHasta", "31/03/2026"}});
    EXPECT_EQ(texto.mid(3), (QStringList{"05/03/2026;A3-818;FERRETERIA NORTE;20;PINZA;3.00;81.00",
                                         "05/03/2026;A3-4471;FERRETERIA NORTE;10;MARTILLO;40.00;25,000.00",
                                         "05/03/2026;A3-4471;FERRETERIA NORTE;20;PINZA;2.00;80.50;120.00",
                                         "09/03/2026;A3-12;FERRETERIA NORTE;10;MARTILLO;1.00;24,000.00",
                                         "Total de unidades;20;PINZA;5.00", "10;MARTILLO;41.00"}))
        << texto.join('\n').toStdString();
    for (const QString& t : texto) {
        EXPECT_FALSE(t.contains(QStringLiteral(".0000")) || t.contains(QStringLiteral("46.00"))) << t.toStdString();
    }
}

class ComprasCombustible : public Compras {
protected:
    void SetUp() override {
        Compras::SetUp();
        litros = crearArticulo(ArticuloPrueba(100, "GASOIL").columna("estado", "A"));
        km = crearArticulo(ArticuloPrueba(101, "ODOMETRO").columna("estado", "A"));
        lleno = crearArticulo(ArticuloPrueba(102, "TANQUE LLENO").columna("estado", "A"));
        instalacion("CombustibleArticulos", QString("%1,%2,%3").arg(litros).arg(km).arg(lleno).toLatin1().constData());
    }
    qint64 litros = 0, km = 0, lleno = 0;
};

TEST_P(ComprasCombustible, PrimeraFormaPorPeriodosDeTanqueLleno) {
    grabar(1, "B", {{lleno, "1", nullptr, nullptr}, {km, "10000", nullptr, nullptr}}, DiaCompra(1, 3));
    grabar(1, "B", {{litros, "40", "1000", nullptr}}, DiaCompra(5, 3));
    grabar(1, "B", {{lleno, "1", nullptr, nullptr}, {km, "10500", nullptr, nullptr}}, DiaCompra(10, 3));
    Recordset h = ClsCompras().ResumenCombustible(QDate(2026, 3, 1), QDate(2026, 3, 31), 0, 0);
    EXPECT_EQ(FilasTexto(h, {"ARTICULO", "CANTIDAD:N", "FECHA"}),
              (QStringList{"TANQUE LLENO||01/03/2026", " * ODOMETRO|10000.00|01/03/2026", " * * GASOIL|40.00|05/03/2026",
                           " * * * Total de Consumo|40.00|", " * * * Total Kilómetros|500.00|", " * * * Consumo Promedio|0.08|",
                           "TANQUE LLENO||10/03/2026", " * ODOMETRO|10500.00|10/03/2026"}));
    const QStringList texto = exportado(556, h, {{"FLdDesde", "01/03/2026"}, {"FLdHasta", "31/03/2026"}});
    EXPECT_EQ(texto, PruebaReportes::TextoEsperado("tests/articles/esperados/556.txt")) << texto.join('\n').toStdString();
    // Una distancia 0 no divide: sin promedio.
    grabar(1, "B", {{litros, "10", "1000", nullptr}}, DiaCompra(11, 3));
    grabar(1, "B", {{lleno, "1", nullptr, nullptr}, {km, "10500", nullptr, nullptr}}, DiaCompra(12, 3));
    Recordset h2 = ClsCompras().ResumenCombustible(QDate(2026, 3, 1), QDate(2026, 3, 31), 0, 0);
    const QStringList filas = FilasTexto(h2, {"ARTICULO", "CANTIDAD:N"});
    EXPECT_EQ(filas.count(" * * * Consumo Promedio|0.08"), 1);
    EXPECT_TRUE(filas.contains(" * * * Total Kilómetros|0.00"));
}

TEST_P(ComprasCombustible, SegundaFormaUnRenglonPorComprobante) {
    grabar(1, "B", {{km, "10000", nullptr, nullptr}, {lleno, "1", nullptr, nullptr}}, DiaCompra(1, 3));
    // Dos renglones de combustible: cada uno su precio por sus litros.
    grabar(1, "B", {{km, "10500", nullptr, nullptr}, {litros, "30", "1000", nullptr}, {litros, "10", "1200", nullptr}}, DiaCompra(5, 3));
    grabar(1, "B", {{km, "11000", nullptr, nullptr}}, DiaCompra(10, 3));
    ClsCompras::PlanillaCombustible p = ClsCompras().ResumenCombustibleII(QDate(2026, 3, 1), QDate(2026, 3, 31), 0, 0);
    EXPECT_EQ(FilasTexto(p.filas, {"FECHA", "TANQUELLENO", "KMTOMADO:N", "KM:N", "LITROS:N", "PRECIO:N", "TOTAL:N", "CONSUMO:N"}),
              (QStringList{"01/03/2026|X|10000.00||0.00|0.00|0.00|", "05/03/2026||10500.00|500.00|40.00|1200.00|42000.00|8.00",
                           "10/03/2026||11000.00|500.00||||"}));
    EXPECT_EQ(p.consumoPromedio, "8.00");
    EXPECT_EQ(p.precioPromedio, "600.0000");
}

// El consumo promedio es la suma de los consumos sobre su cantidad, redondeada una sola vez:
// (8 + 8.0099) / 2 = 8.00495 (antes pasaba por 8.0050 y daba 8.01).
TEST_P(ComprasCombustible, ElConsumoPromedioSeRedondeaUnaSolaVez) {
    grabar(1, "B", {{km, "10000", nullptr, nullptr}}, DiaCompra(1, 3));
    grabar(1, "B", {{km, "10500", nullptr, nullptr}, {litros, "40", "1000", nullptr}}, DiaCompra(5, 3));
    grabar(1, "B", {{km, "11500", nullptr, nullptr}, {litros, "80.099", "1000", nullptr}}, DiaCompra(8, 3));
    grabar(1, "B", {{km, "12000", nullptr, nullptr}}, DiaCompra(10, 3));
    ClsCompras::PlanillaCombustible p = ClsCompras().ResumenCombustibleII(QDate(2026, 3, 1), QDate(2026, 3, 31), 0, 0);
    EXPECT_EQ(FilasTexto(p.filas, {"CONSUMO:N"}), (QStringList{"", "8.00", "8.01", ""}));
    EXPECT_EQ(p.consumoPromedio, "8.00");
}

// Una mitad justa del consumo promedio va al centavo par: (8.00 + 8.01) / 2 = 8.005 da 8.00 (antes 8.01).
TEST_P(ComprasCombustible, LaMitadDelConsumoPromedioVaAlPar) {
    grabar(1, "B", {{km, "10000", nullptr, nullptr}}, DiaCompra(1, 3));
    grabar(1, "B", {{km, "10500", nullptr, nullptr}, {litros, "40", "1000", nullptr}}, DiaCompra(5, 3));
    grabar(1, "B", {{km, "11500", nullptr, nullptr}, {litros, "80.1", "1000", nullptr}}, DiaCompra(8, 3));
    grabar(1, "B", {{km, "12000", nullptr, nullptr}}, DiaCompra(10, 3));
    ClsCompras::PlanillaCombustible p = ClsCompras().ResumenCombustibleII(QDate(2026, 3, 1), QDate(2026, 3, 31), 0, 0);
    EXPECT_EQ(FilasTexto(p.filas, {"CONSUMO:N"}), (QStringList{"", "8.00", "8.01", ""}));
    EXPECT_EQ(p.consumoPromedio, "8.00");
}

class FichaStock : public Compras {
protected:
    void SetUp() override {
        Compras::SetUp();
        cliente = crearCliente(ClientePrueba("PEREZ JUAN"));
        EjecutarDirecto("UPDATE StockFac SET StkInicial = 100, FechaStkInicial = ? WHERE ArticuloFacId = ?", {DiaCompra(1, 1), martillo});
    }
    void venta(const char* tipo, qint64 numero, const QDate& fecha, const char* cantidad, const QVariant& deposito = 1) {
        crearComprobanteVenta(ComprobanteVentaPrueba(tipo, "X", 1, numero).fecha(fecha).cliente(cliente).cabecera("estado_c", "A")
                                  .cabecera("depositoid_c", deposito).renglon(RenglonVentaPrueba(1, 10).cantidad(cantidad)));
    }
    Importe saldoFinal(QDate desde, qint64 deposito, int historial = 0) {
        Importe s = Importe(1);
        ClsCompras().GetMovimientosStock(desde, QDate(2026, 3, 31), martillo, 0, deposito, historial, s);
        return s;
    }
    qint64 cliente = 0;
};

TEST_P(FichaStock, SaldoAnteriorMovimientosYSaldoFinal) {
    // En el período: entra una compra de 10 y sale un remito de 4, después de un saldo de 100.
    grabar(1, "A", {{martillo, "10", nullptr, nullptr}}, DiaCompra(5, 3));
    venta("RS", 1, QDate(2026, 3, 6), "4");
    EXPECT_EQ(saldoFinal(QDate(2026, 3, 1), 1).Texto(2), "106.00");
    Importe nada;
    QDate desde(2026, 3, 1);
    ClsCompras().GetMovimientosStock(desde, QDate(2026, 3, 31), martillo, 0, 1, 0, nada);
    EXPECT_TRUE(nada.EsCero());
    ASSERT_EQ(g().Pedidos.size(), 2u);
    EXPECT_EQ(g().Pedidos[1].Numero, 513);
    EXPECT_EQ(g().Pedidos[1].Valor("FLdInicio1")->toString(), "01/03/2026");

    QDate d2(2026, 3, 1);
    Recordset r = ClsCompras().MovimientosStock(d2, QDate(2026, 3, 31), martillo, 0, 1, 0);
    EXPECT_EQ(FilasTexto(r, {"ORDEN", "nro", "Fecha", "Cliente", "Entrada:N", "Salida:N", "SaldoAnt:N"}),
              (QStringList{"A|RE 3-77|05/03/2026|FERRETERIA NORTE|10.00|0.00|100.00", "S|RS Vta. 1-1|06/03/2026|PEREZ JUAN|0.00|4.00|100.00"}));
    const QStringList texto = exportado(513, r, {{"FLdInicio1", "01/03/2026"}, {"FLdfin1", "31/03/2026"}});
    EXPECT_EQ(texto, PruebaReportes::TextoEsperado("tests/articles/esperados/513.txt")) << texto.join('\n').toStdString();
}

TEST_P(FichaStock, HistorialFechaDelStockInicialYComprobantesSinDeposito) {
    // Antes del stock inicial: no cuenta salvo con el historial.
    venta("RS", 1, QDate(2025, 12, 20), "5");
    venta("RS", 2, QDate(2026, 2, 10), "3");
    EXPECT_EQ(saldoFinal(QDate(2026, 3, 1), 1).Texto(2), "97.00");
    EXPECT_EQ(saldoFinal(QDate(2026, 3, 1), 1, 1).Texto(2), "92.00");
    // Un stock inicial posterior al primer día corre el primer día de quien llama.
    EjecutarDirecto("UPDATE StockFac SET FechaStkInicial = ? WHERE ArticuloFacId = ?", {DiaCompra(10, 3), martillo});
    QDate desde(2026, 3, 1);
    ClsCompras().MovimientosStock(desde, QDate(2026, 3, 31), martillo, 0, 1, 0);
    EXPECT_EQ(desde, QDate(2026, 3, 10));
    // Un comprobante sin depósito sale en la ficha de cada depósito pero no en el saldo anterior.
    EjecutarDirecto("UPDATE StockFac SET FechaStkInicial = ? WHERE ArticuloFacId = ?", {DiaCompra(1, 1), martillo});
    venta("RS", 3, QDate(2026, 2, 15), "7", QVariant());
    venta("RS", 4, QDate(2026, 3, 15), "2", QVariant());
    for (qint64 dep : {1, 2}) {
        QDate d(2026, 3, 1);
        Recordset r = ClsCompras().MovimientosStock(d, QDate(2026, 3, 31), martillo, 0, dep, 0);
        EXPECT_EQ(FilasTexto(r, {"nro", "Salida:N"}), QStringList{"RS Vta. 1-4|2.00"}) << dep;
    }
    EXPECT_EQ(saldoFinal(QDate(2026, 3, 1), 2).Texto(2), "98.00");
}

} // namespace

ERP_INSTANCIAR_MOTORES(Compras);
ERP_INSTANCIAR_MOTORES(ComprasCombustible);
ERP_INSTANCIAR_MOTORES(FichaStock);

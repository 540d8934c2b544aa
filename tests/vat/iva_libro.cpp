// El libro de IVA general: las columnas de la selección sobre un mes chico (condición fiscal, número,
// IVA por alícuota, gravado de bienes de uso, diferencia del comprobante), el filtro de percepciones
// de ingresos brutos, la elección del diseño, el libro vacío con su encabezado, la corrección de las
// diferencias de un centavo, el libro unificado con la base compañera, lo que decide la ventana, el
// texto exportado del diseño 250 y sus renglones impresos, que suman su total.
#include <QtTest/QTest>
#include "core/base/Formato.h"
#include "iva_prueba.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"
#include "libro_impreso.h"
#include "reports/GrabadorReportes.h"
#include "reports/MotorReporte.h"
#include "vat/basLibroIVA.h"
#include "reports/clsReportServer.h"
#include "vat/FrmLibroIVA.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

using PantallaPrueba::Mostro;

namespace {

class LibroIva : public PruebaIva {
protected:
    void SetUp() override {
        PruebaIva::SetUp();
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
    }
    void TearDown() override {
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaIva::TearDown();
    }

    static ComprobanteIvaPrueba Compra(qint64 nro, const QDate& fecha = QDate(2024, 3, 5)) {
        return ComprobanteIvaPrueba(QVariant()).tipo(Factura).letra("A").numero(3, nro).fecha(fecha).ddjj(fecha);
    }
    ComprobanteIvaPrueba EnCompras(qint64 nro, const QDate& fecha = QDate(2024, 3, 5)) {
        ComprobanteIvaPrueba c = Compra(nro, fecha);
        c.columna("CuentaContableId", credito);
        return c;
    }
    static QVariant Monto(const char* t) { return QVariant::fromValue(Importe::DesdeTexto(QLatin1String(t))); }

    /// Marzo en compras: un responsable inscripto registrado, un consumidor final sin parte, un
    /// monotributista, una compra al 10,5 y otra al 27, un bien de uso, un comprobante descuadrado en
    /// un centavo y otro en dos; abril y la cuenta de ventas quedan fuera.
    void Marzo() {
        crearComprobanteIva(EnCompras(1).cliente(proveedor).gravado(1000, 21).columna("CUIT", "20-12345678-6"));
        crearComprobanteIva(EnCompras(2, QDate(2024, 3, 6)).nombre("CONSUMIDOR").gravado(100, 21));
        crearComprobanteIva(EnCompras(3, QDate(2024, 3, 7)).nombre("KIOSCO LA ESQUINA").columna("CUIT", "27-22222222-1")
                                .columna("Monotributo", Monto("50")).columna("Total", Monto("50")));
        crearComprobanteIva(EnCompras(4, QDate(2024, 3, 8)).nombre("AGRO SA").columna("CUIT", "30-33333333-9").gravado(200, Importe::DesdeTexto("10.5")));
        crearComprobanteIva(EnCompras(5, QDate(2024, 3, 9)).nombre("BEBIDAS SA").columna("CUIT", "30-44444444-9").gravado(100, 27));
        crearComprobanteIva(EnCompras(6, QDate(2024, 3, 10)).nombre("TRACTORES SA").columna("CUIT", "30-55555555-9").gravado(5000, 21)
                                .columna("BienUso", 1));
        crearComprobanteIva(EnCompras(7, QDate(2024, 3, 11)).nombre("CORRALON SA").columna("CUIT", "30-66666666-9").gravado(300, 21)
                                .columna("Total", Monto("362.99")));
        crearComprobanteIva(EnCompras(8, QDate(2024, 3, 12)).nombre("PINTURERIA SA").columna("CUIT", "30-77777777-9").gravado(400, 21)
                                .columna("Total", Monto("483.98")));
        crearComprobanteIva(EnCompras(9, QDate(2024, 4, 2)).nombre("ABRIL SA").gravado(100, 21));
        ComprobanteIvaPrueba venta = Compra(10);
        venta.columna("CuentaContableId", debito);
        crearComprobanteIva(venta.nombre("CLIENTE VENTA").gravado(100, 21));
    }
    clsIVA::PedidoLibro Pedido() const {
        clsIVA::PedidoLibro p;
        p.dteDesde = QDate(2024, 3, 1);
        p.dtehasta = QDate(2024, 3, 31);
        p.lngCtaContableId = QString::number(credito);
        p.lngFolio = 7;
        p.strTitulo = QStringLiteral("LIBRO IVA COMPRAS");
        p.lngRubrica = 12;
        p.lngNroLibro = 3;
        return p;
    }
};

TEST_P(LibroIva, LaSeleccionDaLaCondicionElNumeroElIvaPorAlicuotaYLaDiferencia) {
    Marzo();
    clsIVA iva;
    const QStringList filas = FilasTexto(iva.FilasLibroIVA(Pedido()), {"Cliente", "numero", "LetraFiscal", "CUIT", "IvaInsc105:N", "IvaInsc21:N",
                                                                      "IvaInsc27:N", "GravadoS:N", "GravadoBU:N", "tot:N"});
    EXPECT_EQ(filas, (QStringList{
                         "FERRETERIA SUR|A 0003-00000001|RIN|20-12345678-6|0.00|210.00|0.00|1000.00|0.00|0.00",
                         "CONSUMIDOR|A 0003-00000002|CF.||0.00|21.00|0.00|100.00|0.00|0.00",
                         "KIOSCO LA ESQUINA|A 0003-00000003|MON|27-22222222-1|0.00|0.00|0.00|0.00|0.00|0.00",
                         "AGRO SA|A 0003-00000004|RIN|30-33333333-9|21.00|0.00|0.00|200.00|0.00|0.00",
                         "BEBIDAS SA|A 0003-00000005|RIN|30-44444444-9|0.00|0.00|27.00|100.00|0.00|0.00",
                         "TRACTORES SA|A 0003-00000006|RIN|30-55555555-9|0.00|1050.00|0.00|0.00|5000.00|0.00",
                         "CORRALON SA|A 0003-00000007|RIN|30-66666666-9|0.00|63.00|0.00|300.00|0.00|0.01",
                         "PINTURERIA SA|A 0003-00000008|RIN|30-77777777-9|0.00|84.00|0.00|400.00|0.00|0.02",
                     }))
        << filas.join("\n").toStdString();
}

TEST_P(LibroIva, LaCondicionDelPadronGanaYLaPercepcionDeIngresosBrutosVaEnLaColumnaDePercepcion) {
    basConexiones::EjecutarDirecto("DELETE FROM AFIPResponsables WHERE AFIPResponsableId = 6");
    basConexiones::EjecutarDirecto("INSERT INTO AFIPResponsables (AFIPResponsableId, Nombre, abrevia) VALUES (6, 'RESPONSABLE MONOTRIBUTO', 'RMT')");
    basConexiones::EjecutarDirecto("UPDATE Clientes SET AFIPResponsableId = 6 WHERE ClienteId = ?", {proveedor});
    crearComprobanteIva(EnCompras(1).cliente(proveedor).gravado(1000, 21).columna("PercepIVA", Monto("20")).columna("PercepIVAPje", Monto("2"))
                            .columna("PercepIB", Monto("30")).columna("Total", Monto("1260")));
    crearComprobanteIva(EnCompras(2).nombre("SIN PERCEPCION").gravado(100, 21));
    clsIVA iva;
    EXPECT_EQ(FilasTexto(iva.FilasLibroIVA(Pedido()), {"Cliente", "LetraFiscal", "PercepIVA:N", "PercepIVAPje:N", "RetCBA:N"}),
              (QStringList{"FERRETERIA SUR|RMT|20.00|2.00|30.00", "SIN PERCEPCION|CF.|0.00||0.00"}));
    clsIVA::PedidoLibro p = Pedido();
    p.strFiltro = QStringLiteral("PercepIb");
    EXPECT_EQ(FilasTexto(iva.FilasLibroIVA(p), {"Cliente", "PercepIVA:N", "PercepIVAPje:N"}), QStringList{"FERRETERIA SUR|30.00|0.00"});
    Opciones::Activar("OpcionLibroIVAPercepcionesSumadas");
    EXPECT_EQ(FilasTexto(iva.FilasLibroIVA(Pedido()), {"PercepIVA:N"}), (QStringList{"50.00", "0.00"}));
}

TEST_P(LibroIva, ElLibroUnificadoSumaLasFilasDeLaCompanera) {
    const QString companera = QStringLiteral("durirodoriruv");
    basConexiones::RegistrarBase(companera, "empresa");
    crearComprobanteIva(EnCompras(1).cliente(proveedor).gravado(1000, 21).columna("CUIT", "20-12345678-6"));
    // En la compañera: una compra de marzo en la misma cuenta, otra de abril y otra de otra cuenta.
    for (const auto& [nro, fecha, cuenta] : std::vector<std::tuple<int, QDate, qint64>>{
             {21, QDate(2024, 3, 20), credito}, {22, QDate(2024, 4, 2), credito}, {23, QDate(2024, 3, 21), debito}}) {
        ComprobanteIvaPrueba c = Compra(nro, fecha).nombre(QStringLiteral("COMPANERA %1").arg(nro)).gravado(10, 21);
        c.columna("CuentaContableId", cuenta);
        crearFila("IVA", "IvaId", c.columnas, companera);
    }
    clsIVA::PedidoLibro p = Pedido();
    clsIVA iva;
    EXPECT_EQ(FilasTexto(iva.FilasLibroIVA(p), {"Cliente"}), QStringList{"FERRETERIA SUR"});
    p.blnUnificado = true;
    // Sin base compañera de la instalación: el aviso.
    EXPECT_THROW(iva.FilasLibroIVA(p), ErrorErp);
    Opciones::Activar("CopiaCentral");
    EXPECT_EQ(FilasTexto(iva.FilasLibroIVA(p), {"Cliente", "numero", "Total:N"}),
              (QStringList{"FERRETERIA SUR|A 0003-00000001|1210.00", "COMPANERA 21|A 0003-00000021|12.10"}));
    auto* v = new FrmLibroIVA();
    EXPECT_TRUE(v->ChkData(7)->isEnabled());
    delete v;
}

TEST_P(LibroIva, ElDisenoSaleDeLaRetencionLaLocalidadYLasCuentas) {
    struct Caso {
        const char* opcion;
        bool vacio;
        bool retencion;
        const char* cuentas;
        int reporte;
    };
    const Caso casos[] = {
        {nullptr, true, true, "28", 250},
        {nullptr, false, true, "28", 265},
        {"OpcionLibroIVAPorLocalidad", false, false, "120", 261},
        {"OpcionLibroIVAPorLocalidad", false, false, "120,7", 250},
        {nullptr, false, false, "120", 250},
        {nullptr, false, false, "1152", 250},
        {"OpcionLibroIVAReportesPorCuenta", false, false, "1152", 266},
        {"OpcionLibroIVAReportesPorCuenta", false, false, "128,152", 267},
        {"OpcionLibroIVAReportesPorCuenta", false, false, "28,152", 266},
        {"OpcionLibroIVAReportesPorCuenta", false, false, "7", 266},
    };
    for (const Caso& c : casos) {
        Opciones::Limpiar();
        if (c.opcion) Opciones::Activar(QString::fromLatin1(c.opcion));
        EXPECT_EQ(clsIVA::ReporteLibroIVA(c.vacio, c.retencion, QString::fromLatin1(c.cuentas)), c.reporte) << c.cuentas << " " << (c.opcion ? c.opcion : "");
    }
}

TEST_P(LibroIva, UnMesSinFilasImprimeElLibroConSinMovimientosYSuEncabezado) {
    Marzo();
    clsIVA::PedidoLibro p = Pedido();
    p.dteDesde = QDate(2024, 5, 1);
    p.dtehasta = QDate(2024, 5, 31);
    for (const bool sinCeros : {false, true}) {
        Opciones::Limpiar();
        if (sinCeros) Opciones::Activar("OpcionLibroIVARubricaSinCeros");
        GrabadorReportes::Guardia g;
        clsIVA iva;
        iva.getLibroIVA(p);
        ASSERT_EQ(g->Pedidos.size(), 1u);
        const PedidoReporte& r = g->Pedidos[0];
        EXPECT_EQ(r.Llamada, "ShowReportRS");
        EXPECT_EQ(r.Numero, 250);
        EXPECT_TRUE(r.Preview);
        EXPECT_EQ(r.Valor("FldPeriodo").value_or(QVariant()).toString(), "MAYO-2024");
        EXPECT_EQ(r.Valor("fldRubrica").value_or(QVariant()).toString(), sinCeros ? "12" : "00000012");
        EXPECT_EQ(r.Valor("FldFolio").value_or(QVariant()).toLongLong(), 7);
        EXPECT_EQ(r.Valor("fldNroLibro").value_or(QVariant()).toLongLong(), 3);
        EXPECT_EQ(r.Valor("fldInicio250").value_or(QVariant()).toString(), "01/05/2024");
        EXPECT_EQ(r.Valor("fldfin250").value_or(QVariant()).toString(), "31/05/2024");
        EXPECT_EQ(r.Valor("fldfecha").value_or(QVariant()).toString(), "15/03/2024");
        EXPECT_EQ(r.Valor("fldfin").value_or(QVariant()).toInt(), 0);
        EXPECT_EQ(FilasTexto(r.Filas, {"CuentaContableId", "Cliente", "Total:N"}), QStringList{QStringLiteral("%1|SIN MOVIMIENTOS|0.00").arg(credito)});
    }
}

TEST_P(LibroIva, LasDiferenciasDeUnCentavoSeCorrigenYLasMayoresSeImprimen) {
    Marzo();
    clsIVA::PedidoLibro p = Pedido();
    p.Diferencia = true;
    {
        // No: se imprimen solo las dos descuadradas, sin tocar nada.
        GrabadorReportes::Guardia g;
        dialogos().ResponderMensaje(Dialogos::RespNo);
        clsIVA().getLibroIVA(p);
        ASSERT_EQ(g->Pedidos.size(), 1u);
        EXPECT_EQ(FilasTexto(g->Pedidos[0].Filas, {"Cliente", "tot:N"}), (QStringList{"CORRALON SA|0.01", "PINTURERIA SA|0.02"}));
        EXPECT_TRUE(Mostro(dialogos(), "Existen registros con diferencias"));
    }
    {
        // Sí: el centavo baja del gravado, se avisa y no se imprime nada.
        GrabadorReportes::Guardia g;
        dialogos().Limpiar();
        dialogos().ResponderMensaje(Dialogos::RespSi);
        clsIVA().getLibroIVA(p);
        EXPECT_TRUE(g->Pedidos.empty());
        EXPECT_TRUE(Mostro(dialogos(), "Se han corregido algunos valores. Por favor ejecute de nuevo la consulta"));
    }
    EXPECT_EQ(FilasTexto(clsIVA().FilasLibroIVA(p), {"Cliente", "Gravado:N", "tot:N"}),
              (QStringList{"FERRETERIA SUR|1000.00|0.00", "CONSUMIDOR|100.00|0.00", "KIOSCO LA ESQUINA|0.00|0.00", "AGRO SA|200.00|0.00",
                           "BEBIDAS SA|100.00|0.00", "TRACTORES SA|5000.00|0.00", "CORRALON SA|299.99|0.00", "PINTURERIA SA|400.00|0.02"}));
}

namespace {

/// Pulsa con el ratón la casilla de la cuenta `nombre` de la lista (o su texto, con `enTexto`).
void PulsarCuentaLibro(QListWidget* l, const QString& nombre, bool enTexto = false) {
    const QList<QListWidgetItem*> halladas = l->findItems(nombre, Qt::MatchExactly);
    ASSERT_EQ(halladas.size(), 1) << nombre.toStdString();
    QStyleOptionViewItem opcion;
    opcion.initFrom(l->viewport());
    opcion.rect = l->visualItemRect(halladas.front());
    opcion.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    opcion.text = nombre;
    const QRect casilla = l->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcion, l);
    const QPoint punto = enTexto ? QPoint(opcion.rect.center().x(), opcion.rect.center().y()) : casilla.center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, punto);
}

} // namespace

TEST_P(LibroIva, ElTituloNombraLaCuentaElegidaSalvoQueElUsuarioEscribaOtro) {
    auto* v = new FrmLibroIVA();
    QPointer<FrmLibroIVA> guarda(v);
    PantallaPrueba::Activar(v);
    QListWidget* l = v->lstdata(0);
    QLineEdit* titulo = v->TxtData(3);
    // Ventas tildada y después cambiada por compras: el título y el libro son de compras.
    PulsarCuentaLibro(l, "IVA DEBITO FISCAL");
    EXPECT_EQ(v->Cuentas(), QString::number(debito));
    EXPECT_EQ(titulo->text(), "IVA DEBITO FISCAL");
    PulsarCuentaLibro(l, "IVA CREDITO FISCAL");
    PulsarCuentaLibro(l, "IVA DEBITO FISCAL");
    EXPECT_EQ(v->Cuentas(), QString::number(credito));
    EXPECT_EQ(titulo->text(), "IVA CREDITO FISCAL");
    EXPECT_EQ(v->Decidir().pedido.strTitulo, "IVA CREDITO FISCAL");
    // Las dos tildadas: la primera de la lista; pulsar el nombre de otra no lo cambia.
    PulsarCuentaLibro(l, "IVA DEBITO FISCAL");
    PulsarCuentaLibro(l, "IVA CREDITO FISCAL", true);
    EXPECT_EQ(titulo->text(), l->item(0)->text());
    // Sin ninguna tildada, la pulsada (aunque solo se pulse su nombre).
    PulsarCuentaLibro(l, "IVA DEBITO FISCAL");
    PulsarCuentaLibro(l, "IVA CREDITO FISCAL");
    EXPECT_TRUE(v->Cuentas().isEmpty());
    PulsarCuentaLibro(l, "IVA DEBITO FISCAL", true);
    EXPECT_EQ(titulo->text(), "IVA DEBITO FISCAL");
    // Un título escrito por el usuario queda, cambie la cuenta o no; borrado, vuelve a seguirla.
    titulo->selectAll();
    QTest::keyClicks(titulo, QStringLiteral("LIBRO IVA COMPRAS 2024"));
    PulsarCuentaLibro(l, "IVA CREDITO FISCAL");
    EXPECT_EQ(v->Cuentas(), QString::number(credito));
    EXPECT_EQ(titulo->text(), "LIBRO IVA COMPRAS 2024");
    EXPECT_EQ(v->Decidir().pedido.strTitulo, "LIBRO IVA COMPRAS 2024");
    titulo->selectAll();
    QTest::keyClick(titulo, Qt::Key_Delete);
    PulsarCuentaLibro(l, "IVA CREDITO FISCAL");
    PulsarCuentaLibro(l, "IVA DEBITO FISCAL");
    EXPECT_EQ(titulo->text(), "IVA DEBITO FISCAL");
}

TEST_P(LibroIva, LaVentanaDecideElLibroPorLoElegido) {
    Marzo();
    auto* v = new FrmLibroIVA();
    QPointer<FrmLibroIVA> guarda(v);
    PantallaPrueba::Activar(v);
    EXPECT_EQ(v->windowTitle(), "Impresión Libros  IVA");
    EXPECT_EQ(v->DTPData(0)->date(), QDate(2024, 3, 1));
    EXPECT_EQ(v->DTPData(1)->date(), QDate(2024, 3, 15));
    EXPECT_EQ(v->CmbData(0)->itemText(0), "-- T O D O S --");
    EXPECT_FALSE(v->ChkData(7)->isEnabled());   // sin base compañera
    EXPECT_EQ(v->ChkData(10)->text(), "Exportar Ventas a Planilla");

    // Sin cuentas: el aviso y nada impreso.
    {
        GrabadorReportes::Guardia g;
        v->Imprimir();
        EXPECT_TRUE(g->Pedidos.empty());
        EXPECT_TRUE(Mostro(dialogos(), "Debe seleccionar al menos una cuenta para listar"));
    }
    // La cuenta de compras tildada; su nombre pasa al título vacío.
    QListWidget* l = v->lstdata(0);
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->data(Qt::UserRole).toLongLong() == credito) {
            l->item(i)->setCheckState(Qt::Checked);
            emit l->itemClicked(l->item(i));
        }
    EXPECT_EQ(v->TxtData(3)->text(), "IVA CREDITO FISCAL");
    EXPECT_EQ(v->Cuentas(), QString::number(credito));

    using L = FrmLibroIVA::Orden::Libro;
    struct Caso {
        std::vector<int> casillas;
        bool tipo;
        L libro;
        qint64 tipoPedido;
        bool soloTotales;
    };
    const Caso casos[] = {
        {{}, false, L::General, 0, false},
        {{1}, false, L::General, 0, true},
        {{2}, true, L::Provincia, 0, false},
        {{11}, false, L::Provincia, 0, false},
        {{1}, true, L::General, Factura, false},   // un tipo solo: sin las variantes del libro entero
        {{0}, false, L::Sucursal, 0, false},
        {{5}, false, L::General, 0, false},
        {{8}, false, L::General, 0, false},
        {{10}, false, L::PlanillaVentas, 0, false},
    };
    for (const Caso& c : casos) {
        for (int i = 0; i < 12; ++i) v->ChkData(i)->setChecked(std::find(c.casillas.begin(), c.casillas.end(), i) != c.casillas.end());
        v->CmbData(0)->setCurrentIndex(c.tipo ? v->CmbData(0)->findData(Factura) : 0);
        const FrmLibroIVA::Orden o = v->Decidir();
        EXPECT_EQ(o.libro, c.libro) << c.casillas.size();
        EXPECT_EQ(o.pedido.tipocomprobanteid, c.tipoPedido);
        EXPECT_EQ(o.pedido.SoloTotales, c.soloTotales);
    }

    // El folio, la rúbrica y el número de libro son números enteros: una letra no entra y un texto que
    // no lo es no se imprime como 0.
    QTest::keyClicks(v->TxtData(0), QStringLiteral("1a2"));
    EXPECT_EQ(v->TxtData(0)->text(), "12");
    v->TxtData(0)->setText(QStringLiteral("１２"));
    for (int i = 0; i < 12; ++i) v->ChkData(i)->setChecked(false);
    {
        GrabadorReportes::Guardia g;
        dialogos().Limpiar();
        v->Imprimir();
        EXPECT_TRUE(g->Pedidos.empty());
        EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), Formato::LeerEntero(QStringLiteral("１２")).Aviso(QStringLiteral("El primer folio"))));
    }
    v->TxtData(0)->clear();

    // "Solo Totales" con "Para Excel": la forma plana.
    for (int i = 0; i < 12; ++i) v->ChkData(i)->setChecked(i == 1 || i == 6);
    v->CmbData(0)->setCurrentIndex(0);
    v->TxtData(2)->setText("45");
    {
        GrabadorReportes::Guardia g;
        v->Imprimir();
        // El libro y, después, el papel de trabajo del mismo período y cuentas.
        ASSERT_EQ(g->Pedidos.size(), 2u);
        EXPECT_EQ(g->Pedidos[0].Numero, 250);
        EXPECT_EQ(g->Pedidos[1].Numero, 159);
        EXPECT_EQ(g->Pedidos[0].Valor("fldfin").value_or(QVariant()).toInt(), 2);
        EXPECT_EQ(g->Pedidos[0].Valor("fldRubrica").value_or(QVariant()).toString(), "00000045");
        EXPECT_EQ(g->Pedidos[0].Filas.RecordCount(), 8);
    }
    // "Exportar Archivo": el libro se imprime y el archivo lleva el nombre de la cuenta actual (una
    // palabra que no nombra retenciones no escribe archivo).
    v->ChkData(5)->setChecked(true);
    {
        GrabadorReportes::Guardia g;
        dialogos().Limpiar();
        v->Imprimir();
        EXPECT_EQ(g->Pedidos.size(), 1u);
        EXPECT_FALSE(Mostro(dialogos(), "Esta opción todavía no está disponible"));
    }
    delete guarda.data();
}

TEST_P(LibroIva, ElDisenoMuestraElEncabezadoLosRenglonesYLosTotalesOSoloLosTotales) {
    crearComprobanteIva(EnCompras(1).cliente(proveedor).gravado(1000, 21).columna("CUIT", "20-12345678-6"));
    crearComprobanteIva(EnCompras(2, QDate(2024, 3, 6)).nombre("CONSUMIDOR").gravado(100, Importe::DesdeTexto("10.5")).columna("Exento", Monto("5"))
                            .columna("Total", Monto("115.50")));
    clsIVA iva;
    const QString archivo = QDir(carpeta()).filePath("250.txt");
    clsReportServer srv;
    srv.AgregarDatosReporte("FldPeriodo", "MARZO-2024");
    srv.AgregarDatosReporte("FldFolio", 7);
    srv.AgregarDatosReporte("lbltit", "LIBRO IVA COMPRAS");
    srv.AgregarDatosReporte("fldRubrica", "00000012");
    srv.AgregarDatosReporte("fldInicio250", "01/03/2024");
    srv.AgregarDatosReporte("fldfin250", "31/03/2024");
    srv.AgregarDatosReporte("fldfecha", "15/03/2024");
    srv.AgregarDatosReporte("fldNroLibro", 3);
    srv.AgregarDatosReporte("fldfin", 0);
    ASSERT_TRUE(srv.ExportReport(250, iva.FilasLibroIVA(Pedido()), "TXT", archivo));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList esperado = PruebaReportes::TextoEsperado("tests/vat/esperados/250.txt");
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts), esperado);
    f.close();

    // Solo totales: el mismo libro sin los renglones.
    srv.AgregarDatosReporte("fldfin", 1);
    ASSERT_TRUE(srv.ExportReport(250, iva.FilasLibroIVA(Pedido()), "TXT", archivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList totales = esperado;
    totales.removeIf([](const QString& r) { return r.contains(QLatin1String(";FACTURA;")); });
    ASSERT_EQ(totales.size(), esperado.size() - 2);
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts), totales);
}


using ImpresoLibro::Impreso;
Impreso ImprimirLibro(int numero, const Recordset& filas) { return ImpresoLibro::Imprimir(numero, filas); }

/// Las columnas de importes de los libros 250 y 261, en su orden, y sus totales al pie.
const QStringList ColumnasImporte = {"fldGravado", "fldNoGravado", "fldExento", "fldIVAInsc", "fldIVANoInsc", "fldImpInterno", "fldRetenciones",
                                     "fldPercepIVA"};
const QStringList TotalesImporte = {"fldTotGravado", "fldTotNoGravado", "fldTotExento", "fldTotIVAInsc", "fldTotIVANoInsc", "fldTotImpInterno",
                                    "fldTotRetenciones", "fldTotPercepIVA"};

using ImpresoLibro::Suma;

/// Las columnas de importes impresas del renglón del comprobante `numero` ("" si no está).
QString ImportesImpresos(const Impreso& l, const QString& numero) {
    for (const auto& r : l.renglones) {
        if (r.at(QStringLiteral("fldnumero")) != numero) continue;
        QStringList t;
        for (const QString& c : ColumnasImporte) t << (r.count(c) ? r.at(c) : QStringLiteral("?"));
        return t.join('|');
    }
    return QString();
}

TEST_P(LibroIva, CadaRenglonImpresoSumaSuTotalConCadaOpcionDelLibro) {
    // La factura con percepción de ingresos brutos (170,000 + 35,700 + 5,100), una con retenciones y
    // percepción de IVA, la de un monotributista (un comprobante C), una con exento, no gravado e
    // impuestos internos, una con IVA de no inscriptos y otra con impuestos internos solos.
    crearComprobanteIva(EnCompras(1).cliente(proveedor).gravado(170000, 21).columna("PercepIB", Monto("5100")).columna("Total", Monto("210800")));
    crearComprobanteIva(EnCompras(2, QDate(2024, 3, 6)).nombre("AGRO SA").columna("CUIT", "30-33333333-9").gravado(1000, 21)
                            .columna("RIVA", Monto("30")).columna("RGanancias", Monto("20")).columna("RIngBrutos", Monto("10"))
                            .columna("PercepIVA", Monto("15")).columna("PercepIB", Monto("7")).columna("Total", Monto("1292")));
    crearComprobanteIva(EnCompras(3, QDate(2024, 3, 7)).nombre("KIOSCO LA ESQUINA").columna("CUIT", "27-22222222-1")
                            .columna("Monotributo", Monto("50")).columna("Total", Monto("50")));
    crearComprobanteIva(EnCompras(4, QDate(2024, 3, 8)).nombre("BEBIDAS SA").columna("CUIT", "30-44444444-9").gravado(100, 21)
                            .columna("Exento", Monto("5")).columna("NoGravado", Monto("3")).columna("ImpInterno", Monto("8")).columna("Total", Monto("137")));
    crearComprobanteIva(EnCompras(5, QDate(2024, 3, 9)).nombre("NO INSCRIPTO SA").columna("CUIT", "30-55555555-9").gravado(100, 21)
                            .columna("IVANoInsc", Monto("5")).columna("IVANoInscPje", Monto("5")).columna("Total", Monto("126")));
    crearComprobanteIva(EnCompras(6, QDate(2024, 3, 10)).nombre("LICORES SA").columna("CUIT", "30-66666666-9").gravado(100, 21)
                            .columna("ImpInterno", Monto("8")).columna("Total", Monto("129")));
    struct Caso {
        const char* nombre;
        std::vector<const char*> opciones;
        const char* filtro;
        bool precio;   // con la compra de percepciones de otras provincias (Precio)
        int renglones;
        const char* totalLibro;
        // Gravado|No Gravado|Exento|IVA|IVA No Insc.|Imp.Int.|Ret/Perc.|Perc.IVA de los comprobantes 4, 5 y 6.
        const char* bebidas;
        const char* noInscripto;
        const char* licores;
    };
    const Caso casos[] = {
        {"las columnas del libro", {}, "", false, 6, "212,534.00", "100.00|3.00|5.00|21.00|0.00|8.00|0.00|0.00",
         "100.00|0.00|0.00|21.00|5.00|0.00|0.00|0.00", "100.00|0.00|0.00|21.00|0.00|8.00|0.00|0.00"},
        {"la percepción de ingresos brutos sumada a la de IVA", {"OpcionLibroIVAPercepcionesSumadas"}, "", false, 6, "212,534.00",
         "100.00|3.00|5.00|21.00|0.00|8.00|0.00|0.00", "100.00|0.00|0.00|21.00|5.00|0.00|0.00|0.00", "100.00|0.00|0.00|21.00|0.00|8.00|0.00|0.00"},
        {"solo las percepciones de ingresos brutos (la de IVA va en Ret/Perc.)", {"OpcionLibroIVAPercepcionesSumadas"}, "PercepIb", false, 2,
         "212,092.00", "", "", ""},
        // Las percepciones de otras provincias (Precio) cuentan en el total con su opción.
        {"con Precio", {"OpcionLibroIVAPercepcionesSumadas", "OpcionLibroIVAPercepcionEnPrecio"}, "", true, 7, "212,574.00",
         "100.00|3.00|5.00|21.00|0.00|8.00|0.00|0.00", "100.00|0.00|0.00|21.00|5.00|0.00|0.00|0.00", "100.00|0.00|0.00|21.00|0.00|8.00|0.00|0.00"},
        // El exento o los impuestos internos que la opción suma en "No Gravado" no se imprimen otra vez.
        {"no gravado con exento", {"OpcionLibroIVANoGravadoConExento"}, "", false, 6, "212,534.00", "100.00|8.00|0.00|21.00|0.00|8.00|0.00|0.00",
         "100.00|0.00|0.00|21.00|5.00|0.00|0.00|0.00", "100.00|0.00|0.00|21.00|0.00|8.00|0.00|0.00"},
        {"no gravado con impuestos internos", {"OpcionLibroIVANoGravadoConImpInterno"}, "", false, 6, "212,534.00",
         "100.00|11.00|5.00|21.00|0.00|0.00|0.00|0.00", "100.00|0.00|0.00|21.00|5.00|0.00|0.00|0.00", "100.00|8.00|0.00|21.00|0.00|0.00|0.00|0.00"},
        // El libro de granos lleva el IVA de no inscriptos guardado; los impuestos internos, en su columna.
        {"liquidaciones de granos", {"OpcionLibroIVALiquidacionesGranos"}, "", false, 6, "212,534.00", "100.00|3.00|5.00|21.00|0.00|8.00|0.00|0.00",
         "100.00|0.00|0.00|21.00|5.00|0.00|0.00|0.00", "100.00|0.00|0.00|21.00|0.00|8.00|0.00|0.00"},
    };
    clsIVA iva;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Opciones::Limpiar();
        for (const char* o : c.opciones) Opciones::Activar(QString::fromLatin1(o));
        const qint64 conPrecio = c.precio ? crearComprobanteIva(EnCompras(7, QDate(2024, 3, 11)).nombre("CORRALON SA").columna("CUIT", "30-77777777-9")
                                                                    .columna("Precio", Monto("40")).columna("Total", Monto("40")))
                                          : 0;
        clsIVA::PedidoLibro p = Pedido();
        p.strFiltro = QString::fromLatin1(c.filtro);
        const Recordset filas = iva.FilasLibroIVA(p);
        // Cada comprobante está cuadrado: el libro no le ve diferencia.
        for (const QString& tot : FilasTexto(filas, {"numero", "tot:N"})) EXPECT_TRUE(tot.endsWith(QLatin1String("|0.00"))) << tot.toStdString();
        for (const int numero : {250, 261}) {
            SCOPED_TRACE(numero);
            const Impreso l = ImprimirLibro(numero, filas);
            ASSERT_EQ(int(l.renglones.size()), c.renglones);
            for (const auto& r : l.renglones)
                EXPECT_EQ(Suma(r, ColumnasImporte).Texto(), Reportes::NumeroDeTexto(r.at("fldTotal")).Texto()) << r.at("fldnumero").toStdString();
            EXPECT_EQ(l.totales.at("fldTotTotal"), QString::fromLatin1(c.totalLibro));
            EXPECT_EQ(Suma(l.totales, TotalesImporte).Texto(), Reportes::NumeroDeTexto(l.totales.at("fldTotTotal")).Texto());
            EXPECT_EQ(ImportesImpresos(l, "A 0003-00000004"), QString::fromLatin1(c.bebidas));
            EXPECT_EQ(ImportesImpresos(l, "A 0003-00000005"), QString::fromLatin1(c.noInscripto));
            EXPECT_EQ(ImportesImpresos(l, "A 0003-00000006"), QString::fromLatin1(c.licores));
            EXPECT_TRUE(l.desajustes.isEmpty()) << l.desajustes.join(" | ").toStdString();
        }
        if (conPrecio) basConexiones::EjecutarDirecto("DELETE FROM IVA WHERE IvaId = ?", {conPrecio});
    }
    // La hoja del libro vacío muestra cada importe en 0.
    for (const int numero : {250, 261}) {
        const Impreso vacio = ImprimirLibro(numero, basLibroIVA::SinMovimientos(credito, QDate(2024, 3, 1), QStringLiteral("SIN MOVIMIENTOS"), true, true));
        ASSERT_EQ(vacio.renglones.size(), 1u);
        for (const QString& c : ColumnasImporte) EXPECT_EQ(vacio.renglones[0].at(c), "0.00") << numero << " " << c.toStdString();
    }
}

TEST_P(LibroIva, ElFolioLaRubricaYElLibroSeImprimenSoloDadosYLaParteDelLibroDeComprasEsElProveedor) {
    Marzo();
    struct Caso {
        qint64 folio, rubrica, libro;
        QString cuentas;
        QString parte;
    };
    const Caso casos[] = {
        {7, 12, 3, QString::number(credito), "Proveedor"},
        {0, 0, 0, QString::number(credito), "Proveedor"},
        {0, 12, 0, QString::number(debito), "Cliente"},
        {7, 0, 3, QStringLiteral("%1,%2").arg(credito).arg(debito), "Cliente/Proveedor"},
    };
    // Lo que se ve del pedido impreso, con los valores y los controles a ocultar que recibió el
    // servidor: el encabezado, cada texto separado por ";".
    auto impreso = [&](const PedidoReporte& r) {
        return ExportadoTxt(carpeta(), r.Numero, r.Filas, r.Valores, [&](clsReportServer& srv) {
                   for (const QString& o : r.Ocultar) srv.AgregarControlaOcultar(o, QString());
               }).join('\n');
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cuentas.toStdString());
        clsIVA::PedidoLibro p = Pedido();
        p.lngFolio = c.folio;
        p.lngRubrica = c.rubrica;
        p.lngNroLibro = c.libro;
        p.lngCtaContableId = c.cuentas;
        PedidoReporte pedido;
        {
            GrabadorReportes::Guardia g;
            clsIVA().getLibroIVA(p);
            ASSERT_EQ(g->Pedidos.size(), 1u);
            pedido = g->Pedidos[0];
        }
        EXPECT_EQ(pedido.Valor("FldFolio").value_or(QVariant()).toLongLong(), c.folio);
        const QString texto = impreso(pedido);
        EXPECT_EQ(texto.contains(QLatin1String("Folio:;7")), c.folio != 0) << texto.toStdString();
        EXPECT_EQ(texto.contains(QLatin1String("Folio:")), c.folio != 0);
        EXPECT_EQ(texto.contains(QString::fromUtf8("Rúbrica:;00000012")), c.rubrica != 0);
        EXPECT_EQ(texto.contains(QString::fromUtf8("Rúbrica:")), c.rubrica != 0);
        EXPECT_EQ(texto.contains(QLatin1String("Libro:;3")), c.libro != 0);
        EXPECT_EQ(texto.contains(QLatin1String("Libro:")), c.libro != 0);
        EXPECT_FALSE(texto.contains(QLatin1String("00000000")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Fecha;Comprobante;Número;%1;Cond.;CUIT").arg(c.parte))) << texto.toStdString();
    }
    // El libro por provincia vacío (la hoja del 250) tampoco imprime lo que no se dio, ni el libro por
    // sucursal: el folio dado sí, con su rótulo.
    auto variante = [&](const std::function<void(clsIVA&)>& imprimir) {
        PedidoReporte pedido;
        {
            GrabadorReportes::Guardia g;
            clsIVA iva;
            imprimir(iva);
            EXPECT_EQ(g->Pedidos.size(), 1u);
            if (!g->Pedidos.empty()) pedido = g->Pedidos[0];
        }
        return impreso(pedido);
    };
    const QString texto = variante([&](clsIVA& iva) {
        iva.getLibroIVAProvincia(QDate(2024, 5, 1), QDate(2024, 5, 31), QString::number(credito), 0, "LIBRO", 0, 0, 0, false, false);
    });
    for (const char* t : {"Folio:", "Rúbrica:", "Libro:"}) EXPECT_FALSE(texto.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(texto.contains(QLatin1String("SIN MOVIMIENTOS")));
    const QString sucursal = variante([&](clsIVA& iva) { iva.getLibroIVASucursal(QDate(2024, 3, 1), QDate(2024, 3, 31), QString::number(credito), 7, "LIBRO", 0, 0); });
    EXPECT_TRUE(sucursal.contains(QLatin1String("Folio:;7"))) << sucursal.toStdString();
    for (const char* t : {"Rúbrica:", "Libro:", "00000000"}) EXPECT_FALSE(sucursal.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(sucursal.contains(QString::fromUtf8("Fecha;Número;Proveedor;Cond.;CUIT"))) << sucursal.toStdString();
}

/// Lo que ocupa a lo ancho lo dibujado de un texto de la hoja: su lugar si es un dato, lo que ocupa
/// la cifra más ancha que entra en un importe, o el rótulo (en varios renglones si los tiene).
std::pair<double, double> Ocupa(const Reportes::Control& c, const QString& texto) {
    Reportes::Elemento e;
    e.rect = QRect(c.Left, c.Top, c.Width, c.Height);
    e.texto = texto;
    e.tamano = c.Tamano;
    e.negrita = c.Negrita;
    e.alineacion = c.Alinear == Reportes::Alineacion::Derecha ? 1 : 0;
    QFont letra(QStringLiteral("DejaVu Sans"));
    letra.setBold(c.Negrita);
    letra.setPixelSize(qRound(Reportes::TrazoTexto(e).tamano * 20));
    double ancho = QFontMetricsF(letra).horizontalAdvance(texto);
    if (c.Height >= qRound(c.Tamano * 20 * 2.3))
        ancho = QFontMetricsF(letra).boundingRect(QRectF(e.rect), Qt::TextWordWrap | Qt::AlignRight, texto).width();
    if (e.alineacion == 1) return {c.Left + c.Width - ancho, double(c.Left + c.Width)};
    return {double(c.Left), c.Left + ancho};
}

TEST(DisenosLibroIva, LosRotulosYLasCifrasMasAnchasTienenLugarSinTocarseEnCadaLibro) {
    // Entre un texto y el siguiente de la misma línea queda al menos el ancho de dos espacios.
    const double aire = 2 * Reportes::AnchoTexto(QStringLiteral(" "), 7, true);
    const QString cifra = QStringLiteral("-99,999,999.99");
    const QStringList partes = {"Cliente", "Proveedor", "Cliente/Proveedor"};
    for (const int numero : {250, 261, 265, 266, 267, 159, 253, 259, 275, 252}) {
        SCOPED_TRACE(numero);
        const Reportes::Diseno d = ImpresoLibro::Diseno(numero);
        // Los rótulos de las columnas, con cada texto que les pone quien imprime.
        for (int variante = 0; variante < 3; ++variante) {
            basLibroIVA::Reparto r;
            r.percepIva = basLibroIVA::PercepcionesEnPercepIVA(variante);
            const auto [percepIva, percepOtras] = basLibroIVA::RotulosPercepciones(r);
            std::vector<std::pair<std::pair<double, double>, QString>> rotulos;
            for (const Reportes::Control& c : d.Sec(Reportes::PageHeader).Controles) {
                if (!c.EsEtiqueta() || c.Top != 1190) continue;
                QString t = c.Caption;
                if (c.Nombre == QLatin1String("lblParte")) t = partes[variante];
                if (c.Nombre == QLatin1String("lblPercepIVA")) t = percepIva;
                if (c.Nombre == QLatin1String("lblPercepOtras")) t = percepOtras;
                rotulos.push_back({Ocupa(c, t), t});
                EXPECT_LE(Ocupa(c, t).second - Ocupa(c, t).first, c.Width + 0.5) << t.toStdString();
            }
            ASSERT_GT(rotulos.size(), 8u);
            std::sort(rotulos.begin(), rotulos.end());
            for (size_t i = 1; i < rotulos.size(); ++i)
                EXPECT_GE(rotulos[i].first.first - rotulos[i - 1].first.second, aire)
                    << rotulos[i - 1].second.toStdString() << " | " << rotulos[i].second.toStdString();
        }
        // Los renglones: la cifra más ancha de cada importe entra y deja dos espacios hasta el dato
        // vecino; un texto que llena su lugar, uno.
        struct Dato {
            std::pair<double, double> ocupa;
            QString nombre;
            bool importe;
            bool operator<(const Dato& o) const { return ocupa < o.ocupa; }
        };
        std::vector<Dato> datos;
        for (const Reportes::Control& c : d.Sec(Reportes::Detail).Controles) {
            // Las cifras van a la derecha: la más ancha de un importe, de una alícuota, de un número de
            // asiento (sección y seis cifras) o de un código.
            const bool importe = c.Alinear == Reportes::Alineacion::Derecha;
            const QString mayor = c.Formato == QLatin1String("##,###,##0.00") ? cifra
                                  : c.Formato == QLatin1String("#0.00")       ? QStringLiteral("10.50")
                                  : c.DataField.compare(QLatin1String("nroasiento"), Qt::CaseInsensitive) == 0 ? QStringLiteral("99999999")
                                                                                                                 : QStringLiteral("9999");
            datos.push_back({importe ? Ocupa(c, mayor) : std::pair<double, double>(c.Left, c.Left + c.Width), c.Nombre, importe});
            if (importe) {
                EXPECT_LE(Reportes::AnchoTexto(mayor, c.Tamano, c.Negrita), c.Width) << c.Nombre.toStdString();
            }
        }
        std::sort(datos.begin(), datos.end());
        const double espacio = Reportes::AnchoTexto(QStringLiteral(" "), d.Sec(Reportes::Detail).Controles.front().Tamano, false);
        for (size_t i = 1; i < datos.size(); ++i)
            EXPECT_GE(datos[i].ocupa.first - datos[i - 1].ocupa.second, (datos[i].importe || datos[i - 1].importe ? 2 : 1) * espacio)
                << datos[i - 1].nombre.toStdString() << " | " << datos[i].nombre.toStdString();
        // Los totales de cada grupo y del pie: el mayor (-999,999,999.99) entra en su lugar y deja dos
        // espacios hasta el texto vecino de su renglón (un rótulo alto está en cada renglón que cubre).
        const QString total = QStringLiteral("-999,999,999.99");
        for (const Reportes::IndiceSeccion seccion : {Reportes::GroupFooter1, Reportes::ReportFooter}) {
            const std::vector<Reportes::Control>& controles = d.Sec(seccion).Controles;
            std::map<int, std::vector<std::pair<std::pair<double, double>, QString>>> renglones;
            for (const Reportes::Control& c : controles)
                if (c.EsCampo() && c.Formato == QLatin1String("##,###,##0.00")) {
                    EXPECT_LE(Reportes::AnchoTexto(total, c.Tamano, c.Negrita), c.Width) << c.Nombre.toStdString();
                    renglones[c.Top].push_back({Ocupa(c, total), c.Nombre});
                }
            for (const Reportes::Control& c : controles)
                if (c.EsEtiqueta() || (c.EsCampo() && c.Formato != QLatin1String("##,###,##0.00")))
                    for (auto& [arriba, textos] : renglones)
                        if (arriba >= c.Top && arriba < c.Top + c.Height) textos.push_back({Ocupa(c, c.Mostrado()), c.Nombre});
            for (auto& [arriba, textos] : renglones) {
                std::sort(textos.begin(), textos.end());
                for (size_t i = 1; i < textos.size(); ++i)
                    EXPECT_GE(textos[i].first.first - textos[i - 1].first.second, aire)
                        << textos[i - 1].second.toStdString() << " | " << textos[i].second.toStdString();
            }
        }
    }
}

TEST_P(LibroIva, LosImportesMasGrandesYElNombreDeLaParteSeImprimenEnteros) {
    // Dos notas de crédito con cada importe en -99,999,999.99: los totales del pie, en -199,999,999.98.
    const QString nombre = QStringLiteral("EMPRESA PROVINCIAL DE LA ENERGIA");
    for (const qint64 nro : {1, 2}) {
        ComprobanteIvaPrueba c = EnCompras(nro).nombre(nombre).columna("CUIT", "30-70000000-1").columna("IVAInscPje", Monto("10.5"));
        for (const char* columna : {"Gravado", "NoGravado", "Exento", "IVAInsc", "IVANoInsc", "ImpInterno", "RIVA", "PercepIVA", "Total"})
            c.columna(columna, Monto("-99999999.99"));
        crearComprobanteIva(c);
    }
    const Impreso l = ImprimirLibro(250, clsIVA().FilasLibroIVA(Pedido()));
    ASSERT_EQ(l.renglones.size(), 2u);
    EXPECT_TRUE(l.desajustes.isEmpty()) << l.desajustes.join(" | ").toStdString();
    EXPECT_EQ(l.renglones[0].at("fldCliente"), nombre);
    for (const QString& c : ColumnasImporte) EXPECT_EQ(l.renglones[0].at(c), "-99,999,999.99") << c.toStdString();
    EXPECT_EQ(l.totales.at("fldTotTotal"), "-199,999,999.98");
    // El 261 (con el número de ingresos brutos) corta el nombre largo con "…" y deja enteras las cifras.
    const Impreso local = ImprimirLibro(261, clsIVA().FilasLibroIVA(Pedido()));
    EXPECT_TRUE(local.desajustes.isEmpty()) << local.desajustes.join(" | ").toStdString();
    for (const QString& c : ColumnasImporte) EXPECT_EQ(local.renglones[0].at(c), "-99,999,999.99") << c.toStdString();
}

} // namespace

ERP_INSTANCIAR_MOTORES(LibroIva);

// Los diseños de la demanda de los artículos: los pedidos contra lo facturado (593, cuyo renglón
// llama a la rutina calcula593 que pone la diferencia y el porcentaje) y los envíos a la vinoteca
// contra sus ventas (196), armados por la lista común (reports/DisenoLista.h). Cada archivo de RPT/
// es exactamente lo que arma su descripción (el 593, con la rutina en su renglón); para cambiar uno
// se cambia su descripción acá y se reescribe corriendo esta prueba con ERP_ESCRIBIR_DISENOS=1.
#include "DisenosListaPrueba.h"
#include "reports/DisenoLista.h"
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace Reportes;

namespace {

const QString DemandaDecimales = QStringLiteral("##,###,##0.00");
const QString DemandaCantidades = QStringLiteral("##,###,##0.##");
constexpr auto DemandaDer = Alineacion::Derecha;

Lista Diseno593() {
    Lista l;
    l.titulo = QStringLiteral("Pedidos y Facturados");
    l.descripcion = QStringLiteral(
        "Pedidos contra facturados de un período por artículo (clsVentasImpresion.ComparaDemanda): el código de barras, "
        "el artículo, lo pedido (pedidos PD, la cantidad original si la tiene), lo facturado (facturas FC), sin los "
        "anulados; la diferencia (fldDife) y el porcentaje facturado (FldPje) los pone la rutina calcula593 del renglón. "
        "En el encabezado la empresa, la hoja y el período (flddesde2222, fldhasta2222).");
    l.hoja = true;
    l.encabezado = {{QStringLiteral("Desde:"), QStringLiteral("flddesde2222"), QString(), 1000},
                    {QStringLiteral("Hasta:"), QStringLiteral("fldhasta2222"), QString(), 1000}};
    l.columnas = {{QStringLiteral("Código de barras"), QStringLiteral("CodBarra"), 1600},
                  {QStringLiteral("Artículo"), QStringLiteral("Articulo"), 3600},
                  {QStringLiteral("Pedidos"), QStringLiteral("Pedidos"), 1200, DemandaCantidades, DemandaDer},
                  {QStringLiteral("Facturados"), QStringLiteral("Facturados"), 1200, DemandaCantidades, DemandaDer},
                  {QStringLiteral("Diferencia"), QString(), 1200, QString(), DemandaDer, PieColumna::Nada, QStringLiteral("fldDife")},
                  {QStringLiteral("% Facturado"), QString(), 1200, QString(), DemandaDer, PieColumna::Nada, QStringLiteral("FldPje")}};
    return l;
}

Lista Diseno196() {
    Lista l;
    l.titulo = QStringLiteral("Envíos y Ventas de la Vinoteca");
    l.descripcion = QStringLiteral(
        "Los envíos a la vinoteca contra sus ventas por mes (clsVentasImpresion.ComparaDemandaVinoteca): el mes (Periodo), "
        "los remitos al cliente de la vinoteca a precio base (Envios), las ventas del mes en la cuenta de la vinoteca "
        "(Ventas) y el porcentaje de lo vendido sobre lo enviado (Pje), con los totales. En el encabezado la empresa, la "
        "hoja y la fecha (fldfecha).");
    l.hoja = true;
    l.fecha = true;
    l.columnas = {{QStringLiteral("Mes"), QStringLiteral("Periodo"), 1200, QStringLiteral("MM/yyyy")},
                  {QStringLiteral("Envíos"), QStringLiteral("Envios"), 1700, DemandaDecimales, DemandaDer, PieColumna::Total},
                  {QStringLiteral("Ventas"), QStringLiteral("Ventas"), 1700, DemandaDecimales, DemandaDer, PieColumna::Total},
                  {QStringLiteral("Vendido / Enviado"), QStringLiteral("Pje"), 1500, QStringLiteral("##0.00%"), DemandaDer}};
    l.rotuloTotal = QStringLiteral("Totales");
    return l;
}

// El archivo del 593: el de la lista con la rutina en su renglón.
QByteArray Xml593() {
    QByteArray xml = Diseno593().Xml();
    xml.replace("<Seccion nombre=\"Detail\"", "<Seccion nombre=\"Detail\" rutina=\"calcula593\"");
    return xml;
}

TEST(DisenosDemanda, CadaArchivoDeRPTEsElQueArmaSuDescripcion) {
    ComprobarDisenos({{593, Xml593(), Diseno593().titulo}, {196, Diseno196().Xml(), Diseno196().titulo}});
    EXPECT_EQ(Diseno::Cargar(QStringLiteral(ERP_FUENTES "/RPT/593.rpx")).Sec(Detail).Rutinas, QStringList({QStringLiteral("calcula593")}));
}

} // namespace

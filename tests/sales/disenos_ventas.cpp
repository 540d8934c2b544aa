// Los diseños de los impresos del módulo anterior de ventas (la provisión interna, en una copia y
// en dos, y el remito interno), armados por la lista común (reports/DisenoLista.h): cada archivo de
// RPT/ es exactamente lo que arma su descripción. Para cambiar un diseño se cambia su descripción
// acá y se reescribe el archivo corriendo esta prueba con ERP_ESCRIBIR_DISENOS=1.
#include "DisenosListaPrueba.h"
#include "reports/DisenoLista.h"
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace Reportes;

namespace {

// For money: two decimals in every case, so 8000 prints as 8000 with .00 behind it.
const QString Decimales = QStringLiteral("##,###,##0.00");
// Two decimals at least and four at most: 2.5 prints as 2.50 and 1.2345 keeps all its digits. The
// provision also uses it for the unit price, where two decimals could hide part of the value.
const QString Cantidad = QStringLiteral("##,###,##0.00##");
// The capital MM is the month; in lower case it would stand for minutes.
const QString Fecha = QStringLiteral("dd/MM/yyyy");
constexpr auto Der = Alineacion::Derecha;

// Los renglones de la provisión: cantidad, código, artículo, precio e importe (con IVA en la letra B).
std::vector<ColumnaLista> RenglonesProvision() {
    // Shared by designs 90 and 24, so a change reaches both files. The amount is the one column
    // footed: the rows are different articles, and a sum of their quantities or unit prices would
    // say nothing.
    return {{QStringLiteral("Cantidad"), QStringLiteral("Cantidad"), 1200, Cantidad, Der},
            {QStringLiteral("Código"), QStringLiteral("Codigo"), 1000},
            {QStringLiteral("Artículo"), QStringLiteral("Articulo"), 3600},
            {QStringLiteral("Precio"), QStringLiteral("Precio"), 1300, Cantidad, Der},
            {QStringLiteral("Importe"), QStringLiteral("Importe"), 1500, Decimales, Der, PieColumna::Total}};
}

// Groups the rows by nrof, so a new voucher starts when that field changes. Every entry names a
// row field, which means the heading is filled from the data and needs no value from whoever
// prints. Designs 90 and 24 both take it, the first as outer group and the second as inner one.
GrupoLista ComprobanteProvision() {
    return {QStringLiteral("nrof"),
            {{QStringLiteral("Comprobante:"), QStringLiteral("fldnrof"), QStringLiteral("nrof"), 1700},
             {QStringLiteral("Fecha:"), QStringLiteral("fldFComprobante"), QStringLiteral("FComprobante"), 1000, Fecha},
             {QStringLiteral("Tipo:"), QStringLiteral("fldTipoComprobante"), QStringLiteral("TipoComprobante"), 1900},
             {QStringLiteral("Sección:"), QStringLiteral("fldSeccion"), QStringLiteral("Seccion"), 1900}},
            QStringLiteral("Total del comprobante")};
}

Lista Diseno90() {
    Lista l;
    l.titulo = QStringLiteral("Provisión Interna");
    l.descripcion = QStringLiteral(
        "Provisión interna de un comprobante de ventas del módulo anterior (clsVentasImpresion.ImprimirProvicionInterna): "
        "el comprobante (letra, punto de venta y número en nrof), su fecha, su tipo y la sección que recibe; el cliente "
        "con su condición de IVA y la forma de pago (ESTADO); un renglón por artículo con la cantidad, el código, el "
        "nombre, el precio y el importe (con IVA en la letra B), con el total. En el encabezado la empresa.");
    // Both groups break on nrof, so they open together and the second works as one more heading
    // line with the customer's data. Its total label is empty, which leaves the voucher's total to
    // the first group instead of printing it twice.
    l.grupos = {ComprobanteProvision(),
                {QStringLiteral("nrof"),
                 {{QStringLiteral("Cliente:"), QStringLiteral("fldCliente"), QStringLiteral("Cliente"), 3000},
                  {QStringLiteral("IVA:"), QStringLiteral("fldTipoResp"), QStringLiteral("TipoResp"), 2600},
                  {QStringLiteral("Pago:"), QStringLiteral("fldESTADO"), QStringLiteral("ESTADO"), 1600}},
                 QString()}};
    l.columnas = RenglonesProvision();
    return l;
}

Lista Diseno24() {
    Lista l;
    l.titulo = QStringLiteral("Provisión Interna");
    l.descripcion = QStringLiteral(
        "Provisión interna en dos copias de las ventas de cereales (clsVentasImpresion.ImprimirProvicionInterna con "
        "InstVentasCereal): cada copia (Copia 1 y 2) con el comprobante (nrof), su fecha, su tipo y la sección, y un "
        "renglón por artículo con la cantidad, el código, el nombre, el precio y el importe (con IVA en la letra B), con "
        "el total de la copia. En el encabezado la empresa.");
    // The copy must be the outer group. Both copies carry the same nrof, so with the voucher
    // outside its total would take in the two: a voucher of 100 would close with 200. The copy
    // group has no total label of its own because the voucher inside it already gives that total.
    l.grupos = {{QStringLiteral("Copia"), {{QStringLiteral("Copia:"), QStringLiteral("fldCopia"), QStringLiteral("Copia"), 400}}, QString()},
                ComprobanteProvision()};
    l.columnas = RenglonesProvision();
    return l;
}

Lista Diseno519() {
    Lista l;
    l.titulo = QStringLiteral("Remito Interno");
    l.descripcion = QStringLiteral(
        "Remito interno de un comprobante de facturación (clsVentasImpresion.ImprimirRemitoInterno): el número de control "
        "(lblnumero, \"Control: 0033 - 00001234\", lo da quien imprime), la fecha de emisión y el cliente con su cuenta, su "
        "dirección, su localidad, su CUIT y su condición de IVA; un renglón por artículo con el código, el nombre, la "
        "cantidad y los kilos (marca1_d), con el total de la cantidad de cada artículo. En el encabezado la empresa.");
    // As in design 90, two groups on the same field give two heading lines, and just the first has
    // a total label. lblnumero names no row field because the control number is supplied when
    // printing, while the other entries are read from the row.
    l.grupos = {{QStringLiteral("numero_c"),
                 {{QString(), QStringLiteral("lblnumero"), QString(), 2600},
                  {QStringLiteral("Fecha:"), QStringLiteral("fldfecemi_c"), QStringLiteral("fecemi_c"), 1000, Fecha},
                  {QStringLiteral("Cuenta:"), QStringLiteral("fldnroctacte"), QStringLiteral("nroctacte"), 800},
                  {QStringLiteral("Cliente:"), QStringLiteral("fldnombre_cli"), QStringLiteral("nombre_cli"), 2800}},
                 QStringLiteral("Total del remito")},
                {QStringLiteral("numero_c"),
                 {{QStringLiteral("Dirección:"), QStringLiteral("flddirecc"), QStringLiteral("direcc"), 2000},
                  {QStringLiteral("Localidad:"), QStringLiteral("fldLocalidad"), QStringLiteral("Localidad"), 1400},
                  {QStringLiteral("CUIT:"), QStringLiteral("fldcuit"), QStringLiteral("cuit"), 1500},
                  {QStringLiteral("IVA:"), QStringLiteral("fldnombre_iva"), QStringLiteral("nombre_iva"), 2400}},
                 QString()}};
    // The last member of Cantidad, codart_d, splits its total by article: 3 units of one and 5 of
    // another are footed as 3 and 5, not as 8. The empty string before it is the control name,
    // passed to reach that position. Kilos has neither a format nor a total.
    l.columnas = {{QStringLiteral("Código"), QStringLiteral("codart_d"), 1000},
                  {QStringLiteral("Artículo"), QStringLiteral("nombre_art"), 4200},
                  {QStringLiteral("Cantidad"), QStringLiteral("cantid_d"), 1400, Cantidad, Der, PieColumna::Total, QString(), QStringLiteral("codart_d")},
                  {QStringLiteral("Kilos"), QStringLiteral("marca1_d"), 1400, QString(), Der}};
    return l;
}


// Los datos del pedido de los listados de un período.
std::vector<DatoLista> PeriodoVentas(const QString& hasta) {
    // The start is always FLdDesde, but the end has a different control name depending on the
    // listing: FLdfin in 25 and 29, FLdHasta in 94. Passing the wrong one changes the generated
    // design and leaves the name used when printing without its control.
    return {{QStringLiteral("Desde:"), QStringLiteral("FLdDesde"), QString(), 1000, Fecha},
            {QStringLiteral("Hasta:"), hasta, QString(), 1000, Fecha}};
}

Lista Diseno25() {
    Lista l;
    l.titulo = QStringLiteral("Ventas de Cereales");
    l.descripcion = QStringLiteral(
        "Ventas de cereales renglón por renglón de un período (clsVentas.GetVentasCereal): por condición (CtaCte: CONTADO o "
        "CUENTA CORRIENTE), la fecha, el comprobante (letra, punto de venta y número), la cuenta y el comprador, el artículo, "
        "la cantidad, el precio, el gravado, el IVA y el total, con los totales de la condición y del listado (la cantidad, "
        "de cada artículo). En el "
        "encabezado la empresa, la hoja y el período (FLdDesde, FLdfin).");
    // The widths below add up to 14350, the widest set in this file, so the page has to be
    // landscape.
    l.apaisado = true;
    l.hoja = true;
    l.encabezado = PeriodoVentas(QStringLiteral("FLdfin"));
    // The group breaks on the field CtaCte, while the control that shows it is called
    // fldCondicion. The label given here closes each condition; rotuloTotal further down closes
    // the whole listing.
    l.grupos = {{QStringLiteral("CtaCte"), {{QStringLiteral("Condición:"), QStringLiteral("fldCondicion"), QStringLiteral("CtaCte"), 2200}},
                 QStringLiteral("Totales de la condición")}};
    // The price uses the two-decimal mask here, unlike in the provision, so 1.2345 prints as 1.23.
    // It has no total, while the net amount, the IVA and the final total do. The branch, voucher
    // and account numbers pass an empty format to reach the alignment.
    l.columnas = {{QStringLiteral("Fecha"), QStringLiteral("FComprobante"), 1000, Fecha},
                  {QStringLiteral("L"), QStringLiteral("Letra"), 250},
                  {QStringLiteral("P.V."), QStringLiteral("Sucursal"), 500, QString(), Der},
                  {QStringLiteral("Número"), QStringLiteral("NroComprobante"), 900, QString(), Der},
                  {QStringLiteral("Cuenta"), QStringLiteral("NroCtaCte"), 700, QString(), Der},
                  {QStringLiteral("Comprador"), QStringLiteral("Cliente"), 2600},
                  {QStringLiteral("Artículo"), QStringLiteral("Articulo"), 2000},
                  // Los kilos de cada cereal: los totales no juntan cereales distintos.
                  {QStringLiteral("Cantidad"), QStringLiteral("Cantidad"), 1300, Cantidad, Der, PieColumna::Total, QString(), QStringLiteral("Articulo")},
                  {QStringLiteral("Precio"), QStringLiteral("Precio"), 1100, Decimales, Der},
                  {QStringLiteral("Gravado"), QStringLiteral("MontoGravado"), 1400, Decimales, Der, PieColumna::Total},
                  {QStringLiteral("IVA"), QStringLiteral("MontoInscripto"), 1200, Decimales, Der, PieColumna::Total},
                  {QStringLiteral("Total"), QStringLiteral("MontoCliente"), 1400, Decimales, Der, PieColumna::Total}};
    l.rotuloTotal = QStringLiteral("Totales");
    return l;
}

// Unlike design 25, this one has a row for each buyer, already added up in the data. TG is a row
// field like TFac, TND and TNC: the design doesn't work it out from them, so the sign of the
// credit notes is settled before the rows get here.
Lista Diseno29() {
    Lista l;
    l.titulo = QStringLiteral("Ventas de Cereales por Comprador");
    l.descripcion = QStringLiteral(
        "Totales por comprador de las ventas de cereales de un período (clsVentas.GetVentasCerealRetornos): asociados "
        "(cuenta menor que 1000) y no asociados, la cuenta, el comprador, las facturas, las notas de débito, las notas de "
        "crédito y el total (las notas de crédito restan), con los totales de cada tipo y del listado. En el encabezado la "
        "empresa, la hoja y el período (FLdDesde, FLdfin).");
    l.hoja = true;
    l.encabezado = PeriodoVentas(QStringLiteral("FLdfin"));
    // The label is empty, so the heading shows just the text of TIPO. Since every amount column
    // has a total, each type closes with its own sums and the listing ends with those of both
    // types.
    l.grupos = {{QStringLiteral("TIPO"), {{QString(), QStringLiteral("fldTIPO"), QStringLiteral("TIPO"), 2000}}, QStringLiteral("Totales")}};
    l.columnas = {{QStringLiteral("Cuenta"), QStringLiteral("NroCtaCte"), 800, QString(), Der},
                  {QStringLiteral("Comprador"), QStringLiteral("Cliente"), 3000},
                  {QStringLiteral("Facturas"), QStringLiteral("TFac"), 1400, Decimales, Der, PieColumna::Total},
                  {QStringLiteral("N. Débito"), QStringLiteral("TND"), 1200, Decimales, Der, PieColumna::Total},
                  {QStringLiteral("N. Crédito"), QStringLiteral("TNC"), 1300, Decimales, Der, PieColumna::Total},
                  {QStringLiteral("Total"), QStringLiteral("TG"), 1400, Decimales, Der, PieColumna::Total}};
    l.rotuloTotal = QStringLiteral("Total general");
    return l;
}

// El resumen del día, con o sin las provisiones internas.
Lista ResumenDelDia(const QString& titulo, const QString& descripcion) {
    // Designs 91 and 92 share this body and differ in title and description alone. Whether
    // internal provisions appear depends on the rows received, not on the layout, so any change
    // made here means rewriting both files.
    Lista l;
    l.titulo = titulo;
    l.descripcion = descripcion;
    l.hoja = true;
    // A single day needs no end date, so PeriodoVentas isn't used, but the control keeps the name
    // FLdDesde that the period listings give to their start.
    l.encabezado = {{QStringLiteral("Fecha:"), QStringLiteral("FLdDesde"), QString(), 1000, Fecha}};
    l.grupos = {{QStringLiteral("Contado"), {{QString(), QStringLiteral("fldContado"), QStringLiteral("Contado"), 2200}}, QStringLiteral("Totales")}};
    // Each kind of product has a column of its own, so a plain sum never mixes gas oil with nafta
    // and no split by article is needed. These quantities take the money mask and print with two
    // decimals.
    l.columnas = {{QStringLiteral("Comprobante"), QStringLiteral("nrocomprobante"), 1400},
                  {QStringLiteral("Cliente"), QStringLiteral("Cliente"), 3200},
                  {QStringLiteral("Importe"), QStringLiteral("montocliente"), 1400, Decimales, Der, PieColumna::Total},
                  {QStringLiteral("Gas Oil"), QStringLiteral("GasOil"), 1100, Decimales, Der, PieColumna::Total},
                  {QStringLiteral("Nafta"), QStringLiteral("Nafta"), 1100, Decimales, Der, PieColumna::Total},
                  {QStringLiteral("Lubricantes"), QStringLiteral("Lubricantes"), 1100, Decimales, Der, PieColumna::Total}};
    l.rotuloTotal = QStringLiteral("Total del día");
    return l;
}

// Takes the shared daily layout; the title is what tells this printout apart from 92 on paper,
// since the columns and groups are identical.
Lista Diseno91() {
    return ResumenDelDia(QStringLiteral("Resumen Financiero de Ventas del Día"),
                         QStringLiteral("Los comprobantes de un día sin las provisiones internas (clsVentas.GetResumenVentas financiero): "
                                        "por condición (CONTADO, CUENTA CORRIENTE), el comprobante, el cliente, el importe (las notas de "
                                        "crédito restan) y las cantidades de gas oil, nafta y lubricantes, con sus totales. En el "
                                        "encabezado la empresa, la hoja y el día (FLdDesde)."));
}

// Same layout as 91. The extra condition, PROVISION INTERNA, needs no change in the design because
// the group heading prints whatever text the field Contado brings.
Lista Diseno92() {
    return ResumenDelDia(QStringLiteral("Resumen de Ventas del Día"),
                         QStringLiteral("Los comprobantes de un día (clsVentas.GetResumenVentas): por condición (CONTADO, CUENTA "
                                        "CORRIENTE, PROVISION INTERNA), el comprobante, el cliente, el importe (las notas de crédito "
                                        "restan) y las cantidades de gas oil, nafta y lubricantes, con sus totales. En el encabezado la "
                                        "empresa, la hoja y el día (FLdDesde)."));
}

Lista Diseno94() {
    Lista l;
    l.titulo = QStringLiteral("Compras y Ventas por Artículo");
    l.descripcion = QStringLiteral(
        "Los movimientos de los artículos de un período (clsVentas.GetResumenCompraVentas): por artículo, la fecha, el "
        "comprobante, el cliente o el proveedor, las cantidades compradas y vendidas y sus importes (las notas de crédito "
        "restan), con los totales del artículo. En el encabezado la empresa, la hoja y el período (FLdDesde, FLdHasta).");
    l.apaisado = true;
    l.hoja = true;
    l.encabezado = PeriodoVentas(QStringLiteral("FLdHasta"));
    // With the article as the group, each total covers one article, so quantities can be summed
    // directly. Design 25 groups by condition and has to split its quantity total by Articulo
    // instead.
    l.grupos = {{QStringLiteral("Articulo"), {{QStringLiteral("Artículo:"), QStringLiteral("fldArticuloG"), QStringLiteral("Articulo"), 3500}},
                 QStringLiteral("Totales del artículo")}};
    // No rotuloTotal is set after these columns: the sums close by article, and one across the
    // listing would add up quantities of different articles.
    l.columnas = {{QStringLiteral("Fecha"), QStringLiteral("FComprobante"), 1000, Fecha},
                  {QStringLiteral("Comprobante"), QStringLiteral("nrocomprobante"), 1500},
                  {QStringLiteral("Cliente / Proveedor"), QStringLiteral("Cliente"), 3600},
                  {QStringLiteral("Compras"), QStringLiteral("Compras"), 1300, Cantidad, Der, PieColumna::Total},
                  {QStringLiteral("Ventas"), QStringLiteral("Ventas"), 1300, Cantidad, Der, PieColumna::Total},
                  {QStringLiteral("Importe compras"), QStringLiteral("ImpCompra"), 1600, Decimales, Der, PieColumna::Total},
                  {QStringLiteral("Importe ventas"), QStringLiteral("ImpVenta"), 1600, Decimales, Der, PieColumna::Total}};
    return l;
}

// Pairs each design with the number of its file in RPT/. A design missing from this list is never
// compared, so a new function above has no effect until it is added here.
std::vector<std::pair<int, Lista>> DisenosVentas() {
    return {{24, Diseno24()}, {25, Diseno25()}, {29, Diseno29()}, {90, Diseno90()}, {91, Diseno91()}, {92, Diseno92()}, {94, Diseno94()}, {519, Diseno519()}};
}

// One test covers the whole list; what fails it is a difference between a file in RPT/ and the
// output of its description, whichever of the two was edited.
TEST(DisenosVentas, CadaArchivoDeRPTEsElQueArmaSuDescripcion) {
    ComprobarDisenosLista(DisenosVentas());
}

} // namespace

// Los diseños de los listados de facturas adeudadas (580 de teléfonos y servicios sociales, 594 de
// los demás servicios) y del detalle de vencimientos (245), armados por la lista común
// (reports/DisenoLista.h): cada archivo de RPT/ es exactamente lo que arma su descripción
// (ComprobarDisenosLista).
#include "DisenosListaPrueba.h"
#include <vector>

using namespace Reportes;

namespace {

// The mask keeps two decimals even for whole amounts, so 600 prints as 600.00; the one below is
// for counts and prints 3 as 3.
const QString AdeudadasDecimales = QStringLiteral("##,###,##0.00");
const QString AdeudadasEnteros = QStringLiteral("##,###,##0");

// El título del listado y la emisión, que da quien imprime.
std::vector<DatoLista> AdeudadasEncabezado() {
    return {{QString(), QStringLiteral("LBLTITULO_578"), QString(), 6000},
            {QStringLiteral("Emisión:"), QStringLiteral("LBLEMISION_578"), QString(), 2100}};
}

// The closing columns shared by 580 and 594. A change here alters both descriptions, so both files
// in RPT/ must be rewritten together or the test at the end fails.
std::vector<ColumnaLista> AdeudadasTotales() {
    return {{QStringLiteral("Cantidad"), QStringLiteral("Cantidad"), 1000, AdeudadasEnteros, Alineacion::Derecha, PieColumna::Total},
            {QStringLiteral("Importe"), QStringLiteral("Importe"), 1500, AdeudadasDecimales, Alineacion::Derecha, PieColumna::Total}};
}

Lista Diseno580() {
    Lista l;
    l.titulo = QStringLiteral("Facturas Adeudadas");
    l.descripcion = QStringLiteral(
        "Facturas adeudadas de los teléfonos y de los servicios sociales a una fecha de corte "
        "(clsVentasImpresion.ImprimirFCadeudadas y ImprimirFCadeudadasSS): la cuenta y el nombre de la parte, la línea "
        "telefónica con su estado (Activo, Baja; vacíos en servicios sociales), la cantidad de comprobantes sin pagar y "
        "su importe, con los totales. En el encabezado la empresa, la hoja, el título del listado (LBLTITULO_578) y la "
        "emisión (LBLEMISION_578).");
    l.hoja = true;
    // These entries name no row field: their values travel with the print request under
    // LBLTITULO_578 and LBLEMISION_578. ventas_adeudadas.cpp looks them up by those names, so they
    // must stay as they are although the design is number 580.
    l.encabezado = AdeudadasEncabezado();
    // Members are positional: the account passes an empty format just to reach the alignment that
    // follows it.
    l.columnas = {{QStringLiteral("Cuenta"), QStringLiteral("nroctacte"), 800, QString(), Alineacion::Derecha},
                  {QStringLiteral("Nombre"), QStringLiteral("nombre"), 3300},
                  {QStringLiteral("Teléfono"), QStringLiteral("Nrotelefono"), 1800},
                  {QStringLiteral("Estado"), QStringLiteral("Estado"), 800}};
    // Appended after the assignment above, which replaces the whole vector, so the quantity and
    // the amount come out as the last columns.
    for (const ColumnaLista& c : AdeudadasTotales()) l.columnas.push_back(c);
    l.rotuloTotal = QStringLiteral("Totales");
    return l;
}

// The 580 layout without the phone and state columns, with the name widened from 3300 to 5000. One
// design serves several services because the listing's own title arrives in LBLTITULO_578 when it
// is printed.
Lista Diseno594() {
    Lista l;
    l.titulo = QStringLiteral("Facturas Adeudadas");
    l.descripcion = QStringLiteral(
        "Facturas adeudadas de un servicio a una fecha de corte (clsVentasImpresion.ImprimirFCadeudadasLibros, "
        "ImprimirFCadeudadasEqCel, ImprimirFCadeudadasUtiles e ImprimirFCadeudadasDsVs): la cuenta y el nombre de la "
        "parte, la cantidad de comprobantes sin pagar y su importe, con los totales. En el encabezado la empresa, la "
        "hoja, el título del listado (LBLTITULO_578) y la emisión (LBLEMISION_578).");
    l.hoja = true;
    l.encabezado = AdeudadasEncabezado();
    l.columnas = {{QStringLiteral("Cuenta"), QStringLiteral("nroctacte"), 800, QString(), Alineacion::Derecha},
                  {QStringLiteral("Nombre"), QStringLiteral("nombre"), 5000}};
    for (const ColumnaLista& c : AdeudadasTotales()) l.columnas.push_back(c);
    l.rotuloTotal = QStringLiteral("Totales");
    return l;
}

Lista Diseno245() {
    Lista l;
    l.titulo = QStringLiteral("Detalle de Vencimientos");
    l.descripcion = QStringLiteral(
        "Los renglones de cuenta corriente que vencen desde una fecha en una sección (clsVentasImpresion."
        "getDetalleVencimientos), por vencimiento: la cuenta y el nombre de la parte, el comprobante (detalle, prefijo y "
        "número), su fecha, el vencimiento, el importe (los créditos restan), si lleva IVA (SI, NO) y la cotización del "
        "comprobante de facturación, con el total. En el encabezado la empresa, la fecha (fldfecha) y la hoja.");
    // The column widths below add up to 13800, against 9200 in design 580, which is why this one
    // is laid out on a landscape page.
    l.apaisado = true;
    l.hoja = true;
    l.fecha = true;
    // Importe is the one column with a total, since adding up exchange rates would mean nothing.
    // The rate keeps four decimals, so 1050.5 prints as 1050.5000, and a row without an invoice
    // header leaves it empty.
    l.columnas = {{QStringLiteral("Cuenta"), QStringLiteral("NroCtaCte"), 800, QString(), Alineacion::Derecha},
                  {QStringLiteral("Cliente"), QStringLiteral("Cliente"), 3000},
                  {QStringLiteral("Comprobante"), QStringLiteral("Comprobante"), 3200},
                  {QStringLiteral("Pref."), QStringLiteral("Prefijo"), 600, QString(), Alineacion::Derecha},
                  {QStringLiteral("Número"), QStringLiteral("Nro"), 1000, QString(), Alineacion::Derecha},
                  {QStringLiteral("Fecha"), QStringLiteral("Fecha"), 1000, QStringLiteral("dd/MM/yyyy")},
                  {QStringLiteral("Vencimiento"), QStringLiteral("FVto"), 1100, QStringLiteral("dd/MM/yyyy")},
                  {QStringLiteral("Importe"), QStringLiteral("Importe"), 1500, AdeudadasDecimales, Alineacion::Derecha, PieColumna::Total},
                  {QStringLiteral("IVA"), QStringLiteral("IVA"), 500},
                  {QStringLiteral("Cotización"), QStringLiteral("cotiza_c"), 1100, QStringLiteral("##,##0.0000"), Alineacion::Derecha}};
    l.rotuloTotal = QStringLiteral("Total");
    return l;
}

// The number in each pair picks the file in RPT/ that its description is compared with, so a
// description edited above without rewriting its file makes this test fail.
TEST(DisenosAdeudadas, CadaArchivoDeRPTEsElQueArmaSuDescripcion) {
    ComprobarDisenosLista({{245, Diseno245()}, {580, Diseno580()}, {594, Diseno594()}});
}

} // namespace

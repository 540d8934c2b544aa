// Los diseños de los listados de cereales que arma la lista común (reports/DisenoLista.h): cada
// archivo de RPT/ es exactamente lo que arma su descripción. Para cambiar un diseño se cambia su
// descripción acá y se reescribe el archivo corriendo esta prueba con ERP_ESCRIBIR_DISENOS=1.
#include "core/base/ErrorErp.h"
#include "DisenosListaPrueba.h"
#include "reports/DisenoLista.h"
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace Reportes;

namespace {

// These formats go into the built designs exactly as written. The closing 0 forces a digit, so a
// balance of 0 prints as 0 and not as a blank. Since each file must match its description exactly,
// changing one character here alters all the designs that use the format.
const QString Kilos = QStringLiteral("##,###,##0");
const QString Decimales = QStringLiteral("##,###,##0.00");
const QString Fecha = QStringLiteral("dd/MM/yyyy");
// Alignment is a positional item that comes after the format in the braces below. A column that
// wants Der but has no format must therefore write QString() in between, as Nro does in design 22.
constexpr auto Der = Alineacion::Derecha;
constexpr auto Izq = Alineacion::Izquierda;

// Los datos del pedido de los resúmenes de kilos de los contratos (9 y 35).
std::vector<DatoLista> PedidoResumenKg() {
    // The items are label, control name, source and width. FLD3 and FLD4 have an empty source:
    // their text does not come from the rows, so it has to be filled in from outside under those
    // names. The other two read the rows, and the IIf turns an empty Cosecha into Todas and leaves
    // other values as they are.
    return {{QStringLiteral("Desde:"), QStringLiteral("FLD3"), QString(), 1000},
            {QStringLiteral("Hasta:"), QStringLiteral("FLD4"), QString(), 1000},
            {QStringLiteral("Comprador:"), QStringLiteral("fldComprador"), QStringLiteral("Comprador"), 3500},
            {QStringLiteral("Cosecha:"), QStringLiteral("fldCosecha"), QStringLiteral("=IIf([Cosecha] = \"\", \"Todas\", [Cosecha])"), 1100}};
}

// Outer group shared by designs 9 and 35. The first item is the field the group breaks on, the
// list is the data of its header, and the last text labels the foot where the Total columns are
// added up. columnaSaldo is used as a source, so it must be the name of a field of the rows and
// not a text to print.
GrupoLista CerealConSaldoAnterior(const QString& columnaSaldo) {
    return {QStringLiteral("Cereal"),
            {{QStringLiteral("Cereal:"), QStringLiteral("fldCereal"), QStringLiteral("Cereal"), 2500},
             {QStringLiteral("Saldo anterior:"), QStringLiteral("fldSaldoAnt"), columnaSaldo, 1300, Kilos}},
            QStringLiteral("Totales del cereal")};
}

// El movimiento: el del renglón, o "SIN MOVIMIENTOS" en un contrato que no tuvo en el período.
ColumnaLista Movimiento(int ancho) {
    // The source is an expression and not a field, so the control gets its own name,
    // fldMovimiento. The braces fill the items in order, so the format, Izq and Nada have to be
    // written out just to reach the name.
    return {QStringLiteral("Movimiento"), QStringLiteral("=IIf([NombreP] = \"SIN MOVIMIENTOS\", [NombreP], [Movimiento])"), ancho,
            QString(), Izq, PieColumna::Nada, QStringLiteral("fldMovimiento")};
}

// titulo and campo are both QString, so swapping them compiles and only shows up when the design
// is compared with its file. The sum takes in all the rows of the foot: it suits money, or kilos
// where the foot holds a single species. Where species would mix, use KilosPor.
ColumnaLista Total(const QString& titulo, const QString& campo, int ancho, const QString& formato) {
    return {titulo, campo, ancho, formato, Der, PieColumna::Total};
}
// Kilos de la especie que nombra la columna `especie`: los pies dan un total por especie.
ColumnaLista KilosPor(const QString& titulo, const QString& campo, int ancho, const QString& especie) {
    // The empty QString() holds the place of the control name so that especie lands in the item
    // after it. especie is the name of a field, not a title. With rows of 10,000 soja, 5,000 maíz
    // and 2,000 soja the foot gives 12,000 and 5,000 instead of a single 17,000.
    return {titulo, campo, ancho, Kilos, Der, PieColumna::Total, QString(), especie};
}

// The source is empty because the balance is not in the rows: Rutina marks the column as one that
// the routine of the design's key fills in. Designs 9, 35 and 10 all describe it as fldSaldo, so
// renaming the control here would part it from that routine.
ColumnaLista SaldoCorrido() {
    return {QStringLiteral("Saldo"), QString(), 1200, Kilos, Der, PieColumna::Rutina, QStringLiteral("fldSaldo")};
}

// Debe and Haber can use the plain Total because both feet, the contract's and the cereal's, lie
// within one cereal. rotuloTotal stays unset, so no report total joins the kilos of different
// cereals.
Lista Diseno9() {
    Lista l;
    l.titulo = QStringLiteral("Cuenta Corriente de Kilos por Contrato");
    l.descripcion = QStringLiteral(
        "Resumen de la cuenta de kilos de los contratos elegidos (clsCtaCteKg.GetResumenKg): por cereal, con su saldo "
        "anterior (SaldoAnt), y por contrato, un renglón por movimiento del período con el saldo corrido del cereal "
        "(fldSaldo, lo lleva la rutina de la clave 9). Un contrato sin movimientos en el período sale como SIN "
        "MOVIMIENTOS. En el encabezado la empresa, la hoja, el período (FLD3, FLD4), el comprador y la cosecha.");
    // The column widths below add up to 14,300. The last test shows that 13,700 is already too
    // much for upright paper, so this list needs the landscape sheet.
    l.apaisado = true;
    l.hoja = true;
    l.encabezado = PedidoResumenKg();
    // The order of the groups is their nesting: cereal outside, contract inside. The running
    // balance is the cereal's and goes on from one contract to the next. The contract breaks on
    // ContratoId but prints NroContrato, so two contracts with the same printed number would still
    // keep separate headers and totals.
    l.grupos = {CerealConSaldoAnterior(QStringLiteral("SaldoAnt")),
                {QStringLiteral("ContratoId"),
                 {{QStringLiteral("Contrato:"), QStringLiteral("fldNroContrato"), QStringLiteral("NroContrato"), 1500},
                  {QStringLiteral("Corredor:"), QStringLiteral("fldCorredor"), QStringLiteral("Corredor"), 3000},
                  {QStringLiteral("Pactados:"), QStringLiteral("fldKgPactados"), QStringLiteral("KgPactados"), 1100, Kilos},
                  {QStringLiteral("Cosecha:"), QStringLiteral("fldCOCECHAS"), QStringLiteral("COCECHAS"), 900}},
                 QStringLiteral("Totales del contrato")}};
    // The double titles are there because precioquintal and montototal hold weights in some
    // movements and a price and an amount in others. They have no foot: a sum would add kilos to
    // money.
    l.columnas = {{QStringLiteral("Fecha"), QStringLiteral("FMovimiento"), 850, Fecha},
                  Movimiento(1900),
                  {QStringLiteral("Número"), QStringLiteral("NRO"), 1250},
                  {QStringLiteral("Kilos"), QStringLiteral("kilos"), 1000, Kilos, Der},
                  {QStringLiteral("Neto Carga / Precio qq"), QStringLiteral("precioquintal"), 1100, Decimales, Der},
                  {QStringLiteral("Neto Desc. / Monto"), QStringLiteral("montototal"), 1300, Decimales, Der},
                  Total(QStringLiteral("Debe"), QStringLiteral("Debe"), 1100, Kilos),
                  Total(QStringLiteral("Haber"), QStringLiteral("Haber"), 1100, Kilos),
                  SaldoCorrido(),
                  {QStringLiteral("Observaciones"), QStringLiteral("Observaciones"), 3500}};
    return l;
}

// It takes the same header data as design 9 but has one group. Contract and broker move from a
// group header into the row, so the movements of different contracts follow one another by date
// and the balance runs through all of them within the cereal. The widths add up to 14,200, which
// again needs landscape.
Lista Diseno35() {
    Lista l;
    l.titulo = QStringLiteral("Cuenta Corriente de Kilos por Fecha");
    l.descripcion = QStringLiteral(
        "Resumen de la cuenta de kilos de los contratos elegidos por fecha (clsCtaCteKg.GetResumenKg con blnFecha): por "
        "cereal, con su saldo anterior (SaldoAnt), un renglón por movimiento del período con su contrato y su corredor y "
        "el saldo corrido del cereal (fldSaldo, lo lleva la rutina de la clave 35). En el encabezado la empresa, el "
        "período (FLD3, FLD4), el comprador y la cosecha.");
    l.apaisado = true;
    l.encabezado = PedidoResumenKg();
    l.grupos = {CerealConSaldoAnterior(QStringLiteral("SaldoAnt"))};
    l.columnas = {{QStringLiteral("Fecha"), QStringLiteral("FMovimiento"), 850, Fecha},
                  {QStringLiteral("Contrato"), QStringLiteral("NroContrato"), 1300},
                  {QStringLiteral("Corredor"), QStringLiteral("Corredor"), 2000},
                  Movimiento(1700),
                  {QStringLiteral("Número"), QStringLiteral("NRO"), 1250},
                  {QStringLiteral("Kilos"), QStringLiteral("kilos"), 900, Kilos, Der},
                  Total(QStringLiteral("Debe"), QStringLiteral("Debe"), 1100, Kilos),
                  Total(QStringLiteral("Haber"), QStringLiteral("Haber"), 1100, Kilos),
                  SaldoCorrido(),
                  {QStringLiteral("Observaciones"), QStringLiteral("Observaciones"), 2800}};
    return l;
}

// The group is the buyer, who may have movements of several cereals, so Debe and Haber are split
// by Cereal at the foot. The widths add up to 9,700 on upright paper, and the last test of this
// file builds on that.
Lista Diseno10() {
    Lista l;
    l.titulo = QStringLiteral("Movimientos de Kilos por Comprador");
    l.descripcion = QStringLiteral(
        "Movimientos de la cuenta de kilos de una selección (clsCtaCteKg.GetResumenKgSeleccion): por comprador, con el "
        "saldo anterior del comprador pedido (saldoAnt), un renglón por movimiento con el saldo corrido (fldSaldo, lo "
        "lleva la rutina de la clave 10, que con ALTA = 1 deja solo los encabezados y los totales). En el encabezado la "
        "empresa, el período (FLDDESDE, FLDFIN) y la cosecha (FLDCosecha).");
    // ALTA is a switch and not something to read: it has no label and no source, and it is the one
    // header datum in these designs that ends in false. The routine of key 10 depends on it, and
    // with 1 it keeps just the headers and the totals, so the box cannot be dropped as empty.
    l.encabezado = {{QStringLiteral("Desde:"), QStringLiteral("FLDDESDE"), QString(), 1000},
                    {QStringLiteral("Hasta:"), QStringLiteral("FLDFIN"), QString(), 1000},
                    {QStringLiteral("Cosecha:"), QStringLiteral("FLDCosecha"), QString(), 1100},
                    {QString(), QStringLiteral("ALTA"), QString(), 300, QString(), false}};
    l.grupos = {{QStringLiteral("Comprador"),
                 {{QStringLiteral("Comprador:"), QStringLiteral("fldComprador"), QStringLiteral("Comprador"), 4000},
                  {QStringLiteral("Saldo anterior:"), QStringLiteral("fldSaldoAnt"), QStringLiteral("saldoAnt"), 1300, Kilos}},
                 QStringLiteral("Totales del comprador")}};
    // Cereal is printed here and is also the field that splits the two totals. Movimiento is the
    // bare field, without the SIN MOVIMIENTOS case that Movimiento() adds in designs 9 and 35.
    l.columnas = {{QStringLiteral("Fecha"), QStringLiteral("FMovimiento"), 850, Fecha},
                  {QStringLiteral("Contrato"), QStringLiteral("NroContrato"), 1400},
                  {QStringLiteral("Cereal"), QStringLiteral("Cereal"), 1300},
                  {QStringLiteral("Movimiento"), QStringLiteral("Movimiento"), 1500},
                  {QStringLiteral("Número"), QStringLiteral("NRO"), 1250},
                  KilosPor(QStringLiteral("Debe"), QStringLiteral("Debe"), 1100, QStringLiteral("Cereal")),
                  KilosPor(QStringLiteral("Haber"), QStringLiteral("Haber"), 1100, QStringLiteral("Cereal")),
                  SaldoCorrido()};
    return l;
}

// Kilos and money get different feet. Splitting Kilos by Cereal changes nothing inside a cereal
// group, but it keeps the cereals apart in the report total. Monto, Bonif./Dto. and Total are
// money and can be added across cereals. The price per quintal has no foot, since a sum of unit
// prices means nothing.
Lista Diseno22() {
    Lista l;
    l.titulo = QStringLiteral("Comprobantes de Corredores");
    l.descripcion = QStringLiteral(
        "Comprobantes de corredores de la cuenta de kilos (clsCtaCteKg.GetResumenComprobantes): por cereal, un renglón "
        "por comprobante con su comprador, su contrato, su clase, su número (NROSEC), su fecha, los kilos, el precio por "
        "quintal, el monto, la bonificación y el total, con los totales del cereal y del reporte. En el encabezado la "
        "empresa, la fecha de impresión, el período (FLDDESDE, FLDFIN111), el comprobante (FLDTIPO) y la cosecha.");
    l.apaisado = true;
    // This is the date of printing, which is separate from the period: the period goes in FLDDESDE
    // and FLDFIN111.
    l.fecha = true;
    l.encabezado = {{QStringLiteral("Desde:"), QStringLiteral("FLDDESDE"), QString(), 1000},
                    {QStringLiteral("Hasta:"), QStringLiteral("FLDFIN111"), QString(), 1000},
                    {QStringLiteral("Comprobante:"), QStringLiteral("FLDTIPO"), QString(), 2500},
                    {QStringLiteral("Cosecha:"), QStringLiteral("fldCosecha"), QStringLiteral("=IIf([Cosecha] = \"\", \"Todas\", [Cosecha])"), 1100}};
    l.grupos = {{QStringLiteral("Cereal"), {{QStringLiteral("Cereal:"), QStringLiteral("fldCereal"), QStringLiteral("Cereal"), 2500}},
                 QStringLiteral("Totales del cereal")}};
    // Nro and NROSEC are different fields: the number of the voucher is NROSEC, and the date
    // printed next to it is FComprobSec. The widths add up to 14,400, so a wider column has to
    // take its space from another.
    l.columnas = {{QStringLiteral("Comprador"), QStringLiteral("Comprador"), 2600},
                  {QStringLiteral("Contrato"), QStringLiteral("NroContrato"), 1300},
                  {QStringLiteral("Nro"), QStringLiteral("Nro"), 800, QString(), Der},
                  {QStringLiteral("Comprobante"), QStringLiteral("Comprobante"), 1800},
                  {QStringLiteral("Número"), QStringLiteral("NROSEC"), 1250},
                  {QStringLiteral("Fecha"), QStringLiteral("FComprobSec"), 850, Fecha},
                  KilosPor(QStringLiteral("Kilos"), QStringLiteral("Kilos"), 1000, QStringLiteral("Cereal")),
                  {QStringLiteral("Precio qq"), QStringLiteral("PrecioQuintal"), 1100, Decimales, Der},
                  Total(QStringLiteral("Monto"), QStringLiteral("MontoTotal"), 1300, Decimales),
                  Total(QStringLiteral("Bonif./Dto."), QStringLiteral("BonifDto"), 1100, Decimales),
                  Total(QStringLiteral("Total"), QStringLiteral("Total"), 1300, Decimales)};
    // This label goes with the total of the whole report. Designs 9, 35 and 10 leave it unset and
    // stop at the totals of their groups.
    l.rotuloTotal = QStringLiteral("Totales");
    return l;
}

// A deliverer may carry several cereals, so the kilos are split by Cereal both in the group foot
// and in the report total. The split goes by field name, so it does not matter that the Kilos
// column stands before the Cereal one.
Lista Diseno20() {
    Lista l;
    l.titulo = QStringLiteral("Cartas de Porte por Entregador");
    l.descripcion = QStringLiteral(
        "Cartas de porte de los entregadores (ClsCartasPorte.GetResumenEntregador): por entregador, un renglón por carta "
        "con su número, su emisión, los kilos netos de la carga, el cereal, el contrato y la factura del entregador que "
        "la cubre (nrofac, con una marca si la tiene), con los totales de kilos del entregador y del reporte. Las cartas "
        "a la empresa misma no salen. En el encabezado la empresa y el período (FLDDESDE, FLDFIN).");
    l.encabezado = {{QStringLiteral("Desde:"), QStringLiteral("FLDDESDE"), QString(), 1000},
                    {QStringLiteral("Hasta:"), QStringLiteral("FLDFIN"), QString(), 1000}};
    l.grupos = {{QStringLiteral("Entregador"),
                 {{QStringLiteral("Entregador:"), QStringLiteral("fldEntregador"), QStringLiteral("Entregador"), 4000}},
                 QStringLiteral("Total del entregador")}};
    // The last column prints X when Seleccion is 1 and an empty text for other values. As its
    // source is an expression, it brings its own control name, fldSeleccion.
    l.columnas = {{QStringLiteral("Carta de Porte"), QStringLiteral("Nro"), 1400},
                  {QStringLiteral("Emisión"), QStringLiteral("FEmision"), 1000, Fecha},
                  KilosPor(QStringLiteral("Kilos"), QStringLiteral("kilos"), 1200, QStringLiteral("Cereal")),
                  {QStringLiteral("Cereal"), QStringLiteral("Cereal"), 1600},
                  {QStringLiteral("Contrato"), QStringLiteral("NroContrato"), 1500},
                  {QStringLiteral("Factura"), QStringLiteral("nrofac"), 1600},
                  {QStringLiteral("Fact."), QStringLiteral("=IIf([Seleccion] = 1, \"X\", \"\")"), 500, QString(), Alineacion::Centro,
                   PieColumna::Nada, QStringLiteral("fldSeleccion")}};
    l.rotuloTotal = QStringLiteral("Total");
    return l;
}

// With no groups, the one foot is the report's. A transfer of 5,000 kilos counts once, under the
// cereal it left, whatever CerealDestino says. SaldoOrigen is not added up: it is what stayed
// behind and not what moved, and it comes empty when the whole card was transferred.
Lista Diseno38() {
    Lista l;
    l.titulo = QStringLiteral("Transferencias entre Contratos");
    l.descripcion = QStringLiteral(
        "Transferencias de kilos de cartas de porte entre contratos (clsCtaCteKg.GetResumenTransferenciasImp): un renglón "
        "por carta transferida con la transferencia, el número de la carta, el contrato y el cereal de origen y de "
        "destino, la fecha, los kilos que quedaron en el origen (SaldoOrigen, vacío si pasó la carta entera) y los "
        "kilos transferidos, con su total. Las anuladas no salen. En el encabezado la empresa, la hoja y el período "
        "(FLDDES, FLDhas).");
    l.apaisado = true;
    l.hoja = true;
    l.encabezado = {{QStringLiteral("Desde:"), QStringLiteral("FLDDES"), QString(), 1000},
                    {QStringLiteral("Hasta:"), QStringLiteral("FLDhas"), QString(), 1000}};
    l.columnas = {{QStringLiteral("Transf."), QStringLiteral("TransferenciaId"), 800, QString(), Der},
                  {QStringLiteral("Carta de Porte"), QStringLiteral("Nro"), 1400},
                  {QStringLiteral("Contrato origen"), QStringLiteral("Origen"), 1700},
                  {QStringLiteral("Cereal origen"), QStringLiteral("CerealOrigen"), 1600},
                  {QStringLiteral("Contrato destino"), QStringLiteral("Destino"), 1700},
                  {QStringLiteral("Cereal destino"), QStringLiteral("CerealDestino"), 1600},
                  {QStringLiteral("Fecha"), QStringLiteral("Fecha"), 1000, Fecha},
                  {QStringLiteral("Saldo origen"), QStringLiteral("SaldoOrigen"), 1300, Kilos, Der},
                  KilosPor(QStringLiteral("Kilos"), QStringLiteral("Kg"), 1300, QStringLiteral("CerealOrigen"))};
    l.rotuloTotal = QStringLiteral("Total transferido");
    return l;
}

// There is no header data and no group, so the period asked for is not printed. The column titled
// Cereal reads the field especie, and the split of Neto has to name that field and not the title.
// Bruto and Tara have no foot, so the net weight is the one figure added up.
Lista Diseno87() {
    Lista l;
    l.titulo = QStringLiteral("Pesadas");
    l.descripcion = QStringLiteral(
        "Pesadas de un período (ClsCartasPorte.GetPesadas): un renglón por carta de porte, por emisión y número, con "
        "la fecha, el número (nrocartaporte), el transportista, el cereal, los dominios del chasis y del acoplado y los "
        "pesos bruto, tara y neto de la descarga, con el total de kilos netos. En el encabezado la empresa.");
    l.apaisado = true;
    l.columnas = {{QStringLiteral("Fecha"), QStringLiteral("Femision"), 1000, Fecha},
                  {QStringLiteral("Carta de Porte"), QStringLiteral("nrocartaporte"), 1400},
                  {QStringLiteral("Transportista"), QStringLiteral("Transportista"), 3000},
                  {QStringLiteral("Cereal"), QStringLiteral("especie"), 1600},
                  {QStringLiteral("Chasis"), QStringLiteral("ChasisDominio"), 1100},
                  {QStringLiteral("Acoplado"), QStringLiteral("AcopladoDominio"), 1100},
                  {QStringLiteral("Bruto"), QStringLiteral("PesoBrutoDescarga"), 1200, Kilos, Der},
                  {QStringLiteral("Tara"), QStringLiteral("PesoTaraDescarga"), 1200, Kilos, Der},
                  KilosPor(QStringLiteral("Neto"), QStringLiteral("PesoNetoDescarga"), 1200, QStringLiteral("especie"))};
    l.rotuloTotal = QStringLiteral("Total");
    return l;
}

// Kg and KgCP must not be confused. Kg is the size of the fixation, shown once in its header; KgCP
// is what each card applies to it, and that is what the feet add up. A fixation of 100,000 with
// cards of 30,000 and 28,000 shows 100,000 above and 58,000 below.
Lista Diseno112() {
    Lista l;
    l.titulo = QStringLiteral("Aplicaciones de Cartas de Porte a Fijaciones");
    l.descripcion = QStringLiteral(
        "Cartas de porte aplicadas a las fijaciones de precio de un contrato (clsCtaCteKg.GetAplicacionesFijacion): por "
        "contrato (con su comprador) y por fijación (con su fecha, sus kilos y su precio), un renglón por carta con su "
        "número (CPNro), su emisión, su procedencia y los kilos aplicados (KgCP), con el total de la fijación y del "
        "contrato. En el encabezado la empresa.");
    // The contract has to come first, so that the fixations lie inside it: fixation 1 of one
    // contract and fixation 1 of the next then keep separate totals.
    l.grupos = {{QStringLiteral("NroContrato"),
                 {{QStringLiteral("Contrato:"), QStringLiteral("fldContrato"), QStringLiteral("NroContrato"), 1700},
                  {QStringLiteral("Comprador:"), QStringLiteral("fldComprador"), QStringLiteral("Comprador"), 3500}},
                 QStringLiteral("Total del contrato")},
                {QStringLiteral("Fijacion"),
                 {{QStringLiteral("Fijación:"), QStringLiteral("fldFijacion"), QStringLiteral("Fijacion"), 700},
                  {QStringLiteral("Fecha:"), QStringLiteral("fldFOperacion"), QStringLiteral("FOperacion"), 1000, Fecha},
                  {QStringLiteral("Kilos:"), QStringLiteral("fldKgFijacion"), QStringLiteral("Kg"), 1200, Kilos},
                  {QStringLiteral("Precio:"), QStringLiteral("fldPrecio"), QStringLiteral("Precio"), 1200, Decimales}},
                 QStringLiteral("Total de la fijación")}};
    // The plain Total is used because this design has no species column to split the kilos by.
    l.columnas = {{QStringLiteral("Carta de Porte"), QStringLiteral("CPNro"), 1300, QString(), Der},
                  {QStringLiteral("Emisión"), QStringLiteral("FEmision"), 1100, Fecha},
                  {QStringLiteral("Procedencia"), QStringLiteral("Procedencia"), 2500},
                  Total(QStringLiteral("Kilos aplicados"), QStringLiteral("KgCP"), 1500, Kilos)};
    l.rotuloTotal = QStringLiteral("Total");
    return l;
}

// No column has a foot. The closings and the carried-over lines are rows like the others, so a sum
// would count the same kilos twice: entries of 10,000 and 5,000 plus a closing row of 15,000 would
// give 30,000. A change in the totals belongs in the code that builds the rows.
Lista Diseno19() {
    Lista l;
    l.titulo = QStringLiteral("Libro de Movimientos de Granos");
    l.descripcion = QStringLiteral(
        "Libro de movimientos de un cereal (ClsCartasPorte.GetLibroMovimientos, GetLibroMovimientosEmpresas y "
        "GetLibroMovimientosDbf; las líneas las arma LibroMovimientos): un renglón por línea del libro con la fecha, la "
        "clase, el número, el CUIT y el nombre de la contraparte (o el rótulo de la línea: CIERRE DIARIO, CIERRE MENSUAL, "
        "TRANSPORTE), los kilos brutos, las entradas y salidas netas, el saldo corrido y la observación (SALDO ANTERIOR, "
        "SIN MOVIMIENTOS, los ajustes). Los cierres y los transportes ya vienen en las filas: el reporte no suma. En el "
        "encabezado la empresa, la hoja, el período (FLDDESDE, FLDFIN) y el cereal.");
    l.apaisado = true;
    l.hoja = true;
    l.encabezado = {{QStringLiteral("Desde:"), QStringLiteral("FLDDESDE"), QString(), 1000},
                    {QStringLiteral("Hasta:"), QStringLiteral("FLDFIN"), QString(), 1000},
                    {QStringLiteral("Cereal:"), QStringLiteral("fldCereal"), QStringLiteral("Cereal"), 2500}};
    // Saldo reads a field, unlike SaldoCorrido(): the rows bring the balance already computed and
    // no routine takes part. Remitente holds either the counterpart's name or the label of a
    // closing line.
    l.columnas = {{QStringLiteral("Fecha"), QStringLiteral("FEmision"), 850, Fecha},
                  {QStringLiteral("Tipo"), QStringLiteral("Tipo"), 400},
                  {QStringLiteral("Número"), QStringLiteral("Nro"), 1250},
                  {QStringLiteral("CUIT"), QStringLiteral("CUIT"), 1150},
                  {QStringLiteral("Remitente / Destinatario"), QStringLiteral("Remitente"), 2900},
                  {QStringLiteral("Bruto"), QStringLiteral("Bruto"), 1000, Kilos, Der},
                  {QStringLiteral("Entradas"), QStringLiteral("NetoE"), 1000, Kilos, Der},
                  {QStringLiteral("Salidas"), QStringLiteral("NetoS"), 1000, Kilos, Der},
                  {QStringLiteral("Saldo"), QStringLiteral("Saldo"), 1100, Kilos, Der},
                  {QStringLiteral("Observaciones"), QStringLiteral("Observaciones"), 3000}};
    return l;
}

// Sixteen columns add up to 14,450, the widest list of this file. To widen one, take the space
// from another, or Armar may reject the list.
Lista Diseno89() {
    Lista l;
    l.titulo = QStringLiteral("Libro de Pesaje");
    l.descripcion = QStringLiteral(
        "Libro de pesaje (ClsCartasPorte.GetLibroPesaje): un renglón por pesada con la fecha, el tique (balanza y número), "
        "el remitente (COMPROBATE ANULADO si la carta no tiene número), el transportista, los dominios del chasis y del "
        "acoplado, el destinatario, con sus CUIT, los tres pesos, la especie, la carta de porte y el chofer. En el "
        "encabezado la empresa, el número del libro (FLDLIBRO), la hoja (FLDNRO: la primera la da quien imprime y cada "
        "hoja siguiente suma 1), el período (FLDINICIO, FLDFIN) y la dirección de la balanza (lbld).");
    l.apaisado = true;
    l.hoja = true;
    // The page number gets a control name of its own because its start is given from outside: if
    // the first page is 57, the next ones are 58 and 59. Whoever prints sets it under this name,
    // so it cannot be renamed here alone.
    l.campoHoja = QStringLiteral("FLDNRO");
    l.encabezado = {{QStringLiteral("Libro Nro:"), QStringLiteral("FLDLIBRO"), QString(), 800},
                    {QStringLiteral("Desde:"), QStringLiteral("FLDINICIO"), QString(), 1000},
                    {QStringLiteral("Hasta:"), QStringLiteral("FLDFIN"), QString(), 1000},
                    {QStringLiteral("Balanza:"), QStringLiteral("lbld"), QString(), 4000}};
    // Three columns share the title CUIT and differ by their field. Each belongs to the party on
    // its left, so the pairs must stay together if the columns are reordered.
    l.columnas = {{QStringLiteral("Fecha"), QStringLiteral("Fecha"), 800, Fecha},
                  {QStringLiteral("Tique"), QStringLiteral("NROTIQUE"), 1150},
                  {QStringLiteral("Remitente"), QStringLiteral("Remitente"), 1250},
                  {QStringLiteral("CUIT"), QStringLiteral("RemitenteCUIT"), 950},
                  {QStringLiteral("Transportista"), QStringLiteral("Transportista"), 1150},
                  {QStringLiteral("CUIT"), QStringLiteral("TransportistaCUIT"), 950},
                  {QStringLiteral("Chasis"), QStringLiteral("ChasisDominio"), 650},
                  {QStringLiteral("Acoplado"), QStringLiteral("AcopladoDominio"), 650},
                  {QStringLiteral("Destinatario"), QStringLiteral("Destinatario"), 1150},
                  {QStringLiteral("CUIT"), QStringLiteral("DestinatarioCUIT"), 950},
                  {QStringLiteral("Bruto"), QStringLiteral("PesoBrutoDescarga"), 700, Kilos, Der},
                  {QStringLiteral("Tara"), QStringLiteral("PesoTaraDescarga"), 700, Kilos, Der},
                  {QStringLiteral("Neto"), QStringLiteral("PesoNetoDescarga"), 700, Kilos, Der},
                  {QStringLiteral("Especie"), QStringLiteral("Especie"), 650},
                  {QStringLiteral("Carta de porte"), QStringLiteral("nrocartaporte"), 1150},
                  {QStringLiteral("Chofer"), QStringLiteral("Chofer"), 900}};
    return l;
}

// Ties each key to its description. The key is the number the routines go by, so it must stay with
// the function of the same number. A design left out of this list is not compared with its file.
// Each call builds the lists anew.
std::vector<std::pair<int, Lista>> DisenosCereales() {
    return {{9, Diseno9()},   {10, Diseno10()}, {19, Diseno19()}, {20, Diseno20()}, {22, Diseno22()},
            {35, Diseno35()}, {38, Diseno38()}, {87, Diseno87()}, {89, Diseno89()}, {112, Diseno112()}};
}

// A failure here means that a file and its description have drifted apart: the file was edited by
// hand, or the description changed and the file was not rewritten.
TEST(DisenosCereales, CadaArchivoDeRPTEsElQueArmaSuDescripcion) {
    ComprobarDisenosLista(DisenosCereales());
}

// Tries one list on both papers. The same object is built again after the failure, so Armar must
// leave it usable when it throws.
TEST(DisenosCereales, UnaColumnaQueNoEntraEnElPapelEsUnError) {
    Lista l = Diseno10();
    // Design 10 adds up to 9,700 and this column takes it to 13,700, which must fail upright and
    // fit in landscape. The items left out, from the format on, keep their defaults.
    l.columnas.push_back({QStringLiteral("Observaciones"), QStringLiteral("Observaciones"), 4000});
    EXPECT_THROW(l.Armar(), ErrorErp);
    // Nothing but the paper changes, which shows that the error came from the width and not from
    // the added column itself.
    l.apaisado = true;
    EXPECT_NO_THROW(l.Armar());
}

} // namespace

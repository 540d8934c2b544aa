// Los diseños de los saldos, fichas y conciliaciones de granos que arma la lista común
// (reports/DisenoLista.h): cada archivo de RPT/ es exactamente lo que arma su descripción. Para
// cambiar un diseño se cambia su descripción acá y se reescribe el archivo corriendo esta prueba con
// ERP_ESCRIBIR_DISENOS=1. La posición de granos (43) está dibujada a mano.
#include "DisenosListaPrueba.h"
#include "reports/DisenoLista.h"
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace Reportes;

namespace {

// These repeat the formats of the cereal designs, because names in an unnamed namespace cannot be
// used from another source file. A change of format has to be made in both places. DecimalesSG
// always gives two decimals, so 12.5 prints with a closing zero.
const QString KilosSG = QStringLiteral("##,###,##0");
const QString DecimalesSG = QStringLiteral("##,###,##0.00");
const QString FechaSG = QStringLiteral("dd/MM/yyyy");
constexpr auto DerSG = Alineacion::Derecha;

// Fixes the format, the alignment and the foot, so the caller gives just the title, the field and
// the width. The format has no decimals: it is meant for kilos and not for amounts of money. The
// foot is one plain sum, which is right where it covers a single species.
ColumnaLista TotalSG(const QString& titulo, const QString& campo, int ancho) { return {titulo, campo, ancho, KilosSG, DerSG, PieColumna::Total}; }
// Kilos de una especie que nombra la columna `especie`: los pies dan un total por especie.
ColumnaLista KilosPorEspecieSG(const QString& titulo, const QString& campo, int ancho, const QString& especie) {
    // Starting from the plain total and setting por alone avoids having to fill the items that
    // come before it. Without por, 8,000 kilos of trigo and 3,000 of girasol would come out as a
    // meaningless 11,000.
    ColumnaLista c = TotalSG(titulo, campo, ancho);
    c.por = especie;
    return c;
}

// The plain total works because its foot closes one cereal, and rotuloTotal is left unset so that
// the cereals are not added together. The broker and contract columns belong to the design
// whatever was asked for: when the query does not bring them, their space stays.
Lista Diseno11() {
    Lista l;
    l.titulo = QStringLiteral("Saldos de Kilos por Comprador");
    l.descripcion = QStringLiteral(
        "Saldo de la cuenta de kilos a una fecha (clsCtaCteKg.GetSaldoKg): por cereal, un renglón por comprador (con el "
        "corredor si no es agrupado, con el contrato si se pidió uno) y su saldo, con el total del cereal. En el "
        "encabezado la empresa, la fecha de impresión, la fecha pedida (FLDDESDE) y la cosecha (FLDCosecha).");
    // Prints the date of printing, while the date of the balance is another datum, FLDDESDE,
    // labelled Al. The two differ when a past balance is asked for.
    l.fecha = true;
    l.encabezado = {{QStringLiteral("Al:"), QStringLiteral("FLDDESDE"), QString(), 1000},
                    {QStringLiteral("Cosecha:"), QStringLiteral("FLDCosecha"), QString(), 1100}};
    l.grupos = {{QStringLiteral("Cereal"), {{QStringLiteral("Cereal:"), QStringLiteral("fldCereal"), QStringLiteral("Cereal"), 2500}},
                 QStringLiteral("Total del cereal")}};
    l.columnas = {{QStringLiteral("Comprador"), QStringLiteral("Comprador"), 3600},
                  {QStringLiteral("Corredor"), QStringLiteral("Corredor"), 3000},
                  {QStringLiteral("Contrato"), QStringLiteral("NroContrato"), 1500},
                  TotalSG(QStringLiteral("Saldo"), QStringLiteral("saldo"), 1400)};
    return l;
}

// Three separate kilo figures are totalled: agreed, still to fix and still to deliver. Each
// pending figure is followed by its own limit date, FijacionHasta or FEntregaH, so the pairs
// should stay together. The widths add up to 13,000.
Lista Diseno13() {
    Lista l;
    l.titulo = QStringLiteral("Saldos de Contratos");
    l.descripcion = QStringLiteral(
        "Saldos de los contratos (clsCtaCteKg.GetSaldoContratos): por cereal, un renglón por contrato con el corredor, el "
        "comprador, los kilos pactados, los que faltan fijar con la fecha límite de la fijación y los que faltan entregar "
        "con la fecha de entrega, con los totales del cereal. En el encabezado la empresa, el título pedido (FLDTitulo), "
        "la fecha (fldFinee) y la cosecha (FLDCosecha).");
    l.apaisado = true;
    // FLDTitulo has neither label nor source: it takes a whole text given from outside, so a label
    // before it would only get in the way. The width of 4,000 is there for that text.
    l.encabezado = {{QString(), QStringLiteral("FLDTitulo"), QString(), 4000},
                    {QStringLiteral("Al:"), QStringLiteral("fldFinee"), QString(), 1000},
                    {QStringLiteral("Cosecha:"), QStringLiteral("FLDCosecha"), QString(), 1100}};
    l.grupos = {{QStringLiteral("Cereal"), {{QStringLiteral("Cereal:"), QStringLiteral("fldCereal"), QStringLiteral("Cereal"), 2500}},
                 QStringLiteral("Totales del cereal")}};
    l.columnas = {{QStringLiteral("Corredor"), QStringLiteral("Corredor"), 2600},
                  {QStringLiteral("Comprador"), QStringLiteral("comprador"), 3000},
                  {QStringLiteral("Contrato"), QStringLiteral("NroContrato"), 1500},
                  TotalSG(QStringLiteral("Pactados"), QStringLiteral("KgPactados"), 1300),
                  TotalSG(QStringLiteral("A fijar"), QStringLiteral("KilosAFijar"), 1300),
                  {QStringLiteral("Fijar hasta"), QStringLiteral("FijacionHasta"), 1000, FechaSG},
                  TotalSG(QStringLiteral("A entregar"), QStringLiteral("KilosAEntregar"), 1300),
                  {QStringLiteral("Entrega hasta"), QStringLiteral("FEntregaH"), 1000, FechaSG}};
    return l;
}

// The twelve months are relative to the date asked for and not to the calendar year. With a date
// in March, Kg1 is March, Kg2 is April and Kg12 is February of the next year. That is why the
// titles are numbers and not month names.
Lista Diseno116() {
    Lista l;
    l.titulo = QStringLiteral("Saldos de Contratos de Exportación");
    l.descripcion = QStringLiteral(
        "Saldos de los contratos de exportación (clsCtaCteKg.GetSaldoContratos con exportación): por cereal, un renglón "
        "por contrato con el comprador, el calibre (la mercadería), los kilos pactados y los que faltan entregar, y el "
        "calendario de entregas de doce meses: Kg1 son los kilos que vencen en el mes de la fecha pedida (fldFinee), Kg2 "
        "en el siguiente, hasta Kg12 (Vto1 a Vto12 traen sus fechas). En el encabezado la empresa, el título "
        "(FLDTitulo), la fecha, la cosecha (FLDCosecha) y la mercadería (fldmerca).");
    l.apaisado = true;
    l.encabezado = {{QString(), QStringLiteral("FLDTitulo"), QString(), 3000},
                    {QStringLiteral("Al:"), QStringLiteral("fldFinee"), QString(), 1000},
                    {QStringLiteral("Cosecha:"), QStringLiteral("FLDCosecha"), QString(), 1000},
                    {QStringLiteral("Mercadería:"), QStringLiteral("fldmerca"), QString(), 2000}};
    l.grupos = {{QStringLiteral("Cereal"), {{QStringLiteral("Cereal:"), QStringLiteral("fldCereal"), QStringLiteral("Cereal"), 2500}},
                 QStringLiteral("Totales del cereal")}};
    // This assignment replaces the whole list, so it must come before the loop that appends the
    // months. These five columns take 5,100 of the width.
    l.columnas = {{QStringLiteral("Comprador"), QStringLiteral("comprador"), 1700},
                  {QStringLiteral("Contrato"), QStringLiteral("NroContrato"), 1000},
                  {QStringLiteral("Calibre"), QStringLiteral("Calibre"), 700},
                  TotalSG(QStringLiteral("Pactados"), QStringLiteral("KgPactados"), 850),
                  TotalSG(QStringLiteral("A entregar"), QStringLiteral("KilosAEntregar"), 850)};
    // i gives both the title and the field, from Mes 1 with Kg1 to Mes 12 with Kg12, so the bounds
    // must match the fields of the query. The twelve columns take 7,680 and bring the list to
    // 12,780. Each unit added to the 640 costs twelve.
    for (int i = 1; i <= 12; ++i) l.columnas.push_back(TotalSG(QStringLiteral("Mes %1").arg(i), QStringLiteral("Kg%1").arg(i), 640));
    return l;
}

// The rows already bring the opening balance, the current balance, the summary by crop and the
// total of the species, so no column has a foot: adding them up would count the same kilos several
// times. The running balance also comes in the rows, in Saldo, without any routine.
Lista Diseno611() {
    Lista l;
    l.titulo = QStringLiteral("Ficha de Granos del Productor");
    l.descripcion = QStringLiteral(
        "Ficha de la cuenta de granos de un productor (clsCtaCteProductor.GetFichaProductorTodos y GetFichaProductor): por "
        "productor y por especie, un renglón por fila de la ficha: el saldo anterior, cada movimiento con su tipo, su "
        "número, el certificado o la liquidación (NroCert, con la diferencia contra los certificados), los kilos, el saldo "
        "corrido y los valores de la liquidación (o la calidad de la descarga; TIERRA, PALOS y DESCASCARADO cambian de "
        "título con LBLTIERRA, LBLPALOS y LBLDESCASCARADO), el saldo actual, los saldos de certificados, el resumen por "
        "especie y cosecha (especie 99, TODOS) y el total de la especie. En el encabezado la empresa, la hoja y el "
        "período (fldDesde611, fldHasta611).");
    l.apaisado = true;
    l.hoja = true;
    l.encabezado = {{QStringLiteral("Desde:"), QStringLiteral("fldDesde611"), QString(), 1000},
                    {QStringLiteral("Hasta:"), QStringLiteral("fldHasta611"), QString(), 1000}};
    // The producer is the outer group and the species the inner one. Neither has a label for
    // totals, in keeping with columns that have no foot. The species breaks on OnccaEspecieId and
    // prints Cereal, so the summary, which comes as species 99, gets a header of its own.
    l.grupos = {{QStringLiteral("NroCtaCte"),
                 {{QStringLiteral("Cuenta:"), QStringLiteral("fldNroCtaCte"), QStringLiteral("NroCtaCte"), 900},
                  {QStringLiteral("Productor:"), QStringLiteral("fldCliente"), QStringLiteral("Cliente"), 4000}}},
                {QStringLiteral("OnccaEspecieId"), {{QStringLiteral("Especie:"), QStringLiteral("fldCereal"), QStringLiteral("Cereal"), 2000}}}};
    // The last three columns have control names that differ from their fields. The titles go by
    // those names, LBLTIERRA for TIERRA and so on, and are changed when the row shows the quality
    // of a delivery instead of a settlement. Nada is written out just to reach the name. The
    // widths add up to 14,320.
    l.columnas = {{QStringLiteral("Cosecha"), QStringLiteral("Cosecha"), 820},
                  {QStringLiteral("Fecha"), QStringLiteral("Fecha"), 800, FechaSG},
                  {QStringLiteral("Tipo"), QStringLiteral("Tipo"), 2150},
                  {QStringLiteral("Número"), QStringLiteral("Nro"), 1250},
                  {QStringLiteral("Certificado / Liquidación"), QStringLiteral("NroCert"), 1750},
                  {QStringLiteral("Debe"), QStringLiteral("Debe"), 850, KilosSG, DerSG},
                  {QStringLiteral("Haber"), QStringLiteral("Haber"), 850, KilosSG, DerSG},
                  {QStringLiteral("Saldo"), QStringLiteral("Saldo"), 900, KilosSG, DerSG},
                  {QStringLiteral("Neto"), QStringLiteral("Neto"), 750, KilosSG, DerSG},
                  {QStringLiteral("Mermas"), QStringLiteral("Mermas"), 550, KilosSG, DerSG},
                  {QStringLiteral("Pizarra"), QStringLiteral("Pizarra"), 650, DecimalesSG, DerSG},
                  {QStringLiteral("Flete"), QStringLiteral("Flete"), 550, DecimalesSG, DerSG},
                  {QStringLiteral("Gs.Adm."), QStringLiteral("GsAdmin"), 550, DecimalesSG, DerSG},
                  {QStringLiteral("Comisión"), QStringLiteral("Comision"), 550, DecimalesSG, DerSG, PieColumna::Nada, QStringLiteral("TIERRA")},
                  {QStringLiteral("Precio"), QStringLiteral("Precio"), 700, DecimalesSG, DerSG, PieColumna::Nada, QStringLiteral("PALOS")},
                  {QStringLiteral("Pago"), QStringLiteral("Pago"), 650, DecimalesSG, DerSG, PieColumna::Nada, QStringLiteral("DESCASCARADO")}};
    return l;
}

// Los saldos de las subcuentas y de los productores a una fecha (614 y 6140).
std::vector<DatoLista> PedidoSaldosSG() {
    // Neither datum has a source, so both are filled in from outside by name. The spelling
    // FldCosecha, also used in 621, is not the FLDCosecha of 11, 13 and 116. Making them alike
    // would change the built files.
    return {{QStringLiteral("Al:"), QStringLiteral("fldDesde612"), QString(), 1000},
            {QStringLiteral("Cosecha:"), QStringLiteral("FldCosecha"), QString(), 1100}};
}

// There is no species group: the species is a column, and the split by Cereal gives one total for
// each at the end of the report. Subaccounts with a balance of 0 are printed too, so a row without
// kilos is not a mistake in the data.
Lista Diseno614() {
    Lista l;
    l.titulo = QStringLiteral("Saldos de Subcuentas de Productores");
    l.descripcion = QStringLiteral(
        "Saldos de las subcuentas de los productores a una fecha (clsCtaCteProductor.GetSaldoTransferencias): un renglón "
        "por subcuenta (la propia del productor y una por referencia) con la cuenta del productor (nroc), la de la "
        "subcuenta, su nombre, la especie y el saldo, también los que dan 0, con el total de cada especie (sin especie "
        "pedida, cada subcuenta una vez por especie). En el encabezado la empresa, la hoja, la fecha de impresión, la "
        "fecha pedida (fldDesde612) y la cosecha (FldCosecha).");
    l.hoja = true;
    l.fecha = true;
    l.encabezado = PedidoSaldosSG();
    // nroc is the producer's account and NroCtaCte the subaccount's. Both are aligned right
    // without a format, so the account numbers get no thousands separators.
    l.columnas = {{QStringLiteral("Productor"), QStringLiteral("nroc"), 900, QString(), DerSG},
                  {QStringLiteral("Subcuenta"), QStringLiteral("NroCtaCte"), 900, QString(), DerSG},
                  {QStringLiteral("Nombre"), QStringLiteral("Cliente"), 4300},
                  {QStringLiteral("Especie"), QStringLiteral("Cereal"), 1800},
                  KilosPorEspecieSG(QStringLiteral("Saldo"), QStringLiteral("SALDO"), 1500, QStringLiteral("Cereal"))};
    l.rotuloTotal = QStringLiteral("Total");
    return l;
}

// It shares the header data and the split by species with 614, but here NroCtacte is the
// producer's own account. Negative balances are among the rows and lower the total: 9,000 and
// -2,000 of one species give 7,000. A producer with two species takes two rows.
Lista Diseno6140() {
    Lista l;
    l.titulo = QStringLiteral("Saldos de Granos de Productores");
    l.descripcion = QStringLiteral(
        "Saldos de la cuenta de granos de los productores a una fecha (clsCtaCteProductor.GetSaldoProductor): un renglón "
        "por productor y especie con saldo distinto de 0 (los negativos también) con su cuenta, su nombre, su CUIT, la "
        "especie y el saldo, con el total de cada especie. En el encabezado la empresa, la fecha (fldDesde612) y la "
        "cosecha (FldCosecha).");
    l.encabezado = PedidoSaldosSG();
    l.columnas = {{QStringLiteral("Cuenta"), QStringLiteral("NroCtacte"), 900, QString(), DerSG},
                  {QStringLiteral("Productor"), QStringLiteral("Cliente"), 4000},
                  {QStringLiteral("CUIT"), QStringLiteral("Cuit"), 1400},
                  {QStringLiteral("Especie"), QStringLiteral("Cereal"), 1800},
                  KilosPorEspecieSG(QStringLiteral("Saldo"), QStringLiteral("SALDO"), 1500, QStringLiteral("Cereal"))};
    l.rotuloTotal = QStringLiteral("Total");
    return l;
}

// The list covers one subaccount with one species, so the plain Total is enough for Debe and
// Haber. The routine of key 620 has to run for the running balance to appear.
Lista Diseno620() {
    Lista l;
    l.titulo = QStringLiteral("Ficha de Subcuenta");
    l.descripcion = QStringLiteral(
        "Ficha de una subcuenta de un productor (clsCtaCteProductor.GetFichaTransferencias): con la cuenta, el nombre y "
        "la especie de la subcuenta y su saldo anterior (Saldo), un renglón por remito, boleto o retiro del período con "
        "sus kilos y el saldo corrido (fldSaldo, lo lleva la rutina de la clave 620), la observación, el precio y la "
        "fecha de venta de los boletos; sin movimientos, SIN MOVIMIENTOS. En el encabezado la empresa, la hoja y el "
        "período (fldDesde611, fldHasta611).");
    l.apaisado = true;
    l.hoja = true;
    l.encabezado = {{QStringLiteral("Desde:"), QStringLiteral("fldDesde611"), QString(), 1000},
                    {QStringLiteral("Hasta:"), QStringLiteral("fldHasta611"), QString(), 1000}};
    // The field Saldo of the rows is the opening balance, and it is shown once in this header as
    // fldSaldoAnt.
    l.grupos = {{QStringLiteral("NroCtaCte"),
                 {{QStringLiteral("Cuenta:"), QStringLiteral("fldNroCtaCte"), QStringLiteral("NroCtaCte"), 900},
                  {QStringLiteral("Nombre:"), QStringLiteral("fldCliente"), QStringLiteral("Cliente"), 3500},
                  {QStringLiteral("Especie:"), QStringLiteral("fldCereal"), QStringLiteral("Cereal"), 1500},
                  {QStringLiteral("Cosecha:"), QStringLiteral("fldCosecha"), QStringLiteral("Cosecha"), 1000},
                  {QStringLiteral("Saldo anterior:"), QStringLiteral("fldSaldoAnt"), QStringLiteral("Saldo"), 1200, KilosSG}},
                 QStringLiteral("Totales")}};
    // The column titled Saldo has an empty source on purpose: bound to the field Saldo it would
    // repeat the opening balance in each row. The routine writes the running balance into fldSaldo
    // instead. The price and the sale date belong to the sales slips, so they have no foot.
    l.columnas = {{QStringLiteral("Fecha"), QStringLiteral("Fecha"), 850, FechaSG},
                  {QStringLiteral("Tipo"), QStringLiteral("Tipo"), 2000},
                  {QStringLiteral("Número"), QStringLiteral("Nro"), 1300},
                  TotalSG(QStringLiteral("Debe"), QStringLiteral("Debe"), 1100),
                  TotalSG(QStringLiteral("Haber"), QStringLiteral("Haber"), 1100),
                  {QStringLiteral("Saldo"), QString(), 1200, KilosSG, DerSG, PieColumna::Rutina, QStringLiteral("fldSaldo")},
                  {QStringLiteral("Observación"), QStringLiteral("Observacion"), 3000},
                  {QStringLiteral("Precio"), QStringLiteral("precio"), 1000, DecimalesSG, DerSG},
                  {QStringLiteral("Venta"), QStringLiteral("FechaVenta"), 900, FechaSG}};
    return l;
}

// Las columnas de la conciliación (621 y 634).
std::vector<ColumnaLista> ColumnasConciliacionSG() {
    // The columns follow the order of the account, from the opening balance through the movements
    // to the closing one. Seven columns of 1,300 take 9,100, and each design puts its own columns
    // in front. A change here alters 621 and 634 together, and both files must be rewritten.
    return {TotalSG(QStringLiteral("Saldo inicial"), QStringLiteral("SaldoIni"), 1300),
            TotalSG(QStringLiteral("Entregado"), QStringLiteral("TotalEntregado"), 1300),
            TotalSG(QStringLiteral("Vendido"), QStringLiteral("TotalVendido"), 1300),
            TotalSG(QStringLiteral("Transferido"), QStringLiteral("TotalTransferido"), 1300),
            TotalSG(QStringLiteral("Retirado"), QStringLiteral("TotalRetirado"), 1300),
            TotalSG(QStringLiteral("Recibido"), QStringLiteral("TotalRecibido"), 1300),
            TotalSG(QStringLiteral("Saldo final"), QStringLiteral("SaldoFin"), 1300)};
}

// The species is a group here, so the seven Total columns close on kilos of one species. With the
// account and the name in front, the widths add up to 13,200.
Lista Diseno621() {
    Lista l;
    l.titulo = QStringLiteral("Conciliación de Granos por Productor");
    l.descripcion = QStringLiteral(
        "Conciliación de la cuenta de granos de los productores (clsCtaCteProductor.GetConciliacionCereal): por especie, "
        "un renglón por productor con su saldo al comenzar el período, lo entregado (cartas y certificados), vendido, "
        "transferido, retirado y recibido y el saldo final que resulta, con los totales de la especie. En el encabezado "
        "la empresa, la hoja, la fecha de impresión, el período (fldDesde612, fldfin221) y la cosecha (FldCosecha).");
    l.apaisado = true;
    l.hoja = true;
    l.fecha = true;
    l.encabezado = {{QStringLiteral("Desde:"), QStringLiteral("fldDesde612"), QString(), 1000},
                    {QStringLiteral("Hasta:"), QStringLiteral("fldfin221"), QString(), 1000},
                    {QStringLiteral("Cosecha:"), QStringLiteral("FldCosecha"), QString(), 1100}};
    l.grupos = {{QStringLiteral("Cereal"), {{QStringLiteral("Especie:"), QStringLiteral("fldCereal"), QStringLiteral("Cereal"), 2500}},
                 QStringLiteral("Totales de la especie")}};
    l.columnas = {{QStringLiteral("Cuenta"), QStringLiteral("NroCtaCte"), 800, QString(), DerSG},
                  {QStringLiteral("Productor"), QStringLiteral("Cliente"), 3300}};
    // The shared columns are appended after the assignment above, which would otherwise wipe them
    // out. They go in as copies, so a change made to one of them here would not reach design 634.
    for (const ColumnaLista& c : ColumnasConciliacionSG()) l.columnas.push_back(c);
    return l;
}

// The shared columns still ask for a total, but this list has no group and no rotuloTotal, so
// there is no foot to show it. Adding either one would bring back a sum over different species.
Lista Diseno634() {
    Lista l;
    l.titulo = QStringLiteral("Conciliación de Granos por Especie");
    // The pieces of the literal are joined with nothing between them. Most end in a space for that
    // reason; the first ends in a point without one so that the class and the method read as a
    // single name.
    l.descripcion = QStringLiteral(
        "Conciliación de la cuenta de granos de todos los productores juntos (clsCtaCteProductor."
        "GetConciliacionCerealTodos): un renglón por especie que se movió en el período con el saldo al comenzar, lo "
        "entregado, vendido, transferido, retirado y recibido y el saldo final (sin un total que junte especies). En el encabezado la "
        "empresa y el período (fldDesde612, fldfin221).");
    l.apaisado = true;
    l.encabezado = {{QStringLiteral("Desde:"), QStringLiteral("fldDesde612"), QString(), 1000},
                    {QStringLiteral("Hasta:"), QStringLiteral("fldfin221"), QString(), 1000}};
    l.columnas = {{QStringLiteral("Especie"), QStringLiteral("Cereal"), 2800}};
    // Cada renglón es una especie: no hay total que junte kilos de especies distintas.
    for (const ColumnaLista& c : ColumnasConciliacionSG()) l.columnas.push_back(c);
    return l;
}

// The species come one after another without a group, so the kilos are split by grano in the total
// at the end. The split goes by the value in that field, which is also printed in the next column.
Lista Diseno632() {
    Lista l;
    l.titulo = QStringLiteral("Requerimiento de Información: Granos Depositados");
    l.descripcion = QStringLiteral(
        "Requerimiento de información (clsCtaCteProductor.GetRequerimiento): un renglón por especie y productor con "
        "saldo a la fecha, con el CUIT del productor sin guiones, su denominación, los kilos, el grano, la fecha y el CUIT "
        "del depositario. En el encabezado la empresa y la hoja.");
    l.hoja = true;
    // The producer's CUIT comes without hyphens from the query, and no format is applied to it
    // here. cuit and cuitdepos are two different parties: the producer who owns the grain and the
    // depositary who holds it.
    l.columnas = {{QStringLiteral("CUIT"), QStringLiteral("cuit"), 1300},
                  {QStringLiteral("Denominación"), QStringLiteral("DENOMINAC"), 3800},
                  KilosPorEspecieSG(QStringLiteral("Kilos"), QStringLiteral("KILOS"), 1400, QStringLiteral("grano")),
                  {QStringLiteral("Grano"), QStringLiteral("grano"), 600, QString(), DerSG},
                  {QStringLiteral("Fecha"), QStringLiteral("Fecha"), 1000, FechaSG},
                  {QStringLiteral("CUIT depositario"), QStringLiteral("cuitdepos"), 1500}};
    l.rotuloTotal = QStringLiteral("Total");
    return l;
}

// The keys need no order, but each must go with its own function: 614 and 6140 are different
// reports with nearly the same header and are easy to swap. A new design has to be added here to
// be compared with its file.
std::vector<std::pair<int, Lista>> DisenosSaldosGranos() {
    return {{11, Diseno11()},   {13, Diseno13()},   {116, Diseno116()}, {611, Diseno611()}, {614, Diseno614()},
            {6140, Diseno6140()}, {620, Diseno620()}, {621, Diseno621()}, {632, Diseno632()}, {634, Diseno634()}};
}

// Runs all the designs of this file through the same check as the cereal ones. After a change in a
// shared function, such as ColumnasConciliacionSG, more than one file may fail at once.
TEST(DisenosSaldosGranos, CadaArchivoDeRPTEsElQueArmaSuDescripcion) {
    ComprobarDisenosLista(DisenosSaldosGranos());
}

} // namespace

// Los diseños de los resúmenes de cartas de porte (la lista común, reports/DisenoLista.h) y de los
// impresos de la carta y de sus tiques (una ficha: los datos de la carta en renglones de rótulo y
// campo): cada archivo de RPT/ es exactamente lo que arma su descripción. Para cambiar un diseño se
// cambia acá y se reescribe el archivo corriendo esta prueba con ERP_ESCRIBIR_DISENOS=1.
#include "DisenosListaPrueba.h"
#include "reports/DisenoLista.h"
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace Reportes;

namespace {

// Whole-number pattern, shared by the kilos and by plain counts such as Cartas and Km, so those
// columns look the same in the lists and in the fichas. The patterns end up as text in the built
// designs, so editing one changes each design that uses it, and those RPT files have to be
// rewritten together.
const QString KilosCP = QStringLiteral("##,###,##0");
// Two-decimal pattern for values that are not whole kilos: percentages, tonnes, averages, tariffs
// and amounts. Choosing between this one and KilosCP is a choice per column; nothing derives it
// from the data field.
const QString DecimalesCP = QStringLiteral("##,###,##0.00");
const QString FechaCP = QStringLiteral("dd/MM/yyyy");
// Short alias that keeps the hand-written column initialisers below on one line. KgCP applies it
// by itself, while columns written out in braces have to name it.
constexpr auto DerCP = Alineacion::Derecha;

// Builds a plain column by filling just the first four members of ColumnaLista; alignment, footer
// and the rest keep the defaults of that type. It suits text and dates. A column that needs right
// alignment or a total goes through KgCP or is written out in braces.
ColumnaLista ColCP(const QString& titulo, const QString& campo, int ancho, const QString& formato = QString()) {
    return {titulo, campo, ancho, formato};
}
// Kilos de las cartas: los totales son de cada cereal (la columna Cereal), nunca de cereales juntos.
ColumnaLista KgCP(const QString& titulo, const QString& campo, int ancho = 900, bool total = true) {
    // Members are given by position, so this order has to follow the declaration of ColumnaLista.
    // The last one names the Cereal field that keeps the totals apart, which means a list using
    // KgCP needs Cereal in its data even when it groups by something else, as Diseno16 does by
    // Remitente. The calls below leave total at true; passing false keeps the number format and
    // the alignment but asks for no sum.
    return {titulo, campo, ancho, KilosCP, DerCP, total ? PieColumna::Total : PieColumna::Nada, QString(), QStringLiteral("Cereal")};
}
// The parameters are not in the order of the struct: here the width comes before the field, while
// DatoLista takes the field before the width. That lets callers give a width and leave the field
// empty, as the calls below do. An empty field means the datum is tied to no column and is known
// by its name, such as FLDDESDE1. Group data written directly in braces use the struct order, so a
// width and a field are easily swapped when moving between the two forms.
DatoLista DatoCP(const QString& rotulo, const QString& nombre, int ancho = 1000, const QString& campo = QString()) {
    return {rotulo, nombre, campo, ancho};
}
// A datum with no caption and no field, just the name by which a value is handed over. The closing
// false is what sets it apart from what DatoCP builds. The width of 300 matches the one FichaCP
// gives to its own hidden controls.
DatoLista OcultoCP(const QString& nombre) { return {QString(), nombre, QString(), 300, QString(), false}; }

// Group shared by the five lists that run by cereal (14, 18, 55, 86 and 44). The first member is
// the field whose change starts a new group; the braces inside are the data of its heading, here
// one, bound to that same field; the last text labels the group totals. Since KgCP separates its
// sums by Cereal too, the group and the totals follow the same field.
GrupoLista PorCerealCP() {
    return {QStringLiteral("Cereal"), {{QStringLiteral("Cereal:"), QStringLiteral("fldCereal"), QStringLiteral("Cereal"), 2500}},
            QStringLiteral("Totales del cereal")};
}

// The suffixes really differ, 1 for the start and 2 for the end, and other lists use other pairs:
// FLDDESDE16 and FLDFIN16, FLDDESDE1 and FLDFIN1, or no number at all. The values are matched by
// these names, so they can't be unified here without also changing whoever prints the list.
std::vector<DatoLista> PeriodoCP() {
    return {DatoCP(QStringLiteral("Desde:"), QStringLiteral("FLDDESDE1")), DatoCP(QStringLiteral("Hasta:"), QStringLiteral("FLDFIN2")),
            OcultoCP(QStringLiteral("Alta"))};
}

// Extends PeriodoCP instead of repeating it, so a change to the period reaches the wide lists as
// well. The result holds seven data: the two dates, the hidden Alta and the four added here. It is
// returned by value, which lets Diseno18 append its own data without touching the heading of the
// other lists.
std::vector<DatoLista> PeriodoAmpliado() {
    std::vector<DatoLista> d = PeriodoCP();
    d.push_back(DatoCP(QStringLiteral("Cosecha:"), QStringLiteral("fldCosecha"), 900));
    // It has no caption because the value is itself a title, as the descriptions of the lists say.
    // The width of 2500 leaves room for a phrase, against 700 for the counts of cartas that
    // follow.
    d.push_back(DatoCP(QString(), QStringLiteral("fldSalidas"), 2500));
    d.push_back(DatoCP(QStringLiteral("Cartas:"), QStringLiteral("fldCP"), 700));
    d.push_back(DatoCP(QStringLiteral("Anuladas:"), QStringLiteral("fldCPAnul"), 700));
    return d;
}

// Basic list of cartas, the one that uses the plain period heading rather than PeriodoAmpliado.
// The function just fills a Lista; nothing is laid out until DisenosCartas calls its Xml. The
// names quoted in the description are the ones the heading builds, so they should change together.
Lista Diseno14() {
    Lista l;
    l.fecha = true;
    l.titulo = QStringLiteral("Resumen de Cartas de Porte");
    l.descripcion = QStringLiteral(
        "Resumen de cartas de porte del período (ClsCartasPorte.GetResumenCP): por cereal, un renglón por carta con su número, "
        "fecha, clase, comprador, contrato, corredor, remitente, los netos de carga y descarga, las mermas y los kilos "
        "aplicados, con los totales del cereal y del reporte. En el encabezado el período (FLDDESDE1, FLDFIN2); Alta el orden.");
    // Landscape, because the columns below add up to 14000, well beyond the 10772 that the fichas
    // further down take as the width of the paper. When widening a column, add up the row again:
    // the lists here that stay in portrait go no further than 9350.
    l.apaisado = true;
    l.hoja = true;
    l.encabezado = PeriodoCP();
    l.grupos = {PorCerealCP()};
    // The order of the columns is the order on paper. Headings and fields are separate texts and
    // often differ, as with Clase and TipoCartaPorte or Mermas and TotalMermas, so a heading can
    // be reworded freely while the field has to keep matching the query.
    l.columnas = {ColCP(QStringLiteral("Carta de porte"), QStringLiteral("Nro"), 1150), ColCP(QStringLiteral("Fecha"), QStringLiteral("Fecha"), 850, FechaCP),
                  ColCP(QStringLiteral("Clase"), QStringLiteral("TipoCartaPorte"), 450), ColCP(QStringLiteral("Comprador"), QStringLiteral("Comprador"), 2300),
                  ColCP(QStringLiteral("Contrato"), QStringLiteral("Contrato"), 1000), ColCP(QStringLiteral("Corredor"), QStringLiteral("Corredor"), 1800),
                  ColCP(QStringLiteral("Remitente"), QStringLiteral("Remitente"), 2300), KgCP(QStringLiteral("Neto carga"), QStringLiteral("PesoNetocarga")),
                  KgCP(QStringLiteral("Neto descarga"), QStringLiteral("PesoNetoDescarga")), KgCP(QStringLiteral("Mermas"), QStringLiteral("TotalMermas"), 750),
                  KgCP(QStringLiteral("Kilos"), QStringLiteral("Kilos")), ColCP(QStringLiteral("Cosecha"), QStringLiteral("Cosecha"), 700)};
    l.rotuloTotal = QStringLiteral("Totales");
    return l;
}

// Same grouping and kilos as Diseno14, but it trades the commercial columns (comprador, contrato,
// corredor) for the transport ones (transportista, camión, procedencia, destino). Its columns add
// up to 13900, hence landscape.
Lista Diseno18() {
    Lista l;
    l.fecha = true;
    l.titulo = QStringLiteral("Resumen de Cartas de Porte Ampliado");
    l.descripcion = QStringLiteral(
        "Resumen ampliado de cartas de porte (ClsCartasPorte.GetResumenCP con blnampliado): por cereal, cada carta con su "
        "remitente, transportista, camión, procedencia, destino y establecimiento, los netos y los kilos. En el encabezado el "
        "período, la cosecha (fldCosecha), el título (fldSalidas), las cartas (fldCP) y las anuladas (fldCPAnul); label348 y "
        "label343 dicen MIC DTA y DESCARGA en las de exportación.");
    l.apaisado = true;
    l.hoja = true;
    l.encabezado = PeriodoAmpliado();
    // These two go after the shared heading because no other list has them. They carry no caption:
    // their value is the wording itself, which the description gives as MIC DTA and DESCARGA for
    // exports. The names are unusual for data but are the ones by which the values arrive, so they
    // must stay as written.
    l.encabezado.push_back(DatoCP(QString(), QStringLiteral("label348"), 800));
    l.encabezado.push_back(DatoCP(QString(), QStringLiteral("label343"), 900));
    l.grupos = {PorCerealCP()};
    l.columnas = {ColCP(QStringLiteral("Carta de porte"), QStringLiteral("Nro"), 1150), ColCP(QStringLiteral("Fecha"), QStringLiteral("Fecha"), 850, FechaCP),
                  ColCP(QStringLiteral("Remitente"), QStringLiteral("Remitente"), 2100), ColCP(QStringLiteral("Transportista"), QStringLiteral("Transportista"), 2100),
                  ColCP(QStringLiteral("Camión"), QStringLiteral("Camion"), 1300), ColCP(QStringLiteral("Procedencia"), QStringLiteral("Procedencia"), 1500),
                  ColCP(QStringLiteral("Destino"), QStringLiteral("Destino"), 1500), ColCP(QStringLiteral("Establ."), QStringLiteral("NroEstablecimiento"), 700),
                  KgCP(QStringLiteral("Neto carga"), QStringLiteral("PesoNetocarga")), KgCP(QStringLiteral("Neto descarga"), QStringLiteral("PesoNetoDescarga")),
                  KgCP(QStringLiteral("Kilos"), QStringLiteral("Kilos"))};
    l.rotuloTotal = QStringLiteral("Totales");
    return l;
}

// One design serves two requests, by transport and by remitente comercial, which is why both
// RemCom and Transportista appear as columns. The group is still the cereal in both cases, so the
// kilos are summed by cereal and not by transport. The columns add up to 12800.
Lista Diseno55() {
    Lista l;
    l.titulo = QStringLiteral("Resumen de Cartas de Porte por Transporte");
    l.descripcion = QStringLiteral(
        "Resumen ampliado de cartas de porte por transporte o por remitente comercial (ClsCartasPorte.GetResumenCP con "
        "Transporte o RemCom): por cereal, cada carta con el remitente comercial (RemCom), el camión, el chofer, la procedencia "
        "y el transportista, y los kilos. En el encabezado el período, la cosecha, el título y las cuentas de cartas.");
    l.apaisado = true;
    l.hoja = true;
    l.encabezado = PeriodoAmpliado();
    l.grupos = {PorCerealCP()};
    // The field chofer is written in lower case here, while Diseno16 and Diseno17 read the driver
    // from ChoferNombre. They belong to different queries, so one spelling should not be copied
    // over the other.
    l.columnas = {ColCP(QStringLiteral("Carta de porte"), QStringLiteral("Nro"), 1150), ColCP(QStringLiteral("Fecha"), QStringLiteral("Fecha"), 850, FechaCP),
                  ColCP(QStringLiteral("Remitente comercial"), QStringLiteral("RemCom"), 2100), ColCP(QStringLiteral("Camión"), QStringLiteral("Camion"), 1300),
                  ColCP(QStringLiteral("Chofer"), QStringLiteral("chofer"), 1700), ColCP(QStringLiteral("Procedencia"), QStringLiteral("Procedencia"), 1600),
                  ColCP(QStringLiteral("Transportista"), QStringLiteral("Transportista"), 2300), KgCP(QStringLiteral("Neto descarga"), QStringLiteral("PesoNetoDescarga")),
                  KgCP(QStringLiteral("Kilos"), QStringLiteral("Kilos"))};
    l.rotuloTotal = QStringLiteral("Totales");
    return l;
}

// Breaks the mermas down by cause, one kilos column for each, and then gives their total next to
// the applied kilos. To fit fourteen columns it narrows the kilos to between 700 and 800 where the
// figures are smaller; the sum of widths is 12650.
Lista Diseno86() {
    Lista l;
    l.titulo = QStringLiteral("Resumen de Cartas de Porte con Mermas");
    l.descripcion = QStringLiteral(
        "Resumen ampliado de cartas de porte con sus mermas (ClsCartasPorte.GetResumenCP con blnMermas): por cereal, cada carta "
        "con su remitente, los netos, la humedad, el zarandeo, los volátiles, otras mermas, dañados y extraños, el total de "
        "mermas y los kilos. Alta 1 pide la forma resumida.");
    l.apaisado = true;
    l.hoja = true;
    l.encabezado = PeriodoAmpliado();
    l.grupos = {PorCerealCP()};
    // Hum. % is written out in braces because KgCP would format it as whole kilos and add it up. A
    // percentage has no meaningful sum, so the column stops at the alignment and asks for no
    // total, while Humedadkg beside it does get one.
    l.columnas = {ColCP(QStringLiteral("Carta de porte"), QStringLiteral("Nro"), 1150), ColCP(QStringLiteral("Fecha"), QStringLiteral("Fecha"), 850, FechaCP),
                  ColCP(QStringLiteral("Remitente"), QStringLiteral("Remitente"), 2000), KgCP(QStringLiteral("Neto carga"), QStringLiteral("PesoNetocarga")),
                  KgCP(QStringLiteral("Neto descarga"), QStringLiteral("PesoNetoDescarga")),
                  {QStringLiteral("Hum. %"), QStringLiteral("Humedadpje"), 600, DecimalesCP, DerCP},
                  KgCP(QStringLiteral("Humedad"), QStringLiteral("Humedadkg"), 800), KgCP(QStringLiteral("Zarandeo"), QStringLiteral("Zarandeokg"), 800),
                  KgCP(QStringLiteral("Volátil"), QStringLiteral("Volatilkg"), 750), KgCP(QStringLiteral("Otras"), QStringLiteral("Otraskg"), 700),
                  KgCP(QStringLiteral("Dañados"), QStringLiteral("DanadosKg"), 750), KgCP(QStringLiteral("Extraños"), QStringLiteral("ExtranosKg"), 750),
                  KgCP(QStringLiteral("Mermas"), QStringLiteral("TotalMermas"), 800), KgCP(QStringLiteral("Kilos"), QStringLiteral("Kilos"))};
    l.rotuloTotal = QStringLiteral("Totales");
    return l;
}

// Follows the document rather than the load: it lists the parties and the numbers of each carta
// and keeps a single kilos column. Note that Intermediario reads from CtaOrden1, the same field
// used for that caption in RenglonesCarta. At 14200 its columns make the widest list here, so
// there is least room to add another.
Lista Diseno44() {
    Lista l;
    l.fecha = true;
    l.titulo = QStringLiteral("Resumen Completo de Cartas de Porte");
    l.descripcion = QStringLiteral(
        "Resumen completo de cartas de porte (ClsCartasPorte.GetResumenCPCompleto): por cereal, cada carta con su remitente, "
        "el primer intermediario, el productor y el comprador, el contrato, el CTG, el CEE, el vale y los kilos. En el "
        "encabezado el período, la cosecha, el título y las cuentas de cartas (fldCP, fldCPAnul).");
    l.apaisado = true;
    l.hoja = true;
    l.encabezado = PeriodoAmpliado();
    l.grupos = {PorCerealCP()};
    l.columnas = {ColCP(QStringLiteral("Carta de porte"), QStringLiteral("Nro"), 1150), ColCP(QStringLiteral("Fecha"), QStringLiteral("Fecha"), 850, FechaCP),
                  ColCP(QStringLiteral("Remitente"), QStringLiteral("Remitente"), 2000), ColCP(QStringLiteral("Intermediario"), QStringLiteral("CtaOrden1"), 1800),
                  ColCP(QStringLiteral("Productor"), QStringLiteral("Productor"), 1800), ColCP(QStringLiteral("Comprador"), QStringLiteral("Comprador"), 1800),
                  ColCP(QStringLiteral("Contrato"), QStringLiteral("Contrato"), 950), ColCP(QStringLiteral("CTG"), QStringLiteral("CTG"), 1050),
                  ColCP(QStringLiteral("CEE"), QStringLiteral("CEE"), 1300), ColCP(QStringLiteral("Vale"), QStringLiteral("NroVale"), 600),
                  KgCP(QStringLiteral("Kilos"), QStringLiteral("Kilos"))};
    l.rotuloTotal = QStringLiteral("Totales");
    return l;
}

// Grouped by remitente, so the cereal becomes a column of its own instead of a group heading. The
// kilos still come from KgCP and stay separated by cereal: a remitente with 30,000 of one cereal
// and 20,000 of another is not meant to show 50,000. The columns add up to 8350 and the list stays
// in portrait.
Lista Diseno16() {
    Lista l;
    l.titulo = QStringLiteral("Cartas de Porte por Productor");
    l.descripcion = QStringLiteral(
        "Cartas de porte por productor (ClsCartasPorte.GetResumenProductor): por remitente, cada carta con su cereal, número, "
        "fecha, tique, chofer, camión, contrato y kilos aplicados, con los totales del remitente y del reporte. En el "
        "encabezado el período (FLDDESDE16, FLDFIN16).");
    l.hoja = true;
    l.encabezado = {DatoCP(QStringLiteral("Desde:"), QStringLiteral("FLDDESDE16")), DatoCP(QStringLiteral("Hasta:"), QStringLiteral("FLDFIN16"))};
    // Written by hand because PorCerealCP fits just the cereal. The outer braces are the list of
    // groups and the next ones a single group: its field, its heading data and the label of its
    // total. Inside the heading datum the field comes before the width, the reverse of DatoCP.
    l.grupos = {{QStringLiteral("Remitente"), {{QStringLiteral("Remitente:"), QStringLiteral("fldRemitente"), QStringLiteral("Remitente"), 4000}},
                 QStringLiteral("Total del remitente")}};
    l.columnas = {ColCP(QStringLiteral("Cereal"), QStringLiteral("Cereal"), 1000), ColCP(QStringLiteral("Carta de porte"), QStringLiteral("Nro"), 1150),
                  ColCP(QStringLiteral("Fecha"), QStringLiteral("Fecha"), 850, FechaCP), ColCP(QStringLiteral("Tique"), QStringLiteral("NroTique"), 650),
                  ColCP(QStringLiteral("Chofer"), QStringLiteral("ChoferNombre"), 1800), ColCP(QStringLiteral("Camión"), QStringLiteral("ChasisDominio"), 900),
                  ColCP(QStringLiteral("Contrato"), QStringLiteral("Contrato"), 1000), KgCP(QStringLiteral("Kilos"), QStringLiteral("Kilos"), 1000)};
    l.rotuloTotal = QStringLiteral("Total");
    return l;
}

// A ranking without groups, with one row for each transportista and camión, so the footer totals
// belong to the whole report. The rows mix cereals and the list has no Cereal column, which is why
// none of its figures goes through KgCP.
Lista Diseno45() {
    Lista l;
    l.titulo = QStringLiteral("Ranking de Transportes");
    l.descripcion = QStringLiteral(
        "Ranking de transportes (ClsCartasPorte.GetResumenTranporte con blnRanquing): por transportista y camión, la cantidad "
        "de cartas, las toneladas descargadas, el promedio por carta y el monto de los vales. En el encabezado el período "
        "(FLDDESDE, FLDFIN).");
    l.hoja = true;
    l.encabezado = {DatoCP(QStringLiteral("Desde:"), QStringLiteral("FLDDESDE")), DatoCP(QStringLiteral("Hasta:"), QStringLiteral("FLDFIN"))};
    // The totals are spelled out column by column because KgCP would tie them to the Cereal field.
    // Cartas, Toneladas and Monto can be added up; Promedio is left without a total because adding
    // averages says nothing: 28 and 30 tonnes per carta do not make 58. Toneladas reads the field
    // kilos but prints with decimals, so the field name is no guide to the unit.
    l.columnas = {ColCP(QStringLiteral("Transportista"), QStringLiteral("Transportista"), 2200), ColCP(QStringLiteral("Chasis"), QStringLiteral("ChasisDominio"), 850),
                  ColCP(QStringLiteral("Acoplado"), QStringLiteral("AcopladoDominio"), 850), ColCP(QStringLiteral("Chofer"), QStringLiteral("ChoferNombre"), 1800),
                  {QStringLiteral("Cartas"), QStringLiteral("Cantidad"), 650, KilosCP, DerCP, PieColumna::Total},
                  {QStringLiteral("Toneladas"), QStringLiteral("kilos"), 1000, DecimalesCP, DerCP, PieColumna::Total},
                  {QStringLiteral("Promedio"), QStringLiteral("KgProm"), 900, DecimalesCP, DerCP},
                  {QStringLiteral("Monto"), QStringLiteral("Monto"), 1100, DecimalesCP, DerCP, PieColumna::Total}};
    l.rotuloTotal = QStringLiteral("Totales");
    return l;
}

// Detail behind the amounts of each transportista, one row for each carta. It uses FLDDESDE and
// FLDFIN like Diseno45, since the description of both names the same query, there called with
// blnRanquing. The columns add up to 12600, hence landscape.
Lista Diseno17() {
    Lista l;
    l.titulo = QStringLiteral("Resumen de Transportes");
    l.descripcion = QStringLiteral(
        "Resumen de transportes por carta (ClsCartasPorte.GetResumenTranporte): por transportista, cada carta con su fecha, "
        "camión, chofer, vale, cereal, origen, destino, kilómetros, kilos descargados, tarifa e importe (toneladas por "
        "tarifa). En el encabezado el período (FLDDESDE, FLDFIN).");
    l.apaisado = true;
    l.hoja = true;
    l.encabezado = {DatoCP(QStringLiteral("Desde:"), QStringLiteral("FLDDESDE")), DatoCP(QStringLiteral("Hasta:"), QStringLiteral("FLDFIN"))};
    l.grupos = {{QStringLiteral("Transportista"),
                 {{QStringLiteral("Transportista:"), QStringLiteral("fldTransportista"), QStringLiteral("Transportista"), 4000}},
                 QStringLiteral("Total del transportista")}};
    // Fecha is read from FEmision here, not from the field Fecha used by the lists by cereal. Km
    // and Tarifa ask for no total, while Importe does because it is already tonnes times tariff:
    // 28,000 kilos at 1,500 give 28 x 1,500 = 42,000 per row, and those amounts can be added up.
    l.columnas = {ColCP(QStringLiteral("Carta de porte"), QStringLiteral("Nro"), 1150), ColCP(QStringLiteral("Fecha"), QStringLiteral("FEmision"), 850, FechaCP),
                  ColCP(QStringLiteral("Chasis"), QStringLiteral("ChasisDominio"), 850), ColCP(QStringLiteral("Chofer"), QStringLiteral("ChoferNombre"), 1700),
                  ColCP(QStringLiteral("Vale"), QStringLiteral("NroVale"), 650), ColCP(QStringLiteral("Cereal"), QStringLiteral("Cereal"), 1000),
                  ColCP(QStringLiteral("Origen"), QStringLiteral("Origen"), 1500), ColCP(QStringLiteral("Destino"), QStringLiteral("destino"), 1500),
                  {QStringLiteral("Km"), QStringLiteral("KM"), 500, KilosCP, DerCP}, KgCP(QStringLiteral("Kilos"), QStringLiteral("kilos"), 1000),
                  {QStringLiteral("Tarifa"), QStringLiteral("tarifa"), 800, DecimalesCP, DerCP},
                  {QStringLiteral("Importe"), QStringLiteral("Importe"), 1100, DecimalesCP, DerCP, PieColumna::Total}};
    l.rotuloTotal = QStringLiteral("Totales");
    return l;
}

// Has no heading data and no label for a report total, unlike the other lists: the figures are
// closed unit by unit. It stays in portrait, with columns that add up to 6750.
Lista Diseno629() {
    Lista l;
    l.titulo = QStringLiteral("Movimientos de Unidades de Almacenamiento");
    l.descripcion = QStringLiteral(
        "Movimientos de las unidades de almacenamiento (ClsCartasPorte.GetResumenUnidadAlmacenaje): por planta y por unidad y "
        "especie (unicer), el saldo inicial del día anterior al período y cada carta con su fecha, su clase, su número, las "
        "entradas (Movimientos) y las salidas (Movimientos1), con los totales de la unidad.");
    l.hoja = true;
    // Two nested groups, the outer one first. Planta carries an empty total label because the sums
    // are wanted for each unit. The inner group breaks on unicer, which joins unit and especie, so
    // one unit holding two cereals gives two groups with separate totals; grouping by Unidad alone
    // would mix them. Unidad and Cereal are there just as readable text for the heading.
    l.grupos = {{QStringLiteral("Planta"),
                 {{QStringLiteral("Planta:"), QStringLiteral("fldPlanta"), QStringLiteral("Planta"), 3000},
                  {QStringLiteral("Establecimiento:"), QStringLiteral("fldNroestablecimiento"), QStringLiteral("Nroestablecimiento"), 1200}},
                 QString()},
                {QStringLiteral("unicer"),
                 {{QStringLiteral("Unidad:"), QStringLiteral("fldUnidad"), QStringLiteral("Unidad"), 2500},
                  {QStringLiteral("Cereal:"), QStringLiteral("fldCereal"), QStringLiteral("Cereal"), 1800}},
                 QStringLiteral("Totales de la unidad")}};
    l.columnas = {ColCP(QStringLiteral("Fecha"), QStringLiteral("FEmision"), 850, FechaCP), ColCP(QStringLiteral("Movimiento"), QStringLiteral("Tipo"), 1400),
                  ColCP(QStringLiteral("Número"), QStringLiteral("nro"), 1200), KgCP(QStringLiteral("Saldo inicial"), QStringLiteral("Saldo"), 1100),
                  KgCP(QStringLiteral("Entradas"), QStringLiteral("Movimientos"), 1100), KgCP(QStringLiteral("Salidas"), QStringLiteral("Movimientos1"), 1100)};
    return l;
}

// The shortest list: no groups, four columns and a total at the end. The neto goes through KgCP,
// so its total depends on the Cereal column being present. The period names end in 1 for both
// dates here, unlike those of PeriodoCP.
Lista Diseno39() {
    Lista l;
    l.titulo = QStringLiteral("Cartas de Porte con Paleo");
    l.descripcion = QStringLiteral(
        "Cartas de porte con paleo (ClsCartasPorte.GetResumenPaleo): cada carta con su fecha, número, cereal y neto "
        "descargado, con el total. En el encabezado el período (FLDDESDE1, FLDFIN1).");
    l.hoja = true;
    l.encabezado = {DatoCP(QStringLiteral("Desde:"), QStringLiteral("FLDDESDE1")), DatoCP(QStringLiteral("Hasta:"), QStringLiteral("FLDFIN1"))};
    l.columnas = {ColCP(QStringLiteral("Fecha"), QStringLiteral("FEmision"), 850, FechaCP), ColCP(QStringLiteral("Carta de porte"), QStringLiteral("Nro"), 1150),
                  ColCP(QStringLiteral("Cereal"), QStringLiteral("Cereal"), 1500), KgCP(QStringLiteral("Neto descarga"), QStringLiteral("PesoNetoDescarga"), 1200)};
    l.rotuloTotal = QStringLiteral("Total");
    return l;
}

// ---- las fichas de los impresos: renglones de rótulo y campo, en el detalle (una por carta)

struct ParCP {
    // The field does two jobs: it names the controls and, in the detail, it is also the data
    // column. The caption can repeat within a ficha, as CUIT: does, but a field used twice in the
    // same section would give two controls with the same name.
    QString rotulo, campo;
    // Used when a pair gives no width, though the pairs below all give one. The caption takes a
    // fixed 1500 on top of this, so a pair really occupies 1500 plus its width.
    int ancho = 2500;
    QString formato{};
};

// Describes one printed form as plain data and turns it into a design with Xml. Whoever defines a
// form fills in the rows and never deals with coordinates; positions, control names and section
// heights all come from Xml. Values reach the form in two ways, by control name in the heading and
// by data column in the detail, which is why the two are kept in separate members.
struct FichaCP {
    QString titulo, descripcion;
    std::vector<ParCP> encabezado;              // datos que da quien imprime (AgregarDatosReporte), por nombre
    std::vector<QString> ocultos;             // valores que da quien imprime y no se ven
    std::vector<std::vector<ParCP>> renglones;  // el detalle

    // Lays out the heading from top to bottom with a running x and y, then starts again for the
    // detail, and finally places the description inside the XML. It changes nothing in the ficha,
    // so calling it again gives the same bytes, as the comparison with the file needs.
    QByteArray Xml() const {
        Diseno d;
        d.Nombre = titulo;
        // Controls are 250 high and rows advance 260, which leaves 10 between them. With captions
        // of 1500 and gaps of 120, a row of three pairs has 10772 - 4500 - 240 = 6032 left for its
        // three fields, and a row of two has 7652. Check new rows against those figures.
        const int rotulo = 1500, separacion = 120, alto = 260;
        // Makes fixed text. An empty caption is valid and is used for the company data, whose
        // controls exist by name and get their text from elsewhere.
        const auto etiqueta = [](const QString& nombre, const QString& texto, int x, int y, int ancho, bool negrita = false, double tam = 8) {
            Reportes::Control c;
            c.Nombre = nombre;
            c.Tipo = TipoControl::Etiqueta;
            c.Caption = texto;
            c.Left = x, c.Top = y, c.Width = ancho, c.Height = 250;
            c.Negrita = negrita;
            c.Tamano = tam;
            return c;
        };
        // Makes a control that shows a value, in bold so that it stands out from its caption. With
        // an empty column it is bound to no data and can just be filled by name; that is the
        // difference between the heading and the detail.
        const auto campo = [](const QString& nombre, const QString& columna, int x, int y, int ancho, const QString& formato) {
            Reportes::Control c;
            c.Nombre = nombre;
            c.Tipo = TipoControl::Campo;
            c.DataField = columna;
            c.Formato = formato;
            c.Left = x, c.Top = y, c.Width = ancho, c.Height = 250;
            c.Negrita = true;
            return c;
        };
        // Taken by reference so that the controls land in the design itself; with a copy they
        // would be lost and AXml would write an empty heading. Work on this section ends before
        // the detail is requested.
        Seccion& cab = d.Sec(PageHeader);
        // These four labels are built without text and have fixed names, the same in every ficha,
        // so changing a name here affects all the forms. The last two share the row at 580, the
        // second starting at 3200 to clear the first, which ends at 3000.
        cab.Controles.push_back(etiqueta(QStringLiteral("lblEmpresa"), QString(), 0, 0, 5386, true, 12));
        cab.Controles.push_back(etiqueta(QStringLiteral("LblDireccion"), QString(), 0, 320, 6886));
        cab.Controles.push_back(etiqueta(QStringLiteral("LblCUIT"), QString(), 0, 580, 3000));
        cab.Controles.push_back(etiqueta(QStringLiteral("lblIngBrutos"), QString(), 3200, 580, 3000));
        cab.Controles.push_back(etiqueta(QStringLiteral("lblTitulo"), titulo, 0, 880, 10772, true, 12));
        int y = 1200, x = 0;
        for (const ParCP& p : encabezado) {
            // The heading wraps by itself: a pair that would pass 10772 goes to the start of the
            // next row. After PLANTA (1500) and LBLCPP (2000), x is 3120 + 3620 = 6740; a third
            // pair of 2500 would end at 10740 and stay, while one of 2600 would reach 10840 and
            // drop to x 0, y 1460. The comma joins both assignments under the same condition, so
            // they must stay in one statement.
            if (x + rotulo + p.ancho > 10772) x = 0, y += alto;
            cab.Controles.push_back(etiqueta(QStringLiteral("lbl") + p.campo, p.rotulo, x, y, rotulo));
            // The control takes the bare name, such as PLANTA, with no prefix and no column,
            // because the value is handed over under exactly that name. Adding the fld prefix used
            // in the detail would leave it unfilled.
            cab.Controles.push_back(campo(p.campo, QString(), x + rotulo, y, p.ancho, p.formato));
            x += rotulo + p.ancho + separacion;
        }
        // Hidden values are placed on top of the last heading row, which does no harm because they
        // don't show. They are real controls all the same, so a value such as alta has somewhere
        // to go and can be read by name.
        for (const QString& o : ocultos) {
            Reportes::Control c = campo(o, QString(), 0, y, 300, QString());
            c.Visible = false;
            cab.Controles.push_back(c);
        }
        // Moves below the last row used. With one heading row, y goes from 1200 to 1520 and the
        // section ends at 1560. With no heading data, as in Diseno99, the result is the same: the
        // space of one row stays empty.
        y += alto + 60;
        Reportes::Control raya;
        raya.Nombre = QStringLiteral("linCabecera");
        raya.Tipo = TipoControl::Linea;
        // The line is described twice, by size and by end point, and both forms must agree: it
        // runs from 0 to 10772 at a constant y, so its height is 0 and Y2 equals Top.
        raya.Left = 0, raya.Top = y, raya.Width = 10772, raya.Height = 0, raya.X2 = 10772, raya.Y2 = y;
        cab.Controles.push_back(raya);
        cab.Height = y + 40;

        Seccion& det = d.Sec(Detail);
        // Positions count from the top of each section, so y starts over at 60 instead of
        // continuing from the heading.
        y = 60;
        for (const std::vector<ParCP>& r : renglones) {
            x = 0;
            for (const ParCP& p : r) {
                det.Controles.push_back(etiqueta(QStringLiteral("lbl") + p.campo, p.rotulo, x, y, rotulo));
                // Here the control does get a column, so its value comes from the record being
                // printed. The fld prefix keeps the name apart from its caption, which uses lbl,
                // and from heading fields, which have no prefix.
                det.Controles.push_back(campo(QStringLiteral("fld") + p.campo, p.campo, x + rotulo, y, p.ancho, p.formato));
                x += rotulo + p.ancho + separacion;
            }
            // Unlike the heading, the detail does not wrap: each row is printed as it was
            // described, and one that is too wide makes the test fail. The last gap is taken off
            // because nothing follows it. The row with CEE, Cereal and Tipo gives 3 x 1500 + 5200
            // + 240 = 9940 and fits. It is an EXPECT, so the remaining rows and forms are still
            // built and reported in the same run; the title tells which form it was.
            EXPECT_LE(x - separacion, 10772) << titulo.toStdString() << ": un renglón no entra en el papel";
            y += alto;
        }
        // The height follows from the number of rows: the 17 of RenglonesCarta give 60 + 17 x 260
        // + 60 = 4540, and each row added by a form brings 260 more.
        det.Height = y + 60;
        det.NewPage = 2;
        QByteArray xml = d.AXml();
        // The XML declaration has to be the first thing in the document, so the description goes
        // right after its closing mark and not before it. This relies on AXml beginning with such
        // a declaration. The text is inserted as it is, so a description must not contain two
        // hyphens in a row, which XML forbids inside a comment. It is part of the compared bytes:
        // rewording a description also means rewriting the file.
        const qsizetype fin = xml.indexOf("?>");
        return xml.insert(fin + 2, "\n<!-- " + descripcion.toUtf8() + " -->");
    }
};

// Los datos de la carta comunes a sus diseños.
std::vector<std::vector<ParCP>> RenglonesCarta() {
    // The outer braces hold the rows, the next ones the pairs of each row. A pair is caption,
    // field, width and, for dates and weights, a pattern. CUIT: repeats as a caption over several
    // parties, but the fields differ, so the control names do too. These rows feed the forms 601,
    // 627, 638 and 644, so a change here alters four files.
    return {{{QStringLiteral("Carta de porte:"), QStringLiteral("cartaportenro"), 1600}, {QStringLiteral("Emisión:"), QStringLiteral("FEmision"), 1000, FechaCP},
             {QStringLiteral("CTG:"), QStringLiteral("CTG"), 1300}},
            {{QStringLiteral("CEE:"), QStringLiteral("CEE"), 1600}, {QStringLiteral("Cereal:"), QStringLiteral("Cereal"), 2700},
             {QStringLiteral("Tipo:"), QStringLiteral("ONCCATipo"), 900}},
            {{QStringLiteral("Remitente:"), QStringLiteral("RemNombre"), 3300}, {QStringLiteral("CUIT:"), QStringLiteral("REMITENTECUIT"), 1600}},
            {{QStringLiteral("Intermediario:"), QStringLiteral("CtaOrden1"), 3300}, {QStringLiteral("CUIT:"), QStringLiteral("CtaOrden1Cuit"), 1600}},
            {{QStringLiteral("Rte. comercial:"), QStringLiteral("CtaOrden2"), 3300}, {QStringLiteral("CUIT:"), QStringLiteral("CtaOrden2Cuit"), 1600}},
            {{QStringLiteral("Corredor:"), QStringLiteral("Corredor"), 3300}, {QStringLiteral("CUIT:"), QStringLiteral("CorredorCuit"), 1600}},
            {{QStringLiteral("Entregador:"), QStringLiteral("Entregador"), 3300}, {QStringLiteral("CUIT:"), QStringLiteral("EntregadorCuit"), 1600}},
            {{QStringLiteral("Destinatario:"), QStringLiteral("Destinatario"), 3300}, {QStringLiteral("CUIT:"), QStringLiteral("DestinatarioCUIT"), 1600}},
            {{QStringLiteral("Destino:"), QStringLiteral("DestinoLugar"), 3300}, {QStringLiteral("Localidad:"), QStringLiteral("DestinoLocalidad"), 2500}},
            {{QStringLiteral("Dirección:"), QStringLiteral("DestinoCalle"), 4500}, {QStringLiteral("Provincia:"), QStringLiteral("DestinoProvincia"), 1500}},
            {{QStringLiteral("Procedencia:"), QStringLiteral("ProcedenciaCalle"), 3300}, {QStringLiteral("Localidad:"), QStringLiteral("ProcedenciaLocalidad"), 2500}},
            {{QStringLiteral("Transportista:"), QStringLiteral("Transportista"), 3300}, {QStringLiteral("CUIT:"), QStringLiteral("TransportistaCUIT"), 1600}},
            {{QStringLiteral("Domicilio:"), QStringLiteral("TransportistaDomicilio"), 3300}, {QStringLiteral("Localidad:"), QStringLiteral("TransportistaLocalidad"), 2500}},
            {{QStringLiteral("Chofer:"), QStringLiteral("ChoferNombre"), 3300}, {QStringLiteral("CUIL:"), QStringLiteral("CUIL"), 1600}},
            {{QStringLiteral("Chasis:"), QStringLiteral("ChasisDominio"), 1300}, {QStringLiteral("Acoplado:"), QStringLiteral("AcopladoDominio"), 1300},
             {QStringLiteral("Contrato:"), QStringLiteral("NroContrato"), 1300}},
            {{QStringLiteral("Bruto:"), QStringLiteral("PesoBrutoCarga"), 1300, KilosCP}, {QStringLiteral("Tara:"), QStringLiteral("PesoTaraCarga"), 1300, KilosCP},
             {QStringLiteral("Neto:"), QStringLiteral("PesoNetoCarga"), 1300, KilosCP}},
            {{QStringLiteral("Observaciones:"), QStringLiteral("Observaciones"), 7700}}};
}

// Common base of the four cartas. It returns its own copy, so each form can add rows at the end or
// drop hidden values without affecting the others.
FichaCP FichaCarta(const QString& titulo, const QString& descripcion) {
    FichaCP f;
    f.titulo = titulo;
    f.descripcion = descripcion;
    // LBLCPP has no caption, yet the 1500 of its label is still reserved: the pair starts at 3120
    // and the value shows from 4620.
    f.encabezado = {{QStringLiteral("Establecimiento:"), QStringLiteral("PLANTA"), 1500}, {QString(), QStringLiteral("LBLCPP"), 2000}};
    // Tells the copies apart: the descriptions give 1 for the copy of the transportista. It sits
    // here and not among the visible data because it is a mark to be read, not something to print.
    f.ocultos = {QStringLiteral("alta")};
    f.renglones = RenglonesCarta();
    return f;
}

// The base form with nothing added; the variants that follow differ from it by the rows they
// append.
FichaCP Diseno601() {
    return FichaCarta(QStringLiteral("Carta de Porte"),
                      QStringLiteral("Carta de porte de granos (ClsCartasPorte.GetCartaPorte): la carta con sus partes, lugares, camión y "
                                     "pesos de la carga. PLANTA el establecimiento de la planta, LBLCPP el código postal del origen; "
                                     "alta 1 en la copia del transportista."));
}

FichaCP Diseno627() {
    FichaCP f = FichaCarta(QStringLiteral("Carta de Porte - Formato de Planta"),
                         QStringLiteral("Carta de porte de granos en el formato de planta (ClsCartasPorte.GetCartaPorte con Mirvane): la "
                                        "carta con sus partes y el cupo. PLANTA el establecimiento; alta 1 en la copia del transportista."));
    // Added after Observaciones, so the common part keeps the same positions as in Diseno601. It
    // is row 18 and brings the detail to 4800; the three pairs end at 9340, within the paper.
    f.renglones.push_back({{QStringLiteral("Cupo:"), QStringLiteral("CupoNro"), 1300}, {QStringLiteral("Fecha cupo:"), QStringLiteral("FCupo"), 1000, FechaCP},
                           {QStringLiteral("Resp. cupo:"), QStringLiteral("ResCupo"), 2300}});
    return f;
}

FichaCP Diseno638() {
    FichaCP f = FichaCarta(QStringLiteral("Carta de Porte - Otro Formato"),
                         QStringLiteral("Carta de porte de granos en el otro formato (ClsCartasPorte.GetCartaPorte con Otroformato): la carta "
                                        "con sus partes, el contratante y el operador. PLANTA el establecimiento; alta 1 en la copia del "
                                        "transportista."));
    // Two rows of their own, for the contratante and for the operador, which leave the detail at
    // 19 rows and 5060 high. RemitenteTel shares the row of the operador although it is a datum of
    // the remitente.
    f.renglones.push_back({{QStringLiteral("Contratado por:"), QStringLiteral("ContratadoPor"), 3300}, {QStringLiteral("CUIT:"), QStringLiteral("cuitcontratado"), 1600}});
    f.renglones.push_back({{QStringLiteral("Operador:"), QStringLiteral("ONCCANroOperador"), 1300}, {QStringLiteral("Teléfono:"), QStringLiteral("RemitenteTel"), 2000}});
    return f;
}

FichaCP Diseno644() {
    FichaCP f = FichaCarta(QStringLiteral("Carta de Porte con Adelantos"),
                         QStringLiteral("Carta de porte con los adelantos al transportista (ClsCartasPorte.GetCartaPorte con "
                                        "InstTransportistaAdelantos): la carta, el productor, la comisión, las tarifas y los adelantos en "
                                        "efectivo y en combustible con su proveedor."));
    // This form has no copy marked by alta, so the hidden control inherited from FichaCarta is
    // removed. PLANTA and LBLCPP stay in the heading.
    f.ocultos.clear();
    f.renglones.push_back({{QStringLiteral("Productor:"), QStringLiteral("Productor"), 3300}, {QStringLiteral("CUIT:"), QStringLiteral("cuitprod"), 1600}});
    f.renglones.push_back({{QStringLiteral("Comisión:"), QStringLiteral("Comision"), 1300, DecimalesCP}, {QStringLiteral("Tarifa 1:"), QStringLiteral("Tarifa1"), 1300, DecimalesCP},
                           {QStringLiteral("Tarifa 2:"), QStringLiteral("Tarifa2"), 1300, DecimalesCP}});
    // Money and litres both use the two-decimal pattern, since neither is a whole number of kilos.
    // With the three rows added here the detail reaches 20 rows and 5320, the tallest of these
    // forms.
    f.renglones.push_back({{QStringLiteral("Adelanto $:"), QStringLiteral("AdelantoPesos"), 1300, DecimalesCP},
                           {QStringLiteral("Adelanto lts:"), QStringLiteral("adelantolitros"), 1300, DecimalesCP},
                           {QStringLiteral("Proveedor:"), QStringLiteral("Proveedor"), 2300}});
    return f;
}

// Built from scratch and not from FichaCarta because it needs just seven rows and adds the
// domicilios of remitente and destinatario, which the carta does not show. It does keep PLANTA and
// the hidden alta, the latter because the form is printed twice and the second time carries 1.
FichaCP Diseno680() {
    FichaCP f;
    f.titulo = QStringLiteral("Declaración Jurada de Traslado de Granos");
    f.descripcion = QStringLiteral("Declaración jurada del traslado de granos que acompaña a la carta de porte (ClsCartasPorte.GetCartaPorte): "
                                   "se imprime dos veces, la segunda con alta 1. PLANTA el establecimiento de la planta.");
    f.encabezado = {{QStringLiteral("Establecimiento:"), QStringLiteral("PLANTA"), 1500}};
    f.ocultos = {QStringLiteral("alta")};
    // The fields of the addresses (domremitente, locrem, DomicilioFiscalDest, dloc) follow no
    // common pattern. They are names of data columns, so they have to stay as they are even though
    // the captions repeat.
    f.renglones = {{{QStringLiteral("Carta de porte:"), QStringLiteral("cartaportenro"), 1600}, {QStringLiteral("Emisión:"), QStringLiteral("FEmision"), 1000, FechaCP}},
                   {{QStringLiteral("Cereal:"), QStringLiteral("Cereal"), 3300}, {QStringLiteral("Neto:"), QStringLiteral("PesoNetoCarga"), 1300, KilosCP}},
                   {{QStringLiteral("Remitente:"), QStringLiteral("RemNombre"), 3300}, {QStringLiteral("CUIT:"), QStringLiteral("REMITENTECUIT"), 1600}},
                   {{QStringLiteral("Domicilio:"), QStringLiteral("domremitente"), 3300}, {QStringLiteral("Localidad:"), QStringLiteral("locrem"), 2500}},
                   {{QStringLiteral("Destinatario:"), QStringLiteral("Destinatario"), 3300}, {QStringLiteral("CUIT:"), QStringLiteral("DestinatarioCUIT"), 1600}},
                   {{QStringLiteral("Domicilio:"), QStringLiteral("DomicilioFiscalDest"), 3300}, {QStringLiteral("Localidad:"), QStringLiteral("dloc"), 2500}},
                   {{QStringLiteral("Transportista:"), QStringLiteral("Transportista"), 3300}, {QStringLiteral("Chasis:"), QStringLiteral("ChasisDominio"), 1300}}};
    return f;
}

// Shared body of the two remitos. It has neither PLANTA nor the hidden alta, so it does not start
// from FichaCarta. Its eight rows make a detail of 60 + 8 x 260 + 60 = 2200.
FichaCP Remito(const QString& titulo, const QString& descripcion) {
    FichaCP f;
    f.titulo = titulo;
    f.descripcion = descripcion;
    f.encabezado = {{QString(), QStringLiteral("LBLCPP"), 2000}};
    // The number under Remito: comes from cartaportenro, the same field as in the cartas, because
    // both kinds of document come from the same query.
    f.renglones = {{{QStringLiteral("Remito:"), QStringLiteral("cartaportenro"), 1600}, {QStringLiteral("Emisión:"), QStringLiteral("FEmision"), 1000, FechaCP}},
                   {{QStringLiteral("Remitente:"), QStringLiteral("RemNombre"), 3300}, {QStringLiteral("CUIT:"), QStringLiteral("REMITENTECUIT"), 1600}},
                   {{QStringLiteral("Destinatario:"), QStringLiteral("Destinatario"), 3300}, {QStringLiteral("CUIT:"), QStringLiteral("DestinatarioCUIT"), 1600}},
                   {{QStringLiteral("Destino:"), QStringLiteral("DestinoLugar"), 3300}, {QStringLiteral("Localidad:"), QStringLiteral("DestinoLocalidad"), 2500}},
                   {{QStringLiteral("Cereal:"), QStringLiteral("Cereal"), 3300}, {QStringLiteral("Contrato:"), QStringLiteral("NroContrato"), 1300}},
                   {{QStringLiteral("Transportista:"), QStringLiteral("Transportista"), 3300}, {QStringLiteral("Chasis:"), QStringLiteral("ChasisDominio"), 1300}},
                   {{QStringLiteral("Bruto:"), QStringLiteral("PesoBrutoCarga"), 1300, KilosCP}, {QStringLiteral("Tara:"), QStringLiteral("PesoTaraCarga"), 1300, KilosCP},
                    {QStringLiteral("Neto:"), QStringLiteral("PesoNetoCarga"), 1300, KilosCP}},
                   {{QStringLiteral("Observaciones:"), QStringLiteral("Observaciones"), 7700}}};
    return f;
}

// Differs from Diseno641 just in title and description; which of the two is printed depends on the
// clase of the document, 80 for this one. A change to the rows in Remito therefore reaches both
// files.
FichaCP Diseno5() {
    return Remito(QStringLiteral("Remito de Salida de Granos"),
                  QStringLiteral("Remito de salida de granos (ClsCartasPorte.GetCartaPorte, clase 80): el documento con sus partes, su "
                                 "destino, el cereal, el transporte y los pesos de la carga; 3 copias."));
}

FichaCP Diseno641() {
    return Remito(QStringLiteral("Remito de Granos"),
                  QStringLiteral("Remito de granos de las demás clases de documento (ClsCartasPorte.GetCartaPorte, 81 y otras): el "
                                 "documento con sus partes, su destino, el cereal, el transporte y los pesos de la carga; 3 copias."));
}

// Reads the weights of the descarga, not those of the carga shown on cartas and remitos, and adds
// the analysis, so its kilos can differ from those of the carta it belongs to.
FichaCP Diseno15() {
    FichaCP f;
    f.titulo = QStringLiteral("Tique de Balanza");
    f.descripcion = QStringLiteral("Tique de balanza o romaneo (ClsCartasPorte.GetTiqueBalanza): el número y la fecha del tique, el "
                                   "formulario, la carta, el remitente, el transporte, los pesos, el análisis de calidad y los kilos "
                                   "aplicados. lbltipo dice TIQUE BALANZA, ROMANEO DE ENTRADA o ROMANEO DE SALIDA.");
    // In spite of its prefix, lbltipo is built as a field that receives the kind of tique. Its
    // empty caption is named lbllbltipo, so the two names do not clash.
    f.encabezado = {{QString(), QStringLiteral("lbltipo"), 3000}};
    // The spelling of the fields varies within this form (danadoskg, Humedadkg, Otroskg) and
    // differs from the list in Diseno86, which has DanadosKg and Otraskg. Each has to match its
    // own query, so they should not be evened out.
    f.renglones = {{{QStringLiteral("Tique:"), QStringLiteral("NroTique"), 1300}, {QStringLiteral("Fecha:"), QStringLiteral("FTique"), 1000, FechaCP},
                    {QStringLiteral("Formulario:"), QStringLiteral("NroForm"), 1300}},
                   {{QStringLiteral("Carta de porte:"), QStringLiteral("nrocartaporte"), 1600}, {QStringLiteral("Especie:"), QStringLiteral("Especie"), 2000},
                    {QStringLiteral("Planta:"), QStringLiteral("Planta"), 1500}},
                   {{QStringLiteral("Remitente:"), QStringLiteral("Remitente"), 3300}, {QStringLiteral("CUIT:"), QStringLiteral("RemitenteCUIT"), 1600}},
                   {{QStringLiteral("Transportista:"), QStringLiteral("Transportista"), 3300}, {QStringLiteral("CUIT:"), QStringLiteral("TransportistaCUIT"), 1600}},
                   {{QStringLiteral("Chasis:"), QStringLiteral("ChasisDominio"), 1300}, {QStringLiteral("Acoplado:"), QStringLiteral("AcopladoDominio"), 1300},
                    {QStringLiteral("Chofer:"), QStringLiteral("Chofer"), 2500}},
                   {{QStringLiteral("Campo:"), QStringLiteral("campo"), 3300}, {QStringLiteral("Km a planta:"), QStringLiteral("KMaPlanta"), 1000, KilosCP}},
                   {{QStringLiteral("Bruto:"), QStringLiteral("PesoBrutoDescarga"), 1300, KilosCP}, {QStringLiteral("Tara:"), QStringLiteral("PesoTaraDescarga"), 1300, KilosCP},
                    {QStringLiteral("Neto:"), QStringLiteral("PesoNetoDescarga"), 1300, KilosCP}},
                   {{QStringLiteral("Humedad %:"), QStringLiteral("Humedadpje"), 1300, DecimalesCP}, {QStringLiteral("Humedad kg:"), QStringLiteral("Humedadkg"), 1300, KilosCP},
                    {QStringLiteral("Zarandeo kg:"), QStringLiteral("Zarandeokg"), 1300, KilosCP}},
                   {{QStringLiteral("Dañados kg:"), QStringLiteral("danadoskg"), 1300, KilosCP}, {QStringLiteral("Extraños kg:"), QStringLiteral("extranoskg"), 1300, KilosCP},
                    {QStringLiteral("Volátil kg:"), QStringLiteral("Volatilkg"), 1300, KilosCP}},
                   {{QStringLiteral("Otros kg:"), QStringLiteral("Otroskg"), 1300, KilosCP}, {QStringLiteral("Kilos aplic.:"), QStringLiteral("Kgnetosaplic"), 1300, KilosCP},
                    {QStringLiteral("Descarga:"), QStringLiteral("FDescarga"), 1000, FechaCP}},
                   {{QStringLiteral("Observaciones:"), QStringLiteral("Observaciones"), 7700}}};
    return f;
}

// The one ficha without heading data or hidden values: all it shows comes from the record. Its
// number is read from NROTIQUE, which already joins balanza and number, and not from NroTique as
// in Diseno15; that is why it is given 1600 instead of 1300.
FichaCP Diseno99() {
    FichaCP f;
    f.titulo = QStringLiteral("Tique de Pesaje");
    f.descripcion = QStringLiteral("Tique de pesaje de una balanza (ClsCartasPorte.GetTiquePesaje): la balanza y el número del tique "
                                   "(NROTIQUE), la fecha, la carta, el remitente, el destinatario, el transporte y los pesos.");
    f.renglones = {{{QStringLiteral("Tique:"), QStringLiteral("NROTIQUE"), 1600}, {QStringLiteral("Fecha:"), QStringLiteral("Fecha"), 1000, FechaCP},
                    {QStringLiteral("Carta de porte:"), QStringLiteral("nrocartaporte"), 1600}},
                   {{QStringLiteral("Remitente:"), QStringLiteral("Remitente"), 3300}, {QStringLiteral("CUIT:"), QStringLiteral("RemitenteCUIT"), 1600}},
                   {{QStringLiteral("Destinatario:"), QStringLiteral("Destinatario"), 3300}, {QStringLiteral("CUIT:"), QStringLiteral("DestinatarioCUIT"), 1600}},
                   {{QStringLiteral("Transportista:"), QStringLiteral("Transportista"), 3300}, {QStringLiteral("CUIT:"), QStringLiteral("TransportistaCUIT"), 1600}},
                   {{QStringLiteral("Chasis:"), QStringLiteral("ChasisDominio"), 1300}, {QStringLiteral("Acoplado:"), QStringLiteral("AcopladoDominio"), 1300},
                    {QStringLiteral("Chofer:"), QStringLiteral("Chofer"), 2500}},
                   {{QStringLiteral("Especie:"), QStringLiteral("Especie"), 2000}},
                   {{QStringLiteral("Bruto:"), QStringLiteral("PesoBrutoDescarga"), 1300, KilosCP}, {QStringLiteral("Tara:"), QStringLiteral("PesoTaraDescarga"), 1300, KilosCP},
                    {QStringLiteral("Neto:"), QStringLiteral("PesoNetoDescarga"), 1300, KilosCP}}};
    return f;
}

// Joins each built design with the number of its file. Lists and fichas have different types, so
// what they share is the result of Xml. A new design has to be added here: a function that isn't
// in this table is neither compared nor written. It is meant to be called from a test, because
// building the fichas runs the width check in FichaCP::Xml.
std::vector<std::pair<int, QByteArray>> DisenosCartas() {
    return {{14, Diseno14().Xml()},  {18, Diseno18().Xml()},  {55, Diseno55().Xml()},  {86, Diseno86().Xml()},   {44, Diseno44().Xml()},
            {16, Diseno16().Xml()},  {45, Diseno45().Xml()},  {17, Diseno17().Xml()},  {629, Diseno629().Xml()}, {39, Diseno39().Xml()},
            {601, Diseno601().Xml()}, {627, Diseno627().Xml()}, {638, Diseno638().Xml()}, {644, Diseno644().Xml()}, {680, Diseno680().Xml()},
            {5, Diseno5().Xml()},    {641, Diseno641().Xml()}, {15, Diseno15().Xml()},  {99, Diseno99().Xml()}};
}

// Building comes first, so a row that is too wide is reported even if the comparison fails later.
// The whole set is then handed over in a single call.
TEST(DisenosCartas, CadaArchivoDeRPTEsElQueArmaSuDescripcion) {
    std::vector<DisenoArmado> armados;
    for (const auto& [numero, armado] : DisenosCartas()) armados.push_back({numero, armado, QString()});
    ComprobarDisenos(armados);
}

} // namespace

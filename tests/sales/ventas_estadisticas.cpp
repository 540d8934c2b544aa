// Estadísticas y ranquin de ventas sobre los comprobantes de facturación: el detalle por línea
// (422) con el vendedor 99 y los filtros, el resumen por línea, los ranquin de clientes (180) y de
// productos (182) con sus órdenes (uno desconocido ordena como 1), y el resumen de una línea por
// zona (438): un artículo vendido solo en la zona 3, una zona sin venta neta de la línea (sin
// reparto) y el reparto de las notas de valor y sus costos. Un mismo juego de comprobantes para
// todos; los impresos además por su texto exportado. Los diseños 180, 182, 422 y 438 se arman acá
// (ERP_ESCRIBIR_DISENOS=1 reescribe RPT/).
#include "DisenosListaPrueba.h"
#include "EntornoPrueba.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "reports/DisenoLista.h"
#include "reports/GrabadorReportes.h"
#include "reports/basReportes.h"
#include "sales/clsVentasImpresion.h"
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

using namespace Reportes;

namespace {

// ---- diseños

const QString EstDecimales = QStringLiteral("##,###,##0.00");
// The # positions are optional, so whole quantities show no zeros after the decimal point and
// kilos such as 12.5 keep their fraction.
const QString EstEntero = QStringLiteral("#,##0.##");
const QString EstFecha = QStringLiteral("dd/MM/yyyy");
constexpr auto EstDer = Alineacion::Derecha;

// The field names are parameters because the designs differ: 438 uses lower-case names and the
// other three upper-case. The list is returned by value so that each design can append its own
// header entries.
std::vector<DatoLista> EstadisticaPeriodo(const QString& desde, const QString& hasta) {
    return {{QStringLiteral("Desde:"), desde, QString(), 1000, EstFecha}, {QStringLiteral("Hasta:"), hasta, QString(), 1000, EstFecha}};
}

// One row per invoice or credit note line, grouped by article line. The rows already carry the
// line's value notes and general total, repeated in each one, so this design shows those two in
// the group header and leaves them out of the summed columns.
Lista Diseno422() {
    Lista l;
    l.titulo = QStringLiteral("Estadística de Ventas");
    l.descripcion = QStringLiteral(
        "Estadística de ventas renglón por renglón de las facturas y notas de crédito de los artículos de la sección 2 "
        "(clsVentasImpresion.EstadisticaVentas): por línea de artículos, el artículo, las hormas y los kilos facturados y "
        "devueltos, lo facturado, lo acreditado y la venta neta, con los totales de la línea (los kilos, de cada artículo), sus "
        "notas de valor (NCVs) y el "
        "total general de la línea. En el encabezado la empresa, la hoja, la fecha, el período (FLDINI1, FLDFIN1), el vendedor (o el "
        "título con todos) y el cliente.");
    l.apaisado = true;
    l.hoja = true;
    l.fecha = true;
    l.encabezado = EstadisticaPeriodo(QStringLiteral("FLDINI1"), QStringLiteral("FLDFIN1"));
    l.encabezado.push_back({QStringLiteral("Vendedor:"), QStringLiteral("fldVendedor"), QStringLiteral("Vendedor"), 2600});
    l.encabezado.push_back({QStringLiteral("Cliente:"), QStringLiteral("fldCliente"), QStringLiteral("Cliente"), 2600});
    // NCVs and TotalGeneral are figures of the whole line: with three rows that each say 1300.00,
    // a footer sum would give 3900.00.
    l.grupos = {{QStringLiteral("Linea"),
                 {{QStringLiteral("Línea:"), QStringLiteral("fldLinea"), QStringLiteral("Linea"), 3200},
                  {QStringLiteral("Notas de valor:"), QStringLiteral("fldNCVs"), QStringLiteral("NCVs"), 1400, EstDecimales},
                  {QStringLiteral("Total general:"), QStringLiteral("fldTotalGeneral"), QStringLiteral("TotalGeneral"), 1400, EstDecimales}},
                 QStringLiteral("Totales de la línea")}};
    // Kilos are totalled with Codigo as the last argument, which makes the footer total go by
    // article; units have no footer. The three amount columns are plain sums, since money can be
    // added across different articles.
    l.columnas = {{QStringLiteral("Código"), QStringLiteral("Codigo"), 900, QString(), EstDer},
                  {QStringLiteral("Artículo"), QStringLiteral("Articulo"), 3000},
                  // Un renglón por artículo: las hormas (unidades) de artículos distintos no se suman; los kilos,
                  // por artículo.
                  {QStringLiteral("Hormas"), QStringLiteral("Hormas"), 1000, EstEntero, EstDer},
                  {QStringLiteral("Kilos"), QStringLiteral("Kilos"), 1100, EstEntero, EstDer, PieColumna::Total, QString(), QStringLiteral("Codigo")},
                  {QStringLiteral("Hormas NC"), QStringLiteral("HormasNC"), 1000, EstEntero, EstDer},
                  {QStringLiteral("Kilos NC"), QStringLiteral("KilosNC"), 1100, EstEntero, EstDer, PieColumna::Total, QString(), QStringLiteral("Codigo")},
                  {QStringLiteral("Facturado"), QStringLiteral("TotFac"), 1500, EstDecimales, EstDer, PieColumna::Total},
                  {QStringLiteral("Acreditado"), QStringLiteral("TotNC"), 1500, EstDecimales, EstDer, PieColumna::Total},
                  {QStringLiteral("Venta neta"), QStringLiteral("VtaNeta"), 1500, EstDecimales, EstDer, PieColumna::Total}};
    l.rotuloTotal = QStringLiteral("Totales");
    return l;
}

// Los dos ranquin: el pedido en el encabezado (período, vendedor, orden; "alta" invisible).
Lista DisenoRanquin(const QString& titulo, const QString& descripcion) {
    // Builds what both rankings share and leaves the columns empty; the caller must fill them
    // before asking for the XML.
    Lista l;
    l.titulo = titulo;
    l.descripcion = descripcion;
    l.apaisado = true;
    l.hoja = true;
    l.fecha = true;
    l.encabezado = EstadisticaPeriodo(QStringLiteral("FLDINI1"), QStringLiteral("FLDFIN1"));
    l.encabezado.push_back({QStringLiteral("Vendedor:"), QStringLiteral("FLDVendedor"), QString(), 2400});
    l.encabezado.push_back({QStringLiteral("Orden:"), QStringLiteral("FLDOrden"), QString(), 1600});
    // The final false makes the field invisible: the report still receives the value, 0, 1 or 2
    // according to what was asked for, without printing it.
    l.encabezado.push_back({QString(), QStringLiteral("alta"), QString(), 200, QString(), false});
    l.rotuloTotal = QStringLiteral("Totales");
    return l;
}

std::vector<ColumnaLista> ColumnasRanquin() {
    // These three go at the end of both rankings. The average has no footer because adding
    // averages means nothing: 217.86 + 333.33 is not the average price of the two clients.
    return {{QStringLiteral("Kilos"), QStringLiteral("Kilos"), 1300, EstEntero, EstDer, PieColumna::Total},
            {QStringLiteral("Importe"), QStringLiteral("Importe"), 1600, EstDecimales, EstDer, PieColumna::Total},
            {QStringLiteral("Promedio"), QStringLiteral("Promedio"), 1200, EstDecimales, EstDer}};
}

Lista Diseno180() {
    Lista l = DisenoRanquin(
        QStringLiteral("Ranquin de Ventas por Cliente"),
        QStringLiteral("Ranquin de clientes de un período (clsVentasImpresion.RanquingVentas): la cuenta y el cliente, la línea y el "
                       "artículo pedidos (TODOS sin pedido), los kilos, el importe y el precio promedio, en el orden pedido, con los "
                       "totales. En el encabezado la empresa, la hoja, la fecha, el período (FLDINI1, FLDFIN1), el vendedor (FLDVendedor), el "
                       "orden (FLDOrden) y, invisible, lo pedido (alta: 0 nada, 1 línea, 2 artículo)."));
    l.columnas = {{QStringLiteral("Cuenta"), QStringLiteral("NroCtaCte"), 800, QString(), EstDer},
                  {QStringLiteral("Cliente"), QStringLiteral("Cliente"), 3400},
                  {QStringLiteral("Línea"), QStringLiteral("Linea"), 2200},
                  {QStringLiteral("Código"), QStringLiteral("Codigo"), 900, QString(), EstDer},
                  {QStringLiteral("Artículo"), QStringLiteral("Articulo"), 2600}};
    // The shared columns are copied after the report's own five, so the quantity keeps its Kilos
    // title and its total here, unlike in the product ranking.
    for (const ColumnaLista& c : ColumnasRanquin()) l.columnas.push_back(c);
    return l;
}

Lista Diseno182() {
    Lista l = DisenoRanquin(
        QStringLiteral("Ranquin de Ventas por Producto"),
        QStringLiteral("Ranquin de productos de un período (clsVentasImpresion.RanquingVentasProducto): la sección (en el orden por "
                       "sección), el código de producto y el artículo, la línea y el cliente pedidos (TODOS sin pedido), la cantidad o "
                       "los kilos, el importe y el precio promedio, en el orden pedido, con los totales. En el encabezado la empresa, "
                       "la hoja, la fecha, el período (FLDINI1, FLDFIN1), el vendedor (FLDVendedor), el orden (FLDOrden) y, invisible, lo "
                       "pedido (alta: 0 nada, 1 línea, 2 cliente)."));
    l.columnas = {{QStringLiteral("Sección"), QStringLiteral("Seccion"), 1400},
                  {QStringLiteral("Producto"), QStringLiteral("Codigo"), 1000},
                  {QStringLiteral("Artículo"), QStringLiteral("Articulo"), 3000},
                  {QStringLiteral("Línea"), QStringLiteral("Linea"), 1800},
                  {QStringLiteral("Cuenta"), QStringLiteral("NroCtaCte"), 800, QString(), EstDer},
                  {QStringLiteral("Cliente"), QStringLiteral("Cliente"), 2600}};
    // Six columns come before these, so the shared Kilos column lands at index 6, the position
    // changed just below. Adding or removing a column above means changing that index as well.
    for (const ColumnaLista& c : ColumnasRanquin()) l.columnas.push_back(c);
    // Un renglón por producto: la cantidad de productos distintos no se suma.
    l.columnas[6].titulo = QStringLiteral("Cantidad");
    // Only the copy held by this list is altered; ColumnasRanquin() returns a new vector on each
    // call, so the client ranking keeps its total.
    l.columnas[6].pie = PieColumna::Nada;
    return l;
}

// El resumen por zona: tres renglones por artículo (zonas 1 a 4, 5 a 8 y 9 a 12), cada zona con sus
// hormas, kilos, venta neta y promedio; los pies de la línea y del reporte igual.
Lista Lista438() {
    // Describes just one row per article, with the columns of zones 1 to 4. The rows for zones 5
    // to 12 are added later by ZonasEnTresRenglones, on the assembled design.
    Lista l;
    l.titulo = QStringLiteral("Resumen de Ventas por Zona");
    l.descripcion = QStringLiteral(
        "Resumen de los artículos de la sección 4 de una línea repartidos en las doce zonas de clientes "
        "(clsVentasImpresion.ResumenEstadisticaZonas): por línea, el artículo y, en tres renglones (zonas 1 a 4, 5 a 8 y 9 a "
        "12), las hormas, los kilos, la venta neta (con las notas de valor y sus costos prorrateados) y el precio promedio de "
        "cada zona, con los totales de la línea y del reporte (los kilos, de cada artículo). En el encabezado la empresa, la hoja, la fecha y el período (fldini1, "
        "fldfin1).");
    l.apaisado = true;
    l.hoja = true;
    l.fecha = true;
    l.encabezado = EstadisticaPeriodo(QStringLiteral("fldini1"), QStringLiteral("fldfin1"));
    l.grupos = {{QStringLiteral("CodLinea"),
                 {{QStringLiteral("Línea:"), QStringLiteral("fldCodLinea"), QStringLiteral("CodLinea"), 600},
                  {QString(), QStringLiteral("fldLinea"), QStringLiteral("Linea"), 3600}},
                 QStringLiteral("Totales de la línea")}};
    l.columnas = {{QStringLiteral("Código"), QStringLiteral("CodArt"), 600, QString(), EstDer},
                  {QStringLiteral("Artículo"), QStringLiteral("Articulo"), 1700}};
    // Each turn adds four columns for one zone position, sixteen in all. The title names the three
    // zones stacked in that column: for z = 1 it ends in 1·5·9, which is why the titles need no
    // copies later.
    for (int z = 1; z <= 4; ++z) {
        const QString zonas = QStringLiteral(" %1·%2·%3").arg(z).arg(z + 4).arg(z + 8);
        const QString n = QString::number(z);
        // Las hormas (unidades) de artículos distintos no se suman en los pies; los kilos, por artículo.
        l.columnas.push_back({QStringLiteral("Hormas") + zonas, QStringLiteral("Hormas") + n, 500, EstEntero, EstDer});
        // The kilos total goes by CodArt, the article code of this report, as the detail by line
        // does with Codigo. Units and averages have no footer.
        l.columnas.push_back(
            {QStringLiteral("Kilos") + zonas, QStringLiteral("Kilos") + n, 600, EstEntero, EstDer, PieColumna::Total, QString(), QStringLiteral("CodArt")});
        l.columnas.push_back({QStringLiteral("Venta") + zonas, QStringLiteral("VtaNeta") + n, 1000, EstDecimales, EstDer, PieColumna::Total});
        l.columnas.push_back({QStringLiteral("Prom.") + zonas, QStringLiteral("Promedio") + n, 850, EstDecimales, EstDer});
    }
    l.rotuloTotal = QStringLiteral("Totales");
    return l;
}

// Copia los campos de las zonas 1 a 4 de una sección en dos renglones más (zonas 5 a 8 y 9 a 12).
void ZonasEnTresRenglones(Seccion& s, int alto) {
    // These names must match the field prefixes used in Lista438, because the copies are found by
    // comparing prefix plus zone number with each control's DataField. A column missing from this
    // list would stay in the first row only.
    static const QStringList columnas = {QStringLiteral("Hormas"), QStringLiteral("Kilos"), QStringLiteral("VtaNeta"), QStringLiteral("Promedio")};
    // The copies are gathered apart and added at the end: appending to the section's own list
    // while walking it could invalidate the loop's iterators, and the copies themselves would be
    // visited.
    std::vector<Control> nuevos;
    for (const Control& c : s.Controles) {
        for (const QString& col : columnas) {
            for (int z = 1; z <= 4; ++z) {
                const QString campo = col + QString::number(z);
                // The whole field name has to match, ignoring case. Labels and controls bound to
                // other fields, such as the article's code and name, are therefore left with a
                // single copy.
                if (c.DataField.compare(campo, Qt::CaseInsensitive) != 0) continue;
                for (int k = 1; k <= 2; ++k) {
                    Control n = c;
                    // The zone number moves by four per row: for z = 3, the first copy takes zone
                    // 7 and the second zone 11.
                    const QString otro = col + QString::number(z + 4 * k);
                    n.DataField = otro;
                    // The control's name is changed along with its field, so a name containing
                    // Kilos1 becomes one with Kilos5 or Kilos9 and the copies do not share the
                    // original's name.
                    n.Nombre.replace(campo, otro, Qt::CaseInsensitive);
                    // Each copy is moved down by whole rows and keeps its horizontal place, so the
                    // zones line up under the title that lists them.
                    n.Top += alto * k;
                    nuevos.push_back(n);
                }
            }
        }
    }
    for (Control& n : nuevos) s.Controles.push_back(n);
    // The section grows by two rows even if no control matched; without this the copies would lie
    // below its lower edge.
    s.Height += 2 * alto;
}

// Goes through Armar() and AXml() instead of Lista::Xml() because the design has to be changed
// between being assembled and being written out.
QByteArray Xml438() {
    const Lista l = Lista438();
    Diseno d = l.Armar();
    // The detail uses rows of 230 and both footers rows of 250, so each section is stretched by
    // its own row height. Changing a height means changing it here as well.
    ZonasEnTresRenglones(d.Sec(Detail), 230);
    ZonasEnTresRenglones(d.Sec(GroupFooter1), 250);
    ZonasEnTresRenglones(d.Sec(ReportFooter), 250);
    QByteArray xml = d.AXml();
    // The description goes in after the end of the XML declaration, since XML allows nothing
    // before it. The text must not contain two hyphens in a row, which are forbidden inside an XML
    // comment.
    const qsizetype fin = xml.indexOf("?>");
    return xml.insert(fin + 2, "\n<!-- " + l.descripcion.toUtf8() + " -->");
}

// Compares the four report files with what the functions above produce, so a change to a design
// has to be made here and the file written again, not edited by hand. It needs no database, so it
// is a plain TEST and is not repeated for each engine.
TEST(DisenosEstadisticasVentas, CadaArchivoDeRPTEsElQueArmaSuDescripcion) {
    ComprobarDisenos({{180, Diseno180().Xml(), QString()}, {182, Diseno182().Xml(), QString()}, {422, Diseno422().Xml(), QString()},
                      {438, Xml438(), QString()}});
}

// ---- los datos

class EstadisticasVentas : public PruebaConSistema {
protected:
    // Sets up one set of vouchers for all the tests: the expected figures below add up these same
    // rows, so changing any of them alters several tests and the exported texts.
    void SetUp() override {
        PruebaConSistema::SetUp();
        Opciones::Limpiar();
        Entorno::SetReloj([] { return QDateTime(QDate(2026, 4, 2), QTime(10, 30)); });
        reportes = std::make_unique<GrabadorReportes::Guardia>();
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
        using basConexiones::EjecutarDirecto;
        // Sections separate the reports: the detail by line lists articles of section 2 and the
        // zone summary those of section 4, so each needs articles of its own.
        EjecutarDirecto("INSERT INTO Seccion (Seccionid, Nombre, Codigo) VALUES (2, 'DULCERIA', 2), (4, 'QUESERIA', 4)");
        // Ids and codes differ on purpose: the filters take the id, 1 or 2, while the reports show
        // the code, 10 or 20. Mixing the two up would give wrong rows instead of passing by
        // chance.
        EjecutarDirecto("INSERT INTO LineaArt (LineaArtid, Nombre, seccionid, Codigo) VALUES (1, 'QUESOS', 4, 10), (2, 'DULCES', 2, 20)");
        // Article 999500 carries only a credit amount, with no units or kilos, so it exercises the
        // averages that would otherwise divide by zero.
        EjecutarDirecto("INSERT INTO ArticulosFac (ArticuloFacId, Codigo, Nombre, codpro, seccionid, lineaartid) VALUES "
                        "(1, 101, 'DULCE DE LECHE', 'DL', 2, 2), (2, 102, 'DULCE DE MEMBRILLO', 'DM', 2, 2), "
                        "(3, 401, 'QUESO CREMOSO', 'QC', 4, 1), (4, 402, 'QUESO DURO', 'QD', 4, 1), (5, 403, 'QUESO AZUL', 'QA', 4, 1), "
                        "(6, 999500, 'BONIFICACION', 'BON', 4, 1)");
        EjecutarDirecto("INSERT INTO Vendedores (Vendedorid, Nombre, Codigo) VALUES (1, 'PEREZ', 5), (2, 'GOMEZ', 6)");
        // A en la zona 1, B en la 3 y C en la 2 (y todos en la 12); la zona 7 de Rangos cubre solo a A.
        EjecutarDirecto("INSERT INTO Clientes (ClienteId, NroCtaCte, Nombre, VendedorId, SeccionId) VALUES "
                        "(1, 100, 'ALMACEN AURORA', 1, 4), (2, 20500, 'BAR BELGRANO', 2, 4), (3, 19800, 'CASA CENTRAL', 2, 2)");
        EjecutarDirecto("INSERT INTO Rangos (RangoId, ZonaId, Nombre, Desde, Hasta) VALUES (71, 7, 'ZONA NORTE', 1, 1000)");
        EjecutarDirecto("INSERT INTO SufijosIngEgr (SufijoIngEgrId, Codigo, Nombre, linea) VALUES (31, '031', 'QUESOS', 1)");
        // The arguments are type, number, client, codemp and day, and then one group per line:
        // article, quantity, written kilos and net amount. Credit notes are stored with positive
        // figures; the queries are what subtract them.
        Comprobante("FC", 1, 1, 1, 10, {{101, 10, 0, 1000}, {401, 5, 12.5, 2500}});
        Comprobante("FC", 2, 2, 1, 12, {{101, 4, 0, 400}, {402, 2, 8, 1600}});
        Comprobante("NC", 3, 1, 1, 14, {{101, 1, 0, 100}});                  // devuelve: resta hormas, kilos e importe
        Comprobante("NC", 4, 1, 3, 15, {{401, 0, 0, 250}});                  // nota de valor de la línea QUESOS en la zona 1
        // The last argument links the note with entry 66000001, whose costs of 100 and 70 the zone
        // summary shares out together with the note.
        Comprobante("NC", 5, 1, 3, 16, {{999500, 0, 0, 100}}, 66000001);    // con sus costos
        // The written kilos are 0 here, and the zone summary then takes the quantity as kilos:
        // these 5 units appear as 5.00 in zone 2.
        Comprobante("FC", 6, 3, 1, 17, {{401, 5, 0, 500}});
        Comprobante("NC", 7, 3, 1, 18, {{403, 2, 0, 500}});                  // la línea queda sin venta neta en la zona 2
        Comprobante("NC", 8, 3, 3, 19, {{401, 0, 0, 50}});
        // The 9999 is out of proportion to the other amounts, so if a cancelled voucher or one
        // outside the period got in, the totals would make it plain.
        Comprobante("FC", 9, 1, 1, 20, {{101, 100, 0, 9999}}, 0, "B");       // anulado
        Comprobante("FC", 10, 1, 1, 40, {{101, 100, 0, 9999}});              // fuera del período
        EjecutarDirecto("INSERT INTO AsientosFabrica (NroAsiento, SufijoIngEgr2Id, Sufijo1Id, Debe, Haber) VALUES (66000001, 31, 2, 100, 0), "
                        "(66000001, 31, 5, 70, 0)");   // el sufijo 5 no es de la zona 1
    }
    // Undoes the global settings in case the test changed them, and leaves the base class until
    // last.
    void TearDown() override {
        basReportes::SetProveedorEmpresa(nullptr);
        reportes.reset();
        Entorno::SetReloj({});
        Opciones::Limpiar();
        PruebaConSistema::TearDown();
    }

    // The net amount is a whole number here, which is enough for the shared vouchers; the test
    // about cents writes its lines with its own INSERT for that reason.
    struct Renglon {
        qint64 articulo;
        int cantidad;
        double kilos;
        int neto;
    };
    // Un comprobante de marzo de 2026 (día `dia` desde el 1; 40 cae en abril) con sus renglones.
    static void Comprobante(const char* tipo, int numero, qint64 cliente, int codemp, int dia, const std::vector<Renglon>& renglones,
                            qint64 asiento = 0, const char* estado = "A") {
        // Day 1 is 01/03/2026, so day 40 is 39 days later, 09/04/2026, after the end of the period
        // that the tests ask for.
        const QDateTime fecha(QDate(2026, 3, 1).addDays(dia - 1), QTime(0, 0));
        // The seller depends on the client: 1 for client 1 and 2 for the others. The section of
        // the header is 4 in all of them, even when the articles are from section 2, and without
        // an entry asient_c stays NULL.
        basConexiones::EjecutarDirecto("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, codcli_c, estado_c, codemp_c, "
                                       "codven_c, seccio_c, asient_c) VALUES (?, 'A', 1, ?, ?, ?, ?, ?, ?, 4, ?)",
                                       {QString::fromLatin1(tipo), numero, fecha, cliente, QString::fromLatin1(estado), codemp,
                                        cliente == 1 ? 1 : 2, asiento == 0 ? QVariant() : QVariant(asiento)});
        // Lines are numbered from 1 in the order given. An empty list writes the header alone,
        // which the test about cents uses to add its own lines.
        int sub = 0;
        for (const Renglon& r : renglones)
            basConexiones::EjecutarDirecto("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, fecemi_d, codart_d, cantid_d, "
                                           "marca1_d, tgravad_d) VALUES (?, 'A', 1, ?, ?, ?, ?, ?, ?, ?)",
                                           {QString::fromLatin1(tipo), numero, ++sub, fecha, r.articulo, r.cantidad, r.kilos, r.neto});
    }

    static QDate Desde() { return QDate(2026, 3, 1); }
    static QDate Hasta() { return QDate(2026, 3, 31); }
    // Needs at least one recorded report, as back() on an empty list is undefined. After Texto()
    // the list starts again, so the report must be printed again before calling this.
    const PedidoReporte& Ultimo() { return (*reportes)->Pedidos.back(); }
    QStringList Texto(std::size_t i) {
        // Copied before the recorder is taken out, because the export below needs the data while
        // the list it came from is about to be replaced. An index out of range throws.
        const PedidoReporte p = (*reportes)->Pedidos.at(i);
        GrabadorReportes::Instalar(nullptr);
        const QStringList t = ExportadoTxt(carpeta(), p.Numero, p.Filas, p.Valores);
        reportes = std::make_unique<GrabadorReportes::Guardia>();
        return t;
    }

    std::unique_ptr<GrabadorReportes::Guardia> reportes;
};

TEST_P(EstadisticasVentas, DetallePorLineaConElVendedorTodosYLosFiltros) {
    // Seller 99 means all of them, and the text passed at the end is what fills the Vendedor
    // column.
    clsVentasImpresion().EstadisticaVentas(Desde(), Hasta(), 99, 0, 0, 0, 0, QStringLiteral("TODOS LOS VENDEDORES"));
    ASSERT_EQ((*reportes)->Pedidos.size(), 1u);
    EXPECT_EQ(Ultimo().Numero, 422);
    const QStringList cols = {"Linea", "Vendedor", "Cliente", "Codigo", "Hormas", "Kilos", "HormasNC", "VtaNeta:N", "NCVs:N", "TotalGeneral:N"};
    // The general total, 1000 + 400 - 100 = 1300, is repeated in the three rows. The return shows
    // its unit under HormasNC and its amount as negative.
    EXPECT_EQ(FilasTexto(Ultimo().Filas, cols),
              (QStringList{"20-DULCES|TODOS LOS VENDEDORES|Todos|101|10|10|0|1000.00|0.00|1300.00",
                           "20-DULCES|TODOS LOS VENDEDORES|Todos|101|4|4|0|400.00|0.00|1300.00",
                           "20-DULCES|TODOS LOS VENDEDORES|Todos|101|0|0|1|-100.00|0.00|1300.00"}));
    EXPECT_EQ(Texto(0), PruebaReportes::TextoEsperado("tests/sales/esperados/422.txt"));

    struct Caso {
        qint64 vendedor, linea, cliente, zona;
        QStringList filas;
    };
    const std::vector<Caso> casos = {
        {1, 0, 0, 0, {"PEREZ|1000.00|900.00", "PEREZ|-100.00|900.00"}},            // el vendedor del cliente
        {99, 2, 2, 0, {"TODOS|400.00|400.00"}},                                     // línea y cliente
        {99, 1, 0, 0, {}},                                                          // la línea QUESOS no es de la sección 2
        {99, 0, 0, 7, {"TODOS|1000.00|900.00", "TODOS|-100.00|900.00"}},           // zona de Rangos
    };
    // The filters are checked on the query itself, run without printing: the method returns the
    // SQL together with its bound values, and both have to go to GetRs.
    for (const Caso& c : casos) {
        const auto q = clsVentasImpresion::ConsultaEstadisticaVentas(Desde(), Hasta(), c.vendedor, c.linea, c.cliente, c.zona, QStringLiteral("TODOS"));
        EXPECT_EQ(FilasTexto(basConexiones::GetRs(q.sql, q.valores), {"Vendedor", "VtaNeta:N", "TotalGeneral:N"}), c.filas)
            << c.vendedor << " " << c.linea << " " << c.cliente << " " << c.zona;
    }
    // Sin filas: el aviso y nada impreso.
    dialogos().ResponderMensaje(Dialogos::Aceptar);
    clsVentasImpresion().EstadisticaVentas(Hasta(), Desde(), 99, 0, 0, 0, 0, QString());
    EXPECT_TRUE((*reportes)->Pedidos.empty());
    EXPECT_TRUE(dialogos().Textos().join('\n').contains("No hay registros para mostrar"));
}

TEST_P(EstadisticasVentas, ResumenPorLineaConElPuebloDeLaInstalacion) {
    // The option replaces the seller text: the row expects SUNCHALES in Vendedor although the call
    // asks for seller 99.
    Opciones::Activar(QStringLiteral("InstResumenEstadistica"), {{QStringLiteral("Localidad"), QStringLiteral("SUNCHALES")}});
    // El promedio divide por los kilos facturados menos los devueltos, con 0,001 por renglón devuelto.
    Recordset rs = clsVentasImpresion().ResumenEstadistica(Desde(), Hasta(), 0, 99, 0, 0);
    // The divisor is 14 - 1 + 0.001 = 13.001, and 1300 / 13.001 = 99.992, hence 99.99 and not
    // 100.00. The extra thousandth comes from the single returned line.
    EXPECT_EQ(FilasTexto(rs, {"Codigo", "Linea", "Vendedor", "Cliente", "Hormas", "Kilos", "VtaNeta:N", "Promedio:N"}),
              (QStringList{"20|DULCES|SUNCHALES|Todos|13|13|1300.00|99.99"}));
}

TEST_P(EstadisticasVentas, RanquinDeClientesPorCadaOrden) {
    struct Caso {
        int orden;
        QStringList cuentas;
        QString rotulo;
    };
    const std::vector<Caso> casos = {
        {1, {"100", "20500", "19800"}, "Kilos Vendidos"},
        {2, {"100", "20500", "19800"}, "Importe Facturado"},
        {3, {"20500", "100", "19800"}, "Precio Promedio"},
        {9, {"100", "20500", "19800"}, "Kilos Vendidos"},   // un orden desconocido ordena como 1
    };
    // Kilos are 14, 6 and 3 and amounts 3050, 2000 and -50, so orders 1 and 2 give the same
    // sequence. Only the average, 333.33 against 217.86, puts BAR BELGRANO first, and the label
    // tells the first two apart.
    for (const Caso& c : casos) {
        clsVentasImpresion().RanquingVentas(Desde(), Hasta(), 99, 0, 0, 0, 0, 0, QStringLiteral("TODOS"), c.orden);
        EXPECT_EQ(Ultimo().Numero, 180);
        EXPECT_EQ(FilasTexto(Ultimo().Filas, {"NroCtaCte"}), c.cuentas) << c.orden;
        // Looks for the exact pair of field and label among the report's values, wherever it is,
        // so the check does not depend on the order in which they were loaded.
        EXPECT_TRUE(std::find(Ultimo().Valores.begin(), Ultimo().Valores.end(), std::pair<QString, QVariant>("FLDOrden", c.rotulo)) !=
                    Ultimo().Valores.end())
            << c.orden;
    }
    // The first report recorded is the one for order 1. Client 100 adds up 10 + 5 - 1 = 14 units
    // and 1000 + 2500 - 100 - 250 - 100 = 3050, which gives 3050 / 14 = 217.86.
    EXPECT_EQ(FilasTexto((*reportes)->Pedidos.front().Filas, {"NroCtaCte", "Cliente", "Linea", "Articulo", "Kilos", "Importe:N", "Promedio:N"}),
              (QStringList{"100|ALMACEN AURORA|TODOS|TODOS|14|3050.00|217.86", "20500|BAR BELGRANO|TODOS|TODOS|6|2000.00|333.33",
                           "19800|CASA CENTRAL|TODOS|TODOS|3|-50.00|-16.67"}));
    EXPECT_EQ(Texto(0), PruebaReportes::TextoEsperado("tests/sales/esperados/180.txt"));
    // Un artículo: su línea y su nombre, "alta" 2; el vendedor del comprobante.
    const auto q = clsVentasImpresion::ConsultaRanquingVentas(Desde(), Hasta(), 2, 0, 3, 0, 1);
    // Seller 2 and article 401 leave only CASA CENTRAL: 500 invoiced less the value note of 50
    // make 450, while the 5 units stay as they were because that note returns no goods.
    EXPECT_EQ(q.alta, 2);
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(q.sql, q.valores), {"Cliente", "Linea", "Codigo", "Articulo", "Kilos", "Importe:N"}),
              (QStringList{"CASA CENTRAL|QUESOS|401|QUESO CREMOSO|5|450.00"}));
    // Por peso: los kilos escritos, solo la sección 4 y las notas que devuelven.
    Opciones::Activar(QStringLiteral("InstRanquingPorPeso"));
    const auto p = clsVentasImpresion::ConsultaRanquingVentas(Desde(), Hasta(), 99, 0, 0, 0, 1);
    // Value notes no longer count, so client 100 keeps the full 2500.00. CASA CENTRAL has no
    // written kilos and its 500 sold and 500 returned cancel out, yet its row is still listed.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(p.sql, p.valores), {"NroCtaCte", "Kilos", "Importe:N"}),
              (QStringList{"100|12.5|2500.00", "20500|8|1600.00", "19800|0|0.00"}));
}

TEST_P(EstadisticasVentas, RanquinDeProductos) {
    clsVentasImpresion().RanquingVentasProducto(Desde(), Hasta(), 99, 0, 0, 0, 0, 0, QStringLiteral("TODOS"), 2);
    EXPECT_EQ(Ultimo().Numero, 182);
    // QUESO CREMOSO adds 2500 - 250 + 500 - 50 = 2700 over 10 units. BONIFICACION has no units and
    // shows an average of 0.00, and QUESO AZUL divides -500 by -2, so its average is positive
    // although its sales are negative.
    EXPECT_EQ(FilasTexto(Ultimo().Filas, {"Codigo", "Articulo", "Linea", "Cliente", "Kilos", "Importe:N", "Promedio:N"}),
              (QStringList{"QC|QUESO CREMOSO|TODOS|TODOS|10|2700.00|270.00", "QD|QUESO DURO|TODOS|TODOS|2|1600.00|800.00",
                           "DL|DULCE DE LECHE|TODOS|TODOS|13|1300.00|100.00", "BON|BONIFICACION|TODOS|TODOS|0|-100.00|0.00",
                           "QA|QUESO AZUL|TODOS|TODOS|-2|-500.00|250.00"}));
    EXPECT_EQ(Texto(0), PruebaReportes::TextoEsperado("tests/sales/esperados/182.txt"));
    // Por sección (orden 5), de un cliente (su cuenta en cada fila, "alta" 2), y la sección del comprobante.
    const auto s = clsVentasImpresion::ConsultaRanquingProducto(Desde(), Hasta(), 99, 0, 2, 0, 5);
    // The client fills the account column on each row and sets alta to 2; in this ranking 2 stands
    // for a client, while in the client ranking it stands for an article.
    EXPECT_EQ(s.alta, 2);
    EXPECT_EQ(s.orden, "Precio Promedio");
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(s.sql, s.valores), {"Seccion", "Codigo", "NroCtaCte", "Kilos"}),
              (QStringList{"DULCERIA|DL|20500|4", "QUESERIA|QD|20500|2"}));
    const auto z = clsVentasImpresion::ConsultaRanquingProducto(Desde(), Hasta(), 99, 0, 0, 2, 1);
    // The section filter looks at the voucher's header, not at the article: all the headers say 4,
    // so section 2 gives nothing even though DULCE DE LECHE was sold.
    EXPECT_EQ(basConexiones::GetRs(z.sql, z.valores).RecordCount(), 0);
}

TEST_P(EstadisticasVentas, ResumenDeUnaLineaPorZona) {
    clsVentasImpresion().ResumenEstadisticaZonas(Desde(), Hasta(), 1);
    // The queries after the assertion only run when it fails, because GoogleTest evaluates the
    // streamed message on that path alone. They help to tell whether the zones, the joins or the
    // column types are to blame for the missing report.
    ASSERT_EQ((*reportes)->Pedidos.size(), 1u) << dialogos().Textos().join('\n').toStdString() << ValorConsulta("SELECT COUNT(*) FROM ZonasEstadistica WHERE Excluye = 0 AND 100 BETWEEN Desde AND Hasta").toString().toStdString() << "/" << ValorConsulta("SELECT COUNT(*) FROM DetFac d INNER JOIN CabFac c ON c.tipooo_c = d.tipooo_d AND c.letraa_c = d.letraa_d AND c.sucurs_c = d.sucurs_d AND c.numero_c = d.numero_d INNER JOIN ArticulosFac a ON a.Codigo = d.codart_d WHERE a.seccionid = 4 AND a.lineaartid = 1").toString().toStdString() << "/" << ValorConsulta("SELECT typeof(Excluye) || typeof(Desde) || Desde FROM ZonasEstadistica").toString().toStdString();
    EXPECT_EQ(Ultimo().Numero, 438);
    // Zone 12 traced for article 401: 3000 - 3000 x 470 / 4100 = 2656.10, and over 12.5 + 5 = 17.5
    // kilos that is 151.7771. Zone 1 is read with two decimals and zone 12 unformatted, to see its
    // four. VtaNeta13 comes out empty in each row.
    const QStringList cols = {"CodLinea", "CodArt", "Hormas1", "Kilos1:N", "VtaNeta1:N", "Promedio1:N", "Kilos2:N", "VtaNeta2:N", "Promedio2:N",
                              "Kilos3:N", "VtaNeta3:N", "Promedio3:N", "VtaNeta12:N", "Promedio12", "VtaNeta13:N"};
    // Zona 1: 2.500 - 2.500 x (250 + 100) / 2.500 (solo el costo del sufijo 2 de la zona). Zona 2: la
    // línea no tiene venta neta, sin reparto. QUESO DURO solo se vendió en la zona 3: las zonas 1 y 2
    // quedan vacías. Zona 12: todos los clientes y todos los costos, (250 + 50) + (100 + 70) sobre 4.100.
    EXPECT_EQ(FilasTexto(Ultimo().Filas, cols),
              (QStringList{"10|401|5|12.50|2150.00|172.00|5.00|500.00|100.00||||2656.10|151.7771|",
                           "10|402||||||||8.00|1600.00|200.00|1416.59|177.0738|",
                           "10|403|||||-2.00|-500.00|250.00||||-442.68|221.34|", "10|999500|0|0.00|0.00|0.00|||||||0.00|0|"}));
    EXPECT_EQ(Texto(0), PruebaReportes::TextoEsperado("tests/sales/esperados/438.txt"));
    // Una línea sin ventas de la sección 4: el aviso.
    dialogos().ResponderMensaje(Dialogos::Aceptar);
    clsVentasImpresion().ResumenEstadisticaZonas(Desde(), Hasta(), 2);
    EXPECT_TRUE((*reportes)->Pedidos.empty());
    EXPECT_TRUE(dialogos().Textos().join('\n').contains("No hay registros para mostrar"));
}

// El promedio de la zona 1 es el cociente exacto redondeado una sola vez: 2.150 / 18,38 kilos =
// 116.974972... (antes pasaba por 116.9750 y daba 116.98); en las otras zonas queda con cuatro decimales.
TEST_P(EstadisticasVentas, ElPromedioDeLaPrimeraZonaSeRedondeaUnaSolaVez) {
    // Only the weight changes. The sharing of the notes goes by amounts, so the net sale stays at
    // 2150.00 and the average is the only result affected.
    basConexiones::EjecutarDirecto("UPDATE DetFac SET marca1_d = 18.38 WHERE numero_d = 1 AND codart_d = 401");
    clsVentasImpresion().ResumenEstadisticaZonas(Desde(), Hasta(), 1);
    ASSERT_EQ((*reportes)->Pedidos.size(), 1u);
    // Article 401 has the lowest code of the line and comes first, so checking the first row is
    // enough.
    EXPECT_EQ(FilasTexto(Ultimo().Filas, {"CodArt", "Kilos1:N", "VtaNeta1:N", "Promedio1:N"}).first(), "401|18.38|2150.00|116.97");
}

// Las cifras por línea con centavos, de signo negativo y por debajo de un peso: un artículo de la
// sección 4 en la línea DULCES da notas de valor (crédito 0,75, débito 2,50) y su total general
// (10,05 facturado); la devolución de 0,07 del 102 resta. Ninguna cifra se corre de lugar decimal.
TEST_P(EstadisticasVentas, LasCifrasPorLineaLlevanLosCentavos) {
    using basConexiones::EjecutarDirecto;
    EjecutarDirecto("INSERT INTO ArticulosFac (ArticuloFacId, Codigo, Nombre, codpro, seccionid, lineaartid) VALUES (7, 201, 'CAJA DULCERA', 'CD', 4, 2)");
    // The amounts are doubles here because Renglon holds whole numbers. The four cases are an
    // invoice, a value credit, a debit note and a return, in that order.
    const struct {
        const char* tipo;
        int numero, codemp;
        qint64 articulo;
        double neto;
    } notas[] = {{"FC", 11, 1, 201, 10.05}, {"NC", 12, 3, 201, 0.75}, {"ND", 13, 0, 201, 2.5}, {"NC", 14, 1, 102, 0.07}};
    for (const auto& n : notas) {
        Comprobante(n.tipo, n.numero, 1, n.codemp, 21, {});
        EjecutarDirecto("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, fecemi_d, codart_d, cantid_d, tgravad_d) "
                        "VALUES (?, 'A', 1, ?, 1, ?, ?, 1, ?)",
                        {QString::fromLatin1(n.tipo), n.numero, QDateTime(QDate(2026, 3, 21), QTime(0, 0)), n.articulo, n.neto});
    }
    const auto q = clsVentasImpresion::ConsultaEstadisticaVentas(Desde(), Hasta(), 99, 0, 0, 0, QStringLiteral("TODOS"));
    // NCVs is credits less debits, 0.75 - 2.50 = -1.75. The general total is 1300 + 10.05 - 0.07 =
    // 1309.98 and does not include the value notes. Both figures are repeated in each row of the
    // line.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs(q.sql, q.valores), {"Codigo", "VtaNeta:N", "NCVs:N", "TotalGeneral:N"}),
              (QStringList{"101|1000.00|-1.75|1309.98", "101|400.00|-1.75|1309.98", "101|-100.00|-1.75|1309.98", "102|-0.07|-1.75|1309.98"}));
}

// Runs the EstadisticasVentas tests on the engines given by the macro; the expected rows are the
// same for all of them, so a query has to sort and round alike on each one.
ERP_INSTANCIAR_MOTORES(EstadisticasVentas);

} // namespace

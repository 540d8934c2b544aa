// Las consultas del módulo anterior de ventas sobre los comprobantes de facturación: la consulta de
// comprobantes (tipos, signos, anulados, un comprobante, cuentas, opciones y la segunda base), la
// salida de productos agrupada y renglón por renglón, el resumen de cobranza (rangos de números,
// vendedores, punto de venta del usuario) y las notas de crédito por motivo; los impresos por el
// texto que exportan y los diseños 760, 418 y 953 armados por la lista común.
#include "ArticulosPrueba.h"
#include "DisenosListaPrueba.h"
#include "EntornoPrueba.h"
#include "ExportadoPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "PlanPrueba.h"
#include "ReportesPrueba.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "reports/DisenoLista.h"
#include "reports/GrabadorReportes.h"
#include "reports/basReportes.h"
#include "sales/clsVentasImpresion.h"
#include <QFile>
#include <memory>

using namespace basConexiones;

namespace {

// ---- los diseños de las consultas: cada archivo de RPT/ es lo que arma su descripción (para
// cambiar uno se cambia acá y se reescribe con ERP_ESCRIBIR_DISENOS=1)

using namespace Reportes;
// Number mask shared by the three designs, so quantities, kilos and amounts print alike. Thousands
// separators are part of it: 2800000 comes out as 2,800,000.00, the text the grain settlement test
// looks for.
const QString DecimalesConsultas = QStringLiteral("##,###,##0.00");
constexpr auto DerConsultas = Alineacion::Derecha;

// Header fields that designs 760 and 418 have in common. The fld names must match the values the
// query hands to the report, as with fldzona, which a test checks. Design 953 builds its own
// header because it shows an issue day instead of a zone.
std::vector<DatoLista> PeriodoConsultas() {
    return {{QStringLiteral("Zona:"), QStringLiteral("fldzona"), QString(), 2500},
            {QStringLiteral("Desde:"), QStringLiteral("flddesde"), QString(), 1000},
            {QStringLiteral("Hasta:"), QStringLiteral("fldhasta"), QString(), 1000}};
}

Lista Diseno760() {
    Lista l;
    l.titulo = QStringLiteral("Salida de Productos por Cuenta de Ventas");
    l.descripcion = QStringLiteral(
        "Los renglones de las facturas, notas de crédito y de débito y liquidaciones de un período, sin los anulados "
        "(clsVentasImpresion.GetSalidaProductos agrupado): por la cuenta superior a la de ventas del artículo (Linea) y por "
        "esa cuenta (Rubro), el código y el nombre del artículo, el cliente, la cantidad, los kilos, el importe, el impuesto "
        "interno, el IVA, el total y el importe de la comisión de las liquidaciones (las notas de crédito restan), con los "
        "totales de cada cuenta y del listado (la cantidad, de cada artículo). En el encabezado la empresa, la hoja, la zona y el período (fldzona, flddesde, "
        "fldhasta).");
    l.apaisado = true;
    l.hoja = true;
    l.encabezado = PeriodoConsultas();
    // Groups nest in the order given: Linea outside, Rubro inside, each with its own footer label.
    // The query test expects its rows already gathered by Linea and then by Rubro, which is the
    // same nesting.
    l.grupos = {{QStringLiteral("Linea"), {{QStringLiteral("Línea:"), QStringLiteral("fldLineaG"), QStringLiteral("Linea"), 4000}},
                 QStringLiteral("Totales de la línea")},
                {QStringLiteral("Rubro"), {{QStringLiteral("Rubro:"), QStringLiteral("fldRubroG"), QStringLiteral("Rubro"), 4000}},
                 QStringLiteral("Totales del rubro")}};
    l.columnas = {{QStringLiteral("Código"), QStringLiteral("Codigo"), 700, QString(), DerConsultas},
                  {QStringLiteral("Artículo"), QStringLiteral("Articulo"), 2500},
                  {QStringLiteral("Cliente"), QStringLiteral("Cliente"), 2500},
                  // Las unidades y los kilos de cada artículo (o especie, en las liquidaciones de granos): los
                  // pies no juntan cosas distintas.
                  {QStringLiteral("Cantidad"), QStringLiteral("Cantidad"), 1100, DecimalesConsultas, DerConsultas, PieColumna::Total, QString(),
                   QStringLiteral("Codigo")},
                  {QStringLiteral("Kilos"), QStringLiteral("Kilos"), 1100, DecimalesConsultas, DerConsultas, PieColumna::Total, QString(),
                   QStringLiteral("Codigo")},
                  {QStringLiteral("Importe"), QStringLiteral("Importe"), 1300, DecimalesConsultas, DerConsultas, PieColumna::Total},
                  {QStringLiteral("Imp. int."), QStringLiteral("Impuesto"), 1000, DecimalesConsultas, DerConsultas, PieColumna::Total},
                  {QStringLiteral("IVA"), QStringLiteral("iva"), 1100, DecimalesConsultas, DerConsultas, PieColumna::Total},
                  {QStringLiteral("Total"), QStringLiteral("total"), 1300, DecimalesConsultas, DerConsultas, PieColumna::Total},
                  {QStringLiteral("Comisión"), QStringLiteral("ImporteCom"), 1100, DecimalesConsultas, DerConsultas, PieColumna::Total}};
    l.rotuloTotal = QStringLiteral("Total general");
    return l;
}

// Ungrouped counterpart of design 760. The article moves out of the columns into the group header
// as two fields, code and name, and only the code drives the group. Bonif and Precio carry no
// footer, since a sum of percentages or prices would mean nothing.
Lista Diseno418() {
    Lista l;
    l.titulo = QStringLiteral("Salida de Productos");
    l.descripcion = QStringLiteral(
        "Los renglones de las facturas de un período (clsVentasImpresion.GetSalidaProductos sin agrupar): por artículo (el "
        "código y el nombre), el número de la factura, el cliente, la forma de pago (1 contado, 2 cuenta corriente), la "
        "cantidad, los kilos, la bonificación, el precio y el importe, con los totales del artículo y del listado (la "
        "cantidad y los kilos, de cada artículo). En el "
        "encabezado la empresa, la hoja, la zona y el período (fldzona, flddesde, fldhasta).");
    l.apaisado = true;
    l.hoja = true;
    l.encabezado = PeriodoConsultas();
    l.grupos = {{QStringLiteral("Codigo"),
                 {{QStringLiteral("Artículo:"), QStringLiteral("fldCodigoG"), QStringLiteral("Codigo"), 900},
                  {QString(), QStringLiteral("fldArticuloG"), QStringLiteral("Articulo"), 4000}},
                 QStringLiteral("Totales del artículo")}};
    l.columnas = {{QStringLiteral("Número"), QStringLiteral("Numero"), 1000, QString(), DerConsultas},
                  {QStringLiteral("Cliente"), QStringLiteral("Cliente"), 3600},
                  {QStringLiteral("Forma"), QStringLiteral("formaa_c"), 600, QString(), DerConsultas},
                  {QStringLiteral("Cantidad"), QStringLiteral("Cantidad"), 1300, DecimalesConsultas, DerConsultas, PieColumna::Total, QString(),
                   QStringLiteral("Codigo")},
                  {QStringLiteral("Kilos"), QStringLiteral("Kilos"), 1300, DecimalesConsultas, DerConsultas, PieColumna::Total, QString(),
                   QStringLiteral("Codigo")},
                  {QStringLiteral("Bonif. %"), QStringLiteral("Bonif"), 900, DecimalesConsultas, DerConsultas},
                  {QStringLiteral("Precio"), QStringLiteral("Precio"), 1300, DecimalesConsultas, DerConsultas},
                  {QStringLiteral("Importe"), QStringLiteral("Importe"), 1500, DecimalesConsultas, DerConsultas, PieColumna::Total}};
    l.rotuloTotal = QStringLiteral("Total general");
    return l;
}

Lista Diseno953() {
    Lista l;
    l.titulo = QStringLiteral("Notas de Crédito por Motivo");
    l.descripcion = QStringLiteral(
        "Las notas de crédito de un período con su motivo (clsVentasImpresion.GetResumenNC): por vendedor (nomven, vacío "
        "cuando no se pidió por vendedor), el motivo, la cantidad de notas y su total, con los totales del vendedor y del "
        "listado. En el encabezado la empresa, la hoja, el período (flddesde, fldhasta) y el día de emisión (fecemi).");
    l.hoja = true;
    l.encabezado = {{QStringLiteral("Desde:"), QStringLiteral("flddesde"), QString(), 1000},
                    {QStringLiteral("Hasta:"), QStringLiteral("fldhasta"), QString(), 1000},
                    {QStringLiteral("Emitido:"), QStringLiteral("fecemi"), QString(), 1000}};
    // The single group has to work for both modes of GetResumenNC: per seller it breaks on each
    // name, and without sellers nomven is empty in each row, so the list forms one group with a
    // blank heading.
    l.grupos = {{QStringLiteral("nomven"), {{QStringLiteral("Vendedor:"), QStringLiteral("fldnomvenG"), QStringLiteral("nomven"), 4000}},
                 QStringLiteral("Totales del vendedor")}};
    l.columnas = {{QStringLiteral("Motivo"), QStringLiteral("nommot"), 4500},
                  {QStringLiteral("Cantidad"), QStringLiteral("cantmot"), 1200, QString(), DerConsultas, PieColumna::Total},
                  {QStringLiteral("Total"), QStringLiteral("total"), 1600, DecimalesConsultas, DerConsultas, PieColumna::Total}};
    l.rotuloTotal = QStringLiteral("Total general");
    return l;
}

TEST(DisenosConsultasModuloVentas, CadaArchivoDeRPTEsElQueArmaSuDescripcion) {
    // Each key is the report number under which the query prints. The same numbers are what
    // ultimo() returns in the tests below, so changing one here means changing it there too.
    ComprobarDisenosLista({{760, Diseno760()}, {418, Diseno418()}, {953, Diseno953()}});
}

// ---- las consultas sobre una base

QVariant ImporteConsultas(const char* v) { return QVariant::fromValue(Importe::DesdeTexto(QString::fromLatin1(v))); }
// Gives a date its stored form, a date-time at exactly 00:00, so that rows of one day hold equal
// values whichever helper wrote them.
QVariant DiaConsultas(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

/// Un renglón de facturación: las columnas sin su sufijo "_d".
struct RenglonConsultas {
    // Returns the same object so calls can be chained. Setting a name again replaces its value,
    // which lets a test adjust one column of a line that Linea() has already filled.
    RenglonConsultas& col(const QString& nombre, const QVariant& v) { c[nombre] = v; return *this; }
    RenglonConsultas& imp(const QString& nombre, const char* v) { return col(nombre, ImporteConsultas(v)); }
    QMap<QString, QVariant> c;
};

/// Un comprobante de facturación guardado (CabFac, TotFac y DetFac) como lo deja la facturación.
struct ComprobanteConsultas {
    // Header and totals live in two tables tied by the same four values: type, letter, point and
    // number, under the suffixes _c and _t. Filling both from one set of arguments keeps the pair
    // matching. The default state is "A"; the tests turn a document into a cancelled one by
    // setting "B".
    ComprobanteConsultas(const QString& tipo, const QString& letra, int punto, qint64 numero) {
        cab = {{"tipooo_c", tipo}, {"letraa_c", letra}, {"sucurs_c", punto}, {"numero_c", numero}, {"formaa_c", 2}, {"moneda_c", 1},
               {"estado_c", QStringLiteral("A")}};
        tot = {{"tipooo_t", tipo}, {"letraa_t", letra}, {"sucurs_t", punto}, {"numero_t", numero}};
    }
    // Writes the issue date to header and totals together. The due date follows it only the first
    // time: a document from Comp() starts with both on 10/03/2026, and a later fecha(05/04/2026)
    // moves the issue date but leaves the due date on 10/03. Call vence() when the due date
    // matters.
    ComprobanteConsultas& fecha(const QDate& d) {
        cab[QStringLiteral("fecemi_c")] = tot[QStringLiteral("fecemi_t")] = DiaConsultas(d);
        if (!cab.contains(QStringLiteral("fecvto_c"))) cab[QStringLiteral("fecvto_c")] = DiaConsultas(d);
        return *this;
    }
    ComprobanteConsultas& vence(const QDate& d) { return cabecera(QStringLiteral("fecvto_c"), DiaConsultas(d)); }
    // Takes the full column name including its suffix, unlike the line columns, which get theirs
    // when saved. It can override what the constructor set, such as estado_c or formaa_c.
    ComprobanteConsultas& cabecera(const QString& n, const QVariant& v) { cab[n] = v; return *this; }
    ComprobanteConsultas& total(const QString& n, const char* v) { tot[n] = ImporteConsultas(v); return *this; }
    // Lines are kept without any header data. Their key, date and customer are copied from the
    // header at saving time, so a date changed after adding a line still reaches it.
    ComprobanteConsultas& renglon(const RenglonConsultas& r) { renglones.push_back(r); return *this; }
    QMap<QString, QVariant> cab, tot;
    std::vector<RenglonConsultas> renglones;
};

// Saves the header, the totals and then the lines inside one transaction, committed after the last
// line. The customer is set only in the header by the tests and is copied from there to the totals
// and lines, so the three tables cannot disagree about it.
void crearComprobanteConsultas(const ComprobanteConsultas& c) {
    basConexiones::Transaccion t;
    crearFila(QStringLiteral("CabFac"), QStringLiteral("numero_c"), c.cab);
    QMap<QString, QVariant> tot = c.tot;
    tot[QStringLiteral("codcli_t")] = c.cab.value(QStringLiteral("codcli_c"));
    crearFila(QStringLiteral("TotFac"), QStringLiteral("numero_t"), tot);
    for (const RenglonConsultas& r : c.renglones) {
        QMap<QString, QVariant> m;
        // Lines hold bare names, so "cantid" becomes "cantid_d" here. The copy from the header
        // comes afterwards and therefore wins over a line column of the same name.
        for (auto it = r.c.cbegin(); it != r.c.cend(); ++it) m[it.key() + QStringLiteral("_d")] = it.value();
        // These six columns link a line to its document and repeat its date and customer: tipooo_c
        // goes to tipooo_d, fecemi_c to fecemi_d, and so on.
        for (const char* k : {"tipooo", "letraa", "sucurs", "numero", "fecemi", "codcli"})
            m[QLatin1String(k) + QStringLiteral("_d")] = c.cab.value(QLatin1String(k) + QStringLiteral("_c"));
        crearFila(QStringLiteral("DetFac"), QStringLiteral("subnum_d"), m);
    }
    t.Commit();
}

// Fixture for the sales queries. Each test stores documents, runs a query through consultar() and
// compares the rows of the captured print request, and in some cases the exported text too. The
// base class must be set up first, because the rows below are written to its database.
class ConsultasModuloVentas : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        reportes = std::make_unique<GrabadorReportes::Guardia>();
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
        Opciones::Limpiar();
        // The clock is pinned to 24/03/2026 at 9:00 so that printed dates taken from today stay
        // the same on any run; the collection summary shows this day in fldFin11.
        Entorno::SetReloj([] { return QDateTime(QDate(2026, 3, 24), QTime(9, 0)); });
        seccionUsuario("0");
        ana = crearFila("Vendedores", "Vendedorid", {{"Nombre", "ANA"}});
        beto = crearFila("Vendedores", "Vendedorid", {{"Nombre", "BETO"}});
        // Accounts 10, 12 and 7000 are chosen for the account filters: two low ones and one above
        // 6000. Account 12 has no seller, which the seller filters rely on.
        gomez = crearCliente(ClientePrueba("GOMEZ").nro(10).vendedor(ana));
        paz = crearCliente(ClientePrueba("PAZ").nro(12));
        lejano = crearCliente(ClientePrueba("LEJANO").nro(7000).vendedor(beto));
        ferreteria = crearFila("Seccion", "Seccionid", {{"Nombre", "FERRETERIA"}});
        // A parent account and two children that roll up to it. The articles sell through the
        // children, c[1] and c[2], so the grouped listing shows VENTAS as Linea and the child
        // account as Rubro.
        const std::vector<qint64> c = crearCuentas({CuentaPrueba("05010000", "VENTAS"), CuentaPrueba("05010100", "VENTAS DE SEMILLAS").imputa("05010000"),
                                                    CuentaPrueba("05010200", "VENTAS DE FERRETERIA").imputa("05010000")});
        // The two articles differ in all that the filters look at: 100 belongs to the section and
        // has pendiente 1, while 200 has no section and pendiente 0. A filter that lets the wrong
        // one through is therefore visible in the rows.
        crearArticulo(ArticuloPrueba(100, "SEMILLA").seccion(ferreteria).columna("pendiente", 1).columna("impvenid", c[1]));
        crearArticulo(ArticuloPrueba(200, "ALAMBRE").columna("pendiente", 0).columna("impvenid", c[2]));
        // The ids are fixed, so rows already holding them are removed before the insert. FACTURA
        // appears under two ids, 901 and 905, and the queries must treat both as invoices.
        EjecutarDirecto("DELETE FROM TiposComprobantes WHERE TipoComprobanteId BETWEEN 901 AND 905");
        EjecutarDirecto("INSERT INTO TiposComprobantes (TipoComprobanteId, Nombre) VALUES (901, 'FACTURA'), (902, 'NOTA DE DEBITO'), "
                        "(903, 'NOTA DE CREDITO'), (904, 'REMITO'), (905, 'FACTURA')");
        EjecutarDirecto("INSERT INTO MotivosNC (motivoncid, nombre) VALUES (1, 'DEVOLUCION'), (2, 'DIFERENCIA DE PRECIO')");
    }
    void TearDown() override {
        // Clears the script again in case a test ended before its own reset, because the script is
        // a local variable of that test. The provider, the clock and the options are also returned
        // to their empty state before the base class closes.
        Progreso::Guionar(nullptr);
        basReportes::SetProveedorEmpresa(nullptr);
        reportes.reset();
        Entorno::SetReloj({});
        Opciones::Limpiar();
        PruebaConSistema::TearDown();
    }
    void seccionUsuario(const QString& estado) {
        // Deletes the user's item 43 before writing it, so there is one row per user and the last
        // state set is the one in force. The row lives in the system database, not in the company
        // one.
        EjecutarDirecto("DELETE FROM configuser WHERE usuarioid = ? AND item = 43", {Sistema().UsuarioId}, Sistema().strBaseSistema);
        crearFila("configuser", "configuserid", {{"usuarioid", Sistema().UsuarioId}, {"item", 43}, {"nombre", "seccion_user"}, {"Estado", estado}},
                  Sistema().strBaseSistema);
    }

    /// Un renglón: artículo, cantidad, total y kilos.
    static RenglonConsultas Linea(int n, qint64 codigo, const char* cantidad, const char* total, const char* kilos = "0") {
        // Puts the line total in precde, tgravad and totall alike and leaves the tax at 0, so
        // amount and total columns agree: a line of 2 units and "100" lists 100.00 in both. The
        // kilos go in marca1.
        return RenglonConsultas()
            .col("subnum", n)
            .col("codart", codigo)
            .imp("cantid", cantidad)
            .imp("precde", total)
            .imp("tgravad", total)
            .imp("tiva21", "0")
            .imp("totall", total)
            .imp("marca1", kilos);
    }
    /// Un comprobante del 10/03/2026 (forma 2 y tipo 901 si no se dice otra cosa).
    static ComprobanteConsultas Comp(const QString& tipo, const QString& letra, int punto, qint64 numero, qint64 cliente, int tipcom,
                                     const char* total) {
        ComprobanteConsultas c(tipo, letra, punto, numero);
        // The date goes in through fecha(), which also fixes the due date at 10/03/2026. Total and
        // taxable amount are equal because the tax starts at 0; a test that needs tax overrides
        // ivains_t.
        c.fecha(QDate(2026, 3, 10)).cabecera("codcli_c", cliente).cabecera("tipcom_c", tipcom);
        c.total("gravad_t", total).total("ivains_t", "0").total("totall_t", total);
        return c;
    }
    /// Los comprobantes de la consulta: una factura de dos renglones, una nota de crédito, una nota de
    /// débito de contado, un remito y una factura anulada del cliente de la cuenta 7000.
    void comprobantesDeLaConsulta() {
        // Total 150 with lines of 100 and 50. It is the only document here with a section in its
        // header, and its two lines differ in the section of their article, which the test of the
        // user's section depends on.
        crearComprobanteConsultas(Comp("FC", "A", 33, 1, gomez, 901, "150")
                                  .cabecera("seccio_c", ferreteria)
                                  .renglon(Linea(1, 100, "2", "100", "5").imp("marca2", "3"))
                                  .renglon(Linea(2, 200, "1", "50")));
        crearComprobanteConsultas(Comp("NC", "A", 33, 2, gomez, 903, "40").renglon(Linea(1, 100, "1", "40", "2")));
        // The one document with tax in its totals and, in this set, the one with payment form 1.
        // The filters for no tax and for low accounts without cash sales are told apart by it.
        crearComprobanteConsultas(Comp("ND", "A", 33, 3, paz, 902, "30").cabecera("formaa_c", 1).total("ivains_t", "5").renglon(Linea(1, 200, "3", "30")));
        crearComprobanteConsultas(Comp("RS", "R", 33, 4, gomez, 904, "0").renglon(Linea(1, 100, "4", "0")));
        crearComprobanteConsultas(Comp("FC", "B", 33, 5, lejano, 905, "60").cabecera("estado_c", "B").renglon(Linea(1, 100, "6", "60", "9")));
        // Dated in April, so it must not appear in any March query. It gives the April query of
        // the grouped listing a row of its own to find.
        crearComprobanteConsultas(Comp("FC", "A", 33, 11, gomez, 901, "99").fecha(QDate(2026, 4, 5)).renglon(Linea(1, 100, "9", "99")));
    }
    /// Las filas del último impreso (o "sin impreso" y el aviso mostrado).
    QStringList consultar(const std::function<void()>& f, const QStringList& columnas) {
        // The old recorder is destroyed before the new one is built. Assigning directly would
        // construct the second while the first was still alive, and the first would then be torn
        // down after it. Starting afresh also guarantees that the rows read below come from this
        // call.
        reportes.reset();
        reportes = std::make_unique<GrabadorReportes::Guardia>();
        dialogos().Limpiar();
        f();
        // When nothing was printed, the dialog texts come back as the only row, so a test can
        // compare an empty result and its message in the same way as a listing.
        if ((*reportes)->Pedidos.empty()) return {QStringLiteral("sin impreso: ") + dialogos().Textos().join(QLatin1Char('|'))};
        return FilasTexto((*reportes)->Pedidos.back().Filas, columnas);
    }
    QStringList consulta(const QString& tipos, const QStringList& columnas, int filtro = 0, bool sinIva = false) {
        return consultar([&] { clsVentasImpresion().ConsultaComprobantes(D, H, 0, 0, tipos, 0, 0, true, 0, 0, 0, false, filtro, sinIva, 0); }, columnas);
    }
    int ultimo() const { return (*reportes)->Pedidos.empty() ? 0 : (*reportes)->Pedidos.back().Numero; }
    /// El texto exportado del último impreso con su diseño.
    QStringList texto() {
        // The request is copied first because releasing the recorder destroys it, and the export
        // runs with no recorder in place. The new recorder starts empty, so ultimo() returns 0
        // afterwards: check the number and the values before calling this.
        const PedidoReporte p = (*reportes)->Pedidos.back();
        reportes.reset();
        const QStringList t = ExportadoTxt(carpeta(), p.Numero, p.Filas, p.Valores);
        reportes = std::make_unique<GrabadorReportes::Guardia>();
        return t;
    }
    static QStringList esperado(const QString& nombre) { return PruebaReportes::TextoEsperado(QStringLiteral("tests/sales/esperados/%1.txt").arg(nombre)); }

    // Period used by nearly every query, 1 to 31 March 2026. The documents fall on the 10th unless
    // a test moves them.
    const QDate D{2026, 3, 1}, H{2026, 3, 31};
    std::unique_ptr<GrabadorReportes::Guardia> reportes;
    qint64 ana = 0, beto = 0, gomez = 0, paz = 0, lejano = 0, ferreteria = 0;
};

TEST_P(ConsultasModuloVentas, LasNotasDeCreditoRestanYElAnuladoVaSinCantidadConSusImportes) {
    // Signs and totals to follow in the rows: the credit note of 1 unit, 2 kilos and 40 lists -1,
    // -2 and -40, while the debit note stays positive. Total belongs to the line and
    // TotalComprobante to the document, so invoice 1 shows 100 and 50 beside a repeated 150.
    comprobantesDeLaConsulta();
    // "8": facturas y notas; la anulada como comprobante cancelado, sin cantidad ni kilos y con sus importes.
    EXPECT_EQ(consulta("8", {"Nro", "Condicion", "Cantidad:N", "Kilos:N", "Total:N", "TotalComprobante:N", "TotArt:N", "costo:N"}),
              (QStringList{"FC B 33-5|Comp. Cancelado|0.00|0.00|60.00|60.00|60.00|0.00", "FC A 33-1|Cuenta Corriente|2.00|5.00|100.00|150.00|100.00|0.00",
                           "FC A 33-1|Cuenta Corriente|1.00|0.00|50.00|150.00|50.00|0.00",
                           "NC A 33-2|Cuenta Corriente|-1.00|-2.00|-40.00|-40.00|-40.00|0.00", "ND A 33-3|Contado|3.00|0.00|30.00|30.00|30.00|0.00"}));
    EXPECT_EQ(ultimo(), 510);
    EXPECT_EQ((*reportes)->Pedidos.back().Valor("alta")->toInt(), 1);
    EXPECT_EQ((*reportes)->Pedidos.back().Valor("fldinicio1")->toString(), "01/03/2026");
    EXPECT_EQ(texto(), esperado("510"));

    struct Caso {
        const char* tipos;
        QStringList nros;
    };
    // One entry per line, not per document, hence invoice 1 twice. Types "0" and "9" also bring
    // the delivery note, which "8" leaves out.
    const QStringList todos{"FC B 33-5", "FC A 33-1", "FC A 33-1", "NC A 33-2", "ND A 33-3", "RS R 33-4"};
    const std::vector<Caso> casos{{"0", todos},
                                  {"9", todos},
                                  {"1", {"FC B 33-5", "FC A 33-1", "FC A 33-1"}},
                                  {"2", {"NC A 33-2"}},
                                  {"3", {"ND A 33-3"}},
                                  {"5", {"RS R 33-4"}},
                                  {"6", {"sin impreso: No existen datos"}}};
    for (const Caso& c : casos) EXPECT_EQ(consulta(c.tipos, {"Nro"}), c.nros) << c.tipos;

    // Las cuentas: 2 las desde 6000; 1 las menores sin contado. Sin IVA: sin la nota de débito.
    EXPECT_EQ(consulta("8", {"Nro"}, 2), QStringList{"FC B 33-5"});
    // Account 10 passes. Account 12 is low as well, but its only document is the debit note paid
    // in cash, and 7000 is too high.
    EXPECT_EQ(consulta("8", {"Nro"}, 1), (QStringList{"FC A 33-1", "FC A 33-1", "NC A 33-2"}));
    // The debit note is the only document whose totals carry tax, 5, so it is the only row that
    // disappears.
    EXPECT_EQ(consulta("8", {"Nro"}, 0, true), (QStringList{"FC B 33-5", "FC A 33-1", "FC A 33-1", "NC A 33-2"}));

    // Un comprobante: el 512 con sus renglones.
    EXPECT_EQ(consultar([&] { clsVentasImpresion().ConsultaComprobantes(D, H, 0, 0, "0", 0, gomez, false, 901, 33, 1, false, 0, false, 0); },
                        {"Nro", "Codigo", "Cantidad:N"}),
              (QStringList{"FC A 33-1|100|2.00", "FC A 33-1|200|1.00"}));
    EXPECT_EQ(ultimo(), 512);
    // Un período al revés no lista nada.
    EXPECT_EQ(consultar([&] { clsVentasImpresion().ConsultaComprobantes(H, D, 0, 0, "0", 0, 0, false, 0, 0, 0, false, 0, false, 0); }, {"Nro"}),
              QStringList{"sin impreso: No existen datos"});
}

TEST_P(ConsultasModuloVentas, FiltrosOpcionesYSeccionDelUsuario) {
    comprobantesDeLaConsulta();
    const auto con = [&](qint64 seccion, qint64 articulo, qint64 cliente, qint64 vendedor) {
        return consultar([&] { clsVentasImpresion().ConsultaComprobantes(D, H, seccion, 0, "0", articulo, cliente, false, 0, 0, 0, false, 0, false, vendedor); },
                         {"Nro", "Codigo"});
    };
    // The query filters by the article's id, not by the code shown in the listing, so the id is
    // looked up from code 200.
    const qint64 alambre = ValorConsulta("SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 200").toLongLong();
    // The section compared is that of the article: the credit note and invoice 5 have no section
    // in their header and are still listed, while the line of article 200 in invoice 1 is not.
    EXPECT_EQ(con(ferreteria, 0, 0, 0), (QStringList{"FC B 33-5|100", "FC A 33-1|100", "NC A 33-2|100", "RS R 33-4|100"}));
    EXPECT_EQ(con(0, alambre, 0, 0), (QStringList{"FC A 33-1|200", "ND A 33-3|200"}));
    EXPECT_EQ(con(0, 0, paz, 0), QStringList{"ND A 33-3|200"});
    // The seller filter reads the one stored in the document header. Invoice 1 belongs to the same
    // customer, whose own seller is ana, yet it is not listed because its header has none.
    EjecutarDirecto("UPDATE CabFac SET codven_c = ? WHERE numero_c = 2", {ana});
    EXPECT_EQ(con(0, 0, 0, ana), QStringList{"NC A 33-2|100"});

    // El usuario atado a una sección: solo los artículos de la sección del comprobante.
    seccionUsuario("1");
    // Article section and header section must agree. Invoice 1 has the section, so it keeps
    // article 100 and drops 200. The debit note has no section and neither does article 200, so it
    // stays. The others sell article 100 without a section in the header and fall out.
    EXPECT_EQ(con(0, 0, 0, 0), (QStringList{"FC A 33-1|100", "ND A 33-3|200"}));
    EXPECT_EQ(con(0, alambre, 0, 0), (QStringList{"FC A 33-1|200", "ND A 33-3|200"}));   // con artículo no cuenta
    seccionUsuario("0");

    // Sin remitos y por código de artículo.
    Opciones::Activar("InstConsultaSinRemitos");
    EXPECT_EQ(con(0, 0, 0, 0), (QStringList{"FC A 33-1|100", "NC A 33-2|100", "FC B 33-5|100", "FC A 33-1|200", "ND A 33-3|200"}));
    // Without this the previous option would remain active and the count of 6 below, which
    // includes the delivery note, would not be reached.
    Opciones::Limpiar();
    // Los artículos pendientes solo para el usuario de la opción.
    Opciones::Activar("InstConsultaPendientesUsuario", {{"Usuario", QString::number(Sistema().UsuarioId + 1)}});
    EXPECT_EQ(con(0, 0, 0, 0).size(), 6);
    // The option holds a comma-separated list of users. With another user's id alone nothing is
    // filtered; once this user is in the list, only article 100, with pendiente 1, remains.
    Opciones::Activar("InstConsultaPendientesUsuario", {{"Usuario", QStringLiteral("77,%1").arg(Sistema().UsuarioId)}});
    EXPECT_EQ(con(0, 0, 0, 0), (QStringList{"FC B 33-5|100", "FC A 33-1|100", "NC A 33-2|100", "RS R 33-4|100"}));
}

TEST_P(ConsultasModuloVentas, LaSegundaBaseAgregaSuCuentaCorrienteSoloSiExiste) {
    crearComprobanteConsultas(Comp("FC", "A", 33, 1, gomez, 901, "150")
                              .renglon(Linea(1, 100, "2", "100", "5").imp("marca2", "3"))
                              .renglon(Linea(2, 200, "1", "50")));
    const QStringList columnas{"Nro", "Importe:N", "TotG:N", "Pre2:N", "totW:N", "TotGA:N"};
    // Names a database that does not exist: the query must still list the invoice, with 0.00 as
    // the amount from the other side.
    Opciones::Activar("InstConsultaSegundaBase", {{QString(), "segundaquenoesta"}});
    // For the first line totW is 5 kilos by a marca2 of 3, 15, and TotGA adds it to the line
    // total: 100 + 15 = 115. The second line has neither, so it stays at 50. TotG is the document
    // total plus Importe.
    EXPECT_EQ(consulta("0", columnas), (QStringList{"FC A 33-1|0.00|150.00|3.00|15.00|115.00", "FC A 33-1|0.00|150.00|0.00|0.00|50.00"}));

    // La otra base: la parte es la del mismo número de cuenta (otro id).
    const QString base = QStringLiteral("segundaempresa");
    RegistrarBase(base, "empresa");
    crearCliente(ClientePrueba("OTRA").nro(55).en(base));
    // Another customer was created just before so that this one gets a different id from its
    // namesake in the main database. Matching by id would miss it; matching by account number 10
    // finds it.
    const qint64 otro = crearCliente(ClientePrueba("GOMEZ").nro(10).en(base));
    // The account entry shares letter A, prefix 33 and number 1 with the invoice. Its 25 is
    // repeated on both lines and raises TotG from 150 to 175.
    crearFila("CtaCte", "CtaCteId",
              {{"ClienteId", otro}, {"Fecha", QDateTime(QDate(2026, 3, 10), QTime(0, 0))}, {"TipoComprobanteId", 1}, {"Letra", "A"}, {"Prefijo", 33},
               {"Nro", 1}, {"Importe", QVariant::fromValue(Importe(25))}, {"DH", 1}, {"Saldo", QVariant::fromValue(Importe(25))}},
              base);
    Opciones::Activar("InstConsultaSegundaBase", {{QString(), base}});
    EXPECT_EQ(consulta("0", columnas), (QStringList{"FC A 33-1|25.00|175.00|3.00|15.00|115.00", "FC A 33-1|25.00|175.00|0.00|0.00|50.00"}));
    EXPECT_EQ(texto(), esperado("510_segunda_base"));
}

TEST_P(ConsultasModuloVentas, LaSalidaDeProductosPorCuentaDeVentasYRenglonPorRenglon) {
    comprobantesDeLaConsulta();
    // The settlement that feeds the commission column: total 100 with marca3 at 30 gives an
    // ImporteCom of 70. The other documents show 0 there.
    crearComprobanteConsultas(Comp("LP", "A", 33, 10, paz, 901, "100").renglon(Linea(1, 100, "1", "100").col("marca3", "30")));
    EXPECT_EQ(consultar([&] { clsVentasImpresion().GetSalidaProductos(D, H, 0, 0, "NORTE", true); },
                        {"Linea", "Rubro", "Codigo", "Cliente", "Cantidad:N", "Kilos:N", "Importe:N", "total:N", "ImporteCom:N"}),
              (QStringList{"VENTAS|VENTAS DE FERRETERIA|200|GOMEZ|1.00|0.00|50.00|50.00|0.00",
                           "VENTAS|VENTAS DE FERRETERIA|200|PAZ|3.00|0.00|30.00|30.00|0.00",
                           "VENTAS|VENTAS DE SEMILLAS|100|GOMEZ|2.00|5.00|100.00|100.00|0.00",
                           "VENTAS|VENTAS DE SEMILLAS|100|GOMEZ|-1.00|-2.00|-40.00|-40.00|0.00",
                           "VENTAS|VENTAS DE SEMILLAS|100|PAZ|1.00|0.00|100.00|100.00|70.00"}));
    EXPECT_EQ(ultimo(), 760);
    // The zone is text for the heading: the rows appear although the fixture gives none of its
    // customers a zone.
    EXPECT_EQ((*reportes)->Pedidos.back().Valor("fldzona")->toString(), "NORTE");
    EXPECT_EQ(texto(), esperado("760"));

    // Renglón por renglón: solo las facturas (también la anulada), por artículo y número; las cuentas filtran.
    EXPECT_EQ(consultar([&] { clsVentasImpresion().GetSalidaProductos(D, H, 0, 0, "", false); }, {"Codigo", "Numero", "Cliente", "Cantidad:N"}),
              (QStringList{"100|1|GOMEZ|2.00", "100|5|LEJANO|6.00", "200|1|GOMEZ|1.00"}));
    EXPECT_EQ(ultimo(), 418);
    EXPECT_EQ(texto(), esperado("418"));
    // Only account 7000 lies between 5000 and 9000, so just its invoice, number 5, is left. The
    // next range, 20 to 30, holds none of the accounts and ends in the message instead of an empty
    // print.
    EXPECT_EQ(consultar([&] { clsVentasImpresion().GetSalidaProductos(D, H, 5000, 9000, "", false); }, {"Numero"}), QStringList{"5"});
    EXPECT_EQ(consultar([&] { clsVentasImpresion().GetSalidaProductos(D, H, 20, 30, "", true); }, {"Numero"}),
              QStringList{"sin impreso: No hay registros para mostrar"});
}

TEST_P(ConsultasModuloVentas, LaSalidaAgrupadaSumaLasLiquidacionesDeGranosPorLosRenglonesDeSuAsiento) {
    comprobantesDeLaConsulta();
    const std::vector<qint64> c = crearCuentas({CuentaPrueba("04020000", "CEREALES"), CuentaPrueba("04020100", "VENTA DE SOJA").imputa("04020000"),
                                                CuentaPrueba("02010200", "IVA DEBITO FISCAL"), CuentaPrueba("01010200", "DEUDORES POR CEREALES")});
    EjecutarDirecto("INSERT INTO ONCCAEspecies (ONCCAEspecieId, Nombre) VALUES (3, 'SOJA')");
    // Tells the grouped listing which account holds the tax. The credit to that account then goes
    // to the iva column instead of appearing as one more sale.
    Opciones::Activar("InstSalidaProductosCuentaIva", {{QString(), QString::number(c[2])}});
    // Una liquidación: tipo, mandante, asiento, día del asiento, kilos, bruto y lo que se paga. El
    // asiento: lo que se paga al Debe de deudores, el bruto al Haber de la venta y el IVA al Haber
    // de su cuenta.
    const auto liquidacion = [&](int tipo, qint64 mandante, qint64 asiento, const QDate& dia, const char* kilos, const char* bruto, const char* pagar,
                                 const char* iva) {
        crearFila("LiquidacionesCereal", "boletoid",
                  {{"fecha", DiaConsultas(dia)}, {"kilos", ImporteConsultas(kilos)}, {"mandanteid", mandante}, {"onccaespecieid", 3},
                   {"TipoMovimientoId", tipo}, {"Prefijo", 3}, {"Nro", asiento % 100}, {"NroAsiento", asiento}, {"ImporteBruto", ImporteConsultas(bruto)},
                   {"ImporteAPagar", ImporteConsultas(pagar)}});
        // Each entry balances: 2800000 + 294000 = 3094000 and 100.10 + 10.51 = 110.61. Of its
        // three lines the listing uses the credits: the sale account gives Rubro and Importe, the
        // tax account gives iva, and the debit to debtors produces no row.
        for (const auto& [cuenta, debe, haber] : {std::tuple{c[3], pagar, "0"}, std::tuple{c[1], "0", bruto}, std::tuple{c[2], "0", iva}})
            crearFila("Asientos", "AsientoId",
                      {{"CuentaContableId", cuenta}, {"Debe", ImporteConsultas(debe)}, {"Haber", ImporteConsultas(haber)}, {"NroAsiento", asiento},
                       {"Fecha", DiaConsultas(dia)}, {"ClienteId", mandante}});
    };
    // The first two are the ones March must list, with their kilos as both quantity and kilos. The
    // small decimals of the second one would show any rounding.
    liquidacion(8, paz, 53000001, QDate(2026, 3, 12), "7000", "2800000", "3094000", "294000");
    liquidacion(8, lejano, 53000002, QDate(2026, 3, 20), "1000", "100.10", "110.61", "10.51");
    liquidacion(5, gomez, 53000003, QDate(2026, 3, 12), "500", "200", "221", "21");            // otra clase de liquidación
    liquidacion(8, gomez, 53000004, QDate(2026, 4, 2), "500", "200", "221", "21");             // el asiento es de otro mes
    const QStringList columnas{"Linea", "Rubro", "Codigo", "Articulo", "Cliente", "Cantidad:N", "Kilos:N", "Importe:N", "Impuesto:N", "iva:N", "total:N",
                               "ImporteCom:N"};
    EXPECT_EQ(consultar([&] { clsVentasImpresion().GetSalidaProductos(D, H, 0, 0, "NORTE", true); }, columnas),
              (QStringList{"CEREALES|VENTA DE SOJA|3|SOJA|PAZ|7000.00|7000.00|2800000.00|0.00|294000.00|3094000.00|0.00",
                           "CEREALES|VENTA DE SOJA|3|SOJA|LEJANO|1000.00|1000.00|100.10|0.00|10.51|110.61|0.00",
                           "VENTAS|VENTAS DE FERRETERIA|200|ALAMBRE|GOMEZ|1.00|0.00|50.00|0.00|0.00|50.00|0.00",
                           "VENTAS|VENTAS DE FERRETERIA|200|ALAMBRE|PAZ|3.00|0.00|30.00|0.00|0.00|30.00|0.00",
                           "VENTAS|VENTAS DE SEMILLAS|100|SEMILLA|GOMEZ|2.00|5.00|100.00|0.00|0.00|100.00|0.00",
                           "VENTAS|VENTAS DE SEMILLAS|100|SEMILLA|GOMEZ|-1.00|-2.00|-40.00|0.00|0.00|-40.00|0.00"}));
    const QString hoja = texto().join(QLatin1Char('\n'));
    for (const char* t : {"CEREALES", "VENTA DE SOJA", "SOJA", "2,800,000.00", "294,000.00", "3,094,000.00"})
        EXPECT_TRUE(hoja.contains(QLatin1String(t))) << t << "\n" << hoja.toStdString();
    // Las cuentas de los clientes filtran también las liquidaciones; las sin asiento en el período no salen.
    EXPECT_EQ(consultar([&] { clsVentasImpresion().GetSalidaProductos(D, H, 11, 7000, "", true); }, {"Rubro", "Cliente"}),
              (QStringList{"VENTA DE SOJA|PAZ", "VENTA DE SOJA|LEJANO", "VENTAS DE FERRETERIA|PAZ"}));
    // April finds settlement 53000004 and invoice 11, the two records of account 10 dated in that
    // month.
    EXPECT_EQ(consultar([&] { clsVentasImpresion().GetSalidaProductos(QDate(2026, 4, 1), QDate(2026, 4, 30), 0, 0, "", true); }, {"Rubro", "Cliente"}),
              (QStringList{"VENTA DE SOJA|GOMEZ", "VENTAS DE SEMILLAS|GOMEZ"}));
    // La salida renglón por renglón es solo de facturas.
    EXPECT_EQ(consultar([&] { clsVentasImpresion().GetSalidaProductos(D, H, 11, 7000, "", false); }, {"Codigo", "Cliente"}),
              (QStringList{"100|LEJANO"}));
}

TEST_P(ConsultasModuloVentas, ElResumenDeCobranzaConSusRangosVendedoresYPuntoDeVenta) {
    comprobantesDeLaConsulta();
    // Moved to 12 March and due on 11 April, so the two date columns differ and a mix-up between
    // them would show.
    crearComprobanteConsultas(Comp("FC", "B", 33, 7, paz, 901, "80").fecha(QDate(2026, 3, 12)).vence(QDate(2026, 4, 11)).renglon(Linea(1, 100, "8", "80", "4")));
    crearComprobanteConsultas(Comp("FC", "A", 33, 8, lejano, 901, "20").cabecera("formaa_c", 1).renglon(Linea(1, 100, "1", "20")));   // contado
    crearComprobanteConsultas(Comp("FC", "A", 39, 6, gomez, 901, "70").renglon(Linea(1, 200, "7", "70", "1")));
    const QStringList columnas{"NroCtaCte", "Cliente", "Nro", "Importe:N", "vendedor", "Kilos:N", "fecemi_c", "fecvto_c"};
    // The first pair is the number range for letter A and the second the one for letter B. The
    // sellers go as a list in parentheses, such as "(3, 4)", or as empty text for no filter.
    const auto cobranza = [&](qint64 a1, qint64 a2, qint64 b1, qint64 b2, const QString& vendedores) {
        return consultar([&] { clsVentasImpresion().GetResumenCobranza(D, H, a1, a2, b1, b2, "ZONA 1", vendedores); }, columnas);
    };
    // Los dos rangos en 0: todos los números de las dos letras del punto 33 (sin contado, anuladas ni otros tipos).
    EXPECT_EQ(cobranza(0, 0, 0, 0, ""), (QStringList{"12|PAZ|B 0033-00000007|80.00||4.00|12/03/2026|11/04/2026",
                                                     "10|GOMEZ|A 0033-00000001|150.00|ANA|5.00|10/03/2026|10/03/2026"}));
    EXPECT_EQ(ultimo(), 4211);
    EXPECT_EQ((*reportes)->Pedidos.back().Valor("fldFin11")->toString(), "24/03/2026");
    EXPECT_EQ(texto(), esperado("4211"));
    // Un rango solo cuenta con sus dos números mayores que 0.
    EXPECT_EQ(cobranza(2, 9, 0, 0, "").size(), 1);
    // The range 1 to 1 keeps invoice A 1. The pair 5, 0 is ignored because one end is 0, so B 7
    // stays too. In the line above, 2 to 9 drops A 1, and A 8 is a cash sale, which leaves only B
    // 7.
    EXPECT_EQ(cobranza(1, 1, 5, 0, "").size(), 2);
    EXPECT_EQ(cobranza(0, 0, 0, 0, QStringLiteral("(%1)").arg(ana)), QStringList{"10|GOMEZ|A 0033-00000001|150.00|ANA|5.00|10/03/2026|10/03/2026"});
    // Adding beto changes nothing: his customer has one cancelled invoice and one paid in cash,
    // and neither is for collection. In this summary the seller comes from the customer, as
    // invoice 1 has none in its header.
    EXPECT_EQ(cobranza(0, 0, 0, 0, QStringLiteral("(%1, %2)").arg(beto).arg(ana)).size(), 1);
    // Una lista de vendedores que no es de números no entra al SQL.
    EXPECT_EQ(NumeroDeError([&] { clsVentasImpresion().GetResumenCobranza(D, H, 0, 0, 0, 0, "", "(1) OR 1=1"); }), 1);
    // El usuario de la opción cobra el punto 39; el resumen anterior lee los dos puntos.
    Opciones::Activar("InstCobranzaPuntoVentaUsuario", {{"Usuario", QString::number(Sistema().UsuarioId)}});
    // With the option on, point 39 replaces point 33 instead of being added to it.
    EXPECT_EQ(cobranza(0, 0, 0, 0, ""), QStringList{"10|GOMEZ|A 0039-00000006|70.00|ANA|1.00|10/03/2026|10/03/2026"});
    EXPECT_EQ(consultar([&] { clsVentasImpresion().GetResumenCobranza_old(D, H, "", ""); }, {"Nro"}),
              (QStringList{"B 0033-00000007", "A 0033-00000001", "A 0039-00000006"}));
}

TEST_P(ConsultasModuloVentas, LasNotasDeCreditoPorMotivoYPorVendedor) {
    crearComprobanteConsultas(Comp("NC", "A", 33, 2, gomez, 903, "40").cabecera("motivoncid_c", 1).cabecera("codven_c", ana));
    crearComprobanteConsultas(Comp("NC", "A", 33, 3, gomez, 903, "10").cabecera("motivoncid_c", 1).cabecera("codven_c", ana));
    crearComprobanteConsultas(Comp("NC", "A", 33, 9, paz, 903, "15").cabecera("motivoncid_c", 2));
    crearComprobanteConsultas(Comp("NC", "B", 33, 8, lejano, 903, "25"));                                                   // sin motivo
    crearComprobanteConsultas(Comp("FC", "A", 33, 1, gomez, 901, "99").cabecera("motivoncid_c", 1));                        // no es nota
    crearComprobanteConsultas(Comp("NC", "A", 33, 12, gomez, 903, "5").cabecera("motivoncid_c", 1).fecha(QDate(2026, 4, 2)));   // fuera
    const QStringList columnas{"nomven", "nommot", "cantmot", "total:N"};
    // The two notes with motive 1 add up to 40 + 10 = 50. The note without a motive, the invoice
    // and the April note must not reach the count.
    EXPECT_EQ(consultar([&] { clsVentasImpresion().GetResumenNC(D, H, 0, 0, false); }, columnas),
              (QStringList{"|DEVOLUCION|2|50.00", "|DIFERENCIA DE PRECIO|1|15.00"}));
    EXPECT_EQ(ultimo(), 953);
    EXPECT_EQ(consultar([&] { clsVentasImpresion().GetResumenNC(D, H, 0, 0, true); }, columnas),
              (QStringList{"ANA|DEVOLUCION|2|50.00", "SIN VENDEDOR|DIFERENCIA DE PRECIO|1|15.00"}));
    EXPECT_EQ(texto(), esperado("953"));
    // The third argument is the seller and the fourth the motive, with 0 meaning no filter.
    // Filtering by beto gives nothing even though account 7000 is his customer, since no note
    // names him in its header.
    EXPECT_EQ(consultar([&] { clsVentasImpresion().GetResumenNC(D, H, 0, 2, true); }, columnas), QStringList{"SIN VENDEDOR|DIFERENCIA DE PRECIO|1|15.00"});
    EXPECT_EQ(consultar([&] { clsVentasImpresion().GetResumenNC(D, H, beto, 0, true); }, columnas),
              QStringList{"sin impreso: No hay registros para mostrar"});
}

TEST_P(ConsultasModuloVentas, CancelarLaLecturaNoImprimeNada) {
    comprobantesDeLaConsulta();
    Progreso::Guion g;
    // Cancels at once while the read is held for 2000 ms, so the cancellation arrives with the
    // query still running and does not depend on the speed of the machine.
    g.cancelarEnLecturaTrasMs = 0;
    g.demorarLecturaMs = 2000;
    Progreso::Guionar(&g);
    // The empty text after the prefix shows that there was neither a print nor a message. An
    // ordinary query without rows would have said that no data exist, so the two endings stay
    // distinct.
    EXPECT_EQ(consulta("0", {"Nro"}), QStringList{"sin impreso: "});
    EXPECT_TRUE(g.cancelado);
    // The script is a local variable, so its pointer has to be withdrawn before the test returns.
    Progreso::Guionar(nullptr);
}

// GoogleTest runs TEST_P cases only once their suite is instantiated, so a new parameterised
// fixture in this style needs its own line like this one.
ERP_INSTANCIAR_MOTORES(ConsultasModuloVentas);

} // namespace

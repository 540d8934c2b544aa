// Las comisiones por renglón de factura con las tablas de tasas de la instalación (reporte 131):
// GetComisionesFontivo (lo cobrado, tasa por sección de la línea y lista), GetComisionesBrisadel (lo
// cancelado por recibo, tasa por vendedor y línea, más la base compañera), GetComisionesLumerta y
// GetComisionesNorvale (lo emitido, tasa por clase de cliente). Las filas de cada clase salen de una
// consulta; cada tabla de tasas se lee una vez y se busca en memoria. Un renglón sin tasa lleva
// comisión 0.
#include "accounts/basComisiones.h"
#include "accounts/basLecturasCtaCte.h"
#include "accounts/clsCtaCte.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>

using namespace basComisiones;
using basLecturasCtaCte::Sql;

namespace {

// One printed row. LeerRenglonLineas fills what comes from the invoice; the callers add recibo,
// fecha or tipo afterwards, and then the rate. comision and pje stay at zero when no rate is
// found, so a row without a rate still reaches the report.
struct RenglonComision {
    QVariant cuenta, cliente;
    QString comp, linea, rubro, articulo;
    QVariant fecemi, fecha;
    Importe tgravad;
    qint64 lineaArtId = 0;
    QVariant recibo;
    Importe comision, pje;
    // The quantity as stored, without the sign; cantid below holds the same quantity turned
    // negative for the types that subtract.
    QVariant cantidD;
    // The second half of the rate key. It starts as the line's price list, but EmitidosLineas
    // replaces it with the article's line id.
    qint64 lista = 1, seccion = 0;
    Importe cantid;
    QVariant percep;
    qint64 tipo = 0;
    // para ordenar
    QString tipooo, letra;
    // Kept apart from comp so that EmitidosLineas can sort the numbers as numbers and not as text.
    qint64 sucurs = 0, numero = 0, subnum = 0;
};

// Las tasas de comisionseccion por sección y lista.
struct TasasSeccion {
    // pje serves GetComisionesFontivo. The other six serve EmitidosLineas in two groups of three:
    // productor, comercio and ctaDirecta for one way of classing clients; kiosco, autoservicio and
    // supermercado for the other.
    Importe pje, productor, comercio, ctaDirecta, kiosco, autoservicio, supermercado;
};
// Loads the whole table into memory under the pair (section, list), so the callers look up each
// row without another query. insert overwrites, so if a pair comes twice the last row read stays.
QHash<QPair<qint64, qint64>, TasasSeccion> LeerComisionSeccion() {
    QHash<QPair<qint64, qint64>, TasasSeccion> m;
    Recordset r = basComisiones::Leer(QStringLiteral(
        "SELECT seccionid, listaid, Pje, Productor, Comercio, CtaDirecta, Kiosco, autoservicio, supermercado FROM comisionseccion"));
    for (; !r.Eof(); r.MoveNext()) {
        auto i = [&](const char* c) { return Importe::Desde(r.Valor(QString::fromLatin1(c))); };
        // The key is read by position and the rates by name: seccionid and listaid must remain the
        // first two columns of the SELECT, and the braces must follow the field order of
        // TasasSeccion.
        m.insert({r.Valor(0).toLongLong(), r.Valor(1).toLongLong()},
                 {i("Pje"), i("Productor"), i("Comercio"), i("CtaDirecta"), i("Kiosco"), i("autoservicio"), i("supermercado")});
    }
    return m;
}

// Los renglones de una consulta de facturas (columnas de SelectRenglonLineas).
const QString SelectRenglonLineas = QStringLiteral(
    "SELECT Clientes.NroCtaCte, Clientes.Nombre AS Cliente, CabFac.tipooo_c, CabFac.letraa_c, CabFac.sucurs_c, CabFac.numero_c, "
    "DetFac.subnum_d, LineaArt.Nombre AS Linea, RubroArt.Nombre AS Rubro, ArticulosFac.Nombre AS articulo, CabFac.fecemi_c, "
    "DetFac.tipooo_d, DetFac.tgravad_d, DetFac.totall_d, DetFac.cantid_d, DetFac.codsub_d, ArticulosFac.lineaartid, "
    "LineaArt.seccionid AS SeccionLinea, TotFac.percep_t, ");
// SelectRenglonLineas ends in a comma, so each query must add at least one column of its own
// before FROM. The inner joins drop a line whose article does not exist; the left joins keep an
// article without line or rubro, which then arrives with section 0 and earns no commission.
const QString JoinRenglonLineas = QStringLiteral(
    "INNER JOIN DetFac ON DetFac.tipooo_d = CabFac.tipooo_c AND DetFac.letraa_d = CabFac.letraa_c "
    "AND DetFac.sucurs_d = CabFac.sucurs_c AND DetFac.numero_d = CabFac.numero_c "
    "INNER JOIN TotFac ON TotFac.tipooo_t = CabFac.tipooo_c AND TotFac.letraa_t = CabFac.letraa_c "
    "AND TotFac.sucurs_t = CabFac.sucurs_c AND TotFac.numero_t = CabFac.numero_c "
    "INNER JOIN ArticulosFac ON ArticulosFac.Codigo = DetFac.codart_d "
    "LEFT JOIN LineaArt ON LineaArt.LineaArtid = ArticulosFac.lineaartid "
    "LEFT JOIN RubroArt ON RubroArt.RubroArtid = ArticulosFac.rubroartid ");

// Builds the visible number without zero padding: FC, A, 3 and 125 give "FC-A-3-125".
// GetComisionesBrisadel also uses this text in its key for repeated rows and GetComisionesFontivo
// sorts by it, so a change of format affects both.
QString CompFacturaLineas(const QString& tipo, const QString& letra, qint64 sucurs, qint64 numero) {
    return QStringLiteral("%1-%2-%3-%4").arg(tipo.trimmed(), letra.trimmed(), QString::number(sucurs), QString::number(numero));
}

// Un renglón leído: `negativos` son los tipos que restan; `total` lee totall_d en lugar de tgravad_d.
RenglonComision LeerRenglonLineas(const Recordset& r, const QStringList& negativos, bool total = false) {
    // Needs a query built on SelectRenglonLineas, since it reads its columns by name. It leaves
    // recibo, fecha, tipo and the commission for the caller.
    RenglonComision f;
    f.cuenta = r.Valor(QStringLiteral("NroCtaCte"));
    f.cliente = r.Valor(QStringLiteral("Cliente"));
    f.tipooo = r.Valor(QStringLiteral("tipooo_c")).toString();
    f.letra = r.Valor(QStringLiteral("letraa_c")).toString();
    f.sucurs = r.Valor(QStringLiteral("sucurs_c")).toLongLong();
    f.numero = r.Valor(QStringLiteral("numero_c")).toLongLong();
    f.subnum = r.Valor(QStringLiteral("subnum_d")).toLongLong();
    f.comp = CompFacturaLineas(f.tipooo, f.letra, f.sucurs, f.numero);
    f.linea = r.Valor(QStringLiteral("Linea")).toString();
    f.rubro = r.Valor(QStringLiteral("Rubro")).toString();
    f.articulo = r.Valor(QStringLiteral("articulo")).toString();
    f.fecemi = r.Valor(QStringLiteral("fecemi_c"));
    // The type is trimmed before the comparison so that padding in the column does not hide a
    // match. The sign applies equally to amount and quantity: an NC of 100.00 for 2 units becomes
    // -100.00 and -2.
    const bool negativo = negativos.contains(r.Valor(QStringLiteral("tipooo_d")).toString().trimmed());
    const Importe monto = Importe::Desde(r.Valor(total ? QStringLiteral("totall_d") : QStringLiteral("tgravad_d")));
    f.tgravad = negativo ? -monto : monto;
    f.lineaArtId = r.Valor(QStringLiteral("lineaartid")).toLongLong();
    f.cantidD = r.Valor(QStringLiteral("cantid_d"));
    const Importe cantidad = Importe::Desde(f.cantidD);
    f.cantid = negativo ? -cantidad : cantidad;
    // A null section, from an article without line, reads as 0, and the callers take 0 as "no rate
    // to look for".
    f.seccion = r.Valor(QStringLiteral("SeccionLinea")).toLongLong();
    f.lista = r.Valor(QStringLiteral("codsub_d")).toLongLong();
    if (f.lista == 0) f.lista = 1;   // sin lista: la 1
    f.percep = r.Valor(QStringLiteral("percep_t"));
    return f;
}

// Ignores case but follows character codes, not the rules of a language, so accented letters sort
// after the plain ones.
int CompararLineas(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive); }

// Turns the rows into the in-memory recordset for report 131. conPje adds the percentage and the
// unsigned quantity, conTipo the client class. Columns and values are matched by position, so each
// flag has to add the same fields at the same place in both lists.
Recordset FilasLineas(const std::vector<RenglonComision>& filas, bool conPje, bool conTipo) {
    std::vector<Columna> c{{"NroCtaCte", Ado::adBigInt},     {"Cliente", Ado::adVarWChar, 100}, {"Comp", Ado::adVarWChar, 50},
                           {"Linea", Ado::adVarWChar, 100},  {"Rubro", Ado::adVarWChar, 100},   {"articulo", Ado::adVarWChar, 100},
                           {"Fecemi_c", Ado::adDate},        {"Fecha", Ado::adDate},            {"tgravad", Ado::adCurrency},
                           {"LineaArtId", Ado::adInteger},   {"Recibo", Ado::adInteger},        {"Comision", Ado::adCurrency}};
    if (conPje) c.push_back({"Pje", Ado::adCurrency});
    if (conPje) c.push_back({"cantid_d", Ado::adCurrency});
    // These four always follow the optional Pje and cantid_d; the value list below repeats that
    // order.
    c.insert(c.end(), {{"listaprecioid", Ado::adInteger}, {"seccionid", Ado::adInteger}, {"cantid", Ado::adCurrency}, {"percep_t", Ado::adCurrency}});
    if (conTipo) c.push_back({"TIPO", Ado::adInteger});
    Recordset rs = EnMemoria(c);
    for (const RenglonComision& f : filas) {
        QVariantList v{f.cuenta, f.cliente, f.comp, f.linea, f.rubro, f.articulo, f.fecemi, f.fecha, QVariant::fromValue(f.tgravad),
                       f.lineaArtId, f.recibo, QVariant::fromValue(f.comision)};
        // cantidD is converted here because it was kept raw; a null quantity has to become an
        // Importe for the currency column.
        if (conPje) v << QVariant::fromValue(f.pje) << QVariant::fromValue(Importe::Desde(f.cantidD));
        v << f.lista << f.seccion << QVariant::fromValue(f.cantid) << QVariant::fromValue(Importe::Desde(f.percep));
        if (conTipo) v << f.tipo;
        Agregar(rs, v);
    }
    // Leaves the cursor on the first row for whoever reads the set next; an empty set has no row
    // to move to.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

void Imprimir131Lineas(Recordset rs, const QDate& d, const QDate& h, const QString& zona) {
    // With no rows the method ends quietly: no preview and no message.
    if (rs.RecordCount() == 0) return;
    Previsualizar(131, rs, EncabezadosPeriodo(d, h, zona));
}

// Lo emitido en el período (Lumerta y Norvale): la tasa de la sección de la línea y la lista (la línea
// del artículo), en la columna de la clase del cliente.
std::vector<RenglonComision> EmitidosLineas(const QDate& d, const QDate& h, int vendedor, bool porRubro) {
    // porRubro decides which client field becomes Clase. COALESCE turns a client without class
    // into 0, which the switch below treats like class 1. The text ends in "AND ", so the period
    // condition must be the next piece added.
    Sql s{SelectRenglonLineas + (porRubro ? QStringLiteral("COALESCE(Clientes.RubroID, 0) AS Clase ")
                                    : QStringLiteral("COALESCE(Clientes.ONCCAClasificacionId, 0) AS Clase ")) +
              QStringLiteral("FROM CabFac INNER JOIN Clientes ON Clientes.ClienteId = CabFac.codcli_c ") + JoinRenglonLineas +
              QStringLiteral("WHERE CabFac.codven_c = ? AND COALESCE(CabFac.estado_c, '') <> 'B' AND "),
          {vendedor}};
    // Text and values grow together: the seller's value is already in place for the first question
    // mark, and those of the period follow in the order of the text.
    s(basLecturasCtaCte::EnPeriodo(QStringLiteral("CabFac.fecemi_c"), d, h));
    // By rubro the filter is the document type; otherwise the invoice must have an entry in
    // CtaCte. EXISTS is used and not a join, so an invoice with several entries does not repeat
    // its lines.
    if (porRubro) s(QStringLiteral(" AND CabFac.tipooo_c IN ('PE', 'NC', 'PS', 'FC')"));
    else s(QStringLiteral(" AND EXISTS (SELECT 1 FROM CtaCte WHERE CtaCte.NroAsiento = CabFac.asient_c)"));
    // By rubro, PE and NC subtract while PS and FC add; in the other mode only NC subtracts.
    const QStringList negativos = porRubro ? QStringList{QStringLiteral("PE"), QStringLiteral("NC")} : QStringList{QStringLiteral("NC")};
    const auto tasas = LeerComisionSeccion();
    std::vector<RenglonComision> filas;
    for (Recordset r = basComisiones::Leer(s.texto, s.valores); !r.Eof(); r.MoveNext()) {
        RenglonComision f = LeerRenglonLineas(r, negativos);
        // There is no collection here, so the receipt is 0 and fecha stays empty in the report.
        f.recibo = 0;
        f.lista = f.lineaArtId ? f.lineaArtId : 1;
        f.tipo = r.Valor(QStringLiteral("Clase")).toLongLong();
        if (f.seccion != 0) {
            const auto it = tasas.constFind({f.seccion, f.lista});
            if (it != tasas.constEnd()) {
                // Empty means that the class has no column of its own, such as class 4; the row
                // then keeps commission 0 and is still listed.
                std::optional<Importe> tasa;
                // The same class number points to different columns in each mode: class 2 takes
                // autoservicio by rubro and comercio otherwise.
                switch (f.tipo) {
                case 0:
                case 1: tasa = porRubro ? it->kiosco : it->productor; break;
                case 2: tasa = porRubro ? it->autoservicio : it->comercio; break;
                case 3: tasa = porRubro ? it->supermercado : it->ctaDirecta; break;
                default: break;
                }
                // The rate is a fraction, not a percentage: 0.05 on 1000.00 gives 50.00, and on a
                // line that subtracts, -50.00.
                if (tasa) f.comision = MultiplicarPar(*tasa, f.tgravad, 2);
            }
        }
        filas.push_back(f);
    }
    // The query has no ORDER BY, so the order of the report comes from here: account, client, then
    // type, letter, branch and number, and inside the invoice its line number. Comparing numbers
    // puts invoice 9 before invoice 10.
    std::stable_sort(filas.begin(), filas.end(), [](const RenglonComision& a, const RenglonComision& b) {
        if (a.cuenta.toLongLong() != b.cuenta.toLongLong()) return a.cuenta.toLongLong() < b.cuenta.toLongLong();
        if (const int c = CompararLineas(a.cliente.toString(), b.cliente.toString())) return c < 0;
        if (const int c = CompararLineas(a.tipooo, b.tipooo)) return c < 0;
        if (const int c = CompararLineas(a.letra, b.letra)) return c < 0;
        if (a.sucurs != b.sucurs) return a.sucurs < b.sucurs;
        if (a.numero != b.numero) return a.numero < b.numero;
        return a.subnum < b.subnum;
    });
    return filas;
}

} // namespace

// Gathers the lines in three groups and applies the rate in a single pass at the end. The groups
// do not overlap for one application: the first asks for a cash movement, the second asks for
// none, and both ask for zero percepción while the third asks for it not to be zero.
void clsCtaCte::GetComisionesFontivo(const QDate& dteDesde, const QDate& dtehasta, int Vendedorid, const QString& strzona, Progreso* progreso) {
    try {
        const BajoProgreso bajoProgreso(progreso);
        // An entry finds its invoice by accounting entry, prefix and number together; the three
        // queries share this piece.
        const QString desdeCtaCte = QStringLiteral(
            "FROM CtaCte INNER JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId "
            "INNER JOIN CabFac ON CabFac.asient_c = CtaCte.NroAsiento AND CabFac.sucurs_c = CtaCte.Prefijo AND CabFac.numero_c = CtaCte.Nro ");
        // Adds one row for each application of the entry, so an invoice applied twice in the
        // period can give its lines twice. The third group leaves this piece out for that reason
        // and uses EXISTS.
        const QString aplicacion = QStringLiteral(
            "INNER JOIN AplicacionesPagoDetalle ON AplicacionesPagoDetalle.MoNumero = CtaCte.CtaCteId "
            "INNER JOIN AplicacionesPago ON AplicacionesPago.AplicacionPagoId = AplicacionesPagoDetalle.AplicacionPagoId ");
        const QString sinPercepcion = QStringLiteral(" AND COALESCE(TotFac.percep_t, 0) = 0");
        // Gives the rows a known starting order, which the stable sort further down keeps between
        // rows that compare equal.
        const QString ordenRenglones = QStringLiteral(" ORDER BY CtaCte.CtaCteId, DetFac.subnum_d");
        std::vector<RenglonComision> filas;
        // Does the reading common to the three groups and leaves to completar what changes:
        // receipt and date. completar runs once the shared fields are loaded; the third group
        // depends on that, since it copies fecemi.
        auto leer = [&](const Sql& s, auto completar) {
            for (Recordset r = basComisiones::Leer(s.texto, s.valores); !r.Eof(); r.MoveNext()) {
                RenglonComision f = LeerRenglonLineas(r, {QStringLiteral("NC")});
                completar(f, r);
                filas.push_back(f);
            }
        };
        // 1. Cobradas por recibo que no deja saldo.
        Sql s1{SelectRenglonLineas + QStringLiteral("MovCaja.Nro AS Recibo, MovCaja.Fecha AS FechaCobro ") + desdeCtaCte + aplicacion +
                   QStringLiteral("INNER JOIN MovCaja ON MovCaja.AplicacionPagoId = AplicacionesPago.AplicacionPagoId ") + JoinRenglonLineas +
                   QStringLiteral("WHERE CabFac.codven_c = ? AND MovCaja.TipoComprobanteId = 2 AND COALESCE(MovCaja.Debe, 0) <> 0 "
                                  "AND COALESCE(AplicacionesPagoDetalle.Saldo, 0) = 0 AND "),
               {Vendedorid}};
        // The order of the pieces matters: the text of s1 ends in "AND " and waits for the period,
        // while the following pieces bring their own " AND" or " ORDER BY".
        s1(basLecturasCtaCte::EnPeriodo(QStringLiteral("MovCaja.Fecha"), dteDesde, dtehasta))(sinPercepcion)(ordenRenglones);
        leer(s1, [](RenglonComision& f, const Recordset& r) {
            f.recibo = r.Valor(QStringLiteral("Recibo"));
            f.fecha = r.Valor(QStringLiteral("FechaCobro"));
        });
        // 2. Aplicadas sin recibo.
        Sql s2{SelectRenglonLineas + QStringLiteral("AplicacionesPago.Fecha AS FechaCobro ") + desdeCtaCte + aplicacion + JoinRenglonLineas +
                   QStringLiteral("WHERE CabFac.codven_c = ? AND NOT EXISTS (SELECT 1 FROM MovCaja "
                                  "WHERE MovCaja.AplicacionPagoId = AplicacionesPago.AplicacionPagoId) AND "),
               {Vendedorid}};
        s2(basLecturasCtaCte::EnPeriodo(QStringLiteral("AplicacionesPago.Fecha"), dteDesde, dtehasta))(sinPercepcion)(ordenRenglones);
        leer(s2, [](RenglonComision& f, const Recordset& r) {
            // No cash movement exists for these applications, so the receipt is 0 and the
            // collection date is that of the application.
            f.recibo = 0;
            f.fecha = r.Valor(QStringLiteral("FechaCobro"));
        });
        // 3. Con percepción, con alguna aplicación del período (una vez, con la fecha de la factura).
        Sql s3{SelectRenglonLineas + QStringLiteral("0 AS Recibo ") + desdeCtaCte + JoinRenglonLineas +
                   QStringLiteral("WHERE CabFac.codven_c = ? AND COALESCE(TotFac.percep_t, 0) <> 0 AND EXISTS (SELECT 1 "
                                  "FROM AplicacionesPagoDetalle INNER JOIN AplicacionesPago "
                                  "ON AplicacionesPago.AplicacionPagoId = AplicacionesPagoDetalle.AplicacionPagoId "
                                  "WHERE AplicacionesPagoDetalle.MoNumero = CtaCte.CtaCteId AND "),
               {Vendedorid}};
        // The period belongs inside the EXISTS: it filters the applications, not the invoices. The
        // closing parenthesis must therefore come after it and before the ORDER BY.
        s3(basLecturasCtaCte::EnPeriodo(QStringLiteral("AplicacionesPago.Fecha"), dteDesde, dtehasta))(QStringLiteral(")"))(ordenRenglones);
        leer(s3, [](RenglonComision& f, const Recordset&) {
            f.recibo = 0;
            f.fecha = f.fecemi;
        });

        const auto tasas = LeerComisionSeccion();
        basComisiones::Total(int(filas.size()));
        for (RenglonComision& f : filas) {
            // Called before the continue exits, so rows without a rate also advance the count
            // announced with Total.
            basComisiones::Avanzar();
            // Without section there is no key to look for; the row stays in the list with zero
            // commission.
            if (f.seccion == 0) continue;
            const auto it = tasas.constFind({f.seccion, f.lista});
            // A missing rate and a rate of zero end the same way: commission and percentage at
            // zero.
            if (it == tasas.constEnd() || it->pje.EsCero()) continue;
            f.comision = MultiplicarPar(it->pje, f.tgravad, 2);
            // The table holds a fraction and the report shows a percentage: 0.03 is printed as 3.
            f.pje = it->pje * Importe(100);
        }
        std::stable_sort(filas.begin(), filas.end(), [](const RenglonComision& a, const RenglonComision& b) {
            if (a.cuenta.toLongLong() != b.cuenta.toLongLong()) return a.cuenta.toLongLong() < b.cuenta.toLongLong();
            // The first pair that differs decides. comp is compared as text, so "FC-A-1-10" comes
            // before "FC-A-1-9".
            for (const auto& [x, y] : {std::pair{a.cliente.toString(), b.cliente.toString()}, std::pair{a.comp, b.comp},
                                       std::pair{a.linea, b.linea}, std::pair{a.rubro, b.rubro}, std::pair{a.articulo, b.articulo}})
                if (const int c = CompararLineas(x, y)) return c < 0;
            // Rows equal in all the keys are reported as equivalent, as the sort requires, and
            // keep the order in which they were read.
            return false;
        });
        Imprimir131Lineas(FilasLineas(filas, true, false), dteDesde, dtehasta, strzona);
    }
    // The macro supplies the catch that the try above needs, with the name of the method for the
    // error.
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetComisionesFontivo"))
}

// Joins two sources in one list, the company's invoices and the companion database's documents,
// and only then gives rates, taken from the seller's own table and not from comisionseccion. The
// seller is the one assigned to the client, not the one written on the invoice.
void clsCtaCte::GetComisionesBrisadel(const QDate& dteDesde, const QDate& dtehasta, int Vendedorid, const QString& strzona, Progreso* progreso) {
    try {
        const BajoProgreso bajoProgreso(progreso);
        struct FilaBrisadel {
            QVariant cuenta, cliente;
            QString comp, linea;
            QVariant fecha;
            Importe tgravad;
            // 0 marks a row without a line of its own; such a row takes the companion rate, pjeW.
            qint64 lineaArtId = 0;
            Importe comision, pje;
        };
        std::vector<FilaBrisadel> filas;
        QSet<QString> vistas;
        // Lets a row in only once. The joins can bring the same line through several applications
        // or cash movements, and without this filter its commission would be added each time.
        auto agregar = [&](const FilaBrisadel& f) {
            // The key uses all the fields loaded before the rates. The separator keeps neighbours
            // apart: "1" and "23" must not give the same text as "12" and "3". The date and the
            // amount, with four decimals, are written in a fixed format.
            const QString clave = QStringList{f.cuenta.toString(), f.cliente.toString(), f.comp, f.linea,
                                              f.fecha.toDateTime().toString(Qt::ISODate), f.tgravad.Texto(4), QString::number(f.lineaArtId)}
                                      .join(QChar(0x1f));
            if (vistas.contains(clave)) return;
            vistas.insert(clave);
            filas.push_back(f);
        };
        // 1. Renglones de las facturas de los clientes del vendedor canceladas por recibo del período.
        Sql s1{QStringLiteral("SELECT Clientes.NroCtaCte, Clientes.Nombre AS Cliente, CabFac.tipooo_c, CabFac.letraa_c, CabFac.sucurs_c, "
                              "CabFac.numero_c, LineaArt.Nombre AS Linea, CabFac.fecemi_c, DetFac.tipooo_d, DetFac.totall_d, "
                              "ArticulosFac.lineaartid "
                              "FROM CtaCte INNER JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId "
                              "INNER JOIN AplicacionesPagoDetalle ON AplicacionesPagoDetalle.MoNumero = CtaCte.CtaCteId "
                              "INNER JOIN MovCaja ON MovCaja.AplicacionPagoId = AplicacionesPagoDetalle.AplicacionPagoId "
                              "INNER JOIN CabFac ON CabFac.asient_c = CtaCte.NroAsiento AND CabFac.sucurs_c = CtaCte.Prefijo "
                              "AND CabFac.numero_c = CtaCte.Nro "
                              "INNER JOIN DetFac ON DetFac.tipooo_d = CabFac.tipooo_c AND DetFac.letraa_d = CabFac.letraa_c "
                              "AND DetFac.sucurs_d = CabFac.sucurs_c AND DetFac.numero_d = CabFac.numero_c "
                              "INNER JOIN ArticulosFac ON ArticulosFac.Codigo = DetFac.codart_d "
                              "LEFT JOIN LineaArt ON LineaArt.LineaArtid = ArticulosFac.lineaartid "
                              "WHERE Clientes.VendedorId = ? AND COALESCE(AplicacionesPagoDetalle.Saldo, 0) = 0 "
                              "AND MovCaja.TipoComprobanteId = 2 AND COALESCE(MovCaja.Debe, 0) <> 0 AND "),
               {Vendedorid}};
        // Closes the open "AND " of the query with the period, which is measured on the date of
        // the cash movement and not on the invoice.
        s1(basLecturasCtaCte::EnPeriodo(QStringLiteral("MovCaja.Fecha"), dteDesde, dtehasta));
        s1(QStringLiteral(" ORDER BY CtaCte.CtaCteId, DetFac.subnum_d"));
        for (Recordset r = basComisiones::Leer(s1.texto, s1.valores); !r.Eof(); r.MoveNext()) {
            FilaBrisadel f;
            f.cuenta = r.Valor(QStringLiteral("NroCtaCte"));
            f.cliente = r.Valor(QStringLiteral("Cliente"));
            f.comp = CompFacturaLineas(r.Valor(QStringLiteral("tipooo_c")).toString(), r.Valor(QStringLiteral("letraa_c")).toString(),
                                 r.Valor(QStringLiteral("sucurs_c")).toLongLong(), r.Valor(QStringLiteral("numero_c")).toLongLong());
            f.linea = r.Valor(QStringLiteral("Linea")).toString();
            f.fecha = r.Valor(QStringLiteral("fecemi_c"));
            const Importe total = Importe::Desde(r.Valor(QStringLiteral("totall_d")));
            // The base here is the line total, totall_d, and not the taxable amount the other
            // calculations use; NC lines subtract.
            f.tgravad = r.Valor(QStringLiteral("tipooo_d")).toString().trimmed() == QLatin1String("NC") ? -total : total;
            f.lineaArtId = r.Valor(QStringLiteral("lineaartid")).toLongLong();
            agregar(f);
        }
        // 2. Los comprobantes de la base compañera cancelados igual, que también están en la facturación.
        const QString comp = basLecturasCtaCte::BaseCompanera(false);
        // Gives the name of a table in the companion database, so that the query can mix those
        // tables with CabFac, which is named without it.
        auto t = [&](const char* tabla) { return basLecturasCtaCte::TablaCompanera(comp, QString::fromLatin1(tabla)); };
        // The match with the company's invoicing looks only at prefix and number, not at type or
        // letter. The names enter in a single arg call, in the order %1 to %4.
        Sql s2{QStringLiteral("SELECT c.NroCtaCte, c.Nombre AS Cliente, cc.Letra, cc.Prefijo, cc.Nro, cc.Fecha, cc.Importe, cc.DH "
                              "FROM %1 cc INNER JOIN %2 c ON c.ClienteId = cc.ClienteId "
                              "INNER JOIN %3 apd ON apd.MoNumero = cc.CtaCteId "
                              "INNER JOIN %4 mc ON mc.AplicacionPagoId = apd.AplicacionPagoId "
                              "WHERE c.VendedorId = ? AND COALESCE(apd.Saldo, 0) = 0 AND mc.TipoComprobanteId = 2 "
                              "AND COALESCE(mc.Debe, 0) <> 0 "
                              "AND EXISTS (SELECT 1 FROM CabFac WHERE CabFac.sucurs_c = cc.Prefijo AND CabFac.numero_c = cc.Nro) AND ")
                   .arg(t("CtaCte"), t("Clientes"), t("AplicacionesPagoDetalle"), t("MovCaja")),
               {Vendedorid}};
        s2(basLecturasCtaCte::EnPeriodo(QStringLiteral("mc.Fecha"), dteDesde, dtehasta))(QStringLiteral(" ORDER BY cc.CtaCteId"));
        for (Recordset r = basComisiones::Leer(s2.texto, s2.valores); !r.Eof(); r.MoveNext()) {
            FilaBrisadel f;
            f.cuenta = r.Valor(QStringLiteral("NroCtaCte"));
            f.cliente = r.Valor(QStringLiteral("Cliente"));
            // These documents carry the fixed type RS, so they never share a key with an invoice
            // of another type: prefix 3 and number 125 with letter X give "RS-X-3-125".
            f.comp = CompFacturaLineas(QStringLiteral("RS"), r.Valor(QStringLiteral("Letra")).toString(), r.Valor(QStringLiteral("Prefijo")).toLongLong(),
                                 r.Valor(QStringLiteral("Nro")).toLongLong());
            // The line name is fixed and lineaArtId is left at 0, which is what sends the row to
            // the companion rate.
            f.linea = QStringLiteral("FRIGORIFICO");
            f.fecha = r.Valor(QStringLiteral("Fecha"));
            const Importe importe = Importe::Desde(r.Valor(QStringLiteral("Importe")));
            // DH equal to 0 subtracts and another value adds; a null DH also reads as 0.
            f.tgravad = r.Valor(QStringLiteral("DH")).toInt() == 0 ? -importe : importe;
            agregar(f);
        }
        // Leaves before reading the rates; with no rows there is no report either.
        if (filas.empty()) return;

        // Las tasas del vendedor, una vez: por línea, y la de la compañera de su primera fila.
        QHash<qint64, Importe> porLinea;
        // Stays empty if the seller has no rows in comisiones; the rows without line then keep
        // commission 0.
        std::optional<Importe> pjeW;
        for (Recordset r = basComisiones::Leer(QStringLiteral("SELECT lineaartid, Pje, PjeW FROM comisiones WHERE vendedorid = ? "
                                                               "ORDER BY lineaartid"),
                                                {Vendedorid});
             !r.Eof(); r.MoveNext()) {
            // Only the first row counts, and the ORDER BY makes it the one with the lowest
            // lineaartid; the PjeW of the others is not used.
            if (!pjeW) pjeW = Importe::Desde(r.Valor(QStringLiteral("PjeW")));
            // If a line is repeated for the seller, the first rate read is kept.
            if (!porLinea.contains(r.Valor(0).toLongLong())) porLinea.insert(r.Valor(0).toLongLong(), Importe::Desde(r.Valor(QStringLiteral("Pje"))));
        }
        for (FilaBrisadel& f : filas) {
            std::optional<Importe> tasa;
            if (f.lineaArtId == 0) tasa = pjeW;
            else if (porLinea.contains(f.lineaArtId)) tasa = porLinea.value(f.lineaArtId);
            if (!tasa) continue;
            f.comision = MultiplicarPar(*tasa, f.tgravad, 2);
            f.pje = *tasa * Importe(100);
        }
        // Sorts only by account and client. As the sort is stable, each client shows first the
        // invoices and then the companion's documents, in reading order.
        std::stable_sort(filas.begin(), filas.end(), [](const FilaBrisadel& a, const FilaBrisadel& b) {
            if (a.cuenta.toLongLong() != b.cuenta.toLongLong()) return a.cuenta.toLongLong() < b.cuenta.toLongLong();
            return CompararLineas(a.cliente.toString(), b.cliente.toString()) < 0;
        });
        // Report 131 again, but with its own set of columns. C joins line and document:
        // "FRIGORIFICO" and "RS-X-3-125" give "FRIGORIFICORS-X-3-125".
        Recordset rs = EnMemoria({{"NroCtaCte", Ado::adBigInt},
                                  {"Cliente", Ado::adVarWChar, 100},
                                  {"Comp", Ado::adVarWChar, 50},
                                  {"Linea", Ado::adVarWChar, 100},
                                  {"Fecha", Ado::adDate},
                                  {"tgravad", Ado::adCurrency},
                                  {"LineaArtId", Ado::adInteger},
                                  {"Comision", Ado::adCurrency},
                                  {"Pje", Ado::adCurrency},
                                  {"C", Ado::adVarWChar, 200}});
        for (const FilaBrisadel& f : filas)
            Agregar(rs, {f.cuenta, f.cliente, f.comp, f.linea, f.fecha, QVariant::fromValue(f.tgravad), f.lineaArtId,
                         QVariant::fromValue(f.comision), QVariant::fromValue(f.pje), f.linea + f.comp});
        Imprimir131Lineas(rs, dteDesde, dtehasta, strzona);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetComisionesBrisadel"))
}

// Classes the clients by ONCCAClasificacionId and takes only invoices with an entry in CtaCte. The
// percentage columns are left out and the client class is added.
void clsCtaCte::GetComisionesLumerta(const QDate& dteDesde, const QDate& dtehasta, int Vendedorid, const QString& strzona, Progreso* progreso) {
    try {
        const BajoProgreso bajoProgreso(progreso);
        Imprimir131Lineas(FilasLineas(EmitidosLineas(dteDesde, dtehasta, Vendedorid, false), false, true), dteDesde, dtehasta, strzona);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetComisionesLumerta"))
}

// The same path with clients classed by RubroID, the four document types of EmitidosLineas, and PE
// subtracting as well as NC.
void clsCtaCte::GetComisionesNorvale(const QDate& dteDesde, const QDate& dtehasta, int Vendedorid, const QString& strzona, Progreso* progreso) {
    try {
        const BajoProgreso bajoProgreso(progreso);
        Imprimir131Lineas(FilasLineas(EmitidosLineas(dteDesde, dtehasta, Vendedorid, true), false, true), dteDesde, dtehasta, strzona);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetComisionesNorvale"))
}

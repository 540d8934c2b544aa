// clsFacturador: las consultas de comprobantes. Los renglones de venta (510 la lista, 512 un solo
// comprobante) o de compra de un período con sus filtros, y las ventas a futuro de una sección que
// vencen un día (597). Las columnas de las dos listas salen de una tabla (columna, expresión, grupo
// de signo y si va dividida por la cotización), no de un texto por variante.
#include "accounts/basLecturasCtaCte.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "invoicing/clsFacturador.h"
#include "reports/clsReportServer.h"
#include <vector>

using namespace basConexiones;
using basLecturasCtaCte::Sql;

namespace {

// Qué códigos de comprobante dan vuelta el signo de una columna.
enum class SignoConsulta {
    // Marks a column that SelectConsulta leaves unmultiplied. It also serves expressions that
    // already carry their own sign, such as TotArt.
    Ninguno,
    Importe,    // NC, PE, OD, RE y XE
    Cantidad,   // NC y PE
    // Turns only NC negative, so PE keeps a positive value. Pesaje is the column that uses it.
    SoloNC,
};

// One output column of a list. The name becomes the SQL alias, and the filters and sorts in this
// code look columns up by that alias, so renaming an entry also means changing those lookups.
struct ColumnaConsulta {
    const char* nombre;
    // SQL text pasted into the SELECT as it stands. SelectConsulta wraps it in parentheses, so a
    // sum or a CASE can be written here without its own outer pair.
    QString expresion;
    SignoConsulta signo;
    bool divide;   // dividida por la cotización con "sólo dólares"
};

// Returns SQL text, not a number: a CASE that the database evaluates to -1 or 1 for each row.
// `tipo` is the column holding the voucher type and goes in unquoted. The caller must parenthesise
// the result before multiplying by it.
QString FactorSignoConsulta(SignoConsulta s, const QString& tipo) {
    switch (s) {
    case SignoConsulta::Importe: return QStringLiteral("CASE WHEN %1 IN ('NC','PE','OD','RE','XE') THEN -1 ELSE 1 END").arg(tipo);
    case SignoConsulta::Cantidad: return QStringLiteral("CASE WHEN %1 IN ('NC','PE') THEN -1 ELSE 1 END").arg(tipo);
    case SignoConsulta::SoloNC: return QStringLiteral("CASE WHEN %1 = 'NC' THEN -1 ELSE 1 END").arg(tipo);
    case SignoConsulta::Ninguno: break;
    }
    // Ninguno ends here with an empty string. A caller has to test for it before building a
    // product, because an empty pair of parentheses is not valid SQL.
    return QString();
}

// La lista SELECT de una tabla de columnas: cada expresión por su signo y por el divisor (vacío = 1).
QString SelectConsulta(const std::vector<ColumnaConsulta>& cols, const QString& tipo, const QString& divisor) {
    // Each expression goes through three steps in a fixed order: parentheses, sign, divisor. For
    // Total this gives ((CASE ... END) * (detfac.totall_d)) / divisor, so an NC line of 1000 at a
    // rate of 500 comes out as -2.
    QStringList l;
    for (const ColumnaConsulta& c : cols) {
        QString e = QStringLiteral("(%1)").arg(c.expresion);
        if (c.signo != SignoConsulta::Ninguno) e = QStringLiteral("(%1) * %2").arg(FactorSignoConsulta(c.signo, tipo), e);
        // The product is wrapped again before dividing, so the rate applies to the signed value as
        // a whole. With an empty divisor the flag has no effect and the amount stays in the
        // voucher's own figures.
        if (c.divide && !divisor.isEmpty()) e = QStringLiteral("(%1) / %2").arg(e, divisor);
        l << e + QStringLiteral(" AS ") + QString::fromLatin1(c.nombre);
    }
    return l.join(QStringLiteral(", "));
}

// The COALESCE matters because this condition is also used under NOT. With a NULL state a bare
// comparison would give NULL, NOT would leave it NULL, and an ordinary voucher would fall through
// to 'Comp. Cancelado'.
const QString AnuladoConsulta = QStringLiteral("COALESCE(cabfac.estado_c, '') = 'B'");

// Builds the sales columns. The aliases are a contract with the rest of the code:
// ConsultaComprobantes filters on ivains_t and estado_c, MostrarConsulta reads NroCtaCte and
// Condicion, and OrdenVentasConsulta orders by Comprobante, Condicion, Nro and subnum_d.
std::vector<ColumnaConsulta> ColumnasVentasConsulta() {
    // Each part has its own COALESCE, since a single NULL rate amount would otherwise turn the
    // whole sum into NULL.
    const QString iva = QStringLiteral("COALESCE(detfac.tiva21_d, 0) + COALESCE(detfac.tiva10_d, 0)");
    // True when the voucher total has zero IVA, and also when the left join finds no totfac row at
    // all.
    const QString sinIva = QStringLiteral("COALESCE(totfac.ivains_t, 0) = 0");
    // El total del artículo: sin IVA en los comprobantes sin IVA (signo de las cantidades), si no el
    // total del renglón (signo de los importes).
    const QString totArt = QStringLiteral("CASE WHEN %1 THEN (%2) * (COALESCE(detfac.totall_d, 0) - (%3)) ELSE (%4) * detfac.totall_d END")
                               .arg(sinIva, FactorSignoConsulta(SignoConsulta::Cantidad, QStringLiteral("cabfac.tipooo_c")), iva,
                                    FactorSignoConsulta(SignoConsulta::Importe, QStringLiteral("cabfac.tipooo_c")));
    // Gives 0 for voided vouchers. It wraps the quantity columns Kilos, Cantidad, Pesaje and
    // Bultos, so a voided line can still be listed without adding units or weight.
    const auto activo = [](const QString& e) { return QStringLiteral("CASE WHEN %1 THEN 0 ELSE %2 END").arg(AnuladoConsulta, e); };
    // TotArt is marked Ninguno because its expression already includes the sign; a second factor
    // would make an NC positive again. For an NC line with totall_d 121 and 21 of line IVA, it
    // gives -(121 - 21) = -100 when the voucher's ivains_t is 0, and -121 otherwise. In Condicion,
    // any formaa_c other than 1 or 2 reads 'Comp. Cancelado', just as a voided voucher does.
    return {
        {"Condicion",
         QStringLiteral("CASE WHEN cabfac.formaa_c = 1 AND NOT %1 THEN 'Contado' WHEN cabfac.formaa_c = 2 AND NOT %1 THEN 'Cuenta Corriente' "
                        "ELSE 'Comp. Cancelado' END")
             .arg(AnuladoConsulta),
         SignoConsulta::Ninguno, false},
        {"Seccion", QStringLiteral("Seccion.Nombre"), SignoConsulta::Ninguno, false},
        {"Comprobante", QStringLiteral("TiposComprobantes.Nombre"), SignoConsulta::Ninguno, false},
        {"Nro", QStringLiteral("cabfac.tipooo_c || ' ' || cabfac.letraa_c || ' ' || CAST(cabfac.sucurs_c AS VARCHAR(12)) || '-' || "
                               "CAST(cabfac.numero_c AS VARCHAR(12))"),
         SignoConsulta::Ninguno, false},
        {"Fecha", QStringLiteral("cabfac.fecemi_c"), SignoConsulta::Ninguno, false},
        {"NroCtaCte", QStringLiteral("Clientes.NroCtaCte"), SignoConsulta::Ninguno, false},
        {"Cliente", QStringLiteral("Clientes.Nombre"), SignoConsulta::Ninguno, false},
        {"estado_c", QStringLiteral("cabfac.estado_c"), SignoConsulta::Ninguno, false},
        {"Total", QStringLiteral("detfac.totall_d"), SignoConsulta::Importe, true},
        {"Codigo", QStringLiteral("ArticulosFac.Codigo"), SignoConsulta::Ninguno, false},
        {"tgravad_d", QStringLiteral("detfac.tgravad_d"), SignoConsulta::Importe, true},
        {"texento_d", QStringLiteral("detfac.texento_d"), SignoConsulta::Importe, true},
        {"IVADEt", QStringLiteral("CASE WHEN %1 THEN 0 ELSE %2 END").arg(sinIva, iva), SignoConsulta::Cantidad, true},
        {"Articulo", QStringLiteral("ArticulosFac.Nombre"), SignoConsulta::Ninguno, false},
        {"costo", QStringLiteral("COALESCE(detfac.prebas_d, 0) * detfac.cantid_d"), SignoConsulta::Ninguno, false},
        {"codpro", QStringLiteral("ArticulosFac.codpro"), SignoConsulta::Ninguno, false},
        {"codbarra", QStringLiteral("ArticulosFac.CodBarra"), SignoConsulta::Ninguno, false},
        {"Kilos", activo(QStringLiteral("detfac.marca1_d")), SignoConsulta::Cantidad, false},
        {"Cantidad", activo(QStringLiteral("detfac.cantid_d")), SignoConsulta::Cantidad, false},
        {"Precio", QStringLiteral("detfac.precde_d"), SignoConsulta::Ninguno, true},
        {"peso", QStringLiteral("ArticulosFac.peso"), SignoConsulta::Ninguno, false},
        {"Pesaje", activo(QStringLiteral("detfac.cantid_d * COALESCE(ArticulosFac.peso, 0)")), SignoConsulta::SoloNC, false},
        {"cantbulto", QStringLiteral("ArticulosFac.cantbulto"), SignoConsulta::Ninguno, false},
        {"Bultos", activo(QStringLiteral("detfac.cantid_d * COALESCE(ArticulosFac.cantbulto, 0)")), SignoConsulta::Cantidad, false},
        {"TotArt", totArt, SignoConsulta::Ninguno, true},
        {"totall_t", QStringLiteral("totfac.totall_t"), SignoConsulta::Importe, true},
        {"gravad_t", QStringLiteral("totfac.gravad_t"), SignoConsulta::Importe, true},
        {"exento_t", QStringLiteral("totfac.exento_t"), SignoConsulta::Importe, true},
        {"percep_t", QStringLiteral("totfac.percep_t"), SignoConsulta::Importe, true},
        {"ivains_t", QStringLiteral("totfac.ivains_t"), SignoConsulta::Importe, true},
        {"cotiza_c", QStringLiteral("CASE WHEN COALESCE(ctacte.Cotizacion, 0) <> 0 THEN ctacte.Cotizacion ELSE cabfac.cotiza_c END"),
         SignoConsulta::Ninguno, false},
        {"GravadoCC", QStringLiteral("CASE WHEN COALESCE(ctacte.Cotizacion, 0) <> 0 THEN detfac.tgravad_d * 1.0 / ctacte.Cotizacion ELSE 0 END"),
         SignoConsulta::Ninguno, false},
        // Para el orden: el renglón dentro del comprobante.
        {"subnum_d", QStringLiteral("detfac.subnum_d"), SignoConsulta::Ninguno, false},
    };
}

// Las columnas de compras: los importes solo con `valoriza` (si no, 0).
std::vector<ColumnaConsulta> ColumnasComprasConsulta(bool valoriza) {
    // Without `valoriza` the expression becomes a literal 0 but the column stays in the SELECT.
    // The result therefore has the same set of aliases in both modes, and whatever reads it by
    // name finds each one.
    const auto v = [valoriza](const QString& e) { return valoriza ? e : QStringLiteral("0"); };
    // Same NULL guard as in the sales table, here over the purchase detail columns.
    const QString iva = QStringLiteral("COALESCE(detfacp.tiva21_dp, 0) + COALESCE(detfacp.tiva10_dp, 0)");
    // The sign is written straight into the Total and tgravad_d expressions instead of going
    // through SignoConsulta.
    const QString signoNC = QStringLiteral("CASE WHEN cabfacp.tipooo_cp = 'NC' THEN -1 ELSE 1 END");
    // Every entry has Ninguno and no division, so SelectConsulta only adds parentheses and aliases
    // here. Kilos is a constant 0 that keeps the alias present. Cantidad is not tied to
    // `valoriza`, so a list without amounts still shows units, with 0 for voided vouchers.
    return {
        {"Condicion",
         QStringLiteral("CASE WHEN cabfacp.formaa_cp = 1 AND COALESCE(cabfacp.estado_cp, '') <> 'B' THEN 'Contado' WHEN cabfacp.formaa_cp = 2 "
                        "AND COALESCE(cabfacp.estado_cp, '') <> 'B' THEN 'Cuenta Corriente' ELSE 'Comp. Cancelado' END"),
         SignoConsulta::Ninguno, false},
        {"Seccion", QStringLiteral("Seccion.Nombre"), SignoConsulta::Ninguno, false},
        {"Comprobante", QStringLiteral("TiposComprobantes.Nombre"), SignoConsulta::Ninguno, false},
        {"Nro", QStringLiteral("cabfacp.tipooo_cp || ' ' || cabfacp.letraa_cp || ' ' || CAST(cabfacp.sucurs_cp AS VARCHAR(12)) || '-' || "
                               "CAST(cabfacp.numero_cp AS VARCHAR(12))"),
         SignoConsulta::Ninguno, false},
        {"Fecha", QStringLiteral("cabfacp.fecemi_cp"), SignoConsulta::Ninguno, false},
        {"NroCtaCte", QStringLiteral("Clientes.NroCtaCte"), SignoConsulta::Ninguno, false},
        {"Cliente", QStringLiteral("Clientes.Nombre"), SignoConsulta::Ninguno, false},
        {"Total",
         v(QStringLiteral("(%1) * (COALESCE(detfacp.totall_dp, 0) + COALESCE(detfacp.tiva21_dp, 0) + COALESCE(detfacp.tiva10_dp, 0) + "
                          "COALESCE(detfacp.texento_dp, 0))")
               .arg(signoNC)),
         SignoConsulta::Ninguno, false},
        {"Codigo", QStringLiteral("ArticulosFac.Codigo"), SignoConsulta::Ninguno, false},
        {"tgravad_d", v(QStringLiteral("(%1) * detfacp.tgravad_dp").arg(signoNC)), SignoConsulta::Ninguno, false},
        {"texento_dp", v(QStringLiteral("detfacp.texento_dp")), SignoConsulta::Ninguno, false},
        {"IVADEt", v(QStringLiteral("CASE WHEN COALESCE(totfacp.ivains_tp, 0) = 0 THEN 0 ELSE %1 END").arg(iva)), SignoConsulta::Ninguno, false},
        {"Articulo", QStringLiteral("ArticulosFac.Nombre"), SignoConsulta::Ninguno, false},
        {"Kilos", QStringLiteral("0"), SignoConsulta::Ninguno, false},
        {"presde_dp", QStringLiteral("COALESCE(detfacp.presde_dp, 0)"), SignoConsulta::Ninguno, false},
        {"Cantidad", QStringLiteral("CASE WHEN COALESCE(cabfacp.estado_cp, '') = 'B' THEN 0 ELSE detfacp.cantid_dp END"), SignoConsulta::Ninguno,
         false},
        {"Precio", v(QStringLiteral("detfacp.precde_dp")), SignoConsulta::Ninguno, false},
        {"TotArt",
         v(QStringLiteral("CASE WHEN COALESCE(totfacp.ivains_tp, 0) = 0 THEN detfacp.totall_dp - (%1) ELSE detfacp.totall_dp END").arg(iva)),
         SignoConsulta::Ninguno, false},
        {"gravad_tp", v(QStringLiteral("totfacp.gravad_tp")), SignoConsulta::Ninguno, false},
        {"exento_tp", v(QStringLiteral("totfacp.exento_tp")), SignoConsulta::Ninguno, false},
        {"percep_tp", v(QStringLiteral("totfacp.percep_tp")), SignoConsulta::Ninguno, false},
        {"ivains_tp", v(QStringLiteral("totfacp.ivains_tp")), SignoConsulta::Ninguno, false},
        {"cotiza_c", v(QStringLiteral("cabfacp.cotiza_cp")), SignoConsulta::Ninguno, false},
    };
}

// Los grupos de tipos de comprobante del selector (vacío = sin filtro).
QString GrupoVentasConsulta(const QString& selector) {
    // Built once, on the first call. The values are ready-made SQL lists with their quotes, meant
    // to go inside IN (...). The selector is used only as a key, so the text the user typed does
    // not itself become part of the query.
    static const QHash<QString, QString> grupos{
        {QStringLiteral("1"), QStringLiteral("'FC','LP','CR'")},
        {QStringLiteral("2"), QStringLiteral("'NC','CC'")},
        {QStringLiteral("3"), QStringLiteral("'ND','CD'")},
        {QStringLiteral("4"), QStringLiteral("'RE'")},
        {QStringLiteral("5"), QStringLiteral("'RS'")},
        {QStringLiteral("6"), QStringLiteral("'PS'")},
        {QStringLiteral("7"), QStringLiteral("'PE'")},
        {QStringLiteral("8"), QStringLiteral("'FC','NC','ND','LP','CR','CC','CD'")},
        {QStringLiteral("9"), QStringLiteral("'PD'")},
        {QStringLiteral("10"), QStringLiteral("'PE','PS'")},
        {QStringLiteral("11"), QStringLiteral("'XS','XE'")},
        {QStringLiteral("12"), QStringLiteral("'FC','NC','ND','LP','CR','CC','CD','PE','PS'")},
    };
    // Trimming lets " 8 " match "8". A key that is not in the table, such as "0" or an empty text,
    // returns an empty string, which the query builder takes as no type filter.
    return grupos.value(selector.trimmed());
}

// Purchases have their own table because the same number can mean another group: 9 is 'PD' in
// sales and 'PC' here, and 10 is 'PE','PS' there and 'PN' here. Selectors 11 and 12 exist only for
// sales, so here they filter nothing.
QString GrupoComprasConsulta(const QString& selector) {
    static const QHash<QString, QString> grupos{
        {QStringLiteral("1"), QStringLiteral("'FC'")},  {QStringLiteral("2"), QStringLiteral("'NC'")},
        {QStringLiteral("3"), QStringLiteral("'ND'")},  {QStringLiteral("4"), QStringLiteral("'RE'")},
        {QStringLiteral("5"), QStringLiteral("'RS'")},  {QStringLiteral("6"), QStringLiteral("'PS'")},
        {QStringLiteral("7"), QStringLiteral("'PE'")},  {QStringLiteral("8"), QStringLiteral("'FC','NC','ND'")},
        {QStringLiteral("9"), QStringLiteral("'PC'")},  {QStringLiteral("10"), QStringLiteral("'PN'")},
    };
    return grupos.value(selector.trimmed());
}

// Returns the whole ORDER BY clause with its leading space, ready to be appended last. It mixes
// table columns with SELECT aliases such as Comprobante and Nro. subnum_d closes each order so
// that it settles ties between lines by their position in the voucher.
QString OrdenVentasConsulta(const QVariant& orden) {
    bool ok = false;
    const int o = orden.toInt(&ok);
    // A value that does not convert to a number counts as 0 and, like any number outside 1 to 4,
    // takes the default order by voucher type. A text "3" does convert, and orders by client.
    switch (ok ? o : 0) {
    case 1: return QStringLiteral(" ORDER BY cabfac.fecemi_c, Clientes.Nombre, Comprobante, Nro, Condicion, subnum_d");
    case 2: return QStringLiteral(" ORDER BY cabfac.fecemi_c, Comprobante, Condicion, Nro, subnum_d");
    case 3: return QStringLiteral(" ORDER BY Clientes.Nombre, cabfac.fecemi_c, Comprobante, Nro, Condicion, subnum_d");
    case 4: return QStringLiteral(" ORDER BY Clientes.Nombre, Condicion, Comprobante, cabfac.fecemi_c, subnum_d");
    default: return QStringLiteral(" ORDER BY Comprobante, Condicion, cabfac.fecemi_c, Nro, subnum_d");
    }
}

// La sección del usuario (la opción 43, recién leída): su texto y su número.
struct SeccionUsuarioConsulta {
    // Text and number are kept apart because they answer different questions: the text says
    // whether the user is tied to a section, the number is what the section conditions test or
    // compare.
    QString texto;
    qint64 numero = 0;
    bool atado() const { return texto != QLatin1String("0"); }   // vacía cuenta como atado a una sección
};
// The configuration is loaded before the option and the section number are read, so both come from
// the same fresh load. The two SQL builders call this first.
SeccionUsuarioConsulta LeerSeccionUsuarioConsulta() {
    basFunciones::CargarConfigUsuario();
    SeccionUsuarioConsulta s;
    s.texto = basFunciones::OpcionUsuario(43).trimmed();
    s.numero = basFunciones::NumeroSeccionUsuario();
    return s;
}

// Lee en la ventana de progreso; un recordset sin abrir si el usuario canceló.
Recordset LeerConsulta(const Sql& s, const QString& titulo) {
    // Declared outside the lambda and captured by reference, so the rows read inside the progress
    // window are still available once it closes.
    Recordset rs;
    const bool completo = Progreso::Correr(titulo, [&](Progreso& p) {
        p.Texto(QStringLiteral("Leyendo los comprobantes..."));
        rs = p.Leer(s.texto, s.valores);
    });
    // On cancel, whatever was read is dropped and an unopened recordset is returned. Callers test
    // IsNothing for it, which keeps a cancelled read apart from a finished one with zero rows;
    // only the latter shows "No existen datos".
    return completo ? rs : Recordset();
}

// A NULL or non-numeric field converts to 0. In the account filter such a row would count as below
// 6000.
qint64 NumeroFila(const Recordset& r, const char* campo) { return r.Valor(QString::fromLatin1(campo)).toLongLong(); }
QString TextoFila(const Recordset& r, const char* campo) { return r.Valor(QString::fromLatin1(campo)).toString(); }

// El final común de las dos listas: el filtro de cuentas, un comprobante (512) o la lista (510).
void MostrarConsulta(Recordset& rs, std::function<bool(const Recordset&)> previo, qint16 Filtro, qint32 Nro, bool blnDetallado,
                     const QDate& dteDesde, const QDate& dtehasta, bool preguntaOrden) {
    // Starts from the caller's filter, which may be empty. The account filters below wrap it
    // instead of standing alone, so the single predicate that ends up on the recordset enforces
    // both sets of rules. Capturing `previo` by value keeps it alive for as long as the recordset
    // holds the filter.
    std::function<bool(const Recordset&)> filtro = previo;
    // With 1, account 5999 stays if its condition is 'Cuenta Corriente' or 'Comp. Cancelado' and
    // goes if it is 'Contado', while account 6000 goes in any case. With 2, accounts from 6000 up
    // stay, 'Contado' included. Other values add no account condition.
    if (Filtro == 1)
        filtro = [previo](const Recordset& r) {
            return (!previo || previo(r)) && NumeroFila(r, "NroCtaCte") < 6000 && TextoFila(r, "Condicion") != QLatin1String("Contado");
        };
    else if (Filtro == 2)
        filtro = [previo](const Recordset& r) { return (!previo || previo(r)) && NumeroFila(r, "NroCtaCte") >= 6000; };
    // An empty std::function cannot be called, so it is not installed. This is the case of
    // purchases with no account filter.
    if (filtro) rs.SetFilter(filtro);
    clsReportServer srv;
    // The number alone chooses the single-voucher report, while the SQL narrows to one voucher by
    // TipoId. A caller that wants one voucher has to pass both. The early return means report 512
    // gets neither the dates nor the detail flag, and the order question is not asked.
    if (Nro != 0) {
        srv.ShowReportRS(512, rs, true);
        return;
    }
    srv.AgregarDatosReporte(QStringLiteral("alta"), blnDetallado ? 1 : 0);
    // The conditions run left to right, so the user is asked only when the caller allows it and
    // the installation has the option on. A yes replaces the SQL order with a sort of the rows
    // already read, which is why the names here are SELECT aliases and not table columns.
    if (preguntaOrden && Opcion(QStringLiteral("instOrdenaPorCliente")) &&
        Dialogos::Mensaje(QStringLiteral("Ordena por cliente?"), Dialogos::Pregunta + Dialogos::SiNo) == Dialogos::RespSi)
        rs.SetSort(QStringLiteral("Condicion,Comprobante,Cliente,Fecha,Nro"));
    srv.AgregarDatosReporte(QStringLiteral("fldinicio1"), Formato::Fecha(dteDesde));
    srv.AgregarDatosReporte(QStringLiteral("fldfin1"), Formato::Fecha(dtehasta));
    srv.ShowReportRS(510, rs, true);
}

// Returns void so that the query methods, also void, can show the message and leave in one return
// statement.
void SinDatosConsulta() { Dialogos::Mensaje(QStringLiteral("No existen datos"), Dialogos::Informacion); }

} // namespace

// Turns the account number a user types into the internal ClienteId that the queries filter by.
// Suppliers go through it too, since they are looked up in the same Clientes table.
qint64 clsFacturador::ClientePorCuenta(qint64 nroCtaCte) {
    // 0 means "all" in the prompts and passes through unchanged, so the query builders add no
    // client condition. Without this check it would be searched for as a real account.
    if (nroCtaCte == 0) return 0;
    // MIN settles repeated accounts: if one account has ClienteId 7 and 12, the result is 7. An
    // aggregate without GROUP BY returns one row even when nothing matches, so a missing account
    // shows up as NULL and not as an empty result; hence the isNull test below.
    Recordset r = GetRs(QStringLiteral("SELECT MIN(ClienteId) FROM Clientes WHERE NroCtaCte = ?"), {nroCtaCte});
    if (r.Eof() || r.Valor(0).isNull()) throw ErrorErp::Negocio(QStringLiteral("No existe la cuenta %1").arg(nroCtaCte));
    return r.Valor(0).toLongLong();
}

// The same lookup for articles, from the visible Codigo to ArticuloFacId. The two are not
// interchangeable: detail lines join to ArticulosFac by Codigo, while the article filter compares
// articulofacid.
qint64 clsFacturador::ArticuloPorCodigo(qint64 codigo) {
    if (codigo == 0) return 0;
    // As with accounts, the lowest id wins for a repeated code, and an unknown code arrives as a
    // NULL in the single row.
    Recordset r = GetRs(QStringLiteral("SELECT MIN(ArticuloFacId) FROM ArticulosFac WHERE Codigo = ?"), {codigo});
    if (r.Eof() || r.Valor(0).isNull()) throw ErrorErp::Negocio(QStringLiteral("No existe el artículo %1").arg(codigo));
    return r.Valor(0).toLongLong();
}

// Builds the sales query by appending pieces of text together with their values. Every ? has to be
// added in the same call as its value, because the values are matched by position; moving a
// condition means moving both.
Sql clsFacturador::SqlConsultaComprobantes(const ConsultaVentas& c) {
    const SeccionUsuarioConsulta su = LeerSeccionUsuarioConsulta();
    // A missing or non-positive rate divides by 1.0, so the amount stays as it is and there is no
    // division by zero. The 1.0 factor also prevents integer division: 100 at a rate of 40 gives
    // 2.5, not 2.
    const QString divisor =
        c.SoloDolar ? QStringLiteral("(CASE WHEN COALESCE(cabfac.cotiza_c, 0) > 0 THEN cabfac.cotiza_c * 1.0 ELSE 1.0 END)") : QString();
    Sql s{QStringLiteral("SELECT ") + SelectConsulta(ColumnasVentasConsulta(), QStringLiteral("cabfac.tipooo_c"), divisor), {}};
    // A voucher is identified by type, letter, branch and number together, so all four take part
    // in each join. The result has one row per detail line, and the totfac columns repeat on each
    // of them: a three-line voucher carries its totall_t three times, so adding that column over
    // rows would triple it.
    s(QStringLiteral(" FROM cabfac INNER JOIN Clientes ON cabfac.codcli_c = Clientes.ClienteId"
                     " LEFT JOIN TiposComprobantes ON cabfac.tipcom_c = TiposComprobantes.TipoComprobanteId"
                     " LEFT JOIN detfac ON cabfac.tipooo_c = detfac.tipooo_d AND cabfac.letraa_c = detfac.letraa_d AND "
                     "cabfac.sucurs_c = detfac.sucurs_d AND cabfac.numero_c = detfac.numero_d"
                     " LEFT JOIN totfac ON cabfac.tipooo_c = totfac.tipooo_t AND cabfac.letraa_c = totfac.letraa_t AND "
                     "cabfac.sucurs_c = totfac.sucurs_t AND cabfac.numero_c = totfac.numero_t"
                     " LEFT JOIN ArticulosFac ON detfac.codart_d = ArticulosFac.Codigo"));
    // The option decides whether Seccion means the article's section or the voucher's. This
    // affects the name shown and also the condition on Seccion.SECCIONID further down.
    s(Opcion(QStringLiteral("instSeccionPorArticulo")) ? QStringLiteral(" LEFT JOIN Seccion ON ArticulosFac.seccionid = Seccion.SECCIONID")
                                                      : QStringLiteral(" LEFT JOIN Seccion ON cabfac.seccio_c = Seccion.SECCIONID"));
    // La fila de cuenta corriente del comprobante: la primera (un comprobante en cuotas tiene varias y
    // cada renglón sale una sola vez).
    s(QStringLiteral(" LEFT JOIN CtaCte ctacte ON ctacte.CtaCteId = (SELECT MIN(c1.CtaCteId) FROM CtaCte c1 WHERE c1.TipoComprobanteId = "
                     "cabfac.tipcom_c AND c1.Prefijo = cabfac.sucurs_c AND c1.Nro = cabfac.numero_c AND c1.Letra = cabfac.letraa_c AND "
                     "c1.Fecha = cabfac.fecemi_c)"));
    s(QStringLiteral(" WHERE "));
    // This piece ends in AND, so it must come before the period, which is added in every case. The
    // optional conditions after the period start with AND instead, and so can be left out freely.
    if (Opcion(QStringLiteral("instSoloArticulosPendientes"))) s(QStringLiteral("ArticulosFac.pendiente = 1 AND "));
    s(basLecturasCtaCte::EnPeriodo(QStringLiteral("cabfac.fecemi_c"), c.dteDesde, c.dtehasta));
    // Limits the joined section as well, but only for a user with a section number. That number
    // just switches the condition on; the value compared is the section requested. The next
    // condition looks at the article's own section, which can differ when the join goes by
    // voucher.
    if (c.Seccion != 0 && su.numero > 0) s(QStringLiteral(" AND Seccion.SECCIONID = ?"), {c.Seccion});
    if (c.Seccion != 0) s(QStringLiteral(" AND ArticulosFac.seccionid = ?"), {c.Seccion});
    if (c.Linea != 0) s(QStringLiteral(" AND ArticulosFac.lineaartid = ?"), {c.Linea});
    if (c.Rubroid != 0) s(QStringLiteral(" AND ArticulosFac.rubroartid = ?"), {c.Rubroid});
    const QString grupo = GrupoVentasConsulta(c.tipocomprobante);
    if (!grupo.isEmpty()) s(QStringLiteral(" AND cabfac.tipooo_c IN (%1)").arg(grupo));
    // Asking for one article skips the rule that follows. Otherwise, a user tied to a section gets
    // only lines whose article belongs to the voucher's section; the COALESCE on both sides makes
    // two missing sections count as equal instead of dropping the line.
    if (c.Articulo != 0) s(QStringLiteral(" AND ArticulosFac.articulofacid = ?"), {c.Articulo});
    else if (su.atado()) s(QStringLiteral(" AND COALESCE(ArticulosFac.seccionid, 0) = COALESCE(cabfac.seccio_c, 0)"));
    if (c.Cliente != 0) s(QStringLiteral(" AND Clientes.ClienteId = ?"), {c.Cliente});
    if (c.proveedor != 0) s(QStringLiteral(" AND ArticulosFac.proveedorid = ?"), {c.proveedor});
    if (c.vendedor != 0) s(QStringLiteral(" AND cabfac.codven_c = ?"), {c.vendedor});
    // Goes with the divisor chosen above: the same flag both restricts the vouchers by currency
    // and divides their amounts.
    if (c.SoloDolar) s(QStringLiteral(" AND cabfac.moneda_c = 2"));
    if (c.TransporteId != 0) s(QStringLiteral(" AND cabfac.transporteid_c = ?"), {c.TransporteId});
    // Narrows the list to one voucher. The client is compared even when it is 0, so the caller has
    // to supply it, and the period and the other filters still apply: a voucher dated outside the
    // period is not found.
    if (c.TipoId != 0)
        s(QStringLiteral(" AND cabfac.tipcom_c = ? AND cabfac.sucurs_c = ? AND cabfac.numero_c = ? AND cabfac.codcli_c = ?"),
          {c.TipoId, c.Sucur, c.Nro, c.Cliente});
    s(OrdenVentasConsulta(c.Orden));
    return s;
}

void clsFacturador::ConsultaComprobantes(const ConsultaVentas& c) {
    // Reading, filtering and display share one try, so an error in any of them leaves through the
    // handler at the end with this method's name.
    try {
        Recordset rs = LeerConsulta(SqlConsultaComprobantes(c), QStringLiteral("Consulta de comprobantes"));
        if (rs.IsNothing()) return;   // cancelado: no se imprime nada
        std::function<bool(const Recordset&)> previo;
        // -1 is the yes value for SinIva, and any other number leaves that filter off. Anulados
        // works the other way round: true keeps the voided vouchers, and false is what adds a
        // condition.
        const bool sinIva = c.SinIva == -1, anulados = c.Anulados;
        if (sinIva || !anulados) {
            // Both rules run in memory over aliases of the SELECT. ivains_t may already be signed
            // and divided by the rate, but this does not alter the test, since zero stays zero
            // under both.
            previo = [sinIva, anulados](const Recordset& r) {
                if (sinIva && Importe::Desde(r.Valor(QStringLiteral("ivains_t"))) != Importe()) return false;
                if (!anulados && TextoFila(r, "estado_c") == QLatin1String("B")) return false;
                return true;
            };
            // The filter is set before the rows are counted, and is also handed to
            // MostrarConsulta, which builds its final predicate on top of it.
            rs.SetFilter(previo);
        }
        if (rs.RecordCount() == 0) return SinDatosConsulta();
        MostrarConsulta(rs, previo, c.Filtro, c.Nro, c.blnDetallado, c.dteDesde, c.dtehasta, true);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | ConsultaComprobantes"))
}

void clsFacturador::ConsultaComprobantes(const QDate& dteDesde, const QDate& dtehasta, qint16 Seccion, qint16 Linea,
                                         const QString& tipocomprobante, qint32 Articulo, qint32 Cliente, bool blnDetallado, qint16 TipoId,
                                         qint16 Sucur, qint32 Nro, bool Valoriza, qint16 Filtro, qint16 SinIva, bool Anulados,
                                         qint32 vendedor, qint32 TransporteId, qint32 Rubroid, qint32 proveedor, const QVariant& Orden,
                                         bool SoloDolar) {
    // The positional form serves callers that pass separate arguments. Valoriza changes nothing
    // for sales; amounts are included either way.
    Q_UNUSED(Valoriza);
    // The struct is filled by position, so this list has to follow the field order of
    // ConsultaVentas exactly. Swapping two neighbours of the same type, such as vendedor and
    // TransporteId, would compile and filter by the wrong column.
    ConsultaComprobantes(ConsultaVentas{dteDesde, dtehasta, Seccion, Linea, tipocomprobante, Articulo, Cliente, blnDetallado, TipoId, Sucur,
                                        Nro, Filtro, SinIva, Anulados, vendedor, TransporteId, Rubroid, proveedor, Orden, SoloDolar});
}

Sql clsFacturador::SqlConsultaComprobantesCompras(const QDate& dteDesde, const QDate& dtehasta, qint16 Seccion, qint16 Linea,
                                                  const QString& tipocomprobante, qint32 Articulo, qint32 Cliente, qint16 TipoId, qint16 Sucur,
                                                  qint32 Nro, bool Valoriza) {
    const SeccionUsuarioConsulta su = LeerSeccionUsuarioConsulta();
    // Purchases have no dollar mode, so the divisor is empty. The type column passed here leaves
    // no trace in the text, because no purchase column asks for a sign factor.
    Sql s{QStringLiteral("SELECT ") + SelectConsulta(ColumnasComprasConsulta(Valoriza), QStringLiteral("cabfacp.tipooo_cp"), QString()), {}};
    // Unlike sales, the joins also compare codcli. Two suppliers can issue vouchers with the same
    // type, letter, branch and number, and without that comparison the lines and totals of one
    // would appear under the other.
    s(QStringLiteral(" FROM cabfacp INNER JOIN Clientes ON cabfacp.codcli_cp = Clientes.ClienteId"
                     " LEFT JOIN TiposComprobantes ON cabfacp.tipcom_cp = TiposComprobantes.TipoComprobanteId"
                     " LEFT JOIN detfacp ON cabfacp.tipooo_cp = detfacp.tipooo_dp AND cabfacp.letraa_cp = detfacp.letraa_dp AND "
                     "cabfacp.sucurs_cp = detfacp.sucurs_dp AND cabfacp.numero_cp = detfacp.numero_dp AND cabfacp.codcli_cp = detfacp.codcli_dp"
                     " LEFT JOIN totfacp ON cabfacp.tipooo_cp = totfacp.tipooo_tp AND cabfacp.letraa_cp = totfacp.letraa_tp AND "
                     "cabfacp.sucurs_cp = totfacp.sucurs_tp AND cabfacp.numero_cp = totfacp.numero_tp AND cabfacp.codcli_cp = totfacp.codcli_tp"
                     " LEFT JOIN ArticulosFac ON detfacp.codart_dp = ArticulosFac.Codigo"));
    s(Opcion(QStringLiteral("instSeccionPorArticulo")) ? QStringLiteral(" LEFT JOIN Seccion ON ArticulosFac.seccionid = Seccion.SECCIONID")
                                                      : QStringLiteral(" LEFT JOIN Seccion ON cabfacp.seccio_cp = Seccion.SECCIONID"));
    s(QStringLiteral(" WHERE "))(basLecturasCtaCte::EnPeriodo(QStringLiteral("cabfacp.fecemi_cp"), dteDesde, dtehasta));
    if (Seccion != 0) s(QStringLiteral(" AND ArticulosFac.seccionid = ?"), {Seccion});
    // The user's own section is imposed whether or not one was requested, on both the joined
    // section and the article. A user of section 5 who asks for section 3 gets no rows, because
    // the article would have to belong to both.
    if (su.numero > 0) s(QStringLiteral(" AND Seccion.SECCIONID = ? AND ArticulosFac.seccionid = ?"), {su.numero, su.numero});
    if (Linea != 0) s(QStringLiteral(" AND ArticulosFac.lineaartid = ?"), {Linea});
    const QString grupo = GrupoComprasConsulta(tipocomprobante);
    if (!grupo.isEmpty()) s(QStringLiteral(" AND cabfacp.tipooo_cp IN (%1)").arg(grupo));
    // Same exception as in sales: a specific article lifts the match between the article's section
    // and the voucher's.
    if (Articulo != 0) s(QStringLiteral(" AND ArticulosFac.articulofacid = ?"), {Articulo});
    else if (su.atado()) s(QStringLiteral(" AND COALESCE(ArticulosFac.seccionid, 0) = COALESCE(cabfacp.seccio_cp, 0)"));
    if (Cliente != 0) s(QStringLiteral(" AND Clientes.ClienteId = ?"), {Cliente});
    // Here too the client takes part in the match even when it is 0, so a single purchase has to
    // come with its supplier.
    if (TipoId != 0)
        s(QStringLiteral(" AND cabfacp.tipcom_cp = ? AND cabfacp.sucurs_cp = ? AND cabfacp.numero_cp = ? AND cabfacp.codcli_cp = ?"),
          {TipoId, Sucur, Nro, Cliente});
    // The order is fixed, and the aliases Comprobante, Condicion and Nro come from the purchase
    // column table.
    s(QStringLiteral(" ORDER BY Comprobante, Condicion, cabfacp.fecemi_cp, Nro"));
    return s;
}

void clsFacturador::ConsultaComprobantesCompras(const QDate& dteDesde, const QDate& dtehasta, qint16 Seccion, qint16 Linea,
                                                const QString& tipocomprobante, qint32 Articulo, qint32 Cliente, bool blnDetallado,
                                                qint16 TipoId, qint16 Sucur, qint32 Nro, bool Valoriza, qint16 Filtro) {
    try {
        Recordset rs = LeerConsulta(
            SqlConsultaComprobantesCompras(dteDesde, dtehasta, Seccion, Linea, tipocomprobante, Articulo, Cliente, TipoId, Sucur, Nro, Valoriza),
            QStringLiteral("Consulta de comprobantes de compra"));
        if (rs.IsNothing()) return;
        // No row filter is set for purchases before this count, so voided vouchers remain in the
        // list, with quantity 0 and condition 'Comp. Cancelado'.
        if (rs.RecordCount() == 0) return SinDatosConsulta();
        // The empty filter leaves only the account conditions to apply, and the final false keeps
        // the order question from being asked, so the rows stay in the SQL order.
        MostrarConsulta(rs, {}, Filtro, Nro, blnDetallado, dteDesde, dtehasta, false);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | ConsultaComprobantesCompras"))
}

void clsFacturador::ConsultaVentasFuturo(const QDate& dteDesde, const QDate& dtehasta, qint16 Seccion, qint16 Linea,
                                         const QString& tipocomprobante, qint32 Articulo, qint32 Cliente, bool blnDetallado, qint16 TipoId,
                                         qint16 Sucur, qint32 Nro, bool Valoriza, qint16 Filtro) {
    // These parameters are accepted and ignored. Only the two dates, section, line, article and
    // client shape this query.
    Q_UNUSED(tipocomprobante);
    Q_UNUSED(blnDetallado);
    Q_UNUSED(TipoId);
    Q_UNUSED(Sucur);
    Q_UNUSED(Nro);
    Q_UNUSED(Valoriza);
    Q_UNUSED(Filtro);
    try {
        // Asked before the query is built because the answer decides which voucher types it reads.
        // With a yes, NC lines come in with negative quantity and total, so a sale of 5 units and
        // a credit of 2 add up to 3.
        const bool notas = Dialogos::Mensaje(QStringLiteral("Incluye notas de credito?"), Dialogos::Pregunta + Dialogos::SiNo) == Dialogos::RespSi;
        basFunciones::CargarConfigUsuario();
        // The section is compared even when it is 0, so there is no "all sections" here as there
        // is in the other queries. Its value opens the list because its ? is the first in the
        // text. The inner joins leave out vouchers without lines and lines whose article is not
        // found.
        Sql s{QStringLiteral("SELECT Clientes.NroCtaCte AS NroCtaCte, Clientes.Nombre AS Nombre, cabfac.fecemi_c AS fecemi_c, "
                             "cabfac.fecvto_c AS fecvto_c, cabfac.numero_c AS numero_c, ArticulosFac.Codigo AS Codigo, "
                             "ArticulosFac.Nombre AS Articulo, CASE WHEN detfac.tipooo_d = 'NC' THEN -detfac.cantid_d ELSE detfac.cantid_d END "
                             "AS cantid_d, CASE WHEN detfac.tipooo_d = 'NC' THEN -detfac.totall_d ELSE detfac.totall_d END AS totall_d"
                             " FROM cabfac INNER JOIN detfac ON cabfac.tipooo_c = detfac.tipooo_d AND cabfac.letraa_c = detfac.letraa_d AND "
                             "cabfac.sucurs_c = detfac.sucurs_d AND cabfac.numero_c = detfac.numero_d"
                             " INNER JOIN ArticulosFac ON detfac.codart_d = ArticulosFac.Codigo"
                             " INNER JOIN Clientes ON cabfac.codcli_c = Clientes.ClienteId"
                             " WHERE ArticulosFac.seccionid = ? AND "),
              {Seccion}};
        // Here the two dates are not the ends of one period: dteDesde is the last issue day
        // accepted, that day included.
        s(basLecturasCtaCte::Fecha(QStringLiteral("cabfac.fecemi_c"), basLecturasCtaCte::Comparacion::HastaInclusive, dteDesde));
        // The same date is passed as start and end, so only vouchers due on that day qualify. With
        // dteDesde on day 10 and dtehasta on day 30, one issued on day 10 and due on day 30 is
        // listed; one issued on day 11 or due on day 29 is not.
        s(QStringLiteral(" AND "))(basLecturasCtaCte::EnPeriodo(QStringLiteral("cabfac.fecvto_c"), dtehasta, dtehasta));
        s(QStringLiteral(" AND COALESCE(cabfac.estado_c, '') <> 'B' AND cabfac.tipooo_c IN (%1)")
              .arg(notas ? QStringLiteral("'NC','FC'") : QStringLiteral("'FC'")));
        if (Linea != 0) s(QStringLiteral(" AND ArticulosFac.lineaartid = ?"), {Linea});
        if (Articulo != 0) s(QStringLiteral(" AND ArticulosFac.articulofacid = ?"), {Articulo});
        if (Cliente != 0) s(QStringLiteral(" AND Clientes.ClienteId = ?"), {Cliente});
        // The numbers are positions in the SELECT: account, issue date and voucher number.
        // Inserting or moving a column above changes the order without any error.
        s(QStringLiteral(" ORDER BY 1, 3, 5"));
        // Read directly, with no progress window, so there is no cancelled case to tell apart from
        // an empty result.
        Recordset rs = GetRs(s.texto, s.valores);
        if (rs.RecordCount() == 0) return SinDatosConsulta();
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("fldinicio1"), Formato::Fecha(dteDesde));
        srv.AgregarDatosReporte(QStringLiteral("fldfin1"), Formato::Fecha(dtehasta));
        srv.ShowReportRS(597, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | ConsultaVentasFuturo"))
}

// Registers three commands, each with its prompts and a handler that reads the answers by index.
// Prompt order and indices must stay in step: a prompt inserted in the middle shifts all later
// answers, and many would still convert to the expected type.
ERP_REGISTRAR {
    const auto e = [](const char* p) { return Palabras::Entero(QString::fromUtf8(p)); };
    const auto f = [](const char* p) { return Palabras::Fecha(QString::fromUtf8(p)); };
    Palabras::Registrar(
        QStringLiteral("CONSULTA_COMPROBANTES"), QStringLiteral("mnuHerramientas"),
        {f("Desde"), f("Hasta"), e("Sección (0 = todas)"), e("Línea (0 = todas)"),
         Palabras::Texto(QStringLiteral("Tipos (0 todos, 1 facturas, 2 notas de crédito, 3 notas de débito, 8 fiscales, 12 fiscales y movimientos)")),
         e("Artículo (código, 0 = todos)"), e("Cliente (cuenta, 0 = todos)"), Palabras::SiNo(QStringLiteral("¿Detallado?")),
         e("Tipo de comprobante de uno solo (0 = la lista)"), Palabras::Entero(QStringLiteral("Punto de venta de uno solo"), 0, Palabras::PuntoVentaMaximo),
         Palabras::NumeroComprobante(QStringLiteral("Número de uno solo (0 = la lista)")),
         e("Cuentas (1 = menores que 6000 sin contado, 2 = desde 6000, 0 = todas)"), Palabras::SiNo(QStringLiteral("¿Solo comprobantes sin IVA?")),
         Palabras::SiNo(QStringLiteral("¿Incluye anulados?")), e("Vendedor (0 = todos)"), e("Transporte (0 = todos)"), e("Rubro (0 = todos)"),
         e("Proveedor del artículo (cuenta, 0 = todos)"), e("Orden (1 a 4, 0 = por comprobante)"), Palabras::SiNo(QStringLiteral("¿Solo dólares?"))},
        [](const Palabras::Respuestas& r) {
            // Answers 5, 6 and 17 are visible codes and accounts, turned into internal ids before
            // the query starts; an unknown one throws and nothing is read. The yes/no answer 12
            // becomes -1 or 0, the form SinIva is tested in. The literal false fills Valoriza,
            // which sales ignore.
            clsFacturador().ConsultaComprobantes(r.Fecha(0), r.Fecha(1), r.Entero16(2), r.Entero16(3), r.Texto(4),
                                                 Palabras::ComoInt(clsFacturador::ArticuloPorCodigo(r.Entero(5)), QStringLiteral("El artículo")),
                                                 Palabras::ComoInt(clsFacturador::ClientePorCuenta(r.Entero(6)), QStringLiteral("El cliente")), r.SiNo(7), r.Entero16(8), r.Entero16(9), r.EnteroInt(10),
                                                 false, r.Entero16(11), r.SiNo(12) ? qint16(-1) : qint16(0), r.SiNo(13),
                                                 r.EnteroInt(14), r.EnteroInt(15), r.EnteroInt(16), Palabras::ComoInt(clsFacturador::ClientePorCuenta(r.Entero(17)), QStringLiteral("El cliente")),
                                                 r.Entero(18), r.SiNo(19));
        },
        {QStringLiteral("Ordena por cliente? (si la instalación ordena por cliente)")});
    Palabras::Registrar(
        QStringLiteral("CONSULTA_COMPRAS"), QStringLiteral("mnuHerramientas"),
        {f("Desde"), f("Hasta"), e("Sección (0 = todas)"), e("Línea (0 = todas)"),
         Palabras::Texto(QStringLiteral("Tipos (0 todos, 1 facturas, 2 notas de crédito, 4 remitos de entrada, 8 fiscales)")),
         e("Artículo (código, 0 = todos)"), e("Proveedor (cuenta, 0 = todos)"), Palabras::SiNo(QStringLiteral("¿Detallado?")),
         e("Tipo de comprobante de uno solo (0 = la lista)"), Palabras::Entero(QStringLiteral("Punto de venta de uno solo"), 0, Palabras::PuntoVentaMaximo),
         Palabras::NumeroComprobante(QStringLiteral("Número de uno solo (0 = la lista)")), Palabras::SiNo(QStringLiteral("¿Con importes?")), e("Cuentas (1 = menores que 6000 sin contado, 2 = desde 6000, 0 = todas)")},
        [](const Palabras::Respuestas& r) {
            // Answer 11 is Valoriza: a no lists the purchases with the amount columns that depend
            // on it at 0. The supplier account of answer 6 is resolved as a client and fills the
            // Cliente parameter.
            clsFacturador().ConsultaComprobantesCompras(r.Fecha(0), r.Fecha(1), r.Entero16(2), r.Entero16(3), r.Texto(4),
                                                        Palabras::ComoInt(clsFacturador::ArticuloPorCodigo(r.Entero(5)), QStringLiteral("El artículo")),
                                                        Palabras::ComoInt(clsFacturador::ClientePorCuenta(r.Entero(6)), QStringLiteral("El cliente")), r.SiNo(7), r.Entero16(8),
                                                        r.Entero16(9), r.EnteroInt(10), r.SiNo(11), r.Entero16(12));
        });
    Palabras::Registrar(QStringLiteral("VENTAS_FUTURO"), QStringLiteral("mnuHerramientas"),
                        {f("Emitidas hasta"), f("Que vencen el"), e("Sección"), e("Línea (0 = todas)"), e("Artículo (código, 0 = todos)"),
                         e("Cliente (cuenta, 0 = todos)")},
                        [](const Palabras::Respuestas& r) {
                            // Only six answers are asked for, so article and client sit at 4 and 5
                            // here instead of 5 and 6. The empty text, zeros and false values fill
                            // parameters that the method ignores.
                            clsFacturador().ConsultaVentasFuturo(r.Fecha(0), r.Fecha(1), r.Entero16(2), r.Entero16(3), QString(),
                                                                 Palabras::ComoInt(clsFacturador::ArticuloPorCodigo(r.Entero(4)), QStringLiteral("El artículo")),
                                                                 Palabras::ComoInt(clsFacturador::ClientePorCuenta(r.Entero(5)), QStringLiteral("El cliente")), false, 0, 0, 0, false, 0);
                        },
                        {QStringLiteral("Incluye notas de credito?")});
}

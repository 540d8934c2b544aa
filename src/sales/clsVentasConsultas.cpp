// clsVentasImpresion: las consultas sobre los comprobantes de facturación del módulo anterior de
// ventas: la consulta de comprobantes (510 la lista, 512 uno solo), la salida de productos (760
// agrupada por cuenta de ventas, 418 renglón por renglón), el resumen de cobranza de las facturas en
// cuenta corriente (4211) y las notas de crédito por motivo (953). Solo leen; todo valor va ligado y
// las listas de vendedores se leen a números. Las notas de crédito restan en todo importe y cantidad.
//
// Las columnas de la base compañera (la segunda base de la empresa) y las del resumen de cobranza
// que los diseños 510 y 4211 comparten con la facturación llevan en el diseño la marca
// tag="columna:<Nombre>": se muestran (y la sección crece para ellas) solo cuando los datos traen
// esa columna.
#include "accounts/basLecturasCtaCte.h"
#include "clients/basListaIds.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/basGeneral.h"
#include "invoicing/clsFacturador.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/clsSistema.h"
#include "reports/clsReportServer.h"
#include "reports/rptReporte.h"
#include "sales/clsVentasImpresion.h"

using basLecturasCtaCte::Sql;

namespace {

// ---- signos y textos comunes

// El factor de las notas de crédito (restan) sobre una columna de la cabecera.
const QString ConsultasVentasSigno = QStringLiteral("(CASE WHEN cabfac.tipooo_c = 'NC' THEN -1 ELSE 1 END)");
// COALESCE turns a null state into '', so the test gives true or false and can be negated. With a
// bare comparison, NOT over a null state would be unknown and WHERE would drop those vouchers. NOT
// binds looser than the equals sign, so callers can put it in front without parentheses.
const QString ConsultasVentasAnulado = QStringLiteral("COALESCE(cabfac.estado_c, '') = 'B'");

// The parentheses make the sign reach the whole expression: for "a + b" on a credit note the
// result is -1 * (a + b), not -a + b. A line of 100 counts as -100 on an 'NC' and as 100 on other
// types.
QString ConsultasVentasFirmado(const QString& expresion) { return QStringLiteral("%1 * (%2)").arg(ConsultasVentasSigno, expresion); }

// Los renglones, los totales y el artículo de cada comprobante.
const QString ConsultasVentasRenglones =
    QStringLiteral(" LEFT JOIN detfac ON cabfac.tipooo_c = detfac.tipooo_d AND cabfac.letraa_c = detfac.letraa_d AND "
                   "cabfac.sucurs_c = detfac.sucurs_d AND cabfac.numero_c = detfac.numero_d");
// The four columns together identify a voucher; with one missing, totals of other vouchers would
// join in. The LEFT JOIN keeps a header that has no totals row, and for that reason the queries
// wrap these columns in COALESCE.
const QString ConsultasVentasTotales =
    QStringLiteral(" LEFT JOIN totfac ON cabfac.tipooo_c = totfac.tipooo_t AND cabfac.letraa_c = totfac.letraa_t AND "
                   "cabfac.sucurs_c = totfac.sucurs_t AND cabfac.numero_c = totfac.numero_t");

// El comprobante como "A 0033-00000012".
QString ConsultasVentasNumero() {
    // Returns an expression without an alias, so the caller adds its own. It uses columns of
    // cabfac, which has to be in the FROM of the query.
    return QStringLiteral("cabfac.letraa_c || ' ' || %1 || '-' || %2")
        .arg(basConexiones::Relleno(QStringLiteral("cabfac.sucurs_c"), 4), basConexiones::Relleno(QStringLiteral("cabfac.numero_c"), 8));
}

// Los tipos de comprobante de cada selector de la consulta; otro texto, todos.
QString ConsultasVentasTipos(const QString& selector) {
    // The lists are literals of this table, so the caller can place them in the SQL text without
    // binding. A selector that is not a key, such as "0" or an empty text, returns an empty string
    // and the caller then adds no type condition. Selector "8" stands for three types at once.
    static const QHash<QString, QString> tipos{
        {QStringLiteral("1"), QStringLiteral("'FC'")}, {QStringLiteral("2"), QStringLiteral("'NC'")},
        {QStringLiteral("3"), QStringLiteral("'ND'")}, {QStringLiteral("4"), QStringLiteral("'RE'")},
        {QStringLiteral("5"), QStringLiteral("'RS'")}, {QStringLiteral("6"), QStringLiteral("'PS'")},
        {QStringLiteral("7"), QStringLiteral("'PE'")}, {QStringLiteral("8"), QStringLiteral("'FC','NC','ND'")},
    };
    return tipos.value(selector.trimmed());
}

// ¿El usuario de la sesión está en la lista de usuarios (ids separados por comas) de la opción?
bool ConsultasVentasUsuarioDeOpcion(const QString& opcion) {
    for (const QString& u : ValorOpcion(opcion, QStringLiteral("Usuario")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // A text that is not a number converts to 0, so the ok flag is needed to stop such an
        // entry from matching a UsuarioId of 0. With "3, x, 12" the user 12 is found: the spaces
        // are trimmed and the "x" is passed over.
        if (u.trimmed().toLongLong(&ok) == Sistema().UsuarioId && ok) return true;
    }
    return false;
}

// Un número de la opción por su clave, o el de siempre.
qint64 ConsultasVentasValor(const QString& opcion, const QString& clave, qint64 omision) {
    bool ok = false;
    const qint64 v = ValorOpcion(opcion, clave).trimmed().toLongLong(&ok);
    // The default replaces a missing or unreadable value, not a zero: a stored "0" is returned as
    // 0.
    return ok ? v : omision;
}

// La base compañera de la consulta: la que nombra InstConsultaSegundaBase o la de la empresa.
QString ConsultasVentasSegundaBase() {
    // The name is trimmed and lowered before use; a blank option falls back to the companion base
    // that basLecturasCtaCte gives.
    const QString v = ValorOpcion(QStringLiteral("InstConsultaSegundaBase")).trimmed().toLower();
    return v.isEmpty() ? basLecturasCtaCte::BaseCompanera(false) : v;
}

// Lee en la ventana de progreso; un recordset sin abrir si el usuario canceló.
Recordset ConsultasVentasLeer(const Sql& s, const QString& titulo) {
    // The lambda fills rs by reference while the progress window runs. The callers tell two cases
    // apart: IsNothing means cancelled and they leave in silence, while an open recordset with no
    // rows gets a message. They have to ask in that order, before using RecordCount.
    Recordset rs;
    const bool completo = Progreso::Correr(titulo, [&](Progreso& p) {
        p.Texto(QStringLiteral("Leyendo los comprobantes..."));
        rs = p.Leer(s.texto, s.valores);
    });
    // On a cancel, whatever rs holds is dropped, so a listing cannot be printed from a reading
    // that was cut short.
    return completo ? rs : Recordset();
}

// Returns void, which lets the callers, also void, write the message and the exit in a single
// return statement.
void ConsultasVentasSinRegistros() { Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Informacion); }

// La lista de vendedores "(1, 4)" como condición ligada; vacía (o "()") no filtra.
void ConsultasVentasVendedores(Sql& s, const QString& columna, const QString& lista) {
    QString t = lista.trimmed();
    // Each parenthesis is removed on its own, so "(1, 4)", "1, 4" and "(1, 4" all reach the reader
    // as "1, 4". An empty text and "()" both end as an empty list.
    if (t.startsWith(QLatin1Char('('))) t.remove(0, 1);
    if (t.endsWith(QLatin1Char(')'))) t.chop(1);
    const QList<qint64> ids = basListaIds::Leer(t, QStringLiteral("La lista de vendedores tiene que ser de números separados por comas"));
    // Leaving before the condition is built keeps the query without a vendor filter; an empty list
    // stands for all vendors, not for none.
    if (ids.isEmpty()) return;
    const basListaIds::Condicion c = basListaIds::En(columna, ids);
    // Text and values are added in one call, which keeps the bound values in the order of their
    // question marks.
    s(QStringLiteral(" AND ") + c.sql, c.valores);
}

// ---- la consulta de comprobantes

Sql ConsultasVentasComprobantes(const QDate& dteDesde, const QDate& dtehasta, qint64 Seccion, qint64 Linea, const QString& tipocomprobante,
                                qint64 Articulo, qint64 Cliente, qint64 TipoId, qint64 Sucur, qint64 Nro, bool SinIva, qint64 VendedorId) {
    // The user's configuration is loaded before option 43 is read from it.
    basFunciones::CargarConfigUsuario();
    // Anything but "0" ties the articles to the section of the voucher, an empty option included.
    // The tie is applied further down, and only when no article was asked for.
    const bool atadoSeccion = basFunciones::OpcionUsuario(43).trimmed() != QLatin1String("0");
    // True when the voucher carries no VAT in its totals, and also when it has no totals row,
    // since COALESCE turns that null into 0.
    const QString sinIvaT = QStringLiteral("COALESCE(totfac.ivains_t, 0) = 0");
    // A sum without parentheses of its own; where it is subtracted, the surrounding text has to
    // supply them.
    const QString ivaRenglon = QStringLiteral("COALESCE(detfac.tiva21_d, 0) + COALESCE(detfac.tiva10_d, 0)");
    // Gives 0 for a cancelled voucher and for a null column. It is used for kilos and quantity, so
    // cancelled lines stay in the list without adding to either.
    const auto activo = [](const QString& e) { return QStringLiteral("CASE WHEN %1 THEN 0 ELSE COALESCE(%2, 0) END").arg(ConsultasVentasAnulado, e); };
    // When the totals show no VAT, the VAT stored in the line is taken off its total. A line of
    // 121 with 21 of VAT gives 100 if ivains_t is 0 and 121 if ivains_t is 21. The IVADEt column
    // uses the same test and shows 0 in the first case.
    const QString totArt = QStringLiteral("CASE WHEN %1 THEN COALESCE(detfac.totall_d, 0) - (%2) ELSE COALESCE(detfac.totall_d, 0) END")
                               .arg(sinIvaT, ivaRenglon);
    // One row per detail line, so the columns taken from totfac repeat on each line of a voucher
    // and would be counted several times if summed over rows. The aliases are a contract: the
    // filters of ConsultaComprobantes read NroCtaCte and Condicion by name, and the ordering at
    // the end uses Comprobante, Condicion and Nro.
    QStringList cols{
        QStringLiteral("CASE WHEN %1 THEN 'Comp. Cancelado' WHEN cabfac.formaa_c = 1 THEN 'Contado' WHEN cabfac.formaa_c = 2 THEN "
                       "'Cuenta Corriente' ELSE 'Comp. Cancelado' END AS Condicion")
            .arg(ConsultasVentasAnulado),
        QStringLiteral("Seccion.Nombre AS Seccion"),
        QStringLiteral("TiposComprobantes.Nombre AS Comprobante"),
        QStringLiteral("cabfac.tipooo_c || ' ' || cabfac.letraa_c || ' ' || CAST(cabfac.sucurs_c AS VARCHAR(12)) || '-' || "
                       "CAST(cabfac.numero_c AS VARCHAR(12)) AS Nro"),
        QStringLiteral("cabfac.fecemi_c AS Fecha"),
        QStringLiteral("Clientes.NroCtaCte"),
        QStringLiteral("Clientes.Nombre AS Cliente"),
        // La columna que suma la lista es la del renglón; el total del comprobante va aparte.
        ConsultasVentasFirmado(QStringLiteral("COALESCE(detfac.totall_d, 0)")) + QStringLiteral(" AS Total"),
        ConsultasVentasFirmado(QStringLiteral("COALESCE(totfac.totall_t, 0)")) + QStringLiteral(" AS TotalComprobante"),
        QStringLiteral("ArticulosFac.Codigo"),
        ConsultasVentasFirmado(QStringLiteral("COALESCE(detfac.tgravad_d, 0) + COALESCE(detfac.texento_d, 0)")) + QStringLiteral(" AS tgravad_d"),
        ConsultasVentasFirmado(QStringLiteral("COALESCE(detfac.texento_d, 0)")) + QStringLiteral(" AS texento_d"),
        ConsultasVentasFirmado(QStringLiteral("CASE WHEN %1 THEN 0 ELSE %2 END").arg(sinIvaT, ivaRenglon)) + QStringLiteral(" AS IVADEt"),
        QStringLiteral("ArticulosFac.Nombre AS Articulo"),
        ConsultasVentasFirmado(QStringLiteral("COALESCE(detfac.prebas_d, 0) * COALESCE(detfac.cantid_d, 0)")) + QStringLiteral(" AS costo"),
        ConsultasVentasFirmado(activo(QStringLiteral("detfac.marca1_d"))) + QStringLiteral(" AS Kilos"),
        ConsultasVentasFirmado(activo(QStringLiteral("detfac.cantid_d"))) + QStringLiteral(" AS Cantidad"),
        QStringLiteral("detfac.precde_d AS Precio"),
        ConsultasVentasFirmado(totArt) + QStringLiteral(" AS TotArt"),
        ConsultasVentasFirmado(QStringLiteral("COALESCE(totfac.gravad_t, 0)")) + QStringLiteral(" AS gravad_t"),
        ConsultasVentasFirmado(QStringLiteral("COALESCE(totfac.exento_t, 0)")) + QStringLiteral(" AS exento_t"),
        ConsultasVentasFirmado(QStringLiteral("COALESCE(totfac.percep_t, 0)")) + QStringLiteral(" AS percep_t"),
        ConsultasVentasFirmado(QStringLiteral("COALESCE(totfac.ivains_t, 0)")) + QStringLiteral(" AS ivains_t"),
        ConsultasVentasFirmado(QStringLiteral("COALESCE(totfac.totall_t, 0)")) + QStringLiteral(" AS totall_t"),
        QStringLiteral("cabfac.fecemi_c"),
        QStringLiteral("detfac.subnum_d"),
    };
    // La fila de cuenta corriente del mismo comprobante en la segunda base de la empresa (la primera,
    // si tiene cuotas): solo si la base existe; si no, sus columnas van en 0.
    QString segunda;
    // With the option off the five extra columns are not selected at all, and
    // ConsultasVentasColumnasMarcadas hides the controls tagged with them. With the option on they
    // are present even if the base is missing, with 0 as the amount from that base.
    if (Opcion(QStringLiteral("InstConsultaSegundaBase"))) {
        const QString base = ConsultasVentasSegundaBase();
        const bool existe = basConexiones::ExisteBase(base);
        // The literal 0 takes the place of the cc2 column when the base does not exist, because
        // the join that defines cc2 is then left out as well.
        const QString importe = existe ? QStringLiteral("COALESCE(cc2.Importe, 0)") : QStringLiteral("0");
        if (existe) {
            // La parte de la otra base es la del mismo número de cuenta (sus ids no son los de acá).
            const QString ctacte = basLecturasCtaCte::TablaCompanera(base, QStringLiteral("CtaCte"));
            const QString clientes = basLecturasCtaCte::TablaCompanera(base, QStringLiteral("Clientes"));
            // MIN picks a single current account row, so a voucher with several instalments does
            // not multiply its detail lines. When nothing matches, MIN is null, the LEFT JOIN
            // finds no row and COALESCE gives 0. The text uses Clientes and cabfac, so it has to
            // come after both in the FROM.
            segunda = QStringLiteral(" LEFT JOIN %1 cc2 ON cc2.CtaCteId = (SELECT MIN(c2.CtaCteId) FROM %1 c2 INNER JOIN %2 p2 ON "
                                     "c2.ClienteId = p2.ClienteId WHERE c2.Letra = cabfac.letraa_c AND c2.Prefijo = cabfac.sucurs_c AND "
                                     "c2.Nro = cabfac.numero_c AND p2.NroCtaCte = Clientes.NroCtaCte)")
                          .arg(ctacte, clientes);
        }
        const QString kilos = QStringLiteral("COALESCE(detfac.marca1_d, 0)"), pre2 = QStringLiteral("COALESCE(detfac.marca2_d, 0)");
        // For an invoice of 200 with 50 in the other base, TotG is 250. For a line of 80 with 10
        // kilos and a Pre2 of 3, totW is 30 and TotGA is 110.
        cols << importe + QStringLiteral(" AS Importe")
             << QStringLiteral("%1 + %2 AS TotG").arg(importe, ConsultasVentasFirmado(QStringLiteral("COALESCE(totfac.totall_t, 0)")))
             << pre2 + QStringLiteral(" AS Pre2") << QStringLiteral("%1 * %2 AS totW").arg(kilos, pre2)
             << QStringLiteral("%1 + %2 * %3 AS TotGA").arg(ConsultasVentasFirmado(QStringLiteral("COALESCE(detfac.totall_d, 0)")), kilos, pre2);
    }
    // From here the statement grows by calls on s, each adding text and the values for its
    // question marks. Clauses and values have to be added in the order in which SQL reads them.
    Sql s{QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")), {}};
    // The INNER JOIN leaves out a voucher whose customer does not exist; an unknown voucher type
    // stays in, with its name null.
    s(QStringLiteral(" FROM cabfac INNER JOIN Clientes ON cabfac.codcli_c = Clientes.ClienteId"
                     " LEFT JOIN TiposComprobantes ON cabfac.tipcom_c = TiposComprobantes.TipoComprobanteId"));
    // The detail lines are joined first because the article join that follows depends on detfac,
    // and the section join depends on the article.
    s(ConsultasVentasRenglones)(ConsultasVentasTotales);
    s(QStringLiteral(" LEFT JOIN ArticulosFac ON detfac.codart_d = ArticulosFac.Codigo"
                     " LEFT JOIN Seccion ON ArticulosFac.seccionid = Seccion.Seccionid"));
    // Empty when the option is off or the base is missing, in which case nothing is added.
    s(segunda);
    s(QStringLiteral(" WHERE "));
    // Both conditions are needed: the option is on and the session user is in its list. Those
    // users see just the lines whose article has pendiente = 1. The text ends in AND because the
    // period condition follows it.
    if (Opcion(QStringLiteral("InstConsultaPendientesUsuario")) && ConsultasVentasUsuarioDeOpcion(QStringLiteral("InstConsultaPendientesUsuario")))
        s(QStringLiteral("ArticulosFac.pendiente = 1 AND "));
    // The period condition is added in all cases, so each filter below can begin with AND. It also
    // applies when a single voucher is requested: with a date outside the period, the voucher is
    // not found.
    s(basLecturasCtaCte::EnPeriodo(QStringLiteral("cabfac.fecemi_c"), dteDesde, dtehasta));
    // Zero means no filter. When a section is given, lines without an article or without a section
    // drop out, since the null from the LEFT JOIN does not equal the bound value.
    if (Seccion != 0) s(QStringLiteral(" AND Seccion.Seccionid = ?"), {Seccion});
    if (Linea != 0) s(QStringLiteral(" AND ArticulosFac.lineaartid = ?"), {Linea});
    const QString tipos = ConsultasVentasTipos(tipocomprobante);
    // The list goes in as text, not bound, because it comes from the fixed table of
    // ConsultasVentasTipos.
    if (!tipos.isEmpty()) s(QStringLiteral(" AND cabfac.tipooo_c IN (%1)").arg(tipos));
    if (VendedorId != 0) s(QStringLiteral(" AND cabfac.codven_c = ?"), {VendedorId});
    // A requested article is shown whatever its section. Otherwise the tie compares the two
    // sections with nulls read as 0, so an article without a section goes with a voucher that has
    // none.
    if (Articulo != 0) s(QStringLiteral(" AND ArticulosFac.ArticuloFacId = ?"), {Articulo});
    else if (atadoSeccion) s(QStringLiteral(" AND COALESCE(ArticulosFac.seccionid, 0) = COALESCE(cabfac.seccio_c, 0)"));
    if (Cliente != 0) s(QStringLiteral(" AND Clientes.ClienteId = ?"), {Cliente});
    // A single voucher is matched by type, point of sale, number and customer together, so the
    // caller has to give the customer as well. The letter is not part of the match.
    if (TipoId != 0)
        s(QStringLiteral(" AND cabfac.tipcom_c = ? AND cabfac.sucurs_c = ? AND cabfac.numero_c = ? AND cabfac.codcli_c = ?"),
          {TipoId, Sucur, Nro, Cliente});
    if (SinIva) s(QStringLiteral(" AND COALESCE(totfac.ivains_t, 0) = 0"));
    // The option changes two things at once: it leaves out types 'RS' and 'RE', and it orders by
    // article instead of by voucher type and condition. This has to stay the last piece added,
    // since no condition can follow ORDER BY.
    if (Opcion(QStringLiteral("InstConsultaSinRemitos"))) {
        s(QStringLiteral(" AND cabfac.tipooo_c NOT IN ('RS', 'RE') ORDER BY ArticulosFac.Codigo, cabfac.fecemi_c, cabfac.numero_c, detfac.subnum_d"));
    } else {
        s(QStringLiteral(" ORDER BY Comprobante, Condicion, cabfac.fecemi_c, Nro, detfac.subnum_d"));
    }
    return s;
}

// ---- la salida de productos

// Las cuentas de los clientes, cuando se pide un rango (desde distinto de 0).
void ConsultasVentasCuentas(Sql& s, qint64 LngDesde, qint64 LngHasta) {
    // The upper limit is taken as given: 100 to 200 includes both ends, while 100 to 0 matches no
    // account. With a lower limit of 0 the upper one is ignored.
    if (LngDesde != 0) s(QStringLiteral(" AND Clientes.NroCtaCte BETWEEN ? AND ?"), {LngDesde, LngHasta});
}

// La cuenta de los renglones del asiento de una liquidación de granos que la salida de productos no
// lista (el IVA de la liquidación): el valor de InstSalidaProductosCuentaIva, o la 885.
qint64 ConsultasVentasCuentaIvaCereal() {
    const QString opcion = QStringLiteral("InstSalidaProductosCuentaIva");
    const QString v = ValorOpcion(opcion).trimmed();
    // A blank option gives the default, but a text that is not a number stops the listing with an
    // error. ConsultasVentasValor would have returned its default in both cases.
    if (v.isEmpty()) return 885;
    bool ok = false;
    const qint64 cuenta = v.toLongLong(&ok);
    if (!ok) throw ErrorErp(Err::Negocio, QStringLiteral("La cuenta de IVA de las liquidaciones de granos no es un número: ") + v);
    return cuenta;
}

// La mitad de granos de la salida agrupada: las liquidaciones de tipo 8 unidas a los renglones de su
// asiento con Haber (salvo los de la cuenta del IVA), por la fecha del asiento. La cuenta del renglón
// y la de arriba son el rubro y la línea; el artículo es la especie; la cantidad y los kilos, los de
// la liquidación; el importe, su bruto; el IVA, el bruto al 10,5 %; el total, lo que se paga.
Sql ConsultasVentasSalidaCereal(const QDate& dteDesde, const QDate& dtehasta, qint64 LngDesde, qint64 LngHasta) {
    // This select is the second half of a UNION ALL, so its fifteen columns must keep the order
    // and compatible types of the grouped select in ConsultasVentasSalida. Impuesto, ImporteCom
    // and Renglon have no source here and go as 0 to hold their places. A gross amount of 1000
    // gives 105 in the iva column. The VAT account is the first bound value because its question
    // mark comes before the period and the account range.
    Sql s{QStringLiteral("SELECT COALESCE(Arriba.Nombre, '') AS Linea, COALESCE(Cuenta.Nombre, '') AS Rubro, lq.onccaespecieid AS Codigo, "
                         "Especie.Nombre AS Articulo, Clientes.Nombre AS Cliente, COALESCE(lq.kilos, 0) AS Cantidad, COALESCE(lq.kilos, 0) AS Kilos, "
                         "COALESCE(lq.ImporteBruto, 0) AS Importe, 0 AS Impuesto, COALESCE(lq.ImporteBruto, 0) * 0.105 AS iva, "
                         "COALESCE(lq.ImporteAPagar, 0) AS total, 0 AS ImporteCom, asi.Fecha AS Fecha, lq.Nro AS Numero, 0 AS Renglon"
                         " FROM LiquidacionesCereal lq INNER JOIN Asientos asi ON asi.NroAsiento = lq.NroAsiento"
                         " INNER JOIN Clientes ON lq.mandanteid = Clientes.ClienteId"
                         " LEFT JOIN ONCCAEspecies Especie ON Especie.ONCCAEspecieId = lq.onccaespecieid"
                         " LEFT JOIN PlanCuentas Cuenta ON asi.CuentaContableId = Cuenta.CuentaContableId"
                         " LEFT JOIN PlanCuentas Arriba ON Cuenta.Imputa = Arriba.Codigo"
                         " WHERE lq.TipoMovimientoId = 8 AND COALESCE(asi.Haber, 0) <> 0 AND COALESCE(asi.CuentaContableId, 0) <> ? AND "),
          {ConsultasVentasCuentaIvaCereal()}};
    // The date is that of the accounting entry, the same one shown in the Fecha column.
    s(basLecturasCtaCte::EnPeriodo(QStringLiteral("asi.Fecha"), dteDesde, dtehasta));
    ConsultasVentasCuentas(s, LngDesde, LngHasta);
    return s;
}

// Builds one of two selects. The grouped one takes types FC, NC, ND and LP that are not cancelled,
// with signed amounts, and adds the grain settlements. The other lists the lines of invoices, type
// FC alone, with the stored values and no sign. Both end their WHERE in AND, so the period and the
// account range are added once for either.
Sql ConsultasVentasSalida(const QDate& dteDesde, const QDate& dtehasta, qint64 LngDesde, qint64 LngHasta, bool agrupado) {
    Sql s;
    if (agrupado) {
        // marca3_d guarda el importe de la comisión como texto.
        const QString comision = QStringLiteral("CAST(COALESCE(NULLIF(TRIM(detfac.marca3_d), ''), '0') AS NUMERIC(18,2))");
        // A blank commission becomes '0' before the cast, since an empty text is not a number. An
        // 'LP' line with a taxed amount of 1000 and a commission of "150.50" gives 849.50 in
        // ImporteCom; other types give 0. The position of each column matters twice: for the union
        // with the grain half and for the numbers in the final ORDER BY.
        s(QStringLiteral("SELECT COALESCE(Arriba.Nombre, '') AS Linea, COALESCE(Ventas.Nombre, '') AS Rubro, detfac.codart_d AS Codigo, "
                         "ArticulosFac.Nombre AS Articulo, Clientes.Nombre AS Cliente, %1 AS Cantidad, %2 AS Kilos, %3 AS Importe, "
                         "%4 AS Impuesto, %5 AS iva, %6 AS total, CASE WHEN cabfac.tipooo_c = 'LP' THEN COALESCE(detfac.tgravad_d, 0) - %7 "
                         "ELSE 0 END AS ImporteCom, cabfac.fecemi_c AS Fecha, cabfac.numero_c AS Numero, detfac.subnum_d AS Renglon")
              .arg(ConsultasVentasFirmado(QStringLiteral("COALESCE(detfac.cantid_d, 0)")),
                   ConsultasVentasFirmado(QStringLiteral("COALESCE(detfac.marca1_d, 0)")),
                   ConsultasVentasFirmado(QStringLiteral("COALESCE(detfac.tgravad_d, 0) + COALESCE(detfac.texento_d, 0)")),
                   ConsultasVentasFirmado(QStringLiteral("COALESCE(detfac.impint_d, 0)")),
                   ConsultasVentasFirmado(QStringLiteral("COALESCE(detfac.tiva21_d, 0) + COALESCE(detfac.tiva10_d, 0)")),
                   ConsultasVentasFirmado(QStringLiteral("COALESCE(detfac.totall_d, 0)")), comision));
        // The INNER JOINs need a header and a customer for each line. Article and accounts are
        // LEFT JOINs, so a line without a sales account still appears, with Linea and Rubro empty.
        s(QStringLiteral(" FROM detfac INNER JOIN cabfac ON cabfac.tipooo_c = detfac.tipooo_d AND cabfac.letraa_c = detfac.letraa_d AND "
                         "cabfac.sucurs_c = detfac.sucurs_d AND cabfac.numero_c = detfac.numero_d"
                         " INNER JOIN Clientes ON cabfac.codcli_c = Clientes.ClienteId"
                         " LEFT JOIN ArticulosFac ON detfac.codart_d = ArticulosFac.Codigo"
                         " LEFT JOIN PlanCuentas Ventas ON ArticulosFac.impvenid = Ventas.CuentaContableId"
                         " LEFT JOIN PlanCuentas Arriba ON Ventas.Imputa = Arriba.Codigo"
                         " WHERE cabfac.tipooo_c IN ('FC', 'NC', 'ND', 'LP') AND NOT %1 AND ")
              .arg(ConsultasVentasAnulado));
    } else {
        s(QStringLiteral("SELECT detfac.codart_d AS Codigo, ArticulosFac.Nombre AS Articulo, Clientes.Nombre AS Cliente, "
                         "detfac.cantid_d AS Cantidad, detfac.marca1_d AS Kilos, detfac.pordes_d AS Bonif, cabfac.numero_c AS Numero, "
                         "cabfac.formaa_c, detfac.precde_d AS Precio, detfac.totall_d AS Importe"
                         " FROM detfac INNER JOIN cabfac ON cabfac.tipooo_c = detfac.tipooo_d AND cabfac.letraa_c = detfac.letraa_d AND "
                         "cabfac.sucurs_c = detfac.sucurs_d AND cabfac.numero_c = detfac.numero_d"
                         " INNER JOIN Clientes ON cabfac.codcli_c = Clientes.ClienteId"
                         " LEFT JOIN ArticulosFac ON detfac.codart_d = ArticulosFac.Codigo"
                         " WHERE cabfac.tipooo_c = 'FC' AND "));
    }
    // The period is compared with the date stored in the line, while the Fecha column of the
    // grouped select shows the one in the header.
    s(basLecturasCtaCte::EnPeriodo(QStringLiteral("detfac.fecemi_d"), dteDesde, dtehasta));
    ConsultasVentasCuentas(s, LngDesde, LngHasta);
    // Without grouping the query ends here, ordered by article; the grain settlements belong to
    // the grouped listing.
    if (!agrupado) return s(QStringLiteral(" ORDER BY detfac.codart_d, cabfac.numero_c, detfac.subnum_d"));
    // Con las liquidaciones de granos, por línea y rubro (en cada uno por código, fecha y número).
    s(QStringLiteral(" UNION ALL "))(ConsultasVentasSalidaCereal(dteDesde, dtehasta, LngDesde, LngHasta));
    // Over a union the order refers to result columns, given here by position: 1 line, 2 account,
    // 3 code, 13 date, 14 number and 15 detail line. A column inserted in the selects would move
    // these numbers.
    return s(QStringLiteral(" ORDER BY 1, 2, 3, 13, 14, 15"));
}

// ---- el resumen de cobranza

// Las facturas en cuenta corriente de un punto de venta (0 = los de la lista `puntos`) y una letra
// (vacía = todas), con su rango de números (los dos mayores que 0).
Sql ConsultasVentasCobranzaRama(const QDate& dteDesde, const QDate& dtehasta, const QList<qint64>& puntos, const QString& letra, qint64 desde,
                                qint64 hasta, const QString& strVendedorid) {
    // The kilos are summed in a subquery instead of a join, so an invoice with five lines remains
    // one row and its amount is not repeated. Due date and issue date appear under two names each.
    // The column numero_c is selected because the callers order by it after joining the branches.
    Sql s{QStringLiteral("SELECT Clientes.NroCtaCte, Clientes.Nombre AS Cliente, %1 AS Nro, COALESCE(totfac.totall_t, 0) AS Importe, "
                         "COALESCE(Vendedores.Nombre, '') AS vendedor, (SELECT COALESCE(SUM(d.marca1_d), 0) FROM detfac d WHERE d.tipooo_d = cabfac.tipooo_c "
                         "AND d.letraa_d = cabfac.letraa_c AND d.sucurs_d = cabfac.sucurs_c AND d.numero_d = cabfac.numero_c) AS Kilos, "
                         "cabfac.fecvto_c, cabfac.fecemi_c, cabfac.fecemi_c AS Fecha, cabfac.fecvto_c AS fvto, cabfac.numero_c"
                         " FROM cabfac INNER JOIN Clientes ON cabfac.codcli_c = Clientes.ClienteId"
                         " LEFT JOIN Vendedores ON Clientes.VendedorId = Vendedores.Vendedorid")
                      .arg(ConsultasVentasNumero()),
          {}};
    s(ConsultasVentasTotales);
    // Payment form 2 is the one that the voucher query labels 'Cuenta Corriente'.
    s(QStringLiteral(" WHERE cabfac.formaa_c = 2 AND cabfac.tipooo_c = 'FC' AND NOT %1 AND ").arg(ConsultasVentasAnulado));
    // The points of sale arrive as a list so that one function can serve both summaries:
    // GetResumenCobranza passes one point, GetResumenCobranza_old passes two.
    const basListaIds::Condicion p = basListaIds::En(QStringLiteral("cabfac.sucurs_c"), puntos);
    s(p.sql + QStringLiteral(" AND "), p.valores);
    s(basLecturasCtaCte::EnPeriodo(QStringLiteral("cabfac.fecemi_c"), dteDesde, dtehasta));
    if (!letra.isEmpty()) s(QStringLiteral(" AND cabfac.letraa_c = ?"), {letra});
    // Both ends have to be above 0 or neither is applied: 100 to 500 limits the numbers, while 100
    // to 0 lists them all.
    if (desde > 0 && hasta > 0) s(QStringLiteral(" AND cabfac.numero_c BETWEEN ? AND ?"), {desde, hasta});
    // The vendor compared is the one assigned to the customer, the same one whose name is shown,
    // not the codven_c stored in the voucher.
    ConsultasVentasVendedores(s, QStringLiteral("Clientes.VendedorId"), strVendedorid);
    return s;
}

// Reads, checks and prints for both collection summaries, which differ just in the query they
// bring. Today's date is sent under two names, and the zone is a label for the heading that
// filters nothing.
void ConsultasVentasMostrarCobranza(const Sql& s, const QString& strzona) {
    Recordset rs = ConsultasVentasLeer(s, QStringLiteral("Resumen de cobranza"));
    if (rs.IsNothing()) return;
    if (rs.RecordCount() == 0) return ConsultasVentasSinRegistros();
    clsReportServer srv;
    const QString hoy = Formato::Fecha(Entorno::Ahora().date());
    srv.AgregarDatosReporte(QStringLiteral("fecha"), hoy);
    srv.AgregarDatosReporte(QStringLiteral("fldFin11"), hoy);
    srv.AgregarDatosReporte(QStringLiteral("fldZona"), strzona);
    srv.ShowReportRS(4211, rs, true);
}

// ---- las columnas de los diseños compartidos

// Muestra los controles de la sección marcados tag="columna:<Nombre>" solo si los datos traen esa
// columna, y agranda la sección para los que quedan a la vista.
void ConsultasVentasColumnasMarcadas(rptReporte& r, Reportes::IndiceSeccion si) {
    // Taken by reference, so the changes of visibility and height reach the section of the report
    // and not a copy.
    Reportes::Seccion& s = r.Sections(si);
    const QString marca = QStringLiteral("columna:");
    for (Reportes::Control& c : s.Controles) {
        // Controls without the mark keep the visibility they had.
        if (!c.Tag.startsWith(marca)) continue;
        // The text after the mark is the column name: "columna:TotG" looks for TotG. The test for
        // a missing source goes first, so no column is looked up in a recordset that is not open.
        c.Visible = !r.DataSource.IsNothing() && r.DataSource.Indice(c.Tag.mid(marca.size())) >= 0;
        // The height can grow but not shrink: with a section of 300, a visible control at 300 with
        // a height of 240 takes it to 540. Running again at the next format event leaves the same
        // result.
        if (c.Visible) s.Height = std::max(s.Height, c.Top + c.Height);
    }
}

} // namespace

// Reads the vouchers, narrows them in memory according to Filtro and picks the report by Nro: any
// number but 0 prints a single voucher with 512, and 0 prints the list with 510. The arguments
// from Seccion to Cliente, and VendedorId, use 0, or an unlisted selector for the types, as no
// filter.
void clsVentasImpresion::ConsultaComprobantes(const QDate& dteDesde, const QDate& dtehasta, qint64 Seccion, qint64 Linea,
                                              const QString& tipocomprobante, qint64 Articulo, qint64 Cliente, bool blnDetallado, qint64 TipoId,
                                              qint64 Sucur, qint64 Nro, bool Valoriza, int Filtro, bool SinIva, qint64 VendedorId) {
    Q_UNUSED(Valoriza);
    try {
        Recordset rs = ConsultasVentasLeer(ConsultasVentasComprobantes(dteDesde, dtehasta, Seccion, Linea, tipocomprobante, Articulo, Cliente, TipoId,
                                                                       Sucur, Nro, SinIva, VendedorId),
                                           QStringLiteral("Consulta de comprobantes"));
        if (rs.IsNothing()) return;   // cancelado: no se imprime nada
        if (rs.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No existen datos"), Dialogos::Informacion);
            return;
        }
        // These filters act on the rows already read, not in the SQL. Value 1 keeps accounts below
        // 6000 that are not cash sales, value 2 keeps those from 6000 on, and other values keep
        // all rows. Account 5999 can pass the first, account 6000 the second.
        if (Filtro == 1)
            rs.SetFilter([](const Recordset& r) {
                // The word "Contado" has to match the literal written by the Condicion column of
                // the query. Cancelled vouchers carry 'Comp. Cancelado' there, so they pass this
                // test.
                return r.Valor(QStringLiteral("NroCtaCte")).toLongLong() < 6000 && r.Valor(QStringLiteral("Condicion")).toString() != QLatin1String("Contado");
            });
        else if (Filtro == 2)
            rs.SetFilter([](const Recordset& r) { return r.Valor(QStringLiteral("NroCtaCte")).toLongLong() >= 6000; });
        clsReportServer srv;
        // The single voucher returns before the heading data is set, so report 512 gets no period
        // and no detail mark.
        if (Nro != 0) {
            srv.ShowReportRS(512, rs, true);
            return;
        }
        // The choice of detail travels to the report as 1 or 0; the query and its rows are the
        // same in both cases.
        srv.AgregarDatosReporte(QStringLiteral("alta"), blnDetallado ? 1 : 0);
        srv.AgregarDatosReporte(QStringLiteral("fldinicio1"), Formato::Fecha(dteDesde));
        srv.AgregarDatosReporte(QStringLiteral("fldfin1"), Formato::Fecha(dtehasta));
        srv.ShowReportRS(510, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsVentasImpresion | ConsultaComprobantes"))
}

// The agrupado flag decides both the query and the design, and the two must agree because their
// columns differ: report 760 reads the grouped select, 418 the line by line one. The zone is a
// heading text and does not filter.
void clsVentasImpresion::GetSalidaProductos(const QDate& dteDesde, const QDate& dtehasta, qint64 LngDesde, qint64 LngHasta, const QString& strzona,
                                            bool agrupado) {
    try {
        Recordset rs = ConsultasVentasLeer(ConsultasVentasSalida(dteDesde, dtehasta, LngDesde, LngHasta, agrupado), QStringLiteral("Salida de productos"));
        if (rs.IsNothing()) return;
        if (rs.RecordCount() == 0) return ConsultasVentasSinRegistros();
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("fldzona"), strzona);
        srv.AgregarDatosReporte(QStringLiteral("flddesde"), Formato::Fecha(dteDesde));
        srv.AgregarDatosReporte(QStringLiteral("fldhasta"), Formato::Fecha(dtehasta));
        srv.ShowReportRS(agrupado ? 760 : 418, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsVentasImpresion | GetSalidaProductos"))
}

void clsVentasImpresion::GetResumenCobranza(const QDate& dteDesde, const QDate& dtehasta, qint64 LngDesdeA, qint64 LngHastaA, qint64 LngDesdeB,
                                            qint64 LngHastaB, const QString& strzona, const QString& strVendedorid) {
    // El punto de venta de la cobranza: el del usuario de la opción, o el de todos los demás.
    const QString opcion = QStringLiteral("InstCobranzaPuntoVentaUsuario");
    // The user's own point needs the option switched on and the user in its list. Other users get
    // the value of "Punto", or 33 if it is not a number; that value is read even with the option
    // off.
    const qint64 punto = Opcion(opcion) && ConsultasVentasUsuarioDeOpcion(opcion) ? ConsultasVentasValor(opcion, QStringLiteral("PuntoUsuario"), 39)
                                                                                  : ConsultasVentasValor(opcion, QStringLiteral("Punto"), 33);
    // Letters A and B go in separate branches because each has its own number range. The point of
    // sale and the vendors are the same in both.
    Sql s = ConsultasVentasCobranzaRama(dteDesde, dtehasta, {punto}, QStringLiteral("A"), LngDesdeA, LngHastaA, strVendedorid);
    // Adding the second branch brings its values along after those of the first, in the order of
    // the question marks. A single letter per branch means no invoice can appear in both, so UNION
    // ALL repeats nothing.
    s(QStringLiteral(" UNION ALL "))(ConsultasVentasCobranzaRama(dteDesde, dtehasta, {punto}, QStringLiteral("B"), LngDesdeB, LngHastaB, strVendedorid));
    // The names are result columns present in both branches. Since Nro starts with the letter, two
    // invoices with the same number come out with A before B.
    s(QStringLiteral(" ORDER BY vendedor, numero_c, Nro"));
    ConsultasVentasMostrarCobranza(s, strzona);
}

void clsVentasImpresion::GetResumenCobranza_old(const QDate& dteDesde, const QDate& dtehasta, const QString& strzona, const QString& strVendedorid) {
    const QString opcion = QStringLiteral("InstCobranzaPuntoVentaUsuario");
    // Both points of sale go in one query, with an empty letter and a range of 0 to 0, which
    // switch those two filters off. The option's switch and its list of users are not consulted
    // here.
    Sql s = ConsultasVentasCobranzaRama(dteDesde, dtehasta,
                                        {ConsultasVentasValor(opcion, QStringLiteral("Punto"), 33), ConsultasVentasValor(opcion, QStringLiteral("PuntoUsuario"), 39)},
                                        QString(), 0, 0, strVendedorid);
    s(QStringLiteral(" ORDER BY vendedor, numero_c, Nro"));
    ConsultasVentasMostrarCobranza(s, strzona);
}

void clsVentasImpresion::GetResumenNC(const QDate& dteDesde, const QDate& dtehasta, qint64 VendedorId, qint64 MotivoId, bool Filtracli) {
    try {
        // Without the split by vendor the column still exists, as a blank text with a type, so
        // report 953 receives the same four columns either way.
        const QString vendedor =
            Filtracli ? QStringLiteral("COALESCE(Vendedores.Nombre, 'SIN VENDEDOR')") : QStringLiteral("CAST('' AS VARCHAR(50))");
        // The INNER JOIN leaves out credit notes without a known reason. The amounts are added
        // without a sign because all the rows are credit notes.
        Sql s{QStringLiteral("SELECT %1 AS nomven, MotivosNC.nombre AS nommot, COUNT(*) AS cantmot, SUM(COALESCE(totfac.totall_t, 0)) AS total"
                             " FROM cabfac INNER JOIN MotivosNC ON cabfac.motivoncid_c = MotivosNC.motivoncid"
                             " LEFT JOIN Vendedores ON cabfac.codven_c = Vendedores.Vendedorid")
                  .arg(vendedor),
              {}};
        // Added before the WHERE because SUM reads totfac; the detail lines are not joined, so
        // COUNT(*) counts vouchers.
        s(ConsultasVentasTotales);
        s(QStringLiteral(" WHERE cabfac.tipooo_c = 'NC' AND "))(basLecturasCtaCte::EnPeriodo(QStringLiteral("cabfac.fecemi_c"), dteDesde, dtehasta));
        if (VendedorId > 0) s(QStringLiteral(" AND cabfac.codven_c = ?"), {VendedorId});
        if (MotivoId > 0) s(QStringLiteral(" AND cabfac.motivoncid_c = ?"), {MotivoId});
        // Grouping repeats the vendor expression instead of its alias, so credit notes without a
        // vendor fall together under 'SIN VENDEDOR'. The numbers in ORDER BY are positions: 1 is
        // the vendor and 2 the reason. Without the split, the constant first column needs no
        // grouping.
        s(Filtracli ? QStringLiteral(" GROUP BY %1, MotivosNC.nombre ORDER BY 1, 2").arg(vendedor)
                    : QStringLiteral(" GROUP BY MotivosNC.nombre ORDER BY 2"));
        Recordset rs = ConsultasVentasLeer(s, QStringLiteral("Notas de crédito por motivo"));
        if (rs.IsNothing()) return;
        if (rs.RecordCount() == 0) return ConsultasVentasSinRegistros();
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("flddesde"), Formato::Fecha(dteDesde));
        srv.AgregarDatosReporte(QStringLiteral("fldhasta"), Formato::Fecha(dtehasta));
        srv.AgregarDatosReporte(QStringLiteral("fecemi"), Formato::Fecha(Entorno::Ahora().date()));
        srv.ShowReportRS(953, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsVentasImpresion | GetResumenNC"))
}

// Two reports by four events make eight registrations of the same routine. Each one handles the
// section that its event is about to format, so a tagged control is adjusted before its section is
// laid out.
ERP_REGISTRAR {
    for (const char* clave : {"510", "4211"})
        for (const auto& [evento, seccion] : {std::pair{"PageHeader_Format", Reportes::PageHeader}, std::pair{"Detail_Format", Reportes::Detail},
                                              std::pair{"GroupFooter1_Format", Reportes::GroupFooter1},
                                              std::pair{"ReportFooter_Format", Reportes::ReportFooter}}) {
            // A plain copy is needed because C++17 does not allow a lambda to capture a structured
            // binding. It is captured by value, since the routine runs long after the loop has
            // ended.
            const Reportes::IndiceSeccion si = seccion;
            rptReporte::RegistrarRutina(QString::fromLatin1(evento), QString::fromLatin1(clave),
                                        [si](rptReporte& r) { ConsultasVentasColumnasMarcadas(r, si); });
        }
}

// Palabras de la caja de comandos (derecho de "Herramientas"): la consulta de comprobantes, la salida
// de productos, los dos resúmenes de cobranza y las notas de crédito por motivo.
ERP_REGISTRAR {
    const QString item = QStringLiteral("mnuHerramientas");
    const auto e = [](const char* p) { return Palabras::Entero(QString::fromUtf8(p)); };
    const auto f = [](const char* p) { return Palabras::Fecha(QString::fromUtf8(p)); };
    const auto t = [](const char* p) { return Palabras::Texto(QString::fromUtf8(p)); };
    const auto sn = [](const char* p) { return Palabras::SiNo(QString::fromUtf8(p)); };
    Palabras::Registrar(
        QStringLiteral("CONSULTACOMPROBANTES"), item,
        {f("Desde"), f("Hasta"), e("Sección del artículo (0 = todas)"), e("Línea del artículo (0 = todas)"),
         t("Tipos (0 todos, 1 facturas, 2 notas de crédito, 3 notas de débito, 4 y 5 remitos, 6 y 7 provisiones, 8 facturas y notas)"),
         e("Artículo (código, 0 = todos)"), e("Cliente (cuenta, 0 = todos)"), sn("¿Detallado?"), e("Tipo de comprobante de uno solo (0 = la lista)"),
         Palabras::Entero(QStringLiteral("Punto de venta de uno solo"), 0, Palabras::PuntoVentaMaximo),
         Palabras::NumeroComprobante(QStringLiteral("Número de uno solo (0 = la lista)")),
         e("Cuentas (1 = menores que 6000 sin contado, 2 = desde 6000, 0 = todas)"), sn("¿Solo comprobantes sin IVA?"), e("Vendedor (0 = todos)")},
        [](const Palabras::Respuestas& r) {
            if (!basGeneral::VerificaPeriodo(r.Fecha(0), r.Fecha(1))) return;
            // The query compares internal ids, while the user types an article code and an account
            // number, so both are converted first. The fixed false is Valoriza, which the method
            // does not use. The account filter is an int there, and for that reason it is read
            // with EnteroInt.
            clsVentasImpresion().ConsultaComprobantes(r.Fecha(0), r.Fecha(1), r.Entero(2), r.Entero(3), r.Texto(4),
                                                      clsFacturador::ArticuloPorCodigo(r.Entero(5)), clsFacturador::ClientePorCuenta(r.Entero(6)),
                                                      r.SiNo(7), r.Entero(8), r.Entero(9), r.Entero(10), false, r.EnteroInt(11), r.SiNo(12),
                                                      r.Entero(13));
        });
    Palabras::Registrar(QStringLiteral("GETSALIDAPRODUCTOS"), item,
                        {f("Desde"), f("Hasta"), e("Desde la cuenta (0 = todas)"), e("Hasta la cuenta"), t("Zona (el rótulo del listado)"),
                         sn("¿Agrupado por cuenta de ventas?")},
                        [](const Palabras::Respuestas& r) {
                            if (!basGeneral::VerificaPeriodo(r.Fecha(0), r.Fecha(1))) return;
                            // The accounts go on as typed; with the first at 0 the second has no
                            // effect.
                            clsVentasImpresion().GetSalidaProductos(r.Fecha(0), r.Fecha(1), r.Entero(2), r.Entero(3), r.Texto(4), r.SiNo(5));
                        });
    Palabras::Registrar(QStringLiteral("GETRESUMENCOBRANZA"), item,
                        {f("Desde"), f("Hasta"), e("Letra A desde el número (0 = todos)"), e("Letra A hasta el número (0 = todos)"),
                         e("Letra B desde el número (0 = todos)"), e("Letra B hasta el número (0 = todos)"), t("Zona (el rótulo del listado)"),
                         t("Vendedores (números separados por comas, vacío = todos)")},
                        [](const Palabras::Respuestas& r) {
                            if (!basGeneral::VerificaPeriodo(r.Fecha(0), r.Fecha(1))) return;
                            // Answers 2 and 3 are the range of letter A, 4 and 5 that of letter B;
                            // the four are plain integers, so a swap would compile without notice.
                            clsVentasImpresion().GetResumenCobranza(r.Fecha(0), r.Fecha(1), r.Entero(2), r.Entero(3), r.Entero(4), r.Entero(5),
                                                                    r.Texto(6), r.Texto(7));
                        });
    Palabras::Registrar(QStringLiteral("GETRESUMENCOBRANZA_OLD"), item,
                        {f("Desde"), f("Hasta"), t("Zona (el rótulo del listado)"), t("Vendedores (números separados por comas, vacío = todos)")},
                        [](const Palabras::Respuestas& r) {
                            if (!basGeneral::VerificaPeriodo(r.Fecha(0), r.Fecha(1))) return;
                            // This word has no number ranges, so the texts are answers 2 and 3
                            // here and not 6 and 7.
                            clsVentasImpresion().GetResumenCobranza_old(r.Fecha(0), r.Fecha(1), r.Texto(2), r.Texto(3));
                        });
    Palabras::Registrar(QStringLiteral("GETRESUMENNC"), item,
                        {f("Desde"), f("Hasta"), e("Vendedor (0 = todos)"), e("Motivo (0 = todos)"), sn("¿Por vendedor?")},
                        [](const Palabras::Respuestas& r) {
                            if (!basGeneral::VerificaPeriodo(r.Fecha(0), r.Fecha(1))) return;
                            // The last answer decides whether the totals are split by vendor; it
                            // is independent of the vendor filter in answer 2.
                            clsVentasImpresion().GetResumenNC(r.Fecha(0), r.Fecha(1), r.Entero(2), r.Entero(3), r.SiNo(4));
                        });
}

/*
 * Builds and runs a parameterised balance query over the producers' account or their subaccounts.
 * The setters only store filters; Desde turns them into FROM and WHERE text, and Valores lists the
 * values for its placeholders. Sql adds the selected columns, grouping and order, and Leer or
 * LeerFilas executes it. Desde and Valores test the same conditions in the same order, so a new
 * filter must go into both at the same place.
 */
#include "grain/SaldoProductores.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include <QStringList>

namespace {

QVariant DiaSaldo(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

} // namespace

SaldoProductores SaldoProductores::Cuenta() { return SaldoProductores(false); }
SaldoProductores SaldoProductores::SubCuentas() { return SaldoProductores(true); }

SaldoProductores& SaldoProductores::productor(qint64 clienteId) {
    productor_ = clienteId;
    return *this;
}
SaldoProductores& SaldoProductores::subCuenta(qint64 subCtaId) {
    subCuenta_ = subCtaId;
    return *this;
}
SaldoProductores& SaldoProductores::especie(int onccaEspecieId) {
    especie_ = onccaEspecieId;
    return *this;
}
SaldoProductores& SaldoProductores::cosecha(const QString& texto) {
    // Trimming here makes a text of only blanks count as no filter.
    cosecha_ = texto.trimmed();
    return *this;
}
SaldoProductores& SaldoProductores::antesDe(const QDate& dia) {
    antesDe_ = dia;
    return *this;
}
SaldoProductores& SaldoProductores::hasta(const QDate& dia) {
    hasta_ = dia;
    return *this;
}
SaldoProductores& SaldoProductores::agrupar(int columnas) {
    agrupar_ = columnas;
    return *this;
}

// Un solo origen se une a cada renglón (el de su clase): el primero no nulo es el suyo.
QString SaldoProductores::ExpresionEspecie(bool subCuentas) {
    // The flag must match the account being queried: the subaccount query does not join o2, so
    // naming that alias there would make the statement fail.
    return subCuentas ? QStringLiteral("COALESCE(o1.ONCCAEspecieId, o3.OnccaEspecieId, o4.onccaespecieid, o5.OnccaEspecieId)")
                      : QStringLiteral("COALESCE(o1.ONCCAEspecieId, o2.OnccaEspecieId, o3.OnccaEspecieId, o4.onccaespecieid, "
                                       "o5.OnccaEspecieId)");
}

QString SaldoProductores::ExpresionCosecha(bool subCuentas) {
    return subCuentas ? QStringLiteral("RTRIM(COALESCE(o1.Cosecha, o3.Cosecha, o4.cosecha, o5.Cosecha))")
                      : QStringLiteral("RTRIM(COALESCE(o1.Cosecha, o2.Cosecha, o3.Cosecha, o4.cosecha, o5.Cosecha))");
}

QString SaldoProductores::ExpresionSaldo() { return QStringLiteral("SUM(COALESCE(m.Debe, 0) - COALESCE(m.Haber, 0))"); }

QString SaldoProductores::Desde() const {
    QString sql = subCuentas_ ? QStringLiteral(" FROM CtaCteSubCta m") : QStringLiteral(" FROM CtaCteProductores m");
    // The class is part of each join condition, so an IdTablaOrigen number that exists in several
    // tables links only to the document of its own class.
    sql += QStringLiteral(" LEFT JOIN CartasPorte o1 ON m.TipoMovimientoId = 1 AND o1.CartaPorteId = m.IdTablaOrigen");
    if (!subCuentas_)
        sql += QStringLiteral(" LEFT JOIN CertificadosDeposito o2 ON m.TipoMovimientoId = 2 AND o2.CertificadoDepositoId = m.IdTablaOrigen");
    sql += QStringLiteral(" LEFT JOIN RT o3 ON m.TipoMovimientoId = 3 AND o3.RTId = m.IdTablaOrigen"
                          " LEFT JOIN Boletos o4 ON m.TipoMovimientoId IN (105, 106) AND o4.BoletoId = m.IdTablaOrigen"
                          " LEFT JOIN TransfCtas o5 ON m.TipoMovimientoId = 900 AND o5.TransfCtaId = m.IdTablaOrigen"
                          " WHERE (m.Debe IS NOT NULL OR m.Haber IS NOT NULL)");
    // Drops entries whose document was not found; the left joins would otherwise keep them with a
    // null species and harvest.
    sql += subCuentas_ ? QStringLiteral(" AND COALESCE(o1.CartaPorteId, o3.RTId, o4.BoletoId, o5.TransfCtaId) IS NOT NULL")
                       : QStringLiteral(" AND COALESCE(o1.CartaPorteId, o2.CertificadoDepositoId, o3.RTId, o4.BoletoId, "
                                        "o5.TransfCtaId) IS NOT NULL AND (m.TipoMovimientoId NOT IN (1, 105, 106) OR m.NroSec IS NULL)");
    if (productor_ != 0) sql += QStringLiteral(" AND m.Clienteid = ?");
    // A subaccount of 0 becomes IS NULL and takes no placeholder, which is why Valores leaves it
    // out. On the main account this filter is ignored in both places.
    if (subCuentas_ && subCuenta_) sql += *subCuenta_ == 0 ? QStringLiteral(" AND m.SubCtaId IS NULL") : QStringLiteral(" AND m.SubCtaId = ?");
    if (especie_ != 0) sql += QStringLiteral(" AND ") + ExpresionEspecie(subCuentas_) + QStringLiteral(" = ?");
    if (!cosecha_.isEmpty()) sql += QStringLiteral(" AND ") + ExpresionCosecha(subCuentas_) + QStringLiteral(" = ?");
    if (antesDe_.isValid()) sql += QStringLiteral(" AND m.Fecha < ?");
    if (hasta_.isValid()) sql += QStringLiteral(" AND m.Fecha < ?");
    return sql;
}

QVariantList SaldoProductores::Valores() const {
    QVariantList v;
    if (productor_ != 0) v << productor_;
    if (subCuentas_ && subCuenta_ && *subCuenta_ != 0) v << *subCuenta_;
    if (especie_ != 0) v << especie_;
    if (!cosecha_.isEmpty()) v << cosecha_;
    if (antesDe_.isValid()) v << DiaSaldo(antesDe_);
    // A hasta of 14 December becomes Fecha < 15 December at 00:00, so entries at any hour of the
    // 14th count. antesDe passes its own day at 00:00, which leaves that day out.
    if (hasta_.isValid()) v << DiaSaldo(hasta_.addDays(1));
    return v;
}

// Repeats the tests of the select list in Sql, because SQL wants each plain selected column in
// GROUP BY as well; change both together. Productor | Especie (1 + 4 = 5) yields two expressions.
QStringList SaldoProductores::Agrupadas() const {
    QStringList c;
    if (agrupar_ & Productor) c << QStringLiteral("m.Clienteid");
    if ((agrupar_ & SubCuenta) && subCuentas_) c << QStringLiteral("m.SubCtaId");
    if (agrupar_ & Especie) c << ExpresionEspecie(subCuentas_);
    if (agrupar_ & Cosecha) c << ExpresionCosecha(subCuentas_);
    return c;
}

QString SaldoProductores::Sql() const {
    QStringList salida;
    if (agrupar_ & Productor) salida << QStringLiteral("m.Clienteid AS Clienteid");
    if ((agrupar_ & SubCuenta) && subCuentas_) salida << QStringLiteral("m.SubCtaId AS SubCtaId");
    if (agrupar_ & Especie) salida << ExpresionEspecie(subCuentas_) + QStringLiteral(" AS OnccaEspecieId");
    if (agrupar_ & Cosecha) salida << ExpresionCosecha(subCuentas_) + QStringLiteral(" AS Cosecha");
    salida << ExpresionSaldo() + QStringLiteral(" AS Saldo");
    QString sql = QStringLiteral("SELECT ") + salida.join(QStringLiteral(", ")) + Desde();
    const QStringList grupos = Agrupadas();
    if (grupos.isEmpty()) return sql;
    // El mismo orden en los dos motores: los nulos (la subcuenta propia) primero.
    QStringList orden;
    for (const QString& g : grupos) orden << QStringLiteral("CASE WHEN %1 IS NULL THEN 0 ELSE 1 END, %1").arg(g);
    return sql + QStringLiteral(" GROUP BY ") + grupos.join(QStringLiteral(", ")) + QStringLiteral(" ORDER BY ") +
           orden.join(QStringLiteral(", "));
}

Importe SaldoProductores::Leer() const {
    try {
        // Leer takes column 0, which is the balance only when nothing is grouped. The SubCuenta
        // bit is refused even on the main account, where Sql would ignore it.
        if (agrupar_ != 0)
            throw ErrorErp(Err::OperacionInvalida, QStringLiteral("Un saldo agrupado se lee con LeerFilas."));
        Recordset r = basConexiones::GetRs(Sql(), Valores());
        // A SUM without GROUP BY returns one row even when nothing matches, so an account with no
        // entries arrives here as a NULL sum and not as an empty recordset.
        return r.RecordCount() > 0 ? Importe::Desde(r.Valor(0)) : Importe();
    }
    ERP_RELANZAR(QStringLiteral("SaldoProductores.Leer"))
}

Recordset SaldoProductores::LeerFilas() const {
    try {
        // Without agrupar this gives a single row whose only column is Saldo.
        return basConexiones::GetRs(Sql(), Valores());
    }
    ERP_RELANZAR(QStringLiteral("SaldoProductores.LeerFilas"))
}

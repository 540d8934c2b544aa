/*
 * Rules for reading and writing the CtaCte table. Grabar only accepts amounts that are not
 * negative, with the side in DH, so the sign has to be applied before adding up: Firmado does it
 * in C++ and SqlFirmado in SQL. The open amount also has two forms, Abierto and SqlAbierto, and a
 * change to one of a pair must be made in the other. The functions that write open a Transaccion
 * and commit as their last database step, and an update that touches no row throws before that
 * commit. New rows are collected with Filas::Agregar and written together by Filas::Grabar.
 */
#include "ledger/basCtaCte.h"
#include "ledger/basCajas.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"

using namespace basConexiones;

namespace basCtaCte {

namespace {

// "c.Columna" o "Columna".
QString ColCtaCte(const QString& alias, const char* columna) {
    const QString c = QString::fromLatin1(columna);
    return alias.isEmpty() ? c : alias + QLatin1Char('.') + c;
}

QVariant ImporteVariante(const Importe& i) { return QVariant::fromValue(i); }

// Un número de la fila (vacío = 0).
qint64 EnteroCtaCte(const QVariant& v) { return v.isNull() ? 0 : Importe::Desde(v).Redondear(0).Diezmilesimos() / Importe::Escala; }

// Escribe el valor en la columna cuando no es vacío (vacío: la columna queda con su valor por omisión).
void PonerSiHay(Recordset& rs, const char* columna, const QVariant& valor) {
    if (valor.isNull()) return;
    Campo c = rs.Fields(QString::fromLatin1(columna));
    basFunciones::EscribirCortando(c, Ado::EsNumero(c.Type()) ? basFunciones::NumeroParaCampo(c, Importe::Desde(valor)) : valor);
}

ErrorErp FilaInexistenteCtaCte(qint64 id) {
    return ErrorErp::Negocio(QStringLiteral("No existe la fila %1 de la cuenta corriente.").arg(id));
}

} // namespace

// ---- signo y saldo

int LadoDe(const QVariant& dh) { return EnteroCtaCte(dh) != 0 ? Debe : Haber; }

// Any dh other than Haber keeps the sign. The overload below first reduces a raw column value with
// LadoDe, where Null or 0 means Haber.
Importe Firmado(const Importe& importe, int dh) { return dh != Haber ? importe : -importe; }

Importe Firmado(const QVariant& importe, const QVariant& dh) { return Firmado(Importe::Desde(importe), LadoDe(dh)); }

ImporteConLado DesdeNeto(const Importe& neto) {
    // Inverse of Firmado: -150 becomes 150 in Haber, and 150 stays 150 in Debe. Zero goes to Debe.
    return neto < Importe() ? ImporteConLado{-neto, Haber} : ImporteConLado{neto, Debe};
}

QString SqlFirmado(const QString& alias) {
    // A row with DH 0 and Importe 80 adds -80. COALESCE makes a Null DH count as Haber, as LadoDe
    // does, and a Null Importe count as 0.
    return QStringLiteral("CASE WHEN COALESCE(%1, 0) <> 0 THEN COALESCE(%2, 0) ELSE -COALESCE(%2, 0) END")
        .arg(ColCtaCte(alias, "DH"), ColCtaCte(alias, "Importe"));
}

Importe Saldo(qint64 clienteId, const QDate& hasta) {
    try {
        QString sql = QStringLiteral("SELECT SUM(%1) FROM CtaCte WHERE ClienteId = ?").arg(SqlFirmado());
        QVariantList valores{clienteId};
        // An invalid date leaves the limit out and the whole account is added up.
        if (hasta.isValid()) {
            // Hasta el día inclusive: antes del día siguiente (las fechas pueden traer hora).
            sql += QStringLiteral(" AND Fecha < ?");
            valores << QDateTime(hasta.addDays(1), QTime(0, 0));
        }
        Recordset r = GetRs(sql, valores);
        return r.RecordCount() > 0 ? Importe::Desde(r.Valor(0)) : Importe();
    }
    ERP_RELANZAR(QStringLiteral("basCtaCte.Saldo"))
}

// ---- abierto

Importe Abierto(const QVariant& cancelado, const QVariant& saldo, const QVariant& importe, SaldoCero cero) {
    // Cancelado decides before Saldo is looked at. A Null Saldo means nothing has been applied
    // yet, so the whole amount is open.
    if (EnteroCtaCte(cancelado) == 1) return Importe();
    if (saldo.isNull()) return Importe::Desde(importe);
    const Importe s = Importe::Desde(saldo);
    return s.EsCero() && cero == SaldoCero::TodoElImporte ? Importe::Desde(importe) : s;
}

QString SqlAbierto(const QString& alias, SaldoCero cero) {
    const QString saldo = ColCtaCte(alias, "Saldo");
    // COALESCE covers both Null and zero here, while IS NULL lets a zero Saldo through to the
    // ELSE. In either case the ELSE never meets a Null Saldo.
    const QString sinAplicar = (cero == SaldoCero::TodoElImporte ? QStringLiteral("COALESCE(%1, 0) = 0") : QStringLiteral("%1 IS NULL")).arg(saldo);
    return QStringLiteral("CASE WHEN COALESCE(%1, 0) = 1 THEN 0 WHEN %4 THEN COALESCE(%3, 0) ELSE %2 END")
        .arg(ColCtaCte(alias, "Cancelado"), saldo, ColCtaCte(alias, "Importe"), sinAplicar);
}

// A Null Cancelado counts as pending.
QString SqlPendiente(const QString& alias) { return QStringLiteral("COALESCE(%1, 0) = 0").arg(ColCtaCte(alias, "Cancelado")); }

// ---- cancelación

void Cancelar(qint64 ctaCteId, const QDate& fecha, FechaCancelacion cual, const QVariant& movCajaId) {
    try {
        Transaccion t;
        // A column name cannot be bound as a value, so it is joined to the text; it can only be
        // one of these two literals.
        const QString columnaFecha = cual == FechaCancelacion::Pago ? QStringLiteral("FPago") : QStringLiteral("FAplica");
        QString sql = QStringLiteral("UPDATE CtaCte SET Cancelado = 1, Saldo = 0, %1 = ?").arg(columnaFecha);
        QVariantList valores{QDateTime(fecha, QTime(0, 0))};
        // Without a movement, MovCajaId keeps what it had. The values must be added in the order
        // of the question marks: date, optional movement, and the row id last.
        if (!movCajaId.isNull()) {
            sql += QStringLiteral(", MovCajaId = ?");
            valores << movCajaId;
        }
        valores << ctaCteId;
        if (Ejecutar(sql + QStringLiteral(" WHERE CtaCteId = ?"), valores) == 0) throw FilaInexistenteCtaCte(ctaCteId);
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("basCtaCte.Cancelar"))
}

void CancelarEnParte(qint64 ctaCteId, const Importe& resto) {
    try {
        // Zero or less is refused, because it would leave a row marked as pending with nothing
        // open.
        if (resto <= Importe())
            throw ErrorErp(Err::OperacionInvalida,
                           QStringLiteral("Una cancelación en parte deja algo abierto: para cancelar del todo, Cancelar."));
        Transaccion t;
        if (Ejecutar(QStringLiteral("UPDATE CtaCte SET Saldo = ?, Cancelado = 0 WHERE CtaCteId = ?"),
                     {ImporteVariante(resto.Centavos()), ctaCteId}) == 0)
            throw FilaInexistenteCtaCte(ctaCteId);
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("basCtaCte.CancelarEnParte"))
}

void DeshacerAplicacion(qint64 ctaCteId, const Importe& aplicado) {
    try {
        Transaccion t;
        const QVariant a = ImporteVariante(aplicado.Centavos());
        // Gives the applied amount back to Saldo, with Importe as the ceiling. With Importe 1000
        // and Saldo 300, undoing 200 leaves 500, and undoing 900 would reach 1200 and leaves 1000.
        // A Null Saldo counts as 0. The amount is bound twice because the statement uses it twice.
        if (Ejecutar(QStringLiteral("UPDATE CtaCte SET Cancelado = 0, Saldo = CASE WHEN COALESCE(Saldo, 0) + ? > Importe "
                                    "THEN Importe ELSE COALESCE(Saldo, 0) + ? END WHERE CtaCteId = ?"),
                     {a, a, ctaCteId}) == 0)
            throw FilaInexistenteCtaCte(ctaCteId);
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("basCtaCte.DeshacerAplicacion"))
}

// ---- identidad

Condicion DelComprobante(const Comprobante& c, const QDate& fecha, bool conLetra, const QString& alias) {
    // Returns the condition and its values apart, for the caller to place in its own query. Each
    // piece of text added must add its values at the same time, or the question marks no longer
    // line up.
    Condicion r;
    r.sql = QStringLiteral("%1 = ? AND %2 = ? AND %3 = ? AND %4 = ?")
                .arg(ColCtaCte(alias, "TipoComprobanteId"), ColCtaCte(alias, "Prefijo"), ColCtaCte(alias, "Nro"),
                     ColCtaCte(alias, "NroAsiento"));
    r.valores = {c.tipoComprobanteId, c.prefijo, c.nro, c.nroAsiento};
    if (fecha.isValid()) {
        // A range from midnight to the next midnight finds the row whatever hour its Fecha
        // carries.
        r.sql += QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(ColCtaCte(alias, "Fecha"));
        r.valores << QDateTime(fecha, QTime(0, 0)) << QDateTime(fecha.addDays(1), QTime(0, 0));
    }
    if (conLetra) {
        // Both sides are trimmed, so padding in the column does not prevent a match, and a Null
        // letter is compared as a blank one.
        r.sql += QStringLiteral(" AND COALESCE(TRIM(%1), '') = ?").arg(ColCtaCte(alias, "Letra"));
        r.valores << c.letra.trimmed();
    }
    return r;
}

// Outer spaces are ignored but case is not: "A " equals "A", and "a" does not.
bool MismaLetra(const QString& a, const QString& b) { return a.trimmed() == b.trimmed(); }

// ---- textos

QString TextoNumero(const QString& letra, qint64 prefijo, qint64 nro) {
    // Letter A, prefix 3 and number 45 give "A 0003-00000045"; without a letter the leading space
    // goes too.
    const QString l = letra.trimmed();
    const QString numero = basCajas::NumeroComprobante(prefijo, nro);
    return l.isEmpty() ? numero : l + QLatin1Char(' ') + numero;
}

QString TextoNumeroPendiente(const QString& letra, qint64 prefijo, qint64 nro) {
    const QString l = letra.trimmed();
    // Without a letter the prefix is left out as well: prefix 3 and number 45 give three spaces
    // and "45", against "A 3-45" with letter A. No zeros are added.
    if (l.isEmpty()) return QStringLiteral("   ") + QString::number(nro);
    return l + QLatin1Char(' ') + QString::number(prefijo) + QLatin1Char('-') + QString::number(nro);
}

// ---- filas nuevas

void Fila::PonerImporte(const Importe& conSigno) {
    // Splits a signed amount into the form Grabar demands: -150 is kept as 150 in Haber.
    const ImporteConLado i = DesdeNeto(conSigno);
    importe = i.importe;
    dh = i.dh;
}

Fila& Filas::Agregar() {
    filas_.emplace_back();
    // The reference points into filas_, which Grabar empties, so it must not be used after a
    // successful Grabar.
    return filas_.back();
}

Recordset Filas::Grabar() {
    try {
        // All rows are checked before the transaction opens, so one bad row stops the batch with
        // nothing written.
        for (const Fila& f : filas_) {
            if (f.importe < Importe() || (f.dh != Debe && f.dh != Haber))
                throw ErrorErp(Err::OperacionInvalida,
                               QStringLiteral("Una fila de la cuenta corriente lleva el importe positivo y el lado en DH "
                                              "(importe %1, DH %2).")
                                   .arg(f.importe.Texto(), QString::number(f.dh)));
        }
        Transaccion t;
        // The condition is never true: the query brings the columns and no rows, as an empty
        // recordset to add to.
        Recordset rs = GetRsT(QStringLiteral("SELECT * FROM CtaCte WHERE 1 = 0"));
        for (const Fila& f : filas_) {
            rs.AddNew();
            rs("ClienteId") = f.clienteId;
            if (f.fecha.isValid()) rs("Fecha") = f.fecha;
            rs("NroAsiento") = f.nroAsiento;
            rs("TipoComprobanteId") = f.tipoComprobanteId;
            rs("Importe") = ImporteVariante(f.importe.Centavos());
            rs("DH") = f.dh;
            PonerSiHay(rs, "Gravado", f.gravado);
            PonerSiHay(rs, "Alicuota", f.alicuota);
            if (f.fvto.isValid()) rs("Fvto") = f.fvto;
            PonerSiHay(rs, "Letra", f.letra);
            rs("Prefijo") = f.prefijo;
            rs("Nro") = f.nro;
            PonerSiHay(rs, "Detalle", f.detalle);
            PonerSiHay(rs, "Saldo", f.saldo);
            PonerSiHay(rs, "Cancelado", f.cancelado);
            PonerSiHay(rs, "Cotizacion", f.cotizacion);
            if (f.fcarga.isValid()) rs("FCarga") = f.fcarga;
            PonerSiHay(rs, "MovCajaId", f.movCajaId);
            PonerSiHay(rs, "Seccion", f.seccion);
            PonerSiHay(rs, "Garantia", f.garantia);
            PonerSiHay(rs, "Documento", f.documento);
            PonerSiHay(rs, "FormaPagoId", f.formaPagoId);
        }
        if (!filas_.empty()) rs.UpdateBatch();
        t.Commit();
        // Cleared only after the commit: if something fails earlier the rows are still held, and
        // after success a second Grabar does not write them again.
        filas_.clear();
        return rs;
    }
    ERP_RELANZAR(QStringLiteral("basCtaCte.Grabar"))
}

} // namespace basCtaCte

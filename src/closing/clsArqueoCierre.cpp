/*
 * Lists finished cash counts, annuls them and closes them under a supervisor. MotivoNoAnular
 * answers whether a count may be annulled, and Anular then undoes it; Renglones prepares the three
 * lines that Supervisar posts as one entry. Both writing methods check the state of the count
 * again inside their transaction and commit last. The state lives in two columns of ArqueoCaja:
 * Anulado, and Pendiente, where despite its name a non-zero value means closed.
 */
#include "closing/clsArqueoCierre.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"

using namespace basConexiones;

namespace {
QString UsuariosSeguridad() { return Tabla(Sistema().strBaseSistema, QStringLiteral("usuarios")); }
} // namespace

// The option holds user ids separated by commas, with 4 as the default. Blanks around an id are
// trimmed, so "4, 7" also admits user 7.
bool clsArqueoCierre::VeTodos(qint64 usuarioId) {
    const QStringList lista =
        basGeneral::OpcionInstalacion(QStringLiteral("UsuariosConsultaArqueos"), QStringLiteral("4")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& u : lista)
        if (u.trimmed().toLongLong() == usuarioId) return true;
    return false;
}

Recordset clsArqueoCierre::Consultar(const FiltroArqueos& f) {
    try {
        // Both dates are included, and SoloFecha compares by day, so a count made late on the last
        // day still appears. Each optional filter adds its text and its value together to keep
        // them aligned.
        QString sql = QStringLiteral("SELECT a.*, u.apellidonombre AS APELLIDONOMBRE FROM ArqueoCaja a INNER JOIN %1 u ON u.usuarioid = a.UsuarioId "
                                     "WHERE %2 >= ? AND %2 <= ?")
                          .arg(UsuariosSeguridad(), SoloFecha(QStringLiteral("a.Fecha")));
        QVariantList v{f.desde, f.hasta};
        if (f.usuarioId > 0) {
            sql += QStringLiteral(" AND a.UsuarioId = ?");
            v << f.usuarioId;
        }
        // Without todas, only counts not yet closed are listed; annulled ones are not filtered out
        // here.
        if (!f.todas) sql += QStringLiteral(" AND COALESCE(a.Pendiente, 0) = 0");
        if (f.responsableId > 0) {
            sql += QStringLiteral(" AND a.ResponsableId = ?");
            v << f.responsableId;
        }
        sql += QStringLiteral(" ORDER BY a.Fecha, u.apellidonombre, a.Nro");
        return GetRs(sql, v);
    }
    ERP_RELANZAR(QStringLiteral("clsArqueoCierre.Consultar"))
}

Recordset clsArqueoCierre::LeerArqueo(qint64 arqueoId) {
    try {
        // The left join still returns the count when it has no matching responsible person. An
        // unknown id gives an empty recordset.
        return GetRs(QStringLiteral("SELECT a.*, u.apellidonombre AS APELLIDONOMBRE, r.Nombre AS RESPONSABLE FROM ArqueoCaja a "
                                    "INNER JOIN %1 u ON u.usuarioid = a.UsuarioId "
                                    "LEFT JOIN Es_Responsables r ON r.ResponsableId = a.ResponsableId WHERE a.arqueocajaid = ?")
                         .arg(UsuariosSeguridad()),
                     {arqueoId});
    }
    ERP_RELANZAR(QStringLiteral("clsArqueoCierre.LeerArqueo"))
}

// An empty result means the count may be annulled. The rule that it must be the user's latest one
// is checked here and not in Anular, so ask here first.
QString clsArqueoCierre::MotivoNoAnular(qint64 arqueoId, qint64 usuarioId) {
    try {
        // Annulled counts are skipped: once the latest is annulled, the one before it becomes the
        // latest and can be annulled in turn.
        Recordset u = GetRs(QStringLiteral("SELECT arqueocajaid, Nro, COALESCE(Pendiente, 0) FROM ArqueoCaja WHERE UsuarioId = ? AND "
                                           "COALESCE(Anulado, 0) = 0 ORDER BY arqueocajaid DESC") +
                                Limite(1),
                            {usuarioId});
        if (u.Eof()) return QStringLiteral("No tiene arqueos para anular");
        if (u.Valor(0).toLongLong() != arqueoId)
            return QStringLiteral("No se puede anular Arqueo, Solo se puede anular el último arqueo registrado. Ultimo arqueo: Panilla ") +
                   QStringLiteral("%1").arg(u.Valor(1).toLongLong(), 8, 10, QLatin1Char('0'));
        if (u.Valor(2).toLongLong() != 0) return QStringLiteral("No se puede anular arqueo porque se encuentra cerrado");
        return QString();
    }
    ERP_RELANZAR(QStringLiteral("clsArqueoCierre.MotivoNoAnular"))
}

void clsArqueoCierre::Anular(qint64 arqueoId) const {
    try {
        Transaccion t;
        // Se vuelve a mirar dentro de la transacción: otro puesto pudo cerrarlo o anularlo.
        Recordset a = GetRsT(QStringLiteral("SELECT Asiento, Asiento2, Fecha, COALESCE(Anulado, 0), COALESCE(Pendiente, 0) FROM ArqueoCaja "
                                            "WHERE arqueocajaid = ?"),
                             {arqueoId});
        if (a.Eof()) throw ErrorErp::Negocio(QStringLiteral("No tiene arqueos para anular"));
        if (a.Valor(3).toLongLong() != 0) throw ErrorErp::Negocio(QStringLiteral("El arqueo ya se encuentra anulado"));
        if (a.Valor(4).toLongLong() != 0) throw ErrorErp::Negocio(QStringLiteral("No se puede anular arqueo porque se encuentra cerrado"));
        const QDate fecha = a.Valor(2).toDate();
        // Undoes the count in one base. Clearing ArqueoId makes the covered lines open again, so
        // CalcularSaldo counts them as movements of the period instead of carried balance.
        const auto caja = [&](const QString& base, const QVariant& asiento) {
            const QString asientos = base.isEmpty() ? QStringLiteral("Asientos") : Tabla(base, QStringLiteral("Asientos"));
            Ejecutar(QStringLiteral("UPDATE %1 SET ArqueoId = NULL WHERE ArqueoId = ?").arg(asientos), {arqueoId});
            // The lines of the count's own entry stay with their number, but at zero they no
            // longer add to any sum. Number and date must both match.
            Ejecutar(QStringLiteral("UPDATE %1 SET Debe = 0, Haber = 0 WHERE NroAsiento = ? AND %2 = ?")
                         .arg(asientos, SoloFecha(QStringLiteral("Fecha"))),
                     {asiento, fecha});
        };
        caja(QString(), a.Valor(0));
        // The second base is touched only when it is configured and the count posted an entry
        // there.
        if (!Base2.isEmpty() && a.Valor(1).toLongLong() != 0) caja(Base2, a.Valor(1));
        Ejecutar(QStringLiteral("UPDATE ArqueoCaja SET Anulado = 1 WHERE arqueocajaid = ?"), {arqueoId});
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsArqueoCierre.Anular"))
}

// The first line carries r, the third c, and the middle one their difference on whichever side
// balances the entry. With r = 1000 and c = 950, 50 + 950 stand against 1000; with c = 1020, 1020
// stands against 1000 + 20.
std::array<RenglonSupervision, 3> clsArqueoCierre::Renglones(const Importe& r, const Importe& c, const CuentaArqueo& intermedia,
                                                             const CuentaArqueo& diferencia, const CuentaArqueo& tesoreria) {
    const Importe cero, d = (c - r).Centavos();
    std::array<RenglonSupervision, 3> x;
    x[0] = {intermedia, cero, r.Centavos()};
    x[1] = {diferencia, d < cero ? -d : cero, d > cero ? d : cero};
    x[2] = {tesoreria, c < cero ? -c.Centavos() : c.Centavos(), cero};
    return x;
}

// Pads the number to eight digits, so 57 reads 00000057, as in the message of MotivoNoAnular.
QString clsArqueoCierre::Concepto(const QString& supervisor, qint64 nro) {
    return QStringLiteral("SUPERVISION DE CAJA (") + supervisor + QStringLiteral(") N° Planilla: ") +
           QStringLiteral("%1").arg(nro, 8, 10, QLatin1Char('0'));
}

qint64 clsArqueoCierre::Supervisar(const DatosSupervision& d) {
    try {
        // The three accounts are checked before the transaction opens, so a missing one stops the
        // closing with nothing written.
        for (const auto& r : d.renglones)
            if (!r.cuenta.Existe()) throw ErrorErp::Negocio(QStringLiteral("Faltan cuentas para cerrar la caja"));
        Transaccion t;
        Recordset a = GetRsT(QStringLiteral("SELECT COALESCE(Anulado, 0), COALESCE(Pendiente, 0) FROM ArqueoCaja WHERE arqueocajaid = ?"),
                             {d.arqueoId});
        if (a.Eof()) throw ErrorErp::Negocio(QStringLiteral("No se encuentral datos"));
        if (a.Valor(0).toLongLong() != 0) throw ErrorErp::Negocio(QStringLiteral("La caja se encuentra anulada. No se puede Activar ni Cerrar"));
        if (a.Valor(1).toLongLong() != 0) throw ErrorErp::Negocio(QStringLiteral("La caja ya se encuentra cerrada"));
        const QString numeros = Tabla(Sistema().strBaseSistema, QStringLiteral("numeros"));
        // NumAsiento holds the next number to use: it is read here and raised after posting. With
        // prefix 30 and counter 12 the entry is 30000012 and the counter ends at 13.
        Recordset n = GetRsT(QStringLiteral("SELECT NumAsiento FROM %1 WHERE coduse = ?").arg(numeros), {d.supervisorId});
        if (n.Eof()) throw ErrorErp::Negocio(QStringLiteral("El usuario no tiene numeradores"));
        const qint64 e = clsArqueo::NumeroAsiento(d.prefijo, n.Valor(0).toLongLong());
        const QString concepto = Concepto(d.supervisor, d.nro);
        // Taken once, at midnight, so the three lines share the same entry date and due date.
        const QDateTime hoy(Entorno::Ahora().date(), QTime(0, 0));
        for (const auto& r : d.renglones)
            Ejecutar(QStringLiteral("INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, "
                                    "ClienteId, DebeEsp, HaberEsp, Fvto, NroPlanilla) VALUES (?, ?, ?, '', ?, ?, ?, ?, 0, 0, 0, ?, ?)"),
                     {r.cuenta.id, r.cuenta.codigo, concepto, QVariant::fromValue(r.debe.Centavos()), QVariant::fromValue(r.haber.Centavos()), e,
                      hoy, hoy, d.nro});
        // From here on the count is closed: MotivoNoAnular and Anular refuse it, and a second call
        // to this method stops at the check above.
        Ejecutar(QStringLiteral("UPDATE ArqueoCaja SET Pendiente = 1 WHERE arqueocajaid = ?"), {d.arqueoId});
        // Raised in the same transaction as the lines, so the number and the entry that uses it
        // are committed together. COALESCE lets an empty counter start at 1.
        Ejecutar(QStringLiteral("UPDATE %1 SET NumAsiento = COALESCE(NumAsiento, 0) + 1 WHERE coduse = ?").arg(numeros), {d.supervisorId});
        t.Commit();
        return e;
    }
    ERP_RELANZAR(QStringLiteral("clsArqueoCierre.Supervisar"))
}

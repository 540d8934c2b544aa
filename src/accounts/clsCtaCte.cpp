// Lecturas básicas de la cuenta corriente: saldo a un día, saldos iniciales por cuenta, la fila de
// un id, los pendientes de una parte y la cuenta corriente anterior (MMOVIM).
#include "accounts/clsCtaCte.h"
#include "accounts/basLecturasCtaCte.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "ledger/basCtaCte.h"

using namespace basConexiones;
using namespace basLecturasCtaCte;

namespace {

// Los movimientos no cerrados de una cuenta de MMOVIM (de la base dada; vacía = la empresa).
Sql ResumenAnteriorCtaCte(const QString& base, qint64 cuenta) {
    const QString mmovim = Tabla(base, QStringLiteral("MMOVIM"));
    // The account is the only bound value; the table name goes into the text. With MOLETRA 'A',
    // MOSUC 3 and MOCOMPROBANTE 1542 the voucher reads "A 3-1542"; with MOSUC 0 or Null it is
    // three blanks and 1542.
    return Sql{QStringLiteral("SELECT MOFECHA, MODETALLE, CASE WHEN COALESCE(MOSUC, 0) <> 0 THEN RTRIM(COALESCE(MOLETRA, '')) || ' ' || "
                              "MOSUC || '-' || MOCOMPROBANTE ELSE '   ' || MOCOMPROBANTE END AS Comprobante, MOIMPORTEDEBE, "
                              "MOIMPORTEHABER, MOFECHAVTO, 0 AS Seleccion FROM %1 WHERE COALESCE(cerrado, 0) = 0 AND "
                              "MOCLIENTE = ? ORDER BY MOFECHA, Comprobante")
                   .arg(mmovim),
               {cuenta}};
}

} // namespace

Recordset clsCtaCte::Leer(const QString& sql, const QVariantList& valores) {
    // Stored before the query runs, so after a failure strSQL and valoresSQL still hold the
    // statement that failed.
    strSQL = sql;
    valoresSQL = valores;
    return GetRs(sql, valores);
}

Importe clsCtaCte::getSaldoCC(qint64 lngClienteid, const QDate& dtehasta, qint64 Clienteid) {
    try {
        Sql s;
        s(QStringLiteral("SELECT SUM(%1) FROM Clientes JOIN CtaCte ON CtaCte.ClienteId = Clientes.ClienteId WHERE ")
              .arg(basCtaCte::SqlFirmado(QStringLiteral("CtaCte"))));
        // Either branch adds exactly one placeholder and its value. Values are matched by
        // position, so this must stay ahead of the date condition appended next.
        if (Clienteid != 0) s(QStringLiteral("Clientes.ClienteId = ?"), {Clienteid});
        else s(QStringLiteral("Clientes.NroCtaCte = ?"), {lngClienteid});
        s(QStringLiteral(" AND "))(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::HastaInclusive, dtehasta));
        Recordset r = Leer(s.texto, s.valores);
        // A SUM without GROUP BY returns one row even when nothing matches, with Null as the sum.
        // That Null goes through Importe::Desde; the count test only covers a recordset with no
        // rows.
        return r.RecordCount() > 0 ? Importe::Desde(r.Valor(0)) : Importe();
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .getSaldoCC"))
}

Recordset clsCtaCte::getSaldoInicial(qint64 lngclteId, const QDate& dteDesde, qint64 lngClteId2, const QString& strSeleccion,
                                     bool Tamberos) {
    try {
        Sql cuentas;
        // The first matching case wins, and lngClteId2 changes meaning with it: 100 and 200 give
        // the account range 100 to 200, while 0 and 200 with a blank list select ClienteId 200.
        // With 0, 200 and the list "5,7", the list decides and 200 is ignored. If no case matches,
        // cuentas stays empty and every account is read.
        if (lngclteId != 0 && lngClteId2 != 0) cuentas = FiltroCuentas(QStringLiteral("Clientes.NroCtaCte"), lngclteId, lngClteId2, {});
        else if (lngclteId != 0) cuentas = FiltroCuentas(QStringLiteral("Clientes.NroCtaCte"), lngclteId, 0, {});
        else if (!strSeleccion.trimmed().isEmpty()) cuentas = FiltroCuentas(QStringLiteral("Clientes.NroCtaCte"), 0, 0, strSeleccion);
        else if (lngClteId2 != 0) cuentas = Sql{QStringLiteral(" AND Clientes.ClienteId = ?"), {lngClteId2}};
        else if (Tamberos) cuentas = Sql{QStringLiteral(" AND Clientes.NroCtaCte BETWEEN 1 AND 10000"), {}};

        Sql s;
        s(QStringLiteral("SELECT Clientes.NroCtaCte, SUM(%1) FROM Clientes JOIN CtaCte ON CtaCte.ClienteId = Clientes.ClienteId "
                         "WHERE ")
              .arg(basCtaCte::SqlFirmado(QStringLiteral("CtaCte"))));
        // The account filter begins with " AND", so it has to follow the date condition.
        s(CondicionSaldoInicial(QStringLiteral("CtaCte"), dteDesde))(cuentas);
        s(QStringLiteral(" GROUP BY Clientes.NroCtaCte ORDER BY Clientes.NroCtaCte"));
        Recordset r = PorCuenta({QStringLiteral("Saldo")}, Leer(s.texto, s.valores));
        // Callers get at least one row. Its account is lngclteId as received, which is 0 when the
        // accounts were chosen by list or by ClienteId. MoveFirst leaves the cursor on that row,
        // ready to be read.
        if (r.RecordCount() == 0) {
            r.AddNew();
            r.Fields(0).SetValue(lngclteId);
            r.Fields(1).SetValue(QVariant::fromValue(Importe()));
            r.MoveFirst();
        }
        return r;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .getSaldoInicial"))
}

bool clsCtaCte::CargarFila(const QString& tabla, qint64 lngId) {
    // The table name is inserted as text and only the id is bound, so tabla must come from code,
    // not from user input. A miss also replaces fila_, so the previously loaded row is gone and
    // Campos returns Null.
    fila_ = Leer(QStringLiteral("SELECT * FROM %1 WHERE CtaCteId = ?").arg(tabla), {lngId});
    return fila_.RecordCount() > 0;
}

bool clsCtaCte::GetByKey(qint64 lngId) { return CargarFila(QStringLiteral("CtaCte"), lngId); }

bool clsCtaCte::GetByKey1(qint64 lngId) {
    // Shares fila_ with GetByKey: the later of the two calls decides which base Campos reads from.
    return CargarFila(TablaCompanera(BaseCompanera(false), QStringLiteral("CtaCte")), lngId);
}

QVariant clsCtaCte::Campos(const QString& columna) const {
    // The order matters: before any load fila_ is unopened, so IsNothing must be tested before Eof
    // and the column lookup.
    if (fila_.IsNothing() || fila_.Eof() || fila_.Indice(columna) < 0) return QVariant();
    return fila_.Valor(columna);
}

Recordset clsCtaCte::GetResumenCtaFP(qint64 lngClienteId1, const QDate& dtehasta) {
    try {
        const QString abierto = basCtaCte::SqlAbierto(QStringLiteral("CtaCte"), basCtaCte::SaldoCero::Cero);
        Sql s;
        // A nonzero DH marks a debit. The CASEs have no ELSE, so the opposite side is Null, not 0:
        // a debit of 1000 with 300 still open shows 300 in Debe, Null in Haber and the whole 1000
        // in Importe.
        s(QStringLiteral("SELECT CtaCte.Fecha AS Fecha, %1 AS Detalle, CtaCte.Letra AS L, CtaCte.Prefijo AS Suc, "
                         "CtaCte.Nro AS Numero, CASE WHEN COALESCE(CtaCte.DH, 0) <> 0 THEN %2 END AS Debe, "
                         "CASE WHEN COALESCE(CtaCte.DH, 0) = 0 THEN %2 END AS Haber, %3 AS Importe, ")
              .arg(SqlDetalle(QStringLiteral("CtaCte"), QStringLiteral("TiposComprobantes")), abierto,
                   basCtaCte::SqlFirmado(QStringLiteral("CtaCte"))));
        // This expression and the next are Sql pieces that may carry their own values, so they are
        // appended in text order, before the ClienteId placeholder further on.
        s(Vencimiento(QStringLiteral("CtaCte"), dtehasta))(QStringLiteral(" AS Vencimiento, "));
        s(AVencer(QStringLiteral("CtaCte"), dtehasta))(QStringLiteral(" AS AVencer, "));
        // The LEFT JOIN keeps rows whose voucher type is not in TiposComprobantes. The CAST gives
        // the constant SaldoIni a two-decimal numeric type instead of an integer one.
        s(QStringLiteral("CtaCte.CtaCteId AS ctacteid, CtaCte.TipoComprobanteId AS TipoComprobanteId, CAST(0 AS NUMERIC(18,2)) AS SaldoIni, "
                         "CtaCte.Cancelado AS Cancelado FROM CtaCte LEFT JOIN TiposComprobantes ON "
                         "TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId WHERE CtaCte.ClienteId = ? AND "),
          {lngClienteId1});
        s(basCtaCte::SqlPendiente(QStringLiteral("CtaCte")) + QStringLiteral(" AND "));
        s(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::HastaInclusive, dtehasta));
        s(SqlOrden({}));
        return Leer(s.texto, s.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetResumenCtaFP"))
}

Recordset clsCtaCte::GetResumen(qint64 lngclteId) {
    try {
        // A blank strBaseCtaCte trims to an empty name, which the helper takes as the company
        // base; the result is then the same as that of GetResumenSQL.
        const Sql s = ResumenAnteriorCtaCte(Sistema().strBaseCtaCte.trimmed(), lngclteId);
        return Leer(s.texto, s.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetResumen"))
}

Recordset clsCtaCte::GetResumenSQL(qint64 lngclteId) {
    try {
        const Sql s = ResumenAnteriorCtaCte(QString(), lngclteId);
        return Leer(s.texto, s.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetResumen"))
}

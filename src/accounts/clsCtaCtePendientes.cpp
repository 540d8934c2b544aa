// clsCtaCte: los ítems de cuenta corriente que lee la ventana de cobranzas: un comprobante por su
// tipo y número (getRegistroCtaCte) y lo abierto de una parte en una grilla (GetComprobantesPendientes);
// la consulta de lo abierto como texto y la importación de movimientos del sistema anterior.
#include "accounts/clsCtaCte.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "platform/Grilla.h"
#include <vector>

// Reads and writes current-account items in CtaCte. The three query methods build SQL with
// positional markers and leave the text and its values in strSQL and valoresSQL, so each call
// replaces what the one before left there. Two of them run the query themselves, while the third
// hands back text and values for the caller to run. The import goes the other way: it turns each
// source row into a map of CtaCte columns through a checking reader, and writes once all rows have
// been converted.
Recordset clsCtaCte::getRegistroCtaCte(int inttipo, qint64 lngNro, const QString& strLetra, int intPrefijo, qint64 lngClienteid,
                                       int intCancelado, qint64 Clienteid, qint64 CtacteId) {
    Q_UNUSED(Clienteid)
    try {
        // The condition is true for each row, so filters can be appended with " AND " without
        // asking which comes first. With no filter at all the whole table is read.
        QString sql = QStringLiteral("SELECT * FROM CtaCte WHERE 1 <> 0");
        QVariantList valores;
        // Adds the marker and its value together, so the two stay in the same order. Only literal
        // column names reach the SQL text; values are bound.
        const auto filtro = [&](const char* columna, const QVariant& valor) {
            sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(columna));
            valores << valor;
        };
        // The key wins: when it is given, the other criteria are not looked at. Otherwise a zero
        // or empty argument means "do not filter". For example, type 3 and number 120 give " AND
        // TipoComprobanteId = ? AND Nro = ?" with the values 3 and 120.
        if (CtacteId != 0) {
            filtro("CtaCteId", CtacteId);
        } else {
            if (inttipo != 0) filtro("TipoComprobanteId", inttipo);
            if (lngNro != 0) filtro("Nro", lngNro);
            if (!strLetra.isEmpty()) filtro("Letra", strLetra);
            if (intPrefijo != 0) filtro("Prefijo", intPrefijo);
            if (lngClienteid != 0) filtro("ClienteId", lngClienteid);
            // Since 0 means no filter here, a call with 0 returns both open and cancelled items.
            if (intCancelado != 0) filtro("Cancelado", intCancelado);
        }
        // CtaCteId settles the order of items that share a date.
        sql += QStringLiteral(" ORDER BY Fecha, CtaCteId");
        strSQL = sql;
        valoresSQL = valores;
        return basConexiones::GetRs(sql, valores);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .getRegistroCtaCte"))
}

// Lists the items whose Cancelado is 0 or NULL, leaving out types 1 and 2. DteFecha filters
// nothing: it is repeated in each row as the Cancelacion column.
void clsCtaCte::GetComprobantesPendientes(Grilla& fgr, qint64 lngClienteid, const QString& StrCliente, const QDate& DteFecha) {
    try {
        // La fecha de cancelación propuesta va ligada, como texto; el nombre es el de la parte misma.
        Q_UNUSED(StrCliente)
        const QString sql = QStringLiteral(
            "SELECT TiposComprobantes.Nombre, CtaCte.TipoComprobanteId, CtaCte.Nro, CtaCte.Importe, 0 AS Vto1, "
            "CAST(? AS VARCHAR(10)) AS Cancelacion, Clientes.Nombre AS Cliente, CtaCte.CtaCteId "
            "FROM CtaCte INNER JOIN TiposComprobantes ON CtaCte.TipoComprobanteId = TiposComprobantes.TipoComprobanteId "
            "INNER JOIN Clientes ON CtaCte.ClienteId = Clientes.ClienteId "
            "WHERE CtaCte.ClienteId = ? AND CtaCte.TipoComprobanteId NOT IN (1, 2) AND COALESCE(CtaCte.Cancelado, 0) = 0 "
            "ORDER BY CtaCte.Fecha, CtaCte.CtaCteId");
        // Binding is by position: the date marker is in the SELECT list and so comes before the
        // client marker in the WHERE. An invalid date is not formatted and goes as an empty
        // QString.
        const QVariantList valores{DteFecha.isValid() ? Formato::Fecha(DteFecha) : QString(), lngClienteid};
        strSQL = sql;
        valoresSQL = valores;
        basFunciones::Sn_CargarGrilla(fgr, basConexiones::GetRs(sql, valores), QStringLiteral("TipoComprobanteId,CtaCteId"));
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetComprobantesPendientes"))
}

// Builds the query without running it; the caller has to bind the single value in c.valores, the
// client. It selects the same items as GetComprobantesPendientes, but with the amount signed and,
// if asked, converted.
clsCtaCte::ConsultaPendientes clsCtaCte::GetComprobantesPendientesRs(qint64 lngClienteid, int intMoneda) {
    try {
        // Prefijo con 4 cifras y número con 8: los ceros delante y las últimas cifras.
        const auto relleno = [](const QString& columna, int cifras) {
            // Puts the zeros in front and keeps the tail. With 4 digits, 12 becomes '000012', of
            // length 6; SUBSTR from 6 - 3 = 3 for 4 characters gives '0012'. A longer value loses
            // its first digits: 12345 gives '2345'.
            const QString ceros(cifras, QLatin1Char('0'));
            const QString texto = QStringLiteral("'%1' || CAST(COALESCE(%2, 0) AS VARCHAR(20))").arg(ceros, columna);
            return QStringLiteral("SUBSTR(%1, LENGTH(%1) - %2, %3)").arg(texto).arg(cifras - 1).arg(cifras);
        };
        // With currency 2 the amount is divided by the item's own rate. NULLIF turns a zero rate
        // into NULL, so the amount comes out NULL instead of the division failing.
        const QString divisor = intMoneda == 2 ? QStringLiteral(" / NULLIF(CtaCte.Cotizacion, 0)") : QString();
        ConsultaPendientes c;
        // DH = 0 makes the amount negative. The factor 1.0 keeps the division from being done in
        // integers: 1000 with DH 0 and rate 40 gives -25.00.
        c.sql = QStringLiteral(
                    "SELECT CtaCte.CtaCteId, TiposComprobantes.Nombre AS Tipo, "
                    "RTRIM(COALESCE(CtaCte.Letra, '')) || ' ' || %1 || '-' || %2 AS numero, "
                    "ROUND(CASE WHEN CtaCte.DH = 0 THEN -CtaCte.Importe ELSE CtaCte.Importe END * 1.0%3, 2) AS Importe, "
                    "CtaCte.Fecha, CtaCte.Fvto "
                    "FROM CtaCte INNER JOIN TiposComprobantes ON CtaCte.TipoComprobanteId = TiposComprobantes.TipoComprobanteId "
                    "INNER JOIN Clientes ON CtaCte.ClienteId = Clientes.ClienteId "
                    "WHERE CtaCte.ClienteId = ? AND CtaCte.TipoComprobanteId NOT IN (1, 2) AND COALESCE(CtaCte.Cancelado, 0) = 0 "
                    "ORDER BY CtaCte.Fecha, CtaCte.CtaCteId")
                    .arg(relleno(QStringLiteral("CtaCte.Prefijo"), 4), relleno(QStringLiteral("CtaCte.Nro"), 8), divisor);
        c.valores = {lngClienteid};
        strSQL = c.sql;
        valoresSQL = c.valores;
        return c;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetComprobantesPendientesRs"))
}

namespace {

// Un valor de un movimiento del sistema anterior; uno que no se convierte es un mensaje que nombra
// el movimiento y el campo.
struct LectorMovimientoFox {
    // A reference to the caller's recordset: the reader sees whichever row is current and must not
    // outlive it.
    Recordset& rs;
    int fila = 0;

    // Being noreturn, it lets callers go on after the check without a return of their own. Field
    // and message are replaced in one arg call, so a "%1" inside text from the file is not taken
    // for a marker.
    [[noreturn]] void Falla(const QString& campo, const QString& que) const {
        throw ErrorErp::Negocio(QStringLiteral("Movimiento %1, campo %2: %3").arg(fila).arg(campo, que));
    }
    QVariant Valor(const char* campo) const {
        if (rs.Indice(QLatin1String(campo)) < 0) Falla(QLatin1String(campo), QStringLiteral("no está en el archivo"));
        return rs.Valor(QLatin1String(campo));
    }
    // Only NULL and blank text count as empty; a numeric 0 is a value.
    static bool Vacio(const QVariant& v) { return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()); }
    // An empty field gives a default Importe rather than an error. Text must parse as an amount,
    // other types must convert to a number, and the rest ends in Falla.
    Importe Numero(const char* campo) const {
        const QVariant v = Valor(campo);
        if (Vacio(v)) return Importe();
        bool ok = true;
        Importe r;
        if (v.typeId() == QMetaType::QString) r = Importe::DesdeTexto(v.toString().trimmed(), &ok);
        else if (v.canConvert<double>() || v.canConvert<Importe>()) r = Importe::Desde(v);
        else ok = false;
        if (!ok) Falla(QLatin1String(campo), QStringLiteral("\"%1\" no es un número").arg(v.toString()));
        return r;
    }
    // Refuses fractions instead of cutting them: 12.5 differs from its rounding and fails, 12.0
    // passes. After that check the division by the scale leaves no remainder.
    qint64 Entero(const char* campo) const {
        const Importe n = Numero(campo);
        if (n != n.Redondear(0)) Falla(QLatin1String(campo), QStringLiteral("\"%1\" no es un número entero").arg(n.Texto(4)));
        return n.Diezmilesimos() / Importe::Escala;
    }
    // Returns a null QVariant for an empty field, so the caller decides whether the date is
    // required. Date and time values lose their time; anything else is read as text.
    QVariant Fecha(const char* campo) const {
        const QVariant v = Valor(campo);
        if (Vacio(v)) return QVariant();
        if (v.typeId() == QMetaType::QDate && v.toDate().isValid()) return v.toDate();
        if (v.typeId() == QMetaType::QDateTime && v.toDateTime().isValid()) return v.toDateTime().date();
        bool ok = false;
        const QDate d = Formato::LeerFechaInicial(v.toString().trimmed(), &ok);
        if (!ok || !d.isValid()) Falla(QLatin1String(campo), QStringLiteral("\"%1\" no es una fecha").arg(v.toString()));
        return d;
    }
    QString Texto(const char* campo) const {
        const QVariant v = Valor(campo);
        return v.isNull() ? QString() : v.toString().trimmed();
    }
};

} // namespace

void clsCtaCte::ImportarMovimientosFOX(Recordset rs) {
    using namespace basConexiones;
    try {
        // Todo se lee y se controla antes de abrir la transacción: un error no deja nada escrito.
        std::vector<QVariantMap> filas;
        // Each distinct account and code is looked up once and then served from these maps. If
        // several records match, the ORDER BY makes the lowest id the one taken.
        QHash<qint64, qint64> partes;
        QHash<qint64, qint64> tipos;
        int n = 0;
        if (!rs.IsNothing() && rs.RecordCount() > 0) rs.MoveFirst();
        for (; !rs.IsNothing() && !rs.Eof(); rs.MoveNext()) {
            const LectorMovimientoFox l{rs, ++n};
            const qint64 cuenta = l.Entero("Cliente");
            if (!partes.contains(cuenta)) {
                Recordset p = GetRs(QStringLiteral("SELECT ClienteId FROM Clientes WHERE NroCtaCte = ? ORDER BY ClienteId"), {cuenta});
                if (p.RecordCount() == 0) l.Falla(QStringLiteral("Cliente"), QStringLiteral("no hay parte con la cuenta %1").arg(cuenta));
                partes.insert(cuenta, p.Valor(0).toLongLong());
            }
            const qint64 codigo = l.Entero("CODDETALLE");
            if (!tipos.contains(codigo)) {
                // The code is bound as the text of the parsed integer, so "007" in the source is
                // looked up as "7".
                Recordset t = GetRs(QStringLiteral("SELECT TipoComprobanteId FROM TiposComprobantes WHERE CodigoCtacte = ? ORDER BY TipoComprobanteId"),
                                    {QString::number(codigo)});
                if (t.RecordCount() == 0) l.Falla(QStringLiteral("CODDETALLE"), QStringLiteral("no hay tipo de comprobante con el código %1").arg(codigo));
                tipos.insert(codigo, t.Valor(0).toLongLong());
            }
            const QVariant fecha = l.Fecha("FECHACARGA");
            if (fecha.isNull()) l.Falla(QStringLiteral("FECHACARGA"), QStringLiteral("falta la fecha"));
            const Importe importe = l.Numero("IMPORTE");
            QVariantMap f;
            f[QStringLiteral("ClienteId")] = partes.value(cuenta);
            f[QStringLiteral("Fecha")] = fecha;
            f[QStringLiteral("NroAsiento")] = l.Entero("nroasi");
            f[QStringLiteral("TipoComprobanteId")] = tipos.value(codigo);
            f[QStringLiteral("Importe")] = QVariant::fromValue(importe);
            // The balance starts equal to the amount, so the item enters fully open, in step with
            // Cancelado = 0 below.
            f[QStringLiteral("Saldo")] = QVariant::fromValue(importe);
            // Only "H", in either case, gives 0; any other content, blank included, gives 1. The
            // pending-items query shows 0 as negative.
            f[QStringLiteral("DH")] = l.Texto("DH").toUpper() == QLatin1String("H") ? 0 : 1;
            f[QStringLiteral("Fvto")] = l.Fecha("fechavto");
            f[QStringLiteral("Cuota")] = l.Entero("CUOTAS");
            f[QStringLiteral("Letra")] = l.Texto("LETCOMPROB").left(2);
            f[QStringLiteral("Prefijo")] = l.Entero("DIGCOMPROB");
            f[QStringLiteral("Nro")] = l.Entero("nrocomprob");
            f[QStringLiteral("Cotizacion")] = QVariant::fromValue(l.Numero("ALIINTACR"));
            f[QStringLiteral("Gravado")] = QVariant::fromValue(Importe());
            f[QStringLiteral("Alicuota")] = QVariant::fromValue(Importe());
            f[QStringLiteral("Cancelado")] = 0;
            filas.push_back(f);
        }
        if (filas.empty()) return;
        Transaccion t;
        // The impossible condition brings the columns of CtaCte with no rows, leaving a recordset
        // that serves just for adding.
        Recordset ctacte = GetRsT(QStringLiteral("SELECT * FROM CtaCte WHERE 1 = 0"));
        for (const QVariantMap& f : filas) {
            ctacte.AddNew();
            // Map keys must be CtaCte column names. A null value, such as a missing due date, is
            // skipped and the field stays as AddNew left it.
            for (auto it = f.cbegin(); it != f.cend(); ++it)
                if (!it.value().isNull()) ctacte.Fields(it.key()) = it.value();
        }
        ctacte.UpdateBatch();
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .ImportarMovimientosFOX"))
}

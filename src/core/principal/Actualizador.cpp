/*
 * Carries cancelled current-account movements over to the payroll settlements and sworn
 * declarations they paid. MarcarCancelaciones registers the databases, then handles settlements
 * and then declarations. Both steps follow the same path: read the cancelled movements, empty a
 * work table, copy the rows into it, and join it with the records still open. Settlements are
 * closed by one UPDATE, while declarations go one by one through PagarDeclaracion. Each stage
 * commits by itself, so a later failure does not undo earlier ones.
 */
#include "core/principal/Actualizador.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"
#include "core/principal/basMain.h"

namespace Actualizador {

namespace {

using basConexiones::Transaccion;

// Sección de un asiento: sus dos primeros dígitos (el número de asiento es un entero de ocho).
QString Seccion(const QString& columna) {
    // The cast is needed because SUBSTR works on text, and the result is text too: 66000123 gives
    // "66". That is why callers compare it with the strings "66" and "81" and not with numbers.
    return QStringLiteral("SUBSTR(CAST(%1 AS VARCHAR(20)), 1, 2)").arg(columna);
}

// Takes the Null replacement by field type, so a Null column reaches the work tables as 0 or empty
// text.
QVariant Valor(Recordset& rs, const QString& campo) { return basFunciones::ValorNoNulo(rs.Fields(campo)); }

// Liquidaciones de sueldos cobradas: sus renglones abiertos pasan a cancelados con saldo 0.
void MarcarLiquidaciones() {
    Recordset rs = basConexiones::GetRs(
        QStringLiteral("SELECT DISTINCT Id.IdTribexa, L.liquidacionid FROM CtaCte C INNER JOIN ") +
            basConexiones::Tabla(QString::fromLatin1(BaseSueldos), QStringLiteral("Liquidaciones")) +
            QStringLiteral(" L ON C.NroAsiento = L.NroAsiento INNER JOIN Id ON L.EmpleadoId = Id.IdSueldos WHERE ") +
            Seccion(QStringLiteral("C.NroAsiento")) + QStringLiteral(" = ? AND C.Cancelado = 1 AND C.Fecha >= ?"),
        {QStringLiteral("66"), FechaDesde()});
    // With no movements it leaves before the DELETE, so the work table keeps its earlier rows and
    // no settlement is updated.
    if (rs.Eof()) return;

    {
        // The inner block destroys this transaction object before the loop creates the next one.
        Transaccion t(QString(), true);
        basConexiones::Ejecutar(QStringLiteral("DELETE FROM liqCan"));
        t.Commit();
    }
    for (; !rs.Eof(); rs.MoveNext()) {
        // One transaction per row: if an insert fails, the rows before it stay in liqCan until the
        // DELETE of a later run that finds movements.
        Transaccion t(QString(), true);
        basConexiones::Ejecutar(QStringLiteral("INSERT INTO liqCan (id, liq) VALUES (?, ?)"),
                                {Valor(rs, QStringLiteral("IdTribexa")), Valor(rs, QStringLiteral("liquidacionid"))});
        t.Commit();
    }
    Transaccion t(QString(), true);
    // A settlement must match both its number and its member. The filter on state 1 makes a
    // repeated run harmless to lines already closed, since the update moves them to state 3.
    basConexiones::Ejecutar(QStringLiteral(
        "UPDATE LiqudacionDetalle SET Saldo = 0, IDEstadoComprobante = 3 "
        "WHERE IDEstadoComprobante = 1 AND IDLiquidacion IN "
        "(SELECT ld.IDLiquidacion FROM liqCan LC "
        "INNER JOIN Liquidacion L ON LC.liq = L.IDLiquidacion AND LC.id = L.idAfiliado "
        "INNER JOIN LiqudacionDetalle ld ON L.IDLiquidacion = ld.IDLiquidacion "
        "WHERE ld.IDEstadoComprobante = 1)"));
    t.Commit();
}

// Declaraciones juradas cobradas: un pago por declaración abierta y la declaración pasa a pagada.
void MarcarDeclaraciones() {
    Recordset rs = basConexiones::GetRs(
        QStringLiteral("SELECT DISTINCT Id.IdTribexa, C.Importe, C.Nro FROM CtaCte C INNER JOIN Id ON C.ClienteId = Id.IdCentral "
                       "WHERE ") +
            Seccion(QStringLiteral("C.NroAsiento")) + QStringLiteral(" = ? AND C.Cancelado = 1 AND C.Fecha >= ?"),
        {QStringLiteral("81"), FechaDesde()});
    if (rs.Eof()) return;

    {
        Transaccion t(QString(), true);
        basConexiones::Ejecutar(QStringLiteral("DELETE FROM ddjjcanc"));
        t.Commit();
    }
    for (; !rs.Eof(); rs.MoveNext()) {
        Transaccion t(QString(), true);
        basConexiones::Ejecutar(QStringLiteral("INSERT INTO ddjjcanc (id, liq, nro) VALUES (?, ?, ?)"),
                                {Valor(rs, QStringLiteral("IdTribexa")), Valor(rs, QStringLiteral("Importe")),
                                 Valor(rs, QStringLiteral("Nro"))});
        t.Commit();
    }

    // Only declarations in state 1 are listed. PagarDeclaracion moves them to state 3, so a later
    // run no longer finds them even if their movement is read again.
    Recordset abiertas = basConexiones::GetRs(
        QStringLiteral("SELECT d.id, d.liq, dj.Periodo, dj.IDEstado, dj.idddjjcab FROM ddjjcanc d "
                       "INNER JOIN DDJJCab dj ON d.id = dj.idAfiliado AND d.nro = dj.idddjjcab AND dj.IDEstado = 1 "
                       "ORDER BY dj.idddjjcab"),
        {}, false, QString(), true);
    // Taken once, so payments of the same run share a date even if it crosses midnight.
    const QDate hoy = Entorno::Ahora().date();
    for (; !abiertas.Eof(); abiertas.MoveNext())
        PagarDeclaracion({Valor(abiertas, QStringLiteral("idddjjcab")), Valor(abiertas, QStringLiteral("liq")), hoy, hoy, 1, 99, QVariant()});
}

} // namespace

// Both queries compare with >=, so movements of 1 April 2023 are included and those of 31 March
// are not.
QDate FechaDesde() { return QDate(2023, 4, 1); }

void PagarDeclaracion(const PagoDeclaracion& p) {
    Transaccion t(QString(), true);
    // El número del pago se toma dentro de la transacción (con el candado de escritura):
    // el máximo más uno, y 1 cuando la tabla de pagos está vacía.
    Recordset maximo = basConexiones::GetRsT(QStringLiteral("SELECT MAX(IDDDJJPago) AS Maximo FROM DDJJPago"));
    // MAX returns a row even on an empty table, with Null in it, so the value is tested and not
    // Eof. A maximum of 41 gives 42.
    const qint64 proximo = maximo.Valor(0).isNull() ? 1 : maximo.Valor(0).toLongLong() + 1;
    // IDTipoPago is the literal 1, so nine columns take eight parameters; a new column must keep
    // both lists in step. The declaration id goes in twice, the second time as text for
    // NumeroBoleta.
    basConexiones::Ejecutar(
        QStringLiteral("INSERT INTO DDJJPago (IDDDJJPago, IDDDJJCab, NumeroBoleta, FechaPago, IDTipoPago, Importe, "
                       "IDLugarPago, Fecha, IDUsuario) VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?)"),
        {proximo, p.cabecera, p.cabecera.toString(), p.fechaPago, p.importe, p.lugar, p.fecha, p.usuario});
    // Without a file the UPDATE leaves IDARCHIVOBANCOR out, so a value already stored there is
    // kept.
    if (p.archivo.isNull())
        basConexiones::Ejecutar(QStringLiteral("UPDATE DDJJCab SET IDEstado = 3 WHERE idddjjcab = ?"), {p.cabecera});
    else
        basConexiones::Ejecutar(QStringLiteral("UPDATE DDJJCab SET IDEstado = 3, IDARCHIVOBANCOR = ? WHERE idddjjcab = ?"),
                                {p.archivo, p.cabecera});
    t.Commit();
}

void RegistrarBases() {
    // The connection string has to be built first, because the database name registered below is
    // read from it.
    if (basConexiones::strConexionDeclaraciones.isEmpty()) basMain::ArmarConexionDeclaraciones();
    const QString declaraciones =
        basConexiones::Cadena::Leer(basConexiones::strConexionDeclaraciones).database.trimmed();
    // Bases de sistemas hermanos: el esquema del programa no les agrega tablas.
    basConexiones::RegistrarBase(declaraciones, QStringLiteral("declaraciones"));
    basConexiones::RegistrarBase(QString::fromLatin1(BaseSueldos), QStringLiteral("sueldos"));
}

void MarcarCancelaciones() {
    try {
        RegistrarBases();
        MarcarLiquidaciones();
        MarcarDeclaraciones();
    }
    ERP_RELANZAR(QStringLiteral("Actualizador.MarcarCancelaciones"))
}

} // namespace Actualizador

ERP_REGISTRAR {
    Registro::Trabajos().Registrar(QStringLiteral("TRIBEXAP"), [](const QString&) {
        Actualizador::MarcarCancelaciones();
        return 0;
    });
}

/*
 * Inserts accounts, journal lines and the small tables of suffixes and business units. Single rows
 * go through AltaPlanPrueba, which returns the saved recordset so that each caller can read the
 * key column it needs or ignore the result. crearCuentas writes its whole list in one transaction
 * and one batch instead of opening a transaction per account.
 */
#include "PlanPrueba.h"
#include "core/datos/basConexiones.h"

using namespace basConexiones;

namespace {

// Escribe una fila nueva en su propia transacción (de la base dada); devuelve su fila grabada.
Recordset AltaPlanPrueba(const QString& tabla, const QMap<QString, QVariant>& columnas, const QString& base = QString()) {
    // Selects the base for the query below, which does not name it. The recordset is returned
    // after the commit, and callers read the new key from it then.
    Transaccion tr(base);
    Recordset rs = GetRsT(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tabla));
    rs.AddNew();
    for (auto it = columnas.constBegin(); it != columnas.constEnd(); ++it) rs.Fields(it.key()).SetValue(it.value());
    rs.UpdateBatch();
    tr.Commit();
    return rs;
}

} // namespace

qint64 crearCuenta(const CuentaPrueba& c) {
    QMap<QString, QVariant> m{{QStringLiteral("borrado"), 0}};
    // Given columns replace the borrado default, so a test can create an account already marked as
    // deleted.
    for (auto it = c.columnas.constBegin(); it != c.columnas.constEnd(); ++it) m.insert(it.key(), it.value());
    return AltaPlanPrueba(QStringLiteral("PlanCuentas"), m, c.base).Valor(QStringLiteral("CuentaContableId")).toLongLong();
}

// The transaction is opened without a base, so the base of each CuentaPrueba is not used here; an
// account for another base goes through crearCuenta.
std::vector<qint64> crearCuentas(const std::vector<CuentaPrueba>& cuentas) {
    Transaccion tr;
    Recordset rs = GetRsT(QStringLiteral("SELECT * FROM PlanCuentas WHERE 1 = 0"));
    for (const auto& c : cuentas) {
        rs.AddNew();
        rs.Fields(QStringLiteral("borrado")).SetValue(0);
        for (auto it = c.columnas.constBegin(); it != c.columnas.constEnd(); ++it) rs.Fields(it.key()).SetValue(it.value());
    }
    rs.UpdateBatch();
    tr.Commit();
    std::vector<qint64> ids;
    // Keys exist only after the batch is written, so they are collected in a second pass over the
    // same recordset.
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) ids.push_back(rs.Valor(QStringLiteral("CuentaContableId")).toLongLong());
    return ids;
}

// Writes one line exactly as given, with the date at midnight. Nothing checks that debe and haber
// balance: a balanced entry takes several calls with the same nroAsiento.
qint64 crearRenglonAsiento(qint64 cuentaContableId, const QDate& fecha, const Importe& debe, const Importe& haber,
                           qint64 nroAsiento) {
    return AltaPlanPrueba(QStringLiteral("Asientos"), {{QStringLiteral("CuentaContableId"), cuentaContableId},
                                                       {QStringLiteral("Fecha"), QDateTime(fecha, QTime(0, 0))},
                                                       {QStringLiteral("Debe"), QVariant::fromValue(debe)},
                                                       {QStringLiteral("Haber"), QVariant::fromValue(haber)},
                                                       {QStringLiteral("NroAsiento"), nroAsiento}})
        .Valor(QStringLiteral("AsientoId"))
        .toLongLong();
}

void crearSufijoIngEgr(const SufijoIngEgrPrueba& s) { AltaPlanPrueba(QStringLiteral("SufijosIngEgr"), s.columnas); }

// The caller chooses the id, so there is no key to return and the saved recordset is dropped.
void crearSufijo(qint64 id, const QString& codigo, const QString& nombre, int rubro, int seccion) {
    AltaPlanPrueba(QStringLiteral("Sufijos"), {{QStringLiteral("SufijoId"), id},
                                               {QStringLiteral("Codigo"), codigo},
                                               {QStringLiteral("Nombre"), nombre},
                                               {QStringLiteral("Rubro"), rubro},
                                               {QStringLiteral("Seccion"), seccion}});
}

void crearUnidadNegocio(qint64 id, const QString& nombre) {
    AltaPlanPrueba(QStringLiteral("UnidadesNegocio"), {{QStringLiteral("UnidadNegocioId"), id}, {QStringLiteral("Nombre"), nombre}});
}

/*
 * Turns the column maps gathered by the chained builders into rows, and reads some data back for
 * the tests to check. Single rows go through AltaPadronPrueba, which fills an empty recordset,
 * writes it as a batch and takes the key from that same recordset. Customers go through
 * crearClientes instead, because they need account numbers and can be created many at a time.
 * Where a builder merges defaults with the test's columns, the test's value wins, except for the
 * account number.
 */
#include "PadronPrueba.h"
#include "core/datos/basConexiones.h"

using namespace basConexiones;

namespace {

// Agrega al recordset una fila con las columnas dadas.
void FilaPadronPrueba(Recordset& rs, const QMap<QString, QVariant>& columnas) {
    rs.AddNew();
    // Only the columns in the map are touched; the others stay as AddNew left them.
    for (auto it = columnas.constBegin(); it != columnas.constEnd(); ++it) rs.Fields(it.key()).SetValue(it.value());
}

// Escribe una fila nueva en su propia transacción (de la base dada); devuelve su clave.
qint64 AltaPadronPrueba(const QString& tabla, const QString& clave, const QMap<QString, QVariant>& columnas,
                        const QString& base = QString()) {
    // The base is given only to the transaction. The GetRsT query below names none, so it has to
    // run while this transaction is open.
    Transaccion tr(base);
    // The condition is never true: the query brings the table's columns and no rows, leaving only
    // the new one in the batch.
    Recordset rs = GetRsT(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tabla));
    FilaPadronPrueba(rs, columnas);
    rs.UpdateBatch();
    tr.Commit();
    // Read after UpdateBatch from the same recordset, since a key numbered by the database is not
    // known before the insert.
    return rs.Valor(clave).toLongLong();
}

// Las columnas de una parte: las dadas sobre las que el programa pone siempre.
QMap<QString, QVariant> ColumnasClientePrueba(const ClientePrueba& c, qint64 nro) {
    QMap<QString, QVariant> m{{QStringLiteral("Baja"), 0}, {QStringLiteral("borrado"), 0}};
    // The given columns go in after the defaults because insert replaces an existing key: baja()
    // turns Baja from 0 into 1.
    for (auto it = c.columnas.constBegin(); it != c.columnas.constEnd(); ++it) m.insert(it.key(), it.value());
    // Goes last, so a NroCtaCte set through columna() is overwritten; the number is chosen with
    // nro().
    m.insert(QStringLiteral("NroCtaCte"), nro);
    return m;
}

qint64 ProximoNroPadronPrueba() {
    // With no customers COALESCE gives 0 and the first number is 1; with a highest number of 41
    // the next is 42.
    Recordset r = GetRsT(QStringLiteral("SELECT COALESCE(MAX(NroCtaCte), 0) FROM Clientes"));
    return r.Valor(0).toLongLong() + 1;
}

} // namespace

qint64 crearCliente(const ClientePrueba& c) { return crearClientes(1, c).value(0); }

QList<qint64> crearClientes(int cantidad, const ClientePrueba& modelo) {
    QList<qint64> ids;
    Transaccion tr(modelo.base);
    // Zero stands for "not given". The number is looked up once, before the loop, and then counted
    // in memory: the new rows are not written until UpdateBatch, so asking again for each one
    // would not see them. Starting at 42, three customers get 42, 43 and 44.
    const qint64 desde = modelo.nroCtaCte != 0 ? modelo.nroCtaCte : ProximoNroPadronPrueba();
    const QString nombre = modelo.columnas.value(QStringLiteral("Nombre")).toString();
    Recordset rs = GetRsT(QStringLiteral("SELECT * FROM Clientes WHERE 1 = 0"));
    for (int i = 0; i < cantidad; ++i) {
        QMap<QString, QVariant> columnas = ColumnasClientePrueba(modelo, desde + i);
        // Six digits is a minimum width: number 12 becomes 000012, and numbers above 999999 simply
        // take more digits.
        if (cantidad > 1) columnas.insert(QStringLiteral("Nombre"), QStringLiteral("%1 %2").arg(nombre).arg(i + 1, 6, 10, QLatin1Char('0')));
        FilaPadronPrueba(rs, columnas);
    }
    rs.UpdateBatch();
    // The batch leaves the new rows in the recordset, so it is walked from the start to collect
    // their keys.
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) ids << rs.Valor(QStringLiteral("ClienteId")).toLongLong();
    tr.Commit();
    return ids;
}

qint64 crearCategoria(const CategoriaPrueba& c) {
    QMap<QString, QVariant> m = c.columnas;
    if (!m.contains(QStringLiteral("borrado"))) m.insert(QStringLiteral("borrado"), 0);
    return AltaPadronPrueba(QStringLiteral("Categorias"), QStringLiteral("CategoriaId"), m);
}

qint64 crearVendedor(const QString& nombre, const QVariant& zonaid) {
    return AltaPadronPrueba(QStringLiteral("Vendedores"), QStringLiteral("Vendedorid"),
                            {{QStringLiteral("Nombre"), nombre},
                             {QStringLiteral("estado"), QStringLiteral("A")},
                             {QStringLiteral("zonaid"), zonaid},
                             {QStringLiteral("borrado"), 0}});
}

qint64 crearSocio(const SocioPrueba& s) {
    QMap<QString, QVariant> m{{QStringLiteral("BajAfi"), 0}, {QStringLiteral("borrado"), 0}};
    for (auto it = s.columnas.constBegin(); it != s.columnas.constEnd(); ++it) m.insert(it.key(), it.value());
    return AltaPadronPrueba(QStringLiteral("ClientesSocios"), QStringLiteral("ClienteSocioId"), m);
}

// These are starting values under the same keys that the chained methods write, so a later call
// replaces them: credito() changes DH from 1 to 0.
RenglonCtaCtePrueba::RenglonCtaCtePrueba(qint64 clienteId) {
    columna(QStringLiteral("ClienteId"), clienteId);
    tipo(1);
    fecha(QDate(2024, 1, 1));
    vence(QDate(2024, 1, 31));
    importe(100);
    columna(QStringLiteral("DH"), 1);
    columna(QStringLiteral("Cancelado"), 0);
}

// Sets Saldo equal to Importe, as in a row with nothing paid. For a partial balance, call
// columna() on Saldo after this method, because a later importe() overwrites it.
RenglonCtaCtePrueba& RenglonCtaCtePrueba::importe(const Importe& i) {
    columna(QStringLiteral("Importe"), QVariant::fromValue(i));
    return columna(QStringLiteral("Saldo"), QVariant::fromValue(i));
}

qint64 crearRenglonCtaCte(const RenglonCtaCtePrueba& r) {
    return AltaPadronPrueba(QStringLiteral("CtaCte"), QStringLiteral("CtaCteId"), r.columnas);
}

qint64 crearCamion(const CamionPrueba& c) {
    QMap<QString, QVariant> m{{QStringLiteral("borrado"), 0}};
    for (auto it = c.columnas.constBegin(); it != c.columnas.constEnd(); ++it) m.insert(it.key(), it.value());
    return AltaPadronPrueba(QStringLiteral("ClientesCamiones"), QStringLiteral("ClienteCamionId"), m);
}

void crearMarca(qint64 marcaid, const QString& nombre) {
    AltaPadronPrueba(QStringLiteral("T_Marcas"), QStringLiteral("marcaid"),
                     {{QStringLiteral("marcaid"), marcaid}, {QStringLiteral("Nombre"), nombre}});
}

qint64 crearReferencia(const ReferenciaPrueba& r) {
    QMap<QString, QVariant> m{{QStringLiteral("borrado"), 0}};
    for (auto it = r.columnas.constBegin(); it != r.columnas.constEnd(); ++it) m.insert(it.key(), it.value());
    return AltaPadronPrueba(QStringLiteral("ClientesReferencias"), QStringLiteral("ClienteReferenciaId"), m);
}

// A null result can mean either that the customer does not exist or that the column itself is
// null. Here the base goes into the table name, as no transaction selects it.
QVariant columnaCliente(qint64 clienteId, const QString& columna, const QString& base) {
    Recordset r = GetRs(QStringLiteral("SELECT * FROM %1 WHERE ClienteId = ?").arg(Tabla(base, QStringLiteral("Clientes"))),
                        {clienteId});
    return r.RecordCount() == 0 ? QVariant() : r.Valor(columna);
}

// Adds no defaults of its own: columns such as borrado must come from the caller.
qint64 crearFila(const QString& tabla, const QString& clave, const QMap<QString, QVariant>& columnas, const QString& base) {
    return AltaPadronPrueba(tabla, clave, columnas, base);
}

// The inner query sets each customer's stored totals beside a recount of its CtaCte rows, and the
// outer one keeps those that differ. Amounts are compared as whole ten-thousandths: a debit of 100
// and a credit of 30.5 give 1000000 - 305000 = 695000. A null DH counts as credit, a null Importe
// as zero, and a customer without rows is compared with 0 and 0. A result such as "7: 2 695000 / 1
// 1000000" means two rows stored but one found.
QString SqlTotalesCtaCteDistintos(const QString& clientes, const QString& ctacte) {
    return QStringLiteral(
               "SELECT CAST(ClienteId AS VARCHAR(20)) || ': ' || CAST(CtaCteFilas AS VARCHAR(20)) || ' ' || "
               "CAST(CtaCteDiezmilesimos AS VARCHAR(30)) || ' / ' || CAST(filas AS VARCHAR(20)) || ' ' || CAST(suma AS VARCHAR(30)) "
               "FROM (SELECT c.ClienteId, c.CtaCteFilas, c.CtaCteDiezmilesimos, "
               "(SELECT COUNT(*) FROM %2 m WHERE m.ClienteId = c.ClienteId) AS filas, "
               "(SELECT COALESCE(SUM(CAST(ROUND((CASE WHEN COALESCE(m.DH, 0) <> 0 THEN COALESCE(m.Importe, 0) "
               "ELSE -COALESCE(m.Importe, 0) END) * 10000) AS BIGINT)), 0) FROM %2 m WHERE m.ClienteId = c.ClienteId) AS suma "
               "FROM %1 c) t WHERE CtaCteFilas <> filas OR CtaCteDiezmilesimos <> suma ORDER BY ClienteId")
        .arg(clientes, ctacte);
}

QStringList TotalesCtaCteDistintos(const QString& base) {
    QStringList l;
    for (Recordset r = GetRs(SqlTotalesCtaCteDistintos(Tabla(base, QStringLiteral("Clientes")), Tabla(base, QStringLiteral("CtaCte")))); !r.Eof();
         r.MoveNext())
        l << r.Valor(0).toString();
    return l;
}

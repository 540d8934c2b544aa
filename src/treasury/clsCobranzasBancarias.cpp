/*
 * Takes the payments a collecting entity reports in a file and turns them into receipts. Importar
 * reads the file, Revisar drops repeated payments and unknown affiliates, and Guardar leaves the
 * rest in the table of the medium. Planilla then lists the pending rows, Verificar pairs them with
 * open debits, and Grabar writes applications, entries, receipts and credits in one transaction
 * before notifying the sister systems. The column tomado joins the two halves: null means pending
 * and replaceable by the next import, while a value means the row already has its receipt. Pagos
 * and Resumen read the same tables for the reports.
 */
#include "treasury/clsCobranzasBancarias.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/LectorRenglones.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basNumeracion.h"
#include "core/principal/Actualizador.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "reports/clsReportServer.h"
#include <QFile>
#include <QHash>
#include <QSet>
#include <deque>
#include <map>

using namespace basConexiones;
using ArchivosCobranza::Nombre;

namespace clsCobranzasBancarias {

namespace {

// Los IN de ids y claves van de a tandas (cada valor ligado).
constexpr int TandaCobranza = 500;
// El primer día de pago que suma el resumen a acreditar.
const QDate DesdeResumenCobranza(2023, 5, 1);
// La sección de los asientos de los recibos.
constexpr qint64 SeccionRecibosDesde = 10000000;
// Both ends have eight digits beginning with 10, so SeccionCobranza gives "10" for any number of
// the range, and a receipt's entry cannot be mistaken for sections 66, 67, 68 or 81, which
// PasarAHermano handles.
constexpr qint64 SeccionRecibosHasta = 10999999;

// Dates are bound as midnight of the day; Pagos relies on this for its range, which closes before
// midnight of the following day.
QDateTime DiaCobranza(const QDate& d) { return QDateTime(d, QTime(0, 0)); }
// Amounts are written through Centavos(), the same step that ClaveRepetido and Verificar apply
// before comparing, so stored and compared values have the same form.
QVariant ImporteCobranza(const Importe& i) { return QVariant::fromValue(i.Centavos()); }
// A null becomes 0, which is why a row without a client shows account 0 in Planilla and an item
// without an entry number falls in no section.
qint64 EnteroCobranza(const QVariant& v) { return v.isNull() ? 0 : v.toLongLong(); }

// A table name cannot be a bound value, so it goes into the SQL text from here. An unknown medium
// has an empty name and ends in a business error, so Importar and Grabar also call this just to
// validate, dropping the result.
QString TablaMedio(int medio) {
    const QString t = ArchivosCobranza::Tabla(medio);
    if (t.isEmpty()) throw ErrorErp::Negocio(QStringLiteral("Elija el Ente Recaudador"));
    return t;
}

// Marcas(3) gives "?,?,?". Zero would give an empty list and an invalid IN (), but
// PorTandasCobranza does not call it with zero.
QString Marcas(qsizetype n) { return QStringList(n, QStringLiteral("?")).join(QLatin1Char(',')); }

// Corre `consulta` (con "%1" en lugar de la lista) por tandas de `valores`.
template <typename F>
void PorTandasCobranza(const std::vector<QVariant>& valores, const F& consulta) {
    // With 1200 values there are three queries, of 500, 500 and 200; with none, there is no query
    // at all. An ORDER BY inside the query holds within one batch, not across batches.
    for (size_t i = 0; i < valores.size(); i += TandaCobranza) {
        const size_t n = std::min<size_t>(TandaCobranza, valores.size() - i);
        Valores v;
        // The values are bound in the same order as the marks, and the list starts empty in each
        // batch, so marks and values match in number.
        for (size_t k = 0; k < n; ++k) v << valores[i + k];
        consulta(Marcas(qsizetype(n)), v);
    }
}

// Los valores distintos de `clave` sobre `filas`, en el orden en que aparecen.
template <typename T, typename F>
std::vector<QVariant> Distintos(const std::vector<T>& filas, const F& clave) {
    std::vector<QVariant> r;
    // The call inside decltype is not evaluated, it just gives the type of the key, so front()
    // does no harm when filas is empty.
    QSet<decltype(clave(filas.front()))> vistos;
    for (const T& f : filas) {
        const auto c = clave(f);
        if (vistos.contains(c)) continue;
        vistos.insert(c);
        r.push_back(c);
    }
    return r;
}

// La clave de repetición de un pago en el ente.
QString ClaveRepetido(int medio, const QString& referencia, const Importe& importe, const QDate& pago, const QDate& vence) {
    // What makes two payments the same depends on the medium: in Roela the reference, amount,
    // payment date and due date together; in Convenio the reference and due date; in the others
    // the reference alone. Stored rows and file rows must both build their key here, or a repeated
    // payment would go unnoticed.
    switch (medio) {
    case ArchivosCobranza::Roela:
        // The control character keeps the pieces apart: without it, reference "12" followed by "3"
        // would give the same text as "1" followed by "23".
        return referencia + QChar(1) + importe.Centavos().Texto(2) + QChar(1) + pago.toString(Qt::ISODate) + QChar(1) +
               vence.toString(Qt::ISODate);
    case ArchivosCobranza::Convenio: return referencia + QChar(1) + vence.toString(Qt::ISODate);
    default: return referencia;
    }
}

// Accepts a column that arrives as date or as date and time, and drops the time. A null gives an
// invalid date, whose ISO text is empty, so it still forms a key in ClaveRepetido.
QDate FechaDe(const QVariant& v) { return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate(); }

void MostrarCobranza(const QString& t) { Dialogos::Mensaje(t, Dialogos::Exclamacion); }

// Una lectura: bajo la ventana de progreso si la hay.
Recordset LeerCobranza(Progreso* p, const QString& sql, const Valores& v) { return p ? p->Leer(sql, v) : GetRs(sql, v); }

} // namespace

QString AvisoRepetido(int medio, const ArchivosCobranza::Pago& p) {
    // For Convenio the last four digits of the account are shown as zeros: 123456 / 10000 is 12,
    // and the notice says 120000.
    const QString cuenta = medio == ArchivosCobranza::Convenio ? QString::number(p.nroCtaCte / 10000) + QStringLiteral("0000")
                                                               : QString::number(p.nroCtaCte);
    return (medio == ArchivosCobranza::Bancor ? QStringLiteral("Archivo ya importado.Afiliado ") : QStringLiteral("Archivo ya importado. Afiliado ")) +
           cuenta + QStringLiteral(" Importe ") + p.importe.Centavos().Texto(2);
}

// Shows the account as kept in cuentaArchivo and not nroCtaCte, the number Revisar searched for,
// so the user can find the line in the file.
QString AvisoSinAfiliado(const ArchivosCobranza::Pago& p) {
    return QStringLiteral("En la fila N°%1 viene informado un movimiento para el afiliado %2 que no se corresponde con un afiliado de la "
                          "base de datos")
        .arg(p.fila)
        .arg(p.cuentaArchivo);
}

// Sorts the payments into accepted ones and notices without writing anything, so cancelling it
// leaves the tables as they were. The database is read in batches beforehand, and the final loop
// works in memory. The order of the file is kept.
Revision Revisar(int medio, const std::vector<ArchivosCobranza::Pago>& pagos, Progreso* progreso) {
    try {
        const QString tabla = TablaMedio(medio);
        // Afiliados: todas las cuentas del archivo de una vez.
        QHash<qint64, qint64> clientes;
        {
            const auto cuentas = Distintos(pagos, [](const ArchivosCobranza::Pago& p) { return p.nroCtaCte; });
            PorTandasCobranza(cuentas, [&](const QString& in, const Valores& v) {
                // If several clients share an account number, the one with the lowest ClienteId
                // receives the payment; the grouping leaves one row per number.
                Recordset rs = LeerCobranza(progreso, QStringLiteral("SELECT NroCtaCte, MIN(ClienteId) FROM Clientes WHERE NroCtaCte IN (%1) GROUP BY NroCtaCte").arg(in), v);
                for (; !rs.Eof(); rs.MoveNext()) clientes.insert(rs.Valor(0).toLongLong(), rs.Valor(1).toLongLong());
            });
        }
        // Repetidos: los ya tomados con las referencias del archivo (las filas sin tomar se reemplazan).
        QSet<QString> claves;
        {
            const auto referencias = Distintos(pagos, [](const ArchivosCobranza::Pago& p) { return p.referencia; });
            PorTandasCobranza(referencias, [&](const QString& in, const Valores& v) {
                // The query narrows by reference alone; the full key is compared later in memory.
                // Thus in Convenio a taken payment with the same reference but another due date
                // does not block the new one.
                Recordset rs = LeerCobranza(progreso, QStringLiteral("SELECT ReferenciaLink, Importe, FechaPago, FechaVcto FROM %1 WHERE tomado IS NOT NULL "
                                                                   "AND ReferenciaLink IN (%2)")
                                                        .arg(tabla, in),
                                                    v);
                for (; !rs.Eof(); rs.MoveNext())
                    claves.insert(ClaveRepetido(medio, rs.Valor(0).toString(), Importe::Desde(rs.Valor(1)), FechaDe(rs.Valor(2)),
                                                FechaDe(rs.Valor(3))));
            });
        }
        Revision r;
        for (const auto& p : pagos) {
            const QString clave = ClaveRepetido(medio, p.referencia, p.importe, p.fechaPago, p.fechaVcto);
            // Repetition is checked before the affiliate, so a payment already taken gives the
            // repeated notice even if its account no longer exists.
            if (claves.contains(clave)) {
                r.avisos << AvisoRepetido(medio, p);
                continue;
            }
            const auto c = clientes.constFind(p.nroCtaCte);
            if (c == clientes.constEnd()) {
                // This payment leaves before its key is recorded, so a second identical line gives
                // this same notice again and not the repeated one.
                r.avisos << AvisoSinAfiliado(p);
                continue;
            }
            // Un pago repetido dentro del mismo archivo es el mismo pago.
            claves.insert(clave);
            // Payment and client are added together: pagos[i] belongs to clientes[i], and Guardar
            // depends on that pairing.
            r.pagos.push_back(p);
            r.clientes.push_back(*c);
        }
        return r;
    }
    ERP_RELANZAR(QStringLiteral("clsCobranzasBancarias.Revisar"))
}

// Replaces the pending rows of the medium with the accepted payments. Deletion and insertion share
// a transaction, so a failure while inserting also brings back the former pending rows.
void Guardar(int medio, const Revision& r) {
    try {
        const QString tabla = TablaMedio(medio);
        Transaccion t;
        // Deletes all pending rows, whatever file they came from, and does so even when no payment
        // was accepted. Rows with tomado filled are kept, since Revisar uses them to recognise
        // repetitions.
        Ejecutar(QStringLiteral("DELETE FROM %1 WHERE tomado IS NULL").arg(tabla));
        if (!r.pagos.empty()) {
            // The impossible condition brings no rows, just the columns; the new rows are gathered
            // with AddNew and go to the table in UpdateBatch.
            Recordset rs = GetRsT(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tabla));
            for (size_t i = 0; i < r.pagos.size(); ++i) {
                const auto& p = r.pagos[i];
                rs.AddNew();
                rs("idAfiliado") = r.clientes[i];
                rs("FechaPago") = DiaCobranza(p.fechaPago);
                rs("FechaVcto") = DiaCobranza(p.fechaVcto);
                rs("Importe") = ImporteCobranza(p.importe);
                rs("CompLink") = QString();
                rs("Boleta") = QString();
                rs("ReferenciaLink") = p.referencia;
            }
            rs.UpdateBatch();
        }
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsCobranzasBancarias.Guardar"))
}

// Returns false if the file has reading errors or the user cancels, in both cases before anything
// is written. It returns true once saved, even if every payment ended in a notice.
bool Importar(int medio, const QString& archivo) {
    try {
        TablaMedio(medio);
        // De a un renglón: el archivo nunca está entero en memoria.
        LectorRenglones renglones(true);
        if (!renglones.Abrir(archivo)) throw ErrorErp::Negocio(QStringLiteral("No se puede abrir el archivo %1").arg(archivo));
        const ArchivosCobranza::Lectura l = ArchivosCobranza::Leer(medio, renglones);
        // One reading error rejects the whole file: the message is shown and the pending rows of
        // the previous import stay in place.
        if (!l.Ok()) {
            MostrarCobranza(l.Mensaje());
            return false;
        }
        Revision r;
        // The review runs inside the progress window and leaves its result in r, declared outside
        // so that it outlives the window.
        if (!Progreso::Correr(QStringLiteral("Importando ") + Nombre(medio), [&](Progreso& p) { r = Revisar(medio, l.pagos, &p); }))
            return false;
        // The notices do not stop the import: the user sees them one by one and then the remaining
        // payments are saved.
        for (const QString& a : r.avisos) MostrarCobranza(a);
        Guardar(medio, r);
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsCobranzasBancarias.Importar"))
}

// Returns the rows not yet taken, ordered by account and row id. That order matters later, because
// Verificar hands out the open items following it.
std::vector<Fila> Planilla(int medio) {
    try {
        const QString tabla = TablaMedio(medio);
        const QString id = ArchivosCobranza::ColumnaId(medio);
        // The LEFT JOIN keeps a row whose client no longer exists, with account 0 and no name. The
        // MIN over Id gives one value even if the affiliate has several identifiers there, where a
        // join would repeat the payment. The reading below goes by position, so a new column in
        // the middle shifts the indexes.
        Recordset rs = GetRs(QStringLiteral("SELECT c.NroCtaCte, c.Nombre, a.FechaPago, a.FechaVcto, a.Importe, a.CompLink, a.Boleta, "
                                            "a.ReferenciaLink, a.%2, (SELECT MIN(Id.IdTribexa) FROM Id WHERE Id.IdCentral = a.idAfiliado), "
                                            "a.idAfiliado FROM %1 a LEFT JOIN Clientes c ON c.ClienteId = a.idAfiliado "
                                            "WHERE a.tomado IS NULL ORDER BY c.NroCtaCte, a.%2")
                                 .arg(tabla, id));
        std::vector<Fila> filas;
        for (; !rs.Eof(); rs.MoveNext()) {
            Fila f;
            f.nroCtaCte = EnteroCobranza(rs.Valor(0));
            f.nombre = rs.Valor(1).toString();
            f.fechaPago = FechaDe(rs.Valor(2));
            f.fechaVcto = FechaDe(rs.Valor(3));
            f.importe = Importe::Desde(rs.Valor(4));
            f.compLink = rs.Valor(5).toString();
            f.boleta = rs.Valor(6).toString();
            f.referencia = rs.Valor(7).toString();
            f.idFila = EnteroCobranza(rs.Valor(8));
            // Kept as a variant so that an affiliate without an identifier stays null instead of
            // becoming 0.
            f.idTribexa = rs.Valor(9);
            f.clienteId = EnteroCobranza(rs.Valor(10));
            filas.push_back(f);
        }
        return filas;
    }
    ERP_RELANZAR(QStringLiteral("clsCobranzasBancarias.Planilla"))
}

// Pairs each row with an open debit of the same client and exactly the same amount, and notes the
// item in the row itself. It changes nothing in the database, so an item may still be cancelled by
// someone else before Grabar, which checks it again.
void Verificar(std::vector<Fila>& filas) {
    try {
        const auto clientes = Distintos(filas, [](const Fila& f) { return f.clienteId; });
        // Los ítems al debe abiertos de los afiliados, del más antiguo al más nuevo, por afiliado e importe.
        struct Item {
            qint64 id;
            qint64 asiento;
        };
        // The key is the client and the amount as a whole number of ten-thousandths, which avoids
        // comparing decimals: 1500.25 becomes 15002500. Each key holds a queue because a client
        // may owe the same amount several times.
        std::map<std::pair<qint64, qint64>, std::deque<Item>> abiertos;
        PorTandasCobranza(clientes, [&](const QString& in, const Valores& v) {
            // It compares the original amount of the item, not its balance. The client ids are
            // distinct, so all the items of one client come in the same batch and the order by
            // CtaCteId holds for its queue.
            Recordset rs = GetRs(QStringLiteral("SELECT CtaCteId, ClienteId, Importe, NroAsiento FROM CtaCte WHERE Cancelado = 0 AND DH = 1 "
                                                "AND ClienteId IN (%1) ORDER BY CtaCteId")
                                     .arg(in),
                                 v);
            for (; !rs.Eof(); rs.MoveNext())
                abiertos[{rs.Valor(1).toLongLong(), Importe::Desde(rs.Valor(2)).Centavos().Diezmilesimos()}].push_back(
                    {rs.Valor(0).toLongLong(), EnteroCobranza(rs.Valor(3))});
        });
        for (auto& f : filas) {
            auto it = abiertos.find({f.clienteId, f.importe.Centavos().Diezmilesimos()});
            // Taking the last item leaves an empty queue in the map, so finding the key is not
            // enough.
            if (it == abiertos.end() || it->second.empty()) continue;
            const Item i = it->second.front();
            // A used item leaves the queue so that it cannot serve two payments. With two rows of
            // 1500.00 and a single open item of that amount, the first row takes it and the second
            // stays without a match.
            it->second.pop_front();
            f.ctaCteId = i.id;
            f.nroAsiento = i.asiento;
            f.verificado = true;
        }
    }
    ERP_RELANZAR(QStringLiteral("clsCobranzasBancarias.Verificar"))
}

namespace {

// The account that receives the affiliate's side of the receipt; id goes to the entry and cash
// lines, codigo to the entry.
struct CuentaCobranza {
    qint64 id = 0;
    QString codigo;
};

// La cuenta de la categoría de cada afiliado.
QHash<qint64, CuentaCobranza> CuentasAfiliados(const std::vector<Fila>& filas) {
    const auto clientes = Distintos(filas, [](const Fila& f) { return f.clienteId; });
    QHash<qint64, CuentaCobranza> r;
    PorTandasCobranza(clientes, [&](const QString& in, const Valores& v) {
        // With INNER JOIN, a client without a category or whose category has no account is absent
        // from the result; EscribirPlanilla takes that absence as an error.
        Recordset rs = GetRsT(QStringLiteral("SELECT c.ClienteId, p.CuentaContableId, p.Codigo FROM Clientes c "
                                             "INNER JOIN Categorias k ON k.CategoriaId = c.CategoriaId "
                                             "INNER JOIN PlanCuentas p ON p.CuentaContableId = k.CuentaContableId "
                                             "WHERE c.ClienteId IN (%1)")
                                  .arg(in),
                              v);
        for (; !rs.Eof(); rs.MoveNext()) r.insert(rs.Valor(0).toLongLong(), {rs.Valor(1).toLongLong(), rs.Valor(2).toString()});
    });
    return r;
}

// Sección de un número de asiento: sus dos primeras cifras.
QString SeccionCobranza(qint64 asiento) { return QString::number(asiento).left(2); }

// El paso de una fila encontrada al sistema hermano.
void PasarAHermano(const Fila& f, const QVariant& nroAsiento, const QVariant& importe, const QVariant& cliente) {
    // The first two digits of the debit's entry number choose the destination: 66000123 gives "66"
    // and goes to the settlements, 81000045 gives "81" and goes to the sworn statements. Any other
    // section does nothing.
    const QString seccion = SeccionCobranza(EnteroCobranza(nroAsiento));
    if (seccion == QLatin1String("66") || seccion == QLatin1String("67") || seccion == QLatin1String("68")) {
        Recordset liq = GetRs(QStringLiteral("SELECT liquidacionid FROM ") +
                                  Tabla(QString::fromLatin1(Actualizador::BaseSueldos), QStringLiteral("Liquidaciones")) +
                                  QStringLiteral(" WHERE NroAsiento = ? ORDER BY liquidacionid"),
                              {nroAsiento});
        // Finding no settlement is not an error: the row ends here without a notice, as happens
        // below when there is no detail or no matching statement.
        if (liq.Eof()) return;
        const QVariant liquidacion = liq.Valor(0);
        Recordset det = GetRs(QStringLiteral("SELECT IDLiquidacion FROM LiqudacionDetalle WHERE IDLiquidacion = ?"), {liquidacion}, false,
                              QString(), true);
        if (det.Eof()) return;
        Transaccion t(QString(), true);
        // All the detail lines of the settlement are closed together, and each keeps the id of the
        // payment row that settled it.
        Ejecutar(QStringLiteral("UPDATE LiqudacionDetalle SET Saldo = 0, IDEstadoComprobante = 3, IDARCHIVOBANCOR = ? WHERE IDLiquidacion = ?"),
                 {f.idFila, liquidacion});
        t.Commit();
    } else if (seccion == QLatin1String("81")) {
        // There is no direct link to the statement, so it is found by affiliate, state and total.
        // Null totals count as zero: 100, null and 20 match an item of 120. If several match, the
        // lowest idddjjcab is taken.
        Recordset dj = GetRs(QStringLiteral("SELECT dj.idddjjcab FROM DDJJCab dj INNER JOIN Id ON dj.idAfiliado = Id.IdTribexa "
                                            "WHERE COALESCE(dj.Total3, 0) + COALESCE(dj.Total03, 0) + COALESCE(dj.TotalI, 0) = ? "
                                            "AND Id.IdCentral = ? AND dj.IDEstado = 1 ORDER BY dj.idddjjcab"),
                             {importe, cliente}, false, QString(), true);
        if (dj.Eof()) return;
        Actualizador::PagarDeclaracion({dj.Valor(0), ImporteCobranza(f.importe), f.fechaPago, f.fechaPago, 2, 1, f.idFila});
    }
}

// La planilla entera en una transacción: aplicaciones, detalles e ítems cancelados, asientos, recibos
// con sus renglones, créditos y marcas de las filas del medio. Un paso por fila en la ventana de
// progreso; "Cancelar" o cualquier falla deshacen todo.
void EscribirPlanilla(int medio, qint64 cuentaBanco, const std::vector<Fila>& filas, Progreso& p) {
    // The steps share vectors aligned with filas: position i of aplicaciones, nros, asientos and
    // movimientos belongs to filas[i]. Skipping or reordering a row in one loop would cross
    // receipts between affiliates.
    const QString tabla = TablaMedio(medio);
    const QString columnaId = ArchivosCobranza::ColumnaId(medio);
    Transaccion t;
    const qint64 prefijo = EnteroCobranza(Sistema().Campos(QStringLiteral("CajaPrefijo")));
    Recordset banco = GetRsT(QStringLiteral("SELECT Codigo FROM PlanCuentas WHERE CuentaContableId = ?"), {cuentaBanco});
    if (banco.Eof()) throw ErrorErp::Negocio(QStringLiteral("La cuenta contable elegida no existe"));
    const QString codigoBanco = banco.Valor(0).toString();
    const QHash<qint64, CuentaCobranza> cuentas = CuentasAfiliados(filas);
    // All the accounts are checked before the first write, so the later lookups in cuentas always
    // find their client.
    for (size_t i = 0; i < filas.size(); ++i)
        if (!cuentas.contains(filas[i].clienteId))
            throw ErrorErp::Negocio(QStringLiteral("El afiliado %1 de la fila %2 no tiene cuenta contable en su categoría. No se grabó la planilla.")
                                        .arg(filas[i].nroCtaCte)
                                        .arg(i + 1));
    // Los números, leídos con el candado de escritura de la transacción.
    qint64 aplicacion = basNumeracion::SiguienteEnRango(QStringLiteral("AplicacionesPago"), QStringLiteral("Nro"), 0,
                                                        std::numeric_limits<qint32>::max());
    // Receipts are numbered among type 2 vouchers, the type written below. The number is read once
    // and then advanced in memory: if it starts at 41, three rows take 41, 42 and 43.
    qint64 recibo = basNumeracion::SiguienteEnRango(QStringLiteral("MovCaja"), QStringLiteral("Nro"), 0,
                                                    std::numeric_limits<qint32>::max(), QStringLiteral("TipoComprobanteId = 2"));
    // The entry number is looked up in MovCaja.AsientoId, where the receipt header keeps it, and
    // across types 1, 2 and 3, because they share the section.
    qint64 asiento = basNumeracion::SiguienteEnRango(QStringLiteral("MovCaja"), QStringLiteral("AsientoId"), SeccionRecibosDesde,
                                                     SeccionRecibosHasta, QStringLiteral("TipoComprobanteId IN (1, 2, 3)"));
    // Today's date goes just to FechaProceso of the taken rows; receipts, entries and applications
    // carry the payment date.
    const QDateTime hoy = DiaCobranza(Entorno::Ahora().date());

    // Las aplicaciones.
    Recordset apl = GetRsT(QStringLiteral("SELECT * FROM AplicacionesPago WHERE 1 = 0"));
    // Every row has its application, matched or not; the detail that ties it to a debit comes
    // afterwards and just for the matched ones.
    for (const auto& f : filas) {
        apl.AddNew();
        apl("Nro") = aplicacion++;
        apl("ClienteId") = f.clienteId;
        apl("Fecha") = DiaCobranza(f.fechaPago);
        apl("MontoPago") = ImporteCobranza(f.importe);
        for (const char* c : {"MontoGravado", "MontoRG", "MontoRIB", "MontoRIVA"}) apl(QLatin1String(c)) = ImporteCobranza(Importe());
        apl("Tomado") = 1;
        apl("MontoEfectivo") = ImporteCobranza(f.importe);
    }
    if (!filas.empty()) apl.UpdateBatch();
    std::vector<qint64> aplicaciones;
    // The ids exist once the batch is written. They are read back in the order the rows were
    // added, which gives aplicaciones[i] for filas[i].
    for (apl.MoveFirst(); !apl.Eof(); apl.MoveNext()) aplicaciones.push_back(apl.Valor(QStringLiteral("AplicacionPagoId")).toLongLong());

    // El detalle y el ítem cancelado de las filas encontradas.
    Recordset det = GetRsT(QStringLiteral("SELECT * FROM AplicacionesPagoDetalle WHERE 1 = 0"));
    bool hayDetalle = false;
    for (size_t i = 0; i < filas.size(); ++i) {
        const Fila& f = filas[i];
        // An unmatched row has no item to cancel, so it keeps its application without detail, and
        // its credit will remain open.
        if (!f.Encontrada()) continue;
        hayDetalle = true;
        det.AddNew();
        det("AplicacionPagoId") = aplicaciones[i];
        det("Nro") = 1;
        det("MoCliente") = f.clienteId;
        // El ítem aplicado va por su id, como lo leen los resúmenes, las comisiones y la anulación.
        det("MoNumero") = f.ctaCteId;
        det("MoComprobante") = f.ctaCteId;
        det("NroComprob") = QString::number(f.ctaCteId);
        det("Detalle") = QString();
        det("Fecha") = DiaCobranza(f.fechaPago);
        det("FVto") = DiaCobranza(f.fechaVcto);
        det("Debe") = ImporteCobranza(f.importe);
        for (const char* c : {"Haber", "Gravado", "Alicuota", "Saldo"}) det(QLatin1String(c)) = ImporteCobranza(Importe());
        // The condition Cancelado = 0 repeats the check of Verificar at the moment of writing. If
        // the item was cancelled in between, no row changes, n is 0, and the error undoes the
        // whole sheet instead of paying the same debit twice.
        const qint64 n = Ejecutar(QStringLiteral("UPDATE CtaCte SET Cancelado = 1, Saldo = 0, FPago = ? WHERE CtaCteId = ? AND Cancelado = 0"),
                                  {DiaCobranza(f.fechaVcto), f.ctaCteId});
        if (n != 1)
            throw ErrorErp::Negocio(QStringLiteral("El ítem encontrado para la fila %1 ya no está pendiente. Vuelva a verificar la planilla.")
                                        .arg(i + 1));
    }
    if (hayDetalle) det.UpdateBatch();

    // Los asientos: dos renglones por recibo (haber del afiliado, debe del banco).
    std::vector<qint64> nros(filas.size()), asientos(filas.size());
    Recordset asi = GetRsT(QStringLiteral("SELECT * FROM Asientos WHERE 1 = 0"));
    for (size_t i = 0; i < filas.size(); ++i) {
        const Fila& f = filas[i];
        // Numbers are fixed here, in the order of the rows, and kept because the headers, the
        // credits and the concept text must all repeat them.
        nros[i] = recibo++;
        asientos[i] = asiento++;
        const QString concepto = QStringLiteral("RECIBO N°%1-%2").arg(prefijo).arg(nros[i]);
        const CuentaCobranza& c = cuentas[f.clienteId];
        // Side 0 is the affiliate and side 1 the bank. A payment of 1500.00 gives 1500.00 to the
        // affiliate's Haber and 1500.00 to the bank's Debe, so each entry balances on its own.
        for (int lado = 0; lado < 2; ++lado) {
            asi.AddNew();
            asi("CuentaContableId") = lado == 0 ? c.id : cuentaBanco;
            asi("Codigo") = lado == 0 ? c.codigo : codigoBanco;
            asi("Concepto") = concepto;
            asi("NotaExplicativa") = QString();
            asi("Debe") = ImporteCobranza(lado == 0 ? Importe() : f.importe);
            asi("Haber") = ImporteCobranza(lado == 0 ? f.importe : Importe());
            asi("NroAsiento") = asientos[i];
            asi("Fecha") = DiaCobranza(f.fechaPago);
            asi("ClienteId") = f.clienteId;
            asi("DebeEsp") = ImporteCobranza(Importe());
            asi("HaberEsp") = ImporteCobranza(Importe());
        }
    }
    std::vector<qint64> renglonesAsiento;
    if (!filas.empty()) {
        asi.UpdateBatch();
        // Keeps the id of each entry line, two per receipt and in the order written: those of row
        // i are at 2 * i and 2 * i + 1.
        for (asi.MoveFirst(); !asi.Eof(); asi.MoveNext()) renglonesAsiento.push_back(asi.Valor(QStringLiteral("AsientoId")).toLongLong());
    }

    // Los recibos.
    Recordset cab = GetRsT(QStringLiteral("SELECT * FROM MovCaja WHERE 1 = 0"));
    for (size_t i = 0; i < filas.size(); ++i) {
        const Fila& f = filas[i];
        cab.AddNew();
        cab("Fecha") = DiaCobranza(f.fechaPago);
        cab("TipoComprobanteId") = 2;
        cab("Prefijo") = prefijo;
        cab("Nro") = nros[i];
        cab("NroFormulario") = nros[i];
        // In the header AsientoId holds the entry number, shared by its two lines. In
        // MovCajaDetalle the column of the same name holds the id of one line of Asientos, so the
        // two are not interchangeable.
        cab("AsientoId") = asientos[i];
        cab("ClienteId") = f.clienteId;
        cab("Debe") = ImporteCobranza(f.importe);
        cab("Haber") = ImporteCobranza(f.importe);
        cab("Fvto") = DiaCobranza(f.fechaVcto);
        cab("AplicacionPagoId") = aplicaciones[i];
        cab("Rendicion") = medio;
    }
    std::vector<qint64> movimientos;
    if (!filas.empty()) {
        cab.UpdateBatch();
        // The detail lines need the header's id, so the headers are written and read back before
        // the lines are built.
        for (cab.MoveFirst(); !cab.Eof(); cab.MoveNext()) movimientos.push_back(cab.Valor(QStringLiteral("MovCajaId")).toLongLong());
    }
    Recordset lin = GetRsT(QStringLiteral("SELECT * FROM MovCajaDetalle WHERE 1 = 0"));
    Recordset cta = GetRsT(QStringLiteral("SELECT * FROM CtaCte WHERE 1 = 0"));
    for (size_t i = 0; i < filas.size(); ++i) {
        const Fila& f = filas[i];
        for (int lado = 0; lado < 2; ++lado) {
            lin.AddNew();
            lin("MovCajaId") = movimientos[i];
            lin("CuentaContableId") = lado == 0 ? cuentas[f.clienteId].id : cuentaBanco;
            lin("Nro") = lado + 1;
            lin("Debe") = ImporteCobranza(lado == 0 ? Importe() : f.importe);
            lin("Haber") = ImporteCobranza(lado == 0 ? f.importe : Importe());
            if (lado == 1) lin("Fvto") = DiaCobranza(f.fechaVcto);
            // Each cash line points to the entry line of its same side: for row 3 the affiliate
            // takes position 6 and the bank position 7. Both loops must therefore keep the same
            // order of sides.
            lin("AsientoId") = renglonesAsiento[2 * i + size_t(lado)];
        }
        cta.AddNew();
        cta("ClienteId") = f.clienteId;
        cta("Fecha") = DiaCobranza(f.fechaPago);
        cta("NroAsiento") = asientos[i];
        cta("TipoComprobanteId") = 2;
        cta("Importe") = ImporteCobranza(f.importe);
        cta("DH") = 0;
        cta("Gravado") = ImporteCobranza(Importe());
        cta("Alicuota") = ImporteCobranza(Importe());
        cta("Fvto") = DiaCobranza(f.fechaPago);
        cta("Letra") = QString();
        cta("Prefijo") = prefijo;
        cta("Nro") = nros[i];
        // The credit of a matched row is born cancelled, since its debit was cancelled above.
        // Without a match it stays open in the affiliate's account.
        cta("Cancelado") = f.Encontrada() ? 1 : 0;
    }
    if (!filas.empty()) {
        lin.UpdateBatch();
        cta.UpdateBatch();
    }

    // Las filas del ente quedan tomadas.
    for (const auto& f : filas) {
        // Marks the row as taken just if it is still pending. If another sheet took it first, n is
        // 0 and the error undoes everything, so a payment does not end up with two receipts.
        // Encontrado keeps whether there was a match, which Pagos uses to split its lists.
        const qint64 n = Ejecutar(QStringLiteral("UPDATE %1 SET Tomado = -1, Encontrado = ?, FechaProceso = ?, CuentaContableid = ? "
                                                 "WHERE %2 = ? AND tomado IS NULL")
                                      .arg(tabla, columnaId),
                                  {f.Encontrada() ? -1 : 0, hoy, cuentaBanco, f.idFila});
        if (n != 1)
            throw ErrorErp::Negocio(QStringLiteral("El pago del afiliado %1 ya fue tomado por otra planilla. No se grabó la planilla.")
                                        .arg(f.nroCtaCte));
        p.Avanzar();
    }
    // The last check before Commit; from there on the sheet can no longer be undone by cancelling.
    p.Verificar();
    t.Commit();
}

// El paso a los sistemas hermanos de las filas encontradas de una planilla ya grabada: cada una en
// su transacción en la base de declaraciones; los avisos de las que fallaron, con su fila.
QStringList PasarAHermanos(const std::vector<Fila>& filas) {
    QStringList avisos;
    std::vector<QVariant> items;
    for (const auto& f : filas)
        if (f.Encontrada()) items.push_back(f.ctaCteId);
    // With no matched rows there is no item to report, and the sister databases are not even
    // registered.
    if (items.empty()) return avisos;
    QHash<qint64, std::array<QVariant, 3>> datos;
    PorTandasCobranza(items, [&](const QString& in, const Valores& v) {
        // Section, amount and client come from the stored item and not from the row, because the
        // sister systems are searched by the data of the debit that was paid.
        Recordset rs = GetRs(QStringLiteral("SELECT CtaCteId, NroAsiento, Importe, ClienteId FROM CtaCte WHERE CtaCteId IN (%1)").arg(in), v);
        for (; !rs.Eof(); rs.MoveNext()) datos.insert(rs.Valor(0).toLongLong(), {rs.Valor(1), rs.Valor(2), rs.Valor(3)});
    });
    bool registradas = false;
    for (size_t i = 0; i < filas.size(); ++i) {
        const Fila& f = filas[i];
        if (!f.Encontrada() || !datos.contains(f.ctaCteId)) continue;
        const auto& d = datos[f.ctaCteId];
        const QString seccion = SeccionCobranza(EnteroCobranza(d[0]));
        // Rows of other sections are dropped before the try, so a sheet without rows for the
        // sister systems does not register their databases.
        if (seccion != QLatin1String("66") && seccion != QLatin1String("67") && seccion != QLatin1String("68") && seccion != QLatin1String("81"))
            continue;
        try {
            // The bases are registered once, with the first row that needs them. Being inside the
            // try, a failure becomes that row's notice, and the next row tries again because
            // registradas is still false.
            if (!registradas) {
                Actualizador::RegistrarBases();
                registradas = true;
            }
            PasarAHermano(f, d[0], d[1], d[2]);
        } catch (const ErrorErp& e) {
            // The receipts are already committed, so an ErrorErp here cannot undo them: it becomes
            // a notice with the row number and the loop goes on with the next one.
            avisos << QStringLiteral("Fila %1 (afiliado %2): el recibo quedó grabado pero no se pudo marcar el pago en el sistema de "
                                     "declaraciones: %3")
                          .arg(i + 1)
                          .arg(f.nroCtaCte)
                          .arg(e.Description);
        }
    }
    return avisos;
}

} // namespace

// Writes the sheet and returns the notices of the sister systems. The list is empty both when all
// went well and when the user cancelled, so the caller must look at cancelado to tell them apart;
// the pointer may be null.
QStringList Grabar(int medio, qint64 cuentaBanco, const std::vector<Fila>& filas, bool* cancelado) {
    if (cancelado) *cancelado = false;
    try {
        TablaMedio(medio);
        if (cuentaBanco == 0) throw ErrorErp::Negocio(QStringLiteral("Elija la Cuenta Contable"));
        const bool completo = Progreso::Correr(QStringLiteral("Grabando la planilla de ") + Nombre(medio),
                                               [&](Progreso& p) { EscribirPlanilla(medio, cuentaBanco, filas, p); }, int(filas.size()));
        // Cancelling leaves before PasarAHermanos, which must not mark payments whose receipts
        // were not recorded.
        if (!completo) {
            if (cancelado) *cancelado = true;
            return {};
        }
    }
    ERP_RELANZAR(QStringLiteral("clsCobranzasBancarias.Grabar"))

    // El paso a los sistemas hermanos, después de grabar.
    return PasarAHermanos(filas);
}

// Lists the payments with a due date between desde and hasta, both included, either matched or
// unmatched according to aplicados.
Recordset Pagos(int medio, qint64 cuentaBanco, const QDate& desde, const QDate& hasta, bool aplicados) {
    try {
        const QString tabla = TablaMedio(medio);
        // The upper limit is the day after hasta, compared with "<", so any time within the last
        // day is included: up to May 31 means before June 1 at midnight.
        Valores v{DiaCobranza(desde), DiaCobranza(hasta.addDays(1))};
        QString cuenta;
        // For Bancor the account is not filtered and cuentaBanco is ignored. In the others its
        // value is added last, as its mark is the last in the query.
        if (medio != ArchivosCobranza::Bancor) {
            cuenta = QStringLiteral(" AND a.CuentaContableid = ?");
            v << cuentaBanco;
        }
        // EXISTS requires an identifier in Id without repeating the payment when there are
        // several. A row with null Encontrado appears in neither list: COALESCE takes it out of
        // the matched ones, and null = 0 is not true for the unmatched.
        return GetRs(QStringLiteral("SELECT c.NroCtaCte AS numafiliado, c.Nombre AS nomafiliado, a.FechaPago, a.FechaVcto, a.Importe, "
                                    "a.CompLink, a.Boleta, a.ReferenciaLink, a.%2 FROM %1 a "
                                    "INNER JOIN Clientes c ON c.ClienteId = a.idAfiliado "
                                    "WHERE EXISTS (SELECT 1 FROM Id WHERE Id.IdCentral = a.idAfiliado) AND a.FechaVcto >= ? AND a.FechaVcto < ? AND %3%4 ORDER BY a.FechaVcto, c.NroCtaCte, a.%2")
                         .arg(tabla, ArchivosCobranza::ColumnaId(medio),
                              aplicados ? QStringLiteral("COALESCE(a.Encontrado, 0) <> 0") : QStringLiteral("a.Encontrado = 0"), cuenta),
                     v);
    }
    ERP_RELANZAR(QStringLiteral("clsCobranzasBancarias.Pagos"))
}

Recordset Resumen(int medio) {
    try {
        // Groups by due date but filters by payment date. There is no condition on tomado, so
        // imported rows still pending also add to the totals.
        return GetRs(QStringLiteral("SELECT FechaVcto, SUM(Importe) AS Importe, COUNT(*) AS Operaciones FROM %1 WHERE FechaPago >= ? "
                                    "GROUP BY FechaVcto ORDER BY FechaVcto")
                         .arg(TablaMedio(medio)),
                     {DiaCobranza(DesdeResumenCobranza)});
    }
    ERP_RELANZAR(QStringLiteral("clsCobranzasBancarias.Resumen"))
}

void ListarPagos(int medio, qint64 cuentaBanco, const QDate& desde, const QDate& hasta, bool aplicados) {
    try {
        Recordset rs = Pagos(medio, cuentaBanco, desde, hasta, aplicados);
        // Without payments no report opens, and the user gets no message from here.
        if (rs.Eof()) return;
        clsReportServer srv;
        // The title is replaced just for the unmatched list; the matched one uses the report as it
        // stands.
        if (!aplicados) srv.AgregarDatosReporte(QStringLiteral("lblTit"), QStringLiteral("Listado de Comprobantes sin Aplicar"));
        srv.ShowReportRS(2000, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCobranzasBancarias.ListarPagos"))
}

// Shows the totals of Resumen by due date; as in ListarPagos, an empty result opens nothing.
void ListarResumen(int medio) {
    try {
        Recordset rs = Resumen(medio);
        if (rs.Eof()) return;
        clsReportServer srv;
        srv.ShowReportRS(2001, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCobranzasBancarias.ListarResumen"))
}

} // namespace clsCobranzasBancarias

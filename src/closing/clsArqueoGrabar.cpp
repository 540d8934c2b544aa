/*
 * Saves a cash count in one transaction: the accounting entry of each cash box, the ArqueoCaja
 * row, the user's counters and the mark on the Asientos rows that the count covers. The order
 * matters: the counters are read before the entries that use their numbers, and the marks come
 * last because they need the id given to the new ArqueoCaja row. The second box repeats the entry
 * and the marks in Base2, with its own number and amounts. Commit follows all the writes.
 */
#include "closing/clsArqueo.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"

using namespace basConexiones;

namespace {

// El contador de asientos del usuario en la base de seguridad dada, leído en la transacción.
qint64 ContadorAsientoArqueo(const QString& baseSistema, qint64 usuarioId) {
    Recordset r = GetRsT(QStringLiteral("SELECT NumAsiento FROM %1 WHERE coduse = ?").arg(Tabla(baseSistema, QStringLiteral("numeros"))),
                         {usuarioId});
    // Without a row in numeros, the later UPDATE would match nothing and the number would never
    // advance, so the save stops here, before any write.
    if (r.Eof())
        throw ErrorErp::Negocio(QStringLiteral("El usuario no tiene numeradores en la base %1").arg(baseSistema));
    return r.Valor(0).toLongLong();
}

// Los cuatro renglones del asiento de una caja: retiro, su contrapartida, diferencia y su neteo.
void RenglonesArqueo(const QString& base, const DatosArqueo& d, qint64 nroAsiento, const Importe& retiro, const Importe& dif) {
    const QString concepto = clsArqueo::Concepto(d.usuario, d.nro, d.fecha);
    const QDateTime fecha(d.fecha, QTime(0, 0));
    const QString sql = QStringLiteral("INSERT INTO %1 (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, "
                                       "Fecha, ClienteId, DebeEsp, HaberEsp, Fvto, NroPlanilla) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, ?, ?)")
                            .arg(Tabla(base, QStringLiteral("Asientos")));
    const auto renglon = [&](const CuentaArqueo& c, const QString& nota, const Importe& debe, const Importe& haber) {
        Ejecutar(sql, {c.id, c.codigo, concepto, nota, QVariant::fromValue(debe.Centavos()), QVariant::fromValue(haber.Centavos()),
                       nroAsiento, fecha, fecha, d.planilla});
    };
    const Importe cero;
    // The lines go in pairs of equal amounts on opposite sides, so the entry balances. With retiro
    // 1000 and dif -50: 1000 debit to retiro, 1000 credit to caja, 50 debit to diferencia and 50
    // credit to caja. The printed sheet identifies the lines by their position, so this order must
    // be kept.
    renglon(d.retiro, QString(), retiro, cero);
    renglon(d.caja, QString(), cero, retiro);
    // A zero difference still writes this line and the next one with both amounts at zero, so an
    // entry has four lines in every case.
    renglon(d.diferencia, QStringLiteral("DIFERENCIA DE CAJA"), dif < cero ? -dif : cero, dif >= cero ? dif : cero);
    renglon(d.caja, QStringLiteral("NETEO DE DIFERENCIA DE CAJA"), dif >= cero ? dif : cero, dif < cero ? -dif : cero);
}

} // namespace

qint64 clsArqueo::Grabar(const DatosArqueo& d) const {
    try {
        const bool segunda = !Base2.isEmpty();
        const QString sistema = Sistema().strBaseSistema;
        // A blank Sistemas2 means that the second box takes its counter from the main security
        // base.
        const QString sistema2 = Sistemas2.trimmed().isEmpty() ? sistema : Sistemas2.trimmed();

        // Los números se leen y se suben bajo el candado de escritura de la transacción.
        Transaccion t;
        const qint64 e1 = NumeroAsiento(d.prefijo, ContadorAsientoArqueo(sistema, d.usuarioId));
        // Zero stands for "no second entry"; Imprimir_Arqueo2 reads the second entry only when
        // Asiento2 is greater than zero.
        const qint64 e2 = segunda ? NumeroAsiento(d.prefijo, ContadorAsientoArqueo(sistema2, d.usuarioId)) : 0;

        RenglonesArqueo(QString(), d, e1, d.retiro1, d.diferencia1);
        if (segunda) RenglonesArqueo(Base2, d, e2, d.retiro2, d.diferencia2);

        // La fila del arqueo; su id es el que le dio la base a esta alta.
        Recordset a = GetRsT(QStringLiteral("SELECT * FROM ArqueoCaja WHERE 1 = 0"));
        // The query matches no row on purpose: it only brings the columns that the new row fills.
        a.AddNew();
        a.Fields(QStringLiteral("Nro")) = d.nro;
        a.Fields(QStringLiteral("UsuarioId")) = d.usuarioId;
        a.Fields(QStringLiteral("Fecha")) = QDateTime(d.fecha, QTime(0, 0));
        // Counts and columns pair up by index, so d.piezas must follow the order of
        // ColumnasPiezas.
        for (size_t i = 0; i < d.piezas.size(); ++i) a.Fields(QString::fromLatin1(ColumnasPiezas()[i])) = d.piezas[i];
        const auto importe = [&a](const char* columna, const Importe& v) {
            a.Fields(QString::fromLatin1(columna)) = QVariant::fromValue(v.Centavos());
        };
        importe("ImpTotCaja", d.totalCaja);
        importe("ImpCambioCaja", d.cambioCaja);
        importe("ImpRetiroCaja", d.retiroCaja);
        importe("Inicial", d.inicial);
        importe("Caja", d.ventas);
        importe("Cobro", d.cobros);
        importe("Pago", d.pagos);
        importe("Saldo", d.saldo);
        importe("Arqueo", d.arqueo);
        importe("Diferencia", d.dif);
        a.Fields(QStringLiteral("Asiento")) = e1;
        a.Fields(QStringLiteral("Asiento2")) = e2;
        a.Fields(QStringLiteral("Observacion")) = d.observacion;
        const QDateTime ahora = Entorno::Ahora();
        // Rebuilding the time drops the milliseconds: 10:15:30.750 is stored as 10:15:30.
        a.Fields(QStringLiteral("FechaHora")) = QDateTime(ahora.date(), QTime(ahora.time().hour(), ahora.time().minute(), ahora.time().second()));
        a.Fields(QStringLiteral("ResponsableId")) = d.responsableId;
        a.UpdateBatch();
        const qint64 id = a.Valor(QStringLiteral("arqueocajaid")).toLongLong();

        // Los contadores del usuario.
        Ejecutar(QStringLiteral("UPDATE %1 SET NumAsiento = COALESCE(NumAsiento, 0) + 1%2 WHERE coduse = ?")
                     .arg(Tabla(sistema, QStringLiteral("numeros")),
                          d.planilla > 0 ? QString() : QStringLiteral(", NumPlanilla = COALESCE(NumPlanilla, 0) + 1")),
                 {d.usuarioId});
        // Only NumAsiento goes up for the second box; NumPlanilla advances once, in the main base,
        // and only when the count came without a planilla.
        if (segunda)
            Ejecutar(QStringLiteral("UPDATE %1 SET NumAsiento = COALESCE(NumAsiento, 0) + 1 WHERE coduse = ?")
                         .arg(Tabla(sistema2, QStringLiteral("numeros"))),
                     {d.usuarioId});

        // Las marcas: los renglones que este arqueo cubre.
        const QString sinArquear = QStringLiteral("(ArqueoId IS NULL OR ArqueoId = 0)");
        // With a planilla, its number selects the rows, including those just inserted, which carry
        // it too. In both branches sinArquear leaves alone the rows that an earlier count already
        // covers.
        if (d.planilla > 0) {
            Ejecutar(QStringLiteral("UPDATE Asientos SET ArqueoId = ? WHERE NroPlanilla = ? AND ") + sinArquear, {id, d.planilla});
            if (segunda)
                Ejecutar(QStringLiteral("UPDATE %1 SET ArqueoId = ? WHERE NroPlanilla = ? AND %2")
                             .arg(Tabla(Base2, QStringLiteral("Asientos")), sinArquear),
                         {id, d.planilla});
        } else {
            // Cash rows are chosen by account alone, whatever their entry number. Bank and
            // CuentaValores rows are limited below to the number range of d.prefijo, whose upper
            // end is excluded.
            Ejecutar(QStringLiteral("UPDATE Asientos SET ArqueoId = ? WHERE CuentaContableId = ? AND ") + sinArquear, {id, d.caja.id});
            const auto rango = RangoSeccion(d.prefijo);
            Ejecutar(QStringLiteral("UPDATE Asientos SET ArqueoId = ? WHERE NroAsiento >= ? AND NroAsiento < ? AND %1 AND CuentaContableId IN "
                                    "(SELECT CuentaContableId FROM PlanCuentas WHERE TrabajaCon LIKE 'BCO' OR CuentaContableId = ?)")
                         .arg(sinArquear),
                     {id, rango.first, rango.second, CuentaValores});
            // In the second box only the cash account is marked; bank and CuentaValores rows are
            // taken from the company base alone.
            if (segunda)
                Ejecutar(QStringLiteral("UPDATE %1 SET ArqueoId = ? WHERE CuentaContableId = ? AND %2")
                             .arg(Tabla(Base2, QStringLiteral("Asientos")), sinArquear),
                         {id, d.caja.id});
        }
        t.Commit();
        return id;
    }
    ERP_RELANZAR(QStringLiteral("clsArqueo.Grabar"))
}

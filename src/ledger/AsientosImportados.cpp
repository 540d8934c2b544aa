/*
 * Checks imported entry lines and posts them through clsContabilidad. Grabar first reads the whole
 * recordset into memory and tests each line, then tests each entry as a group, and only then
 * starts posting, so a rejected line or an unbalanced entry stops the import before the first
 * write. Lines are grouped by the entry key in their Origen, and row positions tie the recordset,
 * the origins and the returned ids together. After an entry is posted, its stored lines receive
 * the file's values that differ.
 */
#include "ledger/AsientosImportados.h"
#include "ledger/clsContabilidad.h"
#include "core/base/Entorno.h"
#include "core/base/Formato.h"
#include "core/base/Importe.h"
#include <QHash>
#include <QSet>

namespace AsientosImportados {

namespace {

// Lo más que mueve a un renglón su redondeo a centavos (la tolerancia de la interfaz al cuadrar).
constexpr qint64 MedioCentavoImportado = 50;

// Lo que la interfaz escribe por sí misma: no se copia del archivo después de grabar.
const QSet<QString>& PropiasDeLaInterfaz() {
    // Names are kept in lower case because Grabar looks them up with toLower(); a name added here
    // with capitals would not match.
    static const QSet<QString> c = {QStringLiteral("asientoid"), QStringLiteral("cuentacontableid"), QStringLiteral("debe"),
                                    QStringLiteral("haber"),     QStringLiteral("nroasiento"),       QStringLiteral("fecha"),
                                    QStringLiteral("clienteid")};
    return c;
}

// Last day of next year: with a clock in 2030 it gives 31/12/2031.
QDate UltimoDiaRegistrable() { return QDate(Entorno::Ahora().date().year() + 1, 12, 31); }

// Null becomes 0, so a missing account or entry number is caught by the checks against 0 in
// Grabar.
qint64 EnteroImportado(const QVariant& v) { return v.isNull() ? 0 : v.toLongLong(); }

/// Un renglón leído de la fila del recordset.
struct RenglonImportado {
    int fila = 0;
    qint64 cuenta = 0, cliente = 0, nro = 0;
    Importe debe, haber, debeEsp, haberEsp, cotizacion;
    QDateTime fecha, fvto;
    QString concepto, nota;
    int unidad = clsContabilidad::SinUnidad, lote = 0;
};

} // namespace

// An empty result means the date is accepted. The range is tested before the closings, so
// ValidarFechaAbierta receives just valid dates within it. A business error from that call becomes
// the returned text; another kind of error is rethrown, because it says nothing about the date.
QString FechaNoRegistrable(const QDate& fecha) {
    if (!fecha.isValid()) return QStringLiteral("falta la fecha del asiento");
    const QDate ultimo = UltimoDiaRegistrable();
    if (fecha < Formato::FechaMinimaAdmitida || fecha > ultimo)
        return QStringLiteral("la fecha %1 está fuera de los ejercicios que la empresa puede registrar (del %2 al %3)")
            .arg(Formato::Fecha(fecha), Formato::Fecha(Formato::FechaMinimaAdmitida), Formato::Fecha(ultimo));
    // Los cierres, como los rechaza la interfaz de asientos.
    try {
        clsContabilidad().ValidarFechaAbierta(QDateTime(fecha, QTime(0, 0)));
    } catch (const ErrorErp& e) {
        if (e.Number != Err::Negocio) throw;
        return e.Description;
    }
    return QString();
}

QVector<qint64> Grabar(Recordset& rs, const QVector<Origen>& origen, const Falla& falla) {
    QVector<RenglonImportado> renglones;
    QVector<QString> orden;                 // los asientos en el orden en que aparecen
    QHash<QString, QVector<int>> porAsiento;
    // Rows and origins are paired by index, so a difference in size would read beyond origen or
    // blame the wrong line of the file.
    if (rs.RecordCount() != origen.size())
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("Las filas del asiento importado no coinciden con su origen."),
                       QStringLiteral("AsientosImportados.Grabar"));

    // 1. Cada renglón, antes de grabar nada.
    int k = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext(), ++k) {
        const int linea = origen[k].linea;
        RenglonImportado r;
        r.fila = k;
        r.cuenta = EnteroImportado(rs.Valor(QStringLiteral("CuentaContableId")));
        r.cliente = EnteroImportado(rs.Valor(QStringLiteral("ClienteId")));
        r.nro = EnteroImportado(rs.Valor(QStringLiteral("NroAsiento")));
        r.debe = Importe::Desde(rs.Valor(QStringLiteral("Debe")));
        r.haber = Importe::Desde(rs.Valor(QStringLiteral("Haber")));
        r.debeEsp = Importe::Desde(rs.Valor(QStringLiteral("DebeEsp")));
        r.haberEsp = Importe::Desde(rs.Valor(QStringLiteral("HaberEsp")));
        // A null Fecha converts to an invalid date, which FechaNoRegistrable reports as missing.
        r.fecha = rs.Valor(QStringLiteral("Fecha")).toDateTime();
        const QVariant fvto = rs.Valor(QStringLiteral("Fvto"));
        r.fvto = fvto.isNull() ? clsContabilidad::SinVencimiento() : fvto.toDateTime();
        r.concepto = rs.Valor(QStringLiteral("Concepto")).toString();
        r.nota = rs.Valor(QStringLiteral("NotaExplicativa")).toString();
        const QVariant unidad = rs.Valor(QStringLiteral("UnidadId"));
        if (!unidad.isNull()) r.unidad = unidad.toInt();
        r.lote = int(EnteroImportado(rs.Valor(QStringLiteral("LoteId"))));
        r.cotizacion = Importe::Desde(rs.Valor(QStringLiteral("Cotizacion")));
        if (r.cuenta == 0) throw falla(linea, QStringLiteral("el renglón no tiene cuenta contable"));
        if (r.nro == 0) throw falla(linea, QStringLiteral("el renglón no tiene número de asiento"));
        if (!r.debe.EsCero() && !r.haber.EsCero())
            throw falla(linea, QStringLiteral("el renglón tiene importe en el Debe (%1) y en el Haber (%2)").arg(r.debe.Formato(), r.haber.Formato()));
        const QString fecha = FechaNoRegistrable(r.fecha.date());
        if (!fecha.isEmpty()) throw falla(linea, fecha);
        const QString clave = origen[k].asiento;
        // The hash has no order of its own; orden records each key at its first appearance, so
        // entries are checked and posted in the order of the file.
        if (!porAsiento.contains(clave)) orden << clave;
        porAsiento[clave] << k;
        renglones << r;
    }

    // 2. Cada asiento: más de un renglón, sumas dentro del rango de un importe, cuadrado.
    for (const QString& clave : orden) {
        const QVector<int>& filas = porAsiento[clave];
        const int linea = origen[filas.first()].linea;
        // Added in 128 bits so that the sums cannot overflow before they are compared with the
        // limit. That comparison must come before the narrowing to int64_t in the message below.
        __int128 debe = 0, haber = 0;
        for (int f : filas) {
            debe += renglones[f].debe.Diezmilesimos();
            haber += renglones[f].haber.Diezmilesimos();
        }
        const __int128 tope = Importe::Maximo().Diezmilesimos();
        if (debe > tope || debe < -tope || haber > tope || haber < -tope)
            throw falla(linea, QStringLiteral("las sumas del asiento %1 pasan del mayor importe que se puede registrar").arg(clave));
        if (filas.size() < 2) throw falla(linea, QStringLiteral("el asiento %1 tiene un solo renglón").arg(clave));
        const __int128 diferencia = debe - haber;
        // The tolerance grows with the number of lines, in ten-thousandths: an entry of 3 lines
        // admits 3 x 50 = 150, that is 0.0150. A difference of exactly 150 passes and 151 is
        // rejected, in either direction.
        if (diferencia > MedioCentavoImportado * filas.size() || -diferencia > MedioCentavoImportado * filas.size())
            throw falla(linea, QStringLiteral("el asiento %1 no balancea: Debe %2 y Haber %3")
                                   .arg(clave, Importe::DesdeDiezmilesimos(int64_t(debe)).Formato(),
                                        Importe::DesdeDiezmilesimos(int64_t(haber)).Formato()));
    }

    // 3. Por la interfaz, asiento por asiento; después, lo que la interfaz no copia tal cual.
    QVector<qint64> nuevos(renglones.size(), 0);
    clsContabilidad conta;
    for (const QString& clave : orden) {
        const QVector<int>& filas = porAsiento[clave];
        const int linea = origen[filas.first()].linea;
        try {
            for (int i = 0; i < filas.size(); ++i) {
                const RenglonImportado& r = renglones[filas[i]];
                qint64 cuenta = r.cuenta;
                QString concepto = r.concepto;
                // A line with both amounts at zero goes to the debit side; the credit side is used
                // just when Haber alone has an amount.
                const bool alDebe = !r.debe.EsCero() || r.haber.EsCero();
                // The position mark is 1 for the first line, 2 for the last and 0 between them, so
                // three lines send 1, 0, 2. The check for at least two lines guarantees that the
                // first and the last are different calls.
                conta.GrabarAsientos(QString(), QString(), 0, cuenta, alDebe, alDebe ? r.debe : r.haber, concepto, r.fecha,
                                     i == 0 ? 1 : (i + 1 == filas.size() ? 2 : 0), QString(), QString(), r.cliente, r.nro, r.nota,
                                     r.debeEsp, r.haberEsp, r.fvto, r.unidad, r.lote, r.cotizacion);
            }
        } catch (const ErrorErp& e) {
            // Just business errors are reported against the file, with the first line of the
            // entry; the others go up unchanged.
            if (e.Number != Err::Negocio) throw;
            throw falla(linea, e.Description);
        }
        Recordset grabado = conta.getAsiento();
        bool cambiado = false;
        int i = 0;
        // Stored lines are matched to the file's rows by position, so getAsiento must return them
        // in the order in which they were posted.
        for (grabado.MoveFirst(); !grabado.Eof(); grabado.MoveNext(), ++i) {
            const int fila = filas[i];
            // Move is relative, so going back to the first row makes fila an absolute index.
            rs.MoveFirst();
            rs.Move(fila);
            for (int c = 0; c < rs.FieldCount(); ++c) {
                const QString nombre = rs.Info(c).Name;
                if (PropiasDeLaInterfaz().contains(nombre.toLower())) continue;
                const QVariant v = rs.Valor(c);
                const int g = grabado.Indice(nombre);
                // A null in the file does not erase what the interface stored, and columns that
                // the stored recordset lacks are skipped. Equal values are left alone, so an entry
                // without differences needs no UpdateBatch.
                if (v.isNull() || g < 0 || grabado.Valor(g) == v) continue;
                grabado.Fields(g).SetValue(v);
                cambiado = true;
            }
            // Stored by the row's index in the recordset, so the result keeps the file's order
            // even when the lines of several entries are interleaved.
            nuevos[fila] = grabado.Valor(QStringLiteral("AsientoId")).toLongLong();
        }
        if (cambiado) grabado.UpdateBatch();
    }
    return nuevos;
}

} // namespace AsientosImportados

/*
 * Applies corrections to accounting and invoicing tables, each one started from a numbered button
 * of Form1. The block at the end ties button numbers to functions; ten of them go through
 * CorrerReparacion, which gives the repair a progress window and a transaction, commits once it
 * returns and then shows the messages it returned. Button 11 takes another path, because its old
 * and new invoice numbers come from a spreadsheet. Several repairs load rows into vectors or maps
 * first and keep those copies in step with what they write, because later iterations decide from
 * the copies and not from a new query. Date ranges, accounts and points of sale are constants
 * inside the functions.
 */
#include "tools/ReparacionesDatos.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/Importe.h"
#include "core/base/Registro.h"
#include "core/datos/Recordset.h"
#include "core/datos/basConexiones.h"
#include "tools/Form1.h"
#include "tools/PlanillaImportacion.h"
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <map>
#include <set>
#include <vector>

using basConexiones::Ejecutar;
using basConexiones::GetRs;

namespace {

// Binds the day as its midnight, so a BETWEEN ending on 31/12/2019 ends at 00:00 of that day.
QVariant FechaRep(const QDate& d) { return QDateTime(d, QTime(0, 0)); }
QVariant ImporteRep(Importe i) { return QVariant::fromValue(i); }
Importe ImpRep(const Recordset& rs, const char* col) { return Importe::Desde(rs.Valor(QLatin1String(col))); }
// A null or non-numeric value reads as 0, so rows without a number end up together under key 0
// when they are grouped.
qint64 EnteroRep(const Recordset& rs, const char* col) { return rs.Valor(QLatin1String(col)).toLongLong(); }
QString TextoRep(const Recordset& rs, const char* col) { return rs.Valor(QLatin1String(col)).toString(); }
// The column may arrive as a date or as a date-time. Both are cut down to the day, so window
// comparisons ignore the hour; a null gives an invalid QDate.
QDate FechaDe(const Recordset& rs, const char* col) {
    const QVariant v = rs.Valor(QLatin1String(col));
    return v.typeId() == QMetaType::QDate ? v.toDate() : v.toDateTime().date();
}
/// Redondeo a unidades con las mitades a la unidad par.
Importe UnidadPar(Importe v) { return PlanillaImportacion::RedondearPar(v, 0); }

/// "nroasiento like '55%'" sobre la columna entera.
QString AsientoSeccion55() { return basConexiones::TextoNumero(QStringLiteral("NroAsiento")) + QStringLiteral(" LIKE '55%'"); }

/// Una línea de asiento leída.
struct LineaRep {
    // id is the row itself (AsientoId) and nro the entry that several rows share (NroAsiento).
    // Updates go by id, grouping goes by nro.
    qint64 id = 0, nro = 0, cuenta = 0;
    QDate fecha;
    Importe debe, haber;
    QString codigo;
};

// Reads the recordset to its end and keeps the order of the query. AsientoNegativo and
// LineasCuenta913 depend on that order, so their queries must go on sorting by AsientoId. The
// query has to supply the seven columns read here.
std::vector<LineaRep> LeerLineasRep(Recordset rs) {
    std::vector<LineaRep> v;
    v.reserve(size_t(rs.RecordCount()));
    for (; !rs.Eof(); rs.MoveNext()) {
        LineaRep l;
        l.id = EnteroRep(rs, "AsientoId");
        l.nro = EnteroRep(rs, "NroAsiento");
        l.cuenta = EnteroRep(rs, "CuentaContableId");
        l.fecha = FechaDe(rs, "Fecha");
        l.debe = ImpRep(rs, "Debe");
        l.haber = ImpRep(rs, "Haber");
        l.codigo = TextoRep(rs, "Codigo");
        v.push_back(l);
    }
    return v;
}

/// Un nombre como lo compara la base de datos de estas reparaciones: sin distinguir mayúsculas y sin
/// los blancos del final.
QString ClaveNombreRep(QString nombre) {
    while (nombre.endsWith(QLatin1Char(' '))) nombre.chop(1);
    // Leading blanks and accents still count: "Jose" and "José" give different keys. Both sides of
    // a lookup must pass through this function.
    return nombre.toCaseFolded();
}

// A null label is passed over, so a repair runs the same when the form lacks that control.
void Contar(QLabel* l, qint64 n) {
    if (l) l->setText(QString::number(n));
}

} // namespace

namespace ReparacionesDatos {

// ------------------------------------------------------------------ Arregla Iva exento
QStringList ArreglaIvaExento(Form1& f, Progreso& p) {
    // Looks up, for each invoice with an exempt amount, its IVA rows and entry lines through
    // asient_c, then picks one of three paths: no IVA row, a single row that falls short of the
    // invoice total, or anything else. Corrected or balanced invoices get 55 or 56 in codemp_t,
    // and the query leaves those out, so a second run only sees the ones still pending.
    const QDate kDesde(2019, 12, 1), kHasta(2019, 12, 31);
    const int kPuntoVenta = 30;
    const int kDiasIva = 5;   // las filas de IVA y el asiento, del día de emisión a cinco días después

    // COALESCE lets invoices with a null codemp_t through as unmarked. The test on estado_t has no
    // such cover, so a null there drops the invoice.
    Recordset c = GetRs(QStringLiteral(
        "SELECT t.tipooo_t, t.letraa_t, t.sucurs_t, t.numero_t, t.fecemi_t, t.exento_t, t.totall_t, t.gravad_t, c.asient_c "
        "FROM TotFac t INNER JOIN CabFac c ON t.tipooo_t = c.tipooo_c AND t.letraa_t = c.letraa_c AND t.sucurs_t = c.sucurs_c "
        "AND t.numero_t = c.numero_c AND t.fecemi_t = c.fecemi_c "
        "WHERE t.exento_t > 0 AND t.fecemi_t BETWEEN ? AND ? AND t.tipooo_t IN ('FC') AND t.sucurs_t = ? AND t.estado_t <> 'B' "
        "AND COALESCE(t.codemp_t, 0) <> 55 AND COALESCE(t.codemp_t, 0) <> 56 ORDER BY t.fecemi_t"),
        {FechaRep(kDesde), FechaRep(kHasta), kPuntoVenta});

    // Las filas de IVA y las líneas de asiento de la ventana entera, por número de asiento.
    struct FilaIvaRep {
        qint64 id;
        QDate fecha;
        Importe total, exento;
        QVariantList copia;   // las columnas que repite la fila exenta nueva
    };
    std::map<qint64, std::vector<FilaIvaRep>> iva;
    {
        // The upper limit is stretched by the same five days as the window of each invoice; one
        // issued on 31/12 can have its rows as late as 5/1.
        Recordset rs = GetRs(QStringLiteral("SELECT IvaId, NroAsiento, Fecha, Total, Exento, CuentaContableId, ClienteId, TipoComprobanteId, "
                                            "DDJJ, Letra, Prefijo, Nro, FCarga FROM IVA WHERE Fecha BETWEEN ? AND ? ORDER BY IvaId"),
                             {FechaRep(kDesde), FechaRep(kHasta.addDays(kDiasIva))});
        for (; !rs.Eof(); rs.MoveNext()) {
            FilaIvaRep r{EnteroRep(rs, "IvaId"), FechaDe(rs, "Fecha"), ImpRep(rs, "Total"), ImpRep(rs, "Exento"), {}};
            // The order matters: the INSERT further down takes these values by position, k[0] to
            // k[9]. Moving or adding a column here shifts what is written there; Nro is k[7],
            // NroAsiento k[8] and FCarga k[9].
            for (const char* col : {"CuentaContableId", "ClienteId", "TipoComprobanteId", "Fecha", "DDJJ", "Letra", "Prefijo", "Nro", "NroAsiento", "FCarga"})
                r.copia.append(rs.Valor(QLatin1String(col)));
            iva[EnteroRep(rs, "NroAsiento")].push_back(r);
        }
    }
    std::map<qint64, std::vector<LineaRep>> asientos;
    for (const LineaRep& l : LeerLineasRep(GetRs(QStringLiteral("SELECT * FROM Asientos WHERE Fecha BETWEEN ? AND ? ORDER BY AsientoId"),
                                                 {FechaRep(kDesde), FechaRep(kHasta.addDays(kDiasIva))})))
        asientos[l.nro].push_back(l);

    p.Total(int(c.RecordCount()));
    qint64 contador = 1;
    Contar(f.Label1, contador);
    for (; !c.Eof(); c.MoveNext()) {
        const QString tipo = TextoRep(c, "tipooo_t"), letra = TextoRep(c, "letraa_t");
        const qint64 sucursal = EnteroRep(c, "sucurs_t"), numero = EnteroRep(c, "numero_t"), nroAsiento = EnteroRep(c, "asient_c");
        const QVariant emision = c.Valor(QStringLiteral("fecemi_t"));
        const QDate dia = FechaDe(c, "fecemi_t");
        const Importe exento = ImpRep(c, "exento_t"), total = ImpRep(c, "totall_t"), gravado = ImpRep(c, "gravad_t");
        const bool credito = tipo == QLatin1String("NC");
        // Both ends count: an invoice of the 10th accepts rows from the 10th to the 15th. The maps
        // cover the whole period, so each invoice has to narrow them to its own days.
        auto enVentana = [&](const QDate& d) { return d >= dia && d <= dia.addDays(kDiasIva); };

        std::vector<const FilaIvaRep*> V;
        for (const FilaIvaRep& r : iva[nroAsiento])
            if (enVentana(r.fecha)) V.push_back(&r);
        // Z keeps the lines with neither debit nor credit, the place where a missing exempt amount
        // can go; entrada keeps all the lines in the window for the balance. The pointers lead
        // into the asientos map, whose vectors no longer grow after loading, so they stay valid.
        std::vector<LineaRep*> entrada, Z;
        for (LineaRep& l : asientos[nroAsiento])
            if (enVentana(l.fecha)) {
                entrada.push_back(&l);
                if (l.debe.EsCero() && l.haber.EsCero()) Z.push_back(&l);
            }
        // 55 is set when a new exempt IVA row was inserted, 56 on the other paths that settle the
        // invoice. The issue date is part of the key, together with type, letter, point of sale
        // and number.
        auto marcar = [&](int marca) {
            Ejecutar(QStringLiteral("UPDATE TotFac SET codemp_t = ? WHERE tipooo_t = ? AND letraa_t = ? AND sucurs_t = ? AND numero_t = ? AND fecemi_t = ?"),
                     {marca, tipo, letra, sucursal, numero, emision});
        };
        // Fills only the first zero line, the one with the lowest AsientoId, and does nothing if
        // there is none. For the FC invoices of the query the amount goes to Haber. The copy in
        // memory changes too, so another invoice on the same entry no longer takes that line as
        // free.
        auto asentarExento = [&] {
            if (Z.empty()) return;
            Ejecutar(credito ? QStringLiteral("UPDATE Asientos SET Debe = ? WHERE AsientoId = ?") : QStringLiteral("UPDATE Asientos SET Haber = ? WHERE AsientoId = ?"),
                     {ImporteRep(exento), Z.front()->id});
            (credito ? Z.front()->debe : Z.front()->haber) = exento;
        };

        // Without IVA rows in the window nothing is written and no mark is set, so the invoice
        // comes up again in the next run.
        if (V.empty()) {
        } else if (V.size() == 1 && V.front()->total < total) {
            const FilaIvaRep& r = *V.front();
            if (r.exento.EsCero()) {
                // Confirms that the exempt amount is just what the IVA row lacks, with one unit of
                // tolerance for rounding. With a total of 1310.60, exempt 100 and a row of
                // 1210.40, it compares 1311 with 1310: the difference is 1 and the row is added.
                if ((UnidadPar(total) - UnidadPar(exento + r.total)).Abs() <= Importe(1)) {
                    const QVariantList& k = r.copia;
                    // The new row carries the exempt amount alone, as Exento and as Total, with
                    // the other amounts at 0, because the existing row already covers the rest of
                    // the invoice.
                    Ejecutar(QStringLiteral("INSERT INTO IVA (CuentaContableId, ClienteId, TipoComprobanteId, Fecha, DDJJ, Letra, Prefijo, Nro, Exento, "
                                            "NoGravado, Gravado, IVAInsc, IVAInscPje, IVANoInsc, IVANoInscPje, Total, NroAsiento, FCarga, ImpInterno) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, ?, ?, ?, 0)"),
                             {k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], ImporteRep(exento), ImporteRep(exento), k[8], k[9]});
                    marcar(55);
                    asentarExento();
                }
            } else if (gravado.EsCero()) {
                // With no taxed amount on the invoice the row can only be exempt, so Exento and
                // Total both take the invoice's value. If there is a taxed amount, the row stays
                // as it is and the invoice is not marked.
                Ejecutar(QStringLiteral("UPDATE IVA SET Exento = ?, Total = ? WHERE IvaId = ?"), {ImporteRep(exento), ImporteRep(exento), r.id});
                asentarExento();
                marcar(56);
            }
        } else {
            // Here there are several IVA rows, or a single one that already reaches the invoice
            // total, so the balance of the entry decides.
            Importe debe, haber;
            for (const LineaRep* l : entrada) {
                debe += l->debe;
                haber += l->haber;
            }
            // Compared in whole units, so cents do not count as a difference: 100.40 against
            // 100.20 is 100 on both sides. Halves go to the even unit, 100.50 to 100 and 101.50 to
            // 102.
            if (UnidadPar(haber) == UnidadPar(debe)) {
                marcar(56);
            } else {
                // Only an entry with a zero line can be completed. Without one the invoice stays
                // unmarked, though its IVA row may still be corrected below.
                if (!Z.empty()) {
                    asentarExento();
                    marcar(56);
                }
                for (const FilaIvaRep* r : V) {
                    // Only the first row with an exempt amount is looked at; the break leaves the
                    // loop whether or not it was updated. The value is only ever raised, and an
                    // equal or greater one is kept.
                    if (r->exento > Importe()) {
                        if (UnidadPar(r->exento) < UnidadPar(exento))
                            Ejecutar(QStringLiteral("UPDATE IVA SET Exento = ?, Total = ? WHERE IvaId = ?"), {ImporteRep(exento), ImporteRep(exento), r->id});
                        break;
                    }
                }
            }
        }
        Contar(f.Label1, ++contador);
        p.Avanzar();
    }
    return {QStringLiteral("Fin")};
}

// ------------------------------------------------------------------ Arregla Numeradores desde Excel
void ArreglaNumeradores(Form1&, const PlanillaImportacion& libro, Progreso& p, const std::function<void(const QString&)>& aviso) {
    const QDate kDesde(2013, 1, 8), kHasta(2013, 1, 11);
    const int kPuntoVenta = 7;
    const QString kTipo = QStringLiteral("FC"), kLetra = QStringLiteral("B");
    // Start of the concept text as stored in Asientos. The update compares the whole text, so this
    // prefix plus the old number must match it to the letter.
    const QString kConcepto = QStringLiteral("FC B SHOP-FC-B-7-");

    // Invoice number to entry number, read once before any renumbering. It tells which old numbers
    // belong to this period and which entry to correct with each.
    std::map<qint64, qint64> asientoDe;
    {
        Recordset rs = GetRs(QStringLiteral("SELECT numero_c, asient_c FROM CabFac WHERE fecemi_c BETWEEN ? AND ? AND sucurs_c = ? AND tipooo_c = ? AND letraa_c = ?"),
                             {FechaRep(kDesde), FechaRep(kHasta), kPuntoVenta, kTipo, kLetra});
        for (; !rs.Eof(); rs.MoveNext()) asientoDe[EnteroRep(rs, "numero_c")] = EnteroRep(rs, "asient_c");
    }
    const QVariantList periodo{FechaRep(kDesde), FechaRep(kHasta), kPuntoVenta, kTipo, kLetra};
    // Rows apply one after another against data already renumbered, so their order matters. To
    // move 100 to 101 and 101 to 102, the sheet must bring 101 first; otherwise both invoices
    // would share 101 and the next row would move the two together.
    libro.Recorrer({1, 1, -1, 400}, p, [&](int fila) { aviso(QStringLiteral("Linea Excel %1").arg(fila)); }, [&](int fila) {
        const qint64 viejo = libro.Entero(fila, 1), nuevo = libro.Entero(fila, 2);
        const auto a = asientoDe.find(viejo);
        // An old number that is not among the invoices of the period is passed over without a
        // message.
        if (a == asientoDe.end()) return;
        const qint64 nroAsiento = a->second;
        // Builds the parameters in the order of the placeholders shared by the three updates
        // below: new number, both dates, point of sale, type, letter and old number.
        auto conPeriodo = [&](const QVariant& primero) { return QVariantList{primero} + periodo + QVariantList{viejo}; };
        Ejecutar(QStringLiteral("UPDATE CabFac SET numero_c = ? WHERE fecemi_c BETWEEN ? AND ? AND sucurs_c = ? AND tipooo_c = ? AND letraa_c = ? AND numero_c = ?"), conPeriodo(nuevo));
        Ejecutar(QStringLiteral("UPDATE DetFac SET numero_d = ? WHERE fecemi_d BETWEEN ? AND ? AND sucurs_d = ? AND tipooo_d = ? AND letraa_d = ? AND numero_d = ?"), conPeriodo(nuevo));
        Ejecutar(QStringLiteral("UPDATE TotFac SET numero_t = ? WHERE fecemi_t BETWEEN ? AND ? AND sucurs_t = ? AND tipooo_t = ? AND letraa_t = ? AND numero_t = ?"), conPeriodo(nuevo));
        Ejecutar(QStringLiteral("UPDATE Asientos SET Concepto = ? WHERE NroAsiento = ? AND Fecha BETWEEN ? AND ? AND Concepto = ?"),
                 {kConcepto + QString::number(nuevo), nroAsiento, FechaRep(kDesde), FechaRep(kHasta), kConcepto + QString::number(viejo)});
        Ejecutar(QStringLiteral("UPDATE IVA SET Nro = ? WHERE NroAsiento = ? AND Fecha BETWEEN ? AND ? AND Letra = ? AND Prefijo = ? AND Nro = ?"),
                 {nuevo, nroAsiento, FechaRep(kDesde), FechaRep(kHasta), kLetra, kPuntoVenta, viejo});
        // The entry moves to the new key, as the invoice did in the tables. A later row that names
        // the new number as its old one will still find it.
        asientoDe.erase(a);
        asientoDe[nuevo] = nroAsiento;
    });
}

// ------------------------------------------------------------------ Ato. Negativo
QStringList AsientoNegativo(Form1& f, Progreso& p) {
    const QDate kDesde(2015, 3, 1), kHasta(2015, 4, 30);
    // A negative credit is only moved when the last line of its entry belongs to one of these
    // accounts.
    const std::set<qint64> kCuentasCierre{825, 803, 893, 883, 802};

    std::vector<LineaRep> lineas = LeerLineasRep(GetRs(
        QStringLiteral("SELECT * FROM Asientos WHERE ") + AsientoSeccion55() + QStringLiteral(" AND Fecha BETWEEN ? AND ? ORDER BY AsientoId"),
        {FechaRep(kDesde), FechaRep(kHasta)}));
    // Both containers point into lineas, which must not grow or be reordered from here on.
    std::map<qint64, std::vector<LineaRep*>> porAsiento;
    std::vector<LineaRep*> negativas;
    for (LineaRep& l : lineas) {
        porAsiento[l.nro].push_back(&l);
        if (l.haber < Importe()) negativas.push_back(&l);
    }
    if (f.lbl) f.lbl->setText(QString::number(negativas.size()));
    Contar(f.lbl, 0);
    p.Total(int(negativas.size()));
    QStringList mensajes;
    qint64 hechas = 0;
    for (LineaRep* n : negativas) {
        // It is the last one because the lines were read by AsientoId.
        LineaRep* ultima = porAsiento[n->nro].back();   // la última línea escrita del asiento
        if (kCuentasCierre.count(ultima->cuenta)) {
            const Importe monto = n->haber.Abs();
            // The amount passes from one line to the other and the sum of the entry does not
            // change: a line of -50 and a last line of 300 become 0 and 250.
            Ejecutar(QStringLiteral("UPDATE Asientos SET Haber = Haber - ? WHERE AsientoId = ?"), {ImporteRep(monto), ultima->id});
            ultima->haber -= monto;
            Ejecutar(QStringLiteral("UPDATE Asientos SET Haber = 0 WHERE AsientoId = ?"), {n->id});
            n->haber = Importe();
            Contar(f.lbl, ++hechas);
        } else {
            // Nothing is written for this entry; its number goes into the messages to be looked at
            // by hand.
            mensajes << QStringLiteral("Ver asiento ") + QString::number(n->nro);
        }
        p.Avanzar();
    }
    // This has to run before the next update, which erases the amount being added. With Gravado
    // 100 and ImpInterno -10 the row ends at 90 and 0, with the same sum. Both updates reach all
    // the IVA rows in the dates, whatever entry they belong to.
    Ejecutar(QStringLiteral("UPDATE IVA SET Gravado = Gravado + ImpInterno WHERE ImpInterno < 0 AND Fecha BETWEEN ? AND ?"), {FechaRep(kDesde), FechaRep(kHasta)});
    Ejecutar(QStringLiteral("UPDATE IVA SET ImpInterno = 0 WHERE ImpInterno < 0 AND Fecha BETWEEN ? AND ?"), {FechaRep(kDesde), FechaRep(kHasta)});
    mensajes << QStringLiteral("fin");
    return mensajes;
}

// ------------------------------------------------------------------ Command18
QStringList LineasCuenta913(Form1&, Progreso& p) {
    const QDate kDesde(2015, 12, 24);
    const qint64 kCuentaMovida = 913, kCuentaAnterior = 55;

    // Brings all the section's lines of any entry that has one on account 913, and not just those
    // lines, because each is checked against the line before it.
    std::vector<LineaRep> lineas = LeerLineasRep(GetRs(
        QStringLiteral("SELECT * FROM Asientos WHERE ") + AsientoSeccion55() + QStringLiteral(" AND Fecha >= ? AND NroAsiento IN (SELECT DISTINCT NroAsiento FROM Asientos WHERE ") +
            AsientoSeccion55() + QStringLiteral(" AND Fecha >= ? AND CuentaContableId = ?) ORDER BY AsientoId"),
        {FechaRep(kDesde), FechaRep(kDesde), kCuentaMovida}));
    p.Total(int(lineas.size()));
    for (size_t i = 0; i < lineas.size(); ++i) {
        LineaRep& l = lineas[i];
        if (l.cuenta == kCuentaMovida) {
            // A 913 line is accepted only right after one of account 55. When that fails the
            // repair stops here with the message; this is a normal return for CorrerReparacion, so
            // the lines already changed are committed.
            if (i == 0 || lineas[i - 1].cuenta != kCuentaAnterior)
                return {QStringLiteral("Hay un problema en la línea de asiento ") + QString::number(l.id)};
            const QString codigo = lineas[i - 1].codigo.trimmed();
            Ejecutar(QStringLiteral("UPDATE Asientos SET CuentaContableId = ?, Codigo = ? WHERE AsientoId = ?"), {kCuentaAnterior, codigo, l.id});
            // The next iteration reads this copy as its previous line. That is how several 913
            // lines in a row pass: in 55, 913, 913 the second finds the first already turned into
            // 55.
            l.cuenta = kCuentaAnterior;
            l.codigo = codigo;
        }
        p.Avanzar();
    }
    return {QStringLiteral("Fin!!")};
}

// ------------------------------------------------------------------ Elimina Duplicados
QStringList EliminaDuplicados(Form1& f, Progreso& p) {
    // Within each code the lowest ArticuloFacId comes first and is the one kept. Empty codes are
    // left out, since they would otherwise count as repetitions of one another.
    Recordset rs = GetRs(QStringLiteral(
        "SELECT ArticuloFacId, codpro FROM ArticulosFac WHERE LENGTH(codpro) > 0 AND codpro IN "
        "(SELECT codpro FROM ArticulosFac GROUP BY codpro HAVING COUNT(*) > 1) ORDER BY codpro, ArticuloFacId"));
    // Counts all the rows with a repeated code, including those that stay: for A, A, B, B, B it
    // says 5, and 3 are deleted.
    const qint64 hay = rs.RecordCount();
    if (f.Label1) f.Label1->setText(QStringLiteral("hay ") + QString::number(hay));
    p.Total(int(hay));
    qint64 eliminados = 0;
    QString anterior;
    bool primero = true;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString codpro = TextoRep(rs, "codpro");
        if (!primero && codpro == anterior) {
            const qint64 id = EnteroRep(rs, "ArticuloFacId");
            // The stock and prices of the deleted article go with it; they are not added to the
            // article that stays.
            for (const char* tabla : {"ArticulosFac", "StockFac", "PreciosFac"})
                Ejecutar(QStringLiteral("DELETE FROM %1 WHERE ArticuloFacId = ?").arg(QLatin1String(tabla)), {id});
            ++eliminados;
        }
        anterior = codpro;
        primero = false;
        p.Avanzar();
    }
    if (f.Label2) f.Label2->setText(QStringLiteral("se eliminaron ") + QString::number(eliminados));
    return {QStringLiteral("Cantidad de articulos duplicados:") + (f.Label1 ? f.Label1->text() : QString()) + QStringLiteral(" Total de eliminados:") +
            (f.Label2 ? f.Label2->text() : QString())};
}

// ------------------------------------------------------------------ Actualiza costos Articulos
QStringList ActualizaCostos(Form1& f, Progreso& p) {
    // Takes articles with a null or zero base price that do have a sale price. Once prebase is
    // filled they no longer come up in a later run.
    Recordset rs = GetRs(QStringLiteral("SELECT ArticuloFacId, PreUnitario FROM PreciosFac WHERE COALESCE(PreUnitario, 0) > 0 AND ArticuloFacId IN "
                                        "(SELECT ArticuloFacId FROM ArticulosFac WHERE COALESCE(prebase, 0) = 0)"));
    Contar(f.Label1, rs.RecordCount());
    p.Total(int(rs.RecordCount()));
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 id = EnteroRep(rs, "ArticuloFacId");
        // Half the sale price goes with the 100 percent margin set below: a price of 200 leaves a
        // base of 100, and 100 plus 100 percent gives 200 again.
        Ejecutar(QStringLiteral("UPDATE ArticulosFac SET prebase = ? WHERE ArticuloFacId = ?"), {ImporteRep(ImpRep(rs, "PreUnitario") / Importe(2)), id});
        Ejecutar(QStringLiteral("UPDATE PreciosFac SET PorUtilidad = 100 WHERE ArticuloFacId = ?"), {id});
        p.Avanzar();
    }
    return {QStringLiteral("Fin")};
}

// ------------------------------------------------------------------ PREBAS2
QStringList PrecioCostoVentas(Form1& f, Progreso& p) {
    const QDate kDesde(2017, 1, 1);
    // The descending order is essential. Each row fills only the sales from its date onwards that
    // still have no cost, so a sale keeps the latest price not after it. With 50 on 10/3 and 60 on
    // 10/5, a sale of 1/6 takes 60 and one of 20/4 takes 50; in ascending order both would take
    // 50.
    Recordset rs = GetRs(QStringLiteral("SELECT articuloid_dp, fecemi_dp, precde_dp FROM detfacp WHERE fecemi_dp > ? AND precde_dp > 0 ORDER BY fecemi_dp DESC"),
                         {FechaRep(kDesde)});
    Contar(f.Label1, rs.RecordCount());
    p.Total(int(rs.RecordCount()));
    for (; !rs.Eof(); rs.MoveNext()) {
        Ejecutar(QStringLiteral("UPDATE DetFac SET prebas2_d = ? WHERE COALESCE(prebas2_d, 0) = 0 AND fecemi_d >= ? AND ArticuloId_d = ?"),
                 {ImporteRep(ImpRep(rs, "precde_dp")), rs.Valor(QStringLiteral("fecemi_dp")), rs.Valor(QStringLiteral("articuloid_dp"))});
        p.Avanzar();
    }
    return {QStringLiteral("Fin")};
}

// ------------------------------------------------------------------ Command21
QStringList BajaCuentasRepetidas(Form1&, Progreso& p) {
    // The outer join with a rutaid of 0 or null leaves the clients without a route, and the
    // subquery the accounts held by exactly two clients. For the same account the lower ClienteId
    // comes first, so that is the one deactivated below.
    Recordset rs = GetRs(QStringLiteral(
        "SELECT DISTINCT rutas.rutaid, Clientes.ClienteId, Clientes.NroCtaCte, Clientes.Nombre, Clientes.Calle, Clientes.NombreFantasia "
        "FROM Clientes LEFT JOIN rutas ON Clientes.ClienteId = rutas.clienteid "
        "WHERE COALESCE(rutas.rutaid, 0) = 0 AND Clientes.NroCtaCte IN (SELECT NroCtaCte FROM Clientes GROUP BY NroCtaCte HAVING COUNT(*) = 2) "
        "ORDER BY Clientes.NroCtaCte, Clientes.ClienteId, Clientes.Nombre, Clientes.Calle"));
    struct ParRep {
        qint64 id;
        QVariant cuenta;
    };
    // Kept in a vector because each step needs the row and the one after it. With an odd count the
    // last row has no partner and is not touched.
    std::vector<ParRep> filas;
    for (; !rs.Eof(); rs.MoveNext()) filas.push_back({EnteroRep(rs, "ClienteId"), rs.Valor(QStringLiteral("NroCtaCte"))});
    p.Total(int(filas.size()));
    // De a dos filas: cuando la segunda repite la cuenta de la primera, la primera queda de baja.
    for (size_t i = 0; i + 1 < filas.size(); i += 2) {
        if (filas[i].cuenta == filas[i + 1].cuenta) Ejecutar(QStringLiteral("UPDATE Clientes SET Baja = 1 WHERE ClienteId = ?"), {filas[i].id});
        p.Avanzar(2);
    }
    return {QStringLiteral("Fin")};
}

// ------------------------------------------------------------------ Command20
QStringList ProveedorDeArticulos(Form1&, Progreso& p) {
    std::map<QString, qint64> porNombre;
    {
        Recordset c = GetRs(QStringLiteral("SELECT ClienteId, Nombre FROM Clientes ORDER BY ClienteId"));
        // emplace does not replace an existing key, so among clients with the same name the lowest
        // ClienteId stays.
        for (; !c.Eof(); c.MoveNext()) porNombre.emplace(ClaveNombreRep(TextoRep(c, "Nombre")), EnteroRep(c, "ClienteId"));
    }
    Recordset rs = GetRs(QStringLiteral("SELECT Codigo, codbarra6 FROM ArticulosFac"));
    p.Total(int(rs.RecordCount()));
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString nombre = TextoRep(rs, "codbarra6").trimmed();
        // An empty name is not looked up, as it would match a client whose own name is blank.
        const auto prov = nombre.isEmpty() ? porNombre.end() : porNombre.find(ClaveNombreRep(nombre));
        if (prov != porNombre.end())
            Ejecutar(QStringLiteral("UPDATE ArticulosFac SET ProveedorId = ? WHERE Codigo = ?"), {prov->second, rs.Valor(QStringLiteral("Codigo"))});
        p.Avanzar();
    }
    return {QStringLiteral("fin")};
}

// ------------------------------------------------------------------ Comprobante Liquid
QStringList ComprobanteLiquidados(Form1&, Progreso& p) {
    Recordset rs = GetRs(QStringLiteral("SELECT ClienteServicioLiquidadoId, comprobante FROM ClientesServiciosLiquidados"));
    p.Total(int(rs.RecordCount()));
    for (; !rs.Eof(); rs.MoveNext()) {
        // "FC-B-0007-00000123" gives FC, B, 7 and 123. Anything after the fourth part is ignored;
        // the two numbers are trimmed before conversion, while type and letter are stored as they
        // come.
        const QStringList partes = TextoRep(rs, "comprobante").split(QLatin1Char('-'));
        bool ok3 = false, ok4 = false;
        const qint64 sucursal = partes.size() >= 4 ? partes[2].trimmed().toLongLong(&ok3) : 0;
        const qint64 numero = partes.size() >= 4 ? partes[3].trimmed().toLongLong(&ok4) : 0;
        // Un texto sin sus cuatro partes, o con punto de venta o número que no son números, queda como estaba.
        if (ok3 && ok4)
            Ejecutar(QStringLiteral("UPDATE ClientesServiciosLiquidados SET Tipooo_s = ?, letraa_s = ?, sucurs_s = ?, numero_s = ? WHERE ClienteServicioLiquidadoId = ?"),
                     {partes[0], partes[1], sucursal, numero, rs.Valor(QStringLiteral("ClienteServicioLiquidadoId"))});
        p.Avanzar();
    }
    return {QStringLiteral("Fin")};
}

// ------------------------------------------------------------------ Lineas de Articulos
QStringList LineasDeArticulos(Form1& f, Progreso& p) {
    const int kSeccion = 2;
    std::map<QString, qint64> lineaDe;
    {
        Recordset l = GetRs(QStringLiteral("SELECT LineaArtId, Nombre FROM LineaArt WHERE seccionid = ? ORDER BY LineaArtId"), {kSeccion});
        // With repeated names the first one read stays, that is, the lowest LineaArtId of the
        // section.
        for (; !l.Eof(); l.MoveNext()) lineaDe.emplace(ClaveNombreRep(TextoRep(l, "Nombre")), EnteroRep(l, "LineaArtId"));
    }
    Recordset rs = GetRs(QStringLiteral("SELECT ArticuloFacId, Rubro FROM ArticulosFac WHERE seccionid = ?"), {kSeccion});
    Contar(f.Label1, rs.RecordCount());
    p.Total(int(rs.RecordCount()));
    for (; !rs.Eof(); rs.MoveNext()) {
        // Rubro is matched by name against the lines of the same section; an article without a
        // match keeps the line it had.
        const auto linea = lineaDe.find(ClaveNombreRep(TextoRep(rs, "Rubro")));
        if (linea != lineaDe.end())
            Ejecutar(QStringLiteral("UPDATE ArticulosFac SET lineaartid = ? WHERE ArticuloFacId = ?"), {linea->second, rs.Valor(QStringLiteral("ArticuloFacId"))});
        p.Avanzar();
    }
    return {QStringLiteral("Finn")};
}

} // namespace ReparacionesDatos

namespace {

/// Corre un arreglo en la ventana de progreso, en una sola transacción, y muestra sus mensajes.
void CorrerReparacion(const QString& titulo, Form1& f, QStringList (*arreglo)(Form1&, Progreso&)) {
    // Declared outside the lambda because the messages are shown when the progress window and the
    // transaction are over.
    QStringList mensajes;
    const bool completo = Progreso::Correr(titulo, [&](Progreso& p) {
        basConexiones::Transaccion t;
        mensajes = arreglo(f, p);
        // Reached only if the repair returns; an exception leaves the block without committing.
        t.Commit();
    });
    if (!completo) return;
    for (const QString& m : mensajes) Dialogos::Mensaje(m);
}

} // namespace

// Each number is the index of a Command button on Form1, and the caption of that button becomes
// the title of the progress window. A new repair with the same signature only needs its pair in
// this table.
ERP_REGISTRAR {
    const std::pair<int, QStringList (*)(Form1&, Progreso&)> arreglos[] = {
        {30, &ReparacionesDatos::ArreglaIvaExento},      {19, &ReparacionesDatos::AsientoNegativo},
        {18, &ReparacionesDatos::LineasCuenta913},       {7, &ReparacionesDatos::EliminaDuplicados},
        {10, &ReparacionesDatos::ActualizaCostos},       {25, &ReparacionesDatos::PrecioCostoVentas},
        {21, &ReparacionesDatos::BajaCuentasRepetidas},  {20, &ReparacionesDatos::ProveedorDeArticulos},
        {28, &ReparacionesDatos::ComprobanteLiquidados}, {4, &ReparacionesDatos::LineasDeArticulos},
    };
    for (const auto& [n, arreglo] : arreglos) {
        // Number and function are captured by value, because the table is local and no longer
        // exists when the button is pressed.
        Form1::RegistrarBoton(n, [n = n, arreglo = arreglo](Form1& f) {
            CorrerReparacion(f.Command(n) ? f.Command(n)->text() : QString(), f, arreglo);
        });
    }
    Form1::RegistrarBoton(11, [](Form1& f) {
        // Una falla deshace la corrida entera y se muestra como "Error. " y su descripción.
        try {
            f.CorrerPlanilla(f.Command(11)->text(), [&f](const PlanillaImportacion& libro, Progreso& p, const std::function<void(const QString&)>& aviso) {
                // The reading mode is set before ArreglaNumeradores goes through the cells.
                libro.SetLectura(PlanillaImportacion::PorFormula);
                ReparacionesDatos::ArreglaNumeradores(f, libro, p, aviso);
            }, QStringLiteral("Proceso terminado"));
        } catch (const ErrorErp& e) {
            Dialogos::Mensaje(QStringLiteral("Error. ") + e.Description, Dialogos::Critico);
        }
    });
}

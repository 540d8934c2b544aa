// Intereses sobre el saldo diario de la cuenta corriente: el cálculo por cliente de un período (día
// por día, a las tasas mensuales de su categoría) y su contabilización de una vez (asiento de la
// sección 62, fila de cuenta corriente y, con OpcionInteresNotasConIVA, notas de débito y crédito
// con su IVA y sus filas de costos).
#include "accounts/clsCtaCte.h"
#include "accounts/basLecturasCtaCte.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "ledger/clsContabilidad.h"
#include "platform/Grilla.h"
#include <QHash>
#include <QSet>
#include <algorithm>

using namespace basLecturasCtaCte;

namespace {

// Used in two ways: as a switch that decides whether notes with tax are issued, and as the holder
// of the named values that the helpers below read.
const QString OpcionNotasInteres = QStringLiteral("OpcionInteresNotasConIVA");
const QString DetalleInteresSaldo = QStringLiteral("INTERES S/SALDO DEUDOR");
constexpr int SeccionIntereses = 62;
constexpr int TipoInteresSaldo = 3;
// The texts "ND 12-" and "NC 12-" in GrabarInterese repeat this number by hand, so a change here
// must be made there as well.
constexpr int PrefijoNotasInteres = 12;
// Client id, account number, name and interest, in that order. getintereses writes them and
// GrabarInterese reads them back by position.
constexpr int ColumnasInteresSaldo = 4;

// Una fila del período ya con su fecha efectiva.
struct MovInteres {
    QDate efectiva;
    Importe neto;   // debe - haber
};

// La fecha con que una fila del período cuenta: Fecha sin vencimiento o vencida el mismo día; el
// vencimiento cuando cae en el período; si no, Fecha.
QDate FechaEfectivaInteres(const QDate& fecha, const QDate& fvto, const QDate& d1, const QDate& d2) {
    // In a period from 1 to 31 May, a row dated 10 April and due 5 May counts on 5 May, while one
    // dated 10 May and due 20 April counts on 10 May. Combined with the filter of the movements
    // query, the result falls inside the period, so the day counts taken from it are not negative.
    if (!fvto.isValid() || fvto == fecha) return fecha;
    if (fvto >= d1 && fvto <= d2) return fvto;
    return fecha;
}

// Un valor de la opción de las notas con IVA, o el de siempre.
QString ValorNotasInteres(const QString& clave, const QString& porOmision) {
    // A value that is missing or blank falls back to the default, so an option cannot be used to
    // set an empty value.
    const QString v = ValorOpcion(OpcionNotasInteres, clave).trimmed();
    return v.isEmpty() ? porOmision : v;
}

// Text that is not a number gives the default, but a 0 written in the option is accepted as 0. For
// the tax account that 0 is caught later, when the entry lines are checked.
qint64 NumeroNotasInteres(const QString& clave, qint64 porOmision) {
    bool ok = false;
    const qint64 n = ValorNotasInteres(clave, QString::number(porOmision)).toLongLong(&ok);
    return ok ? n : porOmision;
}

QSet<qint64> ListaNotasInteres(const QString& clave, const QString& porOmision) {
    QSet<qint64> s;
    // Empty pieces are dropped, so a trailing comma adds nothing. A piece that is not a number
    // enters the set as 0.
    for (const QString& p : ValorNotasInteres(clave, porOmision).split(QLatin1Char(','), Qt::SkipEmptyParts)) s.insert(p.trimmed().toLongLong());
    return s;
}

// Los seis sufijos de costos de una nota ("140,144,25/26,29,32,34": socio/no socio donde difieren).
QList<qint64> SufijosNotasInteres(const QString& clave, const QString& porOmision, bool socio) {
    QList<qint64> s;
    // Empty pieces are kept here, unlike in the list above, because the position of each suffix is
    // its meaning. From "140,144,25/26,29,32,34" a member gets 25 in third place and a non-member
    // 26. Short lists are filled with zeros so that the caller can index six positions without
    // checking.
    for (const QString& p : ValorNotasInteres(clave, porOmision).split(QLatin1Char(','))) {
        const QStringList dos = p.split(QLatin1Char('/'));
        s << (socio || dos.size() < 2 ? dos.first() : dos.at(1)).trimmed().toLongLong();
    }
    while (s.size() < 6) s << 0;
    return s;
}

// Un importe de la grilla ("##,###,##0.00") como número.
std::optional<Importe> ImporteCeldaInteres(const QString& texto) {
    QString t = texto.trimmed();
    // The comma is the thousands separator of the grid, so "1,250.50" is read as 1250.50. A blank
    // cell gives no value, just like text that is not a number, and the caller rejects both.
    t.remove(QLatin1Char(','));
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const Importe i = Importe::DesdeTexto(t, &ok);
    if (!ok) return std::nullopt;
    return i;
}

// Reads through the progress object when there is one and directly otherwise, so the calculation
// also runs without a progress window.
Recordset LeerInteres(Progreso* p, const Sql& s) {
    if (p) return p->Leer(s.texto, s.valores);
    return basConexiones::GetRs(s.texto, s.valores);
}

} // namespace

// The rate is monthly over 30 days: 10000 at 3 for 10 days gives 100. A negative balance gives
// negative interest. The products are made in 128 bits and divided once at the end, so no rounding
// happens in the middle.
Importe clsCtaCte::InteresSaldo(const Importe& saldo, const Importe& tasa, qint64 dias) {
    // saldo × tasa / 30 × días / 100 en diezmilésimos, exacto y redondeado a cuatro decimales.
    const __int128 num = Importe::Producto128(static_cast<__int128>(saldo.Diezmilesimos()) * tasa.Diezmilesimos(), dias,
                                              QStringLiteral("El interés"));
    const __int128 den = static_cast<__int128>(30) * 100 * Importe::Escala;
    __int128 q = num / den;
    const __int128 r = num % den;
    // In C++ the remainder takes the sign of the dividend, so its absolute value is compared and
    // the step goes away from zero on both sides: 2.5 units become 3 and -2.5 become -3.
    if (2 * (r < 0 ? -r : r) >= den) q += num < 0 ? -1 : 1;
    return Importe::DesdeDiezmilesimos128(q);
}

// Two queries feed the calculation, one with clients, rates and opening balances and one with the
// movements of the period. The movements are grouped by client, and then each client's balance is
// carried forward from date to date, charging interest for the days it stood. Nothing is written
// to the database.
clsCtaCte::ResultadoIntereses clsCtaCte::CalcularIntereses(const QDate& d1, const QDate& d2, int intCategoria, Progreso* p) {
    try {
        // Los clientes que calculan intereses con las tasas de su categoría y su saldo inicial (una
        // suma agrupada de las filas anteriores al período, unida a los clientes).
        Sql cli;
        // The joins are outer ones so that a client without earlier rows, or without a category,
        // still appears; its movements in the period must be counted too.
        cli(QStringLiteral("SELECT c.ClienteId, c.NroCtaCte, c.Nombre, k.TasaDebito, k.TasaCredito, s.Saldo FROM Clientes c "
                               "LEFT JOIN Categorias k ON k.CategoriaId = c.CategoriaId LEFT JOIN (SELECT CtaCte.ClienteId, SUM(%1) AS Saldo "
                               "FROM CtaCte WHERE ")
                    .arg(SqlImporteFirmado(QStringLiteral("CtaCte"), Moneda::Pesos)));
        cli(CondicionSaldoInicial(QStringLiteral("CtaCte"), d1));
        cli(QStringLiteral(" GROUP BY CtaCte.ClienteId) s ON s.ClienteId = c.ClienteId WHERE COALESCE(c.calculaint, 0) <> 0"));
        // Category 0 means no filter. The same condition is repeated in the movements query so
        // that both cover the same clients.
        if (intCategoria != 0) cli(QStringLiteral(" AND c.CategoriaId = ?"), {intCategoria});
        cli(QStringLiteral(" ORDER BY c.NroCtaCte, c.ClienteId"));

        // Las filas del período: fechadas en el período que vencen hasta su fin (o no vencen), y las
        // anteriores que vencen en él.
        Sql mov;
        mov(QStringLiteral("SELECT CtaCte.ClienteId, CtaCte.Fecha, CtaCte.Fvto, %1 AS Neto FROM CtaCte JOIN Clientes c ON c.ClienteId = "
                               "CtaCte.ClienteId WHERE COALESCE(c.calculaint, 0) <> 0")
                    .arg(SqlImporteFirmado(QStringLiteral("CtaCte"), Moneda::Pesos)));
        if (intCategoria != 0) mov(QStringLiteral(" AND c.CategoriaId = ?"), {intCategoria});
        // The parentheses matter: the two branches are joined by OR and must stay grouped under
        // the client conditions before them. A row dated before the period and due in it belongs
        // to the second branch, and one due after the end is in neither.
        mov(QStringLiteral(" AND (("))(EnPeriodo(QStringLiteral("CtaCte.Fecha"), d1, d2))(QStringLiteral(" AND ("));
        mov(Fecha(QStringLiteral("CtaCte.Fvto"), Comparacion::HastaInclusive, d2))(QStringLiteral(" OR CtaCte.Fvto IS NULL)) OR ("));
        mov(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::Antes, d1))(QStringLiteral(" AND "));
        mov(EnPeriodo(QStringLiteral("CtaCte.Fvto"), d1, d2))(QStringLiteral("))"));

        // Only the movements query is kept in these members; the one for the clients is not.
        strSQL = mov.texto;
        valoresSQL = mov.valores;
        if (p) p->Texto(QStringLiteral("Leyendo saldos iniciales..."));
        Recordset rsCli = LeerInteres(p, cli);
        if (p) p->Texto(QStringLiteral("Leyendo movimientos..."));
        Recordset rsMov = LeerInteres(p, mov);

        QHash<qint64, std::vector<MovInteres>> porCliente;
        for (rsMov.MoveFirst(); !rsMov.Eof(); rsMov.MoveNext()) {
            const QDate fecha = clsContabilidad::FechaDe(rsMov.Valor(1));
            const QDate fvto = clsContabilidad::FechaDe(rsMov.Valor(2));
            porCliente[rsMov.Valor(0).toLongLong()].push_back(
                {FechaEfectivaInteres(fecha, fvto, d1, d2), Importe::Desde(rsMov.Valor(3))});
        }

        ResultadoIntereses r;
        // Tells whether any client had rows in the period, even if all the interest turns out too
        // small to list. It decides the sorting below and the notice in getintereses.
        r.conMovimientos = !porCliente.isEmpty();
        if (p) {
            p->Texto(QStringLiteral("Calculando intereses..."));
            p->Total(rsCli.RecordCount());
        }
        QList<InteresCliente> conFilas, soloSaldo;
        for (rsCli.MoveFirst(); !rsCli.Eof(); rsCli.MoveNext()) {
            if (p) p->Avanzar();
            const qint64 id = rsCli.Valor(0).toLongLong();
            const Importe tasaDebito = Importe::Desde(rsCli.Valor(3));
            const Importe tasaCredito = Importe::Desde(rsCli.Valor(4));
            // The sign of the balance chooses the rate: below zero, money owed to the client, uses
            // the credit rate, and zero or more uses the debit rate.
            auto interes = [&](const Importe& saldo, qint64 dias) {
                return InteresSaldo(saldo, saldo < Importe() ? tasaCredito : tasaDebito, dias);
            };
            Importe saldo = Importe::Desde(rsCli.Valor(5)).Redondear(4);
            Importe total;
            auto it = porCliente.find(id);
            const bool tieneFilas = it != porCliente.end();
            if (tieneFilas) {
                std::vector<MovInteres>& filas = it.value();
                // Ordering by effective date is required because the query has no order and the
                // loop below counts days from one date to the next.
                std::stable_sort(filas.begin(), filas.end(), [](const MovInteres& a, const MovInteres& b) { return a.efectiva < b.efectiva; });
                QDate ultima = d1;
                for (size_t i = 0; i < filas.size();) {
                    const QDate e = filas[i].efectiva;
                    // Interest is charged on the balance before the day's rows are added, for the
                    // days since the previous date. With 1000 at 3 from 1 May and a debit of 500
                    // on 11 May, the first stretch is 10 days and gives 10.
                    total = (total + interes(saldo, ultima.daysTo(e))).Redondear(4);
                    // All rows of one day are added together before moving on, so the order within
                    // a day does not affect the result.
                    for (; i < filas.size() && filas[i].efectiva == e; ++i) saldo = (saldo + filas[i].neto).Redondear(4);
                    ultima = e;
                }
                // The last stretch runs to the end of the period: in the same example, 1500 for 20
                // days gives 30 and the total is 40. When the last movement falls on the closing
                // day the stretch would be 0 days, and it is charged as 1.
                const qint64 dias = ultima.daysTo(d2);
                total = (total + interes(saldo, dias == 0 ? 1 : dias)).Redondear(4);
            } else {
                if (saldo.EsCero()) continue;
                // With no movements the whole period is one stretch, counted from the day before
                // it starts: 1 to 31 May are 31 days.
                total = interes(saldo, d1.addDays(-1).daysTo(d2));
            }
            // Interest under one peso, in favour or against, is neither listed nor added to the
            // totals.
            if (total.Abs() < Importe(1)) continue;
            InteresCliente c{id, rsCli.Valor(1).toLongLong(), rsCli.Valor(2).toString(), total};
            (tieneFilas ? conFilas : soloSaldo) << c;
            // Charges and credits are totalled apart, so neither hides the other.
            if (total > Importe()) r.positivos = r.positivos + total;
            else r.negativos = r.negativos + total;
        }
        // Each list already follows the account number because the client query is ordered by it.
        // Joining them breaks that order, so a sort is needed when there were movements; without
        // them the first list is empty and the order holds.
        r.filas = conFilas + soloSaldo;
        if (r.conMovimientos)
            std::stable_sort(r.filas.begin(), r.filas.end(),
                             [](const InteresCliente& a, const InteresCliente& b) { return a.NroCtaCte < b.NroCtaCte; });
        return r;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetIntereses"))
}

// Runs the calculation and shows it in the grid, which is later the input of GrabarInterese, so
// what is posted is what the cells hold at that moment.
clsCtaCte::ResultadoIntereses clsCtaCte::getintereses(const QDate& dteDesde, const QDate& dtehasta, int intCategoria, Grilla& grilla,
                                                      Progreso* p) {
    try {
        // Only the heading row stays. This happens before the calculation, so a failure there
        // leaves the grid without old results. Columns are added if there are too few but never
        // removed.
        grilla.SetRows(1);
        if (grilla.Cols() < ColumnasInteresSaldo) grilla.SetCols(ColumnasInteresSaldo);
        ResultadoIntereses r = CalcularIntereses(dteDesde, dtehasta, intCategoria, p);
        grilla.SetRedraw(false);
        for (const InteresCliente& c : r.filas)
            grilla.AgregarFila({QString::number(c.ClienteId), QString::number(c.NroCtaCte), c.Nombre, Formato::Numero(c.Interes.Centavos())});
        grilla.SetRedraw(true);
        // The notice depends on the movements, not on the rows listed: clients with only an
        // opening balance may be in the grid when it appears.
        if (!r.conMovimientos) Dialogos::Mensaje(QStringLiteral("No existen registros"), Dialogos::Informacion);
        return r;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetIntereses"))
}

// Validates the grid, then posts every row inside one transaction: ledger entry, cost rows,
// current account row and tax book row. The voucher counters are held in memory along the way and
// saved once at the end. An error on any row stops the run before the commit, so no client is
// posted without the others.
void clsCtaCte::GrabarInterese(const Grilla& g, const QDate& dtehasta, Progreso* p) {
    try {
        const bool conIva = Opcion(OpcionNotasInteres);

        // Los importes se leen antes de grabar: una celda que no es número detiene todo.
        struct FilaInteres {
            int fila;
            qint64 clienteId;
            Importe interes;
        };
        std::vector<FilaInteres> filas;
        // Row 0 is the heading.
        for (int f = 1; f < g.Rows(); ++f) {
            const auto x = ImporteCeldaInteres(g.TextMatrix(f, 3));
            if (!x) throw ErrorErp::Negocio(QStringLiteral("El interés de la fila %1 (%2) no es un número").arg(f).arg(g.TextMatrix(f, 2).trimmed()));
            // Sin la opción solo se debitan intereses: lo que se le debe al cliente no se le cobra.
            if (!conIva && *x <= Importe()) continue;
            // A zero amount would use up a voucher number for an entry without value.
            if (x->EsCero()) continue;
            filas.push_back({f, g.TextMatrix(f, 0).toLongLong(), *x});
        }
        // Leaves before the transaction starts, so an empty grid does not touch the counters.
        if (filas.empty()) return;

        const qint64 ctaIvaDebito = NumeroNotasInteres(QStringLiteral("CuentaIVADebito"), 448);
        const qint64 ctaIvaCredito = NumeroNotasInteres(QStringLiteral("CuentaIVACredito"), 137);
        const QSet<qint64> sinIva = ListaNotasInteres(QStringLiteral("CategoriasSinIVA"), QStringLiteral("29,4,5"));
        const QSet<qint64> creditoConIva = ListaNotasInteres(QStringLiteral("CategoriasCreditoConIVA"), QStringLiteral("1"));
        const qint64 limiteSocios = NumeroNotasInteres(QStringLiteral("LimiteSocios"), 6000);
        const QString sufijosNd = QStringLiteral("140,144,25/26,29,32,34");
        const QString sufijosNc = QStringLiteral("295,299,49,68/52,55,57");
        const Importe alicuota(21);
        const QDateTime fecha(dtehasta, QTime(0, 0));

        basConexiones::Transaccion t;
        const clsContabilidad::SeccionAsientos seccion(QString::number(SeccionIntereses));

        // Los contadores se leen bajo el candado de escritura de la transacción.
        Recordset par = basConexiones::GetRsT(QStringLiteral("SELECT IntCobradosSociosId, IntCobradosNoSociosId, IntAbonadosSociosId, "
                                                             "IntAbonadosNoSociosId, NDAInteres, NDBInteres, NCAInteres, NCBInteres FROM Parametros"));
        if (par.Eof()) throw ErrorErp::Negocio(QStringLiteral("Faltan los parámetros de la empresa"));
        const qint64 cobSocios = par.Valor(0).toLongLong(), cobNoSocios = par.Valor(1).toLongLong();
        const qint64 aboSocios = par.Valor(2).toLongLong(), aboNoSocios = par.Valor(3).toLongLong();
        const QStringList nombresContador{QStringLiteral("NDAInteres"), QStringLiteral("NDBInteres"), QStringLiteral("NCAInteres"),
                                          QStringLiteral("NCBInteres")};
        // The names follow the order of columns 4 to 7 in the query above and of the UPDATE at the
        // end; changing one order without the others would mix up the numbering of the notes.
        QHash<QString, qint64> contador;
        for (int i = 0; i < 4; ++i) contador[nombresContador[i]] = par.Valor(4 + i).toLongLong();

        // The whole client list is loaded once instead of querying per row. The outer join leaves
        // the account null for a client without a category, which is read as 0 and rejected in the
        // loop.
        Recordset clientes = basConexiones::GetRsT(
            QStringLiteral("SELECT c.ClienteId, c.NroCtaCte, c.CategoriaId, c.AfipResponsableId, k.CuentaContableId FROM Clientes c "
                           "LEFT JOIN Categorias k ON k.CategoriaId = c.CategoriaId"));
        struct DatosCliente {
            qint64 nro, categoria, responsable, cuenta;
        };
        QHash<qint64, DatosCliente> datos;
        for (; !clientes.Eof(); clientes.MoveNext())
            datos.insert(clientes.Valor(0).toLongLong(), {clientes.Valor(1).toLongLong(), clientes.Valor(2).toLongLong(),
                                                          clientes.Valor(3).toLongLong(), clientes.Valor(4).toLongLong()});

        if (p) p->Total(int(filas.size()));
        clsContabilidad conta;
        for (const FilaInteres& f : filas) {
            if (p) {
                p->Texto(QStringLiteral("Cliente %1").arg(g.TextMatrix(f.fila, 1).trimmed()));
                p->Avanzar();
            }
            const auto d = datos.constFind(f.clienteId);
            if (d == datos.constEnd())
                throw ErrorErp::Negocio(QStringLiteral("El cliente de la fila %1 no está en el padrón").arg(f.fila));
            if (d->cuenta == 0)
                throw ErrorErp::Negocio(QStringLiteral("La categoría del cliente de la fila %1 no tiene cuenta contable").arg(f.fila));
            // From here on amounts are positive; the direction is carried by debito and by the
            // side of each line.
            const Importe x = f.interes.Abs();

            struct Linea { qint64 cuenta; bool debe; Importe importe; };
            std::vector<Linea> lineas;
            QString nota, columna, letra = QStringLiteral("");   // sin la opción, la letra vacía (no Null)
            int tipo = TipoInteresSaldo;
            bool debito = true;
            Importe neto = x.Centavos(), iva, total = x.Centavos();
            // Without the option there is one kind of posting: the interest account for members is
            // credited, whoever the client is, and the account of the client's category is
            // debited. The NDAInteres counter numbers it.
            if (!conIva) {
                columna = QStringLiteral("NDAInteres");
                nota = DetalleInteresSaldo + QLatin1Char(' ') + QString::number(contador[columna] + 1);
                lineas = {{cobSocios, false, neto}, {d->cuenta, true, neto}};
            } else {
                // With the option, the sign typed in the grid chooses the note: positive is a
                // debit note and negative a credit note.
                debito = f.interes > Importe();
                const bool socio = d->nro < limiteSocios;
                // Responsibility code 1 gets letter A and any other gets B. The letter also
                // selects the counter and the voucher type.
                letra = d->responsable == 1 ? QStringLiteral("A") : QStringLiteral("B");
                // The two notes work in opposite ways. A debit note carries tax unless the
                // category is in the exempt list; a credit note carries it only if the category is
                // in its own list and the responsibility code is 1.
                const bool llevaIva = debito ? !sinIva.contains(d->categoria) : (creditoConIva.contains(d->categoria) && d->responsable == 1);
                neto = x.Centavos();
                // Tax is rounded to cents before it is added, and the total is the sum of the
                // rounded parts, so both sides of the entry match: 1000 net gives 210 of tax and a
                // total of 1210.
                iva = llevaIva ? (neto * alicuota / Importe(100)).Centavos() : Importe();
                total = neto + iva;
                // The name built here, such as "NDAInteres", must be one of the four loaded
                // counters, because it is the key for reading and advancing the number.
                columna = (debito ? QStringLiteral("ND") : QStringLiteral("NC")) + letra + QStringLiteral("Interes");
                nota = (debito ? QStringLiteral("ND 12-") : QStringLiteral("NC 12-")) + QString::number(contador[columna] + 1);
                tipo = debito ? (letra == QLatin1String("A") ? 994 : 993) : (letra == QLatin1String("A") ? 996 : 995);
                const qint64 cuentaInteres = debito ? (socio ? cobSocios : cobNoSocios) : (socio ? aboSocios : aboNoSocios);
                // The order of the lines matters because the first opens the entry and the last
                // closes it. A debit note of 1000 gives 1000 on the credit side, 210 of tax on the
                // credit side and 1210 on the debit side; a credit note swaps the sides.
                lineas.push_back({cuentaInteres, !debito, neto});
                // El renglón de IVA va a la cuenta de débito fiscal en las dos notas; la fila del libro, a la de su libro.
                if (!iva.EsCero()) lineas.push_back({ctaIvaDebito, !debito, iva});
                lineas.push_back({d->cuenta, debito, total});
            }
            // Checked before any line of this client is written. It covers the interest accounts
            // read from the parameters and also a tax account set to 0 in the option.
            for (const Linea& l : lineas)
                if (l.cuenta == 0)
                    throw ErrorErp::Negocio(QStringLiteral("Falta la cuenta contable de intereses en los parámetros de la empresa"));
            // The number is provisional until the client is finished; the counter itself moves at
            // the end of the turn.
            const qint64 n = contador[columna] + 1;

            qint64 asiento = 0;
            // The first call goes with entry number 0 and returns the one assigned, which the
            // later calls pass back so that all lines share it. The mark is 1 on the first line, 2
            // on the last and 0 on those between, so three lines go as 1, 0, 2.
            for (size_t i = 0; i < lineas.size(); ++i) {
                qint64 cuenta = lineas[i].cuenta;
                QString concepto = nota;
                const int marca = i == 0 ? 1 : (i + 1 == lineas.size() ? 2 : 0);
                const qint64 nro = conta.GrabarAsientos(QString(), QString(), 0, cuenta, lineas[i].debe, lineas[i].importe, concepto, fecha,
                                                        marca, QString(), QString(), f.clienteId, asiento, nota, Importe(), Importe(),
                                                        clsContabilidad::SinVencimiento(), clsContabilidad::SinUnidad, 0, Importe());
                if (i == 0) asiento = nro;
            }

            if (conIva) {
                // Las filas de costos de los renglones de resultado (06 ingresos en la nota de
                // débito, 07 egresos en la de crédito).
                const QString prefijo = debito ? QStringLiteral("06") : QStringLiteral("07");
                const QList<qint64> suf =
                    SufijosNotasInteres(debito ? QStringLiteral("SufijosND") : QStringLiteral("SufijosNC"), debito ? sufijosNd : sufijosNc,
                                        d->nro < limiteSocios);
                // Goes through the entry just recorded and keeps the lines whose account code
                // starts with the chosen prefix. The client and tax lines get a cost row only if
                // their own codes start that way.
                for (Recordset a = conta.getAsiento(); !a.Eof(); a.MoveNext()) {
                    const qint64 cuenta = a.Valor(QStringLiteral("CuentaContableId")).toLongLong();
                    Recordset pc = basConexiones::GetRsT(QStringLiteral("SELECT Codigo FROM PlanCuentas WHERE CuentaContableId = ?"), {cuenta});
                    if (pc.Eof() || !pc.Valor(0).toString().trimmed().startsWith(prefijo)) continue;
                    basConexiones::Ejecutar(
                        QStringLiteral("INSERT INTO AsientosFabrica (AsientoId, NroAsiento, CuentaContableId, Debe, Haber, SufijoIngEgr1Id, "
                                       "SufijoIngEgr2Id, Sufijo1Id, Sufijo2Id, Sufijo3Id, Sufijo4Id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {a.Valor(QStringLiteral("AsientoId")), asiento, cuenta, a.Valor(QStringLiteral("Debe")), a.Valor(QStringLiteral("Haber")),
                         suf[0], suf[1], suf[2], suf[3], suf[4], suf[5]});
                }
            }

            // The amount goes in positive, tax included, and DH gives the direction: 1 for a debit
            // and 0 for a credit. The due date equals the posting date, the last day of the
            // period, and the entry number ties the row to the ledger.
            basConexiones::Ejecutar(
                QStringLiteral("INSERT INTO CtaCte (ClienteId, Fecha, Fvto, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, "
                               "Letra, Prefijo, Nro, Detalle) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {f.clienteId, fecha, fecha, asiento, tipo, QVariant::fromValue(total), debito ? 1 : 0, QVariant::fromValue(neto),
                 QVariant::fromValue(conIva ? alicuota : Importe()), letra, conIva ? PrefijoNotasInteres : 1, n,
                 conIva ? QStringLiteral("") : DetalleInteresSaldo});
            // Each note gets its tax book row, even when its tax is zero, so the numbering of the
            // book has no gaps for exempt clients.
            if (conIva) {
                basConexiones::Ejecutar(
                    QStringLiteral("INSERT INTO IVA (CuentaContableId, ClienteId, TipoComprobanteId, Fecha, DDJJ, FCarga, Letra, Prefijo, Nro, "
                                   "RIngBrutos, RGanancias, NoGravado, RIVA, Gravado, IVAInsc, IVAInscPje, Total, NroAsiento) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, ?, ?, ?, ?, ?)"),
                    {debito ? ctaIvaDebito : ctaIvaCredito, f.clienteId, tipo, fecha, fecha, fecha,
                     debito ? letra + QLatin1Char(' ') : letra, PrefijoNotasInteres, n, QVariant::fromValue(neto), QVariant::fromValue(iva),
                     QVariant::fromValue(alicuota), QVariant::fromValue(total), asiento});
            }
            // Moved only after all the rows of this client are in, so the next client with the
            // same kind of note takes the following number.
            contador[columna] = n;
        }
        // The four counters are saved together, including those that did not change, and inside
        // the same transaction as the vouchers they number. If they were saved apart, a failure
        // could leave numbers used twice or skipped.
        basConexiones::Ejecutar(QStringLiteral("UPDATE Parametros SET NDAInteres = ?, NDBInteres = ?, NCAInteres = ?, NCBInteres = ?"),
                                {contador.value(nombresContador[0]), contador.value(nombresContador[1]), contador.value(nombresContador[2]),
                                 contador.value(nombresContador[3])});
        t.Commit();
        // Comes after the commit, so it runs only when the whole posting has been accepted.
        Sistema().AbrirRs();
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GrabarInterese"))
}

/*
 * Builds the pieces of SQL with which summaries read the current account, and does in memory the
 * part of that work that need not go to the engine. Date, balance, section, type and account
 * conditions come back as Sql, text plus values in the order of their "?", so a caller chains them
 * and the values stay aligned. Amount, detail and order helpers return plain text with no values.
 * Dollar rounding and row order each exist twice, in SQL and in C++, and the two forms must change
 * together. The functions keep no state of their own, but section lists and companion databases
 * depend on the installation's options.
 */
#include "accounts/basLecturasCtaCte.h"
#include "clients/basListaIds.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "ledger/basCtaCte.h"
#include <QDateTime>
#include <QStringList>
#include <limits>

using namespace basConexiones;

ERP_REGISTRAR {
    // La segunda base de la instalación 22: la misma opción que la del mayor y el diario.
    Opciones::MismaOpcion({QStringLiteral("InstSegundaBaseDerivada"), QStringLiteral("instBaseUnificadaGemela"),
                           QStringLiteral("optCompanionSecondDatabase")});
    Opciones::MismaOpcion({QStringLiteral("InstSegundaBaseFija"), QStringLiteral("instBaseUnificadaPropia")});
}

namespace basLecturasCtaCte {

namespace {

// Binds midnight at the start of the day, the edge on which the day comparisons in Fecha rest.
QVariant DiaLectura(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// Las listas de tipos de cada sección (la 3 es la misma en toda instalación).
const char* const TiposSeccionA1 = "5,6,7,110,111,112,608";
const char* const TiposSeccionA2 = "606,607,609,605";
const char* const TiposSeccionB1 = "10,11,12,13,14,15,20,21,22,23,24,25,502,505";
const char* const TiposSeccionB2 = "18,511,522,30,31,32,33,34,35";
const char* const TiposSeccion3 = "10,30,40,50,60";

// La lista de una sección de una opción: su valor con la clave del número de sección, o la de
// siempre. Un valor mal escrito es un mensaje que nombra la opción.
QList<qint64> ListaDeOpcionLecturas(const QString& opcion, int seccion, const char* porOmision) {
    // The option holds one value per section, keyed by the section number as text. A blank value
    // counts as absent and gives the built-in list.
    const QString valor = ValorOpcion(opcion, QString::number(seccion)).trimmed();
    if (valor.isEmpty()) return basListaIds::Leer(QString::fromLatin1(porOmision));
    return basListaIds::Leer(valor, QStringLiteral("Los tipos de la sección %1 de la opción %2 deben ser números enteros "
                                                   "separados por comas").arg(seccion).arg(opcion));
}

// Centavos de una columna de dos decimales, y diezmilésimos de una de cuatro, como enteros.
QString CentavosLecturas(const QString& columna) { return QStringLiteral("CAST(ROUND(%1 * 100) AS BIGINT)").arg(columna); }
// The product is rounded before the cast so that the integer does not depend on how an engine
// casts a fraction: 12.3456 becomes 123456.
QString DiezmilesimosLecturas(const QString& columna) { return QStringLiteral("CAST(ROUND(%1 * 10000) AS BIGINT)").arg(columna); }

} // namespace

// ---- fechas por día

QString Col(const QString& alias, const QString& columna) {
    return alias.isEmpty() ? columna : alias + QLatin1Char('.') + columna;
}

// Only "<" and ">=" are used, moving the bound one day where needed, so the time in a row does not
// matter. With HastaInclusive and March 15 the bound is March 16 at 00:00, and a row of March 15
// at 18:30 enters; "<= March 15" would lose it. A Null column meets none of the four comparisons.
Sql Fecha(const QString& columna, Comparacion c, const QDate& dia) {
    switch (c) {
    case Comparacion::Antes: return Sql{columna + QStringLiteral(" < ?"), {DiaLectura(dia)}};
    case Comparacion::HastaInclusive: return Sql{columna + QStringLiteral(" < ?"), {DiaLectura(dia.addDays(1))}};
    case Comparacion::DesdeInclusive: return Sql{columna + QStringLiteral(" >= ?"), {DiaLectura(dia)}};
    case Comparacion::Despues: return Sql{columna + QStringLiteral(" >= ?"), {DiaLectura(dia.addDays(1))}};
    }
    return {};
}

Sql EnPeriodo(const QString& columna, const QDate& desde, const QDate& hasta) {
    Sql s;
    s(QStringLiteral("("))(Fecha(columna, Comparacion::DesdeInclusive, desde))(QStringLiteral(" AND "));
    s(Fecha(columna, Comparacion::HastaInclusive, hasta))(QStringLiteral(")"));
    return s;
}

// ---- saldo inicial y ventana

Sql CondicionSaldoInicial(const QString& alias, const QDate& desde) {
    // A Null due date makes "<" unknown, so rows that never fall due need their own IS NULL branch
    // or they would drop out of the opening balance.
    const QString fvto = Col(alias, QStringLiteral("Fvto"));
    Sql s;
    s(Fecha(Col(alias, QStringLiteral("Fecha")), Comparacion::Antes, desde));
    s(QStringLiteral(" AND ("))(Fecha(fvto, Comparacion::Antes, desde))(QStringLiteral(" OR %1 IS NULL)").arg(fvto));
    return s;
}

Sql Ventana(const QString& alias, const QDate& desde, const QDate& hasta, const Sql& parte) {
    // (Fecha en D..H) o (Fecha < D y FVto ≥ D), escrito como dos ramas que cada una tiene su índice
    // (parte y fecha; parte, vencimiento y fecha): el motor las lee por separado y las une.
    const QString fecha = Col(alias, QStringLiteral("Fecha"));
    // `parte` is written in both branches, so its values are bound twice, each time just before
    // the dates of that branch. The branches cannot overlap, since one asks for Fecha >= D and the
    // other for Fecha < D. For a period starting March 1, a row of February 10 due March 15 enters
    // by the second branch; due February 20, or with no due date, it belongs to
    // CondicionSaldoInicial instead.
    const bool conParte = !parte.texto.isEmpty();
    Sql s;
    s(QStringLiteral("(("));
    if (conParte) s(parte)(QStringLiteral(" AND "));
    s(EnPeriodo(fecha, desde, hasta))(QStringLiteral(") OR ("));
    if (conParte) s(parte)(QStringLiteral(" AND "));
    s(Fecha(Col(alias, QStringLiteral("Fvto")), Comparacion::DesdeInclusive, desde))(QStringLiteral(" AND "));
    s(Fecha(fecha, Comparacion::Antes, desde))(QStringLiteral("))"));
    return s;
}

Sql Vencimiento(const QString& alias, const QDate& hasta) {
    const QString fvto = Col(alias, QStringLiteral("Fvto"));
    Sql s;
    s(QStringLiteral("CASE WHEN "))(Fecha(fvto, Comparacion::Despues, hasta))(QStringLiteral(" THEN %1 END").arg(fvto));
    return s;
}

Sql AVencer(const QString& alias, const QDate& hasta) {
    Sql s;
    // The test is for "already due" and not for "still to fall due" because a Null due date fails
    // it and lands in the ELSE, giving 1.
    s(QStringLiteral("CASE WHEN "))(Fecha(Col(alias, QStringLiteral("Fvto")), Comparacion::HastaInclusive, hasta));
    s(QStringLiteral(" THEN 0 ELSE 1 END"));
    return s;
}

// ---- importes

QString SqlDividirPar(const QString& n, const QString& d, bool conSigno) {
    // q = n / d (entera en los dos motores); se sube uno cuando el resto pasa de la mitad, o es justo
    // la mitad y q es impar. Un numerador negativo se redondea por su valor absoluto.
    auto positivo = [&d](const QString& m) {
        // With d = 10, 25 gives q = 2 and remainder 5, exactly half, and q is even, so it stays 2;
        // 35 gives q = 3, odd, and rises to 4. Both operands are pasted several times into the
        // text, so they must be expressions without "?", whose values would otherwise have to be
        // repeated.
        return QStringLiteral("((%1) / (%2) + CASE WHEN 2 * ((%1) % (%2)) > (%2) OR (2 * ((%1) % (%2)) = (%2) AND "
                              "((%1) / (%2)) % 2 = 1) THEN 1 ELSE 0 END)")
            .arg(m, d);
    };
    if (!conSigno) return positivo(n);
    // The remainder of a negative number is not positive, so the half test would never round it.
    // The quotient is taken on -n and the sign put back: -35 / 10 goes through 35, gives 4 and
    // ends as -4.
    return QStringLiteral("(CASE WHEN (%1) < 0 THEN -%2 ELSE %3 END)").arg(n, positivo(QStringLiteral("-(%1)").arg(n)), positivo(n));
}

QString SqlDiezmilesimos(const QString& columna) { return DiezmilesimosLecturas(columna); }

QString SqlSumaDiezmilesimos(const QString& expresion) {
    // The inner parentheses make the factor 10000 apply to the whole expression and not just to
    // its last term. Each row is turned into an integer before adding, so no fraction is lost in
    // the sum, and the outer cast fixes the type that ImporteDeDiezmilesimos reads.
    return QStringLiteral("CAST(SUM(%1) AS BIGINT)").arg(DiezmilesimosLecturas(QLatin1Char('(') + expresion + QLatin1Char(')')));
}

Importe ImporteDeDiezmilesimos(const QVariant& v) {
    if (v.isNull()) return Importe();
    // Una suma de la base en diezmilésimos (BIGINT): una que no es un entero de 64 bits, o su menor
    // valor (que no es un importe), no se toma por otro número.
    bool ok = false;
    const qlonglong d = v.toLongLong(&ok);
    if (!ok || d == std::numeric_limits<qlonglong>::min()) Importe::FueraDeRango(QStringLiteral("La suma de la cuenta corriente"));
    return Importe::DesdeDiezmilesimos(d);
}

// 12.25 is 1225 cents, which gives 122 tenths with a remainder of exactly half and stays at 122;
// 12.35 gives 123, odd, and rises to 124. Signed division is asked for because the column may hold
// negative amounts.
QString SqlDecimosPar(const QString& columna) { return SqlDividirPar(CentavosLecturas(columna), QStringLiteral("10"), true); }

Importe DolaresPar(const Importe& importe, const Importe& cotizacion) {
    // En centavos: importe (centavos) * 10000 / cotización (diezmilésimos).
    if (cotizacion.EsCero()) return Importe();
    // Cents times 10000 can pass 64 bits with large amounts, hence the 128-bit integers. For 0.35
    // at a rate of 2, n is 350000 and d is 20000: q = 17 with remainder 10000, exactly half, and
    // as 17 is odd the result is 18 cents.
    const __int128 n = __int128(importe.Centavos().Diezmilesimos() / 100) * 10000;
    __int128 d = cotizacion.Diezmilesimos();
    __int128 num = n;
    // The sign of the rate moves to the numerator and then to `negativo`, so the remainder test
    // below works on positive numbers only.
    if (d < 0) { d = -d; num = -num; }
    const bool negativo = num < 0;
    if (negativo) num = -num;
    __int128 q = num / d;
    const __int128 r = num % d;
    if (2 * r > d || (2 * r == d && q % 2 == 1)) ++q;
    // q is in cents, and the factor 100 takes it back to ten-thousandths.
    return Importe::DesdeDiezmilesimos128((negativo ? -q : q) * 100);
}

QString SqlImporte(const QString& alias, Moneda m) {
    const QString importe = Col(alias, QStringLiteral("Importe"));
    if (m == Moneda::Pesos) return importe;
    // The quotient is a whole number of cents, and dividing by 100.0 instead of 100 keeps the
    // decimals. The division is asked for without sign, so Importe must not be negative and the
    // rate must be positive; FiltroDolares leaves out the rows whose rate is zero or Null.
    return SqlDividirPar(CentavosLecturas(importe) + QStringLiteral(" * 10000"),
                         DiezmilesimosLecturas(Col(alias, QStringLiteral("Cotizacion")))) + QStringLiteral(" / 100.0");
}

QString SqlImporteFirmado(const QString& alias, Moneda m) {
    if (m == Moneda::Pesos) return basCtaCte::SqlFirmado(alias);
    // A nonzero DH is a debit; zero or Null is a credit, the same split as in SqlDebe and
    // SqlHaber.
    return QStringLiteral("CASE WHEN COALESCE(%1, 0) <> 0 THEN %2 ELSE -(%2) END").arg(Col(alias, QStringLiteral("DH")), SqlImporte(alias, m));
}

QString SqlDebe(const QString& alias, Moneda m) {
    return QStringLiteral("CASE WHEN COALESCE(%1, 0) <> 0 THEN %2 END").arg(Col(alias, QStringLiteral("DH")), SqlImporte(alias, m));
}

QString SqlHaber(const QString& alias, Moneda m) {
    // COALESCE sends a Null DH to this side, so a row belongs to exactly one of the two columns.
    // The Null that debits get here is also what puts them first in the default order of
    // ClavesOrdenLectura.
    return QStringLiteral("CASE WHEN COALESCE(%1, 0) = 0 THEN %2 END").arg(Col(alias, QStringLiteral("DH")), SqlImporte(alias, m));
}

Sql FiltroDolares(const QString& alias, bool conTasaUno) {
    const QString cot = Col(alias, QStringLiteral("Cotizacion"));
    // The text starts with " AND ", so it has to follow a condition already written.
    return Sql{conTasaUno ? QStringLiteral(" AND COALESCE(%1, 0) <> 0").arg(cot)
                          : QStringLiteral(" AND COALESCE(%1, 0) <> 0 AND COALESCE(%1, 0) <> 1").arg(cot),
               {}};
}

// ---- filtros

QList<qint64> TiposDeSeccion(int seccion, FormaSeccion forma) {
    if (seccion == 3) return basListaIds::Leer(QString::fromLatin1(TiposSeccion3));
    if (seccion != 1 && seccion != 2) return {};
    const QString a = QStringLiteral("optSectionTypeListsA"), b = QStringLiteral("optSectionTypeListsB");
    // List A wins over list B when both options are on. The Fija form does not need the option
    // turned on, but it reads the list through the same function, so a value given for the section
    // replaces the built-in list there too.
    if (forma == FormaSeccion::Fija || Opcion(a))
        return ListaDeOpcionLecturas(a, seccion, seccion == 1 ? TiposSeccionA1 : TiposSeccionA2);
    if (Opcion(b)) return ListaDeOpcionLecturas(b, seccion, seccion == 1 ? TiposSeccionB1 : TiposSeccionB2);
    return {};
}

Sql FiltroSeccion(int seccion, FormaSeccion forma, const QString& alias) {
    const QList<qint64> tipos = TiposDeSeccion(seccion, forma);
    if (tipos.isEmpty()) return {};
    const basListaIds::Condicion c = basListaIds::En(Col(alias, QStringLiteral("TipoComprobanteId")), tipos);
    Sql s;
    // The parentheses keep the OR from swallowing the conditions that come before it in the WHERE.
    // A row enters by its type or by its own Seccion, and the section number is bound last, after
    // the types.
    s(QStringLiteral(" AND (") + c.sql, c.valores)(QStringLiteral(" OR %1 = ?)").arg(Col(alias, QStringLiteral("Seccion"))), {seccion});
    return s;
}

int TipoElegido(const QString& strFiltro) {
    const QString t = strFiltro.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const int n = t.toInt(&ok);
    // A failed toInt leaves 0, which here means every type, so bad text must stop with a message
    // instead of silently removing the filter.
    if (!ok) throw ErrorErp::Negocio(QStringLiteral("El tipo de comprobante elegido no es un número: ") + t);
    return n;
}

Sql FiltroTipo(const QString& strFiltro, const QString& alias) {
    const int tipo = TipoElegido(strFiltro);
    if (tipo == 0) return {};
    return Sql{QStringLiteral(" AND %1 = ?").arg(Col(alias, QStringLiteral("TipoComprobanteId"))), {tipo}};
}

Sql FiltroCuentas(const QString& columna, qint64 desde, qint64 hasta, const QString& seleccion) {
    // The order of the tests decides: 100 and 200 give the range, 100 and 0 give account 100
    // alone, and with `desde` at 0 the list decides, whatever `hasta` holds. The range is bound as
    // given, so a `desde` greater than `hasta` matches no account.
    if (desde != 0 && hasta != 0) return Sql{QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(columna), {desde, hasta}};
    if (desde != 0) return Sql{QStringLiteral(" AND %1 = ?").arg(columna), {desde}};
    const QList<qint64> lista = basListaIds::Leer(seleccion);
    if (lista.isEmpty()) return {};
    const basListaIds::Condicion c = basListaIds::En(columna, lista);
    return Sql{QStringLiteral(" AND ") + c.sql, c.valores};
}

// ---- detalle, fila vacía y orden

QString SqlDetalle(const QString& alias, const QString& tipos, FormaDetalle f) {
    const QString detalle = Col(alias, QStringLiteral("Detalle"));
    const QString nombre = Col(tipos, QStringLiteral("Nombre"));
    QString condicion = QStringLiteral("RTRIM(COALESCE(%1, '')) <> ''").arg(detalle);
    // The lengths 15 and 10 are those of the two literals. Changing a text means changing its
    // length too, or the comparison never matches.
    if (f.sinEntregas)
        condicion += QStringLiteral(" AND UPPER(SUBSTR(%1, 1, 15)) <> 'NUESTRA ENTREGA' AND UPPER(SUBSTR(%1, 1, 10)) <> 'SU ENTREGA'")
                         .arg(detalle);
    if (f.recortado) return QStringLiteral("CASE WHEN %1 THEN RTRIM(%2) ELSE RTRIM(%3) END").arg(condicion, detalle, nombre);
    return QStringLiteral("CASE WHEN %1 THEN %2 ELSE %3 END").arg(condicion, detalle, nombre);
}

Sql FilaSinMovimientos(const Sql& parte, const QVariant& saldoIni, bool convenios) {
    const QString cero = QStringLiteral("CAST(0 AS NUMERIC(18,2))");
    Sql s;
    s(QStringLiteral("SELECT NULL AS Fecha, "));
    if (convenios) s(QStringLiteral("NULL AS FEmision, "));
    s(QStringLiteral("'SIN MOVIMIENTOS' AS Detalle, NULL AS Letra, NULL AS Suc, NULL AS Numero, %1 AS Debe, %1 AS Haber, "
                     "%1 AS Saldo, NULL AS Vencimiento, NULL AS AVencer, 0 AS ctacteid, 0 AS Tipo, ")
          .arg(cero));
    if (convenios) s(cero + QStringLiteral(" AS saldoconv, "));
    // This "?" stands before the condition of `parte`, so the opening balance has to be bound
    // first. A Null balance is bound as Null and not turned into 0.
    s(QStringLiteral("CAST(? AS NUMERIC(18,2)) AS SaldoIni, 0 AS Cancelado, "),
      {saldoIni.isNull() ? QVariant() : QVariant::fromValue(Importe::Desde(saldoIni))});
    if (convenios) s(QStringLiteral("0 AS Convenio, 0 AS Garantia, "));
    s(QStringLiteral("'01/01/1900' AS FCARGA FROM Clientes WHERE "))(parte);
    // Ordering by ClienteId before keeping one row makes the choice repeatable when `parte`
    // matches several clients. If it matches none, not even this row comes out.
    s(QStringLiteral(" ORDER BY Clientes.ClienteId") + Limite(1));
    return s;
}

namespace {

// Una columna del orden: su nombre entre las leídas (vacío: la primera) y su texto en el SQL.
struct ClaveOrdenLectura {
    QString columna;
    QString sql;
    bool descendente = false;
};

// Las claves de cada pedido, las mismas para el SQL y para el orden en memoria. Los Null van primero al
// subir y últimos al bajar; el id desempata. El orden por fecha de carga
// no tiene forma en memoria (vacío).
std::vector<ClaveOrdenLectura> ClavesOrdenLectura(const Orden& o) {
    // The order of the ifs is the priority when several orders are requested. An empty list means
    // load date: SqlOrden then supplies its own keys and OrdenEnMemoria gives up.
    const ClaveOrdenLectura id{QStringLiteral("ctacteid"), QStringLiteral("ctacteid")};
    if (o.vencimiento) return {{o.columnaVencimiento, o.columnaVencimiento}, id};
    if (o.cancelados) return {{QStringLiteral("Cancelado"), QStringLiteral("Cancelado"), true}, {QStringLiteral("Fecha"), QStringLiteral("Fecha")}, id};
    if (o.carga) return {};
    // "1" is the first column of the SELECT, matched in memory by the empty name, which stands for
    // index 0. Haber ascending with Nulls first puts the debits of each date ahead, because their
    // Haber is Null.
    return {{QString(), QStringLiteral("1")}, {QStringLiteral("Haber"), QStringLiteral("Haber")}, {QStringLiteral("Numero"), QStringLiteral("Numero")}, id};
}

// El valor de una clave de orden como número comparable (Null aparte): fechas en milisegundos,
// importes en diezmilésimos, enteros como tales.
struct ValorOrdenLectura {
    bool nulo = true;
    qint64 v = 0;
};

ValorOrdenLectura ValorDeOrden(const QVariant& x) {
    if (x.isNull() || !x.isValid()) return {};
    constexpr qint64 msPorDia = 86400000;
    switch (x.metaType().id()) {
    case QMetaType::QDateTime: {
        // El día y la hora como se leyeron, sin pasar por la zona horaria.
        const QDateTime d = x.toDateTime();
        // Dates and date-times share one scale, so a plain date equals midnight of that day; 18:30
        // adds 66600000 milliseconds to it.
        return {false, d.date().toJulianDay() * msPorDia + d.time().msecsSinceStartOfDay()};
    }
    case QMetaType::QDate: return {false, x.toDate().toJulianDay() * msPorDia};
    default: return {false, Importe::Desde(x).Diezmilesimos()};
    }
}

} // namespace

QString SqlOrden(const Orden& o, bool alReves) {
    std::vector<ClaveOrdenLectura> claves = ClavesOrdenLectura(o);
    if (o.carga && !o.vencimiento && !o.cancelados) claves = {{o.columnaCarga, o.columnaCarga}, {QStringLiteral("ctacteid"), QStringLiteral("ctacteid")}};
    // Subiendo, los Null primero; bajando, últimos (de atrás para adelante, al revés).
    QStringList partes;
    for (const ClaveOrdenLectura& c : claves) {
        // Reversing flips each key, including Cancelado, which is normally descending, and the
        // place of the Nulls flips with it. The result is the exact mirror of the normal order, id
        // included.
        const bool baja = c.descendente != alReves;
        if (c.sql == QLatin1String("ctacteid")) partes << (baja ? c.sql + QStringLiteral(" DESC") : c.sql);
        else partes << c.sql + (baja ? QStringLiteral(" DESC NULLS LAST") : QStringLiteral(" NULLS FIRST"));
    }
    return QStringLiteral(" ORDER BY ") + partes.join(QStringLiteral(", "));
}

std::optional<std::vector<int>> OrdenEnMemoria(Recordset& rs, const Orden& o) {
    const std::vector<ClaveOrdenLectura> claves = ClavesOrdenLectura(o);
    if (claves.empty()) return std::nullopt;
    const int n = int(rs.RecordCount());
    const size_t k = claves.size();
    std::vector<int> columnas;
    for (const ClaveOrdenLectura& c : claves) {
        const int i = c.columna.isEmpty() ? 0 : rs.Indice(c.columna);
        // If a key column was not read there is no order to give, and the caller has to fall back
        // on SqlOrden.
        if (i < 0) return std::nullopt;
        columnas.push_back(i);
    }
    // Las claves de todas las filas, leídas una vez.
    std::vector<ValorOrdenLectura> valores(size_t(n) * k);
    for (int f = 0; f < n; ++f) {
        // Positions in the recordset start at 1, while the ones returned start at 0. This loop
        // moves the cursor of the caller's recordset.
        rs.SetAbsolutePosition(f + 1);
        for (size_t c = 0; c < k; ++c) {
            // The keys lie in one flat array, k per row, so the sort compares numbers without
            // moving through the recordset again.
            ValorOrdenLectura& x = valores[size_t(f) * k + c];
            bool nulo = false;
            if (rs.ValorComparable(columnas[c], x.v, nulo)) x.nulo = nulo;
            else x = ValorDeOrden(rs.Valor(columnas[c]));
        }
    }
    std::vector<int> orden(static_cast<size_t>(n), 0);
    for (int f = 0; f < n; ++f) orden[size_t(f)] = f;
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
        for (size_t c = 0; c < k; ++c) {
            const ValorOrdenLectura& x = valores[size_t(a) * k + c];
            const ValorOrdenLectura& y = valores[size_t(b) * k + c];
            if (x.nulo != y.nulo) return claves[c].descendente ? y.nulo : x.nulo;   // Null primero al subir, último al bajar
            // Two Nulls or two equal values decide nothing and pass to the next key. Rows equal in
            // every key return false both ways, as the sort requires, and keep the order in which
            // they were read.
            if (x.nulo || x.v == y.v) continue;
            return claves[c].descendente ? x.v > y.v : x.v < y.v;
        }
        return false;
    });
    // Leaves the cursor on the first row and not on the last one visited; the caller's earlier
    // position is not restored.
    if (n > 0) rs.MoveFirst();
    return orden;
}

// ---- bases

QString BaseCompanera(bool unificado) {
    auto valor = [](const QString& opcion, const char* porOmision) {
        const QString v = ValorOpcion(opcion).trimmed();
        return (v.isEmpty() ? QString::fromLatin1(porOmision) : v).toLower();
    };
    // The fixed database counts only for the unified summary and comes before the second companion
    // database, which in turn comes before the general one. Within each, a blank value gives the
    // default name.
    if (unificado && Opcion(QStringLiteral("InstSegundaBaseFija"))) return valor(QStringLiteral("InstSegundaBaseFija"), "centralgarvo");
    if (Opcion(QStringLiteral("optCompanionSecondDatabase"))) return valor(QStringLiteral("optCompanionSecondDatabase"), "rodevizurezuru2");
    return valor(QStringLiteral("optCompanionDatabase"), "durirodoriruv");
}

QString TablaCompanera(const QString& base, const QString& tabla) {
    if (ExisteBase(base)) RegistrarBase(base, QStringLiteral("empresa"));
    return Tabla(base, tabla);
}

QVariant Valor(const Sql& s) {
    Recordset r = GetRs(s.texto, s.valores);
    return r.RecordCount() > 0 ? r.Valor(0) : QVariant();
}

Recordset PorCuenta(const QStringList& importes, Recordset leido) {
    Recordset r = Recordset::Nuevo();
    r.AgregarCampo(CampoEnMemoria(QStringLiteral("CliCliente"), Ado::adBigInt));
    for (const QString& nombre : importes) r.AgregarCampo(CampoEnMemoria(nombre, Ado::adCurrency));
    // Copying starts at the current row of `leido`, without going back to the first. Columns are
    // taken by position: 0 is the account and 1 onwards the amounts, so `leido` needs one column
    // more than the names in `importes`. Rows are not grouped, so a repeated account gives
    // repeated rows.
    for (; !leido.Eof(); leido.MoveNext()) {
        r.AddNew();
        r.Fields(0).SetValue(leido.Valor(0).toLongLong());
        for (int k = 1; k <= importes.size(); ++k) r.Fields(k).SetValue(QVariant::fromValue(Importe::Desde(leido.Valor(k))));
    }
    if (r.RecordCount() > 0) r.MoveFirst();
    return r;
}

InfoCampo CampoEnMemoria(const QString& nombre, int tipo, int largo) {
    InfoCampo i;
    i.Name = nombre;
    i.Type = tipo;
    i.DefinedSize = largo;
    return i;
}

InfoCampo CampoEnMemoriaConEscala(const QString& nombre, int tipo, int largo) {
    InfoCampo i = CampoEnMemoria(nombre, tipo, largo);
    if (tipo == Ado::adCurrency) {
        // Four decimals match the ten-thousandths in which Importe is handled here; other types
        // keep the precision and scale InfoCampo starts with.
        i.Precision = 19;
        i.NumericScale = 4;
    }
    return i;
}

} // namespace basLecturasCtaCte

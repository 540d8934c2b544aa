/*
 * Builds the SQL fragments that ledger reports select their rows with, and opens their previews.
 * CondicionSeleccion is the centre: it turns a Seleccion into one condition on Asientos, taking
 * the closing date and the cash section from the parameter row. Text and values grow together, so
 * a fragment must be added along with its values, in the order of its "?". The fragments name
 * Asientos and Clientes directly, so the caller's query has to expose those names. The fetched
 * rows then go to Vista or VistaSiempre, which differ on an empty result.
 */
#include "ledger/basLibros.h"
#include "clients/basListaIds.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Importe.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "reports/clsReportServer.h"

namespace basLibros {

namespace {
constexpr qint64 AsientosDeSeccion = 1000000;   // NroAsiento = sección y seis cifras
}

QDate FechaParametro(const QString& campo) {
    const QVariant v = Sistema().Campos(campo);
    if (v.isNull()) return QDate();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    if (v.metaType().id() == QMetaType::QDate) return v.toDate();
    const QString texto = v.toString().trimmed();
    if (texto.isEmpty()) return QDate();
    bool ok = false;
    const QDate d = Formato::LeerFechaInicial(texto, &ok);
    if (ok) return d;
    // Last resort for ISO text: cutting at ten characters drops a time part, so "2024-03-31
    // 00:00:00" still reads as 2024-03-31. Unreadable text ends as an invalid date, the same as an
    // empty field.
    return QDate::fromString(texto.left(10), Qt::ISODate);
}

qint64 NumeroParametro(const QString& campo) {
    const QVariant v = Sistema().Campos(campo);
    if (v.isNull()) return 0;
    // Rounding comes before the integer division, which would otherwise just cut the decimals:
    // 12.6 gives 13, not 12.
    return Importe::Desde(v).Redondear(0).Diezmilesimos() / Importe::Escala;
}

QString MensajePlanillas() {
    return QStringLiteral("Los números de planilla deben ser números enteros separados por comas");
}

QList<qint64> LeerPlanillas(const QString& texto) { return basListaIds::Leer(texto, MensajePlanillas()); }

Rango RangoSeccion(qint64 seccion) {
    return {seccion * AsientosDeSeccion, seccion * AsientosDeSeccion + AsientosDeSeccion - 1};
}

// Works on the decimal text, not by division, so it undoes RangoSeccion only for sections 10 to
// 99: 12000000 gives 12, but 5000001 gives 50.
qint64 SeccionDe(qint64 numero) { return QString::number(numero).left(2).toLongLong(); }

Sql Periodo(const QDate& desde, const QDate& hasta) {
    // The upper bound is the day after `hasta`, exclusive, so rows with a time on the last day
    // still count: up to 31/03 becomes < 01/04.
    return Sql{QStringLiteral("Asientos.Fecha >= ? AND Asientos.Fecha < ?"), {desde, hasta.addDays(1)}};
}

QDate Cierre() {
    const QDate cierre = FechaParametro(QStringLiteral("FCierreBalance"));
    return cierre.isValid() ? cierre : QDate(1900, 1, 1);
}

QString Relleno(const QString& expresion, int ancho, QChar relleno) {
    const QString texto = QStringLiteral("CAST(%1 AS VARCHAR(20))").arg(expresion);
    // Puts `ancho` fill characters in front and skips as many characters as the number has. For
    // 123 in 8 places, '00000000123' is read from position 4, giving '00000123'. A number longer
    // than `ancho` keeps only its last digits.
    return QStringLiteral("SUBSTR('%1' || %2, LENGTH(%2) + 1, %3)").arg(QString(ancho, relleno), texto).arg(ancho);
}

QString ColumnaCliente() {
    // The name needs COALESCE because a Null operand would make the whole concatenation Null,
    // which is reserved here for a row without a client.
    return QStringLiteral("CASE WHEN Clientes.ClienteId IS NULL THEN NULL ELSE %1 || '-' || COALESCE(Clientes.Nombre, '') END")
        .arg(Relleno(QStringLiteral("Clientes.NroCtaCte"), 10, QLatin1Char(' ')));
}

namespace {

// Los asientos de los comprobantes de venta de unas planillas de la sección.
Sql AsientosDePlanillas(const QList<qint64>& planillas, qint64 seccion) {
    const basListaIds::Condicion en = basListaIds::En(QStringLiteral("planillaid_c"), planillas);
    const Rango r = RangoSeccion(seccion);
    Sql s;
    s(QStringLiteral("SELECT asient_c FROM CabFac WHERE UPPER(tipooo_c) IN ('FC', 'ND', 'NC', 'PS', 'PE') AND ") + en.sql, en.valores);
    // Applied whatever the section is; section 0 means entries 0 to 999999 here, not all of them.
    s(QStringLiteral(" AND asient_c BETWEEN ? AND ?"), {r.desde, r.hasta});
    return s;
}

} // namespace

Sql CondicionSeleccion(Seleccion& p) {
    // Read before the option is checked, so a badly written list is rejected even when
    // InstDiarioPorPlanilla is off.
    const QList<qint64> planillas = LeerPlanillas(p.planillas);
    const bool porPlanillas = Opcion(QStringLiteral("InstDiarioPorPlanilla")) && !planillas.isEmpty();
    if (porPlanillas) p.asiento = 1;
    const bool conSeccion = p.seccion != 0 || p.seccionSiempre;
    const Rango r = RangoSeccion(p.seccion);

    // Un asiento (o los de las planillas) del ejercicio abierto, o el período y la sección.
    Sql s;
    // Built once and inserted up to twice; each insertion appends its values again, because every
    // "?" needs its own.
    const Sql asientos = porPlanillas ? AsientosDePlanillas(planillas, p.seccion) : Sql{};
    if (porPlanillas) {
        s(QStringLiteral("Asientos.NroAsiento IN ("));
        s(asientos);
        s(QStringLiteral(") AND "));
        s(Periodo(p.desde, p.hasta));
        s(QStringLiteral(" AND Asientos.Fecha >= ?"), {Cierre()});
    } else if (p.asiento != 0) {
        // A single entry ignores both period and section; only the closing date limits it.
        s(QStringLiteral("Asientos.NroAsiento = ? AND Asientos.Fecha >= ?"), {p.asiento, Cierre()});
    } else {
        s(Periodo(p.desde, p.hasta));
        if (conSeccion) s(QStringLiteral(" AND Asientos.NroAsiento BETWEEN ? AND ?"), {r.desde, r.hasta});
    }

    // El usuario de caja: solo los renglones de sus comprobantes (ninguno: nada que mostrar).
    if (Opcion(QStringLiteral("InstFiltroUsuarioCaja")) && p.usuario != 0 &&
        SeccionDe(NumeroParametro(QStringLiteral("CajaPrefijoAsiento"))) == p.seccion) {
        // MovCajaDetalle.AsientoId matches the row key Asientos.AsientoId, while MovCaja.AsientoId
        // below is compared with entry numbers (asient_c, p.asiento, the section range). The
        // parenthesis opened here closes with the user condition, so both branches must leave a
        // complete condition before that final AND.
        s(QStringLiteral(" AND Asientos.AsientoId IN (SELECT MovCajaDetalle.AsientoId FROM MovCaja INNER JOIN MovCajaDetalle "
                         "ON MovCaja.MovCajaId = MovCajaDetalle.MovCajaId WHERE "));
        if (porPlanillas || p.asiento != 0) {
            if (porPlanillas) {
                s(QStringLiteral("MovCaja.AsientoId IN ("));
                s(asientos);
                s(QStringLiteral(")"));
            } else {
                s(QStringLiteral("MovCaja.AsientoId = ?"), {p.asiento});
            }
            if (p.cierreEnUsuario) s(QStringLiteral(" AND MovCaja.Fecha >= ?"), {Cierre()});
        } else {
            s(QStringLiteral("MovCaja.Fecha >= ? AND MovCaja.Fecha < ?"), {p.desde, p.hasta.addDays(1)});
            if (conSeccion) s(QStringLiteral(" AND MovCaja.AsientoId BETWEEN ? AND ?"), {r.desde, r.hasta});
        }
        s(QStringLiteral(" AND MovCaja.UsuarioId = ?)"), {p.usuario});
    }
    return s;
}

namespace {
void VistaLibro(int numero, Recordset filas, const Campos& campos, const QStringList& ocultar = {}) {
    clsReportServer srv;
    for (const auto& [nombre, valor] : campos) srv.AgregarDatosReporte(nombre, valor);
    for (const QString& control : ocultar) srv.AgregarControlaOcultar(control, QString());
    srv.ShowReportRS(numero, std::move(filas), true);
}
} // namespace

bool Vista(int numero, Recordset filas, const Campos& campos) {
    // Tested before the recordset is moved into VistaLibro, since it must not be read afterwards.
    if (filas.IsNothing() || filas.RecordCount() == 0) {
        Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Informacion);
        return false;
    }
    VistaLibro(numero, std::move(filas), campos);
    return true;
}

void VistaSiempre(int numero, Recordset filas, const Campos& campos, const QStringList& ocultar) {
    VistaLibro(numero, std::move(filas), campos, ocultar);
}

} // namespace basLibros

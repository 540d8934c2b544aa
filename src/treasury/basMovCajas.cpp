/*
 * Prepares a new cash voucher when its type or accrual section is chosen. Each Elegir function
 * picks a date, writes it to the voucher, then takes provisional numbers and returns an Eleccion
 * with the values for the window to show. The date must come before the numbers, and
 * conVencimiento must be settled before the date is written. The voucher passed in is the only
 * object changed; the remaining functions just compute dates, colours and titles.
 */
#include "treasury/basMovCajas.h"
#include "ledger/basCajas.h"
#include "treasury/clsCajas.h"
#include "core/base/Entorno.h"
#include "core/sesion/Opciones.h"
#include <QDateTime>

namespace basMovCajas {

namespace {

QDate HoyMovCajas() { return Entorno::Ahora().date(); }

// Fechas y números de una minuta de la sección de devengamiento (o, sin sección, de caja).
void NumerarMovCajas(clsCajas& caja, int tipo, std::optional<int> seccion, Eleccion& e) {
    // With a section the type is not consulted and the section number itself becomes the prefix:
    // section 12 gives prefix 12.
    if (seccion) {
        e.nro = caja.GetNro(true, *seccion);
        e.asiento = caja.GetNroAsiento(true, *seccion);
        e.prefijo = *seccion;
        e.rendicion = 0;
    } else {
        const bool mesAnterior = tipo == MinutaMesAnterior;
        e.nro = caja.GetNro(mesAnterior, 0);
        e.asiento = caja.GetNroAsiento(mesAnterior, 0);
        e.prefijo = basCajas::ParametroEntero(mesAnterior ? QStringLiteral("MinutaPrefijo") : QStringLiteral("CajaPrefijo"));
        e.rendicion = basCajas::ParametroEntero(QStringLiteral("CajaRendicion"));
    }
    // Set for both branches, so choosing a section replaces a rendition number left by an earlier
    // cash choice with 0.
    caja.SetCampos(QStringLiteral("Prefijo"), e.prefijo);
    caja.SetCampos(QStringLiteral("Rendicion"), e.rendicion);
}

// Escribe la fecha (y el vencimiento) antes de numerar: la numeración por sección mira la fecha.
void FecharMovCajas(clsCajas& caja, Eleccion& e) {
    const QDateTime dia(e.fecha, QTime(0, 0));
    caja.SetCampos(QStringLiteral("Fecha"), dia);
    // When conVencimiento is false, Fvto keeps whatever it held.
    if (e.conVencimiento) caja.SetCampos(QStringLiteral("Fvto"), dia);
}

} // namespace

QDate FechaPropuesta(std::optional<int> seccionDevengamiento) {
    const QDate hoy = HoyMovCajas();
    if (seccionDevengamiento) {
        const QDate ultima = basCajas::UltimaFechaDeSeccion(*seccionDevengamiento);
        return ultima.isValid() ? ultima : hoy;
    }
    const QDate ultima = basCajas::UltimaFechaDeSeccion(
        basCajas::SeccionDeAsiento(basCajas::ParametroEntero(QStringLiteral("CajaPrefijoAsiento"))));
    // If today is the 10th and the last voucher is from the 5th, cash proposes the 10th, while a
    // section proposes the 5th; a last voucher from the 12th gives the 12th in both.
    return ultima.isValid() && ultima > hoy ? ultima : hoy;
}

// Stepping back from day 1 copes with month lengths and year ends: a day in March gives 28 or 29
// February, and one in January gives 31 December of the year before.
QDate FinMesAnterior(const QDate& dia) { return QDate(dia.year(), dia.month(), 1).addDays(-1); }

Eleccion ElegirTipo(clsCajas& caja, int tipo, std::optional<int> seccionDevengamiento) {
    Eleccion e;
    // The previous-month minute ignores the section for its date, though its numbers still come
    // from the section when there is one.
    e.fecha = tipo == MinutaMesAnterior ? FinMesAnterior(HoyMovCajas()) : FechaPropuesta(seccionDevengamiento);
    caja.SetCampos(QStringLiteral("TipoComprobanteId"), tipo);
    const bool minuta = tipo == Minuta || tipo == MinutaMesAnterior;
    e.conVencimiento = minuta;
    // The two options work in opposite senses: the first hides the date for minutes when on, the
    // second shows it for the other types when on.
    e.ctaCteVisible = minuta ? !Opcion(QStringLiteral("InstSinVencimientoMinuta")) : Opcion(QStringLiteral("InstVencimientoCtaCte"));
    // A minute gets this date even when the field is hidden; for the other types a hidden field
    // leaves it invalid.
    if (minuta || e.ctaCteVisible) e.fechaCtaCte = e.fecha;
    FecharMovCajas(caja, e);
    NumerarMovCajas(caja, tipo, seccionDevengamiento, e);
    if (Opcion(QStringLiteral("InstNotaPorTipo"))) {
        if (tipo == OrdenDePago) e.nota = QStringLiteral("NUESTRA ENTREGA SEGUN ORDEN DE PAGO");
        else if (tipo == Recibo) e.nota = QStringLiteral("SU ENTREGA SEGUN RECIBO");
        else if (tipo == Minuta) e.nota = QString();
        // This tests presence, not content: a Minuta holds an empty text and so clears Nota, while
        // MinutaMesAnterior has no value and leaves it alone.
        if (e.nota) caja.SetCampos(QStringLiteral("Nota"), *e.nota);
    }
    e.color = ColorNumeros(tipo, true);
    e.tituloCheques = TituloCheques(tipo);
    return e;
}

Eleccion ElegirTipoCobranza(clsCajas& caja, int tipo) {
    Eleccion e;
    const QDate hoy = HoyMovCajas();
    const QDate ultima = basCajas::UltimaFechaCaja();
    e.fecha = ultima.isValid() && ultima > hoy ? ultima : hoy;
    const bool contado = tipo == MinutaMesAnterior;
    // A type other than 4 is stored as Recibo. Here 4 means a cash receipt, so its date is not
    // moved to the previous month end as in ElegirTipo.
    caja.SetCampos(QStringLiteral("TipoComprobanteId"), contado ? MinutaMesAnterior : Recibo);
    FecharMovCajas(caja, e);
    e.nro = caja.GetNro(contado, 0);
    e.asiento = caja.GetNroAsiento(contado, 0);
    e.prefijo = basCajas::ParametroEntero(contado ? QStringLiteral("MinutaPrefijo") : QStringLiteral("CajaPrefijo"));
    // Only the prefix is written; Rendicion is not touched, and e.rendicion stays 0.
    caja.SetCampos(QStringLiteral("Prefijo"), e.prefijo);
    e.formularioCero = contado;
    e.color = QColor(0, 0, 255);
    e.tituloCheques = QStringLiteral("Cupón Tarjeta");
    return e;
}

Eleccion ElegirSeccion(clsCajas& caja, int seccion) {
    Eleccion e;
    e.fecha = FechaPropuesta(seccion);
    e.conVencimiento = true;
    e.ctaCteVisible = !Opcion(QStringLiteral("InstSinVencimientoMinuta"));
    e.fechaCtaCte = e.fecha;
    FecharMovCajas(caja, e);
    // Minuta only fills the parameter, since the section decides the numbering. Colour, title and
    // note return with their defaults and carry no choice.
    NumerarMovCajas(caja, Minuta, seccion, e);
    return e;
}

QColor ColorNumeros(int tipo, bool alElegir) {
    switch (tipo) {
    case OrdenDePago: return QColor(255, 128, 128);
    case Recibo: return QColor(192, 192, 255);
    case Minuta: return alElegir ? QColor(128, 255, 128) : QColor(0, 128, 0);
    case MinutaMesAnterior: return alElegir ? QColor(128, 255, 128) : QColor();
    default: return QColor();
    }
}

QString TituloCheques(int tipo) {
    switch (tipo) {
    case OrdenDePago: return QStringLiteral("Ch.Propios/Transf.");
    case Recibo: return QStringLiteral("Cupón Tarjeta/Transf.");
    // Covers both kinds of minute and also unknown types.
    default: return QStringLiteral("Cupón Tarjeta");
    }
}

} // namespace basMovCajas

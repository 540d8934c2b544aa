/*
 * Conversions and lookups shared by the cash windows: variants and typed text become whole
 * numbers, zero-padded numbers, dates or column values, and MovCaja is asked for the date of its
 * latest voucher. EscribirValor picks the conversion from the column's type and passes the result
 * to basFunciones::EscribirCortando. The two private readers throw a business error that carries
 * the column name when a text cannot be read. Nothing is cached here: parameters are read through
 * Sistema() and dates from the database on each call.
 */
#include "ledger/basCajas.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "ledger/clsContabilidad.h"

namespace basCajas {

namespace {

// El número que trae un valor: un texto se lee con su coma de miles ("1,234.50").
Importe NumeroDeValorCaja(const QVariant& valor, const QString& columna) {
    // A boolean counts as 1 or 0 and is settled before the general conversion.
    if (valor.typeId() == QMetaType::Bool) return Importe(valor.toBool() ? 1 : 0);
    if (valor.typeId() != QMetaType::QString) return Importe::Desde(valor);
    const QString texto = valor.toString().trimmed();
    bool ok = false;
    const Importe n = Formato::LeerNumero(texto, &ok);
    if (!ok) {
        // Una cifra que ningún importe puede tener se dice con el mayor importe.
        if (!Formato::NumeroInicialCabe(QString(texto).remove(QLatin1Char(','))))
            throw ErrorErp::Negocio(Importe::DemasiadoGrande(QStringLiteral("El número \"%1\"").arg(texto)), columna);
        throw ErrorErp::Negocio(QStringLiteral("\"%1\" no es un número válido.").arg(texto), columna);
    }
    return n;
}

// Una fecha escrita en un cuadro ("dd/MM/yyyy", con hora o sin ella); vacía o la fecha vacía = Null.
QVariant FechaDeTextoCaja(const QString& valor, const QString& columna) {
    const QString t = valor.trimmed();
    if (t.isEmpty() || t == Formato::FechaVacia) return QVariant();
    bool ok = false;
    // The plain date is tried first and gets midnight; only a text that fails there is read again
    // as date with time, so a typed hour is kept.
    const QDate dia = Formato::LeerFecha(t, &ok);
    if (ok) return QDateTime(dia, QTime(0, 0));
    const QDateTime momento = Formato::LeerFechaHora(t, &ok);
    if (ok) return momento;
    throw ErrorErp::Negocio(QStringLiteral("La fecha ingresada no es válida: ") + t, columna);
}

} // namespace

QString Ceros(const QVariant& numero, int cifras) {
    // Rounding comes before the division so that no fraction is left to be cut off: 12.7 gives 13,
    // not 12.
    const qint64 n = numero.isNull() ? 0 : Importe::Desde(numero).Redondear(0).Diezmilesimos() / Importe::Escala;
    // Padding only adds digits, it does not cut: 12345 with cifras 4 stays 12345.
    return QString::number(n).rightJustified(cifras, QLatin1Char('0'));
}

QString NumeroComprobante(const QVariant& prefijo, const QVariant& nro) {
    return Ceros(prefijo, 4) + QLatin1Char('-') + Ceros(nro, 8);
}

qint64 ParametroEntero(const QString& campo) {
    const QVariant v = Sistema().Campos(campo);
    if (v.isNull() || v.toString().trimmed().isEmpty()) return 0;
    return Importe::Desde(v).Redondear(0).Diezmilesimos() / Importe::Escala;
}

// An empty CajaRendicion reads as 0, which differs from SinRendiciones, so it counts as using
// rendiciones.
bool UsaRendiciones() { return ParametroEntero(QStringLiteral("CajaRendicion")) != SinRendiciones; }

qint64 ParametroObligatorio(const QString& campo) {
    const QVariant v = Sistema().Campos(campo);
    // The blank test is made here because ParametroEntero turns a blank into 0, and the two cases
    // could no longer be told apart. A stored 0 passes.
    if (v.isNull() || v.toString().trimmed().isEmpty())
        throw ErrorErp::Negocio(QStringLiteral("Falta cargar %1 en los parámetros de la empresa: sin ese número no se puede "
                                               "numerar el comprobante de caja.")
                                    .arg(campo));
    return ParametroEntero(campo);
}

int SeccionDeAsiento(qint64 numeroAsiento) {
    // Takes the first two digits, so it relies on the eight-digit form: 12000345 gives 12.
    if (numeroAsiento <= 0) return 0;
    return QString::number(numeroAsiento).left(2).toInt();
}

QDate UltimaFechaDeSeccion(int seccion) {
    if (seccion <= 0) return QDate();
    // BETWEEN includes both ends: section 12 covers 12000000 to 12999999.
    Recordset r = basConexiones::GetRs(QStringLiteral("SELECT MAX(Fecha) FROM MovCaja WHERE Debe <> 0 AND Haber <> 0 "
                                                      "AND AsientoId BETWEEN ? AND ?"),
                                       {PrimerAsiento(seccion), UltimoAsiento(seccion)});
    // MAX over no rows still returns one row holding Null, so the empty case reaches FechaDe.
    return r.RecordCount() > 0 ? clsContabilidad::FechaDe(r.Valor(0)) : QDate();
}

QDate UltimaFechaCaja() {
    Recordset r = basConexiones::GetRs(QStringLiteral("SELECT MAX(Fecha) FROM MovCaja"));
    return r.RecordCount() > 0 ? clsContabilidad::FechaDe(r.Valor(0)) : QDate();
}

void EscribirValor(Campo campo, const QVariant& valor, bool nuloEsTextoVacio) {
    // La columna que numera la base no se escribe (una ventana puede copiar el cuadro de la clave).
    if (campo.EsIdentidad()) return;
    const int tipo = campo.Type();
    const QString columna = campo.Name();
    QVariant nuevo;
    // The order of the branches matters: Null is settled first, and NOMBRE is matched by name
    // before the type tests, or it would be stored without the upper case.
    if (valor.isNull()) {
        if (nuloEsTextoVacio && Ado::EsTexto(tipo)) nuevo = QStringLiteral("");
    } else if (columna.compare(QLatin1String("NOMBRE"), Qt::CaseInsensitive) == 0) {
        nuevo = basFunciones::detalle::TextoCelda(valor).trimmed().toUpper();
    } else if (Ado::EsNumero(tipo)) {
        nuevo = basFunciones::NumeroParaCampo(campo, NumeroDeValorCaja(valor, columna));
    } else if (Ado::EsTexto(tipo)) {
        nuevo = basFunciones::detalle::TextoCelda(valor).trimmed();
    } else if (Ado::EsFecha(tipo) && valor.typeId() == QMetaType::QString) {
        nuevo = FechaDeTextoCaja(valor.toString(), columna);
    } else if (Ado::EsFecha(tipo) && valor.typeId() == QMetaType::QDate) {
        nuevo = QDateTime(valor.toDate(), QTime(0, 0));
    } else {
        // A QDateTime bound for a date column ends here and keeps its time.
        nuevo = valor;
    }
    // Un texto más largo que la columna se corta a su largo.
    basFunciones::EscribirCortando(campo, nuevo);
}

} // namespace basCajas

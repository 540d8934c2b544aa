// clsCajas: encabezado y renglones, alta, lectura por clave, navegación y totales.
#include "treasury/clsCajas.h"
#include "ledger/basCajas.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "ledger/clsContabilidad.h"

using basConexiones::GetRs;

namespace {

// The order matters: IsNothing short-circuits first, so Eof and Bof are not asked of a recordset
// that was never set.
bool SinFilaCaja(const Recordset& rs) { return rs.IsNothing() || rs.Eof() || rs.Bof(); }

ErrorErp SinRenglonesCaja() {
    return ErrorErp(Err::ObjetoNoEstablecido,
                    QStringLiteral("El comprobante no tiene sus renglones cargados (Agregar o FindDetalle)."));
}

} // namespace

clsCajas::clsCajas()
    : clsRegistro({.modulo = QStringLiteral("clsMovCajas"),
                   .tabla = QStringLiteral("MovCaja"),
                   .clave = QStringLiteral("MovCajaId"),
                   .tituloBusqueda = QStringLiteral("Comprobantes"),
                   .sqlGrilla = QStringLiteral("SELECT MovCajaId, TipoComprobanteId, Prefijo, Nro, Fecha FROM MovCaja "
                                               "ORDER BY MovCajaId")}) {}

// ---- encabezado

void clsCajas::SetCampos(const QString& strCampoNombre, const QVariant& vntcampovalor) {
    // Two different absences: with no recordset the call throws, but with a recordset that has no
    // current row the write is silently dropped.
    if (rs_.IsNothing()) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("No hay un comprobante cargado."));
    if (SinFilaCaja(rs_)) return;
    basCajas::EscribirValor(rs_.Fields(strCampoNombre), vntcampovalor, false);
}

// Tests for the missing recordset first, so here that case is a no-op instead of the error
// SetCampos raises.
void clsCajas::EscribirEncabezado(const QString& campo, const QVariant& valor) {
    if (!rs_.IsNothing()) SetCampos(campo, valor);
}

// ---- renglones

bool clsCajas::IrARenglon(qint64 lngNro) { return rsDetalle_.IrAFila(QStringLiteral("Nro"), lngNro); }

// Reading also moves the current row of rsDetalle_ to lngNro, so a caller walking the rows must
// not count on its position afterwards.
QVariant clsCajas::CamposA(qint64 lngNro, const QString& strCampoNombre) {
    if (!IrARenglon(lngNro)) return QVariant();
    return rsDetalle_.Fields(strCampoNombre).Value();
}

void clsCajas::SetCamposA(qint64 lngNro, const QString& strCampoNombre, const QVariant& vntcampovalor) {
    if (rsDetalle_.IsNothing()) throw SinRenglonesCaja();
    // Nro is the lookup key and must be set as soon as the row is added. With rows 1 and 2 loaded,
    // writing Debe to 3 appends row 3; a later write of CuentaContableId to 3 finds that same row.
    if (!IrARenglon(lngNro)) {
        rsDetalle_.AddNew();
        rsDetalle_.Fields(QStringLiteral("Nro")).SetValue(lngNro);
    }
    basCajas::EscribirValor(rsDetalle_.Fields(strCampoNombre), vntcampovalor, true);
}

void clsCajas::CalcularTotales() {
    if (SinFilaCaja(rs_)) return;
    Importe debe, haber;
    // With no rows the loop is skipped and the initial amounts are still written, replacing
    // earlier totals. Rows of Debe 1500 and Haber 1500 leave 1500 in both header columns. The walk
    // ends past the last row, so row access afterwards has to position itself again, as IrARenglon
    // does.
    if (!rsDetalle_.IsNothing() && rsDetalle_.RecordCount() > 0) {
        for (rsDetalle_.MoveFirst(); !rsDetalle_.Eof(); rsDetalle_.MoveNext()) {
            debe = debe + Importe::Desde(rsDetalle_.Valor(QStringLiteral("Debe")));
            haber = haber + Importe::Desde(rsDetalle_.Valor(QStringLiteral("Haber")));
        }
    }
    rs_.Fields(QStringLiteral("Debe")).SetValue(QVariant::fromValue(debe));
    rs_.Fields(QStringLiteral("Haber")).SetValue(QVariant::fromValue(haber));
}

// Neither renumbers nor totals: deleting 2 from rows 1, 2 and 3 leaves 1 and 3, and the header
// sums stay as they were until CalcularTotales runs.
void clsCajas::BorrarRenglon(qint64 lngRenglon) {
    try {
        if (IrARenglon(lngRenglon)) rsDetalle_.Delete();
    } catch (...) {
    }
}

// ---- alta, lectura por clave y navegación

Recordset clsCajas::Agregar() {
    try {
        // Must come first, because the defaults below are written into the header it prepares in
        // rs_.
        clsRegistro::Agregar();
        // The condition is false for every row, so this brings the columns without data and gives
        // SetCamposA a recordset to add rows to.
        rsDetalle_ = GetRs(QStringLiteral("SELECT * FROM MovCajaDetalle WHERE 1 = 0"), {}, true);
        mblnAlta = true;

        // La fecha del día, o la del último comprobante de la sección de caja si es posterior (una
        // caja que ya trabaja con la fecha de mañana sigue en ella).
        const QDate hoy = Entorno::Ahora().date();
        QDate fecha = hoy;
        const QDate ultima = basCajas::UltimaFechaDeSeccion(
            basCajas::SeccionDeAsiento(basCajas::ParametroEntero(QStringLiteral("CajaPrefijoAsiento"))));
        // If today is 10 March, a last date of 11 March gives 11 March; 8 March, or no valid date,
        // leaves 10 March.
        if (ultima.isValid() && ultima > hoy) fecha = ultima;
        const QDateTime dia(fecha, QTime(0, 0));
        rs_.Fields(QStringLiteral("Fecha")).SetValue(dia);
        rs_.Fields(QStringLiteral("Fvto")).SetValue(dia);
        rs_.Fields(QStringLiteral("TipoComprobanteId")).SetValue(1);
        rs_.Fields(QStringLiteral("Cotizacion")).SetValue(QVariant::fromValue(Importe::Desde(Sistema().Campos(QStringLiteral("Cotizacion")))));
        if (Opcion(QStringLiteral("InstUsuarioAlAgregar")))
            rs_.Fields(QStringLiteral("UsuarioId")).SetValue(int(Sistema().UsuarioId));
        // The object can be reused, so the document chosen for the previous voucher must not carry
        // over to the new one.
        strDocumento.clear();
        strRutaDoc.clear();
        return rs_;
    }
    // Supplies the handler for the try above, which has no catch clause of its own.
    ERP_RELANZAR(QStringLiteral("clsMovCajas.Agregar"))
}

bool clsCajas::FindDetalle() {
    try {
        // Without a header row the id is Null, and in SQL a comparison with Null matches nothing,
        // so the result is an empty set of rows and false.
        const QVariant id = SinFilaCaja(rs_) ? QVariant() : rs_.Valor(QStringLiteral("MovCajaId"));
        rsDetalle_ = GetRs(QStringLiteral("SELECT * FROM MovCajaDetalle WHERE MovCajaId = ? ORDER BY MovCajaDetalleId"), {id},
                           true);
        return rsDetalle_.RecordCount() > 0;
    } catch (...) {
        return false;
    }
}

void clsCajas::MovePrevious(const QString& strorden) {
    // There is no position to step back from, so it goes to the last voucher by MovCajaId and
    // strorden is ignored.
    if (SinFilaCaja(rs_)) {
        clsRegistro::MoveLast(QStringLiteral("MovCajaId"));
        return;
    }
    clsRegistro::MovePrevious(strorden);
}

// ---- texto de los cuadros de búsqueda

QString clsCajas::ColumnaReferida(const QString& strid) const {
    return strid.compare(QLatin1String("ProveedorId"), Qt::CaseInsensitive) == 0 ? QStringLiteral("ClienteId") : strid;
}

QString clsCajas::PosicionarTxt(const QString& strTabla, const QString& strid) {
    try {
        // The column's existence is checked before its value is read, so an unknown strid gives an
        // empty text.
        if (SinFilaCaja(rs_) || rs_.Indice(strid) < 0) return QString();
        const QVariant valor = rs_.Valor(strid);
        if (valor.isNull()) return QString();
        QString sql;
        // These two names are not tables but requests for a number or code instead of the name.
        // The value comes from strid while the key is fixed: ProveedorId 57 with ClientesNro reads
        // the Clientes row whose ClienteId is 57.
        if (strTabla.compare(QLatin1String("ClientesNro"), Qt::CaseInsensitive) == 0)
            sql = QStringLiteral("SELECT NroCtaCte FROM Clientes WHERE ClienteId = ?");
        else if (strTabla.compare(QLatin1String("PlanCuentasNro"), Qt::CaseInsensitive) == 0)
            sql = QStringLiteral("SELECT Codigo FROM PlanCuentas WHERE CuentaContableId = ?");
        else
            return clsRegistro::PosicionarTxt(strTabla, strid);
        Recordset r = GetRs(sql, {valor});
        return r.RecordCount() > 0 && !r.Valor(0).isNull() ? r.Valor(0).toString().trimmed() : QString();
    } catch (...) {
        return QString();
    }
}

QDate clsCajas::FechaComprobante() {
    // An invalid date stands for both a missing header and an unusable Fecha, so one test below
    // covers the two. Today's date is only returned, not written to the header.
    const QDate f = SinFilaCaja(rs_) ? QDate() : clsContabilidad::FechaDe(rs_.Valor(QStringLiteral("Fecha")));
    return f.isValid() ? f : Entorno::Ahora().date();
}

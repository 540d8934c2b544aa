// RegistroVentas: los miembros de registro del comprobante de ventas en memoria.
#include "sales/RegistroVentas.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"

namespace {
// Trims and ignores case, so " Nombre " counts as the same column; the three readers below rely on
// this to decide which value to uppercase.
bool EsNombre(const QString& campo) { return campo.trimmed().compare(QLatin1String("NOMBRE"), Qt::CaseInsensitive) == 0; }
QVariant Mayusculas(const QVariant& v) { return v.isNull() ? v : QVariant(v.toString().toUpper()); }
} // namespace

// Uppercasing happens on the way out only: the row keeps the text as it was stored, and a Null
// stays Null instead of becoming an empty string.
QVariant RegistroVentas::Campos(const QString& strCampoNombre) {
    const QVariant v = rs_.Fields(strCampoNombre).Value();
    return EsNombre(strCampoNombre) ? Mayusculas(v) : v;
}

void RegistroVentas::Campos(const QString& strCampoNombre, const QVariant& vntcampovalor) { rs_.Fields(strCampoNombre) = vntcampovalor; }

QVariant RegistroVentas::CamposR(const QString& strCampoNombre) {
    const QVariant v = rsR_.Fields(strCampoNombre).Value();
    return EsNombre(strCampoNombre) ? Mayusculas(v) : v;
}

void RegistroVentas::CamposR(const QString& strCampoNombre, const QVariant& vntcampovalor) { rsR_.Fields(strCampoNombre) = vntcampovalor; }

// Rewinds before searching so that rows before the current one are covered too, and leaves the
// match as the current row of `rsN_`. CamposN, SetRenglonNombre and BorrarRenglon then work on
// that row without passing a position.
bool RegistroVentas::BuscarTexto(int intRenglon) {
    if (rsN_.IsNothing() || rsN_.RecordCount() == 0) return false;
    rsN_.MoveFirst();
    rsN_.Find(QStringLiteral("VentaRenglonNumero=%1").arg(intRenglon));
    return !rsN_.Eof();
}

QVariant RegistroVentas::CamposN(const QString& strCampoNombre, int intRenglon) {
    if (!BuscarTexto(intRenglon)) return QVariant();
    const QVariant v = rsN_.Fields(strCampoNombre).Value();
    return EsNombre(strCampoNombre) ? Mayusculas(v) : v;
}

void RegistroVentas::CamposN(const QString& strCampoNombre, int intRenglon, const QVariant& vntcampovalor) {
    if (BuscarTexto(intRenglon)) rsN_.Fields(strCampoNombre) = vntcampovalor;
}

// A row added here has no number yet. Until the caller sets Numero, GetByKeyEdit can't find it,
// and asking again for the same number would add another row.
void RegistroVentas::GetRenglon(qint64 lngRow) {
    try {
        if (!HayRenglones() || !GetByKeyEdit(lngRow)) rsR_.AddNew();
    }
    ERP_RELANZAR(Clase() + QStringLiteral(".GetRenglon"))
}

void RegistroVentas::SetRenglonNombre(int intRenglon, const QString& strnombre, int intcuenta, const QString& strObservacion) {
    try {
        if (rsN_.IsNothing()) {
            // The condition 1 = 0 brings the columns without any row, so the first text is added
            // to an empty set.
            rsN_ = basConexiones::GetRs(QStringLiteral("Select * from VentasRenglonesNombre where 1 = 0"), {}, true);
            rsN_.AddNew();
        } else if (!BuscarTexto(intRenglon)) {
            rsN_.AddNew();
        }
        rsN_("VentaRenglonNumero") = intRenglon;
        if (!strnombre.isEmpty())
            rsN_("NOMBRE") = strnombre;
        else if (intcuenta != 0)
            rsN_("CuentaId") = intcuenta;
        else
            rsN_("Observacion") = strObservacion;
    }
    ERP_RELANZAR(Clase() + QStringLiteral(".SetRenglonNombre"))
}

Recordset RegistroVentas::GetRenglones() {
    try {
        if (HayRenglones()) rsR_.MoveFirst();
        return rsR_;
    }
    ERP_RELANZAR(Clase() + QStringLiteral(".GetRenglones"))
}

// A failed search leaves the set at its end, not on the row that was current before; don't use
// CamposR after a false without moving to a row first.
bool RegistroVentas::GetByKeyEdit(qint64 lngId) {
    try {
        if (!HayRenglones()) return false;
        rsR_.MoveFirst();
        rsR_.Find(QStringLiteral("numero = %1").arg(lngId));
        return !rsR_.Eof();
    }
    ERP_RELANZAR(Clase() + QStringLiteral(".GetByKeyEdit"))
}

void RegistroVentas::BorrarRenglon(int intRow) {
    try {
        if (!HayRenglones() || !GetByKeyEdit(intRow)) return;
        // The text goes first because the decision reads ArticuloId from the line, which must
        // still be there. A Null ArticuloId converts to 0 and so counts as a line without an
        // article.
        if (rsR_.Valor(QStringLiteral("ArticuloId")).toLongLong() == 0 && BuscarTexto(intRow)) rsN_.Delete();
        rsR_.Delete();
    }
    ERP_RELANZAR(Clase() + QStringLiteral(".BorrarRenglon"))
}

// Afterwards the three sets are closed, so HayRenglones and BuscarTexto answer false, and changes
// not yet written are no longer held here. The header must be opened again before using Campos.
void RegistroVentas::Soltar() {
    rs_ = Recordset();
    rsR_ = Recordset();
    rsN_ = Recordset();
}

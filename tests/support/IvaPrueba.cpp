/*
 * Writes IVA test data straight into the database and reads it back as text, without going through
 * the program's own screens or rules. Parameters and voucher types are changed in place, while
 * each voucher adds a row.
 */
#include "IvaPrueba.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"

using namespace basConexiones;

void fijarParametrosIva(const ParametrosIvaPrueba& p) {
    // There is no WHERE, so it reaches every row of Parametros. All eight accounts are written
    // each time: one left out of the call is emptied, not kept.
    EjecutarDirecto(QStringLiteral("UPDATE Parametros SET IVADebito = ?, IVACredito = ?, CajaCtaContableRGanancias = ?, "
                                   "CajaCtaContableRGananciasS = ?, CajaCtaContableRIngBrutos = ?, CajaCtaContableRIngBrutosS = ?, "
                                   "CajaCtaContableRIVA = ?, CajaCtaContableRIVAS = ?"),
                    {p.debito, p.credito, p.rGanancias, p.rGananciasS, p.rIngBrutos, p.rIngBrutosS, p.rIVA, p.rIVAS});
    if (HaySistema()) Sistema().AbrirRs();
}

void crearTipoComprobante(qint64 id, const QString& nombre) {
    if (ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM TiposComprobantes WHERE TipoComprobanteId = ?"), {id}).toLongLong() > 0)
        EjecutarDirecto(QStringLiteral("UPDATE TiposComprobantes SET Nombre = ? WHERE TipoComprobanteId = ?"), {nombre, id});
    else
        EjecutarDirecto(QStringLiteral("INSERT INTO TiposComprobantes (TipoComprobanteId, Nombre) VALUES (?, ?)"), {id, nombre});
}

qint64 crearComprobanteIva(const ComprobanteIvaPrueba& c) {
    return crearFila(QStringLiteral("IVA"), QStringLiteral("IvaId"), c.columnas);
}

QStringList filasIva(const QStringList& columnas) {
    // The fixed order by IvaId lets a test compare the list row by row.
    return FilasTexto(GetRs(QStringLiteral("SELECT * FROM IVA ORDER BY IvaId")), columnas);
}

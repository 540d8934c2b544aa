// Los cambios que la ventana "Cuenta Corriente" hace en una fila de CtaCte: fecha de pago,
// vencimiento, cancelación, detalle, convenio, cotización (de la fila o de todo su comprobante) y
// documento adjunto. Cada uno es una sola sentencia ligada en una transacción propia (o en la abierta).
#include "accounts/clsCtaCte.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include <QDateTime>

namespace {

// Una sentencia sobre CtaCte en su transacción; devuelve las filas cambiadas.
qint64 CambiarCtaCte(const QString& asignaciones, QVariantList valores, const QString& condicion, const QVariantList& valoresCondicion) {
    valores << valoresCondicion;
    basConexiones::Transaccion t;
    const qint64 n = basConexiones::Ejecutar(QStringLiteral("UPDATE CtaCte SET %1 WHERE %2").arg(asignaciones, condicion), valores);
    t.Commit();
    return n;
}

qint64 CambiarFila(qint64 ctacteId, const QString& asignaciones, const QVariantList& valores) {
    return CambiarCtaCte(asignaciones, valores, QStringLiteral("CtaCteId = ?"), {ctacteId});
}

QVariant DiaCambio(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// Largo de CtaCte.Detalle y CtaCte.Documento.
constexpr int LargoTextoCambio = 255;

} // namespace

void clsCtaCte::CambiarFechaPago(qint64 ctacteId, const std::optional<QDate>& fecha) {
    try {
        if (fecha) CambiarFila(ctacteId, QStringLiteral("FPago = ?, Cancelado = 1"), {DiaCambio(*fecha)});
        else CambiarFila(ctacteId, QStringLiteral("FPago = NULL, Cancelado = 0"), {});
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .CambiarFechaPago"))
}

void clsCtaCte::CambiarVencimiento(qint64 ctacteId, const QDate& fecha) {
    try {
        CambiarFila(ctacteId, QStringLiteral("Fvto = ?"), {DiaCambio(fecha)});
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .CambiarVencimiento"))
}

void clsCtaCte::CambiarCancelado(qint64 ctacteId, bool cancelado, const QDate& fechaAplica) {
    try {
        CambiarFila(ctacteId, QStringLiteral("Cancelado = ?, FAplica = ?"),
                    {cancelado ? 1 : 0, DiaCambio(cancelado ? fechaAplica : QDate(1900, 1, 1))});
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .CambiarCancelado"))
}

void clsCtaCte::CambiarDetalle(qint64 ctacteId, const QString& detalle) {
    try {
        CambiarFila(ctacteId, QStringLiteral("Detalle = ?"), {detalle.left(LargoTextoCambio)});
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .CambiarDetalle"))
}

void clsCtaCte::CambiarConvenio(qint64 ctacteId, bool convenio) {
    try {
        CambiarFila(ctacteId, QStringLiteral("Convenio = ?"), {convenio ? 1 : 0});
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .CambiarConvenio"))
}

void clsCtaCte::CambiarCotizacion(qint64 ctacteId, const Importe& cotizacion) {
    try {
        CambiarFila(ctacteId, QStringLiteral("Cotizacion = ?"), {QVariant::fromValue(cotizacion)});
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .CambiarCotizacion"))
}

qint64 clsCtaCte::CambiarCotizacionComprobante(const Importe& cotizacion) {
    try {
        if (fila_.IsNothing() || fila_.Eof() || fila_.Bof()) return 0;
        // Las filas del mismo comprobante: mismo asiento, parte, número, prefijo, fecha y tipo (Null
        // igual a Null, como los guarda quien las escribió).
        QString condicion;
        QVariantList valores;
        for (const char* c : {"NroAsiento", "ClienteId", "Nro", "Prefijo", "Fecha", "TipoComprobanteId"}) {
            const QString columna = QString::fromLatin1(c);
            if (!condicion.isEmpty()) condicion += QStringLiteral(" AND ");
            const QVariant v = Campos(columna);
            if (v.isNull()) {
                condicion += columna + QStringLiteral(" IS NULL");
                continue;
            }
            condicion += columna + QStringLiteral(" = ?");
            valores << v;
        }
        return CambiarCtaCte(QStringLiteral("Cotizacion = ?"), {QVariant::fromValue(cotizacion)}, condicion, valores);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .CambiarCotizacionComprobante"))
}

void clsCtaCte::CambiarDocumento(qint64 ctacteId, const QString& documento) {
    try {
        if (documento.size() > LargoTextoCambio)
            throw ErrorErp::Negocio(QStringLiteral("La ruta del documento es demasiado larga (más de %1 caracteres)").arg(LargoTextoCambio));
        CambiarFila(ctacteId, QStringLiteral("Documento = ?"), {documento});
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .CambiarDocumento"))
}

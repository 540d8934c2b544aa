/*
 * Undoes a loaded payment application: it reopens the current-account items the application had
 * covered, removes or zeroes the withholdings tied to its vouchers, and deletes its lines and
 * header. The base record class holds the loaded row, so the row must be loaded before the
 * annulment is called. The lines are read first and drive the loop, and all the writes share one
 * transaction committed at the end.
 */
#include "collections/ClsAplicacionesPagoSQL.h"
#include "treasury/basCtaCte.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Importe.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"

ClsAplicacionesPagoSQL::ClsAplicacionesPagoSQL()
    : clsRegistro({.modulo = QStringLiteral("ClsAplicacionesPagoSQL"),
                   .tabla = QStringLiteral("AplicacionesPago"),
                   .clave = QStringLiteral("AplicacionPagoId")}) {}

namespace {

// La parte fija a la que pasan las retenciones de ganancias que se conservan al anular.
constexpr qint64 ParteRetencionesAnuladas = 8796;

// Null counts as 0. A decimal value is rounded to a whole unit before the scale is divided out, so
// 12.0000 comes back as 12.
qint64 EnteroAplicacion(const QVariant& v) {
    return v.isNull() ? 0 : Importe::Desde(v).Redondear(0).Diezmilesimos() / Importe::Escala;
}

} // namespace

void ClsAplicacionesPagoSQL::AnulaAplicacion() {
    using namespace basConexiones;
    try {
        const qint64 id = EnteroAplicacion(Campos(QStringLiteral("AplicacionPagoId")));
        if (id == 0) return;
        Recordset lineas = GetRs(QStringLiteral("SELECT Debe, Haber, MoNumero, NroComprob, Gravado FROM AplicacionesPagoDetalle "
                                                "WHERE AplicacionPagoId = ? ORDER BY Fecha, AplicacionPagoDetalleId"),
                                 {id});
        if (lineas.RecordCount() == 0) return;
        if (EnteroAplicacion(Campos(QStringLiteral("Tomado"))) != 0) {
            Dialogos::Mensaje(QStringLiteral("Imposible anular, aplicacion ya tomada en una pago"), Dialogos::Exclamacion);
            return;
        }
        const qint64 cliente = EnteroAplicacion(Campos(QStringLiteral("ClienteId")));
        const QVariant cot = Campos(QStringLiteral("Cotizacion"));
        // A null quotation becomes zero, and zero switches off the currency conversion inside the
        // loop.
        const Importe cotizacion = cot.isNull() ? Importe() : Importe::Desde(cot);
        const bool conservar = Opcion(QStringLiteral("OpcionConservarRetencionesAnuladas"));

        Transaccion t;
        for (; !lineas.Eof(); lineas.MoveNext()) {
            const Importe debe = lineas.Valor(0).isNull() ? Importe() : Importe::Desde(lineas.Valor(0));
            const Importe haber = lineas.Valor(1).isNull() ? Importe() : Importe::Desde(lineas.Valor(1));
            // The debit is used unless it is zero: Debe 0 and Haber 500 give 500.
            Importe aplicado = debe.EsCero() ? haber : debe;
            const qint64 item = EnteroAplicacion(lineas.Valor(2));
            Recordset ctacte = GetRsT(QStringLiteral("SELECT Cotizacion FROM CtaCte WHERE CtaCteId = ?"), {item});
            // A line whose item no longer exists reopens nothing, but its withholdings are still
            // handled below.
            if (ctacte.RecordCount() > 0) {
                // En moneda extranjera lo aplicado vuelve en la moneda del ítem, por su cotización.
                if (!cotizacion.EsCero()) {
                    const Importe cotItem = ctacte.Valor(0).isNull() ? Importe() : Importe::Desde(ctacte.Valor(0));
                    // For example, 1000 applied at a quotation of 10 to an item quoted at 12 gives
                    // 1000 / 10 * 12 = 1200.00.
                    aplicado = (aplicado / cotizacion * cotItem).Redondear(2);
                }
                basCtaCte::DeshacerAplicacion(item, aplicado);
            }
            const QString comprobante = lineas.Valor(3).toString();
            // Null becomes 0 because the DELETE below compares with "=", and a null parameter
            // would match no row.
            const QVariant gravado = QVariant::fromValue(lineas.Valor(4).isNull() ? Importe() : Importe::Desde(lineas.Valor(4)));
            if (conservar)
                Ejecutar(QStringLiteral("UPDATE RGCtaCte SET MontoRetPracticada = 0, MontoRetAcum = 0, MontoRetencion = 0, Diferencia = 0, "
                                        "MontoAcumulado = 0, MontoGravado = 0, MontoNeto = 0, ClienteId = ? "
                                        "WHERE ClienteId = ? AND NroComprobante = ?"),
                         {ParteRetencionesAnuladas, cliente, comprobante});
            else
                Ejecutar(QStringLiteral("DELETE FROM RGCtaCte WHERE ClienteId = ? AND NroComprobante = ? AND ABS(MontoGravado) = ?"),
                         {cliente, comprobante, gravado});
            // Gross income withholdings are deleted whichever way the option is set; keeping
            // applies to the RGCtaCte rows.
            Ejecutar(QStringLiteral("DELETE FROM RIBCtaCte WHERE ClienteId = ? AND NroComprobante = ?"), {cliente, comprobante});
        }
        Ejecutar(QStringLiteral("DELETE FROM AplicacionesPagoDetalle WHERE AplicacionPagoId = ?"), {id});
        Ejecutar(QStringLiteral("DELETE FROM AplicacionesPago WHERE AplicacionPagoId = ?"), {id});
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("ClsAplicacionesPagoSQL.AnulaAplicacion"))
}

// clsCajas: la anulación de un comprobante de caja, todo en una transacción; la aplicación de pago,
// si el usuario la quiere anular, después y en la suya.
#include "treasury/clsCajas.h"
#include "treasury/AnulacionesDeCaja.h"
#include "ledger/basCajas.h"
#include "ledger/basCtaCte.h"
#include "clients/basListaIds.h"
#include "accounts/ClsAplicacionesPagoSQL.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "ledger/clsContabilidad.h"

using namespace basConexiones;

RegistroNombres<AnulacionesDeCaja::Rutina>& AnulacionesDeCaja::Rutinas() {
    static RegistroNombres<Rutina> r;
    return r;
}

namespace {

qint64 EnteroAnula(const QVariant& v) {
    return v.isNull() ? 0 : Importe::Desde(v).Redondear(0).Diezmilesimos() / Importe::Escala;
}

// Texto del comprobante como lo escribe la grabación en la planilla de bancos: "RECIBO 0003-00000045".
QString TextoComprobanteAnula(int tipo, const QVariant& prefijo, const QVariant& nro) {
    static const char* const nombres[] = {"ORDEN DE PAGO ", "RECIBO ", "MINUTA ", "MINUTA MES "};
    const QString nombre = tipo >= 1 && tipo <= 4 ? QString::fromLatin1(nombres[tipo - 1]) : QString();
    return nombre + basCajas::NumeroComprobante(prefijo, nro);
}

// Los ids de CtaCte que devuelve la consulta (su primera columna).
QList<qint64> IdsCtaCte(const QString& sql, const QVariantList& valores) {
    QList<qint64> ids;
    for (Recordset r = GetRsT(sql, valores); !r.Eof(); r.MoveNext()) ids << EnteroAnula(r.Valor(0));
    return ids;
}

const QString MsgCierreIva = QStringLiteral("No se puede anular el movimiento. La fecha es menor a la ultima fecha de cierre de IVA");
const QString MsgCierreBalance =
    QStringLiteral("No se puede anular el movimiento. La fecha es menor a la ultima fecha de cierre de balance");
const QString MsgChequesEntregados =
    QStringLiteral("No se puede anular el movimiento. Hay cheques recibidos que ya fueron entregados");

} // namespace

clsCajas::Anulacion clsCajas::AnulaComprobante(qint64 lngMovCajaId) {
    const qint64 id = lngMovCajaId;
    QString rechazo;
    qint64 aplicacion = 0;
    try {
        Transaccion t;

        // El cierre de IVA: el comprobante de IVA que llevó declarado en un período cerrado.
        const QDate cierreIva = clsContabilidad::FechaParametro(QStringLiteral("FechaIVA"));
        Recordset iva = GetRsT(QStringLiteral("SELECT TipoComprobanteId, Prefijo, Nro, NroAsiento, ClienteId, DDJJ FROM IVA "
                                              "WHERE MovCajaId = ? ORDER BY IVAId"),
                               {id});
        struct {
            bool hay = false;
            basCtaCte::Comprobante comp;
            qint64 cliente = 0;
        } primerIva;
        if (iva.RecordCount() > 0) {
            primerIva.hay = true;
            primerIva.comp = {.tipoComprobanteId = int(EnteroAnula(iva.Valor(0))),
                              .letra = QString(),
                              .prefijo = EnteroAnula(iva.Valor(1)),
                              .nro = EnteroAnula(iva.Valor(2)),
                              .nroAsiento = EnteroAnula(iva.Valor(3))};
            primerIva.cliente = EnteroAnula(iva.Valor(4));
            for (; !iva.Eof() && rechazo.isEmpty(); iva.MoveNext()) {
                const QDate ddjj = clsContabilidad::FechaDe(iva.Valor(5));
                if (cierreIva.isValid() && ddjj.isValid() && ddjj < cierreIva) rechazo = MsgCierreIva;
            }
        }

        // El cierre de balance: un comprobante del día del cierre todavía se puede anular.
        Recordset cab = GetRsT(QStringLiteral("SELECT * FROM MovCaja WHERE MovCajaId = ?"), {id});
        if (rechazo.isEmpty() && cab.RecordCount() == 0) {
            t.Commit();
            return Anulacion::NoExiste;
        }
        const QDateTime fecha = cab.RecordCount() > 0 ? cab.Valor(QStringLiteral("Fecha")).toDateTime() : QDateTime();
        const QDate cierre = clsContabilidad::FechaParametro(QStringLiteral("FCierreBalance"));
        if (rechazo.isEmpty() && cierre.isValid() && fecha.isValid() && fecha.date() < cierre) rechazo = MsgCierreBalance;

        // Los cheques que recibió y que otro comprobante ya entregó: borrarlos dejaría a ese otro
        // comprobante sin sus cheques.
        if (rechazo.isEmpty() &&
            GetRsT(QStringLiteral("SELECT COUNT(*) FROM CarteraCheques WHERE MovCajaId = ? AND MovCajaIdEgreso IS NOT NULL "
                                  "AND MovCajaIdEgreso <> 0 AND MovCajaIdEgreso <> ?"),
                   {id, id})
                    .Valor(0)
                    .toLongLong() > 0)
            rechazo = MsgChequesEntregados;

        if (!rechazo.isEmpty()) {
            t.Rollback();
            Dialogos::Mensaje(rechazo, Dialogos::Exclamacion);
            return Anulacion::Rechazado;
        }

        const int tipo = int(EnteroAnula(cab.Valor(QStringLiteral("TipoComprobanteId"))));
        const qint64 prefijo = EnteroAnula(cab.Valor(QStringLiteral("Prefijo")));
        const qint64 nro = EnteroAnula(cab.Valor(QStringLiteral("Nro")));
        const qint64 nroAsiento = EnteroAnula(cab.Valor(QStringLiteral("AsientoId")));
        const qint64 cliente = EnteroAnula(cab.Valor(QStringLiteral("ClienteId")));
        aplicacion = EnteroAnula(cab.Valor(QStringLiteral("AplicacionPagoId")));
        const QString nota = cab.Valor(QStringLiteral("Nota")).toString().trimmed();

        // Los renglones con asiento: su renglón del asiento y, en la cuenta de la retención de
        // ganancias, el importe retenido (el último renglón de esa cuenta).
        const qint64 cuentaRetencion = basCajas::ParametroEntero(QStringLiteral("CajaCtaContableRGanancias"));
        Importe retencion;
        QList<qint64> asientos;
        for (Recordset r = GetRsT(QStringLiteral("SELECT AsientoId, CuentaContableId, Haber FROM MovCajaDetalle "
                                                 "WHERE MovCajaId = ? ORDER BY Nro, MovCajaDetalleId"),
                                  {id});
             !r.Eof(); r.MoveNext()) {
            const qint64 asiento = EnteroAnula(r.Valor(0));
            if (asiento == 0) continue;
            if (cuentaRetencion != 0 && EnteroAnula(r.Valor(1)) == cuentaRetencion) retencion = Importe::Desde(r.Valor(2));
            asientos << asiento;
        }
        Ejecutar(QStringLiteral("UPDATE MovCajaDetalle SET Debe = 0, Haber = 0, DebeEsp = 0, HaberEsp = 0 "
                                "WHERE MovCajaId = ? AND AsientoId IS NOT NULL AND AsientoId <> 0"),
                 {id});

        // El asiento: sus renglones quedan, en 0 y con la nota "ANULADO".
        if (!asientos.isEmpty()) {
            const basListaIds::Condicion enAsientos = basListaIds::En(QStringLiteral("AsientoId"), asientos);
            Ejecutar(QStringLiteral("UPDATE Asientos SET Debe = 0, Haber = 0, NotaExplicativa = ?, DebeEsp = 0, HaberEsp = 0 WHERE ") +
                         enAsientos.sql,
                     QVariantList{QStringLiteral("ANULADO")} + enAsientos.valores);
            if (Opcion(QStringLiteral("InstAsientosFabrica")))
                Ejecutar(QStringLiteral("UPDATE AsientosFabrica SET Debe = 0, Haber = 0 WHERE NroAsiento = ? AND ") + enAsientos.sql,
                         QVariantList{nroAsiento} + enAsientos.valores);
        }

        // Cheques: los recibidos salen de la cartera; los entregados vuelven a ella.
        Ejecutar(QStringLiteral("DELETE FROM CarteraCheques WHERE MovCajaId = ?"), {id});
        Ejecutar(QStringLiteral("UPDATE CarteraCheques SET MovCajaIdEgreso = NULL, ClienteIdEgreso = NULL, CarteraChequeEstadoId = 1 "
                                "WHERE MovCajaIdEgreso = ?"),
                 {id});

        Ejecutar(QStringLiteral("DELETE FROM IVA WHERE MovCajaId = ?"), {id});

        // La fila de la retención de ganancias del comprobante (de su asiento, no la de otro
        // comprobante de la parte y el día).
        const bool anulaRetencion = Opcion(QStringLiteral("InstAnulaRetencionGanancias"));
        if (anulaRetencion && !retencion.EsCero())
            Ejecutar(QStringLiteral("DELETE FROM CtaCte WHERE ClienteId = ? AND RTRIM(Detalle) = ? AND Fecha >= ? AND Fecha < ? "
                                    "AND Importe = ? AND NroAsiento = ?"),
                     {cliente, QStringLiteral("Ret.Ganancias"), QDateTime(fecha.date(), QTime(0, 0)),
                      QDateTime(fecha.date().addDays(1), QTime(0, 0)), QVariant::fromValue(retencion), nroAsiento});

        // Las filas de cuenta corriente del comprobante: las de la primera búsqueda que encuentra.
        const basCtaCte::Comprobante propio{.tipoComprobanteId = tipo, .letra = QString(), .prefijo = prefijo, .nro = nro, .nroAsiento = nroAsiento};
        QList<qint64> filas;
        const auto buscar = [&filas](const basCtaCte::Condicion& c) {
            if (filas.isEmpty()) filas = IdsCtaCte(QStringLiteral("SELECT CtaCteId FROM CtaCte WHERE ") + c.sql, c.valores);
        };
        if (!primerIva.hay) {
            buscar(basCtaCte::DelComprobante(propio, fecha.date()));
        } else {
            basCtaCte::Condicion c = basCtaCte::DelComprobante(primerIva.comp);
            c.sql += QStringLiteral(" AND ClienteId = ?");
            c.valores << primerIva.cliente;
            buscar(c);
            buscar(basCtaCte::DelComprobante(propio));
        }
        if (!Opcion(QStringLiteral("InstAnulaSinBuscarPorNota")) && fecha.isValid())
            buscar({QStringLiteral("RTRIM(Detalle) = ? AND Fecha >= ? AND Fecha < ? AND ClienteId = ? AND NroAsiento = ?"),
                    {nota, QDateTime(fecha.date(), QTime(0, 0)), QDateTime(fecha.date().addDays(1), QTime(0, 0)), cliente,
                     nroAsiento}});
        if (!filas.isEmpty()) {
            const basListaIds::Condicion enFilas = basListaIds::En(QStringLiteral("CtaCteId"), filas);
            Ejecutar(QStringLiteral("DELETE FROM CtaCte WHERE ") + enFilas.sql, enFilas.valores);
        }

        // Los ítems que canceló el comprobante quedan cancelados, salvo con una fila por renglón.
        if (Opcion(QStringLiteral("InstCtaCtePorRenglon")))
            Ejecutar(QStringLiteral("UPDATE CtaCte SET Cancelado = 0, FPago = NULL, MovCajaId = NULL WHERE MovCajaId = ?"), {id});

        // Las compras que pagó: su stock vuelve y se borran con sus renglones.
        Recordset compras = GetRsT(QStringLiteral("SELECT CompraId FROM Compras WHERE MovCajaId = ?"), {id});
        const AnulacionesDeCaja::Rutina* anularCompra = AnulacionesDeCaja::Rutinas().Buscar(QStringLiteral("Compras"));
        for (; anularCompra && compras.RecordCount() > 0 && !compras.Eof(); compras.MoveNext())
            (*anularCompra)(compras.Valor(0).toLongLong());

        if (aplicacion != 0) Ejecutar(QStringLiteral("UPDATE AplicacionesPago SET Tomado = 0 WHERE AplicacionPagoId = ?"), {aplicacion});

        // El certificado de retención de ganancias de la orden de pago (el de su aplicación).
        if (anulaRetencion && tipo == 1 && aplicacion != 0) {
            Recordset r = GetRsT(QStringLiteral("SELECT CtaCte.CtaCteId, CtaCte.Importe, RGCtaCte.MontoRetPracticada FROM CtaCte "
                                                "INNER JOIN RGCtaCte ON CtaCte.ClienteId = RGCtaCte.ClienteId "
                                                "AND CtaCte.Nro = RGCtaCte.NroRetencion "
                                                "WHERE CtaCte.TipoComprobanteId = 1 AND RGCtaCte.AplicacionPagoId = ?"),
                                 {aplicacion});
            for (; !r.Eof(); r.MoveNext()) {
                if (Importe::Desde(r.Valor(2)) == Importe::Desde(r.Valor(1))) {
                    Ejecutar(QStringLiteral("DELETE FROM CtaCte WHERE CtaCteId = ?"), {EnteroAnula(r.Valor(0))});
                    break;
                }
            }
        }

        // La planilla de bancos: sus renglones quedan, en 0, como los del asiento.
        if (fecha.isValid())
            Ejecutar(QStringLiteral("UPDATE PlanillaBanco SET Debe = 0, Haber = 0 WHERE Comprobante = ? AND Fecha = ?"),
                     {TextoComprobanteAnula(tipo, prefijo, nro), fecha});

        Ejecutar(QStringLiteral("UPDATE MovCaja SET Debe = 0, Haber = 0, AplicacionPagoId = 0 WHERE MovCajaId = ?"), {id});
        if (Opcion(QStringLiteral("InstCashFlowMinutas"))) Ejecutar(QStringLiteral("DELETE FROM CashFlow WHERE MovCajaId = ?"), {id});

        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsCajas.AnulaComprobante"))

    // El objeto queda con el comprobante anulado.
    if (GetByKey(id)) FindDetalle();

    if (aplicacion != 0 && Dialogos::Mensaje(QStringLiteral("Anula aplicacion de comprobantes?"),
                                             Dialogos::SiNo + Dialogos::Pregunta) == Dialogos::RespSi) {
        ClsAplicacionesPagoSQL a;
        if (a.GetByKey(aplicacion)) {
            a.SetCampos(QStringLiteral("Tomado"), 0);
            a.AnulaAplicacion();
        }
    }
    return Anulacion::Anulado;
}

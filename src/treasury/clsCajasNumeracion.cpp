// clsCajas: números de comprobante, de formulario y de asiento; las cuentas de la sección de caja;
// la forma de pago; los controles de fecha y de imputaciones antes de grabar.
//
// Cada número es el mayor existente más uno. Las consultas van por basConexiones::GetRs, que
// dentro de una transacción de la empresa corre en ella: la grabación los lee así bajo el
// candado de escritura de BeginT y ningún otro programa recibe el mismo número; fuera de una
// transacción el número es solo el que se muestra.
#include "treasury/clsCajas.h"
#include "ledger/basCajas.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "ledger/clsContabilidad.h"

using basConexiones::GetRs;

namespace {

// El mayor de la primera columna de la consulta más uno; sin ninguno, 1.
qint64 MayorMasUnoCaja(const QString& sql, const basConexiones::Valores& valores) {
    Recordset r = GetRs(sql, valores);
    const QVariant mayor = r.RecordCount() > 0 ? r.Valor(0) : QVariant();
    return mayor.isNull() ? 1 : mayor.toLongLong() + 1;
}

// Secciones cuyo número de asiento de caja se parte en el inicio del ejercicio con
// InstNumeracionPorEjercicio.
bool SeccionPorEjercicioCaja(int seccion) { return seccion == 88 || seccion == 51 || seccion == 20 || seccion == 25; }

} // namespace

qint64 clsCajas::GetNro(bool blnMesAnterior, int intSeccion) {
    qint64 nro = 0;
    if (intSeccion == 0) {
        const qint64 prefijo = basCajas::ParametroEntero(blnMesAnterior ? QStringLiteral("MinutaPrefijo") : QStringLiteral("CajaPrefijo"));
        const QVariant tipo = rs_.IsNothing() || rs_.Eof() || rs_.Bof() ? QVariant() : rs_.Valor(QStringLiteral("TipoComprobanteId"));
        nro = MayorMasUnoCaja(QStringLiteral("SELECT MAX(Nro) FROM MovCaja WHERE TipoComprobanteId = ? AND Prefijo = ?"),
                              {tipo, prefijo});
    } else {
        // Con sección el comprobante sigue a los asientos de la sección: el primero después del
        // cierre es 1, los siguientes llevan el número del asiento que les toca.
        const std::optional<qint64> mayor = clsContabilidad::MayorDeSeccion(
            intSeccion, FechaComprobante(), Opcion(QStringLiteral("InstNumeracionPorEjercicio")));
        nro = mayor ? *mayor + 1 : 1;
    }
    EscribirEncabezado(QStringLiteral("Nro"), nro);
    return nro;
}

qint64 clsCajas::GetNroFormulario() {
    return MayorMasUnoCaja(QStringLiteral("SELECT MAX(NroFormulario) FROM MovCaja WHERE Prefijo = ?"),
                           {basCajas::ParametroEntero(QStringLiteral("CajaPrefijo"))});
}

qint64 clsCajas::GetNroAsiento(bool blnMinuta, int intSeccion) {
    // Un número subido mientras tanto por otro puesto (la rendición de caja) se ve.
    Sistema().AbrirRs();
    const QString parametro = blnMinuta ? QStringLiteral("MinutaPrefijoAsiento") : QStringLiteral("CajaPrefijoAsiento");
    qint64 nro = 0;
    if (intSeccion != 0) {
        const bool partir = Opcion(QStringLiteral("InstNumeracionPorEjercicio")) && SeccionPorEjercicioCaja(intSeccion);
        nro = clsContabilidad::SiguienteDeSeccion(intSeccion, FechaComprobante(), partir);
    } else if (Opcion(QStringLiteral("InstAsientoUnicoCaja"))) {
        // Todos los comprobantes de la rendición en curso comparten el asiento del parámetro.
        nro = basCajas::ParametroObligatorio(parametro);
        if (blnMinuta) EscribirEncabezado(QStringLiteral("NroFormulario"), 0);
    } else {
        const int seccion = basCajas::SeccionDeAsiento(basCajas::ParametroObligatorio(parametro));
        nro = clsContabilidad::SiguienteDeSeccion(seccion, FechaComprobante(), false);
    }
    EscribirEncabezado(QStringLiteral("AsientoId"), nro);
    return nro;
}

qint64 clsCajas::GetAsientoNro() {
    throw ErrorErp(Err::OperacionInvalida,
                   QStringLiteral("GetAsientoNro no da números: el número de asiento del comprobante lo da GetNroAsiento."),
                   QStringLiteral("clsMovCajas.GetAsientoNro"));
}

void clsCajas::SetParametrosCaja(int intSeccion) {
    Recordset seccion = GetRs(QStringLiteral("SELECT CajaEfectivo, CajaValoresADepositar FROM ParametrosCaja WHERE SeccionId = ?"),
                              {intSeccion});
    if (seccion.RecordCount() == 0)
        throw ErrorErp::Negocio(QStringLiteral("La sección de caja %1 no está cargada en los parámetros de caja.").arg(intSeccion));
    Sistema().AbrirRs();
    Sistema().Campos(QStringLiteral("CajaEfectivo"), seccion.Valor(0));
    Sistema().Campos(QStringLiteral("CajaValoresADepositar"), seccion.Valor(1));
    Sistema().grabar();
    EscribirEncabezado(QStringLiteral("imputacionid"), intSeccion);
}

void clsCajas::SetFormaPago(int intFPago) { intFPago_ = intFPago; }

bool clsCajas::validafecha(const QDateTime& dteFecha) {
    Recordset r = GetRs(QStringLiteral("SELECT MAX(Fecha) FROM MovCaja WHERE Debe <> 0 AND Haber <> 0"));
    const QDate ultima = r.RecordCount() > 0 ? clsContabilidad::FechaDe(r.Valor(0)) : QDate();
    if (ultima.isValid() && dteFecha.date() <= ultima) return true;
    return Dialogos::Mensaje(QStringLiteral("Esta por ingresar un movimiento con fecha superior a la fecha del día. Continúa?"),
                             Dialogos::SiNo + Dialogos::Pregunta) == Dialogos::RespSi;
}

bool clsCajas::ValidarCuentasContables() {
    if (rsDetalle_.IsNothing() || rsDetalle_.RecordCount() == 0) return true;
    for (rsDetalle_.MoveFirst(); !rsDetalle_.Eof(); rsDetalle_.MoveNext()) {
        const bool conImporte = Importe::Desde(rsDetalle_.Valor(QStringLiteral("Debe"))) != Importe() ||
                                Importe::Desde(rsDetalle_.Valor(QStringLiteral("Haber"))) != Importe();
        // Sin cuenta: vacía, o 0 (un cuadro de cuenta borrado).
        const QVariant cuenta = rsDetalle_.Valor(QStringLiteral("CuentaContableId"));
        if (conImporte && (cuenta.isNull() || cuenta.toLongLong() == 0)) return false;
    }
    return true;
}

QString clsCajas::FaltaParaGrabar(bool conParte) {
    const auto id = [](const QVariant& v) { return v.isNull() ? 0 : v.toLongLong(); };
    bool conImporte = false, parte = false;
    if (!rs_.IsNothing() && !rs_.Eof() && !rs_.Bof()) {
        parte = id(rs_.Valor(QStringLiteral("ClienteId"))) != 0 || !rs_.Valor(QStringLiteral("Encabezado")).toString().trimmed().isEmpty();
        conImporte = id(rs_.Valor(QStringLiteral("AplicacionPagoId"))) != 0;
    }
    if (!rsDetalle_.IsNothing() && rsDetalle_.RecordCount() > 0)
        for (rsDetalle_.MoveFirst(); !rsDetalle_.Eof(); rsDetalle_.MoveNext()) {
            if (Importe::Desde(rsDetalle_.Valor(QStringLiteral("Debe"))).EsCero() &&
                Importe::Desde(rsDetalle_.Valor(QStringLiteral("Haber"))).EsCero())
                continue;
            conImporte = true;
            parte = parte || id(rsDetalle_.Valor(QStringLiteral("ClienteId"))) != 0;
        }
    if (conParte && !parte)
        return QStringLiteral("No se graba un comprobante sin parte: elija el cliente o proveedor, o escriba 0 en la cuenta y el nombre "
                              "de una parte ocasional.");
    if (!conImporte) return QStringLiteral("No se graba un comprobante sin renglones: cargue las cuentas con sus importes al Debe y al Haber.");
    return QString();
}

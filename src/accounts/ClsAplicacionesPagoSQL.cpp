/*
 * Keeps a payment application in memory as a header (rs_) and its lines (lineas_), saves both and
 * carries the effect to the open items of CtaCte. grabar copies the memory, opens a transaction,
 * numbers the header, settles the item named by MoNumero in each line fully or in part, and stores
 * the lines; a failure brings the copy back. AnulaAplicacion works from the stored lines,
 * reopening items and dealing with withholdings before it deletes the rows. A quotation other than
 * 0 makes both paths convert amounts to the item's own quotation.
 */
#include "accounts/ClsAplicacionesPagoSQL.h"
#include "ledger/basCtaCte.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Importe.h"
#include "core/datos/basConexiones.h"
#include "core/datos/RecordsetDatos.h"
#include "core/sesion/Opciones.h"
#include "core/base/CursorEspera.h"
#include "core/base/Entorno.h"
#include "core/base/Formato.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "reports/clsReportServer.h"
#include <vector>

ClsAplicacionesPagoSQL::ClsAplicacionesPagoSQL() : ClsAplicacionesPagoSQL(QStringLiteral("ClsAplicacionesPagoSQL")) {}

// Titles, search fields and the columns of the search query are parallel lists, so a change in one
// must be made in the same position of the others. The LEFT JOIN keeps an application in the
// search even when its ClienteId has no match in Clientes.
ClsAplicacionesPagoSQL::ClsAplicacionesPagoSQL(const QString& modulo)
    : clsRegistro({.modulo = modulo,
                   .tabla = QStringLiteral("AplicacionesPago"),
                   .clave = QStringLiteral("AplicacionPagoId"),
                   .sqlBusqueda = QStringLiteral("SELECT a.AplicacionPagoId, k.Nombre, a.MontoPago FROM AplicacionesPago a "
                                                 "LEFT JOIN Clientes k ON a.ClienteId = k.ClienteId ORDER BY k.Nombre, a.AplicacionPagoId"),
                   .tituloBusqueda = QStringLiteral("Aplicaciones de Comprobantes"),
                   .titulosBusqueda = QStringLiteral("ID#,Cliente/Proveedor,Monto"),
                   .camposBusqueda = QStringLiteral("a.AplicacionPagoId,k.Nombre,a.MontoPago")}) {}

namespace {

// La parte a la que pasan las retenciones de ganancias que se conservan al anular: el valor de la
// opción, 8796 si no lo tiene.
qint64 ParteRetencionesAnuladas() {
    bool ok = false;
    const qint64 v = ValorOpcion(QStringLiteral("OpcionConservarRetencionesAnuladas")).trimmed().toLongLong(&ok);
    // Empty text, text that is not an integer and 0 all end in the default.
    return ok && v != 0 ? v : 8796;
}

// Null becomes 0, which the callers read as "no id". The value is rounded before the integer
// division, so a fraction is not simply cut off: 7.8 gives 8.
qint64 EnteroAplicacion(const QVariant& v) {
    return v.isNull() ? 0 : Importe::Desde(v).Redondear(0).Diezmilesimos() / Importe::Escala;
}

} // namespace

// Works on the lines stored in the database, not on lineas_, so lines added in memory and not yet
// saved play no part. The checks that can end it early run before the transaction opens.
void ClsAplicacionesPagoSQL::AnulaAplicacion() {
    using namespace basConexiones;
    try {
        // Sin ninguna aplicación cargada no hay nada que anular.
        if (rs_.IsNothing()) return;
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
        // A null quotation turns into 0, which below means that amounts go back without
        // conversion.
        const Importe cotizacion = cot.isNull() ? Importe() : Importe::Desde(cot);
        const bool conservar = Opcion(QStringLiteral("OpcionConservarRetencionesAnuladas"));

        Transaccion t;
        for (; !lineas.Eof(); lineas.MoveNext()) {
            const Importe debe = lineas.Valor(0).isNull() ? Importe() : Importe::Desde(lineas.Valor(0));
            const Importe haber = lineas.Valor(1).isNull() ? Importe() : Importe::Desde(lineas.Valor(1));
            // The applied amount sits in one of the two columns: Debe 0 and Haber 500 give 500,
            // Debe 300 gives 300.
            Importe aplicado = debe.EsCero() ? haber : debe;
            const qint64 item = EnteroAplicacion(lineas.Valor(2));
            Recordset ctacte = GetRsT(QStringLiteral("SELECT Cotizacion FROM CtaCte WHERE CtaCteId = ?"), {item});
            // An item that is no longer in CtaCte has nothing to reopen, yet its withholdings are
            // still dealt with below.
            if (ctacte.RecordCount() > 0) {
                // En moneda extranjera lo aplicado vuelve en la moneda del ítem, por su cotización.
                if (!cotizacion.EsCero()) {
                    const Importe cotItem = ctacte.Valor(0).isNull() ? Importe() : Importe::Desde(ctacte.Valor(0));
                    // Aplicado ÷ cotización de la aplicación × la del ítem, exacto y redondeado una
                    // sola vez a centavos con las mitades lejos de cero (el redondeo de la base).
                    aplicado = Importe::Proporcion(aplicado, cotItem, cotizacion, 2);
                }
                basCtaCte::DeshacerAplicacion(item, aplicado);
            }
            const QString comprobante = lineas.Valor(3).toString();
            const QVariant gravado = QVariant::fromValue(lineas.Valor(4).isNull() ? Importe() : Importe::Desde(lineas.Valor(4)));
            // Keeping the withholdings means emptying their amounts and moving them to another
            // party, so they stop counting for this one. The delete branch is narrower: it also
            // requires the taxed base to match that of the line.
            if (conservar)
                Ejecutar(QStringLiteral("UPDATE RGCtaCte SET MontoRetPracticada = 0, MontoRetAcum = 0, MontoRetencion = 0, Diferencia = 0, "
                                        "MontoAcumulado = 0, MontoGravado = 0, MontoNeto = 0, ClienteId = ? "
                                        "WHERE ClienteId = ? AND NroComprobante = ?"),
                         {ParteRetencionesAnuladas(), cliente, comprobante});
            else
                Ejecutar(QStringLiteral("DELETE FROM RGCtaCte WHERE ClienteId = ? AND NroComprobante = ? AND ABS(MontoGravado) = ?"),
                         {cliente, comprobante, gravado});
            // Runs in both cases; the option to keep withholdings covers RGCtaCte and not this
            // table.
            Ejecutar(QStringLiteral("DELETE FROM RIBCtaCte WHERE ClienteId = ? AND NroComprobante = ?"), {cliente, comprobante});
        }
        // Lines first and header after, so no step leaves lines without their application.
        Ejecutar(QStringLiteral("DELETE FROM AplicacionesPagoDetalle WHERE AplicacionPagoId = ?"), {id});
        Ejecutar(QStringLiteral("DELETE FROM AplicacionesPago WHERE AplicacionPagoId = ?"), {id});
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("ClsAplicacionesPagoSQL.AnulaAplicacion"))
}

// ---- grabación

QDate ClsAplicacionesPagoSQL::LeerFechaPago() {
    const Dialogos::ResultadoEntrada r =
        Dialogos::Entrada(QStringLiteral("Ingrese la fecha de pago"), QStringLiteral("Fecha Pago"), Formato::Fecha(Entorno::Ahora().date()));
    bool ok = false;
    const QDate d = Formato::LeerFecha(r.texto.trimmed(), &ok);
    // An unreadable date is returned as an invalid QDate and the caller decides what that means:
    // PreguntarFechaPago replaces it with today, CancelarComprobantes refuses to go on.
    return ok ? d : QDate();
}

QDate ClsAplicacionesPagoSQL::PreguntarFechaPago() {
    const QDate d = LeerFechaPago();
    if (d.isValid()) return d;
    Dialogos::Mensaje(QStringLiteral("Fecha invalida. Se cancelara con fecha actual"), Dialogos::Exclamacion);
    return Entorno::Ahora().date();
}

// The date is asked before the save starts, so no transaction stays open while the user answers.
// The call is virtual and reaches the grabar of a subclass.
bool ClsAplicacionesPagoSQL::grabar() { return grabar(PreguntarFechaPago()); }

namespace {

// Una copia del conjunto con sus filas, sus valores y el estado de cada fila (nueva, cambiada).
Recordset CopiaAplicacion(const Recordset& r) {
    // A recordset that is nothing stays so, which also avoids dereferencing data it does not have.
    if (r.IsNothing()) return Recordset();
    // Builds new data instead of sharing the pointer, so later edits to the original do not reach
    // the copy.
    return Recordset(std::make_shared<Recordset::Datos>(*r.datos()));
}

} // namespace

// Covers the header, the lines and mblnAlta. The quotation, the totals mode and the pending items
// are not part of the copy.
ClsAplicacionesPagoSQL::Memoria ClsAplicacionesPagoSQL::GuardarMemoria() const {
    return {CopiaAplicacion(rs_), CopiaAplicacion(lineas_), mblnAlta};
}

// Copies again instead of handing over the saved sets, so the same Memoria can be restored more
// than once.
void ClsAplicacionesPagoSQL::ReponerMemoria(const Memoria& m) {
    rs_ = CopiaAplicacion(m.encabezado);
    lineas_ = CopiaAplicacion(m.lineas);
    mblnAlta = m.alta;
}

// Must run inside an open transaction, since the next number depends on nobody else writing
// between the read and the Commit. It leaves the id in the lines but does not store them; the
// caller does that afterwards with UpdateBatch.
qint64 ClsAplicacionesPagoSQL::GrabarEncabezado(bool redondear) {
    using namespace basConexiones;
    // BeginT tomó el candado de escritura: nadie más lee este máximo hasta el Commit.
    Recordset mayor = GetRsT(QStringLiteral("SELECT MAX(Nro) FROM AplicacionesPago"));
    // An empty table gives 1; a highest number of 41 gives 42.
    const qint64 nro = mayor.Valor(0).isNull() ? 1 : mayor.Valor(0).toLongLong() + 1;
    // An application that already has an id and is not being added keeps the number it was saved
    // with.
    if (mblnAlta || EnteroAplicacion(rs_.Valor(QStringLiteral("AplicacionPagoId"))) == 0)
        rs_.Fields(QStringLiteral("Nro")) = nro;
    if (redondear)
        for (const char* c : {"MontoRG", "MontoRIB", "MontoRIVA", "MontoEfectivo", "MontoPago", "MontoGravado"})
            rs_.Fields(QLatin1String(c)) = QVariant::fromValue(Importe::Desde(rs_.Valor(QLatin1String(c))).Redondear(2));
    // The id is read after this call because a new header has none until the database assigns it.
    rs_.UpdateBatch();
    // La identidad que la base le dio a esta fila (nunca "la más nueva", que puede ser de otro).
    const qint64 id = EnteroAplicacion(rs_.Valor(QStringLiteral("AplicacionPagoId")));
    if (!lineas_.IsNothing() && lineas_.RecordCount() > 0)
        for (lineas_.MoveFirst(); !lineas_.Eof(); lineas_.MoveNext()) lineas_.Fields(QStringLiteral("AplicacionPagoId")) = id;
    return id;
}

bool ClsAplicacionesPagoSQL::grabar(const QDate& fechaPago) {
    using namespace basConexiones;
    // Taken before the numbering and the ids change the sets, so that the catch can return to this
    // exact state.
    const Memoria memoria = GuardarMemoria();
    try {
        CursorEspera espera;
        // With no lines it reports success before a transaction is opened or a number is used.
        if (lineas_.IsNothing() || lineas_.RecordCount() == 0) return true;
        Transaccion t;
        GrabarEncabezado(true);
        for (lineas_.MoveFirst(); !lineas_.Eof(); lineas_.MoveNext()) {
            const qint64 item = EnteroAplicacion(lineas_.Valor(QStringLiteral("MoNumero")));
            const Importe saldo = Importe::Desde(lineas_.Valor(QStringLiteral("Saldo")));
            // Saldo is what stays open after this payment: 0 settles the item with the payment
            // date, while another value, say 400 of 1000, goes the partial way.
            if (saldo.EsCero()) {
                basCtaCte::Cancelar(item, fechaPago);
            } else if (MSNGCOTIZACION.EsCero()) {
                basCtaCte::CancelarEnParte(item, saldo);
            } else {
                Recordset ctacte = GetRsT(QStringLiteral("SELECT Cotizacion FROM CtaCte WHERE CtaCteId = ?"), {item});
                const Importe cotItem = ctacte.RecordCount() > 0 ? Importe::Desde(ctacte.Valor(0)) : Importe();
                // Saldo ÷ cotización de la aplicación × la del ítem, redondeado una sola vez a centavos.
                basCtaCte::CancelarEnParte(item, Importe::Proporcion(saldo, cotItem, MSNGCOTIZACION, 2));
            }
        }
        // The lines already carry the header id from GrabarEncabezado, so they can be stored; this
        // shares the transaction with the item changes, and both stand or fall together.
        lineas_.UpdateBatch();
        t.Commit();
        mblnAlta = false;
        return true;
    } catch (...) {
        // Nada quedó grabado: la aplicación vuelve a como estaba, lista para grabar otra vez.
        ReponerMemoria(memoria);
        Err::Relanzar(QStringLiteral("ClsAplicacionesPagoSQL | .Grabar"));
    }
}

// Uses LeerFechaPago and not PreguntarFechaPago, because here a bad date must stop the operation
// instead of turning into today.
void ClsAplicacionesPagoSQL::CancelarComprobantes(const QString& strCtaCteId) { CancelarComprobantes(strCtaCteId, LeerFechaPago()); }

void ClsAplicacionesPagoSQL::CancelarComprobantes(const QString& strCtaCteId, const QDate& fechaPago) {
    using namespace basConexiones;
    if (!fechaPago.isValid()) {
        Dialogos::Mensaje(QStringLiteral("Fecha invalida. No se realizaran cambios"), Dialogos::Exclamacion);
        return;
    }
    // La lista se lee como enteros: nada de su texto llega a la consulta.
    std::vector<qint64> ids;
    // Empty pieces are skipped, so "12,,15," gives 12 and 15. A piece made of blanks is not empty
    // for the split and ends as an invalid id.
    for (const QString& parte : strCtaCteId.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = parte.trimmed().toLongLong(&ok);
        // The whole list is parsed before the transaction opens, so "12,x" throws without having
        // cancelled item 12.
        if (!ok) throw ErrorErp::Negocio(QStringLiteral("Comprobante inválido: ") + parte.trimmed());
        ids.push_back(id);
    }
    if (ids.empty()) return;
    Transaccion t;
    const QDate hoy = Entorno::Ahora().date();
    for (qint64 id : ids)
        Ejecutar(QStringLiteral("UPDATE CtaCte SET Cancelado = 1, FAplica = ?, FPago = ? WHERE CtaCteId = ?"), {hoy, fechaPago, id});
    t.Commit();
}

// ---- consultas

bool ClsAplicacionesPagoSQL::FindDetalle() {
    const qint64 id = rs_.IsNothing() || rs_.Eof() ? 0 : EnteroAplicacion(rs_.Valor(QStringLiteral("AplicacionPagoId")));
    // Replaces whatever lineas_ held, unsaved lines included. The order is by Nro, the key used to
    // locate a line, while MostrarDetalle sorts by date.
    lineas_ = basConexiones::GetRs(QStringLiteral("SELECT * FROM AplicacionesPagoDetalle WHERE AplicacionPagoId = ? ORDER BY Nro, AplicacionPagoDetalleId"),
                                   {id}, true);
    return lineas_.RecordCount() > 0;
}

Recordset ClsAplicacionesPagoSQL::MostrarDetalle() {
    // Id 0 stands for "nothing loaded". Like the annulment, this reads stored lines, so what is
    // only in memory does not show.
    const qint64 id = rs_.IsNothing() || rs_.Eof() ? 0 : EnteroAplicacion(rs_.Valor(QStringLiteral("AplicacionPagoId")));
    return basConexiones::GetRs(
        QStringLiteral("SELECT Detalle, NroComprob, Nro, Fecha, FVto, Debe, Haber, 1 AS Seleccion, 1 AS Cancelado, Gravado, Alicuota, "
                       "MoCliente, MoNumero, MoComprobante, AplicacionPagoDetalleId FROM AplicacionesPagoDetalle "
                       "WHERE AplicacionPagoId = ? ORDER BY Fecha, AplicacionPagoDetalleId"),
        {id});
}

// A null Tomado counts as free, the same rule AplicacionesLibres follows.
Recordset ClsAplicacionesPagoSQL::Cargar_Grilla() {
    return basConexiones::GetRs(QStringLiteral(
        "SELECT a.AplicacionPagoId, k.Nombre AS Cliente, a.Fecha, a.MontoPago FROM AplicacionesPago a "
        "LEFT JOIN Clientes k ON a.ClienteId = k.ClienteId WHERE COALESCE(a.Tomado, 0) = 0 ORDER BY a.AplicacionPagoId"));
}

void ClsAplicacionesPagoSQL::Cargar_Grilla(Grilla& fgrGrilla) {
    basFunciones::Sn_CargarGrilla(fgrGrilla, Cargar_Grilla());
}

Recordset ClsAplicacionesPagoSQL::AplicacionesLibres(bool blnseleccion) {
    QString sql = QStringLiteral(
        "SELECT k.NroCtaCte, k.Nombre AS Cliente, a.Fecha, a.MontoPago, a.MontoRG, a.MontoRIB, a.MontoRIVA, a.MontoEfectivo "
        "FROM AplicacionesPago a LEFT JOIN Clientes k ON a.ClienteId = k.ClienteId WHERE COALESCE(a.Tomado, 0) = 0");
    QVariantList valores;
    if (blnseleccion) {
        // The condition is added to the one on Tomado instead of replacing it, so a loaded
        // application that has been taken gives no rows. The placeholder and its value are added
        // together to keep the two in step.
        sql += QStringLiteral(" AND a.AplicacionPagoId = ?");
        valores << EnteroAplicacion(Campos(QStringLiteral("AplicacionPagoId")));
    }
    return basConexiones::GetRs(sql + QStringLiteral(" ORDER BY a.Fecha, a.AplicacionPagoId"), valores);
}

void ClsAplicacionesPagoSQL::getAplicacionPendiente(bool blnseleccion) {
    try {
        Recordset rs = AplicacionesLibres(blnseleccion);
        // Checked before the report server is created, so an empty result ends in a notice and not
        // in a blank report.
        if (rs.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No se encuentran datos."), Dialogos::Informacion, QStringLiteral("Advertencia"));
            return;
        }
        clsReportServer srv;
        srv.ShowReportRS(109, rs, true);
    }
    ERP_RELANZAR(QStringLiteral("ClsAplicacionesPagoSQL.getAplicacionPendiente"))
}

// Leaves strDetalle untouched when there are no lines. Otherwise it appends text such as "Factura
// A 1-5, Factura A 1-6" with no separator in front, so a caller with earlier text must supply its
// own. The walk leaves lineas_ at its end.
void ClsAplicacionesPagoSQL::getDetalleliquidacion(QString& strDetalle) {
    if (lineas_.IsNothing() || lineas_.RecordCount() == 0) return;
    QStringList partes;
    for (lineas_.MoveFirst(); !lineas_.Eof(); lineas_.MoveNext())
        partes << lineas_.Valor(QStringLiteral("Detalle")).toString().trimmed() + QLatin1Char(' ') +
                      lineas_.Valor(QStringLiteral("NroComprob")).toString().trimmed();
    strDetalle += partes.join(QStringLiteral(", "));
}

/*
 * Applies payments to movements kept in a separate current-account database whose name comes from
 * the system settings. Pending movements come out of MMOVIM as grid rows, SETRenglon turns a
 * chosen row into a line of lineas_, and grabar stores header and lines before inserting the
 * MMOVIMAPLIC rows that take those movements off the pending list. AnulaAplicacion undoes this,
 * marks first and application last. The keys copied into MoCliente, MoNumero and MoComprobante tie
 * these steps together, so they must stay unchanged from reading to annulment.
 */
#include "accounts/ClsAplicacionesPago.h"
#include "core/base/CursorEspera.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"

using namespace basConexiones;

namespace {

// Desde cuándo se ofrecen los movimientos del sistema anterior (los de ese día, no).
const QDate InicioMovimientosAnteriores(2004, 1, 1);

// A null key becomes 0. Rounding to whole units comes before the integer division, so 14.6 gives
// 15 where the division alone would cut it to 14.
qint64 EnteroAplicacionAnterior(const QVariant& v) {
    return v.isNull() ? 0 : Importe::Desde(v).Redondear(0).Diezmilesimos() / Importe::Escala;
}

} // namespace

ClsAplicacionesPago::ClsAplicacionesPago() : ClsAplicacionesPagoSQL(QStringLiteral("ClsAplicacionesPago")) {}

QString ClsAplicacionesPago::BaseCuentaCorriente() {
    const QString base = Sistema().strBaseCtaCte.trimmed();
    // A name made of blanks or a plain 0 counts as not configured; stopping here keeps it from
    // reaching Tabla and the SQL built with it.
    if (base.isEmpty() || base == QLatin1String("0"))
        throw ErrorErp::Negocio(QStringLiteral("No está configurada la base de cuentas corrientes del sistema anterior (DataBaseCtaCte)."));
    return base;
}

// The column order is a contract with SETRenglon, which reads the row by position: 5 is Debe, 6
// Haber, 8 the taxed base, 9 the rate and 10 to 12 the keys. The date is compared without its
// time, so a movement of 1 January 2004 at 15:00 stays out. With a MOSUC other than 0 the receipt
// reads like "A 3-250"; otherwise it is the number after three spaces.
Recordset ClsAplicacionesPago::GetComprobantesPendientes(qint64 lngclteId) {
    try {
        const QString base = BaseCuentaCorriente();
        // Un ítem y su marca se reconocen por cliente, número y comprobante, columna por columna.
        return GetRs(QStringLiteral("SELECT m.MODETALLE, CASE WHEN COALESCE(m.MOSUC, 0) <> 0 THEN TRIM(COALESCE(m.MOLETRA, '')) || ' ' || "
                                    "m.MOSUC || '-' || m.MOCOMPROBANTE ELSE '   ' || m.MOCOMPROBANTE END AS Comprobante, 0 AS Nro, "
                                    "m.MOFECHA, m.MOFECHAVTO, m.MOIMPORTEDEBE, m.MOIMPORTEHABER, 0 AS Seleccion, m.GRAVADO, m.ALICUOTA, "
                                    "m.MOCLIENTE, m.MONUMERO, m.MOCOMPROBANTE, 0 AS AplicacionPagoDetalleId FROM %1 m "
                                    "WHERE m.MOCLIENTE = ? AND %3 > ? AND NOT EXISTS (SELECT 1 FROM %2 x WHERE x.MOCLIENTE = m.MOCLIENTE "
                                    "AND x.MONUMERO = m.MONUMERO AND x.MOCOMPROBANTE = m.MOCOMPROBANTE) ORDER BY m.MOFECHA, m.MONUMERO")
                         .arg(Tabla(base, QStringLiteral("MMOVIM")), Tabla(base, QStringLiteral("MMOVIMAPLIC")),
                              SoloFecha(QStringLiteral("m.MOFECHA"))),
                     {lngclteId, InicioMovimientosAnteriores});
    }
    ERP_MANEJAR(QStringLiteral("ClsAplicacionesPago | GetComprobantesPendientes"))
    return Recordset();
}

// The collection flag is dropped, so a call through the base class also builds the line in the
// sense of a payment.
Recordset ClsAplicacionesPago::SETRenglon(int intRenglon, const QString& strComprobante, bool) {
    return SETRenglon(intRenglon, strComprobante);
}

Recordset ClsAplicacionesPago::SETRenglon(int intRenglon, const QString& strComprobante) {
    try {
        // Must agree with the sense CalcularMonto uses below, because removing a line later
        // recalculates in the mode held here.
        cobranza_ = false;
        if (lineas_.IsNothing()) LineasVacias();
        const QStringList f = CamposGrilla(strComprobante, 13);
        const Importe debe = ImporteGrilla(f[5]), haber = ImporteGrilla(f[6]), base = ImporteGrilla(f[8]);
        Importe alicuota = ImporteGrilla(f[9]);
        if (alicuota.EsCero()) alicuota = Importe(21);
        Importe gravado = base;
        // With no base in the row, the tax is divided out and the divisor supplies the sign: Debe
        // 121 yields -100, Haber 121 yields 100. A Debe other than 0 wins over the Haber.
        if (gravado.EsCero()) gravado = !debe.EsCero() ? (debe / Importe::DesdeTexto(QStringLiteral("-1.21"))) : (haber / Importe::DesdeTexto(QStringLiteral("1.21")));
        lineas_.AddNew();
        const auto pon = [this](const char* c, const QVariant& v) { lineas_.Fields(QLatin1String(c)) = v; };
        pon("Detalle", f[0]);
        pon("Nro", intRenglon);
        pon("NroComprob", f[1]);
        pon("Fecha", FechaGrilla(f[3]));
        pon("FVto", FechaGrilla(f[4]));
        pon("Debe", QVariant::fromValue(debe));
        pon("Haber", QVariant::fromValue(haber));
        // Rounded at this point so that a base read from the row and a computed one get the same
        // treatment: 100 / 1.21 = 82.6446 is stored as 82.64.
        pon("Gravado", QVariant::fromValue(gravado.Redondear(2)));
        pon("Alicuota", QVariant::fromValue(alicuota));
        pon("MoCliente", EnteroGrilla(f[10]));
        pon("MoNumero", EnteroGrilla(f[11]));
        pon("MoComprobante", EnteroGrilla(f[12]));
        // No remainder is kept: grabar takes the amount of the mark from Debe and Haber, without
        // looking at this column.
        pon("Saldo", QVariant::fromValue(Importe()));
        CalcularMonto();
        return lineas_;
    }
    ERP_MANEJAR(QStringLiteral("ClsAplicacionesPago | SETRenglon"))
    return Recordset();
}

bool ClsAplicacionesPago::grabar() { return grabar(Entorno::Ahora().date()); }

bool ClsAplicacionesPago::grabar(const QDate&) {
    // Copied before GrabarEncabezado writes a number and an id into the header and lines, values
    // that would mean nothing after a rollback.
    const Memoria memoria = GuardarMemoria();
    QString base;
    try {
        CursorEspera espera;
        // Read before the transaction opens, so a missing setting stops the save with nothing
        // written.
        base = BaseCuentaCorriente();
        if (lineas_.IsNothing()) LineasVacias();
        Transaccion t;
        // Has to come before the lines are stored, since it obtains the id and puts it in them.
        GrabarEncabezado(false);
        if (lineas_.RecordCount() > 0) lineas_.UpdateBatch();
        t.Commit();
        // Lowered after the Commit, so that a later save of this application keeps the Nro it has.
        mblnAlta = false;
    } catch (...) {
        ReponerMemoria(memoria);
        Err::Relanzar(QStringLiteral("ClsAplicacionesPago | .Grabar"));
    }
    // A separate try, because by now the application is committed: a failure here must not bring
    // back the memory from before it had a number and id.
    try {
        // Las marcas de los ítems aplicados, en la base de cuentas corrientes.
        if (lineas_.RecordCount() == 0) return true;
        const QString marcas = Tabla(base, QStringLiteral("MMOVIMAPLIC"));
        Transaccion t;
        for (lineas_.MoveFirst(); !lineas_.Eof(); lineas_.MoveNext()) {
            const Importe debe = Importe::Desde(lineas_.Valor(QStringLiteral("Debe")));
            // The mark carries a signed amount: Haber 500 with Debe 0 is stored as 500, and Debe
            // 300 as -300.
            const Importe saldo = debe.EsCero() ? Importe::Desde(lineas_.Valor(QStringLiteral("Haber"))) : -debe;
            Ejecutar(QStringLiteral("INSERT INTO %1 (MOCLIENTE, MONUMERO, MOCOMPROBANTE, SALDO, CANCELADO) VALUES (?, ?, ?, ?, 1)").arg(marcas),
                     {EnteroAplicacionAnterior(lineas_.Valor(QStringLiteral("MoCliente"))),
                      EnteroAplicacionAnterior(lineas_.Valor(QStringLiteral("MoNumero"))),
                      EnteroAplicacionAnterior(lineas_.Valor(QStringLiteral("MoComprobante"))), QVariant::fromValue(saldo)});
        }
        t.Commit();
        return true;
    }
    ERP_RELANZAR(QStringLiteral("ClsAplicacionesPago | .Grabar"))
}

void ClsAplicacionesPago::AnulaAplicacion() {
    // Sin ninguna aplicación cargada no hay nada que anular.
    if (rs_.IsNothing()) return;
    const qint64 id = EnteroAplicacionAnterior(Campos(QStringLiteral("AplicacionPagoId")));
    if (id == 0) return;
    Recordset lineas = GetRs(QStringLiteral("SELECT MoCliente, MoNumero, MoComprobante, NroComprob FROM AplicacionesPagoDetalle "
                                            "WHERE AplicacionPagoId = ? ORDER BY AplicacionPagoDetalleId"),
                             {id});
    // Comes before the check on Tomado, so an application without lines returns with no message.
    if (lineas.RecordCount() == 0) return;
    if (EnteroAplicacionAnterior(Campos(QStringLiteral("Tomado"))) != 0) {
        Dialogos::Mensaje(QStringLiteral("Imposible anular, aplicacion ya tomada en una pago"), Dialogos::Exclamacion);
        return;
    }
    const QString marcas = Tabla(BaseCuentaCorriente(), QStringLiteral("MMOVIMAPLIC"));
    {
        Transaccion t;
        for (lineas.MoveFirst(); !lineas.Eof(); lineas.MoveNext())
            Ejecutar(QStringLiteral("DELETE FROM %1 WHERE MOCLIENTE = ? AND MONUMERO = ? AND MOCOMPROBANTE = ?").arg(marcas),
                     {EnteroAplicacionAnterior(lineas.Valor(0)), EnteroAplicacionAnterior(lineas.Valor(1)),
                      EnteroAplicacionAnterior(lineas.Valor(2))});
        t.Commit();
    }
    const qint64 cliente = EnteroAplicacionAnterior(Campos(QStringLiteral("ClienteId")));
    Transaccion t;
    // The loop over the marks left the set at its end, so it is rewound to go through the same
    // lines again.
    for (lineas.MoveFirst(); !lineas.Eof(); lineas.MoveNext()) {
        const QString comprobante = lineas.Valor(3).toString();
        Ejecutar(QStringLiteral("DELETE FROM RGCtaCte WHERE ClienteId = ? AND NroComprobante = ?"), {cliente, comprobante});
        Ejecutar(QStringLiteral("DELETE FROM RIBCtaCte WHERE ClienteId = ? AND NroComprobante = ?"), {cliente, comprobante});
    }
    // Lines go before their header, so no step leaves lines pointing at an application that is
    // gone.
    Ejecutar(QStringLiteral("DELETE FROM AplicacionesPagoDetalle WHERE AplicacionPagoId = ?"), {id});
    Ejecutar(QStringLiteral("DELETE FROM AplicacionesPago WHERE AplicacionPagoId = ?"), {id});
    t.Commit();
}

Recordset ClsAplicacionesPago::MostrarDetalle() {
    // With nothing loaded the query runs with id 0, so the caller still receives the result of a
    // query and needs no special case.
    const qint64 id = rs_.IsNothing() || rs_.Eof() ? 0 : EnteroAplicacionAnterior(rs_.Valor(QStringLiteral("AplicacionPagoId")));
    return GetRs(QStringLiteral("SELECT Detalle, NroComprob, Nro, Fecha, FVto, Debe, Haber, 1 AS Seleccion, Gravado, Alicuota, "
                                "MoCliente, MoNumero, MoComprobante, AplicacionPagoDetalleId FROM AplicacionesPagoDetalle "
                                "WHERE AplicacionPagoId = ? ORDER BY Fecha, AplicacionPagoDetalleId"),
                 {id});
}

// clsVentas: la grabación del comprobante (número, encabezado, renglones y sus textos; impresión y
// sus preguntas; stock, asiento, cuenta corriente e IVA de cereales) y las anulaciones.
#include "sales/clsVentas.h"
#include "sales/clsVentasImpresion.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "ledger/basCtaCte.h"
#include <QHash>
#include <memory>

using basConexiones::Ejecutar;
using basConexiones::GetRs;

namespace {

// Keeps the day and sets the time to midnight. A null value gives an invalid QDateTime, so the
// callers test the optional due dates for null before converting them.
QDateTime Dia(const QVariant& v) { return QDateTime(v.toDateTime().date(), QTime(0, 0)); }

// These types get their number through GetNroComprobante when saved; the others keep the number
// already in the header. It expects the code chosen on screen, not the one TipoGuardado produces.
bool Numerado(int tipo) { return tipo == 1 || tipo == 2 || tipo == 3 || tipo == 98 || tipo == 99; }

/// ¿Avanza el contador de la letra el comprobante de ese tipo (el elegido en la pantalla)?
bool AvanzaContador(int tipo) {
    // The options are tested in order and the first one set decides. Type 3 advances the counter
    // with InstVentasCereal, while with only InstVentasCtaCtePorRenglon just type 1 does. With
    // neither, every type except 3 advances it.
    if (Opcion(QStringLiteral("InstVentasCereal"))) return true;
    if (Opcion(QStringLiteral("InstVentasCtaCtePorRenglon"))) return tipo == 1;
    return tipo != 3;
}

/// El tipo como lo guarda la instalación de cuenta corriente por renglón.
int TipoGuardado(int tipo) {
    // Types missing from the table pass through unchanged, so 1 becomes 10 but 98 stays 98. Code
    // that reads the type back from the header must expect the recoded values.
    static const QHash<int, int> recodificado{{1, 10}, {2, 20}, {3, 30}, {5, 110}, {7, 130}};
    return recodificado.value(tipo, tipo);
}

/// Tipo de la cuenta corriente y del IVA de los comprobantes de cereales.
int TipoCtaCteCereal(int tipo, const QString& letra) {
    // Only letter A, ignoring case and surrounding spaces, selects the 90 to 92 range; any other
    // letter, even an empty one, falls into 93 to 95. For example, type 1 with "a" gives 90 and
    // type 3 with "B" gives 94.
    const bool a = letra.trimmed().toUpper() == QLatin1String("A");
    if (tipo == 1) return a ? 90 : 93;
    if (tipo == 3) return a ? 91 : 94;
    return a ? 92 : 95;
}

} // namespace

// Accepts codes from before and after TipoGuardado, because the header may hold either: 30 is the
// recoded 3 and 110 the recoded 5. A new type that returns stock may need both of its codes here.
bool clsVentas::DevuelveStock(int tipo) { return tipo == 3 || tipo == 98 || tipo == 30 || tipo == 110; }

// Reloads header and lines from the database, needed after any direct UPDATE because that does not
// go through these recordsets. The texts in rsN_ are not reloaded.
void clsVentas::Releer(qint64 ventaId) {
    rs_ = GetRs(QStringLiteral("Select * from Ventas where VentaId = ?"), {ventaId}, true);
    rsR_ = GetRs(QStringLiteral("Select * from VentasRenglones where VentaId = ? ORDER BY Numero"), {ventaId}, true);
}

// Saves in two separately committed stages: first the document with its number, then, once
// printing is settled, its stock and ledger movements. Returns false when the user cancels or
// discards the document. True also covers a document without lines, for which nothing is written.
bool clsVentas::grabar(int intCondicionIVA, int intTipoComprobante, bool blnClienteOcacional) {
    try {
        if (!HayRenglones()) return true;
        const qint64 id = GrabarComprobante(intCondicionIVA, intTipoComprobante);
        // Letter and type come from the header as stored, so in the per-line account installation
        // the type is already recoded here. That installation takes the first printing branch,
        // which is why comparing with 1 below still works.
        const QString letra = rs_.Valor(QStringLiteral("Letra")).toString().trimmed().toUpper();
        const int tipo = rs_.Valor(QStringLiteral("ComprobanteTipoId")).toInt();
        {
            // La impresión y sus preguntas, sin ninguna transacción abierta.
            auto impresion = std::make_unique<clsVentasImpresion>();
            // These cases print the internal form and ask nothing. Outside them only type 1 is
            // printed; any other type goes straight to the movements.
            if (Opcion(QStringLiteral("InstVentasCereal")) || Opcion(QStringLiteral("InstVentasCtaCtePorRenglon")) || letra == QLatin1String("I")) {
                impresion->ImprimirProvicionInterna(id, tipo);
            } else if (tipo == 1) {
                // A failed print leads to two questions. Yes to the first keeps the document as a
                // cancelled one; no to both deletes it. No and then yes continues to
                // GrabarMovimientos with the total as saved, without comparing it with the ticket.
                if (!impresion->Impresion(id, blnClienteOcacional, rs_.Valor(QStringLiteral("ctacte")).toBool())) {
                    if (Dialogos::Mensaje(QStringLiteral("Se cancelo el comprobante?"), Dialogos::SiNo + Dialogos::Pregunta) == Dialogos::RespSi) {
                        GrabarCancelado();
                        return false;
                    }
                    if (Dialogos::Mensaje(QStringLiteral("Graba de todas maneras?"), Dialogos::SiNo + Dialogos::Pregunta) != Dialogos::RespSi) {
                        Descartar();
                        return false;
                    }
                } else {
                    const Importe ticket = impresion->SNGMONTOTIQUET;
                    const Importe total = ValorImporte(rs_.Valor(QStringLiteral("montocliente")));
                    if (ticket != total) {
                        // Una diferencia de redondeo del ticket (hasta dos centavos) queda en el total; una
                        // mayor se reparte entre los precios.
                        if ((ticket - total).Abs() <= Importe::DesdeTexto(QStringLiteral("0.02"))) {
                            basConexiones::Transaccion t;
                            Ejecutar(QStringLiteral("Update Ventas Set MontoCliente = ? where ventaid = ?"), {Dato(ticket), id});
                            t.Commit();
                        } else {
                            Recalcular(ticket, id);
                        }
                        // Both branches may have changed stored amounts, so the header and lines
                        // in memory are refreshed before the movements are built from them.
                        Releer(id);
                    }
                }
            }
        }
        // Must stay after the questions: GrabarCancelado and Descartar both rely on stock not
        // having been moved yet.
        GrabarMovimientos();
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsVentas.grabar"))
}

// Numbers and stores header, lines and texts in one transaction, and returns the new VentaId. The
// order matters: the number is settled with the screen type, then the type may be recoded, then
// the header is written to obtain the id its children need.
qint64 clsVentas::GrabarComprobante(int intCondicionIVA, int intTipoComprobante) {
    basConexiones::Transaccion t;
    // Descartar uses this flag to decide whether to give the number back, so a value left by an
    // earlier document must not survive.
    tomoNumero_ = false;
    if (Numerado(intTipoComprobante)) {
        GetNroComprobante(intCondicionIVA, intTipoComprobante);
        // El número se toma con la fila de parámetros bloqueada hasta el fin de la transacción: dos
        // puestos nunca graban el mismo. Las notas de crédito (fuera de cereales) no lo avanzan.
        if (AvanzaContador(intTipoComprobante)) {
            // Replaces whatever number the header held. When the type does not advance the
            // counter, the header keeps its number and tomoNumero_ stays false.
            rs_("NroComprobante") = Sistema().TomarNumero(ContadorDeLetra(rs_.Valor(QStringLiteral("Letra")).toString()));
            tomoNumero_ = true;
        }
    } else {
        rs_("comprobantetipoid") = intTipoComprobante;
        const QString contador = ContadorDeLetra(rs_.Valor(QStringLiteral("Letra")).toString());
        const qint64 nro = rs_.Valor(QStringLiteral("NroComprobante")).toLongLong();
        // El número del encabezado queda como último usado de su letra (el contador nunca retrocede).
        if (AvanzaContador(intTipoComprobante) && !contador.isEmpty())
            Ejecutar(QStringLiteral("UPDATE Parametros SET %1 = ? WHERE COALESCE(%1, 0) < ?").arg(contador), {nro, nro});
    }
    if (Opcion(QStringLiteral("InstVentasCtaCtePorRenglon"))) {
        rs_("Sucursal") = 1;
        // Done only after numbering, since Numerado and AvanzaContador compare against the screen
        // codes: a 10 would not be recognised as a 1.
        rs_("comprobantetipoid") = TipoGuardado(intTipoComprobante);
    }
    if (rs_.Valor(QStringLiteral("ClienteId")).isNull()) rs_("ClienteId") = 0;
    // The header goes first because its VentaId is read back right after and copied into each line
    // and text.
    rs_.UpdateBatch();
    const qint64 id = rs_.Valor(QStringLiteral("VentaId")).toLongLong();
    for (rsR_.MoveFirst(); !rsR_.Eof(); rsR_.MoveNext()) rsR_("VentaId") = id;
    rsR_.UpdateBatch();
    // Los textos de los renglones sin artículo, con el comprobante.
    if (!rsN_.IsNothing() && rsN_.RecordCount() > 0) {
        for (rsN_.MoveFirst(); !rsN_.Eof(); rsN_.MoveNext()) rsN_("VentaId") = id;
        rsN_.UpdateBatch();
    }
    // Runs after the lines are stored, because it needs their VentaRenglonId, and inside the same
    // transaction, so the document and its account entries are committed together.
    if (Opcion(QStringLiteral("InstVentasCtaCtePorRenglon"))) CtaCtePorRenglon();
    t.Commit();
    Releer(id);
    return id;
}

// Creates one current account entry per line instead of one per document, each with its own amount
// and due date. The caller must have the transaction open and the type already recoded.
void clsVentas::CtaCtePorRenglon() {
    const int tipo = rs_.Valor(QStringLiteral("ComprobanteTipoId")).toInt();
    basCtaCte::Filas filas;
    std::vector<qint64> renglones;
    for (rsR_.MoveFirst(); !rsR_.Eof(); rsR_.MoveNext()) {
        basCtaCte::Fila& f = filas.Agregar();
        f.clienteId = rs_.Valor(QStringLiteral("ClienteId")).toLongLong();
        f.fecha = Dia(rs_.Valor(QStringLiteral("FComprobante")));
        f.tipoComprobanteId = tipo;
        // Price times quantity: 3 units at 150 give an entry of 450, and the same 450 is its
        // opening balance.
        f.importe = ValorImporte(rsR_.Valor(QStringLiteral("Precio"))) * ValorImporte(rsR_.Valor(QStringLiteral("Cantidad")));
        // These are stored codes: 10 and 130 (screen types 1 and 7) are debits, and everything
        // else is a credit.
        f.dh = tipo == 10 || tipo == 130 ? basCtaCte::Debe : basCtaCte::Haber;
        f.gravado = Dato(Importe());
        f.alicuota = Dato(Importe());
        if (!rsR_.Valor(QStringLiteral("Fvto")).isNull()) f.fvto = Dia(rsR_.Valor(QStringLiteral("Fvto")));
        f.letra = rs_.Valor(QStringLiteral("Letra"));
        f.prefijo = rs_.Valor(QStringLiteral("Sucursal")).toLongLong();
        f.nro = rs_.Valor(QStringLiteral("NroComprobante")).toLongLong();
        f.saldo = Dato(f.importe);
        f.cancelado = 0;
        // Collected in the same order as the entries, since the loop below pairs them by position.
        renglones.push_back(rsR_.Valor(QStringLiteral("VentaRenglonId")).toLongLong());
    }
    // Cada fila lleva su renglón (Idaux), que leen los resúmenes de cuenta.
    Recordset grabadas = filas.Grabar();
    std::size_t i = 0;
    // Relies on Grabar returning the rows in the order they were added. The size check keeps the
    // index within the vector if more rows come back than lines were sent.
    for (grabadas.MoveFirst(); !grabadas.Eof() && i < renglones.size(); grabadas.MoveNext(), ++i) {
        grabadas("Cuota") = 0;
        // AnularEnTransaccion deletes the account entries by this value, so without it a voided
        // document would leave its entries behind.
        grabadas("Idaux") = renglones[i];
    }
    grabadas.UpdateBatch();
}

// Applies the document's quantities to stock with signo 1 and undoes them with -1. The UPDATE
// subtracts, so 5 units of type 1 lower stock by 5; for type 3 the sign flips and stock rises by
// 5. Undoing that type 3 flips it twice and takes the 5 out again.
void clsVentas::MoverStock(int signo) {
    const bool devuelve = DevuelveStock(rs_.Valor(QStringLiteral("ComprobanteTipoId")).toInt());
    const QString sql = QStringLiteral("Update %1 set Stock = COALESCE(Stock, 0) - ? Where articuloid = ?").arg(T(QStringLiteral("Articulos")));
    for (rsR_.MoveFirst(); !rsR_.Eof(); rsR_.MoveNext()) {
        Importe q = ValorImporte(rsR_.Valor(QStringLiteral("Cantidad")));
        if (devuelve) q = -q;
        if (signo < 0) q = -q;
        Ejecutar(sql, {Dato(q), rsR_.Valor(QStringLiteral("ArticuloId"))});
    }
}

void clsVentas::CtaCteIvaCereal() {
    const int tipo = rs_.Valor(QStringLiteral("ComprobanteTipoId")).toInt();
    const QString letra = rs_.Valor(QStringLiteral("Letra")).toString();
    const int tipoCC = TipoCtaCteCereal(tipo, letra);
    const qint64 asiento = rs_.Valor(QStringLiteral("NroAsiento")).toLongLong();
    // The rate of the first line stands for the whole document, so at least one line must exist.
    rsR_.MoveFirst();
    const QVariant alicuota = Dato(ValorImporte(rsR_.Valor(QStringLiteral("PjeIVAInscripto"))));
    const QDateTime fecha = Dia(rs_.Valor(QStringLiteral("FComprobante")));
    const Importe total = ValorImporte(rs_.Valor(QStringLiteral("montocliente")));
    const Importe gravado = ValorImporte(rs_.Valor(QStringLiteral("MontoGravado")));
    const qint64 cliente = rs_.Valor(QStringLiteral("ClienteId")).toLongLong();
    // Only documents marked ctacte get an account entry, for the full total; the IVA row further
    // down is written either way.
    if (rs_.Valor(QStringLiteral("ctacte")).toBool()) {
        basCtaCte::Filas filas;
        basCtaCte::Fila& f = filas.Agregar();
        f.clienteId = cliente;
        f.nroAsiento = asiento;
        f.fecha = fecha;
        f.tipoComprobanteId = tipoCC;
        f.importe = total;
        // The side is chosen by the document's own type, not by tipoCC: 1 and 2 are debits, the
        // rest credits.
        f.dh = tipo == 1 || tipo == 2 ? basCtaCte::Debe : basCtaCte::Haber;
        f.gravado = Dato(gravado);
        f.alicuota = alicuota;
        if (!rs_.Valor(QStringLiteral("Fvto")).isNull()) f.fvto = Dia(rs_.Valor(QStringLiteral("Fvto")));
        f.letra = letra;
        f.prefijo = rs_.Valor(QStringLiteral("Sucursal")).toLongLong();
        f.nro = rs_.Valor(QStringLiteral("NroComprobante")).toLongLong();
        f.saldo = Dato(total);
        f.cancelado = 0;
        Recordset grabada = filas.Grabar();
        for (grabada.MoveFirst(); !grabada.Eof(); grabada.MoveNext()) grabada("Cuota") = 0;
        grabada.UpdateBatch();
    }
    const qint64 cuenta = Sistema().Campos(tipo == 1 || tipo == 2 ? QStringLiteral("VentasCtaContableIVAInsc") : QStringLiteral("VentasCtaContableIVACF")).toLongLong();
    // The values are bound by position, so columns and list must change together. The document
    // date is used three times, for Fecha, DDJJ and FCarga.
    Ejecutar(QStringLiteral("Insert into %1 (CuentaContableId,Clienteid,NroAsiento,Fecha,DDJJ,TipoComprobanteId,Gravado,IVaInsc,IVAInscPje,Total,"
                            "Letra,Prefijo,Nro,FCarga) Values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                 .arg(T(QStringLiteral("IVA"))),
             {cuenta, cliente, asiento, fecha, fecha, tipoCC, Dato(gravado), Dato(ValorImporte(rs_.Valor(QStringLiteral("montoinscripto")))), alicuota,
              Dato(total), letra, rs_.Valor(QStringLiteral("Sucursal")), rs_.Valor(QStringLiteral("NroComprobante")), fecha});
}

// Second stage of saving: stock, ledger entry and, for cereals, account and IVA, all in one
// transaction. It works from rs_ and rsR_, which must already hold the stored document.
void clsVentas::GrabarMovimientos() {
    basConexiones::Transaccion t(BaseAsiento());
    MoverStock(1);
    if (ConAsiento()) {
        const qint64 asiento = AsentarSiAbierto();
        if (Opcion(QStringLiteral("InstVentasCereal"))) CtaCteIvaCereal();
        // An entry number of 0 means none was made and is stored as null. ActualizarAnulado later
        // reads that null as 0 and skips the ledger.
        Ejecutar(QStringLiteral("UPDATE %1 SET NroAsiento = ? WHERE VentaId = ?").arg(T(QStringLiteral("Ventas"))),
                 {asiento == 0 ? QVariant() : QVariant(asiento), rs_.Valor(QStringLiteral("VentaId"))});
    }
    t.Commit();
    Releer(rs_.Valor(QStringLiteral("VentaId")).toLongLong());
}

void clsVentas::GrabarCancelado() {
    // El comprobante anulado conserva su número (el contador ya lo tiene) y un asiento en cero; el
    // stock no se tocó todavía y queda como estaba.
    basConexiones::Transaccion t(BaseAsiento());
    // The entry is made while the document still has its amounts, and is set to zero only after
    // the document has been emptied, so it keeps its number.
    const qint64 asiento = ConAsiento() ? AsentarSiAbierto() : 0;
    Ejecutar(QStringLiteral("UPDATE %1 SET NroAsiento = ? WHERE VentaId = ?").arg(T(QStringLiteral("Ventas"))),
             {asiento == 0 ? QVariant() : QVariant(asiento), rs_.Valor(QStringLiteral("VentaId"))});
    // False because MoverStock(1) has not run for this document; returning stock here would add
    // units that never left.
    AnularEnTransaccion(false);
    if (asiento != 0) Ejecutar(QStringLiteral("UPDATE Asientos SET Debe = 0, Haber = 0 WHERE NroAsiento = ?"), {asiento});
    t.Commit();
    Releer(rs_.Valor(QStringLiteral("VentaId")).toLongLong());
}

// Deletes a document that was saved but not accepted. This is possible only before
// GrabarMovimientos, as neither stock nor ledger is undone here.
void clsVentas::Descartar() {
    const qint64 id = rs_.Valor(QStringLiteral("VentaId")).toLongLong();
    basConexiones::Transaccion t;
    // Texts and lines go before the header they refer to.
    Ejecutar(QStringLiteral("Delete from VentasRenglonesNombre where ventaid = ?"), {id});
    Ejecutar(QStringLiteral("Delete from VentasRenglones where ventaid = ?"), {id});
    Ejecutar(QStringLiteral("Delete from Ventas where ventaid = ?"), {id});
    // El número vuelve si nadie tomó otro después.
    if (tomoNumero_) {
        const qint64 nro = rs_.Valor(QStringLiteral("NroComprobante")).toLongLong();
        // If this document took 126 and the counter is still 126, it goes back to 125. If another
        // station has since taken 127, the condition fails, the counter stays and 126 is left
        // unused.
        Ejecutar(QStringLiteral("UPDATE Parametros SET %1 = %1 - 1 WHERE %1 = ?").arg(ContadorDeLetra(rs_.Valor(QStringLiteral("Letra")).toString())), {nro});
    }
    t.Commit();
    Sistema().AbrirRs();
}

// Empties the document but keeps its row, letter, number, type and date, so the numbering shows no
// gap. The caller opens and commits the transaction, deals with the ledger entry and calls Releer
// afterwards.
void clsVentas::AnularEnTransaccion(bool devolverStock) {
    const QVariant id = rs_.Valor(QStringLiteral("VentaId"));
    Ejecutar(QStringLiteral("Update %1 Set nombre = '',CUIT = '',Direccion = '',Localidad = '',AFIPProvinciaId = 0,AFIPResponsableId = 0,"
                            "ClienteId = 0,SeccionGastoId = 0,MontoGravado = 0,MontoExcento = 0,MontoInscripto = 0,MontoNoInscripto = 0,MontoImpuestoInt = 0, "
                            "MontoDtoRecXitem = 0,MontoDtoRecGral = 0,PjeDtoRecGral = 0,MontoCliente = 0,MontoFinal = 0,ctacte = 0,Integrado = 0 Where VentaId = ?")
                 .arg(T(QStringLiteral("Ventas"))),
             {id});
    // The quantities come from rsR_, which must still hold the original values: reloading the
    // lines after they are set to zero and before this call would return nothing to stock.
    if (devolverStock) MoverStock(-1);
    if (Opcion(QStringLiteral("InstVentasCtaCtePorRenglon")))
        for (rsR_.MoveFirst(); !rsR_.Eof(); rsR_.MoveNext())
            Ejecutar(QStringLiteral("Delete from %1 where idaux = ?").arg(T(QStringLiteral("CtaCte"))), {rsR_.Valor(QStringLiteral("VentaRenglonId"))});
    Ejecutar(QStringLiteral("Update %1 Set Cantidad = 0,Saldo = 0,Precio = 0,DtoPublico = 0,PjeDtoFac = 0,PjeIVAInscripto = 0, "
                            "PjeIVANoInscripto = 0,PjeImpuestoInt = 0 Where VentaId = ?")
                 .arg(T(QStringLiteral("VentasRenglones"))),
             {id});
}

// Voids a document whose movements were already made, which is why stock is returned here, unlike
// in GrabarCancelado. Errors go to ManejarError and the method returns nothing, so the caller gets
// no result to check.
void clsVentas::ActualizarAnulado() {
    try {
        // El comprobante vacío, su stock devuelto y su asiento en cero: todo o nada.
        const qint64 asiento = rs_.Valor(QStringLiteral("NroAsiento")).toLongLong();
        basConexiones::Transaccion t(BaseAsiento());
        AnularEnTransaccion(true);
        if (asiento != 0) Ejecutar(QStringLiteral("UPDATE Asientos SET Debe = 0, Haber = 0 WHERE NroAsiento = ?"), {asiento});
        t.Commit();
        Releer(rs_.Valor(QStringLiteral("VentaId")).toLongLong());
    } catch (...) {
        basError::ManejarError(QStringLiteral("clsVentas.ActualizarAnulado"), 0);
    }
}

// Loads an existing document as the current one. The type is compared with the stored code, so in
// the per-line account installation a screen type 1 has to be searched as 10. An error also
// returns false.
bool clsVentas::BuscarComprobante(const QString& strLetra, int intSucursal, qint64 lngNro, int inttipo) {
    try {
        Recordset cab = GetRs(QStringLiteral("Select * from ventas where ") + basConexiones::IgualSinMayusculas(QStringLiteral("Letra")) +
                                  QStringLiteral(" and sucursal = ? and nrocomprobante = ? and ComprobanteTipoId = ?"),
                              {strLetra.trimmed(), intSucursal, lngNro, inttipo}, true);
        // The result is held in a local recordset until here, so a search that finds nothing
        // leaves the current document untouched.
        if (cab.Eof()) return false;
        rs_ = cab;
        const qint64 id = rs_.Valor(QStringLiteral("VentaId")).toLongLong();
        rsR_ = GetRs(QStringLiteral("Select * from ventasrenglones where ventaId = ? ORDER BY Numero"), {id}, true);
        rsN_ = GetRs(QStringLiteral("Select * from VentasRenglonesNombre where VentaId = ?"), {id}, true);
        return true;
    } catch (...) {
        basError::ManejarError(QStringLiteral("clsVentas.BuscarComprobante"), 0);
        return false;
    }
}

// Creates an already voided document for a given number, with a zero header and a single zero
// line. The number is used as received, and the letter's counter is not advanced here.
void clsVentas::GrabarAnulado(const QString& strLetra, int intSucursal, qint64 lngNro) {
    try {
        // La fecha del comprobante anterior más cercano de la misma letra y punto de venta, de cualquier tipo.
        Recordset anterior = GetRs(QStringLiteral("SELECT FComprobante FROM Ventas WHERE ") + basConexiones::IgualSinMayusculas(QStringLiteral("Letra")) +
                                       QStringLiteral(" AND Sucursal = ? AND NroComprobante >= 1 AND NroComprobante < ? ORDER BY NroComprobante DESC") +
                                       basConexiones::Limite(1),
                                   {strLetra.trimmed(), intSucursal, lngNro});
        if (anterior.Eof()) {
            Dialogos::Mensaje(QStringLiteral("Imposible cargar el comprobate"), Dialogos::Aceptar);
            return;
        }
        const QDateTime fecha = Dia(anterior.Valor(0));   // el día, sin la hora
        // Drops the texts of whatever document was loaded before, so they do not stay attached to
        // this one.
        rsN_ = Recordset();
        {
            basConexiones::Transaccion t;
            // The condition is never true: it returns no rows, only the columns AddNew needs.
            rs_ = GetRs(QStringLiteral("select * from ventas where 1 = 0"), {}, true);
            rs_.AddNew();
            rs_("Letra") = strLetra.trimmed().toUpper();
            rs_("Sucursal") = intSucursal;
            rs_("NroComprobante") = lngNro;
            for (const char* c : {"nombre", "CUIT", "Direccion", "Localidad"}) rs_(QLatin1String(c)) = QStringLiteral("");
            for (const char* c : {"AFIPProvinciaId", "AFIPResponsableId", "ClienteId", "SeccionGastoId", "ctacte", "Integrado", "Suspendida"})
                rs_(QLatin1String(c)) = 0;
            for (const char* c : {"MontoGravado", "MontoExcento", "MontoInscripto", "MontoNoInscripto", "MontoImpuestoInt", "MontoDtoRecXitem",
                                  "MontoDtoRecGral", "PjeDtoRecGral", "MontoCliente", "MontoFinal"})
                rs_(QLatin1String(c)) = Dato(Importe());
            rs_("FComprobante") = fecha;
            rs_("FVto") = fecha;
            rs_("ComprobanteTipoId") = 1;
            // Written before the line is built, because the line takes its VentaId from this
            // header.
            rs_.UpdateBatch();
            rsR_ = GetRs(QStringLiteral("select * from ventasrenglones where 1 = 0"), {}, true);
            // The zero line is needed even though it sells nothing: CtaCteIvaCereal reads the rate
            // from the first line.
            rsR_.AddNew();
            rsR_("articuloid") = 6464;
            rsR_("Numero") = 1;
            for (const char* c : {"Cantidad", "Saldo", "Precio", "PjeDtoFac", "PjeIVAInscripto", "PjeIVANoInscripto", "PjeImpuestoInt"})
                rsR_(QLatin1String(c)) = Dato(Importe());
            rsR_("DtoPublico") = 0;
            rsR_("VentaId") = rs_.Valor(QStringLiteral("VentaId"));
            rsR_.UpdateBatch();
            t.Commit();
        }
        Releer(rs_.Valor(QStringLiteral("VentaId")).toLongLong());
        // Su asiento en cero (las cantidades en cero no mueven stock).
        GrabarMovimientos();
        Soltar();
    } catch (...) {
        basError::ManejarError(QStringLiteral("clsVentas.GrabarAnulado"), 0);
    }
}

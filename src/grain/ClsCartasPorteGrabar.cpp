// ClsCartasPorte: la grabación de la carta con su calidad y los movimientos de las cuentas de kilos
// y de productores, y lo que sigue al commit (contadores, unidad de almacenamiento, kilos del
// contrato, adelantos al transportista).
#include "grain/ClsCartasPorte.h"
#include "grain/basCartasPorte.h"
#include "grain/clsCtaCteKg.h"
#include "grain/clsCtaCteProductor.h"
#include "core/base/CursorEspera.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Importe.h"
#include "core/base/basError.h"
#include "core/datos/RecordsetDatos.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"

using basConexiones::GetRsT;

namespace {

const QString RutinaGrabar = QStringLiteral("clsCartasPorte | .Grabar");

// Null and blank text are empty, but a number 0 is not. Several checks below depend on this
// difference between "no value" and "zero".
bool VacioCP(const QVariant& v) { return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()); }
// Here the difference is lost on purpose of the comparison: null, blank and 0 all give 0, so a
// test against 0 means "none assigned".
qint64 EnteroCP(const QVariant& v) { return VacioCP(v) ? 0 : v.toLongLong(); }
Importe KilosCP(const QVariant& v) { return VacioCP(v) ? Importe() : Importe::Desde(v); }
QVariant ValorKg(const Importe& i) { return QVariant::fromValue(i); }

// Card types that cannot be saved without a producer, unless the card is a transfer copy;
// ControlarCarta applies this to new and edited cards alike.
bool ConProductorCP(int tipo) { return tipo == 1 || tipo == 2 || tipo == basCartasPorte::CPProductorFueraDeLibros; }

} // namespace

// Builds a separate data object instead of sharing the pointer, so later edits to the original do
// not reach the copy. A recordset with nothing in it gives an empty one.
Recordset ClsCartasPorte::CopiaFila(const Recordset& r) {
    return r.IsNothing() ? Recordset() : Recordset(std::make_shared<Recordset::Datos>(*r.datos()));
}

// Saves the loaded card in one transaction: ControlarCarta checks and completes the row,
// GrabarFila writes it, and then the quality rows and the kilo and producer movements follow with
// its id. A failure up to the commit restores the rows in memory and the new-card flag, so the
// user can correct and save again. The steps after the commit run apart, and an error there does
// not undo the card.
bool ClsCartasPorte::grabar() {
    try {
        if (rs_.IsNothing() || rs_.RecordCount() == 0 || rs_.Eof() || rs_.Bof())
            throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("No hay una carta de porte cargada para grabar."));
        CursorEspera espera;
        const bool alta = mblnAlta;
        const int tipo = int(EnteroCP(rs_.Valor(QStringLiteral("TipoCartaPorte"))));

        // La única pregunta de la grabación, antes de abrir la transacción (el candado de escritura
        // no espera al usuario). Una carta de salida nueva pierde su productor al controlarse.
        bool kilosOrigen = false;
        // The answer decides which kilos GrabarProductorCarta puts in Debe: the net loading weight
        // if yes, the applied kilos otherwise. Without a producer there is no movement to affect,
        // so nothing is asked.
        if (Opcion(QStringLiteral("InstKilosOrigen")) && tipo == basCartasPorte::CPProductorFueraDeLibros &&
            EnteroCP(rs_.Valor(QStringLiteral("ProductorId"))) != 0)
            kilosOrigen = Dialogos::Mensaje(QStringLiteral("Aplica kilos de origen?"), Dialogos::SiNo + Dialogos::Pregunta) == Dialogos::RespSi;

        // Taken before ControlarCarta because it changes the row itself, filling in dates, harvest
        // and parties. They must be real copies; a shared one would change along with the row and
        // restore nothing.
        const Recordset filaAntes = CopiaFila(rs_), calidadAntes = CopiaFila(rsCalidad_);
        qint64 id = 0;
        try {
            basConexiones::Transaccion t;
            ControlarCarta(alta);
            const QVariant aplicados = rs_.Valor(QStringLiteral("Kgnetosaplic"));
            // The balance is set equal to the applied kilos on every save that has them; when they
            // are empty, the balance keeps its value.
            if (!VacioCP(aplicados)) rs_.Fields(QStringLiteral("SaldoKgAplic")).SetValue(aplicados);

            GrabarFila();
            // Read after GrabarFila because the quality rows and the movements all need the id of
            // the saved row.
            id = rs_.Valor(QStringLiteral("CartaPorteId")).toLongLong();

            if (!rsCalidad_.IsNothing()) {
                // Rows of a new card do not carry its id yet. It is set only where it differs, so
                // rows already right are not touched and HayCambios can avoid a needless write.
                for (rsCalidad_.MoveFirst(); !rsCalidad_.Eof(); rsCalidad_.MoveNext())
                    if (rsCalidad_.Valor(QStringLiteral("CartaPorteId")).toLongLong() != id)
                        rsCalidad_.Fields(QStringLiteral("CartaPorteId")).SetValue(id);
                if (rsCalidad_.HayCambios()) rsCalidad_.UpdateBatch();
            }
            // Both calls stay inside the transaction: an error in either, such as a partitioned
            // card, also undoes the row and the quality already written.
            GrabarKilosCarta(alta, id);
            GrabarProductorCarta(alta, id, kilosOrigen);
            t.Commit();
        } catch (...) {
            // Nada quedó grabado: la carta vuelve a estar como antes de grabar (nueva si lo era).
            rs_ = filaAntes;
            rsCalidad_ = calidadAntes;
            mblnAlta = alta;
            throw;
        }

        // Después del commit, cada paso en su propia transacción: una falla deja la carta grabada.
        if (alta) SubirContadores();
        // A new card gets a movement with unit 0. An edited card has its existing movement set
        // back to unit 0, and if it has none, none is created.
        if (Opcion(QStringLiteral("InstUnidadAlmacenaje"))) {
            basConexiones::Transaccion t;
            if (alta)
                basConexiones::Ejecutar(QStringLiteral("INSERT INTO UAMovimientos (UnidadAlmacenamientoId, CartaPorteId) VALUES (0, ?)"), {id});
            else if (GetRsT(QStringLiteral("SELECT CartaPorteId FROM UAMovimientos WHERE CartaPorteId = ?"), {id}).RecordCount() > 0)
                basConexiones::Ejecutar(QStringLiteral("UPDATE UAMovimientos SET UnidadAlmacenamientoId = 0, CartaPorteId = ? WHERE CartaPorteId = ?"),
                                        {id, id});
            t.Commit();
        }
        // From here on, saving the same object again takes the path of an edited card.
        mblnAlta = false;
        const qint64 contrato = EnteroCP(rs_.Valor(QStringLiteral("ContratoId")));
        // An empty contract skips the update, but a stored 0 is not empty and does go through.
        if (!VacioCP(rs_.Valor(QStringLiteral("ContratoId")))) clsCtaCteKg().ActualizarKilos(contrato);

        if (Opcion(QStringLiteral("InstTransportistaAdelantos"))) {
            // An advance is recorded only if it has an amount and is not flagged as paid, which
            // keeps a later save from repeating one already flagged.
            if (!KilosCP(rs_.Valor(QStringLiteral("AdelantoPesos"))).EsCero() && !rs_.Valor(QStringLiteral("PagoPesos")).toBool())
                grabarAdelantoCaja();
            if (!KilosCP(rs_.Valor(QStringLiteral("adelantolitros"))).EsCero() && !rs_.Valor(QStringLiteral("PagoLitros")).toBool()) {
                // Without a fuel supplier the user gets a warning and no voucher, but the card is
                // already saved and the method still returns true.
                if (EnteroCP(rs_.Valor(QStringLiteral("ProveedorId"))) != 0) grabarAdelantolitros();
                else Dialogos::Mensaje(QStringLiteral("Debe seleccionar el proveedor de combustible para realzar el vale"), Dialogos::Exclamacion);
            }
        }
        return true;
    }
    ERP_RELANZAR(RutinaGrabar)
}

// Checks the row and also fills in missing values, so it has to run before GrabarFila. New cards
// and edited cards follow separate sets of rules; the first rule broken throws a business error
// and grabar undoes everything.
void ClsCartasPorte::ControlarCarta(bool alta) {
    const auto valor = [&](const char* c) { return rs_.Valor(QLatin1String(c)); };
    const auto poner = [&](const char* c, const QVariant& v) { rs_.Fields(QLatin1String(c)).SetValue(v); };
    const int tipo = int(EnteroCP(valor("TipoCartaPorte")));
    const bool adelantos = Opcion(QStringLiteral("InstTransportistaAdelantos"));
    const qint64 productor = EnteroCP(valor("ProductorId"));

    if (alta) {
        // With this option, the two RemitoX types may repeat a number. For the rest, type, number
        // and prefix together must be unique, and an empty number or prefix is looked up as 0.
        const bool libre = Opcion(QStringLiteral("InstRemitosNumeroLibre")) &&
                           (tipo == basCartasPorte::RemitoXSalida || tipo == basCartasPorte::RemitoXEntrada);
        if (!libre && GetRsT(QStringLiteral("SELECT CartaPorteId FROM CartasPorte WHERE TipoCartaPorte = ? AND Nro = ? AND Prefijo = ?"),
                             {tipo, EnteroCP(valor("Nro")), EnteroCP(valor("Prefijo"))})
                              .RecordCount() > 0)
            throw ErrorErp::Negocio(basError::Mensajes(30), QStringLiteral("NroCartaPorte"));
        // Los controles del formulario, solo en las cartas de porte (una clase dada, menor que 7).
        if (VacioCP(valor("TipoCartaPorte")) || !basCartasPorte::EsCartaPorte(tipo)) return;

        // With the advances option, a missing expiry takes the issue date and so passes the next
        // check; without it, the expiry is required.
        if (VacioCP(valor("Fvto"))) {
            if (!adelantos)
                throw ErrorErp::Negocio(QStringLiteral("Debe ingresar la fecha de Vencimiento de la carta de porte"), QStringLiteral("Fecha Vencimiento"));
            poner("Fvto", valor("FEmision"));
        }
        const QDate vto = valor("Fvto").toDate(), emision = valor("FEmision").toDate();
        // The comparison is with the issue date, not with today. A card issued on 10 March may
        // expire that same day, but not on 9 March.
        if (vto.isValid() && emision.isValid() && vto < emision)
            throw ErrorErp::Negocio(QStringLiteral("El formulario esta vencido"), QStringLiteral("Formulario Vencido"));
        if (VacioCP(valor("CEE")))
            throw ErrorErp::Negocio(QStringLiteral("Debe ingresar el CEE de la carta de porte"), QStringLiteral("CEE"));
        if (VacioCP(valor("Cosecha"))) poner("Cosecha", Sistema().Campos(QStringLiteral("cosecha")));
        if (VacioCP(valor("CtaOrden1Id")) || VacioCP(valor("CtaOrden2Id"))) {
            // La parte "sin intermediario" (cuenta 0), cuando la hay.
            Recordset sin = GetRsT(QStringLiteral("SELECT ClienteId FROM Clientes WHERE NroCtaCte = ? ORDER BY ClienteId"),
                                   {basCartasPorte::CuentaSinIntermediario});
            // Only empty parties are filled, so one already chosen is respected. If several
            // clients have that account, the lowest id is used; if there is none, the parties stay
            // empty and no error is raised.
            if (sin.RecordCount() > 0) {
                if (VacioCP(valor("CtaOrden1Id"))) poner("CtaOrden1Id", sin.Valor(0));
                if (VacioCP(valor("CtaOrden2Id"))) poner("CtaOrden2Id", sin.Valor(0));
            }
        }
        // The length is measured without surrounding spaces. With the advances option it is enough
        // that the CEE is not empty.
        if (!adelantos && valor("CEE").toString().trimmed().size() != 14)
            throw ErrorErp::Negocio(QStringLiteral("El CEE de la carta de porte debe tener 14 digitos"), QStringLiteral("CEE"));
        // The producer is cleared in the row, so GrabarProductorCarta, which reads it again, finds
        // none and writes no movement.
        if (tipo == basCartasPorte::CPSalida) poner("ProductorId", QVariant());
        if (ConProductorCP(tipo) && productor == 0 && !copiaTransferencia_)
            throw ErrorErp::Negocio(QStringLiteral("Falta asignar un productor"), QStringLiteral("Falta Productor"));
        // The advances option also lifts the need for a freight rate and a distance.
        if (!adelantos) {
            if (KilosCP(valor("Tarifa")).EsCero())
                throw ErrorErp::Negocio(QStringLiteral("Falta asignar la tarifa del flete"), QStringLiteral("Falta Tarifa"));
            if (EnteroCP(valor("KMRecorrer")) == 0)
                throw ErrorErp::Negocio(QStringLiteral("Falta asignar los kilometros a recorrer"), QStringLiteral("Falta Kilometros"));
        }
        return;
    }

    // Carta modificada. La parte de los anulados solo cuenta si existe.
    Recordset anulados = GetRsT(QStringLiteral("SELECT ClienteId FROM Clientes WHERE NroCtaCte = ? ORDER BY ClienteId"),
                                {basCartasPorte::CuentaAnulados});
    const bool hayAnulados = anulados.RecordCount() > 0;
    const qint64 anulado = hayAnulados ? anulados.Valor(0).toLongLong() : 0;
    // The check on `hayAnulados` matters: without that client `anulado` is 0, and a card with an
    // empty sender, also read as 0, would be refused by mistake.
    if (hayAnulados && EnteroCP(valor("CertificadoDepositoId")) != 0 && EnteroCP(valor("RemitenteId")) == anulado)
        throw ErrorErp::Negocio(QStringLiteral("No se puede anula la cartaporte porque ya fomrma parte de un C1116A"),
                                QStringLiteral("Imposible Anular"));
    if (ConProductorCP(tipo) && productor == 0 && !copiaTransferencia_)
        throw ErrorErp::Negocio(QStringLiteral("Falta asignar un productor"), QStringLiteral("Falta Productor"));
    // An edited outgoing card may carry no producer or the client of the annulled cards; any other
    // is refused. A new one has it cleared instead.
    if (tipo == basCartasPorte::CPSalida && productor != 0 && productor != anulado)
        throw ErrorErp::Negocio(QStringLiteral("No se puede asignar un productor a una carta de porte de salida"),
                                QStringLiteral("Carta Porte Emitida"));
    // Sin contrato no hay cereal con que comparar.
    if (!VacioCP(valor("ContratoId"))) {
        Recordset c = GetRsT(QStringLiteral("SELECT ONCCAEspecieId FROM Contratos WHERE ContratoId = ?"), {EnteroCP(valor("ContratoId"))});
        // A contract that is not found is not an error here; the cereal is compared only when its
        // row exists.
        if (c.RecordCount() > 0 && EnteroCP(c.Valor(0)) != EnteroCP(valor("ONCCAEspecieId")))
            throw ErrorErp::Negocio(QStringLiteral("El cereal de la carta de porte no coincide con el cereal del contrato asignado"),
                                    QStringLiteral("Modificaición cereal"));
    }
}

// Keeps the card's movement in the kilo account in step with the card: a new card adds one, an
// edited card updates the one it has or adds it if missing.
void ClsCartasPorte::GrabarKilosCarta(bool alta, qint64 id) {
    // Los kilos aplicados o, sin ellos, los netos de la carga; sin ninguno no hay movimiento.
    QVariant kilos = rs_.Valor(QStringLiteral("Kgnetosaplic"));
    // Applied kilos of 0 are not empty, so they are kept as 0 and do not fall back to the loading
    // weight.
    if (VacioCP(kilos)) kilos = rs_.Valor(QStringLiteral("PesoNetoCarga"));
    // On an edited card this return leaves any earlier movement as it was.
    if (VacioCP(kilos)) return;
    const clsCtaCteKg::Entrega e{EnteroCP(rs_.Valor(QStringLiteral("ContratoId"))),
                                 rs_.Fields(QStringLiteral("FEmision")).toDate(),
                                 EnteroCP(rs_.Valor(QStringLiteral("Prefijo"))),
                                 EnteroCP(rs_.Valor(QStringLiteral("Nro"))),
                                 Importe::Desde(kilos),
                                 id};
    if (alta) {
        clsCtaCteKg().GrabarEntrega(e);
        return;
    }
    Recordset kg = GetRsT(QStringLiteral("SELECT * FROM CtaCteKg WHERE CartaPorteId = ?"), {id});
    // With several rows for one card there is no way to tell which should take the new kilos, so
    // the edit is refused and the whole save is undone.
    if (kg.RecordCount() > 1)
        throw ErrorErp::Negocio(QStringLiteral("La carta de porte esta particionada, imposible modificar"), QStringLiteral("Carta de Porte"));
    if (kg.RecordCount() == 0) {
        clsCtaCteKg().GrabarEntrega(e);
        return;
    }
    // Taken from the row and not from `e`, where an empty contract has already become 0; this way
    // it stays empty in the movement.
    kg.Fields(QStringLiteral("ContratoId")).SetValue(rs_.Valor(QStringLiteral("ContratoId")));
    kg.Fields(QStringLiteral("FMovimiento")).SetValue(rs_.Valor(QStringLiteral("FEmision")));
    kg.Fields(QStringLiteral("Debe")).SetValue(ValorKg(e.kilos));
    kg.Fields(QStringLiteral("Prefijo")).SetValue(e.prefijo);
    kg.Fields(QStringLiteral("Nro")).SetValue(e.nro);
    kg.UpdateBatch();
}

// Brings the producer's movement, and with the option the subaccount too, in line with the saved
// card. No producer or zero applied kilos means no movement, so on an edited card the existing one
// is deleted; otherwise it is updated or created.
void ClsCartasPorte::GrabarProductorCarta(bool alta, qint64 id, bool kilosOrigen) {
    const auto valor = [&](const char* c) { return rs_.Valor(QLatin1String(c)); };
    const qint64 productor = EnteroCP(valor("ProductorId"));
    const bool subCuenta = Opcion(QStringLiteral("InstCartaPorteReemplazo"));
    // These conditions identify the card's own movement. Rows with a value in NroSec are left out
    // and are not changed here.
    const QString sqlProductor = QStringLiteral("SELECT * FROM CtaCteProductores WHERE TipoMovimientoId = 1 AND NroSec IS NULL AND IdTablaOrigen = ?");
    const QString dondeSubCuenta = QStringLiteral(" FROM CtaCteSubCta WHERE TipoMovimientoId = 1 AND IdTablaOrigen = ?");

    if (productor == 0) {
        // Sin productor: el movimiento que tenía se borra.
        Recordset p = GetRsT(sqlProductor, {id});
        if (p.RecordCount() > 0) {
            p.MoveFirst();
            p.Delete();
            p.UpdateBatch();
        }
        if (subCuenta) basConexiones::Ejecutar(QStringLiteral("DELETE") + dondeSubCuenta, {id});
        return;
    }

    const int tipo = int(EnteroCP(valor("TipoCartaPorte")));
    const QVariant aplicados = valor("Kgnetosaplic");
    const Importe kgAplicados = KilosCP(aplicados);
    const bool signo = tipo == basCartasPorte::RemitoXSalida;
    // For a RemitoXSalida the weights go in with the opposite sign: 30000 gross, 10000 tare and
    // 20000 net are stored as -30000, -10000 and -20000.
    const auto conSigno = [&](const Importe& i) { return signo ? -i : i; };
    const Importe bruto = conSigno(KilosCP(valor("PesoBrutoDescarga"))), tara = conSigno(KilosCP(valor("PesoTaraDescarga"))),
                  neto = conSigno(KilosCP(valor("PesoNetoDescarga"))), mermas = conSigno(KilosCP(valor("TotalMermas")));
    Importe debe = conSigno(kilosOrigen ? KilosCP(valor("PesoNetoCarga")) : kgAplicados);
    // With the option on and species 3, a new movement is created with a Debe of zero, while the
    // weights are still stored.
    const bool sinDebe = Opcion(QStringLiteral("InstProductorSinDebeEspecie3")) && EnteroCP(valor("ONCCAEspecieId")) == 3;
    const QDate fecha = rs_.Fields(QStringLiteral("FEmision")).toDate();
    const qint64 prefijo = EnteroCP(valor("Prefijo")), nro = EnteroCP(valor("Nro"));
    const clsCtaCteProductor::Movimiento m{productor, prefijo, nro, fecha, bruto, tara, neto, mermas, sinDebe ? Importe() : debe, id};
    // The subaccount takes the applied kilos as they are, without the change of sign and
    // regardless of the answer about origin kilos.
    const clsCtaCteProductor::MovimientoSubCuenta s{productor, prefijo, nro, fecha, kgAplicados, id};

    if (alta) {
        // The test is on the applied kilos, even when Debe will use the loading weight: without
        // applied kilos a new card creates no movement.
        if (kgAplicados.EsCero()) return;
        clsCtaCteProductor p;
        p.GrabarMovimiento(m);
        if (subCuenta) p.GrabarSubCuenta(s);
        return;
    }

    Recordset r = GetRsT(sqlProductor, {id});
    // Three outcomes for an edited card: no movement and some kilos creates it, a movement and
    // zero kilos deletes it, and a movement with kilos is updated in place.
    if (r.RecordCount() == 0) {
        if (!kgAplicados.EsCero()) clsCtaCteProductor().GrabarMovimiento(m);
    } else if (kgAplicados.EsCero()) {
        r.MoveFirst();
        r.Delete();
        r.UpdateBatch();
    } else {
        r.Fields(QStringLiteral("Clienteid")).SetValue(productor);
        r.Fields(QStringLiteral("Fecha")).SetValue(valor("FEmision"));
        r.Fields(QStringLiteral("Bruto")).SetValue(ValorKg(bruto));
        r.Fields(QStringLiteral("Tara")).SetValue(ValorKg(tara));
        r.Fields(QStringLiteral("Neto")).SetValue(ValorKg(neto));
        r.Fields(QStringLiteral("Mermas")).SetValue(ValorKg(mermas));
        // Unlike the creation, which stores zero, an update in this case leaves the Debe that the
        // movement already had.
        if (!sinDebe) r.Fields(QStringLiteral("Debe")).SetValue(ValorKg(debe));
        r.Fields(QStringLiteral("Prefijo")).SetValue(prefijo);
        r.Fields(QStringLiteral("Nro")).SetValue(nro);
        r.UpdateBatch();
    }
    if (!subCuenta) return;
    // La subcuenta propia (la tabla no tiene clave: se cambia por su carta).
    const bool hay = GetRsT(QStringLiteral("SELECT IdTablaOrigen") + dondeSubCuenta, {id}).RecordCount() > 0;
    if (!hay) {
        if (!kgAplicados.EsCero()) clsCtaCteProductor().GrabarSubCuenta(s);
    } else if (kgAplicados.EsCero()) {
        basConexiones::Ejecutar(QStringLiteral("DELETE") + dondeSubCuenta, {id});
    } else {
        basConexiones::Ejecutar(QStringLiteral("UPDATE CtaCteSubCta SET Clienteid = ?, Fecha = ?, Debe = ?, Prefijo = ?, Nro = ? "
                                               "WHERE TipoMovimientoId = 1 AND IdTablaOrigen = ?"),
                                {productor, valor("FEmision"), ValorKg(kgAplicados), prefijo, nro, id});
    }
}

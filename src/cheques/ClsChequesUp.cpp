// El mantenimiento de un cheque de la cartera: grabar con el renglón de su comprobante, el cambio de
// estado, la grilla de cheques recientes y las búsquedas.
#include "cheques/ClsChequesUp.h"
#include "ledger/basLibros.h"
#include "cheques/ClsCheques.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/CursorEspera.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "platform/Grilla.h"
#include "reports/clsReportServer.h"
#include <QLineEdit>

using namespace basConexiones;

namespace {

// The long limit applies just to the lookup, through DiasBusqueda; the grid stays with the short
// one.
constexpr int DiasBusquedaCorta = 365, DiasBusquedaLarga = 1000;

// Hoy a las 0 horas, para comparar vencimientos.
QVariant HoyChequesUp() { return QDateTime(Entorno::Ahora().date(), QTime(0, 0)); }

// "vencido hace menos de n días" (los que vencen más adelante también).
QString VencidoHaceMenosDe() { return DiasEntre(QStringLiteral("fvto"), QStringLiteral("?")) + QStringLiteral(" < ?"); }

// A null becomes empty text, so the voucher descriptions can be put together without checking each
// column.
QString TextoRecorrido(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// "parte - tipo prefijo - número"
QString Comprobante(const QString& parte, const QVariant& tipo, const QVariant& prefijo, const QVariant& nro) {
    // With part "Norte", type "REC", prefix 1 and number 45 it gives "Norte - REC 1 - 45". Missing
    // data leaves its place blank but the separators remain, so the result is not an empty string
    // even when there is no voucher.
    return parte + QStringLiteral(" - ") + TextoRecorrido(tipo) + QStringLiteral(" ") + TextoRecorrido(prefijo) + QStringLiteral(" - ") +
           TextoRecorrido(nro);
}

// qobject_cast returns null both for a null pointer and for a widget that is not a QLineEdit, so
// in either case nothing is written. Find depends on this when it passes null boxes.
void EscribirCuadro(QWidget* w, const QString& texto) {
    if (auto* t = qobject_cast<QLineEdit*>(w)) t->setText(texto);
}

} // namespace

// Built on the first call and kept for the rest of the process, so the returned reference stays
// valid. sqlBusqueda is empty because FindRecorrido writes its own query with parameters. The
// search titles and fields go by position, six of each in the order of that SELECT, and the grid
// titles follow the columns of Cargar_Grilla: changing one means changing the other.
const DefinicionMantenimiento& ClsChequesUp::Definicion() {
    static const DefinicionMantenimiento d{
        .modulo = QStringLiteral("clsChequesUp"),
        .tabla = QStringLiteral("carteracheques"),
        .clave = QStringLiteral("CarteraChequeId"),
        .sqlBusqueda = QString(),
        .tituloBusqueda = QStringLiteral("carteracheques"),
        .titulosBusqueda = QStringLiteral("ID#,Nrocheque,Fvto,Importe,Estado,CuitLibrador"),
        .camposBusqueda = QStringLiteral("carterachequeid,nrocheque,fvto,importe,nombre,CuitLibrador"),
        // Los de Cargar_Grilla: la clave es el código del cheque en la solapa de datos.
        .titulosGrilla = {QStringLiteral("Código"), QStringLiteral("Banco"), QStringLiteral("Nro. Cheque"), QStringLiteral("Importe"),
                          QStringLiteral("Vencimiento"), QStringLiteral("Est.")},
        .objeto = QStringLiteral("FrmChequesUp"),
        .titulo = QStringLiteral("Modicar Cheques"),
        .nombreClase = QStringLiteral("CarteraCheques"),
    };
    return d;
}

ClsChequesUp::ClsChequesUp() : clsRegistro(Definicion()) {}

// Days a cheque may be past due and still appear in the lookup of FindRecorrido.
int ClsChequesUp::DiasBusqueda() { return Opcion(QStringLiteral("optLongChequeLookup")) ? DiasBusquedaLarga : DiasBusquedaCorta; }

// Saves the cheque and carries the change over to the detail line of the voucher that registered
// it. The order matters: check the dates, read the stored number, save the row and then update the
// line, with the writes inside one transaction.
bool ClsChequesUp::grabar() {
    CursorEspera reloj;
    try {
        // Un cheque no vence antes de emitirse: la fila no se graba y el foco va al vencimiento.
        const auto fecha = [this](const char* campo) {
            // The field may hold a date with time or a plain date; both are reduced to the day. A
            // null gives an invalid QDate.
            const QVariant v = Campos(QLatin1String(campo));
            return v.isNull() ? QDate() : v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
        };
        // Checked before opening the transaction, so a rejected cheque leaves nothing to undo. The
        // second argument names the field at fault.
        if (ClsCheques::VenceAntesDeEmitirse(fecha("FCheque"), fecha("FVto")))
            throw ErrorErp::Negocio(ClsCheques::VencimientoAntesDeEmision, QStringLiteral("FVto"));
        // Covers the cheque and its detail line, so that neither is left with a number or date the
        // other does not have.
        Transaccion t;
        const QVariant id = Campos(QStringLiteral("CarteraChequeId"));
        const QVariant movCaja = Campos(QStringLiteral("movcajaid"));
        // El número con que el comprobante registró el cheque es el que tiene guardado ahora.
        QVariant nroAnterior;
        // Has to be read before GrabarFila, which overwrites it. If the cheque is stored as 100
        // and the user changes it to 105, the voucher line still says 100 and searching for 105
        // would not find it. For a new cheque the value stays null and the voucher is not touched.
        if (!id.isNull() && !EsAlta()) {
            Recordset r = GetRsT(QStringLiteral("SELECT NroCheque FROM CarteraCheques WHERE CarteraChequeId = ?"), {id});
            if (r.RecordCount() > 0) nroAnterior = r.Valor(0);
        }
        GrabarFila();
        // Three things are needed to look for the line: a voucher, one whose id is not 0, and a
        // previously stored number.
        if (!movCaja.isNull() && movCaja.toLongLong() != 0 && !nroAnterior.isNull()) {
            // If the voucher has several lines with the same number, just the one with the lowest
            // MovCajaDetalleId is taken, so the same line is chosen each time.
            Recordset renglon = GetRsT(QStringLiteral("SELECT MovCajaDetalleId FROM MovCajaDetalle WHERE MovCajaId = ? AND NroCheque = ? "
                                                      "ORDER BY MovCajaDetalleId") + Limite(1),
                                       {movCaja, nroAnterior});
            if (renglon.RecordCount() > 0) {
                const QVariant detalle = renglon.Valor(0);
                const QVariant cuenta = Campos(QStringLiteral("CuentaContableId"));
                // With a ledger account, the line also takes the account and the amount, which
                // goes to Haber. Without one, the line keeps its own account and amount, and just
                // the due date and the number change.
                if (!cuenta.isNull() && cuenta.toLongLong() != 0)
                    Ejecutar(QStringLiteral("UPDATE MovCajaDetalle SET FVto = ?, NroCheque = ?, CuentaContableId = ?, Haber = ? "
                                            "WHERE MovCajaDetalleId = ?"),
                             {Campos(QStringLiteral("FVto")), Campos(QStringLiteral("NroCheque")), cuenta, Campos(QStringLiteral("Importe")),
                              detalle});
                else
                    Ejecutar(QStringLiteral("UPDATE MovCajaDetalle SET FVto = ?, NroCheque = ? WHERE MovCajaDetalleId = ?"),
                             {Campos(QStringLiteral("FVto")), Campos(QStringLiteral("NroCheque")), detalle});
            }
        }
        // Reached when both writes have gone through; an exception before this point leaves
        // without committing.
        t.Commit();
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsChequesUp | .Grabar"))
}

// Changes the state directly in the table, without going through the loaded record or the voucher
// line. It has no try of its own, so a database error reaches the caller as it is. It returns
// false when no row has that id.
bool ClsChequesUp::ActualizarEstado(qint64 chequeid, int estado) {
    // Declared outside the block because the result is examined after the transaction has ended.
    qint64 filas = 0;
    {
        // The inner block closes the transaction before any message appears, so the row does not
        // stay locked while the dialog waits for the user.
        Transaccion t;
        filas = Ejecutar(QStringLiteral("UPDATE CarteraCheques SET CarteraChequeEstadoId = ? WHERE CarteraChequeId = ?"), {estado, chequeid});
        t.Commit();
    }
    // No affected rows is taken to mean that the cheque does not exist.
    if (filas == 0) {
        Dialogos::Mensaje(QStringLiteral("No se encontró el cheque"), Dialogos::Exclamacion);
        return false;
    }
    Dialogos::Mensaje(QStringLiteral("Estado Actualizado"), Dialogos::Informacion);
    return true;
}

// State 0 loads cheques in any state. The state and the recordset are kept in members, so they
// outlast the call.
void ClsChequesUp::Cargar_Grilla(Grilla& fgrGrilla, int intEstado) {
    try {
        estadoGrilla_ = intEstado;
        // The six columns must keep the order of titulosGrilla in Definicion, with the cheque id
        // first, since that is the grid's key.
        QString sql = QStringLiteral("SELECT carterachequeid, bancoid, nrocheque, importe, fvto, carterachequeestadoid AS e FROM CarteraCheques "
                                     "WHERE ") +
                      VencidoHaceMenosDe();
        // Today goes first and the limit second, as in VencidoHaceMenosDe. A cheque that fell due
        // 100 days ago gives 100 and is listed; one due in 30 days gives -30 and is listed too;
        // one that fell due 400 days ago is not.
        QVariantList valores{HoyChequesUp(), DiasBusquedaCorta};
        if (intEstado != 0) {
            sql += QStringLiteral(" AND carterachequeestadoid = ?");
            valores << intEstado;
        }
        // By bank and, within the bank, by cheque id; the numbers are positions in the SELECT.
        sql += QStringLiteral(" ORDER BY 2, 1");
        rsAux_ = GetRs(sql, valores);
        CargarGrillaRegistro(fgrGrilla, rsAux_);
        // Column 5 is the sixth, the state; the check avoids setting the width of a column the
        // grid does not have.
        if (fgrGrilla.Cols() > 5) fgrGrilla.SetColWidth(5, 300);
    }
    ERP_RELANZAR(QStringLiteral("clsChequesUp | .Cargar_Grilla"))
}

// The same lookup without boxes for the cheque's route: the null pointers make FindRecorrido write
// nothing but the search result.
void ClsChequesUp::Find(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar, const QVariant&) {
    FindRecorrido(Txt1, Txt2, strBuscar, nullptr, nullptr, nullptr);
}

// Runs the lookup and then describes the chosen cheque in the three extra boxes: the voucher it
// came in with, the one it left with, and its bank.
void ClsChequesUp::FindRecorrido(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar, QWidget* ingreso, QWidget* egreso,
                                 QWidget* banco) {
    try {
        // The order of the columns has to match titulosBusqueda and camposBusqueda in Definicion.
        // The LEFT JOIN keeps cheques whose state has no row in CarteraChequesEstados.
        const QString sql = QStringLiteral("SELECT carteracheques.carterachequeid, nrocheque, fvto, importe, carterachequesestados.nombre, "
                                           "CuitLibrador FROM CarteraCheques LEFT JOIN CarteraChequesEstados ON "
                                           "carteracheques.carterachequeestadoid = carterachequesestados.carterachequeestadoid WHERE ") +
                            VencidoHaceMenosDe() + QStringLiteral(" ORDER BY 2");
        AbrirBusqueda(sql, {HoyChequesUp(), DiasBusqueda()}, Txt1, Txt2, strBuscar);
        // The chosen id comes back as text in the first box. If it is empty there is nothing to
        // look up, and the three boxes keep what they had.
        const QString id = basUsuarios::LeerDestino(Txt1).trimmed();
        if (id.isEmpty()) return;
        const Recorrido r = LeerRecorrido(id.toLongLong());
        EscribirCuadro(ingreso, r.ingreso);
        EscribirCuadro(egreso, r.egreso);
        EscribirCuadro(banco, r.banco);
    }
    ERP_RELANZAR(QStringLiteral("clsChequesUp | .Find"))
}

// Returns the texts of one cheque, read in a single query. In the aliases, c and d are the entry
// voucher and its client, and e and f those of the exit. All the joins are LEFT, so a cheque still
// in the portfolio or without a bank also gives its row.
ClsChequesUp::Recorrido ClsChequesUp::LeerRecorrido(qint64 chequeId) {
    Recorrido r;
    Recordset rs = GetRs(
        QStringLiteral("SELECT b.nombre AS banco, d.nombre AS ingreso, f.nombre AS egreso, c.encabezado AS encab_ing, e.encabezado AS encab_egr, "
                       "g.nombre AS tip_ing, c.prefijo AS pre_ing, c.nro AS num_ing, h.nombre AS tip_egr, e.prefijo AS pre_egr, "
                       "e.nro AS num_egr, b.bancoid, c.tipocomprobanteid AS tipoe, e.tipocomprobanteid AS tipos "
                       "FROM CarteraCheques a LEFT JOIN Bancos b ON a.bancoid = b.bancoid "
                       "LEFT JOIN MovCaja c ON a.movcajaid = c.movcajaid LEFT JOIN Clientes d ON c.clienteid = d.clienteid "
                       "LEFT JOIN MovCaja e ON a.movcajaidegreso = e.movcajaid LEFT JOIN Clientes f ON e.clienteid = f.clienteid "
                       "LEFT JOIN TiposComprobantes g ON c.tipocomprobanteid = g.tipocomprobanteid "
                       "LEFT JOIN TiposComprobantes h ON e.tipocomprobanteid = h.tipocomprobanteid WHERE a.carterachequeid = ?"),
        {chequeId});
    // A cheque that does not exist gives a Recorrido with nothing filled in.
    if (rs.RecordCount() == 0) return r;
    auto v = [&](const char* c) { return rs.Valor(QString::fromLatin1(c)); };
    // Falls back to the second column when the first is null or blank, for vouchers with no client
    // name.
    auto parte = [&](const char* nombre, const char* encabezado) {
        const QString n = TextoRecorrido(v(nombre));
        return n.isEmpty() ? TextoRecorrido(v(encabezado)) : n;
    };
    r.banco = TextoRecorrido(v("banco"));
    // La búsqueda muestra la parte o, sin parte, el encabezado del comprobante.
    r.ingreso = Comprobante(parte("ingreso", "encab_ing"), v("tip_ing"), v("pre_ing"), v("num_ing"));
    // For a cheque that has not left yet, the exit columns are null and just the separators of
    // Comprobante remain.
    r.egreso = Comprobante(parte("egreso", "encab_egr"), v("tip_egr"), v("pre_egr"), v("num_egr"));
    // La grilla de la consulta: el recibo con que entró y la orden de pago con que salió (o, un cheque
    // propio, la que lo emitió).
    const int tipoE = v("tipoe").toInt(), tipoS = v("tipos").toInt();
    // A null voucher type becomes 0 with toInt and so matches none of the types compared here.
    // Unlike `ingreso`, this text does not fall back to the heading when the client has no name.
    if (tipoE == 2) r.ingresoRecibo = Comprobante(TextoRecorrido(v("ingreso")), v("tip_ing"), v("pre_ing"), v("num_ing"));
    // Type 1 on either side is enough: on the exit side it is the voucher that delivered the
    // cheque, on the entry side the one that issued it. In any other case egresoOrden stays as it
    // was created.
    if (tipoS == 1 || tipoE == 1) {
        // With a bank, the order is the exit voucher. Without one the cheque is our own, and the
        // voucher that issued it is the one in movcajaid, so the entry columns are used.
        if (!v("bancoid").isNull())
            r.egresoOrden = Comprobante(TextoRecorrido(v("egreso")), v("tip_egr"), v("pre_egr"), v("num_egr"));
        else
            r.egresoOrden = Comprobante(TextoRecorrido(v("ingreso")), v("tip_ing"), v("pre_ing"), v("num_ing"));
    }
    return r;
}

// Lets the user pick any cheque, with no limit on its due date, and loads it into this object with
// GetByKey.
void ClsChequesUp::FindCod(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto) {
    try {
        // PG_Ayudas receives no widgets, so the boxes that take the result have to be set before
        // calling it.
        basUsuarios::FijarObjetos({Txt1, Txt2, Txt3});
        basUsuarios::PG_Ayudas(QStringLiteral("SELECT carterachequeid, nrocheque, fecha FROM CarteraCheques ORDER BY 2"),
                               QStringLiteral("carteracheques"), QStringLiteral("carterachequeid#,nrocheque,fecha"),
                               QStringLiteral("carterachequeid,nrocheque,fecha"), false, strTexto);
        const QString id = basUsuarios::LeerDestino(Txt1).trimmed();
        // If nothing was chosen, the record already loaded stays as it is.
        if (!id.isEmpty()) GetByKey(id.toLongLong());
    }
    ERP_RELANZAR(QStringLiteral("clsChequesUp | .FindCod"))
}

// Like FindCod, but it fills two boxes: the third widget is part of the signature and is ignored.
void ClsChequesUp::FindNom(QWidget* Txt1, QWidget* Txt2, QWidget*, const QString& strTexto) {
    try {
        basUsuarios::FijarObjetos({Txt1, Txt2});
        basUsuarios::PG_Ayudas(QStringLiteral("SELECT carterachequeid, nrocheque, fecha FROM CarteraCheques ORDER BY 2"),
                               QStringLiteral("carteracheques"), QStringLiteral("ID#,Nrocheque,fecha"),
                               QStringLiteral("carterachequeid,Nrocheque,fecha"), false, strTexto);
        const QString id = basUsuarios::LeerDestino(Txt1).trimmed();
        if (!id.isEmpty()) GetByKey(id.toLongLong());
    }
    ERP_RELANZAR(QStringLiteral("clsChequesUp | .FindNom"))
}

// Offers just the cheques in state 1 without a ledger account, narrowed by the portfolio received.
// The INNER JOIN with Bancos also leaves out those without a bank.
void ClsChequesUp::FindCartera(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, qint64 lngCarteraId, const QString& strTexto) {
    try {
        // The Banco column joins bank code, name and cheque id, for instance "7-Centro@57". The id
        // at the end makes the text different for each cheque, even when two share the bank.
        QString sql = QStringLiteral("SELECT carterachequeid, TRIM(CarteraCheques.BancoId) || '-' || Bancos.Nombre || '@' || "
                                     "CAST(carterachequeid AS VARCHAR(20)) AS Banco, nrocheque, fvto, importe FROM CarteraCheques "
                                     "INNER JOIN Bancos ON CarteraCheques.bancoid = Bancos.bancoid "
                                     "WHERE CarteraChequeEstadoId = 1 AND CuentaContableId IS NULL");
        QVariantList valores;
        // Has to be added before the ORDER BY, while the text still ends in the WHERE. `valores`
        // goes along with the condition and is then handed to PG_Ayudas with the query.
        sql += ClsCheques::CondicionCuentaCartera(lngCarteraId, valores);
        sql += QStringLiteral(" ORDER BY 2, 3");
        basUsuarios::FijarObjetos({Txt1, Txt2, Txt3});
        // The titles and the fields go by position: the one titled "fecha" shows fvto, the due
        // date.
        basUsuarios::PG_Ayudas(sql, QStringLiteral("carteracheques"), QStringLiteral("carterachequeid#,banco,nrocheque,fecha,importe"),
                               QStringLiteral("carterachequeid,banco,nrocheque,fvto,importe"), false, strTexto, false, false, valores);
        const QString id = basUsuarios::LeerDestino(Txt1).trimmed();
        if (!id.isEmpty()) GetByKey(id.toLongLong());
    }
    ERP_RELANZAR(QStringLiteral("clsChequesUp | .FindCartera"))
}

// Lists where each cheque came from and where it went. It filters in one of two ways: by state, or
// by registration date when `intEstado` is 0. The cheque number narrows either one.
bool ClsChequesUp::GetListadoChequesRuta(const QDate& dtpdesde, const QDate& dtehasta, int intEstado, const QString& nroCheque) {
    try {
        // Builds type, prefix and number, such as "Recibo 1-45", for the aliases received; it is
        // used for both the entry and the exit voucher. With no exit voucher the concatenation has
        // nulls, so in standard SQL CompDestino is null.
        auto comp = [](const QString& tc, const QString& mc) {
            return QStringLiteral("TRIM(%1.nombre) || ' ' || CAST(%2.prefijo AS VARCHAR(10)) || '-' || CAST(%2.Nro AS VARCHAR(20))").arg(tc, mc);
        };
        // When the entry voucher is of type 1, its party is the one who received the cheque:
        // `cliente` is left blank and the name, or failing that the heading, goes to `cliente1`.
        // For example, a type 1 voucher for "Norte" shows nothing as origin and "Norte" as
        // destination. The INNER JOIN with mc leaves out cheques without an entry voucher.
        QString sql =
            QStringLiteral("SELECT CASE WHEN CarteraCheques.bancoid IS NULL THEN PlanCuentas.nombre ELSE Bancos.Nombre END AS Banco, "
                           "CarteraCheques.NroCheque, CarteraCheques.FCheque, CarteraCheques.FVto, ") +
            comp(QStringLiteral("tc"), QStringLiteral("mc")) +
            QStringLiteral(" AS CompOrigen, CASE WHEN mc.tipocomprobanteid = 1 THEN '' WHEN c.nombre IS NULL THEN mc.encabezado "
                           "ELSE c.nombre END AS cliente, ") +
            comp(QStringLiteral("tc1"), QStringLiteral("mc1")) +
            QStringLiteral(" AS CompDestino, CASE WHEN mc.tipocomprobanteid = 1 AND c.clienteid IS NULL THEN mc.encabezado "
                           "WHEN mc.tipocomprobanteid = 1 THEN c.nombre WHEN c1.nombre IS NULL THEN mc1.encabezado ELSE c1.nombre END "
                           "AS cliente1, CarteraCheques.Importe, CASE WHEN CarteraCheques.bancoid IS NULL THEN 'Propio' ELSE 'Tercero' END "
                           "AS Tipo, Zonas.nombre AS zona "
                           "FROM CarteraCheques INNER JOIN MovCaja mc ON CarteraCheques.MovCajaId = mc.MovCajaId "
                           "INNER JOIN TiposComprobantes tc ON mc.TipoComprobanteId = tc.TipoComprobanteId "
                           "LEFT JOIN Clientes c ON mc.ClienteId = c.ClienteId "
                           "LEFT JOIN MovCaja mc1 ON CarteraCheques.MovCajaIdEgreso = mc1.MovCajaId "
                           "LEFT JOIN TiposComprobantes tc1 ON mc1.TipoComprobanteId = tc1.TipoComprobanteId "
                           "LEFT JOIN Clientes c1 ON mc1.ClienteId = c1.ClienteId "
                           "LEFT JOIN Bancos ON CarteraCheques.bancoid = Bancos.bancoid "
                           "LEFT JOIN PlanCuentas ON CarteraCheques.CuentaContableId = PlanCuentas.CuentaContableId "
                           "LEFT JOIN Zonas ON CarteraCheques.ZonaId = Zonas.ZonaId WHERE ");
        QVariantList valores;
        // By state, the dates do not filter, though they still go to the report's heading, and the
        // bank condition limits the list to third-party cheques. With state 0, own and third-party
        // cheques are both listed.
        if (intEstado != 0) {
            sql += QStringLiteral("CarteraCheques.CarteraChequeEstadoId = ? AND Bancos.bancoid IS NOT NULL");
            valores << intEstado;
        } else {
            sql += QStringLiteral("CarteraCheques.Fecha BETWEEN ? AND ?");
            valores << QDateTime(dtpdesde, QTime(0, 0)) << QDateTime(dtehasta, QTime(0, 0));
        }
        // Compares the whole number, without outer blanks; a blank text means no filter. Its value
        // goes last, like its placeholder.
        if (!nroCheque.trimmed().isEmpty()) {
            sql += QStringLiteral(" AND CarteraCheques.NroCheque = ?");
            valores << nroCheque.trimmed();
        }
        // By due date, with the id to settle ties. In the heading, an invalid date is passed as a
        // null value and not as text.
        sql += QStringLiteral(" ORDER BY CarteraCheques.FVto, CarteraCheques.CarteraChequeId");
        // Sin filas: "No hay registros para mostrar", como los demás listados.
        return basLibros::Vista(216, GetRs(sql, valores),
                                {{QStringLiteral("fldincio"), dtpdesde.isValid() ? QVariant(Formato::Fecha(dtpdesde)) : QVariant()},
                                 {QStringLiteral("fldfin"), dtehasta.isValid() ? QVariant(Formato::Fecha(dtehasta)) : QVariant()}});
    }
    ERP_RELANZAR(QStringLiteral("clsChequesUp | .GetListadoChequesRuta"))
}

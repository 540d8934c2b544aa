/*
 * Keeps the rows of one VAT voucher in the recordset rs_, edits them in memory and writes them to
 * table IVA as one batch. Agregar opens or extends the set; grabar links its rows to a cash
 * voucher and an accounting entry, adjusts the last one, splits second rates and copies the CAI to
 * the party, all in one transaction. The methods share the current position of rs_, and many loops
 * move it, so a step must read what it needs from the current row before another step runs.
 * ultimo_ and rsAux_ hold the proposed row and the grid rows apart, so that loading them leaves
 * the voucher alone.
 */
#include "vat/clsIVA.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "core/base/CursorEspera.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "ledger/basLibros.h"
#include "ledger/clsContabilidad.h"
#include "platform/Grilla.h"
#include "vat/basLibroIVA.h"

using basConexiones::GetRs;
using basConexiones::GetRsT;

namespace {

const QString SinSegundaAlicuota = QStringLiteral("Debe Ingresar el porcentaje de la otra alícuota de IVA");

Importe MontoIva(const Recordset& rs, const char* columna) {
    return Importe::Desde(rs.Valor(QLatin1String(columna)));
}

// Columnas de la búsqueda completa (y de la grilla): los meses abiertos, la más nueva primero.
QString SqlComprobantesIva(bool conFiltroMes) {
    const QString anio = QStringLiteral("CAST(%1 AS VARCHAR(4))").arg(basConexiones::ParteFecha(QStringLiteral("anio"), QStringLiteral("i.DDJJ")));
    const QString mes = QStringLiteral("CAST(%1 AS VARCHAR(2))").arg(basConexiones::ParteFecha(QStringLiteral("mes"), QStringLiteral("i.DDJJ")));
    // A row without a registered party (ClienteId Null or 0) shows the name stored in the row
    // itself; the LEFT JOIN keeps such rows in the list. The join to TiposComprobantes is an inner
    // one, so a row whose type does not exist is not listed. With conFiltroMes the text carries
    // one ? that the caller must bind.
    return QStringLiteral("SELECT i.IvaId, CASE WHEN COALESCE(i.ClienteId, 0) <> 0 THEN c.Nombre ELSE i.Nombre END AS Cliente, "
                          "t.Nombre AS Comprobante, i.Prefijo, i.Nro, i.Total, i.Fecha AS FECHA, %1 || '/' || %2 AS DDJJ "
                          "FROM IVA i LEFT JOIN Clientes c ON c.ClienteId = i.ClienteId "
                          "JOIN TiposComprobantes t ON t.TipoComprobanteId = i.TipoComprobanteId %3"
                          "ORDER BY i.IvaId DESC")
        .arg(anio, mes, conFiltroMes ? QStringLiteral("WHERE i.DDJJ > ? ") : QString());
}

} // namespace

// The titles and the field names are matching lists: position n of one describes position n of the
// other, and both follow the column order and aliases of SqlComprobantesIva. A column added to one
// has to be added to all three.
clsIVA::clsIVA()
    : clsRegistro({.modulo = QStringLiteral("clsIVA"),
                   .tabla = QStringLiteral("IVA"),
                   .clave = QStringLiteral("IvaId"),
                   .tituloBusqueda = QStringLiteral("Comprobantes de IVA"),
                   .titulosBusqueda = QStringLiteral("ID#,Cliente,Comprobante,Prefijo,Nro,Total,FECHA,DDJJ"),
                   .camposBusqueda = QStringLiteral("IVAId,Cliente,Comprobante,Prefijo,Nro,Total,FECHA,DDJJ")}) {}

// Goes through Importe, then an integer division by the scale drops any decimals without rounding:
// 7.9 gives 7.
qint64 clsIVA::EnteroDe(const QVariant& v) { return v.isNull() ? 0 : Importe::Desde(v).Diezmilesimos() / Importe::Escala; }

QDate clsIVA::FechaDe(const QVariant& v) {
    if (v.isNull()) return QDate();
    const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
    // The comparison is strict, so 1 January 1900, used as an empty date, and anything earlier
    // come back as an invalid QDate. Callers test isValid() and need no special date.
    return d.isValid() && d > QDate(1900, 1, 1) ? d : QDate();
}

bool clsIVA::MesCerrado(const QDate& ddjj) {
    const QDate cierre = clsContabilidad::FechaParametro(QStringLiteral("FechaIVA"));
    // The closing day itself is still open: with FechaIVA at 1 March, 29 February is closed and 1
    // March is not. Without the parameter, or without a DDJJ, no month counts as closed.
    return cierre.isValid() && ddjj.isValid() && ddjj < cierre;
}

QVariant clsIVA::Campos(const QString& strCampoNombre) {
    if (rs_.IsNothing()) return QVariant();
    return clsRegistro::Campos(strCampoNombre);
}

// ---- alta y grabación

Recordset clsIVA::Agregar(bool blnOtroRegistro) {
    try {
        // Asking for another row when no set is open also starts a new set. The condition 1 = 0
        // brings the columns of the table and no rows, so the set holds just what is added here.
        if (!blnOtroRegistro || rs_.IsNothing())
            rs_ = GetRs(QStringLiteral("SELECT * FROM IVA WHERE 1 = 0"), {}, true);
        rs_.AddNew();
        // rsEOF relies on this flag to report a row to show while the new rows exist only in
        // memory.
        mblnAlta = true;
        return rs_;
    }
    ERP_RELANZAR(QStringLiteral("clsIVA.Agregar"))
}

// Walks the lines of the entry and, for each VAT line on the side that reverses its account, moves
// the rows of that account to the opposite one. If IVADebito were 7 and IVACredito 9, a line with
// Debe on 7 turns rows of account 7 into 9, and a line with Haber on 9 turns rows of 9 into 7.
// Changes accumulate, since each line acts on the rows as the previous lines left them.
void clsIVA::CuentaSegunAsiento(qint64 lngMovCajaId, qint64 lngAsiento) {
    const qint64 debito = basLibros::NumeroParametro(QStringLiteral("IVADebito"));
    const qint64 credito = basLibros::NumeroParametro(QStringLiteral("IVACredito"));
    // A cash voucher supplies its own detail lines; without one, the lines are found through the
    // entry number of the broker vouchers.
    Recordset lineas = lngMovCajaId != 0
                           ? GetRsT(QStringLiteral("SELECT CuentaContableId, Debe, Haber FROM MovCajaDetalle WHERE MovCajaId = ?"),
                                    {lngMovCajaId})
                           : GetRsT(QStringLiteral("SELECT a.CuentaContableId, a.Debe, a.Haber FROM ComprobantesAsiento a "
                                                   "JOIN ComprobantesCorredor c ON c.ComprobanteCorredorId = a.ComprobanteCorredorId "
                                                   "WHERE c.NroAsiento = ?"),
                                    {lngAsiento});
    for (; !lineas.Eof(); lineas.MoveNext()) {
        const qint64 cuenta = EnteroDe(lineas.Valor(0));
        qint64 desde = 0, hacia = 0;
        if (cuenta == debito && !MontoIva(lineas, "Debe").EsCero()) {
            desde = debito;
            hacia = credito;
        } else if (cuenta == credito && !MontoIva(lineas, "Haber").EsCero()) {
            desde = credito;
            hacia = debito;
        } else {
            // Other accounts, and VAT lines on their usual side, change nothing.
            continue;
        }
        for (rs_.MoveFirst(); !rs_.Eof(); rs_.MoveNext())
            if (EnteroDe(rs_.Valor(QStringLiteral("CuentaContableId"))) == desde) rs_.Fields(QStringLiteral("CuentaContableId")).SetValue(hacia);
    }
}

// Overwrites the three link columns in every row, whatever they held. An invalid load date is
// stored as Null, and a valid one loses its time. The loop ends past the last row, so the caller
// must reposition before reading a column.
void clsIVA::LigarFilas(qint64 lngMovCajaId, qint64 lngAsiento, const QDateTime& dtefechaCarga) {
    for (rs_.MoveFirst(); !rs_.Eof(); rs_.MoveNext()) {
        rs_.Fields(QStringLiteral("MovCajaId")).SetValue(lngMovCajaId);
        rs_.Fields(QStringLiteral("NroAsiento")).SetValue(lngAsiento);
        rs_.Fields(QStringLiteral("FCarga")).SetValue(dtefechaCarga.isValid() ? QVariant(dtefechaCarga.date()) : QVariant());
    }
}

void clsIVA::PartirSegundaAlicuota() {
    // Columns that identify the voucher and are repeated in the new row. The key IvaId is left out
    // because the new row is a separate record, and the amounts are left out because they are
    // worked out below.
    static const char* const copiadas[] = {"CuentaContableId", "ClienteId", "Nombre", "CUIT", "IngBrutos", "TipoComprobanteId",
                                           "Fecha", "DDJJ", "Letra", "Prefijo", "Nro", "CAI", "MovCajaId", "NroAsiento",
                                           "FCarga", "Litros", "BienUso"};
    // Las filas del comprobante (las partidas se agregan al final y no se vuelven a partir).
    const qint64 filas = rs_.RecordCount();
    for (qint64 i = 0; i < filas; ++i) {
        // AddNew makes the added row the current one, so each pass returns to the start and moves
        // i places to reach the next original row.
        rs_.MoveFirst();
        rs_.Move(i);
        const Importe dif = MontoIva(rs_, "IVADif");
        if (dif.EsCero()) continue;
        const Importe pje = MontoIva(rs_, "IVADifPje");
        QVariantList valores;
        // The values are taken before AddNew, while the original row is still the current one.
        for (const char* c : copiadas) valores << rs_.Valor(QLatin1String(c));
        rs_.Fields(QStringLiteral("IVADif")).SetValue(QVariant::fromValue(Importe()));
        rs_.Fields(QStringLiteral("IVADifPje")).SetValue(QVariant::fromValue(Importe()));
        rs_.AddNew();
        for (size_t k = 0; k < std::size(copiadas); ++k) rs_.Fields(QLatin1String(copiadas[k])).SetValue(valores.at(int(k)));
        // Rebuilds the taxable base from the tax: 105.00 at 10.5 gives 105 × 100 / 10.5 = 1000.00,
        // and the new row's Total is 1105.00. The rate must not be zero here; grabar checks that
        // before calling.
        const Importe gravado = Importe::Proporcion(dif, Importe(100), pje, 2);
        rs_.Fields(QStringLiteral("Gravado")).SetValue(QVariant::fromValue(gravado));
        rs_.Fields(QStringLiteral("IVAInsc")).SetValue(QVariant::fromValue(dif));
        rs_.Fields(QStringLiteral("IVAInscPje")).SetValue(QVariant::fromValue(pje));
        rs_.Fields(QStringLiteral("Total")).SetValue(QVariant::fromValue(gravado + dif));
    }
}

void clsIVA::AjustarUltimaFila() {
    // The set stays on this last row on return, and grabar depends on that to read the CAI and the
    // party.
    rs_.MoveLast();
    if (rs_.Eof()) return;
    const Importe iva = MontoIva(rs_, "IVAInsc");
    const QVariant pje = rs_.Valor(QStringLiteral("IVAInscPje"));
    // A rate makes no sense without its tax: a row with 21 in IVAInscPje and 0 in IVAInsc is saved
    // with rate 0. A Null rate also becomes 0.
    if (pje.isNull() || (iva.EsCero() && !Importe::Desde(pje).EsCero()))
        rs_.Fields(QStringLiteral("IVAInscPje")).SetValue(QVariant::fromValue(Importe()));
    if (Opcion(QStringLiteral("OpcionIVASinIVAEsNoGravado")) && iva.EsCero()) {
        const Importe gravado = MontoIva(rs_, "Gravado");
        if (!gravado.EsCero()) {
            // The amount changes column and is added to what was there: Gravado 500 and NoGravado
            // 100 end as 0 and 600.
            rs_.Fields(QStringLiteral("NoGravado")).SetValue(QVariant::fromValue(MontoIva(rs_, "NoGravado") + gravado));
            rs_.Fields(QStringLiteral("Gravado")).SetValue(QVariant::fromValue(Importe()));
            rs_.Fields(QStringLiteral("IVAInscPje")).SetValue(QVariant::fromValue(Importe()));
        }
    }
}

bool clsIVA::grabar(qint64 lngMovCajaId, qint64 lngAsiento, const QDateTime& dtefechaCarga) {
    CursorEspera espera;
    try {
        if (rs_.IsNothing())
            throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("No hay comprobantes de IVA cargados."));
        const bool segunAsiento = Opcion(QStringLiteral("OpcionIVACuentaSegunAsiento"));
        // Splitting needs an entry number, so the version of grabar without arguments never splits
        // rows, and neither does the option that takes the account from the entry.
        const bool partir = !segunAsiento && lngAsiento != 0;
        // Una segunda alícuota sin su porcentaje dividiría por cero: nada se escribe.
        if (partir)
            for (rs_.MoveFirst(); !rs_.Eof(); rs_.MoveNext())
                if (!MontoIva(rs_, "IVADif").EsCero() && MontoIva(rs_, "IVADifPje").EsCero())
                    throw ErrorErp::Negocio(SinSegundaAlicuota);

        // Una sola transacción (o la del llamador): las filas partidas, el lote y el CAI juntos.
        basConexiones::Transaccion tr;
        if (segunAsiento) {
            if (lngAsiento != 0) {
                CuentaSegunAsiento(lngMovCajaId, lngAsiento);
                LigarFilas(lngMovCajaId, lngAsiento, dtefechaCarga);
            } else if (!SinFilaActual() && EnteroDe(rs_.Valor(QStringLiteral("NroAsiento"))) != 0) {
                const QDate cierre = clsContabilidad::FechaParametro(QStringLiteral("FCierreBalance"));
                // Only vouchers dated after the balance closing are considered; with no closing
                // date, 1900 serves as a lower limit that lets the rest through. The highest
                // MovCajaId wins.
                Recordset mov = GetRsT(QStringLiteral("SELECT MovCajaId FROM MovCaja WHERE AsientoId = ? AND Fecha > ? "
                                                      "ORDER BY MovCajaId DESC") + basConexiones::Limite(1),
                                       {EnteroDe(rs_.Valor(QStringLiteral("NroAsiento"))), cierre.isValid() ? cierre : QDate(1900, 1, 1)});
                // Changes the current row alone, and if no voucher is found it keeps the MovCajaId
                // it had.
                if (mov.RecordCount() > 0) rs_.Fields(QStringLiteral("MovCajaId")).SetValue(mov.Valor(0));
            }
        } else if (lngAsiento != 0) {
            LigarFilas(lngMovCajaId, lngAsiento, dtefechaCarga);
        }
        // La última fila del comprobante, antes de agregar las de la segunda alícuota.
        AjustarUltimaFila();
        // Both values are read before the split, which adds rows and moves the current position
        // away from the voucher's last original row.
        const QString cai = rs_.Valor(QStringLiteral("CAI")).toString().trimmed();
        const qint64 caiCliente = EnteroDe(rs_.Valor(QStringLiteral("ClienteId")));
        if (partir) PartirSegundaAlicuota();
        rs_.UpdateBatch();
        if (!cai.isEmpty())
            basConexiones::Ejecutar(QStringLiteral("UPDATE Clientes SET cai = ? WHERE ClienteId = ?"), {cai, caiCliente});
        tr.Commit();
        // Cleared after the commit, so a failed save still counts as a new voucher.
        mblnAlta = false;
        if (rs_.RecordCount() > 0) rs_.MoveFirst();
        return true;
    } catch (...) {
        ErrorErp e = Err::Actual();
        // Business errors keep their source untouched; the others gain the name of this method in
        // front, which shows the path of the failure.
        if (e.Number != Err::Negocio) e.Source = QStringLiteral("clsIVA | .Grabar | ") + e.Source;
        throw e;
    }
}

// The order matters: the position is asked for only once there is a set.
bool clsIVA::SinFilaActual() const { return rs_.IsNothing() || rs_.Eof() || rs_.Bof(); }

// ---- bajas

void clsIVA::Borrar(const QVariant&) {
    try {
        // The id argument is ignored. What gets deleted is the row at the current position, so the
        // caller has to be placed on it first.
        if (SinFilaActual()) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("No hay un comprobante de IVA a la vista."));
        basConexiones::Transaccion tr;
        rs_.Delete();
        rs_.UpdateBatch();
        tr.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsIVA.Borrar"))
}

bool clsIVA::BORRARUNO(const QVariant&) {
    try {
        // The first row is never removed. With three rows, two calls return false and leave two
        // and then one; the third returns true.
        if (Filas() < 2) return true;
        rs_.MoveLast();
        // Una fila que nunca llegó a la base desaparece del conjunto; ninguna se escribe.
        rs_.CancelUpdate();
        rs_.MoveLast();
        return false;
    }
    ERP_RELANZAR(QStringLiteral("clsIVA.BORRARUNO"))
}

// ---- lecturas

bool clsIVA::GetByKeyUltimo() {
    try {
        // The first two digits of the entry number, as a number: 1500123 gives 15 and is accepted,
        // 2100045 gives 21 and is not, and Null gives 0.
        const QString prefijo = QStringLiteral("CAST(SUBSTR(CAST(COALESCE(NroAsiento, 0) AS VARCHAR(20)), 1, 2) AS INTEGER)");
        Recordset r = GetRs(QStringLiteral("SELECT * FROM IVA WHERE %1 <= 20 ORDER BY IvaId DESC").arg(prefijo) +
                                basConexiones::Limite(1),
                            {});
        // Assigned before the check, so a search without results replaces the previous proposal
        // and CamposUltimo then returns Null instead of old data.
        ultimo_ = r;
        if (r.RecordCount() == 0) return false;
        ultimo_.MoveFirst();
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsIVA.GetByKeyUltimo"))
}

QVariant clsIVA::CamposUltimo(const QString& strCampoNombre) const {
    if (ultimo_.IsNothing() || ultimo_.RecordCount() == 0) return QVariant();
    return ultimo_.Valor(strCampoNombre);
}

void clsIVA::Find(QWidget* Txt1, QWidget* Txt2, const QString& strTexto, const QVariant&) {
    try {
        const QDate cierre = clsContabilidad::FechaParametro(QStringLiteral("FechaIVA"));
        // Without FechaIVA the limit is 1 January 1900, which in practice shows every dated row. A
        // row with a Null DDJJ does not meet the condition and stays out.
        AbrirBusqueda(SqlComprobantesIva(true), {cierre.isValid() ? cierre : QDate(1900, 1, 1)}, Txt1, Txt2, strTexto);
    }
    ERP_RELANZAR(QStringLiteral("clsIVA.Find"))
}

void clsIVA::BuscarCorta(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto) {
    // The destination boxes are set before the search opens, and the choice is read back from the
    // first of them.
    basUsuarios::FijarObjetos({Txt1, Txt2, Txt3});
    basUsuarios::PG_Ayudas(QStringLiteral("SELECT i.IvaId, c.Nombre AS Cliente, t.Nombre AS Comprobante, i.Prefijo, i.Nro "
                                          "FROM IVA i LEFT JOIN Clientes c ON c.ClienteId = i.ClienteId "
                                          "JOIN TiposComprobantes t ON t.TipoComprobanteId = i.TipoComprobanteId "
                                          "ORDER BY c.Nombre, i.IvaId"),
                           def_.tituloBusqueda, QStringLiteral("ID#,Cliente,Comprobante,Prefijo,Nro"),
                           QStringLiteral("IVAId,Cliente,Comprobante,Prefijo,Nro"), false, strTexto);
    const QString elegido = basUsuarios::LeerDestino(Txt1);
    // An empty box means nothing was chosen, and the loaded set stays as it was. Otherwise the
    // number at the start of the text is the IvaId to load.
    if (!elegido.trimmed().isEmpty()) GetByKey(Formato::PrefijoNumerico(elegido).toLongLong());
}

void clsIVA::FindCod(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto) {
    try { BuscarCorta(Txt1, Txt2, Txt3, strTexto); }
    ERP_RELANZAR(QStringLiteral("clsIVA.FindCod"))
}

void clsIVA::FindNom(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, const QString& strTexto) {
    // The same search as FindCod; only the name reported on an error differs.
    try { BuscarCorta(Txt1, Txt2, Txt3, strTexto); }
    ERP_RELANZAR(QStringLiteral("clsIVA.FindNom"))
}

QString clsIVA::PosicionarTxt(const QString& strTabla, const QString& strid) {
    try {
        if (SinFilaActual() || rs_.Indice(strid) < 0) return QString();
        const QVariant valor = rs_.Valor(strid);
        const bool esParte = strid.compare(QLatin1String("ClienteId"), Qt::CaseInsensitive) == 0 ||
                             strid.compare(QLatin1String("Nombre"), Qt::CaseInsensitive) == 0;
        if (esParte) {
            // Handled before the Null check on purpose: a Null ClienteId must still lead to the
            // name stored in the row. That name is shown in capitals, while a registered one is
            // shown as it was saved.
            const qint64 cliente = EnteroDe(rs_.Valor(QStringLiteral("ClienteId")));
            if (cliente == 0) return rs_.Valor(QStringLiteral("Nombre")).toString().trimmed().toUpper();
            Recordset r = GetRs(QStringLiteral("SELECT Nombre FROM Clientes WHERE ClienteId = ?"), {cliente});
            return r.RecordCount() > 0 ? r.Valor(0).toString().trimmed() : QString();
        }
        if (valor.isNull()) return QString();
        if (strid.compare(QLatin1String("MovCajaId"), Qt::CaseInsensitive) == 0) {
            Recordset r = GetRs(QStringLiteral("SELECT t.Nombre, m.Prefijo, m.Nro FROM MovCaja m "
                                               "JOIN TiposComprobantes t ON t.TipoComprobanteId = m.TipoComprobanteId "
                                               "WHERE m.MovCajaId = ?"),
                                {EnteroDe(valor)});
            if (r.RecordCount() == 0) return QString();
            // The widths are minimums filled with zeros, so a longer number is shown whole: 12345
            // stays 12345.
            return QStringLiteral("%1 %2-%3")
                .arg(r.Valor(0).toString().trimmed().toUpper())
                .arg(EnteroDe(r.Valor(1)), 4, 10, QLatin1Char('0'))
                .arg(EnteroDe(r.Valor(2)), 8, 10, QLatin1Char('0'));
        }
        return clsRegistro::PosicionarTxt(strTabla, strid);
    } catch (...) {
        // This only feeds a text box, so any failure shows as empty text and does not reach the
        // window.
        return QString();
    }
}

void clsIVA::Cargar_Grilla(Grilla& fgrGrilla) {
    try {
        // The grid asks for no month filter, so unlike Find it also lists closed months.
        rsAux_ = GetRs(SqlComprobantesIva(false));
        CargarGrillaRegistro(fgrGrilla, rsAux_);
    }
    ERP_RELANZAR(QStringLiteral("clsIVA.Cargar_Grilla"))
}

bool clsIVA::VerificaComprobante(qint64 lngCliente, int inttipo, qint64 intPref, qint64 lngNro) {
    try {
        // Dentro de la transacción de la caja GetRs lee en ella (ve las filas ya escritas).
        Recordset r = GetRs(QStringLiteral("SELECT IvaId FROM IVA WHERE ClienteId = ? AND Prefijo = ? AND Nro = ? "
                                           "AND TipoComprobanteId = ?") + basConexiones::Limite(1),
                            {lngCliente, intPref, lngNro, inttipo});
        return r.RecordCount() == 0;
    }
    ERP_RELANZAR(QStringLiteral("clsIVA | .VerificaComprobante"))
}

Importe clsIVA::CalcularTotal() {
    try {
        if (SinFilaActual()) return Importe();
        Importe total;
        // basLibroIVA decides which columns make up the total; a new amount column has to be added
        // to that list to count here.
        for (const QString& c : basLibroIVA::ImportesDelTotal()) total += Importe::Desde(rs_.Valor(c));
        // The total is stored in the set only and reaches the database with grabar.
        rs_.Fields(QStringLiteral("Total")).SetValue(QVariant::fromValue(total));
        return total;
    }
    ERP_RELANZAR(QStringLiteral("clsIVA | .CalcularTotal"))
}

Importe clsIVA::GetMontoGravado() {
    try {
        if (rs_.IsNothing() || rs_.RecordCount() == 0) return Importe();
        Importe total;
        for (rs_.MoveFirst(); !rs_.Eof(); rs_.MoveNext()) total += MontoIva(rs_, "Gravado");
        rs_.MoveFirst();
        return total;
    }
    ERP_RELANZAR(QStringLiteral("clsIVA | .GetMontoGravado"))
}

bool clsIVA::Esta(qint64 IntPosicion) {
    try {
        if (rs_.IsNothing() || rs_.RecordCount() == 0) return false;
        for (rs_.MoveFirst(); !rs_.Eof(); rs_.MoveNext())
            if (EnteroDe(rs_.Valor(QStringLiteral("MovCajaId"))) == IntPosicion) return true;
        rs_.MoveFirst();
        return false;
    }
    ERP_RELANZAR(QStringLiteral("clsIVA | .Esta"))
}

Recordset clsIVA::GetReg() {
    try { return rs_; }
    ERP_RELANZAR(QStringLiteral("clsIVA | .GetReg"))
}

bool clsIVA::rsEOF() {
    // New rows still in memory count as something to show even when the table is empty; in other
    // cases the base class decides.
    if (mblnAlta && Filas() > 0) return false;
    return clsRegistro::rsEOF();
}

qint64 clsIVA::Filas() const { return rs_.IsNothing() ? 0 : rs_.RecordCount(); }

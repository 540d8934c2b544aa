// ClsLiquidacionTelefonos: encabezado y renglones, cálculo de cada renglón, totales, intereses por
// pago fuera de término y grabación.
#include "collections/ClsLiquidacionTelefonos.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"
#include "core/base/Formato.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "ledger/clsContabilidad.h"
#include <algorithm>
#include <limits>
#include <vector>

using basConexiones::GetRs;

namespace {

// IsNothing is tested first, so the other questions are not put to a recordset that was never
// opened.
bool SinFilaLiq(const Recordset& rs) { return rs.IsNothing() || rs.RecordCount() == 0 || rs.Eof() || rs.Bof(); }

// A column that is not in the recordset reads as zero instead of failing.
Importe ImporteLiq(const Recordset& rs, const QString& campo) {
    const int i = rs.Indice(campo);
    return i < 0 ? Importe() : Importe::Desde(rs.Valor(i));
}

// The option is read as text and must be a whole number once trimmed. "15" gives 15, while "15a"
// or an empty text gives the default.
int ValorInstalacionLiq(const QString& clave, int predeterminado) {
    bool ok = false;
    const int v = basGeneral::OpcionInstalacion(clave, QString::number(predeterminado)).trimmed().toInt(&ok);
    return ok ? v : predeterminado;
}

} // namespace

ClsLiquidacionTelefonos::ClsLiquidacionTelefonos()
    : clsRegistro({.modulo = QStringLiteral("clsLiquidacionTelefonos"),
                   .tabla = QStringLiteral("LiquidacionesTelefono"),
                   .clave = QStringLiteral("LiquidacionTelefonoId"),
                   .sqlBusqueda = QStringLiteral("SELECT LiquidacionTelefonoId, Periodo FROM LiquidacionesTelefono ORDER BY Periodo"),
                   .tituloBusqueda = QStringLiteral("Liquidaciones de Telefonos"),
                   .titulosBusqueda = QStringLiteral("ID#,Periodo*"),
                   .camposBusqueda = QStringLiteral("LiquidacionTelefonoId,Periodo"),
                   .sqlGrilla = QStringLiteral("SELECT LiquidacionTelefonoId, Periodo, FEmision, FVto FROM LiquidacionesTelefono "
                                               "ORDER BY LiquidacionTelefonoId")}) {}

int ClsLiquidacionTelefonos::PrefijoProvisorio() {
    return ValorInstalacionLiq(QStringLiteral("LiquidacionTelefonosPrefijoProvisorio"), 9999);
}
int ClsLiquidacionTelefonos::PrefijoServicio() { return ValorInstalacionLiq(QStringLiteral("LiquidacionTelefonosPrefijo"), 12); }
qint64 ClsLiquidacionTelefonos::CuentaRedondeo() {
    return ValorInstalacionLiq(QStringLiteral("LiquidacionTelefonosCuentaRedondeo"), 251);
}

// ---- renglones

bool ClsLiquidacionTelefonos::IrARenglon(qint64 lngNro) { return rsDetalle_.IrAFila(QStringLiteral("Nro"), lngNro); }

// The lookup also moves the current row to lngNro, and that is the row a following Calcular works
// on.
QVariant ClsLiquidacionTelefonos::CamposA(qint64 lngNro, const QString& strCampoNombre) {
    if (!IrARenglon(lngNro)) return QVariant();
    return rsDetalle_.Valor(strCampoNombre);
}

// The duplicate check runs before a row is added, so a rejected line leaves no half-filled row
// behind. After that the row is found or created, and the value is converted according to the type
// of the target column.
void ClsLiquidacionTelefonos::SetCamposA(qint64 lngNro, const QString& strCampoNombre, const QVariant& vntcampovalor) {
    if (rsDetalle_.IsNothing())
        throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("La liquidación no tiene sus renglones cargados (Agregar o FindDetalle)."));
    const bool esLinea = strCampoNombre.compare(QLatin1String("ClienteTelefonoId"), Qt::CaseInsensitive) == 0;
    const QString texto = basFunciones::detalle::TextoCelda(vntcampovalor).trimmed();
    // Only a non-empty line number is checked, so clearing the column is allowed on several rows.
    if (esLinea && rsDetalle_.RecordCount() > 0 && !vntcampovalor.isNull() && !texto.isEmpty()) {
        const qint64 linea = Formato::NumeroInicial(texto).Redondear(0).Diezmilesimos() / Importe::Escala;
        // This walk moves the current row, which is why the target row is looked up again after
        // it.
        for (rsDetalle_.MoveFirst(); !rsDetalle_.Eof(); rsDetalle_.MoveNext()) {
            const QVariant v = rsDetalle_.Valor(QStringLiteral("ClienteTelefonoId"));
            // The row's own Nro is excluded, so writing the same line again on its own row is
            // accepted.
            if (!v.isNull() && v.toLongLong() == linea && rsDetalle_.Valor(QStringLiteral("Nro")).toLongLong() != lngNro)
                throw ErrorErp(Err::Negocio, QStringLiteral("Esta linea ya fue ingresada en esta liquidación"),
                               QStringLiteral("Linea Duplicada"));
        }
    }
    if (!IrARenglon(lngNro)) {
        rsDetalle_.AddNew();
        // The new row gets its Nro at once, because later calls for other columns find it by that
        // number.
        rsDetalle_.Fields(QStringLiteral("Nro")).SetValue(lngNro);
    }
    Campo c = rsDetalle_.Fields(strCampoNombre);
    QVariant nuevo;
    if (strCampoNombre.compare(QLatin1String("NOMBRE"), Qt::CaseInsensitive) == 0) {
        nuevo = vntcampovalor.toString().toUpper().trimmed();
    } else if (Ado::EsNumero(c.Type())) {
        // An identity column is left to the database, so a value given for it is ignored without
        // an error.
        if (c.EsIdentidad()) return;
        nuevo = basFunciones::NumeroParaCampo(c, Formato::NumeroInicial(texto));
    } else if (Ado::EsTexto(c.Type())) {
        // A null written to a text column is kept as an empty string, not as null.
        nuevo = vntcampovalor.isNull() ? QStringLiteral("") : texto;
    } else {
        nuevo = vntcampovalor;
    }
    basFunciones::EscribirCortando(c, nuevo);
}

// A number that is not there is ignored. The gap left by a deleted row lasts until grabar
// renumbers the rest.
void ClsLiquidacionTelefonos::DeleteDetalle(qint64 intNro) {
    if (IrARenglon(intNro)) rsDetalle_.Delete();
}

// Replaces the rows in memory with the stored ones, so edits that were not saved are dropped. With
// no current header the id is null, "= NULL" matches nothing, and the result is an empty set that
// can still be edited.
bool ClsLiquidacionTelefonos::FindDetalle() {
    try {
        const QVariant id = SinFilaLiq(rs_) ? QVariant() : rs_.Valor(QStringLiteral("LiquidacionTelefonoId"));
        rsDetalle_ = GetRs(QStringLiteral("SELECT * FROM LiquidacionesTelefonoDetalle WHERE LiquidacionTelefonoId = ? ORDER BY Nro"),
                           {id}, true);
        return rsDetalle_.RecordCount() > 0;
    }
    ERP_RELANZAR(QStringLiteral("clsLiquidacionTelefonos.FindDetalle"))
}

// Reads from the database and not from rsDetalle_, so rows edited but not yet saved do not show
// here. The LEFT JOIN keeps a row whose telephone line no longer exists, with null number and
// user.
Recordset ClsLiquidacionTelefonos::MostrarDetalle() {
    try {
        const QVariant id = SinFilaLiq(rs_) ? QVariant() : rs_.Valor(QStringLiteral("LiquidacionTelefonoId"));
        const QString medio = Opcion(QStringLiteral("OpcionTelefoniaMovil"))
                                  ? QStringLiteral("d.SMS, d.SMSLibres, d.ExcedenteSMS, d.PrecioEcxendeteSMS, d.TotalSMS, d.Internet, "
                                                   "d.Intereses, d.Total")
                                  : QStringLiteral("d.Intereses, d.Total, d.Prefijo, d.NroFac");
        return GetRs(QStringLiteral("SELECT t.NroTelefono, t.Nombre AS Usuario, d.Abono, d.Consumo, d.MinLibres, d.PrecioEcxendete, "
                                    "d.Excedente, d.Subtotal AS SubTotal, d.Datos, d.MontoPlan, ") +
                         medio +
                         QStringLiteral(", d.LiquidacionTelefonoId, d.ClienteTelefonoId FROM LiquidacionesTelefonoDetalle d "
                                        "LEFT JOIN ClientesTelefonos t ON t.ClienteTelefonoId = d.ClienteTelefonoId "
                                        "WHERE d.LiquidacionTelefonoId = ? ORDER BY d.Nro"),
                     {id});
    }
    ERP_RELANZAR(QStringLiteral("clsLiquidacionTelefonos.MostrarDetalle"))
}

// ORDER BY 1 sorts by the first column of SELECT *, so "newest" depends on which column comes
// first in the table.
Recordset ClsLiquidacionTelefonos::TraerUltimosDatos() {
    try {
        return GetRs(QStringLiteral("SELECT * FROM LiquidacionesTelefono ORDER BY 1 DESC") + basConexiones::Limite(1));
    }
    ERP_RELANZAR(QStringLiteral("clsLiquidacionTelefonos.TraerUltimosDatos"))
}

// The plan is an inner join, so a line without a valid plan returns no row at all. The message
// plan is a LEFT JOIN, and its absence just leaves PaqueteNombre null.
Recordset ClsLiquidacionTelefonos::getplan(qint64 lngclientetelefonoid) {
    try {
        const bool movil = Opcion(QStringLiteral("OpcionTelefoniaMovil"));
        return GetRs(QStringLiteral("SELECT t.*, p.Nombre AS NomPlan, p.IVA, p.BOLETA, m.Nombre AS PaqueteNombre FROM ClientesTelefonos t "
                                    "JOIN PlanesTelefono p ON p.PlanTelefonoId = t.PlanTelefonoId "
                                    "LEFT JOIN PlanesMensaje m ON m.PlanMensajeId = t.PlanMensajeId ") +
                         (movil ? QStringLiteral("LEFT JOIN planesinternet i ON i.planinternetid = t.planinternetid ") : QString()) +
                         QStringLiteral("WHERE t.ClienteTelefonoId = ?"),
                     {lngclientetelefonoid});
    }
    ERP_RELANZAR(QStringLiteral("clsLiquidacionTelefonos.getplan"))
}

// The rate is read once and used for every late invoice. Without the service row the rate is zero,
// and so is the result.
Importe ClsLiquidacionTelefonos::getintereses(qint64 lngclientetelefonoid) {
    try {
        Recordset srv = GetRs(QStringLiteral("SELECT pjeinteres FROM SV_Servicios WHERE ServicioId = 1"));
        const Importe pje = srv.RecordCount() > 0 ? Importe::Desde(srv.Valor(0)) : Importe();
        Importe suma;
        for (Recordset r = FacturasAtrasadas(lngclientetelefonoid); !r.Eof(); r.MoveNext()) suma += InteresAtraso(r, pje);
        return suma;
    }
    ERP_RELANZAR(QStringLiteral("clsLiquidacionTelefonos.getintereses"))
}

// The subselect with IN returns each current-account row once even if several detail rows match
// it, so its interest is not summed twice. Unpaid invoices drop out because a null FPago fails the
// comparison.
Recordset ClsLiquidacionTelefonos::FacturasAtrasadas(const QVariant& lngclientetelefonoid) {
    const QString sql = QStringLiteral(
        "SELECT c.CtaCteId, c.Fvto, c.FPago, c.Importe FROM CtaCte c WHERE c.CtaCteId IN (SELECT c2.CtaCteId FROM CtaCte c2 "
        "JOIN LiquidacionesTelefonoDetalle d ON c2.Nro = d.NroFac AND c2.Prefijo = d.Prefijo AND c2.NroAsiento = d.NroAsiento "
        "WHERE d.ClienteTelefonoId = ?) AND c.FPago > c.Fvto AND c.Intereses IS NULL ORDER BY c.CtaCteId");
    return basConexiones::HayTransaccion() ? basConexiones::GetRsT(sql, {lngclientetelefonoid}) : GetRs(sql, {lngclientetelefonoid});
}

// With 15 days late, a monthly rate of 6 and an amount of 1000, the result is 15 * 6 * 1000 / 3000
// = 30.00. The divisor 3000 is 30 days times 100 for the percentage.
Importe ClsLiquidacionTelefonos::InteresAtraso(const Recordset& fila, const Importe& pjeinteres) {
    const qint64 dias = clsContabilidad::FechaDe(fila.Valor(1)).daysTo(clsContabilidad::FechaDe(fila.Valor(2)));
    // Un solo redondeo, a centavos, del interés exacto (días × tasa × importe / 3000).
    return Importe::Proporcion(Importe(dias) * pjeinteres, Importe::Desde(fila.Valor(3)), Importe(3000), 2);
}

// ---- cálculo

void ClsLiquidacionTelefonos::CalcularFilaActual() {
    Recordset& d = rsDetalle_;
    auto val = [&](const char* c) { return ImporteLiq(d, QLatin1String(c)); };
    auto poner = [&](const char* c, const Importe& v) {
        Campo campo = d.Fields(QLatin1String(c));
        campo.SetValue(basFunciones::NumeroParaCampo(campo, v));
    };
    // The difference is stored even when negative, but only a positive one is charged. With Abono
    // 100, 100 free minutes and a price of 0.50, a Consumo of 120 gives Excedente 20 and Subtotal
    // 110. A Consumo of 80 gives Excedente -20 and Subtotal 100.
    const Importe excedente = val("Consumo") - val("MinLibres");
    poner("Excedente", excedente);
    const Importe subtotal =
        excedente > Importe() ? val("Abono") + (excedente * val("PrecioEcxendete")).Centavos() : val("Abono");
    poner("Subtotal", subtotal);
    if (Opcion(QStringLiteral("OpcionTelefoniaMovil"))) {
        // Messages follow the same rule as minutes, with MontoPlan as the base amount in place of
        // Abono.
        const Importe exSms = val("SMS") - val("SMSLibres");
        poner("ExcedenteSMS", exSms);
        const Importe totalSms =
            exSms > Importe() ? val("MontoPlan") + (exSms * val("PrecioEcxendeteSMS")).Centavos() : val("MontoPlan");
        poner("TotalSMS", totalSms);
        // MontoPlan is already inside totalSms, so adding it here again would charge it twice.
        poner("Total", subtotal + val("Datos") + totalSms + val("Internet") + val("Intereses"));
    } else {
        poner("Total", subtotal + val("Datos") + val("MontoPlan") + val("Intereses"));
    }
}

// Does nothing without a current row. The row is the one last reached by CamposA or SetCamposA, so
// one of them has to come first.
void ClsLiquidacionTelefonos::Calcular() {
    if (SinFilaLiq(rsDetalle_)) return;
    CalcularFilaActual();
}

// Adds up the values stored in the rows without recalculating them, so a changed row needs
// Calcular beforehand. The walk ends past the last row, and a Calcular straight afterwards does
// nothing until a row is addressed again.
void ClsLiquidacionTelefonos::gettotales(Importe& sngconsumo, Importe& sngexcedente, Importe& sngSubTotal, Importe& sngdatos,
                                         Importe& sngpaquete, Importe& sngIntereses, Importe& sngTotal,
                                         Importe& sngTotalSinInteres, Importe& sngInternet, Importe& sngExcedenteSMS,
                                         Importe& sngTotSms) {
    if (rsDetalle_.IsNothing() || rsDetalle_.RecordCount() == 0) return;
    const bool movil = Opcion(QStringLiteral("OpcionTelefoniaMovil"));
    Recordset& d = rsDetalle_;
    auto val = [&](const char* c) { return ImporteLiq(d, QLatin1String(c)); };
    for (d.MoveFirst(); !d.Eof(); d.MoveNext()) {
        sngconsumo += val("Consumo");
        sngexcedente += val("Excedente");
        sngSubTotal += val("Subtotal");
        sngdatos += val("Datos");
        sngpaquete += val("MontoPlan");
        sngIntereses += val("Intereses");
        sngTotal += val("Total");
        // Without the mobile option the Internet and message arguments keep whatever the caller
        // passed in.
        if (movil) {
            sngInternet += val("Internet");
            sngTotalSinInteres += val("Subtotal") + val("Datos") + val("MontoPlan") + val("Internet");
            sngExcedenteSMS += val("ExcedenteSMS");
            sngTotSms += val("TotalSMS");
        } else {
            sngTotalSinInteres += val("Subtotal") + val("Datos") + val("MontoPlan");
        }
    }
}

// ---- alta, grabación y borrado

Recordset ClsLiquidacionTelefonos::Agregar() {
    try {
        clsRegistro::Agregar();
        // The impossible condition returns the columns without any row, which gives SetCamposA an
        // empty set to add to.
        rsDetalle_ = GetRs(QStringLiteral("SELECT * FROM LiquidacionesTelefonoDetalle WHERE 1 = 0"), {}, true);
        mblnAlta = true;
        return rs_;
    }
    ERP_RELANZAR(QStringLiteral("clsLiquidacionTelefonos.Agregar"))
}

bool ClsLiquidacionTelefonos::grabar() {
    try {
        basConexiones::Transaccion t;
        // The header goes first because a new one gets its key here, and every detail row needs
        // that key.
        GrabarFila();
        const QVariant id = rs_.Valor(QStringLiteral("LiquidacionTelefonoId"));
        if (!rsDetalle_.IsNothing() && rsDetalle_.RecordCount() > 0) {
            // Orden por Nro (sin número, al final) y renumeración 1, 2, 3 ...
            std::vector<std::pair<qint64, Recordset::Marcador>> orden;
            // Positions are collected before any Nro is changed, so the renumbering cannot disturb
            // this walk. Rows numbered 5, null and 2 are saved in the order 2, 5, null and become
            // 1, 2 and 3.
            for (rsDetalle_.MoveFirst(); !rsDetalle_.Eof(); rsDetalle_.MoveNext()) {
                const QVariant n = rsDetalle_.Valor(QStringLiteral("Nro"));
                orden.emplace_back(n.isNull() ? std::numeric_limits<qint64>::max() : n.toLongLong(), rsDetalle_.Bookmark());
            }
            // A stable sort keeps rows with the same Nro in the order they were in.
            std::stable_sort(orden.begin(), orden.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            qint64 nro = 0;
            for (const auto& [viejo, marca] : orden) {
                // CalcularFilaActual works on the current row, so the bookmark must be set before
                // it is called.
                rsDetalle_.SetBookmark(marca);
                rsDetalle_.Fields(QStringLiteral("LiquidacionTelefonoId")).SetValue(id);
                rsDetalle_.Fields(QStringLiteral("Nro")).SetValue(++nro);
                CalcularFilaActual();
            }
        }
        // This stays outside the row count check, so when every row was deleted the deletions
        // still reach the database.
        if (!rsDetalle_.IsNothing()) rsDetalle_.UpdateBatch();
        t.Commit();
        // El objeto queda en la liquidación grabada (con su clave): ya no es un alta.
        mblnAlta = false;
        // The rows are read again so that memory holds them as they were stored.
        if (!rsDetalle_.IsNothing()) FindDetalle();
        return true;
    } catch (...) {
        Err::Relanzar(QStringLiteral("clsLiquidacionTelefonos.Grabar"));
    }
    return false;
}

// A missing or zero key, or one that is not in the table, returns early and leaves the loaded
// record as it was.
void ClsLiquidacionTelefonos::Borrar(const QVariant& id) {
    try {
        const qint64 clave = id.toLongLong();
        if (clave == 0) return;
        if (GetRs(QStringLiteral("SELECT 1 FROM LiquidacionesTelefono WHERE LiquidacionTelefonoId = ?"), {clave}).RecordCount() == 0) return;
        {
            // The inner block closes the transaction before the record to show next is looked up.
            basConexiones::Transaccion t;
            basConexiones::Ejecutar(QStringLiteral("DELETE FROM LiquidacionesTelefonoDetalle WHERE LiquidacionTelefonoId = ?"), {clave});
            basConexiones::Ejecutar(QStringLiteral("DELETE FROM LiquidacionesTelefono WHERE LiquidacionTelefonoId = ?"), {clave});
            t.Commit();
        }
        if (GetRs(QStringLiteral("SELECT 1 FROM LiquidacionesTelefono")).RecordCount() > 0) {
            MoveLast(QStringLiteral("LiquidacionTelefonoId"));
            FindDetalle();
        } else {
            Agregar();
            // Agregar turned the flag on, but the empty record left after deleting the last one is
            // not a record being entered.
            mblnAlta = false;
        }
    }
    ERP_RELANZAR(QStringLiteral("clsLiquidacionTelefonos.Borrar"))
}

void ClsLiquidacionTelefonos::Find(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar, const QVariant& extra) {
    clsRegistro::Find(Txt1, Txt2, strBuscar, extra);
}

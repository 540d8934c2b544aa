// ClsAplicacionesPagoSQL: el armado en memoria (encabezado nuevo, pendientes de la parte,
// renglones y totales).
#include "accounts/ClsAplicacionesPagoSQL.h"
#include "ledger/basCtaCte.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"

namespace {

// Only the adVarWChar columns are given a length by the callers below; the integer, date, currency
// and boolean ones keep 0.
void AgregarCampoArmado(Recordset& rs, const QString& nombre, int tipo, int largo = 0) {
    InfoCampo i;
    i.Name = nombre;
    i.Type = tipo;
    i.DefinedSize = largo;
    rs.AgregarCampo(i);
}

} // namespace

Importe ClsAplicacionesPagoSQL::ImporteGrilla(const QString& texto) { return Formato::LeerNumero(texto); }

// Text that is not a valid date becomes a null QVariant, so the date columns of a line are left
// null instead of holding an invalid QDate.
QVariant ClsAplicacionesPagoSQL::FechaGrilla(const QString& texto) {
    bool ok = false;
    const QDate d = Formato::LeerFecha(texto.trimmed(), &ok);
    return ok && d.isValid() ? QVariant(d) : QVariant();
}

// Rounding to zero decimals comes before the division by the scale, so the integer division has no
// fraction left to cut: "12.6" gives 13, not 12.
qint64 ClsAplicacionesPagoSQL::EnteroGrilla(const QString& texto) {
    return ImporteGrilla(texto).Redondear(0).Diezmilesimos() / Importe::Escala;
}

// Splits a tab-separated grid row and pads it with empty strings up to the requested count, so the
// callers can index f[10] or f[15] even when the row came short. Extra fields are kept, and an
// empty row still yields the full count of empty fields.
QStringList ClsAplicacionesPagoSQL::CamposGrilla(const QString& fila, int cuantos) {
    QStringList c = fila.split(QLatin1Char('\t'));
    while (c.size() < cuantos) c << QString();
    return c;
}

// The condition 1 = 0 brings no rows but does bring the columns of AplicacionesPagoDetalle, which
// is what lets the other methods add lines by field name. Any lines held in memory before the call
// are dropped.
void ClsAplicacionesPagoSQL::LineasVacias() {
    lineas_ = basConexiones::GetRs(QStringLiteral("SELECT * FROM AplicacionesPagoDetalle WHERE 1 = 0"), {}, true);
}

int ClsAplicacionesPagoSQL::CantidadLineas() const { return lineas_.IsNothing() ? 0 : int(lineas_.RecordCount()); }

Recordset ClsAplicacionesPagoSQL::Agregar() {
    try {
        // The base class opens the new header first because the SetCampos calls write on it.
        // mblnAlta changes only after everything else has worked, so an exception on the way
        // leaves it as it was.
        Recordset rs = clsRegistro::Agregar();
        SetCampos(QStringLiteral("Fecha"), Entorno::Ahora().date());
        SetCampos(QStringLiteral("Tomado"), 0);
        LineasVacias();
        mblnAlta = true;
        return rs;
    }
    ERP_RELANZAR(QStringLiteral("ClsAplicacionesPagoSQL.Agregar"))
}

bool ClsAplicacionesPagoSQL::GetByKey(const QVariant& lngId, const QString& strCampo) {
    const bool hay = clsRegistro::GetByKey(lngId, strCampo);
    // Runs whether or not the key was found: the object stops being in "new" mode and the lines
    // are emptied. The stored detail is not loaded here, so after this call only the header has
    // data.
    mblnAlta = false;
    LineasVacias();
    return hay;
}

// Moves the cursor of lineas_ as well as answering. The methods that read, write or delete a line
// depend on that: after a true result, Valor, Fields and Delete act on the line with that Nro.
bool ClsAplicacionesPagoSQL::IrALinea(int nro) { return lineas_.IrAFila(QStringLiteral("Nro"), nro); }

QVariant ClsAplicacionesPagoSQL::CamposA(int lngNro, const QString& strCampoNombre) {
    return IrALinea(lngNro) ? lineas_.Valor(strCampoNombre) : QVariant();
}

// Writes one field, adding the line first when its Nro does not exist yet. MontoPago and
// MontoGravado are not refreshed here; that needs a later CalcularMonto.
void ClsAplicacionesPagoSQL::SetCamposA(int lngNro, const QString& strCampoNombre, const QVariant& valor) {
    if (lineas_.IsNothing()) LineasVacias();
    if (!IrALinea(lngNro)) {
        lineas_.AddNew();
        lineas_.Fields(QStringLiteral("Nro")) = lngNro;
    }
    lineas_.Fields(strCampoNombre) = valor;
}

// ---- pendientes

Recordset ClsAplicacionesPagoSQL::GetComprobantesPendientes(qint64 lngclteId, const Importe& sngCotizacion) {
    try {
        // Both orders end in CtaCteId so that items tied on detail or dates still come out in a
        // fixed sequence. One of these two literal texts is all that gets appended to the query;
        // the account number travels as a parameter.
        const QString orden = Opcion(QStringLiteral("OpcionPendientesPorDetalle"))
                                  ? QStringLiteral("MODETALLE, c.CtaCteId")
                                  : QStringLiteral("MOFECHA, c.FVto, c.CtaCteId");
        // Un ítem puede tener varias filas de IVA iguales: toma la primera fecha.
        pendientes_ = basConexiones::GetRs(
            QStringLiteral(
                "SELECT COALESCE(c.Detalle, t.Nombre) AS MODETALLE, c.Letra, c.Prefijo, c.Nro, "
                "COALESCE((SELECT MIN(i.Fecha) FROM IVA i WHERE i.ClienteId = c.ClienteId AND i.TipoComprobanteId = c.TipoComprobanteId "
                "AND i.Prefijo = c.Prefijo AND i.Nro = c.Nro AND i.Total = c.Importe), c.Fecha) AS MOFECHA, c.FVto AS MOFECHAVTO, "
                "CASE WHEN COALESCE(c.DH, 0) <> 0 THEN CASE WHEN COALESCE(c.Saldo, 0) = 0 THEN c.Importe ELSE c.Saldo END END AS MOIMPORTEDEBE, "
                "CASE WHEN COALESCE(c.DH, 0) = 0 THEN CASE WHEN COALESCE(c.Saldo, 0) = 0 THEN c.Importe ELSE c.Saldo END END AS MOIMPORTEHABER, "
                "c.Gravado, c.Alicuota, k.NroCtaCte, c.CtaCteId, c.Cotizacion, COALESCE(c.DH, 0) AS DH "
                "FROM CtaCte c INNER JOIN Clientes k ON c.ClienteId = k.ClienteId "
                "LEFT JOIN TiposComprobantes t ON c.TipoComprobanteId = t.TipoComprobanteId "
                "WHERE k.NroCtaCte = ? AND COALESCE(c.Cancelado, 0) = 0 ORDER BY ") + orden,
            {lngclteId});
        MSNGCOTIZACION = sngCotizacion;

        // The listing handed to the caller is a second recordset built in memory. The order of its
        // columns is a contract with SETRenglon, which receives a row as tab-separated text and
        // reads it by position: 0 detail, 1 document, 3 and 4 dates, 5 debit, 6 credit, 9 GRAVADO,
        // 10 ALICUOTA, 11 to 13 the MO keys and 15 SALDO. Inserting or moving a column here means
        // renumbering there.
        Recordset r = Recordset::Nuevo();
        using namespace Ado;
        AgregarCampoArmado(r, QStringLiteral("MODETALLE"), adVarWChar, 100);
        AgregarCampoArmado(r, QStringLiteral("Comprobante"), adVarWChar, 100);
        AgregarCampoArmado(r, QStringLiteral("Nro"), adInteger);
        AgregarCampoArmado(r, QStringLiteral("MOFECHA"), adDate);
        AgregarCampoArmado(r, QStringLiteral("MOFECHAVTO"), adDate);
        AgregarCampoArmado(r, QStringLiteral("MOIMPORTEDEBE"), adCurrency);
        AgregarCampoArmado(r, QStringLiteral("MOIMPORTEHABER"), adCurrency);
        AgregarCampoArmado(r, QStringLiteral("SELECCION"), adBoolean);
        AgregarCampoArmado(r, QStringLiteral("CANCELADO"), adBoolean);
        AgregarCampoArmado(r, QStringLiteral("GRAVADO"), adCurrency);
        AgregarCampoArmado(r, QStringLiteral("ALICUOTA"), adCurrency);
        AgregarCampoArmado(r, QStringLiteral("MOCLIENTE"), adVarWChar, 20);
        AgregarCampoArmado(r, QStringLiteral("MONUMERO"), adInteger);
        AgregarCampoArmado(r, QStringLiteral("MOCOMPROBANTE"), adInteger);
        AgregarCampoArmado(r, QStringLiteral("AplicacionPagoDetalleId"), adInteger);
        AgregarCampoArmado(r, QStringLiteral("SALDO"), adCurrency);
        r.SetEditable(true);
        bool convertida = false;
        // p is a reference, not a copy, so the walk leaves pendientes_ itself at its end.
        for (Recordset& p = pendientes_; !p.Eof(); p.MoveNext()) {
            const auto v = [&p](const char* c) { return p.Valor(QLatin1String(c)); };
            r.AddNew();
            r.Fields(QStringLiteral("MODETALLE")) = v("MODETALLE").toString().trimmed();
            r.Fields(QStringLiteral("Comprobante")) =
                basCtaCte::TextoNumeroPendiente(v("Letra").toString(), v("Prefijo").toLongLong(), v("Nro").toLongLong());
            r.Fields(QStringLiteral("Nro")) = 0;
            r.Fields(QStringLiteral("MOFECHA")) = v("MOFECHA");
            r.Fields(QStringLiteral("MOFECHAVTO")) = v("MOFECHAVTO");
            // The query fills only one of the two amount columns, by this same DH test, and the
            // other comes back null. The amount is the open balance, or the full Importe when the
            // balance is zero: Importe 1000 with Saldo 300 gives 300, and with Saldo 0 gives 1000.
            const bool debe = v("DH").toLongLong() != 0;
            Importe monto = Importe::Desde(debe ? v("MOIMPORTEDEBE") : v("MOIMPORTEHABER"));
            Importe gravado = Importe::Desde(v("Gravado"));
            // A zero rate means no conversion: amounts stay as recorded, and only a debit's
            // taxable base loses its sign.
            if (sngCotizacion.EsCero()) {
                if (debe) gravado = gravado.Abs();
            } else {
                // The item's own rate is the divisor, so an item with rate zero gets amount 0
                // instead of being divided. Otherwise, 500 recorded at 20 and revalued at 25
                // becomes 500 × 25 ÷ 20 = 625.00.
                const Importe cot = Importe::Desde(v("Cotizacion"));
                if (cot.EsCero()) {
                    monto = Importe();
                } else {
                    // Importe × cotización nueva ÷ la del ítem, redondeado una sola vez a centavos.
                    monto = Importe::Proporcion(monto, sngCotizacion, cot, 2);
                    gravado = Importe::Proporcion(gravado, sngCotizacion, cot, 2);
                }
                convertida = true;
            }
            // Only the item's own side is written; the opposite column gets no value in this row.
            r.Fields(debe ? QStringLiteral("MOIMPORTEDEBE") : QStringLiteral("MOIMPORTEHABER")) = QVariant::fromValue(monto);
            r.Fields(QStringLiteral("SELECCION")) = false;
            r.Fields(QStringLiteral("CANCELADO")) = false;
            r.Fields(QStringLiteral("GRAVADO")) = QVariant::fromValue(gravado);
            r.Fields(QStringLiteral("ALICUOTA")) = QVariant::fromValue(Importe::Desde(v("Alicuota")));
            r.Fields(QStringLiteral("MOCLIENTE")) = Formato::Texto(v("NroCtaCte"));
            r.Fields(QStringLiteral("MONUMERO")) = v("CtaCteId");
            r.Fields(QStringLiteral("MOCOMPROBANTE")) = v("Nro");
            r.Fields(QStringLiteral("AplicacionPagoDetalleId")) = 0;
            r.Fields(QStringLiteral("SALDO")) = QVariant::fromValue(Importe());
        }
        // The header takes the new rate only if some row went through the conversion branch and a
        // header row is open, so a listing with no rows or with a zero rate leaves its Cotizacion
        // untouched.
        if (convertida && !rs_.IsNothing() && !rs_.Eof()) SetCampos(QStringLiteral("Cotizacion"), QVariant::fromValue(sngCotizacion));
        // AddNew leaves the cursor on the last row added, so it goes back to the first for the
        // caller; an empty listing has no row to move to.
        if (r.RecordCount() > 0) r.MoveFirst();
        return r;
    }
    ERP_MANEJAR(QStringLiteral("ClsAplicacionesPagoSQL | GetComprobantesPendientes"))
    return Recordset();
}

// ---- renglones

Recordset ClsAplicacionesPagoSQL::SETRenglon(int intRenglon, const QString& strComprobante, bool blnCobranza) {
    try {
        // The sign mode is remembered because DELRenglon and AgregarRenglonCC recalculate the
        // totals without receiving it as a parameter.
        cobranza_ = blnCobranza;
        if (lineas_.IsNothing()) LineasVacias();
        // A number already present is returned untouched and the text received is ignored. To
        // replace a line, it has to be deleted first.
        if (IrALinea(intRenglon)) return lineas_;
        const QStringList f = CamposGrilla(strComprobante, 16);
        const Importe debe = ImporteGrilla(f[5]), haber = ImporteGrilla(f[6]), base = ImporteGrilla(f[9]);
        lineas_.AddNew();
        const auto pon = [this](const char* c, const QVariant& v) { lineas_.Fields(QLatin1String(c)) = v; };
        pon("Detalle", f[0]);
        pon("Nro", intRenglon);
        pon("NroComprob", f[1]);
        pon("Fecha", FechaGrilla(f[3]));
        pon("FVto", FechaGrilla(f[4]));
        pon("Debe", QVariant::fromValue(debe));
        pon("Haber", QVariant::fromValue(haber));
        // The taxable base is stored negative for a debit and positive for a credit, limited to
        // the line's amount. With debit 1000, a base of 800 gives -800, while 0 or 1200 gives
        // -1000. With credit 500, a base of 400 gives 400 and 700 gives 500. CalcularMonto relies
        // on this sign when it adds the lines up.
        Importe gravado;
        if (!debe.EsCero())
            gravado = base.EsCero() || base > debe ? -debe : -base;
        else
            gravado = base.EsCero() || (base > haber && !haber.EsCero()) ? haber : base;
        pon("Gravado", QVariant::fromValue(gravado));
        pon("Alicuota", QVariant::fromValue(ImporteGrilla(f[10])));
        pon("MoCliente", EnteroGrilla(f[11]));
        pon("MoNumero", EnteroGrilla(f[12]));
        pon("MoComprobante", EnteroGrilla(f[13]));
        pon("Saldo", QVariant::fromValue(ImporteGrilla(f[15])));
        // Goes last because it adds up the stored fields, including the line just filled. Its loop
        // leaves lineas_ at the end, not on the new line.
        CalcularMonto(blnCobranza);
        return lineas_;
    }
    ERP_MANEJAR(QStringLiteral("ClsAplicacionesPagoSQL | SETRenglon"))
    return Recordset();
}

namespace {

// La fila de la cuenta corriente que nombra el campo 10 de una fila de la grilla de la cuenta.
Recordset ItemDeRenglonCC(const QStringList& f, qint64 ctaCteId) {
    // The callers read this row by position, so the column order matters: 0 Alicuota, 1 Gravado, 2
    // Saldo, 3 Importe, 4 DH, 5 ClienteId, 6 CtaCteId, 7 Nro.
    Recordset item = basConexiones::GetRs(
        QStringLiteral("SELECT Alicuota, Gravado, Saldo, Importe, DH, ClienteId, CtaCteId, Nro FROM CtaCte WHERE CtaCteId = ?"), {ctaCteId});
    // Both callers ask for the item before adding their line, so a missing one stops them with
    // lineas_ unchanged.
    if (item.RecordCount() == 0) throw ErrorErp::Negocio(QStringLiteral("No se encuentra el comprobante ") + f[10].trimmed());
    return item;
}

} // namespace

// Common ending of SETRenglonCC and SETRenglonCC1. The row f has the account grid's layout, which
// differs from the one SETRenglon reads: 0 date, 1 detail, 2 to 4 the parts of the document
// number, 5 debit, 6 credit, 10 CtaCteId. The rate and the three Mo keys come from the database
// item, not from the grid text.
void ClsAplicacionesPagoSQL::AgregarRenglonCC(int nro, const QStringList& f, Recordset item, const Importe& debe, const Importe& haber,
                                              const Importe& gravado, const Importe& saldo) {
    lineas_.AddNew();
    const auto pon = [this](const char* c, const QVariant& v) { lineas_.Fields(QLatin1String(c)) = v; };
    pon("Nro", nro);
    pon("Fecha", FechaGrilla(f[0]));
    // The row supplies a single date, so it serves as both issue and due date.
    pon("FVto", FechaGrilla(f[0]));
    pon("Detalle", f[1]);
    // For instance "A", "1" and "250" are joined as "A-1-250".
    pon("NroComprob", f[2] + QLatin1Char('-') + f[3] + QLatin1Char('-') + f[4]);
    pon("Debe", QVariant::fromValue(debe));
    pon("Haber", QVariant::fromValue(haber));
    pon("Gravado", QVariant::fromValue(gravado));
    pon("Saldo", QVariant::fromValue(saldo));
    pon("Alicuota", QVariant::fromValue(Importe::Desde(item.Valor(0))));
    pon("MoCliente", item.Valor(5));
    pon("MoNumero", item.Valor(6));
    pon("MoComprobante", item.Valor(7));
    CalcularMonto(cobranza_);
}

// Applies an item in full or in part: column 7 of the row holds the amount to apply and is
// compared with the item's debit or credit. With debit 1210, 1000 to apply and a rate of 21, the
// line gets Debe 1000, Gravado 826.45 and Saldo 210. If column 7 equals the debit, the item's own
// Gravado is used and Saldo stays 0.
Recordset ClsAplicacionesPagoSQL::SETRenglonCC1(int intRenglon, const QString& strComprobante, bool blnCobranza) {
    try {
        cobranza_ = blnCobranza;
        if (lineas_.IsNothing()) LineasVacias();
        if (IrALinea(intRenglon)) return lineas_;
        const QStringList f = CamposGrilla(strComprobante, 11);
        Recordset item = ItemDeRenglonCC(f, EnteroGrilla(f[10]));
        const Importe alicuota = Importe::Desde(item.Valor(0)), gravadoItem = Importe::Desde(item.Valor(1));
        const Importe aplicar = ImporteGrilla(f[7]).Abs();
        // Takes the tax out of a gross amount: 121 at 21 percent is 121 ÷ 1.21 = 100. With a zero
        // rate the amount is already net and is returned as it is.
        const auto sinIva = [&](const Importe& m) { return alicuota.EsCero() ? m : (m / (Importe(1) + alicuota / Importe(100))); };
        Importe debe, haber, gravado, saldo;
        if (!f[5].trimmed().isEmpty()) {
            const Importe total = ImporteGrilla(f[5]);
            if (total != ImporteGrilla(f[7])) {
                debe = ImporteGrilla(f[7]);
                gravado = sinIva(debe);
                saldo = total - aplicar;
            } else {
                debe = total;
                gravado = gravadoItem;
            }
        }
        // The credit is compared with the absolute value, so a credit of 500 with -200 in column 7
        // is a partial application: Haber 200, Saldo 300.
        if (!f[6].trimmed().isEmpty()) {
            const Importe total = ImporteGrilla(f[6]);
            if (total != aplicar) {
                haber = aplicar;
                gravado = sinIva(haber);
                saldo = total - aplicar;
            } else {
                haber = total;
                gravado = gravadoItem;
            }
        }
        // The partial base comes from a division, so it is rounded to cents once, just before it
        // is stored.
        AgregarRenglonCC(intRenglon, f, item, debe, haber, gravado.Redondear(2), saldo);
        return lineas_;
    }
    ERP_MANEJAR(QStringLiteral("ClsAplicacionesPagoSQL | SETRenglon"))
    return Recordset();
}

Recordset ClsAplicacionesPagoSQL::SETRenglonCC(int intRenglon, const QString& strComprobante, bool blnCobranza) {
    try {
        cobranza_ = blnCobranza;
        if (lineas_.IsNothing()) LineasVacias();
        if (IrALinea(intRenglon)) return lineas_;
        const QStringList f = CamposGrilla(strComprobante, 11);
        Recordset item = ItemDeRenglonCC(f, EnteroGrilla(f[10]));
        const Importe saldoItem = Importe::Desde(item.Valor(2)), importe = Importe::Desde(item.Valor(3));
        const bool debeItem = basCtaCte::LadoDe(item.Valor(4)) == basCtaCte::Debe;
        Importe gravado = saldoItem.Abs();
        if (saldoItem.EsCero()) gravado = debeItem ? -importe : importe;
        // Here the item is applied whole: debit and credit are taken from the grid as they stand,
        // column 7 is not read, and the line is stored with a zero Saldo.
        AgregarRenglonCC(intRenglon, f, item, ImporteGrilla(f[5]), ImporteGrilla(f[6]), gravado, Importe());
        return lineas_;
    }
    ERP_MANEJAR(QStringLiteral("ClsAplicacionesPagoSQL | SETRenglon"))
    return Recordset();
}

Recordset ClsAplicacionesPagoSQL::DELRenglon(int intRenglon) {
    try {
        if (lineas_.IsNothing()) LineasVacias();
        if (IrALinea(intRenglon)) lineas_.Delete();
        // Recalculates even when the line did not exist, with the sign mode of the last call that
        // set cobranza_. The remaining lines keep their Nro, so gaps are possible.
        CalcularMonto(cobranza_);
        return lineas_;
    }
    ERP_MANEJAR(ModuloName() + QStringLiteral(" | DELRenglon"))
    return Recordset();
}

Recordset ClsAplicacionesPagoSQL::DELAllRenglon() {
    try {
        if (lineas_.IsNothing()) LineasVacias();
        // Returns to the first row before each deletion and uses the count as its exit test, so it
        // does not depend on where Delete leaves the cursor. The header totals are not
        // recalculated here.
        while (lineas_.RecordCount() > 0) {
            lineas_.MoveFirst();
            lineas_.Delete();
        }
        return lineas_;
    }
    ERP_MANEJAR(ModuloName() + QStringLiteral(" | DELAllRenglon"))
    return Recordset();
}

// Adds the lines up and writes the two totals on the header. Lines of debit 1000 and credit 300
// give a payment of 700 for a collection and -700 otherwise. The taxable total does not depend on
// that mode: a debit line's base changes sign, so -800 on the debit and 250 on the credit give
// 1050. With no lines both totals are written as zero.
void ClsAplicacionesPagoSQL::CalcularMonto(bool blnCobranza) {
    try {
        cobranza_ = blnCobranza;
        Importe pago, gravado;
        if (!lineas_.IsNothing() && lineas_.RecordCount() > 0) {
            for (lineas_.MoveFirst(); !lineas_.Eof(); lineas_.MoveNext()) {
                const Importe debe = Importe::Desde(lineas_.Valor(QStringLiteral("Debe")));
                const Importe haber = Importe::Desde(lineas_.Valor(QStringLiteral("Haber")));
                const Importe g = Importe::Desde(lineas_.Valor(QStringLiteral("Gravado")));
                pago += blnCobranza ? debe - haber : haber - debe;
                gravado += debe.EsCero() ? g : -g;
            }
        }
        // The sums can run before any header is open; there is then nowhere to write them.
        if (rs_.IsNothing() || rs_.Eof()) return;
        SetCampos(QStringLiteral("MontoPago"), QVariant::fromValue(pago));
        SetCampos(QStringLiteral("MontoGravado"), QVariant::fromValue(gravado));
    }
    ERP_MANEJAR(ModuloName() + QStringLiteral(" | CalcularMonto"))
}

// Takes sngSaldo off the lines, from the last one back, moving what it removes into each line's
// Saldo. With 300 to take and last credits of 500 and 200, the 200 line goes to 0 with Saldo 200,
// and the 500 line drops to 400 with 100 more in its Saldo. The parameter is also the result: it
// returns whatever the lines could not absorb. The header totals are not recalculated.
void ClsAplicacionesPagoSQL::ActualizarSaldo(Importe& sngSaldo, bool blnOP) {
    try {
        if (lineas_.IsNothing() || lineas_.RecordCount() == 0 || sngSaldo.EsCero()) return;
        const QString columna = blnOP ? QStringLiteral("Haber") : QStringLiteral("Debe");
        for (lineas_.MoveLast(); !lineas_.Bof() && !sngSaldo.EsCero(); lineas_.MovePrevious()) {
            const Importe monto = Importe::Desde(lineas_.Valor(columna));
            // A line with nothing on the chosen side is passed over; continue still runs
            // MovePrevious, so the walk goes on.
            if (monto.EsCero()) continue;
            const Importe saldo = Importe::Desde(lineas_.Valor(QStringLiteral("Saldo")));
            if (monto > sngSaldo) {
                lineas_.Fields(columna) = QVariant::fromValue(monto - sngSaldo);
                lineas_.Fields(QStringLiteral("Saldo")) = QVariant::fromValue(saldo + sngSaldo);
                sngSaldo = Importe();
            } else {
                lineas_.Fields(QStringLiteral("Saldo")) = QVariant::fromValue(monto);
                lineas_.Fields(columna) = QVariant::fromValue(Importe());
                sngSaldo -= monto;
            }
        }
    }
    ERP_RELANZAR(QStringLiteral("ClsAplicacionesPagoSQL.ActualizarSaldo"))
}

// ClsCheques: la clase, las búsquedas de bancos, plazas y cuentas bancarias y la sección de cheques
// del comprobante impreso. El lote y su grabación están en ClsChequesLote.cpp; la lista de cartera,
// la elección, la entrega y el cheque rechazado en ClsChequesCartera.cpp.
#include "cheques/ClsCheques.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "reports/ProveedoresReporte.h"

using namespace basConexiones;

// It is a reference to the global, not a copy: setting the flag through the class changes it for
// the rest of the program, and the other way round.
bool& ClsCheques::blnChequesAdjuntos = Globales::blnChequesAdjuntos;

ERP_REGISTRAR {
    ProveedoresReporte::Proveedores().Registrar(ProveedoresReporte::Cheques, [](const QVariantList& a) {
        // The arguments go by position: voucher id, number of applied items and the choice of
        // tables. value() gives an empty QVariant for a position that is not there, so a short
        // list is read as 0 or false.
        return ClsCheques::GetCheques(a.value(0).toLongLong(), a.value(1).toLongLong(), a.value(2).toBool());
    });
}

namespace {

// Cheques desde los que la sección se resume en una fila (más de estos), y los ítems aplicados.
constexpr qint64 ChequesSeccionLarga = 10;
// Limit used instead of the one above when the option optShortChequeSection is on.
constexpr qint64 ChequesSeccionCorta = 6;
constexpr qint64 ItemsAplicadosSeccion = 15;

// Una parte de la unión: los cheques de `condicion` con el comprobante unido por `union`.
QString ParteCheques(const QString& tipo, const QString& banco, const QString& importe, const QString& cartera,
                     const QString& movCaja, const QString& joinBanco, const QString& unionComprobante,
                     const QString& condicion) {
    // The tables change with the caller but keep the aliases cc and MovCaja, so the same
    // expressions serve for both pairs. The first arg call fills %1 to %9 and the second %10 and
    // %11; a new placeholder must respect that split.
    return QStringLiteral(
               "SELECT '%1' AS Tipo, %2 AS Banco, cc.Sucursal, cc.NroCheque, cc.FVto AS Vencimiento, %3 AS Importe, "
               "cc.CUITLibrador, CASE WHEN MovCaja.TipoComprobanteId = 1 THEN 'ORDEN DE PAGO' "
               "WHEN MovCaja.TipoComprobanteId = 2 THEN 'RECIBO' ELSE 'MINUTA CONTABLE' END AS TipoC, MovCaja.Fecha, "
               "%4 AS Prefijo, %5 AS NroRec, %6 AS NroFormulario "
               "FROM %7 cc %8 INNER JOIN %9 MovCaja ON MovCaja.MovCajaId = cc.%10 WHERE %11")
        .arg(tipo, banco, importe, Relleno(QStringLiteral("MovCaja.Prefijo"), 4), Relleno(QStringLiteral("MovCaja.Nro"), 8),
             Relleno(QStringLiteral("MovCaja.NroFormulario"), 8), cartera, joinBanco, movCaja)
        .arg(unionComprobante, condicion);
}

// La fila que resume los cheques de un comprobante largo.
Recordset ResumenCheques(const Importe& total) {
    // Built in memory with the first seven columns of the full query, in the same order. All are
    // text except the amount, so Vencimiento is a blank text here and not a date.
    Recordset rs = Recordset::Nuevo();
    for (const char* nombre : {"Tipo", "Banco", "Sucursal", "NroCheque", "Vencimiento"}) {
        InfoCampo i;
        i.Name = QLatin1String(nombre);
        i.DefinedSize = 100;
        rs.AgregarCampo(i);
    }
    InfoCampo importe;
    importe.Name = QStringLiteral("Importe");
    importe.Type = Ado::adCurrency;
    rs.AgregarCampo(importe);
    InfoCampo cuit;
    cuit.Name = QStringLiteral("CUITLibrador");
    cuit.DefinedSize = 100;
    rs.AgregarCampo(cuit);
    rs.AddNew();
    rs(QStringLiteral("Tipo")) = QStringLiteral("Cheques Recibidos Segun Detalle");
    rs(QStringLiteral("Banco")) = QStringLiteral("Cheques Recibidos en Detalle Adjunto");
    for (const char* nombre : {"Sucursal", "NroCheque", "Vencimiento", "CUITLibrador"}) rs(QLatin1String(nombre)) = QString();
    // Importe is a type of the program, so it has to be wrapped with fromValue to travel in a
    // QVariant.
    rs(QStringLiteral("Importe")) = QVariant::fromValue(total);
    rs.MoveFirst();
    return rs;
}

// Un código como se compara por su valor numérico (CodigoComoNumero): sin blancos ni ceros adelante.
QString CodigoNumericoCheques(const QString& codigo) {
    // " 007 " ends as "7". A text with only zeros or only blanks ends as "0", so a caller that
    // wants to tell a blank apart must check before calling.
    QString s = codigo.trimmed();
    while (s.startsWith(QLatin1Char('0'))) s.remove(0, 1);
    return s.isEmpty() ? QStringLiteral("0") : s;
}

} // namespace

bool ClsCheques::VenceAntesDeEmitirse(const QDate& emision, const QDate& vencimiento) {
    // A date counts only if it is valid and later than the minimum admitted; the minimum itself is
    // treated as no date.
    const auto conFecha = [](const QDate& d) { return d.isValid() && d > Formato::FechaMinimaAdmitida; };
    // With either date missing the answer is false, and the same day is accepted. Issued on 10 May
    // and due on 9 May gives true; due on 10 May gives false.
    return conFecha(emision) && conFecha(vencimiento) && vencimiento < emision;
}

// Both list queries put CarteraChequeId first, and FindDetalle relies on it when it takes column 0
// of the current row as the id. Keep that order when changing them.
ClsCheques::ClsCheques()
    : clsRegistro({QStringLiteral("clsCheques"), QStringLiteral("CarteraCheques"), QStringLiteral("CarteraChequeId"),
                   QStringLiteral("Select CarteraChequeId,NroCheque from CarteraCheques order by 2"), QStringLiteral("Cheques"),
                   QStringLiteral("Id#,NroCheque"), QStringLiteral("CarteraChequeId,NroCheque"),
                   QStringLiteral("Select CarteraChequeId,NroCheque,FVto,Importe from CarteraCheques order by 3")}) {}

// Does nothing on purpose of the interface: asking this class to delete leaves the cheque as it
// was, with no error.
void ClsCheques::Borrar(const QVariant& id) { Q_UNUSED(id) }

bool ClsCheques::FindDetalle() {
    try {
        // Without a current row there is no id to look for. It returns before touching lote_,
        // which keeps what it had.
        if (rs_.IsNothing() || rs_.Eof() || rs_.Bof() || rs_.FieldCount() == 0) return false;
        // From here on lote_ is replaced, even if the cheque no longer exists; in that case it is
        // left empty and the result is false.
        lote_ = GetRs(QStringLiteral("SELECT * FROM CarteraCheques WHERE CarteraChequeId = ?"), {rs_.Valor(0)}, true);
        return lote_.RecordCount() > 0;
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .FindDetalle"))
}

Recordset ClsCheques::MostrarDetalle() {
    try {
        const QVariant compra = Campos(QStringLiteral("compraid"));
        return GetRs(QStringLiteral("SELECT Articulos.Codigo, Articulos.Nombre AS Articulo, Cantidad, PrecioCompra, PrecioVenta, "
                                    "ComprasDetalle.ArticuloId FROM ComprasDetalle INNER JOIN Articulos ON "
                                    "Articulos.ArticuloId = ComprasDetalle.ArticuloId WHERE CompraId = ? ORDER BY Nro"),
                     {compra});
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .MostrarDetalle"))
}

void ClsCheques::FindBanco(QWidget* Txt1, QWidget* Txt2, const QString& strTexto) {
    try {
        // The target controls are set first because the help call below does not receive them as
        // arguments.
        basUsuarios::FijarObjetos({Txt1, Txt2});
        basUsuarios::PG_Ayudas(QStringLiteral("Select BancoId,BancoId as CodBanco,Nombre as Banco from Bancos Order by 1"),
                               QStringLiteral("Bancos"), QStringLiteral("NroBanco#,CodBanco*,Nombre"),
                               QStringLiteral("BancoId,CodBanco,Banco"), false, strTexto);
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .FindBanco"))
}

bool ClsCheques::GetBanco(const QString& strBancoId) {
    try {
        return !CodigoBanco(strBancoId).isEmpty();
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .GetBanco"))
}

QString ClsCheques::CodigoBanco(const QString& strBancoId) {
    try {
        // Without this check a blank would be turned into "0" and could match a bank whose code is
        // worth zero.
        if (strBancoId.trimmed().isEmpty()) return QString();
        // The comparison is by numeric value, so typing 7 finds a bank stored as 007. If several
        // codes are worth the same, the ORDER BY settles which one is taken.
        Recordset rs = GetRs(QStringLiteral("SELECT BancoId FROM Bancos WHERE %1 = ? ORDER BY BancoId").arg(CodigoComoNumero(QStringLiteral("BancoId"))),
                             {CodigoNumericoCheques(strBancoId)});
        // Returns the code as it is stored, not as it was typed, so the caller can use it as a
        // key.
        return rs.RecordCount() > 0 ? rs.Valor(0).toString().trimmed() : QString();
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .CodigoBanco"))
}

void ClsCheques::FindCuentaBancaria(QWidget* Txt1, QWidget* Txt2, QWidget* Txt3, QWidget* txt4, const QString& strTexto) {
    try {
        basUsuarios::FijarObjetos({Txt1, Txt2, Txt3, txt4});
        // Sorting by length and then by text puts numeric codes in their natural order: 9 comes
        // before 10, which plain text order would reverse.
        basUsuarios::PG_Ayudas(QStringLiteral("Select CuentaContableId,ImpCaja,Nombre as Cuenta,NroCheque from PlanCuentas "
                                              "where TrabajaCon = 'BCO' Order by LENGTH(TRIM(ImpCaja)), ImpCaja"),
                               QStringLiteral("Cuentas Bancarias"), QStringLiteral("CuentacontableId#,Imputacion,Nombre,NroCheque"),
                               QStringLiteral("CuentaContableId,ImpCaja,Nombre,NroCheque"), false, strTexto);
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .FindCuentaBancaria"))
}

bool ClsCheques::FindPlaza(const QString& strBancoId, const QString& strPlazaId) {
    try {
        // It gives up only when both codes are blank. If just one is missing, it is compared as
        // "0".
        if (strBancoId.trimmed().isEmpty() && strPlazaId.trimmed().isEmpty()) return false;
        Recordset rs = GetRs(QStringLiteral("SELECT bancoid FROM BancosPlazas WHERE %1 = ? AND %2 = ?")
                                 .arg(CodigoComoNumero(QStringLiteral("bancoid")), CodigoComoNumero(QStringLiteral("plazaid"))),
                             {CodigoNumericoCheques(strBancoId), CodigoNumericoCheques(strPlazaId)});
        return rs.RecordCount() > 0;
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .FindPlaza"))
}

void ClsCheques::SetPlaza(const QString& strBancoId, const QString& strPlazaId, const QString& strPlazaNombre) {
    try {
        const QString nombre = strPlazaNombre.trimmed();
        // With no name nothing is recorded and no error is raised, so the caller gets no sign that
        // the branch was not added.
        if (nombre.isEmpty()) return;
        Transaccion t;
        // The codes are saved as typed, with their leading zeros, and cut to 3, 10 and 100
        // characters. The method does not look for an existing pair; FindPlaza is the one that
        // does.
        Ejecutar(QStringLiteral("INSERT INTO BancosPlazas (bancoid, plazaid, Nombre) VALUES (?, ?, ?)"),
                 {strBancoId.trimmed().left(3), strPlazaId.trimmed().left(10), nombre.left(100)});
        // Reached only if the insert did not throw.
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .SetPlaza"))
}

Recordset ClsCheques::GetCheques(qint64 lngCajaId, qint64 lngCantRec, bool pollos) {
    try {
        // Both table names depend on the same flag and must go together, since the cheques point
        // to vouchers of their own set.
        const QString cartera = pollos ? QStringLiteral("CarteraCheques1") : QStringLiteral("CarteraCheques");
        const QString movCaja = pollos ? QStringLiteral("MovCaja1") : QStringLiteral("MovCaja");
        const QString conBanco = QStringLiteral("LEFT JOIN Bancos ON Bancos.BancoId = cc.BancoId");
        // Three parts: own cheques, third-party cheques that came in with the voucher, and those
        // that went out with it, found by MovCajaIdEgreso. An account id other than zero marks a
        // cheque as own. Own cheques are positive in a payment order (type 1) and negative in
        // other vouchers. The order is by type, number and due date.
        const QString sql =
            ParteCheques(QStringLiteral("Cheques Propios"), QStringLiteral("PlanCuentas.Nombre"),
                         QStringLiteral("CASE WHEN MovCaja.TipoComprobanteId = 1 THEN cc.Importe ELSE -cc.Importe END"), cartera,
                         movCaja, QStringLiteral("INNER JOIN PlanCuentas ON PlanCuentas.CuentaContableId = cc.CuentaContableId"),
                         QStringLiteral("MovCajaId"),
                         QStringLiteral("cc.MovCajaId = ? AND COALESCE(cc.CuentaContableId, 0) <> 0 AND cc.FVto IS NOT NULL")) +
            QStringLiteral(" UNION ") +
            ParteCheques(QStringLiteral("Cheques de Terceros"), QStringLiteral("Bancos.Nombre"), QStringLiteral("cc.Importe"),
                         cartera, movCaja, conBanco, QStringLiteral("MovCajaId"),
                         QStringLiteral("cc.MovCajaId = ? AND COALESCE(cc.CuentaContableId, 0) = 0")) +
            QStringLiteral(" UNION ") +
            ParteCheques(QStringLiteral("Cheques de Terceros"), QStringLiteral("Bancos.Nombre"), QStringLiteral("cc.Importe"),
                         cartera, movCaja, conBanco, QStringLiteral("MovCajaIdEgreso"),
                         QStringLiteral("cc.MovCajaIdEgreso = ? AND COALESCE(cc.CuentaContableId, 0) = 0")) +
            QStringLiteral(" ORDER BY 1, 4, 5");
        // The same voucher id goes three times, one for each part of the union.
        Recordset rs = GetRs(sql, {lngCajaId, lngCajaId, lngCajaId});
        const qint64 filas = rs.RecordCount();
        const qint64 limite = Opcion(QStringLiteral("optShortChequeSection")) ? ChequesSeccionCorta : ChequesSeccionLarga;
        // With the option off, 10 cheques are listed and 11 are summarised; 3 cheques with 16
        // applied items are summarised too. If the flag is already on, the full list is returned,
        // which lets a later call get the detail.
        if (!blnChequesAdjuntos && filas > 0 && (filas > limite || lngCantRec > ItemsAplicadosSeccion)) {
            // The flag stays on after returning, as nothing here turns it off. Until it is
            // cleared, the next calls return the detail even for another voucher.
            blnChequesAdjuntos = true;
            Importe total;
            // The amounts are added with their sign, so own cheques with a negative amount lower
            // the total of the summary.
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) total += Importe::Desde(rs.Valor(QStringLiteral("Importe")));
            return ResumenCheques(total);
        }
        return rs;
    }
    ERP_RELANZAR(QStringLiteral("clsCheques.GetCheques"))
}

#include "cheques/ClsCheques.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "reports/ProveedoresReporte.h"

using namespace basConexiones;

bool ClsCheques::blnChequesAdjuntos = false;

ERP_REGISTRAR {
    ProveedoresReporte::Proveedores().Registrar(ProveedoresReporte::Cheques, [](const QVariantList& a) {
        return ClsCheques::GetCheques(a.value(0).toLongLong(), a.value(1).toLongLong(), a.value(2).toBool());
    });
}

namespace {

// Cheques desde los que la sección se resume en una fila (más de estos), y los ítems aplicados.
constexpr qint64 ChequesSeccionLarga = 10;
constexpr qint64 ChequesSeccionCorta = 6;
constexpr qint64 ItemsAplicadosSeccion = 15;

// Una parte de la unión: los cheques de `condicion` con el comprobante unido por `union`.
QString ParteCheques(const QString& tipo, const QString& banco, const QString& importe, const QString& cartera,
                     const QString& movCaja, const QString& joinBanco, const QString& unionComprobante,
                     const QString& condicion) {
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
    rs(QStringLiteral("Importe")) = QVariant::fromValue(total);
    rs.MoveFirst();
    return rs;
}

} // namespace

Recordset ClsCheques::GetCheques(qint64 lngCajaId, qint64 lngCantRec, bool pollos) {
    try {
        const QString cartera = pollos ? QStringLiteral("CarteraCheques1") : QStringLiteral("CarteraCheques");
        const QString movCaja = pollos ? QStringLiteral("MovCaja1") : QStringLiteral("MovCaja");
        const QString conBanco = QStringLiteral("LEFT JOIN Bancos ON Bancos.BancoId = cc.BancoId");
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
        Recordset rs = GetRs(sql, {lngCajaId, lngCajaId, lngCajaId});
        const qint64 filas = rs.RecordCount();
        const qint64 limite = Opcion(QStringLiteral("optShortChequeSection")) ? ChequesSeccionCorta : ChequesSeccionLarga;
        if (!blnChequesAdjuntos && filas > 0 && (filas > limite || lngCantRec > ItemsAplicadosSeccion)) {
            blnChequesAdjuntos = true;
            Importe total;
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) total += Importe::Desde(rs.Valor(QStringLiteral("Importe")));
            return ResumenCheques(total);
        }
        return rs;
    }
    ERP_RELANZAR(QStringLiteral("clsCheques.GetCheques"))
}

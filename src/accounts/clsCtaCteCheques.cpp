// Los cheques de la cuenta: los que la institución recibió de las partes y los que les entregó
// (de terceros y propios), leídos de la cartera por el comprobante de caja que los recibió o los
// entregó; los rechazados; los que vencen después de un día, por cuenta; y su impreso (reporte 169).
#include "accounts/clsCtaCte.h"
#include "accounts/basLecturasCtaCte.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "reports/clsReportServer.h"

using namespace basConexiones;
using namespace basLecturasCtaCte;

namespace {

constexpr int ReporteCheques = 169;

// Tipos de comprobante de caja.
constexpr int OrdenDePagoCheques = 1;
constexpr int ReciboCheques = 2;

// Cómo entró o salió el cheque de la parte.
enum class JuegoCheques {
    Recibidos,            // entró con un recibo (MovCajaId)
    EntregadosTerceros,   // de terceros (con banco), salió con una orden de pago (MovCajaIdEgreso)
    EntregadosPropios,    // propio (sin banco), lo emitió una orden de pago (MovCajaId)
};

// Un cheque de terceros trae su banco; uno propio, no.
QString ConBancoCheques() { return QStringLiteral("COALESCE(RTRIM(cc.BancoId), '') <> ''"); }

// El comprobante de caja del juego, la parte y su tipo; `banco`: la columna Banco (el banco del
// cheque o, en los propios, la cuenta contable).
QString DesdeCheques(JuegoCheques j) {
    const bool egreso = j == JuegoCheques::EntregadosTerceros;
    QString s = QStringLiteral(" FROM CarteraCheques cc JOIN MovCaja ON MovCaja.MovCajaId = cc.%1 JOIN Clientes ON "
                               "Clientes.ClienteId = MovCaja.ClienteId")
                    .arg(egreso ? QStringLiteral("MovCajaIdEgreso") : QStringLiteral("MovCajaId"));
    if (j == JuegoCheques::EntregadosPropios)
        s += QStringLiteral(" LEFT JOIN PlanCuentas ON PlanCuentas.CuentaContableId = cc.CuentaContableId");
    else
        s += QStringLiteral(" LEFT JOIN Bancos ON Bancos.BancoId = cc.BancoId");
    return s;
}

QString BancoCheques(JuegoCheques j) {
    return j == JuegoCheques::EntregadosPropios ? QStringLiteral("PlanCuentas.Nombre") : QStringLiteral("Bancos.Nombre");
}

QString CondicionJuegoCheques(JuegoCheques j) {
    switch (j) {
    case JuegoCheques::Recibidos: return QStringLiteral("MovCaja.TipoComprobanteId = %1").arg(ReciboCheques);
    case JuegoCheques::EntregadosTerceros:
        return QStringLiteral("MovCaja.TipoComprobanteId = %1 AND %2").arg(OrdenDePagoCheques).arg(ConBancoCheques());
    case JuegoCheques::EntregadosPropios:
        return QStringLiteral("MovCaja.TipoComprobanteId = %1 AND NOT (%2)").arg(OrdenDePagoCheques).arg(ConBancoCheques());
    }
    return {};
}

// "O.PAGO N 1-45" / "RECIBO N 1-45": el comprobante de caja, sin ceros.
QString OperacionCheques() {
    return QStringLiteral("CASE WHEN MovCaja.TipoComprobanteId = %1 THEN 'O.PAGO N ' ELSE 'RECIBO N ' END || "
                          "COALESCE(MovCaja.Prefijo, 0) || '-' || COALESCE(MovCaja.Nro, 0)")
        .arg(OrdenDePagoCheques);
}

// "NOTA DE DEBITO  1-45": la nota de débito que cargó el cheque rechazado.
QString NotaDebitoCheques() { return QStringLiteral("'NOTA DE DEBITO  ' || COALESCE(IVA.Prefijo, 0) || '-' || COALESCE(IVA.Nro, 0)"); }

// El comprobante de IVA grabado con el comprobante de caja del renglón: uno solo (el libro tiene
// una fila por alícuota, retención o percepción del comprobante).
QString IvaDelRenglonCheques() {
    return QStringLiteral(" JOIN IVA ON IVA.IvaId = (SELECT MIN(i.IvaId) FROM IVA i WHERE i.MovCajaId = d.MovCajaId)");
}

QString EstadoCheques() {
    return QStringLiteral("CASE cc.CarteraChequeEstadoId WHEN 6 THEN 'RECHAZADO' WHEN 9 THEN 'REPUESTO' END");
}
QString RechazadosCheques() { return QStringLiteral("cc.CarteraChequeEstadoId IN (6, 9)"); }

// Las columnas de la parte de los impresos.
QString ColumnasParteCheques() {
    return QStringLiteral("Clientes.NroCtaCte AS CLICLIENTE, Clientes.Nombre AS CLINOMBRE, RTRIM(COALESCE(Clientes.Calle, '')) || ' ' || "
                          "COALESCE(Clientes.Nro, 0) AS domicilio, RTRIM(COALESCE(Clientes.CodPostal, '')) || ' ' || "
                          "RTRIM(COALESCE(Clientes.Localidad, '')) || '-' || RTRIM(COALESCE(AFIPProvincias.Nombre, '')) AS Localidad, "
                          "AFIPResponsables.Nombre AS IVA, Clientes.CUIT AS CUIT, Clientes.IngBrutosNro AS IngBrutosNro, ");
}
QString UnirParteCheques() {
    return QStringLiteral(" LEFT JOIN AFIPProvincias ON AFIPProvincias.AFIPProvinciaId = Clientes.AFIPProvinciaId LEFT JOIN "
                          "AFIPResponsables ON AFIPResponsables.AFIPResponsableId = Clientes.AFIPResponsableId");
}

// Un juego de cheques del período (por la fecha del comprobante de caja) con las cuentas pedidas.
Sql JuegoDelPeriodoCheques(JuegoCheques j, bool impreso, bool rechazados, const QDate& desde, const QDate& hasta, const Sql& cuentas) {
    Sql s;
    s(QStringLiteral("SELECT "));
    if (impreso) s(ColumnasParteCheques());
    s(QStringLiteral("MovCaja.Fecha AS Fecha_Op, %1 AS Operacion, %2 AS Banco, cc.NroCheque AS NroCheque, cc.FVto AS %3, "
                     "cc.Importe AS Importe, %4 AS Dias")
          .arg(OperacionCheques(), BancoCheques(j), impreso ? QStringLiteral("FecVto") : QStringLiteral("FVto"),
               DiasEntre(QStringLiteral("?"), QStringLiteral("cc.FVto"))),
      {QVariant(QDateTime(hasta, QTime(0, 0)))});
    s(DesdeCheques(j));
    if (impreso) s(UnirParteCheques());
    s(QStringLiteral(" WHERE %1 AND ").arg(CondicionJuegoCheques(j)))(EnPeriodo(QStringLiteral("MovCaja.Fecha"), desde, hasta));
    s(impreso ? QStringLiteral(" AND cc.NroCheque IS NOT NULL") : QStringLiteral(" AND cc.FVto IS NOT NULL"));
    if (rechazados) s(QStringLiteral(" AND ") + RechazadosCheques());
    s(cuentas);
    return s;
}

// Los cheques recibidos, o los entregados de terceros y propios, del período.
Sql ChequesDelPeriodo(bool blnIngresos, bool impreso, bool rechazados, const QDate& desde, const QDate& hasta, const Sql& cuentas) {
    Sql s;
    if (blnIngresos) {
        s(JuegoDelPeriodoCheques(JuegoCheques::Recibidos, impreso, rechazados, desde, hasta, cuentas));
    } else {
        s(JuegoDelPeriodoCheques(JuegoCheques::EntregadosTerceros, impreso, rechazados, desde, hasta, cuentas));
        s(QStringLiteral(" UNION ALL "));
        s(JuegoDelPeriodoCheques(JuegoCheques::EntregadosPropios, impreso, rechazados, desde, hasta, cuentas));
    }
    s(QStringLiteral(" ORDER BY %1 NULLS FIRST, Fecha_Op, Operacion, NroCheque").arg(impreso ? QStringLiteral("FecVto") : QStringLiteral("FVto")));
    return s;
}

Sql CuentasCheques(qint64 desde, qint64 hasta, const QString& seleccion) {
    return FiltroCuentas(QStringLiteral("Clientes.NroCtaCte"), desde, hasta, seleccion);
}

// Muestra el 169 con sus campos del encabezado si hay filas.
void ImprimirCheques(Recordset rs, const QDate& hasta, const QString& titulo, const QString& email) {
    if (rs.RecordCount() == 0) return;
    clsReportServer srv;
    srv.AgregarDatosReporte(QStringLiteral("FldInicio"), hasta.toString(QStringLiteral("dd-MM-yyyy")));
    srv.AgregarDatosReporte(QStringLiteral("label46"), titulo);
    srv.ShowReportRS(ReporteCheques, rs, true, 1, false, email);
}

QString TituloCheques(bool blnIngresos, bool rechazados) {
    if (rechazados) return QStringLiteral("R E S U M E N    D E   C H E Q U E S   R E C H A Z A D O S");
    return blnIngresos ? QStringLiteral("R E S U M E N    D E   C H E Q U E S   R E C I B I D O S")
                       : QStringLiteral("R E S U M E N    D E   C H E Q U E S   E N T R E G A D O S");
}

} // namespace

Recordset clsCtaCte::FilasChequesImpresion(qint64 lngClienteId1, const QDate& dteDesde, const QDate& dtehasta, bool blnIngresos,
                                           qint64 lngClienteId2, const QString& strSeleccion, bool Rechazados) {
    try {
        const Sql s = ChequesDelPeriodo(blnIngresos, true, Rechazados, dteDesde, dtehasta,
                                        CuentasCheques(lngClienteId1, lngClienteId2, strSeleccion));
        return Leer(s.texto, s.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetCheques"))
}

int clsCtaCte::GetChequesImpresion(qint64 lngClienteId1, const QDate& dteDesde, const QDate& dtehasta, bool blnIngresos,
                                   qint64 lngClienteId2, const QString& strSeleccion, bool Rechazados, const QString& email) {
    try {
        ImprimirCheques(FilasChequesImpresion(lngClienteId1, dteDesde, dtehasta, blnIngresos, lngClienteId2, strSeleccion, Rechazados),
                        dtehasta, TituloCheques(blnIngresos, Rechazados), email);
        return 0;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetCheques"))
}

Recordset clsCtaCte::GetCheques(qint64 lngClienteId1, const QDate& dteDesde, const QDate& dtehasta, bool blnIngresos,
                                qint64 lngClienteId2, const QString& strSeleccion) {
    try {
        const Sql s = ChequesDelPeriodo(blnIngresos, false, false, dteDesde, dtehasta,
                                        CuentasCheques(lngClienteId1, lngClienteId2, strSeleccion));
        return Leer(s.texto, s.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetCheques"))
}

Recordset clsCtaCte::GetChequesDevueltos(qint64 lngClienteId1, const QDate& dteDesde, const QDate& dtehasta, bool,
                                         qint64 lngClienteId2, const QString& strSeleccion) {
    try {
        // Un cheque rechazado va con la parte de cada renglón de caja que lleva su número.
        const Sql cuentas = CuentasCheques(lngClienteId1, lngClienteId2, strSeleccion);
        const bool porNotaDebito = Opcion(QStringLiteral("optRejectedChequesByDebitNote"));
        Sql s;
        s(QStringLiteral("SELECT %1 AS Fecha_Op, %2 AS Operacion, Bancos.Nombre AS Nombre, cc.NroCheque AS NroCheque, "
                         "cc.FVto AS FVto, cc.Importe AS Importe, %3 AS Estado, d.MovCajaId AS MovCajaId FROM CarteraCheques cc "
                         "JOIN MovCajaDetalle d ON d.NroCheque = cc.NroCheque")
              .arg(porNotaDebito ? QStringLiteral("IVA.Fecha") : QStringLiteral("cc.FECHA"),
                   porNotaDebito ? NotaDebitoCheques() : QStringLiteral("MovCaja.Nro"), EstadoCheques()));
        if (porNotaDebito) s(IvaDelRenglonCheques() + QStringLiteral(" JOIN Clientes ON Clientes.ClienteId = IVA.ClienteId"));
        else s(QStringLiteral(" JOIN MovCaja ON MovCaja.MovCajaId = d.MovCajaId JOIN Clientes ON Clientes.ClienteId = MovCaja.ClienteId"));
        s(QStringLiteral(" LEFT JOIN Bancos ON Bancos.BancoId = cc.BancoId WHERE ") + RechazadosCheques() + QStringLiteral(" AND "));
        s(EnPeriodo(porNotaDebito ? QStringLiteral("IVA.Fecha") : QStringLiteral("cc.FECHA"), dteDesde, dtehasta))(cuentas);
        s(QStringLiteral(" ORDER BY Fecha_Op NULLS FIRST, NroCheque, MovCajaId"));
        return Leer(s.texto, s.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetChequesDevueltos"))
}

Recordset clsCtaCte::GetChequesSaldos(qint64 lngClienteId1, const QDate& dtehasta, qint64 lngClienteId2, const QString& strSeleccion) {
    try {
        // Los tres juegos con todas sus filas (dos sumas iguales de una parte cuentan las dos), por
        // cuenta: grabados hasta H y que vencen después de H.
        const Sql cuentas = CuentasCheques(lngClienteId1, lngClienteId2, strSeleccion);
        Sql s;
        s(QStringLiteral("SELECT Cuenta, SUM(Recibidos), SUM(Entregados) FROM ("));
        bool primero = true;
        for (JuegoCheques j : {JuegoCheques::Recibidos, JuegoCheques::EntregadosTerceros, JuegoCheques::EntregadosPropios}) {
            if (!primero) s(QStringLiteral(" UNION ALL "));
            primero = false;
            const bool recibido = j == JuegoCheques::Recibidos;
            s(QStringLiteral("SELECT Clientes.NroCtaCte AS Cuenta, %1 AS Recibidos, %2 AS Entregados")
                  .arg(recibido ? QStringLiteral("cc.Importe") : QStringLiteral("CAST(0 AS NUMERIC(18,2))"),
                       recibido ? QStringLiteral("CAST(0 AS NUMERIC(18,2))") : QStringLiteral("cc.Importe")));
            s(DesdeCheques(j))(QStringLiteral(" WHERE %1 AND ").arg(CondicionJuegoCheques(j)));
            s(Fecha(QStringLiteral("cc.FECHA"), Comparacion::HastaInclusive, dtehasta))(QStringLiteral(" AND "));
            s(Fecha(QStringLiteral("cc.FVto"), Comparacion::Despues, dtehasta))(cuentas);
        }
        s(QStringLiteral(") t GROUP BY Cuenta ORDER BY Cuenta"));
        return PorCuenta({QStringLiteral("Recibidos"), QStringLiteral("Entregados")}, Leer(s.texto, s.valores));
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetCheques"))
}

Recordset clsCtaCte::FilasChequesRechazados(qint64 lngClienteId1, const QDate&, qint64 lngClienteId2, const QString& strSeleccion) {
    try {
        // Todos los rechazados (sin período), cada uno con la nota de débito del renglón de caja que
        // lleva su número.
        Sql s;
        s(QStringLiteral("SELECT ") + ColumnasParteCheques());
        s(QStringLiteral("IVA.Fecha AS Fecha_Op, %1 AS Operacion, COALESCE(Bancos.Nombre, PlanCuentas.Nombre) AS Banco, "
                         "cc.NroCheque AS NroCheque, cc.FVto AS FecVto, cc.Importe AS Importe, 0 AS DIAS, %2 AS Estado "
                         "FROM CarteraCheques cc JOIN MovCajaDetalle d ON d.NroCheque = cc.NroCheque")
              .arg(NotaDebitoCheques(), EstadoCheques()));
        s(IvaDelRenglonCheques() + QStringLiteral(" JOIN Clientes ON Clientes.ClienteId = IVA.ClienteId LEFT JOIN Bancos ON "
                                                  "Bancos.BancoId = cc.BancoId LEFT JOIN PlanCuentas ON "
                                                  "PlanCuentas.CuentaContableId = cc.CuentaContableId"));
        s(UnirParteCheques())(QStringLiteral(" WHERE ") + RechazadosCheques())(CuentasCheques(lngClienteId1, lngClienteId2, strSeleccion));
        s(QStringLiteral(" ORDER BY 7 NULLS FIRST, Fecha_Op NULLS FIRST, NroCheque"));
        return Leer(s.texto, s.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetCheques"))
}

int clsCtaCte::GetChequesRechazadosImpresion(qint64 lngClienteId1, const QDate&, const QDate& dtehasta, bool,
                                             qint64 lngClienteId2, const QString& strSeleccion) {
    try {
        ImprimirCheques(FilasChequesRechazados(lngClienteId1, dtehasta, lngClienteId2, strSeleccion), dtehasta,
                        TituloCheques(false, true), QString());
        return 0;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetCheques"))
}

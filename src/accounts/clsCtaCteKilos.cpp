// Saldos en kilos: las cantidades que los renglones del diario llevan junto a los importes (DebeEsp y
// HaberEsp), por cuenta y parte a un día (reporte 162) y sus movimientos de un período con el saldo
// anterior (reporte 163). Las cuentas se dan como texto: menos de 8 letras, una lista de ids de
// cuentas; 8 o más, el código de la cuenta a la que imputan.
#include "accounts/clsCtaCte.h"
#include "accounts/basSaldosCtaCte.h"
#include "accounts/basLecturasCtaCte.h"
#include "clients/basListaIds.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "reports/clsReportServer.h"

using namespace basConexiones;
using namespace basLecturasCtaCte;

namespace {

constexpr int ReporteSaldoKilos = 162;
constexpr int ReporteResumenKilos = 163;

// Las cuentas pedidas: una lista de ids o el código al que imputan.
struct CuentasKilos {
    QList<qint64> ids;   // forma de ids
    QString codigo;      // forma de código (vacío en la de ids)
    bool porCodigo() const { return !codigo.isEmpty(); }
};

CuentasKilos LeerCuentasKilos(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.size() >= 8) return {{}, t};
    const QList<qint64> ids =
        basListaIds::Leer(t, QStringLiteral("Los códigos de la lista deben ser números enteros separados por comas"));
    if (ids.isEmpty()) throw ErrorErp::Negocio(QStringLiteral("Los códigos de la lista deben ser números enteros separados por comas"));
    return {ids, {}};
}

// El título fijo de una cuenta en la forma de código (el código comparado como número).
QString TituloCodigoKilos(const QString& codigo) {
    bool ok = false;
    const qint64 n = codigo.toLongLong(&ok);
    if (ok && n == 1020800) return QStringLiteral("CONVENIOS HIPOTECARIOS");
    if (ok && n == 1020400) return QStringLiteral("CONVENIOS JUDICIALES");
    if (ok && n == 1022000) return QStringLiteral("CONVENIOS DOLAR BILLETE");
    return QStringLiteral("CONVENIOS PRENDARIOS");
}

// " AND (cuenta en la lista)" o " AND (imputa al código)".
Sql FiltroCuentasKilos(const CuentasKilos& c, const QString& columnaCuenta) {
    if (c.porCodigo()) return Sql{QStringLiteral(" AND PlanCuentas.Imputa = ?"), {c.codigo}};
    const basListaIds::Condicion en = basListaIds::En(columnaCuenta, c.ids);
    return Sql{QStringLiteral(" AND ") + en.sql, en.valores};
}

QString CantidadKilos(const QString& alias) {
    return QStringLiteral("(COALESCE(%1.DebeEsp, 0) - COALESCE(%1.HaberEsp, 0))").arg(alias);
}

// El nombre de una cuenta del plan leída por una columna; la que no está es un mensaje.
QString NombreCuentaKilos(const QString& columna, const QVariant& valor) {
    Recordset r = GetRs(QStringLiteral("SELECT Nombre FROM PlanCuentas WHERE %1 = ?").arg(columna), {valor});
    if (r.RecordCount() == 0)
        throw ErrorErp::Negocio(QStringLiteral("La cuenta %1 no está en el plan de cuentas").arg(valor.toString()));
    return r.Valor(0).toString().trimmed();
}

} // namespace

void clsCtaCte::GetSaldoKilos(const QDate& dtehasta, const QString& strCuentaContableid) {
    try {
        const CuentasKilos c = LeerCuentasKilos(strCuentaContableid);
        Sql s;
        if (c.porCodigo())
            s(QStringLiteral("SELECT CAST(? AS VARCHAR(100)) AS Cuenta"), {TituloCodigoKilos(c.codigo)});
        else
            s(QStringLiteral("SELECT PlanCuentas.Nombre AS Cuenta"));
        s(QStringLiteral(", Clientes.NroCtaCte AS NroCtaCte, Clientes.Nombre AS cliente, SUM(%1) AS Saldo FROM Asientos JOIN Clientes ON "
                         "Clientes.ClienteId = Asientos.ClienteId JOIN PlanCuentas ON PlanCuentas.CuentaContableId = "
                         "Asientos.CuentaContableId WHERE ")
              .arg(CantidadKilos(QStringLiteral("Asientos"))));
        s(Fecha(QStringLiteral("Asientos.Fecha"), Comparacion::HastaInclusive, dtehasta));
        s(FiltroCuentasKilos(c, QStringLiteral("Asientos.CuentaContableId")));
        s(c.porCodigo() ? QStringLiteral(" GROUP BY Clientes.NroCtaCte, Clientes.Nombre ORDER BY Clientes.Nombre, Clientes.NroCtaCte")
                        : QStringLiteral(" GROUP BY PlanCuentas.Nombre, Clientes.NroCtaCte, Clientes.Nombre ORDER BY PlanCuentas.Nombre, "
                                         "Clientes.Nombre, Clientes.NroCtaCte"));
        Recordset rs = LeerLista(s.texto, s.valores);
        if (rs.RecordCount() == 0) {
            basSaldosCtaCte::SinRegistros();
            return;
        }
        // Sin las partes en cero, salvo que todas lo estén.
        rs.SetFilter([](const Recordset& r) { return !Importe::Desde(r.Valor(QStringLiteral("Saldo"))).EsCero(); });
        if (rs.RecordCount() == 0) rs.SetFilter(std::function<bool(const Recordset&)>());
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("FLDfecha1"), dtehasta);
        srv.ShowReportRS(ReporteSaldoKilos, rs, true, 1);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetSaldoKilos"))
}

void clsCtaCte::GetResumenSaldoKilos(const QDate& dteDesde, const QDate& dtehasta, const QString& strCuentaContableid,
                                     qint64 lngClienteid) {
    try {
        const CuentasKilos c = LeerCuentasKilos(strCuentaContableid);
        const QString hastaTexto = Formato::Fecha(dtehasta);
        const QString detalle = QStringLiteral("TRIM(COALESCE(Asientos.NotaExplicativa, '')) || ' ' || TRIM(COALESCE(Asientos.Concepto, ''))");
        Sql s;
        if (c.porCodigo()) {
            // Los renglones con cantidad de las cuentas que imputan al código, hasta H.
            const QString titulo = NombreCuentaKilos(QStringLiteral("Codigo"), c.codigo);
            s(QStringLiteral("SELECT * FROM (SELECT CAST(? AS VARCHAR(100)) AS Cuenta, PlanCuentas.Codigo AS NroCtaCte, PlanCuentas.Nombre "
                             "AS cliente, Asientos.Fecha AS Fecha, Asientos.Fvto AS FVto, %1 AS detalle, Asientos.DebeEsp AS DebeEsp, "
                             "Asientos.HaberEsp AS HaberEsp, CAST(? AS VARCHAR(10)) AS dtehasta, CAST(0 AS NUMERIC(18,4)) AS SaldoAnt, "
                             "Asientos.ClienteId AS ClienteId FROM Asientos JOIN PlanCuentas ON PlanCuentas.CuentaContableId = "
                             "Asientos.CuentaContableId JOIN Clientes ON Clientes.ClienteId = Asientos.ClienteId WHERE (COALESCE("
                             "Asientos.DebeEsp, 0) <> 0 OR COALESCE(Asientos.HaberEsp, 0) <> 0) AND ")
                  .arg(detalle),
              {titulo, hastaTexto});
            s(Fecha(QStringLiteral("Asientos.Fecha"), Comparacion::HastaInclusive, dtehasta))(FiltroCuentasKilos(c, QString()));
            if (lngClienteid != 0) s(QStringLiteral(" AND Asientos.ClienteId = ?"), {lngClienteid});
            s(QStringLiteral(") t WHERE SaldoAnt <> 0 OR COALESCE(DebeEsp, 0) <> 0 OR COALESCE(HaberEsp, 0) <> 0 ORDER BY NroCtaCte, "
                             "Fecha NULLS FIRST, FVto NULLS FIRST"));
        } else {
            const QString titulo = NombreCuentaKilos(QStringLiteral("CuentaContableId"), c.ids.first());
            const basListaIds::Condicion en = basListaIds::En(QStringLiteral("a.CuentaContableId"), c.ids);
            // Saldo de cantidades de la parte en las cuentas de la lista antes de D.
            Sql anterior;
            anterior(QStringLiteral("COALESCE((SELECT SUM(%1) FROM Asientos a WHERE a.ClienteId = %2 AND ")
                         .arg(CantidadKilos(QStringLiteral("a")), QStringLiteral("%CLIENTE%")));
            anterior(en.sql + QStringLiteral(" AND "), en.valores)(Fecha(QStringLiteral("a.Fecha"), Comparacion::Antes, dteDesde));
            anterior(QStringLiteral("), 0)"));
            auto saldoAnterior = [&](const QString& cliente) {
                Sql x = anterior;
                x.texto.replace(QStringLiteral("%CLIENTE%"), cliente);
                return x;
            };
            // Los movimientos: renglones de caja con su renglón del diario, el comprobante y la parte.
            s(QStringLiteral("SELECT * FROM (SELECT PlanCuentas.Nombre AS Cuenta, Clientes.NroCtaCte AS NroCtaCte, Clientes.Nombre AS "
                             "cliente, MovCaja.Fecha AS Fecha, Asientos.Fvto AS FVto, %1 AS detalle, MovCajaDetalle.DebeEsp AS DebeEsp, "
                             "MovCajaDetalle.HaberEsp AS HaberEsp, CAST(? AS VARCHAR(10)) AS dtehasta, ")
                  .arg(detalle),
              {hastaTexto});
            s(saldoAnterior(QStringLiteral("MovCaja.ClienteId")));
            s(QStringLiteral(" AS SaldoAnt, MovCaja.ClienteId AS ClienteId FROM MovCajaDetalle JOIN Asientos ON Asientos.AsientoId = "
                             "MovCajaDetalle.AsientoId JOIN MovCaja ON MovCaja.MovCajaId = MovCajaDetalle.MovCajaId JOIN Clientes ON "
                             "Clientes.ClienteId = MovCaja.ClienteId JOIN PlanCuentas ON PlanCuentas.CuentaContableId = "
                             "Asientos.CuentaContableId WHERE (COALESCE(Asientos.DebeEsp, 0) <> 0 OR COALESCE(Asientos.HaberEsp, 0) <> 0) AND "));
            s(EnPeriodo(QStringLiteral("Asientos.Fecha"), dteDesde, dtehasta))(FiltroCuentasKilos(c, QStringLiteral("Asientos.CuentaContableId")));
            if (lngClienteid == 0) {
                // Las partes sin cantidades en el período con saldo anterior en esas cuentas.
                s(QStringLiteral(" UNION ALL SELECT CAST(? AS VARCHAR(100)), Clientes.NroCtaCte, Clientes.Nombre, NULL, NULL, "
                                 "'SIN MOVIMIENTOS', CAST(0 AS NUMERIC(18,4)), CAST(0 AS NUMERIC(18,4)), CAST(? AS VARCHAR(10)), "),
                  {titulo, hastaTexto});
                s(saldoAnterior(QStringLiteral("Clientes.ClienteId")));
                s(QStringLiteral(", Clientes.ClienteId FROM Clientes WHERE NOT EXISTS (SELECT 1 FROM Asientos a WHERE a.ClienteId = "
                                 "Clientes.ClienteId AND (COALESCE(a.DebeEsp, 0) <> 0 OR COALESCE(a.HaberEsp, 0) <> 0) AND "));
                s(en.sql + QStringLiteral(" AND "), en.valores)(EnPeriodo(QStringLiteral("a.Fecha"), dteDesde, dtehasta));
                s(QStringLiteral(") AND "))(saldoAnterior(QStringLiteral("Clientes.ClienteId")))(QStringLiteral(" <> 0"));
            }
            s(QStringLiteral(") t WHERE "));
            if (lngClienteid != 0) s(QStringLiteral("ClienteId = ?"), {lngClienteid});
            else s(QStringLiteral("(SaldoAnt <> 0 OR COALESCE(DebeEsp, 0) <> 0 OR COALESCE(HaberEsp, 0) <> 0)"));
            s(QStringLiteral(" ORDER BY Cuenta, NroCtaCte, Fecha NULLS FIRST, FVto NULLS FIRST"));
        }
        Recordset rs = LeerLista(s.texto, s.valores);
        if (rs.RecordCount() == 0) {
            basSaldosCtaCte::SinRegistros();
            return;
        }
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("FLDdesde1"), dteDesde);
        srv.AgregarDatosReporte(QStringLiteral("FLDfin1"), dtehasta);
        srv.ShowReportRS(ReporteResumenKilos, rs, true, 1);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetResumenSaldoKilos"))
}

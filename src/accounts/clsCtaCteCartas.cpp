// Cuotas impagas de los servicios: los socios cuyo saldo de un servicio es una cuota o dos sin pagar
// a un día, y los dados de baja ese mes por falta de pago (los datos de las cartas de reclamo). La
// cuota de un mes es lo que el tipo de comprobante de cuota del servicio cargó del 1 al 5 de ese mes.
#include "accounts/clsCtaCte.h"
#include "accounts/basSaldosCtaCte.h"
#include "accounts/basLecturasCtaCte.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "ledger/basCtaCte.h"

using namespace basConexiones;
using namespace basLecturasCtaCte;

namespace {

// El servicio de las bajas y el tipo de la cuota de cada servicio.
constexpr int ServicioBajasCartas = 2;
// Service 2 uses type 10 and any other service falls to 26 without a warning, so a service with a
// fee type of its own needs a case here.
int TipoCuotaCartas(int servicio) { return servicio == 2 ? 10 : 26; }

// Fecha del 1 al 5 del mes de `dia`, los dos inclusive.
Sql DiasDeCuotaCartas(const QString& columna, const QDate& primero) {
    // The argument has to be the 1st of a month: adding 4 days then lands on the 5th.
    return EnPeriodo(columna, primero, primero.addDays(4));
}

// La consulta de las dos partes (cuenta corriente y tesorería), por cuenta, servicio y socio.
Sql ConsultaCartas(const QDate& hasta, qint64 seccion, int servicio) {
    // The fee window depends on the month of `hasta`, but the WHERE still cuts at the day itself:
    // with `hasta` on the 3rd, a fee dated the 4th is not summed.
    const QDate mes(hasta.year(), hasta.month(), 1);
    // addMonths crosses the year, so a January `hasta` takes the fee of the previous December.
    const QDate mesAnterior = mes.addMonths(-1);
    // BajaMes asks for three things at once: the client is inactive, FBaja falls in the month and
    // year bound here, and LegalDom contains FAL followed later by PAG in upper or lower case.
    // Baja is 1 for an inactive client whatever the date. MAX is needed because neither column is
    // in the GROUP BY.
    const QString baja = QStringLiteral("MAX(CASE WHEN COALESCE(Clientes.Baja, 0) = 1 AND %1 = ? AND %2 = ? AND UPPER(COALESCE("
                                        "Clientes.LegalDom, '')) LIKE '%FAL%PAG%' THEN 1 ELSE 0 END) AS BajaMes, MAX(COALESCE("
                                        "Clientes.Baja, 0)) AS Baja")
                             .arg(ParteFecha(QStringLiteral("mes"), QStringLiteral("Clientes.FBaja")),
                                  ParteFecha(QStringLiteral("anio"), QStringLiteral("Clientes.FBaja")));
    // Month first, then year, in the order of the two placeholders of `baja`. Both halves of the
    // UNION repeat that text, so the list is bound twice.
    const QVariantList valoresBaja{hasta.month(), hasta.year()};
    const QString columnas = QStringLiteral("SELECT PlanCuentas.Codigo AS Codigo, PlanCuentas.Nombre AS Cuenta, SV_Servicios.Codigo AS "
                                            "CodSeccion, SV_Servicios.Nombre AS Seccion, Clientes.NroCtaCte AS NroCtaCte, "
                                            "Clientes.Nombre AS Cliente, ");
    const QString agrupar = QStringLiteral(" GROUP BY PlanCuentas.Codigo, PlanCuentas.Nombre, SV_Servicios.Codigo, SV_Servicios.Nombre, "
                                           "Clientes.NroCtaCte, Clientes.Nombre");
    // Section 0 means no filter. The callers hand over their Vendedorid argument, and it is
    // compared with Clientes.SeccionId.
    const Sql filtroSeccion = seccion != 0 ? Sql{QStringLiteral(" AND Clientes.SeccionId = ?"), {seccion}} : Sql{};
    const QString cuota = QStringLiteral("CtaCte.TipoComprobanteId = %1 AND ").arg(TipoCuotaCartas(servicio));

    Sql s;
    // Cuenta corriente: los comprobantes de los tipos del servicio hasta el día.
    s(columnas + baja, valoresBaja);
    // Values are bound by position, so text and values must be added in the same order. Importe
    // sums the SqlFirmado expression, while UnaCuota and DosCuotas sum the plain CtaCte.Importe of
    // the fee vouchers.
    s(QStringLiteral(", SUM(%1) AS Importe, SUM(CASE WHEN ").arg(basCtaCte::SqlFirmado(QStringLiteral("CtaCte"))));
    s(cuota)(DiasDeCuotaCartas(QStringLiteral("CtaCte.Fecha"), mes))(QStringLiteral(" THEN COALESCE(CtaCte.Importe, 0) ELSE 0 END) AS UnaCuota"));
    s(QStringLiteral(", SUM(CASE WHEN "))(cuota)(DiasDeCuotaCartas(QStringLiteral("CtaCte.Fecha"), mesAnterior));
    s(QStringLiteral(" THEN COALESCE(CtaCte.Importe, 0) ELSE 0 END) AS DosCuotas FROM CtaCte JOIN TiposComprobantes ON "
                     "TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId JOIN SV_Servicios ON SV_Servicios.ServicioId = "
                     "TiposComprobantes.ServicioId JOIN PlanCuentas ON PlanCuentas.CuentaContableId = SV_Servicios.CuentaContableId "
                     "JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId WHERE SV_Servicios.ServicioId = ? AND "),
      {servicio});
    s(Fecha(QStringLiteral("CtaCte.Fecha"), Comparacion::HastaInclusive, hasta))(filtroSeccion)(agrupar);
    // Tesorería: los renglones del socio en la cuenta contable del servicio.
    s(QStringLiteral(" UNION ALL "))(columnas + baja, valoresBaja);
    // These columns match the first half by position and take their names from it. A non-zero Debe
    // wins; otherwise Haber counts as negative, so a Haber of 100 adds -100. The two zeros fill
    // UnaCuota and DosCuotas, because treasury rows change the balance but carry no fee.
    s(QStringLiteral(", SUM(CASE WHEN COALESCE(d.Debe, 0) <> 0 THEN d.Debe ELSE -COALESCE(d.Haber, 0) END), CAST(0 AS NUMERIC(18,2)), "
                     "CAST(0 AS NUMERIC(18,2)) FROM MovCajaDetalle d JOIN MovCaja ON MovCaja.MovCajaId = d.MovCajaId JOIN SV_Servicios "
                     "ON SV_Servicios.CuentaContableId = d.CuentaContableId JOIN PlanCuentas ON PlanCuentas.CuentaContableId = "
                     "SV_Servicios.CuentaContableId JOIN Clientes ON Clientes.ClienteId = d.ClienteId WHERE SV_Servicios.ServicioId = ? AND "),
      {servicio});
    s(Fecha(QStringLiteral("MovCaja.Fecha"), Comparacion::HastaInclusive, hasta))(filtroSeccion)(agrupar);
    // The order covers the whole UNION and brings the account row and the treasury row of a member
    // together. ListaCartas merges neighbouring rows only, so without it a member could come out
    // twice with half balances.
    s(QStringLiteral(" ORDER BY Codigo, Cuenta, CodSeccion, Seccion, Cliente, NroCtaCte"));
    return s;
}

// La lista en memoria: las filas seguidas de un mismo número de cuenta hacen una, clasificada.
// `conBaja`: el campo Baja y las bajas del mes aunque su saldo sea 0.
Recordset ListaCartas(Recordset leido, bool conBaja, Progreso* progreso) {
    // The order of these fields is fixed by `agregar`, which writes them by index from 0 to 11.
    Recordset r = Recordset::Nuevo();
    r.AgregarCampo(CampoEnMemoria("Codigo", Ado::adVarWChar, 15));
    r.AgregarCampo(CampoEnMemoria("Cuenta", Ado::adVarWChar, 100));
    r.AgregarCampo(CampoEnMemoria("CodSeccion", Ado::adInteger));
    r.AgregarCampo(CampoEnMemoria("Seccion", Ado::adVarWChar, 50));
    r.AgregarCampo(CampoEnMemoria("NroCtacte", Ado::adDecimal));
    r.AgregarCampo(CampoEnMemoria("Cliente", Ado::adVarWChar, 100));
    r.AgregarCampo(CampoEnMemoria("Saldo", Ado::adCurrency));
    r.AgregarCampo(CampoEnMemoria("UnaCuota", Ado::adCurrency));
    r.AgregarCampo(CampoEnMemoria("DosCuotas", Ado::adCurrency));
    r.AgregarCampo(CampoEnMemoria("Una", Ado::adBoolean));
    r.AgregarCampo(CampoEnMemoria("Dos", Ado::adBoolean));
    // Baja goes last so that indexes 0 to 10 mean the same with and without it.
    if (conBaja) r.AgregarCampo(CampoEnMemoria("Baja", Ado::adBoolean));

    struct Socio {
        QVariant codigo, cuenta, codSeccion, seccion;
        qint64 nro = 0;
        QString cliente;
        bool baja = false;
        Importe saldo, una, dos;
    };
    // Classifies a finished member and writes its row, or drops it.
    auto agregar = [&](const Socio& s) {
        Importe saldo = s.saldo;
        bool una = false, dos = false;
        if (!saldo.EsCero()) {
            const Importe uno = s.una, ambos = s.una + s.dos;
            // With both fees at 100, a balance from 80 to 175 is one fee, and one from 180 up to
            // but not including 400 is two. Anything else, such as 177 or 400, is set to zero and
            // gets neither mark.
            if (uno - Importe(20) <= saldo && saldo <= uno + Importe(75)) una = true;
            else if (ambos - Importe(20) <= saldo && saldo < ambos + ambos) dos = true;
            else saldo = Importe();
        }
        // A member who left this month stays in the list with `conBaja` even when the balance was
        // zeroed above; the row then shows Saldo 0 and both marks false.
        if (saldo.EsCero() && !(conBaja && s.baja)) return;
        r.AddNew();
        r.Fields(0).SetValue(s.codigo.toString().trimmed());
        r.Fields(1).SetValue(s.cuenta.toString().trimmed());
        r.Fields(2).SetValue(s.codSeccion.toString().trimmed().toInt());
        r.Fields(3).SetValue(s.seccion.toString().trimmed());
        r.Fields(4).SetValue(s.nro);
        r.Fields(5).SetValue(s.cliente);
        r.Fields(6).SetValue(QVariant::fromValue(saldo));
        r.Fields(7).SetValue(QVariant::fromValue(s.una));
        r.Fields(8).SetValue(QVariant::fromValue(s.dos));
        r.Fields(9).SetValue(una);
        r.Fields(10).SetValue(dos);
        if (conBaja) r.Fields(11).SetValue(s.baja);
    };
    std::optional<Socio> actual;
    if (progreso) progreso->Total(int(leido.RecordCount()));
    for (; !leido.Eof(); leido.MoveNext()) {
        if (progreso) progreso->Avanzar();
        const qint64 nro = leido.Valor(QStringLiteral("NroCtaCte")).toLongLong();
        // A new number closes the previous member. Names, codes and the Baja marks come from the
        // first row of each member.
        if (!actual || actual->nro != nro) {
            if (actual) agregar(*actual);
            actual = Socio{};
            actual->codigo = leido.Valor(QStringLiteral("Codigo"));
            actual->cuenta = leido.Valor(QStringLiteral("Cuenta"));
            actual->codSeccion = leido.Valor(QStringLiteral("CodSeccion"));
            actual->seccion = leido.Valor(QStringLiteral("Seccion"));
            actual->nro = nro;
            actual->cliente = leido.Valor(QStringLiteral("Cliente")).toString().trimmed();
            // The suffix follows Baja, of any date, while `baja` follows BajaMes, which is limited
            // to the month of the letter.
            if (leido.Valor(QStringLiteral("Baja")).toInt() == 1) actual->cliente += QStringLiteral(" (BAJA)");
            actual->baja = leido.Valor(QStringLiteral("BajaMes")).toInt() == 1;
        }
        actual->saldo += Importe::Desde(leido.Valor(QStringLiteral("Importe")));
        const Importe una = Importe::Desde(leido.Valor(QStringLiteral("UnaCuota")));
        const Importe dos = Importe::Desde(leido.Valor(QStringLiteral("DosCuotas")));
        // The treasury row brings zeros here, and they must not erase the fee read from the
        // account row: 100 followed by 0 stays 100.
        if (!una.EsCero()) actual->una = una;
        if (!dos.EsCero()) actual->dos = dos;
    }
    // The last member has no following row to close it, so it is written here.
    if (actual) agregar(*actual);
    if (r.RecordCount() > 0) r.MoveFirst();
    return r;
}

} // namespace

// With no rows read it calls SinRegistros and returns a default Recordset. If rows were read but
// none qualified, the result is a list with its fields and zero rows.
Recordset clsCtaCte::GetCartaCuotasImpagas(const QDate& dtehasta, qint64 Vendedorid, int servicio) {
    try {
        const Sql s = ConsultaCartas(dtehasta, Vendedorid, servicio);
        Recordset leido = LeerLista(s.texto, s.valores);
        if (leido.RecordCount() == 0) {
            basSaldosCtaCte::SinRegistros();
            return Recordset();
        }
        return ListaCartas(leido, true, progreso);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetCartaCuotasImpagas"))
}

// Works on service 2 and passes `conBaja` as false, so the list has no Baja field and a member
// with a zeroed balance is dropped.
Recordset clsCtaCte::GetCartaBajas(const QDate& dtehasta, qint64 Vendedorid) {
    try {
        const Sql s = ConsultaCartas(dtehasta, Vendedorid, ServicioBajasCartas);
        Recordset leido = LeerLista(s.texto, s.valores);
        if (leido.RecordCount() == 0) {
            basSaldosCtaCte::SinRegistros();
            return Recordset();
        }
        return ListaCartas(leido, false, progreso);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetCartaBajas"))
}

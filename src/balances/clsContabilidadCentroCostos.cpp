// El balance por centros de costos de la clase de la contabilidad (instBalanceCentroCostos): el
// movimiento de un período de cada cuenta de resultado repartido en los cuatro centros por los
// porcentajes de la cuenta; vista previa del 132.
#include "ledger/clsContabilidad.h"
#include "accounts/basLecturasCtaCte.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"
#include "ledger/basLibros.h"
#include <QHash>
#include <algorithm>
#include <tuple>
#include <vector>

namespace {

using basLecturasCtaCte::CampoEnMemoria;

// One account's row before it is split. The percentages keep the order of the four centre columns
// of the result, because they are matched by position alone.
struct FilaCentroCostos {
    QString tipo, codigo;
    QVariant cuenta, tipCta, impCaja;
    Importe porcentajes[4];
    Importe total;
};

} // namespace

// Reads the movements and the plan separately and joins them in memory by CuentaContableId, so the
// number of queries does not grow with the number of accounts. The rows are then sorted and
// written to an in-memory Recordset.
Recordset clsContabilidad::FilasBalanceCentroCostos(const QDate& dtehasta, const QDate& dteDesde) {
    try {
        // El movimiento del período de cada cuenta, en una lectura agrupada.
        QHash<qint64, Importe> movimientos;
        // The values follow the order of the question marks: the end date first, then the start.
        // Null accounts stay out because toLongLong would turn their key into 0.
        Recordset m = basConexiones::GetRs(QStringLiteral("SELECT CuentaContableId, SUM(Debe - Haber) FROM Asientos WHERE Fecha <= ? AND "
                                                          "Fecha >= ? AND CuentaContableId IS NOT NULL GROUP BY CuentaContableId"),
                                           {QDateTime(dtehasta, QTime(0, 0)), QDateTime(dteDesde, QTime(0, 0))});
        for (m.MoveFirst(); !m.Eof(); m.MoveNext()) movimientos.insert(m.Valor(0).toLongLong(), Importe::Desde(m.Valor(1)));

        // Las cuentas imputables de resultado: las del nivel 04 cuyo código empieza después del 03.
        std::vector<FilaCentroCostos> filas;
        Recordset plan = basConexiones::GetRs(QStringLiteral("SELECT CuentaContableId, Codigo, Nombre, Tip_Cta, ImpCaja, COD_TAB, PJEC, PJEL, "
                                                             "PJEA, PJECE FROM PlanCuentas WHERE Tip_Cta = '04'"));
        for (plan.MoveFirst(); !plan.Eof(); plan.MoveNext()) {
            const QString codigo = basFunciones::ValorNoNulo(plan.Valor(1), QString()).toString().trimmed();
            bool ok = false;
            // The group is the number in the first two characters: "04010001" gives 4 and enters,
            // "03010001" gives 3 and does not. An empty or non-numeric start fails the conversion
            // and is skipped too.
            const int grupo = codigo.left(2).toInt(&ok);
            if (!ok || grupo <= 3) continue;
            // An account with no entries in the period is missing from the hash and gets a default
            // amount, so the zero test drops it together with those whose debits and credits
            // cancel out.
            const Importe total = movimientos.value(plan.Valor(0).toLongLong());
            if (total.EsCero()) continue;
            FilaCentroCostos f;
            const QVariant tab = plan.Valor(5);
            // COD_TAB 4 is income, 5 is purchases, and Null or another number is expenses. The
            // leading digit of each text is what puts the three blocks in order when sorting.
            f.tipo = tab.isNull() || tab.toInt() < 4 || tab.toInt() > 5 ? QStringLiteral("3-EGRESOS")
                     : tab.toInt() == 4                                   ? QStringLiteral("1-INGRESOS")
                                                                          : QStringLiteral("2-COMPRAS");
            f.codigo = codigo;
            f.cuenta = plan.Valor(2);
            f.tipCta = plan.Valor(3);
            f.impCaja = plan.Valor(4);
            // Columns 6 to 9 are PJEC, PJEL, PJEA and PJECE, in the order of the SELECT; changing
            // that order would move the shares to other centres. A Null percentage counts as 0.
            for (int i = 0; i < 4; ++i) f.porcentajes[i] = Importe::Desde(basFunciones::ValorNoNulo(plan.Valor(6 + i), QStringLiteral("0")));
            f.total = total;
            filas.push_back(std::move(f));
        }
        std::stable_sort(filas.begin(), filas.end(),
                         [](const FilaCentroCostos& a, const FilaCentroCostos& b) { return std::tie(a.tipo, a.codigo) < std::tie(b.tipo, b.codigo); });

        // The fields are filled by position further down, so the order in which they are added
        // here must match the order of the SetValue calls.
        Recordset r = Recordset::Nuevo();
        r.AgregarCampo(CampoEnMemoria(QStringLiteral("TIPO"), Ado::adVarWChar, 11));
        r.AgregarCampo(CampoEnMemoria(QStringLiteral("CODIGO"), Ado::adVarWChar, 20));
        r.AgregarCampo(CampoEnMemoria(QStringLiteral("Cuenta"), Ado::adVarWChar, 100));
        r.AgregarCampo(CampoEnMemoria(QStringLiteral("Tip_Cta"), Ado::adVarWChar, 2));
        r.AgregarCampo(CampoEnMemoria(QStringLiteral("ImpCaja"), Ado::adVarWChar, 10));
        for (const char* c : {"Combustibles", "Lubricantes", "Agroquimicos", "Cereales", "Total"})
            r.AgregarCampo(CampoEnMemoria(QLatin1String(c), Ado::adCurrency));
        for (const FilaCentroCostos& f : filas) {
            r.AddNew();
            int i = 0;
            r.Fields(i++).SetValue(f.tipo);
            r.Fields(i++).SetValue(f.codigo);
            r.Fields(i++).SetValue(f.cuenta);
            r.Fields(i++).SetValue(f.tipCta);
            r.Fields(i++).SetValue(f.impCaja);
            // Each share is the movement times the percentage over 100: 1000 with 25 gives 250.
            // Total takes the movement itself and not the sum of the four shares.
            for (const Importe& p : f.porcentajes) r.Fields(i++).SetValue(QVariant::fromValue((f.total * p) / Importe(100)));
            r.Fields(i++).SetValue(QVariant::fromValue(f.total));
        }
        // AddNew leaves the cursor on the last row added; whoever receives the result must find it
        // on the first. With no rows there is nowhere to move.
        if (r.RecordCount() > 0) r.MoveFirst();
        return r;
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.FilasBalanceCentroCostos"))
}

// The last two parameters have no name and change nothing in the result; only the two dates count.
void clsContabilidad::GetBalanceCentroCostos(const QDate& dtehasta, const QDate& dteDesde, bool /*blnNoAcumulado*/,
                                             bool /*blnAsientoCierre*/) {
    try {
        const Recordset filas = FilasBalanceCentroCostos(dtehasta, dteDesde);
        // Sin cuentas con movimiento no se muestra nada (ni un mensaje).
        if (filas.RecordCount() == 0) return;
        basLibros::Vista(132, filas,
                         {{QStringLiteral("flddesde"), Formato::Fecha(dteDesde)},
                          {QStringLiteral("fldh"), Formato::Fecha(dtehasta)},
                          {QStringLiteral("fldemi"), Formato::FechaHora(Entorno::Ahora())}});
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetBalanceCentroCostos"))
}

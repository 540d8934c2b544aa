// El balance del contador de la clase de la contabilidad: el saldo de cada cuenta del plan en la
// columna de su categoría (Activo, Pasivo, Quebranto, Ecxedente), subido nivel por nivel a la cuenta
// en la que imputa, y los cuatro totales; vista previa del 69.
#include "ledger/clsContabilidad.h"
#include "accounts/basLecturasCtaCte.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"
#include "ledger/basLibros.h"
#include <QHash>
#include <QSet>
#include <vector>

namespace {

using basLecturasCtaCte::CampoEnMemoria;

// Una cuenta del plan con sus cuatro columnas.
struct CuentaContador {
    QString codigo, cuenta, cosecha, impCaja, imputa, tipo, tipCta;
    Importe activo, pasivo, quebranto, excedente;
    Importe Suma() const { return activo + pasivo + quebranto + excedente; }
    bool EnCero() const { return activo.EsCero() && pasivo.EsCero() && quebranto.EsCero() && excedente.EsCero(); }
};

QString TextoContador(const QVariant& v) { return basFunciones::ValorNoNulo(v, QString()).toString(); }

// Las marcas del nombre por nivel: 3, 6 y 9 blancos en los niveles 02, 03 y 04.
QString SangriaContador(const QString& tipCta) {
    if (tipCta == QLatin1String("02")) return QString(3, QLatin1Char(' '));
    if (tipCta == QLatin1String("03")) return QString(6, QLatin1Char(' '));
    if (tipCta == QLatin1String("04")) return QString(9, QLatin1Char(' '));
    return QString();
}

} // namespace

Recordset clsContabilidad::FilasBalanceContador(const QDate& dtehasta, bool blnCero, TotalesContador& totales) {
    try {
        totales = TotalesContador{};
        // El plan entero, en orden de código.
        std::vector<CuentaContador> plan;
        QHash<QString, size_t> porCodigo;
        Recordset rs = basConexiones::GetRs(
            QStringLiteral("SELECT Codigo, Nombre, Cosecha, ImpCaja, Imputa, Tipo, Tip_Cta FROM PlanCuentas ORDER BY Codigo"));
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            CuentaContador c;
            c.codigo = TextoContador(rs.Valor(0)).trimmed();
            c.tipCta = TextoContador(rs.Valor(6)).trimmed();
            c.cuenta = SangriaContador(c.tipCta) + TextoContador(rs.Valor(1));
            c.cosecha = TextoContador(rs.Valor(2));
            c.impCaja = TextoContador(rs.Valor(3));
            c.imputa = TextoContador(rs.Valor(4)).trimmed();
            c.tipo = TextoContador(rs.Valor(5)).trimmed().toUpper();
            if (!porCodigo.contains(c.codigo)) porCodigo.insert(c.codigo, plan.size());
            plan.push_back(std::move(c));
        }

        // Los saldos de cada código hasta la fecha (todos los asientos), en la columna de su categoría.
        // Agrupados por cuenta y código, el diario se recorre por el índice que cubre la cuenta, la
        // fecha, los importes y el código; los tramos de un mismo código se suman abajo.
        Recordset saldos = basConexiones::GetRs(
            QStringLiteral("SELECT Codigo, SUM(Debe - Haber) AS Saldo FROM Asientos WHERE Fecha <= ? GROUP BY CuentaContableId, Codigo "
                           "ORDER BY Codigo"),
            {QDateTime(dtehasta, QTime(0, 0))});
        QSet<QString> sinCategoria;
        for (saldos.MoveFirst(); !saldos.Eof(); saldos.MoveNext()) {
            const QString codigo = TextoContador(saldos.Valor(0)).trimmed();
            const Importe saldo = Importe::Desde(saldos.Valor(1));
            auto it = porCodigo.constFind(codigo);
            if (it == porCodigo.constEnd())
                throw ErrorErp::Negocio(QStringLiteral("La cuenta contable %1 no existe en el plan de cuentas.").arg(codigo));
            CuentaContador& c = plan[*it];
            if (c.tipo == QLatin1String("A")) {
                c.activo += saldo;
                totales.activo += saldo;
            } else if (c.tipo == QLatin1String("P")) {
                c.pasivo += saldo;
                totales.pasivo += saldo;
            } else if (c.tipo == QLatin1String("Q")) {
                c.quebranto += saldo;
                totales.quebranto += saldo;
            } else if (c.tipo == QLatin1String("E")) {
                c.excedente += saldo;
                totales.excedente += saldo;
            } else if (!sinCategoria.contains(codigo)) {
                // Una vez por código, aunque lo lleven renglones de varias cuentas.
                sinCategoria.insert(codigo);
                Dialogos::Mensaje(QStringLiteral("Hay cuentas sin asignar categoria (A,P,Q,E)"));
            }
        }

        // Hacia arriba: los niveles 04, 03 y 02, cada tramo seguido de cuentas que imputan en la misma
        // cuenta sumado a ella (cada pasada ve lo que sumó la anterior).
        for (const char* nivel : {"04", "03", "02"}) {
            for (size_t i = 0; i < plan.size();) {
                if (plan[i].tipCta != QLatin1String(nivel)) {
                    ++i;
                    continue;
                }
                const QString imputa = plan[i].imputa;
                const QString primera = plan[i].codigo;
                Importe suma;
                size_t j = i;
                for (; j < plan.size(); ++j) {
                    if (plan[j].tipCta != QLatin1String(nivel)) continue;
                    if (plan[j].imputa != imputa) break;
                    suma += plan[j].Suma();
                }
                i = j;
                auto it = porCodigo.constFind(imputa);
                if (imputa.isEmpty() || it == porCodigo.constEnd())
                    throw ErrorErp::Negocio(QStringLiteral("La cuenta %1 no tiene cuenta integradora en el plan de cuentas").arg(primera));
                CuentaContador& padre = plan[*it];
                if (padre.tipo == QLatin1String("A")) {
                    padre.activo += suma;
                } else if (padre.tipo == QLatin1String("P")) {
                    padre.pasivo += suma;
                } else {
                    if (suma < Importe()) padre.excedente += suma;
                    else padre.quebranto += suma;
                    if (!padre.quebranto.EsCero() && !padre.excedente.EsCero()) {
                        const Importe neto = padre.quebranto + padre.excedente;
                        padre.quebranto = neto > Importe() ? neto : Importe();
                        padre.excedente = neto > Importe() ? Importe() : neto;
                    }
                }
            }
        }

        Recordset r = Recordset::Nuevo();
        r.AgregarCampo(CampoEnMemoria(QStringLiteral("Codigo"), Ado::adVarWChar, 12));
        r.AgregarCampo(CampoEnMemoria(QStringLiteral("ImpCaja"), Ado::adVarWChar, 4));
        r.AgregarCampo(CampoEnMemoria(QStringLiteral("Cuenta"), Ado::adVarWChar, 100));
        r.AgregarCampo(CampoEnMemoria(QStringLiteral("Cosecha"), Ado::adVarWChar, 100));
        for (const char* c : {"Activo", "Pasivo", "Quebranto", "Ecxedente"}) r.AgregarCampo(CampoEnMemoria(QLatin1String(c), Ado::adCurrency));
        r.AgregarCampo(CampoEnMemoria(QStringLiteral("Imputa"), Ado::adVarWChar, 12));
        r.AgregarCampo(CampoEnMemoria(QStringLiteral("Tipo"), Ado::adVarWChar, 1));
        r.AgregarCampo(CampoEnMemoria(QStringLiteral("Tip_Cta"), Ado::adVarWChar, 2));
        for (const CuentaContador& c : plan) {
            if (!blnCero && c.EnCero()) continue;
            r.AddNew();
            int i = 0;
            r.Fields(i++).SetValue(c.codigo);
            r.Fields(i++).SetValue(c.impCaja);
            r.Fields(i++).SetValue(c.cuenta);
            r.Fields(i++).SetValue(c.cosecha);
            for (const Importe& v : {c.activo, c.pasivo, c.quebranto, c.excedente}) r.Fields(i++).SetValue(QVariant::fromValue(v));
            r.Fields(i++).SetValue(c.imputa);
            r.Fields(i++).SetValue(c.tipo);
            r.Fields(i++).SetValue(c.tipCta);
        }
        if (r.RecordCount() > 0) r.MoveFirst();
        return r;
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.FilasBalanceContador"))
}

void clsContabilidad::GetBalanceContador(const QDate& dtehasta, bool blnCero) {
    try {
        TotalesContador t;
        const Recordset filas = FilasBalanceContador(dtehasta, blnCero, t);
        auto total = [](const Importe& i) { return Formato::Numero(i); };
        basLibros::Vista(69, filas,
                         {{QStringLiteral("fldActivo"), total(t.activo)},
                          {QStringLiteral("fldPasivo"), total(t.pasivo)},
                          {QStringLiteral("fldQuebrantos"), total(t.quebranto)},
                          {QStringLiteral("fldEcxedentes"), total(t.excedente)},
                          {QStringLiteral("fldDEsde"), Formato::Fecha(dtehasta)}});
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GetBalanceContador"))
}

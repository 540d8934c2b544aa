/*
 * Describes the chequebook table to a generic record class and works out which cheque numbers of a
 * bank account are still unused. The constructor hands the static definition to clsRegistro, and
 * PosicionarTxt changes only how the linked account is displayed. NumerosLibres needs no loaded
 * record: it reads the account's ranges, subtracts the numbers already on cheques and returns the
 * rest as text.
 */
#include "cheques/clsChequeras.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"
#include <QSet>

using namespace basConexiones;

namespace {
// Un rango de más números que esto no se despliega en la lista (una chequera mal cargada).
constexpr qint64 NumerosPorChequeraMaximo = 100000;
} // namespace

// Built on the first call and kept until the program ends, so references to it stay valid. The
// lists inside go by position: the six widths follow the six columns of the grid query, where 0
// falls on ChequeraId and Cuenta, and "order by 2" sorts the search by Nombre. Reordering a select
// means reordering its lists too.
const DefinicionMantenimiento& clsChequeras::Definicion() {
    static const DefinicionMantenimiento d{
        .modulo = QStringLiteral("clsChequeras"),
        .tabla = QStringLiteral("Chequeras"),
        .clave = QStringLiteral("ChequeraId"),
        .sqlBusqueda = QStringLiteral("Select ChequeraId,Nombre,Desde,Hasta,Activa from Chequeras "
                                      "where COALESCE(borrado,0) = 0 order by 2"),
        .tituloBusqueda = QStringLiteral("Chequeras"),
        .titulosBusqueda = QStringLiteral("Id#,Banco,Desde,Hasta,Activa"),
        .camposBusqueda = QStringLiteral("ChequeraId,Nombre,Desde,Hasta,Activa"),
        .sqlGrilla = QStringLiteral("SELECT Chequeras.ChequeraId, Chequeras.Nombre AS Banco, PlanCuentas.Codigo AS Cuenta, "
                                    "Chequeras.Desde, Chequeras.Hasta, Chequeras.Activa FROM Chequeras LEFT JOIN PlanCuentas "
                                    "ON Chequeras.CuentaContableId = PlanCuentas.CuentaContableId "
                                    "WHERE COALESCE(Chequeras.borrado,0) = 0 ORDER BY Chequeras.Nombre, Chequeras.Desde"),
        .objeto = QStringLiteral("FrmChequeras"),
        .titulo = QStringLiteral("Chequeras"),
        .controles = {
            {QStringLiteral("Código"), Control::Texto, QStringLiteral("ChequeraId"), QString(), 0, 1620, 270, 1275},
            {QStringLiteral("Descripción"), Control::Texto, QStringLiteral("Nombre"), QString(), 0, 1620, 720, 4500},
            {QStringLiteral("Cuenta Bancaria"), Control::Busqueda, QStringLiteral("CuentaContableId"), QStringLiteral("PlanCuentas"), 0, 1620, 1170, 2115},
            {QStringLiteral("Desde N°"), Control::Texto, QStringLiteral("Desde"), QString(), 0, 1620, 1620, 1500},
            {QStringLiteral("Hasta N°"), Control::Texto, QStringLiteral("Hasta"), QString(), 0, 1620, 2070, 1500},
            {QStringLiteral("En Uso"), Control::Casilla, QStringLiteral("Activa"), QString(), 0, 1620, 2520, 1500},
        },
        .anchos = {0, 4000, 0, 1500, 1500, 500},
    };
    return d;
}

clsChequeras::clsChequeras() : clsRegistro(Definicion()) {}

// Here strid is a field name: its value in the current record is the account id to look up. A null
// field, an account that is not found or any exception gives an empty text, so a failed lookup
// does not reach the caller.
QString clsChequeras::PosicionarTxt(const QString& strTabla, const QString& strid) {
    try {
        if (!strTabla.trimmed().startsWith(QLatin1String("PlanCuentas"), Qt::CaseInsensitive))
            return clsRegistro::PosicionarTxt(strTabla, strid);
        const QVariant cuenta = Campos(strid);
        if (cuenta.isNull()) return QString();
        Recordset r = GetRs(QStringLiteral("SELECT Codigo FROM PlanCuentas WHERE CuentaContableId = ?"), {cuenta});
        return r.RecordCount() > 0 ? r.Valor(0).toString().trimmed() : QString();
    } catch (...) {
        return QString();
    }
}

QStringList clsChequeras::NumerosLibres(qint64 cuentaContableId) {
    try {
        QStringList libres;
        if (cuentaContableId == 0) return libres;
        Recordset chequeras = GetRs(QStringLiteral("SELECT Desde, Hasta FROM Chequeras WHERE CuentaContableid = ? AND "
                                                   "COALESCE(Activa,0) <> 0 AND COALESCE(borrado,0) = 0 ORDER BY ChequeraId"),
                                    {cuentaContableId});
        if (chequeras.RecordCount() == 0) return libres;
        // Los números que ya llevan los cheques de la cuenta, en una lectura.
        QSet<QString> usados;
        // Reading the used numbers once into a set makes each candidate below a hash lookup
        // instead of a query.
        Recordset cheques = GetRs(QStringLiteral("SELECT DISTINCT NroCheque FROM CarteraCheques WHERE CuentaContableId = ? "
                                                 "AND NroCheque IS NOT NULL"),
                                  {cuentaContableId});
        for (; !cheques.Eof(); cheques.MoveNext()) usados.insert(cheques.Valor(0).toString().trimmed());
        for (; !chequeras.Eof(); chequeras.MoveNext()) {
            if (chequeras.Valor(0).isNull() || chequeras.Valor(1).isNull()) continue;
            const qint64 desde = chequeras.Valor(0).toLongLong(), hasta = chequeras.Valor(1).toLongLong();
            // Both limits count, so 1 to 100000 has a difference of 99999 and passes, while 1 to
            // 100001 reaches the maximum and is skipped whole, not cut short. A reversed range is
            // skipped too, and the next chequebook is still read.
            if (hasta < desde || hasta - desde >= NumerosPorChequeraMaximo) continue;
            // With a range of 10 to 13 and a cheque that carries "11", this adds 10, 12 and 13.
            for (qint64 n = desde; n <= hasta; ++n) {
                const QString texto = QString::number(n);
                if (!usados.contains(texto)) libres << texto;
            }
        }
        return libres;
    }
    ERP_RELANZAR(QStringLiteral("clsChequeras | .NumerosLibres"))
}

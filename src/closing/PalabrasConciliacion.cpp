// Las palabras de la caja de comandos de la conciliación: la planilla de conciliación de la caja de un
// usuario y la marca y los totales del presupuesto, que ninguna pantalla llama.
//   CONCILIACION_CAJA    id del usuario: la planilla 217 "Conciliación Caja" desde el último cierre
//                        de su caja (Usuarios.fechasaldo y saldo)
//   CONCILIACION_FLUJO   desde, hasta, ids conciliados, ids no conciliados: marca las filas del
//                        presupuesto (CashFlow) y muestra sus totales (271); sin filas en el
//                        período dice "No hay registros para mostrar"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Entorno.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "ledger/ClsPlanCuentas.h"
#include "treasury/clsCajas.h"

namespace {

const QString ItemConciliacion = QStringLiteral("mnuConciliacionBancaria");

/// "12, 15,18" -> {12, 15, 18}; vacío = ninguno. Un texto que no es una lista de números es un mensaje.
std::vector<qint64> LeerIdsConciliacion(const QString& texto) {
    std::vector<qint64> ids;
    for (const QString& parte : texto.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = parte.trimmed().toLongLong(&ok);
        if (!ok || id <= 0) throw ErrorErp(1, QStringLiteral("\"%1\" no es una lista de números separados por comas").arg(texto));
        ids.push_back(id);
    }
    return ids;
}

void PalabraConciliacionCaja(qint64 usuario) {
    ClsPlanCuentas plan;
    QDateTime fecha;
    Importe saldo;
    plan.GetSaldoCaja(fecha, saldo, usuario);
    clsSistema& s = Sistema();
    const Importe contable = plan.GetSaldoContable(s.Campos(QStringLiteral("CajaValoresADepositar")).toLongLong(), Entorno::Ahora().date()) +
                             plan.GetSaldoContable(s.Campos(QStringLiteral("CajaEfectivo")).toLongLong(), Entorno::Ahora().date());
    Recordset u = basConexiones::GetRs(
        QStringLiteral("SELECT Nombre FROM %1 WHERE UsuarioId = ?").arg(basConexiones::Tabla(s.strBaseSistema.trimmed(), QStringLiteral("Usuarios"))),
        {usuario});
    if (u.RecordCount() == 0) throw ErrorErp(1, QStringLiteral("No existe el usuario %1").arg(usuario));
    clsCajas::getConciliacionCaja(usuario, fecha.isValid() ? fecha.date() : QDate(), saldo, contable, Importe(), u.Valor(0).toString());
}

} // namespace

ERP_REGISTRAR {
    Palabras::Registrar(QStringLiteral("CONCILIACION_CAJA"), ItemConciliacion, {Palabras::Entero(QStringLiteral("Id del usuario"))},
                        [](const Palabras::Respuestas& r) { PalabraConciliacionCaja(r.Entero(0)); });
    Palabras::Registrar(QStringLiteral("CONCILIACION_FLUJO"), ItemConciliacion,
                        {Palabras::Fecha(QStringLiteral("Desde")), Palabras::Fecha(QStringLiteral("Hasta")),
                         Palabras::Texto(QStringLiteral("Ids conciliados (separados por comas)")),
                         Palabras::Texto(QStringLiteral("Ids no conciliados (separados por comas)"))},
                        [](const Palabras::Respuestas& r) {
                            const std::vector<qint64> si = LeerIdsConciliacion(r.Texto(2)), no = LeerIdsConciliacion(r.Texto(3));
                            clsCajas::ActualizaConciliacionCashFlow(si, no);
                            if (!clsCajas::getConciliacionCashFlow(r.Fecha(0), r.Fecha(1)))
                                Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Informacion);
                        });
}

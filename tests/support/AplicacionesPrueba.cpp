/*
 * Body of a child process that records payment applications against one client's current account
 * while other processes may be doing the same. HijoAplicaciones installs its own session object,
 * then in each round opens a new ClsAplicacionesPagoSQL, creates the two account rows it will
 * refer to, loads them as grid lines and saves. The session object is dropped just before
 * returning.
 */
#include "AplicacionesPrueba.h"
#include "PadronPrueba.h"
#include "accounts/ClsAplicacionesPagoSQL.h"
#include "core/base/Formato.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include <QDate>
#include <QDateTime>

int HijoAplicaciones(const QStringList& a) {
    const int veces = a.value(3).toInt();
    const int proceso = a.value(4).toInt();
    const qint64 cliente = a.value(5).toLongLong();
    SetSistema(std::make_unique<clsSistema>());
    const QDate fecha(2024, 3, 1);
    for (int i = 0; i < veces; ++i) {
        // Process 7 in round 2 gets 7002. Numbers of different processes stay apart as long as
        // veces does not exceed 1000.
        const qint64 comprobante = ComprobanteAplicacionHijo(proceso, i);
        ClsAplicacionesPagoSQL ap;
        ap.Agregar();
        ap.SetCampos(QStringLiteral("ClienteId"), cliente);
        for (int r = 1; r <= 2; ++r) {
            // The account row is created before its grid line because the line carries the new id;
            // the two amounts are 100 and 200.
            const qint64 item = crearFila(QStringLiteral("CtaCte"), QStringLiteral("CtaCteId"),
                                          {{QStringLiteral("ClienteId"), cliente}, {QStringLiteral("Fecha"), QDateTime(fecha, QTime(0, 0))},
                                           {QStringLiteral("TipoComprobanteId"), 5}, {QStringLiteral("Importe"), 100 * r},
                                           {QStringLiteral("DH"), 0}, {QStringLiteral("Cancelado"), 0},
                                           {QStringLiteral("Nro"), comprobante}});
            // La fila de la grilla: detalle, comprobante, Nro, fechas, Debe, Haber, marcas, gravado,
            // alícuota, cliente, ítem, número, id del renglón y saldo.
            const QStringList fila{QStringLiteral("FACTURA"), QStringLiteral("A 1-%1").arg(comprobante), QString(), Formato::Fecha(fecha),
                                   QString(), QString(), QString::number(100 * r), QStringLiteral("-1"), QStringLiteral("0"),
                                   QString::number(100 * r), QStringLiteral("21"), QStringLiteral("15"), QString::number(item),
                                   QString::number(comprobante), QStringLiteral("0"), QString()};
            ap.SETRenglon(r, fila.join(QLatin1Char('\t')), false);
        }
        ap.grabar(fecha);
    }
    SetSistema(nullptr);
    return 0;
}

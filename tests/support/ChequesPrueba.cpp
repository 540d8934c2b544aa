/*
 * Puts a cheque straight into the portfolio with SQL, and runs the child process that hands one
 * over. The child selects the cheque before it waits for the signal file, so another process can
 * act on the same cheque between the choice and the delivery.
 */
#include "ChequesPrueba.h"
#include "EntornoPrueba.h"
#include "cheques/ClsCheques.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include <QFileInfo>
#include <QThread>
#include <cstdio>

int HijoCheques(const QStringList& a) {
    // Any other action ends with code 2 before touching the cheques.
    if (a.value(3) != QLatin1String("entregar")) return 2;
    ClsCheques cheques;
    cheques.ActualizaSeleccion({a.value(4).toLongLong()});
    std::printf("listo\n");
    std::fflush(stdout);
    while (!QFileInfo::exists(a.value(7))) QThread::msleep(2);
    try {
        basConexiones::Transaccion t;
        cheques.ActualizarCartera(a.value(5).toLongLong(), a.value(6).toLongLong());
        t.Commit();
        std::printf("entregado\n");
    } catch (const ErrorErp& e) {
        // Only a business error becomes a line for the parent; the rest are thrown again.
        if (e.Number != Err::Negocio) throw;
        std::printf("rechazado %s\n", e.Description.toUtf8().constData());
    }
    std::fflush(stdout);
    return 0;
}

qint64 chequeEnCartera(int estado, const QString& nro, const QVariant& ctaCartera, const Importe& importe, const QDate& vence,
                       const QString& base) {
    const QString tabla = basConexiones::Tabla(base, QStringLiteral("CarteraCheques"));
    const QDateTime recibido(QDate(2024, 3, 1), QTime(0, 0));
    basConexiones::EjecutarDirecto(
        QStringLiteral("INSERT INTO %1 (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, "
                       "NroCheque, FCheque, FVto, Importe, borrado) VALUES (1, 0, 0, ?, ?, ?, '011', '045', ?, ?, ?, ?, 0)")
            .arg(tabla),
        {recibido, estado, ctaCartera, nro, recibido, QDateTime(vence, QTime(0, 0)), QVariant::fromValue(importe)});
    // The key is read back as the highest in the table, which counts on no other insert in
    // between.
    return ValorConsulta(QStringLiteral("SELECT MAX(CarteraChequeId) FROM %1").arg(tabla)).toLongLong();
}

#include "ChequesPrueba.h"
#include "cheques/ClsCheques.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include <QFileInfo>
#include <QThread>
#include <cstdio>

int HijoCheques(const QStringList& a) {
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
        if (e.Number != Err::Negocio) throw;
        std::printf("rechazado %s\n", e.Description.toUtf8().constData());
    }
    std::fflush(stdout);
    return 0;
}

// Un programa matado mientras graba bienes de uso con su factura de compra: cada bien queda entero
// (con su asiento que cuadra, su cuenta corriente y su IVA) o no queda.
#include "bienes_prueba.h"
#include "ProcesoHijo.h"
#include <QProcess>
#include <QSet>
#include <QThread>
#include <random>

using namespace basConexiones;

namespace {

class ProcesosBienes : public PruebaBienes {};

TEST_P(ProcesosBienes, UnProgramaMatadoMientrasGrabaNoDejaBienesAMedias) {
    std::mt19937 azar(20240520);
    std::uniform_int_distribution<int> espera(0, 300);
    QSet<qint64> informados;
    for (int corte = 0; corte < 5; ++corte) {
        SCOPED_TRACE(corte);
        // Cada corrida numera sus facturas después de las que quedaron.
        std::unique_ptr<QProcess> p = LanzarHijo({QStringLiteral("bienes"), bases().Cadena(), QString::number(utilitarios),
                                                  QString::number(proveedor)});
        QByteArray salida;
        while (!salida.contains("ok ") && p->waitForReadyRead(60000)) salida += p->readAllStandardOutput();
        QThread::msleep(static_cast<unsigned long>(espera(azar)));
        p->kill();
        p->waitForFinished(10000);
        salida += p->readAllStandardOutput();
        for (const QByteArray& l : salida.split('\n'))
            if (l.startsWith("ok ")) informados.insert(l.mid(3).trimmed().toLongLong());
        CerrarConexiones();   // como un programa que recién arranca
        for (qint64 id : informados)
            EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM BienesUso WHERE BienUsoId = ?"), {id}), 1) << "se perdió el bien " << id;
        EXPECT_EQ(bienesIncompletos(), QStringList());
    }
    EXPECT_FALSE(informados.isEmpty());
    if (!esPostgres()) {
        Recordset ic = GetRs(QStringLiteral("PRAGMA integrity_check"));
        EXPECT_EQ(ic.Fields(0).toString(), QStringLiteral("ok"));
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(ProcesosBienes);

// Varios programas que graban comprobantes de caja a la vez, y un programa matado mientras graba:
// ningún número se repite ni se saltea y ningún comprobante queda a medias.
#include "cajas_prueba.h"
#include "ProcesoHijo.h"
#include <QProcess>
#include <QSet>
#include <random>

using namespace basConexiones;

namespace {

class ProcesosCajas : public PruebaCajas {
protected:
    void SetUp() override {
        PruebaCajas::SetUp();
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(10));
    }
    QStringList Argumentos(const QString& modo, const QStringList& extra = {}) const {
        return QStringList{QStringLiteral("cajas"), bases().Cadena(), modo} + extra +
               QStringList{QString::number(caja), QString::number(deudores), QString::number(banco), QString::number(perez)};
    }
    qint64 perez = 0;
};

TEST_P(ProcesosCajas, CuatroProgramasGrabanRecibosSinRepetirNiSaltearNumeros) {
    constexpr int programas = 4, recibos = 50;
    std::vector<std::unique_ptr<QProcess>> hijos;
    for (int i = 0; i < programas; ++i) hijos.push_back(LanzarHijo(Argumentos(QStringLiteral("recibos"), {QString::number(recibos)})));
    for (auto& p : hijos) {
        ASSERT_TRUE(p->waitForFinished(280000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCaja")), programas * recibos);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT MIN(Nro) FROM MovCaja")), 1);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT MIN(AsientoId) FROM MovCaja")), 12000001);
    EXPECT_EQ(comprobantesCajaIncompletos(3, 1, -1), QStringList());
}

TEST_P(ProcesosCajas, UnProgramaMatadoMientrasGrabaNoDejaComprobantesAMedias) {
    std::mt19937 azar(20240315);
    std::uniform_int_distribution<int> espera(0, 300);
    QSet<qint64> informados;
    for (int corte = 0; corte < 6; ++corte) {
        SCOPED_TRACE(corte);
        std::unique_ptr<QProcess> p = LanzarHijo(Argumentos(QStringLiteral("corte")));
        const QByteArray salida = CortarHijo(*p, static_cast<unsigned long>(espera(azar)));
        for (const QByteArray& l : salida.split('\n'))
            if (l.startsWith("ok ")) informados.insert(l.mid(3).trimmed().toLongLong());
        CerrarConexiones();   // como un programa que recién arranca
        for (qint64 id : informados)
            EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCaja WHERE MovCajaId = ?"), {id}), 1) << "se perdió el comprobante " << id;
        EXPECT_EQ(comprobantesCajaIncompletos(3, 1, 2), QStringList());
    }
    EXPECT_FALSE(informados.isEmpty());
    if (!esPostgres()) {
        Recordset ic = GetRs(QStringLiteral("PRAGMA integrity_check"));
        EXPECT_EQ(ic.Fields(0).toString(), QStringLiteral("ok"));
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(ProcesosCajas);

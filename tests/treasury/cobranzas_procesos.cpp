// Un programa matado mientras graba planillas de cobranzas: cada planilla queda entera o no queda
// (filas del ente tomadas, recibos, aplicaciones, asientos y créditos siempre en la misma cuenta).
#include "cobranzas_prueba.h"
#include "ProcesoHijo.h"
#include <QProcess>
#include <random>

using namespace basConexiones;

namespace {

class ProcesosCobranzas : public PruebaCobranzas {};

TEST_P(ProcesosCobranzas, UnProgramaMatadoGrabaLaPlanillaEnteraONada) {
    const qint64 a = afiliado(1234, QStringLiteral("PEREZ JUAN")), b = afiliado(56, QStringLiteral("GOMEZ ANA"));
    std::mt19937 azar(20240315);
    std::uniform_int_distribution<int> espera(0, 300);
    int planillas = 0;
    for (int corte = 0; corte < 3; ++corte) {
        SCOPED_TRACE(corte);
        std::unique_ptr<QProcess> p = LanzarHijo({QStringLiteral("cajas"), bases().Cadena(), QStringLiteral("planillas"), QString::number(banco),
                                                  QString::number(a), QString::number(b)});
        const QByteArray salida = CortarHijo(*p, static_cast<unsigned long>(espera(azar)));
        planillas += int(salida.count("ok "));
        CerrarConexiones();   // como un programa que recién arranca
        const qint64 tomadas = cuantos(QStringLiteral("SELECT COUNT(*) FROM ArchivoRoela WHERE tomado = -1"));
        EXPECT_EQ(tomadas % 20, 0);
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCaja WHERE TipoComprobanteId = 2 AND Rendicion = 1")), tomadas);
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM AplicacionesPago")), tomadas);
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM CtaCte WHERE TipoComprobanteId = 2")), tomadas);
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos")), 2 * tomadas);
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCajaDetalle")), 2 * tomadas);
    }
    EXPECT_GT(planillas, 0);
}

} // namespace

ERP_INSTANCIAR_MOTORES(ProcesosCobranzas);

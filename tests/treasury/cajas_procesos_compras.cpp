// Un programa matado mientras graba recibos con su compra (y anula uno de cada tres): cada
// comprobante queda entero con su compra y el stock de ella, o anulado sin compra; nada suelto.
#include "ArticulosPrueba.h"
#include "cajas_prueba.h"
#include "ProcesoHijo.h"
#include <QProcess>
#include <random>

using namespace basConexiones;

namespace {

class ProcesosComprasCaja : public PruebaCajas {
protected:
    void SetUp() override {
        PruebaCajas::SetUp();
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(10));
        crearDeposito(1, "CENTRAL");
        articulo = crearArticulo(ArticuloPrueba(10, "MARTILLO").columna("estado", "A"));
        crearStock(articulo, 1, Importe(100));
    }
    qint64 perez = 0, articulo = 0;
};

TEST_P(ProcesosComprasCaja, UnProgramaMatadoMientrasGrabaOAnulaNoDejaComprasAMedias) {
    std::mt19937 azar(20241215);
    std::uniform_int_distribution<int> espera(100, 600);
    qint64 informados = 0;
    for (int corte = 0; corte < 5; ++corte) {
        SCOPED_TRACE(corte);
        std::unique_ptr<QProcess> p = LanzarHijo({QStringLiteral("cajas"), bases().Cadena(), QStringLiteral("cortecompras"), QString::number(articulo),
                                                  QString::number(caja), QString::number(deudores), QString::number(banco), QString::number(perez)});
        const QByteArray salida = CortarHijo(*p, static_cast<unsigned long>(espera(azar)));
        for (const QByteArray& l : salida.split('\n'))
            if (l.startsWith("ok ")) ++informados;
        CerrarConexiones();   // como un programa que recién arranca
        EXPECT_EQ(comprasDeCajaIncompletas(articulo, Importe(100), Importe(2)), QStringList());
    }
    EXPECT_GT(informados, 0);
}

} // namespace

ERP_INSTANCIAR_MOTORES(ProcesosComprasCaja);

// Un programa matado mientras corrige asientos: cada asiento queda como estaba o corregido en el
// diario, la cuenta corriente y el IVA a la vez, y siempre cuadrado.
#include "arreglos_prueba.h"
#include "ProcesoHijo.h"
#include <QProcess>
#include <random>

using namespace basConexiones;

namespace {

class CorteArreglos : public PruebaArreglos {};

TEST_P(CorteArreglos, UnProgramaMatadoMientrasCorrigeNoDejaAsientosAMedias) {
    constexpr qint64 primero = 12000201;
    constexpr int cantidad = 5;
    for (int i = 0; i < cantidad; ++i) crearAsientoArreglo(Asiento(primero + i));
    std::mt19937 azar(20240315);
    std::uniform_int_distribution<int> espera(0, 300);
    int vueltas = 0;
    for (int corte = 0; corte < 6; ++corte) {
        SCOPED_TRACE(corte);
        std::unique_ptr<QProcess> p = LanzarHijo({QStringLiteral("arreglos"), bases().Cadena(), QString::number(primero),
                                                  QString::number(cantidad)});
        const QByteArray salida = CortarHijo(*p, static_cast<unsigned long>(espera(azar)));
        vueltas += int(salida.count("ok "));
        CerrarConexiones();   // como un programa que recién arranca
        EXPECT_EQ(asientosArregloIncompletos(primero, cantidad), QStringList()) << p->readAllStandardError().toStdString();
    }
    EXPECT_GT(vueltas, 0);
    if (!esPostgres()) {
        Recordset ic = GetRs(QStringLiteral("PRAGMA integrity_check"));
        EXPECT_EQ(ic.Fields(0).toString(), QStringLiteral("ok"));
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(CorteArreglos);

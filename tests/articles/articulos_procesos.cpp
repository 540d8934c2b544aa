// Un programa que graba artículos muere en momentos al azar: cada artículo queda entero (sus
// precios y su stock) o no queda, y ninguno informado se pierde.
#include "articulos_prueba.h"
#include "ProcesoHijo.h"
#include <QSet>
#include <random>

using namespace basConexiones;

namespace {

class ProcesosArticulos : public PruebaArticulos {};

TEST_P(ProcesosArticulos, UnProgramaMatadoAlGrabarArticulosNoDejaArticulosAMedias) {
    crearDeposito(1, "CENTRAL");
    crearDeposito(2, "SUCURSAL");
    crearDeposito(3, "VIEJO", "B");
    std::mt19937 azar(20260411);
    std::uniform_int_distribution<int> espera(0, 250);
    QSet<qint64> informados;
    for (int corte = 0; corte < 5; ++corte) {
        SCOPED_TRACE(corte);
        std::unique_ptr<QProcess> p = LanzarHijo({QStringLiteral("articulos"), bases().Cadena()});
        const QByteArray salida = CortarHijo(*p, static_cast<unsigned long>(espera(azar)));
        for (const QByteArray& l : salida.split('\n'))
            if (l.startsWith("ok ")) informados.insert(l.mid(3).trimmed().toLongLong());
        CerrarConexiones();   // como un programa que recién arranca
        for (qint64 id : informados)
            EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM ArticulosFac WHERE ArticuloFacId = ?", {id}).toLongLong(), 1)
                << "se perdió el artículo " << id;
        EXPECT_EQ(articulosIncompletos(), QStringList());
    }
    EXPECT_FALSE(informados.isEmpty());
    if (!esPostgres()) {
        EXPECT_EQ(GetRs("PRAGMA integrity_check").Valor(0).toString(), "ok");
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(ProcesosArticulos);

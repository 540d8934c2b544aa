// Cuatro programas numeran facturas A a la vez: dos sesiones de un mismo usuario en su punto de
// venta y dos usuarios del mismo punto de venta con facturación electrónica (números provisorios
// del 9999). Ninguna clave se repite y los contadores no dejan huecos.
#include "ArticulosPrueba.h"
#include "EntornoPrueba.h"
#include "ProcesoHijo.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"

using namespace basConexiones;

namespace {

class ProcesosNumeracion : public PruebaConSistema {};

TEST_P(ProcesosNumeracion, CuatroProgramasNumeranSinRepetirNiSaltear) {
    constexpr int veces = 50;
    crearNumeradores(NumeradoresPrueba(7).sucurs(3).contador("numfca", 500).contador("NumAsiento", 1));
    crearNumeradores(NumeradoresPrueba(8).sucurs(3).contador("numfca", 1).contador("NumAsiento", 1));
    crearNumeradores(NumeradoresPrueba(9).sucurs(3).contador("numfca", 1).contador("NumAsiento", 1));
    std::vector<std::unique_ptr<QProcess>> hijos;
    for (const auto& [usuario, electronica] : std::vector<std::pair<const char*, const char*>>{{"7", "N"}, {"7", "N"}, {"8", "S"}, {"9", "S"}})
        hijos.push_back(LanzarHijo({"numeracion", bases().Cadena(), usuario, QString::number(veces), electronica}));
    for (auto& p : hijos) {
        ASSERT_TRUE(p->waitForFinished(180000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    // Las dos sesiones del usuario 7: 500 a 599 en su punto de venta; los provisorios: 1 a 100.
    for (const auto& [punto, desde] : std::vector<std::pair<int, int>>{{3, 500}, {9999, 1}}) {
        SCOPED_TRACE(punto);
        Recordset r = GetRs("SELECT COUNT(*), COUNT(DISTINCT numero_c), MIN(numero_c), MAX(numero_c) FROM CabFac WHERE sucurs_c = ?", {punto});
        EXPECT_EQ(r.Valor(0).toLongLong(), 2 * veces);
        EXPECT_EQ(r.Valor(1).toLongLong(), 2 * veces);
        EXPECT_EQ(r.Valor(2).toLongLong(), desde);
        EXPECT_EQ(r.Valor(3).toLongLong(), desde + 2 * veces - 1);
    }
    // Cada usuario avanzó su contador y su asiento una vez por factura; los asientos no se repiten.
    EXPECT_EQ(contadorUsuario(7, "numfca").toLongLong(), 500 + 2 * veces);
    EXPECT_EQ(contadorUsuario(7, "NumAsiento").toLongLong(), 1 + 2 * veces);
    for (qint64 u : {8, 9}) {
        EXPECT_EQ(contadorUsuario(u, "numfca").toLongLong(), 1 + veces);
        EXPECT_EQ(contadorUsuario(u, "NumAsiento").toLongLong(), 1 + veces);
    }
    EXPECT_EQ(ValorConsulta("SELECT COUNT(DISTINCT asient_c) FROM CabFac WHERE usuarioid_c = 7").toLongLong(), 2 * veces);
}

} // namespace

ERP_INSTANCIAR_MOTORES(ProcesosNumeracion);

// La empresa de demostración numera comprobantes de venta: ADMIN y CAJERO tienen sus numeradores
// y sus opciones, y los depósitos están para el stock de los artículos nuevos.
#include "../core/demo_soporte.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "invoicing/basNumeracionVentas.h"

namespace {

TEST_F(Demostracion, AdminYCajeroNumeranFacturasYRemitos) {
    Arrancar([](MDIMenu&) {});
    ASSERT_EQ(Sistema().Usuario, QString("ADMIN"));
    EXPECT_EQ(basConexiones::GetRs("SELECT COUNT(*) FROM DEPOSITOS").Valor(0).toInt(), 2);
    struct Caso {
        const char* usuario;
        int punto;
        qint64 asiento;
    };
    // Los asientos de ADMIN siguen a los de sus arqueos 1 a 3 y la supervisión (30000001 a 30000004).
    for (const Caso& c : {Caso{"ADMIN", 1, 30000005}, Caso{"CAJERO", 2, 31000001}}) {
        SCOPED_TRACE(c.usuario);
        Sistema().UsuarioId = qint16(basConexiones::GetRs("SELECT UsuarioId FROM Usuarios WHERE Nombre = ?", {QString(c.usuario)}, false,
                                                          Sistema().strBaseSistema)
                                         .Valor(0)
                                         .toInt());
        basFunciones::CargarConfigUsuario();
        basConexiones::Transaccion t;
        const NumeroVenta factura = basNumeracionVentas::TomarNumero("FC", basComprobantesVenta::Letra("FC", 5));
        EXPECT_EQ(factura.Referencia(), QString("FC-B-%1-1").arg(c.punto));
        EXPECT_EQ(factura.asiento, c.asiento);
        EXPECT_EQ(factura.tipoComprobanteId, 16);
        const NumeroVenta remito = basNumeracionVentas::TomarNumero("RS", "R");
        EXPECT_EQ(remito.Referencia(), QString("RS-R-%1-1").arg(c.punto));
        EXPECT_EQ(remito.asiento, c.asiento + 1);
        EXPECT_EQ(remito.tipoComprobanteId, 60);
        t.Rollback();
    }
}

} // namespace

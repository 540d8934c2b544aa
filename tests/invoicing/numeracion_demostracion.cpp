// La empresa de demostración numera comprobantes de venta: ADMIN y CAJERO (el cajero del mostrador)
// tienen sus numeradores y sus opciones, y los depósitos están para el stock de los artículos nuevos.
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
        const char* factura;
        qint64 asiento;
        const char* remito;
    };
    // Los asientos de ADMIN siguen a los de sus arqueos 1 a 3 y la supervisión (30000001 a 30000004);
    // CAJERO factura en el mostrador (punto de venta 7) después de sus ventas del 14/12/2026 (facturas B
    // 1 a 3, asientos 31000001 a 31000004).
    for (const Caso& c : {Caso{"ADMIN", "FC-B-1-1", 30000005, "RS-R-1-1"}, Caso{"CAJERO", "FC-B-7-4", 31000005, "RS-R-7-1"}}) {
        SCOPED_TRACE(c.usuario);
        Sistema().UsuarioId = qint16(basConexiones::GetRs("SELECT UsuarioId FROM Usuarios WHERE Nombre = ?", {QString(c.usuario)}, false,
                                                          Sistema().strBaseSistema)
                                         .Valor(0)
                                         .toInt());
        basFunciones::CargarConfigUsuario();
        basConexiones::Transaccion t;
        const NumeroVenta factura = basNumeracionVentas::TomarNumero("FC", basComprobantesVenta::Letra("FC", 5));
        EXPECT_EQ(factura.Referencia(), QString(c.factura));
        EXPECT_EQ(factura.asiento, c.asiento);
        EXPECT_EQ(factura.tipoComprobanteId, 16);
        const NumeroVenta remito = basNumeracionVentas::TomarNumero("RS", "R");
        EXPECT_EQ(remito.Referencia(), QString(c.remito));
        EXPECT_EQ(remito.asiento, c.asiento + 1);
        EXPECT_EQ(remito.tipoComprobanteId, 60);
        t.Rollback();
    }
}

} // namespace

// El comprobante en memoria y sus montos: apertura, renglones y sus textos, totales, precio
// unitario y el reparto de la diferencia de un ticket entre los precios.
#include "ventas_prueba.h"
#include "PantallaPrueba.h"

namespace {

class ModeloVentas : public PruebaVentas {};

TEST_P(ModeloVentas, ElComprobanteNuevoNumeraDespuesDeLosSuspendidos) {
    clsVentas v;
    v.Inicializar();
    EXPECT_EQ(v.Campos("NroComprobante").toLongLong(), 1);
    EXPECT_EQ(v.Campos("ComprobanteTipoId").toInt(), 1);
    EXPECT_EQ(v.Campos("FComprobante").toDateTime(), QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
    EXPECT_EQ(Importe::Desde(v.Campos("montocliente")), Importe());
    for (int nro : {12, 57})
        crearFila("Ventas", "VentaId", {{"NroComprobante", nro}, {"Suspendida", 1}, {"Letra", "B"}});
    crearFila("Ventas", "VentaId", {{"NroComprobante", 900}, {"Suspendida", 0}, {"Letra", "B"}});
    v.Inicializar();
    EXPECT_EQ(v.Campos("NroComprobante").toLongLong(), 58);
    EXPECT_EQ(v.GetNroRenglones(), 0);
    // El nombre del comprador ocasional vuelve en mayúsculas; el CUIT como está.
    v.Campos("Nombre", "Juan Perez");
    v.Campos("CUIT", "20-1234567-1");
    EXPECT_EQ(v.Campos("nombre").toString(), "JUAN PEREZ");
    EXPECT_EQ(v.Campos("CUIT").toString(), "20-1234567-1");
}

TEST_P(ModeloVentas, LosRenglonesYSusTextos) {
    clsVentas v;
    Cargar(v, cliente, true, {{gasoil, 1, 10}, {0, 1, 20}});
    v.GetRenglon(3);   // no existe: se agrega
    EXPECT_EQ(v.GetNroRenglones(), 3);
    v.CamposR("Numero", 3);
    v.CamposR("ArticuloId", gasoil);
    v.GetRenglon(3);   // ahora existe: queda actual
    EXPECT_EQ(v.GetNroRenglones(), 3);
    EXPECT_EQ(v.CamposR("ArticuloId").toLongLong(), gasoil);

    // El texto: el nombre, si no la cuenta, si no la observación (una sola de las tres).
    v.SetRenglonNombre(2, "", 14, "una observación");
    EXPECT_EQ(v.CamposN("CuentaId", 2).toInt(), 14);
    EXPECT_TRUE(v.CamposN("Observacion", 2).isNull());
    v.SetRenglonNombre(3, "", 0, "para el taller");
    EXPECT_EQ(v.CamposN("Observacion", 3).toString(), "para el taller");
    v.SetRenglonNombre(2, "lavado", 0, "");
    EXPECT_EQ(v.CamposN("nombre", 2).toString(), "LAVADO");
    // Sin texto del renglón: vacío, y escribirlo no hace nada.
    EXPECT_TRUE(v.CamposN("Nombre", 1).isNull());
    v.CamposN("Nombre", 1, "NADA");
    EXPECT_TRUE(v.CamposN("Nombre", 1).isNull());

    // Borrar el renglón con artículo deja los textos; el renglón sin artículo se lleva el suyo.
    v.BorrarRenglon(3);
    EXPECT_EQ(v.CamposN("Observacion", 3).toString(), "para el taller");
    v.BorrarRenglon(2);
    EXPECT_TRUE(v.CamposN("Nombre", 2).isNull());
    EXPECT_EQ(v.GetNroRenglones(), 1);
    EXPECT_FALSE(v.GetByKeyEdit(2));
    EXPECT_TRUE(v.GetByKeyEdit(1));
}

TEST_P(ModeloVentas, LosMontosDelComprobante) {
    clsVentas v;
    Cargar(v, cliente, true, {});
    v.GetRenglon(1);
    v.CamposR("Numero", 1);
    v.CamposR("ArticuloId", gasoil);
    v.CamposR("Cantidad", 10);
    v.CamposR("Precio", 100);
    v.CamposR("PjeDtoFac", 10);
    v.CamposR("PjeIVAInscripto", 21);
    v.Campos("PjeDtoRecGral", 5);
    v.BorrarMontos();
    EXPECT_EQ(Importe::Desde(v.Campos("PjeDtoRecGral")), Importe(5)) << "el descuento general ya cargado queda";
    EXPECT_EQ(v.CalcularImporte(1), Importe(855));
    const auto monto = [&](const char* c) { return Importe::Desde(v.Campos(c)).Formato(); };
    EXPECT_EQ(monto("MontoDtoRecXitem"), "100.00");
    EXPECT_EQ(monto("MontoDtoRecGral"), "45.00");
    EXPECT_EQ(monto("MontoGravado"), "855.00");
    EXPECT_EQ(monto("montoinscripto"), "179.55");
    EXPECT_EQ(monto("montocliente"), "1,034.55");
    EXPECT_EQ(monto("MontoExcento"), "0.00");

    // Un renglón exento suma al exento; uno de cantidad 0 no suma y pierde su descuento; sin
    // descuento general, su monto vuelve a 0.
    v.Campos("PjeDtoRecGral", 0);
    v.BorrarMontos();
    v.GetRenglon(2);
    v.CamposR("Numero", 2);
    v.CamposR("Cantidad", 3);
    v.CamposR("Precio", 50);
    v.CamposR("PjeIVAInscripto", 0);
    v.GetRenglon(3);
    v.CamposR("Numero", 3);
    v.CamposR("Cantidad", 0);
    v.CamposR("Precio", 50);
    v.CamposR("PjeDtoFac", 20);
    for (int i = 1; i <= 3; ++i) v.CalcularImporte(i);
    EXPECT_EQ(monto("MontoExcento"), "150.00");
    EXPECT_EQ(monto("MontoGravado"), "900.00");
    EXPECT_EQ(monto("MontoDtoRecGral"), "0.00");
    EXPECT_EQ(Importe::Desde(v.CamposR("PjeDtoFac")), Importe());
    EXPECT_EQ(monto("montocliente"), "1,239.00");

    // Precio unitario con descuento, IVA e impuesto interno: 90 + 18.9 + 4.5.
    v.GetRenglon(4);
    v.CamposR("Numero", 4);
    v.CamposR("Precio", 100);
    v.CamposR("PjeDtoFac", 10);
    v.CamposR("PjeIVAInscripto", 21);
    v.CamposR("PjeImpuestoInt", 5);
    EXPECT_EQ(v.GetPrecioUnitario(4), Importe::DesdeTexto("113.4"));

    // Cargado por su importe: el total es gravado más IVA y la cantidad del primer renglón sale del precio.
    clsVentas m;
    Cargar(m, cliente, true, {{gasoil, 1, 125}});
    m.Campos("MontoGravado", 1000);
    m.Campos("montoinscripto", 210);
    m.CalcularImporteManual();
    EXPECT_EQ(Importe::Desde(m.Campos("montocliente")), Importe(1210));
    m.GetRenglon(1);
    EXPECT_EQ(Importe::Desde(m.CamposR("Cantidad")), Importe(8));
}

TEST_P(ModeloVentas, RecalcularLlevaElComprobanteAlTotalDelTicket) {
    clsVentas v;
    Cargar(v, cliente, true, {{gasoil, 2, 250}, {gasoil, 1, 500}});
    ASSERT_EQ(Importe::Desde(v.Campos("montocliente")), Importe(1210));
    ASSERT_TRUE(v.grabar(1, 2, false));
    const qint64 id = v.Campos("VentaId").toLongLong();
    ASSERT_TRUE(v.Recalcular(Importe(1212), id));
    // Cada renglón se lleva 1.00: 0.8264 sin IVA, dividido por su cantidad.
    EXPECT_EQ(FilasTexto(basConexiones::GetRs("SELECT Precio FROM VentasRenglones WHERE VentaId = ? ORDER BY Numero", {id}), {"Precio"}),
              QStringList({"250.4132", "500.8264"}));
    EXPECT_EQ(FilasTexto(basConexiones::GetRs("SELECT MontoCliente, MontoGravado, MontoInscripto FROM Ventas WHERE VentaId = ?", {id}),
                         {"MontoCliente:N", "MontoGravado:N", "MontoInscripto:N"}),
              QStringList({"1212.00|1001.65|210.35"}));

    // Una línea en cero no se reparte: nada se escribe y se dice cuál.
    basConexiones::EjecutarDirecto("UPDATE VentasRenglones SET Cantidad = 0 WHERE VentaId = ? AND Numero = 2", {id});
    dialogos().Limpiar();
    EXPECT_FALSE(v.Recalcular(Importe(1300), id));
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "La cantidad de la línea 2 es cero"));
    EXPECT_EQ(Importe::Desde(ValorConsulta("SELECT MontoCliente FROM Ventas WHERE VentaId = ?", {id})), Importe(1212));
}

} // namespace

ERP_INSTANCIAR_MOTORES(ModeloVentas);

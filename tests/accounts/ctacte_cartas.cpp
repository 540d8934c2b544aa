// Cuotas impagas de un servicio: una cuota (de la cuota menos 20 a la cuota más 75), dos cuotas (desde
// las dos menos 20, sin llegar al doble), lo que no entra en ninguna, los dados de baja por falta de
// pago en el mes del corte, el pago por tesorería en la cuenta del servicio, enero que toma diciembre,
// la sección y la lista de bajas.
#include "ctacte_prueba.h"
#include "PlanPrueba.h"
#include "core/ayudas/Progreso.h"

using PantallaPrueba::Mostro;

namespace {

class CartasCtaCte : public PruebaCtaCte {
protected:
    void SetUp() override {
        PruebaCtaCte::SetUp();
        cuentaAgua = crearCuenta(CuentaPrueba("000004010100", "CUOTAS SERVICIO DE AGUA"));
        crearFila("SV_Servicios", "ServicioId", {{"ServicioId", 2}, {"Codigo", "7"}, {"Nombre", "AGUA"}, {"CuentaContableId", cuentaAgua}});
        // La cuota del servicio 2 es el tipo 10; su crédito, el 41.
        basConexiones::EjecutarDirecto("UPDATE TiposComprobantes SET ServicioId = 2 WHERE TipoComprobanteId = 10");
        crearFila("TiposComprobantes", "TipoComprobanteId", {{"TipoComprobanteId", 41}, {"Nombre", "CREDITO AGUA"}, {"ServicioId", 2}});
    }
    /// Un socio con las cuotas de febrero y marzo de 1000 y el saldo del servicio dado al 31/03.
    qint64 Socio(const char* nombre, qint64 nro, int saldo, int seccion = 3) {
        const qint64 id = crearCliente(ClientePrueba(nombre).nro(nro).seccion(seccion));
        fila(id, "03/02/2024").debe(1000).tipo(10);
        fila(id, "05/03/2024").debe(1000).tipo(10);
        if (saldo > 2000) fila(id, "15/01/2024").debe(saldo - 2000).tipo(10);   // fuera de los días de cuota
        if (saldo < 2000) fila(id, "20/03/2024").haber(2000 - saldo).tipo(41);
        return id;
    }
    static inline const QStringList Columnas = {"Codigo", "Cuenta", "CodSeccion", "Seccion", "NroCtacte", "Cliente", "Saldo:N",
                                                "UnaCuota:N", "DosCuotas:N", "Una", "Dos", "Baja"};
    qint64 cuentaAgua = 0;
};

TEST_P(CartasCtaCte, UnaODosCuotasSegunElSaldo) {
    for (const auto& [nro, saldo] : std::vector<std::pair<int, int>>{{1, 980}, {2, 1075}, {3, 979}, {4, 1076}, {5, 1980}, {6, 3999}, {7, 4000}})
        Socio(qPrintable(QStringLiteral("SOCIO %1").arg(nro)), nro, saldo);
    fila(crearCliente(ClientePrueba("OTRO SERVICIO").nro(8)), "05/03/2024").debe(1000).tipo(5);   // tipo sin servicio
    clsCtaCte cc;
    Recordset rs = cc.GetCartaCuotasImpagas(H, 0, 2);
    ASSERT_FALSE(rs.IsNothing());
    EXPECT_EQ(Columnas, [&] {
        QStringList c;
        for (int i = 0; i < rs.FieldCount(); ++i) c << rs.Info(i).Name + (i >= 6 && i <= 8 ? ":N" : "");
        return c;
    }());
    EXPECT_EQ(Filas(rs, Columnas),
              (QStringList{"000004010100|CUOTAS SERVICIO DE AGUA|7|AGUA|1|SOCIO 1|980.00|1000.00|1000.00|1|0|0",
                           "000004010100|CUOTAS SERVICIO DE AGUA|7|AGUA|2|SOCIO 2|1075.00|1000.00|1000.00|1|0|0",
                           "000004010100|CUOTAS SERVICIO DE AGUA|7|AGUA|5|SOCIO 5|1980.00|1000.00|1000.00|0|1|0",
                           "000004010100|CUOTAS SERVICIO DE AGUA|7|AGUA|6|SOCIO 6|3999.00|1000.00|1000.00|0|1|0"}));
}

TEST_P(CartasCtaCte, LasBajasDelMesLaTesoreriaYLaSeccion) {
    // Dado de baja por falta de pago en marzo, con saldo 0; otro dado de baja en febrero.
    const qint64 baja = crearCliente(ClientePrueba("BAJA SOCIO").nro(20).seccion(3).baja(QDateTime(QDate(2024, 3, 10), QTime(0, 0)))
                                         .columna("LegalDom", "Baja por falta de pago"));
    fila(baja, "05/03/2024").debe(1000).tipo(10);
    fila(baja, "10/03/2024").haber(1000).tipo(41);
    const qint64 vieja = crearCliente(ClientePrueba("BAJA VIEJA").nro(21).seccion(3).baja(QDateTime(QDate(2024, 2, 10), QTime(0, 0)))
                                          .columna("LegalDom", "FALTA DE PAGO"));
    fila(vieja, "05/03/2024").debe(1000).tipo(10);
    fila(vieja, "10/03/2024").haber(1000).tipo(41);
    // Un pago de 1000 solo por tesorería en la cuenta del servicio: queda una cuota.
    const qint64 caja = Socio("PAGO EN CAJA", 22, 2000);
    const qint64 recibo = Caja(2, caja, "15/03/2024", 1, 1);
    crearFila("MovCajaDetalle", "MovCajaDetalleId",
              {{"MovCajaId", recibo}, {"Nro", 1}, {"CuentaContableId", cuentaAgua}, {"ClienteId", caja}, {"Haber", 1000}});
    Socio("OTRA SECCION", 23, 1000, 9);
    clsCtaCte cc;
    const QStringList columnas = {"NroCtacte", "Cliente", "Saldo:N", "Una", "Dos", "Baja"};
    EXPECT_EQ(Filas(cc.GetCartaCuotasImpagas(H, 3, 2), columnas),
              (QStringList{"20|BAJA SOCIO (BAJA)|0.00|0|0|1", "22|PAGO EN CAJA|1000.00|1|0|0"}));
    EXPECT_EQ(Filas(cc.GetCartaCuotasImpagas(H, 0, 2), columnas),
              (QStringList{"20|BAJA SOCIO (BAJA)|0.00|0|0|1", "23|OTRA SECCION|1000.00|1|0|0",
                           "22|PAGO EN CAJA|1000.00|1|0|0"}));
    // La lista de bajas: sin el campo Baja y solo con saldo.
    Recordset bajas = cc.GetCartaBajas(H, 3);
    EXPECT_EQ(bajas.FieldCount(), 11);
    EXPECT_EQ(Filas(bajas, {"NroCtacte", "Cliente", "Saldo:N", "Una"}), QStringList{"22|PAGO EN CAJA|1000.00|1"});
    // Otro servicio (su cuota es el tipo 26) sin filas: el aviso y un recordset nulo.
    EXPECT_TRUE(cc.GetCartaCuotasImpagas(H, 0, 5).IsNothing());
    EXPECT_TRUE(Mostro(dialogos(), "No hay registros para mostrar"));
}

TEST_P(CartasCtaCte, CancelarEnLaVentanaDeProgresoCortaLaLista) {
    for (int nro = 1; nro <= 5; ++nro) Socio(qPrintable(QStringLiteral("SOCIO %1").arg(nro)), nro, 1000);
    Progreso::Guion guion;
    guion.cancelarEnPaso = 3;
    Progreso::Guionar(&guion);
    clsCtaCte cc;
    Recordset lista;
    const bool completo = Progreso::Correr("Cuotas impagas", [&](Progreso& p) {
        cc.progreso = &p;
        lista = cc.GetCartaCuotasImpagas(H, 0, 2);
    });
    Progreso::Guionar(nullptr);
    EXPECT_FALSE(completo);
    EXPECT_TRUE(guion.cancelado);
    EXPECT_TRUE(lista.IsNothing());
    // Sin ventana, la lista entera.
    cc.progreso = nullptr;
    EXPECT_EQ(cc.GetCartaCuotasImpagas(H, 0, 2).RecordCount(), 5);
}

TEST_P(CartasCtaCte, EneroTomaLaCuotaDeDiciembre) {
    const qint64 id = crearCliente(ClientePrueba("SOCIO ENERO").nro(30));
    fila(id, "01/12/2024").debe(900).tipo(10);
    fila(id, "06/12/2024").debe(55).tipo(10);    // después del 5: no es cuota
    fila(id, "05/01/2025").debe(1100).tipo(10);
    clsCtaCte cc;
    EXPECT_EQ(Filas(cc.GetCartaCuotasImpagas(QDate(2025, 1, 31), 0, 2), {"Saldo:N", "UnaCuota:N", "DosCuotas:N", "Una", "Dos"}),
              QStringList{"2055.00|1100.00|900.00|0|1"});
}

} // namespace

ERP_INSTANCIAR_MOTORES(CartasCtaCte);

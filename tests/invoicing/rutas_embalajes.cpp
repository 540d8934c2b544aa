// Rutas de visita por vendedor (419) y resumen de un embalaje (401).
#include "ArticulosPrueba.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "core/datos/basConexiones.h"
#include "invoicing/clsFacturador.h"
#include "reports/GrabadorReportes.h"

using namespace basConexiones;

namespace {

// Fixture with one small data set for both reports: visit routes over two zones, and package 7
// packed in two boxes. Each test records the report requests and compares their number, labels and
// rows, so the expected values below follow from the rows inserted here.
class RutasEmbalajes : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        const qint64 gomez = crearCliente(ClientePrueba("GOMEZ").columna("Calle", "SAN MARTIN").columna("Nro", 120).columna("Localidad", "ROSARIO"));
        // PAZ has a mobile number but no address, which gives the blank address case in the route
        // listing.
        const qint64 paz = crearCliente(ClientePrueba("PAZ").columna("MOVIL", "341555"));
        const qint64 baja = crearCliente(ClientePrueba("DE BAJA").columna("Baja", 1));
        EjecutarDirecto("INSERT INTO Zonas (ZonaId, Nombre) VALUES (1, 'NORTE'), (2, 'SUR')");
        crearVendedor("LOPEZ", 1);
        // Values are client, zone, weekday and visit order. PAZ goes before GOMEZ on day 1
        // although inserted later, so the listing must sort by order; the client with Baja = 1 has
        // a route too, so that its absence proves the filter.
        EjecutarDirecto("INSERT INTO rutas (clienteid, zonaid, diasemana, orden) VALUES (?, 1, 1, 2), (?, 1, 1, 1), (?, 2, 3, 1), (?, 1, 1, 3)",
                        {gomez, paz, gomez, baja});
        const qint64 yerba = crearArticulo(ArticuloPrueba(10, "YERBA"));
        const qint64 azucar = crearArticulo(ArticuloPrueba(20, "AZUCAR"));
        const qint64 vendedor = GetRs("SELECT Vendedorid FROM Vendedores").Valor(0).toLongLong();
        // YERBA is split over boxes 1 and 2 (5 + 3 = 8) and AZUCAR is in box 2 alone (4), so that
        // grouping by article and by box give different rows.
        for (const auto& [articulo, caja, cantidad] : std::vector<std::tuple<qint64, int, int>>{{yerba, 1, 5}, {yerba, 2, 3}, {azucar, 2, 4}})
            EjecutarDirecto("INSERT INTO embalajes (NroEmbalaje, vendedorid, nrocaja, articuloid, cantidad, comprobante) VALUES (7, ?, ?, ?, ?, 'RS X 1')",
                            {vendedor, caja, articulo, cantidad});
    }
};

TEST_P(RutasEmbalajes, RutasPorZonaYDia) {
    GrabadorReportes::Guardia g;
    // Zona 0 y día 8: todas las zonas y todos los días; los clientes de baja no salen.
    clsFacturador().Imprimir_Rutas(0, 8);
    // Stops the test here if nothing was recorded, since the lines below index the first request.
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 419);
    EXPECT_EQ(g->Pedidos[0].Valor("lblTitle_419")->toString(), "LISTADO DE RUTAS DE VISITAS POR VENDEDOR - Ruta: Todas");
    // GOMEZ appears twice because he has a route in each zone. PAZ shows only the separators of
    // the empty address.
    EXPECT_EQ(FilasTexto(g->Pedidos[0].Filas, {"dia", "NomCli", "direcc", "Tel", "Reparto"}),
              (QStringList{"MIERCOLES|GOMEZ|SAN MARTIN 120 - ROSARIO||Reparto 0", "LUNES|PAZ|  - |341555|Reparto 0",
                           "LUNES|GOMEZ|SAN MARTIN 120 - ROSARIO||Reparto 0"}))
        << "la zona sin vendedor primero, después por vendedor, día y orden";
    clsFacturador().Imprimir_Rutas(1, 1);
    ASSERT_EQ(g->Pedidos.size(), 2u);
    // Zone 1 has three routes on day 1; without the inactive client, two remain.
    EXPECT_EQ(g->Pedidos[1].Filas.RecordCount(), 2);
    EXPECT_EQ(g->Pedidos[1].Valor("lblTitle_419")->toString(), "LISTADO DE RUTAS DE VISITAS POR VENDEDOR - Ruta: 1");
    // Zone 2 has a route only on day 3, so day 1 finds no rows: the message appears and no third
    // request is recorded.
    clsFacturador().Imprimir_Rutas(2, 1);
    EXPECT_EQ(g->Pedidos.size(), 2u);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No se encuentran datos"));
}

TEST_P(RutasEmbalajes, LasTresFormasDelEmbalaje) {
    GrabadorReportes::Guardia g;
    struct Caso {
        int forma;
        QStringList columnas, filas;
    };
    // Form 1 totals by article, form 2 by article and voucher, form 3 by box and article.
    // CantCajas counts the boxes of the whole package: AZUCAR shows 2 although it lies in one box.
    const std::vector<Caso> casos{
        {1, {"nombre", "CantidadTotal:N", "CantCajas"}, {"YERBA|8.00|2", "AZUCAR|4.00|2"}},
        {2, {"nombre", "comprobante", "CantidadTotal:N"}, {"YERBA|RS X 1|8.00", "AZUCAR|RS X 1|4.00"}},
        {3, {"nrocaja", "nombre", "CantidadTotal:N", "CantCajas"}, {"1|YERBA|5.00|2", "2|YERBA|3.00|2", "2|AZUCAR|4.00|2"}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma);
        clsFacturador().Imprimir_ResumenEmbalaje(7, qint16(c.forma));
        ASSERT_FALSE(g->Pedidos.empty());
        EXPECT_EQ(g->Pedidos.back().Numero, 401);
        EXPECT_EQ(FilasTexto(g->Pedidos.back().Filas, c.columnas), c.filas);
    }
    // Package 8 does not exist, so the count stays at the three requests of the loop.
    clsFacturador().Imprimir_ResumenEmbalaje(8, 1);
    EXPECT_EQ(g->Pedidos.size(), 3u);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No existen datos"));
}

TEST_P(RutasEmbalajes, ListadoParaPesajeDeUnaConsulta) {
    GrabadorReportes::Guardia g;
    // The caller supplies the whole query, so its aliases provide the columns; the fixture's
    // articles give the rows.
    clsFacturador().Imprimir_ListadoParaPesaje(
        "SELECT 1 AS nroctacte, 'GOMEZ' AS nomcli, Codigo, Nombre AS nomart, 2 AS cantidad, 3 AS kilos, 1 AS bultos FROM ArticulosFac ORDER BY Codigo");
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 4260);
    EXPECT_TRUE(g->Pedidos[0].Valor("lblfecemi_4260")->toString().startsWith("Fecha Emisión: "));
    clsFacturador().Imprimir_ListadoParaPesaje("SELECT Codigo FROM ArticulosFac WHERE Codigo = 0");
    EXPECT_EQ(g->Pedidos.size(), 1u);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No se encuentran datos"));
}

} // namespace

// TEST_P bodies run only when their suite is instantiated with parameters.
ERP_INSTANCIAR_MOTORES(RutasEmbalajes);

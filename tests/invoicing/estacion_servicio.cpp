// Listados de la estación de servicio: combustible vendido (533) y salidas de los surtidores contra
// lo facturado (543) en sus dos formas.
#include "ArticulosPrueba.h"
#include "ComprobantesPrueba.h"
#include "EntornoPrueba.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/clsFacturador.h"
#include "reports/GrabadorReportes.h"

using namespace basConexiones;

namespace {

class EstacionServicio : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        cliente = crearCliente();
        nafta = combustible(500, "NAFTA");
        gasoil = combustible(600, "GASOIL");
        // Planillas cerradas 10, 11 (la excluida) y 12 del usuario de la estación; la 13 sigue abierta.
        planilla(1, 10, 2, "C");
        planilla(3153, 11, 3, "C");
        planilla(3, 12, 4, "C");
        planilla(4, 13, 5, "A");
        for (int s = 1; s <= 3; ++s)
            EjecutarDirecto("INSERT INTO es_surtidores (surtidorid, tanqueid, articulofacid, estado) VALUES (?, 1, ?, 'A')",
                            {s, s == 3 ? gasoil : nafta});
        // Los dos surtidores de nafta leen lo mismo en cada planilla.
        for (int s = 1; s <= 2; ++s) {
            lectura(1, s, 1000, 1100);
            lectura(3153, s, 1100, 1150);
            lectura(3, s, 1150, 1200);
        }
        lectura(1, 3, 500, 550);
        lectura(3153, 3, 550, 560);
        lectura(3, 3, 560, 600);
        venta("FC", 1, 10, 500, "250", "200", "42", "242");
        venta("NC", 2, 12, 500, "20", "16", "3.36", "19.36");
        venta("PS", 3, 11, 500, "30");
        venta("PE", 4, 11, 500, "5");
        venta("RS", 5, 12, 500, "40");
        venta("RE", 6, 12, 500, "10");
        venta("FC", 7, 12, 500, "999", "1", "1", "1", "B");
        venta("FC", 8, 13, 500, "77", "60", "12.6", "72.6");
        venta("RS", 9, 10, 600, "15");
    }
    qint64 combustible(qint64 codigo, const char* nombre) {
        return crearArticulo(ArticuloPrueba(codigo, nombre).seccion(12).columna("LineaArtId", 281).columna("estado", "A"));
    }
    void planilla(qint64 id, qint64 nro, int dia, const char* estado) {
        EjecutarDirecto("INSERT INTO es_planillas (planillaid, nroplanilla, fechaini, estado, usuarioid) VALUES (?, ?, ?, ?, 27)",
                        {id, nro, QDateTime(QDate(2026, 3, dia), QTime(8, 0)), estado});
    }
    void lectura(qint64 planilla, int surtidor, int inicial, int final_) {
        EjecutarDirecto("INSERT INTO es_estados (planillaid, surtidorid, estadoi, estadof) VALUES (?, ?, ?, ?)", {planilla, surtidor, inicial, final_});
    }
    void venta(const char* tipo, qint64 numero, qint64 planilla, qint64 codigo, const char* litros, const char* neto = "0",
               const char* iva = "0", const char* total = "0", const char* estado = "A") {
        crearComprobanteVenta(ComprobanteVentaPrueba(tipo, "B", 1, numero).fecha(QDate(2026, 3, 2 + int(numero % 5))).cliente(cliente)
                                  .cabecera("estado_c", estado).cabecera("seccio_c", 12).cabecera("planillaid_c", planilla)
                                  .renglon(RenglonVentaPrueba(1, codigo).cantidad(litros).precio("1").importes(neto, iva, total)
                                               .importe("impint", "0")));
    }
    void opcion(int item, const char* valor) {
        crearFila("configuser", "configuserid", {{"usuarioid", Sistema().UsuarioId}, {"item", item}, {"nombre", "OPCION"}, {"Estado", valor}},
                  Sistema().strBaseSistema);
    }
    QStringList salidas(bool cadaPlanilla) {
        return FilasTexto(clsFacturador().SalidasCombustible(QDate(2026, 3, 1), QDate(2026, 3, 4), cadaPlanilla),
                          {"CODIGO", "SALIDAS:N", "LITROSFAC:N", "LITROSPRO:N", "LITROSREM:N", "SALDO:N"});
    }
    qint64 cliente = 0, nafta = 0, gasoil = 0;
};

TEST_P(EstacionServicio, SalidasDeLosSurtidoresContraLoFacturado) {
    // Primera forma: lector inicial de la primera planilla y final de la última, como conjunto (los
    // dos surtidores de nafta que leen lo mismo cuentan una vez); el gasoil, que solo salió con
    // remitos, no tiene litros facturados ni saldo.
    EXPECT_EQ(salidas(false), (QStringList{"500|-200.00|230.00|25.00|30.00|485.00", "600|-100.00||0.00|15.00|"}));
    // Segunda forma: los lectores de cada planilla del rango, sin la excluida; cada surtidor cuenta y
    // lo facturado que falta es 0.
    EXPECT_EQ(salidas(true), (QStringList{"500|-300.00|230.00|25.00|30.00|585.00", "600|-90.00|0.00|0.00|15.00|105.00"}));
    GrabadorReportes::Guardia g;
    clsFacturador().Imprimir_Salidas_Combustible1(QDate(2026, 3, 1), QDate(2026, 3, 4));
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 543);
    EXPECT_EQ(g->Pedidos[0].Valor("label2_543")->toString(), "Movimientos comprendidos entre el 01/03/2026 al 04/03/2026");
    // Sin planillas cerradas en el período: la primera forma no tiene nada que listar; la segunda no
    // tiene el rango de planillas y es un error.
    clsFacturador().Imprimir_Salidas_Combustible(QDate(2026, 4, 1), QDate(2026, 4, 30));
    EXPECT_EQ(g->Pedidos.size(), 1u);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No existen datos para mostrar"));
    dialogos().Limpiar();
    QString origen, descripcion;
    EXPECT_NE(NumeroDeError([] { clsFacturador().Imprimir_Salidas_Combustible1(QDate(2026, 4, 1), QDate(2026, 4, 30)); }, &origen, &descripcion), 0);
    EXPECT_EQ(descripcion, "Verifique los datos ingresados");
    EXPECT_EQ(g->Pedidos.size(), 1u);
    EXPECT_TRUE(dialogos().Mostrados().empty());
}

// El estado de los surtidores sobre la consulta de quien llama: con filas, el reporte 528 con la
// fecha y hora; sin filas, el aviso; una consulta que el motor rechaza sube como error.
TEST_P(EstacionServicio, EstadoDeLosSurtidores) {
    Entorno::SetReloj([] { return QDateTime(QDate(2026, 3, 5), QTime(10, 30)); });
    GrabadorReportes::Guardia g;
    const QString sql = QStringLiteral("SELECT e.surtidorid, e.estadoi, e.estadof FROM es_estados e WHERE e.planillaid = 3 ORDER BY e.surtidorid");
    clsFacturador().Imprimir_EstadoSurtidor(sql);
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 528);
    EXPECT_EQ(g->Pedidos[0].Valor("fechahora_528")->toString(), "Fesha y hora: 05/03/2026 10:30:00");
    EXPECT_EQ(FilasTexto(g->Pedidos[0].Filas, {"surtidorid", "estadoi:N", "estadof:N"}),
              (QStringList{"1|1150.00|1200.00", "2|1150.00|1200.00", "3|560.00|600.00"}));
    clsFacturador().Imprimir_EstadoSurtidor(sql + QStringLiteral(" LIMIT 0"));
    EXPECT_EQ(g->Pedidos.size(), 1u);
    ASSERT_FALSE(dialogos().Mostrados().empty());
    EXPECT_EQ(dialogos().Mostrados().back().texto, "No se encuentran datos. Verifique datos ingresados");
    EXPECT_EQ(dialogos().Mostrados().back().titulo, "Advertencia");
    QString origen;
    EXPECT_NE(NumeroDeError([] { clsFacturador().Imprimir_EstadoSurtidor(QStringLiteral("SELECT * FROM no_existe")); }, &origen), 0);
    EXPECT_TRUE(origen.contains("Imprimir_EstadoSurtidor")) << origen.toStdString();
    EXPECT_EQ(g->Pedidos.size(), 1u);
}

TEST_P(EstacionServicio, TextoDeLasSalidas) {
    const QStringList texto = ExportadoTxt(carpeta(), 543, clsFacturador().SalidasCombustible(QDate(2026, 3, 1), QDate(2026, 3, 4), true),
                                           {{"lblfechahora_543", "Fecha y Hora de Emisión: 05/03/2026 10:30:00"},
                                            {"label2_543", "Movimientos comprendidos entre el 01/03/2026 al 04/03/2026"}});
    EXPECT_EQ(texto, PruebaReportes::TextoEsperado("tests/invoicing/esperados/543.txt")) << texto.join('\n').toStdString();
}

TEST_P(EstacionServicio, CombustibleVendidoConLasNotasDeCreditoRestando) {
    opcion(43, "12");
    opcion(16, "281");
    GrabadorReportes::Guardia g;
    // Una fecha que no es fecha se pide otra vez; cancelar termina sin listar.
    dialogos().ResponderEntrada("no es fecha");
    dialogos().ResponderEntrada("01/03/2026");
    dialogos().ResponderEntrada("31/03/2026");
    clsFacturador().Imprimir_Combustible();
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 533);
    EXPECT_EQ(g->Pedidos[0].Valor("label2_533")->toString(), "Movimientos comprendidos entre el 01/03/2026 al 31/03/2026");
    EXPECT_EQ(FilasTexto(g->Pedidos[0].Filas, {"codigo", "litros:N", "neto:N", "iva:N", "total:N"}),
              QStringList{"500|307.00|244.00|51.24|295.24"});
    dialogos().ResponderEntrada("01/03/2026");
    dialogos().ResponderEntrada(QString(), false);
    clsFacturador().Imprimir_Combustible();
    EXPECT_EQ(g->Pedidos.size(), 1u);
}

} // namespace

ERP_INSTANCIAR_MOTORES(EstacionServicio);

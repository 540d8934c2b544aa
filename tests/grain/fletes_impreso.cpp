// El reporte 110 de los vales de acarreo (lo que manda "Imprimir" de la ficha de transportes): el texto
// exportado, comparado con el escrito a mano.
#include "cereales_prueba.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"
#include "reports/GrabadorReportes.h"

namespace {

// Runs the freight voucher query over waybills built in the database and compares the exported
// report with a text written by hand. The fixture gives the reports a test company after the base
// SetUp and takes it away before the base TearDown. The recorder catches the print request, the
// test checks and copies it, and the export then works on that copy.
class ImpresoFletes : public PruebaCartasPorte {
protected:
    void SetUp() override {
        PruebaCartasPorte::SetUp();
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
    }
    void TearDown() override {
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaCartasPorte::TearDown();
    }
};

TEST_P(ImpresoFletes, LosValesConSuProcedenciaYLosTotales) {
    basConexiones::EjecutarDirecto("INSERT INTO ONCCAProvincias (ONCCAProvinciaId, Nombre) VALUES (12, 'SANTA FE')");
    basConexiones::EjecutarDirecto("INSERT INTO ONCCALocalidades (ONCCALocalidadId, Nombre, ONCCAProvinciaId) VALUES (21405, 'CASILDA', 12)");
    const qint64 t = crearCliente(ClientePrueba("TRANSPORTES DEL SUR").nro(20));
    const qint64 camion = crearCamion(CamionPrueba(t, "AE512RT"));
    const qint64 campo = crearFila("ClientesCampos", "ClienteCampoId", {{"ClienteId", t}, {"Nombre", "LA ESPERANZA"}, {"ONCCALocalidadId", 21405}});
    crearCartaPorte(CartaPortePrueba(1, 102).emision(QDate(2024, 3, 12)).transportista(t).camion(camion).especie(2).origen(campo)
                        .vale(5102, QVariant::fromValue(Importe::DesdeTexto("500.50")), 17).kilos(29500)
                        .pagado(QDate(2024, 3, 14), "A 0001-00000045"));
    crearCartaPorte(CartaPortePrueba(1, 101).emision(QDate(2024, 3, 4)).transportista(t).camion(camion).especie(2).origen(campo)
                        .vale(5101, 1000, QVariant::fromValue(Importe::DesdeTexto("33.3333"))).kilos(30000));
    // Dated 29 February, one day before the period opens on 1 March, so this voucher must stay out
    // of the printed rows.
    crearCartaPorte(CartaPortePrueba(1, 103).emision(QDate(2024, 2, 29)).transportista(t).especie(2).vale(5103, 700));

    GrabadorReportes::Guardia reportes;
    ClsCartasPorte cp;
    ASSERT_TRUE(cp.GetValesPendientesImp(QDate(2024, 3, 1), QDate(2024, 3, 15), t, 2, 0, ClsCartasPorte::ValesTodos, false));
    // ASSERT stops the test here, because the next line reads element 0.
    ASSERT_EQ(reportes->Pedidos.size(), 1u);
    const PedidoReporte p = reportes->Pedidos.at(0);
    EXPECT_EQ(p.Numero, 110);
    EXPECT_TRUE(p.Preview);
    EXPECT_EQ(p.Copias, 1);
    // p is a copy, so its rows and values outlive the recorder removed here.
    GrabadorReportes::Instalar(nullptr);
    EXPECT_EQ(ExportadoTxt(carpeta(), 110, p.Filas, p.Valores), PruebaReportes::TextoEsperado("tests/grain/esperados/110.txt"));

    // Sin filas: el mensaje y nada impreso.
    GrabadorReportes::Guardia otra;
    dialogos().Limpiar();
    // Only the species changes, from 2 to 3; the three waybills have species 2, so no row can
    // match.
    EXPECT_FALSE(cp.GetValesPendientesImp(QDate(2024, 3, 1), QDate(2024, 3, 15), t, 3, 0, ClsCartasPorte::ValesTodos, false));
    EXPECT_TRUE(otra->Pedidos.empty());
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No hay registros para mostrar"));
}

} // namespace

ERP_INSTANCIAR_MOTORES(ImpresoFletes);

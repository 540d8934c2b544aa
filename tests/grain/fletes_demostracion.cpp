// Los fletes de la empresa de demostración: la cuenta de fletes de maíz trabaja con cartas de porte, el
// transportista tiene sus camiones y, en diciembre, tres vales de maíz sin pagar (y uno de soja); el de
// noviembre ya está cancelado.
#include "../demostracion/demostracion_prueba.h"
#include "grain/ClsCartasPorte.h"

namespace {

class FletesDemostracion : public PruebaDemostracion {};

TEST_P(FletesDemostracion, LaOrdenDePagoAlTransportistaEncuentraSusValesDelMes) {
    EXPECT_EQ(ValorConsulta("SELECT TrabajaCon FROM PlanCuentas WHERE Codigo = '05010120'").toString(), "F02");
    EXPECT_EQ(ValorConsulta("SELECT Nombre FROM ONCCAEspecies WHERE ONCCAEspecieId = 2").toString(), "MAIZ");
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Reportes WHERE ReporteId = 110").toInt(), 1);
    const qint64 transportista = Parte(20);
    ASSERT_NE(transportista, 0);
    ClsCartasPorte cp;
    EXPECT_EQ(FilasTexto(cp.Getchoferes(transportista), {"ChoferNombre"}), (QStringList{"SOSA RAMON ALBERTO", "LEDESMA CARLOS DANIEL"}));
    const QDate primero(Hoy().year(), Hoy().month(), 1);
    EXPECT_EQ(FilasTexto(cp.GetValesPendientes(primero, Hoy(), transportista, 2, 0, ClsCartasPorte::ValesPendientes, false),
                         {"Nro", "ChasisDominio", "Procedencia", "Cereal", "ImporteVale:N"}),
              (QStringList{"0001-00001201|AE512RT|SANTA FE|MAIZ|1149225.00", "0001-00001202|AF077PK|SANTA FE|MAIZ|1159620.00",
                           "0001-00001203|AE512RT|CORDOBA|MAIZ|1299952.00"}));
    EXPECT_EQ(cp.GetValesPendientes(primero, Hoy(), transportista, 0, 0, ClsCartasPorte::ValesPendientes, false).RecordCount(), 4);
    EXPECT_EQ(FilasTexto(cp.GetValesPendientes(QDate(2026, 11, 1), QDate(2026, 11, 30), transportista, 2, 0,
                                               ClsCartasPorte::ValesCancelados, true),
                         {"Nro", "FletePago"}),
              QStringList{"0001-00001188|1"});
}

} // namespace

ERP_INSTANCIAR_MOTORES(FletesDemostracion);

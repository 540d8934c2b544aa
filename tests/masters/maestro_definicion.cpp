// Una tabla maestra nueva sin nada propio: su paso de esquema y su definición registrada bastan
// para abrir su pantalla por nombre, agregar, grabar, navegar y buscar. Los tipos de entrada de
// los cuadros salen de las columnas declaradas y el estado de la pantalla es el del controlador.
#include "core/base/Importe.h"
#include "EntornoPrueba.h"
#include "PantallaPrueba.h"
#include "core/abm/FrmMantenimiento.h"
#include "core/abm/Mantenimientos.h"
#include "core/base/Registro.h"
#include "platform/Grilla.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace PantallaPrueba;

namespace {

// Todo lo que cuesta la tabla: el paso que la crea y su definición.
const char* const PasoRubros =
    "-- paso 1 empresa\n"
    "CREATE TABLE RubrosPrueba (RubroId {IDENTIDAD}, Nombre VARCHAR(40), Codigo VARCHAR(4), "
    "Comision NUMERIC(7,2), borrado SMALLINT);\n";

const DefinicionMantenimiento& Rubros() {
    static const DefinicionMantenimiento d{
        .tabla = QStringLiteral("RubrosPrueba"),
        .clave = QStringLiteral("RubroId"),
        .sqlBusqueda = QStringLiteral("Select RubroId,Nombre from RubrosPrueba order by 2"),
        .titulosBusqueda = QStringLiteral("Id#,Rubro"),
        .camposBusqueda = QStringLiteral("RubroId,Nombre"),
        .sqlGrilla = QStringLiteral("Select RubroId,Codigo,Nombre,Comision from RubrosPrueba order by 3, 1"),
        .objeto = QStringLiteral("FrmRubrosPrueba"),
        .titulo = QStringLiteral("Rubros"),
        .controles = {
            {QStringLiteral("Código"), Control::Texto, QStringLiteral("RubroId"), QString(), 0, 1620, 270, 1275},
            {QStringLiteral("Descripción"), Control::Texto, QStringLiteral("Nombre"), QString(), 0, 2730, 1590, 4260},
            {QStringLiteral("Código"), Control::Texto, QStringLiteral("Codigo"), QString(), 0, 2715, 1125, 840},
            {QStringLiteral("% Comisión"), Control::Texto, QStringLiteral("Comision"), QString(), 0, 2760, 2160, 900},
        },
        .anchos = {0, 800, 4000, 1200},
    };
    return d;
}

} // namespace

class MaestroPorDefinicion : public PruebaConBase {};

TEST_P(MaestroPorDefinicion, UnaTablaNuevaCuestaSuPasoYSuDefinicion) {
    AplicarPasosDePrueba(QStringLiteral("99_rubros.sql"), QString::fromLatin1(PasoRubros));
    Mantenimientos::Registrar(Rubros());
    ASSERT_NE(Mantenimientos::Buscar(QStringLiteral("frmrubrosprueba")), nullptr);
    const auto* fabrica = Registro::Ventanas().Buscar(QStringLiteral("FrmRubrosPrueba"));
    ASSERT_NE(fabrica, nullptr);
    auto* w = qobject_cast<FrmMantenimiento*>((*fabrica)());
    ASSERT_NE(w, nullptr);
    QPointer<FrmMantenimiento> vivo(w);
    Activar(w);
    const FormularioABM& f = w->Form();
    EXPECT_EQ(w->windowTitle(), "Rubros");
    EXPECT_EQ(w->objectName(), "FrmRubrosPrueba");
    EXPECT_EQ(w->Clase()->ModuloName(), "clsRubrosPrueba");
    EXPECT_EQ(w->Clase()->TablaName(), "RubrosPrueba");

    // Tabla vacía: la pantalla empieza agregando; los tipos salen de las columnas declaradas.
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);
    EXPECT_EQ(f.CmdABM[0]->text(), "&Grabar");
    EXPECT_EQ(f.CmdABM[1]->text(), "&Cancelar");
    EXPECT_EQ(f.lblEstado->text(), "Agregando...");
    EXPECT_EQ(f.TxtData[2]->property("Tag").toString(), "C(4)");
    EXPECT_EQ(f.TxtData[3]->property("Tag").toString(), "N(5,2)");

    // Alta: el código se corta a cuatro letras en mayúsculas; la comisión tipeada de más entra en
    // cinco enteros y dos decimales, el cuadro lo dice y esa cifra cortada no se graba.
    Tipear(f.TxtData[1], "ferreteria");
    Tipear(f.TxtData[2], "fe123");
    Tipear(f.TxtData[3], "1234567.891");
    EXPECT_EQ(f.TxtData[3]->text(), "12345.89");
    EXPECT_EQ(f.TxtData[3]->property("AvisoEdicion").toString(), "El cuadro admite hasta 5 cifras enteras y 2 decimales");
    dialogos().Limpiar();
    Pulsar(f.CmdABM[0]);
    EXPECT_TRUE(Mostro(dialogos(), "El importe escrito no entra en el cuadro, que admite hasta 5 cifras enteras y 2 decimales: se "
                                   "escribieron más cifras de las que se ven"));
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Consultando);
    EXPECT_EQ(f.CmdABM[0]->text(), "&Agregar");
    EXPECT_EQ(f.CmdABM[1]->text(), "&Editar");
    EXPECT_EQ(f.lblEstado->text(), "Consultando...");
    EXPECT_EQ(ValorConsulta("SELECT Nombre FROM RubrosPrueba").toString(), "FERRETERIA");
    EXPECT_EQ(ValorConsulta("SELECT Codigo FROM RubrosPrueba").toString(), "FE12");
    // El cuadro volvió a lo que tenía al entrar (vacío): la fila no lleva la cifra cortada.
    EXPECT_EQ(Importe::Desde(ValorConsulta("SELECT Comision FROM RubrosPrueba")), Importe());

    // Una segunda fila; la grilla las lista por nombre con los anchos de la definición.
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);
    Tipear(f.TxtData[1], "almacen");
    Pulsar(f.CmdABM[0]);
    Grilla* g = w->FgrData();
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 2), "ALMACEN");
    EXPECT_EQ(g->TextMatrix(2, 2), "FERRETERIA");
    EXPECT_EQ(g->ColWidth(2), 4000);

    // Navegación por nombre y edición que se cancela.
    Pulsar(f.CmdABM[4]);
    EXPECT_EQ(f.TxtData[1]->text(), "ALMACEN");
    Pulsar(f.CmdABM[7]);
    EXPECT_EQ(f.TxtData[1]->text(), "FERRETERIA");
    Pulsar(f.CmdABM[1]);
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Editando);
    EXPECT_EQ(f.lblEstado->text(), "Editando...");
    Tipear(f.TxtData[1], "x");
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(f.CmdABM[1]);
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Consultando);
    EXPECT_EQ(f.TxtData[1]->text(), "FERRETERIA");
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM RubrosPrueba").toInt(), 2);

    Pulsar(f.CmdABM[8]);
    QApplication::processEvents();
    EXPECT_FALSE(vivo && vivo->isVisible());
    delete vivo.data();
}

ERP_INSTANCIAR_MOTORES(MaestroPorDefinicion);

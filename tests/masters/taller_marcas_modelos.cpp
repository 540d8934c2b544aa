// Marcas y modelos del taller en sus pantallas, fuera de pantalla: el código y el estado que
// propone una marca nueva, la lista de estados, el código de un modelo numerado dentro de su
// marca, el cuadro de la marca (búsqueda, salida con marca y sin ella) y la sección de artículos
// del usuario que limita la grilla, la búsqueda y la primera fila de los modelos.
#include "EntornoPrueba.h"
#include "MaestrosPrueba.h"
#include "PantallaPrueba.h"
#include "core/base/Registro.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "masters/FrmSecciones.h"
#include "masters/Maestros.h"
#include "masters/frmOrdModelos.h"
#include "platform/Grilla.h"
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QtTest/QTest>

using basConexiones::EjecutarDirecto;
using basConexiones::GetRs;
using namespace PantallaPrueba;

namespace {

class PantallasTaller : public PruebaConSistema {
protected:
    void TearDown() override {
        SeccionUsuario.clear();
        PruebaConSistema::TearDown();
    }
    /// La columna de nombres de la grilla de la pantalla.
    static QStringList Nombres(FrmMantenimiento* w) {
        QStringList l;
        for (int f = 1; f < w->FgrData()->Rows(); ++f) l << w->FgrData()->TextMatrix(f, 1);
        return l;
    }
    /// El usuario del objeto sistema trabaja en esa sección de artículos (opción 43).
    void SeccionDelUsuario(const QString& seccion) {
        Sistema().UsuarioId = 5;
        EjecutarDirecto("INSERT INTO configuser (usuarioid, item, nombre, Estado) VALUES (5, 43, 'seccion_user', ?)", {seccion},
                        S());
    }
    /// Elige la marca tipeando una letra en su cuadro; devuelve lo que ofreció la búsqueda. Al
    /// cerrarse la búsqueda la pantalla vuelve a ser la ventana activa, con el cursor en la marca.
    static BusquedaVista ElegirMarca(const FormularioABM& f, int fila, Qt::Key letra) {
        f.TxtBuscar[0]->setFocus();
        const BusquedaVista v = ContestarBusqueda(fila, [&] { QTest::keyClick(f.TxtBuscar[0], letra); });
        Activar(f.ventana);
        return v;
    }
};

TEST_P(PantallasTaller, MarcasProponenCodigoYEstadoYLaListaEscribeElEstado) {
    crearMarcaTaller("JOHN DEERE", 4);
    crearMarcaTaller("NEW HOLLAND", 9, "B");
    auto* w = new FrmSecciones(Maestros::OrdMarcas());
    Activar(w);
    const FormularioABM& f = w->Form();
    EXPECT_EQ(w->windowTitle(), "Marcas");
    EXPECT_EQ(w->Clase()->ModuloName(), "clsOrdMarcas");
    EXPECT_EQ(f.SSTData->tabText(0), "Selección");
    EXPECT_EQ(f.TxtData[1]->text(), "JOHN DEERE");
    EXPECT_EQ(w->Cmb()->currentText(), "A - Activo");
    // Un botón de navegación cambia el cuadro de estado, no la lista.
    Pulsar(f.CmdABM[6]);
    EXPECT_EQ(f.TxtData[1]->text(), "NEW HOLLAND");
    EXPECT_EQ(f.TxtData[3]->text(), "B");
    EXPECT_EQ(w->Cmb()->currentText(), "A - Activo");

    // Una marca nueva: el código más alto más uno, activa, el cursor en el nombre.
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);
    EXPECT_EQ(f.TxtData[2]->text(), "10");
    EXPECT_EQ(f.TxtData[3]->text(), "A");
    EXPECT_EQ(w->Cmb()->currentText(), "A - Activo");
    EXPECT_EQ(QApplication::focusWidget(), f.TxtData[1]);
    Tipear(f.TxtData[1], "case ih");
    w->Cmb()->setCurrentIndex(1);
    emit w->Cmb()->activated(1);
    EXPECT_EQ(f.TxtData[3]->text(), "B");
    Pulsar(f.CmdABM[0]);
    Recordset rs = GetRs("SELECT Codigo, estado FROM OT_Marcas WHERE Nombre = 'CASE IH'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Valor(0).toInt(), 10);
    EXPECT_EQ(rs.Valor(1).toString(), "B");
    EXPECT_EQ(Nombres(w), (QStringList{"JOHN DEERE", "NEW HOLLAND", "CASE IH"})) << "por código";
    w->close();

    // Por su nombre, sin el derecho de las herramientas, no se abre.
    for (const char* ventana : {"frmOrdMarcas", "frmOrdModelos"}) {
        const auto* fabrica = Registro::Ventanas().Buscar(QString::fromLatin1(ventana));
        ASSERT_NE(fabrica, nullptr) << ventana;
        dialogos().Limpiar();
        EXPECT_EQ((*fabrica)(), nullptr) << ventana;
        EXPECT_TRUE(Mostro(dialogos(), "El usuario no tiene permiso para abrir la ventana")) << ventana;
        EXPECT_EQ(*Registro::DerechosVentanas().Buscar(QString::fromLatin1(ventana)), "mnuHerramientas");
    }
}

TEST_P(PantallasTaller, ElCodigoDelModeloSeNumeraDentroDeSuMarca) {
    const qint64 deere = crearMarcaTaller("JOHN DEERE", 1);
    const qint64 nh = crearMarcaTaller("NEW HOLLAND", 2);
    crearModelo("TD5.90", nh, 7);
    auto* w = new frmOrdModelos();
    QPointer<frmOrdModelos> vivo(w);
    Activar(w);
    const FormularioABM& f = w->Form();
    EXPECT_EQ(w->windowTitle(), "Modelos");
    EXPECT_EQ(f.TxtBuscar[0]->text(), "NEW HOLLAND") << "la marca del modelo a la vista";

    // Un modelo nuevo: activo, sin código, el cursor en la marca.
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(f.TxtData[2]->text(), "");
    EXPECT_EQ(f.TxtData[3]->text(), "A");
    EXPECT_EQ(QApplication::focusWidget(), f.TxtBuscar[0]);
    BusquedaVista v = ElegirMarca(f, 1, Qt::Key_J);
    EXPECT_EQ(v.titulo, "OT_Marcas");
    EXPECT_EQ(v.Columna(1), (QStringList{"JOHN DEERE", "NEW HOLLAND"}));
    EXPECT_EQ(f.TxtBuscar[0]->text(), "JOHN DEERE");
    EXPECT_EQ(f.TxtData[2]->text(), "1") << "el primer modelo de la marca, aunque otra tenga el 7";
    Tipear(f.TxtData[1], "5090e");
    Pulsar(f.CmdABM[0]);
    Recordset rs = GetRs("SELECT marcaid, Codigo, estado, seccionid FROM OT_Modelos WHERE Nombre = '5090E'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Valor(0).toLongLong(), deere);
    EXPECT_EQ(rs.Valor(1).toInt(), 1);
    EXPECT_EQ(rs.Valor(2).toString(), "A");
    EXPECT_TRUE(rs.Valor(3).isNull()) << "un usuario sin sección no le pone sección";

    // El siguiente de la misma marca; otra marca sigue su propia numeración.
    Pulsar(f.CmdABM[0]);
    ElegirMarca(f, 1, Qt::Key_J);
    EXPECT_EQ(f.TxtData[2]->text(), "2");
    ElegirMarca(f, 2, Qt::Key_N);
    EXPECT_EQ(f.TxtData[2]->text(), "8");
    // Una búsqueda sin elegir deja el cuadro vacío; dejarlo así pide la marca y vuelve a él.
    ElegirMarca(f, 0, Qt::Key_X);
    EXPECT_EQ(f.TxtBuscar[0]->text(), "");
    dialogos().Limpiar();
    f.TxtData[1]->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(Mostro(dialogos(), "Debe Seleccionar una Marca"));
    EXPECT_EQ(QApplication::focusWidget(), f.TxtBuscar[0]);
    // Cancelar no exige la marca.
    dialogos().Limpiar();
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(f.CmdABM[1]);
    EXPECT_FALSE(Mostro(dialogos(), "Debe Seleccionar una Marca"));
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Consultando);

    // Editar un modelo y dejar la marca con su marca propone de nuevo el código siguiente.
    Pulsar(f.CmdABM[4]);
    ASSERT_EQ(f.TxtData[1]->text(), "5090E");
    Pulsar(f.CmdABM[1]);
    EXPECT_EQ(QApplication::focusWidget(), f.TxtBuscar[0]);
    f.TxtData[1]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.TxtData[2]->text(), "2");
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(f.CmdABM[1]);
    EXPECT_EQ(ValorConsulta("SELECT Codigo FROM OT_Modelos WHERE Nombre = '5090E'").toInt(), 1);
    w->close();
}

TEST_P(PantallasTaller, LaSeccionDelUsuarioLimitaGrillaBusquedaYPrimeraFila) {
    const qint64 deere = crearMarcaTaller("JOHN DEERE", 1);
    const qint64 nh = crearMarcaTaller("NEW HOLLAND", 2);
    crearModelo("A1", deere, 1, 7);
    crearModelo("B1", nh, 1, 3);
    crearModelo("C1", deere, 2);
    SeccionDelUsuario("7");
    SeccionUsuario = "x";   // la pantalla vuelve a leer las opciones del usuario al abrirse
    auto* w = new frmOrdModelos();
    EXPECT_EQ(SeccionUsuario, "7");
    Activar(w);
    const FormularioABM& f = w->Form();
    EXPECT_EQ(Nombres(w), QStringList{"A1"});
    EXPECT_EQ(f.TxtData[1]->text(), "A1");
    Pulsar(f.CmdABM[6]);
    EXPECT_EQ(f.TxtData[1]->text(), "B1") << "la siguiente recorre todos los modelos";
    BusquedaVista v = ContestarBusqueda(0, [&] { Pulsar(f.CmdABM[3]); });
    EXPECT_EQ(v.titulo, "OT_Modelos");
    EXPECT_EQ(v.Columna(1), QStringList{"A1"});

    // Un modelo que agrega queda en su sección y lo ve.
    Pulsar(f.CmdABM[0]);
    ElegirMarca(f, 2, Qt::Key_N);
    EXPECT_EQ(f.TxtData[2]->text(), "2");
    Tipear(f.TxtData[1], "t6");
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Consultando);
    EXPECT_EQ(ValorConsulta("SELECT seccionid FROM OT_Modelos WHERE Nombre = 'T6'").toInt(), 7);
    EXPECT_EQ(Nombres(w), (QStringList{"A1", "T6"}));
    w->close();
}

ERP_INSTANCIAR_MOTORES(PantallasTaller);

} // namespace

// Las pantallas de mantenimiento de categorías, secciones y vendedores, fuera de pantalla: alta
// en una tabla vacía, grabar, cancelar, salir editando, la búsqueda de la cuenta, el doble clic
// en la grilla, los valores propuestos de una fila nueva, la lista de estados, los datos del
// vendedor que la pantalla no toca y una grabación sobre una fila que otro cambió.
#include "EntornoPrueba.h"
#include "PantallaPrueba.h"
#include "core/ayudas/Ayudas_Gral.h"
#include "core/principal/MDIMenu.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basFunciones.h"
#include "masters/FrmCategorias.h"
#include "masters/FrmSecciones.h"
#include "masters/frmVendedores.h"
#include "platform/Grilla.h"
#include "core/sesion/basFuncionesClaves.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QtTest/QTest>

using basConexiones::EjecutarDirecto;
using basConexiones::GetRs;

using namespace PantallaPrueba;

namespace {





// Cuando se abre la ventana de búsqueda: anota cuántas filas ofrece y elige la fila dada
// (una fila negativa cancela).
void ElegirEnBusqueda(int fila, int* ofrecidas) {
    PantallaPrueba::ElegirEnBusqueda(fila, [ofrecidas](Ayudas_Gral& v) { *ofrecidas = v.grilla()->Rows() - 1; });
}

int FilaConTexto(Grilla* g, int col, const QString& texto) {
    for (int f = 1; f < g->Rows(); ++f)
        if (g->TextMatrix(f, col) == texto) return f;
    return -1;
}


} // namespace

class PantallasMaestros : public PruebaConBase {};

TEST_P(PantallasMaestros, CategoriasDeUnaTablaVaciaALaCuentaYAlDobleClic) {
    auto* w = new FrmCategorias();
    QPointer<FrmCategorias> vivo(w);
    Activar(w);
    const FormularioABM& f = w->Form();
    EXPECT_EQ(w->windowTitle(), "Categorías");
    // Tabla vacía: una fila nueva en "Datos".
    EXPECT_EQ(f.lblEstado->text(), "Agregando...");
    EXPECT_EQ(f.CmdABM[0]->text(), "&Grabar");
    EXPECT_EQ(f.SSTData->tabText(f.SSTData->currentIndex()), "Datos");
    EXPECT_FALSE(f.TxtData[0]->isVisible()) << "la clave no se ve";
    EXPECT_EQ(f.cmbOrden->itemText(0).toLower(), "nombre");
    EXPECT_EQ(f.cmbOrden->itemText(1).toLower(), "categoriaid");

    // Alta: el nombre en minúsculas con blancos se guarda en mayúsculas y recortado.
    Tipear(f.TxtData[2], "007");
    Tipear(f.TxtData[1], "  ventas ");
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(ValorConsulta("SELECT Nombre FROM Categorias").toString(), "VENTAS");
    EXPECT_EQ(ValorConsulta("SELECT Codigo FROM Categorias").toString(), "007");
    EXPECT_EQ(f.lblEstado->text(), "Consultando...");
    EXPECT_EQ(f.SSTData->tabText(f.SSTData->currentIndex()), "Selección");
    Grilla* g = w->FgrData();
    ASSERT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 1), "VENTAS");
    EXPECT_EQ(g->ColWidth(1), 4000);

    // Otra alta que se cancela: pregunta y vuelve a la fila de antes.
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(f.lblEstado->text(), "Agregando...");
    Tipear(f.TxtData[1], "descartada");
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(f.CmdABM[1]);
    EXPECT_TRUE(Mostro(dialogos(), 8));
    EXPECT_EQ(f.TxtData[1]->text(), "VENTAS");
    EXPECT_EQ(f.lblEstado->text(), "Consultando...");
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Categorias").toInt(), 1);

    // Salir editando: mensaje 5 y la pantalla sigue abierta.
    Pulsar(f.CmdABM[1]);
    dialogos().Limpiar();
    Pulsar(f.CmdABM[8]);
    EXPECT_TRUE(Mostro(dialogos(), 5));
    QApplication::processEvents();
    ASSERT_TRUE(vivo);
    EXPECT_TRUE(w->isVisible());

    // La cuenta: solo las imputables; la elegida queda en la fila y la grilla muestra código y nombre.
    EjecutarDirecto("INSERT INTO PlanCuentas (Codigo, Nombre, Tip_Cta) VALUES ('1.1.01', 'Caja', '04')");
    EjecutarDirecto("INSERT INTO PlanCuentas (Codigo, Nombre, Tip_Cta) VALUES ('1.1', 'Disponibilidades', '03')");
    EjecutarDirecto("INSERT INTO PlanCuentas (Codigo, Nombre, Tip_Cta) VALUES ('1.3.05', 'Deudores por ventas', '04')");
    int ofrecidas = 0;
    ElegirEnBusqueda(2, &ofrecidas);
    f.TxtBuscar[0]->setFocus();
    QTest::keyClick(f.TxtBuscar[0], Qt::Key_D);
    EXPECT_EQ(ofrecidas, 2);
    EXPECT_EQ(f.TxtBuscar[0]->text(), "Deudores por ventas");
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(f.lblEstado->text(), "Consultando...");
    EXPECT_EQ(ValorConsulta("SELECT PlanCuentas.Codigo FROM Categorias JOIN PlanCuentas ON "
                      "Categorias.CuentaContableId = PlanCuentas.CuentaContableId").toString(), "1.3.05");
    EXPECT_EQ(g->TextMatrix(1, 2), "1.3.05");
    EXPECT_EQ(g->TextMatrix(1, 3), "Deudores por ventas");
    EXPECT_EQ(f.TxtBuscar[0]->text(), "DEUDORES POR VENTAS");

    // Doble clic en el código "007": abre el código 7 (no el "70"); la fila de títulos, nada.
    EjecutarDirecto("INSERT INTO Categorias (Nombre, Codigo) VALUES ('ALFA', '70')");
    Pulsar(f.CmdABM[4]);
    EXPECT_EQ(f.TxtData[1]->text(), "ALFA");
    // "B&uscar" cancelado no lleva a otra fila (ni a la de la clave de la cuenta elegida antes).
    ElegirEnBusqueda(-1, &ofrecidas);
    Pulsar(f.CmdABM[3]);
    EXPECT_EQ(ofrecidas, 2);
    EXPECT_EQ(f.TxtData[1]->text(), "ALFA");
    ElegirEnBusqueda(2, &ofrecidas);       // por nombre: ALFA, VENTAS
    Pulsar(f.CmdABM[3]);
    EXPECT_EQ(f.TxtData[1]->text(), "VENTAS");
    Pulsar(f.CmdABM[4]);
    w->Clase()->Cargar_Grilla(*g);
    g->SetRow(0);
    emit g->DblClick();
    EXPECT_EQ(f.TxtData[1]->text(), "ALFA");
    const int fila = FilaConTexto(g, 0, "007");
    ASSERT_GT(fila, 0);
    g->SetRow(fila);
    emit g->DblClick();
    EXPECT_EQ(f.TxtData[1]->text(), "VENTAS");
    EXPECT_EQ(f.TxtData[2]->text(), "007");
    EXPECT_EQ(f.SSTData->tabText(f.SSTData->currentIndex()), "Datos");
    w->close();
}

// El tipo de entrada de cada cuadro sale de la columna declarada, haya filas o no: una tasa
// NUMERIC(9,4) admite decimales y rechaza letras; la descripción admite sus 50 caracteres.
TEST_P(PantallasMaestros, LosCuadrosTomanElTipoDeLaColumnaConYSinFilas) {
    {
        auto* w = new FrmCategorias();
        Activar(w);
        const FormularioABM& f = w->Form();
        ASSERT_EQ(f.lblEstado->text(), "Agregando...");
        const QString cincuenta = QString("ABCDEFGHIJ").repeated(5);
        Tipear(f.TxtData[1], cincuenta + "XYZ");
        EXPECT_EQ(f.TxtData[1]->text(), cincuenta);
        Tipear(f.TxtData[3], "a2.5");
        EXPECT_EQ(f.TxtData[3]->text(), "2.5");
        w->close();
    }
    EjecutarDirecto("DELETE FROM Categorias");
    EjecutarDirecto("INSERT INTO Categorias (Nombre, Codigo, TasaDebito) VALUES ('SOCIOS', '1', 1)");
    auto* w = new FrmCategorias();
    Activar(w);
    const FormularioABM& f = w->Form();
    ASSERT_EQ(f.TxtData[1]->text(), "SOCIOS");
    Pulsar(f.CmdABM[1]);
    f.TxtData[3]->clear();
    Tipear(f.TxtData[3], "2.5");
    EXPECT_EQ(f.TxtData[3]->text(), "2.5");
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(f.lblEstado->text(), "Consultando...");
    EXPECT_EQ(Importe::Desde(ValorConsulta("SELECT TasaDebito FROM Categorias")), Importe::DesdeTexto("2.5"));
    w->close();
}

// Lo que la clase de registro cortaría a su columna no entra en el cuadro: ni tipeado ni pegado
// con el menú del cuadro (sin tecla que pase por el filtro). Lo que se ve es lo que se graba.
TEST_P(PantallasMaestros, UnCuadroNoAdmiteMasDeLoQueEntraEnSuColumna) {
    auto* w = new FrmCategorias();
    Activar(w);
    const FormularioABM& f = w->Form();
    ASSERT_EQ(f.lblEstado->text(), "Agregando...");
    QLineEdit* codigo = f.TxtData[2];
    EXPECT_EQ(codigo->property("Tag").toString(), "C(10)");
    EXPECT_EQ(codigo->maxLength(), 10);
    codigo->setFocus();
    codigo->insert(QString("12345678901234567890"));   // lo que hace "Pegar" del menú contextual
    EXPECT_EQ(codigo->text(), "1234567890");
    Tipear(f.TxtData[1], "socios");
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(f.lblEstado->text(), "Consultando...");
    EXPECT_EQ(ValorConsulta("SELECT Codigo FROM Categorias").toString(), codigo->text());
    w->close();
}

TEST_P(PantallasMaestros, UnaGrabacionSobreUnaFilaQueOtroCambioSeRechazaYSigueEditando) {
    EjecutarDirecto("INSERT INTO Categorias (Nombre, Codigo) VALUES ('SOCIOS', '1')");
    auto* w = new FrmCategorias();
    Activar(w);
    const FormularioABM& f = w->Form();
    EXPECT_EQ(f.TxtData[1]->text(), "SOCIOS");
    Pulsar(f.CmdABM[1]);
    Tipear(f.TxtData[1], "X");
    // Mientras tanto, otro usuario cambia el nombre.
    EjecutarDirecto("UPDATE Categorias SET Nombre = 'ADHERENTES'");
    dialogos().Limpiar();
    Pulsar(f.CmdABM[0]);
    EXPECT_TRUE(Mostro(dialogos(), "Otro usuario modificó"));
    EXPECT_EQ(f.CmdABM[0]->text(), "&Grabar");
    EXPECT_EQ(f.lblEstado->text(), "Editando...");
    EXPECT_EQ(ValorConsulta("SELECT Nombre FROM Categorias").toString(), "ADHERENTES");
    // Cancelar muestra lo que hay ahora.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(f.CmdABM[1]);
    EXPECT_EQ(f.TxtData[1]->text(), "ADHERENTES");
    w->close();
}

TEST_P(PantallasMaestros, SeccionesProponenCodigoYEstadoYLaListaEscribeElEstado) {
    // Tabla vacía: fila nueva sin código ni estado propuestos.
    auto* vacia = new FrmSecciones();
    Activar(vacia);
    const FormularioABM& v = vacia->Form();
    EXPECT_EQ(vacia->windowTitle(), "Secciones - Zonas");
    EXPECT_EQ(v.SSTData->tabText(0), "Zonas");
    EXPECT_EQ(v.lblEstado->text(), "Agregando...");
    EXPECT_EQ(v.TxtData[2]->text(), "");
    EXPECT_EQ(v.TxtData[3]->text(), "");
    vacia->close();

    EjecutarDirecto("INSERT INTO Secciones (Nombre, Codigo, estado) VALUES ('CENTRO', 12, 'A')");
    EjecutarDirecto("INSERT INTO Secciones (Nombre, Codigo, estado) VALUES ('BAJA', 4, 'B')");
    auto* w = new FrmSecciones();
    Activar(w);
    const FormularioABM& f = w->Form();
    EXPECT_EQ(f.TxtData[1]->text(), "BAJA");
    EXPECT_EQ(f.TxtData[3]->text(), "B");
    EXPECT_EQ(w->Cmb()->currentText(), "A - Activo") << "la lista arranca en activo";
    EXPECT_FALSE(f.TxtData[3]->isEnabled());
    // ">" a la siguiente: el cuadro cambia, la lista no.
    Pulsar(f.CmdABM[6]);
    EXPECT_EQ(f.TxtData[1]->text(), "CENTRO");
    EXPECT_EQ(f.TxtData[3]->text(), "A");
    // Doble clic en la de baja: la lista pasa a "B - Baja".
    Grilla* g = w->FgrData();
    g->SetRow(FilaConTexto(g, 2, "BAJA"));
    emit g->DblClick();
    EXPECT_EQ(w->Cmb()->currentText(), "B - Baja");

    // Agregar: código 13, estado "A" y el foco en el nombre.
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(f.TxtData[2]->text(), "13");
    EXPECT_EQ(f.TxtData[3]->text(), "A");
    EXPECT_EQ(w->Cmb()->currentText(), "A - Activo");
    EXPECT_EQ(QApplication::focusWidget(), f.TxtData[1]);
    Tipear(f.TxtData[1], "sur");
    w->Cmb()->setCurrentIndex(1);
    emit w->Cmb()->activated(1);
    EXPECT_EQ(f.TxtData[3]->text(), "B");
    Pulsar(f.CmdABM[0]);
    Recordset rs = GetRs("SELECT Codigo, estado FROM Secciones WHERE Nombre = 'SUR'");
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Valor(0).toInt(), 13);
    EXPECT_EQ(rs.Valor(1).toString(), "B");
    EXPECT_EQ(g->Rows(), 4);
    w->close();
}

TEST_P(PantallasMaestros, VendedoresEnVentanaSueltaSinTocarTipoClaveSeccionNiZona) {
    const QString hash = basFunciones::HashClave("secreta");
    EjecutarDirecto("INSERT INTO Vendedores (Nombre, Codigo, estado, tipo, pass, seccionid, zonaid) "
                    "VALUES ('GOMEZ', 30, 'A', 'S', ?, 3, 4)", {hash});
    // La ventana principal la abre suelta, sin ítem de menú; las categorías tienen el suyo.
    MDIMenu m;
    EXPECT_TRUE(m.Accion("mnuCategorias")->isEnabled());
    EXPECT_EQ(m.Accion("mnuVendedores"), nullptr);
    EXPECT_TRUE(Registro::Ventanas().Existe("FrmSecciones"));
    // Las categorías se abren por su nombre como hija de la ventana principal.
    ASSERT_NE(m.MostrarVentana("FrmCategorias"), nullptr);
    EXPECT_EQ(m.Area()->subWindowList().size(), 1);
    m.Area()->closeAllSubWindows();
    QApplication::processEvents();
    m.mnuVendedores_Click();
    frmVendedores* w = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<frmVendedores*>(t); v && v->isVisible()) w = v;
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(m.Area()->subWindowList().isEmpty()) << "la de vendedores es una ventana suelta";
    Activar(w);
    const FormularioABM& f = w->Form();
    EXPECT_EQ(w->windowTitle(), "Vendedores");
    EXPECT_EQ(f.TxtData[1]->text(), "GOMEZ");
    EXPECT_EQ(f.TxtData[2]->text(), "30");

    // Editar el nombre y el estado deja el resto como estaba.
    Pulsar(f.CmdABM[1]);
    f.TxtData[1]->clear();
    Tipear(f.TxtData[1], "gomez juan");
    w->Cmb()->setCurrentIndex(1);
    emit w->Cmb()->activated(1);
    Pulsar(f.CmdABM[0]);
    Recordset rs = GetRs("SELECT Nombre, estado, tipo, pass, seccionid, zonaid FROM Vendedores");
    EXPECT_EQ(rs.Valor(0).toString(), "GOMEZ JUAN");
    EXPECT_EQ(rs.Valor(1).toString(), "B");
    EXPECT_EQ(rs.Valor(2).toString(), "S");
    EXPECT_EQ(rs.Valor(3).toString(), hash);
    EXPECT_EQ(rs.Valor(4).toInt(), 3);
    EXPECT_EQ(rs.Valor(5).toInt(), 4);

    // Un vendedor nuevo: el código siguiente y activo.
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(f.TxtData[2]->text(), "31");
    EXPECT_EQ(f.TxtData[3]->text(), "A");
    Tipear(f.TxtData[1], "lopez");
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(ValorConsulta("SELECT Codigo FROM Vendedores WHERE Nombre = 'LOPEZ'").toInt(), 31);
    EXPECT_EQ(ValorConsulta("SELECT estado FROM Vendedores WHERE Nombre = 'LOPEZ'").toString(), "A");
    EXPECT_TRUE(ValorConsulta("SELECT pass FROM Vendedores WHERE Nombre = 'LOPEZ'").isNull());
    w->close();
}

ERP_INSTANCIAR_MOTORES(PantallasMaestros);

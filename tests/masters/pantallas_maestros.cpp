// Las pantallas de mantenimiento de categorías, secciones y vendedores, fuera de pantalla: alta
// en una tabla vacía, grabar, cancelar, salir editando, la búsqueda de la cuenta, el doble clic
// en la grilla, los valores propuestos de una fila nueva, la lista de estados, los datos del
// vendedor que la pantalla no toca y una grabación sobre una fila que otro cambió.
#include "EntornoPrueba.h"
#include "core/Ayudas_Gral.h"
#include "core/basError.h"
#include "masters/FrmCategorias.h"
#include "platform/Grilla.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QtTest/QTest>

using basConexiones::EjecutarDirecto;
using basConexiones::GetRs;

namespace {

void Activar(QWidget* w) {
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    (void)QTest::qWaitForWindowActive(w, 2000);
}

void Tipear(QLineEdit* t, const QString& texto) {
    t->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(t, texto);
}

void Pulsar(QPushButton* b) {
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
}

bool Mostro(Dialogos::Guionado& d, const QString& texto) {
    for (const auto& m : d.Mostrados())
        if (m.texto.contains(texto)) return true;
    return false;
}
bool Mostro(Dialogos::Guionado& d, int mensaje) { return Mostro(d, basError::Mensajes(mensaje)); }

// Cuando se abre la ventana de búsqueda: anota cuántas filas ofrece y elige la fila dada.
void ElegirEnBusqueda(int fila, int* ofrecidas) {
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, fila, ofrecidas] {
        if (auto* v = qobject_cast<Ayudas_Gral*>(QApplication::activeModalWidget()); v && v->isVisible()) {
            t->stop();
            t->deleteLater();
            *ofrecidas = v->grilla()->Rows() - 1;
            v->grilla()->SetRow(fila);
            v->botonAceptar()->click();
        }
    });
    t->start();
}

int FilaConTexto(Grilla* g, int col, const QString& texto) {
    for (int f = 1; f < g->Rows(); ++f)
        if (g->TextMatrix(f, col) == texto) return f;
    return -1;
}

QVariant Columna(const QString& sql) {
    Recordset rs = GetRs(sql);
    return rs.Eof() ? QVariant() : rs.Valor(0);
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
    EXPECT_EQ(Columna("SELECT Nombre FROM Categorias").toString(), "VENTAS");
    EXPECT_EQ(Columna("SELECT Codigo FROM Categorias").toString(), "007");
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
    EXPECT_EQ(Columna("SELECT COUNT(*) FROM Categorias").toInt(), 1);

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
    EXPECT_EQ(Columna("SELECT PlanCuentas.Codigo FROM Categorias JOIN PlanCuentas ON "
                      "Categorias.CuentaContableId = PlanCuentas.CuentaContableId").toString(), "1.3.05");
    EXPECT_EQ(g->TextMatrix(1, 2), "1.3.05");
    EXPECT_EQ(g->TextMatrix(1, 3), "Deudores por ventas");
    EXPECT_EQ(f.TxtBuscar[0]->text(), "DEUDORES POR VENTAS");

    // Doble clic en el código "007": abre el código 7 (no el "70"); la fila de títulos, nada.
    EjecutarDirecto("INSERT INTO Categorias (Nombre, Codigo) VALUES ('ALFA', '70')");
    Pulsar(f.CmdABM[4]);
    EXPECT_EQ(f.TxtData[1]->text(), "ALFA");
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
    EXPECT_EQ(Columna("SELECT Nombre FROM Categorias").toString(), "ADHERENTES");
    // Cancelar muestra lo que hay ahora.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(f.CmdABM[1]);
    EXPECT_EQ(f.TxtData[1]->text(), "ADHERENTES");
    w->close();
}

ERP_INSTANCIAR_MOTORES(PantallasMaestros);

// La ventana del plan de cuentas abierta desde su ítem del menú con la clave de supervisor: el
// árbol, los segmentos del código, la cuenta hermana que propone "&Agregar", la imputación de caja
// del nivel imputable, el tipo de cuenta que la lista no ofrece y el saldo conciliado.
#include "plan_prueba.h"
#include "PantallaPrueba.h"
#include "ledger/FrmPlanCuentas.h"
#include "reports/GrabadorReportes.h"
#include "core/principal/MDIMenu.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include "core/sesion/Globales.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>

using basConexiones::EjecutarDirecto;
using namespace PantallaPrueba;

namespace {

class VentanaPlan : public PruebaPlan {
protected:
    void TearDown() override {
        basUsuarios::CerrarSesion();
        PruebaPlan::TearDown();
    }
    /// ADMIN ingresado y una clave de supervisor para la ventana del plan.
    void IngresarConSupervisor() {
        EjecutarDirecto("INSERT INTO Parametros (Empresa, EmpresaFantasia, Direccion, Telefono, cuit, IngBrutos, Actividad, "
                        "EmpresaId, Localidad, provincia, codpostal, NroAgenteIBrutos) VALUES ('Cooperativa de Prueba', '', 'Mitre 10', '4444', "
                        "'30-11111111-1', '1234', 'Servicios', 1, 'Rosario', 'Santa Fe', '2000', '77')",
                        {}, S());
        EjecutarDirecto("INSERT INTO Usuarios (UsuarioId, Nombre, PassWord, Deshabilitado) VALUES (1, 'ADMIN', ?, 0)",
                        {basFunciones::HashClave("clave")}, S());
        ASSERT_EQ(basUsuarios::VrificaUsuario("admin", "clave"), 0);
        EjecutarDirecto("INSERT INTO Vendedores (Nombre, Codigo, estado, tipo, pass) VALUES ('SUPERVISOR', 1, 'A', 'S', ?)",
                        {basFunciones::HashClave("super")});
        EjecutarDirecto("INSERT INTO ClavesSupervisor (NombreFormulario, NombreBoton, accesousuarios) VALUES ('FrmPlanCuentas', '', 0)");
    }
    /// Escribe en una caja como el usuario y la deja.
    static void Escribir(QLineEdit* t, const QString& texto) {
        t->clear();
        Tipear(t, texto);
        t->clearFocus();
        QApplication::processEvents();
    }
    static void Elegir(QComboBox* c, const QString& texto) {
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    static QStringList Cajas(FrmPlanCuentas* w) {
        QStringList l;
        for (QLineEdit* t : w->CajasCodigo()) l << t->text();
        return l;
    }
    static QTreeWidgetItem* Hija(QTreeWidgetItem* n, const QString& texto) {
        for (int i = 0; i < n->childCount(); ++i)
            if (n->child(i)->text(0) == texto) return n->child(i);
        return nullptr;
    }
    /// Toca los nodos del camino desde la raíz (cada uno recibe sus hijas) y devuelve el último.
    static QTreeWidgetItem* Tocar(FrmPlanCuentas* w, const QStringList& camino) {
        QTreeWidgetItem* n = w->Tree()->topLevelItem(0);
        for (const QString& texto : camino) {
            n = n ? Hija(n, texto) : nullptr;
            if (!n) {
                ADD_FAILURE() << "no está el nodo " << texto.toStdString();
                return nullptr;
            }
            emit w->Tree()->itemClicked(n, 0);
        }
        return n;
    }
    static QVariant Columna(const QString& codigo, const QString& columna) {
        return ValorConsulta(QStringLiteral("SELECT %1 FROM PlanCuentas WHERE Codigo = ?").arg(columna), {codigo});
    }
};

TEST_P(VentanaPlan, DesdeElMenuElArbolYLaCuentaHermanaQuePropone) {
    planChico();
    crearCuenta(CuentaPrueba("02000000", "PASIVO").nivel(1));
    IngresarConSupervisor();
    MDIMenu m;
    m.show();
    // Sin la clave no se abre.
    dialogos().ResponderEntrada("otra");
    m.EjecutarMenu("mnuPlanCuentas");
    EXPECT_TRUE(m.Area()->subWindowList().isEmpty());
    EXPECT_TRUE(Mostro(dialogos(), "Contraseña Incorrecta!!!"));
    dialogos().ResponderEntrada("super");
    m.EjecutarMenu("mnuPlanCuentas");
    ASSERT_EQ(m.Area()->subWindowList().size(), 1);
    auto* w = qobject_cast<FrmPlanCuentas*>(m.Area()->subWindowList().front()->widget());
    ASSERT_NE(w, nullptr);
    Activar(w);
    const FormularioABM& f = w->Form();
    EXPECT_EQ(w->windowTitle(), "Plan de Cuentas");
    EXPECT_EQ(Cajas(w), (QStringList{"01", "00", "00", "00"}));
    EXPECT_EQ(f.CmbData[0]->currentText(), "TITULO");
    EXPECT_FALSE(f.CmdABM[2]->isVisible());
    EXPECT_EQ(f.CmdABM[9]->text(), "Imprimir");
    EXPECT_EQ(f.CmdABM[10]->text(), "Listado de Sufijos");
    {
        // "Imprimir" pide el plan (60); sin sufijos cargados, el listado no tiene nada que mostrar.
        GrabadorReportes::Guardia g;
        Pulsar(f.CmdABM[9]);
        Pulsar(f.CmdABM[10]);
        ASSERT_EQ(g->Pedidos.size(), 1u);
        EXPECT_EQ(g->Pedidos[0].Numero, 60);
        EXPECT_EQ(g->Pedidos[0].Filas.RecordCount(), 5);
        EXPECT_TRUE(Mostro(dialogos(), "No hay registros para mostrar"));
        EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Consultando);
    }

    // El árbol: la raíz con las cuentas de primer nivel; cada nodo recibe sus hijas una sola vez.
    QTreeWidget* t = w->Tree();
    ASSERT_EQ(t->topLevelItemCount(), 1);
    QTreeWidgetItem* raiz = t->topLevelItem(0);
    EXPECT_EQ(raiz->text(0), "Plan de Cuentas");
    ASSERT_EQ(raiz->childCount(), 2);
    QTreeWidgetItem* activo = Hija(raiz, "01000000-ACTIVO");
    ASSERT_NE(activo, nullptr);
    emit t->itemClicked(activo, 0);
    emit t->itemClicked(activo, 0);
    ASSERT_EQ(activo->childCount(), 1);
    QTreeWidgetItem* corriente = Hija(activo, "01010000-ACTIVO CORRIENTE");
    ASSERT_NE(corriente, nullptr);
    emit t->itemClicked(corriente, 0);
    QTreeWidgetItem* bancos = Hija(corriente, "01010100-CAJA Y BANCOS");
    ASSERT_NE(bancos, nullptr);
    emit t->itemClicked(bancos, 0);
    QTreeWidgetItem* caja = Hija(bancos, "01010101-CAJA");
    ASSERT_NE(caja, nullptr);
    EXPECT_EQ(caja->data(0, Qt::UserRole + 2).toString(), "Cuenta");
    EXPECT_EQ(bancos->data(0, Qt::UserRole + 2).toString(), "Carpeta");
    emit t->itemClicked(caja, 0);
    EXPECT_EQ(caja->childCount(), 0);
    EXPECT_EQ(Cajas(w), (QStringList{"01", "01", "01", "01"}));
    EXPECT_EQ(f.TxtData[4]->text(), "CAJA");
    EXPECT_EQ(w->LblPadre()->text(), "CAJA Y BANCOS-RUBRO");
    EXPECT_EQ(f.CmbData[0]->currentText(), "CUENTA");
    // "EFE" no está en la lista: la lista queda vacía.
    EXPECT_EQ(f.CmbData[1]->currentIndex(), -1);

    // "&Agregar" propone la hermana: el último segmento en ceros y la integradora.
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Agregando);
    EXPECT_EQ(Cajas(w), (QStringList{"01", "01", "01", "00"}));
    EXPECT_EQ(f.TxtData[5]->text(), "01010100");
    EXPECT_EQ(w->Clase()->Campos("Imputa").toString(), "01010100");
    EXPECT_EQ(w->LblPadre()->text(), "CAJA Y BANCOS-RUBRO");
    EXPECT_FALSE(w->Tree()->parentWidget()->isEnabled());
    Escribir(w->CajasCodigo()[3], "02");
    EXPECT_EQ(w->Clase()->Campos("Codigo").toString(), "01010102");
    // Tres segmentos completos de cuatro no cambian el código.
    Escribir(w->CajasCodigo()[1], "1");
    EXPECT_EQ(w->Clase()->Campos("Codigo").toString(), "01010102");
    Escribir(w->CajasCodigo()[1], "01");
    Escribir(f.TxtData[4], "banco nacion");
    // El nivel imputable trae la próxima imputación de caja; elegirlo otra vez no la cambia.
    Elegir(f.CmbData[0], "CUENTA");
    EXPECT_EQ(f.TxtData[7]->text(), "0002");
    crearCuenta(CuentaPrueba("05000000", "OTRA").nivel(1).caja("0009"));
    Elegir(f.CmbData[0], "CUENTA");
    EXPECT_EQ(f.TxtData[7]->text(), "0002");
    Elegir(f.CmbData[1], "BCO");
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Consultando) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(Columna("01010102", "Nombre").toString(), "BANCO NACION");
    EXPECT_EQ(Columna("01010102", "Tip_Cta").toString(), "04");
    EXPECT_EQ(Columna("01010102", "Imputa").toString(), "01010100");
    EXPECT_EQ(Columna("01010102", "ImpCaja").toString(), "0002");
    EXPECT_EQ(Columna("01010102", "TrabajaCon").toString(), "BCO");
    EXPECT_EQ(Cajas(w), (QStringList{"01", "01", "01", "02"}));
    // El árbol se rearmó con la cuenta nueva.
    EXPECT_EQ(w->Tree()->topLevelItem(0)->childCount(), 3);
    EXPECT_TRUE(w->Tree()->parentWidget()->isEnabled());

    // Un título propone el primer segmento en ceros, sin integradora.
    Pulsar(f.CmdABM[4]);
    EXPECT_EQ(Cajas(w), (QStringList{"01", "00", "00", "00"}));
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(Cajas(w), (QStringList{"00", "00", "00", "00"}));
    EXPECT_TRUE(f.TxtData[5]->text().isEmpty());
    EXPECT_TRUE(w->Clase()->Campos("Imputa").isNull());
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(f.CmdABM[1]);
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Consultando);

    // Una cuenta "EFE" grabada sin tocar la lista sigue siendo "EFE".
    ASSERT_NE(Tocar(w, {"01000000-ACTIVO", "01010000-ACTIVO CORRIENTE", "01010100-CAJA Y BANCOS", "01010101-CAJA"}), nullptr);
    EXPECT_EQ(Cajas(w), (QStringList{"01", "01", "01", "01"}));
    Pulsar(f.CmdABM[1]);
    f.CmbData[1]->setFocus();
    QApplication::processEvents();
    Escribir(f.TxtData[6], "2024/25");
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Consultando);
    EXPECT_EQ(Columna("01010101", "TrabajaCon").toString(), "EFE");
    EXPECT_EQ(Columna("01010101", "Cosecha").toString(), "2024/25");
    w->close();
}

TEST_P(VentanaPlan, SaldoConciliadoYPlanDeSeisNiveles) {
    planChico();
    Opciones::Activar("InstSaldoConciliadoEnPlan");
    auto* w = new FrmPlanCuentas;
    Activar(w);
    const FormularioABM& f = w->Form();
    EXPECT_TRUE(w->MarcoSaldo()->isVisible());
    Pulsar(f.CmdABM[7]);   // la última: la caja
    EXPECT_EQ(Cajas(w).join(""), "01010101");
    Pulsar(f.CmdABM[1]);
    Escribir(f.TxtData[11], "1500.25");
    Escribir(f.TxtData[12], "31/03/2024");
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(w->Controlador()->Estado(), EstadoABM::Consultando) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(Importe::Desde(Columna("01010101", "saldo")), Importe::DesdeTexto("1500.25"));
    EXPECT_EQ(Columna("01010101", "fechasaldo").toDateTime().date(), QDate(2024, 3, 31));
    w->close();

    // Seis niveles: seis cajas, seis niveles en la lista, y el saldo no se escribe.
    Opciones::Activar("InstPlanSeisNiveles");
    crearCuenta(CuentaPrueba("000000000001", "SEIS").nivel(6).caja("0003"));
    w = new FrmPlanCuentas;
    Activar(w);
    const FormularioABM& g = w->Form();
    EXPECT_EQ(Cajas(w), (QStringList{"00", "00", "00", "00", "00", "01"}));
    EXPECT_TRUE(g.TxtData[9]->isVisible());
    EXPECT_TRUE(g.TxtData[10]->isVisible());
    EXPECT_EQ(g.CmbData[0]->count(), 6);
    EXPECT_EQ(g.CmbData[0]->currentText(), "Cuenta");
    Pulsar(g.CmdABM[1]);
    Escribir(g.TxtData[11], "99");
    Pulsar(g.CmdABM[0]);
    EXPECT_TRUE(Columna("000000000001", "saldo").isNull());
    w->close();

    // Sin la opción el marco no se ve.
    Opciones::Limpiar();
    w = new FrmPlanCuentas;
    Activar(w);
    EXPECT_FALSE(w->MarcoSaldo()->isVisible());
    EXPECT_FALSE(w->Form().TxtData[9]->isVisible());
    w->close();
}

} // namespace

ERP_INSTANCIAR_MOTORES(VentanaPlan);

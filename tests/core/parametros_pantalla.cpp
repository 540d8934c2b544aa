// Pantalla de parámetros: cambios en memoria al instante, grabados solo con "&Salir"; elección
// de cuenta contable; quién puede abrirla.
#include "EntornoPrueba.h"
#include "PantallaPrueba.h"
#include "SeguridadPrueba.h"
#include "core/ayudas/Ayudas_Gral.h"
#include "core/sesion/Globales.h"
#include "core/base/Registro.h"
#include "core/sesion/clsSistema.h"
#include "platform/Grilla.h"
#include "tools/FrmParametros.h"
#include <QApplication>
#include <QPushButton>
#include <QTimer>

using basConexiones::EjecutarDirecto;
using basConexiones::GetRs;

using namespace PantallaPrueba;

namespace {


// Looks up a parameter by name, ignoring case, in column 0. The search starts at row 1 because row
// 0 holds the titles, so a found row is at least 1. A missing name gives -1, which is why callers
// assert a result greater than 0 before using it.
int FilaDe(Grilla* g, const QString& parametro) {
    for (int f = 1; f < g->Rows(); ++f)
        if (g->TextMatrix(f, 0).compare(parametro, Qt::CaseInsensitive) == 0) return f;
    return -1;
}

} // namespace

// Leaves the Parametros table with a known RutaArchivos before each test. The tests then compare
// three places that can differ: the grid text, the value in memory from Sistema().Campos, and the
// stored value from EnLaBase.
class PantallaParametros : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        sistema_ = std::make_unique<SistemaDePrueba>();
        Sistema().Usuario = QStringLiteral("admin");
        // The UPDATE below changes nothing in an empty table, so a row is inserted first when
        // there is none.
        if (GetRs("SELECT count(*) FROM Parametros").Valor(0).toInt() == 0)
            EjecutarDirecto("INSERT INTO Parametros (CajaPrefijo) VALUES (1)");
        EjecutarDirecto("UPDATE Parametros SET RutaArchivos = 'ORIGINAL'");
        // Reopened after the UPDATE so that the values in memory start from 'ORIGINAL' too.
        Sistema().AbrirRs();
    }
    void TearDown() override {
        // Released before the base class tears down, the reverse of the order in SetUp.
        sistema_.reset();
        PruebaConBase::TearDown();
    }
    std::unique_ptr<SistemaDePrueba> sistema_;
    // Queries the table directly instead of reading memory, so it shows only what was really
    // saved. The column name is joined into the SQL, so pass a plain column name.
    QString EnLaBase(const QString& col) { return GetRs("SELECT " + col + " FROM Parametros").Valor(0).toString(); }
};

TEST_P(PantallaParametros, SalirGrabaYLaCruzSoloCambiaLaMemoria) {
    auto* w = new FrmParametros();
    Grilla* g = w->fgrdata();
    EXPECT_EQ(g->TextMatrix(0, 0), QString("Nombre Parámetro"));
    EXPECT_EQ(g->TextMatrix(0, 1), QString("Valor"));
    const int fila = FilaDe(g, "RutaArchivos");
    ASSERT_GT(fila, 0);
    EXPECT_EQ(g->TextMatrix(fila, 1), QString("ORIGINAL"));

    // En la fila de títulos no pasa nada.
    g->SetRow(0);
    w->cmdAbm_Click(0);
    EXPECT_TRUE(dialogos().Mostrados().empty());

    g->SetRow(fila);
    // The answer is queued before the click because the dialog is raised and answered inside
    // cmdAbm_Click.
    dialogos().ResponderEntrada("NUEVA");
    w->cmdAbm_Click(0);
    ASSERT_FALSE(dialogos().Mostrados().empty());
    EXPECT_EQ(dialogos().Mostrados().back().texto, QString("Ingrese el valor para RutaArchivos"));
    EXPECT_EQ(dialogos().Mostrados().back().titulo, QString("Valor"));
    EXPECT_EQ(g->TextMatrix(fila, 1), QString("NUEVA"));
    EXPECT_EQ(Sistema().Campos("RutaArchivos").toString(), QString("NUEVA"));

    // Una entrada cancelada deja el valor como estaba.
    dialogos().ResponderEntrada("", false);
    w->cmdAbm_Click(0);
    EXPECT_EQ(g->TextMatrix(fila, 1), QString("NUEVA"));
    EXPECT_EQ(Sistema().Campos("RutaArchivos").toString(), QString("NUEVA"));
    // Memory already holds NUEVA while the table still has ORIGINAL: accepting a value does not
    // write it.
    EXPECT_EQ(EnLaBase("RutaArchivos"), QString("ORIGINAL"));

    // Button 8 is the one that saves; w is not used after this click.
    w->cmdAbm_Click(8);
    EXPECT_EQ(EnLaBase("RutaArchivos"), QString("NUEVA"));

    // Cerrar con la cruz: el cambio queda en memoria y no llega a la base.
    auto* v = new FrmParametros();
    // Reuses the row found in the first window, so both windows must list the parameters in the
    // same order.
    v->fgrdata()->SetRow(fila);
    dialogos().ResponderEntrada("OTRA");
    v->cmdAbm_Click(0);
    v->close();
    EXPECT_EQ(Sistema().Campos("RutaArchivos").toString(), QString("OTRA"));
    EXPECT_EQ(EnLaBase("RutaArchivos"), QString("NUEVA"));
}

TEST_P(PantallaParametros, CambiarCuentaGuardaElIdYMuestraElNombre) {
    EjecutarDirecto("INSERT INTO PlanCuentas (Codigo, Nombre, Tip_Cta, TrabajaCon, ImpCaja, borrado) VALUES (?, ?, ?, ?, ?, 0)",
                    {"01010101", "Caja Central", "04", "EFE", "12"});
    EjecutarDirecto("INSERT INTO PlanCuentas (Codigo, Nombre, Tip_Cta, TrabajaCon, ImpCaja, borrado) VALUES (?, ?, ?, ?, ?, 0)",
                    {"01010102", "Banco Nacion", "04", "BCO", "13"});
    // The ids are read back by code, since the inserts do not set them.
    const QString idBanco = GetRs("SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010102'").Valor(0).toString();
    const QString idCaja = GetRs("SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = '01010101'").Valor(0).toString();

    auto* w = new FrmParametros();
    Grilla* g = w->fgrdata();
    const int efectivo = FilaDe(g, "CajaEfectivo");
    const int garantia = FilaDe(g, "CajaValoresEnGarantia");
    ASSERT_GT(efectivo, 0);
    ASSERT_GT(garantia, 0);

    g->SetRow(efectivo);
    // Choice 2 must give Banco Nacion and choice 1, further down, Caja Central: the order of the
    // codes, not the alphabetical order of the names.
    ElegirEnBusqueda(2);
    w->cmdAbm_Click(10);
    EXPECT_EQ(g->TextMatrix(efectivo, 1), idBanco);
    EXPECT_EQ(Sistema().Campos("CajaEfectivo").toString(), idBanco);
    // Stops here if the name column is absent, since the next check reads column 2.
    ASSERT_EQ(g->Cols(), 3);
    EXPECT_EQ(g->TextMatrix(efectivo, 2).toUpper(), QString("BANCO NACION"));
    EXPECT_TRUE(w->TxtAux(1)->text().isEmpty());

    g->SetRow(garantia);
    ElegirEnBusqueda(1);
    w->cmdAbm_Click(10);
    EXPECT_EQ(g->TextMatrix(garantia, 1), idCaja);
    EXPECT_EQ(g->TextMatrix(garantia, 2).toUpper(), QString("CAJA CENTRAL"));
    // The second choice must leave the name shown in the first row untouched.
    EXPECT_EQ(g->TextMatrix(efectivo, 2).toUpper(), QString("BANCO NACION"));
    w->cmdAbm_Click(8);
    EXPECT_EQ(EnLaBase("CajaEfectivo"), idBanco);
}

TEST_P(PantallaParametros, FechasEImportesSeMuestranComoLosLeeElUsuario) {
    EjecutarDirecto("UPDATE Parametros SET FechaIVA = ?, Cotizacion = ?", {QDateTime(QDate(2026, 12, 1), QTime(0, 0)),
                                                                          QVariant::fromValue(Importe::DesdeTexto("1234.5"))});
    // SetUp had already loaded the earlier values, so the screen needs this reopening to see the
    // new date and amount.
    Sistema().AbrirRs();
    auto* w = new FrmParametros();
    Grilla* g = w->fgrdata();
    const int fecha = FilaDe(g, "FechaIVA");
    const int cotizacion = FilaDe(g, "Cotizacion");
    ASSERT_GT(fecha, 0);
    ASSERT_GT(cotizacion, 0);
    // Day 1 and month 12 differ, so swapping them would show 12/01/2026 and fail.
    EXPECT_EQ(g->TextMatrix(fecha, 1), QString("01/12/2026"));
    EXPECT_EQ(g->TextMatrix(cotizacion, 1), QString("1234.5"));

    // "Cambiar Valor" propone el texto que se ve y una fecha escrita así se guarda como fecha.
    g->SetRow(fecha);
    dialogos().ResponderEntrada("15/12/2026");
    w->cmdAbm_Click(0);
    EXPECT_EQ(dialogos().Mostrados().back().opciones, QString("01/12/2026"));
    EXPECT_EQ(Sistema().Campos("FechaIVA").toDate(), QDate(2026, 12, 15));
    w->cmdAbm_Click(8);
    // Compared as a date rather than through EnLaBase, whose text would depend on how the date is
    // converted.
    EXPECT_EQ(GetRs("SELECT FechaIVA FROM Parametros").Valor(0).toDate(), QDate(2026, 12, 15));
}

// TEST_P only defines the cases; they run once the suite is instantiated with its parameters.
ERP_INSTANCIAR_MOTORES(PantallaParametros);

// Quién la abre: el derecho del ítem del menú que dan los perfiles del usuario que ingresó.
class DerechoParametros : public SeguridadPrueba {};

// Covers three logins in turn: Perez is refused, Gomez gets in through the profile set up here,
// and ADMIN gets in as well.
TEST_P(DerechoParametros, SoloAdminOUnPerfilConElItemLaAbren) {
    basConexiones::EjecutarDirecto(QStringLiteral("Insert into Menu (Nombre, sistemaid, borrado) values ('mnuSegParametrosGenerales', 4, 0)"),
                                   {}, S());
    Perfil(4, "Administración", 0, {"mnuSegParametrosGenerales", "mnuSistema"});
    Asignar(4, 8);
    const auto* fabrica = Registro::Ventanas().Buscar("FrmParametros");
    // Must stop on null because the factory is dereferenced below.
    ASSERT_NE(fabrica, nullptr);

    ASSERT_EQ(basUsuarios::VrificaUsuario("Perez", "Secreta"), basUsuarios::IngresoAceptado);
    // Clears earlier dialogs so that the one checked below can only come from the refused opening.
    dialogos().Limpiar();
    EXPECT_EQ((*fabrica)(), nullptr);
    EXPECT_FALSE(dialogos().Mostrados().empty()) << "se le dice por qué";

    // Each login replaces the current user, and PuedeAbrir must answer for the latest one.
    ASSERT_EQ(basUsuarios::VrificaUsuario("Gomez", "ocho"), basUsuarios::IngresoAceptado);
    EXPECT_TRUE(FrmParametros::PuedeAbrir()) << "su perfil tiene el ítem";
    ASSERT_EQ(basUsuarios::VrificaUsuario("ADMIN", "clave"), basUsuarios::IngresoAceptado);
    EXPECT_TRUE(FrmParametros::PuedeAbrir());
}

ERP_INSTANCIAR_MOTORES(DerechoParametros);

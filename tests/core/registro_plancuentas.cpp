// Búsquedas del plan de cuentas: solo cuentas imputables, filtro por tipo de cuenta, destinos
// en el orden de las columnas y la cuenta elegida como fila actual.
#include "EntornoPrueba.h"
#include "PantallaPrueba.h"
#include "core/ayudas/Ayudas_Gral.h"
#include "core/datos/basConexiones.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "ledger/ClsPlanCuentas.h"
#include "platform/Grilla.h"
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

using namespace basConexiones;

namespace {
// Al abrirse la búsqueda: anota las filas que ofrece y acepta la fila dada (0 = cancela).
void Elegir(int fila, QStringList* ofrecidas = nullptr) {
    PantallaPrueba::ElegirEnBusqueda(fila, [ofrecidas](Ayudas_Gral& v) {
        if (ofrecidas)
            for (int f = 1; f < v.grilla()->Rows(); ++f) *ofrecidas << v.grilla()->TextMatrix(f, 1);
        EXPECT_EQ(v.windowTitle(), "Plan de Cuentas");
    });
}
}

class PlanCuentas : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        const struct { const char* cod; const char* nom; const char* tip; const char* tc; QVariant imp; } cuentas[] = {
            {"01000000", "ACTIVO", "01", "", "1"},
            {"01010101", "Caja Central", "04", "EFE", "12"},
            {"01010102", "BANCO NACION", "04", "BCO", QVariant()},
            {"01010103", "BANCO PROVINCIA", "04", "BCO", "7"},
            {"01010100", "DISPONIBILIDADES", "03", "", "3"},
        };
        for (const auto& c : cuentas)
            EjecutarDirecto("INSERT INTO PlanCuentas (Codigo, Nombre, Tip_Cta, TrabajaCon, ImpCaja, borrado) VALUES (?, ?, ?, ?, ?, 0)",
                            {c.cod, c.nom, c.tip, c.tc, c.imp});
    }
    QLineEdit t1, t2, t3, t4;
};

TEST_P(PlanCuentas, FindCodOfreceImputablesPorCodigoYCargaLaCuenta) {
    ClsPlanCuentas plan;
    QStringList ofrecidas;
    Elegir(2, &ofrecidas);
    plan.FindCod(&t1, &t2, &t3, &t4, "");
    EXPECT_EQ(ofrecidas, (QStringList{"01010101", "01010102", "01010103"}));
    EXPECT_EQ(t2.text(), "01010102");
    EXPECT_EQ(t3.text(), "0");                   // sin imputación de caja: 0
    EXPECT_EQ(t4.text(), "BANCO NACION");
    EXPECT_FALSE(t1.text().isEmpty());
    EXPECT_EQ(plan.Campos("Codigo").toString(), "01010102");
    EXPECT_EQ(plan.Campos("nombre").toString(), "BANCO NACION");

    // Por tipo de cuenta, y cancelar deja el primer destino vacío.
    ClsPlanCuentas otra;
    QLineEdit a, b, c, d;
    ofrecidas.clear();
    Elegir(0, &ofrecidas);
    otra.FindCod(&a, &b, &c, &d, "", "BCO");
    EXPECT_EQ(ofrecidas, (QStringList{"01010102", "01010103"}));
    EXPECT_TRUE(a.text().isEmpty());
    EXPECT_TRUE(otra.Campos("Nombre").isNull());
}

TEST_P(PlanCuentas, FindNomLlenaNombreCajaYCodigo) {
    ClsPlanCuentas plan;
    QStringList ofrecidas;
    Elegir(3, &ofrecidas);                        // ordenadas por nombre: BANCO NACION, BANCO PROVINCIA, Caja Central
    plan.FindNom(&t1, &t2, &t3, &t4, "ban");
    EXPECT_EQ(ofrecidas.size(), 3);
    EXPECT_EQ(t2.text(), "Caja Central");
    EXPECT_EQ(t3.text(), "12");
    EXPECT_EQ(t4.text(), "01010101");
    EXPECT_EQ(plan.Campos("Nombre").toString(), "CAJA CENTRAL");
    EXPECT_TRUE(plan.GetByKey(t1.text()));
    EXPECT_FALSE(plan.GetByKey("999999"));
    EXPECT_EQ(plan.ModuloName(), "clsPlanCuentas");
    EXPECT_EQ(plan.TablaName(), "PlanCuentas");
}

TEST_P(PlanCuentas, ElCodigoEsUnico) {
    EXPECT_ANY_THROW(EjecutarDirecto("INSERT INTO PlanCuentas (Codigo, Nombre, Tip_Cta) VALUES ('01000000', 'OTRO', '01')"));
}

ERP_INSTANCIAR_MOTORES(PlanCuentas);

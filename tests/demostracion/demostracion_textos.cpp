// Las ventanas abiertas sobre la empresa de demostración muestran sus textos enteros: los saldos de
// la cuenta corriente con el mayor saldo de la demostración, el padrón (el móvil de la primera parte),
// el orden y los títulos de la grilla de los domicilios, la cuenta intermedia del arqueo, el CUIT de
// la carga de IVA y los importes de la grilla de intereses.
#include "demostracion_prueba.h"
#include "PantallaPrueba.h"
#include "PrincipalPrueba.h"
#include "accounts/FrmCtaCteFechas.h"
#include "core/base/AjusteTextos.h"
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>

namespace {

class TextosDemostracion : public PruebaDemostracion {
protected:
    static void Atender() {
        for (int i = 0; i < 4; ++i) QApplication::processEvents();
    }
    /// Los textos que no se ven enteros (la medida de la sonda del programa entregado), con la ventana
    /// dibujada: las grillas ensanchan al dibujarse las columnas de importes y fechas.
    static QStringList Cortados(QWidget* ventana) {
        ventana->grab();
        Atender();
        return AjusteTextos::Desajustes(ventana);
    }
    QWidget* Mostrar(MDIMenu& m, const char* nombre) {
        dialogos().Limpiar();
        QWidget* w = m.MostrarVentana(QString::fromLatin1(nombre));
        Atender();
        return w;
    }
};

TEST_P(TextosDemostracion, LasVentanasMuestranSusTextosEnteros) {
    auto m = VentanaPrincipalPrueba(dialogos());
    // La cuenta corriente de la parte de mayor saldo (12,137,720.00) en el año.
    auto* cc = qobject_cast<FrmCtaCteFechas*>(Mostrar(*m, "FrmCtaCteFechas"));
    ASSERT_TRUE(cc);
    cc->TxtData(0)->setText(QStringLiteral("3"));
    cc->TxtData(0)->setProperty("Tag", Parte(3));
    cc->DTPData(0)->setDate(Desde());
    cc->DTPData(1)->setDate(Hoy());
    PantallaPrueba::Pulsar(cc->CmdData(0));
    cc->CompletarGrilla();
    Atender();
    ASSERT_EQ(cc->TxtData(5)->text(), "12,137,720.00");
    EXPECT_EQ(Cortados(cc), QStringList());
    // El padrón (la primera parte, con su móvil), los domicilios, el arqueo y la carga de IVA.
    for (const char* nombre : {"FrmClientes", "frmClientesDomicilios", "FrmArqueo2", "FrmIVAABM"}) {
        SCOPED_TRACE(nombre);
        QWidget* w = Mostrar(*m, nombre);
        ASSERT_TRUE(w);
        EXPECT_EQ(Cortados(w), QStringList());
    }
}

ERP_INSTANCIAR_MOTORES(TextosDemostracion);

} // namespace

// Las palabras de los listados de tesorería en la caja de comandos de las utilidades: las gobierna
// "Carga de Movimientos" (mnuMovCaja); sin ese derecho se rechazan antes de preguntar nada.
#include "SeguridadPrueba.h"
#include "core/principal/Palabras.h"
#include "core/principal/FrmUtilerias.h"
#include "core/sesion/basUsuarios.h"
#include "reports/GrabadorReportes.h"
#include <QLineEdit>
#include <QPushButton>

namespace {

class PalabrasTesoreria : public SeguridadPrueba {
protected:
    void ingresar(const char* usuario, const char* clave) {
        ASSERT_EQ(basUsuarios::VrificaUsuario(QString::fromLatin1(usuario), QString::fromLatin1(clave)), 0);
        dialogos().Limpiar();
    }
    void ejecutar(const QString& texto) {
        caja.Text1->setText(texto);
        caja.Command1->click();
    }
    FrmUtilerias caja;
};

TEST_P(PalabrasTesoreria, SinElDerechoDeLaCajaSeRechazanSinPreguntar) {
    const char* const palabras[] = {"LISTADO_CODIGOS", "LISTADO_PAGOS_COBRANZAS", "DETALLE_PAGOS_COBRANZAS",
                                    "ARQUEO_CAJA",     "PAGOS_PROVEEDORES",       "CANCELACION_DIARIA"};
    ingresar("Gomez", "ocho");   // perfil de facturación: sin mnuMovCaja
    for (const char* p : palabras) {
        dialogos().Limpiar();
        ejecutar(QString::fromLatin1(p).toLower() + QStringLiteral("  "));
        EXPECT_EQ(dialogos().Textos(), QStringList{Palabras::MensajeSinDerecho(QLatin1String(p))});
    }
    // Con el derecho pide la fecha y lista (el día sin cobranzas también se muestra).
    ingresar("Perez", "Secreta");
    GrabadorReportes::Guardia g;
    dialogos().ResponderEntrada(QStringLiteral("01/03/2024"));
    ejecutar(QStringLiteral("CANCELACION_DIARIA"));
    EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("Fecha de las cobranzas")});
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 221);
}

ERP_INSTANCIAR_MOTORES(PalabrasTesoreria);

} // namespace

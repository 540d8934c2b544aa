// Las palabras de la exportación a la contabilidad, de los sueldos y de la copia al segundo servidor
// en la caja de comandos de las utilidades: las gobierna "Carga de Movimientos" (mnuMovCaja); sin
// ese derecho se rechazan antes de preguntar nada.
#include "SeguridadPrueba.h"
#include "core/principal/Palabras.h"
#include "core/principal/FrmUtilerias.h"
#include "core/sesion/basUsuarios.h"
#include <QLineEdit>
#include <QPushButton>

namespace {

class PalabrasPeriodoCaja : public SeguridadPrueba {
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

TEST_P(PalabrasPeriodoCaja, SinElDerechoDeLaCajaSeRechazanSinPreguntar) {
    ingresar("Gomez", "ocho");   // perfil de facturación: sin mnuMovCaja
    for (const char* p : {"INTEGRACION", "SUELDOS", "COPIA_ASIENTO"}) {
        dialogos().Limpiar();
        ejecutar(QStringLiteral(" ") + QString::fromLatin1(p).toLower());
        EXPECT_EQ(dialogos().Textos(), QStringList{Palabras::MensajeSinDerecho(QLatin1String(p))});
    }
    // Con el derecho pregunta el asiento y, sin segundo servidor configurado, lo dice sin copiar nada.
    ingresar("Perez", "Secreta");
    dialogos().ResponderEntrada(QStringLiteral("12000005"));
    ejecutar(QStringLiteral("COPIA_ASIENTO"));
    ASSERT_GE(dialogos().Textos().size(), 2);
    EXPECT_EQ(dialogos().Textos().at(0), QStringLiteral("Número de asiento de caja"));
}

ERP_INSTANCIAR_MOTORES(PalabrasPeriodoCaja);

} // namespace

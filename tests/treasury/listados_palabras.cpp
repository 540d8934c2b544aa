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

// Un listado sin filas no queda mudo: después de sus preguntas dice que no hay nada que mostrar.
TEST_P(PalabrasTesoreria, UnListadoSinFilasLoDice) {
    // El arqueo lee el contador de rendiciones de los parámetros de la empresa (0: el día pedido).
    if (basConexiones::GetRs(QStringLiteral("SELECT COUNT(*) FROM Parametros")).Valor(0).toInt() == 0)
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Parametros (CajaRendicion) VALUES (0)"));
    else basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Parametros SET CajaRendicion = 0"));
    Sistema().AbrirRs();
    ingresar("Perez", "Secreta");
    const struct {
        const char* palabra;
        QStringList entradas;   // las fechas y los números, en orden
        int preguntas;          // las de Sí / No
    } casos[] = {
        {"LISTADO_CODIGOS", {"01/01/2024", "31/01/2024"}, 0},
        {"LISTADO_PAGOS_COBRANZAS", {"01/01/2024", "31/01/2024", "999"}, 2},
        {"DETALLE_PAGOS_COBRANZAS", {"01/01/2024", "31/01/2024", "999", "0"}, 2},
        {"ARQUEO_CAJA", {"02/01/2024"}, 0},
        {"PAGOS_PROVEEDORES", {"01/01/2024", "31/01/2024"}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.palabra);
        GrabadorReportes::Guardia g;
        dialogos().Limpiar();
        for (const QString& e : c.entradas) dialogos().ResponderEntrada(e);
        for (int i = 0; i < c.preguntas; ++i) dialogos().ResponderMensaje(Dialogos::RespSi);
        ejecutar(QLatin1String(c.palabra));
        EXPECT_TRUE(g->Pedidos.empty());
        ASSERT_FALSE(dialogos().Textos().isEmpty());
        EXPECT_EQ(dialogos().Textos().last(), "No hay registros para mostrar") << dialogos().Textos().join(" | ").toStdString();
        EXPECT_EQ(dialogos().Textos().size(), c.entradas.size() + c.preguntas + 1);
    }
}

ERP_INSTANCIAR_MOTORES(PalabrasTesoreria);

} // namespace

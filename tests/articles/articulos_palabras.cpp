// Las palabras de los listados de artículos en la caja de comandos de las utilidades (solo con el
// derecho de las herramientas) y las ventanas de artículos en el programa entregado.
#include "ArticulosPrueba.h"
#include "core/principal/Palabras.h"
#include "PrincipalPrueba.h"
#include "ProgramaPrueba.h"
#include "articulos_prueba.h"
#include "SeguridadPrueba.h"
#include "core/base/Dialogos.h"
#include "core/principal/FrmUtilerias.h"
#include "reports/GrabadorReportes.h"
#include <QLineEdit>
#include <QPushButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

namespace {

class PalabrasArticulos : public SeguridadPrueba {
protected:
    void SetUp() override {
        SeguridadPrueba::SetUp();
        crearLista(1, "GENERAL");
        crearSubLista(1, 1, "CONTADO");
        crearSubLista(1, 2, "CUENTA CORRIENTE");
        crearDeposito(1, "CENTRAL");
        const qint64 a = crearArticulo(ArticuloPrueba(1, "ALFA").columna("estado", "A").columna("afipivaid", 3).precio(1, 1, 10).precio(1, 2, 12));
        crearStock(a, 1, 4);
    }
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

TEST_P(PalabrasArticulos, LosListadosCorrenSoloConElDerechoDeLasHerramientas) {
    GrabadorReportes::Guardia g;
    ingresar("Perez", "Secreta");   // tesorería: sin mnuHerramientas
    for (const char* p : {"LISTA_PRECIOS", "LISTA_STOCK", "STOCK_DEPOSITOS", "LISTA_CONTADO_CTACTE"}) {
        dialogos().Limpiar();
        ejecutar(QString::fromLatin1(p).toLower());
        EXPECT_EQ(dialogos().Textos(), QStringList{Palabras::MensajeSinDerecho(QLatin1String(p))});
    }
    EXPECT_TRUE(g->Pedidos.empty());

    ingresar("ADMIN", "clave");
    // Las respuestas en blanco toman todo.
    for (int i = 0; i < 7; ++i) dialogos().ResponderEntrada(QString());
    ejecutar(QStringLiteral("LISTA_PRECIOS"));
    for (int i = 0; i < 6; ++i) dialogos().ResponderEntrada(QString());
    dialogos().ResponderMensaje(Dialogos::RespNo);
    ejecutar(QStringLiteral("LISTA_STOCK"));
    dialogos().ResponderEntrada(QString());
    ejecutar(QStringLiteral("STOCK_DEPOSITOS"));
    // Lista 1, forma en blanco, sin bonificaciones; precios actuales.
    dialogos().ResponderEntrada(QStringLiteral("1"));
    dialogos().ResponderEntrada(QString());
    dialogos().ResponderMensaje(Dialogos::RespNo);
    dialogos().ResponderMensaje(Dialogos::RespNo);
    ejecutar(QStringLiteral("LISTA_CONTADO_CTACTE"));
    std::vector<int> numeros;
    for (const auto& p : g->Pedidos) numeros.push_back(p.Numero);
    // La lista de contado es la de la sección 4: acá no hay artículos de ella y no imprime.
    EXPECT_EQ(numeros, (std::vector<int>{515, 518, 584})) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No se encuentran datos. Verifique datos ingresados"));
    // Un filtro que no es un número no corre nada.
    dialogos().Limpiar();
    dialogos().ResponderEntrada(QStringLiteral("x"));
    ejecutar(QStringLiteral("STOCK_DEPOSITOS"));
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Debe ingresar un valor numerico"));
    EXPECT_EQ(g->Pedidos.size(), 3u);
}

ERP_INSTANCIAR_MOTORES(PalabrasArticulos);

class VentanasArticulosPorNombre : public PruebaArticulos {};

TEST_P(VentanasArticulosPorNombre, LaCajaDeComandosAbreLasDosEdicionesYElAnalisisDeCostos) {
    crearArticulo(ArticuloPrueba(1, "ALFA"));
    std::unique_ptr<MDIMenu> m = VentanaPrincipalPrueba(dialogos());
    m->Accion(QStringLiteral("mnuHerramientas"))->trigger();
    auto* caja = qobject_cast<FrmUtilerias*>(m->Area()->activeSubWindow() ? m->Area()->activeSubWindow()->widget() : nullptr);
    ASSERT_TRUE(caja);
    for (const char* v : {"FrmArticulosFac", "frmarticulosfac2", "FrmCombo"}) {
        caja->Text1->setText(QString::fromLatin1(v));
        caja->Command1->click();
        QWidget* abierta = nullptr;
        for (QWidget* w : FrmUtilerias::VentanasAbiertas())
            if (w->objectName().compare(QLatin1String(v), Qt::CaseInsensitive) == 0) abierta = w;
        ASSERT_NE(abierta, nullptr) << v;
        EXPECT_EQ(abierta->windowTitle(), QString::fromLatin1(v) == QLatin1String("FrmCombo") ? "ANALISIS DE COSTOS" : "Artículos");
    }
}

ERP_INSTANCIAR_MOTORES(VentanasArticulosPorNombre);

TEST(ProgramaEntregado, LasVentanasDeArticulosSeAbrenPorSuNombreYLosListadosSonPalabras) {
    QTemporaryDir dir;
    const QString deposito = QStringLiteral("mnuHerramientas>Text1=STOCK_DEPOSITOS>?entrada=>Command1>tool_Zoom+");
    const Sonda s = CorrerPrograma(dir.path(), {"mnuHerramientas>Text1=FrmArticulosFac>Command1", "FrmArticulosFac2",
                                                "FrmArticulosFac>CmdABM(6)", "FrmCombo", deposito});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuHerramientas>Text1=FrmArticulosFac>Command1 FrmArticulosFac")) << todo;
    EXPECT_TRUE(s.Tiene("abrir FrmArticulosFac2 FrmArticulosFac2")) << todo;
    EXPECT_TRUE(s.Tiene("abrir FrmArticulosFac>CmdABM(6) FrmArticulosFac")) << todo;
    EXPECT_TRUE(s.Tiene("abrir FrmCombo FrmCombo")) << todo;
    EXPECT_TRUE(s.Tiene("abrir " + deposito + " FrmVistaPrevia")) << todo;
    for (const char* p : {"LISTA_PRECIOS", "LISTA_STOCK", "STOCK_DEPOSITOS", "LISTA_CONTADO_CTACTE"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuHerramientas").arg(QLatin1String(p)))) << todo;
}

} // namespace

// Las palabras de los listados de artículos en la caja de comandos de las utilidades (solo con el
// derecho de las herramientas) y las ventanas de artículos en el programa entregado.
#include "ArticulosPrueba.h"
#include "ComprobantesPrueba.h"
#include "core/principal/Palabras.h"
#include "PrincipalPrueba.h"
#include "ProgramaPrueba.h"
#include "articulos_prueba.h"
#include "SeguridadPrueba.h"
#include "articles/FrmArticulosFac.h"
#include "articles/FrmFindArticulos.h"
#include "core/base/Dialogos.h"
#include "core/principal/FrmUtilerias.h"
#include "reports/GrabadorReportes.h"
#include <QLineEdit>
#include <QPushButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTabBar>
#include <QTreeView>
#include <tuple>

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
    // La lista de precios dice su título una sola vez (el del diseño) y debajo lo pedido; los códigos
    // "el primero al último".
    ASSERT_GE(g->Pedidos.size(), 2u);
    EXPECT_EQ(g->Pedidos[0].Valor("label1")->toString(), "Todas las listas");
    EXPECT_EQ(g->Pedidos[0].Valor("lblDesHasC")->toString(), "Códigos: el primero al último");
    EXPECT_EQ(g->Pedidos[1].Valor("lblDesHasC")->toString(), "Códigos: el primero al último");
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No se encuentran datos. Verifique datos ingresados"));
    // Un filtro que no es un número se avisa y se vuelve a pedir: con la sección 0 (todas) corre.
    dialogos().Limpiar();
    dialogos().ResponderEntrada(QStringLiteral("x"));
    dialogos().ResponderEntrada(QString());
    ejecutar(QStringLiteral("STOCK_DEPOSITOS"));
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Debe ingresar un valor numerico"));
    EXPECT_EQ(g->Pedidos.size(), 4u);
    EXPECT_EQ(g->Pedidos.back().Numero, 584);
    // Los códigos pedidos: "10 a 20", "10 al último".
    for (const auto& [desde, hasta, texto] : {std::tuple{"1", "2", "Códigos: 1 a 2"}, std::tuple{"1", "", "Códigos: 1 al último"}}) {
        for (const char* r : {"", "", "", desde, hasta, "", ""}) dialogos().ResponderEntrada(QString::fromUtf8(r));
        ejecutar(QStringLiteral("LISTA_PRECIOS"));
        EXPECT_EQ(g->Pedidos.back().Valor("lblDesHasC")->toString(), QString::fromUtf8(texto));
    }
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

// El buscador de artículos y el stock comprometido desde la caja de comandos: el artículo elegido en
// el buscador queda a la vista en la ventana "Artículos"; el elegido en la búsqueda del stock, con su
// stock de todos los depósitos, lo comprometido, lo pedido y lo disponible.
class PalabrasBusquedasArticulos : public PruebaArticulos {};

TEST_P(PalabrasBusquedasArticulos, ElBuscadorMuestraLaFichaYElStockLoComprometido) {
    crearDeposito(1, "CENTRAL");
    crearDeposito(2, "NORTE");
    const qint64 alfa = crearArticulo(ArticuloPrueba(1, "ALFA").columna("estado", "A").precio(1, 1, 10));
    const qint64 beta = crearArticulo(ArticuloPrueba(2, "BETA").columna("estado", "A").precio(1, 1, 20));
    crearStock(alfa, 1, 3);
    crearStock(alfa, 2, 2);
    crearStock(beta, 1, 9);
    const qint64 cliente = crearCliente(ClientePrueba("PEREZ"));
    crearComprobanteVenta(ComprobanteVentaPrueba("FC", "A", 1, 1).cliente(cliente).cabecera("estado_c", "A")
                              .renglon(RenglonVentaPrueba(1, 1).cantidad("4").importe("penrem", "2")));
    crearComprobanteCompra(ComprobanteCompraPrueba("OC", "A", 3, 1, cliente).cabecera("estado_cp", "A")
                               .renglon(RenglonVentaPrueba(1, 1).cantidad("6").importe("penrem", "6")));
    std::unique_ptr<MDIMenu> m = VentanaPrincipalPrueba(dialogos());
    m->Accion(QStringLiteral("mnuHerramientas"))->trigger();
    auto* caja = qobject_cast<FrmUtilerias*>(m->Area()->activeSubWindow() ? m->Area()->activeSubWindow()->widget() : nullptr);
    ASSERT_TRUE(caja);

    // El buscador por nombre con el texto dado; se acepta la segunda fila (BETA).
    dialogos().ResponderEntrada(QStringLiteral("A"));
    PantallaPrueba::AlAbrir<FrmFindArticulos>([](FrmFindArticulos& f) {
        f.ListArt()->setCurrentIndex(f.Modelo().index(1, 0));
        f.Cmd(0)->click();
    });
    caja->Text1->setText(QStringLiteral("BUSCADOR_ARTICULOS"));
    caja->Command1->click();
    FrmArticulosFac* ficha = nullptr;
    for (QWidget* w : FrmUtilerias::VentanasAbiertas())
        if (auto* f = qobject_cast<FrmArticulosFac*>(w)) ficha = f;
    ASSERT_NE(ficha, nullptr) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(ficha->Form().TxtData[1]->text().trimmed(), "2");
    EXPECT_EQ(ficha->Form().TxtData[2]->text().trimmed(), "BETA");
    EXPECT_EQ(ficha->Form().SSTData->currentIndex(), 1);   // la solapa "General"
    // Cancelar el buscador no abre nada más.
    const qsizetype abiertas = FrmUtilerias::VentanasAbiertas().size();
    dialogos().ResponderEntrada(QString());
    PantallaPrueba::AlAbrir<FrmFindArticulos>([](FrmFindArticulos& f) { f.Cmd(1)->click(); });
    caja->Text1->setText(QStringLiteral("buscador_articulos"));
    caja->Command1->click();
    EXPECT_EQ(FrmUtilerias::VentanasAbiertas().size(), abiertas);

    // El stock por código: la primera fila es ALFA en el primer depósito; se muestra todo el artículo.
    dialogos().Limpiar();
    dialogos().ResponderMensaje(Dialogos::RespNo);
    dialogos().ResponderEntrada(QString());
    PantallaPrueba::ElegirEnBusqueda(1);
    caja->Text1->setText(QStringLiteral("STOCK_COMPROMETIDO"));
    caja->Command1->click();
    ASSERT_FALSE(dialogos().Mostrados().empty());
    EXPECT_EQ(dialogos().Mostrados().back().texto,
              "Artículo 1 - ALFA\r\nStock actual: 5.00\r\nComprometido con clientes: -2.00\r\nComprometido por proveedores: 0.00\r\n"
              "Pedido por clientes: 0.00\r\nPedido a proveedores: 6.00\r\nDisponible: 9.00");
    EXPECT_EQ(dialogos().Mostrados().back().titulo, "Stock comprometido");
    // Por nombre y cancelando la búsqueda: nada más.
    dialogos().Limpiar();
    dialogos().ResponderMensaje(Dialogos::RespSi);
    dialogos().ResponderEntrada(QStringLiteral("BETA"));
    PantallaPrueba::ElegirEnBusqueda(0);
    caja->Text1->setText(QStringLiteral("STOCK_COMPROMETIDO"));
    caja->Command1->click();
    for (const auto& d : dialogos().Mostrados()) EXPECT_FALSE(d.texto.startsWith("Artículo")) << d.texto.toStdString();
}

ERP_INSTANCIAR_MOTORES(PalabrasBusquedasArticulos);

TEST(ProgramaEntregado, LasVentanasDeArticulosSeAbrenPorSuNombreYLosListadosSonPalabras) {
    QTemporaryDir dir;
    const QString deposito = QStringLiteral("mnuHerramientas>Text1=STOCK_DEPOSITOS>?entrada=>Command1>tool_Zoom+");
    // El buscador con el martillo de la demostración y, elegido, su ficha; el stock comprometido del
    // aceite en bidón (código 1016).
    const QString buscador = QStringLiteral("mnuHerramientas>Text1=BUSCADOR_ARTICULOS>?entrada=MARTILLO>Command1>Cmd(0)");
    const QString comprometido = QStringLiteral("mnuHerramientas>Text1=STOCK_COMPROMETIDO>?mensaje=7>?entrada=1016>Command1>Aceptar");
    const Sonda s = CorrerPrograma(dir.path(), {"mnuHerramientas>Text1=FrmArticulosFac>Command1", "FrmArticulosFac2",
                                                "FrmArticulosFac>CmdABM(6)", "FrmCombo", deposito, buscador, comprometido});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuHerramientas>Text1=FrmArticulosFac>Command1 FrmArticulosFac")) << todo;
    EXPECT_TRUE(s.Tiene("abrir FrmArticulosFac2 FrmArticulosFac2")) << todo;
    EXPECT_TRUE(s.Tiene("abrir FrmArticulosFac>CmdABM(6) FrmArticulosFac")) << todo;
    EXPECT_TRUE(s.Tiene("abrir FrmCombo FrmCombo")) << todo;
    EXPECT_TRUE(s.Tiene("abrir " + deposito + " FrmVistaPrevia")) << todo;
    EXPECT_TRUE(s.Tiene("abrir " + buscador + " FrmFindArticulos")) << todo;
    EXPECT_TRUE(s.Tiene("abrir " + comprometido + " Ayudas_Gral")) << todo;
    EXPECT_TRUE(s.Tiene("dialogo mensaje Artículo 1016 - ACEITE MOTOR 15W40 BIDON 4 LT / Stock actual: 24.00 / Comprometido con clientes: -3.00 / "
                        "Comprometido por proveedores: 0.00 / Pedido por clientes: -2.00 / Pedido a proveedores: 12.00 / Disponible: 31.00"))
        << todo;
    for (const char* p : {"LISTA_PRECIOS", "LISTA_STOCK", "STOCK_DEPOSITOS", "LISTA_CONTADO_CTACTE", "BUSCADOR_ARTICULOS", "STOCK_COMPROMETIDO"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuHerramientas").arg(QLatin1String(p)))) << todo;
}

} // namespace

// La ventana de los quince códigos de barras de un artículo, fuera de pantalla: la búsqueda que abre
// cada tecla, los códigos que muestra, lo que graba "Guardar" y lo que rechaza, y su apertura por
// nombre con el derecho de las herramientas.
#include "articulos_prueba.h"
#include "articles/FrmCodBarra.h"
#include "core/ayudas/Ayudas_Gral.h"
#include "core/base/Registro.h"
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest/QTest>

using namespace basConexiones;

namespace {

class CodigosBarra : public PruebaArticulos {
protected:
    void SetUp() override {
        PruebaArticulos::SetUp();
        taladro = crearArticulo(ArticuloPrueba(15, "TALADRO").seccion(7).columna("CodBarra", "779015").columna("codbarra1", "A1")
                                    .columna("codbarra2", "A2").columna("codbarra15", "A15").precio(1, 1, 100));
        amoladora = crearArticulo(ArticuloPrueba(16, "AMOLADORA").seccion(7).columna("CodBarra", "779016").precio(1, 1, 200));
        w = new FrmCodBarra();
        PantallaPrueba::Activar(w);
    }
    void TearDown() override {
        delete w.data();
        PruebaArticulos::TearDown();
    }
    /// Tipea una tecla en un cuadro del artículo y elige esa fila en la búsqueda que se abre; anota
    /// lo que había en el cuadro y en el texto de la búsqueda mientras estaba abierta.
    PantallaPrueba::BusquedaVista Elegir(int cuadro, char tecla, int fila) {
        QApplication::setActiveWindow(w);
        w->TxtBuscar(cuadro)->setFocus(Qt::TabFocusReason);
        PantallaPrueba::AlAbrir<Ayudas_Gral>([this, cuadro](Ayudas_Gral& v) {
            textoDuranteBusqueda = w->TxtBuscar(cuadro)->text();
            textoInicial = v.txt()->text();
        });
        return PantallaPrueba::ContestarBusqueda(fila, [&] { QTest::keyClick(w->TxtBuscar(cuadro), tecla); });
    }
    /// Deja el cuadro del artículo hacia el primer código.
    void IrAlPrimerCodigo() {
        QApplication::setActiveWindow(w);
        w->TexBarra(1)->setFocus(Qt::TabFocusReason);
    }
    QStringList Codigos(qint64 id) {
        QStringList c;
        Recordset rs = GetRs("SELECT * FROM ArticulosFac WHERE ArticuloFacId = ?", {id});
        for (int k = 1; k <= 15; ++k) c << (rs.Valor(QString("codbarra%1").arg(k)).isNull() ? "<null>" : rs.Valor(QString("codbarra%1").arg(k)).toString());
        return c;
    }
    QStringList Cuadros() {
        QStringList c;
        for (int k = 1; k <= 15; ++k) c << w->TexBarra(k)->text();
        return c;
    }
    qint64 taladro = 0, amoladora = 0;
    QPointer<FrmCodBarra> w;
    QString textoDuranteBusqueda, textoInicial;
};

TEST_P(CodigosBarra, UnaTeclaAbreLaBusquedaYAlDejarElCuadroSeVenLosCodigos) {
    EXPECT_EQ(w->windowTitle(), "FrmCodBarra");
    const auto v = Elegir(0, '1', 1);
    ASSERT_TRUE(v.abrio);
    EXPECT_EQ(v.titulos.mid(0, 3).join(","), ",Codigo,Nombre");   // la clave oculta
    EXPECT_TRUE(textoDuranteBusqueda.isEmpty()) << "la tecla no llega al cuadro";
    EXPECT_EQ(textoInicial, "1");
    EXPECT_EQ(w->TxtBuscar(0)->text(), "15");
    EXPECT_EQ(w->TxtBuscar(1)->text(), "TALADRO");
    EXPECT_EQ(w->TxtBuscar(0)->property("Tag").toString(), QString::number(taladro));
    EXPECT_EQ(w->TxtBuscar(1)->property("Tag").toString(), QString::number(taladro));
    IrAlPrimerCodigo();
    EXPECT_EQ(w->lblCodbarra()->text(), "779015");
    QStringList esperados(15, QString());
    esperados[0] = "A1";
    esperados[1] = "A2";
    esperados[14] = "A15";
    EXPECT_EQ(Cuadros(), esperados);

    // El cuadro del nombre busca por nombre; cancelar no cambia nada.
    const auto n = Elegir(1, 'A', 0);
    ASSERT_TRUE(n.abrio);
    EXPECT_EQ(n.titulos.mid(0, 3).join(","), ",Nombre,Codigo");
    EXPECT_EQ(w->TxtBuscar(1)->text(), "TALADRO");
    Elegir(1, 'A', 1);
    EXPECT_EQ(w->TxtBuscar(0)->text(), "16");
    IrAlPrimerCodigo();
    EXPECT_EQ(w->lblCodbarra()->text(), "779016");
    EXPECT_EQ(Cuadros(), QStringList(15, QString()));
}

TEST_P(CodigosBarra, GuardarEscribeLosQuinceTalComoSeVenYLimpiarLosVacia) {
    Elegir(0, '1', 1);
    IrAlPrimerCodigo();
    QStringList tipeados;
    for (int k = 1; k <= 15; ++k) tipeados << QString("C%1").arg(k);
    tipeados[4] = "O'HIGGINS 5";
    for (int k = 1; k <= 15; ++k) w->TexBarra(k)->setText(tipeados[k - 1]);
    PantallaPrueba::Pulsar(w->Command(3));
    EXPECT_EQ(Codigos(taladro), tipeados);
    EXPECT_TRUE(dialogos().Mostrados().empty());
    EXPECT_EQ(Cuadros(), tipeados) << "los cuadros quedan";
    // Limpiar y Guardar: quince textos vacíos; el código principal no cambia.
    PantallaPrueba::Pulsar(w->Command(2));
    EXPECT_EQ(w->lblCodbarra()->text(), "779015");
    PantallaPrueba::Pulsar(w->Command(3));
    EXPECT_EQ(Codigos(taladro), QStringList(15, QString()));
    EXPECT_EQ(ValorConsulta("SELECT CodBarra FROM ArticulosFac WHERE ArticuloFacId = ?", {taladro}).toString(), "779015");
    EXPECT_EQ(Codigos(amoladora), QStringList(15, "<null>"));
    // Un código más largo que la columna no graba nada y el error se informa.
    w->TexBarra(3)->setText(QString(60, 'X'));
    PantallaPrueba::Pulsar(w->Command(3));
    EXPECT_EQ(Codigos(taladro), QStringList(15, QString()));
    EXPECT_FALSE(dialogos().Mostrados().empty());
}

TEST_P(CodigosBarra, SinArticuloOConUnoQueNoSeMuestraGuardarNoEscribe) {
    // Sin artículo.
    PantallaPrueba::Pulsar(w->Command(3));
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Verifique el artículo que se va a modificar..."));

    // Dado de baja después de elegirlo: los cuadros vacíos y Guardar no escribe.
    Elegir(0, '1', 1);
    EjecutarDirecto("UPDATE ArticulosFac SET estado = 'B' WHERE ArticuloFacId = ?", {taladro});
    IrAlPrimerCodigo();
    EXPECT_EQ(Cuadros(), QStringList(15, QString()));
    EXPECT_TRUE(w->lblCodbarra()->text().isEmpty());
    w->TexBarra(1)->setText("NUEVO");
    dialogos().Limpiar();
    PantallaPrueba::Pulsar(w->Command(3));
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Verifique el artículo que se va a modificar..."));
    EXPECT_EQ(Codigos(taladro).value(0), "A1");

    // De otra sección que la del usuario: lo mismo.
    Elegir(0, '1', 1);   // la amoladora
    fijarOpcionUsuario(43, "8");
    QApplication::setActiveWindow(w);
    w->TxtBuscar(0)->setFocus(Qt::TabFocusReason);
    IrAlPrimerCodigo();
    EXPECT_EQ(Cuadros(), QStringList(15, QString()));
    dialogos().Limpiar();
    PantallaPrueba::Pulsar(w->Command(3));
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Verifique el artículo que se va a modificar..."));
    EXPECT_EQ(Codigos(amoladora), QStringList(15, "<null>"));

    // Vaciar el nombre y dejarlo olvida el artículo.
    fijarOpcionUsuario(43, "0");
    Elegir(0, '1', 1);
    QApplication::setActiveWindow(w);
    w->TxtBuscar(1)->setFocus(Qt::TabFocusReason);
    w->TxtBuscar(1)->clear();
    IrAlPrimerCodigo();
    EXPECT_TRUE(w->TxtBuscar(0)->text().isEmpty());
    EXPECT_EQ(w->TxtBuscar(0)->property("Tag").toString(), "0");
    dialogos().Limpiar();
    PantallaPrueba::Pulsar(w->Command(3));
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Verifique el artículo que se va a modificar..."));
}

TEST_P(CodigosBarra, PorSuNombreLaGobiernaElDerechoDeLasHerramientas) {
    const auto* fabrica = Registro::Ventanas().Buscar("FrmCodBarra");
    ASSERT_NE(fabrica, nullptr);
    EXPECT_EQ(*Registro::DerechosVentanas().Buscar("FrmCodBarra"), "mnuHerramientas");
    // Sin un usuario con ese derecho no se arma.
    EXPECT_EQ((*fabrica)(), nullptr);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No tiene permiso para modificar los códigos de barra de los artículos"));
}

ERP_INSTANCIAR_MOTORES(CodigosBarra);

} // namespace

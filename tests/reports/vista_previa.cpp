// La vista previa de un reporte se abre del ancho de su página al 100 % (dentro de la pantalla; una
// página más ancha que la pantalla, con "Ancho de página") y el cuadro de zoom dice el zoom en uso.
#include "ReportesPrueba.h"
#include "EntornoPrueba.h"
#include "reports/FrmVistaPrevia.h"
#include "reports/VisorPaginas.h"
#include "reports/basReportes.h"
#include "reports/rptReporte.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>

using namespace Reportes;
using namespace PruebaReportes;

namespace {

class VistaPrevia : public PruebaBase {
protected:
    void SetUp() override {
        PruebaBase::SetUp();
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
    }
    void TearDown() override {
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaBase::TearDown();
    }
    /// Un listado de una hoja del ancho dado (twips), con un texto al borde derecho.
    static void Armar(rptReporte& r, int ancho) {
        Diseno d = DisenoConEmpresa();
        d.Ancho = ancho;
        d.Alto = 4320;
        d.Sec(Detail).Height = 250;
        d.Sec(Detail).Controles.push_back(CampoRep(QStringLiteral("fldDetalle"), ancho - 2000, QStringLiteral("Detalle")));
        r.SetLayout(d);
        r.ArchivoReporte = QStringLiteral("Ancho");
        r.DataSource = Filas({QStringLiteral("Detalle")}, {{QStringLiteral("ULTIMA")}});
        r.Run();
    }
    static QComboBox* Zoom(FrmVistaPrevia& v) { return v.findChild<QComboBox*>(QStringLiteral("Zoom")); }
    /// ¿La hoja dibujada entra a lo ancho en lo que se ve del visor?
    static bool EntraAloAncho(FrmVistaPrevia& v) {
        auto* area = v.Visor()->findChild<QScrollArea*>();
        auto* hoja = v.Visor()->findChild<QLabel*>(QStringLiteral("Pagina"));
        return area && hoja && hoja->width() <= area->viewport()->width();
    }
};

TEST_F(VistaPrevia, AbreDelAnchoDeLaPaginaYElZoomDiceElEnUso) {
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    const double dpi = QApplication::primaryScreen()->logicalDotsPerInchX();
    // Una hoja que entra en la pantalla: al 100 %, entera a lo ancho, sin barra de desplazamiento.
    const int ancho = int(pantalla.width() * 0.6 / dpi * 1440);
    rptReporte r;
    Armar(r, ancho);
    FrmVistaPrevia v(r);
    v.show();
    QApplication::processEvents();
    EXPECT_LE(v.width(), pantalla.width());
    EXPECT_GE(v.width(), int(ancho / 1440.0 * dpi));
    EXPECT_TRUE(EntraAloAncho(v)) << "la última columna queda fuera";
    ASSERT_TRUE(Zoom(v));
    EXPECT_EQ(Zoom(v)->currentText(), "100%");
    EXPECT_EQ(v.Visor()->PorcentajeZoom(), 100);
    // "Zoom -" y "Zoom +": el cuadro dice el zoom en uso, esté o no en la lista.
    v.findChild<QAction*>(QStringLiteral("tool_Zoom-"))->trigger();
    EXPECT_EQ(Zoom(v)->currentText(), "80%");
    v.findChild<QAction*>(QStringLiteral("tool_Zoom+"))->trigger();
    EXPECT_EQ(Zoom(v)->currentText(), "100%");
    v.findChild<QAction*>(QStringLiteral("tool_Zoom+"))->trigger();
    EXPECT_EQ(Zoom(v)->currentText(), "125%");
}

TEST_F(VistaPrevia, UnaHojaMasAnchaQueLaPantallaSeVeEnteraAlAnchoDePagina) {
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    const double dpi = QApplication::primaryScreen()->logicalDotsPerInchX();
    rptReporte r;
    Armar(r, int(pantalla.width() * 1.5 / dpi * 1440));
    FrmVistaPrevia v(r);
    v.show();
    QApplication::processEvents();
    EXPECT_LE(v.width(), pantalla.width());
    EXPECT_LE(v.height(), pantalla.height());
    EXPECT_EQ(Zoom(v)->currentText(), "Ancho de página");
    EXPECT_LT(v.Visor()->PorcentajeZoom(), 100);
    EXPECT_TRUE(EntraAloAncho(v));
}

} // namespace

namespace {

// El botón visible de la vista previa que hace esa herramienta (nullptr si ninguno se ve).
QToolButton* BotonVisible(FrmVistaPrevia& v, QAction* a) {
    for (QToolButton* b : v.findChildren<QToolButton*>())
        if (b->defaultAction() == a && b->isVisible()) return b;
    return nullptr;
}

} // namespace

// Al abrirse, la vista previa muestra cada una de sus herramientas, "Salir" incluida, también cuando
// su barra no entra en un renglón (una pantalla angosta, una ventana que se achica): la barra sigue en
// otro renglón en lugar de esconder herramientas tras "»". Cada botón queda entero dentro de la ventana.
TEST_F(VistaPrevia, CadaHerramientaYSalirSeVenAlAbrirseYAlAchicarLaVentana) {
    rptReporte r;
    Armar(r, 11906 - 2 * 567);   // una hoja A4 vertical
    FrmVistaPrevia v(r);
    v.show();
    QApplication::processEvents();
    const auto comprobar = [&v](const char* cuando) {
        SCOPED_TRACE(cuando);
        QStringList vistas;
        for (QAction* a : v.Barra()->actions()) {
            if (a->isSeparator() || a->text().isEmpty()) continue;
            QToolButton* b = BotonVisible(v, a);
            ASSERT_TRUE(b) << a->text().toStdString() << " no se ve";
            const QRect lugar(b->mapTo(&v, QPoint(0, 0)), b->size());
            EXPECT_TRUE(v.rect().contains(lugar)) << a->text().toStdString();
            vistas << a->text();
        }
        EXPECT_TRUE(vistas.contains(QStringLiteral("Salir")));
        EXPECT_TRUE(vistas.contains(QStringLiteral("Guardar")));
        EXPECT_TRUE(vistas.contains(QStringLiteral("Exportar")));
    };
    comprobar("al abrirse");
    // Con lugar en la pantalla la ventana abre tan ancha como su barra en un renglón.
    const int pantalla = QGuiApplication::primaryScreen()->availableGeometry().width();
    if (v.Visor()->AnchoBarraEnUnRenglon() + 16 <= pantalla) EXPECT_GE(v.width(), v.Visor()->AnchoBarraEnUnRenglon());
    v.resize(420, v.height());
    QApplication::processEvents();
    comprobar("angosta");
    // "Salir" de la barra cierra la vista.
    BotonVisible(v, v.findChild<QAction*>(QStringLiteral("tool_Salir")))->click();
    QApplication::processEvents();
    EXPECT_FALSE(v.isVisible());
}

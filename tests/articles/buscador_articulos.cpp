// Los buscadores de artículos fuera de pantalla: qué lista cada modo y campo, cómo se muestran las
// filas (depósitos, cotización, grilla de precios, sección del usuario, costo en letras), qué
// devuelven FindNew y FindNewP, y la mejora de la lista instalada.
#include "articulos_prueba.h"
#include "articles/FrmFindArticulos.h"
#include "articles/FrmFindArticulosP.h"
#include "core/base/Entorno.h"
#include "core/sesion/Globales.h"
#include "invoicing/clsFacturador.h"
#include "platform/Grilla.h"
#include "reports/cSubclassListView.h"
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QtTest/QTest>
#include <memory>

using namespace basConexiones;

namespace {

class BuscadorArticulosPrueba : public PruebaArticulos {
protected:
    void SetUp() override {
        PruebaArticulos::SetUp();
        Entorno::SetReloj([] { return QDateTime(QDate(2026, 3, 10), QTime(10, 0)); });
        // Una sola sublista activa: sin grilla de precios, salvo donde la prueba la pide.
        EjecutarDirecto("UPDATE SubListas SET estado = 'B' WHERE NOT (ListaId = 1 AND SubListaId = 1)");
        crearDeposito(1, "CENTRAL");
        crearDeposito(2, "D'ANGELO");
        crearDeposito(3, "CERRADO", "B");
        s1 = crearFila("Seccion", "Seccionid", {{"Nombre", "ALMACEN"}, {"Codigo", 1}, {"SeccionMonedaId", 1}});
        s2 = crearFila("Seccion", "Seccionid", {{"Nombre", "CONSERVAS"}, {"Codigo", 2}, {"SeccionMonedaId", 1}});
        l1 = crearFila("LineaArt", "LineaArtid", {{"Nombre", "ACEITES"}, {"seccionid", s1}, {"Codigo", 1}});
        const auto articulo = [&](qint64 codigo, const char* nombre, const char* codpro, qint64 seccion, const char* estado = "A") {
            const qint64 id = crearArticulo(ArticuloPrueba(codigo, nombre).seccion(seccion).columna("codpro", codpro).columna("estado", estado)
                                                .columna("prebase", 100).precio(1, 1, 150));
            crearStock(id, 1, 10);
            crearStock(id, 2, 4);
            crearStock(id, 3, 99);
            return id;
        };
        girasol = articulo(100, "ACEITE DE GIRASOL", "GIR-22", s1);
        EjecutarDirecto("UPDATE ArticulosFac SET Observacion = 'PRIMERA PRENSA', lineaartid = ?, codbarra = '7790100' WHERE ArticuloFacId = ?",
                        {l1, girasol});
        alReves = articulo(101, "GIRASOL ACEITE", "22", s1);
        aceituna = articulo(102, "ACEITUNA VERDE", "A22B", s2);
        tornillo = articulo(1100, "TORNILLO OHIGGINS", "22AB", s2);
        articulo(103, "ACEITE RETIRADO", "22", s1, "B");
        articulo(999000100, "ACEITE DEL SISTEMA", "22", s1);
        fijarOpcionUsuario(30, "#######0.00");
    }
    void TearDown() override {
        Entorno::SetReloj({});
        PruebaArticulos::TearDown();
    }

    /// Un buscador preparado como lo deja FindNew y activado (primera búsqueda).
    std::unique_ptr<FrmFindArticulos> Abrir(const QString& texto, int campo, int modo, const QList<CondicionArticulos>& filtro = {},
                                            const QString& nombreFiltro = QString(), const Importe& margen = Importe()) {
        auto f = std::make_unique<FrmFindArticulos>();
        f->Preparar(texto, campo == 1, campo == 0, modo, 1, 1, margen, filtro, nombreFiltro);
        f->show();
        return f;
    }
    /// Campo: 0 código del proveedor, 1 nombre, 5 código interno; modo: 0 normal, 1 avanzada, 2 "No lo Encuetro".
    static void Buscar(BuscadorArticulos& f, const QString& texto, int campo, int modo) {
        f.Opt(campo)->setChecked(true);
        f.Opt(modo + 2)->setChecked(true);
        f.txtFInd()->setText(texto);
        f.txtFInd()->setFocus();
        QTest::keyClick(f.txtFInd(), Qt::Key_Return);
    }
    static QList<qint64> Claves(BuscadorArticulos& f) {
        QList<qint64> l;
        for (int r = 0; r < f.Modelo().rowCount(); ++r) l << f.Modelo().Texto(r, 0).toLongLong();
        return l;
    }
    qint64 s1 = 0, s2 = 0, l1 = 0;
    qint64 girasol = 0, alReves = 0, aceituna = 0, tornillo = 0;
};

TEST_P(BuscadorArticulosPrueba, CadaModoYCampoListaLoSuyo) {
    struct Caso {
        const char* texto;
        int campo, modo;
        int seccion;   // 0 todas, 1 o 2
        QList<qint64> claves;
    };
    const std::vector<Caso> casos = {
        // "Normal": empieza con; nunca los de baja ni los códigos del sistema; por nombre.
        {"ACE", 1, 0, 0, {girasol, aceituna}},
        {"GIR", 1, 0, 0, {alReves}},
        // "Avanzada": las palabras en ese orden, en cualquier lugar.
        {"ace+gir", 1, 1, 0, {girasol}},
        {"ace", 1, 1, 0, {girasol, aceituna, alReves}},
        // Un apóstrofo se ignora.
        {"TORNILLO O'HIG", 1, 0, 0, {tornillo}},
        // Por código del proveedor: los más cortos primero, después donde está antes el texto.
        {"22", 0, 1, 0, {alReves, tornillo, aceituna, girasol}},
        // Por código interno, por código.
        {"10", 5, 0, 0, {girasol, alReves, aceituna}},
        // "No lo Encuetro" con una palabra: cuatro columnas, sin mirar la sección.
        {"PRENSA", 1, 2, 2, {girasol}},
        {"7790100", 5, 2, 0, {girasol}},
        // Con dos palabras, cualquiera de las dos, y la sección cuenta.
        {"PRENSA+VERDE", 1, 2, 0, {girasol, aceituna}},
        {"PRENSA+VERDE", 1, 2, 1, {girasol}},
        // Comodines y blancos buscan sin fallar.
        {"%", 1, 0, 0, {girasol, aceituna, alReves, tornillo}},
        {"   ", 1, 0, 0, {}},
    };
    auto f = Abrir("ZZZ", 1, 0);   // la primera búsqueda no encuentra nada y calla
    EXPECT_FALSE(PantallaPrueba::Mostro(dialogos(), "No existen datos"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString("%1 campo %2 modo %3 sección %4").arg(c.texto).arg(c.campo).arg(c.modo).arg(c.seccion).toStdString());
        f->CmbData(0)->setCurrentIndex(c.seccion == 0 ? 0 : f->CmbData(0)->findData(c.seccion == 1 ? s1 : s2));
        Buscar(*f, c.texto, c.campo, c.modo);
        EXPECT_EQ(Claves(*f), c.claves);
        EXPECT_EQ(f->lbl(0)->text(), QString::number(c.claves.size()) + " Artículos Encontrados");
    }
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No existen datos"));
}

TEST_P(BuscadorArticulosPrueba, LaPrimeraBusquedaCallaYSinCondicionPregunta) {
    // Sin texto ni sección: la activación no busca nada y no dice nada.
    auto f = Abrir(QString(), 1, 1);
    EXPECT_EQ(f->Modelo().rowCount(), 0);
    EXPECT_TRUE(dialogos().Mostrados().empty());
    // Enter en el cuadro vacío pregunta; "No" no busca (y lo dice).
    Buscar(*f, QString(), 1, 1);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Busca todos los artículos...?"));
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No existen datos"));
    EXPECT_EQ(f->Modelo().rowCount(), 0);
    // "Sí": todos los que se pueden listar.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Buscar(*f, QString(), 1, 1);
    EXPECT_EQ(Claves(*f), (QList<qint64>{girasol, aceituna, alReves, tornillo}));

    // Abierto con un texto que encuentra: la primera que no encuentra calla, la siguiente lo dice.
    dialogos().Limpiar();
    auto g = Abrir("ACE", 1, 0);
    EXPECT_EQ(Claves(*g), (QList<qint64>{girasol, aceituna}));
    Buscar(*g, "NADA", 1, 0);
    EXPECT_TRUE(dialogos().Mostrados().empty());
    Buscar(*g, "NADA", 1, 0);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No existen datos"));
    // Sin filas: la lista y los cuadros quedan vacíos, las columnas quedan.
    EXPECT_EQ(g->Modelo().rowCount(), 0);
    EXPECT_GT(g->Modelo().columnCount(), 0);
    EXPECT_TRUE(g->Text(2)->text().isEmpty());
}

TEST_P(BuscadorArticulosPrueba, LasColumnasDeStockVanPorDepositoYLaMejoraEstaInstalada) {
    auto f = Abrir("ACEITE DE", 1, 0);
    ASSERT_EQ(Claves(*f), (QList<qint64>{girasol}));
    const auto& m = f->Modelo();
    // Los depósitos activos titulan sus columnas (también uno con apóstrofo); el de baja no está.
    const int central = m.ColumnaTitulada("CENTRAL");
    ASSERT_GE(central, 0);
    EXPECT_EQ(m.Texto(0, central), "10");
    EXPECT_EQ(m.Texto(0, m.ColumnaTitulada("D'ANGELO")), "4");
    EXPECT_EQ(m.ColumnaTitulada("CERRADO"), -1);
    EXPECT_EQ(f->ListArt()->header()->sectionSize(0), 0);   // la clave no se ve
    EXPECT_EQ(f->ListArt()->header()->sectionSize(m.ColumnaTitulada("COSTO")), 0);
    // La venta con IVA (21 %) y el formato de precios del usuario.
    EXPECT_EQ(m.Texto(0, m.ColumnaTitulada("VENTA")), "181.50");
    // Los datos de la fila.
    EXPECT_EQ(f->Text(4)->text(), "Observación: PRIMERA PRENSA");
    EXPECT_EQ(f->Text(3)->text(), "Sección: ALMACEN / Línea: ACEITES / Rubro: SIN RUBRO");
    EXPECT_EQ(f->Text(2)->text(), "Proveedor.: SIN PROVEEDOR / Marca:  / Modelo: ");
    EXPECT_TRUE(f->Text(1)->text().startsWith("Moneda: PESOS Cotización: $ 1 - Precio Modificado el.: "));
    // La mejora de la lista: enganchada a ListArt, con la imagen del encabezado.
    cSubclassListView* mejora = f->Mejora();
    ASSERT_NE(mejora, nullptr);
    EXPECT_EQ(mejora->Lista(), f->ListArt());
    EXPECT_FALSE(mejora->SkinPicture().isNull());
    EXPECT_EQ(mejora->TextNormalColor(), QColor(Qt::white));
    EXPECT_NE(mejora->CajaEdicion(), nullptr);
}

// Las columnas de la lista se titulan en palabras ("Código", "Nombre", "Sección", nunca el nombre del
// campo: "codigo", "nombre", "nommoneda") y cada una se ve al menos tan ancha como su título: el nombre
// de un depósito largo no se corta ("DEPOSI.").
// Cada columna se titula con el nombre de su campo (un depósito, con su nombre) y se ve entero:
// el título de un depósito largo no queda cortado ("DEPOSI.").
TEST_P(BuscadorArticulosPrueba, LasColumnasSeTitulanConSuCampoYSusTitulosSeVenEnteros) {
    crearDeposito(4, "DEPOSITO CENTRAL DE INSUMOS");
    auto f = Abrir("ACEITE DE", 1, 0);
    ASSERT_EQ(Claves(*f), (QList<qint64>{girasol}));
    const auto& m = f->Modelo();
    QStringList titulos;
    for (int c = 0; c < m.columnCount(); ++c) titulos << m.headerData(c, Qt::Horizontal).toString();
    for (const char* t : {"codigo", "nombre", "VENTA", "Seccion", "proveedor", "Observacion", "nommoneda", "DEPOSITO CENTRAL DE INSUMOS"})
        EXPECT_TRUE(titulos.contains(QString::fromUtf8(t))) << t << ": " << titulos.join('|').toStdString();
    EXPECT_GE(m.ColumnaTitulada("nommoneda"), 0);
    const QHeaderView* h = f->ListArt()->header();
    for (int c = 0; c < m.columnCount(); ++c) {
        if (h->sectionSize(c) == 0) continue;   // las que no se ven (la clave, el costo)
        EXPECT_GE(h->sectionSize(c), h->fontMetrics().horizontalAdvance(titulos[c])) << titulos[c].toStdString();
    }
}

TEST_P(BuscadorArticulosPrueba, UnaMonedaExtranjeraSeMultiplicaYSeMarca) {
    const qint64 dolares = crearSeccionEnMoneda("REPUESTOS", 2, 1000);
    const qint64 filtro = crearArticulo(ArticuloPrueba(500, "FILTRO IMPORTADO").seccion(dolares).columna("afipivaid", QVariant())
                                            .columna("prebase", 1).precio(1, 1, 2));
    EjecutarDirecto("UPDATE PreciosFac SET Fmodificado = ? WHERE ArticuloFacId = ?", {QDateTime(QDate(2026, 3, 1), QTime(0, 0)), filtro});
    auto f = Abrir("FILTRO", 1, 0);
    ASSERT_EQ(Claves(*f), (QList<qint64>{filtro}));
    const auto& m = f->Modelo();
    const int venta = m.ColumnaTitulada("VENTA");
    EXPECT_EQ(m.Texto(0, venta), "2000.00");
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(m.data(m.index(0, c), Qt::ForegroundRole).value<QColor>(), QColor(128, 0, 0)) << c;
        EXPECT_EQ(m.data(m.index(0, c), Qt::ToolTipRole).toString(), "Precio con cotización (ver observación)");
    }
    EXPECT_FALSE(m.data(m.index(0, 5), Qt::ToolTipRole).isValid());
    EXPECT_EQ(f->Text(1)->text(), "Moneda: MONEDA 2 Cotización: U$S 1000 - Precio Modificado el.: 01/03/2026 hace 9 días");
    EXPECT_EQ(f->Text(1)->palette().color(QPalette::Base), QColor(0, 64, 0));
    // Una cotización en 0 cuenta como 1.
    EjecutarDirecto("UPDATE monedas SET cotizacion = 0 WHERE monedaid = 2");
    Buscar(*f, "FILTRO", 1, 0);
    EXPECT_EQ(f->Modelo().Texto(0, venta), "2.00");
    // Sin IVA (opción 35 "N"): el precio de lista con el margen de quien abrió.
    fijarOpcionUsuario(35, "N");
    EjecutarDirecto("UPDATE monedas SET cotizacion = 1000 WHERE monedaid = 2");
    auto g = Abrir("FILTRO", 1, 0, {}, QString(), Importe(10));
    EXPECT_EQ(g->lbl(2)->text(), "% 10");
    EXPECT_EQ(g->Modelo().Texto(0, g->Modelo().ColumnaTitulada("preunitario")), "2200.00");
}

TEST_P(BuscadorArticulosPrueba, SinFormatoDelUsuarioLosPreciosVanConDosDecimalesYMiles) {
    fijarOpcionUsuario(30, "");
    EjecutarDirecto("UPDATE SubListas SET estado = 'A' WHERE ListaId = 1 AND SubListaId = 2");
    EjecutarDirecto("UPDATE PreciosFac SET PreUnitario = ? WHERE ArticuloFacId = ?",
                    {QVariant::fromValue(Importe(31050)), girasol});
    EjecutarDirecto("INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PreUnitario) VALUES (1, 2, ?, 1000)", {girasol});
    auto f = Abrir("ACEITE DE", 1, 0);
    ASSERT_EQ(Claves(*f), (QList<qint64>{girasol}));
    // 31,050 con el 21 % de IVA: 37,570.50 (y no 37570.5).
    EXPECT_EQ(f->Modelo().Texto(0, f->Modelo().ColumnaTitulada("VENTA")), "37,570.50");
    ASSERT_EQ(f->FG2()->Rows(), 2);
    EXPECT_EQ(f->FG2()->TextMatrix(0, 5), "$ 37,570.50");
    EXPECT_EQ(f->FG2()->TextMatrix(1, 5), "$ 1,210.00");
}

TEST_P(BuscadorArticulosPrueba, LaGrillaDePreciosSigueALasSublistasActivas) {
    auto f = Abrir("ACEITE DE", 1, 0);
    EXPECT_EQ(f->SubListasActivas(), 1);
    EXPECT_TRUE(f->FG2()->isHidden());
    EXPECT_EQ(f->Text(4)->width(), 12615 / 15);
    // Tres sublistas activas: tres renglones al lado de Text4, Text2 y Text3, con sus colores.
    EjecutarDirecto("UPDATE SubListas SET estado = 'A' WHERE ListaId IN (1, 2)");
    EjecutarDirecto("INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PreUnitario) VALUES (1, 2, ?, 160), (2, 1, ?, 140)",
                    {girasol, girasol});
    auto g = Abrir("ACEITE DE", 1, 0);
    EXPECT_EQ(g->SubListasActivas(), 3);
    Grilla* p = g->FG2();
    EXPECT_FALSE(p->isHidden());
    ASSERT_EQ(p->Rows(), 3);
    EXPECT_EQ(p->TextMatrix(0, 3), "GENERAL");
    EXPECT_EQ(p->TextMatrix(0, 4), "CONTADO");
    EXPECT_EQ(p->TextMatrix(0, 5), "$ 181.50");
    EXPECT_EQ(p->TextMatrix(2, 5), "$ 169.40");
    EXPECT_EQ(g->Text(4)->width(), 8060 / 15);
    EXPECT_EQ(g->Text(1)->width(), 12615 / 15);
    const int orden[] = {4, 2, 3};
    for (int fila = 0; fila < 3; ++fila)
        EXPECT_EQ(p->CellBackColor(fila, 5), g->Text(orden[fila])->palette().color(QPalette::Base)) << fila;
}

TEST_P(BuscadorArticulosPrueba, LaSeccionDelUsuarioFijaLaSeccionYElCostoPuedeIrEnLetras) {
    fijarOpcionUsuario(43, QString::number(s2));
    Opciones::Activar("OpcionCostoEnLetras");
    auto f = Abrir(QString(), 1, 1);
    EXPECT_FALSE(f->CmbData(0)->isEnabled());
    EXPECT_EQ(f->CmbData(0)->currentData().toLongLong(), s2);
    // Sin texto lista la sección entera al abrir.
    EXPECT_EQ(Claves(*f), (QList<qint64>{aceituna, tornillo}));
    const auto& m = f->Modelo();
    EXPECT_EQ(m.Texto(0, m.ColumnaTitulada("COSTO")), clsFacturador().CostoLetras(Importe(121)));
    Opciones::Apagar("OpcionCostoEnLetras");
}

TEST_P(BuscadorArticulosPrueba, ElFiltroDeQuienAbreVaLigadoYSuNombreSeMuestra) {
    auto f = Abrir("ACE", 1, 1, {{"seccionid", s2}}, "CONSERVAS");
    EXPECT_EQ(f->TxtFiltro()->text(), "CONSERVAS");
    EXPECT_EQ(f->TxtFiltro()->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(Claves(*f), (QList<qint64>{aceituna}));
    // Un nombre sin condición: sin filtros.
    auto g = Abrir("ACE", 1, 1, {}, "CONSERVAS");
    EXPECT_EQ(g->TxtFiltro()->text(), "SIN FILTROS");
    EXPECT_EQ(Claves(*g), (QList<qint64>{girasol, aceituna, alReves}));
    // Una columna que no es del artículo no entra al SQL: la búsqueda falla y el buscador queda.
    auto h = Abrir("ACE", 1, 1, {{"seccionid = 1 OR 1", 1}}, "MAL");
    EXPECT_EQ(h->Modelo().rowCount(), 0);
    EXPECT_TRUE(h->isVisible());
}

TEST_P(BuscadorArticulosPrueba, LaMarcaSumaLosCodigosDeReemplazo) {
    const qint64 viejo = crearArticulo(ArticuloPrueba(200, "LLAVE 17 USE LC-17N").columna("codpro", "LC-17").precio(1, 1, 10));
    const qint64 nuevo = crearArticulo(ArticuloPrueba(201, "LLAVE CROMADA").columna("codpro", "LC-17N").precio(1, 1, 12));
    auto f = Abrir(QString(), 1, 1);
    Buscar(*f, "LLAVE 17", 1, 1);
    EXPECT_EQ(Claves(*f), (QList<qint64>{viejo}));
    f->txtDiscont()->setText("USE");
    Buscar(*f, "LLAVE 17", 1, 1);
    EXPECT_EQ(Claves(*f), (QList<qint64>{viejo, nuevo}));
    // En minúsculas la marca no coincide con el nombre en mayúsculas.
    f->txtDiscont()->setText("use");
    Buscar(*f, "LLAVE 17", 1, 1);
    EXPECT_EQ(Claves(*f), (QList<qint64>{viejo}));
    // Con la sección elegida la condición y el reemplazo quedan juntos: (texto y sección) o reemplazo.
    f->txtDiscont()->setText("USE");
    f->CmbData(0)->setCurrentIndex(f->CmbData(0)->findData(s1));
    EjecutarDirecto("UPDATE ArticulosFac SET seccionid = ? WHERE ArticuloFacId = ?", {s1, viejo});
    Buscar(*f, "LLAVE+17", 1, 1);
    EXPECT_EQ(Claves(*f), (QList<qint64>{viejo, nuevo}));
}

TEST_P(BuscadorArticulosPrueba, FindNewDevuelveLaClaveAceptadaOCero) {
    clsArticulosFac art;
    // "Aceptar" con una fila.
    PantallaPrueba::AlAbrir<FrmFindArticulos>([](FrmFindArticulos& f) {
        f.ListArt()->setCurrentIndex(f.Modelo().index(1, 0));
        f.Cmd(0)->click();
    });
    EXPECT_EQ(art.FindNew("ACE", true, false, 0, 1, 1), aceituna);
    // "Cancelar", Esc en el cuadro del texto y cerrar la ventana: 0.
    PantallaPrueba::AlAbrir<FrmFindArticulos>([](FrmFindArticulos& f) { f.Cmd(1)->click(); });
    EXPECT_EQ(art.FindNew("ACE", true, false, 0, 1, 1), 0);
    PantallaPrueba::AlAbrir<FrmFindArticulos>([](FrmFindArticulos& f) { QTest::keyClick(f.txtFInd(), Qt::Key_Escape); });
    EXPECT_EQ(art.FindNew("ACE", true, false, 0, 1, 1), 0);
    PantallaPrueba::AlAbrir<FrmFindArticulos>([](FrmFindArticulos& f) { f.close(); });
    EXPECT_EQ(art.FindNew("ACE", true, false, 0, 1, 1), 0);
    // Enter en la lista acepta; sin fila elegida, "Debe seleccionar un Artículo" y queda abierto.
    PantallaPrueba::AlAbrir<FrmFindArticulos>([](FrmFindArticulos& f) {
        f.ListArt()->selectionModel()->clearSelection();
        f.Cmd(0)->click();
        EXPECT_TRUE(f.isVisible());
        f.ListArt()->setCurrentIndex(f.Modelo().index(0, 0));
        QTest::keyClick(f.ListArt(), Qt::Key_Return);
    });
    EXPECT_EQ(art.FindNew("ACE", true, false, 0, 1, 1), girasol);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Debe seleccionar un Artículo"));
    // F1 a F3 eligen el campo sin dejar el cuadro.
    PantallaPrueba::AlAbrir<FrmFindArticulos>([](FrmFindArticulos& f) {
        QTest::keyClick(f.txtFInd(), Qt::Key_F3);
        EXPECT_TRUE(f.Opt(0)->isChecked());
        QTest::keyClick(f.txtFInd(), Qt::Key_F2);
        EXPECT_TRUE(f.Opt(5)->isChecked());
        QTest::keyClick(f.txtFInd(), Qt::Key_F1);
        EXPECT_TRUE(f.Opt(1)->isChecked());
        f.Cmd(1)->click();
    });
    art.FindNew(QString(), false, false, 1, 1, 1);
}

TEST_P(BuscadorArticulosPrueba, LasOfertasVigentesSeEligenComoOferta) {
    Opciones::Activar("OpcionOfertasBusqueda");
    EjecutarDirecto("INSERT INTO Ofertas (OfertaId, FECHAINI, FECHAFIN, estado) VALUES (1, ?, ?, 'A'), (2, ?, ?, 'B')",
                    {QDateTime(QDate(2026, 3, 1), QTime(0, 0)), QDateTime(QDate(2026, 3, 31), QTime(0, 0)),
                     QDateTime(QDate(2026, 3, 1), QTime(0, 0)), QDateTime(QDate(2026, 3, 31), QTime(0, 0))});
    EjecutarDirecto("INSERT INTO OfertasDetalle (OfertaId, articuloid, precio) VALUES (1, ?, 120), (2, ?, 50)", {girasol, aceituna});
    clsArticulosFac art;
    // Por código interno: la oferta lleva "OFERTA!!-" delante; elegirla enciende la marca.
    PantallaPrueba::AlAbrir<FrmFindArticulos>([](FrmFindArticulos& f) {
        ASSERT_EQ(f.Modelo().rowCount(), 4);   // 100, 101, 102 y la oferta vigente (la anulada no)
        int oferta = -1;
        for (int r = 0; r < 4; ++r)
            if (f.Modelo().Texto(r, 2).startsWith("OFERTA!!-")) oferta = r;
        ASSERT_GE(oferta, 0);
        f.ListArt()->setCurrentIndex(f.Modelo().index(oferta, 0));
        f.Cmd(0)->click();
    });
    EXPECT_EQ(art.FindNew("10", false, false, 0, 1, 1), girasol);
    EXPECT_TRUE(Globales::blnOfertaElegida);
    // Por nombre la oferta va sin prefijo: elegirla apaga la marca.
    PantallaPrueba::AlAbrir<FrmFindArticulos>([](FrmFindArticulos& f) {
        f.ListArt()->setCurrentIndex(f.Modelo().index(0, 0));
        f.Cmd(0)->click();
    });
    EXPECT_EQ(art.FindNew("ACEITE DE", true, false, 0, 1, 1), girasol);
    EXPECT_FALSE(Globales::blnOfertaElegida);
    Opciones::Apagar("OpcionOfertasBusqueda");
}

TEST_P(BuscadorArticulosPrueba, ElBuscadorDeProveedoresBuscaEnLaListaUnoConSusColumnas) {
    clsArticulosFac art;
    PantallaPrueba::AlAbrir<FrmFindArticulosP>([&](FrmFindArticulosP& f) {
        EXPECT_EQ(f.windowTitle(), "Buscador de Artículos de Proveedores");
        EXPECT_EQ(Claves(f), (QList<qint64>{alReves, tornillo, aceituna, girasol}));   // por el código del proveedor
        // "No lo Encuetro": la columna, la observación y el código del proveedor.
        Buscar(f, "PRENSA+A22", 1, 2);
        EXPECT_EQ(Claves(f), (QList<qint64>{girasol, aceituna}));
        const auto& m = f.Modelo();
        EXPECT_EQ(m.Texto(0, m.ColumnaTitulada("COSTO")), "121");   // como se leyó, visible
        EXPECT_GT(f.ListArt()->header()->sectionSize(m.ColumnaTitulada("COSTO")), 0);
        EXPECT_TRUE(f.Text(2)->text().isEmpty());   // los datos se ven al elegir
        f.ListArt()->setCurrentIndex(m.index(1, 0));
        EXPECT_EQ(f.Text(1)->text(), "Moneda: PESOS Cotización: $ 1 - Observ.: ");
        f.Cmd(0)->click();
    });
    EXPECT_EQ(art.FindNewP("2", false, true, 1), aceituna);
}

ERP_INSTANCIAR_MOTORES(BuscadorArticulosPrueba);

} // namespace

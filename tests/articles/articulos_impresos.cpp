// El texto de cada impreso de los artículos (análisis de costos y listados de precios y de stock),
// exportado a "TXT" y comparado con su texto esperado en tests/articles/esperados/.
#include "articulos_prueba.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"
#include "articles/FrmCombo.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "platform/Grilla.h"
#include "PantallaPrueba.h"
#include "invoicing/clsFacturador.h"
#include "reports/FrmVistaPrevia.h"
#include "reports/GrabadorReportes.h"
#include "reports/PaginasReporte.h"
#include "reports/VisorPaginas.h"
#include "reports/frmReportesExportar.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace basConexiones;

namespace {

class ImpresosArticulos : public PruebaArticulos {
protected:
    void SetUp() override {
        PruebaArticulos::SetUp();
        Entorno::SetReloj([] { return QDateTime(QDate(2026, 12, 14), QTime(10, 30)); });
        crearDeposito(1, "CENTRAL");
        crearDeposito(2, "NORTE");
        EjecutarDirecto("INSERT INTO Unidades (UnidadId, Nombre) VALUES (7, 'UN')");
        const QVariant un = 7;
        alfa = crearArticulo(ArticuloPrueba(1, "ALFA").columna("afipivaid", 3).columna("estado", "A").columna("prebase", 80)
                                 .columna("unidadid", un).columna("CodBarra", "7790001").precio(1, 1, 100).precio(1, 2, 110));
        beta = crearArticulo(ArticuloPrueba(2, "BETA").columna("afipivaid", 2).columna("estado", "A").columna("prebase", 40)
                                 .columna("unidadid", un).columna("CodBarra", "7790002").precio(1, 1, 50).precio(1, 2, 55));
        crearStock(alfa, 1, 3);
        crearStock(alfa, 2, 2);
        crearStock(beta, 1, 7);
    }
    void TearDown() override {
        Entorno::SetReloj({});
        Opciones::Limpiar();
        PruebaArticulos::TearDown();
    }
    /// El texto exportado ("TXT", fuera del grabador) del único reporte que pide `accion`.
    QStringList exportado(int numero, const std::function<void()>& accion) {
        Recordset filas;
        std::vector<std::pair<QString, QVariant>> campos;
        {
            GrabadorReportes::Guardia g;
            accion();
            if (g->Pedidos.size() != 1u) {
                ADD_FAILURE() << "pedidos: " << g->Pedidos.size();
                return {};
            }
            EXPECT_EQ(g->Pedidos[0].Numero, numero);
            filas = g->Pedidos[0].Filas;
            campos = g->Pedidos[0].Valores;
        }
        return ExportadoTxt(carpeta(), numero, filas, campos);
    }
    static QStringList esperado(int numero) {
        return PruebaReportes::TextoEsperado(QStringLiteral("tests/articles/esperados/%1.txt").arg(numero));
    }
    qint64 alfa = 0, beta = 0;
};

TEST_P(ImpresosArticulos, ListasDePrecios) {
    EncabezadoListado e;
    e.Titulo = "LISTA DE PRECIOS";
    e.SecLinRub = "Sección: todas";
    FiltroListados f;
    f.lista = 1;
    f.sublista = 1;
    EXPECT_EQ(exportado(515, [&] { clsArticulosFac().Imprimir_Articulos(f, e); }), esperado(515));
    e.rpt = 3;
    e.Hoja = 2;
    e.TPrecInic = 150;
    e.TStkInic = 12;
    e.TValTotal = 520;
    EXPECT_EQ(exportado(521, [&] { clsArticulosFac().Imprimir_List_Stock(FiltroListados(), e); }), esperado(521));
    // Cuatro columnas: la lista 1, sublista 1 de la sección y las líneas de la instalación.
    EjecutarDirecto("UPDATE ArticulosFac SET seccionid = 1, lineaartid = 14");
    Opciones::Activar("OpcionListaColumnas");
    e.rpt = 0;
    dialogos().ResponderEntrada("2");
    EXPECT_EQ(exportado(421, [&] { clsArticulosFac().Imprimir_Articulos(FiltroListados(), e); }), esperado(421));
}

TEST_P(ImpresosArticulos, ListasDeStock) {
    EncabezadoListado e;
    e.Titulo = "STOCK";
    for (const auto& [respuesta, numero] : {std::pair{Dialogos::RespNo, 518}, std::pair{Dialogos::RespSi, 523}}) {
        dialogos().ResponderMensaje(respuesta);
        EXPECT_EQ(exportado(numero, [&] { clsArticulosFac().Imprimir_List_Stock(FiltroListados(), e); }), esperado(numero)) << numero;
    }
    EXPECT_EQ(exportado(584, [] { clsArticulosFac().Imprimir_Stock_Depositos(); }), esperado(584));
}

// La planilla por depósito con siete depósitos: los seis primeros en la primera banda, el séptimo y
// el total en la segunda, con sus títulos; cada artículo en las dos.
TEST_P(ImpresosArticulos, PlanillaPorDepositoConTodosLosDepositosYElTotal) {
    const char* nombres[] = {"SUR", "ESTE", "OESTE", "PUERTO", "PLANTA"};
    for (int d = 3; d <= 7; ++d) crearDeposito(d, nombres[d - 3]);
    crearStock(alfa, 7, 4);
    crearStock(beta, 5, 1);
    EXPECT_EQ(exportado(584, [] { clsArticulosFac().Imprimir_Stock_Depositos(); }),
              PruebaReportes::TextoEsperado(QStringLiteral("tests/articles/esperados/584_siete_depositos.txt")));
}

// La lista cruzada (OpcionListaCruzada) en su diseño: la columna de precio de cada sublista con
// precios, de a cinco por banda (seis de las siete sublistas: dos bandas); el precio que falta, en
// blanco.
TEST_P(ImpresosArticulos, ListaCruzadaConElPrecioDeCadaSublista) {
    crearSubLista(2, 2, "MAYORISTA 30 DIAS");
    crearSubLista(2, 3, "MAYORISTA 60 DIAS");
    crearSubLista(2, 4, "DISTRIBUIDOR");
    crearSubLista(2, 5, "EXPORTACION");
    EjecutarDirecto("INSERT INTO PreciosFac (ArticuloFacId, ListaId, SubListaId, PreUnitario) VALUES (?, 2, 4, 90), (?, 2, 5, 45), (?, 2, 2, 70), (?, 2, 3, 35)",
                    {alfa, beta, alfa, beta});
    Opciones::Activar("OpcionListaCruzada");
    EncabezadoListado e;
    e.Titulo = "LISTA DE PRECIOS";
    e.SecLinRub = "Sección: todas";
    EXPECT_EQ(exportado(5150, [&] { clsArticulosFac().Imprimir_Articulos(FiltroListados(), e); }), esperado(5150));
    // Con el total de la hoja (rpt 3) también: el 521 no tiene las columnas de precio.
    e.rpt = 3;
    GrabadorReportes::Guardia g;
    clsArticulosFac().Imprimir_Articulos(FiltroListados(), e);
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 5150);
}

TEST_P(ImpresosArticulos, ContadoYCuentaCorrienteYMovimientos) {
    while (ValorConsulta("SELECT COALESCE(MAX(SeccionId), 0) FROM Seccion").toLongLong() < 4)
        EjecutarDirecto("INSERT INTO Seccion (Nombre, Codigo, Estado, borrado) VALUES ('SECCION', 4, 'A', 0)");
    EjecutarDirecto("UPDATE ArticulosFac SET seccionid = 4");
    EjecutarDirecto("INSERT INTO bonifmax (listaid, articulofacid, bonifmax) VALUES (1, ?, 5)", {alfa});
    dialogos().ResponderMensaje(Dialogos::RespNo);
    EXPECT_EQ(exportado(439, [] { clsArticulosFac().Imprimir_Listas_Quintara(1, "GENERAL", 0, true); }), esperado(439));
    // Un solo movimiento: su debe es el saldo y el haber es 0.
    Recordset m = Recordset::Nuevo();
    for (const char* c : {"detalle", "debe", "haber"}) {
        InfoCampo i;
        i.Name = QString::fromLatin1(c);
        m.AgregarCampo(i);
    }
    m.AddNew();
    m.Fields(0) = "INICIAL";
    m.Fields(1) = 12;
    m.Fields(2) = 3;
    GrabadorReportes::Guardia g;
    clsArticulosFac().Imprimir_Stock(m);
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(Importe::Desde(*g->Pedidos[0].Valor("debe")), Importe(12));
    EXPECT_EQ(Importe::Desde(*g->Pedidos[0].Valor("haber")), Importe());
    EXPECT_EQ(Importe::Desde(*g->Pedidos[0].Valor("saldo")), Importe(12));
}

TEST_P(ImpresosArticulos, AnalisisDeCostos) {
    const qint64 porton = crearArticulo(ArticuloPrueba(9, "PORTON").columna("afipivaid", 3).precio(1, 1, 0));
    FrmCombo w;
    w.ElegirArticulo(porton);
    w.NuevaVersion();
    for (qint64 c : {alfa, beta}) {
        dialogos().ResponderMensaje(Dialogos::RespSi);
        w.AgregarComponente(c);
    }
    w.Fg1()->SetTextMatrix(1, 4, "2");
    w.DespuesDeEditar(1, 4);
    w.Fg1()->SetTextMatrix(2, 4, "1");
    w.DespuesDeEditar(2, 4);
    const char* valores[] = {"10", "5", "10", "20", "10", "0", "10", "20"};
    for (int k = 0; k < FrmCombo::CantidadCasillas; ++k) {
        w.Dbl(FrmCombo::Casilla(k))->setText(valores[k]);
        w.DejarCasilla(FrmCombo::Casilla(k));
    }
    EXPECT_EQ(exportado(5950, [&] { w.Command(3)->click(); }), esperado(5950));
}

ERP_INSTANCIAR_MOTORES(ImpresosArticulos);

using Reportes::DocumentoPaginas;
using Reportes::Elemento;

// Las páginas que muestra la vista previa que abre `imprimir`.
DocumentoPaginas PaginasDeLaVista(const std::function<void()>& imprimir) {
    DocumentoPaginas doc;
    bool vista = false;
    PantallaPrueba::AlAbrir<FrmVistaPrevia>([&](FrmVistaPrevia& v) {
        doc = *v.Visor()->Documento();
        vista = true;
        v.reject();
    });
    imprimir();
    EXPECT_TRUE(vista);
    return doc;
}

// Los textos de la hoja que se dibujan uno sobre otro ("texto A / texto B"): el lugar que ocupa cada
// uno a lo ancho (con la letra con que se dibuja y su alineación) y su renglón.
QStringList Encimados(const DocumentoPaginas& d) {
    QStringList r;
    for (const auto& p : d.paginas) {
        struct Ocupa {
            const Elemento* e;
            double x0, x1;
        };
        std::vector<Ocupa> textos;
        for (const Elemento& e : p.elementos) {
            if (e.tipo != Elemento::Texto || e.texto.trimmed().isEmpty()) continue;
            const double ancho =
                std::min<double>(e.rect.width(), Reportes::AnchoTexto(e.texto, Reportes::TrazoTexto(e).tamano, e.negrita, e.fuente));
            const double x0 = e.alineacion == 1 ? e.rect.right() - ancho : e.alineacion == 2 ? e.rect.center().x() - ancho / 2 : e.rect.left();
            textos.push_back({&e, x0, x0 + ancho});
        }
        for (size_t i = 0; i < textos.size(); ++i)
            for (size_t j = i + 1; j < textos.size(); ++j) {
                const Ocupa &a = textos[i], &b = textos[j];
                const int alto = std::min(a.e->rect.bottom(), b.e->rect.bottom()) - std::max(a.e->rect.top(), b.e->rect.top());
                if (alto > 40 && std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > 10) r << a.e->texto + QStringLiteral(" / ") + b.e->texto;
            }
    }
    return r;
}

// El texto que sigue a un rótulo en su renglón de la primera hoja ("Hoja:" -> "1"), vacío si no hay.
QString DespuesDe(const DocumentoPaginas& d, const QString& rotulo) {
    if (d.paginas.empty()) return QString();
    for (const auto& linea : d.paginas.front().Lineas())
        for (size_t i = 0; i + 1 < linea.size(); ++i)
            if (linea[i]->texto.trimmed() == rotulo) return linea[i + 1]->texto.trimmed();
    return QString();
}

class ImpresosQueDicenAlgo : public ImpresosArticulos {};

// Lo impreso no se tapa ni deja lugares que no dicen nada: en los pendientes (514 y 535) el precio
// ("Precio Fijado") va sobre su columna y no encima de "Hasta:", y la hoja dice su número aunque no se
// pida; en las salidas de stock (415 y 414) el depósito no tapa los títulos de las columnas; el stock valorizado (523) da 0.00 al artículo sin precio como a los demás y la unidad de cada
// uno; ninguna página tiene dos textos encimados. La ayuda del diálogo de exportación dice lo que el
// diálogo hace.
TEST_P(ImpresosQueDicenAlgo, LosImpresosNoSeTapanYCadaLugarDiceAlgo) {
    crearArticulo(ArticuloPrueba(3, "GAMA SIN PRECIO").columna("estado", "A").columna("unidadid", 7).columna("prebase", QVariant()));
    const QString pendientes = QStringLiteral(
        "SELECT '2026-03-10' AS fecemi, 'RE' AS tipooo, 1 AS sucurs, 15 AS numero, 'GOMEZ JUAN' AS cliente, 1 AS codigo, "
        "'ALFA' AS articulo, 3 AS cantidad, 2 AS pendiente, 200 AS importe");
    const QString salidas = QStringLiteral(
        "SELECT '2026-03-10' AS fecemi, 'RS' AS tipooo, 'R' AS letraa, 1 AS sucurs, 15 AS numero, 'GOMEZ JUAN' AS cliente, 1 AS codigo, "
        "'ALFA' AS articulo, 3 AS cantidad");
    const struct {
        const char* nombre;
        std::function<void()> imprimir;
        std::vector<std::pair<QString, QString>> despues;   // el texto que sigue a cada rótulo
        QStringList contiene;                              // textos que la hoja muestra
    } casos[] = {
        {"pendientes de venta", [&] { clsFacturador().Imprimir_Pendiendientes(pendientes, "01/03/2026", "31/03/2026", 1, false); },
         {{"Hoja:", "1"}, {"Hasta:", "31/03/2026"}},
         {"Precio Fijado", "Remito N°"}},
        {"pendientes de compra", [&] { clsFacturador().Imprimir_Pendiendientes(pendientes, "01/03/2026", "31/03/2026", 6, true); },
         {{"Hoja:", "1"}, {"Hasta:", "31/03/2026"}},
         {"Precio Actual", "O. Compra N°"}},
        // Las salidas de stock, renglón por renglón (415) y por artículo (414): el depósito va en su
        // renglón, no encima de los títulos de las columnas.
        {"salidas de stock",
         [&] {
             clsFacturador().Imprimir_Salidas(basLibros::Sql(salidas), "01/03/2026", "31/03/2026", false, "GOMEZ JUAN", "CENTRAL");
         },
         {{"Hasta:", "31/03/2026"}},
         {"Depósito: CENTRAL", "Cliente: GOMEZ JUAN", "Número", "Cliente"}},
        {"salidas de stock por artículo",
         [&] {
             clsFacturador().Imprimir_Salidas(basLibros::Sql(salidas), "01/03/2026", "31/03/2026", true, "GOMEZ JUAN", "CENTRAL");
         },
         {{"Hasta:", "31/03/2026"}},
         {"Depósito: CENTRAL", "Cliente: GOMEZ JUAN", "Artículo"}},
        {"stock valorizado",
         [&] {
             dialogos().ResponderMensaje(Dialogos::RespSi);
             EncabezadoListado e;
             e.DesHasC = QStringLiteral("Códigos: el primero al último");
             clsArticulosFac().Imprimir_List_Stock(FiltroListados(), e);
         },
         {{"GAMA SIN PRECIO", "UN"}},
         {"Códigos: el primero al último"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const DocumentoPaginas d = PaginasDeLaVista(c.imprimir);
        ASSERT_GE(d.Cantidad(), 1);
        EXPECT_EQ(Encimados(d), QStringList());
        for (const auto& [rotulo, valor] : c.despues) EXPECT_EQ(DespuesDe(d, rotulo), valor) << rotulo.toStdString();
        const QString texto = d.TextoPagina(0);
        for (const QString& t : c.contiene) EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
    }
    // El artículo sin precio: 0.00 de precio y de valor, como los demás.
    const DocumentoPaginas stock = PaginasDeLaVista([&] {
        dialogos().ResponderMensaje(Dialogos::RespSi);
        clsArticulosFac().Imprimir_List_Stock(FiltroListados(), EncabezadoListado());
    });
    bool gama = false;
    for (const auto& l : stock.paginas.front().Lineas()) {
        QStringList t;
        for (const Elemento* e : l) t << e->texto;
        if (!t.contains(QStringLiteral("GAMA SIN PRECIO"))) continue;
        gama = true;
        EXPECT_EQ(t, (QStringList{"3", "GAMA SIN PRECIO", "UN", "0.00", "0.00", "0.00"}));
    }
    EXPECT_TRUE(gama);

    frmReportesExportar exportar;
    EXPECT_EQ(exportar.lblDesc->text(), QStringLiteral("Elija el formato arriba: sus opciones y el archivo aparecen a la derecha."));
}

ERP_INSTANCIAR_MOTORES(ImpresosQueDicenAlgo);

} // namespace

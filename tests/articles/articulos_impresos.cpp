// El texto de cada impreso de los artículos (análisis de costos y listados de precios y de stock),
// exportado a "TXT" y comparado con su texto esperado en tests/articles/esperados/.
#include "articulos_prueba.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"
#include "articles/FrmCombo.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "platform/Grilla.h"
#include "reports/GrabadorReportes.h"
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

} // namespace

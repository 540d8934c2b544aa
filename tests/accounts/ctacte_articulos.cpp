// El resumen de lo abierto con los artículos de los remitos (188): un remito de las dos bases en una
// fila con sus tres renglones de artículos, la referencia a un remito escrita en el detalle, lo abierto
// de la compañera con los renglones de su factura, las cobranzas de un día de las dos bases en una
// fila, la lista de una categoría, el aviso sin datos (y el silencio de la lista de saldos) y el texto
// exportado del diseño comparado con el esperado escrito a mano.
#include "ctacte_prueba.h"
#include "reports/clsReportServer.h"
#include <QDir>
#include <QFile>

using PantallaPrueba::Mostro;

namespace {

const QString CompaneraArticulos = QStringLiteral("durirodoriruv");

class ArticulosCtaCte : public PruebaCtaCte {
protected:
    void SetUp() override {
        PruebaCtaCte::SetUp();
        basConexiones::RegistrarBase(CompaneraArticulos, "empresa");
        socios = crearCategoria("SOCIOS");
        const ClientePrueba p = ClientePrueba("PEREZ JUAN").nro(15).cuit("20-12345678-6").columna("Calle", "SAN MARTIN").columna("Nro", 120)
                                    .columna("Localidad", "RAFAELA").columna("IngBrutosNro", "901-1").categoria(socios);
        perez = crearCliente(p);
        // La misma parte en la compañera, con el mismo id (las dos bases guardan las mismas partes).
        ASSERT_EQ(crearCliente(ClientePrueba(p).en(CompaneraArticulos)), perez);
        crearFila("TiposComprobantes", "TipoComprobanteId", {{"TipoComprobanteId", 99}, {"Nombre", "REMITO"}});
        for (const auto& [id, nombre] : std::vector<std::pair<int, const char*>>{{5, "FACTURA"}, {99, "REMITO"}})
            crearFila("TiposComprobantes", "TipoComprobanteId", {{"TipoComprobanteId", id}, {"Nombre", nombre}}, CompaneraArticulos);
        for (const auto& [codigo, nombre] : std::vector<std::pair<int, const char*>>{{501, "SEMILLA SOJA"}, {502, "FERTILIZANTE"}, {503, "HERBICIDA"}})
            crearFila("ArticulosFac", "ArticuloFacId", {{"Codigo", codigo}, {"Nombre", nombre}});
        crearFila("ArticulosFac", "ArticuloFacId", {{"Codigo", 601}, {"Nombre", "SOJA"}}, CompaneraArticulos);
    }
    /// Un renglón de DetFac de la parte (RS en la empresa, FC en la compañera).
    void Renglon(const QString& base, const char* tipo, int prefijo, int numero, int sub, int articulo, const char* cantidad, const char* kilos,
                 const QVariant& marca2, const char* precio, const char* gravado = "0") {
        crearFila("DetFac", "subnum_d",
                  {{"tipooo_d", tipo}, {"letraa_d", "X"}, {"sucurs_d", prefijo}, {"numero_d", numero}, {"subnum_d", sub}, {"codart_d", articulo},
                   {"codcli_d", perez}, {"cantid_d", QVariant::fromValue(Importe::DesdeTexto(cantidad))},
                   {"marca1_d", QVariant::fromValue(Importe::DesdeTexto(kilos))}, {"marca2_d", marca2},
                   {"precde_d", QVariant::fromValue(Importe::DesdeTexto(precio))}, {"tgravad_d", QVariant::fromValue(Importe::DesdeTexto(gravado))}},
                  base);
    }
    /// Lo de marzo: un remito de las dos bases con tres renglones, una factura que nombra otro
    /// remito (cancelado en la compañera), un "Recibo", lo abierto de la compañera con su factura y
    /// las cobranzas.
    void Marzo() {
        const QString e;
        fila(perez, "05/03/2024").tipo(99).numero("", 1, 123).debe(1000);
        Renglon(e, "RS", 1, 123, 1, 501, "10", "100", QVariant::fromValue(Importe(2)), "10");
        Renglon(e, "RS", 1, 123, 2, 502, "5", "50", QVariant(), "20");
        Renglon(e, "RS", 1, 123, 3, 503, "1", "0", QVariant::fromValue(Importe::DesdeTexto("1.5")), "0.125");
        fila(perez, "05/03/2024", &remitoW, CompaneraArticulos).tipo(99).numero("", 1, 123).debe(400).saldo(150);
        fila(perez, "06/03/2024", nullptr, CompaneraArticulos).tipo(99).numero("", 1, 123).debe(9).cancelado();   // no es el abierto
        fila(perez, "07/03/2024").tipo(5).numero("", 1, 50).debe(300).detalle("FACTURA (RS 1 124)");
        fila(perez, "02/03/2024", &remito124, CompaneraArticulos).tipo(99).numero("", 1, 124).debe(200).cancelado();
        Renglon(e, "RS", 1, 124, 1, 502, "2", "20", QVariant(), "20");
        fila(perez, "08/03/2024").tipo(5).numero("", 1, 51).debe(10).detalle("Recibo");
        fila(perez, "06/03/2024", nullptr, CompaneraArticulos).tipo(5).numero("A", 1, 555).debe(700);
        Renglon(CompaneraArticulos, "FC", 1, 555, 1, 601, "2", "1000", QVariant(), "5000", "5000");
        Renglon(CompaneraArticulos, "FC", 1, 555, 2, 601, "1", "0", QVariant(), "7", "100");
        // Cobranzas (canceladas: solo cuentan como cobranzas): dos el 10 en las dos bases, una el 15.
        fila(perez, "10/03/2024").tipo(2).haber(100).cancelado();
        fila(perez, "10/03/2024", nullptr, CompaneraArticulos).tipo(2).haber(50).cancelado();
        fila(perez, "15/03/2024").tipo(2).haber(30).cancelado();
    }
    static QStringList Columnas188() {
        return {"Fecha", "Detalle", "Nro", "Importe:N", "Importew:N", "Pagos:N", "Saldo:N", "ctacteid", "codigo", "articulo", "cantidad:N", "kilos:N",
                "precio:N", "preciow:N", "preciot:N", "TOTLIN:N", "Detalle1", "COBRANZA:N"};
    }
    qint64 perez = 0, socios = 0, remitoW = 0, remito124 = 0;
};

TEST_P(ArticulosCtaCte, ElRemitoDeLasDosBasesVaEnUnaFilaConSusArticulosYLasCobranzasDeUnDiaSeSuman) {
    Marzo();
    clsCtaCte cc;
    Recordset rs = cc.FilasResumenAplicacionArticulos(D, H, perez, false, 0);
    EXPECT_EQ(Columnas(rs), Minusculas({"Fecha", "Detalle", "Nro", "Importe", "Importew", "Pagos", "Saldo", "Nroctacte", "Cliente", "calle", "NroCalle",
                                        "localidad", "cuit", "ingbrutosnro", "ctacteid", "codigo", "articulo", "cantidad", "kilos", "precio",
                                        "preciow", "preciot", "TOTLIN", "Detalle1", "COBRANZA"}));
    const QString w = QString::number(remitoW), r124 = QString::number(remito124);
    EXPECT_EQ(Filas(rs, Columnas188()),
              (QStringList{
                  // El remito: los renglones segundo y tercero (sin importes) van antes que la fila del remito.
                  "05/03/2024|REMITO|1-123||||||502|FERTILIZANTE|5.00|50.00|24.20|0.00|24.20|1210.00||",
                  "05/03/2024|REMITO|1-123||||||503|HERBICIDA|1.00|0.00|0.15|1.50|1.65|0.00||",
                  "05/03/2024|REMITO|1-123|1000.00|400.00|250.00|1150.00|" + w + "|501|SEMILLA SOJA|10.00|100.00|12.10|2.00|14.10|1410.00||",
                  // Lo abierto de la compañera, con los renglones de su factura.
                  "06/03/2024|FACTURA|A1-555||||||601|SOJA|1.00|0.00|0.00|7.00|7.00|0.00||",
                  "06/03/2024|FACTURA|A1-555|0.00|700.00|0.00|700.00||601|SOJA|2.00|1000.00|0.00|5.00|5.00|5000.00||",
                  // La referencia del detalle: el remito cancelado de la compañera suma a lo pagado.
                  "07/03/2024|FACTURA (RS 1 124)|1-50|300.00|200.00|200.00|300.00|" + r124 + "|502|FERTILIZANTE|2.00|20.00|24.20|0.00|24.20|484.00||",
                  "08/03/2024|Recibo|1-51|10.00||0.00|10.00|||||||||||",
                  "10/03/2024||||||||||||||||COBRANZA|150.00",
                  "15/03/2024||||||||||||||||COBRANZA|30.00"}));
    // Los datos de la parte en todas las filas.
    EXPECT_EQ(Filas(rs, {"Nroctacte", "Cliente", "calle", "NroCalle", "localidad", "cuit", "ingbrutosnro"}).removeDuplicates(), 8);
    rs.MoveFirst();
    EXPECT_EQ(Filas(rs, {"Nroctacte", "Cliente", "calle", "NroCalle", "localidad", "cuit", "ingbrutosnro"}).constFirst(),
              "15|PEREZ JUAN|SAN MARTIN|120|RAFAELA|20-12345678-6|901-1");
}

TEST_P(ArticulosCtaCte, ConLoCanceladoDesdeElComienzoYPorCategoria) {
    Marzo();
    fila(perez, "02/03/2024").tipo(5).numero("", 1, 60).debe(80).cancelado();   // cancelado del período
    fila(perez, "20/02/2024").tipo(5).numero("", 1, 61).debe(90).cancelado();   // cancelado de antes
    clsCtaCte cc;
    auto numeros = [](Recordset rs) {
        QStringList l = FilasTexto(rs, {"Nro"});
        l.removeDuplicates();
        return l;
    };
    EXPECT_FALSE(numeros(cc.FilasResumenAplicacionArticulos(D, H, perez, false, 0)).contains("1-60"));
    const QStringList conCancelados = numeros(cc.FilasResumenAplicacionArticulos(D, H, perez, true, 0));
    EXPECT_TRUE(conCancelados.contains("1-60"));
    EXPECT_FALSE(conCancelados.contains("1-61"));
    // Todas las partes de la categoría (en las dos bases).
    EXPECT_EQ(cc.FilasResumenAplicacionArticulos(D, H, 0, false, int(socios)).RecordCount(), 9);
    EXPECT_EQ(cc.FilasResumenAplicacionArticulos(D, H, 0, false, int(socios) + 1).RecordCount(), 0);
}

TEST_P(ArticulosCtaCte, SinFilasAvisaSalvoEnLaListaDeSaldosYConFilasMuestraEl188) {
    clsCtaCte cc;
    EXPECT_TRUE(Pedidos([&] { cc.GetResumenAplicacionArticulos(D, H, perez, false, 0, true); }).empty());
    EXPECT_TRUE(dialogos().Mostrados().empty());
    EXPECT_TRUE(Pedidos([&] { cc.GetResumenAplicacionArticulos(D, H, perez, false, 0, false); }).empty());
    EXPECT_TRUE(Mostro(dialogos(), "No se encontraron datos"));
    Marzo();
    const auto pedidos = Pedidos([&] { cc.GetResumenAplicacionArticulos(D, H, perez, false, 0, false); });
    ASSERT_EQ(pedidos.size(), 1u);
    const PedidoReporte& p = pedidos[0];
    EXPECT_EQ(p.Llamada, "ShowReportRS");
    EXPECT_EQ(p.Numero, 188);
    EXPECT_TRUE(p.Preview);
    EXPECT_EQ(p.Copias, 1);
    EXPECT_EQ(p.Valor("flddesde1").value_or(QVariant()).toString(), "01/03/2024");
    EXPECT_EQ(p.Valor("fldfin1").value_or(QVariant()).toString(), "31/03/2024");
    EXPECT_EQ(p.Valor("fldFecha").value_or(QVariant()).toString(), "15/04/2024 10:30:00");
    EXPECT_EQ(p.Filas.RecordCount(), 9);
}

TEST_P(ArticulosCtaCte, ElDisenoMuestraLaCuentaSusComprobantesArticulosYCobranzas) {
    Marzo();
    clsCtaCte cc;
    const QString archivo = QDir(carpeta()).filePath("188.txt");
    clsReportServer srv;
    srv.AgregarDatosReporte("fldFecha", "15/04/2024 10:30:00");
    srv.AgregarDatosReporte("flddesde1", "01/03/2024");
    srv.AgregarDatosReporte("fldfin1", "31/03/2024");
    ASSERT_TRUE(srv.ExportReport(188, cc.FilasResumenAplicacionArticulos(D, H, perez, false, 0), "TXT", archivo));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts), PruebaReportes::TextoEsperado("tests/accounts/esperados/188.txt"));
}

} // namespace

ERP_INSTANCIAR_MOTORES(ArticulosCtaCte);

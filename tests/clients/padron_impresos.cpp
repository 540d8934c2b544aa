// Las diez impresiones del padrón en PDF con sus diseños de RPT/, en los dos motores: lo que piden
// la pantalla de los listados, la ficha y el sobre se imprime con el servidor de reportes real y el
// texto de cada hoja (pdftotext) se compara con el esperado escrito a mano
// (tests/clients/esperados): los rótulos de la empresa, los campos del encabezado y las filas.
#include "impresion_prueba.h"
#include "clients/FrmImprimirPadron.h"
#include "reports/clsReportServer.h"
#include <QComboBox>
#include <QDir>
#include <QRadioButton>

using namespace impresion_prueba;

namespace {

class ImpresosPadron : public PruebaImpresionPadron {
protected:
    void SetUp() override {
        PruebaImpresionPadron::SetUp();
        basConexiones::EjecutarDirecto(
            "UPDATE Clientes SET CreditoInic = 150000.5, CreditoAutorizo1 = 'GERENCIA', CreditoF1 = ?, marca1 = 'FORD', "
            "modelo1 = 'F100', dominio1 = 'AB123CD', mercpesos = 1234567.8 WHERE ClienteId = ?",
            {QDateTime(QDate(2025, 1, 2), QTime(0, 0)), alvarez});
        crearFila("parentescos", "parentescoid", {{"parentescoid", 1}, {"nombre", "CONYUGE"}});
        crearSocio(SocioPrueba(alvarez, "ALVAREZ ROSA").columna("CUIT", "1002/00").columna("parentescoid", 1));
        crearSocio(SocioPrueba(alvarez, "ALVAREZ PEDRO").columna("CUIT", "1002/01"));
        crearSocio(SocioPrueba(benitez, "BENITEZ ANA").columna("CUIT", "1001/00").columna("NroDoc", "30111222")
                       .columna("fnaafi", QDateTime(QDate(1990, 6, 15), QTime(0, 0)))
                       .ingreso(QDate(2015, 1, 10)));
    }
    /// Lo que pide `f` al servidor de reportes (sin armar páginas).
    static std::vector<PedidoReporte> Pedidos(const std::function<void()>& f) {
        GrabadorReportes::Guardia g;
        f();
        return g->Pedidos;
    }
    /// Un listado de la pantalla con las opciones dadas y la opción elegida.
    static std::vector<PedidoReporte> Listado(const QStringList& opciones, int opcion) {
        Opciones::Limpiar();
        for (const QString& o : opciones) Opciones::Activar(o);
        FrmImprimirPadron w;
        w.Opdata[size_t(opcion)]->setChecked(true);
        return Pedidos([&] { w.Imprimir(); });
    }
    /// El pedido impreso a PDF con el servidor real: renglones sin blancos de más, cada hoja
    /// seguida de "--- hoja ---" (salvo la última).
    QStringList Hojas(const PedidoReporte& p) {
        const QString pdf = QDir(carpeta()).filePath(QStringLiteral("%1.pdf").arg(p.Numero));
        clsReportServer srv;
        for (const auto& [nombre, valor] : p.Valores) srv.AgregarDatosReporte(nombre, valor);
        EXPECT_TRUE(srv.ExportReport(p.Numero, p.Filas, QStringLiteral("PDF"), pdf)) << p.Numero;
        return PruebaReportes::RenglonesPdf(pdf);
    }
    static QStringList Lineas(const QString& archivo) {
        return QString::fromUtf8(Esperado(archivo)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

TEST_P(ImpresosPadron, CadaDisenoMuestraLaEmpresaSusCamposYSusFilas) {
    std::vector<PedidoReporte> pedidos;
    auto sumar = [&](const std::vector<PedidoReporte>& p) { pedidos.insert(pedidos.end(), p.begin(), p.end()); };
    sumar(Listado({}, 0));                               // 40
    sumar(Listado({"PadronAfiliados"}, 0));              // 40 y 114
    pedidos.erase(pedidos.begin() + 1);
    sumar(Listado({"PadronAfiliados"}, 5));              // 117
    sumar(Listado({}, 3));                               // 124
    sumar(Listado({"PadronAfiliados"}, 2));              // 900
    sumar(Listado({"PadronAfiliados"}, 3));              // 901
    Opciones::Limpiar();
    clsClientes c;
    ASSERT_TRUE(c.GetByKey(alvarez));
    c.mblnAlta = true;
    sumar(Pedidos([&] { c.GetFicha(0); }));              // 1 y 3
    sumar(Pedidos([&] { c.GetFichaEnBlanco(); }));       // 2
    Opciones::Activar("TransporteEnSobre");
    sumar(Pedidos([&] {
        c.ImprimirSobre(alvarez, {"ALVAREZ JUAN", "SAN MARTIN", "120", "2300", "RAFAELA", "SANTA FE"});
    }));                                                 // 59

    QList<int> numeros;
    for (const auto& p : pedidos) numeros << p.Numero;
    ASSERT_EQ(numeros, (QList<int>{40, 114, 117, 124, 900, 901, 1, 3, 2, 59}));
    for (const auto& p : pedidos) {
        SCOPED_TRACE(p.Numero);
        EXPECT_EQ(Hojas(p), Lineas(QStringLiteral("%1.txt").arg(p.Numero)));
    }
}

} // namespace

ERP_INSTANCIAR_MOTORES(ImpresosPadron);

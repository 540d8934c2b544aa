// El objeto subreporte: su lista de imputaciones propia y los subdiseños de granos que eligen
// su código por la identificación (promedios de calidad 302, ingreso a planta 707).
#include "ReportesPrueba.h"
#include "EntornoPrueba.h"
#include "reports/MotorReporte.h"
#include "reports/SubReporte.h"
#include "reports/basExportarReporte.h"
#include "reports/basReportes.h"
#include "reports/rptReporte.h"
#include <QDir>
#include <QFile>

using namespace Reportes;
using namespace PruebaReportes;

namespace {

class SubReportes : public PruebaBase {
protected:
    void SetUp() override {
        PruebaBase::SetUp();
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
        // Los subdiseños de granos son datos de la instalación: van a su carpeta RPT.
        QDir().mkpath(basReportes::CarpetaRPT());
        for (const char* n : {"302.rpx", "707.rpx"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(ERP_FUENTES "/tests/reports/disenos/") + QLatin1String(n),
                                    QDir(basReportes::CarpetaRPT()).filePath(QLatin1String(n))));
    }
    void TearDown() override {
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaBase::TearDown();
    }

    /// Imprime el subreporte dentro del pie de un reporte de una fila y lo exporta a PDF;
    /// devuelve el texto de la primera hoja.
    QString Imprimir(std::shared_ptr<rptReporte> sub) {
        Diseno d = DisenoConEmpresa();
        d.Sec(Detail).Height = 250;
        d.Sec(Detail).Controles.push_back(Etiqueta(QStringLiteral("lblPlanilla"), 0, 0, QStringLiteral("Planilla de planta")));
        d.Sec(ReportFooter).Height = 300;
        Control c = Ctl(TipoControl::SubReporte, QStringLiteral("SubReportTipos"), 0, 0, 10700);
        c.Height = 4000;   // el pie crece hasta el pie del control
        c.Reporte = std::move(sub);
        d.Sec(ReportFooter).Controles.push_back(c);
        d.Sec(PageFooter).Height = 300;
        d.Sec(PageFooter).Controles.push_back(Etiqueta(QStringLiteral("lblPie"), 0, 0, QStringLiteral("Fin de planilla")));
        padre = std::make_unique<rptReporte>();
        padre->SetLayout(d);
        padre->ArchivoReporte = QStringLiteral("9999");
        padre->DataSource = Filas({QStringLiteral("Uno")}, {{1}});
        const auto& doc = padre->Run();
        const QString pdf = QDir(carpeta()).filePath(QStringLiteral("subreporte.pdf"));
        basExportarReporte::PDF(doc, pdf);
        const QStringList paginas = PaginasPdf(pdf);
        EXPECT_EQ(paginas.size(), 1);
        return paginas.value(0);
    }

    /// Renglón del texto que empieza (sin blancos) con `inicio`.
    static QString Renglon(const QString& texto, const QString& inicio) {
        for (const QString& l : texto.split(QLatin1Char('\n')))
            if (l.trimmed().startsWith(inicio)) return l.simplified();
        return QStringLiteral("<sin renglón %1>").arg(inicio);
    }
    static QStringList Renglones(const QString& texto, const QString& inicio) {
        QStringList r;
        for (const QString& l : texto.split(QLatin1Char('\n')))
            if (l.trimmed().startsWith(inicio)) r << l.simplified();
        return r;
    }

    std::unique_ptr<rptReporte> padre;
};

QVariant ImporteSub(const char* t) { return QVariant::fromValue(Importe::DesdeTexto(QLatin1String(t))); }

} // namespace

TEST_F(SubReportes, SinSubdisenoImprimeLaListaDeImputaciones) {
    auto sub = std::make_shared<SubReporte>();
    EXPECT_EQ(sub->Identificacion(), 0);
    sub->DataSource = Filas({QStringLiteral("Cuenta"), QStringLiteral("Codigo"), QStringLiteral("Debe:N"), QStringLiteral("Haber:N")},
                            {{QStringLiteral("110101-Caja"), QStringLiteral("01-Cobranzas"), ImporteSub("1234.5"), ImporteSub("0")},
                             {QStringLiteral("130201-Deudores"), QStringLiteral("02-Cuotas"), ImporteSub("0"), ImporteSub("1234.5")}});
    const QString t = Imprimir(sub);
    EXPECT_TRUE(t.contains(QStringLiteral("Imputación Contable")));
    EXPECT_EQ(Renglon(t, QStringLiteral("Cuenta")), QStringLiteral("Cuenta Código Financiero Debe Haber"));
    EXPECT_EQ(Renglon(t, QStringLiteral("110101-Caja")), QStringLiteral("110101-Caja 01-Cobranzas 1,234.50 0.00"));
    EXPECT_EQ(Renglon(t, QStringLiteral("130201-Deudores")), QStringLiteral("130201-Deudores 02-Cuotas 0.00 1,234.50"));
    // Un subreporte no lleva los rótulos de la empresa: aparecen una sola vez, los del reporte.
    EXPECT_EQ(t.count(QStringLiteral("Cooperativa Prueba")), 1);
}

TEST_F(SubReportes, CalidadPromediaSoloLasCifrasCargadasDeCadaGrupo) {
    const QStringList columnas = {QStringLiteral("tipo"), QStringLiteral("Entrada"), QStringLiteral("Prot:N"),
                                  QStringLiteral("RTB:N"), QStringLiteral("RCS:N"), QStringLiteral("Crios:N")};
    // Trigo sin proteína; en Soja una proteína 0 y un RTB 0 no bajan el promedio.
    auto sub = rptReporte::NuevoSubreporte(QStringLiteral("302"), Filas(columnas, {
        {QStringLiteral("Trigo"), QStringLiteral("E-1"), QVariant(), ImporteSub("10"), QVariant(), ImporteSub("0.01")},
        {QStringLiteral("Trigo"), QStringLiteral("E-2"), ImporteSub("0"), ImporteSub("20"), ImporteSub("0"), ImporteSub("0.03")},
        {QStringLiteral("Soja"), QStringLiteral("E-3"), ImporteSub("0.12"), ImporteSub("30"), ImporteSub("5"), QVariant()},
        {QStringLiteral("Soja"), QStringLiteral("E-4"), ImporteSub("0"), ImporteSub("0"), ImporteSub("7"), ImporteSub("0")},
        {QStringLiteral("Soja"), QStringLiteral("E-5"), ImporteSub("0.14"), QVariant(), QVariant(), QVariant()}}));
    ASSERT_EQ(dynamic_cast<SubReporte*>(sub.get())->Identificacion(), 302);
    const QString t = Imprimir(sub);
    EXPECT_EQ(Renglones(t, QStringLiteral("Promedios")),
              (QStringList{QStringLiteral("Promedios 0.00% 15 0 2.00%"), QStringLiteral("Promedios 13.00% 30 6 0.00%")}));
    // La identificación viaja con el archivo del diseño.
    EXPECT_EQ(Diseno::DesdeXml(sub->Layout().AXml()).Identificacion, 302);
}

TEST_F(SubReportes, IngresoAPlantaConPorcentajesKilosPorHoraYGrafico) {
    const QStringList columnas = {QStringLiteral("Planta"), QStringLiteral("tipo"), QStringLiteral("entradas:N"),
                                  QStringLiteral("salidas:N"), QStringLiteral("Horas:N"), QStringLiteral("OnccaEspecieId:I")};
    const std::vector<QVariantList> filas = {
        {QStringLiteral("Planta Norte"), QStringLiteral("Soja"), ImporteSub("4000"), ImporteSub("4200"), ImporteSub("8"), 2},      // especie que no suma
        {QStringLiteral("Planta Norte"), QStringLiteral("Girasol"), ImporteSub("6000"), ImporteSub("6300"), ImporteSub("4"), 9},
        {QStringLiteral("Planta Norte"), QStringLiteral("Sorgo"), ImporteSub("2000"), ImporteSub("2100"), QVariant(), 10}, // sin horas
        {QStringLiteral("Planta Norte"), QStringLiteral("Maiz"), ImporteSub("8000"), ImporteSub("8400"), ImporteSub("5"), 8},
        {QStringLiteral("Planta Norte"), QStringLiteral("Varios"), QVariant(), QVariant(), ImporteSub("3"), 12}};
    auto sub = rptReporte::NuevoSubreporte(QStringLiteral("707"), Filas(columnas, filas));
    const QString t = Imprimir(sub);
    EXPECT_EQ(Renglon(t, QStringLiteral("Soja")), QStringLiteral("Soja 4,000 20.00 500.00"));
    EXPECT_EQ(Renglon(t, QStringLiteral("Girasol")), QStringLiteral("Girasol 6,000 30.00 1,500.00"));
    EXPECT_EQ(Renglon(t, QStringLiteral("Sorgo")), QStringLiteral("Sorgo 2,000 10.00"));
    EXPECT_EQ(Renglon(t, QStringLiteral("Maiz")), QStringLiteral("Maiz 8,000 40.00 1,600.00"));
    EXPECT_EQ(Renglon(t, QStringLiteral("Varios")), QStringLiteral("Varios"));
    // 20,000 sobre 21,000 da 95.24; menos el rinde de referencia 95; kilos por hora de las especies que suman.
    EXPECT_EQ(Renglon(t, QStringLiteral("Totales")), QStringLiteral("Totales 20,000 21,000 95.24 0.24 3,100.00"));
    const Control* graf = sub->Layout().Buscar(QStringLiteral("graf"));
    ASSERT_NE(graf, nullptr);
    std::vector<std::pair<QString, QString>> grafico;
    for (const auto& f : graf->Grafico) grafico.emplace_back(f.etiqueta, f.valor.Formato());
    EXPECT_EQ(grafico, (std::vector<std::pair<QString, QString>>{{QStringLiteral("Soja"), QStringLiteral("20.00")},
                                                                 {QStringLiteral("Girasol"), QStringLiteral("30.00")},
                                                                 {QStringLiteral("Sorgo"), QStringLiteral("10.00")},
                                                                 {QStringLiteral("Maiz"), QStringLiteral("40.00")}}));
    // Una sola columna, "%", con su leyenda al pie del gráfico (la muestra y el rótulo).
    EXPECT_EQ(graf->ColumnaGrafico, QStringLiteral("%"));
    EXPECT_TRUE(graf->LeyendaGrafico);
    EXPECT_EQ(Renglon(t, QStringLiteral("%")), QStringLiteral("%")) << t.toStdString();

    // Salida 0 e ingreso total 0: las cifras que dividen por ellos muestran 0 y el reporte termina.
    std::vector<QVariantList> sinSalida = filas;
    for (auto& f : sinSalida) f[3] = QVariant();
    auto cero = rptReporte::NuevoSubreporte(QStringLiteral("707"), Filas(columnas, sinSalida));
    cero->Layout().Buscar(QStringLiteral("Label1"))->Tag = QStringLiteral("0");
    const QString c = Imprimir(cero);
    EXPECT_EQ(Renglon(c, QStringLiteral("Girasol")), QStringLiteral("Girasol 6,000 0.00 1,500.00"));
    EXPECT_EQ(Renglon(c, QStringLiteral("Totales")), QStringLiteral("Totales 20,000 0 0.00 -95.00 3,100.00"));
    EXPECT_TRUE(c.contains(QStringLiteral("Fin de planilla")));
}

// El promedio de calidad cuenta las entradas en 64 bits: pasadas las 32.767 el divisor ya no se da
// vuelta en negativo (el promedio de 40.000 entradas de 12 daba -18.79).
TEST(PromedioCalidad, MasDe32767EntradasNoDanVueltaElDivisor) {
    SubReporte::PromedioCalidad p;
    for (int i = 0; i < 40000; ++i) p.Sumar(Importe(12));
    p.Sumar(Importe());   // una cifra 0 no cuenta
    EXPECT_EQ(p.cantidad, 40000);
    EXPECT_EQ(p.Valor(1), Importe(12));
    EXPECT_EQ(p.Valor(100).Texto(4), "0.1200");
    EXPECT_EQ(SubReporte::PromedioCalidad().Valor(1), Importe());
}

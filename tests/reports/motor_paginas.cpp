// El motor: grupos, sumas, páginas, cursor de los datos en los pies, alto de sección y valores
// que los controles conservan de página en página.
#include "ReportesPrueba.h"
#include "EntornoPrueba.h"
#include "core/base/ErrorErp.h"
#include "reports/MotorReporte.h"
#include "reports/basExportarReporte.h"
#include "reports/basReportes.h"
#include "reports/rptReporte.h"
#include <QDir>
#include <QRegularExpression>

using namespace Reportes;
using namespace PruebaReportes;

namespace {

class MotorPaginas : public PruebaBase {
protected:
    void SetUp() override {
        PruebaBase::SetUp();
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
    }
    void TearDown() override {
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaBase::TearDown();
    }
};

/// Movimientos de tres cuentas: A con 40 filas de 10, B con 3 de 100, C con 1 de 7.
Recordset Movimientos() {
    std::vector<QVariantList> f;
    for (int i = 1; i <= 40; ++i) f.push_back({QStringLiteral("A"), QStringLiteral("Fila A%1").arg(i), QVariant::fromValue(Importe(10))});
    for (int i = 1; i <= 3; ++i) f.push_back({QStringLiteral("B"), QStringLiteral("Fila B%1").arg(i), QVariant::fromValue(Importe(100))});
    f.push_back({QStringLiteral("C"), QStringLiteral("Fila C1"), QVariant::fromValue(Importe::DesdeTexto(QStringLiteral("7.5")))});
    return Filas({QStringLiteral("Cuenta"), QStringLiteral("Detalle"), QStringLiteral("Importe:N")}, f);
}

/// Un diseño con los rótulos de la empresa, un grupo por la columna `agrupar` (con su valor a la
/// izquierda) y un renglón de detalle de 250 twips con los campos dados.
Diseno DisenoAgrupado(int alto, const QString& agrupar, int altoGrupo, const std::vector<Control>& detalle) {
    Diseno d = DisenoConEmpresa();
    d.Alto = alto;
    auto& gh = d.Sec(GroupHeader1);
    gh.GroupBy = agrupar;
    gh.Height = altoGrupo;
    gh.Controles.push_back(CampoRep(QStringLiteral("fld") + agrupar, 0, agrupar));
    auto& det = d.Sec(Detail);
    det.Height = 250;
    det.Controles = detalle;
    return d;
}

Diseno DisenoMovimientos() {
    // Hoja corta: el listado ocupa varias páginas.
    Diseno d = DisenoAgrupado(9000, QStringLiteral("Cuenta"), 300,
                              {CampoRep(QStringLiteral("fldDetalle"), 500, QStringLiteral("Detalle")),
                               CampoRep(QStringLiteral("fldImporte"), 4000, QStringLiteral("Importe"), QStringLiteral("##,###,##0.00"))});
    auto& gf = d.Sec(GroupFooter1);
    gf.Height = 300;
    gf.Controles.push_back(Etiqueta(QStringLiteral("lblTotal"), 500, 0, QStringLiteral("Total cuenta")));
    Control tot = CampoRep(QStringLiteral("fldTotal"), 4000, QStringLiteral("Importe"), QStringLiteral("##,###,##0.00"));
    tot.SumaTipo = Suma::Grupo;
    gf.Controles.push_back(tot);
    auto& rf = d.Sec(ReportFooter);
    rf.Height = 300;
    rf.Controles.push_back(Etiqueta(QStringLiteral("lblGeneral"), 500, 0, QStringLiteral("Total general")));
    Control gen = tot;
    gen.Nombre = QStringLiteral("fldGeneral");
    gen.SumaTipo = Suma::Reporte;
    rf.Controles.push_back(gen);
    return d;
}

} // namespace

TEST_F(MotorPaginas, ListadoAgrupadoSumaPorGrupoYPaginaConLosRotulosEnCadaHoja) {
    rptReporte r;
    Diseno d = DisenoMovimientos();
    d.Sec(PageFooter).Height = 300;
    d.Sec(PageFooter).Controles.push_back(Etiqueta(QStringLiteral("lblHoja"), 500, 0, QStringLiteral("Subtotal hoja")));
    Control sub = CampoRep(QStringLiteral("fldHoja"), 4000, QStringLiteral("Importe"), QStringLiteral("##,###,##0.00"));
    sub.SumaTipo = Suma::Pagina;
    d.Sec(PageFooter).Controles.push_back(sub);
    r.SetLayout(d);
    r.ArchivoReporte = QStringLiteral("Movimientos");
    r.DataSource = Movimientos();
    const auto& doc = r.Run();
    ASSERT_GE(doc.Cantidad(), 2);

    const QString pdf = QDir(carpeta()).filePath(QStringLiteral("movimientos.pdf"));
    basExportarReporte::PDF(doc, pdf);
    const QStringList paginas = PaginasPdf(pdf);
    ASSERT_EQ(paginas.size(), doc.Cantidad());
    QString todo;
    for (const QString& p : paginas) {
        EXPECT_TRUE(p.contains(QStringLiteral("Cooperativa Prueba"))) << p.toStdString();
        EXPECT_TRUE(p.contains(QStringLiteral("San Martin 10 - Rafaela - Santa Fe")));
        todo += p;
    }
    // Cada fila una sola vez, y las sumas de cada grupo y del reporte.
    for (const QString& fila : {QStringLiteral("Fila A1 "), QStringLiteral("Fila A40"), QStringLiteral("Fila B3"), QStringLiteral("Fila C1")})
        EXPECT_EQ(todo.count(fila), 1) << fila.toStdString();
    const QString limpio = todo.simplified();
    EXPECT_TRUE(limpio.contains(QStringLiteral("Total cuenta 400.00")));
    EXPECT_TRUE(limpio.contains(QStringLiteral("Total cuenta 300.00")));
    EXPECT_TRUE(limpio.contains(QStringLiteral("Total cuenta 7.50")));
    EXPECT_TRUE(limpio.contains(QStringLiteral("Total general 707.50")));
    // El subtotal de cada hoja suma las filas impresas en ella; juntos dan el total.
    Importe hojas;
    for (int i = 0; i < doc.Cantidad(); ++i) {
        Importe filas, subtotal;
        for (const auto& l : doc.paginas[size_t(i)].Lineas()) {
            if (l.front()->texto.startsWith(QStringLiteral("Fila "))) filas += NumeroDeTexto(l.back()->texto);
            if (l.front()->texto == QStringLiteral("Subtotal hoja")) subtotal = NumeroDeTexto(l.back()->texto);
        }
        EXPECT_EQ(subtotal, filas) << "hoja " << i + 1;
        hojas += subtotal;
    }
    EXPECT_EQ(hojas, Importe::DesdeTexto(QStringLiteral("707.5")));
}

TEST_F(MotorPaginas, PieDeGrupoQueRetrocedeUnaFilaLeeLaUltimaFilaDelGrupoYNadaSeRepite) {
    static std::vector<QString> leidas;
    static std::vector<bool> eofEnPie;
    leidas.clear();
    eofEnPie.clear();
    rptReporte::RegistrarRutina(QStringLiteral("GroupFooter1_Format"), QStringLiteral("9901"), [](rptReporte& r) {
        r.DataSource.MovePrevious();
        leidas.push_back(r.DataSource.Valor(QStringLiteral("Detalle")).toString());
    });
    rptReporte::RegistrarRutina(QStringLiteral("PageFooter_Format"), QStringLiteral("9901"), [](rptReporte& r) {
        eofEnPie.push_back(r.DataSource.Eof());
    });
    rptReporte r;
    Diseno d = DisenoMovimientos();
    d.Sec(PageFooter).Height = 200;
    r.SetLayout(d);
    r.ArchivoReporte = QStringLiteral("9901");
    r.DataSource = Movimientos();
    const auto& doc = r.Run();
    EXPECT_EQ(leidas, (std::vector<QString>{QStringLiteral("Fila A40"), QStringLiteral("Fila B3"), QStringLiteral("Fila C1")}));
    // En el pie de página el cursor está en la próxima fila por imprimir: EOF en la última hoja.
    ASSERT_EQ(int(eofEnPie.size()), doc.Cantidad());
    EXPECT_FALSE(eofEnPie.front());
    EXPECT_TRUE(eofEnPie.back());
    QString todo;
    for (int i = 0; i < doc.Cantidad(); ++i) todo += doc.TextoPagina(i) + QLatin1Char('\n');
    EXPECT_EQ(todo.count(QStringLiteral("Fila B1\n")) + todo.count(QStringLiteral("Fila B1;")), 1);
    EXPECT_EQ(todo.count(QStringLiteral("Total cuenta")), 3);
}

TEST_F(MotorPaginas, SeccionConAltoCeroNoSeImprimeEnEsaOcasion) {
    rptReporte::RegistrarRutina(QStringLiteral("Detail_Format"), QStringLiteral("9902"), [](rptReporte& r) {
        const bool oculta = r.DataSource.Valor(QStringLiteral("Detalle")).toString().startsWith(QStringLiteral("Fila B"));
        r.Sections(Detail).Height = oculta ? 0 : 250;
    });
    rptReporte r;
    r.SetLayout(DisenoMovimientos());
    r.ArchivoReporte = QStringLiteral("9902");
    r.DataSource = Movimientos();
    const auto& doc = r.Run();
    QString todo;
    for (int i = 0; i < doc.Cantidad(); ++i) todo += doc.TextoPagina(i) + QLatin1Char('\n');
    EXPECT_FALSE(todo.contains(QStringLiteral("Fila B")));
    EXPECT_TRUE(todo.contains(QStringLiteral("Fila C1")));
    // El pie del grupo B sigue sumando sus filas aunque no se vean.
    EXPECT_TRUE(todo.contains(QStringLiteral("Total cuenta;300.00")));
}

TEST_F(MotorPaginas, ContadorGuardadoEnUnControlAvanzaPaginaAPagina) {
    rptReporte::RegistrarRutina(QStringLiteral("PageHeader_Format"), QStringLiteral("9903"), [](rptReporte& r) {
        Control& c = r.Ctl(PageHeader, QStringLiteral("fldHoja"));
        rptReporte::SetTexto(c, QStringLiteral("Hoja ") + QString::number(NumeroDeTexto(c.Text.mid(5)).Diezmilesimos() / 10000 + 1));
    });
    Diseno d = DisenoMovimientos();
    Control hoja = CampoRep(QStringLiteral("fldHoja"), 6000, QString(), QString(), 900);
    hoja.Text = QStringLiteral("Hoja 40");
    d.Sec(PageHeader).Controles.push_back(hoja);
    rptReporte r;
    r.SetLayout(d);
    r.ArchivoReporte = QStringLiteral("9903");
    r.DataSource = Movimientos();
    const auto& doc = r.Run();
    ASSERT_GE(doc.Cantidad(), 2);
    for (int i = 0; i < doc.Cantidad(); ++i)
        EXPECT_TRUE(doc.TextoPagina(i).contains(QStringLiteral("Hoja %1").arg(41 + i))) << doc.TextoPagina(i).toStdString();
}

TEST_F(MotorPaginas, FallaDeUnaRutinaDetieneLaCorridaConElNombreDelEvento) {
    Diseno d = DisenoMovimientos();
    d.Sec(PageHeader).Quitar(QStringLiteral("lblEmpresa"));
    rptReporte r;
    r.SetLayout(d);
    r.ArchivoReporte = QStringLiteral("9");
    r.DataSource = Movimientos();
    try {
        r.Run();
        FAIL() << "debió fallar";
    } catch (const ErrorErp& e) {
        EXPECT_EQ(e.Number, Err::ItemNoEncontrado);
        EXPECT_TRUE(e.Source.contains(QStringLiteral("RptReporte.PageHeader_Format")));
    }
}

TEST(MotorFormato, PatronesDeNumerosYFechas) {
    struct Caso { QVariant valor; const char* formato; const char* esperado; };
    const std::vector<Caso> casos = {
        {QVariant::fromValue(Importe::DesdeTexto(QStringLiteral("1234567.5"))), "##,###,##0.00", "1,234,567.50"},
        {QVariant::fromValue(Importe::DesdeTexto(QStringLiteral("-0.5"))), "##,###,##0.00", "-0.50"},
        {QVariant::fromValue(Importe()), "##,###,##0.00", "0.00"},
        {1234, "00000000", "00001234"},
        {QVariant::fromValue(Importe::DesdeTexto(QStringLiteral("0.1234"))), "##0.00%", "12.34%"},
        {QVariant::fromValue(Importe::DesdeTexto(QStringLiteral("200"))), "######0.00", "200.00"},
        {QStringLiteral("1,500.25"), "#,##0.00", "1,500.25"},
        {QDate(2024, 1, 5), "dd/MM/yyyy", "05/01/2024"},
        {QDate(2024, 1, 5), "dd/mm/yyyy", "05/01/2024"},
        {QDateTime(QDate(2024, 3, 9), QTime(0, 0)), "", "09/03/2024"},
        {QVariant(), "##0.00", ""},
        {QStringLiteral("texto"), "##0.00", "texto"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Formatear(c.valor, QString::fromLatin1(c.formato)).toStdString(), std::string(c.esperado))
            << c.formato;
    EXPECT_EQ(NumeroDeTexto(QStringLiteral("1,234.50 x")), Importe::DesdeTexto(QStringLiteral("1234.5")));
    EXPECT_EQ(NumeroDeTexto(QString()), Importe());
    EXPECT_EQ(NumeroDeTexto(QStringLiteral("abc")), Importe());
}

TEST(MotorDiseno, ElArchivoDeDisenoIdaYVuelta) {
    Diseno d = DisenoMovimientos();
    d.Sec(GroupHeader1).Repetir = true;
    const Diseno e = Diseno::DesdeXml(d.AXml());
    EXPECT_EQ(e.Alto, 9000);
    EXPECT_EQ(e.Sec(GroupHeader1).GroupBy, QStringLiteral("Cuenta"));
    EXPECT_TRUE(e.Sec(GroupHeader1).Repetir);
    ASSERT_NE(const_cast<Diseno&>(e).Buscar(QStringLiteral("FLDTOTAL")), nullptr);
    EXPECT_EQ(const_cast<Diseno&>(e).Buscar(QStringLiteral("fldTotal"))->SumaTipo, Suma::Grupo);
    EXPECT_EQ(const_cast<Diseno&>(e).Buscar(QStringLiteral("lblTotal"))->Caption, QStringLiteral("Total cuenta"));
    EXPECT_THROW(Diseno::DesdeXml("<Otra/>"), ErrorErp);
}

TEST_F(MotorPaginas, SubreporteDeUnDisenoFijoSeImprimeDentroDelPieDeGrupo) {
    QDir().mkpath(basReportes::CarpetaRPT());
    Diseno sub;   // sin rótulos de la empresa: un subreporte no los lleva
    sub.Sec(Detail).Height = 200;
    sub.Sec(Detail).Controles.push_back(CampoRep(QStringLiteral("fldForma"), 0, QStringLiteral("Forma")));
    sub.Guardar(QDir(basReportes::CarpetaRPT()).filePath(QStringLiteral("9202.rpx")));
    rptReporte::RegistrarRutina(QStringLiteral("GroupFooter1_Format"), QStringLiteral("9904"), [](rptReporte& r) {
        r.DataSource.MovePrevious();
        const QString cuenta = r.DataSource.Valor(QStringLiteral("Cuenta")).toString();
        Control& c = r.Ctl(GroupFooter1, QStringLiteral("SubReporte1"));
        c.Reporte = rptReporte::NuevoSubreporte(QStringLiteral("9202"),
                                                Filas({QStringLiteral("Forma")}, {{QStringLiteral("Efectivo ") + cuenta},
                                                                                  {QStringLiteral("Cheque ") + cuenta}}));
        c.Height = 2 * 225 + 345;
    });
    Diseno d = DisenoMovimientos();
    d.Sec(GroupFooter1).Height = 1200;
    d.Sec(GroupFooter1).Controles.push_back(Ctl(TipoControl::SubReporte, QStringLiteral("SubReporte1"), 500, 300, 4000));
    rptReporte r;
    r.SetLayout(d);
    r.ArchivoReporte = QStringLiteral("9904");
    r.DataSource = Movimientos();
    const auto& doc = r.Run();
    QString todo;
    for (int i = 0; i < doc.Cantidad(); ++i) todo += doc.TextoPagina(i) + QLatin1Char('\n');
    for (const char* t : {"Efectivo A", "Cheque A", "Efectivo B", "Cheque C"}) EXPECT_EQ(todo.count(QLatin1String(t)), 1) << t;
    EXPECT_LT(todo.indexOf(QStringLiteral("Total cuenta")), todo.indexOf(QStringLiteral("Efectivo A")));
}

TEST_F(MotorPaginas, UnaSeccionCreceHastaElPieDeSusSubreportes) {
    QDir().mkpath(basReportes::CarpetaRPT());
    Diseno sub;
    sub.Sec(Detail).Height = 225;
    sub.Sec(Detail).Controles.push_back(CampoRep(QStringLiteral("fldForma"), 0, QStringLiteral("Forma")));
    sub.Guardar(QDir(basReportes::CarpetaRPT()).filePath(QStringLiteral("9203.rpx")));
    // Cuatro renglones en un pie de 300: el control mide 900 y el grupo siguiente va debajo.
    rptReporte::RegistrarRutina(QStringLiteral("GroupFooter1_Format"), QStringLiteral("9906"), [](rptReporte& r) {
        r.DataSource.MovePrevious();
        const QString cuenta = r.DataSource.Valor(QStringLiteral("Cuenta")).toString();
        std::vector<QVariantList> formas;
        for (int i = 1; i <= 4; ++i) formas.push_back({QStringLiteral("Forma %1%2").arg(cuenta).arg(i)});
        Control& c = r.Ctl(GroupFooter1, QStringLiteral("SubReporte1"));
        c.Reporte = rptReporte::NuevoSubreporte(QStringLiteral("9203"), Filas({QStringLiteral("Forma")}, formas));
        c.Height = 4 * 225;
        c.Visible = cuenta != QLatin1String("C");   // invisible: la sección queda con su alto
    });
    Diseno d = DisenoConEmpresa();
    d.Sec(GroupHeader1).GroupBy = QStringLiteral("Cuenta");
    d.Sec(GroupHeader1).Height = 250;
    d.Sec(GroupHeader1).Controles.push_back(CampoRep(QStringLiteral("fldCuenta"), 0, QStringLiteral("Cuenta")));
    d.Sec(GroupFooter1).Height = 300;
    d.Sec(GroupFooter1).Controles.push_back(Ctl(TipoControl::SubReporte, QStringLiteral("SubReporte1"), 500, 100, 4000));
    rptReporte r;
    r.SetLayout(d);
    r.ArchivoReporte = QStringLiteral("9906");
    r.DataSource = Filas({QStringLiteral("Cuenta")}, {{QStringLiteral("A")}, {QStringLiteral("B")}, {QStringLiteral("C")}, {QStringLiteral("D")}});
    const auto& doc = r.Run();
    ASSERT_EQ(doc.Cantidad(), 1);
    auto tope = [&](const QString& texto) {
        for (const auto& e : doc.paginas[0].elementos)
            if (e.tipo == Elemento::Texto && e.texto == texto) return e.rect.top();
        return -1;
    };
    EXPECT_EQ(tope(QStringLiteral("B")) - tope(QStringLiteral("A")), 250 + 100 + 900);
    EXPECT_GE(tope(QStringLiteral("B")), tope(QStringLiteral("Forma A4")) + 225);
    EXPECT_EQ(tope(QStringLiteral("D")) - tope(QStringLiteral("C")), 250 + 300);
    EXPECT_EQ(tope(QStringLiteral("Forma C1")), -1);
}

TEST_F(MotorPaginas, CodigoDeBarrasEImagenesDeUnaCarpeta) {
    Diseno d = DisenoConEmpresa();
    d.Sec(Detail).Height = 800;
    Control cb = Ctl(TipoControl::CodigoBarras, QStringLiteral("Barcode1"), 0, 0, 4000, QStringLiteral("Codigo"));
    cb.Height = 800;
    cb.Simbologia = QStringLiteral("I25");
    d.Sec(Detail).Controles.push_back(cb);
    rptReporte r;
    r.SetLayout(d);
    r.DataSource = Filas({QStringLiteral("Codigo")}, {{QStringLiteral("3011111111150011234")}});
    const auto& doc = r.Run();
    bool barras = false;
    for (const auto& e : doc.paginas[0].elementos) barras = barras || (e.tipo == Elemento::Imagen && !e.imagen.isNull());
    EXPECT_TRUE(barras);
    EXPECT_TRUE(doc.TextoPagina(0).contains(QStringLiteral("3011111111150011234")));

    // Imágenes nombradas por los datos: solo desde dentro de su carpeta.
    QDir().mkpath(QDir(carpeta()).filePath(QStringLiteral("BITMAPS")));
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(QDir(carpeta()).filePath(QStringLiteral("BITMAPS/foto.png"))));
    ASSERT_TRUE(img.save(QDir(carpeta()).filePath(QStringLiteral("afuera.png"))));
    EXPECT_EQ(rptReporte::ImagenDeCarpeta(QStringLiteral("BITMAPS"), QStringLiteral("foto.png")).width(), 4);
    for (const QString& n : {QStringLiteral("../afuera.png"), QStringLiteral("..\\afuera.png"),
                             QDir(carpeta()).filePath(QStringLiteral("afuera.png")), QStringLiteral("falta.png")})
        EXPECT_THROW(rptReporte::ImagenDeCarpeta(QStringLiteral("BITMAPS"), n), ErrorErp) << n.toStdString();
}

TEST_F(MotorPaginas, BorradorDeDisenoDesdeLasColumnasDeUnaConsulta) {
    Recordset rs = Movimientos();
    Diseno d = Diseno::Borrador(rs, QStringLiteral("Movimientos"));
    EXPECT_NE(d.Sec(PageHeader).Buscar(QStringLiteral("lblEmpresa")), nullptr);
    ASSERT_NE(d.Sec(Detail).Buscar(QStringLiteral("fldImporte")), nullptr);
    EXPECT_EQ(d.Sec(Detail).Buscar(QStringLiteral("fldImporte"))->Formato, QStringLiteral("##,###,##0.00"));
    const QString ruta = QDir(carpeta()).filePath(QStringLiteral("borrador.rpx"));
    d.Guardar(ruta);
    rptReporte r;
    r.LoadLayout(ruta);
    r.ArchivoReporte = QStringLiteral("34");
    r.DataSource = rs;
    const auto& doc = r.Run();
    EXPECT_TRUE(doc.TextoPagina(0).contains(QStringLiteral("Fila A1;A;10.00")) ||
                doc.TextoPagina(0).contains(QStringLiteral("A;Fila A1;10.00")));
    EXPECT_TRUE(doc.TextoPagina(0).contains(QStringLiteral("Cooperativa Prueba")));
}

TEST_F(MotorPaginas, EncabezadoDeGrupoQueSeRepiteYPieEnPaginaNueva) {
    static std::vector<std::pair<int, QString>> encabezados;
    encabezados.clear();
    rptReporte::RegistrarRutina(QStringLiteral("GroupHeader1_Format"), QStringLiteral("9905"), [](rptReporte& r) {
        // Repetido arriba de un pie que pasó a otra hoja después de la última fila, el
        // encabezado se forma con la última fila del grupo, nunca con los datos en EOF.
        encabezados.emplace_back(r.PageNumber(), r.DataSource.Eof() ? QStringLiteral("<eof>")
                                                                    : r.DataSource.Valor(QStringLiteral("Cuenta")).toString());
    });
    rptReporte::RegistrarRutina(QStringLiteral("GroupFooter1_Format"), QStringLiteral("9905"), [](rptReporte& r) {
        r.Sections(GroupFooter1).NewPage = r.DataSource.Eof() ? 1 : 0;   // el último pie, en hoja nueva
    });
    Diseno d = DisenoMovimientos();
    d.Sec(GroupHeader1).Repetir = true;
    rptReporte r;
    r.SetLayout(d);
    r.ArchivoReporte = QStringLiteral("9905");
    r.DataSource = Movimientos();
    const auto& doc = r.Run();
    // La cuenta A ocupa más de una hoja: su encabezado se repite arriba de la segunda.
    ASSERT_GE(encabezados.size(), 4u);
    EXPECT_EQ(encabezados[0], std::make_pair(1, QStringLiteral("A")));
    EXPECT_EQ(encabezados[1], std::make_pair(2, QStringLiteral("A")));
    EXPECT_EQ(encabezados[2].second, QStringLiteral("B"));
    EXPECT_EQ(encabezados.back(), std::make_pair(doc.Cantidad(), QStringLiteral("C")));
    const QString ultima = doc.TextoPagina(doc.Cantidad() - 1);
    EXPECT_TRUE(ultima.contains(QStringLiteral("\nC\nTotal cuenta;7.50"))) << ultima.toStdString();
    EXPECT_FALSE(ultima.contains(QStringLiteral("Fila C1")));
}

TEST_F(MotorPaginas, ElTotalQuePasaAOtraHojaSaleDebajoDeLaClaveDeSuGrupoNuncaDeLaSiguiente) {
    // Cada pie de cuenta va a una hoja nueva (la de la cuenta A también por su largo): la hoja la
    // abre el pie, cuando los datos ya avanzaron a la cuenta siguiente. El encabezado repetido y el
    // de la hoja (que muestra la cuenta) son de la cuenta que el pie cierra.
    for (int grupos : {1, 2}) {
        SCOPED_TRACE(testing::Message() << grupos << " grupos");
        Diseno d = DisenoMovimientos();
        d.Sec(GroupHeader1).Repetir = true;
        d.Sec(GroupFooter1).NewPage = 1;
        Control hojaCuenta = CampoRep(QStringLiteral("fldHojaCuenta"), 6000, QStringLiteral("Cuenta"));
        hojaCuenta.Top = 900;
        d.Sec(PageHeader).Controles.push_back(hojaCuenta);
        if (grupos == 2) {
            // Un segundo grupo por la misma cuenta, repetido también, con su propio pie.
            auto& gh2 = d.Sec(GroupHeader2);
            gh2.GroupBy = QStringLiteral("Cuenta");
            gh2.Height = 300;
            gh2.Repetir = true;
            gh2.Controles.push_back(Etiqueta(QStringLiteral("lblSub"), 500, 0, QStringLiteral("Subcuenta")));
            gh2.Controles.push_back(CampoRep(QStringLiteral("fldSub"), 2000, QStringLiteral("Cuenta")));
            auto& gf2 = d.Sec(GroupFooter2);
            gf2.Height = 300;
            gf2.NewPage = 1;
            gf2.Controles.push_back(Etiqueta(QStringLiteral("lblSubtotal"), 500, 0, QStringLiteral("Subtotal")));
            Control sub = CampoRep(QStringLiteral("fldSubtotal"), 4000, QStringLiteral("Importe"), QStringLiteral("##,###,##0.00"));
            sub.SumaTipo = Suma::Grupo;
            gf2.Controles.push_back(sub);
        }
        rptReporte r;
        r.SetLayout(d);
        r.DataSource = Movimientos();
        const auto& doc = r.Run();
        // La hoja que abre el renglón dado y los renglones que lo preceden en ella, de abajo arriba:
        // los encabezados repetidos y el de la hoja con la cuenta, nunca la de otra.
        const auto precede = [&doc](const QString& renglon, const QStringList& antes) {
            SCOPED_TRACE(renglon.toStdString());
            int hoja = -1;
            for (int i = 0; i < doc.Cantidad(); ++i)
                if (doc.TextoPagina(i).split(QLatin1Char('\n')).contains(renglon)) hoja = i;
            ASSERT_GE(hoja, 1);
            const QStringList renglones = doc.TextoPagina(hoja).split(QLatin1Char('\n'));
            const int i = int(renglones.indexOf(renglon));
            ASSERT_GE(i, int(antes.size())) << doc.TextoPagina(hoja).toStdString();
            for (int k = 0; k < antes.size(); ++k) EXPECT_EQ(renglones[i - 1 - k], antes[k]) << doc.TextoPagina(hoja).toStdString();
        };
        for (const auto& [cuenta, total] : {std::pair{"A", "400.00"}, {"B", "300.00"}, {"C", "7.50"}}) {
            const QString c = QLatin1String(cuenta);
            if (grupos == 2) precede(QStringLiteral("Subtotal;") + QLatin1String(total), {QStringLiteral("Subcuenta;") + c, c, c});
            precede(QStringLiteral("Total cuenta;") + QLatin1String(total), {c, c});
        }
    }
}

TEST_F(MotorPaginas, ImagenFijaDelDisenoYTituloDeCasillaVanYVuelven) {
    QImage img(6, 3, QImage::Format_RGB32);
    img.fill(Qt::green);
    ASSERT_TRUE(img.save(QDir(carpeta()).filePath(QStringLiteral("logo.png"))));
    Diseno d = DisenoConEmpresa();
    Control im = Ctl(TipoControl::Imagen, QStringLiteral("imgLogo"), 0, 0);
    im.ArchivoImagen = QStringLiteral("\\logo.png");
    d.Sec(PageHeader).Controles.push_back(im);
    Control falta = im;
    falta.Nombre = QStringLiteral("imgFalta");
    falta.ArchivoImagen = QStringLiteral("no_esta.png");
    d.Sec(PageHeader).Controles.push_back(falta);
    Control cas = Ctl(TipoControl::Casilla, QStringLiteral("chkPagado"), 0, 0, 1500, QStringLiteral("Pagado"));
    cas.Caption = QStringLiteral("Pagado");
    d.Sec(Detail).Height = 250;
    d.Sec(Detail).Controles.push_back(cas);
    const QString ruta = QDir(carpeta()).filePath(QStringLiteral("imagen.rpx"));
    d.Guardar(ruta);
    rptReporte r;
    r.LoadLayout(ruta);
    EXPECT_EQ(r.Ctl(PageHeader, QStringLiteral("imgLogo")).Picture.width(), 6);
    EXPECT_TRUE(r.Ctl(PageHeader, QStringLiteral("imgFalta")).Picture.isNull());
    EXPECT_EQ(r.Ctl(Detail, QStringLiteral("chkPagado")).Caption, QStringLiteral("Pagado"));
    // La casilla se tilda con la fila; un Null la deja como estaba.
    r.DataSource = Filas({QStringLiteral("Pagado:I")}, {{1}, {QVariant()}, {0}});
    const auto& doc = r.Run();
    int cruces = 0;
    for (const auto& e : doc.paginas[0].elementos) cruces += e.tipo == Elemento::Texto && e.texto == QStringLiteral("X");
    EXPECT_EQ(cruces, 2);
}

namespace {

/// Las manchas de tinta (cada cifra, coma y punto es una) en la franja de alto `franja` (twips) de una
/// página dibujada a 300 puntos por pulgada.
int ManchasEnFranja(const DocumentoPaginas& doc, int pagina, const QRect& franja) {
    constexpr int dpi = 300;
    const QImage img = doc.Imagen(pagina, dpi, QImage::Format_Grayscale8);
    const double esc = dpi / 1440.0;
    const int y0 = std::max(0, int(franja.top() * esc) - 2), y1 = std::min(img.height() - 1, int(franja.bottom() * esc) + 2);
    const int ancho = img.width(), alto = y1 - y0 + 1;
    std::vector<char> tinta(size_t(ancho * alto), 0);
    for (int y = 0; y < alto; ++y) {
        const uchar* l = img.constScanLine(y0 + y);
        for (int x = 0; x < ancho; ++x) tinta[size_t(y * ancho + x)] = l[x] < 128;
    }
    int manchas = 0;
    std::vector<int> pila;
    for (int i = 0; i < ancho * alto; ++i) {
        if (!tinta[size_t(i)]) continue;
        ++manchas;
        tinta[size_t(i)] = 0;
        pila.push_back(i);
        while (!pila.empty()) {
            const int p = pila.back();
            pila.pop_back();
            const int px = p % ancho, py = p / ancho;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = px + dx, ny = py + dy;
                    if (nx < 0 || ny < 0 || nx >= ancho || ny >= alto || !tinta[size_t(ny * ancho + nx)]) continue;
                    tinta[size_t(ny * ancho + nx)] = 0;
                    pila.push_back(ny * ancho + nx);
                }
        }
    }
    return manchas;
}

} // namespace

TEST_F(MotorPaginas, UnImporteMasAnchoQueSuCampoSeDibujaConTodasSusCifras) {
    // El campo del diseño tiene lugar para "99,999.99"; los datos traen tres cifras más (y una coma),
    // una más, y uno que entra. Cada uno se dibuja entero: el que no entra con la letra achicada o,
    // si ni así entra, saliendo hacia la izquierda (está alineado a la derecha).
    const struct {
        const char* importe;
        const char* texto;
    } casos[] = {{"12345678.91", "12,345,678.91"}, {"123456.78", "123,456.78"}, {"12345.67", "12,345.67"}};
    Diseno d = DisenoConEmpresa();
    auto& det = d.Sec(Detail);
    det.Height = 600;
    Control campo = CampoRep(QStringLiteral("fldImporte"), 6000, QStringLiteral("Importe"), QStringLiteral("##,###,##0.00"));
    campo.Width = int(AnchoTexto(QStringLiteral("99,999.99"), campo.Tamano, campo.Negrita)) + 20;
    campo.Alinear = Alineacion::Derecha;
    det.Controles.push_back(campo);
    std::vector<QVariantList> filas;
    for (const auto& c : casos) filas.push_back({QVariant::fromValue(Importe::DesdeTexto(QString::fromLatin1(c.importe)))});
    rptReporte r;
    r.SetLayout(d);
    r.ArchivoReporte = QStringLiteral("Importes");
    r.DataSource = Filas({QStringLiteral("Importe:N")}, filas);
    const DocumentoPaginas& doc = r.Run();
    ASSERT_EQ(doc.Cantidad(), 1);
    std::vector<const Elemento*> importes;
    for (const Elemento& e : doc.paginas[0].elementos)
        if (e.control == QLatin1String("fldImporte")) importes.push_back(&e);
    ASSERT_EQ(importes.size(), std::size(casos));
    for (size_t i = 0; i < importes.size(); ++i) {
        SCOPED_TRACE(casos[i].texto);
        const QString texto = QString::fromLatin1(casos[i].texto);
        EXPECT_EQ(importes[i]->texto, texto);
        EXPECT_EQ(ManchasEnFranja(doc, 0, importes[i]->rect), texto.size()) << "una mancha por cifra, coma y punto";
    }
    // La sonda del recorrido sigue nombrando los que no entran con la letra del diseño.
    EXPECT_EQ(doc.Desajustes().size(), 2);
    // La exportación de texto lleva cada importe entero.
    const QString txt = QDir(carpeta()).filePath(QStringLiteral("importes.txt"));
    basExportarReporte::TXT(doc, txt);
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString exportado = QString::fromLatin1(f.readAll());
    for (const auto& c : casos) EXPECT_TRUE(exportado.contains(QString::fromLatin1(c.texto))) << c.texto;
}

// Una suma por clase (`SumaPor`) nunca junta cantidades de cosas distintas: el pie de cada grupo y el
// del reporte salen enteros con la primera clase y, debajo, un renglón por cada otra, en el orden en
// que aparecieron, con el nombre de la clase (el campo ligado del pie) y su total; el importe del pie
// suma todo y sale una vez. Con una sola clase, el pie es el de siempre. Una hoja que se llena corta
// entre renglones de clases.
TEST_F(MotorPaginas, UnaSumaPorClaseDaUnTotalPorCadaClaseYNuncaUnoQueLasJunte) {
    const auto armar = [](int alto) {
        Diseno d = DisenoAgrupado(alto, QStringLiteral("Productor"), 250,
                                  {CampoRep(QStringLiteral("fldEspecie"), 500, QStringLiteral("Especie")),
                                   CampoRep(QStringLiteral("fldKilos"), 3000, QStringLiteral("Kilos"), QStringLiteral("##,###,##0")),
                                   CampoRep(QStringLiteral("fldImporte"), 5000, QStringLiteral("Importe"), QStringLiteral("##,###,##0.00"))});
        for (IndiceSeccion s : {GroupFooter1, ReportFooter}) {
            auto& pie = d.Sec(s);
            pie.Height = 400;
            const QString sufijo = s == GroupFooter1 ? QStringLiteral("_G1") : QStringLiteral("_R");
            pie.Controles.push_back(Etiqueta(QStringLiteral("lblTotal") + sufijo, 0, 150, QStringLiteral("Total")));
            Control linea = Ctl(TipoControl::Linea, QStringLiteral("lin") + sufijo, 3000, 50, 3800);
            linea.X2 = 6800;
            linea.Y2 = 50;
            pie.Controles.push_back(linea);
            pie.Controles.push_back(CampoRep(QStringLiteral("fldEspecie") + sufijo, 500, QStringLiteral("Especie"), QString(), 150));
            Control kilos = CampoRep(QStringLiteral("fldKilos") + sufijo, 3000, QStringLiteral("Kilos"), QStringLiteral("##,###,##0"), 150);
            kilos.SumaTipo = s == GroupFooter1 ? Suma::Grupo : Suma::Reporte;
            kilos.SumaPor = QStringLiteral("Especie");
            pie.Controles.push_back(kilos);
            Control importe = CampoRep(QStringLiteral("fldImporte") + sufijo, 5000, QStringLiteral("Importe"), QStringLiteral("##,###,##0.00"), 150);
            importe.SumaTipo = kilos.SumaTipo;
            pie.Controles.push_back(importe);
        }
        return d;
    };
    const auto fila = [](const char* productor, const char* especie, int kilos, int importe) {
        return QVariantList{QString::fromLatin1(productor), QString::fromLatin1(especie), QVariant::fromValue(Importe(kilos)),
                            QVariant::fromValue(Importe(importe))};
    };
    const Recordset datos = Filas({QStringLiteral("Productor"), QStringLiteral("Especie"), QStringLiteral("Kilos:N"), QStringLiteral("Importe:N")},
                                  {fila("GOMEZ", "MAIZ", 29370, 100), fila("GOMEZ", "SOJA", 31040, 200), fila("GOMEZ", "MAIZ", 630, 10),
                                   fila("PEREZ", "SOJA", 5000, 50)});
    const auto renglones = [](const DocumentoPaginas& doc) {
        QStringList r;
        for (const Pagina& p : doc.paginas)
            for (const auto& l : p.Lineas()) {
                QStringList t;
                for (const Elemento* e : l) t << e->texto;
                if (!t.contains(QStringLiteral("Cooperativa Prueba"))) r << t.join(QLatin1Char('|'));
            }
        return r;
    };
    rptReporte r;
    r.SetLayout(armar(16838));
    r.ArchivoReporte = QStringLiteral("PorClase");
    r.DataSource = datos;
    const QStringList texto = renglones(r.Run());
    const QStringList esperado{QStringLiteral("GOMEZ"),      QStringLiteral("MAIZ|29,370|100.00"), QStringLiteral("SOJA|31,040|200.00"),
                               QStringLiteral("MAIZ|630|10.00"), QStringLiteral("Total|MAIZ|30,000|310.00"), QStringLiteral("SOJA|31,040"),
                               QStringLiteral("PEREZ"),      QStringLiteral("SOJA|5,000|50.00"),  QStringLiteral("Total|SOJA|5,000|50.00"),
                               QStringLiteral("Total|MAIZ|30,000|360.00"), QStringLiteral("SOJA|36,040")};
    EXPECT_EQ(texto.mid(texto.indexOf(QStringLiteral("GOMEZ"))), esperado) << texto.join('\n').toStdString();
    // Ningún renglón muestra la suma de kilos de las dos especies (61,040 o 66,040).
    for (const QString& t : texto) {
        EXPECT_FALSE(t.contains(QStringLiteral("61,040"))) << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("66,040"))) << t.toStdString();
    }

    // En una hoja corta los renglones de las clases pasan a la hoja siguiente, con su encabezado.
    rptReporte corto;
    corto.SetLayout(armar(1300 + 567 * 2 + 250 * 4 + 400 + 200));
    corto.ArchivoReporte = QStringLiteral("PorClaseCorto");
    corto.DataSource = datos;
    const DocumentoPaginas& doc = corto.Run();
    EXPECT_GE(doc.Cantidad(), 2);
    EXPECT_EQ(renglones(doc).filter(QRegularExpression(QStringLiteral("^(Total\\|)?(MAIZ|SOJA)\\|[0-9,]+(\\|[0-9.,]+)?$"))),
              esperado.filter(QRegularExpression(QStringLiteral("^(Total\\|)?(MAIZ|SOJA)\\|[0-9,]+(\\|[0-9.,]+)?$"))));
}

// Los listados de ventas que suman kilos (o unidades, en el remito interno) de artículos distintos, o
// de especies en la salida por cuenta de ventas: cada pie lleva los de cada artículo, nunca los de
// todos juntos.
TEST_F(MotorPaginas, LosPiesDeLosListadosDeArticulosDanLosKilosDeCadaArticulo) {
    struct Caso {
        const char* diseno;
        QStringList grupos;  // columnas de los grupos del diseño (un solo valor en todas las filas)
        QString clase;       // la columna del artículo
        QStringList kilos;   // las columnas de kilos que el diseño suma, en un mismo renglón del pie
        int pies;            // los pies que suman: los de grupo y el del reporte
    };
    const std::vector<Caso> casos{
        // 418 agrupa por el artículo: su pie de grupo ya es de uno solo.
        {"418", {}, QStringLiteral("Codigo"), {QStringLiteral("Kilos")}, 2},
        {"422", {QStringLiteral("Linea")}, QStringLiteral("Codigo"), {QStringLiteral("Kilos"), QStringLiteral("KilosNC")}, 2},
        {"423", {}, QStringLiteral("Codigo"), {QStringLiteral("Kilos")}, 1},
        {"438", {QStringLiteral("CodLinea")}, QStringLiteral("CodArt"), {QStringLiteral("Kilos1"), QStringLiteral("Kilos3")}, 2},
        {"519", {QStringLiteral("numero_c")}, QStringLiteral("codart_d"), {QStringLiteral("cantid_d")}, 1},
        {"510", {QStringLiteral("Comprobante")}, QStringLiteral("Codigo"), {QStringLiteral("Kilos")}, 2},
        {"760", {QStringLiteral("Linea"), QStringLiteral("Rubro")}, QStringLiteral("Codigo"), {QStringLiteral("Kilos")}, 3},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.diseno);
        QStringList columnas = caso.grupos;
        columnas << caso.clase << QStringLiteral("Articulo");
        for (const QString& k : caso.kilos) columnas << k + QStringLiteral(":N");
        // El artículo A1 en dos renglones de 1,000 y 234 kg; el B2 en dos de 2,000 y 3,000.
        const auto fila = [&](const char* codigo, const char* articulo, int kilos) {
            QVariantList f;
            for (int i = 0; i < caso.grupos.size(); ++i) f << QStringLiteral("G");
            f << QString::fromLatin1(codigo) << QString::fromLatin1(articulo);
            for (int i = 0; i < caso.kilos.size(); ++i) f << QVariant::fromValue(Importe(kilos));
            return f;
        };
        rptReporte r;
        r.LoadLayout(QStringLiteral(ERP_FUENTES "/RPT/%1.rpx").arg(QString::fromLatin1(caso.diseno)));
        r.ArchivoReporte = QStringLiteral("KilosPorArticulo") + QString::fromLatin1(caso.diseno);
        r.DataSource = Filas(columnas, {fila("A1", "HARINA", 1000), fila("A1", "HARINA", 234), fila("B2", "SEMILLA", 2000),
                                        fila("B2", "SEMILLA", 3000)});
        const DocumentoPaginas& doc = r.Run();
        QStringList renglones;
        for (int i = 0; i < doc.Cantidad(); ++i) renglones << doc.TextoPagina(i).split(QLatin1Char('\n'));
        // Ningún renglón lleva los kilos de los dos artículos juntos.
        for (const QString& t : renglones) EXPECT_FALSE(t.contains(QStringLiteral("6,234"))) << t.toStdString();
        // Cada pie da los de cada artículo, en un renglón que lo nombra.
        const QStringList deA = renglones.filter(QRegularExpression(QStringLiteral("(^|;)1,234(\\.00)?(;|$)")));
        const QStringList deB = renglones.filter(QRegularExpression(QStringLiteral("(^|;)5,000(\\.00)?(;|$)")));
        EXPECT_EQ(deA.size(), caso.pies) << renglones.join('\n').toStdString();
        EXPECT_EQ(deB.size(), caso.pies) << renglones.join('\n').toStdString();
        for (const QString& t : deA) EXPECT_TRUE(t.contains(QStringLiteral("A1"))) << t.toStdString();
        for (const QString& t : deB) EXPECT_TRUE(t.contains(QStringLiteral("B2"))) << t.toStdString();
    }
}

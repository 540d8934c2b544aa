// La medida de los textos impresos que no caben en su lugar de la hoja (DocumentoPaginas::Desajustes,
// la que recibe la sonda del programa entregado de cada impreso armado), y el libro de IVA y su papel
// de trabajo con sus importes enteros, y los listados comunes con sus fechas enteras.
#include "reports/DisenoLista.h"
#include "reports/DisenoReporte.h"
#include "reports/PaginasReporte.h"
#include <map>
#include <gtest/gtest.h>

using namespace Reportes;

namespace {

Elemento Texto(const QString& texto, int ancho, int alto, double tam, bool negrita = false, int alineacion = 0) {
    Elemento e;
    e.tipo = Elemento::Texto;
    e.rect = QRect(1000, 2000, ancho, alto);
    e.texto = texto;
    e.tamano = tam;
    e.negrita = negrita;
    e.alineacion = alineacion;
    e.control = QStringLiteral("fldPrueba");
    return e;
}

Elemento Rotulo(Elemento e) {
    e.rotulo = true;
    return e;
}

bool Cabe(const Elemento& e) {
    DocumentoPaginas d;
    d.paginas.emplace_back();
    d.paginas.back().elementos.push_back(e);
    return d.Desajustes().isEmpty();
}

TEST(TextosImpresos, UnTextoQueNoCabeEnSuLugarSeNombra) {
    struct Caso {
        const char* nombre;
        Elemento e;
        bool cabe;
    };
    const QString largo = QStringLiteral("Recibimos la suma de pesos un millón cuatrocientos dieciséis mil doscientos cincuenta y ocho");
    const Caso casos[] = {
        // Una fecha en 7 puntos: 800 twips la recortan ("06/11/202"), 830 la muestran entera.
        {"fecha angosta", Texto(QStringLiteral("06/11/2026"), 800, 225, 7), false},
        {"fecha entera", Texto(QStringLiteral("06/11/2026"), 830, 225, 7), true},
        // Un total en negrita alineado a la derecha pierde su primera cifra (",416,258.62").
        {"total angosto", Texto(QStringLiteral("1,416,258.62"), 950, 225, 7, true, 1), false},
        {"total entero", Texto(QStringLiteral("1,416,258.62"), 1100, 225, 7, true, 1), true},
        // Un dato de texto libre se corta con "…" en un campo de descripción (de 20 letras o más);
        // en uno más angosto llega al campo de al lado ("Factura B Telefoní" contra el número).
        {"comprobante contra el número", Texto(QStringLiteral("Factura B Telefonía"), 1300, 225, 7), false},
        {"descripción cortada", Texto(QStringLiteral("TRIGO DE LA COSECHA NUEVA EN DEPOSITO"), 1680, 225, 7), true},
        {"título del diseño", Rotulo(Texto(QStringLiteral("COMPROBANTES CANCELADOS EN EL DÍA"), 4500, 300, 11)), false},
        {"saldo final en negrita", Texto(QStringLiteral("-32,300,000.00"), 1160, 225, 7, true, 1), false},
        // De varios renglones: sigue abajo mientras tenga alto; una palabra más ancha que el lugar no.
        {"en dos renglones", Texto(largo, 5000, 600, 8), true},
        {"sin alto para el tercero", Texto(largo + QLatin1Char(' ') + largo, 5000, 400, 8), false},
        {"palabra más ancha", Texto(QStringLiteral("12345678901234567890"), 600, 600, 8), false},
    };
    for (const Caso& c : casos) EXPECT_EQ(Cabe(c.e), c.cabe) << c.nombre;
    // El renglón dice la página, el control y el texto.
    DocumentoPaginas d;
    d.paginas.resize(2);
    d.paginas[1].elementos.push_back(Texto(QStringLiteral("06/11/2026"), 700, 225, 7));
    EXPECT_EQ(d.Desajustes(), QStringList({QStringLiteral("página 2, fldPrueba: 06/11/2026")}));
}

TEST(TextosImpresos, UnTextoQueNoEntraSeAchicaHastaLaLetraLegibleYDespuesSaleDeSuLugar) {
    // El lugar de "99,999.99" en 8 puntos, alineado a la derecha.
    const int lugar = int(AnchoTexto(QStringLiteral("99,999.99"), 8, false)) + 20;
    struct Caso {
        const char* nombre;
        Elemento e;
        bool achica;
        bool desborda;
    } casos[] = {
        {"entra", Texto(QStringLiteral("99,999.99"), lugar, 225, 8, false, 1), false, false},
        {"una cifra más", Texto(QStringLiteral("123,456.78"), lugar, 225, 8, false, 1), true, false},
        {"tres cifras más", Texto(QStringLiteral("12,345,678.91"), lugar, 225, 8, false, 1), true, true},
        // Un diseño en letra menor que la legible no se achica más.
        {"letra chica", Texto(QStringLiteral("12,345,678.91"), 300, 225, 5, false, 1), false, true},
        // El texto libre de un dato se corta con "…"; uno de varios renglones sigue abajo.
        {"descripción", Texto(QStringLiteral("TRIGO DE LA COSECHA NUEVA EN DEPOSITO"), 1680, 225, 7), false, false},
        {"varios renglones", Texto(QStringLiteral("12345678901234567890"), 600, 600, 8), false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Trazo t = TrazoTexto(c.e);
        EXPECT_EQ(t.tamano < c.e.tamano, c.achica);
        EXPECT_EQ(t.desborda, c.desborda);
        if (c.achica) {
            EXPECT_GE(t.tamano, TamanoLegible);
        }
        if (c.achica && !c.desborda) {
            EXPECT_LE(AnchoTexto(c.e.texto, t.tamano, false), c.e.rect.width() + 0.5);
        }
        if (c.desborda && c.achica) {
            EXPECT_EQ(t.tamano, TamanoLegible);
        }
    }
}

/// El texto dado en el lugar de un control del diseño, con su letra.
Elemento En(const Control& c, const QString& texto, const QString& origen) {
    Elemento e = Texto(texto, c.Width, c.Height, c.Tamano, c.Negrita, c.Alinear == Alineacion::Derecha ? 1 : c.Alinear == Alineacion::Centro ? 2 : 0);
    e.fuente = c.Fuente;
    e.rotulo = c.EsEtiqueta();
    e.control = origen + QLatin1Char(' ') + c.Nombre;
    return e;
}

TEST(TextosImpresos, ElLibroDeIVAYSuPapelDeTrabajoMuestranEnterosSusDatosYTotalesDeCientosDeMillones) {
    // Los datos más largos de la demostración y, con margen sobre el mayor importe del libro de un año
    // (unos 42 millones), cada importe de un renglón hasta -99,999,999.99 y cada total hasta
    // -999,999,999.99 (el papel de trabajo suma los del libro).
    struct Caso {
        const char* diseno;
        std::map<QString, QString> datos;
        int importes;   // los de un renglón, y otros tantos totales
    };
    const Caso casos[] = {
        {"250",
         {{QStringLiteral("fldFecha"), QStringLiteral("06/11/2026")},
          {QStringLiteral("fldComprobante"), QStringLiteral("Factura B Equipos Celulares")},
          {QStringLiteral("fldnumero"), QStringLiteral("A 0001-00000001")},
          {QStringLiteral("fldCliente"), QStringLiteral("EMPRESA PROVINCIAL DE LA ENERGIA")},
          {QStringLiteral("fldLetraFiscal"), QStringLiteral("RIN")},
          {QStringLiteral("fldCUIT"), QStringLiteral("30-99903208-3")},
          {QStringLiteral("fldIVAInscPje"), QStringLiteral("21.00")}},
         9},
        {"159",
         {{QStringLiteral("fldCODDET"), QStringLiteral("110")},
          {QStringLiteral("fldCONCEP"), QStringLiteral("*Factura B Equipos Celulares")},
          {QStringLiteral("fldALIIVA"), QStringLiteral("10.50")},
          {QStringLiteral("FldTitulo"), QStringLiteral("IVA DEBITO FISCAL")},
          {QStringLiteral("FldInicio"), QStringLiteral("01/12/2026")},
          {QStringLiteral("FldFin"), QStringLiteral("31/12/2026")}},
         13},
    };
    for (const Caso& caso : casos) {
        const QString nombre = QString::fromLatin1(caso.diseno);
        const Diseno diseno = Diseno::Cargar(QStringLiteral(ERP_FUENTES "/RPT/") + nombre + QStringLiteral(".rpx"));
        DocumentoPaginas d;
        d.paginas.emplace_back();
        int importes = 0, totales = 0;
        for (IndiceSeccion s : {PageHeader, Detail, ReportFooter})
            for (const Control& c : diseno.Sec(s).Controles) {
                if (!c.Visible) continue;
                QString texto = c.EsEtiqueta() ? c.Caption : QString();
                if (const auto it = caso.datos.find(c.Nombre); it != caso.datos.end()) texto = it->second;
                if (c.Formato == QLatin1String("##,###,##0.00")) {
                    texto = c.SumaTipo == Suma::Ninguna ? QStringLiteral("-99,999,999.99") : QStringLiteral("-999,999,999.99");
                    ++(c.SumaTipo == Suma::Ninguna ? importes : totales);
                }
                if (!texto.isEmpty()) d.paginas.back().elementos.push_back(En(c, texto, nombre));
            }
        EXPECT_EQ(importes, caso.importes) << caso.diseno;
        EXPECT_EQ(totales, caso.importes) << caso.diseno;
        EXPECT_EQ(d.Desajustes(), QStringList()) << caso.diseno;
        // Los totales de un mismo renglón no se tapan: cada uno ocupa dos columnas y el de al lado va en
        // el otro renglón.
        std::vector<QRect> lugares;
        for (const Control& c : diseno.Sec(ReportFooter).Controles)
            if (c.SumaTipo != Suma::Ninguna) lugares.emplace_back(c.Left, c.Top, c.Width, c.Height);
        for (size_t i = 0; i < lugares.size(); ++i)
            for (size_t j = i + 1; j < lugares.size(); ++j)
                EXPECT_FALSE(lugares[i].intersects(lugares[j])) << caso.diseno << ": " << i << " " << j;
    }
}

TEST(TextosImpresos, UnListadoComunMuestraEnterasSusFechasAunqueSuDescripcionLasDeAngostas) {
    // Anchos que recortan la fecha: la del pedido (en negrita; sin formato, quien imprime la da como
    // texto), la del renglón y la de una columna con pie (en negrita en el pie).
    Lista l;
    l.titulo = QStringLiteral("Movimientos");
    l.encabezado = {{QStringLiteral("Desde:"), QStringLiteral("FLDDESDE"), QString(), 700},
                    {QStringLiteral("Cuenta:"), QStringLiteral("FLDCUENTA"), QString(), 700, QStringLiteral("00000000")}};
    l.columnas = {{QStringLiteral("Fecha"), QStringLiteral("Fecha"), 700, QStringLiteral("dd/MM/yyyy")},
                  {QStringLiteral("Cód."), QStringLiteral("Codigo"), 500, QStringLiteral("00000000")},
                  {QStringLiteral("Vence"), QStringLiteral("Vence"), 600, QStringLiteral("dd/MM/yyyy"), Alineacion::Izquierda, PieColumna::Rutina},
                  {QStringLiteral("Importe"), QStringLiteral("Importe"), 1200, QStringLiteral("##,###,##0.00"), Alineacion::Derecha,
                   PieColumna::Total}};
    l.rotuloTotal = QStringLiteral("Totales");
    const Diseno diseno = l.Armar();
    const std::map<QString, QString> datos{{QStringLiteral("FLDDESDE"), QStringLiteral("28/12/2026")},
                                           {QStringLiteral("fldFecha"), QStringLiteral("28/12/2026")},
                                           {QStringLiteral("fldVence"), QStringLiteral("28/12/2026")},
                                           {QStringLiteral("fldVence_R"), QStringLiteral("28/12/2026")}};
    DocumentoPaginas d;
    d.paginas.emplace_back();
    for (IndiceSeccion s : {PageHeader, Detail, ReportFooter})
        for (const Control& c : diseno.Sec(s).Controles)
            if (const auto it = datos.find(c.Nombre); it != datos.end()) d.paginas.back().elementos.push_back(En(c, it->second, QStringLiteral("lista")));
    EXPECT_EQ(d.paginas.back().elementos.size(), datos.size());
    EXPECT_EQ(d.Desajustes(), QStringList());
    // Lo que no es fecha (un código, un importe, un texto) queda con el ancho dado, y las columnas siguen
    // una al lado de la otra.
    EXPECT_EQ(diseno.Sec(Detail).Buscar(QStringLiteral("fldCodigo"))->Width, 500);
    EXPECT_EQ(diseno.Sec(Detail).Buscar(QStringLiteral("fldImporte"))->Width, 1200);
    EXPECT_EQ(diseno.Sec(PageHeader).Buscar(QStringLiteral("FLDCUENTA"))->Width, 700);
    int x = 0;
    for (const Control& c : diseno.Sec(Detail).Controles) {
        EXPECT_GE(c.Left, x) << c.Nombre.toStdString();
        x = c.Left + c.Width;
    }
}
} // namespace

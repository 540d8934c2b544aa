// Las cargas desde planillas de la ventana de herramientas, sobre la base de cada motor: el recorrido
// con sus filas vacías, los maestros creados una sola vez, los artículos con su stock y sus precios,
// las partes, las filas de IVA, los socios del club y el todo o nada (celda mala, "Cancelar", libro
// dañado).
#include "EntornoPrueba.h"
#include "LibroXlsxPrueba.h"
#include "PantallaPrueba.h"
#include "PlazoPrueba.h"
#include "PlanillaXlsPrueba.h"
#include "core/ayudas/Progreso.h"
#include "core/datos/basConexiones.h"
#include "platform/GrillaPlanilla.h"
#include "tools/Form1.h"
#include "tools/ImportacionArticulos.h"
#include "tools/ImportacionPartes.h"
#include "tools/PlanillaImportacion.h"
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>

using basConexiones::GetRs;
using namespace PantallaPrueba;

namespace {

/// Una celda de la planilla de prueba: (fila, columna) desde 1 y su texto; un texto numérico se
/// guarda como número.
struct CeldaPrueba {
    int fila, col;
    QString texto;
};

// Each test owns a real tools window and drives it as a user would: Libro writes a workbook into
// the test folder, Correr puts its path in the form and clicks a load button by index, and the
// returned dialog texts are compared with the expected ones. Database effects are then read back
// with GetRs, Cuenta or Foto. The window is created after the base SetUp and destroyed before the
// base TearDown, so it never outlives the system the base prepares.
class CargasPlanilla : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        ventana = new Form1();
    }
    void TearDown() override {
        // The progress scripts are local variables of the tests, registered by address. Clearing
        // the pointer here keeps a test that ended before its own Guionar(nullptr) from leaving
        // the next one with a pointer to a dead local.
        Progreso::Guionar(nullptr);
        // The QPointer turns null if the form has already been destroyed, and deleting null does
        // nothing, so this line cannot delete the window twice.
        delete ventana.data();
        PruebaConSistema::TearDown();
    }

    // Builds a one-sheet workbook from loose cells and returns its path. Cells are written in
    // vector order, so when two entries name the same row and column the last one stays; several
    // tests rely on this by appending a bad cell to a good set. Cells that are not listed are
    // never written, which is how the tests leave empty rows.
    QString Libro(const std::vector<CeldaPrueba>& celdas, const QString& nombre = QStringLiteral("carga.xlsx")) {
        GrillaPlanilla g;
        const int h = g.AgregarHoja(QStringLiteral("Hoja1"));
        // Only an optional minus, digits and an optional point with decimals count as a number. So
        // "-5" and "12.25" become numeric cells, while "1e40", "10,5", "$ 1.234" and
        // "20-12345678-9" stay text and reach the loads as typed.
        static const QRegularExpression numero(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
        for (const CeldaPrueba& c : celdas) {
            // The tests count rows and columns from 1 and the grid from 0: the cell {2, 13} is
            // written at row 1, column 12. The number is handed over as its text, so no conversion
            // to double happens here.
            if (numero.match(c.texto).hasMatch()) g.EscribirNumero(h, c.fila - 1, c.col - 1, c.texto);
            else g.Escribir(h, c.fila - 1, c.col - 1, c.texto);
        }
        const QString ruta = carpeta() + QLatin1Char('/') + nombre;
        g.Guardar(ruta);
        return ruta;
    }

    /// Corre el botón sobre el libro; devuelve los mensajes mostrados.
    QStringList Correr(int boton, const QString& libro) {
        // Old dialogs are cleared first, so the result holds just the messages of this click. They
        // stay in dialogos() afterwards, and tests that also check the icon code must read it
        // before the next Correr.
        dialogos().Limpiar();
        ventana->Ruta->setText(libro);
        ventana->Command(boton)->click();
        QStringList l;
        for (const auto& m : dialogos().Mostrados()) l << m.texto;
        return l;
    }

    // Returns the first column of the first row as an integer. It is mostly used with COUNT(*),
    // but it serves for a single id too, as with the Seccionid of 'NUEVA'.
    qint64 Cuenta(const QString& sql, const basConexiones::Valores& v = {}) { return GetRs(sql, v).Valor(0).toLongLong(); }

    /// Las tablas que tocan las cargas, como texto (para comparar antes y después).
    QString Foto() {
        // Dumps every column of every row, so a changed value shows up as well as an added or
        // missing row. Two equal dumps are the proof of all or nothing, which is why a table newly
        // touched by a load must be added to this list to be covered.
        QString s;
        for (const char* t : {"ArticulosFac", "StockFac", "PreciosFac", "OT_Marcas", "Seccion", "LineaArt", "Clientes", "IVA", "TotFac", "SociosClub"}) {
            // Without a fixed order an engine may return the same rows in another sequence and two
            // equal states would compare as different.
            Recordset rs = GetRs(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(QLatin1String(t)));
            s += QLatin1String(t) + QStringLiteral(":");
            for (; !rs.Eof(); rs.MoveNext())
                for (int i = 0; i < rs.FieldCount(); ++i) s += rs.Valor(i).toString() + QLatin1Char('|');
            s += QLatin1Char('\n');
        }
        return s;
    }

    /// Una fila de "Carga Articulos": código, nombre, sección, línea, marca, costo y precio final.
    static void FilaArticulo(std::vector<CeldaPrueba>& c, int fila, int codigo, const QString& nombre, const QString& seccion,
                             const QString& linea, const QString& marca, const QString& costo = "100", const QString& precio = "121") {
        // Column 2 gets "P" plus the code, which the load stores in codpro. An empty section, line
        // or brand leaves its cell out altogether. The default price of 121 is the default cost of
        // 100 plus 21 percent.
        c.push_back({fila, 1, QString::number(codigo)});
        c.push_back({fila, 2, QStringLiteral("P%1").arg(codigo)});
        c.push_back({fila, 3, nombre});
        if (!seccion.isEmpty()) c.push_back({fila, 11, seccion});
        if (!linea.isEmpty()) c.push_back({fila, 12, linea});
        c.push_back({fila, 13, costo});
        c.push_back({fila, 14, precio});
        if (!marca.isEmpty()) c.push_back({fila, 19, marca});
    }

    QPointer<Form1> ventana;
};

TEST_P(CargasPlanilla, CargaArticulosCreaCadaMaestroUnaVezYCruzaDiezFilasVacias) {
    // Rows 5 to 14 are ten empty ones and are crossed, so 104 in row 15 is loaded. Rows 16 to 26
    // are eleven, so the walk stops and 105 in row 27, with its section "OTRA", is never read.
    std::vector<CeldaPrueba> c;
    FilaArticulo(c, 2, 101, "TORNILLO  'FIXER'   10MM", "FERRETERIA", "BULONERIA", "ACME");
    FilaArticulo(c, 3, 102, "TUERCA", "ferreteria", "BULONERIA", "acme", "10.12345", "12.25");
    FilaArticulo(c, 4, 103, "0", "PINTURERIA", "LATEX", "COLOR SA");   // sin artículo, con sus maestros
    FilaArticulo(c, 15, 104, "ARANDELA", "FERRETERIA", "", "");        // diez filas vacías antes
    FilaArticulo(c, 27, 105, "NO LLEGA", "OTRA", "", "");              // once filas vacías antes
    EXPECT_EQ(Correr(8, Libro(c)), QStringList{"fin!!!"});
    EXPECT_EQ(ventana->Label1->text(), "Linea Planilla 25") << "la 26 es la undécima vacía";

    // ACME and "acme" are one brand and COLOR SA the other; FERRETERIA and "ferreteria" are one
    // section and PINTURERIA the other. Row 4 has the name "0", so it adds no article but still
    // creates its brand, section and line. A comparison sensitive to case would give three brands
    // and three sections here.
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM OT_Marcas"), 2);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM Seccion"), 2);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM LineaArt"), 2);
    // The articles are 101, 102 and 104, and each must have its stock row in deposit 1 and its
    // price row in list 1, sublist 1.
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM ArticulosFac"), 3);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM StockFac WHERE DepositoId = 1"), 3);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM PreciosFac WHERE ListaId = 1 AND SubListaId = 1"), 3);
    Recordset a = GetRs("SELECT a.Nombre, a.Codigo, a.codpro, a.impvenid, a.UnidadId, m.Nombre, s.Nombre, l.Nombre, a.codbarra4 "
                        "FROM ArticulosFac a JOIN OT_Marcas m ON m.MarcaId = a.marcaid JOIN Seccion s ON s.Seccionid = a.seccionid "
                        "JOIN LineaArt l ON l.LineaArtid = a.lineaartid WHERE a.ArticuloFacId = 101");
    ASSERT_FALSE(a.Eof());
    EXPECT_EQ(a.Valor(0).toString(), "TORNILLO FIXER 10MM") << "sin apóstrofos y sin blancos dobles";
    EXPECT_EQ(a.Valor(1).toInt(), 101);
    EXPECT_EQ(a.Valor(2).toString(), "P101");
    EXPECT_EQ(a.Valor(3).toInt(), 924);
    EXPECT_EQ(a.Valor(4).toInt(), 3);
    EXPECT_EQ(a.Valor(5).toString(), "ACME");
    EXPECT_EQ(a.Valor(6).toString(), "FERRETERIA");
    EXPECT_EQ(a.Valor(7).toString(), "BULONERIA");
    EXPECT_EQ(a.Valor(8).toString(), "ACME") << "la marca también va al cuarto código de barras";
    // The final price is stored as it comes in the sheet, and the unit price is worked out from it
    // by taking off the 21 percent.
    Recordset p = GetRs("SELECT PreUnitario, PreFinal FROM PreciosFac WHERE ArticuloFacId = 102");
    EXPECT_EQ(Importe::Desde(p.Valor(0)).Texto(4), "10.1240") << "12.25 / 1.21 = 10.12396...";
    EXPECT_EQ(Importe::Desde(p.Valor(1)).Texto(4), "12.2500");
    EXPECT_EQ(Importe::Desde(GetRs("SELECT prebase FROM ArticulosFac WHERE ArticuloFacId = 102").Valor(0)).Texto(4), "10.1234")
        << "mitades al par: 10.12345 -> 10.1234";
    // The line LATEX must hang from the section of its own row, even though both were created by a
    // row that produced no article.
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM LineaArt l JOIN Seccion s ON s.Seccionid = l.seccionid WHERE s.Nombre = 'PINTURERIA'"), 1);
}

TEST_P(CargasPlanilla, SeccionYLineaYLineasConLosCodigosDelSistemaAnterior) {
    // This load starts at row 6 and tells records apart by the length of the code: two characters
    // are a section, six are a line whose first two name its section. "010002" belongs to "01";
    // "099999" is dropped because section "09" does not exist, and "123" because it has neither
    // length. Rows 10 to 29 are the twenty empty ones before "02".
    std::vector<CeldaPrueba> c{{6, 1, "01"}, {6, 2, "ALMACEN"}, {7, 1, "010002"}, {7, 2, "GALLETITAS D'ORO"},
                               {8, 1, "099999"}, {8, 2, "SIN SECCION"}, {9, 1, "123"}, {9, 2, "OTRO LARGO"},
                               {30, 1, "02"}, {30, 2, "BEBIDAS"}};
    EXPECT_EQ(Correr(15, Libro(c)), QStringList{"fin!!!"});
    Recordset s = GetRs("SELECT Codigo, Nombre, CodigoVelut_Sec FROM Seccion ORDER BY Codigo");
    ASSERT_EQ(s.RecordCount(), 2) << "veinte filas vacías se cruzan";
    // The sheet code went through a numeric cell and still keeps its leading zero, which the load
    // needs to tell sections from lines by length.
    EXPECT_EQ(s.Valor(2).toString(), "01");
    Recordset l = GetRs("SELECT l.Codigo, l.Nombre, l.CodigoVelut_Lin, s.Nombre FROM LineaArt l JOIN Seccion s ON s.Seccionid = l.seccionid");
    ASSERT_EQ(l.RecordCount(), 1);
    // Codigo is numeric, so the whole six-character code "010002" is stored as 10002, with its
    // section part included.
    EXPECT_EQ(l.Valor(0).toInt(), 10002);
    EXPECT_EQ(l.Valor(1).toString(), "GALLETITAS DORO");
    EXPECT_EQ(l.Valor(3).toString(), "ALMACEN");

    // "Lineas": secciones con su id; después, una sección nueva sin id no choca.
    EXPECT_EQ(Correr(14, Libro({{1, 1, "40"}, {1, 3, "CORRALON"}, {2, 1, "41"}, {2, 3, "VIVERO"}}, "lineas.xlsx")), QStringList{"fin!!!"});
    EXPECT_EQ(GetRs("SELECT Nombre FROM Seccion WHERE Seccionid = 41").Valor(0).toString(), "VIVERO");
    // Rows inserted with an explicit id do not advance a PostgreSQL sequence. Unless the load
    // moves it past 41, an insert that lets the engine choose the id would later run into 40 or
    // 41.
    basConexiones::EjecutarDirecto("INSERT INTO Seccion (Nombre, Codigo, Estado) VALUES ('NUEVA', 99, 'A')");
    EXPECT_GT(Cuenta("SELECT Seccionid FROM Seccion WHERE Nombre = 'NUEVA'"), 41);
}

TEST_P(CargasPlanilla, CodigosDeBarraVanASusRanurasYLosPreciosPorProveedorYNombre) {
    // The two articles differ in what CodBarra holds beforehand: a thirteen-digit code, which must
    // survive, and the short '123', which the first row may replace.
    basConexiones::EjecutarDirecto("INSERT INTO ArticulosFac (ArticuloFacId, Codigo, Nombre, CodBarra, codpro, prebase) VALUES (1, 500, 'YERBA', '7790001234567', 'Y-1', 0)");
    basConexiones::EjecutarDirecto("INSERT INTO ArticulosFac (ArticuloFacId, Codigo, Nombre, CodBarra, codpro, prebase) VALUES (2, 501, 'AZUCAR', '123', 'A-1', 0)");
    basConexiones::EjecutarDirecto("INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PreUnitario) VALUES (1, 1, 1, 0)");
    basConexiones::EjecutarDirecto("INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PreUnitario) VALUES (2, 1, 1, 0)");
    // The slot depends on the position of the row among those of the same article. For 500, the
    // first row goes to codbarra15 and the second to codbarra1. For 501, the first replaces
    // CodBarra, the second is blank and leaves codbarra1 empty, and the third goes to codbarra2.
    std::vector<CeldaPrueba> c{{2, 2, "500"}, {2, 3, "7790009999999"}, {3, 2, "500"}, {3, 3, "111"}, {4, 2, "501"},
                               {4, 3, "7790005555555"}, {5, 2, "501"}, {5, 3, ""}, {6, 2, "501"}, {6, 3, "222"}};
    EXPECT_EQ(Correr(17, Libro(c)), QStringList{"fin!!!"});
    Recordset a = GetRs("SELECT CodBarra, codbarra15, codbarra1 FROM ArticulosFac WHERE Codigo = 500");
    EXPECT_EQ(a.Valor(0).toString(), "7790001234567");
    EXPECT_EQ(a.Valor(1).toString(), "7790009999999") << "el guardado es largo y distinto";
    EXPECT_EQ(a.Valor(2).toString(), "111");
    Recordset b = GetRs("SELECT CodBarra, codbarra1, codbarra2 FROM ArticulosFac WHERE Codigo = 501");
    EXPECT_EQ(b.Valor(0).toString(), "7790005555555") << "el guardado tenía a lo sumo 6 caracteres";
    EXPECT_TRUE(b.Valor(1).toString().isEmpty());
    EXPECT_EQ(b.Valor(2).toString(), "222") << "la ranura avanza también con la fila sin código";

    // Column 5 is the cost and column 7 the price, both with 21 percent included. 121 / 1.21 gives
    // 100 for prebase. 242.005 is first rounded to cents, half to even, giving 242.00, and 242.00
    // / 1.21 is exactly 200; rounding up to 242.01 would miss the value that the count below looks
    // for.
    EXPECT_EQ(Correr(37, Libro({{6, 1, "y-1"}, {6, 2, "Yerba"}, {6, 5, "121"}, {6, 7, "242.005"}}, "precios.xlsx")), QStringList{"fin!!!"});
    EXPECT_EQ(Importe::Desde(GetRs("SELECT prebase FROM ArticulosFac WHERE ArticuloFacId = 1").Valor(0)).Texto(3), "100.000");
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM PreciosFac WHERE ArticuloFacId = 1 AND PreUnitario = 200"), 2) << "242.00 / 1.21, todas las listas";
}

// "Precios" busca los artículos una vez: por código de proveedor y nombre sin mirar mayúsculas (también
// las acentuadas), el de id menor de un par repetido, la última fila de un artículo vale y un código
// Null no encuentra nada. "Cancelar", al recorrer o al grabar, no deja nada.
TEST_P(CargasPlanilla, PreciosDeUnaListaDeProveedor) {
    // Articles 1 and 2 share supplier code and name, so only id 1 may change. Article 3 has its
    // accented code in lower case and its name in upper case, the reverse of the sheet. Article 4
    // has a Null code.
    for (const char* a : {"(1, 500, 'YERBA', 'Y-1')", "(2, 501, 'YERBA', 'Y-1')", "(3, 502, 'ÑOQUI', 'ñ-2')", "(4, 503, 'SIN', NULL)"})
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO ArticulosFac (ArticuloFacId, Codigo, Nombre, codpro) VALUES %1").arg(QString::fromUtf8(a)));
    basConexiones::EjecutarDirecto("UPDATE ArticulosFac SET prebase = 0");
    for (const char* p : {"(1, 1, 1, 0)", "(2, 1, 1, 0)", "(1, 1, 2, 0)", "(1, 1, 3, 0)", "(1, 1, 4, 0)"})
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO PreciosFac (ListaId, SubListaId, ArticuloFacId, PreUnitario) VALUES %1").arg(QLatin1String(p)));
    // Rows 6 and 10 both point at article 1, and the last must win: 242 / 1.21 = 200 and 363 /
    // 1.21 = 300. Row 8 gives 60.5 / 1.21 = 50 and 121 / 1.21 = 100. Row 7 matches nothing and row
    // 9 has an empty code; neither may stop the walk, or row 10 would not be applied.
    const QString libro = Libro({{6, 1, "y-1"}, {6, 2, "Yerba"}, {6, 5, "121"}, {6, 7, "242"},
                                 {7, 1, "X-9"}, {7, 2, "NADA"}, {7, 5, "1"}, {7, 7, "1"},
                                 {8, 1, "Ñ-2"}, {8, 2, "ñoqui"}, {8, 5, "60.5"}, {8, 7, "121"},
                                 {9, 1, ""}, {9, 2, "SIN"}, {9, 5, "1"}, {9, 7, "1"},
                                 {10, 1, "Y-1"}, {10, 2, "YERBA"}, {10, 5, "242"}, {10, 7, "363"}},
                                "precios.xlsx");
    // A script with no cancel step only counts. The total of this complete run is then used as the
    // last step, so the loop below can cancel at the very end without a fixed number that would go
    // stale when the load changes its steps.
    Progreso::Guion g;
    Progreso::Guionar(&g);
    EXPECT_EQ(Correr(37, libro), QStringList{"fin!!!"});
    Progreso::Guionar(nullptr);
    const int pasos = g.pasos;
    const auto precios = [&] {
        QStringList l;
        for (Recordset rs = GetRs("SELECT a.ArticuloFacId, a.prebase, p.ListaId, p.PreUnitario FROM ArticulosFac a JOIN PreciosFac p ON "
                                  "p.ArticuloFacId = a.ArticuloFacId ORDER BY 1, 3");
             !rs.Eof(); rs.MoveNext())
            l << QStringLiteral("%1|%2|%3|%4").arg(rs.Valor(0).toString(), Importe::Desde(rs.Valor(1)).Texto(2), rs.Valor(2).toString(),
                                                     Importe::Desde(rs.Valor(3)).Texto(2));
        return l;
    };
    EXPECT_EQ(precios(), (QStringList{"1|200.00|1|300.00", "1|200.00|2|300.00", "2|0.00|1|0.00", "3|50.00|1|100.00", "4|0.00|1|0.00"}));

    // The prices go back to zero before the cancelled runs. If they kept the values just loaded, a
    // cancelled run that wrote them anyway would leave the same dump and the comparison would
    // prove nothing.
    basConexiones::EjecutarDirecto("UPDATE ArticulosFac SET prebase = 0");
    basConexiones::EjecutarDirecto("UPDATE PreciosFac SET PreUnitario = 0");
    const QString antes = Foto();
    // Step 2 cancels while the rows are being read, and the last step when the work is almost
    // complete. Both must leave the tables untouched.
    for (const int paso : {2, pasos}) {
        SCOPED_TRACE(paso);
        Progreso::Guion c;
        c.cancelarEnPaso = paso;
        Progreso::Guionar(&c);
        EXPECT_EQ(Correr(37, libro), QStringList{"Se canceló la importación de precios: ningún precio cambió."});
        Progreso::Guionar(nullptr);
        EXPECT_TRUE(c.cancelado);
        EXPECT_EQ(Foto(), antes);
    }
}

TEST_P(CargasPlanilla, ArticulosPorCodigosActualizacionYVentasDeCombustible) {
    // Section and line are looked up by their Codigo, 5 and 12, while the article stores their
    // ids. Both are the first rows of their tables, hence the id 1 expected below.
    basConexiones::EjecutarDirecto("INSERT INTO Seccion (Nombre, Codigo, Estado) VALUES ('ALMACEN', 5, 'A')");
    basConexiones::EjecutarDirecto("INSERT INTO LineaArt (Nombre, seccionid, Codigo, Estado) VALUES ('YERBAS', 1, 12, 'A')");
    // "Articulos": desde la fila 11, prueba en la columna 2, veinte vacías se cruzan.
    std::vector<CeldaPrueba> c{{11, 1, "801"}, {11, 2, "801"}, {11, 3, "YERBA D'ORO"}, {11, 6, "5"}, {11, 7, "12"}, {11, 10, "2"},
                               {11, 19, "10.0005"}, {11, 32, "99.9995"}, {11, 34, "7790'1"},
                               {32, 1, "802"}, {32, 2, "802"}, {32, 3, "SIN SECCION"}, {32, 6, "77"}, {32, 10, "0"}};
    EXPECT_EQ(Correr(13, Libro(c)), QStringList{"fin!!!"});
    Recordset a = GetRs("SELECT ArticuloFacId, Nombre, seccionid, lineaartid, afipivaid, prebase, CodBarra FROM ArticulosFac ORDER BY ArticuloFacId");
    ASSERT_EQ(a.RecordCount(), 2);
    EXPECT_EQ(a.Valor(1).toString(), "YERBA DORO");
    EXPECT_EQ(a.Valor(2).toInt(), 1);
    EXPECT_EQ(a.Valor(3).toInt(), 1);
    EXPECT_EQ(a.Valor(4).toInt(), 2);
    EXPECT_EQ(Importe::Desde(a.Valor(5)).Texto(4), "10.0000") << "tres decimales, mitades al par";
    EXPECT_EQ(a.Valor(6).toString(), "77901");
    a.MoveNext();
    // Section code 77 does not exist: the article is loaded all the same with section 0, and its 0
    // in column 10 ends up as afipivaid 1.
    EXPECT_EQ(a.Valor(2).toInt(), 0);
    EXPECT_EQ(a.Valor(4).toInt(), 1);
    // 99.9995 lies halfway between 99.999 and 100.000; the even neighbour is 100.000, so this tie
    // goes up while 10.0005 above went down to 10.000.
    EXPECT_EQ(Importe::Desde(GetRs("SELECT PreUnitario FROM PreciosFac WHERE ArticuloFacId = 801").Valor(0)).Texto(4), "100.0000");

    // "Update Articulos": códigos de barra y estado hasta la primera fila sin artículo.
    std::vector<CeldaPrueba> u{{3, 1, "B"}, {3, 2, "801"}, {3, 7, "111"}, {3, 22, "222"}, {5, 1, "B"}, {5, 2, "802"}};
    EXPECT_EQ(Correr(9, Libro(u, "update.xlsx")), QStringList{"fin!!!"});
    // The label is left on the sheet row, 3, which was the last one with an article, and not on
    // the article id 801.
    EXPECT_EQ(ventana->Label1->text(), "Artid: 3");
    Recordset b = GetRs("SELECT estado, CodBarra, codbarra15 FROM ArticulosFac ORDER BY ArticuloFacId");
    EXPECT_EQ(b.Valor(0).toString(), "B");
    EXPECT_EQ(b.Valor(1).toString(), "111");
    EXPECT_EQ(b.Valor(2).toString(), "222");
    b.MoveNext();
    EXPECT_EQ(b.Valor(0).toString(), "A") << "la fila 4 sin artículo terminó";

    // "actualizadesdeExcel": las filas vacías hasta el corte también se escriben; "$" y "," se leen.
    std::vector<CeldaPrueba> v{{2, 1, "X"}, {2, 2, "3"}, {2, 3, "GASOIL"}, {2, 6, "O'NEILL"}, {2, 9, "10,5"}, {2, 10, "$ 1.234"},
                               {2, 17, "01/12/2026"}, {2, 18, "A-1"}, {4, 1, "X"}, {4, 2, "4"}};
    EXPECT_EQ(Correr(3, Libro(v, "ventas.xlsx")), QStringList{"Fin"});
    // The cut comes after fifty empty rows in a row, 5 to 54, and those were written on the way.
    // Rows 2 to 54 make 53 records; row 3, empty between two full ones, is one of them.
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM AAA_Ventas"), 53) << "filas 2 a 4 y las 50 vacías antes del corte";
    Recordset w = GetRs("SELECT NombreCliente, cantidad, unitario, Fecha FROM AAA_Ventas WHERE CodigoCombustible = 3");
    EXPECT_EQ(w.Valor(0).toString(), "ONEILL");
    // Both the comma and the point act as decimal marks: "10,5" is 10.50 and "$ 1.234" is 1.234,
    // not one thousand two hundred and thirty-four.
    EXPECT_EQ(Importe::Desde(w.Valor(1)).Texto(2), "10.50");
    EXPECT_EQ(Importe::Desde(w.Valor(2)).Texto(3), "1.234");
    EXPECT_EQ(w.Valor(3).toDate(), QDate(2026, 12, 1));
    EXPECT_EQ(ventana->lbl->text(), "54") << "la última fila escrita";
}

TEST_P(CargasPlanilla, CargaDeDosListasConDescuentoCompuesto) {
    std::vector<CeldaPrueba> c{{4, 1, "700"}, {4, 2, "3"}, {4, 5, "2"}, {4, 6, "PRV'7"}, {4, 7, "ACEITE  D'ORO"}, {4, 8, "50"},
                               {4, 12, "30"}, {4, 13, "65"}, {4, 23, "10"}, {4, 24, "10"}, {4, 29, "2"}, {4, 41, "70"}, {4, 42, "40"}};
    EXPECT_EQ(Correr(34, Libro(c)), QStringList{"fin!!!"});
    Recordset a = GetRs("SELECT Nombre, marcaid, seccionid, afipivaid, codpro FROM ArticulosFac WHERE ArticuloFacId = 700");
    // Here the apostrophe becomes a blank and double blanks shrink to one, whereas the "Articulos"
    // load removes it and joins the letters. The supplier code checked below keeps its apostrophe.
    EXPECT_EQ(a.Valor(0).toString(), "ACEITE D ORO");
    EXPECT_EQ(a.Valor(1).toInt(), 3);
    EXPECT_EQ(a.Valor(3).toInt(), 2);
    EXPECT_EQ(a.Valor(4).toString(), "PRV'7");
    Recordset p = GetRs("SELECT SubListaId, PorBonificacion, PorUtilidad, PreUnitario, PreFinal FROM PreciosFac WHERE ArticuloFacId = 700 ORDER BY SubListaId");
    ASSERT_EQ(p.RecordCount(), 2);
    // Two discounts of 10 do not add up to 20: 100 less 10 percent is 90, and 90 less 10 percent
    // is 81, so the total discount is 19.
    EXPECT_EQ(Importe::Desde(p.Valor(1)), Importe(19));
    EXPECT_EQ(Importe::Desde(p.Valor(3)), Importe(50));
    p.MoveNext();
    EXPECT_EQ(Importe::Desde(p.Valor(2)), Importe(40));
    EXPECT_EQ(Importe::Desde(p.Valor(3)), Importe(0)) << "la sublista 2 queda sin precio unitario";
    EXPECT_EQ(Importe::Desde(p.Valor(4)), Importe(70));
}

TEST_P(CargasPlanilla, ProveedoresClientesYSociosDelClub) {
    basConexiones::EjecutarDirecto("INSERT INTO Clientes (NroCtaCte, Nombre) VALUES (10, 'YA ESTABA')");
    // Row 6 repeats an account number already in Clientes and must be skipped without ending the
    // walk, so that row 7 is still added. Its name carries a quote and SQL text, and has to be
    // stored character for character.
    std::vector<CeldaPrueba> prov{{6, 1, "10"}, {6, 2, "REPETIDO"}, {7, 1, "11"}, {7, 2, "O'HARA; DROP TABLE Clientes"}, {7, 6, "123"},
                                  {7, 9, "2000 341-4444"}, {7, 20, "RI"}, {7, 21, "20-12345678-9"}, {7, 18, "CONTADO"}};
    EXPECT_EQ(Correr(16, Libro(prov)), QStringList{"fin!!!"});
    Recordset p = GetRs("SELECT Nombre, AFIPProvinciaId, AFIPResponsableId, CUIT, AFIPDocumentoId, CodPostal, Tel1, FormaPagoId FROM Clientes WHERE NroCtaCte = 11");
    ASSERT_FALSE(p.Eof());
    EXPECT_EQ(p.Valor(0).toString(), "O'HARA; DROP TABLE Clientes");
    EXPECT_EQ(p.Valor(1).toInt(), 3);
    EXPECT_EQ(p.Valor(2).toInt(), 1);
    EXPECT_EQ(p.Valor(3).toString(), "20-12345678-9");
    EXPECT_EQ(p.Valor(4).toInt(), 80);
    EXPECT_EQ(p.Valor(5).toString(), "2000");
    // The phone keeps just the first ten characters of "2000 341-4444".
    EXPECT_EQ(p.Valor(6).toString(), "2000 341-4");
    EXPECT_EQ(p.Valor(7).toInt(), 0);
    EXPECT_EQ(GetRs("SELECT Nombre FROM Clientes WHERE NroCtaCte = 10").Valor(0).toString(), "YA ESTABA") << "no se actualiza";

    // La fila 4 sin número termina el recorrido: la 5 no llega.
    std::vector<CeldaPrueba> cli{{2, 1, "500"}, {2, 2, "GOMEZ"}, {2, 9, "05/03/2020"}, {3, 1, "501"}, {4, 2, "X"}, {5, 1, "502"}, {5, 2, "NO LLEGA"}};
    EXPECT_EQ(Correr(12, Libro(cli, "clientes.xlsx")), QStringList{"fin!!!"});
    // Client 501 has a number but no name and is still loaded: it is the missing number, not the
    // missing name, that ends this walk.
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM Clientes WHERE ClienteId IN (500, 501)"), 2) << "sin nombre pero con número mayor que 1";
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM Clientes WHERE ClienteId = 502"), 0);
    // "05/03/2020" is read as day, month, year: the fifth of March.
    EXPECT_EQ(GetRs("SELECT FAlta FROM Clientes WHERE ClienteId = 500").Valor(0).toDate(), QDate(2020, 3, 5));

    // The three members share document number and e-mail and differ in the number of column 1. All
    // three must be loaded, so neither of the shared fields may be treated as a key.
    std::vector<CeldaPrueba> socios;
    for (int f = 2; f <= 4; ++f) {
        socios.push_back({f, 1, QString::number(f * 10)});
        socios.push_back({f, 2, "1"});
        socios.push_back({f, 4, QStringLiteral("SOCIO %1").arg(f)});
        socios.push_back({f, 5, "30111222"});
        socios.push_back({f, 24, "socio@club.ar"});
    }
    EXPECT_EQ(Correr(35, Libro(socios, "socios.xlsx")), QStringList{"fin!!!"});
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM SociosClub WHERE Dni = 30111222 AND Email = 'socio@club.ar'"), 3);
}

TEST_P(CargasPlanilla, LibrosDeIvaYTotalesDeComprobantes) {
    // Ventas, primer formato: una segunda fila sin nombre sigue el comprobante de arriba.
    std::vector<CeldaPrueba> v1{{10, 1, "886"}, {10, 2, "15/01/2026"}, {10, 3, "LOPEZ  HNOS"}, {10, 7, "3"}, {10, 8, "1234"},
                                {10, 12, "1"}, {10, 13, "A"}, {10, 14, "21"}, {10, 15, "100"}, {10, 16, "21"},
                                {11, 14, "10.5"}, {11, 15, "200"}, {11, 16, "21"}, {12, 14, "21"}, {12, 3, "CERO"}, {12, 2, "16/01/2026"}};
    EXPECT_EQ(Correr(29, Libro(v1)), QStringList{"fin!!!"});
    Recordset r = GetRs("SELECT Nombre, Nro, Prefijo, Letra, IVAInscPje, Total FROM IVA ORDER BY IvaId");
    ASSERT_EQ(r.RecordCount(), 2) << "la fila con total 0 no va";
    EXPECT_EQ(r.Valor(0).toString(), "LOPEZ HNOS");
    r.MoveNext();
    EXPECT_EQ(r.Valor(0).toString(), "LOPEZ HNOS");
    EXPECT_EQ(r.Valor(1).toInt(), 1234);
    EXPECT_EQ(Importe::Desde(r.Valor(4)).Texto(1), "10.5");
    EXPECT_EQ(Importe::Desde(r.Valor(5)), Importe(221));

    // Ventas, segundo formato.
    std::vector<CeldaPrueba> v2{{2, 1, "02/02/2026"}, {2, 2, "A-0003-00001234"}, {2, 3, "X"}, {2, 4, "20123456789"}, {2, 5, "100"},
                                {3, 1, "03/02/2026"}, {3, 2, "B-5"}, {3, 3, "Y"}, {3, 5, "50"}};
    EXPECT_EQ(Correr(36, Libro(v2, "ventas2.xlsx")), QStringList{"fin!!!"});
    // The January records of the first format carry the same account 886, so the date condition is
    // what keeps them out of this result.
    Recordset s = GetRs("SELECT Letra, Prefijo, Nro, TipoComprobanteId, CUIT, Detalle FROM IVA WHERE CuentaContableId = 886 AND Fecha >= ? ORDER BY Fecha",
                        {QDateTime(QDate(2026, 2, 1), QTime(0, 0))});
    ASSERT_EQ(s.RecordCount(), 2);
    EXPECT_EQ(QStringList({s.Valor(0).toString(), s.Valor(1).toString(), s.Valor(2).toString(), s.Valor(3).toString(), s.Valor(4).toString()}),
              (QStringList{"A", "3", "1234", "10", "20-12345678-9"}));
    s.MoveNext();
    EXPECT_EQ(QStringList({s.Valor(0).toString(), s.Valor(1).toString(), s.Valor(2).toString(), s.Valor(3).toString(), s.Valor(4).toString()}),
              (QStringList{"B", "5", "0", "20", ""}));

    // Compras: "FIN" termina aunque siga habiendo filas.
    std::vector<CeldaPrueba> co{{11, 1, "5"}, {11, 2, "01/03/2026"}, {11, 3, "PROVEEDOR"}, {11, 14, "01/03/2026"}, {11, 17, "0.21"}, {11, 22, "121"},
                                {12, 2, "FIN"}, {13, 1, "5"}, {13, 2, "01/03/2026"}, {13, 3, "DESPUES"}, {13, 14, "01/03/2026"}, {13, 22, "10"}};
    EXPECT_EQ(Correr(27, Libro(co, "compras.xlsx")), QStringList{"fin!!!"});
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM IVA WHERE CuentaContableId = 5"), 1);
    // In the purchases sheet the rate comes as a fraction, 0.21, and is stored as a percentage,
    // 21; the sales sheet brings the percentage directly.
    EXPECT_EQ(Importe::Desde(GetRs("SELECT IVAInscPje FROM IVA WHERE CuentaContableId = 5").Valor(0)), Importe(21));

    std::vector<CeldaPrueba> t{{2, 1, "FC"}, {2, 2, "A"}, {2, 3, "3"}, {2, 4, "77"}, {2, 5, "10/01/2026"}, {2, 10, "121"}};
    EXPECT_EQ(Correr(26, Libro(t, "tot.xlsx")), QStringList{"fin!!!"});
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TotFac WHERE tipooo_t = 'FC' AND numero_t = 77 AND estado_t = 'A' AND totall_t = 121"), 1);
}

TEST_P(CargasPlanilla, CeldaMalaCancelarOLibroDanadoDejanLaEmpresaComoEstaba) {
    std::vector<CeldaPrueba> c;
    // Fifty rows, 2 to 51, that share section, line and brand. The set is valid, so whatever goes
    // wrong in the cases below comes from the change each one adds.
    for (int f = 2; f <= 51; ++f) FilaArticulo(c, f, 1000 + f, QStringLiteral("ART %1").arg(f), "SECC", "LIN", "MARCA");
    const QString bueno = Libro(c);
    const QString antes = Foto();

    std::vector<CeldaPrueba> malo = c;
    // This entry overwrites the good cost of row 41 because it is written later. Thirty-nine good
    // rows come before it, and none of them, nor their section, line and brand, may remain.
    malo.push_back({41, 13, "DIEZ PESOS"});   // fila 41 de 50 (la 40 de datos)
    EXPECT_EQ(Correr(8, Libro(malo, "malo.xlsx")), QStringList{"Planilla malo.xlsx, fila 41, columna 13: \"DIEZ PESOS\" no es un número"});
    EXPECT_EQ(Foto(), antes);

    std::vector<CeldaPrueba> largo = c;
    largo.push_back({30, 3, QString(120, QLatin1Char('X'))});
    const QStringList m = Correr(8, Libro(largo, "largo.xlsx"));
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m.at(0).startsWith("Planilla largo.xlsx, fila 30, columna 3: el texto tiene 120 caracteres")) << m.at(0).toStdString();
    EXPECT_EQ(Foto(), antes);

    Progreso::Guion g;
    // The cancellation falls partway through the load. The cancelado flag checked below confirms
    // that step 25 was really reached, since a shorter run would leave the script without effect.
    g.cancelarEnPaso = 25;
    Progreso::Guionar(&g);
    EXPECT_EQ(Correr(8, bueno), QStringList{"Se canceló la carga de la planilla: no se grabó nada."});
    Progreso::Guionar(nullptr);
    EXPECT_TRUE(g.cancelado);
    EXPECT_EQ(Foto(), antes);

    // Libros dañados: cortados, con texto donde va un número, vacíos, que no existen.
    QFile f(bueno);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The fixed seed repeats the same sequence of cuts and changed bytes on each run, so a failure
    // can be reproduced from its index.
    QRandomGenerator azar(20261215);
    for (int i = 0; i < 6; ++i) {
        // Even turns keep a prefix of random length, from nothing to all but one byte. Odd turns
        // restore the whole book and change one byte at random; the comma keeps both assignments
        // under the same if.
        QByteArray roto = bytes.left(int(azar.bounded(bytes.size())));
        if (i % 2) roto = bytes, roto[int(azar.bounded(bytes.size()))] = char(azar.bounded(256));
        const QString ruta = carpeta() + QStringLiteral("/roto%1.xlsx").arg(i);
        QFile w(ruta);
        ASSERT_TRUE(w.open(QIODevice::WriteOnly));
        w.write(roto);
        w.close();
        // Un byte cambiado puede caer donde no importa: entonces entra el libro entero, nunca una parte.
        const bool entero = Correr(8, ruta) == QStringList{"fin!!!"};
        EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM ArticulosFac"), entero ? 50 : 0) << i;
        // When a changed byte did no harm, the fifty articles and what came with them are deleted,
        // so the dump can match the initial one and the next turn starts from empty tables.
        if (entero)
            for (const char* t : {"ArticulosFac", "StockFac", "PreciosFac", "OT_Marcas", "Seccion", "LineaArt"})
                basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        EXPECT_EQ(Foto(), antes) << i;
    }
    // A workbook without rows is not an error: the walk simply finds nothing and ends with the
    // usual message.
    EXPECT_EQ(Correr(8, Libro({}, "vacio.xlsx")), QStringList{"fin!!!"});
    // A missing file is reported as a runtime error with its number, 53, unlike damaged or
    // oversized books, which give a plain notice.
    const QStringList noEsta = Correr(8, carpeta() + "/no-esta.xls");
    ASSERT_EQ(noEsta.size(), 1);
    EXPECT_TRUE(noEsta.at(0).startsWith("Número de error: 53\nDescripción del error: ")) << noEsta.at(0).toStdString();
    EXPECT_EQ(Foto(), antes);
    // Un libro que se descomprimiría en más de lo que se lee: el rechazo del lector, que lo nombra,
    // como aviso (sin número de error).
    const QString inflado = carpeta() + "/inflado.xlsx";
    EscribirLibroXlsxInflado(inflado, 150'000'000);
    const QStringList grande = Correr(8, inflado);
    ASSERT_EQ(grande.size(), 1);
    EXPECT_TRUE(grande.at(0).startsWith("El libro " + inflado + " es demasiado grande para leerlo: ")) << grande.at(0).toStdString();
    EXPECT_EQ(dialogos().Mostrados().at(0).codigo, int(Dialogos::Exclamacion));
    EXPECT_EQ(Foto(), antes);

    // El mismo libro en .xls también carga.
    QList<QVariantList> xls{{}};
    xls << QVariantList{qint64(9001), QStringLiteral("P1"), QStringLiteral("DESDE XLS")};
    // The row is widened to fourteen cells so that positions 12 and 13, counted from 0, exist
    // before being assigned; they are columns 13 and 14, cost and final price.
    xls.last().resize(14);
    xls.last()[12] = 10.5;
    xls.last()[13] = 12.1;
    const QString rutaXls = carpeta() + "/arts.xls";
    EscribirXlsPrueba(rutaXls, xls);
    EXPECT_EQ(Correr(8, rutaXls), QStringList{"fin!!!"});
    EXPECT_EQ(GetRs("SELECT Nombre FROM ArticulosFac WHERE ArticuloFacId = 9001").Valor(0).toString(), "DESDE XLS");
}

TEST_P(CargasPlanilla, VentasSegundoFormatoGrabaVacioElCuitQueNoEsCuitYLoNombraAlFinal) {
    // Un consumidor final trae "0" o su documento: la fila entra con el CUIT vacío y el aviso del final
    // dice la planilla, la fila, la columna y el texto. Un CUIT (con guiones u once cifras) entra con
    // sus guiones y una celda vacía queda vacía, sin aviso. Una fila con el total en cero no se graba
    // y tampoco se nombra, traiga lo que traiga en el CUIT.
    struct Caso {
        const char* celda;
        const char* cuit;
        bool grabada;   // false: total en cero, salteada
    } casos[] = {
        {"20123456789", "20-12345678-9", true}, {"20-12345678-9", "20-12345678-9", true}, {"", "", true},
        {"0", "", true}, {"12345678", "", true}, {"0", "", false}, {"1234567890123", "", true},
        {"CONSUMIDOR FINAL", "", true}, {"CONSUMIDOR FINAL", "", false},
    };
    std::vector<CeldaPrueba> celdas;
    int fila = 2;
    for (const Caso& c : casos) {
        celdas.push_back({fila, 1, "02/02/2026"});
        // The receipt number is the sheet row itself, so each IVA record can be traced to its
        // case, and ordering by Nro follows the order of the table.
        celdas.push_back({fila, 2, QStringLiteral("B-0003-%1").arg(fila)});
        celdas.push_back({fila, 3, QStringLiteral("CLIENTE %1").arg(fila)});
        if (*c.celda) celdas.push_back({fila, 4, QString::fromLatin1(c.celda)});
        celdas.push_back({fila, 5, c.grabada ? "100" : "0"});
        celdas.push_back({fila, 6, c.grabada ? "21" : "0"});
        ++fila;
    }
    const QStringList mensajes = Correr(36, Libro(celdas, "consumidores.xlsx"));
    // Of the nine rows, 2 to 10, the notice names 5, 6, 8 and 9. Rows 7 and 10 also hold something
    // that is not a CUIT, but their total is zero. Row 4 is blank and needs no notice. The notice
    // comes as a second dialog, after the end message.
    EXPECT_EQ(mensajes, (QStringList{"fin!!!", "Planilla consumidores.xlsx: el CUIT quedó vacío en 4 filas (no es NN-NNNNNNNN-N ni once "
                                               "cifras):\nfila 5, columna 4: \"0\"\nfila 6, columna 4: \"12345678\"\n"
                                               "fila 8, columna 4: \"1234567890123\"\nfila 9, columna 4: \"CONSUMIDOR FINAL\""}));
    Recordset r = GetRs("SELECT Nro, CUIT, Total FROM IVA WHERE CuentaContableId = 886 ORDER BY Nro");
    fila = 2;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.celda);
        // The row number advances before a case can be skipped; otherwise the numbers expected
        // after row 7 would be off by one.
        const int nro = fila++;
        if (!c.grabada) continue;
        ASSERT_FALSE(r.Eof());
        EXPECT_EQ(r.Valor(0).toInt(), nro);
        EXPECT_EQ(r.Valor(1).toString(), QString::fromLatin1(c.cuit));
        EXPECT_EQ(Importe::Desde(r.Valor(2)), Importe(121));
        r.MoveNext();
    }
    // There must be no record left over, which is what a zero-total row saved by mistake would
    // cause.
    EXPECT_TRUE(r.Eof());
    // Sin nada que decir, solo el fin.
    basConexiones::EjecutarDirecto("DELETE FROM IVA");
    EXPECT_EQ(Correr(36, Libro({{2, 1, "02/02/2026"}, {2, 2, "A-1-1"}, {2, 3, "X"}, {2, 4, "20123456789"}, {2, 5, "100"}}, "bien.xlsx")),
              QStringList{"fin!!!"});
}

TEST_P(CargasPlanilla, UnLibroDanadoEsUnAvisoYNoGrabaNada) {
    // La lista de precios con 60 bytes de los datos comprimidos de la hoja sobrescritos y el
    // directorio del zip intacto: antes la carga esperaba para siempre datos que no venían.
    std::vector<CeldaPrueba> c;
    for (int f = 2; f <= 51; ++f) FilaArticulo(c, f, 1000 + f, QStringLiteral("ART %1").arg(f), "SECC", "LIN", "MARCA");
    // A good load comes first so that there are articles and prices that a damaged book could
    // spoil; with empty tables, an update that got through would go unnoticed.
    ASSERT_EQ(Correr(8, Libro(c)), QStringList{"fin!!!"});
    // The prices of column 14 are changed to 999, so the damaged book does not bring what is
    // already stored and a price written from it would show in the dump.
    for (CeldaPrueba& x : c)
        if (x.col == 14) x.texto = QStringLiteral("999");
    const QString antes = Foto();
    const QString danado = Libro(c, "precios dañados.xlsx");
    DanarParteLibroXlsx(danado, QStringLiteral("xl/worksheets/sheet1.xml"), 10, 60);
    // Both loads are tried, the price list and the articles, because each has its own walk over
    // the sheet and both must answer with the reader's notice.
    for (int boton : {37, 8}) {
        SCOPED_TRACE(boton);
        QStringList m;
        {
            // The inner block limits the deadline to the load alone; the checks that follow are
            // outside it.
            PlazoPrueba plazo(10000, "la carga del libro dañado");
            m = Correr(boton, danado);
        }
        EXPECT_EQ(m, QStringList{"El libro " + danado + " está dañado: su parte xl/worksheets/sheet1.xml no se puede descomprimir."});
        ASSERT_EQ(dialogos().Mostrados().size(), 1u);
        EXPECT_EQ(dialogos().Mostrados().at(0).codigo, int(Dialogos::Exclamacion));
        EXPECT_EQ(Foto(), antes);
    }
    // La lista con los precios nuevos y su hoja dos veces, con trescientos registros del directorio
    // sobre los datos de la hoja o con más partes de las que tiene un libro: el aviso, enseguida, antes
    // de leer ninguna parte, y nada grabado.
    const QString directorio = carpeta() + QStringLiteral("/directorio.xlsx");
    // Each variant brings its own list of zip entries and the reason that the notice must give.
    // The file is rewritten at the same path for every variant, and the deadline is shorter than
    // above because the refusal must come before any part is read.
    for (const DirectorioQueMientePrueba& d : DirectoriosQueMienten(EntradasLibroXlsx(Libro(c, "precios.xlsx")), QStringLiteral("xl/worksheets/sheet1.xml"))) {
        SCOPED_TRACE(d.nombre.toStdString());
        EscribirZipPrueba(directorio, d.entradas);
        for (int boton : {37, 8}) {
            SCOPED_TRACE(boton);
            QStringList m;
            {
                PlazoPrueba plazo(3000, "la carga del libro cuyo directorio miente");
                m = Correr(boton, directorio);
            }
            EXPECT_EQ(m, QStringList{QStringLiteral("El libro %1 está dañado: %2.").arg(directorio, d.motivo)});
            EXPECT_EQ(Foto(), antes);
        }
    }
}

TEST_P(CargasPlanilla, ValoresFueraDeSuRangoNoEntranEnNingunMotor) {
    // Cada valor fuera de su rango detiene la carga antes de grabar, igual en los dos motores, con la
    // fila y la columna: antes SQLite los guardaba y PostgreSQL rechazaba algunos con un mensaje de texto.
    const std::vector<CeldaPrueba> iva{{10, 1, "886"}, {10, 2, "15/01/2026"}, {10, 3, "LOPEZ HNOS"}, {10, 5, "20-12345678-9"}, {10, 7, "3"},
                                       {10, 8, "1234"}, {10, 12, "1"}, {10, 13, "A"}, {10, 14, "21"}, {10, 15, "100"}, {10, 16, "21"}};
    const std::vector<CeldaPrueba> compra{{11, 1, "5"}, {11, 2, "01/03/2026"}, {11, 3, "PROVEEDOR"}, {11, 14, "01/03/2026"},
                                          {11, 17, "0.21"}, {11, 22, "121"}};
    // Returns a copy of a valid set with one cell changed, leaving the base intact for the next
    // case. The change is also appended, so it works for a cell the base does not have; when the
    // base has it, both entries carry the same text and writing it twice makes no difference.
    auto con = [](std::vector<CeldaPrueba> c, const CeldaPrueba& cambio) {
        for (CeldaPrueba& x : c)
            if (x.fila == cambio.fila && x.col == cambio.col) x.texto = cambio.texto;
        c.push_back(cambio);
        return c;
    };
    std::vector<CeldaPrueba> articulo, precioGrande, costoGrande;
    FilaArticulo(articulo, 2, 101, "TORNILLO", "", "", "", "100", "-5");
    // Un número que no cabe en un importe dice que es demasiado grande (antes "340282366920938463464e14"
    // se leía 62,539,256,823,178.8544 y "1e40" no era un número).
    FilaArticulo(precioGrande, 2, 101, "TORNILLO", "", "", "", "100", "340282366920938463464e14");
    // The same excess is tried in the cost and in the price, since the message has to name the
    // right column, 13 or 14.
    FilaArticulo(costoGrande, 2, 101, "TORNILLO", "", "", "", "1e40", "121");
    const QString mayor = QStringLiteral(" es demasiado grande: el mayor importe que admite el programa es 922,337,203,685,477.58, en más o en menos");
    struct Caso {
        int boton;
        std::vector<CeldaPrueba> celdas;
        QString mensaje;
    };
    // Each case takes a valid sheet and spoils one cell, so the message must point at exactly that
    // one. The same rate of 100000 arises in two ways: typed as such in the sales sheet, and from
    // 1000 in the purchases sheet, whose fraction is multiplied by 100. The last case,
    // 12345678901, exceeds 2147483647, the largest value of a four-byte integer.
    const Caso casos[] = {
        {29, con(iva, {10, 2, "01/01/1700"}), "fila 10, columna 2: la fecha 01/01/1700 está fuera de las que admite el programa (del 01/01/1900 al 31/12/2099)"},
        {29, con(iva, {10, 2, "31/12/9999"}), "fila 10, columna 2: la fecha 31/12/9999 está fuera de las que admite el programa (del 01/01/1900 al 31/12/2099)"},
        {29, con(iva, {10, 7, "12345"}), "fila 10, columna 7: el punto de venta 12345 no es un número de hasta 4 cifras"},
        {29, con(iva, {10, 8, "123456789"}), "fila 10, columna 8: el número de comprobante 123456789 no es un número de hasta 8 cifras"},
        {29, con(iva, {10, 5, "1234567890123"}), "fila 10, columna 5: \"1234567890123\" no es un CUIT (NN-NNNNNNNN-N)"},
        {29, con(iva, {10, 14, "100000"}), "fila 10, columna 14: el porcentaje 100000 está fuera de 0 a 100"},
        {27, con(compra, {11, 17, "1000"}), "fila 11, columna 17: el porcentaje 100000 está fuera de 0 a 100"},
        {8, articulo, "fila 2, columna 14: el precio -5 es negativo"},
        {8, precioGrande, "fila 2, columna 14: el número \"340282366920938463464e14\"" + mayor},
        {8, costoGrande, "fila 2, columna 13: el número \"1e40\"" + mayor},
        {16, {{6, 1, "11"}, {6, 2, "PROVEEDOR"}, {6, 21, "1234567890123"}}, "fila 6, columna 21: \"1234567890123\" no es un CUIT (NN-NNNNNNNN-N)"},
        // Lo que no tiene un rango propio, el de su columna: un entero que no entra en INTEGER.
        {12, {{2, 1, "12345678901"}, {2, 2, "GOMEZ"}, {2, 9, "05/03/2020"}}, "fila 2, columna 1: El número 12345678901 no cabe en el campo ClienteId"},
    };
    const QString antes = Foto();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje.toStdString());
        EXPECT_EQ(Correr(c.boton, Libro(c.celdas, "rango.xlsx")), QStringList{"Planilla rango.xlsx, " + c.mensaje});
        EXPECT_EQ(Foto(), antes);
    }
    // Un CUIT de once cifras entra con sus guiones.
    EXPECT_EQ(Correr(29, Libro(con(iva, {10, 5, "20123456789"}), "bien.xlsx")), QStringList{"fin!!!"});
    // No condition is needed: the rejected books saved nothing, so this is the only record in IVA.
    EXPECT_EQ(GetRs("SELECT CUIT FROM IVA").Valor(0).toString(), "20-12345678-9");
}

TEST(LecturaPlanilla, NumerosDelPrincipioYRedondeosAlPar) {
    struct Caso { const char* texto; const char* numero; };
    // The number is taken from the start of the text and what follows is ignored, as in "12abc".
    // At four decimals a tie goes to the even digit: 1.00005 drops to 1.0000 and 1.00015 rises to
    // 1.0002.
    for (const Caso& c : {Caso{"12abc", "12.0000"}, Caso{"-3.5", "-3.5000"}, Caso{".25", "0.2500"}, Caso{"1.00005", "1.0000"},
                          Caso{"1.00015", "1.0002"}, Caso{"1e3", "1000.0000"}, Caso{"  7  ", "7.0000"}}) {
        const auto n = PlanillaImportacion::NumeroInicial(QString::fromUtf8(c.texto));
        ASSERT_TRUE(n.has_value()) << c.texto;
        EXPECT_EQ(n->Texto(4), c.numero) << c.texto;
    }
    // Text that does not begin with a number gives no value, which is different from giving zero.
    EXPECT_FALSE(PlanillaImportacion::NumeroInicial("abc").has_value());
    // Exacto con cualquier largo de mantisa y de exponente: el redondeo mira todas las cifras.
    for (const Caso& c : {Caso{"0.00005000000000000000000000000000000001", "0.0001"}, Caso{"1e-40", "0.0000"},
                          Caso{"0e999999999999999999999", "0.0000"}, Caso{"922337203685477.5807", "922337203685477.5807"},
                          Caso{"-922337203685477.58065", "-922337203685477.5806"}, Caso{"12345678901234567890123456789e-20", "123456789.0123"}}) {
        // The first case is barely above a tie, by a digit far to the right, and must round up to
        // 0.0001; dropping the tail would make it a tie and give 0.0000. The negative one is an
        // exact tie and stays on the even 5806, inside the range.
        Importe v;
        EXPECT_EQ(PlanillaImportacion::LeerNumeroInicial(QString::fromUtf8(c.texto), v), Importe::Lectura::Bien) << c.texto;
        EXPECT_EQ(v.Texto(4), c.numero) << c.texto;
    }
    // The third text is over the limit only because of rounding: 922337203685477.58075 is a tie
    // between 5807 and 5808, the even one is 5808, and the largest amount ends in 5807.
    for (const char* t : {"340282366920938463464e14", "1e40", "922337203685477.58075", "99999999999999999999", "1e999999999999999999999"}) {
        // The variable starts at 7 so that the check for zero proves that a failed reading
        // overwrites it instead of leaving the earlier value.
        Importe v = Importe(7);
        EXPECT_EQ(PlanillaImportacion::LeerNumeroInicial(QString::fromUtf8(t), v), Importe::Lectura::FueraDeRango) << t;
        EXPECT_EQ(v, Importe()) << t;
        QString descripcion;
        // The same text is tried through both entry points: LeerNumeroInicial reports the excess
        // in its return value, while NumeroInicial raises an error with its own number and
        // description.
        EXPECT_EQ(NumeroDeError([&] { PlanillaImportacion::NumeroInicial(QString::fromUtf8(t)); }, nullptr, &descripcion),
                  Importe::ErrorFueraDeRango) << t;
        EXPECT_TRUE(descripcion.endsWith("es demasiado grande: el mayor importe que admite el programa es 922,337,203,685,477.58, "
                                         "en más o en menos")) << descripcion.toStdString();
    }
    // The largest amount, 922337203685477.5807, rounds to a whole number above itself. It fits
    // because the result is a 64-bit integer and not an amount.
    EXPECT_EQ(PlanillaImportacion::RedondearEntero(Importe::Maximo()), 922337203685478LL);
    // Ties at zero decimals: 2.5 goes down to 2, 3.5 up to 4 and -2.5 to -2, so the sign does not
    // alter the rule.
    EXPECT_EQ(PlanillaImportacion::RedondearPar(Importe::DesdeTexto("2.5"), 0), Importe(2));
    EXPECT_EQ(PlanillaImportacion::RedondearPar(Importe::DesdeTexto("3.5"), 0), Importe(4));
    EXPECT_EQ(PlanillaImportacion::RedondearPar(Importe::DesdeTexto("-2.5"), 0), Importe(-2));
    // Discounts of 0 leave the result as it is: 100 x 0.9 x 0.9 = 81, a total of 19.
    EXPECT_EQ(ImportacionArticulos::DescuentoCompuesto(Importe(10), Importe(10), Importe(0), Importe(0)), Importe(19));
}

TEST(LecturaPlanilla, ProvinciasResponsablesYCuit) {
    // Case and trailing blanks do not count in the province name, nor does case in the
    // responsibility code.
    EXPECT_EQ(ImportacionPartes::ProvinciaAfip("FORMOSA"), 18);
    EXPECT_EQ(ImportacionPartes::ProvinciaAfip("formosa "), 18);
    EXPECT_EQ(ImportacionPartes::ProvinciaAfip("CORDOBA"), 3);
    EXPECT_EQ(ImportacionPartes::ProvinciaAfip("Entre Ríos"), 5);
    EXPECT_EQ(ImportacionPartes::ProvinciaAfip("CIUDAD AUTONÓMA DE BUENOS AIRES"), 0);
    EXPECT_EQ(ImportacionPartes::ResponsableAfip("RI"), 1);
    EXPECT_EQ(ImportacionPartes::ResponsableAfip("ex"), 4);
    EXPECT_EQ(ImportacionPartes::ResponsableAfip("RM"), 6);
    EXPECT_EQ(ImportacionPartes::ResponsableAfip("CF"), 5);
    EXPECT_EQ(PlanillaImportacion::FormaCuit("20123456789"), "20-12345678-9");
    EXPECT_EQ(PlanillaImportacion::FormaCuit("20-12345678-9"), "20-12345678-9");
    // Ten digits are not enough for a CUIT: the result is an empty text, not the digits as they
    // came.
    EXPECT_EQ(PlanillaImportacion::FormaCuit("2012345678"), "");
}

// Runs the CargasPlanilla tests once per engine. The two LecturaPlanilla tests call static
// functions and use no database, so they are plain tests outside this line.
ERP_INSTANCIAR_MOTORES(CargasPlanilla);

} // namespace

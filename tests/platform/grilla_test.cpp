// La grilla: estructura, formato de columnas, filas ocultas, casillas, orden, árbol y edición.
#include "platform/Grilla.h"
#include "platform/GrillaModelo.h"
#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <set>
#include <vector>

namespace {

// Una grilla de títulos "Id", "Nombre", "Importe" con las filas dadas.
void Llenar(Grilla& g, const QStringList& filas) {
    // Sizes the grid before writing any text: three columns, then a single row that will hold the
    // titles. AddItem appends below it, so the first string in filas becomes grid row 1, which is
    // model row 0. Tabs inside a string separate its columns.
    g.SetCols(3);
    g.SetRows(1);
    g.SetTextMatrix(0, 0, "Id");
    g.SetTextMatrix(0, 1, "Nombre");
    g.SetTextMatrix(0, 2, "Importe");
    for (const auto& f : filas) g.AddItem(f);
}

} // namespace

TEST(Grilla, FilasFijasColumnasYTextos) {
    Grilla g;
    Llenar(g, {"1\tPEREZ\t10.5", "2\tGOMEZ", "3\tALVAREZ\t7\tsobra"});
    // Three items plus the title row make four, while the model below counts only the three data
    // rows.
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.TextMatrix(1, 1), "PEREZ");
    EXPECT_EQ(g.TextMatrix(2, 2), "");          // texto faltante = vacío
    EXPECT_EQ(g.TextMatrix(3, 2), "7");         // lo que sobra de la fila se descarta
    EXPECT_EQ(g.TextMatrix(9, 0), "");          // fuera de la grilla = vacío, sin error
    // La fila 0 es el encabezado de la vista; las de datos son las filas del modelo.
    EXPECT_EQ(g.model()->rowCount(), 3);
    EXPECT_EQ(g.model()->headerData(1, Qt::Horizontal).toString(), "Nombre");
    // The second argument is the grid row to insert at. PEREZ moves from row 1 to row 2, and
    // RemoveItem(1) then brings it back to row 1.
    g.AddItem("0\tPRIMERA", 1);
    EXPECT_EQ(g.TextMatrix(1, 1), "PRIMERA");
    EXPECT_EQ(g.TextMatrix(2, 1), "PEREZ");
    g.RemoveItem(1);
    EXPECT_EQ(g.TextMatrix(1, 1), "PEREZ");
    // One row left means only the titles: the data rows go, and the text in row 0 has to survive.
    g.SetRows(1);
    EXPECT_EQ(g.model()->rowCount(), 0);
    EXPECT_EQ(g.TextMatrix(0, 1), "Nombre");
}

TEST(Grilla, SinFilasFijasTodasSonDatos) {
    Grilla g;
    // With no fixed rows the offset between grid and model disappears, so grid row 0 is model row
    // 0 and the horizontal header has no titles to show.
    g.SetFixedRows(0);
    g.SetCols(1);
    g.SetRows(0);
    g.AddItem("a");
    g.AddItem("b");
    EXPECT_EQ(g.model()->rowCount(), 2);
    EXPECT_EQ(g.model()->index(0, 0).data().toString(), "a");
    // The grid is never shown in this test, so isVisible() would be false whatever the header's
    // state. isVisibleTo(&g) asks whether the header would appear once its parent does.
    EXPECT_FALSE(g.horizontalHeader()->isVisibleTo(&g));
}

TEST(Grilla, FormatoDeColumna) {
    struct Caso { const char* texto; const char* formato; const char* visto; };
    const Caso casos[] = {
        {"1234", "##,###,##0.00", "1,234.00"},
        {"-1234.565", "#,##0.00", "-1,234.57"},
        {"1,234.5", "##,###,##0.00", "1,234.50"},
        {"0.004", "#,##0.00", "0.00"},
        {"999.995", "0.00", "1000.00"},
        {"0", "#", ""},
        {"12.6", "#", "13"},
        {"1.50", "0.##", "1.5"},
        {"abc", "#", "abc"},
        {"", "#,##0.00", ""},
        {"2024-03-05", "dd/MM/yyyy", "05/03/2024"},
        {"2024-03-05T10:20:00", "dd/MM/yyyy", "05/03/2024"},
        {"05/03/2024", "dd/MM/yyyy", "05/03/2024"},
        {"no es fecha", "dd/MM/yyyy", "no es fecha"},
    };
    // Formatear is called without a grid, so each case depends only on its text and format.
    // Rounding carries into the integer part (999.995 gives 1000.00, with no separator because
    // that format has no comma), "#" shows nothing for 0, and text that is neither number nor date
    // comes back unchanged.
    for (const auto& c : casos)
        EXPECT_EQ(GrillaModelo::Formatear(c.texto, c.formato), QString::fromUtf8(c.visto)) << c.texto << " " << c.formato;

    Grilla g;
    Llenar(g, {"1\tA\t1234"});
    g.SetColFormat(2, "##,###,##0.00");
    EXPECT_EQ(g.TextMatrix(1, 2), "1234");       // el texto guardado no cambia
    EXPECT_EQ(g.TextoMostrado(1, 2), "1,234.00");
    EXPECT_EQ(g.model()->index(0, 2).data().toString(), "1,234.00");
}

TEST(Grilla, AnchosYFilasOcultas) {
    Grilla g;
    Llenar(g, {"1\tA\t1", "2\tB\t2", "3\tC\t3"});
    // Widths are given in twips, 15 to the pixel, so 1500 is 100 pixels in the view. ColWidth
    // gives back the twips and columnWidth the pixels.
    g.SetColWidth(1, 1500);
    EXPECT_EQ(g.ColWidth(1), 1500);
    EXPECT_EQ(g.columnWidth(1), 100);
    g.SetColWidth(0, 0);
    EXPECT_TRUE(g.isColumnHidden(0));
    EXPECT_FALSE(g.ColHidden(0));                // ancho 0 no es lo mismo que ColHidden
    g.SetColHidden(2, true);
    EXPECT_TRUE(g.isColumnHidden(2));
    g.SetColHidden(2, false);
    EXPECT_FALSE(g.isColumnHidden(2));

    // A height of 0 hides the row in the view. Any real height shows it again, and below the title
    // row's height serves as one.
    g.SetRowHeight(2, 0);
    EXPECT_EQ(g.RowHeight(2), 0);
    EXPECT_TRUE(g.isRowHidden(1));               // fila 2 de la grilla = fila 1 del modelo
    g.SetRowHeight(2, g.RowHeight(0));
    EXPECT_FALSE(g.isRowHidden(1));
    g.SetRowHidden(3, true);
    EXPECT_TRUE(g.RowHidden(3));
    // Ordenar lleva la marca de oculta con la fila.
    g.Sort(1, Grilla::GenericoDescendente);
    // Descending order by name turns A, B, C into C, B, A. The row hidden as grid row 3 is now
    // grid row 1, which is model row 0, and A, now in model row 2, stays visible.
    EXPECT_EQ(g.TextMatrix(1, 1), "C");
    EXPECT_TRUE(g.RowHidden(1));
    EXPECT_TRUE(g.isRowHidden(0));
    EXPECT_FALSE(g.isRowHidden(2));
}

TEST(Grilla, OrdenGenericoNumerosFechasYTexto) {
    Grilla g;
    Llenar(g, {"10\tbeta\t01/02/2024", "9\tAlfa\t15/01/2024", "100\tgamma\t03/01/2023"});
    // Tags each row with its own Id so that, after sorting, the tag shows whether the row data
    // moved along with the texts.
    for (int f = 1; f < g.Rows(); ++f) g.SetRowData(f, g.TextMatrix(f, 0).toInt());
    // The generic order compares these as numbers: 9, 10, 100. Compared as text they would come
    // out as 10, 100, 9.
    g.Sort(0);
    EXPECT_EQ(g.TextMatrix(1, 0), "9");
    EXPECT_EQ(g.TextMatrix(3, 0), "100");
    EXPECT_EQ(g.RowData(3).toInt(), 100);        // los datos de la fila viajan con ella
    g.Sort(1);
    EXPECT_EQ(g.TextMatrix(1, 1), "Alfa");
    EXPECT_EQ(g.TextMatrix(2, 1), "beta");
    // Compared as dates with the day first: 03/01/2023, 15/01/2024, 01/02/2024. As plain text
    // 01/02/2024 would come first.
    g.Sort(2);
    EXPECT_EQ(g.TextMatrix(1, 2), "03/01/2023");
    EXPECT_EQ(g.TextMatrix(3, 2), "01/02/2024");
    EXPECT_EQ(g.TextMatrix(0, 2), "Importe");    // la fila fija no se mueve
}

TEST(Grilla, CasillasYEdicion) {
    Grilla g;
    Llenar(g, {"1\tA\t-1", "2\tB\t0"});
    // In a Boolean column the cell text is the state of the box: "-1" is checked and "0" is not.
    // The display text must be empty, or the number would be painted beside the box.
    g.SetColDataType(2, Grilla::Booleano);
    auto* m = g.model();
    EXPECT_EQ(m->index(0, 2).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(m->index(1, 2).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(m->index(0, 2).data(Qt::DisplayRole).toString().isEmpty());
    EXPECT_FALSE(m->flags(m->index(0, 2)) & Qt::ItemIsUserCheckable);   // no editable todavía

    g.SetEditable(Grilla::EditaTecladoMouse);
    QList<std::pair<int, int>> despues;
    // The signal carries grid coordinates. The edit below goes through model row 1, yet the
    // handler must receive row 2.
    QObject::connect(&g, &Grilla::AfterEdit, [&](int f, int c) { despues.append({f, c}); });
    ASSERT_TRUE(m->setData(m->index(1, 2), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(g.TextMatrix(2, 2), "-1");
    EXPECT_TRUE(g.CellChecked(2, 2));
    ASSERT_EQ(despues.size(), 1);
    EXPECT_EQ(despues[0], std::make_pair(2, 2));

    // ValidateEdit puede rechazar o cambiar el texto.
    QObject::connect(&g, &Grilla::ValidateEdit, [&](int, int c, bool& cancelar) {
        // While this handler runs, EditText holds the proposed text and the cell still has the old
        // one. "X" is refused, so setData returns false and "A" stays. "nuevo" is replaced through
        // SetEditText and stored as "NUEVO".
        if (g.EditText() == "X") cancelar = true;
        if (c == 1) g.SetEditText(g.EditText().toUpper());
    });
    EXPECT_FALSE(m->setData(m->index(0, 1), "X", Qt::EditRole));
    EXPECT_EQ(g.TextMatrix(1, 1), "A");
    EXPECT_TRUE(m->setData(m->index(0, 1), "nuevo", Qt::EditRole));
    EXPECT_EQ(g.TextMatrix(1, 1), "NUEVO");

    // Casilla propia en una columna de texto.
    g.SetCellChecked(1, 0, true);
    // Unlike in the Boolean column, this box is kept apart from the text: checking it leaves the
    // "1" of the cell alone.
    EXPECT_EQ(m->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(g.TextMatrix(1, 0), "1");
}

TEST(Grilla, BeforeEditCancelaLaEdicion) {
    Grilla g;
    Llenar(g, {"1\tA\t1", "2\tB\t2"});
    g.SetEditable(Grilla::EditaTecladoMouse);
    g.resize(400, 300);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    bool cancelarCol1 = true;
    int pedidos = 0;
    // The handler captures cancelarCol1 by reference, so clearing the flag later changes its
    // answer without reconnecting. The first F2 must ask exactly once and open no editor; the
    // second one opens it.
    QObject::connect(&g, &Grilla::BeforeEdit, [&](int, int c, bool& cancelar) { ++pedidos; cancelar = c == 1 && cancelarCol1; });
    g.SetRow(1);
    g.SetCol(1);
    QTest::keyClick(&g, Qt::Key_F2);
    EXPECT_EQ(pedidos, 1);
    EXPECT_FALSE(g.Editando());
    cancelarCol1 = false;
    QTest::keyClick(&g, Qt::Key_F2);
    EXPECT_TRUE(g.Editando());
}

TEST(Grilla, FilaActualYEventos) {
    Grilla g;
    Llenar(g, {"1\tA\t1", "2\tB\t2", "3\tC\t3"});
    int cambios = 0;
    QObject::connect(&g, &Grilla::RowColChange, [&] { ++cambios; });
    // Until a row is chosen, the current row is -1.
    EXPECT_EQ(g.Row(), -1);
    g.SetRow(2);
    g.SetCol(1);
    EXPECT_EQ(g.Text(), "B");
    EXPECT_EQ(g.currentIndex().row(), 1);
    // Setting the row and setting the column each raise the signal once, hence two changes to
    // reach one cell.
    EXPECT_EQ(cambios, 2);
    g.SetRow(0);                                 // la fila de títulos: ninguna celda de la vista
    EXPECT_EQ(g.Row(), 0);
    EXPECT_FALSE(g.currentIndex().isValid());
    // SetText writes to the current cell, and the column is still 1, so this changes the title in
    // row 0 even though the view has no current index.
    g.SetText("cambiado");
    EXPECT_EQ(g.TextMatrix(0, 1), "cambiado");
    // The last argument decides whether case counts: "c" finds "C" in row 3 when it does not, and
    // gives -1 when it does.
    EXPECT_EQ(g.FindRow("c", 1, 1, false), 3);
    EXPECT_EQ(g.FindRow("c", 1, 1, true), -1);
}

TEST(Grilla, ArbolAbreYCierraNodos) {
    Grilla g;
    g.SetFixedRows(0);
    g.SetCols(1);
    g.SetRows(0);
    const struct { const char* t; int nivel; bool nodo; } filas[] = {
        {"Archivos", 1, true}, {"Clientes", 2, false}, {"Cuentas", 2, true}, {"Plan", 3, false},
        {"Procesos", 1, true}, {"Cierre", 2, false}};
    // AddItem appends, so the new row is g.Rows() - 1 and its level and node mark go there. Rows
    // without the mark are leaves.
    for (const auto& f : filas) {
        g.AddItem(f.t);
        g.SetRowOutlineLevel(g.Rows() - 1, f.nivel);
        g.SetIsSubtotal(g.Rows() - 1, f.nodo);
    }
    // Closing a node hides the rows after it with a deeper level, up to the first that is not
    // deeper. Cuentas (row 2, level 2) hides only Plan (row 3, level 3) and stops at Procesos (row
    // 4, level 1).
    g.SetIsCollapsed(2, true);
    EXPECT_TRUE(g.isRowHidden(3));
    EXPECT_FALSE(g.isRowHidden(4));
    // Archivos is at level 1, so closing it hides rows 1 to 3. Procesos, at the same level, ends
    // its branch and keeps its own child visible.
    g.SetIsCollapsed(0, true);
    for (int f = 1; f <= 3; ++f) EXPECT_TRUE(g.isRowHidden(f)) << f;
    EXPECT_FALSE(g.isRowHidden(4));
    EXPECT_FALSE(g.isRowHidden(5));
    g.Outline(1);                                // todo cerrado desde el nivel 1
    EXPECT_TRUE(g.isRowHidden(5));
    g.Outline(3);                                // abiertos los niveles 1 y 2
    // Rows 0 and 2 had been closed one by one; Outline(3) must override that too, so no row may
    // stay hidden.
    for (int f = 0; f < g.Rows(); ++f) EXPECT_FALSE(g.isRowHidden(f)) << f;
    // Only the end is compared, which leaves room for something before the name in the text shown
    // for a tree row.
    EXPECT_TRUE(g.model()->index(0, 0).data().toString().endsWith("Archivos"));
}

TEST(Grilla, MuchasFilasEnLoteLleganDeUnaVez) {
    Grilla g;
    g.SetCols(4);
    g.SetRows(1);
    g.SetColWidth(1, 3000);
    int avisos = 0;
    QObject::connect(g.model(), &QAbstractItemModel::rowsInserted, [&] { ++avisos; });
    // From here until SetRedraw(true) the added rows stay out of the model. They must then arrive
    // in a single rowsInserted, not one for each of the 100,000 rows.
    g.SetRedraw(false);
    for (int i = 1; i <= 100000; ++i)
        g.AddItem(QString::number(i) + "\tNOMBRE " + QString::number(i) + "\t" + QString::number(i * 3) + "\t-1");
    EXPECT_EQ(g.model()->rowCount(), 0);         // la vista todavía no las ve
    g.SetRedraw(true);
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(g.model()->rowCount(), 100000);
    EXPECT_EQ(g.ColWidth(1), 3000);              // el ancho sobrevive a la carga
    EXPECT_EQ(g.columnWidth(1), 200);
    g.resize(600, 400);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    g.SetTopRow(99990);
    QApplication::processEvents();
    // The bound is loose because the view cannot scroll past its end: if more than 11 rows fit,
    // the top row stays above 99990.
    EXPECT_GT(g.TopRow(), 99000);
    g.SetRow(100000);
    EXPECT_EQ(g.TextMatrix(g.Row(), 1), "NOMBRE 100000");
}

TEST(Grilla, GuardaTextoSeparadoPorComas) {
    QTemporaryDir dir;
    Grilla g;
    Llenar(g, {"1\tPEREZ, JUAN\t10", "2\tdice \"hola\"\t"});
    const QString archivo = dir.filePath("g.txt");
    g.GuardarTexto(archivo);
    QFile f(archivo);
    // Opened without the Text flag, so the bytes are compared exactly as written, line ends
    // included.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A field with a comma or a quote goes in quotes, and inner quotes are doubled: dice "hola"
    // becomes "dice ""hola""". The empty last column still leaves its comma, and the titles form
    // the first line.
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              "Id,Nombre,Importe\n1,\"PEREZ, JUAN\",10\n2,\"dice \"\"hola\"\"\",\n");
}

TEST(Grilla, LoQueEscribeElProgramaAvisaSoloSiSeLoPide) {
    Grilla g;
    Llenar(g, {"1\tA\t10", "2\tB\t20"});
    QList<std::pair<int, int>> cambios;
    QObject::connect(&g, &Grilla::CellChanged, [&](int f, int c) { cambios.append({f, c}); });
    g.SetTextMatrix(1, 1, "X");
    EXPECT_TRUE(cambios.isEmpty()) << "por omisión, como siempre: solo lo que escribe el usuario";
    g.SetAvisarEscrituras(true);
    g.SetTextMatrix(1, 1, "Y");
    g.SetTextMatrix(1, 1, "Y");          // sin cambio, sin aviso
    g.SetTextMatrix(0, 1, "Titulo");     // los títulos no son datos
    g.SetRow(2);
    g.SetCol(2);
    g.SetText("25");
    // After asking for notices, only two writes count: "Y" over "X", and "25" over "20" in cell
    // (2, 2). Moving the current cell raises none.
    ASSERT_EQ(cambios.size(), 2);
    EXPECT_EQ(cambios[0], std::make_pair(1, 1));
    EXPECT_EQ(cambios[1], std::make_pair(2, 2));
}

TEST(Grilla, MascaraDeEdicionDeUnaColumna) {
    Grilla g;
    Llenar(g, {"1\tA\t", "2\tB\t"});
    g.SetColEditMask(2, "99/99/9999");
    EXPECT_EQ(g.ColEditMask(2), "99/99/9999");
    g.SetEditable(Grilla::EditaTecladoMouse);
    g.resize(400, 300);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    g.activateWindow();
    QApplication::setActiveWindow(&g);
    (void)QTest::qWaitForWindowActive(&g, 2000);
    // Edits a cell of column 2 as a user would. Focus returns to the grid first, because the
    // previous editor may have taken it and F2 has to reach the grid.
    const auto tipear = [&](int fila, const QString& texto) {
        g.setFocus();
        g.SetRow(fila);
        g.SetCol(2);
        QTest::keyClick(&g, Qt::Key_F2);
        QLineEdit* cuadro = nullptr;
        // findChildren looks through all descendants, and a line edit that is not visible is not
        // the open editor.
        for (QLineEdit* e : g.findChildren<QLineEdit*>())
            if (e->isVisible()) cuadro = e;
        // A failed ASSERT here leaves only this lambda, not the test; the checks after the call
        // still run.
        ASSERT_NE(cuadro, nullptr);
        QWidget* editor = cuadro;
        if (cuadro) {
            EXPECT_FALSE(cuadro->inputMask().isEmpty());
        }
        QTest::keyClicks(editor, texto);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();   // la celda toma el texto al cerrarse el editor
    };
    // The mask drops "a" and "b" and supplies the slashes, so the digits 15, 04 and 2024 end up as
    // 15/04/2024.
    tipear(1, "15a04b2024");   // las letras no entran
    EXPECT_EQ(g.TextMatrix(1, 2), "15/04/2024");
    // Starts from a non-empty cell, so that finding it empty afterwards proves the edit replaced
    // the text.
    g.SetTextMatrix(2, 2, "x");
    tipear(2, "");             // sin cifras, vacía (no "//")
    EXPECT_EQ(g.TextMatrix(2, 2), "");
    EXPECT_FALSE(g.Editando());
    // Las demás columnas siguen libres.
    EXPECT_TRUE(g.ColEditMask(1).isEmpty());
}

TEST(Grilla, FilasOcultasYAltosPropiosAlCambiarLaCantidadDeFilas) {
    // Las filas de datos 1 a 3, y después 1.000 más o ninguna: la vista muestra cada fila como dice la
    // grilla, también lo que se cambió con el dibujo suspendido.
    struct Caso {
        const char* titulo;
        // Runs on a new grid with the titles and three data rows, and must leave more than four
        // rows, or the check after it stops the test.
        std::function<void(Grilla&)> hacer;
        std::set<int> ocultas;   // filas de la grilla
        int conAlto;             // fila de la grilla con 600 twips (40 píxeles); 0 ninguna
    };
    // Takes the usual 4 rows to 1004 in one step while the view is suspended. In the case that
    // empties the grid first it goes from 1 to 1001, and rows 2 and 3 must return without their
    // old hidden mark and height.
    auto agregarSuspendido = [](Grilla& g) {
        g.SetRedraw(false);
        g.SetRows(g.Rows() + 1000);
        g.SetRedraw(true);
    };
    const std::vector<Caso> casos = {
        {"oculta, y se agregan filas con el dibujo suspendido", [&](Grilla& g) { g.SetRowHidden(2, true); agregarSuspendido(g); }, {2}, 0},
        {"oculta con el dibujo suspendido", [&](Grilla& g) { g.SetRedraw(false); g.SetRowHidden(2, true); g.SetRows(1004); g.SetRedraw(true); }, {2}, 0},
        {"mostrada otra vez con el dibujo suspendido",
         [&](Grilla& g) { g.SetRowHidden(2, true); g.SetRedraw(false); g.SetRowHidden(2, false); g.SetRedraw(true); g.SetRows(1004); }, {}, 0},
        {"con alto propio, y se agregan filas", [&](Grilla& g) { g.SetRowHeight(3, 600); g.SetRows(1004); }, {}, 3},
        {"alto de omisión otra vez con el dibujo suspendido",
         [&](Grilla& g) { g.SetRowHeight(3, 600); g.SetRedraw(false); g.SetRowHeight(3, -1); g.SetRedraw(true); agregarSuspendido(g); }, {}, 0},
        {"vaciada y vuelta a llenar", [&](Grilla& g) { g.SetRowHidden(2, true); g.SetRowHeight(3, 600); g.SetRows(1); agregarSuspendido(g); }, {}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        Grilla g;
        Llenar(g, {"1\tA\t1", "2\tB\t2", "3\tC\t3"});
        // The default height is read before the case touches anything; later it is the expected
        // value for rows without a height of their own.
        const int defecto = g.verticalHeader()->sectionSize(0);
        c.hacer(g);
        ASSERT_GT(g.Rows(), 4);
        for (int f = 1; f < g.Rows(); ++f) {
            // Both the view and the grid are asked, since a change made with drawing suspended
            // could leave them disagreeing. Grid row f is view row f - 1.
            ASSERT_EQ(g.isRowHidden(f - 1), c.ocultas.count(f) > 0) << "fila " << f;
            ASSERT_EQ(g.RowHidden(f), c.ocultas.count(f) > 0) << "fila " << f;
            // Qt gives a hidden section size 0, so heights are compared only for visible rows.
            if (!c.ocultas.count(f)) {
                ASSERT_EQ(g.verticalHeader()->sectionSize(f - 1), f == c.conAlto ? 40 : defecto) << "fila " << f;
            }
        }
    }
}

TEST(Grilla, UnaFilaQuitadaVuelveSinNadaDeLoQueTenia) {
    Grilla g;
    g.SetCols(3);
    g.SetRows(1000);
    // Gives the row one of each thing it can hold: text, colour, bold, row data and height.
    // Anything that outlives the row's removal will show up below.
    auto escribir = [&g](int f) {
        g.SetTextMatrix(f, 1, "texto");
        g.SetCellBackColor(f, 2, Qt::red);
        g.SetCellFontBold(f, 2, true);
        g.SetRowData(f, 7);
        g.SetRowHeight(f, 600);
    };
    escribir(500);
    escribir(900);
    // Menos filas y otra vez más: la que quedó conserva lo suyo, la quitada vuelve vacía.
    g.SetRows(600);
    // Shrinking to 600 kept rows 0 to 599, so row 500 was never removed while row 900 is a new row
    // under an old number.
    g.SetRows(1000);
    EXPECT_EQ(g.TextMatrix(500, 1), "texto");
    EXPECT_EQ(g.CellBackColor(500, 2), QColor(Qt::red));
    EXPECT_EQ(g.RowData(500).toInt(), 7);
    EXPECT_EQ(g.TextMatrix(900, 1), "");
    EXPECT_FALSE(g.CellBackColor(900, 2).isValid());
    EXPECT_FALSE(g.CellFontBold(900, 2));
    EXPECT_FALSE(g.RowData(900).isValid());
    // Row 899 was never written, so its height is the default to compare with.
    EXPECT_EQ(g.RowHeight(900), g.RowHeight(899));
    // Ordenar con filas nunca escritas: quedan vacías y las escritas llevan lo suyo.
    g.SetTextMatrix(700, 1, "a");
    // Descending, "texto" comes before "a" and both before the empty texts. Row 500 therefore
    // lands in row 1 with its red cell, and row 700 in row 2.
    g.Sort(1, Grilla::TextoDescendente);
    EXPECT_EQ(g.TextMatrix(1, 1), "texto");
    EXPECT_EQ(g.CellBackColor(1, 2), QColor(Qt::red));
    EXPECT_EQ(g.TextMatrix(2, 1), "a");
    EXPECT_EQ(g.TextMatrix(3, 1), "");
}

// Una cifra enorme ensancha su columna; corregida por una normal, la columna vuelve a su ancho y la
// cifra nueva se ve entera dentro de la grilla (no queda una columna ancha que se sale de la vista).
TEST(Grilla, UnaColumnaEnsanchadaVuelveASuAnchoCuandoSeVaLaCifraQueLaEnsancho) {
    Grilla g;
    g.SetFixedRows(0);
    g.SetCols(2);
    g.SetRows(3);
    g.SetColWidth(0, 3600);
    g.SetColWidth(1, 1400);
    g.SetColAlignment(1, Grilla::DerechaCentro);
    // The columns add up to 5000 twips, so 300 remain for the frame. A column left wide would push
    // its right edge out of the viewport, which is checked below.
    g.resize(5300 / Grilla::TwipsPorPixel, 200);
    g.show();
    // grab() paints the grid and processEvents delivers whatever that painting left pending. The
    // second round paints with the widths already settled.
    const auto dibujar = [&g] {
        g.grab();
        QApplication::processEvents();
        g.grab();
        QApplication::processEvents();
    };
    dibujar();
    // Measured after drawing instead of computed, since 1400 twips is not a whole number of
    // pixels.
    const int dado = g.columnWidth(1);
    g.SetTextMatrix(1, 1, QStringLiteral("922337203685477.00"));
    dibujar();
    EXPECT_GT(g.columnWidth(1), dado);
    // The first turn replaces the huge figure with a normal one and must narrow the column; the
    // second empties the cell and must leave it at the given width.
    for (const char* normal : {"1234.56", ""}) {
        g.SetTextMatrix(1, 1, QString::fromLatin1(normal));
        dibujar();
        EXPECT_EQ(g.columnWidth(1), dado) << normal;
        EXPECT_LE(g.columnViewportPosition(1) + g.columnWidth(1), g.viewport()->width()) << normal;
    }
    // Lo mismo si la grilla se vacía entera.
    g.SetTextMatrix(2, 1, QStringLiteral("922337203685477.00"));
    dibujar();
    EXPECT_GT(g.columnWidth(1), dado);
    g.Clear();
    dibujar();
    EXPECT_EQ(g.columnWidth(1), dado);
}

TEST(Grilla, UnImporteQueNoEntraEnsanchaSuColumnaYUnTituloSeVeEntero) {
    Grilla g;
    g.SetCols(3);
    g.SetRows(2);
    g.SetTextMatrix(0, 0, QStringLiteral("ClienteDomicilioId"));
    g.SetTextMatrix(0, 1, QStringLiteral("Interés"));
    g.SetTextMatrix(0, 2, QStringLiteral("Marca de una columna angosta"));
    g.SetColWidth(0, 825);
    g.SetColWidth(1, 900);
    g.SetColWidth(2, 120);   // angosta a propósito: queda como está
    g.SetTextMatrix(1, 1, QStringLiteral("1,479,000.00"));
    g.resize(600, 200);
    g.show();
    QApplication::processEvents();
    g.grab();
    QApplication::processEvents();
    // Titles are measured with the header's font and cells with the grid's, because the two may
    // differ.
    const QFontMetrics titulos(g.horizontalHeader()->font());
    EXPECT_GE(g.columnWidth(0), titulos.horizontalAdvance(QStringLiteral("ClienteDomicilioId")));
    EXPECT_GE(g.columnWidth(1), g.fontMetrics().horizontalAdvance(QStringLiteral("1,479,000.00")));
    // 120 twips is 8 pixels: the long title must not widen this column, while the 55 pixels given
    // to column 0 do grow to fit its title.
    EXPECT_EQ(g.columnWidth(2), 8);
    EXPECT_EQ(g.ColWidth(0), 825) << "el ancho dado no cambia (la impresión lo usa)";
    // Con una letra más grande, los títulos siguen enteros; una fecha ensancha su columna como un importe.
    g.SetFontSize(12);
    g.SetTextMatrix(1, 0, QStringLiteral("06/11/2026"));
    g.grab();
    QApplication::processEvents();
    // The metrics are built again because titulos still describes the font from before
    // SetFontSize.
    EXPECT_GE(g.columnWidth(0), QFontMetrics(g.horizontalHeader()->font()).horizontalAdvance(QStringLiteral("ClienteDomicilioId")));
    EXPECT_GE(g.columnWidth(0), QFontMetrics(g.font()).horizontalAdvance(QStringLiteral("06/11/2026")));
    EXPECT_LE(g.AnchoTexto(1, 0), g.columnWidth(0) - g.LineaGrilla()) << "la fecha se ve entera";
}


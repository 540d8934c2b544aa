// Carga de grillas y combos desde recordsets: columnas omitidas y ocultas, importes, lógicos,
// recordset vacío, fila de arriba, combos con "-- T O D O S --" y rutinas chicas de grilla.
#include "EntornoPrueba.h"
#include "core/base/Importe.h"
#include "core/sesion/Opciones.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/abm/basGeneralGrilla.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "platform/Grilla.h"
#include <QComboBox>
#include <QDir>
#include <QPixmap>

namespace {

// Checks how recordsets turn into grid rows and combo entries, and how grid helpers define, read
// and format cells. CampoDe describes a field and Movimientos builds a recordset of eight such
// fields with predictable values, which most loading tests pass to one of three Sn_CargarGrilla
// routines before reading the cells back. Those routines, in basFunciones, basUsuarios and
// basGeneral, differ in titles, column count, row order and amount format, so an expectation for
// one does not carry over to another. Row 0 holds the titles, so record 1 lands in row 1.
InfoCampo CampoDe(const QString& nombre, int tipo, int tam = 0) {
    InfoCampo c;
    c.Name = nombre;
    c.Type = tipo;
    c.DefinedSize = tam;
    return c;
}

// Movimientos: ClienteId, CtaCteId, Detalle nvarchar(100), Codigo char(1), Total, Debe, Importe (moneda), Pagado.
Recordset Movimientos(int filas) {
    Recordset rs = Recordset::Nuevo();
    rs.AgregarCampo(CampoDe("ClienteId", Ado::adInteger));
    rs.AgregarCampo(CampoDe("CtaCteId", Ado::adInteger));
    rs.AgregarCampo(CampoDe("Detalle", Ado::adVarWChar, 100));
    rs.AgregarCampo(CampoDe("Codigo", Ado::adChar, 1));
    rs.AgregarCampo(CampoDe("Total", Ado::adNumeric));
    rs.AgregarCampo(CampoDe("Debe", Ado::adNumeric));
    rs.AgregarCampo(CampoDe("Saldo", Ado::adCurrency));
    rs.AgregarCampo(CampoDe("Pagado", Ado::adBoolean));
    for (int i = 1; i <= filas; ++i) {
        rs.AddNew();
        rs("ClienteId") = i;
        rs("CtaCteId") = 100 + i;
        rs("Detalle") = QStringLiteral("Factura %1").arg(i);
        rs("Codigo") = "F";
        // The total grows with the row, 1234 then 2468, so a test can tell the records apart.
        rs("Total") = QVariant::fromValue(Importe(1234) * Importe(i));
        // The first row has a null Debe, which gives the loading tests an empty cell to check
        // beside a filled one.
        rs("Debe") = i == 1 ? QVariant() : QVariant::fromValue(Importe::DesdeTexto("10.5"));
        // The third decimal is there to show rounding: -2500.456 is displayed as -2,500.46.
        rs("Saldo") = QVariant::fromValue(Importe::DesdeTexto("-2500.456"));
        // Odd rows are paid, so two records cover both logical values.
        rs("Pagado") = i % 2 == 1;
    }
    return rs;
}

} // namespace

class CargaGrilla : public PruebaBase {};

TEST_F(CargaGrilla, ColumnasImportesLogicosYNulos) {
    Grilla g;
    // The first list hides columns and the second leaves them out, both ignoring case. Omitting 2
    // of the 8 fields leaves 6, so Total moves from field 4 to column 2.
    basFunciones::Sn_CargarGrilla(g, Movimientos(2), "ctacteid", "clienteid,CODIGO", 0, true, false, false);
    // ClienteId y Codigo no se cargan; las columnas que quedan se juntan.
    ASSERT_EQ(g.Cols(), 6);
    const QStringList titulos{"CtaCteId", "Detalle", "Total", "Debe", "Saldo", "Pagado"};
    for (int c = 0; c < titulos.size(); ++c) EXPECT_EQ(g.TextMatrix(0, c), titulos[c]) << c;
    EXPECT_EQ(g.ColWidth(0), 0);                            // oculta
    EXPECT_EQ(g.TextMatrix(1, 0), "101");                   // oculta pero cargada
    EXPECT_EQ(g.TextMatrix(1, 2), "1,234.00");              // "total" en el nombre
    EXPECT_EQ(g.TextMatrix(2, 2), "2,468.00");
    EXPECT_EQ(g.TextMatrix(1, 3), "");                      // Debe Null
    EXPECT_EQ(g.TextMatrix(2, 3), "10.50");
    EXPECT_EQ(g.TextMatrix(1, 4), "-2,500.46");             // tipo moneda, cualquiera sea el nombre
    // True is stored as the text -1 and false as 0, so code that reads the cell must not look for
    // 1.
    EXPECT_EQ(g.TextMatrix(1, 5), "-1");
    EXPECT_EQ(g.TextMatrix(2, 5), "0");
    EXPECT_EQ(g.ColDataType(5), Grilla::Booleano);          // casilla aunque no se pidan anchos
    EXPECT_EQ(g.Rows(), 3);
}

TEST_F(CargaGrilla, AnchosPorTipoDeCampo) {
    Grilla g;
    g.SetFontSize(8);
    basFunciones::Sn_CargarGrilla(g, Movimientos(1), "", "", 0, true, true, false);
    // One width unit is 15 twips times the font size, here 120. Detalle gets 30 units (3600)
    // although its field holds 100 characters, and a char(1) still gets 2.
    const int u = 15 * 8;
    EXPECT_EQ(g.ColWidth(2), 30 * u);   // nvarchar(100)
    EXPECT_EQ(g.ColWidth(3), 2 * u);    // char(1)
    EXPECT_EQ(g.ColWidth(0), 10 * u);   // otros
    EXPECT_EQ(g.ColWidth(7), 6 * u);    // lógico
}

TEST_F(CargaGrilla, RecordsetVacioYMantenerDisposicion) {
    Grilla g;
    basFunciones::Sn_CargarGrilla(g, Movimientos(3));
    EXPECT_EQ(g.Rows(), 4);
    // An empty recordset clears the old rows but still writes the titles, leaving the header row
    // alone. Redrawing must be back on after this path too.
    basFunciones::Sn_CargarGrilla(g, Movimientos(0));
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.TextMatrix(0, 2), "Detalle");
    EXPECT_TRUE(g.Redraw());
    EXPECT_TRUE(g.updatesEnabled());

    // Mantener: agrega sin limpiar; vacío no cambia nada.
    basFunciones::Sn_CargarGrilla(g, Movimientos(2), "", "", 0, false, false, true);
    EXPECT_EQ(g.Rows(), 3);
    basFunciones::Sn_CargarGrilla(g, Movimientos(0), "", "", 0, false, false, true);
    EXPECT_EQ(g.Rows(), 3);
    basFunciones::Sn_CargarGrilla(g, Movimientos(2), "", "", 0, false, false, true);
    EXPECT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.TextMatrix(4, 2), "Factura 2");
}

TEST_F(CargaGrilla, FilaActualYFilaDeArriba) {
    Grilla g;
    g.SetRowHeight(1, -1);
    // The current row becomes the last record. With 10 records everything fits and the top stays
    // at 1; with 100, rows 83 to 100 are 18 rows, which with the header take 19 of the 20 that
    // fit.
    const struct { int filas; int top; } casos[] = {{10, 1}, {100, 83}};
    for (const auto& c : casos) {
        g.SetAltoTwips(20 * 255);          // entran 20 filas
        basFunciones::Sn_CargarGrilla(g, Movimientos(c.filas));
        ASSERT_EQ(g.FilasVisibles(), 20);
        EXPECT_EQ(g.Row(), c.filas) << c.filas;
        EXPECT_EQ(g.TopRow(), c.top) << c.filas;
    }
    // Con columna clave vuelve a la fila que tenía ese texto.
    g.SetRow(40);
    const QString clave = g.TextMatrix(40, 1);
    basFunciones::Sn_CargarGrilla(g, Movimientos(100), "", "", 1);
    EXPECT_EQ(g.Row(), 40);
    EXPECT_EQ(g.TextMatrix(g.Row(), 1), clave);
    // Quedarse: el cursor queda donde la grilla lo pone.
    basFunciones::Sn_CargarGrilla(g, Movimientos(5), "", "", 0, true);
    EXPECT_EQ(g.Row(), 0);
}

TEST_F(CargaGrilla, FallaEnLaCargaRelanzaConElNombre) {
    Grilla g;
    try {
        // A default Recordset differs from Recordset::Nuevo(): it is not set up at all, so loading
        // it raises an error instead of giving an empty grid.
        basFunciones::Sn_CargarGrilla(g, Recordset());
        FAIL();
    } catch (const ErrorErp& e) {
        EXPECT_EQ(e.Number, Err::ObjetoNoEstablecido);
        EXPECT_TRUE(e.Source.endsWith("basFunciones.Sn_CargarGrilla")) << e.Source.toStdString();
    }
    // Checked outside the catch because the grid must accept updates again even when the load has
    // thrown.
    EXPECT_TRUE(g.updatesEnabled());
}

TEST_F(CargaGrilla, VariantesDeBusquedaYDeGeneral) {
    Grilla g;
    // A width that is easy to recognise, to prove that the search variant leaves widths alone.
    g.SetColWidth(0, 777);
    basUsuarios::Sn_CargarGrilla(g, Movimientos(2), "", "Codigo", 0);
    // The column count stays at 8 although Codigo is skipped. The loaded fields still close up,
    // which is why Total is found in column 3 and not 4.
    EXPECT_EQ(g.Cols(), 8);                  // sin reducir columnas por las omitidas
    EXPECT_EQ(g.TextMatrix(0, 0), "");       // sin títulos
    EXPECT_EQ(g.ColWidth(0), 777);           // sin anchos
    EXPECT_EQ(g.TextMatrix(1, 3), "1,234.00");

    // Costo en letras: solo con la opción y la rutina de facturación.
    Recordset rs = Recordset::Nuevo();
    rs.AgregarCampo(CampoDe("Costo", Ado::adCurrency));
    rs.AddNew();
    rs("Costo") = QVariant::fromValue(Importe(15));
    // Registering the routine is not enough: the next load still shows 15.00, and the words appear
    // once the option is active as well.
    basUsuarios::SetCostoEnLetras([](const Importe& i) { return QStringLiteral("LETRAS ") + i.Texto(0); });
    basUsuarios::Sn_CargarGrilla(g, rs);
    EXPECT_EQ(g.TextMatrix(1, 0), "15.00");
    Opciones::Activar("OpcionCostoEnLetras");
    basUsuarios::Sn_CargarGrilla(g, rs);
    EXPECT_EQ(g.TextMatrix(1, 0), "LETRAS 15");
    // The option and the routine live outside this test's grid, so both are put back here; left
    // active, they could change the amounts of later loads. The checks in between are EXPECT,
    // which lets the test reach this point even when one fails.
    Opciones::Apagar("OpcionCostoEnLetras");
    basUsuarios::SetCostoEnLetras({});

    // With these arguments a leading column holding "False" is added, making 9 and shifting each
    // field one place right: Detalle is in 3 and Total in 5. Column data carries the field type as
    // text.
    basGeneral::Sn_CargarGrilla(g, Movimientos(2), "", "", 0, true, true, true, 2);
    EXPECT_EQ(g.Cols(), 9);
    EXPECT_EQ(g.TextMatrix(1, 0), "False");
    // Records are written in reverse, so ClienteId 2 comes first.
    EXPECT_EQ(g.TextMatrix(1, 1), "2");      // desde el último registro
    EXPECT_EQ(g.TextMatrix(0, 1), "ClienteId");
    EXPECT_EQ(g.ColData(3).toString(), "C(100)");
    EXPECT_EQ(g.ColData(5).toString(), "N(6,2)");
    basGeneral::Sn_CargarGrilla(g, Movimientos(1));
    // No leading column this time, so Total is back in column 4. This format has no thousands
    // separator, unlike the other two loads.
    EXPECT_EQ(g.TextMatrix(1, 4), "1234.00");   // "######0.00" sin decimales dados
}

TEST_F(CargaGrilla, CombosConTodosYPosicionar) {
    QComboBox cb;
    Recordset vacio = Recordset::Nuevo();
    vacio.AgregarCampo(CampoDe("Id", Ado::adInteger));
    vacio.AgregarCampo(CampoDe("Nombre", Ado::adVarWChar, 30));
    basFunciones::Sn_CargarCombo(cb, vacio, true);
    ASSERT_EQ(cb.count(), 1);
    EXPECT_EQ(cb.itemText(0), "-- T O D O S --");
    // The entry for all is added even with no records, but this overload leaves nothing selected;
    // the one used below selects entry 0.
    EXPECT_EQ(cb.currentIndex(), -1);

    Recordset rs = Recordset::Nuevo();
    rs.AgregarCampo(CampoDe("Id", Ado::adInteger));
    rs.AgregarCampo(CampoDe("Nombre", Ado::adVarWChar, 30));
    // Covers text with spaces around it, a null id, a null name and a plain row. A null id drops
    // the row, while a null name stays as an empty entry, so 3 rows plus the first entry make 4.
    const QList<std::pair<QVariant, QVariant>> filas{{3, " Caja "}, {QVariant(), "sin id"}, {7, QVariant()}, {9, "Banco"}};
    for (const auto& [id, n] : filas) {
        rs.AddNew();
        rs("Id") = id;
        rs("Nombre") = n;
    }
    QString campoId, campoTexto;
    int tam = 0;
    // The names are passed empty and come back filled with the first and second fields; the size
    // of the text field is returned in the last argument.
    basFunciones::Sn_CargarCombo(cb, rs, campoId, campoTexto, true, tam);
    EXPECT_EQ(campoId, "Id");
    EXPECT_EQ(campoTexto, "Nombre");
    EXPECT_EQ(tam, 30);
    ASSERT_EQ(cb.count(), 4);                // la fila sin id no entra
    EXPECT_EQ(cb.itemText(1), "Caja");
    EXPECT_EQ(cb.itemText(2), "");
    EXPECT_EQ(cb.currentIndex(), 0);
    // A number is matched against the id: 9 is at position 3 because the row without an id took no
    // place. A text is matched against the entry, ignoring case and outer spaces, and a value that
    // is not found clears the selection.
    basFunciones::Sn_PosicionarCombo(cb, QVariant(9));
    EXPECT_EQ(cb.currentIndex(), 3);
    basFunciones::Sn_PosicionarCombo(cb, QVariant(QStringLiteral("  caja")));
    EXPECT_EQ(cb.currentIndex(), 1);
    basFunciones::Sn_PosicionarCombo(cb, QVariant(42));
    EXPECT_EQ(cb.currentIndex(), -1);
}

TEST_F(CargaGrilla, DefinicionDeColumnasValorPorTituloYLiteral) {
    Grilla g;
    // Double bars separate columns and single bars separate title, width and alignment. Width and
    // alignment may be missing, as in Nota, and a width with decimals is rounded to whole twips
    // (1500.4 gives 1500).
    basFunciones::Sn_GrillaDefinicionColumnas(g, "Fecha|1200|<||Importe|1500.4|>||Nota", 0, 3);
    ASSERT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(0, 0), "Fecha");
    EXPECT_EQ(g.ColWidth(0), 1200);
    EXPECT_EQ(g.ColWidth(1), 1500);
    EXPECT_EQ(g.ColAlignment(0), Grilla::IzquierdaCentro);
    EXPECT_EQ(g.ColAlignment(1), Grilla::DerechaCentro);
    g.SetTextMatrix(2, 1, "99.5");
    g.SetRow(2);
    // Reads from the current row, so SetRow has to come first. The title is matched without outer
    // spaces or case, and an unknown title gives an empty text, just like an empty cell would.
    EXPECT_EQ(basFunciones::Sn_GrillaValor(g, " importe "), "99.5");
    EXPECT_EQ(basFunciones::Sn_GrillaValor(g, "NoEsta"), "");

    QString nombre = "  cuit ";
    // The name is an in-out argument: it comes back trimmed and in capitals. Text that reads as a
    // number loses its trailing zeros and gets no quotes.
    EXPECT_EQ(basFunciones::ValorFormateado(nombre, "12.50"), "12.5");
    EXPECT_EQ(nombre, "CUIT");
    // Other text is quoted for SQL: trailing spaces go and the inner apostrophe is doubled, so it
    // does not end the literal.
    EXPECT_EQ(basFunciones::ValorFormateado(nombre, "O'Brien  "), "'O''Brien'");
    EXPECT_EQ(basFunciones::ValorFormateado(nombre, 7), "7");
}

TEST(TituloLegible, NombresDeColumnaEnPalabras) {
    // A final Id moves to the front whatever its case, unless it is the whole name. An F before
    // another capital becomes "Fecha", and runs of capitals stay together, so CUITLibrador splits
    // into "CUIT Librador". Known abbreviations gain a dot and known words their accent.
    struct { const char* campo; const char* titulo; } casos[] = {
        {"NroCheque", "Nro. Cheque"},
        {"stock_comprometido_clientes", "Stock Comprometido Clientes"},
        {"stock_Disponible", "Stock Disponible"},
        {"FVto", "Fecha Vto."},
        {"FEmision", "Fecha Emisión"},
        {"CodigoPostal", "Código Postal"},
        {"Descripcion", "Descripción"},
        {"NroCtaCte", "Nro. Cta. Cte."},
        {"CUITLibrador", "CUIT Librador"},
        {"CuentaContableId", "Id Cuenta Contable"},
        {"IVAId", "Id IVA"},
        {"Clienteid", "Id Cliente"},
        {"DDJJ", "DDJJ"},
        {"Importe", "Importe"},
        {"e", "E"},
        {"Id", "Id"},
        {"Nro. Cheque", "Nro. Cheque"},            // ya en palabras
        {"Nombre Parámetro", "Nombre Parámetro"},
        {"", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(basFunciones::TituloLegible(QString::fromUtf8(c.campo)), QString::fromUtf8(c.titulo)) << c.campo;
}

TEST_F(CargaGrilla, IconoEnCadaFilaDeDatos) {
    // The icon is read from disk by name, so the folder and a real image must exist before the
    // call. The file name is appended directly, which relies on the folder path ending in a
    // separator.
    QDir().mkpath(basGeneral::CarpetaIconos());
    QPixmap punto(4, 4);
    punto.fill(Qt::red);
    ASSERT_TRUE(punto.save(basGeneral::CarpetaIconos() + "punto.png"));
    Grilla g;
    basFunciones::Sn_CargarGrilla(g, Movimientos(3));
    basGeneral::sn_CargarIconoGrilla(g, "punto.png", 1);
    for (int f = 1; f <= 3; ++f) EXPECT_FALSE(g.CellPicture(f, 1).isNull()) << f;
    // The title row and the neighbouring column must stay without a picture.
    EXPECT_TRUE(g.CellPicture(0, 1).isNull());
    EXPECT_TRUE(g.CellPicture(1, 0).isNull());
}

TEST_F(CargaGrilla, ColorearFilaYFormatearCelda) {
    Grilla g;
    g.SetCols(3);
    g.SetRows(4);
    // One bold cell is set beforehand to show that passing false for bold leaves the existing font
    // alone instead of clearing it.
    g.SetCellFontBold(2, 1, true);
    // Sin negrita, la letra de la fila queda como estaba (la celda 1 sigue en negrita).
    basFunciones::ColorearFila(g, Qt::yellow, Qt::blue, false, 2);
    EXPECT_EQ(g.Row(), 2);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(g.CellBackColor(2, c), QColor(Qt::yellow)) << c;
        EXPECT_EQ(g.CellForeColor(2, c), QColor(Qt::blue)) << c;
        EXPECT_EQ(g.CellFontBold(2, c), c == 1) << c;
    }
    // An invalid colour means that the cell was never given one of its own.
    EXPECT_FALSE(g.CellBackColor(1, 0).isValid()) << "las otras filas no cambian";
    basFunciones::ColorearFila(g, Qt::white, Qt::black, true, 3);
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(g.CellFontBold(3, c));

    basFunciones::FormatearCelda(g, Qt::red, Qt::white, true, 1, 2, true, true);
    // Formatting a cell also moves the current row and column to it, so a caller that depends on
    // the cursor has to restore it.
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(g.CellBackColor(1, 2), QColor(Qt::red));
    EXPECT_TRUE(g.CellFontBold(1, 2));
    EXPECT_TRUE(g.CellFontItalic(1, 2));
    EXPECT_TRUE(g.CellFontUnderline(1, 2));
    EXPECT_FALSE(g.CellFontBold(1, 1));
    // The three font flags do not behave alike: false removes italic and underline but leaves bold
    // as it was.
    basFunciones::FormatearCelda(g, Qt::red, Qt::white, false, 1, 2, false, false);
    EXPECT_TRUE(g.CellFontBold(1, 2)) << "sin negrita la letra queda";
    EXPECT_FALSE(g.CellFontItalic(1, 2));
    EXPECT_FALSE(g.CellFontUnderline(1, 2));
}

// Un importe se reconoce por el tipo de su columna, no por su nombre: las tres cargas lo muestran
// con su formato aunque la columna se llame "Precio", y una columna entera llamada "Total" queda
// como número simple.
TEST_F(CargaGrilla, ImportePorTipoDeColumnaEnLasTresCargas) {
    Recordset rs = Recordset::Nuevo();
    rs.AgregarCampo(CampoDe("Precio", Ado::adNumeric));
    rs.AgregarCampo(CampoDe("TotalItems", Ado::adInteger));
    rs.AddNew();
    rs("Precio") = QVariant::fromValue(Importe::DesdeTexto("1234.5"));
    rs("TotalItems") = 1500;
    const struct {
        const char* carga;
        // The lambdas capture the same recordset by reference and it is loaded three times, so a
        // load must start from the first record wherever the previous one ended. The expected row
        // count of 2, title row included, checks this.
        std::function<void(Grilla&)> cargar;
        const char* precio;
    } casos[] = {
        {"basFunciones", [&](Grilla& g) { basFunciones::Sn_CargarGrilla(g, rs); }, "1,234.50"},
        {"busqueda", [&](Grilla& g) { basUsuarios::Sn_CargarGrilla(g, rs); }, "1,234.50"},
        {"basGeneral", [&](Grilla& g) { basGeneral::Sn_CargarGrilla(g, rs); }, "1234.50"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.carga);
        Grilla g;
        c.cargar(g);
        ASSERT_EQ(g.Rows(), 2);
        EXPECT_EQ(g.TextMatrix(1, 0), c.precio);
        // The integer type wins over the name: no decimals and no separator, although the column
        // name contains "Total".
        EXPECT_EQ(g.TextMatrix(1, 1), "1500");
    }
}

// El diseñador de reportes: vista previa, documentos de páginas, exportación, edición del diseño
// desde la tabla de propiedades y la vista, y lo que imprime el servidor con el diseño guardado.
#include "ReportesPrueba.h"
#include "EntornoPrueba.h"
#include "core/sesion/Globales.h"
#include "reports/DisenadorReporte.h"
#include "reports/VisorPaginas.h"
#include "reports/clsReportServer.h"
#include "reports/frmARDesigner.h"
#include "reports/frmExport.h"
#include "reports/frmReportesExportar.h"
#include "reports/FrmVistaPrevia.h"
#include "reports/frmSaveRDF.h"
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest/QTest>

using namespace Reportes;
using namespace PruebaReportes;

namespace {

/// Un diseño que sin datos da cuatro páginas: el grupo, el detalle y su pie cortan página después.
Diseno DisenoDeCuatroPaginas() {
    // The page count follows from the breaks. With no data the group header takes page 1, the
    // detail page 2 and the group footer page 3, each cutting after itself. The report footer then
    // falls on page 4. Adding or removing a NewPage here changes the 4 that the preview test
    // expects.
    Diseno d;
    d.Nombre = QStringLiteral("Prueba");
    d.Sec(PageHeader).Height = 600;
    d.Sec(PageHeader).Controles.push_back(Etiqueta(QStringLiteral("lblTitulo"), 0, 0, QStringLiteral("Título de prueba")));
    d.Sec(GroupHeader1).Height = 300;
    d.Sec(GroupHeader1).NewPage = 2;
    d.Sec(Detail).Height = 300;
    d.Sec(Detail).NewPage = 2;
    d.Sec(Detail).Controles.push_back(Etiqueta(QStringLiteral("lblDetalle"), 0, 0, QStringLiteral("Renglón")));
    d.Sec(GroupFooter1).Height = 300;
    d.Sec(GroupFooter1).NewPage = 2;
    // No NewPage here: a cut after the last section is not needed for the count. "Fin" is the mark
    // by which the preview test recognises the last page, index 3.
    d.Sec(ReportFooter).Height = 300;
    d.Sec(ReportFooter).Controles.push_back(Etiqueta(QStringLiteral("lblFin"), 0, 0, QStringLiteral("Fin")));
    return d;
}

/// Todos los textos que una ventana muestra: títulos, rótulos, botones, acciones, listas y ayudas.
QStringList TextosDeVentana(QWidget* w) {
    // The window's own title and tooltip seed the list, because findChildren returns descendants
    // and leaves out the widget it is called on.
    QStringList t{w->windowTitle(), w->toolTip()};
    for (QWidget* h : w->findChildren<QWidget*>()) {
        t << h->toolTip() << h->windowTitle();
        if (auto* l = qobject_cast<QLabel*>(h)) t << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(h)) t << b->text();
        // The items of a closed combo are not labels or buttons, so the walk over child widgets
        // would miss them unless they are read one by one.
        if (auto* c = qobject_cast<QComboBox*>(h))
            for (int i = 0; i < c->count(); ++i) t << c->itemText(i);
        // Actions are not widgets either; they are reached through the widgets that carry them,
        // such as a toolbar. The same action may be listed more than once, which does no harm to a
        // search for words.
        for (QAction* a : h->actions()) t << a->text() << a->toolTip();
    }
    return t;
}

// Checks each gathered text against each name as a substring, ignoring case, so a word that merely
// contains one also fails: "excelente" would match "Excel". EXPECT keeps going after a failure,
// and the message gives the window's objectName and the whole text, so one run shows all the
// offending texts.
void SinProductoNiFabricante(QWidget* w) {
    for (const QString& t : TextosDeVentana(w))
        for (const char* marca : {"ActiveReports", "Data Dynamics", "Acrobat", "Acrobar", "Adobe", "Excel", "Microsoft"})
            EXPECT_FALSE(t.contains(QLatin1String(marca), Qt::CaseInsensitive)) << w->objectName().toStdString() << ": " << t.toStdString();
}

class Disenador : public PruebaBase {
protected:
    // strLineaComandos is global and frmARDesigner takes its starting design from it. Without this
    // reset, a path left by one test would be opened by the designer of the next.
    void TearDown() override {
        Globales::strLineaComandos.clear();
        PruebaBase::TearDown();
    }
    QString Ruta(const QString& n) const { return QDir(carpeta()).filePath(n); }
};

} // namespace

// Follows one window through the whole preview cycle: run, discard, save the pages, open them
// again, refuse a bad file and export. The steps depend on each other, since each one starts from
// the pages or the file that the step before left.
TEST_F(Disenador, VistaPreviaDocumentosDePaginasYExportacion) {
    frmARDesigner w;
    // The window has to be shown for the later isVisible checks on the viewer and the designer to
    // mean anything: a child of a hidden window is never visible.
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Diseñador de Reportes"));
    EXPECT_EQ(w.lblTitle->text(), QStringLiteral("Diseñador de Reportes"));
    EXPECT_TRUE(w.isWindow());
    EXPECT_EQ(w.lblTab[0]->text(), QStringLiteral("Diseño"));
    EXPECT_EQ(w.lblTab[1]->text(), QStringLiteral("Vista previa"));
    // La barra del visor empieza con Open, Save y Export, y un separador.
    const auto acciones = w.arv->Barra()->actions();
    ASSERT_GE(acciones.size(), 4);
    EXPECT_EQ(acciones[0]->toolTip(), QStringLiteral("Open"));
    EXPECT_EQ(acciones[1]->toolTip(), QStringLiteral("Save"));
    EXPECT_EQ(acciones[2]->toolTip(), QStringLiteral("Export"));
    EXPECT_TRUE(acciones[3]->isSeparator());
    // Ties the number to the button: 5001 is the very action that sits first on the bar. The rest
    // of the test triggers the tools by number.
    EXPECT_EQ(w.Herramienta(5001), acciones[0]);

    w.ard->SetDiseno(DisenoDeCuatroPaginas());
    // The tabs are labels, with no click() of their own, so the test sends a real mouse press and
    // release. This click is what runs the design and fills the viewer.
    QTest::mouseClick(w.lblTab[1], Qt::LeftButton);
    EXPECT_EQ(w.Solapa(), 1);
    ASSERT_NE(w.PaginasVisor(), nullptr);
    EXPECT_EQ(w.PaginasVisor()->Cantidad(), 4);
    EXPECT_TRUE(w.arv->isVisible());
    EXPECT_FALSE(w.ard->isVisible());
    // TextoPagina counts from zero, so 3 is the fourth page.
    EXPECT_TRUE(w.PaginasVisor()->TextoPagina(3).contains(QStringLiteral("Fin")));
    // "Diseño" descarta la corrida: el visor queda sin páginas.
    QTest::mouseClick(w.lblTab[0], Qt::LeftButton);
    EXPECT_EQ(w.PaginasVisor(), nullptr);
    EXPECT_TRUE(w.ard->isVisible());
    // Runs the design again, because going back to the design tab left the viewer with no pages
    // for 5002 to save.
    QTest::mouseClick(w.lblTab[1], Qt::LeftButton);

    // 5002: "&OK" sin nombre no guarda y el diálogo sigue; con nombre guarda y se cierra.
    const QString rdf = Ruta(QStringLiteral("salida.rdf"));
    bool visto = false;
    // The callback is set before the action is triggered, because the dialog opens and closes
    // inside trigger(). `visto` proves that it ran; if the dialog never opened, the checks inside
    // would be skipped without a failure.
    PantallaPrueba::AlAbrir<frmSaveRDF>([&](frmSaveRDF& d) {
        visto = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Save Report Output"));
        d.btnOK->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(QFile::exists(rdf));
        d.txtFilename->setText(rdf);
        d.btnOK->click();
    });
    w.Herramienta(5002)->trigger();
    EXPECT_TRUE(visto);
    // ASSERT and not EXPECT: the steps that follow open this file again and would say nothing
    // useful without it.
    ASSERT_TRUE(QFile::exists(rdf));

    // Otro diseño en la vista previa; 5001 vuelve a abrir las cuatro páginas guardadas.
    QTest::mouseClick(w.lblTab[0], Qt::LeftButton);
    // An empty design gives one page. That makes the next result conclusive: going from 1 page to
    // 4 can come from the saved file and not from pages still in the viewer.
    w.ard->Nuevo();
    QTest::mouseClick(w.lblTab[1], Qt::LeftButton);
    EXPECT_EQ(w.PaginasVisor()->Cantidad(), 1);
    // The answer is queued before the action that asks for it, since the file dialog is answered
    // while trigger() is running.
    dialogos().ResponderArchivo(rdf);
    w.Herramienta(5001)->trigger();
    ASSERT_NE(w.PaginasVisor(), nullptr);
    EXPECT_EQ(w.PaginasVisor()->Cantidad(), 4);
    EXPECT_TRUE(w.PaginasVisor()->TextoPagina(0).contains(QStringLiteral("Título de prueba")));
    ASSERT_FALSE(dialogos().Mostrados().empty());
    EXPECT_EQ(dialogos().Mostrados().back().opciones, QStringLiteral("Documento de Reporte (*.RDF)|*.rdf"));

    // Un archivo que no es un documento: el aviso con su título y el visor como estaba.
    dialogos().Limpiar();
    QFile basura(Ruta(QStringLiteral("basura.rdf")));
    ASSERT_TRUE(basura.open(QIODevice::WriteOnly));
    basura.write("no es un documento");
    // Closing flushes the text to disk before the designer opens the same file to read it.
    basura.close();
    dialogos().ResponderArchivo(basura.fileName());
    w.Herramienta(5001)->trigger();
    ASSERT_EQ(dialogos().Mostrados().size(), 2u);
    EXPECT_EQ(dialogos().Mostrados()[1].titulo, QStringLiteral("Error Loading RDF file"));
    EXPECT_EQ(w.PaginasVisor()->Cantidad(), 4);

    // 5003: frmExport con las páginas del visor; no nombra productos.
    visto = false;
    PantallaPrueba::AlAbrir<frmExport>([&](frmExport& d) {
        visto = true;
        EXPECT_TRUE(d.HayPaginas());
        EXPECT_EQ(d.Paginas().Cantidad(), 4);
        SinProductoNiFabricante(&d);
        d.btnCancel->click();
    });
    w.Herramienta(5003)->trigger();
    EXPECT_TRUE(visto);

    SinProductoNiFabricante(&w);
    // The texts are set when a window is built, so these two are examined without being shown.
    frmSaveRDF s;
    SinProductoNiFabricante(&s);
    frmReportesExportar r;
    SinProductoNiFabricante(&r);
}

// Uses the designer on its own, without frmARDesigner around it. One design is edited from start
// to end, so names, positions and counts carry over from step to step: a change near the top
// alters the numbers expected further down.
TEST_F(Disenador, EdicionDesdeLaTablaDePropiedadesYLaVista) {
    DisenadorReporte ard;
    ard.resize(1000, 700);
    ard.show();
    ard.Seleccionar(PageHeader);
    // A new control goes into the selected section and becomes the current one. Its name is the
    // type's word and a number, and Campo1 starts its own count instead of following Etiqueta1.
    ard.AgregarControl(TipoControl::Etiqueta);
    ASSERT_NE(ard.ControlActual(), nullptr);
    EXPECT_EQ(ard.ControlActual()->Nombre, QStringLiteral("Etiqueta1"));
    EXPECT_EQ(ard.SeccionElegida(), int(PageHeader));
    ard.AgregarControl(TipoControl::Campo);
    EXPECT_EQ(ard.ControlActual()->Nombre, QStringLiteral("Campo1"));

    // Valores que no valen: el aviso y el diseño como estaba.
    struct Caso { const char* propiedad; const char* valor; const char* aviso; };
    // These are tried on Campo1, the current control. "etiqueta1" clashes with Etiqueta1, so names
    // are compared without regard to case; a single space counts as no name; and in "Enero=10;
    // Febrero" the second item is refused for lacking its "=valor". The notices are fragments of
    // the full message.
    const Caso rechazos[] = {
        {"Izquierda", "abc", "no es un número entero"},
        {"Ancho", "-5", "no puede ser negativo"},
        {"Nombre", "etiqueta1", "Ya hay un control que se llama etiqueta1"},
        {"Nombre", " ", "necesita un nombre"},
        {"Dato", "=Shell(\"calc\")", "El diseño tiene una expresión no permitida: =Shell(\"calc\")"},
        {"Tamaño", "0", "mayor que cero"},
        {"Filas del gráfico", "Enero=10; Febrero", "rótulo=valor"},
        {"Alineación", "Justificado", "no es uno de la lista"},
    };
    for (const auto& c : rechazos) {
        dialogos().Limpiar();
        // The value is read before the attempt and compared after it, so a refusal that had
        // already changed the property would be caught.
        const QString antes = ard.Propiedad(QString::fromUtf8(c.propiedad));
        EXPECT_FALSE(ard.FijarPropiedad(QString::fromUtf8(c.propiedad), QString::fromUtf8(c.valor))) << c.propiedad;
        EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), QString::fromUtf8(c.aviso))) << c.propiedad << " " << dialogos().Textos().join('|').toStdString();
        EXPECT_EQ(ard.Propiedad(QString::fromUtf8(c.propiedad)), antes) << c.propiedad;
    }
    dialogos().Limpiar();
    // Valid values must go in without any notice, hence the clearing just above. The last two,
    // 1500 and 300, are also the starting point for the arithmetic of the arrow keys.
    for (const auto& [p, v] : std::vector<std::pair<QString, QString>>{
             {QStringLiteral("Dato"), QStringLiteral("=IIf(Saldo > 0, \"D\", \"H\")")},
             {QStringLiteral("Formato"), QStringLiteral("#,##0.00")},
             {QStringLiteral("Alineación"), QStringLiteral("Derecha")},
             {QStringLiteral("Negrita"), QStringLiteral("1")},
             {QStringLiteral("Izquierda"), QStringLiteral("1500")},
             {QStringLiteral("Arriba"), QStringLiteral("300")}})
        EXPECT_TRUE(ard.FijarPropiedad(p, v)) << p.toStdString();
    EXPECT_TRUE(dialogos().Mostrados().empty());
    const Reportes::Control c = *ard.ControlActual();
    EXPECT_EQ(c.DataField, QStringLiteral("=IIf(Saldo > 0, \"D\", \"H\")"));
    EXPECT_EQ(c.Alinear, Alineacion::Derecha);
    EXPECT_TRUE(c.Negrita);

    // Las flechas mueven el control elegido (con Mayúsculas, diez veces más).
    QWidget* vista = ard.Lienzo();
    vista->setFocus();
    // One press moves 15 units and 150 with Shift. Left goes 1500 + 15 = 1515, then 1515 - 150 =
    // 1365; Top goes 300 + 150 = 450. The property table must show the same 1365, so it follows
    // moves made on the view.
    QTest::keyClick(vista, Qt::Key_Right);
    QTest::keyClick(vista, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(vista, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(ard.ControlActual()->Left, 1500 + 15 - 150);
    EXPECT_EQ(ard.ControlActual()->Top, 300 + 150);
    EXPECT_EQ(ard.Propiedad(QStringLiteral("Izquierda")), QStringLiteral("1365"));

    // Un clic elige el control bajo el puntero; en el rótulo de una sección, la sección.
    ard.Seleccionar(Detail);
    // The sum is 43: an 18-pixel title and 4 pixels of ReportHeader, the 18-pixel title of
    // PageHeader, and 3 pixels into its area. Campo1 now stands at 1365, away from x = 5, so
    // Etiqueta1 is the one under the pointer.
    const QPoint sobreEtiqueta(5, 18 + 4 + 18 + 3);   // banda del ReportHeader (alto 0 = 4 px), banda del PageHeader
    QTest::mouseClick(vista, Qt::LeftButton, {}, sobreEtiqueta);
    ASSERT_NE(ard.ControlActual(), nullptr);
    EXPECT_EQ(ard.ControlActual()->Nombre, QStringLiteral("Etiqueta1"));
    // Height 5 falls within the first 18 pixels, the title of ReportHeader. With a section chosen
    // there is no control, which ControlElegido reports as -1.
    QTest::mouseClick(vista, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ard.SeccionElegida(), int(ReportHeader));
    EXPECT_EQ(ard.ControlElegido(), -1);

    // Copiar, quitar, grupos.
    ard.Seleccionar(QStringLiteral("Campo1"));
    // The copy takes the next number, lands 120 units to the right (1365 + 120 = 1485) and becomes
    // the current control. That is why Quitar then removes Campo2 and leaves Campo1, which is
    // looked for in the saved file at the end.
    ard.CopiarControl();
    EXPECT_EQ(ard.ControlActual()->Nombre, QStringLiteral("Campo2"));
    EXPECT_EQ(ard.ControlActual()->Left, 1365 + 120);
    EXPECT_EQ(ard.Diseno().Sec(PageHeader).Controles.size(), 3u);
    ard.Quitar();
    EXPECT_EQ(ard.Diseno().Sec(PageHeader).Controles.size(), 2u);
    ard.AgregarGrupo();
    EXPECT_EQ(ard.SeccionElegida(), int(GroupHeader1));
    EXPECT_TRUE(ard.FijarPropiedad(QStringLiteral("Agrupar por"), QStringLiteral("Cuenta")));
    ard.AgregarGrupo();
    EXPECT_EQ(ard.SeccionElegida(), int(GroupHeader2));
    dialogos().Limpiar();
    ard.AgregarGrupo();
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), QStringLiteral("ya tiene los dos grupos")));
    ard.Seleccionar(GroupFooter1);
    // Removing a group asks for confirmation, so the "yes" is queued before Quitar.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    ard.Quitar();
    // Removing the group through its footer also empties its header: no GroupBy and height 0. The
    // second group keeps its place and its 300; it is not moved up to fill the gap.
    EXPECT_TRUE(ard.Diseno().Sec(GroupHeader1).GroupBy.isEmpty());
    EXPECT_EQ(ard.Diseno().Sec(GroupHeader1).Height, 0);
    EXPECT_EQ(ard.Diseno().Sec(GroupHeader2).Height, 300);

    // El árbol lista los controles de cada sección; guardar como pone la extensión.
    QStringList nombres;
    for (QTreeWidgetItemIterator it(ard.Arbol()); *it; ++it) nombres << (*it)->text(0);
    EXPECT_TRUE(nombres.contains(QStringLiteral("Etiqueta1 (Etiqueta)")));
    EXPECT_TRUE(nombres.contains(QStringLiteral("GroupHeader2")));
    // Checked before saving so that the false afterwards shows that GuardarComo cleared the mark.
    EXPECT_TRUE(ard.Modificado());
    dialogos().ResponderArchivo(Ruta(QStringLiteral("nuevo")));
    EXPECT_TRUE(ard.GuardarComo());
    EXPECT_FALSE(ard.Modificado());
    // Reads the design back from disk instead of asking the designer, so the check covers what was
    // written. The name answered was "nuevo", without extension.
    const Diseno leido = Diseno::Cargar(Ruta(QStringLiteral("nuevo.rpx")));
    ASSERT_NE(leido.Buscar(QStringLiteral("Campo1")), nullptr);
    EXPECT_EQ(leido.Buscar(QStringLiteral("Campo1"))->Left, 1365);
    EXPECT_EQ(leido.Sec(GroupHeader2).Height, 300);
}

// The command line is read when the window is built, so each value is set before its frmARDesigner
// exists.
TEST_F(Disenador, ElDisenoDeLaLineaDeComandosYUnDisenoConUnaExpresionNoPermitida) {
    // Una palabra de la línea de comandos no nombra un archivo: el diseñador empieza vacío, sin aviso.
    Globales::strLineaComandos = QStringLiteral("Menu");
    {
        frmARDesigner w;
        EXPECT_TRUE(w.ard->Archivo().isEmpty());
        EXPECT_TRUE(w.ard->Diseno().Buscar(QStringLiteral("lblTitulo")) == nullptr);
    }
    EXPECT_TRUE(dialogos().Mostrados().empty());

    const QString bueno = Ruta(QStringLiteral("bueno.rpx"));
    DisenoDeCuatroPaginas().Guardar(bueno);
    Globales::strLineaComandos = bueno;
    frmARDesigner w;
    EXPECT_EQ(w.ard->Archivo(), bueno);
    EXPECT_NE(w.ard->Diseno().Buscar(QStringLiteral("lblTitulo")), nullptr);

    Diseno d = DisenoDeCuatroPaginas();
    d.Sec(Detail).Controles.push_back(CampoRep(QStringLiteral("fldMalo"), 0, QStringLiteral("=CreateObject(\"x\")")));
    const QString malo = Ruta(QStringLiteral("malo.rpx"));
    // Saving does not object to the expression; the refusal comes on loading. This lets the test
    // build the bad file with the ordinary Guardar.
    d.Guardar(malo);
    // The same window already has the good design open, so this also shows that a failed load
    // keeps the previous design and file name.
    w.LoadReport(malo);
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_EQ(dialogos().Mostrados()[0].titulo, QStringLiteral("Error Loading Report - LoadReport(") + malo + QLatin1Char(')'));
    EXPECT_EQ(dialogos().Mostrados()[0].texto,
              QStringLiteral("1 - El diseño tiene una expresión no permitida: =CreateObject(\"x\")"));
    // Nada del diseño malo entró.
    EXPECT_EQ(w.ard->Archivo(), bueno);
    EXPECT_EQ(w.ard->Diseno().Buscar(QStringLiteral("fldMalo")), nullptr);
}

// ---------------------------------------------------------------- con el servidor

namespace {

class DisenadorYServidor : public PruebaReportesConBase {
protected:
    // Two rows chosen to differ in what the reports test: balances on either side of 1000, and
    // dates whose week numbers depend on where the week begins. The reports name the fields
    // without the ":N" and ":F" endings.
    static Recordset Ventas() {
        return Filas({QStringLiteral("Nombre"), QStringLiteral("Saldo:N"), QStringLiteral("Fecha:F")},
                     {{QStringLiteral("Socio Uno"), QVariant::fromValue(Importe::DesdeTexto(QStringLiteral("1234.5"))),
                       QDateTime(QDate(2022, 1, 2), QTime(0, 0))},
                      {QStringLiteral("Socio Dos"), QVariant::fromValue(Importe(20)), QDateTime(QDate(2023, 3, 4), QTime(0, 0))}});
    }
    // Each call uses a new server and a new recordset, so two calls with the same number differ
    // just by what is in the design file at that moment.
    QStringList Imprimir(int numero, const QString& pdf) {
        clsReportServer srv;
        EXPECT_TRUE(srv.ExportReport(numero, Ventas(), QStringLiteral("PDF"), pdf));
        return PaginasPdf(pdf);
    }
};

/// Columna (en caracteres del texto de pdftotext -layout) donde empieza `texto`.
int ColumnaDe(const QStringList& paginas, const QString& texto) {
    // Returns the first line that matches, in page order, counting columns from 0, and -1 if the
    // text is nowhere. Callers first check that the text is there, since -1 would also pass for a
    // column very far to the left.
    for (const QString& p : paginas)
        for (const QString& l : p.split(QLatin1Char('\n')))
            if (l.contains(texto)) return int(l.indexOf(texto));
    return -1;
}

} // namespace

// Prints the same report twice, before and after editing it in the designer, and compares the two
// PDFs. The file on disk is the only link between both sides: the designer saves it and the server
// reads it.
TEST_P(DisenadorYServidor, LoQueSeCambiaYSeGuardaEnElDisenadorEsLoQueImprimeElServidor) {
    Diseno d = DisenoConEmpresa(1300);
    d.Sec(PageHeader).Controles.push_back(Etiqueta(QStringLiteral("lblTitulo"), 0, 900, QStringLiteral("Listado")));
    d.Sec(Detail).Height = 250;
    d.Sec(Detail).Controles.push_back(CampoRep(QStringLiteral("fldNombre"), 0, QStringLiteral("Nombre")));
    d.Sec(Detail).Controles.push_back(CampoRep(QStringLiteral("fldSaldo"), 2000, QStringLiteral("Saldo"), QStringLiteral("##,###,##0.00")));
    const QString archivo = QDir(basReportes::CarpetaRPT()).filePath(QStringLiteral("ventas.rpx"));
    d.Guardar(archivo);
    // The row ties number 600 to the design. Archivo holds "ventas" without the extension, while
    // the file is ventas.rpx.
    basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Reportes (ReporteId, Nombre, Archivo) VALUES (600, 'Ventas', 'ventas')"));
    const QStringList antes = Imprimir(600, Ruta(QStringLiteral("antes.pdf")));
    ASSERT_FALSE(antes.isEmpty());
    EXPECT_TRUE(antes.join(QString()).contains(QStringLiteral("Listado")));
    EXPECT_TRUE(antes.join(QString()).contains(QStringLiteral("1,234.50")));
    const int columnaAntes = ColumnaDe(antes, QStringLiteral("1,234.50"));

    frmARDesigner w;
    w.LoadReport(archivo);
    DisenadorReporte& ard = *w.ard;
    ASSERT_TRUE(ard.Seleccionar(QStringLiteral("lblTitulo")));
    EXPECT_TRUE(ard.FijarPropiedad(QStringLiteral("Título"), QStringLiteral("Ventas del mes")));
    ASSERT_TRUE(ard.Seleccionar(QStringLiteral("fldSaldo")));
    EXPECT_TRUE(ard.FijarPropiedad(QStringLiteral("Formato"), QStringLiteral("0.000")));
    EXPECT_TRUE(ard.FijarPropiedad(QStringLiteral("Izquierda"), QStringLiteral("6000")));
    // The new field falls in Detail because fldSaldo, the current control, belongs to it; there it
    // is printed once for each row.
    ard.AgregarControl(TipoControl::Campo);
    EXPECT_EQ(ard.SeccionElegida(), int(Detail));
    EXPECT_TRUE(ard.FijarPropiedad(QStringLiteral("Dato"),
                                   QStringLiteral("=IIf(Saldo > 1000, \"ALTO\", \"bajo\") & \" \" & Format(Fecha, \"dd-mm-yyyy ww\")")));
    EXPECT_TRUE(ard.FijarPropiedad(QStringLiteral("Izquierda"), QStringLiteral("8000")));
    EXPECT_TRUE(ard.FijarPropiedad(QStringLiteral("Ancho"), QStringLiteral("2500")));
    // Saves through the toolbar action, found by its text. If no action had that text, nothing
    // would be saved and Modificado would still be true. The file is already known, so no dialog
    // may appear.
    for (QAction* a : ard.Barra()->actions())
        if (a->text() == QStringLiteral("Guardar")) a->trigger();
    EXPECT_FALSE(ard.Modificado());
    EXPECT_TRUE(dialogos().Mostrados().empty()) << dialogos().Textos().join('|').toStdString();

    const QStringList despues = Imprimir(600, Ruta(QStringLiteral("despues.pdf")));
    const QString todo = despues.join(QString());
    EXPECT_TRUE(todo.contains(QStringLiteral("Ventas del mes")));
    EXPECT_FALSE(todo.contains(QStringLiteral("Listado")));
    EXPECT_TRUE(todo.contains(QStringLiteral("1234.500")));
    // Sunday starts the week and January 1 is in week 1. In 2022 that day was a Saturday, so
    // January 2 already opens week 2. In 2023 it was a Sunday, so March 4, day 63, closes week 9.
    // The balances 1234.5 and 20 give "ALTO" and "bajo".
    EXPECT_TRUE(todo.contains(QStringLiteral("ALTO 02-01-2022 2"))) << todo.toStdString();
    EXPECT_TRUE(todo.contains(QStringLiteral("bajo 04-03-2023 9"))) << todo.toStdString();
    // The margin of ten columns tells a real move of the field from the small shift caused by the
    // new format's different length.
    EXPECT_GT(ColumnaDe(despues, QStringLiteral("1234.500")), columnaAntes + 10);
}

// With an empty type and an empty path the server has nothing to export to, so it asks through the
// dialog. The title offered for the HTML joins the row's Nombre and its number: "Ventas(600)".
TEST_P(DisenadorYServidor, ExportarSinTipoAbreElDialogoConElTagComoTituloDelHtml) {
    Diseno d = DisenoConEmpresa(1300);
    d.Sec(Detail).Height = 250;
    d.Sec(Detail).Controles.push_back(CampoRep(QStringLiteral("fldNombre"), 0, QStringLiteral("Nombre")));
    d.Guardar(QDir(basReportes::CarpetaRPT()).filePath(QStringLiteral("ventas.rpx")));
    basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Reportes (ReporteId, Nombre, Archivo) VALUES (600, 'Ventas', 'ventas')"));
    const QString txt = Ruta(QStringLiteral("ventas.txt"));
    bool visto = false;
    PantallaPrueba::AlAbrir<frmReportesExportar>([&](frmReportesExportar& f) {
        visto = true;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Exportar Reporte"));
        EXPECT_EQ(f.txtHTMLTitle->text(), QStringLiteral("Ventas(600)"));
        EXPECT_EQ(f.cboExportFormat->currentIndex(), 0);
        EXPECT_TRUE(f.picOptions[0]->isVisible());
        EXPECT_EQ(f.Paginas().Cantidad(), 1);
        // The format's position in the list is also the index of its own file name box, so both
        // must use the same 5.
        f.cboExportFormat->setCurrentIndex(5);
        f.txtFilename[5]->setText(txt);
        f.btnOk->click();
    });
    clsReportServer srv;
    EXPECT_TRUE(srv.ExportReport(600, Ventas(), QString(), QString()));
    EXPECT_TRUE(visto);
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Socio Dos"));
}

// La vista previa de cualquier reporte lleva "Exportar" antes de "Salir": abre "Exportar Reporte"
// con las páginas a la vista (el reporte no corre otra vez) y escribe el archivo elegido.
TEST_P(DisenadorYServidor, LaVistaPreviaExportaSusPaginasConElDialogo) {
    Diseno d = DisenoConEmpresa(1300);
    d.Sec(Detail).Height = 250;
    d.Sec(Detail).Controles.push_back(CampoRep(QStringLiteral("fldNombre"), 0, QStringLiteral("Nombre")));
    d.Guardar(QDir(basReportes::CarpetaRPT()).filePath(QStringLiteral("ventas.rpx")));
    basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Reportes (ReporteId, Nombre, Archivo) VALUES (600, 'Ventas', 'ventas')"));
    const QString txt = Ruta(QStringLiteral("desde-la-vista.txt"));
    bool exportar = false, vista = false;
    QStringList herramientas;
    PantallaPrueba::AlAbrir<FrmVistaPrevia>([&](FrmVistaPrevia& v) {
        vista = true;
        for (QAction* a : v.Barra()->actions())
            if (!a->text().isEmpty()) herramientas << a->text();
        // The second callback is set from inside the first, before "Exportar" is triggered,
        // because the export dialog opens while the preview is still on screen.
        PantallaPrueba::AlAbrir<frmReportesExportar>([&](frmReportesExportar& f) {
            exportar = true;
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Exportar Reporte"));
            EXPECT_EQ(f.txtHTMLTitle->text(), QStringLiteral("Ventas(600)"));
            EXPECT_EQ(f.Paginas().Cantidad(), 1);
            f.cboExportFormat->setCurrentIndex(5);
            f.txtFilename[5]->setText(txt);
            f.btnOk->click();
        });
        for (QAction* a : v.Barra()->actions())
            if (a->text() == QLatin1String("Exportar")) a->trigger();
        // "Salir" goes last and in its own loop: it closes the preview, which must still be open
        // while its pages are exported.
        for (QAction* a : v.Barra()->actions())
            if (a->text() == QLatin1String("Salir")) a->trigger();
    });
    clsReportServer srv;
    srv.ShowReportRS(600, Ventas(), true);
    EXPECT_TRUE(vista);
    EXPECT_TRUE(exportar);
    // Guards the next line, which takes the last two texts by position and needs at least two.
    // Separators have no text and were left out of the list.
    ASSERT_GE(herramientas.size(), 2);
    EXPECT_EQ(herramientas.mid(herramientas.size() - 2), (QStringList{QStringLiteral("Exportar"), QStringLiteral("Salir")}));
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray escrito = f.readAll();
    EXPECT_TRUE(escrito.contains("Socio Uno"));
    EXPECT_TRUE(escrito.contains("Socio Dos"));
}

// A TEST_P does not run until its fixture is instantiated with parameters; this line does that for
// the three server tests above.
ERP_INSTANCIAR_MOTORES(DisenadorYServidor);

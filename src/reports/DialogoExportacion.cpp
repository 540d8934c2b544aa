/*
 * Builds the export window in its constructor, turns the state of its controls into a filter and
 * hands it, with the stored pages, to basExportarReporte::Escribir. Panels, file name boxes and
 * browse buttons are arrays sharing one index with the format list, so the list position picks the
 * panel, the box and the enum value alike. Choosing a format leads to ElegirFormato; accepting
 * leads through Aceptar and Filtro to the derived class's AjustarFiltro. SetPaginas has to come
 * before accepting. Exceptions raised in the slots end in Fallo, which the derived class supplies.
 */
#include "DialogoExportacion.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace {

// Counts 15 twips to the pixel (1440 per inch at 96 dpi). Integer division drops the fraction
// towards zero: 315 gives 21 and -10000 gives -666.
int PxExportar(int twips) { return twips / 15; }

// Takes its measures in twips relative to the parent widget. The default height of 315 twips makes
// a row 21 pixels high.
void UbicarExportar(QWidget* w, int izq, int arriba, int ancho, int alto = 315) {
    w->setGeometry(PxExportar(izq), PxExportar(arriba), PxExportar(ancho), PxExportar(alto));
}

/// La medida más grande (en twips) de una caja de la planilla: con más, la cifra es un error de tipeo.
constexpr qint64 MayorMedidaCaja = 9999999;

/// El número con que empieza una caja (vacía o sin número = 0). Uno que pasa de MayorMedidaCaja es un
/// error de negocio que nombra la caja por su rótulo: nunca da vuelta a otro int.
int NumeroCaja(const QLineEdit* t) {
    // The amount is rounded to a whole number before the scale is divided out, and it stays in 64
    // bits so the range test below sees the real size and not a value already cut to int.
    const qint64 n = Formato::NumeroInicial(t->text()).Redondear(0).Diezmilesimos() / Importe::Escala;
    if (n < -MayorMedidaCaja || n > MayorMedidaCaja) {
        QString sujeto = QStringLiteral("La medida");
        // The caption is found through the buddy link that Caja sets, so "Columna mínima:" is
        // reported as La medida de "Columna mínima". A box without such a label keeps the plain
        // wording.
        for (const QLabel* l : t->parentWidget() ? t->parentWidget()->findChildren<QLabel*>() : QList<QLabel*>())
            if (l->buddy() == t) sujeto = QStringLiteral("La medida de \"%1\"").arg(l->text().remove(QLatin1Char(':')).trimmed());
        // The four texts go in one arg call, so a percent sign typed in the box is not taken for
        // another placeholder. The typed text is cut to 40 characters to keep the message short.
        throw ErrorErp::Negocio(QStringLiteral("%1 (%2) no está entre %3 y %4").arg(sujeto, t->text().trimmed().left(40),
                                                                                Formato::Numero(-MayorMedidaCaja), Formato::Numero(MayorMedidaCaja)));
    }
    // The limit of 9999999 is far below what an int holds, so this narrowing loses nothing.
    return int(n);
}

// Medidas de los paneles (twips).
constexpr int kIzqPaneles = 1560;
constexpr int kAnchoPanel = 5760;
constexpr int kAltoPanel = 3900;
// Left edge of the boxes inside a panel. Labels end 60 twips before it, at 1900.
constexpr int kIzqCaja = 1960;
// Left edge of the "..." buttons. A box of width kIzqBuscar - kIzqCaja - 60 is 3320 twips wide and
// ends at 5280, just before the button.
constexpr int kIzqBuscar = 5340;

} // namespace

// textos_ is set in the initializer list because Panel reads arribaPaneles from it while the body
// runs. Widgets get a parent here, so Qt deletes them with the window.
DialogoExportacion::DialogoExportacion(const Textos& t, QWidget* padre) : QDialog(padre), textos_(t) {
    setObjectName(t.objeto);
    setWindowTitle(t.titulo);
    setModal(true);

    cboExportFormat = new QComboBox(this);
    cboExportFormat->setObjectName(QStringLiteral("cboExportFormat"));
    cboExportFormat->addItems(t.formatos);
    // Filling an empty combo box selects its first entry. Going back to -1 restores "nothing
    // chosen", which FormatoElegido reports and Aceptar tests.
    cboExportFormat->setCurrentIndex(-1);
    UbicarExportar(cboExportFormat, kIzqPaneles, t.arribaPaneles - 480, kAnchoPanel - 60);

    for (int i = 0; i < 6; ++i) {
        QWidget* p = Panel(i);
        const QString rotulo = i == 2 ? t.etiquetaPrefijo : t.etiquetaArchivo;
        txtFilename[size_t(i)] = Caja(p, QStringLiteral("txtFilename"), rotulo, 120, kIzqBuscar - kIzqCaja - 60);
        // value(i) gives an empty string past the end of the list, so a short list of filters
        // simply leaves those panels without a button and their btnBrowse entry null.
        if (!t.filtros.value(i).isEmpty()) {
            auto* b = new QPushButton(QStringLiteral("..."), p);
            b->setObjectName(QStringLiteral("btnBrowse"));
            // The six buttons share one object name, as the panels and file name boxes do; this
            // property tells them apart.
            b->setProperty("Index", i);
            UbicarExportar(b, kIzqBuscar, 120, 360);
            connect(b, &QPushButton::clicked, this, [this, i] { Browse(i); });
            btnBrowse[size_t(i)] = b;
        }
    }

    // PDF
    QWidget* pdf = picOptions[1];
    // Filtro passes the position in this list as the version, so the entries must keep the order
    // of the numbers in their texts.
    cboAcrobatVersion = Lista(pdf, QStringLiteral("cboAcrobatVersion"), QStringLiteral("Versión:"),
                              {QStringLiteral("0 - Versión 2.1"), QStringLiteral("1 - Versión 3.x"), QStringLiteral("2 - Versión 4.x")}, 540);
    // The entries run parallel to the calidades array in Filtro; a change to one needs the same
    // change in the other.
    cboPDFJPGQuality = Lista(pdf, QStringLiteral("cboPDFJPGQuality"), QStringLiteral("Calidad JPG:"),
                             {QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("75"), QStringLiteral("100")}, 960);
    auto* rotuloFuentes = new QLabel(QStringLiteral("Fuentes sin incluir:"), pdf);
    rotuloFuentes->setAlignment(Qt::AlignRight | Qt::AlignTop);
    UbicarExportar(rotuloFuentes, 0, 1380, kIzqCaja - 60);
    lstPDFFonts = new QListWidget(pdf);
    lstPDFFonts->setObjectName(QStringLiteral("lstPDFFonts"));
    // In this mode a click switches one font on or off and leaves the others as they were, so
    // several can be marked without holding a key.
    lstPDFFonts->setSelectionMode(QAbstractItemView::MultiSelection);
    lstPDFFonts->addItems(QFontDatabase::families());
    UbicarExportar(lstPDFFonts, kIzqCaja, 1380, kAnchoPanel - kIzqCaja - 120, 2400);
    rotuloFuentes->setBuddy(lstPDFFonts);

    // HTML
    QWidget* html = picOptions[2];
    txtHTMLFolder = Caja(html, QStringLiteral("txtHTMLFolder"), QStringLiteral("HTML Folder:"), 540, kIzqBuscar - kIzqCaja - 60);
    btnHTMLFolder = new QPushButton(QStringLiteral("..."), html);
    btnHTMLFolder->setObjectName(QStringLiteral("btnHTMLFolder"));
    UbicarExportar(btnHTMLFolder, kIzqBuscar, 540, 360);
    connect(btnHTMLFolder, &QPushButton::clicked, this, [this] {
        // The work belongs to the derived class and may throw. It is caught here because an
        // exception must not travel back through Qt's signal dispatch.
        try { BotonCarpeta(false); } catch (...) { Fallo(QStringLiteral("btnHTMLFolder_Click")); }
    });
    txtAuxFolder = Caja(html, QStringLiteral("txtAuxFolder"), QStringLiteral("Images Folder:"), 960, kIzqBuscar - kIzqCaja - 60);
    btnAuxFolder = new QPushButton(QStringLiteral("..."), html);
    btnAuxFolder->setObjectName(QStringLiteral("btnAuxFolder"));
    UbicarExportar(btnAuxFolder, kIzqBuscar, 960, 360);
    connect(btnAuxFolder, &QPushButton::clicked, this, [this] {
        try { BotonCarpeta(true); } catch (...) { Fallo(QStringLiteral("btnAuxFolder_Click")); }
    });
    txtHTMLCharset = Caja(html, QStringLiteral("txtHTMLCharset"), QStringLiteral("Charset:"), 1380, 1500);
    txtHTMLTitle = Caja(html, QStringLiteral("txtHTMLTitle"), QStringLiteral("Title:"), 1800, kIzqBuscar - kIzqCaja + 300);
    cboHTMLVersion = Lista(html, QStringLiteral("cboHTMLVersion"), QStringLiteral("Versión HTML:"),
                           {QStringLiteral("0 - HTML 3.2"), QStringLiteral("1 - Dynamic HTML")}, 2220);
    cboTOCFormat = Lista(html, QStringLiteral("cboTOCFormat"), QStringLiteral("Índice:"),
                         {QStringLiteral("0 - None"), QStringLiteral("1 - Simple HTML"), QStringLiteral("2 - Dynamic HTML"),
                          QStringLiteral("3 - XML")},
                         2640);
    chkCreateCSS = Casilla(html, QStringLiteral("chkCreateCSS"), QStringLiteral("Create CSS"), 120, 3060);
    chkCreateFrameset = Casilla(html, QStringLiteral("chkCreateFrameset"), QStringLiteral("Create Frames"), 2880, 3060);
    chkMHTArchive = Casilla(html, QStringLiteral("chkMHTArchive"), QStringLiteral("Create MIME Archive"), 120, 3420);
    chkSinglePage = Casilla(html, QStringLiteral("chkSinglePage"), QStringLiteral("Single Page Output"), 2880, 3420);

    // XLS
    QWidget* xls = picOptions[3];
    // The list goes from 5.x straight to 7.x, so the position is not the version; the versiones
    // array in Filtro translates it and must keep the same order.
    cboXLSVersion = Lista(xls, QStringLiteral("cboXLSVersion"), QStringLiteral("Versión:"),
                          {QStringLiteral("2.x"), QStringLiteral("3.x"), QStringLiteral("4.x"), QStringLiteral("5.x"),
                           QStringLiteral("7.x"), QStringLiteral("8.x")},
                          540);
    txtXLSBorderSpace = Caja(xls, QStringLiteral("txtXLSBorderSpace"), QStringLiteral("Espacio de borde:"), 960, 900);
    txtXLSMinColWidth = Caja(xls, QStringLiteral("txtXLSMinColWidth"), QStringLiteral("Columna mínima:"), 1380, 900);
    txtXLSMinRowHeight = Caja(xls, QStringLiteral("txtXLSMinRowHeight"), QStringLiteral("Fila mínima:"), 1800, 900);
    // Starting measures for the sheet. They matter because NumeroCaja reads an empty box as 0.
    txtXLSBorderSpace->setText(QStringLiteral("59"));
    txtXLSMinColWidth->setText(QStringLiteral("1011"));
    txtXLSMinRowHeight->setText(QStringLiteral("128"));
    chkXLSAutoRowHeight = Casilla(xls, QStringLiteral("chkXLSAutoRowHeight"), QStringLiteral("Auto Row Height"), 120, 2280);
    chkXLSDoubleBoundaries = Casilla(xls, QStringLiteral("chkXLSDoubleBoundaries"), QStringLiteral("Double Boundaries"), 2880, 2280);
    chkXLSGenPageBreaks = Casilla(xls, QStringLiteral("chkXLSGenPageBreaks"), QStringLiteral("Generate Page Breaks"), 120, 2640);
    chkXLSMultisheet = Casilla(xls, QStringLiteral("chkXLSMultisheet"), QStringLiteral("Generate Multiple Sheets"), 2880, 2640);
    chkXLSShowMarginSpace = Casilla(xls, QStringLiteral("chkXLSShowMarginSpace"), QStringLiteral("Show Margin Space"), 120, 3000);
    chkXLSTrimEmptySpace = Casilla(xls, QStringLiteral("chkXLSTrimEmptySpace"), QStringLiteral("Trim Empty Space"), 2880, 3000);

    // TXT
    QWidget* txt = picOptions[5];
    txtTXTTextDelimiter = Caja(txt, QStringLiteral("txtTXTTextDelimiter"), QStringLiteral("Separador:"), 540, 600);
    txtTXTTextDelimiter->setText(QStringLiteral(","));
    chkTXTSupressEmptyLines = Casilla(txt, QStringLiteral("chkTXTSupressEmptyLines"), QStringLiteral("Supress Empty Lines"), 120, 960);
    chkTXTUnicode = Casilla(txt, QStringLiteral("chkTXTUnicode"), QStringLiteral("Unicode"), 120, 1320);

    // Botones
    const int abajo = t.arribaPaneles + kAltoPanel + 120;
    btnOk = new QPushButton(t.aceptar, this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    // With the panel's right edge at 7320, this button covers 4620 to 5880 and the cancel button
    // 5940 to 7200, leaving a gap of 60 twips.
    UbicarExportar(btnOk, kIzqPaneles + kAnchoPanel - 2700, abajo, 1260, 420);
    btnCancel = new QPushButton(t.cancelar, this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    UbicarExportar(btnCancel, kIzqPaneles + kAnchoPanel - 1380, abajo, 1260, 420);
    connect(btnOk, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Connected after the list was filled and reset, so those index changes do not reach
    // ElegirFormato while the object is still being built, when a derived FormatoMostrado could
    // not yet be called.
    connect(cboExportFormat, &QComboBox::currentIndexChanged, this, [this](int i) {
        try {
            // A return to -1 is ignored and leaves the last panel in view.
            if (i >= 0) ElegirFormato(i);
        } catch (...) {
            Fallo(QStringLiteral("cboExportFormat_Click"));
        }
    });
    // The width is 1560 + 5760 + 180 = 7500 twips, or 500 pixels. With arribaPaneles at 600 the
    // height is 4620 + 420 + 180 = 5220, or 348 pixels.
    setFixedSize(PxExportar(kIzqPaneles + kAnchoPanel + 180), PxExportar(abajo + 420 + 180));
}

// Registers the panel in picOptions under its index, hidden and parked left of the window until
// ElegirFormato brings it in.
QWidget* DialogoExportacion::Panel(int indice) {
    auto* p = new QWidget(this);
    p->setObjectName(QStringLiteral("picOptions"));
    p->setProperty("Index", indice);
    UbicarExportar(p, -10000, textos_.arribaPaneles, kAnchoPanel, kAltoPanel);
    p->hide();
    picOptions[size_t(indice)] = p;
    return p;
}

// Places a right-aligned label and its box on one row. izqRotulo moves just the left edge of the
// label; its right edge stays at 1900 twips.
QLineEdit* DialogoExportacion::Caja(QWidget* panel, const QString& nombre, const QString& rotulo, int arriba, int ancho,
                                    int izqRotulo) {
    auto* l = new QLabel(rotulo, panel);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    UbicarExportar(l, izqRotulo, arriba, kIzqCaja - 60 - izqRotulo);
    auto* t = new QLineEdit(panel);
    t->setObjectName(nombre);
    UbicarExportar(t, kIzqCaja, arriba, ancho);
    // Besides the keyboard shortcut, NumeroCaja depends on this link to name the box in its error.
    l->setBuddy(t);
    return t;
}

// At 2700 twips wide, boxes placed at 120 and 2880 form two columns that do not overlap: the first
// ends at 2820.
QCheckBox* DialogoExportacion::Casilla(QWidget* panel, const QString& nombre, const QString& texto, int izq, int arriba) {
    auto* k = new QCheckBox(texto, panel);
    k->setObjectName(nombre);
    UbicarExportar(k, izq, arriba, 2700);
    return k;
}

QComboBox* DialogoExportacion::Lista(QWidget* panel, const QString& nombre, const QString& rotulo, const QStringList& items,
                                     int arriba) {
    auto* l = new QLabel(rotulo, panel);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    UbicarExportar(l, 0, arriba, kIzqCaja - 60);
    auto* c = new QComboBox(panel);
    c->setObjectName(nombre);
    c->addItems(items);
    // Starts with no entry chosen. Filtro then either passes -1 on or keeps the filter's own
    // default, depending on the field.
    c->setCurrentIndex(-1);
    UbicarExportar(c, kIzqCaja, arriba, 2400);
    l->setBuddy(c);
    return c;
}

void DialogoExportacion::SetPaginas(const Reportes::DocumentoPaginas& paginas) {
    paginas_ = paginas;
    // A separate flag is needed because paginas_ exists from the start and cannot itself say
    // whether it was supplied.
    hayPaginas_ = true;
}

int DialogoExportacion::FormatoElegido() const { return cboExportFormat->currentIndex(); }

// Needs an index from 0 to 5. The panels are put away first, so at() throwing on a bad index
// leaves none in view.
void DialogoExportacion::ElegirFormato(int indice) {
    for (int i = 0; i < 6; ++i) {
        QWidget* p = picOptions[size_t(i)];
        p->move(PxExportar(-10000), p->y());
        p->hide();
    }
    QWidget* elegido = picOptions.at(size_t(indice));
    elegido->move(PxExportar(kIzqPaneles), elegido->y());
    elegido->show();
    FormatoMostrado(indice);
}

void DialogoExportacion::Browse(int indice) {
    try {
        const QString r = Dialogos::Archivo(QStringLiteral("Guardar como"), QString(), textos_.filtros.value(indice), true);
        // An empty result leaves the name already in the box untouched.
        if (!r.isEmpty()) txtFilename[size_t(indice)]->setText(r);
    } catch (...) {
        Fallo(QStringLiteral("btnBrowse_Click"));
    }
}

// Reads the option groups of all the formats, whatever the chosen one. NumeroCaja can throw on a
// sheet measure, which ends the call before any filter is returned.
basExportarReporte::Filtro DialogoExportacion::Filtro() {
    basExportarReporte::Filtro f;
    const int i = FormatoElegido();
    // With nothing chosen, -1 is clamped to 0 so the enum value stays in range, while archivo
    // keeps its default.
    f.formato = basExportarReporte::Formato(std::clamp(i, 0, 5));
    if (i >= 0) f.archivo = txtFilename[size_t(i)]->text();
    // PDF: la versión por su índice (-1 sin elegir); la calidad 25 a 100 por el suyo.
    f.versionAcrobat = cboAcrobatVersion->currentIndex();
    static const int calidades[] = {25, 50, 75, 100};
    // Position 2 gives 75. With no choice, the default quality of the filter stays.
    if (const int q = cboPDFJPGQuality->currentIndex(); q >= 0) f.calidadImagenes = calidades[q];
    // Emptied first so that just the marked fonts remain. Each name is followed by a semicolon,
    // the last one too, as in "A;B;".
    f.fuentesNoIncluidas.clear();
    for (int k = 0; k < lstPDFFonts->count(); ++k)
        if (lstPDFFonts->item(k)->isSelected()) f.fuentesNoIncluidas += lstPDFFonts->item(k)->text() + QLatin1Char(';');
    // HTML
    f.prefijo = txtFilename[2]->text();
    f.carpetaHTML = txtHTMLFolder->text();
    f.carpetaImagenes = txtAuxFolder->text();
    // An empty box keeps the filter's default character set instead of clearing it.
    if (!txtHTMLCharset->text().isEmpty()) f.juegoCaracteres = txtHTMLCharset->text();
    f.titulo = txtHTMLTitle->text();
    f.versionHTML = cboHTMLVersion->currentIndex();
    f.formatoIndice = cboTOCFormat->currentIndex();
    f.hojaEstilo = chkCreateCSS->isChecked();
    f.marcos = chkCreateFrameset->isChecked();
    f.archivoMIME = chkMHTArchive->isChecked();
    // The box asks for a single page and the field for several, hence the negation.
    f.variasPaginas = !chkSinglePage->isChecked();
    // XLS: la versión 2 a 8 por su índice.
    static const int versiones[] = {2, 3, 4, 5, 7, 8};
    // Position 4 gives version 7; with no choice the default stays.
    if (const int v = cboXLSVersion->currentIndex(); v >= 0) f.versionXLS = versiones[v];
    f.altoAutomatico = chkXLSAutoRowHeight->isChecked();
    f.bordesDobles = chkXLSDoubleBoundaries->isChecked();
    f.margen = chkXLSShowMarginSpace->isChecked();
    f.recortarVacios = chkXLSTrimEmptySpace->isChecked();
    f.espacioBorde = NumeroCaja(txtXLSBorderSpace);
    f.anchoMinimoColumna = NumeroCaja(txtXLSMinColWidth);
    f.altoMinimoFila = NumeroCaja(txtXLSMinRowHeight);
    f.saltosPagina = chkXLSGenPageBreaks->isChecked();
    f.variasHojas = chkXLSMultisheet->isChecked();
    // TXT
    f.separador = txtTXTTextDelimiter->text();
    f.sinRenglonesVacios = chkTXTSupressEmptyLines->isChecked();
    f.unicode = chkTXTUnicode->isChecked();
    // Runs last so the derived class sees the complete filter and its changes are not overwritten.
    AjustarFiltro(f);
    return f;
}

void DialogoExportacion::Aceptar() {
    try {
        const int i = FormatoElegido();
        if (!hayPaginas_ || i < 0 || txtFilename[size_t(i)]->text().isEmpty()) return;
        // The filter is an argument, so a bad measure throws before writing starts.
        basExportarReporte::Escribir(paginas_, Filtro());
        // Reached once Escribir returns without throwing. Nothing in the class sets it back, so a
        // later failed attempt does not erase an earlier success.
        escribio_ = true;
        if (CerrarAlEscribir()) accept();
    } catch (...) {
        Fallo(QStringLiteral("btnOK_Click"));
    }
}

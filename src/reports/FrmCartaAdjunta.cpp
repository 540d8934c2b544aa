/*
 * Fills letter templates with customer and invoice data, lets the user format the text, and saves
 * or prints it. A loaded template goes into the editor; its markers are then swapped for the V_
 * fields by writing the document as RTF, replacing bytes and reading the result back, so those
 * fields must be filled before loading. Toolbar widgets carry numeric indexes on which the click
 * handlers switch, while the editor's cursor signals push the current format back into the
 * toolbar. Loading also sets the title and folder used to propose a save name. Printing works on a
 * copy of the document.
 */
#include "FrmCartaAdjunta.h"
#include "basRTF.h"
#include "rptReporte.h"
#include "core/base/Dialogos.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include <QAbstractTextDocumentLayout>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmCartaAdjunta"), [] { return new FrmCartaAdjunta(); });
}

namespace {

/// Un valor de la carta: texto o importe.
struct ValorCarta {
    // Exactly one of the two member pointers is set in each entry; ReemplazarValores tests texto
    // and falls back to importe when it is null. They point to members, not to values, so one
    // table serves every window.
    const char* nombre;
    QString FrmCartaAdjunta::*texto;
    Importe FrmCartaAdjunta::*importe;
};

// The same token yields the marker text and the field: CARTA_TEXTO(Ciudad) gives "Ciudad" and
// V_Ciudad. A new marker therefore needs a V_ field of that name plus an entry in the table.
#define CARTA_TEXTO(n) ValorCarta{#n, &FrmCartaAdjunta::V_##n, nullptr}
#define CARTA_IMPORTE(n) ValorCarta{#n, nullptr, &FrmCartaAdjunta::V_##n}

/// Los valores en el orden en que se reemplazan sus marcadores.
const std::vector<ValorCarta>& ValoresCarta() {
    static const std::vector<ValorCarta> v = {
        CARTA_TEXTO(NombreCliente), CARTA_TEXTO(DNICliente), CARTA_TEXTO(CUITCliente), CARTA_TEXTO(CalleCliente),
        CARTA_TEXTO(CalleNroCliente), CARTA_TEXTO(PisoCliente), CARTA_TEXTO(DeptoCliente),
        CARTA_TEXTO(DireccionCompleta), CARTA_TEXTO(Ciudad), CARTA_TEXTO(Provincia), CARTA_TEXTO(Tel1),
        CARTA_TEXTO(Celular), CARTA_IMPORTE(ImporteTotal), CARTA_IMPORTE(ImporteSinIva),
        CARTA_IMPORTE(ImporteGravado), CARTA_IMPORTE(ImporteExento), CARTA_IMPORTE(ImporteImp),
        CARTA_TEXTO(ImporteTotalLetra), CARTA_TEXTO(ImporteSinIvaLetra), CARTA_TEXTO(ImporteGravadoLetra),
        CARTA_TEXTO(ImporteExentoLetra), CARTA_TEXTO(ImporteImpLetra), CARTA_IMPORTE(ImporteTotalMenosExento),
        CARTA_TEXTO(ImporteTotalMenosExentoLetra), CARTA_TEXTO(ImporteCuotas), CARTA_TEXTO(ImporteCuotasLetra),
        CARTA_TEXTO(CantidadCuotas), CARTA_TEXTO(CantidadCuotasLetra), CARTA_TEXTO(NumeroPrestamo),
        CARTA_TEXTO(FechaFactura), CARTA_TEXTO(FechaVenceFactura), CARTA_TEXTO(FechaPrimerCtaCte),
        CARTA_TEXTO(FechaUltimaCtaCte), CARTA_TEXTO(FechaFacturaLetra), CARTA_TEXTO(FechaVenceFacturaLetra),
        CARTA_TEXTO(DiaFactura), CARTA_TEXTO(DiaFacturaLetra), CARTA_TEXTO(MesFactura),
        CARTA_TEXTO(MesFacturaLetra), CARTA_TEXTO(AnoFactura), CARTA_TEXTO(AnoFacturaLetra),
        CARTA_TEXTO(DiaVenceFactura), CARTA_TEXTO(DiaVenceFacturaLetra), CARTA_TEXTO(MesVenceFactura),
        CARTA_TEXTO(MesVenceFacturaLetra), CARTA_TEXTO(AnoVenceFactura), CARTA_TEXTO(AnoVenceFacturaLetra),
        CARTA_TEXTO(DiaCtaCteFactura), CARTA_TEXTO(DiaCtaCteFacturaLetra), CARTA_TEXTO(MesCtaCteFactura),
        CARTA_TEXTO(MesCtaCteFacturaLetra), CARTA_TEXTO(AnoCtaCteFactura), CARTA_TEXTO(AnoCtaCteFacturaLetra),
        CARTA_TEXTO(DiaVenceCtaCteFactura), CARTA_TEXTO(DiaVenceCtaCteFacturaLetra),
        CARTA_TEXTO(MesVenceCtaCteFactura), CARTA_TEXTO(MesVenceCtaCteFacturaLetra),
        CARTA_TEXTO(AnoVenceCtaCteFactura), CARTA_TEXTO(AnoVenceCtaCteFacturaLetra)};
    return v;
}

#undef CARTA_TEXTO
#undef CARTA_IMPORTE

// The function-local static is built on first use, so SetElegirColor can run before any window
// exists. It is shared by all windows and stays empty until someone sets it, in which case
// BtnMenuClick uses the standard colour dialog.
FrmCartaAdjunta::ElegirColor& ElegirColorCarta() {
    static FrmCartaAdjunta::ElegirColor f;
    return f;
}

/// Acceso a los márgenes de la vista de un área con desplazamiento (el equivalente de los
/// márgenes interiores de un control de texto).
struct MargenesAreaCarta : QAbstractScrollArea {
    using QAbstractScrollArea::setViewportMargins;
    using QAbstractScrollArea::viewportMargins;
};

const QString kCartaSinImpresora = QStringLiteral("No hay una impresora disponible");

} // namespace

// The names come back without the surrounding "@"; ReemplazarValores adds the signs when it
// searches.
QStringList FrmCartaAdjunta::Marcadores() {
    QStringList l;
    for (const ValorCarta& v : ValoresCarta()) l << QString::fromLatin1(v.nombre);
    return l;
}

void FrmCartaAdjunta::SetElegirColor(ElegirColor f) { ElegirColorCarta() = std::move(f); }

// The toolbars are built before the editor exists. That works because their slots read RTB1 at
// click time, but Form_Load touches the editor and the combos and so has to run last.
FrmCartaAdjunta::FrmCartaAdjunta(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("FrmCartaAdjunta"));
    setWindowTitle(QStringLiteral("Carta"));
    resize(780, 560);
    ArmarBarras();
    RTB1 = new QTextEdit(this);
    RTB1->setObjectName(QStringLiteral("RTB1"));
    RTB1->setAcceptRichText(true);
    // Los márgenes interiores se ven como parte de la hoja.
    QPalette pal = RTB1->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    RTB1->setPalette(pal);
    // Without the automatic fill the Window colour set above would not be painted in the strips
    // that Establecer_Margen leaves around the viewport.
    RTB1->setAutoFillBackground(true);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(3, 6, 3, 0);
    v->setSpacing(2);
    v->addWidget(MenuBtn);
    v->addWidget(MenuBtn1);
    v->addWidget(RTB1, 1);
    v->addWidget(StatusBar1);
    connect(RTB1, &QTextEdit::currentCharFormatChanged, this, [this] { MostrarFormatoActual(); });
    // The format signal alone is not enough: moving between a bulleted and a plain paragraph with
    // the same letter format changes the bullet state but not the character format.
    connect(RTB1, &QTextEdit::cursorPositionChanged, this, [this] { MostrarFormatoActual(); });
    try {
        Form_Load();
    }
    ERP_MANEJAR(QStringLiteral("FrmCartaAdjunta.Form_Load"))
}

// Creates both toolbars and stores each button under its index. The index is the case number in
// BtnMenuClick or CheckClick, so the visual order can change freely, but renumbering a button
// means changing its case too. Buttons and check buttons have separate maps, which is why 7 can be
// both "Centro" and "Viñetas".
void FrmCartaAdjunta::ArmarBarras() {
    MenuBtn = new QToolBar(this);
    MenuBtn->setObjectName(QStringLiteral("MenuBtn"));
    MenuBtn1 = new QToolBar(this);
    MenuBtn1->setObjectName(QStringLiteral("MenuBtn1"));
    for (QToolBar* b : {MenuBtn, MenuBtn1}) b->setToolButtonStyle(Qt::ToolButtonTextOnly);

    const auto boton = [this](QToolBar* barra, int indice, const QString& texto, const QString& ayuda) {
        auto* b = new QToolButton(barra);
        b->setObjectName(QStringLiteral("BtnMenu_") + QString::number(indice));
        b->setText(texto);
        b->setToolTip(ayuda);
        b->setAutoRaise(true);
        barra->addWidget(b);
        BtnMenu[indice] = b;
        // The index is captured by value because the slot runs long after this function has
        // returned. Exceptions are handled inside the slot, since they must not travel through
        // Qt's event loop.
        connect(b, &QToolButton::clicked, this, [this, indice] {
            try { BtnMenuClick(indice); }
            ERP_MANEJAR(QStringLiteral("FrmCartaAdjunta.BtnMenu_Click"))
        });
        return b;
    };
    const auto casilla = [this](QToolBar* barra, int indice, const QString& texto, const QString& ayuda) {
        auto* b = new QToolButton(barra);
        b->setObjectName(QStringLiteral("Check_") + QString::number(indice));
        b->setText(texto);
        b->setToolTip(ayuda);
        b->setCheckable(true);
        b->setAutoRaise(true);
        barra->addWidget(b);
        Check[indice] = b;
        // Uses clicked and not toggled: MostrarFormatoActual calls setChecked, which emits
        // toggled, and that would apply the format again on each cursor move.
        connect(b, &QToolButton::clicked, this, [this, indice] {
            try { CheckClick(indice); }
            ERP_MANEJAR(QStringLiteral("FrmCartaAdjunta.Check_Click"))
        });
        return b;
    };

    // Primera fila: archivo, búsqueda, selección, impresión y la letra.
    boton(MenuBtn, 11, QStringLiteral("Abrir"), QStringLiteral("Abrir una plantilla de carta"));
    boton(MenuBtn, 12, QStringLiteral("Guardar como"), QStringLiteral("Guardar la carta como RTF"));
    Command1 = new QToolButton(MenuBtn);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setText(QStringLiteral("Imprimir"));
    Command1->setToolTip(QStringLiteral("Imprimir la carta"));
    Command1->setAutoRaise(true);
    MenuBtn->addWidget(Command1);
    connect(Command1, &QToolButton::clicked, this, [this] {
        try { Imprimir(RTB1); }
        ERP_MANEJAR(QStringLiteral("FrmCartaAdjunta.Command1_Click"))
    });
    MenuBtn->addSeparator();
    boton(MenuBtn, 0, QStringLiteral("Buscar"), QStringLiteral("Buscar texto"));
    boton(MenuBtn, 1, QStringLiteral("Todo"), QStringLiteral("Seleccionar Todo"));
    MenuBtn->addSeparator();
    const QStringList fuentes = {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Times New Roman"),
                                 QStringLiteral("Courier"), QStringLiteral("Microsoft Sans Serif")};
    const QStringList tamanos = {QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("12"),
                                 QStringLiteral("18"), QStringLiteral("22"), QStringLiteral("25")};
    for (int i = 0; i < 2; ++i) {
        auto* c = new QComboBox(MenuBtn);
        c->setObjectName(QStringLiteral("CboFont_") + QString::number(i));
        // The combos must be editable because setEditText, used to show the format at the cursor,
        // has no effect otherwise. It lets them show a font or size that is not in the list, and
        // NoInsert keeps the list itself unchanged.
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->addItems(i == 0 ? fuentes : tamanos);
        c->setToolTip(i == 0 ? QStringLiteral("Fuente") : QStringLiteral("Tamaño de la letra"));
        c->setMinimumContentsLength(i == 0 ? 18 : 3);
        MenuBtn->addWidget(c);
        CboFont[size_t(i)] = c;
        // The activated signal comes from user choices, not from setCurrentIndex, which is why
        // Form_Load calls CboFontClick itself.
        connect(c, &QComboBox::activated, this, [this, i] {
            try { CboFontClick(i); }
            ERP_MANEJAR(QStringLiteral("FrmCartaAdjunta.CboFont_Click"))
        });
    }

    // Segunda fila: estilo, viñetas, alineación y colores.
    QFont f;
    casilla(MenuBtn1, 0, QStringLiteral("N"), QStringLiteral("Letra Negrita"));
    // Each style button shows its own effect on its caption. font() gives a read-only value, so it
    // is copied, changed and set back.
    f = Check[0]->font(); f.setBold(true); Check[0]->setFont(f);
    casilla(MenuBtn1, 1, QStringLiteral("C"), QStringLiteral("Letra Cursiva"));
    f = Check[1]->font(); f.setItalic(true); Check[1]->setFont(f);
    casilla(MenuBtn1, 2, QStringLiteral("S"), QStringLiteral("Letra Subrayada"));
    f = Check[2]->font(); f.setUnderline(true); Check[2]->setFont(f);
    casilla(MenuBtn1, 3, QStringLiteral("T"), QStringLiteral("Letra Tachada"));
    f = Check[3]->font(); f.setStrikeOut(true); Check[3]->setFont(f);
    casilla(MenuBtn1, 7, QStringLiteral("• Viñetas"), QStringLiteral("Viñetas"));
    MenuBtn1->addSeparator();
    boton(MenuBtn1, 8, QStringLiteral("Izquierda"), QStringLiteral("Alinear a la izquierda"));
    boton(MenuBtn1, 7, QStringLiteral("Centro"), QStringLiteral("Centrar"));
    boton(MenuBtn1, 6, QStringLiteral("Derecha"), QStringLiteral("Alinear a la derecha"));
    MenuBtn1->addSeparator();
    boton(MenuBtn1, 2, QStringLiteral("Resaltar"), QStringLiteral("Resaltar con el color de la muestra"));
    boton(MenuBtn1, 3, QStringLiteral("   "), QStringLiteral("Elegir el color de resaltado"));
    boton(MenuBtn1, 4, QStringLiteral("Color de Texto"), QStringLiteral("Color de Texto"));
    boton(MenuBtn1, 9, QStringLiteral("   "), QStringLiteral("Elegir el color del texto"));
    // The swatches start as yellow for highlighting and red for text. This has to follow the
    // creation of buttons 3 and 9, because looking up an absent index in the map yields a null
    // pointer that ColorMuestra would dereference.
    ColorMuestra(3, QColor(255, 255, 0));
    ColorMuestra(9, QColor(255, 0, 0));
}

// Starts an empty letter with the first font and the first size of the lists, "MS Sans Serif" and
// 8. The V_ fields are left as they are.
void FrmCartaAdjunta::Form_Load() {
    RTB1->clear();
    for (int i = 0; i < 2; ++i) {
        CboFont[size_t(i)]->setCurrentIndex(0);
        CboFontClick(i);
    }
    titulo_.clear();
    Establecer_Margen(RTB1, 20, 20);
}

// The property holds the colour that BtnMenuClick later reads; the style sheet just displays it.
// For example QColor(255, 255, 0) is painted as "#ffff00".
void FrmCartaAdjunta::ColorMuestra(int indice, const QColor& c) {
    QToolButton* b = BtnMenu[indice];
    b->setProperty("ColorMuestra", c);
    b->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; border: 1px solid gray; }").arg(c.name()));
}

// ---------------------------------------------------------------- comandos

void FrmCartaAdjunta::CheckClick(int indice) {
    // A checkable button flips before it emits clicked, so this is already the state the user
    // wants.
    const bool marcado = Check[indice]->isChecked();
    QTextCharFormat f;
    switch (indice) {
    case 0: f.setFontWeight(marcado ? QFont::Bold : QFont::Normal); break;
    case 1: f.setFontItalic(marcado); break;
    case 2: f.setFontUnderline(marcado); break;
    case 3: f.setFontStrikeOut(marcado); break;
    case 7: {
        QTextCursor c = RTB1->textCursor();
        if (marcado) {
            // Text that is already in a list is left alone, so that ticking does not start a
            // second list inside the first.
            if (!c.currentList()) {
                QTextListFormat lf;
                lf.setStyle(QTextListFormat::ListDisc);
                lf.setIndent(1);
                c.createList(lf);
            }
        } else {
            QTextDocument* d = RTB1->document();
            const int fin = c.selectionEnd();
            // Visits every paragraph touched by the selection, or just the cursor's one if nothing
            // is selected. The comparison includes the end: with a selection from 0 to 10, a
            // paragraph starting at 10 also loses its bullet.
            for (QTextBlock b = d->findBlock(c.selectionStart()); b.isValid() && b.position() <= fin; b = b.next())
                if (QTextList* l = b.textList()) {
                    l->remove(b);
                    QTextCursor bc(b);
                    QTextBlockFormat bf = bc.blockFormat();
                    // Removing a block from a QTextList adds the list's indent to the block, here
                    // 1, so the paragraph would stay shifted to the right without this reset.
                    bf.setIndent(0);
                    bc.setBlockFormat(bf);
                }
        }
        RTB1->setFocus();
        return;
    }
    default: RTB1->setFocus(); return;
    }
    // The format holds just the property that was clicked, so merging keeps the rest: making a
    // mixed selection bold preserves its fonts and colours. With no selection it applies to the
    // text typed next.
    RTB1->mergeCurrentCharFormat(f);
    RTB1->setFocus();
}

void FrmCartaAdjunta::BtnMenuClick(int indice) {
    switch (indice) {
    case 0: BuscarTexto(); break;
    case 1: RTB1->selectAll(); break;
    // Highlighting takes its colour from swatch 3, and case 4 below takes the text colour from
    // swatch 9. Clicking a swatch only changes the stored colour and never formats text.
    case 2: SetSelBackColor(RTB1, BtnMenu[3]->property("ColorMuestra").value<QColor>()); break;
    case 3:
    case 9: {
        const QColor actual = BtnMenu[indice]->property("ColorMuestra").value<QColor>();
        const QColor c = ElegirColorCarta() ? ElegirColorCarta()(actual)
                                            : QColorDialog::getColor(actual, this, QStringLiteral("Color"));
        // An invalid colour means the choice was cancelled, and the swatch keeps its previous
        // colour.
        if (c.isValid()) ColorMuestra(indice, c);
        break;
    }
    case 4: {
        QTextCharFormat f;
        f.setForeground(BtnMenu[9]->property("ColorMuestra").value<QColor>());
        RTB1->mergeCurrentCharFormat(f);
        break;
    }
    // AlignAbsolute keeps right as right in right-to-left paragraphs, where Qt would otherwise
    // mirror the side.
    case 6: RTB1->setAlignment(Qt::AlignRight | Qt::AlignAbsolute); break;
    case 7: RTB1->setAlignment(Qt::AlignHCenter); break;
    case 8: RTB1->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); break;
    case 11: AbrirPlantilla(); break;
    case 12: GuardarComo(); break;
    default: break;
    }
}

void FrmCartaAdjunta::CboFontClick(int indice) {
    const QString t = CboFont[size_t(indice)]->currentText().trimmed();
    QTextCharFormat f;
    if (indice == 0) {
        if (t.isEmpty()) return;
        f.setFontFamilies(QStringList{t});
    } else {
        bool ok = false;
        const double tam = t.toDouble(&ok);
        if (!ok || tam <= 0) return;
        f.setFontPointSize(tam);
    }
    RTB1->mergeCurrentCharFormat(f);
}

// Copies the format at the cursor into the toolbar. Neither setChecked nor setEditText emits the
// signals connected to the click handlers, so this cannot loop back into the text.
void FrmCartaAdjunta::MostrarFormatoActual() {
    const QTextCharFormat f = RTB1->currentCharFormat();
    // Any weight above normal lights the bold button, so semi-bold text counts as bold.
    const std::pair<int, bool> estados[] = {{0, f.fontWeight() > QFont::Normal}, {1, f.fontItalic()},
                                            {2, f.fontUnderline()}, {3, f.fontStrikeOut()},
                                            {7, RTB1->textCursor().currentList() != nullptr}};
    for (const auto& [i, v] : estados) Check[i]->setChecked(v);
    // Las listas muestran la fuente y el tamaño del texto donde está el cursor.
    const QStringList familias = f.fontFamilies().toStringList();
    // A format without an explicit family or size leaves the previous text in the combo instead of
    // blanking it; an unset point size reads as 0.
    if (!familias.isEmpty()) CboFont[0]->setEditText(familias.first());
    if (f.fontPointSize() > 0) CboFont[1]->setEditText(QString::number(f.fontPointSize()));
}

// ---------------------------------------------------------------- plantilla y valores

void FrmCartaAdjunta::AbrirPlantilla() {
    const QString archivo = Dialogos::Archivo(
        QStringLiteral("Abrir"), carpetaPlantilla_,
        QStringLiteral("Archivos RTF (*.RTF *.rtf);;Archivos de texto (*.Txt *.txt);;Todos los Archivos (*)"), false);
    if (archivo.isEmpty()) return;
    CargarPlantilla(archivo);
}

// All checks come before the first change, so a file that fails leaves the current letter, title
// and folder untouched.
bool FrmCartaAdjunta::CargarPlantilla(const QString& archivo) {
    QFile f(archivo);
    QByteArray datos;
    bool ok = f.open(QIODevice::ReadOnly);
    if (ok) {
        datos = f.readAll();
        ok = f.error() == QFileDevice::NoError;
    }
    const bool rtf = ok && basRTF::EsRTF(datos);
    // Un archivo binario (un documento de otro programa) no es una carta que se pueda leer.
    if (!ok || (!rtf && datos.contains('\0'))) {
        Dialogos::Mensaje(QStringLiteral("No se pudo abrir la carta: ") + archivo, Dialogos::Exclamacion);
        return false;
    }
    if (rtf) {
        basRTF::Leer(datos, *RTB1->document());
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString texto = utf8(datos);
        // Bytes that are not valid UTF-8 are read again as Latin-1, which accepts any byte. For
        // example 0xE9 followed by a plain letter is an error in UTF-8 and becomes "é" here.
        if (utf8.hasError()) texto = QString::fromLatin1(datos);
        RTB1->setPlainText(texto);
    }
    titulo_ = QFileInfo(archivo).fileName();
    // The comparison is case-sensitive and covers these four spellings: "Plan.RTF" becomes "Plan",
    // while "Plan.txt" keeps its extension.
    for (const char* ext : {".rtf", ".RTF", ".doc", ".DOC"}) titulo_.remove(QLatin1String(ext));
    carpetaPlantilla_ = QFileInfo(archivo).absolutePath();
    ReemplazarValores();
    return true;
}

// Can be called again after filling more fields: markers that had no value are still in the text
// and get replaced then. Markers already replaced are gone, so changing their value later has no
// effect until the template is reloaded.
void FrmCartaAdjunta::ReemplazarValores() {
    QByteArray rtf = basRTF::Escribir(*RTB1->document());
    bool cambio = false;
    for (const ValorCarta& v : ValoresCarta()) {
        const QString texto =
            (v.texto ? this->*v.texto : basFunciones::detalle::TextoCelda(QVariant::fromValue(this->*v.importe))).trimmed();
        if (texto.isEmpty()) continue;
        // The closing "@" keeps names that share a beginning apart: "@ImporteTotal@" does not
        // match inside "@ImporteTotalLetra@".
        const QByteArray marcador = '@' + QByteArray(v.nombre) + '@';
        if (!rtf.contains(marcador)) continue;
        rtf.replace(marcador, basRTF::Escapar(texto));
        cambio = true;
    }
    // The document is rebuilt once, after all replacements, and not at all if no marker was found.
    if (cambio) basRTF::Leer(rtf, *RTB1->document());
}

QString FrmCartaAdjunta::NombrePropuesto() const {
    QString n = V_NombreCliente + QStringLiteral(" - ") + V_NumeroPrestamo;
    // Strips characters that do not belong in a file name from the customer and loan, before the
    // title is added. With "Norte S.A.", "12/34" and the title "Plan" the result is "Norte SA -
    // 1234 - Plan". A dot left here would also look like the start of an extension to GuardarComo,
    // which would then not append ".rtf".
    for (const QChar c : QStringLiteral("./\\*?<>|\"")) n.remove(c);
    return n.trimmed() + QStringLiteral(" - ") + titulo_;
}

void FrmCartaAdjunta::GuardarComo() {
    const QString propuesto = NombrePropuesto();
    const QString inicial = carpetaPlantilla_.isEmpty() ? propuesto : QDir(carpetaPlantilla_).filePath(propuesto);
    QString archivo = Dialogos::Archivo(QStringLiteral("Guardar como"), inicial, QStringLiteral("Archivos RTF (*.RTF *.rtf)"), true);
    if (archivo.isEmpty()) return;
    if (QFileInfo(archivo).suffix().isEmpty()) archivo += QStringLiteral(".rtf");
    QSaveFile f(archivo);
    const QByteArray datos = basRTF::Escribir(*RTB1->document());
    // QSaveFile writes to a temporary file and replaces the target in commit, so a failed open or
    // write leaves an existing letter intact. The modified flag is cleared only after commit
    // succeeds.
    if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size() || !f.commit()) {
        Dialogos::Mensaje(QStringLiteral("No se pudo grabar el archivo: ") + archivo, Dialogos::Exclamacion);
        return;
    }
    RTB1->document()->setModified(false);
}

void FrmCartaAdjunta::BuscarTexto() {
    const Dialogos::ResultadoEntrada r = Dialogos::Entrada(QString(), QStringLiteral("Ingrese el texto a buscar"));
    if (!r.aceptado || r.texto.isEmpty()) return;
    const QTextCursor c =
        RTB1->document()->find(r.texto, 0, QTextDocument::FindWholeWords | QTextDocument::FindCaseSensitively);
    if (!c.isNull()) RTB1->setTextCursor(c);
}

// ---------------------------------------------------------------- formato del control

void FrmCartaAdjunta::Establecer_Margen(QWidget* El_control, int intLeft, int intRight) {
    if (auto* l = qobject_cast<QLineEdit*>(El_control)) {
        const QMargins m = l->textMargins();
        l->setTextMargins(intLeft, m.top(), intRight, m.bottom());
    } else if (auto* a = qobject_cast<QAbstractScrollArea*>(El_control)) {
        // viewportMargins is protected in QAbstractScrollArea. Naming it through the helper struct
        // gives a pointer to the base member, which can be called on any scroll area; the setter
        // is overloaded, so the cast below selects the QMargins form.
        const QMargins m = (a->*(&MargenesAreaCarta::viewportMargins))();
        const auto fijar = static_cast<void (QAbstractScrollArea::*)(const QMargins&)>(&MargenesAreaCarta::setViewportMargins);
        (a->*fijar)(QMargins(intLeft, m.top(), intRight, m.bottom()));
    }
}

QColor FrmCartaAdjunta::GetSelBackColor(QTextEdit* RTFhwnd) const {
    if (!RTFhwnd) return QColor();
    QTextCursor c = RTFhwnd->textCursor();
    if (c.hasSelection()) {
        // charFormat describes the character before the cursor, so the cursor moves one past the
        // start. For a selection from 5 to 9 it ends at 6 and reports the first selected
        // character; later colours in the selection are not considered.
        c.setPosition(c.selectionStart());
        c.movePosition(QTextCursor::NextCharacter);
    }
    const QTextCharFormat f = c.hasSelection() || c.position() > 0 ? c.charFormat() : RTFhwnd->currentCharFormat();
    // A NoBrush background also counts as no highlight, because that is what SetSelBackColor
    // writes to remove one.
    return f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush ? f.background().color()
                                                                                                : QColor();
}

void FrmCartaAdjunta::SetSelBackColor(QTextEdit* RTFhwnd, const QColor& NewSelFontBackColor) {
    if (!RTFhwnd) return;
    QTextCharFormat f;
    // Removing a highlight needs an explicit NoBrush: merging a format without a background would
    // leave the old colour in place.
    if (NewSelFontBackColor.isValid()) f.setBackground(NewSelFontBackColor);
    else f.setBackground(Qt::NoBrush);
    RTFhwnd->mergeCurrentCharFormat(f);
}

// ---------------------------------------------------------------- impresión

void FrmCartaAdjunta::Imprimir(QTextEdit* UnRichText) {
    if (!UnRichText) return;
    QPrinter impresora(QPrinter::HighResolution);
    const QString pdf = rptReporte::SalidaImpresion();
    // A non-empty path sends the output to a PDF file, and then no installed printer is required.
    if (!pdf.isEmpty()) {
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(pdf);
    } else if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        Dialogos::Mensaje(kCartaSinImpresora, Dialogos::Exclamacion);
        return;
    }
    // Coordinates start at the paper's corner instead of the printable area, so the minimum
    // margins are measured and applied by hand below.
    impresora.setFullPage(true);
    // Declared after the printer so that it is destroyed first on an early return; a painter must
    // not outlive its device.
    QPainter p;
    if (!impresora.isValid() || !p.begin(&impresora)) {
        Dialogos::Mensaje(kCartaSinImpresora, Dialogos::Exclamacion);
        return;
    }
    const double dpi = impresora.resolution();
    // There are 1440 twips to the inch: the default margin of 500 at 600 dpi is about 208 device
    // pixels.
    const auto pixeles = [dpi](double twips) { return twips * dpi / 1440.0; };

    // El área que la impresora puede imprimir y su corrimiento desde el borde de la hoja.
    QPageLayout hoja = impresora.pageLayout();
    hoja.setUnits(QPageLayout::Point);
    const QMarginsF minimos = hoja.minimumMargins();
    const double offX = minimos.left() * dpi / 72.0, offY = minimos.top() * dpi / 72.0;
    const QRectF papel = impresora.paperRect(QPrinter::DevicePixel);
    const double anchoEscala = papel.width() - offX - minimos.right() * dpi / 72.0;
    const double altoEscala = papel.height() - offY - minimos.bottom() * dpi / 72.0;
    p.translate(offX, offY);

    // Rectángulo del texto en el área imprimible.
    const double izquierda = pixeles(margenes_[1]) - offX;
    const double arriba = pixeles(margenes_[0]) - offY;
    const double derecha = anchoEscala - pixeles(margenes_[2]) + offX;
    const double abajo = altoEscala - pixeles(margenes_[3]) + offY;

    const QFont letra(QStringLiteral("Courier New"), 11);
    const double altoLetra = QFontMetricsF(letra, &impresora).height();

    // El texto se arma como en pantalla y se escala a la impresora: corta las líneas donde
    // las cortará en la hoja.
    std::unique_ptr<QTextDocument> doc(UnRichText->document()->clone());
    doc->setDocumentMargin(0);
    const double dpiPantalla = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->logicalDotsPerInchY() : 96.0;
    // Ratio between printer and screen pixels. At 600 and 96 dpi it is 6.25, so a text area 4500
    // device pixels wide is laid out as 720.
    const double escala = dpi / dpiPantalla;
    const QSizeF pagina((derecha - izquierda) / escala, (abajo - arriba) / escala);
    doc->setPageSize(pagina);
    // At least one sheet comes out, so an empty letter still prints its header and footer.
    const int paginas = std::max(1, doc->pageCount());
    for (int i = 0; i < paginas; ++i) {
        if (i > 0) impresora.newPage();
        p.save();
        p.translate(izquierda, arriba);
        p.scale(escala, escala);
        // Pulls the strip of sheet i up to the text origin. With a page height of 1000, sheet 2
        // draws the range from 2000 to 3000. The shift is in layout units, so it has to follow the
        // scale call.
        p.translate(0, -i * pagina.height());
        QAbstractTextDocumentLayout::PaintContext ctx;
        const QRectF hojaTexto(0, i * pagina.height(), pagina.width(), pagina.height());
        // Un renglón que termina justo en el borde de la hoja es de una sola hoja: el texto de
        // la hoja vecina no se escribe, ni siquiera recortado.
        ctx.clip = hojaTexto.adjusted(0, 0.5, 0, -0.5);
        // Text without a colour of its own prints black whatever the screen theme; colours set by
        // the user are kept.
        ctx.palette.setColor(QPalette::Text, Qt::black);
        p.setClipRect(hojaTexto);
        doc->documentLayout()->draw(&p, ctx);
        // Drops the scale and the clip, since the header and footer are placed in device pixels
        // outside the text rectangle.
        p.restore();

        p.setFont(letra);
        p.setPen(Qt::black);
        const double yEncabezado = (arriba - altoLetra) / 2;
        const double yPie = abajo + (altoEscala - abajo - altoLetra) / 2;
        p.drawText(QRectF(0, yEncabezado, anchoEscala, altoLetra), Qt::AlignHCenter | Qt::AlignTop, encabezado_);
        p.drawText(QRectF(0, yPie, anchoEscala, altoLetra), Qt::AlignHCenter | Qt::AlignTop, pie_);
        p.drawText(QRectF(0, yPie, anchoEscala, altoLetra), Qt::AlignRight | Qt::AlignTop,
                   QStringLiteral("Página ") + QString::number(i + 1));
    }
    p.end();
}

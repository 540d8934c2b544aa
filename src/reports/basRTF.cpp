#include "basRTF.h"
#include "platform/CodigoPagina.h"
#include <QColor>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>
#include <map>
#include <vector>

namespace {

// Bytes are read as code page 1252 whatever \ansicpg or the font's charset declares; the writer's
// header names the same page.
QChar RtfAnsi(uchar b) { return CodigoPagina::Caracter(b, 1252); }

// 1440 twips per inch over 96 pixels per inch: \li720 becomes a margin of 48 pixels, and 48 pixels
// are written back as 720.
constexpr double kRtfTwipsPorPixel = 15.0;

// Character state of a group. Its defaults are what \plain restores, and its comparison decides
// when a run is cut.
struct RtfCaracter {
    int fuente = -1;      // -1 = la fuente por omisión (\deff)
    int medios = 24;      // tamaño en medios puntos
    bool negrita = false, cursiva = false, subrayado = false, tachado = false, oculto = false;
    int color = 0, fondo = 0;   // índices de la tabla de colores (0 = automático)
    bool operator==(const RtfCaracter&) const = default;
};

// Paragraph state of a group; its defaults are what \pard restores. It is applied when the
// paragraph ends, so the values in force at \par count.
struct RtfParrafo {
    Qt::Alignment alineacion = Qt::AlignLeft;
    int li = 0, ri = 0, fi = 0, sb = 0, sa = 0;   // twips
    bool vineta = false;
};

// Where a group's content goes. Numeracion adds no text; it can only mark the enclosing paragraph
// as a bullet.
enum class RtfDestino { Texto, Saltar, Fuentes, Colores, Numeracion };

struct RtfGrupo {
    RtfCaracter car;
    RtfParrafo par;
    RtfDestino destino = RtfDestino::Texto;
    int uc = 1;
};

/// Destinos cuyo contenido no es texto del documento.
bool RtfDestinoSalteado(const QByteArray& w) {
    // pntext and listtext repeat the bullet as plain text; reading them would put a second bullet
    // beside the list's own.
    static const QList<QByteArray> lista = {
        "stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf", "footer", "footerl",
        "footerr", "footerf", "footnote", "pntext", "pntxtb", "pntxta", "listtext", "listtable", "listoverridetable",
        "rsidtbl", "generator", "xmlnstbl", "fldinst", "themedata", "colorschememapping", "latentstyles", "datastore",
        "mmathPr", "pgdsctbl", "revtbl", "filetbl", "userprops", "docvar", "nonshppict", "shp", "shpinst",
        "template", "bkmkstart", "bkmkend", "annotation", "atnid", "atnauthor", "private"};
    return lista.contains(w);
}

class LectorRtf {
public:
    LectorRtf(const QByteArray& d, QTextDocument& doc) : d_(d), doc_(doc), cursor_(&doc) {}

    void Leer() {
        // The base entry is never popped, so G() has a group to return even when closing braces
        // outnumber opening ones.
        pila_.push_back({});
        const qsizetype n = d_.size();
        qsizetype i = 0;
        bool primera = false;    // la próxima palabra es la primera del grupo
        bool asterisco = false;  // el grupo empezó con \*
        while (i < n) {
            const char c = d_[i];
            if (c == '{') {
                pila_.push_back(pila_.back());
                primera = true;
                asterisco = false;
                saltar_ = 0;
                ++i;
                continue;
            }
            if (c == '}') {
                FinGrupo();
                if (pila_.size() > 1) pila_.pop_back();
                primera = false;
                saltar_ = 0;
                ++i;
                continue;
            }
            if (c == '\\') {
                ++i;
                if (i >= n) break;
                const char s = d_[i];
                if ((s >= 'a' && s <= 'z') || (s >= 'A' && s <= 'Z')) {
                    const qsizetype ini = i;
                    while (i < n && ((d_[i] >= 'a' && d_[i] <= 'z') || (d_[i] >= 'A' && d_[i] <= 'Z'))) ++i;
                    const QByteArray palabra = d_.mid(ini, i - ini);
                    bool conParametro = false;
                    int parametro = 0;
                    if (i < n && (d_[i] == '-' || (d_[i] >= '0' && d_[i] <= '9'))) {
                        const qsizetype p0 = i;
                        ++i;
                        while (i < n && d_[i] >= '0' && d_[i] <= '9') ++i;
                        // A number too big for int, or a lone '-', leaves conParametro false and
                        // parametro 0: the word counts as having no parameter.
                        parametro = d_.mid(p0, i - p0).toInt(&conParametro);
                    }
                    if (i < n && d_[i] == ' ') ++i;
                    Palabra(palabra, conParametro, parametro, primera, asterisco);
                    primera = false;
                    continue;
                }
                ++i;
                switch (s) {
                case '\\': case '{': case '}': Caracter(QChar(s)); break;
                case '\'': {
                    bool ok = false;
                    const int v = d_.mid(i, 2).toInt(&ok, 16);
                    i += 2;
                    if (ok) Caracter(RtfAnsi(uchar(v)));
                    break;
                }
                case '*': asterisco = true; continue;   // sigue siendo el principio del grupo
                case '~': Caracter(QChar(0xA0)); break;
                case '_': Caracter(QChar('-')); break;
                case '\n': case '\r': Palabra("par", false, 0, false, false); break;
                default: break;   // \- (guion opcional), \| y otros símbolos sin texto
                }
                primera = false;
                continue;
            }
            ++i;
            // Line ends in the source are not text. They leave primera as it was, so a destination
            // word may start on the next line.
            if (c == '\r' || c == '\n') continue;
            Caracter(RtfAnsi(uchar(c)));
            primera = false;
        }
        // The last paragraph may lack its \par. ultimoParrafo_ is used because the closing braces
        // have already dropped the group that held its format.
        Vaciar();
        AplicarParrafo(ultimoParrafo_);
    }

private:
    RtfGrupo& G() { return pila_.back(); }

    void Palabra(const QByteArray& w, bool tiene, int p, bool primera, bool asterisco) {
        RtfGrupo& g = G();
        // Nested groups copy the destination, so everything inside a skipped group is skipped too.
        if (g.destino == RtfDestino::Saltar) return;
        // A destination counts only as the group's first word. \pn is tested before the asterisk
        // because it comes as {\*\pn, which would otherwise be skipped.
        if (primera) {
            if (w == "fonttbl") { g.destino = RtfDestino::Fuentes; return; }
            if (w == "colortbl") { g.destino = RtfDestino::Colores; colores_.clear(); rojo_ = verde_ = azul_ = -1; return; }
            if (w == "pn") { g.destino = RtfDestino::Numeracion; return; }
            if (RtfDestinoSalteado(w) || asterisco) { g.destino = RtfDestino::Saltar; return; }
        }
        if (w == "u" && tiene) {
            Caracter(QChar(ushort(p < 0 ? p + 65536 : p)));
            saltar_ = g.uc;
            return;
        }
        switch (g.destino) {
        case RtfDestino::Fuentes:
            if (w == "f") { fuenteLeida_ = p; nombreFuente_.clear(); }
            return;
        case RtfDestino::Colores:
            if (w == "red") rojo_ = p;
            else if (w == "green") verde_ = p;
            else if (w == "blue") azul_ = p;
            return;
        case RtfDestino::Numeracion:
            // La viñeta es del párrafo que contiene al grupo de la numeración.
            if (w == "pnlvlblt" && pila_.size() >= 2) pila_[pila_.size() - 2].par.vineta = true;
            return;
        default:
            break;
        }
        // \b and \b1 switch on, \b0 switches off.
        const bool on = !tiene || p != 0;
        RtfCaracter& c = g.car;
        RtfParrafo& r = g.par;
        // Rows end a paragraph and cells become tabs, so a table comes out as lines of text. Any
        // \ls gives a bullet, since the list tables that tell its kind are skipped.
        if (w == "par" || w == "sect" || w == "row") FinParrafo(false);
        else if (w == "page") FinParrafo(true);
        else if (w == "line") Caracter(QChar::LineSeparator);
        else if (w == "tab" || w == "cell") Caracter(QChar('\t'));
        else if (w == "pard") r = RtfParrafo();
        else if (w == "plain") c = RtfCaracter();
        else if (w == "b") c.negrita = on;
        else if (w == "i") c.cursiva = on;
        else if (w == "strike" || w == "striked") c.tachado = on;
        else if (w == "ulnone") c.subrayado = false;
        else if (w.startsWith("ul") && w != "ulc") c.subrayado = on;
        else if (w == "v") c.oculto = on;
        else if (w == "f") c.fuente = p;
        else if (w == "fs") c.medios = p > 0 ? p : 24;
        else if (w == "cf") c.color = p;
        else if (w == "highlight" || w == "cb" || w == "chcbpat") c.fondo = p;
        else if (w == "ql") r.alineacion = Qt::AlignLeft;
        else if (w == "qc") r.alineacion = Qt::AlignHCenter;
        else if (w == "qr") r.alineacion = Qt::AlignRight;
        else if (w == "qj") r.alineacion = Qt::AlignJustify;
        else if (w == "li") r.li = p;
        else if (w == "ri") r.ri = p;
        else if (w == "fi") r.fi = p;
        else if (w == "sb") r.sb = p;
        else if (w == "sa") r.sa = p;
        else if (w == "ls") r.vineta = true;
        else if (w == "uc") g.uc = std::max(0, p);
        else if (w == "deff") deff_ = p;
        else if (w == "emdash") Caracter(QChar(0x2014));
        else if (w == "endash") Caracter(QChar(0x2013));
        else if (w == "bullet") Caracter(QChar(0x2022));
        else if (w == "lquote") Caracter(QChar(0x2018));
        else if (w == "rquote") Caracter(QChar(0x2019));
        else if (w == "ldblquote") Caracter(QChar(0x201C));
        else if (w == "rdblquote") Caracter(QChar(0x201D));
        else if (w == "emspace" || w == "enspace" || w == "qmspace") Caracter(QChar(' '));
    }

    void Caracter(QChar ch) {
        // A substitute counts as one character whether it came as a plain byte or as \'xx.
        if (saltar_ > 0) {
            --saltar_;
            return;
        }
        RtfGrupo& g = G();
        switch (g.destino) {
        case RtfDestino::Saltar:
        case RtfDestino::Numeracion:
            return;
        case RtfDestino::Colores:
            // Each ';' closes an entry. The usual empty first one is stored as an invalid colour,
            // meaning automatic; keeping it puts a following \red255\green0\blue0; at index 1,
            // where \cf1 looks.
            if (ch == QLatin1Char(';')) {
                colores_.push_back(rojo_ < 0 && verde_ < 0 && azul_ < 0
                                       ? QColor()
                                       : QColor(std::clamp(rojo_, 0, 255), std::clamp(verde_, 0, 255),
                                                std::clamp(azul_, 0, 255)));
                rojo_ = verde_ = azul_ = -1;
            }
            return;
        case RtfDestino::Fuentes:
            if (ch == QLatin1Char(';')) GuardarFuente();
            else nombreFuente_ += ch;
            return;
        case RtfDestino::Texto:
            break;
        }
        if (g.car.oculto) return;
        RealizarPendiente();
        // Text goes in by runs: bold "ab" then plain "c" makes two insertions. Words that change a
        // value and restore it before any text cut nothing.
        if (!texto_.isEmpty() && !(corrida_ == g.car)) Vaciar();
        corrida_ = g.car;
        texto_ += ch;
        ultimoParrafo_ = g.par;
    }

    void GuardarFuente() {
        const QString nombre = nombreFuente_.trimmed();
        if (fuenteLeida_ >= 0 && !nombre.isEmpty()) fuentes_[fuenteLeida_] = nombre;
        nombreFuente_.clear();
    }

    void FinGrupo() {
        // The last font may close its group without ';'. After a ';' the name is already empty, so
        // nothing is saved twice.
        if (G().destino == RtfDestino::Fuentes && !nombreFuente_.trimmed().isEmpty()) GuardarFuente();
    }

    QTextCharFormat Formato(const RtfCaracter& c) const {
        QTextCharFormat f;
        const auto it = fuentes_.find(c.fuente < 0 ? deff_ : c.fuente);
        if (it != fuentes_.end()) f.setFontFamilies(QStringList{it->second});
        f.setFontPointSize(c.medios / 2.0);
        f.setFontWeight(c.negrita ? QFont::Bold : QFont::Normal);
        f.setFontItalic(c.cursiva);
        f.setFontUnderline(c.subrayado);
        f.setFontStrikeOut(c.tachado);
        // Index 0, indexes past the table and entries without components leave the colour unset.
        if (c.color > 0 && c.color < colores_.size() && colores_[c.color].isValid()) f.setForeground(colores_[c.color]);
        if (c.fondo > 0 && c.fondo < colores_.size() && colores_[c.fondo].isValid()) f.setBackground(colores_[c.fondo]);
        return f;
    }

    void Vaciar() {
        if (texto_.isEmpty()) return;
        cursor_.insertText(texto_, Formato(corrida_));
        texto_.clear();
    }

    /// La marca de párrafo anterior abre el párrafo nuevo recién cuando llega algo después: la
    /// última marca del documento es la de su último párrafo y no agrega uno vacío.
    void RealizarPendiente() {
        if (!pendiente_) return;
        pendiente_ = false;
        QTextBlockFormat bf;
        // The break belongs to the block that starts the new page, so \page is remembered until
        // that block is created.
        if (paginaPendiente_) bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor_.insertBlock(bf, formatoPendiente_);
    }

    // Order matters: a pending mark opens its block first, so \par\par keeps an empty paragraph;
    // then the text goes in, and then its block is formatted. "a\par b\par" gives two blocks, with
    // the second mark left pending.
    void FinParrafo(bool pagina) {
        RealizarPendiente();
        Vaciar();
        AplicarParrafo(G().par);
        pendiente_ = true;
        paginaPendiente_ = pagina;
        // Taken at the mark, so an empty paragraph still gets the size in force there.
        formatoPendiente_ = Formato(G().car);
        ultimoParrafo_ = G().par;
    }

    void AplicarParrafo(const RtfParrafo& p) {
        // Starts from the block's present format, not a new one, so the page break set when it was
        // created stays.
        QTextBlockFormat bf = cursor_.blockFormat();
        bf.setAlignment(p.alineacion);
        bf.setTopMargin(p.sb / kRtfTwipsPorPixel);
        bf.setBottomMargin(p.sa / kRtfTwipsPorPixel);
        bf.setRightMargin(p.ri / kRtfTwipsPorPixel);
        // Las viñetas llevan la sangría de la lista.
        bf.setLeftMargin(p.vineta ? 0 : p.li / kRtfTwipsPorPixel);
        bf.setTextIndent(p.vineta ? 0 : p.fi / kRtfTwipsPorPixel);
        cursor_.setBlockFormat(bf);
        const QTextBlock b = cursor_.block();
        if (p.vineta) {
            // The last paragraph can pass here twice, at its \par and at the end of Leer; the
            // second time it is already in a list. Consecutive bullets share one list, and an
            // ordinary paragraph between them starts another.
            if (!b.textList()) {
                if (lista_ && b.previous().isValid() && b.previous().textList() == lista_) {
                    lista_->add(b);
                } else {
                    QTextListFormat lf;
                    lf.setStyle(QTextListFormat::ListDisc);
                    lf.setIndent(1);
                    lista_ = cursor_.createList(lf);
                }
            }
        } else if (b.textList()) {
            b.textList()->remove(b);
        }
    }

    const QByteArray& d_;
    QTextDocument& doc_;
    QTextCursor cursor_;
    std::vector<RtfGrupo> pila_;
    std::map<int, QString> fuentes_;
    QList<QColor> colores_;
    int deff_ = 0;
    int fuenteLeida_ = -1;
    QString nombreFuente_;
    // -1 means the component has not appeared in the current colour entry.
    int rojo_ = -1, verde_ = -1, azul_ = -1;
    int saltar_ = 0;
    QString texto_;
    RtfCaracter corrida_;
    RtfParrafo ultimoParrafo_;
    bool pendiente_ = false;
    bool paginaPendiente_ = false;
    QTextCharFormat formatoPendiente_;
    // Last list created, owned by the document; kept so the next bullet can join it.
    QTextList* lista_ = nullptr;
};

// ---------------------------------------------------------------- escritura

QString RtfFamilia(const QTextCharFormat& f, const QTextDocument& doc) {
    const QStringList l = f.fontFamilies().toStringList();
    if (!l.isEmpty() && !l.first().isEmpty()) return l.first();
    if (f.hasProperty(QTextFormat::FontFamilies) || f.hasProperty(QTextFormat::FontFamily)) return f.font().family();
    return doc.defaultFont().family();
}

double RtfPuntos(const QTextCharFormat& f, const QTextDocument& doc) {
    // The size is 0 when the fragment has none in points, and the default font gives -1 when sized
    // in pixels; then 12 applies.
    if (f.fontPointSize() > 0) return f.fontPointSize();
    const double p = doc.defaultFont().pointSizeF();
    return p > 0 ? p : 12.0;
}

QColor RtfColorLetra(const QTextCharFormat& f) {
    return f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush ? f.foreground().color()
                                                                                              : QColor();
}
QColor RtfColorFondo(const QTextCharFormat& f) {
    return f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush ? f.background().color()
                                                                                                : QColor();
}

QByteArray RtfTwips(double pixeles) { return QByteArray::number(qRound(pixeles * kRtfTwipsPorPixel)); }

} // namespace

namespace basRTF {

// The result is pure ASCII. Escape words end in a space, which the reader drops, so letters after
// them do not join the word.
QByteArray Escapar(const QString& texto) {
    QByteArray r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        const ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            r += '\\';
            r += char(u);
        } else if (u == '\t') {
            r += "\\tab ";
        } else if (u == '\n' || u == QChar::LineSeparator) {
            r += "\\line ";
        } else if (u == 0xA0) {
            r += "\\~";
        } else if (u < 0x20) {
            // Otros caracteres de control no son texto de una carta.
        } else if (u < 128) {
            r += char(u);
        } else {
            r += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return r;
}

bool EsRTF(const QByteArray& datos) {
    qsizetype i = 0;
    // Una marca de orden de bytes o blancos delante no cambian nada.
    if (datos.startsWith("\xEF\xBB\xBF")) i = 3;
    while (i < datos.size() && (datos[i] == ' ' || datos[i] == '\r' || datos[i] == '\n' || datos[i] == '\t')) ++i;
    return datos.mid(i, 5) == "{\\rtf";
}

bool Leer(const QByteArray& rtf, QTextDocument& documento) {
    // Tested before touching anything: on false the document keeps its contents.
    if (!EsRTF(rtf)) return false;
    const bool deshacer = documento.isUndoRedoEnabled();
    // Loading leaves no undo steps; the earlier setting returns at the end and the document counts
    // as unmodified.
    documento.setUndoRedoEnabled(false);
    documento.clear();
    LectorRtf(rtf, documento).Leer();
    documento.setUndoRedoEnabled(deshacer);
    documento.setModified(false);
    return true;
}

// Both passes must take families and colours from the same helpers: one first seen in the second
// pass would get an index missing from the tables already written.
QByteArray Escribir(const QTextDocument& documento) {
    // Tablas de fuentes y de colores con lo que usa el texto, en orden de aparición.
    QStringList fuentes;
    QList<QColor> colores;
    bool vinetas = false;
    const auto indiceFuente = [&fuentes](const QString& f) {
        qsizetype i = fuentes.indexOf(f);
        if (i < 0) {
            fuentes << f;
            i = fuentes.size() - 1;
        }
        return int(i);
    };
    // Index 0 is the automatic colour, so the first one stored is 1. The comparison ignores alpha.
    const auto indiceColor = [&colores](const QColor& c) {
        const QColor rgb = c.toRgb();
        for (qsizetype i = 0; i < colores.size(); ++i)
            if (colores[i].rgb() == rgb.rgb()) return int(i) + 1;
        colores << rgb;
        return int(colores.size());
    };
    // Takes index 0, which \deff0 points to.
    indiceFuente(documento.defaultFont().family());
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        if (b.textList()) vinetas = true;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            indiceFuente(RtfFamilia(f, documento));
            if (RtfColorLetra(f).isValid()) indiceColor(RtfColorLetra(f));
            if (RtfColorFondo(f).isValid()) indiceColor(RtfColorFondo(f));
        }
    }
    const int simbolo = vinetas ? indiceFuente(QStringLiteral("Symbol")) : -1;

    QByteArray r = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
    for (qsizetype i = 0; i < fuentes.size(); ++i)
        r += "{\\f" + QByteArray::number(i) + (int(i) == simbolo ? "\\ftech\\fcharset2 " : "\\fnil ") +
             Escapar(fuentes[i]) + ";}";
    r += "}\n{\\colortbl ;";
    for (const QColor& c : colores)
        r += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
             QByteArray::number(c.blue()) + ';';
    r += "}\n\\viewkind4\n";

    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        r += "\\pard";
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter) r += "\\qc";
        else if (a & Qt::AlignJustify) r += "\\qj";
        else if (a & Qt::AlignRight) r += "\\qr";
        if (b.textList()) {
            const QByteArray s = QByteArray::number(simbolo);
            // The bullet goes twice: \pntext for readers that ignore \pn, and \pn for those that
            // build the list. \fi-360\li360 hangs it a quarter inch; reading back drops both
            // values.
            r += "{\\pntext\\f" + s + "\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf" + s + "\\pnindent40{\\pntxtb\\'B7}}\\fi-360\\li360";
        } else {
            // Zero values are omitted because \pard has just reset them. The test is on rounded
            // twips: 0.02 pixels is 0.3 twips and writes nothing.
            if (qRound(bf.leftMargin() * kRtfTwipsPorPixel)) r += "\\li" + RtfTwips(bf.leftMargin());
            if (qRound(bf.textIndent() * kRtfTwipsPorPixel)) r += "\\fi" + RtfTwips(bf.textIndent());
        }
        if (qRound(bf.rightMargin() * kRtfTwipsPorPixel)) r += "\\ri" + RtfTwips(bf.rightMargin());
        if (qRound(bf.topMargin() * kRtfTwipsPorPixel)) r += "\\sb" + RtfTwips(bf.topMargin());
        if (qRound(bf.bottomMargin() * kRtfTwipsPorPixel)) r += "\\sa" + RtfTwips(bf.bottomMargin());
        r += ' ';
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const QTextCharFormat f = fr.charFormat();
            // Each fragment has its own group, so its formats end at '}' without switching-off
            // words. \fs counts half points: 10.5 gives \fs21.
            r += "{\\f" + QByteArray::number(indiceFuente(RtfFamilia(f, documento))) + "\\fs" +
                 QByteArray::number(qRound(RtfPuntos(f, documento) * 2));
            if (f.fontWeight() > QFont::Normal) r += "\\b";
            if (f.fontItalic()) r += "\\i";
            if (f.fontUnderline()) r += "\\ul";
            if (f.fontStrikeOut()) r += "\\strike";
            if (RtfColorLetra(f).isValid()) r += "\\cf" + QByteArray::number(indiceColor(RtfColorLetra(f)));
            if (RtfColorFondo(f).isValid()) r += "\\highlight" + QByteArray::number(indiceColor(RtfColorFondo(f)));
            QString texto = fr.text();
            // Images and other inline objects stand in the text as this character; they are not
            // written.
            texto.remove(QChar::ObjectReplacementCharacter);
            r += ' ' + Escapar(texto) + '}';
        }
        // La marca de párrafo: un salto de página cuando el párrafo siguiente empieza hoja nueva.
        const QTextBlock sig = b.next();
        r += sig.isValid() && sig.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore ? "\\page\n"
                                                                                                       : "\\par\n";
    }
    r += "}\n";
    return r;
}

} // namespace basRTF

/*
 * Turns report designs into XML and back, and drafts a starter design from the columns of a
 * recordset. Cargar reads a file and hands the bytes to DesdeXml, which fills the sections the
 * constructor has already named; Guardar goes the other way through AXml. Reader and writer depend
 * on each other: what AXml omits must be what DesdeXml assumes when the attribute is absent, so a
 * new property needs both sides changed together. Lookups by section or control name ignore case
 * throughout. Problems while loading or saving are thrown as ErrorErp, so a half-read design is
 * never returned.
 */
#include "DisenoReporte.h"
#include "ExpresionReporte.h"
#include "core/base/ErrorErp.h"
#include "core/datos/Recordset.h"
#include "core/base/Formato.h"
#include "platform/XmlSeguro.h"
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Reportes {

namespace {
// Indexed by IndiceSeccion, so the order must follow that enum. These texts are also the section
// names stored in the files; renaming one makes existing designs fail in Sec.
const char* const kSecciones[CantidadSecciones] = {
    "ReportHeader", "PageHeader", "GroupHeader1", "GroupHeader2", "Detail",
    "GroupFooter2", "GroupFooter1", "PageFooter", "ReportFooter"};
// Indexed by the value of TipoControl and used as the XML element name of each control.
// TipoDesdeNombre casts the position back to the enum, so a new type has to take the same place in
// both lists.
const char* const kTipos[] = {"Etiqueta", "Campo", "Casilla", "Imagen", "CodigoBarras",
                              "SubReporte", "Linea", "Caja", "Grafico"};

// Leaves t untouched when the name is unknown; the caller must look at the result. The bound of
// the loop is the number of entries in kTipos and has to grow with it.
bool TipoDesdeNombre(const QString& n, TipoControl& t) {
    for (int i = 0; i < 9; ++i)
        if (n.compare(QLatin1String(kTipos[i]), Qt::CaseInsensitive) == 0) { t = TipoControl(i); return true; }
    return false;
}
// A missing, empty or non-integer attribute gives def instead of an error: with def = 0, both ""
// and "12.5" read as 0.
int Entero(const QXmlStreamAttributes& a, const char* n, int def) {
    const auto v = a.value(QLatin1String(n));
    if (v.isEmpty()) return def;
    bool ok = false;
    int r = v.toInt(&ok);
    return ok ? r : def;
}
// def applies only when the attribute is missing or empty. Any text other than "1", "si" or "true"
// is false even if def is true, so visible="0" hides a control that is visible by default.
bool Logico(const QXmlStreamAttributes& a, const char* n, bool def) {
    const auto v = a.value(QLatin1String(n));
    if (v.isEmpty()) return def;
    return v == QLatin1String("1") || v.compare(QLatin1String("si"), Qt::CaseInsensitive) == 0
           || v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}
// An absent or unknown value means no sum; it does not reject the design.
Suma SumaDesde(QStringView v) {
    if (v.compare(QLatin1String("grupo"), Qt::CaseInsensitive) == 0) return Suma::Grupo;
    if (v.compare(QLatin1String("pagina"), Qt::CaseInsensitive) == 0) return Suma::Pagina;
    if (v.compare(QLatin1String("reporte"), Qt::CaseInsensitive) == 0) return Suma::Reporte;
    return Suma::Ninguna;
}
// The inverse of SumaDesde. AXml does not call it for Suma::Ninguna, so the empty text never
// reaches a file.
QString SumaTexto(Suma s) {
    switch (s) {
    case Suma::Grupo: return QStringLiteral("grupo");
    case Suma::Pagina: return QStringLiteral("pagina");
    case Suma::Reporte: return QStringLiteral("reporte");
    default: return QString();
    }
}
} // namespace

QString NombreSeccion(IndiceSeccion i) { return QLatin1String(kSecciones[i]); }
QString NombreTipo(TipoControl t) { return QLatin1String(kTipos[int(t)]); }

// The shown text lives in two fields: labels and bar codes show Caption, the other types show
// Text. DesdeXml stores the element text following the same split for labels, bar codes and
// fields.
QString Control::Mostrado() const {
    switch (Tipo) {
    case TipoControl::Etiqueta:
    case TipoControl::CodigoBarras: return Caption;
    default: return Text;
    }
}

// Returns the first match, or null if there is none. The pointer is to the element inside
// Controles, so do not keep it while controls are added or removed.
Control* Seccion::Buscar(const QString& nombre) {
    for (auto& c : Controles)
        if (c.Nombre.compare(nombre, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}
// Reuses the non-const search, which modifies nothing, and gives the result back as const.
const Control* Seccion::Buscar(const QString& nombre) const {
    return const_cast<Seccion*>(this)->Buscar(nombre);
}
// For callers that cannot go on without the control: it throws where Buscar would return null.
Control& Seccion::Item(const QString& nombre) {
    if (auto* c = Buscar(nombre)) return *c;
    throw ErrorErp(Err::ItemNoEncontrado,
                   QStringLiteral("No se encontró el control %1 en la sección %2").arg(nombre, Nombre),
                   QStringLiteral("Seccion.Item"));
}
// Removes only the first control with that name and returns at once, because erase invalidates the
// iterator the loop is using.
bool Seccion::Quitar(const QString& nombre) {
    for (auto it = Controles.begin(); it != Controles.end(); ++it)
        if (it->Nombre.compare(nombre, Qt::CaseInsensitive) == 0) { Controles.erase(it); return true; }
    return false;
}

// Every design has all its sections from the start, each one named. Sec finds them by that name
// and AXml writes it, so a section is filled in, never created.
Diseno::Diseno() {
    for (int i = 0; i < CantidadSecciones; ++i) Secciones[size_t(i)].Nombre = QLatin1String(kSecciones[i]);
}

// Throws for an unknown name, which is also how DesdeXml rejects a file whose section has a wrong
// or missing name.
Seccion& Diseno::Sec(const QString& nombre) {
    for (auto& s : Secciones)
        if (s.Nombre.compare(nombre, Qt::CaseInsensitive) == 0) return s;
    throw ErrorErp(Err::ItemNoEncontrado, QStringLiteral("No existe la sección %1").arg(nombre),
                   QStringLiteral("Diseno.Sec"));
}

// Searches the sections in their stored order, so if a name is repeated the control in the earlier
// section wins: one in PageHeader hides its namesake in Detail.
Control* Diseno::Buscar(const QString& nombre) {
    for (auto& s : Secciones)
        if (auto* c = s.Buscar(nombre)) return c;
    return nullptr;
}
const Control* Diseno::Buscar(const QString& nombre) const { return const_cast<Diseno*>(this)->Buscar(nombre); }

// The path is passed on as the origin so that errors in the content name the file too.
Diseno Diseno::Cargar(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        throw ErrorErp(53, QStringLiteral("No se encontró el archivo del reporte %1").arg(ruta),
                       QStringLiteral("Diseno.Cargar"));
    return DesdeXml(f.readAll(), ruta);
}

// Un diseño viene de un archivo que se importa o se copia de otra instalación: se lee como
// cualquier documento de afuera (XmlSeguro). El programa lo escribe en UTF-8; uno escrito por otro
// programa puede venir en ISO-8859-1 o en windows-1252. Un control, el elemento con más atributos, lleva
// unos treinta; la raíz, la sección, el control y la fila de un gráfico son cuatro niveles.
const XmlSeguro::Reglas ReglasDiseno{16, 64, true, QStringLiteral("los diseños de reporte"), QStringLiteral("ningún diseño de reporte"),
                                     QStringLiteral("un diseño de reporte")};

Diseno Diseno::DesdeXml(const QByteArray& xml, const QString& origen) {
    Diseno d;
    XmlSeguro::Lector r(xml, ReglasDiseno);
    // Checked before any element is interpreted, so the error carries the reader's own reason.
    if (r.Rechazado())
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("El diseño %1 está dañado: %2.").arg(origen, r.Motivo()), QStringLiteral("Diseno.DesdeXml"));
    // State of the walk: sec is the section being read and ctl the control that may still receive
    // chart rows. Both point inside d and go back to null when their element ends.
    Seccion* sec = nullptr;
    Control* ctl = nullptr;
    bool raiz = false;
    // Un texto que no es UTF-16 válido (una codificación declarada que no se lee bien deja mitades
    // de pares sueltas) no se puede volver a escribir: el diseño guardado saldría sin nombres.
    const auto ilegible = [&origen]() {
        return ErrorErp(Err::FallaGeneral, QStringLiteral("El archivo %1 no es un diseño de reporte válido: tiene textos que no se pueden leer en su "
                                                          "codificación").arg(origen),
                        QStringLiteral("Diseno.DesdeXml"));
    };
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const auto a = r.attributes();
            for (const QXmlStreamAttribute& at : a)
                if (!at.value().isValidUtf16() || !at.name().isValidUtf16()) throw ilegible();
            const QString n = r.name().toString();
            if (!n.isValidUtf16()) throw ilegible();
            // The first element must be Reporte. Leaving the loop here keeps raiz false, and the
            // check after the loop turns that into the error.
            if (!raiz) {
                if (n != QLatin1String("Reporte")) break;
                raiz = true;
                d.Nombre = a.value(QLatin1String("nombre")).toString();
                // A missing measure keeps the value a new Diseno has. Papel and identificacion
                // fall back to 0, the value AXml does not write.
                d.Ancho = Entero(a, "ancho", d.Ancho);
                d.Alto = Entero(a, "alto", d.Alto);
                d.MargenIzq = Entero(a, "margenIzq", d.MargenIzq);
                d.MargenDer = Entero(a, "margenDer", d.MargenDer);
                d.MargenSup = Entero(a, "margenSup", d.MargenSup);
                d.MargenInf = Entero(a, "margenInf", d.MargenInf);
                d.Papel = Entero(a, "papel", 0);
                d.Identificacion = Entero(a, "identificacion", 0);
            } else if (n == QLatin1String("Seccion")) {
                // If a section appears twice, its properties are replaced by the later element
                // while its controls accumulate.
                sec = &d.Sec(a.value(QLatin1String("nombre")).toString());
                sec->Height = Entero(a, "alto", 0);
                sec->Visible = Logico(a, "visible", true);
                sec->NewPage = Entero(a, "nuevaPagina", 0);
                sec->GroupBy = a.value(QLatin1String("agrupar")).toString();
                sec->Repetir = Logico(a, "repetir", false);
                sec->Rutinas.clear();
                // The names come separated by commas; blanks are trimmed and empty pieces dropped,
                // so "a, ,b" gives a and b.
                for (const QString& rutina : a.value(QLatin1String("rutina")).toString().split(QLatin1Char(',')))
                    if (!rutina.trimmed().isEmpty()) sec->Rutinas << rutina.trimmed();
            } else if (n == QLatin1String("Fila") && ctl) {
                // Rows are accepted only inside a control that is still open. Inside a section but
                // without one, Fila falls to the next branch and is rejected as an unknown
                // control.
                ctl->Grafico.push_back({a.value(QLatin1String("etiqueta")).toString(),
                                        Importe::DesdeTexto(a.value(QLatin1String("valor")).toString())});
            } else if (sec) {
                // Any other element inside a section is taken as a control; outside a section it
                // is ignored.
                Control c;
                if (!TipoDesdeNombre(n, c.Tipo))
                    throw ErrorErp(Err::ItemNoEncontrado,
                                   QStringLiteral("Control desconocido %1 en el diseño %2").arg(n, origen),
                                   QStringLiteral("Diseno.DesdeXml"));
                c.Nombre = a.value(QLatin1String("nombre")).toString();
                c.Left = Entero(a, "x", 0);
                c.Top = Entero(a, "y", 0);
                c.Width = Entero(a, "ancho", c.Width);
                c.Height = Entero(a, "alto", c.Height);
                c.DataField = a.value(QLatin1String("campo")).toString();
                // Una expresión que no es de las permitidas rechaza el diseño entero.
                if (Expresion::EsExpresion(c.DataField)) Expresion::Compilar(c.DataField);
                c.Formato = a.value(QLatin1String("formato")).toString();
                c.SumaTipo = SumaDesde(a.value(QLatin1String("suma")));
                c.SumaGrupo = a.value(QLatin1String("grupoSuma")).toString();
                c.SumaPor = a.value(QLatin1String("sumaPor")).toString();
                c.Visible = Logico(a, "visible", true);
                // Absent means the default of Control. AXml leaves out the font when it is "DejaVu
                // Sans", so that default and the name compared there must stay the same.
                if (a.hasAttribute(QLatin1String("fuente"))) c.Fuente = a.value(QLatin1String("fuente")).toString();
                if (a.hasAttribute(QLatin1String("tam"))) c.Tamano = a.value(QLatin1String("tam")).toDouble();
                c.Negrita = Logico(a, "negrita", false);
                c.Cursiva = Logico(a, "cursiva", false);
                // Compared exactly, unlike the names: only lowercase "derecha" and "centro" count,
                // and anything else aligns left.
                const auto al = a.value(QLatin1String("alineacion"));
                c.Alinear = al == QLatin1String("derecha") ? Alineacion::Derecha
                          : al == QLatin1String("centro") ? Alineacion::Centro : Alineacion::Izquierda;
                c.Tag = a.value(QLatin1String("tag")).toString();
                c.ArchivoImagen = a.value(QLatin1String("imagen")).toString();
                c.Simbologia = a.value(QLatin1String("simbologia")).toString();
                c.Grosor = Entero(a, "grosor", c.Grosor);
                // Without an end point the line is horizontal and as long as the control: x=100,
                // y=40 and ancho=500 give X2=600 and Y2=40. It needs Left, Top and Width already
                // read.
                c.X2 = Entero(a, "x2", c.Left + c.Width);
                c.Y2 = Entero(a, "y2", c.Top);
                c.Subdiseno = a.value(QLatin1String("diseno")).toString();
                c.Value = Entero(a, "valor", 0);
                c.TipoGrafico = Entero(a, "tipoGrafico", 1);
                c.ColumnaGrafico = a.value(QLatin1String("columna")).toString();
                c.LeyendaGrafico = Entero(a, "leyenda", 0) != 0;
                sec->Controles.push_back(std::move(c));
                // c has been moved from, so from here on the control is reached through ctl, taken
                // after the insertion because growing the container may move its elements.
                ctl = &sec->Controles.back();
                if (ctl->Tipo == TipoControl::Etiqueta || ctl->Tipo == TipoControl::CodigoBarras ||
                    ctl->Tipo == TipoControl::Campo || ctl->Tipo == TipoControl::Casilla) {
                    // El texto del elemento es el título (o el texto inicial de un campo).
                    const QString t = r.readElementText(QXmlStreamReader::SkipChildElements);
                    if (!t.isValidUtf16()) throw ilegible();
                    if (ctl->Tipo == TipoControl::Campo) ctl->Text = t; else ctl->Caption = t;
                    ctl = nullptr;
                }
            }
        } else if (r.isEndElement()) {
            // The end of a Fila leaves ctl in place so the next row goes to the same chart; the
            // end of the control itself clears it.
            if (r.name() == QLatin1String("Seccion")) sec = nullptr;
            else if (sec && r.name() != QLatin1String("Fila")) ctl = nullptr;
        }
    }
    // Covers both ways of ending badly: a parse error, including a truncated file, and a root
    // other than Reporte. The parser's detail is added only when there is one.
    if (r.hasError() || !raiz)
        throw ErrorErp(Err::FallaGeneral,
                       QStringLiteral("El archivo %1 no es un diseño de reporte válido%2")
                           .arg(origen, r.hasError() ? QStringLiteral(": ") + r.errorString() : QString()),
                       QStringLiteral("Diseno.DesdeXml"));
    return d;
}

// Writes mostly what differs from the defaults. Within an element the attributes must come before
// any child or text, since QXmlStreamWriter takes no more of them after that.
QByteArray Diseno::AXml() const {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    // Writes the XML declaration; Lista::Xml looks for its end to insert the description after it.
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("Reporte"));
    w.writeAttribute(QStringLiteral("nombre"), Nombre);
    w.writeAttribute(QStringLiteral("ancho"), QString::number(Ancho));
    w.writeAttribute(QStringLiteral("alto"), QString::number(Alto));
    w.writeAttribute(QStringLiteral("margenIzq"), QString::number(MargenIzq));
    w.writeAttribute(QStringLiteral("margenDer"), QString::number(MargenDer));
    w.writeAttribute(QStringLiteral("margenSup"), QString::number(MargenSup));
    w.writeAttribute(QStringLiteral("margenInf"), QString::number(MargenInf));
    if (Papel) w.writeAttribute(QStringLiteral("papel"), QString::number(Papel));
    if (Identificacion) w.writeAttribute(QStringLiteral("identificacion"), QString::number(Identificacion));
    for (const auto& s : Secciones) {
        // A section with no height, controls or group field is left out; on reading, the
        // constructor provides it again.
        if (s.Height == 0 && s.Controles.empty() && s.GroupBy.isEmpty()) continue;
        w.writeStartElement(QStringLiteral("Seccion"));
        w.writeAttribute(QStringLiteral("nombre"), s.Nombre);
        w.writeAttribute(QStringLiteral("alto"), QString::number(s.Height));
        if (!s.Visible) w.writeAttribute(QStringLiteral("visible"), QStringLiteral("0"));
        if (s.NewPage) w.writeAttribute(QStringLiteral("nuevaPagina"), QString::number(s.NewPage));
        if (!s.GroupBy.isEmpty()) w.writeAttribute(QStringLiteral("agrupar"), s.GroupBy);
        if (s.Repetir) w.writeAttribute(QStringLiteral("repetir"), QStringLiteral("1"));
        if (!s.Rutinas.isEmpty()) w.writeAttribute(QStringLiteral("rutina"), s.Rutinas.join(QLatin1Char(',')));
        for (const auto& c : s.Controles) {
            w.writeStartElement(NombreTipo(c.Tipo));
            w.writeAttribute(QStringLiteral("nombre"), c.Nombre);
            w.writeAttribute(QStringLiteral("x"), QString::number(c.Left));
            w.writeAttribute(QStringLiteral("y"), QString::number(c.Top));
            w.writeAttribute(QStringLiteral("ancho"), QString::number(c.Width));
            w.writeAttribute(QStringLiteral("alto"), QString::number(c.Height));
            if (!c.DataField.isEmpty()) w.writeAttribute(QStringLiteral("campo"), c.DataField);
            if (!c.Formato.isEmpty()) w.writeAttribute(QStringLiteral("formato"), c.Formato);
            if (c.SumaTipo != Suma::Ninguna) w.writeAttribute(QStringLiteral("suma"), SumaTexto(c.SumaTipo));
            if (!c.SumaGrupo.isEmpty()) w.writeAttribute(QStringLiteral("grupoSuma"), c.SumaGrupo);
            if (!c.SumaPor.isEmpty()) w.writeAttribute(QStringLiteral("sumaPor"), c.SumaPor);
            if (!c.Visible) w.writeAttribute(QStringLiteral("visible"), QStringLiteral("0"));
            w.writeAttribute(QStringLiteral("tam"), QString::number(c.Tamano));
            if (c.Fuente != QLatin1String("DejaVu Sans")) w.writeAttribute(QStringLiteral("fuente"), c.Fuente);
            if (c.Negrita) w.writeAttribute(QStringLiteral("negrita"), QStringLiteral("1"));
            if (c.Cursiva) w.writeAttribute(QStringLiteral("cursiva"), QStringLiteral("1"));
            if (c.Alinear == Alineacion::Derecha) w.writeAttribute(QStringLiteral("alineacion"), QStringLiteral("derecha"));
            if (c.Alinear == Alineacion::Centro) w.writeAttribute(QStringLiteral("alineacion"), QStringLiteral("centro"));
            if (!c.Tag.isEmpty()) w.writeAttribute(QStringLiteral("tag"), c.Tag);
            if (!c.ArchivoImagen.isEmpty()) w.writeAttribute(QStringLiteral("imagen"), c.ArchivoImagen);
            if (!c.Simbologia.isEmpty()) w.writeAttribute(QStringLiteral("simbologia"), c.Simbologia);
            // Thickness is written for lines and boxes only; for the other types the reader keeps
            // the default of Control.
            if (c.Tipo == TipoControl::Linea || c.Tipo == TipoControl::Caja)
                w.writeAttribute(QStringLiteral("grosor"), QString::number(c.Grosor));
            if (c.Tipo == TipoControl::Linea) {
                w.writeAttribute(QStringLiteral("x2"), QString::number(c.X2));
                w.writeAttribute(QStringLiteral("y2"), QString::number(c.Y2));
            }
            if (!c.Subdiseno.isEmpty()) w.writeAttribute(QStringLiteral("diseno"), c.Subdiseno);
            if (c.Tipo == TipoControl::Casilla && c.Value) w.writeAttribute(QStringLiteral("valor"), QString::number(c.Value));
            if (c.Tipo == TipoControl::Grafico) {
                w.writeAttribute(QStringLiteral("tipoGrafico"), QString::number(c.TipoGrafico));
                if (!c.ColumnaGrafico.isEmpty()) w.writeAttribute(QStringLiteral("columna"), c.ColumnaGrafico);
                if (c.LeyendaGrafico) w.writeAttribute(QStringLiteral("leyenda"), QStringLiteral("1"));
                // Each row is an empty element whose attributes follow the call that opens it.
                // Values are written with 4 decimals, so finer digits do not survive a save.
                for (const auto& f : c.Grafico) {
                    w.writeEmptyElement(QStringLiteral("Fila"));
                    w.writeAttribute(QStringLiteral("etiqueta"), f.etiqueta);
                    w.writeAttribute(QStringLiteral("valor"), f.valor.Texto(4));
                }
            }
            // The text goes last, after the attributes, and from the same field that DesdeXml
            // fills for each type.
            if (c.Tipo == TipoControl::Campo) w.writeCharacters(c.Text);
            else if (c.Tipo == TipoControl::Etiqueta || c.Tipo == TipoControl::CodigoBarras ||
                     c.Tipo == TipoControl::Casilla)
                w.writeCharacters(c.Caption);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

void Diseno::Guardar(const QString& ruta) const {
    // QSaveFile writes to a temporary file and replaces the target only on commit. If opening,
    // writing or committing fails, the previous design stays as it was.
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(AXml()) < 0 || !f.commit())
        throw ErrorErp(75, QStringLiteral("No se pudo grabar el diseño en %1").arg(ruta),
                       QStringLiteral("Diseno.Guardar"));
}

// Builds a plain one-row-per-record design: a page header with company labels, title and column
// titles, and a detail with one field per column, all of equal width.
Diseno Diseno::Borrador(const Recordset& rs, const QString& titulo) {
    Diseno d;
    d.Nombre = titulo;
    const int util = d.Ancho - d.MargenIzq - d.MargenDer;
    // At least 1 to avoid dividing by zero; the loop below uses the real count, so a recordset
    // without fields gives a design without columns.
    const int n = std::max(1, rs.FieldCount());
    // Integer division, so the columns never exceed the usable width: 10000 twips among 3 fields
    // gives 3333 each, starting at 0, 3333 and 6666, with 1 left over.
    const int ancho = util / n;
    auto& ph = d.Sec(PageHeader);
    // Room for the column titles, which start at 1050 and are 250 high. The report title ends
    // exactly where they begin, at 800 + 250.
    ph.Height = 1300;
    auto etiqueta = [](const QString& nombre, int x, int y, int w, int h, const QString& texto) {
        Control c;
        c.Nombre = nombre; c.Tipo = TipoControl::Etiqueta;
        c.Left = x; c.Top = y; c.Width = w; c.Height = h; c.Caption = texto;
        return c;
    };
    Control emp = etiqueta(QStringLiteral("lblEmpresa"), 0, 0, util / 2, 300, QString());
    emp.Negrita = true; emp.Tamano = 10;
    ph.Controles.push_back(emp);
    ph.Controles.push_back(etiqueta(QStringLiteral("LblCUIT"), 0, 300, util / 2, 250, QString()));
    ph.Controles.push_back(etiqueta(QStringLiteral("lblIngBrutos"), 0, 550, util / 2, 250, QString()));
    ph.Controles.push_back(etiqueta(QStringLiteral("LblDireccion"), util / 2, 0, util / 2, 250, QString()));
    Control tit = etiqueta(QStringLiteral("lblTitulo"), 0, 800, util, 250, titulo);
    tit.Negrita = true; tit.Alinear = Alineacion::Centro;
    ph.Controles.push_back(tit);
    auto& det = d.Sec(Detail);
    det.Height = 250;
    for (int i = 0; i < rs.FieldCount(); ++i) {
        const InfoCampo& info = rs.Info(i);
        // The title is "lbl" plus the bare column name, while Lista::Armar puts "lbl" before the
        // control name: "lblKilos" here, "lblfldKilos" there.
        Control e = etiqueta(QStringLiteral("lbl") + info.Name, i * ancho, 1050, ancho, 250, info.Name);
        e.Negrita = true;
        ph.Controles.push_back(e);
        Control c;
        c.Tipo = TipoControl::Campo;
        c.Nombre = QStringLiteral("fld") + info.Name;
        c.DataField = info.Name;
        c.Left = i * ancho; c.Width = ancho; c.Height = 250;
        // Only numbers with decimals get the amount format and right alignment; an integer column
        // keeps the defaults of Control, like a text.
        if (Ado::EsNumero(info.Type) && info.NumericScale > 0) {
            c.Formato = QStringLiteral("##,###,##0.00");
            c.Alinear = Alineacion::Derecha;
        } else if (Ado::EsFecha(info.Type)) {
            c.Formato = Formato::FechaCorta;
        }
        det.Controles.push_back(c);
    }
    // The page number has no data column, only the name Page, the same one Lista uses by default.
    // It goes at the right edge, below the address, which ends at 250.
    Control pg;
    pg.Tipo = TipoControl::Campo; pg.Nombre = QStringLiteral("Page");
    pg.Left = util - 1000; pg.Top = 300; pg.Width = 1000; pg.Alinear = Alineacion::Derecha;
    ph.Controles.push_back(pg);
    return d;
}

} // namespace Reportes

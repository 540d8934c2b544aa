#include "DisenoLista.h"
#include "MotorReporte.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include <QDate>
#include <algorithm>
#include <cmath>

namespace Reportes {

namespace {

// Medidas comunes de los listados (twips).
constexpr int SeparacionLista = 80;       // entre columnas y entre datos de una línea
constexpr int AltoDatoLista = 250;         // una línea de datos (8 puntos)
constexpr int AltoRenglonLista = 230;      // el renglón de detalle (7 puntos)
constexpr int AltoTitulosLista = 400;      // los títulos de las columnas (dos renglones de 7 puntos)
constexpr int AltoPieLista = 420;          // un pie de totales con su raya

constexpr int AireValor = 40;               // lo que sobra a un valor de la muestra más ancha

// El texto más ancho que puede mostrar un valor de ese formato: la fecha entera; vacío si el formato
// no es de fecha (un importe, un código o un texto llevan el ancho que les da su descripción).
QString MuestraValor(const QString& formato) {
    if (formato.contains(QLatin1Char('y'), Qt::CaseInsensitive) || formato.contains(QLatin1Char('d'), Qt::CaseInsensitive))
        return Formatear(QDate(2026, 12, 28), formato);
    return QString();
}

// El ancho de un valor: el dado, o el que pide la muestra más ancha de su formato con esa letra.
int AnchoValor(int ancho, const QString& formato, double tam, bool negrita) {
    const QString muestra = MuestraValor(formato);
    if (muestra.isEmpty()) return ancho;
    return std::max(ancho, int(std::ceil(AnchoTexto(muestra, tam, negrita))) + AireValor);
}

// Ancho del rótulo de un dato: lo que ocupa su texto en 8 puntos, con un margen.
int AnchoRotuloLista(const QString& rotulo) { return rotulo.isEmpty() ? 0 : 90 * int(rotulo.size()) + 60; }

Control ControlLista(TipoControl tipo, const QString& nombre, int x, int y, int ancho, int alto, double tam) {
    Control c;
    c.Tipo = tipo;
    c.Nombre = nombre;
    c.Left = x;
    c.Top = y;
    c.Width = ancho;
    c.Height = alto;
    c.Tamano = tam;
    return c;
}

Control EtiquetaLista(const QString& nombre, const QString& texto, int x, int y, int ancho, int alto, double tam) {
    Control c = ControlLista(TipoControl::Etiqueta, nombre, x, y, ancho, alto, tam);
    c.Caption = texto;
    return c;
}

Control RayaLista(const QString& nombre, int x, int y, int ancho) {
    Control c = ControlLista(TipoControl::Linea, nombre, x, y, ancho, 0, 8);
    c.X2 = x + ancho;
    c.Y2 = y;
    c.Grosor = 15;
    return c;
}

// Los datos de una línea, de izquierda a derecha desde x = 0; devuelve dónde terminó.
int LineaDeDatos(Seccion& s, const std::vector<DatoLista>& datos, int y, bool negrita, int util) {
    int x = 0;
    for (const DatoLista& d : datos) {
        if (d.nombre.isEmpty())
            throw ErrorErp::Negocio(QStringLiteral("El dato \"%1\" del listado no tiene nombre.").arg(d.rotulo));
        if (!d.visible) {
            Control c = ControlLista(TipoControl::Campo, d.nombre, 0, y, 300, AltoDatoLista, 8);
            c.DataField = d.campo;
            c.Visible = false;
            s.Controles.push_back(c);
            continue;
        }
        const int ar = AnchoRotuloLista(d.rotulo);
        if (ar > 0) {
            Control r = EtiquetaLista(QStringLiteral("lbl") + d.nombre, d.rotulo, x, y, ar, AltoDatoLista, 8);
            r.Alinear = Alineacion::Derecha;
            s.Controles.push_back(r);
            x += ar + SeparacionLista / 2;
        }
        // Sin formato, el valor lo da quien imprime como texto: casi siempre una fecha del pedido.
        const int ancho = AnchoValor(d.ancho, d.formato.isEmpty() ? Formato::FechaCorta : d.formato, 8, negrita);
        Control c = ControlLista(TipoControl::Campo, d.nombre, x, y, ancho, AltoDatoLista, 8);
        c.DataField = d.campo;
        c.Formato = d.formato;
        c.Negrita = negrita;
        s.Controles.push_back(c);
        x += ancho + SeparacionLista;
    }
    if (x - SeparacionLista > util)
        throw ErrorErp::Negocio(QStringLiteral("Los datos de una línea del listado no entran en el ancho del papel (%1 de %2).")
                                    .arg(x - SeparacionLista)
                                    .arg(util));
    return x;
}

QString NombreColumna(const ColumnaLista& c) {
    if (!c.nombre.isEmpty()) return c.nombre;
    if (c.campo.isEmpty() || c.campo.startsWith(QLatin1Char('=')))
        throw ErrorErp::Negocio(QStringLiteral("La columna \"%1\" del listado necesita un nombre.").arg(c.titulo));
    return QStringLiteral("fld") + c.campo;
}

// El pie de un grupo o del reporte: raya sobre las columnas con pie, el rótulo y los pies.
void PieLista(Seccion& s, const std::vector<ColumnaLista>& columnas, const std::vector<int>& xs, const QString& rotulo,
              const QString& sufijo, Suma suma, const QString& grupoSuma, const QString& nombreRotulo) {
    s.Height = AltoPieLista;
    int primero = -1, ultimo = -1;
    for (size_t i = 0; i < columnas.size(); ++i) {
        const ColumnaLista& c = columnas[i];
        if (c.pie == PieColumna::Nada) continue;
        if (primero < 0) primero = xs[i];
        ultimo = xs[i] + c.ancho;
        Control f = ControlLista(TipoControl::Campo, NombreColumna(c) + sufijo, xs[i], 140, c.ancho, AltoDatoLista, 7);
        f.Formato = c.formato;
        f.Alinear = c.alinear;
        f.Negrita = true;
        if (c.pie == PieColumna::Total) {
            f.DataField = c.campo;
            f.SumaTipo = suma;
            f.SumaGrupo = grupoSuma;
            f.SumaPor = c.por;
        }
        s.Controles.push_back(f);
    }
    if (primero >= 0) s.Controles.push_back(RayaLista(QStringLiteral("lin") + nombreRotulo, primero, 60, ultimo - primero));
    const int anchoRotulo = primero > 0 ? primero - SeparacionLista : 3000;
    // Los totales por clase llevan el nombre de la clase: bajo su columna si el listado la muestra,
    // si no, entre el rótulo y el primer total.
    QString clase;
    for (const ColumnaLista& c : columnas)
        if (c.pie == PieColumna::Total && !c.por.isEmpty()) clase = c.por;
    int anchoEtiqueta = std::max(anchoRotulo, 1200);
    Control k = ControlLista(TipoControl::Campo, QStringLiteral("fld") + clase + sufijo, 0, 140, 0, AltoDatoLista, 7);
    k.DataField = clase;
    k.Negrita = true;
    if (!clase.isEmpty()) {
        const int anchoTexto = int(std::ceil(AnchoTexto(rotulo, 8, true))) + AireValor;
        const auto col = std::find_if(columnas.begin(), columnas.end(),
                                      [&](const ColumnaLista& c) { return c.campo.compare(clase, Qt::CaseInsensitive) == 0; });
        const size_t i = size_t(col - columnas.begin());
        // Bajo su columna, salvo que la columna quede debajo del rótulo.
        if (col != columnas.end() && (xs[i] > primero || xs[i] >= anchoTexto + SeparacionLista)) {
            k.Left = xs[i];
            k.Width = col->ancho;
            k.Alinear = col->alinear;
        } else {
            k.Left = anchoTexto + SeparacionLista;
            k.Width = anchoRotulo - k.Left;
            if (k.Width < 1000)
                throw ErrorErp::Negocio(QStringLiteral("El total por clase del pie \"%1\" no tiene lugar para el nombre de la clase.").arg(rotulo));
        }
        if (k.Left < primero) anchoEtiqueta = std::min(anchoEtiqueta, k.Left - SeparacionLista);
    }
    s.Controles.push_back(EtiquetaLista(nombreRotulo, rotulo, 0, 140, anchoEtiqueta, AltoDatoLista, 8));
    s.Controles.back().Negrita = true;
    if (!clase.isEmpty()) s.Controles.push_back(k);
}

} // namespace

Diseno Lista::Armar() const {
    if (grupos.size() > 2) throw ErrorErp::Negocio(QStringLiteral("Un listado tiene a lo sumo dos grupos."));
    Diseno d;
    d.Nombre = titulo;
    if (apaisado) std::swap(d.Ancho, d.Alto);
    const int util = d.Ancho - d.MargenIzq - d.MargenDer;

    // Encabezado de página: la empresa, la hoja y la fecha a la derecha, el título, los datos del
    // pedido y los títulos de las columnas.
    Seccion& ph = d.Sec(PageHeader);
    ph.Controles.push_back(EtiquetaLista(QStringLiteral("lblEmpresa"), QString(), 0, 0, util / 2, 300, 12));
    ph.Controles.back().Negrita = true;
    ph.Controles.push_back(EtiquetaLista(QStringLiteral("LblDireccion"), QString(), 0, 320, util / 2 + 1500, AltoDatoLista, 8));
    ph.Controles.push_back(EtiquetaLista(QStringLiteral("LblCUIT"), QString(), 0, 580, 3000, AltoDatoLista, 8));
    ph.Controles.push_back(EtiquetaLista(QStringLiteral("lblIngBrutos"), QString(), 3200, 580, 3000, AltoDatoLista, 8));
    int yDerecha = 0;
    const auto aLaDerecha = [&](const QString& nombre, const QString& rotulo) {
        Control r = EtiquetaLista(QStringLiteral("lbl") + nombre, rotulo, util - 2100, yDerecha, 800, AltoDatoLista, 8);
        r.Alinear = Alineacion::Derecha;
        ph.Controles.push_back(r);
        Control c = ControlLista(TipoControl::Campo, nombre, util - 1250, yDerecha, 1250, AltoDatoLista, 8);
        ph.Controles.push_back(c);
        yDerecha += AltoDatoLista + 10;
    };
    if (fecha) aLaDerecha(QStringLiteral("fldfecha"), QStringLiteral("Fecha:"));
    if (hoja) aLaDerecha(campoHoja, QStringLiteral("Hoja:"));
    Control t = EtiquetaLista(QStringLiteral("lblTitulo"), titulo, 0, 880, util, 300, 12);
    t.Negrita = true;
    t.Alinear = Alineacion::Centro;
    ph.Controles.push_back(t);
    int y = 1200;
    if (!encabezado.empty()) {
        LineaDeDatos(ph, encabezado, y, true, util);
        y += AltoDatoLista + 30;
    }
    // Una fecha se ve entera: en el renglón (7 puntos) y, con pie, en negrita.
    std::vector<ColumnaLista> cols = columnas;
    for (ColumnaLista& c : cols) c.ancho = AnchoValor(c.ancho, c.formato, 7, c.pie != PieColumna::Nada);
    std::vector<int> xs;
    int x = 0;
    for (const ColumnaLista& c : cols) {
        xs.push_back(x);
        const QString nombre = NombreColumna(c);
        Control e = EtiquetaLista(QStringLiteral("lbl") + nombre, c.titulo, x, y, c.ancho, AltoTitulosLista, 7);
        e.Negrita = true;
        e.Alinear = c.alinear;
        ph.Controles.push_back(e);
        x += c.ancho + SeparacionLista;
    }
    if (x - SeparacionLista > util)
        throw ErrorErp::Negocio(QStringLiteral("Las columnas del listado \"%1\" no entran en el ancho del papel (%2 de %3).")
                                    .arg(titulo)
                                    .arg(x - SeparacionLista)
                                    .arg(util));
    y += AltoTitulosLista;
    ph.Controles.push_back(RayaLista(QStringLiteral("linTitulos"), 0, y, util));
    ph.Height = y + 20;

    // Grupos: encabezado con su línea de datos, pie con los pies de las columnas.
    for (size_t g = 0; g < grupos.size(); ++g) {
        const GrupoLista& gr = grupos[g];
        Seccion& h = d.Sec(g == 0 ? GroupHeader1 : GroupHeader2);
        h.GroupBy = gr.agrupar;
        h.Height = gr.encabezado.empty() ? 60 : AltoDatoLista + 110;
        if (!gr.encabezado.empty()) LineaDeDatos(h, gr.encabezado, 60, true, util);
        if (!gr.rotuloTotales.isEmpty()) {
            const QString n = QString::number(g + 1);
            PieLista(d.Sec(g == 0 ? GroupFooter1 : GroupFooter2), cols, xs, gr.rotuloTotales, QStringLiteral("_G") + n,
                     Suma::Grupo, QStringLiteral("GroupHeader") + n, QStringLiteral("lblTotalesG") + n);
        }
    }

    // El renglón.
    Seccion& det = d.Sec(Detail);
    det.Height = AltoRenglonLista;
    for (size_t i = 0; i < cols.size(); ++i) {
        const ColumnaLista& c = cols[i];
        Control f = ControlLista(TipoControl::Campo, NombreColumna(c), xs[i], 0, c.ancho, AltoRenglonLista, 7);
        f.DataField = c.campo;
        f.Formato = c.formato;
        f.Alinear = c.alinear;
        det.Controles.push_back(f);
    }

    if (!rotuloTotal.isEmpty())
        PieLista(d.Sec(ReportFooter), cols, xs, rotuloTotal, QStringLiteral("_R"), Suma::Reporte, QString(),
                 QStringLiteral("lblTotales"));
    return d;
}

QByteArray Lista::Xml() const {
    QByteArray xml = Armar().AXml();
    if (descripcion.isEmpty()) return xml;
    // El comentario va después de la declaración XML; "--" no puede ir dentro de un comentario.
    QString texto = descripcion;
    texto.replace(QStringLiteral("--"), QStringLiteral("- -"));
    const qsizetype fin = xml.indexOf("?>");
    const QByteArray comentario = "\n<!-- " + texto.toUtf8() + " -->";
    return fin < 0 ? comentario + xml : xml.insert(fin + 2, comentario);
}

} // namespace Reportes

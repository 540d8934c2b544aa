/*
 * Lays out a banded report, walking the recordset once and turning the sections of a design into
 * pages of positioned elements. Ejecutar opens groups, adds up sums, prints the detail and closes
 * groups whose key changes on the next row. Body sections pass through Evento, which binds
 * controls and calls the handler, and then Imprimir, which finds room and emits them. The row
 * being processed is pos_, counted from 1, and helpers that move the cursor return it there. The
 * design's controls are working storage: a binding overwrites the previous one, so Emitir must
 * copy it to the page first.
 */
#include "MotorReporte.h"
#include "ExpresionReporte.h"
#include "basCodigoBarras.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include <QRegularExpression>
#include <algorithm>

namespace Reportes {

namespace {

bool EsPatronNumerico(const QString& f) {
    for (QChar c : f)
        if (c == QLatin1Char('#') || c == QLatin1Char('0')) return true;
    return false;
}

bool EsNumeroVariant(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
        return true;
    default:
        return v.metaType() == QMetaType::fromType<Importe>();
    }
}

QString AgruparMiles(const QString& digitos) {
    QString r;
    const int n = int(digitos.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: "1234567"
        // gets one before position 1 (six left) and one before position 4 (three left), giving
        // "1,234,567".
        if (i > 0 && (n - i) % 3 == 0) r += QLatin1Char(',');
        r += digitos[i];
    }
    return r;
}

// The pattern runs from the first to the last of the characters # 0 , . and the text around it is
// kept as prefix and suffix. With "$ #,##0.00", 1234.5 has two fixed decimals, at least one
// integer digit and thousands grouping, so it prints "$ 1,234.50".
QString FormatoNumero(Importe x, const QString& f) {
    int ini = -1, fin = -1;
    for (int i = 0; i < f.size(); ++i) {
        const QChar c = f[i];
        if (c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char(',') || c == QLatin1Char('.')) {
            if (ini < 0) ini = i;
            fin = i;
        }
    }
    const QString prefijo = f.left(ini);
    QString sufijo = f.mid(fin + 1);
    const QString patron = f.mid(ini, fin - ini + 1);
    // A percent sign in the suffix scales the value before rounding: 0.21 with "0%" prints "21%".
    if (sufijo.contains(QLatin1Char('%'))) x = x * Importe(100);
    const int punto = int(patron.indexOf(QLatin1Char('.')));
    const QString ent = punto < 0 ? patron : patron.left(punto);
    const QString dec = punto < 0 ? QString() : patron.mid(punto + 1);
    const int decFijos = int(dec.count(QLatin1Char('0')));
    // Zeros are decimals that must appear and # marks optional ones; together they are capped at
    // four.
    const int decMax = std::min(4, int(dec.count(QLatin1Char('0')) + dec.count(QLatin1Char('#'))));
    const int minEnteros = int(ent.count(QLatin1Char('0')));
    const bool miles = ent.contains(QLatin1Char(','));
    const Importe r = x.Redondear(decMax);
    // The sign is taken after rounding, so -0.001 with "0.00" prints "0.00" and not "-0.00". It
    // goes in front of the prefix, as in "-$ 5.00".
    const bool negativo = r < Importe();
    QString t = r.Abs().Texto(decMax);
    QString pe = decMax > 0 ? t.section(QLatin1Char('.'), 0, 0) : t;
    QString pd = decMax > 0 ? t.section(QLatin1Char('.'), 1, 1) : QString();
    while (pd.size() > decFijos && pd.endsWith(QLatin1Char('0'))) pd.chop(1);
    // A pattern with no 0 in its integer part drops a lone zero: 0.5 with "#.00" prints ".50".
    if (pe == QLatin1String("0") && minEnteros == 0) pe.clear();
    while (pe.size() < minEnteros) pe.prepend(QLatin1Char('0'));
    if (miles) pe = AgruparMiles(pe);
    QString out = pe;
    // The point is written only when decimals remain or the pattern demands them, so 5 with "0.##"
    // loses both optional zeros and prints "5", not "5.".
    if (!pd.isEmpty() || (punto >= 0 && decFijos > 0)) out += QLatin1Char('.') + pd;
    return (negativo ? QStringLiteral("-") : QString()) + prefijo + out + sufijo;
}

QString FormatoFecha(const QDateTime& dt, QString f) {
    // In Qt formats M is the month and m the minutes. A pattern without an hour cannot mean
    // minutes, so "dd/mm/yyyy" becomes "dd/MM/yyyy"; with an hour present the m's stay as written.
    if (!f.contains(QLatin1Char('h'), Qt::CaseInsensitive)) f.replace(QLatin1Char('m'), QLatin1Char('M'));
    return dt.toString(f);
}

} // namespace

// Chooses the rendering by the type of the value first and the pattern second. Null and invalid
// values give an empty text whatever the pattern.
QString Formatear(const QVariant& v, const QString& f) {
    if (!v.isValid() || v.isNull()) return QString();
    const int t = v.typeId();
    if (t == QMetaType::QDate || t == QMetaType::QDateTime) {
        const QDateTime dt = t == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
        if (f.isEmpty())
            return dt.time() == QTime(0, 0) ? dt.toString(Formato::FechaCorta)
                                            : dt.toString(Formato::FechaHoraLarga);
        // A numeric pattern makes no sense for a date, so the pattern is dropped and the short
        // date is used.
        if (EsPatronNumerico(f) && !f.contains(QLatin1Char('d'), Qt::CaseInsensitive)) return dt.toString(Formato::FechaCorta);
        return FormatoFecha(dt, f);
    }
    // With a pattern, true counts as -1 and false as 0.
    if (t == QMetaType::Bool) return f.isEmpty() ? (v.toBool() ? QStringLiteral("Verdadero") : QStringLiteral("Falso"))
                                                 : FormatoNumero(Importe(v.toBool() ? -1 : 0), f);
    if (EsNumeroVariant(v)) {
        if (f.isEmpty() || !EsPatronNumerico(f)) {
            if (t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::UInt || t == QMetaType::Short)
                return QString::number(v.toLongLong());
            // Four decimals are written and the spare ones trimmed: "12.5000" ends as "12.5". The
            // loop also requires a point to be present, so "100.0000" stops at "100" instead of
            // losing its integer zeros.
            QString s = Importe::Desde(v).Texto(4);
            while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.')))) s.chop(1);
            return s;
        }
        return FormatoNumero(Importe::Desde(v), f);
    }
    const QString s = v.toString();
    // Text from the data can still take a pattern: "1,234.5" with "0.00" loses its comma and
    // prints "1234.50". With a non-numeric pattern an ISO date is tried instead, and text that
    // converts to neither is returned unchanged.
    if (!f.isEmpty() && EsPatronNumerico(f)) {
        bool ok = false;
        const Importe x = Importe::DesdeTexto(QString(s).remove(QLatin1Char(',')).trimmed(), &ok);
        if (ok && !s.trimmed().isEmpty()) return FormatoNumero(x, f);
    } else if (!f.isEmpty()) {
        const QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
        if (dt.isValid()) return FormatoFecha(dt, f);
    }
    return s;
}

Importe NumeroDeTexto(const QString& texto) { return Formato::NumeroInicial(QString(texto).remove(QLatin1Char(','))); }

MotorReporte::MotorReporte(Diseno& diseno, Recordset datos, EventosMotor* eventos)
    : d_(diseno), rs_(std::move(datos)), ev_(eventos) {}

// Rows run from 1 to n_. Anything above n_ leaves the cursor past the last row, at Eof, and
// anything below 1 goes to the first row. Without a recordset or without rows it does nothing.
void MotorReporte::Posicionar(qint64 fila) {
    if (rs_.IsNothing() || n_ == 0) return;
    if (fila > n_) {
        rs_.MoveLast();
        rs_.MoveNext();
    } else {
        rs_.SetAbsolutePosition(std::max<qint64>(1, fila));
    }
}

bool MotorReporte::GrupoDefinido(int g) const {
    const Seccion& h = d_.Sec(g == 1 ? GroupHeader1 : GroupHeader2);
    const Seccion& f = d_.Sec(g == 1 ? GroupFooter1 : GroupFooter2);
    // A group counts as defined if it has a key column or if either of its bands has height or
    // controls. One without a key column has a constant key, so it does not close on a change of
    // its own value.
    return !h.GroupBy.isEmpty() || h.Height > 0 || !h.Controles.empty() || f.Height > 0 || !f.Controles.empty();
}

QVariant MotorReporte::Clave(int g) const {
    const QString& campo = d_.Sec(g == 1 ? GroupHeader1 : GroupHeader2).GroupBy;
    if (campo.isEmpty() || rs_.IsNothing() || rs_.Eof() || rs_.Bof() || rs_.Indice(campo) < 0) return QVariant();
    const QVariant v = rs_.Valor(campo);
    // A null key gets a marker of its own, so consecutive null rows form one group and remain
    // distinct from the invalid value returned when there is no key column or no current row.
    if (v.isNull()) return QStringLiteral("\x01nulo");
    return v;
}

// Tells which group resets a sum. An explicit SumaGrupo wins, and any name other than the two
// bands of group 1 means group 2. Otherwise the control's own band decides, and a control outside
// the group bands follows the innermost defined group.
IndiceSeccion MotorReporte::GrupoDeSuma(IndiceSeccion s, const Control& c) const {
    if (!c.SumaGrupo.isEmpty()) {
        if (c.SumaGrupo.compare(QLatin1String("GroupHeader1"), Qt::CaseInsensitive) == 0 ||
            c.SumaGrupo.compare(QLatin1String("GroupFooter1"), Qt::CaseInsensitive) == 0) return GroupHeader1;
        return GroupHeader2;
    }
    if (s == GroupHeader1 || s == GroupFooter1) return GroupHeader1;
    if (s == GroupHeader2 || s == GroupFooter2) return GroupHeader2;
    return GrupoDefinido(2) ? GroupHeader2 : GroupHeader1;
}

// Shared key of sumas_ and porClase_. The section name is part of it, so controls with the same
// name in two sections keep separate totals.
QString MotorReporte::ClaveSuma(const Seccion& s, const Control& c) const {
    return s.Nombre.toUpper() + QLatin1Char('/') + c.Nombre.toUpper();
}

namespace {

// La clase de la fila para una suma por clase: el texto de la columna (vacío si no está o es nula).
QString ClaseDeFila(Recordset& rs, const QString& columna) {
    QVariant v;
    if (!ValorLigado(rs, columna, v) || v.isNull()) return QString();
    return Formatear(v).trimmed();
}

bool SumaPorClase(const Control& c) { return c.SumaTipo != Suma::Ninguna && !c.SumaPor.isEmpty(); }

// Un campo del pie ligado a una columna (sin sumar): en el renglón de una clase nombra la clase.
bool NombraClase(const Control& c) {
    return c.SumaTipo == Suma::Ninguna && !c.DataField.isEmpty() && (c.Tipo == TipoControl::Campo || c.Tipo == TipoControl::Etiqueta);
}

bool HaySumaPorClase(const Seccion& s) { return std::any_of(s.Controles.begin(), s.Controles.end(), SumaPorClase); }

} // namespace

// Adds the row under the cursor to the sums of all sections: page sums when pagina is true, the
// other kinds when it is false. Ejecutar calls it once each way per row, and the caller must have
// placed the cursor on pos_.
void MotorReporte::Acumular(bool pagina) {
    for (auto& s : d_.Secciones)
        for (auto& c : s.Controles) {
            QVariant v;
            if (c.SumaTipo == Suma::Ninguna || (c.SumaTipo == Suma::Pagina) != pagina || c.DataField.isEmpty() ||
                !ValorLigado(rs_, c.DataField, v))
                continue;
            const QString clave = ClaveSuma(s, c);
            sumas_[clave] += Importe::Desde(v);
            if (c.SumaPor.isEmpty()) continue;
            auto& clases = porClase_[clave];
            const QString clase = ClaseDeFila(rs_, c.SumaPor);
            auto it = std::find_if(clases.begin(), clases.end(), [&](const SumaDeClase& x) { return x.clase == clase; });
            // A class is stored in order of first appearance with the row where it began;
            // MostrarClase later goes back to that row to fill in the fields that name the class.
            if (it == clases.end()) clases.push_back({clase, Importe::Desde(v), pos_});
            else it->suma += Importe::Desde(v);
        }
}

// Merges the classes of the section's per-class sums without repeats, so a class seen by only one
// of the controls still gets its line.
std::vector<std::pair<QString, qint64>> MotorReporte::Clases(const Seccion& s) const {
    std::vector<std::pair<QString, qint64>> r;
    for (const auto& c : s.Controles) {
        if (!SumaPorClase(c)) continue;
        const auto it = porClase_.find(ClaveSuma(s, c));
        if (it == porClase_.end()) continue;
        for (const SumaDeClase& x : it->second)
            if (std::none_of(r.begin(), r.end(), [&](const auto& p) { return p.first == x.clase; })) r.emplace_back(x.clase, x.fila);
    }
    return r;
}

void MotorReporte::MostrarClase(IndiceSeccion si, const QString& clase, qint64 fila) {
    Seccion& s = d_.Sec(si);
    for (auto& c : s.Controles) {
        if (!SumaPorClase(c)) continue;
        // Stays at zero when this control added nothing for the class, which happens if its column
        // could not be bound on those rows.
        Importe total;
        const auto it = porClase_.find(ClaveSuma(s, c));
        if (it != porClase_.end())
            for (const SumaDeClase& x : it->second)
                if (x.clase == clase) total = x.suma;
        c.Text = Formatear(QVariant::fromValue(total), c.Formato);
    }
    // Los campos ligados del pie, con la primera fila de la clase.
    Posicionar(fila);
    for (auto& c : s.Controles) {
        QVariant v;
        if (!NombraClase(c) || !ValorLigado(rs_, c.DataField, v)) continue;
        if (c.Tipo == TipoControl::Campo) c.Text = Formatear(v, c.Formato);
        else c.Caption = Formatear(v, c.Formato);
    }
    // Filling the fields moved the cursor to the first row of the class; the main loop and the key
    // comparison rely on it being at pos_.
    Posicionar(pos_);
}

void MotorReporte::Ligar(IndiceSeccion si, qint64 fila) {
    Seccion& s = d_.Sec(si);
    // Without a valid row the sums are still filled in, but controls bound to a column keep the
    // text they already had. This is the case of an empty report or of row 0.
    const bool hayFila = !rs_.IsNothing() && fila >= 1 && fila <= n_;
    if (hayFila) Posicionar(fila);
    for (auto& c : s.Controles) {
        if (c.SumaTipo != Suma::Ninguna) {
            // Una suma por clase muestra la de la primera clase (Imprimir pone las demás).
            Importe total;
            // A key missing from the map, such as a sum just reset, shows as zero.
            if (c.SumaPor.isEmpty()) {
                auto it = sumas_.find(ClaveSuma(s, c));
                if (it != sumas_.end()) total = it->second;
            } else {
                auto it = porClase_.find(ClaveSuma(s, c));
                if (it != porClase_.end() && !it->second.empty()) total = it->second.front().suma;
            }
            c.Text = Formatear(QVariant::fromValue(total), c.Formato);
            continue;
        }
        // La columna del control, o su expresión ("=IIf(...)").
        QVariant v;
        if (c.DataField.isEmpty() || !hayFila || !ValorLigado(rs_, c.DataField, v)) continue;
        if (EsTabla(v) && c.Tipo == TipoControl::Grafico) {
            // getChartDataFromRecordset: la primera columna rotula, la segunda (o la única) mide.
            const QVariantList cols = v.toList();
            // With a single column, that column supplies both the labels and the values.
            const QVariantList rotulos = cols.value(0).toList(), valores = cols.value(cols.size() > 1 ? 1 : 0).toList();
            c.Grafico.clear();
            for (qsizetype i = 0; i < rotulos.size(); ++i)
                c.Grafico.push_back({Formatear(rotulos[i]), Importe::Desde(valores.value(i))});
            continue;
        }
        // Outside a chart a table value is flattened to text before it is formatted like any
        // other.
        if (EsTabla(v)) v = TextoTabla(v);
        switch (c.Tipo) {
        case TipoControl::Campo: c.Text = Formatear(v, c.Formato); break;
        case TipoControl::Etiqueta: c.Caption = Formatear(v, c.Formato); break;
        case TipoControl::CodigoBarras: c.Caption = Formatear(v, c.Formato); break;
        // A null leaves the box as it was, including the state left by an earlier row.
        case TipoControl::Casilla: if (!v.isNull()) c.Value = v.toBool() ? 1 : 0; break;
        case TipoControl::Imagen:
            if (v.typeId() == QMetaType::QByteArray) c.Picture = QImage::fromData(v.toByteArray());
            break;
        default: break;
        }
    }
}

// Binds the section and then calls the handler, with separate rows for each. When a group closes
// after row 5, the fields of its footer come from row 5 while the handler finds the cursor on row
// 6. It runs for hidden sections too, and Visible is tested afterwards, so a change the handler
// makes to it takes effect.
void MotorReporte::Evento(IndiceSeccion s, qint64 filaCursor, qint64 filaCampos) {
    Ligar(s, filaCampos);
    Posicionar(filaCursor);
    if (ev_) ev_->Formatear(s);
    Posicionar(pos_);
}

// Copies the visible controls of a section to the last page, with y as the section's top edge. It
// neither checks for room nor advances y_; that is up to the caller.
void MotorReporte::Emitir(Seccion& sec, int y) {
    auto& pg = doc_.paginas.back();
    const int x0 = d_.MargenIzq;
    for (auto& c : sec.Controles) {
        if (!c.Visible) continue;
        const QRect r(x0 + c.Left, y + c.Top, c.Width, c.Height);
        Elemento e;
        e.rect = r;
        e.fuente = c.Fuente;
        e.tamano = c.Tamano;
        e.negrita = c.Negrita;
        e.cursiva = c.Cursiva;
        e.alineacion = c.Alinear == Alineacion::Derecha ? 1 : c.Alinear == Alineacion::Centro ? 2 : 0;
        e.control = c.Nombre;
        e.rotulo = c.Tipo == TipoControl::Etiqueta;
        switch (c.Tipo) {
        case TipoControl::Etiqueta:
        case TipoControl::Campo:
            e.tipo = Elemento::Texto;
            e.texto = c.Mostrado();
            if (!e.texto.isEmpty()) pg.elementos.push_back(e);
            break;
        case TipoControl::Casilla: {
            const int lado = std::min(c.Height, 200);
            Elemento caja = e;
            caja.tipo = Elemento::Caja;
            caja.grosor = 10;
            // The box is centred vertically: a control 300 high gets a side of 200, placed 50
            // below its top.
            caja.rect = QRect(r.left(), r.top() + (r.height() - lado) / 2, lado, lado);
            pg.elementos.push_back(caja);
            if (c.Value) {
                Elemento x = e;
                x.tipo = Elemento::Texto;
                x.rect = caja.rect;
                x.texto = QStringLiteral("X");
                x.alineacion = 2;
                pg.elementos.push_back(x);
            }
            if (!c.Caption.isEmpty()) {
                e.tipo = Elemento::Texto;
                e.rect = QRect(r.left() + lado + 60, r.top(), std::max(0, r.width() - lado - 60), r.height());
                e.texto = c.Caption;
                pg.elementos.push_back(e);
            }
            break;
        }
        case TipoControl::Imagen:
            if (!c.Picture.isNull()) {
                e.tipo = Elemento::Imagen;
                e.imagen = c.Picture;
                pg.elementos.push_back(e);
            }
            break;
        case TipoControl::CodigoBarras: {
            const QImage img = basCodigoBarras::Imagen(c.Simbologia, c.Caption);
            if (!img.isNull()) {
                e.tipo = Elemento::Imagen;
                e.imagen = img;
                e.rect = QRect(r.left(), r.top(), r.width(), r.height() * 3 / 4);
                pg.elementos.push_back(e);
            }
            if (!c.Caption.isEmpty()) {
                Elemento t = e;
                t.tipo = Elemento::Texto;
                t.imagen = QImage();
                // The text takes the remainder by subtraction, so integer division leaves no gap:
                // a height of 301 splits into 225 for the bars and 76 for the text.
                t.rect = QRect(r.left(), r.top() + r.height() * 3 / 4, r.width(), r.height() - r.height() * 3 / 4);
                t.texto = c.Caption;
                t.alineacion = 2;
                pg.elementos.push_back(t);
            }
            break;
        }
        case TipoControl::Linea:
            e.tipo = Elemento::Linea;
            e.grosor = c.Grosor;
            // The rectangle carries the two end points of the line, not a position and a size.
            e.rect = QRect(QPoint(x0 + c.Left, y + c.Top), QPoint(x0 + c.X2, y + c.Y2));
            pg.elementos.push_back(e);
            break;
        case TipoControl::Caja:
            e.tipo = Elemento::Caja;
            e.grosor = c.Grosor;
            pg.elementos.push_back(e);
            break;
        case TipoControl::SubReporte: {
            DocumentoPaginas sub;
            if (ev_ && ev_->Subreporte(c, sub)) {
                for (const auto& p : sub.paginas)
                    for (Elemento se : p.elementos) {
                        // The elements of the subreport are relative to its own page; shifting
                        // them by the control's corner places them on this one.
                        se.rect.translate(r.left(), r.top());
                        pg.elementos.push_back(std::move(se));
                    }
            }
            break;
        }
        case TipoControl::Grafico: {
            Importe maximo;
            for (const auto& f : c.Grafico) maximo = std::max(maximo, f.valor.Abs());
            const int n = int(c.Grafico.size());
            // Leaving here also avoids a division by zero in the row height when there are no bars
            // and no legend.
            if (n == 0) break;
            // La leyenda ocupa un renglón al pie: la muestra de la barra y el rótulo de la columna.
            const int filas = c.LeyendaGrafico ? n + 1 : n;
            const int alto = std::max(1, r.height() / filas);
            const int etiqueta = r.width() / 3;
            if (c.LeyendaGrafico) {
                const int y = r.top() + n * alto;
                Elemento muestra = e;
                muestra.tipo = Elemento::Caja;
                muestra.grosor = 10;
                muestra.rect = QRect(r.left() + etiqueta, y + alto / 4, std::max(1, alto / 2), std::max(1, alto / 2));
                pg.elementos.push_back(muestra);
                Elemento rotulo = e;
                rotulo.tipo = Elemento::Texto;
                rotulo.rect = QRect(muestra.rect.right() + 60, y, r.width() / 3, alto);
                rotulo.texto = c.ColumnaGrafico;
                pg.elementos.push_back(rotulo);
            }
            for (int i = 0; i < n; ++i) {
                const auto& f = c.Grafico[size_t(i)];
                Elemento t = e;
                t.tipo = Elemento::Texto;
                t.rect = QRect(r.left(), r.top() + i * alto, etiqueta, alto);
                t.texto = f.etiqueta;
                pg.elementos.push_back(t);
                // Bars are scaled to the largest absolute value, so a negative one is drawn with
                // its magnitude; if all are zero the proportion is 0 instead of a division by
                // zero.
                const double prop = maximo.EsCero() ? 0.0 : f.valor.Abs().ToDouble() / maximo.ToDouble();
                Elemento b = e;
                b.tipo = Elemento::Caja;
                b.grosor = 10;
                // The label takes a third of the width and the longest bar 70% of the rest. At a
                // width of 3000 that is 1000 for the label and 1400 for the largest value, so half
                // that value draws 700. A zero still gets a bar one unit wide.
                b.rect = QRect(r.left() + etiqueta, r.top() + i * alto + alto / 6,
                               std::max(1, int((r.width() - etiqueta) * 0.7 * prop)), alto * 2 / 3);
                pg.elementos.push_back(b);
                Elemento v = t;
                v.rect = QRect(b.rect.right() + 60, r.top() + i * alto, r.width() / 4, alto);
                v.texto = f.valor.Formato();
                pg.elementos.push_back(v);
            }
            break;
        }
        }
    }
}

// Opens a page and prints what belongs at its top: the report header on the first page, the page
// header, then the headers of open groups that repeat. It uses Emitir directly, since going
// through Imprimir could ask for another page while this one is being built.
void MotorReporte::NuevaPagina() {
    ++pagina_;
    doc_.paginas.emplace_back();
    paginaAbierta_ = true;
    y_ = d_.MargenSup;
    for (auto& s : d_.Secciones)
        for (auto& c : s.Controles)
            if (c.SumaTipo == Suma::Pagina) {
                // Page sums restart here, after TerminarPagina has already bound the previous
                // page's footer with them.
                sumas_.erase(ClaveSuma(s, c));
                porClase_.erase(ClaveSuma(s, c));
            }
    if (pagina_ == 1) {
        // No row has been accumulated yet, so sums placed in the report header show zero.
        Evento(ReportHeader, pos_, pos_);
        Seccion& rh = d_.Sec(ReportHeader);
        if (rh.Visible && rh.Height > 0) {
            Emitir(rh, y_);
            y_ += rh.Height;
        }
    }
    // La página que abre un pie (de grupo o del reporte) sigue con el grupo que ese pie cierra: su
    // encabezado ve la última fila impresa, no la siguiente (que es de otro grupo).
    const qint64 fila = enPie_ && pos_ > 1 ? pos_ - 1 : pos_;
    Seccion& ph = d_.Sec(PageHeader);
    if (!sinCortes_) Evento(PageHeader, fila, fila);
    if (!sinCortes_ && ph.Visible && ph.Height > 0) {
        Emitir(ph, y_);
        y_ += ph.Height;
    }
    // Encabezados de grupo que se repiten mientras el grupo sigue en la página nueva: cada uno con
    // la primera fila de su grupo, como cuando el grupo abrió (nunca con la del grupo siguiente).
    repitiendo_ = true;
    for (int g = 1; g <= 2; ++g) {
        const IndiceSeccion hs = g == 1 ? GroupHeader1 : GroupHeader2;
        Seccion& h = d_.Sec(hs);
        // The group whose header is being printed is skipped: that header caused the break and
        // Imprimir will emit it on this page, so repeating it would print it twice.
        if (!abierto_[g] || !h.Repetir || encabezando_ == g) continue;
        Evento(hs, inicio_[g], inicio_[g]);
        if (h.Visible && h.Height > 0) {
            Emitir(h, y_);
            y_ += h.Height;
        }
    }
    repitiendo_ = false;
    // Marks where the body starts. Ubicar compares y_ with it to tell whether the page already
    // holds any body section.
    cuerpo_ = y_;
}

// Binds the footer to row pos_ - 1, the last one printed on the page. If the detail of row 31 does
// not fit, the footer of the closing page shows row 30. The flag makes a second call harmless.
void MotorReporte::TerminarPagina() {
    if (!paginaAbierta_) return;
    paginaAbierta_ = false;
    if (sinCortes_) return;   // un subreporte no lleva encabezado ni pie de página
    Evento(PageFooter, pos_, pos_ - 1);
    Seccion& pf = d_.Sec(PageFooter);
    // The footer is anchored to the bottom margin, regardless of how far down the body reached.
    if (pf.Visible && pf.Height > 0) Emitir(pf, d_.Alto - d_.MargenInf - pf.Height);
}

int MotorReporte::AltoImpreso(const Seccion& s) {
    // A subreport may have grown beyond the band: with a Height of 300 and a subreport at Top 200
    // and 500 high, the section takes 700.
    int alto = s.Height;
    for (const auto& c : s.Controles)
        if (c.Tipo == TipoControl::SubReporte && c.Visible && c.Reporte) alto = std::max(alto, c.Top + c.Height);
    return alto;
}

void MotorReporte::Ubicar(int alto, bool antes) {
    if (sinCortes_) return;
    // Room for the page footer is reserved even when it is hidden. With a height of 16000, a
    // margin of 1000 and a footer of 500 the limit is 14500, so a section 400 high at 14200 moves
    // to the next page.
    const int limite = d_.Alto - d_.MargenInf - std::max(0, d_.Sec(PageFooter).Height);
    // A pending break is always taken; the other two need something already printed in the body.
    // Without that condition a section taller than the page would ask for a new page in vain;
    // instead it is printed at the top and overruns.
    if (saltoPendiente_ || (antes && y_ > cuerpo_) || (y_ + alto > limite && y_ > cuerpo_)) {
        saltoPendiente_ = false;
        TerminarPagina();
        NuevaPagina();
    }
}

void MotorReporte::Imprimir(IndiceSeccion si) {
    Seccion& s = d_.Sec(si);
    // A section skipped here takes no space, and its page breaks are ignored as well.
    if (!s.Visible || s.Height <= 0) return;
    const int alto = AltoImpreso(s);
    // Las sumas por clase: con más de una clase, la sección entera con la primera y un renglón por
    // cada otra (con una sola, la sección como siempre).
    const bool pie = si == GroupFooter1 || si == GroupFooter2 || si == ReportFooter;
    const auto clases = pie && HaySumaPorClase(s) ? Clases(s) : std::vector<std::pair<QString, qint64>>();
    // Replaces what Evento bound: the sums and naming fields now belong to the first class, not to
    // the last row of the group.
    if (clases.size() > 1) MostrarClase(si, clases.front().first, clases.front().second);
    Ubicar(alto, s.NewPage & 1);
    Emitir(s, y_);
    y_ += alto;
    if (clases.size() > 1) {
        // Finds the strip occupied by the controls that repeat. With one sum at Top 40 and 240
        // high the strip runs from 40 to 280, and each extra line is 240 high.
        int arriba = s.Height, abajo = 0;
        for (const auto& c : s.Controles)
            if (SumaPorClase(c) || NombraClase(c)) {
                arriba = std::min(arriba, c.Top);
                abajo = std::max(abajo, c.Top + c.Height);
            }
        const int altoRenglon = std::max(1, abajo - arriba);
        Seccion renglon;
        renglon.Nombre = s.Nombre;
        for (size_t k = 1; k < clases.size(); ++k) {
            MostrarClase(si, clases[k].first, clases[k].second);
            // The controls are copied again for each class because MostrarClase has just changed
            // their texts in the design.
            renglon.Controles.clear();
            for (const auto& c : s.Controles)
                if (SumaPorClase(c) || NombraClase(c)) renglon.Controles.push_back(c);
            // Each extra line finds its own room, so a long list of classes can continue on the
            // next page.
            Ubicar(altoRenglon, false);
            // Subtracting the top of the strip makes the line start exactly at y_, although its
            // controls keep their original Top.
            Emitir(renglon, y_ - arriba);
            y_ += altoRenglon;
        }
    }
    // Bit 1 of NewPage breaks before the section and bit 2 after it. The later break is only noted
    // and waits for the next printed section, so it leaves no blank page at the end.
    if (s.NewPage & 2) saltoPendiente_ = true;
}

// Runs the whole report. With sinCortes everything goes on a single page of unlimited length,
// without page header or footer, as a subreport needs. Without rows it still produces one page
// with the report header and footer.
DocumentoPaginas MotorReporte::Ejecutar(bool sinCortes) {
    sinCortes_ = sinCortes;
    doc_ = DocumentoPaginas();
    doc_.tamano = QSize(d_.Ancho, d_.Alto);
    n_ = rs_.IsNothing() ? 0 : rs_.RecordCount();
    pos_ = 1;
    pagina_ = 0;
    sumas_.clear();
    porClase_.clear();
    enPie_ = false;
    Posicionar(1);
    NuevaPagina();
    const bool g1 = GrupoDefinido(1), g2 = GrupoDefinido(2);
    while (pos_ <= n_) {
        Posicionar(pos_);
        // Encabezados de los grupos que abren con esta fila.
        for (int g = 1; g <= 2; ++g) {
            // Group 1 is tested first, so outer headers print above inner ones. Closing group 1
            // also closes group 2, so both open again on the following row.
            if (!(g == 1 ? g1 : g2) || abierto_[g]) continue;
            abierto_[g] = true;
            clave_[g] = Clave(g);
            inicio_[g] = pos_;
            const IndiceSeccion hs = g == 1 ? GroupHeader1 : GroupHeader2;
            for (auto& s : d_.Secciones)
                for (auto& c : s.Controles)
                    if (c.SumaTipo == Suma::Grupo && (GrupoDeSuma(IndiceSeccion(&s - d_.Secciones.data()), c) == hs ||
                                                      (g == 1 && GrupoDeSuma(IndiceSeccion(&s - d_.Secciones.data()), c) == GroupHeader2)))
                    {
                        // Group sums are cleared when the group opens, not when it closes, so they
                        // can still be read after the footer. Opening group 1 also clears those of
                        // group 2.
                        sumas_.erase(ClaveSuma(s, c));
                        porClase_.erase(ClaveSuma(s, c));
                    }
            encabezando_ = g;
            Evento(hs, pos_, pos_);
            Imprimir(hs);
            encabezando_ = 0;
        }
        Posicionar(pos_);
        // Runs before the detail is bound, so a running total shown in the detail already includes
        // its own row.
        Acumular(false);
        Evento(Detail, pos_, pos_);
        Imprimir(Detail);
        // Las sumas de página cuentan la fila en la hoja donde quedó impresa.
        Posicionar(pos_);
        Acumular(true);
        // Moves on before looking at the footers, since a group closes by comparing its stored key
        // with that of the next row.
        ++pos_;
        Posicionar(pos_);
        // Pies de los grupos que cierran antes de la fila siguiente (el más interno primero).
        bool cierra1 = g1 && (pos_ > n_ || Clave(1) != clave_[1]);
        // Group 2 closes whenever group 1 does, even with the same key: going from A/X to B/X must
        // not carry the subtotal of X into B.
        bool cierra2 = g2 && (cierra1 || pos_ > n_ || Clave(2) != clave_[2]);
        enPie_ = true;
        if (cierra2) {
            Evento(GroupFooter2, pos_, pos_ - 1);
            Imprimir(GroupFooter2);
            // Cleared only after printing, so if the footer opens a page, the header of the group
            // it closes can still repeat there. By the time the footer of group 1 prints, group 2
            // no longer repeats.
            abierto_[2] = false;
        }
        if (cierra1) {
            Evento(GroupFooter1, pos_, pos_ - 1);
            Imprimir(GroupFooter1);
            abierto_[1] = false;
        }
        enPie_ = false;
    }
    enPie_ = true;
    // The cursor is past the end for the handler, while the fields show the last row.
    Evento(ReportFooter, n_ + 1, n_);
    Imprimir(ReportFooter);
    enPie_ = false;
    TerminarPagina();
    Posicionar(n_ + 1);
    // Moving hands over the pages without copying them; the next run starts by giving doc_ a fresh
    // document.
    return std::move(doc_);
}

} // namespace Reportes

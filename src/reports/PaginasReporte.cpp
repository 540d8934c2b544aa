#include "PaginasReporte.h"
#include "core/base/AjusteTextos.h"
#include "core/base/ErrorErp.h"
#include <QDataStream>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>

namespace Reportes {

namespace {
constexpr quint32 kMagia = 0x45525044;   // "ERPD"
constexpr quint32 kVersion = 1;
}

std::vector<std::vector<const Elemento*>> Pagina::Lineas() const {
    std::vector<const Elemento*> textos;
    for (const auto& e : elementos)
        if (e.tipo == Elemento::Texto && !e.texto.trimmed().isEmpty()) textos.push_back(&e);
    std::stable_sort(textos.begin(), textos.end(), [](const Elemento* a, const Elemento* b) {
        return a->rect.top() != b->rect.top() ? a->rect.top() < b->rect.top() : a->rect.left() < b->rect.left();
    });
    // Un renglón junta los textos cuya parte de arriba cae dentro de la mitad de alto del primero.
    std::vector<std::vector<const Elemento*>> lineas;
    for (const Elemento* e : textos) {
        if (!lineas.empty()) {
            const Elemento* primero = lineas.back().front();
            if (e->rect.top() - primero->rect.top() < std::max(1, primero->rect.height() / 2)) {
                lineas.back().push_back(e);
                continue;
            }
        }
        lineas.push_back({e});
    }
    for (auto& l : lineas)
        std::stable_sort(l.begin(), l.end(), [](const Elemento* a, const Elemento* b) {
            return a->rect.left() < b->rect.left();
        });
    return lineas;
}

namespace {

/// La letra de un texto, en twips (un punto = 20 twips).
QFont Letra(const Elemento& e) {
    QFont f(e.fuente.isEmpty() ? QStringLiteral("DejaVu Sans") : e.fuente);
    f.setPixelSize(std::max(1, qRound(e.tamano * 20)));
    f.setBold(e.negrita);
    f.setItalic(e.cursiva);
    return f;
}

/// Un texto cuyo rectángulo tiene lugar para dos renglones o más sigue en el renglón siguiente
/// cuando no entra a lo ancho (el recibí conforme con el total en letras).
bool VariosRenglones(const Elemento& e) { return e.rect.height() >= qRound(e.tamano * 20 * 2.3); }

int Banderas(const Elemento& e) {
    int al = Qt::AlignVCenter | (VariosRenglones(e) ? Qt::TextWordWrap : Qt::TextSingleLine);
    return al | (e.alineacion == 1 ? Qt::AlignRight : e.alineacion == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
}

/// ¿Entra el texto de un renglón en su lugar?
bool EntraEnRenglon(const Elemento& e, const QFontMetricsF& m) {
    return m.horizontalAdvance(QString(e.texto).replace(QLatin1Char('\n'), QLatin1Char(' '))) <= e.rect.width() + 0.5;
}

/// ¿Un dato de texto libre que se corta con "…" al final de su campo? El de un campo de descripción
/// (de AjusteTextos::LetrasDescripcion letras o más) no es un desajuste; en uno más angosto, sí.
bool SeCorta(const Elemento& e) { return !e.rotulo && !VariosRenglones(e) && AjusteTextos::TextoLibre(e.texto); }

/// Lo que se dibuja de un texto: un dato de texto libre que no entra en su renglón, cortado con "…".
QString Dibujado(const Elemento& e, const QFontMetricsF& m) {
    if (!SeCorta(e) || EntraEnRenglon(e, m)) return e.texto;
    return m.elidedText(QString(e.texto).replace(QLatin1Char('\n'), QLatin1Char(' ')), Qt::ElideRight, e.rect.width());
}

/// ¿Un texto de un renglón que se dibuja entero aunque no entre (una cifra, una fecha, un rótulo)?
bool SeDibujaEntero(const Elemento& e) { return !VariosRenglones(e) && !SeCorta(e); }

} // namespace

Trazo TrazoTexto(const Elemento& e) {
    Trazo t{e.tamano, false};
    if (!SeDibujaEntero(e)) return t;
    QFont f = Letra(e);
    if (EntraEnRenglon(e, QFontMetricsF(f))) return t;
    // Más chico hasta entrar en su lugar, de a un twip de letra, sin bajar de la letra legible (ni
    // agrandar la del diseño si ya es menor).
    const int minimo = std::min(f.pixelSize(), qRound(TamanoLegible * 20));
    for (int px = f.pixelSize() - 1; px >= minimo; --px) {
        f.setPixelSize(px);
        t.tamano = px / 20.0;
        if (EntraEnRenglon(e, QFontMetricsF(f))) return t;
    }
    t.desborda = true;
    return t;
}

double AnchoTexto(const QString& texto, double tamano, bool negrita, const QString& fuente) {
    Elemento e;
    e.fuente = fuente;
    e.tamano = tamano;
    e.negrita = negrita;
    return QFontMetricsF(Letra(e)).horizontalAdvance(texto);
}

void DocumentoPaginas::Pintar(QPainter& p, int pagina) const {
    if (pagina < 0 || pagina >= Cantidad()) return;
    p.save();
    p.fillRect(QRect(QPoint(0, 0), tamano), Qt::white);
    if (!fondo.isNull()) p.drawImage(QRect(QPoint(0, 0), tamano), fondo);
    for (const auto& e : paginas[size_t(pagina)].elementos) {
        switch (e.tipo) {
        case Elemento::Texto: {
            // Un texto que no entra en su lugar se achica y, si ni así entra, sale de su lugar del lado
            // opuesto a su alineación: nunca pierde una cifra.
            const Trazo t = TrazoTexto(e);
            QFont f = Letra(e);
            if (t.tamano != e.tamano) f.setPixelSize(std::max(1, qRound(t.tamano * 20)));
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(e.rect, Banderas(e) | (t.desborda ? int(Qt::TextDontClip) : 0), Dibujado(e, QFontMetricsF(f)));
            break;
        }
        case Elemento::Linea:
            p.setPen(QPen(Qt::black, std::max(1, e.grosor)));
            p.drawLine(e.rect.topLeft(), e.rect.bottomRight() + QPoint(1, 1));
            break;
        case Elemento::Caja:
            p.setPen(QPen(Qt::black, std::max(1, e.grosor)));
            p.setBrush(Qt::NoBrush);
            p.drawRect(e.rect);
            break;
        case Elemento::Imagen:
            if (!e.imagen.isNull()) p.drawImage(e.rect, e.imagen);
            break;
        }
    }
    p.restore();
}

QImage DocumentoPaginas::Imagen(int pagina, int dpi, QImage::Format formato) const {
    const double esc = dpi / 1440.0;
    QImage img(qRound(tamano.width() * esc), qRound(tamano.height() * esc), formato);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(esc, esc);
    Pintar(p, pagina);
    p.end();
    return img;
}

QString DocumentoPaginas::TextoPagina(int pagina, const QString& separador) const {
    if (pagina < 0 || pagina >= Cantidad()) return QString();
    QStringList out;
    for (const auto& l : paginas[size_t(pagina)].Lineas()) {
        QStringList t;
        for (const Elemento* e : l) t << e->texto;
        out << t.join(separador);
    }
    return out.join(QLatin1Char('\n'));
}

QStringList DocumentoPaginas::Desajustes() const {
    QStringList l;
    for (int i = 0; i < Cantidad(); ++i)
        for (const auto& e : paginas[size_t(i)].elementos) {
            if (e.tipo != Elemento::Texto || e.texto.trimmed().isEmpty()) continue;
            const QFontMetricsF m(Letra(e));
            bool cabe;
            if (VariosRenglones(e)) {
                const QRectF ocupa = m.boundingRect(QRectF(e.rect), Banderas(e), e.texto);
                cabe = ocupa.width() <= e.rect.width() + 0.5 && ocupa.height() <= e.rect.height() + 0.5;
            } else {
                cabe = EntraEnRenglon(e, m) || (SeCorta(e) && e.rect.width() >= AjusteTextos::LetrasDescripcion * m.averageCharWidth());
            }
            if (!cabe)
                l << QStringLiteral("página %1, %2: %3").arg(i + 1).arg(e.control.isEmpty() ? QStringLiteral("-") : e.control, e.texto);
        }
    return l;
}

void DocumentoPaginas::Guardar(const QString& ruta) const {
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        throw ErrorErp(75, QStringLiteral("No se pudo grabar %1").arg(ruta), QStringLiteral("DocumentoPaginas.Guardar"));
    QDataStream s(&f);
    s.setVersion(QDataStream::Qt_6_0);
    s << kMagia << kVersion << tamano << fondo << quint32(paginas.size());
    for (const auto& pg : paginas) {
        s << quint32(pg.elementos.size());
        for (const auto& e : pg.elementos)
            s << qint32(e.tipo) << e.rect << e.texto << e.fuente << e.tamano << e.negrita << e.cursiva
              << qint32(e.alineacion) << qint32(e.grosor) << e.imagen;
    }
    if (!f.commit())
        throw ErrorErp(75, QStringLiteral("No se pudo grabar %1").arg(ruta), QStringLiteral("DocumentoPaginas.Guardar"));
}

DocumentoPaginas DocumentoPaginas::Abrir(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        throw ErrorErp(53, QStringLiteral("No se encontró el archivo %1").arg(ruta), QStringLiteral("DocumentoPaginas.Abrir"));
    QDataStream s(&f);
    s.setVersion(QDataStream::Qt_6_0);
    quint32 magia = 0, version = 0, n = 0;
    DocumentoPaginas d;
    s >> magia >> version;
    if (magia != kMagia || version != kVersion)
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("El archivo %1 no es un documento de reporte").arg(ruta),
                       QStringLiteral("DocumentoPaginas.Abrir"));
    s >> d.tamano >> d.fondo >> n;
    for (quint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
        Pagina pg;
        quint32 m = 0;
        s >> m;
        for (quint32 j = 0; j < m && s.status() == QDataStream::Ok; ++j) {
            Elemento e;
            qint32 tipo = 0, al = 0, gr = 0;
            s >> tipo >> e.rect >> e.texto >> e.fuente >> e.tamano >> e.negrita >> e.cursiva >> al >> gr >> e.imagen;
            e.tipo = Elemento::Tipo(tipo);
            e.alineacion = al;
            e.grosor = gr;
            pg.elementos.push_back(std::move(e));
        }
        d.paginas.push_back(std::move(pg));
    }
    if (s.status() != QDataStream::Ok)
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("El archivo %1 está dañado").arg(ruta),
                       QStringLiteral("DocumentoPaginas.Abrir"));
    return d;
}

} // namespace Reportes

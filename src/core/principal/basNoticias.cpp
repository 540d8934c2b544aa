#include "core/principal/basNoticias.h"
#include "core/sesion/basGeneral.h"
#include "core/base/basWeb.h"
#include "platform/XmlSeguro.h"

namespace basNoticias {

namespace {

constexpr int SegundosBajada = 15;

const Fuente* Buscar(const QString& fuente) {
    const QString n = fuente.trimmed().toUpper();
    if (n.isEmpty()) return nullptr;
    for (const Fuente& f : Fuentes())
        if (n == QLatin1String(f.nombre)) return &f;
    return nullptr;
}

// Lo que admite un documento de una fuente: UTF-8 o UTF-16, y también las de un byte que declaran
// todavía muchas fuentes (US-ASCII, ISO-8859-1, ISO-8859-15, windows-1252); la declaración de tipo
// de documento de RSS 0.91 (<!DOCTYPE rss PUBLIC "-//Netscape Communications//DTD RSS 0.91//EN" "…">),
// que no declara nada, pero ningún DTD con declaraciones; de pocos niveles y atributos.
const XmlSeguro::Reglas ReglasNoticias{64, 64, true, QStringLiteral("las fuentes de noticias"), QStringLiteral("ninguna fuente de noticias"),
                                       QStringLiteral("una fuente de noticias"), true};

// Texto del primer "title" y del primer "description" de cada "item", en orden del documento.
// Un documento mal formado deja lo que se alcanzó a leer; uno que las reglas rechazan (XmlSeguro: una
// codificación que no es de las de una fuente, un DTD que declara algo, elementos
// anidados de más o con demasiados atributos), nada.
struct Item {
    QString titulo, descripcion;
};
std::vector<Item> LeerItems(const QByteArray& documento) {
    std::vector<Item> items;
    XmlSeguro::Lector x(documento, ReglasNoticias);
    int profundidadItem = 0;   // > 0 dentro de un item
    bool conTitulo = false, conDescripcion = false;
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::StartElement) {
            const auto nombre = x.qualifiedName();
            if (profundidadItem == 0) {
                if (nombre == QLatin1String("item")) {
                    items.push_back({});
                    profundidadItem = 1;
                    conTitulo = conDescripcion = false;
                }
                continue;
            }
            if (nombre == QLatin1String("title") && !conTitulo) {
                conTitulo = true;
                items.back().titulo = x.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (nombre == QLatin1String("description") && !conDescripcion) {
                conDescripcion = true;
                items.back().descripcion = x.readElementText(QXmlStreamReader::IncludeChildElements);
            } else {
                ++profundidadItem;
            }
        } else if (t == QXmlStreamReader::EndElement && profundidadItem > 0) {
            --profundidadItem;
        }
    }
    return items;
}

} // namespace

const std::vector<Fuente>& Fuentes() {
    static const std::vector<Fuente> f{
        {"DIARIO REGIONAL", Regla::Titulo, 14},
        {"DIARIO NACIONAL", Regla::Titulo, 14},
        {"PORTAL DE NOTICIAS", Regla::Titulo, 14},
        {"DIARIO ECONOMICO", Regla::Titulo, 14},
        {"DIARIO LOCAL", Regla::Titulo, 14},
        {"DIARIO DEPORTIVO", Regla::Titulo, 14},
        {"HOROSCOPO", Regla::TituloDescripcion, 11},
        {"FUTBOL NACIONAL", Regla::Titulo, 14},
        {"SELECCION ARGENTINA", Regla::Titulo, 14},
        {"ESPECTACULOS", Regla::Titulo, 14},
        {"AGENCIA DE NOTICIAS", Regla::Titulo, 14},
        {"CLIMA", Regla::Descripcion, 0},
        {"DIARIO NACIONAL 2", Regla::Titulo, 14},
    };
    return f;
}

QString ClaveDireccion(const QString& fuente) {
    return QStringLiteral("Noticias_") + fuente.trimmed().toUpper().replace(' ', '_');
}

Titulares ArmarLineas(const QString& fuente, const QByteArray& documento) {
    Titulares r;
    const Fuente* f = Buscar(fuente);
    if (!f) return r;
    const std::vector<Item> items = LeerItems(documento);
    if (items.empty()) return r;
    for (const Item& i : items) {
        switch (f->regla) {
        case Regla::Titulo: r.lineas << i.titulo; break;
        case Regla::TituloDescripcion: r.lineas << i.titulo + QStringLiteral(": ") + i.descripcion; break;
        case Regla::Descripcion: r.lineas << i.descripcion; break;
        }
    }
    r.tamanoLetra = f->tamanoLetra;
    return r;
}

Titulares CargarNoticias(const QString& fuente) {
    try {
        const Fuente* f = Buscar(fuente);
        if (!f) return {};
        const QString url = basGeneral::OpcionInstalacion(ClaveDireccion(QString::fromLatin1(f->nombre))).trimmed();
        if (url.isEmpty()) return {};
        basWeb::Pedido p;
        p.url = url;
        p.segundos = SegundosBajada;
        p.maximoBytes = 4 * 1024 * 1024;
        const basWeb::Respuesta r = basWeb::Transferir(p);
        if (!r.Ok()) return {};
        return ArmarLineas(QString::fromLatin1(f->nombre), r.cuerpo);
    } catch (...) {
        // Los titulares son un adorno: una falla no se informa.
        return {};
    }
}

} // namespace basNoticias

/*
 * Builds SOAP request bodies with a streaming writer and turns responses into a tree of nodes
 * searched by local name. The electronic invoice requests pass through SobreFe, which adds the
 * credentials, and then SobreAfip, which adds the envelope; the login request goes straight to
 * SobreAfip. Incoming bytes go through Leer, which gives a finished tree or a null pointer, and
 * Falla, Avisos and LeerIngreso work on its nodes. Nothing is kept between calls, and the raw node
 * pointers handed out live only as long as the tree they point into.
 */
#include "invoicing/basAfipSoap.h"
#include "platform/XmlSeguro.h"
#include <QXmlStreamWriter>
#include <functional>

namespace basAfipSoap {
namespace {

const QString EspacioSobreAfip = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

/// Arma el sobre con el prefijo `prefijo` para `espacio` y llama a `cuerpo` dentro de <Body>.
QByteArray SobreAfip(const QString& espacio, const QString& prefijo, const std::function<void(QXmlStreamWriter&)>& cuerpo) {
    QByteArray salida;
    QXmlStreamWriter w(&salida);
    w.setAutoFormatting(false);
    w.writeStartDocument();
    // Both namespaces are declared while no element is open, so the writer attaches them to
    // Envelope and the elements below use these prefixes instead of generated ones.
    w.writeNamespace(EspacioSobreAfip, QStringLiteral("soapenv"));
    w.writeNamespace(espacio, prefijo);
    w.writeStartElement(EspacioSobreAfip, QStringLiteral("Envelope"));
    w.writeEmptyElement(EspacioSobreAfip, QStringLiteral("Header"));
    w.writeStartElement(EspacioSobreAfip, QStringLiteral("Body"));
    // cuerpo must close every element it opens: the closes that follow act on whatever is open at
    // that moment, so one too many or too few would misplace the end of Body.
    cuerpo(w);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return salida;
}

// Auth goes first and then whatever resto writes, both inside the operation element. The lambda
// captures by reference, which holds because SobreAfip runs it before returning.
QByteArray SobreFe(const QString& operacion, const Credencial& c, const std::function<void(QXmlStreamWriter&)>& resto) {
    const QString ns = QString::fromLatin1(EspacioFe);
    return SobreAfip(ns, QStringLiteral("ar"), [&](QXmlStreamWriter& w) {
        w.writeStartElement(ns, operacion);
        w.writeStartElement(ns, QStringLiteral("Auth"));
        w.writeTextElement(ns, QStringLiteral("Token"), c.token);
        w.writeTextElement(ns, QStringLiteral("Sign"), c.sign);
        w.writeTextElement(ns, QStringLiteral("Cuit"), c.cuit);
        w.writeEndElement();
        // Calling an empty std::function throws, and PedidoPuntosVenta passes one because it sends
        // nothing besides Auth.
        if (resto) resto(w);
        w.writeEndElement();
    });
}

// An invalid date gives an empty string, which is why optional dates are tested with isValid
// before being written.
QString FechaAfip(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }

/// El árbol debajo de `raiz`, sin recursión. El lector (XmlSeguro, ReglasAfip) no da más de 64
/// niveles: las respuestas de los servicios llegan a unos diez, y así ni las búsquedas ni la
/// destrucción del árbol (recursivas por niveles) pasan de ese número de llamadas.
void LeerNodos(QXmlStreamReader& x, Nodo& raiz) {
    // Stack of open elements with the nameless root at the bottom. The raw pointers stay good
    // because each node is owned by its parent's hijos, and a growing list moves the shared
    // pointers, not the nodes.
    QList<Nodo*> abiertos{&raiz};
    while (!x.atEnd()) {
        const QXmlStreamReader::TokenType t = x.readNext();
        if (t == QXmlStreamReader::StartElement) {
            auto h = std::make_shared<Nodo>();
            h->nombre = x.name().toString();
            abiertos.last()->hijos.append(h);
            abiertos.append(h.get());
        } else if (t == QXmlStreamReader::Characters) {
            // Text can arrive in several pieces, so it is appended. It goes to the innermost open
            // element: with "x", a child holding "y", and then "z", the parent ends with "xz" and
            // the child with "y".
            abiertos.last()->texto += x.text();
        } else if (t == QXmlStreamReader::EndElement) {
            if (abiertos.size() > 1) abiertos.removeLast();
        }
    }
}

} // namespace

QByteArray PedidoPuntosVenta(const Credencial& c) { return SobreFe(QStringLiteral("FEParamGetPtosVenta"), c, {}); }

QByteArray PedidoUltimoAutorizado(const Credencial& c, int puntoDeVenta, int tipo) {
    const QString ns = QString::fromLatin1(EspacioFe);
    return SobreFe(QStringLiteral("FECompUltimoAutorizado"), c, [&](QXmlStreamWriter& w) {
        w.writeTextElement(ns, QStringLiteral("PtoVta"), QString::number(puntoDeVenta));
        w.writeTextElement(ns, QStringLiteral("CbteTipo"), QString::number(tipo));
    });
}

// The type comes before the point of sale here, the reverse of PedidoUltimoAutorizado; both are
// int, so swapped arguments would still compile.
QByteArray PedidoConsultar(const Credencial& c, int tipo, int puntoDeVenta, qint64 numero) {
    const QString ns = QString::fromLatin1(EspacioFe);
    return SobreFe(QStringLiteral("FECompConsultar"), c, [&](QXmlStreamWriter& w) {
        w.writeStartElement(ns, QStringLiteral("FeCompConsReq"));
        w.writeTextElement(ns, QStringLiteral("CbteTipo"), QString::number(tipo));
        w.writeTextElement(ns, QStringLiteral("CbteNro"), QString::number(numero));
        w.writeTextElement(ns, QStringLiteral("PtoVta"), QString::number(puntoDeVenta));
        w.writeEndElement();
    });
}

// Carries a single voucher, so CantReg is 1 and CbteDesde equals CbteHasta. Amounts arrive as text
// and are written unchanged; no sum is checked here, so the caller answers for totals that agree
// with their details.
QByteArray PedidoSolicitar(const Credencial& c, const Solicitud& s) {
    const QString ns = QString::fromLatin1(EspacioFe);
    return SobreFe(QStringLiteral("FECAESolicitar"), c, [&](QXmlStreamWriter& w) {
        auto texto = [&](const char* n, const QString& v) { w.writeTextElement(ns, QString::fromLatin1(n), v); };
        auto numero = [&](const char* n, qint64 v) { texto(n, QString::number(v)); };
        w.writeStartElement(ns, QStringLiteral("FeCAEReq"));
        w.writeStartElement(ns, QStringLiteral("FeCabReq"));
        numero("CantReg", 1);
        numero("PtoVta", s.puntoDeVenta);
        numero("CbteTipo", s.tipo);
        w.writeEndElement();
        w.writeStartElement(ns, QStringLiteral("FeDetReq"));
        w.writeStartElement(ns, QStringLiteral("FECAEDetRequest"));
        numero("Concepto", s.concepto);
        numero("DocTipo", s.tipoDocumento);
        texto("DocNro", s.numeroDocumento);
        numero("CbteDesde", s.numero);
        numero("CbteHasta", s.numero);
        texto("CbteFch", FechaAfip(s.fecha));
        texto("ImpTotal", s.total);
        texto("ImpTotConc", s.noGravado);
        texto("ImpNeto", s.neto);
        texto("ImpOpEx", s.exento);
        texto("ImpTrib", s.tributos);
        texto("ImpIVA", s.iva);
        if (s.servicioDesde.isValid()) texto("FchServDesde", FechaAfip(s.servicioDesde));
        if (s.servicioHasta.isValid()) texto("FchServHasta", FechaAfip(s.servicioHasta));
        // The due date needs both the flag and a valid date; if either is missing the element is
        // left out.
        if (s.informaVencimiento && s.vencimientoPago.isValid()) texto("FchVtoPago", FechaAfip(s.vencimientoPago));
        texto("MonId", s.moneda);
        texto("MonCotiz", s.cotizacion);
        if (!s.mismaMonedaExtranjera.isEmpty()) texto("CanMisMonExt", s.mismaMonedaExtranjera);
        if (s.condicionIva > 0) numero("CondicionIVAReceptorId", s.condicionIva);
        // This group and the three after it are opened only when their list has entries, so an
        // empty list leaves no empty container in the request.
        if (!s.asociados.isEmpty()) {
            w.writeStartElement(ns, QStringLiteral("CbtesAsoc"));
            for (const Asociado& a : s.asociados) {
                w.writeStartElement(ns, QStringLiteral("CbteAsoc"));
                numero("Tipo", a.tipo);
                numero("PtoVta", a.puntoDeVenta);
                numero("Nro", a.numero);
                if (!a.cuit.isEmpty()) texto("Cuit", a.cuit);
                if (a.fecha.isValid()) texto("CbteFch", FechaAfip(a.fecha));
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        if (!s.tributosDetalle.isEmpty()) {
            w.writeStartElement(ns, QStringLiteral("Tributos"));
            for (const Tributo& t : s.tributosDetalle) {
                w.writeStartElement(ns, QStringLiteral("Tributo"));
                numero("Id", t.id);
                texto("Desc", t.descripcion);
                texto("BaseImp", t.base);
                texto("Alic", t.alicuota);
                texto("Importe", t.importe);
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        if (!s.alicuotas.isEmpty()) {
            w.writeStartElement(ns, QStringLiteral("Iva"));
            for (const AlicuotaIva& a : s.alicuotas) {
                w.writeStartElement(ns, QStringLiteral("AlicIva"));
                numero("Id", a.id);
                texto("BaseImp", a.base);
                texto("Importe", a.importe);
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        if (!s.opcionales.isEmpty()) {
            w.writeStartElement(ns, QStringLiteral("Opcionales"));
            for (const Opcional& o : s.opcionales) {
                w.writeStartElement(ns, QStringLiteral("Opcional"));
                texto("Id", o.id);
                texto("Valor", o.valor);
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        w.writeEndElement();   // FECAEDetRequest
        w.writeEndElement();   // FeDetReq
        w.writeEndElement();   // FeCAEReq
    });
}

QByteArray PedidoLoginCms(const QByteArray& cmsBase64) {
    const QString ns = QString::fromLatin1(EspacioWsaa);
    return SobreAfip(ns, QStringLiteral("wsaa"), [&](QXmlStreamWriter& w) {
        w.writeStartElement(ns, QStringLiteral("loginCms"));
        w.writeTextElement(ns, QStringLiteral("in0"), QString::fromLatin1(cmsBase64));
        w.writeEndElement();
    });
}

// Goes depth first in document order and does not test the node itself, so a match nested inside
// the first child wins over a direct child that comes later.
const Nodo* Nodo::Buscar(const QString& n) const {
    for (const auto& h : hijos) {
        if (h->nombre == n) return h.get();
        if (const Nodo* r = h->Buscar(n)) return r;
    }
    return nullptr;
}

// A missing child and an empty one give the same result; if the name repeats, the first one
// counts.
QString Nodo::Hijo(const QString& n) const {
    for (const auto& h : hijos)
        if (h->nombre == n) return h->texto.trimmed();
    return QString();
}

QList<const Nodo*> Nodo::Hijos(const QString& n) const {
    QList<const Nodo*> r;
    for (const auto& h : hijos)
        if (h->nombre == n) r << h.get();
    return r;
}

std::shared_ptr<Nodo> Leer(const QByteArray& xml, QString* motivo) {
    XmlSeguro::Lector x(xml, XmlSeguro::ReglasAfip);
    // Nameless holder above the document element: Buscar on the result can find the document
    // element itself, while Hijo and Hijos see nothing deeper than it.
    auto raiz = std::make_shared<Nodo>();
    LeerNodos(x, *raiz);
    QString por = x.Motivo();
    // The reader's own reason takes priority; this one covers input that gave no complaint and no
    // element either.
    if (por.isEmpty() && raiz->hijos.isEmpty()) por = QStringLiteral("no trae ningún elemento");
    if (motivo) *motivo = por;
    // Whatever was read before an error is dropped with raiz, so callers never get a partial tree.
    return por.isEmpty() ? raiz : nullptr;
}

// Both levels look at direct children, so nodo must be the immediate parent of the list. An entry
// without Code or Msg is still added, with that text empty.
QVector<Aviso> Avisos(const Nodo* nodo, const QString& lista, const QString& item) {
    QVector<Aviso> r;
    if (!nodo) return r;
    for (const Nodo* l : nodo->Hijos(lista))
        for (const Nodo* i : l->Hijos(item)) r.append({i->Hijo(QStringLiteral("Code")), i->Hijo(QStringLiteral("Msg"))});
    return r;
}

QString TextoAvisos(const QVector<Aviso>& avisos) {
    QStringList partes;
    for (const Aviso& a : avisos) partes << a.codigo + QStringLiteral(": ") + a.mensaje;
    return partes.join(QLatin1Char(';'));
}

// codigo and texto are written only when the result is true; otherwise they keep what the caller
// had in them.
bool Falla(const Nodo* raiz, QString* codigo, QString* texto) {
    const Nodo* f = raiz ? raiz->Buscar(QStringLiteral("Fault")) : nullptr;
    if (!f) return false;
    QString c = f->Hijo(QStringLiteral("faultcode"));
    // In "soapenv:Server" the last colon is at position 7, so mid(8) leaves "Server"; a code
    // without a colon stays whole.
    const qsizetype dos = c.lastIndexOf(QLatin1Char(':'));
    if (dos >= 0) c = c.mid(dos + 1);
    if (codigo) *codigo = c;
    if (texto) *texto = f->Hijo(QStringLiteral("faultstring"));
    return true;
}

QDate Fecha(const QString& aaaammdd) { return QDate::fromString(aaaammdd.trimmed(), QStringLiteral("yyyyMMdd")); }

// legible speaks only of the outer response. If the inner ticket is missing or unreadable, legible
// stays true and motivo empty while the ticket fields stay blank, so ConTicket has to be asked as
// well.
RespuestaIngreso LeerIngreso(const QByteArray& respuesta) {
    RespuestaIngreso r;
    const std::shared_ptr<Nodo> raiz = Leer(respuesta, &r.motivo);
    if (!raiz) return r;
    r.legible = true;
    if (Falla(raiz.get(), &r.codigo, &r.texto)) {
        r.falla = true;
        return r;
    }
    const Nodo* retorno = raiz->Buscar(QStringLiteral("loginCmsReturn"));
    // El ticket es otro documento XML, que viaja como texto: se lee con las mismas reglas.
    const std::shared_ptr<Nodo> ticket = Leer(retorno ? retorno->texto.toUtf8() : QByteArray());
    const auto texto = [&ticket](const char* n) {
        const Nodo* x = ticket ? ticket->Buscar(QLatin1String(n)) : nullptr;
        return x ? x->texto.trimmed() : QString();
    };
    r.token = texto("token");
    r.sign = texto("sign");
    const QString vence = texto("expirationTime");
    // The format with milliseconds is tried first and plain ISO second; if neither fits, vence
    // stays invalid and ConTicket gives false.
    r.vence = QDateTime::fromString(vence, Qt::ISODateWithMs);
    if (!r.vence.isValid()) r.vence = QDateTime::fromString(vence, Qt::ISODate);
    return r;
}

} // namespace basAfipSoap

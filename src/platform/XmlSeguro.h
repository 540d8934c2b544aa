#pragma once
// XmlSeguro: todo documento XML que viene de afuera (las partes de un libro .xlsx, las respuestas
// de los servicios de la AFIP, una fuente de noticias, un diseño de reporte) se lee por acá, con
// QXmlStreamReader, sin que lo que el documento declara decida lo que el lector ve.
//
// QXmlStreamReader, leyendo bytes, los decodifica en la codificación que el documento declara (en
// UTF-7, "<!" se escribe "<+ACE-") y expande las entidades que declara un DTD (unos kilobytes que
// se vuelven gigabytes). Acá el documento se pasa a UTF-8, la única codificación en que se le da al
// lector (fija, diga lo que diga su declaración), y sobre ese mismo texto se rechaza, antes de que el
// lector lo vea:
//   - un documento que no está escrito en UTF-8 o en UTF-16 (por su marca de orden de bytes o por
//     cómo empieza; y, donde el formato lo admite, en una de las de un byte declarada: US-ASCII,
//     ISO-8859-1, ISO-8859-15 o windows-1252, que se pasan a UTF-8 acá), cuya declaración dice otra
//     codificación, o con bytes que no son de la suya;
//   - una declaración de tipo de documento o de entidades (<!DOCTYPE, <!ENTITY, <!ATTLIST…): un "<!"
//     que no abre un comentario ni una sección CDATA, mirado como lo lee el XML (en un comentario, en
//     un texto CDATA o en el valor de un atributo no es una). Donde el formato lo admite (una fuente
//     de noticias RSS 0.91), antes del elemento raíz, una sola declaración de tipo de documento que
//     solo nombra la raíz y su identificador externo (<!DOCTYPE rss PUBLIC "-//…//EN" "http://…">):
//     sin subconjunto interno ("[…]") no declara nada, y el lector nunca trae el identificador;
//   - un elemento con más atributos de los que lleva uno del formato (el lector compara cada uno con
//     los anteriores: decenas de miles toman segundos);
//   - elementos anidados a más niveles de los que tiene el formato (el lector guarda cada elemento
//     abierto, y quien arma un árbol con él, también).
//
//   XmlSeguro::Lector x(respuesta, ReglasRespuestaAfip);
//   while (!x.atEnd()) x.readNext();
//   if (x.hasError()) error = "... no es una respuesta válida: " + x.Motivo();
//
// Quien lee un documento de a tramos (las partes de un libro, que se descomprimen de a poco) usa
// Texto y le da al lector lo que Texto devuelve.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QXmlStreamReader>
#include <memory>

namespace XmlSeguro {

/// Lo que admite un formato, y cómo se lo nombra en los motivos de un rechazo.
struct Reglas {
    int niveles = 64;       ///< elementos anidados, la raíz es el primero
    int atributos = 64;     ///< atributos de un elemento (con sus espacios de nombres)
    bool unByte = false;    ///< también US-ASCII, ISO-8859-1, ISO-8859-15 y windows-1252, si el documento las declara
    QString partes;         ///< quiénes se escriben en las codificaciones admitidas ("las partes de un libro")
    QString ninguno;        ///< quién nunca lleva una declaración de tipo de documento ("ningún libro")
    QString uno;            ///< de quién son los elementos y los niveles ("un libro")
    /// Una declaración de tipo de documento sin subconjunto interno (<!DOCTYPE rss PUBLIC "…" "…">)
    /// antes de la raíz se lee: no declara nada.
    bool tipoDocumento = false;
};

/// Las respuestas de los servicios de la AFIP (la factura electrónica, el ingreso y su ticket, el
/// estado del servicio): en UTF-8 (o UTF-16), sin DTD, de unos diez niveles y pocos atributos (los
/// espacios de nombres del sobre).
inline const Reglas ReglasAfip{64, 64, false, QStringLiteral("las respuestas de la AFIP"), QStringLiteral("ninguna respuesta de la AFIP"),
                               QStringLiteral("una respuesta de la AFIP")};

/// Lo más largo de la declaración XML del principio de un documento ("<?xml version="1.0"
/// encoding="UTF-8" standalone="yes"?>" ocupa 55 bytes).
constexpr int DeclaracionMaxima = 1024;

/// Un documento dado de a tramos, en orden, pasado al texto UTF-8 que lee el XML y revisado por las
/// reglas. La codificación se decide con el principio del documento (la marca de orden, cómo empieza
/// y su declaración), así los primeros tramos pueden no dar nada todavía. La marca de orden no se
/// da, y la declaración de un documento que no estaba en UTF-8 dice UTF-8, como el texto que se da.
class Texto {
public:
    explicit Texto(const Reglas& reglas);
    ~Texto();
    Texto(Texto&&) noexcept;
    Texto& operator=(Texto&&) noexcept;

    /// Los bytes siguientes del documento, tal como llegan (`fin`: no viene nada más). Devuelve el
    /// texto que ya se le puede dar al lector (puede ser vacío). Si el documento se rechaza, no da
    /// nada de ese tramo ni de los siguientes y Rechazado() lo dice.
    QByteArray Dar(QByteArrayView crudo, bool fin);
    bool Rechazado() const;
    /// Por qué se rechazó, dicho del documento: "declara la codificación \"UTF-7\", y las partes de
    /// un libro se escriben en UTF-8 o en UTF-16", "trae una declaración de tipo de documento
    /// (<!DOCTYPE …), que ningún libro lleva", "tiene en su byte 66 un carácter mal escrito en UTF-8".
    const QString& Motivo() const;

private:
    struct Estado;
    std::unique_ptr<Estado> e_;
};

/// El documento entero en el texto UTF-8 que lee el XML; nulo si las reglas lo rechazan, con el
/// motivo en `motivo`.
QByteArray Utf8(QByteArrayView documento, const Reglas& reglas, QString* motivo);

/// El lector de un documento entero que vino de afuera: QXmlStreamReader sobre su texto UTF-8
/// (Utf8), que se usa como cualquier otro (readNext, readElementText, attributes). Un documento que
/// las reglas rechazan no da ningún elemento: el lector empieza con el error (hasError, atEnd).
class Lector : public QXmlStreamReader {
public:
    Lector(QByteArrayView documento, const Reglas& reglas);
    /// ¿Lo rechazaron las reglas (antes de leer nada)?
    bool Rechazado() const { return rechazado_; }
    /// Por qué no se leyó: el motivo de las reglas, o "no es un XML completo y bien formado (línea
    /// 3: …)"; vacío si no hay error.
    QString Motivo() const;

private:
    bool rechazado_ = false;
};

} // namespace XmlSeguro

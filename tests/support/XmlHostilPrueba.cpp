/*
 * Builds four XML documents meant to strain a reader, and the rejection wording expected for each.
 * XmlHostiles puts each payload inside the caller's opening and closing text and tags it with a
 * Clase. MotivoHostil takes that same tag plus the reader's Reglas and returns the message, so a
 * test can compare both sides without repeating texts or limits.
 */
#include "XmlHostilPrueba.h"

QList<XmlHostilPrueba> XmlHostiles(const QByteArray& abre, const QByteArray& cierra) {
    using Clase = XmlHostilPrueba::Clase;
    QByteArray nombradas;
    nombradas.reserve(300'000);
    for (int i = 0; i < 100'000; ++i) nombradas += "&a;";
    // The DOCTYPE goes ahead of abre because XML only admits it before the root element.
    const QByteArray bomba = "<!DOCTYPE r [<!ENTITY a \"" + QByteArray(4000, 'x') + "\">]>" + abre + nombradas + cierra;
    QByteArray utf7 = bomba;
    // Every "!" is replaced, also those in abre and cierra, so no literal "<!" remains in the
    // bytes.
    utf7.replace("!", "+ACE-");
    QByteArray abiertos;
    abiertos.reserve(300'000);
    for (int i = 0; i < 100'000; ++i) abiertos += "<a>";
    QByteArray atributos = "<a";
    atributos.reserve(600'000);
    // Numbered names (a0, a1, ...) keep the attributes distinct, since a repeated name would
    // already make the XML malformed.
    for (int i = 0; i < 55'000; ++i) atributos += " a" + QByteArray::number(i) + "=\"\"";
    return {
        {"una bomba de entidades", Clase::Entidades, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + bomba},
        {"la bomba en UTF-7", Clase::Codificacion, "<?xml version=\"1.0\" encoding=\"UTF-7\"?>" + utf7},
        {"100.000 elementos abiertos", Clase::Niveles, abre + abiertos},
        {"un elemento con 55.000 atributos", Clase::Atributos, abre + atributos + "/>" + cierra},
    };
}

QString MotivoHostil(XmlHostilPrueba::Clase clase, const XmlSeguro::Reglas& r) {
    switch (clase) {
    case XmlHostilPrueba::Clase::Entidades:
        return r.tipoDocumento
                   ? QStringLiteral("trae declaraciones de tipo de documento o de entidades (<!DOCTYPE … [ … ]>, <!ENTITY …), que %1 lleva").arg(r.ninguno)
                   : QStringLiteral("trae una declaración de tipo de documento (<!DOCTYPE …), que %1 lleva").arg(r.ninguno);
    case XmlHostilPrueba::Clase::Codificacion:
        return QStringLiteral("declara la codificación \"UTF-7\", y %1 se escriben en %2")
            .arg(r.partes, r.unByte ? QStringLiteral("UTF-8, en UTF-16, en US-ASCII, en ISO-8859-1, en ISO-8859-15 o en windows-1252") : QStringLiteral("UTF-8 o en UTF-16"));
    case XmlHostilPrueba::Clase::Niveles:
        return QStringLiteral("anida sus elementos en más de %1 niveles, más de los que tiene %2").arg(r.niveles).arg(r.uno);
    case XmlHostilPrueba::Clase::Atributos:
        return QStringLiteral("tiene un elemento con más de %1 atributos, más de los que lleva uno de %2").arg(r.atributos).arg(r.uno);
    }
    return QString();
}

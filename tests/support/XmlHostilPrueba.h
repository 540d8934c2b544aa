#pragma once
// Documentos XML hostiles para los lectores de lo que viene de afuera (las respuestas de la AFIP,
// las noticias, los diseños de reporte, las partes de un libro), de unos cientos de kilobytes: lo
// que a un lector que confía en el documento le cuesta gigabytes o minutos.
//
//   for (const XmlHostilPrueba& h : XmlHostiles("<rss><channel><item><title>", "</title></item></channel></rss>"))
//       EXPECT_EQ(EnProcesoAcotado([&] { return Leer(h.documento); }), ...MotivoHostil(h.clase, reglas)...);
#include "platform/XmlSeguro.h"
#include <QByteArray>
#include <QList>
#include <QString>

struct XmlHostilPrueba {
    enum class Clase { Entidades, Codificacion, Niveles, Atributos };
    const char* nombre;
    Clase clase;
    QByteArray documento;
};

/// Los cuatro: una entidad de 4.000 caracteres de un DTD nombrada 100.000 veces (400 millones de
/// caracteres expandidos), el mismo documento declarado en UTF-7 (donde "<!" se escribe "<+ACE-"),
/// 100.000 elementos abiertos y un elemento con 55.000 atributos. `abre` y `cierra` rodean el lugar
/// donde cada uno pone lo suyo: el texto que el lector junta ("<rss><channel><item><title>").
QList<XmlHostilPrueba> XmlHostiles(const QByteArray& abre, const QByteArray& cierra);
/// El motivo con que XmlSeguro rechaza uno de esa clase con esas reglas.
QString MotivoHostil(XmlHostilPrueba::Clase clase, const XmlSeguro::Reglas& reglas);

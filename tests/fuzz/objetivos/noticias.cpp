// El documento de una fuente de noticias (RSS, hasta 4 MB) por cada regla de la marquesina.
#include "Objetivo.h"
#include "core/principal/basNoticias.h"

ERP_OBJETIVO(noticias) {
    const QByteArray documento = Fuzz::Bytes(datos, largo);
    for (const char* fuente : {"DIARIO REGIONAL", "HOROSCOPO", "CLIMA"}) {
        const basNoticias::Titulares t = basNoticias::ArmarLineas(QLatin1String(fuente), documento);
        if (t.lineas.isEmpty() && t.tamanoLetra != 0) Fuzz::Falla("noticias", QStringLiteral("sin líneas con tamaño de letra"));
    }
    return 0;
}

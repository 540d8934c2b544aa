// El lector de libros .xls sobre un archivo entero: la primera hoja y la segunda. Un libro que no se
// puede leer es ErrorXls; nada más puede salir, y lo leído no pasa del límite de celdas.
#include "Objetivo.h"
#include "platform/LibroXls.h"

ERP_OBJETIVO(libro_xls) {
    const QString ruta = Fuzz::Archivo(datos, largo, QStringLiteral("xls"));
    for (int hoja = 0; hoja < 2; ++hoja) {
        try {
            const QList<QVariantList> filas = LibroXls::LeerHoja(ruta, hoja);
            qint64 celdas = 0;
            for (const QVariantList& f : filas) celdas += f.size();
            if (celdas > LibroXls::CeldasMaximas)
                Fuzz::Falla("libro_xls", QStringLiteral("%1 celdas pasan del límite del lector").arg(celdas));
        } catch (const ErrorXls&) {
        }
    }
    return 0;
}

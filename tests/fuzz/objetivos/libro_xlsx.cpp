// El lector de libros .xlsx sobre un archivo entero (el directorio del zip, los tipos de contenido,
// las relaciones, el libro, la hoja, los textos compartidos y los estilos), con los límites que
// tiene en el programa. Un libro que no se puede leer es ErrorXls; nada más puede salir.
#include "Objetivo.h"
#include "platform/LibroXlsx.h"

ERP_OBJETIVO(libro_xlsx) {
    const QString ruta = Fuzz::Archivo(datos, largo, QStringLiteral("xlsx"));
    HojaLeida activa, formulas;
    try {
        activa = LibroXlsx::LeerHojaActiva(ruta, &formulas);
    } catch (const ErrorXls&) {
        return 0;
    }
    // Las fórmulas tienen las mismas filas y columnas que los valores.
    if (formulas.size() != activa.size()) Fuzz::Falla("libro_xlsx", QStringLiteral("las fórmulas no tienen las filas de los valores"));
    try {
        LibroXlsx::LeerPrimeraHoja(ruta);
    } catch (const ErrorXls&) {
    }
    return 0;
}

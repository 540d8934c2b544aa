/*
 * Supplies clsRegistro with the Secciones table's key, search and grid texts. The grid sorts by
 * Nombre, its third column, then by Seccionid.
 */
#include "clsSecciones.h"

clsSecciones::clsSecciones()
    : clsRegistro({QStringLiteral("clsSecciones"), QStringLiteral("Secciones"), QStringLiteral("Seccionid"),
                   QStringLiteral("Select Seccionid,Nombre,codigo from Secciones order by 2"), QStringLiteral("Secciones"),
                   QStringLiteral("Id#,Nombre,codigo"), QStringLiteral("Seccionid,Nombre,codigo"),
                   QStringLiteral("Select Seccionid,Codigo,Nombre from Secciones Order by 3, 1")}) {}

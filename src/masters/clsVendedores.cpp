/*
 * Supplies clsRegistro with the Vendedores table's key, search and grid texts. The grid sorts by
 * Nombre, its third column, and then by Vendedorid.
 */
#include "clsVendedores.h"

clsVendedores::clsVendedores()
    : clsRegistro({QStringLiteral("clsVendedores"), QStringLiteral("Vendedores"), QStringLiteral("Vendedorid"),
                   QStringLiteral("Select Vendedorid,Nombre,codigo from Vendedores order by 2"), QStringLiteral("Vendedores"),
                   QStringLiteral("Id#,Nombre,codigo"), QStringLiteral("Vendedorid,Nombre,codigo"),
                   QStringLiteral("Select Vendedorid,Codigo,Nombre from Vendedores Order by 3, 1")}) {}

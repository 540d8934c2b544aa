/*
 * Supplies clsRegistro with the texts of the Categorias table: key, search query with its titles
 * and fields, and grid query.
 */
#include "clsCategorias.h"

// The search's "order by 2" sorts on Nombre, its second column. The grid also sorts on
// CategoriaId, so categories with equal names keep a fixed order.
clsCategorias::clsCategorias()
    : clsRegistro({QStringLiteral("clsCategorias"), QStringLiteral("Categorias"), QStringLiteral("CategoriaId"),
                   QStringLiteral("Select CategoriaId,Nombre from Categorias order by 2"), QStringLiteral("Categorías"),
                   QStringLiteral("Id#,Categoria"), QStringLiteral("CategoriaId,Nombre"),
                   // Código, categoría, código y nombre de la cuenta; sin cuenta, las dos vacías.
                   QStringLiteral("SELECT Categorias.Codigo AS Codigo, Categorias.Nombre AS Categoria, "
                                  "PlanCuentas.Codigo AS Cuenta, PlanCuentas.Nombre AS Nombre FROM Categorias "
                                  "LEFT JOIN PlanCuentas ON Categorias.CuentaContableId = PlanCuentas.CuentaContableId "
                                  "ORDER BY Categorias.Nombre, Categorias.CategoriaId")}) {}

#pragma once
// Las tablas maestras del padrón como definiciones de mantenimiento (core/abm/Mantenimientos.h):
// categorías de los clientes, secciones o zonas y vendedores. Cada una es su tabla, su clave, su
// búsqueda, su grilla y sus controles; sus pantallas solo agregan lo que tienen de distinto
// (FrmCategorias: la búsqueda de la cuenta contable; FrmSecciones y frmVendedores: la lista de
// estados y los valores propuestos de una fila nueva).
#include "core/abm/DefinicionMantenimiento.h"

namespace Maestros {

const DefinicionMantenimiento& Categorias();
const DefinicionMantenimiento& Secciones();
const DefinicionMantenimiento& Vendedores();

} // namespace Maestros

#pragma once
// Las tablas maestras como definiciones de mantenimiento (core/abm/Mantenimientos.h): categorías
// de los clientes, secciones o zonas y vendedores del padrón; secciones, líneas y rubros de
// artículos; marcas y modelos del taller; códigos postales. Cada una es su tabla, su clave, su
// búsqueda, su grilla y, si tiene pantalla, sus controles; las pantallas solo agregan lo que
// tienen de distinto (FrmCategorias: la búsqueda de la cuenta contable; FrmSecciones: la lista de
// estados y los valores propuestos de una fila nueva, para secciones, vendedores y marcas;
// frmOrdModelos: la marca del modelo). La clasificación de artículos y los códigos postales no
// tienen pantalla: se leen y se buscan con sus clases.
#include "core/abm/DefinicionMantenimiento.h"
#include "core/base/Registro.h"

namespace Maestros {

const DefinicionMantenimiento& Categorias();
const DefinicionMantenimiento& Secciones();
const DefinicionMantenimiento& Vendedores();
const DefinicionMantenimiento& Seccion();
const DefinicionMantenimiento& LineaArt();
const DefinicionMantenimiento& RubroArt();
const DefinicionMantenimiento& OrdMarcas();
const DefinicionMantenimiento& OrdModelos();
const DefinicionMantenimiento& CodigosPostales();

/// Una ventana sin ítem de menú propio que gobierna el derecho del ítem `menu`: lo anota para la
/// apertura por nombre (Registro::DerechosVentanas) y devuelve la fábrica `crear` con el mismo
/// control, para quien llama a la fábrica directamente (otra ventana que la abre). Sin el
/// derecho: el mensaje de la ventana principal y ninguna ventana.
Registro::FabricaVentana GobernadaPor(const QString& ventana, const QString& menu, Registro::FabricaVentana crear);

} // namespace Maestros

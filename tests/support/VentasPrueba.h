#pragma once
// Constructores de las ventas del módulo anterior para las pruebas y el proceso hijo: un comprobante
// cargado como lo carga una pantalla (renglones, montos calculados) y los programas que graban
// comprobantes a la vez o hasta que los matan.
//
//   clsVentas v;
//   cargarVenta(v, cliente, true, {{gasoil, 10, 100}});   // 10 x 100 con IVA 21 %
//   v.grabar(1, 2, false);
#include "core/base/Importe.h"
#include <QStringList>
#include <vector>

class clsVentas;

/// Un renglón: artículo, cantidad, precio, IVA y descuento.
struct RenglonModuloVentasPrueba {
    qint64 articulo;
    Importe cantidad, precio;
    Importe iva = Importe(21);
    Importe dto = Importe();
};

/// Un comprobante nuevo del punto de venta 5 con sus renglones y sus montos calculados.
void cargarVenta(clsVentas& v, qint64 clienteId, bool ctacte, const std::vector<RenglonModuloVentasPrueba>& renglones);

/// erp_prueba_hijo ventas <cadena> numerar <veces> <cliente> <articulo>
///     graba <veces> notas de débito "A" (numeradas del contador de la letra);
/// erp_prueba_hijo ventas <cadena> corte <cliente> <articulo>
///     graba notas de débito "A" con un renglón de texto sin parar: "ok <VentaId>" por cada una grabada.
int HijoVentas(const QStringList& argumentos);

/// erp_prueba_hijo rendicionVentas <cadena> <carpeta de datos> <dd/MM/yyyy>
///     importa la rendición de ese día (con InstVentasCombustible) de la carpeta de la prueba;
///     escribe "ok inicio" antes y "ok fin" después.
int HijoRendicionVentas(const QStringList& argumentos);

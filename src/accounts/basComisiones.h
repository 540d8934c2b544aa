#pragma once
// basComisiones: lo que comparten las comisiones de vendedores, cobradores y promotores (los miembros
// de comisiones de clsCtaCte): los redondeos con las mitades al par sobre Importe, los valores fijos de
// la instalación (vendedor, proveedor, artículo, zonas, secciones de asiento, cuentas, la base central),
// la clase de un comprobante por el comienzo del nombre de su tipo, los recordsets armados en memoria
// y la vista previa con sus encabezados.
//
//   const Importe base = basComisiones::DividirPar(importe, Importe::DesdeTexto("1.21"), 4);
//   const Importe comision = basComisiones::MultiplicarPar(base, pjeventa, 2);
//   if (basComisiones::ClaseTipo(nombre) == basComisiones::Clase::Factura) ...
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>
#include <utility>
#include <vector>

class Progreso;

namespace basComisiones {

// ---- redondeos con las mitades al par

/// numerador / denominador en diezmilésimos, redondeado a `decimales` (0 a 4) con las mitades al par.
/// El denominador no es 0.
Importe FraccionPar(__int128 numeradorDiezmilesimos, __int128 denominador, int decimales);
/// a redondeado a `decimales` con las mitades al par.
Importe RedondearPar(const Importe& a, int decimales);
/// a × b exacto, redondeado a `decimales` con las mitades al par.
Importe MultiplicarPar(const Importe& a, const Importe& b, int decimales);
/// a ÷ b redondeado a `decimales` con las mitades al par (b distinto de 0).
Importe DividirPar(const Importe& a, const Importe& b, int decimales);

/// 1.21: lo que el IVA general suma a un neto.
Importe Iva121();

// ---- valores fijos de la instalación
//
// Los números que las comisiones comparan (un vendedor, un proveedor, un artículo, zonas, secciones de
// asiento, cuentas contables, el rótulo de la zona de las líneas por cuenta) son valores de la opción
// optCommissionIds, cada uno con su clave; sin valor, el de siempre:
//   VendedorAgro 7, ProveedorObjetivo 10668, ArticuloExcluido 227, ZonasExcluidas "5,6",
//   SeccionAgro 60, SeccionesAgro "60,66", SeccionVentas 50, SeccionCobranzas 10, CuentaPromotor 24,
//   ZonaLineas 99, CuentaLineas 188, RotuloZonaLineas "TODAS LAS ZONAS".
// La base de los renglones de las facturas de la zona es el valor de optCentralDatabase ("central").

/// Un número de la instalación.
qint64 Numero(const char* clave, qint64 porOmision);
/// Una lista de números separados por comas.
QList<qint64> Numeros(const char* clave, const char* porOmision);
/// Un texto de la instalación.
QString Texto(const char* clave, const char* porOmision);
/// La base central (en minúsculas), registrada como base de empresa si existe.
QString BaseCentral();

// ---- clase del comprobante por el nombre de su tipo

enum class Clase { Otra, Factura, NotaCredito, Recibo, NotaDebito, OrdenPago, Minuta };
/// Por el comienzo del nombre: "FC" o "FAC." factura, "NC" o "N.C." nota de crédito, "REC" recibo,
/// "N.D." o " NOTA DEBITO" nota de débito, "ORDEN DE PAGO" orden de pago, "MINUTA" minuta.
Clase ClaseTipo(const QString& nombre);

// ---- textos

/// Un número sin ceros de más a la derecha ("5", "2.5", "0.125").
QString TextoNumero(const Importe& v);
/// El texto de un porcentaje seguido de "%" ("5%").
QString TextoPorcentaje(const Importe& v);
/// "prefijo-numero" sin ceros a la izquierda y sin blancos.
QString Comprobante(const QVariant& prefijo, const QVariant& numero);

// ---- recordsets en memoria

struct Columna {
    QString nombre;
    int tipo = Ado::adVarWChar;
    int largo = 0;
};
/// Un recordset vacío con esas columnas.
Recordset EnMemoria(const std::vector<Columna>& columnas);
/// Agrega una fila con los valores en el orden de las columnas.
void Agregar(Recordset& rs, const QVariantList& valores);
/// Un importe como valor de celda (Null se queda Null).
QVariant Valor(const std::optional<Importe>& v);

// ---- la ventana de progreso de quien llama

/// Mientras vive, las lecturas (Leer) y los pasos (Avanzar) de las comisiones de este hilo van a la
/// ventana de progreso dada (nullptr: sin ventana, lecturas comunes).
class BajoProgreso {
public:
    explicit BajoProgreso(Progreso* progreso);
    ~BajoProgreso();
    BajoProgreso(const BajoProgreso&) = delete;
    BajoProgreso& operator=(const BajoProgreso&) = delete;
private:
    Progreso* anterior_;
};
/// Una consulta: bajo la ventana, fuera del hilo de las ventanas y con "Cancelar" (Err::Cancelado).
Recordset Leer(const QString& sql, const QVariantList& valores = {});
/// La cantidad de pasos del recorrido y un paso más (Err::Cancelado si se pidió cancelar).
void Total(int pasos);
void Avanzar();

// ---- impresión

/// Los encabezados de los listados de comisiones: FldInicio11 y FldFIN11 ("dd-MM-yyyy"), FldFecImp (el
/// momento) y LBLZONA; más los que se agregan.
using Encabezados = std::vector<std::pair<QString, QVariant>>;
Encabezados EncabezadosPeriodo(const QDate& desde, const QDate& hasta, const QString& zona);
/// Vista previa del reporte con las filas (desde la primera) y los encabezados.
void Previsualizar(int reporte, Recordset rs, const Encabezados& encabezados);

} // namespace basComisiones

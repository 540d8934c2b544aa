#pragma once
// Numeración de los comprobantes de venta. Cada usuario tiene su fila en `numeros` de la base de
// seguridad (coduse = el usuario): su punto de venta (SUCURS), un contador por clase de
// comprobante que guarda el próximo número a dar y el contador de sus asientos (NumAsiento).
//
//   tipo y letra      contador   opción del usuario con el tipo de comprobante después de ":"
//   FC  A             numfca     26
//   FC  B o C         numfcb     27
//   ND  A             numnda     61
//   ND  B o C         numndb     62
//   RS                numrem     63
//   PS                numpin     65
//   PR (presupuesto)  numpre     ninguna (tipo 0)
//
// El tipo de comprobante (el texto de la opción después de ":") va a CabFac.tipcom_c y a las filas
// de cuenta corriente e IVA. El asiento del comprobante es la opción 29 (prefijo del usuario)
// seguida de NumAsiento con seis cifras: prefijo 12 y contador 345 dan 12000345.
//
// Toda numeración pasa por TomarNumero, dentro de la transacción que graba el comprobante: lee el
// contador con el candado de escritura de BeginT tomado y lo sube en esa misma transacción, así
// que dos sesiones del mismo usuario nunca reciben el mismo número, y si la grabación se deshace
// el número vuelve a quedar libre. Con facturación electrónica (opción 64 en "S") las FC, NC y ND
// se graban en el punto de venta 9999 con un número provisorio: el mayor de ese tipo y letra en
// el 9999 más uno, leído también en la transacción (dos usuarios nunca comparten una clave
// provisoria); el contador del usuario avanza igual.
//
//   basConexiones::Transaccion t;
//   const NumeroVenta n = basNumeracionVentas::TomarNumero("FC", basComprobantesVenta::Letra("FC", responsable));
//   ... CabFac con n.tipo, n.letra, n.punto, n.numero, tipcom_c = n.tipoComprobanteId, asient_c = n.asiento ...
//   t.Commit();
#include "invoicing/basComprobantesVenta.h"
#include <QString>

/// El número que se le dio a un comprobante de venta.
struct NumeroVenta {
    QString tipo;
    QString letra;
    int punto = 0;
    qint64 numero = 0;
    /// Número del asiento del comprobante (0 si no toma asiento).
    qint64 asiento = 0;
    /// Tipo de comprobante de la cuenta corriente y del IVA (0 si el contador no tiene opción).
    qint64 tipoComprobanteId = 0;
    /// Grabado en el punto de venta 9999 a la espera de la autorización electrónica.
    bool Provisorio() const { return punto == basComprobantesVenta::PuntoVentaProvisorio; }
    /// "FC-A-3-125".
    QString Referencia() const { return basComprobantesVenta::Referencia(tipo, letra, punto, numero); }
    /// "0003-00000125".
    QString NumeroImpreso() const { return basComprobantesVenta::NumeroImpreso(punto, numero); }
};

namespace basNumeracionVentas {

/// El contador de `numeros` de un tipo y letra y la opción del usuario con su tipo de comprobante
/// (0 = ninguna).
struct Contador {
    QString columna;
    int opcion = 0;
};
/// El contador de la tabla de arriba; un tipo que no tiene contador es un mensaje de negocio.
Contador ContadorDe(const QString& tipo, const QString& letra);
/// ¿Tiene contador ese tipo?
bool TieneContador(const QString& tipo);

/// El tipo de comprobante de la opción `opcion` del usuario: el número después de ":". Sin ":"
/// (o sin un número después) es el mensaje de negocio "La opción N del usuario no tiene el tipo de
/// comprobante".
qint64 TipoComprobanteId(int opcion);
/// El punto de venta de un comprobante del usuario: 9999 con la opción 64 en "S" para FC, NC y
/// ND; si no, el SUCURS del usuario.
int PuntoDeVenta(const QString& tipo, int sucursUsuario);
/// El asiento de un comprobante: `prefijo` (la opción 29) seguido del contador con seis cifras,
/// como número. Un prefijo que no es un número es un mensaje de negocio.
qint64 NumeroAsiento(const QString& prefijo, qint64 numAsiento);

/// Dentro de la transacción abierta (fuera de una, un error): lee la fila de `numeros` del usuario
/// (Sistema().UsuarioId), da al comprobante el número de su contador (o el provisorio del 9999), su
/// tipo de comprobante y, con `conAsiento`, su asiento, y sube en uno el contador y NumAsiento. El
/// punto de venta es el del usuario (PuntoDeVenta) o `punto` si se da (>= 0). Rechazos, sin
/// escribir nada: un usuario sin fila ("No se encuentran los numeradores para este usuario"), un
/// tipo sin contador, una opción de contador sin tipo de comprobante y una clave que ya existe en
/// CabFac (un numerador atrasado nunca pisa un comprobante grabado).
NumeroVenta TomarNumero(const QString& tipo, const QString& letra, bool conAsiento = true, int punto = -1);

} // namespace basNumeracionVentas

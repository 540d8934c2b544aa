#pragma once
// Trabajo desatendido "TRIBEXAP": pasa al sistema hermano de declaraciones juradas los pagos que
// las cuentas corrientes de la empresa muestran cancelados desde el 1 de abril de 2023:
// liquidaciones de sueldos (asientos de la sección 66) y declaraciones juradas (sección 81).
//
// Lee la base de la empresa (CtaCte, Id) y la de sueldos "Sueldos" (Liquidaciones) del mismo
// servidor; escribe en la base de declaraciones por su propia conexión
// (basConexiones::strConexionDeclaraciones, armada con los valores de la instalación
// ServidorDeclaraciones, UsuarioDeclaraciones, ClaveDeclaraciones y MotorDeclaraciones).
// No muestra nada ni anota nada: una falla termina el trabajo en ese paso y la informa el
// arranque; lo ya grabado queda.
#include <QDate>
#include <QString>
#include <QVariant>

namespace Actualizador {

/// Nombre de la base de sueldos del servidor de la empresa.
inline constexpr const char* BaseSueldos = "Sueldos";
/// Primer día de los movimientos de cuenta corriente que se pasan.
QDate FechaDesde();

/// Registra la base de declaraciones y la de sueldos como bases de sistemas hermanos (el
/// programa no les crea tablas). Arma la cadena de declaraciones si todavía está vacía.
void RegistrarBases();

/// El trabajo completo: liquidaciones de sueldos y declaraciones juradas.
void MarcarCancelaciones();

/// El pago de una declaración jurada en la base de declaraciones, en una transacción propia: el
/// pago siguiente (el mayor más uno, 1 sin ninguno, leído con el candado de escritura) con el número
/// de boleta = la declaración, y la declaración pagada (estado 3). `archivo` no nulo queda en
/// IDARCHIVOBANCOR de la declaración (la fila del archivo del ente que la cobró).
struct PagoDeclaracion {
    QVariant cabecera;
    QVariant importe;
    QDate fechaPago;
    QDate fecha;
    int lugar = 1;
    int usuario = 99;
    QVariant archivo;
};
void PagarDeclaracion(const PagoDeclaracion& p);

} // namespace Actualizador

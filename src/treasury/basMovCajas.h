#pragma once
// Reglas de la ventana de caja (FrmMovCajas) que no dependen de sus controles: lo que la elección
// del tipo de comprobante o de la sección de devengamiento deja en un comprobante nuevo (fecha
// propuesta, números provisorios, nota), los colores de los cuadros de número y el título del botón
// de cheques propios. La ventana las aplica y muestra lo que devuelven; las pruebas las llaman sin
// ventana:
//
//   clsCajas caja;
//   caja.Agregar();
//   const basMovCajas::Eleccion e = basMovCajas::ElegirTipo(caja, basMovCajas::OrdenDePago, std::nullopt);
//   // e.fecha, e.nro, e.asiento, e.prefijo, e.rendicion, e.nota, ... (y el comprobante ya los tiene)
//
// Opciones que leen (apagadas por omisión):
//   InstNotaPorTipo           la nota del tipo: "NUESTRA ENTREGA SEGUN ORDEN DE PAGO", "SU ENTREGA SEGUN
//                             RECIBO"; una minuta la deja vacía
//   InstVencimientoCtaCte     órdenes de pago y recibos ofrecen la fecha de cuenta corriente
//   InstSinVencimientoMinuta  las minutas no ofrecen la fecha de cuenta corriente
#include <QColor>
#include <QDate>
#include <QString>
#include <optional>

class clsCajas;

namespace basMovCajas {

/// Tipos de comprobante de caja (TipoComprobanteId).
enum Tipo : int { OrdenDePago = 1, Recibo = 2, Minuta = 3, MinutaMesAnterior = 4 };

/// Lo que una elección deja en el comprobante (y la ventana muestra).
struct Eleccion {
    QDate fecha;                    // Fecha del comprobante
    bool conVencimiento = false;    // el vencimiento (Fvto) también toma la fecha
    bool ctaCteVisible = false;     // la fecha de cuenta corriente "Cta.Cte." se ofrece
    QDate fechaCtaCte;              // su valor; inválida = sin fecha ("01/01/1900")
    qint64 nro = 0;                 // números provisorios: comprobante, asiento, prefijo, rendición
    qint64 asiento = 0;
    qint64 prefijo = 0;
    qint64 rendicion = 0;
    std::optional<QString> nota;    // la nota del tipo (InstNotaPorTipo); sin valor, la nota queda
    QColor color;                   // color de los cuadros de número
    QString tituloCheques;          // título del botón de cheques propios / cupones
    bool formularioCero = false;    // el número de formulario a la vista es "0" (recibo contado)
};

/// Fecha que propone la elección: en caja (sin sección) la del día, o la del último comprobante con
/// movimiento de la sección de caja (las dos primeras cifras de CajaPrefijoAsiento) si es posterior;
/// en devengamiento, la del último comprobante de la sección elegida aunque sea anterior, y sin
/// ninguno la del día. "Hoy" es Entorno::Ahora.
QDate FechaPropuesta(std::optional<int> seccionDevengamiento);
/// El último día del mes anterior al de `dia`.
QDate FinMesAnterior(const QDate& dia);

/// El usuario eligió el tipo de un comprobante nuevo: escribe en el comprobante el tipo, la fecha
/// (y según el tipo el vencimiento), los números provisorios (comprobante, asiento, prefijo y
/// rendición: en devengamiento los de la sección, con rendición 0; en caja los de CajaPrefijo, o
/// MinutaPrefijo en la minuta del mes anterior, con la rendición CajaRendicion) y la nota del tipo.
/// La minuta del mes anterior va al último día del mes anterior a hoy. Nada se graba: los números
/// se vuelven a tomar al grabar.
Eleccion ElegirTipo(clsCajas& caja, int tipo, std::optional<int> seccionDevengamiento);
/// La ventana de cobranzas: el usuario eligió "recibo" (2) o "recibo contado" (4). La fecha es la del
/// último comprobante de caja (de todos) si es posterior a hoy, si no la de hoy; el recibo toma los
/// números provisorios de CajaPrefijo y el recibo contado los de MinutaPrefijo con formulario 0
/// (`formularioCero`). Los cuadros de número van en azul y el botón de cheques propios es "Cupón
/// Tarjeta". La grabación numera toda cobranza en la serie de caja.
Eleccion ElegirTipoCobranza(clsCajas& caja, int tipo);

/// El usuario eligió otra sección de devengamiento: fecha, vencimiento y fecha de cuenta corriente
/// de la sección y sus números, como una minuta (el tipo y la nota quedan).
Eleccion ElegirSeccion(clsCajas& caja, int seccion);

/// Color de los cuadros de número de un tipo: al elegirlo (`alElegir`) o al mostrar un comprobante
/// grabado (la minuta en verde oscuro). Inválido = los cuadros quedan como están (la minuta del mes
/// anterior al mostrarse).
QColor ColorNumeros(int tipo, bool alElegir);
/// Título del botón de cheques propios y cupones según el tipo.
QString TituloCheques(int tipo);

} // namespace basMovCajas

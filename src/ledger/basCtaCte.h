#pragma once
// basCtaCte: las reglas de la cuenta corriente (tabla CtaCte) que guardan todos los que la escriben
// y la leen: la tesorería, las cobranzas y aplicaciones, los resúmenes, la facturación, los bienes
// de uso y las importaciones. Una fila es un comprobante (o una parte de él) que mueve la cuenta de
// una parte (cliente o proveedor, tabla Clientes).
//
// Reglas:
//  - Signo. Importe va siempre positivo y DH da el lado: 1 debe (la parte debe más), 0 haber. El
//    saldo de una parte es la suma de sus filas al debe menos la de sus filas al haber; positivo,
//    lo debe la parte. Un DH vacío cuenta como 0 (haber), como todo valor vacío de una fila.
//  - Abierto. Una fila con Cancelado = 1 no tiene nada abierto. Con Cancelado = 0 (o vacío) está
//    abierta por su Saldo cuando Saldo no es vacío ni 0, y por todo su Importe si no. Las listas de
//    pendientes toman exactamente esas filas, al debe cuando DH no es 0 y al haber cuando es 0.
//  - Cancelación. Cancelar del todo: Cancelado = 1, Saldo = 0 y la fecha de pago (FPago) o de
//    aplicación (FAplica). Cancelar en parte: Saldo = lo que queda, Cancelado = 0. Deshacer una
//    aplicación: Saldo + lo aplicado, nunca más que Importe, y Cancelado = 0.
//  - Identidad. Las filas de un comprobante comparten TipoComprobanteId, Prefijo, Nro y NroAsiento
//    (la anulación de caja agrega la Fecha). La letra se compara sin blancos: una letra " " y una
//    vacía son la misma (los renglones de caja llevan un blanco, las filas del comprobante ninguno).
//  - Número. Impreso: la letra y un blanco (si hay letra), el prefijo con 4 cifras, "-" y el número
//    con 8. En las listas de pendientes: la letra, un blanco, el prefijo y el número sin ceros
//    ("A 1-123"), o tres blancos y el número cuando no hay letra ("   123").
//
// Uso:
//   basCtaCte::Filas filas;                                   // filas nuevas, en el orden de alta
//   basCtaCte::Fila& f = filas.Agregar();
//   f.clienteId = perez;  f.fecha = fecha;  f.tipoComprobanteId = 2;  ...
//   f.PonerImporte(-150);                                      // 150 al haber
//   filas.Grabar();                                            // un lote, en la transacción abierta o en una propia
//
//   Importe s = basCtaCte::Saldo(perez, QDate(2024, 3, 31));
//   GetRs("SELECT CtaCteId, " + basCtaCte::SqlAbierto("c") + " AS Abierto FROM CtaCte c WHERE " +
//         basCtaCte::SqlPendiente("c") + " AND c.ClienteId = ?", {perez});
//   basCtaCte::Cancelar(ctaCteId, hoy);                         // en la transacción abierta o en una propia
//
// Está en contabilidad, debajo de todos los que la usan: también los bienes de uso de contabilidad.
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <vector>

namespace basCtaCte {

// ---- signo y saldo

/// Lados de DH.
enum Lado : int { Haber = 0, Debe = 1 };

/// El lado de un DH leído de una fila: 1 (debe) cuando no es 0, 0 (haber) si no; vacío = 0.
int LadoDe(const QVariant& dh);
/// El importe con su signo: positivo al debe, negativo al haber.
Importe Firmado(const Importe& importe, int dh);
Importe Firmado(const QVariant& importe, const QVariant& dh);

/// Un neto con signo como fila: el importe positivo y el lado (0 o más: debe).
struct ImporteConLado {
    Importe importe;
    int dh = Debe;
};
ImporteConLado DesdeNeto(const Importe& neto);

/// Expresión SQL del importe con signo de una fila (`alias` vacío = sin calificar).
QString SqlFirmado(const QString& alias = QString());
/// Saldo de la parte: sus filas hasta el día `hasta` inclusive (inválido = todas). Una suma en la
/// base sobre el índice (ClienteId, Fecha).
Importe Saldo(qint64 clienteId, const QDate& hasta = QDate());

// ---- abierto

/// Cómo se lee un Saldo 0 de una fila sin cancelar. Las listas de pendientes de la tesorería lo
/// toman como una fila que ninguna aplicación tocó (abierta por todo su Importe); los resúmenes y
/// las planillas de la cuenta corriente, como un resto de 0 (solo el Saldo vacío es "sin aplicar").
enum class SaldoCero { TodoElImporte, Cero };
/// Lo que la fila tiene abierto (0 si está cancelada).
Importe Abierto(const QVariant& cancelado, const QVariant& saldo, const QVariant& importe,
                SaldoCero cero = SaldoCero::TodoElImporte);
/// Expresión SQL de lo abierto de una fila.
QString SqlAbierto(const QString& alias = QString(), SaldoCero cero = SaldoCero::TodoElImporte);
/// Condición SQL de una fila pendiente (Cancelado 0 o vacío).
QString SqlPendiente(const QString& alias = QString());

// ---- cancelación (en la transacción abierta, o en una propia)

/// Qué fecha anota la cancelación total.
enum class FechaCancelacion { Pago, Aplicacion };
/// Cancela la fila del todo: Cancelado = 1, Saldo = 0, FPago (o FAplica) = `fecha`; con
/// `movCajaId` anota también el comprobante que la canceló.
void Cancelar(qint64 ctaCteId, const QDate& fecha, FechaCancelacion cual = FechaCancelacion::Pago,
              const QVariant& movCajaId = QVariant());
/// Cancela en parte: queda abierta por `resto` (Saldo = resto, Cancelado = 0). Un resto de 0 o
/// menos es un error de quien llama (para eso está Cancelar).
void CancelarEnParte(qint64 ctaCteId, const Importe& resto);
/// Deshace una aplicación de `aplicado`: Saldo = Saldo + aplicado (un Saldo vacío cuenta 0), nunca
/// más que Importe; Cancelado = 0.
void DeshacerAplicacion(qint64 ctaCteId, const Importe& aplicado);

// ---- identidad del comprobante

struct Comprobante {
    int tipoComprobanteId = 0;
    QString letra;   // se compara sin blancos
    qint64 prefijo = 0;
    qint64 nro = 0;
    qint64 nroAsiento = 0;
};
/// Una condición SQL con sus valores ligados.
struct Condicion {
    QString sql;
    QVariantList valores;
};
/// Las filas del comprobante: tipo, prefijo, número y asiento; con `fecha` válida, además las de
/// ese día; con `conLetra`, además la misma letra (sin blancos).
Condicion DelComprobante(const Comprobante& c, const QDate& fecha = QDate(), bool conLetra = false,
                         const QString& alias = QString());
/// ¿Son la misma letra? (Sin blancos: " " y "" son la misma, la de un comprobante sin letra.)
bool MismaLetra(const QString& a, const QString& b);

// ---- textos del número

/// "A 0001-00000123"; sin letra, "0001-00000123".
QString TextoNumero(const QString& letra, qint64 prefijo, qint64 nro);
/// Como lo muestran las listas de pendientes: "A 1-123"; sin letra, "   123".
QString TextoNumeroPendiente(const QString& letra, qint64 prefijo, qint64 nro);

// ---- filas nuevas

/// Una fila nueva. Los campos QVariant vacíos no se escriben: la fila toma el valor por omisión de
/// la tabla (Cancelado 0, los demás vacíos).
struct Fila {
    qint64 clienteId = 0;
    QDateTime fecha;
    qint64 nroAsiento = 0;
    int tipoComprobanteId = 0;
    /// Positivo (regla del signo): PonerImporte lo arma desde un importe con signo.
    Importe importe;
    int dh = Debe;
    QVariant gravado;       // Importe
    QVariant alicuota;      // Importe
    QDateTime fvto;         // inválida = vacía
    QVariant letra;         // texto tal cual (los renglones de caja llevan " ")
    qint64 prefijo = 0;
    qint64 nro = 0;
    QVariant detalle;       // texto; se corta al largo de la columna
    QVariant saldo;         // Importe
    QVariant cancelado;     // 0 / 1
    QVariant cotizacion;    // Importe
    QDateTime fcarga;       // inválida = vacía
    QVariant movCajaId;
    QVariant seccion;
    QVariant garantia;
    QVariant documento;
    QVariant formaPagoId;

    /// Importe y lado desde un importe con signo (positivo al debe).
    void PonerImporte(const Importe& conSigno);
};

/// Filas nuevas de la cuenta corriente que se graban juntas, en el orden en que se agregaron (así
/// "ORDER BY CtaCteId" las da en ese orden).
class Filas {
public:
    /// Agrega una fila vacía y la devuelve (la referencia vale hasta el próximo Agregar).
    Fila& Agregar();
    bool Vacia() const { return filas_.empty(); }
    std::size_t Cantidad() const { return filas_.size(); }
    const std::vector<Fila>& Todas() const { return filas_; }
    /// Graba las filas en un lote, en la transacción abierta (o en una propia). Un importe negativo
    /// o un DH que no es 0 ni 1 rompen la regla del signo: nada se graba y es un error. Devuelve las
    /// filas grabadas (con su CtaCteId), editables en la misma transacción; las filas quedan vacías.
    Recordset Grabar();

private:
    std::vector<Fila> filas_;
};

} // namespace basCtaCte

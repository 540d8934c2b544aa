#pragma once
// Constructores de la tesorería para las pruebas: los parámetros de caja de la empresa, las
// secciones de caja, los códigos de detalle y comprobantes ya grabados (encabezado y renglones
// escritos como quedan en la base, sin pasar por la grabación):
//
//   fijarParametrosCaja({.asientoCaja = 12000000});
//   crearSeccionCaja(2, "CAJA SUCURSAL", cajaSucursal, valores);
//   crearCodigoDetalle(150, "88", "CHEQUES DE TERCEROS");
//   const qint64 id = crearComprobanteCaja(ComprobanteCajaPrueba(2).nro(45).asiento(12000007).fecha(QDate(2024, 3, 1))
//                                              .cliente(perez).renglon(caja, 100, 0).renglon(deudores, 0, 100));
//
// y comprobantes grabados por clsCajas::grabar, como los graba la ventana (numerados al grabar):
//
//   clsCajas caja;
//   const qint64 id = grabarComprobanteCaja(ComprobanteCajaPrueba(2).cliente(perez).cuenta(deudores)
//                                               .renglon(banco, 400, 0).enRenglon("NroCheque", "TR123")
//                                               .renglon(deudores, 0, 400, QVariant(), "CUOTA", perez), &caja);
//   QDateTime fecha;
//   caja.GrabarCtaCte(chequesPrueba({{300, QDate(2024, 4, 10)}}), Recordset(), Recordset(), Importe(), fecha);
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include "ledger/IReceptorSufijos.h"
#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

/// Los parámetros de la tesorería en la fila de la empresa (Null = vacío).
struct ParametrosCajaPrueba {
    QVariant prefijo = 1;                   // CajaPrefijo
    QVariant minutaPrefijo = 2;             // MinutaPrefijo
    QVariant asientoCaja = 12000000;        // CajaPrefijoAsiento
    QVariant asientoMinuta = 13000000;      // MinutaPrefijoAsiento
    QVariant cotizacion = QVariant();       // Cotizacion
    QVariant efectivo = QVariant();         // CajaEfectivo
    QVariant valores = QVariant();          // CajaValoresADepositar
};
/// Los graba en Parametros y recarga la fila del objeto sistema (si hay uno).
void fijarParametrosCaja(const ParametrosCajaPrueba& p);

/// Una fila de ParametrosCaja.
void crearSeccionCaja(int seccion, const QString& nombre, const QVariant& efectivo, const QVariant& valores);
/// Una fila de CodigosDetalle.
void crearCodigoDetalle(qint64 id, const QString& codigo, const QString& nombre);

/// Un comprobante de caja ya grabado: encabezado y renglones (Nro 1, 2, ... en el orden dado). Los
/// totales son las sumas de los renglones salvo que se den.
struct ComprobanteCajaPrueba {
    explicit ComprobanteCajaPrueba(int tipo = 1) {
        columnas[QStringLiteral("TipoComprobanteId")] = tipo;
        columnas[QStringLiteral("Prefijo")] = 1;
    }
    ComprobanteCajaPrueba& prefijo(int p) { return columna(QStringLiteral("Prefijo"), p); }
    ComprobanteCajaPrueba& nro(qint64 n) { return columna(QStringLiteral("Nro"), n); }
    ComprobanteCajaPrueba& formulario(qint64 n) { return columna(QStringLiteral("NroFormulario"), n); }
    ComprobanteCajaPrueba& asiento(qint64 n) { return columna(QStringLiteral("AsientoId"), n); }
    ComprobanteCajaPrueba& fecha(const QDate& d) { return columna(QStringLiteral("Fecha"), QDateTime(d, QTime(0, 0))); }
    ComprobanteCajaPrueba& cliente(qint64 id) { return columna(QStringLiteral("ClienteId"), id); }
    ComprobanteCajaPrueba& nota(const QString& s) { return columna(QStringLiteral("Nota"), s); }
    ComprobanteCajaPrueba& rendicion(qint64 n) { return columna(QStringLiteral("Rendicion"), n); }
    ComprobanteCajaPrueba& usuario(int id) { return columna(QStringLiteral("UsuarioId"), id); }
    /// La cuenta propia del comprobante (la de la parte).
    ComprobanteCajaPrueba& cuenta(qint64 id) { return columna(QStringLiteral("CuentaContableId"), id); }
    ComprobanteCajaPrueba& aplicacion(qint64 id) { return columna(QStringLiteral("AplicacionPagoId"), id); }
    /// Totales del encabezado dados (sin darlos: las sumas de los renglones).
    ComprobanteCajaPrueba& totales(const Importe& debe, const Importe& haber) {
        columna(QStringLiteral("Debe"), QVariant::fromValue(debe));
        return columna(QStringLiteral("Haber"), QVariant::fromValue(haber));
    }
    /// Un renglón: cuenta, Debe, Haber y, si se dan, código de detalle, texto y parte.
    ComprobanteCajaPrueba& renglon(const QVariant& cuenta, const Importe& debe, const Importe& haber,
                                   const QVariant& codDetalle = QVariant(), const QString& detalle = QString(),
                                   const QVariant& clienteId = QVariant()) {
        renglones.push_back({{QStringLiteral("CuentaContableId"), cuenta},
                             {QStringLiteral("Debe"), QVariant::fromValue(debe)},
                             {QStringLiteral("Haber"), QVariant::fromValue(haber)},
                             {QStringLiteral("CodDetalleId"), codDetalle},
                             {QStringLiteral("Detalle"), detalle},
                             {QStringLiteral("ClienteId"), clienteId}});
        return *this;
    }
    /// Otra columna del último renglón agregado (Fvto, NroCheque, DebeEsp, ...).
    ComprobanteCajaPrueba& enRenglon(const QString& columna, const QVariant& valor) {
        renglones.back()[columna] = valor;
        return *this;
    }
    ComprobanteCajaPrueba& columna(const QString& nombre, const QVariant& valor) { columnas[nombre] = valor; return *this; }
    QMap<QString, QVariant> columnas;
    std::vector<QMap<QString, QVariant>> renglones;
};
/// Graba el comprobante en una transacción propia y devuelve su MovCajaId.
qint64 crearComprobanteCaja(const ComprobanteCajaPrueba& c);

class clsCajas;
/// Carga el comprobante en el objeto como lo carga la ventana: Agregar, los renglones (Nro 1, 2, ...),
/// los totales (CalcularTotales, salvo que se den) y las columnas del encabezado.
void cargarComprobanteCaja(clsCajas& caja, const ComprobanteCajaPrueba& c);
/// Lo carga y lo graba con clsCajas::grabar (numerado al grabar); devuelve su MovCajaId (0 si grabar
/// devolvió false). Con `caja`, usa ese objeto (queda con lo grabado, para la cuenta corriente).
qint64 grabarComprobanteCaja(const ComprobanteCajaPrueba& c, clsCajas* caja = nullptr);

/// Un cheque como lo entregan las ventanas de cheques (IMPORTE, Fvto, nroCheque, carterachequeestadoid).
struct ChequePrueba {
    Importe importe;
    QDate vence;
    QString nro = QString();
    int estado = 1;
};
/// El recordset de cheques de una ventana de cheques.
Recordset chequesPrueba(const std::vector<ChequePrueba>& cheques);

/// Proceso hijo de la tesorería (argumentos completos del programa):
///   cajas <cadena> recibos <veces> <caja> <deudores> <banco> <cliente>
///       graba <veces> recibos numerados al grabar, cada uno con su transacción; escribe "ok <MovCajaId>"
///   cajas <cadena> cobranzas <caja> <deudores> <banco> <cliente>
///       sin parar: dos facturas abiertas del cliente y su cobranza con un cheque en una transacción ("ok <MovCajaId>")
///   cajas <cadena> corte <caja> <deudores> <banco> <cliente>
///       graba recibos con su cuenta corriente (grabar y GrabarCtaCte en una transacción) sin parar;
///       escribe "ok <MovCajaId>" después de cada Commit (la prueba lo mata en cualquier momento)
///   cajas <cadena> cierres <banco>
///       cierra la conciliación del banco día por día sin parar (todos los renglones hasta el día, con el
///       saldo alcanzado); escribe "ok <fecha>" después de cada cierre (la prueba lo mata en cualquier momento)
///   cajas <cadena> certificado <movCajaId> <señal>
///       escribe "listo", espera que exista el archivo <señal> y reimprime el comprobante por su id
///       (numera sus certificados; los reportes los anota un GrabadorReportes); escribe "ok"
///   cajas <cadena> cortecompras <artículo> <caja> <deudores> <banco> <cliente>
///       como corteanula (sin cheque ni IVA), cada recibo con su compra de 2 unidades del artículo en la
///       misma transacción; uno de cada tres se anula con su compra
int HijoCajas(const QStringList& argumentos);
/// Lo que falta o sobra en los comprobantes de caja grabados (vacía: todo entero): cada comprobante
/// con sus `renglones` renglones, cada uno apuntando a un renglón de su asiento; su asiento con esos
/// renglones y cuadrado; `planilla` filas de la planilla de bancos y `ctacte` filas de cuenta corriente
/// con su identidad; ninguna fila suelta; números de comprobante, formulario y asiento sin repetir
/// ni saltear. La prueba de corte y la de programas a la vez lo usan (y las que agreguen pasos a la
/// cadena de grabación del hijo, con sus cuentas).
QStringList comprobantesCajaIncompletos(int renglones, int planilla, int ctacte);
/// Lo que falta o sobra en las compras de los comprobantes del hijo "cortecompras" (vacía: todo
/// entero): una compra con su renglón por comprobante vigente y ninguna del anulado, nada suelto y el
/// stock del artículo igual al inicial más `cantidad` por compra vigente.
QStringList comprasDeCajaIncompletas(qint64 articulo, const Importe& stockInicial, const Importe& cantidad);

/// Los recibos que graba el proceso hijo: caja 600 en efectivo, 400 al banco con transferencia y
/// 1.000 al haber de la parte, con un cheque recibido de 250 (su cuenta corriente: el cheque y 750).
ComprobanteCajaPrueba reciboDelHijo(qint64 caja, qint64 deudores, qint64 banco, qint64 cliente);

/// Una fila del reparto de fábrica de un renglón (la que arma la carga de sufijos): la unidad de
/// negocio 10 con su número `unidad`, el producto 11 con su código `producto` y los clasificadores
/// 20 a 23 con los códigos "1" a "4"; `debe` al debe (texto como en la grilla) y 0 al haber.
FilaSufijos repartoFabricaPrueba(qint64 cuenta, int renglon, const QString& debe, const QString& unidad = QStringLiteral("001"),
                                 const QString& producto = QStringLiteral("002"));

#pragma once
// Constructores de la autorización electrónica para las pruebas: condiciones frente al IVA con su
// código, un cliente con sus datos de la AFIP y un comprobante de venta grabado en el punto de
// venta 9999 como lo deja la creación (encabezado, renglones, totales, asiento, IVA y cuenta
// corriente).
//
//   crearCondicionesIva();
//   const qint64 perez = crearClienteAfip(ClienteAfipPrueba("PEREZ JUAN").responsable(1).documento(80, "20-12345678-6"));
//   crearComprobante9999(Comprobante9999Prueba("FC", "A", 7, perez).renglon(3, 100, 21).asiento(30000001));
#include "core/base/Importe.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

/// Condiciones frente al IVA 1, 4, 5 y 6 con su código de la factura electrónica (la 4 sin código
/// si `sinCodigoExento`).
void crearCondicionesIva(bool sinCodigoExento = false);

struct ClienteAfipPrueba {
    explicit ClienteAfipPrueba(const QString& n) : nombre(n) {}
    ClienteAfipPrueba& responsable(int r) { responsableId = r; return *this; }
    /// Tipo de documento y número; los tipos 80 y 86 van al CUIT.
    ClienteAfipPrueba& documento(int tipo, const QString& numero) { tipoDocumento = tipo; nro = numero; return *this; }
    ClienteAfipPrueba& impuesto(int codigo) { codImpuesto = codigo; return *this; }
    QString nombre;
    int responsableId = 5, tipoDocumento = 0, codImpuesto = 0;
    QString nro;
};
qint64 crearClienteAfip(const ClienteAfipPrueba& c);

/// Un comprobante de venta en el punto de venta 9999.
struct Comprobante9999Prueba {
    Comprobante9999Prueba(const QString& t, const QString& l, qint64 n, qint64 c) : tipo(t), letra(l), numero(n), cliente(c) {}
    /// Un renglón: alícuota (codiva 1 exento, 2 10,5 %, 3 21 %, 4 27 %), neto e IVA.
    Comprobante9999Prueba& renglon(int codiva, const Importe& neto, const Importe& iva = Importe()) {
        renglones.append({codiva, neto, iva});
        return *this;
    }
    Comprobante9999Prueba& fechas(const QDate& emision, const QDate& vence) { fecha = emision; vencimiento = vence; return *this; }
    Comprobante9999Prueba& dolares(const Importe& c) { moneda = 2; cotizacion = c; return *this; }
    Comprobante9999Prueba& percepcion(const Importe& importe, const Importe& porcentaje) { percep = importe; perpje = porcentaje; return *this; }
    Comprobante9999Prueba& interno(const Importe& importe) { impint = importe; return *this; }
    Comprobante9999Prueba& asiento(qint64 n) { nroAsiento = n; return *this; }
    /// Sin las bases por alícuota de los totales (solo el neto y el IVA, como los comprobantes viejos).
    Comprobante9999Prueba& sinBases() { bases = false; return *this; }
    QString tipo, letra;
    qint64 numero = 0, cliente = 0, nroAsiento = 0;
    QDate fecha = QDate(2024, 3, 5), vencimiento = QDate(2024, 3, 20);
    int moneda = 1;
    Importe cotizacion = Importe(1);
    Importe percep, perpje, impint;
    bool bases = true;
    struct Renglon {
        int codiva;
        Importe neto, iva;
    };
    QVector<Renglon> renglones;
    /// El total del comprobante.
    Importe Total() const;
};
/// Graba el comprobante con su asiento, su IVA y su cuenta corriente (dentro de la transacción
/// abierta, o en una propia). El asiento 0 toma uno nuevo.
void crearComprobante9999(const Comprobante9999Prueba& c);

/// Las filas del comprobante en las seis tablas, como texto para comparar: "CabFac tipo-letra-punto-número",
/// "DetFac ...", "TotFac ...", "Asientos concepto", "IVA letra-prefijo-nro", "CtaCte letra-prefijo-nro".
QStringList filasComprobante(qint64 asiento);

/// Proceso hijo: erp_prueba_hijo autorizar <cadena> <usuario> <veces> <neto inicial> <cliente> graba
/// <veces> facturas A electrónicas del cliente (netos desde el inicial, de a uno, con el 21 %) y
/// las autoriza después de grabarlas, con los valores de la instalación de la prueba que lo lanzó;
/// escribe "ok <número provisorio> <estado>" después de cada una.
int HijoAutorizar(const QStringList& a);

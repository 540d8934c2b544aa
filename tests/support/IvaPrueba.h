#pragma once
// Constructores del libro de IVA para las pruebas: los parámetros de IVA de la empresa (cuentas de
// IVA débito y crédito y de retenciones), tipos de comprobante y filas de IVA ya grabadas, escritas
// como quedan en la base:
//
//   fijarParametrosIva({.debito = ivaVentas, .credito = ivaCompras, .rIngBrutos = retIB});
//   crearTipoComprobante(11, "FACTURA");
//   const qint64 id = crearComprobanteIva(ComprobanteIvaPrueba(ivaCompras).cliente(perez).tipo(11).letra("A")
//                                             .numero(3, 1542).fecha(QDate(2024, 3, 1)).ddjj(QDate(2024, 3, 1))
//                                             .gravado(1000, 21).asiento(12000007));
//   filasIva({"CuentaContableId", "Gravado:N", "IVAInsc:N"});   // "7|1000.00|210.00", por IvaId
#include "core/base/Importe.h"
#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

/// Cuentas de la fila de parámetros que lee el libro de IVA (Null = vacía).
struct ParametrosIvaPrueba {
    QVariant debito = QVariant();        // IVADebito
    QVariant credito = QVariant();       // IVACredito
    QVariant rGanancias = QVariant();    // CajaCtaContableRGanancias
    QVariant rGananciasS = QVariant();   // CajaCtaContableRGananciasS
    QVariant rIngBrutos = QVariant();    // CajaCtaContableRIngBrutos
    QVariant rIngBrutosS = QVariant();   // CajaCtaContableRIngBrutosS
    QVariant rIVA = QVariant();          // CajaCtaContableRIVA
    QVariant rIVAS = QVariant();         // CajaCtaContableRIVAS
};
/// Las graba en Parametros y recarga la fila del objeto sistema (si hay uno).
void fijarParametrosIva(const ParametrosIvaPrueba& p);

/// Una fila de TiposComprobantes (si ya existe, le cambia el nombre).
void crearTipoComprobante(qint64 id, const QString& nombre);

/// Una fila del libro de IVA.
struct ComprobanteIvaPrueba {
    explicit ComprobanteIvaPrueba(const QVariant& cuenta) { columnas[QStringLiteral("CuentaContableId")] = cuenta; }
    ComprobanteIvaPrueba& cliente(qint64 id) { return columna(QStringLiteral("ClienteId"), id); }
    /// Parte sin registrar.
    ComprobanteIvaPrueba& nombre(const QString& n) { return columna(QStringLiteral("Nombre"), n); }
    ComprobanteIvaPrueba& tipo(qint64 id) { return columna(QStringLiteral("TipoComprobanteId"), id); }
    ComprobanteIvaPrueba& letra(const QString& l) { return columna(QStringLiteral("Letra"), l); }
    ComprobanteIvaPrueba& numero(qint64 prefijo, qint64 nro) {
        columna(QStringLiteral("Prefijo"), prefijo);
        return columna(QStringLiteral("Nro"), nro);
    }
    /// Fecha del comprobante (y de carga).
    ComprobanteIvaPrueba& fecha(const QDate& d) {
        columna(QStringLiteral("FCarga"), d);
        return columna(QStringLiteral("Fecha"), d);
    }
    ComprobanteIvaPrueba& ddjj(const QDate& d) { return columna(QStringLiteral("DDJJ"), d); }
    /// Gravado a la alícuota, con su IVA (al centavo) y el total.
    ComprobanteIvaPrueba& gravado(const Importe& base, const Importe& alicuota) {
        const Importe iva = (base * alicuota / Importe(100)).Centavos();
        columna(QStringLiteral("Gravado"), QVariant::fromValue(base));
        columna(QStringLiteral("IVAInscPje"), QVariant::fromValue(alicuota));
        columna(QStringLiteral("IVAInsc"), QVariant::fromValue(iva));
        return columna(QStringLiteral("Total"), QVariant::fromValue(base + iva));
    }
    ComprobanteIvaPrueba& asiento(qint64 n) { return columna(QStringLiteral("NroAsiento"), n); }
    ComprobanteIvaPrueba& movimiento(qint64 movCajaId) { return columna(QStringLiteral("MovCajaId"), movCajaId); }
    ComprobanteIvaPrueba& columna(const QString& nombre, const QVariant& valor) { columnas[nombre] = valor; return *this; }
    QMap<QString, QVariant> columnas;
};
/// Graba la fila y devuelve su IvaId.
qint64 crearComprobanteIva(const ComprobanteIvaPrueba& c);

/// Las columnas dadas de cada fila del libro, por IvaId (FilasTexto: ":N" importe con dos decimales).
QStringList filasIva(const QStringList& columnas);

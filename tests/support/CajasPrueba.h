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
#include "core/base/Importe.h"
#include <QDate>
#include <QMap>
#include <QString>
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
    ComprobanteCajaPrueba& columna(const QString& nombre, const QVariant& valor) { columnas[nombre] = valor; return *this; }
    QMap<QString, QVariant> columnas;
    std::vector<QMap<QString, QVariant>> renglones;
};
/// Graba el comprobante en una transacción propia y devuelve su MovCajaId.
qint64 crearComprobanteCaja(const ComprobanteCajaPrueba& c);

#pragma once
// Constructores de comprobantes guardados para las pruebas: ventas (CabFac, TotFac y DetFac) y compras
// (cabfacp, totfacp y detfacp), escritos como los deja la facturación. Lo que no se da queda Null.
//
//   crearComprobanteVenta(ComprobanteVentaPrueba("FC", "A", 1, 123).fecha(QDate(2026, 3, 1)).cliente(perez)
//                             .totales("1000", "210", "1210")
//                             .renglon(RenglonVentaPrueba(1, 10).cantidad("2").precio("500").importes("1000", "210", "1210")));
//   crearComprobanteCompra(ComprobanteCompraPrueba("FC", "A", 3, 44, proveedor).fecha(...).renglon(...));
#include "core/base/Importe.h"
#include <QDate>
#include <QMap>
#include <QString>
#include <QVariant>
#include <vector>

/// Un renglón de un comprobante (venta o compra): número de renglón y código del artículo.
struct RenglonVentaPrueba {
    RenglonVentaPrueba(int subnum, qint64 codigo) {
        columnas[QStringLiteral("subnum")] = subnum;
        columnas[QStringLiteral("codart")] = codigo;
        columnas[QStringLiteral("cantid")] = QVariant::fromValue(Importe(1));
    }
    RenglonVentaPrueba& cantidad(const char* c) { return importe("cantid", c); }
    /// Precio antes y después del descuento (el mismo si no se da el segundo).
    RenglonVentaPrueba& precio(const char* antes, const char* despues = nullptr) {
        importe("presde", antes);
        return importe("precde", despues ? despues : antes);
    }
    /// Neto gravado, IVA 21 % y total del renglón.
    RenglonVentaPrueba& importes(const char* gravado, const char* iva21, const char* total) {
        importe("tgravad", gravado);
        importe("tiva21", iva21);
        return importe("totall", total);
    }
    /// Columna sin el sufijo de la tabla ("codiva" = codiva_d / codiva_dp).
    RenglonVentaPrueba& columna(const QString& nombre, const QVariant& valor) { columnas[nombre] = valor; return *this; }
    RenglonVentaPrueba& importe(const QString& nombre, const char* valor) {
        return columna(nombre, QVariant::fromValue(Importe::DesdeTexto(QString::fromLatin1(valor))));
    }
    QMap<QString, QVariant> columnas;
};

/// Un comprobante de venta guardado (la fecha de emisión, por omisión el 01/03/2026).
struct ComprobanteVentaPrueba {
    ComprobanteVentaPrueba(const QString& tipo, const QString& letra, int punto, qint64 numero);
    ComprobanteVentaPrueba& fecha(const QDate& d);
    ComprobanteVentaPrueba& vence(const QDate& d);
    ComprobanteVentaPrueba& cliente(qint64 id);
    ComprobanteVentaPrueba& asiento(qint64 nro) { return cabecera(QStringLiteral("asient_c"), nro); }
    ComprobanteVentaPrueba& moneda(int moneda, const char* cotizacion = "1");
    /// Neto gravado, IVA y total de TotFac.
    ComprobanteVentaPrueba& totales(const char* gravado, const char* iva, const char* total);
    /// Columna de CabFac o de TotFac con su nombre completo ("leyend_c", "percep_t").
    ComprobanteVentaPrueba& cabecera(const QString& nombre, const QVariant& valor);
    ComprobanteVentaPrueba& total(const QString& nombre, const char* valor);
    ComprobanteVentaPrueba& renglon(const RenglonVentaPrueba& r) { renglones.push_back(r); return *this; }
    QMap<QString, QVariant> cab, tot;
    std::vector<RenglonVentaPrueba> renglones;
};
void crearComprobanteVenta(const ComprobanteVentaPrueba& c);

/// Un comprobante de compra guardado de un proveedor (la fecha de emisión, por omisión el 01/03/2026).
struct ComprobanteCompraPrueba {
    ComprobanteCompraPrueba(const QString& tipo, const QString& letra, int punto, qint64 numero, qint64 proveedor);
    ComprobanteCompraPrueba& fecha(const QDate& d);
    ComprobanteCompraPrueba& totales(const char* gravado, const char* iva, const char* total);
    /// Columna de cabfacp o de totfacp con su nombre completo ("asient_cp", "percep_tp").
    ComprobanteCompraPrueba& cabecera(const QString& nombre, const QVariant& valor);
    ComprobanteCompraPrueba& renglon(const RenglonVentaPrueba& r) { renglones.push_back(r); return *this; }
    QMap<QString, QVariant> cab, tot;
    std::vector<RenglonVentaPrueba> renglones;
};
void crearComprobanteCompra(const ComprobanteCompraPrueba& c);

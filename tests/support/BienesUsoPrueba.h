#pragma once
// Constructores de los bienes de uso para las pruebas: rubros, subrubros y bienes escritos como
// quedan en la base, y bienes nuevos con su factura de compra grabados por clsBienesUso::grabar:
//
//   const qint64 rodados = crearRubroBU("RODADOS");
//   const qint64 utilitarios = crearSubrubroBU("UTILITARIOS", rodados, "01020101");
//   crearBien(BienPrueba("TORNO").subrubro(utilitarios).compra(QDate(2020, 1, 10)).valor(1000).anos(5));
//   clsBienesUso b;
//   cargarFacturaBien(b, FacturaBienPrueba("CAMIONETA", utilitarios, proveedor).letra("B").nro(124));
//   b.grabar();
#include "core/base/Importe.h"
#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class clsBienesUso;

qint64 crearRubroBU(const QString& nombre);
/// Un subrubro del rubro con el código de su cuenta de compras.
qint64 crearSubrubroBU(const QString& nombre, qint64 rubroId, const QString& ctaCompras);

/// Un bien de uso ya grabado (sin factura).
struct BienPrueba {
    explicit BienPrueba(const QString& nombre) { columnas[QStringLiteral("Nombre")] = nombre; }
    BienPrueba& subrubro(qint64 id) { return columna(QStringLiteral("SubRubroId"), id); }
    BienPrueba& compra(const QDate& d) { return columna(QStringLiteral("FCompra"), QDateTime(d, QTime(0, 0))); }
    BienPrueba& valor(const Importe& v) { return columna(QStringLiteral("ValorOrigen"), QVariant::fromValue(v)); }
    BienPrueba& anos(const QVariant& n) { return columna(QStringLiteral("Anos"), n); }
    BienPrueba& saldo(const Importe& v) { return columna(QStringLiteral("Saldo"), QVariant::fromValue(v)); }
    /// Dado de baja, con su fecha.
    BienPrueba& baja(const QDate& d) {
        columna(QStringLiteral("Baja"), 1);
        return columna(QStringLiteral("FBaja"), QDateTime(d, QTime(0, 0)));
    }
    BienPrueba& columna(const QString& nombre, const QVariant& valor) { columnas[nombre] = valor; return *this; }
    QMap<QString, QVariant> columnas;
};
qint64 crearBien(const BienPrueba& b);

/// Un bien nuevo con su factura de compra: por omisión letra "A", punto de venta 1, número 123,
/// gravado 1.000, IVA 210, neto 1.210, alícuota 21, fecha de factura 10/05/2024 y mes de IVA
/// 01/04/2024.
struct FacturaBienPrueba {
    FacturaBienPrueba(const QString& nombre, qint64 subrubro, qint64 proveedor) {
        columnas[QStringLiteral("Nombre")] = nombre;
        columnas[QStringLiteral("SubRubroId")] = subrubro;
        columnas[QStringLiteral("Codigo")] = proveedor;
        columnas[QStringLiteral("FCompra")] = QDateTime(QDate(2024, 5, 10), QTime(0, 0));
        columnas[QStringLiteral("Anos")] = 5;
        columnas[QStringLiteral("ValorOrigen")] = QVariant::fromValue(Importe(1000));
        columnas[QStringLiteral("Letra")] = QStringLiteral("A");
        columnas[QStringLiteral("Sucursal")] = 1;
        columnas[QStringLiteral("NroFac")] = 123;
        columnas[QStringLiteral("Fecha")] = QDateTime(QDate(2024, 5, 10), QTime(0, 0));
        columnas[QStringLiteral("FIVA")] = QDateTime(QDate(2024, 4, 1), QTime(0, 0));
        columnas[QStringLiteral("Gravado")] = QVariant::fromValue(Importe(1000));
        columnas[QStringLiteral("IVA")] = QVariant::fromValue(Importe(210));
        columnas[QStringLiteral("Neto")] = QVariant::fromValue(Importe(1210));
        columnas[QStringLiteral("Alicuota")] = QVariant::fromValue(Importe(21));
    }
    FacturaBienPrueba& letra(const QString& l) { return columna(QStringLiteral("Letra"), l); }
    FacturaBienPrueba& sucursal(const QVariant& n) { return columna(QStringLiteral("Sucursal"), n); }
    FacturaBienPrueba& nro(const QVariant& n) { return columna(QStringLiteral("NroFac"), n); }
    FacturaBienPrueba& fecha(const QDate& d) { return columna(QStringLiteral("Fecha"), QDateTime(d, QTime(0, 0))); }
    FacturaBienPrueba& mesIva(const QDate& d) { return columna(QStringLiteral("FIVA"), QDateTime(d, QTime(0, 0))); }
    FacturaBienPrueba& columna(const QString& nombre, const QVariant& valor) { columnas[nombre] = valor; return *this; }
    QMap<QString, QVariant> columnas;
};
/// Empieza un alta en la clase y le escribe las columnas de la factura.
void cargarFacturaBien(clsBienesUso& b, const FacturaBienPrueba& f);

/// Los bienes con factura a medias: cada bien con número de factura tiene su asiento de tres
/// renglones que cuadra, su fila de la cuenta corriente y su fila del libro de IVA, y no hay
/// renglones ni filas sueltas. Vacío si todo está bien.
QStringList bienesIncompletos();

/// Proceso hijo: erp_prueba_hijo bienes <cadena> <subrubro> <proveedor> graba bienes con su factura
/// sin parar (facturas numeradas después de la mayor que ya está) y escribe "ok <BienUsoId>" después
/// de cada uno.
int HijoBienesUso(const QStringList& a);

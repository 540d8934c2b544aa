#pragma once
// SaldoProductores: la única regla del saldo de granos de los productores, la que usan todas las
// lecturas de la cuenta de productores (fichas, saldos, conciliación, posición de granos). Arma la
// consulta; quien la usa le agrega lo suyo (agrupar, unir a Clientes, tomarla como subconsulta).
//
// La regla: los renglones de un productor (Clienteid) con Debe o Haber no nulo, unidos a su
// documento de origen por la clase (TipoMovimientoId) y su IdTablaOrigen:
//     1        la carta de porte (CartasPorte)                 solo si NroSec está vacío
//     2        el certificado de depósito (CertificadosDeposito)
//     3        la transferencia o el retiro de un certificado (RT)
//     105, 106 el boleto de venta del productor (Boletos)     solo si NroSec está vacío
//     900      la transferencia entre subcuentas (TransfCtas)
// La especie y la cosecha son las del documento de origen (el renglón no las tiene); un renglón
// cuyo origen no está no cuenta. Saldo = SUM(COALESCE(Debe,0) - COALESCE(Haber,0)); el saldo
// inicial toma los renglones de antes del primer día del período y el saldo al cierre los de hasta
// el día pedido inclusive. La cosecha se compara sin los blancos de la derecha.
// Las subcuentas (CtaCteSubCta) siguen la misma regla sin la condición de NroSec (no la tienen) ni la
// clase 2, y con la subcuenta: SubCtaId igual a la pedida, o nulo para la subcuenta propia.
//
//   const Importe saldo = SaldoProductores::Cuenta().productor(id).especie(2).cosecha("25/26")
//                             .hasta(QDate(2026, 12, 14)).Leer();
//   Recordset porEspecie = SaldoProductores::Cuenta().productor(id).antesDe(desde)
//                              .agrupar(SaldoProductores::Especie | SaldoProductores::Cosecha).LeerFilas();
//   Recordset propia = SaldoProductores::SubCuentas().productor(id).subCuenta(0).especie(2).LeerFilas();
//
// La consulta usa el alias "m" para el renglón y "o1" a "o5" para los orígenes; sus columnas de
// salida son las agrupadas (Clienteid, SubCtaId, OnccaEspecieId, Cosecha) y Saldo.
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>

class SaldoProductores {
public:
    /// Columnas por las que se puede agrupar (se suman con |).
    enum Columna : int { Productor = 1, SubCuenta = 2, Especie = 4, Cosecha = 8 };

    /// La cuenta de granos de los productores (CtaCteProductores).
    static SaldoProductores Cuenta();
    /// Las subcuentas de los productores (CtaCteSubCta).
    static SaldoProductores SubCuentas();

    /// Un productor (Clientes.ClienteId); sin darlo, todos.
    SaldoProductores& productor(qint64 clienteId);
    /// Solo subcuentas: la referencia del productor (ClientesReferencias.ClienteReferenciaId), o 0 para
    /// la subcuenta propia (SubCtaId nulo); sin darla, todas.
    SaldoProductores& subCuenta(qint64 subCtaId);
    /// La especie del origen (0 = cualquiera).
    SaldoProductores& especie(int onccaEspecieId);
    /// La cosecha del origen (vacía = cualquiera).
    SaldoProductores& cosecha(const QString& texto);
    /// Saldo inicial: los renglones de antes de ese día.
    SaldoProductores& antesDe(const QDate& dia);
    /// Saldo al cierre: los renglones hasta ese día inclusive.
    SaldoProductores& hasta(const QDate& dia);
    /// Columnas de salida y de GROUP BY, además del saldo.
    SaldoProductores& agrupar(int columnas);

    /// Las expresiones de la especie y de la cosecha del origen (para quien arma otra consulta sobre
    /// el mismo FROM).
    static QString ExpresionEspecie(bool subCuentas);
    static QString ExpresionCosecha(bool subCuentas);
    /// La suma del saldo: "SUM(COALESCE(m.Debe, 0) - COALESCE(m.Haber, 0))".
    static QString ExpresionSaldo();

    /// "FROM ... WHERE ..." con sus valores (sin SELECT ni GROUP BY).
    QString Desde() const;
    /// La consulta entera: "SELECT <agrupadas>, <saldo> AS Saldo FROM ... WHERE ... [GROUP BY ...]".
    QString Sql() const;
    QVariantList Valores() const;

    /// El saldo sin agrupar (0 si no hay renglones).
    Importe Leer() const;
    /// Las filas agrupadas (solo lectura), en el orden de las columnas agrupadas.
    Recordset LeerFilas() const;

private:
    explicit SaldoProductores(bool subCuentas) : subCuentas_(subCuentas) {}
    QStringList Agrupadas() const;

    bool subCuentas_ = false;
    qint64 productor_ = 0;
    std::optional<qint64> subCuenta_;
    int especie_ = 0;
    QString cosecha_;
    QDate antesDe_, hasta_;
    int agrupar_ = 0;
};

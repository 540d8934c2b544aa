#pragma once
// Constructores del plan de cuentas y de la contabilidad de costos para las pruebas, escritos como
// los escribe el programa (la clave la numera la base). Lo que no se da queda Null o con el valor
// por omisión de la tabla; una cuenta es imputable ("04") salvo que se diga otro nivel:
//
//   crearCuenta(CuentaPrueba("01000000", "ACTIVO").nivel(1));
//   const qint64 caja = crearCuenta(CuentaPrueba("01010101", "CAJA").integra("01010100").trabajaCon("EFE").caja("0001"));
//   crearRenglonAsiento(caja, QDate(2024, 3, 10), 100, 0);
//   crearSufijoIngEgr(SufijoIngEgrPrueba(10, "000", "CAMPO").integracion(1).seccion(1).unidadNegocio(1));
#include "core/base/Importe.h"
#include <QDate>
#include <QMap>
#include <QString>
#include <QVariant>
#include <vector>

/// Una cuenta de PlanCuentas.
struct CuentaPrueba {
    /// Sin nombre: "CUENTA " y el código.
    CuentaPrueba(const QString& codigo, const QString& nombre = QString()) {
        columnas[QStringLiteral("Codigo")] = codigo;
        columnas[QStringLiteral("Nombre")] = nombre.isEmpty() ? QStringLiteral("CUENTA ") + codigo : nombre;
        columnas[QStringLiteral("Tip_Cta")] = QStringLiteral("04");
    }
    /// Nivel 1 a 6 (se guarda "0n").
    CuentaPrueba& nivel(int n) { return columna(QStringLiteral("Tip_Cta"), QStringLiteral("0%1").arg(n)); }
    /// Nivel como se guarda ("03").
    CuentaPrueba& nivel(const QString& tipCta) { return columna(QStringLiteral("Tip_Cta"), tipCta); }
    /// Código de la cuenta integradora.
    CuentaPrueba& integra(const QString& codigo) { return columna(QStringLiteral("Imputa"), codigo); }
    CuentaPrueba& imputa(const QString& codigo) { return integra(codigo); }
    CuentaPrueba& trabajaCon(const QString& t) { return columna(QStringLiteral("TrabajaCon"), t); }
    /// Imputación de caja.
    CuentaPrueba& caja(const QString& impCaja) { return columna(QStringLiteral("ImpCaja"), impCaja); }
    /// Clase de la cuenta ("A", "P", "Q", "E").
    CuentaPrueba& tipo(const QString& t) { return columna(QStringLiteral("Tipo"), t); }
    CuentaPrueba& columna(const QString& nombre, const QVariant& valor) { columnas[nombre] = valor; return *this; }
    /// Base lógica donde se graba (sin darla: la de la empresa).
    CuentaPrueba& en(const QString& b) { base = b; return *this; }
    QMap<QString, QVariant> columnas;
    QString base;
};
/// Graba la cuenta y devuelve su CuentaContableId.
qint64 crearCuenta(const CuentaPrueba& c);
/// Varias cuentas (de la empresa) en un solo lote; devuelve sus ids en orden.
std::vector<qint64> crearCuentas(const std::vector<CuentaPrueba>& cuentas);

/// Un renglón de asiento de una cuenta (número de asiento 1 si no se da).
qint64 crearRenglonAsiento(qint64 cuentaContableId, const QDate& fecha, const Importe& debe, const Importe& haber,
                           qint64 nroAsiento = 1);

/// Una fila de SufijosIngEgr: la de la unidad de negocio (código "000") o un producto suyo.
struct SufijoIngEgrPrueba {
    SufijoIngEgrPrueba(qint64 id, const QString& codigo, const QString& nombre) {
        columnas[QStringLiteral("SufijoIngEgrId")] = id;
        columnas[QStringLiteral("Codigo")] = codigo;
        columnas[QStringLiteral("Nombre")] = nombre;
    }
    /// Número de la unidad (los primeros tres dígitos del código de costos).
    SufijoIngEgrPrueba& integracion(qint64 n) { return columna(QStringLiteral("Integracion"), n); }
    SufijoIngEgrPrueba& seccion(int s) { return columna(QStringLiteral("Seccion"), s); }
    /// Clave en UnidadesNegocio.
    SufijoIngEgrPrueba& unidadNegocio(qint64 id) { return columna(QStringLiteral("UnidadNegocio"), id); }
    SufijoIngEgrPrueba& columna(const QString& nombre, const QVariant& valor) { columnas[nombre] = valor; return *this; }
    QMap<QString, QVariant> columnas;
};
void crearSufijoIngEgr(const SufijoIngEgrPrueba& s);
/// Un clasificador de Sufijos (rubro 1 localización, 2 IVA, 3 mercado, 4 fijo o variable).
void crearSufijo(qint64 id, const QString& codigo, const QString& nombre, int rubro, int seccion);
/// Una unidad de negocio de UnidadesNegocio.
void crearUnidadNegocio(qint64 id, const QString& nombre);

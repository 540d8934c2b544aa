#pragma once
// Instancia de las pruebas de asientos: el objeto sistema, un plan chico, cierre de balance al
// 31/12/2023 (IVA sin cerrar), la sección 12 elegida y todas las opciones apagadas.
#include "ContabilidadPrueba.h"
#include "EntornoPrueba.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "ledger/clsContabilidad.h"

class PruebaAsientos : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        const auto ids = crearCuentas({CuentaPrueba("11010001", "CAJA"), CuentaPrueba("11030001", "DEUDORES POR VENTAS"),
                                       CuentaPrueba("41010001", "VENTAS")});
        caja = ids[0];
        deudores = ids[1];
        ventas = ids[2];
        fijarCierres({.balance = QDate(2023, 12, 31)});
        Sistema().intSeccion = QStringLiteral("12");
    }

    /// Un renglón escrito directo en Asientos (como los escriben la caja y el cierre).
    static void renglonDirecto(qint64 nro, const QDateTime& fecha, qint64 cuenta = 0) {
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Asientos (NroAsiento, Fecha, CuentaContableId, Debe, Haber) "
                                                      "VALUES (?, ?, ?, 0, 0)"),
                                       {nro, fecha, cuenta});
    }
    static qint64 renglones(const QString& condicion = QStringLiteral("1 = 1"), const QVariantList& valores = {}) {
        return ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE ") + condicion, valores).toLongLong();
    }

    qint64 caja = 0, deudores = 0, ventas = 0;
};

inline QDateTime Dia(int a, int m, int d, int h = 0) { return QDateTime(QDate(a, m, d), QTime(h, 0)); }

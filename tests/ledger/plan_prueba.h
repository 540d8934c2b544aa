#pragma once
// Instancia de las pruebas del plan de cuentas: bases nuevas con el objeto sistema, ninguna opción
// de la instalación encendida, los constructores del plan y una base compañera a pedido.
#include "EntornoPrueba.h"
#include "PlanPrueba.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "ledger/ClsPlanCuentas.h"
#include <functional>

class PruebaPlan : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        Opciones::Limpiar();
    }
    void TearDown() override {
        Opciones::Limpiar();
        PruebaConSistema::TearDown();
    }

    /// La falla de `f` (número 0 si no falló).
    static ErrorErp falla(const std::function<void()>& f) {
        try {
            f();
        } catch (const ErrorErp& e) {
            return e;
        }
        return ErrorErp();
    }
    static qint64 cuentas(const QString& base = QString()) {
        return basConexiones::GetRs(QStringLiteral("SELECT COUNT(*) FROM %1").arg(basConexiones::Tabla(base, QStringLiteral("PlanCuentas"))))
            .Valor(0)
            .toLongLong();
    }
    /// Crea la base compañera (una base más de la clase empresa, con sus tablas).
    static void crearBaseCompanera(const QString& base) {
        basConexiones::RegistrarBase(base, QStringLiteral("empresa"));
        cuentas(base);
    }
    /// Las primeras cuentas del plan estándar: título, capítulo, rubro y la caja.
    static qint64 planChico() {
        crearCuenta(CuentaPrueba(QStringLiteral("01000000"), QStringLiteral("ACTIVO")).nivel(1));
        crearCuenta(CuentaPrueba(QStringLiteral("01010000"), QStringLiteral("ACTIVO CORRIENTE")).nivel(2).integra(QStringLiteral("01000000")));
        crearCuenta(CuentaPrueba(QStringLiteral("01010100"), QStringLiteral("CAJA Y BANCOS")).nivel(3).integra(QStringLiteral("01010000")));
        return crearCuenta(CuentaPrueba(QStringLiteral("01010101"), QStringLiteral("CAJA"))
                               .integra(QStringLiteral("01010100"))
                               .trabajaCon(QStringLiteral("EFE"))
                               .caja(QStringLiteral("0001")));
    }
};

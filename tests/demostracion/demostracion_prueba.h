#pragma once
// La empresa de demostración con su año de trabajo como empresa de la prueba: la base de la empresa
// recibe los pasos de la clase "demostracion" del esquema (como la base "DEMO" del primer inicio), la
// contabilidad está en la misma base y el reloj se detiene el último día del año de trabajo.
#include "EntornoPrueba.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include <QDate>

class PruebaDemostracion : public PruebaConSistema {
protected:
    /// El último día del año de trabajo de la demostración.
    static QDate Hoy() { return QDate(2026, 12, 14); }
    static QDate Desde() { return QDate(2026, 1, 1); }
    /// La cuenta del plan por su código y la parte por su número de cuenta corriente.
    static qint64 Cuenta(const char* codigo) {
        return ValorConsulta(QStringLiteral("SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = ?"), {QString::fromLatin1(codigo)})
            .toLongLong();
    }
    static qint64 Parte(int nro) {
        return ValorConsulta(QStringLiteral("SELECT ClienteId FROM Clientes WHERE NroCtaCte = ?"), {nro}).toLongLong();
    }
    void SetUp() override {
        basConexiones::RegistrarBase(QString::fromLatin1(BasesPrueba::Empresa), QStringLiteral("demostracion"));
        PruebaConSistema::SetUp();
        Entorno::SetReloj([] { return QDateTime(Hoy(), QTime(10, 0)); });
        // Como en la configuración de la demostración: la contabilidad es la base de la empresa.
        Sistema().strBaseContabilidad = QString::fromLatin1(BasesPrueba::Empresa);
        Sistema().AbrirRs();
    }
};

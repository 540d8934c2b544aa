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
#include <QStringList>
#include <functional>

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
    /// Las filas de `SELECT * FROM tabla WHERE condicion` como texto ("columna=valor|..."), sin las
    /// columnas `fuera` (en minúsculas) y con cada valor escrito por `texto`; ordenadas, así la
    /// comparación de dos grabaciones no depende del orden de sus filas.
    static QStringList FilasComoTexto(const QString& tabla, const QString& condicion, const basConexiones::Valores& v,
                                      const QStringList& fuera, const std::function<QString(const QVariant&)>& texto) {
        Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(tabla, condicion), v);
        QStringList filas;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList celdas;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                const QString nombre = rs.Info(i).Name;
                if (!fuera.contains(nombre.toLower())) celdas << nombre + QLatin1Char('=') + texto(rs.Valor(i));
            }
            filas << celdas.join(QLatin1Char('|'));
        }
        filas.sort();
        return filas;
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

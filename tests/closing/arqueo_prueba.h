#pragma once
// Instancia de las pruebas del arqueo de caja: el objeto sistema con el usuario 7 "CAJERO" (prefijo
// de asientos 1, contadores NumAsiento 12 y NumPlanilla 12), un plan chico (caja, banco, valores a
// depositar, diferencias de caja y tesorería) con sus ítems 12, 28 y 31 en la base de seguridad, y
// el reloj en el 10/03/2025 a las 18:30.
#include "ArticulosPrueba.h"
#include "EntornoPrueba.h"
#include "PantallaPrueba.h"
#include "PlanPrueba.h"
#include "closing/clsArqueo.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/clsSistema.h"
#include "core/sesion/basGeneral.h"

class PruebaArqueo : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        Entorno::SetReloj([] { return QDateTime(Hoy(), QTime(18, 30, 5)); });
        const auto ids = crearCuentas({CuentaPrueba("01010101", "CAJA").trabajaCon("EFE"),
                                       CuentaPrueba("01010102", "BANCO NACION").trabajaCon("BCO"),
                                       CuentaPrueba("01010103", "VALORES A DEPOSITAR"),
                                       CuentaPrueba("05010105", "DIFERENCIAS DE CAJA"),
                                       CuentaPrueba("01010110", "TESORERIA"),
                                       CuentaPrueba("01010104", "CAJA SUCURSAL").trabajaCon("EFE")});
        caja = ids[0];
        banco = ids[1];
        valores = ids[2];
        diferencia = ids[3];
        tesoreria = ids[4];
        caja2 = ids[5];
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Parametros SET CajaValoresADepositar = ?"), {valores});
        if (ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM Parametros")).toInt() == 0)
            basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Parametros (CajaValoresADepositar) VALUES (?)"), {valores});
        Sistema().UsuarioId = 7;
        Sistema().Usuario = QStringLiteral("CAJERO");
        crearNumeradores(NumeradoresPrueba(7).contador(QStringLiteral("NumAsiento"), 12).contador(QStringLiteral("NumPlanilla"), 12));
        opcion(12, QString::number(diferencia));
        opcion(28, QString::number(tesoreria));
        opcion(29, QStringLiteral("1"));
        opcion(31, QString::number(caja));
        basFunciones::CargarConfigUsuario();
    }
    void TearDown() override {
        Entorno::SetReloj({});
        PruebaConSistema::TearDown();
    }
    static QDate Hoy() { return QDate(2025, 3, 10); }

    /// Una opción del usuario 7 en la base de seguridad (reemplaza la que hubiera).
    void opcion(int item, const QString& estado, qint64 usuario = 7) {
        basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM configuser WHERE usuarioid = ? AND item = ?"), {usuario, item}, S());
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO configuser (usuarioid, item, nombre, Estado) VALUES (?, ?, '', ?)"),
                                       {usuario, item, estado}, S());
    }
    /// Un renglón de asiento con su número, planilla y arqueo.
    qint64 renglon(qint64 cuenta, const Importe& debe, const Importe& haber, qint64 nroAsiento, qint64 arqueoId = 0,
                   qint64 planilla = 0, const QString& base = QString(), const QString& concepto = QStringLiteral("MOV")) {
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, Debe, Haber, NroAsiento, Fecha, "
                                                      "ArqueoId, NroPlanilla, ClienteId) VALUES (?, '', ?, ?, ?, ?, ?, ?, ?, 0)"),
                                       {cuenta, concepto, QVariant::fromValue(debe), QVariant::fromValue(haber), nroAsiento,
                                        QDateTime(QDate(2025, 3, 9), QTime(0, 0)), arqueoId == 0 ? QVariant() : QVariant(arqueoId),
                                        planilla},
                                       base);
        return basConexiones::GetRs(QStringLiteral("SELECT MAX(AsientoId) FROM Asientos"), {}, false, base).Valor(0).toLongLong();
    }
    /// El modelo con la caja y el prefijo del usuario.
    clsArqueo modelo(qint64 planilla = 0, const QString& base2 = QString()) const {
        clsArqueo a;
        a.CuentaCaja = caja;
        a.Prefijo = QStringLiteral("1");
        a.Planilla = planilla;
        a.Base2 = base2;
        a.CuentaValores = valores;
        return a;
    }
    /// La segunda caja: una base de empresa "caja2" con su plan y una de seguridad "seg2" con el contador.
    void segundaCaja() {
        clsArqueo::RegistrarBaseSegunda(QStringLiteral("caja2"), QStringLiteral("empresa"));
        clsArqueo::RegistrarBaseSegunda(QStringLiteral("seg2"), QStringLiteral("sistema"));
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO numeros (coduse, NumAsiento, NumPlanilla) VALUES (7, 40, 1)"), {},
                                       QStringLiteral("seg2"));
    }
    static qint64 cuantos(const QString& sql, const QVariantList& v = {}) { return ValorConsulta(sql, v).toLongLong(); }

    qint64 caja = 0, banco = 0, valores = 0, diferencia = 0, tesoreria = 0, caja2 = 0;
};

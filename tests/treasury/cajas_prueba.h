#pragma once
// Instancia de las pruebas de los comprobantes de caja: el objeto sistema, un plan chico (caja,
// banco, deudores, ventas), cierre de balance al 31/12/2023, los parámetros de caja de
// CajasPrueba.h (prefijo 1, minutas 2, asientos de caja en la sección 12 y de minutas en la 13),
// el reloj en el 15/03/2024 y todas las opciones apagadas.
#include "CajasPrueba.h"
#include "ContabilidadPrueba.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "core/base/Entorno.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "treasury/clsCajas.h"
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <functional>
#include <set>
#include <vector>

class PruebaCajas : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        Entorno::SetReloj([] { return QDateTime(Hoy(), QTime(10, 30)); });
        const auto ids = crearCuentas({CuentaPrueba("01010101", "CAJA").trabajaCon("EFE").caja("0001"),
                                       CuentaPrueba("01010102", "BANCO NACION").trabajaCon("BCO").caja("0002"),
                                       CuentaPrueba("01010201", "DEUDORES").caja("0004"),
                                       CuentaPrueba("04010101", "VENTAS").caja("0015")});
        caja = ids[0];
        banco = ids[1];
        deudores = ids[2];
        ventas = ids[3];
        fijarCierres({.balance = QDate(2023, 12, 31)});
        fijarParametrosCaja({});
    }
    void TearDown() override {
        Entorno::SetReloj({});
        PruebaConSistema::TearDown();
    }

    static QDate Hoy() { return QDate(2024, 3, 15); }
    /// Desde ahora la base rechaza `operacion` ("INSERT" o "UPDATE") en `tabla` cuando la fila
    /// nueva cumple `condicion` (sobre NEW): una falla a mitad de una grabación, en los dos motores.
    void rechazarEnBase(const QString& operacion, const QString& tabla, const QString& condicion) {
        RechazarEnBase(bases().Cadena(), operacion, tabla, condicion);
    }
    static qint64 cuantos(const QString& sql, const QVariantList& valores = {}) {
        return ValorConsulta(sql, valores).toLongLong();
    }
    /// Los ids de la primera columna de una búsqueda contestada.
    static std::set<qint64> Ids(const PantallaPrueba::BusquedaVista& v) {
        std::set<qint64> ids;
        for (const auto& f : v.filas) ids.insert(f.value(0).toLongLong());
        return ids;
    }

    qint64 caja = 0, banco = 0, deudores = 0, ventas = 0;
    QLineEdit txt1, txt2, txt3, txt4;
};

#pragma once
// Instancia de las pruebas de la cartera de cheques: la de los comprobantes de caja (plan chico con
// caja, banco, deudores y ventas; cierre al 31/12/2023; reloj en el 15/03/2024) más dos bancos
// ("011" BANCO NACION y "007" GALICIA), dos cuentas de cartera (la de valores a depositar, parámetro
// CajaValoresADepositar, y otra), una cuenta bancaria con el próximo número de cheque 100 y dos
// partes.
#include "../treasury/cajas_prueba.h"
#include "cheques/ClsCheques.h"
#include "core/base/ErrorErp.h"

class PruebaCheques : public PruebaCajas {
protected:
    void SetUp() override {
        PruebaCajas::SetUp();
        const auto ids = crearCuentas({CuentaPrueba("01010301", "VALORES A DEPOSITAR").columna(QStringLiteral("cod_ind"), QStringLiteral("CH")),
                                       CuentaPrueba("01010302", "VALORES EN CARTERA SUCURSAL").columna(QStringLiteral("cod_ind"), QStringLiteral("CH")),
                                       CuentaPrueba("01010103", "BANCO GALICIA CTA CTE").trabajaCon("BCO").columna(QStringLiteral("NroCheque"), 100)});
        deposito = ids[0];
        sucursal = ids[1];
        galicia = ids[2];
        fijarParametrosCaja({.valores = deposito});
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Bancos (BancoId, Nombre) VALUES ('011', 'BANCO NACION')"));
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO Bancos (BancoId, Nombre) VALUES ('007', 'GALICIA')"));
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(10));
        gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(11));
        ClsCheques::blnChequesAdjuntos = false;
    }
    void TearDown() override {
        ClsCheques::blnChequesAdjuntos = false;
        PruebaCajas::TearDown();
    }

    /// Un cheque de terceros ya en la cartera (en la base dada; vacía = la empresa).
    static qint64 chequeEnCartera(int estado, const QString& nro, const QVariant& ctaCartera, const Importe& importe = 100,
                                  const QDate& vence = QDate(2024, 4, 10), const QString& base = QString()) {
        basConexiones::EjecutarDirecto(
            QStringLiteral("INSERT INTO %1 (Nro, MovCajaId, Clienteid, FECHA, CarteraChequeEstadoId, CtaCarteraId, BancoId, Sucursal, "
                           "NroCheque, FCheque, FVto, Importe, borrado) VALUES (1, 0, 0, ?, ?, ?, '011', '045', ?, ?, ?, ?, 0)")
                .arg(basConexiones::Tabla(base, QStringLiteral("CarteraCheques"))),
            {QDateTime(QDate(2024, 3, 1), QTime(0, 0)), estado, ctaCartera, nro, QDateTime(QDate(2024, 3, 1), QTime(0, 0)),
             QDateTime(vence, QTime(0, 0)), QVariant::fromValue(importe)});
        return ValorConsulta(QStringLiteral("SELECT MAX(CarteraChequeId) FROM %1").arg(basConexiones::Tabla(base, QStringLiteral("CarteraCheques"))))
            .toLongLong();
    }
    /// Las columnas dadas de las filas de la cartera, por CarteraChequeId.
    static QStringList cartera(const QStringList& columnas, const QString& condicion = QStringLiteral("1 = 1")) {
        return FilasTexto(basConexiones::GetRs(QStringLiteral("SELECT * FROM CarteraCheques WHERE %1 ORDER BY CarteraChequeId").arg(condicion)),
                          columnas);
    }
    /// El próximo número de cheque de una cuenta.
    static QVariant nroCheque(qint64 cuenta) {
        return ValorConsulta(QStringLiteral("SELECT NroCheque FROM PlanCuentas WHERE CuentaContableId = ?"), {cuenta});
    }

    qint64 deposito = 0, sucursal = 0, galicia = 0, perez = 0, gomez = 0;
};

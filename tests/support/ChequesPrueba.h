#pragma once
// La cartera de cheques en las pruebas: un cheque de terceros ya en la cartera,
//
//   const qint64 id = chequeEnCartera(1, "12345678", ctaValores, 300, QDate(2024, 4, 10));
//
// y el proceso hijo:
//   cheques <cadena> entregar <CarteraChequeId> <MovCajaId> <ClienteId> <señal>
//       elige el cheque (como la lista de cartera), escribe "listo", espera que exista el archivo
//       <señal> y lo entrega con el comprobante en una transacción: "entregado" o
//       "rechazado <texto>" (un mensaje de negocio)
#include "core/base/Importe.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

int HijoCheques(const QStringList& argumentos);

/// Un cheque de terceros ya en la cartera `ctaCartera` (banco "011", sucursal "045", recibido el
/// 01/03/2024 sin comprobante ni parte), en la base dada (vacía = la empresa); devuelve su CarteraChequeId.
qint64 chequeEnCartera(int estado, const QString& nro, const QVariant& ctaCartera, const Importe& importe = 100,
                       const QDate& vence = QDate(2024, 4, 10), const QString& base = QString());

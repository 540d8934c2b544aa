#pragma once
// La cartera de cheques en el proceso hijo de las pruebas:
//   cheques <cadena> entregar <CarteraChequeId> <MovCajaId> <ClienteId> <señal>
//       elige el cheque (como la lista de cartera), escribe "listo", espera que exista el archivo
//       <señal> y lo entrega con el comprobante en una transacción: "entregado" o
//       "rechazado <texto>" (un mensaje de negocio)
#include <QStringList>

int HijoCheques(const QStringList& argumentos);

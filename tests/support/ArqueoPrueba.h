#pragma once
// Proceso hijo de las pruebas del arqueo de caja: un cajero que arquea su caja una y otra vez.
//   erp_prueba_hijo arqueos <cadena> <usuario> <prefijo> <caja> <diferencia> <retiro> <veces>
// Antes de cada arqueo agrega a su caja un cobro de 10 de su sección; después escribe "ok <id>".
#include <QStringList>

int HijoArqueos(const QStringList& a);

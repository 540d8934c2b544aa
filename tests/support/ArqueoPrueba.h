#pragma once
// Proceso hijo de las pruebas del arqueo de caja: un cajero que arquea su caja una y otra vez.
//   erp_prueba_hijo arqueos <cadena> <usuario> <prefijo> <caja> <diferencia> <retiro> <veces>
// Antes de cada arqueo agrega a su caja un cobro de 10 de su sección; después escribe "ok <id>".
#include <QStringList>

int HijoArqueos(const QStringList& a);

// Un supervisor que cierra y anula arqueos ya grabados sin parar:
//   erp_prueba_hijo cierresArqueo <cadena> <segunda caja> <supervisor> <prefijo> <intermedia> <diferencias> <tesorería>
// Toma el arqueo abierto de menor id: si el id es impar lo supervisa con lo rendido contado entero
// menos 1 (tres renglones), si es par lo anula en las dos cajas; después escribe "ok <id>".
// Termina con 0 cuando no quedan arqueos abiertos.
int HijoCierresArqueo(const QStringList& a);

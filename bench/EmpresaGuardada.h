#pragma once
// Las empresas generadas de los benchmarks, guardadas de una corrida a la siguiente cuando
// ERP_BENCH_CACHE nombra una carpeta (fuera del repositorio): generar un diario de 10.000.000 de
// renglones lleva muchos minutos y sus datos son siempre los mismos (semilla fija).
//  - SQLite: los archivos de las bases del juego de prueba, copiados a <carpeta>/<clave>/;
//  - PostgreSQL: una base del mismo servidor (el de scripts/bench.sh con la carpeta, que queda en
//    <carpeta>/pg), "bench_" y la huella de la clave, copiada con CREATE DATABASE ... TEMPLATE.
// La clave lleva el benchmark, el motor, el tamaño y la huella de los pasos del esquema: otro
// esquema u otro generador (su versión en la clave) vuelven a generar. Sin la carpeta no hace nada.
//
//   const QString clave = EmpresaGuardada::Clave("balance", m, "1000000", "1");
//   QByteArray datos;
//   if (!EmpresaGuardada::Restaurar(clave, datos)) {
//       ... generar la empresa en strConexion ...
//       EmpresaGuardada::Guardar(clave, datos);
//   }
#include "GeneradorEmpresa.h"
#include "core/datos/basConexiones.h"
#include <QByteArray>
#include <QString>

namespace EmpresaGuardada {

/// La carpeta de ERP_BENCH_CACHE (vacía: no se guarda nada).
QString Carpeta();
/// La clave de una empresa generada: nombre, motor, tamaño, versión del generador y huella del esquema.
QString Clave(const QString& nombre, basConexiones::Motor motor, const QString& tamano, const QString& version);
/// Si hay una guardada con esa clave, la pone en lugar de la empresa de strConexion (recién armada
/// por su juego de bases) con los datos que se guardaron con ella; false si no hay (o sin carpeta).
bool Restaurar(const QString& clave, QByteArray& datos);
/// Guarda la empresa de strConexion con esa clave y los datos del benchmark. Cierra las conexiones
/// también sin carpeta: la medición empieza siempre con la base recién abierta.
void Guardar(const QString& clave, const QByteArray& datos);

/// Lo mismo con los archivos de una carpeta de bases SQLite cualquiera (la instalación de
/// demostración): Restaurar copia los guardados a `carpeta`, Guardar guarda los suyos.
bool RestaurarCarpeta(const QString& clave, const QString& carpeta);
void GuardarCarpeta(const QString& clave, const QString& carpeta);

/// Una empresa generada en texto y de vuelta (los ids que usa el benchmark).
QByteArray Escribir(const EmpresaGenerada& e);
EmpresaGenerada Leer(const QByteArray& texto);

} // namespace EmpresaGuardada

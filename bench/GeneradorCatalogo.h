#pragma once
// El catálogo de artículos de los benchmarks de artículos, con semilla fija: N artículos con
// nombres de dos palabras al azar en cinco secciones, sus precios en las tres sublistas de la
// lista 1 y su stock en cinco depósitos (la empresa ya abierta, vacía).
#include "core/datos/basConexiones.h"
#include <QString>
#include <QtGlobal>

void GenerarCatalogoArticulos(qint64 articulos);

/// Deja abierta (strConexion) la empresa del motor con su catálogo: la primera vez la crea en
/// `carpeta`/<motor> y genera los artículos, contando el tiempo en la salida de errores.
void AbrirEmpresaCatalogo(basConexiones::Motor m, const QString& carpeta, qint64 articulos);
/// Cierra y borra las empresas de AbrirEmpresaCatalogo (antes de que se detenga el servidor de prueba).
void CerrarEmpresasCatalogo();

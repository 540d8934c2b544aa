#pragma once
// El catálogo de artículos de los benchmarks de artículos, con semilla fija: N artículos con
// nombres de dos palabras al azar en cinco secciones, sus precios en las tres sublistas de la
// lista 1 y su stock en cinco depósitos (la empresa ya abierta, vacía).
#include <QtGlobal>

void GenerarCatalogoArticulos(qint64 articulos);

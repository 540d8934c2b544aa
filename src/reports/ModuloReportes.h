#pragma once
// Carga de la biblioteca de reportes: el programa la llama a propósito al arrancar, así la
// biblioteca queda enlazada y sus registros (rutinas de sección, ventanas, trabajos) corren.
namespace ModuloReportes {
void Cargar();
}

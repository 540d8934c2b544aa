#pragma once
// Carga de los módulos de negocio y, a través de ellos, de la biblioteca de reportes. El programa
// la llama antes de arrancar: cada módulo registra sus ventanas, trabajos y rutinas al cargarse.
namespace Modulos {
void Cargar();
}

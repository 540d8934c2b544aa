#pragma once
// El control de los guiones de las pruebas: encendido, un Dialogos::Guionado que se crea estricto
// detiene el programa cuando contesta a un mensaje con un botón que la ventana de ese código no
// muestra (Dialogos::RespuestaPosible). Apagado por omisión; lo enciende la prueba que lo quiere.
namespace Dialogos {
void ControlarGuion(bool encendido);
bool GuionControlado();
} // namespace Dialogos

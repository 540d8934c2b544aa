#pragma once
// La sonda del programa entregado: con ERP_SONDA (archivo de salida) la ventana principal, apenas
// ingresó el usuario, abre lo que piden ERP_SONDA_ABRIR (ítems del menú, ventanas y sus pasos) o
// ERP_SONDA_RECORRIDO (el recorrido de todo el programa), escribe lo que vio y termina. Ver
// docs/ARCHITECTURE.md, "Capas" y "Recorrido del programa".
#include <QString>
#include <QStringList>

class MDIMenu;

namespace Sonda {

/// Corre la sonda sobre la ventana principal ya ingresada y termina el programa.
void Correr(MDIMenu* principal, const QString& archivo, const QStringList& abrir);

/// El día de la sonda (ERP_SONDA_HOY, dd/MM/yyyy): el reloj del programa empieza ese día a las 10:00
/// y sigue andando. Sin la variable, o con una fecha que no es válida, queda el reloj del sistema. La
/// ventana principal lo fija antes del ingreso, así los pedidos sueltos y el recorrido ven el mismo día.
void FijarDia();

} // namespace Sonda

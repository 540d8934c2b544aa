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

} // namespace Sonda

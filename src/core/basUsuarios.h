#pragma once
// Usuarios, menús y la ventana de mensajes del programa.
#include <QString>

namespace basUsuarios {
/// Muestra la ventana de mensajes (FrmMsg) a través de la fachada de diálogos y devuelve el
/// código de la elección. Texto vacío = un blanco; código 0 = 32.
int MostrarMensaje(const QString& mensaje, int codigo = 0, const QString& opciones = QString());
}

#include "basUsuariosClaves.h"

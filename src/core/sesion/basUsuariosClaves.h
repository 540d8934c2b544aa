#pragma once
// Claves de un vendedor y del responsable de una caja (rutinas de basUsuarios). Las respuestas
// nunca entran al texto SQL: la fila se lee por id con valores ligados y la clave se compara
// en el código contra el hash guardado (ver basFuncionesClaves.h).
#include <QString>

class QWidget;

namespace basUsuarios {

/// Clave del vendedor dado (no dado de baja). Sin vendedores activos: true sin preguntar.
/// Si no coincide: "Contraseña Incorrecta!!!" y false.
bool PedirClaveVendedor(QWidget* formulario, qint64 vendedorId);
/// Clave del responsable de caja dado (Es_Responsables). Tabla vacía: true sin preguntar.
/// Si no coincide: "Contraseña Incorrecta!!!" y false.
bool PedirClaveResponsable(QWidget* formulario, qint64 responsableId);

} // namespace basUsuarios

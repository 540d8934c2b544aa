#pragma once
// Constructores de la creación de comprobantes de venta para las pruebas.
#include <QStringList>

/// Proceso hijo: erp_prueba_hijo generar <cadena> <usuario> <veces> <neto inicial> <cliente> <artículo>
/// crea <veces> facturas A electrónicas del cliente por la creación de comprobantes (un renglón del
/// artículo con el neto más el 21 %, netos desde el inicial de a uno), con las opciones del usuario
/// de la base de seguridad y los valores de la instalación de la prueba que lo lanzó; escribe
/// "ok <clave devuelta>" después de cada una.
int HijoGenerarComprobantes(const QStringList& a);

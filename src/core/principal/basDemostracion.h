#pragma once
// La empresa de demostración: sus bases ("DEMO" y la segunda que nombre la instalación) ingresan
// solas como ADMIN con la clave de demostración de la configuración, y al crearse reciben los
// datos de ejemplo (pasos de las clases "demostracion" y "demostracionsistema" del esquema).
#include <QString>

namespace basDemostracion {
/// ¿Es el nombre de una base de demostración? ("DEMO" o el valor "BaseDemostracion2" de la
/// instalación.)
bool EsBaseDemostracion(const QString& base);
/// La clave de demostración de ADMIN (valor "ClaveDemostracion" de la configuración del usuario
/// o de la instalación); vacía = sin ingreso automático.
QString ClaveDemostracion();
/// Con una base de demostración y su clave, empieza en otro hilo la verificación de la clave de
/// ADMIN (la del ingreso automático), así la ventana principal no la espera. Una falla no se
/// informa: el ingreso la encuentra de nuevo.
void AdelantarIngreso(const QString& base);
/// Con una base de demostración configurada en "Rutas", marca la base de la empresa y la de
/// seguridad para que reciban los datos de ejemplo al crearse.
void RegistrarBases();
}

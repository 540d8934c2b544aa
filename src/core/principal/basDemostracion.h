#pragma once
// La empresa de demostración. Se crea con su nombre ("DEMO", o la segunda base que nombre la
// instalación): una base con ese nombre que todavía no existe recibe, al crearse, los datos de
// ejemplo (pasos de las clases "demostracion" y "demostracionsistema" del esquema). Su creación deja
// la marca en la base misma: esos pasos quedan anotados en su tabla de pasos del esquema
// (`EsquemaPasos`), en la misma transacción que escribe los datos. Lo que es solo de la
// demostración (los pasos que se le agreguen, el ingreso automático como ADMIN y los archivos de
// ejemplo de la instalación) lo recibe la base que tiene la marca, no la que tiene el nombre: una
// empresa real que se llame "DEMO" no recibe nada.
#include <QString>

namespace basDemostracion {
/// ¿Tiene la base la marca de la demostración (alguno de los pasos de la clase "demostracion" del
/// esquema anotado en su tabla de pasos)? La lee por una conexión propia, sin aplicarle el esquema
/// ni crearla. Falso sin conexión armada, si la base no existe o no se puede leer.
bool EsBaseDemostracion(const QString& base);
/// La clave de demostración de ADMIN (valor "ClaveDemostracion" de la configuración del usuario
/// o de la instalación); vacía = sin ingreso automático.
QString ClaveDemostracion();
/// Con una base de demostración y su clave, empieza en otro hilo la verificación de la clave de
/// ADMIN (la del ingreso automático), así la ventana principal no la espera. Una falla no se
/// informa: el ingreso la encuentra de nuevo.
void AdelantarIngreso(const QString& base);
/// Lo que los pasos de la empresa de demostración no pueden leer de su base de seguridad (otra base):
/// el número de usuario de CAJERO, que grabó las ventas del mostrador del 14/12/2026 (punto de venta
/// 7, asientos 31000001 a 31000004 de su serie). Se busca por su nombre y se escribe en esas ventas
/// solo si no es el suyo: en una demostración recién creada ya lo es y no se escribe nada. Solo con
/// la empresa y la seguridad de la demostración (las dos con su marca); sin CAJERO, nada. Una falla
/// no se informa: las ventas quedan como estaban.
void UsuariosDeLasVentas(const QString& base, const QString& seguridad);
/// Con la base de la empresa de "Rutas" nombrada como la demostración, le da las clases de la
/// demostración (y la de seguridad a la base de seguridad) solo si esa base todavía no existe (se
/// crea como la demostración) o ya tiene la marca; cada base se mira por separado. Necesita la
/// conexión armada (`basConexiones::strConexion`); sin ella no hace nada.
void RegistrarBases();
}

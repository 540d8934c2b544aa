#pragma once
// MigracionCtaCte: la copia de los movimientos de cuenta corriente del sistema que la instalación
// usaba antes (sus tablas movcc y tipocc) a la cuenta corriente de la empresa central (la base
// lógica "central", tabla CtaCte), botón de la ventana de herramientas (Form1).
//
// La base del sistema anterior se lee por una conexión propia (basConexiones::GetRsExterna) armada
// con los valores de la instalación MigracionDriver (por omisión el motor de la empresa),
// MigracionServidor, MigracionBase, MigracionUsuario y MigracionClave (sellada con ClaveSellado,
// como la clave del correo): la conexión del programa sigue siempre en la empresa. Todo se graba en
// una transacción; si la base de origen no responde, "No se pudo conectar con la base de origen" y
// nada se escribe.
#include <QString>
#include <functional>

class Progreso;

class MigracionCtaCte {
public:
    /// La base lógica de destino.
    static constexpr const char* BaseCentral = "central";
    /// La cadena de conexión de la base de origen (con la clave abierta); vacía si falta la base.
    static QString CadenaOrigen();
    /// Lee los movimientos, muestra la primera fila que ya tenía el destino como control y los copia.
    /// `aviso` recibe la cuenta que va. Devuelve cuántos copió (-1 si no se pudo conectar).
    static int Copiar(Progreso& p, const std::function<void(const QString&)>& aviso);
    /// Lo mismo en la ventana de progreso; "Cancelar" deshace todo.
    static void CopiarConProgreso(const std::function<void(const QString&)>& aviso);
};

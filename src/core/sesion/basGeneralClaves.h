#pragma once
// Claves de los usuarios: el hash con sal con que se guardan (libsodium, Argon2id) y el
// mezclado reversible con número de clave con que las guardaban las instalaciones anteriores.
// El mezclado ya no se usa para guardar: solo sirve para reconocer una clave vieja en el primer
// ingreso y reemplazarla por su hash.
#include <QString>

namespace basGeneral {

/// Número de clave que eligió el último FG_Encripta (el llamador lo guarda junto al texto).
extern QString strNroClave;

/// Mezcla la clave con un número de clave nuevo al azar: un número decimal por carácter,
/// cada uno seguido del separador. El número elegido queda en strNroClave.
QString FG_Encripta(const QString& clave);
/// Restituye la clave mezclada con su número de clave. El texto se consume: al terminar queda
/// solo lo que seguía al último separador.
QString FG_Descencripta(QString& texto, const QString& nroClave);

/// Separador de los números del texto mezclado.
inline constexpr char SeparadorClave = ';';
/// Byte de clave derivado de un número de clave (0 a 255).
int ByteClave(const QString& nroClave);

/// Hash con sal de una clave (crypto_pwhash_str, costo interactivo).
QString HashClave(const QString& clave);
/// ¿La clave coincide con el hash guardado? Un hash vacío o que no es hash no coincide.
bool VerificarHashClave(const QString& clave, const QString& hash);
/// Empieza a verificar la clave contra el hash en otro hilo (el hash cuesta lo mismo, pero nadie
/// lo espera mientras el programa sigue con lo suyo); la próxima VerificarHashClave con la misma
/// clave y el mismo hash toma ese resultado, esperándolo si todavía no está.
void AdelantarVerificacionClave(const QString& clave, const QString& hash);
/// ¿El texto guardado es un hash (y no una clave mezclada de una instalación anterior)?
bool EsHashClave(const QString& guardado);

} // namespace basGeneral

#pragma once
// Los datos de correo de la empresa: la fila `parametros` de la base de seguridad (cuenta,
// servidor SMTP, puerto, contraseña y firma). Todo módulo que envía correo los lee por acá.
//
// La contraseña SMTP no queda en claro en la base: se guarda sellada (libsodium
// crypto_secretbox) con la clave "ClaveSellado" de la sección de la instalación
// (basGeneral::OpcionInstalacion: el archivo de la instalación que escribe el instalador, igual
// en todos los equipos que comparten la base). Si la instalación no trae ninguna, el equipo usa
// la que se generó y guardó en la configuración del usuario. Un valor en claro que se
// encuentra en la base se sella al leerlo.
//
// También de la sección de la instalación: "ArchivoCACorreo", un archivo de certificados de
// confianza para un servidor de correo con certificado propio (vacío = los del sistema).
#include <QString>
#include <optional>

class ConfigCorreo {
public:
    QString email;      // cuenta: usuario del servidor y remitente
    QString smtp;       // servidor SMTP
    QString puerto;     // puerto, como está guardado
    QString firma;      // se agrega al final de cada mensaje
    /// Contraseña en claro (ya abierta); vacía si no hay o no se pudo abrir.
    QString PassWord;
    /// La fila se pudo leer.
    bool leida = false;

    /// Lee la primera fila de `parametros` de la base de seguridad `baseSistema`. No lanza: si
    /// la fila no se puede leer vuelve con `leida` en falso. Sella la contraseña si la encuentra
    /// en claro. Los textos vuelven recortados (Null = vacío).
    static ConfigCorreo Leer(const QString& baseSistema);

    /// Cuenta, servidor y puerto cargados (lo mínimo para enviar).
    bool Completa() const;

    /// La contraseña para enviar: la guardada, o la que se escriba en un cuadro enmascarado
    /// "Ingrese la Contraseña de " + cuenta (cancelado = vacía).
    QString PasswordParaEnviar() const;

    // ---- sellado de la contraseña
    /// Sella un texto con la clave de la instalación ("$sb1$" + base64 de nonce y cifrado).
    static QString Sellar(const QString& clara);
    /// Abre un texto sellado; nada si no está sellado con la clave de esta instalación.
    static std::optional<QString> Abrir(const QString& sellada);
    static bool EstaSellada(const QString& valor);

    /// Archivo de certificados de confianza de la configuración (vacío = los del sistema).
    static QString ArchivoCA();
};

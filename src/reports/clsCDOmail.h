#pragma once
// El mensaje de correo del sistema: un objeto por mensaje. Quien lo usa conecta sus dos
// eventos, completa los campos con los datos de correo de la empresa (ConfigCorreo) y llama
// a Enviar, que entrega el mensaje a un servidor SMTP (libcurl) y avisa el resultado por su
// valor de retorno y, salvo que se pida silencio, por un evento.
//
// Enviar es sincrónico para quien lo llama (los eventos y el resultado llegan antes de que
// vuelva), pero la conversación con el servidor corre en un hilo aparte mientras la ventana
// sigue repintándose (sin atender teclado ni mouse), con el reloj de arena.
//
// Seguridad de la conexión: el certificado del servidor se verifica siempre (ConfigCorreo::
// ArchivoCA puede nombrar los certificados de confianza de un servidor propio). Con `ssl` y
// autenticación, el puerto 465 usa TLS desde el inicio y cualquier otro exige STARTTLS.
//
// Además trae las ayudas de la clase: cargar una imagen, dibujar el código QR de un texto y
// los códigos de comprobante y de documento de la AFIP.
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class clsCDOmail : public QObject {
    Q_OBJECT
public:
    /// Números de error de la conexión y del inicio de sesión (los de los clientes de correo
    /// que el programa mostraba siempre).
    static constexpr int32_t ErrorServidor = int32_t(0x80040213);   // -2147220973
    static constexpr int32_t ErrorUsuario = int32_t(0x80040211);    // -2147220975

    explicit clsCDOmail(QObject* padre = nullptr);

    // ---- campos del mensaje
    QString servidor;               // servidor SMTP
    QString para;                   // destinatarios, separados por "," o ";"
    QString de;                     // remitente
    QString Asunto;
    QString Mensaje;                // cuerpo, texto plano
    QString Adjunto;                // rutas de los adjuntos separadas por ";"
    QVariant puerto;                // debe ser numérico
    QString Usuario;
    QString PassWord;
    bool UseAuntentificacion = false;
    bool ssl = false;               // solo vale junto con UseAuntentificacion

    // Tiempos de espera, en segundos: conectar, y cada respuesta del servidor (y la
    // transferencia sin avance).
    int TiempoConexion = 10;
    int TiempoRespuesta = 60;
    /// Certificados de confianza (vacío = ConfigCorreo::ArchivoCA(), y si tampoco, los del sistema).
    QString ArchivoCA;

    /// Envía el mensaje. Con `NoConfirmar` falso avisa el resultado por los eventos; con
    /// `NoConfirmar` verdadero no levanta eventos ni muestra nada. Devuelve verdadero si el
    /// servidor aceptó el mensaje.
    bool Enviar(bool NoConfirmar = false);

    /// Imagen de un archivo; nula si no se puede leer.
    static QImage LoadPictureGDI(const QString& sFileName);

    /// Dibuja el código QR (corrección de errores Q) de `pDato` en el archivo `pImagen`, del
    /// tamaño `Dimension` ("ancho" x "alto" en píxeles; vacío = "300x300"). En `pDato` quedan
    /// "&" y "=" codificados como "%26" y "%3D"; el código lleva el texto original. Devuelve 0,
    /// o el código del error después de avisarlo.
    static int32_t GoogleQR(QString& pDato, const QString& pImagen, const QString& Dimension);

    /// Código de comprobante de la AFIP para un tipo ("FC", "ND", "NC", "CR", "CD", "CC") y una letra.
    static QString GetTipoCompAfip(const QString& tipo, const QString& LETRA);
    /// Código de tipo de documento de la AFIP del cliente (99 = sin identificar).
    static int16_t GetTipoDocumentoAfip(int32_t ClienteId);
    /// Número de documento del cliente como lo espera la AFIP ("0" = sin identificar).
    static QString GetDocumentoAfip(int32_t ClienteId);

    // ---- para las pruebas y para quien arma mensajes
    /// Cómo saber si la máquina tiene conexión de red (vacío = la verificación del sistema).
    static void SetVerificadorConexion(std::function<bool()> f);
    /// Direcciones de una lista "a@b.com, Nombre <c@d.com>; ...", sin los nombres.
    static QStringList Direcciones(const QString& lista);
    /// Dirección de conexión ("smtps://" o "smtp://" + servidor + ":" + puerto) y si se exige TLS.
    struct Conexion { QString url; bool exigirTls = false; };
    static Conexion ArmarConexion(const QString& servidor, int puerto, bool autenticar, bool ssl);
    /// Texto de un encabezado codificado en UTF-8 (RFC 2047) cuando no es ASCII simple.
    static QByteArray CodificarEncabezado(const QString& texto);

signals:
    void Error(const QString& Descripcion, const QVariant& NUMERO);
    void EnvioCompleto();

private:
    bool rechazar(bool NoConfirmar, const QString& descripcion);
};

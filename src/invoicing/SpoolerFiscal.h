#pragma once
// El intercambio con el spooler de la impresora fiscal: el sistema deja un pedido completo en la
// carpeta que el spooler vigila y, para el estado, el spooler deja su respuesta en "rfiscal".
// Todo pedido se escribe entero en otro lugar (la carpeta de datos o la carpeta "Back" de la
// carpeta del spooler), se cierra y recién entonces se copia (reemplazando) a la carpeta del
// spooler: el spooler nunca ve un archivo a medio escribir. Las líneas van en la página 1252 con
// CR LF.
//
//   SpoolerFiscal s = SpoolerFiscal::DelUsuario();      // ítems 42 (RutaFiscal) y 46 (CarpetaFiscal)
//   s.CierreDiario('Z');
//   bool cerrado = s.CajonCerrado();
#include <QString>
#include <QStringList>
#include <functional>

class SpoolerFiscal {
public:
    QString RutaFiscal;      // prefijo (unidad o recurso compartido, con su barra final)
    QString CarpetaFiscal;   // carpeta del spooler bajo RutaFiscal (vacía = RutaFiscal misma)
    /// Pausa entre las miradas de la respuesta (segundos); por omisión clsFacturador::DELAY.
    std::function<void(double)> Pausa;

    /// Con los ítems 42 y 46 del usuario que ingresó.
    static SpoolerFiscal DelUsuario();

    /// Carpeta local del spooler: RutaFiscal seguida de CarpetaFiscal, sin separador de por medio.
    QString CarpetaSpool() const;
    /// Respuesta del estado: siempre bajo "rfiscal" de RutaFiscal.
    QString ArchivoRespuesta() const;

    /// Escribe `lineas` en `preparado` (reemplazándolo) y lo copia a la carpeta del spooler como
    /// `nombre`. Una falla (carpeta que no se alcanza, copia que no se hace) sale como ErrorErp.
    void Enviar(const QString& preparado, const QString& nombre, const QStringList& lineas) const;
    /// Lo mismo con los bytes ya armados (registros con bytes propios de la impresora).
    void EnviarBytes(const QString& preparado, const QString& nombre, const QByteArray& bytes) const;
    /// Apertura del cajón: "{" en "cajon.erp".
    void AbrirCajon() const;
    /// Pedido de estado ("*" en "status.erp") y espera de la respuesta; sin respuesta tras diez
    /// miradas, ErrorErp.
    bool CajonCerrado() const;
    /// Cierre diario: "9", separador 28 y 'X' o 'Z' en "fiscal.txt".
    void CierreDiario(QChar tipo) const;

    /// ¿La primera línea de la respuesta dice cajón cerrado? (los dos últimos de sus cuatro
    /// primeros caracteres son "00").
    static bool RespuestaCerrado(const QString& linea);
};

#pragma once
// Lo que comparten las salidas de un comprobante a dispositivos (el archivo de la impresora
// fiscal, los tickets de 40 columnas, la etiqueta de precio): los bytes de un trabajo para el
// puerto serie de la impresora de tickets, con sus reaperturas y pausas, el envío de ese trabajo
// fuera del hilo de las ventanas, el puerto que corresponde al usuario y la limpieza de los textos
// que llegan de los datos.
//
//   basDispositivosVenta::TrabajoPuerto t;
//   t.Control(QByteArrayLiteral("\x1b!\x01"));
//   t.Reabrir(0);
//   t.Linea(QStringLiteral("TOTAL         12.50"));
//   basDispositivosVenta::Enviar(basDispositivosVenta::RutaPuertoTicket(), t);
#include "core/base/Importe.h"
#include <QByteArray>
#include <QString>
#include <vector>

class QLabel;

namespace basDispositivosVenta {

/// Un trabajo para el puerto serie: bytes, cierres y reaperturas con su pausa, y la falla que
/// cortó el armado (lo anterior a la falla sale igual, como salía renglón por renglón).
struct TrabajoPuerto {
    struct Paso {
        QByteArray bytes;   // lo que se escribe
        int pausaMs = -1;   // >= 0: cerrar, esperar y volver a abrir
    };
    std::vector<Paso> pasos;
    QString falla;

    /// Texto en la página 1252 con CR LF.
    void Linea(const QString& texto);
    /// Bytes de control y texto en el mismo renglón, con CR LF.
    void Linea(const QByteArray& control, const QString& texto);
    /// Bytes tal cual, sin fin de renglón.
    void Control(const QByteArray& bytes);
    void Reabrir(int pausaMs);
    /// Todos los bytes seguidos (lo que recibe la impresora).
    QByteArray Bytes() const;
};

/// Escribe el trabajo en el dispositivo, en otro hilo mientras las ventanas se siguen dibujando.
/// Un puerto que no abre o una falla del armado salen como ErrorErp (lo ya enviado queda enviado).
void Enviar(const QString& dispositivo, const TrabajoPuerto& trabajo);

/// "COM" y el número de la opción 41 del usuario (o de RutaFiscal, la 42, con ImpresoraFiscal "X"):
/// un texto que no es número cuenta como 0.
QString PuertoTicket();
/// El dispositivo del puerto: el valor "PuertoCOM"n de la instalación. Sin valor, ErrorErp.
QString RutaPuertoTicket();

/// La pausa entre renglones del ticket por puerto (700 ms); las pruebas la acortan.
int PausaRenglonMs();
void FijarPausaRenglonMs(int ms);

/// Sin los caracteres de control (por debajo de 32): un dato no puede mandar órdenes al dispositivo.
QString SinControl(const QString& texto);
/// `n` blancos; un n negativo es la falla del importe que no entra en el renglón.
QString Blancos(int n);

/// Mientras vive, el rótulo muestra "Generando Ticket-Factura..." (repintado); al terminar vuelve
/// el texto anterior, también después de una falla.
class AvisoRotulo {
public:
    explicit AvisoRotulo(QLabel* rotulo);
    ~AvisoRotulo();
    AvisoRotulo(const AvisoRotulo&) = delete;
    AvisoRotulo& operator=(const AvisoRotulo&) = delete;

private:
    QLabel* rotulo_;
    QString anterior_;
};

} // namespace basDispositivosVenta

#pragma once
// Lo común a toda autorización electrónica: los códigos de comprobante de la AFIP, el documento
// del comprador, y los pedidos anotados en las filas (comprobantes de venta y renglones de las
// liquidaciones de teléfonos) con que ninguna autorización se pierde ni se pide dos veces.
//
// Estados de un pedido en su fila:
//   (vacío)  nada pedido;
//   "E"      enviado: código, punto de venta, número y hora anotados antes de pedir;
//   "C"      concedido: el código de autorización ya guardado, falta renumerar la fila;
//   "R"      rechazado (queda como informe; se puede volver a pedir).
// Una "E" de menos de cinco minutos está en curso en otro equipo: se espera, nunca se vuelve a
// pedir. Una más vieja (o una que este mismo programa dejó sin respuesta) se pregunta al fisco: el
// mismo documento, fecha y total toman su código; si el fisco no la tiene y su último número es
// menor, se borra (se puede volver a pedir); si el número es de otro comprobante, se borra con el
// aviso "El número N del punto de venta P fue autorizado a otro comprobante".
//
// Cada clase de fila es un Origen registrado por su módulo al cargarse.
#include "core/base/Importe.h"
#include "platform/FacturaElectronica.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

namespace basAutorizacionElectronica {

// ---------------------------------------------------------------- códigos

/// Código de la AFIP de un FC, ND o NC por su letra ("A", "C", otra: B), común o de crédito MiPyME.
int CodigoAfip(const QString& tipo, const QString& letra, bool mipyme);
/// "Fact. Elect. A", "Nota. Cred. Elect. MiPyME (FCE) B", "Liq. Producto A", ...
QString Descripcion(int codigo);
/// El tipo con que queda el comprobante: "CR", "CD", "CC" los de crédito MiPyME, el mismo los demás.
QString TipoAutorizado(int codigo, const QString& tipo);
bool EsFacturaCredito(int codigo);   // 201, 206, 211
bool EsNotaMiPyme(int codigo);       // 202, 203, 207, 208, 212, 213
bool EsNota(int codigo);             // notas comunes y MiPyME
/// El tipo del comprobante asociado de una nota (1, 6, 11, 201, 206, 211).
int TipoAsociado(int codigo);
/// La letra del comprobante asociado de una nota ("A", "B", "C").
QString LetraAsociado(int codigo);

// ---------------------------------------------------------------- documento

struct Documento {
    int tipo = 99;
    QString numero = QStringLiteral("0");
    QString error;   // no se puede autorizar: el mensaje
};
/// El documento del comprador de un comprobante.
Documento DocumentoComprador(int tipoDocumento, int responsable, const QString& cuit, const QString& nroDoc);

/// El mensaje de una llamada al servicio que falló (puntos de venta, último número): la frase de
/// siempre y, en una segunda línea, el motivo que dio el fisco (código y texto) cuando el
/// componente lo explica. La frase y el motivo van también al registro de errores con `origen`.
QString FallaServicio(const QString& frase, const FacturaElectronica::Componente& componente, const QString& origen);

/// El CUIT con que se ingresa al fisco (sin guiones) y si es el entorno de homologación
/// (AfipEntorno): en homologación, AfipCuitHomologacion si está.
QString CuitAfip(bool* homologacion = nullptr);

// ---------------------------------------------------------------- pedidos anotados

/// Un pedido anotado en una fila.
struct Pedido {
    QString origen;        // el Origen que lo anotó
    QVariantList clave;    // la fila, en el orden del Origen
    QString nombre;        // para los mensajes: "FC-A-9999-7", "la factura B de GOMEZ ANA"
    int codigo = 0;
    int puntoVenta = 0;
    qint64 numero = 0;
    QChar estado;          // 'E' o 'C'
    QDateTime hora;        // cuándo se anotó el envío
};

/// El estado guardado en una fila ('E', 'C', 'R'; nulo sin estado).
QChar EstadoDe(const QVariant& valor);

/// Lo que se mandó de un pedido, para compararlo con lo que tiene el fisco.
struct Enviado {
    int tipoDocumento = 0;
    QString numeroDocumento;
    QDate fecha;
    Importe total;
};

class Origen {
public:
    virtual ~Origen() = default;
    virtual QString Nombre() const = 0;
    /// Los pedidos "E" y "C" (de un punto de venta y código, o todos con 0 y 0). Dentro de una
    /// transacción lee en ella.
    virtual QVector<Pedido> Pendientes(int puntoVenta, int codigo) = 0;
    /// "E" -> "C" con el código de autorización (en una transacción propia).
    virtual void GuardarConcedida(const Pedido& p, const QString& cae, const QDate& vencimiento, const QString& observaciones) = 0;
    /// "C" -> renumerada y sin estado, en una transacción.
    virtual void Renumerar(const Pedido& p) = 0;
    /// "E" -> sin estado (el número no se usó).
    virtual void Limpiar(const Pedido& p) = 0;
    /// Lo que se envió.
    virtual Enviado DatosEnviados(const Pedido& p) = 0;
};
void RegistrarOrigen(std::shared_ptr<Origen> o);
Origen* BuscarOrigen(const QString& nombre);

/// Minutos que una "E" de otro equipo se considera en curso.
constexpr int MinutosEnCurso = 5;

/// El pedido de este programa que quedó sin respuesta (la conexión se cortó): ya no está en curso.
void MarcarAbandonado(const Pedido& p);
void MarcarAbandonado(const QString& origen, const QVariantList& clave);
/// ¿Se puede preguntar ya al fisco por esta "E"? (vieja o abandonada por este programa)
bool SePuedeConsultar(const Pedido& p);

/// Termina lo pendiente (todas las filas, o las de un punto de venta y código). Con `componente`
/// nulo crea uno si hace falta preguntar. Devuelve cuántas "E" quedaron en curso. Los avisos van
/// a Dialogos; las fallas, al registro de errores; nunca lanza.
int Recuperar(int puntoVenta = 0, int codigo = 0, FacturaElectronica::Componente* componente = nullptr);

/// Antes de pedir un número: espera (sin congelar) hasta el límite de la autorización a que no
/// quede ninguna "E" del punto de venta y código; false (y el mensaje en `error`) si sigue.
bool EsperarLibre(int puntoVenta, int codigo, FacturaElectronica::Componente* componente, QString& error);
/// Espera máxima de EsperarLibre y pausa entre vueltas (las pruebas las acortan).
void SetEsperas(int limiteMs, int pausaMs);

/// La transacción corta del envío: con el candado de escritura, si ninguna fila tiene una "E" del
/// punto de venta y código, corre `anotar` (que anota la fila y devuelve false si la fila ya no se
/// puede anotar) y confirma. false si había otra "E" o la fila no se anotó.
bool AnotarEnvio(int puntoVenta, int codigo, const std::function<bool()>& anotar);

} // namespace basAutorizacionElectronica

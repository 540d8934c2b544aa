#pragma once
// CartaPorteWeb: el componente del servicio web de cartas de porte del fisco, visto desde el
// programa. Una interfaz propia con las operaciones que llama el inicio del servicio
// (basConexiones::IniciarWSCTG), en este orden:
//
//   Iniciar(modo, cuit, certificado)   UltimoError   CapturarTrafico(true)   SeguimientoCaptura(0)
//   FijarTicket(guardado)   TicketValido   FijarClave(clave)   Ingresar   Ticket
//   ArchivoPedido(ruta)   ArchivoRespuesta(ruta)
//
// El ticket es un texto que el componente entiende (sus datos de acceso y su vencimiento); quien lo
// guarda no lo lee. El cliente real (ingreso firmado por HTTPS) registra su fábrica con Registrar al
// cargarse; una fábrica vacía deja el programa sin componente.
#include <QString>
#include <functional>
#include <memory>

namespace CartaPorteWeb {

class Componente {
public:
    virtual ~Componente() = default;
    /// Prepara el componente para la empresa: el modo (1 producción, otro homologación), su CUIT y
    /// el certificado. false si no puede (el motivo, en UltimoError).
    virtual bool Iniciar(qint32 modo, const QString& cuit, const QString& certificado) = 0;
    /// La descripción de la última falla (vacía si no la hubo).
    virtual QString UltimoError() const = 0;
    /// Enciende o apaga la captura del último pedido y la última respuesta en los dos archivos.
    virtual bool CapturarTrafico(bool capturar) = 0;
    /// El seguimiento de la captura (se anota; no cambia nada).
    virtual void SeguimientoCaptura(qint32 valor) = 0;
    /// El ticket guardado de un ingreso anterior.
    virtual void FijarTicket(const QString& ticket) = 0;
    /// ¿El ticket dado todavía sirve?
    virtual bool TicketValido() = 0;
    /// La contraseña de la clave privada.
    virtual void FijarClave(const QString& clave) = 0;
    /// El ingreso: un ticket nuevo. false si no se pudo (el motivo, en UltimoError).
    virtual bool Ingresar() = 0;
    /// El ticket del último ingreso, como texto para guardar.
    virtual QString Ticket() const = 0;
    /// Rutas de los archivos del último pedido y de la última respuesta.
    virtual void ArchivoPedido(const QString& ruta) = 0;
    virtual void ArchivoRespuesta(const QString& ruta) = 0;
};

using Fabrica = std::function<std::unique_ptr<Componente>()>;

/// Registra el componente que usa el programa (una fábrica vacía lo quita).
void Registrar(Fabrica fabrica);
/// La fábrica registrada (vacía si no hay).
Fabrica Registrada();
/// Un componente nuevo; nullptr si no hay ninguno registrado.
std::unique_ptr<Componente> Crear();

} // namespace CartaPorteWeb

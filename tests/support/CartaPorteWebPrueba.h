/*
 * Fakes a CartaPorteWeb::Componente whose answers and records all live in one script object held
 * by shared_ptr. The test keeps its own pointer, so it can change an answer between calls and
 * still read the log after the component is destroyed. No order of calls is enforced; the test
 * checks it in llamadas.
 */
#pragma once
// Componente del servicio web de cartas de porte guionado para las pruebas: anota cada llamada en
// orden ("Iniciar(2,30111111115,cert.pem)", "FijarTicket(...)", "Ingresar", ...) y responde lo que
// diga el guion.
//
//   auto guion = std::make_shared<GuionCartaPorteWeb>();
//   guion->ticketValido = false;
//   std::unique_ptr<CartaPorteWeb::Componente> c = std::make_unique<CartaPorteWebPrueba>(guion);
#include "platform/CartaPorteWeb.h"
#include <QStringList>
#include <memory>

struct GuionCartaPorteWeb {
    bool iniciar = true;
    bool capturar = true;
    // Stays as the test set it: with false, TicketValido keeps answering false even after Ingresar
    // returns true or FijarTicket is called.
    bool ticketValido = true;
    bool ingresar = true;
    QString ticketNuevo = QStringLiteral("{\"token\":\"nuevo\"}");
    QString error = QStringLiteral("sin respuesta del servicio");
    QStringList llamadas;
    QString clave, archivoPedido, archivoRespuesta;
};

class CartaPorteWebPrueba : public CartaPorteWeb::Componente {
public:
    // The script must not be null, since each method dereferences it unchecked.
    explicit CartaPorteWebPrueba(std::shared_ptr<GuionCartaPorteWeb> g) : g_(std::move(g)) {}
    bool Iniciar(qint32 modo, const QString& cuit, const QString& certificado) override {
        // The two strings go in one arg call, so a "%3" inside cuit is not replaced by
        // certificado.
        g_->llamadas << QStringLiteral("Iniciar(%1,%2,%3)").arg(modo).arg(cuit, certificado);
        return g_->iniciar;
    }
    // Leaves no entry in llamadas, and returns the scripted text even when nothing failed.
    QString UltimoError() const override { return g_->error; }
    bool CapturarTrafico(bool c) override {
        g_->llamadas << QStringLiteral("CapturarTrafico(%1)").arg(c);
        return g_->capturar;
    }
    void SeguimientoCaptura(qint32 v) override { g_->llamadas << QStringLiteral("SeguimientoCaptura(%1)").arg(v); }
    void FijarTicket(const QString& t) override { g_->llamadas << QStringLiteral("FijarTicket(%1)").arg(t); }
    bool TicketValido() override {
        g_->llamadas << QStringLiteral("TicketValido");
        return g_->ticketValido;
    }
    void FijarClave(const QString& c) override {
        // Only the name is logged; the value goes to clave, where a later call overwrites it.
        g_->llamadas << QStringLiteral("FijarClave");
        g_->clave = c;
    }
    bool Ingresar() override {
        g_->llamadas << QStringLiteral("Ingresar");
        return g_->ingresar;
    }
    QString Ticket() const override { return g_->ticketNuevo; }
    void ArchivoPedido(const QString& r) override {
        g_->llamadas << QStringLiteral("ArchivoPedido");
        g_->archivoPedido = r;
    }
    void ArchivoRespuesta(const QString& r) override {
        g_->llamadas << QStringLiteral("ArchivoRespuesta");
        g_->archivoRespuesta = r;
    }

private:
    std::shared_ptr<GuionCartaPorteWeb> g_;
};

// clsFacturador: lo pendiente de las autorizaciones electrónicas (al ingresar y antes de cada
// autorización) y la palabra "AUTORIZAR" de la caja de comandos de las utilidades, que autoriza un
// comprobante ya grabado en el punto de venta 9999.
#include "clsFacturador.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/principal/Palabras.h"
#include "invoicing/basAutorizacionElectronica.h"
#include "invoicing/basComprobantesVenta.h"

namespace {

/// Una respuesta de la caja hasta que cumpla `valida` (cancelar: nada).
bool PreguntarHastaValida(const QString& pregunta, const QString& predeterminado, const std::function<bool(const QString&)>& valida,
                          QString& respuesta) {
    for (;;) {
        const Dialogos::ResultadoEntrada r = Dialogos::Entrada(pregunta, QStringLiteral("AUTORIZAR"), predeterminado);
        if (!r.aceptado) return false;
        const QString t = r.texto.trimmed().toUpper();
        if (valida(t)) {
            respuesta = t;
            return true;
        }
    }
}

/// Lo que pregunta "AUTORIZAR", en orden: el tipo, la letra y el número del comprobante.
QStringList PreguntasAutorizar() {
    return {QStringLiteral("Tipo del comprobante a autorizar (FC, ND, NC o LP)"), QStringLiteral("Letra del comprobante"),
            QStringLiteral("Número del comprobante en el punto de venta %1").arg(basComprobantesVenta::PuntoVentaProvisorio)};
}

/// La palabra "AUTORIZAR": termina lo pendiente y autoriza el comprobante que se indique.
void AutorizarDesdeCaja() {
    clsFacturador::RecuperarAutorizaciones();
    const QStringList preguntas = PreguntasAutorizar();
    QString tipo, letra, numero;
    if (!PreguntarHastaValida(preguntas[0], QStringLiteral("FC"),
                              [](const QString& t) {
                                  return t == QLatin1String("FC") || t == QLatin1String("ND") || t == QLatin1String("NC") ||
                                         t == QLatin1String("LP");
                              },
                              tipo))
        return;
    if (!PreguntarHastaValida(preguntas[1], QStringLiteral("A"),
                              [](const QString& t) { return t.size() == 1 && t.at(0).isLetter(); }, letra))
        return;
    if (!PreguntarHastaValida(preguntas[2], QString(),
                              [](const QString& t) {
                                  bool ok = false;
                                  return t.toLongLong(&ok) > 0 && ok;
                              },
                              numero))
        return;
    clsFacturador f;
    if (tipo == QLatin1String("LP")) {
        f.GenerarFacturaElectronica_WsFactElecV1_LP(tipo, letra, basComprobantesVenta::PuntoVentaProvisorio, numero.toLongLong());
        return;
    }
    qint64 asocNumero = 0;
    int asocPunto = 0;
    QString asocFecha;
    f.GenerarFacturaElectronica_WsFactElecV1(tipo, letra, basComprobantesVenta::PuntoVentaProvisorio, numero.toLongLong(), true, asocNumero,
                                             asocPunto, QString(), asocFecha);
}

} // namespace

void clsFacturador::RecuperarAutorizaciones() {
    try {
        basAutorizacionElectronica::Recuperar();
    } catch (const ErrorErp& e) {
        basError::GrabarErrores(e.Description, e.Number, e.Source + QStringLiteral(" | clsFacturador.RecuperarAutorizaciones"), 0);
    }
}

ERP_REGISTRAR {
    Registro::TareasIngreso().Registrar(QStringLiteral("clsFacturador.RecuperarAutorizaciones"), [] { clsFacturador::RecuperarAutorizaciones(); });
    Palabras::Registrar(QStringLiteral("AUTORIZAR"), QStringLiteral("mnuIntereses"), {}, [](const Palabras::Respuestas&) { AutorizarDesdeCaja(); },
                        PreguntasAutorizar());
}

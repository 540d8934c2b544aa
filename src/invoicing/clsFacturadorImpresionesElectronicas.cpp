// Los impresos de los comprobantes autorizados por su nombre y las palabras de la caja de comandos de
// los impresos que ninguna pantalla llama. "clsFacturador.Imprimir_Facturas_Electronica" la buscan
// la reimpresión de la cuenta corriente (clsCtaCte::RutinasImpresion) y la corrida de intereses y la
// autorización de un comprobante guardado (clsFacturador::Impresiones), con tipo, letra, punto de
// venta, número, vista previa, copias y formato. Las palabras "EXPORTACION", "EXPORTACION_CEREAL",
// "COTIZACION_EXPORTACION", "PERCEPCION" y "PACIENTE" (derecho de mnuResumenCta) piden la clave y
// muestran el impreso; una clave mal escrita se vuelve a pedir.
#include "invoicing/clsFacturador.h"
#include "accounts/clsCtaCte.h"
#include "core/base/Formato.h"
#include "core/principal/Palabras.h"
#include "invoicing/basImpresionComprobantes.h"

using namespace basImpresionComprobantes;

namespace {

QString TextoArgumento(const QVariant& v) { return v.isNull() ? QString() : Formato::Texto(v).trimmed(); }

void Electronica(const QVariantList& a) {
    clsFacturador().Imprimir_Facturas_Electronica(TextoArgumento(a.value(0)), TextoArgumento(a.value(1)), qint16(a.value(2).toInt()),
                                                  qint32(a.value(3).toLongLong()), a.value(4, QVariant(true)).toBool(), qint16(a.value(5).toInt()),
                                                  qint16(a.value(6).toInt()));
}

const QString ItemImpresos = QStringLiteral("mnuResumenCta");

} // namespace

ERP_REGISTRAR {
    const QString nombre = QStringLiteral("clsFacturador.Imprimir_Facturas_Electronica");
    clsFacturador::Impresiones().Registrar(nombre, Electronica);
    clsCtaCte::RutinasImpresion().Registrar(nombre, [](const QVariantList& a) {
        Electronica(a);
        return QVariant();
    });

    PalabraConClave(QStringLiteral("EXPORTACION"), ItemImpresos, {Palabras::Entero(QStringLiteral("Idioma (2 castellano, otro inglés)"))},
                    [](const Palabras::Respuestas& r, const QString& t, const QString& l, qint16 p, qint32 n) {
                        clsFacturador().Imprimir_Facturas_Electronica_Exportacion(t, l, p, n, r.Entero16(0));
                    });
    PalabraConClave(QStringLiteral("EXPORTACION_CEREAL"), ItemImpresos, {}, [](const Palabras::Respuestas&, const QString& t, const QString& l, qint16 p, qint32 n) {
        clsFacturador().Imprimir_Exportacion(t, l, p, n);
    });
    PalabraConClave(QStringLiteral("PERCEPCION"), ItemImpresos, {Palabras::Fecha(QStringLiteral("Fecha de emisión del comprobante"))},
                    [](const Palabras::Respuestas& r, const QString& t, const QString& l, qint16 p, qint32 n) {
                        clsFacturador().Imprimir_FacturasPercepcion(t, l, p, n, Formato::Fecha(r.Fecha(0)), Importe(1), 1, 0, true);
                    });
    PalabraConClave(QStringLiteral("PACIENTE"), ItemImpresos, {}, [](const Palabras::Respuestas&, const QString& t, const QString& l, qint16 p, qint32 n) {
        clsFacturador().Imprimir_Facturas_Pacientes(t, l, p, n, true);
    });
    const QString cotizacion = QStringLiteral("Número de la cotización de exportación");
    Palabras::Registrar(
        QStringLiteral("COTIZACION_EXPORTACION"), ItemImpresos, {},
        [cotizacion](const Palabras::Respuestas&) {
            qint64 id = 0;
            if (PedirEntero(QStringLiteral("COTIZACION_EXPORTACION"), cotizacion, id)) clsFacturador().Imprimir_ExFacturas(Palabras::ComoInt(id, QStringLiteral("El número")));
        },
        {cotizacion});
}

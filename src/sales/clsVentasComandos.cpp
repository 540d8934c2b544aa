// Palabras de la caja de comandos del módulo anterior de ventas (derecho de "Herramientas"): la
// contabilización de un día y el remito interno de un comprobante de facturación.
#include "sales/clsVentas.h"
#include "sales/clsVentasImpresion.h"
#include "core/base/Dialogos.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/principal/Palabras.h"

ERP_REGISTRAR {
    const QString item = QStringLiteral("mnuHerramientas");
    Palabras::Registrar(QStringLiteral("GENERARCONTAVENTAS"), item, {Palabras::Fecha(QStringLiteral("Día de los comprobantes de ventas"))},
                        [](const Palabras::Respuestas& r) {
                            const int n = clsVentas().GenerarConta(r.Fecha(0));
                            if (n >= 0)
                                Dialogos::Mensaje(QStringLiteral("Comprobantes contabilizados del %1: %2").arg(Formato::Fecha(r.Fecha(0))).arg(n),
                                                  Dialogos::Informacion);
                        });
    Palabras::Registrar(QStringLiteral("IMPRIMIRREMITOINTERNO"), item,
                        {Palabras::Texto(QStringLiteral("Tipo de comprobante (FC, RS, ...)")), Palabras::Texto(QStringLiteral("Letra")),
                         Palabras::Entero(QStringLiteral("Punto de venta")), Palabras::Entero(QStringLiteral("Número")),
                         Palabras::Fecha(QStringLiteral("Fecha de emisión"))},
                        [](const Palabras::Respuestas& r) {
                            clsVentasImpresion().ImprimirRemitoInterno(r.Texto(0).toUpper(), r.Texto(1).toUpper(), r.Entero(2), r.Entero(3), r.Fecha(4));
                        });
}

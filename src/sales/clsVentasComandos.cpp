// Palabras de la caja de comandos del módulo anterior de ventas (derecho de "Herramientas"): la
// contabilización de un día, el remito interno de un comprobante de facturación, la rendición de la
// sucursal (exportar e importar), el archivo de ventas de chatarra, los asientos de lácteos y los
// listados que se imprimen (resumen del día, compras y ventas de un artículo, ventas de cereales).
#include "sales/clsVentas.h"
#include "sales/clsVentasImpresion.h"
#include "core/base/Dialogos.h"
#include "core/base/EntradaEntera.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/principal/Palabras.h"
#include "core/sesion/basGeneral.h"
#include <QDir>

// Registers the command words, each with its menu item, the prompts to show and a lambda that runs
// the action. The lambda reads the answers by position, so r.Fecha(0) is the answer to the first
// prompt and a prompt inserted in the middle forces the indexes after it to change. The work is
// done by clsVentas or clsVentasImpresion objects created for that one call. Words that ask for a
// from and a to date pass both through VerificaPeriodo before doing anything else.
ERP_REGISTRAR {
    const QString item = QStringLiteral("mnuHerramientas");
    Palabras::Registrar(QStringLiteral("GENERARCONTAVENTAS"), item, {Palabras::Fecha(QStringLiteral("Día de los comprobantes de ventas"))},
                        [](const Palabras::Respuestas& r) {
                            // A negative result means there is nothing to announce, so no message
                            // appears. Zero is a valid count and is shown as such.
                            const int n = clsVentas().GenerarConta(r.Fecha(0));
                            if (n >= 0)
                                Dialogos::Mensaje(QStringLiteral("Comprobantes contabilizados del %1: %2").arg(Formato::Fecha(r.Fecha(0))).arg(n),
                                                  Dialogos::Informacion);
                        });
    Palabras::Registrar(QStringLiteral("IMPRIMIRREMITOINTERNO"), item,
                        {Palabras::Texto(QStringLiteral("Tipo de comprobante (FC, RS, ...)")), Palabras::Texto(QStringLiteral("Letra")),
                         Palabras::PuntoDeVenta(), Palabras::NumeroComprobante(), Palabras::Fecha(QStringLiteral("Fecha de emisión"))},
                        [](const Palabras::Respuestas& r) {
                            // Type and letter are raised to upper case because the vouchers are
                            // stored under codes such as 'FC'; an answer of "fc" arrives as "FC".
                            clsVentasImpresion().ImprimirRemitoInterno(r.Texto(0).toUpper(), r.Texto(1).toUpper(), r.Entero(2), r.Entero(3), r.Fecha(4));
                        });
    Palabras::Registrar(QStringLiteral("EXPORTARRENDICION"), item, {}, [](const Palabras::Respuestas&) {
        // A named object, not a temporary as in the other words: cambiosRendicion is read from it
        // after the export has run.
        clsVentasImpresion v;
        if (!v.ExportarRendicion()) return;
        // An empty notice adds nothing to the message; otherwise it follows the folder after a
        // blank line.
        const QString cambios = v.cambiosRendicion.Aviso();
        Dialogos::Mensaje(QStringLiteral("Rendición exportada en ") + QDir::toNativeSeparators(basGeneral::RutaLocal(QStringLiteral("C:\\Cierre\\"))) +
                              (cambios.isEmpty() ? QString() : QStringLiteral("\n\n") + cambios),
                          Dialogos::Informacion);
    });
    Palabras::Registrar(QStringLiteral("IMPORTARRENDICION"), item, {Palabras::Fecha(QStringLiteral("Fecha de la rendición"))},
                        [](const Palabras::Respuestas& r) {
                            // The success message depends on the returned bool; with false the
                            // word ends without saying anything here.
                            if (clsVentasImpresion().ImportarRendicion(r.Fecha(0)))
                                Dialogos::Mensaje(QStringLiteral("Rendición del %1 importada").arg(Formato::Fecha(r.Fecha(0))), Dialogos::Informacion);
                        });
    Palabras::Registrar(QStringLiteral("EXPORTARCHATARRA"), item,
                        {Palabras::Fecha(QStringLiteral("Desde")), Palabras::Fecha(QStringLiteral("Hasta"))}, [](const Palabras::Respuestas& r) {
                            // When the period is not accepted the word ends here and no file is
                            // written.
                            if (!basGeneral::VerificaPeriodo(r.Fecha(0), r.Fecha(1))) return;
                            // The path in the message is worked out again from the same literal
                            // that ExportarChatarra uses, so both have to change together.
                            if (clsVentasImpresion().ExportarChatarra(r.Fecha(0), r.Fecha(1)))
                                Dialogos::Mensaje(QStringLiteral("Archivo generado: ") +
                                                      QDir::toNativeSeparators(basGeneral::RutaLocal(QStringLiteral("c:\\CHATARRA.TXT"))),
                                                  Dialogos::Informacion);
                        });
    Palabras::Registrar(QStringLiteral("CARGA_CONTABILIDAD"), item, {}, [](const Palabras::Respuestas&) {
        // The count is shown whatever it is, including 0, unlike GENERARCONTAVENTAS, which keeps
        // quiet on a negative one.
        const int n = clsVentasImpresion().Carga_Contabilidad();
        Dialogos::Mensaje(QStringLiteral("Provisiones internas asentadas: %1").arg(n), Dialogos::Informacion);
    });
    Palabras::Registrar(QStringLiteral("GETRESUMENVENTAS"), item,
                        {Palabras::Fecha(QStringLiteral("Día del resumen")), Palabras::SiNo(QStringLiteral("¿Sin las provisiones internas?"))},
                        [](const Palabras::Respuestas& r) { clsVentas().GetResumenVentas(r.Fecha(0), r.SiNo(1)); });
    Palabras::Registrar(QStringLiteral("GETRESUMENCOMPRAVENTAS"), item,
                        {Palabras::Fecha(QStringLiteral("Desde")), Palabras::Fecha(QStringLiteral("Hasta")),
                         Palabras::Entero(QStringLiteral("Número del artículo (0 = todos)"))},
                        [](const Palabras::Respuestas& r) {
                            if (!basGeneral::VerificaPeriodo(r.Fecha(0), r.Fecha(1))) return;
                            // The article number goes on as typed; 0 is passed through with the
                            // meaning of all articles that the prompt gives it.
                            clsVentas().GetResumenCompraVentas(r.Fecha(0), r.Fecha(1), r.Entero(2));
                        });
    Palabras::Registrar(QStringLiteral("GETVENTASCEREAL"), item,
                        {Palabras::Fecha(QStringLiteral("Desde")), Palabras::Fecha(QStringLiteral("Hasta")),
                         Palabras::Entero(QStringLiteral("Número del artículo (0 = todos)")),
                         Palabras::Entero(QStringLiteral("Condición (1 cuenta corriente, 2 contado, 0 todas)")),
                         Palabras::Entero(QStringLiteral("Desde la cuenta (0 = todas)")), Palabras::Entero(QStringLiteral("Hasta la cuenta (0 = todas)"))},
                        [](const Palabras::Respuestas& r) {
                            if (!basGeneral::VerificaPeriodo(r.Fecha(0), r.Fecha(1))) return;
                            // La condición va como int: una que no cabe se dice, no da vuelta a otra.
                            const std::optional<int> condicion = Dialogos::EnteroInt(r.Entero(3), QStringLiteral("La condición"));
                            // Without a value the listing is not run. A plain cut to 32 bits would
                            // turn 4294967297 into 1, which is a valid condition and would list
                            // current account sales instead.
                            if (!condicion) return;
                            // The condition is passed from the checked value, not from
                            // r.Entero(3); the remaining answers keep the order of the prompts.
                            clsVentas().GetVentasCereal(r.Fecha(0), r.Fecha(1), r.Entero(2), *condicion, r.Entero(4), r.Entero(5));
                        });
    Palabras::Registrar(QStringLiteral("GETVENTASCEREALRETORNOS"), item,
                        {Palabras::Fecha(QStringLiteral("Desde")), Palabras::Fecha(QStringLiteral("Hasta"))}, [](const Palabras::Respuestas& r) {
                            if (!basGeneral::VerificaPeriodo(r.Fecha(0), r.Fecha(1))) return;
                            // This listing takes the two dates and nothing else, so it has no
                            // article or account filter.
                            clsVentas().GetVentasCerealRetornos(r.Fecha(0), r.Fecha(1));
                        });
}

// Las palabras de la caja de comandos (ítem mnuHerramientas) de los archivos de las cartas de porte:
// los de cierre de emitidas y recibidas, los de soporte, el intercambio con otra instalación y las
// entradas para el programa de planta. Ninguna ventana los llama.
#include "grain/ClsCartasPorte.h"
#include "core/base/Registro.h"
#include "core/principal/Palabras.h"

// Registers the command words for the waybill files, each tying a word to a list of questions and
// a lambda. The lambda reads the answers by position and passes them to a method of a
// ClsCartasPorte built for that one call, so no state carries over from one command to the next.
// The closing words share one signature, two dates and a file, and are registered in a loop over a
// table of member pointers; the rest have their own questions and are registered one by one.
ERP_REGISTRAR {
    using namespace Palabras;
    const QString item = QStringLiteral("mnuHerramientas");
    const auto desde = Fecha(QStringLiteral("Desde")), hasta = Fecha(QStringLiteral("Hasta"));
    const auto archivo = ArchivoNuevo(QStringLiteral("Archivo a escribir"), QStringLiteral("Texto (*.txt)|*.txt"));
    using Cierre = void (ClsCartasPorte::*)(const QDate&, const QDate&, const QString&);
    const QList<std::pair<const char*, Cierre>> cierres = {
        {"GETCIERREEMITIDAS", &ClsCartasPorte::GetCierreEmitidas},
        {"GETCIERRERECIBIDAS", &ClsCartasPorte::GetCierreRecibidas},
        {"GETCIERREEMITIDASAFIP", &ClsCartasPorte::GetCierreEmitidasAFIP},
        {"GETCIERRERECIBIDASAFIP", &ClsCartasPorte::GetCierreRecibidasAFIP},
        {"GETCIERREEMITIDASAFIPMOVGRA3", &ClsCartasPorte::GetCierreEmitidasAFIPMovGra3},
        {"GETCIERRERECIBIDASAFIPMOVGRA3", &ClsCartasPorte::GetCierreRecibidasAFIPMovGra3},
        {"GETANULADOS", &ClsCartasPorte::GetAnulados}};
    for (const auto& [palabra, miembro] : cierres) {
        // The lambda needs a plain local to capture: before C++20 a structured binding cannot be
        // captured, and cierres itself is gone once this block ends, so the pointer is copied by
        // value.
        const Cierre m = miembro;
        // The indexes in the lambda follow this list: desde is 0, hasta is 1, archivo is 2.
        // Reordering the questions means changing the indexes too.
        Registrar(QString::fromLatin1(palabra), item, {desde, hasta, archivo},
                  [m](const Respuestas& r) { (ClsCartasPorte().*m)(r.Fecha(0), r.Fecha(1), r.Archivo(2)); });
    }
    Registrar(QStringLiteral("GETVENCIDOS"), item,
              {Texto(QStringLiteral("Clase de formulario")), Entero(QStringLiteral("Punto de emisión")), Entero(QStringLiteral("Desde el número")),
               Entero(QStringLiteral("Hasta el número")), Entero(QStringLiteral("Motivo")), archivo},
              [](const Respuestas& r) {
                  // Six questions, answers 0 to 5: the class is read as text, the point of issue
                  // and both numbers with Entero, the reason with EnteroInt, and the file comes
                  // last.
                  ClsCartasPorte().GetVencidos(r.Texto(0), r.Entero(1), r.Entero(2), r.Entero(3), r.EnteroInt(4), r.Archivo(5));
              });
    Registrar(QStringLiteral("GETRESUMENGREMIO"), item, {desde, hasta},
              [](const Respuestas& r) { ClsCartasPorte().GetResumenGremio(r.Fecha(0), r.Fecha(1)); });
    Registrar(QStringLiteral("GETRESUMENGREMIOPROPIOS"), item, {desde, hasta},
              [](const Respuestas& r) { ClsCartasPorte().GetResumenGremioPropios(r.Fecha(0), r.Fecha(1)); });
    Registrar(QStringLiteral("EXPORTARCP"), item, {desde, hasta}, [](const Respuestas& r) { ClsCartasPorte().ExportarCP(r.Fecha(0), r.Fecha(1)); });
    Registrar(QStringLiteral("IMPORTARCP"), item, {Archivo(QStringLiteral("Archivo de cartas de porte (CP.txt)"), QStringLiteral("Texto (*.txt)|*.txt"))},
              [](const Respuestas& r) { ClsCartasPorte().ImportarCP(r.Archivo(0)); });
    Registrar(QStringLiteral("EXPORTARENTRADAS"), item, {}, [](const Respuestas&) { ClsCartasPorte().ExportarEntradas(); },
              {QStringLiteral("Datos bien?")});
}

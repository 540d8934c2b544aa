// Las palabras de la caja de comandos (ítem mnuHerramientas) de los impresos de la carta, de los
// resúmenes y listas de cartas y del inicio del servicio web de cartas de porte: ninguna ventana los
// llama. Las cartas se piden por su punto y número, las partes por su número de cuenta y los
// contratos por su número; las plantas, los lugares y los camiones por su id.
#include "grain/ClsCartasPorte.h"
#include "grain/IniciarWSCTG.h"
#include "grain/basCartasPorte.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "platform/CartaPorteWeb.h"

namespace {

// La carta del punto y el número (la de menor id); 0 y el aviso si no está.
qint64 CartaImpresosCmd(qint64 prefijo, qint64 nro) {
    // Both values are bound in the order of the question marks. The lowest id comes first, so a
    // number used twice, say with ids 12 and 90, resolves to 12.
    Recordset r = basConexiones::GetRs(QStringLiteral("SELECT CartaPorteId FROM CartasPorte WHERE Prefijo = ? AND Nro = ? ORDER BY CartaPorteId"),
                                       {prefijo, nro});
    // The notice is shown here and 0 is returned, so callers test for 0 and leave quietly instead
    // of warning again.
    if (r.RecordCount() == 0) {
        Dialogos::Mensaje(QStringLiteral("No existe la carta de porte %1.").arg(basCartasPorte::NumeroTexto(prefijo, nro)), Dialogos::Informacion);
        return 0;
    }
    r.MoveFirst();
    return r.Valor(0).toLongLong();
}

// Resolves answer i as an account for the role named in que. The role is decoded as Latin-1, so
// the literals passed should stay plain ASCII, as the ones below are.
qint64 ParteImpresosCmd(const Palabras::Respuestas& r, int i, const char* que) {
    return basCartasPorte::ParteDeCuenta(r.Entero(i), QString::fromLatin1(que));
}

} // namespace

// The lambdas read the answers by index, so the order of a list and the numbers in its lambda
// change together. The two card summaries build their lists from a shared one, which makes a
// change to resumen reach both of them.
ERP_REGISTRAR {
    using namespace Palabras;
    const QString item = QStringLiteral("mnuHerramientas");
    const auto desde = Fecha(QStringLiteral("Desde")), hasta = Fecha(QStringLiteral("Hasta"));
    const auto cereal = Entero(QStringLiteral("Especie (0 = todas)"));
    const auto punto = Entero(QStringLiteral("Punto de emisión de la carta")), numero = Entero(QStringLiteral("Número de la carta"));

    Registrar(QStringLiteral("GETCARTAPORTE"), item,
              {punto, numero, SiNo(QStringLiteral("¿Matriz de punto?")), SiNo(QStringLiteral("¿Vista previa?")),
               SiNo(QStringLiteral("¿Formato de planta?")), SiNo(QStringLiteral("¿Otro formato?"))},
              [](const Respuestas& r) {
                  ClsCartasPorte cp;
                  const qint64 id = CartaImpresosCmd(r.Entero(0), r.Entero(1));
                  // Three steps in a row: the number has an id, the card loads into cp, and then
                  // it is printed with the four yes/no answers, 2 to 5, in the order asked. If the
                  // id is 0 the notice is already out; a failed GetByKey ends without one from
                  // here.
                  if (id != 0 && cp.GetByKey(id)) cp.GetCartaPorte(r.SiNo(2), r.SiNo(3), r.SiNo(4), r.SiNo(5));
              });
    Registrar(QStringLiteral("GETTIQUEBALANZA"), item,
              {Entero(QStringLiteral("Número de tique (0 = el de la carta)")), Entero(QStringLiteral("Punto de emisión de la carta (0 = ninguna)")),
               Entero(QStringLiteral("Número de la carta (0 = ninguna)")), SiNo(QStringLiteral("¿Romaneo de entrada?")),
               SiNo(QStringLiteral("¿Romaneo de salida?"))},
              [](const Respuestas& r) {
                  ClsCartasPorte cp;
                  // The card is optional. With point and number both 0, cp stays unloaded and the
                  // ticket goes by its own number; if one of them is not 0 a card is expected, so
                  // 0 and 1234 searches for point 0, number 1234.
                  if (r.Entero(1) != 0 || r.Entero(2) != 0) {
                      const qint64 id = CartaImpresosCmd(r.Entero(1), r.Entero(2));
                      // A card that was asked for and cannot be loaded ends the command: going on
                      // would ask for the ticket with no card in cp.
                      if (id == 0 || !cp.GetByKey(id)) return;
                  }
                  cp.GetTiqueBalanza(r.Entero(0), r.SiNo(3), r.SiNo(4));
              });
    Registrar(QStringLiteral("GETTIQUEPESAJE"), item, {punto, numero, Entero(QStringLiteral("Balanza (su id)"))}, [](const Respuestas& r) {
        const qint64 id = CartaImpresosCmd(r.Entero(0), r.Entero(1));
        // This print takes the card by its id, so no GetByKey is needed and a temporary object is
        // enough.
        if (id != 0) ClsCartasPorte().GetTiquePesaje(id, r.EnteroInt(2));
    });

    // Los resúmenes: los filtros en el orden de sus argumentos.
    const QList<Argumento> resumen{desde,
                                   hasta,
                                   Entero(QStringLiteral("Cuenta del productor (entradas) o del comprador (0 = todos)")),
                                   Texto(QStringLiteral("Número de contrato (vacío = todos)")),
                                   cereal,
                                   Entero(QStringLiteral("1 = entradas, 2 = salidas, 0 = todas")),
                                   SiNo(QStringLiteral("¿Ampliado?")),
                                   Texto(QStringLiteral("Cosecha (vacío = todas)")),
                                   Texto(QStringLiteral("Título")),
                                   Entero(QStringLiteral("Orden: 1 = número, 2 = clase y número, 0 = otro")),
                                   Entero(QStringLiteral("Planta (id, 0 = todas)")),
                                   Entero(QStringLiteral("Origen: campo (entradas) o provincia (salidas), 0 = todos")),
                                   SiNo(QStringLiteral("¿Por la fecha de descarga?")),
                                   SiNo(QStringLiteral("¿Ordenado por fecha?")),
                                   SiNo(QStringLiteral("¿Sin las cartas de clase 6?"))};
    const QList<Argumento> partes{Entero(QStringLiteral("Cuenta del corredor (0 = todos)")),
                                  Entero(QStringLiteral("Cuenta del primer intermediario (0 = todos)")),
                                  Entero(QStringLiteral("Cuenta del segundo intermediario (0 = todos)")),
                                  Entero(QStringLiteral("Destino (id del lugar, 0 = todos)"))};
    QList<Argumento> cp = resumen;
    cp << SiNo(QStringLiteral("¿Por remitente comercial?")) << SiNo(QStringLiteral("¿Por transporte?")) << partes
       << SiNo(QStringLiteral("¿Con las mermas?")) << SiNo(QStringLiteral("¿De exportación?"));
    Registrar(QStringLiteral("GETRESUMENCP"), item, cp, [](const Respuestas& r) {
        // The fifteen answers of resumen are 0 to 14; what cp appends follows as 15 and 16
        // (commercial sender, transport), 17 to 20 (broker, two intermediaries, destination) and
        // 21 and 22 (shrinkage, export). Accounts and the contract number are translated; plant,
        // origin and destination, at 10, 11 and 20, go in as typed.
        ClsCartasPorte().GetResumenCP(r.Fecha(0), r.Fecha(1), ParteImpresosCmd(r, 2, "productor o comprador"),
                                      basCartasPorte::ContratoDeNumero(r.Texto(3)), r.EnteroInt(4), r.EnteroInt(5), r.SiNo(6), r.Texto(7),
                                      r.Texto(8), r.EnteroInt(9), r.Entero(10), r.Entero(11), r.SiNo(12), r.SiNo(13), r.SiNo(14), r.SiNo(15),
                                      r.SiNo(16), ParteImpresosCmd(r, 17, "corredor"), ParteImpresosCmd(r, 18, "intermediario"),
                                      ParteImpresosCmd(r, 19, "intermediario"), r.Entero(20), r.SiNo(21), r.SiNo(22));
    });
    QList<Argumento> completo = resumen;
    completo.insert(12, SiNo(QStringLiteral("¿Solo las cartas sin ficha del productor?")));
    completo << partes;
    Registrar(QStringLiteral("GETRESUMENCPCOMPLETO"), item, completo, [](const Respuestas& r) {
        // The question inserted at 12 pushes the last three of resumen one place on: unloading
        // date from 12 to 13, order by date to 14, without class 6 to 15. With no sender or
        // transport questions in between, the four of partes start at 16 here, not at 17, and the
        // destination ends at 19.
        ClsCartasPorte().GetResumenCPCompleto(r.Fecha(0), r.Fecha(1), ParteImpresosCmd(r, 2, "productor o comprador"),
                                              basCartasPorte::ContratoDeNumero(r.Texto(3)), r.EnteroInt(4), r.EnteroInt(5), r.SiNo(6),
                                              r.Texto(7), r.Texto(8), r.EnteroInt(9), r.Entero(10), r.Entero(11), r.SiNo(12), r.SiNo(13),
                                              r.SiNo(14), r.SiNo(15), ParteImpresosCmd(r, 16, "corredor"),
                                              ParteImpresosCmd(r, 17, "intermediario"), ParteImpresosCmd(r, 18, "intermediario"), r.Entero(19));
    });
    Registrar(QStringLiteral("GETRESUMENPRODUCTOR"), item,
              {desde, hasta, Entero(QStringLiteral("Cuenta del productor (0 = todos)")), cereal,
               Entero(QStringLiteral("Certificado: 1 = sin, 2 = con, 0 = todas"))},
              [](const Respuestas& r) {
                  ClsCartasPorte().GetResumenProductor(r.Fecha(0), r.Fecha(1), ParteImpresosCmd(r, 2, "productor"), r.EnteroInt(3),
                                                       r.EnteroInt(4));
              });
    Registrar(QStringLiteral("GETRESUMENTRANSPORTE"), item,
              {desde, hasta, Entero(QStringLiteral("Cuenta del transportista (0 = todos)")), cereal,
               Entero(QStringLiteral("Camión (id, 0 = todos)")), SiNo(QStringLiteral("¿Ranking?")),
               Entero(QStringLiteral("Clases: 1 = entradas, 2 = salidas, 0 = todas"))},
              [](const Respuestas& r) {
                  // Just the carrier is an account to translate; the truck is an id. The class
                  // filter comes last in the call, after the ranking flag, as in the list of
                  // questions.
                  ClsCartasPorte().GetResumenTranporte(r.Fecha(0), r.Fecha(1), ParteImpresosCmd(r, 2, "transportista"), r.EnteroInt(3),
                                                       r.Entero(4), r.SiNo(5), r.EnteroInt(6));
              });
    Registrar(QStringLiteral("GETRESUMENUNIDADALMACENAJE"), item,
              {desde, hasta, cereal, Entero(QStringLiteral("Planta (id, 0 = todas)")), Entero(QStringLiteral("Unidad (id, 0 = todas)"))},
              [](const Respuestas& r) {
                  ClsCartasPorte().GetResumenUnidadAlmacenaje(r.Fecha(0), r.Fecha(1), r.EnteroInt(2), r.Entero(3), r.Entero(4));
              });
    Registrar(QStringLiteral("GETRESUMENPALEO"), item, {desde, hasta, cereal},
              [](const Respuestas& r) { ClsCartasPorte().GetResumenPaleo(r.Fecha(0), r.Fecha(1), r.EnteroInt(2)); });

    Registrar(QStringLiteral("WSCTG"), item, {}, [](const Respuestas&) {
        std::unique_ptr<CartaPorteWeb::Componente> componente = CartaPorteWeb::Crear();
        // Crear may give a null pointer when there is no component, and this check turns it into a
        // business error before the pointer is handed over.
        if (!componente) throw ErrorErp::Negocio(QStringLiteral("No hay un componente del servicio web de cartas de porte instalado"));
        // The done message depends on the result of IniciarWSCTG; on false the command ends with
        // no message from here.
        if (basConexiones::IniciarWSCTG(componente)) Dialogos::Mensaje(QStringLiteral("Proceso Realizado"), Dialogos::Informacion);
    });
}

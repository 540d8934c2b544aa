// Las palabras de la caja de comandos (ítem mnuHerramientas) de los impresos de las cartas de porte y
// de las transferencias de kilos: ninguna ventana los llama. Las partes se piden por su número de
// cuenta y los contratos por su número.
#include "grain/ClsCartasPorte.h"
#include "grain/basCartasPorte.h"
#include "grain/clsCtaCteKg.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Opciones.h"

namespace {

// Carga en `cp` la carta del punto y el número dados (la de menor id si hay varias); false si no está.
bool CargarCartaCmd(ClsCartasPorte& cp, qint64 prefijo, qint64 nro) {
    // Several cards may share the pair, so the order by CartaPorteId decides: with ids 40 and 75,
    // row 0 is 40 and that one is loaded.
    Recordset r = basConexiones::GetRs(QStringLiteral("SELECT CartaPorteId FROM CartasPorte WHERE Prefijo = ? AND Nro = ? ORDER BY CartaPorteId"),
                                       {prefijo, nro});
    if (r.RecordCount() == 0) {
        Dialogos::Mensaje(QStringLiteral("No existe la carta de porte %1.").arg(basCartasPorte::NumeroTexto(prefijo, nro)), Dialogos::Informacion);
        return false;
    }
    // The query brings just the key and GetByKey fills the caller's object. Its result is returned
    // as is, so false may also mean a failed load, for which this function shows no notice.
    return cp.GetByKey(r.Valor(0));
}

// El nombre de la especie (vacío si no está).
QString NombreEspecieCmd(qint64 especie) {
    Recordset r = basConexiones::GetRs(QStringLiteral("SELECT Nombre FROM ONCCAEspecies WHERE OnccaEspecieId = ?"), {especie});
    // An unknown species gives a null string, not an error, so this lookup does not stop the book
    // that asked for the name.
    if (r.RecordCount() == 0) return QString();
    r.MoveFirst();
    return r.Valor(0).toString().trimmed();
}

} // namespace

// Each list of arguments and its lambda form a contract: the answers are read by position,
// counting from 0, with the reader for their type. An argument inserted in the middle shifts the
// indexes after it, and the lambda has to change with it.
ERP_REGISTRAR {
    using namespace Palabras;
    const QString item = QStringLiteral("mnuHerramientas");
    const auto desde = Fecha(QStringLiteral("Desde")), hasta = Fecha(QStringLiteral("Hasta"));
    const auto cereal = Entero(QStringLiteral("Especie (0 = todas)"));

    Registrar(QStringLiteral("GETVALEACARREO"), item, {Entero(QStringLiteral("Número de vale de acarreo"))}, [](const Respuestas& r) {
        // The option is tested before the load, and && skips GetByKey when it is off: the slip
        // then goes by its number alone and cp holds no card.
        ClsCartasPorte cp;
        // En formulario se imprime la carta del vale: se carga primero.
        if (Opcion(QStringLiteral("InstValeFormulario")) && !cp.GetByKey(r.Entero(0), QStringLiteral("NroVale"))) {
            Dialogos::Mensaje(QStringLiteral("Nro de Vale no encontrado"), Dialogos::Informacion);
            return;
        }
        cp.GetValeAcarreo(r.Entero(0));
    });
    Registrar(QStringLiteral("GETPRIMERPESADA"), item,
              {Entero(QStringLiteral("Punto de emisión de la carta")), Entero(QStringLiteral("Número de la carta")),
               SiNo(QStringLiteral("¿Pesos de la descarga (No = los de la carga)?"))},
              [](const Respuestas& r) {
                  ClsCartasPorte cp;
                  // The print works on the card held by cp, so nothing is asked of it when the
                  // load returned false.
                  if (CargarCartaCmd(cp, r.Entero(0), r.Entero(1))) cp.GetPrimerPesada(r.SiNo(2));
              });
    Registrar(QStringLiteral("GETPESADAS"), item,
              {desde, hasta, Entero(QStringLiteral("Cuenta del transportista (0 = todos)")), cereal,
               Entero(QStringLiteral("Camión (id, 0 = todos)"))},
              [](const Respuestas& r) {
                  // ParteDeCuenta turns the typed account into the value the report filters by,
                  // its second argument naming the role. The truck, at position 4, is already an
                  // id and goes in as typed.
                  ClsCartasPorte().GetPesadas(r.Fecha(0), r.Fecha(1), basCartasPorte::ParteDeCuenta(r.Entero(2), QStringLiteral("transportista")),
                                              r.EnteroInt(3), r.Entero(4));
              });
    Registrar(QStringLiteral("GETRESUMENENTREGADOR"), item,
              {desde, hasta, Entero(QStringLiteral("Cuenta del entregador (0 = todos)")), cereal,
               Entero(QStringLiteral("Cuenta del corredor (0 = todos)"))},
              [](const Respuestas& r) {
                  ClsCartasPorte().GetResumenEntregador(r.Fecha(0), r.Fecha(1),
                                                        basCartasPorte::ParteDeCuenta(r.Entero(2), QStringLiteral("entregador")), r.EnteroInt(3),
                                                        basCartasPorte::ParteDeCuenta(r.Entero(4), QStringLiteral("corredor")));
              });
    Registrar(QStringLiteral("GETRESUMENTRANSFERENCIASIMP"), item,
              {desde, hasta, Entero(QStringLiteral("Cuenta del corredor (0 = todos)")),
               Texto(QStringLiteral("Contrato de origen (vacío = todos)")), Texto(QStringLiteral("Contrato de destino (vacío = todos)"))},
              [](const Respuestas& r) {
                  // Origin and destination contracts are converted separately, so one may be left
                  // empty while the other filters.
                  clsCtaCteKg().GetResumenTransferenciasImp(r.Fecha(0), r.Fecha(1),
                                                            basCartasPorte::ParteDeCuenta(r.Entero(2), QStringLiteral("corredor")),
                                                            basCartasPorte::ContratoDeNumero(r.Texto(3)),
                                                            basCartasPorte::ContratoDeNumero(r.Texto(4)));
              });
    Registrar(QStringLiteral("GETAPLICACIONESFIJACION"), item,
              {Texto(QStringLiteral("Número de contrato")), Entero(QStringLiteral("Fijación (0 = todas)"))}, [](const Respuestas& r) {
                  const qint64 contrato = basCartasPorte::ContratoDeNumero(r.Texto(0));
                  // The contract is mandatory here, unlike in the transfers summary, where empty
                  // stands for all: a 0 stops the command before the report is asked for. The
                  // fixing may still be 0, for all of them.
                  if (contrato == 0) throw ErrorErp::Negocio(QStringLiteral("Debe ingresar el número de contrato"));
                  clsCtaCteKg().GetAplicacionesFijacion(contrato, r.Entero(1));
              });
    // Los libros de granos: el saldo anterior y el renglón de la hoja que se piden; el libro
    // devuelve el saldo final y el renglón alcanzado (el reporte ofrece arrastrar el saldo).
    const auto especie = Entero(QStringLiteral("Especie"));
    const QList<Argumento> libro{desde,
                                 hasta,
                                 especie,
                                 Numero(QStringLiteral("Saldo anterior (kg)")),
                                 SiNo(QStringLiteral("¿Sin cerrar el último mes?")),
                                 Entero(QStringLiteral("Renglón de la hoja en que sigue (0 = hoja nueva)")),
                                 SiNo(QStringLiteral("¿Sin la línea del saldo anterior?")),
                                 Numero(QStringLiteral("Ajuste por mermas (kg, 0 = ninguno)")),
                                 Texto(QStringLiteral("Comprobante del ajuste"))};
    QList<Argumento> cartas = libro;
    cartas << SiNo(QStringLiteral("¿Salidas por los kilos aplicados?")) << Entero(QStringLiteral("Planta (0 = todas)"))
           << SiNo(QStringLiteral("¿Por la fecha de descarga?"));
    Registrar(QStringLiteral("GETLIBROMOVIMIENTOS"), item, cartas, [](const Respuestas& r) {
        // The book takes the balance and the line as variables that it updates, so answers 3 and 5
        // are first copied to locals. What it leaves there is dropped when the lambda ends.
        Importe saldo = r.Numero(3);
        int renglon = r.EnteroInt(5);
        // Positions 0 to 8 come from libro and 9 to 11 from the three questions that cartas adds.
        // Answer 2 serves twice, as the species number and as the key to its name, which goes
        // between the shrinkage adjustment (7) and its voucher (8).
        ClsCartasPorte().GetLibroMovimientos(r.Fecha(0), r.Fecha(1), r.EnteroInt(2), saldo, r.SiNo(4), renglon, r.SiNo(6), r.Numero(7),
                                             NombreEspecieCmd(r.Entero(2)), r.Texto(8), r.SiNo(9), r.Entero(10), r.SiNo(11));
    });
    QList<Argumento> empresas = cartas;
    for (int i = 1; i <= 4; ++i) empresas << Texto(QStringLiteral("Base de la empresa %1 (vacío = ninguna)").arg(i));
    Registrar(QStringLiteral("GETLIBROMOVIMIENTOSEMPRESAS"), item, empresas, [](const Respuestas& r) {
        Importe saldo = r.Numero(3);
        int renglon = r.EnteroInt(5);
        QStringList bases;
        // Answers 12 to 15 are the databases, after the twelve shared with the cards book. Blanks
        // are dropped and the rest close up in order: "", "SUR", " ", "NORTE" leaves SUR and
        // NORTE.
        for (int i = 12; i < 16; ++i)
            if (!r.Texto(i).trimmed().isEmpty()) bases << r.Texto(i).trimmed();
        // Counted before the padding, or it would be 4 whatever was typed. In the example it is 2,
        // and the loop then adds two null strings so that bases[0] to bases[3] exist.
        const int cantidad = int(bases.size());
        while (bases.size() < 4) bases << QString();
        ClsCartasPorte().GetLibroMovimientosEmpresas(r.Fecha(0), r.Fecha(1), r.EnteroInt(2), saldo, r.SiNo(4), renglon, r.SiNo(6),
                                                     r.Numero(7), NombreEspecieCmd(r.Entero(2)), r.Texto(8), r.SiNo(9), r.Entero(10),
                                                     r.SiNo(11), bases[0], bases[1], bases[2], bases[3], cantidad);
    });
    Registrar(QStringLiteral("GETLIBROMOVIMIENTOSDBF"), item, libro, [](const Respuestas& r) {
        // This book asks the nine questions of libro alone, so its indexes stop at 8. A question
        // added to libro moves the ones that the other two books append to it.
        Importe saldo = r.Numero(3);
        int renglon = r.EnteroInt(5);
        ClsCartasPorte().GetLibroMovimientosDbf(r.Fecha(0), r.Fecha(1), r.EnteroInt(2), saldo, r.SiNo(4), renglon, r.SiNo(6), r.Numero(7),
                                                NombreEspecieCmd(r.Entero(2)), r.Texto(8));
    });
    Registrar(QStringLiteral("EXPORTARSALIDASDBF"), item, {desde, hasta},
              [](const Respuestas& r) { ClsCartasPorte().ExportarSalidasDbf(r.Fecha(0), r.Fecha(1)); });
    Registrar(QStringLiteral("GETLIBROPESAJE"), item,
              {desde, hasta, Entero(QStringLiteral("Número del libro")), Entero(QStringLiteral("Balanza (su id)")),
               Entero(QStringLiteral("Primera hoja (0 = la 1)"))},
              [](const Respuestas& r) {
                  // El libro de un período sin pesadas no se muestra: la palabra dice por qué.
                  if (!ClsCartasPorte().GetLibroPesaje(r.Fecha(0), r.Fecha(1), r.Entero(2), r.Entero(3), r.Entero(4)))
                      Dialogos::Mensaje(QStringLiteral("No hay tiques de pesaje del %1 al %2.").arg(Formato::Fecha(r.Fecha(0)), Formato::Fecha(r.Fecha(1))),
                                        Dialogos::Informacion);
              });
}

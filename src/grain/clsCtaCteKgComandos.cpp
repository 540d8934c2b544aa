// Las palabras de la caja de comandos de los saldos de la cuenta de kilos y de la posición de granos
// (ítem mnuHerramientas): las partes van por su número de cuenta y los contratos por su número.
#include "grain/clsCtaCteKg.h"
#include "grain/basCartasPorte.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"

namespace {

// El nombre de la mercadería de exportación (vacío si no hay o no se pidió).
QString MercaderiaSaldosKg(qint64 id) {
    // An id of 0 means no goods were chosen: the name stays empty and the database is not queried.
    if (id == 0) return QString();
    Recordset r = basConexiones::GetRs(QStringLiteral("SELECT Nombre FROM mn_mercaderias WHERE mercaderiaid = ?"), {id});
    // An unknown id stops the word here with a message, so no report comes out with a blank goods
    // name. The error is thrown while the arguments are being built, before GetSaldoContratos
    // starts.
    if (r.RecordCount() == 0) throw ErrorErp::Negocio(QStringLiteral("No existe la mercadería %1.").arg(id));
    return r.Valor(0).toString().trimmed();
}

} // namespace

// Registers three words under the same menu item. The prompts declared first are reused among
// them, and a word's answers are read by position in its own list, so inserting or moving a prompt
// means renumbering the indexes in its lambda.
ERP_REGISTRAR {
    using namespace Palabras;
    const QString item = QStringLiteral("mnuHerramientas");
    const auto hasta = Fecha(QStringLiteral("Hasta"));
    const auto comprador = Entero(QStringLiteral("Cuenta del comprador (0 = todos)"));
    const auto corredor = Entero(QStringLiteral("Cuenta del corredor (0 = todos)"));
    const auto contrato = Texto(QStringLiteral("Número de contrato (vacío = todos)"));
    const auto cereal = Entero(QStringLiteral("Especie (0 = todas)"));
    const auto cosecha = Texto(QStringLiteral("Cosecha (vacía = todas)"));
    Registrar(QStringLiteral("GETPOSICIONCEREALES"), item,
              {Entero(QStringLiteral("Especie")), cosecha, Fecha(QStringLiteral("Fecha del saldo inicial")),
               Fecha(QStringLiteral("Posición al"))},
              [](const Respuestas& r) { clsCtaCteKg().GetPosicionCereales(r.EnteroInt(0), r.Texto(1), r.Fecha(2), r.Fecha(3)); });
    Registrar(QStringLiteral("GETSALDOKG"), item,
              {hasta, comprador, cereal, contrato, SiNo(QStringLiteral("¿Agrupado por comprador y cereal (sin el corredor)?")), cosecha},
              [](const Respuestas& r) {
                  // Answer 1 is an account number and answer 3 a contract number. Both are turned
                  // into internal ids before the call, while species, grouping and harvest go
                  // through as typed.
                  clsCtaCteKg().GetSaldoKg(r.Fecha(0), basCartasPorte::ParteDeCuenta(r.Entero(1), QStringLiteral("comprador")), r.Entero(2),
                                           basCartasPorte::ContratoDeNumero(r.Texto(3)), r.SiNo(4), r.Texto(5));
              });
    Registrar(QStringLiteral("GETSALDOCONTRATOS"), item,
              {contrato, corredor, hasta,
               Entero(QStringLiteral("Estado (1 sin cumplir, 2 por entregar, 3 por fijar, 4 cumplidos, 0 todos)")), cereal, cosecha,
               comprador, Texto(QStringLiteral("Título")), SiNo(QStringLiteral("¿Solo contratos de exportación?")),
               Entero(QStringLiteral("Mercadería de exportación (0 = todas)"))},
              [](const Respuestas& r) {
                  // Here the contract comes first (0) and the buyer much later (6), unlike
                  // GETSALDOKG. Answer 9 is used twice: as the id that filters and, through
                  // MercaderiaSaldosKg, as the name passed along with it.
                  clsCtaCteKg().GetSaldoContratos(basCartasPorte::ContratoDeNumero(r.Texto(0)),
                                                  basCartasPorte::ParteDeCuenta(r.Entero(1), QStringLiteral("corredor")), r.Fecha(2),
                                                  r.EnteroInt(3), r.EnteroInt(4), r.Texto(5),
                                                  basCartasPorte::ParteDeCuenta(r.Entero(6), QStringLiteral("comprador")), r.Texto(7), r.SiNo(8),
                                                  r.EnteroInt(9), MercaderiaSaldosKg(r.Entero(9)));
              });
}

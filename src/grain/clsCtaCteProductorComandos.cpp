// Las palabras de la caja de comandos de las fichas, subcuentas, saldos y conciliación de la cuenta de
// granos de los productores (ítem mnuHerramientas): el productor va por su número de cuenta y la
// subcuenta por el número de cuenta de la referencia (0 = la propia del productor).
#include "grain/clsCtaCteProductor.h"
#include "grain/basCartasPorte.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"

namespace {

// Binds words typed in the command box to the grain account cards, balances and reconciliations of
// clsCtaCteProductor. The registration block declares the prompts once and shares them between
// words; each lambda then reads the answers by position and calls the matching method. Where a
// producer or subaccount is asked for, the two helpers turn the typed account number into an
// internal id, the producer first because the subaccount is searched within it. A producer account
// of 0 is refused with a business error before any lookup.
qint64 ProductorComando(qint64 cuenta) {
    if (cuenta == 0) throw ErrorErp::Negocio(QStringLiteral("Debe indicar la cuenta del productor."));
    return basCartasPorte::ParteDeCuenta(cuenta, QStringLiteral("productor"));
}

// The search is limited to the given producer, so the same account number under another producer
// does not match. If the producer has it twice, the lowest ClienteReferenciaId wins.
qint64 SubCuentaComando(qint64 productor, qint64 cuenta) {
    if (cuenta == 0) return 0;
    Recordset r = basConexiones::GetRs(QStringLiteral("SELECT ClienteReferenciaId FROM ClientesReferencias WHERE ClienteId = ? AND NroCtaCte = ? "
                                                      "ORDER BY ClienteReferenciaId"),
                                       {productor, cuenta});
    // Stops here because returning 0 would silently mean the producer's own account.
    if (r.RecordCount() == 0) throw ErrorErp::Negocio(QStringLiteral("El productor no tiene la subcuenta %1.").arg(cuenta));
    return r.Valor(0).toLongLong();
}

} // namespace

ERP_REGISTRAR {
    using namespace Palabras;
    const QString item = QStringLiteral("mnuHerramientas");
    const auto desde = Fecha(QStringLiteral("Desde")), hasta = Fecha(QStringLiteral("Hasta"));
    const auto productor = Entero(QStringLiteral("Cuenta del productor"));
    const auto especie = Entero(QStringLiteral("Especie"));
    const auto especies = Entero(QStringLiteral("Especie (0 = todas)"));
    const auto cosecha = Texto(QStringLiteral("Cosecha (vacía = todas)"));
    const auto subCuenta = Entero(QStringLiteral("Cuenta de la subcuenta (0 = la propia)"));
    const auto cuenta1 = Entero(QStringLiteral("Desde la cuenta")), cuenta2 = Entero(QStringLiteral("Hasta la cuenta"));
    Registrar(QStringLiteral("GETFICHAPRODUCTORTODOS"), item,
              {desde, hasta, productor, especies, cosecha, SiNo(QStringLiteral("¿Con los saldos de certificados?")),
               SiNo(QStringLiteral("¿Solo el resumen?"))},
              [](const Respuestas& r) {
                  // Indexes follow the prompt list: 2 is the producer, 3 the species, 5 and 6 the
                  // two yes/no answers. Inserting a prompt shifts those after it.
                  clsCtaCteProductor().GetFichaProductorTodos(r.Fecha(0), r.Fecha(1), ProductorComando(r.Entero(2)), r.EnteroInt(3),
                                                              r.Texto(4), r.SiNo(5), r.SiNo(6));
              });
    Registrar(QStringLiteral("GETFICHAPRODUCTOR"), item, {desde, hasta, productor, especie, cosecha}, [](const Respuestas& r) {
        clsCtaCteProductor().GetFichaProductor(r.Fecha(0), r.Fecha(1), ProductorComando(r.Entero(2)), r.EnteroInt(3), r.Texto(4));
    });
    Registrar(QStringLiteral("GETFICHATRANSFERENCIAS"), item, {desde, hasta, productor, subCuenta, especie, cosecha}, [](const Respuestas& r) {
        // The producer id is kept in p because both the card and the subaccount lookup need it.
        const qint64 p = ProductorComando(r.Entero(2));
        clsCtaCteProductor().GetFichaTransferencias(r.Fecha(0), r.Fecha(1), p, SubCuentaComando(p, r.Entero(3)), r.EnteroInt(4), r.Texto(5));
    });
    Registrar(QStringLiteral("GETSALDOTRANSFERENCIAS"), item, {hasta, especies, cosecha}, [](const Respuestas& r) {
        clsCtaCteProductor().GetSaldoTransferencias(r.Fecha(0), 0, r.EnteroInt(1), r.Texto(2));
    });
    Registrar(QStringLiteral("GETCONCILIACIONCEREAL"), item, {desde, hasta, especies, cosecha, cuenta1, cuenta2}, [](const Respuestas& r) {
        // Accounts 4 and 5 stay as typed numbers, since the method filters on NroCtaCte and not on
        // ids.
        clsCtaCteProductor().GetConciliacionCereal(r.Fecha(0), r.Fecha(1), r.EnteroInt(2), r.Texto(3), r.Entero(4), r.Entero(5));
    });
    Registrar(QStringLiteral("GETCONCILIACIONCEREALTODOS"), item,
              {desde, hasta, Entero(QStringLiteral("Desde la cuenta (0 = todas)")), Entero(QStringLiteral("Hasta la cuenta (0 = todas)"))},
              [](const Respuestas& r) {
                  // The fixed 0 and empty text fill two parameters the method ignores. The range
                  // applies when both accounts are non-zero: 100 and 0 still takes all accounts.
                  clsCtaCteProductor().GetConciliacionCerealTodos(r.Fecha(0), r.Fecha(1), 0, QString(), r.Entero(2), r.Entero(3));
              });
    Registrar(QStringLiteral("GETSALDOPRODUCTOR"), item, {hasta, especies, cosecha}, [](const Respuestas& r) {
        clsCtaCteProductor().GetSaldoProductor(r.Fecha(0), 0, r.EnteroInt(1), r.Texto(2), nullptr, false);
    });
    Registrar(QStringLiteral("GETREQUERIMIENTO"), item, {Fecha(QStringLiteral("Saldos al"))},
              [](const Respuestas& r) { clsCtaCteProductor().GetRequerimiento(r.Fecha(0)); });
}

/*
 * Holds the single system object and the shared values that modules use to pass results to each
 * other.
 */
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "core/base/ErrorErp.h"

namespace {
std::unique_ptr<clsSistema> g_sistema;
}

clsSistema& Sistema() {
    if (!g_sistema)
        throw ErrorErp(Err::ObjetoNoEstablecido,
                       QStringLiteral("El objeto sistema no fue creado"), QStringLiteral("Sistema"));
    return *g_sistema;
}
bool HaySistema() { return bool(g_sistema); }
// The previous object is destroyed here, so references taken earlier from Sistema() stop being
// valid.
void SetSistema(std::unique_ptr<clsSistema> s) { g_sistema = std::move(s); }

namespace Globales {
QString strServidorEmpresas;
Recordset rsInicial;
QString strLineaComandos;
bool blnModoFactu = false;
QStringList OpcionesUsuario;
QString strSeccionUsuario;
// QPointer turns null when its widget is destroyed, so an entry must be tested before use.
std::vector<QPointer<QWidget>> ObjetosDestino;
QVariant CantidadCuotas;
QVariant SaldoCuotas;
QVariant PrimerCupon;
QVariant ValorCalculadora;
Importe ImporteFletes;
bool blnChequesAdjuntos = false;
qint64 lngArticuloElegido = 0;
bool blnOfertaElegida = false;
QString TipoAutorizado;
int PuntoVentaAutorizado = 0;
qint64 NumeroAutorizado = 0;
Recordset RsAuxiliar;
Recordset RsComprobanteActual;
QVariant ValorLineaPendiente;
QVariant ParteSeleccionada;
}

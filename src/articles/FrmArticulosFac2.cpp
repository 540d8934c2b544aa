/*
 * Registers FrmArticulosFac2 under its own name, governed by mnuHerramientas, with the message for
 * users without permission and the function creating it.
 */
#include "articles/FrmArticulosFac2.h"
#include "core/base/Registro.h"
#include "core/sesion/basUsuarios.h"

ERP_REGISTRAR {
    basUsuarios::RegistrarVentanaGobernada(QStringLiteral("FrmArticulosFac2"), QStringLiteral("mnuHerramientas"),
                                           QStringLiteral("No tiene permiso para el catálogo de artículos"),
                                           [] { return new FrmArticulosFac2(); });
}

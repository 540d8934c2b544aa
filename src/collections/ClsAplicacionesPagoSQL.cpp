#include "collections/ClsAplicacionesPagoSQL.h"

ClsAplicacionesPagoSQL::ClsAplicacionesPagoSQL()
    : clsRegistro({.modulo = QStringLiteral("ClsAplicacionesPagoSQL"),
                   .tabla = QStringLiteral("AplicacionesPago"),
                   .clave = QStringLiteral("AplicacionPagoId")}) {}

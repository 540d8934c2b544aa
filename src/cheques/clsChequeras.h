#pragma once
// clsChequeras: las chequeras (tabla Chequeras), cada una un rango de números de cheques propios
// (Desde a Hasta, los dos incluidos) de una cuenta bancaria del plan, en uso ("Activa") o no. Es la
// plantilla de registro sobre la definición de abajo; la pantalla "Chequeras" (FrmChequeras) la
// mantiene y "&Borrar" marca la chequera borrada: deja la grilla y la búsqueda y no ofrece números.
//
// NumerosLibres da los números que la carga de cheques propios ofrece para una cuenta:
//
//   for (const QString& n : clsChequeras::NumerosLibres(cuentaBancaria)) ...
#include "core/abm/DefinicionMantenimiento.h"
#include "core/abm/clsRegistro.h"
#include <QStringList>

class clsChequeras : public clsRegistro {
public:
    clsChequeras();
    /// La tabla, su búsqueda "Chequeras", su grilla (por descripción y primer número) y la pantalla.
    static const DefinicionMantenimiento& Definicion();
    /// Los números de las chequeras en uso y no borradas de la cuenta, en el orden de las chequeras
    /// (por su id) y de Desde a Hasta, que ningún cheque de esa cuenta lleva (comparados como texto).
    static QStringList NumerosLibres(qint64 cuentaContableId);

protected:
    /// La cuenta bancaria se muestra por su código, no por su nombre.
    QString PosicionarTxt(const QString& strTabla, const QString& strid) override;
};

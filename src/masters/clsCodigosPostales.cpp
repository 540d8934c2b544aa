/*
 * Searches the postal codes and checks the current row before saving it. Find passes the texts of
 * the definition to the search window and reads the chosen key back from Txt1; grabar lets a row
 * reach GrabarFila only when its Nombre has text.
 */
#include "masters/clsCodigosPostales.h"
#include "core/base/ErrorErp.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "core/base/Dialogos.h"
#include "core/base/basError.h"
#include "masters/Maestros.h"

clsCodigosPostales::clsCodigosPostales() : clsRegistro(Maestros::CodigosPostales()) {}

void clsCodigosPostales::Find(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar, const QVariant&) {
    try {
        basUsuarios::FijarObjetos({Txt1, Txt2});
        basUsuarios::PG_Ayudas(def_.sqlBusqueda, def_.tituloBusqueda, def_.titulosBusqueda, def_.camposBusqueda, false,
                               strBuscar);
        const QString elegido = basUsuarios::LeerDestino(Txt1).trimmed();
        // Move needs a recordset that is already open, hence the checks on rs_.
        if (!elegido.isEmpty() && !rs_.IsNothing() && rs_.FieldCount() > 0) Move(def_.clave, elegido);
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".Find"))
}

bool clsCodigosPostales::grabar() {
    try {
        // With no current row, codigo stays null and is refused like a blank one.
        const bool conFila = !rs_.IsNothing() && rs_.RecordCount() > 0 && !rs_.Eof() && !rs_.Bof();
        const QVariant codigo = conFila ? rs_.Valor(QStringLiteral("Nombre")) : QVariant();
        if (codigo.isNull() || codigo.toString().trimmed().isEmpty()) {
            Dialogos::Mensaje(basError::Mensajes(7) + QStringLiteral(" Nombre"), Dialogos::Critico);
            return false;
        }
        GrabarFila();
        return true;
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".Grabar"))
}

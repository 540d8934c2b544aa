/*
 * Gives the truck table its definition, its search and its navigation filter on top of
 * clsRegistro. Find and FiltroActivo both read mlngFiltro when called, so it has to be set
 * beforehand; the grid query carries no condition on it.
 */
#include "clsClientesCamiones.h"
#include "core/base/ErrorErp.h"

namespace {
// Has no WHERE or ORDER BY because Find appends them. The INNER JOIN drops trucks whose ClienteId
// matches no row in Clientes.
const QString ConsultaCamiones = QStringLiteral(
    "SELECT CA.ClienteCamionId, CA.ChasisDominio, CA.AcopladoDominio, CA.ChoferNombre FROM ClientesCamiones CA "
    "INNER JOIN Clientes C ON CA.ClienteId = C.ClienteId");
}

const DefinicionMantenimiento& clsClientesCamiones::Definicion() {
    // Built once, on the first call, and shared by all instances; ConsultaCamiones must already be
    // initialised by then.
    static const DefinicionMantenimiento d{
        .modulo = QStringLiteral("clsClientesCamiones"),
        .tabla = QStringLiteral("ClientesCamiones"),
        .clave = QStringLiteral("ClienteCamionId"),
        .sqlBusqueda = ConsultaCamiones + QStringLiteral(" ORDER BY 2"),
        .tituloBusqueda = QStringLiteral("Camiones"),
        .titulosBusqueda = QStringLiteral("Id#,Camion,Acoplado,Chofer"),
        .camposBusqueda = QStringLiteral("CamionId,ChasisDominio,AcopladoDominio,ChoferNombre"),
        // Cada camión con el nombre de su dueño, la marca y el dominio, por dueño.
        .sqlGrilla = QStringLiteral("SELECT CA.ClienteCamionId, C.Nombre AS Transportista, CA.ChasisMarca, CA.ChasisDominio "
                                    "FROM ClientesCamiones CA INNER JOIN Clientes C ON CA.ClienteId = C.ClienteId "
                                    "ORDER BY 2, 1"),
        .titulo = QStringLiteral("Camiones"),
    };
    return d;
}

clsClientesCamiones::clsClientesCamiones() : clsRegistro(Definicion()) {}

void clsClientesCamiones::Find(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar, const QVariant&) {
    try {
        // Both branches sort by ChasisDominio, the second column; the owner id travels as a bound
        // value, not as SQL text.
        if (mlngFiltro == 0)
            AbrirBusqueda(def_.sqlBusqueda, {}, Txt1, Txt2, strBuscar);
        else
            AbrirBusqueda(ConsultaCamiones + QStringLiteral(" WHERE CA.ClienteId = ? ORDER BY 2"), {mlngFiltro}, Txt1, Txt2,
                          strBuscar);
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".Find"))
}

basNavegacion::Filtro clsClientesCamiones::FiltroActivo() const {
    if (mlngFiltro == 0) return {};
    return {QStringLiteral("ClienteId"), mlngFiltro, {}};
}

/*
 * Supplies the registro template with the table definition for subrubros and adjusts it in a few
 * places: a RubroId filter for navigation, a name check before writing, and a search narrowed to
 * one rubro. The constructor passes the shared definition to the base class, and Find reads the
 * same filter field that navigation uses, so setting mlngFiltro first affects both.
 */
#include "ledger/clsBUSubrubros.h"
#include "ledger/clsBienesUso.h"
#include "core/base/ErrorErp.h"

namespace {
// Ends without WHERE or ORDER BY so that the definition can append just the order and Find can put
// its rubro condition in between.
const QString ConsultaSubrubrosBU = QStringLiteral(
    "SELECT SubRubroId, BUSubrubros.Nombre, R.Nombre AS Rubro FROM BUSubrubros "
    "INNER JOIN BURubros R ON BUSubrubros.RubroId = R.RubroId");
}

const DefinicionMantenimiento& clsBUSubrubros::Definicion() {
    static const DefinicionMantenimiento d{
        .modulo = QStringLiteral("clsBUSubrubros"),
        .tabla = QStringLiteral("BUSubrubros"),
        .clave = QStringLiteral("SubRubroId"),
        .sqlBusqueda = ConsultaSubrubrosBU + QStringLiteral(" ORDER BY 2"),
        .tituloBusqueda = QStringLiteral("BUSubrubros"),
        .titulosBusqueda = QStringLiteral("Código,Subrubro,Rubro"),
        .camposBusqueda = QStringLiteral("SubRubroId,Nombre,rubro"),
        .sqlGrilla = QStringLiteral("SELECT SubRubroId, SR.Nombre AS Subrubro, R.Nombre AS Rubro, CtaContableRegActivo, "
                                    "CtaContablePerdidas FROM BUSubrubros SR INNER JOIN BURubros R ON SR.RubroId = R.RubroId "
                                    "ORDER BY 1"),
        .titulo = QStringLiteral("Subrubros de Bienes de Uso"),
    };
    return d;
}

// La navegación de la plantilla limita a RubroId = mlngFiltro cuando hay filtro.
clsBUSubrubros::clsBUSubrubros() : clsRegistro(Definicion()) { mstrCampoFiltro = QStringLiteral("RubroId"); }

bool clsBUSubrubros::grabar() {
    try {
        GrabarFila();
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsBUSubrubros | .Grabar"))
}

void clsBUSubrubros::AntesDeGrabar() { clsBienesUso::ExigirNombre(Campos(QStringLiteral("Nombre"))); }

void clsBUSubrubros::Find(QWidget* Txt1, QWidget* Txt2, const QString& strBuscar, const QVariant&) {
    try {
        // With mlngFiltro 0 the unfiltered search of the definition runs; with 3 the query gains
        // WHERE BUSubrubros.RubroId = 3. The column is qualified because both joined tables have a
        // RubroId.
        if (mlngFiltro == 0)
            AbrirBusqueda(def_.sqlBusqueda, {}, Txt1, Txt2, strBuscar);
        else
            AbrirBusqueda(ConsultaSubrubrosBU + QStringLiteral(" WHERE BUSubrubros.RubroId = ? ORDER BY 2"), {mlngFiltro},
                          Txt1, Txt2, strBuscar);
    }
    ERP_RELANZAR(def_.modulo + QStringLiteral(".Find"))
}

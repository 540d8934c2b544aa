/*
 * Searches the LineaArt rows of a section given by the caller, through BuscarDonde, with the
 * section as a bound value.
 */
#include "masters/clsLineaArt.h"
#include "core/base/ErrorErp.h"
#include "masters/Maestros.h"

clsLineaArt::clsLineaArt() : clsLimitadoPorSeccion(Maestros::LineaArt()) {}

void clsLineaArt::FindNom(QWidget* Txt1, QWidget* Txt2, qint64 Seccion, const QString& strBuscar) {
    try {
        BuscarDonde(QStringLiteral("seccionid = ?"), {Seccion}, Txt1, Txt2, strBuscar);
    }
    ERP_RELANZAR(QStringLiteral("clsLineaArt.FindNom"))
}

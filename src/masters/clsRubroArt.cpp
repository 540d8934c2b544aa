/*
 * Searches RubroArt rows by section and line together; the two bound values follow the order of
 * the condition's question marks.
 */
#include "masters/clsRubroArt.h"
#include "core/base/ErrorErp.h"
#include "masters/Maestros.h"

clsRubroArt::clsRubroArt() : clsLimitadoPorSeccion(Maestros::RubroArt()) {}

void clsRubroArt::FindNom(QWidget* Txt1, QWidget* Txt2, qint64 Seccion, qint64 Linea, const QString& strBuscar) {
    try {
        BuscarDonde(QStringLiteral("seccionid = ? and lineaartid = ?"), {Seccion, Linea}, Txt1, Txt2, strBuscar);
    }
    ERP_RELANZAR(QStringLiteral("clsRubroArt.FindNom"))
}

#include "masters/clsOrdModelos.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/OpcionesUsuario.h"
#include "masters/Maestros.h"

clsOrdModelos::clsOrdModelos() : clsLimitadoPorSeccion(Maestros::OrdModelos()) {}

void clsOrdModelos::FindNom(QWidget* Txt1, QWidget* Txt2, qint64 Marca, const QString& strBuscar) {
    try {
        BuscarDonde(QStringLiteral("marcaid = ?"), {Marca}, Txt1, Txt2, strBuscar);
    }
    ERP_RELANZAR(QStringLiteral("clsOrdModelos.FindNom"))
}

void clsOrdModelos::AntesDeGrabar() {
    // Un modelo nuevo sin sección toma la del usuario que lo carga (sin sección queda para todos).
    if (rs_.RecordCount() == 0 || rs_.Eof() || rs_.Bof() || rs_.EstadoFila() != Recordset::Estado::Nueva) return;
    const qint64 seccion = basFunciones::NumeroSeccionUsuario();
    if (seccion != 0 && rs_.Valor(QStringLiteral("seccionid")).isNull()) SetCampos(QStringLiteral("seccionid"), seccion);
}

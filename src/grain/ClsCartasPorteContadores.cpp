// ClsCartasPorte: los contadores de los documentos de granos. Un contador guarda el último número
// usado, no el próximo: grabar un documento nuevo deja su propio número (y, en los formularios de
// carta de porte, el punto, el arancel, el CEE y el vencimiento) en el contador de su clase, aunque
// sea menor que el que había. Están en los parámetros de la empresa o, con InstNumeracionPorPlanta,
// en la planta de la carta (o en su planta madre).
#include "grain/ClsCartasPorte.h"
#include "grain/basCartasPorte.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"

namespace {

qint64 EnteroCont(const QVariant& v) {
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()) ? 0 : v.toLongLong();
}

// Un cambio de los parámetros en su propia transacción, y la fila de parámetros vuelve a leerse.
void ParametrosCont(const QString& columnas, const basConexiones::Valores& valores, bool releer = true) {
    basConexiones::Transaccion t;
    basConexiones::Ejecutar(QStringLiteral("UPDATE Parametros SET ") + columnas, valores);
    t.Commit();
    if (releer) Sistema().AbrirRs();
}

} // namespace

void ClsCartasPorte::SubirContadores() {
    const auto valor = [&](const char* c) { return rs_.Valor(QLatin1String(c)); };
    const int tipo = int(EnteroCont(valor("TipoCartaPorte")));
    const QVariant nro = EnteroCont(valor("Nro"));
    const QVariant cee = valor("CEE").isNull() ? QVariant() : QVariant(valor("CEE").toString().trimmed());
    const basConexiones::Valores formulario{EnteroCont(valor("Prefijo")), nro, valor("ARANCEL"), cee, valor("Fvto")};
    const bool carta = tipo == basCartasPorte::CPEntradaPropia || tipo == basCartasPorte::CPSalida;
    const bool remitoX = tipo == basCartasPorte::RemitoXSalida || tipo == basCartasPorte::RemitoXEntrada;
    const bool remito = tipo == basCartasPorte::RemitoSalida || tipo == basCartasPorte::RemitoEntrada;
    const bool serie1 = Opcion(QStringLiteral("InstNumeracionSerie1"));
    const bool porPlanta = Opcion(QStringLiteral("InstNumeracionPorPlanta"));

    if (serie1) {
        if (carta)
            ParametrosCont(QStringLiteral("CartaPortePef1 = ?, CartaPorteNro1 = ?, CartaPorteArancel1 = ?, CartaPorteCAU1 = ?, "
                                          "CartaPorteFVto1 = ?"),
                           formulario);
        else if (remitoX) ParametrosCont(QStringLiteral("CartaPorteRemXNro1 = ?"), {nro});
        else if (remito) ParametrosCont(QStringLiteral("CartaPorteRemNro1 = ?"), {nro});
        else if (tipo == basCartasPorte::Pesada) ParametrosCont(QStringLiteral("CartaPortePesadaNro = ?"), {nro});
    }
    if (porPlanta) {
        // La planta de la carta o, si tiene, su planta madre: una fila, en una transacción.
        basConexiones::Transaccion t;
        Recordset planta = basConexiones::GetRsT(QStringLiteral("SELECT * FROM Plantas WHERE ClienteCampoId = ?"), {EnteroCont(valor("PlantaId"))});
        if (planta.RecordCount() > 0 && EnteroCont(planta.Valor(QStringLiteral("plantamadre"))) != 0)
            planta = basConexiones::GetRsT(QStringLiteral("SELECT * FROM Plantas WHERE PlantaId = ?"),
                                           {EnteroCont(planta.Valor(QStringLiteral("plantamadre")))});
        if (planta.RecordCount() > 0) {
            const auto poner = [&](const char* c, const QVariant& v) { planta.Fields(QLatin1String(c)).SetValue(v); };
            if (carta || tipo == basCartasPorte::CPProductorFueraDeLibros) {
                poner("CartaPortePef", formulario[0]);
                poner("CartaPorteNro", nro);
                poner("CartaPorteArancel", formulario[2]);
                poner("CartaPorteCAU", cee);
                poner("CartaPorteFVto", formulario[4]);
            } else if (remitoX) {
                poner("CartaPorteRemXNro", nro);
            } else if (remito) {
                poner("CartaPorteRemNro", nro);
            }
            if (planta.HayCambios()) planta.UpdateBatch();
        }
        t.Commit();
    }
    if (serie1 || porPlanta) return;
    if (carta)
        ParametrosCont(QStringLiteral("CartaPortePef = ?, CartaPorteNro = ?, CartaPorteArancel = ?, CartaPorteCAU = ?, CartaPorteFVto = ?"),
                       formulario);
    else if (remitoX) ParametrosCont(QStringLiteral("CartaPorteRemXNro = ?"), {nro});
    else if (remito) ParametrosCont(QStringLiteral("CartaPorteRemNro = ?"), {nro});
    else if (tipo == basCartasPorte::Pesada) ParametrosCont(QStringLiteral("CartaPorteTiquePesaje = ?"), {nro});
    else if (tipo == basCartasPorte::ConfirmacionViaje) ParametrosCont(QStringLiteral("CartaPorteConfViaje = ?"), {nro});
}

bool ClsCartasPorte::GrabarValeAcarreo(bool blnNoActualizaParametros) {
    try {
        basConexiones::Transaccion t;
        if (!blnNoActualizaParametros)
            basConexiones::Ejecutar(QStringLiteral("UPDATE Parametros SET ValeAcarreoNro = ?"), {EnteroCont(rs_.Valor(QStringLiteral("NroVale")))});
        t.Commit();
        Sistema().AbrirRs();
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GrabarValeAcarreo"))
}

bool ClsCartasPorte::GrabarTique() {
    try {
        ParametrosCont(QStringLiteral("TiqueBalanzaNro = ?"), {EnteroCont(rs_.Valor(QStringLiteral("NroTique")))}, false);
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GrabarTique"))
}

bool ClsCartasPorte::ControlNumero() {
    try {
        const int tipo = int(EnteroCont(rs_.Valor(QStringLiteral("TipoCartaPorte"))));
        if (tipo == basCartasPorte::RemitoXSalida) return false;
        if (tipo == basCartasPorte::RemitoXEntrada && Opcion(QStringLiteral("InstRemitoXEntradaNumeroLibre"))) return false;
        return basConexiones::GetRs(QStringLiteral("SELECT CartaPorteId FROM CartasPorte WHERE TipoCartaPorte = ? AND Nro = ? AND Prefijo = ?"),
                                    {tipo, EnteroCont(rs_.Valor(QStringLiteral("Nro"))), EnteroCont(rs_.Valor(QStringLiteral("Prefijo")))})
                   .RecordCount() > 0;
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.ControlNumero"))
}

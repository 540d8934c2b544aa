// ClsCartasPorte: los vales de acarreo que la tesorería paga a un transportista (la lista de la ficha
// de transportes y su impresión, reporte 110) y los camiones con su chofer.
#include "grain/ClsCartasPorte.h"
#include "grain/basCartasPorte.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "reports/clsReportServer.h"

using basConexiones::GetRs;

namespace {

const QString ValesCP = QStringLiteral(
    "SELECT CartasPorte.CartaPorteId AS cartaporteid, Clientes.Nombre AS Transportista, CartasPorte.Prefijo, CartasPorte.Nro, "
    "CartasPorte.FEmision, ClientesCamiones.ChasisDominio, CartasPorte.NroVale, ONCCAProvincias.Nombre AS Procedencia, "
    "CartasPorte.PesoNetoDescarga AS kilos, ONCCAEspecies.Nombre AS Cereal, CartasPorte.Tarifa AS tarifa, "
    "CartasPorte.ImporteVale, CartasPorte.CPAsociadaId AS FletePago FROM CartasPorte "
    "LEFT JOIN ClientesCamiones ON CartasPorte.ClienteCamionId = ClientesCamiones.ClienteCamionId "
    "LEFT JOIN Clientes ON CartasPorte.TransportistaId = Clientes.ClienteId "
    "LEFT JOIN ONCCAEspecies ON CartasPorte.ONCCAEspecieId = ONCCAEspecies.ONCCAEspecieId "
    "LEFT JOIN ClientesCampos proce ON CartasPorte.ProcedCampoId = proce.ClienteCampoId "
    "LEFT JOIN ONCCALocalidades pol ON proce.ONCCALocalidadId = pol.ONCCALocalidadId "
    "LEFT JOIN ONCCAProvincias ON pol.ONCCAProvinciaId = ONCCAProvincias.ONCCAProvinciaId "
    "WHERE CartasPorte.CartaPorteId <> 0");

QVariant DiaCP(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

} // namespace

Recordset ClsCartasPorte::LeerVales(const QDate& desde, const QDate& hasta, qint64 cliente, int cereal, qint64 chofer, int estado,
                                    bool provincia, bool paraImprimir) {
    // El período en días enteros: de la primera hora de `desde` a antes del día siguiente a `hasta`.
    QString sql = ValesCP + (provincia ? QStringLiteral(" AND CartasPorte.FPagoVale >= ? AND CartasPorte.FPagoVale < ?")
                                       : QStringLiteral(" AND CartasPorte.FEmision >= ? AND CartasPorte.FEmision < ?"));
    basConexiones::Valores valores{DiaCP(desde), DiaCP(hasta.addDays(1))};
    if (cliente != 0) {
        sql += QStringLiteral(" AND CartasPorte.TransportistaId = ?");
        valores << cliente;
    }
    if (cereal != 0) {
        sql += QStringLiteral(" AND CartasPorte.ONCCAEspecieId = ?");
        valores << cereal;
    }
    if (chofer != 0) {
        sql += QStringLiteral(" AND CartasPorte.ClienteCamionId = ?");
        valores << chofer;
    }
    if (estado == ValesPendientes) sql += QStringLiteral(" AND COALESCE(CartasPorte.CPAsociadaId, 0) = 0");
    else if (estado == ValesCancelados) sql += QStringLiteral(" AND COALESCE(CartasPorte.CPAsociadaId, 0) = 1");
    sql += paraImprimir && provincia ? QStringLiteral(" ORDER BY Clientes.Nombre, ONCCAEspecies.Nombre, ONCCAProvincias.Nombre, "
                                                      "CartasPorte.Prefijo, CartasPorte.Nro, CartasPorte.CartaPorteId")
                                     : QStringLiteral(" ORDER BY CartasPorte.Prefijo, CartasPorte.Nro, CartasPorte.CartaPorteId");
    strSqlVales_ = sql;
    return basCartasPorte::ConColumnasArmadas(
        GetRs(sql, valores), {QStringLiteral("Prefijo"), QStringLiteral("Nro")},
        {{QStringLiteral("Nro"), Ado::adVarWChar, [](const Recordset& r) {
              return QVariant(basCartasPorte::NumeroTexto(r.Valor(QStringLiteral("Prefijo")), r.Valor(QStringLiteral("Nro"))));
          }}});
}

Recordset ClsCartasPorte::GetValesPendientes(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCliente, int intCereal,
                                             qint64 lngchofer, int intEstado, bool provincia) {
    try {
        return LeerVales(dteDesde, dtehasta, lngCliente, intCereal, lngchofer, intEstado, provincia, false);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetValesPendientes"))
}

bool ClsCartasPorte::GetValesPendientesImp(const QDate& dteDesde, const QDate& dtehasta, qint64 lngCliente, int intCereal,
                                           qint64 lngchofer, int intEstado, bool provincia) {
    try {
        Recordset vales = LeerVales(dteDesde, dtehasta, lngCliente, intCereal, lngchofer, intEstado, provincia, true);
        if (vales.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Informacion);
            return false;
        }
        // Los argumentos van también como columnas, para el encabezado del reporte.
        const QVariant textoDesde = Formato::Fecha(dteDesde), textoHasta = Formato::Fecha(dtehasta);
        const auto constante = [](const QString& nombre, int tipo, const QVariant& v) {
            return basCartasPorte::ColumnaArmada{nombre, tipo, [v](const Recordset&) { return v; }};
        };
        Recordset filas = basCartasPorte::ConColumnasArmadas(
            vales, {},
            {constante(QStringLiteral("detdesde"), Ado::adVarWChar, textoDesde),
             constante(QStringLiteral("dtehasta"), Ado::adVarWChar, textoHasta),
             constante(QStringLiteral("INTCEREAL"), Ado::adInteger, intCereal),
             constante(QStringLiteral("LNGCLIENTE"), Ado::adInteger, lngCliente),
             constante(QStringLiteral("lngchofer"), Ado::adInteger, lngchofer),
             constante(QStringLiteral("intEstado"), Ado::adInteger, intEstado),
             constante(QStringLiteral("PROVINCIA"), Ado::adInteger, provincia ? 1 : 0)});
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("FLDDESDE"), textoDesde);
        srv.AgregarDatosReporte(QStringLiteral("FLDFIN"), textoHasta);
        return srv.ShowReportRS(110, filas, true);
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.GetValesPendientesImp"))
}

Recordset ClsCartasPorte::Getchoferes(qint64 lngClienteid) {
    try {
        return GetRs(QStringLiteral("SELECT ClienteCamionId, ChoferNombre FROM ClientesCamiones WHERE ClienteId = ? ORDER BY ClienteCamionId"),
                     {lngClienteid});
    }
    ERP_RELANZAR(QStringLiteral("clsCartasPorte.Getchoferes"))
}

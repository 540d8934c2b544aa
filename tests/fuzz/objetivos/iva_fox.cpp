// Las filas de IVA del sistema anterior: una tabla .dbf de FoxPro leída con TablaDbf y pasada a un
// Recordset con sus columnas (texto, números como texto, fechas), como la recibe
// clsIVA::ImportarMovimientosFOX, que revisa cada fila entera (la cuenta por su código, el tipo de
// comprobante por su código de IVA, la parte por su número de cuenta corriente) antes de grabarlas
// juntas. La empresa tiene la cuenta "01010401" y el tipo de IVA "1". Una fila que no se lee es un
// ErrorErp con su mensaje y no graba ninguna; una tabla que se importa graba una fila de IVA por
// registro. Cada entrada empieza sin filas de IVA.
#include "Objetivo.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "platform/TablaDbf.h"
#include "vat/clsIVA.h"

namespace {

void PrepararIvaFox() {
    static const bool hecho = [] {
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO PlanCuentas (Codigo, Nombre, Tip_Cta) VALUES ('01010401', 'CAJA', '04')"));
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO TiposComprobantes (TipoComprobanteId, Nombre, Codigoiva) VALUES (9001, 'FACTURA', '1')"));
        return true;
    }();
    (void)hecho;
}

qint64 FilasIva() { return basConexiones::GetRs(QStringLiteral("SELECT COUNT(*) FROM IVA")).Valor(0).toLongLong(); }

} // namespace

ERP_OBJETIVO(iva_fox) {
    Fuzz::PrepararEmpresa();
    PrepararIvaFox();
    basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM IVA"));
    Recordset rs = Recordset::Nuevo();
    try {
        const TablaDbf t = TablaDbf::Abrir(Fuzz::Archivo(datos, largo, QStringLiteral("dbf")));
        for (const TablaDbf::Campo& c : t.Campos()) {
            InfoCampo i;
            i.Name = c.nombre;
            i.Type = c.tipo == 'D' ? Ado::adDBTimeStamp : Ado::adVarWChar;
            rs.AgregarCampo(i);
        }
        for (qint64 r = 0; r < std::min<qint64>(t.Registros(), 500); ++r) {
            rs.AddNew();
            for (int k = 0; k < t.Campos().size(); ++k) {
                const QVariant x = t.Valor(r, k);
                rs.Fields(k).SetValue(x.isNull() || x.typeId() == QMetaType::QDate ? x : QVariant(x.toString()));
            }
        }
    } catch (const ErrorDbf&) {
        return 0;
    } catch (const ErrorErp&) {
        return 0;
    }
    const qint64 registros = rs.RecordCount();
    try {
        clsIVA().ImportarMovimientosFOX(rs);
    } catch (const ErrorErp& e) {
        if (e.Description.isEmpty()) Fuzz::Falla("iva_fox", QStringLiteral("un rechazo sin mensaje"));
        if (FilasIva() != 0) Fuzz::Falla("iva_fox", QStringLiteral("una tabla rechazada grabó filas: ") + e.Description);
        return 0;
    }
    if (FilasIva() != registros) Fuzz::Falla("iva_fox", QStringLiteral("%1 registros grabaron %2 filas").arg(registros).arg(FilasIva()));
    return 0;
}

// La venta del día del mostrador de la empresa de demostración. El año de la demostración es fijo
// (2026 hasta el 14 de diciembre), pero la impresora fiscal solo imprime el comprobante del día: el
// archivo fiscal (ARCHIVO_FISCAL de la caja de comandos) busca la venta con la fecha de hoy. Al
// ingresar a una base de demostración, si el mostrador (punto de venta 7) no tiene comprobante de
// hoy, se emite el del día: la copia de su venta de contado FC B 0007-00000001 (encabezado, renglones y
// totales) con el número siguiente de la factura B del punto de venta y la fecha de hoy.
#include "invoicing/VentasMostradorDemostracion.h"
#include "core/base/Entorno.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/principal/basDemostracion.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"

namespace VentasMostradorDemostracion {

namespace {
constexpr int PuntoDeVenta = 7;
constexpr int Modelo = 1;   // FC B 0007-00000001
}

int EmitirVentaDelDia() {
    using basConexiones::Ejecutar;
    using basConexiones::GetRsT;
    const QDate hoy = Entorno::Ahora().date();
    const QDateTime dia(hoy, QTime(0, 0));
    basConexiones::Transaccion t;
    if (!GetRsT(QStringLiteral("SELECT 1 FROM CabFac WHERE sucurs_c = ? AND fecemi_c >= ? AND fecemi_c < ?"),
                {PuntoDeVenta, dia, QDateTime(hoy.addDays(1), QTime(0, 0))})
             .Eof())
        return 0;
    const QString modelo = QStringLiteral(" WHERE %1 = 'FC' AND %2 = 'B' AND %3 = ? AND %4 = ?");
    if (GetRsT(QStringLiteral("SELECT 1 FROM DetFac") + modelo.arg(QStringLiteral("tipooo_d"), QStringLiteral("letraa_d"),
                                                                   QStringLiteral("sucurs_d"), QStringLiteral("numero_d")),
               {PuntoDeVenta, Modelo})
            .Eof())
        return 0;
    Recordset ultimo = GetRsT(QStringLiteral("SELECT MAX(numero_c) FROM CabFac WHERE tipooo_c = 'FC' AND letraa_c = 'B' AND sucurs_c = ?"),
                              {PuntoDeVenta});
    const int numero = (ultimo.Eof() ? 0 : ultimo.Valor(0).toInt()) + 1;
    Ejecutar(QStringLiteral("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, "
                            "estado_c, codemp_c, codven_c, seccio_c, tipcom_c, leyend_c, moneda_c, cotiza_c, asient_c, remfac_c, PlanillaId_C, "
                            "depositoid_c, usuarioid_c, FecHor_c, transporteid_c, camionid_c) "
                            "SELECT tipooo_c, letraa_c, sucurs_c, ?, ?, ?, codcli_c, formaa_c, movstk_c, estado_c, codemp_c, codven_c, "
                            "seccio_c, tipcom_c, leyend_c, moneda_c, cotiza_c, asient_c, remfac_c, PlanillaId_C, depositoid_c, usuarioid_c, ?, "
                            "transporteid_c, camionid_c FROM CabFac") +
                 modelo.arg(QStringLiteral("tipooo_c"), QStringLiteral("letraa_c"), QStringLiteral("sucurs_c"), QStringLiteral("numero_c")),
             {numero, dia, dia, Entorno::Ahora(), PuntoDeVenta, Modelo});
    Ejecutar(QStringLiteral("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, codlis_d, "
                            "codsub_d, cantid_d, presde_d, precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, "
                            "totall_d, codiva_d, codemp_d, codcli_d, estado_d, movstk_d, remfac_d) "
                            "SELECT tipooo_d, letraa_d, sucurs_d, ?, ?, subnum_d, codart_d, ArticuloId_d, codlis_d, codsub_d, cantid_d, presde_d, "
                            "precde_d, pordes_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, impint_d, totall_d, codiva_d, codemp_d, "
                            "codcli_d, estado_d, movstk_d, remfac_d FROM DetFac") +
                 modelo.arg(QStringLiteral("tipooo_d"), QStringLiteral("letraa_d"), QStringLiteral("sucurs_d"), QStringLiteral("numero_d")),
             {numero, dia, PuntoDeVenta, Modelo});
    Ejecutar(QStringLiteral("INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, "
                            "impint_t, totall_t, saldoo_t, codcli_t, dtorgo_t, estado_t, iva21_t, basImp21_t, total21_t, percep_t, perpje_t, "
                            "codemp_t, ivadif_t, PercepIIBBPje_t) "
                            "SELECT tipooo_t, letraa_t, sucurs_t, ?, ?, gravad_t, exento_t, ivains_t, ivanin_t, impint_t, totall_t, saldoo_t, "
                            "codcli_t, dtorgo_t, estado_t, iva21_t, basImp21_t, total21_t, percep_t, perpje_t, codemp_t, ivadif_t, "
                            "PercepIIBBPje_t FROM TotFac") +
                 modelo.arg(QStringLiteral("tipooo_t"), QStringLiteral("letraa_t"), QStringLiteral("sucurs_t"), QStringLiteral("numero_t")),
             {numero, dia, PuntoDeVenta, Modelo});
    t.Commit();
    return numero;
}

} // namespace VentasMostradorDemostracion

ERP_REGISTRAR {
    Registro::TareasIngreso().Registrar(QStringLiteral("VentasMostradorDemostracion.EmitirVentaDelDia"), [] {
        if (basDemostracion::EsBaseDemostracion(Sistema().strBase)) VentasMostradorDemostracion::EmitirVentaDelDia();
    });
}

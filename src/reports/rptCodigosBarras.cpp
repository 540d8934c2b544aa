#include "rptCodigosBarras.h"
#include "MotorReporte.h"
#include "rptReporte.h"
#include "core/sesion/Globales.h"
#include "core/base/Registro.h"

using namespace Reportes;

namespace {

/// Número de un valor: importes y enteros tal cual; de un texto, el número de su principio sin
/// las ","; Null o vacío = 0.
Importe CodBarrasNumero(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return Importe();
    if (v.typeId() == QMetaType::QString) return NumeroDeTexto(v.toString());
    return Importe::Desde(v);
}

/// Un número como texto simple, sin miles ni decimales fijos ("6", "150.5").
QString CodBarrasTextoNumero(Importe x) { return Formatear(QVariant::fromValue(x)); }

/// Columna de la fila actual (Null = vacío al formatear).
QVariant CodBarrasCampo(const rptReporte& r, const char* columna) {
    return r.DataSource.Valor(QLatin1String(columna));
}

void CodBarrasPoner(rptReporte& r, const char* control, const QString& texto) {
    rptReporte::SetTexto(r.Ctl(Detail, QLatin1String(control)), texto);
}

QString CodBarrasLeer(rptReporte& r, const char* control) {
    return rptReporte::Texto(r.Ctl(Detail, QLatin1String(control)));
}

/// Pone el texto en el primer control y copia lo que muestra en los demás (las partes del cupón).
void CodBarrasPonerPartes(rptReporte& r, std::initializer_list<const char*> controles, const QString& texto) {
    auto it = controles.begin();
    CodBarrasPoner(r, *it, texto);
    const QString mostrado = CodBarrasLeer(r, *it);
    for (++it; it != controles.end(); ++it) CodBarrasPoner(r, *it, mostrado);
}

bool CodBarrasConCuota(const rptReporte& r) { return CodBarrasNumero(CodBarrasCampo(r, "cuota")) > Importe(); }

/// Los 18 dígitos del cupón con cuota: tipo de comprobante, punto de venta, número y cuota.
QString CodBarrasDigitosCuota(const rptReporte& r) {
    return Formatear(CodBarrasCampo(r, "tipocomprobanteid"), QStringLiteral("000")) +
           Formatear(CodBarrasCampo(r, "prefijo"), QStringLiteral("0000")) +
           Formatear(CodBarrasCampo(r, "nro"), QStringLiteral("00000000")) +
           Formatear(CodBarrasCampo(r, "cuota"), QStringLiteral("000"));
}

/// "Cuota n de m": la cuota de la fila, o el número de cupón en las filas sin cuota.
QString CodBarrasLeyendaCuota(const rptReporte& r, bool conCuota) {
    const QString n = conCuota ? Formatear(CodBarrasCampo(r, "cuota")) : QString::number(r.NroCupon);
    return QStringLiteral("Cuota ") + n + QStringLiteral(" de ") +
           CodBarrasTextoNumero(CodBarrasNumero(Globales::CantidadCuotas));
}

/// Número de un cupón sin cuota: el número del comprobante y el número de cupón en dos cifras.
QString CodBarrasNumeroCupon(const rptReporte& r) {
    return Formatear(CodBarrasCampo(r, "numero_c")) + Formatear(int(r.NroCupon), QStringLiteral("######00"));
}

} // namespace

namespace rptCodigosBarras {

void PieAutorizacion(rptReporte& r, IndiceSeccion pie, const QString& sufijo) {
    const QString digitos = rptReporte::Texto(r.Ctl(GroupHeader1, QStringLiteral("BarcodeAux_") + sufijo));
    Control& barras = r.Ctl(pie, QStringLiteral("Barcode_") + sufijo);
    if (digitos.trimmed().isEmpty()) {
        barras.Visible = false;
        rptReporte::SetTexto(r.Ctl(pie, QStringLiteral("lblInfoCae_") + sufijo), QStringLiteral("Comprobante NO Autorizado"));
        r.Ctl(pie, QStringLiteral("Image3")).Visible = false;
    } else {
        barras.Visible = true;
        rptReporte::SetTexto(barras, digitos);   // tal cual: el dígito verificador ya viene en el texto
        rptReporte::SetTexto(r.Ctl(pie, QStringLiteral("lblInfoCae_") + sufijo), QStringLiteral("Comprobante Autorizado"));
        r.Ctl(pie, QStringLiteral("Image3")).Visible = true;
    }
}

void PieOrdenTrabajo(rptReporte& r) {
    r.DataSource.MoveFirst();
    rptReporte::SetTexto(r.Ctl(PageFooter, QStringLiteral("Barcode1")),
                         QStringLiteral("OT..") + Formatear(r.DataSource.Valor(QStringLiteral("codigo")), QStringLiteral("00000000")));
}

void imprimircbarra(rptReporte& r) {
    const bool conCuota = CodBarrasConCuota(r);
    // 1. Las tres partes del cupón llevan el mismo código.
    CodBarrasPonerPartes(r, {"Barcode1", "Barcode2", "Barcode3"}, CodBarrasDigitosCuota(r));
    // 2. El saldo del plan baja con el importe del cupón.
    const Importe saldo = CodBarrasNumero(Globales::SaldoCuotas) - CodBarrasNumero(CodBarrasCampo(r, "importe"));
    Globales::SaldoCuotas = QVariant::fromValue(saldo);
    CodBarrasPonerPartes(r, {"lblSaldo1", "lblSaldo2", "lblSaldo3"},
                         QStringLiteral("Saldo: $") + Formatear(QVariant::fromValue(saldo.Centavos()), QStringLiteral("######0.00")));
    // 3 y 4. Cuota y número.
    CodBarrasPonerPartes(r, {"lblCuota1", "lblCuota2", "lblCuota3"}, CodBarrasLeyendaCuota(r, conCuota));
    CodBarrasPonerPartes(r, {"lblNro1", "lblNro2"},
                         conCuota ? Formatear(CodBarrasCampo(r, "nro")) + QStringLiteral(" / ") + Formatear(CodBarrasCampo(r, "cuota"))
                                  : CodBarrasNumeroCupon(r));
}

void imprimircbarra21(rptReporte& r) {
    const bool conCuota = CodBarrasConCuota(r);
    CodBarrasPonerPartes(r, {"lblCuota1", "lblCuota2", "lblCuota3"}, CodBarrasLeyendaCuota(r, conCuota));
    CodBarrasPonerPartes(r, {"lblNro1", "lblNro2"},
                         conCuota ? Formatear(CodBarrasCampo(r, "nro")) + QStringLiteral("-") + Formatear(CodBarrasCampo(r, "cuota"))
                                  : CodBarrasNumeroCupon(r));
    // Sin cuota: 14 dígitos, el tipo en dos cifras y el número que muestra el cupón.
    CodBarrasPonerPartes(r, {"Barcode1", "Barcode2", "Barcode3"},
                         conCuota ? CodBarrasDigitosCuota(r)
                                  : Formatear(CodBarrasCampo(r, "tipocomprobanteid"), QStringLiteral("00")) +
                                        Formatear(CodBarrasCampo(r, "prefijo"), QStringLiteral("0000")) +
                                        Formatear(CodBarrasLeer(r, "lblNro1"), QStringLiteral("00000000")));
    // El saldo sale de los cupones ya impresos; el total del plan no cambia.
    const Importe saldo = CodBarrasNumero(Globales::SaldoCuotas) -
                          CodBarrasNumero(CodBarrasCampo(r, "importe")) * int64_t(r.NroCupon);
    CodBarrasPonerPartes(r, {"lblSaldo1", "lblSaldo2"}, QStringLiteral("Saldo: $") + CodBarrasTextoNumero(saldo));
    ++r.NroCupon;
}

void CARGARFOTO(rptReporte& r) {
    CodBarrasPoner(r, "BARCODE1", Formatear(CodBarrasCampo(r, "CODBARRA")));
    const QVariant foto = CodBarrasCampo(r, "FOTO");
    if (foto.isNull()) return;   // sin foto, la imagen sigue mostrando la anterior
    // Solo desde la carpeta BITMAPS del programa: un nombre que sale de ella falla como uno que falta.
    r.Ctl(Detail, QStringLiteral("IMAGE2")).Picture = rptReporte::ImagenDeCarpeta(QStringLiteral("BITMAPS"), foto.toString());
}

} // namespace rptCodigosBarras

ERP_REGISTRAR {
    using namespace rptCodigosBarras;
    const QString pie = QStringLiteral("PageFooter_Format");
    for (const char* clave : {"591", "461", "462"})
        rptReporte::RegistrarRutina(pie, QLatin1String(clave), [](rptReporte& r) { PieAutorizacion(r, PageFooter, QStringLiteral("591")); });
    // 966: los controles están en el pie de grupo, que se imprime antes que el pie de su página.
    const auto pie966 = [](rptReporte& r) { PieAutorizacion(r, GroupFooter1, QStringLiteral("966")); };
    rptReporte::RegistrarRutina(pie, QStringLiteral("966"), pie966);
    rptReporte::RegistrarRutina(QStringLiteral("GroupFooter1_Format"), QStringLiteral("966"), pie966);
    rptReporte::RegistrarRutina(pie, QStringLiteral("586"), PieOrdenTrabajo);
    rptReporte::RegistrarRutinaPublica(QStringLiteral("CARGARFOTO"), CARGARFOTO);
    rptReporte::RegistrarRutinaPublica(QStringLiteral("imprimircbarra"), imprimircbarra);
    rptReporte::RegistrarRutinaPublica(QStringLiteral("imprimircbarra21"), imprimircbarra21);
}

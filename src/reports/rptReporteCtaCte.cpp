#include "rptReporteCtaCte.h"
#include "ImgLst.h"
#include "MotorReporte.h"
#include "ProveedoresReporte.h"
#include "basReportes.h"
#include "rptReporte.h"
#include "core/sesion/Globales.h"
#include "core/base/Registro.h"

using namespace Reportes;

ERP_REGISTRAR {
    using namespace rptReporteCtaCte;
    for (const char* clave : {"150", "156", "194"}) {
        rptReporte::RegistrarRutina(QStringLiteral("GroupHeader1_Format"), QLatin1String(clave), GroupHeader1_Format);
        rptReporte::RegistrarRutina(QStringLiteral("Detail_Format"), QLatin1String(clave), sub150156);
        rptReporte::RegistrarRutina(QStringLiteral("GroupFooter1_Format"), QLatin1String(clave), GroupFooter1_Format);
    }
    for (const char* clave : {"170", "171", "172"})
        rptReporte::RegistrarRutina(QStringLiteral("PageFooter_Format"), QLatin1String(clave), PageFooter_Format);
    rptReporte::RegistrarRutinaPublica(QStringLiteral("sub150156"), sub150156);
}

namespace {

Importe ResCta_Importe(const rptReporte& r, const char* columna) { return r.ImporteCampo(QLatin1String(columna)); }

/// Número entero de un valor (Null = 0; los importes, redondeados).
qint64 ResCta_Entero(const QVariant& v) { return Importe::Desde(v).Redondear(0).Diezmilesimos() / Importe::Escala; }

/// ¿La columna vale 1? (Null = 0.)
bool ResCta_EsUno(const rptReporte& r, const char* columna) { return ResCta_Importe(r, columna) == Importe(1); }

/// Fecha de una columna de la fila actual; inválida si es Null.
QDate ResCta_Fecha(const rptReporte& r, const char* columna) {
    const QVariant v = r.DataSource.Valor(QLatin1String(columna));
    if (v.isNull() || !v.isValid()) return QDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    return v.toDate();
}

/// Verdad de una columna para una casilla: lógicos tal cual, números distintos de 0, textos
/// "true"/"verdadero" o un número distinto de 0.
bool ResCta_Verdadero(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
            t.compare(QLatin1String("verdadero"), Qt::CaseInsensitive) == 0)
            return true;
        return !NumeroDeTexto(t).EsCero();
    }
    return !Importe::Desde(v).EsCero();
}

/// Alto de un subreporte con `filas` renglones: sus secciones fijas más un detalle por renglón
/// (un diseño sin cortes de grupo intermedios, como los de totales).
int ResCta_AltoSubreporte(const Diseno& d, qint64 filas) {
    auto alto = [&d](IndiceSeccion s) { return d.Sec(s).Visible ? std::max(0, d.Sec(s).Height) : 0; };
    return alto(ReportHeader) + alto(GroupHeader1) + alto(GroupHeader2) + int(filas) * alto(Detail) +
           alto(GroupFooter2) + alto(GroupFooter1) + alto(ReportFooter);
}

} // namespace

namespace rptReporteCtaCte {

bool EnvioDesatendido() {
    return Globales::strLineaComandos == QLatin1String("RESUMEN_EMAIL") ||
           Globales::strLineaComandos == QLatin1String("RESUMEN_EMAIL_1");
}

void GroupHeader1_Format(rptReporte& r) {
    // Cabecera fija: el alto del diseño y sin saldo inicial (cada cuenta empieza en 0).
    if (basReportes::Opcion(QStringLiteral("OpcionResumenCabeceraFija"))) return;
    const bool corto = r.NumeroClave() == 156;
    Seccion& encabezado = r.Sections(GroupHeader1);
    const Recordset& datos = r.DataSource;
    if (datos.IsNothing() || datos.Eof()) {
        encabezado.Height = 1800;
    } else if ((!r.PieImpreso && r.NroCtaCteAnterior != 0) || r.EncabezadoRepetido()) {
        // La cuenta sigue en una hoja nueva (también cuando la hoja la abrió el pie de la cuenta: el
        // encabezado repetido ve la primera fila de la cuenta, nunca la de la siguiente).
        encabezado.Height = corto ? 900 : 1800;
    } else if (ResCta_Entero(datos.Valor(QStringLiteral("nroctacte"))) != r.NroCtaCteAnterior) {
        // Cuenta nueva: el saldo inicial abre el saldo y cuenta como vencido.
        const Importe inicial = ResCta_Importe(r, "SaldoIni");
        r.SaldoCorriente = inicial;
        r.SaldoVencido = inicial;
        rptReporte::SetTexto(r.Ctl(GroupHeader1, QStringLiteral("Field4")), rptReporte::TextoImporte(inicial));
        r.NroCtaCteAnterior = qint32(ResCta_Entero(datos.Valor(QStringLiteral("nroctacte"))));
        encabezado.Height = corto ? 1250 : 2115;
    } else {
        encabezado.Height = corto ? 900 : 1800;
    }
}

void sub150156(rptReporte& r) {
    // 1 y 2. El saldo corre con el comprobante.
    r.PieImpreso = false;
    const Importe movimiento = ResCta_Importe(r, "Debe") - ResCta_Importe(r, "Haber");
    r.SaldoCorriente += movimiento;
    rptReporte::SetTexto(r.Ctl(Detail, QStringLiteral("mosaldo")), rptReporte::TextoImporte(r.SaldoCorriente));

    // 3. Vencido o a vencer: vence el último día del resumen o después = a vencer; sin
    //    vencimiento = vencido.
    const QDate vencimiento = ResCta_Fecha(r, "fvto");
    const QDate hasta = ResCta_Fecha(r, "dtehasta");
    const bool aVencer = vencimiento.isValid() && hasta.isValid() && vencimiento >= hasta;
    if (aVencer) r.SaldoAVencer += movimiento;
    else r.SaldoVencido += movimiento;
    const bool parte = ResCta_EsUno(r, "cance");
    const int imagen = parte && ResCta_EsUno(r, "cancelado") ? 4 : parte ? 2 : aVencer ? 3 : 1;

    // 4. El envío desatendido de resúmenes no pone imágenes.
    if (!EnvioDesatendido()) r.Ctl(Detail, QStringLiteral("Img")).Picture = ImgLst::ListImages(imagen);

    // 5. Casillas ligadas a una columna: tildadas según la fila; Null las deja como están.
    for (Control& c : r.Sections(Detail).Controles) {
        if (c.Tipo != TipoControl::Casilla || c.DataField.isEmpty()) continue;
        const QVariant v = r.DataSource.Valor(c.DataField);
        if (!v.isNull() && v.isValid()) c.Value = ResCta_Verdadero(v) ? 1 : 0;
    }
}

void GroupFooter1_Format(rptReporte& r) {
    // 1 y 2. Los tres saldos de la cuenta y a cero para la próxima.
    rptReporte::SetTexto(r.Ctl(GroupFooter1, QStringLiteral("fldsaldov")), rptReporte::TextoImporte(r.SaldoCorriente));
    rptReporte::SetTexto(r.Ctl(GroupFooter1, QStringLiteral("FLDSALDOVENCIDO")), rptReporte::TextoImporte(r.SaldoVencido));
    rptReporte::SetTexto(r.Ctl(GroupFooter1, QStringLiteral("FLDSALDOAVENCER")), rptReporte::TextoImporte(r.SaldoAVencer));
    r.SaldoCorriente = Importe();
    r.SaldoVencido = Importe();
    r.SaldoAVencer = Importe();
    r.PieImpreso = true;

    // 3. El 194 no lleva totales por tipo de comprobante.
    if (r.NumeroClave() == 194) return;
    Recordset& datos = r.DataSource;
    datos.MovePrevious();   // la última fila de la cuenta que terminó
    const QVariant clienteId = datos.Valor(QStringLiteral("Clienteid"));
    const QVariant desde = datos.Valor(QStringLiteral("dtedesde"));
    const QVariant hasta = datos.Valor(QStringLiteral("dteHASTA"));
    const QVariant seccion = datos.Valor(QStringLiteral("Seccion"));

    // 4. Totales del período por tipo de comprobante.
    Recordset tipos = ProveedoresReporte::Pedir(
        ProveedoresReporte::ResumenTipoComprobante,
        {qint32(ResCta_Entero(clienteId)), desde, hasta, qint16(ResCta_Entero(seccion))});
    Control& sub = r.Ctl(GroupFooter1, QStringLiteral("SubReportTipos"));
    if (tipos.IsNothing() || tipos.RecordCount() == 0) {
        // Sin filas no se muestran los totales de la cuenta anterior.
        sub.Reporte.reset();
        return;
    }

    // 5. El subreporte "161" con esas filas, tan alto como sus renglones.
    tipos.SetFilter(QString());
    tipos.MoveFirst();
    sub.Reporte = rptReporte::NuevoSubreporte(QStringLiteral("161"), tipos);
    sub.Height = ResCta_AltoSubreporte(sub.Reporte->Layout(), tipos.RecordCount());
}

void PageFooter_Format(rptReporte& r) { r.Sections(PageFooter).Controles.clear(); }

} // namespace rptReporteCtaCte

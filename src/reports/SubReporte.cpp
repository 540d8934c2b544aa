/*
 * Builds the accounting-imputation subreport layout and runs the extra section logic for report
 * ids 302 and 707. In both, detail events accumulate figures row by row and the first group footer
 * turns them into printed results. Report 302 averages quality figures; report 707 computes
 * percentages, kilos per hour, yield and a chart, taking reference values from the tags of header
 * controls. The running totals live in the object between events, so a footer is only right after
 * its details have run.
 */
#include "SubReporte.h"
#include "MotorReporte.h"
#include "core/base/ErrorErp.h"

using namespace Reportes;

namespace {

const QString kSubRepFormatoImporte = QStringLiteral("##,###,##0.00");

Control SubRep_Etiqueta(const QString& nombre, int x, int y, int ancho, const QString& texto,
                        Alineacion al = Alineacion::Izquierda) {
    Control c;
    c.Tipo = TipoControl::Etiqueta;
    c.Nombre = nombre;
    c.Left = x;
    c.Top = y;
    c.Width = ancho;
    c.Height = 220;
    c.Caption = texto;
    c.Negrita = true;
    c.Alinear = al;
    return c;
}

// Giving a format also right-aligns the field, which suits the amount columns; text columns pass
// none and keep the default alignment.
Control SubRep_Campo(const QString& nombre, const QString& campo, int x, int ancho, const QString& formato = QString()) {
    Control c;
    c.Tipo = TipoControl::Campo;
    c.Nombre = nombre;
    c.DataField = campo;
    c.Left = x;
    c.Top = 0;
    c.Width = ancho;
    c.Height = 200;
    c.Formato = formato;
    c.Tamano = 7;
    if (!formato.isEmpty()) c.Alinear = Alineacion::Derecha;
    return c;
}

/// 100 por la cifra de calidad de la fila (Null = 0), sin perder los decimales de una fracción.
Importe SubRep_PorCien(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return Importe();
    if (v.metaType() == QMetaType::fromType<Importe>()) return v.value<Importe>() * int64_t(100);
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? Importe::DesdeDouble(d * 100.0) : Importe::Desde(v) * int64_t(100);
}

/// Promedio de calidad en su campo. Con total distinto de 0 el total y la cantidad vuelven a 0 para
/// el grupo siguiente; un total 0 muestra 0 y la cantidad sigue como estaba.
void SubRep_Promedio(Control& c, SubReporte::PromedioCalidad& p, int64_t divisor, const QString& formato) {
    // The value must be written before the reset below, because p refers to the report's own
    // accumulator.
    rptReporte::SetTexto(c, Reportes::Formatear(QVariant::fromValue(p.Valor(divisor)), formato));
    if (!p.total.EsCero() && p.cantidad != 0) p = SubReporte::PromedioCalidad();
}

/// Porcentaje de `parte` sobre `total`; un total 0 da 0.
Importe SubRep_Porcentaje(const Importe& parte, const Importe& total) {
    // Multiplying before dividing keeps the decimals of the ratio: 250 over 1000 is 25000 / 1000 =
    // 25.
    return total.EsCero() ? Importe() : (parte * int64_t(100)) / total;
}

} // namespace

void SubReporte::PromedioCalidad::Sumar(const Importe& cifra) {
    // A zero counts as no measurement, so it doesn't pull the average down: 10, 0 and 20 give 30
    // over 2 = 15, not 10.
    if (cifra.EsCero()) return;
    total += cifra;
    ++cantidad;
}

// The divisor undoes a scale applied when adding. Fractions 0.12 and 0.14 enter as 12 and 14, and
// with divisor 100 the result is 26 / (100 * 2) = 0.13. With no figures added it returns 0 instead
// of dividing by zero.
Importe SubReporte::PromedioCalidad::Valor(int64_t divisor) const {
    if (total.EsCero() || cantidad == 0) return Importe();
    return total / (Importe(static_cast<long long>(divisor)) * cantidad);
}

// The imputation layout is only the starting one. The events of 302 and 707 look up controls it
// doesn't have, such as fldProt or fldpje, so those reports need their own layout set before they
// run.
SubReporte::SubReporte() {
    SetLayout(DisenoImputaciones());
    MarcarSubreporte();
}

// Detail fields repeat the left and width of their heading labels (0, 4100, 7200 and 8900), so
// moving a column means changing both. The heading opens again whenever "tipo" changes, and the
// footer holds no controls, just 60 twips of space.
Diseno SubReporte::DisenoImputaciones() {
    Diseno d;
    d.Nombre = QStringLiteral("Imputación Contable");
    d.MargenIzq = d.MargenSup = 0;
    auto& gh = d.Sec(GroupHeader1);
    gh.GroupBy = QStringLiteral("tipo");
    gh.Height = 520;
    gh.Controles.push_back(SubRep_Etiqueta(QStringLiteral("lblImputacion"), 0, 0, 4000, QStringLiteral("Imputación Contable")));
    gh.Controles.push_back(SubRep_Etiqueta(QStringLiteral("lblCuenta"), 0, 260, 4000, QStringLiteral("Cuenta")));
    gh.Controles.push_back(SubRep_Etiqueta(QStringLiteral("lblCodigo"), 4100, 260, 3000, QStringLiteral("Código Financiero")));
    gh.Controles.push_back(SubRep_Etiqueta(QStringLiteral("lblDebe"), 7200, 260, 1600, QStringLiteral("Debe"), Alineacion::Derecha));
    gh.Controles.push_back(SubRep_Etiqueta(QStringLiteral("lblHaber"), 8900, 260, 1600, QStringLiteral("Haber"), Alineacion::Derecha));
    auto& det = d.Sec(Detail);
    det.Height = 210;
    det.Controles.push_back(SubRep_Campo(QStringLiteral("fldCuenta"), QStringLiteral("Cuenta"), 0, 4000));
    det.Controles.push_back(SubRep_Campo(QStringLiteral("fldCodigo"), QStringLiteral("Codigo"), 4100, 3000));
    det.Controles.push_back(SubRep_Campo(QStringLiteral("flddebe"), QStringLiteral("debe"), 7200, 1600, QStringLiteral("#,##0.00")));
    det.Controles.push_back(SubRep_Campo(QStringLiteral("fldHaber"), QStringLiteral("Haber"), 8900, 1600, QStringLiteral("#,##0.00")));
    d.Sec(GroupFooter1).Height = 60;
    return d;
}

// The base formatting runs first for every id, and its errors rise without the section name added
// below.
void SubReporte::Formatear(IndiceSeccion s) {
    rptReporte::Formatear(s);
    const int id = Identificacion();
    if (id != 302 && id != 707) return;
    const QString evento = NombreSeccion(s) + QStringLiteral("_Format");
    try {
        if (s == Detail) Detail_Format();
        else if (s == GroupFooter1) GroupFooter1_Format();
    }
    ERP_RELANZAR(QStringLiteral("SubReporte.") + evento)
}

// Searches from the report header inward and the first control with that name wins, so a repeated
// name in a later header is ignored. An empty tag counts as 0, which makes percentages over it 0.
Importe SubReporte::TagEncabezado(const QString& nombre) {
    for (IndiceSeccion s : {ReportHeader, PageHeader, GroupHeader1, GroupHeader2})
        if (const Control* c = Sections(s).Buscar(nombre)) return NumeroDeTexto(c->Tag);
    return NumeroDeTexto(Ctl(GroupHeader1, nombre).Tag);   // lanza: el diseño no tiene la etiqueta
}

void SubReporte::Detail_Format() {
    if (Identificacion() == 302) {
        // Fractions are scaled by 100 here and in Crios, matching the divisor 100 in the footer;
        // RTB and RCS enter as they are and use divisor 1.
        proteina_.Sumar(SubRep_PorCien(DataSource.Valor(QStringLiteral("Prot"))));
        rtb_.Sumar(Importe::Desde(DataSource.Valor(QStringLiteral("RTB"))));
        rcs_.Sumar(Importe::Desde(DataSource.Valor(QStringLiteral("RCS"))));
        crios_.Sumar(SubRep_PorCien(DataSource.Valor(QStringLiteral("Crios"))));
        return;
    }
    // 707: porcentaje sobre el ingreso total y kilos por hora. Una fila sin la cifra no muestra
    // la de la fila anterior.
    Control& pje = Ctl(Detail, QStringLiteral("fldpje"));
    Control& kghs = Ctl(Detail, QStringLiteral("fldkghs"));
    SetTexto(pje, QString());
    SetTexto(kghs, QString());
    const QVariant entradas = DataSource.Valor(QStringLiteral("entradas"));
    if (entradas.isNull()) return;
    const Importe kilos = Importe::Desde(entradas);
    SetTexto(pje, Reportes::Formatear(QVariant::fromValue(SubRep_Porcentaje(kilos, TagEncabezado(QStringLiteral("Label1")))),
                            kSubRepFormatoImporte));
    const Importe horas = Importe::Desde(DataSource.Valor(QStringLiteral("Horas")));
    // Without hours the percentage already written stays, kilos per hour remains blank, and the
    // row adds nothing to the footer total.
    if (horas.EsCero()) return;
    const Importe porHora = kilos / horas;
    SetTexto(kghs, Reportes::Formatear(QVariant::fromValue(porHora), kSubRepFormatoImporte));
    // Adds the row's kilos-per-hour rate, not its hours, and only for ids of 7 and up.
    if (DataSource.Valor(QStringLiteral("OnccaEspecieId")).toInt() > 6) totalHoras_ += porHora;
}

void SubReporte::GroupFooter1_Format() {
    if (Identificacion() == 302) {
        SubRep_Promedio(Ctl(GroupFooter1, QStringLiteral("fldProt")), proteina_, 100, QStringLiteral("##0.00%"));
        SubRep_Promedio(Ctl(GroupFooter1, QStringLiteral("fldRTB")), rtb_, 1, QStringLiteral("###,###,##0"));
        SubRep_Promedio(Ctl(GroupFooter1, QStringLiteral("fldrts")), rcs_, 1, QStringLiteral("###,###,##0"));
        SubRep_Promedio(Ctl(GroupFooter1, QStringLiteral("fldcrios")), crios_, 100, QStringLiteral("##0.00%"));
        return;
    }
    // 707: rendimiento (entrada sobre salida), diferencia con el de referencia, kilos por hora y gráfico.
    const Importe entrada = ImporteDeControl(Ctl(GroupFooter1, QStringLiteral("fldEntrada")));
    const Importe salida = ImporteDeControl(Ctl(GroupFooter1, QStringLiteral("fldSalida")));
    Control& rcgl = Ctl(GroupFooter1, QStringLiteral("fldrcgl"));
    SetTexto(rcgl, Reportes::Formatear(QVariant::fromValue(SubRep_Porcentaje(entrada, salida)), QStringLiteral("##0.00")));
    Control& dif = Ctl(GroupFooter1, QStringLiteral("flddif"));
    // Reads fldrcgl back from its text, so it must follow the line that writes it. The difference
    // therefore starts from the two-decimal yield on paper: 900 over 1200 shows 75.00, and against
    // a reference of 72 gives 3.
    SetTexto(dif, Reportes::Formatear(QVariant::fromValue(ImporteDeControl(rcgl) - TagEncabezado(QStringLiteral("label2"))), dif.Formato));
    SetTexto(Ctl(GroupFooter1, QStringLiteral("fldtothora")), Reportes::Formatear(QVariant::fromValue(totalHoras_), kSubRepFormatoImporte));

    Control& graf = Ctl(GroupFooter1, QStringLiteral("graf"));
    graf.TipoGrafico = 1;
    graf.ColumnaGrafico = QStringLiteral("%");   // una sola columna, la del porcentaje, con su leyenda
    graf.LeyendaGrafico = true;
    // Points from an earlier pass through this footer would otherwise stay in the chart and be
    // drawn again.
    graf.Grafico.clear();
    const Importe ingresoTotal = TagEncabezado(QStringLiteral("Label1"));
    if (DataSource.RecordCount() == 0) return;
    // Walks the whole recordset, not just the closing group, and leaves the cursor at EOF, so
    // anything needing the current row must be read earlier. Rows with null "entradas" get no
    // point, while a zero does.
    for (DataSource.MoveFirst(); !DataSource.Eof(); DataSource.MoveNext()) {
        const QVariant e = DataSource.Valor(QStringLiteral("entradas"));
        if (e.isNull()) continue;
        graf.Grafico.push_back({DataSource.Valor(QStringLiteral("tipo")).toString(),
                                SubRep_Porcentaje(Importe::Desde(e), ingresoTotal).Centavos()});
    }
}

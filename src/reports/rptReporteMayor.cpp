#include "rptReporteMayor.h"
#include "MotorReporte.h"
#include "basReportes.h"
#include "rptReporte.h"
#include "core/base/Registro.h"
#include "core/datos/basFunciones.h"

using namespace Reportes;

ERP_REGISTRAR {
    using namespace rptReporteMayor;
    for (const char* clave : {"61", "67", "68"}) {
        rptReporte::RegistrarRutina(QStringLiteral("GroupHeader1_Format"), QLatin1String(clave), GroupHeader1_Format);
        rptReporte::RegistrarRutina(QStringLiteral("Detail_Format"), QLatin1String(clave), Detail_Format);
    }
    rptReporte::RegistrarRutina(QStringLiteral("GroupFooter1_Format"), QStringLiteral("61"), GroupFooter1_Format);
    rptReporte::RegistrarRutina(QStringLiteral("PageHeader_Format"), QStringLiteral("62"), EncabezadoBalance);
    rptReporte::RegistrarRutina(QStringLiteral("Detail_Format"), QStringLiteral("62"), DetalleBalance);
    rptReporte::RegistrarRutina(QStringLiteral("Detail_Format"), QStringLiteral("1060"), getBalancePresupuesto);
    rptReporte::RegistrarRutinaPublica(QStringLiteral("SUB7584"), SUB7584);
    rptReporte::RegistrarRutinaPublica(QStringLiteral("calcula593"), calcula593);
    rptReporte::RegistrarRutinaPublica(QStringLiteral("getBalancePresupuesto"), getBalancePresupuesto);
}

namespace {

Importe Mayor_Importe(const rptReporte& r, const char* columna) { return r.ImporteCampo(QLatin1String(columna)); }

/// Número entero que muestra un control de opción (`Alta`, `ALTA`): el de su texto, vacío = 0.
qint64 Mayor_Opcion(rptReporte& r, const char* control) {
    return NumeroDeTexto(rptReporte::Texto(r.Ctl(GroupHeader1, QLatin1String(control)))).Redondear(0).Diezmilesimos() /
           Importe::Escala;
}

QString Mayor_Cuenta(const Recordset& datos) {
    return basFunciones::ValorNoNulo(datos.Valor(QStringLiteral("cuenta"))).toString();
}

/// ¿La fila viene de la segunda base del mayor unificado? (Su concepto empieza con "*".)
bool Mayor_SegundaBase(const Recordset& datos) {
    return basFunciones::ValorNoNulo(datos.Valor(QStringLiteral("concepto"))).toString().startsWith(QLatin1Char('*'));
}

/// Saldo inicial de la cuenta en el mayor unificado: el de la fila más el de la primera fila
/// siguiente de la otra base dentro de la misma cuenta (una cuenta que está en una sola base no
/// toma nada de la siguiente). Los datos vuelven a la fila de partida.
Importe Mayor_InicialUnificado(rptReporte& r) {
    Recordset& datos = r.DataSource;
    const QString cuenta = Mayor_Cuenta(datos);
    const bool segunda = Mayor_SegundaBase(datos);
    Importe inicial = Mayor_Importe(r, "Saldo");
    const qint64 partida = datos.AbsolutePosition();
    for (datos.MoveNext(); !datos.Eof() && Mayor_Cuenta(datos) == cuenta; datos.MoveNext())
        if (Mayor_SegundaBase(datos) != segunda) {
            inicial += Mayor_Importe(r, "Saldo");
            break;
        }
    datos.SetAbsolutePosition(partida);
    return inicial;
}

/// ¿"ALTA" del balance deja afuera el acumulado? (2 y 3.)
bool Mayor_SinAcumulado(rptReporte& r) {
    const qint64 alta = Mayor_Opcion(r, "ALTA");
    return alta == 2 || alta == 3;
}

/// Las columnas del acumulado del balance.
bool Mayor_ColumnaAcumulada(const QString& columna) {
    for (const char* c : {"SaldoAcum", "SaldoAcumD", "SaldoAcumH"})
        if (columna.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) return true;
    return false;
}

/// Pone el tope de un control (una línea se mueve entera).
void Mayor_Tope(Control& c, int tope) {
    if (c.Tipo == TipoControl::Linea) c.Y2 += tope - c.Top;
    c.Top = tope;
}

} // namespace

namespace rptReporteMayor {

void GroupHeader1_Format(rptReporte& r) {
    Recordset& datos = r.DataSource;
    if (datos.IsNothing() || datos.Eof()) return;
    Seccion& encabezado = r.Sections(GroupHeader1);
    // Un encabezado que se repite en una hoja nueva es el de la cuenta que sigue abierta (el motor
    // le da su primera fila, también en la hoja que abrió su pie): corto, y el saldo de la cuenta
    // no se toca. En el mayor de las dos bases muestra el saldo anterior de las dos, como arriba.
    if (r.EncabezadoRepetido()) {
        encabezado.Height = 435;
        if (Mayor_Opcion(r, "Alta") == 99)
            rptReporte::SetTexto(r.Ctl(GroupHeader1, QStringLiteral("Field150")), rptReporte::TextoImporte(r.SaldoGrupo));
        return;
    }
    const QString cuenta = Mayor_Cuenta(datos);
    if (cuenta != r.CuentaAnterior || r.PageNumber() == 1) {
        if (Mayor_Opcion(r, "Alta") == 99) {
            const Importe inicial = Mayor_InicialUnificado(r);
            r.SaldoCorriente = inicial;
            r.SaldoGrupo = inicial;
            rptReporte::SetTexto(r.Ctl(GroupHeader1, QStringLiteral("Field150")), rptReporte::TextoImporte(inicial));
        } else {
            r.SaldoCorriente = Mayor_Importe(r, "Saldo");
        }
        encabezado.Height = 750;
        r.CuentaAnterior = cuenta;
    } else {
        encabezado.Height = 435;
    }
}

void Detail_Format(rptReporte& r) {
    r.SaldoCorriente += Mayor_Importe(r, "debe") - Mayor_Importe(r, "haber");
    rptReporte::SetTexto(r.Ctl(Detail, QStringLiteral("fldsaldo")), rptReporte::TextoImporte(r.SaldoCorriente));
}

void GroupFooter1_Format(rptReporte& r) {
    Recordset& datos = r.DataSource;
    datos.MovePrevious();   // la última fila de la cuenta
    const Importe debe = rptReporte::ImporteDeControl(r.Ctl(GroupFooter1, QStringLiteral("field147")));
    const Importe haber = rptReporte::ImporteDeControl(r.Ctl(GroupFooter1, QStringLiteral("field148")));
    const Importe inicial = Mayor_Opcion(r, "Alta") == 99 ? r.SaldoGrupo : Mayor_Importe(r, "saldo");
    rptReporte::SetTexto(r.Ctl(GroupFooter1, QStringLiteral("FLDSALDOFINAL")), rptReporte::TextoImporte(inicial + debe - haber));
    datos.MoveNext();
}

void EncabezadoBalance(rptReporte& r) {
    const bool sinAcumulado = Mayor_SinAcumulado(r);
    const bool conDatos = !r.DataSource.IsNothing();
    for (Control& c : r.Sections(PageHeader).Controles) {
        if (c.Tag.isEmpty()) continue;
        c.Visible = conDatos && r.DataSource.Indice(c.Tag) >= 0 && !(sinAcumulado && Mayor_ColumnaAcumulada(c.Tag));
    }
}

void DetalleBalance(rptReporte& r) {
    Seccion& detalle = r.Sections(Detail);
    const qint64 alta = Mayor_Opcion(r, "ALTA");
    if (alta == 1 || alta == 3) {
        // Se leen todos los importes (una columna que falta detiene la corrida); Null no es 0.
        QStringList columnas = {QStringLiteral("debe"), QStringLiteral("haber"), QStringLiteral("SALDO")};
        if (!(basReportes::Opcion(QStringLiteral("OpcionBalanceSinSaldoAcum")) && r.DataSource.FieldCount() == 9))
            columnas << QStringLiteral("SALDOACUM");
        bool ceros = true;
        for (const QString& c : columnas) {
            const QVariant v = r.DataSource.Valor(c);
            if (v.isNull() || !v.isValid() || !Importe::Desde(v).EsCero()) ceros = false;
        }
        if (ceros) {
            detalle.Height = 0;
            return;
        }
    }
    // Forma: las cuentas de título (Tip_Cta 0) más altas y con sus textos más abajo.
    const bool titulo = Mayor_Importe(r, "Tip_Cta").Redondear(0).EsCero();
    detalle.Height = titulo ? 420 : 220;
    const bool sinAcumulado = alta == 2 || alta == 3;
    for (Control& c : detalle.Controles) {
        Mayor_Tope(c, titulo ? 100 : 0);
        if (sinAcumulado && Mayor_ColumnaAcumulada(c.DataField)) c.Visible = false;
    }
}

void getBalancePresupuesto(rptReporte& r) {
    const Importe presupuesto = Mayor_Importe(r, "Presupuesto");
    const Importe acumulado = Mayor_Importe(r, "SaldoAcum");
    rptReporte::SetTexto(r.Ctl(Detail, QStringLiteral("fldEjecutado")), rptReporte::TextoImporte(presupuesto - acumulado));
    const Importe porcentaje =
        acumulado.EsCero() || presupuesto.EsCero() ? Importe() : ((acumulado * int64_t(100)) / presupuesto).Abs();
    rptReporte::SetTexto(r.Ctl(Detail, QStringLiteral("flpPjeEjecutado")), rptReporte::TextoImporte(porcentaje));
}

void SUB7584(rptReporte& r) {
    // Las cuentas que agrupan terminan en "00000".
    const bool agrupa = Mayor_Cuenta(r.DataSource).trimmed().right(5) == QLatin1String("00000");
    for (const char* n : {"field141", "field146", "field153", "field158", "field159", "field160", "field161"}) {
        Control& c = r.Ctl(Detail, QLatin1String(n));
        c.Negrita = agrupa;
        c.Tamano = agrupa ? 8 : 7;
    }
}

void calcula593(rptReporte& r) {
    const Importe pedidos = Mayor_Importe(r, "pedidos");
    const Importe facturados = Mayor_Importe(r, "facturados");
    // La diferencia va sin formato ("10", "2.5").
    rptReporte::SetTexto(r.Ctl(Detail, QStringLiteral("fldDife")), Reportes::Formatear(QVariant::fromValue(pedidos - facturados)));
    rptReporte::SetTexto(r.Ctl(Detail, QStringLiteral("FldPje")),
                         pedidos.EsCero() ? QStringLiteral("0")
                                          : rptReporte::TextoImporte(Importe::Proporcion(facturados, Importe(100), pedidos, 2)));
}

} // namespace rptReporteMayor

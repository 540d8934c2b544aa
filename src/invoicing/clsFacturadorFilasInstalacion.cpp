// Las filas de diseño de los comprobantes en pesos de las instalaciones que imprimen en sus propios
// diseños, con sus copias, sus textos o solo en algunos puestos de trabajo. Una tabla: opción ×
// puesto, letra o tipo → diseño, copias, leyendas de copia, vista previa y correo. Los puestos son
// valores de la opción (listas de ids de usuario) con los de cada instalación por omisión; un puesto
// que no figura no imprime nada y no ve ningún mensaje.
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "core/sesion/Globales.h"
#include "invoicing/basImpresionComprobantes.h"
#include "invoicing/basImpresionDocumentos.h"
#include "reports/clsReportServer.h"
#include <climits>

using namespace basImpresionComprobantes;
using basImpresionDocumentos::EsPuesto;

namespace {

// Lo que imprime una fila: el diseño con vista previa o directo a la impresora, con las copias de
// las reglas generales y el correo de la parte, o con copias fijas y sin correo.
struct Papel {
    // Design number handed to ShowReportRS.
    int diseno = 0;
    // True shows the preview, false goes straight to the printer. With this default, a short form
    // such as {501} previews.
    bool vista = true;
    int copias = 0;   // 0: las de las reglas generales, con el correo
};

// Every print in these rows goes through here, so the meaning of zero copies is settled in one
// place: v.copias and v.email apply. With a fixed number, v.email is not passed.
void Imprimir(ImpresionVenta& v, const Papel& p) {
    if (p.copias == 0) v.srv.ShowReportRS(p.diseno, v.filas, p.vista, v.copias, false, v.email);
    else v.srv.ShowReportRS(p.diseno, v.filas, p.vista, p.copias, false);
    // Back to the first row, because the same recordset may be printed again and is also read for
    // fields.
    v.filas.MoveFirst();
}

// Spaces and case do not count: " central " matches too.
bool EsCentral() { return Sistema().strBase.trimmed().compare(QLatin1String("CENTRAL"), Qt::CaseInsensitive) == 0; }

QString Letras(const QString& prefijo, ImpresionVenta& v) { return ImporteEnLetras(prefijo, ImporteDe(v.filas, "totall_t")); }

// Los renglones del asiento del comprobante después del primero, en asiento_nom1, asiento_imp1, ...
void CamposAsientoComprobante(ImpresionVenta& v) {
    // The entry is looked up by number and date together, both taken from the current row.
    Recordset renglones = RenglonesAsiento(v.filas.Valor(QStringLiteral("asient_c")).toLongLong(), v.filas.Valor(QStringLiteral("fecemi_c")).toDate());
    CamposAsiento(v.srv, renglones, 1, INT_MAX);
}

// Original, y sin vista previa también Duplicado y Triplicado impresos, con la leyenda en el campo.
void OriginalDuplicadoTriplicado(ImpresionVenta& v, const QString& campo, int diseno) {
    // The caption must be loaded before its print, since the three prints share v.srv and the same
    // field.
    v.srv.AgregarDatosReporte(campo, QStringLiteral("Original"));
    Imprimir(v, {diseno, true, 1});
    // In preview mode only the original is shown; nothing goes directly to the printer.
    if (v.previsualiza) return;
    for (const char* leyenda : {"Duplicado", "Triplicado"}) {
        v.srv.AgregarDatosReporte(campo, QLatin1String(leyenda));
        Imprimir(v, {diseno, false, 1});
    }
}

const QString CondicionesPago = QStringLiteral("CONDICIONES DE PAGO:\n10 días   30% de descuento\n20 días   20% de descuento\n"
                                               "40 días   10% de descuento\n60 días   Precio Neto.");

// Tests the options in order and the first active one decides alone: with FacturaPorPuesto and
// FacturaSimple both on, the second is never reached. True means an option took charge, even if it
// printed nothing; false means none was active.
bool Filas(ImpresionVenta& v) {
    const QString tipo = Formato::Texto(v.filas.Valor(QStringLiteral("tipooo_c"))).trimmed().toUpper();
    const QString letra = v.letra.trimmed().toUpper();
    // 503 or 500 depending on v.generados, with the general copies and mail because copias stays
    // at zero.
    const Papel general{v.generados ? 503 : 500};

    if (Opcion(QStringLiteral("FacturaPorPuesto"))) {
        const QString o = QStringLiteral("FacturaPorPuesto");
        // The third argument is the default list of user ids. The lists are tried in order, so a
        // user who appears in two of them gets the design of the first.
        if (EsPuesto(o, QStringLiteral("Usuarios5014"), QStringLiteral("4,7,24,28,43,51"))) Imprimir(v, {5014});
        else if (EsPuesto(o, QStringLiteral("Usuario5015"), QStringLiteral("44"))) Imprimir(v, {5015, true, 2});
        else if (EsPuesto(o, QStringLiteral("Usuario5016"), QStringLiteral("45"))) {
            // The entry fields must be in v.srv before the design is shown.
            CamposAsientoComprobante(v);
            Imprimir(v, {5016, true, 3});
        } else if (EsPuesto(o, QStringLiteral("Usuarios5018"), QStringLiteral("46,48"))) {
            CamposAsientoComprobante(v);
            // Letter B changes only the design, 599 instead of 5018; both go out in two copies.
            Imprimir(v, {letra == QLatin1String("B") ? 599 : 5018, true, 2});
        } else if (EsPuesto(o, QStringLiteral("Usuario5019"), QStringLiteral("50"))) {
            CamposAsientoComprobante(v);
            Imprimir(v, {5019, true, 3});
        }
        return true;
    }
    if (Opcion(QStringLiteral("FacturaPuesto5004"))) {
        const QString o = QStringLiteral("FacturaPuesto5004");
        bool ok = false;
        // An empty or non-numeric value leaves ok false, and 27 is used as the limit.
        const qint64 desde = ValorOpcion(o, QStringLiteral("SinImpresionDesde")).trimmed().toLongLong(&ok);
        if (EsPuesto(o, QStringLiteral("Usuarios5004"), QStringLiteral("4,24,27,28"))) Imprimir(v, {5004, true, 1});
        else if (EsPuesto(o, QStringLiteral("Usuario505"), QStringLiteral("25"))) Imprimir(v, {505});
        else if (Sistema().UsuarioId < (ok ? desde : 27)) Imprimir(v, general);
        return true;
    }
    if (Opcion(QStringLiteral("FacturaPorPuestoCopias"))) {
        const QString o = QStringLiteral("FacturaPorPuestoCopias");
        if (EsPuesto(o, QStringLiteral("Usuarios500"), QStringLiteral("7,34"))) OriginalDuplicadoTriplicado(v, QStringLiteral("lbloriginal_500"), 500);
        else if (EsPuesto(o, QStringLiteral("Usuario5015"), QStringLiteral("35"))) Imprimir(v, {5015, true, 3});
        else if (EsPuesto(o, QStringLiteral("Usuario5016"), QStringLiteral("36"))) Imprimir(v, {5016, true, 3});
        else if (EsPuesto(o, QStringLiteral("Usuario5017"), QStringLiteral("37"))) {
            // The caption field changes with the design: letter A uses 5017, the other letters
            // 5018.
            if (letra == QLatin1String("A")) OriginalDuplicadoTriplicado(v, QStringLiteral("lbloriginal_5017"), 5017);
            else OriginalDuplicadoTriplicado(v, QStringLiteral("lbloriginal_5018"), 5018);
        } else if (EsPuesto(o, QStringLiteral("Usuario5038"), QStringLiteral("38")) && !v.previsualiza) {
            // This workstation gets no original: the duplicate is previewed and the triplicate
            // goes straight to the printer. In preview mode the condition fails and nothing is
            // shown.
            v.srv.AgregarDatosReporte(QStringLiteral("lbloriginal_500"), QStringLiteral("Duplicado"));
            Imprimir(v, {5038, true, 1});
            v.srv.AgregarDatosReporte(QStringLiteral("lbloriginal_500"), QStringLiteral("Triplicado"));
            Imprimir(v, {5038, false, 1});
        }
        return true;
    }
    if (Opcion(QStringLiteral("FacturaPeriodoMercaderia"))) {
        basImpresionDocumentos::CamposPeriodoMercaderia(v.srv, v.filas);
        Imprimir(v, {500});
        return true;
    }
    if (Opcion(QStringLiteral("FacturaCondicionesPago"))) {
        // 2 is the value GenerarComprobante stores for a sale that is not cash.
        const bool cuentaCorriente = v.filas.Valor(QStringLiteral("formaa_c")).toInt() == 2;
        // PR is decided before the database is looked at, so it uses 5003 in any of them. Outside
        // CENTRAL the letter does not matter either.
        if (tipo == QLatin1String("PR")) Imprimir(v, {5003, true, 1});
        else if (!EsCentral()) Imprimir(v, {500, true, 2});
        else if (letra == QLatin1String("B")) {
            // The payment terms are loaded only for sales on account; the three copies are printed
            // without preview in both cases.
            if (cuentaCorriente) v.srv.AgregarDatosReporte(QStringLiteral("lblleyenda_5001"), CondicionesPago);
            Imprimir(v, {5001, false, 3});
        } else {
            if (cuentaCorriente) v.srv.AgregarDatosReporte(QStringLiteral("lblleyenda_5002"), CondicionesPago);
            Imprimir(v, {5002, false, 3});
        }
        return true;
    }
    if (Opcion(QStringLiteral("FacturaRecibiPesos"))) {
        if (EsPuesto(QStringLiteral("FacturaRecibiPesos"), QStringLiteral("Usuario5001"), QStringLiteral("26"))) {
            v.srv.AgregarDatosReporte(QStringLiteral("LblImporteLetra_5001"), Letras(QStringLiteral("Recibí/mos la cantidad de Pesos: "), v));
            Imprimir(v, {5001});
        } else {
            Imprimir(v, general);
        }
        return true;
    }
    if (Opcion(QStringLiteral("FacturaSinImporteLetras"))) {
        Imprimir(v, {500});
        return true;
    }
    if (Opcion(QStringLiteral("FacturaPuestoBaseCentral"))) {
        const QString o = QStringLiteral("FacturaPuestoBaseCentral");
        if (EsPuesto(o, QStringLiteral("Usuarios5003"), QStringLiteral("27,28"))) Imprimir(v, {5003, true, 1});
        else if (EsPuesto(o, QStringLiteral("Usuario5002"), QStringLiteral("29"))) Imprimir(v, {5002, true, 1});
        else if (EsPuesto(o, QStringLiteral("Usuario5001"), QStringLiteral("30"))) Imprimir(v, {EsCentral() ? 5001 : 500, true, 1});
        else Imprimir(v, general);
        return true;
    }
    if (Opcion(QStringLiteral("CodigoBarraComoCodigo"))) {
        // Looks only at the current row's article: 999000000 gives 503 and 998999999 gives 500.
        Imprimir(v, {v.filas.Valor(QStringLiteral("codart_dd")).toLongLong() >= 999000000 ? 503 : 500});
        return true;
    }
    if (Opcion(QStringLiteral("FacturaSimple"))) {
        v.srv.AgregarDatosReporte(QStringLiteral("LblImporteLetra_500"), Letras(QStringLiteral("Son Pesos: "), v));
        Imprimir(v, {500});
        return true;
    }
    if (Opcion(QStringLiteral("PresupuestoFormato504"))) {
        Imprimir(v, {tipo == QLatin1String("PR") ? 504 : 500});
        return true;
    }
    if (Opcion(QStringLiteral("FacturaAsientoContable"))) {
        Recordset renglones = RenglonesAsiento(v.filas.Valor(QStringLiteral("asient_c")).toLongLong(), v.filas.Valor(QStringLiteral("fecemi_c")).toDate());
        // Without entry lines the field is not loaded, but design 501 is still printed below.
        if (renglones.RecordCount() > 0) {
            renglones.MoveFirst();
            // Takes only the first line, unlike CamposAsientoComprobante, which skips it. The code
            // is cut to eight characters: "11010100XY" with name "CAJA" gives "11010100 - CAJA".
            v.srv.AgregarDatosReporte(QStringLiteral("asiento_nom"), Formato::Texto(renglones.Valor(QStringLiteral("CODIGO"))).left(8).trimmed() +
                                                                         QStringLiteral(" - ") +
                                                                         Formato::Texto(renglones.Valor(QStringLiteral("NOMBRE"))).trimmed());
        }
        v.srv.AgregarDatosReporte(QStringLiteral("LblImporteLetra_500"), Letras(QStringLiteral("Son Pesos: "), v));
        Imprimir(v, {501});
        return true;
    }
    return false;
}

} // namespace

// Filas has internal linkage, so this registration is how code outside the file reaches it.
ERP_REGISTRAR { SetFilasInstalacion(Filas); }

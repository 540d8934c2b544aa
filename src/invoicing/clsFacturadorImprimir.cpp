// Impresión de un comprobante de venta guardado sin autorización electrónica (facturas, notas,
// presupuestos, pedidos y remitos): la consulta, los campos del diseño, el diseño por moneda, por
// artículos generados y por instalación, y las copias. Cada paso corre con su guardia: una falla va
// al registro de errores con el paso y el comprobante, y la impresión sigue; nada llega a quien llama.
#include "invoicing/clsFacturador.h"
#include "core/base/Dialogos.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/PrecioExacto.h"
#include "invoicing/basConsultasImpresion.h"
#include "invoicing/basImpresionComprobantes.h"
#include "reports/clsReportServer.h"
#include <optional>

using namespace basImpresionComprobantes;

namespace {

// Prints one stored sales voucher on the report layout that fits it. Imprimir_Facturas reads the
// rows once, loads the header, legend, company and instalment fields into a single
// clsReportServer, and only then chooses the layout, because a field has to be in place before
// ShowReportRS runs. An ImpresionVenta carries rows, server and flags to the helpers. Currency 2
// goes to ComprobanteEnDolares; otherwise the installation's own handler gets the first chance and
// ReglasGenerales is the fallback. Type LP leaves early for another print routine.
const QString RutinaFacturas = QStringLiteral("clsFacturador.Imprimir_Facturas");

// Los artículos que crea la corrida de intereses tienen código desde 999000000.
constexpr qint64 PrimerArticuloGenerado = 999000000;

// Una impresión de otra parte del sistema por su nombre; si no está, se anota y se sigue.
void ImprimirOtra(const QString& nombre, const QVariantList& argumentos, const QString& clave) {
    if (!clsFacturador::Imprimir(nombre, argumentos))
        basError::GrabarErrores(QStringLiteral("La impresión %1 no está disponible en esta versión").arg(nombre), 0,
                                RutinaFacturas + QStringLiteral(" (") + clave + QLatin1Char(')'), 0);
}

// Las órdenes de trabajo que nombran los renglones de un comprobante de artículos generados
// ("Orden Trabajo Nro" y el código en las últimas ocho cifras de un nombre de 26 caracteres).
void ImprimirOrdenesTrabajo(const ImpresionVenta& v, const QString& clave) {
    // Rows come in line order and each matching one prints its order, so a work order named on two
    // lines prints twice.
    Recordset nombres = basConexiones::GetRs(
        QStringLiteral("SELECT a.Nombre FROM DetFac d INNER JOIN ArticulosFac a ON d.ArticuloId_d = a.ArticuloFacId "
                       "WHERE d.tipooo_d = ? AND d.letraa_d = ? AND d.sucurs_d = ? AND d.numero_d = ? ORDER BY d.subnum_d"),
        {v.tipo, v.letra, v.punto, v.numero});
    for (; !nombres.Eof(); nombres.MoveNext()) {
        const QString nombre = Formato::Texto(nombres.Valor(0));
        // The prefix takes 17 characters, one separator follows and the code fills the last 8:
        // "Orden Trabajo Nro 00001234" has 26 and gives 1234. The prefix match is case-sensitive.
        if (nombre.size() != 26 || !nombre.startsWith(QLatin1String("Orden Trabajo Nro"))) continue;
        bool ok = false;
        // Trimming lets a code padded with spaces convert too; one that is not a number skips this
        // row only, and the loop goes on.
        const qint64 codigo = nombre.right(8).trimmed().toLongLong(&ok);
        if (!ok) continue;
        Recordset orden = basConexiones::GetRs(QStringLiteral("SELECT ordentrabajoid FROM OT_OrdenesTrabajo WHERE CODIGO = ?"), {codigo});
        // The row count is checked first because a code without a stored order leaves no value to
        // read.
        if (orden.RecordCount() > 0) ImprimirOtra(QStringLiteral("clsFacturador.Imprimir_OT"), {orden.Valor(0), 0}, clave);
    }
}

// Las reglas generales de un comprobante en pesos (sin fila de diseño de la instalación).
void ReglasGenerales(ImpresionVenta& v, const QString& primerTipo, const QString& clave) {
    // The first rule that matches wins and returns: generated articles, then the price question
    // for PR, then the special points of sale, then plain 500. The order matters, since the extra
    // prints at the end are reached only by vouchers that no earlier rule took.
    clsReportServer& srv = v.srv;
    auto mostrar = [&](int diseno) { srv.ShowReportRS(diseno, v.filas, true, v.copias, false, v.email); };
    // Case and outer spaces are ignored, so "central " counts as CENTRAL; with any other base the
    // field "tipo" is sent blank.
    if (Sistema().strBase.trimmed().compare(QLatin1String("CENTRAL"), Qt::CaseInsensitive) != 0)
        srv.AgregarDatosReporte(QStringLiteral("tipo"), QString());
    // Sent before the choice of layout, so it is loaded whichever of the mostrar calls below runs.
    srv.AgregarDatosReporte(QStringLiteral("LblImporteLetra_500"), ImporteEnLetras(QStringLiteral("Son Pesos: "), ImporteDe(v.filas, "totall_t")));
    if (v.generados) {
        mostrar(500);
        // The nested step logs a failure here under its own name; by then the voucher has already
        // been shown.
        if (Opcion(QStringLiteral("FacturaOrdenesTrabajo")))
            Paso(RutinaFacturas, QStringLiteral("órdenes de trabajo"), clave, [&] { ImprimirOrdenesTrabajo(v, clave); });
        return;
    }
    if (primerTipo == QLatin1String("PR") && Opcion(QStringLiteral("PresupuestoPreguntaPrecio"))) {
        // Only an explicit Yes gives layout 500; any other answer gives 506.
        const int r = Dialogos::Mensaje(QStringLiteral("Imprime presupuesto con Precio...?"), Dialogos::SiNo | Dialogos::Pregunta);
        mostrar(r == Dialogos::RespSi ? 500 : 506);
        return;
    }
    if (Opcion(QStringLiteral("FacturaPuntoVentaEspecial"))) {
        if (v.tipo == QLatin1String("FC") && v.punto == 7) {
            mostrar(5030);
            return;
        }
        // Points 4 and 8 keep layout 500 but return here, so they skip the barcode and cargo guide
        // prints below. Point 7 with a type other than FC matches neither rule and goes on to the
        // general case.
        if (v.punto == 4 || v.punto == 8 || v.punto == 21) {
            srv.AgregarDatosReporte(QStringLiteral("tipo"), QString());
            mostrar(v.punto == 21 ? 5051 : 500);
            return;
        }
    }
    mostrar(500);
    if (Opcion(QStringLiteral("CodigosBarraAdicionales")))
        ImprimirOtra(QStringLiteral("clsFacturador.Imprimir012"), {v.tipo, v.letra, v.punto, v.numero, v.emision}, clave);
    if (Opcion(QStringLiteral("FacturaGuiaCarga")))
        ImprimirOtra(QStringLiteral("clsFacturador.Imprimir_GuiaCarga"), {v.tipo, v.letra, v.punto, v.numero}, clave);
}

// Un comprobante en dólares: los totales en dólares (o en pesos) y el diseño 501, 504 o 5041.
void ComprobanteEnDolares(ImpresionVenta& v) {
    clsReportServer& srv = v.srv;
    Recordset& rs = v.filas;
    // The rate stored with the voucher replaces the one the caller passed, so the divisions below
    // use the rate saved in its rows.
    v.cotizacion = ImporteDe(rs, "cotiza_c");
    // Each pair holds the report field first and the source column second.
    const char* const totales[][2] = {{"gravad_tt", "gravad_t"}, {"percep_tt", "percep_t"}, {"ivains_tt", "ivains_t"}, {"totall_tt", "totall_t"}};
    // With this option the peso columns fill the dollar field names undivided; perpje_tt and the
    // amount in words are sent by the other branch alone.
    if (Opcion(QStringLiteral("FacturaDolarEnPesos"))) {
        for (const auto& t : totales)
            srv.AgregarDatosReporte(QLatin1String(t[0]), FormatoImporte(ImporteDe(rs, t[1]).Redondear(3), QStringLiteral("#,###,##0.00")));
    } else {
        // Con cotización 0 los importes en dólares quedan vacíos.
        auto enDolares = [&](const char* columna) -> std::optional<Importe> {
            // Returning no value avoids a division by zero and lets the caller print a blank
            // instead of 0.00.
            if (v.cotizacion.EsCero()) return std::nullopt;
            // A total of 1210 at a rate of 1000 becomes 1.21.
            return basPrecioExacto::CocienteRedondeado(ImporteDe(rs, columna), v.cotizacion, 2);
        };
        for (const auto& t : totales) {
            const auto d = enDolares(t[1]);
            srv.AgregarDatosReporte(QLatin1String(t[0]), d ? FormatoImporte(*d, QStringLiteral("#######0.00")) : QString());
        }
        // This column goes out as stored, without dividing by the rate.
        srv.AgregarDatosReporte(QStringLiteral("perpje_tt"), FormatoImporte(ImporteDe(rs, "perpje_t"), QStringLiteral("######00.00")));
        const auto total = enDolares("totall_t");
        // Without a rate only the opening words are sent, with no amount after them.
        srv.AgregarDatosReporte(QStringLiteral("LblImporteLetra_501"),
                                total ? ImporteEnLetras(QStringLiteral("Son dólares: "), *total) : QStringLiteral("Son dólares: "));
    }
    // Ordinary articles use 501. Generated ones use 504, or 5041 when the option is on and there
    // are at least two rows; a single row stays on 504.
    const int diseno = !v.generados ? 501 : (Opcion(QStringLiteral("InteresDolarVariasLineas")) && rs.RecordCount() >= 2 ? 5041 : 504);
    srv.ShowReportRS(diseno, rs, true, v.copias, false, v.email);
}

} // namespace

// Each paso is guarded separately, so a failure in, say, the instalments still lets the voucher
// print without those fields. Only an empty read or type LP ends the method before the layout
// stage.
void clsFacturador::Imprimir_Facturas(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QString& FecEmi,
                                      Importe& COTIZ, qint16 Iva, qint16 CUOTAS, bool Previsualiza) {
    const QString clave = ClaveTexto(Tipooo, LETRAA, SUCURS, NUMERO);
    auto paso = [&clave](const QString& nombre, const std::function<void()>& f) { return Paso(RutinaFacturas, nombre, clave, f); };
    const QDate emision = FechaArgumento(FecEmi);
    clsReportServer srv;
    Recordset rs;
    const int copias = Copias();

    // La sección de trabajo: la del usuario, o la del último comprobante del punto de venta y tipo.
    {
        // The braces bound the life of seccion. The read calls NumeroSeccionUsuario(), so it has
        // to stay inside them and after Cambiar.
        SeccionDeTrabajo seccion;
        if (Opcion(QStringLiteral("SeccionUltimoComprobante")))
            paso(QStringLiteral("sección del último comprobante"), [&] {
                // The highest number wins and the letter is not filtered: when printing FC A 120,
                // an FC B 500 from the same point of sale can decide the section.
                Recordset ultimo = basConexiones::GetRs(QStringLiteral("SELECT seccio_c FROM CabFac WHERE sucurs_c = ? AND tipooo_c = ? "
                                                                       "ORDER BY numero_c DESC") +
                                                            basConexiones::Limite(1),
                                                        {SUCURS, Tipooo});
                if (ultimo.RecordCount() > 0) seccion.Cambiar(ultimo.Valor(0));
            });
        paso(QStringLiteral("lectura del comprobante"), [&] {
            const basConsultasImpresion::ClaveComprobante c{Tipooo, LETRAA, SUCURS, NUMERO, emision};
            // FC at point 7 under this option is read with its own pair of arguments. The same
            // conditions pick layout 5030 in ReglasGenerales, so both places must change together.
            rs = basConsultasImpresion::Venta(c, basFunciones::NumeroSeccionUsuario(), Iva).Leer(
                Opcion(QStringLiteral("FacturaPuntoVentaEspecial")) && Tipooo == QLatin1String("FC") && SUCURS == 7 ? QStringLiteral("Reg")
                                                                                                                     : QString(),
                Opcion(QStringLiteral("FacturaPuntoVentaEspecial")) && Tipooo == QLatin1String("FC") && SUCURS == 7 ? 2 : 1);
        });
    }
    // A read that failed inside its step leaves rs unassigned and ends in the same notice as a
    // voucher with no rows.
    if (rs.IsNothing() || rs.RecordCount() == 0) {
        Dialogos::Mensaje(QStringLiteral("No se encuentran datos. Verifique datos ingresados"), Dialogos::Informacion, QStringLiteral("Advertencia"));
        return;
    }
    rs.MoveFirst();
    // Taken from the stored row rather than the argument, trimmed and in upper case, so "lp " is
    // still recognised as LP.
    const QString primerTipo = Formato::Texto(rs.Valor(QStringLiteral("tipooo_c"))).trimmed().toUpper();
    if (primerTipo == QLatin1String("LP")) {
        ImprimirOtra(QStringLiteral("clsFacturador.Imprimir_LiquidoProducto"),
                     {Tipooo, LETRAA, SUCURS, NUMERO, FecEmi, QVariant::fromValue(COTIZ), Iva, CUOTAS, Previsualiza}, clave);
        return;
    }

    // The last two values are the defaults, no email and not generated; they hold if the step that
    // fills them fails.
    ImpresionVenta v{srv, rs, Tipooo, LETRAA, SUCURS, NUMERO, FecEmi, COTIZ, Iva, CUOTAS, Previsualiza, copias, QString(), false};
    paso(QStringLiteral("encabezado"), [&] {
        const QDate fecha = rs.Fields(QStringLiteral("fecemi_c")).toDate();
        // Day, month and year go as two digits each: 5 March 2024 gives 05, 03 and 24.
        srv.AgregarDatosReporte(QStringLiteral("xd"), QStringLiteral("%1").arg(fecha.day(), 2, 10, QLatin1Char('0')));
        srv.AgregarDatosReporte(QStringLiteral("xm"), QStringLiteral("%1").arg(fecha.month(), 2, 10, QLatin1Char('0')));
        srv.AgregarDatosReporte(QStringLiteral("xa"), QStringLiteral("%1").arg(fecha.year() - 2000, 2, 10, QLatin1Char('0')));
        srv.AgregarDatosReporte(QStringLiteral("lblnumero"),
                                TextoControl(rs.Valor(QStringLiteral("sucurs_c")).toLongLong(), rs.Valor(QStringLiteral("numero_c")).toLongLong()));
        MarcasTipo(srv, primerTipo);
    });
    paso(QStringLiteral("artículos generados"), [&] {
        // The first row decides for the whole voucher: code 999000000 counts as generated,
        // 998999999 does not. This flag later steers the legend and the layout.
        v.generados = rs.Valor(QStringLiteral("codart_dd")).toLongLong() >= PrimerArticuloGenerado;
        v.email = Formato::Texto(rs.Valor(QStringLiteral("email")));
    });
    paso(QStringLiteral("leyendas de la moneda"), [&] {
        const QString leyenda = Formato::Texto(rs.Valor(QStringLiteral("leyenda")));
        const QString propia = Formato::Texto(rs.Valor(QStringLiteral("leyend_c")));
        if (!leyenda.isEmpty()) {
            const QString comienzo = Opcion(QStringLiteral("LeyendaFinesFiscales")) ? QStringLiteral("Para fines fiscales. Tipo de Cambio: ")
                                                                                    : QStringLiteral("A LOS EFECTOS IMPOSITIVOS ");
            // With simbolo U$S and the option off, the line reads "A LOS EFECTOS IMPOSITIVOS U$S 1
            // = $ " followed by the rate.
            srv.AgregarDatosReporte(QStringLiteral("leyen1"), comienzo + Formato::Texto(rs.Valor(QStringLiteral("simbolo"))) +
                                                                  QStringLiteral(" 1 = $ ") + Formato::Texto(rs.Valor(QStringLiteral("cotiza_c"))));
            // The voucher's own text goes before the currency legend, joined by a full stop,
            // unless it is blank or the articles are generated; then the legend stands alone.
            srv.AgregarDatosReporte(QStringLiteral("leyen2"),
                                    v.generados || propia.trimmed().isEmpty() ? leyenda : propia + QStringLiteral(". ") + leyenda);
        } else {
            srv.AgregarDatosReporte(QStringLiteral("leyen2"), propia);
        }
        srv.AgregarDatosReporte(QStringLiteral("label100"), propia);
    });
    paso(QStringLiteral("empresa"), [&] { CamposEmpresa(srv); });
    if (Opcion(QStringLiteral("FacturaDescuentos"))) paso(QStringLiteral("descuentos"), [&] { ResumenDescuentos(srv, rs); });
    paso(QStringLiteral("cuotas"), [&] {
        CamposCuotas(srv, rs.Valor(QStringLiteral("asient_c")).toLongLong(), rs.Fields(QStringLiteral("fecemi_c")).toDate(),
                     Formato::Texto(rs.Valor(QStringLiteral("simbolo"))));
    });
    // The steps above share rs, so it is put back on the first row before the currency and totals
    // are read from the current one.
    rs.MoveFirst();

    // Dollar vouchers return here, so neither the installation's layouts nor the extra prints of
    // ReglasGenerales apply to them.
    if (rs.Valor(QStringLiteral("moneda_c")).toInt() == 2) {
        paso(QStringLiteral("comprobante en dólares"), [&] { ComprobanteEnDolares(v); });
        return;
    }
    paso(QStringLiteral("diseño del comprobante"), [&] {
        const FilasInstalacion& filas = FilasDeInstalacion();
        // The handler is tested before it is called because it may be unset. Returning true means
        // the voucher is dealt with; false falls through to the general rules. An exception inside
        // it ends the whole step, so the general layout is not tried afterwards.
        if (filas && HayOpcionDeDiseno() && filas(v)) return;
        ReglasGenerales(v, primerTipo, clave);
    });
}

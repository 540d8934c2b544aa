// Impresión de un comprobante de compra guardado (cabfacp, detfacp, totfacp) con los renglones de su
// asiento: facturas y notas (507), órdenes de compra y pedidos (5060) y remitos (508). Cada paso corre
// con su guardia: una falla va al registro de errores y la impresión sigue.
#include "invoicing/clsFacturador.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/basConsultasImpresion.h"
#include "invoicing/basImpresionComprobantes.h"
#include "reports/clsReportServer.h"

using namespace basImpresionComprobantes;

namespace {

const QString RutinaCompras = QStringLiteral("clsFacturador.Imprimir_Compras");

// ¿Es el usuario que ingresó el que nombra la opción CompraSeccionPuntoVenta (su valor)?
bool UsuarioDeLaSeccionDelPunto() {
    // With the option off the answer is no at once, and its value is not read.
    if (!Opcion(QStringLiteral("CompraSeccionPuntoVenta"))) return false;
    bool ok = false;
    // The option's value is text. If it is not a whole number, ok stays false and the answer is
    // no, so an empty or mistyped value does not pass as user 0.
    const qint64 usuario = ValorOpcion(QStringLiteral("CompraSeccionPuntoVenta")).trimmed().toLongLong(&ok);
    return ok && usuario == Sistema().UsuarioId;
}

} // namespace

void clsFacturador::Imprimir_Compras(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QString& FecEmi,
                                     qint32 Clienteid, const Importe& COTIZ, const QString& Aprueba, const QString& retira, qint16 Iva) {
    Q_UNUSED(COTIZ);
    const QString clave = ClaveTexto(Tipooo, LETRAA, SUCURS, NUMERO);
    // Ties the routine name and the voucher key to each guarded step. The calls below ignore the
    // result, so a later step has to check for itself what an earlier one left behind, as is done
    // with rs after the read.
    auto paso = [&clave](const QString& nombre, const std::function<void()>& f) { return Paso(RutinaCompras, nombre, clave, f); };
    Recordset rs;
    {
        // Lives only for this inner block, which covers the two steps that depend on the section:
        // the possible change first, then the read.
        SeccionDeTrabajo seccion;
        if (UsuarioDeLaSeccionDelPunto())
            paso(QStringLiteral("sección del punto de venta"), [&] {
                // The section comes from the lowest numbered voucher of this point of sale and
                // type, whatever its letter, and not from the one being printed.
                Recordset primero = basConexiones::GetRs(
                    QStringLiteral("SELECT seccio_cp FROM cabfacp WHERE sucurs_cp = ? AND tipooo_cp = ? ORDER BY numero_cp, codcli_cp") +
                        basConexiones::Limite(1),
                    {SUCURS, Tipooo});
                if (primero.RecordCount() > 0) seccion.Cambiar(primero.Valor(0));
            });
        paso(QStringLiteral("lectura del comprobante"), [&] {
            // The type goes into the key as received; trimming and upper case are applied later,
            // just to choose the design.
            const basConsultasImpresion::ClaveComprobante c{Tipooo, LETRAA, SUCURS, NUMERO, FechaArgumento(FecEmi)};
            rs = basConsultasImpresion::Compra(c, Clienteid, basFunciones::NumeroSeccionUsuario(), Iva).Leer();
        });
    }
    // A read that failed leaves rs unset and a key without a match leaves it empty. Both end here
    // with the same message, and the unset case has to be tested first.
    if (rs.IsNothing() || rs.RecordCount() == 0) {
        Dialogos::Mensaje(QStringLiteral("No se encuentran datos. Verifique datos ingresados"), Dialogos::Informacion, QStringLiteral("Advertencia"));
        return;
    }
    rs.MoveFirst();
    clsReportServer srv;
    // Los renglones del asiento salvo el último.
    paso(QStringLiteral("asiento"), [&] {
        // The value comes scaled, so the integer division by the scale gives back the entry number
        // and drops any decimals.
        const qint64 asiento = Formato::NumeroInicial(Formato::Texto(rs.Valor(QStringLiteral("asient_cp")))).Diezmilesimos() / Importe::Escala;
        Recordset renglones = RenglonesAsiento(asiento);
        // With 5 rows the bound passed is 4; with a single row it is 0.
        CamposAsiento(srv, renglones, 0, int(renglones.RecordCount()) - 1);
    });
    rs.MoveFirst();
    const QString tipo = Tipooo.trimmed().toUpper();
    // The print is a guarded step of its own, so it still runs when the entry or purchase order
    // step before it failed.
    auto mostrar = [&](int diseno) { paso(QStringLiteral("impresión"), [&] { srv.ShowReportRS(diseno, rs, true); }); };
    if (tipo == QLatin1String("FC") || tipo == QLatin1String("NC") || tipo == QLatin1String("ND")) {
        mostrar(507);
    } else if (tipo == QLatin1String("OC") || tipo == QLatin1String("PC") || tipo == QLatin1String("PN")) {
        paso(QStringLiteral("orden de compra"), [&] {
            // A blank approver is replaced by nombre_ven from the voucher's current row.
            srv.AgregarDatosReporte(QStringLiteral("aprueba_506"),
                                    Aprueba.trimmed().isEmpty() ? rs.Valor(QStringLiteral("nombre_ven")) : QVariant(Aprueba));
            srv.AgregarDatosReporte(QStringLiteral("retira_506"), QStringLiteral("Sr. autorizado para retirar mercadería: ") + retira);
            if (Opcion(QStringLiteral("CompraMonedaDolar"))) {
                // Only currency 2 counts as dollars; an empty value converts to 0 and prints "$".
                const bool dolares = rs.Valor(QStringLiteral("moneda_cp")).toInt() == 2;
                const QString simbolo = dolares ? QStringLiteral("U$S") : QStringLiteral("$");
                for (const char* s : {"SIMB1_506", "SIMB2_506", "SIMB3_506"}) srv.AgregarDatosReporte(QLatin1String(s), simbolo);
                srv.AgregarDatosReporte(QStringLiteral("leyendadolar_506"),
                                        dolares ? QStringLiteral("** Los precios son expresados en dólares estadounidenses **") : QString());
            }
            // This is the moment of printing, so a reprint shows a new time; FecEmi plays no part
            // in it.
            srv.AgregarDatosReporte(QStringLiteral("lblemision_506"), QStringLiteral("Emitida : ") + Formato::FechaHora(Entorno::Ahora()));
        });
        mostrar(5060);
    } else if (tipo == QLatin1String("OP")) {
        // Shares design 5060 with the orders but gets none of the extra fields filled in above.
        mostrar(5060);
    } else if (tipo == QLatin1String("RE") || tipo == QLatin1String("RS") || tipo == QLatin1String("XE") || tipo == QLatin1String("XS")) {
        // A type outside these lists ends the method without a report or a message.
        mostrar(508);
    }
}

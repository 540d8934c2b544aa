// Las lecturas propias de la ventana "Cuenta Corriente": las aplicaciones de la cuenta (F12 de la
// grilla), lo pendiente de facturar y, con las cuentas de convenio, las facturas a futuro y los fletes.
#include "accounts/clsCtaCte.h"
#include "accounts/basLecturasCtaCte.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"

using namespace basLecturasCtaCte;

namespace {

// Un número como texto, igual en los dos motores (Null = 0).
QString TextoNumeroVentana(const QString& columna) { return QStringLiteral("TRIM(CAST(COALESCE(%1, 0) AS VARCHAR(20)))").arg(columna); }

// La suma de una consulta de un solo valor como importe (Null = 0).
Importe SumaVentana(const Sql& s) { return Importe::Desde(Valor(s)); }

} // namespace

// Joins two sets of rows with UNION ALL: Clase 1 is an account row and Clase 2 is a cash voucher
// applied to it. clienteId limits only the first set, while nroCtaCte picks the applications in
// both. Each set is filtered by its own date, so a voucher inside the period appears even when its
// account row falls outside it.
Recordset clsCtaCte::GetAplicacionesCuenta(qint64 clienteId, qint64 nroCtaCte, const QDate& dteDesde, const QDate& dtehasta) {
    try {
        // COALESCE keeps the applications whose Detalle is Null; a bare Null compared with
        // 'ANULADO' would not be true and would drop them.
        const QString aplicada = QStringLiteral("apd.MoCliente = ? AND COALESCE(apd.Detalle, '') <> 'ANULADO'");
        // Text and values grow together, so each value must be added in the order of its question
        // mark. In the first SELECT a row with DH 1 and Importe 500 gives Debe 500 and Haber 0;
        // with DH 0 or Null it gives Debe 0 and Haber 500.
        Sql s;
        // Las filas de la cuenta que aplica alguna aplicación no anulada de la cuenta.
        s(QStringLiteral("SELECT CtaCte.CtaCteId AS CtaCteid, 1 AS Clase, CtaCte.Fecha AS Fecha, %1 AS Detalle, "
                         "COALESCE(RTRIM(CtaCte.Letra), '') || %2 || '-' || %3 AS Nro, "
                         "CASE WHEN COALESCE(CtaCte.DH, 0) = 0 THEN 0 ELSE CtaCte.Importe END AS Debe, "
                         "CASE WHEN COALESCE(CtaCte.DH, 0) = 1 THEN 0 ELSE CtaCte.Importe END AS Haber, CtaCte.Fvto AS FVto, "
                         "COALESCE(CtaCte.Saldo, CtaCte.Importe) AS Saldo FROM CtaCte LEFT JOIN TiposComprobantes ON "
                         "TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId WHERE CtaCte.ClienteId = ? AND ")
              .arg(SqlDetalle(QStringLiteral("CtaCte"), QStringLiteral("TiposComprobantes")), TextoNumeroVentana(QStringLiteral("CtaCte.Prefijo")),
                   TextoNumeroVentana(QStringLiteral("CtaCte.Nro"))),
          {clienteId});
        s(EnPeriodo(QStringLiteral("CtaCte.Fecha"), dteDesde, dtehasta));
        // IN instead of a join: an account row touched by several applications still comes out
        // once.
        s(QStringLiteral(" AND CtaCte.CtaCteId IN (SELECT apd.MoNumero FROM AplicacionesPagoDetalle apd WHERE %1)").arg(aplicada), {nroCtaCte});
        // Los comprobantes de caja del período de esas aplicaciones, un renglón por renglón.
        s(QStringLiteral(" UNION ALL SELECT apd.MoNumero, 2, MovCaja.Fecha, CASE WHEN RTRIM(COALESCE(MovCaja.Nota, '')) = '' THEN "
                         "TiposComprobantes.Nombre ELSE MovCaja.Nota END, RTRIM(COALESCE(TiposComprobantes.Nombre, '')) || ' ' || %1 || '-' || %2, "
                         "CASE WHEN COALESCE(apd.Debe, 0) = 0 THEN apd.Haber ELSE 0 END, CASE WHEN COALESCE(apd.Haber, 0) = 0 THEN apd.Debe ELSE 0 END, "
                         "MovCaja.Fvto, 0 FROM MovCaja JOIN AplicacionesPagoDetalle apd ON apd.AplicacionPagoId = MovCaja.AplicacionPagoId "
                         "LEFT JOIN TiposComprobantes ON TiposComprobantes.TipoComprobanteId = MovCaja.TipoComprobanteId WHERE ")
              .arg(TextoNumeroVentana(QStringLiteral("MovCaja.Prefijo")), TextoNumeroVentana(QStringLiteral("MovCaja.Nro"))));
        // The condition carries the question mark for nroCtaCte, so it goes in before the period.
        // The amounts of this half come out crossed: an application with Debe 0 and Haber 300
        // shows Debe 300 and Haber 0. Its Saldo is a fixed 0, so only account rows carry a
        // balance.
        s(aplicada + QStringLiteral(" AND "), {nroCtaCte})(EnPeriodo(QStringLiteral("MovCaja.Fecha"), dteDesde, dtehasta));
        // Ordering by position covers the whole union: first the account row's id, then Clase,
        // which puts each account row ahead of its vouchers.
        s(QStringLiteral(" ORDER BY 1, 2"));
        return Leer(s.texto, s.valores);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetAplicacionesCuenta"))
}

// Returns the unbilled part of the delivery notes minus the returns still to be credited, up to
// and including dtehasta.
Importe clsCtaCte::GetPendienteFacturar(qint64 clienteId, const QDate& dtehasta) {
    try {
        // Shared by both queries. It ends in AND, so a date condition must follow it, and its
        // question mark takes clienteId. A Null status counts as not 'B'.
        const QString vigente = QStringLiteral("COALESCE(c.estado_c, '') <> 'B' AND c.codcli_c = ? AND ");
        // Header and lines match on all four columns; leaving one out would mix in lines of other
        // documents.
        const QString renglones = QStringLiteral("FROM CabFac c JOIN DetFac d ON d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c AND "
                                                 "d.sucurs_d = c.sucurs_c AND d.numero_d = c.numero_c ");
        // Lo que falta facturar de los remitos, a su precio por unidad (un renglón sin cantidad no
        // tiene precio por unidad: no suma). La cuenta va en el programa, exacta en los dos motores.
        Sql remitos;
        // The loop below reads these three columns by position, so their order is fixed: 0 pending
        // quantity, 1 line total, 2 line quantity.
        remitos(QStringLiteral("SELECT d.penfac_d, d.totall_d, d.cantid_d ") + renglones + QStringLiteral("WHERE c.tipooo_c IN ('RS', 'XS') AND ") +
                    vigente,
                {clienteId});
        remitos(Fecha(QStringLiteral("c.fecemi_c"), Comparacion::HastaInclusive, dtehasta));
        remitos(QStringLiteral(" AND COALESCE(d.penfac_d, 0) <> 0"));
        Importe pendiente;
        Recordset r = basConexiones::GetRs(remitos.texto, remitos.valores);
        for (; r.RecordCount() > 0 && !r.Eof(); r.MoveNext()) {
            const Importe cantidad = Importe::Desde(r.Valor(2));
            // Pending times total over quantity: 3 pending of 10 in a line of 1000 add 300. The
            // zero check also avoids dividing by zero.
            if (!cantidad.EsCero()) pendiente += Importe::Proporcion(Importe::Desde(r.Valor(0)), Importe::Desde(r.Valor(1)), cantidad, 4, Importe::Mitades::AlPar);
        }
        // Las devoluciones con cantidad a acreditar (con su artículo, su precio de lista y su IVA).
        Sql devoluciones;
        // penacr_d only selects the line; the amount taken is its whole totall_d. The three joins
        // act as filters, and if one matched two rows the line would be summed twice.
        devoluciones(QStringLiteral("SELECT SUM(d.totall_d) ") + renglones +
                         QStringLiteral("JOIN ArticulosFac a ON a.Codigo = d.codart_d JOIN PreciosFac p ON p.ListaId = d.codlis_d AND "
                                        "p.SubListaId = d.codsub_d AND p.ArticuloFacId = a.ArticuloFacId JOIN AFIPIVA i ON "
                                        "i.AfipIvaId = a.afipivaid WHERE c.tipooo_c = 'RE' AND COALESCE(d.penacr_d, 0) > 0 AND ") +
                         vigente,
                     {clienteId});
        devoluciones(Fecha(QStringLiteral("c.fecemi_c"), Comparacion::HastaInclusive, dtehasta));
        // Each side is rounded to cents before subtracting, which can differ by a cent from
        // rounding the difference.
        return pendiente.CentavosPar() - SumaVentana(devoluciones).CentavosPar();
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetPendienteFacturar"))
}

// Returns the invoices not yet due as a pair, dollars first and pesos second; callers depend on
// that order.
std::pair<Importe, Importe> clsCtaCte::GetFacturasFuturo(qint64 clienteId) {
    try {
        const QDate inicio = Sistema().Campos(QStringLiteral("FIniBalance")).toDate();
        const QDate hoy = Entorno::Ahora().date();
        Sql s;
        s(QStringLiteral("SELECT d.tgravad_d, d.codiva_d, c.tipooo_c, c.cotiza_c, t.ivains_t FROM CabFac c JOIN DetFac d ON "
                         "d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c AND d.sucurs_d = c.sucurs_c AND d.numero_d = c.numero_c "
                         "LEFT JOIN TotFac t ON t.tipooo_t = c.tipooo_c AND t.letraa_t = c.letraa_c AND t.sucurs_t = c.sucurs_c AND "
                         "t.numero_t = c.numero_c WHERE c.codcli_c = ? AND c.tipcom_c IN (24, 25, 37, 151, 90, 91) AND "),
          {clienteId});
        s(EnPeriodo(QStringLiteral("c.fecvto_c"), inicio, inicio.addYears(1)))(QStringLiteral(" AND "));
        // Strictly after today: an invoice that falls due today is left out.
        s(Fecha(QStringLiteral("c.fecvto_c"), Comparacion::Despues, hoy));
        Recordset r = basConexiones::GetRs(s.texto, s.valores);
        Importe dolares, pesos;
        for (; r.RecordCount() > 0 && !r.Eof(); r.MoveNext()) {
            Importe linea = Importe::Desde(r.Valor(0));
            const int iva = r.Valor(1).toInt();
            // Adds the tax to the net amount: 1000 becomes 1105 with code 2 and 1210 with code 3.
            // With other codes the net amount stays as it is.
            if (iva == 2) linea = Importe::Proporcion(linea, Importe::DesdeTexto(QStringLiteral("1.105")), Importe(1), 4, Importe::Mitades::AlPar);
            else if (iva == 3) linea = Importe::Proporcion(linea, Importe::DesdeTexto(QStringLiteral("1.21")), Importe(1), 4, Importe::Mitades::AlPar);
            // Lines of type NC subtract; the sign changes before the conversion, so it holds in
            // both currencies.
            if (r.Valor(2).toString().trimmed().toUpper() == QLatin1String("NC")) linea = -linea;
            // The LEFT JOIN leaves ivains_t Null when the invoice has no TotFac row, and that
            // counts as zero, that is, as dollars.
            const bool enDolares = Importe::Desde(r.Valor(4)).EsCero();
            if (enDolares) {
                const Importe cotizacion = Importe::Desde(r.Valor(3));
                // The line is divided by the invoice's own rate: 1210 at a rate of 1000 adds 1.21.
                // With a rate of zero it adds nothing to either total.
                linea = cotizacion.EsCero() ? Importe() : linea.Dividir(cotizacion, 4, Importe::Mitades::AlPar);
                dolares += linea;
            } else {
                pesos += linea;
            }
        }
        return {dolares, pesos};
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetFacturasFuturo"))
}

// Adds up the vouchers of the carrier's waybills that have no associated waybill; the fixed
// starting day itself is not included.
Importe clsCtaCte::GetFletesPendientes(qint64 clienteId) {
    try {
        const QString excluido = ValorOpcion(QStringLiteral("optAgreementAccounts"), QStringLiteral("remitenteExcluido"));
        Sql s;
        s(QStringLiteral("SELECT SUM(ImporteVale) FROM CartasPorte WHERE TransportistaId = ? AND CPAsociadaId IS NULL AND "), {clienteId});
        s(Fecha(QStringLiteral("FEmision"), Comparacion::Despues, QDate(2019, 1, 1)));
        // A blank option falls back to the fixed id. COALESCE keeps waybills with no sender, which
        // a comparison with Null would drop. An option that is not a number converts to 0, and
        // then the ones left out are those with no sender.
        s(QStringLiteral(" AND COALESCE(RemitenteId, 0) <> ?"), {excluido.trimmed().isEmpty() ? 8779 : excluido.trimmed().toLongLong()});
        return SumaVentana(s);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetFletesPendientes"))
}

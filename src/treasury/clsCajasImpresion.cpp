// clsCajas: el comprobante de caja impreso. Una orden de pago o un recibo sale con la lista de sus
// cheques (si el comprobante los resumió), sus certificados de retención de ganancias, IVA e
// ingresos brutos (numerados al imprimir) y sus cheques propios en el formulario de cada banco; una
// minuta, con sus copias. En modo correo los comprobantes se escriben en PDF y se ofrecen por correo
// a la parte.
#include "treasury/clsCajas.h"
#include "accounts/clsCtaCte.h"
#include "ledger/basCajas.h"
#include "cheques/ClsCheques.h"
#include "core/base/Dialogos.h"
#include "core/base/EntradaEntera.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basGeneralNumeros.h"
#include "core/sesion/clsSistema.h"
#include "ledger/basLibros.h"
#include "ledger/clsContabilidad.h"
#include "reports/clsReportServer.h"
#include <optional>
#include <vector>

using namespace basConexiones;

namespace {

// Drives the printing of one saved cash voucher, whatever mix of reports, PDF files and questions
// it needs. GetComprobante copies the current record into an ImpresionCaja, which the step
// functions then share: orders and receipts run the voucher, its cheque list, the withholding
// certificates and the own cheques in that order, while minutas take a separate path. Steps query
// the database again by voucher id and hand the recordset to a clsReportServer. The PDF names
// collected in escritos decide at the end what the mail carries. Printing also writes: a
// certificate without a number gets one here.
const QString NoValidoImpresion = QStringLiteral("COMPROBANTE NO VALIDO PARA USO OFICIAL");
// Las copias que se piden de un comprobante: más no son una cantidad de copias sino un error de tipeo.
constexpr qint64 MaximoCopiasImpresion = 99;

qint64 EnteroImpresion(const QVariant& v) {
    return v.isNull() ? 0 : Importe::Desde(v).Redondear(0).Diezmilesimos() / Importe::Escala;
}
QString TextoImpresion(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// El comprobante que se imprime, tal como lo leen los pasos.
struct EncabezadoImpresion {
    // The ids come through EnteroImpresion, so 0 stands for a null column; a cliente of 0 means
    // the voucher has no party.
    qint64 id = 0, cliente = 0, imputacion = 0, prefijo = 0, nro = 0;
    int tipo = 0;
    Importe debe;
    QString usuario;
    QDateTime fecha;
};

// Lo que lleva una impresión de principio a fin.
struct ImpresionCaja {
    EncabezadoImpresion e;
    bool porId = false;     // se pidió por id: reimpresión
    // Matters for calls by id: with it set, the order or receipt leaves out the not-valid legend
    // and goes through the normal or mail branch. The certificates look at porId alone and ignore
    // this flag.
    bool sueldos = false;
    // Sends the reports to PDF files instead of the screen or printer. In most steps porId is
    // tested first, so a call by id shows those reports rather than exporting them.
    bool mail = false;
    // Asks for the voucher from the second set of tables; ConsultaComprobanteImpresion ignores it
    // when the duplicate option is on.
    bool pollos = false;
    QStringList escritos;   // los PDF que el servidor escribió en esta llamada
};

// "<carpeta del programa>/<tipo>-<prefijo>-<nro><sufijo>": "1-3-45.pdf", "1-3-45-RG.pdf".
QString ArchivoImpresion(const EncabezadoImpresion& e, const QString& sufijo) {
    return basGeneral::RutaLocal(QStringLiteral("%1-%2-%3%4").arg(e.tipo).arg(e.prefijo).arg(e.nro).arg(sufijo));
}

// Exporta el reporte a su PDF y anota el archivo si el servidor lo escribió.
void ExportarImpresion(ImpresionCaja& im, clsReportServer& srv, int reporte, const Recordset& rs, const QString& sufijo) {
    // The same name is rebuilt by CorreoImpresionCaja to look the file up in escritos, so both
    // must go through ArchivoImpresion with the same suffix. A failed export raises nothing here;
    // the file is just not noted and so is not attached.
    const QString archivo = ArchivoImpresion(im.e, sufijo);
    if (srv.ExportReport(reporte, rs, QStringLiteral("PDF"), archivo)) im.escritos << archivo;
}

// El primer renglón del comprobante en la cuenta del parámetro: su Haber; nada si no hay.
std::optional<Importe> HaberEnCuentaImpresion(qint64 movCajaId, const QString& parametro) {
    // The account is a cash parameter read at print time. A null or 0 parameter means the
    // withholding is not configured, which the caller treats like a voucher without that line.
    const QVariant cuenta = Sistema().Campos(parametro);
    if (cuenta.isNull() || EnteroImpresion(cuenta) == 0) return std::nullopt;
    Recordset r = GetRs(QStringLiteral("SELECT Haber FROM MovCajaDetalle WHERE MovCajaId = ? AND CuentaContableId = ? "
                                       "ORDER BY Nro, MovCajaDetalleId") +
                            Limite(1),
                        {movCajaId, cuenta});
    // No line in the account gives an empty optional, while a line with an amount of 0 gives 0.
    // CertificadoImpresionCaja stops on both.
    if (r.RecordCount() == 0) return std::nullopt;
    return Importe::Desde(r.Valor(0));
}

// "Calle:... Nro:... Localidad:... Provincia:... C.P.:..." de la parte.
QString SqlDomicilioImpresion() {
    // In standard SQL, joining text with a null gives null, so one missing field would blank the
    // whole address without the COALESCE calls. The fragment needs Clientes and AFIPProvincias
    // joined in the query that takes it in.
    return QStringLiteral("'Calle:' || COALESCE(Clientes.Calle, '') || '  Nro:' || COALESCE(CAST(Clientes.Nro AS VARCHAR(20)), '') || "
                          "'  Localidad:' || COALESCE(Clientes.Localidad, '') || ' Provincia:' || COALESCE(AFIPProvincias.Nombre, '') || "
                          "' C.P.:' || COALESCE(Clientes.CodPostal, '')");
}

// ---- consulta V: el comprobante con los ítems de su aplicación

Recordset ConsultaComprobanteImpresion(qint64 id, bool pollos) {
    // The duplicate option wins over pollos: with both on, the query reads the main tables and
    // returns two copies.
    const bool duplicado = Opcion(QStringLiteral("InstComprobanteDuplicado"));
    const bool segundos = pollos && !duplicado;
    const QString conParte = QStringLiteral("Clientes.ClienteId IS NOT NULL");
    const QString conEncabezado = QStringLiteral("TRIM(COALESCE(MovCaja.Encabezado, '')) <> ''");
    // Builds one SELECT. With an empty orden it is the full single query; with "1" or "2" it is
    // one half of the UNION, with that number as its first column and without Email, Tel1,
    // cotizacion, clienteid and Pollos. Both halves come from this same lambda, which keeps their
    // columns equal in number and order, as UNION ALL requires.
    auto seleccion = [&](const QString& orden) {
        QStringList c;
        if (!orden.isEmpty()) c << orden + QStringLiteral(" AS Orden");
        // The name and number shown follow one priority: the party if there is one, else the free
        // header text with number 0, else the ledger account. The number is cast to text because
        // the CASE mixes it with text values such as the account code.
        c << QStringLiteral("CASE WHEN %1 THEN CAST(Clientes.NroCtaCte AS VARCHAR(20)) WHEN %2 THEN '0' ELSE PlanCuentas.Codigo END AS NroCtaCte")
                 .arg(conParte, conEncabezado)
          << QStringLiteral("CASE WHEN %1 THEN Clientes.Nombre WHEN %2 THEN MovCaja.Encabezado ELSE PlanCuentas.Nombre END AS Cliente")
                 .arg(conParte, conEncabezado)
          << QStringLiteral("Clientes.Calle") << QStringLiteral("Clientes.Nro") << QStringLiteral("Clientes.Piso")
          << QStringLiteral("Clientes.Dpto") << QStringLiteral("Clientes.CodPostal") << QStringLiteral("MovCaja.TipoComprobanteId")
          << QStringLiteral("Clientes.IngBrutosNro") << QStringLiteral("Clientes.CUIT AS Cuit")
          << QStringLiteral("AFIPResponsables.Nombre AS TipoResp");
        if (orden.isEmpty()) c << QStringLiteral("Clientes.Email");
        c << QStringLiteral("Clientes.Localidad")
          << QStringLiteral("CASE WHEN MovCaja.TipoComprobanteId = 1 THEN 'ORDEN DE PAGO' WHEN MovCaja.TipoComprobanteId = 2 "
                            "THEN 'RECIBO' ELSE 'MINUTA CONTABLE' END AS Tipo");
        if (orden.isEmpty()) c << QStringLiteral("Clientes.Tel1") << QStringLiteral("Clientes.Email");
        // Prefix and numbers are widened to 4 and 8 characters in the SQL, so the report receives
        // text. Code that needs the numeric values uses EncabezadoImpresion instead.
        c << Relleno(QStringLiteral("MovCaja.Prefijo"), 4) + QStringLiteral(" AS Prefijo")
          << Relleno(QStringLiteral("MovCaja.Nro"), 8) + QStringLiteral(" AS NroRec")
          << Relleno(QStringLiteral("MovCaja.NroFormulario"), 8) + QStringLiteral(" AS NroFormulario")
          << QStringLiteral("MovCaja.AsientoId") << QStringLiteral("MovCaja.Fecha") << QStringLiteral("d.Detalle")
          << QStringLiteral("d.NroComprob");
        if (orden.isEmpty()) c << QStringLiteral("MovCaja.Cotizacion AS cotizacion");
        // Folds two columns into one signed amount: an item with Debe 0 or null and Haber 250
        // shows 250, and an item with Debe 100 shows -100.
        c << QStringLiteral("d.FVto") << QStringLiteral("CASE WHEN COALESCE(d.Debe, 0) = 0 THEN d.Haber ELSE -d.Debe END AS Importe")
          << QStringLiteral("d.Fecha AS FAplic") << QStringLiteral("MovCaja.MovCajaId AS movcajaid")
          << QStringLiteral("'          ' || COALESCE(MovCaja.Nota, '') AS Nota") << QStringLiteral("0 AS Dibujo");
        // Pollos tells the report which tables were read: 1 only when the second set is in use,
        // not whenever the caller asked for it.
        if (orden.isEmpty())
            c << QStringLiteral("MovCaja.ClienteId AS clienteid") << QStringLiteral("%1 AS Pollos").arg(segundos ? 1 : 0);
        // The LEFT JOINs keep the voucher row even without a party, an account or an application.
        // An empty result therefore means that the voucher itself is not in the table, and
        // OrdenReciboImpresionCaja relies on that to raise its error.
        return QStringLiteral("SELECT %1 FROM %2 MovCaja LEFT JOIN Clientes ON Clientes.ClienteId = MovCaja.ClienteId "
                              "LEFT JOIN AFIPResponsables ON AFIPResponsables.AFIPResponsableId = Clientes.AFIPResponsableId "
                              "LEFT JOIN PlanCuentas ON PlanCuentas.CuentaContableId = MovCaja.CuentaContableId "
                              "LEFT JOIN %3 ap ON ap.AplicacionPagoId = MovCaja.AplicacionPagoId "
                              "LEFT JOIN %4 d ON d.AplicacionPagoId = ap.AplicacionPagoId WHERE MovCaja.MovCajaId = ?")
            .arg(c.join(QStringLiteral(", ")), segundos ? QStringLiteral("MovCaja1") : QStringLiteral("MovCaja"),
                 segundos ? QStringLiteral("AplicacionesPago1") : QStringLiteral("AplicacionesPago"),
                 segundos ? QStringLiteral("AplicacionesPagoDetalle1") : QStringLiteral("AplicacionesPagoDetalle"));
    };
    // The UNION is sorted by position: column 1 is Orden and column 21 is NroComprob, counting
    // Orden as the first. Adding or removing a column before NroComprob in the lambda shifts that
    // position and changes the sort. The id is passed twice because each half has its own
    // placeholder.
    if (duplicado)
        // El comprobante dos veces (original y duplicado), cada vez con todos sus ítems.
        return GetRs(seleccion(QStringLiteral("1")) + QStringLiteral(" UNION ALL ") + seleccion(QStringLiteral("2")) +
                         QStringLiteral(" ORDER BY 1, 21"),
                     {id, id});
    return GetRs(seleccion(QString()) + QStringLiteral(" ORDER BY d.Nro, d.AplicacionPagoDetalleId"), {id});
}

// ---- certificados de retención (consulta W)

struct CertificadoImpresion {
    // This one flag picks the table, its key, the account parameter and the PDF suffix, so the
    // same routines serve both certificates. Where the two differ in behaviour, the code tests the
    // flag directly.
    bool ganancias = true;
    QString tabla() const { return ganancias ? QStringLiteral("RGCtaCte") : QStringLiteral("RICtaCte"); }
    QString clave() const { return ganancias ? QStringLiteral("RgCtaCteId") : QStringLiteral("RICtaCteId"); }
    QString cuenta() const { return ganancias ? QStringLiteral("CajaCtaContableRGanancias") : QStringLiteral("CajaCtaContableRIVA"); }
    QString sufijo() const { return ganancias ? QStringLiteral("-RG.pdf") : QStringLiteral("-RIV.pdf"); }
};

// The inner join through AplicacionPagoId means a voucher without an application yields no rows
// and so no certificate. The key column is returned under its lowercase name, and
// NumerarCertificadoImpresion reads it back by that alias.
Recordset ConsultaCertificadoImpresion(const CertificadoImpresion& c, qint64 id) {
    // The concept comes from the party's own regime for ganancias and from the regime code stored
    // in the withholding row for IVA. MIN makes the subquery return a single value even if several
    // regimes match.
    const QString concepto = c.ganancias
                                 ? QStringLiteral("(SELECT MIN(g.Nombre) FROM RGRegimen g WHERE g.RGRegimenId = Clientes.rgRegimenId)")
                                 : QStringLiteral("(SELECT MIN(g.NombreIVA) FROM RGRegimen g WHERE g.IvaId = r.CodRegimen)");
    return GetRs(QStringLiteral("SELECT Clientes.Nombre AS Cliente, Clientes.CUIT, %1 AS Domicilio, %2 AS Concepto, r.NroComprobante, "
                                "r.MontoNeto, r.MontoRetPracticada, r.%3 AS %4, r.prefijo1, r.prefijo2, MovCaja.Fecha, "
                                "r.NroRetencion AS nroretencion, ap.MontoGravado AS montogravado, r.Diferencia "
                                "FROM MovCaja INNER JOIN %5 r ON r.AplicacionPagoId = MovCaja.AplicacionPagoId "
                                "LEFT JOIN AplicacionesPago ap ON ap.AplicacionPagoId = MovCaja.AplicacionPagoId "
                                "LEFT JOIN Clientes ON Clientes.ClienteId = r.ClienteId "
                                "LEFT JOIN AFIPProvincias ON AFIPProvincias.AFIPProvinciaId = Clientes.AFIPProvinciaId "
                                "WHERE MovCaja.MovCajaId = ? ORDER BY r.%3")
                     .arg(SqlDomicilioImpresion(), concepto, c.clave(), c.clave().toLower(), c.tabla()),
                 {id});
}

// El mayor número de certificado de la serie del año (dentro de una transacción, bajo su candado).
qint64 MayorCertificadoImpresion(const CertificadoImpresion& c, const QVariant& anio) {
    // A null year needs its own query because "= NULL" matches no row in SQL. MAX over no rows
    // returns one null row, which becomes 0, so a new series starts at 1.
    Recordset r = anio.isNull() ? GetRs(QStringLiteral("SELECT MAX(NroRetencion) FROM %1 WHERE prefijo2 IS NULL").arg(c.tabla()))
                                : GetRs(QStringLiteral("SELECT MAX(NroRetencion) FROM %1 WHERE prefijo2 = ?").arg(c.tabla()), {anio});
    return r.RecordCount() > 0 ? EnteroImpresion(r.Valor(0)) : 0;
}

// El número que escribe el usuario: un entero mayor que 0; nada si cancela.
std::optional<qint64> NumeroEscritoImpresion() {
    // Repeats until the text is valid or the user cancels. "0", "-3", "12a" and a blank are
    // refused; a leading plus is tested apart because toLongLong would accept "+5" as 5.
    for (;;) {
        const Dialogos::ResultadoEntrada r = Dialogos::Entrada(QStringLiteral("Ingrese el número correcto de certificado"));
        if (!r.aceptado) return std::nullopt;
        bool ok = false;
        const QString t = r.texto.trimmed();
        const qint64 n = t.toLongLong(&ok);
        if (ok && n > 0 && !t.startsWith(QLatin1Char('+'))) return n;
        Dialogos::Mensaje(QStringLiteral("Debe Ingresar un valor numérico"), Dialogos::Exclamacion);
    }
}

// Numera el certificado de la primera fila si no tiene número y devuelve su número; nada si el
// usuario canceló el número a escribir (el certificado queda sin número ni impresión).
std::optional<qint64> NumerarCertificadoImpresion(const CertificadoImpresion& c, Recordset& w, const EncabezadoImpresion& e) {
    w.MoveFirst();
    // A certificate that already has a number keeps it, so printing again neither asks nor writes
    // anything.
    const qint64 guardado = EnteroImpresion(w.Valor(QStringLiteral("nroretencion")));
    if (guardado != 0) return guardado;
    // The numbering acts on this row alone, even if the query returned several. The year chooses
    // the series in which the next number is looked for.
    const QVariant fila = w.Valor(c.clave().toLower());
    const QVariant anio = w.Valor(QStringLiteral("prefijo2"));
    // The confirmation applies to ganancias only; an IVA certificate takes the next number without
    // a question.
    const bool confirma = c.ganancias && Opcion(QStringLiteral("InstConfirmaNroCertificado"));

    // Las preguntas, antes de la transacción: nadie espera el candado mientras el usuario lee.
    std::optional<qint64> escrito;
    if (confirma) {
        // This maximum serves only to propose a number. If it is 41 the user is asked about 42; if
        // it is 0 the series is empty and no question appears.
        const qint64 mayor = MayorCertificadoImpresion(c, anio);
        if (mayor != 0 &&
            Dialogos::Mensaje(QStringLiteral("El nro de certificado de retención que se va a asignar es: %1. Es correcto?").arg(mayor + 1),
                              Dialogos::SiNo | Dialogos::Pregunta) != Dialogos::RespSi) {
            // escrito is filled only when the user rejects the proposal. After a yes it stays
            // empty and the number is worked out again inside the transaction.
            escrito = NumeroEscritoImpresion();
            if (!escrito) return std::nullopt;
        }
    }

    // The check for an existing number, the choice of the new one and the updates belong to one
    // transaction, so the certificate and the current account change together.
    Transaccion t;
    // Otro puesto pudo numerarlo mientras tanto: vale el suyo.
    Recordset actual = GetRs(QStringLiteral("SELECT NroRetencion FROM %1 WHERE %2 = ?").arg(c.tabla(), c.clave()), {fila});
    const qint64 yaNumerado = actual.RecordCount() > 0 ? EnteroImpresion(actual.Valor(0)) : 0;
    // The number found here replaces whatever this user confirmed or typed, and no update runs.
    if (yaNumerado != 0) {
        t.Commit();
        return yaNumerado;
    }
    // The maximum is read again because the one shown in the question may be out of date: a user
    // who accepted 42 gets 43 if another station took 42 in the meantime. A typed number is used
    // as it is, without comparing it with the series.
    const qint64 numero = escrito ? *escrito : MayorCertificadoImpresion(c, anio) + 1;
    // The payment date is the voucher's date at midnight, not the day of printing.
    const QDateTime fpago(e.fecha.date(), QTime(0, 0));
    if (confirma) {
        // El certificado lleva el comprobante, y la fila de la retención en la cuenta corriente, su número.
        Ejecutar(QStringLiteral("UPDATE %1 SET NroRetencion = ?, fpago = ?, NroComprobante = ? WHERE %2 = ?").arg(c.tabla(), c.clave()),
                 {numero, fpago, QStringLiteral("%1-%2").arg(e.prefijo).arg(e.nro), fila});
        // The current account row is found by the voucher's number, prefix, type and party, plus
        // the first 13 characters of its detail, which is the exact length of 'Ret.Ganancias'.
        // Changing that text means changing the length too. The update replaces Nro, one of the
        // fields used in the search, so the row is then known by the certificate number.
        Ejecutar(QStringLiteral("UPDATE CtaCte SET Nro = ? WHERE Nro = ? AND Prefijo = ? AND TipoComprobanteId = ? AND ClienteId = ? "
                                "AND SUBSTR(Detalle, 1, 13) = 'Ret.Ganancias'"),
                 {numero, e.nro, e.prefijo, e.tipo, e.cliente});
    } else {
        // Without the confirmation option the certificate receives just its number and payment
        // date; NroComprobante and the current account stay as they were.
        Ejecutar(QStringLiteral("UPDATE %1 SET NroRetencion = ?, fpago = ? WHERE %2 = ?").arg(c.tabla(), c.clave()), {numero, fpago, fila});
    }
    t.Commit();
    return numero;
}

// The checks come before the numbering on purpose: a voucher with no withholding row, or with no
// positive amount in the account, leaves without using up a number. A cancelled number also ends
// the step, and the caller goes on with the next document.
void CertificadoImpresionCaja(ImpresionCaja& im, const CertificadoImpresion& c) {
    Recordset w = ConsultaCertificadoImpresion(c, im.e.id);
    if (w.RecordCount() == 0) return;
    const std::optional<Importe> retenido = HaberEnCuentaImpresion(im.e.id, c.cuenta());
    if (!retenido || *retenido <= Importe()) return;
    const std::optional<qint64> numero = NumerarCertificadoImpresion(c, w, im.e);
    if (!numero) return;
    // The first recordset was read before the update, so it still holds the empty number and date;
    // the report needs the fresh rows.
    w = ConsultaCertificadoImpresion(c, im.e.id);   // con el número y la fecha de pago escritos
    w.MoveFirst();

    clsSistema& s = Sistema();
    clsReportServer srv;
    srv.AgregarDatosReporte(QStringLiteral("lblDireccion"), QStringLiteral("Direccion:") + s.Direccion + QStringLiteral(" Localidad:") +
                                                                s.Localidad + QStringLiteral(" Provincia:") + s.provincia +
                                                                QStringLiteral(" C.P.:") + s.codpostal);
    // Joins the first four characters of prefijo1, the year in prefijo2 and the number at width 6,
    // with hyphens between them. The number comes from the numbering step, not from the recordset.
    srv.AgregarDatosReporte(QStringLiteral("NroRetencion"), TextoImpresion(w.Valor(QStringLiteral("prefijo1"))).left(4) + QLatin1Char('-') +
                                                                TextoImpresion(w.Valor(QStringLiteral("prefijo2"))) + QLatin1Char('-') +
                                                                basCajas::Ceros(*numero, 6));
    // The amount withheld is the Haber of the voucher's own line, not MontoRetPracticada from the
    // certificate table.
    srv.AgregarDatosReporte(QStringLiteral("FLdRetencion"), Formato::Numero(*retenido));
    // With this option a ganancias certificate shows Diferencia as its base and adds the order's
    // total and number; otherwise, and for IVA in any case, the base is the MontoGravado of the
    // application.
    const bool montoOrden = c.ganancias && Opcion(QStringLiteral("InstCertificadoMontoOrden"));
    if (montoOrden) {
        srv.AgregarDatosReporte(QStringLiteral("FLdMontoBase"), Formato::Numero(Importe::Desde(w.Valor(QStringLiteral("Diferencia")))));
        srv.AgregarDatosReporte(QStringLiteral("FLdMontoOP"), Formato::Numero(im.e.debe));
        srv.AgregarDatosReporte(QStringLiteral("Field36_203"), QStringLiteral("OP %1-%2").arg(im.e.prefijo).arg(im.e.nro));
    } else {
        srv.AgregarDatosReporte(QStringLiteral("FLdMontoBase"), Formato::Numero(Importe::Desde(w.Valor(QStringLiteral("montogravado")))));
    }
    // The report is shared by both taxes, so the IVA certificate replaces this label with its own
    // tax name.
    if (!c.ganancias) srv.AgregarDatosReporte(QStringLiteral("Label327"), QStringLiteral("IMPUESTO AL VALOR AGREGADO"));

    // The order of the branches is the priority: by id, then mail, then direct printing, then the
    // preview. The third argument of ShowReportRS is the preview flag and the fourth the number of
    // copies.
    const bool directa = Opcion(QStringLiteral("InstCertificadoImpresionDirecta"));
    if (im.porId) {
        // The legend is left out of a reprint when the order amounts are shown, since montoOrden
        // is then true.
        if (!montoOrden) srv.AgregarDatosReporte(QStringLiteral("fldNoValido"), NoValidoImpresion);
        srv.ShowReportRS(203, w, true);
    } else if (im.mail) {
        ExportarImpresion(im, srv, 203, w, c.sufijo());
    } else if (directa) {
        srv.ShowReportRS(203, w, false, 1);
    } else if (c.ganancias) {
        // This last case covers ganancias alone: a preview with 2 copies, or 1 with the single
        // copy option. An IVA certificate is output by id, by mail or with the direct option.
        srv.ShowReportRS(203, w, true, Opcion(QStringLiteral("InstCertificadoUnaCopia")) ? 1 : 2);
    }
}

// ---- certificado de ingresos brutos (consulta I)

void IngresosBrutosImpresionCaja(ImpresionCaja& im) {
    // A null parameter means this withholding is not configured and there is nothing to print.
    // Unlike the other two, this certificate takes no number and writes nothing to the database.
    const QVariant cuenta = Sistema().Campos(QStringLiteral("CajaCtaContableRIngBrutos"));
    if (cuenta.isNull()) return;
    Recordset rs = GetRs(QStringLiteral("SELECT Clientes.Nombre AS Cliente, Clientes.CUIT, %1 AS Domicilio, MovCajaDetalle.Haber, "
                                        "MovCaja.Debe AS debe, MovCaja.Fecha, MovCaja.Nro AS Numero "
                                        "FROM MovCaja INNER JOIN MovCajaDetalle ON MovCajaDetalle.MovCajaId = MovCaja.MovCajaId "
                                        "LEFT JOIN Clientes ON Clientes.ClienteId = MovCaja.ClienteId "
                                        "LEFT JOIN AFIPProvincias ON AFIPProvincias.AFIPProvinciaId = Clientes.AFIPProvinciaId "
                                        "WHERE MovCaja.MovCajaId = ? AND MovCajaDetalle.CuentaContableId = ? "
                                        "ORDER BY MovCajaDetalle.Nro, MovCajaDetalle.MovCajaDetalleId")
                             .arg(SqlDomicilioImpresion()),
                         {im.e.id, cuenta});
    if (rs.RecordCount() == 0) return;
    rs.MoveFirst();
    clsReportServer srv;
    // The amount in words is taken from the first line in the account, in the same Nro order used
    // for the other withholdings.
    srv.AgregarDatosReporte(QStringLiteral("fldImporteLetras"),
                            basGeneral::BuscarNumeros(Importe::Desde(rs.Valor(QStringLiteral("Haber"))), QStringLiteral("pesos")).toUpper());
    // A reprint and a new print show the same preview here, without a legend. porId is tested
    // before mail so that a call by id does not create the PDF.
    if (im.porId) srv.ShowReportRS(204, rs, true);
    else if (im.mail) ExportarImpresion(im, srv, 204, rs, QStringLiteral("-RIB.pdf"));
    else srv.ShowReportRS(204, rs, true);
}

// ---- cheques propios en el formulario de su banco (consulta C)

// Los formularios de una opción (su valor principal, "MACRO=210,CBA=289") o los de omisión.
using FormularioChequeImpresion = ClsCheques::FormularioCheque;
std::vector<FormularioChequeImpresion> FormulariosImpresion(const QString& opcion, const QString& porOmision) {
    return ClsCheques::FormulariosCheque(opcion, QString(), porOmision);
}

// Selects the voucher's cheques drawn on a ledger account marked to print cheques; cheques without
// an account are left out. The date parts are returned separately for the issue and due dates, so
// a form can place day, month and year apart.
Recordset ConsultaChequesImpresion(qint64 id, const QString& banco) {
    // q gathers the SQL text and its values together, so the placeholders and the list stay in
    // step when the bank condition is added.
    basLibros::Sql q;
    q(QStringLiteral("SELECT cc.Importe, %1 AS dia, %2 AS mes, %3 AS anio, %4 AS diaV, %5 AS mesV, %6 AS anioV, cc.FCheque AS fcheque, "
                     "cc.FVto AS fvto, cc.CUITLibrador, cc.ParaDepositar, cc.CuentaContableId AS cuentacontableid, "
                     "cc.NroCheque AS Nrocheque, cc.ClienteCtaBancariaId, PlanCuentas.Nombre AS CuentaB "
                     "FROM CarteraCheques cc INNER JOIN PlanCuentas ON PlanCuentas.CuentaContableId = cc.CuentaContableId "
                     "WHERE cc.MovCajaId = ? AND COALESCE(cc.CuentaContableId, 0) <> 0 AND PlanCuentas.ImprimeCheque = 1")
          .arg(ParteFecha(QStringLiteral("dia"), QStringLiteral("cc.FCheque")), ParteFecha(QStringLiteral("mes"), QStringLiteral("cc.FCheque")),
               ParteFecha(QStringLiteral("anio"), QStringLiteral("cc.FCheque")), ParteFecha(QStringLiteral("dia"), QStringLiteral("cc.FVto")),
               ParteFecha(QStringLiteral("mes"), QStringLiteral("cc.FVto")), ParteFecha(QStringLiteral("anio"), QStringLiteral("cc.FVto"))),
      {id});
    // An empty bank means all the cheques. Otherwise the account name must contain the text,
    // ignoring case, and EscaparLike makes a "%" or "_" in that text count as a plain character.
    if (!banco.isEmpty())
        q(QStringLiteral(" AND ") + ParecidoSinMayusculas(QStringLiteral("PlanCuentas.Nombre")),
          {QStringLiteral("%") + EscaparLike(banco) + QStringLiteral("%")});
    q(QStringLiteral(" ORDER BY cc.NroCheque, cc.CarteraChequeId"));
    return GetRs(q.texto, q.valores);
}

void ChequesPropiosImpresionCaja(const ImpresionCaja& im) {
    // The cheques are read before the question, so a voucher without printable cheques does not
    // bother the user.
    Recordset todos = ConsultaChequesImpresion(im.e.id, QString());
    if (todos.RecordCount() == 0) return;
    if (Dialogos::Mensaje(QStringLiteral("Imprime Cheque/s?"), Dialogos::SiNo | Dialogos::Pregunta) != Dialogos::RespSi) return;

    if (Opcion(QStringLiteral("InstChequesPorBancoDirecto"))) {
        // Todos al formulario del banco que nombra la cuenta del primer cheque, sin vista previa.
        todos.MoveFirst();
        // Both sides are put in uppercase, so the match ignores case. The first form whose text
        // appears in the account name takes the whole batch, including cheques drawn on other
        // accounts.
        const QString cuenta = TextoImpresion(todos.Valor(QStringLiteral("CuentaB"))).toUpper();
        for (const FormularioChequeImpresion& f :
             FormulariosImpresion(QStringLiteral("InstChequesPorBancoDirecto"), QStringLiteral("MACRO=210,GALICIA=288,PATAGONIA=290,SANTANDER=291")))
            if (cuenta.contains(f.texto.toUpper())) {
                clsReportServer srv;
                srv.ShowReportRS(f.reporte, todos, false);
                return;
            }
        // With this option on, an account that matches no form prints nothing; the options below
        // are not tried.
        return;
    }
    // The order of this table is a priority: the first option that is on decides and the rest are
    // not looked at. The second column is the text=report list used when the option brings no list
    // of its own; the last entry has none, so its forms must come from the option.
    static const struct {
        const char* opcion;
        const char* porOmision;
    } porBanco[] = {{"InstChequesMacroCbaNacion", "MACRO=210,CBA=289,NACION=288"},
                    {"InstChequesMacroGaliciaFrances", "MACRO=210,GALICIA=289,FRANCES=288"},
                    {"InstChequesMacroGalicia", "MACRO=210,GALICIA=288"},
                    {"InstChequesSuperCba", "SUPER=288,CBA=210"},
                    {"InstChequesNacionMacro", "NACION=210,MACRO=289"},
                    {"InstChequesPorCuentaBancaria", ""}};
    for (const auto& b : porBanco) {
        const QString opcion = QLatin1String(b.opcion);
        if (!Opcion(opcion)) continue;
        const std::vector<FormularioChequeImpresion> formularios = FormulariosImpresion(opcion, QLatin1String(b.porOmision));
        if (formularios.empty()) {
            Dialogos::Mensaje(QStringLiteral("Para imprimir los cheques falta en la opción %1 el nombre de cada cuenta bancaria con su "
                                             "formulario (texto=reporte,texto=reporte).")
                                  .arg(opcion),
                              Dialogos::Exclamacion);
            return;
        }
        // Los cheques de las cuentas que nombran a cada banco, juntos en su formulario.
        for (const FormularioChequeImpresion& f : formularios) {
            // Each form gets its own query and preview, and a bank without cheques in this voucher
            // is skipped. A cheque is grouped by its account name, so the texts of one option
            // should not overlap, or the same cheque would appear in two groups.
            Recordset grupo = ConsultaChequesImpresion(im.e.id, f.texto);
            if (grupo.RecordCount() == 0) continue;
            clsReportServer srv;
            srv.ShowReportRS(f.reporte, grupo, true);
        }
        return;
    }
    // Reached when none of the bank options is on: all the cheques go to report 210 with a
    // preview.
    clsReportServer srv;
    srv.ShowReportRS(210, todos, true);
}

// ---- orden de pago o recibo

// El nombre del usuario que cargó el comprobante (de la base de seguridad); vacío si no está.
QString UsuarioRealImpresion(qint64 id) {
    // The user table lives in another database, whose name comes from the system settings, so
    // Tabla builds its qualified name. The inner join gives no row for an unknown user and the
    // label is then empty.
    Recordset r = GetRs(QStringLiteral("SELECT U.Nombre FROM MovCaja INNER JOIN %1 U ON MovCaja.UsuarioId = U.UsuarioId WHERE MovCaja.MovCajaId = ?")
                            .arg(Tabla(Sistema().strBaseSistema.trimmed(), QStringLiteral("Usuarios"))),
                        {id});
    return r.RecordCount() > 0 ? TextoImpresion(r.Valor(0)) : QString();
}

// The voucher goes first, then the cheque list, the certificates and finally the own cheques. A
// missing voucher raises an error before anything is shown or numbered.
void OrdenReciboImpresionCaja(ImpresionCaja& im) {
    Recordset v = ConsultaComprobanteImpresion(im.e.id, im.pollos);
    if (v.RecordCount() == 0)
        throw ErrorErp::Negocio(QStringLiteral("No se encuentra el comprobante de caja %1 para imprimirlo.").arg(im.e.id));
    {
        clsReportServer srv;
        // A reprint by id carries the legend unless it is a sueldos call. That call follows the
        // branches below instead and may export to PDF or show the user labels.
        if (im.porId && !im.sueldos) {
            srv.AgregarDatosReporte(QStringLiteral("fldNoValido"), NoValidoImpresion);
            srv.ShowReportRS(200, v, true);
        } else if (im.mail) {
            ExportarImpresion(im, srv, 200, v, QStringLiteral(".pdf"));
        } else {
            if (Opcion(QStringLiteral("InstUsuarioEnMovimiento")))
                srv.AgregarDatosReporte(QStringLiteral("lblUsuario1"), QStringLiteral("USUARIO:") + im.e.usuario);
            if (Opcion(QStringLiteral("InstUsuarioRealEnMovimiento")))
                srv.AgregarDatosReporte(QStringLiteral("lblUsuario"), UsuarioRealImpresion(im.e.id));
            srv.ShowReportRS(200, v, true);
        }
    }
    // El pie del comprobante resumió sus cheques: la lista completa va aparte.
    if (ClsCheques::blnChequesAdjuntos) {
        // blnChequesAdjuntos is shared by the whole program and GetComprobante clears it at the
        // start, so it has to be read after the voucher's report, not before.
        Recordset cheques = ClsCheques::GetCheques(im.e.id, 0, false);
        clsReportServer srv;
        if (im.mail) ExportarImpresion(im, srv, 223, cheques, QStringLiteral("-CHEQUES.pdf"));
        else srv.ShowReportRS(223, cheques, true);
    }
    // Ganancias and IVA are independent: a cancelled number in the first does not stop the second.
    CertificadoImpresionCaja(im, CertificadoImpresion{true});
    CertificadoImpresionCaja(im, CertificadoImpresion{false});
    IngresosBrutosImpresionCaja(im);
    // Own cheques are offered only for a new print on paper; a reprint by id or a mail run does
    // not touch the cheque forms.
    if (!im.porId && !im.mail) ChequesPropiosImpresionCaja(im);
}

// ---- minuta (consulta M)

Recordset ConsultaMinutaImpresion(int tipo, qint64 id) {
    // Type 4 is the previous month's minuta. It has its own title, adds the CUIT, and lacks
    // NroRec, clientedesde and movcajadetalleid.
    const bool mesAnterior = tipo == 4;
    QStringList c;
    c << QStringLiteral("Clientes.NroCtaCte") << QStringLiteral("Clientes.Nombre AS Cliente") << QStringLiteral("Clientes.Calle")
      << QStringLiteral("Clientes.Nro") << QStringLiteral("Clientes.Piso") << QStringLiteral("Clientes.Dpto")
      << QStringLiteral("Clientes.CodPostal") << QStringLiteral("Clientes.Localidad")
      << QStringLiteral("'%1' AS Tipo").arg(mesAnterior ? QStringLiteral("MINUTA CONTABLE MES ANTERIOR") : QStringLiteral("MINUTA CONTABLE"))
      << Relleno(QStringLiteral("MovCaja.Prefijo"), 4) + QStringLiteral(" AS Prefijo");
    if (!mesAnterior) c << Relleno(QStringLiteral("MovCaja.Nro"), 8) + QStringLiteral(" AS NroRec");
    c << Relleno(QStringLiteral("MovCaja.Nro"), 8) + QStringLiteral(" AS NroRecibo");
    if (mesAnterior) c << QStringLiteral("Clientes.CUIT AS cuit");
    c << QStringLiteral("MovCaja.Fecha") << QStringLiteral("d.Debe") << QStringLiteral("d.Haber") << QStringLiteral("d.DebeEsp AS Debeesp")
      << QStringLiteral("d.HaberEsp AS Haberesp") << QStringLiteral("MovCaja.MovCajaId AS movcajaid") << QStringLiteral("MovCaja.NroFormulario")
      << QStringLiteral("MovCaja.AsientoId") << QStringLiteral("PlanCuentas.ImpCaja") << QStringLiteral("PlanCuentas.Codigo")
      << QStringLiteral("PlanCuentas.Nombre AS Cuenta") << QStringLiteral("'         ' || COALESCE(MovCaja.Nota, '') AS Nota")
      << QStringLiteral("d.Detalle AS detalle");
    // The detail id is more than data: SQL requires the sort column of a SELECT DISTINCT to be in
    // its list, and this branch orders by movcajadetalleid. Removing it would break the query.
    if (!mesAnterior) c << QStringLiteral("Parte.NroCtaCte AS clientedesde") << QStringLiteral("d.MovCajaDetalleId AS movcajadetalleid");
    // The dates are found through the ledger entry number. MIN leaves one date when the entry has
    // several rows, and null when it has none.
    if (Opcion(QStringLiteral("InstMinutaFechasCtaCteIVA")))
        c << QStringLiteral("(SELECT MIN(CtaCte.Fecha) FROM CtaCte WHERE CtaCte.NroAsiento = MovCaja.AsientoId) AS CCFecha")
          << QStringLiteral("(SELECT MIN(IVA.Fecha) FROM IVA WHERE IVA.NroAsiento = MovCaja.AsientoId) AS IVAFecha");
    // The inner join with the detail gives one row per line, so a minuta without lines comes back
    // empty. Type 4 follows the line number, the others the detail id.
    return GetRs(QStringLiteral("SELECT %1%2 FROM MovCaja INNER JOIN MovCajaDetalle d ON d.MovCajaId = MovCaja.MovCajaId "
                                "LEFT JOIN PlanCuentas ON PlanCuentas.CuentaContableId = d.CuentaContableId "
                                "LEFT JOIN Clientes ON Clientes.ClienteId = MovCaja.ClienteId "
                                "LEFT JOIN Clientes Parte ON Parte.ClienteId = d.ClienteId WHERE MovCaja.MovCajaId = ? ORDER BY %3")
                     .arg(mesAnterior ? QString() : QStringLiteral("DISTINCT "), c.join(QStringLiteral(", ")),
                          mesAnterior ? QStringLiteral("d.Nro, d.MovCajaDetalleId") : QStringLiteral("movcajadetalleid")),
                 {id});
}

// El rótulo de cada copia numerada: la primera sin rótulo, desde la sexta "SEXTUPLICADO".
QString RotuloCopiaImpresion(int copia) {
    // Copy 3 takes index 2, "TRIPLICADO"; copy 8 stays at index 5, the last label; anything below
    // 1 takes index 0. The limits keep the index inside the six entries.
    static const char* const rotulos[] = {"", "DUPLICADO", "TRIPLICADO", "CUADRUPLICADO", "QUINTUPLICADO", "SEXTUPLICADO"};
    return QLatin1String(rotulos[copia < 1 ? 0 : copia > 6 ? 5 : copia - 1]);
}

// The options are tried in order and the first one that is on decides the copies: two, one,
// numbered, or a plain preview. A call by id comes before all of them and carries the legend.
void MinutaImpresionCaja(clsCajas& caja, const ImpresionCaja& im) {
    const bool mesAnterior = im.e.tipo == 4;
    Recordset m = ConsultaMinutaImpresion(im.e.tipo, im.e.id);
    const bool usuarioReal = Opcion(QStringLiteral("InstUsuarioRealEnMovimiento"));
    if (im.porId) {
        clsReportServer srv;
        if (usuarioReal) srv.AgregarDatosReporte(QStringLiteral("lblUsuario"), UsuarioRealImpresion(im.e.id));
        srv.AgregarDatosReporte(QStringLiteral("fldNoValido"), NoValidoImpresion);
        srv.ShowReportRS(205, m, true);
    } else if (Opcion(QStringLiteral("InstMinutaDosCopias"))) {
        clsReportServer srv;
        srv.ShowReportRS(205, m, false, 2);
    } else if (Opcion(QStringLiteral("InstMinutaUnaCopia"))) {
        clsReportServer srv;
        // Only the previous month's minuta is previewed here; the current one goes out directly.
        srv.ShowReportRS(205, m, mesAnterior, 1);
    } else if (Opcion(QStringLiteral("InstMinutaCopiasNumeradas"))) {
        // Entera, de 0 a MaximoCopiasImpresion ("1.5" o "3x" se avisan y se vuelven a pedir); en blanco o
        // cancelada, ninguna.
        const qint64 copias = Dialogos::EntradaEntera(QStringLiteral("Ingrese la Cantidad de copias a Imprimir"),
                                                      QStringLiteral("La cantidad de copias"), 0, MaximoCopiasImpresion)
                                  .value_or(0);
        // Each copy is a separate print with its own report object, because the label changes from
        // one to the next. With 0 copies the loop does nothing, but the step for rejected cheques
        // below still runs.
        for (int copia = 1; copia <= copias; ++copia) {
            clsReportServer srv;
            if (copia > 1) srv.AgregarDatosReporte(QStringLiteral("FLDORIGINAL"), RotuloCopiaImpresion(copia));
            srv.ShowReportRS(205, m, false, 1);
        }
    } else {
        clsReportServer srv;
        if (Opcion(QStringLiteral("InstUsuarioEnMovimiento")))
            srv.AgregarDatosReporte(QStringLiteral("lblUsuario1"), QStringLiteral("USUARIO:") + im.e.usuario);
        // The name of the user who loaded the voucher is left out of type 4 here, although a call
        // by id adds it to either type.
        if (usuarioReal && !mesAnterior) srv.AgregarDatosReporte(QStringLiteral("lblUsuario"), UsuarioRealImpresion(im.e.id));
        srv.ShowReportRS(205, m, true);
    }
    // Una minuta nueva que toma un cheque rechazado: su nota de débito.
    if (!mesAnterior && !im.porId) {
        // An account parameter that is null turns this step off. One detail line in that account
        // is enough, so the query stops at the first. The debit note does not depend on how many
        // copies were printed.
        const QVariant rechazados = Sistema().Campos(QStringLiteral("CajaChequesRechazados"));
        if (!rechazados.isNull() &&
            GetRs(QStringLiteral("SELECT MovCajaDetalleId FROM MovCajaDetalle WHERE MovCajaId = ? AND CuentaContableId = ?") + Limite(1),
                  {im.e.id, rechazados})
                    .RecordCount() > 0)
            caja.GetNDChequeRechazado();
    }
}

// ---- nota de envío de una orden de pago (consulta N)

void NotaEnvioImpresionCaja(const ImpresionCaja& im) {
    // The question comes first, so a no costs neither the query nor the request for copies.
    if (Dialogos::Mensaje(QStringLiteral("Imprime nota de envio de este pago?"), Dialogos::SiNo | Dialogos::Pregunta) != Dialogos::RespSi)
        return;
    // The carrier's data come from the party's Rubros row and may be missing, but the party itself
    // is required: an order without one returns nothing and the note is skipped.
    Recordset n = GetRs(
        QStringLiteral("SELECT %1 AS NroNotaEnvio, MovCaja.Fecha AS FechaDespacho, Rubros.Nombre AS Transporte, Rubros.Direccion, "
                       "Rubros.Descripcion, Rubros.Tel AS TelT, COALESCE(Rubros.Localidad, '') || '-' || COALESCE(Rubros.provincia, '') || "
                       "'-CP:' || COALESCE(Rubros.codpostal, '') AS LocT, Clientes.Nombre AS Cliente, Clientes.Calle, Clientes.Tel1 AS tel1, "
                       "Clientes.Nro, Clientes.Localidad, AFIPProvincias.Nombre AS Provincia, Clientes.CUIT AS Cuit, "
                       "Clientes.NroCtaCte AS Nroctacte, '001' AS Bultos, 0 AS Cero, MovCaja.Debe AS ValorDeclarado, '' AS NroGuia "
                       "FROM MovCaja INNER JOIN Clientes ON Clientes.ClienteId = MovCaja.ClienteId "
                       "LEFT JOIN Rubros ON Rubros.RubroId = Clientes.RubroID "
                       "LEFT JOIN AFIPProvincias ON AFIPProvincias.AFIPProvinciaId = Clientes.AFIPProvinciaId WHERE MovCaja.MovCajaId = ?")
            .arg(Relleno(QStringLiteral("MovCaja.Nro"), 8)),
        {im.e.id});
    if (n.RecordCount() == 0) return;
    // Entera, de 1 a MaximoCopiasImpresion: otra se avisa y se vuelve a pedir; en blanco, las 2 que el
    // cuadro trae; cancelada, ninguna nota.
    const std::optional<qint64> copias = Dialogos::EntradaEntera(QStringLiteral("Ingrese la cantidad de copias"), QStringLiteral("La cantidad de copias"),
                                                                 1, MaximoCopiasImpresion, QStringLiteral("Copias"), QStringLiteral("2"));
    if (!copias) return;
    clsReportServer srv;
    srv.AgregarDatosReporte(QStringLiteral("LblFlete"), QStringLiteral("Flete en orígen - Retira en destino"));
    // The cast to int cannot lose anything, since the entry is limited to MaximoCopiasImpresion,
    // which is 99.
    srv.ShowReportRS(595, n, true, int(*copias));
}

// ---- correo a la parte

void CorreoImpresionCaja(const ImpresionCaja& im) {
    const QString comprobante = ArchivoImpresion(im.e, QStringLiteral(".pdf"));
    if (!im.escritos.contains(comprobante)) return;   // sin el comprobante no hay nada que mandar
    // A voucher without a party has cliente 0, which normally finds no row and ends the step
    // without a message.
    Recordset p = GetRs(QStringLiteral("SELECT Nombre, Email FROM Clientes WHERE ClienteId = ?"), {im.e.cliente});
    if (p.RecordCount() == 0) return;
    QString email = TextoImpresion(p.Valor(QStringLiteral("Email")));
    // A length of 7 characters or fewer is taken as no usable address, and 8 is the shortest
    // accepted. Nothing else in the text is checked.
    if (email.size() <= 7) return;
    if (Dialogos::Mensaje(QStringLiteral("Desdea enviar el comprobante por mail a ") + email + QStringLiteral("...?"),
                          Dialogos::SiNo | Dialogos::Pregunta) != Dialogos::RespSi)
        return;
    QString adjuntos = comprobante;
    // A file is attached only if this call wrote it. A PDF with the same name left on disk by an
    // earlier print is ignored, so the mail does not carry old data. The names are joined with
    // semicolons after the voucher's own.
    for (const char* sufijo : {"-RIB.pdf", "-RG.pdf", "-CHEQUES.pdf"}) {
        const QString archivo = ArchivoImpresion(im.e, QLatin1String(sufijo));
        if (im.escritos.contains(archivo)) adjuntos += QLatin1Char(';') + archivo;
    }
    QString asunto = QStringLiteral("Comp. Nro: %1-%2-%3").arg(im.e.tipo).arg(im.e.prefijo).arg(im.e.nro);
    QString cuerpo = QStringLiteral("Estimado Cliente ") + TextoImpresion(p.Valor(QStringLiteral("Nombre"))) + QStringLiteral("\r\n\r\n") +
                     QStringLiteral("Adjunto le envio el comprobante electrónico en formato PDF. Ante cualquier inconveniente por favor "
                                    "contactarse a la brevedad ya que este mail es enviado automáticamente desde el sistema de gestión.") +
                     QStringLiteral("\r\n\r\n") + QStringLiteral("Desde ya muchísimas gracias y quedo a su entera disposición.");
    clsReportServer srv;
    srv.Enviar_Mail(email, asunto, cuerpo, adjuntos);
}

} // namespace

// With an id of 0 it prints the object's current record as a new voucher; with an id it prints
// that one as a reprint, even when it is already the current record. Errors from any step leave
// through the closing macro, and documents already printed or numbered by then stay as they are.
void clsCajas::GetComprobante(qint64 lngCajaId, bool blnSueldos, bool blnMail, bool blnReciboPollo) {
    try {
        // The flag is static and could keep the value of an earlier voucher, which would print a
        // cheque list that does not belong to this one.
        ClsCheques::blnChequesAdjuntos = false;
        // Por id se imprime ese comprobante: si no es el actual, se carga.
        const bool hayActual = !rs_.IsNothing() && !rs_.Eof() && !rs_.Bof();
        // The conditions run from left to right, so GetByKey is called only when an id was given
        // and the object holds another record or none. Loading it changes the object's current
        // record, and the caller keeps that change.
        if (lngCajaId != 0 && (!hayActual || EnteroImpresion(rs_.Valor(QStringLiteral("MovCajaId"))) != lngCajaId) &&
            !GetByKey(lngCajaId))
            throw ErrorErp::Negocio(QStringLiteral("No se encuentra el comprobante de caja %1 para imprimirlo.").arg(lngCajaId));
        // Checked after the possible load, so it covers both ways in: no recordset, a position
        // outside the rows, or a new record that has no id yet.
        if (rs_.IsNothing() || rs_.Eof() || rs_.Bof() || rs_.Valor(QStringLiteral("MovCajaId")).isNull())
            throw ErrorErp::Negocio(QStringLiteral("Solo se imprime un comprobante de caja grabado."));

        // The fields are copied out of rs_ at this point, so the steps work on fixed values and
        // not on the object's recordset.
        ImpresionCaja im;
        im.e.id = lngCajaId != 0 ? lngCajaId : EnteroImpresion(rs_.Valor(QStringLiteral("MovCajaId")));
        im.e.tipo = int(EnteroImpresion(rs_.Valor(QStringLiteral("TipoComprobanteId"))));
        im.e.prefijo = EnteroImpresion(rs_.Valor(QStringLiteral("Prefijo")));
        im.e.nro = EnteroImpresion(rs_.Valor(QStringLiteral("Nro")));
        im.e.cliente = EnteroImpresion(rs_.Valor(QStringLiteral("ClienteId")));
        im.e.imputacion = EnteroImpresion(rs_.Valor(QStringLiteral("imputacionid")));
        im.e.debe = Importe::Desde(rs_.Valor(QStringLiteral("Debe")));
        im.e.usuario = TextoImpresion(rs_.Valor(QStringLiteral("Usuario")));
        im.e.fecha = QDateTime(clsContabilidad::FechaDe(rs_.Valor(QStringLiteral("Fecha"))), QTime(0, 0));
        im.porId = lngCajaId != 0;
        im.sueldos = blnSueldos;
        im.mail = blnMail;
        im.pollos = blnReciboPollo;

        if (im.e.tipo < 3) {
            // The parameters for the voucher's imputation are set before the printing step because
            // the certificates look up their accounts while it runs.
            if (Opcion(QStringLiteral("InstCajaPorImputacion"))) SetParametrosCaja(int(im.e.imputacion));
            OrdenReciboImpresionCaja(im);
        } else if (im.e.tipo == 3 || im.e.tipo == 4) {
            // The object is passed along because the minuta may have to call GetNDChequeRechazado
            // on it. Types above 4 match neither branch and print nothing.
            MinutaImpresionCaja(*this, im);
        }
        // Applies to payment orders only, type 1, once all their documents are out. It does not
        // look at porId or mail, so reprints and mail runs are asked too.
        if (im.e.tipo == 1 && Opcion(QStringLiteral("InstNotaEnvioPago"))) NotaEnvioImpresionCaja(im);
        // The mail has to come last, because escritos is complete only after the earlier steps
        // have exported their files.
        if (im.e.tipo < 3 && im.mail) CorreoImpresionCaja(im);
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.GetComprobante"))
}

// Las rutinas de impresión de la caja que la cuenta corriente busca por nombre
// (clsCtaCte::RutinasImpresion): la cuenta corriente está debajo de la tesorería y no la incluye.
ERP_REGISTRAR {
    auto& r = clsCtaCte::RutinasImpresion();
    // El comprobante de caja, en un objeto propio: con renglones, cargados antes de imprimir.
    r.Registrar(QStringLiteral("clsCajas.GetComprobante"), [](const QVariantList& a) {
        // A missing argument gives an empty QVariant and so the id 0.
        const qint64 id = a.value(0).toLongLong();
        clsCajas caja;
        // A voucher that is not found returns false to the caller here, instead of the error
        // GetComprobante would raise.
        if (!caja.GetByKey(id)) return QVariant(false);
        if (a.value(1).toBool()) caja.FindDetalle();
        // GetByKey has already made this voucher current, so it is not loaded again. Passing the
        // id still marks it as a reprint, so an order or receipt carries the not-valid legend.
        caja.GetComprobante(id, false, false, false);
        return QVariant(true);
    });
    // "Imprimir Recibo" de la ventana "Cuenta Corriente": el recibo del comprobante de caja.
    r.Registrar(QStringLiteral("clsCajas.ImprimirRecibo"), [](const QVariantList& a) {
        clsCajas cajas;
        // The last argument selects the second set of tables, and the id makes it a reprint. Here
        // a voucher that is not found, or an id of 0, raises an error and does not return false.
        cajas.GetComprobante(a.value(0).toLongLong(), false, false, true);
        return QVariant(true);
    });
}

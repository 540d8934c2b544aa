// clsCajas: las filas de cuenta corriente de un comprobante de caja ya grabado, sin comprobante de
// IVA (GrabarCtaCte), con él (GrabarCtaCteIVA) y las de una cobranza con los ítems que cancela
// (GrabarCtaCteCobranza). Las reglas de la fila están en basCtaCte.
#include "treasury/clsCajas.h"
#include "ledger/basCajas.h"
#include "ledger/basCtaCte.h"
#include "clients/basListaIds.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "ledger/clsContabilidad.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <vector>

using namespace basConexiones;

namespace {

// Length limit for the note and detail texts of the account rows.
constexpr int LargoNotaCorta = 100;

// Goes through Importe, rounded to no decimals, so a number stored as a decimal also reads as an
// integer. Null gives 0, which the rest of the code treats as "no account", "no client" or "no
// application".
qint64 EnteroCtaCteCaja(const QVariant& v) {
    return v.isNull() ? 0 : Importe::Desde(v).Redondear(0).Diezmilesimos() / Importe::Escala;
}
QString TextoCtaCteCaja(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
// Drops the time of day, so later comparisons between dates are by whole day. A value that is not
// a date stays invalid, and the rows then fall back to the voucher's date.
QDateTime FechaCtaCteCaja(const QVariant& v) {
    const QDate d = clsContabilidad::FechaDe(v);
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

// Un renglón del comprobante, leído con los vacíos como 0 o texto vacío.
struct RenglonCtaCteCaja {
    qint64 cuenta = 0, cliente = 0, codDetalle = 0;
    Importe debe, haber, debeEsp, haberEsp;
    QDateTime fvto;
    QString detalle;
    /// Al debe cuando su Debe no es 0; su importe es ese Debe, si no su Haber.
    bool AlDebe() const { return !debe.EsCero(); }
    // If both sides carry an amount, the Debe wins and the Haber is ignored, here and in AlNeto. A
    // line with Debe 0 and Haber 250 gives an amount of 250 and adds -250 to the net.
    Importe ImporteRenglon() const { return AlDebe() ? debe : haber; }
    bool ConImporte() const { return !debe.EsCero() || !haber.EsCero(); }
    /// Lo que suma al neto: +Debe al debe, −Haber al haber.
    Importe AlNeto() const { return AlDebe() ? debe : -haber; }
};

// El comprobante grabado tal como lo leen las filas de la cuenta corriente.
struct ComprobanteCtaCteCaja {
    qint64 cliente = 0, cuenta = 0, asiento = 0, prefijo = 0, nro = 0, aplicacion = 0, imputacion = 0;
    int tipo = 0;
    // Kept as variants so that null stays distinct from 0: GrabarCtaCte can be told to count an
    // application id of 0 as an application, but not a null one.
    QVariant movCajaId, aplicacionPagoId;
    QDateTime fecha, fvto;
    Importe debe;
    QString nota, notaCorta;
    std::vector<RenglonCtaCteCaja> renglones;
    // Types 3 and 4 are the ones that may take the date given by the window in GrabarCtaCte.
    bool EsMinuta() const { return tipo == 3 || tipo == 4; }
    /// El detalle de la fila de un renglón: la nota, "-" y el detalle del renglón, en 100 caracteres.
    QString DetalleRenglon(const RenglonCtaCteCaja& r) const {
        // The note "Alquiler" with the detail " Mayo " gives "Alquiler-Mayo". A note of 100
        // characters or more leaves no room for the detail.
        return (nota + QLatin1Char('-') + r.detalle.trimmed()).left(LargoNotaCorta);
    }
};

// Copies the header and lines into plain values once, so the writing methods don't depend on
// cursor positions. The header is read at its current row; the detail is walked from start to end
// and left past its last row.
ComprobanteCtaCteCaja LeerComprobanteCtaCte(Recordset& enc, Recordset& det) {
    // The tests run from left to right: the recordset must exist and be on a row before MovCajaId
    // is read. A null id means the voucher has not been saved, and no account rows are written for
    // it.
    if (enc.IsNothing() || enc.Eof() || enc.Bof() || enc.Valor(QStringLiteral("MovCajaId")).isNull())
        throw ErrorErp(Err::ObjetoNoEstablecido,
                       QStringLiteral("La cuenta corriente es de un comprobante grabado: el objeto no tiene uno."));
    ComprobanteCtaCteCaja c;
    c.cliente = EnteroCtaCteCaja(enc.Valor(QStringLiteral("ClienteId")));
    c.cuenta = EnteroCtaCteCaja(enc.Valor(QStringLiteral("CuentaContableId")));
    c.asiento = EnteroCtaCteCaja(enc.Valor(QStringLiteral("AsientoId")));
    c.prefijo = EnteroCtaCteCaja(enc.Valor(QStringLiteral("Prefijo")));
    c.nro = EnteroCtaCteCaja(enc.Valor(QStringLiteral("Nro")));
    c.tipo = int(EnteroCtaCteCaja(enc.Valor(QStringLiteral("TipoComprobanteId"))));
    c.aplicacionPagoId = enc.Valor(QStringLiteral("AplicacionPagoId"));
    c.aplicacion = EnteroCtaCteCaja(c.aplicacionPagoId);
    c.imputacion = EnteroCtaCteCaja(enc.Valor(QStringLiteral("imputacionid")));
    c.movCajaId = enc.Valor(QStringLiteral("MovCajaId"));
    c.fecha = FechaCtaCteCaja(enc.Valor(QStringLiteral("Fecha")));
    c.fvto = FechaCtaCteCaja(enc.Valor(QStringLiteral("Fvto")));
    c.debe = Importe::Desde(enc.Valor(QStringLiteral("Debe")));
    c.nota = TextoCtaCteCaja(enc.Valor(QStringLiteral("Nota"))).trimmed();
    c.notaCorta = c.nota.left(LargoNotaCorta);
    // A voucher without detail lines leaves the list empty, so the methods below find nothing to
    // add up and write no rows.
    if (!det.IsNothing() && det.RecordCount() > 0) {
        for (det.MoveFirst(); !det.Eof(); det.MoveNext()) {
            RenglonCtaCteCaja r;
            r.cuenta = EnteroCtaCteCaja(det.Valor(QStringLiteral("CuentaContableId")));
            r.cliente = EnteroCtaCteCaja(det.Valor(QStringLiteral("ClienteId")));
            r.codDetalle = EnteroCtaCteCaja(det.Valor(QStringLiteral("CodDetalleId")));
            r.debe = Importe::Desde(det.Valor(QStringLiteral("Debe")));
            r.haber = Importe::Desde(det.Valor(QStringLiteral("Haber")));
            r.debeEsp = Importe::Desde(det.Valor(QStringLiteral("DebeEsp")));
            r.haberEsp = Importe::Desde(det.Valor(QStringLiteral("HaberEsp")));
            r.fvto = FechaCtaCteCaja(det.Valor(QStringLiteral("Fvto")));
            r.detalle = TextoCtaCteCaja(det.Valor(QStringLiteral("Detalle")));
            c.renglones.push_back(r);
        }
    }
    return c;
}

// La fecha dada por la ventana: vacía o "01/01/1900" es la del comprobante (también para quien llama).
void FechaDadaCtaCte(QDateTime& dada, const ComprobanteCtaCteCaja& c) {
    // The argument is a reference, so the caller sees the replaced date. 30/12/1899 is the zero
    // day of OLE dates and is treated as empty, like 01/01/1900.
    if (!dada.isValid() || dada.date() == QDate(1900, 1, 1) || dada.date() == QDate(1899, 12, 30)) dada = c.fecha;
}

// Un número entero de una lista de la opción, o su valor por omisión.
QString ValorCtaCteCaja(const QString& opcion, const QString& clave, const QString& porOmision) {
    // A key that is present but blank also takes the default, so an option cannot be emptied to
    // mean "none".
    const QString v = ValorOpcion(opcion, clave).trimmed();
    return v.isEmpty() ? porOmision : v;
}

// ¿Está `n` en los rangos "6453,6587,14000-18999"?
bool EnRangosCtaCte(qint64 n, const QString& opcion, const QString& clave, const QString& porOmision) {
    // Both ends of a range are included, and a single number is a range of one. With
    // "6453,6587,14000-18999", 6587 and 15000 match and 19000 does not.
    const QString rangos = ValorCtaCteCaja(opcion, clave, porOmision);
    for (const QString& parte : rangos.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList ext = parte.split(QLatin1Char('-'));
        // ok2 starts as true because a single number has no second part to convert.
        bool ok1 = false, ok2 = true;
        const qint64 desde = ext.value(0).trimmed().toLongLong(&ok1);
        const qint64 hasta = ext.size() > 1 ? ext.value(1).trimmed().toLongLong(&ok2) : desde;
        if (!ok1 || !ok2 || ext.size() > 2)
            throw ErrorErp::Negocio(QStringLiteral("El valor %1 de la opción %2 no es una lista de números y rangos: \"%3\".")
                                        .arg(clave, opcion, rangos));
        // Returns at the first match, so a malformed part further along the list is not reported
        // for that number.
        if (n >= desde && n <= hasta) return true;
    }
    return false;
}

// La sección de las filas (InstSeccionPorCodigoDetalle: por el código de detalle de los renglones,
// el último que da una gana; InstSeccionPorImputacion: la del encabezado). Vacía: no se escribe.
QVariant SeccionCtaCte(const ComprobanteCtaCteCaja& c, bool porImputacion) {
    // Turns the option into a map from detail code to section and looks each line up in it. With
    // the default pairs, lines with codes 148 and then 151 give section 3.
    if (Opcion(QStringLiteral("InstSeccionPorCodigoDetalle"))) {
        QMap<qint64, qint64> secciones;
        const QString pares = ValorCtaCteCaja(QStringLiteral("InstSeccionPorCodigoDetalle"), QString(), QStringLiteral("147=1,148=2,151=3"));
        for (const QString& par : pares.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok1 = false, ok2 = false;
            const qint64 codigo = par.section(QLatin1Char('='), 0, 0).trimmed().toLongLong(&ok1);
            const qint64 seccion = par.section(QLatin1Char('='), 1, 1).trimmed().toLongLong(&ok2);
            if (!ok1 || !ok2)
                throw ErrorErp::Negocio(QStringLiteral("El valor de la opción InstSeccionPorCodigoDetalle no es una lista de "
                                                       "código=sección: \"%1\".")
                                            .arg(pares));
            // A code repeated in the option keeps its last section.
            secciones.insert(codigo, seccion);
        }
        QVariant seccion;
        // There is no break here: the loop goes on to the end so that the last matching line
        // decides.
        for (const RenglonCtaCteCaja& r : c.renglones)
            if (secciones.contains(r.codDetalle)) seccion = secciones.value(r.codDetalle);
        // When no line gives a section, the choice falls through to the header's imputation.
        // GrabarCtaCteIVA passes porImputacion as false and so ends with an empty section.
        if (!seccion.isNull()) return seccion;
    }
    if (porImputacion && Opcion(QStringLiteral("InstSeccionPorImputacion"))) return c.imputacion;
    return QVariant();
}

// La segunda cuenta de la categoría de la parte (InstCuentaCategoriaCliente); 0 = ninguna.
qint64 CuentaCategoriaCtaCte(const ComprobanteCtaCteCaja& c) {
    // A voucher without a client has no category, so the query is skipped. A client without a
    // category row, or a category with a null account, also gives 0.
    if (!Opcion(QStringLiteral("InstCuentaCategoriaCliente")) || c.cliente == 0) return 0;
    Recordset r = GetRs(QStringLiteral("SELECT Categorias.CuentaContableAId FROM Categorias INNER JOIN Clientes "
                                       "ON Categorias.CategoriaId = Clientes.CategoriaId WHERE Clientes.ClienteId = ?"),
                        {c.cliente});
    return r.RecordCount() > 0 ? EnteroCtaCteCaja(r.Valor(0)) : 0;
}

// ¿Es un renglón del comprobante? (A la cuenta propia, con la parte del encabezado o sin parte.)
bool DelComprobanteCtaCte(const RenglonCtaCteCaja& r, const ComprobanteCtaCteCaja& c, qint64 cuentaCategoria) {
    // The tests against 0 keep a line without an account from matching a header without one, or a
    // category account that does not exist.
    const bool cuentaPropia = (r.cuenta != 0 && r.cuenta == c.cuenta) || (cuentaCategoria != 0 && r.cuenta == cuentaCategoria);
    // A line on the own account but for another client does not count; it gets a row of its own in
    // that client's account.
    return cuentaPropia && (r.cliente == 0 || r.cliente == c.cliente);
}

// Lo común de toda fila del comprobante: parte, fechas, asiento, identidad y sección.
basCtaCte::Fila& NuevaFilaCtaCte(basCtaCte::Filas& filas, const ComprobanteCtaCteCaja& c, qint64 cliente,
                                  const QVariant& seccion, const Importe& cotizacion) {
    // The row is added here with the voucher's identity; the caller still has to set the amount,
    // side, due date and letter. Both dates start as the voucher's, and the date options change
    // them afterwards.
    basCtaCte::Fila& f = filas.Agregar();
    f.clienteId = cliente;
    f.fecha = c.fecha;
    f.fcarga = c.fecha;
    f.nroAsiento = c.asiento;
    f.tipoComprobanteId = c.tipo;
    f.prefijo = c.prefijo;
    f.nro = c.nro;
    f.seccion = seccion;
    f.cotizacion = QVariant::fromValue(cotizacion);
    return f;
}

// La fila de un renglón con parte: su importe y su lado, gravado el importe, alícuota 0, vence el día
// del renglón (o el del comprobante) y letra " " (la de los renglones de caja).
basCtaCte::Fila& FilaRenglonCtaCte(basCtaCte::Filas& filas, const ComprobanteCtaCteCaja& c, const RenglonCtaCteCaja& r,
                                    const QVariant& seccion, const Importe& cotizacion) {
    // The row goes to the client of the line. The withholding case in GrabarCtaCte calls this with
    // a line that has none and then replaces the client.
    basCtaCte::Fila& f = NuevaFilaCtaCte(filas, c, r.cliente, seccion, cotizacion);
    f.importe = r.ImporteRenglon();
    f.dh = r.AlDebe() ? basCtaCte::Debe : basCtaCte::Haber;
    f.gravado = QVariant::fromValue(f.importe);
    f.alicuota = QVariant::fromValue(Importe());
    f.fvto = r.fvto.isValid() ? r.fvto : c.fvto;
    f.letra = QStringLiteral(" ");
    return f;
}

// Cociente a centavos con las mitades al par, sin redondear antes (1000 / 12 = 83.33).
Importe CotizacionDeRenglon(const Importe& pesos, const Importe& moneda) {
    // Both amounts are in ten-thousandths, so their ratio has no scale, and the factor of 100
    // gives it in cents. For 1000 / 12 that is 1,000,000,000 / 120,000, quotient 8333, which is
    // 83.33. The 128-bit type keeps the product from overflowing. The divisor must not be 0; the
    // caller checks that.
    const __int128 num = __int128(pesos.Diezmilesimos()) * 100;
    const __int128 den = moneda.Diezmilesimos();
    __int128 q = num / den, r = num % den;
    // Integer division truncates toward zero and the remainder takes the sign of the numerator, so
    // the comparison uses absolute values and the sign sets the direction of the adjustment.
    if (r < 0) r = -r;
    const __int128 d = den < 0 ? -den : den;
    const bool negativo = (num < 0) != (den < 0);
    // An exact half moves the quotient when it is odd: 0.25 / 10 is 2.5 cents and stays at 0.02,
    // while 0.35 / 10 is 3.5 cents and goes to 0.04.
    if (2 * r > d || (2 * r == d && q % 2 != 0)) q += negativo ? -1 : 1;
    return Importe::DesdeDiezmilesimos128(q * 100);
}

// Copia el documento adjunto a la carpeta de documentos como "<asiento>.pdf" y devuelve su ruta.
QString CopiarDocumentoCtaCte(const QString& ruta, const QString& documento, qint64 asiento) {
    const QString carpetaParametro = TextoCtaCteCaja(Sistema().Campos(QStringLiteral("RutaArchivos"))).trimmed();
    if (carpetaParametro.isEmpty())
        throw ErrorErp::Negocio(QStringLiteral("Falta la carpeta de los documentos adjuntos (RutaArchivos) en los parámetros de la empresa."));
    const QString carpeta = basGeneral::RutaLocal(carpetaParametro);
    // Without a folder, the document is taken as a path in itself.
    const QString origen = ruta.trimmed().isEmpty() ? documento : QDir(ruta).filePath(documento);
    // The name depends on the entry number alone, so a second document for entry 1520 replaces the
    // earlier 1520.pdf.
    const QString destino = QDir(carpeta).filePath(QString::number(asiento) + QStringLiteral(".pdf"));
    // If the document is already in its place there is nothing to copy. Without this exit, the
    // removal further down would delete the very file that is to be copied.
    if (QFileInfo(origen).absoluteFilePath() == QFileInfo(destino).absoluteFilePath()) return destino;
    // The source is checked before the destination is removed, so a missing document does not cost
    // the copy already stored.
    if (!QFileInfo::exists(origen))
        throw ErrorErp::Negocio(QStringLiteral("No se encuentra el documento adjunto %1.").arg(QDir::toNativeSeparators(origen)));
    QDir().mkpath(carpeta);
    // QFile::copy does not overwrite, so the earlier copy has to go first.
    if (QFile::exists(destino)) QFile::remove(destino);
    if (!QFile::copy(origen, destino))
        throw ErrorErp::Negocio(QStringLiteral("No se pudo copiar el documento adjunto a %1.").arg(QDir::toNativeSeparators(destino)));
    return destino;
}

} // namespace

// Walks the lines once. Those of the voucher itself add up to a signed net, and those of other
// clients become rows. The net is then split into one row per cheque plus a row for what remains.
// The rows are written together, and at the end the part not covered by an application may be
// reopened.
void clsCajas::GrabarCtaCte(const Recordset& rsCheques, const Recordset& rsChequesPropios, const Recordset& rsChequesCartera,
                            const Importe& sngCotizacion, QDateTime& DteFecha, qint64 nroCtaCteParte) {
    try {
        const ComprobanteCtaCteCaja c = LeerComprobanteCtaCte(rs_, rsDetalle_);
        // DteFecha is changed for the caller too, before any row exists.
        FechaDadaCtaCte(DteFecha, c);
        const QDateTime dada = DteFecha;
        const QVariant seccion = SeccionCtaCte(c, true);

        // Estado de la aplicación, antes de la transacción.
        bool aplicado = false;
        Importe noAplicado;
        // The two options are alternatives: with InstCanceladoSiAplicado on, InstSaldoNoAplicado
        // is not looked at and noAplicado stays at 0.
        if (Opcion(QStringLiteral("InstCanceladoSiAplicado"))) {
            const QString tipos = ValorCtaCteCaja(QStringLiteral("InstCanceladoSiAplicado"), QStringLiteral("tipos"), QStringLiteral("1,2"));
            const bool tipoAlcanzado = tipos.compare(QLatin1String("todos"), Qt::CaseInsensitive) == 0 ||
                                       basListaIds::Leer(tipos).contains(c.tipo);
            const bool ceroCuenta = ValorOpcion(QStringLiteral("InstCanceladoSiAplicado"), QStringLiteral("ceroEsAplicacion")).trimmed() == QLatin1String("1");
            // With ceroEsAplicacion set to 1, an application id of 0 counts and just null means no
            // application; otherwise 0 and null are treated alike.
            aplicado = tipoAlcanzado && (ceroCuenta ? !c.aplicacionPagoId.isNull() : c.aplicacion != 0);
        } else if (Opcion(QStringLiteral("InstSaldoNoAplicado"))) {
            if (c.tipo == 2 && ValorOpcion(QStringLiteral("InstSaldoNoAplicado"), QStringLiteral("recibosAplicados")).trimmed() == QLatin1String("1")) {
                aplicado = true;
            } else if (c.aplicacion != 0) {
                // The order matters because the cancelled state is decided by MoComprobante in the
                // first row, while the amounts of all the rows are added up.
                Recordset ap = GetRs(QStringLiteral("SELECT MoComprobante, Debe, Haber FROM AplicacionesPagoDetalle WHERE AplicacionPagoId = ? "
                                                    "ORDER BY AplicacionPagoDetalleId"),
                                     {c.aplicacion});
                if (ap.RecordCount() > 0) {
                    aplicado = EnteroCtaCteCaja(ap.Valor(0)) != 0;
                    Importe suma;
                    for (; !ap.Eof(); ap.MoveNext()) suma += Importe::Desde(ap.Valor(1)) - Importe::Desde(ap.Valor(2));
                    const Importe aplicadoImporte = suma.Abs();
                    // For a voucher of 1000 with applications that add up to 700 on either side,
                    // 300 stay open. If they reach or exceed 1000, nothing does.
                    noAplicado = aplicadoImporte < c.debe ? c.debe - aplicadoImporte : Importe();
                }
            }
        }
        const qint64 cuentaCategoria = CuentaCategoriaCtaCte(c);
        qint64 nroCtaCte = nroCtaCteParte;
        const bool rangos = Opcion(QStringLiteral("InstRangosCuentaCheque"));
        // The client's account number is looked up when the caller gave none, and just when the
        // range option needs it.
        if (rangos && nroCtaCte == 0 && c.cliente != 0) {
            Recordset p = GetRs(QStringLiteral("SELECT NroCtaCte FROM Clientes WHERE ClienteId = ?"), {c.cliente});
            if (p.RecordCount() > 0) nroCtaCte = EnteroCtaCteCaja(p.Valor(0));
        }

        const bool porRenglon = Opcion(QStringLiteral("InstCtaCtePorRenglon"));
        const qint64 cuentaPorRenglon = ValorCtaCteCaja(QStringLiteral("InstCtaCtePorRenglon"), QStringLiteral("cuenta"), QStringLiteral("411")).toLongLong();
        const int tipoPorRenglon = ValorCtaCteCaja(QStringLiteral("InstCtaCtePorRenglon"), QStringLiteral("tipo"), QStringLiteral("1500")).toInt();
        const bool basica = Opcion(QStringLiteral("InstCtaCteBasica"));
        // With soloRenglones set to 1, the basic treatment reaches the rows of the lines but not
        // the row of the voucher.
        const bool basicaComprobante =
            basica && ValorOpcion(QStringLiteral("InstCtaCteBasica"), QStringLiteral("soloRenglones")).trimmed() != QLatin1String("1");
        const bool fechaDada = Opcion(QStringLiteral("InstFechaDadaEnCtaCte")) && c.EsMinuta();
        const bool cargaDada = Opcion(QStringLiteral("InstFechaCargaDada"));
        const bool retenciones = Opcion(QStringLiteral("InstRetencionesFijasCtaCte"));
        const bool sinCliente = Opcion(QStringLiteral("InstImporteRenglonSinCliente"));
        // Maps each withholding account to the text of its row. An account that appears in more
        // than one list keeps the text of the last, in the order earnings, gross income, VAT.
        QMap<qint64, QString> retencion;   // cuenta -> texto del detalle
        if (retenciones) {
            const struct {
                const char* clave;
                const char* porOmision;
                const char* texto;
            } tipos[] = {{"ganancias", "391,389,337", "Ret.Ganancias OP "},
                         {"ingresosBrutos", "329", "Ret.Ing.Brutos OP "},
                         {"iva", "330", "Ret.IVA OP "}};
            for (const auto& t : tipos)
                for (qint64 cuenta : basListaIds::Leer(ValorCtaCteCaja(QStringLiteral("InstRetencionesFijasCtaCte"),
                                                                       QString::fromLatin1(t.clave), QString::fromLatin1(t.porOmision))))
                    retencion.insert(cuenta, QString::fromLatin1(t.texto));
        }

        Transaccion tr;
        basCtaCte::Filas filas;
        Importe neto;
        bool sumoRenglonSinCliente = false;
        // The cases are tried in order and each ends with continue, so a line is handled once.
        // Moving a case changes which lines reach the later ones.
        for (const RenglonCtaCteCaja& r : c.renglones) {
            if (porRenglon) {
                // Una fila por renglón con parte e importe, sea cual sea su cuenta; nada suma al neto.
                if (r.cliente == 0 || !r.ConImporte()) continue;
                // In this mode the net stays at 0, so the block after the loop writes neither
                // cheque rows nor a voucher row.
                basCtaCte::Fila& f = FilaRenglonCtaCte(filas, c, r, seccion, sngCotizacion);
                f.fecha = dada;
                // With the default values, a line on account 411 is written with type 1500 instead
                // of the voucher's type.
                if (r.cuenta == cuentaPorRenglon) f.tipoComprobanteId = tipoPorRenglon;
                f.detalle = c.notaCorta;
                f.cancelado = 0;
                f.movCajaId = c.movCajaId;
                f.saldo = QVariant::fromValue(f.importe);
                continue;
            }
            // These lines don't get a row each; they are joined in the net, whose sign later
            // decides the side.
            if (DelComprobanteCtaCte(r, c, cuentaCategoria)) {
                neto += r.AlNeto();
                continue;
            }
            if (retenciones && r.cliente == 0 && r.ConImporte() && retencion.contains(r.cuenta)) {
                // La retención queda en la cuenta de la parte, al lado contrario de su renglón.
                if (c.cliente != 0) {
                    // In a payment with 1000 at Debe on the own account and a withholding of 50 at
                    // Haber, the net becomes 950 and this row adds 50 at Debe, so the client's
                    // account still receives 1000 in all.
                    basCtaCte::Fila& f = FilaRenglonCtaCte(filas, c, r, seccion, sngCotizacion);
                    f.clienteId = c.cliente;
                    f.dh = r.AlDebe() ? basCtaCte::Haber : basCtaCte::Debe;
                    f.detalle = retencion.value(r.cuenta) + QString::number(c.nro);
                    f.cancelado = 1;
                }
                neto += r.AlNeto();
                continue;
            }
            if (sinCliente && c.cliente != 0 && r.cliente == 0) {
                // A line without a client counts just while the net is 0, so the order of the
                // lines matters. With a net of 0 and lines of 300 and 200 at Debe, the first gives
                // 300 and the second is ignored.
                if (neto.EsCero()) {
                    neto += r.AlNeto();
                    // Remembered because a type 2 voucher whose net came from such a line writes
                    // no cheque rows.
                    sumoRenglonSinCliente = true;
                }
                continue;
            }
            // Whatever is left without a client or amount has no account to go to and is skipped.
            if (r.cliente == 0 || !r.ConImporte()) continue;
            // El renglón de otra parte (o de la misma parte en otra cuenta).
            basCtaCte::Fila& f = FilaRenglonCtaCte(filas, c, r, seccion, sngCotizacion);
            // The given date goes to the row's date under the basic or minuta rules; just when
            // neither applies can it go to the loading date instead.
            if (basica || fechaDada) f.fecha = dada;
            if (cargaDada && !basica && !fechaDada) f.fcarga = dada;
            f.detalle = basica ? c.notaCorta : c.DetalleRenglon(r);
            f.cancelado = 0;
        }

        // El lado del comprobante sale del signo del neto; los cheques se descuentan de su importe.
        const basCtaCte::ImporteConLado comprobante = basCtaCte::DesdeNeto(neto);
        // A net of 0 or a voucher without a client writes no rows here, even if it has cheques.
        if (!comprobante.importe.EsCero() && c.cliente != 0) {
            Importe resto = comprobante.importe;
            const QVariant cancelado = aplicado ? 1 : 0;
            // There are three ways to do without cheque rows: the option itself, for receipts or
            // for all types; an account number in the configured range; or a receipt whose net
            // came from a line without a client. The whole net then goes into one row.
            const bool sinCheques =
                (Opcion(QStringLiteral("InstSinFilasCheque")) &&
                 (c.tipo == 2 || ValorOpcion(QStringLiteral("InstSinFilasCheque"), QStringLiteral("soloRecibos")).trimmed() != QLatin1String("1"))) ||
                (rangos && EnRangosCtaCte(nroCtaCte, QStringLiteral("InstRangosCuentaCheque"), QStringLiteral("sinCheques"), QStringLiteral("19000-28999"))) ||
                (sumoRenglonSinCliente && c.tipo == 2);
            const bool venceElDia = rangos && EnRangosCtaCte(nroCtaCte, QStringLiteral("InstRangosCuentaCheque"),
                                                             QStringLiteral("vencimientoDelMovimiento"),
                                                             QStringLiteral("6453,6587,14000-18999"));
            const bool detalleCheque = Opcion(QStringLiteral("InstDetalleNumeroCheque")) && c.tipo != 2;
            enum class Cheques { Recibidos, Propios, Cartera };
            // Adds one row per cheque on the voucher's side and takes its amount off the
            // remainder. An absent or empty recordset adds nothing.
            auto cheques = [&](const Recordset& origen, Cheques cuales) {
                if (sinCheques || origen.IsNothing() || origen.RecordCount() == 0) return;
                Recordset rs = origen;
                for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
                    basCtaCte::Fila& f = NuevaFilaCtaCte(filas, c, c.cliente, seccion, sngCotizacion);
                    if (cargaDada) f.fcarga = dada;
                    f.importe = Importe::Desde(rs.Valor(QStringLiteral("IMPORTE")));
                    f.dh = comprobante.dh;
                    f.gravado = QVariant::fromValue(f.importe);
                    f.alicuota = QVariant::fromValue(Importe());
                    // The condition groups as (not received and venceElDia): own and portfolio
                    // cheques may fall due on the voucher's date, while received ones keep their
                    // own due date.
                    f.fvto = cuales != Cheques::Recibidos && venceElDia ? c.fecha : FechaCtaCteCaja(rs.Valor(QStringLiteral("Fvto")));
                    f.letra = QString(QLatin1String(""));
                    f.detalle = c.notaCorta;
                    // The note is cut to 80 characters here to leave room for the prefix and the
                    // cheque number.
                    if (cuales == Cheques::Propios && detalleCheque)
                        f.detalle = QStringLiteral("CH ") + TextoCtaCteCaja(rs.Valor(QStringLiteral("nroCheque"))).trimmed() +
                                    QLatin1Char(' ') + c.nota.left(80);
                    f.cancelado = cancelado;
                    // The column is looked up before being read because the recordset of cheques
                    // may come without it.
                    if (cuales == Cheques::Recibidos && rs.Indice(QStringLiteral("carterachequeestadoid")) >= 0 &&
                        EnteroCtaCteCaja(rs.Valor(QStringLiteral("carterachequeestadoid"))) == 11)
                        f.garantia = 1;
                    // With a net of 1000 and cheques of 600 and 300, 100 remain for the voucher
                    // row.
                    resto -= f.importe;
                }
            };
            // The order of these calls is the order of the rows, and the reopening further down
            // starts from the last one.
            cheques(rsCheques, Cheques::Recibidos);
            cheques(rsChequesPropios, Cheques::Propios);
            cheques(rsChequesCartera, Cheques::Cartera);
            if (!resto.EsCero()) {
                // Lo que queda del neto; si los cheques lo pasaron, la diferencia va al otro lado.
                basCtaCte::Fila& f = NuevaFilaCtaCte(filas, c, c.cliente, seccion, sngCotizacion);
                if (basicaComprobante || fechaDada) f.fecha = dada;
                if (cargaDada && !basicaComprobante) f.fcarga = dada;
                // Firmado joins the remainder with the voucher's side. Cheques of 1100 against a
                // net of 1000 leave -100, which ends as 100 on the opposite side.
                f.PonerImporte(basCtaCte::Firmado(resto, comprobante.dh));
                f.gravado = QVariant::fromValue(f.importe);
                f.alicuota = QVariant::fromValue(Importe());
                f.fvto = c.fvto;
                f.letra = QString(QLatin1String(""));
                f.detalle = c.notaCorta;
                f.cancelado = cancelado;
            }
        }
        // The written rows are kept because the next step changes some of them.
        Recordset escritas = filas.Grabar();

        // InstSaldoNoAplicado: lo que la aplicación no cubrió queda abierto en las últimas filas de
        // la parte (en la misma transacción).
        if (!noAplicado.EsCero() && !comprobante.importe.EsCero() && escritas.RecordCount() > 0) {
            Importe resto = noAplicado;
            bool cambio = false;
            // Goes from the last row to the first until the open amount runs out. With 300 to
            // leave open and rows of 600 and 100, the last takes 100 and the previous one 200;
            // both end with Cancelado 0.
            for (escritas.MoveLast(); !escritas.Bof() && !resto.EsCero(); escritas.MovePrevious()) {
                // The batch may also hold rows of other clients, so the client, type and date must
                // match the voucher's. A row that was given a different date is passed over.
                if (EnteroCtaCteCaja(escritas.Valor(QStringLiteral("ClienteId"))) != c.cliente ||
                    EnteroCtaCteCaja(escritas.Valor(QStringLiteral("TipoComprobanteId"))) != c.tipo ||
                    FechaCtaCteCaja(escritas.Valor(QStringLiteral("Fecha"))) != c.fecha)
                    continue;
                const Importe importe = Importe::Desde(escritas.Valor(QStringLiteral("Importe")));
                // A row cannot stay open for more than its own amount; the excess goes on to the
                // previous row.
                const Importe abierto = importe > resto ? resto : importe;
                escritas("Saldo") = QVariant::fromValue(abierto);
                escritas("Cancelado") = 0;
                resto -= abierto;
                cambio = true;
            }
            // The changes are sent once, after the loop, and before the commit that covers the
            // rows themselves.
            if (cambio) escritas.UpdateBatch();
        }
        tr.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.GrabarCtaCte"))
}

// Works like GrabarCtaCte, but the rows carry the type, letter, branch and number of the tax
// voucher received as arguments, and cheques are not separated: the net goes into a single row.
void clsCajas::GrabarCtaCteIVA(const Importe& sngGravado, const Importe& sngAlicuota, int intTipoComprobante,
                               const QString& strLetra, qint64 intSuc, qint64 lngNro, const Importe& sngCotizacion,
                               QDateTime& DteFecha) {
    try {
        const ComprobanteCtaCteCaja c = LeerComprobanteCtaCte(rs_, rsDetalle_);
        FechaDadaCtaCte(DteFecha, c);
        const QDateTime dada = DteFecha;
        // Passing false leaves out the header's imputation, so the section can come just from the
        // detail codes.
        const QVariant seccion = SeccionCtaCte(c, false);
        const bool basica = Opcion(QStringLiteral("InstCtaCteBasica")) &&
                            ValorOpcion(QStringLiteral("InstCtaCteBasica"), QStringLiteral("soloRenglones")).trimmed() != QLatin1String("1");
        // In basic mode the category account is not looked up, so just lines on the header's
        // account add to the net.
        const qint64 cuentaCategoria = basica ? 0 : CuentaCategoriaCtaCte(c);
        // El documento adjunto se copia antes de escribir nada: una copia que falla no deja filas.
        QVariant documento;
        if (Opcion(QStringLiteral("InstDocumentoAdjunto")) && !basica) {
            // The member strDocumento is replaced with the destination path, which is the one
            // stored in the rows.
            if (!strDocumento.trimmed().isEmpty()) strDocumento = CopiarDocumentoCtaCte(strRutaDoc, strDocumento, c.asiento);
            // With the option on and no document, the rows get an empty text; with it off, the
            // value stays null.
            documento = strDocumento.trimmed().isEmpty() ? QString(QLatin1String("")) : strDocumento;
        }
        // A payment method of 0 means none and is passed as null.
        const QVariant formaPago = intFPago_ != 0 && !basica ? QVariant(intFPago_) : QVariant();
        const bool porRenglon = Opcion(QStringLiteral("InstCtaCtePorRenglon"));
        const bool sinCliente = Opcion(QStringLiteral("InstImporteRenglonSinCliente")) && !basica;
        const bool fechaDada = Opcion(QStringLiteral("InstFechaDadaEnCtaCte"));
        // With soloComprobante set to 1, the given date goes to the voucher row and not to those
        // of the lines.
        const bool fechaDadaRenglones =
            fechaDada && ValorOpcion(QStringLiteral("InstFechaDadaEnCtaCte"), QStringLiteral("soloComprobante")).trimmed() != QLatin1String("1");
        const bool cargaDada = Opcion(QStringLiteral("InstFechaCargaDada"));
        const QString letra = strLetra.trimmed();

        Transaccion tr;
        basCtaCte::Filas filas;
        Importe neto;
        Importe cotizacion = sngCotizacion;   // la de los renglones en moneda extranjera sigue en los siguientes
        for (const RenglonCtaCteCaja& r : c.renglones) {
            // Each line with a client and an amount gets its own row, but the taxable amount and
            // rate are those of the whole voucher, repeated on each. The net stays at 0, so no
            // voucher row follows.
            if (porRenglon) {
                if (r.cliente == 0 || !r.ConImporte()) continue;
                basCtaCte::Fila& f = NuevaFilaCtaCte(filas, c, r.cliente, seccion, sngCotizacion);
                f.tipoComprobanteId = intTipoComprobante;
                f.importe = r.ImporteRenglon();
                f.dh = r.AlDebe() ? basCtaCte::Debe : basCtaCte::Haber;
                f.gravado = QVariant::fromValue(sngGravado);
                f.alicuota = QVariant::fromValue(sngAlicuota);
                f.fvto = r.fvto.isValid() ? r.fvto : c.fvto;
                f.letra = letra;
                f.prefijo = intSuc;
                f.nro = lngNro;
                // The line's own detail is preferred here, and the note is used when it is blank.
                f.detalle = (r.detalle.trimmed().isEmpty() ? c.notaCorta : r.detalle.trimmed()).left(LargoNotaCorta);
                f.cancelado = 0;
                f.movCajaId = c.movCajaId;
                continue;
            }
            if (DelComprobanteCtaCte(r, c, cuentaCategoria)) {
                neto += r.AlNeto();
                continue;
            }
            if (sinCliente && c.cliente != 0 && r.cliente == 0) {
                // The same rule as in GrabarCtaCte: a line without a client counts just while the
                // net is 0.
                if (neto.EsCero()) neto += r.AlNeto();
                continue;
            }
            if (r.cliente == 0 || !r.ConImporte()) continue;
            // Un renglón en moneda extranjera con código de detalle da la cotización desde él.
            if (!basica && r.codDetalle != 0 && (!r.debeEsp.EsCero() || !r.haberEsp.EsCero()))
                cotizacion = !r.debeEsp.EsCero() ? CotizacionDeRenglon(r.debe, r.debeEsp) : CotizacionDeRenglon(r.haber, r.haberEsp);
            basCtaCte::Fila& f = NuevaFilaCtaCte(filas, c, r.cliente, seccion, cotizacion);
            if (fechaDadaRenglones && !basica) f.fecha = dada;
            if (cargaDada && !basica) f.fcarga = dada;
            f.tipoComprobanteId = intTipoComprobante;
            f.importe = r.ImporteRenglon();
            f.dh = r.AlDebe() ? basCtaCte::Debe : basCtaCte::Haber;
            f.gravado = QVariant::fromValue(f.importe);
            f.alicuota = QVariant::fromValue(sngAlicuota);
            f.fvto = r.fvto.isValid() ? r.fvto : c.fvto;
            f.letra = letra;
            f.prefijo = intSuc;
            f.nro = lngNro;
            f.detalle = basica ? c.notaCorta : c.DetalleRenglon(r);
            f.cancelado = 0;
            f.documento = documento;
            f.formaPagoId = formaPago;
        }
        // If the lines cancel out or the header has no client, there is no voucher row, though the
        // rows of other clients are still written.
        if (!neto.EsCero() && c.cliente != 0) {
            // La fila del comprobante, con la cotización de quien llama.
            basCtaCte::Fila& f = NuevaFilaCtaCte(filas, c, c.cliente, seccion, sngCotizacion);
            if (basica || fechaDada) f.fecha = dada;
            if (cargaDada && !basica) f.fcarga = dada;
            // Receives the signed net and sets both amount and side from it. The taxable amount
            // below comes from the caller and need not equal the net.
            f.PonerImporte(neto);
            f.gravado = QVariant::fromValue(sngGravado);
            f.alicuota = QVariant::fromValue(sngAlicuota);
            f.fvto = c.fvto;
            f.detalle = c.notaCorta;
            f.documento = documento;
            // Types 1 and 2 keep the type, prefix and number of the cash voucher set by
            // NuevaFilaCtaCte; the others take those of the tax voucher. Just the first group can
            // be written as already cancelled.
            if (c.tipo == 1 || c.tipo == 2) {
                f.letra = QString(QLatin1String(""));
                f.cancelado = !basica && Opcion(QStringLiteral("InstOrdenReciboCancelado")) ? 1 : 0;
            } else {
                f.tipoComprobanteId = intTipoComprobante;
                f.letra = letra;
                f.prefijo = intSuc;
                f.nro = lngNro;
                f.formaPagoId = formaPago;
            }
        }
        filas.Grabar();
        tr.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.GrabarCtaCteIVA"))
}

// Writes a row for each line with a client and an amount, without forming a net, and then cancels
// the items collected. Lines of the header's client are treated like the rest.
void clsCajas::GrabarCtaCteCobranza(const std::vector<ItemCobranza>& items) {
    try {
        const ComprobanteCtaCteCaja c = LeerComprobanteCtaCte(rs_, rsDetalle_);
        // Las fechas de pago se leen antes de escribir nada: una que no es fecha es un mensaje.
        std::vector<std::pair<qint64, QDate>> cancelados;
        for (const ItemCobranza& item : items) {
            const QString texto = item.fechaPago.trimmed();
            // An empty payment date means today.
            QDate pago = Entorno::Ahora().date();
            if (!texto.isEmpty()) {
                bool ok = false;
                pago = Formato::LeerFecha(texto, &ok);
                if (!ok)
                    throw ErrorErp::Negocio(QStringLiteral("La fecha de pago \"%1\" del comprobante a cancelar no es una fecha válida.")
                                                .arg(texto));
            }
            // The dates are kept already converted, so the cancelling loop has no text left to
            // interpret.
            cancelados.emplace_back(item.ctaCteId, pago);
        }

        Transaccion tr;
        basCtaCte::Filas filas;
        for (const RenglonCtaCteCaja& r : c.renglones) {
            if (r.cliente == 0 || !r.ConImporte()) continue;
            // La cobranza lleva siempre su propio número: por él la encuentra la anulación.
            basCtaCte::Fila& f = FilaRenglonCtaCte(filas, c, r, QVariant(), Importe());
            f.detalle = c.notaCorta;
            // The row is born cancelled because the collection settles the items below and leaves
            // nothing open by itself.
            f.cancelado = 1;
        }
        // With no rows there is nothing to save, but the items are still cancelled.
        if (!filas.Vacia()) filas.Grabar();
        // Each cancellation carries the MovCajaId of this voucher and goes in the same transaction
        // as the rows, so that items are not left cancelled by a collection whose rows failed to
        // save.
        for (const auto& [ctaCteId, pago] : cancelados)
            basCtaCte::Cancelar(ctaCteId, pago, basCtaCte::FechaCancelacion::Pago, c.movCajaId);
        tr.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.GrabarCtaCteCobranza"))
}

// clsFacturador: salidas de un comprobante a dispositivos. El archivo de comandos de la impresora
// fiscal (por el spooler, SpoolerFiscal), los tickets de 40 columnas (impresora predeterminada y
// puerto serie, simple o detallado) y la etiqueta de precio con código de barras.
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/SpoolerFiscal.h"
#include "invoicing/basDispositivosVenta.h"
#include "invoicing/basImpresionComprobantes.h"
#include "invoicing/clsFacturador.h"
#include "platform/CodigoPagina.h"
#include "platform/ImpresoraTexto.h"
#include "platform/SalidaCruda.h"
#include "reports/ExpresionReporte.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using basDispositivosVenta::Blancos;
using basDispositivosVenta::SinControl;
using basImpresionComprobantes::FormatoImporte;

namespace {

// Joins the fields inside a record. As a char and not text it is appended as one raw byte, without
// passing through the code page conversion.
const char kFsDispositivos = char(28);
const QString kRellenoFiscal = QString(43, QLatin1Char(' ')) + QStringLiteral(". ");

Importe ImpDispositivos(const QVariant& v) { return Importe::Desde(v); }
// A NULL column comes back as an empty string. Code that must tell NULL from empty, such as the
// customer's condition, locality and street number, reads rs.Valor directly.
QString TxtDispositivos(const Recordset& rs, const char* columna) { return rs.Valor(QLatin1String(columna)).toString(); }

// Un registro del archivo fiscal: campos separados por el carácter 28, texto en la página 1252;
// los campos que ya son bytes (los códigos 128, 129, 147 y 153) van tal cual.
QByteArray RegistroFiscal(const QList<QByteArray>& campos) {
    QByteArray r;
    for (int i = 0; i < campos.size(); ++i) {
        // The separator goes before each field except the first, so there is none at the end and
        // an empty field still keeps its place. Writing | for the separator, the fields B, empty
        // and M give B||M.
        if (i) r += kFsDispositivos;
        r += campos[i];
    }
    return r + QByteArrayLiteral("\r\n");
}
// Page 1252 has one byte per character, so for characters in that page a text cut to 40 characters
// before this call also takes 40 bytes in the file. Cut first, then encode.
QByteArray BytesFiscal(const QString& s) { return CodigoPagina::Codificar(s, 1252); }
QByteArray LineaTextoFiscal(int numero, const QString& texto) {
    return RegistroFiscal({QByteArrayLiteral("]"), QByteArray::number(numero), BytesFiscal(texto)});
}

// Las columnas del comprobante para el archivo fiscal; `porCodigo`: el artículo por su código.
QString ConsultaFiscal(bool porCodigo) {
    // Gives one row per line of the comprobante, with the header and customer columns repeated on
    // each. The inner joins drop a line whose article, customer or IVA rate is not found, and
    // TotFac contributes no column but must have a matching row. Seller and planilla are optional.
    // The six parameters are type, letter, branch, number and a half-open date range, so a time of
    // day stored in fecemi_c does not matter.
    return QStringLiteral(
               "SELECT c.formaa_c, c.leyend_c, c.codcli_c, c.codven_c, c.PlanillaId_C, d.cantid_d, d.precde_d, d.presde_d, d.pordes_d, "
               "d.impint_d, d.marca1_d, d.subnum_d, a.Nombre AS nombre, a.TomaPesaje AS tomapesaje, i.ivains AS ivains_d, "
               "k.NroCtaCte AS nroctacte, k.Nombre AS nomcli_c, k.AFIPResponsableId AS tipenc_c, k.CUIT AS cuittt_c, "
               "COALESCE(k.Calle, 'X') AS callee_c, k.Nro AS numdir_c, k.Localidad AS locali_c, "
               "COALESCE(k.NombreFantasia, '') AS direntrega, COALESCE(k.SeccionId, 0) AS reparto, v.Nombre AS nomven_c, "
               "COALESCE(p.nombre, '') AS Planillas "
               "FROM CabFac c "
               "INNER JOIN DetFac d ON d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c AND d.sucurs_d = c.sucurs_c "
               "AND d.numero_d = c.numero_c AND d.fecemi_d = c.fecemi_c "
               "INNER JOIN TotFac t ON t.tipooo_t = c.tipooo_c AND t.letraa_t = c.letraa_c AND t.sucurs_t = c.sucurs_c "
               "AND t.numero_t = c.numero_c AND t.fecemi_t = c.fecemi_c "
               "INNER JOIN ArticulosFac a ON %1 "
               "INNER JOIN Clientes k ON k.ClienteId = c.codcli_c "
               "INNER JOIN AFIPIVA i ON i.AfipIvaId = a.afipivaid "
               "LEFT JOIN Vendedores v ON v.Vendedorid = c.codven_c "
               "LEFT JOIN es_planillas p ON p.planillaid = c.PlanillaId_C "
               "WHERE c.tipooo_c = ? AND c.letraa_c = ? AND c.sucurs_c = ? AND c.numero_c = ? AND c.fecemi_c >= ? AND c.fecemi_c < ? "
               "AND d.cantid_d > 0 ORDER BY d.subnum_d")
        .arg(porCodigo ? QStringLiteral("a.Codigo = d.codart_d") : QStringLiteral("a.ArticuloFacId = d.ArticuloId_d"));
}

// Las líneas 11 a 14 desde la leyenda del comprobante.
QList<QByteArray> LineasLeyendaFiscal(const QString& leyenda) {
    // Returns up to four fields already encoded; an empty leyenda gives an empty list, and the
    // caller fills the lines that remain.
    QList<QByteArray> r;
    if (leyenda.isEmpty()) return r;
    // Without a line break the whole leyenda is one line cut to 40 characters, and a $ in it gets
    // no special treatment. The split into label and amount below applies just to leyendas of
    // several lines.
    if (!leyenda.contains(QStringLiteral("\r\n"))) {
        r << BytesFiscal(SinControl(leyenda.trimmed()).left(40));
        return r;
    }
    const QStringList partes = leyenda.split(QStringLiteral("\r\n"));
    // Stops at four parts because there are four printer lines, 11 to 14; further lines of the
    // leyenda are left out.
    for (int i = 0; i < partes.size() && i < 4; ++i) {
        const QString linea = SinControl(partes[i]);
        const int signo = linea.indexOf(QLatin1Char('$'));
        if (signo < 0) {
            r << BytesFiscal(linea.trimmed().left(40));
            continue;
        }
        // The amount runs from the first $ to the second, or to the end of the line if there is
        // one $. For "Saldo $150 $ 20" the label is "Saldo", the amount is "150", and what follows
        // the second $ is dropped.
        const int otro = linea.indexOf(QLatin1Char('$'), signo + 1);
        const QString importe = (otro < 0 ? linea.mid(signo + 1) : linea.mid(signo + 1, otro - signo - 1)).trimmed().left(9);
        const QString formateado = vbo::Format(QVariant(importe), QStringLiteral("######0.00"));
        // A separator is placed inside this element on purpose: once it is put in a record, the
        // label and the amount become two fields. That is why the list holds bytes and not text,
        // since encoding it again would treat the separator as a character.
        r << BytesFiscal(linea.left(signo).trimmed().left(30)) + kFsDispositivos + BytesFiscal(QStringLiteral(" $ ") + formateado);
    }
    return r;
}


// El CUIT en once cifras: puntos por guiones y las tres primeras partes juntas.
QString CuitFiscal(const QString& cuit) {
    // No CUIT, or one made of thirteen zeros, is accepted and becomes eleven zeros, so a customer
    // without one does not stop the comprobante.
    if (cuit.trimmed().isEmpty() || cuit == QLatin1String("0000000000000")) return QStringLiteral("00000000000");
    QString c = cuit;
    // Dots count as dashes, so "30.11111111.5" and "30-11111111-5" both give "30111111115". A
    // number typed without either has a single part and is rejected below.
    c.replace(QLatin1Char('.'), QLatin1Char('-'));
    const QStringList partes = c.split(QLatin1Char('-'));
    if (partes.size() < 3) {
        Dialogos::Mensaje(QStringLiteral("Cuit incorrecto. Debe ingresar el CUIT correctamente separado con guiones, ej 00-0000000-0"),
                          Dialogos::Exclamacion);
        // The exception is what stops the work: GeneraArchivoFiscal catches it before it has built
        // any record, and returns its text to the caller.
        throw ErrorErp::Negocio(QStringLiteral("El CUIT del cliente no está separado en tres partes"));
    }
    // Parts after the third are ignored.
    return partes[0] + partes[1] + partes[2];
}

// El registro del cliente por su condición frente al IVA (vacío: sin registro).
QByteArray ClienteFiscal(const Recordset& rs, const QString& cuitCifras) {
    const QVariant condicion = rs.Valor(QStringLiteral("tipenc_c"));
    // An empty result is not an error. The caller appends it as it is, so a customer with no
    // condition, or with one outside the table, just has no record in the file.
    if (condicion.isNull()) return QByteArray();
    const qint64 tipo = condicion.toLongLong();
    const QString codigos = QStringLiteral("IN?ECMT");   // 1 a 7; el 3 no lleva registro
    if (tipo < 1 || tipo > 7 || tipo == 3) return QByteArray();
    // The condition number is a position in the string counted from 1: type 1 gives I, type 4
    // gives E and type 5 gives C, the character at index 4. Adding a condition means extending
    // both the string and the range check above.
    const QString codigo = codigos.mid(int(tipo) - 1, 1);
    // Type 5 sends eleven zeros whatever CUIT is stored. It is also the one type that may lack a
    // locality; for the others with a record, a NULL locality raises an error that stops the whole
    // file.
    const QString cuit = tipo == 5 ? QStringLiteral("00000000000") : cuitCifras;
    QString nombre = SinControl(TxtDispositivos(rs, "nomcli_c"));
    QString calle = SinControl(TxtDispositivos(rs, "callee_c"));
    const QVariant localidadV = rs.Valor(QStringLiteral("locali_c"));
    if (localidadV.isNull() && tipo != 5) throw ErrorErp::Negocio(QStringLiteral("El cliente no tiene localidad"));
    QString localidad = SinControl(localidadV.toString());
    const QVariant nro = rs.Valor(QStringLiteral("numdir_c"));
    const QString numero = nro.isNull() ? QStringLiteral("0") : nro.toString();
    // Cambia_Caracteres changes its argument, which is why the texts are held in non-const local
    // copies. The cut comes after the replacement, but as each replacement is one character for
    // one, the order does not alter the result.
    const QString campoNombre = rs.Valor(QStringLiteral("nroctacte")).toString() + QStringLiteral(" - ") +
                                clsFacturador::Cambia_Caracteres(nombre).left(32);
    // Street, " Nro " and number are cut together at 20 characters, then come the dash and up to
    // 10 of the locality, 33 at most. "San Martin" with number 1234 takes 19 and fits whole.
    const QString campoDomicilio = (clsFacturador::Cambia_Caracteres(calle) + QStringLiteral(" Nro ") + numero).left(20) +
                                   QStringLiteral(" - ") + clsFacturador::Cambia_Caracteres(localidad).left(10);
    return RegistroFiscal({QByteArrayLiteral("b"), BytesFiscal(campoNombre), BytesFiscal(cuit), BytesFiscal(codigo), QByteArrayLiteral("C"),
                           BytesFiscal(campoDomicilio)});
}

// El registro de un renglón.
QByteArray ItemFiscal(const Recordset& rs, const QString& formatoPrecio) {
    const Importe cantidad = ImpDispositivos(rs.Valor(QStringLiteral("cantid_d")));
    const Importe marca = ImpDispositivos(rs.Valor(QStringLiteral("marca1_d")));
    const bool pesable = TxtDispositivos(rs, "tomapesaje").trimmed() == QLatin1String("SI");
    // For an article sold by weight, marca1_d holds the quantity to bill and cantid_d becomes a
    // count of units, shown in the description as "(n Und)". If marca1_d is zero or less, cantid_d
    // is billed as for other articles.
    const bool pesado = pesable && marca > Importe();
    const Importe q = pesado ? marca : cantidad;
    // Above 9999 the line is expressed in hundreds: the quantity is divided by 100 and the price
    // multiplied by 100, which leaves their product unchanged. For 12000 units at 1.50 the record
    // carries 120 at 150, and both make 18000. The description gets an X100 mark so the reader can
    // see it.
    const bool grande = cantidad > Importe(9999);
    const QString nombre = SinControl(TxtDispositivos(rs, "nombre")).trimmed();
    QString descripcion = pesable && !marca.EsCero()
                              ? nombre.left(32).trimmed() + QStringLiteral(" (") + Formato::Texto(QVariant::fromValue(cantidad)) +
                                    QStringLiteral(" Und)")
                              : nombre.left(42);
    // Used for its effect on the variable; the returned value is ignored. It must run before the
    // discount text is added, because it turns % into P and would spoil the percent sign of
    // textoDescuento.
    clsFacturador::Cambia_Caracteres(descripcion);
    // Un descuento vacío es un descuento 0: el renglón no puede faltar en el comprobante fiscal.
    const Importe descuento = ImpDispositivos(rs.Valor(QStringLiteral("pordes_d")));
    const QString textoDescuento = QStringLiteral(" %") + FormatoImporte(descuento, QStringLiteral("#0.00"));
    QString texto;
    // The four cases share a limit of 49 characters. With a discount, 37 plus the 5 of " X100", or
    // a plain 42, leave 7 for a discount such as " %10.00". Without one, 42 plus the 7 of " X 100
    // " also make 49. If a suffix changes length, its cut has to change with it.
    if (!descuento.EsCero() && grande) texto = descripcion.left(37) + QStringLiteral(" X100") + textoDescuento;
    else if (!descuento.EsCero()) texto = descripcion.left(42) + textoDescuento;
    else if (grande) texto = descripcion.left(42) + QStringLiteral(" X 100 ");
    else texto = descripcion.left(49);
    const Importe precio = ImpDispositivos(rs.Valor(QStringLiteral("precde_d")));
    const QString campoCantidad = FormatoImporte(grande ? q / Importe(100) : q, formatoPrecio);
    const QString campoPrecio = FormatoImporte(grande ? precio * Importe(100) : precio, formatoPrecio);
    // The rate comes from the article's row in AFIPIVA at the moment of printing, not from a value
    // stored with the comprobante.
    const QString iva = FormatoImporte(ImpDispositivos(rs.Valor(QStringLiteral("ivains_d"))), QStringLiteral("#0.00"));
    // The internal tax of the line is divided by the billed quantity to send an amount per unit.
    // The divisor cannot be zero: the query keeps lines with cantid_d above 0, and the weight
    // replaces it just when it is above 0 too.
    const QString interno = QStringLiteral("$") + FormatoImporte(ImpDispositivos(rs.Valor(QStringLiteral("impint_d"))) / q, formatoPrecio);
    return RegistroFiscal({QByteArrayLiteral("B"), BytesFiscal(texto), BytesFiscal(campoCantidad), BytesFiscal(campoPrecio), BytesFiscal(iva),
                           QByteArrayLiteral("M"), BytesFiscal(interno), QByteArrayLiteral("0"), QByteArrayLiteral("b")});
}

// ---- el comprobante de los tickets

struct ConsultaTicket {
    Recordset rs;
    // Records whether the query gave any row. Once a loop has run, the recordset is at its end
    // whether it was empty or fully read, so the answer has to be kept apart.
    bool hay = false;
};

// Reads the rows shared by the three tickets and leaves the recordset on the first one. An empty
// result raises nothing here; each ticket calls ExigirFila at the point where it needs a row.
ConsultaTicket LeerTicket(const QString& tipo, const QString& letra, qint16 punto, qint32 numero, const QDate& emision) {
    // The chosen column is returned under the name codart_d in both cases, so the tickets need not
    // know which it is. The join with the article still uses the code of the line.
    const QString codigo = Opcion(QStringLiteral("CodigoBarraComoCodigo")) ? QStringLiteral("a.CodBarra") : QStringLiteral("d.codart_d");
    // Province, IVA condition and seller are left joins, so their absence leaves blanks in the
    // ticket without losing lines. Article and customer are inner joins and must exist.
    QString sql = QStringLiteral(
                      "SELECT d.cantid_d, d.precde_d, d.totall_d, d.tgravad_d, %1 AS codart_d, a.Nombre AS nombre_art, c.letraa_c, "
                      "c.formaa_c, c.sucurs_c, c.leyend_c, c.NroCae_c AS nrocae_c, c.VtoCae_c AS VtoCae_c, t.totall_t, t.gravad_t, "
                      "t.ivains_t, t.impint_t, k.Nombre AS nombre_cli, k.Calle AS calle, k.Nro AS nro, k.Piso AS piso, k.Dpto AS dpto, "
                      "k.Localidad AS Localidad, k.CodPostal AS codpostal, pr.Nombre AS provincia, k.CUIT AS cuit, r.Nombre AS nombre_iva, "
                      "v.Nombre AS nombre_ven "
                      "FROM CabFac c "
                      "INNER JOIN DetFac d ON d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c AND d.sucurs_d = c.sucurs_c "
                      "AND d.numero_d = c.numero_c "
                      "INNER JOIN TotFac t ON t.tipooo_t = c.tipooo_c AND t.letraa_t = c.letraa_c AND t.sucurs_t = c.sucurs_c "
                      "AND t.numero_t = c.numero_c "
                      "INNER JOIN ArticulosFac a ON a.Codigo = d.codart_d "
                      "INNER JOIN Clientes k ON k.ClienteId = c.codcli_c "
                      "LEFT JOIN AFIPProvincias pr ON pr.AFIPProvinciaId = k.AFIPProvinciaId "
                      "LEFT JOIN AFIPResponsables r ON r.AFIPResponsableId = k.AFIPResponsableId "
                      "LEFT JOIN Vendedores v ON v.Vendedorid = c.codven_c "
                      "WHERE c.tipooo_c = ? AND c.letraa_c = ? AND c.sucurs_c = ? AND c.numero_c = ? AND c.fecemi_c >= ? AND c.fecemi_c < ?")
                      .arg(codigo);
    basConexiones::Valores v{tipo, letra, punto, numero, emision, emision.addDays(1)};
    bool ok = false;
    // Option 43 limits the ticket to the articles of one section. Blank, non-numeric or zero means
    // no limit. With a limit, the totals still come from TotFac and cover the whole comprobante,
    // and one with no article of that section counts as not found.
    const qint64 seccion = basFunciones::OpcionUsuario(43).trimmed().toLongLong(&ok);
    if (ok && seccion != 0) {
        sql += QStringLiteral(" AND a.seccionid = ?");
        // Parameters are matched by position: the section goes last because its condition is added
        // after the date range.
        v << seccion;
    }
    sql += QStringLiteral(" ORDER BY d.subnum_d");
    ConsultaTicket c;
    c.rs = basConexiones::GetRs(sql, v);
    // Has to be taken here, before anyone moves the recordset.
    c.hay = !c.rs.Eof();
    return c;
}

void ExigirFila(const ConsultaTicket& c) {
    if (!c.hay) throw ErrorErp::Negocio(QStringLiteral("No se encuentran datos del comprobante"));
}

QString NombreTipoTicket(const QString& tipo) {
    static const QMap<QString, QString> nombres{
        {QStringLiteral("FC"), QStringLiteral("Factura")},          {QStringLiteral("ND"), QStringLiteral("N. Débito")},
        {QStringLiteral("NC"), QStringLiteral("N. Cédito")},        {QStringLiteral("RS"), QStringLiteral("Remito de Salida")},
        {QStringLiteral("RE"), QStringLiteral("Remito de Entrada")}, {QStringLiteral("PD"), QStringLiteral("Pedido")},
        {QStringLiteral("PE"), QStringLiteral("Mov. Int. Entrada")}, {QStringLiteral("PS"), QStringLiteral("Mov. Int. Salida")},
        {QStringLiteral("PR"), QStringLiteral("Presupuesto")}};
    // A type missing from the table gives an empty name, not an error, and the ticket prints a
    // blank in its place.
    return nombres.value(tipo.trimmed().toUpper());
}

const QString kSeparadorTicket(40, QLatin1Char('-'));
QString CantidadTicket(const Importe& i) { return FormatoImporte(i, QStringLiteral("###0.000")); }
QString UnitarioTicket(const Importe& i) { return FormatoImporte(i, QStringLiteral("#####0.00")); }
QString MontoTicket(const Importe& i) { return FormatoImporte(i, QStringLiteral("######0.00")); }
// The time is that of printing, not that of the comprobante.
QString HoraTicket() { return Entorno::Ahora().time().toString(QStringLiteral("HH:mm")); }
QString FechaTicket(const QDate& d) { return Formato::Fecha(d); }

// El nombre en 30 columnas y el importe alineado a W (el ancho se mide con tres decimales).
QString RenglonImporteTicket(const QString& nombre, const Importe& importe, int ancho) {
    // The last argument makes longer names be cut, so the name takes exactly 30 columns and the
    // amounts stay aligned.
    const QString n = SinControl(nombre).leftJustified(30, QLatin1Char(' '), true);
    // The width is measured with three decimals but two are printed, so the amount ends one column
    // short of the given width. For 150 and a width of 10, "150.000" takes 7, 3 blanks are added
    // and "150.00" takes 6: 39 columns in all. With a width of 11 the same line reaches 40, which
    // is why the two callers differ.
    return n + Blancos(ancho - FormatoImporte(importe, QStringLiteral("######0.000")).size()) + MontoTicket(importe);
}

// Pads with zeros to eight digits: 123 gives 00000123.
QString NumeroTicket(qint64 numero) { return FormatoImporte(Importe(numero), QStringLiteral("00000000")); }

// Un código vacío (un artículo sin código de barras con CodigoBarraComoCodigo) no es el código 0.
bool EsCodigoCero(const QVariant& codigo) {
    const QString t = codigo.toString().trimmed();
    // True for "0" or "000", false for NULL, blank or a text that does not start with a number. It
    // matters because the tickets that call it print the amount of such a line as negative.
    return !codigo.isNull() && !t.isEmpty() && !Formato::PrefijoNumerico(t).isEmpty() && Formato::NumeroInicial(t).EsCero();
}

// El domicilio del ticket por puerto: calle, número y localidad.
QString DireccionTicket(const Recordset& rs) {
    const QVariant nro = rs.Valor(QStringLiteral("nro"));
    return TxtDispositivos(rs, "calle") + QStringLiteral(" ") + (nro.isNull() ? QString() : nro.toString().trimmed()) + QStringLiteral(" - ") +
           TxtDispositivos(rs, "Localidad");
}
// El del ticket detallado: calle y, con número, número, piso y departamento.
QString DireccionDetallada(const Recordset& rs) {
    const QVariant nro = rs.Valor(QStringLiteral("nro"));
    QString d = TxtDispositivos(rs, "calle") + QStringLiteral(" ");
    // Floor and apartment depend on the street number: when the number is NULL they are not
    // printed either.
    if (!nro.isNull())
        d += nro.toString().trimmed() + QStringLiteral(" ") + TxtDispositivos(rs, "piso") + QStringLiteral(" ") + TxtDispositivos(rs, "dpto");
    return d;
}

const QByteArray kEsc("\x1b", 1);
// The value is sent as one raw byte and not as digits, so EscTicket('d', 8) gives the three bytes
// 1B 64 08. A value of 0 is valid: QByteArray keeps the zero byte as part of its content.
QByteArray EscTicket(char orden, int valor) { return kEsc + orden + char(valor); }

void CierreTicketPuerto(basDispositivosVenta::TrabajoPuerto& t) {
    // Both port tickets call this as their last step, so a ticket interrupted by an error goes out
    // without these two commands.
    t.Control(EscTicket('d', 8));
    t.Control(kEsc + 'm');
}

// Arma el trabajo hasta el final o hasta la primera falla (lo anterior sale igual).
void ArmarTicket(basDispositivosVenta::TrabajoPuerto& t, const std::function<void()>& armar) {
    try {
        // The callback adds lines directly to t, so whatever it added before throwing stays there.
        // The error text is left in t.falla and travels with the job, instead of stopping the
        // caller before it sends.
        armar();
    } catch (const ErrorErp& e) {
        t.falla = e.Description;
    } catch (const std::exception& e) {
        t.falla = QString::fromUtf8(e.what());
    }
}

// El ticket por puerto y su falla con el evento.
void EnviarTicketPuerto(const basDispositivosVenta::TrabajoPuerto& t, const QString& evento) {
    // A failure to send ends here in a dialog and is not thrown again, so whoever printed the
    // ticket carries on as if it had worked.
    try {
        basDispositivosVenta::Enviar(basDispositivosVenta::RutaPuertoTicket(), t);
    } catch (const ErrorErp& e) {
        Dialogos::Mensaje(e.Description + QStringLiteral("  - Evento: ") + evento, Dialogos::Critico);
    }
}

QString LimpiarEtiqueta(const QString& texto) {
    QString r = SinControl(texto);
    // In ZPL, ^ and ~ start a command, so either one inside a name would end the field early and
    // be read as an order. They become blanks, which keeps the length and so the cuts by width.
    r.replace(QLatin1Char('^'), QLatin1Char(' '));
    r.replace(QLatin1Char('~'), QLatin1Char(' '));
    return r;
}

QString CampoEtiqueta(int x, int y, int alto, const QString& texto) {
    // The text is substituted last. Each arg call fills the lowest marker left in the string, so a
    // name containing something like %1 would otherwise receive one of the numbers.
    return QStringLiteral("^FO%1,%2^A0N,%3^FD%4^FS").arg(x).arg(y).arg(alto).arg(texto);
}

} // namespace

// ---------------------------------------------------------------- archivo de la impresora fiscal

QString clsFacturador::Cambia_Caracteres(QString& xDato) {
    // The replacements are one character for one, so they do not alter lengths. Both the argument
    // and the returned value carry the result. As % becomes P, a percent sign meant for the
    // printer has to be added after this call.
    static const std::pair<const char16_t*, const char16_t*> cambios[] = {
        {u"°", u"*"}, {u"º", u"*"}, {u"ñ", u"#"}, {u"Ñ", u"#"}, {u"á", u"a"}, {u"é", u"e"}, {u"í", u"i"}, {u"ó", u"o"}, {u"ú", u"u"},
        {u"Á", u"A"}, {u"É", u"E"}, {u"Í", u"I"}, {u"Ó", u"O"}, {u"Ú", u"U"}, {u"%", u"P"}};
    for (const auto& [de, a] : cambios) xDato.replace(QString::fromUtf16(de), QString::fromUtf16(a));
    return xDato;
}

QString clsFacturador::PreguntaOrigenNC() { return QStringLiteral("Ingrese N° Comprobante que Origina NC"); }

QString clsFacturador::PedirOrigenNC() {
    static const QRegularExpression numero(QStringLiteral("^\\d+$"));
    // Cancelling, leaving it blank or typing anything other than digits asks again, so the result
    // has at least one digit. A caller that cannot show a dialog must give GeneraArchivoFiscal the
    // number itself.
    for (;;) {
        const Dialogos::ResultadoEntrada r = Dialogos::Entrada(PreguntaOrigenNC());
        const QString t = r.texto.trimmed();
        if (r.aceptado && numero.match(t).hasMatch()) return t;
    }
}

// Returns an empty string on success and the error text otherwise. Errors inside the try are shown
// and turned into that text, so the caller has to look at the result and cannot rely on an
// exception.
QString clsFacturador::GeneraArchivoFiscal(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO,
                                           const QString& OrigenNC) {
    const QString tipo = Tipooo.trimmed().toUpper();
    // El número de la NC se pide antes de leer nada.
    const QString origen = tipo == QLatin1String("NC") && OrigenNC.trimmed().isEmpty() ? PedirOrigenNC() : OrigenNC.trimmed();
    const QString clave = LETRAA + QString::number(NUMERO);
    const QString nombre = clave + QStringLiteral(".txt");
    const SpoolerFiscal spooler = SpoolerFiscal::DelUsuario();
    const QString preparado = QDir(spooler.CarpetaSpool()).filePath(QStringLiteral("Back/") + nombre);
    try {
        // The search covers today's date alone. A comprobante from another day is not found and
        // ends in the inconsistency message below, whatever its number.
        const QDate hoy = Entorno::Ahora().date();
        const basConexiones::Valores v{Tipooo, LETRAA, SUCURS, NUMERO, hoy, hoy.addDays(1)};
        // The article is looked up first by its id and, if that gives no row at all, by its code.
        // The second query replaces the first as a whole: if some lines are found by id, the code
        // is not tried for the rest.
        Recordset rs = basConexiones::GetRsT(ConsultaFiscal(false), v);
        if (rs.Eof()) rs = basConexiones::GetRsT(ConsultaFiscal(true), v);
        if (rs.Eof()) {
            Dialogos::Mensaje(QStringLiteral("Inconsistencia de Datos!!"), Dialogos::Critico);
            return QStringLiteral("Inconsistencia de Datos!!");
        }
        // Checked before the folder and before any record is built, so a badly separated CUIT is
        // reported first.
        const QString cuit = CuitFiscal(TxtDispositivos(rs, "cuittt_c"));
        if (!QFileInfo(spooler.CarpetaSpool()).isDir())
            throw ErrorErp::Negocio(QStringLiteral("No se encuentra la carpeta de la impresora fiscal %1").arg(spooler.CarpetaSpool()));

        QByteArray b;
        const qint64 forma = rs.Valor(QStringLiteral("formaa_c")).toLongLong();
        if (forma == 1) b += LineaTextoFiscal(3, QStringLiteral("Condicion de Venta: Contado"));
        else if (forma == 2) b += LineaTextoFiscal(3, QStringLiteral("Condicion de Venta: Cta. Cte."));
        b += LineaTextoFiscal(4, QStringLiteral("Control: ") + clave);
        QList<QByteArray> textos;
        if (Opcion(QStringLiteral("FiscalDatosReparto"))) {
            const QString entrega = SinControl(TxtDispositivos(rs, "direntrega"));
            textos << (entrega.isEmpty() ? BytesFiscal(kRellenoFiscal) : BytesFiscal(QStringLiteral("Ent: ") + entrega.left(38)))
                   << BytesFiscal(QStringLiteral("Vendedor: ") + SinControl(TxtDispositivos(rs, "nomven_c")).left(34))
                   << BytesFiscal(QStringLiteral("Planilla Carga: ") + SinControl(TxtDispositivos(rs, "Planillas")).left(26))
                   << BytesFiscal(QStringLiteral("Reparto Camion : ") + TxtDispositivos(rs, "reparto").left(26));
        } else {
            textos = LineasLeyendaFiscal(TxtDispositivos(rs, "leyend_c"));
        }
        // Sends exactly four records whatever the source. A leyenda of two lines fills 11 and 12,
        // and 13 and 14 get the filler.
        for (int i = 0; i < 4; ++i)
            b += RegistroFiscal({QByteArrayLiteral("]"), QByteArray::number(11 + i), i < textos.size() ? textos[i] : BytesFiscal(kRellenoFiscal)});
        b += ClienteFiscal(rs, cuit);
        const bool letraA = LETRAA.trimmed().toUpper() == QLatin1String("A");
        // Opens the document according to its type. FC sends the letter itself, while ND and NC
        // send one code for letter A and another for the rest. Any other type gets no opening
        // record here and no closing one below, so the two groups of conditions must change
        // together.
        if (tipo == QLatin1String("FC")) b += RegistroFiscal({QByteArrayLiteral("@"), BytesFiscal(LETRAA), QByteArrayLiteral("T")});
        else if (tipo == QLatin1String("ND"))
            b += RegistroFiscal({QByteArrayLiteral("@"), letraA ? QByteArrayLiteral("D") : QByteArrayLiteral("E"), QByteArrayLiteral("T")});
        else if (tipo == QLatin1String("NC")) {
            // The number of the original comprobante goes before the record that opens the NC. In
            // decimal, the codes built with char() are 147 here, 128 below, and 129 and 153 at the
            // end of the file.
            b += RegistroFiscal({QByteArray(1, char(0x93)), QByteArrayLiteral("1"), BytesFiscal(origen)});
            b += RegistroFiscal({QByteArray(1, char(0x80)), letraA ? QByteArrayLiteral("R") : QByteArrayLiteral("S"), QByteArrayLiteral("T")});
        }
        const QString formatoPrecio = basFunciones::OpcionUsuario(30);
        // The header and customer columns are read before this loop, while the recordset is on its
        // first row; afterwards it is at the end and they can no longer be read.
        for (; !rs.Eof(); rs.MoveNext()) b += ItemFiscal(rs, formatoPrecio);
        b += RegistroFiscal({QByteArrayLiteral("C"), QByteArrayLiteral("P"), QByteArrayLiteral("Subtotal"), QByteArrayLiteral("0")});
        if (tipo == QLatin1String("FC") || tipo == QLatin1String("ND")) b += RegistroFiscal({QByteArrayLiteral("E")}) + RegistroFiscal({QByteArrayLiteral("p")});
        else if (tipo == QLatin1String("NC")) b += RegistroFiscal({QByteArray(1, char(0x81))}) + RegistroFiscal({QByteArrayLiteral("p")});
        if (Opcion(QStringLiteral("FiscalDatosReparto"))) b += RegistroFiscal({QByteArray(1, char(0x99))}) + RegistroFiscal({QByteArray(1, char(0x99))});
        // The content is handed over complete and in one call, so an error while building it has
        // sent nothing to the spooler.
        spooler.EnviarBytes(preparado, nombre, b);
        return QString();
    } catch (...) {
        // Asks for the exception being handled, so it has to be called inside the catch.
        const ErrorErp e = Err::Actual();
        Dialogos::Mensaje(QStringLiteral("Se ha producido excepción en funcion GeneraArchivoFiscal. ") + e.Description, Dialogos::Critico);
        // A failed send may have left the file in Back/ or already in the spool folder, so both
        // are removed to keep an incomplete one from staying there. Removing a file that does not
        // exist simply returns false.
        QFile::remove(preparado);
        QFile::remove(QDir(spooler.CarpetaSpool()).filePath(nombre));
        return e.Description;
    }
}

// ---------------------------------------------------------------- tickets

void clsFacturador::Imprimir_Ticket(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO, const QDate& FecEmi,
                                    const Importe& Pago, QLabel* Info) {
    basDispositivosVenta::AvisoRotulo aviso(Info);
    using L = ImpresoraTexto::Letra;
    try {
        // Todo el ticket se arma antes de abrir el documento: una falla no deja un documento a medias.
        std::vector<std::pair<QString, L>> renglones;
        // Collects text and letter size without touching the printer; the small letter is the
        // default.
        auto r = [&](const QString& t, L l = L::Chica) { renglones.emplace_back(t, l); };
        ConsultaTicket c = LeerTicket(Tipooo, LETRAA, SUCURS, NUMERO, FecEmi);
        r(QStringLiteral("SUPERMERCADO"), L::Normal);
        for (int i = 0; i < 3; ++i) r(QString());
        r(kSeparadorTicket);
        // 6 characters, 26 blanks and 8 digits fill the 40 columns.
        r(QStringLiteral("NUMERO") + QString(26, QLatin1Char(' ')) + NumeroTicket(NUMERO));
        r(QStringLiteral("FECHA ") + FechaTicket(Entorno::Ahora().date()));
        r(QStringLiteral("HORA ") + HoraTicket());
        r(kSeparadorTicket);
        for (const char* t : {"TIQUE C.F.", "", "A CONSUMIDOR FINAL", "S/N", "CONTADO"}) r(QString::fromLatin1(t));
        r(kSeparadorTicket);
        r(QStringLiteral("CANT./PRECIO UNIT."));
        r(QStringLiteral("DESCRIPCION                      IMPORTE"));
        r(kSeparadorTicket);
        for (; !c.rs.Eof(); c.rs.MoveNext()) {
            const Importe q = ImpDispositivos(c.rs.Valor(QStringLiteral("cantid_d")));
            const Importe precio = ImpDispositivos(c.rs.Valor(QStringLiteral("precde_d")));
            r(CantidadTicket(q) + QStringLiteral(" X ") + UnitarioTicket(precio));
            Importe importe = q * precio;
            // A line with code zero subtracts: 1 unit at 50 is printed as -50.
            if (EsCodigoCero(c.rs.Valor(QStringLiteral("codart_d")))) importe = -importe;
            r(RenglonImporteTicket(TxtDispositivos(c.rs, "nombre_art"), importe, 10));
        }
        // Has to come after the loop and before MoveFirst: without rows there is no total to read.
        // As nothing has been sent yet, the error leaves no paper behind.
        ExigirFila(c);
        c.rs.MoveFirst();
        const Importe total = ImpDispositivos(c.rs.Valor(QStringLiteral("totall_t")));
        r(QString());
        // In the normal letter the line is laid out in 20 columns, 5 of label and 15 of amount.
        // The two below use the small letter and 40: 8 plus 32, and 9 plus 31.
        r(QStringLiteral("TOTAL") + Blancos(15 - MontoTicket(total).size()) + MontoTicket(total), L::Normal);
        // Negative when the payment is less than the total, and printed like that.
        const Importe vuelto = Pago - total;
        r(QStringLiteral("Efectivo") + Blancos(32 - MontoTicket(Pago).size()) + MontoTicket(Pago));
        r(QStringLiteral("Su Vuelto") + Blancos(31 - MontoTicket(vuelto).size()) + MontoTicket(vuelto));
        r(QStringLiteral("GRACIAS POR SU COMPRA"), L::Normal);
        QString error;
        auto hoja = ImpresoraTexto::Predeterminada(QStringLiteral("Ticket ") + LETRAA + QString::number(NUMERO), &error);
        // With no printer available the pointer is null and the reason is in error; throwing sends
        // it to the same dialog as other failures.
        if (!hoja) throw ErrorErp::Negocio(error);
        for (const auto& [texto, letra] : renglones) hoja->Renglon(texto, letra);
        hoja->Terminar();
    } catch (...) {
        Dialogos::Mensaje(Err::Actual().Description + QStringLiteral("  - Evento: Imprimir_Ticket"), Dialogos::Critico);
    }
}

void clsFacturador::Imprimir_Ticket_Puerto(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO,
                                           const QDate& FecEmi, const Importe& Pago, QLabel* Info) {
    // The option hands the whole ticket over to the detailed version, so callers always use this
    // method and do not choose between the two.
    if (Opcion(QStringLiteral("TicketDetalladoPuerto"))) {
        Imprimir_Ticket_Detallado(Tipooo, LETRAA, SUCURS, NUMERO, FecEmi, Pago, Info);
        return;
    }
    basDispositivosVenta::AvisoRotulo aviso(Info);
    basDispositivosVenta::TrabajoPuerto t;
    const int pausa = basDispositivosVenta::PausaRenglonMs();
    // Two levels of failure. If the query fails, this outer catch reports it and returns with
    // nothing sent. If the failure comes while building the ticket, ArmarTicket keeps it in t and
    // the lines gathered so far are still sent after the try.
    try {
        ConsultaTicket c = LeerTicket(Tipooo, LETRAA, SUCURS, NUMERO, FecEmi);
        ArmarTicket(t, [&] {
            t.Control(EscTicket('!', 1));
            t.Reabrir(0);
            const clsSistema& s = Sistema();
            t.Linea(SinControl(s.Empresa.trimmed()));
            t.Linea(QStringLiteral("CUIT: ") + s.cuit.trimmed());
            t.Linea(SinControl(s.Direccion.trimmed()));
            t.Linea(SinControl(s.Localidad.trimmed()) + QStringLiteral("(") + s.codpostal.trimmed() + QStringLiteral(") - ") +
                    SinControl(s.provincia.trimmed()));
            t.Linea(kSeparadorTicket);
            // Comes after the company header, so a comprobante with no rows still sends that
            // header. It has to precede the first column read below.
            ExigirFila(c);
            const QString tipo = Tipooo.trimmed().toUpper();
            // Decides both the number line and the foot, which must agree: with it, type, letter,
            // branch and number such as "Factura-B-0001-00000123" and the CAE at the end; without
            // it, the bare number and the note that it is not valid as an invoice.
            const bool electronico = basFunciones::OpcionUsuario(64) == QLatin1String("S") &&
                                     (tipo == QLatin1String("FC") || tipo == QLatin1String("ND") || tipo == QLatin1String("NC"));
            if (electronico) {
                t.Linea(NombreTipoTicket(tipo) + QStringLiteral("-") + LETRAA + QStringLiteral("-") +
                        FormatoImporte(Importe(qint64(SUCURS)), QStringLiteral("0000")) + QStringLiteral("-") + NumeroTicket(NUMERO));
            } else {
                t.Linea(NombreTipoTicket(tipo));
                t.Linea(QStringLiteral("NUMERO") + QString(26, QLatin1Char(' ')) + NumeroTicket(NUMERO));
            }
            t.Linea(QStringLiteral("FECHA ") + FechaTicket(FecEmi));
            t.Linea(QStringLiteral("HORA ") + HoraTicket());
            t.Linea(kSeparadorTicket);
            t.Linea(SinControl(TxtDispositivos(c.rs, "nombre_cli")));
            t.Linea(SinControl(DireccionTicket(c.rs)));
            t.Linea(c.rs.Valor(QStringLiteral("formaa_c")).toLongLong() == 1 ? QStringLiteral("Contado") : QStringLiteral("Cuenta Corriente"));
            t.Linea(kSeparadorTicket);
            t.Linea(QStringLiteral("CANT./PRECIO UNIT."));
            t.Linea(QStringLiteral("DESCRIPCION                      IMPORTE"));
            t.Linea(kSeparadorTicket);
            // Total and CAE data are read now because the loop leaves the recordset at the end.
            const Importe total = ImpDispositivos(c.rs.Valor(QStringLiteral("totall_t")));
            const QString nroCae = TxtDispositivos(c.rs, "nrocae_c");
            const QDate vtoCae = c.rs.Valor(QStringLiteral("VtoCae_c")).toDate();
            for (; !c.rs.Eof(); c.rs.MoveNext()) {
                const Importe q = ImpDispositivos(c.rs.Valor(QStringLiteral("cantid_d")));
                const Importe precio = ImpDispositivos(c.rs.Valor(QStringLiteral("precde_d")));
                const Importe totalRenglon = ImpDispositivos(c.rs.Valor(QStringLiteral("totall_d")));
                Importe unitario, importe;
                if (EsCodigoCero(c.rs.Valor(QStringLiteral("codart_d")))) {
                    unitario = precio;
                    importe = -(q * precio);
                } else if (LETRAA.trimmed().toUpper() == QLatin1String("A")) {
                    unitario = precio;
                    importe = q * precio;
                } else {
                    // Outside letter A the stored total of the line is printed, and the unit price
                    // is worked out from it. With a total of 100 and a quantity of 3, the unit
                    // shows 33.33 and the amount stays at 100.00, not the 99.99 that multiplying
                    // would give.
                    unitario = totalRenglon.Dividir(q, 2);   // el formato del unitario tiene dos decimales
                    importe = totalRenglon;
                }
                t.Linea(CantidadTicket(q) + QStringLiteral(" X ") + UnitarioTicket(unitario));
                t.Linea(RenglonImporteTicket(TxtDispositivos(c.rs, "nombre_art"), importe, 11));
                t.Reabrir(pausa);
            }
            t.Linea(QString());
            t.Linea(QStringLiteral("TOTAL") + Blancos(35 - MontoTicket(total).size()) + MontoTicket(total));
            for (int i = 0; i < 4; ++i) t.Linea(QString());
            if (electronico) {
                t.Linea(QStringLiteral("Comprobante Electronico"));
                t.Linea(QStringLiteral("Autorizado por AFIP"));
                t.Linea(QStringLiteral("CAE Nro: ") + nroCae);
                t.Linea(QStringLiteral("Fecha de Vto. de CAE: ") + (vtoCae.isValid() ? FechaTicket(vtoCae) : QString()));
            } else {
                t.Linea(QStringLiteral("Doc. no valido como factura"));
            }
            for (int i = 0; i < 3; ++i) t.Linea(QString());
            // Belongs inside the callback: it closes the ticket after the last line has been
            // added.
            CierreTicketPuerto(t);
        });
    } catch (...) {
        Dialogos::Mensaje(Err::Actual().Description + QStringLiteral("  - Evento: Imprimir_Ticket_Puerto"), Dialogos::Critico);
        return;
    }
    EnviarTicketPuerto(t, QStringLiteral("Imprimir_Ticket_Puerto"));
}

void clsFacturador::Imprimir_Ticket_Detallado(const QString& Tipooo, const QString& LETRAA, qint16 SUCURS, qint32 NUMERO,
                                              const QDate& FecEmi, const Importe& Pago, QLabel* Info) {
    (void)Pago;   // el detallado muestra el total como pago
    basDispositivosVenta::AvisoRotulo aviso(Info);
    basDispositivosVenta::TrabajoPuerto t;
    const int pausa = basDispositivosVenta::PausaRenglonMs();
    // The configurable texts are v_linea1 to v_linea11 of the option: 1 is the heading, 2 to 8 the
    // lines under it, 9 and 10 go at the foot, and 11 is a number that selects how the heading is
    // printed.
    const auto linea = [](int n) { return ValorOpcion(QStringLiteral("TicketDetalladoPuerto"), QStringLiteral("v_linea%1").arg(n)); };
    try {
        ConsultaTicket c = LeerTicket(Tipooo, LETRAA, SUCURS, NUMERO, FecEmi);
        ArmarTicket(t, [&] {
            t.Control(EscTicket('!', 1));
            t.Reabrir(0);
            t.Linea(EscTicket('a', 1), QString());
            static const int modos[] = {16, 32, 4, 128, 8};
            const qint64 modo = Formato::NumeroInicial(linea(11)).Redondear(0).Diezmilesimos() / Importe::Escala;
            t.Linea(modo >= 1 && modo <= 5 ? EscTicket('!', modos[modo - 1]) : EscTicket('a', 1), SinControl(linea(1).trimmed()));
            t.Linea(EscTicket('!', 1), QString());
            ExigirFila(c);
            t.Linea(EscTicket('a', 0), SinControl(TxtDispositivos(c.rs, "nombre_ven")));
            for (int i = 2; i <= 8; ++i)
                if (!linea(i).isEmpty()) t.Linea(SinControl(linea(i)));
            t.Linea(kSeparadorTicket);
            const QString numero = QStringLiteral("N") + QChar(0xF8) + QStringLiteral(" ") +
                                   FormatoImporte(Importe(qint64(SUCURS)), QStringLiteral("0000")) + QStringLiteral("-") + NumeroTicket(NUMERO);
            // The commands go in the first argument, as bytes, so they do not enter the count of
            // columns. The number takes 16 characters, so 6 blanks bring it to the 22 reserved for
            // it.
            t.Linea(BytesFiscal(QStringLiteral("TIQUE FACTURA ")) + EscTicket('!', 4) + '"' + BytesFiscal(LETRAA) + '"' + EscTicket('!', 1),
                    Blancos(22 - numero.size()) + numero);
            const QString hora = HoraTicket(), hoy = FechaTicket(Entorno::Ahora().date());
            // The widths add up to 40: 4 and 13 for the time, 9 for the second label and 14 for
            // the date. Both values are those of printing, while FecEmi serves just to find the
            // comprobante.
            t.Linea(QStringLiteral("HORA") + Blancos(13 - hora.size()) + hora + QStringLiteral("    FECHA") + Blancos(14 - hoy.size()) + hoy);
            t.Linea(kSeparadorTicket);
            const QString cliente = SinControl(TxtDispositivos(c.rs, "nombre_cli"));
            t.Linea(cliente.left(40).trimmed());
            // A long name continues on a second line, printed just when it has text; beyond 80
            // characters it is cut. The address follows the same rule.
            if (!cliente.mid(40, 40).trimmed().isEmpty()) t.Linea(cliente.mid(40, 40).trimmed());
            t.Linea(QStringLiteral("C.U.I.T. ") + SinControl(TxtDispositivos(c.rs, "cuit")));
            t.Linea(TxtDispositivos(c.rs, "nombre_iva"));
            const QString direccion = SinControl(DireccionDetallada(c.rs));
            t.Linea(direccion.left(40).trimmed());
            if (!direccion.mid(40, 40).trimmed().isEmpty()) t.Linea(direccion.mid(40, 40).trimmed());
            t.Linea(QStringLiteral("(") + SinControl(TxtDispositivos(c.rs, "codpostal")) + QStringLiteral(") ") +
                    SinControl(TxtDispositivos(c.rs, "Localidad")) + QStringLiteral(" - ") + TxtDispositivos(c.rs, "provincia"));
            t.Linea(kSeparadorTicket);
            t.Linea(QStringLiteral("CANTIDAD/PRECIO UNIT. %IVA"));
            t.Linea(QStringLiteral("DESCRIPCION       [%B.I.]        IMPORTE"));
            t.Linea(kSeparadorTicket);
            // The totals and the leyenda repeat on each row and are read on the first, before the
            // loop runs to the end.
            const Importe gravado = ImpDispositivos(c.rs.Valor(QStringLiteral("gravad_t")));
            const Importe iva = ImpDispositivos(c.rs.Valor(QStringLiteral("ivains_t")));
            const Importe internos = ImpDispositivos(c.rs.Valor(QStringLiteral("impint_t")));
            const Importe total = ImpDispositivos(c.rs.Valor(QStringLiteral("totall_t")));
            const QString leyenda = SinControl(TxtDispositivos(c.rs, "leyend_c"));
            for (; !c.rs.Eof(); c.rs.MoveNext()) {
                const Importe q = ImpDispositivos(c.rs.Valor(QStringLiteral("cantid_d")));
                const Importe base = ImpDispositivos(c.rs.Valor(QStringLiteral("tgravad_d")));
                // The net unit price is not stored: it is the taxed base of the line divided by
                // the quantity, to two decimals. A base of 100 for 3 units shows 33.33.
                t.Linea(CantidadTicket(q) + QString(13, QLatin1Char(' ')) + UnitarioTicket(base.Dividir(q, 2)));
                t.Linea(CantidadTicket(base) + QStringLiteral("   x1,00    (21,00)"));
                t.Linea(SinControl(TxtDispositivos(c.rs, "nombre_art")));
                t.Linea(QString(18, QLatin1Char(' ')) + QStringLiteral("[77.01]") + Blancos(15 - MontoTicket(base).size()) + MontoTicket(base));
                t.Reabrir(pausa);
            }
            t.Linea(QString());
            // In these lines the label and the number given to Blancos add up to 40: 18 and 22, 10
            // and 30, 21 and 19. Changing a label means adjusting its number, or the amounts stop
            // lining up.
            t.Linea(QStringLiteral("TOTAL NETO SIN IVA") + Blancos(22 - MontoTicket(gravado).size()) + MontoTicket(gravado));
            t.Linea(QStringLiteral("IVA 21.00%") + Blancos(30 - MontoTicket(iva).size()) + MontoTicket(iva));
            t.Linea(QStringLiteral("IVA NO INSCRIPTO 00.00%") + QString(13, QLatin1Char(' ')) + QStringLiteral("0.00"));
            t.Linea(QStringLiteral("CONCEPTOS NO GRAVADOS") + Blancos(19 - MontoTicket(internos).size()) + MontoTicket(internos));
            t.Linea(EscTicket('!', 4), QStringLiteral("   "));
            t.Linea(EscTicket('!', 8), QStringLiteral("TOTAL") + Blancos(28 - MontoTicket(total).size()) + MontoTicket(total));
            t.Linea(EscTicket('!', 1), QStringLiteral("SU PAGO") + Blancos(33 - MontoTicket(total).size()) + MontoTicket(total));
            t.Linea(QStringLiteral("Recibimos") + Blancos(31 - MontoTicket(total).size()) + MontoTicket(total));
            t.Linea(leyenda.left(40).trimmed());
            // The leyenda is printed in pieces of 40 characters, up to 120. The first goes out
            // even if blank, which leaves an empty line; the second and third need some text.
            for (int desde : {40, 80})
                if (!leyenda.mid(desde, 40).trimmed().isEmpty()) t.Linea(leyenda.mid(desde, 40).trimmed());
            // The 'a' setting stays in force until changed, so it is put back to 0 after the text;
            // otherwise the lines below would inherit it.
            if (!linea(10).trimmed().isEmpty()) {
                t.Linea(EscTicket('a', 1), SinControl(linea(10).trimmed()));
                t.Linea(EscTicket('a', 0), QString());
            }
            t.Linea(QStringLiteral("    CF     ") + SinControl(linea(9)));
            t.Linea(QStringLiteral("    DGI"));
            CierreTicketPuerto(t);
        });
    } catch (...) {
        // The event name is the same one Imprimir_Ticket_Puerto uses, so a dialog that mentions it
        // may come from either of the two methods.
        Dialogos::Mensaje(Err::Actual().Description + QStringLiteral("  - Evento: Imprimir_Ticket_Puerto"), Dialogos::Critico);
        return;
    }
    EnviarTicketPuerto(t, QStringLiteral("Imprimir_Ticket_Puerto"));
}

// ---------------------------------------------------------------- etiqueta de precio

void clsFacturador::Imprimir_EtiquetaCodBarra(const DatosEtiqueta& e) {
    // The name of the second article decides whether there is a second label. Without it, the
    // second price, additional text and barcode are not printed even if they have a value.
    const bool segunda = !e.NomArticulo2.trimmed().isEmpty();
    QStringList l;
    l << QStringLiteral("^XA") << QStringLiteral("^LH0,0^FS");
    const auto nombre = [&](const QString& texto, int margen) {
        const QString n = LimpiarEtiqueta(texto);
        // A negative width becomes 0 because left() with a negative number returns the whole text,
        // the opposite of a limit.
        const int ancho = qMax(0, int(e.AnchoArticulo));
        l << CampoEtiqueta(margen, e.AlturaArticulo, e.FontSizeArt, n.left(ancho));
        // The second row goes 30 units lower and takes the next stretch of the same width. With a
        // width of 20, a name of 50 characters prints 1 to 20 and 21 to 40, and the last 10 are
        // lost. With any other value of DosRenglones the name ends at the first cut.
        if (e.DosRenglones == 1) l << CampoEtiqueta(margen, e.AlturaArticulo + 30, e.FontSizeArt, n.mid(ancho, ancho).trimmed());
    };
    nombre(e.NomArticulo, e.MargenIzqArt);
    if (segunda) nombre(e.NomArticulo2, e.MargenIzqArt2);
    // An empty text adds no field. The second label shares height and font size with the first and
    // has just its own left margin, a pattern that the other texts and the barcode follow.
    if (!e.Precio.trimmed().isEmpty()) l << CampoEtiqueta(e.MargenIzqPre, e.AlturaPrecio, e.FontSizePre, LimpiarEtiqueta(e.Precio));
    if (segunda && !e.Precio2.trimmed().isEmpty())
        l << CampoEtiqueta(e.MargenIzqPre2, e.AlturaPrecio, e.FontSizePre, LimpiarEtiqueta(e.Precio2));
    if (!e.TextoAdicional.trimmed().isEmpty())
        l << CampoEtiqueta(e.MargenIzqAdic, e.AlturaAdicional, e.FontSizeAdic, LimpiarEtiqueta(e.TextoAdicional));
    if (segunda && !e.TextoAdicional2.trimmed().isEmpty())
        l << CampoEtiqueta(e.MargenIzqAdic2, e.AlturaAdicional, e.FontSizeAdic, LimpiarEtiqueta(e.TextoAdicional2));
    if (!e.TextoExterno.trimmed().isEmpty()) {
        l << CampoEtiqueta(e.MargenIzqExterno, e.AlturaExterno, e.FontSizeExterno, LimpiarEtiqueta(e.TextoExterno));
        // There is one external text for both labels, so it is repeated at the second margin.
        if (segunda) l << CampoEtiqueta(e.MargenIzqExterno2, e.AlturaExterno, e.FontSizeExterno, LimpiarEtiqueta(e.TextoExterno));
    }
    const auto barras = [&](int margen, const QString& codigo) {
        // The code is substituted last, after the numbers, and goes through LimpiarEtiqueta like
        // the other texts because it too sits inside a ZPL field.
        l << QStringLiteral("^FO%1,%2^E^BY%3,^BC,%4,62^CI13^FR^FD%5^FS")
                 .arg(margen)
                 .arg(e.AlturaCodBar)
                 .arg(e.SizeCodBarra)
                 .arg(e.HeightCodBar)
                 .arg(LimpiarEtiqueta(codigo));
    };
    // Unlike the texts, the first barcode is added without checking whether it is empty.
    barras(e.MargenIzqCodBar, e.CodigoBarra);
    if (segunda) barras(e.MargenIzqCodBar2, e.CodigoBarra2);
    l << QStringLiteral("^PQ1,0,0,N") << QStringLiteral("^XZ");
    QByteArray bytes;
    for (const QString& s : l) bytes += CodigoPagina::Codificar(s, 1252) + QByteArrayLiteral("\r\n");
    QString error;
    // Unlike the tickets, a failure here is thrown and not shown in a dialog, so the caller has to
    // handle it.
    if (!SalidaCruda::Escribir(e.ImpresoraRed, bytes, &error)) throw ErrorErp::Negocio(error);
}


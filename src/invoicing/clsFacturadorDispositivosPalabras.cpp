// Las palabras de la caja de comandos de las salidas a dispositivos: el archivo de la impresora
// fiscal, los tickets y la etiqueta de precio (derecho de mnuResumenCta).
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Opciones.h"
#include "invoicing/basImpresionComprobantes.h"
#include "invoicing/clsFacturador.h"

namespace {

// La fecha de emisión del comprobante (hoy si no está: el ticket dirá que no lo encuentra).
QDate EmisionPalabraDispositivo(const QString& tipo, const QString& letra, qint16 punto, qint32 numero) {
    // The four placeholders are filled by position, so the value list has to keep the order type,
    // letter, point of sale, number.
    Recordset rs = basConexiones::GetRs(
        QStringLiteral("SELECT fecemi_c FROM CabFac WHERE tipooo_c = ? AND letraa_c = ? AND sucurs_c = ? AND numero_c = ?"),
        {tipo, letra, punto, numero});
    // Both a missing row and a null date leave d invalid, because a default QDate and toDate() on
    // null are invalid alike. One isValid() check therefore covers the two cases.
    const QDate d = rs.Eof() ? QDate() : rs.Valor(0).toDate();
    return d.isValid() ? d : Entorno::Ahora().date();
}

// Reads one numeric value of the EtiquetaPrecio option, with a default for text that is not a
// whole number. An empty value or "2.5" gives the default, " 24 " gives 24 after trimming, and "0"
// counts as a real value and stays 0. Values are expected to fit in 16 bits, since the result is
// narrowed to qint16.
qint16 NumeroEtiqueta(const QString& clave, int predeterminado) {
    bool ok = false;
    const int v = ValorOpcion(QStringLiteral("EtiquetaPrecio"), clave).trimmed().toInt(&ok);
    return qint16(ok ? v : predeterminado);
}

// Runs the ETIQUETA word: answer 0 is the article code and answer 1 the printer. The article and
// the printer are both settled before anything is printed, and each of those checks ends with its
// own notice. Printing errors of type ErrorErp are shown here rather than passed to the caller.
void PalabraEtiqueta(const Palabras::Respuestas& r) {
    // The price list conditions sit in the ON clause, not in WHERE. An article with no price in
    // list 1, sublist 1 thus still returns a row, with a null price; in WHERE it would drop out
    // and be reported as nonexistent. COALESCE takes PreUnitario only when PreFinal is null.
    Recordset rs = basConexiones::GetRs(
        QStringLiteral("SELECT a.Nombre, a.CodBarra, a.Codigo, COALESCE(p.PreFinal, p.PreUnitario) FROM ArticulosFac a LEFT JOIN PreciosFac p ON "
                       "p.ArticuloFacId = a.ArticuloFacId AND p.ListaId = 1 AND p.SubListaId = 1 WHERE a.Codigo = ?"),
        {r.Entero(0)});
    if (rs.Eof()) {
        Dialogos::Mensaje(QStringLiteral("No existe el artículo %1").arg(r.Entero(0)), Dialogos::Exclamacion, QStringLiteral("ETIQUETA"));
        return;
    }
    clsFacturador::DatosEtiqueta e;
    // A printer typed in the command box wins over the configured one, which is read only when the
    // answer is blank.
    e.ImpresoraRed = r.Texto(1).isEmpty() ? ValorOpcion(QStringLiteral("EtiquetaPrecio"), QStringLiteral("ImpresoraRed")).trimmed() : r.Texto(1);
    // Tested after the fallback, so it is true only when neither the answer nor the option names a
    // printer.
    if (e.ImpresoraRed.isEmpty()) {
        Dialogos::Mensaje(QStringLiteral("Falta la impresora de etiquetas (el valor ImpresoraRed de la opción EtiquetaPrecio)"),
                          Dialogos::Exclamacion, QStringLiteral("ETIQUETA"));
        return;
    }
    const QString barras = rs.Valor(1).toString().trimmed();
    // An article without a bar code, or with only blanks in it, uses its own code instead: article
    // 125 is labelled with 125.
    e.CodigoBarra = barras.isEmpty() ? rs.Valor(2).toString() : barras;
    e.NomArticulo = rs.Valor(0).toString();
    // The price is null when the article has no price row or both price columns are null; Precio
    // is then left as DatosEtiqueta creates it. A price of zero is not null and is still
    // formatted.
    if (!rs.Valor(3).isNull())
        e.Precio = QStringLiteral("$ ") + basImpresionComprobantes::FormatoImporte(Importe::Desde(rs.Valor(3)), QStringLiteral("#######0.00"));
    e.TextoAdicional = ValorOpcion(QStringLiteral("EtiquetaPrecio"), QStringLiteral("TextoAdicional"));
    e.TextoExterno = ValorOpcion(QStringLiteral("EtiquetaPrecio"), QStringLiteral("TextoExterno"));
    // From here on each layout value falls back on its own, so an installation can set just one of
    // them and keep the defaults for the rest. The option keys repeat the field names.
    e.AlturaArticulo = NumeroEtiqueta(QStringLiteral("AlturaArticulo"), 20);
    e.AlturaPrecio = NumeroEtiqueta(QStringLiteral("AlturaPrecio"), 90);
    e.DosRenglones = NumeroEtiqueta(QStringLiteral("DosRenglones"), 1);
    e.AnchoArticulo = NumeroEtiqueta(QStringLiteral("AnchoArticulo"), 24);
    e.MargenIzqArt = NumeroEtiqueta(QStringLiteral("MargenIzqArt"), 20);
    e.AlturaCodBar = NumeroEtiqueta(QStringLiteral("AlturaCodBar"), 150);
    e.FontSizeArt = NumeroEtiqueta(QStringLiteral("FontSizeArt"), 25);
    e.FontSizePre = NumeroEtiqueta(QStringLiteral("FontSizePre"), 45);
    e.MargenIzqPre = NumeroEtiqueta(QStringLiteral("MargenIzqPre"), 20);
    e.HeightCodBar = NumeroEtiqueta(QStringLiteral("HeightCodBar"), 50);
    e.MargenIzqCodBar = NumeroEtiqueta(QStringLiteral("MargenIzqCodBar"), 20);
    e.SizeCodBarra = NumeroEtiqueta(QStringLiteral("SizeCodBarra"), 2);
    e.AlturaAdicional = NumeroEtiqueta(QStringLiteral("AlturaAdicional"), 130);
    e.MargenIzqAdic = NumeroEtiqueta(QStringLiteral("MargenIzqAdic"), 20);
    e.FontSizeAdic = NumeroEtiqueta(QStringLiteral("FontSizeAdic"), 20);
    e.AlturaExterno = NumeroEtiqueta(QStringLiteral("AlturaExterno"), 210);
    e.MargenIzqExterno = NumeroEtiqueta(QStringLiteral("MargenIzqExterno"), 20);
    e.FontSizeExterno = NumeroEtiqueta(QStringLiteral("FontSizeExterno"), 20);
    try {
        clsFacturador().Imprimir_EtiquetaCodBarra(e);
    } catch (const ErrorErp& x) {
        // The return after this notice keeps the success message below from appearing once
        // printing has failed.
        Dialogos::Mensaje(x.Description + QStringLiteral("  - Evento: Imprimir_EtiquetaCodBarra"), Dialogos::Critico, QStringLiteral("ETIQUETA"));
        return;
    }
    Dialogos::Mensaje(QStringLiteral("La etiqueta fue enviada a %1").arg(e.ImpresoraRed), Dialogos::Informacion, QStringLiteral("ETIQUETA"));
}

} // namespace

// Registers four words under the same menu item. The three that act on a document go through
// PalabraConClave, whose handler receives type, letter, point of sale and number already
// separated. ETIQUETA works on an article, so it is registered directly and reads its own answers.
ERP_REGISTRAR {
    using basImpresionComprobantes::PalabraConClave;
    const QString item = QStringLiteral("mnuResumenCta");
    PalabraConClave(QStringLiteral("ARCHIVO_FISCAL"), item, {},
                    [](const Palabras::Respuestas&, const QString& tipo, const QString& letra, qint16 punto, qint32 numero) {
                        // El número de la NC se pide antes de abrir la transacción.
                        const QString origen = tipo == QLatin1String("NC") ? clsFacturador::PedirOrigenNC() : QString();
                        // Declared outside the inner block because the result is still needed
                        // after the transaction object has been destroyed.
                        QString resultado;
                        {
                            // The braces limit the life of the transaction, so it is over before
                            // the message below waits for the user.
                            basConexiones::Transaccion t;
                            // For any type other than NC, origen arrives empty, as no original
                            // document was asked for.
                            resultado = clsFacturador().GeneraArchivoFiscal(tipo, letra, punto, numero, origen);
                            t.Rollback();   // solo lee
                        }
                        // An empty result is what counts as sent; with any other text this word
                        // shows no message. For letter B and number 1234 the message names
                        // B1234.txt.
                        if (resultado.isEmpty())
                            Dialogos::Mensaje(QStringLiteral("El comprobante fue enviado a la impresora fiscal (%1%2.txt)").arg(letra).arg(numero),
                                              Dialogos::Informacion, QStringLiteral("ARCHIVO_FISCAL"));
                    },
                    {clsFacturador::PreguntaOrigenNC()});
    PalabraConClave(QStringLiteral("TICKET"), item, {Palabras::Numero(QStringLiteral("Importe pagado"))},
                    [](const Palabras::Respuestas& r, const QString& tipo, const QString& letra, qint16 punto, qint32 numero) {
                        // The ticket needs the issue date besides the key, so it is looked up with
                        // the same four values. Answer 0 is the amount paid, the only extra
                        // question this word adds.
                        clsFacturador().Imprimir_Ticket(tipo, letra, punto, numero, EmisionPalabraDispositivo(tipo, letra, punto, numero),
                                                        r.Numero(0), nullptr);
                    });
    PalabraConClave(QStringLiteral("TICKET_PUERTO"), item, {},
                    [](const Palabras::Respuestas&, const QString& tipo, const QString& letra, qint16 punto, qint32 numero) {
                        // This word asks for no amount, so a default Importe goes where TICKET
                        // passes the amount paid.
                        clsFacturador().Imprimir_Ticket_Puerto(tipo, letra, punto, numero,
                                                               EmisionPalabraDispositivo(tipo, letra, punto, numero), Importe(), nullptr);
                    });
    Palabras::Registrar(QStringLiteral("ETIQUETA"), item,
                        {Palabras::Entero(QStringLiteral("Código del artículo")),
                         Palabras::Texto(QStringLiteral("Impresora de etiquetas (ruta o equipo:puerto; en blanco, la de la opción EtiquetaPrecio)"))},
                        PalabraEtiqueta);
}

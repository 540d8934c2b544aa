// clsFacturador: el remito de un comprobante (GeneraRemito), los comprobantes internos X de un
// artículo (GeneraXArticulo) y de los componentes de los artículos compuestos de un comprobante
// (GeneraXCombo), y la copia X en la base principal de un comprobante de la segunda base (GeneraX). Un comprobante X o un remito no tiene asiento, cuenta corriente ni IVA: solo mueve
// stock.
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/basError.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basNumeracion.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/basComprobantesVenta.h"
#include "invoicing/basNumeracionVentas.h"
#include "invoicing/clsFacturador.h"
#include <QDateTime>

using namespace basConexiones;

namespace {

// SQL NULL becomes 0 here, so an empty section, deposit or salesman column reads as "none" in the
// tests that compare with 0.
qint64 EnteroRemito(const QVariant& v) { return v.isNull() ? 0 : v.toLongLong(); }
Importe ImporteRemito(const QVariant& v) { return Importe::Desde(v); }
// Wraps the amount in a QVariant so that it can travel in a Valores list next to texts and
// integers.
QVariant Monto(const Importe& i) { return QVariant::fromValue(i); }

// El punto de venta del usuario (SUCURS de su fila de `numeros`; 0 sin fila), leído en la transacción.
qint64 PuntoDelUsuario() {
    // `numeros` is qualified with the system base because the unqualified table names in this code
    // belong to the working base.
    Recordset r = GetRsT(QStringLiteral("SELECT SUCURS FROM %1 WHERE coduse = ?").arg(Tabla(Sistema().strBaseSistema, QStringLiteral("numeros"))),
                         {Sistema().UsuarioId});
    return r.RecordCount() > 0 ? EnteroRemito(r.Valor(0)) : 0;
}

// El número de un comprobante X: el mayor de los XS y XE (de la sección del usuario si tiene) más
// uno, leído en la transacción con el candado de escritura.
// `cabecera` es la tabla de cabeceras donde se numera (la de otra base, calificada).
qint64 NumeroX(const QString& cabecera = QStringLiteral("CabFac")) {
    // XS and XE share one sequence: if the highest XS is 10 and the highest XE is 12, the next
    // number is 13 for either type. The letter takes no part in the filter, so X documents with
    // letter X and copies with letter B are numbered together.
    const qint64 seccion = basFunciones::NumeroSeccionUsuario();
    // A user with a section counts just the documents of that section; section 0 means no section
    // and falls through to the count over all of them.
    if (seccion != 0)
        return basNumeracion::SiguienteEnRango(cabecera, QStringLiteral("numero_c"), 0, 999999999,
                                               QStringLiteral("tipooo_c IN ('XS', 'XE') AND seccio_c = ?"), {seccion});
    return basNumeracion::SiguienteEnRango(cabecera, QStringLiteral("numero_c"), 0, 999999999,
                                           QStringLiteral("tipooo_c IN ('XS', 'XE')"));
}

// La parte de los comprobantes X: la de cuenta 99999, si no (cuando se admite) la de cuenta 1; 0 sin ninguna.
qint64 ParteX(bool admiteCuentaUno) {
    // The order by ClienteId makes the choice repeatable when several rows share the account: the
    // lowest id wins.
    Recordset r = GetRsT(QStringLiteral("SELECT ClienteId FROM Clientes WHERE NroCtaCte = 99999 ORDER BY ClienteId"));
    if (r.RecordCount() > 0) return EnteroRemito(r.Valor(0));
    // GeneraXCombo passes false and stops here when account 99999 does not exist; its caller's
    // transaction then has to be undone. GeneraXArticulo passes true and goes on to account 1.
    if (!admiteCuentaUno) throw ErrorErp::Negocio(QStringLiteral("No existe la parte de los comprobantes internos (cuenta 99999)"));
    r = GetRsT(QStringLiteral("SELECT ClienteId FROM Clientes WHERE NroCtaCte = 1 ORDER BY ClienteId"));
    return r.RecordCount() > 0 ? EnteroRemito(r.Valor(0)) : 0;
}

// Data of one X document, shared by the three insert helpers. Filling it once keeps type, letter,
// point and number identical in CabFac, DetFac and TotFac, which is how the queries here join and
// find the parts of a document.
struct CabeceraX {
    QString tipo, letra;
    qint64 punto = 0, numero = 0, parte = 0, vendedor = 0, seccion = 0, deposito = 0;
    QDateTime fecha;
    QString leyenda;
    // When true, the header also records the user and the current time. GeneraXCombo sets it;
    // GeneraXArticulo leaves it false.
    bool conUsuario = false;
};

// Writes the header as a document that moves stock ('S'), with accounting entry 0 and the due date
// equal to the issue date. It must run inside the caller's transaction, because the lines and
// totals follow as separate statements.
void InsertarCabeceraX(const CabeceraX& c) {
    // The order of these columns must match the order of the values in `v`; a column added in one
    // place needs its value in the same position of the other.
    QString columnas = QStringLiteral("tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, "
                                      "codven_c, seccio_c, tipcom_c, leyend_c, moneda_c, cotiza_c, asient_c, depositoid_c");
    // The legend is cut to 255 characters, so a long origin text loses its tail here.
    Valores v{c.tipo, c.letra, c.punto, c.numero, c.fecha, c.fecha, c.parte, 1, QStringLiteral("S"), QStringLiteral("A"), c.vendedor,
              c.seccion, 99, c.leyenda.left(255), 1, 1, 0, c.deposito};
    // Both lists grow together, two columns and two values, which keeps the statement balanced.
    if (c.conUsuario) {
        columnas += QStringLiteral(", usuarioid_c, FecHor_c");
        v << Sistema().UsuarioId << Entorno::Ahora();
    }
    // The placeholders come from the size of `v`: 18 values give 18 question marks, and 20 with
    // the user and the time.
    Ejecutar(QStringLiteral("INSERT INTO CabFac (%1) VALUES (%2)").arg(columnas, QStringList(v.size(), QStringLiteral("?")).join(QStringLiteral(", "))), v);
}

// Un renglón sin precios de un comprobante X.
void InsertarRenglonX(const CabeceraX& c, int subnum, qint64 codigo, qint64 articulo, const Importe& cantidad) {
    // The quantity is written as received, without a sign for the direction: that lies in the
    // type, XS or XE. The mark 'SI' states that the line has moved stock, which the callers do
    // with MoverStockArticulo in the same transaction.
    Ejecutar(QStringLiteral("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, fecemi_d, codart_d, ArticuloId_d, cantid_d, "
                            "presde_d, totall_d, precde_d, impint_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, tiva10_d, codiva_d, codimp_d, "
                            "movstk_d, pordes_d, codlis_d, codsub_d, estado_d, codcli_d) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'SI', 0, 1, 1, 'A', ?)"),
             {c.tipo, c.letra, c.punto, c.numero, subnum, c.fecha, codigo, articulo, Monto(cantidad), c.parte});
}

void InsertarTotalesX(const CabeceraX& c) {
    // The amounts are zero because the lines carry no prices, but the row is still needed: GeneraX
    // accepts XS and XE as origin and rejects a document without a row in TotFac.
    Ejecutar(QStringLiteral("INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, ivains_t, ivanin_t, exento_t, totall_t, "
                            "gravad_t, impint_t, dtorgo_t, codcli_t, estado_t) VALUES (?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, ?, 'A')"),
             {c.tipo, c.letra, c.punto, c.numero, c.fecha, c.parte});
}

// Mueve el stock de un artículo (cantidad con signo) en un depósito, o en todos con `deposito` < 0.
void MoverStockArticulo(qint64 articulo, const Importe& cantidad, qint64 deposito) {
    // In both branches a null StkActual counts as 0, since in SQL NULL plus a quantity would stay
    // NULL. These are updates, so an article without a row in StockFac gets none created.
    if (deposito < 0)
        Ejecutar(QStringLiteral("UPDATE StockFac SET StkActual = COALESCE(StkActual, 0) + ? WHERE ArticuloFacId = ?"), {Monto(cantidad), articulo});
    else
        Ejecutar(QStringLiteral("UPDATE StockFac SET StkActual = COALESCE(StkActual, 0) + ? WHERE ArticuloFacId = ? AND DepositoId = ?"),
                 {Monto(cantidad), articulo, deposito});
}

// The parameters go in the order type, letter, point, number, the same order as the `clave` lists
// of GeneraRemito and GeneraX.
const QString ClaveCabecera = QStringLiteral("tipooo_c = ? AND letraa_c = ? AND sucurs_c = ? AND numero_c = ?");

} // namespace

// Records a stock movement of one article as an X document: it resolves the article code, builds
// the header data, and then writes header, stock, line and totals. The caller owns the transaction
// and must undo it if an exception comes out, because by then some of the statements may already
// have run.
void clsFacturador::GeneraXArticulo(qint64 ArtId, const Importe& CANT, bool SALIDA, const QString& LEYENDA) {
    // The number is worked out from the existing rows and several tables are written after it, so
    // without an open transaction a failure halfway would leave an incomplete document.
    if (!HayTransaccion()) throw ErrorErp(Err::OperacionInvalida, QStringLiteral("GeneraXArticulo se llama dentro de una transacción"));
    Recordset a = GetRsT(QStringLiteral("SELECT Codigo FROM ArticulosFac WHERE ArticuloFacId = ?"), {ArtId});
    // An unknown article ends the call quietly, before a number is computed or anything is
    // written.
    if (a.RecordCount() == 0) return;
    CabeceraX c;
    c.tipo = SALIDA ? QStringLiteral("XS") : QStringLiteral("XE");
    c.letra = QStringLiteral("X");
    c.punto = PuntoDelUsuario();
    c.numero = NumeroX();
    c.parte = ParteX(true);
    c.seccion = basFunciones::NumeroSeccionUsuario();
    c.deposito = 1;
    // The issue date goes in with time 00:00, so the document carries the day and not the moment.
    c.fecha = QDateTime(Entorno::Ahora().date(), QTime(0, 0));
    c.leyenda = LEYENDA;
    // Cada sentencia falla entera: la primera que falla llega a quien llama, que deshace su transacción.
    InsertarCabeceraX(c);
    // Three units going out give an XS and -3 in stock; three units coming in give an XE and +3.
    // The line written next holds 3 in both cases.
    MoverStockArticulo(ArtId, SALIDA ? -CANT : CANT, -1);
    InsertarRenglonX(c, 1, EnteroRemito(a.Valor(0)), ArtId, CANT);
    InsertarTotalesX(c);
}

// Expands the compound articles of a saved document into their components and writes them as one X
// document with its stock movement. It first decides the direction from the type, then reads the
// components, and writes if there are any. The origin must already be saved in CabFac and DetFac
// with the issue date given in FecEmi, or the query finds nothing.
void clsFacturador::GeneraXCombo(const QString& tipo, const QString& LETRA, qint16 SUCURS, qint32 NUMERO, const QDate& FecEmi, qint16 Transac) {
    // The parameter does not influence the result; the need for an open transaction is checked
    // with HayTransaccion instead.
    Q_UNUSED(Transac)
    if (!HayTransaccion()) throw ErrorErp(Err::OperacionInvalida, QStringLiteral("GeneraXCombo se llama dentro de una transacción"));
    // Option 7 of the user decides whether invoices and the like move the components. Delivery
    // notes, RS and RE, do so regardless of it.
    const bool facturasMueven = basFunciones::OpcionUsuario(7) == QLatin1String("S");
    QString clase;
    // With option 7 at "S", an FC gives an XS and an NC gives an XE. With any other value both
    // leave `clase` empty, while an RS still gives an XS.
    if (tipo == QLatin1String("RS") || (facturasMueven && (tipo == QLatin1String("FC") || tipo == QLatin1String("ND") || tipo == QLatin1String("PS"))))
        clase = QStringLiteral("XS");
    else if (tipo == QLatin1String("RE") || (facturasMueven && (tipo == QLatin1String("NC") || tipo == QLatin1String("OD") || tipo == QLatin1String("PE"))))
        clase = QStringLiteral("XE");
    // Empty covers types that are in neither list as well as those the option leaves out; neither
    // is treated as an error.
    if (clase.isEmpty()) return;
    // Los componentes de la versión más nueva de cada compuesto vendido, con la cantidad del renglón.
    Recordset r = GetRsT(
        QStringLiteral("SELECT c.codven_c, c.seccio_c, c.fecemi_c, c.depositoid_c, a.Codigo, a.ArticuloFacId, d.cantid_d * k.cantidad "
                       "FROM DetFac d INNER JOIN CabFac c ON d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c AND d.sucurs_d = c.sucurs_c "
                       "AND d.numero_d = c.numero_c "
                       "INNER JOIN combos k ON k.articulofacid = d.ArticuloId_d "
                       "AND k.NroVersion = (SELECT MAX(v.NroVersion) FROM combos v WHERE v.articulofacid = k.articulofacid) "
                       "INNER JOIN ArticulosFac a ON k.artcomboid = a.ArticuloFacId "
                       "WHERE d.tipooo_d = ? AND d.letraa_d = ? AND d.sucurs_d = ? AND d.numero_d = ? AND %1 = ? "
                       "ORDER BY d.subnum_d, a.Codigo")
            .arg(SoloFecha(QStringLiteral("d.fecemi_d"))),
        {tipo, LETRA, SUCURS, NUMERO, FecEmi});
    // A document without compound articles leaves here, before an X number is computed.
    if (r.RecordCount() == 0) return;
    CabeceraX c;
    c.tipo = clase;
    c.letra = QStringLiteral("X");
    c.punto = PuntoDelUsuario();
    c.numero = NumeroX();
    c.parte = ParteX(false);
    // The columns are read by position, so the order of the SELECT must be kept. The first four
    // belong to the origin header and repeat in the rows, which is why the first row is enough for
    // salesman, section, date and deposit.
    c.vendedor = EnteroRemito(r.Valor(0));
    c.seccion = EnteroRemito(r.Valor(1));
    c.fecha = r.Valor(2).toDateTime();
    c.deposito = EnteroRemito(r.Valor(3));
    c.conUsuario = true;
    // The legend is the written trace back to the origin document; the X header has no other field
    // here that refers to it.
    c.leyenda = QStringLiteral("GENERADO AUTOMATICAMENTE POR COMBO. Origen: %1. CONTIENE COMBOS")
                    .arg(basComprobantesVenta::Referencia(tipo, LETRA, SUCURS, NUMERO));
    InsertarCabeceraX(c);
    int subnum = 0;
    for (; !r.Eof(); r.MoveNext()) {
        // Column 6 is already the product made by the query: 2 compounds sold with 3 units of the
        // component in each give 6.
        const Importe cantidad = ImporteRemito(r.Valor(6));
        const qint64 articulo = EnteroRemito(r.Valor(5));
        // The stock moves in the deposit of the origin document, unlike GeneraXArticulo, which
        // passes -1 and does not filter by deposit.
        MoverStockArticulo(articulo, clase == QLatin1String("XS") ? -cantidad : cantidad, c.deposito);
        // Lines are numbered from 1 in query order. A component present in two compounds of the
        // document is not merged: it gets two lines and two stock updates, which add up.
        InsertarRenglonX(c, ++subnum, EnteroRemito(r.Valor(4)), articulo, cantidad);
    }
    InsertarTotalesX(c);
}

// Writes the delivery note of a saved document in its own transaction, and prints it after the
// commit if asked. It returns true when the note is saved and also when the type takes no delivery
// note; it returns false after any failure, which has then already been reported to the user or
// passed to basError.
bool clsFacturador::GeneraRemito(const QString& tipo, const QString& LETRA, qint16 SUCURS, qint32 NUMERO, bool ImprimeRemito) {
    QString clase;
    // Sales types give an outgoing note (RS) and return types an incoming one (RE). The class
    // later decides the sign of the stock movement.
    if (tipo == QLatin1String("FC") || tipo == QLatin1String("ND") || tipo == QLatin1String("PS")) clase = QStringLiteral("RS");
    else if (tipo == QLatin1String("NC") || tipo == QLatin1String("PE")) clase = QStringLiteral("RE");
    else return true;

    QString mensaje;
    // Errors show as critical unless the code below changes the icon, as it does when there is
    // simply nothing left to deliver.
    int icono = Dialogos::Critico;
    // The number and the date are declared outside the try because printing needs them once the
    // transaction block is closed.
    NumeroVenta n;
    QDateTime fechaOrigen;
    try {
        // The transaction lives inside the try block, so an exception destroys it without a commit
        // before the catch shows its message. No dialog waits on the user while the transaction is
        // open.
        Transaccion t;
        const Valores clave{tipo, LETRA, SUCURS, NUMERO};
        Recordset cab = GetRsT(QStringLiteral("SELECT * FROM CabFac WHERE ") + ClaveCabecera, clave);
        Recordset renglones = GetRsT(QStringLiteral("SELECT * FROM DetFac WHERE tipooo_d = ? AND letraa_d = ? AND sucurs_d = ? AND numero_d = ? "
                                                    "ORDER BY subnum_d"),
                                     clave);
        Recordset tot = GetRsT(QStringLiteral("SELECT * FROM TotFac WHERE tipooo_t = ? AND letraa_t = ? AND sucurs_t = ? AND numero_t = ?"), clave);
        // The three parts are checked before the number is taken. Just the first one missing is
        // named, in contrast to GeneraX, which joins the messages.
        if (cab.RecordCount() == 0) mensaje = QStringLiteral("Error al grabar en cabfac");
        else if (renglones.RecordCount() == 0) mensaje = QStringLiteral("Error al grabar en detfac");
        else if (tot.RecordCount() == 0) mensaje = QStringLiteral("Error al grabar en totfac");
        if (!mensaje.isEmpty()) throw ErrorErp::Negocio(mensaje);

        // El número del remito: el contador de remitos del usuario (sube en esta transacción).
        n = basNumeracionVentas::TomarNumero(QStringLiteral("RS"), QStringLiteral("R"), false);
        // The number was requested as RS even when the note is an RE, so both kinds draw on the
        // same counter; the real class is put in afterwards.
        n.tipo = clase;
        fechaOrigen = cab.Valor(QStringLiteral("fecemi_c")).toDateTime();
        const qint64 deposito = EnteroRemito(cab.Valor(QStringLiteral("depositoid_c")));
        const qint64 parte = EnteroRemito(cab.Valor(QStringLiteral("codcli_c")));
        const QString origen = basComprobantesVenta::Referencia(tipo, LETRA, SUCURS, NUMERO);
        // The note keeps the origin's date, party, salesman, section and deposit. The origin
        // reference is stored twice: inside the legend for people to read, and alone in remfac_c.
        Ejecutar(QStringLiteral("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, "
                                "estado_c, codven_c, seccio_c, tipcom_c, leyend_c, moneda_c, cotiza_c, asient_c, remfac_c, depositoid_c, "
                                "usuarioid_c, FecHor_c) VALUES (?, 'R', ?, ?, ?, ?, ?, 1, 'S', 'A', ?, ?, 99, ?, 1, 1, 0, ?, ?, ?, ?)"),
                 {clase, n.punto, n.numero, fechaOrigen, fechaOrigen, parte, EnteroRemito(cab.Valor(QStringLiteral("codven_c"))),
                  EnteroRemito(cab.Valor(QStringLiteral("seccio_c"))), QStringLiteral("Generado Automáticamente por: ") + origen, origen,
                  deposito, Sistema().UsuarioId, Entorno::Ahora()});

        // Los renglones todavía no remitidos; el stock solo de los que su comprobante no movió.
        Importe total, gravado, iva, exento, interno;
        // Counts the lines written, not those read, so that a document whose lines were all
        // skipped can be told apart below.
        int escritos = 0;
        for (; !renglones.Eof(); renglones.MoveNext()) {
            // Shortcut to a column of the current row. It captures the recordset by reference, so
            // it must be used before MoveNext to speak of the same line.
            const auto v = [&renglones](const char* c) { return renglones.Valor(QLatin1String(c)); };
            if (v("remfac_d").toString().trimmed().startsWith(QLatin1String("RS"))) continue;
            ++escritos;
            const Importe cantidad = ImporteRemito(v("cantid_d"));
            const QString referencia = basComprobantesVenta::Referencia(v("tipooo_d").toString(), v("letraa_d").toString(),
                                                                        EnteroRemito(v("sucurs_d")), EnteroRemito(v("numero_d")));
            Ejecutar(QStringLiteral("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, subnum_d, fecemi_d, codart_d, cantid_d, presde_d, "
                                    "totall_d, precde_d, impint_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, codiva_d, codimp_d, pordes_d, "
                                    "codlis_d, codsub_d, estado_d, codcli_d, ArticuloId_d, marca1_d, movstk_d, remfac_d, penfac_d, penrem_d) "
                                    "VALUES (?, 'R', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'SI', ?, 0, 0)"),
                     {clase, n.punto, n.numero, v("subnum_d"), v("fecemi_d"), v("codart_d"), Monto(cantidad), v("presde_d"), v("totall_d"),
                      v("precde_d"), v("impint_d"), v("dtorgo_d"), v("tgravad_d"), v("texento_d"), v("tiva21_d"), v("codiva_d"), v("codimp_d"),
                      v("pordes_d"), v("codlis_d"), v("codsub_d"), v("estado_d"), v("codcli_d"), v("ArticuloId_d"), v("marca1_d"), referencia});
            // The sums cover just the lines written, so they can differ from the origin's TotFac:
            // with lines of 100 and 50 and the first one skipped, the note totals 50.
            total += ImporteRemito(v("totall_d"));
            gravado += ImporteRemito(v("tgravad_d"));
            iva += ImporteRemito(v("tiva21_d"));
            exento += ImporteRemito(v("texento_d"));
            interno += ImporteRemito(v("impint_d"));
            // Anything other than "SI", including an empty value, means the origin left the stock
            // untouched, so the note moves it now: 4 units give -4 in an RS and +4 in an RE.
            // Without this test, goods already discounted by the invoice would be discounted
            // twice.
            if (v("movstk_d").toString().trimmed().compare(QLatin1String("SI"), Qt::CaseInsensitive) != 0)
                MoverStockArticulo(EnteroRemito(v("ArticuloId_d")), clase == QLatin1String("RS") ? -cantidad : cantidad, deposito);
        }
        // The header is already inserted and the counter raised at this point; throwing undoes
        // both, so no empty note remains and the number is not used up.
        if (escritos == 0) {
            icono = Dialogos::Informacion;
            throw ErrorErp::Negocio(QStringLiteral("Todos los items ya habian sido remitados. No se generará en nuevo remito"));
        }
        // Los totales de los renglones escritos.
        Ejecutar(QStringLiteral("INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, ivains_t, ivanin_t, exento_t, totall_t, "
                                "gravad_t, impint_t, codcli_t, dtorgo_t, estado_t) VALUES (?, 'R', ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, 0, 'A')"),
                 {clase, n.punto, n.numero, tot.Valor(QStringLiteral("fecemi_t")), Monto(iva), Monto(exento), Monto(total), Monto(gravado),
                  Monto(interno), parte});
        // Clears the pending delivery quantity on all lines of the origin, including those skipped
        // above.
        Ejecutar(QStringLiteral("UPDATE DetFac SET penrem_d = 0 WHERE tipooo_d = ? AND letraa_d = ? AND sucurs_d = ? AND numero_d = ?"), clave);
        t.Commit();
    } catch (const ErrorErp& e) {
        // Business errors carry a text meant for the user and are shown as they are; the others go
        // to the general error handler.
        if (e.Number != Err::Negocio) {
            basError::ManejarError(QStringLiteral("clsFacturador | GeneraRemito"), 0);
            return false;
        }
        // El mensaje después de deshacer (nada queda grabado).
        Dialogos::Mensaje(e.Description, icono);
        return false;
    } catch (...) {
        basError::ManejarError(QStringLiteral("clsFacturador | GeneraRemito"), 0);
        return false;
    }
    // Printing comes after the commit, so what happens there can no longer undo the saved note.
    // The last argument asks for a preview unless the option disables it.
    if (ImprimeRemito)
        Imprimir(QStringLiteral("clsFacturador.Imprimir_Remitos"),
                 {clase, QStringLiteral("R"), n.punto, n.numero, fechaOrigen.date(), QString(), !Opcion(QStringLiteral("OpcionRemitoSinVistaPrevia"))});
    return true;
}

// El remito de un comprobante grabado, desde la caja de comandos (el ítem de los intereses, que
// crea los comprobantes de venta de una ventana).
ERP_REGISTRAR {
    Palabras::Registrar(QStringLiteral("GENERAR_REMITO"), QStringLiteral("mnuIntereses"),
                        {Palabras::Texto(QStringLiteral("Tipo del comprobante (FC, ND, NC, PS, PE)")), Palabras::Texto(QStringLiteral("Letra")),
                         Palabras::PuntoDeVenta(), Palabras::NumeroComprobante(),
                         Palabras::SiNo(QStringLiteral("¿Imprime el remito?"))},
                        [](const Palabras::Respuestas& r) {
                            // The type comparisons are case-sensitive: without the conversion,
                            // "fc" would match no type and GeneraRemito would return true without
                            // having written anything.
                            const QString tipo = r.Texto(0).toUpper();
                            if (clsFacturador().GeneraRemito(tipo, r.Texto(1).toUpper(), r.Entero16(2), r.EnteroInt(3), r.SiNo(4)))
                                Dialogos::Mensaje(QStringLiteral("Proceso Finalizado"), Dialogos::Informacion);
                        });
}

// ---- la copia X en la base principal

bool clsFacturador::GeneraX(const QString& tipo, const QString& LETRA, qint16 SUCURS, qint32 NUMERO) {
    // Trabajando en la base principal (o eligiendo empresa al entrar) no hay nada que copiar.
    const QString principal = basGeneral::FG_BuscarOpcion(QStringLiteral("Rutas"), QStringLiteral("DataBase")).trimmed();
    // Returning true tells the caller that there is nothing to do, not that a copy exists. The
    // comparison ignores case, so "Central" and "CENTRAL" count as the same base.
    if (principal.isEmpty() || principal.compare(QLatin1String("Empresas"), Qt::CaseInsensitive) == 0 ||
        principal.compare(Sistema().strBase.trimmed(), Qt::CaseInsensitive) == 0)
        return true;
    QString clase;
    // XS and XE are also accepted as origin: an internal document of the second base is copied
    // with the same direction it already had.
    for (const char* t : {"FC", "ND", "RS", "PS", "XS"})
        if (tipo == QLatin1String(t)) clase = QStringLiteral("XS");
    for (const char* t : {"NC", "RE", "PE", "XE"})
        if (tipo == QLatin1String(t)) clase = QStringLiteral("XE");
    // A type outside both lists is not copied and does not count as a failure.
    if (clase.isEmpty()) return true;

    try {
        // Checked before the transaction opens; the user gets a message with the name of the base
        // instead of a database error.
        if (!ExisteBase(principal)) throw ErrorErp::Negocio(QStringLiteral("No se encuentra la base de datos ") + principal);
        RegistrarBase(principal, QStringLiteral("empresa"));
        // Qualifies a table with the main base. Names without it stay in the working base, so the
        // code reads the origin here and writes the copy there, within the same transaction.
        const auto alla = [&principal](const char* tabla) { return Tabla(principal, QLatin1String(tabla)); };
        Transaccion t;
        const Valores clave{tipo, LETRA, SUCURS, NUMERO};
        Recordset cab = GetRsT(QStringLiteral("SELECT * FROM CabFac WHERE ") + ClaveCabecera, clave);
        Recordset renglones = GetRsT(QStringLiteral("SELECT * FROM DetFac WHERE tipooo_d = ? AND letraa_d = ? AND sucurs_d = ? AND numero_d = ? "
                                                    "ORDER BY subnum_d"),
                                     clave);
        Recordset tot = GetRsT(QStringLiteral("SELECT * FROM TotFac WHERE tipooo_t = ? AND letraa_t = ? AND sucurs_t = ? AND numero_t = ?"), clave);
        QString mensaje;
        // The messages are joined, so one dialog names all the parts that are missing.
        if (cab.RecordCount() == 0) mensaje = QStringLiteral("Error al grabar en %1..cabfac").arg(principal);
        if (renglones.RecordCount() == 0) mensaje += QStringLiteral(" - Error al grabar en %1..detfac").arg(principal);
        if (tot.RecordCount() == 0) mensaje += QStringLiteral(" - Error al grabar en %1..totfac").arg(principal);
        if (!mensaje.isEmpty()) throw ErrorErp::Negocio(mensaje);

        // El número X de la base principal, leído con el candado de escritura de esta transacción.
        const qint64 numero = NumeroX(alla("CabFac"));
        const qint64 punto = PuntoDelUsuario();
        const qint64 seccion = basFunciones::NumeroSeccionUsuario();
        const QVariant fecha = cab.Valor(QStringLiteral("fecemi_c"));
        // The copy goes in with letter B, salesman 0 and no accounting entry. The origin stays
        // traceable through the legend and through remfac_c.
        Ejecutar(QStringLiteral("INSERT INTO %1 (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, movstk_c, estado_c, "
                                "codven_c, seccio_c, tipcom_c, leyend_c, moneda_c, cotiza_c, asient_c, remfac_c) "
                                "VALUES (?, 'B', ?, ?, ?, ?, ?, 1, 'S', 'A', 0, ?, 99, ?, 1, 1, 0, ?)")
                     .arg(alla("CabFac")),
                 {clase, punto, numero, fecha, fecha, EnteroRemito(cab.Valor(QStringLiteral("codcli_c"))), seccion,
                  QStringLiteral("Movimiento %1%2%3%4").arg(tipo, LETRA).arg(SUCURS).arg(NUMERO),
                  basComprobantesVenta::Referencia(tipo, LETRA, SUCURS, NUMERO)});

        // Un solo depósito: el 1 con la opción o sin depósito en el comprobante, si no el del comprobante.
        qint64 deposito = EnteroRemito(cab.Valor(QStringLiteral("depositoid_c")));
        // An origin in deposit 3 moves deposit 3, or deposit 1 if the option is on; an origin with
        // a null or 0 deposit moves deposit 1.
        if (deposito <= 0 || Opcion(QStringLiteral("OpcionCopiaXDepositoUno"))) deposito = 1;
        // The article is looked up by its code in the main base, not by the internal id of the
        // working base. If the code is not there, the subquery is empty and no stock row changes,
        // although the line is still copied.
        QString stock = QStringLiteral("UPDATE %1 SET StkActual = COALESCE(StkActual, 0) + ? WHERE DepositoId = ? AND ArticuloFacId IN "
                                       "(SELECT a.ArticuloFacId FROM %2 a WHERE a.Codigo = ?")
                            .arg(alla("StockFac"), alla("ArticulosFac"));
        // With a section the statement takes a fourth parameter; the loop below adds it under the
        // same condition, and the two must change together.
        stock += seccion != 0 ? QStringLiteral(" AND a.SeccionId = ?)") : QStringLiteral(")");
        for (; !renglones.Eof(); renglones.MoveNext()) {
            const auto v = [&renglones](const char* c) { return renglones.Valor(QLatin1String(c)); };
            Ejecutar(QStringLiteral("INSERT INTO %1 (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, codart_d, cantid_d, presde_d, totall_d, "
                                    "precde_d, subnum_d, impint_d, dtorgo_d, tgravad_d, texento_d, tiva21_d, codiva_d, codimp_d, movstk_d, "
                                    "pordes_d, codlis_d, codsub_d, estado_d, codcli_d) "
                                    "VALUES (?, 'B', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                         .arg(alla("DetFac")),
                     {clase, punto, numero, v("fecemi_d"), v("codart_d"), v("cantid_d"), v("presde_d"), v("totall_d"), v("precde_d"),
                      v("subnum_d"), v("impint_d"), v("dtorgo_d"), v("tgravad_d"), v("texento_d"), v("tiva21_d"), v("codiva_d"),
                      v("codimp_d"), v("movstk_d"), v("pordes_d"), v("codlis_d"), v("codsub_d"), v("estado_d"), v("codcli_d")});
            const Importe cantidad = ImporteRemito(v("cantid_d"));
            // The sign follows the class: 5 units give -5 for an XS and +5 for an XE. The order is
            // that of the placeholders: quantity, deposit, article code.
            Valores sv{Monto(clase == QLatin1String("XS") ? -cantidad : cantidad), deposito, EnteroRemito(v("codart_d"))};
            if (seccion != 0) sv << seccion;
            Ejecutar(stock, sv);
        }
        // The totals are copied as recorded, not added up again as in GeneraRemito, because here
        // no line is left out.
        const auto w = [&tot](const char* c) { return tot.Valor(QLatin1String(c)); };
        Ejecutar(QStringLiteral("INSERT INTO %1 (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, ivains_t, ivanin_t, exento_t, totall_t, "
                                "gravad_t, impint_t, codcli_t, dtorgo_t, estado_t) VALUES (?, 'B', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                     .arg(alla("TotFac")),
                 {clase, punto, numero, w("fecemi_t"), w("ivains_t"), w("ivanin_t"), w("exento_t"), w("totall_t"), w("gravad_t"),
                  w("impint_t"), w("codcli_t"), w("dtorgo_t"), w("estado_t")});
        // Header, lines, stock and totals in the main base become permanent together; an exception
        // before this point leaves none of them.
        t.Commit();
    } catch (const ErrorErp& e) {
        if (e.Number != Err::Negocio) {
            basError::ManejarError(QStringLiteral("clsFacturador | GeneraX"), 0);
            return false;
        }
        Dialogos::Mensaje(e.Description, Dialogos::Critico);
        return false;
    } catch (...) {
        basError::ManejarError(QStringLiteral("clsFacturador | GeneraX"), 0);
        return false;
    }
    return true;
}

// La copia X de un comprobante de la segunda base, desde la caja de comandos.
ERP_REGISTRAR {
    Palabras::Registrar(QStringLiteral("GENERAR_X"), QStringLiteral("mnuIntereses"),
                        {Palabras::Texto(QStringLiteral("Tipo del comprobante (FC, ND, NC, RS, RE, PS, PE, XS, XE)")),
                         Palabras::Texto(QStringLiteral("Letra")), Palabras::PuntoDeVenta(), Palabras::NumeroComprobante()},
                        [](const Palabras::Respuestas& r) {
                            if (clsFacturador().GeneraX(r.Texto(0).toUpper(), r.Texto(1).toUpper(), r.Entero16(2), r.EnteroInt(3)))
                                Dialogos::Mensaje(QStringLiteral("Proceso Finalizado"), Dialogos::Informacion);
                        });
}

// ---- un comprobante grabado vuelto a emitir como otro tipo

void clsFacturador::Factura_Movimientos(const QString& tipo, const QString& LETRA, qint16 SUCURS, qint32 NUMERO, const QDate& FechaNueva,
                                        const QString& TipoNuevo, bool AnulaMovAnterior, qint64 OtroClienteId) {
    // Issues a saved document again as another type: it reads the origin, builds a
    // PedidoComprobante with its lines, lets GetGeneraComprobante create the new document, prints
    // that one and, if asked, annuls the origin. The join repeats the header columns in each line,
    // so a single query supplies both.
    Recordset r = GetRs(QStringLiteral("SELECT d.ArticuloId_d, d.cantid_d, d.canti2_d, d.pesaje_d, d.totall_d, d.codlis_d, d.codsub_d, "
                                       "c.codcli_c, c.formaa_c, c.depositoid_c, c.PlanillaId_C, c.leyend_c, c.asient_c, c.fecemi_c "
                                       "FROM DetFac d INNER JOIN CabFac c ON d.tipooo_d = c.tipooo_c AND d.letraa_d = c.letraa_c "
                                       "AND d.sucurs_d = c.sucurs_c AND d.numero_d = c.numero_c "
                                       "WHERE c.tipooo_c = ? AND c.letraa_c = ? AND c.sucurs_c = ? AND c.numero_c = ? ORDER BY d.subnum_d"),
                        {tipo, LETRA, SUCURS, NUMERO});
    if (r.RecordCount() == 0) {
        Dialogos::Mensaje(QStringLiteral("No existen datos a liquidar"), Dialogos::Informacion);
        return;
    }
    // Date and party are kept now because the loop below advances the recordset, and the date is
    // needed again at the end to annul the origin.
    const QDateTime fechaOrigen = r.Valor(QStringLiteral("fecemi_c")).toDateTime();
    const qint64 parteOrigen = EnteroRemito(r.Valor(QStringLiteral("codcli_c")));
    // El arqueo del comprobante: el de su asiento.
    Recordset arq = GetRs(QStringLiteral("SELECT ArqueoId FROM Asientos WHERE NroAsiento = ? AND %1 = ? AND ClienteId = ? AND ArqueoId > 0 "
                                         "ORDER BY AsientoId")
                              .arg(SoloFecha(QStringLiteral("Fecha"))),
                          {EnteroRemito(r.Valor(QStringLiteral("asient_c"))), fechaOrigen.date(), parteOrigen});

    PedidoComprobante p;
    // Zero or a negative value keeps the party of the origin document.
    p.Clienteid = OtroClienteId > 0 ? OtroClienteId : parteOrigen;
    // Form 2 is the one that is not cash; any other value, including a null read as 0, is treated
    // as cash.
    p.Contado = EnteroRemito(r.Valor(QStringLiteral("formaa_c"))) != 2;
    p.FechaEmision = p.FechaVencimiento = p.FechaPerDesde = p.FechaPerHasta = FechaNueva;
    p.TipoFacturaEmitir = TipoNuevo;
    // List and sublist come from the first line and apply to the whole new document, even if other
    // lines had different ones.
    p.ListaId = int(EnteroRemito(r.Valor(QStringLiteral("codlis_d"))));
    p.SubListaId = int(EnteroRemito(r.Valor(QStringLiteral("codsub_d"))));
    p.DepositoId = int(EnteroRemito(r.Valor(QStringLiteral("depositoid_c"))));
    p.PlanillaId = EnteroRemito(r.Valor(QStringLiteral("PlanillaId_C")));
    p.LEYENDA = r.Valor(QStringLiteral("leyend_c")).toString();
    // With no matching entry the request carries 0. If several match, the one with the lowest
    // AsientoId is used.
    p.ArqueoId = arq.RecordCount() > 0 ? EnteroRemito(arq.Valor(0)) : 0;
    // Los renglones, todos antes de escribir nada: un pesado sin peso o un renglón sin cantidad lo detienen.
    for (; !r.Eof(); r.MoveNext()) {
        const Importe cantidad = ImporteRemito(r.Valor(QStringLiteral("cantid_d")));
        const Importe peso = ImporteRemito(r.Valor(QStringLiteral("canti2_d")));
        const Importe total = ImporteRemito(r.Valor(QStringLiteral("totall_d")));
        Importe precio;
        // For an article sold by weight the unit price is the total divided by the weight; for the
        // rest it is divided by the quantity. The origin's own price column is not read.
        if (r.Valor(QStringLiteral("pesaje_d")).toString().trimmed() == QLatin1String("S")) {
            // Guards the division below. Returning here is harmless to the data because nothing
            // has been written yet; the request exists just in memory.
            if (peso <= Importe()) {
                Dialogos::Mensaje(QStringLiteral("No se puede realizar el proceso porque un articulo con pesaje tiene cantidad cero"), Dialogos::Critico);
                return;
            }
            // Rounded to 4 decimals, with halves going to the even digit: 100 by 3 gives 33.3333,
            // and 1 by 32, which is 0.03125, gives 0.0312.
            precio = total.Dividir(peso, 4, Importe::Mitades::AlPar);
        } else {
            if (cantidad.EsCero()) {
                Dialogos::Mensaje(QStringLiteral("No se puede realizar el proceso porque un articulo tiene cantidad cero"), Dialogos::Critico);
                return;
            }
            precio = total.Dividir(cantidad, 4, Importe::Mitades::AlPar);
        }
        // These lists run in parallel: position i in all of them describes the same line, so each
        // pass must add one element to each, even when it is empty or zero.
        p.ArtId << EnteroRemito(r.Valor(QStringLiteral("ArticuloId_d")));
        p.ArtCant << cantidad;
        p.ArtPeso << peso;
        p.ArtPre << precio;
        // The discount is zero because the price was already derived from the line's total.
        p.ArtDto << Importe();
        p.TipoPte << QString();
        p.LetraPte << QString();
        p.SucursPte << 0;
        p.SubNumPte << 0;
        p.NumeroPte << 0;
    }
    // One empty payment entry, with its three lists kept at the same length.
    p.FPCtaCble << 0;
    p.FPCodigo << QString();
    p.FPImporte << Importe();

    QString resultado;
    try {
        resultado = GetGeneraComprobante(p);
    } catch (...) {
        basError::ManejarError(QStringLiteral("clsFacturador | Factura_Movimientos"), 0);
        return;
    }
    // The new document comes back as text in the form type-letter-point-number: "FC-B-3-1520"
    // splits into four parts. Without exactly four, neither the printing nor the annulment takes
    // place.
    const QStringList partes = resultado.trimmed().split(QLatin1Char('-'));
    if (partes.size() == 4) {
        const QString t = partes.at(0), l = partes.at(1);
        const qint64 punto = partes.at(2).toLongLong(), numero = partes.at(3).toLongLong();
        // Printing has its own try: if it fails, the error is handled here and the annulment
        // requested below still goes ahead, since the new document already exists.
        try {
            if (t == QLatin1String("PS"))
                Imprimir(QStringLiteral("clsFacturador.Imprimir_ProvInt"), {t, punto, numero, FechaNueva, true, 1, 0});
            else if (t == QLatin1String("RS"))
                Imprimir(QStringLiteral("clsFacturador.Imprimir_Remitos"), {t, l, punto, numero, FechaNueva, QString(), true});
            else if (t == QLatin1String("FC") || t == QLatin1String("NC") || t == QLatin1String("ND")) {
                // Option 64 of the user chooses between the electronic invoice form and the
                // ordinary one. Types outside these branches are not printed.
                if (basFunciones::OpcionUsuario(64).trimmed() == QLatin1String("S"))
                    Imprimir(QStringLiteral("clsFacturador.Imprimir_Facturas_Electronica"), {t, l, punto, numero, true, 1, 0});
                else
                    Imprimir(QStringLiteral("clsFacturador.Imprimir_Facturas"), {t, l, punto, numero, FechaNueva, QVariant::fromValue(Importe(1)), 0, 1, true});
            }
        } catch (...) {
            basError::ManejarError(QStringLiteral("clsFacturador | Factura_Movimientos"), 0);
        }
        // The origin is annulled after its replacement has been created, and with its own issue
        // date, not the new one.
        if (AnulaMovAnterior) AnularComprobante(tipo, LETRA, SUCURS, NUMERO, fechaOrigen.date());
    }
    Dialogos::Mensaje(QStringLiteral("Proceso Finalizado"), Dialogos::Informacion);
}

ERP_REGISTRAR {
    Palabras::Registrar(QStringLiteral("REFACTURAR"), QStringLiteral("mnuIntereses"),
                        {Palabras::Texto(QStringLiteral("Tipo del comprobante de origen")), Palabras::Texto(QStringLiteral("Letra")),
                         Palabras::PuntoDeVenta(), Palabras::NumeroComprobante(),
                         Palabras::Fecha(QStringLiteral("Fecha del comprobante nuevo")),
                         Palabras::Texto(QStringLiteral("Tipo del comprobante nuevo (FC, ND, PS, RS)")),
                         Palabras::Entero(QStringLiteral("Otra parte (0, la del origen)")), Palabras::SiNo(QStringLiteral("¿Anula el comprobante de origen?"))},
                        [](const Palabras::Respuestas& r) {
                            // The last two answers go in crossed: the method expects the annulment
                            // (answer 7) before the other party (answer 6). The types are
                            // converted to upper case because they are compared with upper-case
                            // texts.
                            clsFacturador().Factura_Movimientos(r.Texto(0).toUpper(), r.Texto(1).toUpper(), r.Entero16(2), r.EnteroInt(3),
                                                                r.Fecha(4), r.Texto(5).toUpper(), r.SiNo(7), r.Entero(6));
                        });
}

/*
 * Fills the database with sales documents for the electronic authorization tests and reads them
 * back as text. crearComprobante9999 writes one document at point of sale 9999 into six tables,
 * deriving every total from the lines held by the builder. filasComprobante follows the journal
 * entry number back to those rows, so a test can compare the texts before and after an operation.
 * HijoAutorizar joins both worlds in a child process: it takes a number, writes the invoice,
 * commits, and only then asks for its authorization.
 */
#include "AutorizacionPrueba.h"
#include "ArticulosPrueba.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "core/base/Dialogos.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/basNumeracionVentas.h"
#include "invoicing/clsFacturador.h"
#include "ledger/clsContabilidad.h"
#include <cstdio>

using basConexiones::Ejecutar;

// The receptor code is the row's own id, so condition 5 gets code 5. With sinCodigoExento, row 4
// is still inserted but its code is NULL, which gives a test a customer condition that exists and
// has no code.
void crearCondicionesIva(bool sinCodigoExento) {
    const struct {
        int id;
        const char* nombre;
        bool conCodigo;
    } filas[] = {{1, "IVA Responsable Inscripto", true},
                 {4, "IVA Sujeto Exento", !sinCodigoExento},
                 {5, "Consumidor Final", true},
                 {6, "Responsable Monotributo", true}};
    for (const auto& f : filas)
        basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO AFIPResponsables (AFIPResponsableId, Nombre, CondicionIVAReceptorId) VALUES (?, ?, ?)"),
                                       {f.id, QString::fromUtf8(f.nombre), f.conCodigo ? QVariant(f.id) : QVariant()});
}

// The document type decides which builder method receives the number, and the type itself is
// stored either way. A builder left at its defaults has type 0 and an empty number, and goes
// through doc.
qint64 crearClienteAfip(const ClienteAfipPrueba& c) {
    ClientePrueba p(c.nombre);
    p.columna(QStringLiteral("AFIPResponsableId"), c.responsableId);
    p.columna(QStringLiteral("AFIPDocumentoId"), c.tipoDocumento);
    p.columna(QStringLiteral("CodImpuestoId"), c.codImpuesto);
    if (c.tipoDocumento == 80 || c.tipoDocumento == 86) p.cuit(c.nro);
    else p.doc(c.nro);
    return crearCliente(p);
}

// The total is worked out again on each call, so it follows lines added later. perpje is a
// percentage and does not enter. A line of 100 + 21 with a perception of 3 and no internal tax
// gives 124.
Importe Comprobante9999Prueba::Total() const {
    Importe t = percep + impint;
    for (const Renglon& r : renglones) t += r.neto + r.iva;
    return t;
}

void crearComprobante9999(const Comprobante9999Prueba& c) {
    basConexiones::Transaccion t;
    // Without a given entry, the number comes from the document number alone: document 7 gets
    // entry 30000007. Type and letter play no part, so documents that share a number need an
    // explicit asiento to keep their entries apart.
    const qint64 asiento = c.nroAsiento ? c.nroAsiento : 30000000 + c.numero;
    const QDateTime fecha(c.fecha, QTime(0, 0));
    const QDateTime vence(c.vencimiento, QTime(0, 0));
    // Both arrays are indexed directly by codiva, so slots 2, 3 and 4 are the ones in use and 0
    // and 1 stay at zero.
    Importe gravad, exento, ivains, iva[5], base[5];
    for (const auto& r : c.renglones) {
        // The same split at code 1 is used for the DetFac columns below; both have to change
        // together or the lines would stop adding up to the totals.
        if (r.codiva <= 1) exento += r.neto;
        else gravad += r.neto;
        ivains += r.iva;
        if (r.codiva >= 2 && r.codiva <= 4) {
            iva[r.codiva] += r.iva;
            base[r.codiva] += r.neto;
        }
    }
    // Clearing the slots affects only the per-rate columns of TotFac. gravad and ivains keep their
    // sums, and the journal and IVA rows further down are still built from the full lines.
    if (!c.bases)
        for (int i = 2; i <= 4; ++i) iva[i] = base[i] = Importe();
    const Importe total = c.Total();
    // These four values open the parameter list of the CabFac, DetFac and TotFac inserts, so the
    // column lists there must start with type, letter, point of sale and number in this order.
    const QVariantList clave{c.tipo, c.letra, 9999, c.numero};
    Ejecutar(QStringLiteral("INSERT INTO CabFac (tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c, fecvto_c, codcli_c, formaa_c, estado_c, "
                            "tipcom_c, moneda_c, cotiza_c, asient_c, usuarioid_c) VALUES (?, ?, ?, ?, ?, ?, ?, 2, 'A', 11, ?, ?, ?, ?)"),
             clave + QVariantList{fecha, vence, c.cliente, c.moneda, QVariant::fromValue(c.cotizacion), asiento, Sistema().UsuarioId});
    // Lines are numbered from 1 in the order the test added them, because the counter is
    // incremented before use.
    int sub = 0;
    for (const auto& r : c.renglones)
        Ejecutar(QStringLiteral("INSERT INTO DetFac (tipooo_d, letraa_d, sucurs_d, numero_d, fecemi_d, subnum_d, codart_d, ArticuloId_d, "
                                "cantid_d, precde_d, tgravad_d, texento_d, tiva21_d, totall_d, codiva_d, codcli_d, estado_d) "
                                "VALUES (?, ?, ?, ?, ?, ?, 1, 1, 1, ?, ?, ?, ?, ?, ?, ?, 'A')"),
                 clave + QVariantList{fecha, ++sub, QVariant::fromValue(r.neto), QVariant::fromValue(r.codiva > 1 ? r.neto : Importe()),
                                      QVariant::fromValue(r.codiva > 1 ? Importe() : r.neto), QVariant::fromValue(r.iva),
                                      QVariant::fromValue(r.neto + r.iva), r.codiva, c.cliente});
    // The balance column receives the same amount as the total, so the document starts fully
    // unpaid. The rate columns run 21, 10.5, 27 while codiva runs 10.5, 21, 27, which is why the
    // slots are passed as 3, 2, 4.
    Ejecutar(QStringLiteral("INSERT INTO TotFac (tipooo_t, letraa_t, sucurs_t, numero_t, fecemi_t, gravad_t, exento_t, ivains_t, ivanin_t, "
                            "impint_t, totall_t, saldoo_t, codcli_t, estado_t, iva21_t, iva105_t, iva27_t, basImp21_t, basImp105_t, "
                            "basImp27_t, percep_t, perpje_t) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, 'A', ?, ?, ?, ?, ?, ?, ?, ?)"),
             clave + QVariantList{fecha,
                                  QVariant::fromValue(gravad),
                                  QVariant::fromValue(c.bases ? exento : Importe()),
                                  QVariant::fromValue(ivains),
                                  QVariant::fromValue(c.impint),
                                  QVariant::fromValue(total),
                                  QVariant::fromValue(total),
                                  c.cliente,
                                  QVariant::fromValue(iva[3]),
                                  QVariant::fromValue(iva[2]),
                                  QVariant::fromValue(iva[4]),
                                  QVariant::fromValue(base[3]),
                                  QVariant::fromValue(base[2]),
                                  QVariant::fromValue(base[4]),
                                  QVariant::fromValue(c.percep),
                                  QVariant::fromValue(c.perpje)});
    // Gives for example FC-A-9999-7. filasComprobante builds its key in the same format, so the
    // concept of the entry can be compared with the key of the header.
    const QString referencia = QStringLiteral("%1-%2-9999-%3").arg(c.tipo, c.letra).arg(c.numero);
    const QString asientoSql = QStringLiteral("INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, "
                                              "NroAsiento, Fecha, ClienteId) VALUES (?, ?, ?, 'Factura', ?, ?, ?, ?, ?)");
    // The customer account is debited with the whole total, and the net and the VAT are credited
    // in separate rows. One line of 100 + 21 gives a debit of 121 against credits of 100 and 21.
    Ejecutar(asientoSql, {1, QStringLiteral("11030001"), referencia, QVariant::fromValue(total), QVariant::fromValue(Importe()), asiento, fecha,
                          c.cliente});
    Ejecutar(asientoSql, {2, QStringLiteral("41010001"), referencia, QVariant::fromValue(Importe()), QVariant::fromValue(gravad + exento), asiento,
                          fecha, c.cliente});
    // A document without VAT gets no third row, so its entry has two rows instead of three.
    if (!ivains.EsCero())
        Ejecutar(asientoSql, {3, QStringLiteral("21040001"), referencia, QVariant::fromValue(Importe()), QVariant::fromValue(ivains), asiento,
                              fecha, c.cliente});
    // Account 3, document type 11, point of sale 9999 and the zero for NoGravado are fixed in the
    // text; the parameters begin with the customer and skip those columns.
    const QString ivaSql = QStringLiteral("INSERT INTO IVA (CuentaContableId, ClienteId, TipoComprobanteId, Letra, Prefijo, Nro, Fecha, DDJJ, "
                                          "Exento, NoGravado, Gravado, IVAInscPje, IVAInsc, Total, NroAsiento, FCarga) "
                                          "VALUES (3, ?, 11, ?, 9999, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?)");
    const struct {
        int codiva;
        const char* pje;
    } tasas[] = {{3, "21"}, {2, "10.5"}, {4, "27"}};
    Importe ivaTotal;
    // Lines of the same rate are added together, so two 21 % lines of 100 + 21 make a single row
    // with 200 taxed, 42 of VAT and a total of 242.
    for (const auto& ta : tasas) {
        Importe b, i;
        for (const auto& r : c.renglones)
            if (r.codiva == ta.codiva) {
                b += r.neto;
                i += r.iva;
            }
        // A rate with no lines, or whose lines carry no VAT, leaves no row here; its net amount is
        // picked up by the last insert if no other rate had VAT.
        if (i.EsCero()) continue;
        Ejecutar(ivaSql, {c.cliente, c.letra, c.numero, fecha, fecha, QVariant::fromValue(Importe()), QVariant::fromValue(b),
                          QVariant::fromValue(Importe::DesdeTexto(QString::fromLatin1(ta.pje))), QVariant::fromValue(i),
                          QVariant::fromValue(b + i), asiento, fecha});
        ivaTotal += i;
    }
    // Guarantees at least one IVA row per document. With 100 + 21 taxed and 50 exempt, the loop
    // wrote the 121 and this row carries only the exempt 50. With a single taxed line of 100 and
    // no VAT, the loop wrote nothing and this row carries the 100 as taxed.
    if (!exento.EsCero() || ivaTotal.EsCero())
        Ejecutar(ivaSql, {c.cliente, c.letra, c.numero, fecha, fecha, QVariant::fromValue(exento), QVariant::fromValue(ivaTotal.EsCero() ? gravad : Importe()),
                          QVariant::fromValue(Importe()), QVariant::fromValue(Importe()),
                          QVariant::fromValue(ivaTotal.EsCero() ? exento + gravad : exento), asiento, fecha});
    Ejecutar(QStringLiteral("INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Letra, Prefijo, Nro, "
                            "fvto, Detalle, cotizacion) VALUES (?, ?, ?, 11, ?, 1, ?, ?, 9999, ?, ?, ?, 1)"),
             {c.cliente, fecha, asiento, QVariant::fromValue(total), QVariant::fromValue(gravad), c.letra, c.numero, vence,
              QStringLiteral("FC %1-9999-%2 (INTERESES)").arg(c.letra).arg(c.numero)});
    t.Commit();
}

// Header, lines and totals are reached through the document key found in CabFac, while the other
// three tables are searched by entry number. Without a header the DetFac and TotFac texts are
// therefore missing, but remaining Asientos, IVA or CtaCte rows still show up.
QStringList filasComprobante(qint64 asiento) {
    using basConexiones::GetRs;
    QStringList r;
    Recordset cab = GetRs(QStringLiteral("SELECT tipooo_c, letraa_c, sucurs_c, numero_c, fecemi_c FROM CabFac WHERE asient_c = ?"), {asiento});
    for (; !cab.Eof(); cab.MoveNext()) {
        const QVariantList clave{cab.Valor(0), cab.Valor(1), cab.Valor(2), cab.Valor(3)};
        // The text columns are trimmed so that padding blanks from the database do not make equal
        // documents compare as different.
        const QString k = QStringLiteral("%1-%2-%3-%4").arg(cab.Valor(0).toString().trimmed(), cab.Valor(1).toString().trimmed(),
                                                            cab.Valor(2).toString(), cab.Valor(3).toString());
        r << QStringLiteral("CabFac ") + k;
        // The count is part of the text: a header that lost its lines gives x0 instead of dropping
        // out of the list.
        Recordset det = GetRs(QStringLiteral("SELECT COUNT(*) FROM DetFac WHERE tipooo_d = ? AND letraa_d = ? AND sucurs_d = ? AND numero_d = ?"), clave);
        r << QStringLiteral("DetFac %1 x%2").arg(k).arg(det.Valor(0).toInt());
        Recordset tot = GetRs(QStringLiteral("SELECT COUNT(*) FROM TotFac WHERE tipooo_t = ? AND letraa_t = ? AND sucurs_t = ? AND numero_t = ?"), clave);
        r << QStringLiteral("TotFac %1 x%2").arg(k).arg(tot.Valor(0).toInt());
    }
    // DISTINCT folds the rows of one entry into a single text, so a second Asientos text means
    // that the entry mixes two references.
    Recordset as = GetRs(QStringLiteral("SELECT DISTINCT Concepto FROM Asientos WHERE NroAsiento = ? ORDER BY Concepto"), {asiento});
    for (; !as.Eof(); as.MoveNext()) r << QStringLiteral("Asientos ") + as.Valor(0).toString();
    Recordset iva = GetRs(QStringLiteral("SELECT Letra, Prefijo, Nro, TipoComprobanteId FROM IVA WHERE NroAsiento = ? ORDER BY IvaId"), {asiento});
    for (; !iva.Eof(); iva.MoveNext())
        r << QStringLiteral("IVA %1-%2-%3 t%4").arg(iva.Valor(0).toString().trimmed(), iva.Valor(1).toString(), iva.Valor(2).toString(), iva.Valor(3).toString());
    Recordset cc = GetRs(QStringLiteral("SELECT Letra, Prefijo, Nro, TipoComprobanteId FROM CtaCte WHERE NroAsiento = ? ORDER BY CtaCteId"), {asiento});
    for (; !cc.Eof(); cc.MoveNext())
        r << QStringLiteral("CtaCte %1-%2-%3 t%4").arg(cc.Valor(0).toString().trimmed(), cc.Valor(1).toString(), cc.Valor(2).toString(), cc.Valor(3).toString());
    return r;
}

// Arguments are read by position with value(), which yields an empty string past the end; a
// missing repeat count becomes 0 and the loop does not run.
int HijoAutorizar(const QStringList& a) {
    // <programa> autorizar <cadena> <usuario> <veces> <neto inicial> <cliente>: los valores de la
    // instalación (direcciones del fisco, certificado, clave de sellado) son los de la prueba que lo
    // lanzó (hereda ERP_CONFIG_SISTEMA).
    Dialogos::Instalar(std::make_shared<Dialogos::Guionado>());
    SistemaDePrueba sistema;
    Sistema().UsuarioId = qint16(a.value(3).toInt());
    Sistema().cuit = QStringLiteral("30-71111111-2");
    // The options live in the memory of each process, so the child has to set its own, and before
    // the first number is taken.
    fijarOpcionUsuario(26, QStringLiteral("FACTURA A:11"));
    fijarOpcionUsuario(29, QStringLiteral("20"));
    fijarOpcionUsuario(64, QStringLiteral("S"));
    const qint64 cliente = a.value(6).toLongLong();
    for (int i = 0; i < a.value(4).toInt(); ++i) {
        // The net grows by one per round: starting at 100, three rounds invoice 100, 101 and 102,
        // which lets the invoices be told apart by amount.
        const Importe neto = Importe(a.value(5).toInt() + i);
        qint64 numero = 0;
        {
            // The number and the document that uses it are committed together. The inner block
            // also ends this transaction before the authorization begins, so the authorization
            // works on an invoice that is already stored.
            basConexiones::Transaccion t;
            const NumeroVenta n = basNumeracionVentas::TomarNumero(QStringLiteral("FC"), QStringLiteral("A"));
            numero = n.numero;
            // The VAT is the net times 0.21 taken to cents: 101 gives 21.21. The entry is the one
            // handed out together with the number, not the derived default.
            crearComprobante9999(Comprobante9999Prueba(QStringLiteral("FC"), QStringLiteral("A"), n.numero, cliente)
                                     .renglon(3, neto, (neto * Importe::DesdeTexto(QStringLiteral("0.21"))).Centavos())
                                     .asiento(n.asiento));
            t.Commit();
        }
        qint64 asocNumero = 0;
        int asocPunto = 0;
        QString asocFecha;
        const clsFacturador::ResultadoAutorizacion r = clsFacturador().GenerarFacturaElectronica_WsFactElecV1_Trans(
            QStringLiteral("FC"), QStringLiteral("A"), 9999, numero, true, QString(), QString(), asocNumero, asocPunto, QString(), asocFecha);
        // Prints the number taken before the authorization, with the resulting state as an
        // integer.
        std::printf("ok %lld %d\n", static_cast<long long>(numero), int(r.estado));
        // Standard output is buffered when it goes to a pipe; without the flush the parent would
        // not see the line until much later, or not at all if it kills the child.
        std::fflush(stdout);
    }
    return 0;
}

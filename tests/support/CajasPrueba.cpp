/*
 * Prepares cash parameters, vouchers and cheques for the tests, runs the endless or counted child
 * processes that save them, and checks what they left behind. A voucher is described once in
 * ComprobanteCajaPrueba and then either written straight to the tables or passed through clsCajas.
 * The children print a line after each finished step. The two checking functions at the end
 * compare every voucher with its dependent rows, and then whole table counts, to find work that
 * was left half done.
 */
#include "CajasPrueba.h"
#include "ledger/ClsPlanCuentas.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "core/base/Dialogos.h"
#include "reports/GrabadorReportes.h"
#include "treasury/clsCajas.h"
#include "treasury/clsCobranzasBancarias.h"
#include "articles/ClsCompras.h"
#include <QFileInfo>
#include <QThread>
#include <cstdio>
#include <memory>

using namespace basConexiones;

// The UPDATE has no WHERE, so it sets the values in whatever rows Parametros holds; it inserts
// none.
void fijarParametrosCaja(const ParametrosCajaPrueba& p) {
    EjecutarDirecto(QStringLiteral("UPDATE Parametros SET CajaPrefijo = ?, MinutaPrefijo = ?, CajaPrefijoAsiento = ?, "
                                   "MinutaPrefijoAsiento = ?, Cotizacion = ?, CajaEfectivo = ?, CajaValoresADepositar = ?"),
                    {p.prefijo, p.minutaPrefijo, p.asientoCaja, p.asientoMinuta, p.cotizacion, p.efectivo, p.valores});
    // The reopening comes after the UPDATE so that an existing system object does not go on with
    // the earlier parameters. When no system object has been set up there is nothing to reopen.
    if (HaySistema()) Sistema().AbrirRs();
}

void crearSeccionCaja(int seccion, const QString& nombre, const QVariant& efectivo, const QVariant& valores) {
    EjecutarDirecto(QStringLiteral("INSERT INTO ParametrosCaja (SeccionId, Nombre, CajaEfectivo, CajaValoresADepositar) "
                                   "VALUES (?, ?, ?, ?)"),
                    {seccion, nombre, efectivo, valores});
}

void crearCodigoDetalle(qint64 id, const QString& codigo, const QString& nombre) {
    EjecutarDirecto(QStringLiteral("INSERT INTO CodigosDetalle (CodigoDetalleId, Codigo, Nombre) VALUES (?, ?, ?)"),
                    {id, codigo, nombre});
}

// Writes header and lines directly, without the rules or the numbering of clsCajas, so a test can
// store a voucher in whatever state it needs. Header and lines share one transaction.
qint64 crearComprobanteCaja(const ComprobanteCajaPrueba& c) {
    Transaccion tr;
    // The condition is never true: the query brings the columns of the table and no rows, giving
    // an empty recordset to add to.
    Recordset enc = GetRsT(QStringLiteral("SELECT * FROM MovCaja WHERE 1 = 0"));
    enc.AddNew();
    Importe debe, haber;
    for (const auto& r : c.renglones) {
        debe = debe + Importe::Desde(r.value(QStringLiteral("Debe")));
        haber = haber + Importe::Desde(r.value(QStringLiteral("Haber")));
    }
    // The totals come first and the test's own columns after them, so a Debe or Haber given
    // explicitly replaces the sum of the lines.
    enc.Fields(QStringLiteral("Debe")).SetValue(QVariant::fromValue(debe));
    enc.Fields(QStringLiteral("Haber")).SetValue(QVariant::fromValue(haber));
    enc.Fields(QStringLiteral("borrado")).SetValue(0);
    for (auto it = c.columnas.constBegin(); it != c.columnas.constEnd(); ++it) enc.Fields(it.key()).SetValue(it.value());
    // The header must reach the database before its MovCajaId is read, since the lines need that
    // id.
    enc.UpdateBatch();
    const qint64 id = enc.Valor(QStringLiteral("MovCajaId")).toLongLong();
    Recordset ren = GetRsT(QStringLiteral("SELECT * FROM MovCajaDetalle WHERE 1 = 0"));
    int nro = 0;
    for (const auto& r : c.renglones) {
        ren.AddNew();
        ren.Fields(QStringLiteral("MovCajaId")).SetValue(id);
        // Lines are numbered from 1, and a Nro given in the line itself overrides this value
        // because its columns are set afterwards.
        ren.Fields(QStringLiteral("Nro")).SetValue(++nro);
        for (auto it = r.constBegin(); it != r.constEnd(); ++it) ren.Fields(it.key()).SetValue(it.value());
    }
    // A voucher without lines is valid here and leaves only its header.
    if (!c.renglones.empty()) ren.UpdateBatch();
    tr.Commit();
    return id;
}

// Loads the object without saving it. The lines go in first because the totals are calculated from
// them, and the header columns go last so that a value given by the test prevails over a
// calculated one.
void cargarComprobanteCaja(clsCajas& caja, const ComprobanteCajaPrueba& c) {
    caja.Agregar();
    qint64 nro = 0;
    for (const auto& r : c.renglones) {
        ++nro;
        for (auto it = r.constBegin(); it != r.constEnd(); ++it) caja.SetCamposA(nro, it.key(), it.value());
    }
    caja.CalcularTotales();
    for (auto it = c.columnas.constBegin(); it != c.columnas.constEnd(); ++it) caja.SetCampos(it.key(), it.value());
}

// Returns the new MovCajaId, or 0 when grabar refuses. A caller that passes its own object keeps
// it loaded with the saved voucher, which the children rely on to write the current account or
// void the voucher next; without one, a local object is used and discarded.
qint64 grabarComprobanteCaja(const ComprobanteCajaPrueba& c, clsCajas* caja) {
    clsCajas propio;
    clsCajas& cc = caja ? *caja : propio;
    cargarComprobanteCaja(cc, c);
    if (!cc.grabar()) return 0;
    return cc.Campos(QStringLiteral("MovCajaId")).toLongLong();
}

// Builds the recordset in memory, with no table behind it. The fields have to be declared before
// the first row is added, and an empty list still gives a recordset with its four columns.
Recordset chequesPrueba(const std::vector<ChequePrueba>& cheques) {
    Recordset rs = Recordset::Nuevo();
    InfoCampo importe;
    importe.Name = QStringLiteral("IMPORTE");
    importe.Type = Ado::adCurrency;
    InfoCampo fvto;
    fvto.Name = QStringLiteral("Fvto");
    fvto.Type = Ado::adDBTimeStamp;
    InfoCampo nro;
    nro.Name = QStringLiteral("nroCheque");
    nro.Type = Ado::adVarWChar;
    nro.DefinedSize = 20;
    InfoCampo estado;
    estado.Name = QStringLiteral("carterachequeestadoid");
    estado.Type = Ado::adInteger;
    for (const InfoCampo& i : {importe, fvto, nro, estado}) rs.AgregarCampo(i);
    for (const ChequePrueba& ch : cheques) {
        rs.AddNew();
        rs(QStringLiteral("IMPORTE")) = QVariant::fromValue(ch.importe);
        rs(QStringLiteral("Fvto")) = QDateTime(ch.vence, QTime(0, 0));
        rs(QStringLiteral("nroCheque")) = ch.nro;
        rs(QStringLiteral("carterachequeestadoid")) = ch.estado;
    }
    // Adding rows leaves the cursor on the last one, so it goes back to the first for whoever
    // reads it. With no rows there is nothing to move to.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// The receipt balances: 600 in cash plus 400 by bank make the 1000 credited to the debtors
// account. Keep the sums equal when changing a line, because comprobantesCajaIncompletos compares
// debit and credit.
ComprobanteCajaPrueba reciboDelHijo(qint64 caja, qint64 deudores, qint64 banco, qint64 cliente) {
    return ComprobanteCajaPrueba(2)
        .cliente(cliente)
        .cuenta(deudores)
        .nota(QStringLiteral("COBRANZA DEL HIJO"))
        .renglon(caja, 600, 0, QVariant(), QStringLiteral("EFECTIVO"))
        .renglon(banco, 400, 0, QVariant(), QStringLiteral("TRANSFERENCIA"))
        .enRenglon(QStringLiteral("NroCheque"), QStringLiteral("TR1"))
        .renglon(deudores, 0, 1000, QVariant(), QStringLiteral("CUOTA"), cliente);
}

namespace {

// <programa> cajas <cadena> cobranzas <caja> <deudores> <banco> <cliente>: sin parar, dos facturas
// abiertas del cliente (101, por 100 y 200, grabadas) y su cobranza como la graba la ventana de
// cobranzas: una transacción con el recibo (numerado al grabar), su cheque en cartera (el de la
// ventana de cheques) y las filas y cancelaciones de clsCajas::GrabarCtaCteCobranza; "ok <MovCajaId>".
int HijoCobranzas(const QStringList& a) {
    // The cash account at position 4 is accepted but not used, since this collection enters
    // entirely through the bank.
    const qint64 banco = a.value(6).toLongLong(), deudores = a.value(5).toLongLong(), cliente = a.value(7).toLongLong();
    for (qint64 vuelta = 1;; ++vuelta) {
        std::vector<clsCajas::ItemCobranza> items;
        for (int importe : {100, 200}) {
            // The number joins the round and the amount: round 1 gives 11 and 12, round 2 gives 21
            // and 22, so invoices of different rounds do not collide. They are created before the
            // transaction opens and remain even if the collection is cut short.
            const qint64 factura = crearRenglonCtaCte(RenglonCtaCtePrueba(cliente)
                                                          .tipo(101)
                                                          .columna(QStringLiteral("Nro"), vuelta * 10 + importe / 100)
                                                          .fecha(QDate(2024, 3, 1))
                                                          .columna(QStringLiteral("Fvto"), QVariant())
                                                          .importe(importe));
            items.push_back({factura, QString()});
        }
        // The bank line of 300 matches the two invoices of 100 and 200 credited below it, and also
        // the amount of the cheque inserted later.
        const ComprobanteCajaPrueba cobranza = ComprobanteCajaPrueba(2)
                                                   .cliente(cliente)
                                                   .renglon(banco, 300, 0)
                                                   .renglon(deudores, 0, 100, QVariant(), QStringLiteral("FACTURA"), cliente)
                                                   .renglon(deudores, 0, 200, QVariant(), QStringLiteral("FACTURA"), cliente);
        clsCajas caja;
        caja.blnAplicacion = true;
        // Receipt, cheque and cancellations depend on each other, so they share this transaction:
        // a process killed in the middle must leave none of the three.
        Transaccion t;
        const qint64 id = grabarComprobanteCaja(cobranza, &caja);
        Ejecutar(QStringLiteral("INSERT INTO CarteraCheques (MovCajaId, Clienteid, Importe, CarteraChequeEstadoId) VALUES (?, ?, 300, 1)"),
                 {id, cliente});
        // Uses the same object that saved the receipt, and therefore has to come after
        // grabarComprobanteCaja.
        caja.GrabarCtaCteCobranza(items);
        t.Commit();
        // Printed only after the commit, so an id seen by the parent belongs to a collection that
        // was completely stored.
        std::printf("ok %lld\n", static_cast<long long>(id));
        std::fflush(stdout);
    }
}

} // namespace

namespace {

// Cierra la conciliación del banco un día después de la última, sin parar: todos los renglones hasta
// ese día conciliados y el saldo alcanzado en la cuenta; "ok <fecha>" después de cada cierre.
int HijoCierresConciliacion(qint64 banco) {
    ClsPlanCuentas plan;
    for (;;) {
        QDateTime ultima;
        Importe saldo;
        // Fills in the date and balance of the last closing; an invalid date means that the bank
        // has none yet.
        plan.GetSaldoBanco(ultima, saldo, banco);
        // The first closing falls on 1 January 2024 and each later one a day after the previous,
        // so every round closes a new day.
        const QDate cierre = ultima.isValid() ? ultima.date().addDays(1) : QDate(2024, 1, 1);
        Recordset rs = clsCajas::getMovimientosBancarios(banco, ultima.isValid() ? ultima.date() : QDate());
        std::vector<qint64> ids;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            // Movements later than the closing day are left out of both the id list and the
            // balance, and remain for a following round.
            if (rs.Valor(1).toDate() > cierre) continue;
            ids.push_back(rs.Valor(0).toLongLong());
            // The balance starts from the last closing and adds column 5 minus column 6 of each
            // movement. From 500, a row with 100 and 0 and another with 0 and 30 give 570.
            saldo += Importe::Desde(rs.Valor(5)) - Importe::Desde(rs.Valor(6));
        }
        // The calculated balance is passed in both balance positions, so the two figures agree at
        // each closing.
        clsCajas::CerrarConciliacion(banco, cierre, saldo, ids, {}, {}, {}, saldo);
        std::printf("ok %s\n", qPrintable(cierre.toString(Qt::ISODate)));
        std::fflush(stdout);
    }
}

// Planillas de cobranzas de "BANCO ROELA" sin parar: cada vuelta deja 20 pagos sin tomar de los
// afiliados dados y graba la planilla al banco.
int HijoPlanillasCobranza(const QStringList& a) {
    const qint64 banco = a.value(4).toLongLong();
    // The clients are all the arguments from position 5 on. At least one is required, because the
    // size of this list is used as a divisor below.
    std::vector<qint64> clientes;
    for (int i = 5; i < a.size(); ++i) clientes.push_back(a.value(i).toLongLong());
    for (int vuelta = 0;; ++vuelta) {
        clsCobranzasBancarias::Revision r;
        for (int k = 0; k < 20; ++k) {
            ArchivosCobranza::Pago p;
            p.fila = k + 1;
            p.fechaPago = QDate(2024, 3, 10);
            p.fechaVcto = QDate(2024, 3, 15);
            p.importe = Importe(100 + k);
            // Round and position form the reference, from V0-0 to V0-19 and then V1-0, so no
            // payment repeats one within a run.
            p.referencia = QStringLiteral("V%1-%2").arg(vuelta).arg(k);
            r.pagos.push_back(p);
            // Clients are added in step with the payments, so equal positions in both lists belong
            // together. The remainder deals them out in turn: with three clients, payments 0, 1, 2
            // and 3 go to the first, second, third and first again.
            r.clientes.push_back(clientes[size_t(k) % clientes.size()]);
        }
        // The payments are stored first because the sheet recorded in the next line is read back
        // from what is pending for that bank, not taken from r.
        clsCobranzasBancarias::Guardar(ArchivosCobranza::Roela, r);
        clsCobranzasBancarias::Grabar(ArchivosCobranza::Roela, banco, clsCobranzasBancarias::Planilla(ArchivosCobranza::Roela));
        std::printf("ok %d\n", vuelta);
        std::fflush(stdout);
    }
}

} // namespace

// cortecompras: cada recibo con su compra de 2 unidades del artículo (la compra con su MovCajaId, en
// la misma transacción); uno de cada tres se anula enseguida con su compra ("anulado <id>").
static int HijoComprasDeCaja(const QStringList& a) {
    Dialogos::Instalar(std::make_shared<Dialogos::Guionado>());
    const qint64 articulo = a.value(4).toLongLong();
    // Positions 5 to 8 are cash, debtors, bank and client; the client also serves as supplier of
    // the purchase.
    const ComprobanteCajaPrueba recibo = reciboDelHijo(a.value(5).toLongLong(), a.value(6).toLongLong(), a.value(7).toLongLong(),
                                                       a.value(8).toLongLong());
    for (int i = 0;; ++i) {
        clsCajas caja;
        // Declared outside the block because the id is still needed for the output and the voiding
        // once the transaction has ended.
        qint64 id = 0;
        {
            basConexiones::Transaccion t;
            // The receipt goes first: the purchase stores its MovCajaId, which does not exist
            // until the receipt is saved.
            id = grabarComprobanteCaja(recibo, &caja);
            ClsCompras compra;
            compra.Agregar();
            compra.SetCampos(QStringLiteral("ProveedorId"), a.value(8).toLongLong());
            compra.SetCampos(QStringLiteral("TipoComprobanteId"), 1);
            compra.SetCampos(QStringLiteral("Letra"), QStringLiteral("A"));
            compra.SetCampos(QStringLiteral("MovCajaId"), id);
            // One line of 2 units at 10. comprasDeCajaIncompletas must be given that same quantity
            // to work out the expected stock.
            compra.SetCamposA(1, QStringLiteral("ArticuloId"), articulo);
            compra.SetCamposA(1, QStringLiteral("Cantidad"), QStringLiteral("2"));
            compra.SetCamposA(1, QStringLiteral("PrecioCompra"), QStringLiteral("10"));
            compra.grabar();
            t.Commit();
        }
        std::printf("ok %lld\n", static_cast<long long>(id));
        std::fflush(stdout);
        // Rounds 2, 5, 8 and so on are voided, after their own commit, so a cut can also fall
        // between the saving and the voiding. The line is printed only if the voiding reports
        // success.
        if (i % 3 == 2 && caja.AnulaComprobante(id) == clsCajas::Anulacion::Anulado) {
            std::printf("anulado %lld\n", static_cast<long long>(id));
            std::fflush(stdout);
        }
    }
}

// The word at position 3 selects the task, and the meaning of the later positions depends on it.
// The system object is created before the choice because the tasks work through it.
int HijoCajas(const QStringList& a) {
    // <programa> cajas <cadena> recibos <veces> <caja> <deudores> <banco> <cliente>
    // <programa> cajas <cadena> corte <caja> <deudores> <banco> <cliente>
    // <programa> cajas <cadena> corteanula <caja> <deudores> <banco> <cliente>
    // <programa> cajas <cadena> certificado <movCajaId> <señal>
    // <programa> cajas <cadena> planillas <banco> <cliente>...   (planillas de cobranzas sin parar)
    SetSistema(std::make_unique<clsSistema>());
    Sistema().AbrirRs();
    if (a.value(3) == QLatin1String("certificado")) {
        // Reimprime la orden de pago (numera su certificado) cuando aparece el archivo de la señal.
        Dialogos::Instalar(std::make_shared<Dialogos::Guionado>());
        GrabadorReportes::Guardia reportes;
        clsCajas caja;
        // Tells the parent that the start-up is over. Several children can then wait for the same
        // file and begin almost together, which makes them compete for the certificate number.
        std::printf("listo\n");
        std::fflush(stdout);
        while (!QFileInfo::exists(a.value(5))) QThread::msleep(2);
        caja.GetComprobante(a.value(4).toLongLong(), false, false, false);
        std::printf("ok\n");
        std::fflush(stdout);
        SetSistema(nullptr);
        return 0;
    }
    // These four tasks loop without end, so control does not come back from them and the clean-up
    // at the bottom belongs to the counted runs.
    if (a.value(3) == QLatin1String("cobranzas")) return HijoCobranzas(a);
    if (a.value(3) == QLatin1String("cortecompras")) return HijoComprasDeCaja(a);
    if (a.value(3) == QLatin1String("cierres")) return HijoCierresConciliacion(a.value(4).toLongLong());
    if (a.value(3) == QLatin1String("planillas")) return HijoPlanillasCobranza(a);
    // corteanula: cada recibo lleva además su cheque en cartera y su fila de IVA (como las ventanas de
    // cheques y de IVA), y uno de cada tres se anula enseguida ("anulado <id>").
    const bool anula = a.value(3) == QLatin1String("corteanula");
    if (anula) Dialogos::Instalar(std::make_shared<Dialogos::Guionado>());
    const bool corte = anula || a.value(3) == QLatin1String("corte");
    // The counted run has its number of repeats at position 4, which moves the accounts one place:
    // cash is argument 5 there and argument 4 in the cut runs.
    const int base = corte ? 4 : 5;
    // A negative count means no limit, as the loop condition shows; the cut runs end when the
    // process is killed.
    const int veces = corte ? -1 : a.value(4).toInt();
    const ComprobanteCajaPrueba recibo = reciboDelHijo(a.value(base).toLongLong(), a.value(base + 1).toLongLong(),
                                                       a.value(base + 2).toLongLong(), a.value(base + 3).toLongLong());
    for (int i = 0; veces < 0 || i < veces; ++i) {
        clsCajas caja;
        qint64 id = 0;
        // In the cut runs the receipt and its dependent rows share an outer transaction. The
        // counted run calls grabar alone, so it exercises the transaction handling and numbering
        // of the class itself.
        if (corte) {
            basConexiones::Transaccion t;
            id = grabarComprobanteCaja(recibo, &caja);
            QDateTime fecha;
            // Receives one cheque of 250 due on 30 April 2024; the other recordsets are empty and
            // the amount is zero.
            caja.GrabarCtaCte(chequesPrueba({{250, QDate(2024, 4, 30)}}), Recordset(), Recordset(), Importe(), fecha);
            if (anula) {
                // The entry number is read from the object after saving, as it is assigned then,
                // and it ties the IVA row to the entry of the receipt.
                const qint64 asiento = caja.Campos(QStringLiteral("AsientoId")).toLongLong();
                basConexiones::Ejecutar(QStringLiteral("INSERT INTO CarteraCheques (MovCajaId, Importe, CarteraChequeEstadoId) VALUES (?, ?, 1)"),
                                        {id, QVariant::fromValue(Importe(250))});
                basConexiones::Ejecutar(QStringLiteral("INSERT INTO IVA (MovCajaId, NroAsiento, ClienteId, DDJJ, Gravado) VALUES (?, ?, ?, ?, ?)"),
                                        {id, asiento, a.value(base + 3).toLongLong(), QDateTime(QDate(2024, 3, 1), QTime(0, 0)),
                                         QVariant::fromValue(Importe(100))});
            }
            t.Commit();
        } else {
            id = grabarComprobanteCaja(recibo, &caja);
        }
        // In the counted run a refused save shows up as ok 0, since the helper returns 0 in that
        // case.
        std::printf("ok %lld\n", static_cast<long long>(id));
        std::fflush(stdout);
        if (anula && i % 3 == 2 && caja.AnulaComprobante(id) == clsCajas::Anulacion::Anulado) {
            std::printf("anulado %lld\n", static_cast<long long>(id));
            std::fflush(stdout);
        }
    }
    // Removes the global system object before returning, while the rest of the process is still in
    // place.
    SetSistema(nullptr);
    return 0;
}

// The three numbers are the rows expected per voucher in the lines, the bank sheet and the current
// account. A negative planilla or ctacte turns that check off, whereas 0 demands that there be
// none. The result is empty when everything agrees.
QStringList comprobantesCajaIncompletos(int renglones, int planilla, int ctacte) {
    QStringList problemas;
    auto contar = [](const QString& sql, const QVariantList& v = {}) { return GetRs(sql, v).Valor(0).toLongLong(); };
    Recordset m = GetRs(QStringLiteral("SELECT MovCajaId, TipoComprobanteId, Prefijo, Nro, AsientoId, Debe, Haber FROM MovCaja ORDER BY MovCajaId"));
    const qint64 comprobantes = m.RecordCount();
    for (; !m.Eof(); m.MoveNext()) {
        // AsientoId of MovCaja holds the entry number and is compared with NroAsiento. In
        // MovCajaDetalle the column of the same name points to a single row of Asientos, so the
        // two are not interchangeable.
        const qint64 id = m.Valor(0).toLongLong(), asiento = m.Valor(4).toLongLong();
        const QString quien = QStringLiteral("comprobante %1 (asiento %2)").arg(id).arg(asiento);
        if (contar(QStringLiteral("SELECT COUNT(*) FROM MovCajaDetalle WHERE MovCajaId = ?"), {id}) != renglones)
            problemas << quien + QStringLiteral(": renglones");
        // The join keeps only lines whose entry row exists and belongs to this voucher's entry. A
        // line that points to another entry lowers the count and is reported.
        if (contar(QStringLiteral("SELECT COUNT(*) FROM MovCajaDetalle d JOIN Asientos a ON a.AsientoId = d.AsientoId "
                                  "WHERE d.MovCajaId = ? AND a.NroAsiento = ?"),
                   {id, asiento}) != renglones)
            problemas << quien + QStringLiteral(": renglones sin su renglón del asiento");
        // The entry needs one row per line, equal debit and credit, and a debit equal to that of
        // the header; the last condition catches an entry that balances but at the wrong amount.
        Recordset a = GetRs(QStringLiteral("SELECT COUNT(*), SUM(Debe), SUM(Haber) FROM Asientos WHERE NroAsiento = ?"), {asiento});
        if (a.Valor(0).toLongLong() != renglones || Importe::Desde(a.Valor(1)) != Importe::Desde(a.Valor(2)) ||
            Importe::Desde(a.Valor(1)) != Importe::Desde(m.Valor(5)))
            problemas << quien + QStringLiteral(": asiento");
        // The bank sheet has no id of the voucher, so it is found by its text: prefix 1 and number
        // 12 give RECIBO 0001-00000012. The widths of 4 and 8 must match the stored text.
        if (planilla >= 0 &&
            contar(QStringLiteral("SELECT COUNT(*) FROM PlanillaBanco WHERE Comprobante = ?"),
                   {QStringLiteral("RECIBO ") + QStringLiteral("%1-%2").arg(m.Valor(2).toLongLong(), 4, 10, QLatin1Char('0'))
                                                    .arg(m.Valor(3).toLongLong(), 8, 10, QLatin1Char('0'))}) != planilla)
            problemas << quien + QStringLiteral(": planilla de bancos");
        if (ctacte >= 0 && contar(QStringLiteral("SELECT COUNT(*) FROM CtaCte WHERE TipoComprobanteId = ? AND Prefijo = ? AND Nro = ? "
                                                 "AND NroAsiento = ?"),
                                  {m.Valor(1), m.Valor(2), m.Valor(3), asiento}) != ctacte)
            problemas << quien + QStringLiteral(": cuenta corriente");
    }
    // Nada suelto de un comprobante que no está.
    if (contar(QStringLiteral("SELECT COUNT(*) FROM MovCajaDetalle")) != comprobantes * renglones) problemas << QStringLiteral("renglones sueltos");
    // Every voucher has already been checked for its own rows, so a different overall total means
    // rows left without a voucher. With 5 vouchers of 3 lines, 15 rows are expected.
    if (contar(QStringLiteral("SELECT COUNT(*) FROM Asientos")) != comprobantes * renglones) problemas << QStringLiteral("asientos sueltos");
    if (planilla >= 0 && contar(QStringLiteral("SELECT COUNT(*) FROM PlanillaBanco")) != comprobantes * planilla)
        problemas << QStringLiteral("planilla de bancos suelta");
    if (ctacte >= 0 && contar(QStringLiteral("SELECT COUNT(*) FROM CtaCte")) != comprobantes * ctacte)
        problemas << QStringLiteral("cuenta corriente suelta");
    // Los números: sin repetir ni saltear.
    for (const char* columna : {"Nro", "NroFormulario", "AsientoId"}) {
        // As many distinct values as vouchers rules out repeats, and a span equal to that count
        // rules out gaps: 5, 6 and 8 are three distinct values but span four. The series need not
        // start at 1, but the whole table has to share it.
        Recordset n = GetRs(QStringLiteral("SELECT COUNT(DISTINCT %1), MIN(%1), MAX(%1) FROM MovCaja").arg(QLatin1String(columna)));
        if (comprobantes > 0 && (n.Valor(0).toLongLong() != comprobantes || n.Valor(2).toLongLong() - n.Valor(1).toLongLong() + 1 != comprobantes))
            problemas << QStringLiteral("%1 repetido o salteado").arg(QLatin1String(columna));
    }
    return problemas;
}

// Unit, product and classifier ids are fixed, so two allocations differ only in the account, line,
// debit and names given by the test. Amounts travel as text, with the credit at 0.
FilaSufijos repartoFabricaPrueba(qint64 cuenta, int renglon, const QString& debe, const QString& unidad, const QString& producto) {
    FilaSufijos f;
    f.nroAsiento = QStringLiteral("12000001");   // el número provisorio que mostraba la ventana
    f.cuentaContableId = cuenta;
    f.unidadId = 10;
    f.unidad = unidad;
    f.productoId = 11;
    f.producto = producto;
    // The four classifiers get ids 20 to 23 and the names 1 to 4.
    for (int i = 0; i < 4; ++i) {
        f.clasificadorId[i] = 20 + i;
        f.clasificador[i] = QString::number(i + 1);
    }
    f.debe = debe;
    f.haber = QStringLiteral("0");
    f.renglon = renglon;
    return f;
}

// Meant for the state left by HijoComprasDeCaja, where some receipts are voided: it checks receipt
// against purchase, purchase against its line, and finally the stock against the purchases that
// remain.
QStringList comprasDeCajaIncompletas(qint64 articulo, const Importe& stockInicial, const Importe& cantidad) {
    QStringList problemas;
    auto contar = [](const QString& sql, const QVariantList& v = {}) { return GetRs(sql, v).Valor(0).toLongLong(); };
    for (Recordset m = GetRs(QStringLiteral("SELECT MovCajaId, Debe FROM MovCaja ORDER BY MovCajaId")); !m.Eof(); m.MoveNext()) {
        const qint64 id = m.Valor(0).toLongLong();
        // A voided receipt stays in MovCaja and is recognised by its zero debit. It must have no
        // purchase left, while a current one must have exactly one, so a voiding that stopped
        // halfway is reported.
        const bool anulado = Importe::Desde(m.Valor(1)).EsCero();
        const qint64 compras = contar(QStringLiteral("SELECT COUNT(*) FROM Compras WHERE MovCajaId = ?"), {id});
        if (compras != (anulado ? 0 : 1)) problemas << QStringLiteral("comprobante %1: %2 compras").arg(id).arg(compras);
    }
    // Looks from the purchase to the receipt, which the loop above cannot do because it visits
    // only receipts that exist.
    if (contar(QStringLiteral("SELECT COUNT(*) FROM Compras WHERE MovCajaId NOT IN (SELECT MovCajaId FROM MovCaja)")) != 0)
        problemas << QStringLiteral("compras sin comprobante");
    if (contar(QStringLiteral("SELECT COUNT(*) FROM ComprasDetalle WHERE CompraId NOT IN (SELECT CompraId FROM Compras)")) != 0)
        problemas << QStringLiteral("renglones de compras sueltos");
    if (contar(QStringLiteral("SELECT COUNT(*) FROM Compras c WHERE (SELECT COUNT(*) FROM ComprasDetalle d WHERE d.CompraId = c.CompraId) <> 1")) != 0)
        problemas << QStringLiteral("compras sin su renglón");
    const qint64 vigentes = contar(QStringLiteral("SELECT COUNT(*) FROM Compras"));
    const Importe stock = Importe::Desde(GetRs(QStringLiteral("SELECT SUM(StkActual) FROM StockFac WHERE ArticuloFacId = ?"), {articulo}).Valor(0));
    // Only remaining purchases may count in the stock, added over all deposits. With 10 initial
    // units, 2 per purchase and 3 purchases left, 16 are expected; a voiding that removed its
    // purchase without returning the units would show 18.
    if (stock != stockInicial + cantidad * vigentes) problemas << QStringLiteral("stock %1 con %2 compras").arg(stock.Texto(2)).arg(vigentes);
    return problemas;
}

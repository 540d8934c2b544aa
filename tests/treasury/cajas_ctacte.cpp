// Cuenta corriente de un comprobante de caja grabado: sin comprobante de IVA (los renglones de
// otras partes, los cheques y la fila del comprobante) y con él (la identidad del comprobante de
// IVA, la cotización de los renglones en moneda extranjera, el documento adjunto).
#include "cajas_prueba.h"
#include "ledger/basCtaCte.h"
#include <QDir>
#include <QFile>

using namespace basConexiones;

namespace {

// Each test saves a voucher through clsCajas, has it write its rows in CtaCte and compares what
// was written with a table of expected rows. The fixture supplies the parties, the accounts and
// two ready vouchers. The using lines make the inherited accounts public, because the lambdas of
// the case tables are not members and could not read them otherwise.
class CtaCteCajas : public PruebaCajas {
public:
    // Las funciones de las tablas de casos reciben la prueba y leen sus cuentas y partes.
    using PruebaCajas::banco;
    using PruebaCajas::caja;
    using PruebaCajas::deudores;
    using PruebaCajas::ventas;

protected:
    // The base SetUp goes first, since the parties and accounts created here are added to what it
    // prepares. The ids are kept in the fields below and the vouchers refer to them.
    void SetUp() override {
        PruebaCajas::SetUp();
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(10));
        gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(11));
        retencion = crearCuenta(CuentaPrueba("02010101", "RETENCION GANANCIAS"));
        gastos = crearCuenta(CuentaPrueba("05010101", "GASTOS"));
        iva = crearCuenta(CuentaPrueba("01030101", "IVA CREDITO FISCAL"));
    }
public:
    /// Un recibo de 1.000 de la parte: 500 en efectivo y 500 en cheques, vence el 30/03.
    ComprobanteCajaPrueba Recibo(const Importe& importe = Importe(1000)) const {
        // The same amount goes to the debit of caja and to the credit of deudores, so the voucher
        // balances for whatever amount is passed. The cheques are not part of it: each case hands
        // them to GrabarCtaCte separately. Cases that chain more lines add them in pairs that
        // balance too.
        return ComprobanteCajaPrueba(2)
            .cliente(perez)
            .cuenta(deudores)
            .nota(QStringLiteral("COBRO"))
            .columna(QStringLiteral("Fvto"), QDateTime(Vence(), QTime(0, 0)))
            .renglon(caja, importe, 0)
            .renglon(deudores, 0, importe, QVariant(), QStringLiteral("CUOTA"), perez);
    }
    /// Una orden de pago de 800 a la parte, pagada por el banco.
    ComprobanteCajaPrueba Orden() const {
        return ComprobanteCajaPrueba(1)
            .cliente(perez)
            .cuenta(deudores)
            .nota(QStringLiteral("PAGO"))
            .columna(QStringLiteral("Fvto"), QDateTime(Vence(), QTime(0, 0)))
            .renglon(deudores, 800, 0, QVariant(), QString(), perez)
            .renglon(banco, 0, 800);
    }
    // The cheques of the cases fall due in April, so a row due on this date took it from the
    // voucher or one of its lines and not from a cheque. Many expected rows repeat it as a literal
    // and have to change along with it.
    static QDate Vence() { return QDate(2024, 3, 30); }
    qint64 perez = 0, gomez = 0, retencion = 0, gastos = 0, iva = 0;
    // preparar stores the id here and the comprobante function of the same case reads it, so the
    // two must run in that order.
    qint64 aplicacion = 0;   // la aplicación de pago que arma un caso
};

/// Lo que se espera de una fila escrita (en el orden en que se escriben).
struct FilaEsperada {
    // A function and not an id, so the row names the party and the number is looked up in the
    // fixture when the row is compared.
    std::function<qint64(const CtaCteCajas&)> cliente;
    Importe importe;
    // 1 when the amount comes from the debit side and 0 when it comes from the credit side: the
    // order debits deudores by 800 and expects 1, the receipt credits it by 1.000 and expects 0.
    int dh;
    // An invalid date leaves the due date unchecked.
    QDate fvto;
    QString letra = QString();             // tal cual ("" o " ")
    int cancelado = 0;
    // Empty means the detail is not compared, unlike letra or cancelado, whose defaults are
    // checked in each row.
    QString detalle = QString();           // "{nro}" = el número del comprobante
    int tipo = 0;                          // 0 = el del comprobante
    // For saldo, garantia and seccion a null QVariant is an expectation in itself: the column must
    // be NULL, and a 0 there would fail.
    QVariant saldo = QVariant();
    QVariant garantia = QVariant();
    QVariant seccion = QVariant();
    bool conMovCaja = false;
    QDate fecha = QDate();                 // inválida = la del comprobante
    QDate fcarga = QDate();                // inválida = la del comprobante
};

// One entry of the table: what to set up, which voucher to save, which cheques to pass and which
// rows must come out. The members are filled by position in the braces, so a new one belongs at
// the end, with a default value.
struct CasoCtaCte {
    const char* nombre;
    std::function<void(CtaCteCajas&)> preparar;   // opciones y datos
    std::function<ComprobanteCajaPrueba(const CtaCteCajas&)> comprobante;
    // The three lists go to GrabarCtaCte as separate arguments. An empty list is passed as a
    // default Recordset, not as one with columns and no rows.
    std::vector<ChequePrueba> recibidos, propios, cartera;
    std::vector<FilaEsperada> filas;
    // Passed as the last argument of GrabarCtaCte. Only the cases about account ranges give it a
    // value, 19500 and 14500.
    qint64 nroCtaCte = 0;
    QDate fechaDada = QDate();
};

// P and G are used in two ways: stored without calling them as the cliente of an expected row, and
// called with the fixture inside the lambdas that build vouchers.
qint64 P(const CtaCteCajas& t) { return t.perez; }
qint64 G(const CtaCteCajas& t) { return t.gomez; }

TEST_P(CtaCteCajas, CadaComprobanteEscribeSusFilasDeCuentaCorriente) {
    // The three dates differ from each other and from the voucher's due date, so a wrong date in a
    // row tells which source it was taken from.
    const QDate abr10(2024, 4, 10), abr20(2024, 4, 20), dada(2024, 3, 20);
    // The rows are listed in the order of writing: first those that come from single lines, then
    // one for each cheque, last the voucher's own with what the cheques leave. In the first case
    // the receipt of 1.000 with cheques of 300 and 200 leaves 1000 - 300 - 200 = 500 for the last
    // row.
    const std::vector<CasoCtaCte> casos = {
        {"recibo pagado con cheques y efectivo: los cheques vencen en su fecha y el resto el dia del recibo", {},
         [](const CtaCteCajas& t) { return t.Recibo(); }, {{300, abr10}, {200, abr20}}, {}, {},
         {{P, 300, 0, abr10, "", 0, "COBRO"}, {P, 200, 0, abr20, "", 0, "COBRO"}, {P, 500, 0, QDate(2024, 3, 30), "", 0, "COBRO"}}},
        {"neto 0: solo los renglones de otras partes (y de la parte en otra cuenta), sin cheques", {},
         [](const CtaCteCajas& t) {
             // No line puts PEREZ on deudores, the voucher's account, so the net is 0 and the 300
             // cheque gives no row. GOMEZ's debit of 100 gives a row with DH 1, and PEREZ's credit
             // of 50 on ventas one with DH 0. GOMEZ's line with both amounts at 0 gives none. The
             // detail is the note, a dash and the line's text, and the dash stays when the text is
             // empty.
             return ComprobanteCajaPrueba(3)
                 .cliente(P(t))
                 .cuenta(t.deudores)
                 .nota(QStringLiteral("MINUTA"))
                 .columna(QStringLiteral("Fvto"), QDateTime(QDate(2024, 3, 30), QTime(0, 0)))
                 .renglon(t.deudores, 100, 0, QVariant(), QStringLiteral("DE GOMEZ"), G(t))
                 .renglon(t.ventas, 0, 100)
                 .renglon(t.deudores, 0, 0, QVariant(), QString(), G(t))
                 .renglon(t.caja, 50, 0)
                 .renglon(t.ventas, 0, 50, QVariant(), QString(), P(t));
         },
         {{100, abr10}}, {}, {}, {{G, 100, 1, QDate(2024, 3, 30), " ", 0, "MINUTA-DE GOMEZ"}, {P, 50, 0, QDate(2024, 3, 30), " ", 0, "MINUTA-"}}},
        {"orden de pago con cheques propios iguales al neto: sin fila del comprobante", {},
         [](const CtaCteCajas& t) { return t.Orden(); }, {}, {{500, abr10, "0001"}, {300, abr20, "0002"}}, {},
         {{P, 500, 1, abr10, "", 0, "PAGO"}, {P, 300, 1, abr20, "", 0, "PAGO"}}},
        {"cheque en garantia: Garantia solo en su fila", {}, [](const CtaCteCajas& t) { return t.Recibo(); },
         {{300, abr10, "11", 11}, {200, abr20}}, {}, {},
         {{P, 300, 0, abr10, "", 0, "COBRO", 0, QVariant(), 1}, {P, 200, 0, abr20}, {P, 500, 0, QDate(2024, 3, 30)}}},
        {"cheques que pasan el neto: la diferencia al otro lado", {}, [](const CtaCteCajas& t) { return t.Recibo(); },
         {{700, abr10}, {500, abr20}}, {}, {}, {{P, 700, 0, abr10}, {P, 500, 0, abr20}, {P, 200, 1, QDate(2024, 3, 30)}}},
        {"una fila por renglon: la cuenta de la opcion con el tipo 1500",
         [](CtaCteCajas& t) {
             // The option carries the id of the account whose lines are written, so it can only be
             // set once the fixture has created the accounts.
             Opciones::Activar(QStringLiteral("InstCtaCtePorRenglon"),
                               {{QStringLiteral("cuenta"), QString::number(t.deudores)}});
         },
         [](const CtaCteCajas& t) {
             // enRenglon changes the line added just before it, so GOMEZ lands on the debit of 50.
             // The closing credit of 50 has no party and gives no row, and neither does the 300
             // cheque. The two rows expected have their whole amount as Saldo, a MovCajaId and the
             // given date.
             return t.Recibo().renglon(t.deudores, 50, 0).enRenglon("ClienteId", G(t))
                 .renglon(t.deudores, 0, 50);
         },
         {{300, abr10}}, {}, {},
         {{P, 1000, 0, QDate(2024, 3, 30), " ", 0, "COBRO", 1500, QVariant::fromValue(Importe(1000)), QVariant(), QVariant(), true,
           QDate(2024, 3, 20)},
          {G, 50, 1, QDate(2024, 3, 30), " ", 0, "COBRO", 1500, QVariant::fromValue(Importe(50)), QVariant(), QVariant(), true,
           QDate(2024, 3, 20)}},
         0, dada},
        {"aplicado en parte: lo no aplicado queda abierto en la ultima fila",
         [](CtaCteCajas& t) {
             Opciones::Activar(QStringLiteral("InstSaldoNoAplicado"));
             // The header is created first because the detail row needs its id. With 700 applied
             // out of 1.000, the cheque row of 600 is fully covered and comes out cancelled. The
             // last row, of 1000 - 600 = 400, stays open with a Saldo of 1000 - 700 = 300.
             const qint64 ap = crearFila(QStringLiteral("AplicacionesPago"), QStringLiteral("AplicacionPagoId"),
                                         {{"Nro", 1}, {"ClienteId", P(t)}, {"Tomado", 0}});
             crearFila(QStringLiteral("AplicacionesPagoDetalle"), QStringLiteral("AplicacionPagoDetalleId"),
                       {{"AplicacionPagoId", ap}, {"Nro", 1}, {"MoComprobante", 12}, {"Debe", QVariant::fromValue(Importe(700))}});
             t.aplicacion = ap;
         },
         [](const CtaCteCajas& t) { return t.Recibo().aplicacion(t.aplicacion); },
         {{600, abr10}}, {}, {},
         {{P, 600, 0, abr10, "", 1}, {P, 400, 0, QDate(2024, 3, 30), "", 0, "COBRO", 0, QVariant::fromValue(Importe(300))}}},
        {"retencion fija sin parte: su fila cancelada y el resto al comprobante",
         [](CtaCteCajas& t) {
             // The option ties the key ganancias to the withholding account. The line of 30 on
             // that account names no party, yet it gives PEREZ a cancelled row with its own text,
             // and the voucher's row drops to 1000 - 30 = 970.
             Opciones::Activar(QStringLiteral("InstRetencionesFijasCtaCte"),
                               {{QStringLiteral("ganancias"), QString::number(t.retencion)}});
         },
         [](const CtaCteCajas& t) {
             return ComprobanteCajaPrueba(1)
                 .cliente(P(t))
                 .cuenta(t.deudores)
                 .nota(QStringLiteral("PAGO"))
                 .columna(QStringLiteral("Fvto"), QDateTime(QDate(2024, 3, 30), QTime(0, 0)))
                 .renglon(t.deudores, 1000, 0, QVariant(), QString(), P(t))
                 .renglon(t.retencion, 0, 30)
                 .renglon(t.banco, 0, 970);
         },
         {}, {}, {}, {{P, 30, 1, QDate(2024, 3, 30), " ", 1, "Ret.Ganancias OP {nro}"}, {P, 970, 1, QDate(2024, 3, 30), "", 0, "PAGO"}}},
        {"aplicado: cheques y comprobante cancelados",
         [](CtaCteCajas& t) {
             // Here the application has a header and no detail lines, and that is enough for both
             // the cheque row and the voucher's row to come out cancelled.
             Opciones::Activar(QStringLiteral("InstCanceladoSiAplicado"));
             t.aplicacion = crearFila(QStringLiteral("AplicacionesPago"), QStringLiteral("AplicacionPagoId"), {{"Nro", 2}, {"ClienteId", P(t)}});
         },
         [](const CtaCteCajas& t) { return t.Recibo().aplicacion(t.aplicacion); },
         {{300, abr10}}, {}, {}, {{P, 300, 0, abr10, "", 1}, {P, 700, 0, QDate(2024, 3, 30), "", 1}}},
        {"sin filas de cheques: el comprobante entero",
         [](CtaCteCajas&) { Opciones::Activar(QStringLiteral("InstSinFilasCheque")); },
         [](const CtaCteCajas& t) { return t.Recibo(); }, {{300, abr10}}, {}, {}, {{P, 1000, 0, QDate(2024, 3, 30)}}},
        {"rangos de cuenta: sin cheques para las cuentas 19000 a 28999",
         [](CtaCteCajas&) { Opciones::Activar(QStringLiteral("InstRangosCuentaCheque")); },
         [](const CtaCteCajas& t) { return t.Recibo(); }, {{300, abr10}}, {}, {}, {{P, 1000, 0, QDate(2024, 3, 30)}}, 19500},
        {"rangos de cuenta: los cheques propios vencen el dia del comprobante",
         [](CtaCteCajas&) { Opciones::Activar(QStringLiteral("InstRangosCuentaCheque")); },
         [](const CtaCteCajas& t) { return t.Orden(); }, {}, {{800, abr10, "0001"}}, {}, {{P, 800, 1, PruebaCajas::Hoy()}}, 14500},
        {"numero del cheque propio en el detalle",
         [](CtaCteCajas&) { Opciones::Activar(QStringLiteral("InstDetalleNumeroCheque")); },
         [](const CtaCteCajas& t) { return t.Orden(); }, {}, {{800, abr10, " 0001 "}}, {}, {{P, 800, 1, abr10, "", 0, "CH 0001 PAGO"}}},
        {"seccion por codigo de detalle: el ultimo codigo que da una gana",
         [](CtaCteCajas&) { Opciones::Activar(QStringLiteral("InstSeccionPorCodigoDetalle")); },
         [](const CtaCteCajas& t) {
             // The code 147 goes on the deudores line, the last one of the receipt, and 151 on a
             // line added after it. The order of the lines is part of the case. The added pair of
             // 5 has no party, so the row stays at 1.000.
             return t.Recibo().enRenglon("CodDetalleId", 147).renglon(t.caja, 5, 0, 151).renglon(t.ventas, 0, 5);
         }, {}, {}, {},
         {{P, 1000, 0, QDate(2024, 3, 30), "", 0, "COBRO", 0, QVariant(), QVariant(), 3}}},
        {"cuenta de la categoria: sus renglones son del comprobante",
         [](CtaCteCajas& t) {
             Opciones::Activar(QStringLiteral("InstCuentaCategoriaCliente"));
             // The category holds deudores as its account and ventas in CuentaContableAId. Nothing
             // in the loop takes PEREZ out of it afterwards, so the cases that follow run with the
             // category set and only the option switched off.
             const qint64 cat = crearCategoria(CategoriaPrueba("SOCIOS").cuenta(t.deudores)
                                                   .columna("CuentaContableAId", t.ventas));
             EjecutarDirecto(QStringLiteral("UPDATE Clientes SET CategoriaId = ? WHERE ClienteId = ?"), {cat, P(t)});
         },
         [](const CtaCteCajas& t) {
             // The credit of 400 on ventas names no party, but the account belongs to the
             // category, so it joins the 600 on deudores in a single row of 1.000.
             return t.Recibo(Importe(600)).renglon(t.caja, 400, 0)
                 .renglon(t.ventas, 0, 400);
         },
         {}, {}, {}, {{P, 1000, 0, QDate(2024, 3, 30)}}},
        {"seccion por imputacion: la del encabezado en todas las filas",
         [](CtaCteCajas&) { Opciones::Activar(QStringLiteral("InstSeccionPorImputacion")); },
         [](const CtaCteCajas& t) { return t.Recibo().columna("imputacionid", 4); }, {{300, abr10}}, {}, {},
         {{P, 300, 0, abr10, "", 0, "COBRO", 0, QVariant(), QVariant(), 4}, {P, 700, 0, QDate(2024, 3, 30), "", 0, "COBRO", 0, QVariant(), QVariant(), 4}}},
        {"cuenta corriente basica: el renglon de otra parte y el comprobante con la fecha dada y la nota corta",
         [](CtaCteCajas&) { Opciones::Activar(QStringLiteral("InstCtaCteBasica")); },
         [](const CtaCteCajas& t) {
             // With this option the line's text FLETE is left out of GOMEZ's detail, which is the
             // note alone with no dash. The given date reaches GOMEZ's row and the voucher's,
             // while the cheque's row keeps the voucher's date.
             return t.Recibo().renglon(t.caja, 10, 0).renglon(t.ventas, 0, 10, QVariant(), QStringLiteral("FLETE"), G(t));
         },
         {{300, abr10}}, {}, {},
         {{G, 10, 0, QDate(2024, 3, 30), " ", 0, "COBRO", 0, QVariant(), QVariant(), QVariant(), false, dada, QDate()},
          {P, 300, 0, abr10, "", 0, "COBRO"},
          {P, 700, 0, QDate(2024, 3, 30), "", 0, "COBRO", 0, QVariant(), QVariant(), QVariant(), false, dada, QDate()}},
         0, dada},
        {"importe del renglon sin parte: el primero, con el neto en 0, se suma al neto (y el recibo no lleva cheques)",
         [](CtaCteCajas&) { Opciones::Activar(QStringLiteral("InstImporteRenglonSinCliente")); },
         [](const CtaCteCajas& t) { return t.Recibo(); }, {{300, abr10}}, {}, {}, {}},
        {"importe del renglon sin parte: despues de un neto que no es 0 no cuenta",
         [](CtaCteCajas&) { Opciones::Activar(QStringLiteral("InstImporteRenglonSinCliente")); },
         [](const CtaCteCajas& t) {
             // The same receipt with its lines turned round. Here deudores comes first and sets
             // the net to 1.000, so the caja line no longer counts and the rows are 300 and 700.
             // In the case before, the caja line comes while the net is 0, is added to it, and the
             // deudores line then brings it back to 0, so no row is written.
             return ComprobanteCajaPrueba(2)
                 .cliente(P(t))
                 .cuenta(t.deudores)
                 .nota(QStringLiteral("COBRO"))
                 .columna(QStringLiteral("Fvto"), QDateTime(Vence(), QTime(0, 0)))
                 .renglon(t.deudores, 0, 1000, QVariant(), QStringLiteral("CUOTA"), P(t))
                 .renglon(t.caja, 1000, 0);
         },
         {{300, abr10}}, {}, {}, {{P, 300, 0, abr10}, {P, 700, 0, QDate(2024, 3, 30)}}},
        {"fechas dadas: la minuta con la fecha de la ventana; la carga con la fecha dada",
         [](CtaCteCajas&) {
             // The two options act on different columns. The first puts the given date in Fecha
             // for GOMEZ's row and the voucher's, but not for the cheque's. The second puts it in
             // FCarga for the cheque's row and the voucher's, but not for GOMEZ's.
             Opciones::Activar(QStringLiteral("InstFechaDadaEnCtaCte"));
             Opciones::Activar(QStringLiteral("InstFechaCargaDada"));
         },
         [](const CtaCteCajas& t) {
             return t.Recibo().columna("TipoComprobanteId", 3).renglon(t.caja, 10, 0)
                 .renglon(t.ventas, 0, 10, QVariant(), QString(), G(t));
         },
         {{300, abr10}}, {}, {},
         {{G, 10, 0, QDate(2024, 3, 30), " ", 0, "COBRO-", 0, QVariant(), QVariant(), QVariant(), false, dada, QDate()},
          {P, 300, 0, abr10, "", 0, "COBRO", 0, QVariant(), QVariant(), QVariant(), false, QDate(), dada},
          {P, 700, 0, QDate(2024, 3, 30), "", 0, "COBRO", 0, QVariant(), QVariant(), QVariant(), false, dada, dada}},
         0, dada},
    };
    for (const CasoCtaCte& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Options stay on from one case to the next unless cleared, and the rows expected hold
        // only for the options of their own case.
        Opciones::Limpiar();
        // It has to run before the voucher is built and saved, since that voucher may use the
        // application created here.
        if (caso.preparar) caso.preparar(*this);
        clsCajas cajas;
        // An ASSERT ends the whole test, so the remaining cases do not run. The EXPECT checks on
        // the columns let the loop go on.
        ASSERT_NE(grabarComprobanteCaja(caso.comprobante(*this), &cajas), 0);
        // The rows of earlier cases stay in the table, so the highest id before the call marks
        // where this case begins. COALESCE gives 0 while the table is empty.
        const qint64 antes = cuantos(QStringLiteral("SELECT COALESCE(MAX(CtaCteId), 0) FROM CtaCte"));
        // 1 January 1900 stands for an empty date. It has to be a variable because GrabarCtaCte
        // writes the date it used back into it.
        QDateTime fecha = caso.fechaDada.isValid() ? QDateTime(caso.fechaDada, QTime(0, 0)) : QDateTime(QDate(1900, 1, 1), QTime(0, 0));
        cajas.GrabarCtaCte(caso.recibidos.empty() ? Recordset() : chequesPrueba(caso.recibidos),
                           caso.propios.empty() ? Recordset() : chequesPrueba(caso.propios),
                           caso.cartera.empty() ? Recordset() : chequesPrueba(caso.cartera), Importe(350), fecha, caso.nroCtaCte);
        if (!caso.fechaDada.isValid()) {
            EXPECT_EQ(fecha.date(), Hoy());   // la fecha vacía pasa a ser la del comprobante
        }

        const qint64 nro = cajas.Campos("Nro").toLongLong();
        Recordset r = GetRs(QStringLiteral("SELECT * FROM CtaCte WHERE CtaCteId > ? ORDER BY CtaCteId"), {antes});
        // The count is checked before the loop, which moves through the recordset once per
        // expected row and would otherwise run past its end.
        ASSERT_EQ(r.RecordCount(), qint64(caso.filas.size()));
        for (const FilaEsperada& e : caso.filas) {
            SCOPED_TRACE(r.AbsolutePosition());
            EXPECT_EQ(r("ClienteId").toLongLong(), e.cliente(*this));
            EXPECT_EQ(r("Importe").toImporte(), e.importe);
            EXPECT_EQ(r("DH").toInt(), e.dh);
            // In this call, which takes no VAT data, the taxed amount equals the row's amount and
            // the rate is 0.
            EXPECT_EQ(r("Gravado").toImporte(), e.importe);
            EXPECT_EQ(r("Alicuota").toImporte(), Importe());
            EXPECT_EQ(r("Cotizacion").toImporte(), Importe(350));
            if (e.fvto.isValid()) {
                EXPECT_EQ(r("Fvto").toDate(), e.fvto);
            }
            // Compared exactly: the rows that come from single lines carry one blank, those of the
            // cheques and the voucher an empty string.
            EXPECT_EQ(r("Letra").toString(), e.letra);
            EXPECT_EQ(r("Cancelado").toInt(), e.cancelado);
            if (!e.detalle.isEmpty()) {
                // The number is only known once the voucher is saved, so the mark is replaced
                // here, on a copy, because replace changes the string it is called on.
                EXPECT_EQ(r("Detalle").toString(), QString(e.detalle).replace(QLatin1String("{nro}"), QString::number(nro)));
            }
            EXPECT_EQ(r("TipoComprobanteId").toInt(), e.tipo ? e.tipo : cajas.Campos("TipoComprobanteId").toInt());
            EXPECT_EQ(r("Prefijo").toLongLong(), cajas.Campos("Prefijo").toLongLong());
            EXPECT_EQ(r("Nro").toLongLong(), nro);
            EXPECT_EQ(r("NroAsiento").toLongLong(), cajas.Campos("AsientoId").toLongLong());
            EXPECT_EQ(r("Saldo").Value(), e.saldo.isNull() ? QVariant() : QVariant::fromValue(Importe::Desde(e.saldo)));
            // The value is turned into an int before comparing, so the numeric type the column
            // comes back with does not matter, while NULL is still told apart from 0.
            EXPECT_EQ(r("Garantia").Value().isNull() ? QVariant() : QVariant(r("Garantia").toInt()), e.garantia);
            EXPECT_EQ(r("Seccion").Value().isNull() ? QVariant() : QVariant(r("Seccion").toInt()), e.seccion);
            EXPECT_EQ(r("MovCajaId").IsNull(), !e.conMovCaja);
            EXPECT_EQ(r("Fecha").toDate(), e.fecha.isValid() ? e.fecha : Hoy());
            EXPECT_EQ(r("FCarga").toDate(), e.fcarga.isValid() ? e.fcarga : Hoy());
            r.MoveNext();
        }
    }
}

TEST_P(CtaCteCajas, UnaFallaDejaLaCuentaCorrienteComoEstabaYElComprobanteGrabado) {
    clsCajas cajas;
    ASSERT_NE(grabarComprobanteCaja(Recibo(), &cajas), 0);
    // Un recordset de cheques sin la columna IMPORTE: falla a mitad de camino y nada queda.
    Recordset malo = Recordset::Nuevo();
    InfoCampo c;
    c.Name = QStringLiteral("Fvto");
    c.Type = Ado::adDBTimeStamp;
    malo.AgregarCampo(c);
    // One cheque row is needed: with no rows there would be no cheque to process and no missing
    // column to come across.
    malo.AddNew();
    malo("Fvto") = QDateTime(Hoy(), QTime(0, 0));
    QDateTime fecha;
    // Any error will do here. What matters is the state left behind: no rows in CtaCte, the
    // voucher saved earlier still in MovCaja and no transaction open.
    EXPECT_NE(NumeroDeError([&] { cajas.GrabarCtaCte(malo, Recordset(), Recordset(), Importe(), fecha); }), 0);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM CtaCte")), 0);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCaja")), 1);
    EXPECT_FALSE(HayTransaccion());
    // Un objeto sin comprobante grabado no escribe nada.
    clsCajas vacio;
    // Agregar starts a new voucher that is never saved, so there is nothing for the rows to refer
    // to.
    vacio.Agregar();
    EXPECT_NE(NumeroDeError([&] { vacio.GrabarCtaCte(Recordset(), Recordset(), Recordset(), Importe(), fecha); }), 0);
}

TEST_P(CtaCteCajas, ConComprobanteDeIvaLasFilasLlevanSuIdentidad) {
    QDateTime fecha;
    auto filasNuevas = [](qint64 desde) {
        return GetRs(QStringLiteral("SELECT * FROM CtaCte WHERE CtaCteId > ? ORDER BY CtaCteId"), {desde});
    };
    // Call it just before each write and give its result to filasNuevas, which returns the rows
    // with a higher id. The three vouchers of this test share the table.
    auto ultima = [] { return cuantos(QStringLiteral("SELECT COALESCE(MAX(CtaCteId), 0) FROM CtaCte")); };

    // Una minuta con la factura A 0001-00000123 (tipo 502): las filas de las partes llevan su identidad.
    clsCajas minuta;
    // Debits and credits both add up to 1.260. GOMEZ's 50 sits on ventas and gives its own row,
    // and the 1.210 on deudores is the net of the voucher.
    ASSERT_NE(grabarComprobanteCaja(ComprobanteCajaPrueba(3)
                                        .cliente(perez)
                                        .cuenta(deudores)
                                        .nota(QStringLiteral("FACTURA"))
                                        .renglon(gastos, 1000, 0)
                                        .renglon(iva, 210, 0)
                                        .renglon(gastos, 50, 0)
                                        .renglon(ventas, 0, 50, QVariant(), QString(), gomez)
                                        .renglon(deudores, 0, 1210, QVariant(), QStringLiteral("PROVEEDOR"), perez),
                                    &minuta),
              0);
    minuta.SetFormaPago(4);   // la forma de pago de la minuta va en sus filas
    qint64 desde = ultima();
    // The letter is passed with blanks around it and is expected without them in the rows.
    minuta.GrabarCtaCteIVA(Importe(1000), Importe(21), 502, QStringLiteral(" A "), 1, 123, Importe(350), fecha);
    Recordset r = filasNuevas(desde);
    ASSERT_EQ(r.RecordCount(), 2);
    // The taxed amount of 1.000 given to the call goes only to the voucher's row. GOMEZ's row uses
    // its own amount, 50. The rate of 21 is the same in both.
    const struct {
        qint64 cliente;
        Importe importe, gravado;
        int dh;
        const char* detalle;
    } esperadas[] = {{gomez, 50, 50, 0, "FACTURA-"}, {perez, 1210, 1000, 0, "FACTURA"}};
    for (const auto& e : esperadas) {
        SCOPED_TRACE(e.detalle);
        EXPECT_EQ(r("ClienteId").toLongLong(), e.cliente);
        EXPECT_EQ(r("TipoComprobanteId").toInt(), 502);
        EXPECT_EQ(r("Letra").toString(), QStringLiteral("A"));
        EXPECT_EQ(r("Prefijo").toInt(), 1);
        EXPECT_EQ(r("Nro").toInt(), 123);
        EXPECT_EQ(r("Importe").toImporte(), e.importe);
        EXPECT_EQ(r("DH").toInt(), e.dh);
        EXPECT_EQ(r("Gravado").toImporte(), e.gravado);
        EXPECT_EQ(r("Alicuota").toImporte(), Importe(21));
        EXPECT_EQ(r("NroAsiento").toLongLong(), minuta.Campos("AsientoId").toLongLong());
        EXPECT_EQ(r("Detalle").toString(), QString::fromLatin1(e.detalle));
        EXPECT_EQ(r("Cancelado").toInt(), 0);
        EXPECT_EQ(r("FormaPagoId").toInt(), 4);
        r.MoveNext();
    }

    // Una orden de pago con su factura: la fila del comprobante con su propia identidad, sin letra ni
    // forma de pago.
    clsCajas orden;
    ASSERT_NE(grabarComprobanteCaja(ComprobanteCajaPrueba(1).cliente(perez).cuenta(deudores).renglon(deudores, 1210, 0, QVariant(), QString(), perez)
                                        .renglon(banco, 0, 1210),
                                    &orden),
              0);
    orden.SetFormaPago(4);
    desde = ultima();
    // The same invoice data as for the minute, but the row keeps the order's own type, prefix and
    // number. From the call it still takes the taxed amount, 1.000 and not the 1.210 of the order.
    orden.GrabarCtaCteIVA(Importe(1000), Importe(21), 502, QStringLiteral("A"), 1, 123, Importe(350), fecha);
    r = filasNuevas(desde);
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r("TipoComprobanteId").toInt(), 1);
    EXPECT_EQ(r("Letra").toString(), QString());
    EXPECT_EQ(r("Nro").toLongLong(), orden.Campos("Nro").toLongLong());
    EXPECT_EQ(r("Prefijo").toLongLong(), orden.Campos("Prefijo").toLongLong());
    EXPECT_EQ(r("DH").toInt(), 1);
    EXPECT_EQ(r("Gravado").toImporte(), Importe(1000));
    EXPECT_TRUE(r("FormaPagoId").IsNull());

    // En moneda extranjera: un renglón con código de detalle, Debe 1.000 y DebeEsp 12 da 83,33 a su fila y
    // a las siguientes; la del comprobante lleva la de quien llama. Ningún detalle pasa de 100 caracteres.
    const QString nota = QString(150, QLatin1Char('N'));
    // The order of the lines is what is tested. GOMEZ's 10 comes before the foreign currency line
    // and keeps 350, that line gives 1000 / 12 = 83.33, the 190 after it inherits that rate, and
    // the voucher's row returns to 350. The note of 150 characters would exceed the limit of 100
    // by itself.
    clsCajas dolares;
    ASSERT_NE(grabarComprobanteCaja(ComprobanteCajaPrueba(3)
                                        .cliente(perez)
                                        .cuenta(deudores)
                                        .nota(nota)
                                        .renglon(ventas, 0, 10, QVariant(), QStringLiteral("ANTES"), gomez)
                                        .renglon(gastos, 1000, 0, 150, QStringLiteral("EN DOLARES"), gomez)
                                        .enRenglon(QStringLiteral("DebeEsp"), 12)
                                        .renglon(ventas, 0, 190, QVariant(), QStringLiteral("DESPUES"), gomez)
                                        .renglon(deudores, 0, 800, QVariant(), QString(), perez),
                                    &dolares),
              0);
    desde = ultima();
    const Importe cotizacion(350);
    dolares.GrabarCtaCteIVA(Importe(800), Importe(21), 502, QStringLiteral("A"), 1, 124, cotizacion, fecha);
    // The rate worked out from a line stays inside the call: the caller's value is still 350.
    EXPECT_EQ(cotizacion, Importe(350));
    r = filasNuevas(desde);
    ASSERT_EQ(r.RecordCount(), 4);
    for (const char* esperada : {"350", "83.33", "83.33", "350"}) {
        EXPECT_EQ(r("Cotizacion").toImporte(), Importe::DesdeTexto(QLatin1String(esperada)));
        EXPECT_LE(r("Detalle").toString().size(), 100);
        r.MoveNext();
    }
}

// Las opciones de la cuenta corriente con comprobante de IVA: la cuenta corriente básica (nota corta,
// sin forma de pago, la fecha dada en el comprobante), el renglón sin parte que se suma al neto y la
// orden de pago cancelada.
TEST_P(CtaCteCajas, LasOpcionesDeLaCuentaCorrienteConComprobanteDeIva) {
    const QDate dada(2024, 3, 20);
    // GOMEZ's line has the text FLETE, so the detail shows whether an option joins it to the note
    // or leaves it out.
    auto minuta = [this] {
        return ComprobanteCajaPrueba(3)
            .cliente(perez)
            .cuenta(deudores)
            .nota(QStringLiteral("FACTURA"))
            .renglon(gastos, 1000, 0)
            .renglon(iva, 210, 0)
            .renglon(gastos, 50, 0)
            .renglon(ventas, 0, 50, QVariant(), QStringLiteral("FLETE"), gomez)
            .renglon(deudores, 0, 1210, QVariant(), QStringLiteral("PROVEEDOR"), perez);
    };
    auto orden = [this] {
        return ComprobanteCajaPrueba(1).cliente(perez).cuenta(deudores).nota(QStringLiteral("PAGO"))
            .renglon(deudores, 1210, 0, QVariant(), QString(), perez).renglon(banco, 0, 1210);
    };
    struct Caso {
        const char* nombre;
        const char* opcion;
        std::function<ComprobanteCajaPrueba()> comprobante;
        QStringList filas;   // parte|importe|DH|detalle|cancelado|forma de pago|fecha
    };
    const QString hoy = Hoy().toString(QStringLiteral("dd/MM/yyyy")), d = dada.toString(QStringLiteral("dd/MM/yyyy"));
    // These strings hide the functions P and G inside this test. They hold the ids as text, ready
    // to be joined into the expected rows.
    const QString G = QString::number(gomez), P = QString::number(perez);
    // With InstImporteRenglonSinCliente the first line, a debit of 1.000 with no party, enters the
    // net. The 210 and the 50 that follow find it no longer at 0 and are skipped, so the credit of
    // 1.210 leaves 1210 - 1000 = 210. With InstCtaCteBasica only the voucher's row takes the given
    // date, whereas in GrabarCtaCte GOMEZ's row takes it as well.
    const std::vector<Caso> casos = {
        {"minuta sin opciones", nullptr, minuta,
         {G + "|50.00|0|FACTURA-FLETE|0|4|" + hoy, P + "|1210.00|0|FACTURA|0|4|" + hoy}},
        {"cuenta corriente basica", "InstCtaCteBasica", minuta,
         {G + "|50.00|0|FACTURA|0||" + hoy, P + "|1210.00|0|FACTURA|0||" + d}},
        {"el primer renglon sin parte se suma al neto", "InstImporteRenglonSinCliente", minuta,
         {G + "|50.00|0|FACTURA-FLETE|0|4|" + hoy, P + "|210.00|0|FACTURA|0|4|" + hoy}},
        {"orden de pago sin opciones", nullptr, orden, {P + "|1210.00|1|PAGO|0||" + hoy}},
        {"orden de pago cancelada", "InstOrdenReciboCancelado", orden, {P + "|1210.00|1|PAGO|1||" + hoy}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Opciones::Limpiar();
        if (caso.opcion) Opciones::Activar(QLatin1String(caso.opcion));
        clsCajas cajas;
        ASSERT_NE(grabarComprobanteCaja(caso.comprobante(), &cajas), 0);
        // It is set for every case, orders included, so an empty field in the expected text means
        // the call left the payment method out.
        cajas.SetFormaPago(4);
        const qint64 antes = cuantos(QStringLiteral("SELECT COALESCE(MAX(CtaCteId), 0) FROM CtaCte"));
        QDateTime fecha(dada, QTime(0, 0));
        cajas.GrabarCtaCteIVA(Importe(1000), Importe(21), 502, QStringLiteral("A"), 1, 123, Importe(350), fecha);
        QStringList filas;
        // Each row becomes one line of text, so a failure shows whole rows side by side. The four
        // texts go in a single arg call, which replaces them all at once, so a percent sign inside
        // the detail would not be taken for a place mark.
        for (Recordset r = GetRs(QStringLiteral("SELECT * FROM CtaCte WHERE CtaCteId > ? ORDER BY CtaCteId"), {antes}); !r.Eof(); r.MoveNext())
            filas << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                         .arg(r("ClienteId").toLongLong())
                         .arg(r("Importe").toImporte().Texto(2))
                         .arg(r("DH").toInt())
                         .arg(r("Detalle").toString(), QString::number(r("Cancelado").toInt()),
                              r("FormaPagoId").IsNull() ? QString() : QString::number(r("FormaPagoId").toInt()),
                              r("Fecha").toDate().toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_EQ(filas, caso.filas);
    }
    // The loop clears the options only at the start of each case, so those of the last one would
    // still be on here.
    Opciones::Limpiar();
}

TEST_P(CtaCteCajas, ElDocumentoAdjuntoSeCopiaAntesDeLasFilas) {
    Opciones::Activar(QStringLiteral("InstDocumentoAdjunto"));
    const QString documentos = carpeta() + QStringLiteral("/documentos");
    EjecutarDirecto(QStringLiteral("UPDATE Parametros SET RutaArchivos = ?"), {documentos});
    // The folder was changed by an UPDATE straight on the table, so the system's recordset is
    // opened again after it and before the voucher is used.
    Sistema().AbrirRs();
    const QString origen = carpeta() + QStringLiteral("/escaneos");
    QDir().mkpath(origen);
    QFile f(origen + QStringLiteral("/factura 12.pdf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4 factura");
    // Closing writes the content out to disk before the call has to copy the file.
    f.close();

    QDateTime fecha;
    clsCajas cajas;
    ASSERT_NE(grabarComprobanteCaja(Recibo(), &cajas), 0);
    // Sin el archivo: nada se escribe.
    cajas.strRutaDoc = origen;
    cajas.strDocumento = QStringLiteral("no existe.pdf");
    // The document is dealt with before the rows, so a missing file stops the call with a business
    // error while CtaCte is still empty.
    EXPECT_EQ(NumeroDeError([&] { cajas.GrabarCtaCteIVA(Importe(1000), Importe(21), 1, "A", 1, 5, Importe(), fecha); }), Err::Negocio);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM CtaCte")), 0);

    cajas.strDocumento = QStringLiteral("factura 12.pdf");
    cajas.GrabarCtaCteIVA(Importe(1000), Importe(21), 1, "A", 1, 5, Importe(), fecha);
    // The copy is named after the voucher's AsientoId and keeps the extension: factura 12.pdf with
    // entry 7 would become 7.pdf in the documents folder.
    const QString copia = documentos + QStringLiteral("/") + QString::number(cajas.Campos("AsientoId").toLongLong()) + QStringLiteral(".pdf");
    // The call replaces the file name in strDocumento with the full path of the copy, so the field
    // has to be set again before another document is attached.
    EXPECT_EQ(cajas.strDocumento, copia);
    QFile c(copia);
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    EXPECT_EQ(c.readAll(), QByteArray("%PDF-1.4 factura"));
    // The query has no filter because the receipt gives a single row: PEREZ is its only party, on
    // the voucher's account, and the failed attempt wrote nothing.
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT Documento FROM CtaCte")).toString(), copia);
}

} // namespace

// TEST_P only defines the tests. They run once the suite is instantiated with its parameters,
// which is done here for all the tests of the class.
ERP_INSTANCIAR_MOTORES(CtaCteCajas);

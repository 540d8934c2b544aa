// Retenciones de un pago a un proveedor: ganancias por régimen, inscripción y escala con los
// totales del mes; ingresos brutos por condición, convenio y fecha; IVA al 8 y al 10,5 %.
#include "ConstructoresRetenciones.h"
#include "EntornoPrueba.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "vat/clsRetenciones.h"

using basConexiones::EjecutarDirecto;
using basConexiones::GetRs;

namespace {

QString TextoMonto(const QVariant& v) { return v.isNull() ? QStringLiteral("-") : Importe::Desde(v).Texto(2); }

} // namespace

// The helpers turn a whole payment into text rows, so a test compares a calculation with one list.
// Each helper opens its set, calculates, walks the rows with Move and reads them through the
// class's own accessors.
class RetencionesPago : public PruebaRetenciones {
protected:
    // Regímenes de la institución: el 78 por omisión, uno con escala, uno sin acumular y el 1028.
    static void Regimenes() {
        // Worked base for most cases: a registered payee with 30000 has 20000 over the base, and 2
        // % gives 400. With 14000 the result is 80, under the minimum of 90, so nothing is
        // withheld.
        crearRegimen({.id = 78, .codigo = 78, .base = "10000", .pjeInscripto = "2", .pjeNoInscripto = "10",
                      .minimoInscripto = "90", .minimoNoInscripto = "50"});
        // For a registered payee the cases expect this regime to use the scale, not 999 as a
        // percentage. The rate that comes out in pjeregimen is the one of the matching scale row.
        crearRegimen({.id = 94, .codigo = 94, .base = "10000", .pjeInscripto = "999", .pjeNoInscripto = "28",
                      .minimoInscripto = "90", .minimoNoInscripto = "50"});
        // The id and the code differ here and in 1028. Callers pass the id, while the calculated
        // row carries the code: the case that asks for 1028 expects CodRegimen 28.
        crearRegimen({.id = 50, .codigo = 99, .base = "0", .pjeInscripto = "3"});
        crearRegimen({.id = 1028, .codigo = 28, .base = "0", .pjeInscripto = "2"});
        // Each row is from, to, fixed amount and percentage over the lower limit. An excess of
        // 15000 falls in the second: 250 plus 9 % of the 10000 above 5000 makes 1150. An excess of
        // 70000 is beyond the last row and gives 0.
        crearEscala({{"0", "4999.99", "0", "5"}, {"5000", "19999.99", "250", "9"}, {"20000", "59999.99", "1600", "12"}});
    }

    struct ResultadoGanancias {
        // Holds the rows of this payment only. Rows saved earlier in the month still count in
        // MontoAcumulado but are not listed.
        QStringList filas;   // "CodRegimen|BaseRegimen|MontoGravado|MontoAcumulado|pjeregimen|Diferencia|MontoRetencion|MontoRetAcum|MontoRetPracticada"
        QString total;
        bool noBase = false;
    };

    // Un pago de la parte en marzo: calcula la retención de ganancias y, si se pide, la graba
    // ligada a una aplicación nueva (como la pantalla de aplicación de pagos).
    ResultadoGanancias PagarGanancias(qint64 parte, int regimen, bool inscripto, const QStringList& gravados,
                                      int periodos = 1, bool noBase = false, bool grabar = true) {
        // The payment date has to be set before the set is opened, because opening loads the rows
        // of that month for the payee, and the calculation starts from their totals.
        clsRetenciones r;
        r.fpago = QDate(2025, 3, 20);
        r.getRetencionGanancias(parte);
        std::vector<ItemPrueba> items;
        for (const QString& g : gravados)
            items.push_back({QStringLiteral("A 1-%1").arg(items.size() + 1), QDate(2025, 3, 1), QString(), g, g});
        // The same text goes in as credit and as taxable amount, so in these payments the two
        // never differ. Tests that need them apart build their own items.
        Recordset rs = itemsAplicacion(items);
        Importe total;
        ResultadoGanancias res;
        res.noBase = noBase;
        // noBase works in both directions: it enters as the caller's request to ignore the minimum
        // and may come back changed. It travels in the result so that the test can check the value
        // that came out.
        r.CalcularGanancias(rs, regimen, inscripto, parte, total, periodos, res.noBase);
        res.total = total.Texto(2);
        // Las filas nuevas (la fila del mes ya grabada tiene su clave).
        for (r.Move(1, 0); !r.CamposGanancias(QStringLiteral("ClienteId")).isNull(); r.Move(1, 1)) {
            // A row already saved has its key and a new one has Null there. Without this skip, the
            // second payment of a month would also list the first payment's row and the comparison
            // would fail.
            if (!r.CamposGanancias(QStringLiteral("RgCtaCteId")).isNull()) continue;
            QStringList f{r.CamposGanancias(QStringLiteral("CodRegimen")).toString()};
            for (const char* c : {"BaseRegimen", "MontoGravado", "MontoAcumulado", "pjeregimen", "Diferencia",
                                  "MontoRetencion", "MontoRetAcum", "MontoRetPracticada"})
                f << TextoMonto(r.CamposGanancias(QString::fromLatin1(c)));
            res.filas << f.join('|');
        }
        if (grabar) {
            // The loop above ends beyond the last row, where reads give Null and writes do
            // nothing. This returns to the last row, the one that is linked to the application
            // when saving.
            r.Move(1, 2);
            // Saving with a real application is what makes the next payment of the month
            // accumulate: a row without one does not contribute to the month's totals.
            r.GrabarGanancias(crearAplicacionPago(parte, r.fpago));
        }
        return res;
    }

    struct ResultadoIB {
        QStringList filas;   // "NroComprobante|MontoGravado|MontoAcumulado|MontoRetencion|MontoRetAcum|MontoRetPracticada"
        // Read from the last row after the walk. It carries the running total of the payment, so
        // with rows of 40 and 100 it is 140, and it is Null when the calculation produced no row.
        QVariant ultimaPracticada;
    };

    // The object belongs to the caller, who must set fpago first and may go on reading it
    // afterwards, since it is left on its last row. Nothing is saved here, so payee 700 can repeat
    // in every case without accumulating.
    ResultadoIB PagarIngBrutos(clsRetenciones& r, const std::vector<ItemPrueba>& items, int condicion, bool convenio,
                               const QString& base = QString(), int periodos = 1, bool noBase = false) {
        r.getRetencionIngBrutos();
        Recordset rs = itemsAplicacion(items);
        // A base given by the caller replaces the invoice amount: with 10000 against an invoice of
        // 2000, the taxable amount is 80 % of 10000, that is 8000, and the withholding 200.
        r.CalcularIngBrutos(rs, condicion, convenio, 700, Importe::DesdeTexto(base), periodos, noBase);
        ResultadoIB res;
        for (r.Move(2, 0); !r.CamposIngBrutos(QStringLiteral("ClienteId")).isNull(); r.Move(2, 1)) {
            QStringList f{r.CamposIngBrutos(QStringLiteral("NroComprobante")).toString()};
            for (const char* c : {"MontoGravado", "MontoAcumulado", "MontoRetencion", "MontoRetAcum", "MontoRetPracticada"})
                f << TextoMonto(r.CamposIngBrutos(QString::fromLatin1(c)));
            res.filas << f.join('|');
        }
        r.Move(2, 2);
        // The column name is in lower case on purpose or not, but the lookup must ignore case: the
        // tests expect the same value that MontoRetPracticada gives in the loop.
        res.ultimaPracticada = r.CamposIngBrutos(QStringLiteral("montoretpracticada"));
        return res;
    }
};

// Each case saves its earlier payments, calculates one more and compares rows, total and returned
// noBase. First case: 30000 withheld 400; with 20000 more the month reaches 50000, less 10000
// leaves 40000, 2 % is 800, and minus the 400 already withheld the payment owes 400.
TEST_P(RetencionesPago, GananciasPorRegimenInscripcionYMes) {
    Regimenes();
    struct Caso {
        const char* que;
        int regimen;
        bool inscripto;
        std::vector<QStringList> anteriores;   // pagos ya grabados en el mes
        QStringList gravados;
        QStringList filas;
        const char* total;
        bool noBase = false;   // lo que devuelve
        // The regime's base is multiplied by the periods: with two, 30000 less 20000 leaves 10000
        // and 2 % gives 200 instead of 400.
        int periodos = 1;
        bool sinMinimo = false;   // lo que se pasa
    };
    // For a payee who is not registered the base is shown in the row but not deducted: 3000 at 10
    // % gives 300, and 400 gives 40, under that payee's own minimum of 50, so 0. These cases
    // expect noBase to come back true although false was passed.
    const Caso casos[] = {
        {"segundo pago del mes de un inscripto: retiene solo la diferencia", 78, true, {{"30000"}}, {"20000"},
         {"78|10000.00|20000.00|50000.00|2.00|40000.00|800.00|800.00|400.00"}, "400.00"},
        {"retención por debajo del mínimo: no retiene ni acumula lo retenido", 78, true, {}, {"14000"},
         {"78|10000.00|14000.00|14000.00|2.00|4000.00|80.00|0.00|0.00"}, "0.00"},
        {"el pago siguiente al de debajo del mínimo retiene sobre todo el mes", 78, true, {{"14000"}}, {"1000"},
         {"78|10000.00|1000.00|15000.00|2.00|5000.00|100.00|100.00|100.00"}, "100.00"},
        {"régimen 1028: gravado del 6 %", 1028, true, {}, {"1000"},
         {"28|0.00|60.00|60.00|2.00|60.00|1.20|1.20|1.20"}, "1.20"},
        {"régimen inexistente (0): calcula con el 78", 0, true, {}, {"30000"},
         {"78|10000.00|30000.00|30000.00|2.00|20000.00|400.00|400.00|400.00"}, "400.00"},
        {"escala: excedente en el segundo tramo", 94, true, {}, {"25000"},
         {"94|10000.00|25000.00|25000.00|9.00|15000.00|1150.00|1150.00|1150.00"}, "1150.00"},
        {"escala: excedente fuera de todo tramo", 94, true, {}, {"80000"},
         {"94|10000.00|80000.00|80000.00|0.00|70000.00|0.00|0.00|0.00"}, "0.00"},
        {"dos comprobantes de un pago: el segundo retiene sobre los dos menos el primero", 78, true, {}, {"15000", "10000"},
         {"78|10000.00|15000.00|15000.00|2.00|5000.00|100.00|100.00|100.00",
          "78|10000.00|10000.00|25000.00|2.00|15000.00|300.00|300.00|200.00"}, "300.00"},
        {"dos períodos: el mínimo se descuenta dos veces", 78, true, {}, {"30000"},
         {"78|20000.00|30000.00|30000.00|2.00|10000.00|200.00|200.00|200.00"}, "200.00", false, 2},
        {"inscripto sin mínimo", 78, true, {}, {"5000"},
         {"78|10000.00|5000.00|5000.00|2.00|5000.00|100.00|100.00|100.00"}, "100.00", true, 1, true},
        {"no inscripto: primer pago de dos comprobantes, sin mínimo", 78, false, {}, {"3000", "2000"},
         {"78|10000.00|3000.00|3000.00|10.00|3000.00|300.00|300.00|300.00",
          "78|10000.00|2000.00|5000.00|10.00|5000.00|500.00|500.00|500.00"}, "500.00", true},
        {"no inscripto: el segundo pago del mes retiene solo sobre lo nuevo", 78, false, {{"3000", "2000"}}, {"1000"},
         {"78|10000.00|1000.00|6000.00|10.00|6000.00|600.00|600.00|100.00"}, "100.00", true},
        {"no inscripto: retención por debajo de su mínimo", 78, false, {}, {"400"},
         {"78|10000.00|400.00|400.00|10.00|400.00|40.00|0.00|0.00"}, "0.00", true},
    };
    qint64 parte = 1000;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // Every case gets a payee of its own. The totals are kept by payee and month, so sharing
        // one would carry the rows saved by a case into the next.
        ++parte;
        // Each list is one payment that may hold several invoices, not one payment per amount.
        // They are saved in order, with one period and the minimum applied, before the payment
        // under test.
        for (const QStringList& anterior : c.anteriores) PagarGanancias(parte, c.regimen, c.inscripto, anterior);
        const ResultadoGanancias r = PagarGanancias(parte, c.regimen, c.inscripto, c.gravados, c.periodos, c.sinMinimo);
        EXPECT_EQ(r.filas, c.filas);
        EXPECT_EQ(r.total, QString::fromLatin1(c.total));
        EXPECT_EQ(r.noBase, c.noBase);
    }
}

// The 10000 is saved in the same month, so a regime that accumulated would reach 12000 and
// withhold 360 at 3 %. The test expects 2000 and 60.
TEST_P(RetencionesPago, UnRegimenQueNoAcumulaTomaSoloElGravadoDelComprobante) {
    Regimenes();
    PagarGanancias(1, 50, true, {"10000"});
    clsRetenciones r;
    r.fpago = QDate(2025, 3, 25);
    r.getRetencionGanancias(1);
    Recordset rs = itemsAplicacion({{QStringLiteral("A 1-9"), QDate(2025, 3, 2), QString(), "2000", "2000"}});
    Importe total;
    bool noBase = false;
    r.CalcularGanancias(rs, 50, true, 1, total, 1, noBase);
    // There is no Move before reading, so this also depends on the calculation leaving the set on
    // its new row. The row saved earlier holds 10000 here.
    EXPECT_EQ(TextoMonto(r.CamposGanancias(QStringLiteral("MontoAcumulado"))), QStringLiteral("2000.00"));
    EXPECT_EQ(TextoMonto(r.CamposGanancias(QStringLiteral("MontoRetencion"))), QStringLiteral("60.00"));
}

TEST_P(RetencionesPago, LasFilasDeGananciasLlevanParteFechasYComprobante) {
    Regimenes();
    clsRetenciones r;
    r.fpago = QDate(2025, 3, 20);
    r.getRetencionGanancias(7);
    // The number has blanks around it to check the trimming. The amounts after the date are debit,
    // credit and taxable: the taxable 30000 drives the withholding, while the net comes from the
    // debit.
    Recordset rs = itemsAplicacion({{QStringLiteral("  A 1-55  "), QDate(2025, 3, 2), "150", "", "30000"}});
    Importe total;
    bool noBase = false;
    r.CalcularGanancias(rs, 78, true, 7, total, 1, noBase);
    EXPECT_EQ(r.CamposGanancias(QStringLiteral("ClienteId")).toLongLong(), 7);
    EXPECT_EQ(r.CamposGanancias(QStringLiteral("prefijo1")).toString(), QStringLiteral("000000"));
    EXPECT_EQ(r.CamposGanancias(QStringLiteral("prefijo2")).toInt(), 2025);
    EXPECT_EQ(r.CamposGanancias(QStringLiteral("NroRetencion")).toInt(), 0);
    EXPECT_EQ(r.CamposGanancias(QStringLiteral("fpago")).toDate(), QDate(2025, 3, 20));
    // The payment is from the 20th and the invoice from the 2nd, so the 1st can come from neither:
    // it is the first day of the payment's month.
    EXPECT_EQ(r.CamposGanancias(QStringLiteral("ddjj")).toDate(), QDate(2025, 3, 1));
    EXPECT_EQ(r.CamposGanancias(QStringLiteral("NroComprobante")).toString(), QStringLiteral("A 1-55"));
    // Un comprobante de débito: el neto es menos el débito.
    EXPECT_EQ(TextoMonto(r.CamposGanancias(QStringLiteral("MontoNeto"))), QStringLiteral("-150.00"));
}

TEST_P(RetencionesPago, UnRegimenOUnaCondicionInutilizableEsUnMensajeYNoTocaLoCalculado) {
    Regimenes();
    // Regime 60 and condition 4 below exist but cannot be used for calculating, whereas condition
    // 9 is never created. Both situations must give the same kind of message.
    crearRegimen({.id = 60, .codigo = 60, .base = "1000", .pjeInscripto = ""});
    crearCondicionIB(4, "1000", "");
    clsRetenciones r;
    r.fpago = QDate(2025, 3, 20);
    r.getRetencionGanancias(3);
    r.getRetencionIngBrutos();
    Recordset rs = itemsAplicacion({{QStringLiteral("A 1-1"), QDate(2025, 3, 2), QString(), "30000", "30000"}});
    Importe total;
    bool noBase = false;
    // A valid calculation goes first to leave a row of 400 in the object. The failing calls that
    // follow must raise their error without having touched it.
    r.CalcularGanancias(rs, 78, true, 3, total, 1, noBase);
    QString texto;
    EXPECT_EQ(NumeroDeError([&] { r.CalcularGanancias(rs, 60, true, 3, total, 1, noBase); }, nullptr, &texto), Err::Negocio);
    EXPECT_EQ(texto, QStringLiteral("El régimen de Ganancias 60 no existe o tiene datos inválidos"));
    // Un código que no entra en un entero (SQLite lo guarda en su columna INTEGER) no se corta a otro.
    if (!esPostgres()) {
        crearRegimen({.id = 61, .codigo = 61, .base = "1000", .pjeInscripto = "2"});
        // 3000000000 exceeds 2147483647, the top of a 32-bit integer, and cutting it would give
        // -1294967296. PostgreSQL rejects such a value in an INTEGER column, so the case can only
        // be set up on SQLite.
        EjecutarDirecto(QStringLiteral("UPDATE RGRegimen SET CODIGO = 3000000000 WHERE RGRegimenId = 61"));
        EXPECT_EQ(NumeroDeError([&] { r.CalcularGanancias(rs, 61, true, 3, total, 1, noBase); }, nullptr, &texto), Err::Negocio);
        EXPECT_EQ(texto, QStringLiteral("El régimen de Ganancias 61 no existe o tiene datos inválidos"));
    }
    // Lo calculado antes sigue en el objeto.
    r.Move(1, 2);
    EXPECT_EQ(TextoMonto(r.CamposGanancias(QStringLiteral("MontoRetencion"))), QStringLiteral("400.00"));

    EXPECT_EQ(NumeroDeError([&] { r.CalcularIngBrutos(rs, 9, false, 3, Importe(), 1, false); }, nullptr, &texto), Err::Negocio);
    EXPECT_EQ(texto, QStringLiteral("La condición de Ingresos Brutos 9 no existe o tiene datos inválidos"));
    EXPECT_EQ(NumeroDeError([&] { r.CalcularIngBrutos(rs, 4, false, 3, Importe(), 1, false); }, nullptr, &texto), Err::Negocio);
    EXPECT_EQ(texto, QStringLiteral("La condición de Ingresos Brutos 4 no existe o tiene datos inválidos"));

    // Sin el régimen por omisión, un régimen inexistente no tiene con qué calcular.
    EjecutarDirecto(QStringLiteral("DELETE FROM RGRegimen WHERE RGRegimenId = 78"));
    // Regime 0 falls back to 78, so the message names 78, the one that was finally looked for, and
    // not the 0 that was asked for.
    EXPECT_EQ(NumeroDeError([&] { r.CalcularGanancias(rs, 0, true, 3, total, 1, noBase); }, nullptr, &texto), Err::Negocio);
    EXPECT_EQ(texto, QStringLiteral("El régimen de Ganancias 78 no existe o tiene datos inválidos"));
    // Calculating alone writes nothing to the table; only the Grabar methods do.
    EXPECT_EQ(GetRs(QStringLiteral("SELECT COUNT(*) FROM RGCtaCte")).Valor(0).toInt(), 0);
}

TEST_P(RetencionesPago, GananciasSinComprobantesAplicadosEsUnError) {
    Regimenes();
    clsRetenciones r;
    r.fpago = QDate(2025, 3, 20);
    Recordset vacio = itemsAplicacion({});
    Importe total;
    bool noBase = false;
    // El conjunto de ganancias sin abrir, y después sin comprobantes.
    EXPECT_EQ(NumeroDeError([&] { r.CalcularGanancias(vacio, 78, true, 1, total, 1, noBase); }), Err::ObjetoNoEstablecido);
    r.getRetencionGanancias(1);
    EXPECT_EQ(NumeroDeError([&] { r.CalcularGanancias(vacio, 78, true, 1, total, 1, noBase); }), 3021);
}

TEST_P(RetencionesPago, IngresosBrutosPorCondicionConvenioYMinimo) {
    // Conditions 3 and 5 have the same base and percentage, so the different result of 5 comes
    // from its number alone: it taxes 3000 less 1000, while 3 taxes 80 % of the amount.
    crearCondicionIB(3, "1000", "2.5");
    crearCondicionIB(4, "500", "2.5");
    crearCondicionIB(5, "1000", "2.5");
    const QDate dia(2025, 3, 10);
    // Llegan desordenados: el cálculo los ordena por fecha e importe.
    const std::vector<ItemPrueba> tres = {{QStringLiteral("B"), dia, QString(), "5000", QString()},
                                          {QStringLiteral("A"), dia, QString(), "100", QString()},
                                          {QStringLiteral("C"), dia, QString(), "2000", QString()}};
    struct Caso {
        const char* que;
        std::vector<ItemPrueba> items;
        int condicion;
        bool convenio;
        QStringList filas;
        const char* base = "";
        bool noBase = false;
        bool acumulaMismoDia = false;
    };
    // Without agreement, 2000 is taxed on 80 %, 1600, and 2.5 % gives 40; with agreement on 40 %,
    // giving 20. The 100 invoice is under the base of 1000 and yields no row. Adding up the same
    // day, 300 and 400 pass the base of 500 together: 80 % of 700 is 560 and the withholding 14.
    const Caso casos[] = {
        {"sin convenio", tres, 3, false, {"C|1600.00|1600.00|40.00|40.00|40.00", "B|4000.00|5600.00|100.00|140.00|140.00"}},
        {"con convenio", tres, 3, true, {"C|800.00|800.00|20.00|20.00|20.00", "B|2000.00|2800.00|50.00|70.00|70.00"}},
        {"la condición 5 descuenta su base", {{QStringLiteral("X"), dia, QString(), "3000", QString()}}, 5, false,
         {"X|2000.00|2000.00|50.00|50.00|50.00"}},
        {"sin mínimo: una fila por comprobante, sin retención debajo de la base", tres, 3, false,
         {"A|80.00|80.00|-|0.00|0.00", "C|1600.00|1600.00|40.00|40.00|40.00", "B|4000.00|5680.00|100.00|140.00|140.00"},
         "", true},
        {"ningún comprobante llega al mínimo",
         {{QStringLiteral("A"), dia, QString(), "100", QString()}, {QStringLiteral("B"), dia, QString(), "200", QString()}}, 3,
         false, {}},
        {"base de un pago a cuenta", {{QStringLiteral("X"), dia, QString(), "2000", QString()}}, 3, false,
         {"X|8000.00|8000.00|200.00|200.00|200.00"}, "10000"},
        {"mismo día: se suman hasta llegar al mínimo",
         {{QStringLiteral("A"), dia, QString(), "300", QString()}, {QStringLiteral("B"), dia, QString(), "400", QString()}}, 4,
         false, {"B|560.00|560.00|14.00|14.00|14.00"}, "", false, true},
        {"mismo día con convenio: la mitad de lo pagado",
         {{QStringLiteral("A"), dia, QString(), "300", QString()}, {QStringLiteral("B"), dia, QString(), "400", QString()}}, 4,
         true, {"B|350.00|350.00|8.75|8.75|8.75"}, "", false, true},
        {"en dos días no se suman",
         {{QStringLiteral("A"), dia, QString(), "300", QString()}, {QStringLiteral("B"), dia.addDays(1), QString(), "400", QString()}},
         4, false, {}, "", false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // The option is set in both directions in every pass, because it outlives the case that
        // turned it on and would otherwise alter the following ones.
        if (c.acumulaMismoDia) Opciones::Activar(QStringLiteral("OpcionRetIBAcumulaMismoDia"));
        else Opciones::Apagar(QStringLiteral("OpcionRetIBAcumulaMismoDia"));
        clsRetenciones r;
        r.fpago = QDate(2025, 3, 20);
        const ResultadoIB res = PagarIngBrutos(r, c.items, c.condicion, c.convenio, QString::fromLatin1(c.base), 1, c.noBase);
        EXPECT_EQ(res.filas, c.filas);
        // Lo que lee la pantalla: lo retenido en el pago en la última fila; sin filas, Null.
        EXPECT_EQ(TextoMonto(res.ultimaPracticada), c.filas.isEmpty() ? QStringLiteral("-") : c.filas.last().section('|', 5));
    }
}

// Payments up to the 15th are due on the 25th of the same month, and later ones on the 10th of the
// next. The December case crosses the year: due in 2026, yet its prefijo3 stays "25", from the
// payment date. The 2009 case checks that the two digits keep their zero.
TEST_P(RetencionesPago, IngresosBrutosVencimientoYSerieDelCertificado) {
    crearCondicionIB(3, "1000", "2.5");
    struct Caso { QDate pago; bool prefijo02; QDate ddjj; const char* prefijo2; const char* prefijo3; };
    const Caso casos[] = {
        {QDate(2025, 3, 15), false, QDate(2025, 3, 25), "01", "25"},
        {QDate(2025, 3, 16), false, QDate(2025, 4, 10), "01", "25"},
        {QDate(2025, 12, 16), true, QDate(2026, 1, 10), "02", "25"},
        {QDate(2009, 12, 1), true, QDate(2009, 12, 25), "02", "09"},
    };
    // The blanks around the number are deliberate: prefijo1 must come out trimmed.
    Sistema().NroAgenteIBrutos = QStringLiteral(" 901234 ");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pago.toString(Qt::ISODate).toStdString());
        if (c.prefijo02) Opciones::Activar(QStringLiteral("OpcionRetIBPrefijo02"));
        else Opciones::Apagar(QStringLiteral("OpcionRetIBPrefijo02"));
        clsRetenciones r;
        r.fpago = c.pago;
        PagarIngBrutos(r, {{QStringLiteral("A 1-1"), c.pago, QString(), "2000", QString()}}, 3, false);
        EXPECT_EQ(r.CamposIngBrutos(QStringLiteral("ddjj")).toDate(), c.ddjj);
        EXPECT_EQ(r.CamposIngBrutos(QStringLiteral("fpago")).toDate(), c.pago);
        EXPECT_EQ(r.CamposIngBrutos(QStringLiteral("prefijo1")).toString(), QStringLiteral("901234"));
        EXPECT_EQ(r.CamposIngBrutos(QStringLiteral("prefijo2")).toString(), QString::fromLatin1(c.prefijo2));
        EXPECT_EQ(r.CamposIngBrutos(QStringLiteral("prefijo3")).toString(), QString::fromLatin1(c.prefijo3));
        // The certificate number is still 0 after calculating; it is assigned when the row is
        // saved.
        EXPECT_EQ(r.CamposIngBrutos(QStringLiteral("NroRetencion")).toInt(), 0);
        EXPECT_EQ(r.CamposIngBrutos(QStringLiteral("CodRegimen")).toInt(), 3);
        EXPECT_EQ(TextoMonto(r.CamposIngBrutos(QStringLiteral("BaseRegimen"))), QStringLiteral("1000.00"));
        EXPECT_EQ(Importe::Desde(r.CamposIngBrutos(QStringLiteral("pjeregimen"))).Texto(4), QStringLiteral("2.5000"));
    }
}

// 1.00 at 10.5 % is 0.105 and must give 0.10, where rounding halves up would give 0.11. 3.00 gives
// 0.315 and goes up to 0.32, which rules out dropping the half. The other small amounts are not
// ties and round to the nearest cent.
TEST_P(RetencionesPago, IvaAlOchoYAlDiezYMedioConLasMitadesAlPar) {
    struct Caso { int inscripto; const char* gravado; const char* riva; const char* pje; };
    const Caso casos[] = {
        {1, "1000", "80.00", "8.0000"}, {0, "1000", "105.00", "10.5000"}, {0, "0.05", "0.01", "10.5000"},
        {0, "1.00", "0.10", "10.5000"},   // 0.105: la mitad va al centavo par
        {0, "3.00", "0.32", "10.5000"},   // 0.315
        {0, "0.15", "0.02", "10.5000"},   // 0.01575
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.gravado);
        clsRetenciones r;
        r.fpago = QDate(2025, 3, 20);
        r.getRetencionIVA();
        // The credit of 500 stays fixed while the taxable amount varies, so a tax taken from the
        // wrong column would show at once.
        Recordset rs = itemsAplicacion({{QStringLiteral("0001-00001234"), QDate(2025, 3, 1), QString(), "500", c.gravado}});
        r.CalcularIVA(rs, c.inscripto, 8, Importe());
        EXPECT_EQ(TextoMonto(r.CamposIVA(QStringLiteral("RIVA"))), QString::fromLatin1(c.riva));
        EXPECT_EQ(Importe::Desde(r.CamposIVA(QStringLiteral("RIVAPje"))).Texto(4), QString::fromLatin1(c.pje));
        EXPECT_EQ(r.TotalRIVA().Texto(2), QString::fromLatin1(c.riva));
    }
}

TEST_P(RetencionesPago, IvaSumaLasFilasDeCadaLlamadaYLasConservaHastaReabrir) {
    clsRetenciones r;
    r.fpago = QDate(2025, 3, 20);
    r.getRetencionIVA();
    Recordset dos = itemsAplicacion({{QStringLiteral("0001-00001234"), QDate(2025, 3, 1), QString(), "1210", "1000"},
                                     {QStringLiteral("A 1-1234"), QDate(2025, 3, 2), "300", "0", "1000"}});
    Recordset devuelto = r.CalcularIVA(dos, 0, 8, Importe());
    // Both invoices add 105, the debit one too: its sign reaches Total, which is -300, but not the
    // tax, which comes from the taxable 1000.
    EXPECT_EQ(r.TotalRIVA().Texto(2), QStringLiteral("210.00"));
    // Devuelve el conjunto en su primera fila.
    ASSERT_FALSE(devuelto.IsNothing());
    // Nro takes the digits at the start of the number up to the first character that is not one:
    // "0001-00001234" gives 1, not 1234.
    EXPECT_EQ(devuelto.Valor(QStringLiteral("Nro")).toInt(), 1);
    EXPECT_EQ(r.CamposIVA(QStringLiteral("ClienteId")).toInt(), 8);
    EXPECT_EQ(r.CamposIVA(QStringLiteral("Prefijo")).toInt(), 0);
    EXPECT_EQ(r.CamposIVA(QStringLiteral("Fecha")).toDate(), QDate(2025, 3, 20));
    EXPECT_EQ(r.CamposIVA(QStringLiteral("DDJJ")).toDate(), QDate(2025, 3, 1));
    EXPECT_EQ(TextoMonto(r.CamposIVA(QStringLiteral("Total"))), QStringLiteral("1210.00"));
    r.Move(3, 1);
    EXPECT_EQ(r.CamposIVA(QStringLiteral("Nro")).toInt(), 0);   // empieza con una letra
    EXPECT_EQ(TextoMonto(r.CamposIVA(QStringLiteral("Total"))), QStringLiteral("-300.00"));

    Recordset uno = itemsAplicacion({{QStringLiteral("77"), QDate(2025, 3, 3), QString(), "1000", "1000"}});
    r.CalcularIVA(uno, 0, 8, Importe());
    // The set returned by the first call already shows the row added by the second, so it is the
    // class's own set and not a copy of it.
    EXPECT_EQ(devuelto.RecordCount(), 3);
    // The rows pile up across calls but the total does not: it covers the latest call, 105, and
    // not the 315 of the three rows.
    EXPECT_EQ(r.TotalRIVA().Texto(2), QStringLiteral("105.00"));
    r.Move(3, 2);
    EXPECT_EQ(r.CamposIVA(QStringLiteral("Nro")).toInt(), 77);

    // Sin comprobantes no agrega nada ni devuelve un conjunto.
    Recordset vacio = itemsAplicacion({});
    EXPECT_TRUE(r.CalcularIVA(vacio, 0, 8, Importe()).IsNothing());
    // An empty call still resets the total to zero, even though the three earlier rows remain in
    // the set.
    EXPECT_TRUE(r.TotalRIVA().EsCero());
    EXPECT_EQ(devuelto.RecordCount(), 3);
    // Reopening is what empties the set. The table itself has no rows either, since this
    // calculation stays in memory.
    EXPECT_TRUE(r.getRetencionIVA().RecordCount() == 0);
    EXPECT_EQ(GetRs(QStringLiteral("SELECT COUNT(*) FROM IVA")).Valor(0).toInt(), 0);
}

// Parameterized tests do not run until their suite is instantiated. Where the database engines
// differ, the body asks esPostgres().
ERP_INSTANCIAR_MOTORES(RetencionesPago);

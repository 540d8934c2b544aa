// Renglones de un asiento grabado por la interfaz: redondeo, cuadre del último renglón, conceptos
// acortados, nota, vencimiento, datos de costos, cuenta leída de otra tabla.
#include "asientos_prueba.h"
#include "PadronPrueba.h"
#include "core/sesion/Opciones.h"

using namespace basConexiones;

namespace {

// Lines are posted either through grabarAsientoPrueba, which takes a whole entry, or by calling
// GrabarAsientos line by line when a test needs the full argument list.
class RenglonesAsiento : public PruebaAsientos {
protected:
    // Sorting by AsientoId gives the lines in the order they were written, and the tests rely on
    // that when they compare by position.
    Recordset leidos(qint64 nro) {
        return GetRs(QStringLiteral("SELECT * FROM Asientos WHERE NroAsiento = ? ORDER BY AsientoId"), {nro});
    }
};

// Three debits of 33.333 are stored as 33.33 each, 99.99 in total. The credit of 99.999 would
// round to 100.00 by itself, so the last line has to take the sum of the others instead.
TEST_P(RenglonesAsiento, CadaImporteVaAlCentavoParYElUltimoCuadraElAsiento) {
    clsContabilidad conta;
    // The factory counts ten-thousandths: 333330 / 10000 = 33.333, an amount that does not fit in
    // whole cents.
    const Importe tercio = Importe::DesdeDiezmilesimos(333330);   // 33.333
    const qint64 nro = grabarAsientoPrueba({{caja, true, tercio}, {caja, true, tercio}, {deudores, true, tercio},
                                            {ventas, false, Importe::DesdeDiezmilesimos(999990)}},   // 99.999
                                           QDate(2024, 3, 1), 0, &conta);
    Recordset rs = leidos(nro);
    // The batch is asked of the same object that posted the entry, which is why conta was passed
    // to the helper.
    Recordset lote = conta.getAsiento();
    // These are fatal checks because the loop below reads four rows from both recordsets.
    ASSERT_EQ(rs.RecordCount(), 4);
    ASSERT_EQ(lote.RecordCount(), 4);
    const char* debe[] = {"33.33", "33.33", "33.33", "0.00"};
    const char* haber[] = {"0.00", "0.00", "0.00", "99.99"};
    // Both recordsets advance together, so row i of the batch is compared with row i of the table.
    for (int i = 0; i < 4; ++i, rs.MoveNext(), lote.MoveNext()) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Importe::Desde(rs.Valor(QStringLiteral("Debe"))).Texto(), QString::fromLatin1(debe[i]));
        EXPECT_EQ(Importe::Desde(rs.Valor(QStringLiteral("Haber"))).Texto(), QString::fromLatin1(haber[i]));
        // getAsiento devuelve los renglones en el orden en que se agregaron, con su AsientoId.
        EXPECT_EQ(lote.Valor(QStringLiteral("AsientoId")).toLongLong(), rs.Valor(QStringLiteral("AsientoId")).toLongLong());
        EXPECT_EQ(rs.Valor(QStringLiteral("NroAsiento")).toLongLong(), 12000001);
    }
    // The entry has one line for this account, so the query yields the account code that was
    // copied into that line from the chart.
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT Codigo FROM Asientos WHERE CuentaContableId = ?"), {deudores}).toString(),
              QStringLiteral("11030001"));

    // Las mitades de centavo van al centavo par (el último renglón, del mismo importe, cuadra igual).
    const struct {
        // 0.1250 is halfway and goes down to the even 0.12, 0.1350 goes up to the even 0.14, and
        // the sign makes no difference. 0.1251 is past the half and goes to 0.13, so evenness
        // decides only exact halves.
        qint64 diezmilesimos;
        const char* guardado;
    } mitades[] = {{1250, "0.12"}, {1350, "0.14"}, {-1250, "-0.12"}, {1251, "0.13"}};
    for (const auto& m : mitades) {
        const Importe i = Importe::DesdeDiezmilesimos(m.diezmilesimos);
        const qint64 n = grabarAsientoPrueba({{caja, true, i}, {ventas, false, i}}, QDate(2024, 3, 2));
        // The filter picks the debit line, since the credit line stores 0 in Debe; "<> 0" also
        // finds the negative case.
        EXPECT_EQ(Importe::Desde(ValorConsulta(QStringLiteral("SELECT Debe FROM Asientos WHERE NroAsiento = ? AND Debe <> 0"), {n})).Texto(),
                  QString::fromLatin1(m.guardado));
        EXPECT_EQ(Importe::Desde(ValorConsulta(QStringLiteral("SELECT SUM(Debe - Haber) FROM Asientos WHERE NroAsiento = ?"), {n})),
                  Importe());
    }
}

// Runs the same call for entries that must be refused and for entries whose difference is only
// rounding, to pin down where the tolerance ends.
TEST_P(RenglonesAsiento, UnAsientoQueNoCuadraSeRechazaConSusTotalesYNoSeGraba) {
    // El último renglón toma solo el redondeo de los importes a centavos (medio centavo por
    // renglón como mucho); una diferencia mayor rechaza el asiento entero.
    const Importe cien(100);
    const struct {
        const char* nombre;
        // Order matters: the last element is the line that absorbs the rounding.
        std::vector<RenglonAsientoPrueba> renglones;
        const char* rechazo;   // vacío: se graba cuadrado
    } casos[] = {
        {"haber menor", {{caja, true, cien}, {ventas, false, Importe(60)}}, "El asiento no balancea: Debe 100.00 y Haber 60.00"},
        {"ultimo al debe que no cuadra", {{caja, true, Importe(200)}, {ventas, false, cien}, {deudores, true, Importe(50)}},
         "El asiento no balancea: Debe 250.00 y Haber 100.00"},
        {"dos renglones al debe", {{caja, true, cien}, {deudores, true, cien}}, "El asiento no balancea: Debe 200.00 y Haber 0.00"},
        {"un centavo entre dos renglones redondeados", {{caja, true, Importe::DesdeDiezmilesimos(1000050)}, {ventas, false, cien}},
         ""},
        {"tercios redondeados", {{caja, true, Importe::DesdeDiezmilesimos(333333)}, {caja, true, Importe::DesdeDiezmilesimos(333333)},
                                 {caja, true, Importe::DesdeDiezmilesimos(333334)}, {ventas, false, cien}},
         ""},
    };
    // In the accepted cases, 100.0050 rounds to the even 100.00 and matches its credit. The thirds
    // add up to exactly 100 before rounding but to 99.99 after it, so the closing credit of 100 is
    // stored as 99.99.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Emptying the table lets the checks below count and add up all rows without filtering by
        // number.
        EjecutarDirecto(QStringLiteral("DELETE FROM Asientos"));
        QString texto;
        // The helper returns 0 when nothing is thrown, so one call serves both kinds of case.
        const int n = NumeroDeError([&] { grabarAsientoPrueba(c.renglones, QDate(2024, 3, 1)); }, nullptr, &texto);
        // An empty string starts with the terminating zero, so this test sends "" to the accepted
        // branch.
        if (*c.rechazo) {
            EXPECT_EQ(n, Err::Negocio);
            EXPECT_EQ(texto, QString::fromUtf8(c.rechazo));
            EXPECT_EQ(renglones(), 0);
        } else {
            EXPECT_EQ(n, 0) << texto.toStdString();
            EXPECT_EQ(renglones(), qint64(c.renglones.size()));
            EXPECT_TRUE(Importe::Desde(ValorConsulta(QStringLiteral("SELECT SUM(Debe) - SUM(Haber) FROM Asientos"))).EsCero());
        }
        // No transaction surrounds the call here, so none may remain open after it, whether the
        // entry was stored or refused.
        EXPECT_FALSE(HayTransaccion());
    }
    // Un asiento rechazado no deja al objeto a medias: el siguiente empieza bien (y con el número
    // que no llegó a usar).
    EjecutarDirecto(QStringLiteral("DELETE FROM Asientos"));
    // The same object is used for the refused entry and for the good one; a new object would not
    // show whether state from the first survives.
    clsContabilidad conta;
    EXPECT_EQ(NumeroDeError([&] { grabarAsientoPrueba({{caja, true, cien}, {ventas, false, Importe(60)}}, QDate(2024, 3, 1), 0, &conta); }),
              Err::Negocio);
    // The refused attempt left no row, so the table is still empty and the sequence starts at
    // 12000001.
    EXPECT_EQ(grabarAsientoPrueba({{caja, true, cien}, {ventas, false, cien}}, QDate(2024, 3, 1), 0, &conta), 12000001);
}

// Calls GrabarAsientos directly, because the concept is changed through the caller's variable and
// the note and due date are arguments of each line.
TEST_P(RenglonesAsiento, ConceptoNotaYVencimientoComoLosGuardaLaContabilidad) {
    const QString largo = QString(80, QLatin1Char('N'));
    const struct {
        // Only a known document type at the start, in capitals, is abbreviated. "ORDEN DE PAGO "
        // becomes "OP" with two blanks, so it takes four characters like "REC " and "MTA "; the
        // lower-case text and the invoice stay as they were. The text with quotes must come back
        // character by character.
        const char* concepto;
        const char* guardado;
    } conceptos[] = {
        {"ORDEN DE PAGO 0001-00000012-X", "OP  0001-00000012-X"},
        {"RECIBO 0003-00000045-Y", "REC 0003-00000045-Y"},
        {"MINUTA MES 0001-00000007", "MTA MES 0001-00000007"},
        {"MINUTA 0001-00000008-PAGO", "MTA 0001-00000008-PAGO"},
        {"recibo en minusculas", "recibo en minusculas"},
        {"FACTURA A 0002-00000001", "FACTURA A 0002-00000001"},
        {"O'Brien'); DELETE FROM Asientos; --", "O'Brien'); DELETE FROM Asientos; --"},
    };
    for (const auto& c : conceptos) {
        SCOPED_TRACE(c.concepto);
        clsContabilidad conta;
        // Both lines belong to one entry and are written inside the caller's transaction, so the
        // commit comes only after the second, balancing line.
        Transaccion t;
        QString concepto = QString::fromLatin1(c.concepto);
        // The account is passed through a variable because the method can write to it; it is set
        // again before the second line.
        qint64 cuenta = caja;
        conta.GrabarAsientos({}, {}, 0, cuenta, true, Importe(1), concepto, Dia(2024, 3, 1), 1, {}, {}, 0, 0, largo, Importe(),
                             Importe(), Dia(2024, 4, 10), clsContabilidad::SinUnidad, 0, Importe());
        // El llamador ve el concepto acortado.
        EXPECT_EQ(concepto, QString::fromLatin1(c.guardado));
        // The first call has already shortened its variable, so the second line needs a new copy
        // of the original text to go through the abbreviation too.
        QString otro = QString::fromLatin1(c.concepto);
        cuenta = ventas;
        // The number returned by the last line is used to read back the whole entry.
        const qint64 nro = conta.GrabarAsientos({}, {}, 0, cuenta, false, Importe(1), otro, Dia(2024, 3, 1), 2, {}, {}, 0, 0,
                                                QStringLiteral("Nota con 'comillas'"), Importe(), Importe(),
                                                clsContabilidad::SinVencimiento(), clsContabilidad::SinUnidad, 0, Importe());
        t.Commit();
        Recordset rs = leidos(nro);
        ASSERT_EQ(rs.RecordCount(), 2);
        EXPECT_EQ(rs.Valor(QStringLiteral("Concepto")).toString(), QString::fromLatin1(c.guardado));
        // The note was 80 characters long and 50 are kept; it is cut without an error.
        EXPECT_EQ(rs.Valor(QStringLiteral("NotaExplicativa")).toString(), largo.left(50));
        EXPECT_EQ(rs.Fields(QStringLiteral("Fvto")).toDate(), QDate(2024, 4, 10));
        rs.MoveNext();
        EXPECT_EQ(rs.Valor(QStringLiteral("NotaExplicativa")).toString(), QStringLiteral("Nota con 'comillas'"));
        EXPECT_TRUE(rs.Valor(QStringLiteral("Fvto")).isNull());   // las 12:00:00 solas: sin vencimiento
    }
    // The table is not emptied between concepts, so seven entries of two lines leave 14 rows. The
    // concept that contains a DELETE comes last and would upset this count if it were run as SQL.
    EXPECT_EQ(renglones(), 2 * qint64(std::size(conceptos)));
    // Más de cien caracteres después del tipo abreviado se cortan.
    clsContabilidad conta;
    // The limit applies after the abbreviation: "RECIBO " plus 150 nines ends as "REC " plus 100
    // nines, 104 characters in all.
    QString concepto = QStringLiteral("RECIBO ") + QString(150, QLatin1Char('9'));
    Transaccion t;
    qint64 cuenta = caja;
    conta.GrabarAsientos({}, {}, 0, cuenta, true, Importe(1), concepto, Dia(2024, 3, 1), 1, {}, {}, 0, 0, {}, Importe(),
                         Importe(), clsContabilidad::SinVencimiento(), clsContabilidad::SinUnidad, 0, Importe());
    EXPECT_EQ(concepto, QStringLiteral("REC ") + QString(100, QLatin1Char('9')));
    // Only the first line was written, so the entry is incomplete. The check reads the caller's
    // variable and nothing needs to be saved.
    t.Rollback();
}

// Either the parameter or the option is enough to turn cost data on, and unit 9999 turns it off
// again for the line even when both are set.
TEST_P(RenglonesAsiento, LosDatosDeCostosSoloConLaContabilidadDeCostos) {
    const struct {
        const char* nombre;
        int parametro;   // ContabilidadCostos
        bool opcion;     // InstContabilidadCostos
        int unidad;
        bool conCostos;
    } casos[] = {
        {"parametro en 1", 1, false, 3, true},
        {"opcion de la instalacion", 0, true, 3, true},
        {"unidad 9999 = ninguna", 1, true, 9999, false},
        {"sin contabilidad de costos", 0, false, 3, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cost parameter is set in the same call as the closing date, so the date of the
        // fixture is given again.
        fijarCierres({.balance = QDate(2023, 12, 31), .costos = c.parametro});
        // Otherwise the option activated by the second case would still be on in the fourth, which
        // expects no cost data.
        Opciones::Limpiar();
        if (c.opcion) Opciones::Activar(QStringLiteral("InstContabilidadCostos"));
        clsContabilidad conta;
        Transaccion t;
        QString concepto = QStringLiteral("COSTOS");
        qint64 cuenta = caja;
        // Of the trailing values, 1500.5 is read back from DebeEsp, the unit from UnidadId, 4 from
        // LoteId and 912.25 from Cotizacion.
        conta.GrabarAsientos({}, {}, 0, cuenta, true, Importe(7), concepto, Dia(2024, 3, 1), 1, {}, {}, 0, 0, {},
                             Importe::DesdeTexto(QStringLiteral("1500.5")), Importe(), clsContabilidad::SinVencimiento(),
                             c.unidad, 4, Importe::DesdeTexto(QStringLiteral("912.25")));
        cuenta = ventas;
        const qint64 nro = conta.GrabarAsientos({}, {}, 0, cuenta, false, Importe(7), concepto, Dia(2024, 3, 1), 2, {}, {}, 0,
                                                0, {}, Importe(), Importe::DesdeTexto(QStringLiteral("1500.5")),
                                                clsContabilidad::SinVencimiento(), c.unidad, 4, Importe());
        t.Commit();
        // The recordset stays on its first row, the debit line, which is the one that carries
        // these values.
        Recordset rs = leidos(nro);
        // This check sits outside the branch because the amount is kept with or without cost
        // accounting. Four decimals are compared, not the two used for Debe and Haber.
        EXPECT_EQ(Importe::Desde(rs.Valor(QStringLiteral("DebeEsp"))).Texto(4), QStringLiteral("1500.5000"));
        if (c.conCostos) {
            EXPECT_EQ(rs.Valor(QStringLiteral("UnidadId")).toInt(), c.unidad);
            EXPECT_EQ(rs.Valor(QStringLiteral("LoteId")).toInt(), 4);
            EXPECT_EQ(Importe::Desde(rs.Valor(QStringLiteral("Cotizacion"))).Texto(), QStringLiteral("912.25"));
        } else {
            // The columns must be null; a stored 0 or 9999 would look like a real unit.
            for (const char* col : {"UnidadId", "LoteId", "Cotizacion"}) EXPECT_TRUE(rs.Valor(QString::fromLatin1(col)).isNull()) << col;
        }
    }
}

// Table, key column and row id tell the method where to read the account. The caller passes 0 and
// gets the account found back in the same variable.
TEST_P(RenglonesAsiento, LaCuentaSeLeeDeLaFilaDadaYVuelveAlLlamador) {
    const qint64 socios = crearCategoria(CategoriaPrueba("SOCIOS").cuenta(deudores));
    // This category is created without an account and is used below as the row whose account
    // column is empty.
    const qint64 sinCuenta = crearCategoria(CategoriaPrueba("SIN CUENTA"));
    const qint64 perez = crearCliente(ClientePrueba("PEREZ JUAN").categoria(socios));
    clsContabilidad conta;
    {
        Transaccion t;
        QString concepto = QStringLiteral("RECIBO 0001-00000001");
        qint64 cuenta = 0;
        conta.GrabarAsientos(QStringLiteral("Categorias"), QStringLiteral("CategoriaId"), socios, cuenta, true, Importe(20),
                             concepto, Dia(2024, 3, 1), 1, {}, {}, perez, 0, {}, Importe(), Importe(),
                             clsContabilidad::SinVencimiento(), clsContabilidad::SinUnidad, 0, Importe());
        EXPECT_EQ(cuenta, deudores);
        // La lectura aparte no tocó la transacción: el asiento sigue y se graba en ella.
        EXPECT_TRUE(HayTransaccion());
        // Reset to 0 so that the second line has to look the account up again and cannot reuse the
        // result of the first.
        cuenta = 0;
        // Here the account column is named, while the first line left that argument empty. Both
        // end at the same account, so an empty name reads CuentaContableId in this table.
        conta.GrabarAsientos(QStringLiteral("Categorias"), QStringLiteral("CategoriaId"), socios, cuenta, false, Importe(20),
                             concepto, Dia(2024, 3, 1), 2, {}, QStringLiteral("CuentaContableId"), 0, 0, {}, Importe(),
                             Importe(), clsContabilidad::SinVencimiento(), clsContabilidad::SinUnidad, 0, Importe());
        t.Commit();
        // A line without a client stores 0 in ClienteId, not null, so the condition compares with
        // 0.
        EXPECT_EQ(renglones(QStringLiteral("CuentaContableId = ? AND Haber = 20 AND ClienteId = 0"), {deudores}), 1);
        EXPECT_EQ(renglones(QStringLiteral("CuentaContableId = ? AND Debe = 20 AND ClienteId = ?"), {deudores, perez}), 1);
        // Leaves the table empty, because the failing cases below expect a total count of zero.
        EjecutarDirecto(QStringLiteral("DELETE FROM Asientos"));
    }
    // Una cuenta que el plan no tiene, una fila de búsqueda que no existe o una columna vacía
    // (cuenta 0) hacen fallar el renglón; el Rollback de quien llama no deja nada.
    const struct {
        const char* nombre;
        // With no table the line uses the account given, 999999. With a table the account starts
        // at 0 and has to come from the row.
        QString tabla;
        qint64 fila;
        qint64 cuenta;
    } fallas[] = {
        {"cuenta inexistente", QString(), 0, 999999},
        {"fila inexistente", QStringLiteral("Categorias"), 424242, 0},
        {"cuenta vacia en la fila", QStringLiteral("Categorias"), sinCuenta, 0},
    };
    for (const auto& f : fallas) {
        SCOPED_TRACE(f.nombre);
        const int n = NumeroDeError([&] {
            // The transaction lives inside the lambda. The first line is valid and the second
            // throws before Commit, so t is destroyed uncommitted and the first line goes with it.
            Transaccion t;
            QString concepto = QStringLiteral("FALLA");
            qint64 cuenta = caja;
            conta.GrabarAsientos({}, {}, 0, cuenta, true, Importe(3), concepto, Dia(2024, 3, 1), 1, {}, {}, 0, 0, {}, Importe(),
                                 Importe(), clsContabilidad::SinVencimiento(), clsContabilidad::SinUnidad, 0, Importe());
            cuenta = f.cuenta;
            conta.GrabarAsientos(f.tabla, QStringLiteral("CategoriaId"), f.fila, cuenta, false, Importe(3), concepto,
                                 Dia(2024, 3, 1), 2, {}, {}, 0, 0, {}, Importe(), Importe(), clsContabilidad::SinVencimiento(),
                                 clsContabilidad::SinUnidad, 0, Importe());
            t.Commit();
        });
        EXPECT_EQ(n, Err::Negocio);
        EXPECT_EQ(renglones(), 0);
    }
}

// Un asiento de muchas cuentas distintas: cada renglón lleva el código de su cuenta y una cuenta
// que el plan no tiene sigue fallando en su renglón.
TEST_P(RenglonesAsiento, UnAsientoDeMuchasCuentasCopiaCadaCodigo) {
    std::vector<CuentaPrueba> plan;
    // The padding to four digits gives distinct codes from 51010001 to 51010020.
    for (int i = 1; i <= 20; ++i) plan.push_back(CuentaPrueba(QStringLiteral("5101%1").arg(i, 4, 10, QLatin1Char('0'))));
    // This account exists but its code is empty. It must be accepted as found, unlike an account
    // that is absent from the chart.
    plan.push_back(CuentaPrueba(QStringLiteral("51019999")).columna(QStringLiteral("Codigo"), QStringLiteral("")));
    const std::vector<qint64> cuentas = crearCuentas(plan);
    std::vector<RenglonAsientoPrueba> lineas;
    for (qint64 c : cuentas) lineas.push_back({c, true, Importe(1)});
    // The credit equals the number of debits of 1, here 21, so the entry balances whatever the
    // size of the plan.
    lineas.push_back({caja, false, Importe(qint64(cuentas.size()))});
    const qint64 nro = grabarAsientoPrueba(lineas, QDate(2024, 3, 1));
    EXPECT_EQ(renglones(QStringLiteral("NroAsiento = ?"), {nro}), qint64(cuentas.size()) + 1);
    // The join counts only lines whose copied code equals that of their own account; a wrong or
    // null code would drop out and lower the count.
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM Asientos a JOIN PlanCuentas p ON p.CuentaContableId = a.CuentaContableId "
                                           "WHERE a.NroAsiento = ? AND a.Codigo = p.Codigo"),
                            {nro})
                  .toLongLong(),
              qint64(cuentas.size()) + 1);

    // Twelve debits of 1 against a credit of 12 balance, so the refusal can only come from the
    // unknown account 777777.
    std::vector<RenglonAsientoPrueba> conFalta(lineas.begin(), lineas.begin() + 12);
    conFalta.push_back({777777, false, Importe(12)});
    QString texto;
    EXPECT_EQ(NumeroDeError([&] { grabarAsientoPrueba(conFalta, QDate(2024, 3, 1)); }, nullptr, &texto), Err::Negocio);
    EXPECT_TRUE(texto.contains(QStringLiteral("777777"))) << texto.toStdString();
    // Still the lines of the first entry; the twelve valid debits of the failed one are not kept.
    EXPECT_EQ(renglones(), qint64(cuentas.size()) + 1);
}

// A line numbered 2 on an object that has no entry open fails with its own error number, different
// from the Err::Negocio used for refused data.
TEST_P(RenglonesAsiento, UnRenglonSinPrimeroNoEmpiezaUnAsiento) {
    clsContabilidad conta;
    Transaccion t;
    QString concepto = QStringLiteral("SUELTO");
    qint64 cuenta = caja;
    EXPECT_EQ(NumeroDeError([&] {
                  conta.GrabarAsientos({}, {}, 0, cuenta, true, Importe(1), concepto, Dia(2024, 3, 1), 2, {}, {}, 0, 0, {},
                                       Importe(), Importe(), clsContabilidad::SinVencimiento(), clsContabilidad::SinUnidad, 0,
                                       Importe());
              }),
              Err::ObjetoNoEstablecido);
    // The error was caught inside the helper, so the transaction is still open here and is undone
    // explicitly.
    t.Rollback();
    EXPECT_EQ(renglones(), 0);
}

} // namespace

ERP_INSTANCIAR_MOTORES(RenglonesAsiento);

// La carga y la grabación de la corrección manual de un asiento, sin ventana (las grillas como
// GrillaArreglo): las columnas que la ventana lee por posición, la escritura de cada grilla en su
// tabla, el balance, lo que se rechaza sin grabar nada, los comprobantes de caja con filas de un
// ejercicio cerrado, las ventanas de fechas, el comprobante de corretaje y el reparto de fábrica.
#include "arreglos_prueba.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include <functional>

using basConexiones::EjecutarDirecto;

namespace {

// Stores ledger entries in the test base, loads them into four grids held in memory, edits cells
// or rows as a user would, saves through clsCtaCte and compares the tables with what was expected.
// The load and the save go by the entry number or by the cash voucher, and both halves must use
// the same route and the same date window, because a stored row of that window missing from its
// grid counts as deleted. Column 0 carries the row id that ties a grid line to its table row.
// Rejection tests take a Foto before the save and demand the same one after it.
class GrabacionArreglos : public PruebaArreglos {
protected:
    // The order of the array is the order in which clsCtaCte takes its grids: diary, current
    // account, IVA, factory. The accessors return references into the array, so an edit made
    // through diario() reaches the grid that is later passed to the save.
    struct Grillas {
        GrillaArreglo g[4];
        GrillaArreglo& diario() { return g[0]; }
        GrillaArreglo& ctacte() { return g[1]; }
        GrillaArreglo& iva() { return g[2]; }
        GrillaArreglo& fabrica() { return g[3]; }
    };
    // The value of actual chooses the date window and has to be repeated in Grabar. An entry
    // loaded with 1 and saved with 2 would lack its rows from before the current fiscal year, and
    // the save would take them as removed by the user.
    Grillas Cargar(qint64 nro, int actual = 0) {
        Grillas m;
        c.getRegistrosAsiento(nro, m.g[0], m.g[1], m.g[2], m.g[3], actual);
        return m;
    }
    // Here the voucher selects the diary rows, through the AsientoId of its treasury lines, so an
    // entry with two rows shows just one if the voucher links only one. Rows from a closed year
    // come too, marked read-only.
    Grillas CargarCaja(qint64 nro, qint64 movCajaId) {
        Grillas m;
        c.getRegistrosAsientoCaja(nro, movCajaId, m.g[0], m.g[1], m.g[2], m.g[3]);
        return m;
    }
    // The grids go by reference and keep their edits after a rejected save, so a test can correct
    // the same Grillas and save again.
    void Grabar(qint64 nro, Grillas& m, int actual = 0) { c.GrabarArreglos(nro, m.g[0], m.g[1], m.g[2], m.g[3], actual); }
    void GrabarCaja(qint64 nro, Grillas& m, qint64 movCajaId) { c.GrabarArreglosCaja(nro, m.g[0], m.g[1], m.g[2], m.g[3], movCajaId); }
    /// Un recibo con un renglón de tesorería por cada renglón del diario dado (cuenta, debe, haber).
    qint64 Recibo(qint64 nro, const std::vector<std::tuple<qint64, qint64, int, int>>& renglones, const QDate& fecha = QDate(2024, 3, 1)) {
        ComprobanteCajaPrueba r(2);
        // The voucher number is the last three digits of the entry number: 12000045 gives 45 and
        // 12000101 gives 101. The voucher has to carry the same entry number as the diary rows it
        // links.
        r.nro(nro % 1000).asiento(nro).fecha(fecha).cliente(perez);
        // Each treasury line stores the id of its own diary row. That link, not the account or the
        // amount, is how a save finds the line to bring up to date, so the two sides may start
        // with different values. enRenglon comes after renglon because it completes the line just
        // added.
        for (const auto& [asientoId, cuenta, debe, haber] : renglones)
            r.renglon(cuenta, debe, haber).enRenglon(QStringLiteral("AsientoId"), asientoId);
        return crearComprobanteCaja(r);
    }

    // GoogleTest builds a new fixture for each test, so nothing this object may remember from a
    // load passes from one test to the next. Loads and saves inside a test share it.
    clsCtaCte c;
};

// The column order is a contract with code that reads by position: a column inserted in the middle
// of a query would shift every later one without any error. The test also fixes the text format of
// the cells and the widths.
TEST_P(GrabacionArreglos, LasGrillasTraenLasColumnasDeCadaTablaEnElOrdenQueLaVentanaLee) {
    Opciones::Activar(QStringLiteral("InstAsientosFabrica"));
    const FilasArregloPrueba f = crearAsientoArreglo(Asiento(12000045));
    // One factory row hangs from the debit line, so that the fourth grid has a row to show as well
    // as titles.
    crearFila(QStringLiteral("AsientosFabrica"), QStringLiteral("asientofabricaId"),
              {{QStringLiteral("AsientoId"), f.debe}, {QStringLiteral("NroAsiento"), 12000045}, {QStringLiteral("CuentaContableId"), caja},
               {QStringLiteral("Debe"), 1500}});
    Grillas m = Cargar(12000045);
    // Only the positions listed are fixed. In the IVA grid, for instance, columns 3 to 5 are left
    // out, and a change there would not fail this test.
    const struct {
        int grilla, col;
        const char* titulo;
    } posiciones[] = {
        {0, 0, "AsientoId"}, {0, 1, "CuentaContableId"}, {0, 2, "Codigo"}, {0, 3, "Concepto"}, {0, 4, "NotaExplicativa"},
        {0, 5, "Debe"}, {0, 6, "Haber"}, {0, 7, "NroAsiento"}, {0, 8, "Fecha"}, {0, 9, "ClienteId"}, {0, 10, "DebeEsp"},
        {0, 11, "HaberEsp"}, {1, 0, "CtaCteId"}, {1, 1, "ClienteId"}, {1, 2, "Fecha"}, {1, 3, "NroAsiento"},
        {1, 4, "TipoComprobanteId"}, {2, 0, "IvaId"}, {2, 1, "CuentaContableId"}, {2, 2, "ClienteId"}, {2, 6, "TipoComprobanteId"},
        {3, 0, "asientofabricaId"}, {3, 1, "AsientoId"}, {3, 2, "NroAsiento"}, {3, 3, "CuentaContableId"}, {3, 4, "SufijoIngEgr1Id"},
        {3, 5, "Codigo1"}, {3, 6, "SufijoIngEgr2Id"}, {3, 7, "Codigo2"}, {3, 8, "Sufijo1Id"}, {3, 9, "Codigo3"}, {3, 10, "Sufijo2Id"},
        {3, 11, "Codigo4"}, {3, 12, "Sufijo3Id"}, {3, 13, "Codigo5"}, {3, 14, "Sufijo4Id"}, {3, 15, "Codigo6"},
    };
    // Titles are compared in capitals because database engines differ in the case they give to
    // column names. Using value() instead of an index makes a grid with too few columns fail the
    // comparison with an empty title rather than read out of range.
    for (const auto& p : posiciones)
        EXPECT_EQ(m.g[p.grilla].titulos.value(p.col).toUpper(), QString::fromLatin1(p.titulo).toUpper())
            << "grilla " << p.grilla << ", columna " << p.col;
    // Lote y unidad entre las columnas 13 y 16 del diario.
    for (const char* t : {"LoteId", "UnidadId"}) {
        const int col = m.diario().Columna(QString::fromLatin1(t));
        // A range and not an exact position: either of the two columns may come first as long as
        // both fall within 13 to 16.
        EXPECT_TRUE(col >= 13 && col <= 16) << t << " en " << col;
    }
    // Los ids en la columna 0; los anchos que la ventana aplica.
    EXPECT_EQ(m.diario().Celda(0, 0).toLongLong(), f.debe);
    EXPECT_EQ(m.diario().Celda(1, 0).toLongLong(), f.haber);
    // Amounts are shown with a comma for thousands and two decimals, and the save accepts that
    // same text back, so an untouched cell can make the round trip.
    EXPECT_EQ(m.diario().Celda(0, 5), "1,500.00");
    EXPECT_EQ(m.diario().Celda(0, 8), "01/03/2024");
    EXPECT_EQ(m.ctacte().Celda(0, 0).toLongLong(), f.ctacte);
    EXPECT_EQ(m.iva().Celda(0, 0).toLongLong(), f.iva);
    // The whole map is compared, so a width set on any other column would fail too. Here only
    // Concepto (3) and NotaExplicativa (4) get a width.
    EXPECT_EQ(m.diario().anchos, (QMap<int, int>{{3, 2000}, {4, 2000}}));
    EXPECT_EQ(m.ctacte().anchos, (QMap<int, int>{{0, 0}}));
    EXPECT_EQ(m.iva().anchos, (QMap<int, int>{{0, 0}}));
    // Width 0 hides the id in column 0 and the six code columns, Codigo1 at 5 to Codigo6 at 15,
    // which alternate with the id columns that stay visible.
    EXPECT_EQ(m.fabrica().anchos, (QMap<int, int>{{0, 0}, {5, 0}, {7, 0}, {9, 0}, {11, 0}, {13, 0}, {15, 0}}));
    EXPECT_EQ(m.fabrica().Filas(), 1);
    // Sin la opción, la cuarta grilla queda vacía.
    Opciones::Apagar(QStringLiteral("InstAsientosFabrica"));
    m = Cargar(12000045);
    EXPECT_TRUE(m.fabrica().SinColumnas());
    EXPECT_EQ(m.diario().Filas(), 2);
}

// Each case runs the full cycle on an entry of its own: create, load, change, save, check.
// Whatever the case does, the diary must still balance at the end.
TEST_P(GrabacionArreglos, CadaGrillaSeEscribeEnSuTablaFilaPorFila) {
    struct Caso {
        const char* nombre;
        bool caja;   // por el comprobante de caja del asiento
        // Receives the grids already loaded and the ids of the stored rows, so that a case finds
        // its rows by id and not by their place in the grid.
        std::function<void(Grillas&, const FilasArregloPrueba&, qint64 nro)> cambiar;
        std::function<void(const FilasArregloPrueba&, qint64 nro, qint64 movCajaId)> comprobar;
    };
    const Caso casos[] = {
        {"una fila agregada y otra borrada en la misma grilla",
         false,
         [&](Grillas& m, const FilasArregloPrueba& f, qint64 nro) {
             // The old line is removed and the new one has no id, so the save deletes one row and
             // inserts another. The table ends with a single row, now for gomez, which shows that
             // the two operations do not get in each other's way.
             Quitar(m.ctacte(), f.ctacte);
             Agregar(m.ctacte(), {{"ClienteId", QString::number(gomez)}, {"Fecha", "01/03/2024"}, {"NroAsiento", QString::number(nro)},
                                  {"TipoComprobanteId", "1"}, {"Importe", "1,500.00"}, {"DH", "1"}});
         },
         [&](const FilasArregloPrueba&, qint64 nro, qint64) {
             EXPECT_EQ(Filas(QStringLiteral("SELECT ClienteId, Importe FROM CtaCte WHERE NroAsiento = ?"), {nro}),
                       QStringList{QStringLiteral("%1|1500.00").arg(gomez)});
         }},
        {"una celda vaciada conserva su valor",
         false,
         [&](Grillas& m, const FilasArregloPrueba& f, qint64) {
             // Blanks count as an empty cell, and an empty cell means "leave as stored": COBRANZA
             // survives. It follows that a value cannot be erased from the grid by clearing it; an
             // amount is brought to zero by writing 0.
             Poner(m.diario(), f.debe, QStringLiteral("Concepto"), QStringLiteral("   "));
             // A real change in the same column of the other row shows that the grid was in fact
             // saved and that the first row was not kept merely because nothing ran.
             Poner(m.diario(), f.haber, QStringLiteral("Concepto"), QStringLiteral("VENTA CONTADO"));
             Poner(m.iva(), f.iva, QStringLiteral("Total"), QString());
         },
         [&](const FilasArregloPrueba&, qint64 nro, qint64) {
             EXPECT_EQ(Filas(QStringLiteral("SELECT Concepto FROM Asientos WHERE NroAsiento = ? ORDER BY AsientoId"), {nro}),
                       (QStringList{"COBRANZA", "VENTA CONTADO"}));
             EXPECT_EQ(Filas(QStringLiteral("SELECT Total FROM IVA WHERE NroAsiento = ?"), {nro}), QStringList{"1500.00"});
         }},
        {"borrar un renglón del diario lo borra y deja su renglón de tesorería",
         false,
         [&](Grillas& m, const FilasArregloPrueba& f, qint64) {
             Quitar(m.diario(), f.haber);
             // With the credit row gone, the debit of 1500 would have nothing against it and the
             // save would be rejected. At 0 the entry balances as 0 against 0. It has to be a
             // written 0, since an empty cell would keep the 1500.
             Poner(m.diario(), f.debe, QStringLiteral("Debe"), QStringLiteral("0"));
         },
         [&](const FilasArregloPrueba& f, qint64 nro, qint64) {
             EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE NroAsiento = ?"), {nro}), 1);
             // The treasury line keeps the id of the diary row that no longer exists, so code that
             // joins the two tables will not find this line.
             EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCajaDetalle WHERE AsientoId = ?"), {f.haber}), 1);
         }},
        {"un renglón agregado a un asiento por número no agrega renglón de tesorería",
         false,
         [&](Grillas& m, const FilasArregloPrueba&, qint64 nro) {
             // The two new rows go in as a pair, 300 debit and 300 credit, to keep the entry
             // balanced at 1800 against 1800.
             Agregar(m.diario(), {{"CuentaContableId", QString::number(banco)}, {"Debe", "300"}, {"NroAsiento", QString::number(nro)},
                                  {"Fecha", "01/03/2024"}});
             Agregar(m.diario(), {{"CuentaContableId", QString::number(ventas)}, {"Haber", "300"}, {"NroAsiento", QString::number(nro)},
                                  {"Fecha", "01/03/2024"}});
         },
         [&](const FilasArregloPrueba&, qint64 nro, qint64 movCajaId) {
             EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE NroAsiento = ?"), {nro}), 4);
             // The receipt exists and belongs to this entry, yet it stays with its two lines: a
             // load by number gives the save no voucher to add lines to.
             EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCajaDetalle WHERE MovCajaId = ?"), {movCajaId}), 2);
         }},
        {"un renglón agregado al asiento de un comprobante agrega su renglón de tesorería en su lugar",
         true,
         [&](Grillas& m, const FilasArregloPrueba&, qint64 nro) {
             // Same pair of rows as in the previous case, but loaded through the voucher. Only the
             // first one names a client, to see that the client is carried to the treasury line
             // when there is one.
             Agregar(m.diario(), {{"CuentaContableId", QString::number(banco)}, {"Debe", "300"}, {"NroAsiento", QString::number(nro)},
                                  {"Fecha", "01/03/2024"}, {"ClienteId", QString::number(gomez)}});
             Agregar(m.diario(), {{"CuentaContableId", QString::number(ventas)}, {"Haber", "300"}, {"NroAsiento", QString::number(nro)},
                                  {"Fecha", "01/03/2024"}});
         },
         [&](const FilasArregloPrueba&, qint64 nro, qint64 movCajaId) {
             // The join with Asientos proves that each new treasury line points to a real diary
             // row of this entry. Numbering goes on from the existing lines, so the additions take
             // 3 and 4, and the row without a client reads as 0.
             EXPECT_EQ(Filas(QStringLiteral("SELECT d.Nro, d.CuentaContableId, d.Debe, d.Haber, COALESCE(d.ClienteId, 0) FROM MovCajaDetalle d "
                                            "JOIN Asientos a ON a.AsientoId = d.AsientoId WHERE d.MovCajaId = ? AND a.NroAsiento = ? "
                                            "ORDER BY d.Nro"),
                            {movCajaId, nro}),
                       (QStringList{QStringLiteral("1|%1|1500.00|0.00|%2").arg(caja).arg(perez), QStringLiteral("2|%1|0.00|1500.00|0").arg(ventas),
                                    QStringLiteral("3|%1|300.00|0.00|%2").arg(banco).arg(gomez), QStringLiteral("4|%1|0.00|300.00|0").arg(ventas)}));
         }},
        {"una fila con un id que no está en la selección no se graba",
         false,
         [&](Grillas& m, const FilasArregloPrueba&, qint64) {
             // El renglón de otro asiento, escrito en esta grilla.
             const FilasArregloPrueba otro = crearAsientoArreglo(Asiento(13000001).sinCtaCte().iva(0));
             Agregar(m.diario(), {{"Concepto", "AJENO"}});
             // The id is set after adding the row, which makes it look like an existing line
             // instead of a new one. The id is real but belongs to entry 13000001, so the save
             // must neither update that row nor insert this one.
             m.diario().PonerCelda(m.diario().Filas() - 1, 0, QString::number(otro.debe));
         },
         [&](const FilasArregloPrueba&, qint64 nro, qint64) {
             // The search covers the whole table and not just this entry, because the text could
             // also have landed in the row of the other entry.
             EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE Concepto = 'AJENO'")), 0);
             EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE NroAsiento = ?"), {nro}), 2);
         }},
    };
    // The number goes up before each case, so the six cases use 12000101 to 12000106 and the rows
    // left by one do not disturb the next.
    qint64 nro = 12000100;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ++nro;
        const FilasArregloPrueba f = crearAsientoArreglo(Asiento(nro));
        // A receipt is created even for the cases that load by number. Without it, those that
        // expect untouched treasury lines would have nothing to check.
        const qint64 mov = Recibo(nro, {{f.debe, caja, 1500, 0}, {f.haber, ventas, 0, 1500}});
        Grillas m = caso.caja ? CargarCaja(nro, mov) : Cargar(nro);
        caso.cambiar(m, f, nro);
        if (caso.caja) GrabarCaja(nro, m, mov);
        else Grabar(nro, m);
        caso.comprobar(f, nro, mov);
        // Checked against the table and not the grid, after every case, including the one that
        // leaves a single row at zero.
        EXPECT_TRUE(Importe::Desde(ValorConsulta(QStringLiteral("SELECT SUM(Debe) - SUM(Haber) FROM Asientos WHERE NroAsiento = ?"), {nro})).EsCero());
    }
}

// The first save must fail as a whole and the second, made with the same grids, must go through as
// a whole.
TEST_P(GrabacionArreglos, UnAsientoQueNoBalanceaNoGrabaNadaYElQueBalanceaLlevaSusRenglonesDeTesoreria) {
    const FilasArregloPrueba f = crearAsientoArreglo(Asiento(12000045));
    // Renglones de tesorería desparejos con los del diario.
    Recibo(12000045, {{f.debe, banco, 1400, 0}, {f.haber, ventas, 0, 1400}});
    const QStringList antes = Foto(12000045);
    Grillas m = Cargar(12000045);
    // Only the debit goes up, so the diary stands at 2000 against 1500. The changes to current
    // account and IVA that follow are valid by themselves and are there to show that they are not
    // saved when the diary is rejected.
    Poner(m.diario(), f.debe, QStringLiteral("Debe"), QStringLiteral("2,000.00"));
    Poner(m.ctacte(), f.ctacte, QStringLiteral("Importe"), QStringLiteral("2,000.00"));
    Poner(m.iva(), f.iva, QStringLiteral("Total"), QStringLiteral("2,000.00"));
    QString origen, texto;
    // NumeroDeError runs the save and returns the number of the error raised, or 0 if there was
    // none; it also hands back the origin and the text.
    EXPECT_EQ(NumeroDeError([&] { Grabar(12000045, m); }, &origen, &texto), Err::Negocio);
    EXPECT_EQ(texto, "El asiento no balancea");
    EXPECT_EQ(origen, "Asientos");
    EXPECT_EQ(Foto(12000045), antes);

    // Raising the credit to 2000 is enough to balance the entry. The earlier edits are still in
    // the grids and are saved now together with these.
    Poner(m.diario(), f.haber, QStringLiteral("Haber"), QStringLiteral("2000"));
    Poner(m.diario(), f.debe, QStringLiteral("CuentaContableId"), QString::number(deudores));
    Poner(m.diario(), f.debe, QStringLiteral("ClienteId"), QString::number(gomez));
    Grabar(12000045, m);
    EXPECT_EQ(Filas(QStringLiteral("SELECT CuentaContableId, Debe, Haber, COALESCE(ClienteId, 0) FROM Asientos WHERE NroAsiento = ? ORDER BY AsientoId"),
                    {12000045}),
              (QStringList{QStringLiteral("%1|2000.00|0.00|%2").arg(deudores).arg(gomez), QStringLiteral("%1|0.00|2000.00|0").arg(ventas)}));
    // The treasury lines take the values of the diary and not the difference. The first was banco
    // with 1400; adding the 500 of the correction would give 1900, but it ends as deudores with
    // 2000 and the client gomez.
    EXPECT_EQ(Filas(QStringLiteral("SELECT CuentaContableId, Debe, Haber, COALESCE(ClienteId, 0) FROM MovCajaDetalle ORDER BY Nro")),
              (QStringList{QStringLiteral("%1|2000.00|0.00|%2").arg(deudores).arg(gomez), QStringLiteral("%1|0.00|2000.00|0").arg(ventas)}));
    EXPECT_EQ(Filas(QStringLiteral("SELECT Importe FROM CtaCte")), QStringList{"2000.00"});
    EXPECT_EQ(Filas(QStringLiteral("SELECT Total FROM IVA")), QStringList{"2000.00"});
}

// Every rejected case runs on the same entry, which works because a rejection leaves it exactly as
// it was. Wrong content and closed dates both raise Err::Negocio, so the message is what tells
// them apart.
TEST_P(GrabacionArreglos, LoQueLaTablaNoAdmiteOUnaFechaCerradaSeRechazaSinGrabarNada) {
    const FilasArregloPrueba f = crearAsientoArreglo(Asiento(12000045));
    // The dates in the cases sit on the edges of the two closings: for the balance, 31/12/2023 is
    // already rejected; for the IVA, 31/01/2024 is rejected and 01/02/2024 is accepted.
    const QString cierre = QStringLiteral("No se puede ingresar este movimiento a un ejercicio ya cerrado");
    const QString cierreIva = QStringLiteral("No se puede modificar este movimiento porque la fecha de cierre de iva es superior");
    struct Caso {
        const char* nombre;
        std::function<void(Grillas&)> cambiar;
        QString mensaje;   // vacío: se graba
    };
    // Some messages are only the fixed part of the text, since the comparison looks for it inside
    // the full message. Each one names the column and table where it matters, so an error raised
    // by a different cell would not pass.
    const Caso casos[] = {
        {"una columna que no es de la tabla", [&](Grillas& m) { m.diario().titulos[3] = QStringLiteral("Conceptos"); },
         QStringLiteral("La columna \"Conceptos\" no es de la tabla Asientos.")},
        {"un importe que no es número", [&](Grillas& m) { Poner(m.diario(), f.debe, QStringLiteral("Debe"), QStringLiteral("mil")); },
         QStringLiteral("no sirve para la columna Debe de Asientos")},
        {"un id con decimales", [&](Grillas& m) { Poner(m.ctacte(), f.ctacte, QStringLiteral("ClienteId"), QStringLiteral("10.5")); },
         QStringLiteral("no sirve para la columna ClienteId de CtaCte")},
        {"una fecha imposible", [&](Grillas& m) { Poner(m.iva(), f.iva, QStringLiteral("Fecha"), QStringLiteral("31/02/2024")); },
         QStringLiteral("no sirve para la columna Fecha de IVA")},
        {"un texto más largo que su columna", [&](Grillas& m) { Poner(m.ctacte(), f.ctacte, QStringLiteral("Letra"), QStringLiteral("ABC")); },
         QStringLiteral("es más largo que la columna Letra de CtaCte")},
        {"un renglón llevado antes del cierre", [&](Grillas& m) { Poner(m.diario(), f.debe, QStringLiteral("Fecha"), QStringLiteral("30/12/2023")); },
         cierre},
        {"una carga de cuenta corriente antes del cierre",
         [&](Grillas& m) { Poner(m.ctacte(), f.ctacte, QStringLiteral("FCarga"), QStringLiteral("01/12/2023")); }, cierre},
        {"un IVA llevado a un mes cerrado", [&](Grillas& m) { Poner(m.iva(), f.iva, QStringLiteral("DDJJ"), QStringLiteral("01/01/2024")); },
         cierreIva},
        {"una fila nueva de IVA de un mes cerrado",
         [&](Grillas& m) {
             // DDJJ is in an open month and only FCarga falls in a closed one, by a single day.
             // One closed date is enough to reject the row, and a new row is controlled just like
             // an existing one.
             Agregar(m.iva(), {{"CuentaContableId", QString::number(ivaDebito)}, {"NroAsiento", "12000045"}, {"DDJJ", "01/03/2024"},
                               {"FCarga", "31/01/2024"}});
         },
         cierreIva},
        // El día del cierre de balance es del ejercicio cerrado (la numeración no lo ve); el del
        // cierre del IVA se acepta.
        {"el día del cierre de balance",
         [&](Grillas& m) {
             // Both rows move together, so the entry stays balanced and on a single date, and the
             // closing is the only reason left to reject it.
             Poner(m.diario(), f.debe, QStringLiteral("Fecha"), QStringLiteral("31/12/2023"));
             Poner(m.diario(), f.haber, QStringLiteral("Fecha"), QStringLiteral("31/12/2023"));
         },
         cierre},
        {"una cuenta corriente al día del cierre de balance",
         [&](Grillas& m) { Poner(m.ctacte(), f.ctacte, QStringLiteral("Fecha"), QStringLiteral("31/12/2023")); }, cierre},
        // Dos renglones agregados con otros números se compensan en la grilla pero dejan sin cuadrar
        // cada uno su asiento; uno sin número no es de ningún asiento.
        {"renglones agregados a otros asientos",
         [&](Grillas& m) {
             // Added up as a whole, the grid gives 1600 against 1600. Taken by entry number,
             // 12000046 is left with +100 and 12000047 with -100, so the balance has to be checked
             // for each number separately.
             Agregar(m.diario(), {{"CuentaContableId", QString::number(caja)}, {"NroAsiento", "12000046"}, {"Fecha", "01/03/2024"},
                                  {"Debe", "100"}});
             Agregar(m.diario(), {{"CuentaContableId", QString::number(ventas)}, {"NroAsiento", "12000047"}, {"Fecha", "01/03/2024"},
                                  {"Haber", "100"}});
         },
         QStringLiteral("El asiento no balancea")},
        {"un renglón sin número de asiento",
         [&](Grillas& m) { Agregar(m.diario(), {{"CuentaContableId", QString::number(caja)}, {"Fecha", "01/03/2024"}}); },
         QStringLiteral("Un renglón del diario no tiene número de asiento")},
        {"el día del cierre del IVA", [&](Grillas& m) { Poner(m.iva(), f.iva, QStringLiteral("DDJJ"), QStringLiteral("01/02/2024")); },
         QString()},
    };
    // The only case that saves is the last one in the list, so the earlier ones all start from the
    // same stored entry.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const QStringList antes = Foto(12000045);
        // The grids are loaded again for each case because a change, such as a renamed title,
        // would otherwise carry over and cause the rejection of the next one.
        Grillas m = Cargar(12000045);
        // Cambios válidos en las otras grillas, que tampoco tienen que quedar.
        Poner(m.diario(), f.haber, QStringLiteral("NotaExplicativa"), QStringLiteral("CORREGIDO"));
        caso.cambiar(m);
        QString texto;
        const int numero = NumeroDeError([&] { Grabar(12000045, m); }, nullptr, &texto);
        // The accepted case changes the table, so it leaves before the comparison with the
        // previous Foto. Its result is checked after the loop.
        if (caso.mensaje.isEmpty()) {
            EXPECT_EQ(numero, 0) << texto.toStdString();
            continue;
        }
        EXPECT_EQ(numero, Err::Negocio);
        EXPECT_TRUE(texto.contains(caso.mensaje, Qt::CaseInsensitive)) << texto.toStdString();
        EXPECT_EQ(Foto(12000045), antes);
    }
    EXPECT_EQ(Filas(QStringLiteral("SELECT DDJJ FROM IVA")), QStringList{"01/02/2024"});
    EXPECT_EQ(Filas(QStringLiteral("SELECT Fecha FROM Asientos WHERE NroAsiento = 12000045")), (QStringList{"01/03/2024", "01/03/2024"}));
    // Counting the whole table also rules out leftovers under numbers 12000046 and 12000047 or
    // without a number.
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos")), 2);
}

// Joins the date control with the numbering: the rejection matters because of the number that the
// next entry would take.
TEST_P(GrabacionArreglos, ElAsientoMasNuevoNoVaAlDiaDelCierreYSuNumeroNoSeRepite) {
    // El asiento más nuevo de la sección 12; llevarlo al día del cierre de balance lo sacaría de la
    // numeración y el siguiente tomaría su número.
    const FilasArregloPrueba f = crearAsientoArreglo(Asiento(12000036));
    Grillas m = Cargar(12000036);
    Poner(m.diario(), f.debe, QStringLiteral("Fecha"), QStringLiteral("31/12/2023"));
    Poner(m.diario(), f.haber, QStringLiteral("Fecha"), QStringLiteral("31/12/2023"));
    QString texto;
    EXPECT_EQ(NumeroDeError([&] { Grabar(12000036, m); }, nullptr, &texto), Err::Negocio);
    EXPECT_EQ(texto, QStringLiteral("No se puede ingresar este movimiento a un ejercicio ya cerrado"));
    // "Cambiar Fecha de Operación" lo rechaza igual; el día siguiente pasa.
    EXPECT_EQ(NumeroDeError([] { clsCtaCte::ControlarFechaMovimiento(QDate(2023, 12, 31), false); }), Err::Negocio);
    // One day marks the limit: 31/12/2023 gives an error and 01/01/2024 gives 0, that is, no
    // error.
    EXPECT_EQ(NumeroDeError([] { clsCtaCte::ControlarFechaMovimiento(QDate(2024, 1, 1), false); }), 0);

    // The section forms the first digits of the entry number, so the next one is looked for among
    // those of 12. After 12000036 comes 12000037; if the older entry had dropped out of the count,
    // its number would be given again.
    Sistema().intSeccion = QStringLiteral("12");
    const qint64 nuevo = grabarAsientoPrueba({{caja, true, Importe(10)}, {ventas, false, Importe(10)}}, QDate(2024, 3, 20));
    EXPECT_EQ(nuevo, 12000037);
    // A single distinct date means that the rejected save did not move one of the two rows and
    // leave the other behind.
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(DISTINCT Fecha) FROM Asientos WHERE NroAsiento = 12000036")), 1);
}

TEST_P(GrabacionArreglos, LasFilasDeUnComprobanteAnterioresAlCierreSeMuestranYNuncaSeGraban) {
    // El comprobante tiene un par de renglones del ejercicio cerrado y otro del abierto.
    const qint64 viejoDebe = crearRenglon(RenglonPrueba(caja, QDate(2023, 12, 20), 12000050).debe(700).concepto(QStringLiteral("VIEJO")));
    const qint64 viejoHaber = crearRenglon(RenglonPrueba(ventas, QDate(2023, 12, 20), 12000050).haber(700).concepto(QStringLiteral("VIEJO")));
    const FilasArregloPrueba f = crearAsientoArreglo(Asiento(12000050).iva(0));
    // Four lines under one entry number: 700 against 700 in the closed year and 1500 against 1500
    // in the open one. Each pair balances by itself, so leaving the old one out does not upset the
    // other.
    const qint64 mov = Recibo(12000050, {{viejoDebe, caja, 700, 0}, {viejoHaber, ventas, 0, 700}, {f.debe, caja, 1500, 0}, {f.haber, ventas, 0, 1500}});
    Grillas m = CargarCaja(12000050, mov);
    ASSERT_EQ(m.diario().Filas(), 4);
    // FilaDe turns the row id into its position in the grid, so the check does not depend on the
    // order in which the rows were loaded.
    EXPECT_TRUE(m.diario().filas[size_t(FilaDe(m.diario(), viejoDebe))].soloLectura);
    EXPECT_TRUE(m.diario().filas[size_t(FilaDe(m.diario(), viejoHaber))].soloLectura);
    EXPECT_FALSE(m.diario().filas[size_t(FilaDe(m.diario(), f.debe))].soloLectura);
    // Sin IVA ni cuenta corriente del comprobante (la fila del asiento es de otro tipo), sus
    // grillas quedan sin columnas: no se agregan filas que no se grabarían.
    EXPECT_TRUE(m.iva().SinColumnas());
    EXPECT_TRUE(m.ctacte().SinColumnas());

    // Lo que se escriba en ellas (aun sin la marca) no se graba ni se agrega otra vez.
    Poner(m.diario(), viejoDebe, QStringLiteral("Concepto"), QStringLiteral("CAMBIADO"));
    // Taking the mark off all the rows shows that the save does not rely on it: the mark serves
    // the window, and the save has to recognise the closed rows by itself.
    for (auto& fila : m.diario().filas) fila.soloLectura = false;
    // If this 9 were counted, the grid would add up to 2200 against 1509 and the save would be
    // rejected. It goes through, so what is typed in closed rows is left out of the balance as
    // well.
    Poner(m.diario(), viejoHaber, QStringLiteral("Haber"), QStringLiteral("9"));
    Poner(m.diario(), f.haber, QStringLiteral("Concepto"), QStringLiteral("NUEVO"));
    GrabarCaja(12000050, m, mov);
    EXPECT_EQ(Filas(QStringLiteral("SELECT Concepto, Debe, Haber FROM Asientos WHERE NroAsiento = 12000050 ORDER BY AsientoId")),
              (QStringList{"VIEJO|700.00|0.00", "VIEJO|0.00|700.00", "COBRANZA|1500.00|0.00", "NUEVO|0.00|1500.00"}));
    // Still four: the closed rows were not taken for new ones, which would have added treasury
    // lines for them.
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCajaDetalle")), 4);

    // Grabar otro comprobante que el cargado es un mensaje.
    EXPECT_EQ(NumeroDeError([&] { GrabarCaja(12000050, m, mov + 1); }), Err::Negocio);
}

// A voucher does not store the ids of its current account rows, so they are found by identity, and
// which identity depends on the type of voucher. Each entry is created without such rows so that
// only those added here can match.
TEST_P(GrabacionArreglos, LaCuentaCorrienteDeUnComprobanteSegunSuTipo) {
    // Un recibo: las filas del asiento con su día, tipo y número.
    const FilasArregloPrueba r = crearAsientoArreglo(Asiento(12000061).sinCtaCte().iva(0));
    const qint64 recibo = crearComprobanteCaja(ComprobanteCajaPrueba(2).nro(45).asiento(12000061).fecha(QDate(2024, 3, 1)).renglon(caja, 1500, 0)
                                                   .enRenglon(QStringLiteral("AsientoId"), r.debe));
    // This is the row that must be found. The next two repeat its client, type and entry but
    // differ in one thing each, number 46 or date 02/03, so neither a match without the number nor
    // one without the day would give a single row.
    const qint64 delRecibo = crearRenglonCtaCte(RenglonCtaCtePrueba(perez).tipo(2).fecha(QDate(2024, 3, 1)).asiento(12000061).columna(QStringLiteral("Nro"), 45));
    crearRenglonCtaCte(RenglonCtaCtePrueba(perez).tipo(2).fecha(QDate(2024, 3, 1)).asiento(12000061).columna(QStringLiteral("Nro"), 46));
    crearRenglonCtaCte(RenglonCtaCtePrueba(perez).tipo(2).fecha(QDate(2024, 3, 2)).asiento(12000061).columna(QStringLiteral("Nro"), 45));
    // Una minuta con IVA: las filas de la identidad de su primer IVA.
    const FilasArregloPrueba mi = crearAsientoArreglo(Asiento(13000070).sinCtaCte().iva(0));
    // The minuta is type 3 with number 8, while its IVA row is type 1, prefix 3, number 77. The
    // current account row follows the second identity, so searching by the number of the minuta
    // would not find it.
    const qint64 minuta = crearComprobanteCaja(ComprobanteCajaPrueba(3).nro(8).asiento(13000070).fecha(QDate(2024, 3, 1)).renglon(caja, 1500, 0)
                                                   .enRenglon(QStringLiteral("AsientoId"), mi.debe));
    crearFila(QStringLiteral("IVA"), QStringLiteral("IvaId"),
              {{QStringLiteral("TipoComprobanteId"), 1}, {QStringLiteral("Prefijo"), 3}, {QStringLiteral("Nro"), 77},
               {QStringLiteral("NroAsiento"), 13000070}, {QStringLiteral("ClienteId"), perez}, {QStringLiteral("MovCajaId"), minuta},
               {QStringLiteral("FCarga"), QDateTime(QDate(2024, 3, 1), QTime(0, 0))}});
    const qint64 delIva = crearRenglonCtaCte(RenglonCtaCtePrueba(perez).tipo(1).asiento(13000070).columna(QStringLiteral("Prefijo"), 3).columna(QStringLiteral("Nro"), 77));
    // Una minuta sin IVA: las de su propia identidad.
    const FilasArregloPrueba ms = crearAsientoArreglo(Asiento(13000071).sinCtaCte().iva(0));
    const qint64 sinIva = crearComprobanteCaja(ComprobanteCajaPrueba(3).nro(9).asiento(13000071).fecha(QDate(2024, 3, 1)).renglon(caja, 1500, 0)
                                                   .enRenglon(QStringLiteral("AsientoId"), ms.debe));
    // With no IVA to follow, the identity is that of the voucher itself: type 3, prefix 1, number
    // 9.
    const qint64 propia = crearRenglonCtaCte(RenglonCtaCtePrueba(gomez).tipo(3).asiento(13000071).columna(QStringLiteral("Prefijo"), 1).columna(QStringLiteral("Nro"), 9));

    const struct {
        const char* nombre;
        qint64 nro, mov, ctacte;
        int ivas;
    } casos[] = {{"recibo", 12000061, recibo, delRecibo, 0}, {"minuta con IVA", 13000070, minuta, delIva, 1}, {"minuta sin IVA", 13000071, sinIva, propia, 0}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Grillas m = CargarCaja(caso.nro, caso.mov);
        // An ASSERT and not an EXPECT, because the next check reads row 0, which would not exist
        // in an empty grid.
        ASSERT_EQ(m.ctacte().Filas(), 1);
        EXPECT_EQ(m.ctacte().Celda(0, 0).toLongLong(), caso.ctacte);
        EXPECT_EQ(m.iva().Filas(), caso.ivas);
        // The entry has two diary rows but the voucher links only the debit one, and that is the
        // only one shown.
        EXPECT_EQ(m.diario().Filas(), 1);
    }
}

TEST_P(GrabacionArreglos, LaVentanaDeFechasDeUnAsientoPorNumero) {
    // El ejercicio anterior sin cerrar: cierre al 31/12/2022, ejercicio actual desde el 01/01/2024.
    fijarCierres({.balance = QDate(2022, 12, 31), .inicio = QDate(2024, 1, 1)});
    // The same number holds two balanced pairs, 100 in 2023 and 50 in 2024, so the entry can be
    // saved with either window. The first row of the second pair falls exactly on the start of the
    // year to test that limit.
    const qint64 a1 = crearRenglon(RenglonPrueba(caja, QDate(2023, 6, 10), 20000001).debe(100));
    const qint64 a2 = crearRenglon(RenglonPrueba(ventas, QDate(2023, 6, 10), 20000001).haber(100));
    const qint64 b1 = crearRenglon(RenglonPrueba(caja, QDate(2024, 1, 1), 20000001).debe(50));
    const qint64 b2 = crearRenglon(RenglonPrueba(ventas, QDate(2024, 2, 10), 20000001).haber(50));
    // Returns the ids in grid order, so the comparisons check which rows were loaded and also
    // their order.
    auto ids = [](const GrillaArreglo& g) {
        QList<qint64> l;
        for (int f = 0; f < g.Filas(); ++f) l << g.Celda(f, 0).toLongLong();
        return l;
    };
    // 1: desde el inicio del ejercicio (el día mismo incluido); otro valor: posterior al cierre.
    EXPECT_EQ(ids(Cargar(20000001, 1).diario()), (QList<qint64>{b1, b2}));
    EXPECT_EQ(ids(Cargar(20000001, 2).diario()), (QList<qint64>{a1, a2, b1, b2}));
    EXPECT_EQ(ids(Cargar(20000001, 0).diario()), (QList<qint64>{a1, a2, b1, b2}));
    // Grabar con la ventana del ejercicio actual no toca (ni borra) lo anterior.
    Grillas m = Cargar(20000001, 1);
    Poner(m.diario(), b1, QStringLiteral("Debe"), QStringLiteral("80"));
    Poner(m.diario(), b2, QStringLiteral("Haber"), QStringLiteral("80"));
    // The 1 is the same window used in the load. The rows of 2023 are not in the grid, but they
    // are outside the window too, so their absence is not read as a deletion.
    Grabar(20000001, m, 1);
    EXPECT_EQ(Filas(QStringLiteral("SELECT Debe, Haber FROM Asientos ORDER BY AsientoId")),
              (QStringList{"100.00|0.00", "0.00|100.00", "80.00|0.00", "0.00|80.00"}));
    // Con la del cierre, lo que falta en la grilla se borra.
    m = Cargar(20000001, 2);
    // Both rows of the pair are removed, since taking out only one would leave the entry without
    // balance. Now they are inside the window, so their absence does delete them.
    Quitar(m.diario(), a1);
    Quitar(m.diario(), a2);
    Grabar(20000001, m, 2);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos")), 2);
}

// The voucher lines are rewritten from the diary when the entry is saved, even if nothing was
// edited. The kind of entry comes from the digits before the last six: 88000001 is an 88 and
// 87000001 is not.
TEST_P(GrabacionArreglos, ElComprobanteDeCorretajeSigueALosRenglonesDeUnAsiento88) {
    struct Caso {
        const char* nombre;
        qint64 nro;
        bool opcion;
        bool cambia;
    };
    const Caso casos[] = {{"asiento 88 con la opción", 88000001, true, true},
                          {"asiento 88 sin la opción", 88000002, false, false},
                          {"otro asiento con la opción", 87000001, true, false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        if (caso.opcion) Opciones::Activar(QStringLiteral("OpcionComprobantesCorredor"));
        else Opciones::Apagar(QStringLiteral("InstArreglosCorredor"));
        const QDate dia(2024, 3, 1);
        // Three rows that balance, 1000 against 600 plus 400. The first has kilos on one side, the
        // second on the other and the third has none, to cover the three ways of filling the
        // single KILOS column.
        crearRenglon(RenglonPrueba(caja, dia, caso.nro).debe(1000).kilos(500, 0));
        crearRenglon(RenglonPrueba(ventas, dia, caso.nro).haber(600).kilos(0, 300));
        crearRenglon(RenglonPrueba(deudores, dia, caso.nro).haber(400));
        const qint64 comp = crearFila(QStringLiteral("ComprobantesCorredor"), QStringLiteral("ComprobanteCorredorId"),
                                      {{QStringLiteral("NroAsiento"), caso.nro}, {QStringLiteral("Fecha"), QDateTime(dia, QTime(0, 0))}});
        // Two lines with values that cannot be mistaken for those of the diary. There is one fewer
        // than the diary rows, so following the entry means replacing two and adding a third.
        for (int n : {1, 2})
            crearFila(QStringLiteral("ComprobantesAsiento"), QStringLiteral("ComprobanteAsientoId"),
                      {{QStringLiteral("ComprobanteCorredorId"), comp}, {QStringLiteral("Nro"), n}, {QStringLiteral("CuentaContableId"), banco},
                       {QStringLiteral("Debe"), 1}, {QStringLiteral("Haber"), 1}, {QStringLiteral("KILOS"), 1}});
        Grillas m = Cargar(caso.nro);
        // Saved just as it was loaded: any change in the voucher lines comes from the save itself
        // and not from an edit.
        Grabar(caso.nro, m);
        const QStringList lineas = Filas(QStringLiteral("SELECT Nro, CuentaContableId, Debe, Haber, KILOS, Alicuota FROM ComprobantesAsiento "
                                                        "WHERE ComprobanteCorredorId = ? ORDER BY Nro"),
                                         {comp});
        // The 500 and the 300 reach KILOS whichever side they were on. The row without kilos
        // leaves KILOS empty and has Alicuota at 0.00.
        if (caso.cambia)
            EXPECT_EQ(lineas, (QStringList{QStringLiteral("1|%1|1000.00|0.00|500.00|").arg(caja), QStringLiteral("2|%1|0.00|600.00|300.00|").arg(ventas),
                                           QStringLiteral("3|%1|0.00|400.00||0.00").arg(deudores)}));
        else
            EXPECT_EQ(lineas, (QStringList{QStringLiteral("1|%1|1.00|1.00|1.00|").arg(banco), QStringLiteral("2|%1|1.00|1.00|1.00|").arg(banco)}));
    }
}

// Several factory rows can hang from one diary row, so AsientoId is not enough to tell them apart
// and each is saved by asientofabricaId.
TEST_P(GrabacionArreglos, ElRepartoDeFabricaSeGrabaPorSuPropioId) {
    Opciones::Activar(QStringLiteral("OpcionAsientosFabrica"));
    const FilasArregloPrueba f = crearAsientoArreglo(Asiento(12000045).iva(0).sinCtaCte());
    auto reparto = [&](qint64 asientoId, int debe, int haber) {
        return crearFila(QStringLiteral("AsientosFabrica"), QStringLiteral("asientofabricaId"),
                         {{QStringLiteral("AsientoId"), asientoId}, {QStringLiteral("NroAsiento"), 12000045},
                          {QStringLiteral("CuentaContableId"), costoCampo}, {QStringLiteral("Debe"), debe}, {QStringLiteral("Haber"), haber}});
    };
    // Dos repartos del mismo renglón: cada uno se corrige por su id.
    const qint64 r1 = reparto(f.debe, 1000, 0), r2 = reparto(f.debe, 500, 0);
    Grillas m = Cargar(12000045);
    ASSERT_EQ(m.fabrica().Filas(), 2);
    Poner(m.fabrica(), r1, QStringLiteral("Debe"), QStringLiteral("900"));
    Poner(m.fabrica(), r2, QStringLiteral("Debe"), QStringLiteral("600"));
    // Un reparto nuevo del otro renglón.
    Agregar(m.fabrica(), {{"AsientoId", QString::number(f.haber)}, {"NroAsiento", "12000045"}, {"CuentaContableId", QString::number(costoCampo)},
                          {"Haber", "1,500.00"}});
    Grabar(12000045, m);
    EXPECT_EQ(Filas(QStringLiteral("SELECT AsientoId, Debe, Haber FROM AsientosFabrica ORDER BY asientofabricaId")),
              (QStringList{QStringLiteral("%1|900.00|0.00").arg(f.debe), QStringLiteral("%1|600.00|0.00").arg(f.debe),
                           QStringLiteral("%1|0.00|1500.00").arg(f.haber)}));
    // Sin la opción, la cuarta grilla no se lee (una grilla cargada sin filas lo borraría todo).
    GrillaArreglo vacia = Cargar(12000045).fabrica();
    // Only the rows go; the titles stay, so the grid does not look like one that was never loaded
    // but like one from which the user removed everything.
    vacia.filas.clear();
    Opciones::Apagar(QStringLiteral("InstAsientosFabrica"));
    m = Cargar(12000045);
    EXPECT_TRUE(m.fabrica().SinColumnas());
    m.g[3] = vacia;
    Grabar(12000045, m);
    // The three rows are the two corrected ones and the one added before, all still there after
    // saving with the emptied grid.
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM AsientosFabrica")), 3);
}

} // namespace

// The TEST_P bodies run only through this instantiation, which gives the suite its parameters.
ERP_INSTANCIAR_MOTORES(GrabacionArreglos);

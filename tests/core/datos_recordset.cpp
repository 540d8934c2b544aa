// Recordset: las filas leídas se guardan por columna en forma compacta y se devuelven como las dio
// el motor; las ediciones, el orden y los lotes grandes siguen igual, en los dos motores.
#include "EntornoPrueba.h"
#include "core/datos/RecordsetDatos.h"
#include "core/datos/basConexiones.h"
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace basConexiones;

namespace {
// Checks that values keep their type and content on their way through the program's data access.
// The first tests work without a database: they fill single columns by hand, or compare the quick
// text readers with the full ones. The others start from the same four rows, loaded before each
// test, and read, edit or save them through a Recordset. Expected amounts and dates are built by
// the two small helpers here, and nearly all comparisons of type and value go through
// esperarMismoValor, which is stricter than comparing two QVariant directly.
QVariant importeLeido(const char* t) { return QVariant::fromValue(Importe::DesdeTexto(QString::fromLatin1(t))); }
// Builds a QDateTime even when only the day is given, with the time at midnight, because the
// program returns dates in that type and a QDate would fail the type comparison.
QVariant fechaLeida(int a, int m, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return QVariant(QDateTime(QDate(a, m, d), QTime(h, mi, s, ms)));
}

// Igual en tipo y en valor; un Null es un QVariant inválido.
void esperarMismoValor(const QVariant& v, const QVariant& esperado, const QString& donde) {
    if (!esperado.isValid()) {
        EXPECT_FALSE(v.isValid()) << donde.toStdString() << ": " << v.typeName();
        return;
    }
    ASSERT_TRUE(v.isValid()) << donde.toStdString();
    // The type is compared apart from the value because QVariant can convert between numeric types
    // when comparing: an int 7 and a qlonglong 7 count as equal, and a change of type would go
    // unseen.
    EXPECT_STREQ(v.typeName(), esperado.typeName()) << donde.toStdString();
    // Amounts are taken out and compared with their own operator, so the result does not depend on
    // how QVariant treats a type that is not Qt's.
    if (esperado.metaType() == QMetaType::fromType<Importe>())
        EXPECT_EQ(v.value<Importe>(), esperado.value<Importe>()) << donde.toStdString();
    else
        EXPECT_EQ(v, esperado) << donde.toStdString() << ": " << v.toString().toStdString() << " / "
                               << esperado.toString().toStdString();
}
} // namespace

// ---------------------------------------------------------------- la columna sola

TEST(ColumnaLeida, ElValorComparableOrdenaComoElValorSinArmarlo) {
    struct Caso {
        const char* que;
        std::vector<QVariant> valores;   // en orden creciente, el primero Null
    };
    // Each list crosses a boundary that could break the order: negative to positive, past 32 bits
    // with 5000000000, the leap day before 1 March, and the last millisecond of a day after the
    // first second of the day before. The Null goes first because the loop treats index 0 as the
    // only null.
    const std::vector<Caso> casos = {
        {"enteros", {QVariant(), QVariant(qlonglong(-3)), QVariant(qlonglong(0)), QVariant(qlonglong(5000000000LL))}},
        {"importes", {QVariant(), importeLeido("-0.0001"), importeLeido("0"), importeLeido("1234.5678")}},
        {"fechas sin hora", {QVariant(), fechaLeida(1899, 12, 30), fechaLeida(2024, 2, 29), fechaLeida(2024, 3, 1)}},
        {"fechas con hora", {QVariant(), fechaLeida(2024, 3, 1), fechaLeida(2024, 3, 1, 0, 0, 1), fechaLeida(2024, 3, 2, 23, 59, 59, 999)}},
    };
    for (const Caso& c : casos) {
        ColumnaLeida col;
        for (const QVariant& v : c.valores) col.agregar(v);
        // Starting at the lowest int64 lets the first real value, which may be negative, pass the
        // same "greater than the previous" check as the rest.
        int64_t anterior = std::numeric_limits<int64_t>::min();
        for (size_t i = 0; i < c.valores.size(); ++i) {
            int64_t v = 0;
            bool nulo = false;
            ASSERT_TRUE(col.comparable(i, v, nulo)) << c.que;
            EXPECT_EQ(nulo, i == 0) << c.que << " " << i;
            if (i == 0) continue;
            EXPECT_GT(v, anterior) << c.que << " " << i;
            anterior = v;
        }
    }
    // Un entero y un importe iguales dan lo mismo; los textos y los reales no son comparables así.
    ColumnaLeida enteros, importes, textos, reales;
    enteros.agregar(QVariant(qlonglong(12)));
    importes.agregar(importeLeido("12"));
    textos.agregar(QVariant(QStringLiteral("12")));
    reales.agregar(QVariant(12.5));
    int64_t a = 0, b = 0;
    bool nulo = false;
    ASSERT_TRUE(enteros.comparable(0, a, nulo));
    ASSERT_TRUE(importes.comparable(0, b, nulo));
    EXPECT_EQ(a, b);
    EXPECT_FALSE(textos.comparable(0, a, nulo));
    EXPECT_FALSE(reales.comparable(0, a, nulo));
}

TEST(ColumnaLeida, DevuelveCadaValorConSuTipoAunqueLaColumnaCambieDeForma) {
    const QString largo(300, QChar(u'ñ'));
    // In most of these cases a later value does not fit the form that suited the first ones. For
    // example, -2147483648 is the lowest 32-bit integer and still fits, but 5000000000 does not,
    // so the column has to widen without altering the 7 already stored. The byte array gives its
    // length, 2, because its first byte is zero and would otherwise end it.
    const std::vector<std::pair<const char*, std::vector<QVariant>>> casos = {
        {"nulos y después textos", {QVariant(), QVariant(), QString::fromUtf8("Ñandú"), QString::fromLatin1(""),
                                    QString::fromUtf8("Precio € 10 😀"), QVariant(), QStringLiteral("x"), largo}},
        {"enteros que dejan de caber en 32 bits", {QVariant(qlonglong(7)), QVariant(qlonglong(-2147483648LL)),
                                                   QVariant(qlonglong(5000000000LL)), QVariant(), QVariant(qlonglong(-1))}},
        {"enteros de otro tipo pasan a variantes", {QVariant(7), QVariant(qlonglong(8)), QVariant(true), QVariant(9u)}},
        {"importes", {importeLeido("1234.5678"), QVariant(), importeLeido("-0.0001"), importeLeido("12345678901.2345")}},
        {"fechas sin hora y después con hora", {fechaLeida(2026, 3, 1), QVariant(), fechaLeida(1899, 12, 30),
                                                fechaLeida(2026, 3, 2, 10, 20, 30, 456), fechaLeida(2026, 3, 3)}},
        {"fechas que no caben en la forma corta", {fechaLeida(2026, 1, 1), QVariant(QDateTime(QDate(2026, 1, 1), QTime(3, 0), Qt::UTC)),
                                                   QVariant(QDateTime())}},
        {"reales y tipos sueltos", {QVariant(1.5), QVariant(-0.0), QVariant(QByteArray("\x00\x01", 2)), QVariant(QDate(2026, 1, 1))}},
        {"un Null con tipo queda tal cual", {QVariant(QStringLiteral("a")), QVariant(QMetaType::fromType<QString>())}},
        {"un texto nulo que no es Null queda tal cual", {QVariant(QStringLiteral("a")), QVariant(QString()), QVariant(QStringLiteral("b"))}},
    };
    for (const auto& [que, valores] : casos) {
        ColumnaLeida c;
        for (const QVariant& v : valores) c.agregar(v);
        ASSERT_EQ(c.size(), valores.size()) << que;
        // The values are read only after all have been added, so the first rows are checked after
        // any change of form that the later ones caused.
        for (size_t i = 0; i < valores.size(); ++i) {
            const QString donde = QStringLiteral("%1, fila %2").arg(QString::fromLatin1(que)).arg(i);
            // A Null with a type is valid and null at once, so it cannot go through
            // esperarMismoValor, which takes an invalid QVariant as the only Null. Here it must
            // keep both its nullness and its type name.
            if (valores[i].isValid() && valores[i].isNull()) {
                EXPECT_TRUE(c.valor(i).isNull()) << donde.toStdString();
                EXPECT_STREQ(c.valor(i).typeName(), valores[i].typeName()) << donde.toStdString();
            } else {
                esperarMismoValor(c.valor(i), valores[i], donde);
            }
            EXPECT_EQ(c.esNulo(i), valores[i].isNull()) << donde.toStdString();
            // QString's == takes a null text and an empty one as equal, so the comparison above
            // cannot tell them apart and this one does.
            if (valores[i].metaType() == QMetaType::fromType<QString>()) {
                EXPECT_EQ(c.valor(i).toString().isNull(), valores[i].toString().isNull()) << donde.toStdString();
            }
        }
    }
}

TEST(ColumnaLeida, ImportesYFechasEscritosPorElMotorSeLeenComoLaLecturaCompleta) {
    // La lectura rápida de los textos del motor da lo mismo que Importe::DesdeTexto; lo que no
    // reconoce lo deja para la lectura completa.
    for (const char* t : {"0", "1234.5678", "-1234.56785", "1234.56784", "-0.00005", ".5", "-.5", "5.", "+7.25", "1,5",
                          "12345678901234.9999", "00012.3400", "0.99995"}) {
        // The list covers both signs, a missing whole or decimal part, the comma as decimal
        // separator, leading zeros and a fifth decimal. The pair 1234.56785 and 1234.56784 falls
        // on each side of the rounding limit, where the two readings could most easily differ.
        int64_t d = 0;
        const QString s = QString::fromLatin1(t);
        ASSERT_TRUE(RecordsetInterno::ImporteTextoSimple(s.constData(), s.size(), d)) << t;
        EXPECT_EQ(d, Importe::DesdeTexto(s).Diezmilesimos()) << t;
    }
    // Not everything here is a bad number: 1e5 is one, and 123456789012345 is refused for its 15
    // whole digits, while 14 passed above. Fourteen plus four decimals make 18 digits, which
    // always fit in an int64; 19 may not.
    for (const char* t : {"", "-", ".", " 1", "1 ", "1.2.3", "1e5", "abc", "123456789012345", "--1", "1.5x", "NaN"}) {
        int64_t d = 0;
        const QString s = QString::fromLatin1(t);
        EXPECT_FALSE(RecordsetInterno::ImporteTextoSimple(s.constData(), s.size(), d)) << t;
    }
    for (const char* t : {"2026-03-01 00:00:00", "2026-03-01", "2026-03-01T10:20", "2026-03-01 10:20:30.456", "1899-12-30 00:00:00",
                          "0001-01-01 00:00:00", "2024-02-29 23:59:59.999", "2026-03-01xyz"}) {
        int64_t juliano = 0;
        int ms = 0;
        const QString s = QString::fromLatin1(t);
        ASSERT_TRUE(RecordsetInterno::PartesFechaTexto(s.constData(), s.size(), juliano, ms)) << t;
        // The quick reader gives a day number and milliseconds since midnight instead of a
        // QDateTime. For 10:20:30.456 that is 37230 seconds and 456 thousandths, 37230456. A text
        // without a time must give the same midnight as the full reading, and text after a
        // complete date does not make it fail.
        const QDateTime completa = RecordsetInterno::LeerFechaTexto(s);
        EXPECT_EQ(juliano, completa.date().toJulianDay()) << t;
        EXPECT_EQ(ms, completa.time().msecsSinceStartOfDay()) << t;
    }
    // The right shape is not enough: 30 February, month 13 and hour 25 are refused as impossible,
    // and year 0 does not exist for QDate, although year 1 was accepted above.
    for (const char* t : {"2026-02-30", "2026-13-01", "2026-03-01 25:00:00", "01/03/2026", "2026/03/01", "0000-01-01", ""}) {
        int64_t juliano = 0;
        int ms = 0;
        const QString s = QString::fromLatin1(t);
        EXPECT_FALSE(RecordsetInterno::PartesFechaTexto(s.constData(), s.size(), juliano, ms)) << t;
    }
}

// ---------------------------------------------------------------- contra el motor

class RecordsetLeido : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        const bool pg = esPostgres();
        // The key is generated by the engine but can also be given by hand, which the test of the
        // batch with all types needs for its rows 1 and 2. Only the key clause and the names of
        // the date and binary types change between engines.
        EjecutarDirecto(QStringLiteral("CREATE TABLE PruebaValores (Id INTEGER PRIMARY KEY %1, Texto VARCHAR(40), Entero INTEGER, "
                                       "Grande BIGINT, Monto NUMERIC(18,4), Fecha %2, Real DOUBLE PRECISION, Datos %3)")
                            .arg(pg ? QStringLiteral("GENERATED BY DEFAULT AS IDENTITY") : QStringLiteral("AUTOINCREMENT"),
                                 pg ? QStringLiteral("TIMESTAMP") : QStringLiteral("DATETIME"),
                                 pg ? QStringLiteral("BYTEA") : QStringLiteral("BLOB")));
        const QVariant nada;
        // The order counts: these rows get Ids 1 to 4, and the tests refer to them by position or
        // by Id. The second has an empty text, which is not a Null, and the third is Null in every
        // column but its key.
        const std::vector<QVariantList> filas = {
            {QString::fromUtf8("Ñandú"), 7, qlonglong(5), importeLeido("1234.5678"), QDate(2026, 3, 1), 1.5, QByteArray("ab")},
            {QString::fromLatin1(""), -3, qlonglong(5000000000LL), importeLeido("-0.0001"), QDateTime(QDate(2026, 3, 2), QTime(10, 20, 30, 456)),
             nada, QByteArray()},
            {nada, nada, nada, nada, nada, nada, nada},
            {QString::fromUtf8("Precio € 10 😀"), 2147483647, qlonglong(-5000000000LL), importeLeido("12345678901.2345"),
             QDate(1899, 12, 30), -0.25, QByteArray("\x00\xff", 2)},
        };
        for (const QVariantList& f : filas)
            EjecutarDirecto(QStringLiteral("INSERT INTO PruebaValores (Texto, Entero, Grande, Monto, Fecha, Real, Datos) "
                                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                            f);
    }
};

TEST_P(RecordsetLeido, CadaValorEsElDelMotorConLosImportesYLasFechasDelPrograma) {
    Recordset rs = GetRs(QStringLiteral("SELECT * FROM PruebaValores ORDER BY Id"));
    // La vara: los mismos valores leídos por Qt sin el acceso a datos del programa.
    QSqlDatabase db = ConexionQtDirecta(bases().Cadena(), QStringLiteral("vara_%1").arg(GetParam().nombre));
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM PruebaValores ORDER BY Id")));
    // Amounts and dates are expected by hand and not taken from the direct Qt query, because the
    // program turns them into its own types and the driver's values would not match.
    const QVariantList montos = {importeLeido("1234.5678"), importeLeido("-0.0001"), QVariant(), importeLeido("12345678901.2345")};
    const QVariantList fechas = {fechaLeida(2026, 3, 1), fechaLeida(2026, 3, 2, 10, 20, 30, 456), QVariant(), fechaLeida(1899, 12, 30)};
    int fila = 0;
    // Both readings advance together and rely on the same ORDER BY; without it, rows could be
    // compared with others. The checks after the loop confirm that both end after four rows.
    for (; q.next(); ++fila, rs.MoveNext()) {
        ASSERT_FALSE(rs.Eof());
        for (const char* col : {"Id", "Texto", "Entero", "Grande", "Real", "Datos"}) {
            const QVariant motor = q.value(q.record().indexOf(QString::fromLatin1(col).toLower()));
            // Qt's driver can give a Null that still carries a type, while the Recordset gives an
            // invalid QVariant, so the first is brought to the second before comparing.
            esperarMismoValor(rs(QString::fromLatin1(col)).Value(), motor.isNull() ? QVariant() : motor,
                         QStringLiteral("%1, fila %2").arg(QString::fromLatin1(col)).arg(fila));
        }
        esperarMismoValor(rs("Monto").Value(), montos[fila], QStringLiteral("Monto, fila %1").arg(fila));
        esperarMismoValor(rs("Fecha").Value(), fechas[fila], QStringLiteral("Fecha, fila %1").arg(fila));
        EXPECT_EQ(rs("Texto").IsNull(), fila == 2);
    }
    EXPECT_EQ(fila, 4);
    EXPECT_TRUE(rs.Eof());
}

TEST_P(RecordsetLeido, UnaColumnaDeSQLiteConValoresDeOtroTipoLosDevuelveComoVinieron) {
    if (esPostgres()) GTEST_SKIP() << "PostgreSQL no guarda un texto en una columna entera";
    EjecutarDirecto(QStringLiteral("INSERT INTO PruebaValores (Texto, Entero, Monto, Fecha) VALUES ('raro', 'abc', 'x', 'mañana')"));
    // The calculated column has no declared type in the table, and even so 7 * 1.5 must come back
    // as the amount 10.5, not as a real.
    Recordset rs = GetRs(QStringLiteral("SELECT Entero, Monto, Fecha, Entero * 1.5 AS Calculado FROM PruebaValores ORDER BY Id"));
    esperarMismoValor(rs("Entero").Value(), QVariant(qlonglong(7)), QStringLiteral("primera"));
    esperarMismoValor(rs("Calculado").Value(), importeLeido("10.5"), QStringLiteral("calculado"));
    rs.MoveLast();
    esperarMismoValor(rs("Entero").Value(), QVariant(QStringLiteral("abc")), QStringLiteral("texto en entero"));
    // An amount that cannot be read becomes the default Importe, whereas the text in the integer
    // column came back as text.
    esperarMismoValor(rs("Monto").Value(), QVariant::fromValue(Importe()), QStringLiteral("texto en importe"));
    // An unreadable date gives no valid date but is not Null either, so whoever reads it can tell
    // bad content from an empty field.
    EXPECT_FALSE(rs("Fecha").Value().toDateTime().isValid());
    EXPECT_FALSE(rs("Fecha").IsNull());
    rs.MoveFirst();
    esperarMismoValor(rs("Entero").Value(), QVariant(qlonglong(7)), QStringLiteral("primera, después del cambio de forma"));
}

TEST_P(RecordsetLeido, EdicionesOrdenFiltroYMarcadoresSobreFilasLeidas) {
    Recordset rs = GetRs(QStringLiteral("SELECT * FROM PruebaValores ORDER BY Id"), {}, true);
    rs.SetSort(QStringLiteral("Fecha DESC"));   // 2026-03-02, 2026-03-01, 1899-12-30, Null
    EXPECT_EQ(rs("Entero").toInt(), -3);
    rs.MoveNext();
    // The marker is taken on the second row of the sorted view, the one with Id 1, and has to lead
    // back to that same row after moving, filtering and cancelling.
    const Recordset::Marcador m = rs.Bookmark();
    EXPECT_EQ(rs("Texto").toString(), QString::fromUtf8("Ñandú"));
    rs("Texto") = QStringLiteral("Cambiado");
    rs("Monto") = QStringLiteral("1.5");
    EXPECT_EQ(rs("Texto").OriginalValue().toString(), QString::fromUtf8("Ñandú"));
    EXPECT_EQ(rs("Monto").toImporte(), Importe::DesdeTexto(QStringLiteral("1.5")));
    EXPECT_EQ(rs.EstadoFila(), Recordset::Estado::Modificada);
    rs.MoveFirst();
    rs.SetBookmark(m);
    EXPECT_EQ(rs("Texto").toString(), QStringLiteral("Cambiado"));

    // The filter works on the edited amount, still unsaved. The row with -0.0001 does not pass,
    // and neither does the one with a Null.
    rs.SetFilter(QStringLiteral("Monto > 1"));
    EXPECT_EQ(rs.RecordCount(), 2);   // la editada (1.5) y la de 12345678901.2345
    // The text is searched in lower case although the row holds "Cambiado", so the search must
    // ignore case.
    rs.Find(QStringLiteral("Texto = 'cambiado'"));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Bookmark(), m);
    rs.SetFilter(QString());
    // Cancelling returns the row to what was read and leaves nothing pending, without invalidating
    // the marker used on the next line.
    rs.CancelBatch();
    rs.SetBookmark(m);
    EXPECT_EQ(rs("Texto").toString(), QString::fromUtf8("Ñandú"));
    EXPECT_EQ(rs("Monto").toImporte(), Importe::DesdeTexto(QStringLiteral("1234.5678")));
    EXPECT_FALSE(rs.HayCambios());

    // Una copia desconectada devuelve lo mismo, con las fechas a la medianoche.
    Recordset copia = CopiarRs(rs);
    copia.MoveFirst();
    rs.MoveFirst();
    for (; !rs.Eof(); rs.MoveNext(), copia.MoveNext())
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const QVariant v = rs.Valor(i);
            // Only valid dates change in the copy: 2026-03-02 10:20:30.456 is expected as
            // 2026-03-02 00:00, and a Null stays Null. Both recordsets are walked in step, so the
            // copy must also keep the row order.
            esperarMismoValor(copia.Valor(i), Ado::EsFecha(rs.Info(i).Type) && v.isValid() ? QVariant(QDateTime(v.toDateTime().date(), QTime(0, 0)))
                                                                                          : v,
                         rs.Info(i).Name);
        }
}

TEST_P(RecordsetLeido, UnLoteDeTodosLosTiposGrabaLoMismoQueUnComandoLigado) {
    const QVariantList valores = {QString::fromUtf8("Precio € 10 😀"), 42, qlonglong(-5000000000LL), importeLeido("-12.3456"),
                                  QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9, 10)), 0.125, QByteArray("\x00\x01\x02", 3)};
    EjecutarDirecto(QStringLiteral("DELETE FROM PruebaValores"));
    EjecutarDirecto(QStringLiteral("INSERT INTO PruebaValores (Id, Texto, Entero, Grande, Monto, Fecha, Real, Datos) "
                                   "VALUES (1, ?, ?, ?, ?, ?, ?, ?)"),
                    valores);
    // A condition that is never true brings the columns and their types without any row, so the
    // batch holds only the new one.
    Recordset rs = GetRs(QStringLiteral("SELECT * FROM PruebaValores WHERE 1 = 0"), {}, true);
    rs.AddNew();
    rs("Id") = 2;
    const char* cols[] = {"Texto", "Entero", "Grande", "Monto", "Fecha", "Real", "Datos"};
    for (int i = 0; i < 7; ++i) rs(QString::fromLatin1(cols[i])) = valores[i];
    {
        Transaccion t;
        rs.UpdateBatch();
        t.Commit();
    }
    Recordset leido = GetRs(QStringLiteral("SELECT * FROM PruebaValores ORDER BY Id"));
    ASSERT_EQ(leido.RecordCount(), 2);
    std::vector<QVariant> primera;
    // Column 0 is left out because the Ids, 1 and 2, differ on purpose; that is why column i is
    // later compared with primera[i - 1].
    for (int i = 1; i < leido.FieldCount(); ++i) primera.push_back(leido.Valor(i));
    leido.MoveNext();
    for (int i = 1; i < leido.FieldCount(); ++i) esperarMismoValor(leido.Valor(i), primera[size_t(i - 1)], leido.Info(i).Name);
    if (!esPostgres()) {
        // SQLite guarda cada valor con el mismo tipo de almacenamiento.
        Recordset tipos = GetRs(QStringLiteral("SELECT typeof(Texto) || typeof(Entero) || typeof(Grande) || typeof(Monto) || "
                                               "typeof(Fecha) || typeof(Real) || typeof(Datos) AS T FROM PruebaValores ORDER BY Id"));
        // SQLite can store the same value in more than one way in a column, and reading it through
        // the program could hide that. Each row's seven storage types are joined in one text, so a
        // difference in any column makes the two texts differ.
        const QString a = tipos("T").toString();
        tipos.MoveNext();
        EXPECT_EQ(tipos("T").toString(), a);
    }
}

TEST_P(RecordsetLeido, UnLoteGrandeDeAltasRecibeSusClavesEnOrdenJuntoConCambiosYBajas) {
    // Más filas que un grupo de altas, con una máscara distinta en el medio, un cambio y una baja.
    Recordset rs = GetRs(QStringLiteral("SELECT * FROM PruebaValores ORDER BY Id"), {}, true);
    rs("Texto") = QStringLiteral("cambiada");
    rs.MoveNext();
    rs.Delete();
    for (int i = 0; i < 600; ++i) {
        rs.AddNew();
        rs("Entero") = i;
        // Rows 300 to 309 leave Texto unset, so the list of filled columns changes twice: after
        // 300 rows and again after 310. Those ten are the ones counted further down with a Null
        // Texto.
        if (i < 300 || i >= 310) rs("Texto") = QStringLiteral("alta %1").arg(i);
        rs("Monto") = QVariant::fromValue(Importe(i));
    }
    {
        Transaccion t;
        rs.UpdateBatch();
        t.Commit();
    }
    EXPECT_FALSE(rs.HayCambios());
    QMap<int, qlonglong> enLaBase;
    // Entero is different in each new row, so it links a row in memory with its stored key. A map
    // of 600 entries also shows that none was lost.
    for (Recordset b = GetRs(QStringLiteral("SELECT Id, Entero FROM PruebaValores WHERE Id > 4")); !b.Eof(); b.MoveNext())
        enLaBase.insert(b("Entero").toInt(), b("Id").toLongLong());
    ASSERT_EQ(enLaBase.size(), 600);
    qlonglong anterior = 4;
    int vistas = 0;
    rs.MoveFirst();
    const QByteArray tipoLeido = rs("Id").Value().typeName();   // la clave vuelve con el tipo de las leídas
    for (; !rs.Eof(); rs.MoveNext()) {
        if (rs("Id").toLongLong() <= 4) continue;
        ++vistas;
        EXPECT_EQ(QByteArray(rs("Id").Value().typeName()), tipoLeido);
        EXPECT_EQ(rs("Id").toLongLong(), enLaBase.value(rs("Entero").toInt())) << rs("Entero").toInt();
        // Growing keys in the order of the additions show that each row received its own key, and
        // not that of a neighbour in the same group.
        EXPECT_GT(rs("Id").toLongLong(), anterior);
        anterior = rs("Id").toLongLong();
    }
    EXPECT_EQ(vistas, 600);
    EXPECT_EQ(GetRs(QStringLiteral("SELECT COUNT(*) FROM PruebaValores WHERE Texto IS NULL AND Id > 4")).Fields(0).toInt(), 10);
    EXPECT_EQ(GetRs(QStringLiteral("SELECT Texto FROM PruebaValores WHERE Id = 1"))("Texto").toString(), QStringLiteral("cambiada"));
    EXPECT_EQ(GetRs(QStringLiteral("SELECT COUNT(*) FROM PruebaValores WHERE Id = 2")).Fields(0).toInt(), 0);

    // La próxima alta fuera del lote sigue numerando después de las del lote.
    EjecutarDirecto(QStringLiteral("INSERT INTO PruebaValores (Texto) VALUES ('después')"));
    // This insert lets the engine choose the key. If the batch had written its keys without moving
    // the engine's counter, this one could repeat a used key or fall below them.
    EXPECT_GT(GetRs(QStringLiteral("SELECT Id FROM PruebaValores WHERE Texto = 'después'"))("Id").toLongLong(), anterior);
}

TEST_P(RecordsetLeido, UnaAltaRepetidaEnUnLoteGrandeNoGrabaNadaYLasFilasQuedanPendientes) {
    EjecutarDirecto(QStringLiteral("CREATE UNIQUE INDEX PruebaValoresEntero ON PruebaValores (Entero)"));
    const qlonglong antes = GetRs(QStringLiteral("SELECT COUNT(*) FROM PruebaValores")).Fields(0).toLongLong();
    Recordset rs = GetRs(QStringLiteral("SELECT * FROM PruebaValores WHERE 1 = 0"), {}, true);
    for (int i = 0; i < 400; ++i) {
        // The rest take 1000 to 1399, free of conflict, and the clash with the loaded row waits
        // until position 350, with 350 good rows ahead of it that must not remain saved.
        rs.AddNew();
        rs("Entero") = i == 350 ? 7 : 1000 + i;   // 7 ya está
    }
    BeginT();
    EXPECT_EQ(NumeroDeError([&] { rs.UpdateBatch(); }), Err::ClaveDuplicada);
    // Committing after the failure is deliberate: a rollback would remove the rows anyway and
    // prove nothing. The unchanged count shows that the failed batch undid its own inserts and
    // left the outer transaction usable, which in PostgreSQL requires going back to a savepoint
    // after an error.
    CommitT();
    EXPECT_EQ(GetRs(QStringLiteral("SELECT COUNT(*) FROM PruebaValores")).Fields(0).toLongLong(), antes);
    EXPECT_TRUE(rs.HayCambios());
    rs.MoveFirst();
    // The first row was a valid one, yet it must not keep a key from the failed attempt, since no
    // stored row has it.
    EXPECT_TRUE(rs("Id").IsNull());
}

ERP_INSTANCIAR_MOTORES(RecordsetLeido);

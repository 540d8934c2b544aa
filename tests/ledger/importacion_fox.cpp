// La importación de renglones del diario de otro sistema: los números y las fechas tal cual, la
// cuenta por su código (sin blancos), la parte por su cuenta corriente (0 si no existe), la nota
// cortada; todo o nada, con el origen de la importación en la falla.
#include "libros_prueba.h"

namespace {

// Feeds hand-made record sets to the importer and compares the entries table, read back as text,
// with the expected lines.
class ImportacionFox : public PruebaLibros {
protected:
    /// Un origen con las columnas de las tablas de FoxPro (el número de cuenta corriente como texto).
    static Recordset Origen(const std::vector<QVariantList>& filas) {
        // Each row needs nine values in this order. The last column is one the importer has no use
        // for, and its presence must not disturb the import.
        return PruebaReportes::Filas({"Nro_Asi:I", "FECHA:F", "CODIGO:T", "debe:N", "haber:N", "detalle:T", "notaexpli:T", "Cliente:T",
                                      "OtraColumna:T"},
                                     filas);
    }
    static QStringList Importados() {
        // Reads the lines back by id, that is, in the order they were written, one text per line.
        // Account and client appear as internal ids, and the last field joins DebeEsp and
        // HaberEsp, zero here because the source has neither.
        QStringList l;
        Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT * FROM Asientos ORDER BY AsientoId"));
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList f{rs.Valor(QStringLiteral("NroAsiento")).toString(), Formato::Texto(rs.Valor(QStringLiteral("Fecha"))),
                          rs.Valor(QStringLiteral("Codigo")).toString(), rs.Valor(QStringLiteral("CuentaContableId")).toString(),
                          Formato::Numero(Importe::Desde(rs.Valor(QStringLiteral("Debe"))), 2, false),
                          Formato::Numero(Importe::Desde(rs.Valor(QStringLiteral("Haber"))), 2, false),
                          rs.Valor(QStringLiteral("Concepto")).toString(), rs.Valor(QStringLiteral("NotaExplicativa")).toString(),
                          rs.Valor(QStringLiteral("ClienteId")).toString(),
                          Formato::Numero(Importe::Desde(rs.Valor(QStringLiteral("DebeEsp"))), 2, false) + QLatin1Char('/') +
                              Formato::Numero(Importe::Desde(rs.Valor(QStringLiteral("HaberEsp"))), 2, false)};
            l << f.join(QLatin1Char('|'));
        }
        return l;
    }
};

TEST_P(ImportacionFox, LosRenglonesConSusNumerosYFechasLaCuentaPorSuCodigoYLaPartePorSuCuentaCorriente) {
    const qint64 perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15));
    const QDateTime dia(QDate(2019, 5, 3), QTime(0, 0));
    // Forty characters long; the expected line keeps the first thirty, up to "DEL ME".
    const QString nota40 = QStringLiteral("FACTURA A 0001-00000123 DEL MES DE MAYO.");
    using T = QString;
    // Stands for an empty source field: a missing amount must come out as 0.00 and a missing
    // concept or note as empty text.
    const QVariant sinValor;
    // La cuenta corriente como texto (con ceros o blancos) o como número.
    Recordset origen = Origen({{5000123, dia, T("11010001    "), 150, sinValor, T("  COBRANZA  "), nota40, T("15"), T("x")},
                               {5000123, dia, T("  11030001"), sinValor, 100, T("COBRANZA"), T("corta"), T("  999"), T("x")},
                               {5000123, dia, T("41010001"), sinValor, QVariant::fromValue(Importe::DesdeTexto("50.25")), sinValor, sinValor,
                                QVariant::fromValue(Importe(15)), T("x")}});
    clsContabilidad().ImportarMovimientosFOX(origen);
    EXPECT_TRUE(origen.Eof());
    // Codes match with blanks on either side, and the concept loses its own. Account "15" as text
    // and 15 as a number both lead to PEREZ JUAN's id, while 999 belongs to nobody and is written
    // as 0.
    EXPECT_EQ(Importados(),
              (QStringList{QStringLiteral("5000123|03/05/2019|11010001|%1|150.00|0.00|COBRANZA|FACTURA A 0001-00000123 DEL ME|%2|0.00/0.00")
                               .arg(caja)
                               .arg(perez),
                           QStringLiteral("5000123|03/05/2019|11030001|%1|0.00|100.00|COBRANZA|corta|0|0.00/0.00").arg(deudores),
                           QStringLiteral("5000123|03/05/2019|41010001|%1|0.00|50.25|||%2|0.00/0.00").arg(ventas).arg(perez)}));
    // Los números vienen como vienen: dos importaciones del mismo origen escriben dos veces.
    origen.MoveFirst();
    // The first import left the source at its end, so it has to be rewound or this call would find
    // no rows.
    clsContabilidad().ImportarMovimientosFOX(origen);
    EXPECT_EQ(Importados().size(), 6);
}

TEST_P(ImportacionFox, UnaFallaNoEscribeNadaYUnOrigenVacioTampoco) {
    using T = QString;
    const QDateTime dia(QDate(2019, 5, 3), QTime(0, 0));
    // In both cases the first row is good and the second one fails, so an empty table afterwards
    // shows that the good row was not kept either. An unknown account number is accepted as 0, but
    // a null one is an error.
    const struct {
        const char* caso;
        std::vector<QVariantList> filas;
        QString descripcion;
    } casos[] = {
        {"un código que ninguna cuenta tiene",
         {{5000001, dia, T("11010001"), 10, 0, T("A"), T(""), T("1"), T("")}, {5000001, dia, T("99999999 "), 0, 10, T("A"), T(""), T("1"), T("")}},
         "La cuenta \"99999999\" del renglón 2 de la importación no está en el plan de cuentas"},
        {"un renglón sin la cuenta corriente de la parte",
         {{5000001, dia, T("11010001"), 10, 0, T("A"), T(""), T("1"), T("")}, {5000001, dia, T("41010001"), 0, 10, T("A"), T(""), QVariant(), T("")}},
         "El renglón 2 de la importación no tiene el número de cuenta corriente de la parte"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Recordset origen = Origen(c.filas);
        QString origenError, descripcion;
        // Zero would mean that no error was raised; the call also brings back the error's origin
        // and description.
        EXPECT_NE(NumeroDeError([&] { clsContabilidad().ImportarMovimientosFOX(origen); }, &origenError, &descripcion), 0);
        EXPECT_EQ(origenError, "clsContabilidad | .ImportarMovimientosFOX");
        // The message counts rows from 1 and quotes the code already trimmed: "99999999 " appears
        // without its blank.
        EXPECT_EQ(descripcion, c.descripcion);
        EXPECT_TRUE(Importados().isEmpty());
    }
    Recordset vacio = Origen({});
    // A source with columns but no rows is not an error: the call is made unguarded and must
    // simply write nothing.
    clsContabilidad().ImportarMovimientosFOX(vacio);
    EXPECT_TRUE(Importados().isEmpty());
}

} // namespace

ERP_INSTANCIAR_MOTORES(ImportacionFox);

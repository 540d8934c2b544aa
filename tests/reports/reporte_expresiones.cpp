// Expresiones de los diseños: IIf, Format y getChartDataFromRecordset sobre columnas y
// constantes; cualquier otra cosa rechaza el diseño al cargarse.
#include "ReportesPrueba.h"
#include "EntornoPrueba.h"
#include "core/base/ErrorErp.h"
#include "reports/ExpresionReporte.h"
#include "reports/rptReporte.h"
#include <QDir>
#include <QFile>

using namespace Reportes;
using namespace PruebaReportes;

namespace {

// Checks how report designs work out the expressions bound to their fields: values taken from the
// current row, chart data taken from the whole recordset, and expressions refused when they are
// compiled or their design is loaded. Datos builds a fresh two-row recordset, and Texto evaluates
// an expression on it and returns text to compare. The recordset's cursor is the shared state: a
// test sets the row before evaluating or relies on a new recordset standing on the first. Failures
// are compared by error number and description.
class Expresiones : public PruebaBase {
protected:
    // Row 1 has a negative Saldo, Cuotas 3 and a date at midnight; row 2 has a zero Saldo, Null
    // Cuotas and a time of day. The cases depend on these contrasts, for instance to divide by
    // zero or to carry a Null through a sum. The space in Nro Cuenta is why expressions write that
    // column in brackets.
    static Recordset Datos() {
        return Filas({QStringLiteral("Nombre"), QStringLiteral("Saldo:N"), QStringLiteral("Cuotas:I"), QStringLiteral("Fecha:F"),
                      QStringLiteral("Nro Cuenta")},
                     {{QStringLiteral("Perez"), QVariant::fromValue(Importe::DesdeTexto(QStringLiteral("-1234.5"))), 3,
                       QDateTime(QDate(2022, 1, 2), QTime(0, 0)), QStringLiteral("A-7")},
                      {QStringLiteral("Gomez"), QVariant::fromValue(Importe(0)), QVariant(), QDateTime(QDate(2024, 12, 31), QTime(14, 5, 9)),
                       QStringLiteral("B-9")}});
    }
    // A failed ValorLigado is recorded without stopping, and the text then comes from whatever v
    // holds. Errors raised while evaluating pass through to the caller, where NumeroDeError can
    // pick them up.
    static QString Texto(const QString& expresion, Recordset& rs) {
        QVariant v;
        EXPECT_TRUE(ValorLigado(rs, expresion, v)) << expresion.toStdString();
        return EsTabla(v) ? TextoTabla(v) : Formatear(v);
    }
};

} // namespace

TEST_F(Expresiones, CalculanSobreLaFilaConLasFuncionesDelObjetoDeApoyo) {
    Recordset rs = Datos();
    struct Caso { const char* expresion; int fila; const char* esperado; };
    // On row 1, Cuotas * 12.5 is 3 * 12.5 = 37.5. The date in row 2 falls in week 53 because 1
    // January 2024 was a Monday, so week 2 began on the 7th. A column that is not there raises no
    // error: comparing it with Null does not count as true, and IIf takes its last part.
    const Caso casos[] = {
        {"=IIf(Saldo < 0, \"Acreedor\", \"Deudor\")", 1, "Acreedor"},
        {"=IIf(Saldo < 0, \"Acreedor\", \"Deudor\")", 2, "Deudor"},
        // Solo se calcula la parte elegida: la otra dividiría por cero.
        {"=IIf(Saldo = 0, 0, 100 / Saldo)", 2, "0"},
        {"=Format(Saldo, \"#,##0.00\")", 1, "-1,234.50"},
        {"=Format(Saldo, \"#,##0.00;(#,##0.00);\"\"cero\"\"\")", 1, "(1,234.50)"},
        {"=Format(Saldo, \"#,##0.00;(#,##0.00);\"\"cero\"\"\")", 2, "cero"},
        {"=Format(Cuotas * 12.5, \"0.0\")", 1, "37.5"},
        {"=Format(0.256, \"0.0%\")", 1, "25.6%"},
        {"=Format(Fecha, \"dd/mm/yyyy\")", 1, "02/01/2022"},
        {"=Format(Fecha, \"dddd d \\de mmmm\")", 1, "domingo 2 de enero"},
        // Semanas desde el domingo; la primera es la del 1 de enero (sábado en 2022).
        {"=Format(#01/01/2022#, \"ww\") & \"-\" & Format(Fecha, \"ww\") & \"-\" & Format(Fecha, \"w\")", 1, "1-2-1"},
        {"=Format(Fecha, \"ww q y\")", 2, "53 4 366"},
        {"=Format(Fecha, \"hh:nn:ss AM/PM\")", 2, "02:05:09 PM"},
        {"=Format(Fecha, \"Short Date\")", 2, "31/12/2024"},
        {"=Format(Nombre, \">\") & \" (\" & [Nro Cuenta] & \")\"", 1, "PEREZ (A-7)"},
        {"=Nombre + \" \" + Format(Cuotas)", 1, "Perez 3"},
        // Una columna en Null: Null se propaga en las cuentas y se une como vacío.
        {"=\"[\" & (Cuotas + 1) & \"]\"", 2, "[]"},
        {"=IIf(Cuotas > 2 And Not Nombre = \"Gomez\" Or False, \"si\", \"no\")", 1, "si"},
        {"=IIf(ColumnaQueNoEsta = Null, \"x\", \"nulo\")", 1, "nulo"},
        {"=Format(-(2 + 3) * 4 - 1)", 1, "-21"},
    };
    for (const auto& c : casos) {
        rs.SetAbsolutePosition(c.fila);
        EXPECT_EQ(Texto(QString::fromUtf8(c.expresion), rs), QString::fromUtf8(c.esperado)) << c.expresion;
    }
}

TEST_F(Expresiones, LosDatosDelGraficoSonTodasLasFilasYElCursorQuedaDondeEstaba) {
    Recordset rs = Datos();
    rs.SetAbsolutePosition(2);
    // Five characters of name, a space, seven of amount and a space make the 14 compared; the text
    // of the remaining columns is left open.
    EXPECT_EQ(Texto(QStringLiteral("=getChartDataFromRecordset(Datos)"), rs).left(14), QStringLiteral("Perez -1234.5 "));
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    const QVariantList tabla = vbo::getChartDataFromRecordset(rs);
    ASSERT_EQ(tabla.size(), 5);
    EXPECT_EQ(tabla[0].toList(), (QVariantList{QStringLiteral("Perez"), QStringLiteral("Gomez")}));
    // The direct call moves the cursor from 2 to 1, while the expression above left it on 2. Code
    // that calls the function itself must save and restore the position if it needs it.
    EXPECT_EQ(rs.AbsolutePosition(), 1);

    // Un gráfico ligado a la expresión dibuja una barra por fila: rótulo y valor de las dos primeras columnas.
    Diseno d = DisenoConEmpresa();
    d.Sec(ReportFooter).Height = 1500;
    Control g = Ctl(TipoControl::Grafico, QStringLiteral("Grafico1"), 0, 0, 6000, QStringLiteral("=getChartDataFromRecordset(rs)"));
    g.Height = 1200;
    d.Sec(ReportFooter).Controles.push_back(g);
    d.Sec(Detail).Height = 250;
    // The detail prints names in lower case, so perez comes from this field and a capitalised
    // Gomez can come only from the chart's label.
    d.Sec(Detail).Controles.push_back(CampoRep(QStringLiteral("fldNombre"), 0, QStringLiteral("=Format(Nombre, \"<\")")));
    rptReporte r;
    r.SetLayout(d);
    r.DataSource = Datos();
    const QString texto = r.Run().TextoPagina(0);
    EXPECT_TRUE(texto.contains(QStringLiteral("perez"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Gomez"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("-1,234.50")) || texto.contains(QStringLiteral("1,234.50"))) << texto.toStdString();
}

TEST_F(Expresiones, UnaExpresionNoPermitidaRechazaElDisenoEnteroAlCargarse) {
    const char* const prohibidas[] = {
        "=Shell(\"rm -rf /\")", "=CreateObject(\"WScript.Shell\")", "=vbo.Format(Saldo, \"0\")", "=Nombre.Length",
        "=Chr(65)", "=Format(Saldo", "=1; 2", "=getChartDataFromRecordset(1 + 2)", "=IIf(1, 2)", "=", "=Saldo $ 2",
        "=\"sin cerrar", "=[Nro Cuenta", "=Eval(\"1+1\")",
    };
    const QString archivo = QDir(carpeta()).filePath(QStringLiteral("malo.rpx"));
    for (const char* p : prohibidas) {
        const QString expresion = QString::fromUtf8(p);
        Diseno d;
        d.Sec(Detail).Height = 250;
        d.Sec(Detail).Controles.push_back(CampoRep(QStringLiteral("fldBueno"), 0, QStringLiteral("=IIf(Saldo > 0, 1, 2)")));
        d.Sec(Detail).Controles.push_back(CampoRep(QStringLiteral("fldMalo"), 2000, expresion));
        // Saving accepts the expression; the refusal comes from Cargar.
        d.Guardar(archivo);
        QString descripcion;
        EXPECT_EQ(NumeroDeError([&] { Diseno::Cargar(archivo); }, nullptr, &descripcion), Err::Negocio) << p;
        EXPECT_EQ(descripcion, QStringLiteral("El diseño tiene una expresión no permitida: ") + expresion.trimmed()) << p;
        // Un objeto reporte que ya tenía diseño lo conserva.
        rptReporte r;
        r.SetLayout(DisenoConEmpresa());
        EXPECT_NE(NumeroDeError([&] { r.LoadLayout(archivo); }), 0);
        // lblEmpresa belongs to the earlier layout and not to the file, so finding it shows that
        // the failed load replaced nothing.
        EXPECT_NE(r.Layout().Buscar(QStringLiteral("lblEmpresa")), nullptr);
    }
}

TEST_F(Expresiones, UnaExpresionAnidadaSinFinSeRechazaComoNoPermitidaSinTerminarElPrograma) {
    // Paréntesis, signos, Not y argumentos anidados, y una cadena de operadores (que anida a la
    // izquierda): cada nivel era una llamada al leerla, evaluarla y destruirla.
    const QString hondas[] = {
        QStringLiteral("=") + QString(100'000, QLatin1Char('(')) + QStringLiteral("1") + QString(100'000, QLatin1Char(')')),
        QStringLiteral("=") + QString(100'000, QLatin1Char('-')) + QStringLiteral("1"),
        QStringLiteral("=") + QStringLiteral("Not ").repeated(50'000) + QStringLiteral("True"),
        QStringLiteral("=") + QStringLiteral("IIf(1, 2, ").repeated(20'000) + QStringLiteral("3") + QString(20'000, QLatin1Char(')')),
        QStringLiteral("=1") + QStringLiteral(" + 1").repeated(100'000),
        QStringLiteral("=\"a\"") + QStringLiteral(" & Nombre").repeated(100'000),
    };
    for (const QString& expresion : hondas) {
        QString descripcion;
        // The failure message takes just the first 20 characters, as these expressions run to
        // 100,000 or more.
        EXPECT_EQ(NumeroDeError([&] { Expresion::Compilar(expresion); }, nullptr, &descripcion), Err::Negocio) << expresion.left(20).toStdString();
        EXPECT_TRUE(descripcion.startsWith(QStringLiteral("El diseño tiene una expresión no permitida: "))) << descripcion.left(80).toStdString();
    }
    // Las de un diseño, con sus paréntesis y sus cadenas, se siguen leyendo y calculando.
    Recordset rs = Datos();
    // A fresh recordset stands on row 1, so this is 3 + 100 = 103, with 50 levels of parentheses
    // and 100 chained sums, far below the depths refused above.
    EXPECT_EQ(Texto(QStringLiteral("=") + QString(50, QLatin1Char('(')) + QStringLiteral("Cuotas") + QString(50, QLatin1Char(')')) +
                        QStringLiteral(" + 1").repeated(100),
                    rs),
              QStringLiteral("103"));
}

TEST_F(Expresiones, UnaCuentaSinSentidoEnUnaFilaDetieneLaCorridaConSuMotivo) {
    Recordset rs = Datos();
    rs.SetAbsolutePosition(2);
    QString descripcion;
    // Saldo is 0 in row 2. Error 11 is division by zero, and its description carries the
    // expression so that the field can be found.
    EXPECT_EQ(NumeroDeError([&] { Texto(QStringLiteral("=100 / Saldo"), rs); }, nullptr, &descripcion), 11);
    EXPECT_TRUE(descripcion.contains(QStringLiteral("=100 / Saldo")));
    // Multiplying the name Gomez by 2 is a type mismatch, error 13.
    EXPECT_EQ(NumeroDeError([&] { Texto(QStringLiteral("=Nombre * 2"), rs); }), 13);
}

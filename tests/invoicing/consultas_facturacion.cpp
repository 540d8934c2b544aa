// Consultas de la facturación que llaman las pantallas y la caja de comandos: el listado de tasa
// vial (4160), los intereses impresos (500), la búsqueda genérica y los miembros de soporte.
#include "ArticulosPrueba.h"
#include "UsuarioPrueba.h"
#include "EntornoPrueba.h"
#include "ExportadoPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "ReportesPrueba.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/clsFacturador.h"
#include "platform/Grilla.h"
#include "reports/GrabadorReportes.h"
#include <QComboBox>
#include <QLineEdit>

using namespace basConexiones;

namespace {

// La vista de la instalación sobre una tabla de la prueba (la de omisión no tiene renglones).
const char* const PasoTasaVial =
    "-- paso 1 empresa\n"
    "CREATE TABLE TasaVialPrueba (tipooo_c VARCHAR(2), letraa_c VARCHAR(1), sucurs_c INTEGER, numero_c INTEGER, "
    "fecemi_c {FECHA}, nombre VARCHAR(100), cantid_d NUMERIC(18,4), tasa NUMERIC(18,4), Ttasa NUMERIC(18,4));\n"
    "DROP VIEW ViewTasaVial;\n"
    "CREATE VIEW ViewTasaVial AS SELECT * FROM TasaVialPrueba;\n";

// Shared setup for the invoicing queries: tasaVial puts known rows behind the view that the 4160
// listing reads, and fechas queues the two dates it asks for. Both have to run before the call to
// Imprimir_TasaVial.
class ConsultasFacturacion : public PruebaConSistema {
protected:
    // The March rows are 1 to 3; rows 4 and 5 fall one day outside the month on either side, with
    // quantity 999 and rate 9 so that a wrong date limit would show in every total. PEREZ adds up
    // to 150 units and 350.00, and (2 + 3) / 2 = 2.50 is a plain average: weighting by quantity
    // would give 2.33.
    void tasaVial() {
        AplicarPasosDePrueba(QStringLiteral("99_tasavial.sql"), QString::fromLatin1(PasoTasaVial));
        // PEREZ promedia 2.50, GOMEZ 1.25: GOMEZ va primero en el resumen. Los dos extremos entran.
        const auto renglon = [](int numero, const QDate& fecha, const char* nombre, int cantidad, const char* tasa) {
            // The rate is read from text and multiplied as Importe, which avoids a binary floating
            // point step: 1.25 × 10 is stored as 12.5000.
            const Importe t = Importe::DesdeTexto(QString::fromLatin1(tasa));
            // Rows are stamped 10:30, so the row of 31/03 is listed only if the closing date
            // covers its whole day and not just midnight.
            EjecutarDirecto("INSERT INTO TasaVialPrueba VALUES ('FC', 'A', 1, ?, ?, ?, ?, ?, ?)",
                            {numero, QDateTime(fecha, QTime(10, 30)), nombre, cantidad, t.Texto(4), (t * Importe(cantidad)).Texto(4)});
        };
        renglon(1, QDate(2026, 3, 1), "PEREZ", 100, "2");
        renglon(2, QDate(2026, 3, 31), "PEREZ", 50, "3");
        renglon(3, QDate(2026, 3, 15), "GOMEZ", 10, "1.25");
        renglon(4, QDate(2026, 4, 1), "GOMEZ", 999, "9");
        renglon(5, QDate(2026, 2, 28), "PEREZ", 999, "9");
    }
    // The first queued answer goes to the "desde" question and the second to "hasta"; swapping
    // them would reverse the range.
    void fechas(const QString& desde, const QString& hasta) {
        dialogos().ResponderEntrada(desde);
        dialogos().ResponderEntrada(hasta);
    }
};

TEST_P(ConsultasFacturacion, TasaVialPorParteConSuResumen) {
    tasaVial();
    PedidoReporte p;
    {
        // The recorder lives only inside this block. The order is copied to p so that it can still
        // be read, and exported, after the recorder has gone.
        GrabadorReportes::Guardia g;
        // The blanks around the closing date are part of the case: it must be accepted, and it
        // reaches the report trimmed, as FECHAHASTA shows below.
        fechas(QStringLiteral("01/03/2026"), QStringLiteral(" 31/03/2026 "));
        clsFacturador().Imprimir_TasaVial();
        ASSERT_EQ(g->Pedidos.size(), 1u);
        p = g->Pedidos[0];
    }
    EXPECT_EQ(p.Numero, 4160);
    EXPECT_TRUE(p.Preview);
    EXPECT_EQ(FilasTexto(p.Filas, {"nombre", "numero_c", "cantid_d:N", "tasa:N", "Ttasa:N"}),
              (QStringList{"GOMEZ|3|10.00|1.25|12.50", "PEREZ|1|100.00|2.00|200.00", "PEREZ|2|50.00|3.00|150.00"}));
    EXPECT_EQ(p.Valor("FECHADESDE")->toString(), "01/03/2026");
    EXPECT_EQ(p.Valor("FECHAHASTA")->toString(), "31/03/2026");
    QStringList resumen;
    // The summary travels as loose values named by row and column, such as Label2_3_416 for the
    // average rate of the second party. Only two parties have rows, so the third line has no
    // values at all and each gap is written as "-".
    for (int i = 1; i <= 3; ++i)
        for (int c = 1; c <= 4; ++c) {
            const auto v = p.Valor(QStringLiteral("Label%1_%2_416").arg(i).arg(c));
            resumen << (v ? v->toString() : QStringLiteral("-"));
        }
    EXPECT_EQ(resumen.join('|'), "GOMEZ|10.00|1.25|12.50|PEREZ|150.00|2.50|350.00|-|-|-|-");

    // Lo exportado por el diseño, con el resumen en el encabezado.
    Recordset filas = p.Filas;
    // The rows were already read for the comparison above, so the copy is moved back to the first
    // one before exporting.
    filas.MoveFirst();
    EXPECT_EQ(ExportadoTxt(carpeta(), 4160, filas, p.Valores), PruebaReportes::TextoEsperado(QStringLiteral("tests/invoicing/esperados/4160.txt")));
}

// La tasa promedio del resumen es la suma sobre la cantidad de renglones, redondeada una sola vez:
// (1.2345 + 1.2354) / 2 = 1.23495 da 1.23 (antes pasaba por 1.2350 y daba 1.24).
TEST_P(ConsultasFacturacion, LaTasaPromedioSeRedondeaUnaSolaVez) {
    // The same view is set up without the rows of tasaVial, because this case needs rates with
    // four decimals and a single party whose average sits just under the rounding limit.
    AplicarPasosDePrueba(QStringLiteral("99_tasavial.sql"), QString::fromLatin1(PasoTasaVial));
    for (const auto& [numero, tasa] : {std::pair{1, "1.2345"}, std::pair{2, "1.2354"}})
        EjecutarDirecto("INSERT INTO TasaVialPrueba VALUES ('FC', 'A', 1, ?, ?, 'LOPEZ', 1, ?, ?)",
                        {numero, QDateTime(QDate(2026, 3, 10), QTime(10, 30)), QString::fromLatin1(tasa), QString::fromLatin1(tasa)});
    GrabadorReportes::Guardia g;
    fechas(QStringLiteral("01/03/2026"), QStringLiteral("31/03/2026"));
    clsFacturador().Imprimir_TasaVial();
    ASSERT_EQ(g->Pedidos.size(), 1u);
    const auto promedio = g->Pedidos[0].Valor(QStringLiteral("Label1_3_416"));
    // The value is optional; asserting it here stops the test before it is dereferenced.
    ASSERT_TRUE(promedio);
    EXPECT_EQ(promedio->toString(), "1.23");
}

TEST_P(ConsultasFacturacion, TasaVialSinFechaOSinRenglonesNoImprime) {
    GrabadorReportes::Guardia g;
    // La vista de omisión: las dos fechas y el aviso.
    fechas(QStringLiteral("01/01/2026"), QStringLiteral("31/12/2026"));
    clsFacturador().Imprimir_TasaVial();
    // The exact list also fixes the order: both dates are asked before the search, and the notice
    // comes last.
    EXPECT_EQ(dialogos().Textos(), (QStringList{"Ingrese Fecha desde (dd/MM/yyyy)", "Ingrese Fecha hasta (dd/MM/yyyy)",
                                                 "No se encuentran datos"}));
    EXPECT_EQ(dialogos().Mostrados().back().titulo, "Advertencia");
    struct Caso {
        QString desde, hasta;
        bool cancelar;
        int preguntas;
    };
    // An impossible first date, plain text and a cancelled prompt each stop after one question.
    // 30/02/2026 as closing date stops after two, since the first date was valid.
    for (const Caso& c : std::vector<Caso>{{"31/02/2024", "", false, 1}, {"x", "", false, 1}, {"", "", true, 1},
                                           {"01/03/2026", "30/02/2026", false, 2}}) {
        SCOPED_TRACE(c.desde.toStdString());
        dialogos().Limpiar();
        dialogos().ResponderEntrada(c.desde, !c.cancelar);
        if (c.preguntas == 2) dialogos().ResponderEntrada(c.hasta);
        clsFacturador().Imprimir_TasaVial();
        int preguntas = 0;
        // The comparison adds 1 for each dialog that was a prompt, leaving out the closing notice,
        // which is a message and not an "entrada".
        for (const auto& m : dialogos().Mostrados()) preguntas += m.tipo == QLatin1String("entrada");
        EXPECT_EQ(preguntas, c.preguntas);
        EXPECT_EQ(dialogos().Textos().last(), "Fecha Inválida");
    }
    // The recorder covers the whole test, so this holds for the empty view as well as for the four
    // invalid dates.
    EXPECT_TRUE(g->Pedidos.empty());
}

TEST_P(ConsultasFacturacion, InteresesEnElQuinientosDosCopias) {
    GrabadorReportes::Guardia g;
    // A query of literals supplies just the columns the report needs, with no client or account
    // rows behind it.
    Recordset rs = GetRs(QStringLiteral("SELECT 1 AS nroctacte, 'PEREZ' AS nomcli, 30 AS diasvencidos, 30 AS interes, 1000 AS Debe"));
    clsFacturador().Imprimir_Intereses(rs, 0, 0);
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 500);
    EXPECT_EQ(g->Pedidos[0].Copias, 2);
    EXPECT_TRUE(g->Pedidos[0].Preview);
    // WHERE 1 = 0 gives a recordset with a column and no rows. The call then shows the notice and
    // leaves the list of orders at one.
    clsFacturador().Imprimir_Intereses(GetRs(QStringLiteral("SELECT 1 AS interes FROM Clientes WHERE 1 = 0")), 0, 0);
    EXPECT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(dialogos().Textos(), QStringList{"No se encuentran datos"});
}

// Table and column names go through the schema before the search opens. A known table works even
// in lower case, while an unknown table, a table name with extra SQL and a subquery given as a
// column all raise error 1.
TEST_P(ConsultasFacturacion, BusquedaGenericaSoloSobreLoQueElEsquemaDeclara) {
    crearArticulo(ArticuloPrueba(10, "YERBA"));
    crearArticulo(ArticuloPrueba(20, "AZUCAR"));
    QLineEdit t1, t2;
    // Sin columnas: "nombre", ordenado por la primera.
    const auto v = PantallaPrueba::ContestarBusqueda(1, [&] { clsFacturador().FindGenerico(&t1, &t2, "articulosfac", "", "AZ"); });
    EXPECT_TRUE(v.abrio);
    EXPECT_EQ(v.titulo, "CAMPO1,CAMPO2,CAMPO3");
    // The starting text "AZ" does not filter the list: YERBA is still there, after AZUCAR in name
    // order.
    EXPECT_EQ(v.Columna(0), (QStringList{"AZUCAR", "YERBA"}));
    EXPECT_EQ(t1.text(), "AZUCAR");
    for (const auto& [tabla, campos] : std::vector<std::pair<QString, QString>>{
             {"NoExiste", "nombre"}, {"ArticulosFac; DROP TABLE Clientes", ""}, {"ArticulosFac", "Codigo,(SELECT 1)"}}) {
        SCOPED_TRACE(tabla.toStdString());
        EXPECT_EQ(NumeroDeError([&] { clsFacturador().FindGenerico(&t1, &t2, tabla, campos, ""); }), 1);
    }
    // The count is 0 because no client was created; that the query runs at all shows the table
    // still exists.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Clientes").toInt(), 0);
}

TEST_P(ConsultasFacturacion, PaseDeCodigosDeBarraComoTexto) {
    // The section decides which articles receive codes. Articles 10 and 20 are in section 12,
    // while article 30 is not and keeps an empty CodBarra although codbarratemp has a code for it.
    const qint64 seccion = crearFila("Seccion", "Seccionid", {{"Seccionid", 12}, {"Nombre", "ALMACEN"}});
    const qint64 a = crearArticulo(ArticuloPrueba(10, "YERBA").seccion(seccion));
    const qint64 b = crearArticulo(ArticuloPrueba(20, "AZUCAR").seccion(seccion));
    const qint64 otra = crearArticulo(ArticuloPrueba(30, "OTRA SECCION"));
    // Thirteen codes are given for one article, from 0077901 to 0077913 with blanks around them.
    // The first goes to CodBarra, the second to CodBarra1 and the eleventh to CodBarra10. They
    // must be kept as text: as numbers they would lose the leading zeros.
    for (int i = 1; i <= 13; ++i) EjecutarDirecto("INSERT INTO codbarratemp (codigo, cbarra) VALUES (10, ?)", {QStringLiteral(" 00779%1 ").arg(i, 2, 10, QChar('0'))});
    EjecutarDirecto("INSERT INTO codbarratemp (codigo, cbarra) VALUES (20, 'ABC-1'), (30, '123')");
    clsFacturador().pasajecodbarra();
    EXPECT_EQ(dialogos().Textos(), QStringList{"Se cargaron los código de barra con éxito"});
    EXPECT_EQ(FilasTexto(GetRs("SELECT CodBarra, CodBarra1, CodBarra10 FROM ArticulosFac WHERE ArticuloFacId = ?", {a}),
                         {"CodBarra", "CodBarra1", "CodBarra10"}),
              QStringList{"0077901|0077902|0077911"});
    EXPECT_EQ(FilasTexto(GetRs("SELECT CodBarra, CodBarra1 FROM ArticulosFac WHERE ArticuloFacId = ?", {b}), {"CodBarra", "CodBarra1"}),
              QStringList{"ABC-1|"});
    EXPECT_TRUE(ValorConsulta("SELECT CodBarra FROM ArticulosFac WHERE ArticuloFacId = ?", {otra}).toString().isEmpty());
}

TEST_P(ConsultasFacturacion, SeccionesDeLosUsuarios) {
    QComboBox combo;
    combo.addItem("ANTES");
    // Sin secciones de usuarios: "ADMINISTRADOR" se agrega y el combo queda deshabilitado.
    clsFacturador().ObtieneSecciones(combo, 4);
    // The earlier item is still there, so this path adds to the combo without clearing it; the
    // later calls replace its contents.
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.currentText(), "ADMINISTRADOR");
    EXPECT_FALSE(combo.isEnabled());

    const qint64 s1 = crearFila("Seccion", "Seccionid", {{"Nombre", "ALMACEN"}});
    const qint64 s2 = crearFila("Seccion", "Seccionid", {{"Nombre", "FERRETERIA"}});
    // The section id is stored as text in Estado, in the system database. The rows tie user 7 to
    // ALMACEN and user 8 to FERRETERIA.
    crearFila("configuser", "configuserid", {{"usuarioid", 7}, {"item", 43}, {"nombre", "seccion_user"}, {"Estado", QString::number(s1)}},
              Sistema().strBaseSistema);
    crearFila("configuser", "configuserid", {{"usuarioid", 8}, {"item", 43}, {"nombre", "seccion_user"}, {"Estado", QString::number(s2)}},
              Sistema().strBaseSistema);
    const auto items = [&] {
        QStringList l;
        for (int i = 0; i < combo.count(); ++i) l << combo.itemText(i) + "=" + combo.itemData(i).toString();
        return l.join('|');
    };
    clsFacturador().ObtieneSecciones(combo, 4);
    // User 4 has no section row and still gets every section, preceded by an item whose id is 0.
    // User 8 below gets just its own, in a disabled combo because there is nothing to choose.
    EXPECT_EQ(items(), QString("<< Todos >>=0|ALMACEN=%1|FERRETERIA=%2").arg(s1).arg(s2));
    EXPECT_TRUE(combo.isEnabled());
    EXPECT_EQ(combo.currentIndex(), 0);
    clsFacturador().ObtieneSecciones(combo, 8);
    EXPECT_EQ(items(), QString("FERRETERIA=%1").arg(s2));
    EXPECT_FALSE(combo.isEnabled());
    // El usuario de todas las secciones es un valor de la instalación.
    Opciones::Activar("instUsuarioTodasSecciones", {{QString(), "7"}});
    clsFacturador().ObtieneSecciones(combo, 4);
    EXPECT_EQ(combo.count(), 0);
    clsFacturador().ObtieneSecciones(combo, 7);
    EXPECT_EQ(combo.count(), 3);
    // Options are shared state, so this one is switched off as soon as its checks are done.
    Opciones::Apagar("instUsuarioTodasSecciones");
}

TEST_P(ConsultasFacturacion, GrillaTextoDeSoporteYNovedades) {
    Grilla g;
    g.SetCols(3);
    g.SetRows(1);
    EXPECT_FALSE(clsFacturador().ExisteEnGrilla(g, 1, "A")) << "solo títulos";
    g.SetRows(3);
    g.SetTextMatrix(2, 1, "B");
    EXPECT_TRUE(clsFacturador().ExisteEnGrilla(g, 1, "B"));
    // A match also moves the grid to the row found, so callers can go on working with the current
    // row.
    EXPECT_EQ(g.Row(), 2);
    EXPECT_FALSE(clsFacturador().ExisteEnGrilla(g, 7, "")) << "una columna que no se puede leer no coincide";

    Sistema().strBase = QStringLiteral("Cooperativa");
    const QStringList l = clsFacturador().GetVersionClsStr().split("\r\n");
    // The lines are read by position below, so the count is asserted first; a line added in the
    // middle would shift the indexes.
    ASSERT_EQ(l.size(), 21);
    EXPECT_TRUE(l[0].startsWith("Creación del EXE: "));
    EXPECT_TRUE(l[5].startsWith("Versión ERP: "));
    EXPECT_EQ(l[7], "Base Central: Cooperativa");
    EXPECT_EQ(l[19], QString(39, '-'));
    EXPECT_TRUE(l[20].startsWith("Terminal Server: "));
    EXPECT_NE(NumeroDeError([] { clsFacturador().FechaModificacionEXE(QStringLiteral("/no/existe.exe")); }), 0);

    const QString novedades = clsFacturador().GetActualizacionesSistema();
    const QStringList entradas = novedades.split('#');
    // A closing "#" would make split return an empty last entry, which the pattern below would
    // reject.
    EXPECT_FALSE(novedades.endsWith('#'));
    EXPECT_TRUE(entradas.first().startsWith("2|"));
    for (const QString& e : entradas) EXPECT_TRUE(QRegularExpression("^[012]\\|\\d\\d/\\d\\d/\\d{4}\\|.+$").match(e).hasMatch()) << e.toStdString();
}

TEST_P(ConsultasFacturacion, LasNovedadesSeMuestranUnaPorRenglon) {
    // The leading code picks the label: 0 is Corrección, 1 is Novedad and 2 is Nota. An entry with
    // another code, or without the three parts, is left as it came, and an empty trailing entry
    // adds no line.
    struct { const char* novedades; const char* texto; } casos[] = {
        {"2|14/12/2026|Falta el coeficiente#0|09/02/2022|Se corrigió el asiento#1|09/08/2022|Estadísticos de Ventas",
         "14/12/2026 - Nota: Falta el coeficiente\r\n09/02/2022 - Corrección: Se corrigió el asiento\r\n"
         "09/08/2022 - Novedad: Estadísticos de Ventas"},
        {"1|01/02/2026|Precios A|B#", "01/02/2026 - Novedad: Precios A|B"},   // un "|" del texto queda
        {"7|01/02/2026|Otra#sin forma", "7|01/02/2026|Otra\r\nsin forma"},    // lo que no se entiende, tal cual
        {"", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(clsFacturador::NovedadesParaLeer(QString::fromUtf8(c.novedades)), QString::fromUtf8(c.texto)) << c.novedades;

    // La palabra de la caja de comandos muestra las del programa así, sin los separadores del registro.
    ASSERT_TRUE(UsuarioPrueba::Ingresar(31, QStringLiteral("SOPORTE"), {"mnuSistema", "mnuHerramientas"}, false));
    dialogos().Limpiar();
    ASSERT_TRUE(Palabras::Correr(QStringLiteral("GETACTUALIZACIONESSISTEMA")));
    // Checked before back(), which must not be called on an empty list.
    ASSERT_FALSE(dialogos().Mostrados().empty());
    const QString mostrado = dialogos().Mostrados().back().texto;
    EXPECT_FALSE(mostrado.contains('#')) << mostrado.toStdString();
    EXPECT_FALSE(mostrado.contains('|')) << mostrado.toStdString();
    for (const QString& r : mostrado.split("\r\n"))
        EXPECT_TRUE(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} - (Nota|Corrección|Novedad): .+$").match(r).hasMatch()) << r.toStdString();
}

} // namespace

// Supplies the parameters for the TEST_P cases above; without an instantiation their bodies would
// not run.
ERP_INSTANCIAR_MOTORES(ConsultasFacturacion);

// Impresión del plan de cuentas (60) y listado de sufijos de costos (107): las filas que reciben,
// con la sangría y el nombre de cada nivel o los dos lados de cada grupo, y el texto de las hojas
// impresas contra los archivos esperados (escritos a mano en tests/ledger/esperados).
#include "plan_prueba.h"
#include "ReportesPrueba.h"
#include "reports/GrabadorReportes.h"
#include "reports/clsReportServer.h"
#include <QDir>

namespace {

// Checks the two printed listings at two points: the rows handed to the report server, and the
// text of the finished pages. For the first, a recorder captures the preview request while the
// class method runs, and its rows are flattened to short strings. For the second, the rows are
// exported to a PDF, read back as lines and compared with a stored text file. The company provider
// is replaced for the length of each test.
class ImpresionPlan : public PruebaPlan {
protected:
    void SetUp() override {
        PruebaPlan::SetUp();
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
    }
    // The provider is set through a namespace function and would outlive the fixture, so it is
    // removed here, before the base class takes down its own part.
    void TearDown() override {
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaPlan::TearDown();
    }
    /// Las filas que pidió imprimir `f` con el reporte `numero` (una sola vista previa).
    static Recordset Pedido(int numero, const std::function<void()>& f) {
        // The recorder must be in place before `f` runs, since it keeps only what is requested
        // during its life.
        GrabadorReportes::Guardia g;
        f();
        // An ASSERT cannot be used in a function that returns a value, so a wrong count is
        // reported by hand and an empty recordset returned. This also avoids reading Pedidos[0]
        // when there is none.
        if (g->Pedidos.size() != 1) {
            ADD_FAILURE() << "pedidos: " << g->Pedidos.size();
            return Recordset();
        }
        EXPECT_EQ(g->Pedidos[0].Numero, numero);
        EXPECT_EQ(g->Pedidos[0].Llamada, "ShowReportRS");
        EXPECT_TRUE(g->Pedidos[0].Preview);
        return g->Pedidos[0].Filas;
    }
    /// Las filas del plan como "<blancos>|<Cod sin blancos>|<Tipo>".
    static QStringList Sangrias(Recordset rs) {
        QStringList l;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const QString cod = rs.Valor(QStringLiteral("Cod")).toString();
            // The indent is the length lost by trimming: "    01000000-ACTIVO" has 19 characters
            // and 15 once trimmed, so 4. Trailing blanks would be counted too.
            const int blancos = int(cod.size() - cod.trimmed().size());
            // Both texts go in through a single arg call, so a percent sign inside an account name
            // is not taken for a marker.
            l << QStringLiteral("%1|%2|%3").arg(blancos).arg(cod.trimmed(), rs.Valor(QStringLiteral("Tipo")).toString());
        }
        return l;
    }
    /// Las hojas del reporte impreso a PDF como renglones (PruebaReportes::RenglonesPdf).
    QStringList Hojas(int numero, Recordset filas) {
        const QString pdf = QDir(carpeta()).filePath(QStringLiteral("%1.pdf").arg(numero));
        clsReportServer srv;
        // A failed export is recorded but does not stop the helper; the comparison of lines still
        // follows.
        EXPECT_TRUE(srv.ExportReport(numero, filas, QStringLiteral("PDF"), pdf));
        return PruebaReportes::RenglonesPdf(pdf);
    }
    static QStringList Esperado(const QString& archivo) {
        return PruebaReportes::TextoEsperado(QStringLiteral("tests/ledger/esperados/") + archivo);
    }
};

TEST_P(ImpresionPlan, SangriaYNombreDelNivelEnCadaDiseno) {
    crearCuenta(CuentaPrueba("01000000", "ACTIVO").nivel(1));
    crearCuenta(CuentaPrueba("01010000", "ACTIVO CORRIENTE").nivel(2).integra("01000000"));
    crearCuenta(CuentaPrueba("01010100", "CAJA Y BANCOS").nivel(3).integra("01010000"));
    crearCuenta(CuentaPrueba("01010101", "CAJA").integra("01010100").caja("0001").trabajaCon("EFE"));
    ClsPlanCuentas plan;
    Recordset filas = Pedido(60, [&] { plan.GetImpresionPlanCuentas(); });
    EXPECT_EQ(Sangrias(filas), (QStringList{"4|01000000-ACTIVO|TITULO", "6|01010000-ACTIVO CORRIENTE|CAPITULO",
                                            "8|01010100-CAJA Y BANCOS|RUBRO", "10|01010101-CAJA|CUENTA"}));
    // Rows come in code order, so the last one is the leaf account, the one that carries all the
    // optional columns. It was created without a level and must still read "04".
    filas.MoveLast();
    EXPECT_EQ(filas.Valor("ImpCaja").toString(), "0001");
    EXPECT_EQ(filas.Valor("Imputa").toString(), "01010100");
    EXPECT_EQ(filas.Valor("TrabajaCon").toString(), "EFE");
    EXPECT_EQ(filas.Valor("Tip_Cta").toString(), "04");

    // The eight-digit codes must go before the design changes, or they would be listed among the
    // twelve-digit ones.
    basConexiones::EjecutarDirecto("DELETE FROM PlanCuentas");
    Opciones::Activar("InstPlanSeisNiveles");
    const struct {
        const char* codigo;
        int nivel;
    } seis[] = {{"000000000000", 1}, {"010000000000", 1}, {"010200000000", 2}, {"010203000000", 3},
                {"010203040000", 4}, {"010203040500", 5}, {"010203040506", 6}};
    for (const auto& c : seis) crearCuenta(CuentaPrueba(c.codigo, "C").nivel(c.nivel));
    // The same object is used after the option changed, so the design has to be read at each call.
    // Indent and name come from different data: the first row has level 1 and prints as TITULO,
    // yet its code of zeros gives no indent.
    filas = Pedido(60, [&] { plan.GetImpresionPlanCuentas(); });
    EXPECT_EQ(Sangrias(filas), (QStringList{"0|000000000000-C|TITULO", "4|010000000000-C|TITULO",
                                            "6|010200000000-C|CAPITULO", "8|010203000000-C|SUBCAPITULO",
                                            "10|010203040000-C|RUBRO", "12|010203040500-C|SUBRUBRO",
                                            "14|010203040506-C|CUENTA"}));
}

TEST_P(ImpresionPlan, SinCuentasNiSufijosNoHayNadaQueMostrar) {
    ClsPlanCuentas plan;
    GrabadorReportes::Guardia g;
    plan.GetImpresionPlanCuentas();
    plan.GetListadoSufijos();
    // An empty listing must not reach the printer at all; each of the two calls shows its own
    // message instead.
    EXPECT_TRUE(g->Pedidos.empty());
    EXPECT_EQ(dialogos().Textos(), (QStringList{"No hay registros para mostrar", "No hay registros para mostrar"}));
}

TEST_P(ImpresionPlan, ElPlanImpresoEnDosHojas) {
    crearCuenta(CuentaPrueba("01000000", "ACTIVO").nivel(1));
    crearCuenta(CuentaPrueba("01010000", "ACTIVO CORRIENTE").nivel(2).integra("01000000"));
    crearCuenta(CuentaPrueba("01010100", "CAJA Y BANCOS").nivel(3).integra("01010000"));
    crearCuenta(CuentaPrueba("01010101", "CAJA").integra("01010100").caja("0001").trabajaCon("EFE").columna("Cosecha", "2023/24"));
    // Adds 66 accounts, "01010102" to "01010167", which with the four above make 70 rows. Codes
    // and names are padded to two digits and the cash number to four, so i = 2 gives "CUENTA 02"
    // and "0002".
    for (int i = 2; i <= 67; ++i)
        crearCuenta(CuentaPrueba(QStringLiteral("010101%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("CUENTA %1").arg(i, 2, 10, QLatin1Char('0')))
                        .integra("01010100")
                        .caja(QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'))));
    EXPECT_EQ(Hojas(60, ClsPlanCuentas::FilasImpresionPlan()), Esperado("60.txt"));
}

TEST_P(ImpresionPlan, ListadoDeSufijosLosDosLadosDeCadaGrupo) {
    sufijosDePrueba();
    ClsPlanCuentas plan;
    Recordset filas = Pedido(107, [&] { plan.GetListadoSufijos(); });
    QStringList renglones;
    // A side with no row left prints as two empty fields, so "CAMPO|||003|AGROQUIMICOS" means
    // section 1 ran out before section 2.
    for (filas.MoveFirst(); !filas.Eof(); filas.MoveNext()) {
        QStringList r;
        for (const char* c : {"UN", "Codigo1", "Sufijo1", "Codigo2", "Sufijo2"}) r << filas.Valor(c).toString();
        renglones << r.join('|');
    }
    // CAMPO: tres filas de la sección 1 y cinco de la 2 dan cinco renglones; TAMBO, solo la 2.
    EXPECT_EQ(renglones.mid(0, 7), (QStringList{
                                       "CAMPO|000|CAMPO|000|CAMPO",
                                       "CAMPO|001|SOJA|001|SEMILLAS",
                                       "CAMPO|002|MAIZ|002|FERTILIZANTES",
                                       "CAMPO|||003|AGROQUIMICOS",
                                       "CAMPO|||004|LABORES",
                                       "TAMBO|||000|TAMBO",
                                       "TAMBO|||1|ALIMENTO",
                                   }));
    // Takes everything after the seventh line, so a surplus line at the end would also fail.
    EXPECT_EQ(renglones.mid(7), (QStringList{"LOCALIZACION|01|NORTE|01|NORTE", "LOCALIZACION|02|SUR||",
                                             "IVA|01|GRAVADO|01|GRAVADO", "IVA|||02|EXENTO",
                                             "MERCADO|01|INTERNO|01|INTERNO", "MERCADO|02|EXTERNO||",
                                             "FIJO/VARIABLE|||01|FIJO", "FIJO/VARIABLE|||02|VARIABLE"}));
    // The rows are asked for directly this time, without a preview, and follow the export path to
    // the stored text.
    EXPECT_EQ(Hojas(107, ClsPlanCuentas::FilasListadoSufijos()), Esperado("107.txt"));
}

} // namespace

// A TEST_P body does not run until its suite is instantiated; a new fixture of this kind needs its
// own line like this.
ERP_INSTANCIAR_MOTORES(ImpresionPlan);

// La proyección financiera: el corte de los períodos y sus títulos, las cinco grillas de
// "Proyecto Financiero" sobre una base chica (cuentas corrientes con su saldo anterior y sus
// subtotales, bancos con sus totales, cheques en cartera, cajas y proyectos) y el mantenimiento
// de los ítems proyectados.
#include "cajas_prueba.h"
#include "LibroXlsxPrueba.h"
#include "closing/FrmProyecciones.h"
#include "closing/FrmProyectos.h"
#include "closing/basProyecciones.h"
#include "closing/clsProyectos.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "platform/Grilla.h"
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

using namespace basConexiones;
using basProyecciones::Corte;

namespace {

QStringList Fila(const Grilla& g, int fila) {
    QStringList r;
    for (int c = 0; c < g.Cols(); ++c) r << g.TextMatrix(fila, c);
    return r;
}

TEST(CortePeriodos, DiasSemanasYMesesConSusTitulos) {
    const struct {
        QDate inicio, fin;
        Corte corte;
        QStringList titulos;
    } casos[] = {
        {QDate(2026, 3, 1), QDate(2026, 3, 3), Corte::Diario, {"Mar01", "Mar02", "Mar03"}},
        {QDate(2026, 3, 1), QDate(2026, 3, 20), Corte::Semanal, {"Mar01_a_Mar07", "Mar08_a_Mar14", "Mar15_a_Mar20"}},
        {QDate(2026, 3, 10), QDate(2026, 4, 30), Corte::Mensual, {"Mar10_a_Abr10", "Abr11_a_Abr30"}},
        {QDate(2026, 12, 30), QDate(2027, 1, 2), Corte::Diario, {"Dic30", "Dic31", "Ene01", "Ene02"}},
    };
    for (const auto& c : casos) {
        QStringList titulos;
        for (const auto& p : basProyecciones::Periodos(c.inicio, c.fin, c.corte)) titulos << basProyecciones::NombrePeriodo(p, c.corte);
        EXPECT_EQ(titulos, c.titulos);
    }
    // El mismo día o el fin antes del inicio: "Periodo incorrecto".
    for (const QDate& fin : {QDate(2026, 3, 1), QDate(2026, 2, 1)}) {
        try {
            basProyecciones::Periodos(QDate(2026, 3, 1), fin, Corte::Diario);
            ADD_FAILURE() << "no rechazó el período";
        } catch (const ErrorErp& e) {
            EXPECT_EQ(e.Description, QStringLiteral("Periodo incorrecto"));
        }
    }
    // La columna anterior al inicio y la de cierre; los meses en castellano aunque el equipo hable otro idioma.
    const auto q = basProyecciones::Armar(QDate(2024, 3, 1), QDate(2024, 3, 3), Corte::Diario);
    EXPECT_EQ(q.ctacte.titulos.mid(4), (QStringList{"Feb29", "Mar01", "Mar02", "Mar03", ">Mar03"}));
    EXPECT_EQ(q.bancos.titulos.mid(2), (QStringList{"Feb29", "Mar01", "Mar02", "Mar03", "Abril", "Mayo", ">=01/6/2024"}));
}

class Proyecciones : public PruebaCajas {
protected:
    void SetUp() override {
        PruebaCajas::SetUp();
        segundoBanco = crearCuenta(CuentaPrueba("01010103", "BANCO GALICIA").trabajaCon("BCO").caja("0003"));
        const qint64 asociados = crearCategoria(CategoriaPrueba("ASOCIADOS").cuenta(deudores));
        const qint64 proveedores = crearCategoria(CategoriaPrueba("PROVEEDORES"));
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(10).categoria(asociados));
        const qint64 saldada = crearCliente(ClientePrueba("GOMEZ ANA").nro(11).categoria(asociados));
        const qint64 proveedor = crearCliente(ClientePrueba("ACME SA").nro(50).categoria(proveedores));
        auto renglon = [](qint64 parte, QDate fecha, QDate vence, int importe) {
            RenglonCtaCtePrueba r(parte);
            r.fecha(fecha).vence(vence).importe(Importe(std::abs(importe)));
            if (importe < 0) r.credito();
            crearRenglonCtaCte(r);
        };
        renglon(perez, QDate(2024, 2, 10), QDate(2024, 2, 29), 1000);   // vencido el día anterior al inicio
        renglon(perez, QDate(2024, 2, 20), QDate(2024, 3, 2), 500);
        renglon(perez, QDate(2024, 2, 21), QDate(2024, 3, 3), -200);
        renglon(perez, QDate(2024, 2, 22), QDate(2024, 3, 10), 300);    // después del fin
        renglon(saldada, QDate(2024, 2, 1), QDate(2024, 3, 1), 100);     // su cuenta da cero: no sale
        renglon(saldada, QDate(2024, 2, 2), QDate(2024, 3, 2), -100);
        renglon(proveedor, QDate(2024, 2, 25), QDate(2024, 3, 1), -700);

        // Bancos: lo pendiente por vencimiento; el mes siguiente al fin toma lo conciliado.
        ComprobanteCajaPrueba c(1);
        c.fecha(QDate(2024, 2, 28)).cliente(proveedor);
        auto banco_ = [&](int haber, QDate vence, int noconciliado) {
            c.renglon(banco, Importe(), Importe(haber)).enRenglon(QStringLiteral("Fvto"), QDateTime(vence, QTime(0, 0)))
                .enRenglon(QStringLiteral("noconciliado"), noconciliado);
        };
        banco_(50, QDate(2024, 2, 29), 1);
        banco_(400, QDate(2024, 3, 2), 1);
        banco_(999, QDate(2024, 3, 2), 0);    // ya conciliado: no sale en los períodos
        banco_(70, QDate(2024, 4, 10), 2);
        banco_(80, QDate(2024, 4, 15), 1);    // pendiente en el primer mes: no sale
        banco_(90, QDate(2024, 5, 20), 1);
        banco_(60, QDate(2024, 6, 5), 1);
        c.renglon(caja, Importe(1749), Importe());
        crearComprobanteCaja(c);

        // Cheques de terceros: en cartera (1) y sin depositar.
        auto cheque = [](int importe, QDate vence, int estado, const QVariant& cuenta) {
            crearFila(QStringLiteral("CarteraCheques"), QStringLiteral("CarteraChequeId"),
                      {{QStringLiteral("Importe"), importe}, {QStringLiteral("FVto"), QDateTime(vence, QTime(0, 0))},
                       {QStringLiteral("CarteraChequeEstadoId"), estado}, {QStringLiteral("CuentaContableId"), cuenta}});
        };
        cheque(150, QDate(2024, 2, 1), 1, QVariant());
        cheque(200, QDate(2024, 3, 1), 1, QVariant());
        cheque(210, QDate(2024, 3, 1), 1, banco);   // depositado
        cheque(220, QDate(2024, 3, 1), 2, QVariant());
        cheque(230, QDate(2024, 4, 1), 1, 0);

        // Caja: el saldo del diario hasta el inicio, incluido.
        auto asiento = [this](QDate fecha, int debe, int haber) {
            crearFila(QStringLiteral("Asientos"), QStringLiteral("AsientoId"),
                      {{QStringLiteral("CuentaContableId"), caja}, {QStringLiteral("Fecha"), QDateTime(fecha, QTime(0, 0))},
                       {QStringLiteral("Debe"), debe}, {QStringLiteral("Haber"), haber}, {QStringLiteral("NroAsiento"), 12000001}});
        };
        asiento(QDate(2024, 2, 1), 1000, 0);
        asiento(QDate(2024, 3, 1), 0, 300);
        asiento(QDate(2024, 3, 2), 999, 0);

        // Proyectos: el borrado no cuenta; un grupo sin ítems en el rango no sale.
        const qint64 sueldos = clsProyectos::AgregarConcepto(QStringLiteral("SUELDOS"));
        const qint64 otros = clsProyectos::AgregarConcepto(QStringLiteral("OTROS"));
        auto proyecto = [](qint64 grupo, QDate fecha, int importe, int borrado) {
            crearFila(QStringLiteral("Proyectos"), QStringLiteral("ProyectoId"),
                      {{QStringLiteral("Nombre"), QStringLiteral("ITEM")}, {QStringLiteral("PConceptoId"), grupo},
                       {QStringLiteral("Fecha"), QDateTime(fecha, QTime(0, 0))}, {QStringLiteral("Importe"), importe},
                       {QStringLiteral("borrado"), borrado}});
        };
        proyecto(sueldos, QDate(2024, 3, 2), -500, 0);
        proyecto(sueldos, QDate(2024, 3, 2), -9999, 1);
        proyecto(sueldos, QDate(2024, 3, 20), -800, 0);
        proyecto(otros, QDate(2024, 4, 1), 100, 0);
    }

    /// La ventana con el rango del 01/03/2024 al 03/03/2024 por día, consultada.
    std::unique_ptr<FrmProyecciones> consultada(QDate fin = QDate(2024, 3, 3)) {
        auto f = std::make_unique<FrmProyecciones>();
        f->DtpData[0]->setDate(QDate(2024, 3, 1));
        f->DtpData[1]->setDate(fin);
        f->Cmb->setCurrentIndex(0);
        f->Cmd[0]->click();
        return f;
    }

    qint64 segundoBanco = 0, perez = 0;
};

TEST_P(Proyecciones, LasCincoGrillasDelRangoPorDia) {
    const auto f = consultada();
    ASSERT_TRUE(dialogos().Mostrados().empty()) << dialogos().Textos().join('|').toStdString();

    // Cuentas corrientes: por categoría (con su subtotal) y cuenta; la parte saldada no sale.
    const Grilla& cc = *f->fgrcc;
    EXPECT_EQ(Fila(cc, 0).mid(1), (QStringList{"Categoria", "NroCtaCte", "Nombre", "Feb29", "Mar01", "Mar02", "Mar03", ">Mar03"}));
    ASSERT_EQ(cc.Rows(), 5);
    EXPECT_EQ(Fila(cc, 1).mid(1), (QStringList{"ASOCIADOS", "10", "PEREZ JUAN", "1,000.00", "", "500.00", "-200.00", "300.00"}));
    EXPECT_EQ(Fila(cc, 2).mid(1), (QStringList{"Total ASOCIADOS", "", "", "1,000.00", "0.00", "500.00", "-200.00", "300.00"}));
    EXPECT_TRUE(cc.CellFontBold(2, 4));
    EXPECT_EQ(Fila(cc, 3).mid(1), (QStringList{"PROVEEDORES", "50", "ACME SA", "", "-700.00", "", "", ""}));
    EXPECT_EQ(cc.TextMatrix(4, 1), "Total PROVEEDORES");
    EXPECT_TRUE(cc.ColHidden(0));

    // Bancos: por nombre, con el total por cuenta y por período (las celdas vacías no suman).
    const Grilla& b = *f->fgrchp;
    EXPECT_EQ(Fila(b, 0), (QStringList{"Codigo", "Nombre", "Feb29", "Mar01", "Mar02", "Mar03", "Abril", "Mayo", ">=01/6/2024", "TOTAL X CTA"}));
    ASSERT_EQ(b.Rows(), 4);
    EXPECT_EQ(Fila(b, 1), (QStringList{"01010103", "BANCO GALICIA", "", "", "", "", "", "", "", "0.00"}));
    EXPECT_EQ(Fila(b, 2), (QStringList{"01010102", "BANCO NACION", "50.00", "", "400.00", "", "70.00", "90.00", "60.00", "670.00"}));
    EXPECT_EQ(Fila(b, 3), (QStringList{"TOTAL POR PERIODO", "", "50.00", "0.00", "400.00", "0.00", "70.00", "90.00", "60.00", "670.00"}));

    // Cheques de terceros en cartera, sin depositar.
    EXPECT_EQ(Fila(*f->fgrch3, 0), (QStringList{"Nombre", "Feb29", "Mar01", "Mar02", "Mar03", ">Mar03"}));
    EXPECT_EQ(Fila(*f->fgrch3, 1), (QStringList{"Cheques de Tercero en Cartera", "150.00", "200.00", "", "", "230.00"}));

    // Cajas: el saldo hasta el día de inicio incluido.
    ASSERT_EQ(f->fgrcaja->Rows(), 2);
    EXPECT_EQ(Fila(*f->fgrcaja, 1), (QStringList{"01010101", "CAJA", "700.00"}));
    EXPECT_EQ(f->DtpData[2]->date(), QDate(2024, 3, 1));

    // Proyectos: sin el borrado; el grupo sin ítems en el rango no sale.
    ASSERT_EQ(f->fgrProy->Rows(), 2);
    EXPECT_EQ(Fila(*f->fgrProy, 1), (QStringList{"SUELDOS", "", "", "-500.00", "", "-800.00"}));
}

// La ventana recién abierta propone un rango que se puede consultar: desde hoy, por día, hasta el
// mismo día del mes que viene. "Consultar" sin tocar nada llena las grillas sin ningún aviso.
TEST_P(Proyecciones, LaPrimeraConsultaDeLaVentanaRecienAbiertaNoEsUnPeriodoIncorrecto) {
    FrmProyecciones f;
    const QDate hoy = Entorno::Ahora().date();
    EXPECT_EQ(f.DtpData[0]->date(), hoy);
    EXPECT_EQ(f.DtpData[1]->date(), hoy.addMonths(1));
    EXPECT_EQ(f.Cmb->currentText(), "Diario");
    f.Cmd[0]->click();
    EXPECT_TRUE(dialogos().Mostrados().empty()) << dialogos().Textos().join('|').toStdString();
    EXPECT_EQ(f.fgrcc->TextMatrix(0, 4), basProyecciones::NombreDia(hoy.addDays(-1)));
    EXPECT_EQ(f.fgrcc->TextMatrix(0, f.fgrcc->Cols() - 1), ">" + basProyecciones::NombreDia(hoy.addMonths(1)));
    EXPECT_EQ(f.fgrcaja->Rows(), 2);
}

TEST_P(Proyecciones, UnPeriodoIncorrectoYUnaConsultaCanceladaNoTocanLasGrillas) {
    const auto f = consultada();
    const QStringList antes = Fila(*f->fgrcc, 1);
    f->DtpData[1]->setDate(QDate(2024, 3, 1));
    f->Cmd[0]->click();
    EXPECT_EQ(dialogos().Textos(), QStringList{"Periodo incorrecto"});
    EXPECT_EQ(Fila(*f->fgrcc, 1), antes);

    Progreso::Guion g;
    g.cancelarEnLecturaTrasMs = 0;
    g.demorarLecturaMs = 2000;
    Progreso::Guionar(&g);
    f->DtpData[1]->setDate(QDate(2024, 3, 20));
    f->Cmb->setCurrentIndex(1);
    f->Cmd[0]->click();
    Progreso::Guionar(nullptr);
    EXPECT_TRUE(g.cancelado);
    EXPECT_EQ(Fila(*f->fgrcc, 0).value(5), "Mar01");   // sigue la consulta diaria
    EXPECT_EQ(Fila(*f->fgrcc, 1), antes);

    // Doble clic en el marco de las cuentas corrientes: lo agranda y lo vuelve a su alto.
    const int alto = f->fra[1]->height();
    f->fra_DblClick(1);
    EXPECT_GT(f->fra[1]->height(), 3 * alto);
    f->fra_DblClick(2);
    f->fra_DblClick(1);
    EXPECT_EQ(f->fra[1]->height(), alto);
}

TEST_P(Proyecciones, LosItemsProyectadosSeAgreganEditanYBorran) {
    // "..." agrega el grupo tal como se escribió; una respuesta vacía no agrega nada.
    FrmProyectos frm;
    dialogos().ResponderEntrada(QStringLiteral("Dif. O'Brien"));
    frm.CmdAux.at(0)->click();
    dialogos().ResponderEntrada(QStringLiteral("   "));
    frm.CmdAux.at(0)->click();
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM PConceptos WHERE Nombre = ?"), {QStringLiteral("Dif. O'Brien")}), 1);
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM PConceptos")), 3);
    const qint64 grupo = cuantos(QStringLiteral("SELECT PConceptoId FROM PConceptos WHERE Nombre = ?"), {QStringLiteral("Dif. O'Brien")});

    // Alta, cambio y baja por la clase de registro de la pantalla.
    clsProyectos p;
    p.Agregar();
    p.SetCampos(QStringLiteral("Nombre"), QStringLiteral("Venta de hacienda"));
    p.SetCampos(QStringLiteral("PConceptoId"), grupo);
    p.SetCampos(QStringLiteral("Fecha"), QDateTime(QDate(2024, 3, 2), QTime(0, 0)));
    p.SetCampos(QStringLiteral("Importe"), QStringLiteral("2500.50"));
    ASSERT_TRUE(p.grabar());
    const qint64 id = cuantos(QStringLiteral("SELECT MAX(ProyectoId) FROM Proyectos"));
    ASSERT_TRUE(p.GetByKey(id));
    p.SetCampos(QStringLiteral("Importe"), QStringLiteral("3000"));
    ASSERT_TRUE(p.grabar());
    EXPECT_EQ(Importe::Desde(ValorConsulta(QStringLiteral("SELECT Importe FROM Proyectos WHERE ProyectoId = ?"), {id})), Importe(3000));
    const auto f = consultada();
    
    EXPECT_EQ(f->fgrProy->TextMatrix(1, 3), "3,000.00");
    p.Borrar();
    EXPECT_EQ(cuantos(QStringLiteral("SELECT borrado FROM Proyectos WHERE ProyectoId = ?"), {id}), 1);
    f->Cmd[0]->click();
    EXPECT_NE(f->fgrProy->TextMatrix(1, 0), QStringLiteral("Dif. O'Brien"));

    // La búsqueda muestra sus columnas y deja afuera los borrados.
    EXPECT_EQ(clsProyectos::Definicion().titulosBusqueda, QStringLiteral("Id#,Proyecto,Grupo,Fecha,Importe"));
    Recordset r = GetRs(clsProyectos::Definicion().sqlBusqueda);
    for (; !r.Eof(); r.MoveNext()) EXPECT_NE(r.Valor(0).toLongLong(), id);
}

TEST_P(Proyecciones, ExportarEscribeLasCincoGrillasEnUnLibro) {
    const auto f = consultada();
    const QString base = carpeta() + QStringLiteral("/flujo");
    dialogos().ResponderArchivo(base);
    f->Cmd[3]->click();
    EXPECT_EQ(HojasLibroXlsx(base + QStringLiteral(".xlsx")),
              (QStringList{"Cuenta Corriente", "Cheques Propios", "Cheques 3", "Caja", "Proyeccion"}));
    const QByteArray bancos = ParteLibroXlsx(base + QStringLiteral(".xlsx"), QStringLiteral("xl/worksheets/sheet2.xml")) +
                              ParteLibroXlsx(base + QStringLiteral(".xlsx"), QStringLiteral("xl/sharedStrings.xml"));
    EXPECT_TRUE(bancos.contains("TOTAL POR PERIODO"));
}

ERP_INSTANCIAR_MOTORES(Proyecciones);

} // namespace

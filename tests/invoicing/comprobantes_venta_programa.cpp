// La creación de comprobantes en la ventana principal: "Genera " de la ventana de intereses (ítem
// mnuIntereses) graba la nota de débito con sus artículos y su fila de cuenta corriente, y la palabra
// ANULAR_COMPROBANTE de la caja de comandos la anula.
#include "ArticulosPrueba.h"
#include "EntornoPrueba.h"
#include "PadronPrueba.h"
#include "PantallaPrueba.h"
#include "PlanPrueba.h"
#include "PrincipalPrueba.h"
#include "collections/FrmIntereses1.h"
#include "core/base/Entorno.h"
#include "core/datos/basConexiones.h"
#include "core/principal/FrmUtilerias.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/clsFacturador.h"
#include "platform/Grilla.h"
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

using namespace basConexiones;
using PantallaPrueba::Mostro;

namespace {

// The seeded invoice falls due on 14/11/2026, exactly 30 days before this day, and those 30 days
// enter the interest sum. The cancellation further down types this same date as an answer, so
// changing it means changing the expected amounts and that answer too.
const QDate HoyPrograma(2026, 12, 14);

class ComprobantesEnElPrograma : public PruebaConSistema {
protected:
    // The print routine, the clock and the options are reached through static calls, so a change
    // would outlive the test. The substitute routine holds a reference to a list local to the test
    // and must not stay registered once that list is gone. If the test stopped before saving the
    // real routine, the optional is empty and there is nothing to put back.
    void TearDown() override {
        if (impresionReal_) clsFacturador::Impresiones().Registrar(QStringLiteral("clsFacturador.Imprimir_Facturas"), *impresionReal_);
        Entorno::SetReloj({});
        Opciones::Limpiar();
        PruebaConSistema::TearDown();
    }
    std::optional<clsFacturador::RutinaImpresion> impresionReal_;
};

TEST_P(ComprobantesEnElPrograma, GeneraCreaLaNotaDeDebitoYLaPalabraLaAnula) {
    Entorno::SetReloj([] { return QDateTime(HoyPrograma, QTime(10, 0)); });
    std::unique_ptr<MDIMenu> m = VentanaPrincipalPrueba(dialogos());
    // ADMIN (usuario 1): sus opciones y numeradores; la empresa con sus cuentas y su cliente vencido.
    for (const auto& [n, v] : std::vector<std::pair<int, QString>>{{61, "ND A:13"}, {62, "ND B:14"}, {29, "33"}})
        EjecutarDirecto(QStringLiteral("INSERT INTO configuser (usuarioid, item, Estado) VALUES (1, ?, ?)"), {n, v}, Sistema().strBaseSistema);
    // Prefix 6 and counter 1 are what the new note must carry: ND A 6-1. The overdue invoice
    // seeded below uses prefix 3, so later queries can pick out the generated rows with Prefijo =
    // 6.
    crearNumeradores(NumeradoresPrueba(1).sucurs(6).contador("numnda", 1).contador("numndb", 1).contador("NumAsiento", 1));
    crearFila(QStringLiteral("PlanCuentas"), QStringLiteral("CuentaContableId"),
              {{QStringLiteral("CuentaContableId"), 525}, {QStringLiteral("Codigo"), QStringLiteral("5.1.2")},
               {QStringLiteral("Nombre"), QStringLiteral("INTERESES GANADOS")}});
    const qint64 deudores = crearCuenta(CuentaPrueba("11030001", "DEUDORES"));
    const qint64 iva = crearCuenta(CuentaPrueba("21040001", "IVA DEBITO"));
    EjecutarDirecto(QStringLiteral("UPDATE Parametros SET ventasctacontableivainsc = ?"), {iva});
    Sistema().AbrirRs();
    // Emptying the table leaves id 3 at 21% as its one rate. The combo selects it by id further
    // down, and 30 × 1.21 gives the 36.30 expected in the current account.
    EjecutarDirecto(QStringLiteral("DELETE FROM AFIPIVA"));
    EjecutarDirecto(QStringLiteral("INSERT INTO AFIPIVA (AfipIvaId, nombre, ivains) VALUES (3, '21%', 21)"));
    crearLista(1, QStringLiteral("GENERAL"));
    crearSubLista(1, 1, QStringLiteral("CONTADO"));
    crearDeposito(1, QStringLiteral("CENTRAL"));
    const qint64 socios = crearCategoria(CategoriaPrueba("SOCIOS").cuenta(deudores).tasas(3, 1));
    const qint64 perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15).categoria(socios).columna(QStringLiteral("afipresponsableid"), 1));
    RenglonCtaCtePrueba r(perez);
    r.tipo(13).fecha(QDate(2026, 10, 1)).vence(QDate(2026, 11, 14)).importe(1000);
    r.columna(QStringLiteral("Prefijo"), 3).columna(QStringLiteral("Nro"), 45).columna(QStringLiteral("Letra"), QStringLiteral("A"));
    crearRenglonCtaCte(r);
    // The real routine is copied before the next registration under the same name replaces it;
    // TearDown needs that copy.
    if (const auto* f = clsFacturador::Impresiones().Buscar(QStringLiteral("clsFacturador.Imprimir_Facturas"))) impresionReal_ = *f;
    QList<QVariantList> impresos;
    clsFacturador::Impresiones().Registrar(QStringLiteral("clsFacturador.Imprimir_Facturas"), [&impresos](const QVariantList& a) { impresos << a; });

    m->Accion(QStringLiteral("mnuIntereses"))->trigger();
    // With no active subwindow the cast receives null and yields null, so the assertion below
    // stops the test before w is used.
    auto* w = qobject_cast<FrmIntereses1*>(m->Area()->activeSubWindow() ? m->Area()->activeSubWindow()->widget() : nullptr);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->Command(3)->isEnabled()) << "la creación de comprobantes está registrada";
    w->DTPData(1)->setDate(HoyPrograma);
    w->Cmbiva()->setCurrentIndex(w->Cmbiva()->findData(3));
    w->Command(1)->click();
    ASSERT_EQ(w->FG1()->Rows(), 2);
    // DblClick carries no row, so the current row has to be set before the signal is emitted. Row
    // 0 holds the titles; row 1 is the single overdue client.
    w->FG1()->SetRow(1);
    emit w->FG1()->DblClick();
    w->Option(1)->setChecked(true);
    // The answer is queued before the click because the question is asked while the click is being
    // handled.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    w->Command(3)->click();
    EXPECT_TRUE(Mostro(dialogos(), QStringLiteral("Proceso Finalizado"))) << dialogos().Textos().join(" | ").toStdString();
    // 30 días × 3 / 30 × 1000 / 100 = 30 de interés, 36.30 con IVA.
    EXPECT_EQ(FilasTexto(GetRs(QStringLiteral("SELECT tipooo_c, letraa_c, sucurs_c, numero_c FROM CabFac")), {"tipooo_c", "letraa_c", "sucurs_c", "numero_c"}),
              QStringList{"ND|A|6|1"});
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM DetFac d INNER JOIN ArticulosFac a ON a.ArticuloFacId = d.ArticuloId_d "
                                           "WHERE a.Codigo >= 999100000")).toInt(),
              1);
    // The filter leaves out the seeded invoice of 1000, which stays in CtaCte under prefix 3.
    EXPECT_EQ(FilasTexto(GetRs(QStringLiteral("SELECT Importe, TipoComprobanteId, Nro FROM CtaCte WHERE Prefijo = 6")), {"Importe:N", "TipoComprobanteId", "Nro"}),
              QStringList{"36.30|13|1"});
    ASSERT_EQ(impresos.size(), 1);
    EXPECT_EQ(impresos[0].mid(0, 4), (QVariantList{"ND", "A", 6, 1}));

    // La palabra de la caja de comandos anula esa nota.
    m->Accion(QStringLiteral("mnuHerramientas"))->trigger();
    auto* caja = qobject_cast<FrmUtilerias*>(m->Area()->activeSubWindow() ? m->Area()->activeSubWindow()->widget() : nullptr);
    ASSERT_TRUE(caja);
    // The answers are consumed in the order asked: type, letter, prefix, number and date. They
    // must name the note just created, so they repeat ND A 6-1 and the fixed day.
    for (const char* resp : {"ND", "A", "6", "1", "14/12/2026"}) dialogos().ResponderEntrada(QString::fromLatin1(resp));
    dialogos().ResponderMensaje(Dialogos::RespSi);
    // Typed in lower case on purpose of the check: the word is found whatever its case.
    caja->Text1->setText(QStringLiteral("anular_comprobante"));
    caja->Command1->click();
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT estado_c FROM CabFac")).toString(), "B") << dialogos().Textos().join(" | ").toStdString();
    // Cancelling keeps the header with state B but removes its current account row, so the count
    // drops from one to zero.
    EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM CtaCte WHERE Prefijo = 6")).toInt(), 0);
}

} // namespace

ERP_INSTANCIAR_MOTORES(ComprobantesEnElPrograma);

// La ventana "Conciliación" abierta desde su ítem del menú: lo que "Imprimir" muestra y en qué orden
// (los reportes de la cuenta corriente y del IVA son suplentes que anotan lo que reciben), y las
// hojas de los reportes 66 y 72 impresas a PDF contra los textos esperados (tests/ledger/esperados).
#include "conciliacion_prueba.h"
#include "treasury/FrmConcilia.h"
#include "core/base/Formato.h"
#include "ledger/basConciliacion.h"
#include "reports/clsReportServer.h"
#include "reports/rptReporte.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

using namespace PantallaPrueba;

namespace {

// Lo que recibió un suplente, como lo anota.
QString RecibidoConciliacion(const PedidoReporte& p) {
    // Values are joined in this fixed order, the same one the expected strings use, and a value
    // that was not recorded goes in as a null one. With no sheet list the text ends in a bar:
    // section 12 for February gives "01/02/2024|29/02/2024|12|0|0|".
    QStringList l;
    for (const char* n : {"desde", "hasta", "seccion", "asiento", "usuario", "planillas"})
        l << Formato::Texto(p.Valor(QLatin1String(n)).value_or(QVariant()));
    return l.join(QLatin1Char('|'));
}

class VentanaConciliacion : public PruebaConciliacion {
protected:
    void SetUp() override {
        PruebaConciliacion::SetUp();
        // Suplentes de los reportes de la cuenta corriente y del IVA: un pedido al servidor con lo
        // que recibieron (así quedan en la misma lista, en su orden).
        for (const auto& [nombre, numero] : std::vector<std::pair<QString, int>>{{basConciliacion::ConciliacionCtaCte, 152},
                                                                                  {basConciliacion::ConciliacionIVA, 252},
                                                                                  {basConciliacion::ResumenGeneral, 166},
                                                                                  {basConciliacion::ResumenGeneralGlobal, 167}}) {
            const int n = numero;
            suplentes.push_back(std::make_unique<EntradaTemporal<basConciliacion::Rutina>>(
                basConciliacion::Rutinas(), nombre, [n](const basConciliacion::Pedido& p) {
                    clsReportServer srv;
                    // These field names must match the ones RecibidoConciliacion looks up; a name
                    // changed on one side only would come out there as a null value.
                    srv.AgregarDatosReporte(QStringLiteral("desde"), p.desde);
                    srv.AgregarDatosReporte(QStringLiteral("hasta"), p.hasta);
                    srv.AgregarDatosReporte(QStringLiteral("seccion"), p.seccion);
                    srv.AgregarDatosReporte(QStringLiteral("asiento"), p.asiento);
                    srv.AgregarDatosReporte(QStringLiteral("usuario"), p.usuario);
                    srv.AgregarDatosReporte(QStringLiteral("planillas"), p.planillas);
                    // The single row only gives the report something to show; the tests look at
                    // its number and at the values added above.
                    srv.ShowReportRS(n, PruebaReportes::Filas({QStringLiteral("x:I")}, {{1}}), true);
                }));
        }
    }
    void TearDown() override {
        suplentes.clear();
        basUsuarios::CerrarSesion();
        PruebaConciliacion::TearDown();
    }
    /// Elige la sección por su número en "Prefijo Asiento".
    static void Seccion(FrmConcilia* w, qint64 seccion) {
        // Looks for the section number in the item data because the list is sorted by name, so
        // position says nothing about the number. If no item matches, the previous choice stays
        // selected.
        QComboBox* c = w->Cmb(FrmConcilia::Prefijo);
        for (int i = 0; i < c->count(); ++i)
            if (c->itemData(i).toLongLong() == seccion) c->setCurrentIndex(i);
    }
    static QList<int> Numeros(const std::vector<PedidoReporte>& pedidos) {
        // Keeps the order of recording, so comparing this list checks the printing order as well
        // as which reports came out.
        QList<int> l;
        for (const auto& p : pedidos) l << p.Numero;
        return l;
    }

    std::vector<std::unique_ptr<EntradaTemporal<basConciliacion::Rutina>>> suplentes;
};

// One window serves every case and the later checks, so each step has to set or clear whatever the
// step before left in it.
TEST_P(VentanaConciliacion, ImprimirMuestraLosReportesEnSuOrdenConLoLeidoDeLaVentana) {
    AsientosDeTesoreria();
    FacturasDeCobranza();
    // This is the clients' own section, in another table than the entry prefixes; NORTE must not
    // turn up in the window's list below.
    crearFila("Secciones", "SeccionId", {{"SeccionId", 1}, {"Nombre", "NORTE"}, {"Localidad", "RAFAELA"}});
    basConexiones::EjecutarDirecto("UPDATE Clientes SET SeccionId = 1");
    // Section 16 has no entries at all, which the case about a section without lines depends on.
    basConexiones::EjecutarDirecto("INSERT INTO PrefijosSecciones (PrefijoSeccionId, Nombre) VALUES (16, 'VARIOS')");
    // La planilla 7: la factura del asiento 12000004.
    crearFila("CabFac", "numero_c", {{"tipooo_c", "FC"}, {"letraa_c", "A"}, {"sucurs_c", 1}, {"numero_c", 1}, {"planillaid_c", 7},
                                     {"asient_c", 12000004}});
    Ingresar();
    MDIMenu m;
    m.show();
    auto* w = Abrir<FrmConcilia>(m, "mnuConciliacion");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Conciliación");
    // Both dates start at the fixture's clock, 15/03/2024, so the test has to move them to
    // February before printing.
    EXPECT_EQ(w->Desde()->date(), QDate(2024, 3, 15));
    EXPECT_EQ(w->Hasta()->date(), QDate(2024, 3, 15));
    QStringList secciones;
    for (int i = 0; i < w->Cmb(FrmConcilia::Prefijo)->count(); ++i) secciones << w->Cmb(FrmConcilia::Prefijo)->itemText(i);
    // Sorted by name after the "all" item: SUCURSAL (14) comes before TESORERIA (12).
    EXPECT_EQ(secciones, (QStringList{"-- T O D O S --", "COBRANZAS", "SUCURSAL", "TESORERIA", "VARIOS"}));
    EXPECT_EQ(w->Cmb(FrmConcilia::Prefijo)->currentIndex(), 0);
    EXPECT_FALSE(w->Cmb(FrmConcilia::Usuario)->isVisible());
    EXPECT_EQ(w->Cmb(FrmConcilia::Usuario)->currentText(), "Todos");
    EXPECT_TRUE(w->Op(FrmConcilia::ResumenMensual)->isChecked());
    w->Desde()->setDate(Desde);
    w->Hasta()->setDate(Hasta);

    const QString febrero = QStringLiteral("01/02/2024|29/02/2024|");
    // Each row gives the window's state and the reports expected, in order. Section 12 prints 64,
    // 66, 152, 252 and 166; the summarised form replaces the first four with 76, or with 65 by
    // date. The global box adds 167, or 108 and 72 with InstResumenConceptos. Section 0 leaves
    // only the general summaries. For section 16 the 64 and the 66 find nothing, hence two
    // messages, and the rest still print.
    const struct {
        const char* caso;
        qint64 seccion;
        bool resumido, global;
        QStringList opciones;
        const char* asiento;
        const char* planillas;
        QList<int> reportes;
        QString recibido;   // lo que recibe cada suplente
        QStringList mensajes;
    } casos[] = {
        {"una sección", 12, false, false, {}, "", "", {64, 66, 152, 252, 166}, febrero + "12|0|0|", {}},
        {"con el resumen global", 12, false, true, {}, "", "", {64, 66, 152, 252, 166, 167}, febrero + "12|0|0|", {}},
        {"con los resúmenes por concepto", 12, false, true, {"InstResumenConceptos"}, "", "", {64, 66, 152, 252, 166, 108, 72},
         febrero + "12|0|0|", {}},
        {"resumido", 12, true, false, {}, "", "", {76, 166}, febrero + "12|0|0|", {}},
        {"resumido por fecha", 12, true, true, {"InstDiarioResumidoPorFecha"}, "", "", {65, 166, 167}, febrero + "12|0|0|", {}},
        {"todas las secciones", 0, false, false, {}, "", "", {166}, febrero + "0|0|0|", {}},
        {"todas con el global", 0, false, true, {}, "", "", {166, 167}, febrero + "0|0|0|", {}},
        {"todas con los conceptos: la sección 0 no tiene", 0, false, true, {"InstResumenConceptos"}, "", "", {166, 108}, febrero + "0|0|0|",
         {"No hay registros para mostrar"}},
        {"una sección sin renglones sigue con los demás", 16, false, false, {}, "", "", {152, 252, 166}, febrero + "16|0|0|",
         {"No hay registros para mostrar", "No hay registros para mostrar"}},
        {"un asiento", 12, false, false, {}, "12000005", "", {64, 66, 152, 252, 166}, febrero + "12|12000005|0|", {}},
        {"planillas: el asiento de la ventana, no el 1 del diario", 12, false, false, {"InstDiarioPorPlanilla"}, "12000005", "7",
         {64, 66, 152, 252, 166}, febrero + "12|12000005|0|7", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Options outlive a case, so without this InstResumenConceptos would still be active in
        // the next one and change its reports.
        Opciones::Limpiar();
        for (const QString& o : c.opciones) Opciones::Activar(o);
        Seccion(w, c.seccion);
        w->Chk(FrmConcilia::Resumido)->setChecked(c.resumido);
        w->Chk(FrmConcilia::ResumenGlobal)->setChecked(c.global);
        // Written even when empty, to wipe the number left by the previous case.
        w->Txt(FrmConcilia::NroAsiento)->setText(QLatin1String(c.asiento));
        w->Txt(FrmConcilia::NroPlanilla)->setText(QLatin1String(c.planillas));
        dialogos().Limpiar();
        // A new recorder for each case, in place before the button is pressed, so the list holds
        // only this case's reports.
        GrabadorReportes::Guardia g;
        Pulsar(w->CmdData[0]);
        EXPECT_EQ(Numeros(g->Pedidos), c.reportes);
        EXPECT_EQ(dialogos().Textos(), c.mensajes);
        for (const PedidoReporte& p : g->Pedidos) {
            if (p.Numero == 152 || p.Numero == 252 || p.Numero == 166 || p.Numero == 167) {
                EXPECT_EQ(RecibidoConciliacion(p), c.recibido) << p.Numero;
            } else if (p.Numero == 64 || p.Numero == 66) {
                // El diario y sus renglones: el período y la sección de la ventana.
                EXPECT_EQ(p.Valor("FLDINICIO").value_or(QVariant()).toDate(), Desde) << p.Numero;
                EXPECT_EQ(p.Valor("FLDFIN").value_or(QVariant()).toDate(), Hasta) << p.Numero;
                // The two reports name the section field differently, but both carry the text
                // chosen in the list, not its number.
                EXPECT_EQ(p.Valor(p.Numero == 64 ? "FLDSeccion1" : "FLDSeccion").value_or(QVariant()).toString(),
                          w->Cmb(FrmConcilia::Prefijo)->currentText());
            }
            if (p.Numero == 66) {
                // Report 66 has a row for each entry line, so an entry number repeats; removing
                // duplicates keeps the first of each and therefore the order.
                QStringList asientos = Filas(p.Filas, {"NroAsiento"});
                asientos.removeDuplicates();
                // Sheets are tested first because that case also has an entry number: sheet 7
                // leads to 12000004 although the window says 12000005. With neither, section 12
                // has three February entries; 12000006 is from March and 14000001 from section 14.
                const QStringList esperados = QLatin1String(c.planillas) == QLatin1String("7") ? QStringList{"12000004"}
                                            : *c.asiento ? QStringList{"12000005"}
                                                         : QStringList{"12000001", "12000004", "12000005"};
                EXPECT_EQ(asientos, esperados);
            }
        }
    }

    // Una lista de planillas mal escrita: el mensaje y nada impreso.
    Opciones::Limpiar();
    // No option is active here, so the sheet list is checked even when InstDiarioPorPlanilla is
    // off.
    Seccion(w, 12);
    w->Chk(FrmConcilia::Resumido)->setChecked(false);
    w->Txt(FrmConcilia::NroPlanilla)->setText(QStringLiteral("12,x"));
    dialogos().Limpiar();
    {
        GrabadorReportes::Guardia g;
        Pulsar(w->CmdData[0]);
        EXPECT_TRUE(g->Pedidos.empty());
    }
    EXPECT_TRUE(Mostro(dialogos(), "Los números de planilla deben ser números enteros separados por comas"));

    // Un número de asiento que no lo es no imprime el período entero sin decirlo (antes "12x" era 12 y
    // "x" era 0, el período).
    w->Txt(FrmConcilia::NroPlanilla)->clear();
    // The second text is made of full-width digits, which look like 12 but are not ASCII; they
    // need UTF-8 decoding and must be rejected just like "x".
    for (const char* asiento : {"x", "１２"}) {
        SCOPED_TRACE(asiento);
        w->Txt(FrmConcilia::NroAsiento)->setText(QString::fromUtf8(asiento));
        dialogos().Limpiar();
        GrabadorReportes::Guardia g;
        Pulsar(w->CmdData[0]);
        EXPECT_TRUE(g->Pedidos.empty());
        // The expected text comes from the same reader, so rewording its notice does not break
        // this test.
        EXPECT_TRUE(Mostro(dialogos(), Formato::LeerEntero(QString::fromUtf8(asiento)).Aviso(QStringLiteral("El número de asiento"))));
    }

    // Sin los módulos de la cuenta corriente y del IVA, sus reportes se saltean.
    suplentes.clear();
    // Entries without a routine stand for modules that are not there. With the global box ticked,
    // 152, 252, 166 and 167 all drop out and only 64 and 66 remain.
    for (const QString& n : {basConciliacion::ConciliacionCtaCte, basConciliacion::ConciliacionIVA, basConciliacion::ResumenGeneral,
                             basConciliacion::ResumenGeneralGlobal})
        suplentes.push_back(std::make_unique<EntradaTemporal<basConciliacion::Rutina>>(basConciliacion::Rutinas(), n));
    w->Txt(FrmConcilia::NroPlanilla)->clear();
    // The rejected number from the loop above is still in the box and would stop the printing.
    w->Txt(FrmConcilia::NroAsiento)->clear();
    w->Chk(FrmConcilia::ResumenGlobal)->setChecked(true);
    {
        GrabadorReportes::Guardia g;
        Pulsar(w->CmdData[0]);
        EXPECT_EQ(Numeros(g->Pedidos), (QList<int>{64, 66}));
    }
    Pulsar(w->CmdData[1]);
    // Lets pending events run, so the closed window has left the area before it is counted.
    QApplication::processEvents();
    EXPECT_TRUE(m.Area()->subWindowList().isEmpty());
}

TEST_P(VentanaConciliacion, ConElFiltroDeCajaElUsuarioElegidoVaATodosLosReportes) {
    // The option and the cash section are set before the window opens, since the user list is
    // already expected to be visible on opening. 12000000 is the prefix of section 12, the one
    // chosen below.
    Opciones::Activar("InstFiltroUsuarioCaja");
    Parametro("CajaPrefijoAsiento", 12000000);
    AsientosDeTesoreria();
    Ingresar();
    // The deposit has two lines; the bank debit of 50 was created first, so it has the lowest id
    // and is the only one tied to user 1's voucher.
    const qint64 deposito = ValorConsulta("SELECT MIN(AsientoId) FROM Asientos WHERE NroAsiento = 12000004").toLongLong();
    crearMovCaja(12000004, QDate(2024, 2, 5), 3, {{deposito}}, QVariant(), 1);
    MDIMenu m;
    m.show();
    auto* w = Abrir<FrmConcilia>(m, "mnuConciliacion");
    ASSERT_NE(w, nullptr);
    QComboBox* usuario = w->Cmb(FrmConcilia::Usuario);
    EXPECT_TRUE(usuario->isVisible());
    QStringList usuarios;
    for (int i = 0; i < usuario->count(); ++i) usuarios << usuario->itemText(i);
    EXPECT_EQ(usuarios, (QStringList{"-- T O D O S --", "ADMIN"}));
    w->Desde()->setDate(Desde);
    w->Hasta()->setDate(Hasta);
    Seccion(w, 12);
    usuario->setCurrentIndex(1);
    GrabadorReportes::Guardia g;
    Pulsar(w->CmdData[0]);
    // Stops here if the list differs, because the next checks index into it.
    ASSERT_EQ(Numeros(g->Pedidos), (QList<int>{64, 66, 152, 252, 166}));
    // Only the tied line remains: neither the cash credit of the same deposit nor entry 12000005
    // appears.
    EXPECT_EQ(Filas(g->Pedidos[1].Filas, {"NroAsiento", "Debe:N"}), QStringList{"12000004|50.00"});
    EXPECT_EQ(RecibidoConciliacion(g->Pedidos[2]), "01/02/2024|29/02/2024|12|0|1|");
}

TEST_P(VentanaConciliacion, LasHojasDeLosRenglonesYDeLosIngresosPorConcepto) {
    AsientosDeTesoreria();
    EXPECT_EQ(Impreso(QStringLiteral("66"),
                      [] { clsContabilidad().GetConciliacionConta(Desde, Hasta, 12, 0, QStringLiteral("TESORERIA"), 0, QString()); }),
              Esperado(QStringLiteral("66.txt")));
    // The invoices create PEREZ JUAN with account 15 again, so the first client and the treasury
    // entries are removed before loading them.
    basConexiones::EjecutarDirecto("DELETE FROM Asientos");
    basConexiones::EjecutarDirecto("DELETE FROM Clientes");
    FacturasDeCobranza();
    EXPECT_EQ(Impreso(QStringLiteral("72"), [] { clsContabilidad().GetResumenConceptos(Desde, Hasta, 10, QStringLiteral("COBRANZAS")); }),
              Esperado(QStringLiteral("72.txt")));
}

} // namespace

// Parameterised tests run only once their suite is instantiated, which this does.
ERP_INSTANCIAR_MOTORES(VentanaConciliacion);

// La proyección financiera y los listados de tesorería sobre la empresa de demostración: cada grilla
// de "Proyecto Financiero" y cada listado con datos del año de trabajo encuentra filas.
#include "demostracion_prueba.h"
#include "closing/FrmProyecciones.h"
#include "core/sesion/basUsuariosClaves.h"
#include "platform/Grilla.h"
#include "reports/GrabadorReportes.h"
#include "treasury/clsCajas.h"
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

namespace {

class TesoreriaDemostracion : public PruebaDemostracion {};

TEST_P(TesoreriaDemostracion, LaProyeccionYLosListadosTienenDatos) {
    FrmProyecciones f;
    f.DtpData[0]->setDate(QDate(2026, 12, 1));
    f.DtpData[1]->setDate(QDate(2027, 1, 31));
    f.Cmb->setCurrentIndex(1);
    f.Cmd[0]->click();
    ASSERT_TRUE(dialogos().Mostrados().empty()) << dialogos().Textos().join('|').toStdString();
    for (Grilla* g : {f.fgrcc, f.fgrchp, f.fgrch3, f.fgrcaja, f.fgrProy}) EXPECT_GT(g->Rows(), 1) << g->objectName().toStdString();
    EXPECT_EQ(f.fgrProy->TextMatrix(0, 2), "Dic01_a_Dic07");
    EXPECT_EQ(f.fgrProy->Rows(), 5);   // los cuatro grupos (el ítem borrado no cuenta)
    EXPECT_EQ(f.fgrchp->TextMatrix(f.fgrchp->Rows() - 1, 0), "TOTAL POR PERIODO");

    GrabadorReportes::Guardia g;
    clsCajas c;
    c.getListadoPagoyCobranzas(QDate(2026, 1, 1), Hoy(), 999, true, true);
    c.getListadoPagoyCobranzasDetalle(QDate(2026, 1, 1), Hoy(), 999, true, true, 0);
    c.GetListadoCodigosFinancieros(QDate(2026, 1, 1), Hoy());
    ASSERT_EQ(g->Pedidos.size(), 3u);
    for (const PedidoReporte& p : g->Pedidos) EXPECT_GT(p.Filas.RecordCount(), 0) << p.Numero;
}

TEST_P(TesoreriaDemostracion, ElResponsableDeCajaTieneSuClave) {
    // GOMEZ ANALIA, la responsable de las planillas del arqueo, entra con "analia" (la del README) y
    // no con una clave vacía ni otra.
    const qint64 id = ValorConsulta(QStringLiteral("SELECT MIN(Responsableid) FROM Es_Responsables WHERE nombre = 'GOMEZ ANALIA'")).toLongLong();
    ASSERT_GT(id, 0);
    for (const QString& r : {QString(), QStringLiteral("otra")}) {
        SCOPED_TRACE(r.toStdString());
        dialogos().ResponderEntrada(r);
        EXPECT_FALSE(basUsuarios::PedirClaveResponsable(nullptr, id));
    }
    dialogos().ResponderEntrada(QStringLiteral("analia"));
    EXPECT_TRUE(basUsuarios::PedirClaveResponsable(nullptr, id));
}

ERP_INSTANCIAR_MOTORES(TesoreriaDemostracion);

} // namespace

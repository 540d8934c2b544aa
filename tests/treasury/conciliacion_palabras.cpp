// Las palabras de la caja de comandos de la conciliación (CONCILIACION_CAJA, CONCILIACION_FLUJO):
// sin el derecho de "Conciliación Bancaria" se rechazan sin preguntar nada; con él, preguntan y corren.
#include "SeguridadPrueba.h"
#include "core/principal/FrmUtilerias.h"
#include "core/principal/Palabras.h"
#include "reports/GrabadorReportes.h"
#include <QLineEdit>
#include <QPushButton>

namespace {

// Types command words into the utilities window, first as a user without the right and then as one
// who has it. Each run queues its four answers in the order they are asked: start date, end date,
// ids to mark and ids to unmark. The effect is read from the state of one CashFlow row and from
// the report requests collected.
class PalabrasConciliacion : public SeguridadPrueba {
protected:
    void ejecutar(const QString& texto) {
        caja.Text1->setText(texto);
        caja.Command1->click();
    }
    FrmUtilerias caja;
};

TEST_P(PalabrasConciliacion, SinElDerechoSeRechazanYConElCorren) {
    ASSERT_EQ(basUsuarios::VrificaUsuario(QStringLiteral("Perez"), QStringLiteral("Secreta")), 0);   // sin mnuConciliacionBancaria
    // The second word is in lower case and is still recognized. Having the refusal as the single
    // text shown proves that no date was asked.
    for (const char* p : {"CONCILIACION_CAJA", "conciliacion_flujo"}) {
        dialogos().Limpiar();
        ejecutar(QString::fromLatin1(p));
        EXPECT_EQ(dialogos().Textos(),
                  QStringList{Palabras::MensajeSinDerecho(QString::fromLatin1(p))});
    }
    ASSERT_EQ(basUsuarios::VrificaUsuario(QStringLiteral("ADMIN"), QStringLiteral("clave")), 0);
    basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO PlanCuentas (Codigo, Nombre) VALUES ('01010101', 'CAJA')"));
    const QVariant cuenta = basConexiones::GetRs(QStringLiteral("SELECT MAX(CuentaContableId) FROM PlanCuentas")).Valor(0);
    basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO CashFlow (Fecha, CuentaContableId, Debe, Haber, Estado) VALUES (?, ?, 10, 0, 0)"),
                                   {QDateTime(QDate(2024, 3, 1), QTime(0, 0)), cuenta});
    const QVariant id = basConexiones::GetRs(QStringLiteral("SELECT MAX(CfId) FROM CashFlow")).Valor(0);
    dialogos().Limpiar();
    for (const QString& r : {QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"), id.toString(), QString()}) dialogos().ResponderEntrada(r);
    GrabadorReportes::Guardia g;
    ejecutar(QStringLiteral("CONCILIACION_FLUJO"));
    // The row was inserted with state 0 and its id was given in the list to mark, so 1 shows that
    // the command ran through.
    EXPECT_EQ(basConexiones::GetRs(QStringLiteral("SELECT Estado FROM CashFlow WHERE CfId = ?"), {id}).Valor(0).toInt(), 1);
    // Una lista mal escrita no corre nada.
    dialogos().Limpiar();
    // The list to unmark is the malformed one, and the row keeps its 1.
    for (const QString& r : {QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"), QString(), QStringLiteral("1;2")}) dialogos().ResponderEntrada(r);
    ejecutar(QStringLiteral("CONCILIACION_FLUJO"));
    EXPECT_EQ(basConexiones::GetRs(QStringLiteral("SELECT Estado FROM CashFlow WHERE CfId = ?"), {id}).Valor(0).toInt(), 1);
    // Un período sin filas del presupuesto lo dice.
    dialogos().Limpiar();
    for (const QString& r : {QStringLiteral("01/04/2024"), QStringLiteral("30/04/2024"), QString(), QString()}) dialogos().ResponderEntrada(r);
    ejecutar(QStringLiteral("CONCILIACION_FLUJO"));
    // The guard has been alive through the three runs, so a single request shows that neither the
    // malformed list nor the empty period reached the report.
    ASSERT_EQ(g->Pedidos.size(), 1u) << "solo la planilla de marzo";
    EXPECT_EQ(g->Pedidos[0].Numero, 271);
    ASSERT_FALSE(dialogos().Textos().isEmpty());
    EXPECT_EQ(dialogos().Textos().last(), "No hay registros para mostrar");
}

} // namespace

ERP_INSTANCIAR_MOTORES(PalabrasConciliacion);

// Lecturas del plan: próxima imputación de caja, nombre con nivel, saldo contable, saldos
// conciliados de bancos y de la caja de un usuario, búsquedas y la lectura dentro de una transacción.
#include "plan_prueba.h"
#include "PantallaPrueba.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "platform/Grilla.h"
#include <QLineEdit>
#include <functional>

using basConexiones::EjecutarDirecto;

namespace {

// Exercises the read side of the account class against a test database: next cash number, names,
// balances, search windows, the grid and reads inside a transaction. Each test first creates the
// accounts it needs and then compares what the class returns. Searches open a window, so a helper
// drives it from a callback, collects one column and either picks a row or cancels. The text boxes
// that receive the choice belong to the fixture and are shared by the searches of one test.
class LecturasPlan : public PruebaPlan {
protected:
    /// Abre la búsqueda con `f`, anota la columna `columna` de las filas que ofrece (ordenadas) y
    /// elige la fila cuya columna `columnaElegida` es `elegida` (ninguna: cancela).
    QStringList ofrecidas(int columna, const std::function<void()>& f, int columnaElegida = -1,
                          const QString& elegida = QString(), QString* titulo = nullptr) {
        QStringList filas;
        // The callback has to be registered before `f` is called, because `f` is what opens the
        // window and the callback is what closes it.
        PantallaPrueba::AlAbrir<Ayudas_Gral>([&](Ayudas_Gral& v) {
            int fila = 0;
            // Row 0 holds the titles, which lets 0 double as "no row chosen". If several rows
            // match, the last one wins.
            for (int r = 1; r < v.grilla()->Rows(); ++r) {
                filas << v.grilla()->TextMatrix(r, columna);
                if (columnaElegida >= 0 && v.grilla()->TextMatrix(r, columnaElegida) == elegida) fila = r;
            }
            if (titulo) *titulo = v.windowTitle();
            if (fila == 0) {
                v.botonCancelar()->click();
                return;
            }
            v.grilla()->SetRow(fila);
            v.botonAceptar()->click();
        });
        f();
        // Sorted as text, so these tests do not check the order on screen, and "1281" comes before
        // "372" in the expected lists.
        filas.sort();
        return filas;
    }
    QLineEdit t1, t2, t3, t4;
};

TEST_P(LecturasPlan, ProximaImputacionYNombreConSuNivel) {
    ClsPlanCuentas plan;
    EXPECT_EQ(plan.GetImputacion(), "0001");
    crearCuenta(CuentaPrueba("01000000", "ACTIVO").nivel(1));
    EXPECT_EQ(plan.GetImputacion(), "0001");   // ninguna con imputación
    // The maximum is taken as a number: between "0041" and "7" the next is 42, padded to "0042".
    // Compared as text, "7" would win and give "0008".
    crearCuenta(CuentaPrueba("01010101", "CAJA").caja("0041"));
    crearCuenta(CuentaPrueba("01010102", "BANCO").caja("7"));
    EXPECT_EQ(plan.GetImputacion(), "0042");
    // Four digits are a minimum width and not a limit: 12345 is followed by "12346", uncut.
    crearCuenta(CuentaPrueba("01010103", "VALORES").caja("12345"));
    EXPECT_EQ(plan.GetImputacion(), "12346");

    crearCuenta(CuentaPrueba("01010000", "ACTIVO CORRIENTE").nivel(2));
    crearCuenta(CuentaPrueba("0101010100", "SUBRUBRO").nivel(5));
    const struct {
        const char* codigo;
        // Level 5 has no suffix, so the bare name is returned, and a code that does not exist
        // gives an empty text instead of an error.
        const char* nombre;
    } casos[] = {{"01000000", "ACTIVO-TITULO"}, {"01010000", "ACTIVO CORRIENTE-CAPITULO"}, {"01010101", "CAJA-CUENTA"},
                 {"0101010100", "SUBRUBRO"},    {"09999999", ""}};
    for (const auto& k : casos) EXPECT_EQ(plan.GetNombre(k.codigo), k.nombre) << k.codigo;
}

TEST_P(LecturasPlan, SaldoContableHastaElDiaInclusive) {
    const qint64 caja = crearCuenta(CuentaPrueba("01010101", "CAJA"));
    const qint64 otra = crearCuenta(CuentaPrueba("01010102", "BANCO"));
    crearRenglonAsiento(caja, QDate(2024, 3, 10), 100, 0);
    crearRenglonAsiento(caja, QDate(2024, 3, 15), 0, 30);
    crearRenglonAsiento(caja, QDate(2024, 3, 16), 50, 0);
    crearRenglonAsiento(otra, QDate(2024, 3, 1), 999, 0);
    // Un renglón del mismo día con hora también cuenta.
    EjecutarDirecto("INSERT INTO Asientos (CuentaContableId, Fecha, Debe, Haber, NroAsiento) VALUES (?, ?, 0, 5, 2)",
                    {caja, QDateTime(QDate(2024, 3, 15), QTime(18, 30))});
    ClsPlanCuentas plan;
    // Debits less credits up to the whole day: 100 - 30 - 5 = 65, where the 5 is the entry at
    // 18:30. The 50 of the 16th is left out here and makes 115 two lines below. The 999 belongs to
    // another account and must never show.
    EXPECT_EQ(plan.GetSaldoContable(caja, QDate(2024, 3, 15)), Importe(65));
    EXPECT_EQ(plan.GetSaldoContable(caja, QDate(2024, 3, 14)), Importe(100));
    EXPECT_EQ(plan.GetSaldoContable(caja, QDate(2024, 3, 16)), Importe(115));
    const qint64 sinRenglones = crearCuenta(CuentaPrueba("01010103", "VALORES"));
    // An account with no entries gives a zero amount.
    EXPECT_EQ(plan.GetSaldoContable(sinRenglones, QDate(2024, 12, 31)), Importe());
}

TEST_P(LecturasPlan, SaldosConciliadosDelBancoYDeLaCajaDeUnUsuario) {
    const qint64 banco = crearCuenta(CuentaPrueba("01010102", "BANCO").trabajaCon("BCO"));
    ClsPlanCuentas plan;
    // Both variables start with a real value, so a read that left them untouched would fail the
    // checks for an invalid date and a zero balance.
    QDateTime fecha = QDateTime::currentDateTime();
    Importe saldo = Importe(7);
    plan.GetSaldoBanco(fecha, saldo, banco);
    EXPECT_FALSE(fecha.isValid());
    EXPECT_EQ(saldo, Importe());
    const QDateTime cierre(QDate(2024, 4, 30), QTime(0, 0));
    plan.ActualizaSaldoConciliacion(cierre, Importe::DesdeTexto("15234.56"), banco);
    plan.GetSaldoBanco(fecha, saldo, banco);
    EXPECT_EQ(fecha.date(), cierre.date());
    EXPECT_EQ(saldo, Importe::DesdeTexto("15234.56"));

    // La caja de un usuario: su fila de Usuarios en la base de seguridad.
    EjecutarDirecto("INSERT INTO Usuarios (UsuarioId, Nombre) VALUES (12, 'CAJERO')", {}, S());
    plan.GetSaldoCaja(fecha, saldo, 12);
    EXPECT_FALSE(fecha.isValid());
    EXPECT_EQ(saldo, Importe());
    plan.ActualizaSaldoConciliacionCaja(cierre, Importe::DesdeTexto("-20.5"), 12);
    plan.GetSaldoCaja(fecha, saldo, 12);
    EXPECT_EQ(fecha.date(), cierre.date());
    EXPECT_EQ(saldo, Importe::DesdeTexto("-20.5"));
    // Still one row with a balance, the bank's: storing the user's cash balance must not write to
    // the accounts table.
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM PlanCuentas WHERE saldo IS NOT NULL").toInt(), 1);
}

TEST_P(LecturasPlan, BusquedasPorImputacionPorZonaYGeneral) {
    planChico();
    crearCuenta(CuentaPrueba("01010102", "BANCO SIN CAJA").integra("01010100").trabajaCon("BCO"));
    // Sin imputación de caja: la búsqueda por imputación la muestra vacía, la de código con 0.
    ClsPlanCuentas plan;
    // The stored "0001" is offered as "1", so the row is picked by "1". Picking it also loads the
    // account into the object, which the check on TrabajaCon relies on.
    EXPECT_EQ(ofrecidas(1, [&] { plan.FindImp(&t1, &t2, &t3, &t4, QString()); }, 1, "1"), (QStringList{"", "1"}));
    EXPECT_EQ(t3.text(), "01010101");
    EXPECT_EQ(t4.text(), "CAJA");
    EXPECT_EQ(plan.Campos("TrabajaCon").toString(), "EFE");
    // No row is named, so the helper lists the column and cancels.
    EXPECT_EQ(ofrecidas(2, [&] { plan.FindCod(&t1, &t2, &t3, &t4, QString()); }), (QStringList{"0", "1"}));

    // La búsqueda general: todos los niveles por código, con el nombre del nivel.
    QString titulo;
    QStringList niveles = ofrecidas(4, [&] { plan.Find(&t1, &t2, QString()); }, 2, "01010101", &titulo);
    EXPECT_EQ(titulo, "Plan de Cuentas");
    EXPECT_EQ(niveles, (QStringList{"CAPITULO", "CUENTA", "CUENTA", "RUBRO", "TITULO"}));
    // The general search returns the cash number as stored, "0001", unlike the "1" shown by the
    // search above.
    EXPECT_EQ(t2.text(), "0001");
    EXPECT_EQ(plan.Campos("Codigo").toString(), "01010101");
    // Stored levels do not change, only their names: level 3 turns from RUBRO into SUBCAPITULO and
    // level 4 from CUENTA into RUBRO. The two old leaf accounts therefore read RUBRO, and only the
    // new level 6 account is CUENTA.
    Opciones::Activar("InstPlanSeisNiveles");
    crearCuenta(CuentaPrueba("010101010101", "SEIS").nivel(6));
    niveles = ofrecidas(4, [&] { plan.Find(&t1, &t2, QString()); });
    EXPECT_EQ(niveles, (QStringList{"CAPITULO", "CUENTA", "RUBRO", "RUBRO", "SUBCAPITULO", "TITULO"}));
    // Returns to the default design before the zone searches, whose accounts have eight digits and
    // the default level.
    Opciones::Limpiar();

    // Por zona: las tres fijas y las de la zona de la parte, solo las imputables que existen.
    for (qint64 id : {1149, 1429, 1430, 372, 376, 1281, 651, 365})
        crearCuenta(CuentaPrueba(QStringLiteral("02%1").arg(id, 6, 10, QLatin1Char('0')), QStringLiteral("ZONA %1").arg(id))
                        .columna("CuentaContableId", id));
    // Only accounts that exist are offered. For "FC" and 5000 the result is the three fixed ones
    // plus 376 and 1281; neighbours of 376 in the zone list, such as 446, were not created and do
    // not appear.
    const struct {
        const char* tipo;
        qint64 nroCta;
        QStringList ids;
    } zonas[] = {
        {"FC", 24300, {"1149", "1429", "1430"}},
        {"NC", 5000, {"1149", "1281", "1429", "1430", "372"}},
        {"FC", 5000, {"1149", "1281", "1429", "1430", "376"}},
        {"FC", 20500, {"1149", "1281", "1429", "1430", "365", "651"}},
        {"FC", 99512, {"1149", "1281", "1429", "1430", "372"}},
    };
    for (const auto& z : zonas) {
        const QStringList ids = ofrecidas(0, [&] { plan.FindNomZona(&t1, &t2, &t3, &t4, z.tipo, z.nroCta, QString()); });
        EXPECT_EQ(ids, z.ids) << z.tipo << " " << z.nroCta;
    }
}

TEST_P(LecturasPlan, LaGrillaDeTodasLasCuentasPorCodigo) {
    planChico();
    crearCuenta(CuentaPrueba("00900000", "PRIMERA").nivel(1));
    ClsPlanCuentas plan;
    Grilla g;
    plan.Cargar_Grilla(g);
    // The title row plus five accounts. This is an ASSERT because row 5 is read further down.
    ASSERT_EQ(g.Rows(), 6);
    QStringList titulos, codigos;
    for (int c = 0; c < g.Cols(); ++c) titulos << g.TextMatrix(0, c);
    for (int r = 1; r < g.Rows(); ++r) codigos << g.TextMatrix(r, 1);
    EXPECT_EQ(titulos.join(QLatin1Char(',')), QStringLiteral("Nº,Código,Nombre,Imputa en Caja"));
    // "00900000" was created last and comes first, so the order is by code and not by id.
    EXPECT_EQ(codigos, (QStringList{"00900000", "01000000", "01010000", "01010100", "01010101"}));
    EXPECT_EQ(g.TextMatrix(5, 3), "0001");
    EXPECT_EQ(plan.CampoNombre(), "Codigo");
    EXPECT_EQ(plan.campoid(), "CuentaContableId");
}

TEST_P(LecturasPlan, LaLecturaDentroDeLaTransaccionVeLoQueEllaEscribio) {
    ClsPlanCuentas plan;
    // With no transaction open, the transactional read must raise an error and not quietly read
    // outside one.
    EXPECT_NE(NumeroDeError([&] { plan.GetByKeyT(1); }), 0);
    basConexiones::Transaccion tr;
    basConexiones::Ejecutar("INSERT INTO PlanCuentas (Codigo, Nombre, Tip_Cta, borrado) VALUES ('01010101', 'CAJA', '04', 0)");
    ASSERT_TRUE(plan.GetByKeyT("01010101", "Codigo"));
    EXPECT_EQ(plan.Campos("Nombre").toString(), "CAJA");
    // Undoes the insert, so the ordinary read that follows must find nothing. That failed read
    // also has to clear the fields: the object still held "CAJA" from the read inside the
    // transaction.
    tr.Rollback();
    EXPECT_FALSE(plan.GetByKey("01010101", "Codigo"));
    EXPECT_TRUE(plan.Campos("Nombre").isNull());
}

} // namespace

ERP_INSTANCIAR_MOTORES(LecturasPlan);

// La incorporación de los sueldos: cada renglón de MOVIMIEN es una orden de pago del empleado con
// su asiento, sus renglones de caja y su débito abierto; todo junto o nada, e impreso como recibo de
// sueldo.
#include "cajas_prueba.h"
#include "PlanPrueba.h"
#include "core/base/ErrorErp.h"
#include "reports/GrabadorReportes.h"
#include "ProcesoHijo.h"
#include <random>

using namespace basConexiones;

namespace {

// MOVIMIEN rows in these tests refer to what is seeded here: customers 10, 11 and 12 are the
// employees, and detail code 150, whose code is 0105, is the one that concept "05" finds. Cases
// that use 99 or "77" rely on those not being seeded.
class SueldosCaja : public PruebaCajas {
protected:
    // The base SetUp goes first because the category needs deudores, which this class does not
    // set. The category must exist before the customers, which are linked to it by the returned
    // id.
    void SetUp() override {
        PruebaCajas::SetUp();
        asociados = crearCategoria(CategoriaPrueba("EMPLEADOS").codigo(QStringLiteral("0107")).cuenta(deudores));
        for (int nro : {10, 11, 12}) crearCliente(ClientePrueba(QStringLiteral("EMPLEADO %1").arg(nro)).nro(nro).categoria(asociados));
        crearCodigoDetalle(150, QStringLiteral("0105"), QStringLiteral("SUELDOS"));
    }
    // Account and concept are bound as text exactly as the test wrote them, so spellings such as
    // "005" or "5a" go to the insert unaltered.
    static void sueldo(const QString& comprob, const QString& cuenta, const QString& importe) {
        EjecutarDirecto(QStringLiteral("INSERT INTO MOVIMIEN (COMPROB, cuenta, IMPORTE) VALUES (?, ?, ?)"),
                        {comprob, cuenta, QVariant::fromValue(Importe::DesdeTexto(importe))});
    }
    static QStringList filas(const QString& sql) {
        QStringList r;
        for (Recordset rs = GetRs(sql); !rs.Eof(); rs.MoveNext()) {
            QStringList f;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                const QVariant v = rs.Valor(i);
                // Null becomes an empty field and text passes as it is; everything else, integers
                // included, goes through Importe with two decimals. That is why order number 1 is
                // expected as "1.00" below.
                f << (v.isNull() ? QString() : v.typeId() == QMetaType::QString ? v.toString() : Importe::Desde(v).Texto(2));
            }
            r << f.join(QLatin1Char('|'));
        }
        return r;
    }
    qint64 asociados = 0;
};

// Four rows go in and three orders come out. The zero row belongs to employee 11, who also has a
// row of 800, so the skip is decided by row and not by employee.
TEST_P(SueldosCaja, CadaRenglonEsUnaOrdenDelMismoAsiento) {
    sueldo(QStringLiteral("10"), QStringLiteral("05"), QStringLiteral("1500.50"));
    sueldo(QStringLiteral("11"), QStringLiteral("05"), QStringLiteral("0"));   // en cero: no se incorpora
    sueldo(QStringLiteral("11"), QStringLiteral("05"), QStringLiteral("800"));
    sueldo(QStringLiteral("12"), QStringLiteral("05"), QStringLiteral("950"));
    // The recorder has to be in place before the call, since the print requests examined at the
    // end are read from it.
    GrabadorReportes::Guardia g;
    const auto ids = clsCajas().IncorporaSueldos(banco);
    ASSERT_EQ(ids.size(), 3u);
    // Órdenes 1 a 3, formularios 1 a 3, un solo asiento; cada una cuadra en su cuenta y la del pago.
    EXPECT_EQ(filas(QStringLiteral("SELECT Nro, NroFormulario, AsientoId, TipoComprobanteId, Debe, Haber FROM MovCaja ORDER BY MovCajaId")),
              (QStringList{"1.00|1.00|12000001.00|1.00|1500.50|1500.50", "2.00|2.00|12000001.00|1.00|800.00|800.00",
                           "3.00|3.00|12000001.00|1.00|950.00|950.00"}));
    // Three orders with one debit and one credit line each give six lines, all under the same
    // entry number.
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos WHERE NroAsiento = 12000001")), 6);
    EXPECT_EQ(filas(QStringLiteral("SELECT Concepto, Codigo, Debe, Haber FROM Asientos ORDER BY AsientoId")).mid(0, 2),
              (QStringList{"ORDEN DE PAGO N0001-00000001|01010201|1500.50|0.00", "ORDEN DE PAGO N0001-00000001|01010102|0.00|1500.50"}));
    // Cada renglón de caja apunta a su renglón del asiento (misma cuenta e importe).
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCajaDetalle d INNER JOIN Asientos a ON d.AsientoId = a.AsientoId "
                                     "WHERE d.CuentaContableId = a.CuentaContableId AND d.Debe = a.Debe AND d.Haber = a.Haber AND d.CodDetalleId = 150")),
              6);
    // El débito de cada empleado, abierto entero, con el número de su orden.
    EXPECT_EQ(filas(QStringLiteral("SELECT Nro, DH, Importe, Saldo, Cancelado, NroAsiento FROM CtaCte ORDER BY CtaCteId")),
              (QStringList{"1.00|1.00|1500.50|1500.50|0.00|12000001.00", "2.00|1.00|800.00|800.00|0.00|12000001.00",
                           "3.00|1.00|950.00|950.00|0.00|12000001.00"}));
    // Impresas como recibo de sueldo, sin la leyenda de la reimpresión; la lista quedó sin los importados.
    ASSERT_EQ(g->Pedidos.size(), 3u);
    for (const auto& p : g->Pedidos) {
        EXPECT_EQ(p.Numero, 200);
        for (const auto& [nombre, valor] : p.Valores) EXPECT_NE(nombre, QStringLiteral("fldNoValido"));
    }
    // The row left over is the zero one. It stays in the list, yet the second run below must still
    // find nothing to incorporate.
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MOVIMIEN")), 1);
    // Una segunda corrida no repite nada.
    try {
        clsCajas().IncorporaSueldos(banco);
        // Reached only if no exception was thrown; without it a silent second run would pass.
        ADD_FAILURE() << "la segunda corrida no avisó";
    } catch (const ErrorErp& e) {
        EXPECT_EQ(e.Description, QStringLiteral("No hay sueldos para incorporar"));
    }
    EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCaja")), 3);
}

// The faulty row goes last, after two good ones, so that anything saved for rows 1 and 2 before
// the failure would show in the counts.
TEST_P(SueldosCaja, UnRenglonMaloNoGrabaNinguno) {
    // First an account that no customer has, then an existing account with an unknown concept. The
    // second message also names the account, because by then the row's employee is known.
    const struct {
        const char* comprob;
        const char* cuenta;
        const char* mensaje;
    } casos[] = {{"99", "05", "renglón 3: no hay una parte con la cuenta \"99\""},
                 {"12", "77", "renglón 3 (cuenta 12): no hay un código de detalle terminado en \"77\""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.comprob);
        // A failed run leaves its three rows in the list. Without this delete the second case
        // would start with them and its bad row would no longer be the third.
        EjecutarDirecto(QStringLiteral("DELETE FROM MOVIMIEN"));
        sueldo(QStringLiteral("10"), QStringLiteral("05"), QStringLiteral("100"));
        sueldo(QStringLiteral("11"), QStringLiteral("05"), QStringLiteral("200"));
        sueldo(QString::fromLatin1(c.comprob), QString::fromLatin1(c.cuenta), QStringLiteral("300"));
        try {
            clsCajas().IncorporaSueldos(banco);
            ADD_FAILURE() << "no falló";
        } catch (const ErrorErp& e) {
            EXPECT_TRUE(e.Description.contains(QString::fromUtf8(c.mensaje))) << e.Description.toStdString();
        }
        for (const char* t : {"MovCaja", "MovCajaDetalle", "Asientos", "CtaCte"})
            EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(t)), 0) << t;
        // The list must survive whole.
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MOVIMIEN")), 3);
    }
}

TEST_P(SueldosCaja, ElConceptoEsElNumeroDeLasDosUltimasCifrasDelCodigo) {
    // Código de detalle 0105: su concepto es el número 5, se escriba como se escriba.
    const struct {
        // "5", "05" and "005" all read as the number 5. "105" and "15" end in 5 but are other
        // numbers, so comparing only the ending would wrongly accept them.
        const char* cuenta;
        bool encuentra;
    } casos[] = {{"5", true}, {"05", true}, {"005", true}, {"105", false}, {"15", false}, {"5a", false}, {"-5", false}};
    // The cash tables are not emptied between cases, so the expected counts accumulate: after the
    // three accepted spellings there are 3 orders and 6 detail lines, and the four rejected ones
    // must leave them there.
    int grabadas = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cuenta);
        EjecutarDirecto(QStringLiteral("DELETE FROM MOVIMIEN"));
        sueldo(QStringLiteral("10"), QString::fromLatin1(c.cuenta), QStringLiteral("100"));
        try {
            clsCajas().IncorporaSueldos(banco, nullptr, false);
            EXPECT_TRUE(c.encuentra) << "se incorporó con un concepto que no existe";
            grabadas += 1;
        } catch (const ErrorErp& e) {
            EXPECT_FALSE(c.encuentra) << e.Description.toStdString();
            EXPECT_TRUE(e.Description.contains(QStringLiteral("renglón 1 (cuenta 10): no hay un código de detalle terminado en \"%1\"")
                                                   .arg(QString::fromLatin1(c.cuenta))))
                << e.Description.toStdString();
            EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MOVIMIEN")), 1);
        }
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCajaDetalle WHERE CodDetalleId = 150")), 2 * grabadas);
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCaja")), grabadas);
    }
}

// The child process does the incorporating and is cut off after a varying wait. The database
// carries over from one round to the next, so the checks are ratios between tables and not fixed
// totals.
TEST_P(SueldosCaja, UnProgramaMatadoMientrasIncorporaDejaLaCorridaEnteraONada) {
    // A fixed seed repeats the same waits on a given standard library.
    std::mt19937 azar(20240317);
    std::uniform_int_distribution<int> espera(0, 400);
    qint64 ordenes = 0;
    for (int corte = 0; corte < 5; ++corte) {
        SCOPED_TRACE(corte);
        std::unique_ptr<QProcess> p =
            LanzarHijo({QStringLiteral("periodocaja"), bases().Cadena(), QStringLiteral("sueldos"), QString::number(banco)});
        CortarHijo(*p, static_cast<unsigned long>(espera(azar)));
        CerrarConexiones();   // como un programa que recién arranca
        ordenes = cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCaja"));
        // A run is three orders, so a remainder of 1 or 2 would mean that part of one was
        // committed.
        EXPECT_EQ(ordenes % 3, 0);
        // Fails if a run after a cut reuses an order number already saved.
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(DISTINCT Nro) FROM MovCaja")), ordenes);
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MovCajaDetalle")), 2 * ordenes);
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM Asientos")), 2 * ordenes);
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM CtaCte")), ordenes);
        // La lista: o se incorporó entera (salió de MOVIMIEN) o sigue entera.
        EXPECT_EQ(cuantos(QStringLiteral("SELECT COUNT(*) FROM MOVIMIEN")) % 3, 0);
    }
    // With every table empty the checks above hold trivially, so at least one run must have got
    // through.
    EXPECT_GT(ordenes, 0);
}

// TEST_P cases do not run until the suite is instantiated.
ERP_INSTANCIAR_MOTORES(SueldosCaja);

} // namespace

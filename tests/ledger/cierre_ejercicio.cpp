// El cierre del ejercicio: el de las cuentas de resultado (contra la cuenta del resultado positivo o
// negativo), el de las patrimoniales con su apertura del día siguiente, los kilos, lo que se muestra
// después, los rechazos (sin las cuentas, un cierre ya hecho ese día, uno patrimonial que no
// balancea) y una falla a mitad de camino; una vez por la ventana desde su ítem del menú.
#include "libros_prueba.h"
#include "core/base/Entorno.h"
#include "ledger/FrmCierreDeEjercicio.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSqlQuery>

using namespace PantallaPrueba;

namespace {

const QDate FechaCierre(2024, 12, 31);

class CierreEjercicio : public PruebaLibros {
protected:
    void SetUp() override {
        PruebaLibros::SetUp();
        Entorno::SetReloj([] { return QDateTime(QDate(2025, 1, 10), QTime(9, 0)); });
        const auto ids = crearCuentas({CuentaPrueba("01010101", "CAJA").columna("cod_tab", 1),
                                       CuentaPrueba("01030101", "STOCK DE GRANOS").columna("cod_tab", 1),
                                       CuentaPrueba("03010101", "CAPITAL").columna("cod_tab", 3),
                                       CuentaPrueba("03020101", "RESULTADO DEL EJERCICIO").columna("cod_tab", 3),
                                       CuentaPrueba("03020102", "PERDIDA DEL EJERCICIO").columna("cod_tab", 3),
                                       CuentaPrueba("04010101", "INGRESOS POR SERVICIOS").columna("cod_tab", 4),
                                       CuentaPrueba("04020101", "VENTA DE GRANOS").columna("cod_tab", 4),
                                       CuentaPrueba("05010101", "GASTOS GENERALES").columna("cod_tab", 5)});
        cajaCierre = ids[0];
        stock = ids[1];
        capital = ids[2];
        ganancia = ids[3];
        perdida = ids[4];
        ingresos = ids[5];
        granos = ids[6];
        gastos = ids[7];
    }
    void TearDown() override {
        basUsuarios::CerrarSesion();
        Entorno::SetReloj({});
        PruebaLibros::TearDown();
    }
    /// Un renglón con el código de su cuenta copiado, como lo graba la interfaz de asientos.
    static void Renglon(qint64 cuenta, const char* codigo, const QDate& fecha, qint64 nro, const Importe& debe, const Importe& haber) {
        crearRenglon(RenglonPrueba(cuenta, fecha, nro).debe(debe).haber(haber).codigo(QLatin1String(codigo)));
    }
    /// El año: el capital aportado (1.000), ingresos por 1.000 al haber y gastos por 600 al debe
    /// hasta el día del cierre, y un ingreso después. Kilos: 80 al debe del stock en 2008; en los
    /// granos, 100 al haber el 31/07/2008 (antes del corte) y 30 al haber el día siguiente.
    void Ejercicio(const Importe& ingreso = Importe(1000), const Importe& gasto = Importe(600)) {
        Renglon(cajaCierre, "01010101", QDate(2024, 1, 2), 1000001, 1000, 0);
        Renglon(capital, "03010101", QDate(2024, 1, 2), 1000001, 0, 1000);
        Renglon(cajaCierre, "01010101", QDate(2024, 3, 1), 12000001, ingreso, 0);
        Renglon(ingresos, "04010101", QDate(2024, 3, 1), 12000001, 0, ingreso);
        Renglon(gastos, "05010101", FechaCierre, 12000002, gasto, 0);
        Renglon(cajaCierre, "01010101", FechaCierre, 12000002, 0, gasto);
        Renglon(ingresos, "04010101", QDate(2025, 1, 5), 12000003, 0, 50);
        Renglon(cajaCierre, "01010101", QDate(2025, 1, 5), 12000003, 50, 0);
        crearRenglon(RenglonPrueba(stock, QDate(2008, 7, 1), 1000002).kilos(80, 0).codigo("01030101"));
        crearRenglon(RenglonPrueba(granos, QDate(2008, 7, 31), 1000003).kilos(0, 100).codigo("04020101"));
        crearRenglon(RenglonPrueba(granos, QDate(2008, 8, 1), 1000004).kilos(0, 30).codigo("04020101"));
    }
    /// Los renglones de los asientos de cierre y apertura, en el orden en que se escribieron:
    /// número, fecha y hora, código, concepto, debe, haber, kilos al debe y al haber, parte y nota.
    static QStringList Cierre() {
        QStringList l;
        Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT * FROM Asientos WHERE NroAsiento >= 99000000 ORDER BY AsientoId"));
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList f{rs.Valor(QStringLiteral("NroAsiento")).toString(),
                          rs.Valor(QStringLiteral("Fecha")).toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                          rs.Valor(QStringLiteral("Codigo")).toString(), rs.Valor(QStringLiteral("Concepto")).toString()};
            for (const char* c : {"Debe", "Haber", "DebeEsp", "HaberEsp"})
                f << Formato::Numero(Importe::Desde(rs.Valor(QLatin1String(c))), 2, false);
            f << rs.Valor(QStringLiteral("ClienteId")).toString() << rs.Valor(QStringLiteral("NotaExplicativa")).toString();
            l << f.join(QLatin1Char('|'));
        }
        return l;
    }
    static qint64 Renglones() { return ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM Asientos")).toLongLong(); }
    void Cerrar(bool patrimoniales, const QDate& fecha = FechaCierre) {
        clsContabilidad().CierreEjercicio(fecha, ganancia, perdida, QStringLiteral("03020101"), QStringLiteral("03020102"), patrimoniales);
    }
    /// Los asientos que se mostraron: el número del reporte y sus filas (una por cuenta, en orden de código).
    static QStringList Mostrados(const std::vector<PedidoReporte>& pedidos) {
        QStringList l;
        for (const auto& p : pedidos)
            l << QStringLiteral("%1 %2").arg(p.Numero).arg(Filas(p.Filas, {"Cod", "Debe:N", "Haber:N"}).join(QLatin1Char(',')));
        return l;
    }
    /// Una falla en el motor al escribir la apertura (el asiento 99000001).
    void FallaEnApertura() {
        const QString nombre = QStringLiteral("falla_") + carpeta();
        {
            QSqlDatabase db = ConexionQtDirecta(bases().Cadena(), nombre);
            QSqlQuery q(db);
            if (esPostgres()) {
                ASSERT_TRUE(q.exec(QStringLiteral("CREATE FUNCTION falla_apertura() RETURNS trigger AS $$ BEGIN "
                                                  "RAISE EXCEPTION 'falla de prueba'; END $$ LANGUAGE plpgsql")));
                ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER falla_apertura BEFORE INSERT ON Asientos FOR EACH ROW "
                                                  "WHEN (NEW.NroAsiento = 99000001) EXECUTE FUNCTION falla_apertura()")));
            } else {
                ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER falla_apertura BEFORE INSERT ON Asientos "
                                                  "WHEN NEW.NroAsiento = 99000001 BEGIN SELECT RAISE(ABORT, 'falla de prueba'); END")));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(nombre);
    }

    qint64 cajaCierre = 0, stock = 0, capital = 0, ganancia = 0, perdida = 0, ingresos = 0, granos = 0, gastos = 0;
};

TEST_P(CierreEjercicio, LasCuentasDeResultadoContraElResultadoYLasPatrimonialesConSuApertura) {
    const QString resultado = QStringLiteral("|31/12/2024 00:00:00|");
    const QString cierre = QStringLiteral("|31/12/2024 12:00:00|");
    const QString apertura = QStringLiteral("|01/01/2025 00:00:00|");
    const struct {
        const char* caso;
        Importe ingreso, gasto;
        bool patrimoniales;
        QStringList renglones;
        QStringList mostrados;
    } casos[] = {
        {"ganancia, solo resultados", 1000, 600, false,
         {"99999999" + resultado + "04010101|ASIENTO DE CIERRE DE EJERCICIO|1000.00|0.00|0.00|0.00|0|",
          // Los kilos de los granos solo desde el 01/08/2008.
          "99999999" + resultado + "04020101|ASIENTO DE CIERRE DE EJERCICIO|0.00|0.00|30.00|0.00|0|",
          "99999999" + resultado + "05010101|ASIENTO DE CIERRE DE EJERCICIO|0.00|600.00|0.00|0.00|0|",
          "99999999" + resultado + "03020101|ASIENTO DE CIERRE DE EJERCICIO|0.00|400.00|0.00|0.00|0|"},
         {"64 03020101|0.00|400.00,04010101|1000.00|0.00,04020101|0.00|0.00,05010101|0.00|600.00"}},
        {"pérdida: la cuenta del resultado negativo", 500, 600, false,
         {"99999999" + resultado + "04010101|ASIENTO DE CIERRE DE EJERCICIO|500.00|0.00|0.00|0.00|0|",
          "99999999" + resultado + "04020101|ASIENTO DE CIERRE DE EJERCICIO|0.00|0.00|30.00|0.00|0|",
          "99999999" + resultado + "05010101|ASIENTO DE CIERRE DE EJERCICIO|0.00|600.00|0.00|0.00|0|",
          "99999999" + resultado + "03020102|ASIENTO DE CIERRE DE EJERCICIO|100.00|0.00|0.00|0.00|0|"},
         {"64 03020102|100.00|0.00,04010101|500.00|0.00,04020101|0.00|0.00,05010101|0.00|600.00"}},
        {"resultado cero: un renglón en cero en la cuenta del positivo", 600, 600, false,
         {"99999999" + resultado + "04010101|ASIENTO DE CIERRE DE EJERCICIO|600.00|0.00|0.00|0.00|0|",
          "99999999" + resultado + "04020101|ASIENTO DE CIERRE DE EJERCICIO|0.00|0.00|30.00|0.00|0|",
          "99999999" + resultado + "05010101|ASIENTO DE CIERRE DE EJERCICIO|0.00|600.00|0.00|0.00|0|",
          "99999999" + resultado + "03020101|ASIENTO DE CIERRE DE EJERCICIO|0.00|0.00|0.00|0.00|0|"},
         {"64 03020101|0.00|0.00,04010101|600.00|0.00,04020101|0.00|0.00,05010101|0.00|600.00"}},
        {"con las patrimoniales: los saldos después del resultado", 1000, 600, true,
         {"99999998" + resultado + "04010101|ASIENTO DE CIERRE DE EJERCICIO|1000.00|0.00|0.00|0.00|0|",
          "99999998" + resultado + "04020101|ASIENTO DE CIERRE DE EJERCICIO|0.00|0.00|30.00|0.00|0|",
          "99999998" + resultado + "05010101|ASIENTO DE CIERRE DE EJERCICIO|0.00|600.00|0.00|0.00|0|",
          "99999998" + resultado + "03020101|ASIENTO DE CIERRE DE EJERCICIO|0.00|400.00|0.00|0.00|0|",
          "99999999" + cierre + "01010101|CIERRE DE EJERCICIO|0.00|1400.00|0.00|0.00|0|",
          "99999999" + cierre + "01030101|CIERRE DE EJERCICIO|0.00|0.00|0.00|80.00|0|",
          "99999999" + cierre + "03010101|CIERRE DE EJERCICIO|1000.00|0.00|0.00|0.00|0|",
          "99999999" + cierre + "03020101|CIERRE DE EJERCICIO|400.00|0.00|0.00|0.00|0|",
          "99000001" + apertura + "01010101|APERTURA|1400.00|0.00|0.00|0.00|0|",
          "99000001" + apertura + "01030101|APERTURA|0.00|0.00|80.00|0.00|0|",
          "99000001" + apertura + "03010101|APERTURA|0.00|1000.00|0.00|0.00|0|",
          "99000001" + apertura + "03020101|APERTURA|0.00|400.00|0.00|0.00|0|"},
         {"64 03020101|0.00|400.00,04010101|1000.00|0.00,04020101|0.00|0.00,05010101|0.00|600.00",
          "64 01010101|0.00|1400.00,01030101|0.00|0.00,03010101|1000.00|0.00,03020101|400.00|0.00",
          "64 01010101|1400.00|0.00,01030101|0.00|0.00,03010101|0.00|1000.00,03020101|0.00|400.00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM Asientos"));
        Ejercicio(c.ingreso, c.gasto);
        dialogos().Limpiar();
        const auto pedidos = Pedidos([&] { Cerrar(c.patrimoniales); });
        EXPECT_EQ(Cierre(), c.renglones);
        // Cada asiento escrito cuadra.
        EXPECT_EQ(ValorConsulta(QStringLiteral("SELECT COUNT(*) FROM (SELECT NroAsiento FROM Asientos WHERE NroAsiento >= 99000000 "
                                               "GROUP BY NroAsiento HAVING SUM(Debe) <> SUM(Haber)) x"))
                      .toInt(),
                  0);
        EXPECT_EQ(Mostrados(pedidos), c.mostrados);
        EXPECT_TRUE(dialogos().Textos().isEmpty()) << dialogos().Textos().join('|').toStdString();
    }

    // Sin renglones de resultado hasta el cierre: solo las patrimoniales (el resumen del asiento de
    // resultados dice que no hay nada).
    basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM Asientos"));
    Renglon(cajaCierre, "01010101", QDate(2024, 1, 2), 1000001, 1000, 0);
    Renglon(capital, "03010101", QDate(2024, 1, 2), 1000001, 0, 1000);
    dialogos().Limpiar();
    EXPECT_EQ(Pedidos([&] { Cerrar(true); }).size(), 2u);
    EXPECT_EQ(Cierre().size(), 4);
    EXPECT_EQ(dialogos().Textos(), QStringList{"No hay registros para mostrar"});
}

TEST_P(CierreEjercicio, UnCierreQueNoSePuedeHacerNoEscribeNada) {
    Ejercicio();
    const qint64 antes = Renglones();
    const struct {
        const char* caso;
        std::function<void()> cerrar;
        QString mensaje;
    } casos[] = {
        {"sin la cuenta del resultado positivo",
         [this] { clsContabilidad().CierreEjercicio(FechaCierre, 0, perdida, QString(), "03020102", true); },
         "Debe elegir las dos cuentas de resultado"},
        {"sin la del negativo",
         [this] { clsContabilidad().CierreEjercicio(FechaCierre, ganancia, 0, "03020101", QString(), false); },
         "Debe elegir las dos cuentas de resultado"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QString mensaje;
        EXPECT_EQ(NumeroDeError(c.cerrar, nullptr, &mensaje), Err::Negocio);
        EXPECT_EQ(mensaje, c.mensaje);
        EXPECT_EQ(Renglones(), antes);
    }

    // Un cierre patrimonial que no balancea (una cuenta sin clase del plan): nada, tampoco el de resultados.
    const qint64 sinClase = crearCuenta(CuentaPrueba("06010101", "CUENTA SIN CLASE"));
    Renglon(sinClase, "06010101", QDate(2024, 5, 1), 12000009, 0, 25);
    Renglon(cajaCierre, "01010101", QDate(2024, 5, 1), 12000009, 25, 0);
    QString mensaje;
    EXPECT_EQ(NumeroDeError([&] { Cerrar(true); }, nullptr, &mensaje), Err::Negocio);
    EXPECT_EQ(mensaje, "El cierre de las cuentas patrimoniales no balancea (diferencia 25.00): revise la clase de las cuentas del "
                       "plan y los asientos que no balancean");
    EXPECT_TRUE(Cierre().isEmpty());
    basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM Asientos WHERE NroAsiento = 12000009"));

    // Una falla al escribir la apertura deja sin escribir también el cierre de resultados.
    FallaEnApertura();
    EXPECT_NE(NumeroDeError([&] { Cerrar(true); }), 0);
    EXPECT_TRUE(Cierre().isEmpty());

    // Sin la falla: el cierre; un segundo cierre del mismo día (con o sin patrimoniales) se rechaza.
    basConexiones::EjecutarDirecto(QStringLiteral("DROP TRIGGER falla_apertura") + (esPostgres() ? QStringLiteral(" ON Asientos") : QString()));
    Pedidos([&] { Cerrar(false); });
    const QStringList hecho = Cierre();
    ASSERT_EQ(hecho.size(), 4);
    for (bool patrimoniales : {false, true}) {
        SCOPED_TRACE(patrimoniales);
        QString m;
        EXPECT_TRUE(Pedidos([&] { EXPECT_EQ(NumeroDeError([&] { Cerrar(patrimoniales); }, nullptr, &m), Err::Negocio); }).empty());
        EXPECT_EQ(m, "Ya existe un cierre de ejercicio a esa fecha");
        EXPECT_EQ(Cierre(), hecho);
    }
    // Otro día sí.
    Pedidos([&] { Cerrar(false, QDate(2025, 1, 31)); });
    EXPECT_EQ(Cierre().size(), 8);
}

// Un año de ventas de 1.00 a 9,999,999.99 con centavos, cada una con su ingreso en dos renglones
// (15.000 renglones, escritos en una sentencia): el diario balancea y se cierra con las sumas exactas.
// Sumadas en double, la caja y las ventas daban cifras distintas en el cuarto decimal y el cierre de
// las patrimoniales se rechazaba ("no balancea").
TEST_P(CierreEjercicio, UnAnioQueBalanceaSeCierraConLasSumasExactas) {
    constexpr qint64 Ventas = 5000;
    // Los centavos de la venta i (los mismos en C++ y en SQL).
    const auto centavos = [](qint64 i) { return 100 + (i * i * 7919 + i * 104729) % 999999900; };
    qint64 total = 0;
    for (qint64 i = 1; i <= Ventas; ++i) total += centavos(i);
    basConexiones::EjecutarDirecto(
        QStringLiteral("INSERT INTO Asientos (CuentaContableId, Codigo, Concepto, NotaExplicativa, Debe, Haber, NroAsiento, Fecha, ClienteId) "
                       "WITH RECURSIVE v (i) AS (SELECT CAST(1 AS BIGINT) UNION ALL SELECT i + 1 FROM v WHERE i < %1) "
                       "SELECT CASE k.j WHEN 1 THEN %2 ELSE %3 END, CASE k.j WHEN 1 THEN '01010101' ELSE '04010101' END, 'VENTA', '', "
                       "CASE k.j WHEN 1 THEN s.c / 100.0 ELSE 0 END, "
                       "CASE k.j WHEN 2 THEN (s.c * 2 / 5) / 100.0 WHEN 3 THEN (s.c - s.c * 2 / 5) / 100.0 ELSE 0 END, "
                       "12000000 + s.i, '2024-06-28 00:00:00', 0 "
                       "FROM (SELECT i, 100 + (i * i * 7919 + i * 104729) % 999999900 AS c FROM v) s "
                       "CROSS JOIN (SELECT 1 AS j UNION ALL SELECT 2 UNION ALL SELECT 3) k ORDER BY s.i, k.j")
            .arg(Ventas)
            .arg(cajaCierre)
            .arg(ingresos));
    ASSERT_EQ(Renglones(), 3 * Ventas);
    const QString suma = Formato::Numero(Importe::DesdeDiezmilesimos(total * 100), 2, false);
    Pedidos([&] { Cerrar(true, QDate(2024, 6, 30)); });
    const QString resultado = QStringLiteral("|30/06/2024 00:00:00|");
    const QString cierre = QStringLiteral("|30/06/2024 12:00:00|");
    const QString apertura = QStringLiteral("|01/07/2024 00:00:00|");
    EXPECT_EQ(Cierre(), (QStringList{"99999998" + resultado + "04010101|ASIENTO DE CIERRE DE EJERCICIO|" + suma + "|0.00|0.00|0.00|0|",
                                     "99999998" + resultado + "03020101|ASIENTO DE CIERRE DE EJERCICIO|0.00|" + suma + "|0.00|0.00|0|",
                                     "99999999" + cierre + "01010101|CIERRE DE EJERCICIO|0.00|" + suma + "|0.00|0.00|0|",
                                     "99999999" + cierre + "03020101|CIERRE DE EJERCICIO|" + suma + "|0.00|0.00|0.00|0|",
                                     "99000001" + apertura + "01010101|APERTURA|" + suma + "|0.00|0.00|0.00|0|",
                                     "99000001" + apertura + "03020101|APERTURA|0.00|" + suma + "|0.00|0.00|0|"}));
}

TEST_P(CierreEjercicio, LaVentanaDesdeSuItemEligeLasCuentasYGenera) {
    Ejercicio();
    Ingresar();
    MDIMenu m;
    m.show();
    auto* w = Abrir<FrmCierreDeEjercicio>(m, "mnuCierreEjercicio");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Cierre de Ejercicio Contable");
    EXPECT_EQ(w->Fecha()->date(), QDate(2025, 1, 10));
    EXPECT_EQ(w->Chk(0)->text(), "Generar asiento de cierre de cuentas patrimoniales");
    EXPECT_EQ(w->CmdData[1]->text(), "Generar");

    // Sin las cuentas: el mensaje y nada escrito.
    const qint64 antes = Renglones();
    Pulsar(w->CmdData[1]);
    EXPECT_TRUE(Mostro(dialogos(), "Debe elegir las dos cuentas de resultado"));
    EXPECT_EQ(Renglones(), antes);

    // La tecla abre la búsqueda del plan por nombre (y no se escribe); la cuenta elegida queda con su id.
    const BusquedaVista vista = ContestarBusqueda(-1, [&] { QTest::keyClick(w->Cuenta(FrmCierreDeEjercicio::ResultadoPositivo), 'r'); });
    EXPECT_TRUE(vista.abrio);
    EXPECT_EQ(w->Cuenta(FrmCierreDeEjercicio::ResultadoPositivo)->text(), "RESULTADO DEL EJERCICIO");
    EXPECT_EQ(w->Cuenta(FrmCierreDeEjercicio::ResultadoPositivo)->property("Tag").toString(), QString::number(ganancia));
    EXPECT_EQ(w->Codigo(FrmCierreDeEjercicio::ResultadoPositivo), "03020101");
    ContestarBusqueda(-1, [&] { QTest::keyClick(w->Cuenta(FrmCierreDeEjercicio::ResultadoNegativo), 'p'); });
    EXPECT_EQ(w->Cuenta(FrmCierreDeEjercicio::ResultadoNegativo)->text(), "PERDIDA DEL EJERCICIO");
    w->Fecha()->setDate(FechaCierre);
    w->Chk(0)->setChecked(true);
    {
        GrabadorReportes::Guardia g;
        Pulsar(w->CmdData[1]);
        EXPECT_EQ(g->Pedidos.size(), 3u) << dialogos().Textos().join('|').toStdString();
    }
    const QStringList escritos = Cierre();
    ASSERT_EQ(escritos.size(), 12);
    EXPECT_TRUE(escritos[3].startsWith("99999998|31/12/2024 00:00:00|03020101|"));
    EXPECT_TRUE(escritos[4].startsWith("99999999|31/12/2024 12:00:00|01010101|"));
    EXPECT_TRUE(escritos[11].startsWith("99000001|01/01/2025 00:00:00|03020101|"));
    Pulsar(w->CmdData[2]);
    QApplication::processEvents();
    EXPECT_TRUE(m.Area()->subWindowList().isEmpty());
}

} // namespace

ERP_INSTANCIAR_MOTORES(CierreEjercicio);

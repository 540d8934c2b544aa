// Las cifras esperadas del arqueo: saldo arrastrado, ventas, cobros, pagos y valores, por caja.
#include "arqueo_prueba.h"
#include "SumasInexactasPrueba.h"

namespace {

class CifrasArqueo : public PruebaArqueo {};

struct CasoCifras {
    const char* nombre;
    qint64 nroAsiento;   // sección 1 = propia; 12 y 2 = de otra sección
    qint64 arqueoId;
    qint64 planilla;     // la del renglón
    qint64 planillaArqueo;
    const char* esperado;   // inicial|ventas|cobros|pagos|saldo
};

// Un renglón de debe 100 y haber 30 de la caja en cada situación.
TEST_P(CifrasArqueo, CadaRenglonVaASuCifra) {
    const CasoCifras casos[] = {
        {"propio sin arquear: su neto a ventas", 1000005, 0, 0, 0, "0.00|70.00|0.00|0.00|70.00"},
        {"otra sección: el debe a cobros y el haber a pagos", 2000005, 0, 0, 0, "0.00|0.00|100.00|-30.00|70.00"},
        {"la sección 12 no es la del prefijo 1", 12000005, 0, 0, 0, "0.00|0.00|100.00|-30.00|70.00"},
        {"arqueado: solo el saldo arrastrado", 1000005, 3, 0, 0, "70.00|0.00|0.00|0.00|70.00"},
        {"arqueado de otra sección: también", 2000005, 3, 0, 0, "70.00|0.00|0.00|0.00|70.00"},
        {"planilla: la misma entra", 1000005, 0, 7, 7, "0.00|70.00|0.00|0.00|70.00"},
        {"planilla: otra queda afuera", 1000005, 0, 8, 7, "0.00|0.00|0.00|0.00|0.00"},
        {"planilla: el saldo arrastrado no mira la planilla", 2000005, 3, 8, 7, "70.00|0.00|0.00|0.00|70.00"},
    };
    for (const CasoCifras& c : casos) {
        basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM Asientos"));
        renglon(caja, 100, 30, c.nroAsiento, c.arqueoId, c.planilla);
        renglon(banco, 500, 0, c.nroAsiento, c.arqueoId, c.planilla);   // otra cuenta: nunca cuenta en la caja
        const SaldoArqueo s = modelo(c.planillaArqueo).CalcularSaldo(false);
        EXPECT_EQ(QStringList({s.inicial.Texto(), s.ventas.Texto(), s.cobros.Texto(), s.pagos.Texto(), s.Saldo().Texto()}).join('|'),
                  QString::fromLatin1(c.esperado))
            << c.nombre;
    }
}

TEST_P(CifrasArqueo, SinRenglonesTodoEnCeroYSoloElSaldoInicial) {
    const SaldoArqueo s = modelo().CalcularSaldo(true);
    EXPECT_EQ(s.Saldo().Texto(), "0.00");
    EXPECT_EQ(FilasTexto(s.detalle, {"FORMA", "CONCEPTO", "INGRESO:N", "EGRESO:N", "IMPORTE:N"}),
              QStringList{"EFECTIVO|SALDO INICIAL|0.00|0.00|0.00"});
    EXPECT_TRUE(s.valores.empty());
}

TEST_P(CifrasArqueo, DetalleDeLasDosCajasYValores) {
    segundaCaja();
    renglon(caja, 0, 0, 1000001, 0, 0, QString(), QStringLiteral("VACIO"));            // sin importes: sin detalle
    renglon(caja, 50, 0, 1000002, 0, 0, QString(), QStringLiteral("FC 1"));
    renglon(caja, 20, 5, 2000001, 0, 0, QString(), QStringLiteral("RECIBO 9"));
    renglon(caja, 40, 0, 1000009, 0, 0, QStringLiteral("caja2"), QStringLiteral("FC 2"));
    renglon(caja, 10, 0, 1000001, 4, 0, QStringLiteral("caja2"), QStringLiteral("VIEJO"));
    renglon(banco, 0, 0, 1000003, 0, 0, QString(), QStringLiteral("DEP"));               // valor en cero: su fila igual
    renglon(valores, 300, 0, 1000003, 0, 0, QString(), QStringLiteral("CHEQUE"));
    renglon(valores, 80, 0, 2000003, 0, 0, QString(), QStringLiteral("AJENO"));          // otra sección: no es valor
    const SaldoArqueo s = modelo(0, QStringLiteral("caja2")).CalcularSaldo(true);
    EXPECT_EQ(s.inicial.Texto(), "10.00");
    EXPECT_EQ(s.ventas.Texto(), "90.00");
    EXPECT_EQ(s.caja1.Total().Texto(), "65.00");
    EXPECT_EQ(s.caja2.Total().Texto(), "50.00");
    EXPECT_EQ(s.Saldo().Texto(), "115.00");
    ASSERT_EQ(s.valores.size(), 2u);
    EXPECT_EQ(s.valores[0].nombre + '|' + s.valores[0].saldo.Texto(), "BANCO NACION|0.00");
    EXPECT_EQ(s.valores[1].nombre + '|' + s.valores[1].saldo.Texto(), "VALORES A DEPOSITAR|300.00");
    EXPECT_EQ(s.totalValores.Texto(), "300.00");
    EXPECT_EQ(FilasTexto(s.detalle, {"FORMA", "CONCEPTO", "NOTAEXPL", "INGRESO:N", "EGRESO:N", "IMPORTE:N"}),
              (QStringList{"EFECTIVO|SALDO INICIAL||10.00|0.00|10.00", "EFECTIVO|FC 1 - (ventas)||50.00|0.00|50.00",
                           "EFECTIVO|RECIBO 9 - (cobros)||20.00|0.00|20.00", "EFECTIVO|RECIBO 9 - (pagos)||0.00|-5.00|-5.00",
                           "EFECTIVO|* FC 2 - (ventas)||40.00|0.00|40.00", "OTROS COBROS|DEP|BANCO NACION|0.00|0.00|0.00",
                           "OTROS COBROS|CHEQUE|VALORES A DEPOSITAR|300.00|0.00|300.00"}));
    // Lo que cambió desde la carga, por su nombre.
    SaldoArqueo pantalla = s;
    renglon(caja, 7, 0, 3000001);
    EXPECT_EQ(modelo(0, QStringLiteral("caja2")).Cambios(pantalla), QStringList{"Cobros por Caja"});
}

// Renglones de la caja que sumados en double dan otra cifra: el arqueo da las exactas en los dos
// motores (lo propio sin arquear va a ventas; lo de otra sección, el debe a cobros y el haber a pagos).
TEST_P(CifrasArqueo, LasSumasQueEnDoubleSeCorrenDanLasCifrasExactas) {
    for (const SumaInexacta& c : SumasInexactas()) {
        SCOPED_TRACE(c.caso);
        for (const qint64 nro : {qint64(1000005), qint64(2000005)}) {
            basConexiones::EjecutarDirecto(QStringLiteral("DELETE FROM Asientos"));
            for (const Importe& i : c.renglones) renglon(caja, i > Importe() ? i : Importe(), i < Importe() ? -i : Importe(), nro);
            const SaldoArqueo s = modelo().CalcularSaldo(false);
            const QString menos = c.haber == QLatin1String("0.00") ? c.haber : QLatin1Char('-') + c.haber;
            EXPECT_EQ(QStringList({s.ventas.Texto(), s.cobros.Texto(), s.pagos.Texto(), s.Saldo().Texto()}).join('|'),
                      nro == 1000005 ? QStringList({c.saldo, "0.00", "0.00", c.saldo}).join('|') : QStringList({"0.00", c.debe, menos, c.saldo}).join('|'))
                << nro;
        }
    }
}

ERP_INSTANCIAR_MOTORES(CifrasArqueo);

} // namespace
